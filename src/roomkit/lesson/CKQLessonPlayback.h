// The timeline of the recorded-lesson player, without its window: the loaded record,
// the 100 ms ticks that apply the board messages in step with the sound, pause, replay
// and seeking. The window gives it a view; the board, the text pane and the labels are
// the view's.
#pragma once

#include "roomkit/common/CKQACMWave.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"

#include <QObject>
#include <QTimer>

// What the player's window does for the timeline.
class IKQLessonPlaybackView
{
public:
    virtual ~IKQLessonPlaybackView() = default;
    // Carries out one recorded board operation (its code is the head's first element).
    virtual void applyMessage(const TKQGONETSERMessage& msg) = 0;
    // Empties the text pane.
    virtual void resetText() = 0;
    // Removes the diagrams announced so far.
    virtual void clearDiagrams() = 0;
    // Hides the board while a seek catches up, and shows it again.
    virtual void setBoardVisible(bool on) = 0;
    // The clock: current and total seconds; the progress position 0 .. 100.
    virtual void showClock(qint32 nowSec, qint32 allSec, qint32 progress) = 0;
    // A text to show in a message box ("rec data error").
    virtual void showError(const QString& text) = 0;
    // No audio device: shown before the error; the replay stays stopped.
    virtual void soundOff() = 0;
};

class TKQLessonPlayback : public QObject
{
public:
    TKQLessonPlayback(IKQLessonPlaybackView* view, TKQIlbcDecoder decoder, IKQWaveDevices* devices = nullptr,
                      QObject* parent = nullptr);
    ~TKQLessonPlayback() override;

    // Loads a compressed record and starts it; false (nothing plays, the board keeps
    // what it shows) for undecodable or foreign data, or a recording of another game
    // than gameByte (1 Go, 2 Chinese chess, 3 chess).
    bool Load_RecData(const QByteArray& bytes, qint32 gameByte = KQREC_GAME_GO);
    // The notice of a recording without messages, or whose sound cannot be played.
    static QString recDataError();
    void Start_rec();
    // One tick of the timer.
    void Action_Play();
    // Stops the timer once the total time is reached.
    void Action_Stop();
    void RecPlay_RePlay();
    // Seek to a progress position 0 .. 100.
    void Rec_DoJump(qint32 p);
    // Brings the board to second s.
    void Rec_DoJump_Msg(qint32 s);
    // The pause button: pause or continue.
    void RecPlay_inChange();
    void RecPlay_Pause();
    void RecPlay_Continue();
    void RecPlay_ChangeSpeed(qint32 rate);
    // The board's clock alone stops (the sound plays on) and runs again (not past the end).
    void holdBoard() { Timer_Rec.stop(); }
    void resumeBoard();
    void Stop_rec();

    bool timerActive() const { return Timer_Rec.isActive(); }
    bool hasMessages() const { return !msg_list.empty(); }
    // The sound device could not be opened at the last start, replay or seek: the board
    // stays where it is until a replay or a new recording opens the sound.
    bool soundFailed() const { return m_soundFailed; }
    // Whether pause and the progress bar may act: a recording is loaded and its sound opened.
    bool playable() const { return hasMessages() && !m_soundFailed; }
    TACMWaveOut* player() const { return ACWave_Out.get(); }
    // Sound offset of the last seek (bytes into the sound block), -1 when none played.
    qint64 lastSoundOffset() const { return m_lastOffset; }

    TKQRecMsgList msg_list;
    qint32 tm_idx = -1;
    qsizetype ac_idx = 0;
    QByteArray rec_data, sd_data;
    qint32 all_tm = 0;
    qint32 all_sdbts_size = 0;
    qint32 Rcd_Sd_Type = 0;

private:
    void newPlayer();
    void restartBoard();
    bool openAndPlay(qint64 offset);
    void showNow(qint32 sec);

    IKQLessonPlaybackView* m_view;
    TKQIlbcDecoder m_decoder;
    IKQWaveDevices* m_devices;
    std::unique_ptr<TACMWaveOut> ACWave_Out;
    QTimer Timer_Rec;
    qint64 m_lastOffset = -1;
    bool m_soundFailed = false;
};
