#pragma once
// Received chat: a line or a preset phrase goes to the hall (-1), the user's group
// (-2) or the room it names, whatever its kind and game (through the room's delivery,
// which takes the lines it shows from here); lines from blocked users are dropped. Every
// outside text (nickname, user id, chat text) is escaped where the line is built.
#include "lobby/CKQChatTexts.h"
#include "roomkit/host/CKQGnrlRouteHost.h"
#include "roomkit/host/CKQRoomDelivery.h"

class TKQChatRoute : public IKQRoomChatLines, private IKQChatUsers
{
public:
    // Preset phrases start here; lower ids show nothing as hall lines.
    static constexpr qint32 FirstPhraseId = 20001;

    explicit TKQChatRoute(IKQGnrlRouteHost& host) : m_host(host), m_texts(*this) {}

    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg);
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid);

    // The hall-style chat line of userid's text, or of a preset phrase (empty below
    // FirstPhraseId or for an unknown phrase).
    QString get_ShowChatMsg_Hall(const QString& userid, const QString& msg) const;
    QString get_ShowChatMsg_Hall(const QString& userid, qint32 msgid) const;
    // A room's chat line of a text or a preset phrase, with the sender's level in the
    // room's game.
    QString get_ShowChatMsg_Room(const QString& userid, const QString& msg, qint32 chesstype) const
    {
        return m_texts.get_ShowChatMsg_New(userid, msg, chesstype);
    }
    QString get_ShowChatMsg_Room(const QString& userid, qint32 msgid, qint32 chesstype) const
    {
        return m_texts.get_ShowChatMsg_New(userid, msgid, chesstype);
    }
    // A group chat line or phrase as HTML (its text escaped by the builder).
    QString get_ShowChatMsg_Group(const QString& userid, const QString& msg) const
    {
        return m_texts.get_ShowChatMsg_Group(userid, msg);
    }
    QString get_ShowChatMsg_Group(const QString& userid, qint32 msgid) const
    {
        return m_texts.get_ShowChatMsg_Group(userid, msgid);
    }

    // ---- IKQRoomChatLines: the lines the rooms show ----
    QString roomLine(const QString& userid, const QString& msg, qint32 chesstype) const override
    {
        return get_ShowChatMsg_Room(userid, msg, chesstype);
    }
    QString roomLine(const QString& userid, qint32 msgid, qint32 chesstype) const override
    {
        return get_ShowChatMsg_Room(userid, msgid, chesstype);
    }
    QString hallLine(const QString& userid, const QString& msg) const override
    {
        return get_ShowChatMsg_Hall(userid, msg);
    }
    QString hallLine(const QString& userid, qint32 msgid) const override { return get_ShowChatMsg_Hall(userid, msgid); }

private:
    // ---- IKQChatUsers: the own user and the hall's users ----
    const TKQGoUserInfo& ownUser() const override;
    const TKQGoUserInfo* findUser(const QString& userid) const override;

    bool isBlocked(const QString& userid) const;
    // A text (QString) or a phrase id (qint32) from userid for room roomid.
    template <class M>
    void show(qint32 roomid, const QString& userid, const M& msg);

    IKQGnrlRouteHost& m_host;
    TKQChatTexts m_texts;
};
