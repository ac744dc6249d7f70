// The session's connection as its link drives it, against a stand-in window and the fake
// game server over loopback: the login's connection, the loss of the connection in each
// situation, the no-answer watch and the reactions to error results.
#include "core/CKQGoUserInfo.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoServerListDic.h"
#include "session/CKQSession.h"
#include "shell/links/CKQSessionLink.h"
#include "support/CKQFakeGameServer.h"
#include "support/CKQFakeHttpServer.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTest>
#include <QTcpSocket>
#include <QTimer>
#include <sys/ioctl.h>
#include <gtest/gtest.h>

#include <new>
#include <thread>
#include <stdexcept>

namespace {
// Built on the first call and kept for the whole run. It holds the few texts the tests compare
// with; a numbered mark such as %1% is replaced by the link, so ERR_NETMSG comes out as "Network
// error 77" for code 77.
const TKQGOLangDic& lang()
{
    static const TKQGOLangDic dic(TKQIniFile::fromText(
        QStringLiteral("[ERRORMSG]\nERR_NETMSG=Network error %1%\nERR_CONNECT=Connection lost\n"
                       "ERR_CONNECTFAIL=Not reached: %1%, %2%\nERR_USERNOTEXISTMSG=No such user\nERR_RMFLOW=Room full\n"
                       "[CAPTION]\nCAP_WAITMSG_DATAUPD=Loading\n")));
    return dic;
}

// The window as the link sees it: each call a line.
class TLinkHostStandIn : public IKQSessionLinkHost
{
public:
    // The leading colons matter: a plain lang() here would find this method again and recurse
    // without end.
    const TKQGOLangDic& lang() const override { return ::lang(); }
    TKQGoServerListDic& serverList() const override { return *servers; }
    int noAnswerInterval() const override { return noAnswer; }
    int heartbeatInterval() const override { return 60000; }
    // Runs the work at once and catches nothing, so an exception from it is not hidden from the
    // test that caused it.
    void guarded(const char*, const std::function<void()>& f) override { f(); }
    // Only the place is kept; the second text, which is dropped here, cannot be checked through
    // calls.
    void reportFailure(const char* where, const QString&) override { calls << QStringLiteral("failure %1").arg(where); }
    bool terminating() const override { return false; }
    bool atLoginPanel() const override { return atLogin; }
    TKQLoginInputs loginInputs() const override { return inputs; }
    void routeHintArrived() override { calls << QStringLiteral("hint"); }
    void loginStarts() override { calls << QStringLiteral("starts"); }
    void loginSent() override { calls << QStringLiteral("sent"); }
    void rememberAccount() override { calls << QStringLiteral("remember"); }
    void loginFailed() override { calls << QStringLiteral("failed"); }
    void profileAsked(qint32 kind) override { calls << QStringLiteral("profile %1").arg(kind); }
    void showMessage(const QString& text) override { calls << QStringLiteral("message ") + text; }
    void showWait(const QString& text) override { calls << QStringLiteral("wait ") + text; }
    void connectionLost(bool leave) override
    {
        calls << (leave ? QStringLiteral("lost, leaving") : QStringLiteral("lost"));
    }
    void voiceDatagram(const QByteArray&) override { calls << QStringLiteral("voice"); }
    void contestMoneyRefused(qint32 op, const QString& text) override
    {
        calls << QStringLiteral("money %1 ").arg(op) + text;
    }
    void searchMayRetry() override { calls << QStringLiteral("search again"); }
    void stopAutoApply() override { calls << QStringLiteral("stop applying"); }
    bool askRelogin(const QString& text) override
    {
        calls << QStringLiteral("ask ") + text;
        return relogin;
    }
    void reloginAfterError() override { calls << QStringLiteral("relogin"); }
    bool haveLang() const override { return true; }
    void fatalFailure(const QString& text) override { calls << QStringLiteral("fatal ") + text; }
    QList<qint32> ownContestRooms() const override { return contestRooms; }
    bool roomOpen(qint32 rmid) const override { return openRooms.contains(rmid); }
    void enterRoom(qint32 rmid) override { calls << QStringLiteral("enter %1").arg(rmid); }
    void frameProgress(qint32 msghd, qint32 msgsize, qint32 recsize) override
    {
        calls << QStringLiteral("progress %1 %2/%3").arg(msghd).arg(recsize).arg(msgsize);
    }
    void framePassedOver(qint32 msghd, qint32 msgsize) override
    {
        calls << QStringLiteral("passed over %1 %2").arg(msghd).arg(msgsize);
    }

    // Held by pointer so that the const serverList() can still hand out a list that may be
    // changed: constness of the host does not pass on to what the pointer refers to.
    std::unique_ptr<TKQGoServerListDic> servers = std::make_unique<TKQGoServerListDic>(TKQIniFile::fromText(QString()));
    TKQLoginInputs inputs;
    bool atLogin = true;
    bool relogin = false;
    // A minute is far longer than a test takes, so the no-answer watch stays out of the way unless
    // a test lowers this value before it restarts the watch.
    int noAnswer = 60000;
    QList<qint32> contestRooms, openRooms;
    // Comparing the whole list checks the order and the absence of other calls as well. Tests
    // clear it after their preparation, so that the login's own lines do not count.
    QStringList calls;
};

// The session's owner: received messages go to the link, the dispatcher's frames to the
// connection through it.
class TLinkOwner : public TKQNetMsgQueueOwner, public TKQMainFormReceiver
{
public:
    // Null while the session and the link are being built, because the session needs its owner and
    // the link needs the session. SetUp fills it in, and no message may be delivered before that,
    // as the callbacks use it without a check.
    TKQSessionLink* link = nullptr;
    // Called from opt_netcommand only; opt_netcommandRun passes its messages straight to the link
    // without calling it.
    std::function<void(const TKQGONETSERMessage&)> seen; // each message before the link
    void opt_netcommand(const TKQGONETSERMessage& msg) override
    {
        if (seen)
            seen(msg);
        link->receive(msg);
    }
    void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) override { link->receiveRun(run); }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void net_StreamBroken() override { link->streamBroken(); }
    void net_FramePassedOver(qint32 msghd, qint32 msgsize) override { link->framePassedOver(msghd, msgsize); }
    void net_SendMsg(const QByteArray& buf, qint32 count) override { link->send(buf, count); }
    QString get_OwnUserId() const override { return QStringLiteral("alice"); }
    void opt_Error(qint32 msghead, qint32 errorcode) override { link->error(msghead, errorcode); }
    void KQGlobExceptionHandler(const std::exception&, qint32) override {}
};

class SessionLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With a minute each, these intervals do not run out during a test; the tests start, stop
        // and tick the timers themselves.
        session.makeTimers({60000, 60000, 60000});
        session.makeUdpEndpoint();
        session.begin();
        TKQTrsReceivers receivers;
        receivers.set(&owner);
        session.dispatchTo(receivers);
        session.newConnection();
        owner.link = &link;
        // Follows newConnection, since it is the connection just made that has to be watched. A
        // test that makes another connection has to repeat this call for it.
        link.watchConnection();
        link.watchTimers();
    }
    // A server with one route to port (the UDP end point on the same host).
    void routeTo(quint16 port)
    {
        auto s = std::make_unique<TKQGoServerInfo>();
        // The last value is the route's UDP port; the login test finds the 7 again in Sv_UdpPort.
        s->Server_Rount.append({QStringLiteral("local"), QStringLiteral("127.0.0.1"), port, 7});
        // Adds to the list and replaces nothing, so a test that logs in more than once clears the
        // list in between.
        host.servers->Server_List.push_back(std::move(s));
    }
    // Gives false when the time runs out before the condition holds, so callers wrap it in an
    // assertion.
    bool wait(const std::function<bool()>& cond, int ms = 5000) { return server.waitFor(cond, ms); }
    // Logs in to the fake server and waits for the login request.
    void logIn()
    {
        // Counted before the login, so that frames from an earlier login in the same test cannot
        // end the wait: with one frame already there, it waits for the second.
        const int before = int(server.receivedFrames().size());
        routeTo(server.port());
        link.login();
        // A failed ASSERT leaves only this helper. The test that called it goes on, and its own
        // checks then fail as well.
        ASSERT_TRUE(server.waitForFrames(before + 1));
    }

    TLinkOwner owner;
    TKQSession session{owner};
    TLinkHostStandIn host;
    TKQSessionLink link{session, host};
    TKQFakeGameServer server;
};
} // namespace

TEST_F(SessionLinkTest, TheLoginGoesOutOnceConnected)
{
    host.inputs.haveFrame = true;
    host.inputs.account = QStringLiteral("alice");
    host.inputs.mark = QStringLiteral("rured");
    session.USER_INFO_->user_pwd = QStringLiteral("secret");
    logIn();
    // The first message the server got at all, so this also shows that nothing was sent ahead of
    // the login request, operation 1.
    const TKQGONETSERMessage& login = *server.received().front();
    EXPECT_EQ(login.get_Head_Operation(), 1);
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("starts"), QStringLiteral("sent")}));
    // The UDP end point comes from the route that was used: its host and its last value, not the
    // port of the TCP connection.
    EXPECT_EQ(session.Sv_UdpIp, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(session.Sv_UdpPort, 7);
    EXPECT_EQ(link.udpServer(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_TRUE(session.m_socketConnected);
}

TEST_F(SessionLinkTest, ARouteNotInTheListFailsWithoutConnecting)
{
    routeTo(server.port());
    // Routes count from 0 and the list holds a single one, so 1 is just past its end. The refusal
    // comes within login() itself, without "starts" before it, which is why nothing is waited for
    // here.
    host.inputs.route = 1;
    link.login();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("failed")});
    EXPECT_EQ(session.Client_Socket->state(), QAbstractSocket::UnconnectedState);
    EXPECT_FALSE(session.is_autoclose);
}

TEST_F(SessionLinkTest, TheLoginsAnswers)
{
    struct Case
    {
        qint32 lgrst;
        QStringList calls;
        bool udp, chatBanned;
    };
    // Results 0, 3004 and 3006 count as logged in and the account is remembered; 3006 adds a chat
    // ban, and 3004 asks for the profile instead of loading. A code with no case of its own, such
    // as 77, fails with the general network text around the number.
    const Case cases[] = {
        {0, {QStringLiteral("remember"), QStringLiteral("wait Loading")}, true, false},
        {3004, {QStringLiteral("remember"), QStringLiteral("profile 3")}, false, false},
        {3006, {QStringLiteral("remember"), QStringLiteral("wait Loading")}, true, true},
        {77, {QStringLiteral("failed"), QStringLiteral("message Network error 77")}, false, false},
    };
    // Comes back as the 3 in "profile 3": the kind from the login inputs is handed on to the
    // window.
    host.inputs.kind = 3;
    for (const Case& c : cases) {
        host.calls.clear();
        // Puts back what the row before may have changed. The row for 77 follows the one for 3006,
        // which leaves both timers running and the chat shut off, and would fail without this.
        session.Timer_SysUdp->stop();
        session.Tm_ChkPmtMsg->stop();
        session.IS_CanChatAll = true;
        link.loginAnswer(c.lgrst, 20);
        EXPECT_EQ(host.calls, c.calls) << c.lgrst;
        EXPECT_EQ(session.Timer_SysUdp->isActive(), c.udp) << c.lgrst;
        EXPECT_EQ(session.Tm_ChkPmtMsg->isActive(), c.chatBanned) << c.lgrst;
        EXPECT_EQ(session.IS_CanChatAll, !c.chatBanned) << c.lgrst;
        if (c.chatBanned) {
            // The 20 given to loginAnswer ends up as 25 here. It is checked in the ban's row only,
            // because the field is not reset between the rows.
            EXPECT_EQ(session.fbtmsg_dwct, 25);
        }
    }
}

TEST_F(SessionLinkTest, AServerThatClosesTheConnection)
{
    struct Case
    {
        const char* what;
        bool atLogin;
        QStringList calls;
    };
    const Case cases[] = {
        {"in the hall", false, {QStringLiteral("lost, leaving"), QStringLiteral("message Connection lost")}},
        {"at the login frame", true, {QStringLiteral("lost")}},
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {
            // The first round's connection has been closed by the server, so the next round needs
            // a new one, and the link has to watch that one too.
            session.newConnection();
            link.watchConnection();
        }
        first = false;
        host.servers->Server_List.clear();
        logIn();
        host.calls.clear();
        // Set only after the login, as it is the situation at the moment of the loss that decides:
        // away from the login frame the user is told and leaves, at the login frame the window
        // just learns of it.
        host.atLogin = c.atLogin;
        // Started by hand so that the check below proves that the loss stops it; a timer that
        // never ran would pass as well.
        session.Timer_NMHtBt->start();
        server.closeClient();
        ASSERT_TRUE(wait([&] { return !host.calls.isEmpty(); })) << c.what;
        // The wait above ends with the first line. This pause gives a second one, wanted or not,
        // the time to appear before the whole list is compared.
        QTest::qWait(20);
        EXPECT_EQ(host.calls, c.calls) << c.what;
        EXPECT_FALSE(session.Timer_NMHtBt->isActive()) << c.what;
        EXPECT_FALSE(session.Is_ToReLogin) << c.what;
    }
}

TEST_F(SessionLinkTest, ALoginThatFindsNoServerSaysWhy)
{
    quint16 closedPort = 0;
    {
        // Port 0 lets the system pick a free port. The probe closes at the end of this block, so
        // the number is known but nobody listens on it and the connection is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    routeTo(closedPort);
    link.login();
    ASSERT_TRUE(wait([&] { return !host.calls.isEmpty(); }));
    QTest::qWait(20);
    // Two lines and no "starts": that call is not made when the connection fails. This has to be
    // an ASSERT because the next checks index into the list.
    ASSERT_EQ(host.calls.size(), 2) << host.calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(host.calls[0], QStringLiteral("lost"));
    // Only the beginning is compared, since the values filled in after it differ from run to run.
    EXPECT_TRUE(host.calls[1].startsWith(QStringLiteral("message Not reached: "))) << host.calls[1].toStdString();
}

TEST_F(SessionLinkTest, TheProgramsOwnClosingIsNoLoss)
{
    logIn();
    host.calls.clear();
    // Away from the login frame a loss would leave two lines, "lost, leaving" and the message, so
    // a closing wrongly taken for a loss could not go unnoticed.
    host.atLogin = false;
    session.Timer_NMHtBt->start();
    bool ran = false;
    // The flag Is_ToReLogin is set while the callback runs and is down again afterwards. The
    // callback has run by the time the call returns, so the locals it captures by reference are
    // still alive.
    link.closeForRelogin([&] {
        ran = true;
        EXPECT_TRUE(session.Is_ToReLogin);
    });
    EXPECT_TRUE(ran);
    // Lets late signals of the closed socket arrive, which would otherwise add their lines after
    // the check.
    QTest::qWait(50);
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(session.Is_ToReLogin);
    EXPECT_FALSE(session.Timer_NMHtBt->isActive());
    EXPECT_FALSE(session.Timer_SysUdp->isActive());
}

TEST_F(SessionLinkTest, ASilentServerEndsTheConnectionAfterTheWatch)
{
    logIn();
    host.calls.clear();
    host.atLogin = false;
    host.noAnswer = 150;
    session.Timer_NMHtBt->start();
    // The login ran with the long interval of 60000; this restart, after noAnswer was lowered, is
    // what puts the 150 ms into force.
    link.restartNoAnswerWatch();
    // What the server sends restarts the watch while the heartbeats go out.
    QTest::qWait(100);
    // (an operation no action takes: only the watch sees it)
    server.sendBytes(TKQFakeGameServer::frame(0, 59999, std::make_unique<TKQGONETSERNullObject>()));
    // By now about 200 ms have passed since the restart, more than the 150 allowed, but only about
    // 100 since the frame. Had the frame not restarted the watch, the connection would already be
    // gone.
    QTest::qWait(100);
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(wait([&] { return !host.calls.isEmpty(); }, 2000));
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("lost, leaving"), QStringLiteral("message Connection lost")}));
    // The server was told before the connection went.
    ASSERT_TRUE(wait([&] {
        // All messages are searched, not just the last, because the login and whatever else was
        // sent are in the list too.
        for (const auto& m : server.received())
            if (m->get_Head_Operation() == 2104)
                return true;
        return false;
    }));
}

TEST_F(SessionLinkTest, TheSessionsTimersTicks)
{
    logIn();
    host.atLogin = false;
    host.calls.clear();
    // Fires the timer's signal by name without waiting for its interval. QTimer keeps timeout
    // private to itself, so it cannot be emitted directly from here.
    const auto tick = [](QTimer* t) { QMetaObject::invokeMethod(t, "timeout"); };
    // Looks through everything received since the login, so it proves something only for an
    // operation that has not been sent earlier in the test.
    const auto sent = [this](qint32 op) {
        return wait([&] {
            for (const auto& m : server.received())
                if (m->get_Head_Operation() == op)
                    return true;
            return false;
        });
    };

    // The own contest games' rooms that are not open are entered.
    host.contestRooms = {30, 31, 32};
    // Room 31 is open already and is left out, so only 30 and 32 are entered, in the order of the
    // list.
    host.openRooms = {31};
    tick(session.Timer_CntRmCheck);
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("enter 30"), QStringLiteral("enter 32")}));

    // The chat ban's last second asks the server whether the user may chat.
    session.fbtmsg_dwct = 1;
    session.Tm_ChkPmtMsg->start(60000);
    // The first tick takes the count from 1 to 0 and leaves the timer running; it is the second,
    // finding 0, that stops it and sends operation 2013.
    tick(session.Tm_ChkPmtMsg);
    EXPECT_EQ(session.fbtmsg_dwct, 0);
    EXPECT_TRUE(session.Tm_ChkPmtMsg->isActive());
    tick(session.Tm_ChkPmtMsg);
    EXPECT_FALSE(session.Tm_ChkPmtMsg->isActive());
    EXPECT_TRUE(sent(2013));

    // Each tick of the online time tells the server the minutes so far.
    session.Self_FullTmCt = 4;
    // The count goes up before it is used further, from 4 to 5, and operation 240 carries the news
    // to the server.
    tick(session.Tm_FulTmRwd);
    EXPECT_EQ(session.Self_FullTmCt, 5);
    EXPECT_TRUE(sent(240));

    // The reward room's wait stops once below zero.
    session.EntRwdRm_DwCt = 0;
    session.Timer_RwdRm_DwCt->start(60000);
    // Starting from 0, the first tick leaves the timer running. After the second it has stopped
    // and the count stands at -1, not at -2.
    tick(session.Timer_RwdRm_DwCt);
    EXPECT_TRUE(session.Timer_RwdRm_DwCt->isActive());
    tick(session.Timer_RwdRm_DwCt);
    EXPECT_FALSE(session.Timer_RwdRm_DwCt->isActive());
    EXPECT_EQ(session.EntRwdRm_DwCt, -1);
    // Still the two room lines from the beginning: the other ticks go to the server or change the
    // session, without a call to the window.
    EXPECT_EQ(host.calls.size(), 2) << host.calls.join(QLatin1Char('|')).toStdString();
}

TEST_F(SessionLinkTest, FailuresAreLoggedUnlessTheMemoryRanOut)
{
    // An ordinary exception is reported with the place it came from, while bad_alloc takes the
    // other way and ends in fatalFailure. The link needs no connection for either.
    link.failure(std::runtime_error("boom"), 109);
    link.failure(std::bad_alloc(), -1);
    ASSERT_EQ(host.calls.size(), 2);
    EXPECT_EQ(host.calls[0], QStringLiteral("failure received message"));
    EXPECT_TRUE(host.calls[1].startsWith(QStringLiteral("fatal "))) << host.calls[1].toStdString();
}

TEST_F(SessionLinkTest, ErrorResults)
{
    struct Case
    {
        qint32 op, code;
        bool relogin;
        QStringList calls;
    };
    // Code -1 is passed over in silence. 2001 frees the search before the message is shown, while
    // 9001 shows its message first and then stops the applying. 1001 has no text of its own and
    // asks with operation and code in the general one; only a yes leads to the new login.
    const Case cases[] = {
        {7, -1, false, {}},
        {7, 2001, false, {QStringLiteral("search again"), QStringLiteral("message No such user")}},
        {7, 9001, false, {QStringLiteral("message Room full"), QStringLiteral("stop applying")}},
        {7, 1001, false, {QStringLiteral("ask Network error 【 7 , 1001 】")}},
        {7, 1001, true, {QStringLiteral("ask Network error 【 7 , 1001 】"), QStringLiteral("relogin")}},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        host.relogin = c.relogin;
        link.error(c.op, c.code);
        EXPECT_EQ(host.calls, c.calls) << c.op << "/" << c.code << (c.relogin ? " yes" : " no");
    }
}

TEST_F(SessionLinkTest, TheRouteHintNamesTheUsersAddress)
{
    struct Case
    {
        const char* what;
        int status;
        QByteArray body;
        QString address; // empty: nothing taken
    };
    const Case cases[] = {
        {"an address and a port", 200, "  10.1.2.3:8000\n", QStringLiteral("10.1.2.3")},
        {"no port", 200, "10.1.2.3", {}},
        {"a failed page", 404, "10.1.2.3:8000", {}},
    };
    for (const Case& c : cases) {
        // A new page for each row, so that its count of requests belongs to this row alone.
        TKQFakeHttpServer page;
        page.status = c.status;
        page.body = c.body;
        host.servers->SrvIpNt_CltUrl = page.url();
        host.calls.clear();
        session.ClientNtRnd_SrvIP.clear();
        link.fetchRouteHint();
        ASSERT_TRUE(wait([&] { return page.requests == 1; })) << c.what;
        // The request is counted before the link has dealt with the answer. The pause covers that
        // gap, and in the rows where nothing is taken there is no event to wait for.
        QTest::qWait(50);
        EXPECT_EQ(session.ClientNtRnd_SrvIP, c.address) << c.what;
        EXPECT_EQ(host.calls, c.address.isEmpty() ? QStringList() : QStringList{QStringLiteral("hint")}) << c.what;
    }
    // Without a hint page nothing is asked.
    host.servers->SrvIpNt_CltUrl.clear();
    host.calls.clear();
    link.fetchRouteHint();
    // No child object at all may be left under the link: none from the requests of the rows above
    // and none for a new one.
    EXPECT_TRUE(link.findChildren<QObject*>().isEmpty());
}

TEST_F(SessionLinkTest, WhatComesDuringLongWorkIsReadBesideItAndKeptInOrder)
{
    logIn();
    host.calls.clear();
    // Frames of an operation no action takes, each numbered in its body.
    const auto frames = [](int from, int to) {
        QByteArray out;
        for (int i = from; i < to; ++i)
            out += TKQFakeGameServer::frame(
                0, 59999,
                std::make_unique<TKQGONETSERStringObject>(QString::number(i).leftJustified(16384, QLatin1Char('.'))));
        return out;
    };
    const QByteArray before = frames(0, 10), during = frames(10, 40), after = frames(40, 60);
    QList<int> order;
    owner.seen = [&order](const TKQGONETSERMessage& m) {
        // Other messages are skipped, and the type is tested before the cast, which is valid for a
        // string body only. From "12...." the part before the first dot gives 12.
        if (m.get_Head_Operation() == 59999 && m.MSG_Body && m.MSG_Body->get_Type() == KQWireTag::String)
            order << static_cast<const TKQGONETSERStringObject&>(*m.MSG_Body)
                         .get_Value()
                         .section(QLatin1Char('.'), 0, 0)
                         .toInt();
    };
    // What comes is held while the work runs, as the hall's making holds it.
    TKQNetMsgQueue& queue = *session.NetTrans_Util;
    // While held, the queue collects bytes and hands out no messages, so its byte count tells how
    // much has arrived.
    queue.setHeld(true);
    server.sendBytes(before);
    ASSERT_TRUE(wait([&] { return queue.bufferedBytes() == before.size(); }));
    // Taken on this thread before the work starts. The count of waiting bytes can then be asked of
    // the system without touching the Qt socket while it is being read elsewhere.
    const int fd = int(session.Client_Socket->socketDescriptor());
    const auto unread = [fd] {
        int n = 0;
        ::ioctl(fd, FIONREAD, &n);
        return n;
    };
    qsizetype afterNestedLoop = -1;
    link.readBeside([&] {
        server.sendBytes(during);
        // busy without an event loop: the connection is read meanwhile
        const QDeadlineTimer deadline(10000);
        // This thread reads nothing and runs no events here, so the count can fall to 0 only if
        // the bytes are read beside it. The deadline keeps a failure from hanging the test.
        while (unread() > 0 && !deadline.hasExpired())
            std::this_thread::yield();
        EXPECT_EQ(unread(), 0);
        EXPECT_EQ(queue.bufferedBytes(), before.size()); // handed on only when the work ends...
        // ...or when an event loop wakes, which reads the socket itself from then on
        QCoreApplication::processEvents();
        afterNestedLoop = queue.bufferedBytes();
        server.sendBytes(after);
    });
    // Only more than before is asked for, not the exact sum, because part of the frames may still
    // be on the way at that moment.
    EXPECT_GT(afterNestedLoop, before.size());
    const qsizetype all = before.size() + during.size() + after.size();
    ASSERT_TRUE(wait([&] { return queue.bufferedBytes() == all; }));
    EXPECT_TRUE(order.isEmpty()); // held
    queue.setHeld(false);
    // A broken stream ends the wait at once instead of after the full time; the next check then
    // names the cause.
    ASSERT_TRUE(wait([&] { return order.size() == 60 || queue.isBroken(); }));
    EXPECT_FALSE(queue.isBroken());
    QList<int> expected;
    for (int i = 0; i < 60; ++i)
        expected << i;
    // The numbers 0 to 59 without a gap or a swap show that the bytes read beside the work were
    // put between those read before and after it.
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char('|')).toStdString();
}
