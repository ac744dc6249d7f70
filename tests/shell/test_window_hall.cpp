// The general messages reach the real hall through the hall link.
#include "CKQShellFixture.h"

#include "area/CFmZRArea.h"
#include "area/CKQZRAreaLayout.h"
#include "area/custom/CDlgCsmCtIfInterface.h"
#include "controls/CKQWebPane.h"
#include "lobby/CFrameHall.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "shell/links/CKQCsmInfoLink.h"
#include "kqserver/CKQLocalCustom.h"
#include "support/KQChatLinks.h"

#include "lobby/CDlgCrtNewRm.h"
#include "protocol/CKQTrsBodyReader.h"
#include "shell/dialogs/CDlgMngFnc.h"
#include "shell/links/CKQHallFrameLink.h"
#include "support/KQShot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

// Calls the hall's routes and links as an arriving server message would, then checks the result on
// the hall's own lists, chat pane and dialogs. Some tests use the link the main window already
// holds, others build a second one over the same hall to see how it behaves with no tool window or
// after the hall is deleted. The create-room test runs the other way, from the dialog to the
// request the server receives. The last test swaps the scripted server for a local one with sample
// contests.
class HallLinkTest : public TKQLoggedInFixture
{};

TEST_F(HallLinkTest, ListAnswersReachTheHallsBlockedList)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(form->hall(), nullptr);
    TKQGoUserInfo bob;
    bob.user_id = QStringLiteral("bob");
    bob.user_nickname = QStringLiteral("Bob");

    // Both calls pass the same first argument, 2, so the delete acts on the list the add filled.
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
    // A fresh link has no tool window yet, whatever the main window's own link has opened.
    // mngDlg(false) only looks one up, so it can return null.
    TKQHallFrameLink link(form->hall());
    // An answer while the hall has no tool window is dropped.
    link.dShowMngDlg_Rst(0, 1, QStringLiteral("bob"), QStringLiteral("Bob"), 60);
    EXPECT_EQ(link.mngDlg(false), nullptr);
    link.dShowMngDlg_FbtMsg(QStringLiteral("bob"));
    // The QPointer turns null when the dialog is destroyed, so it can still be tested after the
    // hall is deleted; a raw pointer would dangle.
    QPointer<TDlgMngFnc> dlg = link.mngDlg(false);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->PgCtrl->currentWidget(), dlg->TbSht_2);
    link.dShowMngDlg_Rst(1, 1, QStringLiteral("bob"), QString(), 0);
    EXPECT_TRUE(dlg->FMsg.result->text().contains(QStringLiteral("bob")));
    delete form->hall();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.isNull(); }, 1000));
}

// A manager creates a web broadcast room from the managers' page of the hall's create-room
// dialog: the request goes out to the server with the address and the note.
TEST_F(HallLinkTest, AManagerCreatesAWebBroadcastRoomFromTheManagersPage)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGoUserInfo me = *form->USER_INFO();
    me.user_typestr = QStringLiteral("000010"); // a manager
    form->update_OwnUserInfo(me);
    ASSERT_TRUE(form->USER_INFO()->ustype_CanMnyZRCntRm());
    bool shown = false;
    // Queued before the dialog opens because open_DlgCrtRoom2 blocks in the dialog's modal loop,
    // and this lambda runs inside that loop. Its reference captures stay valid since the test is
    // still inside that call.
    QTimer::singleShot(0, form.get(), [&] {
        auto* dlg = qobject_cast<TDlgCrtNewRm*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        shown = dlg->PgMnger->isVisibleTo(dlg);
        dlg->RdBtn_CRm_NtBoc->setChecked(true);
        dlg->Edt_NtBcUrl->setText(QStringLiteral("https://boc.example/live"));
        dlg->REdt_RmMsg_2->setPlainText(QStringLiteral("final round"));
        EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("create_room_managers.png")));
        dlg->findChild<QPushButton*>(QStringLiteral("Btn_Ok"))->click();
    });
    // The count is taken before opening, as the OK click sends the request before open_DlgCrtRoom2
    // returns. Comparing with before + 1 ignores earlier requests of this kind and demands exactly
    // one new one.
    const int before = countOp(1180);
    form->hall()->open_DlgCrtRoom2(0);
    EXPECT_TRUE(shown) << "the managers' page";
    ASSERT_TRUE(server.waitFor([&] { return countOp(1180) == before + 1; }));
    // Reads the newest message, so nothing else may arrive after the request. A missing field
    // becomes an empty string and fails the comparison.
    const TKQTrsBodyReader body(server.received().back()->MSG_Body.get());
    EXPECT_EQ(body.get<QString>(1).value_or(QString()), QStringLiteral("https://boc.example/live"));
    EXPECT_EQ(body.get<QString>(2).value_or(QString()), QStringLiteral("final round"));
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
    // With true the pane is emptied before the text is added, so "first" disappears; the two calls
    // with false appended.
    link.add_HallInfo(QStringLiteral("after clearing"), true);
    EXPECT_FALSE(hall->chatHtml().contains(QStringLiteral("first")));
    EXPECT_TRUE(hall->chatHtml().contains(QStringLiteral("after clearing")));

    // The link outlives its hall here: frame() must become null, notices are dropped, and lookups
    // answer null or false.
    delete form->hall();
    EXPECT_EQ(link.frame(), nullptr);
    link.add_HallInfo(QStringLiteral("late"), false);
    EXPECT_EQ(link.user_Find(QStringLiteral("bob")), nullptr);
    EXPECT_FALSE(link.user_IsInPS(QStringLiteral("bob")));
}

// A custom contest's link in the hall's information pane (a staged contest's notice
// names its contest so) opens the contest's information dialog from the server's record.
class HallPaneLinksTest : public TKQShellFixture
{};

TEST_F(HallPaneLinksTest, AContestLinkInTheInformationPaneOpensTheContest)
{
    createForm();
    ASSERT_FALSE(HasFatalFailure());
    std::unique_ptr<TKQLocalServer> local = startLocalServer([](TKQLocalServerOptions& o) { o.sampleCustom = true; });
    ASSERT_TRUE(local);
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    form->resize(1200, 800);
    form->show();
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->list(TKQZRAreaLayout::shCsm)->topLevelItemCount() == 6; }, 5000));
    TKQWebPane* pane = form->hall()->WBsw_HallInfo;
    ASSERT_NE(pane, nullptr);
    // The page's script can reach the program only once the bridge is up, so the script call below
    // has to wait for it.
    ASSERT_TRUE(kqWaitFor([&] { return pane->bridgeReady(); }, 20000));
    // The server's series match.
    QString id;
    // Keeps the first contest of type 11; once id is filled, later matches are passed over.
    for (const TKQLocalCustom::TContest& c : local->custom().contests())
        if (c.type == 11 && id.isEmpty())
            id = c.id;
    ASSERT_FALSE(id.isEmpty());
    kqRunJs(*pane, QStringLiteral("set_ct_plg('%1');").arg(id));
    TKQCsmInfoLink* link = form->CsmInfoLink();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The dialog appears only after the server's answer, so it is looked up afresh on each
            // poll and may be null. Comparing the id makes sure it shows the linked contest and
            // not merely one of the same type.
            TDlgCsmCtIfInterface* d = link->dialogOfType(11);
            return d && d->isVisible() && d->get_CsmCntSeqId() == id;
        },
        10000))
        << boxTexts().join(" / ").toStdString();
}
