// Go contest games with whole clients, each in its own process, against the local
// server: the server opens the contest room for two players and a watcher, counts the
// players in, the first player guesses for the first move, the game starts with the
// colours the guess gave, moves and a pass reach the other player at once and the watcher
// ten moves behind; a resignation, or counting with an agreed result, ends the game on
// every side.
#include "KQE2EClient.h"
#include "go/CKQGoSGFInfo.h"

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
        alice = client(QStringLiteral("alice"));
        bob = client(QStringLiteral("bob"));
        carol = client(QStringLiteral("carol"));
    }
    // Up to the start: the room on every side, alice's guess, and the game under way.
    void start()
    {
        for (TKQE2EClient* c : {alice.get(), bob.get(), carol.get()})
            ASSERT_FALSE(c->waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << c->id.toStdString() << "\n"
                                                                          << c->all().toStdString();
        ASSERT_GT(server->contest()->room(), 0);
        room = QString::number(server->contest()->room());
        // After the ready countdown the first player is asked to guess; only he is asked.
        ASSERT_FALSE(alice->waitFor(QStringLiteral("guess"), 10000).isEmpty()) << alice->all().toStdString();
        alice->shot(QStringLiteral("contest-guess.png"), QStringLiteral("guess"));
        alice->send(QStringLiteral("guess first"));
        EXPECT_TRUE(bob->waitFor(QStringLiteral("guess"), 200).isEmpty());
        // The right guess gives black: every side sees the same game and its own part in it
        // (black's board takes moves: mode 2).
        const QString black =
            stateWith(*alice, {QStringLiteral("role=1"), QStringLiteral("playing=1"), QStringLiteral("mode=2")});
        EXPECT_TRUE(black.contains(QStringLiteral("room=") + room)) << black.toStdString();
        ASSERT_TRUE(black.contains(QStringLiteral("playing=1"))) << black.toStdString() << "\n"
                                                                 << alice->all().toStdString();
        EXPECT_EQ(server->contest()->black(), QStringLiteral("alice"));
        const QString white = stateWith(*bob, {QStringLiteral("role=2"), QStringLiteral("playing=1")});
        ASSERT_TRUE(white.contains(QStringLiteral("playing=1"))) << white.toStdString() << "\n"
                                                                 << bob->all().toStdString();
        const QString watcher = stateWith(*carol, {QStringLiteral("role=-1"), QStringLiteral("status=3")});
        EXPECT_TRUE(watcher.contains(QStringLiteral("playing=0"))) << watcher.toStdString();
    }
    // Stones at the points, alice and bob in turn, each seen by the other player.
    void play(const QList<QPoint>& points)
    {
        for (const QPoint& p : points) {
            TKQE2EClient* player = moves % 2 == 0 ? alice.get() : bob.get();
            TKQE2EClient* other = moves % 2 == 0 ? bob.get() : alice.get();
            player->send(QStringLiteral("stone %1 %2").arg(p.x()).arg(p.y()));
            ++moves;
            const QString seen = stateWith(*other, {QStringLiteral("moves=%1 ").arg(moves)});
            EXPECT_TRUE(seen.contains(QStringLiteral("moves=%1 ").arg(moves))) << seen.toStdString() << "\n"
                                                                               << other->all().toStdString();
        }
    }
    // The game is over on every side.
    void expectOverEverywhere()
    {
        for (TKQE2EClient* c : {alice.get(), bob.get(), carol.get()}) {
            const QString st = stateWith(*c, {QStringLiteral("status=4")});
            EXPECT_TRUE(st.contains(QStringLiteral("status=4"))) << c->id.toStdString() << " " << st.toStdString();
        }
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

    std::unique_ptr<TKQE2EClient> alice, bob, carol;
    QString room;
    int moves = 0;
};

} // namespace

TEST_F(ContestGame, GuessStartMovesWatcherDelayAndResignation)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    play({{3, 3}, {15, 15}, {3, 15}, {15, 3}});
    alice->shot(QStringLiteral("contest-black.png"));

    // The watcher has every move but is shown none of the last ten.
    const QString followed = stateWith(*carol, {QStringLiteral("moves=%1 ").arg(moves)});
    EXPECT_TRUE(followed.contains(QStringLiteral("moves=%1 shown=0 ").arg(moves))) << followed.toStdString();
    carol->shot(QStringLiteral("contest-watcher.png"));

    // A pass goes through the server like a move, to the watcher too.
    alice->send(QStringLiteral("pass"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->contest()->moves() == moves + 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send carol 1:5102 [") + room); }, 3000));

    // White resigns: black wins, and the game is over on every side.
    bob->send(QStringLiteral("resign"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 5000));
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, QStringLiteral("alice"));
    expectOverEverywhere();
    alice->shot(QStringLiteral("contest-over.png"));
}

TEST_F(ContestGame, CountingWithAnAgreedResult)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    play({{3, 3}, {15, 15}});

    // Black asks, white agrees (every question is answered yes), both finish their marks;
    // black proposes the counted result and white accepts it.
    alice->send(QStringLiteral("count"));
    for (TKQE2EClient* c : {alice.get(), bob.get()}) {
        const QString st = stateWith(*c, {QStringLiteral("mode=3")});
        ASSERT_TRUE(st.contains(QStringLiteral("mode=3"))) << c->id.toStdString() << " " << st.toStdString();
    }
    alice->send(QStringLiteral("counted"));
    bob->send(QStringLiteral("counted"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send bob 1:5114 [") + room); }, 5000))
        << alice->all().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 5000))
        << bob->all().toStdString();
    // The two stones on an empty board leave the komi to decide: white wins.
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, QStringLiteral("bob"));
    EXPECT_TRUE(logHas(QStringLiteral("send carol 1:5104 [") + room));
    expectOverEverywhere();
}

// The server goes away in the middle of the game: both players keep the game so far as
// a record marked unfinished; the watcher keeps none.
TEST_F(ContestGame, ALostServerKeepsThePlayersRecords)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    play({{3, 3}, {15, 15}, {3, 15}});
    ASSERT_FALSE(HasFatalFailure());
    server.reset();
    for (TKQE2EClient* c : {alice.get(), bob.get()}) {
        QString line;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                c->send(QStringLiteral("records"));
                line = c->waitFor(QStringLiteral("records "), 500);
                return line.size() > 8;
            },
            10000))
            << c->all().toStdString();
        const QStringList paths = line.mid(8).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        ASSERT_EQ(paths.size(), 1) << line.toStdString();
        TKQGoSGFInfo r;
        ASSERT_GT(r.loadFromFile(paths[0]), 0) << paths[0].toStdString();
        EXPECT_EQ(r.stone_id.size(), 3);
        EXPECT_TRUE(r.game_result.startsWith(QStringLiteral("Unfinished"))) << r.game_result.toStdString();
    }
    carol->send(QStringLiteral("records"));
    EXPECT_EQ(carol->waitFor(QStringLiteral("records ")), QStringLiteral("records "));
}
