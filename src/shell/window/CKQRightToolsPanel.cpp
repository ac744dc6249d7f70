#include "shell/window/CKQRightToolsPanel.h"

#include <QPainter>

void TKQRightToolsPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int W = width(), H = height();
    const QPolygon outer(
        {{6, 0}, {4, 2}, {4, H - 3}, {6, H - 1}, {W - 3, H - 1}, {W - 1, H - 3}, {W - 1, 2}, {W - 3, 0}});
    const QPolygon inner(
        {{7, 1}, {5, 3}, {5, H - 4}, {7, H - 2}, {W - 4, H - 2}, {W - 2, H - 4}, {W - 2, 3}, {W - 4, 1}});
    p.setBrush(QColor(0, 0, 0, 88));
    p.setPen(QColor(0, 0, 0, 108));
    p.drawPolygon(outer);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(255, 255, 255, 108));
    p.drawPolygon(inner);
}
