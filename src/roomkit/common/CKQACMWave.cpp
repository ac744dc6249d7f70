/*
 * Moves 16-bit mono sound at 8000 Hz between the audio layer and the capture and playback
 * controls. Captured PCM travels from the device's readyRead signal to onPcm, which cuts it into
 * blocks of sizebuf bytes and hands them to FOnData. On the way out, PlayBack decodes GSM input
 * first when a GSM format is open, then writes PCM to a device that queues it and feeds the sink
 * as room appears. Nothing flows until an Open has succeeded; after that `closed` and the device
 * pointer gate the calls.
 */
#include "roomkit/common/CKQACMWave.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

QAudioFormat qtPcm()
{
    QAudioFormat f;
    f.setSampleRate(8000);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

class TKQQtWaveIn : public IKQWaveInDevice
{
public:
    std::unique_ptr<QAudioSource> source;
    ~TKQQtWaveIn() override
    {
        if (source)
            source->stop();
    }
};

// Push-mode sink: blocks wait in order until the device has room; a rate other than 1
// resamples them on the way.
class TKQQtWaveOut : public IKQWaveOutDevice
{
public:
    explicit TKQQtWaveOut(std::unique_ptr<QAudioSink> s) : sink(std::move(s))
    {
        // In push mode start() returns the QIODevice to write into. It belongs to the sink, so io
        // is a plain pointer that must not outlive it.
        io = sink->start();
        // At 8000 samples of 2 bytes a second the device uses about 160 bytes per 10 ms tick, so
        // each tick has only a little to top up.
        pump.setInterval(10);
        QObject::connect(&pump, &QTimer::timeout, [this] { push(); });
        pump.start();
    }
    ~TKQQtWaveOut() override
    {
        pump.stop();
        sink->stop();
    }
    bool ok() const { return io && sink->error() == QAudio::NoError; }
    void write(QByteArrayView pcm) override
    {
        if (rate == 1.0) {
            pending.append(pcm);
        } else {
            const auto* in = reinterpret_cast<const qint16*>(pcm.data());
            const qsizetype n = pcm.size() / 2;
            // Picks the nearest earlier input sample, without interpolation. With rate 2 and 5
            // samples it takes 0, 2 and 4 and stops at phase 6; with rate 0.5 each sample is taken
            // twice.
            for (; phase < double(n); phase += rate) {
                const qint16 s = in[qsizetype(phase)];
                pending.append(reinterpret_cast<const char*>(&s), 2);
            }
            // The overshoot carries into the next block so that the step stays even across the
            // join: in the example with rate 2, 6 - 5 = 1, and the next block starts at its sample
            // 1.
            phase -= double(n);
        }
        push();
    }
    void suspend() override { sink->suspend(); }
    void resume() override { sink->resume(); }
    void setVolume(double v) override { sink->setVolume(v); }
    // Resampled in memory: kept to a range whose output stays small.
    void setRate(double r) override { rate = r > 0 ? std::clamp(r, 1.0 / 16, 16.0) : 1.0; }

private:
    void push()
    {
        if (!io || pending.isEmpty())
            return;
        // Offers no more than the sink can take now. Whatever is not accepted stays at the front
        // of pending, in order, for the next tick or write.
        const qint64 room = std::min<qint64>(sink->bytesFree(), pending.size());
        if (room <= 0)
            return;
        const qint64 done = io->write(pending.constData(), room);
        if (done > 0)
            pending.remove(0, done);
    }
    std::unique_ptr<QAudioSink> sink;
    QIODevice* io = nullptr;
    QByteArray pending;
    QTimer pump;
    double rate = 1.0;
    double phase = 0;
};

class TKQQtWaveDevices : public IKQWaveDevices
{
public:
    // The requested format is not used: the device is opened as qtPcm() whatever the caller
    // passes.
    std::unique_ptr<IKQWaveInDevice> openIn(const TKQWaveFormat&, PcmSink sink) override
    {
        const QAudioDevice dev = QMediaDevices::defaultAudioInput();
        if (dev.isNull() || !dev.isFormatSupported(qtPcm()))
            return nullptr;
        auto in = std::make_unique<TKQQtWaveIn>();
        in->source = std::make_unique<QAudioSource>(dev, qtPcm());
        QIODevice* io = in->source->start();
        if (!io || in->source->error() != QAudio::NoError)
            return nullptr;
        // io is also the context object, so the connection ends when the source destroys it. The
        // lambda keeps its own copy of sink.
        QObject::connect(io, &QIODevice::readyRead, io, [io, sink] {
            const QByteArray pcm = io->readAll();
            if (!pcm.isEmpty())
                sink(pcm);
        });
        return in;
    }
    // The device takes PCM even for a GSM request, because TACMWaveOut decodes before it writes.
    std::unique_ptr<IKQWaveOutDevice> openOut(const TKQWaveFormat&) override
    {
        const QAudioDevice dev = QMediaDevices::defaultAudioOutput();
        if (dev.isNull() || !dev.isFormatSupported(qtPcm()))
            return nullptr;
        auto out = std::make_unique<TKQQtWaveOut>(std::make_unique<QAudioSink>(dev, qtPcm()));
        if (!out->ok())
            return nullptr;
        return out;
    }
};

} // namespace

IKQWaveDevices& IKQWaveDevices::qtDevices()
{
    static TKQQtWaveDevices devices;
    return devices;
}

void TKQWaveBufMode::set_BfMkData(qint32 sdfmtin)
{
    // Any mode other than KQSD_BFMK_GSM takes the rule's counts, so set_SoundRule has to come
    // before this call to have an effect.
    sdfmt_mk = sdfmtin;
    if (sdfmtin == KQSD_BFMK_GSM) {
        bf_ct = 1;
        bfunt_ct = 1;
        sizebuf = KQVOICE_GSM_RATE;
    } else {
        bf_ct = rule.SDBFCT_ILBC;
        bfunt_ct = rule.SDBFUT_ILBC;
        sizebuf = rule.SDBFUT_ILBC * KQVOICE_PCM_BLOCK;
    }
}

// ---- capture ------------------------------------------------------------------------

TACMWaveIn::TACMWaveIn(QObject* owner, IKQWaveDevices* devices)
    : QObject(owner)
    , m_devices(devices ? devices : &IKQWaveDevices::qtDevices())
{}

TACMWaveIn::~TACMWaveIn()
{
    // The device's callback holds `this`, so the device must go before the buffer lists that onPcm
    // uses are destroyed.
    Close();
}

void TACMWaveIn::OpenByFormat_Ilbc()
{
    set_BfMkData(KQSD_BFMK_ILBC);
    const TKQWaveFormat f = TKQWaveFormat::pcm();
    Open(&f);
}

void TACMWaveIn::Open(const TKQWaveFormat* format)
{
    if (!closed)
        Close();
    if (HWaveIn1 || !format)
        return;
    if (sdfmt_mk < 1 || sizebuf < 1)
        set_BfMkData(KQSD_BFMK_ILBC);
    auto dev = m_devices->openIn(*format, [this](QByteArrayView pcm) { onPcm(pcm); });
    if (!dev)
        return;
    // onPcm drops data while closed is true, so it stays true until a device exists. A failed open
    // leaves the control closed with its lists empty.
    closed = false;
    mem_list.clear();
    hnd_list.clear();
    for (qint32 i = 0; i < bf_ct; ++i) {
        mem_list.append(QByteArray(sizebuf, '\0'));
        hnd_list.append(THeader{sizebuf, 0});
    }
    m_current = 0;
    HWaveIn1 = std::move(dev);
}

void TACMWaveIn::onPcm(QByteArrayView pcm)
{
    // The device fills the queued buffers in turn; each full one is delivered once and
    // queued again.
    while (!closed && !pcm.isEmpty() && !mem_list.isEmpty()) {
        THeader& h = hnd_list[m_current];
        QByteArray& buf = mem_list[m_current];
        // Takes only what still fits. With sizebuf 320 and a piece of 500 bytes, 320 complete one
        // buffer and the other 180 start the next.
        const qsizetype take = std::min<qsizetype>(pcm.size(), h.dwBufferLength - h.dwBytesRecorded);
        memcpy(buf.data() + h.dwBytesRecorded, pcm.data(), size_t(take));
        h.dwBytesRecorded += qint32(take);
        pcm = pcm.sliced(take);
        if (h.dwBytesRecorded < h.dwBufferLength)
            break;
        // Delivers a copy, so the volume scaling leaves the buffer alone and the buffer can be
        // refilled at once.
        QByteArray block(buf.constData(), h.dwBytesRecorded);
        h.dwBytesRecorded = 0;
        if (m_volume < 100) {
            // 16-bit little-endian samples, scaled towards silence.
            auto* p = reinterpret_cast<uchar*>(block.data());
            for (qsizetype i = 0; i + 1 < block.size(); i += 2) {
                const qint16 v = qint16(quint16(p[i]) | quint16(p[i + 1]) << 8);
                // Multiplies in 32 bits, since a sample times 100 does not fit in 16. At volume 30
                // a sample of 1000 becomes 300; the division rounds towards zero.
                const qint16 scaled = qint16(qint32(v) * m_volume / 100);
                p[i] = uchar(quint16(scaled) & 0xFF);
                p[i + 1] = uchar(quint16(scaled) >> 8);
            }
        }
        // Moves on before the callback, so nothing after it touches the lists until the loop has
        // tested its conditions again.
        m_current = (m_current + 1) % mem_list.size();
        if (FOnData)
            FOnData(block.constData(), qint32(block.size()));
    }
}

void TACMWaveIn::set_Volume(qint32 percent)
{
    if (percent >= 0 && percent <= 100)
        m_volume = percent;
}

void TACMWaveIn::Close()
{
    if (HWaveIn1) {
        // Set before the device is destroyed, so PCM that still arrives during its shutdown is
        // ignored.
        closed = true;
        HWaveIn1.reset();
    }
    mem_list.clear();
    hnd_list.clear();
}

// ---- playback -----------------------------------------------------------------------

TACMWaveOut::TACMWaveOut(QObject* owner, IKQWaveDevices* devices)
    : QObject(owner)
    , m_devices(devices ? devices : &IKQWaveDevices::qtDevices())
{}

TACMWaveOut::~TACMWaveOut()
{
    Close();
}

void TACMWaveOut::Open()
{
    set_BfMkData(KQSD_BFMK_GSM);
    const TKQWaveFormat f = TKQWaveFormat::gsm();
    Open(&f);
}

void TACMWaveOut::OpenByFormat_Ilbc()
{
    set_BfMkData(KQSD_BFMK_ILBC);
    const TKQWaveFormat f = TKQWaveFormat::pcm();
    Open(&f);
}

void TACMWaveOut::Open(const TKQWaveFormat* format)
{
    if (!closed)
        Close();
    if (!format || HWaveOut1)
        return;
    if (sdfmt_mk < 1 || sizebuf < 1)
        set_BfMkData(KQSD_BFMK_ILBC);
    auto dev = m_devices->openOut(*format);
    if (!dev)
        return;
    HWaveOut1 = std::move(dev);
    // A null decoder marks PCM, which PlayBack passes on unchanged. Each GSM open gets a new
    // decoder.
    m_gsm = format->isGsm() ? std::make_unique<TKQGsmDecoder>() : nullptr;
    closed = false;
    inpause = false;
    queued_bytes = 0;
    play_rate = 0x10000;
    // Has to follow the assignment of HWaveOut1, because set_NowWOutValue does nothing without a
    // device.
    set_NowWOutValue(m_openVolume);
}

void TACMWaveOut::PlayBack(const char* data, qint32 size)
{
    if (closed || !HWaveOut1 || !data || size <= 0)
        return;
    const QByteArrayView bytes(data, size);
    if (m_gsm) {
        const QByteArray pcm = m_gsm->decode(bytes);
        HWaveOut1->write(pcm);
    } else {
        HWaveOut1->write(bytes);
    }
    // Counts the bytes as passed in, so for GSM this is the encoded size and not that of the
    // decoded PCM.
    queued_bytes += size;
    inplying = true;
    inpause = false;
}

void TACMWaveOut::PlayPause()
{
    // inplying turns true at the first PlayBack and stays so until Close, so pausing before any
    // data was written has no effect.
    if (!inplying || !HWaveOut1)
        return;
    HWaveOut1->suspend();
    inpause = true;
}

void TACMWaveOut::PlayContinue()
{
    if (!inpause || !HWaveOut1)
        return;
    inpause = false;
    HWaveOut1->resume();
}

void TACMWaveOut::PlayChangeSpeed(qint32 sprate)
{
    if (!inplying || !HWaveOut1 || sprate == 0)
        return;
    // 2 gives 0x20000, double speed; -2 gives 65536 / 2 = 32768, half speed. Zero was turned away
    // above, which also keeps it out of the division.
    play_rate = sprate > 0 ? quint32(sprate) << 16 : quint32(65536 / std::abs(qint64(sprate)));
    HWaveOut1->setRate(play_rate / 65536.0);
}

void TACMWaveOut::set_NowWOutValue(qint32 val)
{
    if (val < 0 || val > 100 || !HWaveOut1)
        return;
    // Scales the percentage to 16 bits and puts it in both halves: 100 gives 0xFFFF and so
    // 0xFFFFFFFF, 0 gives 0.
    const quint32 word = quint32(std::nearbyint(val / 100.0 * 65535.0));
    wout_volume = word | (word << 16);
    HWaveOut1->setVolume(word / 65535.0);
}

void TACMWaveOut::Close()
{
    if (!HWaveOut1)
        return;
    closed = true;
    inplying = false;
    inpause = false;
    HWaveOut1.reset();
    m_gsm.reset();
}
