// Speed of the Go rules, the count and the SGF reader.
#include "go/CKQGoBoard.h"
#include "go/CKQGoSGFInfo.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <random>
#include <utility>
#include <vector>

namespace {

// The plain board the rules are measured against: colours in an array, and a move
// that floods the neighbouring groups with a stack to find their liberties, removes
// those without, refuses suicide and the simple ko retake.
class TPlainBoard
{
public:
    explicit TPlainBoard(int n) : m_n(n), m_col(size_t(n * n), -1), m_mark(size_t(n * n), 0) {}
    int road() const { return m_n; }
    int color(int x, int y) const { return x >= 0 && y >= 0 && x < m_n && y < m_n ? m_col[size_t(x * m_n + y)] : -1; }
    bool play(int x, int y, int colour)
    {
        const int k = x * m_n + y;
        if (m_col[size_t(k)] != -1 || k == m_ko)
            return false;
        m_col[size_t(k)] = colour;
        int captured = 0, lastCaptured = -1;
        int nb[4];
        const int count = neighbours(k, nb);
        for (int i = 0; i < count; ++i)
            if (m_col[size_t(nb[i])] == 3 - colour && !hasLiberty(nb[i])) {
                captured += int(m_group.size());
                lastCaptured = m_group.back();
                for (const int g : m_group)
                    m_col[size_t(g)] = -1;
            }
        if (captured == 0 && !hasLiberty(k)) {
            m_col[size_t(k)] = -1;
            return false;
        }
        // ko: one stone taken by a lone stone whose one liberty is the point taken
        int empty = 0, friends = 0;
        for (int i = 0; i < count; ++i) {
            empty += m_col[size_t(nb[i])] == -1;
            friends += m_col[size_t(nb[i])] == colour;
        }
        m_ko = captured == 1 && empty == 1 && friends == 0 ? lastCaptured : -1;
        return true;
    }
    void pass() { m_ko = -1; }

private:
    int neighbours(int k, int out[4]) const
    {
        const int x = k / m_n, y = k % m_n;
        int c = 0;
        if (x > 0)
            out[c++] = k - m_n;
        if (x + 1 < m_n)
            out[c++] = k + m_n;
        if (y > 0)
            out[c++] = k - 1;
        if (y + 1 < m_n)
            out[c++] = k + 1;
        return c;
    }
    // Floods the group at k into m_group until it touches an empty point; whether it did.
    bool hasLiberty(int k)
    {
        ++m_stamp;
        m_group.clear();
        m_stack.clear();
        m_stack.push_back(k);
        m_mark[size_t(k)] = m_stamp;
        const int colour = m_col[size_t(k)];
        while (!m_stack.empty()) {
            const int p = m_stack.back();
            m_stack.pop_back();
            m_group.push_back(p);
            int nb[4];
            const int count = neighbours(p, nb);
            for (int i = 0; i < count; ++i) {
                const int q = nb[i];
                if (m_col[size_t(q)] == -1)
                    return true;
                if (m_col[size_t(q)] == colour && m_mark[size_t(q)] != m_stamp) {
                    m_mark[size_t(q)] = m_stamp;
                    m_stack.push_back(q);
                }
            }
        }
        return false;
    }
    int m_n;
    std::vector<int> m_col, m_mark, m_group, m_stack;
    int m_stamp = 0;
    int m_ko = -1;
};

// The two boards behind one face for the random games.
struct TRulesBoard
{
    TKQGoBoard b;
    QList<QPoint> ret;
    explicit TRulesBoard(int n) : b(n) {}
    int road() const { return b.board_road; }
    int color(int x, int y) const { return b.get_StoneColor(x, y); }
    bool play(int x, int y, int colour)
    {
        b.set_Stone(x, y, colour, &ret);
        return ret.first() != QPoint(-1, -1);
    }
    void pass(int colour) { b.pass_One(colour); }
};
struct TPlainFace
{
    TPlainBoard b;
    explicit TPlainFace(int n) : b(n) {}
    int road() const { return b.road(); }
    int color(int x, int y) const { return b.color(x, y); }
    bool play(int x, int y, int colour) { return b.play(x, y, colour); }
    void pass(int) { b.pass(); }
};

template <class B>
bool isOwnEye(const B& b, int x, int y, int colour)
{
    const int n = b.road();
    const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
    for (int i = 0; i < 4; ++i) {
        const int nx = x + dx[i], ny = y + dy[i];
        if (nx >= 0 && ny >= 0 && nx < n && ny < n && b.color(nx, ny) != colour)
            return false;
    }
    return true;
}

// Plays random legal moves (not into own eyes) until none is left or maxMoves are played;
// returns the number of accepted moves. Points are drawn one at a time without
// repetition (a partial shuffle), so a move costs the board's work and a few draws.
template <class B>
int playRandomGame(B& b, std::mt19937& rng, int maxMoves)
{
    const int n = b.road();
    const int count = n * n;
    std::vector<int> points(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
        points[size_t(k)] = k;
    int colour = 1, played = 0, passes = 0;
    while (played < maxMoves && passes < 2) {
        bool moved = false;
        for (int i = 0; i < count && !moved; ++i) {
            const int j = i + int(rng() % unsigned(count - i));
            std::swap(points[size_t(i)], points[size_t(j)]);
            const int k = points[size_t(i)];
            const int x = k / n, y = k % n;
            if (b.color(x, y) != -1 || isOwnEye(b, x, y, colour))
                continue;
            moved = b.play(x, y, colour);
        }
        if (moved) {
            ++played;
            passes = 0;
        } else {
            b.pass(colour);
            ++passes;
        }
        colour = 3 - colour;
    }
    return played;
}

// Plays games of 250 moves at most from the seed; moves played and seconds taken.
template <class B>
std::pair<int64_t, double> randomGames(int games, unsigned seed)
{
    std::mt19937 rng(seed);
    int64_t moves = 0;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < games; ++i) {
        B b(19);
        moves += playRandomGame(b, rng, 250);
    }
    return {moves, double(t.nsecsElapsed()) / 1e9};
}

// The rules' random games, and their speed over the plain board's on games of the
// same seed, played right after (so that the ratio holds on a loaded machine; the aim
// is at least 1).
void BM_RandomGames19(benchmark::State& state)
{
    std::mt19937 rng(12345);
    int64_t moves = 0, games = 0;
    QElapsedTimer t;
    t.start();
    for (auto _ : state) {
        TRulesBoard b(19);
        moves += playRandomGame(b, rng, 250);
        ++games;
    }
    const double ours = double(moves) / (double(t.nsecsElapsed()) / 1e9);
    const auto [plainMoves, plainSeconds] = randomGames<TPlainFace>(int(games), 12345);
    const double plain = double(plainMoves) / plainSeconds;
    state.counters["moves/s"] = ours;
    state.counters["plain_moves/s"] = plain;
    state.counters["ratio_to_plain"] = ours / plain;
}
BENCHMARK(BM_RandomGames19)->Unit(benchmark::kMillisecond);

void BM_CountFinishedGame19(benchmark::State& state)
{
    std::mt19937 rng(777);
    TRulesBoard face(19);
    playRandomGame(face, rng, 2000);
    TKQGoBoard& b = face.b;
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
            TRulesBoard face(19);
            playRandomGame(face, rng, 250);
            const TKQGoBoard& b = face.b;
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
