#pragma once
// The Go play room: the room of a game between two users of the hall, type 2 for a
// player, 3 for an onlooker. The board belongs to its board manager; the room keeps the
// players, both clocks, the game flow (moves, passes, take-backs, draws, resignation,
// loss on time, leaving), the heartbeat and the disconnection countdown, the info box,
// the chat pane, the user list and the menus. It sends through the play-room host.
//
// Counting, watching, re-game and review and the bet dialogs plug in through
// IKQGoPlayRoomParts (CKQGoPlayRoomParts.h: the parts every room gets); without parts
// those operations do nothing.
#include "roomkit/host/CKQNotAvailable.h"
#include "goroom/play/CKQGoGamePlayManager.h"
#include "goroom/play/CKQGoPlayClocks.h"
#include "goroom/play/CKQGoRoomReGame.h"
#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/play/CKQClockTimer.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "roomkit/money/CKQMoneyInterfaces.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QMenu;
class QFrame;
class QRadioButton;
class TFramePlayGoRoom;
class TKQGOLangDic;
class TDialogGameLookOn;
class TKQWebBSUtil;
class TKQWebPane;
class TKQGoResourceMIX;

// Where counting, watching, re-game and review and the bets plug into the room; the
// parts implement every operation.
class IKQGoPlayRoomParts
{
public:
    virtual ~IKQGoPlayRoomParts() = default;
    // Counting: own request, opponent's request and the answers, marks, marking
    // finished, the owner's result, agreement, cancel; details after a mark in mode 3.
    virtual void game_to_AppCalc(TFramePlayGoRoom&) = 0;
    virtual void game_ShowReqCalc(TFramePlayGoRoom&) = 0;
    virtual void game_setAppCalc(TFramePlayGoRoom&, bool isagree) = 0;
    virtual void net_StoneMarkDead(TFramePlayGoRoom&, qint32 x, qint32 y, qint32 col) = 0;
    virtual void net_StoneMarkDBAlive(TFramePlayGoRoom&, qint32 x, qint32 y, qint32 col) = 0;
    virtual void game_to_AppCalcOver(TFramePlayGoRoom&) = 0;
    virtual void game_to_AppCancelCalc(TFramePlayGoRoom&) = 0;
    virtual void game_ShowCalcOver(TFramePlayGoRoom&) = 0;
    virtual void game_ShowCalcResult(TFramePlayGoRoom&, const QString& winner, const QString& score) = 0;
    virtual void game_ShowAgreeCalc(TFramePlayGoRoom&) = 0;
    virtual void game_ShowCancelCalc(TFramePlayGoRoom&) = 0;
    virtual void show_CalcDetails(TFramePlayGoRoom&) = 0;
    virtual void game_DoCancelCalc(TFramePlayGoRoom&) = 0;
    // A game starts in the room (after its rule, players and clocks are set).
    virtual void game_Started(TFramePlayGoRoom&) = 0;
    // Watching: a move and a pass of the watched game, the void game, a disconnected player's time out, the game void by
    // absence, the start of watching a running game.
    virtual void net_LkOnGoStone(TFramePlayGoRoom&, qint32 x, qint32 y, qint32 col) = 0;
    virtual void net_LkOnPassOne(TFramePlayGoRoom&) = 0;
    virtual void net_LkOnRecGmNotValid(TFramePlayGoRoom&) = 0;
    virtual void dotm_LkOnGmTmOverflow(TFramePlayGoRoom&, const QString& usnick) = 0;
    virtual void dotm_LkOnGmFail(TFramePlayGoRoom&) = 0;
    virtual void net_LkOnGMNTMngLoss(TFramePlayGoRoom&, qint32 resid) = 0;
    virtual void set_LKIniInfo(TFramePlayGoRoom&, const TKQGOGameRuleInfo&, const QList<TKQGoStone>& strec,
                               const QStringList& uslist) = 0;
    // Re-game and review.
    virtual void dotrs_RecQueryReGame(TFramePlayGoRoom&, qint32 regmstus) = 0;
    virtual void dotrs_RecRspReGame(TFramePlayGoRoom&, bool isagree) = 0;
    virtual void dotrs_RecReGm(TFramePlayGoRoom&) = 0;
    virtual void dotrs_RecReGm_LKON(TFramePlayGoRoom&, const QString& blackuser) = 0;
    virtual void set_ToDiscuss(TFramePlayGoRoom&, bool isdiscuss) = 0;
    virtual void set_IsCanDiscuss(TFramePlayGoRoom&, bool iscan) = 0;
    virtual void set_DiscussButtons(TFramePlayGoRoom&) = 0;
    // Whether a review runs; review control given to a user.
    virtual bool is_Discussing(const TFramePlayGoRoom&) const = 0;
    virtual void give_DiscussPower(TFramePlayGoRoom&, const QString& usid) = 0;
    // A review button of the room pressed (the navigation buttons go to the board).
    enum class ReviewAct {
        Begin,
        End,
        TakeBack,
        Study,
        Restore,
        MarkAlternate,
        MarkBlack,
        MarkWhite,
        MarkNumber,
        MarkLetter,
        BlackFirst,
        WhiteFirst
    };
    virtual void review_Act(TFramePlayGoRoom&, ReviewAct) = 0;
    // Bets: the bet dialog and the statistics dialog.
    virtual void show_ToBetDlg(TFramePlayGoRoom&) = 0;
    virtual void show_BetInfoDlg(TFramePlayGoRoom&, const QString& selfbetfst, const QString& selfbetsct) = 0;
};

class TFramePlayGoRoom : public TKQGoFrameInterface,
                         public IKQGoPlayRoomCtrl,
                         public TKQGoPlayRoomOps,
                         public IKQRoomChat,
                         public IKQRoomOwnerCtrl,
                         public IKQRoomBet,
                         public IKQGoShowHost
{
    Q_OBJECT
public:
    // What the main window asks of every room: the game it shows is Go.
    qint32 get_ChessType() const override { return ChessGo; }
    TFramePlayGoRoom(QWidget* parent, qint32 rmid, KQRoomKind roomtype);
    ~TFramePlayGoRoom() override;

    // The players column's width beside the board in the board side's top (w x h): 112,
    // growing by a third of what a square board leaves over.
    static int players_ColumnWidth(int w, int h);

    // The parts the room uses (not owned), or parts the room owns.
    void set_Parts(IKQGoPlayRoomParts* parts) { m_parts = parts; }
    void own_Parts(std::unique_ptr<IKQGoPlayRoomParts> parts)
    {
        m_ownParts = std::move(parts);
        m_parts = m_ownParts.get();
    }
    // What KQMakeGoPlayRoom gives every new room; none leaves rooms without parts.
    using PartsMaker = std::function<std::unique_ptr<IKQGoPlayRoomParts>(TFramePlayGoRoom&)>;
    static void set_PartsMaker(PartsMaker maker);
    IKQGoPlayRoomParts* parts() const { return m_parts; }

    // ---- room frame ----
    KQRoomKind get_RoomType() const override { return SFRM_TYPE; }
    QString get_FrameTitleInfo() const override;
    bool can_CallManager() const override;
    void set_StoneSoundAffect(bool issd) override;
    void game_goStone(qint32 px, qint32 py, qint32 stcol) override;
    // The play board puts no marks.
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a mark on the Go play board"); }
    void reset_GoImg() override;

    // ---- what the main window asks ----
    void set_RoomNum(qint32 roomnum) override;
    void set_RMUserOwner(const TKQGoUserInfo* usinfo) override;
    void add_Mainuser(const TKQGoUserInfo* room_us, const TKQGoUserInfo* chang_us) override;
    const TKQGoUserInfo* get_UserRoom() const override { return USER_ROOM; }
    const TKQGoUserInfo* get_UserChallenger() const override { return USER_CHALLENGER; }
    void clear_Challenger() override { USER_CHALLENGER = nullptr; }
    bool set_UserChallangeInRoom(const QString& usid) override;
    void set_GameReady() override;
    void set_GameArrange() override;
    void set_RMType_GMPlay() override;
    // The room becomes a watch room (type 3) of a game between others.
    void set_RMType_GMLkOn();
    void doGm_HeartBeat(bool isdbt) override;
    void set_Rule(const TKQGOGameRuleInfo& ruleinfo) override;
    TKQGOGameRuleInfo get_Rule() const override { return *Mng_GamePlay->Game_Rule; }
    void set_OwnStoneCol(qint32 stcol) override { Mng_GamePlay->Game_Rule->stone_col = stcol; }
    void set_GameCancel() override;
    void set_GameStart() override;
    bool is_InGaming() const override;
    void net_GoStone(qint32 posx, qint32 posy, qint32 stcol) override;
    void game_setTime(qint32 stcol, qint32 bstime, qint32 secct) override;
    void game_setTime(qint32 bstime, qint32 secct) override;
    void game_to_GamePass(bool isfromnet) override;
    void game_ShowRegret() override;
    void game_setRegret(bool isagree) override;
    void game_ShowStandOff() override;
    void game_setStandOff(bool isagree) override;
    void game_to_Surrender(bool isfromnet) override;
    void game_to_TimeFlow(bool isfromnet) override;
    void game_ShowReqCalc() override;
    void game_setAppCalc(bool isagree) override;
    void net_StoneMarkDead(qint32 posx, qint32 posy, qint32 stcol) override;
    void net_StoneMarkDBAlive(qint32 posx, qint32 posy, qint32 stcol) override;
    void game_ShowCalcOver() override;
    void game_ShowCalcResult(const QString& winner, const QString& winscore) override;
    void game_ShowAgreeCalc() override;
    void game_ShowCancelCalc() override;
    void net_RecGmNotValid() override;
    void dotrs_RecQueryReGame(qint32 regmstus) override;
    void dotrs_RecRspReGame(bool isagree) override;
    void dotrs_RecReGm() override;
    void dotrs_RecReGm_LKON(const QString& blackuser) override;
    void add_user(const TKQGoUserInfo* usinfo, bool isroom_user) override;
    void del_user(const QString& userid) override;
    void update_user(const TKQGoUserInfo* usinfo) override;
    void update_user(const TKQGoUserInfo& usinfo) override { update_user(&usinfo); }
    void add_ChatMsg(const QString& html) override;
    // The chat pane's lines as plain text.
    QString chatText() const;
    void set_CanChat(bool canchat) override;
    void reset_WebFont() override;
    void exit_Room() override;
    void net_ConnectionLost() override;

    // ---- what the Go bean asks ----
    bool is_LkOnInGming() const override { return is_LkOnInGming_; }
    void dotm_ReContinueGameOther(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct, const QString& rmowner,
                                  const QString& uslogin, const QString& turnuser) override;
    void dotm_ReContinueGameSelf(qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct, const QString& turnuser,
                                 bool isowner, const QString& tgtuser, qint32 stfcut, const TKQGOGameRuleInfo& gmrule,
                                 const QList<TKQGoStone>& strec, const QStringList& uslist);
    void dotm_gmfail() override;
    void dotm_gmtmoverflow(const QString& usid, const QString& usnick) override;
    // A manager's judgement of the watched game: 1 black won, 2 black lost, 3 draw.
    void net_LkOnGMNTMngLoss(qint32 resid) override
    {
        if (m_parts)
            m_parts->net_LkOnGMNTMngLoss(*this, resid);
    }
    void game_to_NtMngJudge(qint32 resid) override;
    void dotrs_SomeOneDisConnect(const QString& usid, const QString& usnick) override;
    void dotm_DisconnectWaitLeft(qint32 secsleft) override;
    void add_userList(const QStringList& uslist);
    // A diagram posted into the room: held while a game runs, else shown in the chat.
    void rec_UsScmDgm(const TKQZerinSmcDgm& dgminfo) override;
    // The held diagrams are shown, in arrival order (at the end of a game).
    void refresh_UsScmDgm();
    // A diagram's chat link: the study dialog on it and its note (an id not shown here
    // does nothing).
    void Show_UsScmDgmDlg(const QString& dgmid);
    TKQmcDgmListMng List_ShowDgm;
    QList<TKQZerinSmcDgm> List_HdDgm;

    // ---- bets ----
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet) override;
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct, const QString& selfbetfst,
                            const QString& fstbet, const QString& allbet) override;
    void BetInfo_SetSelfCanBet(bool canbet) override { is_selfcanbet = canbet; }
    // The bet record of the room (money kind, totals as decimal texts).
    qint32 zrrmbet_status = 1, zrrmbet_mny = 3;
    QString zrrmbet_all, zrrmbet_fst;
    // Set by ini_BetInfo at creation and at each game's end.
    bool is_selfcanbet = true;

    // ---- for the board manager ----
    void play_Wave(const QByteArray& wave) override;
    void send_WndMessage(quint32 msg, qint32 wparam, qint32 lparam) override;
    void do_SendTrs(KQTrs trs, const QStringList& texts) override;
    bool get_BsTimeAndSctCt(qint32 roomid, qint32& bstime, qint32& sctcount) override;
    QString own_UserId() const override;

    // ---- what the parts use ----
    TKQGoGamePlayManager& manager() const { return *Mng_GamePlay; }
    TKQGoPlayClocks& clocks() { return Clocks; }
    const TKQGOLangDic& lang() const;
    // The main window's resource holder; none before it is loaded.
    TKQGoResourceMIX* res() const;
    IKQGoPlayRoomHost& playHost() const;
    // Sends trs with the room number followed by the texts.
    void send_Trs(KQTrs trs, const QStringList& texts = {});
    // Info box: one entry of one or several lines under a separator.
    void add_GameInfo(const QString& info);
    void add_GameInfo(const QStringList& infos);
    QString get_GameInfoText() const;
    // A system line in the chat pane.
    void add_SysChat(const QString& text);
    void set_GameOver(qint32 resultdsc, qint32 resultid = -1, const QString& rsthowmuch = QString());
    void set_GamePause();
    void set_GameContinue();
    void set_ButtonOpe();
    // The review controls as b gives them (the owner's three seen only by the owner).
    void show_ReviewButtons(const TKQGoRoomReGame::Buttons& b);
    // The review strip under the board during a review, else the game strip.
    void set_PanelBtmSkin();
    // The room tips once per room, when the user's setting asks for them.
    void add_RoomTips();
    // The main window's study window when it follows this room's current game (open for
    // it and shown); none otherwise.
    TDialogGameLookOn* get_FollowingStudyDlg() const;
    // The user list in game order: the players first.
    void set_UserListGMOrder();
    void set_GmUsRmShowInfo(const QString& ownerid, const QString& rivalid, const QString& bkusnick,
                            const QString& wtusnick, qint32 bklevel, qint32 wtlevel, bool ownisblack);
    void show_Clocks();
    // Label_LmtmInfo and Label_SctTmInfo for the rule of the board manager.
    void show_TimeLabels();
    void start_ClockTimer() { Timer_Cal.start(); }
    void stop_ClockTimer() { Timer_Cal.stop(); }
    bool is_LocalBlack() const { return Mng_GamePlay->Game_Rule->stone_col == 1; }
    bool is_LocalOwner() const;
    // 1 the local user plays black (by the shown name), 2 plays white, -1 not a player.
    qint32 is_SelfIsFirst() const;
    qint32 get_GameStones() const;
    // The record of the game on the board; with tofile it is saved to the records folder.
    bool set_SaveSGFFile(const QString& resultdesc, bool tofile);
    QString get_NowGameSgfStr() const;
    // A question box: 1 yes, 0 no, -1 when the room was closed (its tab freed by a lost
    // connection) or its game replaced while the box was open. The box runs its own event
    // loop: on -1 the caller returns at once and touches nothing of the room.
    int ask(const QString& text);
    // One clock tick (the timer's work, called by tests directly).
    void do_ClockTick();
    void do_HeartBeat();
    void dotm_disconnect();
    bool is_Gaming() const { return is_InGaming(); }

    // Game fields.
    KQRoomKind SFRM_TYPE = KQRoomKind::Play;
    const TKQGoUserInfo* USER_ROOM = nullptr;
    const TKQGoUserInfo* USER_CHALLENGER = nullptr;
    QString bk_nickname_show, wt_nickname_show;
    qint32 bk_level_show = 0, wt_level_show = 0;
    qint32 Reg_Count = 0;
    qint32 AppStdOff_Count = 0;
    qint32 sf_pass_count = 0;
    qint32 Now_QPNumID = 0;
    bool LK_GMING = false;
    bool is_LkOnInGming_ = false;
    bool IS_SDPLAY = true;
    bool is_HeatBeat = true;
    qint32 time_discont = 300;
    bool is_CanChatMsg = true, is_CanDgmMsg = true;
    bool is_AddSystpInfo = false;
    QString USID_SHOW;
    bool Sort_FQ = true;
    qint32 Comp_Sort = 0;
    QString LastResultText;

    // Timers: clock tick, heartbeat, disconnection countdown.
    TKQClockTimer Timer_Cal;
    QTimer Timer_HeatBeat, Timer_DisCt;

private:
    void ini_RoomControls();
    QWidget* build_BoardSide();
    QWidget* build_RightSide();
    QWidget* build_PlayerPanel(bool black);
    QWidget* build_ReviewStrip(QWidget* parent);
    QPushButton* review_Button(const char* name, const QString& caption, IKQGoPlayRoomParts::ReviewAct act);
    void review(IKQGoPlayRoomParts::ReviewAct act);
    QPushButton* game_Button(const char* name, const QString& caption, void (TFramePlayGoRoom::*slot)());
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void layout_Players();

    // Local actions.
    void on_PassOne() { game_to_GamePass(false); }
    void on_Regret();
    void on_StandOff();
    void on_AppCalc();
    void on_ToLoss();
    void on_SureDead();
    void on_CancelDead();
    void on_ExitRoom();
    void on_ShowNum();
    void on_Orbit();
    void on_Study();
    void on_ToBet();
    void on_BetInfo();
    void game_DoRegret();
    void game_DoStandOff() { set_GameOver(KQGoPlayTextsDraw); }
    void send_ChatMsg(const QString& msgstr);
    void send_ChatInput();
    void play_ClockSounds(const QList<KQClockSound>& sounds);
    void show_Clock(bool black);
    QTreeWidgetItem* user_Row(const QString& userid) const;
    void fill_UserRow(QTreeWidgetItem* row, const TKQGoUserInfo* usinfo);
    void refresh_UserCount();
    void sort_UserList(int column);
    void place_BoardButtons();
    void switch_ToolPanel();
    void set_MenuOpe();
    void ini_Menus();
    QAction* menu_Item(const char* name) const;
    void popup_UserMenu(const QPoint& at);
    void set_UsFace(const QString& fcid, bool isblack);
    void show_ScmInfoToWeb(const TKQZerinSmcDgm& dgm);
    // Links of the chat lines: a user's name opens the user menu (a diagram's below).
    void on_ChatUserClick(const QString& usid);
    void start_DisconnectCountdown(qint32 secs);
    void stop_DisconnectCountdown();
    void show_BetRateInfo();
    void ini_BetInfo();
    static constexpr qint32 KQGoPlayTextsDraw = 3;

    std::unique_ptr<TKQGoGamePlayManager> Mng_GamePlay;
    TKQGoPlayClocks Clocks;
    IKQGoPlayRoomParts* m_parts = nullptr;
    std::unique_ptr<IKQGoPlayRoomParts> m_ownParts;
    bool m_highlightBlack = true;

public:
    // Controls, by their object names.
    QWidget* Panel_Top = nullptr;
    QWidget* Panel_GMUsBase = nullptr;
    QWidget* Panel_Bottom = nullptr;
    // The game strip and the review strip under the board.
    QWidget *Panel_LeftBtomTools = nullptr, *Panel_ToDiscussBase = nullptr;
    QPushButton *Btn_BgDiscuss = nullptr, *Btn_DiscussOver = nullptr, *Btn_RecPower = nullptr;
    QLabel *Label_ChgCap = nullptr, *Label_ChgUsNick = nullptr;
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr;
    QLineEdit* Edit_GoJump = nullptr;
    QPushButton *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_ClearMark = nullptr;
    // The mark tools, in the order of their tool numbers: alternating stones, black,
    // white, numbers, letters.
    QPushButton *Btn_BKWTTrs = nullptr, *Btn_AddBlack = nullptr, *Btn_AddWhite = nullptr, *Btn_AddNum = nullptr,
                *Btn_AddCht = nullptr;
    QRadioButton *Rbt_BKFirst = nullptr, *Rbt_WTFirst = nullptr;
    QLabel *LblRbt_BKFirst = nullptr, *LblRbt_WTFirst = nullptr;
    QLabel *Label_BlackName = nullptr, *Label_WhiteName = nullptr;
    QLabel *Image_BKFace = nullptr, *Image_WTFace = nullptr;
    QLabel *Label_BlackTime = nullptr, *Label_WhiteTime = nullptr;
    QLabel *Label_BlackSecCout = nullptr, *Label_WhiteSecCout = nullptr;
    QLabel *Label_BlackEAT = nullptr, *Label_WhiteEat = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_SctTmInfo = nullptr;
    QLabel* ShpLabel_DisCont = nullptr;
    QPushButton *Btn_PassOne = nullptr, *Btn_Regret = nullptr, *Btn_StandOff = nullptr, *Btn_AppCalc = nullptr,
                *Btn_ToLoss = nullptr, *Btn_SureDead = nullptr, *Btn_CancelDead = nullptr;
    QPushButton *Btn_RExtRoom = nullptr, *Btn_RMenu = nullptr, *Btn_RStudy = nullptr, *Btn_RShowNum = nullptr,
                *Btn_ROrbit = nullptr, *Btn_ChatImgs = nullptr, *Btn_PreChatMsg = nullptr;
    QPushButton *Btn_ToBet = nullptr, *Btn_BetInfo = nullptr, *Btn_Cheer = nullptr;
    QLabel *Label_BkBet = nullptr, *Label_WtBet = nullptr;
    QFrame *Shape_BkBetBase = nullptr, *Shape_WtBetBase = nullptr, *Shape_BkBet = nullptr, *Shape_WtBet = nullptr;
    QWidget* Panel_Bet = nullptr;
    QTextEdit* Memo_ResultInfo = nullptr;
    TKQWebPane* WBsw_ChatInfo = nullptr;
    TKQWebBSUtil* SWebBws_ChatInfo = nullptr; // the chat pane's lines, links and menu
    QLineEdit* Edit_Chat = nullptr;
    QTreeWidget* ListView_RoomUser = nullptr;
    QMenu* PopMenu_User = nullptr;
    QMenu* PopMenu_WBOpe = nullptr;
    QPushButton *Btn_ShowTools = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr;
    QMenu* R_UsOptMenu = nullptr;
};
