#pragma once
// The hall-level course of a Go game between two users, as the main window runs it:
// a play request and its answer, the room the server opens for both, the proposal of
// the conditions and its answer, the start of the game, and the game events handed to
// the Go play room. The windows (dialogs, tabs, the hall) are reached through
// IKQGoGameFlowHost; the dialogs answer later through a callback, so that no network
// handler waits inside a dialog.
#include "core/CKQGOGameRuleInfo.h"
#include "protocol/CKQSendPort.h"
#include "protocol/CKQTrsReceivers.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IKQGoPlayRoomCtrl;
class TKQGOLangDic;
class TKQGoUserInfo;

// The conditions dialog as the flow asks for it.
struct TKQGameRequestAsk
{
    bool firstShow = true;  // the owner proposes (no change button)
    int pageOnly = 0;       // 1 rated only, 2 friendly only, 0 both
    int onlyCol = -1;       // -1 free, 1 black or 2 white forced on the rated page
    bool hasRule = false;   // a received proposal to show (its colour is turned by the dialog)
    TKQGOGameRuleInfo rule; // the received proposal
    QString first, second;  // the two users as shown, the proposer first
};

// Results of the conditions dialog.
namespace KQGameReqResult {
constexpr int Agree = 1;
constexpr int GiveUp = 2;
constexpr int Change = 4;
} // namespace KQGameReqResult

// The flow's requests go through the send port's transaction half.
class IKQGoGameFlowHost : public TKQTrsSendPort
{
public:
    virtual const TKQGOLangDic& lang() const = 0;
    virtual const TKQGoUserInfo* ownUser() const = 0;
    // ---- the hall ----
    virtual const TKQGoUserInfo* hallUser(const QString& usid) const = 0;
    virtual bool hallIsBlocked(const QString& usid) const = 0;
    virtual void hallInfo(const QString& html) = 0;
    virtual bool hallAutoApping() const = 0;
    virtual void hallAutoAppContinue() = 0;
    virtual void hallAutoAppStop() = 0;
    // The hall's readiness for an automatic Go game is withdrawn (the server told only
    // when the user was ready).
    virtual void hallWithdrawReady() = 0;
    // ---- the contest area: the double-score queue of Go ----
    virtual void areaCancelDoubleScore() = 0;
    virtual bool areaCanDoubleScore() const = 0;
    // ---- the session ----
    virtual bool gameInvitesOn() const = 0;
    virtual bool windowVisible() const = 0;
    virtual void showMessage(const QString& text) = 0;
    // A user command sent to usid, and one shown as if usid had sent it.
    virtual void sendUserCommand(const QString& usid, const QString& command) = 0;
    virtual void showUserCommand(const QString& usid, const QString& command) = 0;
    virtual int randomBit() const = 0;
    // ---- rooms ----
    // The number of pages of the main page control (hall and contest area included).
    virtual int pageCount() const = 0;
    // The Go play room of that number (room type 2 or 3, chess type 0), or none.
    virtual IKQGoPlayRoomCtrl* playRoom(qint32 roomid) const = 0;
    // A new Go play room on a new tab, not yet active; none when it cannot be made.
    virtual IKQGoPlayRoomCtrl* openPlayRoom(qint32 roomid) = 0;
    // Brings the room's tab to the front (and updates the window for the page change).
    virtual void activateRoom(qint32 roomid) = 0;
    // ---- dialogs, answered later ----
    virtual void askInvitation(const QString& usid, const QString& text, std::function<void(int)> done) = 0;
    // done(result, rule read from the dialog, colour the dialog forced).
    virtual void askGameRequest(const TKQGameRequestAsk& ask,
                                std::function<void(int, const TKQGOGameRuleInfo&, int)> done) = 0;
    // Closes the conditions dialog without an answer (the arrangement was given up).
    virtual void closeGameRequest() = 0;
    // The game type (1 double score, 2 friendly) for the other user.
    virtual void askGameType(const TKQGoUserInfo& other, std::function<void(int)> done) = 0;
};

class TKQGoGameFlow : public TKQMainGoGameReceiver,
                      public TKQMainGoPlayReceiver,
                      public TKQMainGoCountReceiver,
                      public TKQMainReGameReceiver
{
public:
    explicit TKQGoGameFlow(IKQGoGameFlowHost& host);
    ~TKQGoGameFlow() override;

    // Flags of the arrangement (busy while any is set).
    bool USIs_GmApping = false; // an invitation is being answered
    bool USIs_GmRsting = false; // a game is being arranged
    bool UsIs_GmPlying = false; // a game is being played

    // Whether another room tab may open; tells the user when not.
    bool can_OpenNewRoom();
    bool can_OpenNewRoom_BeAcceptIvt() const;

    // ---- requests of the user ----
    void dotrs_GMApply(const QString& userid);
    void dotrs_GMStart(qint32 roomid);
    void dotrs_EditGameArrange(qint32 roomid, const TKQGOGameRuleInfo& ruleinfo);
    void dotrs_FirstShowGmReqDlg(qint32 roomid, qint32 gametype, const QString& userother);

    // ---- TKQMainGoGameReceiver ----
    void dotrs_RecGMApply(const QString& userid) override;
    void dotrs_RecGMResponse(qint32 resint, const QString& useid, bool candbscr) override;
    void dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid) override;
    void dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype) override;
    void dotrs_CrtGameRoom(qint32 roomid) override;
    void dotrs_CrtGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                           const QString& user_challenger) override;
    void dotrs_ShowGmReqDlg(qint32 roomid, const TKQGOGameRuleInfo& ruleinfo) override;
    void dotrs_GMPlayOK(qint32 roomid) override;
    void dotrs_GMPlayCancel(qint32 roomid) override;
    void dotrs_GMBegin(qint32 roomid, const QString& black_userid, bool isnet) override;
    void dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok) override;

    // ---- TKQMainGoPlayReceiver ----
    void dotrs_PlayGoStone(const QString& usid, qint32 roomid, qint32 posx, qint32 posy, qint32 stcol, qint32 bstime,
                           qint32 secct) override;
    void dotrs_PlayPassOne(const QString& usid, qint32 roomid, qint32 bstime, qint32 secct) override;
    void dotrs_GMRegRequest(qint32 roomid) override;
    void dotrs_GMRegResponse(qint32 roomid, bool isagree) override;
    void dotrs_GMStdOffRequest(qint32 roomid) override;
    void dotrs_GMStdOffResponse(qint32 roomid, bool isagree) override;
    void dotrs_GMSurrend(qint32 roomid) override;
    void dotrs_GMTimeFlow(qint32 roomid) override;

    // ---- TKQMainGoCountReceiver ----
    void dotrs_GMAPPCalcReq(qint32 rmid) override;
    void dotrs_GMAPPCalcRsp(qint32 roomid, bool isagree) override;
    void dotrs_GMCalcDeadStone(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) override;
    void dotrs_GMCalcDBAlive(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) override;
    void dotrs_GMCalOVERReq(qint32 rmid) override;
    void dotrs_GMCalResultReq(qint32 rmid, const QString& winner, const QString& score) override;
    void dotrs_GMCalAgreeRst(qint32 rmid) override;
    void dotrs_GMContinue(qint32 roomid) override;

    // ---- TKQMainReGameReceiver ----
    void dotrs_RecRMReGMQuery(qint32 rmid, qint32 regmstus) override;
    void dotrs_RecCHRspReGM(qint32 rmid, bool isagree) override;
    void dotrs_RspReGM(qint32 rmid) override;
    void dotrs_RspReGM(qint32 rmid, const QString& blackuser) override;

    // The server declared the game void.
    void dotrs_GMNotValid(qint32 rmid);

private:
    bool isOwn(const QString& usid) const;
    bool busy() const { return USIs_GmApping || USIs_GmRsting || UsIs_GmPlying; }
    void answerRequest(int answer, const QString& asker);
    // Back to waiting after the arrangement was given up on this side.
    void giveUp(qint32 roomid, IKQGoPlayRoomCtrl& room);
    void afterProposalAnswer(qint32 roomid, int result, TKQGOGameRuleInfo rule, int forced);
    void afterFirstProposal(qint32 roomid, int result, TKQGOGameRuleInfo rule, int forced);
    using TAfterRequest = void (TKQGoGameFlow::*)(qint32, int, TKQGOGameRuleInfo, int);
    void askRequest(qint32 roomid, const TKQGameRequestAsk& ask, TAfterRequest after);
    // Runs f on the play room of roomid when there is one.
    template <class F>
    void inRoom(qint32 roomid, F&& f);

    IKQGoGameFlowHost& m_host;
    // Set to false when the flow goes, for the dialogs that answer later.
    std::shared_ptr<bool> m_alive;
    quint64 m_requestSerial = 0;
};
