// Helpers of the codec tests: the speech fixture and the segmental SNR.
#pragma once

#include "codec/CKQIlbcDsp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace kqcodectest {

constexpr int kFrame = 160;
constexpr int kBytes = 38;
constexpr int kDecoderDelay = 40;

// The committed clip: 8000 Hz, 16-bit little-endian mono, whole frames only.
inline std::vector<int16_t> loadSpeech()
{
    std::vector<int16_t> pcm;
    if (FILE* f = std::fopen(KQ_SOURCE_DIR "/tests/codec/data/speech_8k.raw", "rb")) {
        int16_t buf[4096];
        size_t n;
        while ((n = std::fread(buf, sizeof(int16_t), 4096, f)) > 0)
            pcm.insert(pcm.end(), buf, buf + n);
        std::fclose(f);
    }
    pcm.resize(pcm.size() / kFrame * kFrame);
    return pcm;
}

// The clip as the coder is judged against it: passed through the standard's input and
// output high-pass filters, rounded back to 16 bits.
inline std::vector<int16_t> highPassed(const std::vector<int16_t>& pcm)
{
    std::vector<float> x(pcm.begin(), pcm.end());
    kqilbc::TKQHighPass in = kqilbc::TKQHighPass::input();
    kqilbc::TKQHighPass out = kqilbc::TKQHighPass::output();
    in.filter(x.data(), x.data(), int(x.size()));
    out.filter(x.data(), x.data(), int(x.size()));
    std::vector<int16_t> y(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        y[i] = int16_t(std::lrint(std::clamp(x[i], -32768.0f, 32767.0f)));
    return y;
}

// Mean SNR (dB) over the 20 ms frames of `ref` louder than -50 dBFS, comparing with
// `out` shifted by `delay` samples.
inline double segmentalSnr(const std::vector<int16_t>& ref, const std::vector<int16_t>& out, int delay)
{
    double sum = 0;
    int count = 0;
    for (size_t f = 0; (f + 1) * kFrame + delay <= out.size() && (f + 1) * kFrame <= ref.size(); ++f) {
        double s = 0, e = 0;
        for (int k = 0; k < kFrame; ++k) {
            const double x = ref[f * kFrame + k];
            const double d = x - out[f * kFrame + k + delay];
            s += x * x;
            e += d * d;
        }
        if (s / kFrame > 100.0 * 100.0) {
            sum += 10.0 * std::log10((s + 1.0) / (e + 1.0));
            ++count;
        }
    }
    return count ? sum / count : 0.0;
}

} // namespace kqcodectest
