#pragma once
// The console of an operator who relays a chess game played elsewhere (room type 7), what
// both chess games share: the game's information (players, faces, levels, name, time rule,
// other information), the start, a board on which every move is entered while the room
// keeps both clocks, take back, remarks, the end with its result, the record's saving, one
// authorised commentator, and leaving the room kept or dissolved. The game's room adds its
// board (IKQChessVRGmBoard), its requests through its bean and its study window; the
// server's answers come back through the receivers below.
#include "roomkit/host/CKQNotAvailable.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"
#include "roomkit/relayed/CKQVRGmRules.h"

#include <QPoint>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TDlgEditGmTime;
class TKQRoomHost;

// The board of the console as the room sees it. The first side is red or white.
class IKQChessVRGmBoard
{
public:
    virtual ~IKQChessVRGmBoard() = default;
    // The opening position, the first side at the bottom and to move; moves are entered.
    virtual void vr_Start() = 0;
    // The position stays shown; clicks are ignored.
    virtual void vr_Over() = 0;
    // The last move taken back; false when there was none.
    virtual bool vr_BackOne() = 0;
    virtual bool vr_FirstToMove() const = 0;
    virtual qint32 vr_MoveCount() const = 0;
    virtual void vr_Resize() = 0;
    virtual void vr_Coords() = 0;
    virtual void vr_Sounds(bool on) = 0;

    // An accepted move (board points) and its promotion code, -1 when it promotes nothing.
    std::function<void(const QPoint& src, const QPoint& dst, qint32 code)> onMove;
};

// A console entered again: what the server keeps of it, besides the moves.
struct TKQChessVRGmEntry
{
    QString fstname, fstfcid, fstlevel, bkname, bkfcid, bklevel, gmname;
    qint32 lmtm = 0, lmstptm = 0, lmsec = 0, secct = 0;
    QString gmotherinfo;
    qint32 gmstmod = 1;
    bool qpsvd = false;
    QString gmresult, aubocusid;
    qint32 fsttm = 0, fstsct = 0, bktm = 0, bksct = 0;

    // The entry of a game's state record (its fields bear these names).
    template <class State>
    static TKQChessVRGmEntry of(const State& s)
    {
        return {s.fstname,  s.fstfcid,   s.fstlevel, s.bkname, s.bkfcid,      s.bklevel, s.gmname,
                s.lmtm,     s.lmstptm,   s.lmsec,    s.secct,  s.gmotherinfo, s.gmstmod, s.qpsvd,
                s.gmresult, s.aubocusid, s.fsttm,    s.fstsct, s.bktm,        s.bksct};
    }
};

// What differs between the two games' consoles, besides the board.
struct TKQChessVRGmLook
{
    qint32 chessType = TKQGoFrameInterface::ChessChinese;
    const char* fst = "RD";  // the first side's letters in the control names
    QString fstCaption;      // the first side's group
    QString fstWins;         // the first result
    QString titlePrefix;     // the start of the window title
    int clockDialogKind = 2; // the clock dialog's labels (2 red and black, 3 white and black)
};

class TKQChessVRGmRoom : public TKQGoFrameInterface, public IKQRoomOwnerCtrl
{
    Q_OBJECT
public:
    // What the main window asks of every room: no manager is called from it; it shows no web pane.
    bool can_CallManager() const override { return false; }
    void reset_WebFont() override {}
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    TKQChessVRGmRoom(qint32 roomid, TKQRoomHost* host, const TKQChessVRGmLook& look, QWidget* parent = nullptr);
    ~TKQChessVRGmRoom() override;

    // ---- the frame ----
    KQRoomKind get_RoomType() const override { return KQRoomKind::Relayed; }
    qint32 get_ChessType() const override { return m_look.chessType; }
    QString get_FrameTitleInfo() const override;
    void set_StoneSoundAffect(bool isplay) override;
    void reset_GoImg() override;
    // Leave and keep the room (also when the main window closes the tab).
    void exit_Room() override { dts_NsdExtRmMTSVRM(); }
    void set_CanChat(bool) override {}
    // Called before the tab closes: the main window out of full screen when it is in it.
    std::function<void()> onLeaveFullScreen;

    // ---- the server's answers ----
    void dotrs_NRvGmInfo(bool isok);
    void dts_NRvGmStart(bool isok);
    void dts_NRvGmOver(bool isok);
    void dts_NRvSvSaveQP(bool isok);
    void dts_NRvAuthBocUser(bool isok, const QString& usid);

    // ---- the operator's actions ----
    void dotrs_NSdGmInfo();
    void dts_NsdGmStart();
    // A move the board accepted: the clocks stop while it is sent.
    void dts_NSdGoStone(const QPoint& src, const QPoint& dst, qint32 code);
    void dts_GoRegretOne();
    void dts_UpGmMidInfo();
    void dts_NsdGmOver();
    void dts_NsdSvSaveQP();
    void dts_NsdAuthBocUser();
    void dts_NsdExtRmMTSVRM();
    void dts_NsdExtRmDelSVRM();
    void do_ClockPause();
    void do_ClockContinue();
    void do_EditTime();
    void Btn_StudyClick();
    // One second of the game clock.
    void do_ClockTick();

    // State, for the main window and tests.
    int GM_Mode = 1;
    bool Is_SDGMInfo = false;
    bool Is_QPSaved = false;
    QString AuthBoc_UserID;
    bool OPTM_AutoGo = false;
    TKQVRGmRule rule;
    TKQVRGmClock clockFst, clockBK;
    QString UserNm_Fst, UserNm_BK;

    QTimer* gameTimer() const { return Timer_Gm; }
    QWidget* boardPanel() const { return Panel_LeftBase; }

signals:
    // The text of get_FrameTitleInfo changed.
    void frameTitleChanged();

protected:
    // The game's board; made by the game's room on boardPanel() before the first entry.
    virtual IKQChessVRGmBoard& board() = 0;
    const IKQChessVRGmBoard& board() const { return const_cast<TKQChessVRGmRoom*>(this)->board(); }
    // ---- the game's requests ----
    virtual void req_Info(const TKQChessVRGmEntry& info) = 0;
    virtual void req_Start() = 0;
    virtual void req_Move(const QPoint& src, const QPoint& dst, qint32 code) = 0;
    virtual void req_Regret() = 0;
    virtual void req_MidInfo(qint32 stidx, const QString& text) = 0;
    virtual void req_Over(const QString& overtext, qint32 result) = 0;
    virtual void req_SaveQP() = 0;
    virtual void req_ExitKeep() = 0;
    virtual void req_ExitDelete() = 0;
    virtual void req_AuthBoc(const QString& usid) = 0;
    // The game's study window with the moves now on the board.
    virtual void open_Study() = 0;
    // Shows the clock dialog modally; its result.
    virtual int exec_EditTime(TDlgEditGmTime& dlg);

    // Re-entry, steps before the board: the fields, the rule, the state, the clocks, the
    // buttons. The game's room rebuilds its board after it (unless the state is 1), then
    // calls entered_Board().
    void ini_Entry(const TKQChessVRGmEntry& e);
    void entered_Board();

    // The level edits, for the study record.
    QString levelFst() const;
    QString levelBK() const;
    QString gameName() const;

    TKQRoomHost* m_host;

private:
    void ini_FrameCtrls();
    void set_BtnsByGmMode();
    void show_GmClocks();
    void show_Side(bool black, const TKQVRGmClockShow& s);
    void gm_Running();
    void exit_Room2();

    TKQChessVRGmLook m_look;
    QTimer* Timer_Gm = nullptr;
    QWidget* Panel_LeftBase = nullptr;
    QPushButton* Btn_ShowCod = nullptr;
    QLineEdit *Edit_GMName = nullptr, *Edit_LmtTime = nullptr, *Edit_LmtStpTM = nullptr, *Edit_LmtSec = nullptr,
              *Edit_SecCt = nullptr;
    QLineEdit *Edit_BkName = nullptr, *Edit_BKFace = nullptr, *Edit_BKLevel = nullptr;
    QLineEdit *Edit_FstName = nullptr, *Edit_FstFace = nullptr, *Edit_FstLevel = nullptr;
    QLineEdit* Edit_BCUserID = nullptr;
    QPlainTextEdit* Memo_OtherInfo = nullptr;
    QCheckBox* ChxBox_GmResult = nullptr;
    QComboBox* CBox_GmResult = nullptr;
    QLabel *Label_FstUserName = nullptr, *Label_BKUserName = nullptr;
    QLabel *SShp_FstMTTime = nullptr, *SShp_FstSecCT = nullptr, *SShp_BKMTTime = nullptr, *SShp_BKSecCT = nullptr;
    QPushButton *Btn_SureGmInfo = nullptr, *Btn_GmStart = nullptr, *Btn_UpGmInfo = nullptr, *Btn_GmOver = nullptr,
                *Btn_Regret = nullptr, *Btn_EditTime = nullptr, *Btn_AuZtn = nullptr, *Btn_ExitRoom = nullptr,
                *Btn_Study = nullptr, *Btn_UpQP = nullptr;
    QMenu *PMU_EditTime = nullptr, *PMU_ExtRm = nullptr;
    QAction *Mnu_ExtMtnRm = nullptr, *Mnu_ExtDelRm = nullptr;
};
