// The operator's console of a relayed Go game on the local server, through clients built
// from the client's own protocol classes: a manager creates the room, sets the game's
// information, starts it, enters moves, a pass and a take-back, leaves and finds the game as
// it stands when he enters again; a user who is no manager creates nothing and is not let in.
#include "KQE2EPeerTest.h"

namespace {

class LocalGoConsole : public TKQE2EPeerTest
{
protected:
    void SetUp() override
    {
        options.contestManagers = {QStringLiteral("boss")};
        start();
    }
};

} // namespace

TEST_F(LocalGoConsole, AManagerRelaysAGameAndFindsItAgain)
{
    auto boss = login(QStringLiteral("boss"));
    auto bob = login(QStringLiteral("bob"));
    const int rooms = int(server->hall().rooms.size());
    bob->request(KQTrs::TKQGONTAct_CrtVirGmRm, {"Bob's relay", ""});
    EXPECT_FALSE(bob->cameWithin("dts_GORspCrtVRGmRm", 300));
    EXPECT_EQ(int(server->hall().rooms.size()), rooms);

    boss->request(KQTrs::TKQGONTAct_CrtVirGmRm, {"Title match, game 1", ""});
    ASSERT_TRUE(boss->waitFor("dts_GORspCrtVRGmRm(")) << joined(boss->calls);
    const QString rm = boss->callsStartingWith("dts_GORspCrtVRGmRm(").first().section(u'(', 1).section(u')', 0, 0);
    // Starting before the game has a name is refused.
    boss->request(KQTrs::TKQGONTAct_VirRmGmStart, {rm});
    EXPECT_TRUE(boss->waitFor("dts_GORspVRGmStart(" + rm + ",F)")) << joined(boss->calls);
    boss->request(KQTrs::TKQGONTAct_UpVirGmInfo, {rm, "Honinbo", "f1", "9d", "Meijin", "f2", "8d", "Title match",
                                                  "3600", "60", "3", "6.5", "Round 1"});
    EXPECT_TRUE(boss->waitFor("dts_GORspUPVRGmInfo(" + rm + ",T)")) << joined(boss->calls);
    boss->calls.clear();
    boss->request(KQTrs::TKQGONTAct_VirRmGmStart, {rm});
    EXPECT_TRUE(boss->waitFor("dts_GORspVRGmStart(" + rm + ",T)")) << joined(boss->calls);
    // The information may not change once the game runs.
    boss->request(KQTrs::TKQGONTAct_UpVirGmInfo, {rm, "X", "", "", "Y", "", "", "Z", "1", "1", "1", "", ""});
    EXPECT_TRUE(boss->waitFor("dts_GORspUPVRGmInfo(" + rm + ",F)")) << joined(boss->calls);

    boss->request(KQTrs::TKQGONTAct_VirGmGoStone, {rm, "1", "3", "3", "3590", "3", "3600", "3"});
    boss->request(KQTrs::TKQGONTAct_VirGmGoStone, {rm, "2", "15", "15", "3590", "3", "3580", "3"});
    boss->request(KQTrs::TKQGONTAct_VirGmGoStone, {rm, "1", "4", "4", "3590", "3", "3580", "3"});
    boss->request(KQTrs::TKQGONTAct_VirGmRegret, {rm});
    boss->request(KQTrs::TKQGONTAct_VirGmPassOne, {rm});
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->hall().rooms.value(rm.toInt()).stones.size() == 3; }));
    // A user who is not the room's operator changes nothing.
    bob->request(KQTrs::TKQGONTAct_VirGmGoStone, {rm, "1", "9", "9", "1", "1", "1", "1"});
    QTest::qWait(200);
    EXPECT_EQ(server->hall().rooms.value(rm.toInt()).stones.size(), 3u);

    // Leaving keeps the room; entering again gives the game as it stands.
    boss->request(KQTrs::TKQAct_EXTVRMTRM, {rm});
    bob->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    boss->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    EXPECT_TRUE(boss->waitFor("dts_GORspVRGmCmAgn(" + rm +
                              ",Honinbo,f1,9d,Meijin,f2,8d,Title match,3600,60,3,6.5,Round 1,2,F,,,3590,3,3580,3,"
                              "{<1/3/3>;<2/15/15>;<1/-1/-1>})"))
        << joined(boss->calls);
    EXPECT_TRUE(bob->callsStartingWith("dts_GORspVRGmCmAgn").isEmpty());

    boss->request(KQTrs::TKQAct_VRAUTHBOC, {rm, "carol"});
    EXPECT_TRUE(boss->waitFor("dts_GORspVRGmAuzhBocUsid(" + rm + ",carol)"));
    boss->request(KQTrs::TKQAct_VRSVQP, {rm});
    EXPECT_TRUE(boss->waitFor("dts_GORspVRGmSvQP(" + rm + ",F)")) << "saved only once over";
    boss->request(KQTrs::TKQGONTAct_VirRmGmOver, {rm, "B+R", "", "1"});
    EXPECT_TRUE(boss->waitFor("dts_GORspVRGmOver(" + rm + ",T)"));
    boss->request(KQTrs::TKQAct_VRSVQP, {rm});
    EXPECT_TRUE(boss->waitFor("dts_GORspVRGmSvQP(" + rm + ",T)"));
    boss->request(KQTrs::TKQAct_EXTVRDELRM, {rm});
    EXPECT_TRUE(bob->waitFor("dRec_Grl_RoomDestroy(" + rm + ")")) << joined(bob->calls);
}
