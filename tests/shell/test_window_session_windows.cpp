// The windows a session opens beside the real main window, against the local server:
// every one the account opened (the money transfer, the record lists and their study
// windows, the lesson lists of all three games) is freed at the logout, so that the next
// account logging in meets none of them, and opening each again makes a new one; the
// hide-and-show hot key hides every one of them (and the console and the managers'
// tools) with the program and shows again exactly those it hid. The login's
// end shows the contest area for the account that logged in.
#include "CKQShellFixture.h"

#include "area/CFmZRArea.h"
#include "ccroom/records/CDlgCChsSvQPList.h"
#include "goroom/records/CDialogServItemList.h"
#include "goroom/records/CKQGoRecordListDlg.h"
#include "icroom/records/CDlgIChsSvQPList.h"
#include "shell/dialogs/CDlgMngFnc.h"
#include "shell/dialogs/CDlgSelfMny.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "goroom/money/CDlgSendVirMoney.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "kqserver/CKQLocalServer.h"
#include "roomkit/lesson/CKQChessVideoListDlg.h"
#include "roomkit/records/CKQServerRecordsDlg.h"
#include "shell/links/CKQCChsRecordLink.h"
#include "shell/links/CKQChessRecPlayerLink.h"
#include "shell/links/CKQCsmLink.h"
#include "shell/links/CKQHallFrameLink.h"
#include "shell/links/CKQIChsRecordLink.h"

#include <QPointer>
#include <functional>

namespace {

struct TSessionWindow
{
    const char* name;
    // Opens the window for the logged-in account and answers it.
    std::function<QWidget*(TZRMForm&)> open;
};

const TSessionWindow kWindows[] = {
    {"money transfer",
     [](TZRMForm& f) -> QWidget* {
         f.dts_AppSndVRMny(QStringLiteral("carol"));
         return f.Dlg_SdMoney();
     }},
    {"Go user records", [](TZRMForm& f) -> QWidget* { return f.ServLists()->userRecords(); }},
    {"Go recorded lessons", [](TZRMForm& f) -> QWidget* { return f.ServLists()->dlg_vdlist(); }},
    {"Go record collections", [](TZRMForm& f) -> QWidget* { return f.ServLists()->dlg_unlist(); }},
    {"Go server records", [](TZRMForm& f) -> QWidget* { return f.GoRooms()->recordsDialog(); }},
    {"Go study",
     [](TZRMForm& f) -> QWidget* {
         f.LocalRooms()->toShowStudyDlg_Go(QStringLiteral("(;GM[1]SZ[19]PB[alice]PW[carol];B[dd];W[pp])"), 0, 0, false);
         return f.LocalRooms()->studyDialog();
     }},
    {"Chinese-chess user records", [](TZRMForm& f) -> QWidget* { return f.CChsRecords()->userRecords(); }},
    {"Chinese-chess server records", [](TZRMForm& f) -> QWidget* { return f.CChsRecords()->review().sharedList(); }},
    {"Chinese-chess study", [](TZRMForm& f) -> QWidget* { return KQCCStudyDialog(&f); }},
    {"Chinese-chess recorded lessons", [](TZRMForm& f) -> QWidget* { return f.ChessPlayers()->videoList(1); }},
    {"chess user records", [](TZRMForm& f) -> QWidget* { return f.IChsRecords()->userRecords(); }},
    {"chess server records", [](TZRMForm& f) -> QWidget* { return f.IChsRecords()->review().sharedList(); }},
    {"chess study", [](TZRMForm& f) -> QWidget* { return KQICStudyDialog(&f); }},
    {"chess recorded lessons", [](TZRMForm& f) -> QWidget* { return f.ChessPlayers()->videoList(2); }},
};

class SessionWindowsTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        local = startLocalServer([](TKQLocalServerOptions& o) { o.contestManagers = {QStringLiteral("boss")}; });
        ASSERT_TRUE(local);
        createForm();
    }
    void TearDown() override
    {
        form.reset();
        local.reset();
    }
    std::unique_ptr<TKQLocalServer> local;
};

} // namespace

TEST_F(SessionWindowsTest, ALogoutFreesEveryWindowOfTheAccountAndTheNextAccountGetsNewOnes)
{
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    QList<QPointer<QWidget>> opened;
    for (const TSessionWindow& w : kWindows) {
        SCOPED_TRACE(w.name);
        QWidget* dlg = w.open(*form);
        ASSERT_TRUE(dlg);
        dlg->show();
        opened << dlg;
    }
    ASSERT_TRUE(form->sessionWindows().size() >= int(std::size(kWindows)) - 1) << "all but the transfer listed";

    form->do_TransUsid_ToLogin();
    ASSERT_TRUE(form->is_AtLoginPanel());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < opened.size(); ++i)
        EXPECT_FALSE(opened[i]) << kWindows[i].name << " outlives the session";
    EXPECT_TRUE(form->sessionWindows().isEmpty());
    EXPECT_FALSE(form->Dlg_SdMoney());

    logInLocal(*local, QStringLiteral("bob"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(form->sessionWindows().isEmpty()) << "the next account starts without them";
    for (const TSessionWindow& w : kWindows) {
        SCOPED_TRACE(w.name);
        QWidget* dlg = w.open(*form);
        ASSERT_TRUE(dlg) << "made anew";
        dlg->hide();
    }
}

// A manager registers for no contest: the area's registration panel is hidden for him, and
// the next account's area has it again.
TEST_F(SessionWindowsTest, TheAreaShowsTheRegistrationPanelToPlayersOnly)
{
    const struct
    {
        const char* account;
        bool manager;
    } cases[] = {{"alice", false}, {"boss", true}, {"bob", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        if (!form->is_AtLoginPanel())
            form->do_TransUsid_ToLogin();
        logInLocal(*local, QLatin1String(c.account));
        ASSERT_FALSE(HasFatalFailure());
        auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
        ASSERT_TRUE(area);
        auto* panel = area->findChild<QWidget*>(QStringLiteral("Panel_GmOpe_Base_ToAppGm"));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->isHidden(), c.manager);
    }
}

// The windows that hide with the program beside those of the session: the console of
// the own custom contests and the managers' tools.
const TSessionWindow kMoreWindows[] = {
    {"custom-contest console", [](TZRMForm& f) -> QWidget* { return f.CsmLink()->openConsole(); }},
    {"managers' tools",
     [](TZRMForm& f) -> QWidget* {
         auto* hall = dynamic_cast<TKQHallFrameLink*>(f.hallLink());
         return hall ? hall->doShow_MngFncDlg() : nullptr;
     }},
};

TEST_F(SessionWindowsTest, TheHotKeyHidesEveryWindowOfTheSessionAndShowsExactlyThoseAgain)
{
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    form->show();
    QList<QPointer<QWidget>> shown;
    QStringList names;
    QList<TSessionWindow> all(std::begin(kWindows), std::end(kWindows));
    all << QList<TSessionWindow>(std::begin(kMoreWindows), std::end(kMoreWindows));
    for (const TSessionWindow& w : all) {
        SCOPED_TRACE(w.name);
        QWidget* dlg = w.open(*form);
        ASSERT_TRUE(dlg);
        dlg->show();
        shown << dlg;
        names << QLatin1String(w.name);
    }
    // One window closed before the hiding stays closed.
    QPointer<QWidget> closed = shown.takeFirst();
    names.removeFirst();
    closed->hide();

    form->toggle_ShowHideAll();
    EXPECT_FALSE(form->isVisible());
    for (int i = 0; i < shown.size(); ++i) {
        ASSERT_TRUE(shown[i]) << names[i].toStdString();
        EXPECT_FALSE(shown[i]->isVisible()) << names[i].toStdString() << " stays on the screen";
    }
    form->toggle_ShowHideAll();
    EXPECT_TRUE(form->isVisible());
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(shown[i] && shown[i]->isVisible()) << names[i].toStdString() << " does not come back";
    EXPECT_FALSE(closed->isVisible()) << "a window closed before stays closed";
}

// A window opened while the hot key hides the program stays hidden, and comes back with
// the program: the own-money window and the user search.
TEST_F(SessionWindowsTest, AWindowOpenedWhileTheProgramIsHiddenComesBackWithIt)
{
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    form->show();
    const struct
    {
        const char* name;
        std::function<QWidget*(TZRMForm&)> open;
    } cases[] = {
        {"own money", [](TZRMForm& f) -> QWidget* { return f.toShowDlg_SelfMny(); }},
        {"user search",
         [](TZRMForm& f) {
             f.toShow_SUserDlg();
             return f.ZRMDlg_Mnger.get_Dlg(101);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->toggle_ShowHideAll();
        ASSERT_FALSE(form->isVisible());
        QPointer<QWidget> dlg = c.open(*form);
        ASSERT_TRUE(dlg);
        EXPECT_FALSE(dlg->isVisible()) << "shown while the program is hidden";
        form->toggle_ShowHideAll();
        ASSERT_TRUE(form->isVisible());
        EXPECT_TRUE(dlg && dlg->isVisible()) << "does not come back";
        if (dlg)
            dlg->hide();
    }
}
