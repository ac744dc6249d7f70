// The contest board: who sees which moves (the watchers' ten-move delay), browsing and
// jumps, own and received moves and passes, counting marks by colour, and the count.
#include "goroom/contest/CKQGoZRCntGmMng.h"
#include "support/KQShippedLang.h"
#include "roomkit/test_goshow_support.h"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <vector>

namespace {

// The argument order differs between the lists: a move is kept as x, y, colour, a mark as colour,
// x, y. Expected values in the tests must follow the same order.
struct OwnerLog : IKQZRCntBoardOwner
{
    QList<QList<int>> moves, dead, shared;
    void dts_SndGoStone(int x, int y, int c) override { moves << QList<int>{x, y, c}; }
    void board_OwnDeadMark(int c, int x, int y) override { dead << QList<int>{c, x, y}; }
    void board_OwnDBLiveMark(int c, int x, int y) override { shared << QList<int>{c, x, y}; }
};

// Moves that capture nothing: black on row 0, white on row 18.
QList<TKQGoStone> moves(int count)
{
    // Index 4 gives black at (2, 0) with number 5. The column grows every second move, so at most
    // 38 moves fit on 19 lines.
    QList<TKQGoStone> l;
    for (int i = 0; i < count; ++i)
        l << TKQGoStone(i / 2, i % 2 == 0 ? 0 : 18, i % 2 == 0 ? 1 : 2, i + 1);
    return l;
}

// The manager is given the addresses of the panel, the show host and the owner log. It is declared
// last and therefore destroyed first, while those three still exist.
struct ContestBoard : ::testing::Test
{
    QWidget panel;
    TKQFakeShowHost show;
    OwnerLog owner;
    std::unique_ptr<TKQGoZRCntGmMng> mng;

    // Builds a fresh manager but leaves the owner log and the show host as they are, so a test
    // that calls this again must clear what it compares.
    void SetUp() override
    {
        panel.resize(540, 540);
        mng = std::make_unique<TKQGoZRCntGmMng>(&panel, goShowRes(), 19);
        mng->set_Host(&show);
        mng->set_Owner(&owner);
        mng->Is_SoundPlay = false;
    }
    // The local user "me" as black (1), white (2) or a watcher (-1, optionally a manager).
    void start(int role, bool manager = false)
    {
        mng->set_SelfUser(QStringLiteral("me"), manager);
        mng->game_setSelfActor(role);
        // The role and user are set before the game starts. The id passed here is "other" when the
        // local user is white, otherwise "me".
        mng->game_Start(TKQGOGameRuleInfo(), role == 2 ? QStringLiteral("other") : QStringLiteral("me"));
        mng->Is_MouseCrt = false;
    }
    // Each call begins again at the first move of the list, so a test that needs the next free
    // point sends that move itself.
    void receive(int count)
    {
        for (const TKQGoStone& s : moves(count))
            mng->game_GoStone(s.pos_x, s.pos_y, s.st_color);
    }
    // Sets up a position directly on the logic board, past game_GoStone, so no turn has to be
    // observed. The points reported through scratch are dropped.
    void put(int x, int y, int c)
    {
        QList<QPoint> scratch;
        mng->Logic_Board->set_Stone(x, y, c, &scratch);
    }
    // Counts stones, not moves: it equals St_Index only while nothing was captured and nobody
    // passed.
    int onBoard() const { return int(mng->Logic_Board->get_NowBoardStones().size()); }
    void click(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPoint px = goShowPixel(*mng, x, y);
        mng->ShowCtrl_MouseDown(b, Qt::NoModifier, px.x(), px.y());
        mng->ShowCtrl_MNGMouseUp(b, Qt::NoModifier, px.x(), px.y());
    }
};

TEST_F(ContestBoard, WhoSeesWhichMoves)
{
    struct Case
    {
        const char* who;
        int role;
        bool manager;
        int received, shown;
    };
    // A watcher is shown the received count less ten, never below zero: 10 gives 0, 11 gives 1, 25
    // gives 15. Managers and players see all 25.
    const Case cases[] = {
        {"watcher, 10 moves", -1, false, 10, 0},  {"watcher, 11 moves", -1, false, 11, 1},
        {"watcher, 25 moves", -1, false, 25, 15}, {"manager", -1, true, 25, 25},
        {"black player", 1, false, 25, 25},
    };
    for (const Case& c : cases) {
        start(c.role, c.manager);
        if (c.role == 1) {
            // The player's own black moves have to come from clicks and white's from the network,
            // in turn, so both ways of adding a move feed the same record.
            for (const TKQGoStone& s : moves(c.received)) {
                if (s.st_color == 1)
                    click(s.pos_x, s.pos_y);
                else
                    mng->game_GoStone(s.pos_x, s.pos_y, 2);
            }
        } else {
            receive(c.received);
        }
        EXPECT_EQ(mng->St_Index, c.shown) << c.who;
        EXPECT_EQ(mng->get_NowStCount(), c.received) << c.who;
        EXPECT_EQ(mng->can_ShowStone_ByLkOn(), c.shown > 0) << c.who;
        bool ok = false;
        // The last step is the last one shown, not the last received: with 25 moves a watcher gets
        // number 15, and with nothing shown ok is false.
        const TKQGoStone last = mng->get_LastStep(ok);
        EXPECT_EQ(ok, c.shown > 0) << c.who;
        if (ok) {
            EXPECT_EQ(last.st_num, c.shown) << c.who;
        }
    }
}

TEST_F(ContestBoard, WatcherWhoSteppedBackKeepsHisPlaceAndEndResumesFollowing)
{
    start(-1);
    receive(20);
    ASSERT_EQ(mng->St_Index, 10);
    mng->go_Pres5();
    EXPECT_EQ(mng->St_Index, 5);
    EXPECT_EQ(mng->UsLkOn_Md, TKQGoZRCntGmMng::Browsing);
    // The 21st move, on a point the first twenty leave free. It raises the watcher's limit from 10
    // to 11, which go_End then reaches.
    mng->game_GoStone(15, 0, 1);
    EXPECT_EQ(mng->St_Index, 5) << "browsing: new moves do not move the board";
    mng->go_End();
    EXPECT_EQ(mng->St_Index, 11);
    EXPECT_EQ(onBoard(), 11);
    EXPECT_EQ(mng->UsLkOn_Md, TKQGoZRCntGmMng::Following);
}

// A player who stepped back is brought to the game's present before anything of the game
// goes on his board: a received move or pass, his own pass, his click (which only shows
// the present). The board then holds every move of the record, the last one too.
TEST_F(ContestBoard, APlayerWhoSteppedBackMeetsTheGameAtItsPresent)
{
    struct Case
    {
        const char* what;
        int role; // five moves played: white's turn
        std::function<void(ContestBoard&)> act;
        int moves, stones, sent;
    };
    // Five moves are on record and the board was stepped back to empty. A received stone makes six
    // moves and six stones, a pass six moves but still five stones. The click adds and sends
    // nothing, even though it is white's turn.
    const Case cases[] = {
        {"the opponent's move", 1, [](ContestBoard& t) { t.mng->game_GoStone(9, 9, 2); }, 6, 6, 0},
        {"the opponent's pass", 1, [](ContestBoard& t) { t.mng->game_PassOne(2); }, 6, 5, 0},
        {"his own pass", 2, [](ContestBoard& t) { t.mng->game_PassOne(); }, 6, 5, 1},
        {"his click", 2, [](ContestBoard& t) { t.click(9, 9); }, 5, 5, 0},
    };
    for (const Case& c : cases) {
        // Each case needs its own manager, and the owner log is cleared separately because SetUp
        // does not touch it.
        SetUp();
        owner = {};
        start(c.role);
        receive(5);
        ASSERT_EQ(mng->St_Index, 5) << c.what;
        mng->go_Pres5();
        ASSERT_EQ(onBoard(), 0) << c.what;
        c.act(*this);
        EXPECT_EQ(mng->get_NowStCount(), c.moves) << c.what;
        EXPECT_EQ(mng->St_Index, c.moves) << c.what;
        EXPECT_EQ(onBoard(), c.stones) << c.what;
        EXPECT_EQ(mng->UsLkOn_Md, TKQGoZRCntGmMng::Following) << c.what;
        EXPECT_EQ(owner.moves.size(), c.sent) << c.what;
    }
}

TEST_F(ContestBoard, JumpPastTheEndLandsOnTheEnd)
{
    struct Case
    {
        const char* who;
        int role;
        bool manager, over;
        int expected;
    };
    // With 30 moves on record, a jump to 99 stops at 20 for a watcher during play, and at 30 for a
    // manager or once the game is over.
    const Case cases[] = {
        {"watcher during the game", -1, false, false, 20},
        {"manager during the game", -1, true, false, 30},
        {"after the game", -1, false, true, 30},
    };
    for (const Case& c : cases) {
        mng->set_SelfUser(QStringLiteral("me"), c.manager);
        mng->game_setSelfActor(c.role);
        // The whole record arrives at once here instead of move by move, so the limit must also
        // hold for a viewer who enters late.
        mng->ini_QPAllInfo(TKQGOGameRuleInfo(), QStringLiteral("b"), moves(30), QStringLiteral("B+R"), c.over);
        mng->go_Start();
        EXPECT_EQ(mng->St_Index, 0) << c.who;
        mng->go_ToNum(99);
        EXPECT_EQ(mng->St_Index, c.expected) << c.who;
        EXPECT_EQ(onBoard(), c.expected) << c.who;
        mng->go_ToNum(7);
        EXPECT_EQ(mng->St_Index, 7) << c.who;
    }
}

// Go's own browsing at the ends of what the viewer may see: at the start of the record the
// back buttons keep the viewer browsing (a new move does not move the board), a jump sounds
// once, and a step forward at the live end neither moves nor sounds.
TEST_F(ContestBoard, ButtonsAtTheEndsOfWhatTheViewerMaySee)
{
    using Button = std::function<void(TKQGoZRCntGmMng&)>;
    // A std::function can hold a pointer to a member function and takes the object as its
    // argument, so the table can list button presses as data.
    const Button first = &TKQGoZRCntGmMng::go_Start, back5 = &TKQGoZRCntGmMng::go_Pres5,
                 back = &TKQGoZRCntGmMng::go_Pres, on5 = &TKQGoZRCntGmMng::go_Next5, last = &TKQGoZRCntGmMng::go_End;
    struct Case
    {
        const char* what;
        bool manager;
        int received;
        std::vector<Button> buttons;
        int shown, mode, sounds;
    };
    const int F = TKQGoZRCntGmMng::Following, B = TKQGoZRCntGmMng::Browsing;
    // Of 30 moves a watcher sees 20, of ten none. With none visible the back buttons do nothing
    // and he keeps following, whereas a manager's start at zero moves still switches to browsing
    // and sounds. A single step back at the start is silent; five back sounds.
    const Case cases[] = {
        {"back one at the start", false, 30, {first, back}, 0, B, 1},
        {"back five at the start", false, 30, {first, back5}, 0, B, 2},
        {"the start at the start", false, 30, {first, first}, 0, B, 2},
        {"back five in a game of ten", false, 10, {back5}, 0, F, 0},
        {"the start in a game of ten", false, 10, {first}, 0, F, 0},
        {"forward five at the live end", false, 30, {on5}, 20, F, 0},
        {"the end at the live end", false, 30, {last}, 20, F, 1},
        {"a manager's start before the first move", true, 0, {first}, 0, B, 1},
    };
    for (const Case& c : cases) {
        start(-1, c.manager);
        receive(c.received);
        mng->Is_SoundPlay = true;
        // Sound is switched on and the log cleared only after the moves were received, so the
        // waves counted come from the buttons alone.
        show.clear();
        for (const Button& b : c.buttons)
            b(*mng);
        EXPECT_EQ(mng->St_Index, c.shown) << c.what;
        EXPECT_EQ(mng->UsLkOn_Md, c.mode) << c.what;
        EXPECT_EQ(show.waves.size(), c.sounds) << c.what;
        mng->Is_SoundPlay = false;
        // The last of a list one longer is the next move in turn on an unused point: after 30
        // moves, black at (15, 0).
        const TKQGoStone next = moves(c.received + 1).last();
        mng->game_GoStone(next.pos_x, next.pos_y, next.st_color);
        // Whoever browses stays where he was. A following watcher sees the new total less ten,
        // which is received - 9: 21 after 30 moves, 1 after ten.
        EXPECT_EQ(mng->St_Index, c.mode == B ? c.shown
                                 : c.manager ? c.received + 1
                                             : qMax(0, c.received - 9))
            << c.what << ": after a new move";
        EXPECT_EQ(onBoard(), mng->St_Index) << c.what;
    }
}

TEST_F(ContestBoard, SnapshotOfARunningGameGivesThePlayerTheTurn)
{
    mng->set_SelfUser(QStringLiteral("me"), false);
    mng->game_setSelfActor(2);
    // Five alternating moves end with black, so white is to play, and the local user was made
    // white before the snapshot was loaded.
    mng->ini_QPAllInfo(TKQGOGameRuleInfo(), QStringLiteral("other"), moves(5), QString(), false);
    EXPECT_EQ(mng->UsTp_Self, 2);
    EXPECT_EQ(mng->St_Index, 5);
    EXPECT_FALSE(mng->Is_BlackTurn) << "the last move was black's";
    EXPECT_TRUE(mng->Game_Turn);
    EXPECT_EQ(mng->Now_Mod, 2);
}

TEST_F(ContestBoard, PassesAndOwnMoves)
{
    start(1);
    click(3, 3);
    ASSERT_EQ(owner.moves.size(), 1);
    EXPECT_EQ(owner.moves[0], (QList<int>{3, 3, 1}));
    EXPECT_EQ(mng->St_Index, 1);
    EXPECT_FALSE(mng->Game_Turn);
    click(4, 4);
    EXPECT_EQ(owner.moves.size(), 1) << "not the own turn";
    // With a colour the pass counts as received and is not sent on; without one it is the local
    // user's own and goes to the owner as -1, -1 and his colour.
    mng->game_PassOne(2);
    EXPECT_EQ(mng->St_Index, 2);
    EXPECT_TRUE(mng->Game_Turn);
    mng->game_PassOne();
    ASSERT_EQ(owner.moves.size(), 2);
    EXPECT_EQ(owner.moves[1], (QList<int>{-1, -1, 1}));
    EXPECT_EQ(mng->St_Index, 3) << "an own pass is recorded once";
    EXPECT_EQ(mng->get_NowStCount(), 3);
    mng->game_Pause();
    // After black's pass it would be white's turn, so the pause alone is what makes this pass be
    // refused.
    mng->game_PassOne(2);
    EXPECT_EQ(mng->get_NowStCount(), 3) << "a received pass outside play is ignored";
}

TEST_F(ContestBoard, CountingMarksByColour)
{
    start(1);
    // Single stones of both colours, far apart, so a mark on one cannot reach the other.
    put(2, 2, 1);
    put(15, 15, 2);
    mng->set_ModeSingleCalc();
    click(15, 15);
    EXPECT_TRUE(owner.dead.isEmpty()) << "a player marks only his own stones dead";
    click(2, 2);
    ASSERT_EQ(owner.dead.size(), 1);
    EXPECT_EQ(owner.dead[0], (QList<int>{1, 2, 2}));
    // The third argument marks a request from the network, which skips the own-colour rule that
    // has just held back the click. The result is 1 for a mark made and -1 for a refusal.
    EXPECT_EQ(mng->game_markDead(15, 15, true), 1) << "the network may mark any stone";
    EXPECT_EQ(mng->game_markDead(9, 9, true), -1) << "an empty point";

    // Shared life from the network is tested against the sender's colour.
    EXPECT_EQ(mng->game_markDBLive(15, 15, true, 1), -1) << "black cannot mark a white stone";
    mng->game_markDead(15, 15, true); // alive again
    EXPECT_EQ(mng->game_markDBLive(15, 15, true, 2), 1);
    EXPECT_EQ(mng->game_markDBLive(15, 15, true, 0), 1) << "a sender of either colour (a manager's view)";
    // Marks that came from the network are not reported to the owner, or they would be sent back
    // out.
    EXPECT_TRUE(owner.shared.isEmpty());
}

TEST_F(ContestBoard, RightClickHintNamesThePointOutsideCounting)
{
    start(-1);
    const QPoint px = goShowPixel(*mng, 9, 3);
    mng->ShowCtrl_MouseDown(Qt::RightButton, Qt::NoModifier, px.x(), px.y());
    ASSERT_TRUE(mng->Label_Hint);
    EXPECT_EQ(mng->Label_Hint->text(), QStringLiteral(" J , 4  "));
    mng->ShowCtrl_MNGMouseUp(Qt::RightButton, Qt::NoModifier, px.x(), px.y());
    EXPECT_FALSE(mng->Label_Hint->isVisible());
}

TEST_F(ContestBoard, CountOfAnEvenGame)
{
    start(1);
    // Black walls off the three columns left of it, white the five right of it.
    for (int y = 0; y < 19; ++y) {
        put(3, y, 1);
        put(13, y, 2);
    }
    mng->set_ModeSingleCalc();
    // The expected totals are built from the board's counters, which are read after this call. The
    // two areas and f[4] are also checked against numbers worked out by hand.
    const QList<float> f = mng->game_calcResult();
    ASSERT_EQ(f.size(), 6);
    const TKQGoBoard& b = *mng->Logic_Board;
    // Black's total is his stones, his area and the dead white stones, plus half of the shared
    // points.
    const float bk = float(b.black_count + b.area_black + b.dead_clwhite) + float(b.alive_double) / 2;
    EXPECT_FLOAT_EQ(f[2], bk);
    // Half of the 361 points plus 3.75 is 184.25, the total at which black's result is zero.
    EXPECT_FLOAT_EQ(f[0], bk - 361.0f / 2 - 3.75f);
    EXPECT_FLOAT_EQ(f[1], f[4] - f[5] - 6.5f);
    // Columns 0 to 2 make 57 points for black, columns 14 to 18 make 95 for white. Columns 4 to 12
    // touch both walls and belong to neither area.
    EXPECT_EQ(b.area_black, 3 * 19);
    EXPECT_EQ(b.area_white, 5 * 19);
    EXPECT_FLOAT_EQ(f[4], 57.0f);
}

TEST_F(ContestBoard, StudyCopyHidesTheLastTenMoves)
{
    start(-1);
    receive(10);
    // With ten moves a watcher may see none, so there is no copy at all rather than an empty one.
    // Three more moves make a copy of three.
    EXPECT_EQ(mng->get_NowStdyManulChs(), nullptr);
    receive(3);
    auto copy = mng->get_NowStdyManulChs();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->stone_id.size(), 3);
    // The end lifts the delay: the same call now gives all 13 moves, and the board moves up to
    // them without a button press.
    mng->game_Over();
    copy = mng->get_NowStdyManulChs();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->stone_id.size(), 13);
    EXPECT_EQ(mng->St_Index, 13) << "the end shows a watcher everything";
}

} // namespace

// A contest game's record names the program as its place and carries the compensation
// of the contest's rule, as a play room's record does.
TEST_F(ContestBoard, TheRecordNamesTheProgramAndTheCompensation)
{
    // Held in a local up to the end of the test, so it is still there when the record's text is
    // made.
    TKQShippedLangServices shipped;
    mng->game_Start(TKQGOGameRuleInfo(), QStringLiteral("me"));
    mng->set_QPGmUserInfo("cup", "Ann", QString(), "5D", "Bob", "6D");
    const QString sgf = mng->Manul_Chs->create_SgfString();
    EXPECT_TRUE(sgf.contains(QStringLiteral("PC[KQ Go]"))) << sgf.toStdString();
    // KM is the SGF property for komi. The default rule gives 3.75, the same figure the count
    // subtracts.
    EXPECT_TRUE(sgf.contains(QStringLiteral("KM[3.75]"))) << sgf.toStdString();
}
