/*
 * Turns each block of 160 PCM samples into the parameters of one packed iLBC frame. Samples are
 * high-passed and analysed into LSFs, whose quantised form gives the filters that produce a
 * residual. The strongest stretch of that residual is coded sample by sample as the start state,
 * and the remainder is matched against a codebook built from excitation already decoded. Each
 * stage therefore works from quantised results of the one before, so the order inside encodeFrame
 * is fixed. The high-pass state, the analysis buffer, the filter history and both previous LSF
 * sets carry over between calls, so one encoder serves one stream, fed in order.
 */
#include "CKQIlbcEncoder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace kqilbc {

namespace {

// Index of the level of the increasing table cb[0..size) nearest to x.
int nearestLevel(float x, const float* cb, int size)
{
    // Returning here guarantees that the loop below advances at least once, so cb[i - 1] exists. A
    // value exactly midway between two levels takes the lower one, and values beyond the last
    // level take the last.
    if (x <= cb[0])
        return 0;
    int i = 0;
    while (x > cb[i] && i < size - 1)
        ++i;
    return x > 0.5f * (cb[i] + cb[i - 1]) ? i : i - 1;
}

// In-place 1/A(z) over x[0..n), reading the kOrder values before x[0] as its past output.
void allPoleInPlace(float* x, int n, const float* a)
{
    // Must run upwards: x[i - k] has to be an already filtered output. The caller provides kOrder
    // valid values in front of x, zeros for a fresh start.
    for (int i = 0; i < n; ++i) {
        float s = x[i];
        for (int k = 1; k <= kOrder; ++k)
            s -= a[k] * x[i - k];
        x[i] = s;
    }
}

float dot(const float* a, const float* b, int n)
{
    float s = 0;
    for (int i = 0; i < n; ++i)
        s += a[i] * b[i];
    return s;
}

} // namespace

void TKQIlbcEncoder::reset()
{
    m_highPass = TKQHighPass::input();
    std::fill(std::begin(m_analysisBuf), std::end(m_analysisBuf), 0.0f);
    // With the mean LSFs as the previous frame, the first frame has something sensible to
    // interpolate from, and to fall back on if its own analysis fails.
    std::copy(lsfmeanTbl, lsfmeanTbl + kOrder, m_lsfOld);
    std::copy(lsfmeanTbl, lsfmeanTbl + kOrder, m_lsfDeqOld);
    std::fill(std::begin(m_analysisHist), std::end(m_analysisHist), 0.0f);
}

// Reads kBlockLen samples and needs kFrameBytes of room in out. Every call advances the stream
// state, so coding the same block twice gives no guarantee of equal bytes.
int TKQIlbcEncoder::encode(const int16_t* pcm, unsigned char* out)
{
    TKQIlbcFrame frame;
    encodeFrame(pcm, frame);
    frame.pack(out);
    return kFrameBytes;
}

void TKQIlbcEncoder::quantiseLsf(const float* lsf, TKQIlbcFrame& frame, float* lsfDeq)
{
    // Memoryless split vector quantisation, nearest entry of each split.
    const float* cb = lsfCbTbl;
    // first walks through the LSF vector while cb walks through the concatenated split tables,
    // each split occupying size * dim floats.
    int first = 0;
    for (int s = 0; s < kLsfSplits; ++s) {
        const int dim = dim_lsfCbTbl[s];
        int best = 0;
        float bestD = std::numeric_limits<float>::max();
        for (int c = 0; c < size_lsfCbTbl[s]; ++c) {
            float d = 0;
            for (int i = 0; i < dim; ++i) {
                const float e = lsf[first + i] - cb[c * dim + i];
                d += e * e;
            }
            // The strict comparison keeps the lowest index when two entries are equally near.
            if (d < bestD) {
                bestD = d;
                best = c;
            }
        }
        frame.lsf[s] = best;
        std::copy(cb + best * dim, cb + (best + 1) * dim, lsfDeq + first);
        cb += size_lsfCbTbl[s] * dim;
        first += dim;
    }
    // The splits are chosen independently, so values may be crossed or too close where two splits
    // meet; this restores the spacing before filters are derived from them.
    lsfCheck(lsfDeq);
}

// Returns 1..3, where n means sub-blocks n - 1 and n. On a tie the earlier pair wins.
int TKQIlbcEncoder::classify(const float* residual)
{
    // The sub-block pair with the most energy, the five outer samples of each side fading
    // in, the middle pair weighted a little more than the outer ones.
    constexpr float pairWeight[kSubCount - 1] = {0.9f, 1.0f, 0.9f};
    float front[kSubCount] = {}, back[kSubCount] = {};
    for (int n = 0; n < kSubCount; ++n) {
        const float* x = residual + n * kSubLen;
        for (int l = 0; l < kSubLen; ++l) {
            const float e = x[l] * x[l];
            // The ramp gives samples 0..4 the weights 1/6..5/6; back mirrors it, with samples
            // 35..39 falling from 5/6 to 1/6.
            front[n] += l < 5 ? float(l + 1) / 6.0f * e : e;
            back[n] += l >= kSubLen - 5 ? float(kSubLen - l) / 6.0f * e : e;
        }
    }
    int best = 1;
    float bestE = (front[0] + back[1]) * pairWeight[0];
    for (int n = 2; n < kSubCount; ++n) {
        const float e = (front[n - 1] + back[n]) * pairWeight[n - 1];
        if (e > bestE) {
            bestE = e;
            best = n;
        }
    }
    return best;
}

// weightA must point at two consecutive filters, because the 57 samples straddle a sub-block
// border. The indices go to frame, and decoded receives the state rebuilt from them.
void TKQIlbcEncoder::encodeState(const float* residual, const float* syntA, const float* weightA, TKQIlbcFrame& frame,
                                 float* decoded)
{
    constexpr int n = kStateShortLen;
    // Circular convolution with the all-pass filter built from the synthesis filter.
    float padded[2 * n] = {};
    float f[2 * n];
    std::copy(residual, residual + n, padded);
    allPassFilter(padded, 2 * n, syntA, f);
    float buf[kOrder + n] = {};
    float* x = buf + kOrder;
    float maxVal = 0;
    for (int k = 0; k < n; ++k) {
        // The second half of f is the filter's response after the input has ended; adding it to
        // the start wraps the tail around and makes the convolution circular.
        x[k] = f[k] + f[k + n];
        if (x[k] * x[k] > maxVal * maxVal)
            maxVal = x[k];
    }
    // Scale: log10 of the largest magnitude, 6 bits.
    const float logMax = std::log10(std::max(std::fabs(maxVal), 10.0f));
    frame.idxForMax = nearestLevel(logMax, state_frgqTbl, 64);
    // Brings the peak to about 4.5 before quantisation. If the chosen level were 2.0, the scale
    // would be 4.5 / 100 = 0.045 and a peak of 100 would become 4.5.
    const float scale = 4.5f / std::pow(10.0f, state_frgqTbl[frame.idxForMax]);
    for (int k = 0; k < n; ++k)
        x[k] *= scale;

    // Scalar quantisation in the perceptually weighted domain (noise feedback): the first
    // sub-block's weighting filter up to the sub-block border, the next one after it.
    const int switchAt = frame.stateFirst ? kSubLen : kStateShortLen - kSubLen;
    const float* aw = weightA;
    allPoleInPlace(x, switchAt, aw);
    float outBuf[kOrder + n] = {};
    float* y = outBuf + kOrder;
    for (int k = 0; k < n; ++k) {
        if (k == switchAt) {
            aw = weightA + kLpcLen;
            // The new filter's history is the ten samples before x + k, which the first call has
            // already filtered, so this may only run after it.
            allPoleInPlace(x + k, n - k, aw);
        }
        // pred is the ringing of the levels chosen so far through the weighting filter. Quantising
        // only what it doesn't explain makes each choice compensate for earlier errors, so samples
        // must be handled in order.
        float pred = 0;
        for (int j = 1; j <= kOrder; ++j)
            pred -= aw[j] * y[k - j];
        const int q = nearestLevel(x[k] - pred, state_sq3Tbl, 8);
        frame.stateIdx[k] = q;
        y[k] = state_sq3Tbl[q] + pred;
    }
    // Later segments are predicted from this rebuilt state rather than from the exact residual.
    stateConstruct(frame.idxForMax, frame.stateIdx, syntA, decoded, n);
}

void TKQIlbcEncoder::searchCodebook(const float* target, const float* mem, int memLen, int len, const float* weightA,
                                    int block, int* cbIndex, int* gainIndex)
{
    // Memory and target in the perceptually weighted domain.
    float buf[kCbMemLen + kSubLen];
    std::copy(mem, mem + memLen, buf);
    std::copy(target, target + len, buf + memLen);
    float hist[kOrder] = {};
    // Memory and target are filtered in one run, so the weighted target includes the ringing of
    // the memory before it.
    synthesisFilter(buf, memLen + len, weightA, hist);
    TKQIlbcCodebook cb;
    cb.build(buf, memLen, len);
    const int base = cb.baseSize();
    const int plain = cb.plainCount();
    const bool augmented = len == kSubLen;

    float t[kSubLen];
    std::copy(buf + memLen, buf + memLen + len, t);
    const float targetEnergy = dot(t, t, len);
    float built[kSubLen] = {};
    float gains[kStages] = {};
    float vec[kSubLen];
    for (int stage = 0; stage < kStages; ++stage) {
        const int range = search_rangeTbl[block][stage];
        int best = 0;
        float bestMeasure = -10000000.0f;
        float gain = 0;
        // For correlation c and energy e, the best gain is c / e and it lowers the squared error
        // by c * c / e: c = 6 and e = 4 give gain 1.5 and a reduction of 9. Silent vectors score
        // 0, and vectors needing too large a gain are skipped. If nothing qualifies, index 0 with
        // gain 0 remains.
        auto consider = [&](int index) {
            cb.vector(index, vec);
            const float e = dot(vec, vec, len);
            const float c = dot(t, vec, len);
            const float inv = e > 0 ? 1.0f / e : 0.0f;
            // The first stage takes positive gains only.
            const float measure = stage == 0 && c <= 0 ? -10000000.0f : c * c * inv;
            const float g = c * inv;
            if (measure > bestMeasure && std::fabs(g) < kCbMaxGain) {
                best = index;
                bestMeasure = measure;
                gain = g;
            }
        };
        // Whole first section: plain lags within the stage's range, then augmented lags.
        for (int i = 0; i < range; ++i)
            consider(i);
        if (augmented)
            for (int lag = 20; lag < 40; ++lag)
                consider(plain + lag - 20);

        // The filtered section only around the best index of the first.
        int from = best - kCbResRange / 2;
        int to = from + kCbResRange;
        int augFrom = 0, augTo = 0;
        if (augmented) {
            if (from < 0) {
                augFrom = 40 + from;
                augTo = 39;
                from = 0;
            } else if (best < plain) {
                // Near the end of the searched plain lags the window slides back instead of
                // shrinking.
                if (to > range) {
                    from -= to - range;
                    to = range;
                }
            } else if (from < plain) {
                // The window would begin among the plain lags, so it starts at augmented lag 20
                // instead, and whatever doesn't fit up to lag 39 continues from plain index 0.
                augFrom = 20;
                from = to = 0;
                augTo = 19 + kCbResRange;
                if (augTo > 39) {
                    to = augTo - 39;
                    augTo = 39;
                }
            } else {
                augFrom = 20 + from - plain;
                augTo = 39;
                from = 0;
                to = kCbResRange - (augTo - augFrom + 1);
            }
        } else {
            if (from < 0) {
                to -= from;
                from = 0;
            }
            if (to > range) {
                from -= to - range;
                to = range;
            }
        }
        for (int i = from; i < to; ++i)
            consider(base + i);
        // augFrom of 0 means no augmented lags were selected; real ones start at 20.
        if (augmented && augFrom != 0)
            for (int lag = augFrom; lag <= augTo; ++lag)
                consider(base + plain + lag - 20);

        cbIndex[stage] = best;
        if (stage == 0)
            gain = std::clamp(gain, 0.0f, kCbMaxGain);
        // From the second stage on, the gain is quantised relative to the previous stage's
        // quantised gain, so the stages can't be reordered.
        gain = gainQuant(stage, gain, stage == 0 ? 1.0f : gains[stage - 1], &gainIndex[stage]);
        cb.vector(best, vec);
        // Subtracting with the quantised gain leaves this stage's gain error in t, where the next
        // stage can still correct it.
        for (int j = 0; j < len; ++j) {
            built[j] += gain * vec[j];
            t[j] -= gain * vec[j];
        }
        gains[stage] = gain;
    }

    // Raise the first gain while the coded vector stays below the target's energy (and
    // below twice the gain found).
    const float builtEnergy = dot(built, built, len);
    int j = gainIndex[0];
    for (int i = gainIndex[0]; i < 32; ++i) {
        // Tests the built vector as if scaled by the candidate over gains[0], without dividing.
        // With energies 4 built and 9 wanted and a first gain of 0.5, candidates below 0.75 pass.
        if (builtEnergy * gain_sq5Tbl[i] * gain_sq5Tbl[i] < targetEnergy * gains[0] * gains[0] &&
            gain_sq5Tbl[j] < 2.0f * gain_sq5Tbl[gainIndex[0]])
            j = i;
    }
    gainIndex[0] = j;
}

void TKQIlbcEncoder::encodeFrame(const int16_t* pcm, TKQIlbcFrame& frame)
{
    frame = TKQIlbcFrame();
    // High-pass and LPC analysis.
    std::copy(m_analysisBuf + kBlockLen, m_analysisBuf + kAnalysisLen, m_analysisBuf);
    // The newest samples of the previous frame have just moved to the front, so the new block
    // lands directly behind its history.
    float* speech = m_analysisBuf + kAnalysisLen - kBlockLen;
    for (int i = 0; i < kBlockLen; ++i)
        speech[i] = float(pcm[i]);
    m_highPass.filter(speech, speech, kBlockLen);

    float lsf[kOrder];
    if (!lpcAnalysis(m_analysisBuf, lsf))
        std::copy(m_lsfOld, m_lsfOld + kOrder, lsf);
    float lsfDeq[kOrder];
    quantiseLsf(lsf, frame, lsfDeq);

    // Filters of each sub-block: quantised synthesis filter, unquantised weighting filter.
    float syntA[kSubCount][kLpcLen];
    float weightA[kSubCount][kLpcLen];
    for (int i = 0; i < kSubCount; ++i) {
        float l[kOrder], a[kLpcLen];
        // Synthesis filters blend the quantised sets and weighting filters the unquantised ones,
        // moving gradually from the previous frame to this one.
        interpolate(m_lsfDeqOld, lsfDeq, lsf_weightTbl_20ms[i], l, kOrder);
        lsfToLpc(l, syntA[i]);
        interpolate(m_lsfOld, lsf, lsf_weightTbl_20ms[i], l, kOrder);
        lsfToLpc(l, a);
        bandwidthExpand(a, weightA[i], kChirpWeightDenum, kLpcLen);
    }
    // Only now may the previous sets be replaced, as the loop above still needed them.
    std::copy(lsf, lsf + kOrder, m_lsfOld);
    std::copy(lsfDeq, lsfDeq + kOrder, m_lsfDeqOld);

    float residual[kBlockLen];
    for (int i = 0; i < kSubCount; ++i)
        analysisFilter(speech + i * kSubLen, kSubLen, syntA[i], residual + i * kSubLen, m_analysisHist);
    // Clears vanishing values left by decaying input before they reach the denormal range, where
    // arithmetic can be slow.
    for (float& v : m_analysisHist)
        if (std::fabs(v) < 1e-20f)
            v = 0;

    // Start state: the strongest sub-block pair, its 57 samples at its start or end.
    frame.start = classify(residual);
    // For start = 2 the pair covers samples 40..119, and the candidates are 40..96 and 63..119.
    // Equal energies select the later one.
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
    // Each pass writes its result into decoded, from which later segments take their memory, so
    // the planned order matters. Segment 0 is the 23-sample one with its own index fields; segment
    // s fills entry s - 1 of the others.
    for (int s = 0; s < count; ++s) {
        const TKQIlbcSegment& seg = segs[s];
        float mem[kCbMemLen], target[kSubLen], out[kSubLen];
        segmentMemory(seg, decoded, mem);
        segmentRead(seg, residual, target);
        int* cbIndex = s == 0 ? frame.extraCb : frame.cb[s - 1];
        int* gainIndex = s == 0 ? frame.extraGain : frame.gain[s - 1];
        searchCodebook(target, mem, seg.memLen, seg.len, weightA[seg.sub], s, cbIndex, gainIndex);
        // Rebuilds from the unweighted memory and the final indices, including the raised first
        // gain, so decoded holds what those indices actually produce.
        codebookConstruct(mem, seg.memLen, seg.len, cbIndex, gainIndex, out);
        segmentWrite(seg, out, decoded);
    }
}

} // namespace kqilbc
