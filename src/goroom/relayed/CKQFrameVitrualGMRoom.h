#pragma once
// The console of an operator who relays a real Go game (room type 7): the game's
// information, a board on which every move is entered, both players' clocks, take
// back, pass, clock corrections, mid-game remarks, the end of the game with its
// result, the record's upload, one authorised broadcaster, and leaving the room kept
// or deleted. Every step is a request of the Go bean; the server's answers come back
// through TKQGoRelayedRoomOps.
#include "roomkit/host/CKQNotAvailable.h"
#include "roomkit/relayed/CKQVRGmRules.h"
#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TDlgEditGmTime;
class TKQGOVRGmMng;
class TDialogGameLookOn;
class TKQGoTrsBeanSend;
class TKQRoomHost;

class TFrameVitrualGMRoom : public TKQGoFrameInterface, public TKQGoRelayedRoomOps, public IKQRoomOwnerCtrl
{
    Q_OBJECT
public:
    // What the main window asks of every room: no manager is called from it; it shows no web pane.
    bool can_CallManager() const override { return false; }
    void reset_WebFont() override {}
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    TFrameVitrualGMRoom(qint32 roomid, TKQRoomHost* host, TKQGoTrsBeanSend* bean, QWidget* parent = nullptr);
    ~TFrameVitrualGMRoom() override;

    // ---- the frame ----
    KQRoomKind get_RoomType() const override { return KQRoomKind::Relayed; }
    qint32 get_ChessType() const override { return ChessGo; }
    QString get_FrameTitleInfo() const override;
    void set_StoneSoundAffect(bool isplay) override;
    void reset_GoImg() override;
    // Leave and keep the room (also when the main window closes the tab).
    void exit_Room() override { dts_NsdExtRmMTSVRM(); }
    void set_CanChat(bool) override {}

    // ---- the server's answers ----
    void ini_VRGmInfo(const QString& bkname, const QString& bkfcid, const QString& bklevel, const QString& wtname,
                      const QString& wtfcid, const QString& wtlevel, const QString& gmname, qint32 lmtm, qint32 lmsec,
                      qint32 secct, const QString& bkyet, const QString& gmotherinfo, qint32 gmstmod, bool qpsvd,
                      const QString& gmresult, const QString& aubocusid, qint32 bktm, qint32 bksct, qint32 wttm,
                      qint32 wtsct, const QList<TKQGoStone>& strec) override;
    void dts_NRvGmInfo(bool isok) override;
    void dts_NRvGmStart(bool isok) override;
    void dts_NRvGmOver(bool isok) override;
    void dts_NRvSvSaveQP(bool isok) override;
    void dts_NRvAuthBocUser(bool isok, const QString& usid) override;

    // ---- the operator's actions ----
    void dts_NSdGmInfo();
    void dts_NSdGmStart();
    void dts_NSdGoStone(int x, int y, int col);
    void dts_GoRegretOne();
    void dts_GoPassOne();
    void dts_UpGmMidInfo();
    void dts_NsdGmOver();
    void dts_NSdSaveQP();
    void dts_NSdAuthBoc();
    void Btn_StudyClick();
    void do_ClockPause();
    void do_ClockContinue();
    void do_EditTime();
    void dts_NsdExtRmMTSVRM();
    void dts_NsdExtRmDelSVRM();
    // One second of the game clock.
    void do_TimeTick();

    // State, for the main window and tests.
    int GM_Mode = 1;
    bool Is_SDGMInfo = false;
    bool Is_QPSaved = false;
    QString AuthBoc_UserID;
    bool OPTM_AutoGo = false;
    TKQVRGmRule rule;
    TKQVRGmClock clockBK, clockWT;
    QString UserNm_BK, UserNm_WT;

    TKQGOVRGmMng* manager() const { return VirGm_Mng.get(); }
    QTimer* gameTimer() const { return Timer_Gm; }
    // The look-on dialog of the last study, or none.
    TDialogGameLookOn* studyDialog() const { return m_study; }

signals:
    // The text of get_FrameTitleInfo changed.
    void frameTitleChanged();

protected:
    // Shows the clock dialog modally; its result.
    virtual int exec_EditTime(TDlgEditGmTime& dlg);

private:
    void ini_FrameCtrls();
    void reset_OpeBtnEnabled();
    void show_GmTimes();
    void show_Side(bool black, const TKQVRGmClockShow& s);
    void exit_Room2();
    void gm_Started();

    TKQRoomHost* m_host;
    TKQGoTrsBeanSend* m_bean;
    std::unique_ptr<TKQGOVRGmMng> VirGm_Mng;
    QTimer* Timer_Gm = nullptr;
    QPointer<TDialogGameLookOn> m_study;

    QWidget* Panel_Left = nullptr;
    QPushButton* Btn_BoardCod = nullptr;
    QLineEdit *Edt_GmName = nullptr, *Edt_BKName = nullptr, *Edt_BKFace = nullptr, *Edt_BKLevel = nullptr;
    QLineEdit *Edt_WTName = nullptr, *Edt_WTFace = nullptr, *Edt_WTLevel = nullptr;
    QLineEdit *Edt_LmtTm = nullptr, *Edt_LmtSec = nullptr, *Edt_LmtSct = nullptr, *Edt_BkYet = nullptr;
    QLineEdit* Edt_AuthUsid = nullptr;
    QPlainTextEdit* Memo_Info = nullptr;
    QLabel *Lbl_BKUser = nullptr, *Lbl_WTUser = nullptr;
    QLineEdit *Edt_BKTime = nullptr, *Edt_BKSct = nullptr, *Edt_WTTime = nullptr, *Edt_WTSct = nullptr;
    QCheckBox* Chk_Result = nullptr;
    QComboBox* Cmb_Result = nullptr;
    QPushButton *Btn_SureInfo = nullptr, *Btn_Start = nullptr, *Btn_ShowNum = nullptr, *Btn_Regret = nullptr,
                *Btn_Pass = nullptr, *Btn_GmOver = nullptr, *Btn_UpInfo = nullptr, *Btn_Exit = nullptr,
                *Btn_UploadQP = nullptr, *Btn_Auth = nullptr, *Btn_Clock = nullptr, *Btn_Study = nullptr;
    QMenu *Menu_Clock = nullptr, *Menu_Exit = nullptr;
    QAction *Act_ExitKeep = nullptr, *Act_ExitDelete = nullptr;
};
