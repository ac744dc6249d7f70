/*
 * Draws the tool panel's glass frame: the kept drawing is handed a painter function that holds the
 * size by value and lays down a dark polygon with a light line inside it.
 */
#include "shell/window/CKQRightToolsPanel.h"

#include <QPainter>

void TKQRightToolsPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int W = width(), H = height();
    m_glass.put(p, QPoint(0, 0), size(), devicePixelRatioF(), [W, H](QPainter& g) {
        g.setRenderHint(QPainter::Antialiasing);
        // W - 1 and H - 1 are the last pixels inside the panel; 104 wide ends at 103.
        const QPolygon outer(
            {{6, 0}, {4, 2}, {4, H - 3}, {6, H - 1}, {W - 3, H - 1}, {W - 1, H - 3}, {W - 1, 2}, {W - 3, 0}});
        const QPolygon inner(
            {{7, 1}, {5, 3}, {5, H - 4}, {7, H - 2}, {W - 4, H - 2}, {W - 2, H - 4}, {W - 2, 3}, {W - 4, 1}});
        g.setBrush(QColor(0, 0, 0, 88));
        g.setPen(QColor(0, 0, 0, 108));
        g.drawPolygon(outer);
        g.setBrush(Qt::NoBrush);
        g.setPen(QColor(255, 255, 255, 108));
        g.drawPolygon(inner);
    });
}
