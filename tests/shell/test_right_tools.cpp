// The right tool bar: the attention blinking of the group and mail buttons and a user's
// icon and level for the rooms' web views.
#include "core/CKQGoUserInfo.h"
#include "shell/rules/CKQRightTools.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

// Each button has its own count of remaining ticks, but one tick() serves both. The count starts
// at 10, and the light changes with each tick until the count runs out, where it stays lit.
TEST(RightTools, AttentionBlinksTenTicksThenStaysLitAndTheButtonsShareTheTimer)
{
    using A = TKQRightToolAttention;
    A a;
    EXPECT_FALSE(a.running());
    a.set(A::Group, true);
    EXPECT_TRUE(a.lit(A::Group));
    EXPECT_EQ(a.count(A::Group), 10);
    QList<bool> seen;
    // The four ticks take the count from 10 to 6: dark at 9, lit at 8, dark at 7, lit at 6.
    for (int i = 0; i < 4; ++i) {
        a.tick();
        seen << a.lit(A::Group);
    }
    EXPECT_EQ(seen, (QList<bool>{false, true, false, true}));
    // Mail starts while the group button blinks: both go on.
    a.set(A::Mail, true);
    a.tick();
    // One shared tick moves both counts, the group button from 6 to 5 and the mail button from 10
    // to 9. Starting the mail button did not restart the group button.
    EXPECT_EQ(a.count(A::Group), 5);
    EXPECT_EQ(a.count(A::Mail), 9);
    // More ticks than the 9 still left, so the extra ones also check that a finished button stays
    // lit instead of blinking on.
    for (int i = 0; i < 20; ++i)
        a.tick();
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(a.lit(A::Group));
    EXPECT_TRUE(a.lit(A::Mail));
    a.set(A::Group, false);
    EXPECT_FALSE(a.on(A::Group));
    EXPECT_FALSE(a.lit(A::Group));
    // A button switched off has the count -1, and the other button keeps its light.
    EXPECT_EQ(a.count(A::Group), -1);
    EXPECT_TRUE(a.lit(A::Mail));
}

TEST(RightTools, IconAndLevelOfAUser)
{
    // Fills just the two fields that decide the icon: the type string, whose characters work as
    // flags by position, and the country id.
    const auto user = [](const char* type, int country) {
        TKQGoUserInfo u;
        u.user_typestr = QString::fromLatin1(type);
        u.user_countryid = country;
        return u;
    };
    // From 400 on, the picture number is the country id less 400, so 405 gives 5.bmp and 400 gives
    // 0.bmp, while 399 gives no icon. A manager flag wins over the country: -1.bmp replaces what
    // would be 5.bmp, and the contest manager gets -2.bmp although his id 3 has no icon.
    const struct
    {
        const char* name;
        TKQGoUserInfo u;
        QString icon;
    } cases[] = {
        {"icon 405", user("0000000000", 405), R"(<img src="usicon/5.bmp" border="0" style="vertical-align:middle">)"},
        {"icon 400", user("0000000000", 400), R"(<img src="usicon/0.bmp" border="0" style="vertical-align:middle">)"},
        {"icon 399 is none", user("0000000000", 399), ""},
        {"a manager whatever his icon", user("0000100000", 405),
         R"(<img src="usicon/-1.bmp" border="0" style="vertical-align:middle">)"},
        {"a contest manager", user("0000010000", 3),
         R"(<img src="usicon/-2.bmp" border="0" style="vertical-align:middle">)"},
    };
    for (const auto& c : cases) {
        // Both texts start as "x", so an output the function forgets to set shows up as a failure,
        // also where an empty text is expected.
        QString icon = "x", level = "x";
        KQRightTools::usWebScrLvAndIcImg(&c.u, 0, "usicon/", icon, level);
        EXPECT_EQ(icon, c.icon) << c.name;
        // The expected level is built from the user's own grade text, so the test does not fix the
        // grading itself. An empty grade must give an empty text, not an empty pair of brackets.
        const QString grade = c.u.get_UsScrLevelShowStr(0);
        EXPECT_EQ(level, grade.isEmpty() ? QString() : "【" + grade + "】") << c.name;
    }
    QString icon = "x", level = "x";
    // A null user is allowed and clears both outputs.
    KQRightTools::usWebScrLvAndIcImg(nullptr, 0, "usicon/", icon, level);
    EXPECT_TRUE(icon.isEmpty());
    EXPECT_TRUE(level.isEmpty());
}

// A tool caption that does not fit goes onto two lines at a blank; only a line that
// still does not fit is elided.
TEST(RightTools, CaptionsTakeTwoLinesBeforeTheyAreCut)
{
    QFont f;
    f.setPixelSize(13);
    f.setBold(true);
    const QFontMetrics fm(f);
    // The width is measured with the font really in use, so the test does not depend on which
    // fonts are installed. It just holds the word "recordings", which means "Lesson recordings"
    // has to break.
    const int w = fm.horizontalAdvance("recordings") + 2;
    EXPECT_EQ(KQRightTools::fitCaption("Help", fm, w), "Help");
    EXPECT_EQ(KQRightTools::fitCaption("Game records", fm, w), "Game\nrecords");
    EXPECT_EQ(KQRightTools::fitCaption("Lesson recordings", fm, w), "Lesson\nrecordings");
    // A single word has no blank to break at, so it is cut and ends in the ellipsis character
    // U+2026.
    const QString cut = KQRightTools::fitCaption("Extraordinarilylong", fm, w);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    // With three words the place of the break is left open; what counts is that no resulting line
    // is wider than the button.
    for (const QString& line : KQRightTools::fitCaption("Contest game records", fm, w).split('\n'))
        EXPECT_LE(fm.horizontalAdvance(line), w) << line.toStdString();
}
