// The general bean's receiving half: received messages against the calls that reach
// the stand-in hall, rooms, group panel and main window.
#include "roomkit/CKQGoFrameInterface.h"
#include "roomkit/CKQRoomMsgInterfaces.h"
#include "shell/CKQGnrlTrsRecv.h"

#include <gtest/gtest.h>

#include <QMap>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {
QString userLine(const TKQGoUserInfo& u)
{
    return u.user_id;
}

// Calls reaching any stand-in, in order, as text lines.
struct TCallLog
{
    QStringList calls;
    QString throwOn; // a call that raises after it is logged
    void add(const QString& line)
    {
        calls.append(line);
        if (!throwOn.isEmpty() && line.startsWith(throwOn))
            throw std::runtime_error("stand-in failure");
    }
};

struct THall : IKQHallFrame
{
    explicit THall(TCallLog& l) : log(l) {}
    TCallLog& log;
    void roomAll_Add(const TKQGoRoomListManager&) override { log.add("hall.roomAll_Add(list)"); }
    void roomAll_Add(const TKQGoRoomInfo& r, bool isupd) override
    {
        log.add(QString("hall.roomAll_Add(%1,%2)").arg(r.room_num).arg(isupd));
    }
    void roomAll_Delete(qint32 rmid) override { log.add(QString("hall.roomAll_Delete(%1)").arg(rmid)); }
    void user_Add(qint32 ustype, const TKQGoUserListManager&) override
    {
        log.add(QString("hall.user_Add(%1,list)").arg(ustype));
    }
    void user_Add(qint32 ustype, const TKQGoUserInfo& u, bool isupd) override
    {
        log.add(QString("hall.user_Add(%1,%2,%3)").arg(ustype).arg(userLine(u)).arg(isupd));
    }
    void user_Delete(qint32 ustype, const QString& userid) override
    {
        log.add(QString("hall.user_Delete(%1,%2)").arg(ustype).arg(userid));
    }
    void usnote_UpdUsCt(qint32 chstype, qint32 uscount, bool isupd) override
    {
        log.add(QString("hall.usnote_UpdUsCt(%1,%2,%3)").arg(chstype).arg(uscount).arg(isupd));
    }
    void add_HallInfo(const QString& webmsg, bool isclear) override
    {
        log.add(QString("hall.add_HallInfo(%1,%2)").arg(webmsg).arg(isclear));
    }
    void dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm) override
    {
        log.add(QString("hall.dShowMngDlg_Rst(%1,%2,%3,%4,%5)").arg(rstmk).arg(opemk).arg(usid, usnick).arg(optm));
    }
};

// A room that serves chat and lesson control.
class TRoom : public TKQGoFrameInterface, public IKQRoomChat, public IKQLessonRoomCtrl
{
public:
    TRoom(qint32 rmid, TCallLog& l) : TKQGoFrameInterface(rmid), log(l) {}
    TCallLog& log;
    QString me() const { return QString("room%1.").arg(get_RoomNum()); }
    void add_ChatMsg(const QString& webmsg) override { log.add(me() + "add_ChatMsg(" + webmsg + ")"); }
    void update_user(const TKQGoUserInfo& u) override { log.add(me() + "update_user(" + userLine(u) + ")"); }
    void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) override
    {
        log.add(me() + QString("WhoMicPw(%1,%2)").arg(usid).arg(opmark));
    }
    void dNet_SclRc_PmFtDgm(bool isdon) override { log.add(me() + QString("PmFtDgm(%1)").arg(isdon)); }
    void dNet_SclRc_PmFtHnd(bool isdon) override { log.add(me() + QString("PmFtHnd(%1)").arg(isdon)); }
    void dNet_SclRc_UsACHnd(const QString& usid, bool isdon) override
    {
        log.add(me() + QString("UsACHnd(%1,%2)").arg(usid).arg(isdon));
    }
    void dNet_SclRc_OwDisnt(qint32 wtsnd) override { log.add(me() + QString("OwDisnt(%1)").arg(wtsnd)); }
    void dNet_SclRc_OwDsOff() override { log.add(me() + "OwDsOff()"); }
};

struct TGroup : IKQUsGrpPanel
{
    explicit TGroup(TCallLog& l) : log(l) {}
    TCallLog& log;
    void add_WebShowMsg(const QString& webmsg) override { log.add("group.add_WebShowMsg(" + webmsg + ")"); }
};

struct TTexts : IKQWebMsgTexts
{
    QString get_NmGmRwdWebMsg(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) const override
    {
        return copct == 0 && dmdct == 0 ? QString()
                                        : QString("rwd:%1:%2:%3:%4").arg(rmid).arg(gmrst).arg(copct).arg(dmdct);
    }
    QString get_CmInRmWebMsg(qint32 rmid, const QString& webmsg) const override
    {
        return QString("inrm:%1:%2").arg(rmid).arg(webmsg);
    }
    QString get_NmMngSysWebMsg(const QString& webmsg) const override { return "mng:" + webmsg; }
};

// The main window's side: rooms 11 (active tab) and 12 on tabs, all targets present
// unless a case takes them away.
struct THost : IKQGnrlRouteHost
{
    TCallLog log;
    THall hallObj{log};
    TGroup groupObj{log};
    TTexts texts;
    std::vector<std::unique_ptr<TRoom>> rooms;
    TRoom* active = nullptr;
    bool withHall = true, withGroup = true;
    QList<qint32> enterBans{5, 7, 5}, chatBans{7, 5};

    THost()
    {
        rooms.push_back(std::make_unique<TRoom>(11, log));
        rooms.push_back(std::make_unique<TRoom>(12, log));
        active = rooms[0].get();
    }
    TKQGoFrameInterface* get_RoomFrame(qint32 rmid, int* tabidx) const override
    {
        for (size_t i = 0; i < rooms.size(); ++i)
            if (rooms[i]->get_RoomNum() == rmid) {
                if (tabidx)
                    *tabidx = int(i) + 2;
                return rooms[i].get();
            }
        return nullptr;
    }
    TKQGoFrameInterface* get_NowOpenRoomFrame() const override { return active; }
    QList<TKQGoFrameInterface*> get_RoomTabFrames() const override
    {
        QList<TKQGoFrameInterface*> out;
        for (const auto& r : rooms)
            out.append(r.get());
        return out;
    }
    IKQHallFrame* hall() const override { return withHall ? const_cast<THall*>(&hallObj) : nullptr; }
    IKQUsGrpPanel* groupPanel() const override { return withGroup ? const_cast<TGroup*>(&groupObj) : nullptr; }
    const IKQWebMsgTexts* webMsgs() const override { return &texts; }
    void dts_RecLoginSussOver() override { log.add("main.dts_RecLoginSussOver()"); }
    void set_BeRecHdId(bool issysrec) override { log.add(QString("main.Is_BeRecHdId=%1").arg(issysrec)); }
    void sgrp_UsIfStsChg(const TKQGoUserInfo& u) override { log.add("main.sgrp_UsIfStsChg(" + userLine(u) + ")"); }
    QList<qint32>& FbdRm_EnterList() override { return enterBans; }
    QList<qint32>& FbdRm_ChatList() override { return chatBans; }
};

TKQGoUserInfo user(const QString& id)
{
    TKQGoUserInfo u;
    u.user_id = id;
    return u;
}

struct TRouteCase
{
    const char* name;
    std::function<void(THost&)> setup; // may take targets away or make one raise
    std::function<void(TKQGnrlTrsRecv&)> receive;
    QStringList calls;
};

const QList<TRouteCase>& routeCases()
{
    static const TKQGoRoomListManager rooms;
    static const TKQGoUserListManager users;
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
        {"user changed with no room tabs calls no room",
         [](THost& h) {
             h.rooms.clear();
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
         {"room12.add_ChatMsg(rwd:12:1:30:2)"}},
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
         {"hall.add_HallInfo(inrm:12:hi,0)", "room11.add_ChatMsg(inrm:12:hi)", "group.add_WebShowMsg(inrm:12:hi)"}},
        {"room link with room 0 uses the plain form",
         {},
         [](TKQGnrlTrsRecv& r) { r.dRec_MngSysMsg(true, true, 0, "hi"); },
         {"hall.add_HallInfo(mng:hi,0)"}},
        {"empty manager notice", {}, [](TKQGnrlTrsRecv& r) { r.dRec_MngSysMsg(false, false, 0, ""); }, {}},
        {"a raising hall does not stop the notice",
         [](THost& h) {
             h.log.throwOn = "hall.";
             h.withGroup = false;
         },
         [](TKQGnrlTrsRecv& r) { r.dRec_MngSysMsg(false, false, 0, "hi"); },
         {"hall.add_HallInfo(mng:hi,0)", "room11.add_ChatMsg(mng:hi)"}},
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
        THost host;
        if (c.setup)
            c.setup(host);
        TKQGnrlTrsRecv recv(host);
        EXPECT_NO_THROW(c.receive(recv));
        EXPECT_EQ(host.log.calls, c.calls);
    }
}

TEST(GnrlRouting, RoomDestroyLiftsTheFirstBanOfEachList)
{
    THost host;
    TKQGnrlTrsRecv recv(host);
    recv.dRec_Grl_RoomDestroy(5);
    EXPECT_EQ(host.enterBans, (QList<qint32>{7, 5}));
    EXPECT_EQ(host.chatBans, (QList<qint32>{7}));
    recv.dRec_Grl_RoomDestroy(8); // in neither list: only the hall
    EXPECT_EQ(host.enterBans, (QList<qint32>{7, 5}));
    EXPECT_EQ(host.chatBans, (QList<qint32>{7}));
    EXPECT_EQ(host.log.calls, (QStringList{"hall.roomAll_Delete(5)", "hall.roomAll_Delete(8)"}));
}

TEST(GnrlRouting, TheReceiverServesItsFamiliesThroughTheDispatcherTable)
{
    THost host;
    TKQGnrlTrsRecv recv(host);
    const TKQTrsReceivers r = TKQTrsReceivers().set(&recv);
    EXPECT_EQ(r.get<TKQGnrlHallReceiver>(), &recv);
    EXPECT_EQ(r.get<TKQGnrlManagerReceiver>(), &recv);
    EXPECT_EQ(r.get<TKQGnrlLessonReceiver>(), &recv);
    EXPECT_EQ(r.get<TKQGnrlLoginReceiver>(), &recv);
    EXPECT_EQ(r.get<TKQGnrlGoGameReceiver>(), &recv);
}
