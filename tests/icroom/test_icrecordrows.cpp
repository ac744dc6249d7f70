// The chess user record list: its rows and their colours as a table, and a page shown
// with the chess columns (white before black) that asks for the record double-clicked.
#include "icroom/records/CDlgIChsUsQPList.h"
#include "icroom/records/CKQICRecordRows.h"
#include "resources/CKQGOLangDic.h"
#include "support/CKQStandInMainWindow.h"

#include <QFile>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

KQIChsQPList_Info rec(const QString& id, const QString& white, const QString& black, const QString& result)
{
    KQIChsQPList_Info r;
    r.ichsqp_id = id;
    r.ichsqp_dt = QStringLiteral("2026-12-27 10:00:00");
    r.ichsqp_wtuserid = white;
    r.ichsqp_wtnick = white + QStringLiteral("<b>");
    r.ichsqp_bkuserid = black;
    r.ichsqp_bknick = black;
    r.ichsqp_gmtype = 2;
    r.ichsqp_result = result;
    return r;
}

QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Requests : IKQIChsUserRecordRequests
{
    QStringList asked;
    void dts_IChsAppUserQPList(const QString& usid, const QString&, qint32 pgidx) override
    {
        asked << QStringLiteral("list %1 %2").arg(usid).arg(pgidx);
    }
    void dts_IChsAppUserQPInfo(const QString& qpid) override { asked << QStringLiteral("info ") + qpid; }
};

} // namespace

TEST(ICRecordRows, OutcomeOfEachResultForEachSide)
{
    struct Case
    {
        const char* usid;
        const char* result;
        int outcome;
    };
    // ann plays white, bob black; "WM+" white mates, "WM-" black mates, "WH+" a draw.
    const Case cases[] = {
        {"ann", "WM+", 1}, {"ann", "WM-", 2}, {"bob", "WM-", 1}, {"bob", "WM+", 2},
        {"ann", "WH+", 3}, {"bob", "WH-", 3}, {"", "WM-", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQICRecordRows::outcome(c.usid, rec("1", "ann", "bob", c.result)), c.outcome)
            << c.usid << " " << c.result;
    const QStringList t = KQICRecordRows::texts(rec("IC7", "ann", "bob", "WM+"));
    ASSERT_EQ(t.size(), 8);
    EXPECT_EQ(t[0], "IC7");
    EXPECT_EQ(t[2], "ann<b>");
    EXPECT_EQ(t[4], "bob");
}

TEST(ICUserRecords, APageShowsWhiteFirstAndADoubleClickAsksForTheRecord)
{
    TKQStandInMainWindow main{langText()};
    Requests req;
    TDlgIChsUsQPList dlg{&main, &req};
    EXPECT_EQ(dlg.objectName(), "USICHS_QPDLG");
    EXPECT_EQ(dlg.listView()->headerItem()->text(3), main.LANG_DIC().GAME_WHITE);
    dlg.set_UserID("bob");
    dlg.set_UserNick("Bob");
    dlg.start_Paging();
    dlg.add_SgfListInToLv({rec("IC1", "ann", "bob", "WM-"), rec("IC2", "ann", "bob", "WM+")});
    ASSERT_EQ(dlg.listView()->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.listView()->topLevelItem(0)->text(3), "ann<b>");
    EXPECT_TRUE(dlg.paging().enough());
    // bob's win is coloured, his loss is not.
    EXPECT_NE(dlg.listView()->topLevelItem(0)->foreground(1).color(),
              dlg.listView()->topLevelItem(1)->foreground(1).color());
    emit dlg.listView()->itemDoubleClicked(dlg.listView()->topLevelItem(1), 1);
    EXPECT_EQ(req.asked, QStringList{"info IC2"});
    EXPECT_FALSE(dlg.listView()->isEnabled()) << "the list waits for the record";
}
