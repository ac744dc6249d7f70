// Cutting a text at its length limit with a mark, and break places in long runs.
#include "core/CKQTextLimits.h"

#include <gtest/gtest.h>

namespace {

const QString kMark(KQCutMark);
const QString kZw(QChar(0x200B));

TEST(TextLimits, CutTextKeepsShortTextsAndMarksLongOnes)
{
    const QString clef = QString::fromUcs4(U"\U0001D11E"); // one character, two code units
    struct Case
    {
        const char* name;
        QString text;
        qsizetype max;
        QString expected;
    };
    const Case cases[] = {
        {"shorter", QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {"exactly at the limit", QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {"one over", QStringLiteral("abcdef"), 5, QStringLiteral("abcd") + kMark},
        {"empty", QString(), 0, QString()},
        {"no room but for the mark", QStringLiteral("abc"), 0, kMark},
        {"a pair at the cut goes whole", QStringLiteral("ab") + clef + QStringLiteral("cd"), 4,
         QStringLiteral("ab") + kMark},
        {"a pair before the cut stays", clef + QStringLiteral("cdef"), 4, clef + QStringLiteral("c") + kMark},
    };
    for (const Case& c : cases) {
        const QString cut = KQCutText(c.text, c.max);
        EXPECT_EQ(cut, c.expected) << c.name;
        EXPECT_LE(cut.size(), qMax<qsizetype>(c.max, 1)) << c.name;
    }
}

TEST(TextLimits, LongRunsGetBreakPlacesAndOtherTextsStay)
{
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    struct Case
    {
        const char* name;
        QString text;
        qsizetype run;
        QString expected;
    };
    const Case cases[] = {
        {"words", QStringLiteral("ab cd ef"), 2, QStringLiteral("ab cd ef")},
        {"a run as long as allowed", QStringLiteral("abcd"), 4, QStringLiteral("abcd")},
        {"a long run", QStringLiteral("abcdefghij"), 4, QStringLiteral("abcd") + kZw + "efgh" + kZw + "ij"},
        {"blanks and line ends start a run again", QStringLiteral("abc d\nefgh"), 3,
         QStringLiteral("abc d\nefg") + kZw + "h"},
        {"no break inside a pair", QStringLiteral("ab") + clef + QStringLiteral("c"), 3,
         QStringLiteral("ab") + clef + kZw + "c"},
        {"a run of one", QStringLiteral("abc"), 0, QStringLiteral("a") + kZw + "b" + kZw + "c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQBreakLongRuns(c.text, c.run), c.expected) << c.name;
    // What a long word breaks into is the word again without the break places.
    const QString word(100000, QLatin1Char('w'));
    QString shown = KQBreakLongRuns(word);
    EXPECT_GT(shown.size(), word.size());
    EXPECT_EQ(shown.remove(QChar(0x200B)), word);
}

} // namespace
