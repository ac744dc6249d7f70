/*
 * Each second the room hands one side's time to tick, which lets the play rooms' clock do the
 * counting and copies the outcome back into the contest's own record. ini_Game has to run first,
 * because tick and set_AfterMove both read the period length it stores. Between moves the clocks
 * only count down; set_AfterMove then replaces the mover's values with the given ones.
 */
#include "goroom/contest/CKQGoZRCntClock.h"

void TKQGoZRCntClock::ini_Game(qint32 mainTime, qint32 stepTime, qint32 periodLen, qint32 periods)
{
    TKQZerinGmTmMng rule;
    rule.tm_all = mainTime;
    rule.tm_stp = stepTime;
    rule.tm_scnd = periodLen;
    rule.tm_scount = periods;
    GmTm_Fst.ini_GmVal(&rule);
    GmTm_Sct.ini_GmVal(&rule);
    IS_SDSCT_Fst = true;
    IS_SDSCT_Sct = true;
}

TKQGoZRCntClock::Tick TKQGoZRCntClock::tick(bool black, bool quietLastPeriod)
{
    TKQZerinGmTmMng& c = clock(black);
    // A reference, so the flag written back below survives this call and the start sound does not
    // come again every second.
    bool& startDue = black ? IS_SDSCT_Fst : IS_SDSCT_Sct;
    TKQGoPlayClocks::Side side{c.tm_remall, c.tm_remscnd, c.tm_remscount, startDue};
    const TKQGoPlayClocks::Tick played =
        TKQGoPlayClocks::tickSide(side, c.tm_scnd, TKQGoPlayClocks::contestOptions(), true, true, quietLastPeriod);
    c.tm_remall = side.base;
    c.tm_remscnd = side.sec;
    c.tm_remscount = side.ct;
    startDue = side.byoyomiSoundDue;
    Tick t;
    for (KQClockSound s : played.sounds)
        t.sounds << TKQGoPlayClocks::waveHandle(s);
    t.timeUp = played.timeUp;
    t.periodsChanged = played.periodsChanged;
    return t;
}

void TKQGoZRCntClock::set_AfterMove(bool black, qint32 mainLeft, qint32 periodsLeft)
{
    TKQZerinGmTmMng& c = clock(black);
    c.tm_remall = mainLeft;
    c.tm_remscount = periodsLeft;
    // The caller gives no seconds, so the period is refilled from the rule: with tm_scnd 30, a
    // side that had 4 seconds left has 30 again.
    c.tm_remscnd = c.tm_scnd;
}

TKQGoZRCntClock::Display TKQGoZRCntClock::display(const TKQZerinGmTmMng& c)
{
    // Zero still counts as main time; only a negative tm_remall switches to the period seconds.
    // With both negative the format is 0.
    if (c.tm_remall >= 0)
        return {3, c.tm_remall};
    if (c.tm_remscnd >= 0)
        return {1, c.tm_remscnd};
    return {};
}

KQCntClockSound TKQGoZRCntClock::periodSound(qint32 periodsLeft)
{
    const auto s = TKQGoPlayClocks::periodSound(periodsLeft);
    return s ? TKQGoPlayClocks::waveHandle(*s) : nullptr;
}

KQCntClockSound TKQGoZRCntClock::secondSound(qint32 periodsLeft, qint32 periodLen, qint32 secsLeft,
                                             bool quietLastPeriod)
{
    const auto s = TKQGoPlayClocks::spokenSound(periodLen, secsLeft, periodsLeft, quietLastPeriod);
    return s ? TKQGoPlayClocks::waveHandle(*s) : nullptr;
}
