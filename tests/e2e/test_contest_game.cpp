// A Go contest game with whole clients, each in its own process, against the local
// server: the server opens the contest room for two players and a watcher, counts the
// players in, the first player guesses for the first move, the game starts with the
// colours the guess gave, moves and a pass reach the other player at once and the watcher
// ten moves behind, and a resignation ends the game on every side.
#include "KQE2EClient.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class ContestGame : public TKQE2EServerTest
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.contest = {QStringLiteral("alice"), QStringLiteral("bob"), QStringLiteral("carol")};
        o.contestReady = 1;
        startServer(o);
    }
    // The contest state line of c once it contains every part, or the last one seen.
    static QString stateWith(TKQE2EClient& c, const QStringList& parts, int ms = 8000)
    {
        QString last;
        (void)QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("state"));
                last = c.waitFor(QStringLiteral("contest "), 500);
                return std::all_of(parts.begin(), parts.end(), [&](const QString& p) { return last.contains(p); });
            },
            ms);
        return last;
    }
};

} // namespace

TEST_F(ContestGame, GuessStartMovesWatcherDelayAndResignation)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    auto carol = client(QStringLiteral("carol"));
    ASSERT_FALSE(HasFatalFailure());

    // The room opens on every side once all three are in, on a tab of its own in front.
    for (TKQE2EClient* c : {alice.get(), bob.get(), carol.get()})
        ASSERT_FALSE(c->waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << c->id.toStdString() << "\n"
                                                                      << c->all().toStdString();
    ASSERT_GT(server->contest()->room(), 0);
    const QString room = QString::number(server->contest()->room());

    // After the ready countdown the first player is asked to guess; only he is asked.
    ASSERT_FALSE(alice->waitFor(QStringLiteral("guess"), 10000).isEmpty()) << alice->all().toStdString();
    alice->shot(QStringLiteral("contest-guess.png"), QStringLiteral("guess"));
    alice->send(QStringLiteral("guess first"));
    EXPECT_TRUE(bob->waitFor(QStringLiteral("guess"), 200).isEmpty());

    // The right guess gives black: every side sees the same game and its own part in it.
    const QString black = stateWith(*alice, {QStringLiteral("role=1"), QStringLiteral("playing=1")});
    EXPECT_TRUE(black.contains(QStringLiteral("room=") + room)) << black.toStdString();
    EXPECT_TRUE(black.contains(QStringLiteral("playing=1"))) << black.toStdString() << "\n"
                                                             << alice->all().toStdString();
    EXPECT_EQ(server->contest()->black(), QStringLiteral("alice"));
    const QString white = stateWith(*bob, {QStringLiteral("role=2"), QStringLiteral("playing=1")});
    EXPECT_TRUE(white.contains(QStringLiteral("playing=1"))) << white.toStdString() << "\n" << bob->all().toStdString();
    const QString watcher = stateWith(*carol, {QStringLiteral("role=-1"), QStringLiteral("status=3")});
    EXPECT_TRUE(watcher.contains(QStringLiteral("playing=0"))) << watcher.toStdString();

    // Moves alternate, each seen by the other player.
    struct Move
    {
        TKQE2EClient* player;
        TKQE2EClient* other;
        int x, y;
    };
    const Move moves[] = {{alice.get(), bob.get(), 3, 3},
                          {bob.get(), alice.get(), 15, 15},
                          {alice.get(), bob.get(), 3, 15},
                          {bob.get(), alice.get(), 15, 3}};
    int count = 0;
    for (const Move& m : moves) {
        m.player->send(QStringLiteral("stone %1 %2").arg(m.x).arg(m.y));
        ++count;
        const QString seen = stateWith(*m.other, {QStringLiteral("moves=%1 ").arg(count)});
        EXPECT_TRUE(seen.contains(QStringLiteral("moves=%1 ").arg(count))) << seen.toStdString() << "\n"
                                                                           << m.other->all().toStdString();
    }
    alice->shot(QStringLiteral("contest-black.png"));

    // The watcher has every move but is shown none of the last ten.
    const QString followed = stateWith(*carol, {QStringLiteral("moves=%1 ").arg(count)});
    EXPECT_TRUE(followed.contains(QStringLiteral("moves=%1 shown=0 ").arg(count))) << followed.toStdString();
    carol->shot(QStringLiteral("contest-watcher.png"));

    // A pass goes through the server like a move.
    alice->send(QStringLiteral("pass"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->contest()->moves() == count + 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send carol 1:5102 [") + room); }, 3000));

    // White resigns: black wins, and the game is over on every side.
    bob->send(QStringLiteral("resign"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 5000));
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, QStringLiteral("alice"));
    for (TKQE2EClient* c : {alice.get(), bob.get(), carol.get()}) {
        const QString st = stateWith(*c, {QStringLiteral("status=4")});
        EXPECT_TRUE(st.contains(QStringLiteral("status=4"))) << c->id.toStdString() << " " << st.toStdString();
    }
    alice->shot(QStringLiteral("contest-over.png"));
}
