#include "roomkit/common/CKQVoiceFrames.h"

#include <gsm.h>

#include <algorithm>
#include <cstring>

QByteArray enc_IlbcFrames(TKQIlbcEncoder encoder, QByteArrayView pcm, qint32 n, qint32* total)
{
    n = std::clamp<qint64>(n, 0, pcm.size() / KQVOICE_PCM_BLOCK);
    QByteArray out(qsizetype(n) * KQVOICE_ILBC_FRAME, '\0');
    qint32 sum = 0;
    for (qint32 i = 0; i < n && encoder; ++i) {
        qint16 samples[KQVOICE_PCM_BLOCK / 2];
        quint8 frame[KQVOICE_ILBC_FRAME] = {};
        std::memcpy(samples, pcm.data() + qsizetype(i) * KQVOICE_PCM_BLOCK, KQVOICE_PCM_BLOCK);
        sum += encoder(samples, frame);
        std::memcpy(out.data() + qsizetype(i) * KQVOICE_ILBC_FRAME, frame, KQVOICE_ILBC_FRAME);
    }
    if (total)
        *total = sum;
    return out;
}

QByteArray dec_IlbcFrames(TKQIlbcDecoder decoder, QByteArrayView frames, qint64 count)
{
    const qint64 n = std::clamp<qint64>(count, 0, frames.size()) / KQVOICE_ILBC_FRAME;
    QByteArray out(qsizetype(n) * KQVOICE_PCM_BLOCK, '\0');
    for (qint64 i = 0; i < n && decoder; ++i) {
        quint8 frame[KQVOICE_ILBC_FRAME];
        qint16 samples[KQVOICE_PCM_BLOCK / 2] = {};
        std::memcpy(frame, frames.data() + i * KQVOICE_ILBC_FRAME, KQVOICE_ILBC_FRAME);
        decoder(frame, samples);
        std::memcpy(out.data() + i * KQVOICE_PCM_BLOCK, samples, KQVOICE_PCM_BLOCK);
    }
    return out;
}

struct TKQGsmDecoder::State
{
    gsm handle = nullptr;
};

TKQGsmDecoder::TKQGsmDecoder() : d(std::make_unique<State>())
{
    reset();
}

TKQGsmDecoder::~TKQGsmDecoder()
{
    if (d->handle)
        gsm_destroy(d->handle);
}

void TKQGsmDecoder::reset()
{
    if (d->handle)
        gsm_destroy(d->handle);
    d->handle = gsm_create();
    int one = 1;
    if (d->handle)
        gsm_option(d->handle, GSM_OPT_WAV49, &one);
    m_carry.clear();
}

QByteArray TKQGsmDecoder::decode(QByteArrayView bytes)
{
    m_carry.append(bytes);
    const qsizetype blocks = m_carry.size() / KQVOICE_GSM_BLOCK;
    QByteArray out(blocks * 640, '\0');
    for (qsizetype b = 0; b < blocks && d->handle; ++b) {
        // One block: a 33-byte frame, then a 32-byte frame.
        gsm_byte block[KQVOICE_GSM_BLOCK];
        std::memcpy(block, m_carry.constData() + b * KQVOICE_GSM_BLOCK, KQVOICE_GSM_BLOCK);
        auto* pcm = reinterpret_cast<gsm_signal*>(out.data() + b * 640);
        if (gsm_decode(d->handle, block, pcm) < 0 || gsm_decode(d->handle, block + 33, pcm + 160) < 0)
            std::memset(pcm, 0, 640);
    }
    m_carry.remove(0, blocks * KQVOICE_GSM_BLOCK);
    return out;
}
