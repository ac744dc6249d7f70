// The Chinese-chess user record list: its rows and their colours as a table, and its
// paging as pages arrive, run short or empty, or never come.
#include "ccroom/records/CDlgCChsUsQPList.h"
#include "ccroom/records/CKQCCRecordLists.h"
#include "roomkit/records/CKQRecordPaging.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"

#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

KQCChsQPList_Info rec(const QString& id, const QString& red, const QString& black, const QString& result)
{
    KQCChsQPList_Info r;
    r.cchsqp_id = id;
    r.cchsqp_dt = QStringLiteral("2026-12-27 10:00:00");
    r.cchsqp_rduserid = red;
    r.cchsqp_rdnick = red + QStringLiteral("<i>");
    r.cchsqp_bkuserid = black;
    r.cchsqp_bknick = black;
    r.cchsqp_gmtype = 2;
    r.cchsqp_result = result;
    return r;
}

QList<KQCChsQPList_Info> page(int from, int count)
{
    QList<KQCChsQPList_Info> out;
    for (int i = from; i < from + count; ++i)
        out << rec(QStringLiteral("CC%1").arg(i), "ann", "bob", "RL+");
    return out;
}

struct Requests : IKQCChsUserRecordRequests
{
    QStringList asked;
    void dts_CChsAppUserQPList(const QString& usid, const QString&, qint32 pgidx) override
    {
        asked << QStringLiteral("list %1 %2").arg(usid).arg(pgidx);
    }
    void dts_CChsAppUserQPInfo(const QString& qpid) override { asked << QStringLiteral("info ") + qpid; }
};

QString langText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(CCRecordRows, OutcomeOfEachResultForEachSide)
{
    struct Case
    {
        const char* usid;
        const char* result;
        int outcome;
    };
    // bob plays black, ann red; "RL-" is a black win, "RL+" a red win, "SEQ" a draw.
    const Case cases[] = {
        {"bob", "RL-", 1}, {"bob", "RL+", 2}, {"ann", "RL-", 2}, {"ann", "RL+", 1},
        {"ann", "SEQ", 3}, {"bob", "SEQ", 3}, {"", "RL-", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQCCRecordRows::outcome(c.usid, rec("1", "ann", "bob", c.result)), c.outcome)
            << c.usid << " " << c.result;
    EXPECT_EQ(KQCCRecordRows::colour(1), 0x000080);
    EXPECT_EQ(KQCCRecordRows::colour(3), 0xff0000);
    EXPECT_EQ(KQCCRecordRows::colour(2), -1);
    const QStringList t = KQCCRecordRows::texts(rec("CC7", "ann", "bob", "RL+"));
    ASSERT_EQ(t.size(), 8);
    EXPECT_EQ(t[0], "CC7");
    EXPECT_EQ(t[2], "ann<i>");
}

TEST(RecordPaging, PagesAskedAndEnded)
{
    struct Case
    {
        const char* name;
        QList<int> pages; // sizes of the pages that arrive, first page first
        bool enough;
        qint32 lastAsked;
    };
    const Case cases[] = {
        {"a short first page ends the list", {5}, true, 0},
        {"full pages go on", {28, 28}, false, 1},
        {"a short page after full ones ends", {28, 3}, true, 1},
        {"an empty page ends the list", {28, 0}, true, 1},
    };
    for (const Case& c : cases) {
        TKQRecordPaging p;
        p.start();
        EXPECT_FALSE(p.wantsMore()) << c.name << ": no page while the first is asked for";
        bool first = true;
        for (int n : c.pages) {
            if (!first)
                p.askNext();
            EXPECT_EQ(p.arrived(n), first) << c.name;
            first = false;
        }
        EXPECT_EQ(p.enough(), c.enough) << c.name;
        EXPECT_EQ(p.wantsMore(), !c.enough) << c.name;
        EXPECT_EQ(p.page(), c.lastAsked) << c.name;
    }
    TKQRecordPaging p;
    p.start();
    p.arrived(28);
    p.askNext();
    EXPECT_FALSE(p.wantsMore());
    p.timedOut();
    EXPECT_TRUE(p.wantsMore()) << "a page that never came may be asked for again";
}

struct CCUserRecords : ::testing::Test
{
    TKQStandInMainWindow main{langText()};
    Requests req;
    TDlgCChsUsQPList dlg{&main, &req};

    void first(const QString& usid, const QString& nick)
    {
        dlg.set_UserID(usid);
        dlg.set_UserNick(nick);
        dlg.start_Paging();
    }
    QStringList ids() const
    {
        QStringList out;
        for (int i = 0; i < dlg.listView()->topLevelItemCount(); ++i)
            out << dlg.listView()->topLevelItem(i)->text(1);
        return out;
    }
};

TEST_F(CCUserRecords, FirstPageOfAnotherUserReplacesTheRows)
{
    first("bob", "Bob");
    dlg.add_SgfListInToLv(page(0, 28));
    dlg.show();
    EXPECT_EQ(dlg.listView()->topLevelItemCount(), 28);
    EXPECT_TRUE(dlg.windowTitle().endsWith(" : Bob"));
    // Scrolling to the end asks for page 1 of the same user, once.
    dlg.listView()->verticalScrollBar()->setValue(dlg.listView()->verticalScrollBar()->maximum());
    dlg.dotrs_ReqMoreSGF();
    EXPECT_EQ(req.asked, QStringList{"list bob 1"});
    dlg.add_SgfListInToLv(page(28, 28) + page(0, 1));
    EXPECT_EQ(dlg.listView()->topLevelItemCount(), 56) << "a listed record is not added again";
    // Another user's first page while the list is shown.
    first("ann", QString());
    EXPECT_TRUE(dlg.windowTitle().endsWith(" : Bob")) << "an empty nickname keeps the caption";
    dlg.add_SgfListInToLv({rec("X1", "ann", "bob", "RL+")});
    EXPECT_EQ(ids(), QStringList{"X1"});
    EXPECT_TRUE(dlg.paging().enough());
    // ann played red and red won: maroon.
    EXPECT_EQ(dlg.listView()->topLevelItem(0)->foreground(1).color(), QColor(128, 0, 0));
    EXPECT_EQ(dlg.listView()->topLevelItem(0)->text(3), "ann<i>") << "names stay text";
}

TEST_F(CCUserRecords, AnEmptyPageEndsPaging)
{
    first("bob", "Bob");
    dlg.add_SgfListInToLv(page(0, 28));
    dlg.dotrs_ReqMoreSGF();
    dlg.add_SgfListInToLv({});
    EXPECT_EQ(dlg.listView()->topLevelItemCount(), 28);
    req.asked.clear();
    dlg.dotrs_ReqMoreSGF();
    EXPECT_TRUE(req.asked.isEmpty());
}

TEST_F(CCUserRecords, AnswersThatNeverComeGiveTheListBack)
{
    dlg.set_RequestTimeout(20);
    first("bob", "Bob");
    dlg.add_SgfListInToLv(page(0, 28));
    dlg.show();
    dlg.openRow(dlg.listView()->topLevelItem(3));
    EXPECT_EQ(req.asked.last(), "info CC3");
    EXPECT_FALSE(dlg.listView()->isEnabled());
    dlg.openRow(dlg.listView()->topLevelItem(4));
    EXPECT_EQ(req.asked.size(), 1) << "no second record while one is fetched";
    QTRY_VERIFY_WITH_TIMEOUT(dlg.listView()->isEnabled(), 2000);
    EXPECT_EQ(main.messages.size(), 1);
    dlg.dotrs_ReqMoreSGF();
    EXPECT_TRUE(dlg.paging().inRequest());
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.paging().inRequest(), 2000);
    EXPECT_EQ(main.messages.size(), 2);
    EXPECT_TRUE(dlg.paging().wantsMore());
}

TEST_F(CCUserRecords, Renders)
{
    first("ann", "Ann");
    QList<KQCChsQPList_Info> rows{rec("CC1", "ann", "bob", "RL+"), rec("CC2", "bob", "ann", "RL+"),
                                  rec("CC3", "ann", "bob", "SEQ")};
    dlg.add_SgfListInToLv(rows);
    dlg.show();
    EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("ccshow/user_records.png")));
}
