#pragma once
// The score-contest and double-score buttons: what a click does in each state, what an
// operation mark does to the button and its timer, the general refresh, the captions,
// and the message of a score contest's stage result.
#include <QString>

class TKQZRCntSelfInfo;
class TKQZRGameInfo;
template <typename T>
class QList;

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
    static QString dbCaption(qint32 chstype, bool inContest);
    static QString chessName(qint32 chstype);
    // The name of a money kind (1 gold, 2 silver, any other copper).
    static QString moneyName(qint32 kind);
    // The user's score-contest state of a chess type (0, 1, 2), or none.
    static qint32* stateOf(TKQZRCntSelfInfo& self, qint32 chstype);
    // The user's double-score state of a chess type (0, 1, 2), or none.
    static qint32* dbStateOf(TKQZRCntSelfInfo& self, qint32 chstype);

    // A double-score click: registers in state 0, cancels in state 1, else nothing.
    static TClick dbClick(qint32 state);

    // The general refresh of a button whose timer is not running: not registered
    // shows the join caption, enabled; otherwise the cancel caption, enabled only
    // while waiting (state 1).
    struct TLook
    {
        bool inContest = false;
        bool enabled = false;
    };
    static TLook refreshed(qint32 state);

    // The user's stage in a personal score contest of that round from its three game
    // lists: none (false) when no stage-1 game has the user as a player; else 1 (-1
    // in round 1), a stage-2 game of the user -2 in round 2, a final of the user 3
    // with a winner, else -3 (later games decide). Negative: the user still plays.
    static bool stageCode(const QString& ownid, qint32 round, const QList<TKQZRGameInfo>& gmlst_1,
                          const QList<TKQZRGameInfo>& gmlst_2, const QList<TKQZRGameInfo>& gmlst_3, qint32& code);

    // The message of a score contest's stage result; empty when none is shown.
    static QString stageOverText(bool islststg, bool isupd, qint32 uscntseq, qint32 usowmnytp, const QString& cntmny,
                                 qint32 rwddmd);
    // The notice of the own contest scores: each game's score with its grade.
    static QString initialScoresText(qint32 goscr, qint32 ccscr, qint32 icscr);
    // The own double-score result (1 won, 2 lost, 3 drawn, 4 void, other values void
    // for an unequal game) with the prize when cntmny is a whole number above 0.
    static QString dbResultText(qint32 selfiswin, qint32 usowmnytp, const QString& cntmny);
};
