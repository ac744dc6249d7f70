#pragma once
// The general transaction bean's receiving half: each message finds its target (a
// room by number, the hall, the group panel, the main window) through the route host
// and calls it. A missing target drops the message; a guarded step swallows an
// exception raised in its target and the next step still runs.
#include "protocol/CKQTrsReceivers.h"
#include "roomkit/host/CKQGnrlRouteHost.h"

class TKQGnrlTrsRecv : public TKQGnrlLoginReceiver,
                       public TKQGnrlGoGameReceiver,
                       public TKQGnrlHallReceiver,
                       public TKQGnrlLessonReceiver,
                       public TKQGnrlManagerReceiver
{
public:
    explicit TKQGnrlTrsRecv(IKQGnrlRouteHost& host) : m_host(host) {}

    // Spreads one HTML notice line: the hall's information pane, the room on the
    // active tab and, with sdtogrp, the group panel; each step guarded by itself.
    void doSendWebMsgToAllRm(const QString& webmsg, bool sdtogrp);

    // ---- TKQGnrlLoginReceiver ----
    void dRec_Grl_LoginSussIfOver() override;
    void dRec_Grl_UsCmptId(bool issysrec) override;

    // ---- TKQGnrlGoGameReceiver ----
    void dRec_GmRdy_UsCount(qint32 chstype, qint32 uscount) override;
    void dRec_GmRdy_UsCount(qint32 uscutgo, qint32 uscutcc, qint32 uscutic) override;
    void dRec_NmGmRwdInfo(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) override;

    // ---- TKQGnrlHallReceiver ----
    void dRec_Grl_RoomList(const TKQGoRoomListManager& listmng_room) override;
    void dRec_Grl_UserList(qint32 ustype, TKQGoUserListManager& listmng_user) override;
    void dRec_Grl_UserLgInOrUpd(const TKQGoUserInfo& newuser) override;
    // The hall takes them all at once; then each goes to the room tabs and the group
    // panel as one user alone does.
    void dRec_Grl_UsersLgInOrUpd(std::vector<std::unique_ptr<TKQGoUserInfo>>& users) override;
    void dRec_Grl_UserLgOut(const QString& userid) override;
    void dRec_Grl_RoomCrtOrUpd(const TKQGoRoomInfo& newroom) override;
    void dRec_Grl_RoomDestroy(qint32 rmid) override;

    // ---- TKQGnrlLessonReceiver: the room's voice and hand control ----
    void doRsp_Scl_NowMicUser(qint32 rmid, const QString& usid, qint32 opmark) override;
    void doRsp_Scl_OnOffDgm(qint32 rmid, bool isdon) override;
    void doRsp_Scl_OnOffHnd(qint32 rmid, bool isdon) override;
    void doRsp_Scl_UsDoHnd(qint32 rmid, const QString& usid, bool isdon) override;
    void doRsp_Scl_OwnDisNet(qint32 rmid, qint32 wtsnd) override;
    void doRsp_Scl_WorkOff(qint32 rmid) override;

    // ---- TKQGnrlManagerReceiver ----
    void dRec_MngOpeRst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm) override;
    void dRec_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg) override;

private:
    // Calls f with the hall when there is one.
    template <class F>
    void toHall(F&& f);
    template <class F>
    void toLessonRoom(qint32 rmid, F&& f);
    // A user logged in or changed, to every room tab and the group panel.
    void toRoomsAndGroup(const TKQGoUserInfo& newuser);

    IKQGnrlRouteHost& m_host;
};
