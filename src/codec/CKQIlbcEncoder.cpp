#include "CKQIlbcEncoder.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>

namespace kqilbc {

void TKQIlbcEncoder::reset()
{
    m_highPass = TKQBiquad::highPass(kInputHighPassHz, 8000.0f);
    std::fill(std::begin(m_analysisBuf), std::end(m_analysisBuf), 0.0f);
    std::copy(kLsfMean, kLsfMean + kOrder, m_lsfOld);
    std::copy(kLsfMean, kLsfMean + kOrder, m_lsfDeqOld);
    std::fill(std::begin(m_analysisHist), std::end(m_analysisHist), 0.0f);
}

int TKQIlbcEncoder::encode(const int16_t* pcm, unsigned char* out)
{
    TKQIlbcFrame frame;
    encodeFrame(pcm, frame);
    frame.pack(out);
    return kFrameBytes;
}

void TKQIlbcEncoder::quantiseLsf(const float* lsf, TKQIlbcFrame& frame, float* lsfDeq) const
{
    const float* cb = kLsfCodebook;
    int first = 0;
    for (int s = 0; s < kLsfSplits; ++s) {
        const int dim = kLsfDim[s];
        int best = 0;
        float bestD = std::numeric_limits<float>::max();
        for (int c = 0; c < kLsfCbSize[s]; ++c) {
            float d = 0;
            for (int i = 0; i < dim; ++i) {
                const float e = lsf[first + i] - cb[c * dim + i];
                d += e * e;
            }
            if (d < bestD) {
                bestD = d;
                best = c;
            }
        }
        frame.lsf[s] = best;
        std::copy(cb + best * dim, cb + (best + 1) * dim, lsfDeq + first);
        cb += kLsfCbSize[s] * dim;
        first += dim;
    }
    lsfStabilise(lsfDeq);
}

int TKQIlbcEncoder::classify(const float* residual)
{
    // The sub-block pair with the most energy; its outer edges count a little less.
    int best = 0;
    float bestE = -1;
    for (int n = 0; n < kSubCount - 1; ++n) {
        const float* x = residual + n * kSubLen;
        float e = 0;
        for (int i = 0; i < kStateLen; ++i) {
            float w = 1.0f;
            if (i < 5)
                w = float(i + 1) / 6.0f;
            else if (i >= kStateLen - 5)
                w = float(kStateLen - i) / 6.0f;
            e += w * x[i] * x[i];
        }
        if (e > bestE) {
            bestE = e;
            best = n;
        }
    }
    return best + 1;
}

void TKQIlbcEncoder::encodeState(const float* residual, const float* syntA, const float* weightA, TKQIlbcFrame& frame,
                                 float* decoded) const
{
    constexpr int n = kStateShortLen;
    // Circular convolution with the all-pass filter built from the synthesis filter.
    float padded[2 * n] = {};
    float f[2 * n];
    std::copy(residual, residual + n, padded);
    allPassFilter(padded, 2 * n, syntA, f);
    float x[n];
    float maxVal = 0;
    for (int k = 0; k < n; ++k) {
        x[k] = f[k] + f[k + n];
        maxVal = std::max(maxVal, std::fabs(x[k]));
    }
    // Scale: log10 of the maximum, 6 bits.
    const float logMax = std::log10(std::max(maxVal, 10.0f));
    int idxMax = 0;
    for (int i = 1; i < 64; ++i)
        if (std::fabs(kStateFrgq[i] - logMax) < std::fabs(kStateFrgq[idxMax] - logMax))
            idxMax = i;
    frame.idxForMax = idxMax;
    const float scale = 4.5f / std::pow(10.0f, kStateFrgq[idxMax]);

    // Scalar quantisation with the error shaped by the perceptual weighting filter.
    const int switchAt = frame.stateFirst ? kSubLen : kStateShortLen - kSubLen;
    const float* aw = weightA;
    float err[kOrder + n] = {};
    for (int k = 0; k < n; ++k) {
        if (k == switchAt)
            aw = weightA + kLpcLen;
        float* e = err + kOrder + k;
        float fb = 0;
        for (int j = 1; j <= kOrder; ++j)
            fb += aw[j] * e[-j];
        const float want = x[k] * scale - fb;
        int q = 0;
        for (int i = 1; i < 8; ++i)
            if (std::fabs(kStateSq3[i] - want) < std::fabs(kStateSq3[q] - want))
                q = i;
        frame.stateIdx[k] = q;
        *e = want - kStateSq3[q];
    }
    stateConstruct(frame.idxForMax, frame.stateIdx, syntA, decoded, n);
}

void TKQIlbcEncoder::searchCodebook(const float* target, const float* mem, int memLen, int len, const float* weightA,
                                    bool reduced, int* cbIndex, int* gainIndex)
{
    // Memory and target in the perceptually weighted domain.
    float buf[kCbMemLen + kSubLen];
    std::copy(mem, mem + memLen, buf);
    std::copy(target, target + len, buf + memLen);
    float hist[kOrder] = {};
    synthesisFilter(buf, memLen + len, weightA, hist);

    TKQIlbcCodebook cb;
    cb.build(buf, memLen, len);
    const int size = cb.size();
    float vecs[2 * (kCbMemLen + kAugmentedCount)][kSubLen];
    float energy[2 * (kCbMemLen + kAugmentedCount)];
    for (int i = 0; i < size; ++i) {
        cb.vector(i, vecs[i]);
        float e = 0;
        for (int j = 0; j < len; ++j)
            e += vecs[i][j] * vecs[i][j];
        energy[i] = e;
    }

    float t[kSubLen];
    std::copy(buf + memLen, buf + memLen + len, t);
    float prevGain = 0;
    for (int s = 0; s < kStages; ++s) {
        int best = -1;
        int bestGain = 0;
        float bestErr = 0; // only improvements over the zero vector count
        for (int i = 0; i < size; ++i) {
            if (energy[i] < 1e-6f || (reduced && s > 0 && !cb.inReducedSet(i)))
                continue;
            float c = 0;
            for (int j = 0; j < len; ++j)
                c += t[j] * vecs[i][j];
            // With the best unquantised gain the error is -c^2/e: skip what cannot win.
            if (best >= 0 && -c * c / energy[i] >= bestErr)
                continue;
            const int gi = gainQuantIndex(s, c / energy[i], prevGain);
            const float g = gainDequant(s, gi, prevGain);
            const float err = g * g * energy[i] - 2.0f * g * c;
            if (best < 0 || err < bestErr) {
                best = i;
                bestGain = gi;
                bestErr = err;
            }
        }
        if (best < 0) {
            // Nothing to match: any vector with the smallest gain.
            best = 0;
            bestGain = gainQuantIndex(s, 0.0f, prevGain);
        }
        cbIndex[s] = best;
        gainIndex[s] = bestGain;
        const float g = gainDequant(s, bestGain, prevGain);
        for (int j = 0; j < len; ++j)
            t[j] -= g * vecs[best][j];
        prevGain = g;
    }
}

void TKQIlbcEncoder::encodeFrame(const int16_t* pcm, TKQIlbcFrame& frame)
{
    frame = TKQIlbcFrame();
    // High-pass and LPC analysis.
    std::copy(m_analysisBuf + kBlockLen, m_analysisBuf + kAnalysisLen, m_analysisBuf);
    float* speech = m_analysisBuf + kAnalysisLen - kBlockLen;
    for (int i = 0; i < kBlockLen; ++i)
        speech[i] = m_highPass.step(float(pcm[i]));
    m_highPass.flushTiny();

    float lsf[kOrder];
    if (!lpcAnalysis(m_analysisBuf, lsf))
        std::copy(m_lsfOld, m_lsfOld + kOrder, lsf);
    lsfStabilise(lsf);
    float lsfDeq[kOrder];
    quantiseLsf(lsf, frame, lsfDeq);

    // Filters of each sub-block: quantised synthesis filter, unquantised weighting filter.
    float syntA[kSubCount][kLpcLen];
    float weightA[kSubCount][kLpcLen];
    for (int i = 0; i < kSubCount; ++i) {
        float l[kOrder], a[kLpcLen];
        interpolate(m_lsfDeqOld, lsfDeq, kLsfWeight[i], l, kOrder);
        lsfToLpc(l, syntA[i]);
        interpolate(m_lsfOld, lsf, kLsfWeight[i], l, kOrder);
        lsfToLpc(l, a);
        bandwidthExpand(a, weightA[i], kChirpWeightDenum, kLpcLen);
    }
    std::copy(lsf, lsf + kOrder, m_lsfOld);
    std::copy(lsfDeq, lsfDeq + kOrder, m_lsfDeqOld);

    float residual[kBlockLen];
    for (int i = 0; i < kSubCount; ++i)
        analysisFilter(speech + i * kSubLen, kSubLen, syntA[i], residual + i * kSubLen, m_analysisHist);
    for (float& v : m_analysisHist)
        if (std::fabs(v) < 1e-20f)
            v = 0;

    // Start state: the strongest sub-block pair, its 57 samples at its start or end.
    frame.start = classify(residual);
    const int pairPos = (frame.start - 1) * kSubLen;
    float eFirst = 0, eLast = 0;
    for (int k = 0; k < kStateShortLen; ++k) {
        eFirst += residual[pairPos + k] * residual[pairPos + k];
        eLast += residual[pairPos + kExtraLen + k] * residual[pairPos + kExtraLen + k];
    }
    frame.stateFirst = eFirst > eLast ? 1 : 0;
    const int statePos = statePosition(frame.start, frame.stateFirst);
    float decoded[kBlockLen] = {};
    encodeState(residual + statePos, syntA[frame.start - 1], weightA[frame.start - 1], frame, decoded + statePos);

    // The rest of the frame with the adaptive codebook, segment by segment.
    TKQIlbcSegment segs[1 + kCodedSubCount];
    const int count = planSegments(frame.start, frame.stateFirst, segs);
    for (int s = 0; s < count; ++s) {
        const TKQIlbcSegment& seg = segs[s];
        float mem[kCbMemLen], target[kSubLen], out[kSubLen];
        segmentMemory(seg, decoded, mem);
        segmentRead(seg, residual, target);
        int* cbIndex = s == 0 ? frame.extraCb : frame.cb[s - 1];
        int* gainIndex = s == 0 ? frame.extraGain : frame.gain[s - 1];
        searchCodebook(target, mem, seg.memLen, seg.len, weightA[seg.sub], s == 1, cbIndex, gainIndex);
        codebookConstruct(mem, seg.memLen, seg.len, cbIndex, gainIndex, out);
        segmentWrite(seg, out, decoded);
    }
}

} // namespace kqilbc
