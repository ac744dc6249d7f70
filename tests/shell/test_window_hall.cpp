// The general messages reach the real hall through the hall link.
#include "CKQShellFixture.h"

#include "shell/CKQHallFrameLink.h"

#include <QTextBrowser>

class HallLinkTest : public TKQLoggedInFixture
{};

TEST_F(HallLinkTest, ListAnswersReachTheHallsBlockedList)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(form->hall(), nullptr);
    TKQGoUserInfo bob;
    bob.user_id = QStringLiteral("bob");
    bob.user_nickname = QStringLiteral("Bob");

    form->UserListRoute()->dotrs_RspAddUserToSAct(2, bob);
    EXPECT_TRUE(form->hall()->user_IsInPS(QStringLiteral("bob")));
    form->UserListRoute()->dotrs_RspDelUserToSAct(2, QStringLiteral("bob"));
    EXPECT_FALSE(form->hall()->user_IsInPS(QStringLiteral("bob")));
    // The manager dialog is not built: the call is only logged.
    form->UserListRoute()->dotrs_UserReqTickOffPtFormByMng(QStringLiteral("bob"));
}

TEST_F(HallLinkTest, NoticesGoToTheChatPaneAndAGoneHallTakesNothing)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQHallFrameLink link(form->hall());
    TFrameHall* hall = form->hall();

    link.add_HallInfo(QStringLiteral("<b>first</b> notice"), false);
    link.add_HallInfo(QStringLiteral("second notice"), false);
    EXPECT_TRUE(hall->chatHtml().contains(QStringLiteral("<b>first</b> notice")));
    EXPECT_TRUE(hall->chatHtml().contains(QStringLiteral("second notice")));
    link.add_HallInfo(QStringLiteral("after clearing"), true);
    EXPECT_FALSE(hall->chatHtml().contains(QStringLiteral("first")));
    EXPECT_TRUE(hall->chatHtml().contains(QStringLiteral("after clearing")));

    delete form->hall();
    EXPECT_EQ(link.frame(), nullptr);
    link.add_HallInfo(QStringLiteral("late"), false);
    EXPECT_EQ(link.user_Find(QStringLiteral("bob")), nullptr);
    EXPECT_FALSE(link.user_IsInPS(QStringLiteral("bob")));
}
