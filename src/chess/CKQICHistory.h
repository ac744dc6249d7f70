#pragma once
// Move history of one international-chess board.

#include <array>

#include "chess/CKQICLogicDef.h"

// The castling entries of a board (squares and move counts of kings and rooks).
struct KQIC_CastleState {
  std::array<QPoint, 6> pst;
  std::array<int, 6> ct{};
};

class TKQICHistory {
 public:
  // Empties every list.
  void clear_allcont();
  // Number of recorded plies.
  int count() const { return stone_movs.size(); }

  // Entry i of every list belongs to the i-th ply; the lists always have equal length.
  QList<KQIC_MOVPOS> stone_movs;      // the plies
  QList<KQIC_Stone> dead_rec;         // the piece each ply captured (invalid when none)
  QList<KQIC_PGNMOV> stone_movs_pgn;  // the ply in PGN notation
  QList<bool> rst_fifty;  // the ply restarted the fifty-move count (capture or pawn move)
  QList<KQIC_CastleState> cstl_before;  // castling entries before the ply, for take-back
};
