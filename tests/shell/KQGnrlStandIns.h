// Stand-ins of the main window's side for the general messages: hall, rooms with their
// deliveries, group panel and notice builder, all logging their calls in order.
#pragma once

#include "support/KQDeliveryRecorder.h"
#include "roomkit/host/CKQGnrlRouteHost.h"
#include "support/KQStandInFrame.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

#include <QMap>
#include <QStringList>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kqstandin {
inline QString userLine(const TKQGoUserInfo& u)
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
    void user_Add(qint32 ustype, TKQGoUserListManager&) override
    {
        log.add(QString("hall.user_Add(%1,list)").arg(ustype));
    }
    void user_Add(qint32 ustype, const TKQGoUserInfo& u, bool isupd) override
    {
        log.add(QString("hall.user_Add(%1,%2,%3)").arg(ustype).arg(userLine(u)).arg(isupd));
    }
    // As the hall takes them: one user_Add(1, user, true) each.
    void user_AddOnline(std::vector<std::unique_ptr<TKQGoUserInfo>>& users) override
    {
        for (const auto& u : users)
            user_Add(1, *u, true);
    }
    void user_Delete(qint32 ustype, const QString& userid) override
    {
        log.add(QString("hall.user_Delete(%1,%2)").arg(ustype).arg(userid));
    }
    std::map<QString, std::unique_ptr<TKQGoUserInfo>> online; // known users by id
    QStringList blocked;
    const TKQGoUserInfo* user_Find(const QString& userid) const override
    {
        auto it = online.find(userid);
        return it == online.end() ? nullptr : it->second.get();
    }
    bool user_IsInPS(const QString& userid) const override { return blocked.contains(userid); }
    void usnote_UpdUsCt(qint32 chstype, qint32 uscount, bool isupd) override
    {
        log.add(QString("hall.usnote_UpdUsCt(%1,%2,%3)").arg(chstype).arg(uscount).arg(isupd));
    }
    void add_HallInfo(const QString& webmsg, bool isclear) override
    {
        log.add(QString("hall.add_HallInfo(%1,%2)").arg(webmsg).arg(isclear));
    }
    void dShowMngDlg_FbtMsg(const QString& usid) override { log.add("hall.dShowMngDlg_FbtMsg(" + usid + ")"); }
    void dShowMngDlg_TickOff(const QString& usid) override { log.add("hall.dShowMngDlg_TickOff(" + usid + ")"); }
    void dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm) override
    {
        log.add(QString("hall.dShowMngDlg_Rst(%1,%2,%3,%4,%5)").arg(rstmk).arg(opemk).arg(usid, usnick).arg(optm));
    }
};

// A room that serves chat and lesson control, with a delivery that logs as the room.
class TRoom : public TKQStandInFrame, public IKQRoomChat, public IKQLessonRoomCtrl
{
public:
    TRoom(qint32 rmid, TCallLog& l, KQRoomKind type = KQRoomKind::Play, qint32 chess = ChessGo)
        : TKQStandInFrame(rmid)
        , log(l)
        , roomType(type)
        , chessType(chess)
        , delivery([&l](const QString& line) { l.add(line); }, QString("room%1.").arg(rmid))
    {}
    TCallLog& log;
    KQRoomKind roomType;
    qint32 chessType;
    TKQDeliveryRecorder delivery;
    KQRoomKind get_RoomType() const override { return roomType; }
    qint32 get_ChessType() const override { return chessType; }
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
    void zrgrp_Web_RecChatInfo(const QString& userid, const QString& msg) override
    {
        log.add("group.chat(" + userid + "," + msg + ")");
    }
    void zrgrp_Web_RecChatInfo(const QString& userid, qint32 msgid) override
    {
        log.add(QString("group.phrase(%1,%2)").arg(userid).arg(msgid));
    }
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
    QMap<qint32, QString> phrases{{20005, "Good game"}, {105, "old phrase"}};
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
    IKQRoomDelivery* roomDelivery(qint32 rmid) const override
    {
        auto* r = static_cast<TRoom*>(get_RoomFrame(rmid, nullptr));
        return r ? &r->delivery : nullptr;
    }
    QString get_PreChatText(qint32 msgid) const override { return phrases.value(msgid); }
    void dts_RecLoginSussOver() override { log.add("main.dts_RecLoginSussOver()"); }
    void set_BeRecHdId(bool issysrec) override { log.add(QString("main.Is_BeRecHdId=%1").arg(issysrec)); }
    void sgrp_UsIfStsChg(const TKQGoUserInfo& u) override { log.add("main.sgrp_UsIfStsChg(" + userLine(u) + ")"); }
    QList<qint32>& FbdRm_EnterList() override { return enterBans; }
    QList<qint32>& FbdRm_ChatList() override { return chatBans; }
    const TKQGoUserInfo* ownUserInfo() const override { return nullptr; }
};

inline TKQGoUserInfo user(const QString& id, const QString& nick = QString())
{
    TKQGoUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    return u;
}
} // namespace kqstandin
