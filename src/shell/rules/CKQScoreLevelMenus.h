#pragma once
// The levels the score-contest level menus offer: the own level with its two neighbours,
// or, from level 8 on, the fixed high levels. Widget-free, so that the window only shows
// what these answer.
#include <QList>
#include <QtGlobal>

namespace KQScoreLevelMenus {

// The levels a score contest is held at.
constexpr qint32 kLowest = 1;
constexpr qint32 kHighest = 14;
// From this own level on the fixed menu of the high levels opens.
constexpr qint32 kFixedFrom = 8;

struct TItem
{
    const char* name; // the menu item's object name
    qint32 level;     // the level it registers at; 0 when the item is hidden
};

// Mnu_RgsScr_Low, Mnu_RgsScr_Eaq and Mnu_RgsScr_Upa for the own level: one below, the
// own one and one above; an item beyond the lowest or highest level is hidden.
QList<TItem> neighbours(qint32 ownLevel);
// Mnu_RgsScr_8 to Mnu_RgsScr_14, each at its own level.
QList<TItem> fixedLevels();
// Whether the own level opens the fixed menu rather than the neighbours.
bool usesFixedMenu(qint32 ownLevel);

} // namespace KQScoreLevelMenus
