/*
 * Replays a recorded lesson by keeping two tracks in step: the sound, handed to the wave player,
 * and the board messages, handed to the view when the 100 ms timer reaches their stamps.
 * Load_RecData inflates and checks a record, then Start_rec splits it into sd_data and msg_list,
 * shows the first message and starts sound and timer. tm_idx is the current tick and ac_idx the
 * next message to apply; ticks, replays and seeks all move this pair. Where sound is to be played
 * it is opened before the timer starts, so a missing device leaves the board standing.
 */
#include "roomkit/lesson/CKQLessonPlayback.h"

#include <cmath>
#include <stdexcept>

namespace {
const QString kRecDataError = QStringLiteral("rec data error");
qint32 roundHalfEven(double v)
{
    return qint32(std::nearbyint(v));
}
} // namespace

TKQLessonPlayback::TKQLessonPlayback(IKQLessonPlaybackView* view, TKQIlbcDecoder decoder, IKQWaveDevices* devices,
                                     QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_decoder(decoder)
    , m_devices(devices)
{
    Timer_Rec.setInterval(100);
    connect(&Timer_Rec, &QTimer::timeout, this, [this] { Action_Play(); });
    newPlayer();
}

TKQLessonPlayback::~TKQLessonPlayback()
{
    Stop_rec();
}

void TKQLessonPlayback::newPlayer()
{
    // The old player is destroyed before its successor is built, so the two never exist side by
    // side on m_devices.
    ACWave_Out.reset();
    ACWave_Out = std::make_unique<TACMWaveOut>(nullptr, m_devices);
}

bool TKQLessonPlayback::Load_RecData(const QByteArray& bytes, qint32 gameByte)
{
    Stop_rec();
    try {
        rec_data = TKQGoRecdUtils::crt_DeCompsMsgData(bytes);
    } catch (const std::exception&) {
        rec_data.clear();
        return false;
    }
    // Stays -1 when the data is too short for checkDataType to set it, and so fails the type check
    // below.
    qint32 sdtype = -1;
    const qint32 game = TKQGoRecdUtils::checkDataType(rec_data, sdtype);
    if (!TKQGoRecdUtils::Is_SdType_Ok(sdtype) || game != gameByte) {
        rec_data.clear();
        return false;
    }
    Rcd_Sd_Type = sdtype;
    all_tm = TKQGoRecdUtils::get_RecTmVal(rec_data);
    // Needs Rcd_Sd_Type and all_tm already set. A record without messages is reported through the
    // view, and the load still returns true.
    Start_rec();
    return true;
}

void TKQLessonPlayback::restartBoard()
{
    m_view->clearDiagrams();
    m_view->applyMessage(*msg_list.front());
    // The first message has just been applied regardless of its stamp; with tm_idx at -1 the first
    // tick becomes 0.
    ac_idx = 1;
    tm_idx = -1;
}

QString TKQLessonPlayback::recDataError()
{
    return kRecDataError;
}

void TKQLessonPlayback::showNow(qint32 sec)
{
    const qint32 pos = all_tm > 0 ? roundHalfEven(double(sec) / all_tm * 100.0) : 0;
    m_view->showClock(sec, all_tm, pos);
}

bool TKQLessonPlayback::openAndPlay(qint64 offset)
{
    m_lastOffset = -1;
    m_soundFailed = !TKQGoRecdUtils::SdOpen_WiSTp(ACWave_Out.get(), Rcd_Sd_Type);
    if (m_soundFailed) {
        // Without the sound the lesson cannot be followed: the board keeps the state reached and waits.
        m_view->soundOff();
        m_view->showError(kRecDataError);
        return false;
    }
    // Nothing to play from here counts as success, so a recording without sound still runs its
    // board.
    if (offset >= sd_data.size())
        return true;
    const QByteArrayView rest = QByteArrayView(sd_data).sliced(offset);
    const QByteArray pcm = Rcd_Sd_Type == KQREC_SD_ILBC_NEW ? dec_IlbcFrames(m_decoder, rest) : rest.toByteArray();
    ACWave_Out->PlayBack(pcm.constData(), qint32(pcm.size()));
    m_lastOffset = offset;
    return true;
}

void TKQLessonPlayback::Start_rec()
{
    msg_list.clear();
    m_view->resetText();
    sd_data = TKQGoRecdUtils::get_SoundData(rec_data, Rcd_Sd_Type);
    msg_list = TKQGoRecdUtils::get_MSGData(rec_data);
    if (msg_list.empty()) {
        m_view->showError(kRecDataError);
        return;
    }
    restartBoard();
    all_sdbts_size = qint32(sd_data.size());
    showNow(0);
    if (openAndPlay(0))
        Timer_Rec.start();
}

void TKQLessonPlayback::Action_Play()
{
    tm_idx += 1;
    showNow(tm_idx / 10);
    if (msg_list.empty() || ac_idx >= qsizetype(msg_list.size())) {
        Action_Stop();
        return;
    }
    // Messages stamped before the current tick are passed over unapplied; those sharing the tick
    // are all applied below, in file order.
    while (ac_idx < qsizetype(msg_list.size()) && msg_list[ac_idx]->get_Type() < tm_idx)
        ++ac_idx;
    while (ac_idx < qsizetype(msg_list.size()) && msg_list[ac_idx]->get_Type() == tm_idx)
        m_view->applyMessage(*msg_list[ac_idx++]);
    if (ac_idx >= qsizetype(msg_list.size()))
        Action_Stop();
}

void TKQLessonPlayback::Action_Stop()
{
    // Called once the messages are used up, so the clock runs on after the last one: with 600
    // seconds in total the timer stops at tick 6000.
    if (tm_idx / 10 >= all_tm)
        Timer_Rec.stop();
}

void TKQLessonPlayback::RecPlay_RePlay()
{
    if (msg_list.empty())
        return;
    m_view->resetText();
    newPlayer();
    Timer_Rec.stop();
    restartBoard();
    showNow(0);
    if (openAndPlay(0))
        Timer_Rec.start();
}

void TKQLessonPlayback::Rec_DoJump(qint32 p)
{
    if (msg_list.empty())
        return;
    p = p <= 1 ? 0 : p >= 99 ? 100 : p;
    if (p == 0) {
        RecPlay_RePlay();
        return;
    }
    Timer_Rec.stop();
    newPlayer();
    const qint32 s = roundHalfEven(p / 100.0 * all_tm);
    qint64 a = -1; // no sound from here
    if (p < 100 && all_sdbts_size > 0) {
        const qint64 c = TKQGoRecdUtils::seekUnit(Rcd_Sd_Type);
        a = qint64(std::nearbyint(p / 100.0 * all_sdbts_size));
        // Rounds up to a whole seek unit so that decoding starts on a frame boundary: half of 1000
        // iLBC bytes is 500, which becomes 532, or 14 frames of 38.
        if (a % c != 0)
            a += c - a % c;
        if (a >= all_sdbts_size)
            a = -1;
    }
    // The board catches up before the sound starts.
    Rec_DoJump_Msg(s);
    m_lastOffset = -1;
    if (a >= 0 && !openAndPlay(a))
        return;
    // The board replay goes on below the end, also where no sound is left to play (not
    // where the sound device failed: the board waits for it).
    if (p < 100 && s < all_tm && !m_soundFailed)
        Timer_Rec.start();
}

void TKQLessonPlayback::Rec_DoJump_Msg(qint32 s)
{
    const qint32 t = s * 10;
    if (t == tm_idx)
        return;
    if (t < tm_idx) {
        // Backwards: the text pane starts afresh with the board, so no line is doubled.
        m_view->resetText();
        restartBoard();
    }
    // Set after restartBoard, which resets it to -1. Messages up to and including t are applied
    // below, so the next tick, t + 1, repeats none.
    tm_idx = t;
    showNow(s);
    if (ac_idx >= qsizetype(msg_list.size())) {
        Action_Stop();
        return;
    }
    m_view->setBoardVisible(false);
    try {
        while (ac_idx < qsizetype(msg_list.size()) && msg_list[ac_idx]->get_Type() <= t)
            m_view->applyMessage(*msg_list[ac_idx++]);
    } catch (...) {
        // Without this a message that throws would leave the board hidden.
        m_view->setBoardVisible(true);
        throw;
    }
    m_view->setBoardVisible(true);
    if (ac_idx >= qsizetype(msg_list.size()))
        Action_Stop();
}

void TKQLessonPlayback::RecPlay_inChange()
{
    if (msg_list.empty())
        return;
    if (ACWave_Out->inpause) {
        ACWave_Out->PlayContinue();
        Timer_Rec.start();
    } else if (ACWave_Out->inplying) {
        ACWave_Out->PlayPause();
        Timer_Rec.stop();
    } else if (ACWave_Out->closed && !m_soundFailed) {
        // No sound left to play: the button pauses and continues the board alone.
        if (Timer_Rec.isActive())
            Timer_Rec.stop();
        else if (tm_idx / 10 < all_tm)
            Timer_Rec.start();
    }
}

void TKQLessonPlayback::RecPlay_Pause()
{
    if (ACWave_Out->inplying && !ACWave_Out->inpause) {
        ACWave_Out->PlayPause();
        Timer_Rec.stop();
    }
}

void TKQLessonPlayback::RecPlay_Continue()
{
    if (ACWave_Out->inpause) {
        ACWave_Out->PlayContinue();
        Timer_Rec.start();
    }
}

void TKQLessonPlayback::resumeBoard()
{
    if (playable() && tm_idx / 10 < all_tm)
        Timer_Rec.start();
}

void TKQLessonPlayback::RecPlay_ChangeSpeed(qint32 rate)
{
    ACWave_Out->PlayChangeSpeed(rate);
}

void TKQLessonPlayback::Stop_rec()
{
    Timer_Rec.stop();
    newPlayer();
    sd_data.clear();
    rec_data.clear();
    all_sdbts_size = 0;
    m_soundFailed = false;
}
