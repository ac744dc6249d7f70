#pragma once
// The territory engine's own fast Go board for playouts: a padded array with chains
// kept as circular stone lists and pseudo-liberty counts. Sizes 2 to 19 lines.
//
// A point is an index into the padded array: (col + 1) + (row + 1) * stride.

#include <array>
#include <cstdint>

class TKQTrtBoard
{
public:
    static constexpr int MAX_SIZE = 19;
    static constexpr int MAX_STRIDE = MAX_SIZE + 2;
    static constexpr int MAX_POINTS = MAX_STRIDE * MAX_STRIDE;
    static constexpr int PASS = 0; // never an on-board point (it is a corner of the frame)

    enum Colour : uint8_t { EMPTY = 0, BLACK = 1, WHITE = 2, EDGE = 3 };

    static Colour opponent(Colour c) { return c == BLACK ? WHITE : BLACK; }

    // Sets the size (2..19, clamped) and empties the board.
    void reset(int size);
    int size() const { return m_size; }
    int stride() const { return m_stride; }
    int point(int col, int row) const { return (col + 1) + (row + 1) * m_stride; }
    Colour at(int p) const { return Colour(m_colour[p]); }

    // Puts a stone without rules (setup); captures what has no liberty afterwards,
    // the opponent's chains first. Precondition: p is empty.
    void setup(int p, Colour c);

    // Whether c may play at p: empty, not the ko point, not suicide.
    bool isLegal(int p, Colour c) const;
    // Whether p is an eye of c: all neighbours c or edge, and not a false eye.
    bool isEye(int p, Colour c) const;
    // Plays a legal move (precondition: isLegal); returns the number of stones captured.
    int play(int p, Colour c);

    // Chain facts, p a stone.
    bool inAtari(int p) const { return chainInAtari(m_chain[p]); }
    // The single liberty of a chain in atari (precondition: inAtari(p)).
    int atariLiberty(int p) const;
    int chainSize(int p) const { return m_chainSize[m_chain[p]]; }
    // A stone that names the chain of the stone p (the same for every stone of it).
    int chainOf(int p) const { return m_chain[p]; }
    // The distinct liberties, counted up to stop, of the chain that c would form by
    // playing at p (captures aside); stones is set to that chain's size when fewer than
    // stop are found.
    int libertiesAfter(int p, Colour c, int stop, int& stones) const;
    // The distinct liberties of the chain at p, up to max of them, written to out in the
    // order they are met; returns how many.
    int liberties(int p, int* out, int max) const;
    // The stones of a chain, p a stone of it: next stone, coming back to p at the end.
    int nextStone(int p) const { return m_next[p]; }

    // Empty points in no particular order.
    int emptyCount() const { return m_emptyCount; }
    int emptyAt(int i) const { return m_empty[i]; }
    int koPoint() const { return m_ko; }

    // The neighbour offsets in the fixed order left, right, up, down.
    const std::array<int, 4>& dirs() const { return m_dirs; }

private:
    bool chainInAtari(int c) const
    {
        const int64_t n = m_libs[c];
        return n > 0 && n * m_libSq[c] == m_libSum[c] * m_libSum[c];
    }
    void addLib(int chain, int p);
    void removeLib(int chain, int p);
    void addEmpty(int p);
    void removeEmpty(int p);
    void placeStone(int p, Colour c);
    void mergeChains(int keep, int gone);
    int removeChain(int chain);

    int m_size = 0;
    int m_stride = 0;
    std::array<int, 4> m_dirs{};
    int m_ko = PASS;                               // ko point, or PASS when none
    std::array<uint8_t, MAX_POINTS> m_colour{};    // Colour per point
    std::array<int16_t, MAX_POINTS> m_chain{};     // chain id (a stone of it) per stone
    std::array<int16_t, MAX_POINTS> m_next{};      // next stone of the same chain (circular)
    std::array<int16_t, MAX_POINTS> m_chainSize{}; // per chain id: stones
    std::array<int32_t, MAX_POINTS> m_libs{};      // per chain id: pseudo-liberties
    std::array<int64_t, MAX_POINTS> m_libSum{};    // per chain id: sum of pseudo-liberty points
    std::array<int64_t, MAX_POINTS> m_libSq{};     // per chain id: sum of their squares
    std::array<int16_t, MAX_POINTS> m_empty{};     // the empty points
    std::array<int16_t, MAX_POINTS> m_emptyPos{};  // index of a point in m_empty
    int m_emptyCount = 0;
};
