/*
 * Calls a handler when a tree list is scrolled to less than a page from its end. A watcher owned
 * by the list follows the scroll bar, the wheel and the down key. The handler can run repeatedly
 * at the same end, so the receiver decides whether to act.
 */
#include "roomkit/records/CKQRecordListScroll.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

class TScrollWatch : public QObject
{
public:
    TScrollWatch(QTreeWidget* list, std::function<void()> atEnd)
        : QObject(list)
        , m_list(list)
        , m_atEnd(std::move(atEnd))
    {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { check(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool down = event->type() == QEvent::KeyPress && watched == m_list &&
                          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down;
        // The filter runs before the view handles the event, so the check waits for the event
        // loop. At the very end the bar's value does not change and valueChanged stays silent.
        if (event->type() == QEvent::Wheel || down)
            QTimer::singleShot(0, this, [this] { check(); });
        return false;
    }

private:
    void check()
    {
        QScrollBar* sb = m_list->verticalScrollBar();
        // With maximum 50 and a page of 20, value 30 does not fire and 31 does.
        if (sb->value() + sb->pageStep() > sb->maximum())
            m_atEnd();
    }

    QTreeWidget* m_list;
    std::function<void()> m_atEnd;
};

} // namespace

void KQRecordListScroll::onScrolledToEnd(QTreeWidget* list, std::function<void()> atEnd)
{
    new TScrollWatch(list, std::move(atEnd));
}
