// iLBC decoder, 20 ms mode: one 38-byte frame into 160 samples of 16-bit PCM at 8000 Hz.
// The output lags the input by 40 samples (the enhancer's look-ahead). A missing frame, a
// frame with the empty-frame bit set and a frame whose values are out of range are all
// concealed from the past signal.
#pragma once

#include "CKQIlbcDsp.h"
#include "CKQIlbcFrame.h"

#include <cstdint>

namespace kqilbc {

class TKQIlbcDecoder
{
public:
    TKQIlbcDecoder() { reset(); }
    // Back to the state of a fresh decoder.
    void reset();
    // Decodes one frame of kFrameBytes bytes; frame == nullptr means the frame was lost.
    void decode(const unsigned char* frame, int16_t* out);
    // Whether the last call concealed its frame.
    bool lastConcealed() const { return m_lossCount > 0; }

    static constexpr int kHistLen = 4 * kBlockLen; // residual history for concealment and enhancer
    static constexpr int kDelay = kSubLen;         // enhancer look-ahead

private:
    bool decodeResidual(const TKQIlbcFrame& frame, const float (*syntA)[kLpcLen], float* res) const;
    void conceal(float* res);
    void enhanceBlock(int pos, float* out) const;
    static int pitchLag(const float* x, int end, int len, float* corr);

    float m_lsfDeqOld[kOrder];
    float m_lastA[kLpcLen]; // synthesis filter of the previous frame's last sub-block
    float m_synthHist[kOrder];
    float m_hist[kHistLen]; // decoded residual, newest last
    TKQBiquad m_highPass;
    int m_lossCount = 0;    // frames concealed in a row
    float m_plcGain = 1.0f; // level of the concealed signal against the last good one
    int m_plcLag = 0;
    float m_plcVoicing = 0;
    uint32_t m_seed = 1;
};

} // namespace kqilbc
