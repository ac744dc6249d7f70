#include "CKQIlbcEnhancer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace kqilbc {

namespace {

constexpr int kHalf = TKQIlbcEnhancer::kBlock / 2;
constexpr int kHl = 3;   // pitch cycles used on each side
constexpr int kSlop = 2; // search range of a cycle's position, samples
constexpr int kOverhang = 2;
constexpr int kUps = 4; // position resolution: quarter samples
constexpr int kFl = 3;  // half length of the fractional-delay filters
constexpr int kVecLen = TKQIlbcEnhancer::kBlock + 2 * kFl;
constexpr float kAlpha0 = 0.05f; // largest change of a block, relative to its energy
constexpr int kLpOrder = 7;      // decimation filter of the pitch search
constexpr int kDsDelay = 3;
constexpr int kPlcLen = 40; // samples blended after a concealed frame
constexpr float kPi = 3.14159265358979323846f;

static_assert(sizeof(polyphaserTbl) / sizeof(float) == kUps * (2 * kFl + 1));
static_assert(sizeof(lpFilt_coefsTbl) / sizeof(float) == kLpOrder);
static_assert(sizeof(enh_plocsTbl) / sizeof(float) == TKQIlbcEnhancer::kBlocks);

// corr[i] = sum_j a[i + j] b[j] for i = 0 .. la - lb.
void correlate(float* corr, const float* a, int la, const float* b, int lb)
{
    for (int i = 0; i <= la - lb; ++i) {
        float s = 0;
        for (int j = 0; j < lb; ++j)
            s += a[i + j] * b[j];
        corr[i] = s;
    }
}

// Squared normalised correlation of x with r, 0 when negative.
float corrCoef(const float* x, const float* r, int n)
{
    float c = 0, e = 0;
    for (int i = 0; i < n; ++i) {
        c += x[i] * r[i];
        e += r[i] * r[i];
    }
    return c > 0 ? c * c / e : 0.0f;
}

// Index of the entry of a[0..n) nearest to v.
int nearest(const float* a, float v, int n)
{
    int best = 0;
    float bestD = (a[0] - v) * (a[0] - v);
    for (int i = 1; i < n; ++i) {
        const float d = (a[i] - v) * (a[i] - v);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// Four-times upsampling of x[0..n) with the polyphase filters, zeros outside x.
void upsample(float* out, const float* x, int n)
{
    int hfl = kFl;
    int len = 2 * hfl + 1;
    const float* phase[kUps];
    if (len > n) {
        const int h2 = n / 2;
        for (int j = 0; j < kUps; ++j)
            phase[j] = polyphaserTbl + j * len + hfl - h2;
        hfl = h2;
        len = 2 * hfl + 1;
    } else {
        for (int j = 0; j < kUps; ++j)
            phase[j] = polyphaserTbl + j * len;
    }
    float* o = out;
    // The filter overhangs the start of x.
    for (int i = hfl; i < len; ++i)
        for (int j = 0; j < kUps; ++j) {
            float s = 0;
            for (int k = 0; k <= i; ++k)
                s += x[i - k] * phase[j][k];
            *o++ = s;
        }
    for (int i = len; i < n; ++i)
        for (int j = 0; j < kUps; ++j) {
            float s = 0;
            for (int k = 0; k < len; ++k)
                s += x[i - k] * phase[j][k];
            *o++ = s;
        }
    // The filter overhangs the end of x.
    for (int q = 1; q <= hfl; ++q)
        for (int j = 0; j < kUps; ++j) {
            float s = 0;
            for (int k = 0; k < len - q; ++k)
                s += x[n - 1 - k] * phase[j][q + k];
            *o++ = s;
        }
}

// Low-pass filtering and decimation by two of in[0..n); state holds the 6 samples before.
void downsample(const float* in, int n, const float* state, float* out)
{
    float* o = out;
    for (int i = kDsDelay; i < n; i += 2) {
        float s = 0;
        const int stop = std::min(i + 1, kLpOrder);
        for (int j = 0; j < stop; ++j)
            s += lpFilt_coefsTbl[j] * in[i - j];
        for (int j = i + 1; j < kLpOrder; ++j)
            s += lpFilt_coefsTbl[j] * state[kLpOrder - 2 - (j - i - 1)];
        *o++ = s;
    }
    // The last output with zeros as the future input.
    for (int i = n + 2; i < n + kDsDelay; i += 2) {
        float s = 0;
        for (int j = 0; j < kLpOrder - (i - n); ++j)
            s += lpFilt_coefsTbl[i - n + j] * in[n - 1 - j];
        *o++ = s;
    }
}

// Blends the current block (sseq block kHl) with the others, weighted by a raised cosine,
// keeping the change within kAlpha0 of the block's energy.
void smooth(float* out, const float* sseq)
{
    constexpr int n = TKQIlbcEnhancer::kBlock;
    float wt[2 * kHl + 1];
    for (int i = 1; i <= 2 * kHl + 1; ++i)
        wt[i - 1] = 0.5f * (1.0f - std::cos(2.0f * kPi * float(i) / float(2 * kHl + 2)));
    float surround[n] = {};
    for (int k = 0; k <= 2 * kHl; ++k) {
        if (k == kHl)
            continue;
        for (int i = 0; i < n; ++i)
            surround[i] += sseq[k * n + i] * wt[k];
    }
    const float* cur = sseq + kHl * n;
    float w00 = 0, w10 = 0, w11 = 0;
    for (int i = 0; i < n; ++i) {
        w00 += cur[i] * cur[i];
        w11 += surround[i] * surround[i];
        w10 += surround[i] * cur[i];
    }
    if (std::fabs(w11) < 1.0f)
        w11 = 1.0f;
    const float c = std::sqrt(w00 / w11);
    float errs = 0;
    for (int i = 0; i < n; ++i) {
        out[i] = c * surround[i];
        const float e = cur[i] - out[i];
        errs += e * e;
    }
    if (errs > kAlpha0 * w00) {
        if (w00 < 1)
            w00 = 1;
        const float denom = (w11 * w00 - w10 * w10) / (w00 * w00);
        float a = 0, b = 1;
        if (denom > 0.0001f) {
            a = std::sqrt((kAlpha0 - kAlpha0 * kAlpha0 / 4) / denom);
            b = 1.0f - kAlpha0 / 2 - a * w10 / w00;
        }
        for (int i = 0; i < n; ++i)
            out[i] = a * surround[i] + b * cur[i];
    }
}

} // namespace

void TKQIlbcEnhancer::reset()
{
    std::fill(std::begin(m_buf), std::end(m_buf), 0.0f);
    std::fill(std::begin(m_period), std::end(m_period), 40.0f);
}

void TKQIlbcEnhancer::refine(float* seg, float* startPos, int centre, float estimate) const
{
    // Whole-sample window around the estimate, then the upsampled correlation's peak.
    const int rounded = int(estimate - 0.5f);
    const int from = std::max(rounded - kSlop, 0);
    int to = rounded + kSlop;
    if (to + kBlock >= kBufLen)
        to = kBufLen - kBlock - 1;
    const int dim = to - from + 1;
    // Zeros beyond the dim correlations: the upsampler reads one past them when dim is 4.
    float corr[2 * kSlop + 1] = {};
    float corrUps[(2 * kSlop + 1) * kUps];
    correlate(corr, m_buf + from, dim + kBlock - 1, m_buf + centre, kBlock);
    upsample(corrUps, corr, dim);
    int tloc = 0;
    float maxv = corrUps[0];
    for (int i = 1; i < kUps * dim; ++i)
        if (corrUps[i] > maxv) {
            tloc = i;
            maxv = corrUps[i];
        }
    *startPos = float(from) + float(tloc) / float(kUps) + 1.0f;
    int tloc2 = tloc / kUps;
    if (tloc > tloc2 * kUps)
        ++tloc2;
    const int st = from + tloc2 - kFl;
    float vect[kVecLen] = {};
    for (int i = 0; i < kVecLen; ++i)
        if (st + i >= 0 && st + i < kBufLen)
            vect[i] = m_buf[st + i];
    const int fraction = tloc2 * kUps - tloc;
    correlate(seg, vect, kVecLen, polyphaserTbl + (2 * kFl + 1) * fraction, 2 * kFl + 1);
}

void TKQIlbcEnhancer::enhanceBlock(int centre, float* out) const
{
    // The pitch cycles around the block, at kBlock samples each.
    float sseq[(2 * kHl + 1) * kBlock];
    float startPos[2 * kHl + 1];
    int lagBlock[2 * kHl + 1];
    const float* plocs = enh_plocsTbl;
    lagBlock[kHl] = nearest(plocs, 0.5f * float(2 * centre + kBlock - 1), kBlocks);
    startPos[kHl] = float(centre);
    std::copy(m_buf + centre, m_buf + centre + kBlock, sseq + kHl * kBlock);
    for (int q = kHl - 1; q >= 0; --q) {
        const float period = m_period[lagBlock[q + 1]];
        startPos[q] = startPos[q + 1] - period;
        lagBlock[q] = nearest(plocs, startPos[q] + float(kHalf) - period, kBlocks);
        if (startPos[q] - float(kOverhang) >= 0)
            refine(sseq + q * kBlock, startPos + q, centre, startPos[q]);
        else
            std::fill(sseq + q * kBlock, sseq + (q + 1) * kBlock, 0.0f);
    }
    float plocs2[kBlocks];
    for (int i = 0; i < kBlocks; ++i)
        plocs2[i] = plocs[i] - m_period[i];
    for (int q = kHl + 1; q <= 2 * kHl; ++q) {
        lagBlock[q] = nearest(plocs2, startPos[q - 1] + float(kHalf), kBlocks);
        startPos[q] = startPos[q - 1] + m_period[lagBlock[q]];
        if (startPos[q] + float(kBlock + kOverhang) < float(kBufLen))
            refine(sseq + q * kBlock, startPos + q, centre, startPos[q]);
        else
            std::fill(sseq + q * kBlock, sseq + (q + 1) * kBlock, 0.0f);
    }
    smooth(out, sseq);
}

int TKQIlbcEnhancer::process(const float* in, float* out, bool afterConcealment)
{
    std::memmove(m_buf, m_buf + kBlockLen, (kBufLen - kBlockLen) * sizeof(float));
    std::copy(in, in + kBlockLen, m_buf + kBufLen - kBlockLen);
    for (float& v : m_buf)
        if (!std::isfinite(v))
            v = 0;
    std::memmove(m_period, m_period + 2, (kBlocks - 2) * sizeof(float));

    // Pitch of the two newest blocks, searched at half the rate.
    constexpr int dsFrom = 6 * kBlock - 120; // 360: 120 samples of history, then 2 blocks
    constexpr int dsLen = kBufLen - dsFrom;  // 280
    float down[dsLen / 2];
    downsample(m_buf + dsFrom, dsLen, m_buf + dsFrom - 6, down);
    int lag = 10;
    for (int b = 0; b < 2; ++b) {
        const float* x = down + 60 + b * kHalf;
        lag = 10;
        float maxcc = corrCoef(x, x - lag, kHalf);
        for (int l = 11; l < 60; ++l) {
            const float cc = corrCoef(x, x - l, kHalf);
            if (cc > maxcc) {
                maxcc = cc;
                lag = l;
            }
        }
        m_period[6 + b] = float(2 * lag);
    }
    const int pitch = 2 * lag;

    if (afterConcealment) {
        // Period at the start of the new frame, to a sample.
        const int inlag = int(m_period[6]);
        int plag = inlag - 1;
        float maxcc = corrCoef(in, in + plag, kPlcLen);
        for (int l = inlag; l <= inlag + 1; ++l) {
            const float cc = corrCoef(in, in + l, kPlcLen);
            if (cc > maxcc) {
                maxcc = cc;
                plag = l;
            }
        }
        m_period[5] = float(plag);
        // Backward prediction of the concealed frame's last 40 samples from the new frame,
        // cycle by cycle, then blended with what was concealed.
        float pred[kPlcLen];
        const int copy = std::min(plag, kPlcLen);
        for (int i = 0; i < copy; ++i)
            pred[kPlcLen - 1 - i] = in[plag - 1 - i];
        float* last = m_buf + kBufLen - 1 - kBlockLen; // last sample of the concealed frame
        for (int i = 0; i <= kPlcLen - 1 - plag; ++i)
            pred[kPlcLen - 1 - plag - i] = last[-i];
        float eOld = 0, ePred = 0;
        for (int i = 0; i < kPlcLen; ++i) {
            eOld += last[-i] * last[-i];
            ePred += pred[i] * pred[i];
        }
        ePred = std::sqrt(ePred / float(kPlcLen));
        eOld = std::sqrt(eOld / float(kPlcLen));
        if (ePred > 2.0f * eOld && ePred > 0) {
            const float g = 2.0f * eOld / ePred;
            for (int i = 0; i < kPlcLen - 10; ++i)
                pred[i] *= g;
            for (int i = kPlcLen - 10; i < kPlcLen; ++i)
                pred[i] *= float(i - kPlcLen + 10) * (1.0f - g) / 10.0f + g;
        }
        for (int i = 0; i < kPlcLen; ++i) {
            const float w = float(i + 1) / float(kPlcLen + 1);
            last[-i] = w * last[-i] + (1.0f - w) * pred[kPlcLen - 1 - i];
        }
    }

    for (int b = 0; b < 2; ++b)
        enhanceBlock((5 + b) * kBlock + kHalf, out + b * kBlock);
    return pitch;
}

} // namespace kqilbc
