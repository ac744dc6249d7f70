#include "controls/CKQWebLines.h"

namespace KQWebLines {

namespace {

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\f') ||
           c == QLatin1Char('\r');
}

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The elements a line standing alone may hold: without an end tag, and closed by their end tag.
bool isVoid(const QString& name)
{
    static const QStringList names = {QStringLiteral("br"), QStringLiteral("img"), QStringLiteral("wbr")};
    return names.contains(name);
}

bool isPlainContainer(const QString& name)
{
    static const QStringList names = {QStringLiteral("a"),    QStringLiteral("b"),      QStringLiteral("big"),
                                      QStringLiteral("div"),  QStringLiteral("em"),     QStringLiteral("font"),
                                      QStringLiteral("i"),    QStringLiteral("s"),      QStringLiteral("small"),
                                      QStringLiteral("span"), QStringLiteral("strike"), QStringLiteral("strong"),
                                      QStringLiteral("sub"),  QStringLiteral("sup"),    QStringLiteral("u")};
    return names.contains(name);
}

// One tag from at (just after its "<" and "/", if any) up to its ">": its name in lower case;
// false when the line ends inside it.
bool readTag(const QString& s, qsizetype& at, QString& name)
{
    const qsizetype n = s.size();
    name.clear();
    while (at < n && !isSpace(s[at]) && s[at] != QLatin1Char('/') && s[at] != QLatin1Char('>'))
        name += s[at++].toLower();
    // the attributes: a name, then "=" and a value quoted or not; "/" before ">" says nothing here
    while (at < n) {
        const QChar c = s[at];
        if (c == QLatin1Char('>')) {
            ++at;
            return true;
        }
        if (isSpace(c) || c == QLatin1Char('/')) {
            ++at;
            continue;
        }
        ++at; // the attribute name's first character, whatever it is
        while (at < n && !isSpace(s[at]) && s[at] != QLatin1Char('/') && s[at] != QLatin1Char('>') &&
               s[at] != QLatin1Char('='))
            ++at;
        while (at < n && isSpace(s[at]))
            ++at;
        if (at >= n || s[at] != QLatin1Char('='))
            continue;
        ++at;
        while (at < n && isSpace(s[at]))
            ++at;
        if (at < n && (s[at] == QLatin1Char('"') || s[at] == QLatin1Char('\''))) {
            const qsizetype end = s.indexOf(s[at], at + 1);
            if (end < 0)
                return false;
            at = end + 1;
        } else {
            while (at < n && !isSpace(s[at]) && s[at] != QLatin1Char('>'))
                ++at;
        }
    }
    return false;
}

} // namespace

TShape shape(const QString& line)
{
    TShape out;
    QStringList open; // the elements open, innermost last
    const qsizetype n = line.size();
    bool lastText = false; // the last node at the top is text
    for (qsizetype at = 0; at < n;) {
        const QChar c = line[at];
        if (c == QChar(0))
            return {};
        const bool tag = c == QLatin1Char('<') && at + 1 < n &&
                         (isLetter(line[at + 1]) || line[at + 1] == QLatin1Char('/') ||
                          line[at + 1] == QLatin1Char('!') || line[at + 1] == QLatin1Char('?'));
        if (!tag) {
            if (c == QLatin1Char('<') && at + 1 >= n)
                return {}; // "<" at the end
            if (open.isEmpty() && !lastText) {
                ++out.nodes;
                out.startsWithText = out.startsWithText || out.nodes == 1;
            }
            lastText = open.isEmpty() ? true : lastText;
            ++at;
            continue;
        }
        const bool end = line[at + 1] == QLatin1Char('/');
        at += end ? 2 : 1;
        if (at >= n || !isLetter(line[at]))
            return {}; // a comment, a declaration or an end tag without a name
        QString name;
        if (!readTag(line, at, name))
            return {};
        if (end) {
            if (open.isEmpty() || open.last() != name)
                return {};
            open.removeLast();
            continue;
        }
        if (open.isEmpty()) {
            ++out.nodes;
            lastText = false;
        }
        if (isVoid(name))
            continue;
        if (!isPlainContainer(name) || (name == QLatin1String("a") && open.contains(name)))
            return {};
        open << name;
    }
    if (!open.isEmpty() || out.nodes == 0)
        return {};
    out.standsAlone = true;
    out.endsWithText = lastText;
    return out;
}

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
