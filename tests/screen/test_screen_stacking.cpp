// The windows a player brings up stay above the main window under a window manager: the
// transfer and bet windows after a refusal's box (the keyring's notice of the login is
// KeyringScreenTest). The stacking is the X server's (the run starts openbox on the display).
#include "CKQScreenFixture.h"
#include "CKQStacking.h"
#include "controls/CDialogSysInfoQuery.h"
#include "core/CKQGoUserInfo.h"
#include "goroom/money/CDlgSendVirMoney.h"
#include "roomkit/money/CDlgToBet.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

// The box of the main window that is shown now, or none.
TDialogSysInfoQuery* shownBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<TDialogSysInfoQuery*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

class StackingScreenTest : public TKQScreenFixture
{
protected:
    void chooseSetup(TZRMForm::TSetup& s) override { s.askUser = {}; } // the window's own boxes

    void logIn()
    {
        logInLocal(*local, QStringLiteral("alice"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(kqWaitForWebPages(form.get()));
        if (kqStacking().isEmpty())
            GTEST_SKIP() << "no window manager on this display (run with --window-manager)";
        auto* own = const_cast<TKQGoUserInfo*>(form->USER_INFO());
        own->omny_copp = 1000;
        own->omny_silv = 1000;
    }

    // The refusal box that refuse brings up, seen above the main window, then closed.
    void refuse(const std::function<void()>& refuse)
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            TDialogSysInfoQuery* box = shownBox();
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            poll.stop();
            seen = true;
            box->reject();
        });
        poll.start();
        refuse();
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000)) << "no refusal box";
        ASSERT_TRUE(QTest::qWaitFor([] { return shownBox() == nullptr; }, 5000));
    }

    // Whether the X server comes to stack top above the main window.
    bool comesAbove(const QWidget* top)
    {
        return QTest::qWaitFor([&] { return kqStackedAbove(top, form.get()).value_or(false); }, 3000);
    }
};

} // namespace

// The transfer window after its refusal of too much copper, and when it is opened again
// from the user menu.
TEST_F(StackingScreenTest, TransferWindowStaysAboveAfterItsRefusal)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    if (IsSkipped() || HasFatalFailure())
        return;
    const QString other = QStringLiteral("sample01");
    form->dts_AppSndVRMny(other);
    TDlgSendVirMoney* dlg = form->Dlg_SdMoney();
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    EXPECT_TRUE(comesAbove(dlg)) << "as it opens";
    EXPECT_EQ(kqTransientFor(dlg), form->winId());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        dlg->CBox_TrsWtMny->setCurrentIndex(1); // copper
        dlg->Edit_BtCnt->setText(QStringLiteral("900"));
        refuse([&] { dlg->SBtn_OKClick(); });
        ASSERT_TRUE(dlg->isVisible()) << "a refusal keeps the window";
        EXPECT_TRUE(comesAbove(dlg)) << "after the refusal";
        form->dts_AppSndVRMny(other);
        EXPECT_TRUE(comesAbove(dlg)) << "opened again";
    }
    dlg->close();
}

// The bet window after its refusal of more than the balance.
TEST_F(StackingScreenTest, BetWindowStaysAboveAfterItsRefusal)
{
    ASSERT_FALSE(HasFatalFailure());
    logIn();
    if (IsSkipped() || HasFatalFailure())
        return;
    TDlgToBet dlg(form->MoneyDlgHost());
    dlg.ini_BetInfo(31, 0, 100, QStringLiteral("Black"), QStringLiteral("White"));
    form->showDlg_InCenter(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(comesAbove(&dlg)) << "as it opens";
    dlg.Edit_BtCnt->setText(QStringLiteral("5000"));
    refuse([&] { dlg.SBtn_OKClick(); });
    ASSERT_TRUE(dlg.isVisible()) << "a refusal keeps the window";
    EXPECT_TRUE(comesAbove(&dlg)) << "after the refusal";
}
