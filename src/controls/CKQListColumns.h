#pragma once
// The columns of a list as the player reads them: every column at least as wide as its
// title, and the columns kept within the list's width, so that a list of a few columns
// needs no sideways scrolling and no title is cut off.
#include <QList>

class QTreeView;

namespace KQListColumns {

// The widths for columns laid out at wanted in room pixels: unchanged when they fit;
// otherwise each column gives up width in proportion to what it has above its least
// width (its title's), and none goes below its least. The last column takes what is
// left over from rounding.
QList<int> fitted(const QList<int>& wanted, const QList<int>& least, int room);

// Keeps the columns of view as they are set now (its designed widths) within its
// width from now on: each column at least as wide as its title, and, while the designed
// widths do not fit, narrowed by fitted. Call it once the columns have their widths.
void keepInside(QTreeView* view);

// The widths for columns whose texts (titles and rows) need wanted in room pixels: when
// they fit, the room left over is shared out among the columns with a least width (a
// title) in proportion to what each needs, the last of them taking what rounding leaves;
// otherwise as fitted, none below its least.
QList<int> spread(const QList<int>& wanted, const QList<int>& least, int room);

// Keeps the columns of view as wide as their texts from now on: each column as wide as its
// title, the widest text of its rows and what atLeast gives it (texts it is to have room
// for before any row shows them), all of them within the list's width as spread lays them
// out; laid out again as rows come, go or change and as the width changes.
void fitToTexts(QTreeView* view, const QList<int>& atLeast = {});

} // namespace KQListColumns
