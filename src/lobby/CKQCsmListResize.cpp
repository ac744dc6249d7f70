/*
 * Attaches an event filter to a tree view that refits its name and information columns through
 * TKQZRCntGmMng::csmResize on a resize.
 */
#include "lobby/CKQCsmListResize.h"

#include "contest/CKQZRCntGmMng.h"

#include <QEvent>
#include <QTreeView>

namespace {

constexpr int kName = 5, kStage = 6, kInfo = 7;
constexpr int kWideStage = 96;

class TKQCsmListWidth : public QObject
{
public:
    TKQCsmListWidth(QTreeView* view, bool wide) : QObject(view), m_view(view), m_wide(wide)
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_view && e->type() == QEvent::Resize)
            fit();
        return QObject::eventFilter(watched, e);
    }

private:
    void fit()
    {
        int w5 = m_view->columnWidth(kName), w7 = m_view->columnWidth(kInfo);
        TKQZRCntGmMng::csmResize(m_wide, m_view->width(), w5, w7);
        // With updates held back, the column changes are painted together instead of one after
        // another.
        m_view->setUpdatesEnabled(false);
        if (m_wide)
            m_view->setColumnWidth(kStage, kWideStage);
        m_view->setColumnWidth(kName, w5);
        m_view->setColumnWidth(kInfo, w7);
        m_view->setUpdatesEnabled(true);
    }

    QTreeView* m_view;
    const bool m_wide;
};

} // namespace

void KQFollowCsmListWidth(QTreeView* view, bool wide)
{
    // The filter is a child of the view and is deleted with it. A null view is ignored.
    if (view)
        new TKQCsmListWidth(view, wide);
}
