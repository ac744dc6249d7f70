// What the contest lists and the league memos say of a game: the rows of the list of
// every game and of a game's own tab give the same players' values, a pairing's memo line
// says what state its game is in, and the contest room's no-show note is a rule that
// reads right before any move.
#include "contest/CKQZRCntGmMng.h"
#include "contest/CKQZRContestOBJ.h"
#include "contest/CKQZRGameTexts.h"

#include "KQContestTestLang.h"
#include "support/KQShippedLang.h"

#include <gtest/gtest.h>

namespace {

TEST(ContestListTexts, EveryGameListAndTheGameTabShowTheSameScores)
{
    TKQContestTestServices svc;
    TKQZRGameInfo g;
    g.zrgm_rmid = 12;
    g.zrgm_chstype = 0;
    g.zrgm_fstusnick = "ann";
    g.zrgm_fstusscore = 3500;
    g.zrgm_sctusnick = "bob";
    g.zrgm_sctusscore = 1200;
    QStringList all = TKQZRCntGmMng::gameRowTexts(g, true);
    const QStringList tab = TKQZRCntGmMng::gameRowTexts(g, false);
    // The list of every game has one column more, the game's kind.
    ASSERT_EQ(all.size(), tab.size() + 1);
    all.removeAt(2);
    EXPECT_EQ(all, tab);
    EXPECT_TRUE(tab.contains("3500"));
    EXPECT_TRUE(tab.contains("1200"));
}

TEST(ContestListTexts, APairingsMemoLineSaysWhereItsGameStands)
{
    TKQContestTestServices svc;
    struct Case
    {
        qint32 status, winner;
        const char* line;
    } cases[] = {
        {0, -1, "【 ann 】  VS  【 bob 】   { ZRCNT_VTBST_1 }  "},
        {1, -1, "【 ann 】  VS  【 bob 】   { ZRCNT_VTBST_2 }  "},
        {4, -1, "【 ann 】  VS  【 bob 】   { ZRCNT_VTBST_5 }  "},
        {5, 1, "【 ann 】  VS  【 bob 】   { ZRGM_WINNAME_CNT }  "},
        {5, -1, "【 ann 】  VS  【 bob 】   { ZRCNT_VTBST_6 }  "}, // over without a winner: judged
        {8, -1, "【 ann 】  { ZRCNT_VTBST_8 }  "},                 // a bye has one player
    };
    for (const Case& c : cases) {
        TKQZRCntUsVsTableInfo e;
        e.usvt_usnick_1 = "ann";
        e.usvt_usnick_2 = c.status == 8 ? QString() : QStringLiteral("bob");
        e.usvt_gmstus = c.status;
        e.usvt_winner = c.winner;
        EXPECT_EQ(e.get_DscbNoteString_ForMemo(), c.line) << c.status << " " << c.winner;
    }
}

TEST(ContestListTexts, TheNoShowNoteIsARuleNotAnEvent)
{
    // Shown in the room's memo when the game opens, before any move: it tells what a
    // draw leads to and never that a game was drawn.
    TKQShippedLangServices lang;
    TKQZRCntGmMng mng;
    TKQZRContestInfo c;
    c.set_ContestSeqID("2~0~5~1~2026-12-29~10:00");
    mng.cntlistmng.add_OneContestInfo(c);
    struct Case
    {
        qint32 chstype;
        bool added;
        const char* text;
    } cases[] = {
        {0, false, "A drawn game is followed by an extra game."},
        {0, true, "A drawn game is followed by an extra game."},
        {1, true, "A drawn game stands as a draw."},
        {2, true, "A drawn game stands as a draw."},
    };
    for (const Case& k : cases) {
        TKQZRGameInfo g;
        g.set_gmSeqId("3~0~5~1~2026-12-29~10:00~1~1");
        g.zrgm_cntseqid = c.zrcnt_seqid;
        g.zrgm_chstype = k.chstype;
        EXPECT_EQ(get_GmStdOff_OpeShowStr(g, mng, k.added), k.text) << k.chstype << " " << k.added;
    }
}

} // namespace
