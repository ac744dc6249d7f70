// Joining the sample group through the group information window: two accounts outside
// the group apply, the founder rejects one and takes the other in, each answer leaving
// the founder's list at once.
#include "KQE2EClient.h"
#include "kqserver/CKQLocalGroup.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class GroupJoinClients : public TKQE2EServerTest
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.groupOutsiders = {QStringLiteral("carol"), QStringLiteral("dave")};
        startServer(o);
    }
    static bool infoHas(TKQE2EClient& c, const QString& part)
    {
        return c.replyHolds(QStringLiteral("grpinfo state"), QStringLiteral("grpinfo "), part);
    }
};

} // namespace

TEST_F(GroupJoinClients, AnOutsiderAppliesAndTheFounderTakesHimIn)
{
    auto alice = client(QStringLiteral("alice")); // founds the group
    auto carol = client(QStringLiteral("carol"));
    auto dave = client(QStringLiteral("dave"));

    // Outside the group: the group button opens the window with the search page.
    carol->send(QStringLiteral("grpinfo open"));
    ASSERT_TRUE(infoHas(*carol, QStringLiteral("shown=1 type=2"))) << carol->all().toStdString();
    carol->send(QStringLiteral("grpinfo search Nowhere"));
    EXPECT_TRUE(infoHas(*carol, QStringLiteral("Nowhere"))) << carol->all().toStdString();
    carol->send(QStringLiteral("grpinfo search Local"));
    carol->send(QStringLiteral("grpinfo apply Please let me in"));
    EXPECT_TRUE(infoHas(*carol, QStringLiteral("note=Your application to Local Go Club (400) was sent.")))
        << carol->all().toStdString();
    carol->shot(QStringLiteral("group_info_search.png"), QStringLiteral("grpinfo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->group().applications().contains(QStringLiteral("carol")); }));

    // The founder's window lists the application; one arriving while it is open joins it.
    alice->send(QStringLiteral("grpinfo open"));
    ASSERT_TRUE(infoHas(*alice, QStringLiteral("type=1 apps=carol "))) << alice->all().toStdString();
    dave->send(QStringLiteral("grpinfo open"));
    ASSERT_TRUE(infoHas(*dave, QStringLiteral("shown=1 type=2"))) << dave->all().toStdString();
    dave->send(QStringLiteral("grpinfo search Local"));
    dave->send(QStringLiteral("grpinfo apply Me too"));
    EXPECT_TRUE(infoHas(*alice, QStringLiteral("apps=dave,carol "))) << alice->all().toStdString();
    alice->shot(QStringLiteral("group_info_applications.png"), QStringLiteral("grpinfo"));

    alice->send(QStringLiteral("grpinfo reject dave"));
    EXPECT_TRUE(infoHas(*alice, QStringLiteral("apps=carol "))) << alice->all().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server->group().applications().contains(QStringLiteral("dave")); }));
    EXPECT_FALSE(server->group().isMember(QStringLiteral("dave")));

    alice->send(QStringLiteral("grpinfo agree carol"));
    EXPECT_TRUE(infoHas(*alice, QStringLiteral("apps= "))) << alice->all().toStdString();
    // Carol is a member now and is told so, the group named; her window shows the list
    // only, and her group page the group.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return carol->all().contains(QRegularExpression(QStringLiteral("box [^\\n]*accepted[^\\n]*Local Go Club")));
        },
        8000))
        << carol->all().toStdString();
    EXPECT_TRUE(infoHas(*carol, QStringLiteral("type=0"))) << carol->all().toStdString();
    EXPECT_TRUE(carol->replyHolds(QStringLiteral("group state"), QStringLiteral("group "), QStringLiteral("carol")))
        << carol->all().toStdString();
    EXPECT_TRUE(alice->replyHolds(QStringLiteral("group state"), QStringLiteral("group "), QStringLiteral("carol")))
        << alice->all().toStdString();
    EXPECT_TRUE(server->group().isMember(QStringLiteral("carol")));
    EXPECT_TRUE(server->group().applications().isEmpty());
}

// The members of the own group as the server sends them: item 5 says that their scores are
// established (1500 in every game), whether they are connected or not; who is online the
// hall's list tells the client, not the group record.
TEST(LocalGroup, MembersAreSentWithEstablishedScores)
{
    QMap<QString, bool> seen;
    QMap<QString, qint32> scores;
    TKQLocalGroup g(
        [&](const QString&, qint32, qint32 op, const TKQGONETSERObject* body) {
            if (op != 114)
                return;
            const TKQTrsBodyReader members = TKQTrsBodyReader(body).sub(5);
            for (int i = 0; i < members.count(); ++i) {
                const TKQTrsBodyReader m = members.sub(i);
                const QString id = m.get<QString>(0).value_or(QString());
                seen[id] = m.get<bool>(5).value_or(false);
                scores[id] = m.get<qint32>(6).value_or(0);
            }
        },
        [](const QString& id) { return id == QLatin1String("alice"); });
    g.join(QStringLiteral("alice"), QStringLiteral("alice"));
    g.join(QStringLiteral("bob"), QStringLiteral("bob"));
    g.welcome(QStringLiteral("alice"), false);
    const QMap<QString, bool> expected{{QStringLiteral("alice"), true},
                                       {QStringLiteral("bob"), true},
                                       {QStringLiteral("sample01"), true},
                                       {QStringLiteral("sample02"), true}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(scores.value(QStringLiteral("bob")), 1500);
}

// A donation to the fund and a distribution to a member through the money window: the
// server moves the money, both windows and the member's holdings follow.
TEST_F(GroupJoinClients, ADonationAndADistributionMoveTheMoney)
{
    auto alice = client(QStringLiteral("alice")); // founder and money operator
    auto bob = client(QStringLiteral("bob"));
    ASSERT_TRUE(bob->replyHolds(QStringLiteral("group state"), QStringLiteral("group "), QStringLiteral("tree=")));

    bob->send(QStringLiteral("grpmoney open"));
    ASSERT_TRUE(bob->replyHolds(QStringLiteral("grpmoney state"), QStringLiteral("grpmoney "),
                                QStringLiteral("own=100,000,000 ")))
        << bob->all().toStdString();
    // 10,000,000 into the fund of 100,000: the fund holds the sum, the donor pays the 5%
    // fee on top, and the notice names it.
    bob->send(QStringLiteral("grpmoney donate 10,000,000 For the club"));
    EXPECT_TRUE(bob->replyHolds(QStringLiteral("grpmoney state"), QStringLiteral("grpmoney "),
                                QStringLiteral("fund=10,100,000 own=89,500,000 received=1 ")))
        << bob->all().toStdString();
    EXPECT_EQ(server->group().fund(), 100000 + 10000000);
    bob->send(QStringLiteral("grpmoney donate 10,000,000 For the cup"));
    EXPECT_TRUE(bob->replyHolds(QStringLiteral("grpmoney state"), QStringLiteral("grpmoney "),
                                QStringLiteral("own=79,000,000 received=2 ")))
        << bob->all().toStdString();
    EXPECT_EQ(server->group().fund(), 100000 + 20000000);
    bob->shot(QStringLiteral("group_money_donation.png"), QStringLiteral("grpmoney"));
    // The notice of each donation reaches the donor's group pane and the money operator's.
    for (TKQE2EClient* c : {bob.get(), alice.get()})
        EXPECT_TRUE(
            c->replyHolds(QStringLiteral("group state"), QStringLiteral("group "), QStringLiteral("For the cup")))
            << c->id.toStdString() << "\n"
            << c->all().toStdString();

    // The operator's window has the donation among the fund's history and gives bob a share.
    alice->send(QStringLiteral("grpmoney open"));
    ASSERT_TRUE(alice->replyHolds(QStringLiteral("grpmoney state"), QStringLiteral("grpmoney "),
                                  QStringLiteral("fund=20,100,000 own=100,000,000 received=2 ")))
        << alice->all().toStdString();
    alice->send(QStringLiteral("grpmoney give 5,000,000 bob"));
    EXPECT_TRUE(alice->replyHolds(QStringLiteral("grpmoney state"), QStringLiteral("grpmoney "),
                                  QStringLiteral("fund=15,100,000 own=100,000,000 received=2 given=1 ")))
        << alice->all().toStdString();
    alice->shot(QStringLiteral("group_money_distribution.png"), QStringLiteral("grpmoney"));
    EXPECT_TRUE(bob->replyHolds(QStringLiteral("grpmoney state"), QStringLiteral("grpmoney "),
                                QStringLiteral("own=84,000,000 ")))
        << bob->all().toStdString();
    EXPECT_EQ(server->group().copper(QStringLiteral("bob")), 84000000);
}
