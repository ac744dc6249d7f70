// The main window's tool bar and own dialogs: the page buttons sign the user in through the
// jump window, which opens a browser window of the program posting the login over
// https; other addresses go to the desktop's browser without the login.
#include "CKQShellFixture.h"
#include "community/CDlgZRUserMail.h"

#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQLangUrlDic.h"
#include "shell/dialogs/CDlgSelfMny.h"
#include "shell/dialogs/CDlgSmallDlgs.h"
#include "shell/dialogs/CDlgToZRNet.h"
#include "shell/links/CKQMailLink.h"
#include "support/KQShot.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QStackedWidget>
#include <QToolButton>
#include "controls/CKQWebPane.h"

namespace {
TKQWebPane* openedWebWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("WebWnd_ZRNet"))
            return qobject_cast<TKQWebPane*>(w);
    return nullptr;
}
} // namespace

using WebPagesTest = TKQLoggedInFixture;

TEST_F(WebPagesTest, AHelpClickSignsInThroughABrowserWindowOfTheProgram)
{
    // The shipped addresses are this machine's local pages, where nobody signs in; the
    // service's own addresses (those of its sign-in page) do.
    auto* urls = const_cast<TKQLangUrlDic*>(form->LGURL_DIC());
    urls->NTURL_HOME = QStringLiteral("https://www.kqgo.example/");
    urls->NTURL_WBHELP = QStringLiteral("https://www.kqgo.example/help");
    auto* help = form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_1"));
    ASSERT_TRUE(help);
    // The jump window is modal; it ends by itself once the page has opened its window.
    QTest::mouseClick(help, Qt::LeftButton);
    TKQWebPane* web = openedWebWindow();
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->isVisible());
    EXPECT_TRUE(external.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !web->requestedUrl().isEmpty(); }, 5000));
    const QUrl target = web->requestedUrl();
    EXPECT_EQ(target.scheme(), "https");
    EXPECT_EQ(target.host(), "www.kqgo.example");
    delete web;
}

TEST_F(WebPagesTest, OtherAddressesOpenWithoutTheLoginAndNonWebAddressesNotAtAll)
{
    form->doNet_LogAndJump(QStringLiteral("http://elsewhere.example/page"));
    form->doNet_LogAndJump(QStringLiteral("file:///etc/passwd"));
    form->doNet_LogAndJump(QStringLiteral("javascript:alert(1)"));
    form->doNet_ZRHomeNetPage();
    EXPECT_EQ(external, (QList<QUrl>{QUrl("http://elsewhere.example/page"), QUrl(form->LGURL_DIC()->NTURL_HOME)}));
    EXPECT_FALSE(openedWebWindow());
}

TEST_F(WebPagesTest, RegisteredDialogsOpenOnceAndSendThroughTheWindow)
{
    form->toShow_SUserDlg();
    QWidget* first = form->ZRMDlg_Mnger.get_Dlg(TDlgToSrchUser::DlgTypeId);
    ASSERT_TRUE(first);
    form->toShow_SUserDlg();
    EXPECT_EQ(form->ZRMDlg_Mnger.get_Dlg(TDlgToSrchUser::DlgTypeId), first);
    auto* search = static_cast<TDlgToSrchUser*>(first);
    search->Edit_SData->setText(QStringLiteral("bob"));
    // By nickname: the user-information request (operation 120).
    const int before = countOp(120);
    QTest::mouseClick(search->Btn_ToSrCh, Qt::LeftButton);
    ASSERT_TRUE(server.waitFor([&] { return countOp(120) == before + 1; }));
    EXPECT_FALSE(search->Btn_ToSrCh->isEnabled());

    TDlgSelfMny* money = form->toShowDlg_SelfMny();
    ASSERT_TRUE(money);
    EXPECT_EQ(form->selfMnyDlg(), money);
    // Opened by the window it is drawn on the window's skin (its caption is white).
    EXPECT_TRUE(money->S_SkinBakGdiBmp());
    EXPECT_TRUE(kqShotIfAsked(*money, QStringLiteral("shell_selfmny_window.png")));
    money->Btn_TrsMny->setEnabled(false);
    form->MoneyRoute()->dts_ZRMny_RspTrsMny(QStringLiteral("alice"), "1", "0", "5");
    EXPECT_TRUE(money->Btn_TrsMny->isEnabled());
    // Closing frees the registered dialog through the window's message.
    QPointer<TDlgSelfMny> gone = money;
    money->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 1000));
    EXPECT_EQ(form->selfMnyDlg(), nullptr);
}

TEST_F(WebPagesTest, TheGroupButtonAsksForTheGroupFirstAndTheButtonsBlink)
{
    auto* group = form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_6"));
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->isEnabled());
    const int before = countOp(116);
    QTest::mouseClick(group, Qt::LeftButton);
    ASSERT_TRUE(server.waitFor([&] { return countOp(116) == before + 1; }));
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(form->Is_ReqGrpClrIf);

    form->setFsAtn_NewGpInfo(true);
    form->setFsAtn_NewMail(true);
    EXPECT_TRUE(group->property("attention").toBool());
    EXPECT_TRUE(form->toolAttention().on(TKQRightToolAttention::Mail));
    // The mail button waits for the first mail lists; its own click ends its blinking
    // only and opens the mail box.
    auto* mail = form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_10"));
    form->MailLink()->model().dNtRec_FstMailLst({}, {}, {}, {}, {});
    ASSERT_TRUE(mail->isEnabled());
    QTest::mouseClick(mail, Qt::LeftButton);
    EXPECT_FALSE(form->toolAttention().on(TKQRightToolAttention::Mail));
    EXPECT_TRUE(form->toolAttention().on(TKQRightToolAttention::Group));
    TDlgZRUserMail* box = form->MailLink()->dialog();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->currentPage(), 1); // the received box
    QPointer<TDlgZRUserMail> closing = box;
    box->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 1000));

    QString icon, level;
    form->doSet_UsWebScrLvAndIcImgUrl(QStringLiteral("nobody"), 0, icon, level);
    EXPECT_TRUE(icon.isEmpty() && level.isEmpty());
}

using SearchUserTest = TKQShellFixture;

TEST_F(SearchUserTest, TheUsersCardEndsTheSearch)
{
    createForm();
    auto local = startLocalServer();
    ASSERT_TRUE(local);
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    form->toShow_SUserDlg();
    QPointer<TDlgToSrchUser> search =
        static_cast<TDlgToSrchUser*>(form->ZRMDlg_Mnger.get_Dlg(TDlgToSrchUser::DlgTypeId));
    ASSERT_TRUE(search);
    search->Edit_SData->setText(form->USER_INFO()->user_nickname);
    QTest::mouseClick(search->Btn_ToSrCh, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return search.isNull(); }, 5000));
    EXPECT_EQ(form->ZRMDlg_Mnger.get_Dlg(TDlgToSrchUser::DlgTypeId), nullptr);
}

TEST_F(WebPagesTest, TheContestReminderEntersTheRoomAndMaySwitchItselfOff)
{
    ASSERT_TRUE(form->SETTING_DIC()->INFO_SYS_CNTSTARTREMIND);
    TKQGoRoomInfo room;
    room.room_num = 12;
    room.room_type = TKQGoRoomInfo::Type(0);
    form->hall()->roomAll_Add(&room, true);
    const int before = countOp(904);
    QTimer::singleShot(50, form.get(), [] {
        auto* dlg = qobject_cast<TDlgCntRemind*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        EXPECT_TRUE(dlg->Label_Info->text().contains(QStringLiteral("12")));
        dlg->ChkBx_NotRmd->setChecked(true);
        QTest::mouseClick(dlg->Btn_OK, Qt::LeftButton);
    });
    // The reminder does not wait for its answer.
    form->toRemind_CntStart(12, QStringLiteral("Cup"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->SETTING_DIC()->INFO_SYS_CNTSTARTREMIND; }, 3000));
    // Whatever the answer, the room is asked for.
    EXPECT_TRUE(server.waitFor([&] { return countOp(904) == before + 1; }));
    // Switched off, it no longer shows.
    form->toRemind_CntStart(12, QStringLiteral("Cup"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    form->SETTING_DIC()->INFO_SYS_CNTSTARTREMIND = true;
    form->SETTING_DIC()->saveSettingInfo();
}
