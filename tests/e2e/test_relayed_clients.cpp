// The relayed-game consoles of both chess games end to end: the operator's client enters
// the local server's running relayed game from the hall, and its moves arrive on the
// console's board with the turn after them; the operator enters the next move, leaves
// keeping the room, and entering again shows the move kept.
#include "KQE2EClient.h"

namespace {

struct RelayCase
{
    const char* name;
    qint32 game;      // the server's --relay-game: 1 Chinese chess, 2 chess
    qint32 chessType; // the console's
    const char* next; // the first side's next move: x1 y1 x2 y2
};

class RelayedClients : public TKQE2EBroadcastTest, public ::testing::WithParamInterface<RelayCase>
{
protected:
    RelayedClients() : TKQE2EBroadcastTest(QStringLiteral("vrgm")) {}
};

TEST_P(RelayedClients, TheOperatorEntersFromTheHallAndTheMovesArrive)
{
    const RelayCase& c = GetParam();
    TKQLocalServerOptions o;
    o.relayGame = c.game;
    o.contestManagers = {QStringLiteral("alice")}; // a manager operates relayed games
    startServer(o);
    ASSERT_EQ(server->relayRooms().size(), 1);
    const QString rm = QString::number(server->relayRooms().first());
    alice = client(QStringLiteral("alice"));
    alice->send(QStringLiteral("enter ") + rm);
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 3"), 10000).isEmpty()) << alice->all().toStdString();
    const QString chess = QStringLiteral("chess=%1").arg(c.chessType);
    bocState(*alice, {chess, QStringLiteral("room=") + rm, QStringLiteral("mode=2"), QStringLiteral("moves=6"),
                      QStringLiteral("turn=first")});
    alice->shot(QStringLiteral("relayed_%1_entered.png").arg(QLatin1String(c.name)));

    alice->send(QStringLiteral("vrgm move ") + QLatin1String(c.next));
    bocState(*alice, {QStringLiteral("moves=7"), QStringLiteral("turn=black")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("relayed room %1: move 7").arg(rm)); }, 5000));

    alice->send(QStringLiteral("vrgm leave"));
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 2"), 10000).isEmpty()) << alice->all().toStdString();
    alice->send(QStringLiteral("enter ") + rm);
    bocState(*alice, {chess, QStringLiteral("moves=7"), QStringLiteral("turn=black")});

    // A user who is no manager is not let in (the hall leaves the room alone).
    bob = client(QStringLiteral("bob"));
    bob->send(QStringLiteral("enter ") + rm);
    bob->send(QStringLiteral("vrgm state"));
    EXPECT_TRUE(bob->waitFor(QStringLiteral("vrgm "), 1500).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothChessGames, RelayedClients,
                         ::testing::Values(RelayCase{"cchess", 1, 1, "6 6 6 5"}, RelayCase{"ichess", 2, 2, "1 3 0 4"}),
                         [](const ::testing::TestParamInfo<RelayCase>& i) { return std::string(i.param.name); });

} // namespace
