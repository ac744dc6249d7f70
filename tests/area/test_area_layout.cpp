// The contest area's layout rules: tab buttons, list columns, the room-information
// column and the colours of a custom contest's row.
#include "area/CKQZRAreaLayout.h"
#include "area/CKQZRScoreButtons.h"
#include "contest/CKQZRCntSelfInfo.h"

#include <gtest/gtest.h>

TEST(AreaLayout, TabButtonsSitSideBySideAndThePressedOneReachesIntoThePage)
{
    // The first button starts at 4 and each next one 2 pixels after the end of the one before: 4 +
    // 110 + 2 = 116, then 116 + 110 + 2 = 228.
    EXPECT_EQ(TKQZRAreaLayout::buttonLefts({110, 110, 110}), (QList<int>{4, 116, 228}));
    EXPECT_EQ(TKQZRAreaLayout::buttonLefts({50, 80}), (QList<int>{4, 56}));
    EXPECT_TRUE(TKQZRAreaLayout::buttonLefts({}).isEmpty());
    struct Case
    {
        bool pressed;
        int strip;
        QRect rect;
    } cases[] = {
        {true, 36, QRect(4, 1, 110, 37)}, {false, 36, QRect(4, 3, 110, 35)}, {false, 20, QRect(4, 3, 110, 19)}};
    // Both looks end at the same lower edge, strip + 2: for a strip of 36, 1 + 37 and 3 + 35 both
    // make 38. The pressed button merely starts 2 pixels higher.
    for (const Case& k : cases)
        EXPECT_EQ(TKQZRAreaLayout::buttonRect(4, 110, k.strip, k.pressed), k.rect) << k.pressed << " " << k.strip;

    // Both tables are indexed by sheet number from 0, while the names count from 1: sheet 0 has
    // icon 10 and the name ending in 1.
    const int icons[] = {10, 7, 6, 0, 1, 2};
    const char* names[] = {"SBtn_CsmCt_1",  "SBtn_CtGmAll_2", "SBtn_CtRgsIfl_3",
                           "SBtn_CtGmGO_4", "SBtn_CtGmCC_5",  "SBtn_CtGmIC_6"};
    // The tables hold six entries, so a larger kSheets would make this loop read past their ends;
    // extend them together.
    for (int s = 0; s < TKQZRAreaLayout::kSheets; ++s) {
        EXPECT_EQ(TKQZRAreaLayout::buttonIcon(s), icons[s]) << s;
        EXPECT_STREQ(TKQZRAreaLayout::buttonName(s), names[s]);
    }
    // The first number past the last sheet gives -1 instead of another sheet's icon.
    EXPECT_EQ(TKQZRAreaLayout::buttonIcon(6), -1);
}

TEST(AreaLayout, GameListColumnsAndTheRoomInformationWidth)
{
    // -1 asks for the list of all game types, which has one column more than the list of a single
    // type.
    const QList<TKQZRAreaColumn> all = TKQZRAreaLayout::gameColumns(-1);
    ASSERT_EQ(all.size(), 12);
    const int allWidths[] = {1, 40, 30, 60, 50, 40, 75, 40, 75, 40, 50, 80};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(all[i].width, allWidths[i]) << i;
        // The last column, the room information, is the one that is not centred.
        EXPECT_EQ(all[i].centred, i != 11) << i;
    }
    struct Case
    {
        qint32 chstype;
        bool centred;
    } types[] = {{0, true}, {1, false}, {2, true}};
    // Type 1 is the odd one out: none of its columns is centred.
    for (const Case& k : types) {
        const QList<TKQZRAreaColumn> c = TKQZRAreaLayout::gameColumns(k.chstype);
        ASSERT_EQ(c.size(), 11);
        EXPECT_EQ(c[2].width, 80);
        EXPECT_EQ(c[5].width, 80);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(c[i].centred, k.centred) << k.chstype << " " << i;
        EXPECT_FALSE(c[10].centred);
        EXPECT_TRUE(c[10].caption.startsWith("    "));
    }
    EXPECT_EQ(TKQZRAreaLayout::csmColumns().size(), 8);

    // The columns before it widened to their texts take their room from it, down to its least.
    struct Width
    {
        // The column gets sheet - 540 - widened, but at least 80. With 720 and 60 that is 120;
        // with 720 and 100 it would be 80 exactly, and with 300 it is held at 80. A negative
        // widening counts as 0, so -20 still gives 180.
        int sheet, widened, column;
    } widths[] = {{600, 0, 80},   {619, 0, 80},   {620, 0, 80},   {720, 0, 180},    {0, 0, 80},
                  {720, 60, 120}, {720, 100, 80}, {720, 300, 80}, {1160, 140, 480}, {720, -20, 180}};
    for (const Width& k : widths)
        EXPECT_EQ(TKQZRAreaLayout::roomInfoWidth(k.sheet, k.widened), k.column) << k.sheet << " " << k.widened;
    // These indexes must stay the last ones of the 12 and 11 columns that gameColumns returns.
    EXPECT_EQ(TKQZRAreaLayout::roomInfoColumn(true), 11);
    EXPECT_EQ(TKQZRAreaLayout::roomInfoColumn(false), 10);

    // The loop turns its last step, 4, into -1, so the table covers a type too high (3) and one
    // too low.
    const int sheets[] = {TKQZRAreaLayout::shGo, TKQZRAreaLayout::shCC, TKQZRAreaLayout::shIC, -1, -1};
    for (qint32 chs = 0; chs < 5; ++chs)
        EXPECT_EQ(TKQZRAreaLayout::sheetOfChessType(chs == 4 ? -1 : chs), sheets[chs]) << chs;
}

TEST(AreaLayout, CustomContestRowLooks)
{
    TKQZRContestInfo c;
    c.zrcnt_csm_ownusid = "me";
    c.zrcnt_nowstage = 1;
    struct Case
    {
        // The rows show an order of precedence: level -1 wins over stage 99, stage 99 wins over
        // ownership, and ownership colours column 3 but not column 4.
        qint32 tplevel, stage;
        int col;
        QString ownid;
        TKQColor color;
        bool bold;
    } cases[] = {
        {-1, 99, 4, "me", 0x000080, true},       // a contest of the service, even over
        {0, 99, 3, "me", 0x808080, false},       // over: grey, the owner too
        {0, 1, 3, "me", KQ_CLRED, true},         // the own contest's organiser
        {0, 1, 3, "other", KQ_CLDEFAULT, false}, // someone else's
        {0, 1, 3, "", KQ_CLDEFAULT, false},      // no user: nobody's own
        {0, 1, 4, "me", KQ_CLDEFAULT, false},
    };
    for (const Case& k : cases) {
        // One record serves every row; its owner stays "me", so the row with an empty user id
        // really compares an empty id with a filled one.
        c.zrcnt_tplevel = k.tplevel;
        c.zrcnt_nowstage = k.stage;
        const TKQZRAreaCellLook look = TKQZRAreaLayout::csmCellLook(c, k.col, k.ownid);
        EXPECT_EQ(look.color, k.color) << k.tplevel << " " << k.stage << " " << k.col << " " << qPrintable(k.ownid);
        EXPECT_EQ(look.bold, k.bold) << k.tplevel << " " << k.col;
    }
    c.zrcnt_tplevel = 0;
    c.zrcnt_nowstage = 1;
    // Columns 6 and 2 take their colour from the record's own stage and type, even though the user
    // is the organiser here.
    EXPECT_EQ(TKQZRAreaLayout::csmCellLook(c, 6, "me").color, c.get_CtStage_Color());
    EXPECT_EQ(TKQZRAreaLayout::csmCellLook(c, 2, "me").color, c.get_CtType_Color());
}

TEST(AreaLayout, ScoreButtonClicksAndMarks)
{
    struct Click
    {
        // The minimum itself is enough: 999 against 1000 is refused, 1000 registers. The score
        // matters in state 0; state 1 cancels even with a score of 0.
        qint32 state, score, minimum;
        TKQZRScoreButtons::TClick click;
    } clicks[] = {
        {0, 999, 1000, TKQZRScoreButtons::ckLowScore},
        {0, 1000, 1000, TKQZRScoreButtons::ckRegister},
        {1, 0, 1000, TKQZRScoreButtons::ckCancel},
        {2, 5000, 1000, TKQZRScoreButtons::ckNothing},
    };
    for (const Click& k : clicks)
        EXPECT_EQ(TKQZRScoreButtons::click(k.state, k.score, k.minimum), k.click) << k.state << " " << k.score;

    struct Mark
    {
        // Marks 1, 2 and 5 start a timer and leave the button disabled, 3 and 4 enable it without
        // one. Inside 1 to 5 inContest follows the state, as the two rows of mark 1 show; mark 6
        // is invalid and reports false although its state is 1.
        qint32 mark, state;
        bool valid, start;
        int interval;
        bool inContest, enabled;
    } marks[] = {
        {1, 0, true, true, 10000, false, false}, {1, 1, true, true, 10000, true, false},
        {2, 1, true, true, 5000, true, false},   {3, 0, true, false, 0, false, true},
        {4, 0, true, false, 0, false, true},     {5, 1, true, true, 5000, true, false},
        {0, 0, false, false, 0, false, false},   {6, 1, false, false, 0, false, false},
    };
    for (const Mark& k : marks) {
        const TKQZRScoreButtons::TMark m = TKQZRScoreButtons::mark(k.mark, k.state);
        EXPECT_EQ(m.valid, k.valid) << k.mark;
        EXPECT_EQ(m.startTimer, k.start) << k.mark;
        EXPECT_EQ(m.interval, k.interval) << k.mark;
        EXPECT_EQ(m.inContest, k.inContest) << k.mark << " " << k.state;
        EXPECT_EQ(m.enabled, k.enabled) << k.mark;
    }
    TKQZRCntSelfInfo self;
    // Types 0 to 2 have a state of their own inside the record; for other types the result is
    // null, so callers must check it before use.
    for (qint32 chs = 0; chs < 3; ++chs)
        ASSERT_NE(TKQZRScoreButtons::stateOf(self, chs), nullptr);
    EXPECT_EQ(TKQZRScoreButtons::stateOf(self, 3), nullptr);
    EXPECT_EQ(TKQZRScoreButtons::stateOf(self, -1), nullptr);
    EXPECT_TRUE(TKQZRScoreButtons::caption(3, true).isEmpty());
}
