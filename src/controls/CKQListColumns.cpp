#include "controls/CKQListColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QObject>
#include <QPointer>
#include <QTreeView>

namespace KQListColumns {

QList<int> fitted(const QList<int>& wanted, const QList<int>& least, int room)
{
    QList<int> out = wanted;
    qint64 total = 0, spare = 0;
    for (int i = 0; i < wanted.size(); ++i) {
        out[i] = qMax(wanted[i], least.value(i));
        total += out[i];
        spare += out[i] - least.value(i);
    }
    const qint64 over = total - room;
    if (over <= 0 || spare <= 0)
        return out;
    const qint64 give = qMin(over, spare);
    qint64 given = 0;
    for (int i = 0; i < out.size(); ++i) {
        const int share = int((out[i] - least.value(i)) * give / spare);
        out[i] -= share;
        given += share;
    }
    // what the rounding left, from the last columns that still have some to give
    for (int i = int(out.size()) - 1; i >= 0 && given < give; --i) {
        const int more = int(qMin<qint64>(give - given, out[i] - least.value(i)));
        out[i] -= more;
        given += more;
    }
    return out;
}

namespace {

// Watches the list's viewport and lays its columns out again when its width changes.
class TKQColumnKeeper : public QObject
{
public:
    explicit TKQColumnKeeper(QTreeView* view) : QObject(view), m_view(view)
    {
        setObjectName(QStringLiteral("KQColumnKeeper"));
        view->viewport()->installEventFilter(this);
    }

    // The widths set now are the designed ones.
    void design()
    {
        QHeaderView* h = m_view->header();
        m_designed.clear();
        for (int i = 0; i < h->count(); ++i)
            m_designed << h->sectionSize(i);
        layOut();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_view && watched == m_view->viewport())
            layOut();
        return QObject::eventFilter(watched, event);
    }

private:
    void layOut()
    {
        QHeaderView* h = m_view->header();
        QList<int> least;
        for (int i = 0; i < h->count(); ++i) {
            const bool titled = !m_view->model()->headerData(i, Qt::Horizontal).toString().isEmpty();
            least << (titled && !h->isSectionHidden(i) ? qMax(0, h->sectionSizeHint(i)) : 0);
        }
        QList<int> wanted = m_designed;
        for (int i = 0; i < h->count(); ++i)
            if (h->isSectionHidden(i))
                wanted[i] = 0;
        const QList<int> widths = fitted(wanted, least, m_view->viewport()->width());
        for (int i = 0; i < h->count() && i < widths.size(); ++i)
            if (!h->isSectionHidden(i))
                h->resizeSection(i, widths[i]);
    }

    QPointer<QTreeView> m_view;
    QList<int> m_designed;
};

} // namespace

void keepInside(QTreeView* view)
{
    if (!view || !view->header())
        return;
    auto* keeper = view->findChild<TKQColumnKeeper*>(QStringLiteral("KQColumnKeeper"), Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new TKQColumnKeeper(view);
    keeper->design();
}

} // namespace KQListColumns
