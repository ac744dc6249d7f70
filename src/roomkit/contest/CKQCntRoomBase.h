#pragma once
// What the contest game rooms of every game (room type 20) stand on: the Go room and the
// chess rooms' common room. It keeps the game's state under the same names in every game
// and the parts of the form all of them show: the ready countdown over the board, the
// tool bars, the memo, the bet panel, the user list with the players on top and its user
// menu, the two chat panes (the players' and the watchers') and the room's timers. The
// room of each game brings its board, its clocks, its moves and its texts.
#include "roomkit/host/CKQNotAvailable.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQSendPort.h"
#include "roomkit/common/CKQNavStrip.h"
#include "roomkit/contest/CKQCntRoomKit.h"
#include "roomkit/contest/CKQCntRoomMsgs.h"
#include "roomkit/contest/CKQCntUserMenu.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/play/CKQPlayState.h"

#include <QPointer>
#include <functional>
#include <initializer_list>
#include <utility>

class QLabel;
class QLineEdit;
class QMenu;
class QHBoxLayout;
class QPlainTextEdit;
class QSplitter;
class QVBoxLayout;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;
class TKQImgGdiBitBtn;
class TKQRoomHost;
class TKQTimeShow;
class TKQWebBSUtil;
class TKQWebPane;

// What a contest room needs of the hall, the contest area and the main window beyond the
// room host, in every game. The main window serves every operation.
class IKQCntRoomServices
{
public:
    virtual ~IKQCntRoomServices() = default;
    // The hall's record of an online user (or none), the blocked list, the local user
    // (none before the login).
    virtual const TKQGoUserInfo* hall_User(const QString& userid) const = 0;
    virtual bool hall_IsBlocked(const QString& userid) const = 0;
    virtual const TKQGoUserInfo* own_User() const = 0;
    // The contest area: the game's line (empty when it does not know the game), and
    // dropping a refused game.
    virtual QString contest_GameLine(const QString& cntid, const QString& gmid) const = 0;
    virtual void contest_DropGame(const QString& cntid, const QString& gmid) = 0;
    // The main window: between-games flag, caption, game-over animation, full screen.
    virtual void set_GmResting(bool resting) = 0;
    virtual void update_FormCaption() = 0;
    virtual void show_Flash(qint32 id) = 0;
    virtual void opt_FullScreen() = 0;
    // Chat: whether the user may chat at all and in this room, the word filter and the
    // tip shown instead of a filtered line, and a received line as the main window
    // formats it for the room's game (lines are sent through the room's send port).
    virtual bool can_ChatAll() const = 0;
    virtual bool is_InForbitChatRm(qint32 rmid) const = 0;
    virtual bool is_InWordShield(const QString& text) const = 0;
    virtual QString civility_Tip() const = 0;
    virtual QString chat_Line(const QString& userid, const QString& msg) const = 0;
    // The place-a-bet dialog of the room (money kind whatmy), and the bet statistics
    // dialog with the totals and the user's own bets on the first and the second mover.
    virtual void show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& fstname, const QString& sctname) = 0;
    virtual void show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& fstname, const QString& sctname,
                                 const QString& allbet, const QString& fstbet, const QString& selffst,
                                 const QString& selfsct) = 0;
    // A user-menu item chosen for a user of room rmid; the game request answers the chat
    // line that tells of it (empty for the other items).
    virtual QString user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid) = 0;
    // A shared diagram opened in the study window.
    virtual void show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) = 0;
};

// What differs between the games in the room's user list and players.
struct TKQCntRoomKind
{
    // The user list's columns (the chess type among them).
    KQCntRoomKit::UserColumns columns;
    // The players' level and score of the game, and the level's text.
    qint32 TKQGoUserInfo::*level = nullptr;
    qint32 TKQGoUserInfo::*score = nullptr;
    QString (*levelText)(int level) = nullptr;
    // The user menu's items carry the form's object names.
    bool namedMenu = false;
};

class TKQCntRoomBase : public TKQGoFrameInterface, public virtual IKQCntRoomMsgs
{
    Q_OBJECT
public:
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    static constexpr KQRoomKind RoomType = KQRoomKind::Contest;
    // Room status.
    static constexpr qint32 NotBegun = TKQPlayState::ContestNotBegun, Playing = TKQPlayState::ContestPlaying,
                            Over = TKQPlayState::ContestOver;
    static constexpr qint32 DisconnectSeconds = 300;

    ~TKQCntRoomBase() override;

    // ---- the frame ----
    KQRoomKind get_RoomType() const override { return RoomType; }
    qint32 get_ChessType() const override { return m_kind.columns.chessType; }
    bool can_CallManager() const override;
    void reset_WebFont() override;

    // ---- queries ----
    bool is_SelfGmUser() const;
    // 1 the local user moves first, 2 second, -1 he does not play.
    qint32 is_SelfIsFirst() const;
    bool is_SelfPlayGming() const override;
    bool is_SelfMng() const;
    // The resign button: after the question (ask_Resign) the local player resigns only while
    // the same game is still his to play; the resignation (do_SelfSurnd) turns the button
    // off, pauses the game and sends it.
    void dts_SfGmOver_Snd();
    virtual void do_SelfSurnd() = 0;
    // The connection to the server is lost: a game the own user plays here is saved as
    // it stands, its result marked cut off.
    void net_ConnectionLost();

    // ---- users and chat ----
    void add_user(const TKQGoUserInfo& usinfo, bool isroom_user);
    void del_user(const QString& userid);
    void update_user(const TKQGoUserInfo& usinfo);
    // A line for both panes.
    void add_ChatMsg(const QString& html);
    void set_CanChat(bool canchat);
    // The chat line on Enter.
    void send_ChatMsg();
    // The user menu for usid, and showing it at a screen point.
    virtual KQZRCntUserMenu set_UserMenuItems(const QString& usid) const = 0;
    void show_UserMenu(const QString& usid, const QPoint& global);
    // A user-menu item on USID_SHOW; the game request's line goes to both chat panes.
    void do_UserMenuItem(KQZRCntUserItem item);
    QString USID_SHOW;
    // A click on a column header of the user list.
    void LstVw_UsListColumnClick(int column);
    bool Sort_FQ = false;
    int Comp_Sort = 0;

    // ---- the server's messages every game takes alike ----
    void dts_RecIniGmNotRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                           const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                           const QString& us2nick, qint32 us2lev, qint32 us2score, qint32 dwsdct, bool iaaddgm,
                           bool isneedag, const QStringList& uslist) override;
    virtual void dts_RecGmRdyDwCnt(qint32 seconds, bool isaddgm) = 0;
    // The first-move guess: asked (guessAsk), the answer sent unless the question was
    // overtaken while it was open (the game started or the room closed).
    void showDlg_GuessStone(bool flag);
    void dts_RecUsRjtGm(const QString& cntid);

    // ---- bets ----
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet);
    bool can_CntinBet() const;
    // The bet-information button: the statistics asked of the server.
    void Btn_BetInfoClick();

    // ---- the local player, managers ----
    // 3700 with 1 the first mover wins, 2 the second, 3 draw (managers only).
    void do_MngJudge(qint32 result);
    // 2204 with 1 rogue play, 2 impoliteness.
    void do_CallMng(qint32 reason);

    // ---- clocks, heartbeat, disconnections ----
    // The players' connections changed while a game is played: with one down the board
    // waits, the countdown shows and the bets close; with both back the clocks go on.
    void gm_UserDisNet();
    virtual void Timer_CalTimer() = 0;
    virtual void Timer_HeatBeatTimer() = 0;
    void Timer_DisCtTimer();
    void Timer_GmReadyTimer();

    // ---- state ----
    qint32 Status_CntGm = NotBegun;
    bool RmTp_IsLkON = true;
    QString ZRCnt_SeqId, ZRCTGM_SeqId, ZRCntGm_SInfo;
    bool Is_CntGmAtch = false;
    // User 1 and user 2 in the server's order; User1_IsFst: user 1 moves first.
    TKQGoUserInfo GmUserObj_Fst, GmUserObj_Sct;
    bool User1_IsFst = true;
    QString GmOverRst_ShowStr;
    qint32 Int_GmDwCnt = 0;
    qint32 Now_QPNumID = 0;
    bool IS_SDPLAY = true;
    bool IsGmUsDsNet_Fst = false, IsGmUsDsNet_Sct = false;
    qint32 GmUsDsNtCount_Fst = 0, GmUsDsNtCount_Sct = 0;
    qint32 time_discont = 0;
    bool is_CanChatMsg = true;
    qint32 zrrmbet_status = 3, zrrmbet_mny = 3;
    QString zrrmbet_all = QStringLiteral("0"), zrrmbet_fst = QStringLiteral("0");
    // The user may bet in this room: not a manager, and the server has not refused it.
    bool is_selfcanbet = true;
    TKQmcDgmListMng List_ShowDgm;
    // The guess-first question: returns 0 the first option or 1 the second. The dialog
    // unless replaced.
    std::function<int(bool flag)> guessAsk;

    // ---- widgets (named as the form names them) ----
    QWidget* Pnl_GmBoardBase = nullptr;
    QWidget* Pnl_GmReady = nullptr;
    QLabel* Lbl_RdyGm = nullptr;
    TKQTimeShow* STmShow_GmReady = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_SctTmInfo = nullptr;
    TKQTimeShow* SpTm_DisCnt = nullptr;
    QPlainTextEdit* Memo_GmInfo = nullptr;
    QWidget *Pnl_Lft_BtmBase = nullptr, *Pnl_Lft_BtmTlGm = nullptr, *Pnl_Lft_BtmTlLkOn = nullptr;
    TKQImgGdiBitBtn* Btn_ToLoss = nullptr;
    TKQImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    TKQImgGdiBitBtn *Btn_RExtRoom = nullptr, *Btn_RStudy = nullptr, *Btn_RMenu = nullptr;
    TKQImgGdiBitBtn *Btn_ShowTools = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr;
    // The bet panel: the shares on the first and the second mover.
    QWidget* Panel_Bet = nullptr;
    QLabel *Label_FstBet = nullptr, *Label_SctBet = nullptr;
    TKQImgGdiBitBtn *Btn_ToBet = nullptr, *Btn_BetInfo = nullptr, *Btn_Cheer = nullptr;
    QTreeWidget* LstVw_UsList = nullptr;
    // The players' and the watchers' chat panes, and their lines, links and menus.
    TKQWebPane *Wbw_GmChat = nullptr, *Wbw_LkOnChat = nullptr;
    TKQWebBSUtil *WBSUtil_GmUser = nullptr, *WBSUtil_Chat = nullptr;
    QLineEdit* Edit_Chat = nullptr;
    QMenu* R_UsOptMenu = nullptr;
    QTimer *Timer_Cal = nullptr, *Timer_HeatBeat = nullptr, *Timer_DisCt = nullptr, *Timer_GmReady = nullptr;

protected:
    // port: where the room's requests and chat lines go (none sends nothing).
    TKQCntRoomBase(const TKQCntRoomKind& kind, qint32 roomid, IKQSendPort* port, IKQCntRoomServices* services,
                   QWidget* parent);

    // ---- what the game brings ----
    // Whether a game is played or paused on the board.
    virtual bool board_HasGame() const = 0;
    // The moves of the game on the board so far.
    virtual qint32 board_MoveCount() const = 0;
    // The room's buttons after a change of the game's state.
    virtual void set_ToolBtnByStatus() = 0;
    // One line into the memo under a separator, and several lines.
    virtual void addGmInfo_ToMemo(const QString& text) = 0;
    virtual void addGmInfo_ToMemo(const QStringList& lines) = 0;
    virtual void set_RoomNum(qint32 rmid) = 0;
    virtual void set_Players(const QString& us1id, const QString& us1nick, qint32 us1lev, qint32 us1score,
                             const QString& us2id, const QString& us2nick, qint32 us2lev, qint32 us2score) = 0;
    // The players' names shown before the game, with the seconds left of its countdown.
    virtual void show_Waiting(const QString& us1nick, const QString& us2nick, qint32 dwsdct) = 0;
    // The guess's answer: the first option or the second, and the question's flag.
    virtual void send_GuessFst(bool firstOption, bool flag) = 0;
    // A player's connection down or both back: the board's wait; whether the board shows
    // the moves live (not a watcher's delay); the own game going on again; the buttons
    // after the change.
    virtual void board_Away(bool away) = 0;
    virtual bool board_ShowsLive() const = 0;
    virtual void resume_OwnGame() = 0;
    virtual void connection_Buttons(bool away) = 0;
    // The question before a resignation, in each game's box: true to resign.
    virtual bool ask_Resign() = 0;

    // ---- the form ----
    // A captioned button of the room's skin (its object name given).
    using ButtonMaker = TKQImgGdiBitBtn* (*)(QWidget* parent, const char* name);
    static TKQImgGdiBitBtn* make_Button(QWidget* parent, const char* name, int minWidth);
    // The room's frame: a splitter over the room, its left side (named leftName unless
    // null) with the upper row, and in it the players' column of that width.
    struct Frame
    {
        QSplitter* split;
        QWidget* left;
        QVBoxLayout* leftV;
        QHBoxLayout* upper;
        QWidget* column;
        QVBoxLayout* colV;
    };
    Frame build_Frame(int columnWidth, const char* leftName);
    // The game's information in the players' column: the rule's labels (named) and the
    // disconnection countdown's clock of that height.
    QWidget* build_InfoPanel(QWidget* column, std::initializer_list<std::pair<QLabel**, const char*>> labels,
                             int clockHeight);
    // The small tools in the board's corner (made on Pnl_GmBoardBase).
    void build_BoardTools(std::initializer_list<std::pair<TKQImgGdiBitBtn**, const char*>> tools, ButtonMaker button);
    // The tool bars under the board (into leftV): the players' bar, which gameButtons
    // fills, and the watchers' navigation strip, which watchExtras completes.
    void build_BottomBar(QWidget* left, QVBoxLayout* leftV, ButtonMaker button,
                         const std::function<void(QHBoxLayout* bar)>& gameButtons,
                         const std::function<void(QHBoxLayout* bar)>& watchExtras);
    // The user list and the two chat panes with their utils (in parent); the user menu
    // and the room's four timers.
    void build_UsersAndChat(QWidget* parent);
    void build_Timers();
    // The bet panel with its two shares and three buttons, made in parent.
    void build_BetPanel(QWidget* parent, const char* fstName, const char* sctName, ButtonMaker button);
    // What every room's controls do alike: the tool bar's switch, the navigation, the
    // chat line, the user list's header and menu, the bet information.
    void wire_Common(const std::function<void(KQNavStrip::Step)>& navigate);
    // A navigation step on a board of any game.
    template <class Board>
    static void navigate(Board& board, KQNavStrip::Step s)
    {
        switch (s) {
        case KQNavStrip::Start:
            board.go_Start();
            break;
        case KQNavStrip::Pres5:
            board.go_Pres5();
            break;
        case KQNavStrip::Pres:
            board.go_Pres();
            break;
        case KQNavStrip::Next:
            board.go_Next();
            break;
        case KQNavStrip::Next5:
            board.go_Next5();
            break;
        case KQNavStrip::End:
            board.go_End();
            break;
        case KQNavStrip::Jump:
            break;
        }
    }
    // The room menu: a manager's judgement (while a game is on the board; the first or
    // the second mover wins, a draw), or the call of a manager.
    void show_RoomMenu(const QString& fstWins, const QString& sctWins);
    // A shared diagram opened in the study window.
    virtual void show_ScmDgmStudy(const QString& dgmid) = 0;

    // ---- what the room of each game uses ----
    const TKQGOLangDic& lang() const;
    TKQRoomHost* host() const;
    QString ownId() const;
    QString levelText(const TKQGoUserInfo& u) const { return m_kind.levelText(u.*m_kind.level); }
    const TKQGoUserInfo& fstUser() const { return User1_IsFst ? GmUserObj_Fst : GmUserObj_Sct; }
    const TKQGoUserInfo& sctUser() const { return User1_IsFst ? GmUserObj_Sct : GmUserObj_Fst; }
    bool is_User1(const QString& usid) const { return usid == GmUserObj_Fst.user_id; }
    bool is_Player(const QString& usid) const
    {
        return !usid.isEmpty() && (usid == GmUserObj_Fst.user_id || usid == GmUserObj_Sct.user_id);
    }
    QString nickOf(const QString& usid) const;
    // The players' ids, nicknames, levels and scores in the server's order.
    void take_Players(const QString& us1id, const QString& us1nick, qint32 us1lev, qint32 us1score,
                      const QString& us2id, const QString& us2nick, qint32 us2lev, qint32 us2score);
    void add_userList(const QStringList& ids);
    void set_UserListGMOrder();
    void move_RowToTop(const QString& userid);
    void fill_Row(QTreeWidgetItem* it, const TKQGoUserInfo& u);
    void update_UserCountHeader();
    // A received chat line: the watchers' pane, and the players' pane while a game is on
    // the board and the sender plays or manages.
    void rec_ChatLine(const QString& userid, const QString& msg);
    // A shared diagram kept and told in the watchers' pane; the line.
    QString keep_Diagram(const TKQZerinSmcDgm& sminfo);
    void to_PlayersPane(const QString& text);
    // The game's contest line (ZRCntGm_SInfo) into the memo.
    void add_CntGmInfoShow();
    void show_BetRateInfo();
    // The bet statistics dialog with the answer's totals and own bets.
    void show_BetInfo(qint32 whatmy, const QString& allbet, const QString& fstbet, const QString& selffst,
                      const QString& selfsct);
    // A game entered while it runs (running) or after its end, with its result text.
    void take_GameState(bool running, const std::function<QString()>& result);
    void hide_Ready();
    void stop_AllTimers();
    // Saves the running game's record with that result, as the end of a game does.
    virtual void save_CutOffRecord(const QString& result) = 0;
    // The players' or the watchers' side of the form: the chat pane and the tool bar.
    void show_Side(bool watchers);

    // Whether the room and its game are still those asked about before a modal question.
    struct Asked
    {
        QPointer<TKQCntRoomBase> room;
        qint32 game;
    };
    Asked asked() { return {QPointer<TKQCntRoomBase>(this), Now_QPNumID}; }
    static bool still(const Asked& a) { return a.room && a.room->Now_QPNumID == a.game; }

    IKQSendPort* m_port;
    // Changes with every guess question and game start.
    qint32 m_guessRound = 0;

private:
    TKQCntRoomKind m_kind;
    IKQCntRoomServices* m_roomServices;
};
