/*
 * Text helpers that find, split, fill and tidy strings by index. The searches count from 0 inside,
 * and only the last-character search turns its result into a position from 1. Templates are filled
 * left to right in one pass, and the one-value-list form hands over to the QList form. The tidying
 * routines build or change a copy, so the caller's text stays as it was.
 */
#include "core/CKQStrUtils.h"

namespace {
// Trims blanks and control characters (codes up to 32) from both ends.
QString trimBlanksAndControls(const QString& s)
{
    // The second loop stops at b, so a text of nothing but blanks gives an empty result and never
    // a negative length.
    int b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}
} // namespace

int get_LastCharPos(const QString& str, QChar ch)
{
    if (str.isEmpty() || ch.unicode() == 0)
        return 0;
    // lastIndexOf gives -1 for no match, which the added 1 turns into 0; in "a/b/c" the last "/"
    // has index 3, so the result is 4.
    return int(str.lastIndexOf(ch)) + 1;
}

QString do_ReplaceBetweenChars(const QString& str, const QString& insert, QChar opench, QChar closech, bool keep)
{
    if (str.isEmpty())
        return str;
    const qsizetype open = str.lastIndexOf(opench);
    if (open < 0 || open == str.size() - 1)
        return str;
    // The search starts behind the last opench, so when both delimiters are the same character no
    // pair is found and str comes back unchanged.
    const qsizetype close = str.indexOf(closech, open + 1);
    if (close < 0)
        return str;
    if (keep)
        return str.left(open + 1) + insert + str.mid(close);
    return str.left(open) + insert + str.mid(close + 1);
}

bool get_SplitAtFirstStr(const QString& str, const QString& sep, bool keepsep, QString& left, QString& right)
{
    if (str.isEmpty() || sep.isEmpty() || sep.size() > str.size())
        return false;
    const qsizetype at = str.indexOf(sep);
    if (at < 0)
        return false;
    // left is written before right is cut from str, so left must not be the same object as str.
    left = str.left(at);
    right = keepsep ? str.mid(at) : str.mid(at + sep.size());
    return true;
}

bool to_SplitStrToList(const QString& str, const QString& sep, bool keepsep, QStringList* list)
{
    if (!list)
        return false;
    list->clear();
    if (str.isEmpty() || sep.isEmpty())
        return false;
    qsizetype at = str.indexOf(sep);
    if (at < 0) {
        list->append(str);
        return false;
    }
    qsizetype start = 0;
    while (at >= 0) {
        QString part = str.mid(start, at - start);
        if (keepsep)
            part += sep[0];
        list->append(trimBlanksAndControls(part));
        start = at + 1;
        at = str.indexOf(sep, start);
    }
    // "a;b;" ends with start equal to the size, so the list is "a", "b" with no empty part behind
    // the last separator.
    if (start < str.size())
        list->append(trimBlanksAndControls(str.mid(start)));
    return true;
}

QString KQFillTemplate(const QString& tmpl, std::initializer_list<QString> values)
{
    return KQFillTemplate(tmpl, QList<QString>(values));
}

QString KQFillTemplate(const QString& tmpl, const QList<QString>& v)
{
    QString out;
    out.reserve(tmpl.size());
    for (qsizetype i = 0; i < tmpl.size(); ++i) {
        if (tmpl[i] == QLatin1Char('%') && i + 2 < tmpl.size() && tmpl[i + 2] == QLatin1Char('%') &&
            tmpl[i + 1] >= QLatin1Char('1') && tmpl[i + 1] <= QLatin1Char('9')) {
            const int k = tmpl[i + 1].unicode() - '1';
            // Without a value only this "%" is copied, and its closing "%" may still open the next
            // placeholder: "%3%1%" with the single value "A" gives "%3A".
            if (k < v.size()) {
                out += v[k];
                // Two steps here and one from the loop pass the closing "%", so it cannot open
                // another placeholder: "%1%2%" with "A", "B" gives "A2%".
                i += 2;
                continue;
            }
        }
        out += tmpl[i];
    }
    return out;
}

QString KQTidySpaces(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const bool blank = c == u' ' || c == u'\t';
        // Looking at out rather than text makes runs collapse, so one chop is enough below: "( a ,
        // b )" becomes "(a, b)".
        if (blank && (out.isEmpty() || out.back() == u' ' || out.back() == u'(' || out.back() == u'\n'))
            continue;
        const bool closing = c == u',' || c == u'.' || c == u';' || c == u'!' || c == u'?' || c == u')';
        if ((closing || c == u'\n') && !out.isEmpty() && out.back() == u' ')
            out.chop(1);
        out += blank ? QChar(u' ') : c;
    }
    while (!out.isEmpty() && out.back() == u' ')
        out.chop(1);
    return out;
}

QString KQSentenceStart(const QString& text)
{
    QString out = text;
    // The loop ends at the first character that is not a blank, even when it has no upper case, so
    // "(you" stays as it is.
    for (QChar& c : out)
        if (!c.isSpace()) {
            c = c.toUpper();
            break;
        }
    return out;
}
