// Short messages and the powers over other users on the local server, between clients
// built from the client's own protocol classes: a room's owner removes a user or forbids
// and permits his chat there, the managers remove and silence users, decide a game and
// are called into rooms, and a member leaves the group. Each is refused to a user without
// the right, before anything changes.
#include "KQE2EPeerTest.h"

#include <gtest/gtest.h>

namespace {

class LocalOwner : public TKQE2EPeerTest
{
protected:
    void SetUp() override
    {
        options.managers = {QStringLiteral("admin")};
        start();
    }
    // A lesson room of the teacher's, with the others in it.
    QString lessonRoom(TKQE2EPeer& teacher, std::initializer_list<TKQE2EPeer*> pupils)
    {
        teacher.request(KQTrs::TKQGONTAct_SCLCRTRoom, {"lesson", "0", "0", ""});
        if (!teacher.waitFor("dotrs_CrtSchoolRoom("))
            return QString();
        const QString rm =
            teacher.callsStartingWith("dotrs_CrtSchoolRoom(").first().section(u'(', 1).section(u',', 0, 0);
        for (TKQE2EPeer* p : pupils) {
            p->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
            if (!QTest::qWaitFor([&] { return inRoom(rm, p->ownUserId); }))
                return QString();
        }
        return rm;
    }
    bool inRoom(const QString& rm, const QString& id) const
    {
        return server->hall().rooms.value(rm.toInt()).users.contains(id);
    }
};

} // namespace

TEST_F(LocalOwner, AShortMessageReachesItsReceiverUnderTheSendersId)
{
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    alice->request(KQTrs::TKQGONTAct_SDSHORTMSG, {"bob", "see you in room 3"});
    EXPECT_TRUE(bob->waitFor("dotrs_UserRecSendShortMsg(alice,see you in room 3)")) << joined(bob->calls);
    // Nobody gets a message to a user who is not online, nor his own back.
    alice->request(KQTrs::TKQGONTAct_SDSHORTMSG, {"nobody", "hello"});
    alice->request(KQTrs::TKQGONTAct_SDSHORTMSG, {"alice", "hello"});
    EXPECT_FALSE(alice->cameWithin("dotrs_UserRecSendShortMsg", 300));
    EXPECT_FALSE(bob->cameWithin("dotrs_UserRecSendShortMsg(alice,hello)", 0));
}

TEST_F(LocalOwner, TheOwnerRemovesForbidsAndPermitsOnlyInHisOwnRoom)
{
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    auto carol = login(QStringLiteral("carol"));
    const QString rm = lessonRoom(*alice, {bob.get(), carol.get()});
    ASSERT_FALSE(rm.isEmpty());

    // A user who is not the owner changes nothing.
    bob->request(KQTrs::TKQGONTAct_RMOWNERTICKOFF, {rm, "carol"});
    bob->request(KQTrs::TKQGONTAct_RMOWNERFORBITMSG, {rm, "carol"});
    EXPECT_FALSE(carol->cameWithin("dotrs_UserRecTickOffRm", 300));
    EXPECT_TRUE(carol->callsStartingWith("dotrs_UserRecForbidMsg").isEmpty());
    EXPECT_TRUE(inRoom(rm, QStringLiteral("carol")));
    EXPECT_FALSE(server->chatForbidden(rm.toInt(), QStringLiteral("carol")));

    // Forbidden, bob's lines reach nobody; permitted again, they do.
    alice->request(KQTrs::TKQGONTAct_RMOWNERFORBITMSG, {rm, "bob"});
    ASSERT_TRUE(bob->waitFor("dotrs_UserRecForbidMsg(" + rm + ",T)")) << joined(bob->calls);
    bob->request(KQTrs::TKQGONTAct_STRCHATMSG, {rm, "bob", "muted line"});
    EXPECT_FALSE(carol->cameWithin("dotrs_ShowChatMsg(" + rm + ",bob,muted line)", 300));
    alice->request(KQTrs::TKQGONTAct_RMOWNERPERMITMSG, {rm, "bob"});
    ASSERT_TRUE(bob->waitFor("dotrs_UserRecPermitMsg(" + rm + ")"));
    bob->request(KQTrs::TKQGONTAct_STRCHATMSG, {rm, "bob", "free line"});
    EXPECT_TRUE(carol->waitFor("dotrs_ShowChatMsg(" + rm + ",bob,free line)")) << joined(carol->calls);

    // Removed, carol leaves the room for everyone and may not come back.
    alice->request(KQTrs::TKQGONTAct_RMOWNERTICKOFF, {rm, "carol"});
    ASSERT_TRUE(carol->waitFor("dotrs_UserRecTickOffRm(" + rm + ",T)")) << joined(carol->calls);
    EXPECT_TRUE(bob->waitFor("dotrs_UserExitRoom(" + rm + ",carol)")) << joined(bob->calls);
    EXPECT_FALSE(inRoom(rm, QStringLiteral("carol")));
    carol->calls.clear();
    carol->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    EXPECT_FALSE(carol->cameWithin("dotrs_CrtStudyLookOnRM(" + rm + ",", 300));
    EXPECT_FALSE(inRoom(rm, QStringLiteral("carol")));
}

TEST_F(LocalOwner, ManagersRemoveSilenceAndDecideOthersCannot)
{
    auto admin = login(QStringLiteral("admin"));
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    auto carol = login(QStringLiteral("carol"));

    // A plain user's manager operations change nothing.
    carol->request(KQTrs::TKQGONTAct_NTMNGFBTMSGUSPTFM, {"bob", "600", "1"});
    carol->request(KQTrs::TSAct_MngSysMsg, {"1", "0", "0", "all leave"});
    EXPECT_FALSE(bob->cameWithin("dts_RecIsFbtMsgAll", 300));
    EXPECT_TRUE(alice->callsStartingWith("dRec_MngSysMsg").isEmpty());
    EXPECT_TRUE(carol->callsStartingWith("dRec_MngOpeRst").isEmpty());

    // The manager forbids bob's chat everywhere: his hall lines go nowhere until lifted.
    admin->request(KQTrs::TKQGONTAct_NTMNGFBTMSGUSPTFM, {"bob", "600", "1"});
    EXPECT_TRUE(bob->waitFor("dts_RecIsFbtMsgAll(600,T,T)")) << joined(bob->calls);
    EXPECT_TRUE(admin->waitFor("dRec_MngOpeRst(0,1,bob,bob,600)")) << joined(admin->calls);
    bob->request(KQTrs::TKQGONTAct_STRCHATMSG, {"-1", "bob", "shouting"});
    EXPECT_FALSE(alice->cameWithin("dotrs_ShowChatMsg(-1,bob,shouting)", 300));
    bob->request(KQTrs::TKQGONTAct_SDSHORTMSG, {"alice", "psst"});
    EXPECT_FALSE(alice->cameWithin("dotrs_UserRecSendShortMsg(bob,psst)", 200));
    admin->request(KQTrs::TKQGONTAct_NTMNGFBTMSGUSPTFM, {"bob", "0", "0"});
    EXPECT_TRUE(bob->waitFor("dts_RecIsFbtMsgAll(0,F,T)"));
    EXPECT_TRUE(admin->waitFor("dRec_MngOpeRst(0,2,bob,bob,0)"));
    bob->request(KQTrs::TKQGONTAct_STRCHATMSG, {"-1", "bob", "calm"});
    EXPECT_TRUE(alice->waitFor("dotrs_ShowChatMsg(-1,bob,calm)"));
    // An unknown user is answered as such.
    admin->request(KQTrs::TKQGONTAct_NTMNGFBTMSGUSPTFM, {"nobody", "60", "1"});
    EXPECT_TRUE(admin->waitFor("dRec_MngOpeRst(1,1,nobody,,60)")) << joined(admin->calls);

    // A system message reaches everyone.
    admin->request(KQTrs::TSAct_MngSysMsg, {"1", "0", "0", "maintenance at noon"});
    EXPECT_TRUE(carol->waitFor("dRec_MngSysMsg(T,F,0,maintenance at noon)")) << joined(carol->calls);

    // A game: carol calls the manager in; he decides it (black loses), which ends it for both.
    const QString rm = startGame(*alice, *bob); // alice black
    ASSERT_FALSE(rm.isEmpty());
    carol->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    ASSERT_TRUE(alice->waitFor("dotrs_UserEnterRoom(" + rm + ",carol)"));
    carol->request(KQTrs::TKQGONTAct_USCALLNTMNG, {rm, "carol", "2", ""});
    EXPECT_TRUE(admin->waitFor("dotrs_NtMngBeCalled(" + rm + ",carol,2)")) << joined(admin->calls);
    EXPECT_TRUE(alice->callsStartingWith("dotrs_NtMngBeCalled").isEmpty());
    carol->request(KQTrs::TKQGONTAct_NTMNGJDGGMLOSS, {rm, "1"});
    EXPECT_FALSE(alice->cameWithin("net_GMRMNtMngResult", 300));
    EXPECT_EQ(server->hall().rooms.value(rm.toInt()).status, KQRoomStatus::Playing);
    admin->request(KQTrs::TKQGONTAct_NTMNGJDGGMLOSS, {rm, "2"});
    EXPECT_TRUE(alice->waitFor("net_GMRMNtMngResult(" + rm + ",2)")) << joined(alice->calls);
    EXPECT_TRUE(bob->waitFor("net_GMRMNtMngResult(" + rm + ",2)"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->hall().rooms.value(rm.toInt()).status == KQRoomStatus::Over; }));
    EXPECT_EQ(server->hall().rooms.value(rm.toInt()).winner, QStringLiteral("bob"));

    // The manager removes carol from the room, then bob from the service.
    admin->request(KQTrs::TKQGONTAct_NTMNGTKUSRM, {rm, "carol"});
    EXPECT_TRUE(carol->waitFor("dotrs_UserRecTickOffRm(" + rm + ",F)")) << joined(carol->calls);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !inRoom(rm, QStringLiteral("carol")); }));
    admin->request(KQTrs::TKQGONTAct_NTMNGTKUSPTFM, {"bob", "3600", "1"});
    EXPECT_TRUE(bob->waitFor("dts_RecIsTickOffPtFm(3600,T)")) << joined(bob->calls);
    EXPECT_TRUE(admin->waitFor("dRec_MngOpeRst(0,3,bob,bob,3600)"));
    EXPECT_TRUE(alice->waitFor("dRec_Grl_UserLgOut(bob)")) << joined(alice->calls);
}

TEST_F(LocalOwner, AMemberLeavesTheGroupTheFounderMayNot)
{
    auto alice = login(QStringLiteral("alice")); // founds the group
    auto bob = login(QStringLiteral("bob"));
    ASSERT_TRUE(server->group().isMember(QStringLiteral("bob")));

    // The founder stays, and nobody leaves for another.
    alice->request(KQTrs::TSAct_ZRGrpUserLeave, {"alice"});
    EXPECT_TRUE(alice->waitFor("dRec_GnGrp_ErrSelfLeave(13001)")) << joined(alice->calls);
    alice->request(KQTrs::TSAct_ZRGrpUserLeave, {"bob"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return alice->callsStartingWith("dRec_GnGrp_ErrSelfLeave").size() == 2; }));
    EXPECT_TRUE(server->group().isMember(QStringLiteral("alice")));
    EXPECT_TRUE(server->group().isMember(QStringLiteral("bob")));

    bob->request(KQTrs::TSAct_ZRGrpUserLeave, {"bob"});
    EXPECT_TRUE(alice->waitFor("dRec_GnGrp_UserLeave(bob)")) << joined(alice->calls);
    EXPECT_TRUE(bob->waitFor("dRec_GnGrp_UserLeave(bob)"));
    EXPECT_FALSE(server->group().isMember(QStringLiteral("bob")));
    // Everyone's hall gets his record without the group; logging in again does not take him back.
    EXPECT_TRUE(alice->waitFor("dRec_Grl_UserLgInOrUpd(<bob/bob>)"));
    EXPECT_EQ(server->hall().users.value(QStringLiteral("bob")).group, 0);
    bob.reset();
    ASSERT_TRUE(alice->waitFor("dRec_Grl_UserLgOut(bob)"));
    auto again = login(QStringLiteral("bob"));
    EXPECT_FALSE(server->group().isMember(QStringLiteral("bob")));
}
