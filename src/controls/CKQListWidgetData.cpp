/*
 * Answers questions about a list by reading a QTreeWidget at each call; nothing is cached, so a
 * caller gets the view as it stands. Column 0 of a top-level item is its caption and the columns
 * after it are its sub-items, numbered from 0. Without a view, or for a row without an item, the
 * answer is zero, empty or false.
 */
#include "controls/CKQListWidgetData.h"

#include <QHeaderView>
#include <QTreeWidget>

int TKQListWidgetData::columnCount() const
{
    return m_view ? m_view->columnCount() : 0;
}

QString TKQListWidgetData::columnCaption(int col) const
{
    const QTreeWidgetItem* h = m_view ? m_view->headerItem() : nullptr;
    return h ? h->text(col) : QString();
}

int TKQListWidgetData::columnWidth(int col) const
{
    return m_view ? m_view->columnWidth(col) : 0;
}

bool TKQListWidgetData::showColumnHeaders() const
{
    return m_view && !m_view->isHeaderHidden();
}

int TKQListWidgetData::itemCount() const
{
    return m_view ? m_view->topLevelItemCount() : 0;
}

QString TKQListWidgetData::itemCaption(int row) const
{
    const QTreeWidgetItem* it = m_view ? m_view->topLevelItem(row) : nullptr;
    return it ? it->text(0) : QString();
}

int TKQListWidgetData::subItemCount(int row) const
{
    const QTreeWidgetItem* it = m_view ? m_view->topLevelItem(row) : nullptr;
    // An item of 4 columns has 3 sub-items; one without columns gives 0, not -1.
    return it ? std::max(0, it->columnCount() - 1) : 0;
}

QString TKQListWidgetData::subItem(int row, int k) const
{
    const QTreeWidgetItem* it = m_view ? m_view->topLevelItem(row) : nullptr;
    return it ? it->text(k + 1) : QString();
}

void TKQListWidgetData::setNumberColumn(QTreeWidget* view, int col, bool on)
{
    // The mark lives in the header item, so it goes when that item is replaced.
    if (QTreeWidgetItem* h = view ? view->headerItem() : nullptr)
        h->setData(col, NumberColumnRole, on);
}

bool TKQListWidgetData::numberColumn(int col) const
{
    const QTreeWidgetItem* h = m_view ? m_view->headerItem() : nullptr;
    return h && h->data(col, NumberColumnRole).toBool();
}
