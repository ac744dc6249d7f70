#pragma once
// The personal-league buttons of the contest area and the league and group notices:
// what a refresh makes of a button and of the user's league state, what a click sends,
// which button a refusal gives back, the champion's title and the place of a branch
// win. Also what an own contest game's end asks next and what a game status makes of
// its room.
#include <QString>

class TKQZRCntSelfInfo;
class TKQZRCntGmMng;
class TKQZRContestInfo;
class TKQZRGameInfo;
class TKQGoUserInfo;

class TKQZRLeagueButtons
{
public:
    TKQZRLeagueButtons() = delete;

    enum TCaption { capUnchanged, capRegister, capReady, capWithdraw };
    struct TButton
    {
        TCaption caption = capUnchanged;
        bool enabled = false;
        bool stopTimer = false;
    };
    // League states: 1 declared ready, 2 playing, 3 may register, 4 in the league.
    // The refresh of the button of chess type chstp (0, 1, 2); the user's state and
    // the contest the next click uses change with it. timerActive: the ready wait runs.
    static TButton refresh(TKQZRCntSelfInfo& own, const TKQZRCntGmMng& mng, const TKQGoUserInfo* user, qint32 chstp,
                           bool timerActive);

    enum TClick { ckNothing, ckRegister, ckReady, ckWithdraw, ckDisable };
    // What a click does in a state; canOpenRoom: another room tab may open.
    static TClick click(qint32 state, bool canOpenRoom);

    // The button a refusal for a contest of chess type chstype enables again: 0, 1, 2,
    // or -1 for a type of no button.
    static qint32 refusalButton(qint32 chstype);
    // The caption text of a button of a chess type.
    static QString caption(TCaption c, qint32 chstp);
    static qint32 state(const TKQZRCntSelfInfo& own, qint32 chstp);
    static QString contestOf(const TKQZRCntSelfInfo& own, qint32 chstp);

    // "【 league 】", then " ( level )" when there is a level.
    static QString championTitle(const QString& league, const QString& level);
    // The notice of a registration for a league's level: the league and the division
    // the user was placed in.
    static QString registrationNotice(const TKQZRContestInfo& level);
    // The name of a branch's place 1 to 4; empty for any other.
    static QString placeName(qint32 winseq);

    // What an own game's end asks (0 to 6): 1 a won score-contest game before round 3,
    // 2 a score-contest game of round 3 not drawn, 3 a league game in a running stage
    // 3 or 4, 4/5/6 a staged custom contest's game won, lost, drawn; 0 nothing.
    static qint32 gameOverStatus(const TKQZRContestInfo* c, const TKQZRGameInfo* g, bool iswin, bool isdraw);
    // The question of a league game's end (status 3): the game's result for the user (won,
    // lost, drawn), then whether he plays on in the contest.
    static QString leagueGameOverText(bool iswin, bool isdraw);
    // The room status of a contest game status: 3 gives 1, 4 gives 3, else 4.
    static qint32 roomStatus(qint32 gmsts) { return gmsts == 3 ? 1 : gmsts == 4 ? 3 : 4; }
};
