// A server that hangs after the login in the real main window: the local server goes on
// reading the connection and never answers again from the first heartbeat on. The window
// notices it within the no-answer limit, although its own heartbeats go on leaving (and
// also when something stopped the watch on the way), tells the server it drops the
// connection, returns to the login frame and tells the user.
#include "CKQShellFixture.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "session/CKQSession.h"

#include <QElapsedTimer>

namespace {

class WindowStallTest : public TKQShellFixture
{
protected:
    std::unique_ptr<TKQLocalServer> startServer(qint32 stallAt)
    {
        TKQLocalServerOptions options;
        options.gamePort = 0;
        options.udpPort = 0;
        options.stallAtOperation = stallAt;
        auto local = std::make_unique<TKQLocalServer>(options);
        local->setLog([this](const QString& line) { log.append(line); });
        QString error;
        if (!local->start(&error)) {
            ADD_FAILURE() << error.toStdString();
            return nullptr;
        }
        return local;
    }
    int logged(const QString& part) const { return int(log.filter(part).size()); }

    QStringList log;
};

struct TStallCase
{
    const char* name;
    int heartbeat; // ms between heartbeats
    int noAnswer;  // the no-answer limit, ms
    bool stopped;  // the watch was stopped after the login (the next heartbeat starts it)
};

class WindowStallCases : public WindowStallTest, public ::testing::WithParamInterface<TStallCase>
{};

TEST_P(WindowStallCases, AHungServerIsNoticedWithinTheLimitAndTheUserIsTold)
{
    const TStallCase c = GetParam();
    auto local = startServer(2102);
    ASSERT_TRUE(local);
    createForm();
    form->CNTRULE_DIC()->pmt_nmsdht = c.heartbeat;
    form->CNTRULE_DIC()->pmt_nmrcht = c.noAnswer;
    logInLocal(*local, QStringLiteral("alice"));
    if (c.stopped)
        form->session().Timer_NMNetDisct->stop();
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->is_AtLoginPanel(); }, c.noAnswer + 3000))
        << log.join(QLatin1Char('\n')).toStdString();
    // Not before the limit, and not much after it.
    EXPECT_GE(t.elapsed(), c.noAnswer - c.heartbeat - 200);
    EXPECT_LE(t.elapsed(), c.noAnswer + 1500);
    EXPECT_EQ(logged(QStringLiteral("stalling the connection of alice")), 1);
    // The window told the server once, after heartbeats that found no answer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return logged(QStringLiteral("recv alice 0:2104")) == 1; }, 2000))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(logged(QStringLiteral("recv alice 0:2102")), c.noAnswer / c.heartbeat / 2);
    EXPECT_EQ(boxTexts(), QStringList{form->LANG_DIC().ERR_CONNECT});
    EXPECT_FALSE(form->session().Timer_NMHtBt->isActive());
    EXPECT_FALSE(form->session().Timer_NMNetDisct->isActive());
    EXPECT_TRUE(form->frame_login()->Btn_Login->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Limits, WindowStallCases,
                         ::testing::Values(TStallCase{"HeartbeatsMoreOftenThanTheLimit", 100, 1200, false},
                                           TStallCase{"OneHeartbeatWithinTheLimit", 700, 1200, false},
                                           TStallCase{"AStoppedWatchStartsAgain", 100, 1200, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowStallTest, AServerThatAnswersKeepsTheSessionPastTheLimit)
{
    auto local = startServer(-1);
    ASSERT_TRUE(local);
    createForm();
    form->CNTRULE_DIC()->pmt_nmsdht = 100;
    form->CNTRULE_DIC()->pmt_nmrcht = 600;
    logInLocal(*local, QStringLiteral("alice"));
    QTest::qWait(1500);
    EXPECT_FALSE(form->is_AtLoginPanel());
    EXPECT_TRUE(boxes.isEmpty()) << boxTexts().join(QLatin1Char('|')).toStdString();
}

} // namespace
