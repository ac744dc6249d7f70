// iLBC decoder, 20 ms mode: one 38-byte frame into 160 samples of 16-bit PCM at 8000 Hz.
// The output lags the input by 40 samples (the enhancer's look-ahead). A missing frame, a
// frame with the empty-frame bit set and a frame whose start state lies outside it are
// concealed from the past signal.
#pragma once

#include "CKQIlbcDsp.h"
#include "CKQIlbcEnhancer.h"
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

    static constexpr int kDelay = TKQIlbcEnhancer::kDelay;

private:
    static void decodeResidual(const TKQIlbcFrame& frame, const float (*syntA)[kLpcLen], float* res);
    void conceal(float* res);

    float m_lsfDeqOld[kOrder];
    float m_oldSyntA[kSubCount][kLpcLen]; // synthesis filters of the previous frame
    float m_synthHist[kOrder];
    TKQHighPass m_highPass;
    TKQIlbcEnhancer m_enhancer;
    int m_lastLag = 20; // pitch lag the enhancer found last
    bool m_prevConcealed = false;

    // Concealment: the last frame's excitation and filter, the lag and periodicity used
    // through a run of lost frames.
    float m_prevResidual[kBlockLen];
    float m_prevLpc[kLpcLen];
    int m_lossCount = 0; // frames concealed in a row
    int m_plcLag = 120;
    float m_plcPeriodicity = 0;
    uint32_t m_seed = 777;
};

} // namespace kqilbc
