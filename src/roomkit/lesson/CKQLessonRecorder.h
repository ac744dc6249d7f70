#pragma once
// The teacher's lesson recording: the voice buffer, the stamped board messages and the
// clock in ticks of 100 ms. The room feeds it and asks it for the file.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class TKQLessonRecorder
{
public:
    // A new recording whose message list starts with the initial state ini.
    void start(const QByteArray& ini);
    // One board message (built with tm_mark); nothing unless recording.
    void add(const QByteArray& msg);
    // Voice frames; false when they do not fit the sound buffer (nothing written): the
    // recording must then stop and is kept as it is.
    bool addSound(QByteArrayView frames);
    // One tick; true once the recording reached its longest time.
    bool tick();
    // The compressed recording file of what was recorded (game byte 1 Go, 2 Chinese
    // chess, 3 chess).
    QByteArray fileBytes(qint32 gameByte = 1) const;
    // Ends the recording (the buffers stay until clear).
    void stop();
    void clear();

    bool is_inrecing = false;
    bool is_inpause = false;
    qint32 tm_mark = 0;
    QByteArray rec_sdbts;
    qint32 rec_nowbts_sz = 0;
    QByteArray rec_acbts;
};

// The question before a recording that was not saved is let go.
QString KQRecordingDiscardText();

// Saving a finished recording: the file name is asked for until the file is written or
// the user lets the recording go. A cancelled name asks whether to discard the recording
// (no: the name is asked for again); a file that cannot be written is told, with the
// reason, and the name is asked for again.
struct TKQRecordingSave
{
    std::function<QString()> askName;         // empty when cancelled
    std::function<bool()> confirmDiscard;     // true: the recording is let go
    std::function<void(const QString&)> tell; // a write failure
    // True when the file was written.
    bool save(const QByteArray& bytes) const;
};
