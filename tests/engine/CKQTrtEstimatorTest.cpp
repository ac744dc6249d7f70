// The territory engine on real positions: settled areas, dead stones, determinism.
#include "CKQTrtBoard.h"
#include "CKQTrtEstimator.h"

#include <gtest/gtest.h>

#include <string>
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

// Expected owners in diagram form: 'b' black, 'w' white, '?' not checked.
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
            }
        }
}

// A finished 9-line game: black owns the left, white the right; the white stone at
// (1,7) is dead inside black's area and the black stone at (7,4) inside white's.
const std::vector<std::string> kFinished9 = {
    "..XO.....", "..XOO.O..", ".XXXO....", "X.X.XOOO.", "XX.XXO.X.", ".X.XO.O..", "..XXO.OO.", ".O.XO....", "..XXO....",
};

} // namespace

TEST(TrtBoard, CapturesKoAndSuicide)
{
    TKQTrtBoard b;
    b.reset(9);
    // Ko shape in the corner: black captures at (2,1), white may not retake at once.
    b.setup(b.point(1, 0), TKQTrtBoard::BLACK);
    b.setup(b.point(0, 1), TKQTrtBoard::BLACK);
    b.setup(b.point(1, 2), TKQTrtBoard::BLACK);
    b.setup(b.point(1, 1), TKQTrtBoard::WHITE);
    b.setup(b.point(2, 0), TKQTrtBoard::WHITE);
    b.setup(b.point(3, 1), TKQTrtBoard::WHITE);
    b.setup(b.point(2, 2), TKQTrtBoard::WHITE);
    ASSERT_TRUE(b.isLegal(b.point(2, 1), TKQTrtBoard::BLACK));
    EXPECT_EQ(b.play(b.point(2, 1), TKQTrtBoard::BLACK), 1);
    EXPECT_EQ(b.at(b.point(1, 1)), TKQTrtBoard::EMPTY);
    EXPECT_EQ(b.koPoint(), b.point(1, 1));
    EXPECT_FALSE(b.isLegal(b.point(1, 1), TKQTrtBoard::WHITE));
    // Suicide in the corner surrounded by white.
    b.setup(b.point(8, 7), TKQTrtBoard::WHITE);
    b.setup(b.point(7, 8), TKQTrtBoard::WHITE);
    EXPECT_FALSE(b.isLegal(b.point(8, 8), TKQTrtBoard::BLACK));
    EXPECT_TRUE(b.isLegal(b.point(8, 8), TKQTrtBoard::WHITE));
    EXPECT_TRUE(b.isEye(b.point(8, 8), TKQTrtBoard::WHITE));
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
