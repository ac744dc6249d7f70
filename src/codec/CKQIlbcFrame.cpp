/*
 * Turns the parameters of one frame into its bit stream and back. forEachField fixes the field
 * order and pairs each field with its bit allocation; pack and unpack both run it once per
 * significance class, so a change to the visiting order alters both directions alike. The writer
 * and the reader keep a running bit position, which makes the sequence of their calls part of the
 * format.
 */
#include "CKQIlbcFrame.h"

#include "CKQIlbcDsp.h"

#include <cstring>

namespace kqilbc {

namespace {

// Bits of one field in each significance class (then two zero columns); the class-1 bits
// are the field's most significant ones.
using TKQBits = int[kUlpClasses + 2];

int totalBits(const TKQBits& b)
{
    return b[0] + b[1] + b[2];
}

// Visits every field of a frame in bit-stream order with its bit allocation.
template <typename Frame, typename Visit>
void forEachField(Frame& f, Visit&& visit)
{
    const auto& ulp = ULP_20msTbl;
    for (int k = 0; k < kLsfSplits; ++k)
        visit(f.lsf[k], ulp.lsf_bits[k]);
    visit(f.start, ulp.start_bits);
    visit(f.stateFirst, ulp.startfirst_bits);
    visit(f.idxForMax, ulp.scale_bits);
    for (int k = 0; k < kStateShortLen; ++k)
        visit(f.stateIdx[k], ulp.state_bits);
    for (int k = 0; k < kStages; ++k)
        visit(f.extraCb[k], ulp.extra_cb_index[k]);
    for (int k = 0; k < kStages; ++k)
        visit(f.extraGain[k], ulp.extra_cb_gain[k]);
    for (int i = 0; i < kCodedSubCount; ++i)
        for (int k = 0; k < kStages; ++k)
            visit(f.cb[i][k], ulp.cb_index[i][k]);
    for (int i = 0; i < kCodedSubCount; ++i)
        for (int k = 0; k < kStages; ++k)
            visit(f.gain[i][k], ulp.cb_gain[i][k]);
}

class TKQBitWriter
{
public:
    // put() sets the one bits and skips the zero bits, so the kFrameBytes of the buffer have to be
    // cleared first.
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
    // The copy takes the reduced codebook indices, so this frame keeps its full-range ones. The
    // range check runs on the reduced values, and a frame it refuses leaves out untouched.
    TKQIlbcFrame f = *this;
    for (int k = 1; k < kStages; ++k)
        f.cb[0][k] = fullToReduced(f.cb[0][k]);
    bool ok = true;
    forEachField(f, [&](int v, const TKQBits& b) {
        if (v < 0 || v >= (1 << totalBits(b)))
            ok = false;
    });
    if (!ok || f.start < 1 || f.start > kSubCount - 1)
        return false;
    TKQBitWriter w(out);
    for (int c = 0; c < kUlpClasses; ++c) {
        forEachField(f, [&](int v, const TKQBits& b) {
            // The bits of the later classes lie below those of this class. With an allocation of
            // 1, 2 and 3 bits, 45 (101101) is shifted by 5, 3 and 0 and gives 1, 01 and 101;
            // unpack rebuilds it as 1, 5, 45.
            const int below = b[c + 1] + b[c + 2];
            w.put(static_cast<unsigned>(v) >> below & ((1u << b[c]) - 1u), b[c]);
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
    // The values are built up by shifting, so whatever the fields held before has to go first.
    forEachField(*this, [](int& v, const TKQBits&) { v = 0; });
    for (int c = 0; c < kUlpClasses; ++c)
        forEachField(*this, [&](int& v, const TKQBits& b) {
            v = static_cast<int>((static_cast<unsigned>(v) << b[c]) | r.get(b[c]));
        });
    for (int k = 1; k < kStages; ++k)
        cb[0][k] = reducedToFull(cb[0][k]);
    return start >= 1 && start <= kSubCount - 1;
}

} // namespace kqilbc
