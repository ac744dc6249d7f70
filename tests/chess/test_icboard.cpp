#include <gtest/gtest.h>

#include "chess/CKQICBoard.h"
#include "CKQICTestUtil.h"

using namespace kqictest;

struct PerftCase {
  const char* name;
  const char* fen;
  std::vector<quint64> counts;  // depth 1, 2, ...
};

class ICPerft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(ICPerft, MatchesPublishedCounts) {
  const PerftCase& c = GetParam();
  TKQICBoard b;
  b.Is_BeTrsPgnQP = true;
  const int col = setFen(b, QString::fromLatin1(c.fen));
  for (size_t d = 0; d < c.counts.size(); ++d)
    EXPECT_EQ(perft(b, col, int(d) + 1), c.counts[d]) << c.name << " depth " << d + 1;
  EXPECT_EQ(b.play_history.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ICPerft,
    ::testing::Values(
        PerftCase{"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", {20, 400, 8902, 197281}},
        PerftCase{"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039, 97862}},
        PerftCase{"endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238}},
        PerftCase{"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", {6, 264, 9467}},
        PerftCase{"position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", {44, 1486, 62379}}),
    [](const auto& info) { return std::string(info.param.name); });
