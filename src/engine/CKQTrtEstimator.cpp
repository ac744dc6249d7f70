#include "CKQTrtEstimator.h"

#include <algorithm>

namespace {

// Small fast generator (xorshift64*), seeded from the position.
class Random
{
public:
    explicit Random(uint64_t seed) : m_state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint32_t next()
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return uint32_t((m_state * 0x2545F4914F6CDD1Dull) >> 32);
    }
    uint32_t below(uint32_t n) { return uint32_t((uint64_t(next()) * n) >> 32); }

private:
    uint64_t m_state;
};

using Colour = TKQTrtBoard::Colour;

// An answer to the last move: capture a chain of the last mover that is in atari, or
// save an own chain next to it that is in atari when its liberty gives room.
int answerLastMove(const TKQTrtBoard& b, int last, Colour toMove)
{
    if (last == TKQTrtBoard::PASS)
        return TKQTrtBoard::PASS;
    for (int d : b.dirs()) {
        const int q = last + d;
        if (b.at(q) == TKQTrtBoard::opponent(toMove) && b.inAtari(q)) {
            const int lib = b.atariLiberty(q);
            if (b.isLegal(lib, toMove))
                return lib;
        }
    }
    for (int d : b.dirs()) {
        const int q = last + d;
        if (b.at(q) == toMove && b.inAtari(q)) {
            const int lib = b.atariLiberty(q);
            int room = 0;
            for (int e : b.dirs())
                room += b.at(lib + e) == TKQTrtBoard::EMPTY;
            if (room >= 2 && b.isLegal(lib, toMove))
                return lib;
        }
    }
    return TKQTrtBoard::PASS;
}

// A move that leaves its own chain in atari without capturing anything.
bool isSelfAtari(const TKQTrtBoard& b, int p, Colour c)
{
    int libs = 0;
    for (int d : b.dirs()) {
        const int q = p + d;
        const Colour qc = b.at(q);
        if (qc == TKQTrtBoard::EMPTY)
            ++libs;
        else if (qc == c && !b.inAtari(q))
            libs += 2; // the joined chain keeps a liberty of its own
        else if (qc == TKQTrtBoard::opponent(c) && b.inAtari(q))
            return false; // it captures
    }
    return libs < 2;
}

int chooseMove(const TKQTrtBoard& b, int last, Colour toMove, Random& rng)
{
    const int answer = answerLastMove(b, last, toMove);
    if (answer != TKQTrtBoard::PASS && rng.below(8) != 0)
        return answer;
    // Often a reply next to the last move, as local fights go.
    if (last != TKQTrtBoard::PASS && rng.below(2) == 0) {
        const int s = b.stride();
        const int around[8] = {-1, 1, -s, s, -s - 1, -s + 1, s - 1, s + 1};
        const int first = int(rng.below(8));
        for (int i = 0; i < 8; ++i) {
            const int p = last + around[(first + i) % 8];
            if (b.at(p) == TKQTrtBoard::EMPTY && b.isLegal(p, toMove) && !b.isEye(p, toMove) &&
                !isSelfAtari(b, p, toMove))
                return p;
        }
    }
    const int count = b.emptyCount();
    if (count == 0)
        return TKQTrtBoard::PASS;
    const int start = int(rng.below(uint32_t(count)));
    for (int i = 0; i < count; ++i) {
        const int p = b.emptyAt((start + i) % count);
        if (b.isLegal(p, toMove) && !b.isEye(p, toMove) && !isSelfAtari(b, p, toMove))
            return p;
    }
    return TKQTrtBoard::PASS;
}

// Plays one game to its end and adds +1 / -1 per point owned by black / white.
void playout(TKQTrtBoard b, Colour toMove, Random& rng, std::vector<int>& score)
{
    const int n = b.size();
    const int limit = 3 * n * n;
    int passes = 0;
    int last = TKQTrtBoard::PASS;
    for (int moves = 0; passes < 2 && moves < limit; ++moves) {
        const int p = chooseMove(b, last, toMove, rng);
        passes = p == TKQTrtBoard::PASS ? passes + 1 : 0;
        b.play(p, toMove);
        last = p;
        toMove = TKQTrtBoard::opponent(toMove);
    }
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const int p = b.point(x, y);
            Colour owner = b.at(p);
            if (owner == TKQTrtBoard::EMPTY) {
                bool black = false, white = false;
                for (int d : b.dirs()) {
                    black |= b.at(p + d) == TKQTrtBoard::BLACK;
                    white |= b.at(p + d) == TKQTrtBoard::WHITE;
                }
                owner = black == white ? TKQTrtBoard::EMPTY : (black ? TKQTrtBoard::BLACK : TKQTrtBoard::WHITE);
            }
            if (owner == TKQTrtBoard::BLACK)
                ++score[x * n + y];
            else if (owner == TKQTrtBoard::WHITE)
                --score[x * n + y];
        }
}

} // namespace

void TKQTrtEstimator::newPosition(int size)
{
    m_size = std::max(size, 1);
    m_supported = m_size >= 2 && m_size <= TKQTrtBoard::MAX_SIZE;
    m_stones.clear();
}

void TKQTrtEstimator::addStone(int x, int y, int colour)
{
    if (x < 0 || y < 0 || x >= m_size || y >= m_size)
        return;
    if (colour != TKQTrtBoard::BLACK && colour != TKQTrtBoard::WHITE)
        return;
    m_stones.push_back({x, y, colour});
}

int TKQTrtEstimator::playoutCount() const
{
    // About the same work on every size: a 19-line estimate stays well below 50 ms.
    return std::clamp(128000 / (m_size * m_size), 300, 2000) & ~1;
}

std::vector<double> TKQTrtEstimator::ownership() const
{
    if (!m_supported)
        return std::vector<double>(static_cast<size_t>(m_size * m_size), 0.0);
    TKQTrtBoard base;
    base.reset(m_size);
    // A point given twice keeps its first stone; the stones are then set up in point
    // order, so that the order they came in does not matter.
    std::vector<Stone> stones;
    std::vector<bool> taken(size_t(m_size * m_size), false);
    for (const Stone& s : m_stones)
        if (!taken[size_t(s.x * m_size + s.y)]) {
            taken[size_t(s.x * m_size + s.y)] = true;
            stones.push_back(s);
        }
    std::sort(stones.begin(), stones.end(),
              [](const Stone& a, const Stone& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    uint64_t seed = 0xC0FFEE1234567ull + uint64_t(m_size);
    for (const Stone& s : stones) {
        const int p = base.point(s.x, s.y);
        base.setup(p, Colour(s.colour));
        // Order-free mix of the stones: the same position always gives the same seed.
        uint64_t h = uint64_t(p * 4 + s.colour) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        seed += h * 0xBF58476D1CE4E5B9ull;
    }
    const int n = m_size * m_size;
    std::vector<int> score(size_t(n), 0);
    Random rng(seed);
    const int count = playoutCount();
    // Half of the playouts start with each side: the side to move is not known.
    for (int i = 0; i < count; ++i)
        playout(base, i % 2 ? TKQTrtBoard::WHITE : TKQTrtBoard::BLACK, rng, score);
    std::vector<double> result(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        result[size_t(k)] = double(score[size_t(k)]) / count;
    return result;
}

std::vector<int32_t> TKQTrtEstimator::territory() const
{
    const std::vector<double> own = ownership();
    std::vector<int32_t> result(own.size(), OWNER_NONE);
    if (!m_supported)
        return result;
    std::vector<int> stoneAt(own.size(), 0);
    for (const Stone& s : m_stones)
        if (stoneAt[size_t(s.x * m_size + s.y)] == 0)
            stoneAt[size_t(s.x * m_size + s.y)] = s.colour;
    for (size_t k = 0; k < own.size(); ++k) {
        const double o = own[k];
        if (stoneAt[k] == OWNER_BLACK)
            result[k] = o < -DEAD_THRESHOLD ? OWNER_WHITE : OWNER_BLACK;
        else if (stoneAt[k] == OWNER_WHITE)
            result[k] = o > DEAD_THRESHOLD ? OWNER_BLACK : OWNER_WHITE;
        else if (o > OWNER_THRESHOLD)
            result[k] = OWNER_BLACK;
        else if (o < -OWNER_THRESHOLD)
            result[k] = OWNER_WHITE;
    }
    return result;
}
