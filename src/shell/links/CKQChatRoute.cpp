#include "shell/links/CKQChatRoute.h"

#include "core/CKQGoUtils.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

bool TKQChatRoute::isBlocked(const QString& userid) const
{
    const IKQHallFrame* hall = m_host.hall();
    return hall && hall->user_IsInPS(userid);
}

const TKQGoUserInfo& TKQChatRoute::ownUser() const
{
    static const TKQGoUserInfo nobody;
    const TKQGoUserInfo* own = m_host.ownUserInfo();
    return own ? *own : nobody;
}

const TKQGoUserInfo* TKQChatRoute::findUser(const QString& userid) const
{
    const IKQHallFrame* hall = m_host.hall();
    return hall ? hall->user_Find(userid) : nullptr;
}

QString TKQChatRoute::get_ShowChatMsg_Hall(const QString& userid, const QString& msg) const
{
    return m_texts.get_ShowChatMsg_Hall(userid, msg);
}

QString TKQChatRoute::get_ShowChatMsg_Hall(const QString& userid, qint32 msgid) const
{
    if (msgid < FirstPhraseId)
        return QString();
    return m_texts.get_ShowPhraseLine(userid, m_host.get_PreChatText(msgid), 0);
}

template <class ToGroup, class ToGame>
void TKQChatRoute::route(qint32 roomid, const QString& line, ToGroup&& toGroup, ToGame&& toGame)
{
    if (roomid == -1) {
        if (IKQHallFrame* hall = m_host.hall(); hall && !line.isEmpty())
            hall->add_HallInfo(line, false);
        return;
    }
    if (roomid == -2) {
        if (IKQUsGrpPanel* group = m_host.groupPanel())
            toGroup(*group);
        return;
    }
    TKQGoFrameInterface* frame = m_host.get_RoomFrame(roomid, nullptr);
    if (!frame)
        return;
    const KQRoomKind type = frame->get_RoomType(); // lottery and reward rooms show chat as hall lines
    if ((type == KQRoomKind::Lottery || type == KQRoomKind::Reward) && !line.isEmpty())
        if (auto* chat = dynamic_cast<IKQRoomChat*>(frame))
            chat->add_ChatMsg(line);
    if (IKQGameChatSink* game = m_host.gameChat(frame->get_ChessType()))
        toGame(*game);
}

template <class M>
void TKQChatRoute::show(qint32 roomid, const QString& userid, const M& msg)
{
    if (isBlocked(userid))
        return;
    const QString line = roomid == -2 ? QString() : get_ShowChatMsg_Hall(userid, msg);
    route(
        roomid, line, [&](IKQUsGrpPanel& g) { g.zrgrp_Web_RecChatInfo(userid, msg); },
        [&](IKQGameChatSink& game) { game.dotrs_ShowChatMsg(roomid, userid, msg); });
}

void TKQChatRoute::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg)
{
    show(roomid, userid, msg);
}

void TKQChatRoute::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid)
{
    show(roomid, userid, msgid);
}
