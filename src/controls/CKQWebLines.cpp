#include "controls/CKQWebLines.h"

namespace KQWebLines {

bool joinable(const QString& line)
{
    for (const char* tag : {"<applet", "</applet", "<form", "</form"})
        if (line.contains(QLatin1String(tag), Qt::CaseInsensitive))
            return false;
    return true;
}

QString joined(const QStringList& lines)
{
    const QLatin1String open("<applet>"), close("</applet>");
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + open.size() + close.size();
    QString text;
    text.reserve(size);
    for (const QString& line : lines)
        text += open + line + close;
    return text;
}

} // namespace KQWebLines
