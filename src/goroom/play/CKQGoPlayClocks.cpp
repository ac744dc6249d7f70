/*
 * Counts two clocks down one second per tick and reports sounds and running-out to the caller,
 * which has to act on them. start fills both sides, tick hands one of them to tickSide with the
 * shared period length, and set_Time overwrites a side between ticks. tickSide is static and
 * changes just the record it is given, so the same counting also serves records kept elsewhere.
 * The text and colour methods read that record afterwards and change nothing.
 */
#include "goroom/play/CKQGoPlayClocks.h"

#include <iterator>

void TKQGoPlayClocks::start(qint32 basesecs, qint32 periodsecs, qint32 count)
{
    m_period = periodsecs;
    for (Side* s : {&m_black, &m_white})
        *s = Side{basesecs, periodsecs, count, true};
}

void TKQGoPlayClocks::set_Time(bool black, qint32 bstime, qint32 secct)
{
    // Refills the current period of both sides, not just the one being set. byoyomiSoundDue stays
    // as it is, so new values do not make the byo-yomi start sound play a second time.
    restart_Periods();
    Side& s = sideRef(black);
    s.base = bstime;
    s.ct = secct;
}

void TKQGoPlayClocks::set_Times(qint32 bkbase, qint32 bkct, qint32 wtbase, qint32 wtct)
{
    set_Time(true, bkbase, bkct);
    set_Time(false, wtbase, wtct);
}

TKQGoPlayClocks::Tick TKQGoPlayClocks::tick(bool black, bool sound, bool spoken)
{
    return tickSide(sideRef(black), m_period, Options{}, sound, spoken);
}

TKQGoPlayClocks::Tick TKQGoPlayClocks::tickSide(Side& c, qint32 period, const Options& options, bool sound, bool spoken,
                                                bool quietCount)
{
    Tick t;
    // Zero still belongs to main time: a base of 2 goes 1, 0, -1, and the fourth tick is the first
    // to count a period.
    if (c.base >= 0) {
        --c.base;
        t.timeUp = options.byoYomiNeedsPeriods && c.base < 0 && c.ct <= 0;
        return t;
    }
    if (options.byoYomiNeedsPeriods && c.ct <= 0) {
        t.timeUp = true;
        return t;
    }
    if (c.byoyomiSoundDue && sound)
        t.sounds << KQClockSound::ByoYomiStart;
    // Cleared even when the sound is off, so switching it on later does not announce the start in
    // the middle of byo-yomi.
    c.byoyomiSoundDue = false;
    // With sec at 0, the default lowers it to -1 and uses the period up on this tick. With
    // periodEndsSecondLater this tick just stores -1, in the branch below, and the next one uses
    // the period up.
    const bool used = options.periodEndsSecondLater ? c.sec < 0 : --c.sec < 0;
    if (!used) {
        if (options.periodEndsSecondLater)
            --c.sec;
        if (sound && spoken)
            if (auto s = spokenSound(period, c.sec, c.ct, quietCount))
                t.sounds << *s;
        return t;
    }
    --c.ct;
    t.periodsChanged = true;
    if (sound)
        if (auto s = periodSound(c.ct))
            t.sounds << *s;
    // When the last period goes, ct drops from 1 to 0 and sec stays at -1, for which timeText
    // gives an empty text.
    if (c.ct >= 1) {
        c.sec = period;
        return t;
    }
    t.timeUp = true;
    return t;
}

std::optional<KQClockSound> TKQGoPlayClocks::periodSound(qint32 ct)
{
    switch (ct) {
    case 4:
        return KQClockSound::Ct4;
    case 3:
        return KQClockSound::Ct3;
    case 2:
        return KQClockSound::Ct2;
    case 1:
        return KQClockSound::Ct1;
    default:
        return std::nullopt;
    }
}

QByteArray TKQGoResourceMIX::*TKQGoPlayClocks::waveHandle(KQClockSound s)
{
    using R = TKQGoResourceMIX;
    // In the order of KQClockSound.
    static constexpr QByteArray R::*waves[] = {
        &R::WAVEHANDLE_BGSCT, &R::WAVEHANDLE_CT4,  &R::WAVEHANDLE_CT3,  &R::WAVEHANDLE_CT2,  &R::WAVEHANDLE_CT1,
        &R::WAVEHANDLE_S5M,   &R::WAVEHANDLE_S8M,  &R::WAVEHANDLE_S10M, &R::WAVEHANDLE_S20M, &R::WAVEHANDLE_S25M,
        &R::WAVEHANDLE_S28M,  &R::WAVEHANDLE_S30M, &R::WAVEHANDLE_S40M, &R::WAVEHANDLE_S50M, &R::WAVEHANDLE_S55M,
        &R::WAVEHANDLE_S58M,  &R::WAVEHANDLE_QZY,  &R::WAVEHANDLE_S9,   &R::WAVEHANDLE_S8,   &R::WAVEHANDLE_S7,
        &R::WAVEHANDLE_S6,    &R::WAVEHANDLE_S5,   &R::WAVEHANDLE_S4,   &R::WAVEHANDLE_S3,   &R::WAVEHANDLE_S2,
        &R::WAVEHANDLE_S1};
    // Notices a sound added to the enum without a wave here, provided S1 stays the last
    // enumerator. Two swapped entries would go unnoticed.
    static_assert(std::size(waves) == size_t(KQClockSound::S1) + 1);
    return waves[size_t(s)];
}

std::optional<KQClockSound> TKQGoPlayClocks::spokenSound(qint32 periodsecs, qint32 s, qint32 p, bool quietCount)
{
    static constexpr KQClockSound count[] = {KQClockSound::S1, KQClockSound::S2, KQClockSound::S3,
                                             KQClockSound::S4, KQClockSound::S5, KQClockSound::S6,
                                             KQClockSound::S7, KQClockSound::S8, KQClockSound::S9};
    struct Mark
    {
        qint32 s;
        KQClockSound sound;
    };
    auto find = [s](std::initializer_list<Mark> marks) -> std::optional<KQClockSound> {
        for (const Mark& m : marks)
            if (m.s == s)
                return m.sound;
        return std::nullopt;
    };
    // p includes the running period, so 2 or more means another one follows. s is what is left: in
    // a period of 30, the key 20 is met after 10 seconds.
    if (p >= 2) {
        switch (periodsecs) {
        case 10:
            return find({{5, KQClockSound::S5M}, {2, KQClockSound::S8M}});
        case 30:
            return find(
                {{20, KQClockSound::S10M}, {10, KQClockSound::S20M}, {5, KQClockSound::S25M}, {2, KQClockSound::S28M}});
        case 60:
            return find({{30, KQClockSound::S30M},
                         {20, KQClockSound::S40M},
                         {10, KQClockSound::S50M},
                         {5, KQClockSound::S55M},
                         {2, KQClockSound::S58M}});
        default:
            return std::nullopt;
        }
    }
    // The last period ends with the count.
    if (periodsecs == 30 && s == 20)
        return KQClockSound::S10M;
    if (periodsecs == 60 && s == 30)
        return KQClockSound::S30M;
    if (periodsecs == 60 && s == 20)
        return KQClockSound::S40M;
    if (quietCount)
        return std::nullopt;
    // In a last period of 30, s at 10 gives Qzy and 9 down to 1 give the count. A period of 10
    // skips Qzy, as 10 is its full length.
    if (s == 10 && periodsecs > 10)
        return KQClockSound::Qzy;
    if (s >= 1 && s <= 9)
        return count[s - 1];
    return std::nullopt;
}

QString TKQGoPlayClocks::timeText(bool black) const
{
    const Side& c = side(black);
    if (c.base >= 0)
        return get_ClockTimeStr(c.base);
    return c.sec >= 0 ? QString::number(c.sec) : QString();
}

QString TKQGoPlayClocks::periodsText(bool black) const
{
    const Side& c = side(black);
    return c.ct >= 0 ? QString::number(c.ct) : QString();
}

QRgb TKQGoPlayClocks::color(bool black, bool highlighted) const
{
    if (!highlighted)
        return qRgb(128, 128, 128);
    return side(black).base >= 0 ? qRgb(7, 66, 124) : qRgb(198, 0, 0);
}

QString TKQGoPlayClocks::get_ClockTimeStr(qint32 secs)
{
    if (secs <= 0)
        return QStringLiteral("0");
    // For 3725 seconds: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5, giving 01:02:05.
    return QStringLiteral("%1:%2:%3")
        .arg(secs / 3600, 2, 10, QLatin1Char('0'))
        .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(secs % 60, 2, 10, QLatin1Char('0'));
}
