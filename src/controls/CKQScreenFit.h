#pragma once
// A window of a designed size on a screen that may be smaller than the design (a full-HD
// screen drawn at twice the size leaves windows 960 by 540): the window takes its design
// where the screen's work area has room, and the work area less the window's frame where
// it has not, its layout shrinking what it holds (the lists scroll); it lies on the screen
// with its title bar in reach, so that it can be moved and resized.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace KQScreenFit {

// The frame a window manager puts around a window (title bar and borders), as reckoned
// before the window is shown and its frame known.
inline constexpr QSize kFrameAllowance(16, 40);

// The size of a window designed at `designed` whose frame takes `frame`, in `area`.
QSize fitted(const QSize& designed, const QSize& frame, const QSize& area);
// Where a window whose frame (title bar included) is `outer`, its top-left corner at `at`,
// lies inside area: as near at as the area lets it, its top-left corner never off it.
QPoint placed(const QPoint& at, const QSize& outer, const QRect& area);

// Gives w its design on its screen now: at most designed, smaller where the work area has
// less room, and inside the work area (centred in it when it had to shrink). Call it once
// the window's layout is built, and again when it is shown (it may be on another screen).
void fit(QWidget* w, const QSize& designed);

} // namespace KQScreenFit
