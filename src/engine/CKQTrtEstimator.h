#pragma once
// Territory estimate of a Go position by Monte Carlo playouts: from the position, many
// games are played to the end by a light policy (answer ataris of the last move, play
// good local shapes and replies next to it, otherwise at random; no side fills its own
// eyes or gives up more than a few stones in atari), and each point is scored by who
// owns it at the end of them. Dead stones and territory are then judged per chain and
// per area, unconditional life first (see territory()). Deterministic: the same position
// always gives the same estimate, whatever the order of its stones.

#include "CKQTrtBoard.h"

#include <algorithm>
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
    // A chain whose mean ownership is the opponent's beyond this is dead.
    static constexpr double DEAD_THRESHOLD = 0.3;
    // A chain is also dead when the opponent's stones around it are safer than it by more
    // than this (it is lost in about half of the playouts while they nearly always stay):
    // the game being over, a group in doubt among settled ones cannot live.
    static constexpr double SAFE_GAP = 0.9;
    // Such a chain in doubt (not dead by its ownership alone) lives after all when, with its
    // best defence played first, its ownership is its own beyond this.
    static constexpr double DEFENDED = 0.7;
    // Playouts for such checks per estimate, as a share of playoutCount() (a bound on the
    // time).
    static constexpr double DEFENCE_SHARE = 0.25;

    // Chains with at most this many liberties are read out tactically (see TKQTrtReader):
    // positions read per estimate, and per reading (bounds on the time).
    static constexpr int READ_LIBERTIES = 4;
    static constexpr int READ_NODES = 6000;
    static constexpr int READ_NODES_EACH = 400;
    // A chain whose ownership is its own beyond this is not read: the reader sees only the
    // moves of a fight for liberties, and the playouts that keep such a chain in most games
    // have found a defence it does not see.
    static constexpr double KEPT_BY_PLAYOUTS = 0.5;

    // Starts a new empty position of size lines (at least 1). Sizes outside 2..19 are
    // not estimated: every point is then OWNER_NONE.
    void newPosition(int size);
    // Adds a stone (colour 1 black, 2 white) at column x, row y; anything else is ignored.
    void addStone(int x, int y, int colour);
    int size() const { return m_size; }

    // Playouts run for the current position (fixed per size).
    int playoutCount() const;
    // Playouts after each defence tried for a chain in doubt.
    int defencePlayouts() const { return std::max(playoutCount() / 12, 16); }
    // Ownership per point x * size + y, from -1 (white in every playout) to +1 (black).
    std::vector<double> ownership() const;
    // Engine value per point x * size + y: OWNER_BLACK, OWNER_WHITE or OWNER_NONE.
    // A stone is its own colour's unless its chain is dead (a chain dead by the safety gap
    // alone is first given its best defence, see DEFENDED); a chain of a group with two eyes
    // (see markTwoEyedGroups) or that lives unconditionally, or is joined to such a chain
    // through points the opponent cannot play (see markJoinedToLiving), is never dead, and stones in the
    // eyes of unconditional life always are. An empty point goes
    // to a side by its ownership, or, in an area that touches the living stones of one side
    // only, to that side whenever the playouts lean its way; but a point on an open
    // boundary (next to living stones of one side with the other's at most one step
    // further, or two steps from both) is neutral, so are the eyes and shared liberty of a
    // seki, and the eyes of unconditional life always go to their side.
    std::vector<int32_t> territory() const;

private:
    struct Stone
    {
        int x, y, colour;
    };
    // The stones without doubles, in point order.
    std::vector<Stone> orderedStones() const;

    int m_size = 19;         // lines of the position
    bool m_supported = true; // the size is one the playout board can hold
    std::vector<Stone> m_stones;
};
