// Voice: framing counts, the capture and playback controls over stand-in devices, a
// speech clip through capture, iLBC, the wire and playback, and GSM blocks of old
// recordings.
#include "roomkit/common/CKQACMWave.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"
#include "protocol/CKQGONETSERMessage.h"
#include "protocol/CKQTrsBodyReader.h"
#include "test_voice_support.h"

#include <QTemporaryDir>
#include <gsm.h>
#include <gtest/gtest.h>

#include <cmath>

using kqlesson::StandInDevices;

namespace {

// Counts the calls of countingEncoder. The encoder is passed as a bare function, which can capture
// nothing, so the count is global and is set back to zero before each case that reads it.
int g_encCalls = 0;
qint32 countingEncoder(const qint16*, quint8* frame)
{
    ++g_encCalls;
    // Stamps the frame with the number of the call. Only the first of the 38 bytes is written.
    frame[0] = quint8(g_encCalls);
    return 38;
}
int g_decCalls = 0;
void countingDecoder(const quint8* frame, qint16* pcm)
{
    ++g_decCalls;
    // One frame decodes to 160 samples, which is 320 bytes of 16-bit PCM; every sample takes the
    // first byte of the frame.
    for (int i = 0; i < 160; ++i)
        pcm[i] = frame[0];
}

TEST(VoiceFraming, BlockAndFrameCounts)
{
    g_encCalls = 0;
    qint32 total = -1;
    // Twenty blocks of 320 bytes, each 20 ms at 8000 Hz. Each becomes a frame of 38 bytes, so 20 *
    // 38 = 760.
    const QByteArray pcm(20 * 320, '\0');
    EXPECT_EQ(enc_IlbcFrames(countingEncoder, pcm, 20, &total).size(), 760);
    EXPECT_EQ(total, 760);
    EXPECT_EQ(g_encCalls, 20);
    // no more blocks than the buffer holds, whatever the count asked for
    g_encCalls = 0;
    // 1060 bytes hold three whole blocks and a rest of 100 bytes. The rest is dropped, not padded
    // to a fourth block.
    EXPECT_EQ(enc_IlbcFrames(countingEncoder, QByteArray(3 * 320 + 100, '\0'), 20, &total).size(), 3 * 38);
    EXPECT_EQ(g_encCalls, 3);
    // Without a count the number of blocks comes from the size: 1919 / 320 = 5, and the tail of
    // 319 bytes is left out.
    EXPECT_EQ(enc_IlbcBlock(countingEncoder, QByteArray(5 * 320 + 319, '\0')).size(), 5 * 38);
    g_encCalls = 0;
    // A count of zero must also overwrite the total, which still holds the value of an earlier
    // call.
    EXPECT_TRUE(enc_IlbcFrames(countingEncoder, pcm, 0, &total).isEmpty());
    EXPECT_EQ(total, 0);
    EXPECT_EQ(g_encCalls, 0);

    g_decCalls = 0;
    // 100 bytes are two frames of 38 and 24 bytes over; the two give 2 * 320 = 640 bytes.
    EXPECT_EQ(dec_IlbcFrames(countingDecoder, QByteArray(100, '\x07')).size(), 640);
    EXPECT_EQ(g_decCalls, 2);
    // One byte short of a frame: the decoder must not be called, so its count stays at 2.
    EXPECT_TRUE(dec_IlbcFrames(countingDecoder, QByteArray(37, '\x07')).isEmpty());
    EXPECT_EQ(g_decCalls, 2);
}

TEST(VoiceCapture, BuffersAndOneDeliveryPerFilledBuffer)
{
    StandInDevices dev;
    QObject owner;
    auto* in = new TACMWaveIn(&owner, &dev);
    EXPECT_TRUE(in->closed);
    EXPECT_EQ(in->sdfmt_mk, -1);
    in->Close(); // never opened: nothing
    in->OpenByFormat_Ilbc();
    ASSERT_FALSE(in->closed);
    // Three buffers of 6400 bytes, each 20 blocks of 320 or 0.4 seconds of sound.
    ASSERT_EQ(in->mem_list.size(), 3);
    for (const QByteArray& b : std::as_const(in->mem_list))
        EXPECT_EQ(b.size(), 6400);
    EXPECT_EQ(in->hnd_list.size(), 3);
    // Format tag 1 is plain PCM; 8000 samples of 2 bytes make 16000 bytes a second.
    EXPECT_EQ(dev.format.wFormatTag, 1);
    EXPECT_EQ(dev.format.nAvgBytesPerSec, 16000u);

    QList<qint32> sizes;
    in->FOnData = [&](const char*, qint32 size) { sizes.append(size); };
    // 26600 bytes arrive in pieces of 999, which never line up with a buffer. Four buffers fill;
    // the last 1000 bytes fill none and are not delivered.
    dev.capture(QByteArray(6400 * 4 + 1000, '\x01'), 999); // odd pieces, as a device delivers
    EXPECT_EQ(sizes, QList<qint32>({6400, 6400, 6400, 6400}));
    in->Close();
    EXPECT_TRUE(in->closed);
    EXPECT_TRUE(in->mem_list.isEmpty());
    in->Close(); // second close: nothing
    dev.capture(QByteArray(6400, '\x01'), 6400);
    EXPECT_EQ(sizes.size(), 4);
}

TEST(VoiceCapture, BufferModesAndRules)
{
    TACMWaveIn in(nullptr, nullptr);
    in.set_BfMkData(KQSD_BFMK_GSM);
    // GSM uses a single buffer of 1625 bytes, which is 25 blocks of 65.
    EXPECT_EQ(in.bf_ct, 1);
    EXPECT_EQ(in.sizebuf, 1625);
    // the counts come from section SOUND of the rule file
    QTemporaryDir dir;
    QFile ini(dir.filePath("cntrule.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SOUND]\r\nSDBFCT_ILBC=4\r\nSDBFUT_ILBC=10\r\n");
    // Closed before the rules are loaded, so that the text is flushed to disk and can be read.
    ini.close();
    in.set_SoundRule(TKQSoundRule::fromRules(TKQZRContestDftRuleObj(dir.path() + "/")));
    // Mode 7 ends up with the ILBC counts of the rule: four buffers of 10 blocks, 10 * 320 = 3200
    // bytes each.
    in.set_BfMkData(7);
    EXPECT_EQ(in.bf_ct, 4);
    EXPECT_EQ(in.bfunt_ct, 10);
    EXPECT_EQ(in.sizebuf, 3200);
}

TEST(VoiceDevices, NoAudioDeviceLeavesTheControlsClosed)
{
    StandInDevices none;
    // Makes openIn and openOut return null, so the open calls below get no device.
    none.present = false;
    TACMWaveIn in(nullptr, &none);
    TACMWaveOut out(nullptr, &none);
    in.OpenByFormat_Ilbc();
    out.OpenByFormat_Ilbc();
    EXPECT_TRUE(in.closed);
    EXPECT_FALSE(in.HWaveIn1);
    EXPECT_TRUE(out.closed);
    out.PlayBack("abcd", 4);
    EXPECT_FALSE(out.inplying);
    // The helper reports failure through its result, both for a control that can't open and for a
    // null control.
    EXPECT_FALSE(TKQGoRecdUtils::SdOpen_WiSTp(&out, 3));
    EXPECT_FALSE(TKQGoRecdUtils::SdOpen_WiSTp(nullptr, 3));
    StandInDevices dev;
    TACMWaveOut ok(nullptr, &dev);
    // Type 4 is refused even though a device is there. Type 1 opens GSM 6.10 (tag 49) and type 3
    // opens PCM, here on the same control without a Close between them.
    EXPECT_FALSE(TKQGoRecdUtils::SdOpen_WiSTp(&ok, 4));
    EXPECT_TRUE(TKQGoRecdUtils::SdOpen_WiSTp(&ok, 1));
    EXPECT_EQ(dev.format.wFormatTag, 49);
    EXPECT_TRUE(TKQGoRecdUtils::SdOpen_WiSTp(&ok, 3));
    EXPECT_EQ(dev.format.wFormatTag, 1);
}

TEST(VoicePlayback, PauseRateAndVolume)
{
    StandInDevices dev;
    TACMWaveOut out(nullptr, &dev);
    // Set before any device is open, and it must still hold after opening. Half of 0xFFFF gives
    // 0x8000, which stands in both halves of the volume word.
    out.set_OpenVolume(50);
    out.OpenByFormat_Ilbc();
    ASSERT_FALSE(out.closed);
    EXPECT_EQ(out.wout_volume, 0x80008000u); // 32767.5 rounds to even
    // rate and pause do nothing before anything plays
    out.PlayChangeSpeed(2);
    // The rate is fixed point with 16 fraction bits, so 0x10000 is normal speed.
    EXPECT_EQ(out.play_rate, 0x10000u);
    out.PlayContinue();
    EXPECT_FALSE(dev.suspended);
    out.PlayBack("abcd", 4);
    EXPECT_TRUE(out.inplying);
    struct Rate
    {
        qint32 in;
        quint32 fixed;
    };
    // A positive value multiplies the speed and a negative one divides it: -2 gives 0x8000, -3
    // gives 65536 / 3 = 0x5555. The row with 0 expects the 0x20000 of the row before it, so the
    // order of the rows matters.
    for (const Rate& r : {Rate{2, 0x20000}, Rate{0, 0x20000}, Rate{-2, 0x8000}, Rate{-3, 0x5555}}) {
        out.PlayChangeSpeed(r.in);
        EXPECT_EQ(out.play_rate, r.fixed) << r.in;
    }
    EXPECT_DOUBLE_EQ(dev.rate, 0x5555 / 65536.0);
    struct Vol
    {
        qint32 in;
        quint32 word;
    };
    // Values outside 0 to 100 end at full volume. The row with 0 comes last because the device
    // volume is checked for silence after the loop.
    for (const Vol& v : {Vol{100, 0xFFFFFFFF}, Vol{101, 0xFFFFFFFF}, Vol{-1, 0xFFFFFFFF}, Vol{0, 0}}) {
        out.set_NowWOutValue(v.in);
        EXPECT_EQ(out.wout_volume, v.word) << v.in;
    }
    EXPECT_EQ(dev.volume, 0.0);
    out.PlayPause();
    EXPECT_TRUE(out.inpause);
    EXPECT_TRUE(dev.suspended);
    out.PlayContinue();
    EXPECT_FALSE(out.inpause);
    EXPECT_FALSE(dev.suspended);
    out.Close();
    EXPECT_TRUE(out.closed);
    EXPECT_FALSE(out.inplying);
    out.Close();
}

// The teacher's side: capture, code size/320 frames, wrap each block as a voice
// message; the pupil's side: unwrap, decode, play. Everything arrives, in order.
TEST(VoiceEndToEnd, SpeechClipThroughCaptureIlbcWireAndPlayback)
{
    const auto& codec = kqlesson::Codec::get();
    // Both pointers stay null when the codec library can't be loaded; stopping here keeps the test
    // from calling through them.
    ASSERT_TRUE(codec.enc && codec.dec);
    const QByteArray clip = kqlesson::speechClip();
    ASSERT_GE(clip.size(), 6400 * 3);

    StandInDevices mic, speaker;
    TACMWaveIn in(nullptr, &mic);
    TACMWaveOut out(nullptr, &speaker);
    in.OpenByFormat_Ilbc();
    out.OpenByFormat_Ilbc();
    ASSERT_FALSE(in.closed);
    ASSERT_FALSE(out.closed);

    QByteArray sentFrames;
    QList<QByteArray> wire;
    in.FOnData = [&](const char* data, qint32 size) {
        // A full buffer of 6400 bytes codes to 20 frames, 760 bytes, and makes exactly one
        // message. The sound is coded inside the callback, so nothing keeps the data pointer after
        // it returns.
        const QByteArray frames = enc_IlbcBlock(codec.enc, QByteArrayView(data, size));
        sentFrames += frames;
        std::vector<TKQSERObjectPtr> body;
        body.push_back(std::make_unique<TKQGONETSERIntegerObject>(7));
        // The frames must be the second element, since the receiving loop reads them with at(1).
        body.push_back(std::make_unique<TKQGONETSERStringObject>(frames));
        wire.append(TKQGONETSERMessage::make(0, 60, std::make_unique<TKQGONETSERSequenceObject>(std::move(body)))
                        ->create_NETMessage());
    };
    mic.capture(clip, 1234);
    // Rounded down, because a last part shorter than 6400 bytes fills no buffer and is not sent.
    const qsizetype buffers = clip.size() / 6400;
    ASSERT_EQ(wire.size(), buffers);
    EXPECT_EQ(sentFrames.size(), buffers * 20 * 38);

    QByteArray received;
    for (const QByteArray& f : std::as_const(wire)) {
        TKQGONETSERMessage m(f);
        ASSERT_TRUE(m.isDecoded());
        // The reader gets a raw pointer into the body held by the message, so the message has to
        // live until the bytes are taken out.
        const auto* s = TKQTrsBodyReader(m.MSG_Body.get()).at(1);
        ASSERT_TRUE(s && s->get_Type() == KQWireTag::String);
        const QByteArray frames = static_cast<const TKQGONETSERStringObject*>(s)->get_Bytes();
        received += frames;
        const QByteArray pcm = dec_IlbcFrames(codec.dec, frames);
        out.PlayBack(pcm.constData(), qint32(pcm.size()));
    }
    EXPECT_EQ(received, sentFrames);
    ASSERT_EQ(speaker.played.size(), buffers * 6400);
    // The decoded speech follows the clip: the signal is there and correlates with it.
    const auto* a = reinterpret_cast<const qint16*>(clip.constData());
    const auto* b = reinterpret_cast<const qint16*>(speaker.played.constData());
    // Count of samples played. It can't exceed the clip, as whole buffers only were sent, so
    // indexing the clip up to n stays in range.
    const qsizetype n = speaker.played.size() / 2;
    double best = 0;
    // The codec may delay the sound, so the clip is compared with the output shifted by 0 to 80
    // samples, up to 10 ms, and the best match counts.
    for (int lag = 0; lag <= 80; lag += 2) {
        double ab = 0, aa = 0, bb = 0;
        for (qsizetype i = 0; i + lag < n; ++i) {
            ab += double(a[i]) * b[i + lag];
            aa += double(a[i]) * a[i];
            bb += double(b[i + lag]) * b[i + lag];
        }
        // Normalised correlation: 1 means the same shape whatever the loudness. The 1 added under
        // the root avoids a division by zero on silence.
        best = std::max(best, ab / std::sqrt(aa * bb + 1));
    }
    EXPECT_GT(best, 0.7);
}

TEST(VoiceGsm, BlocksOfAnOldRecordingDecode)
{
    // Make GSM 6.10 blocks (wave-file packing) of the clip with libgsm's encoder.
    const QByteArray clip = kqlesson::speechClip().left(320 * 2 * 50);
    gsm enc = gsm_create();
    int one = 1;
    // Must be set before the first frame is coded: it packs two frames into 65 bytes instead of 33
    // bytes for each.
    gsm_option(enc, GSM_OPT_WAV49, &one);
    QByteArray blocks;
    // The cast is there because gsm_encode takes a pointer to non-const samples.
    auto* s = reinterpret_cast<gsm_signal*>(const_cast<char*>(clip.constData()));
    for (qsizetype i = 0; i + 320 <= clip.size() / 2; i += 320) {
        gsm_byte block[65];
        gsm_encode(enc, s + i, block);
        // The second frame starts at byte 32, not 33: a half byte of the first frame is carried
        // over in the encoder and written with the second. The two calls must therefore keep this
        // order.
        gsm_encode(enc, s + i + 160, block + 32);
        blocks.append(reinterpret_cast<const char*>(block), 65);
    }
    gsm_destroy(enc);
    ASSERT_EQ(blocks.size(), 50 * 65);

    // Played through the control opened for type 1, in pieces that split blocks.
    StandInDevices dev;
    TACMWaveOut out(nullptr, &dev);
    ASSERT_TRUE(TKQGoRecdUtils::SdOpen_WiSTp(&out, 1));
    // The first piece of 100 bytes holds one block of 65 and 35 bytes of the next, so the control
    // has to keep the rest until the following call.
    for (qsizetype at = 0; at < blocks.size(); at += 100)
        out.PlayBack(blocks.constData() + at, qint32(std::min<qsizetype>(100, blocks.size() - at)));
    ASSERT_EQ(dev.played.size(), clip.size());
    const auto* a = reinterpret_cast<const qint16*>(clip.constData());
    const auto* b = reinterpret_cast<const qint16*>(dev.played.constData());
    double sig = 0, err = 0;
    for (qsizetype i = 0; i < clip.size() / 2; ++i) {
        sig += double(a[i]) * a[i];
        err += double(a[i] - b[i]) * (a[i] - b[i]);
    }
    // Signal to noise in decibels. GSM is lossy, so the test asks for more than 5 dB, not for
    // equal samples.
    EXPECT_GT(10 * std::log10(sig / (err + 1)), 5.0);
}

} // namespace

namespace {
// The machine's own audio layer: whether or not a device exists, the controls open or
// stay closed and never fail otherwise.
TEST(VoiceDevices, MachineAudioLayerOpensOrStaysClosed)
{
    QObject owner;
    auto* in = new TACMWaveIn(&owner);
    auto* out = new TACMWaveOut(&owner);
    in->OpenByFormat_Ilbc();
    out->OpenByFormat_Ilbc();
    // Holds with or without a device: a control is closed exactly when it has no device handle.
    EXPECT_EQ(in->closed, in->HWaveIn1 == nullptr);
    EXPECT_EQ(out->closed, out->HWaveOut1 == nullptr);
    const QByteArray pcm(6400, '\0');
    out->PlayBack(pcm.constData(), qint32(pcm.size()));
    EXPECT_EQ(out->inplying, !out->closed);
    in->Close();
    out->Close();
    EXPECT_TRUE(in->closed && out->closed);
}
} // namespace
