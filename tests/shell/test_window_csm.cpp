// The organiser's console of custom contests in the real main window against the
// local server: the user creates a series match, opens the console from the hall's
// custom-contest menu, stops registration, publishes a stage note, is refused the
// start without registrants.
#include "KQCsmWindowFixture.h"

#include "area/custom/CDlgCsmCntManage.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestInfo.h"
#include "core/CKQXlsxWorkbook.h"
#include "kqserver/CKQLocalCustom.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQCsmLink.h"
#include "lobby/CFrameHall.h"
#include "support/KQMenuItems.h"
#include "support/KQShot.h"
#include "support/KQXlsxCells.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

// Drives the console through real clicks and checks each step twice, in the local server's record
// and in the dialog's widgets. A request goes from the form's links to the server and its answer
// comes back through the event loop, so a check on an answer first waits with qWaitFor, while an
// effect of the click itself is read at once. Both tests log in, create a contest, wait until the
// client knows it and only then open the console. Message boxes are collected in the shared
// g_csmBoxes, which has to be cleared before the step whose boxes matter.
class CsmConsoleWindowTest : public TKQCsmWindowFixture
{
protected:
    // Only sends the creation request and returns. The caller must wait until the contest has
    // arrived before using it.
    void createSeries(const QString& name)
    {
        TKQGnrlContestBean::TCreation c;
        c.cmcname = name;
        c.cmctp = 11;
        c.chstp = 0;
        c.maxct = 3;
        c.cmctmruobj.tm_all = 900;
        c.cmctmruobj.tm_scnd = 30;
        c.cmctmruobj.tm_scount = 3;
        // The two sides of the series. Nobody is registered on either, which the refused start at
        // the end of the first test depends on.
        c.dbstnms = {QStringLiteral("East"), QStringLiteral("West")};
        form->ContestLink()->bean().dSnd_CmC_AppCrt(c);
    }
};

TEST_F(CsmConsoleWindowTest, TheOrganiserRunsHisContestFromTheConsole)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    createSeries(QStringLiteral("Winter series"));
    // The client's list also holds contests that custom() does not count: the wait is for more
    // than six entries here, while the server's custom() holds just one. Waiting for a non-empty
    // list could end before the new contest arrives.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form->ContestLink()->model().ZRCnt_Mng.cntlistmng.get_AllCsmCntBSCInfo().size() > 6; }, 5000));
    ASSERT_EQ(local->custom().contests().size(), 1);
    const QString id = local->custom().contests()[0].id;

    // The hall's custom-contest menu opens the console.
    QAction* manage = kqMenuItem(form->hall()->csmContestMenu(), "Mn_CsmCt_Mng");
    ASSERT_NE(manage, nullptr);
    manage->trigger();
    // The console exists as soon as the menu action returns, but its contest record comes later
    // from the server, hence the wait below.
    TDlgCsmCntManage* dlg = form->CsmLink()->console();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->isVisible() && dlg->get_NowSelCntCsmObj(); }, 5000))
        << "the full record is asked for and arrives";
    EXPECT_EQ(dlg->LstVw_SfCmc->topLevelItemCount(), 1) << "only the user's own contests";
    EXPECT_TRUE(dlg->Pnl_Content->isEnabled());
    EXPECT_EQ(dlg->page(), 1);
    EXPECT_TRUE(dlg->SBtn_BsMng_RgsStop->isEnabled());
    EXPECT_FALSE(dlg->LstVw_RgsMng_OriUsLst->isEnabled()) << "registration is open";
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("csm_console_registration.png")));

    // Stop registration: the server's answer gives the panel back.
    QTest::mouseClick(dlg->SBtn_BsMng_RgsStop, Qt::LeftButton);
    // Cleared after the click, so only a box raised while the wait below processes events is
    // counted.
    g_csmBoxes.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g_csmBoxes.isEmpty(); }, 5000));
    ASSERT_EQ(g_csmBoxes.size(), 1);
    EXPECT_EQ(g_csmBoxes[0].trimmed(), form->LANG_DIC().USGP_MNY_OPEOK.trimmed());
    EXPECT_FALSE(local->custom().contests()[0].regOpen);
    EXPECT_FALSE(dlg->isWaiting());
    EXPECT_TRUE(dlg->Pnl_Content->isEnabled());
    // Stopping registration turns the controls round: start, continue and the registrants' list
    // become usable, where the list was locked before.
    EXPECT_TRUE(dlg->SBtn_BsMng_CtStart->isEnabled());
    EXPECT_TRUE(dlg->SBtn_BsMng_RgsCntn->isEnabled());
    EXPECT_TRUE(dlg->LstVw_RgsMng_OriUsLst->isEnabled());

    // The stage note reaches the server and comes back.
    dlg->Memo_GmMng_VtbLst->setPlainText(QStringLiteral("Round one on Sunday\nBring a clock"));
    QTest::mouseClick(dlg->SBtn_GmMng_UpStgIf, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !local->custom().contests()[0].stageNote.isEmpty(); }, 5000));
    // The line break is converted on the way: the memo's "\n" is kept as "\r\n" on the server and
    // is a plain "\n" again in the memo.
    EXPECT_EQ(local->custom().contests()[0].stageNote, QStringLiteral("Round one on Sunday\r\nBring a clock"));
    // The server stores the note before the client has handled the answer. Without this wait the
    // memo would be compared while it may still hold the text as typed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isWaiting(); }, 5000));
    EXPECT_EQ(dlg->Memo_GmMng_VtbLst->toPlainText(), QStringLiteral("Round one on Sunday\nBring a clock"));

    // Without registrants the start is refused here, and the button is given back.
    g_csmBoxes.clear();
    QTest::mouseClick(dlg->SBtn_BsMng_CtStart, Qt::LeftButton);
    // No wait here: the refusal has to come within the click, without a round trip to the server.
    // The stage on the server therefore stays at 2.
    EXPECT_EQ(g_csmBoxes.size(), 1);
    EXPECT_TRUE(dlg->SBtn_BsMng_CtStart->isEnabled());
    EXPECT_EQ(local->custom().contests()[0].stage, 2);
    dlg->sel_LftToolBtn(2);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("csm_console_funds.png")));
    dlg->sel_LftToolBtn(3);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("csm_console_registrants.png")));
    EXPECT_EQ(id, dlg->get_NowSelCntObj()->zrcnt_seqid);
}

// The score page is a standing, highest score first, and a multi-round contest's scores,
// kept in tenths, read as points. Its spreadsheet export writes scores and places as
// numbers, the nicknames as texts. A nickname carries the registrant's country icon.
TEST_F(CsmConsoleWindowTest, TheScorePageIsAStandingInPointsAndExportsNumbers)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    TKQGnrlContestBean::TCreation c;
    c.cmcname = QStringLiteral("Sunday Rounds");
    c.cmctp = 15;
    c.rndcut = 6;
    c.stdopmk = 3;
    c.ownoffer = 100000;
    c.cmcnote = QStringLiteral("Games on Sunday evenings.");
    c.cmctmruobj.tm_all = 900;
    c.cmctmruobj.tm_scnd = 30;
    c.cmctmruobj.tm_scount = 3;
    // A multi-round contest is created with one restriction entry, left at its defaults.
    c.rgslmtlst = {TKQZRCsmCntRgsRstnInfo{}};
    form->ContestLink()->bean().dSnd_CmC_AppCrt(c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local->custom().contests().size() == 1; }, 5000));
    const QString id = local->custom().contests()[0].id;
    // The id can be read from the server first, and the client's own list is then awaited, since
    // the menu and the console work from what the client knows.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form->ContestLink()->model().ZRCnt_Mng.cntlistmng.get_CsmContestInfo(id); }, 5000));
    QAction* manage = kqMenuItem(form->hall()->csmContestMenu(), "Mn_CsmCt_Mng");
    ASSERT_NE(manage, nullptr);
    manage->trigger();
    TDlgCsmCntManage* dlg = form->CsmLink()->console();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->isVisible() && dlg->get_NowSelCntCsmObj(); }, 5000));

    // The record as the server sends it once games were played.
    TKQZRCsmCntClrInfo rec = *dlg->get_NowSelCntCsmObj();
    // The nickname doubles as the id. The score is given in tenths, and place 0 means that the
    // user has no place yet.
    const auto user = [](const char* nick, qint32 tenths, qint32 place) {
        TKQZRCsmCntUserInfo u;
        u.csmctuser_id = u.csmctuser_nick = QLatin1String(nick);
        u.csmctuser_score = tenths;
        u.csmctuser_seqnum = place;
        return u;
    };
    // Deliberately not in order of score, so the list must sort: 125 tenths reads "12.5" and goes
    // first, 40 reads "4", and cid's place 0 reads "-".
    rec.zrcsmct_rgsuslist = {user("bob", 40, 2), user("alice", 125, 1), user("cid", 0, 0)};
    rec.zrcsmct_rgsuslist[0].csmctuser_ctyid = 120;
    // The record is handed straight to the receiving method, so no game has to be played on the
    // server.
    form->ContestLink()->dRec_CmC_ApClrIf(0, rec);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->LstVw_UsScr->topLevelItemCount() == 3; }, 5000));
    QStringList rows;
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem* it = dlg->LstVw_UsScr->topLevelItem(i);
        rows << it->text(0) + " " + it->text(1) + " " + it->text(2);
    }
    EXPECT_EQ(rows, (QStringList{"alice 12.5 1", "bob 4 2", "cid 0 -"}));
    // Only bob was given a country. He is entry 0 of the record but row 1 of the standing, so the
    // icon must follow the user through the sorting.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(!dlg->LstVw_UsScr->topLevelItem(i)->icon(0).isNull(), i == 1) << "row " << i;

    // The desktop's spreadsheet program is not started.
    struct NoSpreadsheetApp : TKQSpreadsheetApp
    {
        bool available() const override { return false; }
    } noApp;
    KQSetSpreadsheetApp(&noApp);
    QTemporaryDir dir;
    const QString book = dir.filePath("scores.xlsx");
    // Queued before the export starts, because a modal file dialog keeps trigger() from returning.
    // The dialog's own event loop runs this, which picks the path and closes it. accept() is
    // protected in QFileDialog, so it is invoked by name.
    QTimer::singleShot(0, dlg, [book] {
        if (auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            fd->selectFile(book);
            QMetaObject::invokeMethod(fd, "accept");
        }
    });
    dlg->sel_LftToolBtn(6);
    QTest::mouseClick(dlg->SBtn_DtOut_UsScr, Qt::LeftButton);
    // The click opens the export menu as a popup. It is closed again and its action triggered
    // directly, so no menu stays open during the export.
    dlg->PMnu_DtOut->close();
    auto* xls = dlg->PMnu_DtOut->findChild<QAction*>(QStringLiteral("MnuDt_ToXls"));
    ASSERT_NE(xls, nullptr);
    g_csmBoxes.clear();
    xls->trigger();
    // noApp is a local object, so its address is replaced with null once the export has run.
    KQSetSpreadsheetApp(nullptr);
    ASSERT_TRUE(QFile::exists(book)) << g_csmBoxes.join("; ").toStdString();
    const QMap<QString, TKQXlsxCell> cells = KQXlsxCells(book);
    // The flag tells a number from a text. Data starts at row 3 in the order of the standing, with
    // nickname, score and place in columns B, C and D; cid's missing place stays the text "-".
    const struct
    {
        const char* ref;
        TKQXlsxCell cell;
    } expected[] = {{"B3", {false, "alice"}}, {"C3", {true, "12.5"}}, {"D3", {true, "1"}}, {"B4", {false, "bob"}},
                    {"C4", {true, "4"}},      {"D4", {true, "2"}},    {"C5", {true, "0"}}, {"D5", {false, "-"}}};
    for (const auto& e : expected)
        EXPECT_EQ(cells.value(QLatin1String(e.ref)), e.cell) << e.ref;
}
