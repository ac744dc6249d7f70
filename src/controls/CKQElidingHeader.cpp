#include "controls/CKQElidingHeader.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionHeader>

TKQElidingHeader::TKQElidingHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

QString TKQElidingHeader::shownCaption(int logicalIndex) const
{
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    QHeaderView::initStyleOptionForIndex(&option, logicalIndex);
    const int size = sectionSize(logicalIndex);
    const QRect rect = orientation() == Qt::Horizontal ? QRect(0, 0, size, height()) : QRect(0, 0, width(), size);
    return fitted(option, rect);
}

void TKQElidingHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    m_painting = &rect;
    QHeaderView::paintSection(painter, rect, logicalIndex);
    m_painting = nullptr;
}

void TKQElidingHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (m_painting)
        option->text = fitted(*option, *m_painting);
}

QString TKQElidingHeader::fitted(const QStyleOptionHeader& option, const QRect& rect) const
{
    // The caption may reach into the section's margins, as the style draws it centred;
    // what the section shows of it is the section less a margin, and a sort arrow's room.
    QStyleOptionHeader at = option;
    at.rect = rect;
    int room = rect.width() - style()->pixelMetric(QStyle::PM_HeaderMargin, &at, this);
    if (option.sortIndicator != QStyleOptionHeader::None)
        room -= style()->subElementRect(QStyle::SE_HeaderArrow, &at, this).width();
    const QFontMetrics metrics(option.fontMetrics);
    if (room <= 0 || metrics.horizontalAdvance(option.text) <= room)
        return option.text;
    return metrics.elidedText(option.text, Qt::ElideMiddle, room);
}
