#pragma once
// The recorded-lesson player (room -100, type 38): a lesson file replayed on a pupil's
// board at the moments the teacher's operations were recorded, with his voice, the text
// lines and the diagrams in step; pause, replay and seeking with the progress bar.
#include "roomkit/host/CKQNotAvailable.h"
#include "core/CKQZerinSmcDgm.h"
#include "goroom/lesson/CKQGoStudyRMLookOnMng.h"
#include "roomkit/lesson/CKQLessonPlayback.h"
#include "goroom/lesson/CKQLessonRoomKit.h"

class QLabel;
class QSlider;
class TKQWebBSUtil;
class TKQWebPane;
class QToolButton;

constexpr qint32 KQRoomRecordPlayer = -100;

class TFrameRecordLookOn : public TKQGoFrameInterface,
                           public IKQLessonPlaybackView,
                           public IKQRoomOwnerCtrl,
                           public TKQOrbitJudgeRoom
{
    Q_OBJECT
public:
    // What the main window asks of every room: the game it shows is Go; no manager is called from it; it plays no stone sounds; it shows no web pane.
    qint32 get_ChessType() const override { return ChessGo; }
    bool can_CallManager() const override { return false; }
    void set_StoneSoundAffect(bool) override {}
    void reset_WebFont() override {}
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    TFrameRecordLookOn(IKQLessonHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr);
    ~TFrameRecordLookOn() override;

    KQRoomKind get_RoomType() const override { return KQRoomKind::Video; }
    QString get_FrameTitleInfo() const override;
    void reset_GoImg() override;

    // A compressed record (a file, or the server's record reply): false, with the
    // message ERR_VDDATA, when it cannot be played.
    bool Load_RecData(const QByteArray& bytes);
    void Load_LocalRecData();
    // The lesson list closed: its button is enabled again.
    void toFree_VdListDlg();
    void exit_Room() override;
    void set_CanChat(bool) override {}
    void add_ChatMsg(const QString& html);

    // The progress bar: the thumb dragged to p, released, and the position chosen.
    void progress_Dragged(int p);
    void progress_Released();
    void progress_Chosen(int p);

    // The view of the timeline.
    void applyMessage(const TKQGONETSERMessage& msg) override;
    void resetText() override;
    void clearDiagrams() override { List_ShowDgm.clear(); }
    void setBoardVisible(bool on) override;
    void showClock(qint32 nowSec, qint32 allSec, qint32 progress) override;
    void showError(const QString& text) override;
    void soundOff() override;

    // The territory estimate of the board shown, or taken off when it is shown.
    void toshow_OrbitJudge();
    void toclose_OrbitJudge() override;
    TDialogOrbitJudgeShow* orbitPanel() const { return Dlg_OrbitJudge; }
    // The study dialog on what the board shows (saving forbidden there).
    void crt_StudyWindow();

    QString textPane() const;
    const QList<TKQZerinSmcDgm>& diagrams() const { return List_ShowDgm; }

    std::unique_ptr<TKQGoStudyRMLookOnMng> Mng_LookOn;
    TKQLessonPlayback Play;

private:
    void build_Ui(TKQGoResourceMIX* resmix);
    QToolButton* Btn_LoadRec = nullptr;
    void show_RecordLabels();
    void clear_RecordLabels();
    void sync_PlayControls();

    IKQLessonHost& m_host;
    QList<TKQZerinSmcDgm> List_ShowDgm;
    TKQWebPane* WBS_ShTxt = nullptr;
    TKQWebBSUtil* SWebBws_ShTxt = nullptr; // the text pane's lines, links and menu
    bool is_CanDgmMsg = false;             // diagrams opened from the pane cannot be posted
    QSlider* PlayPgs_Ctrl = nullptr;
    QLabel* Label_NowTm = nullptr;
    QLabel* Label_RecTm = nullptr;
    QLabel* Lbl_ChgTm = nullptr;
    QLabel* Label_BKNick = nullptr;
    QLabel* Label_WTNick = nullptr;
    QLabel* Label_GmType = nullptr;
    QLabel* Label_GmCount = nullptr;
    QLabel* Label_GMResult = nullptr;
    QLabel* Image_IsSound = nullptr;
    QToolButton* SBtn_Pause = nullptr;
    QToolButton* SBtn_RePlay = nullptr;
    QToolButton* SBtn_SdVolum = nullptr;
    QToolButton* Btn_RStudy = nullptr;
    TDialogOrbitJudgeShow* Dlg_OrbitJudge = nullptr;
};
