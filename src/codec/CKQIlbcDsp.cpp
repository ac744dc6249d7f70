/*
 * Holds the arithmetic of the iLBC codec: conversion between predictor coefficients and line
 * spectral frequencies (LSFs), the filters, the start state, the adaptive codebook and the order
 * in which a block's segments are coded. Spectra go from samples to LSFs through lpcAnalysis and
 * back to filter coefficients through lsfToLpc. For the residual, planSegments lays out the
 * segments, segmentMemory gathers the finished samples for one of them, codebookConstruct builds
 * it from three kinds of gain table, and segmentWrite puts it in place. The filters with a history
 * argument continue a signal across calls, so their calls must follow the signal's order.
 */
#include "CKQIlbcDsp.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>
#include <vector>

namespace kqilbc {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxFilterLen = 512;

// Sum 2 * sum p[i] T_(5-i)(x) + p[5] for a symmetric degree-10 polynomial p (Clenshaw).
double evalSymmetric(const double* p, double x)
{
    // On the unit circle a symmetric polynomial is a real cosine sum times a phase factor. With x
    // = cos(w) this returns that real sum, so a change of sign marks a root.
    double b1 = 0, b2 = 0;
    for (int m = 5; m >= 1; --m) {
        const double b0 = 2.0 * p[5 - m] + 2.0 * x * b1 - b2;
        b2 = b1;
        b1 = b0;
    }
    return p[5] + x * b1 - b2;
}

// Roots in (0, pi) of a symmetric degree-10 polynomial, as frequencies; returns the count.
int symmetricRoots(const double* p, double* roots)
{
    // The grid is even in angle, 10 Hz a step at 8000 Hz. Two roots inside one step cancel each
    // other's sign change and are missed, which the caller notices by the count.
    constexpr int kGrid = 400;
    static const std::vector<double> grid = [] {
        std::vector<double> g(kGrid + 1);
        for (int i = 0; i <= kGrid; ++i)
            g[i] = std::cos(kPi * i / kGrid);
        return g;
    }();
    int count = 0;
    double xPrev = 1.0;
    double fPrev = evalSymmetric(p, xPrev);
    for (int g = 1; g <= kGrid && count < 5; ++g) {
        const double x = grid[g];
        const double f = evalSymmetric(p, x);
        // A value of exactly zero on a grid point is counted once, in the step that leaves it, not
        // in the step that reaches it.
        if ((fPrev <= 0 && f > 0) || (fPrev >= 0 && f < 0)) {
            double lo = xPrev, hi = x, flo = fPrev;
            // Bisection on the cosine; x falls as the frequency rises, so the roots are stored in
            // ascending frequency.
            for (int it = 0; it < 24; ++it) {
                const double mid = 0.5 * (lo + hi);
                const double fm = evalSymmetric(p, mid);
                if ((flo <= 0 && fm <= 0) || (flo >= 0 && fm >= 0)) {
                    lo = mid;
                    flo = fm;
                } else {
                    hi = mid;
                }
            }
            roots[count++] = std::acos(std::clamp(0.5 * (lo + hi), -1.0, 1.0));
        }
        xPrev = x;
        fPrev = f;
    }
    return count;
}

} // namespace

void autoCorrelation(const float* x, int n, float* r, int order)
{
    for (int k = 0; k <= order; ++k) {
        double s = 0;
        for (int i = k; i < n; ++i)
            s += double(x[i]) * x[i - k];
        r[k] = float(s);
    }
}

// Solves for the predictor one order at a time. For r = {1, 0.5} and order 1, k is -0.5, a becomes
// {1, -0.5} and the remaining error 0.75. The order must not exceed kOrder, the size of the work
// arrays.
void levinsonDurbin(const float* r, float* a, int order)
{
    std::fill(a, a + order + 1, 0.0f);
    a[0] = 1.0f;
    // Silence or a non-finite energy leaves the filter at 1 followed by zeros; the negated test
    // also catches NaN.
    if (!(r[0] > 1e-9f) || !std::isfinite(r[0]))
        return;
    double acoef[kLpcLen] = {1.0};
    double tmp[kLpcLen];
    double err = r[0];
    for (int i = 1; i <= order; ++i) {
        double acc = r[i];
        for (int j = 1; j < i; ++j)
            acc += acoef[j] * r[i - j];
        const double k = -acc / err;
        if (!(std::fabs(k) < 1.0))
            break; // keep the stable lower-order model
        // The update pairs coefficient j with i - j, so it must read the old values from a copy.
        std::copy(acoef, acoef + i, tmp);
        for (int j = 1; j < i; ++j)
            acoef[j] = tmp[j] + k * tmp[i - j];
        acoef[i] = k;
        err *= (1.0 - k * k);
        if (err <= 0)
            break;
    }
    for (int i = 0; i <= order; ++i)
        a[i] = float(acoef[i]);
}

// Coefficient k is multiplied by chirp to the power k, which moves the filter's poles inward for a
// chirp below 1: 0.9 gives the factors 1, 0.9, 0.81.
void bandwidthExpand(const float* in, float* out, float chirp, int len)
{
    float f = 1.0f;
    for (int k = 0; k < len; ++k) {
        out[k] = in[k] * f;
        f *= chirp;
    }
}

// Returns false when the ten frequencies are not all found in proper order; lsf may be partly
// written by then and must not be used.
bool lpcToLsf(const float* a, float* lsf)
{
    // P(z) = A(z) + z^-11 A(1/z), Q(z) = A(z) - z^-11 A(1/z); remove the roots at -1 and +1.
    double ext[kOrder + 2];
    for (int i = 0; i <= kOrder; ++i)
        ext[i] = a[i];
    ext[kOrder + 1] = 0;
    double p[kOrder + 1], q[kOrder + 1];
    double pPrev = 0, qPrev = 0;
    // The running subtraction and addition divide out the fixed roots as the sums are formed. What
    // remains is symmetric and of degree 10, as symmetricRoots requires.
    for (int i = 0; i <= kOrder; ++i) {
        const double pi = ext[i] + ext[kOrder + 1 - i];
        const double qi = ext[i] - ext[kOrder + 1 - i];
        p[i] = pi - pPrev;
        q[i] = qi + qPrev;
        pPrev = p[i];
        qPrev = q[i];
    }
    double rp[5], rq[5];
    if (symmetricRoots(p, rp) != 5 || symmetricRoots(q, rq) != 5)
        return false;
    // For a stable filter the roots of P and Q alternate, beginning with P; they are interleaved
    // into lsf only while that holds.
    for (int i = 0; i < 5; ++i) {
        if (rp[i] >= rq[i] || (i > 0 && rq[i - 1] >= rp[i]))
            return false;
        lsf[2 * i] = float(rp[i]);
        lsf[2 * i + 1] = float(rq[i]);
    }
    return true;
}

void lsfToLpc(const float* lsf, float* a)
{
    double p[kOrder + 2] = {1.0};
    double q[kOrder + 2] = {1.0};
    int deg = 0;
    for (int i = 0; i < 5; ++i) {
        const double cp = -2.0 * std::cos(double(lsf[2 * i]));
        const double cq = -2.0 * std::cos(double(lsf[2 * i + 1]));
        deg += 2;
        // Multiplies in one quadratic factor in place. Running j downward keeps p[j - 1] and p[j -
        // 2] at their old values until they have been read.
        for (int j = deg; j >= 2; --j) {
            p[j] += cp * p[j - 1] + p[j - 2];
            q[j] += cq * q[j - 1] + q[j - 2];
        }
        p[1] += cp * p[0];
        q[1] += cq * q[0];
    }
    // Multiply by (1 + z^-1) and (1 - z^-1), average.
    a[0] = 1.0f;
    // The terms of degree 11 are +1 and -1 and cancel in the average, so the loop can stop at
    // kOrder.
    for (int j = 1; j <= kOrder; ++j) {
        const double pj = p[j] + p[j - 1];
        const double qj = q[j] - q[j - 1];
        a[j] = float(0.5 * (pj + qj));
    }
}

void lsfCheck(float* lsf)
{
    constexpr float eps = 0.039f; // 50 Hz
    constexpr float eps2 = 0.0195f;
    constexpr float maxLsf = 3.14f; // 4000 Hz
    constexpr float minLsf = 0.01f; // 0 Hz
    for (float& v : std::span(lsf, kOrder))
        if (!std::isfinite(v))
            v = 0;
    // Widening a pair can crowd the pair checked just before it, hence a second pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < kOrder - 1; ++k) {
            // Values 0.500 and 0.510 are too close and become 0.4805 and 0.5295. The crossed
            // values 0.52 and 0.50 become 0.52 and 0.5395.
            if (lsf[k + 1] - lsf[k] < eps) {
                if (lsf[k + 1] < lsf[k]) {
                    // Crossed: the upper one is put just above the lower one.
                    lsf[k + 1] = lsf[k] + eps2;
                    lsf[k] = lsf[k + 1] - eps2;
                } else {
                    lsf[k] -= eps2;
                    lsf[k + 1] += eps2;
                }
            }
            lsf[k] = std::clamp(lsf[k], minLsf, maxLsf);
        }
    }
}

void interpolate(const float* prev, const float* cur, float w, float* out, int len)
{
    for (int i = 0; i < len; ++i)
        out[i] = w * prev[i] + (1.0f - w) * cur[i];
}

// All-pole filter 1/A(z), working in place. hist holds the last kOrder outputs, oldest first, and
// is updated, so a signal may be filtered in pieces, each with its own coefficients.
void synthesisFilter(float* x, int n, const float* a, float* hist)
{
    assert(n + kOrder <= kMaxFilterLen);
    float buf[kMaxFilterLen];
    std::copy(hist, hist + kOrder, buf);
    for (int i = 0; i < n; ++i) {
        float* y = buf + kOrder + i;
        float s = x[i];
        for (int k = 1; k <= kOrder; ++k)
            s -= a[k] * y[-k];
        *y = s;
        x[i] = s;
    }
    std::copy(buf + n, buf + n + kOrder, hist);
}

// All-zero filter A(z), the inverse of synthesisFilter; here hist holds past inputs, not outputs.
// x is copied first, so y may be the same array.
void analysisFilter(const float* x, int n, const float* a, float* y, float* hist)
{
    assert(n + kOrder <= kMaxFilterLen);
    float buf[kMaxFilterLen];
    std::copy(hist, hist + kOrder, buf);
    std::copy(x, x + n, buf + kOrder);
    for (int i = 0; i < n; ++i) {
        const float* xi = buf + kOrder + i;
        float s = xi[0];
        for (int k = 1; k <= kOrder; ++k)
            s += a[k] * xi[-k];
        y[i] = s;
    }
    std::copy(buf + n, buf + n + kOrder, hist);
}

// Filters with the reversed coefficients over A(z), which alters phase but not magnitude. It
// starts from zero memory, and x and y must be separate arrays because earlier inputs are read
// again.
void allPassFilter(const float* x, int n, const float* a, float* y)
{
    for (int i = 0; i < n; ++i) {
        float s = 0;
        for (int k = 0; k <= kOrder && k <= i; ++k)
            s += a[kOrder - k] * x[i - k];
        for (int k = 1; k <= kOrder && k <= i; ++k)
            s -= a[k] * y[i - k];
        y[i] = s;
    }
}

void TKQHighPass::filter(const float* in, float* out, int n)
{
    // mem: the last two inputs, then the last two outputs, newest first.
    for (int i = 0; i < n; ++i) {
        // The input is read before the output is written, so in and out may be the same array.
        const float x = in[i];
        float y = zero[0] * x + zero[1] * mem[0] + zero[2] * mem[1];
        mem[1] = mem[0];
        mem[0] = x;
        y -= pole[1] * mem[2] + pole[2] * mem[3];
        mem[3] = mem[2];
        mem[2] = y;
        out[i] = y;
    }
    for (float& v : mem)
        if (std::fabs(v) < 1e-20f || !std::isfinite(v))
            v = 0;
}

float stateScale(int idxForMax)
{
    return std::pow(10.0f, state_frgqTbl[idxForMax]) / 4.5f;
}

// The samples are laid out backwards in time, followed by as many zeros, so that the all-pass
// filter can ring out.
void stateConstruct(int idxForMax, const int* idx, const float* a, float* out, int len)
{
    const float scale = stateScale(idxForMax);
    float tmp[2 * kStateShortLen] = {};
    float f[2 * kStateShortLen];
    for (int k = 0; k < len; ++k)
        tmp[k] = scale * state_sq3Tbl[idx[len - 1 - k]];
    allPassFilter(tmp, 2 * len, a, f);
    // Turns time forward again and folds the ringing back onto the state. With len 57, out[0] is
    // f[56] + f[113].
    for (int k = 0; k < len; ++k)
        out[k] = f[len - 1 - k] + f[2 * len - 1 - k];
}

namespace {

const float* gainTable(int stage)
{
    return stage == 0 ? gain_sq5Tbl : stage == 1 ? gain_sq4Tbl : gain_sq3Tbl;
}

float gainScale(int stage, float prevGain)
{
    // Later stages are coded relative to the gain before them; the floor of 0.1 keeps a tiny or
    // zero gain from making every later one vanish.
    return stage == 0 ? 1.0f : std::max(std::fabs(prevGain), 0.1f);
}

} // namespace

int gainLevels(int stage)
{
    return stage == 0 ? 32 : stage == 1 ? 16 : 8;
}

float gainDequant(int stage, int index, float prevGain)
{
    return gainScale(stage, prevGain) * gainTable(stage)[index];
}

// Tries every level and returns the dequantised gain, the same value gainDequant yields for this
// index. That value, not the exact gain, is the one to pass as prevGain for the next stage.
float gainQuant(int stage, float gain, float prevGain, int* index)
{
    const float scale = gainScale(stage, prevGain);
    const float* t = gainTable(stage);
    int best = 0;
    float bestErr = 10000000.0f;
    for (int i = 0; i < gainLevels(stage); ++i) {
        const float e = (gain - scale * t[i]) * (gain - scale * t[i]);
        if (e < bestErr) {
            bestErr = e;
            best = i;
        }
    }
    *index = best;
    return scale * t[best];
}

// Must run before vector; it copies the memory, so mem may change afterwards.
void TKQIlbcCodebook::build(const float* mem, int memLen, int len)
{
    assert(memLen <= kCbMemLen && len <= kSubLen && len <= memLen);
    m_memLen = memLen;
    m_len = len;
    m_plain = memLen - len + 1;
    // A 147-sample memory gives 108 plain vectors for 40-sample targets, plus 20 augmented ones.
    // The same set from the filtered memory therefore starts at index 128.
    m_base = m_plain + (len == kSubLen ? len / 2 : 0);
    std::copy(mem, mem + memLen, m_mem);
    // Convolution with the expansion filter, centred: out[n] = sum h[k] mem[n + 4 - k],
    // zeros beyond both ends of the memory.
    for (int n = 0; n < memLen; ++n) {
        float s = 0;
        for (int k = 0; k < kCbFilterLen; ++k) {
            const int m = n + kCbHalfFilterLen - k;
            if (m >= 0 && m < memLen)
                s += cbfiltersTbl[k] * mem[m];
        }
        m_filtered[n] = s;
    }
}

void TKQIlbcCodebook::vector(int index, float* out) const
{
    const float* m = index < m_base ? m_mem : m_filtered;
    const int i = index < m_base ? index : index - m_base;
    if (i < m_plain) {
        // Index 0 is the newest m_len samples, and each further index starts one sample earlier.
        const int lag = i + m_len;
        std::copy(m + m_memLen - lag, m + m_memLen - lag + m_len, out);
        return;
    }
    // Augmented vector: the last k/2 samples, then the samples from k back, the seam
    // interpolated over 5 samples. For 40-sample targets k/2 is the lag 20..39; the two
    // indices a 23-sample target's field reaches beyond its codebook are read the same way.
    const int k = 2 * (i - m_plain) + m_len;
    const int high = k / 2;
    const int low = high - 5;
    const float* seg = m + m_memLen - high;
    const float* before = m + m_memLen - k;
    for (int j = 0; j < m_len; ++j) {
        if (j < low) {
            out[j] = seg[j];
        } else if (j < high) {
            // alfa takes the values 0, 0.2, 0.4, 0.6 and 0.8, so the copy fades into the
            // repetition without a jump.
            const float alfa = 0.2f * float(j - low);
            out[j] = (1.0f - alfa) * seg[j] + alfa * before[j];
        } else {
            out[j] = before[j];
        }
    }
}

// Spreads a 7-bit index over the 256-entry codebook: 0..43 stay, 44..107 become 108..171, and
// 108..127 become 236..255.
int reducedToFull(int reduced)
{
    if (reduced >= 44 && reduced < 108)
        return reduced + 64;
    if (reduced >= 108 && reduced < 128)
        return reduced + 128;
    return reduced;
}

// Inverse of reducedToFull; -1 marks a full index that has no 7-bit form.
int fullToReduced(int full)
{
    if (full < 44)
        return full;
    if (full >= 108 && full < 172)
        return full - 64;
    if (full >= 236)
        return full - 128;
    return -1;
}

void codebookConstruct(const float* mem, int memLen, int len, const int* cbIndex, const int* gainIndex, float* out)
{
    TKQIlbcCodebook cb;
    cb.build(mem, memLen, len);
    std::fill(out, out + len, 0.0f);
    float vec[kSubLen];
    float gain = 0;
    // The stages must run in order, since each gain is scaled by the one before it.
    for (int s = 0; s < kStages; ++s) {
        cb.vector(cbIndex[s], vec);
        gain = gainDequant(s, gainIndex[s], gain);
        for (int j = 0; j < len; ++j)
            out[j] += gain * vec[j];
    }
}

int statePosition(int start, int stateFirst)
{
    // With start 2 the state begins at sample 40, or at 63 when the 23 extra samples come before
    // it.
    return (start - 1) * kSubLen + (stateFirst ? 0 : kExtraLen);
}

// Lists the segments so that each one draws only on samples finished before it: the rest of the
// state's two subframes, then the subframes after them, then those before them, going backwards.
// For start 2 that is the rest, subframe 3 and subframe 0. start must be 1 to 3.
int planSegments(int start, int stateFirst, TKQIlbcSegment* segs)
{
    const int statePos = statePosition(start, stateFirst);
    int n = 0;
    TKQIlbcSegment& extra = segs[n++];
    extra.len = kExtraLen;
    extra.memLen = kStateMemLen;
    extra.memFrom = statePos;
    extra.memTo = statePos + kStateShortLen;
    if (stateFirst) {
        extra.pos = statePos + kStateShortLen;
        extra.reversed = false;
        extra.sub = start;
    } else {
        extra.pos = statePos - kExtraLen;
        // Samples ahead of the state are coded reversed in time, so that the later samples can
        // serve as their past.
        extra.reversed = true;
        extra.sub = start - 1;
    }
    for (int sub = start + 1; sub < kSubCount; ++sub) {
        TKQIlbcSegment& s = segs[n++];
        s.pos = sub * kSubLen;
        s.len = kSubLen;
        s.reversed = false;
        s.memFrom = (start - 1) * kSubLen;
        s.memTo = sub * kSubLen;
        s.memLen = kCbMemLen;
        s.sub = sub;
    }
    // These memories reach to the end of the block, so the forward subframes must be complete by
    // now.
    for (int sub = start - 2; sub >= 0; --sub) {
        TKQIlbcSegment& s = segs[n++];
        s.pos = sub * kSubLen;
        s.len = kSubLen;
        s.reversed = true;
        s.memFrom = (sub + 1) * kSubLen;
        s.memTo = kBlockLen;
        s.memLen = kCbMemLen;
        s.sub = sub;
    }
    return n;
}

void segmentMemory(const TKQIlbcSegment& seg, const float* res, float* mem)
{
    // When fewer samples exist than the memory holds, its far end stays zero: 120 samples in a
    // 147-sample memory leave 27 zeros in front.
    const int n = std::min(seg.memTo - seg.memFrom, seg.memLen);
    std::fill(mem, mem + seg.memLen, 0.0f);
    if (!seg.reversed) {
        std::copy(res + seg.memTo - n, res + seg.memTo, mem + seg.memLen - n);
    } else {
        // Mirrors the samples so that the one next to the segment comes last in mem, where the
        // codebook expects the newest.
        for (int k = 0; k < n; ++k)
            mem[seg.memLen - 1 - k] = res[seg.memFrom + k];
    }
}

void segmentRead(const TKQIlbcSegment& seg, const float* x, float* out)
{
    for (int k = 0; k < seg.len; ++k)
        out[k] = seg.reversed ? x[seg.pos + seg.len - 1 - k] : x[seg.pos + k];
}

void segmentWrite(const TKQIlbcSegment& seg, const float* in, float* x)
{
    // Uses the same mirrored order as segmentRead, so a reversed segment lands in natural time
    // order.
    for (int k = 0; k < seg.len; ++k)
        (seg.reversed ? x[seg.pos + seg.len - 1 - k] : x[seg.pos + k]) = in[k];
}

// Windows the samples, solves for the predictor and converts it to LSFs. The lag window must be
// applied before the recursion and the bandwidth expansion after it; false means that no valid
// LSFs were found.
bool lpcAnalysis(const float* buf, float* lsf)
{
    float x[kAnalysisLen];
    for (int n = 0; n < kAnalysisLen; ++n)
        x[n] = buf[n] * lpc_asymwinTbl[n];
    float r[kLpcLen], a[kLpcLen], ab[kLpcLen];
    autoCorrelation(x, kAnalysisLen, r, kOrder);
    for (int k = 0; k < kLpcLen; ++k)
        r[k] *= lpc_lagwinTbl[k];
    levinsonDurbin(r, a, kOrder);
    bandwidthExpand(a, ab, kChirpSyntDenum, kLpcLen);
    return lpcToLsf(ab, lsf);
}

} // namespace kqilbc
