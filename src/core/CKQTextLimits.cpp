/*
 * Shortens long texts and adds break places to long runs; cutting comes first, so the second step
 * handles only a bounded text.
 */
#include "core/CKQTextLimits.h"

namespace {
constexpr QChar kZeroWidthSpace = QChar(0x200B);

bool breaksLine(QChar c)
{
    return c.isSpace() || c == kZeroWidthSpace;
}
} // namespace

QString KQCutText(const QString& text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // One place is kept for the mark: "abcdefg" cut at 5 keeps 4 characters and gives "abcd…".
    qsizetype keep = qMax<qsizetype>(0, maxLength - 1);
    // A surrogate pair stays whole or goes whole.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + KQCutMark;
}

QString KQShownText(const QString& text, qsizetype maxLength)
{
    return KQBreakLongRuns(KQCutText(text, maxLength));
}

QString KQBreakLongRuns(const QString& text, qsizetype run)
{
    run = qMax<qsizetype>(1, run);
    qsizetype inRun = 0;
    bool any = false;
    for (QChar c : text) {
        inRun = breaksLine(c) ? 0 : inRun + 1;
        if (inRun > run) {
            any = true;
            break;
        }
    }
    if (!any)
        return text;
    QString out;
    out.reserve(text.size() + text.size() / run + 1);
    inRun = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The break goes in before the character that would exceed the run, so none ends the text:
        // with run 3, "abcdefg" becomes "abc", "def", "g".
        const QChar c = text.at(i);
        // No break inside a surrogate pair: the break waits for its second half.
        if (inRun >= run && !c.isLowSurrogate() && !breaksLine(c)) {
            out += kZeroWidthSpace;
            inRun = 0;
        }
        out += c;
        inRun = breaksLine(c) ? 0 : inRun + 1;
    }
    return out;
}
