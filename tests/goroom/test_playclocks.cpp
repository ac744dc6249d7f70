// The two clocks of a Go game: main time, byo-yomi periods, the spoken counts, the texts
// and colours shown, and when the time is up.
#include "goroom/play/CKQGoPlayClocks.h"

#include <gtest/gtest.h>

namespace {
using S = KQClockSound;

// Ticks one side n times with sound; the texts shown after each tick and the sounds.
struct ClockRun
{
    // The lists run in parallel: entry i belongs to tick i + 1, so what the tenth tick showed and
    // sounded is at index 9.
    QStringList texts;
    QList<QList<S>> sounds;
    QList<bool> timeUp;
};
// The loop has no early exit. A time-up just appears as true at its index, so a caller that wants
// the clock to stop there must pass the exact number of ticks.
ClockRun tickN(TKQGoPlayClocks& c, int n, bool black = true, bool sound = true, bool spoken = true)
{
    ClockRun r;
    for (int i = 0; i < n; ++i) {
        const auto t = c.tick(black, sound, spoken);
        r.texts << c.timeText(black);
        r.sounds << t.sounds;
        r.timeUp << t.timeUp;
    }
    return r;
}
} // namespace

TEST(PlayClocks, OneMinuteAndThreePeriodsOfThirtySeconds)
{
    TKQGoPlayClocks c;
    c.start(60, 30, 3);
    EXPECT_EQ(c.timeText(true), "00:01:00");
    // The main time goes from 60 to 0 in 60 ticks. At 0 it is still main time, shown as a bare "0"
    // and not as "00:00:00".
    ClockRun mainTime = tickN(c, 60);
    EXPECT_EQ(mainTime.texts.first(), "00:00:59");
    EXPECT_EQ(mainTime.texts[58], "00:00:01");
    EXPECT_EQ(mainTime.texts.last(), "0");
    for (const auto& s : mainTime.sounds)
        EXPECT_TRUE(s.isEmpty());

    // One extra tick leaves the 0 of the main time and shows the untouched period. The start sound
    // comes with the tick after it, the first one that takes a second off the period.
    ClockRun first = tickN(c, 1);
    EXPECT_EQ(first.texts[0], "30") << "main time gone shows the full period";
    ClockRun period = tickN(c, 30);
    EXPECT_EQ(period.texts.first(), "29");
    EXPECT_EQ(period.sounds.first(), QList<S>{S::ByoYomiStart});
    EXPECT_EQ(period.texts.last(), "0");
    EXPECT_EQ(period.sounds[9], QList<S>{S::S10M}) << "20 s left";
    // The tick after 0 uses up the period and refills it at once, so 30 is shown again. Ct2 goes
    // with the 2 periods now left.
    ClockRun next = tickN(c, 1);
    EXPECT_EQ(next.texts[0], "30");
    EXPECT_EQ(next.sounds[0], QList<S>{S::Ct2});
    EXPECT_EQ(c.periodsText(true), "2");

    // The second period already stands at 30, so 30 ticks take it to 0 and the 31st opens the last
    // one. That leaves the next run starting at 30 again.
    tickN(c, 31); // the second period
    EXPECT_EQ(c.periodsText(true), "1");
    // After tick i + 1 the period shows 29 - i. Index 9 is therefore 20 s left, index 19 is 10 s,
    // index 20 is 9 s and index 28 is 1 s.
    ClockRun last = tickN(c, 30);
    EXPECT_EQ(last.sounds[9], QList<S>{S::S10M});
    EXPECT_EQ(last.sounds[19], QList<S>{S::Qzy});
    for (int s = 9; s >= 1; --s)
        EXPECT_EQ(last.sounds[29 - s].size(), 1) << s;
    EXPECT_EQ(last.sounds[20], QList<S>{S::S9});
    EXPECT_EQ(last.sounds[28], QList<S>{S::S1});
    EXPECT_FALSE(last.timeUp.contains(true));
    ClockRun out = tickN(c, 1);
    EXPECT_TRUE(out.timeUp[0]) << "the tick after 0 of the last period";
    EXPECT_EQ(c.periodsText(true), "0");
}

TEST(PlayClocks, NoPeriodsMeansNoStretchAfterTheMainTime)
{
    TKQGoPlayClocks c;
    // The ticks show 1, then 0, and the third would enter byo-yomi. With a period count of 0 that
    // third tick is the time-up.
    c.start(2, 30, 0);
    ClockRun r = tickN(c, 3);
    EXPECT_EQ(r.timeUp, (QList<bool>{false, false, true}));
    EXPECT_TRUE(r.sounds[2].isEmpty()) << "no byo-yomi, no byo-yomi sound";
}

TEST(PlayClocks, ByoYomiStartSoundsOncePerGameAndSide)
{
    TKQGoPlayClocks c;
    // The second round proves that start() arms the start sound again for both sides. Within a
    // round, black having heard it must not take it from white, which is why the sides are ticked
    // in turn.
    for (int game = 0; game < 2; ++game) {
        c.start(0, 10, 2);
        tickN(c, 1, true);
        tickN(c, 1, false);
        EXPECT_EQ(tickN(c, 1, true).sounds[0], QList<S>{S::ByoYomiStart}) << game;
        EXPECT_EQ(tickN(c, 1, false).sounds[0], QList<S>{S::ByoYomiStart}) << game;
        EXPECT_FALSE(tickN(c, 1, true).sounds[0].contains(S::ByoYomiStart));
    }
    c.start(0, 10, 2);
    // The first of these ticks leaves the main time and the second is the one that would sound. It
    // passes without sound, and the next audible tick does not make up for it.
    tickN(c, 2, false, false);
    EXPECT_FALSE(tickN(c, 1, false).sounds[0].contains(S::ByoYomiStart)) << "used up by a silent tick";
}

TEST(PlayClocks, SoundSwitches)
{
    TKQGoPlayClocks c;
    c.start(0, 10, 1);
    tickN(c, 1);
    // These ticks run from 9 to 0 in the last period, where seconds would be spoken. With speech
    // off only the start sound at 9 is left.
    ClockRun spokenOff = tickN(c, 10, true, true, false);
    EXPECT_EQ(spokenOff.sounds[0], QList<S>{S::ByoYomiStart}) << "the start sound is not a spoken second";
    for (int i = 1; i < 10; ++i)
        EXPECT_TRUE(spokenOff.sounds[i].isEmpty());
    c.start(0, 10, 3);
    tickN(c, 1);
    // Ten ticks reach 0 and the eleventh rolls over to the next period, so the period sound is
    // covered by the silence as well. The periods still go down from 3 to 2.
    ClockRun silent = tickN(c, 11, true, false);
    for (const auto& s : silent.sounds)
        EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(c.periodsText(true), "2");
}

TEST(PlayClocks, SpokenSecondsTable)
{
    struct Case
    {
        qint32 period, s, p;
        std::optional<S> sound;
    };
    // With more than one period left a call names the seconds gone: {30, 20, 2} is 10 s gone,
    // S10M. In the last period the same calls hold above ten seconds, then Qzy comes at 10 and the
    // remaining seconds from 9 to 1. A 20 s period has no call at 10 s while others remain, and a
    // count of 0 is treated like the last period.
    const Case cases[] = {
        {10, 5, 3, S::S5M},   {10, 2, 2, S::S8M},        {10, 9, 2, std::nullopt}, {10, 10, 1, std::nullopt},
        {10, 9, 1, S::S9},    {10, 1, 1, S::S1},         {10, 0, 1, std::nullopt}, {30, 20, 2, S::S10M},
        {30, 10, 2, S::S20M}, {30, 5, 3, S::S25M},       {30, 2, 5, S::S28M},      {30, 9, 2, std::nullopt},
        {30, 20, 1, S::S10M}, {30, 10, 1, S::Qzy},       {30, 3, 1, S::S3},        {60, 30, 2, S::S30M},
        {60, 20, 2, S::S40M}, {60, 10, 2, S::S50M},      {60, 5, 2, S::S55M},      {60, 2, 2, S::S58M},
        {60, 30, 1, S::S30M}, {60, 20, 1, S::S40M},      {60, 10, 1, S::Qzy},      {20, 10, 2, std::nullopt},
        {20, 10, 1, S::Qzy},  {20, 15, 1, std::nullopt}, {20, 4, 0, S::S4},
    };
    for (const Case& k : cases)
        EXPECT_EQ(TKQGoPlayClocks::spokenSound(k.period, k.s, k.p), k.sound) << k.period << " s" << k.s << " p" << k.p;
}

TEST(PlayClocks, TextAndColourRule)
{
    struct Case
    {
        qint32 base, sec, ct;
        bool highlighted;
        QString time, periods;
        QRgb color;
    };
    const QRgb blue = qRgb(7, 66, 124), red = qRgb(198, 0, 0), grey = qRgb(128, 128, 128);
    // The main time decides which rule applies: from 0 up it is shown in blue, 5345 being 1 h 29
    // min 5 s, while -1 switches to the period's seconds in red. Negative seconds or counts give
    // an empty text, and a side that is not highlighted is grey in either phase.
    const Case cases[] = {
        {5345, 30, 3, true, "01:29:05", "3", blue},
        {59, 30, 3, true, "00:00:59", "3", blue},
        {0, 30, 3, true, "0", "3", blue},
        {-1, 30, 3, true, "30", "3", red},
        {-1, 0, 1, true, "0", "1", red},
        {-1, -1, 0, true, "", "0", red},
        {-1, 12, -2, true, "12", "", red},
        {100, 30, 3, false, "00:01:40", "3", grey},
        {-1, 5, 1, false, "5", "1", grey},
    };
    for (const Case& k : cases) {
        TKQGoPlayClocks c;
        c.set_Side(true, {k.base, k.sec, k.ct, true});
        EXPECT_EQ(c.timeText(true), k.time) << k.base << "/" << k.sec;
        EXPECT_EQ(c.periodsText(true), k.periods) << k.ct;
        EXPECT_EQ(c.color(true, k.highlighted), k.color) << k.base;
    }
}

TEST(PlayClocks, AMoveRestartsBothPeriodsButGivesNoPeriodBack)
{
    TKQGoPlayClocks c;
    c.start(0, 10, 2);
    // Tick 1 shows 10, ticks 2 to 11 run from 9 to 0, tick 12 opens the second period and tick 13
    // shows 9. Black is then inside a used period, so the restart below has something to refill.
    tickN(c, 13, true); // into the second period
    tickN(c, 4, false);
    EXPECT_EQ(c.periodsText(true), "1");
    c.restart_Periods();
    EXPECT_EQ(c.timeText(true), "10");
    EXPECT_EQ(c.timeText(false), "10");
    EXPECT_EQ(c.periodsText(true), "1");
    c.set_Time(false, 100, 2);
    EXPECT_EQ(c.timeText(false), "00:01:40");
}

TEST(PlayClocks, ThePlayAndContestOptionsCountTheSameRuleDifferently)
{
    using O = TKQGoPlayClocks::Options;
    struct Case
    {
        const char* what;
        O options;
        qint32 base, period, count;
        int ticks;       // until the time is up
        int periodsUsed; // ticks that used up a period
    };
    // Play takes 1 + 11 + 11 = 23 ticks: one to leave the main time, then ten down to 0 and one
    // more per period. Contest adds the second at -1, giving 1 + 12 + 12 = 25. Without periods,
    // play ends on tick 3, while contest goes on for one period, 3 + 12 = 15.
    const Case cases[] = {
        {"play: each period ends on the tick after 0", O{}, 0, 10, 2, 23, 2},
        {"contest: each period shows -1 for a second", TKQGoPlayClocks::contestOptions(), 0, 10, 2, 25, 2},
        {"play: no periods, the main time is all", O{}, 2, 10, 0, 3, 0},
        {"contest: no periods, one period all the same", TKQGoPlayClocks::contestOptions(), 2, 10, 0, 15, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TKQGoPlayClocks::Side side{k.base, k.period, k.count, true};
        int ticks = 0, used = 0;
        QList<S> heard;
        // The increment runs after the tick that reports the time-up, so that tick is counted too.
        // The bound of 100 ends the loop if the time never runs out.
        for (bool up = false; !up && ticks < 100; ++ticks) {
            const auto t = TKQGoPlayClocks::tickSide(side, k.period, k.options, true, true);
            up = t.timeUp;
            used += t.periodsChanged;
            heard << t.sounds;
        }
        EXPECT_EQ(ticks, k.ticks);
        EXPECT_EQ(used, k.periodsUsed);
        // The conditional takes in the whole "or": one start sound is expected if there are
        // periods or if the options do not ask for them, otherwise none.
        EXPECT_EQ(heard.count(S::ByoYomiStart), k.count > 0 || !k.options.byoYomiNeedsPeriods ? 1 : 0);
    }
    // The quiet count silences the last ten seconds but not the earlier calls.
    TKQGoPlayClocks::Side side{-1, 60, 1, false};
    // The side starts in its last period of 60 s, so the 60 ticks go from 59 to 0. S30M falls at
    // 30 s left and S40M at 20 s. Qzy at 10 s and the single seconds after it are what the last
    // argument suppresses.
    QList<S> heard;
    for (int i = 0; i < 60; ++i)
        heard << TKQGoPlayClocks::tickSide(side, 60, TKQGoPlayClocks::contestOptions(), true, true, true).sounds;
    EXPECT_EQ(heard, (QList<S>{S::S30M, S::S40M}));
}
