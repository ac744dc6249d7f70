// The session object without a window: its timers, its fresh state and its dispatcher.
#include "session/CKQSession.h"

#include "core/CKQGoUserInfo.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {

// Stands in for the window: it counts single messages, hands a run to KQNetcommandEach with itself
// as the target, and ignores the other notices.
class NoOwner : public TKQNetMsgQueueOwner
{
public:
    void opt_netcommand(const TKQGONETSERMessage&) override { ++handled; }
    void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) override
    {
        KQNetcommandEach(*this, run);
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void net_StreamBroken() override {}
    void net_FramePassedOver(qint32, qint32) override {}
    int handled = 0;
};

} // namespace

TEST(Session, TimersAreNamedStoppedAndTimedByTheirRule)
{
    // Declared before the session, which is given a reference to it: locals are destroyed in
    // reverse order, so the owner outlives the session.
    NoOwner owner;
    TKQSession s(owner);
    s.makeTimers({30000, 90000, 600000});
    struct Case
    {
        const char* name;
        int interval;
        bool single;
    };
    // The three arguments come back as the intervals of Timer_NMHtBt (30000), Timer_NMNetDisct
    // (90000) and Tm_FulTmRwd (600000); the other rows expect 1000 or 5000 ms whatever was passed.
    for (const Case& c :
         {Case{"Timer_NMHtBt", 30000, false}, Case{"Timer_NMNetDisct", 90000, true}, Case{"Timer_SysUdp", 1000, false},
          Case{"Timer_CntRmCheck", 5000, true}, Case{"Tm_ChkPmtMsg", 1000, false}, Case{"Tm_FulTmRwd", 600000, false},
          Case{"Timer_RwdRm_DwCt", 1000, false}}) {
        // Timers are looked up by object name among the session's children, so renaming or
        // reparenting one fails here.
        auto* t = s.findChild<QTimer*>(QLatin1String(c.name));
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->interval(), c.interval) << c.name;
        EXPECT_EQ(t->isSingleShot(), c.single) << c.name;
        EXPECT_FALSE(t->isActive()) << c.name;
    }
}

TEST(Session, ANewSessionHasAPlaceholderUserAnEmptyQueueAndNoBans)
{
    NoOwner owner;
    TKQSession s(owner);
    EXPECT_EQ(s.ownUser(), nullptr);
    s.begin();
    ASSERT_NE(s.ownUser(), nullptr);
    EXPECT_EQ(s.ownUser()->user_id, QStringLiteral("test_mainid"));
    ASSERT_NE(s.queue(), nullptr);
    EXPECT_EQ(s.queue()->queuedCount(), 0);
    // Filled first, so that the empty lists below show that dispatchTo clears them.
    s.FbdRm_EnterList = {5};
    s.FbdRm_ChatList = {7};
    s.dispatchTo(TKQTrsReceivers{});
    ASSERT_NE(s.dispatcher(), nullptr);
    ASSERT_NE(s.sendPort(), nullptr);
    EXPECT_TRUE(s.FbdRm_EnterList.isEmpty());
    EXPECT_TRUE(s.FbdRm_ChatList.isEmpty());
}

TEST(Session, EachConnectionIsANewSocketOfTheSession)
{
    NoOwner owner;
    TKQSession s(owner);
    QTcpSocket* first = s.newConnection();
    QTcpSocket* second = s.newConnection();
    EXPECT_NE(first, second);
    EXPECT_EQ(s.Client_Socket, second);
    EXPECT_EQ(second->objectName(), QStringLiteral("Client_Socket"));
    // The replaced socket is still the session's child, so it is deleted with the session at the
    // latest.
    EXPECT_EQ(first->parent(), &s);
    EXPECT_EQ(s.makeUdpEndpoint()->objectName(), QStringLiteral("UDPSv_Sys"));
}
