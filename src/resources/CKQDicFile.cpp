/*
 * Takes start-up texts off the disk and normalises values read from them.
 */
#include "resources/CKQDicFile.h"

#include <QDir>
#include <QFile>

QString TKQDicFile::path(const QString& folder, const QString& fileName)
{
    return QDir(folder).filePath(fileName);
}

TKQIniFile TKQDicFile::take(const QString& folder, const QString& fileName)
{
    const QString p = path(folder, fileName);
    TKQIniFile ini(p);
    // Removed only after ini is made from it; a second take finds no file.
    QFile::remove(p);
    return ini;
}

QString TKQDicFile::dashesToDots(QString address)
{
    return address.replace(u'-', u'.');
}

int TKQDicFile::boundCount(int count, int max)
{
    return count < 0 ? 0 : (count > max ? max : count);
}
