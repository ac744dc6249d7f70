#pragma once
// The main window's contest link: it receives every contest message of the general
// bean (score contests, leagues and group contests, custom contests and their games,
// the contest lists and the double-score family), applies it to the contest model it
// holds, and then hands it to the contest area window when the area's frame takes
// that family (until the area exists, the model alone is kept up to date; the
// double-score family goes on to its own bean). It also holds the contest senders.
#include "area/CFmZRArea.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCntAreaModel.h"
#include "protocol/CKQTrsReceivers.h"
#include "shell/links/CKQLeagueMngLink.h"

#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>

class QWidget;
class TDlgCtGmFullScrInterface;
class TDlgSelfMny;
class TFrameHall;
class TKQGOSettingInfoDic;
class TKQGoUserInfo;
class TKQGroupLink;
class TKQMainFormReceiver;
class TKQZRContestDftRuleObj;

// What the contest link asks of the main window.
class IKQContestLinkHost
{
public:
    virtual ~IKQContestLinkHost() = default;
    // Sends a request through the window's dispatcher.
    virtual void sendTrs(KQTrs trsID, const QStringList& parameters) = 0;
    // Enters room rmid as a spectator.
    virtual void enterRoom(qint32 rmid) = 0;
    virtual const TKQZRContestDftRuleObj* contestRules() const = 0;
    // Whether another room tab may open (the window tells the user when not).
    virtual bool canOpenNewRoom() = 0;
    // A message box that stays the given seconds; a question whose buttons carry the
    // captions given (true: the OK one).
    virtual void showMessage(const QString& text, qint32 seconds) = 0;
    virtual bool askWithCaptions(const QString& text, const QString& okCaption, const QString& cancelCaption,
                                 qint32 seconds) = 0;
    // The offers to buy money, with the buying caption on the OK button, which opens the
    // shop page; neither waits for the answer. Show_VrMnyToBuy: the money is short (no
    // countdown); offerMoneyPurchase: the text says what is short, for the given seconds.
    virtual void Show_VrMnyToBuy() = 0;
    virtual void offerMoneyPurchase(const QString& text, qint32 seconds) = 0;
    // The window's wait box for a data request: shown or closed.
    virtual void showWait(bool show) = 0;
    virtual QString errorText(qint32 errcode) const = 0;
    virtual TFrameHall* hall() const = 0;
    // The contest area's frame, when there is one.
    virtual QWidget* areaFrame() const = 0;
    virtual TKQGnrlDbScrBean* dbScrBean() const = 0;
    virtual TKQGroupLink* groupLink() const = 0;
    virtual TDlgSelfMny* selfMoneyDialog() const = 0;
    // The logged-in user: the record as read and the one the window keeps.
    virtual const TKQGoUserInfo* user() const = 0;
    virtual TKQGoUserInfo* ownUserRecord() = 0;
    virtual QString ownUserId() const = 0;
    virtual TKQGOSettingInfoDic* settings() const = 0;
    // Sends the user's settings to the server.
    virtual void sendUserSettings() = 0;
    // The owner of a modal dialog (none while the window is hidden), and its centring.
    virtual QWidget* dialogParent() = 0;
    virtual void centre(QWidget* dlg) = 0;
    // A picture of the window's list of small icons.
    virtual QImage listIcon(qint32 idx) const = 0;
    // The contest game room rmid of a chess type (0 Go, 1 Chinese chess, 2 chess) takes
    // the end of its game without a winner (winner 4).
    virtual void contestRoomGameVoid(qint32 chstype, qint32 rmid) = 0;
    // Closes the tab (or full-screen window) of room rmid and tells the server.
    virtual void closeRoomTab(qint32 rmid) = 0;
    // A notice as the managers' notices go: the hall's information pane, the chat of the
    // room open now and the own group's page (nothing is sent).
    virtual void managerNotice(const QString& text) = 0;
};

class TKQContestLink : public TKQGnrlCustomContestReceiver,
                       public TKQGnrlCustomContestGameReceiver,
                       public TKQGnrlContestGameReceiver,
                       public TKQGnrlScoreContestReceiver,
                       public TKQGnrlLeagueReceiver,
                       public TKQGnrlContestListReceiver,
                       public TKQGnrlGroupLeagueReceiver,
                       public TKQGnrlDoubleScoreReceiver,
                       public TKQTrsSendPort,
                       public IKQZRAreaHost
{
public:
    // Makes the league managers' link over the contest model and bean.
    using TLeagueMaker = std::function<std::unique_ptr<TKQLeagueMngLink>(TKQZRCntAreaModel&, TKQGnrlContestBean&)>;
    TKQContestLink(IKQContestLinkHost& host, TKQMainFormReceiver& receiver, const TLeagueMaker& makeLeague);

    TKQZRCntAreaModel& model() { return m_model; }
    TKQGnrlContestBean& bean() { return m_bean; }
    // The hall's notices of the own user's active staged contests: those in registration,
    // then those in play.
    QStringList ownStagedNotices() const;
    // The league managers' window and what it is served.
    TKQLeagueMngLink& league() { return *m_league; }
    // The custom-contest windows outside the area (the organiser's console): they get
    // each custom-contest reply after the area.
    void setCustomSink(TKQGnrlCustomContestReceiver* sink) { m_customSink = sink; }
    // A further window of custom-contest replies (the information dialogs' link).
    void addCustomSink(TKQGnrlCustomContestReceiver* sink) { m_moreSinks.append(sink); }
    // Opens the information dialog of a custom contest whose full record is stored.
    std::function<void(const QString& cntid)> showCsmInfo;
    // A game of a custom contest changed its status (the model has it already).
    std::function<void(const QString& cntid)> customGameChanged;

    // ---- IKQZRAreaHost: what the contest area asks of the main window ----
    TKQZRCntAreaModel& area_Model() override { return m_model; }
    void area_EnterRoom(qint32 rmid) override;
    qint32 area_ScoreMinimum(qint32 chstype) const override;
    bool area_CanOpenNewRoom() override;
    void area_SendScrCnt(qint32 chstype, bool join, qint32 grade) override;
    void area_ShowMessage(const QString& text) override;
    void area_HallScoreButton(qint32 chstype, bool inContest, const QString& caption, bool enabled) override;
    void area_ReqCsmClrInfo(const QString& cntid) override;
    void area_CloseWait() override;
    void area_ShowCsmCntInfo(const QString& cntid) override;
    void area_SendDbScrCnt(qint32 chstype, bool join) override;
    void area_HallDbScrButton(qint32 chstype, bool inContest, const QString& caption, bool enabled) override;
    void area_HallInfo(const QString& html) override;
    QString area_ErrorText(qint32 errcode) const override;
    void area_OfferMoney() override;
    bool area_FeeEnough(qint32 chstype, qint32 grade) override;
    void area_MoneyShown(const QString& copper) override;
    void area_MoneyMemo(const QString& line) override;
    void area_SendLeague(TLeagueRequest what, const QString& cntid) override;
    void area_ShowMessageFor(const QString& text, qint32 seconds) override;
    bool area_Ask(const QString& text, const QString& okCaption, const QString& cancelCaption, qint32 seconds) override;
    void area_HallRoomStatus(qint32 rmid, qint32 roomStatus) override;
    void area_GroupNotice(const QString& html) override;
    void area_SendCsmNextGame(const QString& cntid) override;
    void area_RoomGameVoid(qint32 chstype, qint32 rmid) override { m_host.contestRoomGameVoid(chstype, rmid); }
    void area_CloseRoom(qint32 rmid) override { m_host.closeRoomTab(rmid); }
    QImage area_ListIcon(qint32 idx) const override { return m_host.listIcon(idx); }

    // The user's own contest game of a chess type ended in its room: the area's follow-up.
    // Its notices and questions open on roomWindow when the room has a window of its own
    // (a full-screen contest room), else on the main window.
    void contest_OwnGameOver(qint32 chstp, const QString& cntid, const QString& gmid, bool iswin, bool isdraw,
                             TDlgCtGmFullScrInterface* roomWindow = nullptr);

    // ---- TKQTrsSendPort: the window's dispatcher ----
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override;

    // ---- TKQGnrlCustomContestReceiver ----
    void dRec_CmC_AppCrt(const TKQZRContestInfo& cmcobj) override;
    void dRec_CmC_AppCrt_Err(qint32 cnttype, qint32 errcd) override;
    void dRec_CmC_ApClrIf(qint32 reqidx, const TKQZRCsmCntClrInfo& cmclrobj) override;
    void dRec_CmC_ApClrIf_Err(qint32 reqidx, qint32 errcd) override;
    void dRec_CmC_Ope(const QString& cntid, qint32 opemark, qint32 ctnowstg, qint32 ctnowtrn, bool stgisactv,
                      const QString& gpgsetord) override;
    void dRec_CmC_OpeError(const QString& cntid, qint32 opemark, qint32 errcode) override;
    void dRec_CmC_RgsUsUpd(const QString& cntid, qint32 opemk, const QStringList& mvuslst) override;
    void dRec_CmC_RgsUsUpdErr(qint32 errcode) override;
    void dRec_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset, const QStringList& mvuslst) override;
    void dRec_CmC_RgsUsMoveErr(qint32 errcode) override;
    void dRec_CmC_AppRgs(const QString& cntid, const QString& usid, const QString& usnick, qint32 rgsset) override;
    void dRec_CmC_AppRgsErr(const QString& cntid, qint32 errcode) override;
    void dRec_CmC_AddIvt(const QString& cntid, qint32 clintmk, const QString& ivtusid, const QString& ivtusnick,
                         const QString& ivtcount, const QString& assigwin) override;
    void dRec_CmC_AddIvtErr(const QString& cntid, qint32 clintmk, qint32 errcode) override;
    void dRec_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint32 minvtct) override;
    void dRec_CmC_UpdIvtErr(qint32 errcode) override;
    void dRed_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst) override;
    void dRed_Cmc_MngVdCntErr(const QString& cntid, qint32 errcode) override;
    void dRec_Cmc_MngRmDel(const QString& cntid, qint32 retcode) override;
    void dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 opmark, const QList<TKQZRCntUsVsTableInfo>& newvtblst,
                             const QList<TDbListStrPkg>& usgmvtlst) override;
    void dRec_CmC_CsVtbLstErr(const QString& cntid, qint32 errcode) override;
    void dRec_CmC_CsToNextRnd(const QString& cntid, const QList<TKQZRCntUsVsTableInfo>& newvtblst) override;
    void dRec_CmC_VtbOpe(const QString& cntid, qint32 opmark, bool issysauto, const QString& vtbnote,
                         const QStringList& gmidlst) override;
    void dRec_CmC_VtbOpeErr(qint32 errcode) override;
    void dRec_CmC_StgIfUpd(const QString& cntid, const QString& newstgif) override;
    void dRec_CmC_StgIfUpd_Err(qint32 errcode) override;
    void dRec_CmC_GmTmUpd(const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm, qint32 sdct) override;
    void dRec_CmC_GmTmUpd_Err(qint32 errcode) override;

    // ---- TKQGnrlCustomContestGameReceiver ----
    void dRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr,
                              qint32 overmark) override;
    void dRec_CmC_GdbNmOverErr(const QString& cntid, qint32 errcode) override;
    void dRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote) override;
    void dRec_Cmc_MngPreDelErr(const QString& cntid, qint32 errcode) override;
    void dRec_Cmc_MngDestroyOk(const QString& cntid) override;
    void dRec_Cmc_MngDestroyErr(const QString& cntid, qint32 errcode) override;
    void dRec_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                             const QStringList& unklstfa) override;
    void dRec_Cmc_MngURgs(const QString& cntid, qint32 rgsset, const QStringList& unidlst,
                          const QStringList& usnklst) override;
    void dRec_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy, qint32 retcode) override;
    void dRec_Cmc_PlgActvGm(const QString& cntid, bool isdordy, qint32 retcode) override;
    void dRec_Cmc_PlgUsStChg(const TKQCmcPlayerState& st) override;

    // ---- TKQGnrlContestGameReceiver ----
    void dRec_JSPSCnt_NewCntGame(const QList<TKQZRGameInfo>& gmlst) override;
    void dRec_JSPSCnt_CntGmDel(const QString& rootid, const QString& cntseqid, bool isdelprang,
                               const QStringList& gmidlst) override;

    // ---- TKQGnrlScoreContestReceiver ----
    KQ_GNRL_SCORECONTEST_LIST(KQ_TRS_OVERRIDE)

    // ---- TKQGnrlLeagueReceiver ----
    void dRec_JSPSCnt_InfoLst(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist) override;
    void dRec_JSPSCnt_CreateError(qint32 errcode) override;
    void dRec_JSPSCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel) override;
    void dRec_JSPSCnt_DelError(qint32 errcode) override;
    void dRec_JSPSCnt_StgMng(const QString& rootseqid, const QString& subseqid, qint32 opeid) override;
    void dRec_JSPSCnt_StgMngError(qint32 errcode) override;
    void dRec_JSPSCnt_GMActive(const QString& rootseqid, const QString& subseqid, qint32 opeid) override;
    void dRec_JSPSCnt_GMActiveError(qint32 errcode) override;
    void dRec_JSCnt_UpdInfo(const QString& ctrootseqid, const QString& ctsubseqid, const QString& allinfo,
                            const QString& stginfo, const QString& subinfo) override;
    void dRec_JSCnt_UpdInfoError(qint32 errcode) override;
    void dRec_JSPSCnt_VtIfLst(const QString& rootseqid, const QString& subseqid,
                              const QList<TKQZRCntUsVsTableInfo>& usvtlst) override;
    void dRec_JSPSCnt_VtIfLstError(qint32 errcode) override;
    void dRec_JSPSCnt_VtIfOpe(const QString& rootseqid, const QString& subseqid, qint32 opmk, const QString& vtnote,
                              const QStringList& vtidlst) override;
    void dRec_JSPSCnt_VtIfOpeError(qint32 errcode) override;
    void dRec_JSCnt_UsPtpInfo(const QString& usid, const QString& usnick,
                              const QList<TKQZRCntUserJSClrPtInfo>& ciflst) override;
    void dRec_JSCnt_UsPtpInfoError(qint32 errcode) override;
    void dRec_JSCnt_UpdUsPtpInfo(const QString& usid, const QString& usnick,
                                 const TKQZRCntUserJSClrPtInfo& cif) override;
    void dRec_JSPSCnt_AppPt(const QString& rootid, const QString& ctseqid) override;
    void dRec_JSPSCnt_AppPtError(const QString& rootid, qint32 errcode) override;
    void dRec_JSPSCnt_RdyGm(const QString& ctseqid) override;
    void dRec_JSPSCnt_RdyGmError(const QString& ctseqid, qint32 errcode) override;
    void dRec_JSPSCnt_CnclRdyGm(const QString& ctseqid) override;
    void dRec_JSPSCnt_CnclRdyGmError(const QString& ctseqid, qint32 errcode) override;

    // ---- TKQGnrlContestListReceiver ----
    void dRec_CntUsListInfo(const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst) override;
    void dRec_CntJSPSRstListInfo(const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst) override;
    void dRec_CntJSGRPRstListInfo(const QString& cntid, const QList<TKQZRCntUntJSGrpInfo>& uslst) override;
    void dRec_ZRCntPSJSUpdAt(const TKQZRContestInfo& subcntinfo) override;
    void dRec_JSCnt_PSLastGmOverChpIf(const QString& cntid, const TKQZRCsmCntUserInfo& us1obj,
                                      const TKQZRCsmCntUserInfo& us2obj) override;
    void dRec_GrpScrRgsList(const QList<TZrGrpCtRgsInfo>& rgslst) override;

    // ---- TKQGnrlGroupLeagueReceiver ----
    void dRec_JSGrpCnt_InfoLst(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist) override;
    void dRec_JSGrpCnt_CreateError(qint32 errcode) override;
    void dRec_JSGRPCnt_GRPVtRstIf(const QString& cntid, const QString& gpvtseqid, qint32 vtstus, qint32 vtwinner,
                                  const QString& winscr) override;
    void dRec_JSGRPCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel) override;
    void dRec_JSGRPCnt_DelError(qint32 errcode) override;
    void dRec_JSGRPCnt_StgMng(const QString& rootseqid, const QString& subseqid, qint32 opeid) override;
    void dRec_JSGRPCnt_StgMngError(qint32 errcode) override;
    void dRec_JSGRPCnt_VtIfLst(const QString& rootseqid, const QString& subseqid,
                               const QList<TKQZRCntGrpVsTableInfo>& usvtlst) override;
    void dRec_JSGRPCnt_VtIfLstError(qint32 errcode) override;
    void dRec_JsCtGrpVt_ClrUsVtInfo(const QString& cntid, const QString& gpvtbid,
                                    const QList<TKQZRCntUsVsTableInfo>& usvtlst) override;
    void dRec_JSGRPCnt_VtIfOpe(const QString& rootseqid, const QString& subseqid, qint32 opmk, const QString& vtnote,
                               const QStringList& vtidlst) override;
    void dRec_JSGRPCnt_VtIfOpeError(qint32 errcode) override;
    void dRec_JSGRPCnt_VtIfChg(const QString& rootid, const QString& cntseqid, const QString& vtbseqid, qint32 winner,
                               const QString& winscr) override;
    void dRec_GrpCnt_JSCtInfo(const QList<TKQGrpBchCntClrInfo>& grpnwlst) override;
    void dRec_GrpCnt_HisInfo(const TKQGrpCntHisInfo& grphisinfo) override;
    void dRec_GrpCnt_AppJSPtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid) override;
    void dRec_GrpCnt_AppJSPtpError(qint32 errcode) override;
    void dRec_GrpCnt_AppUsVtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid,
                              const QStringList& usidlst) override;
    void dRec_GrpCnt_AppUsVtpError(qint32 errcode) override;

    // ---- TKQGnrlDoubleScoreReceiver ----
    KQ_GNRL_DOUBLESCORE_LIST(KQ_TRS_OVERRIDE)

private:
    // Calls f with the area window when its frame takes family F.
    template <class F, class Fn>
    void toArea(Fn&& f);
    // Tells the contest area that the model has changed.
    void modelChanged();
    // A score-contest reply: the user's state of the chess type becomes state (-1
    // leaves it), the error text of errcode (0 none) is shown, and the mark applied.
    void scoreReply(qint32 chstype, qint32 state, qint32 errcode, qint32 opemark);
    // The notice that the user's group registered him for a group score contest, and
    // the settings its answer changes.
    void showGroupRegistration(const QStringList& registered);
    // The games of a group pairing, in the pairing detail dialog.
    void showPairDetail(const QString& cntid, const QString& gpvtbid, const QList<TKQZRCntUsVsTableInfo>& usvtlst);
    // The contest area page, when there is one.
    TFmZRArea* page() const;

    IKQContestLinkHost& m_host;
    // The room window of the game whose end the area is answering (none: the main window).
    QPointer<TDlgCtGmFullScrInterface> m_roomWindow;
    TKQZRCntAreaModel m_model;
    TKQGnrlContestBean m_bean;
    std::unique_ptr<TKQLeagueMngLink> m_league;
    TKQGnrlCustomContestReceiver* m_customSink = nullptr;
    QList<TKQGnrlCustomContestReceiver*> m_moreSinks;
};
