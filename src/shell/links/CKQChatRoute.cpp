/*
 * Delivers received chat by room number. Both public overloads end in the show template, where the
 * message type, text or phrase id, selects the matching line builder. The builder in m_texts asks
 * back through ownUser and findUser for the people it names.
 */
#include "shell/links/CKQChatRoute.h"

#include "core/CKQGoUtils.h"

bool TKQChatRoute::isBlocked(const QString& userid) const
{
    // With no hall there is no block list to ask, so nobody counts as blocked.
    const IKQHallFrame* hall = m_host.hall();
    return hall && hall->user_IsInPS(userid);
}

const TKQGoUserInfo& TKQChatRoute::ownUser() const
{
    // The static empty user gives the returned reference something lasting to point to when no own
    // user is known.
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
    // Id 20000 yields an empty line, while 20001 is looked up as a phrase.
    if (msgid < FirstPhraseId)
        return QString();
    return m_texts.get_ShowPhraseLine(userid, m_host.get_PreChatText(msgid), 0);
}

template <class M>
void TKQChatRoute::show(qint32 roomid, const QString& userid, const M& msg)
{
    if (isBlocked(userid))
        return;
    // Returns even when no hall exists, so -1 never reaches the room lookup; an empty line is not
    // added.
    if (roomid == -1) {
        const QString line = get_ShowChatMsg_Hall(userid, msg);
        if (IKQHallFrame* hall = m_host.hall(); hall && !line.isEmpty())
            hall->add_HallInfo(line, false);
        return;
    }
    if (roomid == -2) {
        if (IKQUsGrpPanel* group = m_host.groupPanel())
            group->zrgrp_Web_RecChatInfo(userid, msg);
        return;
    }
    // Any other number names a room, of whatever kind and game.
    if (IKQRoomDelivery* room = m_host.roomDelivery(roomid))
        room->chat(userid, msg, *this);
}

void TKQChatRoute::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg)
{
    show(roomid, userid, msg);
}

void TKQChatRoute::dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid)
{
    show(roomid, userid, msgid);
}
