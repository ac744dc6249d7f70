// The boards of a chess broadcast: the commentator's steps and what each sends, a study
// with a live take-back meanwhile, the audience board repeating every step of the
// commentator to the same position, index and mode, browsing alone, and the small live
// board.
#include "icroom/broadcast/CKQICBocBoards.h"
#include "support/KQChessBocBoardRelay.h"
#include "test_icboard_support.h"

#include <gtest/gtest.h>

namespace {

// An opening of quiet moves: 1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. d3 d6 5. Nc3 Nf6 6. h3 h6.
const QList<KQIC_MOVPOS>& game()
{
    static const QList<KQIC_MOVPOS> g = {kqICMove(4, 6, 4, 4), kqICMove(4, 1, 4, 3), kqICMove(6, 7, 5, 5),
                                         kqICMove(1, 0, 2, 2), kqICMove(5, 7, 2, 4), kqICMove(5, 0, 2, 3),
                                         kqICMove(3, 6, 3, 5), kqICMove(3, 1, 3, 2), kqICMove(1, 7, 2, 5),
                                         kqICMove(6, 0, 5, 2), kqICMove(7, 6, 7, 5), kqICMove(7, 1, 7, 2)};
    return g;
}

// What the relayed boards take from chess.
struct KQICBocBoardGame
{
    using Commentator = TKQICVRGmBocMng;
    using Audience = TKQICVRGmBocLkOnMng;
    static constexpr int Ids = 30130;
    static constexpr bool MoveCode = true;
    static std::unique_ptr<QWidget> panel() { return icPanel(480, 480); }
    static TKQGoResourceMIX* res() { return icShowRes(); }
    static void quiet(TKQICShowManagerInterface& b) { b.set_StoneSoundAffect(false); }
    static KQIC_MOVPOS move(int sx, int sy, int dx, int dy, int code) { return kqICMove(sx, sy, dx, dy, code); }
    static const QList<KQIC_MOVPOS>& game() { return ::game(); }
};

// The commentator's requests relayed to an audience board, and written down.
struct Broadcast : TKQChessBocRelay<KQICBocBoardGame>
{
    void same()
    {
        EXPECT_EQ(aud.the_board.get_NowBoardStones(), boc.the_board.get_NowBoardStones());
        EXPECT_EQ(aud.Index_QPStep, boc.Index_QPStep);
        EXPECT_EQ(aud.Boc_Mode, boc.Boc_Mode);
        EXPECT_EQ(aud.Add_Marks, boc.Add_Marks);
    }
};

} // namespace

TEST(ICBocBoards, TheAudienceRepeatsTheCommentatorThroughAStudy)
{
    Broadcast b;
    b.enter(10);
    b.same();
    EXPECT_EQ(b.boc.doqp_goPres(), 9);
    EXPECT_EQ(b.sent, QStringList({"30135 9", "30131 15 9"}));
    b.same();
    // A study: white's a-pawn, black's a-pawn and a letter.
    b.sent.clear();
    ASSERT_TRUE(b.boc.set_ToStudy(true));
    b.boc.click_BoardPoint(QPoint(0, 1)); // black to move after nine plies
    b.boc.click_BoardPoint(QPoint(0, 2));
    b.boc.click_BoardPoint(QPoint(0, 6));
    b.boc.click_BoardPoint(QPoint(0, 5));
    b.boc.set_MoadToAdd(true);
    b.boc.click_BoardPoint(QPoint(4, 4));
    EXPECT_EQ(b.sent, QStringList({"30131 16 9", "30132 0 1 0 2 -1", "30132 0 6 0 5 -1", "30133 A 4 4"}));
    EXPECT_EQ(b.boc.get_NowStoneIndex(), 11);
    b.same();
    EXPECT_FALSE(b.boc.get_NowScmDgm(QStringLiteral("al")).sdgm_qpinfo.isEmpty());
    // A live move and a take-back during the study only count.
    b.boc.net_RmGoStone(game().at(10));
    b.aud.net_RmGoStone(game().at(10));
    b.boc.net_RmRegret();
    b.aud.net_RmRegret();
    b.boc.net_RmRegret();
    b.aud.net_RmRegret();
    EXPECT_EQ(b.boc.get_NowStoneIndex(), 11);
    // Its end: the record at the study's index, the moves taken back played again, following.
    b.sent.clear();
    ASSERT_TRUE(b.boc.set_ToStudy(false));
    EXPECT_EQ(b.sent, QStringList({"30131 14 9"}));
    EXPECT_EQ(b.boc.Index_QPStep, 9);
    EXPECT_EQ(b.boc.get_NowStoneIndex(), 9);
    b.same();
    // Browsing alone and following again.
    ASSERT_TRUE(b.aud.to_LkOnGmQPMode());
    EXPECT_EQ(b.aud.cli_go_Next5(), 5);
    EXPECT_EQ(b.aud.get_NowStoneIndex(), 5);
    ASSERT_TRUE(b.aud.to_RefreshWithTeacher());
    b.same();
}

TEST(ICBocBoards, TheStudyHoverMarkLeavesWithTheMouse)
{
    Broadcast b;
    b.enter(4);
    const QPoint none(-1, -1);
    EXPECT_EQ(icHoverAndLeave(b.boc, "e2").first, none) << "no hover mark while following";
    ASSERT_TRUE(b.boc.set_ToStudy(true));
    const auto [over, left] = icHoverAndLeave(b.boc, "e2");
    EXPECT_NE(over, none);
    EXPECT_EQ(left, none);
}

TEST(ICBocBoards, SmallBoardFollowsTheLiveGame)
{
    auto panel = icPanel(300, 300);
    TKQICSmallBDMng sm(panel.get(), icShowRes());
    sm.set_MngIniInfo(KQBocGame::NotStarted, game());
    EXPECT_EQ(sm.get_NowStdyDlgQPString(), nullptr);
    sm.set_MngIniInfo(KQBocGame::Playing, game().mid(0, 4));
    EXPECT_EQ(sm.get_NowStoneIndex(), 4);
    EXPECT_NE(sm.rec_GoStone(game().at(4)), KQIC_MV_REFUSED);
    EXPECT_EQ(sm.rec_GoStone(kqICMove(0, 7, 0, 0)), KQIC_MV_REFUSED);
    auto rec = sm.get_NowStdyDlgQPString();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->stone_id.size(), 5);
    sm.game_Start();
    EXPECT_EQ(sm.get_NowStoneIndex(), 0);
}
