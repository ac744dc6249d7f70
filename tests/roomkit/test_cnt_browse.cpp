// What a contest board shows: the delay for plain watchers, browsing while the game runs
// and after it, the jump to a move, as tables of a viewer, the moves so far and a button.
#include "roomkit/contest/CKQCntBrowse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Plies a plain watcher stays behind the game: of 20 moves he sees 12. The jump cases and part of
// the first test pass 10 instead.
constexpr qint32 Delay = 8;

// Builds a viewer who joins a game that already has some moves. mayAct is set before enter()
// because the position shown on entering depends on it: with 20 moves it is 12 for a watcher and
// 20 for one who may act.
TKQCntBrowse entered(qint32 moves, bool mayAct, bool over = false, qint32 delay = Delay)
{
    TKQCntBrowse b(delay);
    b.mayAct = mayAct;
    b.enter(moves, over);
    return b;
}

} // namespace

TEST(CntBrowse, EnteringShowsWhatTheViewerMaySee)
{
    struct Case
    {
        qint32 moves;
        bool mayAct, over;
        // shown counts the moves on the board, so 0 is the start position and 12 means that the
        // twelfth move is the last one seen.
        qint32 shown, follow;
        // Goes with shown: in these rows it is false exactly where no move is visible.
        bool live;
    };
    // For a watcher the expected number is moves minus delay, but not below zero: 20 - 8 = 12, 9 -
    // 8 = 1, 8 - 8 = 0. A finished game drops the delay and is entered as Browsing, even though
    // its last move is on the board.
    const Case cases[] = {
        {20, false, false, 12, TKQCntBrowse::Following, true}, // a watcher: eight plies behind
        {8, false, false, 0, TKQCntBrowse::Following, false},  // eight or fewer: the start position, no clock
        {9, false, false, 1, TKQCntBrowse::Following, true},
        {20, true, false, 20, TKQCntBrowse::Following, true}, // a player or a manager: everything
        {3, true, false, 3, TKQCntBrowse::Following, true},
        {20, false, true, 20, TKQCntBrowse::Browsing, true}, // after the end: everything
        {0, false, false, 0, TKQCntBrowse::Following, false},
    };
    for (const Case& c : cases) {
        const TKQCntBrowse b = entered(c.moves, c.mayAct, c.over);
        SCOPED_TRACE(testing::Message() << c.moves << " moves, may act " << c.mayAct << ", over " << c.over);
        EXPECT_EQ(b.shown, c.shown);
        EXPECT_EQ(b.follow, c.follow);
        EXPECT_EQ(b.showsLive(), c.live);
    }
    EXPECT_FALSE(TKQCntBrowse(Delay).showsLive()); // no game
    // A delay of ten holds back what a delay of eight would show.
    for (const qint32 moves : {9, 10}) {
        // 9 - 10 and 10 - 10 both end at 0, while a delay of eight would show one and two moves.
        // This proves that the constructor's delay is used and not a fixed eight.
        const TKQCntBrowse b = entered(moves, false, false, 10);
        EXPECT_EQ(b.shown, 0) << moves;
        EXPECT_FALSE(b.showsLive()) << moves;
        EXPECT_EQ(b.heldBackFrom(), 0) << moves;
    }
    // The first count past the delay: 11 - 10 = 1, so the live display starts with this move.
    const TKQCntBrowse eleven = entered(11, false, false, 10);
    EXPECT_EQ(eleven.shown, 1);
    EXPECT_TRUE(eleven.showsLive());
}

TEST(CntBrowse, ReceivedMovesFollowTheDelay)
{
    TKQCntBrowse w = entered(20, false);
    EXPECT_EQ(w.received(), 13); // the 21st move shows the 13th
    TKQCntBrowse m = entered(20, true);
    // No delay for one who may act: the new move is shown at once, 20 becomes 21.
    EXPECT_EQ(m.received(), 21);
    // A new game: the first eight plies stay hidden from a watcher.
    TKQCntBrowse fresh(Delay);
    // A started game has no moves yet, so eight calls of received() return 0 and the ninth gives 9
    // - 8 = 1.
    fresh.start();
    for (int i = 0; i < Delay; ++i)
        EXPECT_EQ(fresh.received(), 0);
    EXPECT_EQ(fresh.received(), 1);
    // A watcher who browsed back stops following until he reaches the live end.
    TKQCntBrowse b = entered(20, false);
    // One step back from the live end at 12 is enough to leave Following.
    EXPECT_EQ(b.go_Pres(), 11);
    EXPECT_EQ(b.follow, TKQCntBrowse::Browsing);
    // The move is counted, moves becomes 21, but the board of a browsing viewer stays at 11. The
    // live end meanwhile goes from 12 to 13.
    EXPECT_EQ(b.received(), 11);
    EXPECT_EQ(b.moves, 21);
    // 12 was the live end before the last move. It is now 21 - 8 = 13, so this step does not bring
    // him back to Following; the next one does.
    EXPECT_EQ(b.go_Next(), 12);
    EXPECT_EQ(b.follow, TKQCntBrowse::Browsing);
    EXPECT_EQ(b.go_Next(), 13);
    EXPECT_EQ(b.follow, TKQCntBrowse::Following);
    // Following again, he is carried along: 22 - 8 = 14.
    EXPECT_EQ(b.received(), 14);
}

TEST(CntBrowse, ButtonsWhileTheGameRunsAndAfter)
{
    using Button = std::function<qint32(TKQCntBrowse&)>;
    // A std::function built from a member function pointer takes the object as its argument, so
    // the table can hold the buttons as values and run them on a viewer as f(b).
    const Button start = &TKQCntBrowse::go_Start, pres5 = &TKQCntBrowse::go_Pres5, pres = &TKQCntBrowse::go_Pres,
                 next = &TKQCntBrowse::go_Next, next5 = &TKQCntBrowse::go_Next5, end = &TKQCntBrowse::go_End;
    struct Case
    {
        std::string what;
        qint32 moves;
        bool mayAct, over;
        // Pressed in this order after entering, to bring the viewer to the place from which the
        // tested button starts.
        std::vector<Button> before;
        Button button;
        qint32 shown, follow;
    };
    const qint32 F = TKQCntBrowse::Following, B = TKQCntBrowse::Browsing;
    // A watcher of 20 moves starts at 12, which is also his furthest point: five forward from 11
    // would be 16 and stops at 12, where he follows again. With 8 moves he is at 0 and stays
    // Following, as there is nothing to go back to. After the end the furthest point is 20, and
    // reaching it leaves him Browsing.
    const Case cases[] = {
        {"watcher back one", 20, false, false, {}, pres, 11, B},
        {"watcher back five", 20, false, false, {}, pres5, 7, B},
        {"watcher to the start", 20, false, false, {}, start, 0, B},
        {"watcher forward at the live end", 20, false, false, {}, next, 12, F},
        {"watcher forward five from the start", 20, false, false, {start}, next5, 5, B},
        {"watcher forward five near the end", 20, false, false, {pres}, next5, 12, F},
        {"watcher to the end", 20, false, false, {start}, end, 12, F},
        {"watcher cannot go back in a short game", 8, false, false, {}, pres, 0, F},
        {"manager back one", 20, true, false, {}, pres, 19, B},
        {"manager to the start", 20, true, false, {}, start, 0, B},
        {"manager forward five to the end", 20, true, false, {pres5}, next5, 20, F},
        {"manager back in a short game", 3, true, false, {}, pres, 2, B},
        {"after the end back one", 20, false, true, {}, pres, 19, B},
        {"after the end to the start and on", 20, false, true, {start}, next, 1, B},
        {"after the end forward five", 20, false, true, {start}, next5, 5, B},
        {"after the end forward at the end", 20, false, true, {}, next, 20, B},
        {"after the end back at the start", 20, false, true, {start}, pres5, 0, B},
        {"after the end to the end", 20, false, true, {start}, end, 20, B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new viewer for each row, so that no row inherits the position or the mode of the one
        // before.
        TKQCntBrowse b = entered(c.moves, c.mayAct, c.over);
        for (const Button& f : c.before)
            f(b);
        // The tested button is pressed inside this check; follow is read after it and so tells the
        // mode the button left behind.
        EXPECT_EQ(c.button(b), c.shown);
        EXPECT_EQ(b.follow, c.follow);
    }
    // Without a game the buttons do nothing.
    TKQCntBrowse none(Delay);
    // Neither enter() nor start() was called, so there is no move to go to and the result stays 0.
    EXPECT_EQ(none.go_End(), 0);
    EXPECT_EQ(none.go_Pres(), 0);
}

TEST(CntBrowse, TheEndShowsEverythingAndTheStudyCopyLacksTheHeldBackMoves)
{
    TKQCntBrowse w = entered(20, false);
    // Indexes count from zero: the 12 visible moves are 0 to 11, and 12 is the first one held
    // back. The study copy takes just those 12.
    EXPECT_EQ(w.lastVisibleIndex(), 11);
    EXPECT_EQ(w.heldBackFrom(), 12);
    EXPECT_EQ(w.studyMoves(), 12);
    // The end of the game lifts the delay, so the same watcher gets all 20 moves without entering
    // again.
    EXPECT_EQ(w.end_Game(), 20);
    EXPECT_EQ(w.studyMoves(), 20);
    EXPECT_EQ(w.lastVisibleIndex(), 19);
    TKQCntBrowse m = entered(20, true);
    EXPECT_EQ(m.lastVisibleIndex(), 19);
    EXPECT_EQ(m.studyMoves(), 20);
    // This index is not cut off at zero: 5 - 8 - 1 = -4. A caller has to take any negative value
    // as no visible move, while heldBackFrom() and studyMoves() stop at 0.
    EXPECT_EQ(entered(5, false).lastVisibleIndex(), -4);
    EXPECT_EQ(entered(5, false).heldBackFrom(), 0);
    EXPECT_EQ(entered(5, false).studyMoves(), 0);
}

TEST(CntBrowse, JumpToAMove)
{
    using Button = std::function<qint32(TKQCntBrowse&)>;
    const Button start = &TKQCntBrowse::go_Start, pres = &TKQCntBrowse::go_Pres, pres5 = &TKQCntBrowse::go_Pres5;
    struct Case
    {
        std::string what;
        qint32 moves;
        bool mayAct, over;
        std::vector<Button> before;
        // The move number to jump to, counted from one. 0 is no way to the start position: the row
        // that tries it stays at 15, where five steps back from 20 had led.
        qint32 to, shown, follow;
    };
    const qint32 F = TKQCntBrowse::Following, B = TKQCntBrowse::Browsing;
    // Ten behind: a watcher of 30 moves may see 20.
    const Case cases[] = {
        {"watcher past what he may see: the live end", 30, false, false, {start}, 99, 20, F},
        {"watcher onto the live end", 30, false, false, {start}, 20, 20, F},
        {"watcher forward short of the end keeps browsing", 30, false, false, {start}, 7, 7, B},
        {"watcher back", 30, false, false, {}, 7, 7, B},
        {"watcher where he is keeps following", 30, false, false, {}, 20, 20, F},
        {"watcher where he is keeps browsing", 30, false, false, {pres}, 19, 19, B},
        {"watcher of a short game stays at the start", 10, false, false, {}, 5, 0, F},
        {"nothing below the first move", 30, false, false, {pres5}, 0, 15, B},
        {"nothing without moves", 0, true, false, {}, 3, 0, F},
        {"manager past the end: every move", 30, true, false, {start}, 99, 30, F},
        {"manager back", 30, true, false, {}, 29, 29, B},
        {"after the end past the record", 30, false, true, {start}, 99, 30, B},
        {"after the end back", 30, false, true, {}, 7, 7, B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a delay of ten a watcher of 30 moves has his live end at 20. A jump to 99 is cut to
        // 20 and makes him follow; a jump to 19 from 19 changes nothing and he keeps browsing.
        // With 10 moves nothing is visible, so a jump to 5 stays at 0.
        TKQCntBrowse b = entered(c.moves, c.mayAct, c.over, 10);
        for (const Button& f : c.before)
            f(b);
        EXPECT_EQ(b.go_ToNum(c.to), c.shown);
        EXPECT_EQ(b.follow, c.follow);
    }
    TKQCntBrowse none(10);
    EXPECT_EQ(none.go_ToNum(5), 0);
}

TEST(CntBrowse, ButtonsByName)
{
    // From the tenth move of a finished game of twenty.
    const std::pair<TKQCntBrowse::Button, qint32> cases[] = {
        {TKQCntBrowse::Start, 0}, {TKQCntBrowse::Pres5, 5},  {TKQCntBrowse::Pres, 9},
        {TKQCntBrowse::Next, 11}, {TKQCntBrowse::Next5, 15}, {TKQCntBrowse::End, 20},
    };
    for (const auto& [button, shown] : cases) {
        TKQCntBrowse b = entered(20, false, true);
        // Move ten leaves room for five steps both ways, so no result is cut off at 0 or 20 and
        // the two steps of five give exactly 5 and 15.
        b.go_ToNum(10);
        EXPECT_EQ(b.press(button), shown) << button;
    }
}
