/*
 * Turns iLBC frames into 16-bit PCM, 160 samples a call. decode either unpacks a frame and
 * rebuilds its filters and residual, or has conceal make a residual out of the previous one. Both
 * paths then run through the same enhancer, synthesis filter and high-pass. Filters, residual,
 * pitch lag and filter memories carry over from call to call, so frames must come in playing
 * order, a lost one as a null pointer, and reset belongs before an unrelated stream.
 */
#include "CKQIlbcDecoder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kqilbc {

namespace {

// Correlation of the last `range` samples of x[0..len) with the samples `lag` before them:
// the squared correlation over the lagged energy, the pitch gain and the normalised
// correlation.
void lagCorrelation(const float* x, int len, int lag, int range, float* cc, float* gain, float* norm)
{
    // The first lagged sample must not lie before x[0]. With len 160, range 60 and lag 123 the
    // range shrinks to 37, so the sum starts at i = 123.
    if (len - range - lag < 0)
        range = len - lag;
    float c = 0, eLag = 0, e = 0;
    for (int i = len - range; i < len; ++i) {
        c += x[i] * x[i - lag];
        eLag += x[i - lag] * x[i - lag];
        e += x[i] * x[i];
    }
    if (eLag > 0) {
        *cc = c * c / eLag;
        *gain = std::fabs(c / eLag);
        *norm = std::fabs(c) / (std::sqrt(eLag) * std::sqrt(e));
    } else {
        *cc = *gain = *norm = 0;
    }
}

} // namespace

void TKQIlbcDecoder::reset()
{
    std::copy(lsfmeanTbl, lsfmeanTbl + kOrder, m_lsfDeqOld);
    for (auto& a : m_oldSyntA) {
        std::fill(std::begin(a), std::end(a), 0.0f);
        // A filter of 1 followed by zeros passes its input unchanged; the first 40 output samples
        // use it, as no earlier frame exists.
        a[0] = 1.0f;
    }
    std::fill(std::begin(m_synthHist), std::end(m_synthHist), 0.0f);
    m_highPass = TKQHighPass::output();
    m_enhancer.reset();
    m_lastLag = 20;
    m_prevConcealed = false;
    std::fill(std::begin(m_prevResidual), std::end(m_prevResidual), 0.0f);
    std::fill(std::begin(m_prevLpc), std::end(m_prevLpc), 0.0f);
    m_prevLpc[0] = 1.0f;
    m_lossCount = 0;
    m_plcLag = 120;
    m_plcPeriodicity = 0;
    m_seed = 777;
}

void TKQIlbcDecoder::decodeResidual(const TKQIlbcFrame& frame, const float (*syntA)[kLpcLen], float* res)
{
    std::fill(res, res + kBlockLen, 0.0f);
    const int statePos = statePosition(frame.start, frame.stateFirst);
    // The state spans subframes start - 1 and start, counted from 0, and is shaped with the filter
    // of the first of them.
    stateConstruct(frame.idxForMax, frame.stateIdx, syntA[frame.start - 1], res + statePos, kStateShortLen);
    TKQIlbcSegment segs[1 + kCodedSubCount];
    const int count = planSegments(frame.start, frame.stateFirst, segs);
    for (int s = 0; s < count; ++s) {
        float mem[kCbMemLen], out[kSubLen];
        // The memory is taken from res as filled so far, so the segments must be decoded in the
        // planned order.
        segmentMemory(segs[s], res, mem);
        const int* cbIndex = s == 0 ? frame.extraCb : frame.cb[s - 1];
        const int* gainIndex = s == 0 ? frame.extraGain : frame.gain[s - 1];
        codebookConstruct(mem, segs[s].memLen, segs[s].len, cbIndex, gainIndex, out);
        segmentWrite(segs[s], out, res);
    }
}

// Continues the previous residual by pitch repetition and noise. decode stores the result as
// m_prevResidual, so in a run of losses each frame continues the concealed one before it.
void TKQIlbcDecoder::conceal(float* res)
{
    ++m_lossCount;
    int lag = m_plcLag;
    float periodicity = m_plcPeriodicity;
    // Only the first loss of a run searches for a lag; later ones reuse the stored lag and
    // periodicity.
    if (m_lossCount == 1) {
        // The best pitch lag near the enhancer's, over the last 60 samples.
        float maxcc, gain, cc, g, p;
        lag = m_lastLag - 3;
        lagCorrelation(m_prevResidual, kBlockLen, lag, 60, &maxcc, &gain, &periodicity);
        for (int l = m_lastLag - 2; l <= m_lastLag + 3; ++l) {
            lagCorrelation(m_prevResidual, kBlockLen, l, 60, &cc, &g, &p);
            if (cc > maxcc) {
                maxcc = cc;
                lag = l;
                periodicity = p;
            }
        }
    }
    // The level falls with the length of the loss: 0.9 from 40 ms, 0.7 from 80 ms, 0.5 from
    // 120 ms, silence from 160 ms.
    const int lost = m_lossCount * kBlockLen;
    // Each lost frame adds 160 samples: the first two keep full level, the third and fourth get
    // 0.9, and the ninth, at 1440, is silent.
    const float useGain = lost > 4 * 320   ? 0.0f
                          : lost > 3 * 320 ? 0.5f
                          : lost > 2 * 320 ? 0.7f
                          : lost > 320     ? 0.9f
                                           : 1.0f;
    // Pitch repetition and noise mixed by the periodicity.
    const float root = std::sqrt(periodicity);
    // A periodicity of 0.3025 has the root 0.55, which gives half pitch and half noise.
    const float pitchFact = root > 0.7f ? 1.0f : root > 0.4f ? (root - 0.4f) / (0.7f - 0.4f) : 0.0f;
    // Twice a short lag, so that one cycle is not repeated over and over.
    const int useLag = lag < 80 ? 2 * lag : lag;
    float noise[kBlockLen];
    float energy = 0;
    for (int i = 0; i < kBlockLen; ++i) {
        // The seed steps through a 31-bit congruential sequence, so the noise is repeatable after
        // reset. It picks lags of 50 to 119, which stay inside the 160 stored samples.
        m_seed = (m_seed * 69069u + 1u) & 0x7fffffffu;
        const int randLag = 50 + int(m_seed % 70u);
        int pick = i - randLag;
        noise[i] = pick < 0 ? m_prevResidual[kBlockLen + pick] : noise[pick];
        pick = i - useLag;
        // Once i reaches useLag, the source is this frame's own output, already scaled, so the
        // level is applied to it again.
        const float periodic = pick < 0 ? m_prevResidual[kBlockLen + pick] : res[pick];
        const float level = i < 80 ? useGain : 0.95f * useGain;
        res[i] = level * (pitchFact * periodic + (1.0f - pitchFact) * noise[i]);
        energy += res[i] * res[i];
    }
    // A quiet result is replaced by noise alone, faded the same way.
    if (std::sqrt(energy / float(kBlockLen)) < 30.0f)
        for (int i = 0; i < kBlockLen; ++i)
            res[i] = useGain * noise[i];
    m_plcLag = lag;
    m_plcPeriodicity = periodicity;
}

void TKQIlbcDecoder::decode(const unsigned char* frame, int16_t* out)
{
    TKQIlbcFrame f;
    float syntA[kSubCount][kLpcLen];
    float res[kBlockLen];
    const bool ok = frame != nullptr && f.unpack(frame);
    if (ok) {
        float lsfDeq[kOrder];
        const float* cb = lsfCbTbl;
        int first = 0;
        for (int s = 0; s < kLsfSplits; ++s) {
            const int dim = dim_lsfCbTbl[s];
            // The split codebooks lie one behind the other in a single table; cb moves past each
            // whole codebook, first past the coefficients already filled.
            std::copy(cb + f.lsf[s] * dim, cb + (f.lsf[s] + 1) * dim, lsfDeq + first);
            cb += size_lsfCbTbl[s] * dim;
            first += dim;
        }
        lsfCheck(lsfDeq);
        for (int i = 0; i < kSubCount; ++i) {
            float l[kOrder];
            interpolate(m_lsfDeqOld, lsfDeq, lsf_weightTbl_20ms[i], l, kOrder);
            lsfToLpc(l, syntA[i]);
        }
        // The old LSFs may be replaced only now, since every subframe above blends them with the
        // new ones.
        std::copy(lsfDeq, lsfDeq + kOrder, m_lsfDeqOld);
        decodeResidual(f, syntA, res);
        m_lossCount = 0;
        std::copy(syntA[kSubCount - 1], syntA[kSubCount - 1] + kLpcLen, m_prevLpc);
    } else {
        conceal(res);
        for (auto& a : syntA)
            std::copy(m_prevLpc, m_prevLpc + kLpcLen, a);
    }
    std::copy(res, res + kBlockLen, m_prevResidual);

    // Enhanced excitation of the last 40 samples of the previous frame and the first 120
    // of this one, synthesised with the filters those samples belong to.
    float speech[kBlockLen];
    // The enhancer needs to know about the previous frame here, so m_prevConcealed takes this
    // frame's outcome only after the call.
    m_lastLag = m_enhancer.process(res, speech, m_prevConcealed);
    synthesisFilter(speech, kSubLen, m_oldSyntA[kSubCount - 1], m_synthHist);
    for (int i = 1; i < kSubCount; ++i)
        synthesisFilter(speech + i * kSubLen, kSubLen, syntA[i - 1], m_synthHist);
    // The filter feeds its output back, so a NaN or infinity left in the history would spoil all
    // later frames; tiny values are dropped too.
    for (float& v : m_synthHist)
        if (std::fabs(v) < 1e-20f || !std::isfinite(v))
            v = 0;
    std::copy(&syntA[0][0], &syntA[0][0] + kSubCount * kLpcLen, &m_oldSyntA[0][0]);
    m_prevConcealed = !ok;

    m_highPass.filter(speech, speech, kBlockLen);
    for (int i = 0; i < kBlockLen; ++i) {
        // A NaN would pass through clamp and has no defined integer value, so it becomes silence
        // first.
        const float y = std::isfinite(speech[i]) ? speech[i] : 0.0f;
        out[i] = static_cast<int16_t>(std::lrint(std::clamp(y, -32768.0f, 32767.0f)));
    }
}

} // namespace kqilbc
