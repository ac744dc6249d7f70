#pragma once
// What the lesson rooms of every game share about voice: the capture and playback pair
// a room opens (iLBC frames out, iLBC frames in), the room notice of a microphone
// operation and the picture of the voice indicator.
#include "roomkit/common/CKQACMWave.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>

class QObject;
class TKQGOLangDic;

// What a room's voice takes from the main window when it is made.
struct TKQLessonVoiceKit
{
    IKQWaveDevices* devices = nullptr; // none: the machine's own devices
    TKQSoundRule rule;
    TKQIlbcEncoder encoder = nullptr;
    TKQIlbcDecoder decoder = nullptr;
};

// The capture and playback of one room. Every filled capture buffer is coded into iLBC
// frames and handed to onFrames; received frames are decoded and queued while the
// playback is open. Where the machine has no audio device both stay closed.
class TKQLessonVoice
{
public:
    TKQLessonVoice(QObject* owner, const TKQLessonVoiceKit& kit);
    ~TKQLessonVoice();
    TKQLessonVoice(const TKQLessonVoice&) = delete;
    TKQLessonVoice& operator=(const TKQLessonVoice&) = delete;

    std::function<void(const QByteArray& frames)> onFrames;

    // Opening applies the volume (0 .. 100) first.
    void openPlayback(qint32 volume);
    void closePlayback();
    void openCapture(qint32 volume);
    void closeCapture();
    bool playbackOpen() const { return !m_out->closed; }
    bool captureOpen() const { return !m_in->closed; }
    // The whole frames of a received packet played; false when nothing was queued.
    bool play(QByteArrayView frames);
    // The frames of a captured buffer (its whole 320-byte blocks only).
    QByteArray encode(QByteArrayView pcm) const;

    TACMWaveIn& in() const { return *m_in; }
    TACMWaveOut& out() const { return *m_out; }

private:
    TKQLessonVoiceKit m_kit;
    std::unique_ptr<TACMWaveIn> m_in;
    std::unique_ptr<TACMWaveOut> m_out;
};

namespace KQLessonVoice {
// The room notice of a microphone operation mark (empty for a mark without one), for a
// user's nickname or, empty, for the teacher.
QString micNotice(const TKQGOLangDic& L, qint32 opmark, const QString& nick);
// The small picture of the voice indicator, on or off.
QPixmap soundPicture(bool on);
} // namespace KQLessonVoice
