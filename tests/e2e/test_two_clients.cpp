// Two whole clients, each in its own process, against the local server: one asks the
// other to play, the other accepts, both get the play room, the owner proposes the
// conditions, the challenger agrees, the game starts on both sides, moves and passes
// cross; a resignation ends one game, counting to an agreed result another, after which
// both clients hold the same record and another Go program reads its position.
#include "KQE2EClient.h"
#include "go/CKQGoSGFInfo.h"
#include "support/KQGnuGo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Client = TKQE2EClient;

class TwoClients : public TKQE2EServerTest
{
protected:
    void SetUp() override { startServer({}); }

    // Whether the client's state line comes to hold part (within 8 s).
    static bool stateHas(Client& c, const QString& part)
    {
        return QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("state"));
                return c.waitFor(QStringLiteral("state "), 500).contains(part);
            },
            8000);
    }
    // Whether the client's board comes to hold count moves.
    static bool stonesAt(Client& c, int count) { return stateHas(c, QStringLiteral("stones=%1 ").arg(count)); }
    // Alice and Bob log in, meet and start a game.
    void startGame()
    {
        alice = client(QStringLiteral("alice"));
        bob = client(QStringLiteral("bob"));
        ASSERT_FALSE(HasFatalFailure());
        meetAndStart(*alice, *bob, black, white, room);
    }
    std::unique_ptr<Client> alice, bob;
    Client* black = nullptr;
    Client* white = nullptr;
    QString room;

    // Alice asks Bob to play, both agree the conditions and the game starts: black and white
    // are the two clients by the colour drawn, room the play room's number.
    void meetAndStart(Client& alice, Client& bob, Client*& black, Client*& white, QString& room)
    {
        // Both see the other in the hall before asking.
        ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send alice 2:105")); }, 5000));

        alice.send(QStringLiteral("apply bob"));
        const QString invitation = bob.waitFor(QStringLiteral("invitation "));
        ASSERT_FALSE(invitation.isEmpty()) << bob.all().toStdString();
        EXPECT_TRUE(invitation.contains(QStringLiteral("alice"))) << invitation.toStdString();
        bob.shot(QStringLiteral("invitation.png"), QStringLiteral("invitation"));
        bob.send(QStringLiteral("invitation accept"));

        // The server opens the room for both: a tab on each side, the owner proposes.
        ASSERT_FALSE(alice.waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << alice.all().toStdString();
        ASSERT_FALSE(bob.waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << bob.all().toStdString();
        ASSERT_FALSE(alice.waitFor(QStringLiteral("request first ")).isEmpty()) << alice.all().toStdString();
        alice.shot(QStringLiteral("proposal.png"), QStringLiteral("request"));
        alice.send(QStringLiteral("request agree"));
        ASSERT_FALSE(bob.waitFor(QStringLiteral("request answer ")).isEmpty()) << bob.all().toStdString();
        bob.shot(QStringLiteral("answer.png"), QStringLiteral("request"));
        bob.send(QStringLiteral("request agree"));

        // The start reaches both: the owner drew the colours and told the server.
        ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send bob 0:606")); }, 5000));
        for (Client* c : {&alice, &bob}) {
            c->send(QStringLiteral("state"));
            const QString st = c->waitFor(QStringLiteral("state "));
            EXPECT_TRUE(st.contains(QStringLiteral("arranging=0"))) << st.toStdString();
            EXPECT_TRUE(st.contains(QStringLiteral("playing=1"))) << st.toStdString();
            const QString r = st.section(QLatin1Char(' '), 2, 2).section(QLatin1Char('='), 1);
            EXPECT_TRUE(room.isEmpty() || room == r) << st.toStdString();
            room = r;
            (st.contains(QStringLiteral("colour=1")) ? black : white) = c;
        }
        ASSERT_TRUE(black && white) << alice.all().toStdString() << "\n" << bob.all().toStdString();
    }
};

TEST_F(TwoClients, RequestAcceptArrangeAndStart)
{
    startGame();
    ASSERT_FALSE(HasFatalFailure());

    // Moves and a pass go to the other side; a resignation ends the game.
    black->send(QStringLiteral("stone 3 3"));
    EXPECT_TRUE(stonesAt(*white, 1)) << white->all().toStdString();
    white->send(QStringLiteral("stone 15 15"));
    EXPECT_TRUE(stonesAt(*black, 2)) << black->all().toStdString();
    black->shot(QStringLiteral("playroom.png"));
    black->send(QStringLiteral("pass"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return logHas(QStringLiteral("recv ") + black->id + QStringLiteral(" 0:704")); }, 5000));
    white->send(QStringLiteral("resign"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 5000));
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, black->id);
}

TEST_F(TwoClients, CountedToTheEndBothKeepTheSameRecord)
{
    startGame();
    ASSERT_FALSE(HasFatalFailure());
    // A few moves each, then both pass.
    const int moves[][2] = {{3, 3}, {15, 15}, {15, 3}, {3, 15}, {9, 9}, {9, 3}};
    int n = 0;
    for (const auto& m : moves) {
        Client* mover = n % 2 ? white : black;
        mover->send(QStringLiteral("stone %1 %2").arg(m[0]).arg(m[1]));
        ++n;
        ASSERT_TRUE(stonesAt(*(n % 2 ? white : black), n)) << black->all().toStdString();
    }
    // Each passes once the other's move has reached him (before that it is not his turn).
    black->send(QStringLiteral("pass"));
    ASSERT_TRUE(stonesAt(*white, 7)) << white->all().toStdString();
    white->send(QStringLiteral("pass"));
    ASSERT_TRUE(stonesAt(*black, 8)) << black->all().toStdString();

    // Counting: asked, agreed (every question is answered yes), both finish marking, the
    // owner's result is accepted and the game is over on both sides.
    // The player to move (black, after the two passes) asks.
    black->send(QStringLiteral("count"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return logHas(QStringLiteral("recv ") + white->id + QStringLiteral(" 0:802")); }, 5000))
        << log.join(QLatin1Char('\n')).toStdString();
    for (Client* c : {alice.get(), bob.get()}) {
        ASSERT_TRUE(stateHas(*c, QStringLiteral("mode=3"))) << c->all().toStdString();
        c->send(QStringLiteral("counted"));
    }
    const auto over = [&](Client& c) { return stateHas(c, QStringLiteral("playing=0")); };
    EXPECT_TRUE(over(*alice)) << alice->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(over(*bob)) << bob->all().toStdString();
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).status, KQRoomStatus::Over);

    // Both records hold the same moves and passes.
    QList<QList<TKQGoStone>> records;
    QStringList texts;
    for (Client* c : {alice.get(), bob.get()}) {
        c->send(QStringLiteral("sgf"));
        const QString text = c->waitFor(QStringLiteral("sgf ")).mid(4);
        texts << text;
        TKQGoSGFInfo sgf;
        ASSERT_GT(sgf.loadFromString(text, false), 0) << text.toStdString();
        records << sgf.stone_id;
    }
    ASSERT_EQ(records[0].size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(records[0][i].pos_x, records[1][i].pos_x) << i;
        EXPECT_EQ(records[0][i].pos_y, records[1][i].pos_y) << i;
        EXPECT_EQ(records[0][i].st_color, records[1][i].st_color) << i;
    }

    // Another Go program reads the same final position (GNU Go over GTP, when installed).
    if (kqGnuGoProgram().isEmpty())
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.sgf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texts[0].toUtf8());
    f.close();
    const QStringList answers = kqGnuGoAnswers(path, "list_stones black\nlist_stones white\n");
    ASSERT_GE(answers.size(), 2);
    // The moves captured nothing: each side's stones are its moves.
    for (int colour : {1, 2}) {
        QStringList expected;
        for (int i = colour - 1; i < 6; i += 2)
            expected << QString(QLatin1String("ABCDEFGHJKLMNOPQRST")[moves[i][0]]) + QString::number(19 - moves[i][1]);
        QStringList got = answers[colour - 1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        expected.sort();
        got.sort();
        EXPECT_EQ(got, expected) << colour;
    }
}

} // namespace
