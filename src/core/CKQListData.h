#pragma once
// The data of a list view as the exports read it: columns (caption and width in
// pixels), whether the headers are shown, and items (caption and sub-items; column 0
// shows the caption, column k the sub-item k-1). TKQListTable holds such data;
// TKQListWidgetData (controls/CKQListWidgetData.h) reads it from a QTreeWidget.

#include <QList>
#include <QString>
#include <QStringList>

class TKQListData
{
public:
    virtual ~TKQListData() = default;
    virtual int columnCount() const = 0;
    virtual QString columnCaption(int col) const = 0;
    virtual int columnWidth(int col) const = 0; // pixels
    virtual bool showColumnHeaders() const = 0;
    virtual int itemCount() const = 0;
    virtual QString itemCaption(int row) const = 0;
    virtual int subItemCount(int row) const = 0;
    virtual QString subItem(int row, int k) const = 0;
    // The column holds numbers (a score, a rank, a round): a spreadsheet gets each cell
    // of it that reads as a number as a number.
    virtual bool numberColumn(int col) const
    {
        (void)col;
        return false;
    }
};

// List data held in memory.
class TKQListTable : public TKQListData
{
public:
    struct Column
    {
        QString caption;
        int width = 0;
        bool numbers = false;
    };
    struct Item
    {
        QString caption;
        QStringList subitems;
    };
    QList<Column> columns;
    QList<Item> items;
    bool showHeaders = true;

    int columnCount() const override { return int(columns.size()); }
    QString columnCaption(int col) const override { return columns.value(col).caption; }
    int columnWidth(int col) const override { return columns.value(col).width; }
    bool showColumnHeaders() const override { return showHeaders; }
    int itemCount() const override { return int(items.size()); }
    QString itemCaption(int row) const override { return items.value(row).caption; }
    int subItemCount(int row) const override { return int(items.value(row).subitems.size()); }
    QString subItem(int row, int k) const override { return items.value(row).subitems.value(k); }
    bool numberColumn(int col) const override { return columns.value(col).numbers; }
};
