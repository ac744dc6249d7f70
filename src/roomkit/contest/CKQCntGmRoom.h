#pragma once
// The room of one contest game of either chess game (room type 20), apart from its
// board: the server drives the game with a ready countdown, the guess for the first move,
// the start with the contest's time rule, every move with the mover's remaining time,
// draw offers, disconnections and returns, and the end. The two players play (user 1 and
// user 2 in the server's order; the first mover's side is the first colour); everybody
// else watches, plain watchers eight plies behind. Managers watch live, can decide the
// result, and the players can call one.
//
// The room stands on the contest room of every game (TKQCntRoomBase) and sits on a tab or
// inside its full-screen window; it reaches the server through its send port, the main
// window through the room host and IKQCntGmRoomServices. Each game derives its room: it
// brings the board (a TKQCntGmBoard), the move transactions, the move and result texts,
// the record and the study window.
#include "core/CKQGOGameRuleInfo.h"
#include "protocol/CKQTrsIds.h"
#include "roomkit/host/CKQGameNoteLines.h"
#include "roomkit/contest/CKQCntGmRules.h"
#include "roomkit/contest/CKQCntRoomBase.h"

#include <QImage>
#include <QList>
#include <memory>
#include <optional>

class TDlgCtGmFullScrInterface;
class TKQCntGmBoard;
class TKQGoResourceMIX;

// What a contest room of either chess game needs beyond what every contest room needs.
// The main window serves every operation.
class IKQCntGmRoomServices : public IKQCntRoomServices, public IKQGameNoteLines
{
public:
    // The hall's friends list.
    virtual bool hall_IsFriend(const QString& userid) const = 0;
    // The hall's automatic game request of the room's game is switched off.
    virtual void cancel_OwnReady() = 0;
    // The contest area: the contest's draw-offer notice, and the report of an own game's end.
    virtual QString contest_StdOffNote(const QString& gmid, bool isaddgm) const = 0;
    virtual void contest_GameOver(const QString& cntid, const QString& gmid, bool iswin, bool isdraw) = 0;
    // Whether the main window shows full screen; the full-screen window of the room, or none.
    virtual bool is_FullScreen() const = 0;
    virtual TDlgCtGmFullScrInterface* fullScreen_Dlg(qint32 rmid) const = 0;
    // Whether the study window shows this room's game qpnum.
    virtual bool study_Shows(qint32 rmid, qint32 qpnum) const = 0;
    // The rule notices show in a dialog (else in the players' chat pane).
    virtual bool ruleNotice_InDialog() const = 0;
    virtual void set_RuleNoticeInDialog(bool on) = 0;
    // The main window's notice for a room without a full-screen window: it stays on top,
    // is titled `title`, closes by itself after showtm seconds and has a box labelled
    // boxlabel; true when the user ticked that box.
    virtual bool show_NoteWithStopBox(const QString& title, const QString& text, const QString& boxlabel,
                                      qint32 showtm) = 0;
};

// What differs between the games in the room's form, its user list and its messages.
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
    // The game's messages, in the order of TKQCntGmRoom::Trs.
    KQTrs trs[5];
};

class TKQCntGmRoom : public TKQCntRoomBase
{
    Q_OBJECT
public:
    static constexpr qint32 RuleNoticeSeconds = 30;

    ~TKQCntGmRoom() override;

    // ---- the frame ----
    void set_StoneSoundAffect(bool issd) override;
    void reset_GoImg() override;
    void set_RoomNum(qint32 rmid) override;

    // ---- queries ----
    bool is_SelfDisconNet() const;

    // ---- users and chat ----
    void dts_RecChatMsg(const QString& userid, const QString& msg);
    void dts_RecChatMsg(const QString& userid, qint32 msgid);
    void rec_UsScmDgm(const TKQZerinSmcDgm& sminfo);
    void show_ScmDgmStudy(const QString& dgmid) override;
    KQZRCntUserMenu set_UserMenuItems(const QString& usid) const override;

    // ---- the server's messages ----
    void dts_RecGmRdyDwCnt(qint32 seconds, bool isaddgm) override;
    void dts_RecZRCntGmStart(const QString& gmid, const QString& fstuserid, bool isaddgm, qint32 stmall, qint32 stmstp,
                             qint32 stmsnd, qint32 stmcut);
    void dts_RecStdOff(const QString& usid);
    void dts_RecRspStdOff(const QString& usid, bool isagree);
    void dts_GameOver(qint32 winner, const QString& resultCode);
    void dts_SOneDisConnect(const QString& usid, const QString& usnick);
    void dts_GmUsComBack(const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,
                         qint32 us1dsct, qint32 us2dsct, qint32 actvus);

    // ---- bets ----
    void BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetfst, const QString& selfbetsct,
                            const QString& fstbet, const QString& allbet);

    // ---- the local player ----
    void dts_SndStdOff(); // the draw-offer button
    void do_SelfSurnd() override;
    void to_CloseRoom(); // the leave button and the full-screen window's close request
    void exit_Room();
    virtual void crt_StudyWindow() = 0;
    void set_BdSmBtnPos(bool show);
    // The movers' panels in the order of the board's sides.
    void set_GmUsPanelPos();
    bool Is_NeedRfhStdyDlg() const;

    // ---- clocks, heartbeat, disconnections ----
    void Timer_CalTimer() override;
    void Timer_HeatBeatTimer() override;

    // The time rule of the game (the contest's; no take-backs).
    struct Rule
    {
        qint32 time_base = 0, time_step = 0, time_sec = 0, regt_count = 0;
    };

    // ---- state (beyond the base's) ----
    Rule GM_RuleInfo;
    qint32 AppStdOff_Count = 0;
    TKQCntGmClock Clocks;
    bool is_CanDgmMsg = true;
    // A yes/no question (1 yes) with the captions of its answers (empty: the box's own);
    // the full-screen window's or the main window's box unless replaced.
    std::function<int(const QString& title, const QString& text, const QString& yesCap, const QString& noCap)> askYes;

    // ---- widgets beyond the base's (named as the form names them; the movers' panels by
    // the game) ----
    QLabel *Image_FstFace = nullptr, *Image_SctFace = nullptr;
    QLabel *Label_FstName = nullptr, *Label_SctName = nullptr;
    TKQTimeShow *SpTm_Fst_AllTm = nullptr, *SpTm_Fst_StpTm = nullptr, *SpTm_Sct_AllTm = nullptr,
                *SpTm_Sct_StpTm = nullptr;
    QLabel *Label_FstSecTime = nullptr, *Label_SctSecTime = nullptr;
    QLabel* Label_StpTmInfo = nullptr;
    QWidget* Pnl_SelfSnd = nullptr;
    QLabel* ShpLabel_SfSndPmt = nullptr;
    TKQImgGdiBitBtn *Btn_ToStdOff = nullptr, *Btn_TrsBoard = nullptr;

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
    KQTrs trs(Trs t) const { return m_kind.trs[static_cast<int>(t)]; }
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
    bool eventFilter(QObject* o, QEvent* e) override;
    IKQCntGmRoomServices* services() const { return m_services; }

private:
    // ---- the base's hooks ----
    bool board_HasGame() const override;
    qint32 board_MoveCount() const override;
    void set_ToolBtnByStatus() override;
    void addGmInfo_ToMemo(const QString& text) override;
    void addGmInfo_ToMemo(const QStringList& lines) override;
    void show_Waiting(const QString& us1nick, const QString& us2nick, qint32 dwsdct) override;
    void set_Players(const QString& us1id, const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                     const QString& us2nick, qint32 us2lev, qint32 us2score) override;
    void send_GuessFst(bool firstOption, bool flag) override;
    void board_Away(bool away) override;
    bool board_ShowsLive() const override;
    void resume_OwnGame() override;
    void connection_Buttons(bool away) override;
    bool ask_Resign() override;

    bool ask(const QString& title, const QString& text, const QString& yesCap = QString(),
             const QString& noCap = QString());
    QString roomCaption() const;
    void show_Message(const QString& text);

    void build_Form();
    void ini_SkinAndTexts();
    void setSkin_IsLkOn(bool watchers);
    void set_GmToolBtnEnb();
    TKQPlayState play_State() const;
    void add_GmRuleInfoToShow();
    void add_StdOffNote();
    QString stdOffNote() const;
    void set_GmUsRmShowInfo();
    void set_GmPause();
    void set_GmContinue();
    void reset_Clock(bool isFirst, qint32 remaining);
    void show_Clock(bool isFirst, bool enabled);
    void show_ClocksByTurn();
    void dts_SfGmOver_TmFw();
    void toShow_GmRuleInfo();
    void toShow_GmRstInfo_ToWeb(const QString& text);
    void play(KQRoomClockSound s);
    bool mayShowLive() const;

    TKQCntGmKind m_kind;
    IKQCntGmRoomServices* m_services;
    TKQCntGmBoard* m_board = nullptr;
};
