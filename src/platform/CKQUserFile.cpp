#include "platform/CKQUserFile.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

bool KQWriteUserFile(const QString& path, const QByteArray& bytes)
{
    // Written beside the file under a name of its own (made for the user only) and then
    // put in its place in one step, so that another client starting from the same folder
    // reads either the old file or the new one, whole, never a missing or half file.
    QTemporaryFile f(QFileInfo(path).absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!f.open())
        return false;
    bool ok = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    ok = ok && f.error() == QFileDevice::NoError &&
         std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
    if (ok)
        f.setAutoRemove(false); // it is the file now
    return ok;
}
