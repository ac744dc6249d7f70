#pragma once
// Life of groups without playouts. Unconditional life (Benson): the chains of one side that
// the opponent cannot capture even if that side never moves again, and the small regions
// they hold as eyes. Two eyes: groups that hold two small enclosed regions. Connection:
// chains joined to living ones through points the opponent cannot play.

#include "CKQTrtBoard.h"

#include <vector>

// Sets safe[p] (indexed by board point) on the stones of colour c that live
// unconditionally and on every point of the eye regions they hold; leaves the rest.
void markUnconditionalLife(const TKQTrtBoard& b, TKQTrtBoard::Colour c, std::vector<bool>& safe);

// Sets alive[p] (indexed by board point) on the stones of colour c whose group has two eyes
// or more; leaves the rest. An eye is an empty point that is an eye of c (see
// TKQTrtBoard::isEye: not a false one), or an empty region of two or three points whose
// neighbours are all c's stones or the edge. The chains around one eye make one group.
void markTwoEyedGroups(const TKQTrtBoard& b, TKQTrtBoard::Colour c, std::vector<bool>& alive);

// Sets living[p] (indexed by board point) on every stone of colour c joined to a living one
// (living[p] set) through empty points whose neighbours are all c's stones or the edge,
// false eyes too: the opponent may play there only to capture a chain short of liberties,
// and its owner answers an atari there by filling the point, which joins the chains. Points
// in skip (the opponent's unconditional eyes, whose stones are dead) are left alone.
void markJoinedToLiving(const TKQTrtBoard& b, TKQTrtBoard::Colour c, const std::vector<bool>& skip,
                        std::vector<bool>& living);
