#pragma once
// Where the count strip's twelve items (text, count, text, count ...) sit on a panel
// of a given width as they scroll left one pixel a step and come round again, and which
// part of a band composed once the panel shows at a step. No widgets: the strip draws
// what this places.

#include <array>

struct TKQStripRing
{
    static constexpr int kItems = 12;
    std::array<int, kItems> x{}; // left edges on the panel
    std::array<int, kItems> w{}; // widths of the items' pictures
    int countWidth = 0;          // a count (odd place) is followed at this width
    int panelWidth = 0;

    // Where item i goes right behind the one before it in the ring.
    int placeBehind(int i) const;
    // The right edge an item is followed from (a count's fixed width, a text's own).
    int tail(int i) const;
    // Lays the ring out from the left edge.
    void layOut();
    // One step: every item one pixel left, then the wrap. True when an item was put
    // anywhere else than one pixel left (so a band composed before is out of date).
    bool step();
};

// A band composed of the backdrop and the items where they were when it was composed,
// bandWidth pixels wide from the panel's left edge: after `shift` plain steps the panel
// shows the band from column `shift` on, as long as the band reaches the panel's right
// edge; -1 when it does not (the band is composed again).
int stripBandColumn(int shift, int panelWidth, int bandWidth);
