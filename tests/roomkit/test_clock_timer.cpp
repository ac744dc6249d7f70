// The play rooms' clock tick: a pause keeps what was left of the running second, and the
// resume ticks when that is over, then every whole second again; a fresh start is a
// whole second.
#include "roomkit/play/CKQClockTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(ClockTimer, APauseKeepsWhatWasLeftOfTheSecond)
{
    TKQClockTimer t;
    t.start();
    EXPECT_EQ(t.interval(), TKQClockTimer::Second);
    QElapsedTimer run;
    run.start();
    // Part of the second goes by before the pause.
    (void)QTest::qWaitFor([&] { return run.elapsed() >= 400; }, 2000);
    const int left = t.remainingTime();
    t.pause();
    EXPECT_FALSE(t.isActive());
    t.pause(); // a second pause keeps the first one's rest
    t.resume();
    ASSERT_TRUE(t.isActive());
    EXPECT_LE(t.interval(), left);
    EXPECT_LT(t.interval(), 700) << "the resume ticks when the rest of the second is over";
    QSignalSpy ticks(&t, &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(2000));
    EXPECT_EQ(t.interval(), TKQClockTimer::Second) << "then whole seconds again";
    t.resume(); // running: nothing changes
    EXPECT_EQ(t.interval(), TKQClockTimer::Second);

    // A start after a pause is a fresh second, and a resume after it keeps nothing old.
    t.pause();
    t.start();
    EXPECT_EQ(t.interval(), TKQClockTimer::Second);
    t.stop();
    t.resume();
    EXPECT_EQ(t.interval(), TKQClockTimer::Second);
}
