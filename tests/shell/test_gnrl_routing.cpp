// The general bean's receiving half: received messages against the calls that reach
// the stand-in hall, rooms, group panel and main window.
#include "KQGnrlStandIns.h"
#include "shell/links/CKQGnrlTrsRecv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using namespace kqstandin;

// One row of the routing table. Rows are filled by position as name, setup, receive and calls, so
// a new field in the middle shifts every row below. EachMessageReachesItsTargets runs setup on a
// fresh host, builds the receiver on it, runs receive once and compares the log with calls.
struct TRouteCase
{
    const char* name;
    // An empty function, written {} in the table, leaves the host as constructed.
    std::function<void(THost&)> setup; // may take targets away or make one raise
    std::function<void(TKQGnrlTrsRecv&)> receive;
    // Expected log lines in call order, with bools written as 1 or 0. A call that raises is still
    // listed, because it is logged before it throws; an empty list means that no target may be
    // called at all.
    QStringList calls;
};

const QList<TRouteCase>& routeCases()
{
    // The row lambdas capture nothing, and can name these two lists only because they are static.
    // As plain locals they would not compile there without a capture.
    static const TKQGoRoomListManager rooms;
    static TKQGoUserListManager users;
    // In the manager notice rows the first argument limits the notice to the hall. With (false,
    // true, 12, "hi") the hall, room 11 and the group panel get it, while 12 appears only as the
    // link inside the text. With room 0 the link flag has no effect and the plain "mng:" form is
    // expected.
    static const QList<TRouteCase> cases = {
        {"login data complete",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_Grl_LoginSussIfOver(); },
         {"main.dts_RecLoginSussOver()"}},
        {"machine id held by the server",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_Grl_UsCmptId(true); },
         {"main.Is_BeRecHdId=1"}},
        {"room list", {}, [](TKQGnrlTrsRecv& r) { r.dRec_Grl_RoomList(rooms); }, {"hall.roomAll_Add(list)"}},
        {"room changed",
         {},
         [](TKQGnrlTrsRecv& r) {
             TKQGoRoomInfo ri;
             ri.room_num = 33;
             r.dRec_Grl_RoomCrtOrUpd(ri);
         },
         {"hall.roomAll_Add(33,1)"}},
        {"room destroyed", {}, [](TKQGnrlTrsRecv& r) { r.dRec_Grl_RoomDestroy(5); }, {"hall.roomAll_Delete(5)"}},
        {"friends list", {}, [](TKQGnrlTrsRecv& r) { r.dRec_Grl_UserList(3, users); }, {"hall.user_Add(3,list)"}},
        {"user logged out", {}, [](TKQGnrlTrsRecv& r) { r.dRec_Grl_UserLgOut("u9"); }, {"hall.user_Delete(1,u9)"}},
        {"user changed: hall, every room tab, group panel",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_Grl_UserLgInOrUpd(user("u9")); },
         {"hall.user_Add(1,u9,1)", "room11.update_user(u9)", "room12.update_user(u9)", "main.sgrp_UsIfStsChg(u9)"}},
        {"users in a row: the hall takes them together, then each goes to every room tab and the group panel",
         {},
         [](TKQGnrlTrsRecv& r) {
             // This local hides the static list of the same name. Two users are needed to fix the
             // order: both hall lines come first, then u8 goes to rooms 11 and 12 and the group
             // panel before u9 does.
             std::vector<std::unique_ptr<TKQGoUserInfo>> users;
             users.push_back(std::make_unique<TKQGoUserInfo>(user("u8")));
             users.push_back(std::make_unique<TKQGoUserInfo>(user("u9")));
             r.dRec_Grl_UsersLgInOrUpd(users);
         },
         {"hall.user_Add(1,u8,1)", "hall.user_Add(1,u9,1)", "room11.update_user(u8)", "room12.update_user(u8)",
          "main.sgrp_UsIfStsChg(u8)", "room11.update_user(u9)", "room12.update_user(u9)", "main.sgrp_UsIfStsChg(u9)"}},
        {"user changed with no room tabs calls no room",
         [](THost& h) {
             h.rooms.clear();
             // The active room is a pointer held apart from the list, so it is cleared too and
             // cannot name a room that has gone.
             h.active = nullptr;
         },
         [](TKQGnrlTrsRecv& r) { r.dRec_Grl_UserLgInOrUpd(user("u9")); },
         {"hall.user_Add(1,u9,1)", "main.sgrp_UsIfStsChg(u9)"}},
        {"a room that raises does not stop the others",
         [](THost& h) { h.log.throwOn = "room11."; },
         [](TKQGnrlTrsRecv& r) { r.dRec_Grl_UserLgInOrUpd(user("u9")); },
         {"hall.user_Add(1,u9,1)", "room11.update_user(u9)", "room12.update_user(u9)", "main.sgrp_UsIfStsChg(u9)"}},
        {"one ready count",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_GmRdy_UsCount(1, 40); },
         {"hall.usnote_UpdUsCt(1,40,1)"}},
        {"three ready counts: Go, Chinese chess, chess in that order",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_GmRdy_UsCount(7, 8, 9); },
         {"hall.usnote_UpdUsCt(0,7,1)", "hall.usnote_UpdUsCt(1,8,1)", "hall.usnote_UpdUsCt(2,9,1)"}},
        {"no hall: ready counts dropped",
         [](THost& h) { h.withHall = false; },
         [](TKQGnrlTrsRecv& r) { r.dRec_GmRdy_UsCount(7, 8, 9); },
         {}},
        {"game reward to its room",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_NmGmRwdInfo(12, 1, 30, 2); },
         {"room12.notice(rwd:12:1:30:2)"}},
        {"empty reward line shows nothing", {}, [](TKQGnrlTrsRecv& r) { r.dRec_NmGmRwdInfo(12, 1, 0, 0); }, {}},
        {"reward for a room not open", {}, [](TKQGnrlTrsRecv& r) { r.dRec_NmGmRwdInfo(99, 1, 30, 2); }, {}},
        {"manager result",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_MngOpeRst(1, 2, "u3", "Nick", 3600); },
         {"hall.dShowMngDlg_Rst(1,2,u3,Nick,3600)"}},
        {"manager notice to hall only",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_MngSysMsg(true, false, 0, "hi"); },
         {"hall.add_HallInfo(mng:hi,0)"}},
        {"manager notice everywhere with a room link",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_MngSysMsg(false, true, 12, "hi"); },
         {"hall.add_HallInfo(inrm:12:hi,0)", "room11.notice(inrm:12:hi)", "group.add_WebShowMsg(inrm:12:hi)"}},
        {"room link with room 0 uses the plain form",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_MngSysMsg(true, true, 0, "hi"); },
         {"hall.add_HallInfo(mng:hi,0)"}},
        {"empty manager notice", {}, [](TKQGnrlTrsRecv& r) { r.dRec_MngSysMsg(false, false, 0, ""); }, {}},
        {"a raising hall does not stop the notice",
         [](THost& h) {
             // The text matches by prefix, so any hall call raises. The active room's line must
             // still follow the hall's.
             h.log.throwOn = "hall.";
             // Without the group panel the expected list ends at room 11.
             h.withGroup = false;
         },
         [](TKQGnrlTrsRecv& r) { r.dRec_MngSysMsg(false, false, 0, "hi"); },
         {"hall.add_HallInfo(mng:hi,0)", "room11.notice(mng:hi)"}},
        {"microphone", {}, [](TKQGnrlTrsRecv& r) { r.doRsp_Scl_NowMicUser(12, "p1", 2); }, {"room12.WhoMicPw(p1,2)"}},
        {"diagrams allowed", {}, [](TKQGnrlTrsRecv& r) { r.doRsp_Scl_OnOffDgm(11, true); }, {"room11.PmFtDgm(1)"}},
        {"hands not allowed", {}, [](TKQGnrlTrsRecv& r) { r.doRsp_Scl_OnOffHnd(11, false); }, {"room11.PmFtHnd(0)"}},
        {"hand raised", {}, [](TKQGnrlTrsRecv& r) { r.doRsp_Scl_UsDoHnd(11, "p2", true); }, {"room11.UsACHnd(p2,1)"}},
        {"teacher's connection dropped",
         {},
         [](TKQGnrlTrsRecv& r) { r.doRsp_Scl_OwnDisNet(11, 60); },
         {"room11.OwDisnt(60)"}},
        {"teacher left", {}, [](TKQGnrlTrsRecv& r) { r.doRsp_Scl_WorkOff(12); }, {"room12.OwDsOff()"}},
        {"lesson control for a room not open", {}, [](TKQGnrlTrsRecv& r) { r.doRsp_Scl_WorkOff(40); }, {}},
        {"a raising lesson room is swallowed",
         [](THost& h) { h.log.throwOn = "room12."; },
         [](TKQGnrlTrsRecv& r) { r.doRsp_Scl_WorkOff(12); },
         {"room12.OwDsOff()"}},
    };
    return cases;
}
} // namespace

TEST(GnrlRouting, EachMessageReachesItsTargets)
{
    for (const TRouteCase& c : routeCases()) {
        SCOPED_TRACE(c.name);
        // A new host for each row keeps the log, throwOn and removed targets of one row out of the
        // next.
        THost host;
        // Calling an empty std::function would throw std::bad_function_call, hence the test.
        if (c.setup)
            c.setup(host);
        TKQGnrlTrsRecv recv(host);
        EXPECT_NO_THROW(c.receive(recv));
        // The lists must match in order and length, so an extra or repeated call fails as well as
        // a lost one.
        EXPECT_EQ(host.log.calls, c.calls);
    }
}

TEST(GnrlRouting, RoomDestroyLiftsTheFirstBanOfEachList)
{
    THost host;
    TKQGnrlTrsRecv recv(host);
    recv.dRec_Grl_RoomDestroy(5);
    // A 5 is still expected after room 5 is destroyed: lifting a ban takes out one entry, not all
    // equal ones. Removing every 5 would leave {7} and fail here.
    EXPECT_EQ(host.enterBans, (QList<qint32>{7, 5}));
    EXPECT_EQ(host.chatBans, (QList<qint32>{7}));
    recv.dRec_Grl_RoomDestroy(8); // in neither list: only the hall
    EXPECT_EQ(host.enterBans, (QList<qint32>{7, 5}));
    EXPECT_EQ(host.chatBans, (QList<qint32>{7}));
    // Both calls share one host, so the log adds up. The hall is told of each destroyed room
    // whether or not a ban was found.
    EXPECT_EQ(host.log.calls, (QStringList{"hall.roomAll_Delete(5)", "hall.roomAll_Delete(8)"}));
}

TEST(GnrlRouting, TheReceiverServesItsFamiliesThroughTheDispatcherTable)
{
    THost host;
    TKQGnrlTrsRecv recv(host);
    // A single set registers the receiver for all the families checked below. The table hands back
    // the receiver's own address, so recv is declared first and outlives it.
    const TKQTrsReceivers r = TKQTrsReceivers().set(&recv);
    // The two pointer types differ; &recv converts to the interface's base address before the
    // comparison, so the check also holds where that base does not sit at the start of the object.
    EXPECT_EQ(r.get<TKQGnrlHallReceiver>(), &recv);
    EXPECT_EQ(r.get<TKQGnrlManagerReceiver>(), &recv);
    EXPECT_EQ(r.get<TKQGnrlLessonReceiver>(), &recv);
    EXPECT_EQ(r.get<TKQGnrlLoginReceiver>(), &recv);
    EXPECT_EQ(r.get<TKQGnrlGoGameReceiver>(), &recv);
}
