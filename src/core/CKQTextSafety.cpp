/*
 * Rewrites text for the place it is going to: HTML, tool tips, script strings, XML, file names,
 * and a check of one path against another. HTML and XML escaping share one routine and differ in
 * the quotes they replace. The XML functions first drop the characters XML cannot hold. Escaping
 * is not repeatable: text that is escaped twice shows its entities.
 */
#include "core/CKQTextSafety.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <QXmlStreamWriter>

namespace {
// Escapes & < > always, and " and ' as asked.
QString escapeMarkup(const QString& text, bool dquote, bool squote)
{
    QString out;
    out.reserve(text.size() + 8);
    // Each source character is looked at once, so the "&" of an entity just written is not escaped
    // again.
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            if (dquote)
                out += QLatin1String("&quot;");
            else
                out += c;
            break;
        case '\'':
            if (squote)
                out += QLatin1String("&#39;");
            else
                out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}
} // namespace

QString KQHtmlEscape(const QString& text)
{
    return escapeMarkup(text, true, true);
}

QString KQHtmlKeepBlanks(const QString& html)
{
    QString out;
    out.reserve(html.size() + html.size() / 4);
    const auto blank = [&](qsizetype i) { return i >= 0 && i < html.size() && html[i] == QLatin1Char(' '); };
    for (qsizetype i = 0; i < html.size(); ++i) {
        // A single blank between two other characters stays plain, so lines can still wrap there.
        // Blanks at either end or in a run become "&nbsp;", since HTML would collapse them: in "a
        // b" both are replaced. Neighbours are read from html, not out, so a blank already
        // replaced still counts.
        if (html[i] != QLatin1Char(' '))
            out += html[i];
        else if (i > 0 && i + 1 < html.size() && !blank(i - 1) && !blank(i + 1))
            out += QLatin1Char(' ');
        else
            out += QLatin1String("&nbsp;");
    }
    return out;
}

QString KQPlainToolTip(const QString& text)
{
    // Qt shows a tool tip that looks like markup as rich text. Such a text is escaped and wrapped,
    // with white-space:pre keeping its blanks and line breaks; other text needs no change.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + KQHtmlEscape(text) + QStringLiteral("</p>");
}

QString KQScriptStringEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool asciiPlain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                                u == '_' || u == '.' || u == '-' || u == '@' || u == '/' || u == ':';
        const bool escape = (u < 0x80 && !asciiPlain) || u == 0x2028 || u == 0x2029;
        if (escape)
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

namespace {

// XML 1.0 cannot hold C0 controls other than tab, line feed and carriage return,
// U+FFFE, U+FFFF or a surrogate without its pair, not even as references.
QString xmlHeld(const QString& text)
{
    QString held;
    held.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            held += c;
            // The pair is taken in one step, so a surrogate that reaches the test below has no
            // partner and is dropped.
            held += text[++i];
            continue;
        }
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != '\t' && u != '\n' && u != '\r'))
            continue;
        held += c;
    }
    return held;
}

} // namespace

QString KQXmlEscape(const QString& text, bool quotes)
{
    // The apostrophe is never escaped, so an attribute value made with quotes set must stand
    // between double quotes.
    return escapeMarkup(xmlHeld(text), quotes, false);
}

QString KQXmlText(const QString& text)
{
    QString out;
    QXmlStreamWriter writer(&out);
    // An XML parser turns a bare carriage return into a line feed, so each one is written as a
    // character reference: "a\r\nb" is split into "a" and "\nb", with &#13; between them.
    const QStringList lines = xmlHeld(text).split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#13"));
        writer.writeCharacters(lines[i]);
    }
    return out;
}

QString KQSafeFileName(const QString& name, QChar replacement, int maxLength)
{
    static const QString refused = QStringLiteral("/\\<>:\"|?*");
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c.unicode() < 32 || c.unicode() == 127 || refused.contains(c))
            out += replacement;
        else
            out += c;
    }
    int b = 0;
    while (b < out.size() && (out[b] == QLatin1Char('.') || out[b].isSpace()))
        ++b;
    out = out.mid(b);
    if (maxLength > 0 && out.size() > maxLength)
        out.truncate(maxLength);
    // Trailing dots and blanks go after the cut, because the cut can bring one to the end: "ab
    // .cd" cut at 4 is "ab .", which ends as "ab".
    int e = out.size();
    while (e > 0 && (out[e - 1] == QLatin1Char('.') || out[e - 1].isSpace()))
        --e;
    out.truncate(e);
    if (out.isEmpty())
        return QString(replacement);
    return out;
}

bool KQIsPathInside(const QString& folder, const QString& path)
{
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (full == base)
        return false;
    // The slash at the end keeps "/a/bc" from counting as inside "/a/b"; a root folder already
    // ends with one. cleanPath has resolved ".." in both paths before they are compared.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return full.startsWith(prefix);
}
