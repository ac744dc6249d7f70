// The columns of a list kept within its width, no title cut off.
#include "controls/CKQListColumns.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

struct TFitCase
{
    const char* what;
    QList<int> wanted, least;
    int room;
    QList<int> widths;
};

TEST(ListColumns, FittedWidths)
{
    const TFitCase cases[] = {
        {"fitting columns stay", {100, 50, 80}, {40, 40, 40}, 400, {100, 50, 80}},
        {"a column narrower than its title widens", {30, 50}, {60, 40}, 400, {60, 50}},
        {"the overflow is shared by what each has above its least", {200, 100}, {50, 50}, 240, {155, 85}},
        {"none goes below its least", {200, 100}, {150, 90}, 100, {150, 90}},
        {"a column of no title may give all", {1, 300}, {0, 60}, 200, {1, 199}},
        {"rounding is taken from the last columns", {100, 100, 100}, {0, 0, 0}, 200, {67, 67, 66}},
    };
    for (const TFitCase& c : cases) {
        const QList<int> got = KQListColumns::fitted(c.wanted, c.least, c.room);
        EXPECT_EQ(got, c.widths) << c.what;
    }
}

// A list of six columns laid out wider than its dialog: inside it once shown, every
// title whole, and back at the designed widths when there is room again.
TEST(ListColumns, KeptInsideTheList)
{
    QTreeWidget list;
    list.setHeaderLabels({"Kind", "Total", "Date and time", "Given by", "Receiver", "Note"});
    const QList<int> designed = {60, 80, 140, 115, 115, 150};
    for (int i = 0; i < designed.size(); ++i)
        list.setColumnWidth(i, designed[i]);
    list.header()->setStretchLastSection(false);
    KQListColumns::keepInside(&list);
    list.resize(500, 200);
    list.show();
    QApplication::processEvents();
    QHeaderView* h = list.header();
    EXPECT_LE(h->length(), list.viewport()->width());
    for (int i = 0; i < h->count(); ++i)
        EXPECT_GE(h->sectionSize(i), qMax(0, h->sectionSizeHint(i))) << i;
    list.resize(900, 200);
    QApplication::processEvents();
    for (int i = 0; i < h->count(); ++i)
        EXPECT_EQ(h->sectionSize(i), designed[i]) << i;
}

} // namespace
