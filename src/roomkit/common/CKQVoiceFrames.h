// Framing of voice: 20 ms PCM blocks coded as iLBC frames and back, and GSM 6.10
// blocks of older recordings decoded to PCM.
#pragma once

#include "resources/CKQGoResourceMIX.h"

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

constexpr qint32 KQVOICE_PCM_BLOCK = 320; // bytes: 160 samples, 20 ms at 8000 Hz
constexpr qint32 KQVOICE_ILBC_FRAME = 38; // bytes of one iLBC frame
constexpr qint32 KQVOICE_GSM_BLOCK = 65;  // bytes of one GSM 6.10 block (320 samples)
constexpr qint32 KQVOICE_GSM_RATE = 1625; // GSM 6.10 bytes per second

// The n frames of the first n PCM blocks of pcm, laid end to end; total is the sum of
// the sizes the encoder reports. n is clamped to the whole blocks pcm holds, so a
// caller can never make the encoder read past its buffer.
QByteArray enc_IlbcFrames(TKQIlbcEncoder encoder, QByteArrayView pcm, qint32 n, qint32* total = nullptr);
// The frames of one delivered capture buffer: size / 320 blocks.
inline QByteArray enc_IlbcBlock(TKQIlbcEncoder encoder, QByteArrayView pcm, qint32* total = nullptr)
{
    return enc_IlbcFrames(encoder, pcm, qint32(pcm.size() / KQVOICE_PCM_BLOCK), total);
}
// PCM of the whole frames of the first count bytes (count / 38 frames, 320 bytes each).
QByteArray dec_IlbcFrames(TKQIlbcDecoder decoder, QByteArrayView frames, qint64 count);
inline QByteArray dec_IlbcFrames(TKQIlbcDecoder decoder, QByteArrayView frames)
{
    return dec_IlbcFrames(decoder, frames, frames.size());
}

// A GSM 6.10 decoder of 65-byte blocks (two frames each, the wave-file packing). The
// state runs on across calls; a partial block waits for the rest.
class TKQGsmDecoder
{
public:
    TKQGsmDecoder();
    ~TKQGsmDecoder();
    TKQGsmDecoder(const TKQGsmDecoder&) = delete;
    TKQGsmDecoder& operator=(const TKQGsmDecoder&) = delete;
    // PCM (640 bytes per block) of the whole blocks now available.
    QByteArray decode(QByteArrayView bytes);
    void reset();

private:
    struct State;
    std::unique_ptr<State> d;
    QByteArray m_carry;
};
