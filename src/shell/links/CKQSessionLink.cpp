/*
 * Ties the session's TCP socket, UDP socket and timers to the message dispatcher and to the main
 * window behind m_host. login chooses a route and connects, the socket's connected signal sends
 * the login, and loginAnswer starts the UDP sends or reports the refusal. Received bytes pass from
 * read to NetTrans_Util, while receive and receiveRun give finished messages to the dispatcher.
 * Losses of the connection meet in connectionClosed, which uses the session's is_autoclose and
 * Is_ToReLogin to tell closings made here from real ones, so code that aborts the socket must set
 * one of them first.
 */
#include "shell/links/CKQSessionLink.h"

#include "area/CKQZRAreaMoney.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQUsHdRgs.h"
#include "protocol/CKQGONETUtils.h"
#include "protocol/CKQTrsIds.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoServerListDic.h"
#include "session/CKQSession.h"
#include "session/CKQSideReader.h"

#include <QAbstractEventDispatcher>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <new>

TKQSessionLink::TKQSessionLink(TKQSession& session, IKQSessionLinkHost& host, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_host(host)
{
    setObjectName(QStringLiteral("TKQSessionLink"));
}

TKQSessionLink::~TKQSessionLink()
{
    // An id of -1 means that no lookup is pending.
    if (m_udpLookup >= 0)
        QHostInfo::abortHostLookup(m_udpLookup);
}

// ---------------------------------------------------------------- the session's timers

void TKQSessionLink::watchTimers()
{
    // Only connects the timers; they are started elsewhere, for example in startHeartbeats,
    // preConnectUdp and loginAnswer. A second call would connect the handlers again and run them
    // twice per tick.
    TKQSession& s = m_session;
    connect(s.Timer_NMHtBt, &QTimer::timeout, this,
            [this] { m_host.guarded("heartbeat", [this] { sendHeartbeat(); }); });
    connect(s.Timer_NMNetDisct, &QTimer::timeout, this,
            [this] { m_host.guarded("no-answer watch", [this] { noAnswer(); }); });
    // After login: the contest rooms where the own user plays and that are not open.
    connect(s.Timer_CntRmCheck, &QTimer::timeout, this, [this] {
        m_host.guarded("contest room check-in", [this] {
            const auto open = [this](qint32 rmid) { return m_host.roomOpen(rmid); };
            for (qint32 rmid : KQContestRoomsToEnter(m_host.atLoginPanel(), m_host.ownContestRooms(), open))
                m_host.enterRoom(rmid);
        });
    });
    connect(s.Timer_SysUdp, &QTimer::timeout, this,
            [this] { m_host.guarded("UDP keep-alive", [this] { sendUdpToServer(m_session.ownUserId().toUtf8()); }); });
    connect(s.Tm_ChkPmtMsg, &QTimer::timeout, this, [this] {
        m_host.guarded("chat ban countdown", [this] {
            // The time left is written back at each tick. When it is over, the timer stops before
            // the request goes out, so one ban asks the server once. IS_CanChatAll is not changed
            // here.
            const TKQCountdownTick t = KQChatBanTick(m_session.fbtmsg_dwct);
            m_session.fbtmsg_dwct = t.left;
            if (t.over) {
                m_session.Tm_ChkPmtMsg->stop();
                m_session.m_dispatcher->do_SendTrs(KQTrs::TSAct_SELFISCANMSG, {m_session.ownUserId()});
            }
        });
    });
    connect(s.Tm_FulTmRwd, &QTimer::timeout, this, [this] {
        m_host.guarded("online time", [this] {
            // The count goes up before it is sent: from 4, this tick sends 5 and leaves 5 stored.
            m_session.m_dispatcher->do_SendTrs(KQTrs::TSAct_RWOVTMCT, {QString::number(++m_session.Self_FullTmCt)});
        });
    });
    connect(s.Timer_RwdRm_DwCt, &QTimer::timeout, this, [this] {
        const TKQCountdownTick t = KQRewardWaitTick(m_session.EntRwdRm_DwCt);
        m_session.EntRwdRm_DwCt = t.left;
        if (t.over)
            m_session.Timer_RwdRm_DwCt->stop();
    });
}

void TKQSessionLink::failure(const std::exception& e, qint32 msghd)
{
    // The cast is made on a pointer, so another kind of exception gives null and does not throw.
    // The language goes along as null while it is not loaded, because a failure can come before
    // that.
    const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
    const TKQFailureReport r = KQFailureReport(m_host.haveLang() ? &m_host.lang() : nullptr, outOfMemory,
                                               QString::fromLocal8Bit(e.what()), msghd);
    if (r.fatal)
        m_host.fatalFailure(r.text);
    else
        m_host.reportFailure(r.where, r.text);
}

void TKQSessionLink::frameProgress(qint32 msghd, qint32 msgsize, qint32 recsize)
{
    m_host.frameProgress(msghd, msgsize, recsize);
}

void TKQSessionLink::framePassedOver(qint32 msghd, qint32 msgsize)
{
    m_host.reportFailure("receive", QStringLiteral("a recorded lesson of %1 bytes (operation %2) was too long to be "
                                                   "received and was passed over")
                                        .arg(msgsize)
                                        .arg(msghd));
    m_host.framePassedOver(msghd, msgsize);
}

// ---------------------------------------------------------------- connection and login

void TKQSessionLink::watchConnection()
{
    // Qt can raise errorOccurred and then disconnected for a single loss, so connectionClosed has
    // to cope with two calls for it.
    QTcpSocket* socket = m_session.Client_Socket;
    connect(socket, &QTcpSocket::connected, this, [this] {
        // Set before the login is sent, so that a break during the send counts as the loss of a
        // connection that was made.
        m_session.m_socketConnected = true;
        m_host.guarded("login send", [this] { sendLogin(); });
    });
    connect(socket, &QTcpSocket::readyRead, this, [this] { m_host.guarded("socket read", [this] { read(); }); });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) { m_host.guarded("socket error", [this] { connectionClosed(); }); });
    connect(socket, &QTcpSocket::disconnected, this,
            [this] { m_host.guarded("socket close", [this] { connectionClosed(); }); });
}

bool TKQSessionLink::reading() const
{
    // The count covers a read that is under way here, handing() what the receiver itself reports;
    // without a receiver only the count decides.
    return m_reading > 0 || (m_session.NetTrans_Util && m_session.NetTrans_Util->handing());
}

void TKQSessionLink::read()
{
    // Qt signals no new bytes while a handler runs a nested loop: read until empty.
    ++m_reading;
    const auto done = qScopeGuard([this] { --m_reading; });
    // The socket is tested again in each round, since the handlers run by trs_NetReceive may have
    // closed it.
    while (m_session.Client_Socket && m_session.Client_Socket->bytesAvailable() > 0) {
        QByteArray bytes = m_session.Client_Socket->readAll();
        m_session.NetTrans_Util->trs_NetReceive(std::move(bytes));
    }
}

void TKQSessionLink::readBeside(const std::function<void()>& work)
{
    // Runs work on this thread while a reader takes the socket's bytes, so that long work does not
    // leave them waiting. If there is no connection or no event dispatcher, or the reader does not
    // start, work simply runs without it; on each path it runs once.
    QTcpSocket* socket = m_session.Client_Socket;
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    if (!socket || socket->state() != QAbstractSocket::ConnectedState || !loop)
        return work();
    // What the socket holds comes before what the reader reads.
    read();
    TKQSideReader reader(socket->socketDescriptor());
    if (!reader.start())
        return work();
    // Only the first call stops the reader and passes on its bytes; later calls return at the
    // running() test. From then on the socket is read in the usual way by read.
    const auto handOver = [this, &reader] {
        if (!reader.running())
            return;
        QByteArray bytes = reader.stop();
        if (!bytes.isEmpty() && m_session.NetTrans_Util)
            m_session.NetTrans_Util->trs_NetReceive(std::move(bytes));
    };
    // Any event loop (a nested one too) may read the socket itself: the reader stops first.
    const QMetaObject::Connection awake =
        connect(loop, &QAbstractEventDispatcher::awake, this, handOver, Qt::DirectConnection);
    // The connections are direct because handOver must finish inside the signal; a queued call
    // would come after the loop had gone on to the socket.
    const QMetaObject::Connection blocks =
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, handOver, Qt::DirectConnection);
    // Declared after reader, so it runs before reader is destroyed, also when work throws. The two
    // connections, which refer to reader, are cut first; the last handOver collects the bytes if
    // no event loop ran during work.
    const auto done = qScopeGuard([&] {
        disconnect(awake);
        disconnect(blocks);
        handOver();
    });
    work();
}

void TKQSessionLink::loginFromFrame()
{
    const TKQLoginInputs in = m_host.loginInputs();
    if (!in.haveFrame)
        return;
    // The frame has checked the inputs; the account goes where its kind says.
    if (in.byNick)
        m_session.USER_INFO_->user_nickname = in.account;
    else
        m_session.USER_INFO_->user_id = in.account;
    // The password has to be stored before login, because sendLogin later takes it from USER_INFO_
    // and not from the frame.
    m_session.USER_INFO_->user_pwd = in.password;
    login();
}

void TKQSessionLink::fetchRouteHint()
{
    // The hint is optional: with an empty address, a network error or an answer without a colon,
    // the method ends quietly and ClientNtRnd_SrvIP keeps its value.
    const QString url = m_host.serverList().SrvIpNt_CltUrl;
    if (url.isEmpty())
        return;
    auto* nam = new QNetworkAccessManager(this);
    QNetworkRequest req{QUrl(url)};
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setRawHeader("Accept", "text/html, */*");
    // A server that does not answer ends the request after 10000 ms as an error, so the finished
    // handler still runs and frees both objects.
    req.setTransferTimeout(10000);
    QNetworkReply* reply = nam->get(req);
    connect(reply, &QNetworkReply::finished, this, [this, reply, nam] {
        // Deleted later and not at once, because the reply is still emitting the signal that runs
        // this code.
        reply->deleteLater();
        nam->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return;
        const QString text = QString::fromUtf8(reply->readAll()).trimmed();
        if (!text.contains(QLatin1Char(':')))
            return;
        QString host;
        // The parser needs a place for the port, but only the host is kept.
        int port = 0;
        TKQGoUtils::get_HtmlSvAddAndPort(text, host, port);
        m_session.ClientNtRnd_SrvIP = host;
        m_host.routeHintArrived();
    });
}

void TKQSessionLink::login()
{
    // Marks the abort below as the program's own closing, so that connectionClosed ignores the
    // signals it raises. Both ways out of this method lower the flag again; if it stayed up, a
    // real loss would go unnoticed.
    m_session.is_autoclose = true;
    m_session.Client_Socket->abort();
    // Drops what is left in the queue of the former connection, so that it is not taken for an
    // answer to this login.
    m_session.NetTrans_Util->reSet_NetMsgQuene();
    const TKQLoginInputs in = m_host.loginInputs();
    TKQGoServerListDic& list = m_host.serverList();
    // The stored index is kept at 0 or above: a server of -1 is stored as 0, while KQLoginRoute
    // below still gets -1.
    list.Server_Index = qMax(0, in.server);
    list.SrvRount_Index = in.route;
    const TKQLoginRoute route = KQLoginRoute(list, in.server, in.route);
    if (!route.valid) {
        m_session.is_autoclose = false;
        m_host.loginFailed();
        return;
    }
    m_session.Sv_UdpIp = route.udpHost;
    m_session.Sv_UdpPort = route.udpPort;
    lookUpUdpServer();
    // Cleared before connecting, so that a failed attempt is reported as a connection never made.
    // connectToHost returns at once; sendLogin follows from the connected signal.
    m_session.m_socketConnected = false;
    m_session.Client_Socket->connectToHost(route.host, route.port);
    m_session.is_autoclose = false;
}

void TKQSessionLink::lookUpUdpServer()
{
    // A numeric address is parsed here and needs no lookup. A name leaves m_udpServer null, which
    // starts the lookup below and makes sendUdp drop its sends until the answer is there.
    m_udpServer = QHostAddress(m_session.Sv_UdpIp);
    if (m_udpLookup >= 0)
        QHostInfo::abortHostLookup(m_udpLookup);
    m_udpLookup = -1;
    if (!m_udpServer.isNull() || m_session.Sv_UdpIp.isEmpty())
        return;
    // A host name is looked up beside the connection (which resolves it on its own); the
    // UDP sends wait for the address, and only the last lookup's answer counts.
    m_udpLookup = QHostInfo::lookupHost(m_session.Sv_UdpIp, this, [this](const QHostInfo& info) {
        if (info.lookupId() != m_udpLookup)
            return;
        m_udpLookup = -1;
        // The first IPv4 address is taken; if the answer has none, m_udpServer stays null and
        // nothing is sent over UDP.
        for (const QHostAddress& a : info.addresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                m_udpServer = a;
                break;
            }
    });
}

void TKQSessionLink::sendLogin()
{
    m_host.loginStarts();
    QString hardid;
    // If the call fails, the string is emptied, so that whatever it left there is neither stored
    // nor sent.
    m_session.Is_BeRecHdId = m_session.hdRgs().HdRgs_GetRgsSysId_Dct(hardid);
    if (!m_session.Is_BeRecHdId)
        hardid.clear();
    m_session.us_sys_hardid = hardid;
    const TKQLoginInputs in = m_host.loginInputs();
    // The fields go by position: without a login frame the account is sent as an empty text and
    // still keeps its place.
    m_session.m_dispatcher->do_SendTrs(KQTrs::TKQGONTAct_Login,
                                       {in.mark, in.haveFrame ? in.account : QString(), m_session.USER_INFO_->user_pwd,
                                        TKQGONETUtils::crt_SERBooleanStrPmt(true), m_session.us_sys_hardid});
    // The hall and the contest area are made while the server prepares its answer (which
    // waits for them in the receive queue): the login leaves now, not when the event loop
    // next turns.
    if (m_session.Client_Socket)
        m_session.Client_Socket->flush();
    m_host.loginSent();
}

void TKQSessionLink::loginAnswer(qint32 lgrst, qint32 pmtm)
{
    // The account is remembered before the kind is looked at, whatever the outcome. Accepted and
    // ChatBanned both go on to the UDP step, Registration asks for the profile, and the other two
    // end the attempt with a message.
    const TKQLoginAnswer a = KQLoginAnswer(m_host.lang(), lgrst, pmtm);
    if (a.remember)
        m_host.rememberAccount();
    switch (a.kind) {
    case TKQLoginAnswer::Accepted:
        preConnectUdp();
        return;
    case TKQLoginAnswer::Registration:
        m_host.profileAsked(m_host.loginInputs().kind);
        return;
    case TKQLoginAnswer::ChatBanned:
        // Set before the timer starts, since its tick counts this value down. A banned user is
        // still logged in and only loses the chat.
        m_session.fbtmsg_dwct = a.chatBanLeft;
        m_session.Tm_ChkPmtMsg->start();
        m_session.IS_CanChatAll = false;
        preConnectUdp();
        return;
    case TKQLoginAnswer::TickedOff:
    case TKQLoginAnswer::Refused:
        m_host.loginFailed();
        m_host.showMessage(a.text);
        return;
    }
}

void TKQSessionLink::logOut()
{
    // Only hands the message to the dispatcher and leaves the connection open; closeForRelogin
    // flushes the socket and closes it.
    if (m_session.Client_Socket->state() == QAbstractSocket::ConnectedState)
        m_session.m_dispatcher->do_SendTrs(KQTrs::LogOut);
}

void TKQSessionLink::closeForRelogin(const std::function<void()>& then)
{
    // The logout leaves before the close; the close is the program's own.
    m_session.Is_ToReLogin = true;
    m_session.Client_Socket->flush();
    m_session.Client_Socket->abort();
    m_session.Timer_NMHtBt->stop();
    m_session.Timer_NMNetDisct->stop();
    m_session.Timer_SysUdp->stop();
    m_session.NetTrans_Util->reSet_NetMsgQuene();
    then();
    m_session.Is_ToReLogin = false;
}

void TKQSessionLink::connectionClosed()
{
    // Leaves at once for a closing made by the program, while the program ends, or when the
    // heartbeat timer is gone. Otherwise it collects the facts, stops the timers, closes what is
    // still open, empties the queue and only then tells the window.
    QTcpSocket* socket = m_session.Client_Socket;
    TKQConnectionEnd end;
    end.ownClosing =
        m_session.Is_ToReLogin || m_session.is_autoclose || m_host.terminating() || !m_session.Timer_NMHtBt;
    if (end.ownClosing)
        return;
    // Copied before m_socketConnected is set below; in the other order a connection that was never
    // made would look like a lost one. The error and its text are likewise read before abort(),
    // which may change what the socket reports.
    end.everConnected = m_session.m_socketConnected;
    end.networkError = socket->error() != QAbstractSocket::UnknownSocketError;
    end.reason = socket->errorString();
    end.code = int(socket->error());
    end.atLoginPanel = m_host.atLoginPanel();
    const TKQConnectionLoss loss = KQConnectionLoss(m_host.lang(), end);
    m_session.m_socketConnected = true; // reported once
    // A timer left running would send heartbeats into a closed connection, and noAnswer would
    // report the same loss again.
    m_session.Timer_NMHtBt->stop();
    m_session.Timer_NMNetDisct->stop();
    m_session.Timer_SysUdp->stop();
    if (socket->state() != QAbstractSocket::UnconnectedState) {
        // Closing here reports the close again; that report finds the login frame.
        m_session.Is_ToReLogin = true;
        socket->abort();
        m_session.Is_ToReLogin = false;
    }
    m_session.NetTrans_Util->reSet_NetMsgQuene();
    // The window leaves the session before the message appears, so the clean-up is done even if
    // showMessage waits for the user. An empty message shows nothing.
    m_host.connectionLost(loss.leaveSession);
    if (!loss.message.isEmpty())
        m_host.showMessage(loss.message);
    m_session.Is_ToReLogin = false;
}

void TKQSessionLink::streamBroken()
{
    // After an impossible length the start of the next frame is unknown, so reading cannot go on;
    // connectionClosed aborts the socket if it is still open.
    m_host.reportFailure("receive", QStringLiteral("the server sent a frame length that cannot be"));
    connectionClosed();
}

// ---------------------------------------------------------------- heartbeats

void TKQSessionLink::startHeartbeats()
{
    // The first heartbeat goes out at once and not one interval later.
    sendHeartbeat();
    m_session.Timer_NMHtBt->setInterval(m_host.heartbeatInterval());
    m_session.Timer_NMNetDisct->setInterval(m_host.noAnswerInterval());
    m_session.Timer_NMHtBt->start();
    // The no-answer watch runs from the last message received.
    restartNoAnswerWatch();
}

void TKQSessionLink::sendHeartbeat()
{
    // A heartbeat sent does not restart the no-answer watch: only what the server sends
    // does, so that a server that stops answering is noticed. It starts a watch that is not
    // running, so that no session goes without one.
    m_session.m_dispatcher->do_SendTrs(KQTrs::TKQNMACT_NMHeartBeat, {});
    if (!m_session.Timer_NMNetDisct->isActive())
        restartNoAnswerWatch();
}

void TKQSessionLink::restartNoAnswerWatch()
{
    // Moves the deadline to a full interval from now: with 30 seconds, a message at second 20
    // moves it from 30 to 50. The interval is asked of the host each time, so a changed one counts
    // from the next restart.
    m_session.Timer_NMNetDisct->stop();
    m_session.Timer_NMNetDisct->setInterval(m_host.noAnswerInterval());
    m_session.Timer_NMNetDisct->start();
}

void TKQSessionLink::noAnswer()
{
    // The server is told first, and the flush gets that message out before abort() would discard
    // it. The flag hides the signals of this abort and must be down again before connectionClosed,
    // which would otherwise return without reporting the loss.
    m_session.Timer_NMNetDisct->stop();
    sendNoAnswer();
    m_session.Client_Socket->flush();
    m_session.Is_ToReLogin = true;
    m_session.Client_Socket->abort();
    m_session.Is_ToReLogin = false;
    connectionClosed();
}

void TKQSessionLink::sendNoAnswer()
{
    m_session.m_dispatcher->do_SendTrs(KQTrs::TKQNMACT_NMHeartBeatLost, {});
}

void TKQSessionLink::sendGameHeartbeat(qint32 rmid, qint32 bstime, qint32 secct)
{
    m_session.m_dispatcher->do_SendTrs(KQTrs::TKQNMACT_GMHearBeat_2, {QString::number(rmid), m_session.ownUserId(),
                                                                      QString::number(bstime), QString::number(secct)});
}

// ---------------------------------------------------------------- UDP

void TKQSessionLink::preConnectUdp()
{
    // Each tick sends the own user id to the UDP server until udpConfirmed stops the timer. While
    // the server's name is still being looked up, the ticks send nothing.
    m_session.Timer_SysUdp->start();
    m_host.showWait(m_host.lang().CAP_WAITMSG_DATAUPD);
}

void TKQSessionLink::udpConfirmed()
{
    m_session.Timer_SysUdp->stop();
}

void TKQSessionLink::sendUdp(const QHostAddress& host, quint16 port, const QByteArray& bytes)
{
    // Not reported as a failure, because a null address is normal until lookUpUdpServer has its
    // answer.
    if (host.isNull() || !port)
        return;
    if (m_session.UDPSv_Sys->writeDatagram(bytes, host, port) < 0)
        m_host.reportFailure("UDP send", m_session.UDPSv_Sys->errorString());
}

void TKQSessionLink::sendUdpToServer(const QByteArray& bytes)
{
    sendUdp(m_udpServer, m_session.Sv_UdpPort, bytes);
}

void TKQSessionLink::readUdp()
{
    // Reads until none is left, as Qt does not announce further datagrams while earlier ones are
    // still waiting.
    while (m_session.UDPSv_Sys->hasPendingDatagrams()) {
        // A longer datagram is cut: of 1200 bytes the first 1024 are kept and the rest is lost.
        const QNetworkDatagram d = m_session.UDPSv_Sys->receiveDatagram(1024);
        // The size and the sender are checked against the UDP server chosen at login; a datagram
        // that does not pass is dropped without a report.
        if (KQIsVoiceDatagram(d.data().size(), d.senderAddress(), quint16(d.senderPort()), m_udpServer,
                              m_session.Sv_UdpPort))
            m_host.voiceDatagram(d.data());
    }
}

// ---------------------------------------------------------------- sending and dispatch

void TKQSessionLink::send(const QByteArray& bytes, qint32 count)
{
    // Without a connection the bytes are dropped silently; the loss itself is reported by
    // connectionClosed.
    QTcpSocket* socket = m_session.Client_Socket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The count is limited to what the array holds: a count of 500 with 300 bytes writes 300.
    if (socket->write(bytes.constData(), qMin<qint64>(count, bytes.size())) < 0)
        m_host.reportFailure("send", socket->errorString());
}

void TKQSessionLink::receive(const TKQGONETSERMessage& msg)
{
    // Whatever the server sends shows that it still answers; the watch runs while the
    // heartbeats go out.
    if (m_session.Timer_NMHtBt->isActive())
        restartNoAnswerWatch();
    // Dispatched after the watch is restarted: a handler may close the connection and stop the
    // timers, and a restart after that would set the watch going again.
    m_session.m_dispatcher->do_ReceiveTrs(msg);
}

void TKQSessionLink::receiveRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run)
{
    // One restart serves the whole run. The messages stay owned by the caller, as the span only
    // lends them.
    if (m_session.Timer_NMHtBt->isActive())
        restartNoAnswerWatch();
    m_session.m_dispatcher->do_ReceiveTrsRun(run);
}

void TKQSessionLink::error(qint32 msghead, qint32 errorcode)
{
    // KQErrorReaction sorts the error into a kind and supplies the text; the switch below carries
    // it out.
    const TKQErrorReaction r = KQErrorReaction(m_host.lang(), msghead, errorcode);
    switch (r.kind) {
    case TKQErrorReaction::None:
        return;
    case TKQErrorReaction::ContestMoney: {
        const TKQZRAreaMoney::TRefusal refusal = TKQZRAreaMoney::refusal(errorcode);
        // A code that belongs to no money operation is passed over without a message.
        if (refusal.op == TKQZRAreaMoney::opNone)
            return;
        m_host.contestMoneyRefused(refusal.op, refusal.text);
        m_host.showMessage(refusal.text);
        return;
    }
    case TKQErrorReaction::LostConnection:
        // Handled like a break of the socket itself, with the same clean-up and report.
        connectionClosed();
        return;
    case TKQErrorReaction::Message:
    case TKQErrorReaction::MessageStopAutoApply:
    case TKQErrorReaction::EnableSearchMessage:
        // The search is enabled before the message is shown, so it does not wait for the user to
        // close it; the automatic application is stopped after the message.
        if (r.kind == TKQErrorReaction::EnableSearchMessage)
            m_host.searchMayRetry();
        m_host.showMessage(r.text);
        if (r.kind == TKQErrorReaction::MessageStopAutoApply)
            m_host.stopAutoApply();
        return;
    case TKQErrorReaction::ReloginQuery:
        // Without the user's consent nothing happens, and the session stays as it is.
        if (m_host.askRelogin(r.text))
            m_host.reloginAfterError();
        return;
    }
}
