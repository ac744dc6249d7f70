// A league between two whole clients through the local server: a contest manager
// creates a personal Go league and opens its first level for registration, a user
// registers from the contest area, the manager starts the playing stage, which pairs
// the players, and writes a note on the pairing; the user sees the level, its pairing
// and the note in his league window, and the level on his own page. Two registered
// players find their league button after logging in again, declare ready once the
// games are on, and play their pairing's game in a contest room to its result.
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
        o.contestReady = 1;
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

TEST_F(LeagueClients, ReadyPlayersPlayTheirPairingsGame)
{
    auto boss = client(QStringLiteral("boss"));
    auto ann = client(QStringLiteral("ann"));
    auto bob = client(QStringLiteral("bob"));
    const qint32 code = get_JSCntCodeByScore(server->area().score(QStringLiteral("ann"), 0));
    ASSERT_EQ(code, get_JSCntCodeByScore(server->area().score(QStringLiteral("bob"), 0)));
    boss->send(QStringLiteral("league open"));
    boss->send(QStringLiteral("league create"));
    ASSERT_TRUE(leagueHas(*boss, QStringLiteral("leagues=1 stage=1"))) << boss->all().toStdString();
    int at = 0;
    while (server->league()->leagues()[0].levels[at].code != code)
        ++at;
    const auto level = [&]() -> const TKQLocalLeague::TLevel& { return server->league()->leagues()[0].levels[at]; };
    boss->send(QStringLiteral("league stage 2 %1").arg(code));
    ASSERT_TRUE(leagueHas(*boss, QStringLiteral("stage=2"), code)) << boss->all().toStdString();
    for (TKQE2EClient* c : {ann.get(), bob.get()})
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                c->send(QStringLiteral("area league 0"));
                QTest::qWait(300);
                return level().players.contains(c->id);
            },
            8000))
            << c->all().toStdString();

    // Ann logs in again: her button knows she is registered (no games yet: not enabled).
    ann.reset();
    ann = client(QStringLiteral("ann"));
    EXPECT_TRUE(ann->replyHolds(QStringLiteral("area state"), QStringLiteral("area "),
                                QStringLiteral("goleague=Go_league:_ready,0")))
        << ann->all().toStdString();

    // The playing stage pairs them; the manager starts the games; both declare ready.
    boss->send(QStringLiteral("league stage 0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !level().stgActive; }, 5000));
    ASSERT_TRUE(leagueHas(*boss, QStringLiteral("stage=2"), code)) << boss->all().toStdString();
    boss->send(QStringLiteral("league stage 2"));
    ASSERT_TRUE(leagueHas(*boss, QStringLiteral("stage=3"), code)) << boss->all().toStdString();
    ASSERT_EQ(level().pairs.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            boss->send(QStringLiteral("league games"));
            QTest::qWait(300);
            return level().gmActive;
        },
        8000))
        << boss->all().toStdString();
    for (TKQE2EClient* c : {ann.get(), bob.get()}) {
        ASSERT_TRUE(c->replyHolds(QStringLiteral("area state"), QStringLiteral("area "),
                                  QStringLiteral("goleague=Go_league:_ready,1")))
            << c->all().toStdString();
        c->send(QStringLiteral("area league 0"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return level().pairs[0].status != 0; }, 5000)) << c->all().toStdString();
    }
    // The game opens in a contest room on both sides and is played to its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return level().pairs[0].status == 4; }, 5000));
    for (TKQE2EClient* c : {ann.get(), bob.get()})
        ASSERT_FALSE(c->waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << c->id.toStdString() << "\n"
                                                                      << c->all().toStdString();
    const bool annFirst = level().pairs[0].id1 == QStringLiteral("ann");
    TKQE2EClient& first = annFirst ? *ann : *bob;
    TKQE2EClient& second = annFirst ? *bob : *ann;
    playOpeningMove(first, second);
    ASSERT_FALSE(HasFatalFailure());
    second.send(QStringLiteral("resign"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return level().pairs[0].status == 5; }, 8000)) << first.all().toStdString();
    EXPECT_EQ(level().pairs[0].winner, 1);
    EXPECT_EQ(level().tally.value(first.id).won, 1);
    EXPECT_EQ(level().tally.value(second.id).lost, 1);
    // The winner's league window shows the pairing's result.
    first.send(QStringLiteral("league open"));
    EXPECT_TRUE(leagueHas(first, QStringLiteral("pairs=1"), code)) << first.all().toStdString();
}
