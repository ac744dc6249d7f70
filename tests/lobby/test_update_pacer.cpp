// The pacing of a list's paints during floods of changes, as a table.
#include "lobby/CKQUpdatePacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
constexpr qint64 kShown = -1; // the held changes are shown at the next time of the row

struct TPacerCase
{
    const char* what;
    std::vector<qint64> times; // change times, or kShown
    std::vector<qint64> waits; // what each change answers (0 after a showing)
};

// A gap of 100 ms with a burst of 3.
const TPacerCase kCases[] = {
    {"a few changes show at once", {0, 10, 20}, {0, 0, 0}},
    {"past the burst the rest wait for the gap", {0, 10, 20, 30, 95, 99}, {0, 0, 0, 70, 5, 1}},
    {"a quiet gap starts afresh", {0, 10, 20, 150, 160, 170, 180}, {0, 0, 0, 0, 0, 0, 70}},
    {"held past the gap until shown", {0, 1, 2, 3, 500}, {0, 0, 0, 97, 1}},
    {"after the showing a new burst", {0, 1, 2, 3, kShown, 100, 101, 102, 103, 104}, {0, 0, 0, 97, 0, 0, 0, 0, 97, 96}},
};

TEST(UpdatePacer, AnswersAsTable)
{
    for (const TPacerCase& c : kCases) {
        TKQUpdatePacer pacer(100, 3);
        std::vector<qint64> got;
        for (size_t i = 0; i < c.times.size(); ++i) {
            if (c.times[i] == kShown) {
                pacer.shown(c.times[i + 1]);
                got.push_back(0);
                continue;
            }
            got.push_back(pacer.change(c.times[i]));
        }
        EXPECT_EQ(got, c.waits) << c.what;
    }
}

TEST(UpdatePacer, HoldsFromTheFirstWaitUntilShown)
{
    TKQUpdatePacer pacer(100, 1);
    EXPECT_FALSE(pacer.holding());
    EXPECT_EQ(pacer.change(0), 0);
    EXPECT_FALSE(pacer.holding());
    EXPECT_EQ(pacer.change(40), 60);
    EXPECT_TRUE(pacer.holding());
    pacer.shown(100);
    EXPECT_FALSE(pacer.holding());
    EXPECT_EQ(pacer.change(100), 0);
}
} // namespace
