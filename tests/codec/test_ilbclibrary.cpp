// The codec library as the client binds it: loaded from the program folder by file name,
// its three entry points resolved by name.
#include "CKQCodecTestUtil.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace kqcodectest;

namespace {

using InitFn = unsigned char (*)();
using EncoderFn = int32_t (*)(const int16_t*, unsigned char*);
using DecoderFn = void (*)(const unsigned char*, int16_t*);

// Loads the codec library at run time and calls it only through function pointers resolved by
// name. The fixture loads, resolves and initialises before each of its tests and unloads
// afterwards; the tests then pass 160-sample frames in and take 38-byte frames out. The coder
// state lives in the library, not in the fixture, so the frames of a clip must go through in
// order, and a second clip starts fresh only after another init(). Two tests without the fixture
// check the packed copy of the library file.
class IlbcLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_lib.setFileName(QStringLiteral(KQ_BIN_DIR "/KQGOSR.dat"));
        ASSERT_TRUE(m_lib.load()) << m_lib.errorString().toStdString();
        init = reinterpret_cast<InitFn>(m_lib.resolve("_ilbc_init@0"));
        encoder = reinterpret_cast<EncoderFn>(m_lib.resolve("_ilbc_encoder@8"));
        decoder = reinterpret_cast<DecoderFn>(m_lib.resolve("_ilbc_decoder@8"));
        // A failed resolve gives a null pointer, and ASSERT_NE leaves SetUp before init() is
        // called through it; googletest then skips the test body.
        ASSERT_NE(init, nullptr);
        ASSERT_NE(encoder, nullptr);
        ASSERT_NE(decoder, nullptr);
        ASSERT_NE(init(), 0);
    }
    void TearDown() override { m_lib.unload(); }

    // Codes and decodes a clip frame by frame; returns the bytes counted by the encoder.
    int roundTrip(const std::vector<int16_t>& in, std::vector<int16_t>& out,
                  std::vector<unsigned char>* frames = nullptr)
    {
        // Only whole frames are coded, so a remainder stays zero: of 1000 samples, 6 frames cover
        // 960 and the last 40 keep this 0.
        out.assign(in.size(), 0);
        int total = 0;
        for (size_t f = 0; f < in.size() / kFrame; ++f) {
            unsigned char bits[kBytes];
            total += encoder(&in[f * kFrame], bits);
            if (frames)
                frames->insert(frames->end(), bits, bits + kBytes);
            decoder(bits, &out[f * kFrame]);
        }
        return total;
    }

    InitFn init = nullptr;
    EncoderFn encoder = nullptr;
    DecoderFn decoder = nullptr;

private:
    QLibrary m_lib;
};

TEST_F(IlbcLibraryTest, EncoderWritesAndCountsExactly38BytesPerFrame)
{
    const std::vector<int16_t> speech = loadSpeech();
    ASSERT_GT(speech.size(), size_t(50 * kFrame));
    for (size_t f = 0; f < 50; ++f) {
        unsigned char out[kBytes + 16];
        std::memset(out, 0xA5, sizeof out);
        EXPECT_EQ(encoder(&speech[f * kFrame], out), kBytes);
        EXPECT_TRUE(std::all_of(out + kBytes, out + sizeof out, [](unsigned char c) { return c == 0xA5; }));
        // This is the bit TKQIlbcFrame::unpack reads as the empty-frame indicator, so a set bit
        // would make a good frame unusable.
        EXPECT_EQ(out[kBytes - 1] & 1, 0) << "empty-frame bit set in frame " << f;
    }
}

TEST_F(IlbcLibraryTest, DecoderWritesExactly160Samples)
{
    // A frame of zeros carries start 0, which TKQIlbcFrame::unpack refuses; the output length has
    // to hold for such input too.
    const unsigned char frame[kBytes] = {};
    int16_t out[kFrame + 8];
    std::fill(std::begin(out), std::end(out), int16_t(0x5A5A));
    decoder(frame, out);
    EXPECT_TRUE(std::all_of(out + kFrame, out + kFrame + 8, [](int16_t v) { return v == 0x5A5A; }));
}

TEST_F(IlbcLibraryTest, SpeechRoundTripReachesTheSnrOfAWorkingCoder)
{
    const std::vector<int16_t> speech = loadSpeech();
    std::vector<int16_t> out;
    const int bytes = roundTrip(speech, out);
    EXPECT_EQ(bytes, int(speech.size() / kFrame) * kBytes);
    // The reference is the high-passed clip with the decoder's delay allowed for; against the raw
    // input, filtering and lag would count as noise.
    const double snr = segmentalSnr(highPassed(speech), out, kDecoderDelay);
    std::printf("segmental SNR through the library: %.2f dB\n", snr);
    EXPECT_GE(snr, 10.0);
}

TEST_F(IlbcLibraryTest, InitResetsBothCoders)
{
    const std::vector<int16_t> speech = loadSpeech();
    std::vector<int16_t> out1, out2;
    std::vector<unsigned char> frames1, frames2;
    roundTrip(speech, out1, &frames1);
    // Without this call the second pass would begin with the state left by the end of the first.
    ASSERT_NE(init(), 0);
    roundTrip(speech, out2, &frames2);
    EXPECT_EQ(frames1, frames2);
    EXPECT_EQ(out1, out2);
}

TEST_F(IlbcLibraryTest, NullFrameIsConcealedAndNullBuffersAreRefused)
{
    unsigned char bits[kBytes];
    int16_t pcm[kFrame] = {};
    EXPECT_EQ(encoder(nullptr, bits), 0);
    EXPECT_EQ(encoder(pcm, nullptr), 0);
    decoder(bits, nullptr); // nothing to write into: no effect
    decoder(nullptr, pcm);  // a lost frame: concealed
    // The decoder returns nothing, so getting here is the check on its two calls.
    SUCCEED();
}

TEST(IlbcLibraryFiles, PackedCopyIsTheLibraryBehindFourBytes)
{
    QFile lib(QStringLiteral(KQ_BIN_DIR "/KQGOSR.dat"));
    QFile packed(QStringLiteral(KQ_BIN_DIR "/KQGONBM.dat"));
    ASSERT_TRUE(lib.open(QIODevice::ReadOnly));
    ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
    const QByteArray l = lib.readAll();
    const QByteArray p = packed.readAll();
    // Without a minimum, an empty library and a packed file of four bytes would pass the
    // comparisons below.
    ASSERT_GE(p.size(), 100);
    EXPECT_EQ(p.size(), l.size() + 4);
    EXPECT_EQ(p.mid(4), l);
}

TEST(IlbcLibraryFiles, LibraryUnpackedFromThePackedCopyLoads)
{
    QFile packed(QStringLiteral(KQ_BIN_DIR "/KQGONBM.dat"));
    ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile unpacked(dir.filePath(QStringLiteral("KQGOSR.dat")));
    ASSERT_TRUE(unpacked.open(QIODevice::WriteOnly));
    ASSERT_GT(unpacked.write(packed.readAll().mid(4)), 0);
    // Closing flushes what QFile still buffers, so the loader finds the complete file.
    unpacked.close();
    QLibrary lib(unpacked.fileName());
    ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
    auto init = reinterpret_cast<InitFn>(lib.resolve("_ilbc_init@0"));
    ASSERT_NE(init, nullptr);
    EXPECT_NE(init(), 0);
    EXPECT_NE(lib.resolve("_ilbc_encoder@8"), nullptr);
    EXPECT_NE(lib.resolve("_ilbc_decoder@8"), nullptr);
    // The unload comes before dir is destroyed, because Windows does not delete a library file
    // that is still loaded.
    lib.unload();
}

} // namespace
