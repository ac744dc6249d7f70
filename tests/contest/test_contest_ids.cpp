// Contest ids, codes and kinds: the free routines of the contest model.
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestOBJ.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {

// Checks the free functions that turn contest ids, codes and kinds into parts, numbers, texts and
// colours, and then the pairing operation lists and the copper fee check. Tests that read language
// texts create a TKQContestTestServices before the first call, and a key without a template is
// expected back as the text itself. Several functions answer through reference arguments, so some
// tests hand in stale values first to show that they are overwritten.
TEST(ContestIds, SplitsTildeIdsAndRefusesShortOnes)
{
    struct Case
    {
        QString id;
        QStringList parts;
    } cases[] = {
        {"2~0~5~12~2026-01-02", {"2", "0", "5", "12", "2026-01-02"}},
        {"a~~b~c~", {"a", "", "b", "c"}},
        {"2~0~5", {}},
        {"1~2~3~", {}}, // a final empty part is not made: three parts
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(to_getStrLstBySplitTilde(c.id), c.parts) << qPrintable(c.id);
}

TEST(ContestIds, CodesMapToKinds)
{
    // The ranges are probed at their edges: 1 and 14 give kind 3 while 0 and 15 give -1. The
    // ranges differ in width, so 101 to 114 share kind 7, yet 25 and 36 already fall in a gap.
    const std::pair<qint32, qint32> cases[] = {
        {0, -1},  {1, 3},    {14, 3},  {15, -1}, {20, -1},  {21, 4},   {24, 4},   {25, -1}, {31, 5},
        {35, 5},  {36, -1},  {41, 6},  {44, 6},  {45, -1},  {51, 11},  {61, 12},  {71, 13}, {81, 14},
        {91, 15}, {100, -1}, {101, 7}, {114, 7}, {115, -1}, {120, -1}, {121, 16}, {-5, -1},
    };
    for (auto [code, kind] : cases)
        EXPECT_EQ(get_CntKindByCode(code), kind) << code;
}

TEST(ContestIds, KindAndLevelTexts)
{
    TKQContestTestServices svc;
    EXPECT_EQ(get_CntClassShowStr("3"), "ZRCNT_TPPSSCR");
    EXPECT_EQ(get_CntClassCaptionStr("7"), "ZRCNT_TPDBUSSCR");
    EXPECT_EQ(get_CntClassShowStr("16"), "ZRCSMCT_TP_PSPLG_N");
    EXPECT_EQ(get_CntClassCaptionStr("12"), "ZRCSMCT_TP_PSDBSDT_N");
    EXPECT_EQ(get_CntClassShowStr("abc"), "abc"); // no number: the text itself
    EXPECT_EQ(get_CntClassShowStr("8"), "8");     // a kind without a text
    EXPECT_EQ(get_CntClassCaptionStr("-1"), "-1");

    EXPECT_EQ(get_CntTypeShowStr(35), "ZRCNT_PSUNTLEV_5");
    EXPECT_EQ(get_CntTypeShowStr(108), "ZRCNT_PSLEV_8");
    // Codes 8 and 108 share one level text, so the text alone does not tell the two kinds of
    // contest apart.
    EXPECT_EQ(get_CntTypeShowStr(8), "ZRCNT_PSLEV_8");
    EXPECT_EQ(get_CntTypeShowStr(23), "ZRCNT_JSLEV_3");
    EXPECT_EQ(get_CntTypeShowStr(44), "ZRCNT_JSUNTLEV_4");
    EXPECT_EQ(get_CntTypeShowStr(51), "");
    // The name joins the text of the code's kind with its level text: 103 is kind 7 at level 3.
    EXPECT_EQ(get_CntTypeNameStr(103), "ZRCNT_DBUSSCR【ZRCNT_PSLEV_3】");
    EXPECT_EQ(get_CntTypeNameStr(42), "ZRCNT_JSUNTCAP【ZRCNT_JSUNTLEV_2】");
    EXPECT_EQ(get_CntTypeNameStr(61), "");

    EXPECT_EQ(get_CntStageShowStr(3), "ZRCNT_JSSTAGE_3");
    EXPECT_EQ(get_CntStageShowStr(99), "ZRCNT_JSSTAGE_99");
    EXPECT_EQ(get_CntStageShowStr(12), "");
    EXPECT_EQ(get_StdOffOpeStr(2), "ZRCSMCT_STDRSTOPE_2");
    EXPECT_EQ(get_StdOffOpeStr(4), "");
}

TEST(ContestIds, LevelColours)
{
    const std::pair<qint32, TKQColor> cases[] = {
        {1, 0xC46200},      {103, 0xC46200},   {41, 0xC46200},     {7, 0x008000},  {32, 0x008000},
        {11, 0x9F2F5F},     {23, 0x9F2F5F},    {14, 0x044088},     {44, 0x044088}, {112, 0x044088},
        {35, KQ_CLDEFAULT}, {0, KQ_CLDEFAULT}, {51, KQ_CLDEFAULT},
    };
    for (auto [code, colour] : cases)
        EXPECT_EQ(get_CntLevelColor(code), colour) << code;
}

TEST(ContestIds, LeagueGameGroupAndTable)
{
    // Both strings start filled, so a refused id has to clear them and not merely leave them
    // alone.
    QString letter = "x", table = "y";
    // Of the seven parts, the sixth is the group set and the last is the table: 2 becomes the
    // letter B and 7 stays as text.
    get_JSGmGrpTableStr("3~0~21~2026~3~2~7", letter, table);
    EXPECT_EQ(letter, "B");
    EXPECT_EQ(table, "7");
    get_JSGmGrpTableStr("3~0~21~2026~3~2~7~9", letter, table); // eight parts
    EXPECT_EQ(letter, "");
    EXPECT_EQ(table, "");
    get_JSGmGrpTableStr("2~0~21~2026~3~2~7", letter, table); // not a game
    EXPECT_EQ(letter, "");
    get_JSGmGrpTableStr("3~0~21~2026~3~x~7", letter, table); // group set no number
    EXPECT_EQ(table, "");
}

TEST(ContestIds, KnockoutRoundsGroupCodesAndEntry)
{
    // The result is the number of halvings needed to reach one player, rounded up: 5 needs 3
    // rounds, 8 also 3, and 9 needs 4. Counts of 1 or less, negative ones included, give 0.
    const std::pair<qint32, qint32> rounds[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {5, 3}, {8, 3}, {9, 4}, {64, 6}};
    for (auto [n, r] : rounds)
        EXPECT_EQ(get_KnockoutRndCt(n), r) << n;
    EXPECT_EQ(get_GrpScrCntCode(1), 31);
    EXPECT_EQ(get_GrpScrCntCode(5), 35);
    EXPECT_EQ(get_GrpScrCntCode(6), -1);
    EXPECT_EQ(get_GrpScrCntCode(0), -1);
    EXPECT_TRUE(is_GrpLevelFitJSCnt(44, 5));
    EXPECT_FALSE(is_GrpLevelFitJSCnt(43, 4));
    // Code 31 is not a group league code, and it is accepted even with 9 as the second argument.
    EXPECT_TRUE(is_GrpLevelFitJSCnt(31, 9));
    EXPECT_EQ(get_JSCntGrpLevel(42), 2);
    EXPECT_EQ(get_JSCntGrpLevel(45), -1);
    EXPECT_EQ(get_GrpLetterStr(1), "A");
}

TEST(ContestIds, PairingOperationLists)
{
    TKQContestTestServices svc;
    // The two old entries must be gone after the call, since the list is replaced and not appended
    // to.
    QList<qint32> numbers{9, 9};
    EXPECT_EQ(get_UsVtbOpeList(numbers),
              QStringList({"ZRCNT_VTBOPE_1", "ZRCNT_VTBOPE_5", "ZRCNT_VTBOPE_6", "ZRCNT_VTBOPE_7"}));
    // The numbers run parallel to the texts but count from 0, so number 4 belongs to
    // ZRCNT_VTBOPE_5.
    EXPECT_EQ(numbers, QList<qint32>({0, 4, 5, 6}));
    const QStringList grp = get_GrpVtbOpeList(numbers);
    EXPECT_EQ(numbers, QList<qint32>({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(grp.first(), "ZRCNT_VTBOPE_1");
    EXPECT_EQ(grp.last(), "ZRCNT_VTBOPE_7");
}

TEST(ContestIds, FeeCheckComparesOwnMoneyOfTheFeesKind)
{
    TKQContestTestServices svc({{"ZRCNT_USCNTMNY_NOTEGHMSG", "need %1% %2%"}, {"MNY_COPPER", "copper"}});
    TKQZRContestDftRuleObj rule{QString()};
    // The three tables hold different fees at level 5, so the fee that comes back reveals which
    // table was read.
    rule.cntfee_psscr_go[5] = 3000;
    rule.cntfee_psscr_cc[5] = 4000;
    rule.cntfee_psscr_ic[5] = 5000;
    struct Case
    {
        qint32 chstp;
        qint64 copper;
        bool enough;
        qint64 fee;
    } cases[] = {
        {0, 3000, true, 3000},         {0, 2999, false, 3000}, {1, 3999, false, 4000},
        {2, 5000, true, 5000},         {7, 3000, true, 3000}, // any other chess type: the Go table
        {0, 5000000000LL, true, 3000},                        // money beyond 32 bits
    };
    for (const Case& c : cases) {
        qint32 kind = 0;
        qint64 fee = 0;
        QString note;
        // Gold and silver do not pay a copper fee.
        EXPECT_EQ(chk_UsCntFeeEnough(rule, 5, c.chstp, 1'000'000, 1'000'000, c.copper, kind, fee, note), c.enough)
            << c.chstp << " " << c.copper;
        EXPECT_EQ(kind, 3);
        EXPECT_EQ(fee, c.fee);
        EXPECT_EQ(note, c.enough ? QString() : QStringLiteral("need %1 copper").arg(c.fee));
    }
    qint32 kind = 0;
    // Level 9 and level -1 lie outside the tables and must yield a fee of 0, not an out-of-range
    // read.
    EXPECT_EQ(get_GrpScrCntFee(rule, 9, 0, kind), 0); // a level outside the table
    EXPECT_EQ(get_PsScrCntFee(rule, -1, 0, kind), 0);
}

} // namespace
