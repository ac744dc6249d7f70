#pragma once
// The cases both chess games' contest boards pass alike (the board's shared half,
// roomkit/contest/CKQChessCntBoardOf.h), as a typed suite each game's tests instantiate
// over its game T: Mng (the board), panel(), res(), quietGame() and quietMoves(n) (legal
// moves that neither capture nor repeat), receive(board, move), refusedFirst() (a first
// move the rules refuse), Refused (the rules' answer to it) and Result (a result code).
// The eight-ply delay for plain watchers (players and managers see everything), browsing
// while following and after the game, received moves the rules refuse and the study copy.
#include "roomkit/contest/CKQCntBrowse.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

template <class T>
struct KQChessCntBoardCase : ::testing::Test
{
    struct Board
    {
        std::unique_ptr<QWidget> panel = T::panel();
        typename T::Mng mng{panel.get(), T::res()};
        typename T::Mng::Rule rule;
        Board()
        {
            mng.playWave = [](const QByteArray&) {};
        }
        // The board's own history: the moves it shows.
        int shown() const { return int(mng.the_board.play_history.stone_movs.size()); }
        qint32 receive(const typename T::Mng::Move& m) { return T::receive(mng, m); }
    };
};

TYPED_TEST_SUITE_P(KQChessCntBoardCase);

TYPED_TEST_P(KQChessCntBoardCase, EnteringARunningGameShowsWhatEachViewerMaySee)
{
    using Board = typename TestFixture::Board;
    struct Case
    {
        const char* who;
        qint32 role; // -1 not a player, 1 the first mover, 2 black
        bool manager;
        int moves, shown;
        bool live;
    };
    const Case cases[] = {
        {"watcher of 20 moves", -1, false, 20, 12, true}, {"watcher of 12 moves", -1, false, 12, 4, true},
        {"watcher of 8 moves", -1, false, 8, 0, false},   {"manager", -1, true, 20, 20, true},
        {"first mover", 1, false, 20, 20, true},          {"black player", 2, false, 19, 19, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        Board b;
        b.mng.set_SelfIsMng(c.manager);
        b.mng.game_setSelfActor(c.role);
        const QString self = c.role == 2 ? "bob" : "ann";
        b.mng.ini_QPAllInfo(b.rule, self, "ann", false, QString(), TypeParam::quietMoves(c.moves));
        EXPECT_EQ(b.mng.get_NowStCount(), c.moves);
        EXPECT_EQ(b.shown(), c.shown);
        EXPECT_EQ(b.mng.St_Index(), c.shown);
        EXPECT_EQ(b.mng.can_ShowStone_ByLkOn(), c.live);
        EXPECT_EQ(b.mng.Is_GmFstTurn, c.moves % 2 == 0);
        if (c.role == 2) {
            EXPECT_FALSE(b.mng.first_Down()) << "black at the bottom";
            EXPECT_TRUE(b.mng.Game_Turn) << "an odd count: black to move";
        }
    }
    // A finished game: everybody sees every move and browses it.
    Board over;
    over.mng.ini_QPAllInfo(over.rule, "zed", "ann", true, TypeParam::Result, TypeParam::quietMoves(20));
    EXPECT_EQ(over.shown(), 20);
    EXPECT_EQ(over.mng.Mng_Mode, TKQCntGmBoard::ModeOver);
    EXPECT_EQ(over.mng.Manul_Chs.game_result, TypeParam::Result);
}

TYPED_TEST_P(KQChessCntBoardCase, ReceivedMovesKeepTheDelayAndAWatcherWhoBrowsesStopsFollowing)
{
    typename TestFixture::Board b;
    b.mng.game_setSelfActor(-1);
    b.mng.ini_QPAllInfo(b.rule, "zed", "ann", false, QString(), TypeParam::quietMoves(20));
    b.receive(TypeParam::quietGame()[20]);
    EXPECT_EQ(b.shown(), 13);
    b.mng.go_Pres();
    EXPECT_EQ(b.shown(), 12);
    EXPECT_EQ(b.mng.UsLkOn_Md(), TKQCntBrowse::Browsing);
    b.receive(TypeParam::quietGame()[21]);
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

TYPED_TEST_P(KQChessCntBoardCase, AReceivedMoveTheRulesRefuseIsDropped)
{
    for (qint32 role : {-1, 2}) {
        SCOPED_TRACE(role);
        typename TestFixture::Board b;
        b.mng.game_setSelfActor(role);
        b.mng.game_Start(b.rule, role == 2 ? "bob" : "zed", "ann", role != -1);
        EXPECT_EQ(b.receive(TypeParam::refusedFirst()), TypeParam::Refused);
        EXPECT_EQ(b.mng.get_NowStCount(), 0);
        EXPECT_TRUE(b.mng.Is_GmFstTurn) << "still the first mover's turn";
        b.receive(TypeParam::quietGame()[0]);
        EXPECT_EQ(b.mng.get_NowStCount(), 1);
    }
}

TYPED_TEST_P(KQChessCntBoardCase, StudyCopiesAndTheLastMoves)
{
    using Board = typename TestFixture::Board;
    Board w;
    w.mng.game_setSelfActor(-1);
    w.mng.ini_QPAllInfo(w.rule, "zed", "ann", false, QString(), TypeParam::quietMoves(20));
    auto copy = w.mng.get_NowStdyManulChs();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->stone_id.size(), 12) << "a watcher's copy lacks the held-back moves";
    bool ok = false;
    EXPECT_EQ(w.mng.get_LastStep(ok).dst_pos, TypeParam::quietGame()[11].dst_pos);
    EXPECT_TRUE(ok);
    EXPECT_EQ(w.mng.get_LastStep_All(ok).size(), 8);
    w.mng.game_Over();
    EXPECT_EQ(w.mng.get_NowStdyManulChs()->stone_id.size(), 20);
    Board few;
    few.mng.game_setSelfActor(-1);
    few.mng.ini_QPAllInfo(few.rule, "zed", "ann", false, QString(), TypeParam::quietMoves(5));
    EXPECT_FALSE(few.mng.get_NowStdyManulChs());
    EXPECT_EQ(few.mng.get_LastStep_All(ok).size(), 5) << "all of them when fewer than eight";
    few.mng.get_LastStep(ok);
    EXPECT_FALSE(ok);
    Board none;
    EXPECT_FALSE(none.mng.get_NowStdyManulChs()) << "no game";
}

REGISTER_TYPED_TEST_SUITE_P(KQChessCntBoardCase, EnteringARunningGameShowsWhatEachViewerMaySee,
                            ReceivedMovesKeepTheDelayAndAWatcherWhoBrowsesStopsFollowing,
                            AReceivedMoveTheRulesRefuseIsDropped, StudyCopiesAndTheLastMoves);
