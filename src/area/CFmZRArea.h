#pragma once
// The contest area page: six tab buttons over six sheets (custom contests, all contest
// games, registration counts, and the games of Go, Chinese chess and chess), a news
// pane and the registration buttons of score contests and leagues. The lists show the
// rows of the contest model the main window keeps; the page refreshes them whenever
// the model has changed.
#include "beans/CKQGnrlDbScrBean.h"
#include "contest/CKQZRCntAreaModel.h"
#include "roomkit/money/CKQMoneyInterfaces.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QGroupBox;
class QTimer;
class TKQImgGdiBitBtn;
class TKQWebPane;
class TKQWebBSUtil;

// What the area asks of the main window.
class IKQZRAreaHost
{
public:
    virtual ~IKQZRAreaHost() = default;
    virtual TKQZRCntAreaModel& area_Model() = 0;
    // Enters room rmid as a spectator.
    virtual void area_EnterRoom(qint32 rmid) = 0;
    // The score-contest rules: the least score of a chess type (0 Go, 1 Chinese chess,
    // 2 chess) that may register.
    virtual qint32 area_ScoreMinimum(qint32 chstype) const = 0;
    // Whether another room tab may open (the main window tells the user when not).
    virtual bool area_CanOpenNewRoom() = 0;
    // Registers for (join, with the user's grade) or leaves the score contest.
    virtual void area_SendScrCnt(qint32 chstype, bool join, qint32 grade) = 0;
    virtual void area_ShowMessage(const QString& text) = 0;
    // The hall's twin of a score-contest button.
    virtual void area_HallScoreButton(qint32 chstype, bool inContest, const QString& caption, bool enabled) = 0;
    // The full record of a custom contest, asked from its list (the main window shows
    // its wait box until area_CloseWait).
    virtual void area_ReqCsmClrInfo(const QString& cntid) = 0;
    virtual void area_CloseWait() = 0;
    // The information dialog of a custom contest whose full record the model holds.
    virtual void area_ShowCsmCntInfo(const QString& cntid) = 0;

    // ---- double-score contests, money and notices ----
    // Registers for (join) or leaves the double-score contest of a chess type.
    virtual void area_SendDbScrCnt(qint32 chstype, bool join) = 0;
    // The hall's double-score button of a chess type.
    virtual void area_HallDbScrButton(qint32 chstype, bool inContest, const QString& caption, bool enabled) = 0;
    // A notice for the hall's information pane.
    virtual void area_HallInfo(const QString& html) = 0;
    // The main window's text of an error code (empty when it has none).
    virtual QString area_ErrorText(qint32 errcode) const = 0;
    // The user lacks the money of a fee: the offer to buy money.
    virtual void area_OfferMoney() = 0;
    // Whether the user's money covers the score-contest fee of a grade and chess type
    // (the main window may offer the purchase of money when not).
    virtual bool area_FeeEnough(qint32 chstype, qint32 grade) = 0;
    // The holdings have changed: the open money dialogs show them (copper as text).
    virtual void area_MoneyShown(const QString& copper) = 0;
    // A line for the open own-money dialog's memo.
    virtual void area_MoneyMemo(const QString& line) = 0;

    // ---- leagues, group contests and game results ----
    enum TLeagueRequest { lgRegister, lgReady, lgWithdraw };
    // Registers for a league (its id), declares ready or withdraws (a sub-contest's id).
    virtual void area_SendLeague(TLeagueRequest what, const QString& cntid) = 0;
    // A message box that stays the given seconds.
    virtual void area_ShowMessageFor(const QString& text, qint32 seconds) = 0;
    // A question box titled with the program's name, refused when its countdown runs
    // out: true when the user answered OK.
    virtual bool area_Ask(const QString& text, const QString& okCaption, const QString& cancelCaption,
                          qint32 seconds) = 0;
    // The hall's room of a contest game takes a status and is redrawn (nothing when
    // the hall does not know the room).
    virtual void area_HallRoomStatus(qint32 rmid, qint32 roomStatus) = 0;
    // A notice for the own group's page, when it exists.
    virtual void area_GroupNotice(const QString& html) = 0;
    // The user plays the next game of a staged custom contest.
    virtual void area_SendCsmNextGame(const QString& cntid) = 0;
    // A contest game room of a chess type (0 Go, 1 Chinese chess, 2 chess) is told that
    // its game is over without a winner (a void game, winner 4).
    virtual void area_RoomGameVoid(qint32 chstype, qint32 rmid) = 0;
    // The tab of a room closes and the server is told that the user left it.
    virtual void area_CloseRoom(qint32 rmid) = 0;
    // A picture of the main window's list of small icons (a player's country or group).
    virtual QImage area_ListIcon(qint32 idx) const = 0;
};

class TFmZRArea : public QWidget, public IKQZRAreaDbScr, public IKQZRAreaMoney
{
    Q_OBJECT
public:
    TFmZRArea(IKQZRAreaHost& host, QWidget* parent = nullptr);
    ~TFmZRArea() override;

    // The model has changed: the lists are brought up to date once control returns
    // to the event loop (many changes in a row refresh once).
    void modelChanged();
    // Score-contest registrations are taken now (the group contest window asks).
    bool scoreRegistrationOpen() const { return CANRGS_ZRSCRCNT; }
    // Brings every list up to date now.
    void refresh_Lists();

    // Presses tab button i (TKQZRAreaLayout::TSheet) and shows its sheet.
    void press_Tab(int sheet);
    int current_Tab() const;

    // After login: managers and contest managers see no registration panel.
    void ini_SelfShow(bool isManager);
    // Appends a news fragment to the pane.
    void add_WebShowMsg(const QString& html);
    // The hall's notices of staged contests: an invitation to each that registers
    // without the user, then a reminder of each active one he plays in.
    QStringList get_AllSelfPlgNtInfo() const;
    // The notices of the own staged contests (registering, then playing) in a contest list.
    static QStringList selfStagedNotices(const TKQZRCntListMng& store);
    void reset_WebFont();

    QTreeWidget* list(int sheet) const;

    // The score-contest button of a chess type, here or in the hall: registers in
    // state 0, cancels in state 1.
    void do_RgsOrCnlPsCnt(qint32 chstype);
    // Caption and enabled state of both score buttons of a chess type.
    void reSet_PsCntBtn(qint32 chstype, bool inContest, bool enabled);
    // An operation mark (sent, accepted, refused) for the buttons and their timer.
    void reSet_PsCntBtn_WhTmOpe(qint32 chstype, qint32 opemark);
    bool scoreTimerActive(qint32 chstype) const;
    // The score buttons from the user's states: the join caption, enabled when the
    // user's scores are known and he is not registered.
    void ini_SelfCntJnBtns_Scr();

    // ---- score contests: what the replies bring besides the buttons ----
    // The receivers' operations under their names:
    // - registration opened or closed by the service;
    // - registration accepted: money, the notices, and whether later registrations
    //   check the fee here first;
    // - a refusal of code 15016 (not enough money): later registrations check the fee;
    // - cancellation accepted: money and the notices;
    // - a round of a personal score contest (the main window has put it into the
    //   model): the user's participation and score state follow, and its summary is
    //   shown;
    // - a stage over: the user's part ends unless he goes on, the money after the last
    //   stage, and the message of his place and reward.
    KQ_GNRL_SCORECONTEST_AREA_LIST(KQ_TRS_MEMBER)
    // ---- leagues and group contests ----
    // The league button of a chess type from the user's states (only while the
    // registration panel is shown); all three (disabled until the scores are known).
    void rfsh_SelfJsCntBtn(qint32 chstp);
    void ini_JSBtnsWithRcInfo();
    void do_JsCntBtnClick(qint32 chstp);
    bool leagueTimerActive(qint32 chstp) const;
    // The replies (the main window has applied them to the model).
    void zrcnt_Rec_PSJSAppOK(const QString& cntseqid, bool taken);
    void zrcnt_Rec_LeagueRefused(const QString& cntid, qint32 errcode);
    void zrcnt_Rec_PSJSReadyOk(const QString& cntseqid);
    void zrcnt_Rec_PSJSCanCelRdyGm(const QString& cntseqid);
    // A league added or changed: its summary when isupdweb, the button of its chess
    // type when isupdbtns.
    void zrcnt_Rec_JSCntInfo(const QString& cntid, bool isupdweb, bool isupdbtns);
    // The league summary of a root, appended when it shows something the league's last
    // summary in the pane did not.
    void reLoad_OneJSInfo_ToWeb(const QString& rootid);
    // The pane of the area's notices.
    const TKQWebBSUtil* noticePane() const { return SWebBws_ZRCntTopInfo; }
    // Game activation (opeid 0 off, 1 on) or a stage operation (0 off, 1 on, 2 the
    // next stage) of a sub-contest; the button of a personal league follows.
    void zrcnt_Rec_JSPSCnt_GMActive(const QString& subseqid, qint32 opeid);
    void zrcnt_Rec_JSPSCnt_StgMng(const QString& subseqid, qint32 opeid, bool personal);
    // The user's league game was made: playing, the button disabled.
    void zrcnt_Rec_JSGame_PS(const QList<TKQZRGameInfo>& gmlst);
    void zrcnt_Rec_JSPSLastGmOverChpIf(const QString& cntid, const TKQZRCsmCntUserInfo& us1,
                                       const TKQZRCsmCntUserInfo& us2);
    // A branch of the own group placed in a group score contest (branch name given by
    // the main window; empty when the branch is not the own group's).
    // The own branch is out of a group score contest after its first round: the notice
    // goes to the own group's page.
    void zrcnt_Rec_GrpScrCntLose(const QString& cntid, const QString& bchname);
    // A round of a group score contest (the main window has put it into the model): its
    // table of pairings and games goes to the pane.
    void zrcnt_Rec_GrpScrCntInfo(const QString& cntid, const QList<TKQZRCntGroupPtInfo>& gmlst_1,
                                 const QList<TKQZRCntGroupPtInfo>& gmlst_2);
    void zrcnt_Rec_GrpScrCntSfWin(const QString& cntid, const QString& bchname, qint32 winseq, qint32 mnytp,
                                  const QString& winmny, qint32 rwddmd);
    // ---- contest game results ----
    // A game's status changed (the model has it): its hall room, the league button.
    void dRec_CngGmStsChange(const TKQZRCntAreaModel::TGmStsOutcome& o, qint32 gmsts);
    // The user's own contest game ended in its room: what comes next. Always empty.
    QString doMsg_CntGmOver(qint32 chstp, const QString& cntid, const QString& gmseqid, bool iswin, bool isstdoff);

    // ---- a custom contest's full record, asked from its list ----
    // Opens the contest's information, asking for its full record first when the model
    // has none (the list waits, disabled, for the answer).
    void doLstVw_ReqCsmClrInfo(const QString& seqid);
    // The full record of cntid has reached the model; request index 0 is the list's.
    void rec_OneCsmCntClrInfo(qint32 reqidx, const QString& cntid);
    // The request was refused: the list may be used again.
    void rec_CsmCntClrInfoRefused(qint32 reqidx);
    QString pendingCsmClrInfo() const { return CmcLstVw_AppClrIf_SeqID; }
    bool feeCheckedHere() const { return PsScr_AppChkMny; }

    // ---- double-score contests ----
    // The hall's double-score button: registers in state 0, cancels in state 1.
    void do_RgsOrCnlDBScrCnt(qint32 chstype);
    void reSet_DBScrCntBtn(qint32 chstype, bool inContest, bool enabled);
    void reSet_DBScrCntBtn_WhTmOpe(qint32 chstype, qint32 opemark);
    bool dbTimerActive(qint32 chstype) const;
    // The general refresh of all six buttons (after every money refresh).
    void reSet_AllPsCntBtn();

    // ---- IKQZRAreaDbScr ----
    KQ_ZRAREA_DBSCR_LIST(KQ_TRS_OVERRIDE)
    bool doCan_AppDbScrGm(qint32 chstype) const override;
    void do_CnlDBScrCnt_GO() override { cancelWaitingDbScr(0); }
    void do_CnlDBScrCnt_CC() override { cancelWaitingDbScr(1); }
    void do_CnlDBScrCnt_IC() override { cancelWaitingDbScr(2); }

    // ---- IKQZRAreaMoney ----
    void zrmny_RefreshSelf(const QString& goldmy, const QString& silvermy, const QString& coppermy) override;
    void zrmny_trsOk(const QString& goldmy, const QString& silvermy, const QString& coppermy) override;
    void zrmny_RspSdMoneyOk(const QString& usid, qint32 whatmy, const QString& howmuch, const QString& goldmy,
                            const QString& silvermy, const QString& coppermy, const QString& cmsnct) override;
    void zrmny_RecUsSdMoney(const QString& fmusid, qint32 whatmy, const QString& howmuch, const QString& goldmy,
                            const QString& silvermy, const QString& coppermy, const QString& cmsnct) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Whether html shows the league of rootid otherwise than the pane does already; it is
    // taken as shown.
    bool leagueSummaryNew(const QString& rootid, const QString& html);
    void build();
    void buildTabs(QWidget* strip);
    QWidget* buildRegistration(QWidget* parent);
    void alignTabs();
    void placeRoomInfoColumn();
    void fillGames();
    // The icons (country or group) of a game's two players beside their names.
    void playerIcons(QTreeWidgetItem* it, const TKQZRGameInfo& g, int first, int second) const;
    void fillCustom();
    void fillRegistrations();
    void onListDoubleClick(int sheet, QTreeWidgetItem* item);
    // The own double-score state of a chess type, or none.
    qint32* dbState(qint32 chstype) const;
    void cancelWaitingDbScr(qint32 chstype);
    // A league button's caption in a font that fits the button.
    void setLeagueCaption(qint32 chstp, const QString& caption);
    // The user's double-score game is over: the state returns to 0 and the buttons follow.
    // The own double-score game is over or will not be played: its chess type's state
    // ends and the contest leaves the model. Gives that chess type, -1 when neither
    // the contest nor the game was known.
    qint32 dbGameOver(const QString& cntseqid, const QString& gmid);

    IKQZRAreaHost& m_host;
    QWidget* Pnl_FmAll_Top = nullptr;
    QWidget* Img_TopAll_Line = nullptr;
    QList<TKQImgGdiBitBtn*> btnlist_topall;
    QTabWidget* PgCtrl_ZrGmInfoList = nullptr;
    QWidget* m_allGamesSheet = nullptr;
    QList<QTreeWidget*> m_lists;
    QWidget* Panel_GmBaseBtm = nullptr;
    QWidget* Panel_GmOpe_Base_ToAppGm = nullptr;
    QGroupBox* Shp_CntOpe_PS = nullptr;
    QGroupBox* Shp_CntOpe_JS = nullptr;
    QList<TKQImgGdiBitBtn*> m_scoreButtons, m_leagueButtons;
    TKQWebPane* WBSw_ZRCntTopInfo = nullptr;
    TKQWebBSUtil* SWebBws_ZRCntTopInfo = nullptr;
    QHash<QString, QString> m_leagueShown; // the last summary of each league in the pane, by root id
    QTimer* Timer_ScrCnt[3] = {};
    QTimer* Timer_DBCnt[3] = {};
    QTimer* Timer_JSCnt[3] = {};
    // Registration of score contests is open; the fee is checked here before a
    // registration (after the service found the money short once).
    bool CANRGS_ZRSCRCNT = true;
    // The custom contest whose full record the list waits for, and how long it waits.
    QString CmcLstVw_AppClrIf_SeqID;
    QTimer* Timer_CsmClrIfWait = nullptr;
    void endCsmClrInfoWait();
    bool PsScr_AppChkMny = false;
    bool m_refreshDue = false;
    int m_pressed = 0;
};
