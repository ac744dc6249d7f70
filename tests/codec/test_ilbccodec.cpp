// Encoder and decoder together: quality on speech, silence, concealment of lost frames
// and robustness against damaged frames.
#include "CKQCodecTestUtil.h"
#include "codec/CKQIlbcDecoder.h"
#include "codec/CKQIlbcEncoder.h"
#include "codec/CKQIlbcEnhancer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

using namespace kqilbc;
using namespace kqcodectest;

namespace {

// Encodes a clip into frames.
std::vector<std::vector<unsigned char>> encodeAll(const std::vector<int16_t>& pcm)
{
    // One encoder runs through the whole clip, because the coder carries its filter memories and
    // earlier speech from frame to frame.
    TKQIlbcEncoder enc;
    std::vector<std::vector<unsigned char>> frames;
    // The division drops an incomplete last frame, and a clip shorter than 160 samples gives no
    // frames at all.
    for (size_t f = 0; f < pcm.size() / kFrame; ++f) {
        std::vector<unsigned char> b(kBytes);
        EXPECT_EQ(enc.encode(&pcm[f * kFrame], b.data()), kBytes);
        frames.push_back(b);
    }
    return frames;
}

// Decodes frames; the frames listed in `lost` are not given to the decoder.
std::vector<int16_t> decodeAll(const std::vector<std::vector<unsigned char>>& frames, const std::vector<int>& lost = {})
{
    // The decoder must also live for the whole clip: what it kept from earlier frames is what it
    // fills a gap with.
    TKQIlbcDecoder dec;
    std::vector<int16_t> out(frames.size() * kFrame);
    for (size_t f = 0; f < frames.size(); ++f) {
        const bool isLost = std::find(lost.begin(), lost.end(), int(f)) != lost.end();
        // A null pointer stands for a lost frame. The decoder still has its 160 output samples to
        // fill, so frame f always lands at f * 160 and later frames stay aligned.
        dec.decode(isLost ? nullptr : frames[f].data(), &out[f * kFrame]);
        // This holds both ways: a lost frame must be reported as concealed, and a frame from our
        // own encoder must never be.
        EXPECT_EQ(dec.lastConcealed(), isLost);
    }
    return out;
}

// Largest jump between neighbouring samples. The sample at `from` is compared with the one before
// it, so a click right at the join counts too. The range starts at 1 at the earliest and is cut at
// the end of the signal.
int maxStep(const std::vector<int16_t>& x, size_t from, size_t to)
{
    int m = 0;
    for (size_t i = std::max<size_t>(from, 1); i < to && i < x.size(); ++i)
        m = std::max(m, std::abs(int(x[i]) - int(x[i - 1])));
    return m;
}

// Mean square per sample. Unlike maxStep it does not cut the range, so callers keep from < to <=
// x.size(); an empty range would divide zero by zero.
double energy(const std::vector<int16_t>& x, size_t from, size_t to)
{
    double e = 0;
    for (size_t i = from; i < to; ++i)
        e += double(x[i]) * x[i];
    return e / double(to - from);
}

// The first frame of the clip whose energy is at least `level` times the mean.
int loudFrame(const std::vector<int16_t>& pcm, int from, double level)
{
    // The yardstick is the whole clip, pauses included. With a level of 2.0 a frame must lie more
    // than 3 dB above that mean.
    const double mean = energy(pcm, 0, pcm.size());
    for (int f = from; (f + 1) * kFrame <= int(pcm.size()); ++f)
        if (energy(pcm, f * kFrame, (f + 1) * kFrame) > level * mean)
            return f;
    // With no frame loud enough the caller still gets a usable index, its own starting point.
    return from;
}

TEST(IlbcCodec, SpeechKeepsASegmentalSnrOfAtLeast10dB)
{
    const std::vector<int16_t> speech = loadSpeech();
    // loadSpeech returns an empty clip when the file cannot be opened, so this stops the test
    // there rather than measuring nothing.
    ASSERT_GT(speech.size(), size_t(100 * kFrame));
    // Only the reference is filtered; the encoder is given the clip as it is. Against the raw
    // clip, the low frequencies taken out by the filters would count as coding error.
    const std::vector<int16_t> ref = highPassed(speech);
    const std::vector<int16_t> out = decodeAll(encodeAll(speech));
    const double snr = segmentalSnr(ref, out, kDecoderDelay);
    std::printf("segmental SNR on the speech clip: %.2f dB\n", snr);
    EXPECT_GE(snr, 10.0);
    // The decoder's delay is the enhancer's 40 samples: other alignments match worse.
    for (int d : {0, 20, 39, 41, 60})
        EXPECT_LT(segmentalSnr(ref, out, d), snr) << d;
}

TEST(IlbcCodec, SilenceStaysNearSilence)
{
    const std::vector<int16_t> silence(50 * kFrame, 0);
    const std::vector<int16_t> out = decodeAll(encodeAll(silence));
    int peak = 0;
    for (int16_t v : out)
        peak = std::max(peak, std::abs(int(v)));
    // An absolute bound is needed here: segmentalSnr skips quiet frames and would return 0 for an
    // all-zero clip.
    EXPECT_LE(peak, 4);
}

TEST(IlbcCodec, QuietNoiseStaysQuiet)
{
    // The fixed seed repeats the same noise on each run. At a deviation of 30 the noise lies below
    // the level of 100 that segmentalSnr asks for, so energies are compared instead.
    std::mt19937 rng(3);
    std::normal_distribution<float> noise(0.0f, 30.0f);
    std::vector<int16_t> in(50 * kFrame);
    for (int16_t& v : in)
        v = int16_t(noise(rng));
    const std::vector<int16_t> out = decodeAll(encodeAll(in));
    // The first 10 frames, 200 ms, are left out as starting time. Four times the energy is twice
    // the amplitude: noise near 900 per sample may come out at up to about 3600.
    EXPECT_LT(energy(out, 10 * kFrame, out.size()), 4.0 * energy(in, 10 * kFrame, in.size()));
}

struct LossCase
{
    const char* name;
    int count; // frames lost in a row, from a loud voiced frame
};

const LossCase kLosses[] = {{"one frame", 1}, {"two frames", 2}, {"four frames", 4}};

TEST(IlbcCodec, LostFramesAreConcealedWithoutAClick)
{
    const std::vector<int16_t> speech = loadSpeech();
    const auto frames = encodeAll(speech);
    const std::vector<int16_t> clean = decodeAll(frames);
    // The undamaged decode sets the limit: a click would be a step larger than any the speech
    // makes by itself.
    const int cleanStep = maxStep(clean, 0, clean.size());
    for (const LossCase& c : kLosses) {
        SCOPED_TRACE(c.name);
        // Starting the search at frame 20 gives the decoder speech to conceal from, and keeps the
        // frame before the gap, measured below, inside the clip.
        for (int at : {loudFrame(speech, 20, 2.0), loudFrame(speech, 100, 2.0)}) {
            std::vector<int> lost;
            for (int k = 0; k < c.count; ++k)
                lost.push_back(at + k);
            const std::vector<int16_t> out = decodeAll(frames, lost);
            // From the lost frames (as heard, 40 samples late) to two frames after them.
            const size_t from = size_t(at) * kFrame + kDecoderDelay;
            // The two frames received after the gap are included, since the decoder resumes there
            // from concealed history. With one frame lost at 20, the range runs from 3240 to 3720,
            // three frames.
            const size_t to = size_t(at + c.count + 2) * kFrame + kDecoderDelay;
            EXPECT_LE(maxStep(out, from, to), cleanStep) << "at frame " << at;
            // The gap is filled, not silent, and not louder than the speech around it.
            const double e = energy(out, from, from + kFrame);
            // The bounds are about 13 dB below and 6 dB above. The upper one takes the louder of
            // the speech before and during the gap, so an onset inside the gap does not fail the
            // test.
            const double before = energy(clean, from - kFrame, from);
            EXPECT_GT(e, 0.05 * before) << "at frame " << at;
            EXPECT_LT(e, 4.0 * std::max(before, energy(clean, from, from + kFrame))) << "at frame " << at;
        }
    }
}

TEST(IlbcCodec, LongLossFadesToSilence)
{
    const std::vector<int16_t> speech = loadSpeech();
    const auto frames = encodeAll(speech);
    const int at = loudFrame(speech, 20, 2.0);
    std::vector<int> lost;
    for (int k = 0; k < 12; ++k)
        lost.push_back(at + k);
    const std::vector<int16_t> out = decodeAll(frames, lost);
    // After 100 ms the concealment is silent; what is heard then is the filter dying away.
    const size_t tail = size_t(at + 11) * kFrame;
    // The tail is taken without the delay, so it ends exactly with the output of the last lost
    // frame; 40 samples more would let in the first received one. The loud start of the gap is
    // taken as heard, with the delay.
    const size_t first = size_t(at) * kFrame + kDecoderDelay;
    EXPECT_LT(energy(out, tail, tail + kFrame), 1e-3 * energy(out, first, first + kFrame));
}

TEST(IlbcCodec, RandomBytesNeverBreakTheDecoder)
{
    const std::vector<int16_t> speech = loadSpeech();
    const auto frames = encodeAll(speech);
    std::mt19937 rng(11);
    TKQIlbcDecoder dec;
    std::vector<int16_t> out(kFrame);
    int concealed = 0;
    // Every third frame is a good one, so intact data also meets the state that damaged frames
    // leave behind.
    for (int n = 0; n < 3000; ++n) {
        std::vector<unsigned char> b(kBytes);
        if (n % 3 == 0) {
            b = frames[size_t(n) % frames.size()]; // good frames between damaged ones
        } else {
            for (auto& c : b)
                c = static_cast<unsigned char>(rng());
            // Among the damaged frames, multiples of 7 become constant: n = 7 is all ones, n = 14
            // all zeros, while n = 21 is a good frame and never gets here.
            if (n % 7 == 0)
                std::fill(b.begin(), b.end(), n % 2 ? 0xFF : 0x00);
        }
        dec.decode(b.data(), out.data());
        concealed += dec.lastConcealed();
    }
    EXPECT_GT(concealed, 0); // damaged frames with start 0 or a bad index are concealed
    // Speech decodes as before once the decoder is reset.
    dec.reset();
    // A new decoder is the measure for reset(): the samples must match exactly, so anything left
    // over from the 3000 frames that affects the output shows up.
    TKQIlbcDecoder fresh;
    std::vector<int16_t> a(kFrame), b(kFrame);
    for (int f = 0; f < 20; ++f) {
        dec.decode(frames[size_t(f)].data(), a.data());
        fresh.decode(frames[size_t(f)].data(), b.data());
        EXPECT_EQ(a, b);
    }
}

TEST(IlbcCodec, LoudestFramesDoNotOverflow)
{
    // Full-scale square waves and clipping-level noise code without wrapping around.
    std::vector<int16_t> in(40 * kFrame);
    std::mt19937 rng(5);
    // The first 20 frames are a square wave that flips every 20 samples, 200 Hz at 8000 Hz; the
    // rest is noise over the full 16-bit range.
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = i < in.size() / 2 ? ((i / 20) % 2 ? 32767 : -32768) : int16_t(rng());
    const std::vector<int16_t> out = decodeAll(encodeAll(in));
    // Only the square wave is measured, from frame 5 to 19. The noise half is checked for coding
    // and decoding without concealment, inside the helpers.
    EXPECT_GT(energy(out, 5 * kFrame, 20 * kFrame), 0.1 * energy(in, 5 * kFrame, 20 * kFrame));
}

TEST(IlbcDsp, LsfAndLpcConvertBackAndForth)
{
    // Each row rises strictly between 0 and pi, as line spectral frequencies must. The second has
    // pairs only 0.1 apart, the third is evenly spaced.
    const float cases[][kOrder] = {
        {0.281738f, 0.445801f, 0.663330f, 0.962524f, 1.251831f, 1.533081f, 1.850586f, 2.137817f, 2.481445f, 2.777344f},
        {0.1f, 0.2f, 0.5f, 0.6f, 1.0f, 1.1f, 1.9f, 2.0f, 2.8f, 2.9f},
        {0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.4f, 2.7f, 3.0f},
    };
    for (const auto& lsf : cases) {
        float a[kLpcLen], back[kOrder];
        lsfToLpc(lsf, a);
        // The conversion can report failure, and `back` is compared only after it succeeds.
        ASSERT_TRUE(lpcToLsf(a, back));
        for (int i = 0; i < kOrder; ++i)
            EXPECT_NEAR(back[i], lsf[i], 1e-4f) << i;
    }
}

TEST(IlbcEnhancer, NoisyPitchCyclesComeOutCloserToTheirCleanShape)
{
    // A periodic excitation with white noise over it; whole and fractional periods across
    // the pitch range. The output lags by 40 samples.
    for (double period : {40.0, 57.0, 83.5, 110.0}) {
        SCOPED_TRACE(period);
        constexpr int n = 40 * kFrame;
        std::mt19937 rng(1);
        std::normal_distribution<float> noise(0.0f, 300.0f);
        std::vector<float> clean(n), noisy(n), out(n);
        for (int i = 0; i < n; ++i) {
            const double ph = std::fmod(double(i), period) / period;
            // The power of the clean signal is 625000 and that of the noise 90000, so the enhancer
            // starts from about 8.4 dB.
            clean[i] = float(1000.0 * (std::sin(2 * M_PI * ph) + 0.5 * std::sin(6 * M_PI * ph)));
            noisy[i] = clean[i] + noise(rng);
        }
        TKQIlbcEnhancer enh;
        // The blocks go in one after another through the same enhancer, as its delayed output
        // needs samples from the block before.
        for (int f = 0; f < n / kFrame; ++f)
            enh.process(&noisy[size_t(f) * kFrame], &out[size_t(f) * kFrame], false);
        double before = 0, after = 0;
        // The first 10 frames are skipped while the enhancer gathers past cycles. The bound keeps
        // the delayed index inside `out`.
        for (int i = 10 * kFrame; i + TKQIlbcEnhancer::kDelay < n; ++i) {
            before += (noisy[i] - clean[i]) * (noisy[i] - clean[i]);
            after += (out[i + TKQIlbcEnhancer::kDelay] - clean[i]) * (out[i + TKQIlbcEnhancer::kDelay] - clean[i]);
        }
        // More than 3 dB means that less than about half of the noise energy is left.
        EXPECT_GT(10.0 * std::log10(before / after), 3.0);
    }
}

struct LsfCheckCase
{
    const char* name;
    float in[kOrder];
    float out[kOrder];
};

// In the second row 0.66 and 0.67 each move by 0.0195. In the third, 0.68 first becomes 0.70 +
// 0.0195 = 0.7195, and then 0.70 and 0.7195 each move by 0.0195, to 0.6805 and 0.739.
const LsfCheckCase kLsfChecks[] = {
    {"separated LSFs stay",
     {0.28f, 0.45f, 0.66f, 0.96f, 1.25f, 1.53f, 1.85f, 2.14f, 2.48f, 2.78f},
     {0.28f, 0.45f, 0.66f, 0.96f, 1.25f, 1.53f, 1.85f, 2.14f, 2.48f, 2.78f}},
    {"a close pair is pulled apart",
     {0.28f, 0.45f, 0.66f, 0.67f, 1.25f, 1.53f, 1.85f, 2.14f, 2.48f, 2.78f},
     {0.28f, 0.45f, 0.6405f, 0.6895f, 1.25f, 1.53f, 1.85f, 2.14f, 2.48f, 2.78f}},
    // Crossed: the upper one goes just above the lower, then both are pulled apart.
    {"a crossed pair is put in order",
     {0.28f, 0.45f, 0.70f, 0.68f, 1.25f, 1.53f, 1.85f, 2.14f, 2.48f, 2.78f},
     {0.28f, 0.45f, 0.6805f, 0.739f, 1.25f, 1.53f, 1.85f, 2.14f, 2.48f, 2.78f}},
    {"the lowest is kept above 0.01",
     {0.0f, 0.45f, 0.66f, 0.96f, 1.25f, 1.53f, 1.85f, 2.14f, 2.48f, 2.78f},
     {0.01f, 0.45f, 0.66f, 0.96f, 1.25f, 1.53f, 1.85f, 2.14f, 2.48f, 2.78f}},
};

TEST(IlbcDsp, DecodedLsfsAreCheckedAsTheStandardChecksThem)
{
    for (const LsfCheckCase& c : kLsfChecks) {
        SCOPED_TRACE(c.name);
        float lsf[kOrder];
        // lsfCheck works in place, so it gets a copy of the constant row.
        std::copy(c.in, c.in + kOrder, lsf);
        lsfCheck(lsf);
        // All values are compared, so neighbours of a corrected pair must stay where they were.
        for (int i = 0; i < kOrder; ++i)
            EXPECT_NEAR(lsf[i], c.out[i], 1e-5f) << i;
    }
}

} // namespace
