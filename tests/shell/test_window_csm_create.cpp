// The creation wizards in the real main window against the local server: the hall's
// custom-contest menu opens the series-match wizard, the user fills both pages and
// finishes; the server's refusal of a name brings the wizard back with the reason, and
// the accepted contest reaches the contest model and the organiser's console while
// the wizard goes.
#include "CKQShellFixture.h"

#include "area/custom/CDlgCsmCntManage.h"
#include "area/custom/CDlgCsmCtCrt.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRCntAreaModel.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"
#include "kqserver/CKQLocalCustom.h"
#include "kqserver/CKQLocalWire.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQCsmLink.h"
#include "support/KQMenuItems.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
QStringList g_boxes;
int recordBox(TDialogSysInfoQuery* box)
{
    g_boxes << box->Label_Info->Caption().trimmed();
    return 2;
}
} // namespace

class CsmCreateWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        TKQDlgRpSkinIntface::setBoxRunner(&recordBox);
        g_boxes.clear();
        local = startLocalServer();
        ASSERT_NE(local, nullptr);
        createForm();
    }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }
    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(CsmCreateWindowTest, AUserCreatesASeriesMatchFromTheHallMenu)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    TKQGoUserInfo me = *form->USER_INFO();
    me.omny_copp = 1000000; // the copper the wizard checks the own offer against
    form->update_OwnUserInfo(me);
    QStringList said; // the main window's messages
    QObject::connect(form.get(), &TZRMForm::messageShown, form.get(),
                     [&said](const QString& t) { said << t.trimmed(); });
    const int before = int(form->ContestLink()->model().ZRCnt_Mng.cntlistmng.get_AllCsmCntBSCInfo().size());

    QAction* item = kqMenuItem(form->hall()->csmContestMenu(), "Mn_CrtCt_FQ");
    ASSERT_NE(item, nullptr);
    item->trigger();
    auto* w = qobject_cast<TDlgCsmCtCrtFQ*>(form->CsmLink()->creation().wizard(11));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    item->trigger();
    EXPECT_EQ(form->CsmLink()->creation().wizard(11), w) << "one wizard of a type";

    w->Edt_FQ_CtNm->setText(QStringLiteral("Winter Series"));
    w->Mo_FQ_Note->setPlainText(QStringLiteral("Best of three, Saturday evenings."));
    QTest::mouseClick(w->Btn_Next, Qt::LeftButton);
    ASSERT_EQ(w->opestep_idx, 2) << qPrintable(g_boxes.join('|'));
    w->CkBx_RwdFbd->setChecked(false);
    QTest::mouseClick(w->Btn_Next, Qt::LeftButton);
    ASSERT_TRUE(g_boxes.isEmpty()) << qPrintable(g_boxes.join('|'));
    EXPECT_FALSE(w->isVisible()) << "waiting for the service";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !local->custom().contests().isEmpty(); }, 5000));
    const TKQLocalCustom::TContest& c = local->custom().contests().last();
    EXPECT_EQ(c.name, "Winter Series");
    EXPECT_EQ(c.type, 11);
    EXPECT_EQ(c.fund, 100000);
    EXPECT_EQ(c.teams, (QStringList{form->LANG_DIC().ZRCSMCT_DBSTA_N, form->LANG_DIC().ZRCSMCT_DBSTB_N}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return form->ContestLink()->model().ZRCnt_Mng.cntlistmng.get_CsmCtBsInfo_ByName(
                QStringLiteral("Winter Series"));
        },
        5000));
    EXPECT_EQ(int(form->ContestLink()->model().ZRCnt_Mng.cntlistmng.get_AllCsmCntBSCInfo().size()), before + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->CsmLink()->creation().wizard(11); }, 5000))
        << "the accepted contest closes the wizard";
    EXPECT_TRUE(QTest::qWaitFor([&] { return said.contains(form->LANG_DIC().ZRCSMCT_MSG_CRTOK.trimmed()); }, 5000))
        << qPrintable(said.join('|'));

    // The organiser's console lists it.
    QAction* manage = kqMenuItem(form->hall()->csmContestMenu(), "Mn_CsmCt_Mng");
    ASSERT_NE(manage, nullptr);
    manage->trigger();
    TDlgCsmCntManage* console = form->CsmLink()->console();
    ASSERT_NE(console, nullptr);
    bool listed = false;
    for (int i = 0; i < console->LstVw_SfCmc->topLevelItemCount(); ++i)
        listed = listed || console->LstVw_SfCmc->topLevelItem(i)->text(1).contains(QStringLiteral("Winter Series")) ||
                 console->LstVw_SfCmc->topLevelItem(i)->text(2).contains(QStringLiteral("Winter Series"));
    EXPECT_TRUE(listed);
    console->close();

    // A second wizard with a name the client does not know yet but the server holds:
    // the server's refusal brings the wizard back with every entry. (The menu is
    // built anew each time it is asked for.)
    item = kqMenuItem(form->hall()->csmContestMenu(), "Mn_CrtCt_FQ");
    ASSERT_NE(item, nullptr);
    item->trigger();
    w = qobject_cast<TDlgCsmCtCrtFQ*>(form->CsmLink()->creation().wizard(11));
    ASSERT_NE(w, nullptr);
    form->ContestLink()->model().ZRCnt_Mng.cntlistmng.del_OneCsmContBaseInfo(
        form->ContestLink()
            ->model()
            .ZRCnt_Mng.cntlistmng.get_CsmCtBsInfo_ByName(QStringLiteral("Winter Series"))
            ->zrcnt_seqid);
    w->Edt_FQ_CtNm->setText(QStringLiteral("Winter Series"));
    w->Mo_FQ_Note->setPlainText(QStringLiteral("Again."));
    QTest::mouseClick(w->Btn_Next, Qt::LeftButton);
    g_boxes.clear();
    QTest::mouseClick(w->Btn_Next, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isVisible() && !g_boxes.isEmpty(); }, 5000));
    EXPECT_TRUE(g_boxes.last().contains(form->LANG_DIC().get_TextByKey(QStringLiteral("ERR_CSCT_17021")).trimmed()))
        << qPrintable(g_boxes.last());
    EXPECT_EQ(w->Edt_FQ_CtNm->text(), QStringLiteral("Winter Series"));
    EXPECT_EQ(w->opestep_idx, 2);
    w->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->CsmLink()->creation().wizard(11); }, 5000));

    // With as many running contests as the rules allow, the server refuses one more
    // and the menu only says so (the client forgot "Winter Series" above: it counts
    // what it knows; the server revokes it here, so that it counts no more there).
    const qint32 allowed = form->CNTRULE_DIC() ? form->CNTRULE_DIC()->pmt_csmct_maxct : 3;
    ASSERT_EQ(allowed, TKQLocalCustom::MaxRunning);
    local->custom().handle(
        QStringLiteral("ann"),
        TKQGONETSERMessage(
            TKQGONETSERMessage::make(0, 3810, KQWire::Q(KQWire::S(local->custom().contests()[0].id), KQWire::I(4)))
                ->create_NETMessage()));
    ASSERT_EQ(local->custom().contests()[0].stage, 99);
    for (int i = 1; i <= allowed + 1; ++i) {
        TKQGnrlContestBean::TCreation more;
        more.cmcname = QStringLiteral("Extra %1").arg(i);
        more.cmctp = 12;
        more.cmctmruobj.tm_all = 900;
        more.dbstnms = {QStringLiteral("A"), QStringLiteral("B")};
        form->ContestLink()->bean().dSnd_CmC_AppCrt(more);
    }
    const QString tooMany = form->LANG_DIC().get_TextByKey(QStringLiteral("ERR_CSCT_17020")).trimmed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !said.filter(tooMany).isEmpty(); }, 5000)) << qPrintable(said.join('|'));
    EXPECT_EQ(int(local->custom().contests().size()), allowed + 1) << "the last one refused";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return form->ContestLink()->model().ZRCnt_Mng.cntlistmng.get_CsmCtBsInfo_ByName(
                QStringLiteral("Extra %1").arg(allowed));
        },
        5000));
    // Every type's wizard the user may open is held back, the relay and multi-round ones
    // too (the staged one is a contest manager's).
    const QString limit = QString(form->LANG_DIC().ZRCSMCT_MSG_MAXCSMCUT)
                              .replace(QLatin1String("%1%"), QString::number(allowed))
                              .trimmed();
    for (const char* name : {"Mn_CrtCt_GDB", "Mn_CrtCt_GPG", "Mn_CrtCt_PRT"}) {
        SCOPED_TRACE(name);
        said.clear();
        item = kqMenuItem(form->hall()->csmContestMenu(), name);
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return said.contains(limit); }, 5000)) << qPrintable(said.join('|'));
        QApplication::processEvents();
        int visibleWizards = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            visibleWizards +=
                w->isVisible() && (w->inherits("TKQCsmCrtWizard") || w->inherits("TDlgCsmCtCrtBase")) ? 1 : 0;
        EXPECT_EQ(visibleWizards, 0);
    }
    EXPECT_FALSE(form->CsmLink()->creation().wizard(13));
}
