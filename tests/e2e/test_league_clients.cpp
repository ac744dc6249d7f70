// A league between two whole clients through the local server: a contest manager
// creates a personal Go league and opens its first level for registration, a user
// registers from the contest area, the manager starts the playing stage, which pairs
// the players, and writes a note on the pairing; the user sees the level, its pairing
// and the note in his league window, and the level on his own page.
#include "KQE2EClient.h"
#include "contest/CKQZRContestOBJ.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class LeagueClients : public TKQE2EServerTest
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.contestManagers = {QStringLiteral("boss")};
        startServer(o);
    }
    // The league state of a client about the level of that code (21 unless given).
    static bool leagueHas(TKQE2EClient& c, const QString& part, qint32 code = 21)
    {
        return c.replyHolds(QStringLiteral("league state %1").arg(code), QStringLiteral("league "), part);
    }
};

} // namespace

TEST_F(LeagueClients, AManagersPairingReachesTheRegisteredUser)
{
    auto boss = client(QStringLiteral("boss"));
    auto ann = client(QStringLiteral("ann"));
    boss->send(QStringLiteral("league open"));
    boss->send(QStringLiteral("league create"));
    ASSERT_TRUE(leagueHas(*boss, QStringLiteral("leagues=1 stage=1"))) << boss->all().toStdString();
    // Stage 2 of the level of ann's score: registration.
    const qint32 code = get_JSCntCodeByScore(server->area().score(QStringLiteral("ann"), 0));
    int at = 0;
    while (server->league()->leagues()[0].levels[at].code != code)
        ++at;
    const auto level = [&]() -> const TKQLocalLeague::TLevel& { return server->league()->leagues()[0].levels[at]; };
    boss->send(QStringLiteral("league stage 2 %1").arg(code));
    ASSERT_TRUE(leagueHas(*boss, QStringLiteral("stage=2"), code)) << boss->all().toStdString();
    ASSERT_EQ(server->league()->leagues().size(), 1);

    // The user registers from the area's league button; his window lists the levels.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ann->send(QStringLiteral("area league 0"));
            QTest::qWait(300);
            return !level().players.isEmpty();
        },
        8000))
        << ann->all().toStdString();
    ann->send(QStringLiteral("league open"));
    ASSERT_TRUE(leagueHas(*ann, QStringLiteral("levels=4 pairs=0 own=1"))) << ann->all().toStdString();

    // End the registration and start the playing stage: the server pairs the players.
    boss->send(QStringLiteral("league stage 0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !level().stgActive; }, 5000));
    ASSERT_TRUE(leagueHas(*boss, QStringLiteral("stage=2"), code)) << boss->all().toStdString();
    boss->send(QStringLiteral("league stage 2"));
    ASSERT_TRUE(leagueHas(*boss, QStringLiteral("stage=3"), code)) << boss->all().toStdString();
    ASSERT_EQ(level().pairs.size(), 1);
    ASSERT_TRUE(leagueHas(*ann, QStringLiteral("pairs=1"), code)) << ann->all().toStdString();

    // The manager publishes the pairing's note; the user sees it.
    boss->send(QStringLiteral("league note Table 1 at eight"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return level().pairs[0].note == QStringLiteral("Table 1 at eight"); }, 5000))
        << boss->all().toStdString();
    EXPECT_TRUE(leagueHas(*ann, QStringLiteral("[ Table 1 at eight ]"), code)) << ann->all().toStdString();
    ann->shot(QStringLiteral("league_ope_e2e.png"), QStringLiteral("league"));
}
