#include "controls/CKQStripRing.h"

#include <gtest/gtest.h>

namespace {

// Texts 20 px wide, counts 10 px (their fixed width 10): a text is followed 24 px on,
// a count 25 px on, so the ring is 6 x 49 = 294 px long and laid out from x 4.
TKQStripRing ring(int panelWidth)
{
    TKQStripRing r;
    for (int i = 0; i < TKQStripRing::kItems; ++i)
        r.w[size_t(i)] = i % 2 == 1 ? 10 : 20;
    r.countWidth = 10;
    r.panelWidth = panelWidth;
    r.layOut();
    return r;
}

TEST(StripRing, LaysOutBehindEachOther)
{
    const TKQStripRing r = ring(100);
    for (int i = 0; i < TKQStripRing::kItems; ++i)
        EXPECT_EQ(r.x[size_t(i)], 4 + (i / 2) * 49 + (i % 2) * 24) << i;
    // a count wider than its fixed width is followed at the fixed width
    TKQStripRing wide = r;
    wide.w[1] = 60;
    wide.layOut();
    EXPECT_EQ(wide.x[2], wide.x[1] + 10 + 15);
}

TEST(StripRing, StepsLeftAndComesRound)
{
    struct Case
    {
        int panelWidth, steps, item, x;
        bool lastJumped;
    } cases[] = {
        // longer than the panel: the first text follows the last count once that one's
        // follow place reaches the right edge (298 - 196 = 102, just off the panel)
        {100, 1, 0, 3, false},
        {100, 195, 0, -191, false},
        {100, 196, 0, 102, true},
        {100, 196, 11, 77, true},
        {100, 197, 0, 101, false},
        // shorter than the panel: a text gone off the left edge comes back at the right
        // edge while the ring's last count is still on the panel
        {400, 24, 0, -20, false},
        {400, 25, 0, 400, true},
        // the next follows it once its place is at the right edge
        {400, 46, 1, -18, false},
        {400, 47, 1, 402, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panelWidth << " px, " << c.steps << " steps, item " << c.item);
        TKQStripRing r = ring(c.panelWidth);
        bool jumped = false;
        for (int s = 0; s < c.steps; ++s)
            jumped = r.step();
        EXPECT_EQ(r.x[size_t(c.item)], c.x);
        EXPECT_EQ(jumped, c.lastJumped);
    }
}

TEST(StripRing, TheBandsVisibleColumn)
{
    struct Case
    {
        int shift, panelWidth, bandWidth, column;
    } cases[] = {
        {0, 100, 200, 0},     // as composed
        {37, 100, 200, 37},   // after 37 plain steps
        {100, 100, 200, 100}, // the band's last panel width
        {101, 100, 200, -1},  // past its right end: composed again
        {-1, 100, 200, -1},   // not composed
    };
    for (const Case& c : cases)
        EXPECT_EQ(stripBandColumn(c.shift, c.panelWidth, c.bandWidth), c.column) << c.shift;
}

} // namespace
