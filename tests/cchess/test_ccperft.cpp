// Counts of all legal move sequences from the opening and from well-known test
// positions, against the published figures.
#include "CCTestUtil.h"

#include <gtest/gtest.h>

namespace {

struct PerftCase
{
    const char* name;
    const char* fen; // empty: the opening set up by ini_StoneToBoard
    // counts[d] is the figure for depth d + 1: from the opening, 44 moves at depth 1 and 1920
    // sequences at depth 2.
    std::vector<std::uint64_t> counts;
};

class CCPerft : public ::testing::TestWithParam<PerftCase>
{};

TEST_P(CCPerft, MatchesPublishedCounts)
{
    const PerftCase& c = GetParam();
    TKQCCBoard bd;
    qint32 side = KQCC_COL_RED;
    if (*c.fen) {
        cctest::load_Fen(bd, QString::fromLatin1(c.fen));
        side = cctest::side_FromFen(QString::fromLatin1(c.fen));
    } else {
        bd.ini_StoneToBoard();
    }
    // All depths run on one board, so perft has to take back each move it makes; a leftover would
    // spoil the next depth and show as a non-empty history.
    for (size_t d = 0; d < c.counts.size(); ++d) {
        int faults = 0;
        EXPECT_EQ(cctest::perft(bd, side, int(d + 1), faults), c.counts[d]) << "depth " << d + 1;
        EXPECT_EQ(faults, 0);
        EXPECT_TRUE(bd.play_history.stone_movs.isEmpty());
    }
}

// The second case loads the opening from text and expects the first three figures of the first
// case, which ties the loader to ini_StoneToBoard. Case names become test names, so they must be
// unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Positions, CCPerft,
    ::testing::Values(
        PerftCase{"Opening", "", {44, 1920, 79666, 3290240}},
        PerftCase{"OpeningFromFen", "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", {44, 1920, 79666}},
        PerftCase{
            "Middlegame", "r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w", {38, 1128, 43929, 1339047}},
        PerftCase{"Tactical", "1cbak4/9/n2a5/2p1p3p/5cp2/2n2N3/6PCP/3AB4/2C6/3A1K1N1 w", {7, 281, 8620, 326201}},
        PerftCase{"Endgame", "5a3/3k5/3aR4/9/5r3/5n3/9/3A1A3/5K3/2BC2B2 w", {25, 424, 9850, 202884}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
