// A Go player's connection drops during a game on the local server (clients built from the
// client's own protocol classes): the room is told, the rival's claim ends the game only once
// the wait is over, a return in time puts the player back into the game, and a game whose
// two players are gone is void.
#include "KQE2EPeerTest.h"

#include <gtest/gtest.h>

namespace {

class LocalAbsence : public TKQE2EPeerTest
{
protected:
    void start(qint32 wait)
    {
        options.absenceWait = wait;
        TKQE2EPeerTest::start();
    }
    const TKQLocalRoom room(const QString& rm) const { return server->hall().rooms.value(rm.toInt()); }
    // The user's connection drops without a word.
    static void drop(std::unique_ptr<TKQE2EPeer>& p)
    {
        p->socket.abort();
        p.reset();
    }
};

} // namespace

TEST_F(LocalAbsence, TheRivalsClaimEndsTheGameOnlyOnceTheWaitIsOver)
{
    start(1);
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    auto carol = login(QStringLiteral("carol"));
    const QString rm = startGame(*alice, *bob);
    ASSERT_FALSE(rm.isEmpty());
    carol->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    ASSERT_TRUE(alice->waitFor("dotrs_UserEnterRoom(" + rm + ",carol)"));

    drop(bob);
    EXPECT_TRUE(alice->waitFor("dotrs_DisConnectSomeOne(" + rm + ",bob,bob)")) << joined(alice->calls);
    EXPECT_TRUE(carol->waitFor("dotrs_DisConnectSomeOne(" + rm + ",bob,bob)"));
    EXPECT_EQ(room(rm).status, KQRoomStatus::Playing);
    EXPECT_EQ(room(rm).absent.toStdString(), "bob");

    // Too early, and from a watcher: the game goes on.
    alice->request(KQTrs::TKQGONTAct_DisConUserOverTime, {rm});
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("before the wait is over")); }));
    carol->request(KQTrs::TKQGONTAct_DisConUserOverTime, {rm});
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("ignored: a claim of carol")); }));
    EXPECT_EQ(room(rm).status, KQRoomStatus::Playing);
    EXPECT_TRUE(alice->callsStartingWith("dotrs_DisConnectUserGmLose").isEmpty());

    QTest::qWait(1100);
    alice->request(KQTrs::TKQGONTAct_DisConUserOverTime, {rm});
    EXPECT_TRUE(alice->waitFor("dotrs_DisConnectUserGmLose(" + rm + ",bob,bob)")) << joined(alice->calls);
    EXPECT_TRUE(carol->waitFor("dotrs_DisConnectUserGmLose(" + rm + ",bob,bob)"));
    EXPECT_EQ(room(rm).status, KQRoomStatus::Over);
    EXPECT_EQ(room(rm).winner.toStdString(), "alice");
    // Logging in after the end takes him back into nothing.
    auto back = login(QStringLiteral("bob"));
    EXPECT_FALSE(back->cameWithin("dotrs_GoUsCmBackToGmSelf", 300));
}

TEST_F(LocalAbsence, APlayerWhoLogsInAgainInTimeIsBackInHisGame)
{
    start(300);
    auto dave = login(QStringLiteral("dave"));
    auto erin = login(QStringLiteral("erin"));
    const QString rm = startGame(*dave, *erin); // dave black, to move
    ASSERT_FALSE(rm.isEmpty());
    dave->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "1", "3", "3", "1750", "3"});
    ASSERT_TRUE(erin->waitFor("dotrs_PlayGoStone(dave," + rm + ",3,3,1,1750,3)")) << joined(erin->calls);

    drop(erin);
    ASSERT_TRUE(dave->waitFor("dotrs_DisConnectSomeOne(" + rm + ",erin,erin)"));
    auto back = login(QStringLiteral("erin"));
    // The game as it stands for her (white, to move), her return for dave.
    ASSERT_TRUE(back->waitFor("dotrs_GoUsCmBackToGmSelf(" + rm + ",1750,3,")) << joined(back->calls);
    const QString self = back->callsStartingWith("dotrs_GoUsCmBackToGmSelf").value(0);
    EXPECT_TRUE(self.contains(QStringLiteral(",erin,F,dave,0,")) && self.contains(QStringLiteral(",{<1/3/3>},")) &&
                self.endsWith(QStringLiteral(",{dave;erin})")))
        << self.toStdString();
    ASSERT_TRUE(dave->waitFor("dotrs_GoUsCmBackToGmOther(" + rm + ",1750,3,")) << joined(dave->calls);
    EXPECT_TRUE(
        dave->callsStartingWith("dotrs_GoUsCmBackToGmOther").value(0).endsWith(QStringLiteral(",dave,erin,erin)")));
    EXPECT_TRUE(room(rm).absent.isEmpty());
    EXPECT_TRUE(room(rm).users.contains(QStringLiteral("erin")));
    // And plays on.
    back->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "2", "15", "15", "1790", "3"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return room(rm).stones.size() == 2; }));
    // Her claim against a rival who is there changes nothing.
    back->request(KQTrs::TKQGONTAct_DisConUserOverTime, {rm});
    EXPECT_FALSE(dave->cameWithin("dotrs_DisConnectUserGmLose", 300));
    EXPECT_EQ(room(rm).status, KQRoomStatus::Playing);
}

TEST_F(LocalAbsence, AGameWhosePlayersAreBothGoneIsVoid)
{
    start(300);
    auto fay = login(QStringLiteral("fay"));
    auto gus = login(QStringLiteral("gus"));
    auto hal = login(QStringLiteral("hal"));
    const QString rm = startGame(*fay, *gus);
    ASSERT_FALSE(rm.isEmpty());
    hal->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    ASSERT_TRUE(fay->waitFor("dotrs_UserEnterRoom(" + rm + ",hal)"));
    drop(gus);
    ASSERT_TRUE(hal->waitFor("dotrs_DisConnectSomeOne(" + rm + ",gus,gus)"));
    drop(fay);
    EXPECT_TRUE(hal->waitFor("dotrs_GmFailByDisconnect(" + rm + ")")) << joined(hal->calls);
    EXPECT_EQ(room(rm).status, KQRoomStatus::Over);
    auto back = login(QStringLiteral("gus"));
    EXPECT_FALSE(back->cameWithin("dotrs_GoUsCmBackToGmSelf", 300));
}
