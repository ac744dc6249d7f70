// The decoder's enhancer: pitch-synchronous smoothing of the decoded excitation. Each
// 80-sample block is replaced by a weighted mean of the pitch cycles around it (three
// before, three after, aligned to a quarter sample), limited to a small change of the
// block. It looks 40 samples ahead, so its output lags its input by 40 samples.
#pragma once

#include "CKQIlbcTables.h"

namespace kqilbc {

class TKQIlbcEnhancer
{
public:
    static constexpr int kBlock = 80;                // samples enhanced at once
    static constexpr int kBlocks = 8;                // blocks of history kept
    static constexpr int kBufLen = kBlocks * kBlock; // 640
    static constexpr int kDelay = kBlock / 2;        // look-ahead

    TKQIlbcEnhancer() { reset(); }
    void reset();
    // Takes the next frame of excitation `in` (kBlockLen samples) and writes the enhanced
    // excitation of the 160 samples that end kDelay samples before the end of `in`.
    // afterConcealment: the previous frame was concealed; its last 40 samples are then
    // blended with a backward prediction from `in`. Returns the pitch lag last found.
    int process(const float* in, float* out, bool afterConcealment);

private:
    void enhanceBlock(int centre, float* out) const;
    void refine(float* seg, float* startPos, int centre, float estimate) const;

    float m_buf[kBufLen];
    float m_period[kBlocks]; // pitch period of each block of m_buf
};

} // namespace kqilbc
