/*
 * Passes general messages on to the hall, the room tabs, the lesson rooms and the group panel,
 * looking up each target through m_host when the message arrives. toHall() and toLessonRoom() do
 * most of the forwarding. Only the second guards its call itself, so hall calls that must not stop
 * later steps are wrapped where they are made. Messages with several targets run one guarded step
 * for each, so a failing hall does not keep the rooms from being updated.
 */
#include "shell/links/CKQGnrlTrsRecv.h"

#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"
#include "shell/links/CKQGuarded.h"

// Does not call f when there is no hall. An exception from f passes through to the caller, which
// decides whether to wrap the call in KQGuarded().
template <class F>
void TKQGnrlTrsRecv::toHall(F&& f)
{
    if (IKQHallFrame* h = m_host.hall())
        f(*h);
}

template <class F>
void TKQGnrlTrsRecv::toLessonRoom(qint32 rmid, F&& f)
{
    // A number that belongs to another kind of room fails the cast just as a missing room does,
    // and the message is dropped in both cases.
    auto* room = dynamic_cast<IKQLessonRoomCtrl*>(m_host.get_RoomFrame(rmid, nullptr));
    if (room)
        KQGuarded("general message: lesson control", [&] { f(*room); });
}

void TKQGnrlTrsRecv::doSendWebMsgToAllRm(const QString& webmsg, bool sdtogrp)
{
    KQGuarded("general message: hall notice", [&] { toHall([&](IKQHallFrame& h) { h.add_HallInfo(webmsg, false); }); });
    // Only the room on the active tab gets the line. The shown frame supplies its number, and the
    // delivery interface is then looked up by that number.
    KQGuarded("general message: room notice", [&] {
        if (TKQGoFrameInterface* shown = m_host.get_NowOpenRoomFrame())
            if (IKQRoomDelivery* room = m_host.roomDelivery(shown->get_RoomNum()))
                room->notice(webmsg);
    });
    if (sdtogrp)
        KQGuarded("general message: group notice", [&] {
            if (IKQUsGrpPanel* g = m_host.groupPanel())
                g->add_WebShowMsg(webmsg);
        });
}

void TKQGnrlTrsRecv::dRec_Grl_LoginSussIfOver()
{
    m_host.dts_RecLoginSussOver();
}

void TKQGnrlTrsRecv::dRec_Grl_UsCmptId(bool issysrec)
{
    m_host.set_BeRecHdId(issysrec);
}

void TKQGnrlTrsRecv::dRec_GmRdy_UsCount(qint32 chstype, qint32 uscount)
{
    KQGuarded("general message: ready count",
              [&] { toHall([&](IKQHallFrame& h) { h.usnote_UpdUsCt(chstype, uscount, true); }); });
}

void TKQGnrlTrsRecv::dRec_GmRdy_UsCount(qint32 uscutgo, qint32 uscutcc, qint32 uscutic)
{
    // One guard covers the three updates, so an exception in the first also skips the other two.
    // The arguments arrive in the order Go, Chinese chess, international chess.
    KQGuarded("general message: ready counts", [&] {
        toHall([&](IKQHallFrame& h) {
            h.usnote_UpdUsCt(TKQGoFrameInterface::ChessGo, uscutgo, true);
            h.usnote_UpdUsCt(TKQGoFrameInterface::ChessChinese, uscutcc, true);
            h.usnote_UpdUsCt(TKQGoFrameInterface::ChessInternational, uscutic, true);
        });
    });
}

void TKQGnrlTrsRecv::dRec_NmGmRwdInfo(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct)
{
    const IKQWebMsgTexts* texts = m_host.webMsgs();
    if (!texts)
        return;
    const QString line = texts->get_NmGmRwdWebMsg(rmid, gmrst, copct, dmdct);
    // An empty text means there is nothing to announce, so the room gets no blank notice.
    if (line.isEmpty())
        return;
    if (IKQRoomDelivery* room = m_host.roomDelivery(rmid))
        room->notice(line);
}

void TKQGnrlTrsRecv::dRec_Grl_RoomList(const TKQGoRoomListManager& listmng_room)
{
    toHall([&](IKQHallFrame& h) { h.roomAll_Add(listmng_room); });
}

void TKQGnrlTrsRecv::dRec_Grl_UserList(qint32 ustype, TKQGoUserListManager& listmng_user)
{
    toHall([&](IKQHallFrame& h) { h.user_Add(ustype, listmng_user); });
}

void TKQGnrlTrsRecv::dRec_Grl_UserLgInOrUpd(const TKQGoUserInfo& newuser)
{
    // The hall entry is made under list number 1, the same number dRec_Grl_UserLgOut() uses to
    // delete it.
    KQGuarded("general message: hall user", [&] { toHall([&](IKQHallFrame& h) { h.user_Add(1, newuser, true); }); });
    toRoomsAndGroup(newuser);
}

void TKQGnrlTrsRecv::dRec_Grl_UsersLgInOrUpd(std::vector<std::unique_ptr<TKQGoUserInfo>>& users)
{
    // The records live on where the hall keeps those it takes.
    std::vector<const TKQGoUserInfo*> records;
    records.reserve(users.size());
    // These pointers must be collected before the hall is called, because an entry whose ownership
    // it takes is null in users afterwards.
    for (const auto& u : users)
        records.push_back(u.get());
    KQGuarded("general message: hall user", [&] { toHall([&](IKQHallFrame& h) { h.user_AddOnline(users); }); });
    for (const TKQGoUserInfo* user : records)
        toRoomsAndGroup(*user);
}

void TKQGnrlTrsRecv::toRoomsAndGroup(const TKQGoUserInfo& newuser)
{
    // The guard sits inside the loop, so one failing tab does not keep the others from the update.
    // Tabs without the chat interface are passed over.
    for (TKQGoFrameInterface* frame : m_host.get_RoomTabFrames())
        KQGuarded("general message: room user", [&] {
            if (auto* room = dynamic_cast<IKQRoomChat*>(frame))
                room->update_user(newuser);
        });
    KQGuarded("general message: group user", [&] { m_host.sgrp_UsIfStsChg(newuser); });
}

void TKQGnrlTrsRecv::dRec_Grl_UserLgOut(const QString& userid)
{
    toHall([&](IKQHallFrame& h) { h.user_Delete(1, userid); });
}

void TKQGnrlTrsRecv::dRec_Grl_RoomCrtOrUpd(const TKQGoRoomInfo& newroom)
{
    toHall([&](IKQHallFrame& h) { h.roomAll_Add(newroom, true); });
}

void TKQGnrlTrsRecv::dRec_Grl_RoomDestroy(qint32 rmid)
{
    toHall([&](IKQHallFrame& h) { h.roomAll_Delete(rmid); });
    // Both ban lists forget the number, so a later room under the same number does not start out
    // barred. A number that is not listed changes nothing.
    m_host.FbdRm_EnterList().removeOne(rmid);
    m_host.FbdRm_ChatList().removeOne(rmid);
}

// Like the other lesson messages, this one relies on toLessonRoom() for the missing room and for
// the guard.
void TKQGnrlTrsRecv::doRsp_Scl_NowMicUser(qint32 rmid, const QString& usid, qint32 opmark)
{
    toLessonRoom(rmid, [&](IKQLessonRoomCtrl& r) { r.dNet_SclRc_WhoMicPw(usid, opmark); });
}

void TKQGnrlTrsRecv::doRsp_Scl_OnOffDgm(qint32 rmid, bool isdon)
{
    toLessonRoom(rmid, [&](IKQLessonRoomCtrl& r) { r.dNet_SclRc_PmFtDgm(isdon); });
}

void TKQGnrlTrsRecv::doRsp_Scl_OnOffHnd(qint32 rmid, bool isdon)
{
    toLessonRoom(rmid, [&](IKQLessonRoomCtrl& r) { r.dNet_SclRc_PmFtHnd(isdon); });
}

void TKQGnrlTrsRecv::doRsp_Scl_UsDoHnd(qint32 rmid, const QString& usid, bool isdon)
{
    toLessonRoom(rmid, [&](IKQLessonRoomCtrl& r) { r.dNet_SclRc_UsACHnd(usid, isdon); });
}

void TKQGnrlTrsRecv::doRsp_Scl_OwnDisNet(qint32 rmid, qint32 wtsnd)
{
    toLessonRoom(rmid, [&](IKQLessonRoomCtrl& r) { r.dNet_SclRc_OwDisnt(wtsnd); });
}

void TKQGnrlTrsRecv::doRsp_Scl_WorkOff(qint32 rmid)
{
    toLessonRoom(rmid, [&](IKQLessonRoomCtrl& r) { r.dNet_SclRc_OwDsOff(); });
}

void TKQGnrlTrsRecv::dRec_MngOpeRst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm)
{
    toHall([&](IKQHallFrame& h) { h.dShowMngDlg_Rst(rstmk, opemk, usid, usnick, optm); });
}

void TKQGnrlTrsRecv::dRec_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg)
{
    const IKQWebMsgTexts* texts = m_host.webMsgs();
    if (webmsg.isEmpty() || !texts)
        return;
    // The room wording needs both the mark and a positive number. With isrmidcm set and rmid 0,
    // for example, the general system wording is used.
    const QString line =
        isrmidcm && rmid > 0 ? texts->get_CmInRmWebMsg(rmid, webmsg) : texts->get_NmMngSysWebMsg(webmsg);
    // A hall-only message stops at the hall. Any other goes to the hall, the active room and the
    // group panel.
    if (isonlyhall)
        KQGuarded("general message: hall notice",
                  [&] { toHall([&](IKQHallFrame& h) { h.add_HallInfo(line, false); }); });
    else
        doSendWebMsgToAllRm(line, true);
}
