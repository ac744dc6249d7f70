#include "controls/CKQCtrlPaint.h"

#include <QPainter>
#include <QWidget>

namespace KQPaint {

QPolygon outline8(int W, int H)
{
    return QPolygon({QPoint(2, 0), QPoint(W - 3, 0), QPoint(W - 1, 2), QPoint(W - 1, H - 3), QPoint(W - 3, H - 1),
                     QPoint(2, H - 1), QPoint(0, H - 3), QPoint(0, 2)});
}

QPolygon outline8Upper(int W, int H)
{
    return QPolygon(
        {QPoint(2, 0), QPoint(W - 3, 0), QPoint(W - 1, 2), QPoint(W - 1, H / 2), QPoint(0, H / 2), QPoint(0, 2)});
}

QPolygon inline12(int W, int H)
{
    return QPolygon({QPoint(2, 1), QPoint(W - 3, 1), QPoint(W - 3, 2), QPoint(W - 2, 2), QPoint(W - 2, H - 3),
                     QPoint(W - 3, H - 3), QPoint(W - 3, H - 2), QPoint(2, H - 2), QPoint(2, H - 3), QPoint(1, H - 3),
                     QPoint(1, 2), QPoint(2, 2)});
}

QColor fromKQColor(TKQColor col, int alpha)
{
    return QColor(int(col & 0xFF), int((col >> 8) & 0xFF), int((col >> 16) & 0xFF), alpha);
}

void strokePolygon(QPainter& p, const QPolygon& poly, const QColor& col)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(col, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(poly);
    p.restore();
}

int tile(QPainter& p, const QImage& img, int W, int H)
{
    if (img.isNull() || img.width() <= 0 || img.height() <= 0)
        return 0;
    const int cols = (W + img.width() - 1) / img.width();
    const int rows = (H + img.height() - 1) / img.height();
    p.save();
    p.setClipRect(0, 0, W, H, Qt::IntersectClip);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            p.drawImage(img.width() * c, img.height() * r, img);
    p.restore();
    return cols * rows;
}

QImage captureUnder(QWidget* bk, const QWidget* w)
{
    // rendering sends pending resize events to bk's children, which may capture again
    static bool busy = false;
    if (busy || !bk || !w || w->width() <= 0 || w->height() <= 0)
        return {};
    busy = true;
    const QPoint off = w->mapToGlobal(QPoint(0, 0)) - bk->mapToGlobal(QPoint(0, 0));
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    bk->render(&img, QPoint(), QRegion(QRect(off, w->size())), QWidget::DrawWindowBackground);
    busy = false;
    return img;
}

} // namespace KQPaint

void TKQKeptDrawing::put(QPainter& p, QPoint at, QSize size, qreal ratio, const std::function<void(QPainter&)>& draw)
{
    if (size.isEmpty())
        return;
    if (m_pic.isNull() || m_size != size || m_pic.devicePixelRatio() != ratio) {
        m_pic = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_pic.setDevicePixelRatio(ratio);
        m_pic.fill(Qt::transparent);
        m_size = size;
        QPainter q(&m_pic);
        draw(q);
    }
    p.drawImage(at, m_pic);
}
