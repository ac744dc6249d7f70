// A window of a designed size on a smaller screen: its size and where it lies.
#include "controls/CKQScreenFit.h"

#include <gtest/gtest.h>

namespace {

// Width and height are limited separately: 784x590 on a 960x540 area keeps its width of 784 and
// only its height drops, to 500.
TEST(ScreenFit, AWindowTakesItsDesignWhereTheScreenHasRoom)
{
    // Taken off the area before the design is compared with it: 960 - 16 = 944 and 540 - 40 = 500
    // are the most a window may have there.
    const QSize frame(16, 40);
    const struct
    {
        const char* name;
        QSize designed, area, size;
    } cases[] = {
        {"room enough", {784, 590}, {1920, 1040}, {784, 590}},
        {"too tall for a full-HD screen at scale 2", {784, 590}, {960, 540}, {784, 500}},
        {"too wide and too tall", {1015, 560}, {960, 540}, {944, 500}},
        {"too wide", {980, 500}, {960, 540}, {944, 500}},
        {"exactly the room", {944, 500}, {960, 540}, {944, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQScreenFit::fitted(c.designed, frame, c.area), c.size) << c.name;
}

// The left and top limits win over the right and bottom ones: 1000 wide on 960 would start at -40,
// yet 0 is expected. A window that fits is pushed back just far enough, 960 - 500 = 460.
TEST(ScreenFit, AWindowLiesOnTheScreenItsTitleBarInReach)
{
    const QRect area(0, 0, 960, 540);
    const struct
    {
        const char* name;
        QPoint at;
        QSize outer;
        QPoint placed;
    } cases[] = {
        {"inside stays", {100, 20}, {500, 400}, {100, 20}},
        {"centred for a larger window, left and above the screen", {-10, -25}, {960, 540}, {0, 0}},
        {"past the right and the bottom", {800, 400}, {500, 300}, {460, 240}},
        {"larger than the screen: its top-left corner on it", {-50, -50}, {1000, 600}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQScreenFit::placed(c.at, c.outer, area), c.placed) << c.name;
}

} // namespace
