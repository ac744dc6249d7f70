/*
 * Computes a window's size and place from its design, its frame and the screen's work area, then
 * applies them to the widget.
 */
#include "controls/CKQScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace KQScreenFit {

QSize fitted(const QSize& designed, const QSize& frame, const QSize& area)
{
    // A design of 1000 by 700 with a 16 by 40 frame on a 960 by 540 area gives 944 by 500.
    return designed.boundedTo(area - frame).expandedTo(QSize(1, 1));
}

QPoint placed(const QPoint& at, const QSize& outer, const QRect& area)
{
    // The left edge is applied last, so it wins when the window is wider than the area.
    const int x = qMax(area.left(), qMin(at.x(), area.left() + area.width() - outer.width()));
    const int y = qMax(area.top(), qMin(at.y(), area.top() + area.height() - outer.height()));
    return QPoint(x, y);
}

void fit(QWidget* w, const QSize& designed)
{
    if (!w)
        return;
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QSize frame = w->frameGeometry().size() - w->size();
    // Until a window is shown its frame geometry equals its own, which would count the frame as
    // nothing.
    if (!w->isVisible() || frame.isEmpty())
        frame = kFrameAllowance;
    const QSize size = fitted(designed, frame, area.size());
    w->setMaximumSize(designed);
    const bool shrunk = size != designed;
    w->resize(size);
    const QSize outer = size + frame;
    const QPoint at =
        shrunk ? area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2)
               : w->frameGeometry().topLeft();
    w->move(placed(at, outer, area));
}

} // namespace KQScreenFit
