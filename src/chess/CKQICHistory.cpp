/*
 * Clears the five parallel lists together; a leftover entry would misalign later plies.
 */
#include "chess/CKQICHistory.h"

void TKQICHistory::clear_allcont() {
  stone_movs.clear();
  dead_rec.clear();
  stone_movs_pgn.clear();
  rst_fifty.clear();
  cstl_before.clear();
}
