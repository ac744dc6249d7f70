#include "CKQIlbcFrame.h"

#include "CKQIlbcDsp.h"

#include <cstring>

namespace kqilbc {

namespace {

// Bits of one field in significance classes 1, 2 and 3; the class-1 bits are the field's
// most significant ones.
struct TKQBits
{
    int c[3];
    int total() const { return c[0] + c[1] + c[2]; }
};

constexpr TKQBits kLsfBits[kLsfSplits] = {{6, 0, 0}, {7, 0, 0}, {7, 0, 0}};
constexpr TKQBits kStartBits = {2, 0, 0};
constexpr TKQBits kStateFirstBits = {1, 0, 0};
constexpr TKQBits kScaleBits = {6, 0, 0};
constexpr TKQBits kStateBits = {0, 1, 2};
constexpr TKQBits kExtraCbBits[kStages] = {{6, 0, 1}, {0, 0, 7}, {0, 0, 7}};
constexpr TKQBits kExtraGainBits[kStages] = {{2, 0, 3}, {1, 1, 2}, {0, 0, 3}};
constexpr TKQBits kCbBits[kCodedSubCount][kStages] = {{{7, 0, 1}, {0, 0, 7}, {0, 0, 7}},
                                                      {{0, 0, 8}, {0, 0, 8}, {0, 0, 8}}};
constexpr TKQBits kGainBits[kCodedSubCount][kStages] = {{{1, 2, 2}, {1, 1, 2}, {0, 0, 3}},
                                                        {{1, 1, 3}, {0, 2, 2}, {0, 0, 3}}};

// Visits every field of a frame in bit-stream order with its bit allocation.
template <typename Frame, typename Visit>
void forEachField(Frame& f, Visit&& visit)
{
    for (int k = 0; k < kLsfSplits; ++k)
        visit(f.lsf[k], kLsfBits[k]);
    visit(f.start, kStartBits);
    visit(f.stateFirst, kStateFirstBits);
    visit(f.idxForMax, kScaleBits);
    for (int k = 0; k < kStateShortLen; ++k)
        visit(f.stateIdx[k], kStateBits);
    for (int k = 0; k < kStages; ++k)
        visit(f.extraCb[k], kExtraCbBits[k]);
    for (int k = 0; k < kStages; ++k)
        visit(f.extraGain[k], kExtraGainBits[k]);
    for (int i = 0; i < kCodedSubCount; ++i)
        for (int k = 0; k < kStages; ++k)
            visit(f.cb[i][k], kCbBits[i][k]);
    for (int i = 0; i < kCodedSubCount; ++i)
        for (int k = 0; k < kStages; ++k)
            visit(f.gain[i][k], kGainBits[i][k]);
}

class TKQBitWriter
{
public:
    explicit TKQBitWriter(unsigned char* out) : m_out(out) { std::memset(out, 0, kFrameBytes); }
    void put(unsigned value, int bits)
    {
        for (int b = bits - 1; b >= 0; --b, ++m_pos)
            if ((value >> b) & 1u)
                m_out[m_pos >> 3] |= static_cast<unsigned char>(0x80u >> (m_pos & 7));
    }
    int pos() const { return m_pos; }

private:
    unsigned char* m_out;
    int m_pos = 0;
};

class TKQBitReader
{
public:
    explicit TKQBitReader(const unsigned char* in) : m_in(in) {}
    unsigned get(int bits)
    {
        unsigned v = 0;
        for (int b = 0; b < bits; ++b, ++m_pos)
            v = (v << 1) | ((m_in[m_pos >> 3] >> (7 - (m_pos & 7))) & 1u);
        return v;
    }

private:
    const unsigned char* m_in;
    int m_pos = 0;
};

} // namespace

bool TKQIlbcFrame::pack(unsigned char* out) const
{
    TKQIlbcFrame f = *this;
    for (int k = 1; k < kStages; ++k)
        f.cb[0][k] = fullToReduced(f.cb[0][k]);
    bool ok = true;
    forEachField(f, [&](int v, const TKQBits& b) {
        if (v < 0 || v >= (1 << b.total()))
            ok = false;
    });
    if (!ok || f.start < 1 || f.start > kSubCount - 1)
        return false;
    TKQBitWriter w(out);
    for (int c = 0; c < 3; ++c) {
        forEachField(f, [&](int v, const TKQBits& b) {
            int below = 0;
            for (int d = c + 1; d < 3; ++d)
                below += b.c[d];
            w.put(static_cast<unsigned>(v) >> below & ((1u << b.c[c]) - 1u), b.c[c]);
        });
    }
    w.put(0, 1); // empty-frame indicator
    return w.pos() == kFrameBits;
}

bool TKQIlbcFrame::unpack(const unsigned char* in)
{
    if (in[kFrameBytes - 1] & 1u)
        return false;
    TKQBitReader r(in);
    forEachField(*this, [](int& v, const TKQBits&) { v = 0; });
    for (int c = 0; c < 3; ++c)
        forEachField(*this, [&](int& v, const TKQBits& b) {
            v = static_cast<int>((static_cast<unsigned>(v) << b.c[c]) | r.get(b.c[c]));
        });
    for (int k = 1; k < kStages; ++k)
        cb[0][k] = reducedToFull(cb[0][k]);
    if (start < 1 || start > kSubCount - 1)
        return false;
    // The 23-sample codebook holds 2 * (85 - 23 + 1) vectors; 7 bits reach a little beyond.
    for (int k = 0; k < kStages; ++k)
        if (extraCb[k] >= 2 * (kStateMemLen - kExtraLen + 1))
            return false;
    return true;
}

} // namespace kqilbc
