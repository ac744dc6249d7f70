// The Chinese-chess contest board on a real board: the eight-ply delay for plain
// watchers (players and managers see everything), browsing while following and after
// the game, received moves the rules refuse, own moves by clicks, and the study copy.
#include "ccroom/contest/CKQCCZRCntGmMng.h"
#include "test_ccboard_support.h"
#include "test_cczrcnt_support.h"

#include <gtest/gtest.h>

namespace {

struct Board
{
    std::unique_ptr<QWidget> panel = ccPanel(460, 500);
    TKQCCZRCntGmMng mng{panel.get(), ccShowRes()};
    TKQCChsGameRuleInfo rule;
    Board()
    {
        mng.playWave = [](const QByteArray&) {};
    }
    // The board's own history: the moves it shows.
    int shown() const { return int(mng.the_board.play_history.stone_movs.size()); }
};

} // namespace

TEST(CCZRCntBoard, EnteringARunningGameShowsWhatEachViewerMaySee)
{
    struct Case
    {
        const char* who;
        qint32 role; // -1 not a player, 1 red, 2 black
        bool manager;
        int moves, shown;
        bool live;
    };
    const Case cases[] = {
        {"watcher of 20 moves", -1, false, 20, 12, true},
        {"watcher of 8 moves", -1, false, 8, 0, false},
        {"manager", -1, true, 20, 20, true},
        {"red player", 1, false, 20, 20, true},
        {"black player", 2, false, 19, 19, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        Board b;
        b.mng.set_SelfIsMng(c.manager);
        b.mng.game_setSelfActor(c.role);
        const QString self = c.role == 2 ? "bob" : "ann";
        b.mng.ini_QPAllInfo(b.rule, self, "ann", false, QString(), ccQuietMoves(c.moves));
        EXPECT_EQ(b.mng.get_NowStCount(), c.moves);
        EXPECT_EQ(b.shown(), c.shown);
        EXPECT_EQ(b.mng.St_Index(), c.shown);
        EXPECT_EQ(b.mng.can_ShowStone_ByLkOn(), c.live);
        EXPECT_EQ(b.mng.Is_GmFstTurn, c.moves % 2 == 0);
        if (c.role == 2) {
            EXPECT_FALSE(b.mng.get_IsRedDown()) << "black at the bottom";
            EXPECT_TRUE(b.mng.Game_Turn) << "an odd count: black to move";
        }
    }
}

TEST(CCZRCntBoard, ReceivedMovesKeepTheDelayAndAWatcherWhoBrowsesStopsFollowing)
{
    Board b;
    b.mng.game_setSelfActor(-1);
    b.mng.ini_QPAllInfo(b.rule, "zed", "ann", false, QString(), ccQuietMoves(20));
    const CSCCMovPs& m21 = ccQuietGame()[20];
    b.mng.game_GoStone(m21.src_pos, m21.dst_pos);
    EXPECT_EQ(b.shown(), 13);
    b.mng.go_Pres();
    EXPECT_EQ(b.shown(), 12);
    EXPECT_EQ(b.mng.UsLkOn_Md(), TKQCntBrowse::Browsing);
    const CSCCMovPs& m22 = ccQuietGame()[21];
    b.mng.game_GoStone(m22.src_pos, m22.dst_pos);
    EXPECT_EQ(b.mng.get_NowStCount(), 22);
    EXPECT_EQ(b.shown(), 12) << "recorded, not shown";
    b.mng.go_End();
    EXPECT_EQ(b.shown(), 14);
    EXPECT_EQ(b.mng.UsLkOn_Md(), TKQCntBrowse::Following);
    // The end shows everything; afterwards every move may be browsed.
    b.mng.game_Over();
    EXPECT_EQ(b.shown(), 22);
    b.mng.go_Start();
    EXPECT_EQ(b.shown(), 0);
    b.mng.go_Next5();
    EXPECT_EQ(b.shown(), 5);
    b.mng.go_Pres();
    EXPECT_EQ(b.shown(), 4);
    b.mng.go_End();
    EXPECT_EQ(b.shown(), 22);
}

TEST(CCZRCntBoard, AReceivedMoveTheRulesRefuseIsDropped)
{
    for (qint32 role : {-1, 2}) {
        SCOPED_TRACE(role);
        Board b;
        b.mng.game_setSelfActor(role);
        b.mng.game_Start(b.rule, role == 2 ? "bob" : "zed", "ann", role != -1);
        // A red chariot jumping over its own soldier.
        EXPECT_EQ(b.mng.game_GoStone(QPoint(0, 9), QPoint(0, 5)), KQCC_MV_ILLEGAL);
        EXPECT_EQ(b.mng.get_NowStCount(), 0);
        EXPECT_TRUE(b.mng.Is_GmFstTurn) << "still red to move";
        const CSCCMovPs& m = ccQuietGame()[0];
        b.mng.game_GoStone(m.src_pos, m.dst_pos);
        EXPECT_EQ(b.mng.get_NowStCount(), 1);
    }
}

TEST(CCZRCntBoard, ThePlayerMovesByClicksOnlyOnHisTurn)
{
    Board b;
    QList<std::pair<QPoint, QPoint>> sent;
    b.mng.onSelfMove = [&](const QPoint& s, const QPoint& d, qint32) { sent.append({s, d}); };
    b.mng.game_Start(b.rule, "ann", "ann", true);
    EXPECT_EQ(b.mng.UsTp_Self, 1);
    EXPECT_TRUE(b.mng.Game_Turn);
    b.mng.click_BoardPoint(QPoint(0, 0)); // a black piece: nothing
    b.mng.click_BoardPoint(QPoint(0, 9));
    b.mng.click_BoardPoint(QPoint(0, 8));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].second, QPoint(0, 8));
    EXPECT_FALSE(b.mng.Game_Turn);
    EXPECT_FALSE(b.mng.Is_GmFstTurn);
    b.mng.click_BoardPoint(QPoint(8, 9));
    b.mng.click_BoardPoint(QPoint(8, 8));
    EXPECT_EQ(sent.size(), 1) << "not his turn";
    b.mng.game_GoStone(QPoint(0, 0), QPoint(0, 1));
    b.mng.Is_InDiscont = true;
    b.mng.click_BoardPoint(QPoint(8, 9));
    b.mng.click_BoardPoint(QPoint(8, 8));
    EXPECT_EQ(sent.size(), 1) << "held while a player is away";
    b.mng.Is_InDiscont = false;
    b.mng.game_Pause();
    b.mng.click_BoardPoint(QPoint(8, 9));
    b.mng.click_BoardPoint(QPoint(8, 8));
    EXPECT_EQ(sent.size(), 1) << "paused";
    b.mng.game_Continue();
    b.mng.click_BoardPoint(QPoint(8, 9));
    b.mng.click_BoardPoint(QPoint(8, 8));
    EXPECT_EQ(sent.size(), 2);
}

TEST(CCZRCntBoard, StudyCopiesAndTheLastMoves)
{
    Board w;
    w.mng.game_setSelfActor(-1);
    w.mng.ini_QPAllInfo(w.rule, "zed", "ann", false, QString(), ccQuietMoves(20));
    auto copy = w.mng.get_NowStdyManulChs();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->stone_id.size(), 12) << "a watcher's copy lacks the held-back moves";
    bool ok = false;
    EXPECT_EQ(w.mng.get_LastStep(ok).dst_pos, ccQuietGame()[11].dst_pos);
    EXPECT_TRUE(ok);
    EXPECT_EQ(w.mng.get_LastStep_All(ok).size(), 8);
    w.mng.game_Over();
    EXPECT_EQ(w.mng.get_NowStdyManulChs()->stone_id.size(), 20);
    Board few;
    few.mng.game_setSelfActor(-1);
    few.mng.ini_QPAllInfo(few.rule, "zed", "ann", false, QString(), ccQuietMoves(5));
    EXPECT_FALSE(few.mng.get_NowStdyManulChs());
    few.mng.get_LastStep(ok);
    EXPECT_FALSE(ok);
    Board none;
    EXPECT_FALSE(none.mng.get_NowStdyManulChs()) << "no game";
}
