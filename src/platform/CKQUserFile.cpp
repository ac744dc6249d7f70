#include "platform/CKQUserFile.h"

#include <QFile>

bool KQWriteUserFile(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile f(path);
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
              f.write(bytes) == bytes.size();
    f.close();
    ok = ok && f.error() == QFileDevice::NoError;
    if (!ok)
        QFile::remove(path);
    return ok;
}
