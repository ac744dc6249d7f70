/*
 * Builds the launcher text in memory and writes it through QSaveFile, so the path holds either its
 * previous content or the complete new file. The target is escaped twice, first as a quoted Exec
 * argument and then, like the other values, as a desktop entry string. The executable bits come
 * last, because the file has its final name only after the commit.
 */
#include "platform/CKQDesktopLink.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A value of a desktop entry: backslash and line breaks escaped.
QString entryValue(const QString& v)
{
    QString out;
    for (QChar c : v) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else
            out += c;
    }
    return out;
}

// One argument of an Exec line: quoted, with the reserved characters escaped and "%"
// doubled as field codes require.
QString execArg(const QString& arg)
{
    QString out = QStringLiteral("\"");
    for (QChar c : arg) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    return out + QLatin1Char('"');
}

} // namespace

bool KQCreateDesktopLink(const QString& desktopDir, const QString& baseName, const QString& name, const QString& target,
                         const QString& workDir, const QString& iconFile)
{
    if (desktopDir.isEmpty() || baseName.isEmpty() || baseName.contains(QLatin1Char('/')) || !QDir(desktopDir).exists())
        return false;
    const QString path = QDir(desktopDir).filePath(baseName + QStringLiteral(".desktop"));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The two escapes must keep this order, as a reader undoes the entry's escaping before the
    // argument's. A target /a$b becomes "/a\$b" in execArg, and entryValue then doubles the
    // backslash: "/a\\$b".
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n") + QStringLiteral("Name=") +
                         entryValue(name) + QStringLiteral("\nExec=") + entryValue(execArg(target)) +
                         QStringLiteral("\nPath=") + entryValue(workDir) + QStringLiteral("\nIcon=") +
                         entryValue(iconFile) + QStringLiteral("\nTerminal=false\n");
    f.write(text.toUtf8());
    // An earlier failed write makes the commit fail too, so the result of write needs no check of
    // its own.
    if (!f.commit())
        return false;
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    return true;
}

QString KQDesktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
