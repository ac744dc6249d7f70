// iLBC encoder, 20 ms mode: 160 samples of 16-bit PCM at 8000 Hz into one 38-byte frame.
#pragma once

#include "CKQIlbcDsp.h"
#include "CKQIlbcFrame.h"

#include <cstdint>

namespace kqilbc {

class TKQIlbcEncoder
{
public:
    TKQIlbcEncoder() { reset(); }
    // Back to the state of a fresh encoder.
    void reset();
    // Codes one frame; returns the number of bytes written (kFrameBytes).
    int encode(const int16_t* pcm, unsigned char* out);
    // Codes one frame into its parameters (what encode packs).
    void encodeFrame(const int16_t* pcm, TKQIlbcFrame& frame);

private:
    static void quantiseLsf(const float* lsf, TKQIlbcFrame& frame, float* lsfDeq);
    static int classify(const float* residual);
    static void encodeState(const float* residual, const float* syntA, const float* weightA, TKQIlbcFrame& frame,
                            float* decoded);
    static void searchCodebook(const float* target, const float* mem, int memLen, int len, const float* weightA,
                               int block, int* cbIndex, int* gainIndex);

    TKQHighPass m_highPass;
    float m_analysisBuf[kAnalysisLen]; // high-passed input: 80 past samples, then the frame
    float m_lsfOld[kOrder];            // unquantised LSFs of the previous frame
    float m_lsfDeqOld[kOrder];         // quantised LSFs of the previous frame
    float m_analysisHist[kOrder];      // A(z) filter memory for the residual
};

} // namespace kqilbc
