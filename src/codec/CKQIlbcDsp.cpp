#include "CKQIlbcDsp.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace kqilbc {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxFilterLen = 512;

// Sum 2 * sum p[i] T_(5-i)(x) + p[5] for a symmetric degree-10 polynomial p (Clenshaw).
double evalSymmetric(const double* p, double x)
{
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
        if ((fPrev <= 0 && f > 0) || (fPrev >= 0 && f < 0)) {
            double lo = xPrev, hi = x, flo = fPrev;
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

void levinsonDurbin(const float* r, float* a, int order)
{
    std::fill(a, a + order + 1, 0.0f);
    a[0] = 1.0f;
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

void bandwidthExpand(const float* in, float* out, float chirp, int len)
{
    float f = 1.0f;
    for (int k = 0; k < len; ++k) {
        out[k] = in[k] * f;
        f *= chirp;
    }
}

bool lpcToLsf(const float* a, float* lsf)
{
    // P(z) = A(z) + z^-11 A(1/z), Q(z) = A(z) - z^-11 A(1/z); remove the roots at -1 and +1.
    double ext[kOrder + 2];
    for (int i = 0; i <= kOrder; ++i)
        ext[i] = a[i];
    ext[kOrder + 1] = 0;
    double p[kOrder + 1], q[kOrder + 1];
    double pPrev = 0, qPrev = 0;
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
        for (int j = deg; j >= 2; --j) {
            p[j] += cp * p[j - 1] + p[j - 2];
            q[j] += cq * q[j - 1] + q[j - 2];
        }
        p[1] += cp * p[0];
        q[1] += cq * q[0];
    }
    // Multiply by (1 + z^-1) and (1 - z^-1), average.
    a[0] = 1.0f;
    for (int j = 1; j <= kOrder; ++j) {
        const double pj = p[j] + p[j - 1];
        const double qj = q[j] - q[j - 1];
        a[j] = float(0.5 * (pj + qj));
    }
}

void lsfStabilise(float* lsf)
{
    for (int i = 0; i < kOrder; ++i) {
        if (!std::isfinite(lsf[i])) {
            std::copy(kLsfMean, kLsfMean + kOrder, lsf);
            return;
        }
    }
    std::sort(lsf, lsf + kOrder);
    lsf[0] = std::max(lsf[0], kLsfMin);
    for (int i = 1; i < kOrder; ++i)
        lsf[i] = std::max(lsf[i], lsf[i - 1] + kLsfMinDistance);
    lsf[kOrder - 1] = std::min(lsf[kOrder - 1], kLsfMax);
    for (int i = kOrder - 2; i >= 0; --i)
        lsf[i] = std::min(lsf[i], lsf[i + 1] - kLsfMinDistance);
}

void interpolate(const float* prev, const float* cur, float w, float* out, int len)
{
    for (int i = 0; i < len; ++i)
        out[i] = w * prev[i] + (1.0f - w) * cur[i];
}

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

TKQBiquad TKQBiquad::highPass(float freq, float fs)
{
    const double k = std::tan(kPi * freq / fs);
    const double r2 = std::sqrt(2.0);
    const double norm = 1.0 / (1.0 + r2 * k + k * k);
    TKQBiquad f;
    f.b0 = float(norm);
    f.b1 = float(-2.0 * norm);
    f.b2 = float(norm);
    f.a1 = float(2.0 * (k * k - 1.0) * norm);
    f.a2 = float((1.0 - r2 * k + k * k) * norm);
    return f;
}

float TKQBiquad::step(float x)
{
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void TKQBiquad::flushTiny()
{
    for (float* v : {&x1, &x2, &y1, &y2})
        if (std::fabs(*v) < 1e-20f)
            *v = 0;
}

float stateScale(int idxForMax)
{
    return std::pow(10.0f, kStateFrgq[idxForMax]) / 4.5f;
}

void stateConstruct(int idxForMax, const int* idx, const float* a, float* out, int len)
{
    const float scale = stateScale(idxForMax);
    float tmp[2 * kStateShortLen] = {};
    float f[2 * kStateShortLen];
    for (int k = 0; k < len; ++k)
        tmp[k] = scale * kStateSq3[idx[len - 1 - k]];
    allPassFilter(tmp, 2 * len, a, f);
    for (int k = 0; k < len; ++k)
        out[k] = f[len - 1 - k] + f[2 * len - 1 - k];
}

namespace {

const float* gainTable(int stage)
{
    return stage == 0 ? kGainSq5 : stage == 1 ? kGainSq4 : kGainSq3;
}

float gainScale(int stage, float prevGain)
{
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

int gainQuantIndex(int stage, float gain, float prevGain)
{
    const float g = gain / gainScale(stage, prevGain);
    const float* t = gainTable(stage);
    const int n = gainLevels(stage);
    // The tables are increasing: the nearest level is the first one above g or the one before.
    const int above = int(std::upper_bound(t, t + n, g) - t);
    if (above == 0)
        return 0;
    if (above == n)
        return n - 1;
    return g - t[above - 1] <= t[above] - g ? above - 1 : above;
}

void TKQIlbcCodebook::build(const float* mem, int memLen, int len)
{
    assert(memLen <= kCbMemLen && len <= kSubLen && len <= memLen);
    m_memLen = memLen;
    m_len = len;
    m_plain = memLen - len + 1;
    m_half = m_plain + (len == kSubLen ? kAugmentedCount : 0);
    std::copy(mem, mem + memLen, m_mem);
    // Convolution with the expansion filter, centred: out[n] = sum h[k] mem[n + 4 - k],
    // zeros beyond both ends of the memory.
    for (int n = 0; n < memLen; ++n) {
        float s = 0;
        for (int k = 0; k < kCbFilterLen; ++k) {
            const int m = n + kCbHalfFilterLen - k;
            if (m >= 0 && m < memLen)
                s += kCbFilter[k] * mem[m];
        }
        m_filtered[n] = s;
    }
}

void TKQIlbcCodebook::vector(int index, float* out) const
{
    const float* m = index < m_half ? m_mem : m_filtered;
    const int i = index < m_half ? index : index - m_half;
    if (i < m_plain) {
        const int lag = i + m_len;
        std::copy(m + m_memLen - lag, m + m_memLen - lag + m_len, out);
        return;
    }
    // Augmented vector: the last `lag` samples repeated, the seam smoothed over 5 samples.
    const int lag = i - m_plain + kAugmentedCount;
    const float* seg = m + m_memLen - lag;
    const float* before = m + m_memLen - 2 * lag;
    for (int j = 0; j < m_len; ++j) {
        if (j < lag - 5) {
            out[j] = seg[j];
        } else if (j < lag) {
            const float alfa = 0.2f * float(j - (lag - 5));
            out[j] = (1.0f - alfa) * seg[j] + alfa * before[j];
        } else {
            out[j] = before[j];
        }
    }
}

bool TKQIlbcCodebook::inReducedSet(int index) const
{
    const int i = index < m_half ? index : index - m_half;
    return i < kRestrictedBase || i >= m_plain;
}

int reducedToFull(int reduced)
{
    if (reduced < kRestrictedBase)
        return reduced;
    if (reduced < 108)
        return reduced + 64;
    return reduced + 128;
}

int fullToReduced(int full)
{
    if (full < kRestrictedBase)
        return full;
    if (full >= 108 && full < 172)
        return full - 64;
    if (full >= 236)
        return full - 128;
    return -1;
}

bool codebookConstruct(const float* mem, int memLen, int len, const int* cbIndex, const int* gainIndex, float* out)
{
    TKQIlbcCodebook cb;
    cb.build(mem, memLen, len);
    std::fill(out, out + len, 0.0f);
    float vec[kSubLen];
    float gain = 0;
    for (int s = 0; s < kStages; ++s) {
        if (cbIndex[s] < 0 || cbIndex[s] >= cb.size() || gainIndex[s] < 0 || gainIndex[s] >= gainLevels(s))
            return false;
        cb.vector(cbIndex[s], vec);
        gain = gainDequant(s, gainIndex[s], gain);
        for (int j = 0; j < len; ++j)
            out[j] += gain * vec[j];
    }
    return true;
}

int statePosition(int start, int stateFirst)
{
    return (start - 1) * kSubLen + (stateFirst ? 0 : kExtraLen);
}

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
    const int n = std::min(seg.memTo - seg.memFrom, seg.memLen);
    std::fill(mem, mem + seg.memLen, 0.0f);
    if (!seg.reversed) {
        std::copy(res + seg.memTo - n, res + seg.memTo, mem + seg.memLen - n);
    } else {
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
    for (int k = 0; k < seg.len; ++k)
        (seg.reversed ? x[seg.pos + seg.len - 1 - k] : x[seg.pos + k]) = in[k];
}

namespace {

struct TKQAnalysisWindows
{
    float window[kAnalysisLen];
    float lag[kLpcLen];
    TKQAnalysisWindows()
    {
        // Asymmetric window: a slow rise over the past and most of the frame, a quick fall.
        for (int n = 0; n < kAnalysisLen; ++n) {
            if (n < 220) {
                const double s = std::sin(kPi * (n + 1) / 442.0);
                window[n] = float(s * s);
            } else {
                window[n] = float(std::cos(0.5 * kPi * (n - 220) / 20.0));
            }
        }
        // Gaussian lag window (60 Hz) with a white-noise floor of -40 dB.
        lag[0] = 1.0001f;
        for (int k = 1; k < kLpcLen; ++k) {
            const double w = 2.0 * kPi * 60.0 * k / 8000.0;
            lag[k] = float(std::exp(-0.5 * w * w));
        }
    }
};

} // namespace

bool lpcAnalysis(const float* buf, float* lsf)
{
    static const TKQAnalysisWindows w;
    float x[kAnalysisLen];
    for (int n = 0; n < kAnalysisLen; ++n)
        x[n] = buf[n] * w.window[n];
    float r[kLpcLen], a[kLpcLen], ab[kLpcLen];
    autoCorrelation(x, kAnalysisLen, r, kOrder);
    for (int k = 0; k < kLpcLen; ++k)
        r[k] *= w.lag[k];
    levinsonDurbin(r, a, kOrder);
    bandwidthExpand(a, ab, kChirpSyntDenum, kLpcLen);
    return lpcToLsf(ab, lsf);
}

} // namespace kqilbc
