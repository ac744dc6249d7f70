// Speed of the Go rules, the count and the SGF reader.
#include "go/CKQGoBoard.h"
#include "go/CKQGoSGFInfo.h"

#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

namespace {

bool isOwnEye(const TKQGoBoard& b, int x, int y, int colour)
{
    const int n = b.board_road;
    const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
    for (int i = 0; i < 4; ++i) {
        const int nx = x + dx[i], ny = y + dy[i];
        if (nx >= 0 && ny >= 0 && nx < n && ny < n && b.get_StoneColor(nx, ny) != colour)
            return false;
    }
    return true;
}

// Plays random legal moves (not into own eyes) until none is left or maxMoves are played;
// returns the number of accepted moves. Points are drawn one at a time without
// repetition (a partial shuffle), so a move costs the board's work and a few draws.
int playRandomGame(TKQGoBoard& b, std::mt19937& rng, int maxMoves)
{
    const int n = b.board_road;
    const int count = n * n;
    std::vector<int> points(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
        points[size_t(k)] = k;
    QList<QPoint> ret;
    int colour = 1, played = 0, passes = 0;
    while (played < maxMoves && passes < 2) {
        bool moved = false;
        for (int i = 0; i < count && !moved; ++i) {
            const int j = i + int(rng() % unsigned(count - i));
            std::swap(points[size_t(i)], points[size_t(j)]);
            const int k = points[size_t(i)];
            const int x = k / n, y = k % n;
            if (b.get_StoneColor(x, y) != -1 || isOwnEye(b, x, y, colour))
                continue;
            b.set_Stone(x, y, colour, &ret);
            moved = ret.first() != QPoint(-1, -1);
        }
        if (moved) {
            ++played;
            passes = 0;
        } else {
            b.pass_One(colour);
            ++passes;
        }
        colour = 3 - colour;
    }
    return played;
}

void BM_RandomGames19(benchmark::State& state)
{
    std::mt19937 rng(12345);
    int64_t moves = 0;
    for (auto _ : state) {
        TKQGoBoard b(19);
        moves += playRandomGame(b, rng, 250);
    }
    state.counters["moves/s"] = benchmark::Counter(double(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomGames19)->Unit(benchmark::kMillisecond);

void BM_CountFinishedGame19(benchmark::State& state)
{
    std::mt19937 rng(777);
    TKQGoBoard b(19);
    playRandomGame(b, rng, 2000);
    for (auto _ : state) {
        b.calc_Start();
        benchmark::DoNotOptimize(b.alive_double);
    }
}
BENCHMARK(BM_CountFinishedGame19)->Unit(benchmark::kMicrosecond);

// A collection of records of random 19-line games, as the writer makes them.
const QStringList& recordCollection()
{
    static const QStringList records = [] {
        QStringList list;
        std::mt19937 rng(99);
        for (int i = 0; i < 400; ++i) {
            TKQGoBoard b(19);
            playRandomGame(b, rng, 250);
            TKQGoSGFInfo r;
            r.initial_sgf();
            r.game_black = QStringLiteral("black %1").arg(i);
            r.game_white = QStringLiteral("white %1").arg(i);
            r.game_datetime = QStringLiteral("2026-12-21 08:15");
            r.game_rule = QStringLiteral("chn");
            r.game_result = QStringLiteral("BC+3.25");
            r.stone_id = b.play_history.stone_id;
            list << r.create_SgfString();
        }
        return list;
    }();
    return records;
}

void BM_ParseRecordCollection(benchmark::State& state)
{
    const QStringList& records = recordCollection();
    int64_t bytes = 0;
    for (const QString& s : records)
        bytes += s.toUtf8().size();
    for (auto _ : state) {
        for (const QString& s : records) {
            TKQGoSGFInfo r;
            benchmark::DoNotOptimize(r.loadFromString(s, false));
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["records"] = double(records.size());
}
BENCHMARK(BM_ParseRecordCollection)->Unit(benchmark::kMillisecond);

} // namespace
