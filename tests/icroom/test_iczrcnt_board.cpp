// The chess contest board on a real board: the eight-ply delay for plain watchers
// (players and managers see everything), browsing while following and after the game,
// received moves the rules refuse, own moves by clicks with a promotion, and the study
// copy.
#include "icroom/contest/CKQICZRCntGmMng.h"
#include "test_icboard_support.h"
#include "test_iczrcnt_support.h"

#include <gtest/gtest.h>

namespace {

struct Board
{
    std::unique_ptr<QWidget> panel = icPanel(460, 500);
    TKQICZRCntGmMng mng{panel.get(), icShowRes()};
    TKQIChsGameRuleInfo rule;
    Board()
    {
        mng.playWave = [](const QByteArray&) {};
    }
    // The board's own history: the moves it shows.
    int shown() const { return int(mng.the_board.play_history.stone_movs.size()); }
    qint32 receive(const KQIC_MOVPOS& m) { return mng.game_GoStone(m.src_pos, m.dst_pos, m.pwn_chg); }
};

} // namespace

TEST(ICZRCntBoard, EnteringARunningGameShowsWhatEachViewerMaySee)
{
    struct Case
    {
        const char* who;
        qint32 role; // -1 not a player, 1 white, 2 black
        bool manager;
        int moves, shown;
        bool live;
    };
    const Case cases[] = {
        {"watcher of 20 moves", -1, false, 20, 12, true}, {"watcher of 12 moves", -1, false, 12, 4, true},
        {"watcher of 8 moves", -1, false, 8, 0, false},   {"manager", -1, true, 20, 20, true},
        {"white player", 1, false, 20, 20, true},         {"black player", 2, false, 19, 19, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        Board b;
        b.mng.set_SelfIsMng(c.manager);
        b.mng.game_setSelfActor(c.role);
        const QString self = c.role == 2 ? "bob" : "ann";
        b.mng.ini_QPAllInfo(b.rule, self, "ann", false, QString(), icQuietMoves(c.moves));
        EXPECT_EQ(b.mng.get_NowStCount(), c.moves);
        EXPECT_EQ(b.shown(), c.shown);
        EXPECT_EQ(b.mng.St_Index(), c.shown);
        EXPECT_EQ(b.mng.can_ShowStone_ByLkOn(), c.live);
        EXPECT_EQ(b.mng.Is_GmFstTurn, c.moves % 2 == 0);
        if (c.role == 2) {
            EXPECT_FALSE(b.mng.get_IsWhiteDown()) << "black at the bottom";
            EXPECT_TRUE(b.mng.Game_Turn) << "an odd count: black to move";
        }
    }
    // A finished game: everybody sees every move and browses it.
    Board over;
    over.mng.ini_QPAllInfo(over.rule, "zed", "ann", true, "1-0", icQuietMoves(20));
    EXPECT_EQ(over.shown(), 20);
    EXPECT_EQ(over.mng.Mng_Mode, TKQICZRCntGmMng::ModeOver);
    EXPECT_EQ(over.mng.Manul_Chs.game_result, "1-0");
}

TEST(ICZRCntBoard, ReceivedMovesKeepTheDelayAndAWatcherWhoBrowsesStopsFollowing)
{
    Board b;
    b.mng.game_setSelfActor(-1);
    b.mng.ini_QPAllInfo(b.rule, "zed", "ann", false, QString(), icQuietMoves(20));
    b.receive(icQuietGame()[20]);
    EXPECT_EQ(b.shown(), 13);
    b.mng.go_Pres();
    EXPECT_EQ(b.shown(), 12);
    EXPECT_EQ(b.mng.UsLkOn_Md(), TKQCntBrowse::Browsing);
    b.receive(icQuietGame()[21]);
    EXPECT_EQ(b.mng.get_NowStCount(), 22);
    EXPECT_EQ(b.shown(), 12) << "recorded, not shown";
    b.mng.go_End();
    EXPECT_EQ(b.shown(), 14);
    EXPECT_EQ(b.mng.UsLkOn_Md(), TKQCntBrowse::Following);
    b.mng.go_Next();
    EXPECT_EQ(b.shown(), 14) << "nothing beyond the delay";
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

TEST(ICZRCntBoard, AReceivedMoveTheRulesRefuseIsDropped)
{
    for (qint32 role : {-1, 2}) {
        SCOPED_TRACE(role);
        Board b;
        b.mng.game_setSelfActor(role);
        b.mng.game_Start(b.rule, role == 2 ? "bob" : "zed", "ann", role != -1);
        // A white rook jumping over its own pawn.
        EXPECT_EQ(b.receive(icMove("a1", "a5")), KQIC_MV_REFUSED);
        EXPECT_EQ(b.mng.get_NowStCount(), 0);
        EXPECT_TRUE(b.mng.Is_GmFstTurn) << "still white to move";
        b.receive(icQuietGame()[0]);
        EXPECT_EQ(b.mng.get_NowStCount(), 1);
    }
}

TEST(ICZRCntBoard, ThePlayerMovesByClicksOnlyOnHisTurnAndPromotes)
{
    Board b;
    struct Sent
    {
        QPoint src, dst;
        qint32 result, code;
    };
    QList<Sent> sent;
    b.mng.onSelfMove = [&](const QPoint& s, const QPoint& d, qint32 r, qint32 code) { sent.append({s, d, r, code}); };
    b.mng.choosePawnChange = [](int) { return KQIC_KNIGHT; };
    b.mng.game_Start(b.rule, "ann", "ann", true);
    EXPECT_EQ(b.mng.UsTp_Self, 1);
    EXPECT_TRUE(b.mng.Game_Turn);
    auto click = [&](const char* from, const char* to) {
        b.mng.click_BoardSquare(icSq(from));
        b.mng.click_BoardSquare(icSq(to));
    };
    click("h7", "h6"); // a black piece: nothing
    EXPECT_TRUE(sent.isEmpty());
    click("h2", "h4");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].dst, icSq("h4"));
    EXPECT_EQ(sent[0].code, -1) << "no promotion";
    EXPECT_FALSE(b.mng.Game_Turn);
    click("a2", "a3");
    EXPECT_EQ(sent.size(), 1) << "not his turn";
    b.receive(icMove("g7", "g5"));
    b.mng.Is_InDiscont = true;
    click("h4", "g5");
    EXPECT_EQ(sent.size(), 1) << "held while a player is away";
    b.mng.Is_InDiscont = false;
    b.mng.game_Pause();
    click("h4", "g5");
    EXPECT_EQ(sent.size(), 1) << "paused";
    b.mng.game_Continue();
    click("h4", "g5");
    ASSERT_EQ(sent.size(), 2);
    b.receive(icMove("f7", "f6"));
    click("g5", "g6");
    b.receive(icMove("f6", "f5"));
    click("g6", "g7");
    b.receive(icMove("f5", "f4"));
    click("g7", "h8");
    ASSERT_EQ(sent.size(), 5);
    EXPECT_EQ(sent[4].code, KQIC_MV_PRO_KNIGHT) << "the chosen piece goes out with the move";
    EXPECT_EQ(b.mng.Manul_Chs.stone_id.last().pwn_chg, KQIC_MV_PRO_KNIGHT);
    EXPECT_EQ(b.mng.the_board.the_borad[7 * 8 + 0].c_type, KQIC_KNIGHT);
    // A watcher replaying the record gets the same piece.
    Board w;
    w.mng.game_setSelfActor(-1);
    w.mng.ini_QPAllInfo(w.rule, "zed", "ann", true, "1-0", b.mng.Manul_Chs.stone_id);
    EXPECT_EQ(w.mng.get_NowStCount(), 9);
    EXPECT_EQ(w.mng.the_board.the_borad[7 * 8 + 0].c_type, KQIC_KNIGHT);
}

TEST(ICZRCntBoard, StudyCopiesAndTheLastMoves)
{
    Board w;
    w.mng.game_setSelfActor(-1);
    w.mng.ini_QPAllInfo(w.rule, "zed", "ann", false, QString(), icQuietMoves(20));
    auto copy = w.mng.get_NowStdyManulChs();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->stone_id.size(), 12) << "a watcher's copy lacks the held-back moves";
    bool ok = false;
    EXPECT_EQ(w.mng.get_LastStep(ok).dst_pos, icQuietGame()[11].dst_pos);
    EXPECT_TRUE(ok);
    EXPECT_EQ(w.mng.get_LastStep_All(ok).size(), 8);
    w.mng.game_Over();
    EXPECT_EQ(w.mng.get_NowStdyManulChs()->stone_id.size(), 20);
    Board few;
    few.mng.game_setSelfActor(-1);
    few.mng.ini_QPAllInfo(few.rule, "zed", "ann", false, QString(), icQuietMoves(5));
    EXPECT_FALSE(few.mng.get_NowStdyManulChs());
    EXPECT_EQ(few.mng.get_LastStep_All(ok).size(), 5) << "all of them when fewer than eight";
    few.mng.get_LastStep(ok);
    EXPECT_FALSE(ok);
    Board none;
    EXPECT_FALSE(none.mng.get_NowStdyManulChs()) << "no game";
}
