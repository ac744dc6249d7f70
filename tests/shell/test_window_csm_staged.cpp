// The creation wizards and the staged contest's information dialog in the real main
// window against the local server: a user creates a multi-round contest from the
// hall's custom-contest menu, opens a staged contest's information dialog from the
// contest area and registers; the server refuses him the stage's games, which only a
// contest manager runs. A contest manager creates a staged contest from the menu with a
// grade limit set in the wizard's limit editor, opens the limit's popup from the
// information dialog and registers a user by nickname from the management page.
#include "CKQShellFixture.h"

#include "area/CFmZRArea.h"
#include "area/custom/CDlgCmRtLmtAsg.h"
#include "area/custom/CDlgCmRtLmtInfo.h"
#include "area/custom/CDlgCsmCtCrtWizard.h"
#include "area/custom/CDlgCsmCtIFPlg.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestInfo.h"
#include "controls/CDialogSysInfoQuery.h"
#include "core/CKQXlsxWorkbook.h"
#include "core/CKQGoLogicDef.h"
#include "controls/CKQWrdLabel.h"
#include "kqserver/CKQLocalCustom.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQCsmStagedLink.h"
#include "support/KQMenuItems.h"
#include "support/KQShot.h"
#include "support/KQXlsxCells.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// Captions of the message boxes in the order they came up. recordBox() is a free function with no
// fixture to write to, so the list stands at namespace scope and must be cleared before a step
// whose boxes are checked by position.
QStringList g_boxes;
// Stands in for showing a box: it keeps the caption and answers 1 at once, so a box raised by a
// click does not hold up the test.
int recordBox(TDialogSysInfoQuery* box)
{
    g_boxes << box->Label_Info->Caption();
    return 1;
}
} // namespace

// Runs the main window and a local server in one process, so a test can act through the window and
// then read the server's contests directly. The order is start(), then logInLocal(), then the
// menus and links of form.
class CsmStagedWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        // The runner is in place before start() creates the window, so boxes raised during
        // creation are recorded too.
        TKQDlgRpSkinIntface::setBoxRunner(&recordBox);
        g_boxes.clear();
    }
    void TearDown() override
    {
        // The three runners are static and would outlive the test. They are reset here and not in
        // the test bodies, because a failed ASSERT leaves a body early.
        TKQDlgRpSkinIntface::setBoxRunner(nullptr);
        TDlgCmRtLmtBase::setRunner(nullptr);
        TDlgCmRtLmtInfoBase::setRunner(nullptr);
    }

    // An ASSERT that fails in here returns only from this helper, not from the test. The tests
    // therefore check HasFatalFailure() after logging in, which catches a failure of either step.
    void start(const QStringList& managers)
    {
        TKQLocalServerOptions options;
        // By socket convention port 0 asks the system for a free port, so no fixed number has to
        // be available.
        options.gamePort = 0;
        options.udpPort = 0;
        // The names listed here are compared with the login: "boss" is listed and logs in as a
        // manager, while an empty list leaves "ann" an ordinary user.
        options.contestManagers = managers;
        local = std::make_unique<TKQLocalServer>(options);
        local->setLog([](const QString&) {});
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        createForm();
    }
    // The result is null when the menu does not offer the item. The first test relies on that to
    // show that a plain user gets no staged item; the others must check for null before trigger().
    QAction* createItem(const char* name)
    {
        form->hall()->csmContestMenu();
        return kqMenuItem(form->hall()->csmContestMenu(), name);
    }
    // Reads the server's own record, not the window's model, and returns the first match, so a
    // test should have one contest of a type at a time. The tests look the contest up again for
    // further checks and do not hold the pointer while events run.
    const TKQLocalCustom::TContest* contestOfType(qint32 type) const
    {
        for (const auto& c : local->custom().contests())
            if (c.type == type)
                return &c;
        return nullptr;
    }
    // A staged contest of three stages made by a request of its own; its id once the
    // contest model lists it, empty when it does not come.
    QString createStaged(const QString& name)
    {
        TKQGnrlContestBean::TCreation c;
        c.cmcname = name;
        // 16 is the staged type that contestOfType(16) looks for below; the wizard tests use 15
        // for the multi-round contest and 14 for the group relay.
        c.cmctp = 16;
        c.stdopmk = 2;
        c.rndcut = 3;
        c.ownoffer = 100000;
        c.cmcnote = QStringLiteral("Three stages");
        c.cmctmruobj.tm_all = 900;
        c.cmctmruobj.tm_stp = 900;
        c.cmctmruobj.tm_scnd = 30;
        c.cmctmruobj.tm_scount = 3;
        c.rgslmtlst = {TKQZRCsmCntRgsRstnInfo{}};
        // The request goes out through the bean and not the menu, so it also works for "ann",
        // whose menu has no staged item.
        form->ContestLink()->bean().dSnd_CmC_AppCrt(c);
        // Two waits are needed: the server's record supplies the id, but the contest area and the
        // dialog work from the window's model, which learns of the contest later. Running out of
        // time in either gives an empty id.
        if (!QTest::qWaitFor([&] { return contestOfType(16); }, 5000))
            return QString();
        const QString id = contestOfType(16)->id;
        const bool listed = QTest::qWaitFor(
            [&] { return form->ContestLink()->model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(id) != nullptr; }, 5000);
        return listed ? id : QString();
    }
    // Null until start() has run, so contestOfType() and createStaged() may be called only after
    // it.
    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(CsmStagedWindowTest, AUserCreatesFromTheMenuAndRegistersFromTheArea)
{
    start({});
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(createItem("Mn_CrtCt_PLG"), nullptr) << "only contest managers create staged contests";

    // The multi-round wizard from the hall's menu.
    QAction* prt = createItem("Mn_CrtCt_PRT");
    ASSERT_NE(prt, nullptr);
    prt->trigger();
    // The dialog is found by its id and cast to the wizard type that the tests share for the
    // different contest kinds.
    auto* wiz = qobject_cast<TKQCsmCrtWizard*>(form->ZRMDlg_Mnger.get_Dlg(TDlgCsmCtCrtPrT::DlgId));
    ASSERT_NE(wiz, nullptr);
    ASSERT_TRUE(wiz->isVisible());
    wiz->Edt_FQ_CtNm->setText(QStringLiteral("Sunday Rounds"));
    wiz->REdit_CtNote->setPlainText(QStringLiteral("Games on Sunday evenings."));
    wiz->Edt_PrT_CtRdCut->setText(QStringLiteral("6"));
    // The first click checks the entries and moves to step 2; the second sends the request. If an
    // entry is refused the step stays where it was, and the recorded box captions in the failure
    // message tell why.
    QTest::mouseClick(wiz->Btn_Next, Qt::LeftButton);
    ASSERT_EQ(wiz->opestep_idx, 2) << g_boxes.join("; ").toStdString();
    QTest::mouseClick(wiz->Btn_Next, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return contestOfType(15); }, 5000)) << g_boxes.join("; ").toStdString();
    EXPECT_EQ(contestOfType(15)->name, QStringLiteral("Sunday Rounds"));
    // Once get_Dlg() returns null the wizard is gone, so wiz must not be used from here on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->ZRMDlg_Mnger.get_Dlg(TDlgCsmCtCrtPrT::DlgId); }, 5000))
        << "the closed wizard is released";

    // A staged contest (made by a request of its own), opened from the contest area.
    const QString id = createStaged(QStringLiteral("Winter Ladder"));
    ASSERT_FALSE(id.isEmpty());
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    // This only asks for the contest's information. The dialog appears when the answer has come,
    // hence the polling below.
    area->doLstVw_ReqCsmClrInfo(id);
    TDlgCsmCtIFPlg* dlg = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The pointer is fetched anew in each round, as it may still be null at first.
            // Comparing the id makes sure that the dialog shows this contest.
            dlg = form->CsmStagedLink()->infoDialog();
            return dlg && dlg->isVisible() && dlg->get_CsmCntSeqId() == id;
        },
        5000));
    EXPECT_FALSE(dlg->SBtn_Lft_ToMng->isVisible()) << "no management for a user";
    EXPECT_EQ(dlg->Edt_BsIf_CtNm->text(), QStringLiteral("Winter Ladder"));
    ASSERT_TRUE(dlg->SBtn_BsIf_Rgs->isEnabled());
    // Emptied so that g_boxes[0] below is the answer to the registration and not an earlier box.
    g_boxes.clear();
    QTest::mouseClick(dlg->SBtn_BsIf_Rgs, Qt::LeftButton);
    // The box is the signal that the answer was handled. The checks after it do not wait: by then
    // the server must list her, the button must be disabled and the dialog must have stopped
    // waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g_boxes.isEmpty(); }, 5000));
    EXPECT_EQ(g_boxes[0].trimmed(), form->LANG_DIC().get_TextByKey(QStringLiteral("ZRCNT_PSJSAPPOK_MSG")).trimmed());
    ASSERT_EQ(contestOfType(16)->users.size(), 1);
    EXPECT_EQ(contestOfType(16)->users[0].id, QStringLiteral("ann"));
    EXPECT_FALSE(dlg->SBtn_BsIf_Rgs->isEnabled());
    EXPECT_FALSE(dlg->isWaiting());

    // The stage's games are a contest manager's: the server refuses them to her.
    form->ContestLink()->bean().dSnd_Cmc_PlgActvGm(id, true);
    form->ContestLink()->bean().dSnd_Cmc_MngDestroy(id);
    // A refusal changes nothing that could be polled for, so the test gives both requests a fixed
    // time to take effect.
    QTest::qWait(300);
    // An ASSERT, since the next line dereferences the contest.
    ASSERT_NE(contestOfType(16), nullptr) << "not destroyed";
    EXPECT_FALSE(contestOfType(16)->stageActive);
}

TEST_F(CsmStagedWindowTest, AManagerCreatesAStagedContestAndRegistersAUser)
{
    // The same name is used for the login below; that match is what makes the staged item appear
    // in the menu.
    start({QStringLiteral("boss")});
    logInLocal(*local, QStringLiteral("boss"));
    ASSERT_FALSE(HasFatalFailure());
    QAction* plg = createItem("Mn_CrtCt_PLG");
    ASSERT_NE(plg, nullptr);
    plg->trigger();
    auto* wiz = qobject_cast<TKQCsmCrtWizard*>(form->ZRMDlg_Mnger.get_Dlg(TDlgCsmCtCrtPlg::DlgId));
    ASSERT_NE(wiz, nullptr);
    wiz->Edt_FQ_CtNm->setText(QStringLiteral("Spring Ladder"));
    wiz->REdit_CtNote->setPlainText(QStringLiteral("Games on Sunday evenings."));
    wiz->Edt_PrT_CtRdCut->setText(QStringLiteral("4"));
    // A grade limit from the wizard's limit editor (grades 3 to 7).
    wiz->Cbx_FQ_UsLmt[0]->setCurrentIndex(1);
    // QComboBox emits activated() only when a user picks an entry, not for setCurrentIndex().
    // Without this emit the code that reacts to the choice would not run and the limit button
    // would stay disabled.
    emit wiz->Cbx_FQ_UsLmt[0]->activated(1);
    ASSERT_TRUE(wiz->Btn_FQ_UsLmt[0]->isEnabled());
    // Set before the click, because the click opens the editor and the runner then takes the place
    // of the user. It fills in the grades, presses OK and hands back the dialog's result; an
    // editor of another kind gets 2.
    TDlgCmRtLmtBase::setRunner([](TDlgCmRtLmtBase& d) {
        auto* s = qobject_cast<TDlgCmRtLmtScrAsg*>(&d);
        if (!s)
            return 2;
        // The list index is one less than the grade: index 2 is grade 3 and index 6 is grade 7,
        // which the server later holds as the texts "3" and "7".
        s->Cbx_MinLev->setCurrentIndex(2);
        s->Cbx_MaxLev->setCurrentIndex(6);
        s->SBtnOK->click();
        return d.result();
    });
    QTest::mouseClick(wiz->Btn_FQ_UsLmt[0], Qt::LeftButton);
    // The step is not checked between the two clicks; if the first were refused, the wait below
    // would run out and print the boxes.
    QTest::mouseClick(wiz->Btn_Next, Qt::LeftButton);
    QTest::mouseClick(wiz->Btn_Next, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return contestOfType(16); }, 5000)) << g_boxes.join("; ").toStdString();
    EXPECT_EQ(contestOfType(16)->owner, QStringLiteral("boss"));
    ASSERT_EQ(contestOfType(16)->limits.size(), 1);
    EXPECT_EQ(contestOfType(16)->limits[0].mark, 1);
    EXPECT_EQ(contestOfType(16)->limits[0].dsc, (QStringList{"3", "7"}));
    const QString id = contestOfType(16)->id;
    // The server has the contest before the window's list does, and the area needs it in the list.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form->ContestLink()->model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(id); }, 5000));
    qobject_cast<TFmZRArea*>(form->get_AreaFrame())->doLstVw_ReqCsmClrInfo(id);
    TDlgCsmCtIFPlg* dlg = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            dlg = form->CsmStagedLink()->infoDialog();
            return dlg && dlg->isVisible();
        },
        5000));
    // The limit's popup: the grade range the wizard set.
    static QString shown;
    // The string is static so that the runner can write to it without a capture. A static keeps
    // its value when the test is repeated in one process, so it is cleared first.
    shown.clear();
    TDlgCmRtLmtInfoBase::setRunner([](TDlgCmRtLmtInfoBase& d) {
        if (auto* s = qobject_cast<TDlgCmRtLmtScrInfo*>(&d))
            shown = s->LbEdt_MinLev->text() + " - " + s->LbEdt_MaxLev->text();
    });
    ASSERT_TRUE(dlg->SBtn_BsIf_UsLmt->isVisible());
    QTest::mouseClick(dlg->SBtn_BsIf_UsLmt, Qt::LeftButton);
    // The expected text comes from the same function that names grades elsewhere, so the test
    // checks the range 3 to 7 and does not depend on the wording.
    EXPECT_EQ(shown, get_ScrLevelRngShowStr(3, 0) + " - " + get_ScrLevelRngShowStr(7, 0)) << "the grade popup opened";

    ASSERT_TRUE(dlg->SBtn_Lft_ToMng->isVisible());
    QTest::mouseClick(dlg->SBtn_Lft_ToMng, Qt::LeftButton);
    EXPECT_EQ(dlg->page(), 5);
    // Help on the management page tells what its operations do.
    g_boxes.clear();
    auto* help = dlg->findChild<QToolButton*>(QStringLiteral("SBtn_MngHelp"));
    ASSERT_TRUE(help && help->isVisible());
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_EQ(g_boxes.size(), 1);
    // simplified() on both sides evens out line breaks and repeated blanks, so only the words are
    // compared.
    EXPECT_EQ(g_boxes[0].simplified(), form->LANG_DIC().ZRCSMCT_MNG_PLGHELP.simplified());
    dlg->PgCtrl_Mng->setCurrentIndex(1);
    // One nickname to a line: "boss" is a known user and "nobody-here" is not. The unknown name
    // must remain in the field, and the server must end up with "boss" as its only registrant.
    dlg->Memo_MUsNkLst->setPlainText(QStringLiteral("boss\nnobody-here"));
    QTest::mouseClick(dlg->SBtn_MngUsRgs, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isWaiting(); }, 5000));
    EXPECT_TRUE(dlg->Memo_MUsNkLst->toPlainText().contains(QStringLiteral("nobody-here")));
    ASSERT_EQ(contestOfType(16)->users.size(), 1);
    EXPECT_EQ(contestOfType(16)->users[0].id, QStringLiteral("boss"));
}

// The group relay and the multi-round wizards go when the service takes the contest, and
// the main window says that it was created, as after the other wizards.
TEST_F(CsmStagedWindowTest, TheGroupRelayAndMultiRoundWizardsSayTheContestWasCreated)
{
    start({});
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    // A copy of the current record, so that only omny_copp changes and the other fields keep their
    // values from the login.
    TKQGoUserInfo me = *form->USER_INFO();
    me.omny_copp = 100000000;
    form->update_OwnUserInfo(me);
    QStringList said;
    // The window may report other things as well, so the messages are collected and later searched
    // for the one expected.
    QObject::connect(form.get(), &TZRMForm::messageShown, form.get(),
                     [&said](const QString& t) { said << t.trimmed(); });
    const QString created = form->LANG_DIC().ZRCSMCT_MSG_CRTOK.trimmed();
    const struct
    {
        qint32 type;
        const char* item;
        qint32 dlgId;
        const char* name;
    } cases[] = {{14, "Mn_CrtCt_GPG", TDlgCsmCtCrtGpg::DlgId, "Relay Cup"},
                 {15, "Mn_CrtCt_PRT", TDlgCsmCtCrtPrT::DlgId, "Sunday Rounds"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Without clearing, the second case would be satisfied by the message that the first one
        // left behind.
        said.clear();
        g_boxes.clear();
        QAction* item = createItem(c.item);
        ASSERT_NE(item, nullptr);
        item->trigger();
        auto* wiz = qobject_cast<TKQCsmCrtWizard*>(form->ZRMDlg_Mnger.get_Dlg(c.dlgId));
        ASSERT_NE(wiz, nullptr);
        wiz->Edt_FQ_CtNm->setText(QString::fromLatin1(c.name));
        wiz->REdit_CtNote->setPlainText(QStringLiteral("Games on Sunday evenings."));
        if (c.type == 15)
            wiz->Edt_PrT_CtRdCut->setText(QStringLiteral("6"));
        const char* const teams[] = {"North", "South", "East", "West"};
        // Team names are for the relay only. Entries of Edt_FQ_Set that are null are passed over.
        for (int i = 0; i < 4; ++i)
            if (c.type == 14 && wiz->Edt_FQ_Set[i])
                wiz->Edt_FQ_Set[i]->setText(QLatin1String(teams[i]));
        QTest::mouseClick(wiz->Btn_Next, Qt::LeftButton);
        ASSERT_EQ(wiz->opestep_idx, 2) << g_boxes.join("; ").toStdString();
        QTest::mouseClick(wiz->Btn_Next, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return contestOfType(c.type); }, 5000)) << g_boxes.join("; ").toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->ZRMDlg_Mnger.get_Dlg(c.dlgId); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return said.contains(created); }, 5000)) << said.join('|').toStdString();
    }
}

// The registrant page is a standing with the registrants' icons, the score and presence
// cells in the presence's colour; the pairing page puts later stages first and draws the
// user's own games blue and bold, whether they are of the current stage or past.
TEST_F(CsmStagedWindowTest, TheListsAreAStandingAndTheUsersOwnGamesStandOut)
{
    start({});
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    const QString id = createStaged(QStringLiteral("Winter Ladder"));
    ASSERT_FALSE(id.isEmpty());

    // The full record as the server sends it in the playing stage.
    TKQZRCsmCntClrInfo rec;
    // The id of the contest that really exists, so that the made-up record is taken as news about
    // it and showInfo(id) shows these lists.
    rec.zrcsmct_seqid = id;
    rec.zrcsmct_cttype = 16;
    rec.zrcsmct_name = QStringLiteral("Winter Ladder");
    rec.zrcsmct_rndcount = 3;
    rec.zrcsmct_nowstage = 3;
    rec.zrcsmct_rrgslist = {TKQZRCsmCntRgsRstnInfo{}};
    const auto user = [](const char* nick, qint32 now, qint32 best, qint32 score, qint32 status, qint32 country) {
        TKQZRCsmCntUserInfo u;
        u.csmctuser_id = u.csmctuser_nick = QLatin1String(nick);
        u.csmctuser_pgnowst = now;
        u.csmctuser_pghisst = best;
        u.csmctuser_score = score;
        u.csmctuser_status = status;
        u.csmctuser_ctyid = country;
        return u;
    };
    // Deliberately not in standing order. Stage comes first, so "cid" with 9 points but stage 1 is
    // last; among the three at stage 2, "dot" leads with best stage 2 despite 1 point, and then
    // "ann" with 5 comes before "bea" with 3.
    rec.zrcsmct_rgsuslist = {user("cid", 1, 1, 9, 1, 0), user("bea", 2, 1, 3, 3, 120), user("ann", 2, 1, 5, 8, 0),
                             user("dot", 2, 2, 1, 1, 0)};
    const auto pair = [&](qint32 stage, qint32 order, const char* a, const char* b) {
        TKQZRCntUsVsTableInfo e;
        // For example, stage 2 and order 1 give the contest id followed by "~2~1". The order is
        // carried only in this id.
        e.usvt_gmid = id + QStringLiteral("~%1~%2").arg(stage).arg(order);
        e.usvt_ctrnd = stage;
        e.usvt_usid_1 = e.usvt_usnick_1 = QLatin1String(a);
        e.usvt_usid_2 = e.usvt_usnick_2 = QLatin1String(b);
        // Only the first player gets a country, so "bea" has one in the game where she is named
        // first and not in her game against "ann".
        e.usvt_usctyid_1 = QLatin1String(a) == QLatin1String("bea") ? 120 : 0;
        e.usvt_gmstus = 5;
        return e;
    };
    // Order 2 is given before order 1 on purpose. The page must show "cid" (stage 2, order 1),
    // "bea" (stage 2, order 2), then "ann" and "cid" of stage 1.
    rec.zrcsmct_nowvtlist = {pair(2, 2, "bea", "dot"), pair(2, 1, "cid", "eve")};
    rec.zrcsmct_hisvtlist = {pair(1, 1, "ann", "bea"), pair(1, 2, "cid", "dot")};
    // Calls the receiving method directly with result 0, as if the server had answered, so no wait
    // is needed before the dialog is opened.
    form->ContestLink()->dRec_CmC_ApClrIf(0, rec);
    ASSERT_TRUE(form->CsmStagedLink()->showInfo(id));
    TDlgCsmCtIFPlg* dlg = form->CsmStagedLink()->infoDialog();
    ASSERT_TRUE(dlg && dlg->isVisible());

    QTreeWidget* users = dlg->LstVw_UsrIf;
    QStringList order;
    for (int i = 0; i < users->topLevelItemCount(); ++i)
        order << users->topLevelItem(i)->text(1);
    EXPECT_EQ(order, (QStringList{"dot", "ann", "bea", "cid"})) << "stage, best stage, then score";
    const struct
    {
        // Rows follow the standing checked above: "ann" with status 8 is blue, "bea" with status 3
        // is red and has the only icon through her country, and the two with status 1 keep the
        // list's colour.
        int row;
        bool icon;
        QColor presence; // the score and presence cells; invalid: the list's own colour
    } looks[] = {{0, false, QColor()}, {1, false, QColor(Qt::blue)}, {2, true, QColor(Qt::red)}, {3, false, QColor()}};
    for (const auto& l : looks) {
        SCOPED_TRACE(l.row);
        const QTreeWidgetItem* it = users->topLevelItem(l.row);
        EXPECT_EQ(!it->icon(1).isNull(), l.icon);
        EXPECT_EQ(it->data(1, Qt::ForegroundRole).isValid(), false) << "the nickname keeps the list's colour";
        for (int col : {4, 5}) {
            // A cell without a colour of its own gives an invalid variant. It is turned into an
            // invalid QColor, which equals the QColor() in the table.
            const QVariant fg = it->data(col, Qt::ForegroundRole);
            EXPECT_EQ(fg.isValid() ? fg.value<QBrush>().color() : QColor(), l.presence) << col;
        }
    }

    dlg->sel_LftPage(3);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("plg_info_registrants.png")));
    dlg->sel_LftPage(4);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("plg_info_pairings.png")));
    QTreeWidget* pairs = dlg->LstVw_VtbIf;
    // An ASSERT, because the loop below reads four rows by index and would get null items from a
    // shorter list.
    ASSERT_EQ(pairs->topLevelItemCount(), 4);
    const struct
    {
        const char* a;
        bool own;
    } rows[] = {{"cid", false}, {"bea", false}, {"ann", true}, {"cid", false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QTreeWidgetItem* it = pairs->topLevelItem(i);
        EXPECT_EQ(it->text(2), QLatin1String(rows[i].a));
        EXPECT_EQ(it->font(2).bold(), rows[i].own);
        EXPECT_EQ(it->data(2, Qt::ForegroundRole).isValid(), rows[i].own);
        EXPECT_EQ(!it->icon(2).isNull(), it->text(2) == QLatin1String("bea")) << "the player's country";
    }

    // The registrants' spreadsheet export writes the stages and the score as numbers.
    struct NoSpreadsheetApp : TKQSpreadsheetApp
    {
        // Reports that there is no spreadsheet program, so the export asks for a file name and the
        // result can be read back from disk.
        bool available() const override { return false; }
    } noApp;
    KQSetSpreadsheetApp(&noApp);
    QTemporaryDir dir;
    const QString book = dir.filePath("registrants.xlsx");
    // trigger() below blocks in the file dialog, so the answer is queued beforehand and runs in
    // that dialog's event loop. It fires once: if events were processed before the dialog is up,
    // it would find no QFileDialog and nobody would accept it.
    QTimer::singleShot(0, dlg, [book] {
        if (auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            fd->selectFile(book);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(fd, "accept");
        }
    });
    dlg->sel_LftPage(3);
    QTest::mouseClick(dlg->SBtn_DtOut_RgsUs, Qt::LeftButton);
    // The click opened the export menu; it is closed and its action triggered directly, which
    // needs no mouse position in a popup.
    dlg->PMnu_DtOut->close();
    auto* xls = dlg->PMnu_DtOut->findChild<QAction*>(QStringLiteral("MnuDt_ToXls"));
    ASSERT_NE(xls, nullptr);
    xls->trigger();
    // noApp is a local object, so the pointer to it is withdrawn before the test returns.
    KQSetSpreadsheetApp(nullptr);
    const QMap<QString, TKQXlsxCell> cells = KQXlsxCells(book);
    const struct
    {
        // The data begin in row 3 and keep the order of the page: "dot" is row 3 and "ann" row 4.
        // The flag is true for a number and false for text, so F4 must be the number 5 and C4 the
        // text "ann".
        const char* ref;
        TKQXlsxCell cell;
    } expected[] = {{"C3", {false, "dot"}}, {"D3", {true, "2"}},    {"E3", {true, "3"}},
                    {"F3", {true, "1"}},    {"C4", {false, "ann"}}, {"F4", {true, "5"}}};
    for (const auto& e : expected)
        EXPECT_EQ(cells.value(QLatin1String(e.ref)), e.cell) << e.ref;
}

// The group relay wizard from the hall's menu offers prizes for the places the teams can
// take: places 3 and 4 only with as many teams.
TEST_F(CsmStagedWindowTest, TheRelayWizardOffersPrizesForThePlacesTheTeamsTake)
{
    start({});
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    QAction* gpg = createItem("Mn_CrtCt_GPG");
    ASSERT_NE(gpg, nullptr);
    gpg->trigger();
    auto* wiz = qobject_cast<TKQCsmCrtWizard*>(form->ZRMDlg_Mnger.get_Dlg(TDlgCsmCtCrtGpg::DlgId));
    ASSERT_NE(wiz, nullptr);
    const auto open = [&] {
        QList<bool> on;
        // A null entry counts as not open, the same as a disabled field.
        for (QLineEdit* e : wiz->Edt_RwdMny)
            on << (e && e->isEnabled());
        return on;
    };
    EXPECT_EQ(open(), (QList<bool>{true, true, false, false})) << "two teams at the start";
    const struct
    {
        // The index is two less than the number of teams. The cases go from four teams down to
        // two, so fields that were opened must also close again: with index 1, three teams, the
        // fourth prize goes off and the third stays.
        int item; // 2, 3, 4 teams
        QList<bool> prizes;
    } cases[] = {{2, {true, true, true, true}}, {1, {true, true, true, false}}, {0, {true, true, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        wiz->Cbx_FQ_RndTp->setCurrentIndex(c.item);
        // As with the limit list, setCurrentIndex() does not emit activated(), so the signal that
        // a user's choice would send is emitted by hand.
        emit wiz->Cbx_FQ_RndTp->activated(c.item);
        EXPECT_EQ(open(), c.prizes);
    }
}
