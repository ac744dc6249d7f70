/*
 * Keeps a Go position in which placing stones, merging chains and testing for atari stay cheap.
 * placeStone starts a stone as its own chain, mergeChains joins it to its neighbours and
 * removeChain takes captured chains off; play and setup run these in sequence. A liberty is
 * counted once per stone touching it, so the sums per chain can be updated without a search for
 * duplicates. Those sums are valid under the chain's id, which can change in a merge. reset must
 * come first: it sets the stride and the EDGE frame that lets neighbours be read without bounds
 * checks.
 */
#include "CKQTrtBoard.h"

#include <algorithm>

void TKQTrtBoard::reset(int size)
{
    m_size = std::clamp(size, 2, MAX_SIZE);
    m_stride = m_size + 2;
    m_dirs = {-1, 1, -m_stride, m_stride};
    m_ko = PASS;
    // The chain arrays are not cleared, since placeStone fills a point's entries before they are
    // read for a stone there.
    m_colour.fill(EDGE);
    m_emptyCount = 0;
    for (int row = 0; row < m_size; ++row)
        for (int col = 0; col < m_size; ++col) {
            const int p = point(col, row);
            m_colour[p] = EMPTY;
            addEmpty(p);
        }
}

void TKQTrtBoard::addEmpty(int p)
{
    m_emptyPos[p] = int16_t(m_emptyCount);
    m_empty[m_emptyCount++] = int16_t(p);
}

// The last entry fills the gap, so removal takes constant time but changes the order of m_empty.
// When p is itself the last entry, the lowered count alone drops it.
void TKQTrtBoard::removeEmpty(int p)
{
    const int i = m_emptyPos[p];
    const int last = m_empty[--m_emptyCount];
    m_empty[i] = int16_t(last);
    m_emptyPos[last] = int16_t(i);
}

// The sums show whether all pseudo-liberties are one point: only then does the count times the sum
// of squares equal the squared sum. Point 30 counted twice gives 2 * 1800 = 60 * 60, which is
// atari; points 30 and 31 give 2 * 1861 = 3722 against 61 * 61 = 3721, which is not.
void TKQTrtBoard::addLib(int chain, int p)
{
    ++m_libs[chain];
    m_libSum[chain] += p;
    m_libSq[chain] += int64_t(p) * p;
}

void TKQTrtBoard::removeLib(int chain, int p)
{
    --m_libs[chain];
    m_libSum[chain] -= p;
    m_libSq[chain] -= int64_t(p) * p;
}

int TKQTrtBoard::atariLiberty(int p) const
{
    const int c = m_chain[p];
    // In atari all entries are the same point, so their mean is that point: 30 counted twice gives
    // 60 / 2.
    return int(m_libSum[c] / m_libs[c]);
}

bool TKQTrtBoard::isLegal(int p, Colour c) const
{
    if (p == PASS)
        return true;
    if (m_colour[p] != EMPTY || p == m_ko)
        return false;
    for (int d : m_dirs) {
        const int q = p + d;
        const uint8_t qc = m_colour[q];
        if (qc == EMPTY)
            return true;
        if (qc == EDGE)
            continue;
        // p is a liberty of each chain next to it, so a chain in atari has p as its last one: an
        // opponent's chain is captured by the move, an own chain brings no other liberty.
        const bool atari = chainInAtari(m_chain[q]);
        if (qc == c ? !atari : atari)
            return true; // joins a chain with another liberty, or captures
    }
    return false;
}

int TKQTrtBoard::libertiesAfter(int p, Colour c, int stop, int& stones) const
{
    std::array<int, 8> found{};
    int count = 0;
    auto add = [&](int q) {
        if (q == p || m_colour[q] != EMPTY)
            return;
        for (int i = 0; i < count; ++i)
            if (found[size_t(i)] == q)
                return;
        found[size_t(count++)] = q;
    };
    // found has room for 8 points; holding stop to 1..8 makes the search return before a ninth
    // could be stored.
    stop = std::clamp(stop, 1, int(found.size()));
    stones = 1;
    for (int d : m_dirs) {
        add(p + d);
        if (count >= stop)
            return count;
    }
    std::array<int, 4> seen{};
    int chains = 0;
    for (int d : m_dirs) {
        const int q = p + d;
        // An own chain may touch p on several sides; seen makes its stones count once.
        if (m_colour[q] != c || std::find(seen.begin(), seen.begin() + chains, m_chain[q]) != seen.begin() + chains)
            continue;
        const int chain = m_chain[q];
        seen[size_t(chains++)] = chain;
        stones += m_chainSize[chain];
        int s = chain;
        do {
            for (int e : m_dirs) {
                add(s + e);
                if (count >= stop)
                    return count;
            }
            s = m_next[s];
        } while (s != chain);
    }
    return count;
}

int TKQTrtBoard::liberties(int p, int* out, int max) const
{
    int count = 0;
    int s = p;
    do {
        for (int d : m_dirs) {
            const int q = s + d;
            if (m_colour[q] == EMPTY && std::find(out, out + count, q) == out + count) {
                out[count++] = q;
                // The test comes after the store, so max must be at least 1 and out must have room
                // for max points.
                if (count == max)
                    return count;
            }
        }
        s = m_next[s];
    } while (s != p);
    return count;
}

bool TKQTrtBoard::isEye(int p, Colour c) const
{
    for (int d : m_dirs) {
        const uint8_t qc = m_colour[p + d];
        if (qc != c && qc != EDGE)
            return false;
    }
    int bad = 0;
    bool edge = false;
    const int diag[4] = {-m_stride - 1, -m_stride + 1, m_stride - 1, m_stride + 1};
    for (int d : diag) {
        const uint8_t qc = m_colour[p + d];
        if (qc == EDGE)
            edge = true;
        else if (qc == opponent(c) && !chainInAtari(m_chain[p + d]))
            ++bad; // a diagonal stone about to be captured does not spoil the eye
    }
    // Away from the edge one spoiling diagonal is tolerated, at the edge or in a corner none.
    return edge ? bad == 0 : bad < 2;
}

// Each side on which p touches a stone takes one pseudo-liberty from that stone's chain, own
// chains included. A chain may be left with none here; capturing it is up to the caller.
void TKQTrtBoard::placeStone(int p, Colour c)
{
    m_colour[p] = c;
    removeEmpty(p);
    m_chain[p] = int16_t(p);
    m_next[p] = int16_t(p);
    m_chainSize[p] = 1;
    m_libs[p] = 0;
    m_libSum[p] = 0;
    m_libSq[p] = 0;
    for (int d : m_dirs) {
        const int q = p + d;
        const uint8_t qc = m_colour[q];
        if (qc == EMPTY)
            addLib(p, q);
        else if (qc != EDGE)
            removeLib(m_chain[q], p);
    }
}

// Swapping one link of each circle joins them: a-b-a and c-d-c become a-d-c-b-a. The sums simply
// add up, as a liberty shared by both chains was counted for each. The two ids must differ, or the
// totals would double.
void TKQTrtBoard::mergeChains(int keep, int gone)
{
    int s = gone;
    do {
        m_chain[s] = int16_t(keep);
        s = m_next[s];
    } while (s != gone);
    std::swap(m_next[keep], m_next[gone]);
    m_chainSize[keep] = int16_t(m_chainSize[keep] + m_chainSize[gone]);
    m_libs[keep] += m_libs[gone];
    m_libSum[keep] += m_libSum[gone];
    m_libSq[keep] += m_libSq[gone];
}

// All stones are emptied first, so that the second walk gives liberties to the surviving
// neighbours and not to stones of this chain. Both walks rely on m_next staying unchanged.
int TKQTrtBoard::removeChain(int chain)
{
    int count = 0;
    int s = chain;
    do {
        const int next = m_next[s];
        m_colour[s] = EMPTY;
        addEmpty(s);
        ++count;
        s = next;
    } while (s != chain);
    // Every stone next to a removed point gains that point as a liberty.
    s = chain;
    do {
        for (int d : m_dirs) {
            const int q = s + d;
            const uint8_t qc = m_colour[q];
            if (qc == BLACK || qc == WHITE)
                addLib(m_chain[q], s);
        }
        s = m_next[s];
    } while (s != chain);
    return count;
}

int TKQTrtBoard::play(int p, Colour c)
{
    if (p == PASS) {
        m_ko = PASS;
        return 0;
    }
    placeStone(p, c);
    int chain = p;
    int captured = 0;
    int capturedPoint = PASS;
    for (int d : m_dirs) {
        const int q = p + d;
        const uint8_t qc = m_colour[q];
        if (qc == c) {
            const int other = m_chain[q];
            if (other != chain) {
                // Keep the id of the larger chain.
                if (m_chainSize[other] >= m_chainSize[chain]) {
                    mergeChains(other, chain);
                    chain = other;
                } else {
                    mergeChains(chain, other);
                }
            }
        } else if (qc == opponent(c) && m_libs[m_chain[q]] == 0) {
            const int n = removeChain(m_chain[q]);
            captured += n;
            capturedPoint = q;
        }
    }
    m_ko = PASS;
    // A ko arises when a lone stone captures one stone and has the emptied point as its single
    // liberty, since retaking at once would repeat the position. If the capturing stone joined a
    // chain, no ko is set.
    if (captured == 1 && m_chainSize[chain] == 1 && m_libs[chain] == 1)
        m_ko = capturedPoint;
    return captured;
}

void TKQTrtBoard::setup(int p, Colour c)
{
    placeStone(p, c);
    int chain = p;
    for (int d : m_dirs) {
        const int q = p + d;
        if (m_colour[q] == c && m_chain[q] != chain) {
            const int other = m_chain[q];
            if (m_chainSize[other] >= m_chainSize[chain]) {
                mergeChains(other, chain);
                chain = other;
            } else {
                mergeChains(chain, other);
            }
        }
    }
    // The opponent's chains go before the own chain is tested, because the points they leave may
    // give it liberties.
    for (int d : m_dirs) {
        const int q = p + d;
        if (m_colour[q] == opponent(c) && m_libs[m_chain[q]] == 0)
            removeChain(m_chain[q]);
    }
    if (m_libs[chain] == 0)
        removeChain(chain);
    m_ko = PASS;
}
