// End-of-game count on the logic board: owners of regions, dead marks, shared points.
#include "go/CKQGoBoard.h"

#include <gtest/gtest.h>

namespace {

// 9 lines: a black wall on column 2 and a white wall on column 4; column 3 is shared
// by the two live walls (as the liberties of a seki are). Optional extra stones.
class GoCount : public ::testing::Test
{
protected:
    TKQGoBoard board{9};

    void SetUp() override
    {
        for (int y = 0; y < 9; ++y) {
            board.add_Stone(2, y, 1);
            board.add_Stone(4, y, 2);
        }
    }
    int code(int x, int y) const { return board.area_calc[size_t(x * 9 + y)]; }

    struct Counters
    {
        int black, white, deadBlack, deadWhite, areaBlack, areaWhite, shared;
        bool operator==(const Counters&) const = default;
    };
    Counters counters() const
    {
        return {board.black_count, board.white_count, board.dead_clblack, board.dead_clwhite,
                board.area_black,  board.area_white,  board.alive_double};
    }
};

} // namespace

TEST(GoCountEmpty, EmptyBoardHasNoOwner)
{
    TKQGoBoard board(9);
    board.calc_Start();
    EXPECT_EQ(board.alive_double, 81);
    EXPECT_EQ(board.area_black + board.area_white + board.black_count + board.white_count, 0);
}

TEST_F(GoCount, RegionsBorderedByOneColourBelongToIt)
{
    board.calc_Start();
    EXPECT_EQ(counters(), (Counters{9, 9, 0, 0, 18, 36, 9}));
    EXPECT_EQ(code(0, 0), 1);
    EXPECT_EQ(code(1, 8), 1);
    EXPECT_EQ(code(3, 4), -1) << "shared by both walls";
    EXPECT_EQ(code(8, 8), 2);
    EXPECT_EQ(code(2, 0), -1) << "a live stone belongs to no region";
}

TEST_F(GoCount, RegionTouchingBothColoursIsNeutralWhereFloodedFirst)
{
    board.add_Stone(0, 8, 2);
    board.calc_Start();
    EXPECT_EQ(code(0, 0), -1);
    EXPECT_EQ(code(1, 0), -1);
    EXPECT_LT(board.area_black, 17);
    EXPECT_EQ(board.area_black + board.area_white + board.alive_double, 81 - 19);
}

TEST_F(GoCount, DeadStoneInsideAreaGoesToTheOwner)
{
    board.add_Stone(0, 4, 2);
    board.calc_Start();
    board.clear_CalcDead(0, 4);
    EXPECT_EQ(board.board_calc[0 * 9 + 4], 2);
    EXPECT_EQ(code(0, 4), 1) << "the dead stone's point is black's area";
    EXPECT_EQ(code(0, 0), 1);
    EXPECT_EQ(counters(), (Counters{9, 9, 0, 1, 17, 36, 9}));

    // Clicking the dead stone again makes it alive; the region is neutral again.
    board.clear_CalcDead(0, 4);
    EXPECT_EQ(board.board_calc[0 * 9 + 4], -1);
    EXPECT_EQ(board.dead_clwhite, 0);
    EXPECT_EQ(code(0, 4), -1);
}

TEST_F(GoCount, DeadMarkSpreadsThroughEmptyPointsAndOwnStonesOnly)
{
    board.add_Stone(0, 4, 2);
    board.add_Stone(1, 7, 2);
    board.calc_Start();
    board.clear_CalcDead(0, 4);
    EXPECT_EQ(board.dead_clwhite, 2) << "both white stones of black's area";
    EXPECT_EQ(board.board_calc[4 * 9 + 0], -1) << "the white wall beyond the black wall stays alive";
    board.clear_CalcDead(1, 7);
    EXPECT_EQ(board.dead_clwhite, 0);
    board.clear_CalcDead(5, 5); // an empty point: nothing
    EXPECT_EQ(board.dead_clwhite, 0);
}

TEST_F(GoCount, SharedMarksToggleAndAdjustTheCounters)
{
    board.calc_Start();
    const Counters before = counters();
    struct Step
    {
        int x, y, result, newCode;
    };
    const Step steps[] = {
        {0, 0, 7, 5},                   // empty point of black's area becomes shared
        {0, 0, 1, 1},                   // and back
        {8, 0, 7, 6},                   // empty point of white's area
        {8, 0, 2, 2},   {2, 3, 7, 8},   // a live black stone marked shared
        {2, 3, 10, -1}, {4, 3, 7, 9},   // a live white stone
        {4, 3, 10, -1}, {3, 3, -1, -1}, // a neutral point: nothing
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y << " -> " << s.result);
        EXPECT_EQ(board.mark_DBAlive(s.x, s.y), s.result);
        EXPECT_EQ(code(s.x, s.y), s.newCode);
    }
    EXPECT_EQ(counters(), before);

    EXPECT_EQ(board.mark_DBAlive(0, 0), 7);
    EXPECT_EQ(board.area_black, before.areaBlack - 1);
    EXPECT_EQ(board.alive_double, before.shared + 1);
    EXPECT_EQ(board.mark_DBAlive(2, 0), 7);
    EXPECT_EQ(board.area_white, before.areaWhite + 1);
}

TEST_F(GoCount, DeadStoneCannotBeMarkedSharedAndRecountDropsSharedMarks)
{
    board.add_Stone(0, 4, 2);
    board.calc_Start();
    board.clear_CalcDead(0, 4);
    const Counters before = counters();
    EXPECT_EQ(board.mark_DBAlive(0, 4), -1);
    EXPECT_EQ(counters(), before);

    EXPECT_EQ(board.mark_DBAlive(0, 0), 7);
    EXPECT_EQ(code(0, 0), 5);
    board.clear_CalcDead(4, 0); // the white wall dead, then alive again
    board.clear_CalcDead(4, 0);
    EXPECT_EQ(code(0, 0), 1) << "the recount dropped the shared mark";
    EXPECT_EQ(counters(), before);
}

// Handicap stones are counted like any other stone; prisoners are not touched.
TEST(GoCountGame, HandicapStonesAndPrisoners)
{
    TKQGoBoard board(9);
    board.add_Stone(2, 2, 1);
    board.add_Stone(6, 6, 1);
    QList<QPoint> ret;
    board.set_Stone(1, 0, 2, &ret);
    board.set_Stone(0, 0, 1, &ret); // does not capture
    board.set_Stone(6, 2, 2, &ret);
    board.set_Stone(2, 0, 1, &ret);
    board.set_Stone(7, 7, 2, &ret);
    board.set_Stone(1, 1, 1, &ret); // captures (1,0)
    ASSERT_EQ(ret.size(), 2);
    board.calc_Start();
    EXPECT_EQ(board.black_count, 5);
    EXPECT_EQ(board.white_count, 2);
    EXPECT_EQ(board.dead_white, 1);
    EXPECT_EQ(board.black_count + board.white_count + board.area_black + board.area_white + board.alive_double, 81);
}
