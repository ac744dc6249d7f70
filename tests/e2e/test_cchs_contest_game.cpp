// Chinese-chess contest games with whole clients, each in its own process, against the
// local server: the server opens the contest room for two players and a watcher; the
// players' rooms open in their full-screen windows, the watcher's on a tab; the first
// player guesses, the game starts with the colours the guess gave, moves reach the other
// player at once and the watcher eight plies behind; a resignation or an agreed draw ends
// the game on every side, and the players' windows turn into ordinary windows.
#include "KQE2EClient.h"
#include "../ccroom/test_cczrcnt_support.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class CChsContestGame : public TKQE2EServerTest
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.contest = {QStringLiteral("alice"), QStringLiteral("bob"), QStringLiteral("carol")};
        o.contestReady = 1;
        o.contestGame = 1;
        startServer(o);
        alice = client(QStringLiteral("alice"));
        bob = client(QStringLiteral("bob"));
        carol = client(QStringLiteral("carol"));
    }
    // The contest state line of c once it contains every part, or the last one seen.
    static QString stateWith(TKQE2EClient& c, const QStringList& parts, int ms = 10000)
    {
        QString last;
        (void)QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("cccnt state"));
                last = c.waitFor(QStringLiteral("cccnt room="), 500);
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
        const QString red = stateWith(*alice, {QStringLiteral("role=1"), QStringLiteral("playing=1")});
        ASSERT_TRUE(red.contains(QStringLiteral("playing=1"))) << red.toStdString() << "\n"
                                                               << alice->all().toStdString();
        EXPECT_TRUE(red.contains(QStringLiteral("full=1"))) << "a player's game runs full screen";
        EXPECT_EQ(server->contest()->black(), QStringLiteral("alice")) << "the first mover";
        const QString black = stateWith(*bob, {QStringLiteral("role=2"), QStringLiteral("playing=1")});
        ASSERT_TRUE(black.contains(QStringLiteral("playing=1"))) << black.toStdString();
        const QString watcher = stateWith(*carol, {QStringLiteral("role=-1"), QStringLiteral("status=3")});
        EXPECT_TRUE(watcher.contains(QStringLiteral("full=0"))) << "a watcher's room is a tab";
    }
    void play(int n)
    {
        for (int i = 0; i < n; ++i) {
            const CSCCMovPs& m = ccQuietGame()[moves];
            TKQE2EClient* player = moves % 2 == 0 ? alice.get() : bob.get();
            TKQE2EClient* other = moves % 2 == 0 ? bob.get() : alice.get();
            player->send(QStringLiteral("cccnt move %1 %2 %3 %4")
                             .arg(m.src_pos.x())
                             .arg(m.src_pos.y())
                             .arg(m.dst_pos.x())
                             .arg(m.dst_pos.y()));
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

    std::unique_ptr<TKQE2EClient> alice, bob, carol;
    QString room;
    int moves = 0;
};

} // namespace

TEST_F(CChsContestGame, GuessMovesWatcherDelayAndResignation)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    play(10);
    ASSERT_FALSE(HasFatalFailure());
    const QString followed = stateWith(*carol, {QStringLiteral("moves=10 ")});
    EXPECT_TRUE(followed.contains(QStringLiteral("moves=10 shown=2 "))) << followed.toStdString();
    // The watcher's study window holds only the moves he was shown.
    carol->send(QStringLiteral("cccnt study"));
    const QString study = carol->waitFor(QStringLiteral("cccnt study"));
    EXPECT_TRUE(study.contains(QStringLiteral("shown=1 moves=2"))) << study.toStdString();
    alice->send(QStringLiteral("cccnt shot ") + QString::fromLocal8Bit(qgetenv("KQ_SHOT_DIR")) +
                QStringLiteral("/cccontest-red.png"));
    // Black resigns (the question is answered yes): red wins on every side.
    bob->send(QStringLiteral("cccnt resign"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 8000))
        << bob->all().toStdString();
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, QStringLiteral("alice"));
    expectOverEverywhere(QStringLiteral("result=Red wins by resignation"));
    // After the end the watcher has every move, in the study window too.
    EXPECT_TRUE(stateWith(*carol, {QStringLiteral("shown=10 ")}).contains(QStringLiteral("shown=10 ")));
    carol->send(QStringLiteral("cccnt study"));
    const QString after = carol->waitFor(QStringLiteral("cccnt study"));
    EXPECT_TRUE(after.contains(QStringLiteral("shown=1 moves=10"))) << after.toStdString();
}

TEST_F(CChsContestGame, AnAgreedDraw)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    play(3);
    ASSERT_FALSE(HasFatalFailure());
    // Black offers on his turn; red agrees (every question is answered yes).
    bob->send(QStringLiteral("cccnt draw"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send alice 1:22004 [") + room); }, 8000))
        << bob->all().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 8000))
        << alice->all().toStdString();
    expectOverEverywhere(QStringLiteral("status=4"));
}
