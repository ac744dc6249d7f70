#include "roomkit/boards/CKQBoardView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

TKQBoardView::TKQBoardView(const QString& name, PaintHandler paint, QWidget* parent)
    : QWidget(parent)
    , m_paint(std::move(paint))
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TKQBoardView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    m_paint(p, event->rect());
}

void TKQBoardView::mousePressEvent(QMouseEvent* event)
{
    if (onMouseDown)
        onMouseDown(event->button(), event->modifiers(), event->position().toPoint().x(),
                    event->position().toPoint().y());
}

void TKQBoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (onMouseMove)
        onMouseMove(Qt::NoButton, event->modifiers(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TKQBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (onMouseUp)
        onMouseUp(event->button(), event->modifiers(), event->position().toPoint().x(),
                  event->position().toPoint().y());
}

void TKQBoardView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (onMouseLeave)
        onMouseLeave();
}
