#pragma once
// The recorded-lesson player of both chess games: a local room (no server while it plays)
// that replays a lesson recording on the pupil's lesson board of its game, the teacher's
// operations at the moments they were recorded, with the voice, the texts and the
// diagrams that were posted; pause, replay from the start and seeking with the progress
// bar. A recording comes from the server's recorded-lesson list or from a file. The
// game's player hands over its board.
#include "roomkit/host/CKQNotAvailable.h"
#include "roomkit/lesson/CKQChessLessonBoard.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/lesson/CKQLessonPlayback.h"

#include <QIcon>

#include <QStringList>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTextBrowser;
class QToolButton;
class QUrl;
class TKQGOLangDic;
class TKQGoResourceMIX;

// What the player needs of the main window.
class IKQChessPlayerHost
{
public:
    virtual ~IKQChessPlayerHost() = default;
    virtual const TKQGOLangDic& plyLang() const = 0;
    virtual TKQIlbcDecoder plyDecoder() const = 0;
    // The audio layer; none is the machine's own devices.
    virtual IKQWaveDevices* plyDevices() const = 0;
    // The game's recorded-lesson list, shown (made at the first use).
    virtual void plyServerLessons(qint32 chesstype) = 0;
    // A recording file picked in the recordings folder; empty when cancelled.
    virtual QString plyOpenFile(qint32 chesstype) = 0;
    // The study dialog on a record text of room rmid.
    virtual void plyStudyDialog(qint32 chesstype, qint32 rmid, const QString& record) = 0;
    virtual void plyTell(const QString& text) = 0;
    // The player's tab closes (the server is not told).
    virtual void plyLeave(qint32 rmid) = 0;
    virtual void plyFullScreen() = 0;
    // The main window's volume pop-up for the player's playback at a button.
    virtual void plyVolumePopup(QWidget* at, TACMWaveOut* device) = 0;
};

class TKQChessLessonPlayer : public TKQGoFrameInterface, public IKQLessonPlaybackView
{
    Q_OBJECT
public:
    // What the main window asks of every room: no manager is called from it.
    bool can_CallManager() const override { return false; }
    // The board drawn again with the board and piece pictures the settings chose.
    void reset_GoImg() override
    {
        if (m_board)
            m_board->lessonFit();
    }
    // No board of this room hands stones or marks to the main window.
    void game_goStone(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's stone in this room"); }
    void game_goMark(qint32, qint32, qint32) override { TKQNotAvailable::log("a board's mark in this room"); }
    TKQChessLessonPlayer(qint32 chesstype, IKQChessPlayerHost& host, QWidget* parent = nullptr);
    ~TKQChessLessonPlayer() override;

    KQRoomKind get_RoomType() const override;
    qint32 get_ChessType() const override { return m_chess; }
    QString get_FrameTitleInfo() const override;
    // The settings: the board's sounds; the text pane's font.
    void set_StoneSoundAffect(bool isplay) override;
    void reset_WebFont() override;
    void exit_Room();
    void add_ChatMsg(const QString& html);

    // A compressed recording (the server's reply or a file): false, with ERR_VDDATA,
    // when it cannot be played (not this game's, damaged, an unknown sound), and false
    // with "rec data error" when it has no messages or its sound cannot be opened.
    bool Load_RecData(const QByteArray& bytes);
    void Load_LocalRecData();
    void crt_StudyWindow();

    // The progress bar: the thumb dragged to p, released where it was, or moved to p.
    void progress_Dragged(int p);
    void progress_Released();
    void progress_Chosen(int p);
    // The pause button.
    void pause_Clicked();

    // ---- the timeline's view ----
    void applyMessage(const TKQGONETSERMessage& msg) override;
    void resetText() override;
    void clearDiagrams() override { m_diagrams.clear(); }
    void setBoardVisible(bool on) override;
    void showClock(qint32 nowSec, qint32 allSec, qint32 progress) override;
    void showError(const QString& text) override;
    // No sound device: "rec data error" tells it; nothing of the window changes beyond that.
    void soundOff() override;

    IKQChessLessonBoard* lessonBoard() const { return m_board; }
    QWidget* boardPanel() const { return Panel_LeftBase; }
    QString textPane() const;
    // The diagrams announced so far: their seven texts.
    const QList<QStringList>& diagrams() const { return m_diagrams; }
    TKQLessonPlayback Play;

protected:
    void attach_Board(IKQChessLessonBoard* board);
    void resizeEvent(QResizeEvent* e) override;

    // The buttons' pictures from the resource pack (the captions stay where it has none).
    void set_Pictures(const TKQGoResourceMIX* res);

private:
    void pause_Look(bool paused);
    // A link of the text pane clicked: a diagram opens the study window on its record.
    void open_Diagram(const QUrl& url);
    QIcon m_pauseIcon, m_continueIcon;
    QString m_paneFamily;
    void build_Ui();
    void set_PlayControls(bool on);
    // Pause and the progress bar as the playback allows after a replay or a seek.
    void sync_PlayControls();
    void show_QPInfo();
    void place_BoardButtons();

    const qint32 m_chess;
    IKQChessPlayerHost& m_host;
    IKQChessLessonBoard* m_board = nullptr;
    QList<QStringList> m_diagrams;
    int m_pressPos = -1;
    QWidget* Panel_LeftBase = nullptr;
    QToolButton* Btn_ShowCodP = nullptr;
    QToolButton* Btn_FullScreenP = nullptr;
    QLabel* Label_QPInfo = nullptr;
    QPlainTextEdit* Memo_QPInfo = nullptr;
    QLabel* Label_NowTm = nullptr;
    QLabel* Label_RecTm = nullptr;
    QLabel* Lbl_ChgTm = nullptr;
    QPushButton* Btn_LoadRec = nullptr;
    QToolButton* SBtn_SdVolum = nullptr;
    QToolButton* SBtn_RePlay = nullptr;
    QToolButton* SBtn_Pause = nullptr;
    QSlider* PlayPgs_Ctrl = nullptr;
    QPushButton* Button1 = nullptr;
    QTextBrowser* WBS_ShTxt = nullptr;
    QPushButton* Btn_RStudy = nullptr;
    QPushButton* Btn_RMenu = nullptr;
    QPushButton* Btn_RExtRoom = nullptr;
};

// The recorded-lesson player of one chess game over the board that follows a lesson, G's
// Pupil (see TKQChessLessonRoomOf).
template <class G>
class TKQChessLessonPlayerOf : public TKQChessLessonPlayer
{
public:
    TKQChessLessonPlayerOf(IKQChessPlayerHost& host, TKQGoResourceMIX* resmix, QWidget* parent = nullptr)
        : TKQChessLessonPlayer(G::Chess, host, parent)
        , Mng_Scl(std::make_unique<typename G::Pupil>(boardPanel(), resmix))
    {
        Mng_Scl->Room_ID = get_RoomNum();
        attach_Board(Mng_Scl.get());
        set_Pictures(resmix);
    }

    typename G::Pupil& board() const { return *Mng_Scl; }

private:
    std::unique_ptr<typename G::Pupil> Mng_Scl;
};
