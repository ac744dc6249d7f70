// One territory estimate of a 19-line middle game (target: under 50 ms on one core).
#include "CKQTrtEstimator.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {
// A middle game of about 110 moves.
const std::vector<std::string> kMiddleGame = {
    "...................", "...O..X....X.O.....", "..XO.XOX.....XO.O..", "..XXOO.X...X.XOO...", "...XXO.....O..XXO..",
    "....XO......X..XO..", "...XO.O........XO..", "..XO.........X.XO..", "..XO...........XOO.", "..XO.X....O...X.XO.",
    "...O.......X....XO.", "..OXX......O..XXO..", "..OOX...........O..", "...OX.....X...XXO..", "..OX......O...XOO..",
    "..OX..XX.....XOO...", "...OXXO..O.O.XO....", "....OO.........O...", "...................",
};

void BM_Estimate19(benchmark::State& state)
{
    TKQTrtEstimator e;
    e.newPosition(19);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x) {
            const char c = kMiddleGame[size_t(y)][size_t(x)];
            if (c == 'X' || c == 'O')
                e.addStone(x, y, c == 'X' ? 1 : 2);
        }
    for (auto _ : state)
        benchmark::DoNotOptimize(e.territory());
    state.counters["playouts"] = e.playoutCount();
}
BENCHMARK(BM_Estimate19)->Unit(benchmark::kMillisecond);

void BM_Estimate9Empty(benchmark::State& state)
{
    TKQTrtEstimator e;
    e.newPosition(9);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.territory());
}
BENCHMARK(BM_Estimate9Empty)->Unit(benchmark::kMillisecond);
} // namespace
