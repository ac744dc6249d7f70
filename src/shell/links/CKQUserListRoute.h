#pragma once
// The user's friends and blocked lists, room owners' and managers' actions on other
// users, calls for a manager, and the bans the server reports against the user.
#include "beans/CKQTrsSendPort.h"
#include "roomkit/host/CKQGnrlRouteHost.h"
#include "roomkit/host/CKQUserListHost.h"

class TKQUserListRoute
{
public:
    // User list types.
    static constexpr qint32 ListBlocked = 2;
    static constexpr qint32 ListFriends = 3;
    // Reasons for calling a manager.
    static constexpr qint32 CallRogueGame = 1;
    static constexpr qint32 CallImpolite = 2;

    TKQUserListRoute(IKQGnrlRouteHost& route, IKQUserListHost& host, TKQTrsSendPort& port)
        : m_route(route)
        , m_host(host)
        , m_port(port)
    {}

    // ---- requests ----
    void dotrs_ReqAddUserToSAct(qint32 usertype, const QString& usid);
    void dotrs_ReqDelUserToSAct(qint32 usertype, const QString& usid);
    // A room owner's actions; a notice follows in the room when the hall knows the user.
    void dotrs_UserReqTickOffRm(qint32 rmid, const QString& usid);
    void dotrs_UserReqForbidMsg(qint32 rmid, const QString& usid);
    void dotrs_UserReqPermitMsg(qint32 rmid, const QString& usid);
    // Sent only when the own user is a manager.
    void dotrs_UserReqTickOffRmByMng(qint32 rmid, const QString& usid);
    // The hall's administrator dialog on its forbid-chat or kick-off page.
    void dotrs_UserReqForbidMsgPtFormByMng(const QString& usid);
    void dotrs_UserReqTickOffPtFormByMng(const QString& usid);
    void dotrs_USCallNTMNG(qint32 rmid, qint32 callrsint);
    // The call-manager button: reason 1 for the room on the active tab, none from the
    // hall or the contest area.
    void SBtn_CallManagerClick();

    // ---- received ----
    void dotrs_RspAddUserToSAct(qint32 usertype, const TKQGoUserInfo& usinfo);
    void dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid);
    void dotrs_UserRecTickOffRm(qint32 rmid, bool isrmowner);
    void dotrs_UserRecForbidMsg(qint32 rmid, bool isrmowner);
    void dotrs_UserRecPermitMsg(qint32 rmid);

    // A notice in a Go room: lesson rooms' system pane, play rooms' chat pane.
    void dotrs_ShowSysInfoInRoom(qint32 roomid, const QString& msg);

private:
    // The owner's notice: the user's nickname (escaped) and text as a system-tips line.
    void ownerNotice(qint32 rmid, const QString& usid, const QString& text);
    void setRoomCanChat(qint32 rmid, bool canchat);

    IKQGnrlRouteHost& m_route;
    IKQUserListHost& m_host;
    TKQTrsSendPort& m_port;
};
