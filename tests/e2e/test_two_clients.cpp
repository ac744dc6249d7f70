// Two whole clients, each in its own process, against the local server: one asks the
// other to play, the other accepts, both get the play room, the owner proposes the
// conditions, the challenger agrees, the game starts on both sides, moves and a pass
// cross, and a resignation ends it.
#include "KQE2EClient.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using Client = TKQE2EClient;

class TwoClients : public TKQE2EServerTest
{
protected:
    void SetUp() override { startServer({}); }
};

} // namespace

TEST_F(TwoClients, RequestAcceptArrangeAndStart)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    ASSERT_FALSE(HasFatalFailure());
    // Both see the other in the hall before asking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send alice 2:105")); }, 5000));

    alice->send(QStringLiteral("apply bob"));
    const QString invitation = bob->waitFor(QStringLiteral("invitation "));
    ASSERT_FALSE(invitation.isEmpty()) << bob->all().toStdString();
    EXPECT_TRUE(invitation.contains(QStringLiteral("alice"))) << invitation.toStdString();
    bob->shot(QStringLiteral("invitation.png"), QStringLiteral("invitation"));
    bob->send(QStringLiteral("invitation accept"));

    // The server opens the room for both: a tab on each side, the owner proposes.
    ASSERT_FALSE(alice->waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << alice->all().toStdString();
    ASSERT_FALSE(bob->waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << bob->all().toStdString();
    ASSERT_FALSE(alice->waitFor(QStringLiteral("request first ")).isEmpty()) << alice->all().toStdString();
    alice->shot(QStringLiteral("proposal.png"), QStringLiteral("request"));
    alice->send(QStringLiteral("request agree"));
    ASSERT_FALSE(bob->waitFor(QStringLiteral("request answer ")).isEmpty()) << bob->all().toStdString();
    bob->shot(QStringLiteral("answer.png"), QStringLiteral("request"));
    bob->send(QStringLiteral("request agree"));

    // The start reaches both: the owner drew the colours and told the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send bob 0:606")); }, 5000));
    Client* black = nullptr;
    Client* white = nullptr;
    QString room;
    for (Client* c : {alice.get(), bob.get()}) {
        c->send(QStringLiteral("state"));
        const QString st = c->waitFor(QStringLiteral("state "));
        EXPECT_TRUE(st.contains(QStringLiteral("arranging=0"))) << st.toStdString();
        EXPECT_TRUE(st.contains(QStringLiteral("playing=1"))) << st.toStdString();
        const QString r = st.section(QLatin1Char(' '), 2, 2).section(QLatin1Char('='), 1);
        EXPECT_TRUE(room.isEmpty() || room == r) << st.toStdString();
        room = r;
        (st.contains(QStringLiteral("colour=1")) ? black : white) = c;
    }
    ASSERT_TRUE(black && white) << alice->all().toStdString() << "\n" << bob->all().toStdString();

    // Moves and a pass go to the other side; a resignation ends the game.
    auto stonesAt = [](Client& c, const QString& count) {
        return QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("state"));
                return c.waitFor(QStringLiteral("state "), 500).contains(QStringLiteral("stones=") + count);
            },
            5000);
    };
    black->send(QStringLiteral("stone 3 3"));
    EXPECT_TRUE(stonesAt(*white, QStringLiteral("1"))) << white->all().toStdString();
    white->send(QStringLiteral("stone 15 15"));
    EXPECT_TRUE(stonesAt(*black, QStringLiteral("2"))) << black->all().toStdString();
    black->shot(QStringLiteral("playroom.png"));
    black->send(QStringLiteral("pass"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return logHas(QStringLiteral("recv ") + black->id + QStringLiteral(" 0:704")); }, 5000));
    white->send(QStringLiteral("resign"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 5000));
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, black->id);
}
