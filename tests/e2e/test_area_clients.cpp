// The contest area between two whole clients through the local server: both see the
// area's lists after login, both register for the Go score contest, the server pairs
// them and each sees the paired game among the contest games with himself playing; the
// paired game is played in its contest room, and its end reaches both areas: the row
// shows the finished game, the scores change and the round is no longer theirs. A
// double-score pairing is played the same way and ends both players' part in it.
#include "KQE2EClient.h"

#include <QDate>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AreaClients : public TKQE2EServerTest
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.contestReady = 1;
        startServer(o);
    }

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

TEST_F(AreaClients, APairedScoreGameIsPlayedInItsRoomAndItsResultReachesTheArea)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    alice->send(QStringLiteral("area score 0"));
    ASSERT_TRUE(areaHas(*alice, QStringLiteral("scr=1,0,0"))) << alice->all().toStdString();
    bob->send(QStringLiteral("area score 0"));

    // The pairing opens the contest room on both sides; the first registered guesses.
    for (TKQE2EClient* c : {alice.get(), bob.get()})
        ASSERT_FALSE(c->waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << c->id.toStdString() << "\n"
                                                                      << c->all().toStdString();
    EXPECT_TRUE(areaHas(*alice, QStringLiteral("scr=2,0,0 db=0,0,0 games=4 custom=6 own=1 over=0")))
        << alice->all().toStdString();
    ASSERT_FALSE(alice->waitFor(QStringLiteral("guess"), 10000).isEmpty()) << alice->all().toStdString();
    alice->send(QStringLiteral("guess first"));
    // Both see the game under way, alice with black.
    ASSERT_TRUE(alice->replyHolds(QStringLiteral("state"), QStringLiteral("contest "), QStringLiteral("role=1 ")))
        << alice->all().toStdString();
    // her board takes moves (mode 2) before she plays
    ASSERT_TRUE(
        alice->replyHolds(QStringLiteral("state"), QStringLiteral("contest "), QStringLiteral("playing=1 mode=2")))
        << alice->all().toStdString();
    ASSERT_TRUE(bob->replyHolds(QStringLiteral("state"), QStringLiteral("contest "), QStringLiteral("playing=1")))
        << bob->all().toStdString();
    alice->send(QStringLiteral("stone 3 3"));
    ASSERT_TRUE(bob->replyHolds(QStringLiteral("state"), QStringLiteral("contest "), QStringLiteral("moves=1 ")))
        << bob->all().toStdString();

    // Bob resigns: alice won. Both areas show the finished game; the winner's score rises,
    // the loser's falls, and neither plays in the score contest any more.
    bob->send(QStringLiteral("resign"));
    EXPECT_TRUE(areaHas(*alice, QStringLiteral("scr=0,0,0 db=0,0,0 games=4 custom=6 own=1 over=1 won=1 rounds=0 "
                                               "goscore=%1")
                                    .arg(TKQLocalArea::kScoreGo + TKQLocalArea::kScoreStep)))
        << alice->all().toStdString();
    EXPECT_TRUE(areaHas(*bob, QStringLiteral("scr=0,0,0 db=0,0,0 games=4 custom=6 own=1 over=1 won=0 rounds=0 "
                                             "goscore=%1")
                                  .arg(TKQLocalArea::kScoreGo - TKQLocalArea::kScoreStep)))
        << bob->all().toStdString();
    EXPECT_EQ(server->area().score(QStringLiteral("alice"), 0), TKQLocalArea::kScoreGo + TKQLocalArea::kScoreStep);
    // The pairing of two was the contest's final: the winner is told so and not to get
    // ready for another game; the contest's name carries the date it began.
    EXPECT_FALSE(alice->waitFor(QStringLiteral("box That was the contest's last game")).isEmpty())
        << alice->all().toStdString();
    EXPECT_FALSE(alice->all().contains(QStringLiteral("Get ready for the next game")));
    EXPECT_TRUE(TKQLocalArea::scoreContestId(0).contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
}

TEST_F(AreaClients, APairedDoubleScoreGameIsPlayedInItsRoomAndItsResultReachesBothPlayers)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    alice->send(QStringLiteral("area dbscore 0"));
    ASSERT_TRUE(areaHas(*alice, QStringLiteral("db=1,0,0"))) << alice->all().toStdString();
    bob->send(QStringLiteral("area dbscore 0"));

    // The pairing is a double-score contest of its own: its room opens on both sides and
    // both take part in a game of it.
    for (TKQE2EClient* c : {alice.get(), bob.get()})
        ASSERT_FALSE(c->waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << c->id.toStdString() << "\n"
                                                                      << c->all().toStdString();
    EXPECT_TRUE(server->area().waiting(1, 0).isEmpty());
    const QString gameId = server->area().pairedGame(0, 1);
    ASSERT_FALSE(gameId.isEmpty());
    EXPECT_TRUE(areaHas(*alice, QStringLiteral("scr=0,0,0 db=2,0,0"))) << alice->all().toStdString();
    EXPECT_TRUE(areaHas(*bob, QStringLiteral("scr=0,0,0 db=2,0,0"))) << bob->all().toStdString();
    playOpeningMove(*alice, *bob);
    ASSERT_FALSE(HasFatalFailure());

    // Alice resigns: the stake is twice the score contest's. Each is told the result
    // and offered to register again: bob declines and is in no double-score contest any
    // more, alice (who answers yes to everything) waits for a new pairing.
    bob->send(QStringLiteral("answers no"));
    alice->send(QStringLiteral("resign"));
    EXPECT_FALSE(bob->waitFor(QStringLiteral("box Win")).isEmpty()) << bob->all().toStdString();
    EXPECT_FALSE(alice->waitFor(QStringLiteral("box Loss")).isEmpty()) << alice->all().toStdString();
    EXPECT_TRUE(
        areaHas(*bob, QStringLiteral("goscore=%1").arg(TKQLocalArea::kScoreGo + TKQLocalArea::kDoubleScoreStep)))
        << bob->all().toStdString();
    EXPECT_TRUE(
        areaHas(*alice, QStringLiteral("goscore=%1").arg(TKQLocalArea::kScoreGo - TKQLocalArea::kDoubleScoreStep)))
        << alice->all().toStdString();
    EXPECT_TRUE(areaHas(*bob, QStringLiteral("db=0,0,0"))) << bob->all().toStdString();
    EXPECT_TRUE(areaHas(*alice, QStringLiteral("db=1,0,0"))) << alice->all().toStdString();
    EXPECT_EQ(server->area().waiting(1, 0), QStringList{"alice"});
    EXPECT_EQ(server->area().score(QStringLiteral("bob"), 0), TKQLocalArea::kScoreGo + TKQLocalArea::kDoubleScoreStep);
    EXPECT_TRUE(logHas(QStringLiteral("double-score contest game %1 over: bob").arg(gameId)));
}
