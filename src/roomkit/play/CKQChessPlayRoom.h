#pragma once
// What the play rooms of both chess games share: the room of a game between two users of
// the hall, type 2 for a player, 3 for a watcher. It keeps the user list, the chat pane,
// the information lines, the buttons (asked of the play state), the disconnection
// countdown, the heartbeat, the clocks' drawing, the post-game review's holder and marks,
// and what of the form both games build alike (CKQChessPlayRoomForm.cpp). The game
// flow over the game's board manager, rule and record is TKQChessPlayRoomOf's
// (CKQChessPlayRoomOf.h); each game derives its room from that and brings the rest of
// its form, its moves and what its rules say alone.
#include "roomkit/host/CKQNotAvailable.h"
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQTrsIds.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/money/CKQMoneyInterfaces.h"
#include "roomkit/play/CKQClockTimer.h"
#include "roomkit/play/CKQPlayRoomRules.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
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
class QVBoxLayout;
class IKQGoPlayRoomHost;
class IKQMoneyDlgHost;
class TDlgBetInfo;
class TDlgToBet;
class TKQGOLangDic;
class TKQGOSettingInfoDic;
class TKQGoResourceMIX;
class TKQGoUserInfo;
class TKQWebBSUtil;
class TKQWebPane;

// A step through the record of the post-game review.
enum class KQChessReviewNav { Start, Pres5, Pres, Next, Next5, End };

// The board manager of a chess play room as the shared steps use it.
class IKQChessPlayBoard
{
public:
    virtual ~IKQChessPlayBoard() = default;
    virtual qint32 mode() const = 0;
    virtual bool turn() const = 0;
    virtual qint32 moveCount() const = 0;
    // The local user holds the review board.
    virtual bool isSpeaker() const = 0;
    virtual void set_Speaker(bool on) = 0;
    virtual void set_InDiscont(bool on) = 0;
    // The game waits for a player whose connection dropped.
    virtual bool inDiscont() const = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void resize() = 0;
    // The review's study line begins or ends: whether the board changed.
    virtual bool begin_Study() = 0;
    virtual bool end_Study() = 0;
    virtual bool has_Marks() const = 0;
    virtual void clear_Marks() = 0;
    virtual void add_Mark(const QPoint& pt, const QString& letter) = 0;
    // The post-game review begins or ends on the board.
    virtual void begin_Review() = 0;
    virtual void end_Review() = 0;
    // One step through the review's record (or its study line): whether the board moved.
    virtual bool review_Step(KQChessReviewNav nav) = 0;
    // The move of the record the review stands at, and whether a study line is played.
    virtual qint32 review_Index() const = 0;
    virtual bool in_Study() const = 0;
};

// IKQChessPlayBoard over a game's board manager.
template <class Mng>
class TKQChessPlayBoardOf final : public IKQChessPlayBoard
{
public:
    explicit TKQChessPlayBoardOf(Mng& m) : m_mng(m) {}
    qint32 mode() const override { return m_mng.Mng_Mode; }
    bool turn() const override { return m_mng.Game_Turn; }
    qint32 moveCount() const override { return m_mng.get_HisStoneMVCount(); }
    bool isSpeaker() const override { return m_mng.Is_ChgDiscuss; }
    void set_Speaker(bool on) override { m_mng.Is_ChgDiscuss = on; }
    void set_InDiscont(bool on) override { m_mng.Is_InDiscont = on; }
    bool inDiscont() const override { return m_mng.Is_InDiscont; }
    void pause() override { m_mng.set_GmPause(); }
    void resume() override { m_mng.set_GmContinue(); }
    void resize() override { m_mng.to_ResizeBdSize(); }
    bool begin_Study() override { return m_mng.do_BeginStudy(); }
    bool end_Study() override { return m_mng.do_EndStudy(); }
    bool has_Marks() const override { return !m_mng.Add_Marks.isEmpty(); }
    void clear_Marks() override { m_mng.clear_AddMark(); }
    void add_Mark(const QPoint& pt, const QString& letter) override { m_mng.AddMark_ToBoard(pt.x(), pt.y(), letter); }
    void begin_Review() override { m_mng.fupan_Begin(); }
    void end_Review() override { m_mng.fupan_End(); }
    bool review_Step(KQChessReviewNav nav) override
    {
        switch (nav) {
        case KQChessReviewNav::Start:
            return m_mng.doqp_goStart();
        case KQChessReviewNav::Pres5:
            return m_mng.doqp_goPres5();
        case KQChessReviewNav::Pres:
            return m_mng.doqp_goPres();
        case KQChessReviewNav::Next:
            return m_mng.doqp_goNext();
        case KQChessReviewNav::Next5:
            return m_mng.doqp_goNext5();
        case KQChessReviewNav::End:
            return m_mng.doqp_goEnd();
        }
        return false;
    }
    qint32 review_Index() const override { return m_mng.Index_QPStep; }
    bool in_Study() const override { return m_mng.Mng_Mode == Mng::ModeStudy; }

private:
    Mng& m_mng;
};

class TKQChessPlayRoom : public TKQGoFrameInterface, public IKQRoomChat, public IKQRoomOwnerCtrl, public IKQRoomBet
{
    Q_OBJECT
public:
    // A player calls a manager during his game, not while the room waits for a player
    // whose connection dropped.
    bool can_CallManager() const override { return !Timer_DisCt.isActive() && is_InPlyGming(); }
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    using Nav = KQChessReviewNav;
    // The game's review transactions; nav by the step (KQChessReviewNav's order).
    struct ReviewTrs
    {
        KQTrs bgStudy, edStudy, selChger, unSelChger, clrMark, begin, end;
        std::array<KQTrs, 6> nav;
    };
    TKQChessPlayRoom(QWidget* parent, qint32 rmid, const ReviewTrs& trs);
    ~TKQChessPlayRoom() override;

    // ---- the frame ----
    KQRoomKind get_RoomType() const override { return SFRM_TYPE; }
    void reset_GoImg() override;
    void reset_WebFont() override;

    // ---- users (ids are looked up in the hall) ----
    void add_user(const TKQGoUserInfo* usinfo);
    // A changed user's row is drawn again; a user not in the room gets none.
    void update_user(const TKQGoUserInfo& newuser) override;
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
    void set_RMType_GMPlay();
    void set_RMType_GMLkOn();
    bool can_GmStart() const { return !USER_ROOM.isEmpty() && !USER_CHALLENGER.isEmpty(); }
    void doGm_HeartBeat(bool on);

    // ---- the game ----
    virtual void doself_Surrender() = 0;
    // The connection to the server is lost: a player's running game is saved to the
    // records folder as it stands, marked cut off.
    virtual void net_ConnectionLost() = 0;
    bool is_InPlyGming() const { return SFRM_TYPE == KQRoomKind::Play && Is_InGaming; }
    bool is_InGaming() const { return Is_InGaming; }
    void exit_Room() override;

    // ---- disconnection ----
    void dotrs_SOneDisConnect(const QString& usid, const QString& usnick);
    // The server's answer to a claim made before its wait for the absent player was over:
    // the countdown runs on for the seconds still to wait, and the claim goes again when
    // they are over.
    void dotm_DisconnectWaitLeft(qint32 secsleft);

    // ---- review ----
    // The owner begins the review (the owner's board speaks first); without the owner in
    // the hall the room is left.
    void fp_Begin();
    // The review ends; send: the owner tells the server.
    void fp_End(bool send);
    // A navigation of the local speaker (sent) or received from the server.
    void fp_Nav(Nav nav, bool received);
    void fp_BgStudy(bool received);
    void fp_EdStudy(bool received);
    void fp_SelChgUser(const QString& usid, bool received);
    void fp_OwnRecDsPower(bool received);
    void fp_RecAddMark(const QPoint& pt, const QString& letter);
    void fp_RecClrMark() { board().clear_Marks(); }
    void fp_ClearMarks();
    bool is_Discuss() const { return Is_Discuss; }
    QString speakerId() const { return DisChg_Usid; }

    // ---- bets (the first mover the first side) ----
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet) override;
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct, const QString& selfbetfst,
                            const QString& fstbet, const QString& allbet) override;
    void BetInfo_SetSelfCanBet(bool canbet) override { is_selfcanbet = canbet; }
    // The bet button: false (the button disabled, the refusal shown) when no bet may be
    // made now; otherwise the bet window opens.
    bool to_Bet();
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
    // A diagram of the chat opens in the game's study window.
    virtual void Show_UsScmDgmDlg(const QString& dgmid) = 0;
    qsizetype heldDiagrams() const { return List_HdDgm.size(); }

    // ---- chat ----
    void add_ChatMsg(const QString& html) override;
    QString chatText() const;
    // Chat forbidden or allowed again: the input and its buttons follow, with a notice.
    void set_CanChat(bool canchat) override;

    // ---- what tests and the main window read ----
    const TKQPlayClocks& clocks() const { return m_clocks; }
    QStringList infoLines() const;
    qint32 drawOffersMade() const { return AppStdOff_Count; }
    qint32 takeBacksLeft() const { return Reg_Count; }
    qint32 discontLeft() const { return time_discont; }
    bool heartbeatOn() const { return Timer_HeatBeat.isActive(); }
    bool clockRunning() const { return Timer_Cal.isActive(); }
    bool discontRunning() const { return Timer_DisCt.isActive(); }
    QString result() const { return gm_ovrst; }
    // One second of the disconnection countdown, for tests and the timer itself.
    void Timer_DisCtTimer();
    // The controls' state as the last refresh left it.
    void set_ButtonOpe();
    void set_GmUsPanelLayout();

signals:
    // A game over was shown (the result code): the end-to-end client reports it.
    void gameOver(const QString& result);

protected:
    // ---- what each game brings ----
    // A user's row of the list.
    virtual void fill_Row(QTreeWidgetItem* row, const QString& usid, const TKQGoUserInfo* u) = 0;
    // The clock of one colour shown, active or not.
    void show_Clock(qint32 colour, bool active);
    // The local colour of the rule (1 the first mover, 2 the other).
    virtual qint32 rule_StoneCol() const = 0;
    // The players' names as shown, the first mover's or the other's.
    virtual QString nickname_Shown(bool first) const = 0;
    // A user's level in the game.
    virtual QString level_Text(const TKQGoUserInfo& u) const = 0;
    // The main window's money senders for the game's bet windows; none leaves them shut.
    virtual IKQMoneyDlgHost* money_Host() const = 0;
    // The strip under the board as the review begins (the review's tools shown) or ends.
    virtual void show_ReviewTools(bool began);
    // The review's buttons wired to the shared steps.
    void wire_ReviewButtons();

    // ---- what of the form both games build alike (CKQChessPlayRoomForm.cpp) ----
    static QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);
    static QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = QString());
    // The players' column (the second mover above, the first below) and the board panel
    // beside it; pictures(panel, layout, first) puts what the game shows above a name.
    // The first mover's controls are named after fstColour ("Label_<fstColour>Name").
    void build_PlayerColumn(QWidget* left, QVBoxLayout* lv, const QString& fstColour,
                            const std::function<void(QWidget*, QVBoxLayout*, bool)>& pictures);
    // The review's tools, hidden until a review.
    void build_StudyTools(QWidget* left, QVBoxLayout* lv);
    // The information lines, the user list and the user menu; apply asks a user for a game.
    void build_InfoAndUsers(QWidget* right, QVBoxLayout* rv, const std::function<void(const QString&)>& apply);
    // The bet panel, hidden until bets open; the first side's rate label and caption.
    void build_BetPanel(QWidget* right, QVBoxLayout* rv, const char* fstName, const char* sctName,
                        const QString& fstCaption);
    // The chat pane and the chat input (left for the game to lay out).
    void build_ChatPane(QWidget* right, QVBoxLayout* rv);
    // The exit, study and menu buttons with the manager menu.
    void build_RoomButtons(QWidget* right, QVBoxLayout* rv);
    // The players' column with each player's face and his side's piece above the name:
    // the first mover's face is named firstFace, the pieces are items 0 and 1 of the
    // game's side icons.
    void build_PlayerFaces(QWidget* left, QVBoxLayout* lv, const QString& fstColour, const char* firstFace,
                           const QList<QImage>* sideIcons);
    // The small buttons at the board panel's right edge: full screen at the top; the tool
    // strip, the coordinates and the flip at the bottom.
    void build_BoardButtons();
    void place_BoardButtons();
    // The chat input with its face and prepared-phrase buttons.
    void build_ChatInput(QWidget* right, QVBoxLayout* rv);
    // What of the play room's form a game names: the first side in the controls' names
    // ("Label_<fstColour>Name") and its face's name, the game's side icons, the bet
    // panel's rate labels and the first side's caption, and how a user is asked for a game.
    struct PlayForm
    {
        QString fstColour;
        const char* firstFace;
        QList<QImage> TKQGoResourceMIX::*sideIcons;
        const char* fstBet;
        const char* sctBet;
        QString fstCaption;
        std::function<void(const QString&)> apply;
    };
    // The whole form as both games lay it out: the players' column with their faces and
    // the board, the game's tools and the review's under it; the information lines, the
    // users, the bet panel, the chat and the room's buttons beside.
    void build_PlayForm(const PlayForm& form);
    // A game's review transactions from its table of transactions.
    template <class Codes>
    static ReviewTrs reviewTrsOf(const Codes& c)
    {
        return {
            c.fpBgStudy, c.fpEdStudy, c.fpSelChger, c.fpUnSelChger,
            c.fpClrMark, c.fpStart,   c.fpEnd,      {c.fpGoStart, c.fpPres5, c.fpPres, c.fpNext, c.fpNext5, c.fpGoEnd}};
    }
    // The strip under the board put away or shown again (Btn_ShowTools), and shown or not.
    void do_ShowOrHideTools() { set_BtmToolsShown(!Tools_Shown); }
    void set_BtmToolsShown(bool shown);
    // The strip under the board: the review's tools during a review, else the game's;
    // none while the user has put the strip away.
    void show_BtmTools();
    // The players' faces (the owner's and the rival's).
    void show_PlayerFaces(const QString& ownerid, const QString& rivalid, bool ownerIsFirst);
    // What the room's event filter does for the form: a double click on the chat input
    // sends it (true: taken), a resize of the board panel places its buttons.
    bool form_Event(QObject* watched, QEvent* event);
    // The board manager, made by the game's room right after its form.
    void set_Board(std::unique_ptr<IKQChessPlayBoard> board) { m_board = std::move(board); }
    IKQChessPlayBoard& board() const { return *m_board; }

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
    // A rule notice of a move: while the user's setting inBox asks for it, a box that
    // closes by itself and whose ticked box turns the setting off; else a rule-notice
    // line in the chat pane. An empty text shows nothing.
    void show_RuleNote(const QString& text, bool TKQGOSettingInfoDic::*inBox);
    static constexpr qint32 RuleNoteSeconds = 30;
    void show_Clocks(qint32 activeColour);
    void game_Pause();
    void game_Continue();
    // The clock alone waits (a question is open, or a watcher is told of one) and goes on.
    void clock_Pause() { Timer_Cal.pause(); }
    void clock_Resume() { Timer_Cal.resume(); }
    void discont_Start(qint32 secs = 300);
    void discont_Stop();
    QTreeWidgetItem* find_UserItem(const QString& usid) const;
    void refresh_UserCount();
    void send_ChatInput();
    void show_Centred(QWidget* dlg);

    // State.
    KQRoomKind SFRM_TYPE = KQRoomKind::LookOn;
    QString USER_ROOM, USER_CHALLENGER;
    bool Is_InGaming = false;
    bool Is_BlackTurn = false;
    qint32 Reg_Count = 0;
    qint32 AppStdOff_Count = 0;
    qint32 Now_QPNumID = 0;
    QString gm_ovrst;
    bool Is_Discuss = false, Is_CanDiscuss = false;
    QString DisChg_Usid;
    bool IS_SDPLAY = true;
    TKQPlayClocks m_clocks;
    qint32 time_discont = 300;
    bool is_HeatBeat = true;
    bool is_CanChatMsg = true;
    bool is_selfcanbet = true;
    bool Sort_FQ = true;
    TKQmcDgmListMng List_ShowDgm;
    QList<TKQZerinSmcDgm> List_HdDgm;
    qint32 bet_Status = 1, bet_Money = 0;
    QString bet_First, bet_All;
    std::unique_ptr<TDlgToBet> Dlg_ToBet;
    std::unique_ptr<TDlgBetInfo> Dlg_BetInfo;
    TKQClockTimer Timer_Cal;
    QTimer Timer_DisCt, Timer_HeatBeat;
    bool Tools_Shown = true; // the strip under the board is shown

private:
    void set_UsFace(const QString& faceid, bool first);

    ReviewTrs m_reviewTrs;
    std::unique_ptr<IKQChessPlayBoard> m_board;

public:
    // Controls, by their form names.
    QWidget* Panel_LeftTopBase = nullptr;
    QWidget* Panel_GMUsBase = nullptr;
    QWidget* Panel_FstUser = nullptr;
    QWidget* Panel_SctUser = nullptr;
    // The first mover's name and clocks (each game names them after its colour).
    QLabel* Label_FstName = nullptr;
    QLabel* SShp_FstRemTime = nullptr;
    QLabel* SShp_FstStepTime = nullptr;
    QLabel* Label_FstSecTime = nullptr;
    QLabel* Label_BlackName = nullptr;
    QLabel* SShp_BkRemTime = nullptr;
    QLabel* SShp_BkStepTime = nullptr;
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
    QWidget* Panel_Bet = nullptr;
    QLabel* Label_FstBet = nullptr;
    QLabel* Label_SctBet = nullptr;
    QPushButton* Btn_ToBet = nullptr;
    QPushButton* Btn_BetInfo = nullptr;
    QPlainTextEdit* Memo_ResultInfo = nullptr;
    QTreeWidget* ListView_RoomUser = nullptr;
    TKQWebPane* WBsw_ChatInfo = nullptr;
    TKQWebBSUtil* SWebBws_ChatInfo = nullptr;
    QLineEdit* Edit_Chat = nullptr;
    QPushButton* Btn_RExtRoom = nullptr;
    QPushButton* Btn_RStudy = nullptr;
    QPushButton* Btn_RMenu = nullptr;
    // The first mover's face (each game names it after its colour), the other's, their
    // sides' pieces.
    QLabel* Image_FstFace = nullptr;
    QLabel* Image_BKFace = nullptr;
    QLabel* ImgStone_F = nullptr;
    QLabel* ImgStone_S = nullptr;
    QPushButton* Btn_FullScreenP = nullptr;
    QPushButton* Btn_ShowTools = nullptr;
    QPushButton* Btn_ChatImgs = nullptr;
    QPushButton* Btn_PreChatMsg = nullptr;
    // The chat pane's menu: the font larger, smaller, as set; the pane emptied.
    QMenu* PopMenu_WBOpe = nullptr;
};
