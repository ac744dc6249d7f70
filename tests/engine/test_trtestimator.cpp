// The territory engine on real positions: settled areas, dead stones, seki, determinism,
// and its agreement with the judged check set.
#include "CKQTrtBoard.h"
#include "CKQTrtEstimator.h"
#include "CKQTrtFigures.h"
#include "CKQTrtLife.h"
#include "CKQTrtReader.h"
#include "CKQTrtShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Rows of a diagram: 'X' black, 'O' white, '.' empty; row index y, column x.
void lay(TKQTrtEstimator& e, const std::vector<std::string>& rows)
{
    e.newPosition(int(rows.size()));
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            if (rows[y][x] == 'X')
                e.addStone(x, y, 1);
            else if (rows[y][x] == 'O')
                e.addStone(x, y, 2);
        }
}

// Expected owners in diagram form: 'b' black, 'w' white, '-' neither, '?' not checked.
void expectOwners(const TKQTrtEstimator& e, const std::vector<std::string>& owners)
{
    const std::vector<int32_t> t = e.territory();
    const int n = e.size();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const char want = owners[size_t(y)][size_t(x)];
            const int32_t got = t[size_t(x * n + y)];
            if (want == 'b') {
                EXPECT_EQ(got, TKQTrtEstimator::OWNER_BLACK) << "x " << x << " y " << y;
            } else if (want == 'w') {
                EXPECT_EQ(got, TKQTrtEstimator::OWNER_WHITE) << "x " << x << " y " << y;
            } else if (want == '-') {
                EXPECT_EQ(got, TKQTrtEstimator::OWNER_NONE) << "x " << x << " y " << y;
            }
        }
}

// A finished 9-line game: black owns the left, white the right; the white stone at
// (1,7) is dead inside black's area and the black stone at (7,4) inside white's.
const std::vector<std::string> kFinished9 = {
    "..XO.....", "..XOO.O..", ".XXXO....", "X.X.XOOO.", "XX.XXO.X.", ".X.XO.O..", "..XXO.OO.", ".O.XO....", "..XXO....",
};

// Sets up stones of one colour at the (x, y) points.
void place(TKQTrtBoard& b, TKQTrtBoard::Colour c, std::initializer_list<std::pair<int, int>> points)
{
    for (const auto& [x, y] : points)
        b.setup(b.point(x, y), c);
}

// A board of size lines with the stones of the top rows given in diagram form.
TKQTrtBoard boardOf(int size, const std::vector<std::string>& rows)
{
    TKQTrtBoard b;
    b.reset(size);
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[size_t(y)].size()); ++x)
            if (rows[size_t(y)][size_t(x)] != '.')
                b.setup(b.point(x, y), rows[size_t(y)][size_t(x)] == 'X' ? TKQTrtBoard::BLACK : TKQTrtBoard::WHITE);
    return b;
}

// A white group ringed by black inside black's side of a 13-line board, with two eyes.
const std::vector<std::string> kRing13 = {
    ".............", ".XXXXXXXXXXX.", ".XOOOOOOOOOX.", ".XOOO.OOO.OX.", ".XOOOOOOOOOX.",
    ".XXXXXXXXXXX.", ".............", "XXXXXXXXXXXXX", "OOOOOOOOOOOOO", ".............",
    ".............", ".............", ".............",
};

} // namespace

TEST(TrtBoard, CapturesKoAndSuicide)
{
    TKQTrtBoard b;
    b.reset(9);
    // Ko shape in the corner: black captures at (2,1), white may not retake at once.
    place(b, TKQTrtBoard::BLACK, {{1, 0}, {0, 1}, {1, 2}});
    place(b, TKQTrtBoard::WHITE, {{1, 1}, {2, 0}, {3, 1}, {2, 2}});
    ASSERT_TRUE(b.isLegal(b.point(2, 1), TKQTrtBoard::BLACK));
    EXPECT_EQ(b.play(b.point(2, 1), TKQTrtBoard::BLACK), 1);
    EXPECT_EQ(b.at(b.point(1, 1)), TKQTrtBoard::EMPTY);
    EXPECT_EQ(b.koPoint(), b.point(1, 1));
    EXPECT_FALSE(b.isLegal(b.point(1, 1), TKQTrtBoard::WHITE));
    // Suicide in the corner surrounded by white.
    place(b, TKQTrtBoard::WHITE, {{8, 7}, {7, 8}});
    EXPECT_FALSE(b.isLegal(b.point(8, 8), TKQTrtBoard::BLACK));
    EXPECT_TRUE(b.isLegal(b.point(8, 8), TKQTrtBoard::WHITE));
    EXPECT_TRUE(b.isEye(b.point(8, 8), TKQTrtBoard::WHITE));
}

TEST(TrtBoard, LibertiesAfterAMove)
{
    // Black chain of two stones at (1,1)-(2,1) under a white roof on row 0; its liberties
    // below are (1,2) and (2,2), to the sides (0,1) and (3,1).
    TKQTrtBoard b;
    b.reset(9);
    place(b, TKQTrtBoard::BLACK, {{1, 1}, {2, 1}});
    place(b, TKQTrtBoard::WHITE, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 2}, {1, 3}, {2, 3}, {3, 2}, {4, 1}, {7, 8}});
    struct Case
    {
        int x, y;
        TKQTrtBoard::Colour colour;
        int stop, libs, stones;
    };
    const Case cases[] = {
        {5, 5, TKQTrtBoard::BLACK, 4, 4, 1},  // alone in the open
        {0, 1, TKQTrtBoard::BLACK, 8, 3, 3},  // joins the chain: (1,2), (2,2), (3,1)
        {1, 2, TKQTrtBoard::BLACK, 8, 3, 3},  // joins from below: (2,2), (0,1), (3,1)
        {3, 1, TKQTrtBoard::WHITE, 8, 6, 7},  // joins three white chains
        {8, 8, TKQTrtBoard::BLACK, 8, 1, 1},  // into the corner beside white (7,8): self-atari
        {0, 1, TKQTrtBoard::BLACK, 2, 2, -1}, // counting stops at two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        int stones = -1;
        EXPECT_EQ(b.libertiesAfter(b.point(c.x, c.y), c.colour, c.stop, stones), c.libs);
        if (c.stones >= 0) {
            EXPECT_EQ(stones, c.stones);
        }
    }
}

TEST(TrtShapes, HaneAndCutsInAnyTurnAndColour)
{
    TKQTrtBoard b;
    b.reset(9);
    // Black (3,3) and white (4,3) side by side: (4,4) below white is a hane.
    place(b, TKQTrtBoard::BLACK, {{3, 3}});
    place(b, TKQTrtBoard::WHITE, {{4, 3}});
    EXPECT_TRUE(TKQTrtShapes::matches(b, b.point(4, 4)));
    EXPECT_TRUE(TKQTrtShapes::matches(b, b.point(3, 2))); // the same turned and with colours swapped
    EXPECT_FALSE(TKQTrtShapes::matches(b, b.point(6, 6)));
    EXPECT_FALSE(TKQTrtShapes::matches(b, b.point(1, 1)));
}

TEST(TrtLife, UnconditionalLifeAndItsEyes)
{
    // Black along the top of a 9-line board: row 1 from x 0 to 5 and (1,0), (4,0) above it.
    // Its eyes are (0,0) and the region (2,0)-(3,0) holding a white stone in atari; the
    // rest of the board is open.
    TKQTrtBoard b;
    b.reset(9);
    place(b, TKQTrtBoard::BLACK, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 0}, {4, 0}});
    place(b, TKQTrtBoard::WHITE, {{2, 0}, {6, 6}});
    std::vector<bool> black(size_t(TKQTrtBoard::MAX_POINTS), false), white = black;
    markUnconditionalLife(b, TKQTrtBoard::BLACK, black);
    markUnconditionalLife(b, TKQTrtBoard::WHITE, white);
    for (const auto& [x, y] : {std::pair{0, 1}, {5, 1}, {4, 0}, {0, 0}, {2, 0}, {3, 0}})
        EXPECT_TRUE(black[size_t(b.point(x, y))]) << x << "," << y;
    for (const auto& [x, y] : {std::pair{5, 0}, {3, 2}, {6, 6}})
        EXPECT_FALSE(black[size_t(b.point(x, y))]) << x << "," << y;
    EXPECT_FALSE(white[size_t(b.point(6, 6))]);

    // With (2,0) and (3,0) filled by black, (0,0) is its only eye: nothing is safe.
    TKQTrtBoard one;
    one.reset(9);
    place(one, TKQTrtBoard::BLACK, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    std::vector<bool> safe(size_t(TKQTrtBoard::MAX_POINTS), false);
    markUnconditionalLife(one, TKQTrtBoard::BLACK, safe);
    EXPECT_EQ(std::count(safe.begin(), safe.end(), true), 0);

    // The ringed white group of kRing13 lives by its two one-point eyes; the ring does not.
    TKQTrtBoard ring;
    ring.reset(13);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            if (kRing13[size_t(y)][size_t(x)] != '.')
                ring.setup(ring.point(x, y),
                           kRing13[size_t(y)][size_t(x)] == 'X' ? TKQTrtBoard::BLACK : TKQTrtBoard::WHITE);
    std::vector<bool> ringWhite(size_t(TKQTrtBoard::MAX_POINTS), false), ringBlack = ringWhite;
    markUnconditionalLife(ring, TKQTrtBoard::WHITE, ringWhite);
    markUnconditionalLife(ring, TKQTrtBoard::BLACK, ringBlack);
    for (const auto& [x, y] : {std::pair{2, 2}, {5, 3}, {9, 3}, {10, 4}})
        EXPECT_TRUE(ringWhite[size_t(ring.point(x, y))]) << x << "," << y;
    EXPECT_FALSE(ringBlack[size_t(ring.point(1, 1))]);
}

TEST(TrtLife, TwoEyedGroups)
{
    // Black along the top of a 9-line board above a white wall; whether black's group holds
    // two eyes.
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        bool lives;
    };
    const Case cases[] = {
        {"two one-point eyes", {".X.XO....", "XXXXO....", "OOOOO...."}, true},
        {"the second eye false: white holds a diagonal", {".X.XO....", "XXXOO....", "OOOOO...."}, false},
        {"a one-point eye and a two-point one", {".X..XO...", "XXXXXO...", "OOOOOO..."}, true},
        {"a region that touches white is no eye", {".X...O...", "XXXXXO...", "OOOOOO..."}, false},
        {"a region of four points is not counted as an eye", {".X....XO.", "XXXXXXXO.", "OOOOOOOO."}, false},
        {"chains joined by a shared eye, each with another",
         {".X.X.XO..", "XX.XXXO..", "OOXOOOO..", "..OO....."},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TKQTrtBoard b = boardOf(9, c.rows);
        std::vector<bool> black(size_t(TKQTrtBoard::MAX_POINTS), false), white = black;
        markTwoEyedGroups(b, TKQTrtBoard::BLACK, black);
        markTwoEyedGroups(b, TKQTrtBoard::WHITE, white);
        EXPECT_EQ(black[size_t(b.point(1, 0))], c.lives);
        EXPECT_EQ(black[size_t(b.point(0, 1))], c.lives);
        EXPECT_EQ(std::count(white.begin(), white.end(), true), 0);
        EXPECT_FALSE(black[size_t(b.point(0, 0))]) << "eyes are not marked";
    }
}

TEST(TrtReader, CapturesAndEscapesByWhoMovesFirst)
{
    // A race in the upper-left corner: black (1,0)-(1,2) with liberties (0,0), (0,1) against
    // white (2,0)-(3,2) with (3,0), (3,1); whoever moves first wins it. A black stone in the
    // upper-right corner under two white ones cannot run. At the bottom, black (3,8) in atari
    // captures white (2,8), and black's corner group has two one-point eyes.
    const std::vector<std::string> rows = {
        ".XO.X..OX", ".XO.X..O.", "XXOOX....", "OOOXX....", "XXXX.....",
        ".....OOOO", ".....OXXX", "..XO.OX.X", "..OX.OXX.",
    };
    TKQTrtBoard b;
    b.reset(9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (rows[size_t(y)][size_t(x)] != '.')
                b.setup(b.point(x, y), rows[size_t(y)][size_t(x)] == 'X' ? TKQTrtBoard::BLACK : TKQTrtBoard::WHITE);
    struct Case
    {
        const char* name;
        int x, y;
        TKQTrtFate ownerFirst, opponentFirst;
    };
    const Case cases[] = {
        {"black in the race", 1, 0, TKQTrtFate::ESCAPES, TKQTrtFate::CAPTURED},
        {"white in the race", 2, 0, TKQTrtFate::ESCAPES, TKQTrtFate::CAPTURED},
        {"stone in the corner", 8, 0, TKQTrtFate::CAPTURED, TKQTrtFate::CAPTURED},
        {"two eyes", 6, 6, TKQTrtFate::ESCAPES, TKQTrtFate::ESCAPES},
        {"stone in atari that captures the stone next to it", 3, 8, TKQTrtFate::ESCAPES, TKQTrtFate::CAPTURED},
        {"open chain with five liberties", 3, 3, TKQTrtFate::ESCAPES, TKQTrtFate::ESCAPES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQTrtReader reader(100000);
        EXPECT_EQ(reader.read(b, b.point(c.x, c.y), true, 5000), c.ownerFirst);
        EXPECT_EQ(reader.read(b, b.point(c.x, c.y), false, 5000), c.opponentFirst);
    }
    // Out of nodes, a reading knows nothing.
    TKQTrtReader poor(1);
    EXPECT_EQ(poor.read(b, b.point(1, 0), false, 5000), TKQTrtFate::UNKNOWN);
}

TEST(TrtEstimator, FinishedGameWithDeadStones)
{
    TKQTrtEstimator e;
    lay(e, kFinished9);
    expectOwners(e, {
                        "bbbwwwwww",
                        "bbbwwwwww",
                        "bbbbwwwww",
                        "bbbbbwwww",
                        "bbbbbwwww",
                        "bbbbwwwww",
                        "bbbbwwwww",
                        "bbbbwwwww",
                        "bbbbwwwww",
                    });
}

// Hand-made finished positions and their owners as GNU Go judges them.
TEST(TrtLife, ChainsJoinedToLivingOnes)
{
    // A black group with two eyes along the top of a 9-line board and a black stone at (0,3)
    // below it, next to (0,2); whether that stone is joined to the living group.
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        bool skipJoint; // (0,2) is one of white's unconditional eyes
        bool joined;
    };
    const Case cases[] = {
        {"through a false eye", {".X.XO....", "XXXXO....", ".XOOO....", "XO.......", "O........"}, false, true},
        {"a point white touches joins nothing",
         {".X.XO....", "XXXXO....", ".OOOO....", "XO.......", "O........"},
         false,
         false},
        {"a group with one eye does not live, nor what it joins",
         {".X.XO....", "XXXOO....", ".XOOO....", "XO.......", "O........"},
         false,
         false},
        {"a point in white's unconditional eyes joins nothing",
         {".X.XO....", "XXXXO....", ".XOOO....", "XO.......", "O........"},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TKQTrtBoard b = boardOf(9, c.rows);
        std::vector<bool> living(size_t(TKQTrtBoard::MAX_POINTS), false);
        markTwoEyedGroups(b, TKQTrtBoard::BLACK, living);
        std::vector<bool> skip(size_t(TKQTrtBoard::MAX_POINTS), false);
        skip[size_t(b.point(0, 2))] = c.skipJoint;
        markJoinedToLiving(b, TKQTrtBoard::BLACK, skip, living);
        markJoinedToLiving(b, TKQTrtBoard::WHITE, skip, living);
        EXPECT_EQ(living[size_t(b.point(0, 3))], c.joined);
        EXPECT_FALSE(living[size_t(b.point(1, 3))]) << "white stones are not joined";
        EXPECT_FALSE(living[size_t(b.point(0, 2))]) << "points are not marked";
    }
}

TEST(TrtEstimator, LifeAndDeathInFinishedPositions)
{
    std::vector<std::string> oneEye = kRing13;
    oneEye[3] = ".XOOOOOO.XOX.";
    struct Case
    {
        const char* name;
        std::vector<std::string> stones, owners;
    };
    const Case cases[] = {
        {"seki in the corner: each side has one eye and they share (2,0); no one may fill it, and "
         "the eyes and (2,0) are nobody's",
         {".X.O.OX..", "XXOOOOX..", "OOXXXXXXX", ".OX..XOOO", "OOX..XO..", ".OX..XO..", "OOX..XO..", ".OX..XO..",
          "OOX..XO.."},
         {"-b-w-wbbb", "bbwwwwbbb", "wwbbbbbbb", "wwbbbbwww", "wwbbbbwww", "wwbbbbwww", "wwbbbbwww", "wwbbbbwww",
          "wwbbbbwww"}},
        {"the white corner stones share two liberties with black's, but black takes them by a throw-in",
         {"X.OX.XO..", "XOOX.XO..", ".OXX.XO.O", "OOX.XXOO.", ".XX.XOO..", "X.X.XO.O.", "XXXXXO...", "...X.XO..",
          "..X..XO.."},
         {"bbbbbbwww", "bbbbbbwww", "bbbbbbwww", "bbbbbbwww", "bbbbbwwww", "bbbbbwwww", "bbbbbwwww", "bbbbbbwww",
          "bbbbbbwww"}},
        {"a white stone in black's corner and a black one in white's side are dead",
         {"...X.XO..", ".O.X.XO..", "...XXOO.O", "XX.X.XO..", "..XXXOO.X", "XXOOOO...", "OOO.O.O..", "..OO..OO.",
          "..O......"},
         {"bbbbbbwww", "bbbbbbwww", "bbbbbwwww", "bbbb?bwww", "bbbbbwwww", "bbwwwwwww", "wwwwwwwww", "wwwwwwwww",
          "wwwwwwwww"}},
        {"a big white group inside black's side lives with two one-point eyes",
         kRing13,
         {"bbbbbbbbbbbbb", "bbbbbbbbbbbbb", "bbwwwwwwwwwbb", "bbwwwwwwwwwbb", "bbwwwwwwwwwbb", "bbbbbbbbbbbbb",
          "bbbbbbbbbbbbb", "bbbbbbbbbbbbb", "wwwwwwwwwwwww", "wwwwwwwwwwwww", "wwwwwwwwwwwww", "wwwwwwwwwwwww",
          "wwwwwwwwwwwww"}},
        {"the same group with one eye, black having played into the other, is dead",
         oneEye,
         {"bbbbbbbbbbbbb", "bbbbbbbbbbbbb", "bbbbbbbbbbbbb", "bbbbbbbbbbbbb", "bbbbbbbbbbbbb", "bbbbbbbbbbbbb",
          "bbbbbbbbbbbbb", "bbbbbbbbbbbbb", "wwwwwwwwwwwww", "wwwwwwwwwwwww", "wwwwwwwwwwwww", "wwwwwwwwwwwww",
          "wwwwwwwwwwwww"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQTrtEstimator e;
        lay(e, c.stones);
        expectOwners(e, c.owners);
    }
}

TEST(TrtEstimator, StonesThatLiveBeforeTheEnd)
{
    // Positions from the check set some moves before the end, and stones of them that the
    // judge keeps alive whoever moves.
    struct Case
    {
        const char* name;
        std::vector<std::string> stones;
        std::vector<std::pair<int, int>> living;
    };
    const Case cases[] = {
        {"black's top-edge stones joined to its two-eyed group through false eyes",
         {".X.X.X.XO....", "OOX.X.XXO....", "..OXOXOOXOO..", "..O.O..O.....", "OOOO.O.......", "OXXO.........",
          "X.XOOO.OOO...", ".X.XXX.XX.OO.", ".X.X..X..XXOO", ".....X....XOX", "........X..XX", ".............",
          "............."},
         {{1, 0}, {2, 1}, {3, 2}, {5, 2}}},
        {"a white stone in atari that the playouts keep (it joins its chains at (2,8))",
         {".........", "...X.....", "..OX...XX", ".OXX..XXO", ".OOXXXOOO", "X.XOOXO..", ".XXXOOOO.", "XXOO.....",
          "XO......."},
         {{1, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQTrtEstimator e;
        lay(e, c.stones);
        const std::vector<int32_t> t = e.territory();
        const int n = e.size();
        for (const auto& [x, y] : c.living) {
            const int32_t colour =
                c.stones[size_t(y)][size_t(x)] == 'X' ? TKQTrtEstimator::OWNER_BLACK : TKQTrtEstimator::OWNER_WHITE;
            EXPECT_EQ(t[size_t(x * n + y)], colour) << "x " << x << " y " << y;
        }
    }
}

namespace {
// The engine's tally on the positions of the check set whose names end in tail; games is
// set to their number.
TKQTrtTally tallyOfKind(const std::vector<TKQTrtJudged>& positions, const std::string& tail, int& games)
{
    TKQTrtTally tally;
    games = 0;
    for (const TKQTrtJudged& p : positions) {
        if (p.name.size() < tail.size() || p.name.compare(p.name.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        TKQTrtEstimator e;
        layJudged(e, p);
        tally.add(tallyJudged(p, e.territory()));
        ++games;
    }
    return tally;
}
} // namespace

TEST(TrtEstimator, FinishedSelfPlayGamesAgreeWithTheJudge)
{
    // The finished games of the check set (names ending in "-end"): at least 98 % of the
    // points and 90 % of the judge's dead stones the same.
    const std::vector<TKQTrtJudged> positions = readJudged(KQ_SOURCE_DIR "/bench/engine/data/positions.txt");
    ASSERT_GE(positions.size(), 150u);
    int games = 0;
    const TKQTrtTally tally = tallyOfKind(positions, "-end", games);
    EXPECT_GE(games, 80);
    EXPECT_GE(tally.pointsPercent(), 98.0);
    EXPECT_GE(tally.deadPercent(), 90.0);
}

TEST(TrtEstimator, LastMovesAgreeWithTheJudgeForEitherSideToMove)
{
    // The last moves before the end of the check set's games (names ending in "-late"), each
    // judged with both sides to move: the engine, not told who moves, agrees with either
    // verdict on at least 98 % of the points and finds 90 % of the stones dead in both.
    const std::vector<TKQTrtJudged> positions =
        bothSides(readJudged(KQ_SOURCE_DIR "/bench/engine/data/positions-by-side.txt"));
    for (const TKQTrtJudged& p : positions)
        EXPECT_FALSE(p.otherOwners.empty()) << p.name << " has both verdicts";
    int games = 0;
    const TKQTrtTally tally = tallyOfKind(positions, "-late", games);
    EXPECT_GE(games, 80);
    EXPECT_GE(tally.pointsPercent(), 98.0);
    EXPECT_GE(tally.deadPercent(), 90.0);
}

TEST(TrtEstimator, GroupThatConnectsOutByOneMoveLives)
{
    // A game of the check set some moves before its end. Black's group at (9,8)-(11,10)
    // has one eye and joins its big group at (8,10): it is in doubt among safe white
    // stones, but its defence there lives, so it is not dead (GNU Go agrees).
    TKQTrtEstimator e;
    lay(e, {".X.......XXX.", "...XXX.XXO.OO", ".XXOOX.XOOOO.", ".OOOX.XXXXO.O", "..O.XXOXX.XOO", ".X.OOXOX.XXXX",
            "...O.OOOXXOOX", ".X.O....OOO.O", "..XO..OO.XXO.", ".X.OOO.OXX.XO", "..XXXXXO.XXXO", ".......XXOOOO",
            "......XOOO.O."});
    std::vector<std::string> owners(13, std::string(13, '?'));
    for (const auto& [x, y] : {std::pair{9, 8}, {10, 8}, {8, 9}, {9, 9}, {11, 9}, {9, 10}, {10, 10}, {11, 10}})
        owners[size_t(y)][size_t(x)] = 'b';
    expectOwners(e, owners);
}

TEST(TrtEstimator, OpenBoundariesAreNeutral)
{
    // A game of the check set a few moves before its end: where the boundary is still
    // open, next to the stones of one side and a step from the other's, nobody owns the
    // point yet ((7,0), (8,0), (0,3); GNU Go agrees, and on (0,2) it leaves white's too).
    TKQTrtEstimator e;
    lay(e, {".........", "..O.O.OOX", "..O.XOOX.", ".OOOOXXX.", ".XXXX....", ".........", ".........", "....X....",
            "........."});
    expectOwners(e, {"wwwwwww--", "wwwwwwwwb", "?wwwwwwb-", "-wwwwbbbb", "-bbbbbbbb", "bbbbbbbbb", "bbbbbbbbb",
                     "bbbbbbbbb", "bbbbbbbbb"});
}

TEST(TrtEstimator, EmptyBoardOwnsNothing)
{
    for (int size : {9, 13, 19}) {
        SCOPED_TRACE(size);
        TKQTrtEstimator e;
        e.newPosition(size);
        for (int32_t v : e.territory())
            EXPECT_EQ(v, TKQTrtEstimator::OWNER_NONE);
    }
}

TEST(TrtEstimator, EnclosedCornerWithInvaderOn19Lines)
{
    std::vector<std::string> rows(19, std::string(19, '.'));
    // Black encloses the upper-left corner on the sixth line; a white stone inside is dead.
    for (size_t i = 0; i <= 5; ++i) {
        rows[5][i] = 'X';
        rows[i][5] = 'X';
    }
    rows[2][2] = 'O';
    // White holds the lower-right corner the same way, with a dead black stone inside.
    for (size_t i = 13; i <= 18; ++i) {
        rows[13][i] = 'O';
        rows[i][13] = 'O';
    }
    rows[16][16] = 'X';
    TKQTrtEstimator e;
    lay(e, rows);
    std::vector<std::string> owners(19, std::string(19, '?'));
    for (size_t i = 0; i <= 4; ++i)
        for (size_t j = 0; j <= 4; ++j) {
            owners[i][j] = 'b';
            owners[14 + i][14 + j] = 'w';
        }
    expectOwners(e, owners);
}

TEST(TrtEstimator, LoneStonesInAFrameworkOn13LinesAreDead)
{
    TKQTrtEstimator e;
    lay(e, {
               ".....XO......",
               "..X..XO..O...",
               ".....XO......",
               "....XOO...O..",
               "..X.XO.......",
               "...XO..O..O..",
               "XXXXO........",
               "OOOOO...X....",
               "..O..O.......",
               "......O...O..",
               "..X..........",
               "....O....O...",
               ".............",
           });
    expectOwners(e, {
                        "bbbbb?wwwwwww",
                        "bbbbb?wwwwwww",
                        "bbbbb?wwwwwww",
                        "bbbbb?wwwwwww",
                        "bbbbb?wwwwwww",
                        "bbbb?wwwwwwww",
                        "bbbbwwwwwwwww",
                        "wwwwwwwwwwwww",
                        "???????????ww",
                        "???????????ww",
                        "??w????????ww",
                        "???????????ww",
                        "???????????ww",
                    });
    EXPECT_EQ(e.territory()[size_t(8 * 13 + 7)], TKQTrtEstimator::OWNER_WHITE) << "lone black stone at (8,7)";
}

TEST(TrtEstimator, SamePositionGivesSameEstimate)
{
    TKQTrtEstimator a, b;
    lay(a, kFinished9);
    // The same stones given in the opposite order.
    b.newPosition(9);
    for (int y = 8; y >= 0; --y)
        for (int x = 8; x >= 0; --x) {
            const char c = kFinished9[size_t(y)][size_t(x)];
            if (c != '.')
                b.addStone(x, y, c == 'X' ? 1 : 2);
        }
    EXPECT_EQ(a.ownership(), b.ownership());
    EXPECT_EQ(a.ownership(), a.ownership());
    EXPECT_EQ(a.territory(), b.territory());
}

TEST(TrtEstimator, SizesBeyondTheBoardAreNotEstimated)
{
    TKQTrtEstimator e;
    e.newPosition(25);
    e.addStone(20, 20, 1);
    const std::vector<int32_t> t = e.territory();
    ASSERT_EQ(t.size(), 625u);
    for (int32_t v : t)
        EXPECT_EQ(v, TKQTrtEstimator::OWNER_NONE);
}

TEST(TrtEstimator, StonesOffTheBoardOrOfOtherColoursAreIgnored)
{
    TKQTrtEstimator e;
    e.newPosition(9);
    e.addStone(9, 0, 1);
    e.addStone(-1, 3, 2);
    e.addStone(4, 4, 3);
    for (int32_t v : e.territory())
        EXPECT_EQ(v, TKQTrtEstimator::OWNER_NONE);
}

TEST(TrtFigures, BothSidesVerdictsJoinAndCountOnlyWhatTheyShare)
{
    // A 2-line position judged once with each side to move: black's stone at (0,0) is dead
    // in both verdicts, white's at (0,1) only with black to move, white's at (1,1) lives in
    // both, and the empty (1,0) is black's with black to move and white's with white to move.
    const char* file = "/tmp/kq_trt_figures_sides.txt";
    {
        std::ofstream out(file);
        out << "position p 2 black\nX. wb\nOO bw\nposition p 2 white\nX. ww\nOO ww\nposition q 2\n.. ..\n.. ..\n";
    }
    const std::vector<TKQTrtJudged> read = readJudged(file);
    std::remove(file);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].toMove, 1);
    EXPECT_EQ(read[1].toMove, 2);
    EXPECT_EQ(read[2].toMove, 0);
    const std::vector<TKQTrtJudged> joined = bothSides(read);
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[0].otherOwners, read[1].owners);
    EXPECT_TRUE(joined[1].otherOwners.empty());

    constexpr int32_t B = TKQTrtEstimator::OWNER_BLACK, W = TKQTrtEstimator::OWNER_WHITE;
    constexpr int32_t N = TKQTrtEstimator::OWNER_NONE;
    // Engine values per point x * 2 + y: (0,0), (0,1), (1,0), (1,1).
    struct Case
    {
        const char* name;
        std::vector<int32_t> engine;
        int agreed, deadFound, falseDead;
    };
    const Case cases[] = {
        {"the verdict with black to move", {W, B, B, W}, 4, 1, 0},
        {"the verdict with white to move", {W, W, W, W}, 4, 1, 0},
        {"black's dead stone alive", {B, W, W, W}, 3, 0, 0},
        {"white's living stone dead", {W, W, W, B}, 3, 1, 1},
        {"the empty point nobody's, against both", {W, W, N, W}, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TKQTrtTally t = tallyJudged(joined[0], c.engine);
        EXPECT_EQ(t.points, 4);
        EXPECT_EQ(t.pointsAgreed, c.agreed);
        EXPECT_EQ(t.dead, 1);
        EXPECT_EQ(t.deadFound, c.deadFound);
        EXPECT_EQ(t.falseDead, c.falseDead);
    }
    // One verdict alone: white's stone at (0,1) is dead with black to move.
    const TKQTrtTally one = tallyJudged(read[0], {W, W, W, W});
    EXPECT_EQ(one.pointsAgreed, 2);
    EXPECT_EQ(one.dead, 2);
    EXPECT_EQ(one.deadFound, 1);
}
