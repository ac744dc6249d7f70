// The play state of the game rooms: which controls a state allows, and what a click on a
// board point is, room by room.
#include "roomkit/play/CKQPlayState.h"

#include <gtest/gtest.h>

using C = KQPlayControl;
using Room = TKQPlayState::Room;

namespace {

// The base most rows of the play room table start from: a seated player in a running game with
// take-backs left, something to take back and no pass used. A row then changes only what it is
// about, so a different default here shifts the expectation of many rows at once.
TKQPlayState goPlayer(qint32 mode, bool myTurn)
{
    TKQPlayState s;
    s.room = Room::GoPlay;
    s.player = true;
    s.inGame = true;
    s.mode = mode;
    s.myTurn = myTurn;
    s.regCount = 2;
    s.canRegret = true;
    // Rows that use up the passes set passCount to this same 3; the two must be changed together.
    s.passLimit = 3;
    return s;
}

// Takes the state by value, edits the copy and returns it, so a table row can be written as one
// expression and no row affects another. The lambdas take auto&; with a plain auto they would edit
// a second copy and the change would be lost.
template <class F>
TKQPlayState with(TKQPlayState s, F f)
{
    f(s);
    return s;
}

} // namespace

// Each row compares two sets from buttons(): the controls the state decides on, and those of them
// it allows. The difference matters: with the passes used up Pass is touched but not allowed,
// while on the opponent's turn it is in neither set.
TEST(PlayState, GoPlayRoomControls)
{
    struct Case
    {
        const char* what;
        TKQPlayState in;
        // In each row allowed is a part of touched. A paused game has both empty, which is not the
        // same as touching controls in order to refuse them.
        TKQPlayControls touched, allowed;
    };
    // What a player's own turn decides on. Orbit is among them even when it is refused: it is
    // allowed only in the rows that set orbitJudge.
    const TKQPlayControls turn{C::ToLoss, C::Regret, C::Pass, C::AppCalc, C::StandOff, C::ShowNum, C::Orbit};
    const Case cases[] = {
        {"own turn",
         goPlayer(TKQPlayState::GoPlaying, true),
         turn,
         {C::ToLoss, C::Regret, C::Pass, C::AppCalc, C::StandOff, C::ShowNum}},
        {"the orbit by the rule",
         with(goPlayer(TKQPlayState::GoPlaying, true), [](auto& s) { s.orbitJudge = true; }),
         turn,
         {C::ToLoss, C::Regret, C::Pass, C::AppCalc, C::StandOff, C::ShowNum, C::Orbit}},
        {"opponent's turn",
         goPlayer(TKQPlayState::GoPlaying, false),
         {C::ToLoss, C::ShowNum, C::Orbit},
         {C::ToLoss, C::ShowNum}},
        {"no take-backs left",
         with(goPlayer(TKQPlayState::GoPlaying, true), [](auto& s) { s.regCount = 0; }),
         turn,
         {C::ToLoss, C::Pass, C::AppCalc, C::StandOff, C::ShowNum}},
        {"nothing to take back",
         with(goPlayer(TKQPlayState::GoPlaying, true), [](auto& s) { s.canRegret = false; }),
         turn,
         {C::ToLoss, C::Pass, C::AppCalc, C::StandOff, C::ShowNum}},
        {"passes used up",
         with(goPlayer(TKQPlayState::GoPlaying, true), [](auto& s) { s.passCount = 3; }),
         turn,
         {C::ToLoss, C::Regret, C::AppCalc, C::StandOff, C::ShowNum}},
        {"three draw offers",
         with(goPlayer(TKQPlayState::GoPlaying, true), [](auto& s) { s.stdOffCount = 3; }),
         turn,
         {C::ToLoss, C::Regret, C::Pass, C::AppCalc, C::ShowNum}},
        {"counting",
         goPlayer(TKQPlayState::GoCounting, false),
         {C::SureDead, C::CancelDead},
         {C::SureDead, C::CancelDead}},
        {"paused", goPlayer(TKQPlayState::GoPaused, true), {}, {}},
        {"after the game",
         with(goPlayer(TKQPlayState::GoReady, false), [](auto& s) { s.inGame = false; }),
         {C::Study},
         {C::Study}},
        {"a watcher's room",
         with(goPlayer(TKQPlayState::GoPlaying, true), [](auto& s) { s.player = false; }),
         {C::ShowNum, C::Orbit},
         {C::ShowNum}},
        {"a watcher's room after the game",
         with(goPlayer(TKQPlayState::GoPlaying, true),
              [](auto& s) {
                  // The mode stays GoPlaying here, so Study has to appear although the mode does
                  // not say that the game is over. The watcher's row above, with inGame still
                  // true, expects no Study.
                  s.player = s.inGame = false;
                  s.orbitJudge = true;
              }),
         {C::Study, C::ShowNum, C::Orbit},
         {C::Study, C::ShowNum, C::Orbit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TKQPlayButtons b = c.in.buttons();
        EXPECT_EQ(b.touched, c.touched);
        EXPECT_EQ(b.allowed, c.allowed);
    }
}

// The contest room's full refresh. What is allowed grows in steps, from always to begun to browse,
// and a player in a running game gets begun plus the few controls that turn, counting or the rule
// adds.
TEST(PlayState, GoContestRoomControls)
{
    // The pass limit is set after contestGame, so that the row with passCount 3 meets it and loses
    // Pass while keeping ToLoss and AppCalc.
    auto state = [](qint32 status, bool player, qint32 mode, bool myTurn) {
        TKQPlayState s = TKQPlayState::contestGame(Room::GoContest, status, player, false, mode, myTurn);
        s.passLimit = 3;
        return s;
    };
    const TKQPlayControls always{C::ExitRoom, C::Chat};
    const TKQPlayControls begun = always | TKQPlayControls{C::ShowNum, C::Coords};
    // Watchers and everyone after the end get this set. A player in a running game gets no Study
    // or navigation, and Orbit only by the rule.
    const TKQPlayControls browse = begun | TKQPlayControls{C::Orbit, C::Study, C::NavBack, C::NavForward};
    struct Case
    {
        const char* what;
        TKQPlayState in;
        TKQPlayControls allowed;
    };
    // The contest status comes before the mode: the row after the end passes a mode that no other
    // row uses and still expects browse. A disconnection takes a player on turn back to begun, so
    // even ToLoss goes.
    const Case cases[] = {
        {"not begun", state(TKQPlayState::ContestNotBegun, true, -1, false), always},
        {"watcher of a running game", state(TKQPlayState::ContestPlaying, false, 2, false), browse},
        {"after the end", state(TKQPlayState::ContestOver, true, 999, false), browse},
        {"player on turn", state(TKQPlayState::ContestPlaying, true, 2, true),
         begun | TKQPlayControls{C::ToLoss, C::Pass, C::AppCalc}},
        {"player on turn, passes used up",
         with(state(TKQPlayState::ContestPlaying, true, 2, true), [](auto& s) { s.passCount = 3; }),
         begun | TKQPlayControls{C::ToLoss, C::AppCalc}},
        {"player waiting, orbit by the rule",
         with(state(TKQPlayState::ContestPlaying, true, 2, false), [](auto& s) { s.orbitJudge = true; }),
         begun | TKQPlayControls{C::ToLoss, C::Orbit}},
        {"player counting", state(TKQPlayState::ContestPlaying, true, 3, false),
         begun | TKQPlayControls{C::ToLoss, C::SureDead, C::CancelDead}},
        {"player during a disconnection",
         with(state(TKQPlayState::ContestPlaying, true, 2, true), [](auto& s) { s.disconnect = true; }), begun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TKQPlayButtons b = c.in.buttons();
        EXPECT_EQ(b.allowed, c.allowed);
        // Touched is checked by three samples only. They must be there in all rows, even where
        // refused, as Pass is for a watcher: the refresh also has to switch off what an earlier
        // state left on.
        EXPECT_TRUE(b.touched.has(C::Pass) && b.touched.has(C::NavForward) && b.touched.has(C::Coords));
    }
}

// The narrower update, playerButtons(), speaks for four controls and leaves the rest, such as
// ToLoss and ShowNum, out of its touched set. It applies only to a player in a contest that is
// being played.
TEST(PlayState, GoContestPlayerControls)
{
    auto state = [](qint32 mode, bool myTurn) {
        return TKQPlayState::contestGame(Room::GoContest, TKQPlayState::ContestPlaying, true, false, mode, myTurn);
    };
    const TKQPlayControls four{C::Pass, C::AppCalc, C::SureDead, C::CancelDead};
    struct Case
    {
        const char* what;
        TKQPlayState in;
        TKQPlayControls allowed;
    };
    // Turn and mode pick the pair: Pass and AppCalc on turn in mode 2, both marking controls in
    // mode 3, CancelDead alone in mode 5. While waiting or disconnected nothing is allowed, yet
    // all four are still touched and so refused.
    const Case cases[] = {
        // The passes are not counted here: the full refresh does.
        {"on turn", with(state(2, true), [](auto& s) { s.passCount = 9; }), {C::Pass, C::AppCalc}},
        {"waiting", state(2, false), {}},
        {"counting", state(3, false), {C::SureDead, C::CancelDead}},
        {"own marking finished", state(5, false), {C::CancelDead}},
        {"disconnection", with(state(2, true), [](auto& s) { s.disconnect = true; }), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TKQPlayButtons b = c.in.playerButtons();
        EXPECT_EQ(b.touched, four);
        EXPECT_EQ(b.allowed, c.allowed);
    }
    // Both checks start from the on-turn state, which allows Pass, and change one field. An empty
    // touched set means that the update has no say, unlike the waiting row, where the four are
    // touched and refused.
    EXPECT_TRUE(with(state(2, true), [](auto& s) { s.player = false; }).playerButtons().touched.empty());
    EXPECT_TRUE(
        with(state(2, true), [](auto& s) { s.contest = TKQPlayState::ContestOver; }).playerButtons().touched.empty());
}

// The button, the room and the state together give exactly one meaning to a click. The rooms
// differ in what wins: during a disconnection the Go play room ignores even the right button,
// while the contest room still answers it with CoordHint, also when counting.
TEST(PlayState, ClickOnAPoint)
{
    using P = KQPointClick;
    using B = KQClickButton;
    auto state = [](Room room, qint32 mode, bool player, bool myTurn) {
        return TKQPlayState::board(room, mode, player, myTurn, false);
    };
    struct Case
    {
        const char* what;
        TKQPlayState in;
        B button;
        P click;
    };
    // Modes are plain numbers read together with the room. Where one side holds the review or
    // study line, the turn no longer counts: in chess mode 6 the holder moves with myTurn false
    // and the follower is ignored with it true. In the relayed room a move needs neither a seat
    // nor the turn, only a running game.
    const Case cases[] = {
        // The Go play room.
        {"play: own turn", state(Room::GoPlay, 2, true, true), B::Left, P::Move},
        {"play: middle button plays too", state(Room::GoPlay, 2, true, true), B::Other, P::Move},
        {"play: opponent's turn", state(Room::GoPlay, 2, true, false), B::Left, P::Ignore},
        {"play: right button", state(Room::GoPlay, 2, true, true), B::Right, P::CoordHint},
        {"play: paused", state(Room::GoPlay, 4, true, true), B::Left, P::Ignore},
        {"play: watcher", state(Room::GoPlay, 2, false, true), B::Left, P::Ignore},
        {"play: watcher's right button", state(Room::GoPlay, 3, false, false), B::Right, P::CoordHint},
        {"play: counting left", state(Room::GoPlay, 3, true, false), B::Left, P::MarkDead},
        {"play: counting right", state(Room::GoPlay, 3, true, false), B::Right, P::MarkAlive},
        {"play: counting middle", state(Room::GoPlay, 3, true, false), B::Other, P::Ignore},
        {"play: disconnection", with(state(Room::GoPlay, 2, true, true), [](auto& s) { s.disconnect = true; }), B::Left,
         P::Ignore},
        {"play: disconnection while counting",
         with(state(Room::GoPlay, 3, true, false), [](auto& s) { s.disconnect = true; }), B::Right, P::Ignore},
        {"play: review holder", with(state(Room::GoPlay, 11, true, false), [](auto& s) { s.isSpeaker = true; }),
         B::Right, P::ReviewTool},
        {"play: review follower", state(Room::GoPlay, 11, true, false), B::Left, P::Ignore},
        {"play: review, a watcher's right button",
         with(state(Room::GoPlay, 11, false, false), [](auto& s) { s.isSpeaker = true; }), B::Right, P::CoordHint},
        // The Go contest room.
        {"contest: own turn", state(Room::GoContest, 2, true, true), B::Left, P::Move},
        {"contest: opponent's turn", state(Room::GoContest, 2, true, false), B::Left, P::Ignore},
        {"contest: watcher", state(Room::GoContest, 2, false, true), B::Left, P::Ignore},
        {"contest: right button", state(Room::GoContest, 2, true, true), B::Right, P::CoordHint},
        {"contest: counting left", state(Room::GoContest, 3, true, false), B::Left, P::MarkDead},
        {"contest: counting right", state(Room::GoContest, 3, true, false), B::Right, P::MarkAlive},
        {"contest: counting middle", state(Room::GoContest, 3, true, false), B::Other, P::Ignore},
        {"contest: watcher's right button while counting", state(Room::GoContest, 3, false, false), B::Right,
         P::CoordHint},
        {"contest: disconnection", with(state(Room::GoContest, 3, true, false), [](auto& s) { s.disconnect = true; }),
         B::Right, P::CoordHint},
        // The relayed room: the operator plays both colours.
        {"relayed: running", state(Room::GoRelayed, 2, false, false), B::Left, P::Move},
        {"relayed: no game", state(Room::GoRelayed, -1, false, false), B::Left, P::Ignore},
        {"relayed: right button", state(Room::GoRelayed, -1, false, false), B::Right, P::CoordHint},
        // The chess play rooms.
        {"chess: own turn", state(Room::ChessPlay, 2, true, true), B::Left, P::Move},
        {"chess: opponent's turn", state(Room::ChessPlay, 2, true, false), B::Left, P::Ignore},
        {"chess: disconnection", with(state(Room::ChessPlay, 2, true, true), [](auto& s) { s.disconnect = true; }),
         B::Left, P::Ignore},
        {"chess: review record", with(state(Room::ChessPlay, 5, true, true), [](auto& s) { s.isSpeaker = true; }),
         B::Left, P::Ignore},
        {"chess: study line holder", with(state(Room::ChessPlay, 6, true, false), [](auto& s) { s.isSpeaker = true; }),
         B::Left, P::Move},
        {"chess: study line marks",
         with(state(Room::ChessPlay, 6, true, false), [](auto& s) { s.isSpeaker = s.marking = true; }), B::Left,
         P::Mark},
        {"chess: study line follower", state(Room::ChessPlay, 6, true, true), B::Left, P::Ignore},
        {"chess: the board's own state, marks", TKQPlayState::chessBoard(6, false, false, true, true), B::Left,
         P::Mark},
        {"chess: the board's own state, a move", TKQPlayState::chessBoard(2, true, false, false, true), B::Left,
         P::Move},
    };
    // A failed row prints its name and the loop goes on, so one run shows every row that is wrong.
    for (const Case& c : cases)
        EXPECT_EQ(c.in.click(c.button), c.click) << c.what;
}

// The other tests compare whole sets, so they lean on what is checked here: taking one control out
// leaves the others in, the result equals a set built without it, and a default set is empty.
TEST(PlayState, ControlsSet)
{
    TKQPlayControls s{C::Pass, C::ExitDelete};
    EXPECT_TRUE(s.has(C::Pass) && s.has(C::ExitDelete));
    EXPECT_FALSE(s.has(C::Regret));
    s.set(C::Pass, false);
    EXPECT_EQ(s, TKQPlayControls{C::ExitDelete});
    EXPECT_TRUE(TKQPlayControls{}.empty());
}
