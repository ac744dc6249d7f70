// What the lesson tests share: the codec library as the client binds it, the speech
// clip, and stand-in audio devices.
#pragma once

#include "roomkit/common/CKQACMWave.h"

#include <QFile>
#include <QLibrary>

namespace kqlesson {

// The codec library of the program folder, bound once.
struct Codec
{
    TKQIlbcEncoder enc = nullptr;
    TKQIlbcDecoder dec = nullptr;
    static const Codec& get()
    {
        static Codec c = [] {
            Codec k;
            static QLibrary lib(QStringLiteral(KQ_BIN_DIR "/KQGOSR.dat"));
            if (lib.load()) {
                auto init = reinterpret_cast<TKQIlbcInit>(lib.resolve("_ilbc_init@0"));
                if (init && init()) {
                    k.enc = reinterpret_cast<TKQIlbcEncoder>(lib.resolve("_ilbc_encoder@8"));
                    k.dec = reinterpret_cast<TKQIlbcDecoder>(lib.resolve("_ilbc_decoder@8"));
                }
            }
            return k;
        }();
        return c;
    }
};

// 8000 Hz 16-bit mono speech, whole 20 ms blocks.
inline QByteArray speechClip()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/tests/codec/data/speech_8k.raw"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray pcm = f.readAll();
    pcm.truncate(pcm.size() / KQVOICE_PCM_BLOCK * KQVOICE_PCM_BLOCK);
    return pcm;
}

// Stand-in audio layer: the capture side is fed by the test, the playback side keeps
// what it was given. present = false plays a machine without audio devices.
class StandInDevices : public IKQWaveDevices
{
public:
    struct In : IKQWaveInDevice
    {
        StandInDevices* owner;
        explicit In(StandInDevices* o) : owner(o) {}
        ~In() override { owner->sink = nullptr; }
    };
    struct Out : IKQWaveOutDevice
    {
        StandInDevices* owner;
        explicit Out(StandInDevices* o) : owner(o) {}
        void write(QByteArrayView pcm) override { owner->played.append(pcm); }
        void suspend() override { owner->suspended = true; }
        void resume() override { owner->suspended = false; }
        void setVolume(double v) override { owner->volume = v; }
        void setRate(double r) override { owner->rate = r; }
    };

    std::unique_ptr<IKQWaveInDevice> openIn(const TKQWaveFormat& f, PcmSink s) override
    {
        if (!present)
            return nullptr;
        format = f;
        sink = std::move(s);
        return std::make_unique<In>(this);
    }
    std::unique_ptr<IKQWaveOutDevice> openOut(const TKQWaveFormat& f) override
    {
        if (!present)
            return nullptr;
        format = f;
        return std::make_unique<Out>(this);
    }
    // Feeds captured PCM in pieces of `piece` bytes, as a device delivers it.
    void capture(const QByteArray& pcm, qsizetype piece)
    {
        for (qsizetype at = 0; at < pcm.size() && sink; at += piece)
            sink(QByteArrayView(pcm).sliced(at, std::min(piece, pcm.size() - at)));
    }

    bool present = true;
    PcmSink sink;
    TKQWaveFormat format;
    QByteArray played;
    bool suspended = false;
    double volume = -1, rate = 1;
};

} // namespace kqlesson
