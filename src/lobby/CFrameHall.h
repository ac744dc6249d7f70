#pragma once
// The hall: the directory of the rooms and of the online users as the server reports
// them, the friends and blocked users, their list views, and the hall chat.
#include "lobby/CDialogUserInfo.h"
#include "lobby/CKQHallLists.h"
#include "lobby/CKQHallSink.h"
#include "lobby/CKQHallWeb.h"
#include "lobby/CKQUpdatePacer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <memory>
#include <optional>

class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QIcon;
class QLineEdit;
class QStackedWidget;
class QTextBrowser;
class QToolButton;
class QTreeView;
class QLabel;
class QPushButton;
class QTimer;
class QMenu;
class TDHTMLEvent;
class TKQTxtHoriScrollCtrl;
class TKQWebBSUtil;
class TKQWebPane;

class TFrameHall : public QWidget, public IKQHallSink
{
    Q_OBJECT
public:
    // The most users coming in together that are put into the list's order one by one.
    static constexpr size_t kSortedInsertMost = 16;
    explicit TFrameHall(IKQHallHost& host, QWidget* parent = nullptr);
    ~TFrameHall() override;

    // ---- look-ups ----
    const TKQGoUserInfo* get_UserInfo_InAll(const QString& usid) const;
    const TKQGoUserInfo* get_UserInfo_InFD(const QString& usid) const;
    const TKQGoUserInfo* get_UserInfo_InPS(const QString& usid) const;
    bool user_IsInPS(const QString& usid) const { return get_UserInfo_InPS(usid) != nullptr; }
    const TKQGoRoomInfo* get_RoomInfo_InAll(qint32 roomnum) const;
    // The numbers of the rooms playing the contest games gmidlst; false when there are none.
    bool get_RoomNumLst_ByGmid(const QSet<QString>* gmidlst, QList<qint32>* rmidlst) const
    {
        return ListMng_Room_All.get_RoomNumLst_ByGmid(gmidlst, rmidlst);
    }

    // ---- IKQHallSink ----
    void roomAll_Add(const TKQGoRoomListManager& rooms) override;
    void roomAll_Add(const TKQGoRoomInfo* room, bool resort) override;
    void roomAll_Delete(qint32 roomnum) override;
    void user_Add(qint32 usertype, TKQGoUserListManager& users) override;
    void user_Add(qint32 usertype, const TKQGoUserInfo* user, bool updcount) override;
    void user_Delete(qint32 usertype, const QString& usid) override;
    void user_AddOnline(std::vector<std::unique_ptr<TKQGoUserInfo>>& users) override;
    void doUsListSort_IniLog() override;
    // The same with the order worked out over turns of the event loop when the list is
    // longer than one step (a big hall's is long to sort), the rows kept as they are
    // until the last; then runs after it (at once for a shorter list). A second call, or
    // the hall's end, leaves then unrun.
    void doUsListSort_InTurns(std::function<void()> then);
    void show_HallChat(const QString& usid, const QString& text) override;
    void show_HallChat(const QString& usid, qint32 phrase) override;
    template <class M>
    void showChatLine(const QString& usid, const M& msg);

    void update_RoomView(const TKQGoRoomInfo* room);
    // Redraws the rows of every contest game room (their texts follow the contest area).
    void update_AllCntRoomMsg();
    void clear_AllList();

    // ---- views (for the window and the tests) ----
    TKQHallRoomModel* roomModel(TKQHallRoomModel::Kind kind) const { return m_roomModels[kind]; }
    TKQHallUserModel* userModel(TKQHallUserModel::Kind kind) const { return m_userModels[kind]; }
    // A column click on a room view or a user view.
    void roomColumnClick(TKQHallRoomModel::Kind kind, int column);
    void userColumnClick(TKQHallUserModel::Kind kind, int column);
    // The room page (0 all, 1 Go, 2 Chinese chess, 3 chess, 4 virtual games) and the
    // user page (0 all, 1 friends, 2 blocked) shown.
    void showRoomPage(int page);
    void showUserPage(int page);
    // Asks to enter a room.
    void enterRoom(qint32 roomnum);
    // The virtual-game rooms of a game (records stay the hall's).
    QList<const TKQGoRoomInfo*> get_AllVRRoom(int chesstype) const;
    // The contest rooms (type 11, status 2 or 3) where the own user (by nickname) plays
    // black or white, in the list's order: those the main window enters after login.
    QList<qint32> cntRoomsOfOwnUser() const;
    // The create-room dialog for a game; on OK its request goes out.
    void open_DlgCrtRoom2(int chesstype);
    // ---- automatic game requests and ready-for-game ----
    // Whether a user accepts an invitation for a game now.
    bool is_CanInvated(const TKQGoUserInfo& u, int chesstype) const;
    // The candidates of a game by user id, closest levels first.
    QStringList get_AllAppGmUs(int chesstype) const;
    // A game request of chesstype to usid (the user menu and the automatic requests).
    void applyGame(int chesstype, const QString& usid);
    void auto_AppGmStart(int chesstype);
    // The next candidate (after an answer that was no acceptance).
    void auto_AppGmContinue();
    void auto_AppGmStop();
    bool isAutoApping() const { return Is_AutoApping; }
    // The ready button of a game: toggles the own ready state.
    void dts_NmGmRdyOrCnl(int chesstype);
    // The ready state set from outside (a game room was created or a game began).
    void dts_NmGmRdyOrCnl(int chesstype, bool ready, bool tell);
    bool isReady(int chesstype) const { return !CanRdyGm[qBound(0, chesstype, 2)]; }
    // The number of users ready for a game, as the server reports it.
    // The ticker shows it: ready users (isready) or contest players of a game.
    void usnote_UpdUsCt(int chesstype, qint32 count, bool isready);
    // The ticker scrolls (on once the login data is complete).
    void usnote_DoScroll(bool doscroll);
    TKQTxtHoriScrollCtrl* ticker() const { return UsCt_ScrollCtrl; }
    QToolButton* SBtn_RdyGm[3] = {};
    QPushButton* Btn_AutoReq = nullptr;

    // The menus of a room row and of a user row (none for a row without record);
    // fromPage: the user menu came from a user view, not from a pane line.
    QMenu* roomMenu(qint32 roomnum);
    QMenu* userMenu(TKQHallUserModel::Kind kind, const QString& usid, bool fromPage = true);
    // ---- tool and contest buttons ----
    // The look of a game's personal score contest button (the contest area sets it).
    void reSet_PsCntBtn(int chesstype, bool active, const QString& caption, bool enabled);
    // Manager mode: the game buttons hide, automatic requests are off and the money
    // button opens the manager tools.
    void toSet_TopToolBtns(bool manager);
    void SBtn_SelfMnyClick();
    // The main window's user search and managers' tool window, the latter on a
    // user's platform chat ban or removal.
    void toShow_SUserDlg();
    void doShow_MngFncDlg();
    void dShowMngDlg_FbtMsg(const QString& usid);
    void dShowMngDlg_TickOff(const QString& usid);
    // The create-contest menu, its league item only for a contest manager.
    QMenu* csmContestMenu();
    QPushButton *SBtn_ToSrUser = nullptr, *SBtn_SelfMny = nullptr, *SBtn_CrtCnt = nullptr;
    QToolButton* SBtn_AppPSCt[3] = {};
    // The double-score buttons (the contest area sets them as it sets the score ones).
    void reSet_DbCntBtn(int chesstype, bool active, const QString& caption, bool enabled);
    QToolButton* SBtn_DbScr[3] = {};
    // The chat inputs' face and prepared-phrase buttons: the hall's and the group's.
    QToolButton *Btn_ChatImgs = nullptr, *Btn_PreChatMsg = nullptr;
    QToolButton *Btn_ChatImgs_Grp = nullptr, *Btn_PreChatMsg_Grp = nullptr;
    // Asks for a user's information (not for a manager's).
    void reqUserInfo(const QString& usid);
    // The server's answer: the user information dialog shows it.
    void show_UserInfo(const TKQUserCard& card);
    // The user card, registered in the main window under its type id; none before the
    // first card of the session.
    TDialogUserInfo* userInfoDialog() const;
    // The chat input: a text with a filtered word shows the civility tip, "/" and a
    // number asks to enter that room, anything else goes out as hall chat.
    void sendChat();
    // ---- information pane ----
    // Appends an HTML line (built escaped by its builder) to the information pane;
    // isclear empties the pane first.
    void add_HallInfo(const QString& html, bool isclear = false);
    void clear_HallInfo();
    // The lines shown in the information pane since it was last cleared.
    QString chatHtml() const;
    bool hallInfoAutoScroll() const;
    // The web font setting applied to the information and group panes.
    void reset_WebFont();
    void setHallInfoAutoScroll(bool on);
    // Announces a board diagram posted to the hall (the sender's blocked diagrams are
    // dropped before); a diagram id already announced is not stored again.
    void rec_UsScmDgm(const TKQZerinSmcDgm& dgm);
    // A click on a diagram's link: its study dialog, when the diagram carries a record.
    void showDiagram(const QString& dgmid);
    // The diagrams shared in the hall, by id.
    const TKQmcDgmListMng& diagrams() const { return List_ShowDgm; }
    // ---- lower panes: 1 hall chat and information, 2 contest registrations, 3 group
    // chat, 4 custom contests ----
    void reSet_TabBtnDown(int page);
    int lowerPage() const;
    // Pages 2 and 4 show the contest area's registration and custom-contest lists: the
    // same rows (the area fills and sorts them) with its columns, without sorting of
    // their own; none leaves a page empty.
    void set_AreaLists(QTreeView* registrations, QTreeView* contests);
    QTreeView* LstVw_RgsIf_All = nullptr;
    QTreeView* LstVw_CsmCnt_All = nullptr;
    // The user's group membership is known: the group page shows only for a member.
    void doGrpSet_IsVisible(bool visible);
    // The group panel as the user lists' fourth page (none: the page goes); the hall
    // owns it from then on.
    void set_GpPageVisible(QWidget* panel);
    QWidget* groupPage() const { return m_groupPage; }
    // A group chat line (HTML built by its builder) and the group chat input.
    void zrgrp_Web_RecChatMsg(const QString& html);
    void zrgrp_Web_SendChatInfo(const QString& text);
    QString groupChatHtml() const { return m_groupLines.join(QLatin1Char('\n')); }
    // The group page button's attention.
    void toStart_GpInfoNote();
    void toStop_GpInfoNote(bool normal);
    const TKQGroupAttention& groupAttention() const { return m_groupAttention; }
    QToolButton* SBtn_TBSht[4] = {};
    QLineEdit* Edit_Chat_Grp = nullptr;
    TKQWebPane* WBSw_GrpChatInfo = nullptr;
    TKQWebBSUtil* SWebBws_GrpInfo = nullptr;
    // ---- web pane ----
    // Loads the service's page into the web pane (hidden when there is none).
    void ini_WebPage_Boc();
    void reRefsh_WebPage_Boc();
    // The page's sign-in jump: the address opens with the user's login only when it
    // belongs to the service's own hosts; any other address is not opened.
    void toJmpZRNet(const QString& url);

    TKQHallSortState sort;
    QLineEdit* Edt_HallChat = nullptr;
    TKQWebPane* WBsw_HallInfo = nullptr;
    TKQWebBSUtil* SWebBws_HallInfo = nullptr;
    TKQWebPane* WBS_HallBoc = nullptr;

private:
    void buildControls();
    QWidget* buildToolBar(QWidget* parent);
    QWidget* buildTicker(QWidget* parent);
    void addContestButtons(QGridLayout* grid, QWidget* parent, int row);
    // The face and prepared-phrase buttons of a chat input whose phrases go to rmid.
    void addChatButtons(QHBoxLayout* row, QWidget* parent, QLineEdit* edit, qint32 rmid, bool group);
    QTreeView* makeView(QWidget* parent, QAbstractItemModel* model, const QList<int>& widths);
    // roomAll_Add without the counts on the buttons: true when a game's list has a new row.
    bool addRoom(const TKQGoRoomInfo* room, bool resort);
    void updateRoomButtons();
    // The same once for all the users that came in one turn of the event loop.
    void updateRoomButtonsSoon();
    bool m_buttonsDue = false;
    // One user's arrival, change or leaving in the all-users list: in a flood of them
    // the list and the counts are painted once per gap (TKQUpdatePacer).
    void paceUserChange();
    TKQUpdatePacer m_userPacer{100, 20};
    QElapsedTimer m_paceClock;
    void appendChatLine(const QString& html);
    QString ownNick() const;
    bool isOwn(const TKQGoUserInfo& u) const;
    // The work that puts a full list of users read ahead in the all-users view's order
    // for the sort and the own user as they are now; nothing without an own user.
    std::function<void(TKQGoUserListManager&)> usersOrderWork() const;
    TKQHallRoomModel* gameModel(int chesstype) const;
    void resortRooms(TKQHallRoomModel* model);
    void resortUsers(TKQHallUserModel* model);
    // The rest of doUsListSort_IniLog once the order is known: the own user's row at the
    // top, the rows in order (ordered: by the order worked out in steps).
    void finishUsListSort(bool ordered);
    // The all-users view in the order of the login's end (ordered: as worked out in
    // steps): the rows sorted, the own user's at the top; nothing to do when they are
    // where the last call put them.
    void orderUsers(bool ordered);
    // What the order of the all-users view depends on: its rows (their changes), the
    // column and direction, the own user (his group puts members first by nickname).
    struct TUsersOrder
    {
        quint64 changes = 0;
        qint32 column = 0;
        bool ascending = false;
        QString ownId;
        qint32 ownGroup = 0;
        bool operator==(const TUsersOrder&) const = default;
    };
    TUsersOrder usersOrder() const;
    // The order orderUsers left, while no user's record changed since (a change of a
    // record moves no row, but may move it in the order).
    std::optional<TUsersOrder> m_usersOrdered;
    void usListSortStepLater(quint64 sorting, std::function<void()> then);
    quint64 m_usListSorts = 0; // doUsListSort_InTurns calls
    // An online user's record copied into his friends' or blocked list entry, when there is one.
    void followInFriendLists(const TKQGoUserInfo& online);

    IKQHallHost& m_host;
    TKQGoUserListManager ListMng_User_All, ListMng_User_FD, ListMng_User_PS;
    TKQGoRoomListManager ListMng_Room_All, ListMng_Room_VR;
    TKQHallRoomModel* m_roomModels[5] = {};
    TKQHallUserModel* m_userModels[3] = {};
    QTreeView* m_roomViews[5] = {};
    QTreeView* m_userViews[3] = {};
    QStackedWidget* PgCtrl_Room = nullptr;
    QStackedWidget* PgCtrl_User = nullptr;
    QToolButton* m_roomButtons[5] = {};
    QToolButton* m_userButtons[3] = {};
    QToolButton* m_groupButton = nullptr;
    QPointer<QWidget> m_groupPage;
    QLabel* Lbl_HallInfo = nullptr;
    TDHTMLEvent* Hook_WBHallInfo = nullptr;
    TDHTMLEvent* Hook_WBScmDgmInfo = nullptr;
    TKQmcDgmListMng List_ShowDgm;
    QStackedWidget* PgCtrl_HallIf = nullptr;
    QStringList m_groupLines;
    TKQGroupAttention m_groupAttention;
    QTimer* Timer_GrpAtten = nullptr;
    void setFlaBtn();
    QWidget* buildGroupPane(QWidget* parent);
    QString USID_SHOW;
    void reDraw_RdyGmBtn(int chesstype);
    // The picture of a game's ready or contest button: active or idle (then the game's
    // stone, or the buttons' idle picture).
    static QIcon gameButtonIcon(int chesstype, bool active, bool stoneWhenIdle);
    static void setGameButtonIcon(QToolButton* b, const QIcon& icon);
    void updateInfoLine();
    QStringList AutoApp_UsList; // user ids: a user who leaves is skipped
    bool Is_AutoApping = false;
    int AutoApp_Index = 0;
    int AutoApp_Chess = 0;
    bool CanRdyGm[3] = {true, true, true};
    QTimer* Timer_RdGm[3] = {};
    QMenu* PopMenu_AutpAppGm = nullptr;
    QMenu* PopMenu_Room = nullptr;
    QMenu* PopMenu_User = nullptr;
    QMenu* PopMenu_CrtRoom = nullptr;
    QMenu* PMenu_CrtCsmCt = nullptr;
    QWidget* Pnl_GmBtnsBs = nullptr;
    QLabel* Lbl_AppPSCt = nullptr;
    TKQTxtHoriScrollCtrl* UsCt_ScrollCtrl = nullptr; // owned by its panel
};
