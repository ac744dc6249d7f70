/*
 * Turns friend, blocked-list, room-owner and manager actions into requests on m_port, and applies
 * what the server reports back to the hall and the rooms. A list request changes nothing here by
 * itself: the hall's lists change when the matching answer arrives. Owner actions also post their
 * notice in the room at once, without waiting for an answer. Bans on the own user are kept as room
 * numbers in two lists reached through m_route, and a chat ban is passed on to the room only when
 * its list changes.
 */
#include "shell/links/CKQUserListRoute.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"
#include "shell/links/CKQGuarded.h"

void TKQUserListRoute::dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid)
{
    // A usertype other than ListBlocked goes out as a friends request, so 2 sends USERADDPS and 3
    // sends USERADDFD.
    m_port.do_SendTrs(usertype == ListBlocked ? KQTrs::TKQGONTAct_USERADDPS : KQTrs::TKQGONTAct_USERADDFD, {usid});
}

void TKQUserListRoute::dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid)
{
    m_port.do_SendTrs(usertype == ListBlocked ? KQTrs::TKQGONTAct_USERDELPS : KQTrs::TKQGONTAct_USERDELFD, {usid});
}

void TKQUserListRoute::ownerNotice(qint32 rmid, const QString& usid, const QString& text)
{
    const IKQHallFrame* hall = m_route.hall();
    const TKQGoUserInfo* user = hall ? hall->user_Find(usid) : nullptr;
    if (!user)
        return;
    const TKQGOLangDic& lang = m_host.LANG_DIC();
    // The line is HTML, so the nickname is escaped: one like a<b would otherwise be read as
    // markup. The dictionary's text is added as it stands.
    dotrs_ShowSysInfoInRoom(
        rmid, TKQGoUtils::get_HtmlSystemTipsString(lang.CAP_SYSTIPSHEAD, KQHtmlEscape(user->user_nickname) + text));
}

void TKQUserListRoute::dotrs_UserReqTickOffRm(qint32 rmid, const QString& usid)
{
    m_port.do_SendTrs(KQTrs::TKQGONTAct_RMOWNERTICKOFF, {QString::number(rmid), usid});
    ownerNotice(rmid, usid, m_host.LANG_DIC().MSG_RMOWNERTICKOFFRM_SHOW);
}

void TKQUserListRoute::dotrs_UserReqForbidMsg(qint32 rmid, const QString& usid)
{
    m_port.do_SendTrs(KQTrs::TKQGONTAct_RMOWNERFORBITMSG, {QString::number(rmid), usid});
    ownerNotice(rmid, usid, m_host.LANG_DIC().MSG_RMOWNEFORBIDMSG_SHOW);
}

void TKQUserListRoute::dotrs_UserReqPermitMsg(qint32 rmid, const QString& usid)
{
    m_port.do_SendTrs(KQTrs::TKQGONTAct_RMOWNERPERMITMSG, {QString::number(rmid), usid});
    ownerNotice(rmid, usid, m_host.LANG_DIC().MSG_RMOWNEPERMITMSG_SHOW);
}

void TKQUserListRoute::dotrs_UserReqTickOffRmByMng(qint32 rmid, const QString& usid)
{
    const TKQGoUserInfo* self = m_host.USER_INFO();
    // Unlike the owner's kick, this posts no notice in the room, and without a known own user
    // nothing is sent.
    if (self && self->ustype_IsNormMng())
        m_port.do_SendTrs(KQTrs::TKQGONTAct_NTMNGTKUSRM, {QString::number(rmid), usid});
}

void TKQUserListRoute::dotrs_UserReqForbidMsgPtFormByMng(const QString& usid)
{
    if (IKQHallFrame* hall = m_route.hall())
        hall->dShowMngDlg_FbtMsg(usid);
}

void TKQUserListRoute::dotrs_UserReqTickOffPtFormByMng(const QString& usid)
{
    if (IKQHallFrame* hall = m_route.hall())
        hall->dShowMngDlg_TickOff(usid);
}

void TKQUserListRoute::dotrs_USCallNTMNG(qint32 rmid, qint32 callrsint)
{
    const TKQGoUserInfo* self = m_host.USER_INFO();
    // The parameters are told apart by position, so an unknown own user is sent as an empty id
    // instead of being left out; the reason stays third.
    m_port.do_SendTrs(KQTrs::TKQGONTAct_USCALLNTMNG,
                      {QString::number(rmid), self ? self->user_id : QString(), QString::number(callrsint), QString()});
}

void TKQUserListRoute::SBtn_CallManagerClick()
{
    const qint32 rmid = m_host.get_NowPageRmNum();
    if (rmid >= 0)
        dotrs_USCallNTMNG(rmid, CallRogueGame);
}

void TKQUserListRoute::dotrs_RspAddUserToSAct(qint32 usertype, const TKQGoUserInfo& usinfo)
{
    if (IKQHallFrame* hall = m_route.hall())
        hall->user_Add(usertype, usinfo, true);
}

void TKQUserListRoute::dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid)
{
    if (IKQHallFrame* hall = m_route.hall())
        hall->user_Delete(usertype, usid);
}

void TKQUserListRoute::dotrs_UserRecTickOffRm(qint32 rmid, bool isrmowner)
{
    // Held by reference, since the ban must land in the shared list and not in a copy. It is
    // entered before the room is left and also when the room is not open.
    QList<qint32>& bans = m_route.FbdRm_EnterList();
    if (!bans.contains(rmid))
        bans.append(rmid);
    if (auto* room = dynamic_cast<IKQRoomOwnerCtrl*>(m_route.get_RoomFrame(rmid, nullptr)))
        KQGuarded("leaving the room", [&] { room->exit_Room(); });
    const TKQGOLangDic& lang = m_host.LANG_DIC();
    // For room 12 the message is the dictionary's room caption, then ":12>", then the reason,
    // which depends on whether the owner or a manager did it.
    m_host.Show_KQFMsgDlg(lang.USER_HALLRMCD + ":" + QString::number(rmid) + ">" +
                          (isrmowner ? lang.MSG_TICKOFFRM_SHOW : lang.MSG_MNGTICKOFFRM_SHOW));
}

void TKQUserListRoute::setRoomCanChat(qint32 rmid, bool canchat)
{
    // The cast gives null when no such room is open or its frame has no owner controls; the study
    // dialog below is told in either case.
    if (auto* room = dynamic_cast<IKQRoomOwnerCtrl*>(m_route.get_RoomFrame(rmid, nullptr)))
        KQGuarded("room chat ban", [&] { room->set_CanChat(canchat); });
    // The study dialog posting into that room follows the room.
    KQGuarded("room chat ban", [&] { m_host.set_StudyDlgCanSdDgm_ByRoom(rmid, canchat); });
}

void TKQUserListRoute::dotrs_UserRecForbidMsg(qint32 rmid, bool)
{
    QList<qint32>& bans = m_route.FbdRm_ChatList();
    // A repeated ban stops here, which keeps the room in the list once, so that the single
    // removeOne of a later permit lifts it.
    if (bans.contains(rmid))
        return;
    bans.append(rmid);
    setRoomCanChat(rmid, false);
}

void TKQUserListRoute::dotrs_UserRecPermitMsg(qint32 rmid)
{
    // removeOne is true only if the room was listed, so a permit without an earlier ban leaves the
    // room untouched.
    if (m_route.FbdRm_ChatList().removeOne(rmid))
        setRoomCanChat(rmid, true);
}

void TKQUserListRoute::dotrs_ShowSysInfoInRoom(qint32 roomid, const QString& msg)
{
    // Every room kind of every game shows the notice where it shows notices.
    if (IKQRoomDelivery* room = m_route.roomDelivery(roomid))
        room->notice(msg);
}
