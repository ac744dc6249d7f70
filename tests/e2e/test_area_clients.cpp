// The contest area between two whole clients through the local server: both see the
// area's lists after login, both register for the Go score contest, the server pairs
// them and each sees the paired game among the contest games with himself playing.
#include "KQE2EClient.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class AreaClients : public TKQE2EServerTest
{
protected:
    void SetUp() override { startServer({}); }

    static bool areaHas(TKQE2EClient& c, const QString& part)
    {
        return c.replyHolds(QStringLiteral("area state"), QStringLiteral("area "), part);
    }
};

} // namespace

TEST_F(AreaClients, TwoRegisteredPlayersArePairedInTheScoreContest)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    EXPECT_TRUE(areaHas(*alice, QStringLiteral("custom=6"))) << alice->all().toStdString();

    alice->send(QStringLiteral("area score 0"));
    EXPECT_TRUE(areaHas(*alice, QStringLiteral("scr=1,0,0"))) << alice->all().toStdString();
    EXPECT_EQ(server->area().waiting(0, 0), QStringList{"alice"});

    bob->send(QStringLiteral("area score 0"));
    // Paired: both play in the contest, their game listed for each of them.
    EXPECT_TRUE(areaHas(*bob, QStringLiteral("scr=2,0,0"))) << bob->all().toStdString();
    EXPECT_TRUE(areaHas(*alice, QStringLiteral("scr=2,0,0"))) << alice->all().toStdString();
    EXPECT_TRUE(areaHas(*alice, QStringLiteral("own=1"))) << alice->all().toStdString();
    EXPECT_TRUE(server->area().waiting(0, 0).isEmpty());
    EXPECT_FALSE(server->area().pairedGame(0).isEmpty());

    // The double-score contest of Chinese chess from the hall.
    bob->send(QStringLiteral("area dbscore 1"));
    EXPECT_TRUE(areaHas(*bob, QStringLiteral("db=0,1,0"))) << bob->all().toStdString();
    EXPECT_EQ(server->area().waiting(1, 1), QStringList{"bob"});
}
