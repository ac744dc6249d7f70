// Cutting a text at its length limit with a mark, and break places in long runs.
#include "core/CKQGoUtils.h"
#include "core/CKQTextLimits.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Checks the limits that keep texts from users small and breakable on the screen. KQCutText
// shortens a text and ends it with a mark, while KQBreakLongRuns drops nothing and only inserts
// break places. The last test sends huge names and notes through the line builders of TKQGoUtils
// to see that the cut is applied there too. Lengths are QString sizes, that is UTF-16 code units,
// so a character of two units must not be split.
const QString kMark(KQCutMark);
// The zero width space: it shows nothing but lets a line break at its place.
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
    // The limit includes the mark: "abcdef" at 5 keeps four characters and adds it. In "ab" + clef
    // + "cd" at 4, keeping three units would split the pair, so only "ab" stays and the result is
    // one unit shorter than allowed.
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
        // The mark is one unit long, so at a limit of 0 a text that had to be cut still has size
        // 1.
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
    // A break place is put in only when more of the run follows, so "abcd" at 4 gets none. With
    // the pair, the first run is four units long although 3 was asked, as the break has to wait
    // for the second half. A run of 0 counts as 1.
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
    // remove() changes shown in place, so the size has to be compared before it.
    QString shown = KQBreakLongRuns(word);
    EXPECT_GT(shown.size(), word.size());
    EXPECT_EQ(shown.remove(QChar(0x200B)), word);
}

// Every pane line made of a user's name or note stays small whatever their length: a huge
// name or note is cut with the mark (the name at the shown length, the note at its own).
TEST(TextLimits, PaneLinesCutHugeNamesAndNotes)
{
    // 1,048,576 characters, so a line builder that forgets to cut shows up in the size checks.
    const QString huge(1 << 20, QLatin1Char('n'));
    const QString id = QStringLiteral("u1"), level = QStringLiteral("5D"), dgm = QStringLiteral("d1");
    struct Case
    {
        const char* name;
        // The builders take their arguments in different orders and numbers; each row adapts one
        // to (nick, note). The lambdas hold id, level and dgm by reference, so these must outlive
        // the table.
        std::function<QString(const QString& nick, const QString& note)> line;
    };
    const Case cases[] = {
        {"chat", [&](const QString& n,
                     const QString& t) { return TKQGoUtils::get_HtmlUsTextMsgString(id, n, level, t, true); }},
        {"group chat", [&](const QString& n,
                           const QString& t) { return TKQGoUtils::get_HtmlUsTextMsgString_InGroup(id, n, t, true); }},
        {"room chat",
         [&](const QString& n, const QString& t) {
             return TKQGoUtils::get_HtmlUsTextMsgString_New(id, n, level, t, false, QString(), true);
         }},
        {"diagram",
         [&](const QString& n, const QString& t) {
             return TKQGoUtils::get_HtmlUsScmDgmMsgString(dgm, id, n, level, t, false);
         }},
        {"room diagram",
         [&](const QString& n, const QString& t) {
             return TKQGoUtils::get_HtmlUsScmDgmMsgString_New(dgm, id, n, level, t, QString(), false);
         }},
        {"group diagram",
         [&](const QString& n, const QString& t) {
             return TKQGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(dgm, id, n, t, 0);
         }},
        {"hall diagram",
         [&](const QString& n, const QString& t) {
             return TKQGoUtils::get_HtmlUsScmDgmMsgString_InHall(dgm, id, n, t, 0, level, QString());
         }},
        {"broadcast diagram",
         [&](const QString&, const QString& t) { return TKQGoUtils::get_HtmlBocVYDgmShow(1, dgm, t); }},
    };
    for (const Case& c : cases) {
        const QString nameLine = c.line(huge, QStringLiteral("hi"));
        const QString noteLine = c.line(QStringLiteral("bob"), huge);
        // The bound leaves room for the markup around the texts, and the name line is held to the
        // note's limit too.
        EXPECT_LT(nameLine.size(), 4 * KQNoteShownMax) << c.name;
        EXPECT_LT(noteLine.size(), 4 * KQNoteShownMax) << c.name;
        EXPECT_TRUE(noteLine.contains(KQCutMark)) << c.name;
        const bool showsName = QString::fromLatin1(c.name) != QLatin1String("broadcast diagram");
        // The name's limit includes the mark, hence one letter fewer before it. The broadcast line
        // ignores the nick, so there the cut name must be absent.
        EXPECT_EQ(nameLine.contains(QString(KQNameShownMax - 1, QLatin1Char('n')) + KQCutMark), showsName) << c.name;
    }
}

} // namespace
