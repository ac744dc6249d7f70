// The general messages reach the real hall through the hall link.
#include "CKQShellFixture.h"

#include "shell/CDlgMngFnc.h"
#include "shell/CKQHallFrameLink.h"

#include <QLabel>
#include <QTabWidget>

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
    // A manager's put-off request opens the hall's tool window on that user.
    form->UserListRoute()->dotrs_UserReqTickOffPtFormByMng(QStringLiteral("bob"));
    auto* link = dynamic_cast<TKQHallFrameLink*>(form->hallLink());
    ASSERT_TRUE(link);
    TDlgMngFnc* dlg = link->mngDlg(false);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->PgCtrl->currentWidget(), dlg->TbSht_3);
    EXPECT_EQ(dlg->Tick.usid->text(), QStringLiteral("bob"));
}

TEST_F(HallLinkTest, TheManagersToolWindowLivesWithTheHall)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQHallFrameLink link(form->hall());
    // An answer while the hall has no tool window is dropped.
    link.dShowMngDlg_Rst(0, 1, QStringLiteral("bob"), QStringLiteral("Bob"), 60);
    EXPECT_EQ(link.mngDlg(false), nullptr);
    link.dShowMngDlg_FbtMsg(QStringLiteral("bob"));
    QPointer<TDlgMngFnc> dlg = link.mngDlg(false);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->PgCtrl->currentWidget(), dlg->TbSht_2);
    link.dShowMngDlg_Rst(1, 1, QStringLiteral("bob"), QString(), 0);
    EXPECT_TRUE(dlg->FMsg.result->text().contains(QStringLiteral("bob")));
    delete form->hall();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.isNull(); }, 1000));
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
