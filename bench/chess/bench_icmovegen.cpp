// Legal move generation of the international-chess board: all move sequences of depth 4
// from the start position (197281 positions), counted as positions per second.

#include <benchmark/benchmark.h>

#include "CKQICTestUtil.h"

namespace {

void runPerft(benchmark::State& state, bool notation) {
  TKQICBoard b;
  b.ini_StoneToBoard();
  b.Is_BeTrsPgnQP = !notation;
  const int depth = int(state.range(0));
  quint64 nodes = 0;
  for (auto _ : state) {
    const quint64 n = kqictest::perft(b, KQIC_WHITE, depth);
    benchmark::DoNotOptimize(n);
    nodes += n;
  }
  state.counters["positions/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

// The board as the rooms use it, writing the move text of every move played.
void BM_ICPerftStart(benchmark::State& state) { runPerft(state, true); }
// With move texts switched off, as the record-study board replays.
void BM_ICPerftStartNoNotation(benchmark::State& state) { runPerft(state, false); }

}  // namespace

BENCHMARK(BM_ICPerftStart)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ICPerftStartNoNotation)->Arg(4)->Unit(benchmark::kMillisecond);
