/*
 * Counts down a Go clock for each colour, first the main time and then a number of byo-yomi
 * periods, and tells on each tick which sounds are due and whether the time is up. `start` fills
 * both sides alike, `set_Time` and `set_Times` put in given values, and `tick` moves one side on
 * by a second. The period length is shared by both sides, the rest is kept per side. The text and
 * colour methods only read this state.
 */
#include "goroom/CKQGoPlayClocks.h"

void TKQGoPlayClocks::start(qint32 basesecs, qint32 periodsecs, qint32 count)
{
    m_period = periodsecs;
    for (Side* s : {&m_black, &m_white})
        *s = Side{basesecs, periodsecs, count, true};
}

void TKQGoPlayClocks::set_Time(bool black, qint32 bstime, qint32 secct)
{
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
    Tick t;
    Side& c = sideRef(black);
    // The test lets 0 through, so a main time of 0 still takes one tick: it goes to -1, and
    // without periods that same tick reports the time up.
    if (c.base >= 0) {
        --c.base;
        // Without periods the main time is all there is.
        t.timeUp = c.base < 0 && c.ct <= 0;
        return t;
    }
    if (c.ct <= 0) {
        t.timeUp = true;
        return t;
    }
    if (c.byoyomiSoundDue && sound)
        t.sounds << KQClockSound::ByoYomiStart;
    // Cleared with the sound off as well, so switching the sound on in mid-period does not play
    // the start late.
    c.byoyomiSoundDue = false;
    // A period of 30 stands at 29 after its first tick and at 0 after the thirtieth; the next tick
    // takes it to -1 and spends the period below.
    if (--c.sec >= 0) {
        if (sound && spoken)
            if (auto s = spokenSound(m_period, c.sec, c.ct))
                t.sounds << *s;
        return t;
    }
    // From 3 periods the count falls to 2, Ct2 sounds and the seconds start again in full. From 1
    // it falls to 0, and `sec` stays at -1, which `timeText` shows as an empty text.
    --c.ct;
    if (sound && c.ct >= 1 && c.ct <= 4)
        t.sounds << (c.ct == 4   ? KQClockSound::Ct4
                     : c.ct == 3 ? KQClockSound::Ct3
                     : c.ct == 2 ? KQClockSound::Ct2
                                 : KQClockSound::Ct1);
    if (c.ct >= 1) {
        c.sec = m_period;
        return t;
    }
    t.timeUp = true;
    return t;
}

std::optional<KQClockSound> TKQGoPlayClocks::spokenSound(qint32 periodsecs, qint32 s, qint32 p)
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
    if (s == 10 && periodsecs > 10)
        return KQClockSound::Qzy;
    // 9 seconds left pick `count[8]`, which is S9; the bounds keep the index inside the table and
    // leave 0 silent.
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
    // 3725 seconds give 01:02:05.
    return QStringLiteral("%1:%2:%3")
        .arg(secs / 3600, 2, 10, QLatin1Char('0'))
        .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(secs % 60, 2, 10, QLatin1Char('0'));
}
