// The connection and the session over loopback against the fake game server.
#include "CKQShellFixture.h"
#include "support/KQPlainRoom.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"
#include "shell/rules/CKQSessionRules.h"

#include <QTabWidget>
#include <QUdpSocket>

namespace {
class SessionTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        // Port 0 lets the system choose a free port, so the bind has to come before localPort is
        // read for the route.
        ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
        createForm();
        routeToFakes(udp.localPort());
    }
    QUdpSocket udp; // the server's UDP endpoint
};
} // namespace

TEST_F(SessionTest, LoginSendsTheAccountKeepsUdpAliveAndShowsTheHallWithHeartbeats)
{
    // A short heartbeat interval, so that three of them fit easily into the 3000 ms wait further
    // down.
    form->CNTRULE_DIC()->pmt_nmsdht = 80;
    form->frame_login()->Edit_UserID->setText(QStringLiteral("alice"));
    form->frame_login()->Edit_UserPWD->setText(QStringLiteral("secret"));
    QTest::mouseClick(form->frame_login()->Btn_Login, Qt::LeftButton);
    ASSERT_TRUE(server.waitForFrames(1));
    const TKQGONETSERMessage& login = *server.received().front();
    EXPECT_EQ(login.get_Type(), 0);
    EXPECT_EQ(login.get_Head_Operation(), 1);
    TKQTrsBodyReader body(login.MSG_Body.get());
    // Login by account (the kind of a first start): the account is the user id.
    EXPECT_EQ(body.get<QString>(0).value_or(QString()), QStringLiteral("rured"));
    EXPECT_EQ(body.get<QString>(1).value_or(QString()), QStringLiteral("alice"));
    EXPECT_EQ(body.get<QString>(2).value_or(QString()), QStringLiteral("secret"));
    // The button stays locked while the answer is open, so one attempt cannot be sent twice.
    EXPECT_FALSE(form->frame_login()->Btn_Login->isEnabled());

    // Result 0: the own id goes to the server's UDP endpoint once a second until confirmed.
    server.sendBytes(loginReply(0));
    ASSERT_TRUE(server.waitFor([&] { return udp.hasPendingDatagrams(); }, 3000));
    // The datagram is the bare user id, with nothing around it.
    EXPECT_EQ(udp.receiveDatagram().data(), QByteArray("alice"));
    EXPECT_TRUE(form->session().Timer_SysUdp->isActive());
    // Message 109 is the confirmation: it must stop the timer that repeats the id.
    server.sendBytes(TKQFakeGameServer::frame(2, 109, std::make_unique<TKQGONETSERNullObject>()));
    ASSERT_TRUE(server.waitFor([&] { return !form->session().Timer_SysUdp->isActive(); }));

    // The login frame gives way on message 115, not on the login result above.
    server.sendBytes(TKQFakeGameServer::frame(1, 115, std::make_unique<TKQGONETSERNullObject>()));
    ASSERT_TRUE(server.waitFor([&] { return !form->is_AtLoginPanel(); }));
    EXPECT_TRUE(form->PageControl_Main()->isVisibleTo(form.get()));
    EXPECT_EQ(form->PageControl_Main()->count(), 2);
    // One heartbeat at once, then one per interval; the server's heartbeat is taken.
    ASSERT_TRUE(server.waitFor([&] { return countOp(2102) >= 3; }, 3000));
    server.sendBytes(TKQFakeGameServer::frame(0, 2103, std::make_unique<TKQGONETSERNullObject>()));
    QTest::qWait(50);
    // The watch for a silent server must still be running after a heartbeat has been taken.
    EXPECT_TRUE(form->session().Timer_NMNetDisct->isActive());
    EXPECT_TRUE(boxes.isEmpty()) << boxTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(SessionTest, ASilentServerIsNoticedWhileHeartbeatsGoOut)
{
    // Heartbeats more often than the watch: a watch restarted by heartbeats sent
    // would never run out.
    form->CNTRULE_DIC()->pmt_nmsdht = 50;
    // With 50 against 400, about eight heartbeats go out before the watch ends, well over the
    // three required below.
    form->CNTRULE_DIC()->pmt_nmrcht = 400;
    logIn();
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(server.waitFor([&] { return countOp(2104) == 1; }, 5000));
    // Less than the 400 of the watch, because the watch may already have been running when logIn
    // returned and the clock was started.
    EXPECT_GE(t.elapsed(), 300);
    EXPECT_GE(countOp(2102), 3);
    ASSERT_TRUE(server.waitFor([&] { return form->is_AtLoginPanel(); }));
    EXPECT_EQ(boxTexts(), QStringList{form->LANG_DIC().ERR_CONNECT});
    // The box says what happened: the connection was there and is gone.
    EXPECT_TRUE(form->LANG_DIC().ERR_CONNECT.startsWith(QStringLiteral("The connection to the server was lost")))
        << form->LANG_DIC().ERR_CONNECT.toStdString();
    // Heartbeats have to end with the session, or they would go on without a connection.
    EXPECT_FALSE(form->session().Timer_NMHtBt->isActive());
}

TEST_F(SessionTest, AServerThatAnswersKeepsTheSession)
{
    form->CNTRULE_DIC()->pmt_nmsdht = 60;
    form->CNTRULE_DIC()->pmt_nmrcht = 300;
    logIn();
    // Ten answers 100 ms apart cover about 1000 ms, more than three times the watch of 300. The
    // session lasts that long just because each answer starts the watch anew.
    for (int i = 0; i < 10; ++i) {
        server.sendBytes(TKQFakeGameServer::frame(0, 2103, std::make_unique<TKQGONETSERNullObject>()));
        QTest::qWait(100);
    }
    // 2104 is what the client sends when the watch runs out, so none may appear here.
    EXPECT_EQ(countOp(2104), 0);
    EXPECT_FALSE(form->is_AtLoginPanel());
}

TEST_F(SessionTest, ADroppedConnectionReturnsToTheLoginFrameOnceWithItsMessage)
{
    logIn();
    auto* room = new TKQPlainRoom(12, KQRoomKind::None);
    form->add_RoomTab(room, QStringLiteral("Room 12"), KQUnread());
    // The two fixed pages and the room.
    ASSERT_EQ(form->PageControl_Main()->count(), 3);
    server.closeClient();
    ASSERT_TRUE(server.waitFor([&] { return form->is_AtLoginPanel(); }));
    // Leaves time for a second message, so the comparison below also proves that the loss is told
    // once.
    QTest::qWait(100);
    // The room's tab goes with the session; the two fixed pages stay.
    EXPECT_EQ(form->PageControl_Main()->count(), 2);
    EXPECT_EQ(boxTexts(), QStringList{form->LANG_DIC().ERR_CONNECT});
    EXPECT_TRUE(form->frame_login()->Btn_Login->isEnabled());
    EXPECT_FALSE(form->session().Timer_NMHtBt->isActive());
}

// A connection that cannot be made is told with the network's words and code, once.
TEST_F(SessionTest, ARefusedConnectionAtTheLoginFrameIsToldAndEnablesTheControls)
{
    auto& route = form->SERVLIST_DIC()->Server_List[0]->Server_Rount[0];
    QTcpServer closed;
    // Listening and closing again gives a port that was free a moment ago and has no listener, so
    // the connection is refused at once instead of timing out.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    route.SRount_PORT = closed.serverPort();
    closed.close();
    QTest::mouseClick(form->frame_login()->Btn_Login, Qt::LeftButton);
    ASSERT_TRUE(server.waitFor([&] { return form->frame_login()->Btn_Login->isEnabled(); }));
    ASSERT_TRUE(server.waitFor([&] { return !boxes.isEmpty(); }));
    EXPECT_EQ(boxTexts(), QStringList{KQConnectFailureText(form->LANG_DIC(), QStringLiteral("Connection refused"),
                                                           int(QAbstractSocket::ConnectionRefusedError))});
    // ConnectionRefusedError has the value 0 in Qt, so the code must be shown even when it is
    // zero.
    EXPECT_TRUE(boxTexts()[0].contains(QStringLiteral("(code 0)"))) << boxTexts()[0].toStdString();
    QTest::qWait(100);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(form->is_AtLoginPanel());
}

TEST_F(SessionTest, LoginResultsThatRefuse)
{
    struct Case
    {
        qint32 result, period;
        QString text;
    };
    const TKQGOLangDic& lang = form->LANG_DIC();
    // 3002 has a fixed text, 3007 puts its period into the text as a duration, and 4242, which has
    // no text of its own, appears as a number in the general one.
    const Case cases[] = {
        {3002, 0, lang.ERR_UNPWD},
        {3007, 3600, QString(lang.MSG_TICKOFF_SHOW).replace(QStringLiteral("%1%"), TKQGoUtils::get_TimeShowStr(3600))},
        {4242, 0, KQFillTemplate(lang.ERR_NETMSG2, {QStringLiteral("4242")})},
    };
    for (const Case& c : cases) {
        boxes.clear();
        // The count runs over the whole test, so a new login shows as more than before. Clearing
        // the boxes serves the same end: an old box would satisfy the wait below.
        const int logins = countOp(1);
        QTest::mouseClick(form->frame_login()->Btn_Login, Qt::LeftButton);
        ASSERT_TRUE(server.waitFor([&] { return countOp(1) > logins; }));
        EXPECT_FALSE(form->frame_login()->Btn_Login->isEnabled());
        server.sendBytes(loginReply(c.result, c.period));
        ASSERT_TRUE(server.waitFor([&] { return !boxes.isEmpty(); })) << c.result;
        EXPECT_EQ(boxTexts(), QStringList{c.text}) << c.result;
        // The next pass clicks this button again, so a refusal must release it.
        EXPECT_TRUE(form->frame_login()->Btn_Login->isEnabled()) << c.result;
        EXPECT_TRUE(form->is_AtLoginPanel());
    }
}

TEST_F(SessionTest, ChatBanAtLoginStartsTheCountdownAndStillLogsIn)
{
    QTest::mouseClick(form->frame_login()->Btn_Login, Qt::LeftButton);
    ASSERT_TRUE(server.waitForFrames(1));
    server.sendBytes(loginReply(3006, 60));
    ASSERT_TRUE(server.waitFor([&] { return form->session().Tm_ChkPmtMsg->isActive(); }));
    // The ban's 60 seconds plus the five added to each countdown.
    EXPECT_EQ(form->session().fbtmsg_dwct, 65);
    EXPECT_FALSE(form->session().IS_CanChatAll);
    // Sending the id over UDP belongs to an accepted login, so the ban did not stop it.
    EXPECT_TRUE(form->session().Timer_SysUdp->isActive());
}

TEST_F(SessionTest, ReloginAfterAnErrorLogsOutAndLogsInAgain)
{
    logIn();
    // Answers are keyed by the kind of box: the one of kind 3 gets the answer 2.
    answers[3] = 2; // "log in again"
    form->opt_Error(7, 1001);
    ASSERT_TRUE(server.waitFor([&] { return countOp(2) == 1; }));
    EXPECT_TRUE(form->is_AtLoginPanel());
    // The logout was counted before this, so it reached the server ahead of the disconnect.
    ASSERT_TRUE(server.waitFor([&] { return !server.hasClient(); }));
    // A connection the client ends itself must not be reported as lost.
    EXPECT_FALSE(boxTexts().contains(form->LANG_DIC().ERR_CONNECT));
    routeToFakes(udp.localPort());
    logIn();
    // One login before the error and one after it.
    EXPECT_EQ(countOp(1), 2);
}

// A new login begins in the hall, whichever page the last session ended on; within a
// session the page last chosen is the one a closing room returns to.
TEST_F(SessionTest, ANewLoginBeginsInTheHall)
{
    logIn();
    // A fatal assertion inside a helper leaves just the helper, so the test has to stop itself
    // here if the login failed.
    ASSERT_FALSE(HasFatalFailure());
    form->PageControl_Main()->setCurrentIndex(1); // the contest area
    server.closeClient();
    ASSERT_TRUE(server.waitFor([&] { return form->is_AtLoginPanel(); }));
    routeToFakes(udp.localPort());
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(form->PageControl_Main()->currentIndex(), 0);
}

TEST_F(SessionTest, CloseInTheHallLogsOutAndEnds)
{
    logIn();
    form->show();
    // In the hall the close question is of kind 2; at the login frame, in the next test, it is of
    // kind 7.
    answers[2] = 1; // close
    EXPECT_TRUE(form->close());
    ASSERT_TRUE(server.waitFor([&] { return countOp(2) == 1; }));
    // The code is -1 until the program is told to end, so 0 proves that the close went through.
    EXPECT_EQ(terminatedCode, 0);
    EXPECT_FALSE(boxTexts().contains(form->LANG_DIC().ERR_CONNECT));
}

TEST_F(SessionTest, CloseAtTheLoginFrameAsksAndSendsNothing)
{
    form->show();
    // The close query of the hall, without logging in again (kind 7): stay, then close.
    answers[7] = 2;
    // The answer 2 refuses the close: the window stays and the program goes on.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(terminatedCode, -1);
    ASSERT_FALSE(boxes.isEmpty());
    // Each recorded box is a pair that starts with its kind.
    EXPECT_EQ(boxes.last().first, 7);
    answers[7] = 1;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(terminatedCode, 0);
    // There is no session to leave, so no logout may go out either.
    EXPECT_TRUE(server.received().empty());
}

TEST_F(SessionTest, VoiceDatagramsAreTakenOnlyFromTheServerEndpoint)
{
    logIn();
    QTest::qWait(50);
    // Uses the same loopback address as the server's endpoint, so the port alone tells them apart.
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    const quint16 port = form->session().UDPSv_Sys->localPort();
    // At 150 bytes it is long enough to count as voice, so it can be turned down just for its
    // sender.
    stranger.writeDatagram(QByteArray(150, 's'), QHostAddress::LocalHost, port);
    // From the right sender but one byte short: 99 is dropped and 100 is taken.
    udp.writeDatagram(QByteArray(99, 'q'), QHostAddress::LocalHost, port);
    // Sent last, so its arrival suggests that the other two have been dealt with; the extra wait
    // below gives stragglers time to show up.
    udp.writeDatagram(QByteArray(100, 'v'), QHostAddress::LocalHost, port);
    ASSERT_TRUE(server.waitFor([&] { return !voice.isEmpty(); }));
    QTest::qWait(100);
    ASSERT_EQ(voice.size(), 1);
    EXPECT_EQ(voice.front(), QByteArray(100, 'v'));
}
