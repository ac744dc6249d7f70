#include "CKQTrtReader.h"

#include <algorithm>
#include <array>

namespace {

using Colour = TKQTrtBoard::Colour;

// Candidate moves, without doubles, each with an order key (higher first).
struct Moves
{
    std::array<int, 24> point{};
    std::array<int, 24> key{};
    int count = 0;

    void add(int p, int k)
    {
        for (int i = 0; i < count; ++i)
            if (point[size_t(i)] == p) {
                key[size_t(i)] = std::max(key[size_t(i)], k);
                return;
            }
        if (count < int(point.size())) {
            point[size_t(count)] = p;
            key[size_t(count++)] = k;
        }
    }
    void sort()
    {
        // Insertion sort, stable: equal keys keep the order they were found in.
        for (int i = 1; i < count; ++i)
            for (int j = i; j > 0 && key[size_t(j)] > key[size_t(j - 1)]; --j) {
                std::swap(key[size_t(j)], key[size_t(j - 1)]);
                std::swap(point[size_t(j)], point[size_t(j - 1)]);
            }
    }
};

// Whether c's move at p captures something.
bool captures(const TKQTrtBoard& b, int p, Colour c)
{
    for (int d : b.dirs())
        if (b.at(p + d) == TKQTrtBoard::opponent(c) && b.inAtari(p + d))
            return true;
    return false;
}

// The order key of c's move at p: captures first, then by the liberties of the chain it
// makes.
int keyOf(const TKQTrtBoard& b, int p, Colour c)
{
    int stones = 0;
    return (captures(b, p, c) ? 16 : 0) + b.libertiesAfter(p, c, 6, stones);
}

// The attacker's chains next to the chain at p (colour c), each once: calls f with a stone
// of each.
template <typename F>
void forNeighbourChains(const TKQTrtBoard& b, int p, Colour c, F f)
{
    std::array<int, 32> seen{};
    int count = 0;
    int s = p;
    do {
        for (int d : b.dirs()) {
            const int q = s + d;
            if (b.at(q) != TKQTrtBoard::opponent(c))
                continue;
            const int chain = b.chainOf(q);
            if (std::find(seen.begin(), seen.begin() + count, chain) != seen.begin() + count ||
                count == int(seen.size()))
                continue;
            seen[size_t(count++)] = chain;
            f(q);
        }
        s = b.nextStone(s);
    } while (s != p);
}

} // namespace

bool TKQTrtReader::spend()
{
    if (m_left <= 0 || m_readLeft <= 0)
        return false;
    --m_left;
    --m_readLeft;
    return true;
}

TKQTrtFate TKQTrtReader::read(const TKQTrtBoard& b, int p, bool defenderFirst, int nodes)
{
    const Colour c = b.at(p);
    if (c != TKQTrtBoard::BLACK && c != TKQTrtBoard::WHITE)
        return TKQTrtFate::UNKNOWN;
    m_readLeft = nodes;
    m_stones = b.chainSize(p);
    m_moves = 0;
    return defenderFirst ? defend(b, p, c, MAX_DEPTH) : attack(b, p, c, MAX_DEPTH);
}

// The attacker to move: the chain is captured when one of the moves captures it.
TKQTrtFate TKQTrtReader::attack(const TKQTrtBoard& b, int p, Colour c, int depth)
{
    if (b.at(p) != c)
        return TKQTrtFate::CAPTURED;
    int libs[ESCAPE_LIBERTIES];
    const int n = b.liberties(p, libs, ESCAPE_LIBERTIES);
    if (n >= ESCAPE_LIBERTIES)
        return TKQTrtFate::ESCAPES;
    if (depth == 0 || b.chainSize(p) > m_stones + m_moves + GROWTH || !spend())
        return TKQTrtFate::UNKNOWN;
    const Colour o = TKQTrtBoard::opponent(c);
    Moves moves;
    for (int i = 0; i < n; ++i)
        moves.add(libs[i], keyOf(b, libs[i], o));
    forNeighbourChains(b, p, c, [&](int q) {
        if (b.inAtari(q))
            moves.add(b.atariLiberty(q), 32); // save a cutting chain first
    });
    moves.sort();
    bool unknown = false;
    for (int i = 0; i < moves.count; ++i) {
        const int m = moves.point[size_t(i)];
        if (!b.isLegal(m, o))
            continue;
        TKQTrtBoard& next = m_boards[size_t(depth)];
        next = b;
        next.play(m, o);
        const TKQTrtFate f = defend(next, p, c, depth - 1);
        if (f == TKQTrtFate::CAPTURED)
            return f;
        unknown |= f == TKQTrtFate::UNKNOWN;
    }
    // No move captures: the chain stands (also when the attacker has no move at all).
    return unknown ? TKQTrtFate::UNKNOWN : TKQTrtFate::ESCAPES;
}

// The defender to move: the chain escapes when one of the moves (or a pass) saves it.
TKQTrtFate TKQTrtReader::defend(const TKQTrtBoard& b, int p, Colour c, int depth)
{
    if (b.at(p) != c)
        return TKQTrtFate::CAPTURED;
    int libs[ESCAPE_LIBERTIES];
    const int n = b.liberties(p, libs, ESCAPE_LIBERTIES);
    if (n >= ESCAPE_LIBERTIES)
        return TKQTrtFate::ESCAPES;
    if (depth == 0 || b.chainSize(p) > m_stones + m_moves + GROWTH || !spend())
        return TKQTrtFate::UNKNOWN;
    Moves moves;
    for (int i = 0; i < n; ++i)
        if (!b.isEye(libs[i], c)) // filling an own eye never saves a chain
            moves.add(libs[i], keyOf(b, libs[i], c));
    forNeighbourChains(b, p, c, [&](int q) {
        int theirs[RACE_LIBERTIES + 1];
        const int k = b.liberties(q, theirs, RACE_LIBERTIES + 1);
        if (k > RACE_LIBERTIES)
            return;
        for (int i = 0; i < k; ++i)
            moves.add(theirs[i], keyOf(b, theirs[i], c) + (k == 1 ? 32 : 0));
    });
    moves.sort();
    bool unknown = false;
    for (int i = 0; i < moves.count; ++i) {
        const int m = moves.point[size_t(i)];
        if (!b.isLegal(m, c))
            continue;
        TKQTrtBoard& next = m_boards[size_t(depth)];
        next = b;
        next.play(m, c);
        ++m_moves;
        const TKQTrtFate f = attack(next, p, c, depth - 1);
        --m_moves;
        if (f == TKQTrtFate::ESCAPES)
            return f;
        unknown |= f == TKQTrtFate::UNKNOWN;
    }
    // A pass: in a seki, or where every move would only hurt.
    TKQTrtBoard& next = m_boards[size_t(depth)];
    next = b;
    next.play(TKQTrtBoard::PASS, c);
    const TKQTrtFate f = attack(next, p, c, depth - 1);
    if (f == TKQTrtFate::ESCAPES)
        return f;
    return unknown || f == TKQTrtFate::UNKNOWN ? TKQTrtFate::UNKNOWN : TKQTrtFate::CAPTURED;
}
