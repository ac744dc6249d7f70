// Voice capture and playback controls over the audio layer (Qt Multimedia by default).
// Everything runs in the GUI thread. Where the machine has no audio device, opening
// leaves the control closed and nothing else changes; callers test `closed`.
#pragma once

#include "contest/CKQZRContestDftRuleObj.h"
#include "roomkit/common/CKQVoiceFrames.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

// The platform's wave-format record.
struct TKQWaveFormat
{
    quint16 wFormatTag = 1; // 1 PCM, 49 GSM 6.10
    quint16 nChannels = 1;
    quint32 nSamplesPerSec = 8000;
    quint32 nAvgBytesPerSec = 16000;
    quint16 nBlockAlign = 2;
    quint16 wBitsPerSample = 16;
    quint16 cbSize = 0;
    quint16 wSamplesPerBlock = 0; // the GSM extra bytes: samples per block

    static TKQWaveFormat pcm() { return {}; }
    static TKQWaveFormat gsm() { return {49, 1, 8000, 1625, 65, 0, 2, 320}; }
    bool isGsm() const { return wFormatTag == 49; }
};

// Buffer modes.
constexpr qint32 KQSD_BFMK_GSM = 1;
constexpr qint32 KQSD_BFMK_ILBC = 2;
// Defaults of "SOUND" in "cntrule.ini".
constexpr qint32 KQSD_DEFAULT_BFCT = 3;
constexpr qint32 KQSD_DEFAULT_BFUT = 20;

// One open input device: it hands every piece of 16-bit PCM it captures to its sink.
class IKQWaveInDevice
{
public:
    virtual ~IKQWaveInDevice() = default;
};
// One open output device, fed 16-bit PCM at 8000 Hz mono.
class IKQWaveOutDevice
{
public:
    virtual ~IKQWaveOutDevice() = default;
    virtual void write(QByteArrayView pcm) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void setVolume(double v) = 0; // 0 .. 1
    virtual void setRate(double r) = 0;   // 1 normal
};
// The audio layer: opens devices; nullptr when there is none.
class IKQWaveDevices
{
public:
    using PcmSink = std::function<void(QByteArrayView)>;
    virtual ~IKQWaveDevices() = default;
    virtual std::unique_ptr<IKQWaveInDevice> openIn(const TKQWaveFormat& format, PcmSink sink) = 0;
    virtual std::unique_ptr<IKQWaveOutDevice> openOut(const TKQWaveFormat& format) = 0;
    // The Qt Multimedia layer (default devices of the machine).
    static IKQWaveDevices& qtDevices();
};

// The buffer counts from the contest-rule dictionary ("SOUND": SDBFCT_ILBC, SDBFUT_ILBC).
struct TKQSoundRule
{
    qint32 SDBFCT_ILBC = KQSD_DEFAULT_BFCT;
    qint32 SDBFUT_ILBC = KQSD_DEFAULT_BFUT;
    static TKQSoundRule fromRules(const TKQZRContestDftRuleObj& r) { return {r.SDBFCT_ILBC, r.SDBFUT_ILBC}; }
};

// Buffer mode fields shared by both controls.
class TKQWaveBufMode
{
public:
    void set_BfMkData(qint32 sdfmtin);
    void set_SoundRule(const TKQSoundRule& r) { rule = r; }

    qint32 sdfmt_mk = -1;
    qint32 bf_ct = 0;
    qint32 bfunt_ct = 0;
    qint32 sizebuf = 0;

protected:
    TKQSoundRule rule;
};

// The capture control.
class TACMWaveIn : public QObject, public TKQWaveBufMode
{
public:
    using TOnData = std::function<void(const char* data, qint32 size)>;
    // One capture buffer and its header.
    struct THeader
    {
        qint32 dwBufferLength = 0;
        qint32 dwBytesRecorded = 0;
    };

    explicit TACMWaveIn(QObject* owner, IKQWaveDevices* devices = nullptr);
    ~TACMWaveIn() override;

    void OpenByFormat_Ilbc();
    void Open(const TKQWaveFormat* format);
    void Close();
    // The microphone volume, 0 .. 100 (other values are ignored): the captured samples
    // are scaled by it before they are delivered.
    void set_Volume(qint32 percent);
    qint32 volume() const { return m_volume; }

    TOnData FOnData; // raised once per filled buffer; the data lives only during the call
    bool closed = true;
    std::unique_ptr<IKQWaveInDevice> HWaveIn1;
    QList<QByteArray> mem_list; // the sound buffers
    QList<THeader> hnd_list;    // one header per buffer

private:
    void onPcm(QByteArrayView pcm);
    IKQWaveDevices* m_devices;
    qsizetype m_current = 0; // buffer being filled
    qint32 m_volume = 100;
};

// The playback control.
class TACMWaveOut : public QObject, public TKQWaveBufMode
{
public:
    explicit TACMWaveOut(QObject* owner, IKQWaveDevices* devices = nullptr);
    ~TACMWaveOut() override;

    void Open();              // GSM 6.10 (converted for the device)
    void OpenByFormat_Ilbc(); // PCM
    void Open(const TKQWaveFormat* format);
    void PlayBack(const char* data, qint32 size);
    void PlayPause();
    void PlayContinue();
    // Rate: above 0 that multiple, below 0 its reciprocal; 0 leaves it.
    void PlayChangeSpeed(qint32 sprate);
    // Volume 0 .. 100; other values are ignored.
    void set_NowWOutValue(qint32 val);
    void Close();
    // The wave-volume setting applied at every open (0 .. 100).
    void set_OpenVolume(qint32 v) { m_openVolume = v; }

    bool closed = true;
    bool inplying = false;
    bool inpause = false;
    std::unique_ptr<IKQWaveOutDevice> HWaveOut1;
    quint32 play_rate = 0x10000; // the device's rate, 16.16 fixed point
    quint32 wout_volume = 0;     // the device's volume: left low word, right high word
    qint64 queued_bytes = 0;     // bytes handed to the device since opening

private:
    IKQWaveDevices* m_devices;
    std::unique_ptr<TKQGsmDecoder> m_gsm; // while a GSM format is open
    qint32 m_openVolume = 100;
};
