#pragma once
// The room of one contest game of either chess game (room type 20), apart from its
// board: the server drives the game with a ready countdown, the guess for the first move,
// the start with the contest's time rule, every move with the mover's remaining time,
// draw offers, disconnections and returns, and the end. The two players play (user 1 and
// user 2 in the server's order; the first mover's side is the first colour); everybody
// else watches, plain watchers eight plies behind. Managers watch live, can decide the
// result, and the players can call one.
//
// The room sits on a tab or inside its full-screen window; it reaches the server through
// its send function, the main window through the room host and IKQCntGmRoomServices. Each game
// derives its room: it brings the board (a TKQCntGmBoard), the move transactions, the
// move and result texts, the record and the study window.
#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQSendPort.h"
#include "protocol/CKQTrsIds.h"
#include "roomkit/contest/CKQCntGmRules.h"
#include "roomkit/contest/CKQCntRoomKit.h"
#include "roomkit/contest/CKQCntUserMenu.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/play/CKQPlayState.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TDlgCtGmFullScrInterface;
class TKQCntGmBoard;
class TKQGOLangDic;
class TKQGoResourceMIX;
class TKQImgGdiBitBtn;
class TKQRoomHost;
class TKQTimeShow;
class TKQWebBSUtil;
class TKQWebPane;

// What a contest room needs of the hall, the contest area and the main window beyond the
// room host, whatever its game. The main window serves every operation.
class IKQCntGmRoomServices
{
public:
    virtual ~IKQCntGmRoomServices() = default;
    // The hall: a user's record (or none), the blocked and friends lists, the local user.
    virtual const TKQGoUserInfo* hall_User(const QString& userid) const = 0;
    virtual bool hall_IsBlocked(const QString& userid) const = 0;
    virtual bool hall_IsFriend(const QString& userid) const = 0;
    virtual const TKQGoUserInfo* own_User() const = 0;
    // The hall's automatic game request of the room's game is switched off.
    virtual void cancel_OwnReady() = 0;
    // The contest area: the game's line (empty when unknown), the contest's draw-offer
    // notice, the report of an own game's end, and dropping a refused game.
    virtual QString contest_GameLine(const QString& cntid, const QString& gmid) const = 0;
    virtual QString contest_StdOffNote(const QString& gmid, bool isaddgm) const = 0;
    virtual void contest_GameOver(const QString& cntid, const QString& gmid, bool iswin, bool isdraw) = 0;
    virtual void contest_DropGame(const QString& cntid, const QString& gmid) = 0;
    // The main window: between-games flag, caption, result animation, full screen.
    virtual void set_GmResting(bool resting) = 0;
    virtual void update_FormCaption() = 0;
    virtual void show_Flash(qint32 id) = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    // The full-screen window of the room, or none.
    virtual TDlgCtGmFullScrInterface* fullScreen_Dlg(qint32 rmid) const = 0;
    // Chat (lines are sent through the room's send port).
    virtual bool can_ChatAll() const = 0;
    virtual bool is_InForbitChatRm(qint32 rmid) const = 0;
    virtual bool is_InWordShield(const QString& text) const = 0;
    virtual QString civility_Tip() const = 0;
    // A received line as the main window formats it for the room's game.
    virtual QString chat_Line(const QString& userid, const QString& msg) const = 0;
    // Whether the study window shows this room's game qpnum.
    virtual bool study_Shows(qint32 rmid, qint32 qpnum) const = 0;
    // Bets.
    virtual void show_ToBetDlg(qint32 rmid, qint32 whatmy, const QString& fstname, const QString& sctname) = 0;
    virtual void show_BetInfoDlg(qint32 rmid, qint32 whatmy, const QString& fstname, const QString& sctname,
                                 const QString& allbet, const QString& fstbet, const QString& selffst,
                                 const QString& selfsct) = 0;
    // A user-menu item on a user of room rmid; the game request answers the chat line
    // that tells of it (empty for the other items).
    virtual QString user_MenuAction(KQZRCntUserItem item, const QString& userid, qint32 rmid) = 0;
    virtual void show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) = 0;
    // The rule notices show in a dialog (else in the players' chat pane).
    virtual bool ruleNotice_InDialog() const = 0;
    virtual void set_RuleNoticeInDialog(bool on) = 0;
};

// What differs between the games in the room's form and user list.
struct TKQCntGmKind
{
    qint32 chessType = 0;
    // Object names of the first and second mover's face, name, clocks and seconds.
    const char *fstFace, *fstName, *fstAll, *fstStep, *fstSec;
    const char *sctFace, *sctName, *sctAll, *sctStep, *sctSec;
    QList<QImage> TKQGoResourceMIX::*stoneIcons;
    qint32 TKQGoUserInfo::*level;
    qint32 TKQGoUserInfo::*score;
    qint32 TKQGoUserInfo::*wins;
    qint32 TKQGoUserInfo::*fails;
    QString (*levelText)(int level);
};

class TKQCntGmRoom : public TKQGoFrameInterface
{
    Q_OBJECT
public:
    static constexpr KQRoomKind RoomType = KQRoomKind::Contest;
    static constexpr qint32 NotBegun = KQCntGmRules::NotBegun, Playing = KQCntGmRules::Playing,
                            Over = KQCntGmRules::Over;
    static constexpr qint32 DisconnectSeconds = 300;
    static constexpr qint32 RuleNoticeSeconds = 30;

    ~TKQCntGmRoom() override;

    // ---- the frame ----
    KQRoomKind get_RoomType() const override { return RoomType; }
    qint32 get_ChessType() const override { return m_kind.chessType; }
    bool can_CallManager() const override;
    void set_StoneSoundAffect(bool issd) override;
    void reset_GoImg() override;
    void reset_WebFont() override;
    void set_RoomNum(qint32 rmid);

    // ---- queries ----
    bool is_SelfGmUser() const;
    // 1 the local user moves first, 2 second, -1 he does not play.
    qint32 is_SelfIsFirst() const;
    bool is_SelfPlayGming() const;
    bool is_SelfMng() const;
    bool is_SelfDisconNet() const;

    // ---- users and chat ----
    void add_user(const TKQGoUserInfo& usinfo, bool isroom_user);
    void del_user(const QString& userid);
    void update_user(const TKQGoUserInfo& usinfo);
    void add_ChatMsg(const QString& html);
    void dts_RecChatMsg(const QString& userid, const QString& msg);
    void dts_RecChatMsg(const QString& userid, qint32 msgid);
    void set_CanChat(bool canchat);
    void send_ChatMsg();
    void rec_UsScmDgm(const TKQZerinSmcDgm& sminfo);
    void show_ScmDgmStudy(const QString& dgmid);
    KQZRCntUserMenu set_UserMenuItems(const QString& usid) const;
    void show_UserMenu(const QString& usid, const QPoint& global);
    void do_UserMenuItem(KQZRCntUserItem item);
    void LstVw_UsListColumnClick(int column);
    QString USID_SHOW;
    bool Sort_FQ = false;
    int Comp_Sort = 0;

    // ---- the server's messages ----
    void dts_RecIniGmNotRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                           const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                           const QString& us2nick, qint32 us2lev, qint32 us2score, qint32 dwsdct, bool iaaddgm,
                           bool isneedag, const QStringList& uslist);
    void dts_RecGmRdyDwCnt(qint32 seconds, bool isaddgm);
    void showDlg_GuessStone(bool flag);
    void dts_RecZRCntGmStart(const QString& gmid, const QString& fstuserid, bool isaddgm, qint32 stmall, qint32 stmstp,
                             qint32 stmsnd, qint32 stmcut);
    void dts_RecUsRjtGm(const QString& cntid);
    void dts_RecStdOff(const QString& usid);
    void dts_RecRspStdOff(const QString& usid, bool isagree);
    void dts_GameOver(qint32 winner, const QString& resultCode);
    void dts_SOneDisConnect(const QString& usid, const QString& usnick);
    void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                         qint32 us1dsct, qint32 us2dsct, qint32 actvus);

    // ---- bets ----
    void BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet);
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetfst, const QString& selfbetsct,
                            const QString& fstbet, const QString& allbet);
    bool can_CntinBet() const;

    // ---- the local player ----
    void dts_SndStdOff();    // the draw-offer button
    void dts_SfGmOver_Snd(); // the resign button
    void do_SelfSurnd();
    void to_CloseRoom(); // the leave button and the full-screen window's close request
    void exit_Room();
    void do_MngJudge(qint32 code);
    void do_CallMng(qint32 reason);
    virtual void crt_StudyWindow() = 0;
    void set_BdSmBtnPos(bool show);
    // The movers' panels in the order of the board's sides.
    void set_GmUsPanelPos();
    bool Is_NeedRfhStdyDlg() const;

    // ---- clocks, heartbeat, disconnections ----
    void Timer_CalTimer();
    void Timer_HeatBeatTimer();
    void Timer_DisCtTimer();
    void Timer_GmReadyTimer();
    void gm_UserDisNet();

    // The time rule of the game (the contest's; no take-backs).
    struct Rule
    {
        qint32 time_base = 0, time_step = 0, time_sec = 0, regt_count = 0;
    };

    // ---- state ----
    qint32 Status_CntGm = NotBegun;
    bool RmTp_IsLkON = true;
    QString ZRCnt_SeqId, ZRCTGM_SeqId, ZRCntGm_SInfo;
    bool Is_CntGmAtch = false;
    Rule GM_RuleInfo;
    TKQGoUserInfo GmUserObj_Fst, GmUserObj_Sct;
    bool User1_IsFst = true;
    qint32 AppStdOff_Count = 0;
    QString GmOverRst_ShowStr;
    qint32 Int_GmDwCnt = 0;
    qint32 Now_QPNumID = 0;
    bool IS_SDPLAY = true;
    bool IsGmUsDsNet_Fst = false, IsGmUsDsNet_Sct = false;
    qint32 GmUsDsNtCount_Fst = 0, GmUsDsNtCount_Sct = 0;
    qint32 time_discont = 0;
    TKQCntGmClock Clocks;
    bool is_CanChatMsg = true, is_CanDgmMsg = true;
    qint32 zrrmbet_status = 3, zrrmbet_mny = 3;
    QString zrrmbet_all = QStringLiteral("0"), zrrmbet_fst = QStringLiteral("0");
    bool is_selfcanbet = true;
    TKQmcDgmListMng List_ShowDgm;
    // The guess question: returns 0 the first option or 1 the second. The dialog unless
    // replaced.
    std::function<int(bool flag)> guessAsk;
    // A yes/no question (1 yes) with the captions of its answers (empty: the box's own);
    // the full-screen window's or the main window's box unless replaced.
    std::function<int(const QString& title, const QString& text, const QString& yesCap, const QString& noCap)> askYes;

    // ---- widgets (named as the form names them; the movers' panels by the game) ----
    QWidget* Pnl_GmBoardBase = nullptr;
    QWidget* Pnl_GmReady = nullptr;
    QLabel* Lbl_RdyGm = nullptr;
    TKQTimeShow* STmShow_GmReady = nullptr;
    QLabel *Image_FstFace = nullptr, *Image_SctFace = nullptr;
    QLabel *Label_FstName = nullptr, *Label_SctName = nullptr;
    TKQTimeShow *SpTm_Fst_AllTm = nullptr, *SpTm_Fst_StpTm = nullptr, *SpTm_Sct_AllTm = nullptr,
                *SpTm_Sct_StpTm = nullptr, *SpTm_DisCnt = nullptr;
    QLabel *Label_FstSecTime = nullptr, *Label_SctSecTime = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_StpTmInfo = nullptr, *Label_SctTmInfo = nullptr;
    QWidget* Pnl_SelfSnd = nullptr;
    QLabel* ShpLabel_SfSndPmt = nullptr;
    QPlainTextEdit* Memo_GmInfo = nullptr;
    QWidget *Pnl_Lft_BtmBase = nullptr, *Pnl_Lft_BtmTlGm = nullptr, *Pnl_Lft_BtmTlLkOn = nullptr;
    TKQImgGdiBitBtn *Btn_ToLoss = nullptr, *Btn_ToStdOff = nullptr;
    TKQImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    TKQImgGdiBitBtn *Btn_RExtRoom = nullptr, *Btn_RStudy = nullptr, *Btn_RMenu = nullptr;
    TKQImgGdiBitBtn *Btn_ShowTools = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr,
                    *Btn_TrsBoard = nullptr;
    QWidget* Panel_Bet = nullptr;
    QLabel *Label_FstBet = nullptr, *Label_SctBet = nullptr;
    TKQImgGdiBitBtn *Btn_ToBet = nullptr, *Btn_BetInfo = nullptr, *Btn_Cheer = nullptr;
    QTreeWidget* LstVw_UsList = nullptr;
    TKQWebPane *Wbw_GmChat = nullptr, *Wbw_LkOnChat = nullptr;
    TKQWebBSUtil *WBSUtil_GmUser = nullptr, *WBSUtil_Chat = nullptr;
    QLineEdit* Edit_Chat = nullptr;
    QMenu* R_UsOptMenu = nullptr;
    QTimer *Timer_Cal = nullptr, *Timer_HeatBeat = nullptr, *Timer_DisCt = nullptr, *Timer_GmReady = nullptr;

protected:
    // The transactions of the game's own families.
    enum class Trs { Move, StdOff, AnswerStdOff, TimeOut, Surrender };

    // port: where the room's requests and chat lines go (none sends nothing).
    TKQCntGmRoom(const TKQCntGmKind& kind, qint32 roomid, IKQSendPort* port, IKQCntGmRoomServices* services,
                 QWidget* parent);
    // The derived room's constructor hands over its board (made on Pnl_GmBoardBase),
    // then the room takes its first state.
    void set_Board(TKQCntGmBoard* board);

    // ---- what the game brings ----
    virtual KQTrs trs(Trs t) const = 0;
    virtual QString resultText(qint32 winner, const QString& resultCode) const = 0;
    virtual QString moveResultLine(qint32 result) const = 0;
    // The game-over animation (-1 none): selfColour 0 a watcher or manager, 1 the first
    // mover, 2 the second.
    virtual qint32 overFlashId(qint32 winner, qint32 selfColour) const = 0;
    // The verdict transaction an own move's result calls for (after the move was sent),
    // none for a move the game goes on after.
    virtual std::optional<KQTrs> verdictOf(qint32 result) const = 0;
    // The draw rules decided a draw after the last move shown.
    virtual bool rules_DecidedDraw() const = 0;
    // Whether a received move with that result lets the players see a rule notice.
    virtual bool notice_After(qint32 result) const = 0;
    // The rule notice of the last move, and the rule's word on the result (empty: none).
    virtual QString ruleNotice() const = 0;
    virtual QString ruleResult() const = 0;
    // The board: a game entered at its state, a new game, the end.
    virtual void board_Enter(bool over) = 0;
    virtual void board_Start(const QString& fstuserid, bool plays) = 0;
    // The board's end of the game; the watcher's study window gets the moves he had not
    // seen when feedStudy is set. The record takes the result code.
    virtual void board_Over(const QString& resultCode, bool feedStudy) = 0;
    // The study window, when it shows this game, gets the newest visible move.
    virtual void study_StepLast() = 0;
    virtual void save_Record() = 0;
    // The fields of the game's rule record for the board (rule record with the defaults,
    // then the contest's times).
    void set_Rule(qint32 stmall, qint32 stmstp, qint32 stmsnd);
    // The title's inputs of both games.
    KQCntGmRules::TitleInputs titleInputs() const;

    // ---- what the derived room uses ----
    // The own move after the board made it and passed the turn: the clock, the move
    // transaction with the room, the remaining time and the move's fields, the memo line
    // and the verdict.
    void send_OwnMove(const QStringList& moveFields, qint32 result);
    // A received move: the board's apply gives the result (the record's count unchanged:
    // refused).
    void rec_Move(const QString& usid, qint32 lefttime, const std::function<qint32()>& apply);
    // A game entered while it runs or after its end (the derived room keeps the moves
    // for board_Enter).
    void enter_PlayRoom(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                        const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                        const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst, bool us1isdsnet,
                        bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct,
                        qint32 us1apstct, qint32 us2apstct, qint32 gmstus, qint32 gmwiner, const QString& winscr,
                        bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut,
                        const QStringList& uslist);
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
    bool eventFilter(QObject* o, QEvent* e) override;
    IKQCntGmRoomServices* services() const { return m_services; }

private:
    // Whether the room and its game are still those asked about before a modal question.
    struct Asked
    {
        QPointer<TKQCntGmRoom> room;
        qint32 game;
    };
    Asked asked() { return {QPointer<TKQCntGmRoom>(this), Now_QPNumID}; }
    static bool still(const Asked& a) { return a.room && a.room->Now_QPNumID == a.game; }
    bool ask(const QString& title, const QString& text, const QString& yesCap = QString(),
             const QString& noCap = QString());
    QString roomCaption() const;
    void show_Message(const QString& text);

    void build_Form();
    void ini_SkinAndTexts();
    void setSkin_IsLkOn(bool watchers);
    void set_ToolBtnByStatus();
    void set_GmToolBtnEnb();
    TKQPlayState play_State() const;
    void set_Players(const QString& us1id, const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                     const QString& us2nick, qint32 us2lev, qint32 us2score);
    void add_userList(const QStringList& ids);
    void set_UserListGMOrder();
    void move_RowToTop(const QString& userid);
    void fill_Row(QTreeWidgetItem* it, const TKQGoUserInfo& u);
    KQCntRoomKit::UserColumns userColumns() const
    {
        return {m_kind.chessType, m_kind.wins, m_kind.fails, m_kind.score};
    }
    void update_UserCountHeader();
    void addGmInfo_ToMemo(const QString& text);
    void add_CntGmInfoShow();
    void add_GmRuleInfoToShow();
    void add_StdOffNote();
    QString stdOffNote() const;
    void set_GmUsRmShowInfo();
    void show_BetRateInfo();
    void hide_Ready();
    void stop_AllTimers();
    void set_GmPause();
    void set_GmContinue();
    void reset_Clock(bool isFirst, qint32 remaining);
    void show_Clock(bool isFirst, bool enabled);
    void show_ClocksByTurn();
    void dts_SfGmOver_TmFw();
    void toShow_GmRuleInfo();
    void toShow_GmRstInfo_ToWeb(const QString& text);
    void to_PlayersPane(const QString& text);
    void play(KQRoomClockSound s);
    bool mayShowLive() const;
    bool board_HasGame() const;

    TKQCntGmKind m_kind;
    IKQSendPort* m_port;
    IKQCntGmRoomServices* m_services;
    TKQCntGmBoard* m_board = nullptr;
    qint32 m_guessRound = 0;
};
