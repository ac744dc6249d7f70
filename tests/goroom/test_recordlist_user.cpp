// The records of one user: paging, an empty page that stops it, the colours as seen
// from the user, and a record request that never gets its answer.
#include "goroom/records/CKQGoRecordListDlg.h"
#include "goroom/records/CKQGoRecordListUserDlg.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"
#include "support/KQWait.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Tests the dialog TDialogUserSGF, which shows the records of a single user. The dialog asks
// through an interface, and this implementation only writes each call down as a line of text.
// Answers come from the tests: add_SgfListInfo delivers a page, and set_ListEnable gives the list
// back after a record request. The user and the page index are set before the dialog is shown.
struct Requests : TKQGoUserRecordRequests
{
    QStringList calls;
    void dotrs_ReqUserSGFListSingle(const QString& u, const QString& n, qint32 p) override
    {
        // The user and the nickname are filled in together and the page after them, giving for
        // example "list ann Ann 1".
        calls << QStringLiteral("list %1 %2 %3").arg(u, n).arg(p);
    }
    void dotrs_ReqUserSGFInfoSingle(const QString& id) override { calls << "record " + id; }
};

// The number i shapes the record: rec(3, ...) has the id 503, the date 2026-11-23 and 153 moves.
// Nicknames equal the ids here.
KQGoSGF_Info rec(int i, const QString& bk, const QString& wt, const QString& result)
{
    KQGoSGF_Info g;
    g.sgf_id = QString::number(500 + i);
    g.sgf_dt = QStringLiteral("2026-11-2%1 19:30").arg(i % 10);
    g.sgf_bkuserid = bk;
    g.sgf_bknick = bk;
    g.sgf_wtuserid = wt;
    g.sgf_wtnick = wt;
    g.sgf_result = result;
    g.sgf_count = 150 + i;
    g.sgf_bklevel = 12 + i % 5;
    g.sgf_wtlevel = 14;
    return g;
}

// Ids start at 500 on each call, so a second page repeats ids of the first. Record 0 is a draw
// with bob as black, record 1 a black win for ann.
QList<KQGoSGF_Info> page(int n)
{
    QList<KQGoSGF_Info> l;
    for (int i = 0; i < n; ++i)
        l << rec(i, i % 2 ? "ann" : "bob", i % 2 ? "bob" : "ann", i % 3 ? "BM+" : "ST");
    return l;
}

QString langIni()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The dialog is declared last and so destroyed first, before the host and the requests it points
// to.
struct UserListFixture : ::testing::Test
{
    TKQStandInMainWindow host{langIni()};
    Requests req;
    TDialogUserSGF dlg{&host, &req};
    void SetUp() override
    {
        dlg.set_UserID("ann");
        dlg.set_UserNick("Ann");
        dlg.set_PageIndex(0);
        dlg.show();
    }
    void wheel()
    {
        // The layout and the short wait let the view take in the new rows before the wheel turns.
        dlg.listView()->doItemsLayout();
        QTest::qWait(20);
        QWidget* vp = dlg.listView()->viewport();
        QWheelEvent ev(QPointF(20, 20), vp->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &ev);
        QApplication::processEvents();
    }
};

TEST_F(UserListFixture, PagesUntilAShortOne)
{
    dlg.add_SgfListInfo(page(TDialogServSGF::PageEntries));
    EXPECT_FALSE(dlg.is_Enough());
    wheel();
    // This is the whole list of calls, so neither showing the dialog nor setting page 0 has asked
    // for anything.
    ASSERT_EQ(req.calls, QStringList{"list ann Ann 1"});
    wheel(); // one request at a time
    EXPECT_EQ(req.calls.size(), 1);
    // These three carry the ids 500 to 502, which the first page already holds, so they end the
    // paging without adding a row.
    dlg.add_SgfListInfo(page(3));
    EXPECT_TRUE(dlg.is_Enough());
    wheel();
    EXPECT_EQ(req.calls.size(), 1);
    // A repeated id keeps its first row.
    EXPECT_EQ(dlg.listView()->topLevelItemCount(), TDialogServSGF::PageEntries);
    // A new user starts again.
    dlg.set_PageIndex(0);
    EXPECT_FALSE(dlg.is_Enough());
}

TEST_F(UserListFixture, ColoursSeenFromTheUser)
{
    // Black won: dark red for its black player, grey for its white one.
    dlg.add_SgfListInfo({rec(1, "ann", "bob", "BM+"), rec(2, "bob", "ann", "BM+"), rec(3, "bob", "ann", "ST")});
    EXPECT_EQ(dlg.listView()->topLevelItem(0)->foreground(1).color(), TDialogServSGF::WinColor);
    EXPECT_EQ(dlg.listView()->topLevelItem(1)->foreground(1).color(), TDialogServSGF::LossColor);
    EXPECT_EQ(dlg.listView()->topLevelItem(2)->foreground(1).color(), TDialogServSGF::DrawColor);
}

TEST_F(UserListFixture, ARecordThatNeverComesGivesTheListBack)
{
    dlg.set_RequestTimeout(50);
    dlg.add_SgfListInfo(page(2));
    // Row 1 is record 501, and opening it locks the list until an answer or the timeout.
    dlg.openRow(dlg.listView()->topLevelItem(1));
    EXPECT_EQ(req.calls, QStringList{"record 501"});
    EXPECT_FALSE(dlg.listView()->isEnabled());
    KQ_WAIT_TRUE(dlg.listView()->isEnabled(), 2000);
    EXPECT_EQ(host.messages.size(), 1);
    // An answer in time: the main window gives the list back, no message follows.
    dlg.openRow(dlg.listView()->topLevelItem(0));
    dlg.set_ListEnable(true);
    // The wait is longer than the 50 ms limit, so a clock not stopped by set_ListEnable would show
    // as a second message.
    QTest::qWait(120);
    EXPECT_EQ(host.messages.size(), 1);
}

TEST_F(UserListFixture, RenderToPng)
{
    dlg.add_SgfListInfo(page(12));
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("recordlist/usersgf.png")));
}

} // namespace
