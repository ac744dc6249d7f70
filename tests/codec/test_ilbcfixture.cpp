// The bit stream and the decoder's output held fixed: the first half second of the speech
// clip as coded frames, and those frames decoded with two of them lost. Any change to the
// coding or decoding shows here. KQ_CODEC_WRITE_FIXTURES=1 writes the files anew.
#include "CKQCodecTestUtil.h"
#include "codec/CKQIlbcDecoder.h"
#include "codec/CKQIlbcEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace kqilbc;
using namespace kqcodectest;

namespace {

// This count fixes the size of both files: 25 * 38 = 950 bytes of coded frames and 25 * 160 * 2 =
// 8000 bytes of samples. Changing it, or the lost range, calls for writing them anew.
constexpr int kFixtureFrames = 25;
// Frames 20 to 24 follow the gap, so the recovery after it is held fixed as well.
constexpr int kLostFrom = 18; // frames 18 and 19, in loud speech, are lost
constexpr int kLostCount = 2;
const std::string kFramesFile = KQ_SOURCE_DIR "/tests/codec/data/ilbc_frames.bin";
const std::string kDecodedFile = KQ_SOURCE_DIR "/tests/codec/data/ilbc_decoded.raw";

// A file that cannot be opened gives an empty result, which the size checks in the test turn into
// a failure.
std::vector<unsigned char> readFile(const std::string& path)
{
    std::vector<unsigned char> data;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        unsigned char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            data.insert(data.end(), buf, buf + n);
        std::fclose(f);
    }
    return data;
}

// The function returns void because ASSERT_NE needs that. A failure leaves only this function, and
// the caller goes on.
void writeFile(const std::string& path, const void* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    EXPECT_EQ(std::fwrite(data, 1, size, f), size);
    std::fclose(f);
}

std::vector<unsigned char> encodeClipStart()
{
    const std::vector<int16_t> speech = loadSpeech();
    EXPECT_GE(speech.size(), size_t(kFixtureFrames * kFrame));
    std::vector<unsigned char> bits(size_t(kFixtureFrames) * kBytes);
    TKQIlbcEncoder enc;
    // A short clip ends the loop early, and the frames not reached stay zero.
    for (int f = 0; f < kFixtureFrames && size_t(f + 1) * kFrame <= speech.size(); ++f)
        enc.encode(&speech[size_t(f) * kFrame], &bits[size_t(f) * kBytes]);
    return bits;
}

// `bits` must hold all 25 frames, since the loop does not look at its size.
std::vector<int16_t> decodeWithLoss(const std::vector<unsigned char>& bits)
{
    std::vector<int16_t> out(size_t(kFixtureFrames) * kFrame);
    TKQIlbcDecoder dec;
    for (int f = 0; f < kFixtureFrames; ++f) {
        const bool lost = f >= kLostFrom && f < kLostFrom + kLostCount;
        dec.decode(lost ? nullptr : &bits[size_t(f) * kBytes], &out[size_t(f) * kFrame]);
    }
    return out;
}

TEST(IlbcFixture, CodedFramesAndDecodedSpeechStayTheSame)
{
    const std::vector<unsigned char> bits = encodeClipStart();
    // Only the presence of the variable counts, so setting it to 0 writes the files too. The test
    // then ends as skipped, because comparing fresh files with themselves would prove nothing.
    if (std::getenv("KQ_CODEC_WRITE_FIXTURES")) {
        const std::vector<int16_t> pcm = decodeWithLoss(bits);
        writeFile(kFramesFile, bits.data(), bits.size());
        writeFile(kDecodedFile, pcm.data(), pcm.size() * sizeof(int16_t));
        GTEST_SKIP() << "fixtures written";
    }
    const std::vector<unsigned char> frames = readFile(kFramesFile);
    // The size is settled first, since the comparisons below read 25 full frames without checking
    // bounds.
    ASSERT_EQ(frames.size(), size_t(kFixtureFrames) * kBytes);
    // Comparing frame by frame names the frames that differ; frame 18, for example, is bytes 684
    // to 721.
    for (int f = 0; f < kFixtureFrames; ++f)
        EXPECT_TRUE(
            std::equal(frames.begin() + f * kBytes, frames.begin() + (f + 1) * kBytes, bits.begin() + f * kBytes))
            << "frame " << f;

    // The decoder is held to the stored frames, whatever the encoder writes.
    const std::vector<unsigned char> stored = readFile(kDecodedFile);
    ASSERT_EQ(stored.size(), size_t(kFixtureFrames) * kFrame * sizeof(int16_t));
    std::vector<int16_t> expected(stored.size() / sizeof(int16_t));
    // The bytes are copied into real int16_t storage, which keeps the samples aligned. They are
    // read in the machine's own byte order, just as they were written.
    std::copy(stored.begin(), stored.end(), reinterpret_cast<unsigned char*>(expected.data()));
    const std::vector<int16_t> out = decodeWithLoss(frames);
    // The match is exact, to the last bit of each sample, with no tolerance for rounding.
    for (int f = 0; f < kFixtureFrames; ++f)
        EXPECT_TRUE(std::equal(out.begin() + f * kFrame, out.begin() + (f + 1) * kFrame, expected.begin() + f * kFrame))
            << "frame " << f;
}

} // namespace
