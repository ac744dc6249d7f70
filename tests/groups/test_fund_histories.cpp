// The group fund histories: pages of 28, a shorter page ends a kind, an empty page
// asks for the same page again, one request of a kind at a time, announced records at
// the top, and every kind reset for another group.
#include "groups/CKQGpFundMnger.h"

#include <gtest/gtest.h>

namespace {
QList<TKQZRGroupBetObj> bets(int n, const QString& prefix)
{
    QList<TKQZRGroupBetObj> out;
    for (int i = 0; i < n; ++i) {
        TKQZRGroupBetObj b;
        b.gpbet_userid = prefix + QString::number(i);
        out.append(b);
    }
    return out;
}
} // namespace

TEST(FundHistories, PagingOfEachKind)
{
    struct TCase
    {
        const char* name;
        int n;
        bool over;
        qint32 next;
    };
    const TCase cases[] = {
        {"a full page: one more may be asked", 28, false, 1},
        {"fewer: the end", 27, true, 1},
        {"empty: the same page again", 0, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList sent;
        TKQGpFundMnger f(400, [&](TKQGpFundMnger::Kind k, qint32 g, qint32 p) {
            sent << QStringLiteral("%1 %2 %3").arg(int(k)).arg(g).arg(p);
        });
        f.dReq_MoreBetRsRcd();
        f.dReq_MoreBetRsRcd(); // under way: not sent twice
        EXPECT_EQ(sent, QStringList{"2 400 0"});
        f.dRec_HisBetRsRcd(bets(c.n, "b"));
        EXPECT_FALSE(f.betrs.reqing);
        EXPECT_TRUE(f.betrs.brq);
        EXPECT_EQ(f.betrs.rqengh, c.over);
        EXPECT_EQ(f.betrs.pgeidx, c.next);
        EXPECT_EQ(f.betrs.list.size(), c.n);
        f.dReq_MoreBetRsRcd();
        EXPECT_EQ(sent.size(), c.over ? 1 : 2);
        if (!c.over) {
            EXPECT_EQ(sent.last(), QStringLiteral("2 400 %1").arg(c.next));
        }
    }
}

TEST(FundHistories, AnnouncedRecordsGoOnTopAndAnotherGroupResetsAll)
{
    TKQGpFundMnger f(400);
    QList<TKQZRGroupRcMnyObj> page(2);
    page[0].sdmy_userid = "p0";
    page[1].sdmy_userid = "p1";
    f.dRec_HisRcMnyRcd(page);
    TKQZRGroupRcMnyObj now;
    now.sdmy_userid = "new";
    f.addOne_RcMnyRcd(now, true);
    EXPECT_EQ(f.rcmny.list.first().sdmy_userid, "new");
    EXPECT_EQ(f.rcmny.list.size(), 3);
    f.ini_allInfo();
    EXPECT_TRUE(f.rcmny.list.isEmpty());
    EXPECT_FALSE(f.rcmny.rqengh);
    EXPECT_EQ(f.rcmny.pgeidx, 0);
}
