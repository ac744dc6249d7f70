// The 38-byte frame: bit allocation of the 20 ms mode, the three significance classes,
// the reduced indices and the checks that make a frame unusable.
#include "codec/CKQIlbcDsp.h"
#include "codec/CKQIlbcFrame.h"

#include <gtest/gtest.h>

#include <random>

using namespace kqilbc;

namespace {

TKQIlbcFrame randomFrame(std::mt19937& rng)
{
    auto r = [&](int bits) { return int(rng() % (1u << bits)); };
    TKQIlbcFrame f;
    f.lsf[0] = r(6);
    f.lsf[1] = r(7);
    f.lsf[2] = r(7);
    f.start = 1 + int(rng() % 3);
    f.stateFirst = r(1);
    f.idxForMax = r(6);
    for (int& v : f.stateIdx)
        v = r(3);
    for (int k = 0; k < kStages; ++k) {
        f.extraCb[k] = r(7);
        f.extraGain[k] = r(k == 0 ? 5 : k == 1 ? 4 : 3);
        f.cb[0][k] = k == 0 ? r(8) : reducedToFull(r(7));
        f.cb[1][k] = r(8);
        for (int i = 0; i < kCodedSubCount; ++i)
            f.gain[i][k] = r(k == 0 ? 5 : k == 1 ? 4 : 3);
    }
    return f;
}

void expectSame(const TKQIlbcFrame& a, const TKQIlbcFrame& b)
{
    for (int k = 0; k < kLsfSplits; ++k)
        EXPECT_EQ(a.lsf[k], b.lsf[k]);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.stateFirst, b.stateFirst);
    EXPECT_EQ(a.idxForMax, b.idxForMax);
    for (int k = 0; k < kStateShortLen; ++k)
        EXPECT_EQ(a.stateIdx[k], b.stateIdx[k]);
    for (int k = 0; k < kStages; ++k) {
        EXPECT_EQ(a.extraCb[k], b.extraCb[k]);
        EXPECT_EQ(a.extraGain[k], b.extraGain[k]);
        for (int i = 0; i < kCodedSubCount; ++i) {
            EXPECT_EQ(a.cb[i][k], b.cb[i][k]);
            EXPECT_EQ(a.gain[i][k], b.gain[i][k]);
        }
    }
}

TEST(IlbcFrame, RandomFramesSurvivePackAndUnpack)
{
    std::mt19937 rng(7);
    for (int n = 0; n < 200; ++n) {
        const TKQIlbcFrame f = randomFrame(rng);
        unsigned char bits[kFrameBytes];
        ASSERT_TRUE(f.pack(bits));
        EXPECT_EQ(bits[kFrameBytes - 1] & 1, 0);
        TKQIlbcFrame g;
        ASSERT_TRUE(g.unpack(bits));
        expectSame(f, g);
    }
}

// One field set to all ones in an otherwise zero frame (start 1), and where its bits land.
struct LayoutCase
{
    const char* name;
    void (*set)(TKQIlbcFrame&);
    int firstBit; // first bit set, counted from the MSB of byte 0
    int bitCount; // bits set in all
};

const LayoutCase kLayout[] = {
    {"LSF split 1 opens class 1", [](TKQIlbcFrame& f) { f.lsf[0] = 63; }, 0, 6},
    {"start (1 to 3) follows the LSFs", [](TKQIlbcFrame& f) { f.start = 3; }, 20, 1},
    {"scale factor", [](TKQIlbcFrame& f) { f.idxForMax = 63; }, 23, 6},
    {"first state sample: MSB opens class 2 at bit 48", [](TKQIlbcFrame& f) { f.stateIdx[0] = 4; }, 48, 1},
    {"first state sample: low bits open class 3 at bit 112", [](TKQIlbcFrame& f) { f.stateIdx[0] = 3; }, 112, 2},
    {"last sub-block gain ends class 3 before the empty-frame bit", [](TKQIlbcFrame& f) { f.gain[1][2] = 7; }, 300, 3},
};

int countBits(const unsigned char* b, int* first)
{
    int n = 0;
    *first = -1;
    for (int i = 0; i < kFrameBits; ++i) {
        if ((b[i >> 3] >> (7 - (i & 7))) & 1) {
            if (*first < 0)
                *first = i;
            ++n;
        }
    }
    return n;
}

TEST(IlbcFrame, FieldsLandWhereTheBitAllocationPutsThem)
{
    for (const LayoutCase& c : kLayout) {
        SCOPED_TRACE(c.name);
        TKQIlbcFrame f;
        f.start = 1;
        unsigned char base[kFrameBytes];
        ASSERT_TRUE(f.pack(base));
        c.set(f);
        unsigned char bits[kFrameBytes];
        ASSERT_TRUE(f.pack(bits));
        for (int i = 0; i < kFrameBytes; ++i)
            bits[i] ^= base[i];
        int first = 0;
        EXPECT_EQ(countBits(bits, &first), c.bitCount);
        EXPECT_EQ(first, c.firstBit);
    }
}

TEST(IlbcFrame, ClassesFillWholeBytes)
{
    // Class 1 holds 48 bits and class 2 64 bits: class 1 all ones gives 6 bytes of 0xFF.
    TKQIlbcFrame f;
    f.lsf[0] = 63;
    f.lsf[1] = f.lsf[2] = 127;
    f.start = 3;
    f.stateFirst = 1;
    f.idxForMax = 63;
    f.extraCb[0] = 0x7E;   // 6 class-1 bits set, the class-3 bit clear
    f.extraGain[0] = 0x18; // class 1: 2 bits
    f.extraGain[1] = 0x8;  // class 1: 1 bit
    f.cb[0][0] = 0xFE;     // class 1: 7 bits
    f.gain[0][0] = 0x10;   // 1 bit
    f.gain[0][1] = 0x8;    // 1 bit
    f.gain[1][0] = 0x10;   // 1 bit
    unsigned char bits[kFrameBytes];
    ASSERT_TRUE(f.pack(bits));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bits[i], 0xFF) << "byte " << i;
    for (int i = 6; i < kFrameBytes; ++i)
        EXPECT_EQ(bits[i], 0x00) << "byte " << i;
}

TEST(IlbcFrame, ReducedIndicesOfTheFirstSubBlock)
{
    const struct
    {
        int full;
        int reduced;
    } cases[] = {{0, 0},     {43, 43},   {108, 44}, {127, 63}, {128, 64}, {171, 107},
                 {236, 108}, {255, 127}, {44, -1},  {107, -1}, {172, -1}, {235, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(fullToReduced(c.full), c.reduced) << c.full;
        if (c.reduced >= 0) {
            EXPECT_EQ(reducedToFull(c.reduced), c.full);
        }
    }
    TKQIlbcFrame f;
    f.cb[0][1] = 60; // not reachable with 7 bits
    unsigned char bits[kFrameBytes];
    EXPECT_FALSE(f.pack(bits));
}

TEST(IlbcFrame, UnusableFramesAreRefused)
{
    TKQIlbcFrame f;
    f.start = 2;
    unsigned char good[kFrameBytes];
    ASSERT_TRUE(f.pack(good));
    TKQIlbcFrame g;
    EXPECT_TRUE(g.unpack(good));

    unsigned char bits[kFrameBytes];
    std::copy(good, good + kFrameBytes, bits);
    bits[kFrameBytes - 1] |= 1; // empty-frame indicator
    EXPECT_FALSE(g.unpack(bits));

    std::copy(good, good + kFrameBytes, bits);
    bits[2] &= 0xF3; // start 0 (bits 20 and 21)
    EXPECT_FALSE(g.unpack(bits));

    // The two 23-sample codebook indices beyond its 126 vectors are still a frame: they
    // address two more interpolated vectors.
    f.extraCb[0] = 127;
    EXPECT_TRUE(f.pack(bits));
    EXPECT_TRUE(g.unpack(bits));
    EXPECT_EQ(g.extraCb[0], 127);
}

} // namespace
