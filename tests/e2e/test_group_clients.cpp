// The user group between two whole clients through the local server: both see the
// sample group in the hall's group page, a line of group chat reaches the other, the
// founder moves a member between branches and both trees follow, a plain member's move
// is refused by the server, a member going offline is counted so, and the founder's settings window changes the group for both.
#include "KQE2EClient.h"
#include "kqserver/CKQLocalArea.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class GroupClients : public TKQE2EServerTest
{
protected:
    void SetUp() override { startServer({}); }

    static bool groupHas(TKQE2EClient& c, const QString& part)
    {
        return c.replyHolds(QStringLiteral("group state"), QStringLiteral("group "), part);
    }
};

} // namespace

TEST_F(GroupClients, ChatAndAMoveBetweenBranchesReachBothMembers)
{
    auto alice = client(QStringLiteral("alice")); // the first account founds the group
    auto bob = client(QStringLiteral("bob"));
    // Both trees: the default branch with the two accounts, North and South with a sample member each.
    EXPECT_TRUE(groupHas(*alice, QStringLiteral("tree=0:alice,bob;1:sample01;2:sample02")))
        << alice->all().toStdString();
    EXPECT_TRUE(groupHas(*bob, QStringLiteral("tree=0:bob,alice;1:sample01;2:sample02"))) << bob->all().toStdString();
    EXPECT_TRUE(groupHas(*bob, QStringLiteral("caption=Local Go Club ("))) << bob->all().toStdString();

    alice->send(QStringLiteral("group chat Hello <b>team</b>"));
    // The text stands as typed: escaped in the pane, not taken as markup.
    EXPECT_TRUE(groupHas(*bob, QStringLiteral("Hello &lt;b&gt;team&lt;/b&gt;"))) << bob->all().toStdString();

    alice->send(QStringLiteral("group move bob 1"));
    EXPECT_TRUE(groupHas(*bob, QStringLiteral("tree=0:alice;1:bob,sample01;2:sample02"))) << bob->all().toStdString();
    EXPECT_TRUE(groupHas(*alice, QStringLiteral("tree=0:alice;1:bob,sample01;2:sample02")))
        << alice->all().toStdString();
    bob->shot(QStringLiteral("group_panel.png"), QStringLiteral("group"));

    // A plain member may not move anyone: the server refuses and the tree stays.
    bob->send(QStringLiteral("group move alice 2"));
    EXPECT_FALSE(bob->waitFor(QStringLiteral("box ")).isEmpty()) << bob->all().toStdString();
    EXPECT_EQ(server->group().member(QStringLiteral("alice"))->branch, 0);

    // Bob goes offline: the founder's caption counts one member online fewer.
    bob.reset();
    EXPECT_TRUE(groupHas(*alice, QStringLiteral("caption=Local Go Club (3/4)"))) << alice->all().toStdString();
}

// The founder's settings window: a deputy appointed, a branch created, deleted and
// renamed, a branch manager set and a member removed, each reaching the other member; a plain member has no
// settings window.
TEST_F(GroupClients, FounderSettingsReachTheOtherMember)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    ASSERT_TRUE(groupHas(*bob, QStringLiteral("tree=0:bob,alice;1:sample01;2:sample02"))) << bob->all().toStdString();

    bob->send(QStringLiteral("group settings"));
    EXPECT_TRUE(groupHas(*bob, QStringLiteral("settings=0"))) << bob->all().toStdString();

    alice->send(QStringLiteral("group settings"));
    ASSERT_TRUE(groupHas(*alice, QStringLiteral("settings=1"))) << alice->all().toStdString();
    alice->shot(QStringLiteral("group_settings.png"), QStringLiteral("settings"));

    alice->send(QStringLiteral("group appoint bob"));
    EXPECT_TRUE(groupHas(*bob, QStringLiteral("deputies=bob "))) << bob->all().toStdString();
    EXPECT_TRUE(groupHas(*alice, QStringLiteral("deputies=bob "))) << alice->all().toStdString();
    EXPECT_EQ(server->group().member(QStringLiteral("bob"))->role, QStringLiteral("010"));

    alice->send(QStringLiteral("group branch East"));
    EXPECT_TRUE(groupHas(*bob, QStringLiteral(";3:"))) << bob->all().toStdString();
    alice->send(QStringLiteral("group unbranch 2"));
    EXPECT_TRUE(groupHas(*bob, QStringLiteral("tree=0:bob,sample02,alice;1:sample01;3:"))) << bob->all().toStdString();

    alice->send(QStringLiteral("group join 3 bob"));
    EXPECT_TRUE(groupHas(*bob, QStringLiteral(";3:bob"))) << bob->all().toStdString();

    alice->send(QStringLiteral("group rename 1 Harbour"));
    EXPECT_TRUE(
        bob->replyHolds(QStringLiteral("group state"), QStringLiteral("branch1 "), QStringLiteral("name=Harbour ")))
        << bob->all().toStdString();
    alice->send(QStringLiteral("group manager 1 sample01"));
    EXPECT_TRUE(
        bob->replyHolds(QStringLiteral("group state"), QStringLiteral("branch1 "), QStringLiteral("manager=sample01")))
        << bob->all().toStdString();

    alice->send(QStringLiteral("group mail Meeting Tonight at eight"));
    EXPECT_TRUE(alice->replyHolds(QStringLiteral("group state"), QStringLiteral("groupmail "),
                                  QStringLiteral("The mail was sent")))
        << alice->all().toStdString();
    ASSERT_EQ(server->mail().box(QStringLiteral("bob"), TKQLocalMail::Group).size(), 1);
    EXPECT_EQ(server->mail().box(QStringLiteral("bob"), TKQLocalMail::Group).first()->title, QStringLiteral("Meeting"));

    alice->send(QStringLiteral("group remove sample02"));
    EXPECT_TRUE(groupHas(*bob, QStringLiteral("tree=0:alice;1:sample01;3:bob"))) << bob->all().toStdString();
    EXPECT_EQ(server->group().member(QStringLiteral("sample02")), nullptr);
}

// A member out of the group keeps his contest scores, whether he leaves or the founder
// removes him: his record comes again without the group, with his scores as they were,
// and the score contest takes his registration at once.
TEST_F(GroupClients, AMemberOutOfTheGroupKeepsHisContestScores)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    auto carol = client(QStringLiteral("carol"));
    ASSERT_TRUE(groupHas(*alice, QStringLiteral("(5/5)"))) << alice->all().toStdString();
    alice->send(QStringLiteral("group settings"));
    ASSERT_TRUE(groupHas(*alice, QStringLiteral("settings=1"))) << alice->all().toStdString();

    const struct
    {
        TKQE2EClient* member;
        TKQE2EClient* acting;
        const char* command;
    } ways[] = {{bob.get(), bob.get(), "group leave"}, {carol.get(), alice.get(), "group remove carol"}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.command);
        TKQE2EClient& member = *w.member;
        const QString score = QStringLiteral("goscore=%1 ").arg(TKQLocalArea::kScoreGo);
        ASSERT_TRUE(member.replyHolds(QStringLiteral("area state"), QStringLiteral("area "), score))
            << member.all().toStdString();
        w.acting->send(QString::fromLatin1(w.command));
        // his record without the group has come
        ASSERT_TRUE(member.replyHolds(QStringLiteral("area state"), QStringLiteral("area "), QStringLiteral(" org=0")))
            << member.all().toStdString();
        EXPECT_FALSE(server->group().isMember(member.id));
        EXPECT_TRUE(member.replyHolds(QStringLiteral("area state"), QStringLiteral("area "), score))
            << member.all().toStdString();
        // registered: waiting, or paired with the one before him
        member.send(QStringLiteral("area score 0"));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return server->area().waiting(0, 0).contains(member.id) || !server->area().pairedGame(0).isEmpty();
        })) << member.all().toStdString();
        EXPECT_FALSE(member.all().contains(QStringLiteral("contest score is below"))) << member.all().toStdString();
    }
    EXPECT_FALSE(server->area().pairedGame(0).isEmpty()) << "both registered, and paired";
}
