#pragma once
// What the end-to-end runs of both chess contest games share: the local server runs a
// contest game of the chosen chess game for alice and bob (carol watches); the fixture
// reads the clients' contest state lines ("cccnt" or "iccnt"), waits for the guess and the
// start with the roles and windows it gave, plays moves that the other player sees at
// once, and checks the end on every side.
#include "KQE2EClient.h"

#include <QTest>
#include <gtest/gtest.h>

class TKQChessContestE2E : public TKQE2EServerTest
{
protected:
    // game: 1 Chinese chess, 2 chess; tag: the client's contest command.
    void open(qint32 game, const QString& tag)
    {
        m_tag = tag;
        TKQLocalServerOptions o;
        o.contest = {QStringLiteral("alice"), QStringLiteral("bob"), QStringLiteral("carol")};
        o.contestReady = 1;
        o.contestGame = game;
        startServer(o);
        alice = client(QStringLiteral("alice"));
        bob = client(QStringLiteral("bob"));
        carol = client(QStringLiteral("carol"));
    }
    // The command text of the game's move number i (from x, y, to x, y).
    virtual QString moveText(int i) const = 0;

    // The contest state line of c once it contains every part, or the last one seen.
    QString stateWith(TKQE2EClient& c, const QStringList& parts, int ms = 10000) const
    {
        QString last;
        (void)QTest::qWaitFor(
            [&] {
                c.send(m_tag + QStringLiteral(" state"));
                last = c.waitFor(m_tag + QStringLiteral(" room="), 500);
                return std::all_of(parts.begin(), parts.end(), [&](const QString& p) { return last.contains(p); });
            },
            ms);
        return last;
    }
    void start()
    {
        ASSERT_FALSE(alice->waitFor(QStringLiteral("guess"), 15000).isEmpty()) << alice->all().toStdString();
        alice->send(QStringLiteral("guess first"));
        ASSERT_GT(server->contest()->room(), 0);
        room = QString::number(server->contest()->room());
        const QString first = stateWith(*alice, {QStringLiteral("role=1"), QStringLiteral("playing=1")});
        ASSERT_TRUE(first.contains(QStringLiteral("playing=1"))) << first.toStdString() << "\n"
                                                                 << alice->all().toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("full=1"))) << "a player's game runs full screen";
        EXPECT_EQ(server->contest()->black(), QStringLiteral("alice")) << "the first mover";
        const QString second = stateWith(*bob, {QStringLiteral("role=2"), QStringLiteral("playing=1")});
        ASSERT_TRUE(second.contains(QStringLiteral("playing=1"))) << second.toStdString();
        const QString watcher = stateWith(*carol, {QStringLiteral("role=-1"), QStringLiteral("status=3")});
        EXPECT_TRUE(watcher.contains(QStringLiteral("full=0"))) << "a watcher's room is a tab";
    }
    void play(int n)
    {
        for (int i = 0; i < n; ++i) {
            TKQE2EClient* player = moves % 2 == 0 ? alice.get() : bob.get();
            TKQE2EClient* other = moves % 2 == 0 ? bob.get() : alice.get();
            player->send(m_tag + QStringLiteral(" move ") + moveText(moves));
            ++moves;
            const QString seen = stateWith(*other, {QStringLiteral("moves=%1 ").arg(moves)});
            ASSERT_TRUE(seen.contains(QStringLiteral("moves=%1 shown=%1 ").arg(moves))) << seen.toStdString() << "\n"
                                                                                        << other->all().toStdString();
        }
    }
    void expectOverEverywhere(const QString& resultPart)
    {
        for (TKQE2EClient* c : {alice.get(), bob.get(), carol.get()}) {
            const QString st = stateWith(*c, {QStringLiteral("status=4")});
            EXPECT_TRUE(st.contains(QStringLiteral("status=4"))) << c->id.toStdString() << " " << st.toStdString();
            EXPECT_TRUE(st.contains(resultPart)) << c->id.toStdString() << " " << st.toStdString();
        }
        for (TKQE2EClient* c : {alice.get(), bob.get()}) {
            const QString st = stateWith(*c, {QStringLiteral("full=2")});
            EXPECT_TRUE(st.contains(QStringLiteral("full=2"))) << "an ordinary window after the game";
        }
    }
    // The watcher's study window: shown, with that many moves.
    void expectWatcherStudy(int movesShown)
    {
        carol->send(m_tag + QStringLiteral(" study"));
        const QString study = carol->waitFor(m_tag + QStringLiteral(" study"));
        EXPECT_TRUE(study.contains(QStringLiteral("shown=1 moves=%1").arg(movesShown))) << study.toStdString();
    }

    std::unique_ptr<TKQE2EClient> alice, bob, carol;
    QString room;
    int moves = 0;

private:
    QString m_tag;
};
