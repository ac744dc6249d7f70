/*
 * Resets a game's record so moves and captures stay in step.
 */
#include "go/CKQGOHistory.h"

void TKQGOHistory::clear_allcont()
{
    yield_stones.clear();
    stone_id.clear();
    dead_groups.clear();
    add_stones.clear();
}
