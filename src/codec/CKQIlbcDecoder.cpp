#include "CKQIlbcDecoder.h"

#include <algorithm>
#include <iterator>
#include <cmath>

namespace kqilbc {

namespace {

constexpr int kEnhBlock = 80; // samples enhanced at once
constexpr int kMinLag = 20;
constexpr int kMaxLag = 120;
constexpr float kEnhAlpha = 0.05f; // largest change of a block, relative to its energy
constexpr float kSegWeight[4] = {1.0f, 0.854f, 0.5f, 0.146f};

constexpr int kUpsample = 4;   // segment alignment in quarter samples
constexpr int kInterpHalf = 4; // taps each side of the fractional-delay filter

// Windowed-sinc filters that read a signal a quarter, half and three quarters of a sample
// later: kInterp[q - 1][k] weights x[n - kInterpHalf + 1 + k] for the value at n + q/4.
struct TKQInterpolators
{
    float taps[kUpsample - 1][2 * kInterpHalf];
    TKQInterpolators()
    {
        constexpr double pi = 3.14159265358979323846;
        for (int q = 1; q < kUpsample; ++q) {
            const double frac = double(q) / kUpsample;
            double sum = 0;
            for (int k = 0; k < 2 * kInterpHalf; ++k) {
                const double t = double(k - kInterpHalf + 1) - frac;
                const double sinc = std::sin(pi * t) / (pi * t);
                const double w = 0.5 + 0.5 * std::cos(pi * t / (kInterpHalf + 0.5));
                taps[q - 1][k] = float(sinc * w);
                sum += sinc * w;
            }
            for (float& v : taps[q - 1])
                v = float(v / sum);
        }
    }
};

float dot(const float* a, const float* b, int n)
{
    float s = 0;
    for (int i = 0; i < n; ++i)
        s += a[i] * b[i];
    return s;
}

} // namespace

void TKQIlbcDecoder::reset()
{
    std::copy(kLsfMean, kLsfMean + kOrder, m_lsfDeqOld);
    lsfToLpc(kLsfMean, m_lastA);
    std::fill(std::begin(m_synthHist), std::end(m_synthHist), 0.0f);
    std::fill(std::begin(m_hist), std::end(m_hist), 0.0f);
    m_highPass = TKQBiquad::highPass(kOutputHighPassHz, 8000.0f);
    m_lossCount = 0;
    m_plcGain = 1.0f;
    m_plcLag = kMinLag;
    m_plcVoicing = 0;
    m_seed = 1;
}

bool TKQIlbcDecoder::decodeResidual(const TKQIlbcFrame& frame, const float (*syntA)[kLpcLen], float* res) const
{
    std::fill(res, res + kBlockLen, 0.0f);
    const int statePos = statePosition(frame.start, frame.stateFirst);
    stateConstruct(frame.idxForMax, frame.stateIdx, syntA[frame.start - 1], res + statePos, kStateShortLen);
    TKQIlbcSegment segs[1 + kCodedSubCount];
    const int count = planSegments(frame.start, frame.stateFirst, segs);
    for (int s = 0; s < count; ++s) {
        float mem[kCbMemLen], out[kSubLen];
        segmentMemory(segs[s], res, mem);
        const int* cbIndex = s == 0 ? frame.extraCb : frame.cb[s - 1];
        const int* gainIndex = s == 0 ? frame.extraGain : frame.gain[s - 1];
        if (!codebookConstruct(mem, segs[s].memLen, segs[s].len, cbIndex, gainIndex, out))
            return false;
        segmentWrite(segs[s], out, res);
    }
    return true;
}

int TKQIlbcDecoder::pitchLag(const float* x, int end, int len, float* corr)
{
    const float* cur = x + end - len;
    const float e1 = dot(cur, cur, len);
    int best = kMinLag;
    float bestC = 0;
    float e2 = dot(cur - kMinLag, cur - kMinLag, len); // energy of the segment `lag` back
    for (int lag = kMinLag; lag <= kMaxLag; ++lag) {
        const float* past = cur - lag;
        if (lag > kMinLag)
            e2 = std::max(0.0f, e2 + past[0] * past[0] - past[len] * past[len]);
        const float c = dot(cur, past, len);
        if (c > 0 && e1 > 0 && e2 > 0) {
            const float n = c / std::sqrt(e1 * e2);
            if (n > bestC) {
                bestC = n;
                best = lag;
            }
        }
    }
    *corr = bestC;
    return best;
}

void TKQIlbcDecoder::conceal(float* res)
{
    constexpr int L = kHistLen;
    if (m_lossCount == 0) {
        m_plcLag = pitchLag(m_hist, L, kEnhBlock, &m_plcVoicing);
        m_plcGain = 1.0f;
    }
    ++m_lossCount;
    // The level falls once the loss lasts beyond 40 ms, to silence after 100 ms.
    const int lost = m_lossCount * kBlockLen;
    const float target = lost > 1280 ? 0.0f : lost > 960 ? 0.5f : lost > 640 ? 0.7f : lost > 320 ? 0.9f : 1.0f;
    if (m_plcGain <= 0) {
        std::fill(res, res + kBlockLen, 0.0f); // already faded out
        return;
    }
    const float ratio = target / m_plcGain;
    m_plcGain = target;

    const int lag = m_plcLag;
    float pf = std::clamp((m_plcVoicing - 0.3f) / 0.5f, 0.0f, 1.0f);
    if (m_lossCount > 2)
        pf *= 0.6f; // long losses turn noisier rather than buzzing
    const float norm = 1.0f / std::sqrt(pf * pf + (1 - pf) * (1 - pf));
    const float* cycle = m_hist + L - lag;
    for (int n = 0; n < kBlockLen; ++n) {
        m_seed = m_seed * 1103515245u + 12345u;
        const int pick = int((m_seed >> 8) % unsigned(lag));
        const float noise = ((m_seed >> 30) & 1u ? 1.0f : -1.0f) * cycle[pick];
        const float periodic = cycle[n % lag];
        const float ramp = 1.0f + (ratio - 1.0f) * float(n + 1) / kBlockLen;
        res[n] = ramp * norm * (pf * periodic + (1.0f - pf) * noise);
    }
}

void TKQIlbcDecoder::enhanceBlock(int pos, float* out) const
{
    const float* x = m_hist + pos;
    std::copy(x, x + kEnhBlock, out);
    float corr = 0;
    const int lag = pitchLag(m_hist, pos + kEnhBlock, kEnhBlock, &corr);
    if (corr < 0.3f)
        return;
    const float ex = dot(x, x, kEnhBlock);
    if (ex <= 0)
        return;

    // Pitch-synchronous average of the neighbouring periods, each aligned on the block.
    float z[kEnhBlock];
    std::copy(x, x + kEnhBlock, z);
    float wsum = kSegWeight[0];
    static const TKQInterpolators interp;
    float seg[kEnhBlock], cand[kEnhBlock];
    for (int dir = -1; dir <= 1; dir += 2) {
        int p = pos;
        for (int k = 1; k <= 3; ++k) {
            // Whole-sample search around one pitch period away...
            const int guess = p + dir * lag;
            int best = -1;
            float bestC = 0.3f;
            float corrAt[5] = {};
            for (int j = -2; j <= 2; ++j) {
                const int q = guess + j;
                if (q < 0 || q + kEnhBlock > kHistLen)
                    continue;
                const float* s = m_hist + q;
                const float es = dot(s, s, kEnhBlock);
                const float c = dot(x, s, kEnhBlock);
                if (es > 0 && c > 0) {
                    corrAt[j + 2] = c / std::sqrt(ex * es);
                    if (corrAt[j + 2] > bestC) {
                        bestC = corrAt[j + 2];
                        best = q;
                    }
                }
            }
            if (best < 0)
                break;
            std::copy(m_hist + best, m_hist + best + kEnhBlock, seg);
            // ...then the quarter sample nearest the peak of a parabola through the
            // correlations around the best one.
            const int j = best - guess;
            if (j > -2 && j < 2) {
                const float cm = corrAt[j + 1], c0 = corrAt[j + 2], cp = corrAt[j + 3];
                const float curv = cm - 2.0f * c0 + cp;
                const int off = curv < 0 ? int(std::lrint(0.5f * (cm - cp) / curv * kUpsample)) : 0;
                const int base = off < 0 ? best - 1 : best;
                const int q = off < 0 ? off + kUpsample : off;
                if (off != 0 && off > -kUpsample && off < kUpsample && base - kInterpHalf + 1 >= 0 &&
                    base + kEnhBlock + kInterpHalf <= kHistLen) {
                    const float* t = interp.taps[q - 1];
                    for (int i = 0; i < kEnhBlock; ++i)
                        cand[i] = dot(t, m_hist + base + i - kInterpHalf + 1, 2 * kInterpHalf);
                    const float es = dot(cand, cand, kEnhBlock);
                    const float c = dot(x, cand, kEnhBlock);
                    if (es > 0 && c > 0 && c / std::sqrt(ex * es) > bestC)
                        std::copy(cand, cand + kEnhBlock, seg);
                }
            }
            for (int i = 0; i < kEnhBlock; ++i)
                z[i] += kSegWeight[k] * seg[i];
            wsum += kSegWeight[k];
            p = best;
        }
    }
    if (wsum <= kSegWeight[0])
        return;
    const float ez = dot(z, z, kEnhBlock);
    if (ez <= 0)
        return;
    const float g = std::sqrt(ex / ez);
    float d = 0;
    for (int i = 0; i < kEnhBlock; ++i) {
        z[i] *= g;
        d += (z[i] - x[i]) * (z[i] - x[i]);
    }
    const float mix = d <= kEnhAlpha * ex ? 1.0f : std::sqrt(kEnhAlpha * ex / d);
    for (int i = 0; i < kEnhBlock; ++i)
        out[i] = x[i] + mix * (z[i] - x[i]);
}

void TKQIlbcDecoder::decode(const unsigned char* frame, int16_t* out)
{
    TKQIlbcFrame f;
    float syntA[kSubCount][kLpcLen];
    float res[kBlockLen];
    float lsfDeq[kOrder];
    bool ok = frame != nullptr && f.unpack(frame);
    if (ok) {
        const float* cb = kLsfCodebook;
        int first = 0;
        for (int s = 0; s < kLsfSplits; ++s) {
            std::copy(cb + f.lsf[s] * kLsfDim[s], cb + (f.lsf[s] + 1) * kLsfDim[s], lsfDeq + first);
            cb += kLsfCbSize[s] * kLsfDim[s];
            first += kLsfDim[s];
        }
        lsfStabilise(lsfDeq);
        for (int i = 0; i < kSubCount; ++i) {
            float l[kOrder];
            interpolate(m_lsfDeqOld, lsfDeq, kLsfWeight[i], l, kOrder);
            lsfToLpc(l, syntA[i]);
        }
        ok = decodeResidual(f, syntA, res);
    }
    if (ok) {
        m_lossCount = 0;
        std::copy(lsfDeq, lsfDeq + kOrder, m_lsfDeqOld);
    } else {
        for (auto& a : syntA)
            std::copy(m_lastA, m_lastA + kLpcLen, a);
        conceal(res);
    }

    std::copy(m_hist + kBlockLen, m_hist + kHistLen, m_hist);
    std::copy(res, res + kBlockLen, m_hist + kHistLen - kBlockLen);
    for (float& v : m_hist)
        if (std::fabs(v) < 1e-20f)
            v = 0;

    // Enhanced excitation of the last 40 samples of the previous frame and the first 120
    // of this one, synthesised with the filters those samples belong to.
    float speech[kBlockLen];
    const int first = kHistLen - kBlockLen - kDelay;
    enhanceBlock(first, speech);
    enhanceBlock(first + kEnhBlock, speech + kEnhBlock);
    synthesisFilter(speech, kDelay, m_lastA, m_synthHist);
    for (int i = 1; i < kSubCount; ++i)
        synthesisFilter(speech + i * kSubLen, kSubLen, syntA[i - 1], m_synthHist);
    std::copy(syntA[kSubCount - 1], syntA[kSubCount - 1] + kLpcLen, m_lastA);
    for (float& v : m_synthHist)
        if (std::fabs(v) < 1e-20f || !std::isfinite(v))
            v = 0;

    for (int i = 0; i < kBlockLen; ++i) {
        float y = m_highPass.step(speech[i]);
        if (!std::isfinite(y))
            y = 0;
        out[i] = static_cast<int16_t>(std::lrint(std::clamp(y, -32768.0f, 32767.0f)));
    }
    m_highPass.flushTiny();
    if (!std::isfinite(m_highPass.y1) || !std::isfinite(m_highPass.y2))
        m_highPass.reset();
}

} // namespace kqilbc
