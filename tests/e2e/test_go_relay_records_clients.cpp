// The Go relayed-game record list in a whole client (one process): a contest manager (a
// client of the protocol classes) relays a Go game to its end and saves it; in the record
// review room's server record dialog a user finds it by a player's name, sees its row and
// opens it on the review board. A search for a name nobody played under answers an empty
// page: the dialog says so and lists nothing, as does the broadcast list with no broadcast
// over yet.
#include "KQE2EClient.h"
#include "KQE2EPeer.h"

namespace {

class GoRelayRecordsClient : public TKQE2EServerTest
{};

} // namespace

TEST_F(GoRelayRecordsClient, TheReviewRoomFindsAndOpensTheSavedRelayedGame)
{
    TKQLocalServerOptions o;
    o.contestManagers = {QStringLiteral("boss")};
    startServer(o);
    TKQE2EPeer boss(server->gamePort(), QStringLiteral("boss"));
    ASSERT_TRUE(boss.login());
    boss.request(KQTrs::TKQGONTAct_CrtVirGmRm, {"Final relay", ""});
    ASSERT_TRUE(boss.waitFor(QStringLiteral("dts_GORspCrtVRGmRm("))) << boss.calls.join(u'\n').toStdString();
    const QString rm =
        boss.callsStartingWith(QStringLiteral("dts_GORspCrtVRGmRm(")).first().section(u'(', 1).section(u')', 0, 0);
    boss.request(KQTrs::TKQGONTAct_UpVirGmInfo,
                 {rm, "Honinbo", "f1", "9d", "Meijin", "f2", "8d", "Title match", "3600", "60", "3", "6.5", "Round 1"});
    boss.request(KQTrs::TKQGONTAct_VirRmGmStart, {rm});
    ASSERT_TRUE(boss.waitFor(QStringLiteral("dts_GORspVRGmStart(%1,T)").arg(rm)))
        << boss.calls.join(u'\n').toStdString();
    boss.request(KQTrs::TKQGONTAct_VirGmGoStone, {rm, "1", "3", "3", "3590", "3", "3600", "3"});
    boss.request(KQTrs::TKQGONTAct_VirGmGoStone, {rm, "2", "15", "15", "3590", "3", "3580", "3"});
    boss.request(KQTrs::TKQGONTAct_VirRmGmOver, {rm, "B+R", "", "1"});
    boss.request(KQTrs::TKQAct_VRSVQP, {rm});
    ASSERT_TRUE(boss.waitFor(QStringLiteral("dts_GORspVRGmSvQP(%1,T)").arg(rm)))
        << boss.calls.join(u'\n').toStdString();

    auto carol = client(QStringLiteral("carol"));
    carol->send(QStringLiteral("goqp list relayed name Honinbo"));
    const QString found = carol->waitFor(QStringLiteral("goqp rows="), 15000);
    EXPECT_TRUE(found.startsWith(QLatin1String("goqp rows=1 "))) << carol->all().toStdString();
    for (const char* shown : {"|Title match|", "|Meijin|8d|Honinbo|9d|B+R|2"})
        EXPECT_TRUE(found.contains(QLatin1String(shown))) << found.toStdString();
    carol->send(QStringLiteral("goqp open relayed 0"));
    EXPECT_EQ(carol->waitFor(QStringLiteral("goqp moves="), 10000), QStringLiteral("goqp moves=2 black=Honinbo"))
        << carol->all().toStdString();

    for (const char* empty : {"goqp list relayed name Nobody", "goqp list broadcast all"}) {
        carol->send(QLatin1String(empty));
        EXPECT_EQ(carol->waitFor(QStringLiteral("goqp rows="), 10000), QStringLiteral("goqp rows=0 first="))
            << empty << carol->all().toStdString();
        EXPECT_EQ(carol->waitFor(QStringLiteral("box "), 2000), QStringLiteral("box No records were found."))
            << empty << carol->all().toStdString();
    }
}
