#pragma once
// One session with the game server, without windows: the game connection and the UDP
// endpoint, the frame queue over the connection, the dispatcher over the receivers and the
// send port over the dispatcher, the own user's record, the rooms the user may not enter or
// chat in, and the session's flags, counters and timers. The main window holds one and
// keeps the widgets; links reach the session instead of the window.
#include "beans/CKQTrsSendPort.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "protocol/CKQNetMsgQueue.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QTcpSocket;
class QTimer;
class QUdpSocket;
class TKQGoUserInfo;
class TKQUsHdRgs;

class TKQSession : public QObject
{
public:
    // The intervals of the timers whose rule comes from the contest rules (milliseconds).
    struct TIntervals
    {
        int heartbeat = 0; // Timer_NMHtBt
        int noAnswer = 0;  // Timer_NMNetDisct
        int fullTime = 0;  // Tm_FulTmRwd
    };

    // The received messages' work of one turn of the event loop: past this many
    // milliseconds, once this many frames are cut, the rest waits for the next turn
    // (TKQNetMsgQueue::setTurnLimit). The window's painting comes on top of a turn, so the
    // two together stay below the 50 ms a user feels as a window not answering.
    static constexpr qint64 kNetTurnMs = 20;
    static constexpr int kNetTurnMinSteps = 64;
    // The most bytes the game connection reads at once.
    static constexpr qint64 kReadBlockBytes = 1 << 20;

    TKQSession(TKQNetMsgQueueOwner& owner, QObject* parent = nullptr);
    ~TKQSession() override;

    // Makes the timers (all stopped, named by their fields) and the UDP endpoint.
    void makeTimers(const TIntervals& intervals);
    QUdpSocket* makeUdpEndpoint();
    // A fresh session: a new own user (the placeholder id until the login) and an empty
    // frame queue that takes a flood in steps.
    void begin();
    // The dispatcher over receivers and its send port, and no bans. The previous dispatcher
    // and port are gone; their users must not outlive this call.
    void dispatchTo(const TKQTrsReceivers& receivers);
    // A new game connection (the previous one stays a child of the session, closed).
    QTcpSocket* newConnection();

    TKQGoUserInfo* ownUser() const { return USER_INFO_.get(); }
    // The own user's id; empty before the session's begin.
    QString ownUserId() const;
    TKQNetMsgQueue* queue() const { return NetTrans_Util.get(); }
    TKQGONETTransActionRoot* dispatcher() const { return m_dispatcher.get(); }
    TKQTrsSendPort* sendPort() const { return m_sendPort.get(); }

    // The own user, the queue (see begin), the dispatcher and the port (see dispatchTo).
    std::unique_ptr<TKQGoUserInfo> USER_INFO_;
    std::unique_ptr<TKQNetMsgQueue> NetTrans_Util;
    std::unique_ptr<TKQGONETTransActionRoot> m_dispatcher;
    std::unique_ptr<TKQDispatcherSendPort> m_sendPort;

    // Flags and counters.
    bool Is_ToReLogin = false;
    bool IS_CanChatAll = true;
    bool is_autoclose = false;
    bool Is_BeRecHdId = false; // the server already holds this machine's identifier
    // Whether the login's connection was made; a connection that never was is reported
    // at the login frame with the network's error.
    bool m_socketConnected = false;
    qint32 fbtmsg_dwct = 0;
    qint32 Self_FullTmCt = 0;
    qint32 EntRwdRm_DwCt = 0;
    QString us_sys_hardid;
    // The machine identifier's checks, one for the program's run: the login's, the
    // suggestion after it and the checks of the prize rooms and group contests share
    // what the user answered (a refused registration is not asked again at once).
    TKQUsHdRgs& hdRgs();
    // Another one in its place (tests: a machine without a disk serial).
    void setHdRgs(std::unique_ptr<TKQUsHdRgs> hd);
    QString ClientNtRnd_SrvIP;
    QString Sv_UdpIp;
    quint16 Sv_UdpPort = 0;
    // The rooms the user may not enter and those where he may not chat.
    QList<qint32> FbdRm_EnterList, FbdRm_ChatList;

    QTcpSocket* Client_Socket = nullptr;
    QUdpSocket* UDPSv_Sys = nullptr;
    QTimer* Timer_NMHtBt = nullptr;
    QTimer* Timer_NMNetDisct = nullptr;
    QTimer* Timer_SysUdp = nullptr;
    QTimer* Timer_CntRmCheck = nullptr;
    QTimer* Tm_ChkPmtMsg = nullptr;
    QTimer* Tm_FulTmRwd = nullptr;
    QTimer* Timer_RwdRm_DwCt = nullptr;

private:
    TKQNetMsgQueueOwner& m_owner;
    std::unique_ptr<TKQUsHdRgs> m_hdRgs;
};
