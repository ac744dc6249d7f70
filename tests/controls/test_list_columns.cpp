// The columns of a list kept within its width, no title cut off.
#include "controls/CKQListColumns.h"
#include "controls/CKQElidingHeader.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>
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

TEST(ListColumns, SpreadWidths)
{
    const TFitCase cases[] = {
        {"the room left over goes by what each needs", {100, 50}, {40, 40}, 300, {200, 100}},
        {"none to a column without a title", {20, 100, 50}, {0, 40, 40}, 320, {20, 200, 100}},
        {"rounding goes to the last titled column", {100, 100, 100}, {1, 1, 1}, 301, {100, 100, 101}},
        {"too wide: as fitted", {200, 100}, {50, 50}, 240, {155, 85}},
    };
    for (const TFitCase& c : cases) {
        const QList<int> got = KQListColumns::spread(c.wanted, c.least, c.room);
        EXPECT_EQ(got, c.widths) << c.what;
    }
}

// A list whose columns follow their texts: a long text that comes with a row widens its
// column, taking from those with room to spare, and every column stays in sight.
TEST(ListColumns, FittedToTheirTexts)
{
    QTreeWidget list;
    list.setHeaderLabels({"Game", "Level", "Contest name", "Stage"});
    for (int i = 0; i < 4; ++i)
        list.setColumnWidth(i, i == 3 ? 300 : 80);
    KQListColumns::fitToTexts(&list);
    list.resize(640, 200);
    list.show();
    QApplication::processEvents();
    const QString name = QStringLiteral("Personal score contest of 2026-12-30, period 1, Chinese chess");
    list.addTopLevelItem(new QTreeWidgetItem(QStringList{"Chinese chess", "Level 5", name, "Registration"}));
    QApplication::processEvents();
    QHeaderView* h = list.header();
    const QFontMetrics fm(list.font());
    EXPECT_GE(h->sectionSize(2), fm.horizontalAdvance(name)) << "the name reads whole";
    EXPECT_GE(h->sectionSize(3), fm.horizontalAdvance(QStringLiteral("Registration")));
    EXPECT_LE(h->length(), list.viewport()->width());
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

// A caption wider than its section shows both its ends with an ellipsis between them, fitted
// to the section; one with room shows whole; the section's size hint still reads it whole.
TEST(ElidingHeader, ACaptionTooWideKeepsBothEnds)
{
    QStandardItemModel model(1, 2);
    const QString caption = QStringLiteral("Online users (20008)");
    model.setHorizontalHeaderLabels({caption, QStringLiteral("Go")});
    QTreeView view;
    auto* header = new TKQElidingHeader(Qt::Horizontal, &view);
    view.setHeader(header);
    view.setModel(&model);
    view.setStyleSheet(QStringLiteral("QHeaderView::section { padding: 0 4px; }"));
    view.resize(600, 200);
    view.show();
    QApplication::processEvents();
    const int whole = header->sectionSizeHint(0);
    struct TCase
    {
        int width;
        bool cut;
    };
    for (const TCase& c :
         {TCase{whole + 40, false}, TCase{whole, false}, TCase{whole * 2 / 3, true}, TCase{whole / 2, true}}) {
        SCOPED_TRACE(c.width);
        header->resizeSection(0, c.width);
        const QString shown = header->shownCaption(0);
        if (!c.cut) {
            EXPECT_EQ(shown, caption);
            continue;
        }
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("On"))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("8)"))) << shown.toStdString();
        EXPECT_LT(header->fontMetrics().horizontalAdvance(shown), c.width);
        EXPECT_EQ(header->sectionSizeHint(0), whole) << "the size hint reads the caption shortened";
    }
    EXPECT_EQ(header->shownCaption(1), QStringLiteral("Go"));
}
