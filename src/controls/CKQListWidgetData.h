#pragma once
// The list data of a report list view (QTreeWidget): its header items, column widths,
// header visibility and top-level items.

#include "core/CKQListData.h"

#include <Qt>

class QTreeWidget;

class TKQListWidgetData : public TKQListData
{
public:
    explicit TKQListWidgetData(const QTreeWidget* view) : m_view(view) {}
    // A column of the view that holds numbers is marked so in its header item.
    static constexpr int NumberColumnRole = Qt::UserRole + 0x4E;
    static void setNumberColumn(QTreeWidget* view, int col, bool on = true);
    int columnCount() const override;
    QString columnCaption(int col) const override;
    int columnWidth(int col) const override;
    bool showColumnHeaders() const override;
    int itemCount() const override;
    QString itemCaption(int row) const override;
    int subItemCount(int row) const override;
    QString subItem(int row, int k) const override;
    bool numberColumn(int col) const override;

private:
    const QTreeWidget* m_view;
};
