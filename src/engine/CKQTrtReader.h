#pragma once
// A small tactical reader for chains short of liberties: whether a chain can be captured
// when its owner or the opponent moves first. It reads only the moves of a fight for
// liberties: the chain's own liberties, for the attacker also the rescue of its own chains
// next to the target that are in atari, for the defender also the liberties of the
// attacker's chains next to the target that are short of liberties themselves (a capturing
// race, or capturing a neighbour to break out), and a pass.

#include "CKQTrtBoard.h"

#include <cstdint>
#include <vector>

enum class TKQTrtFate : uint8_t { CAPTURED, ESCAPES, UNKNOWN };

class TKQTrtReader
{
public:
    // A chain with this many liberties has escaped.
    static constexpr int ESCAPE_LIBERTIES = 5;
    // An attacker's chain next to the target with at most this many liberties is one the
    // defender may fight.
    static constexpr int RACE_LIBERTIES = 3;
    // A chain that grows by more than this many stones beyond the defender's moves has
    // joined others: its fate is no longer a matter of its liberties alone (UNKNOWN).
    static constexpr int GROWTH = 2;
    // Moves read ahead at most.
    static constexpr int MAX_DEPTH = 14;

    // nodes: positions that all readings together may visit.
    explicit TKQTrtReader(int nodes) : m_left(nodes), m_boards(std::size_t(MAX_DEPTH) + 1) {}

    // The fate of the chain at the stone p, with its owner moving first (defenderFirst) or
    // its opponent; a reading stops after nodes positions (UNKNOWN then, as when the
    // reader's own budget is spent, MAX_DEPTH is reached or the chain grows beyond GROWTH).
    TKQTrtFate read(const TKQTrtBoard& b, int p, bool defenderFirst, int nodes);
    int nodesLeft() const { return m_left; }

private:
    TKQTrtFate attack(const TKQTrtBoard& b, int p, TKQTrtBoard::Colour c, int depth);
    TKQTrtFate defend(const TKQTrtBoard& b, int p, TKQTrtBoard::Colour c, int depth);
    bool spend();

    int m_left;                        // nodes of the whole budget
    int m_readLeft{};                  // nodes of the current reading
    int m_stones{};                    // stones of the chain read, at the start
    int m_moves{};                     // the defender's moves on the line being read
    std::vector<TKQTrtBoard> m_boards; // one per depth left: the position after a move there
};
