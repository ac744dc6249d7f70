#pragma once
// The two clocks of a contest Go game, apart from their displays: one second of the
// side to move with its byo-yomi sounds and the time loss, the re-set after a move, and
// the display value of a clock. The server is the authority on time: every move brings
// the mover's remaining main time and periods, and the clock only counts between moves.
// The seconds are counted by the Go clock of the play rooms with the contest's options,
// on the contest's own record of each side's time.
#include "core/CKQGOGameRuleInfo.h"
#include "goroom/play/CKQGoPlayClocks.h"
#include "resources/CKQGoResourceMIX.h"

#include <QList>

// A sound of the resource object.
using KQCntClockSound = QByteArray TKQGoResourceMIX::*;

class TKQGoZRCntClock
{
public:
    // What one second of a clock did.
    struct Tick
    {
        QList<KQCntClockSound> sounds; // to play, in order (the room plays them when sounds are on)
        bool timeUp = false;           // the last period ran out: the clock stops
        bool periodsChanged = false;
    };
    // How a display shows a clock: format 3 main time, 1 period seconds, 0 unchanged.
    struct Display
    {
        qint32 format = 0;
        qint32 value = 0;
    };

    TKQZerinGmTmMng GmTm_Fst; // black
    TKQZerinGmTmMng GmTm_Sct; // white
    // The byo-yomi start sound of black / white is still to be played in this game.
    bool IS_SDSCT_Fst = true;
    bool IS_SDSCT_Sct = true;

    // A new game: both clocks take the time rule (seconds) with full remaining values,
    // and the byo-yomi start sound is due again for both sides.
    void ini_Game(qint32 mainTime, qint32 stepTime, qint32 periodLen, qint32 periods);
    TKQZerinGmTmMng& clock(bool black) { return black ? GmTm_Fst : GmTm_Sct; }
    const TKQZerinGmTmMng& clock(bool black) const { return black ? GmTm_Fst : GmTm_Sct; }

    // One second for the side to move. quietLastPeriod: the user silenced the count of
    // the last period's seconds.
    Tick tick(bool black, bool quietLastPeriod);
    // After a move of that side: main time and periods as given, a full current period.
    void set_AfterMove(bool black, qint32 mainLeft, qint32 periodsLeft);

    static Display display(const TKQZerinGmTmMng& c);
    // The spoken second, if any, for the seconds left of a period.
    static KQCntClockSound secondSound(qint32 periodsLeft, qint32 periodLen, qint32 secsLeft, bool quietLastPeriod);
    // The sound of the periods left after one was used, if any.
    static KQCntClockSound periodSound(qint32 periodsLeft);
};
