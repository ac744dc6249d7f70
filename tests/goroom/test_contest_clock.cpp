// The contest clocks: main time, byo-yomi periods with their sounds, the time loss, and
// the re-set after a move.
#include "goroom/contest/CKQGoZRCntClock.h"

#include <gtest/gtest.h>

namespace {

using R = TKQGoResourceMIX;

// One row of the table: the arguments of secondSound in their order, then the sound it must
// return. A null sound means the second passes in silence.
struct SpokenCase
{
    qint32 periodsLeft, periodLen, secsLeft;
    bool quiet;
    KQCntClockSound sound;
};

class ContestClockSpoken : public ::testing::TestWithParam<SpokenCase>
{};

TEST_P(ContestClockSpoken, SecondsLeftGiveTheirSound)
{
    const SpokenCase& c = GetParam();
    // While more than one period is left, the sound follows the seconds used up: 10 - 2 = 8 gives
    // S8M, 60 - 5 = 55 gives S55M. In the last period the closing seconds are counted by what
    // remains, so 9 left gives S9. The quiet flag silences that count but leaves the early call of
    // a 60-second period.
    EXPECT_EQ(TKQGoZRCntClock::secondSound(c.periodsLeft, c.periodLen, c.secsLeft, c.quiet), c.sound);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContestClockSpoken,
    ::testing::Values(SpokenCase{3, 10, 5, false, &R::WAVEHANDLE_S5M}, SpokenCase{3, 10, 2, false, &R::WAVEHANDLE_S8M},
                      SpokenCase{3, 10, 4, false, nullptr}, SpokenCase{2, 30, 20, false, &R::WAVEHANDLE_S10M},
                      SpokenCase{2, 30, 2, false, &R::WAVEHANDLE_S28M},
                      SpokenCase{2, 60, 30, false, &R::WAVEHANDLE_S30M},
                      SpokenCase{2, 60, 5, false, &R::WAVEHANDLE_S55M}, SpokenCase{3, 45, 10, false, nullptr},
                      // last period: 30 and 60 keep their early calls, then the count
                      SpokenCase{1, 30, 20, false, &R::WAVEHANDLE_S10M},
                      SpokenCase{1, 60, 20, false, &R::WAVEHANDLE_S40M},
                      SpokenCase{1, 60, 10, false, &R::WAVEHANDLE_QZY}, SpokenCase{1, 10, 9, false, &R::WAVEHANDLE_S9},
                      SpokenCase{1, 45, 1, false, &R::WAVEHANDLE_S1}, SpokenCase{1, 10, 9, true, nullptr},
                      SpokenCase{1, 60, 30, true, &R::WAVEHANDLE_S30M}));

TEST(ContestClock, MainTimeShowsZeroOneMoreSecondThenPeriods)
{
    TKQGoZRCntClock c;
    // One second of main time, then two periods of ten seconds.
    c.ini_Game(1, 0, 10, 2);
    EXPECT_EQ(TKQGoZRCntClock::display(c.GmTm_Fst).format, 3);
    c.tick(true, false);
    EXPECT_EQ(c.GmTm_Fst.tm_remall, 0);
    EXPECT_EQ(TKQGoZRCntClock::display(c.GmTm_Fst).format, 3) << "0 still shown as main time";
    c.tick(true, false);
    // -1 marks main time as used up, while 0 still belongs to it. One second of main time
    // therefore takes two ticks: 1 to 0, then 0 to -1.
    EXPECT_EQ(c.GmTm_Fst.tm_remall, -1);
    const auto d = TKQGoZRCntClock::display(c.GmTm_Fst);
    EXPECT_EQ(d.format, 1);
    EXPECT_EQ(d.value, 10);
}

TEST(ContestClock, PeriodsRunDownToMinusOneAndTheLastEndsTheTime)
{
    TKQGoZRCntClock c;
    c.ini_Game(0, 0, 10, 2);
    c.tick(false, false); // main 0 -> -1
    QList<KQCntClockSound> heard;
    int ticks = 0, ups = 0, periodEnds = 0;
    // The bound of 40 ends the loop even if timeUp is not reported. Two periods need 2 x 12 = 24
    // ticks: eleven from 10 down to -1 and one for the change.
    for (; ticks < 40 && ups == 0; ++ticks) {
        const auto t = c.tick(false, true);
        heard << t.sounds;
        ups += t.timeUp;
        periodEnds += t.periodsChanged;
    }
    // Each period counts 10 .. 0 and -1, and one more second starts the next.
    EXPECT_EQ(ticks, 24);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(periodEnds, 2);
    EXPECT_EQ(heard.count(&R::WAVEHANDLE_BGSCT), 1);
    EXPECT_EQ(heard.count(&R::WAVEHANDLE_S5M), 1) << "two spoken seconds in the first period";
    // S5M and S8M are heard once although there are two periods, because the last period has its
    // own count instead.
    EXPECT_EQ(heard.count(&R::WAVEHANDLE_S8M), 1);
    EXPECT_EQ(heard.count(&R::WAVEHANDLE_CT1), 1);
    EXPECT_EQ(c.GmTm_Fst.tm_remall, 0) << "black untouched";
}

TEST(ContestClock, ByoYomiStartSoundOncePerGameAndSide)
{
    TKQGoZRCntClock c;
    // Five ticks stay well inside a 30-second period. With no main time the first tick already
    // enters the periods, so the start sound falls within the first call for a side.
    auto starts = [&](bool black) {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += c.tick(black, true).sounds.count(&R::WAVEHANDLE_BGSCT);
        return n;
    };
    c.ini_Game(0, 0, 30, 3);
    EXPECT_EQ(starts(true), 1);
    EXPECT_EQ(starts(true), 0);
    EXPECT_EQ(starts(false), 1) << "white has its own";
    // Starting a game has to clear what the clock remembers of the sounds already played, or the
    // second game would begin its periods silently.
    c.ini_Game(0, 0, 30, 3);
    EXPECT_EQ(starts(true), 1) << "a new game of the room hears it again";
}

TEST(ContestClock, AfterMoveSetsOnlyTheMoverWithAFullPeriod)
{
    TKQGoZRCntClock c;
    c.ini_Game(600, 0, 30, 3);
    // White loses one second, so a re-set that touched both clocks would show up as something
    // other than 599.
    c.tick(false, false);
    // A period partly used by hand, to make the refill to 30 visible.
    c.GmTm_Fst.tm_remscnd = 4;
    c.set_AfterMove(true, -1, 2);
    EXPECT_EQ(c.GmTm_Fst.tm_remall, -1);
    EXPECT_EQ(c.GmTm_Fst.tm_remscount, 2);
    EXPECT_EQ(c.GmTm_Fst.tm_remscnd, 30);
    EXPECT_EQ(c.GmTm_Sct.tm_remall, 599) << "the other clock keeps its local count";
}

} // namespace
