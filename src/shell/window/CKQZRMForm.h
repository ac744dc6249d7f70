#pragma once
// The client's main window: owner of the resources, the dictionaries, the settings,
// the game session (session/CKQSession.h: the connection, the queue, the dispatcher, the
// own user, the bans, the flags and timers), the login frame, the hall, the contest
// area and the room tabs, the menus and the dialog registries. The rules it follows
// are in CKQSessionRules.h; this class carries them out.
#include "beans/CKQGnrlTrsBean.h"
#include "controls/CDialogFaceImgs.h"
#include "controls/CDialogFlashCtrl.h"
#include "controls/CKQControlsHost.h"
#include "controls/CSPanelSkinForm.h"
#include "core/CKQCoreServices.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "protocol/CKQNetMsgQueue.h"
#include "protocol/CKQTrsReceivers.h"
#include "resources/CKQGoResourceMIX.h"
#include "resources/CKQMainIconList.h"
#include "resources/CKQResourceLoad.h"
#include "roomkit/host/CKQRoomHost.h"
#include "shell/links/CKQChatRoute.h"
#include "shell/links/CKQChatSend.h"
#include "shell/window/CKQDlgRegistries.h"
#include "shell/rules/CKQRightTools.h"
#include "shell/dialogs/CDlgSmallDlgs.h"
#include "lobby/CFrameHall.h"
#include "lobby/CFrameLogin.h"
#include "lobby/CKQUsActMng.h"
#include "shell/links/CKQGnrlTrsRecv.h"
#include "shell/links/CKQBocRoomLink.h"
#include "shell/links/CKQGoGameFlow.h"
#include "shell/links/CKQChessContestLinks.h"
#include "shell/links/CKQContestRoomLink.h"
#include "session/CKQSession.h"
#include "roomkit/contest/CKQCtGmFullScr.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQDbScrLink.h"
#include "shell/links/CKQGoRoomLink.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/links/CKQMoneyRoute.h"
#include "shell/links/CKQServListLink.h"
#include "shell/rules/CKQServNotices.h"
#include "shell/links/CKQPrizeRoomLink.h"
#include "shell/links/CKQRoomRegistry.h"
#include "shell/links/CKQUserListRoute.h"
#include "shell/links/CKQVoiceRelay.h"
#include "shell/window/CKQZRMFormRoute.h"

#include <QEvent>
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QWidget>
#include <functional>
#include <future>
#include <memory>

class QMenu;
class QTabWidget;
class QToolButton;
class TKQChessBocLink;
class TKQChessRelayLink;
class IKQChessRelayLinkHost;
class IKQChessBocLinkHost;
class TKQGOLangDic;
class TKQGOSettingInfoDic;
class TKQGoServerListDic;
class TKQGoUserInfo;
class TKQHotKeySetting;
class TKQLangUrlDic;
class TKQPlashForm;
class TKQSingleInstance;
class TKQWordShield;
class TKQZRContestDftRuleObj;
class TKQZRUSRgsIf;
class TKQGoFrameInterface;
class IKQGoPlayRoomCtrl;
class IKQMoneyDlgHost;
class TKQLessonLink;
class TKQChessLessonLink;
class IKQChessLessonLinkHost;
class TKQChessRecPlayerLink;
class TKQChessRecPlayerWindow;
class TDlgSelfMny;
class TKQMailLink;
class IKQMailLinkHost;
class TKQCsmLink;
class IKQCsmLinkHost;
class TKQCsmInfoLink;
class IKQCsmInfoLinkHost;
class TKQCsmStagedLink;
class IKQCsmStagedLinkHost;
class IKQRecordFolderHost;
class IKQWindowRoomsHost;
class IKQChessRecordsHost;
class IKQLeagueMngLinkHost;
class IKQLessonLinkHost;
class TKQGroupLink;
class IKQGroupLinkHost;
class TDlgSendVirMoney;
class TACMWaveOut;
class IKQCChsGameFlowHost;
class TKQCChsTrsBean;
class TKQCChsGameFlow;
class IKQIChsGameFlowHost;
class TKQIChsTrsBean;
class TKQIChsGameFlow;
class TKQCChsRecordLink;
class TKQIChsRecordLink;
class TKQReceiverList;
class TKQSessionLink;
class IKQSessionLinkHost;

// The window base.
using TZRMFormBase = TSPanelSkinForm;

// The window messages of the main window, posted by boards, rooms and dialogs.
class TKQMainFormMsg : public QEvent
{
public:
    enum Code {
        CloseRoomTell = 1000, // close the room's tab and tell the server
        GoStone = 1001,       // a packed stone for a room
        GoMark = 1002,        // a packed mark for a room
        ReloadList = 1003,    // renew the courseware (1) or video (2) list dialog
        LookOnDead = 1004,    // mark a stone dead in the look-on dialog
        FreeMsgDlg = 1005,    // free a message dialog
        CloseRoom = 1006,     // close the room's tab without telling the server
        FreeRegDlg = 1008,    // free a registered dialog
    };
    // The room number travels whole (no 16-bit narrowing).
    TKQMainFormMsg(Code code, qint32 roomid, qint32 value, qint32 dlgid = -1)
        : QEvent(eventType(code))
        , m_code(code)
        , m_roomid(roomid)
        , m_value(value)
        , m_dlgid(dlgid)
    {}
    static QEvent::Type eventType(Code code) { return QEvent::Type(QEvent::User + 0x400 + int(code)); }
    Code code() const { return m_code; }
    qint32 roomid() const { return m_roomid; }
    qint32 value() const { return m_value; }
    qint32 dlgid() const { return m_dlgid; }

private:
    Code m_code;
    qint32 m_roomid;
    qint32 m_value;
    qint32 m_dlgid;
};

class TZRMForm : public TZRMFormBase,
                 public TKQMainFormReceiver,
                 public TKQMainLoginReceiver,
                 public TKQMainHallReceiver,
                 public TKQMainUserInfoReceiver,
                 public TKQMainShortMsgReceiver,
                 public TKQNetMsgQueueOwner,
                 public TKQCoreServices,
                 public TKQRoomHost,
                 public TKQControlsHost,
                 public IKQMainSkin
{
    Q_OBJECT
    // The session (a child of the window), made first: the window reads its connection,
    // queue, dispatcher, own user, bans, flags and timers there.
    TKQSession* const m_session;
    // Every open room with its delivery, made before the rooms and freed after them.
    TKQRoomRegistry m_rooms;

public:
    struct TSetup
    {
        QString programDir;                    // with trailing "/"; the program's folder when empty
        TKQSingleInstance* instance = nullptr; // released by to_TerminateApp
        bool fetchRouteHint = true;            // ask the route-hint page at creation
        bool showSplash = true;                // the splash while creating
        // Message and question boxes; the window's own modal boxes when not set.
        // kind: 0 message, 1 yes/no question (answer 1 yes), 2 close query (1 close,
        // 3 log in again), 3 close-or-relogin after an error (2 log in again), 4 message
        // and 5 yes/no question with the do-not-remind box (answer 1 yes, plus
        // RemindBoxTicked when the box was ticked), 6 the offer to buy money (answer 1 buy),
        // 7 the close query at the login panel (1 close).
        std::function<int(int kind, const QString& text)> askUser;
        // Opens an address in the desktop's browser; QDesktopServices when not set.
        std::function<void(const QUrl& url)> openExternal;
        // Plays a complete WAVE file asynchronously; the sound output when not set.
        std::function<void(const QByteArray& wave)> playWave;
        // Opens the place kept passwords go to; the desktop's keyring when not set.
        std::function<std::unique_ptr<IKQKeyring>()> openKeyring;
        // The packs' load of programDir, started by the caller; the window starts it as it is
        // created when none is given.
        std::shared_ptr<TKQResourceLoad> resources;
        // The splash's board, drawn ahead by the caller (TKQPlashForm::drawAhead); the splash
        // draws it when none is given.
        std::shared_future<QImage> splashBoard;
    };

    // Added to an answer of kinds 4 and 5 when the do-not-remind box was ticked.
    static constexpr int RemindBoxTicked = 16;

    explicit TZRMForm(TSetup setup, QWidget* parent = nullptr);
    ~TZRMForm() override;

    // False when creation hit a fatal failure (the message was shown).
    bool createdOk() const { return m_createdOk; }

    // ---- faces of the window ----
    void Show_LoginFrame();
    void Show_Hall();
    bool is_AtLoginPanel() const;
    TFrameLogin* frame_login() const { return m_frameLogin; }
    TFrameHall* hall() const { return frame_hall; }
    // The hall's user card dialog, or none.
    QWidget* hallUserCard() const;
    QTabWidget* PageControl_Main() const { return m_pages; }

    // ---- connection and session ----
    void opt_Login();
    void to_Login();
    void doSnd_UsRgsIf();
    // The remembered accounts (created at the first use, kept for the program's life).
    TUsActSetMng* usActs();
    void dotrs_Login();
    void dotrs_LoginFail();
    void dts_RecLoginSussOver();
    void dotrs_LogOut();
    void do_TransUsid_ToLogin();
    void do_TransUsid_ToLogin_AbNormal();
    void dts_SdNMNetDisconnectSelf();
    void dotrs_PreCntSvByUdp();
    void to_SendUdpMsg(const QHostAddress& host, quint16 port, const QByteArray& bytes);
    // To the server's UDP end point as resolved at login.
    void sendUdpToServer(const QByteArray& bytes);
    void do_SysWaitDlg_Show(const QString& msg, bool islock);
    void do_SysWaitDlg_Close(bool isunlock);
    void Hall_Lock();
    void Hall_UnLock();
    QString get_ErrorResultString(qint32 errcode) const;

    // ---- resources lifecycle ----
    void doIni_BaseRes();
    // The hall and the contest area, at once.
    void doIni_MainRes();
    // The same in two turns of the event loop, the hall first (each is long to make), the
    // receive queue held until both are made; then runs after the area.
    void doIni_MainResInTurns(std::function<void()> then);
    // The small icons of the lists, made at the first login (and the managers' icon files).
    TKQMainIconList IMGLIST_ICONS;
    void ini_IconList();
    void doFree_MainRes();
    // Closes the windows a session left open beside the main window.
    void close_SessionWindows();
    // The record lists, record viewers, study dialogs and lesson lists of the session made
    // so far (open or not; the links keep them between uses). They belong to the account
    // that opened them: the session's end frees them.
    QList<QWidget*> sessionWindows() const;
    void doCrtFm_Login();
    void doDelFm_Login();

    // ---- rooms ----
    // Adds a room frame on a new tab (after the hall and the contest area) and registers
    // it with its delivery.
    void add_RoomTab(TKQGoFrameInterface* frame, const QString& caption, std::unique_ptr<IKQRoomDelivery> delivery);
    // The open rooms, on tabs and in windows of their own.
    TKQRoomRegistry& rooms() { return m_rooms; }
    const TKQRoomRegistry& rooms() const { return m_rooms; }
    // The room of that number (full-screen windows included; the tab index is set for a
    // room on a tab), or none.
    TKQGoFrameInterface* get_RoomFrame(qint32 rmid, int* tabidx) const;
    QList<TKQGoFrameInterface*> get_AllRoomFrame() const;
    TKQGoFrameInterface* get_NowOpenRoomFrame() const;
    void free_AllRoomTabs();
    void update_FormCaption();
    QString get_AppTitlePreStr() const;
    void update_RoomSoundAffect();
    // Whether the room's moves sound by the setting of room sounds (all rooms, the room
    // on the tab shown, none).
    bool room_Sounds(const TKQGoFrameInterface* frame) const;
    void PageControl_MainResize();
    void toggle_ShowHideAll();
    // Hides the visible record-list, lesson-list, study and money-transfer dialogs and the
    // rooms' own windows, kept in trsdlgshowhd_list to come back with the window (the
    // hall hides its own, the registries theirs).
    void hide_VisibleListDlgs();
    QList<QPointer<QWidget>> trsdlgshowhd_list;
    bool is_InForbitChatRm(qint32 rmid) const { return m_session->FbdRm_ChatList.contains(rmid); }
    bool is_InForbitEnterRm(qint32 rmid) const { return m_session->FbdRm_EnterList.contains(rmid); }
    // The Go play room of that number (a player's or an onlooker's), or none.
    IKQGoPlayRoomCtrl* get_GamePlayRoom(qint32 roomid) const;
    // Whether another room tab may open; tells the user when not.
    bool can_OpenNewRoom();
    // Whether a lesson room with voice or a recorded-lesson player is open.
    bool Is_HaveVoiceRm() const;

    // ---- room entry, room creation and game requests (CKQZRMFormRooms.cpp, CKQZRMFormGameReq.cpp) ----
    void dotrs_AppComInRoom(qint32 roomid);
    void dotrs_AppCrtGameRoom(const QString& dsc, bool islock, const QString& rmpwd);
    void dotrs_AppCrtSCLRM(const QString& dsc, bool issd, bool islock, const QString& rmpwd);
    // False (after telling the user) while the Go recorded-lesson player is open.
    bool can_CrtLessonRoom();
    // Asks a user of the hall to play Go.
    void dotrs_GMApply(const QString& userid);
    // Asks a user of the hall to play Chinese chess.
    void dotrs_CChsGMApply(const QString& userid);
    // The line announcing the own game request to the user, the same for the three games;
    // empty for a user the hall does not list.
    QString get_GMApplyWebStr(const QString& usid) const;
    // The Chinese-chess game flow (it receives the play road's message families).
    TKQCChsGameFlow* CChsFlow() const { return m_cchsFlow.get(); }
    void dotrs_IChsGMApply(const QString& userid);
    TKQIChsGameFlow* IChsFlow() const { return m_ichsFlow.get(); }
    TKQCChsTrsBean* CChsBean() const { return m_cchsBean.get(); }
    // The Chinese-chess record lists and the records opened from them.
    TKQCChsRecordLink* CChsRecords() const { return m_cchsRecords.get(); }
    TKQIChsTrsBean* IChsBean() const { return m_ichsBean.get(); }
    // The chess record list of a user and the record opened from it.
    TKQIChsRecordLink* IChsRecords() const { return m_ichsRecords.get(); }
    // Transaction 1010: a user command for userid.
    void do_SendUsCmd(const QString& userid, const QString& cmdmsg);
    // The Go game flow: requests, arrangement and the game events of the play rooms
    // (it receives those message families itself).
    TKQGoGameFlow* GameFlow() const { return m_gameFlow.get(); }
    // The hall as the general routing sees it (none without a hall).
    IKQHallFrame* hallLink() const { return m_gnrlRoute->hall(); }

    // ---- full screen and the room tabs (CKQZRMFormScreen.cpp) ----
    // Toggles full-screen mode: the title bar goes, the room fills the work area and the
    // right tool bar and the tab strip are pushed out of sight.
    void opt_FullScreen();
    bool is_FullScreen() const { return Is_FullScreen; }
    // The user closed the room tab of index: the room leaves as its leave button does.
    void to_CloseRoomTabByUser(int index);

    // ---- closing and termination ----
    bool can_CloseAndLogOut(bool force);
    bool to_ExitAllRoomsQry(bool force);
    void to_TerminateApp();

    // ---- dialogs and message boxes ----
    void set_DlgInScreenCenter(QWidget* dlg) const;
    void setSDlg_ToFront(QWidget* dlg) const;
    void set_SmDlgsOnTop(bool isontop);
    QString get_QiPuRtPath_Go() const;
    QString get_QiPuRtPath_CChs() const;
    QString get_QiPuRtPath_IChs() const;
    bool is_ChineseApp() const;

    // ---- web pages and the right tool bar (CKQZRMFormWeb.cpp) ----
    // Shows a page of the service in a browser window of the program after signing the
    // user in; other web addresses open in the desktop's browser without the login.
    void doNet_LogAndJump(const QString& url);
    void doNet_ZRHomeNetPage() override;
    void doNet_ZRHomeQPNetPage();
    // The money shop's page, signed in.
    void doPageUrl_BuyGold() override;
    void doRBtn_Help();
    void doRBtn_Shop();
    void doRBtn_BBS();
    // The group button: before the own group's information has arrived it asks for it
    // (transaction 2600) and waits disabled.
    void doRBtn_Group();
    void doRBtn_Cnt();
    void doRBtn_Mail();
    // The mail box on the write page, to a nickname (and with a title).
    void dotrs_ToWriteMail_UsNick(const QString& usnick);
    void dotrs_ToWriteMail(const QString& usnick, const QString& title);
    // The mail button's look: true the normal one, false the highlighted one.
    void setRgtBtn_Ope_Mail(bool isoristy);
    // Whether the group information is in (isreq) and whether the group button is enabled.
    void set_GrpClrIfIsRequired(bool isreq, bool enb);
    bool Is_ReqGrpClrIf = false;
    // The blinking of the group and mail buttons when something new arrives.
    void setFsAtn_NewGpInfo(bool isstart);
    void setFsAtn_NewMail(bool isstart);
    void setRgtBtn_MailEnb(bool isenb);
    const TKQRightToolAttention& toolAttention() const { return m_attention; }
    // A user's icon element and level text for the rooms' web views.
    void doSet_UsWebScrLvAndIcImgUrl(const QString& usid, qint32 chstype, QString& icon, QString& level) const;

    // ---- the main window's own dialogs (CKQZRMFormDialogs.cpp) ----
    // Shows the registered dialog of that type id, made by create when there is none:
    // a visible one comes to the front, a hidden one shows centred, not modal.
    QWidget* showRegisteredDlg(qint32 dlgid, const std::function<QWidget*()>& create);
    // The own-money dialog (registered under 102), and the one open now, if any.
    TDlgSelfMny* toShowDlg_SelfMny();
    TDlgSelfMny* selfMnyDlg() const;
    // The user search (registered under 101) and the upload dialog (103).
    void toShow_SUserDlg();
    void opendlg_UpdSvd();
    // Asks for a user's information by id or by nickname (transaction 1601, mode 1).
    // Reminds the user that his contest game in room rmid starts and enters the room.
    void toRemind_CntStart(qint32 rmid, const QString& cnttype);
    // The volume popup with its bottom edge at the screen point (x, y): for the device,
    // else (no device, or microphone asked) for the microphone.
    void doSDlg_SdVolCtrl(int x, int y, TACMWaveOut* device, bool microphone);
    // The same at a button: right of its right edge, its top at the button's bottom - 6.
    void doSDlg_SdVolCtrl(QWidget* button, TACMWaveOut* device, bool microphone);
    TKQSoundVolumes SoundVolumes; // sdvol_wave, sdvol_mic
    // The game-over animation of that number (1 to 7), when the animation setting is on:
    // the overlay made at the first login plays it at the window's right edge.
    void showDlg_Flash(qint32 flashid);
    TDialogFlashCtrl* dlg_showflash() const { return m_dlgFlash; }

    // ---- local settings, money transfer and short messages (CKQZRMFormSetting.cpp) ----
    static constexpr qint32 SettingDlgTypeId = 30;
    // The settings dialog, registered under its type id.
    void doShow_SysSetDlg();
    // The settings of the dialog's OK: saved, then applied to the window, the hall, the
    // open rooms and the own user, and sent to the server (transaction 1811).
    void set_SelfSysSetting();
    // The defaults button: the settings file made anew with the defaults, the hot key
    // taken from them, and the settings applied.
    void set_SelfSettingToDft();
    // The board pictures and web fonts of the settings: the hall, the contest area, every
    // room, the shown study dialogs; then the room sounds and the server's copy.
    void reset_SkinResAndWebFont();
    // The window's background drawn with a skin picture (tiled below 348 pixels of width);
    // the hall, the contest area and the custom-contest console follow it.
    void reDraw_BkImg(const QImage& picture);
    // The shown study dialogs of the three games may send diagrams, or not.
    void set_StudyDlgsCanSdDgm(bool cansend);
    // The shown study dialogs of the three games that post into room rmid (a room chat ban
    // or its lifting).
    void set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool cansend);
    void saveHotKeySetting(bool isset, bool ctrl, bool alt, bool shift, quint32 key) override;
    // The money transfer to usid (refused to and by managers), one dialog reused.
    void dts_AppSndVRMny(const QString& usid);
    TDlgSendVirMoney* Dlg_SdMoney() const;
    // A short message to usid: nothing for a user the hall does not know, a notice for
    // a blocked one.
    void dotrs_ShowReqSdMsgDlg(const QString& usid);
    // Connects the user menu's item `name`: act gets the user and the room the menu was
    // opened on, and runs only for a user.
    void onUserMenuItem(const char* name, std::function<void(const QString&, qint32)> act);
    void connectUserMenu();

    // ---- menus ----
    void ini_MenuCaptions();
    // Prepares the user menu for UsOpeMenu_rec (a blocked user's message and money items
    // disabled until restore_UserMenuItems, which the menu's closing calls).
    void PopMenu_UserPopup();
    void restore_UserMenuItems();
    struct
    {
        qint32 ROOM_ID = 0;
        QString OPE_USERID;
    } UsOpeMenu_rec;
    QMenu* PopMenu_User = nullptr;
    QMenu* PMnu_AssTol = nullptr;
    QMenu* PMenu_QPStudy = nullptr;
    QMenu* PMenu_VidStudy = nullptr;
    QMenu* PMnu_Set = nullptr;

    // ---- score-contest level menus ----
    // The level menu of the score contest of chstype at the global point at: the own
    // level and its neighbours, or from level 8 on the fixed high levels. The score
    // buttons of the area and the hall open it on a right click while they would register.
    void popup_RgsUsScrCnt(qint32 chstype, const QPoint& at);
    // An item of the level menus: the registration at level, then the button waits.
    void doRgs_ScrCntAtLevel(qint32 level);
    QMenu* PMnu_RgsUsScrCnt = nullptr;
    QMenu* PMnu_RgsUsScrCnt_2 = nullptr;
    qint32 RGSSCR_CHSTYPE = 0;
    qint32 RGSSCR_SFLEVEL = 0;

    // ---- painting and skins ----
    void reDraw_RightTools();
    void set_SkinResFromSetting();
    // The window's drawing style of a background picture's style.
    static TSPnlSkFmImgDwStyle drawStyle(DrawStyle style);
    void set_SkinBkImgDwStyle(DrawStyle style) override;
    void set_MFormSkinPic(const QImage& picture) override;
    // The skinned title and the window text.
    void setMainTitle(const QString& title);

    // ---- TKQMainFormReceiver ----
    QString get_OwnUserId() const override;
    void net_SendMsg(const QByteArray& Buf, qint32 Count) override;
    void opt_Error(qint32 msghead, qint32 errorcode) override;
    void KQGlobExceptionHandler(const std::exception& EInstance, qint32 msghd) override;

    // ---- TKQMainLoginReceiver ----
    void dotrs_Login_SRtn(qint32 lgrst, qint32 pmtm) override;
    void dts_Rec_SpUsRgsIf(qint32 itmk) override;
    void dts_Rec_SpUsRgsIf_Err(qint32 errcode) override;
    void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) override;
    void dotrs_UDPOK() override;
    void dts_RecServerHeartBeatInfo() override;
    void dts_AbnormalDisConnect() override;

    // ---- TKQMainHallReceiver ----
    // The own record is kept here; the other hall messages go to the hall frame, which
    // takes them once it is built (until then they are logged and left).
    void update_OwnUserInfo(const TKQGoUserInfo& usinfo) override;
    void dotrs_UserEnterRoom(qint32 roomid, const QString& usid) override;
    void dotrs_UserExitRoom(qint32 roomid, const QString& usid) override;
    // Chat goes to the hall, the group or the room it names (TKQChatRoute).
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) override;
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid) override;
    void dts_RecSmcDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo) override;
    void dotrs_RspAddUserToSAct(qint32 usertype, const TKQGoUserInfo& usinfo) override;
    void dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid) override;
    void dotrs_UserRecSendShortMsg(const QString& usid, const QString& shdmsg) override;

    // ---- settings, bans and platform notices (CKQZRMFormNotices.cpp) ----
    void dotrs_RspUserSetInfo(const USER_SETTING& ust_info) override;
    void dotrs_UserRecTickOffRm(qint32 rmid, bool isrmowner) override;
    void dotrs_UserRecForbidMsg(qint32 rmid, bool isrmowner) override;
    void dotrs_UserRecPermitMsg(qint32 rmid) override;
    void dts_RecIsTickOffPtFm(qint32 pmttm, bool istick) override;
    void dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope) override;
    void net_GMRMNtMngResult(qint32 rmid, qint32 resid) override;
    void dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 callrst) override;

    // ---- server notices, managers' requests, settings and login completion (CKQZRMFormNotices.cpp) ----
    // The platform notices and managers' requests, made at the first use.
    TKQServNotices* ServNotices();
    // A manager's judgement of the game in rmid (1 black won, 2 black lost, 3 draw).
    void dotrs_NTMngJdgGMLoss(qint32 rmid, qint32 result);
    // Transaction 1811 with the given settings, or with those of the settings dictionary.
    void dotrs_ReqUpdateUserSetInfo(const USER_SETTING& ustinfo);
    void dotrs_ReqUpdateUserSetInfo();
    // Transaction 1601: a user's profile by id or nickname; opemark 2 also shows where he is.
    void dotrs_ReqUserInfo(const QString& usid, qint32 opemark, bool isusid);
    void dotrs_ReqUserInfo(const QString& usid, bool isusid) { dotrs_ReqUserInfo(usid, 1, isusid); }
    // Everything that follows a login has arrived; isclosedlg false only shows the hall.
    void dotrs_RecInfoOver(bool isclosedlg);
    bool can_CrtPlayRoom() const { return true; }

    // ---- TKQNetMsgQueueOwner ----
    void opt_netcommand(const TKQGONETSERMessage& msginfo) override;
    void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) override;
    void show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize) override;
    void net_StreamBroken() override;
    void net_FramePassedOver(qint32 msghd, qint32 msgsize) override;

    // ---- TKQCoreServices and TKQRoomHost ----
    const TKQGOLangDic& LANG_DIC() const override;
    // The dictionary is loaded (before, LANG_DIC() is an empty one).
    bool haveLangDic() const { return LANG_DIC_ != nullptr; }
    const TKQGoUserInfo* USER_INFO() const override { return m_session->USER_INFO_.get(); }
    bool currentServerName(QString& name) const override;
    QFont SFT_NORM() const override;
    QFont SFT_BIG() const override;
    QFont SFT_XBIG() const override { return SFT_XBIG_; }
    TKQSkinPicture mainSkin() const override { return S_SkinBakGdiBmp(); }
    TSPnlSkFmImgDwStyle mainSkinStyle() const override { return S_SBkImgDwStyle(); }
    bool mainWindowVisible() const override { return Is_SelfShowWnd; }
    void Show_KQFMsgDlg(const QString& showstr) override;
    void Show_KQFMsgDlg(const QString& showstr, qint32 showtm) override;
    qint32 Show_KQFMsgDlg_UsSure(const QString& showstr, qint32 showtm) override;
    // A yes/no question whose buttons say what each answer does (1: the OK one).
    qint32 askWithCaptions(const QString& text, const QString& okCaption, const QString& cancelCaption, qint32 showtm);
    // A yes/no question asked from a message handler: shown window-modal, `answer` gets
    // the reply once the user gives it, and the handler returns at once.
    void askYesNoLater(const QString& text, std::function<void(bool)> answer);
    // An offer to buy money (box kind 6): text, the buying caption on OK and Cancel,
    // seconds < 0 without a countdown; OK runs buy. Shown without waiting, as the offer
    // comes with a server message; nothing while the window is hidden.
    void offerMoneyPurchase(const QString& text, qint32 seconds, std::function<void()> buy);
    // The money is short: the offer opens the shop page.
    void Show_VrMnyToBuy();
    // Runs then once every notice box is closed (at once when none is open).
    void afterNotices(std::function<void()> then);
    // The notice box open now, when a notice came with a message from the connection.
    QWidget* openNoticeBox() const { return m_noticeBox.data(); }
    void showDlg_InCenter(QWidget* dlg) override;
    bool Is_BeRecHdId() const override { return m_session->Is_BeRecHdId; }
    // The rest of the core services: the message boxes with the do-not-remind box (a
    // question answers 1 yes, 2 no or time-out), the group logos (the group windows come
    // later: none held), the contest rules' score bands, the font sizes, the machine
    // registration reminder setting and the identifier's transaction.
    void Show_KQFMsgDlg_Rmd(const QString& showstr, bool& isrmdchk) override;
    int Show_KQFMsgDlg_UsSure_Rmd(const QString& showstr, bool& isrmdchk) override;
    // A notice titled `title` with only the close button and a box labelled boxlabel,
    // closing by itself after showtm seconds; true when the box was ticked.
    bool show_NoteWithStopBox(const QString& title, const QString& text, const QString& boxlabel, qint32 showtm);
    int get_GroupLogoImgidx(int grpid) const override;
    TKQScrBandRule scoreBandRule() const override;
    // In points (the fonts are held by their pixel heights, at 96 pixels an inch).
    int SFT_BIG_Size() const override { return qRound(SFT_BIG_.pixelSize() * 72.0 / 96.0); }
    int SFT_XBIG_Size() const override { return qRound(SFT_XBIG_.pixelSize() * 72.0 / 96.0); }
    bool INFO_SYS_HDRGSREMIND() const override;
    void setInfoSysHdRgsRemind(bool remind) override;
    void dSnd_Grl_UsCmptId(const QString& cphdid) override;
    quint8 hrgsKeyByte() const override { return KQ_HRGS_DEFAULT_KEYBYTE; }
    QString serviceSiteName() const override { return TKQCoreDefaults().serviceSiteName(); }
    QString programDir() const override { return m_setup.programDir; }
    // Plays a complete WAVE file asynchronously (the setup's player when it has one).
    void play_Wave(const QByteArray& wave) const;
    TKQGoResourceMIX* RES_MIX() const override { return RES_MIX_.get(); }
    TKQGOSettingInfoDic* SETTING_DIC() const override { return SETTING_DIC_.get(); }
    TKQGoFrameInterface* get_RoomFrame(qint32 rmid) const override { return get_RoomFrame(rmid, nullptr); }
    qint32 get_NowPageRmNum() const override;
    void post_CloseRoom(qint32 rmid, bool tellServer) override;
    void post_GoStone(qint32 rmid, qint32 x, qint32 y, qint32 col) override;
    void post_GoMark(qint32 rmid, qint32 x, qint32 y, qint32 mark) override;
    void dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 bstime, qint32 secct) override;

    // ---- objects, in the order they are created ----
    TKQGoServerListDic* SERVLIST_DIC() const { return SERVLIST_DIC_.get(); }
    TKQZRContestDftRuleObj* CNTRULE_DIC() const { return CNTRULE_DIC_.get(); }
    const TKQGONETTransActionRoot& dispatcher() const { return *m_session->m_dispatcher; }
    // The list the dispatcher's receivers come from.
    const TKQReceiverList& receiverList() const { return *m_receiverList; }
    // The general bean's senders (also installed as KQGnrlTrsBean()).
    TKQGnrlTrsBean* GnrlTrsBean() const { return m_gnrlBean.get(); }
    // The general bean's receiver of the window's own families (the managers' notices).
    TKQGnrlTrsRecv* GnrlRecv() const { return m_gnrl.get(); }
    // The hall frame (a placeholder page until the hall is built).
    QWidget* get_HallFrame() const { return frame_hall; }
    // The contest area frame (a placeholder page until the area is built).
    QWidget* get_AreaFrame() const { return frame_area; }
    // Money requests and answers.
    TKQMoneyRoute* MoneyRoute() const { return m_money.get(); }
    // The lesson rooms' voice relay.
    TKQVoiceRelay* VoiceRelay() const { return m_voice.get(); }
    // Friends and blocked lists, room bans and manager calls.
    TKQUserListRoute* UserListRoute() const { return m_lists.get(); }
    // The user's chat, phrases and short messages.
    TKQChatSend* ChatSend() const { return m_chatSend.get(); }
    // The Go transaction bean with its senders and the room tabs it uses.
    TKQGoRoomLink* GoRooms() const { return m_goRooms.get(); }
    // The local Go rooms (record maker, record review), the study dialog, room entry.
    TKQLocalRoomLink* LocalRooms() const { return m_localRooms.get(); }
    // The Go broadcast rooms and the web broadcast room.
    TKQBocRoomLink* BocRooms() const { return m_bocRooms.get(); }
    // The chess broadcast rooms.
    TKQChessBocLink* ChessBoc() const { return m_chessBoc.get(); }
    // The relayed-game consoles of both chess games.
    TKQChessRelayLink* ChessRelay() const { return m_chessRelay.get(); }
    // The chat-face picker every chat input shares (made at its first use).
    TDialogFaceImgs* DLG_IMGFACES();
    // The server's lists of recorded lessons and record collections.
    TKQServListLink* ServLists() const { return m_servLists.get(); }
    // What the bet and money-transfer windows need of the window.
    IKQMoneyDlgHost* MoneyDlgHost() const { return m_moneyDlgHost.get(); }
    // The lottery and reward rooms' host and their messages.
    TKQPrizeRoomLink* PrizeRooms() const { return m_prizeRooms.get(); }
    // The mail model and its receiver (UsMail_Mnger).
    TKQMailLink* MailLink() const { return m_mail.get(); }
    // The own group and the hall's group panel.
    TKQGroupLink* GroupLink() const { return m_group.get(); }
    TKQChatRoute* chatRoute() const { return m_chat.get(); }
    // The lesson rooms' services, tabs and message router.
    TKQLessonLink* LessonLink() const { return m_lessons.get(); }
    TKQChessLessonLink* ChessLessonLink() const { return m_chessLessons.get(); }
    // The chess lesson recordings: recording, the recorded-lesson players and lists.
    TKQChessRecPlayerLink* ChessPlayers() const { return m_chessPlayers.get(); }
    // The records folders and the save dialog's parent, for the records of every game.
    IKQRecordFolderHost& recordFolderHost();
    // The host of the links that open rooms and dialogs of their own.
    IKQWindowRoomsHost& windowRoomsHost();
    // The host of the league managers' window.
    IKQLeagueMngLinkHost& leagueMngHost();
    // The server's UDP end point as resolved at login.
    const QHostAddress& udpServer();
    // The connection, the login exchange, the heartbeats, the UDP end point and the dispatch
    // of what the server sends (made at its first use).
    TKQSessionLink& sessionLink();
    // The connection was lost (see IKQSessionLinkHost::connectionLost).
    void connectionLost(bool leaveSession);
    // Runs f; an exception is reported in the log and goes no further (a lack of memory
    // is fatal).
    void runGuarded(const char* where, const std::function<void()>& f);
    // The question after an error that ends the session: close, or log in again (true).
    bool askCloseOrRelogin(const QString& text) { return ask(3, text) == 2; }
    // A failure nothing survives: the user is told, the program ends.
    void failFatally(const QString& text)
    {
        ask(0, text);
        to_TerminateApp();
    }
    void reportFailure(const char* where, const QString& what);
    bool isTerminating() const { return m_terminating; }
    // Keeps the login frame's account among the remembered ones.
    void rememberLogin();
    const TKQWordShield* WORDSHIELD_DIC() const { return WORDSHIELD_DIC_.get(); }
    const TKQLangUrlDic* LGURL_DIC() const { return LGURL_DIC_.get(); }
    // The Go contest game rooms: their tabs, contest-flow messages and services.
    TKQContestRoomLink* ContestRooms() const { return m_contestRooms.get(); }
    TKQCChsContestLink* CChsContest() const { return m_ccContest.get(); }
    TKQIChsContestLink* IChsContest() const { return m_icContest.get(); }
    // The full-screen contest windows by room number.
    TKQGmFullScrDlgMng& CtGmDlg_List() { return m_ctGmDlgs; }
    const TKQGmFullScrDlgMng& CtGmDlg_List() const { return m_ctGmDlgs; }
    // The general bean's double-score family (requests and replies).
    TKQGnrlDbScrBean* DbScrBean() const { return m_dbScr ? m_dbScr->bean() : nullptr; }
    TKQDbScrLink* DbScrLink() const { return m_dbScr.get(); }
    TKQContestLink* ContestLink() const { return m_contest.get(); }
    // The organiser's console of custom contests.
    TKQCsmLink* CsmLink() const { return m_csm.get(); }
    TKQCsmInfoLink* CsmInfoLink() const { return m_csmInfo.get(); }
    // The wizards of group relay, multi-round and staged contests, the staged information.
    TKQCsmStagedLink* CsmStagedLink() const { return m_csmStaged.get(); }
    // The own record for the links that change a part of it (the contest scores).
    TKQGoUserInfo* ownUserRecord() { return m_session->USER_INFO_.get(); }
    // The rooms' send port: the dispatcher and the chat sender.
    IKQSendPort* sendPort() const { return m_sendPort.get(); }
    void set_BeRecHdId(bool issysrec) { m_session->Is_BeRecHdId = issysrec; }
    // The game session: connection, queue, dispatcher, own user, bans, flags and timers.
    TKQSession& session() const { return *m_session; }

    // The window's state.
    bool Is_LoadMainRes = false;
    bool Is_SelfShowWnd = true;
    bool Is_InSettingHotkey = false;
    bool Is_FullScreen = false;
    qint32 USBE_PAGE_DFTIDX = 0;

    TKQDlgListMng MsgDlg_List;
    TZRMDlgMnger ZRMDlg_Mnger;

Q_SIGNALS:
    // The program is to end with this exit code (main ends the event loop).
    void terminated(int code);
    // A voice datagram for the lesson rooms.
    void voiceDatagram(const QByteArray& data);
    // A message box was asked for (also when askUser answers it).
    void messageShown(const QString& text);
    // A yes/no question was asked, its buttons captioned so (also when askUser answers it).
    void questionShown(const QString& text, const QString& okCaption, const QString& cancelCaption);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Raises the dialogs shown over the window above it again (its native window was replaced).
    void keepDialogsAbove();
    // The two halves of doIni_MainRes: the hall, then the contest area and what needs both.
    void doIni_MainHall();
    void doIni_MainArea();
    quint64 m_mainResMade = 0; // doIni_MainResInTurns calls (and doFree_MainRes, which cancels one)
    // The end of the login's information once the hall's users are in order: the hall
    // shown and unlocked, its pages let go, the session's timers started.
    void recInfoOver(bool isclosedlg);
    // The list of users online shows the hall, locked until the login data is complete;
    // while more of what came with the list waits in the receive queue (a big hall's room
    // list, the login's end), after that, so that the hall is painted once with its lists
    // full. Its pages are held from the list on.
    void showHallWhenListed();
    bool m_hallListed = false; // the list of users came, the hall not shown yet
    bool create();
    void buildControls();
    void buildMenus();
    void connectRightTools();
    // The right click of the area's and the hall's score buttons opens the level menu.
    void connectScoreLevelMenus();
    void showToolAttention();
    TKQRightToolAttention m_attention;
    QTimer* Timer_GrpAtten = nullptr;
    void openExternal(const QUrl& url);
    void connectSocket();
    void onUdpRead();
    void to_GetSvAddrAndPort();
    // Steps shared by both ways back to the login frame: logout, free the session, close.
    void endSessionToLogin();
    // A message (kind 0) or question (1 yes/no, 2 the close query, 5 the close query at the
    // login panel, without logging in again); showtm: seconds of the countdown, -1 none.
    // captions: the OK and the Cancel caption of a yes/no question, Yes and No when empty.
    int ask(int kind, const QString& text, int showtm = -1, const QStringList& captions = {});
    void closeRoomTab(qint32 rmid, bool tellServer);
    // Room tabs may be closed by the user, the hall's and the contest area's may not.
    void ini_RoomTabs();
    // The tab's image from the resource object's menu icons, by the room's kind.
    void set_RoomTabLook(int index, const TKQGoFrameInterface* frame);
    // The content panel over the whole window while in full-screen mode.
    void apply_FullScreenLayout();
    void handleWindowMsg(const TKQMainFormMsg& msg);
    // A chat line (QString) or a preset phrase (qint32) for the hall, the group or a room.
    template <class M>
    void showChat(qint32 roomid, const QString& userid, const M& msg);
    // Runs f; an exception is reported in the log and goes no further.
    template <class F>
    void guarded(const char* where, F&& f);
    void makeFonts();
    void prepareLoginFaces();
    TFrameHall* newHall();
    void makeGameFlow();
    // The hosts of the links that reach the window through an interface of their own.
    void makeLinkHosts();
    void makeCChsFlow();
    void makeIChsFlow();
    // The sign-up (0) or password-recovery (1) page in the system browser.
    void openLoginPage(int which);

    TSetup m_setup;
    bool m_createdOk = false;
    bool m_terminating = false;

    std::unique_ptr<TKQPlashForm> myspldlg;
    std::unique_ptr<TKQGoResourceMIX> RES_MIX_;
    std::unique_ptr<TKQGOLangDic> LANG_DIC_;
    std::unique_ptr<TKQLangUrlDic> LGURL_DIC_;
    std::unique_ptr<TKQGoServerListDic> SERVLIST_DIC_;
    std::unique_ptr<TKQZRContestDftRuleObj> CNTRULE_DIC_;
    std::unique_ptr<TKQZRUSRgsIf> USRGSIF_DIC_;
    std::unique_ptr<TKQWordShield> WORDSHIELD_DIC_;
    std::unique_ptr<TKQGOSettingInfoDic> SETTING_DIC_;
    std::unique_ptr<TKQHotKeySetting> KQHotKey_Obj;
    // The host of the links below that open rooms and dialogs of their own (made once).
    std::unique_ptr<IKQWindowRoomsHost> m_windowHost;
    std::unique_ptr<IKQGoRoomLinkHost> m_goRoomHost;
    std::unique_ptr<IKQChessRecordsHost> m_chessRecordsHost; // both games' record links
    std::unique_ptr<IKQLeagueMngLinkHost> m_leagueMngHost;
    std::unique_ptr<IKQLessonLinkHost> m_lessonHost;
    std::unique_ptr<IKQZRMFormRouteHost> m_routeHost;
    std::unique_ptr<TKQReceiverList> m_receiverList; // the dispatcher's receivers, one a family
    std::unique_ptr<TKQZRMFormRoute> m_gnrlRoute;
    std::unique_ptr<TKQGnrlTrsRecv> m_gnrl;
    std::unique_ptr<TKQChatRoute> m_chat;
    std::unique_ptr<TKQGoRoomLink> m_goRooms;
    std::unique_ptr<TKQLocalRoomLink> m_localRooms;
    std::unique_ptr<IKQBocRoomLinkHost> m_bocRoomHost;
    std::unique_ptr<TKQBocRoomLink> m_bocRooms;
    std::unique_ptr<TKQChessBocLink> m_chessBoc;
    std::unique_ptr<IKQChessRelayLinkHost> m_chessRelayHost;
    std::unique_ptr<TKQChessRelayLink> m_chessRelay;
    std::unique_ptr<IKQServListLinkHost> m_servListHost;
    std::unique_ptr<IKQRecordFolderHost> m_recordFolderHost;
    std::unique_ptr<TKQServListLink> m_servLists;
    std::unique_ptr<IKQContestRoomHost> m_contestRoomHost;
    std::unique_ptr<TKQContestRoomLink> m_contestRooms;
    std::unique_ptr<IKQCntGmRoomLinkHost> m_cntGmRoomHost; // both chess contest links
    std::unique_ptr<IKQChessBocLinkHost> m_chessBocHost;
    std::unique_ptr<TKQCChsContestLink> m_ccContest;
    std::unique_ptr<TKQIChsContestLink> m_icContest;
    TKQGmFullScrDlgMng m_ctGmDlgs;
    std::unique_ptr<IKQDbScrLinkHost> m_dbScrHost;
    std::unique_ptr<IKQContestLinkHost> m_contestHost;
    std::unique_ptr<TKQDbScrLink> m_dbScr;
    std::unique_ptr<TKQContestLink> m_contest;
    std::unique_ptr<IKQGoGameFlowHost> m_gameHost;
    std::unique_ptr<TKQGoGameFlow> m_gameFlow;
    std::unique_ptr<IKQCChsGameFlowHost> m_cchsHost;
    std::unique_ptr<TKQCChsTrsBean> m_cchsBean;
    std::unique_ptr<TKQCChsGameFlow> m_cchsFlow;
    std::unique_ptr<IKQIChsGameFlowHost> m_ichsHost;
    std::unique_ptr<TKQIChsTrsBean> m_ichsBean;
    std::unique_ptr<TKQIChsGameFlow> m_ichsFlow;
    std::unique_ptr<TKQCChsRecordLink> m_cchsRecords;
    std::unique_ptr<TKQIChsRecordLink> m_ichsRecords;
    std::unique_ptr<IKQMoneyDlgHost> m_moneyDlgHost; // the play rooms' bet windows
    std::unique_ptr<QWidget> m_sdMoneyDlg;           // the money transfer, a window of its own
    std::unique_ptr<TKQPrizeRoomLink> m_prizeRooms;
    std::unique_ptr<IKQMailLinkHost> m_mailHost;
    std::unique_ptr<TKQMailLink> m_mail;
    std::unique_ptr<IKQGroupLinkHost> m_groupHost;
    std::unique_ptr<IKQCsmLinkHost> m_csmHost;
    std::unique_ptr<TKQCsmLink> m_csm;
    std::unique_ptr<IKQCsmInfoLinkHost> m_csmInfoHost;
    std::unique_ptr<TKQCsmInfoLink> m_csmInfo;
    std::unique_ptr<IKQCsmStagedLinkHost> m_csmStagedHost;
    std::unique_ptr<TKQCsmStagedLink> m_csmStaged;
    std::unique_ptr<TKQGroupLink> m_group;
    std::unique_ptr<TKQLessonLink> m_lessons;
    // The chess lessons of both games.
    std::unique_ptr<IKQChessLessonLinkHost> m_chessLessonHost; // made before the link, freed after it
    std::unique_ptr<TKQChessLessonLink> m_chessLessons;
    std::unique_ptr<TKQChessRecPlayerWindow> m_chessPlayerWin;
    std::unique_ptr<TKQChessRecPlayerLink> m_chessPlayers;
    std::unique_ptr<TKQMoneyRoute> m_money;
    std::unique_ptr<TKQVoiceRelay> m_voice;
    std::unique_ptr<TKQUserListRoute> m_lists;
    std::unique_ptr<TKQChatSend> m_chatSend;
    std::unique_ptr<IKQServNoticeHost> m_noticeHost;
    std::unique_ptr<TKQServNotices> m_notices;
    // The session's dispatcher; the rooms' send port (requests to it, chat lines through the
    // chat sender).
    std::unique_ptr<TKQWindowSendPort> m_sendPort;
    std::unique_ptr<TKQGnrlTrsBean> m_gnrlBean;
    std::unique_ptr<IKQSessionLinkHost> m_sessionHost;
    std::unique_ptr<TKQSessionLink> m_sessionLink;
    QFont SFT_SMALL_, SFT_NORM_, SFT_BIG_, SFT_XBIG_;

    QWidget* m_content = nullptr;
    QWidget* Panel_FrameLogin = nullptr;
    QPointer<TFrameLogin> m_frameLogin;
    QTabWidget* m_pages = nullptr;
    QWidget* TabSheet_Hall = nullptr;
    QWidget* TabSheet_ZRArea = nullptr;
    QPointer<TFrameHall> frame_hall;
    QPointer<TDialogFaceImgs> m_dlgImgFaces;
    QPointer<TDialogFlashCtrl> m_dlgFlash; // made at the first login, kept across sessions
    std::unique_ptr<IKQHallHost> m_hallHost;
    std::unique_ptr<IKQKeyring> m_keyring;
    std::unique_ptr<TUsActSetMng> m_usActs;
    QPointer<QWidget> frame_area;
    QWidget* Panel_RightTools = nullptr;
    QList<QToolButton*> Btn_BaseTools;
    QWidget* Pnl_CallManager = nullptr;
    QToolButton* SBtn_CallManager = nullptr;
    QPointer<QWidget> SW_DLG;
    // Notices that came with messages from the connection: shown in turn, window-modal,
    // so that the connection is read while they are up.
    QList<QPair<QString, qint32>> m_noticeQueue;
    QPointer<QWidget> m_noticeBox;
    QList<std::function<void()>> m_afterNotices;
    void showNextNotice();
};
