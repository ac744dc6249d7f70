/*
 * Joins one capture and one playback device to the iLBC coder of a lesson room. Captured sound
 * runs from the input's FOnData through encode to onFrames; received packets run from play through
 * the decoder to the output. Both directions share the kit copied at construction, and a missing
 * encoder or decoder just silences its direction. The free functions supply a notice text and the
 * indicator picture.
 */
#include "roomkit/lesson/CKQLessonVoice.h"

#include "resources/CKQGOLangDic.h"

#include <QPainter>
#include <QPolygon>

TKQLessonVoice::TKQLessonVoice(QObject* owner, const TKQLessonVoiceKit& kit)
    : m_kit(kit)
    , m_in(std::make_unique<TACMWaveIn>(owner, kit.devices))
    , m_out(std::make_unique<TACMWaveOut>(owner, kit.devices))
{
    m_in->set_SoundRule(kit.rule);
    m_out->set_SoundRule(kit.rule);
    m_in->FOnData = [this](const char* data, qint32 size) {
        // Sound captured while onFrames is not set is dropped before it is coded.
        if (size <= 0 || !onFrames)
            return;
        const QByteArray frames = encode(QByteArrayView(data, size));
        if (!frames.isEmpty())
            onFrames(frames);
    };
}

TKQLessonVoice::~TKQLessonVoice()
{
    // The callback captures this, so it is taken away before closing; a buffer delivered during
    // Close then finds no handler.
    m_in->FOnData = nullptr;
    m_in->Close();
    m_out->Close();
}

void TKQLessonVoice::openPlayback(qint32 volume)
{
    m_out->Close();
    m_out->set_OpenVolume(volume);
    m_out->OpenByFormat_Ilbc();
}

void TKQLessonVoice::closePlayback()
{
    m_out->Close();
}

void TKQLessonVoice::openCapture(qint32 volume)
{
    // An open capture is left alone, so a new volume does not reach it here.
    if (!m_in->closed)
        return;
    m_in->set_Volume(volume);
    m_in->OpenByFormat_Ilbc();
}

void TKQLessonVoice::closeCapture()
{
    m_in->Close();
}

bool TKQLessonVoice::play(QByteArrayView frames)
{
    if (m_out->closed || !m_kit.decoder)
        return false;
    const QByteArray pcm = dec_IlbcFrames(m_kit.decoder, frames);
    if (pcm.isEmpty())
        return false;
    m_out->PlayBack(pcm.constData(), qint32(pcm.size()));
    return true;
}

QByteArray TKQLessonVoice::encode(QByteArrayView pcm) const
{
    return m_kit.encoder ? enc_IlbcBlock(m_kit.encoder, pcm) : QByteArray();
}

namespace KQLessonVoice {

QString micNotice(const TKQGOLangDic& L, qint32 opmark, const QString& nick)
{
    // Mark 1 gives the microphone (the nickname goes into the text), 3 takes it back, 4
    // its holder left; no other mark has a notice.
    switch (opmark) {
    case 1:
        // The text is copied first because replace changes its string in place.
        return nick.isEmpty() ? L.SCM_PUNT1
                              : QString(L.SCM_PUNT1).replace(QStringLiteral("%1%"), nick, Qt::CaseInsensitive);
    case 3:
        return L.SCM_PUNT3;
    case 4:
        return L.SCM_PUNT8;
    default:
        return {};
    }
}

QPixmap soundPicture(bool on)
{
    QPixmap pm(22, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? QColor(30, 140, 60) : QColor(150, 150, 150));
    p.drawRect(2, 6, 5, 6);
    p.drawPolygon(QPolygon({QPoint(7, 6), QPoint(13, 1), QPoint(13, 17), QPoint(7, 12)}));
    p.setPen(QPen(on ? QColor(30, 140, 60) : QColor(190, 40, 40), 2));
    if (on) {
        // Angles are in sixteenths of a degree: the arc starts at -60 and spans 120, so it bulges
        // to the right.
        p.drawArc(12, 4, 6, 10, -60 * 16, 120 * 16);
        p.drawArc(13, 1, 8, 16, -60 * 16, 120 * 16);
    } else {
        p.drawLine(15, 5, 21, 13);
        p.drawLine(21, 5, 15, 13);
    }
    return pm;
}

} // namespace KQLessonVoice
