/*
 * Answers which levels the menus offer as plain item lists, with level 0 standing for a hidden
 * item.
 */
#include "CKQScoreLevelMenus.h"

namespace KQScoreLevelMenus {

namespace {

qint32 held(qint32 level)
{
    return level >= kLowest && level <= kHighest ? level : 0;
}

} // namespace

// Level 1 gives 0, 1, 2 and level 14 gives 13, 14, 0; an own level outside the range hides all
// three.
QList<TItem> neighbours(qint32 ownLevel)
{
    if (!held(ownLevel))
        return {{"Mnu_RgsScr_Low", 0}, {"Mnu_RgsScr_Eaq", 0}, {"Mnu_RgsScr_Upa", 0}};
    return {
        {"Mnu_RgsScr_Low", held(ownLevel - 1)}, {"Mnu_RgsScr_Eaq", ownLevel}, {"Mnu_RgsScr_Upa", held(ownLevel + 1)}};
}

QList<TItem> fixedLevels()
{
    return {{"Mnu_RgsScr_8", 8},   {"Mnu_RgsScr_9", 9},   {"Mnu_RgsScr_10", 10}, {"Mnu_RgsScr_11", 11},
            {"Mnu_RgsScr_12", 12}, {"Mnu_RgsScr_13", 13}, {"Mnu_RgsScr_14", 14}};
}

bool usesFixedMenu(qint32 ownLevel)
{
    return ownLevel >= kFixedFrom && ownLevel <= kHighest;
}

} // namespace KQScoreLevelMenus
