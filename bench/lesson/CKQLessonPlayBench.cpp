// Decoding and playing one minute of a recorded lesson: inflate the file, check it,
// parse its messages, decode its iLBC sound and hand the PCM to a playback device.
// The counter lesson_s_per_s is the multiple of real time.
#include "roomkit/common/CKQACMWave.h"
#include "roomkit/lesson/CKQGoRecdUtils.h"

#include <QFile>
#include <QLibrary>
#include <benchmark/benchmark.h>

namespace {

// Both pointers stay null when the library does not load, or when its init entry is missing or
// returns zero, so a null dec tells the benchmark to skip.
struct Codec
{
    TKQIlbcEncoder enc = nullptr;
    TKQIlbcDecoder dec = nullptr;
    Codec()
    {
        static QLibrary lib(QStringLiteral(KQ_BIN_DIR "/KQGOSR.dat"));
        if (!lib.load())
            return;
        // Names are looked up exactly as written, stdcall decoration included; the number after
        // the @ counts the bytes of arguments.
        auto init = reinterpret_cast<TKQIlbcInit>(lib.resolve("_ilbc_init@0"));
        if (!init || !init())
            return;
        enc = reinterpret_cast<TKQIlbcEncoder>(lib.resolve("_ilbc_encoder@8"));
        dec = reinterpret_cast<TKQIlbcDecoder>(lib.resolve("_ilbc_decoder@8"));
    }
};

// A playback device that takes the PCM and counts it.
class CountingDevices : public IKQWaveDevices
{
public:
    struct Out : IKQWaveOutDevice
    {
        // Borrowed from the CountingDevices that made this device, which must outlive it.
        qint64* bytes;
        explicit Out(qint64* b) : bytes(b) {}
        void write(QByteArrayView pcm) override { *bytes += pcm.size(); }
        void suspend() override {}
        void resume() override {}
        void setVolume(double) override {}
        void setRate(double) override {}
    };
    std::unique_ptr<IKQWaveInDevice> openIn(const TKQWaveFormat&, PcmSink) override { return nullptr; }
    std::unique_ptr<IKQWaveOutDevice> openOut(const TKQWaveFormat&) override { return std::make_unique<Out>(&bytes); }
    // Sums over every device opened here, so it grows with each iteration and is divided by their
    // number at the end.
    qint64 bytes = 0;
};

// One minute: the speech clip looped and coded, a board operation every second and a
// text every ten.
QByteArray oneMinuteLesson(const Codec& codec)
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/tests/codec/data/speech_8k.raw"));
    // Without the clip, 16000 zero bytes stand in: one second of silence at 8 kHz, 16 bit, mono.
    QByteArray clip = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(16000, '\0');
    QByteArray pcm;
    while (pcm.size() < 60 * 16000)
        pcm += clip;
    // The loop stops at or past 960000 bytes, so the last copy of the clip is cut to make exactly
    // 60 seconds.
    pcm.truncate(60 * 16000);
    const QByteArray frames = enc_IlbcBlock(codec.enc, pcm);
    QByteArray msgs = TKQGoRecdUtils::crtMsgBts_IniA(19, nullptr, nullptr);
    for (qint32 s = 0; s < 60; ++s) {
        // Both remainders stay within 0 to 18, inside the board of 19 set up above. For s = 25 the
        // arguments are 253, 6, 4 and 2.
        msgs += TKQGoRecdUtils::crtMsgBts_GoStone(s * 10 + 3, s % 19, (s * 7) % 19, 1 + s % 2);
        if (s % 10 == 0)
            msgs += TKQGoRecdUtils::crtMsgBts_ShowTxt(s * 10 + 5, QStringLiteral("Look at the corner, move %1").arg(s));
    }
    return TKQGoRecdUtils::crt_ZerinRecData(1, frames, msgs, 60, qint32(frames.size()));
}

void BM_DecodeAndPlayOneMinute(benchmark::State& state)
{
    // Static, so the library is loaded once even when the benchmark function is called again.
    static const Codec codec;
    if (!codec.dec) {
        state.SkipWithError("codec library not found");
        return;
    }
    // Built before the loop, which keeps encoding and packing out of the measured time.
    const QByteArray file = oneMinuteLesson(codec);
    CountingDevices devices;
    for (auto _ : state) {
        const QByteArray data = TKQGoRecdUtils::crt_DeCompsMsgData(file);
        qint32 sdtype = 0;
        if (TKQGoRecdUtils::checkDataType(data, sdtype) != 1) {
            state.SkipWithError("record refused");
            return;
        }
        const TKQRecMsgList msgs = TKQGoRecdUtils::get_MSGData(data);
        // The messages are not used further; this keeps the compiler from dropping the parsing.
        benchmark::DoNotOptimize(msgs.size());
        const QByteArray pcm = dec_IlbcFrames(codec.dec, TKQGoRecdUtils::get_SoundData(data, sdtype));
        TACMWaveOut out(nullptr, &devices);
        out.OpenByFormat_Ilbc();
        out.PlayBack(pcm.constData(), qint32(pcm.size()));
    }
    // kIsRate divides by the measured time: 100 iterations in 2 seconds give 6000 / 2 = 3000.
    state.counters["lesson_s_per_s"] =
        benchmark::Counter(60.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["file_bytes"] = double(file.size());
    state.counters["pcm_bytes"] = double(devices.bytes / std::max<qint64>(1, state.iterations()));
}
BENCHMARK(BM_DecodeAndPlayOneMinute)->Unit(benchmark::kMillisecond);

} // namespace
