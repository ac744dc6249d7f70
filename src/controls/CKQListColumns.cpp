#include "controls/CKQListColumns.h"

#include <QEvent>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QMetaObject>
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

QList<int> spread(const QList<int>& wanted, const QList<int>& least, int room)
{
    QList<int> out = wanted;
    qint64 total = 0, shared = 0;
    for (int i = 0; i < out.size(); ++i) {
        out[i] = qMax(wanted[i], least.value(i));
        total += out[i];
        if (least.value(i) > 0)
            shared += out[i];
    }
    if (total >= room || shared <= 0)
        return fitted(wanted, least, room);
    // the room left over goes to the columns that have a title, none to a blank one
    const qint64 extra = room - total;
    qint64 given = 0;
    int last = -1;
    for (int i = 0; i < out.size(); ++i) {
        if (least.value(i) <= 0)
            continue;
        const int share = int(out[i] * extra / shared);
        out[i] += share;
        given += share;
        last = i;
    }
    out[last] += int(extra - given);
    return out;
}

namespace {

// The room a column's text takes beyond what its item reports: the text is not to touch
// the column's edges.
constexpr int kTextPadding = 8;

// Watches the list's viewport and lays its columns out again when its width changes.
class TKQColumnKeeper : public QObject
{
public:
    explicit TKQColumnKeeper(QTreeView* view) : QObject(view), m_view(view)
    {
        setObjectName(QStringLiteral("KQColumnKeeper"));
        view->viewport()->installEventFilter(this);
    }

    // From now on the columns follow their texts, and rows that come, go or change lay
    // them out again (once for all the changes of a turn of the event loop).
    void followTexts(const QList<int>& atLeast)
    {
        m_atLeast = atLeast;
        if (m_texts) {
            layOut();
            return;
        }
        m_texts = true;
        QAbstractItemModel* model = m_view->model();
        const auto later = [this] {
            if (m_pending)
                return;
            m_pending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_pending = false;
                    if (m_view)
                        layOut();
                },
                Qt::QueuedConnection);
        };
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::rowsRemoved, this, later);
        connect(model, &QAbstractItemModel::modelReset, this, later);
        connect(model, &QAbstractItemModel::dataChanged, this, later);
        connect(model, &QAbstractItemModel::layoutChanged, this, later);
        layOut();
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
            least << (titled && !h->isSectionHidden(i) ? qMax(0, h->sectionSizeHint(i)) + titlePadding() : 0);
        }
        QList<int> wanted = m_texts ? textWidths() : m_designed;
        for (int i = 0; i < h->count() && i < wanted.size(); ++i)
            if (h->isSectionHidden(i))
                wanted[i] = 0;
        const int room = m_view->viewport()->width();
        const QList<int> widths = m_texts ? spread(wanted, least, room) : fitted(wanted, least, room);
        for (int i = 0; i < h->count() && i < widths.size(); ++i)
            if (!h->isSectionHidden(i))
                h->resizeSection(i, widths[i]);
    }

    // Beyond the header's own margins, the room a title keeps from its column's edges when
    // the columns follow their texts (none for designed widths).
    int titlePadding() const { return m_texts ? kTextPadding / 2 : 0; }

    // What each column's title and rows need.
    QList<int> textWidths() const
    {
        QHeaderView* h = m_view->header();
        const bool rows = m_view->model()->rowCount() > 0;
        QList<int> out;
        for (int i = 0; i < h->count(); ++i) {
            const bool titled = !m_view->model()->headerData(i, Qt::Horizontal).toString().isEmpty();
            int w = titled ? h->sectionSizeHint(i) + titlePadding() : h->minimumSectionSize();
            if (rows)
                w = qMax(w, static_cast<const QAbstractItemView*>(m_view.data())->sizeHintForColumn(i) + kTextPadding);
            out << qMax(w, m_atLeast.value(i));
        }
        return out;
    }

    QPointer<QTreeView> m_view;
    QList<int> m_designed;
    QList<int> m_atLeast;
    bool m_texts = false;
    bool m_pending = false;
};

TKQColumnKeeper* keeperOf(QTreeView* view)
{
    auto* keeper = view->findChild<TKQColumnKeeper*>(QStringLiteral("KQColumnKeeper"), Qt::FindDirectChildrenOnly);
    return keeper ? keeper : new TKQColumnKeeper(view);
}

} // namespace

void keepInside(QTreeView* view)
{
    if (!view || !view->header())
        return;
    keeperOf(view)->design();
}

void fitToTexts(QTreeView* view, const QList<int>& atLeast)
{
    if (!view || !view->header() || !view->model())
        return;
    view->header()->setStretchLastSection(false);
    keeperOf(view)->followTexts(atLeast);
}

} // namespace KQListColumns
