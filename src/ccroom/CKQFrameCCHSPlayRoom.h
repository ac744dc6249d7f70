#pragma once
// The Chinese-chess play room: the room of a game between two users of the hall, type
// 2 for a player, 3 for a watcher (the challenger becomes a watcher when a game ends).
// The board belongs to its manager; the room keeps the players, both clocks, the game
// flow (moves, take-backs, draw offers, resignation, time-out, rule results, leaving),
// the heartbeat and the disconnection countdown, the post-game review, the
// information lines, the user list and the chat pane. It reaches the main window
// through the play-room host and the room host; its rules live in CKQCCPlayRules.
#include "ccroom/CKQCCGMPlayMng.h"
#include "ccroom/CKQCCPlayRules.h"
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQTrsIds.h"
#include "roomkit/CKQGoFrameInterface.h"
#include "roomkit/CKQMoneyInterfaces.h"
#include "roomkit/CKQRoomMsgInterfaces.h"

#include <QPointer>
#include <QTimer>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QCheckBox;
class QPlainTextEdit;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class IKQGoPlayRoomHost;
class IKQMoneyDlgHost;
class TDlgBetInfo;
class TDlgToBet;
class TKQGOLangDic;
class TKQGoUserInfo;
class TKQWebBSUtil;
class TKQWebPane;

class TFrameCCHSPlayRoom : public TKQGoFrameInterface, public IKQRoomChat, public IKQRoomOwnerCtrl, public IKQRoomBet
{
    Q_OBJECT
public:
    TFrameCCHSPlayRoom(QWidget* parent, qint32 rmid);
    ~TFrameCCHSPlayRoom() override;

    // ---- the frame ----
    KQRoomKind get_RoomType() const override { return SFRM_TYPE; }
    qint32 get_ChessType() const override { return ChessChinese; }
    QString get_FrameTitleInfo() const override;
    void set_StoneSoundAffect(bool isplay) override;
    void reset_GoImg() override;
    void reset_WebFont() override;

    // ---- users (ids are looked up in the hall) ----
    void add_user(const TKQGoUserInfo* usinfo);
    void update_user(const TKQGoUserInfo* usinfo) { add_user(usinfo); }
    void update_user(const TKQGoUserInfo& newuser) override { add_user(&newuser); }
    void del_user(const QString& userid);
    void add_userList(const QStringList& uslist);
    void add_Mainuser(const QString& ownerid, const QString& challengerid);
    void set_RMUserOwner(const QString& ownerid);
    QString get_OwnerId() const { return USER_ROOM; }
    QString get_ChallengerId() const { return USER_CHALLENGER; }
    void clear_Challenger() { USER_CHALLENGER.clear(); }
    void set_UserListGMOrder();
    // A click on a column header: sorts by level, wins or losses (at least three rows),
    // the direction flipping each time; the players keep the top.
    void sort_UserList(int column);
    QStringList listedUserIds() const;

    // ---- negotiation and start ----
    void set_ModeWait();
    void set_ModeConsult();
    void set_RMType_GMPlay();
    void set_RMType_GMLkOn();
    void set_GmRule(const TKQCChsGameRuleInfo& rule);
    const TKQCChsGameRuleInfo& get_GmRule() const { return GM_RuleInfo; }
    void set_GmConsultFalse(bool byself);
    bool can_GmStart() const { return !USER_ROOM.isEmpty() && !USER_CHALLENGER.isEmpty(); }
    void set_GmStart();
    void doGm_HeartBeat(bool on);

    // ---- the game ----
    void doself_GoStone(const QPoint& srcpt, const QPoint& dstpt, qint32 rst);
    void doother_GoStone(const QString& usid, const QPoint& srcpt, const QPoint& dstpt, qint32 lefttime);
    void do_RecRegApp();
    void do_RecRegRsp(bool isagree);
    void do_RecRegApp(const QString& usid);
    void do_RecRegRsp(bool isagree, const QString& usid);
    void do_RecStdOffApp();
    void do_RecStdOffRsp(bool isagree);
    void do_RecStdOffApp(const QString& usid);
    void do_RecStdOffRsp(bool isagree, const QString& usid);
    void doself_Surrender();
    void do_RecGmOverRst(const QString& usid, const QString& result);
    void dotm_gmfail() { do_RecGmOverRst(QString(), QStringLiteral("NOUSE")); }
    void dotm_gmtmoverflow(const QString& usid, const QString& usnick);
    bool is_InPlyGming() const { return SFRM_TYPE == KQRoomKind::Play && Is_InGaming; }
    bool is_InGaming() const { return Is_InGaming; }
    QString get_LastGmQPInfo() const;
    void exit_Room() override;
    // The connection to the server is lost: a player's running game is saved to the
    // records folder as it stands, marked cut off.
    void net_ConnectionLost();

    // The rule prompt of the board's last move (after the opponent's move), from the
    // sixth move on: a notice box while the setting asks for one, else a chat line.
    void show_RulePrompt();

    // ---- disconnection, returns, entries ----
    void dotrs_SOneDisConnect(const QString& usid, const QString& usnick);
    void dotm_ReCCmBackToGmOther(const QString& usid, bool usisown, bool ownisred, qint32 rdlftm, qint32 bklftm);
    void dotm_ReCCmBackToGmSelf(qint32 rdlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid,
                                bool ownisbk, qint32 regrmct, qint32 stfcut, const TKQCChsGameRuleInfo& gmrule,
                                const TKQCCMovPsList& strec, const QStringList& uslist);
    void ini_RmInfo_BegLkOn(const QString& rdusid, const QString& bkusid, const TKQCChsGameRuleInfo& rule);
    void ini_RmInfo_SAT(const TKQCChsGameRuleInfo& rule, const TKQCCMovPsList& strec, const QString& rmowner,
                        const QString& rmrival, const QString& rdnick, const QString& bknick, qint32 rdlev,
                        qint32 bklev, bool owisRed, qint32 owlftm, qint32 rvlftm);
    void ini_RmInfo_OVR(const TKQCChsGameRuleInfo& rule, const TKQCCMovPsList& strec, const QString& rdnick,
                        const QString& bknick, qint32 rdlevel, qint32 bklevel, const QString& ovrst,
                        const QString& usownerid);

    // ---- review ----
    void fp_RecCanDs();
    void fp_Begin();
    void fp_End(bool send);
    enum class Nav { Start, Pres5, Pres, Next, Next5, End };
    // A navigation of the local speaker (sent) or received from the server.
    void fp_Nav(Nav nav, bool received);
    void fp_BgStudy(bool received);
    void fp_EdStudy(bool received);
    void fp_SelChgUser(const QString& usid, bool received);
    void fp_OwnRecDsPower(bool received);
    void fp_RecMoveStone(const QPoint& srcpt, const QPoint& dstpt) { Mng_GamePlay->dofp_recGoStone(srcpt, dstpt); }
    void fp_RecAddMark(const QPoint& pt, const QString& letter);
    void fp_RecClrMark() { Mng_GamePlay->clear_AddMark(); }
    void fp_ClearMarks();
    bool is_Discuss() const { return Is_Discuss; }
    QString speakerId() const { return DisChg_Usid; }

    // ---- the study window (the program's one) on the current or last game ----
    void show_StudyDlg();
    bool is_NeedRfhStdyDlg() const;

    // ---- bets (first side red) ----
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet) override;
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct, const QString& selfbetfst,
                            const QString& fstbet, const QString& allbet) override;
    void BetInfo_SetSelfCanBet(bool canbet) override { is_selfcanbet = canbet; }
    // The bet button: false (the button disabled, the refusal shown) when no bet may be
    // made now; otherwise the bet window opens (red the first side).
    bool to_Bet();
    // The main window's money senders for the bet windows of every room; none leaves
    // them shut.
    static void set_MoneyHost(IKQMoneyDlgHost* money);
    TDlgToBet* betDlg() const { return Dlg_ToBet.get(); }
    TDlgBetInfo* betInfoDlg() const { return Dlg_BetInfo.get(); }

    // ---- the user menu ----
    // Prepares the menu for a user (USID_SHOW) and returns it; the caller pops it up.
    QMenu* set_UserMenuState(const QString& usid);
    QString USID_SHOW;
    QMenu* PopMenu_User = nullptr;
    // The manager menu of Btn_RMenu: a user calls a manager, a manager judges a running
    // game; false when neither is offered (the menu does not open).
    bool set_ManagerMenuState();
    QMenu* R_UsOptMenu = nullptr;

    // ---- board diagrams of the room's users: held back while a game runs ----
    void rec_UsScmDgm(const TKQZerinSmcDgm& dgminfo);
    void Show_UsScmDgmDlg(const QString& dgmid);
    qsizetype heldDiagrams() const { return List_HdDgm.size(); }

    // ---- chat ----
    void add_ChatMsg(const QString& html) override;
    void set_CanChat(bool canchat) override;
    QString chatText() const;

    // ---- what tests and the main window read ----
    TKQCCGMPlayMng* manager() const { return Mng_GamePlay.get(); }
    const TKQCCPlayClocks& clocks() const { return m_clocks; }
    qint32 localColour() const { return SFRM_TYPE == KQRoomKind::Play ? GM_RuleInfo.stone_col : 0; }
    QStringList infoLines() const;
    qint32 drawOffersMade() const { return AppStdOff_Count; }
    qint32 takeBacksLeft() const { return Reg_Count; }
    qint32 discontLeft() const { return time_discont; }
    bool heartbeatOn() const { return Timer_HeatBeat.isActive(); }
    bool clockRunning() const { return Timer_Cal.isActive(); }
    bool discontRunning() const { return Timer_DisCt.isActive(); }
    QString result() const { return gm_ovrst; }
    // One second of each timer, for tests and the timers themselves.
    void Timer_CalTimer();
    void Timer_HeatBeatTimer();
    void Timer_DisCtTimer();
    // The controls' state as the last refresh left it.
    void set_ButtonOpe();
    void set_GmUsPanelLayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A game over was shown (the result code): the end-to-end client reports it.
    void gameOver(const QString& result);

private:
    IKQGoPlayRoomHost& host() const;
    const TKQGOLangDic& lang() const;
    const TKQGoUserInfo* hallUser(const QString& usid) const;
    QString ownId() const;
    QString nickOf(const QString& usid) const;
    void sendTrs(KQTrs trs, const QStringList& texts);
    void sendRoom(KQTrs trs) { sendTrs(trs, {QString::number(get_RoomNum())}); }
    bool ask(const QString& text);
    void add_GameInfo(const QString& text, bool separator = false);
    void add_GameInfo(const QStringList& lines);
    void show_GmInfoByRule(const TKQCChsGameRuleInfo& rule);
    void set_SelfColorShow();
    void set_GmUsRmShowInfo(const QString& ownerid, const QString& rivalid, bool ownerIsRed, qint32 ownlv, qint32 rivlv,
                            const QString& ownnick, const QString& rivnick);
    void set_PlayerDisplay(const QString& rdnick, qint32 rdlev, const QString& bknick, qint32 bklev);
    void show_Clock(qint32 colour, bool active);
    void show_Clocks(qint32 activeColour);
    void game_Pause();
    void game_Continue();
    void do_SelfTimeOut();
    void save_GmQiPu(TKQCCQiPu& qp) const;
    void set_GmOverShowInfo(const QString& rdnick, const QString& bknick, qint32 rdlev, qint32 bklev,
                            const QString& result);
    void discont_Start();
    void discont_Stop();
    void build();
    void fill_Row(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u);
    QTreeWidgetItem* find_UserItem(const QString& usid) const;
    void refresh_UserCount();
    void send_ChatInput();
    void show_Centred(QWidget* dlg);
    void place_BoardButtons();
    void switch_BtmTools();
    void set_BtmToolsShown(bool shown);
    void show_BtmTools();
    void set_UsFace(const QString& faceid, bool red);

    // State.
    KQRoomKind SFRM_TYPE = KQRoomKind::LookOn;
    QString USER_ROOM, USER_CHALLENGER;
    TKQCChsGameRuleInfo GM_RuleInfo;
    std::unique_ptr<TKQCCGMPlayMng> Mng_GamePlay;
    bool Is_InGaming = false;
    bool Is_BlackTurn = false;
    bool self_IsRed = false;
    qint32 Reg_Count = 0;
    qint32 AppStdOff_Count = 0;
    qint32 Now_QPNumID = 0;
    QString gm_usid_rd, gm_usid_bk, rd_nickname_show, bk_nickname_show;
    qint32 gm_uslv_rd = 0, gm_uslv_bk = 0;
    QString gm_ovrst;
    bool Is_Discuss = false, Is_CanDiscuss = false;
    QString DisChg_Usid;
    bool IS_SDPLAY = true;
    TKQCCPlayClocks m_clocks;
    qint32 time_discont = 300;
    bool is_HeatBeat = true;
    bool is_CanChatMsg = true;
    bool is_selfcanbet = true;
    bool Sort_FQ = true;
    bool Tools_Shown = true; // the strip under the board is shown
    TKQmcDgmListMng List_ShowDgm;
    QList<TKQZerinSmcDgm> List_HdDgm;
    qint32 bet_Status = 1, bet_Money = 0;
    QString bet_First, bet_All;
    std::unique_ptr<TDlgToBet> Dlg_ToBet;
    std::unique_ptr<TDlgBetInfo> Dlg_BetInfo;
    QTimer Timer_Cal, Timer_DisCt, Timer_HeatBeat;

public:
    // Controls, by their form names.
    QWidget* Panel_LeftTopBase = nullptr;
    QWidget* Panel_GMUsBase = nullptr;
    QWidget* Panel_FstUser = nullptr;
    QWidget* Panel_SctUser = nullptr;
    QLabel* Image_RedFace = nullptr;
    QLabel* Image_BKFace = nullptr;
    QLabel* ImgStone_F = nullptr;
    QLabel* ImgStone_S = nullptr;
    QLabel* Label_RedName = nullptr;
    QLabel* Label_BlackName = nullptr;
    QLabel* SShp_RedRemTime = nullptr;
    QLabel* SShp_BkRemTime = nullptr;
    QLabel* SShp_RedStepTime = nullptr;
    QLabel* SShp_BkStepTime = nullptr;
    QLabel* Label_RedSecTime = nullptr;
    QLabel* Label_BKSecTime = nullptr;
    QLabel* Label_TimeCaps = nullptr;
    QWidget* Pnl_SelfSnd = nullptr;
    QLabel* ShpLabel_SfSndPmt = nullptr;
    QLabel* ShpLabel_DisCont = nullptr;
    QWidget* Panel_LeftBtomTools = nullptr;
    QPushButton* Btn_Regret = nullptr;
    QPushButton* Btn_StandOff = nullptr;
    QPushButton* Btn_ToLoss = nullptr;
    QPushButton* Btn_BgDiscuss = nullptr;
    QPushButton* Btn_DiscussOver = nullptr;
    QPushButton* Btn_RecPower = nullptr;
    QWidget* Panel_GmStudyTools = nullptr;
    QPushButton* Btn_goStart = nullptr;
    QPushButton* Btn_goPres5 = nullptr;
    QPushButton* Btn_goPres = nullptr;
    QPushButton* Btn_goNext = nullptr;
    QPushButton* Btn_goNext5 = nullptr;
    QPushButton* Btn_goEnd = nullptr;
    QPushButton* Btn_Study = nullptr;
    QPushButton* Btn_Restore = nullptr;
    QPushButton* Btn_ClearMark = nullptr;
    QCheckBox* ChkBox_AddMark = nullptr;
    QLabel* Label_ChgUsNick = nullptr;
    QPushButton* Btn_TrsBoard = nullptr;
    QPushButton* Btn_ShowCodP = nullptr;
    QPushButton* Btn_FullScreenP = nullptr;
    QPushButton* Btn_ShowTools = nullptr;
    QWidget* Panel_Bet = nullptr;
    QLabel* Label_RdBetRate = nullptr;
    QLabel* Label_BkBetRate = nullptr;
    QPushButton* Btn_ToBet = nullptr;
    QPushButton* Btn_BetInfo = nullptr;
    QPlainTextEdit* Memo_ResultInfo = nullptr;
    QTreeWidget* ListView_RoomUser = nullptr;
    TKQWebPane* WBsw_ChatInfo = nullptr;
    TKQWebBSUtil* SWebBws_ChatInfo = nullptr;
    QLineEdit* Edit_Chat = nullptr;
    QPushButton* Btn_ChatImgs = nullptr;
    QPushButton* Btn_PreChatMsg = nullptr;
    QPushButton* Btn_RExtRoom = nullptr;
    QPushButton* Btn_RStudy = nullptr;
    QPushButton* Btn_RMenu = nullptr;
};

// The Chinese-chess play room of a frame; none for other frames.
inline TFrameCCHSPlayRoom* KQCCPlayRoom(TKQGoFrameInterface* frame)
{
    return qobject_cast<TFrameCCHSPlayRoom*>(frame);
}
