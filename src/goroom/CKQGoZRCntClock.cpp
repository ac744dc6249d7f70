/*
 * Runs two game clocks, main time first and then counted periods, and reports the sounds to be
 * heard and the end of the time. `ini_Game` loads one rule into both clocks, `tick` moves one of
 * them on, and `set_AfterMove` puts in what is left after a move. Nothing is played here: sounds
 * go back to the caller as addresses of `TKQGoResourceMIX` members, and null means silence.
 */
#include "goroom/CKQGoZRCntClock.h"

using R = TKQGoResourceMIX;

void TKQGoZRCntClock::ini_Game(qint32 mainTime, qint32 stepTime, qint32 periodLen, qint32 periods)
{
    TKQZerinGmTmMng rule;
    rule.tm_all = mainTime;
    rule.tm_stp = stepTime;
    rule.tm_scnd = periodLen;
    rule.tm_scount = periods;
    GmTm_Fst.ini_GmVal(&rule);
    GmTm_Sct.ini_GmVal(&rule);
    // Armed here for each game and not by `set_AfterMove`, so the start of the periods is
    // announced once per side and game.
    IS_SDSCT_Fst = true;
    IS_SDSCT_Sct = true;
}

TKQGoZRCntClock::Tick TKQGoZRCntClock::tick(bool black, bool quietLastPeriod)
{
    Tick t;
    TKQZerinGmTmMng& c = clock(black);
    // With 1 left, two ticks are spent here (to 0, then to -1), and the third is the first to
    // touch a period.
    if (c.tm_remall >= 0) {
        --c.tm_remall;
        return t;
    }
    bool& startDue = black ? IS_SDSCT_Fst : IS_SDSCT_Sct;
    if (startDue) {
        startDue = false;
        t.sounds << &R::WAVEHANDLE_BGSCT;
    }
    // The seconds run down to -1 before the period is taken off: one of 10 needs eleven ticks to
    // get there, and the twelfth lowers the count and refills it.
    if (c.tm_remscnd < 0) {
        --c.tm_remscount;
        t.periodsChanged = true;
        if (KQCntClockSound s = periodSound(c.tm_remscount))
            t.sounds << s;
        // The seconds stay below zero here, so a further tick would come to this place again and
        // report `timeUp` once more.
        if (c.tm_remscount < 1) {
            t.timeUp = true;
            return t;
        }
        c.tm_remscnd = c.tm_scnd;
        return t;
    }
    --c.tm_remscnd;
    if (KQCntClockSound s = secondSound(c.tm_remscount, c.tm_scnd, c.tm_remscnd, quietLastPeriod))
        t.sounds << s;
    return t;
}

void TKQGoZRCntClock::set_AfterMove(bool black, qint32 mainLeft, qint32 periodsLeft)
{
    TKQZerinGmTmMng& c = clock(black);
    c.tm_remall = mainLeft;
    c.tm_remscount = periodsLeft;
    // A move gives the begun period back in full, also while main time is left.
    c.tm_remscnd = c.tm_scnd;
}

TKQGoZRCntClock::Display TKQGoZRCntClock::display(const TKQZerinGmTmMng& c)
{
    if (c.tm_remall >= 0)
        return {3, c.tm_remall};
    // Between a spent period and its refill the seconds are -1, and the empty default goes out.
    if (c.tm_remscnd >= 0)
        return {1, c.tm_remscnd};
    return {};
}

KQCntClockSound TKQGoZRCntClock::periodSound(qint32 periodsLeft)
{
    switch (periodsLeft) {
    case 4:
        return &R::WAVEHANDLE_CT4;
    case 3:
        return &R::WAVEHANDLE_CT3;
    case 2:
        return &R::WAVEHANDLE_CT2;
    case 1:
        return &R::WAVEHANDLE_CT1;
    default:
        return nullptr;
    }
}

namespace {
// One row of a sound table; the sound is due when exactly `left` seconds remain.
struct SpokenSecond
{
    qint32 left;
    KQCntClockSound sound;
};
// Seconds left of a period and what is heard; the "M" sounds name the seconds used.
const SpokenSecond k10[] = {{5, &R::WAVEHANDLE_S5M}, {2, &R::WAVEHANDLE_S8M}};
const SpokenSecond k30[] = {
    {20, &R::WAVEHANDLE_S10M}, {10, &R::WAVEHANDLE_S20M}, {5, &R::WAVEHANDLE_S25M}, {2, &R::WAVEHANDLE_S28M}};
const SpokenSecond k60[] = {{30, &R::WAVEHANDLE_S30M},
                            {20, &R::WAVEHANDLE_S40M},
                            {10, &R::WAVEHANDLE_S50M},
                            {5, &R::WAVEHANDLE_S55M},
                            {2, &R::WAVEHANDLE_S58M}};
const SpokenSecond kLast30[] = {{20, &R::WAVEHANDLE_S10M}};
const SpokenSecond kLast60[] = {{30, &R::WAVEHANDLE_S30M}, {20, &R::WAVEHANDLE_S40M}};
const SpokenSecond kCount[] = {{10, &R::WAVEHANDLE_QZY}, {9, &R::WAVEHANDLE_S9}, {8, &R::WAVEHANDLE_S8},
                               {7, &R::WAVEHANDLE_S7},   {6, &R::WAVEHANDLE_S6}, {5, &R::WAVEHANDLE_S5},
                               {4, &R::WAVEHANDLE_S4},   {3, &R::WAVEHANDLE_S3}, {2, &R::WAVEHANDLE_S2},
                               {1, &R::WAVEHANDLE_S1}};

// The array's length is deduced, so a table may grow without a change here; a second with no row
// gives null.
template <std::size_t N>
KQCntClockSound find(const SpokenSecond (&table)[N], qint32 left)
{
    for (const SpokenSecond& s : table)
        if (s.left == left)
            return s.sound;
    return nullptr;
}
} // namespace

KQCntClockSound TKQGoZRCntClock::secondSound(qint32 periodsLeft, qint32 periodLen, qint32 secsLeft,
                                             bool quietLastPeriod)
{
    if (periodsLeft >= 2) {
        switch (periodLen) {
        case 10:
            return find(k10, secsLeft);
        case 30:
            return find(k30, secsLeft);
        case 60:
            return find(k60, secsLeft);
        default:
            return nullptr;
        }
    }
    // `quietLastPeriod` drops only the final count. In a last period of 60 seconds, 20 left still
    // gives S40M, while 10 left then gives nothing.
    KQCntClockSound s = periodLen == 30 ? find(kLast30, secsLeft) : periodLen == 60 ? find(kLast60, secsLeft) : nullptr;
    if (!s && !quietLastPeriod)
        s = find(kCount, secsLeft);
    return s;
}
