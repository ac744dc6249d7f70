#pragma once
// The contest area's texts of one contest game, for the contest rooms of every game that
// play or show it.

#include <QString>

class TKQContestLink;

namespace KQContestGameNotes {

// The game's contest line (contest, level, pairing); built from the game id alone when
// the area does not know the game.
QString gameLine(TKQContestLink* area, const QString& gmid);
// The contest's note on a player who does not show up or offers a draw (isaddgm: an
// added game); empty when the area does not know the game.
QString standOffNote(TKQContestLink* area, const QString& gmid, bool isaddgm);

} // namespace KQContestGameNotes
