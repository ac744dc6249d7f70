#include "platform/CKQUserFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

bool KQWriteUserFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // Written beside the file under a name of its own (made for the user only) and then
    // put in its place in one step, so that another client starting from the same folder
    // reads either the old file or the new one, whole, never a missing or half file.
    QTemporaryFile f(QFileInfo(path).absoluteFilePath() + QStringLiteral(".XXXXXX"));
    QString why;
    bool ok = f.open();
    if (ok) {
        ok = f.write(bytes) == bytes.size() && f.flush();
        f.close();
        ok = ok && f.error() == QFileDevice::NoError;
    }
    if (!ok)
        why = f.errorString();
    if (ok && std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        ok = false;
    }
    if (ok)
        f.setAutoRemove(false); // it is the file now
    else if (error)
        *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), why);
    return ok;
}

bool KQPutUserFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const QFileInfo info(path);
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (info.isFile() && !info.isSymLink() && info.size() == bytes.size() && !(info.permissions() & others)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && f.readAll() == bytes)
            return true;
    }
    return KQWriteUserFile(path, bytes, error);
}
