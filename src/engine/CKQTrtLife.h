#pragma once
// Unconditional life (Benson): the chains of one side that the opponent cannot capture
// even if that side never moves again, and the small regions they hold as eyes.

#include "CKQTrtBoard.h"

#include <vector>

// Sets safe[p] (indexed by board point) on the stones of colour c that live
// unconditionally and on every point of the eye regions they hold; leaves the rest.
void markUnconditionalLife(const TKQTrtBoard& b, TKQTrtBoard::Colour c, std::vector<bool>& safe);
