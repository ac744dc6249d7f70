// A broadcast made on a relayed game of each chess game, in whole clients (one process each):
// the operator (a manager, here a client of the protocol classes) names alice the game's
// commentator; she makes the broadcast from the hall's room-creation dialog and her
// commentator's room opens on the running game; bob, who may not make it, enters it as the
// audience; the operator's next move reaches both rooms' boards.
#include "KQE2EClient.h"
#include "KQE2EPeer.h"

namespace {

struct RelayCase
{
    const char* word; // the test client's command of the game's broadcast rooms
    qint32 game;      // the server's --relay-game: 1 Chinese chess, 2 chess
    KQTrs auth, move;
    QStringList next; // the first side's next move and both clocks
    friend void PrintTo(const RelayCase& c, std::ostream* os) { *os << c.word; }
};

class RelayBroadcastClients : public TKQE2EBroadcastTest, public ::testing::WithParamInterface<RelayCase>
{
protected:
    RelayBroadcastClients() : TKQE2EBroadcastTest(QLatin1String(GetParam().word)) {}
};

} // namespace

TEST_P(RelayBroadcastClients, TheCommentatorMakesItFromTheHallAndTheMovesReachBothRooms)
{
    const RelayCase& c = GetParam();
    TKQLocalServerOptions o;
    o.relayGame = c.game;
    o.contestManagers = {QStringLiteral("boss")};
    startServer(o);
    const QString rm = QString::number(server->relayRooms().first());
    TKQE2EPeer boss(server->gamePort(), QStringLiteral("boss"));
    ASSERT_TRUE(boss.login());
    boss.request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    boss.request(c.auth, {rm, "alice"});
    ASSERT_TRUE(
        boss.waitFor(QStringLiteral("dts_%1CRspVRGmAuzhBocUsid(%2,alice)").arg(c.game == 2 ? 'I' : 'C').arg(rm)))
        << boss.calls.join(u'\n').toStdString();

    alice = client(QStringLiteral("alice"));
    bob = client(QStringLiteral("bob"));
    // Bob is not the game's commentator: no room opens for him.
    bob->send(QStringLiteral("broadcaston %1").arg(c.game));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("refused: a broadcast of bob")); }, 8000));
    EXPECT_TRUE(server->relayBroadcastRooms().isEmpty());

    alice->send(QStringLiteral("broadcaston %1").arg(c.game));
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 3"), 10000).isEmpty()) << alice->all().toStdString();
    ASSERT_EQ(server->relayBroadcastRooms().size(), 1);
    const QString boc = QString::number(server->relayBroadcastRooms().first());
    bocState(*alice, {QStringLiteral("type=5"), QStringLiteral("room=") + boc, QStringLiteral("phase=2"),
                      QStringLiteral("live=6")});
    bob->send(QStringLiteral("enter ") + boc);
    EXPECT_FALSE(bob->waitFor(QStringLiteral("tabs 3"), 10000).isEmpty()) << bob->all().toStdString();
    bocState(*bob, {QStringLiteral("type=6"), QStringLiteral("phase=2"), QStringLiteral("live=6"),
                    QStringLiteral("owner=alice")});
    alice->shot(QStringLiteral("relay_broadcast_%1_commentator.png").arg(QLatin1String(c.word)));

    boss.request(c.move, QStringList{rm} + c.next);
    bothAt({QStringLiteral("live=7"), QStringLiteral("record=7")});
    bob->shot(QStringLiteral("relay_broadcast_%1_audience.png").arg(QLatin1String(c.word)));
}

INSTANTIATE_TEST_SUITE_P(BothChessGames, RelayBroadcastClients,
                         ::testing::Values(RelayCase{"ccboc",
                                                     1,
                                                     KQTrs::TKQAct_CCVRAUTHBOC,
                                                     KQTrs::TKQAct_CCVRGmGoStone,
                                                     {"6", "6", "6", "5", "3500", "3", "3480", "3"}},
                                           RelayCase{"icboc",
                                                     2,
                                                     KQTrs::TKQAct_ICVRAUTHBOC,
                                                     KQTrs::TKQAct_ICVRGmGoStone,
                                                     {"1", "3", "0", "4", "0", "3500", "3", "3480", "3"}}),
                         [](const auto& info) { return std::string(info.param.word); });
