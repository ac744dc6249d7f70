// Legal move generation of the Chinese-chess board: all move sequences from the opening
// to a given depth, played with go_Stone and taken back with go_OneBackSt, the last ply
// counted from the legal destination lists. Items are the positions reached.
#include "cchess/CCTestUtil.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CCPerftOpening(benchmark::State& state)
{
    const int depth = int(state.range(0));
    TKQCCBoard bd;
    bd.ini_StoneToBoard();
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        int faults = 0;
        nodes = cctest::perft(bd, KQCC_COL_RED, depth, faults);
        benchmark::DoNotOptimize(nodes);
        if (faults)
            state.SkipWithError("move generation and play disagree");
    }
    state.SetItemsProcessed(std::int64_t(nodes) * state.iterations());
    state.counters["positions"] = double(nodes);
}
BENCHMARK(BM_CCPerftOpening)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// One legal-destination list per piece of the side to move, from the opening.
void BM_CCMoveListsOpening(benchmark::State& state)
{
    TKQCCBoard bd;
    bd.ini_StoneToBoard();
    QList<QPoint> pts;
    bd.get_OneColAllStone(KQCC_COL_RED, &pts);
    std::int64_t moves = 0;
    for (auto _ : state)
        for (const QPoint& p : pts)
            moves += bd.get_StoneMvPts(p).size();
    state.SetItemsProcessed(moves);
}
BENCHMARK(BM_CCMoveListsOpening);

} // namespace
