#pragma once
// The teacher's lesson recording: the voice buffer, the stamped board messages and the
// clock in ticks of 100 ms. The room feeds it and asks it for the file.
#include <QByteArray>
#include <QByteArrayView>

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
    // The compressed recording file (game byte 1) of what was recorded.
    QByteArray fileBytes() const;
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
