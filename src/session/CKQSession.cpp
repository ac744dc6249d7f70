#include "session/CKQSession.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQUsHdRgs.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

TKQSession::TKQSession(TKQNetMsgQueueOwner& owner, QObject* parent) : QObject(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("TKQSession"));
}

TKQSession::~TKQSession() = default;

TKQUsHdRgs& TKQSession::hdRgs()
{
    if (!m_hdRgs)
        m_hdRgs = std::make_unique<TKQUsHdRgs>();
    return *m_hdRgs;
}

void TKQSession::setHdRgs(std::unique_ptr<TKQUsHdRgs> hd)
{
    m_hdRgs = std::move(hd);
}

void TKQSession::makeTimers(const TIntervals& intervals)
{
    const auto timer = [this](QTimer*& t, const char* name, int ms, bool single = false) {
        t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(ms);
        t->setSingleShot(single);
    };
    timer(Timer_NMHtBt, "Timer_NMHtBt", intervals.heartbeat);
    timer(Timer_NMNetDisct, "Timer_NMNetDisct", intervals.noAnswer, true);
    timer(Timer_SysUdp, "Timer_SysUdp", 1000);
    timer(Timer_CntRmCheck, "Timer_CntRmCheck", 5000, true);
    timer(Tm_ChkPmtMsg, "Tm_ChkPmtMsg", 1000);
    timer(Tm_FulTmRwd, "Tm_FulTmRwd", intervals.fullTime);
    timer(Timer_RwdRm_DwCt, "Timer_RwdRm_DwCt", 1000);
}

QUdpSocket* TKQSession::makeUdpEndpoint()
{
    UDPSv_Sys = new QUdpSocket(this);
    UDPSv_Sys->setObjectName(QStringLiteral("UDPSv_Sys"));
    UDPSv_Sys->setReadBufferSize(1024);
    return UDPSv_Sys;
}

void TKQSession::begin()
{
    USER_INFO_ = std::make_unique<TKQGoUserInfo>();
    USER_INFO_->user_id = QStringLiteral("test_mainid");
    USER_INFO_->user_nickname.clear();
    NetTrans_Util = std::make_unique<TKQNetMsgQueue>(m_owner);
    // A big hall's flood of users is taken in steps, the window answering between them.
    NetTrans_Util->setTurnLimit(kNetTurnMs, kNetTurnMinSteps);
    // and its lists are read while the hall is made, as they come
    NetTrans_Util->setReadAhead(&TKQGONETTransActionRoot::listReadAhead);
}

void TKQSession::dispatchTo(const TKQTrsReceivers& receivers)
{
    m_dispatcher = std::make_unique<TKQGONETTransActionRoot>(receivers);
    m_sendPort = std::make_unique<TKQDispatcherSendPort>(*m_dispatcher);
    FbdRm_EnterList.clear();
    FbdRm_ChatList.clear();
}

QString TKQSession::ownUserId() const
{
    return USER_INFO_ ? USER_INFO_->user_id : QString();
}

QTcpSocket* TKQSession::newConnection()
{
    Client_Socket = new QTcpSocket(this);
    Client_Socket->setObjectName(QStringLiteral("Client_Socket"));
    // Read a block at a time: what the frame queue has not yet taken stays with the
    // system, not copied from buffer to buffer in one long turn.
    Client_Socket->setReadBufferSize(kReadBlockBytes);
    return Client_Socket;
}
