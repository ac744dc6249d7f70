#pragma once
// The score-contest buttons: what a click does in each state, what an operation mark
// does to the button and its timer, and the captions.
#include <QString>

class TKQZRCntSelfInfo;

class TKQZRScoreButtons
{
public:
    TKQZRScoreButtons() = delete;

    enum TClick { ckLowScore, ckRegister, ckCancel, ckNothing };
    // state: 0 not registered, 1 registered and waiting, 2 playing.
    static TClick click(qint32 state, qint32 score, qint32 minimum);

    // Operation marks: 1 request sent, 2 registration accepted, 3 cancellation
    // accepted, 4 registration refused, 5 cancellation refused.
    struct TMark
    {
        bool valid = false;
        bool startTimer = false; // else the timer stops
        int interval = 0;
        bool inContest = false;
        bool enabled = false;
    };
    static TMark mark(qint32 opemark, qint32 state);

    static QString caption(qint32 chstype, bool inContest);
    static QString chessName(qint32 chstype);
    // The user's score-contest state of a chess type (0, 1, 2), or none.
    static qint32* stateOf(TKQZRCntSelfInfo& self, qint32 chstype);
};
