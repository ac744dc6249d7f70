// The real main window after a login to the local server's hostile texts: markup and
// script in users' names, chat, rooms, the custom contests (the account owns them, so
// "My contests" lists them), the league, the group, a mail and a short message. Every
// window the hall reaches (its pages, the tool strip's windows and those its menus' items
// open, the mail box, the users' cards, the league window, every sample room entered,
// the organiser's console) is walked, widget by widget, and none may show a server text
// as rich text: a label taking it for markup, a tooltip or a list cell's tooltip that
// Qt would render (and load the pictures it names).
#include "CKQShellFixture.h"

#include "area/CDlgZRCntOpe.h"
#include "area/custom/CDlgCsmCntManage.h"
#include "contest/CKQZRCntAreaModel.h"
#include "kqserver/CKQLocalHall.h"
#include "kqserver/CKQLocalLeague.h"
#include "shell/links/CKQContestLink.h"
#include "community/CDlgZRUserMail.h"
#include "lobby/CDialogRecShortMsg.h"
#include "lobby/CFrameHall.h"
#include "shell/links/CKQCsmLink.h"
#include "shell/links/CKQMailLink.h"
#include "support/KQMarkupShown.h"
#include "support/KQMenuItems.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class HostileWindowTest : public TKQShellFixture
{
protected:
    // What every top-level window shows now, after the events of ms have run; each
    // finding once, with the step where it was first seen.
    void walk(const QString& where, int ms = 400)
    {
        QTest::qWait(ms);
        for (const QString& f : KQMarkupShownAnywhere())
            if (!seen.contains(f)) {
                seen << f;
                found << where + QStringLiteral(": ") + f;
            }
    }
    QStringList seen, found;
};

TEST_F(HostileWindowTest, NoWindowTheHallReachesShowsServerTextAsMarkup)
{
    auto local = startLocalServer([](TKQLocalServerOptions& o) {
        o.hostileTexts = true;
        o.sampleCustom = true;
        o.sampleLeague = true;
    });
    ASSERT_TRUE(local);
    createForm();
    form->resize(1280, 800);
    form->show();
    // A modal box on the way is walked and closed, so that the walk goes on.
    QTimer modal;
    QObject::connect(&modal, &QTimer::timeout, [this] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            for (const QString& f : KQMarkupShown(w))
                if (!seen.contains(f)) {
                    seen << f;
                    found << QStringLiteral("box: ") + f;
                }
            w->close();
        }
    });
    modal.start(300);
    logInLocal(*local, QStringLiteral("sample1"));
    ASSERT_FALSE(HasFatalFailure());
    // the group's lists, the mail and the short message come after the login data
    walk(QStringLiteral("hall"), 1500);
    // the hostile texts have come: the short message's window shows its text as text
    QStringList shortMessages;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TDialogRecShortMsg*>(w))
            shortMessages << d->Memo_RecMsg->toPlainText();
    EXPECT_TRUE(shortMessages.join(QString()).contains(QStringLiteral("<b>short message</b>")));

    for (int i = 0; i < form->PageControl_Main()->count(); ++i) {
        form->PageControl_Main()->setCurrentIndex(i);
        walk(QStringLiteral("page %1").arg(i));
    }
    form->PageControl_Main()->setCurrentIndex(0);

    // The tool strip's buttons that open windows (those with a menu pop it up instead).
    for (QToolButton* b : form->findChildren<QToolButton*>()) {
        if (!b->objectName().startsWith(QLatin1String("Btn_BaseTools_")) || b->menu() || !b->isVisible() ||
            !b->isEnabled())
            continue;
        b->click();
        walk(b->objectName(), 800);
    }
    // The windows behind the buttons that pop up a menu: every item of the menu and its
    // submenus is chosen in turn (a modal box it opens is walked and closed).
    const int pagesBefore = form->PageControl_Main()->count();
    for (QToolButton* b : form->findChildren<QToolButton*>()) {
        if (!b->objectName().startsWith(QLatin1String("Btn_BaseTools_")) || !b->menu() || !b->isVisible() ||
            !b->isEnabled())
            continue;
        for (QAction* a : b->menu()->findChildren<QAction*>()) {
            if (a->isSeparator() || a->menu() || !a->isVisible() || !a->isEnabled() || a->objectName().isEmpty())
                continue;
            a->trigger();
            walk(b->objectName() + QLatin1Char(' ') + a->objectName(), 800);
        }
    }
    EXPECT_GT(form->PageControl_Main()->count(), pagesBefore) << "the menus' record rooms opened";
    form->PageControl_Main()->setCurrentIndex(0);

    // The mail box on every page, and the hostile mail read.
    TDlgZRUserMail* box = form->MailLink()->dialog();
    EXPECT_NE(box, nullptr) << "the tool strip's mail button opens the mail box";
    if (box) {
        for (QTreeWidget* list : box->findChildren<QTreeWidget*>())
            for (int r = 0; r < list->topLevelItemCount(); ++r) {
                list->setCurrentItem(list->topLevelItem(r));
                Q_EMIT list->itemDoubleClicked(list->topLevelItem(r), 0);
                walk(QStringLiteral("mail %1 row %2").arg(list->objectName()).arg(r));
            }
    }

    // The cards of the account (its group's name) and of the user with the hostile name.
    for (const QString& id : {form->USER_INFO()->user_id, QStringLiteral("sample01")}) {
        form->dotrs_ReqUserInfo(id, true);
        walk(QStringLiteral("card of ") + id, 800);
    }

    // The participants' league window, once the account has registered for the league.
    form->ContestLink()->bean().dSnd_JSPSCnt_AppPt(local->league()->leagues()[0].id);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !form->ContestLink()->model().ZRCnt_SelfPtPMng.get_AllSelfCntPtInfo().isEmpty(); }, 5000));
    QTest::mouseClick(form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_7")), Qt::LeftButton);
    auto* league = qobject_cast<TDlgZRCntOpe*>(form->ZRMDlg_Mnger.get_Dlg(TDlgZRCntOpe::DlgTypeId));
    ASSERT_NE(league, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return league->isVisible(); }, 2000));
    walk(QStringLiteral("league window"), 800);

    // Every room of the sample hall entered (the hostile room's name and users among them).
    for (const TKQLocalRoom& r : local->hall().rooms) {
        form->dotrs_AppComInRoom(r.num);
        walk(QStringLiteral("room %1").arg(r.num), 1000);
    }
    EXPECT_GE(form->get_AllRoomFrame().size(), 3) << "the sample rooms opened";
    form->PageControl_Main()->setCurrentIndex(0);

    // "My contests": the console with each of the account's contests chosen.
    QAction* manage = kqMenuItem(form->hall()->csmContestMenu(), "Mn_CsmCt_Mng");
    ASSERT_NE(manage, nullptr);
    manage->trigger();
    TDlgCsmCntManage* console = form->CsmLink()->console();
    ASSERT_NE(console, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return console->LstVw_SfCmc->topLevelItemCount() > 0; }, 5000));
    // the server's hostile names have reached the list (as text)
    EXPECT_TRUE(console->LstVw_SfCmc->topLevelItem(0)->text(2).contains(QStringLiteral("<img")));
    for (int r = 0; r < console->LstVw_SfCmc->topLevelItemCount(); ++r) {
        console->LstVw_SfCmc->setCurrentItem(console->LstVw_SfCmc->topLevelItem(r));
        walk(QStringLiteral("console row %1").arg(r), 600);
    }

    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
