#pragma once
// Move history of one Go game: moves in playing order, the stones each move captured,
// and the handicap and setup stones.

#include "core/CKQGoStone.h"
#include <QList>
#include <QPoint>

class TKQGOHistory
{
public:
    QList<QPoint> yield_stones;           // handicap points in the order placed
    QList<TKQGoStone> stone_id;           // one record per move; st_num = 0-based index, pass at (-1, -1)
    QList<QList<TKQGoStone>> dead_groups; // per move (same index): the stones it captured, in removal order
    QList<TKQGoStone> add_stones;         // handicap stones placed without rules

    // Empties all four lists.
    void clear_allcont();
};
