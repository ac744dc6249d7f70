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

} // namespace KQListColumns
