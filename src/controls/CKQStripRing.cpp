/*
 * Moves a ring of alternating texts and counts by plain arithmetic on their left edges; even
 * places are texts, odd ones counts.
 */
#include "controls/CKQStripRing.h"

int TKQStripRing::placeBehind(int i) const
{
    const int prev = (i + kItems - 1) % kItems;
    return prev % 2 == 1 ? x[prev] + countWidth + 15 : x[prev] + w[prev] + 4;
}

int TKQStripRing::tail(int i) const
{
    return x[i] + (i % 2 == 1 ? countWidth : w[i]);
}

void TKQStripRing::layOut()
{
    x[0] = 4;
    for (int i = 1; i < kItems; ++i)
        x[i] = placeBehind(i);
}

bool TKQStripRing::step()
{
    for (int& e : x)
        --e;
    bool jumped = false;
    const int W = panelWidth;
    // Items are taken in ring order, so each one sees its predecessor's edge as already corrected
    // in this pass.
    for (int i = 0; i < kItems; ++i) {
        const int place = placeBehind(i);
        int to = x[i];
        if (place >= W && place <= W + 2)
            to = place;
        else if (place < W && tail(i) < 0 && tail((i + kItems - 1) % kItems) >= 0)
            to = W; // a ring shorter than the panel comes back at the right edge
        jumped = jumped || to != x[i];
        x[i] = to;
    }
    return jumped;
}

int stripBandColumn(int shift, int panelWidth, int bandWidth)
{
    // With a panel of 300 and a band of 600, shifts 0 to 300 are columns; 301 gives -1.
    return shift >= 0 && shift + panelWidth <= bandWidth ? shift : -1;
}
