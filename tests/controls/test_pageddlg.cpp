// The paged dialog base: its button column and which page and button a showing leaves.
#include "core/KQCoreTestEnv.h"

#include "controls/CKQPagedDlg.h"

#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Three buttons over four pages: the last page has no button.
class Paged : public TKQPagedDlg
{
public:
    Paged()
    {
        pageColumn({"One", "Two", "Three"});
        pageStack("PgCtrl_Test");
        for (int i = 0; i < 4; ++i)
            PgCtrl_Pages->addWidget(new QWidget(PgCtrl_Pages));
    }
    QString checked() const
    {
        QString s;
        for (QToolButton* b : tsbtn_list)
            s += b->isChecked() ? '1' : '0';
        return s;
    }
};

class PagedDlgTest : public KQCoreTest
{};

struct ShowCase
{
    const char* name;
    int from, show;
    int page;            // shown afterwards
    const char* checked; // the buttons' states afterwards
};

TEST_F(PagedDlgTest, ShowingAPageChecksItsButtonAlone)
{
    const ShowCase cases[] = {
        {"a page with a button", 0, 2, 2, "001"},      {"the page shown again", 1, 1, 1, "010"},
        {"the page without a button", 1, 3, 3, "000"}, {"back from it", 3, 0, 0, "100"},
        {"an index past the pages", 1, 4, 1, "010"},   {"a negative index", 2, -1, 2, "001"},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Paged d;
        d.showPage(c.from);
        d.showPage(c.show);
        EXPECT_EQ(d.currentPage(), c.page);
        EXPECT_EQ(d.checked(), QString::fromLatin1(c.checked));
    }
}

TEST_F(PagedDlgTest, TheColumnNamesItsButtonsInOrderAndAClickShowsTheirPage)
{
    Paged d;
    d.show();
    ASSERT_EQ(d.tsbtn_list.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.tsbtn_list[i]->objectName(), QStringLiteral("SBtn_Lft_%1").arg(i + 1));
        EXPECT_TRUE(d.tsbtn_list[i]->font().bold());
    }
    EXPECT_EQ(d.PgCtrl_Pages->objectName(), "PgCtrl_Test");
    // Callers add their own widgets below the buttons in the column's box.
    const QWidget* left = d.findChild<QWidget*>("Pnl_LftBase");
    ASSERT_TRUE(left);
    EXPECT_TRUE(qobject_cast<QVBoxLayout*>(left->layout()));
    QTest::mouseClick(d.tsbtn_list[1], Qt::LeftButton);
    EXPECT_EQ(d.currentPage(), 1);
    EXPECT_EQ(d.checked(), "010");
}

} // namespace
