#pragma once
// The two clocks of a Go game: main time, then byo-yomi periods, one tick a second, and
// what a tick says aloud. The play and watch rooms use it as it stands; the contest
// rooms tick their own records of the time with the contest's options (tickSide).
// Widget-free; the room shows the texts and colours and plays the sounds.
#include "resources/CKQGoResourceMIX.h"

#include <QList>
#include <optional>
#include <QRgb>
#include <QString>

// Sounds of a clock tick, named after the wave handles of the resource holder.
enum class KQClockSound {
    ByoYomiStart, // WAVEHANDLE_BGSCT
    Ct4,
    Ct3,
    Ct2,
    Ct1,
    S5M,
    S8M,
    S10M,
    S20M,
    S25M,
    S28M,
    S30M,
    S40M,
    S50M,
    S55M,
    S58M,
    Qzy, // ten seconds left in the last period
    S9,
    S8,
    S7,
    S6,
    S5,
    S4,
    S3,
    S2,
    S1,
};

class TKQGoPlayClocks
{
public:
    struct Side
    {
        qint32 base = -1; // main time left in seconds; below 0 byo-yomi
        qint32 sec = -1;  // seconds left in the current period
        qint32 ct = -1;   // periods left
        bool byoyomiSoundDue = true;
    };
    struct Tick
    {
        QList<KQClockSound> sounds;
        bool timeUp = false;         // no time left on this clock
        bool periodsChanged = false; // a period was used up
    };
    // Where the rooms' clocks differ.
    struct Options
    {
        // Without periods there is no byo-yomi: the end of the main time ends the time.
        // Off, one period is counted all the same.
        bool byoYomiNeedsPeriods = true;
        // A period stays at -1 for one second before it is used up, instead of being
        // used up on the tick after 0.
        bool periodEndsSecondLater = false;
    };
    // The contest rooms' clocks.
    static constexpr Options contestOptions() { return {false, true}; }

    // A new game: both clocks at basesecs main time, periods of periodsecs, count periods.
    void start(qint32 basesecs, qint32 periodsecs, qint32 count);
    // The server's values for one side after a move; both periods restart.
    void set_Time(bool black, qint32 bstime, qint32 secct);
    // The length of a period (a watcher's clocks, set from the rule).
    void set_Period(qint32 periodsecs) { m_period = periodsecs; }
    // A move: both periods start afresh (a used period is not given back).
    void restart_Periods() { m_black.sec = m_white.sec = m_period; }
    // Both sides from a comeback, both periods full.
    void set_Times(qint32 bkbase, qint32 bkct, qint32 wtbase, qint32 wtct);
    // One second of a side's clock. sound: the side's sounds may play; spoken: the
    // spoken seconds are on (the period and byo-yomi-start sounds need only sound).
    Tick tick(bool black, bool sound, bool spoken);
    // One second of clock c with periods of period seconds. quietCount: the count of
    // the last period's final ten seconds is silenced (its earlier calls stay).
    static Tick tickSide(Side& c, qint32 period, const Options& options, bool sound, bool spoken,
                         bool quietCount = false);

    const Side& side(bool black) const { return black ? m_black : m_white; }
    void set_Side(bool black, const Side& s) { sideRef(black) = s; }
    qint32 period() const { return m_period; }

    // The time text of a side: the main time while left, else the period's seconds;
    // empty when there is nothing new to show.
    QString timeText(bool black) const;
    // The periods text, empty when below 0.
    QString periodsText(bool black) const;
    // The background of a side's clock: highlighted blue in main time, red in
    // byo-yomi; grey when not highlighted.
    QRgb color(bool black, bool highlighted) const;

    // "0" for 0 or less, else hh:mm:ss.
    static QString get_ClockTimeStr(qint32 secs);
    // The spoken sound at s seconds left in a period of periodsecs with p periods left;
    // quietCount as for tickSide.
    static std::optional<KQClockSound> spokenSound(qint32 periodsecs, qint32 s, qint32 p, bool quietCount = false);
    // The sound of ct periods left after one was used up (4 down to 1).
    static std::optional<KQClockSound> periodSound(qint32 ct);
    // The resource holder's wave of a sound.
    static QByteArray TKQGoResourceMIX::*waveHandle(KQClockSound s);

private:
    Side& sideRef(bool black) { return black ? m_black : m_white; }
    Side m_black, m_white;
    qint32 m_period = 0;
};
