#pragma once
// Territory estimate of a Go position by Monte Carlo playouts: from the position, many
// random games are played to the end (no side fills its own eyes, ataris of the last
// move are answered), and each point goes to the side that owns it at the end of most
// of them. Stones that are lost in most playouts are dead. Deterministic: the same
// position always gives the same estimate.

#include "CKQTrtBoard.h"

#include <cstdint>
#include <vector>

class TKQTrtEstimator
{
public:
    // Engine values per point.
    static constexpr int32_t OWNER_BLACK = 1;
    static constexpr int32_t OWNER_WHITE = 2;
    static constexpr int32_t OWNER_NONE = 3;

    // An ownership beyond this gives an empty point to a side.
    static constexpr double OWNER_THRESHOLD = 0.4;
    // An ownership of the opponent beyond this makes a stone dead.
    static constexpr double DEAD_THRESHOLD = 0.3;

    // Starts a new empty position of size lines (at least 1). Sizes outside 2..19 are
    // not estimated: every point is then OWNER_NONE.
    void newPosition(int size);
    // Adds a stone (colour 1 black, 2 white) at column x, row y; anything else is ignored.
    void addStone(int x, int y, int colour);
    int size() const { return m_size; }

    // Playouts run for the current position (fixed per size).
    int playoutCount() const;
    // Ownership per point x * size + y, from -1 (white in every playout) to +1 (black).
    std::vector<double> ownership() const;
    // Engine value per point x * size + y: OWNER_BLACK, OWNER_WHITE or OWNER_NONE.
    // A stone is its own colour's unless the opponent owns its point (dead stone).
    std::vector<int32_t> territory() const;

private:
    struct Stone
    {
        int x, y, colour;
    };
    int m_size = 19;         // lines of the position
    bool m_supported = true; // the size is one the playout board can hold
    std::vector<Stone> m_stones;
};
