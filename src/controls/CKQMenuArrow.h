#pragma once
// Where a tool button that opens its menu on a click draws the menu's arrow. Left to the
// style, the arrow stands in the bottom right corner, over the end of a caption that fills
// the button or over its second line; these rules put it at the top right, clear of the
// caption.
#include <QString>

namespace KQMenuArrow {
// The arrow at the top right of the button's padding, to join a style sheet: a button with
// its picture above the caption has the room there beside the picture.
QString topRight();
// The same for buttons with a caption alone: those with a menu keep room at their right for
// the arrow, rightPadding pixels in all (the other buttons' padding plus the arrow's width).
QString besideCaption(int rightPadding);
} // namespace KQMenuArrow
