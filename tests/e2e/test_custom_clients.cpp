// A custom contest between whole clients through the local server: a series match in
// its first round with two registrants paired side against side; the organiser opens
// the game's room from his console, then starts the game, the two play it in its
// contest room, and its result reaches the pairing entry of the contest's full record,
// the standings and the server's contest; a contest manager then deletes the finished
// game's room.
#include "KQE2EClient.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class CustomClients : public TKQE2EServerTest
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.contestReady = 1;
        o.sampleSeries = {QStringLiteral("ann"), QStringLiteral("bob"), QStringLiteral("cat")};
        o.contestManagers = {QStringLiteral("boss")};
        startServer(o);
    }
    const TKQLocalCustom::TContest& series() const { return server->custom().contests()[0]; }
    const TKQLocalCustom::TPair& pairing() const { return series().now[0]; }

    static bool consoleHas(TKQE2EClient& c, const QString& part)
    {
        return c.replyHolds(QStringLiteral("csm state"), QStringLiteral("csm "), part);
    }
    // The organiser checks every game on the console's game page and presses the
    // button (rooms, revoke, start); the rooms' note is confirmed.
    static void gameOperation(TKQE2EClient& organiser, const QString& button)
    {
        organiser.send(QStringLiteral("csm ") + button);
        if (button != QLatin1String("rooms"))
            return;
        ASSERT_FALSE(organiser.waitFor(QStringLiteral("note")).isEmpty()) << organiser.all().toStdString();
        organiser.send(QStringLiteral("note ok"));
    }
};

} // namespace

TEST_F(CustomClients, TheOrganiserOpensAndStartsTheGameAndItsResultReachesTheContest)
{
    auto ann = client(QStringLiteral("ann"));
    auto bob = client(QStringLiteral("bob"));
    auto cat = client(QStringLiteral("cat"));
    // Each login lists the series among the custom contests.
    EXPECT_TRUE(bob->replyHolds(QStringLiteral("area state"), QStringLiteral("area "), QStringLiteral("custom=7")))
        << bob->all().toStdString();

    // The console shows the contest's one game of the round, not started.
    ann->send(QStringLiteral("csm open"));
    ASSERT_TRUE(consoleHas(*ann, QStringLiteral("games=1 entries=0/0 "))) << ann->all().toStdString();
    gameOperation(*ann, QStringLiteral("rooms"));

    // The room opens for both players, its game held until the start.
    for (TKQE2EClient* c : {bob.get(), cat.get()})
        ASSERT_FALSE(c->waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << c->id.toStdString() << "\n"
                                                                      << c->all().toStdString() << "\n"
                                                                      << ann->all().toStdString();
    EXPECT_EQ(pairing().status, 3);
    EXPECT_GT(pairing().rmid, 0);
    ASSERT_TRUE(consoleHas(*ann, QStringLiteral("entries=3/0 "))) << ann->all().toStdString();
    EXPECT_TRUE(bob->waitFor(QStringLiteral("guess"), 2500).isEmpty()) << "no countdown before the start";

    gameOperation(*ann, QStringLiteral("start"));
    playOpeningMove(*bob, *cat);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(pairing().status, 4);

    // Cat resigns: side A won, and the series of one game is over. The organiser's
    // console shows the standings at once, without asking for the record again, and
    // turns to the page of a contest that is over; asking again changes nothing.
    cat->send(QStringLiteral("resign"));
    EXPECT_TRUE(consoleHas(*ann, QStringLiteral("standings=bob:1-0-0-2,cat:0-1-0-0"))) << ann->all().toStdString();
    EXPECT_TRUE(consoleHas(*ann, QStringLiteral("csm page=6 "))) << ann->all().toStdString();
    EXPECT_EQ(series().stage, 99);
    ann->send(QStringLiteral("csm fetch"));
    EXPECT_TRUE(consoleHas(*ann, QStringLiteral("standings=bob:1-0-0-2,cat:0-1-0-0"))) << ann->all().toStdString();
    EXPECT_EQ(pairing().status, 5);
    EXPECT_EQ(pairing().winner, 1);
    EXPECT_EQ(series().users[0].wins, 1);
    EXPECT_EQ(series().users[1].losses, 1);

    // A contest manager deletes the finished game's room from the series' information
    // dialog: it goes from the server and from the game's entry.
    const qint32 room = pairing().rmid;
    ASSERT_GT(room, 0);
    auto boss = client(QStringLiteral("boss"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            boss->send(QStringLiteral("csminfo open Sample series"));
            boss->send(QStringLiteral("csminfo state"));
            return boss->waitFor(QStringLiteral("csminfo "), 500).contains(QStringLiteral("games=1 "));
        },
        8000))
        << boss->all().toStdString();
    boss->send(QStringLiteral("csminfo deleterooms"));
    EXPECT_FALSE(boss->waitFor(QStringLiteral("box The game information was updated.")).isEmpty())
        << boss->all().toStdString();
    EXPECT_EQ(pairing().rmid, 0);
    EXPECT_FALSE(server->hall().rooms.contains(room));
}

TEST_F(CustomClients, ARevokedRoomGoesAndAPlayerWhoLogsInLaterFindsTheOpenedOne)
{
    auto ann = client(QStringLiteral("ann"));
    auto bob = client(QStringLiteral("bob"));
    ann->send(QStringLiteral("csm open"));
    ASSERT_TRUE(consoleHas(*ann, QStringLiteral("games=1 entries=0/0 "))) << ann->all().toStdString();
    gameOperation(*ann, QStringLiteral("rooms"));
    // Cat is not here: the room waits for him.
    ASSERT_TRUE(consoleHas(*ann, QStringLiteral("entries=3/0 "))) << ann->all().toStdString();
    EXPECT_EQ(pairing().status, 3);
    EXPECT_EQ(pairing().rmid, 0);

    gameOperation(*ann, QStringLiteral("revoke"));
    ASSERT_TRUE(consoleHas(*ann, QStringLiteral("entries=0/0 "))) << ann->all().toStdString();
    gameOperation(*ann, QStringLiteral("rooms"));
    ASSERT_TRUE(consoleHas(*ann, QStringLiteral("entries=3/0 "))) << ann->all().toStdString();

    // Cat's login opens the room for both, and his lists hold the game with it.
    auto cat = client(QStringLiteral("cat"));
    for (TKQE2EClient* c : {bob.get(), cat.get()})
        ASSERT_FALSE(c->waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << c->id.toStdString() << "\n"
                                                                      << c->all().toStdString();
    EXPECT_GT(pairing().rmid, 0);
    EXPECT_TRUE(cat->replyHolds(QStringLiteral("area state"), QStringLiteral("area "), QStringLiteral("custom=7")))
        << cat->all().toStdString();
}

// A series of three games between whole clients: the organiser's console shows each
// round as it comes and the end as it comes, and the organiser and both players are
// told that the series is over and which side won it.
TEST_F(CustomClients, TheConsoleFollowsTheRoundsAndEveryoneIsToldTheEnd)
{
    TKQLocalCustom::TContest best = series();
    best.id.clear();
    best.name = QStringLiteral("Winter series");
    best.rounds = 3;
    for (TKQLocalCustom::TPair& p : best.now)
        p.gmid = QStringLiteral("winter~1~1");
    const QString id = server->custom().addContest(best);
    const auto now = [&]() -> const TKQLocalCustom::TContest& {
        for (const TKQLocalCustom::TContest& c : server->custom().contests())
            if (c.id == id)
                return c;
        return series();
    };
    auto ann = client(QStringLiteral("ann"));
    auto bob = client(QStringLiteral("bob"));
    auto cat = client(QStringLiteral("cat"));
    ann->send(QStringLiteral("csm open"));
    ASSERT_TRUE(consoleHas(*ann, QStringLiteral("Winter series:Round 1"))) << ann->all().toStdString();

    // Bob wins the first game: the second round, its colours changed.
    ASSERT_TRUE(server->custom().gameOver(id, now().now[0].gmid, QStringLiteral("bob"), QStringLiteral("R")));
    EXPECT_TRUE(consoleHas(*ann, QStringLiteral("Winter series:Round 2"))) << ann->all().toStdString();
    for (TKQE2EClient* c : {ann.get(), bob.get(), cat.get()})
        EXPECT_FALSE(c->all().contains(QStringLiteral("is over"))) << c->id.toStdString();

    // And the second: East cannot be caught, the series is over for everyone in it.
    ASSERT_TRUE(server->custom().gameOver(id, now().now[0].gmid, QStringLiteral("bob"), QStringLiteral("R")));
    ASSERT_EQ(now().stage, 99);
    EXPECT_TRUE(consoleHas(*ann, QStringLiteral("Winter series:Finished"))) << ann->all().toStdString();
    for (TKQE2EClient* c : {ann.get(), bob.get(), cat.get()})
        EXPECT_FALSE(c->waitFor(QStringLiteral("box The contest Winter series is over: East wins 2:0.")).isEmpty())
            << c->id.toStdString() << "\n"
            << c->all().toStdString();
}
