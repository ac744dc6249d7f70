// Mail between two whole clients through the local server: one writes from the mail
// box the main window's mail button opens, the mail arrives at the other, whose mail
// box opens on it, is read there and deleted, on the client and on the server.
#include "KQE2EClient.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class MailClients : public TKQE2EServerTest
{
protected:
    void SetUp() override { startServer({}); }

    // Whether the client's mail state line comes to hold part (within 8 s).
    static bool mailHas(TKQE2EClient& c, const QString& part)
    {
        return c.replyHolds(QStringLiteral("mail state"), QStringLiteral("mail "), part);
    }
};

} // namespace

TEST_F(MailClients, OneWritesTheOtherReadsAndDeletes)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    // The first lists reached both: the mail button works.
    for (TKQE2EClient* c : {alice.get(), bob.get()})
        ASSERT_TRUE(c->replyHolds(QStringLiteral("mail button"), QStringLiteral("mailbutton "), QStringLiteral(" on")))
            << c->all().toStdString();

    alice->send(QStringLiteral("mail open"));
    ASSERT_FALSE(alice->waitFor(QStringLiteral("mailbox")).isEmpty()) << alice->all().toStdString();
    alice->send(QStringLiteral("mail write bob Hello How are you"));
    // Sent: the sender's box shows it, and the receiver's mail box opens on it.
    EXPECT_FALSE(alice->waitFor(QStringLiteral("box ")).isEmpty()) << alice->all().toStdString();
    ASSERT_FALSE(bob->waitFor(QStringLiteral("mailbox")).isEmpty()) << bob->all().toStdString();
    EXPECT_TRUE(mailHas(*bob, QStringLiteral("inbox=1 first=Hello reading=Hello|How are you")))
        << bob->all().toStdString();
    bob->shot(QStringLiteral("mail_received.png"), QStringLiteral("mail"));
    // Opened unread: the server hears that it is read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("recv bob 0:1530")); }, 4000));

    bob->send(QStringLiteral("mail delete"));
    EXPECT_TRUE(mailHas(*bob, QStringLiteral("inbox=0 "))) << bob->all().toStdString();
    EXPECT_TRUE(server->mail().box(QStringLiteral("bob"), 1).isEmpty());
    EXPECT_EQ(server->mail().box(QStringLiteral("alice"), 5).size(), 1);
}
