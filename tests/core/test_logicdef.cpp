// Grades by contest score, bands, limits, captions; shared text routines.
#include "KQCoreTestEnv.h"

#include "core/CKQGoLogicDef.h"
#include "core/CKQStrUtils.h"

namespace {

// Compares free functions on scores, captions and text with literal results, for the most part on
// both sides of a limit. The fixture gives svc just the two range texts, "below %1%" and "from
// %1%", so the other captions are expected as their bare names. A test that changes svc, such as
// the one lowering a band's end, affects the calls after it in that test, so the order of its
// lines matters. The StrUtils tests need no services and work on plain strings.
class LogicDefTest : public KQCoreTest
{
protected:
    LogicDefTest() { svc.setTexts({{"USGP_CNT_GPLVSCRRG_MIN", "below %1%"}, {"USGP_CNT_GPLVSCRRG_MAX", "from %1%"}}); }
};

TEST_F(LogicDefTest, GradeOfScore)
{
    // A grade spans 1000 points: 1999 gives 1999 / 1000 + 1 = 2. Negative scores stay at grade 1,
    // and from 13000 up the grade stays at 14.
    const std::pair<int, int> cases[] = {{-5, 1},   {0, 1},      {999, 1},    {1000, 2},      {1999, 2},
                                         {2000, 3}, {12999, 13}, {13000, 14}, {999999999, 14}};
    // The same pairs have to hold for these chess values, 7 included, so the grade may not come to
    // depend on the second argument here.
    for (int chess : {0, 1, 2, 7})
        for (const auto& [score, grade] : cases)
            EXPECT_EQ(get_ScrLevelByScore(score, chess), grade) << score;
}

TEST_F(LogicDefTest, GradeNamesAndRanges)
{
    EXPECT_EQ(get_ScrLevelShowStr(1, 0), "ZRCNT_PSLEV_1");
    EXPECT_EQ(get_ScrLevelShowStr(14, 2), "ZRCNT_PSLEV_14");
    // Grades run from 1 to 14; a number just outside gives an empty name, not the nearest grade.
    EXPECT_EQ(get_ScrLevelShowStr(0, 0), "");
    EXPECT_EQ(get_ScrLevelShowStr(15, 0), "");
    EXPECT_EQ(get_ScrLevelShowStrByScore(4500, 1), "ZRCNT_PSLEV_5");
    EXPECT_EQ(get_ScrLevelByName(0, "ZRCNT_PSLEV_7"), 7);
    // An unknown name gives 0, which is no grade, so a caller can tell it from a match.
    EXPECT_EQ(get_ScrLevelByName(0, "no grade"), 0);
    // The lowest grade shows its last score, 999, and the highest its first, 13000; those between
    // show both ends.
    EXPECT_EQ(get_ScrLevelRngShowStr(1, 0), "ZRCNT_PSLEV_1 ( below 999 )");
    EXPECT_EQ(get_ScrLevelRngShowStr(3, 0), "ZRCNT_PSLEV_3 ( 2000 ~ 2999 )");
    EXPECT_EQ(get_ScrLevelRngShowStr(14, 0), "ZRCNT_PSLEV_14 ( from 13000 )");
    EXPECT_EQ(get_ScrLevelRngShowStr(20, 0), "");
    const QStringList names = get_ScrLevelNameList();
    ASSERT_EQ(names.size(), 14);
    // The list counts from 0 and grades from 1, so index 1 holds grade 2.
    EXPECT_EQ(names[1], "ZRCNT_PSLEV_2 ( 1000 ~ 1999 )");
}

TEST_F(LogicDefTest, RangeCaptions)
{
    // Equal ends make no range. A low end of -1 or a high end of 99999 counts as open, and the
    // caption then names the other end alone.
    EXPECT_EQ(get_ScrRangeShowStr(5, 5), "");
    EXPECT_EQ(get_ScrRangeShowStr(-1, 2999), "below 2999");
    EXPECT_EQ(get_ScrRangeShowStr(3000, 99999), "from 3000");
    EXPECT_EQ(get_ScrRangeShowStr(3000, 6999), "3000 ~ 6999");
}

TEST_F(LogicDefTest, RuleBandsFollowTheRuleObject)
{
    const std::pair<int, int> bands[] = {{-100, 1}, {2999, 1}, {3000, 2}, {6999, 2}, {7000, 3}, {10999, 3}, {11000, 4}};
    for (const auto& [score, band] : bands)
        EXPECT_EQ(get_CntRuleScrBand(score), band) << score;
    // This opens a gap from 101 to 2999 and shows that the bands are read from the rule object at
    // the call, not from constants.
    svc.bands.pstmtscr_range[0].high = 100;
    EXPECT_EQ(get_CntRuleScrBand(101), 4); // between the ranges: the last band
    // As scores 6, 9, 12 and 13 would share band 1, yet they name four captions: this argument is
    // on another scale.
    EXPECT_EQ(get_PsScrBandNameGo(6), "ZRCNT_PSUNTLEV_1");
    EXPECT_EQ(get_PsScrBandNameGo(9), "ZRCNT_PSUNTLEV_2");
    EXPECT_EQ(get_PsScrBandNameGo(12), "ZRCNT_PSUNTLEV_3");
    EXPECT_EQ(get_PsScrBandNameGo(13), "ZRCNT_PSUNTLEV_4");
    // The first range still ends at 100, so 2999 is in band 4 by now, yet its colour differs from
    // that of 11000. The colours keep limits of their own.
    const std::pair<int, TKQColor> colours[] = {
        {2999, 0xC46200}, {3000, 0x008000}, {6999, 0x008000}, {7000, 0x9F2F5F}, {11000, 0x044088}};
    for (const auto& [score, colour] : colours)
        EXPECT_EQ(get_CntScrColor(score, 0), colour) << score;
}

TEST_F(LogicDefTest, LimitsByScores)
{
    // One high score is enough, whichever argument it is in. The scores are not added up: three
    // times 7999 still gets the limit below that of a single 8000.
    EXPECT_EQ(get_LotBuyLimitByScores(0, 12000, 0), 4500000);
    EXPECT_EQ(get_LotBuyLimitByScores(13000, 0, 0), 5000000);
    EXPECT_EQ(get_LotBuyLimitByScores(7999, 7999, 7999), 3000000);
    EXPECT_EQ(get_LotBuyLimitByScores(0, 0, 8000), 4000000);
    EXPECT_EQ(get_RwdOpenLimitByScores(9999, 9999, 9999), 1);
    EXPECT_EQ(get_RwdOpenLimitByScores(10000, 0, 0), 2);
    EXPECT_EQ(get_RwdOpenLimitByScores(0, 0, 13000), 3);
}

TEST_F(LogicDefTest, CaptionsAndIcons)
{
    EXPECT_EQ(get_MnyTypeName(1), "MNY_GOLD");
    EXPECT_EQ(get_MnyTypeName(3), "MNY_COPPER");
    EXPECT_EQ(get_MnyTypeName(4), "");
    EXPECT_EQ(get_ChsTypeCaption(1, true), "CAP_CPCCHS_AB");
    EXPECT_EQ(get_ChsTypeCaption(2, false), "CAP_CPICHS");
    EXPECT_EQ(get_ChsTypeCaption(3, false), "");
    EXPECT_EQ(get_ChsTypeIconIdx(0), 9);
    EXPECT_EQ(get_ChsTypeIconIdx(-1), -1);
    EXPECT_EQ(get_ChsTypeSubImgIdx(2), 4);
    EXPECT_EQ(get_ChsTypeSubImgIdx(3), -1);
    EXPECT_EQ(get_AppTitleWithServer(), "APP_TITLE");
    svc.serverName = "East";
    EXPECT_EQ(get_AppTitleWithServer(), "APP_TITLE【East】");
}

TEST(StrUtils, LastCharPos)
{
    // Positions count from 1, so the dot at index 3 gives 4 and 0 is free to mean "not found".
    EXPECT_EQ(get_LastCharPos("a.b.c", '.'), 4);
    EXPECT_EQ(get_LastCharPos("abc", '.'), 0);
    EXPECT_EQ(get_LastCharPos("", '.'), 0);
    EXPECT_EQ(get_LastCharPos("a\0b", QChar(0)), 0);
}

TEST(StrUtils, ReplaceBetweenChars)
{
    // The last pair of marks is the one replaced. The flag keeps the marks; without it they go
    // together with the text between them.
    EXPECT_EQ(do_ReplaceBetweenChars("x {a} y {b} z", "c", '{', '}', true), "x {a} y {c} z");
    EXPECT_EQ(do_ReplaceBetweenChars("x {a} y {b} z", "c", '{', '}', false), "x {a} y c z");
    EXPECT_EQ(do_ReplaceBetweenChars("x {a", "c", '{', '}', false), "x {a");
    EXPECT_EQ(do_ReplaceBetweenChars("x {", "c", '{', '}', false), "x {");
    EXPECT_EQ(do_ReplaceBetweenChars("plain", "c", '{', '}', true), "plain");
    EXPECT_EQ(do_ReplaceBetweenChars("", "c", '{', '}', true), "");
}

TEST(StrUtils, SplitAtFirst)
{
    QString l = "L", r = "R";
    EXPECT_TRUE(get_SplitAtFirstStr("k=v=w", "=", false, l, r));
    EXPECT_EQ(l, "k");
    EXPECT_EQ(r, "v=w");
    // With the flag set the separator stays at the head of the right part.
    EXPECT_TRUE(get_SplitAtFirstStr("k=v=w", "=", true, l, r));
    EXPECT_EQ(r, "=v=w");
    // Fresh marker values show that a failed split leaves both outputs untouched.
    l = "L";
    r = "R";
    EXPECT_FALSE(get_SplitAtFirstStr("kvw", "=", false, l, r));
    EXPECT_FALSE(get_SplitAtFirstStr("", "=", false, l, r));
    EXPECT_FALSE(get_SplitAtFirstStr("a", "==", false, l, r));
    EXPECT_EQ(l, "L");
    EXPECT_EQ(r, "R");
}

TEST(StrUtils, SplitToList)
{
    // The old entry must be gone afterwards: the list is replaced, not added to.
    QStringList list{"old"};
    EXPECT_TRUE(to_SplitStrToList("a,b,", ",", false, &list));
    EXPECT_EQ(list, (QStringList{"a", "b"}));
    // An empty part at the front or in the middle is kept, while the one after a closing separator
    // is dropped.
    EXPECT_TRUE(to_SplitStrToList(",a", ",", false, &list));
    EXPECT_EQ(list, (QStringList{"", "a"}));
    EXPECT_TRUE(to_SplitStrToList(" a ,, b\t", ",", false, &list));
    EXPECT_EQ(list, (QStringList{"a", "", "b"}));
    // Here the kept separator ends the left part, unlike in get_SplitAtFirstStr, where it starts
    // the right one.
    EXPECT_TRUE(to_SplitStrToList("a,b", ",", true, &list));
    EXPECT_EQ(list, (QStringList{"a,", "b"}));
    // False means that nothing was split, not that the list is empty: it holds the whole text,
    // with its blanks untrimmed.
    EXPECT_FALSE(to_SplitStrToList(" abc ", ",", false, &list));
    EXPECT_EQ(list, (QStringList{" abc "}));
    EXPECT_FALSE(to_SplitStrToList("", ",", false, &list));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(to_SplitStrToList("a", ",", false, nullptr));
}

} // namespace
