#pragma once
// The user's chat lines, preset phrases and short messages, and the global chat ban
// that stops them.
#include "beans/CKQTrsSendPort.h"
#include "roomkit/host/CKQGnrlRouteHost.h"
#include "roomkit/host/CKQUserListHost.h"

class TKQChatSend
{
public:
    // canChatAll and fbtmsgDwct: the main window's IS_CanChatAll and the remaining
    // seconds of the ban (fbtmsg_dwct); both outlive this object.
    TKQChatSend(IKQGnrlRouteHost& route, IKQUserListHost& host, TKQTrsSendPort& port, bool& canChatAll,
                const qint32& fbtmsgDwct)
        : m_route(route)
        , m_host(host)
        , m_port(port)
        , m_canChatAll(canChatAll)
        , m_fbtmsgDwct(fbtmsgDwct)
    {}

    // The room of the preset-phrase menu (RMNUM_CHATMSG).
    qint32 RMNUM_CHATMSG = -1;

    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& sdmsg);
    void dotrs_SendPreChatMsg(qint32 msgid);
    void dotrs_UserReqSendShortMsg(const QString& usid, const QString& shdmsg);
    // Sets the global ban and tells the shown study dialogs whether they may send
    // diagrams; a ban with isshownt shows the remaining time.
    void dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt);

private:
    // False (with the ban notice, or silently in a room where the user may not chat)
    // when nothing may be sent to rmid.
    bool maySend(qint32 rmid);
    QString ownId() const;

    IKQGnrlRouteHost& m_route;
    IKQUserListHost& m_host;
    TKQTrsSendPort& m_port;
    bool& m_canChatAll;
    const qint32& m_fbtmsgDwct;
};

// The main window's one send port: requests go through the dispatcher, chat lines through
// the chat sender (under its bans).
class TKQWindowSendPort : public IKQSendPort
{
public:
    TKQWindowSendPort(const TKQGONETTransActionRoot& root, TKQChatSend& chat) : m_trs(root), m_chat(chat) {}
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { m_trs.do_SendTrs(trsID, parmeters); }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override { m_chat.dotrs_SendChatTxtMsg(rmid, text); }

private:
    TKQDispatcherSendPort m_trs;
    TKQChatSend& m_chat;
};
