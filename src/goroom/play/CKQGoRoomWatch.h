#pragma once
// Watching a game between two others in a Go play room (room type 3), over the room's
// board manager: the game's moves, clocks, requests and answers, counting and result,
// as the main window's look-on handlers pass them on. A watcher sends no game
// transactions; the record is filled but never written to a file.
//
// How a room uses it: the bean's set-up calls map to set_LKIniInfo (a running or
// finished game entered late: the moves so far are replayed without any sound),
// set_LkGMRule (a watched game starts) and show_CminLkOnGmOver (a finished game
// entered); each look-on handler (net_LkOn*, game_LkOnsetTime, net_RecGmNotValid ->
// net_LkGmOverNotValid, dotrs_RecReGm_LKON) calls the operation of the same name. The
// room answers the host with its clocks, info box, study dialog and end-of-game look.
#include "goroom/play/CKQGoRoomTexts.h"

#include <QList>
#include <QStringList>

class TKQGOGameRuleInfo;
class TKQGoGamePlayManager;
class TKQGoStone;

class IKQGoWatchHost : public IKQGoRuleTexts
{
public:
    virtual void add_InfoLine(const QString& line) = 0;
    // One entry of several lines under one separator.
    virtual void add_InfoEntry(const QStringList& lines) = 0;
    virtual void set_ClockTimer(bool on) = 0;
    // The clock waits while a player's request waits for its answer, as the players'
    // clocks do, the running second kept; then it goes on.
    virtual void set_ClockWaiting(bool waiting) = 0;
    // One side's main time and periods (stcol 1 black, 2 white).
    virtual void set_SideClock(int stcol, int bstime, int secct) = 0;
    // Both period seconds back to time_sec, both clocks shown.
    virtual void reset_PeriodSeconds() = 0;
    // The length of a byo-yomi period of both clocks (the rule's time_sec).
    virtual void set_PeriodLength(int secs) = 0;
    // Label_BlackEAT and Label_WhiteEat.
    virtual void show_Captures(int blackEat, int whiteEat) = 0;
    // The room's sounds.
    virtual bool room_SoundsOn() const = 0;
    virtual void set_RoomSounds(bool on) = 0;
    virtual void play_StartSound() = 0;
    // The study dialog follows this game (only when it is open for it).
    virtual void study_Step(int x, int y, int col) = 0;
    virtual void study_RegRet() = 0;
    // Review off (a watched game starts).
    virtual void review_Off() = 0;
    // A watched game has started: rule lines and time labels in the info box,
    // Btn_RStudy, buttons, tool strip hidden, window title (Now_QPNumID is already up).
    virtual void on_WatchStart() = 0;
    // The game is over: bets panel hidden, countdown off, the animation (flash 0: none),
    // held diagrams shown, the record filled with result (not saved), window title.
    // Also called when a finished game is entered (flash 0).
    virtual void on_WatchEnd(int flash, const QString& result) = 0;
    // A re-game of the players: names, levels, pictures and the user list order with
    // black the player of id bkuser.
    virtual void show_Players(const QString& bkuser) = 0;
    virtual void exit_Room() = 0;
    virtual TKQGoRoomSeats seats() const = 0;
    // bk_nickname_show: the black player as shown.
    virtual QString black_Nick() const = 0;
    // The hall's nickname of usid; empty when the hall does not know the user.
    virtual QString hall_Nickname(const QString& usid) const = 0;
};

class TKQGoRoomWatch
{
public:
    TKQGoRoomWatch(TKQGoGamePlayManager* mng, IKQGoWatchHost* host) : m_mng(mng), m_host(host) {}

    // ---- set-up ----
    void set_LKIniInfo(const TKQGOGameRuleInfo& gmrule, const QList<TKQGoStone>& strec);
    // rule none: only the state is set.
    void set_LkGMRule(const TKQGOGameRuleInfo* gmrule, bool iniboard);
    void set_LKIniTimeInfo(int bkbstm, int bksecct, int wtbstm, int wtsecct);
    // The level texts as shown.
    void show_CminLkOnGmOver(const QString& bknick, const QString& wtnick, const QString& bklevel,
                             const QString& wtlevel, const QString& winner, const QString& winscor);

    // ---- events of the watched game ----
    void net_LkOnGoStone(int posx, int posy, int stcol);
    void game_LkOnsetTime(int stcol, int bstime, int secct);
    void net_LkOnGoPass(const QString& usid, int bstime, int secct);
    void net_LkOnAppRegRet(const QString& usid);
    void net_LkOnRespRegRet(const QString& usid, bool isagree);
    void net_LkOnAppStdOff(const QString& usid);
    void net_LkOnRespStdOff(const QString& usid, bool isagree);
    void net_LkOnAPPCalc(const QString& usid);
    void net_LkOnRespCalc(const QString& usid, bool isagree);
    void net_LkOnStoneMarkDead(int posx, int posy, int stcol);
    void net_LkOnStoneMarkDBAlive(int posx, int posy, int stcol);
    void net_LkOnCalcOver(const QString& usid);
    void net_LkOnCancelCalc(const QString& usid);
    void net_LkOnCalcResult(const QString& winner, const QString& winscore);
    void net_LkOnGMSurrend(const QString& usid);
    void net_LkOnGMTimeFlow(const QString& usid);
    // resid: 1 black won, 2 black lost, 3 draw.
    void net_LkOnGMNTMngLoss(int resid);
    void net_LkGmOverNotValid();
    void dotrs_RecReGm_LKON(const QString& bkuser);

    void game_LkOnDoCalc();
    void game_LkOnDoCancelCalc();
    // The common end: code 1 black won, 2 black lost, 3 draw by judgement, -1 none.
    void net_LkOnGmOver(int code);
    // A player's time ran out while he was away: the result is black's win or loss on time.
    void net_LkOnGmTimeOver(bool blackWon);

    bool LK_GMING = false;
    bool is_LkOnInGming = false;
    int Now_QPNumID = 0;

private:
    QString nickOf(const QString& usid) const { return m_host->hall_Nickname(usid); }
    void info(const QString& usid, const QString& text);
    void clockRestart();
    void setResult(const QString& code);
    QString result() const;

    TKQGoGamePlayManager* m_mng;
    IKQGoWatchHost* m_host;
};
