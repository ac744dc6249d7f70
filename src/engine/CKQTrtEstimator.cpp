#include "CKQTrtEstimator.h"
#include "CKQTrtLife.h"
#include "CKQTrtReader.h"
#include "CKQTrtShapes.h"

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

// Chains of up to this many stones may be given up in atari: that takes an eye away.
constexpr int kSacrificeStones = 3;

// A move that leaves its own chain in atari without capturing anything, when that chain
// is more than a few stones.
bool isBadSelfAtari(const TKQTrtBoard& b, int p, Colour c)
{
    for (int d : b.dirs()) {
        const int q = p + d;
        if (b.at(q) == TKQTrtBoard::opponent(c) && b.inAtari(q))
            return false; // it captures
    }
    int stones = 0;
    if (b.libertiesAfter(p, c, 2, stones) >= 2)
        return false;
    return stones > kSacrificeStones;
}

bool isPlayable(const TKQTrtBoard& b, int p, Colour c)
{
    return b.at(p) == TKQTrtBoard::EMPTY && b.isLegal(p, c) && !b.isEye(p, c) && !isBadSelfAtari(b, p, c);
}

// A playable point next to the last move (of the eight around it) that passes the test,
// starting at a random one; PASS when none.
template <typename Test>
int nextToLast(const TKQTrtBoard& b, int last, Colour toMove, Random& rng, Test test)
{
    const int s = b.stride();
    const int around[8] = {-1, 1, -s, s, -s - 1, -s + 1, s - 1, s + 1};
    const int first = int(rng.below(8));
    for (int i = 0; i < 8; ++i) {
        const int p = last + around[(first + i) % 8];
        if (b.at(p) == TKQTrtBoard::EMPTY && test(p) && isPlayable(b, p, toMove))
            return p;
    }
    return TKQTrtBoard::PASS;
}

// The playout policy, each step tried in turn: the answer to an atari of the last move
// (7 times in 8), a good shape next to it (9 in 10), any point next to it (1 in 2),
// else a random playable point; PASS when there is none.
int chooseMove(const TKQTrtBoard& b, int last, Colour toMove, Random& rng)
{
    const int answer = answerLastMove(b, last, toMove);
    if (answer != TKQTrtBoard::PASS && rng.below(8) != 0)
        return answer;
    if (last != TKQTrtBoard::PASS) {
        if (rng.below(10) != 0) {
            const int p = nextToLast(b, last, toMove, rng, [&](int q) { return TKQTrtShapes::matches(b, q); });
            if (p != TKQTrtBoard::PASS)
                return p;
        }
        if (rng.below(2) != 0) {
            const int p = nextToLast(b, last, toMove, rng, [](int) { return true; });
            if (p != TKQTrtBoard::PASS)
                return p;
        }
    }
    const int count = b.emptyCount();
    if (count == 0)
        return TKQTrtBoard::PASS;
    const int start = int(rng.below(uint32_t(count)));
    for (int i = 0; i < count; ++i) {
        const int p = b.emptyAt((start + i) % count);
        if (isPlayable(b, p, toMove))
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

// How often the chain at p (colour c) still stands when c first plays its best defence
// among the moves given (then the opponent moves): the highest mean ownership, seen from
// c, of that chain over playouts count after each defence; -1 when none is legal.
double bestDefence(const TKQTrtBoard& b, int p, const std::vector<int>& moves, int count, Random& rng)
{
    const Colour c = b.at(p);
    const int n = b.size();
    const int k = (p % b.stride() - 1) * n + (p / b.stride() - 1);
    double best = -1;
    std::vector<int> score(size_t(n * n));
    for (int d : moves) {
        if (!b.isLegal(d, c))
            continue;
        TKQTrtBoard after = b;
        after.play(d, c);
        std::fill(score.begin(), score.end(), 0);
        for (int i = 0; i < count; ++i)
            playout(after, TKQTrtBoard::opponent(c), rng, score);
        best = std::max(best, (c == TKQTrtBoard::BLACK ? 1 : -1) * double(score[size_t(k)]) / count);
    }
    return best;
}

// The defences tried for the chain at p: its liberties, and the liberty of every
// opponent chain next to it in atari (a capture), in point order, without doubles.
std::vector<int> defencesOf(const TKQTrtBoard& b, int p)
{
    std::vector<int> moves;
    const Colour c = b.at(p);
    int s = p;
    do {
        for (int d : b.dirs()) {
            const int q = s + d;
            if (b.at(q) == TKQTrtBoard::EMPTY)
                moves.push_back(q);
            else if (b.at(q) == TKQTrtBoard::opponent(c) && b.inAtari(q))
                moves.push_back(b.atariLiberty(q));
        }
        s = b.nextStone(s);
    } while (s != p);
    std::sort(moves.begin(), moves.end());
    moves.erase(std::unique(moves.begin(), moves.end()), moves.end());
    return moves;
}

// Steps from every point to the nearest living stone of c (alive per stone, 1 living),
// going through empty points and stones that are not living; a large number when none.
std::vector<int> stepsToLiving(const TKQTrtBoard& b, const std::vector<int8_t>& alive, Colour c)
{
    constexpr int far = 1 << 20;
    std::vector<int> steps(size_t(TKQTrtBoard::MAX_POINTS), far);
    std::vector<int> queue;
    for (int p = 0; p < TKQTrtBoard::MAX_POINTS; ++p)
        if (b.at(p) == c && alive[size_t(p)] > 0) {
            steps[size_t(p)] = 0;
            queue.push_back(p);
        }
    for (size_t i = 0; i < queue.size(); ++i)
        for (int d : b.dirs()) {
            const int q = queue[i] + d;
            if (b.at(q) == TKQTrtBoard::EDGE || steps[size_t(q)] != far || alive[size_t(q)] > 0)
                continue;
            steps[size_t(q)] = steps[size_t(queue[i])] + 1;
            queue.push_back(q);
        }
    return steps;
}

// Whether the empty point p is a one-point eye of c: every neighbour c or the edge.
bool isOnePointEye(const TKQTrtBoard& b, int p, Colour c)
{
    for (int d : b.dirs())
        if (b.at(p + d) != c && b.at(p + d) != TKQTrtBoard::EDGE)
            return false;
    return true;
}

// The seki at the empty point s, if there is one: living chains of both sides next to
// it, each with exactly two liberties, s and a one-point eye of its own. Neither side
// may then play at s (it would leave its chain in atari in its eye) nor in the other's
// eye: both live, and s and the eyes belong to nobody. Sets eyes to those eyes.
bool isSekiPoint(const TKQTrtBoard& b, const std::vector<int8_t>& alive, int s, std::vector<int>& eyes)
{
    eyes.clear();
    bool black = false, white = false;
    for (int d : b.dirs()) {
        const int q = s + d;
        const Colour c = b.at(q);
        if (c != TKQTrtBoard::BLACK && c != TKQTrtBoard::WHITE)
            continue;
        if (alive[size_t(q)] <= 0)
            return false;
        int libs[3];
        if (b.liberties(q, libs, 3) != 2)
            return false;
        const int eye = libs[0] == s ? libs[1] : libs[0];
        if (!isOnePointEye(b, eye, c))
            return false;
        eyes.push_back(eye);
        (c == TKQTrtBoard::BLACK ? black : white) = true;
    }
    return black && white;
}

// Sets the verdict of every stone of the chain at p.
void setChain(const TKQTrtBoard& b, std::vector<int8_t>& alive, int p, int8_t verdict)
{
    int s = p;
    do {
        alive[size_t(s)] = verdict;
        s = b.nextStone(s);
    } while (s != p);
}

// Whether p is the stone that names its chain.
bool isFirstStone(const TKQTrtBoard& b, int p)
{
    return b.chainOf(p) == p;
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

std::vector<TKQTrtEstimator::Stone> TKQTrtEstimator::orderedStones() const
{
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
    return stones;
}

std::vector<double> TKQTrtEstimator::ownership() const
{
    if (!m_supported)
        return std::vector<double>(static_cast<size_t>(m_size * m_size), 0.0);
    TKQTrtBoard base;
    base.reset(m_size);
    uint64_t seed = 0xC0FFEE1234567ull + uint64_t(m_size);
    for (const Stone& s : orderedStones()) {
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
    const int n = m_size;
    std::vector<int32_t> result(size_t(n * n), OWNER_NONE);
    if (!m_supported)
        return result;
    const std::vector<double> own = ownership();
    TKQTrtBoard b;
    b.reset(n);
    for (const Stone& s : orderedStones())
        b.setup(b.point(s.x, s.y), Colour(s.colour));
    const auto ownAt = [&](int p) { return own[size_t((p % b.stride() - 1) * n + (p / b.stride() - 1))]; };

    // Per chain: alive or dead, from the mean ownership of its stones (seen from its own
    // side) and of the opponent's stones next to it or to its liberties.
    std::vector<int8_t> alive(size_t(TKQTrtBoard::MAX_POINTS), 0); // per stone: 1 alive, -1 dead
    std::vector<int> mark(size_t(TKQTrtBoard::MAX_POINTS), 0);
    int round = 0;
    uint64_t seed = 0x5EEDD5EEDull;
    for (int p = 0; p < TKQTrtBoard::MAX_POINTS; ++p)
        seed = (seed ^ uint64_t(b.at(p))) * 0x100000001B3ull;
    Random rng(seed);
    std::vector<std::pair<std::vector<int>, int>> doubtful; // defences and a stone, per chain
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const int p = b.point(x, y);
            const Colour c = b.at(p);
            if (c == TKQTrtBoard::EMPTY || alive[size_t(p)] != 0)
                continue;
            const double side = c == TKQTrtBoard::BLACK ? 1 : -1;
            double sum = 0, enemySum = 0;
            int stones = 0, enemies = 0;
            ++round;
            const auto noteEnemy = [&](int q) {
                if (b.at(q) == TKQTrtBoard::opponent(c) && mark[size_t(q)] != round) {
                    mark[size_t(q)] = round;
                    enemySum -= side * ownAt(q);
                    ++enemies;
                }
            };
            int s = p;
            do {
                sum += side * ownAt(s);
                ++stones;
                for (int d : b.dirs()) {
                    noteEnemy(s + d);
                    if (b.at(s + d) == TKQTrtBoard::EMPTY)
                        for (int e : b.dirs())
                            noteEnemy(s + d + e);
                }
                s = b.nextStone(s);
            } while (s != p);
            const double mean = sum / stones;
            const double enemy = enemies ? enemySum / enemies : -1.0; // none: no gap
            bool dead = mean < -DEAD_THRESHOLD || enemy - mean > SAFE_GAP;
            if (dead && mean >= -DEAD_THRESHOLD)
                doubtful.emplace_back(defencesOf(b, p), p);
            s = p;
            do {
                alive[size_t(s)] = dead ? -1 : 1;
                s = b.nextStone(s);
            } while (s != p);
        }

    // A chain in doubt (dead by the gap alone) is dead only when it also falls after its
    // best defence. Those with the fewest defences are checked first, as long as the
    // playouts for all of their defences fit in what is left of DEFENCE_SHARE.
    std::sort(doubtful.begin(), doubtful.end(), [](const auto& l, const auto& r) {
        return l.first.size() != r.first.size() ? l.first.size() < r.first.size() : l.second < r.second;
    });
    int budget = int(DEFENCE_SHARE * playoutCount());
    for (const auto& [moves, p] : doubtful) {
        const int cost = int(moves.size()) * defencePlayouts();
        if (cost > budget)
            break;
        budget -= cost;
        if (bestDefence(b, p, moves, defencePlayouts(), rng) >= DEFENDED) {
            int s = p;
            do {
                alive[size_t(s)] = 1;
                s = b.nextStone(s);
            } while (s != p);
        }
    }

    // Chains short of liberties are read out, those with the fewest first: one that is
    // captured even when it moves first is dead, unless the playouts keep it (see
    // KEPT_BY_PLAYOUTS). A chain the playouts gave up that is next to such a chain has won
    // their race: it lives unless it can be captured itself.
    std::vector<std::pair<int, int>> shortOfLiberties; // liberties and a stone, per chain
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const int p = b.point(x, y);
            int libs[READ_LIBERTIES + 1];
            if (b.at(p) != TKQTrtBoard::EMPTY && isFirstStone(b, p) &&
                b.liberties(p, libs, READ_LIBERTIES + 1) <= READ_LIBERTIES)
                shortOfLiberties.emplace_back(b.liberties(p, libs, READ_LIBERTIES + 1), p);
        }
    std::sort(shortOfLiberties.begin(), shortOfLiberties.end());
    TKQTrtReader reader(READ_NODES);
    std::vector<int> captured;
    for (const auto& [libs, p] : shortOfLiberties) {
        const double kept = (b.at(p) == TKQTrtBoard::BLACK ? 1 : -1) * ownAt(p);
        if (kept <= KEPT_BY_PLAYOUTS && reader.read(b, p, true, READ_NODES_EACH) == TKQTrtFate::CAPTURED) {
            setChain(b, alive, p, -1);
            captured.push_back(p);
        }
    }
    for (int p : captured) {
        std::vector<int> winners;
        int s = p;
        do {
            for (int d : b.dirs()) {
                const int q = s + d;
                if (b.at(q) == TKQTrtBoard::opponent(b.at(p)) && alive[size_t(q)] < 0 &&
                    std::find(captured.begin(), captured.end(), b.chainOf(q)) == captured.end() &&
                    std::find(winners.begin(), winners.end(), b.chainOf(q)) == winners.end())
                    winners.push_back(b.chainOf(q));
            }
            s = b.nextStone(s);
        } while (s != p);
        for (int q : winners)
            if (reader.read(b, q, false, READ_NODES_EACH) == TKQTrtFate::ESCAPES)
                setChain(b, alive, q, 1);
    }

    // A group with two eyes lives, whatever the playouts made of it.
    std::vector<bool> twoEyed(size_t(TKQTrtBoard::MAX_POINTS), false);
    markTwoEyedGroups(b, TKQTrtBoard::BLACK, twoEyed);
    markTwoEyedGroups(b, TKQTrtBoard::WHITE, twoEyed);
    for (int p = 0; p < TKQTrtBoard::MAX_POINTS; ++p)
        if (twoEyed[size_t(p)])
            alive[size_t(p)] = 1;

    // Unconditional life goes before the playouts: such chains live, and stones in their
    // eyes are dead.
    std::vector<bool> safeBlack(size_t(TKQTrtBoard::MAX_POINTS), false);
    std::vector<bool> safeWhite(size_t(TKQTrtBoard::MAX_POINTS), false);
    markUnconditionalLife(b, TKQTrtBoard::BLACK, safeBlack);
    markUnconditionalLife(b, TKQTrtBoard::WHITE, safeWhite);
    const auto safeFor = [&](Colour c, int p) {
        return c == TKQTrtBoard::BLACK ? safeBlack[size_t(p)] : safeWhite[size_t(p)];
    };
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const int p = b.point(x, y);
            const Colour c = b.at(p);
            if (c != TKQTrtBoard::EMPTY && safeFor(c, p))
                alive[size_t(p)] = 1;
            else if (c != TKQTrtBoard::EMPTY && safeFor(TKQTrtBoard::opponent(c), p))
                alive[size_t(p)] = -1;
        }

    // Chains joined to those living by two eyes or unconditionally, through points the
    // opponent cannot play (see markJoinedToLiving), live too.
    std::vector<bool> living(size_t(TKQTrtBoard::MAX_POINTS), false);
    for (int p = 0; p < TKQTrtBoard::MAX_POINTS; ++p)
        living[size_t(p)] = twoEyed[size_t(p)] || (b.at(p) != TKQTrtBoard::EMPTY && safeFor(b.at(p), p));
    markJoinedToLiving(b, TKQTrtBoard::BLACK, safeWhite, living);
    markJoinedToLiving(b, TKQTrtBoard::WHITE, safeBlack, living);
    for (int p = 0; p < TKQTrtBoard::MAX_POINTS; ++p)
        if (living[size_t(p)])
            alive[size_t(p)] = 1;

    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const int p = b.point(x, y);
            const Colour c = b.at(p);
            const size_t k = size_t(x * n + y);
            if (c != TKQTrtBoard::EMPTY)
                result[k] = alive[size_t(p)] > 0 ? c : TKQTrtBoard::opponent(c);
            else if (own[k] > OWNER_THRESHOLD)
                result[k] = OWNER_BLACK;
            else if (own[k] < -OWNER_THRESHOLD)
                result[k] = OWNER_WHITE;
        }

    // Areas (empty points and dead stones, joined side by side) that touch the living
    // stones of one side only: their empty points are that side's where the playouts
    // lean its way at all.
    std::vector<int8_t> seen(size_t(TKQTrtBoard::MAX_POINTS), 0);
    std::vector<int> area;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const int start = b.point(x, y);
            if (seen[size_t(start)] || alive[size_t(start)] > 0)
                continue;
            area.assign(1, start);
            seen[size_t(start)] = 1;
            int borders = 0; // the colours of living stones next to the area, as bits
            for (size_t i = 0; i < area.size(); ++i)
                for (int d : b.dirs()) {
                    const int q = area[i] + d;
                    if (b.at(q) == TKQTrtBoard::EDGE || seen[size_t(q)])
                        continue;
                    if (alive[size_t(q)] > 0) {
                        borders |= b.at(q);
                        continue;
                    }
                    seen[size_t(q)] = 1;
                    area.push_back(q);
                }
            if (borders != TKQTrtBoard::BLACK && borders != TKQTrtBoard::WHITE)
                continue;
            const double side = borders == TKQTrtBoard::BLACK ? 1 : -1;
            for (int q : area)
                if (b.at(q) == TKQTrtBoard::EMPTY && side * ownAt(q) > 0)
                    result[size_t((q % b.stride() - 1) * n + (q / b.stride() - 1))] = borders;
        }
    // Open boundaries are neutral: an empty point next to living stones of one side with
    // those of the other at most one step further, or two steps from both, is left to the
    // last moves (steps through empty points and dead stones).
    const std::vector<int> toBlack = stepsToLiving(b, alive, TKQTrtBoard::BLACK);
    const std::vector<int> toWhite = stepsToLiving(b, alive, TKQTrtBoard::WHITE);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const int p = b.point(x, y);
            const int nb = toBlack[size_t(p)], nw = toWhite[size_t(p)];
            if (b.at(p) == TKQTrtBoard::EMPTY &&
                ((std::min(nb, nw) == 1 && std::abs(nb - nw) <= 1) || (nb == 2 && nw == 2)))
                result[size_t(x * n + y)] = OWNER_NONE;
        }
    // In a seki the shared liberties and the eyes are nobody's.
    std::vector<int> eyes;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const int p = b.point(x, y);
            if (b.at(p) == TKQTrtBoard::EMPTY && isSekiPoint(b, alive, p, eyes)) {
                eyes.push_back(p);
                for (int q : eyes)
                    result[size_t((q % b.stride() - 1) * n + (q / b.stride() - 1))] = OWNER_NONE;
            }
        }
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const int p = b.point(x, y);
            if (b.at(p) == TKQTrtBoard::EMPTY && (safeBlack[size_t(p)] || safeWhite[size_t(p)]))
                result[size_t(x * n + y)] = safeBlack[size_t(p)] ? OWNER_BLACK : OWNER_WHITE;
        }
    return result;
}
