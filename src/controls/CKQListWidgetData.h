#pragma once
// The list data of a report list view (QTreeWidget): its header items, column widths,
// header visibility and top-level items.

#include "core/CKQListData.h"

class QTreeWidget;

class TKQListWidgetData : public TKQListData
{
public:
    explicit TKQListWidgetData(const QTreeWidget* view) : m_view(view) {}
    int columnCount() const override;
    QString columnCaption(int col) const override;
    int columnWidth(int col) const override;
    bool showColumnHeaders() const override;
    int itemCount() const override;
    QString itemCaption(int row) const override;
    int subItemCount(int row) const override;
    QString subItem(int row, int k) const override;

private:
    const QTreeWidget* m_view;
};
