/*
 * Sizes and paints the main page control's tabs in place of the style's drawing. paintEvent does
 * not call the base class, so strip, shapes, icons and captions have to be drawn here, while the
 * close buttons are child widgets that paint themselves. The widths that tabSizeHint reserves and
 * the offsets paintEvent uses belong together: change one and the other must follow.
 */
#include "shell/window/CKQMainTabBar.h"

#include <QPainter>

TKQMainTabBar::TKQMainTabBar(QWidget* parent) : QTabBar(parent)
{
    setObjectName(QStringLiteral("PageControl_MainTabs"));
    setDrawBase(false);
    setExpanding(false);
    // Tells Qt that the tabs hang below the pages.
    setShape(QTabBar::RoundedSouth);
}

QSize TKQMainTabBar::tabSizeHint(int index) const
{
    const QSize base = QTabBar::tabSizeHint(index);
    const int icon = tabIcon(index).isNull() ? 0 : 24;
    const QWidget* close = tabButton(index, QTabBar::RightSide);
    const int button = close ? close->sizeHint().width() + 6 : 0;
    // A caption 60 pixels wide with an icon and a 16-pixel close button gives 60 + 36 + 24 + 22 =
    // 142. Without icon and button it would be 96, which is raised to 110.
    return {qMax(110, fontMetrics().horizontalAdvance(tabText(index)) + 36 + icon + button), qMax(30, base.height())};
}

void TKQMainTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int W = width(), H = height();
    m_band.put(p, QPoint(0, 0), size(), devicePixelRatioF(), [W, H](QPainter& b) {
        b.setRenderHint(QPainter::Antialiasing);
        // A rectangle with its corners cut by two pixels; the -1 terms keep the outline inside the
        // widget.
        const QPolygon outline(
            {{2, 0}, {0, 2}, {0, H - 3}, {2, H - 1}, {W - 3, H - 1}, {W - 1, H - 3}, {W - 1, 2}, {W - 3, 0}});
        QLinearGradient band(0, 0, 0, H);
        band.setColorAt(0, QColor(255, 255, 255, 98));
        band.setColorAt(1, QColor(255, 255, 255, 158));
        b.setPen(Qt::NoPen);
        b.setBrush(band);
        b.drawPolygon(outline);
        b.setBrush(Qt::NoBrush);
        b.setPen(QColor(0, 0, 0, 108));
        b.drawPolygon(outline);
    });
    for (int i = 0; i < count(); ++i) {
        // Leaves a gap around each shape, so neighbouring tabs do not touch.
        const QRect r = tabRect(i).adjusted(1, 2, -1, -1);
        const int L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
        if (i == currentIndex()) {
            QLinearGradient g(0, T, 0, B);
            g.setColorAt(0, QColor(255, 255, 255, 238));
            g.setColorAt(1, QColor(255, 255, 255, 118));
            p.setPen(QColor(0, 0, 0, 90));
            p.setBrush(g);
            // Reaches two pixels higher than the other tabs, back to the top of the tab's own
            // area. The half pixels put the one-pixel outline on pixel centres.
            p.drawRoundedRect(QRectF(r).adjusted(0.5, -2, -0.5, -0.5), 4, 4);
            p.setPen(QColor(40, 0, 0));
        } else {
            p.setBrush(QColor(255, 255, 255, 88));
            p.setPen(QPen(QColor(75, 75, 75, 255)));
            p.drawPolygon(
                QPolygon({{L + 1, T}, {L + 1, B - 3}, {L + 3, B - 1}, {R - 4, B - 1}, {R - 2, B - 3}, {R - 2, T}}));
            p.setPen(Qt::black);
        }
        QRect textRect = r;
        // The caption ends two pixels before the close button, so a long text is not centred
        // underneath it.
        if (const QWidget* close = tabButton(i, QTabBar::RightSide))
            textRect.setRight(close->geometry().left() - 2);
        const QIcon icon = tabIcon(i);
        if (!icon.isNull()) {
            icon.paint(&p, QRect(L + 6, r.center().y() - 9, 18, 18));
            // 6 pixels of margin, 18 of icon and 4 of space make 28.
            textRect.setLeft(L + 28);
        }
        p.setFont(font());
        p.drawText(textRect, Qt::AlignCenter, tabText(i));
    }
}
