#pragma once
// Counting in a Go play room, from the request to the agreed result, over the room's
// board manager. Each player marks dead groups; when both have finished, the owner's
// client works out the result and proposes it (1305), the challenger accepts (1306) or
// refuses, and either side may cancel (1302), which returns the game to play.
//
// How a room uses it: create it with the room's board manager and a host; at every
// game start call reset(). Btn_AppCalc -> game_to_AppCalc, Btn_SureDead ->
// game_to_AppCalcOver, Btn_CancelDead -> game_to_AppCancelCalc. The main window's
// counting handlers map one to one: dotrs_GMAPPCalcReq -> game_ShowReqCalc,
// dotrs_GMAPPCalcRsp -> game_setAppCalc, dotrs_GMCalcDeadStone / dotrs_GMCalcDBAlive ->
// net_StoneMarkDead / net_StoneMarkDBAlive, dotrs_GMCalOVERReq -> game_ShowCalcOver,
// dotrs_GMCalResultReq -> game_ShowCalcResult, dotrs_GMCalAgreeRst -> game_ShowAgreeCalc,
// dotrs_GMContinue -> game_ShowCancelCalc. After a local mark (the room's stone
// notification) call stone_Changed; a player who comes back cancels with game_DoCancelCalc.
#include "goroom/play/CKQGoRoomTexts.h"
#include "protocol/CKQSendPort.h"

#include <QStringList>

class TKQGoGamePlayManager;

// What counting asks of the room; transactions go through the send port's transaction
// half (the room number is the first text).
class IKQGoCountingHost : public IKQGoRuleTexts, public TKQTrsSendPort
{
public:
    // One line, and one entry of several lines, in the info box.
    virtual void add_InfoLine(const QString& line) = 0;
    virtual void add_InfoEntry(const QStringList& lines) = 0;
    // The main window's message dialog.
    virtual void show_Message(const QString& text) = 0;
    // A modal, centred question: 1 yes, 0 no (an unanswered box says no), -1 the room was
    // closed or its game replaced while the box was open (the caller then returns at once).
    virtual int ask_Question(const QString& caption, const QString& text) = 0;
    // The room's game state: pause (mode 4, clock off), continue, end (descriptor 3
    // draw, 6 counted with winflag 1 local win / 2 loss and the margin).
    virtual void set_GamePause() = 0;
    virtual void set_GameContinue() = 0;
    virtual void set_GameOver(int desc, int winflag, const QString& winscore) = 0;
    virtual void set_ClockTimer(bool on) = 0;
    // The room's buttons for the board manager's mode.
    virtual void set_ButtonOpe() = 0;
    virtual TKQGoRoomSeats seats() const = 0;
};

class TKQGoRoomCounting
{
public:
    TKQGoRoomCounting(TKQGoGamePlayManager* mng, IKQGoCountingHost* host) : m_mng(mng), m_host(host) {}

    // A game starts: both flags cleared.
    void reset();

    // Own request (mode 2 -> 4) and the opponent's request.
    void game_to_AppCalc();
    void game_ShowReqCalc();
    // The answer to the own request.
    void game_setAppCalc(bool isagree);
    // The opponent's marks.
    void net_StoneMarkDead(int posx, int posy, int stcol);
    void net_StoneMarkDBAlive(int posx, int posy, int stcol);
    // The board changed: the counting details again while marking.
    void stone_Changed();
    // Ends of marking, own (mode 3 -> 5) and the opponent's.
    void game_to_AppCalcOver();
    void game_ShowCalcOver();
    // The owner's proposal at the challenger; the challenger's acceptance at the owner.
    void game_ShowCalcResult(const QString& winner, const QString& winscore);
    void game_ShowAgreeCalc();
    // Cancel, own and the opponent's.
    void game_to_AppCancelCalc();
    void game_ShowCancelCalc();

    // Counting begins: the marking instructions in a box (inBox) or in the info box.
    void game_DoCalc(bool inBox);
    void game_DoCalcOver();
    void game_to_SendCalcResult();
    void game_calc_gmover(const QString& winner, const QString& winscore);
    void game_DoCancelCalc();
    void show_CalcDetail();

    // The counting details of the board as info-box lines (watchers show them too).
    static QStringList calcDetail(const TKQGoGamePlayManager& mng, const IKQGoRuleTexts& texts);
    // The question captions: the rule with its handicap or bonus. Both sides show the
    // same bonus: half of white_yield under the Chinese rule, white_yield otherwise.
    static QString ownerCaption(const TKQGoGamePlayManager& mng, const IKQGoRuleTexts& texts);
    static QString challengerCaption(const TKQGoGamePlayManager& mng, const IKQGoRuleTexts& texts);

    bool CLOver_Self = false;
    bool CLOver_Other = false;
    QString Winner_User;
    QString Winner_Score;

private:
    void send(KQTrs trs, QStringList texts);
    bool chineseRule() const;

    TKQGoGamePlayManager* m_mng;
    IKQGoCountingHost* m_host;
};
