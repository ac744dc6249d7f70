// The information dialog of a series match in the real main window against the local
// server: a double click in the contest area's custom list asks for the full record and
// opens the dialog; the user registers on a side and the answer comes back. A
// registration answer for another contest of the same type leaves the dialog as it is.
#include "CKQShellFixture.h"

#include "area/CFmZRArea.h"
#include "area/CKQZRAreaLayout.h"
#include "area/custom/CDlgCsmCtIFGrpDbSetDt.h"
#include "area/custom/CDlgCsmCtIFPsFanQi.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCntAreaModel.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"
#include "kqserver/CKQLocalArea.h"
#include "kqserver/CKQLocalCustom.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQCsmInfoLink.h"
#include "support/KQShot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

namespace {
// Opens contests by double click and follows a registration or a payment from the dialog to the
// local server and back. Each test logs in as ann, finds a sample contest by its caption and
// checks the server's data first, then the box and widgets that the answer changes. The server's
// data changes before the client has handled the answer, so the two are waited for separately. Box
// texts gather in this list, which the tests clear before an action so that a later wait cannot be
// met by an old box.
QStringList g_boxes;
// Stands in for showing the box: it notes the text and answers 1 at once, so no modal box blocks a
// test. Texts are trimmed here, so expected texts must be trimmed too.
int recordBox(TDialogSysInfoQuery* box)
{
    g_boxes << box->Label_Info->Caption().trimmed();
    return 1;
}
} // namespace

// Runs against a server of its own that is filled with six sample custom contests, a number the
// waits below rely on.
class CsmInfoWindowTest : public TKQShellFixture
{
protected:
    // The order matters: the box runner is in place and the server is listening before the form is
    // created. If the server does not start, the assertion leaves SetUp without a form.
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        TKQDlgRpSkinIntface::setBoxRunner(&recordBox);
        g_boxes.clear();
        TKQLocalServerOptions options;
        // Port 0 lets the system choose a free port, so the test does not collide with another
        // server on the machine.
        options.gamePort = 0;
        options.udpPort = 0;
        options.sampleCustom = true;
        local = std::make_unique<TKQLocalServer>(options);
        local->setLog([](const QString&) {});
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        createForm();
    }
    // The runner is set on the class and not on one box, so it would otherwise carry over into the
    // next test.
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }
    // Asks the server's data, not the client's. An unknown contest or user gives false, so it can
    // be polled while a request is under way.
    bool registered(const QString& cntid, const QString& usid) const
    {
        for (const TKQLocalCustom::TContest& c : local->custom().contests())
            if (c.id == cntid)
                for (const TKQLocalCustom::TUser& u : c.users)
                    if (u.id == usid)
                        return true;
        return false;
    }
    // A double click on the contest of that caption in the area's custom list; the
    // dialog of its type once it shows the contest.
    TDlgCsmCtIfInterface* openFromArea(const QString& caption, qint32 type, const QString& id)
    {
        auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
        if (!area)
            return nullptr;
        QTreeWidget* custom = area->list(TKQZRAreaLayout::shCsm);
        if (!QTest::qWaitFor([&] { return custom->topLevelItemCount() == 6; }, 5000))
            return nullptr;
        // The row needs a real position on the screen, so the window is sized and shown, the right
        // tab is brought up and the pending layout events are run before the position is read.
        form->resize(1200, 800);
        form->show();
        form->PageControl_Main()->setCurrentWidget(area->parentWidget());
        area->press_Tab(TKQZRAreaLayout::shCsm);
        QApplication::processEvents();
        QTreeWidgetItem* row = nullptr;
        for (int i = 0; i < custom->topLevelItemCount() && !row; ++i)
            for (int c = 0; c < custom->columnCount(); ++c)
                if (custom->topLevelItem(i)->text(c) == caption)
                    row = custom->topLevelItem(i);
        if (!row)
            return nullptr;
        const QPoint at = custom->visualItemRect(row).center();
        // visualItemRect() counts from the viewport, so the events go there. The plain click comes
        // first because a Qt item view takes a double click on an item that was not pressed before
        // as a mere press.
        QTest::mouseClick(custom->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(custom->viewport(), Qt::LeftButton, {}, at);
        TKQCsmInfoLink* link = form->CsmInfoLink();
        // Dialogs are looked up by contest type, so a visible one could still show another contest
        // of that type. Only the matching id proves that the requested record has arrived.
        const auto shown = [&] {
            TDlgCsmCtIfInterface* d = link ? link->dialogOfType(type) : nullptr;
            return d && d->isVisible() && d->get_CsmCntSeqId() == id;
        };
        return QTest::qWaitFor(shown, 5000) ? link->dialogOfType(type) : nullptr;
    }
    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(CsmInfoWindowTest, TheAreasCustomListOpensASeriesMatchAndTheUserRegisters)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    // The id of the sample contest that the list shows as "Series match". It ties the row clicked
    // to the server's record.
    const QString id = TKQLocalArea::sampleCustomId(51);
    // A double click on the series match in the area's custom list.
    TDlgCsmCtIfInterface* opened = openFromArea(QStringLiteral("Series match"), 11, id);
    ASSERT_NE(opened, nullptr) << g_boxes.join(" / ").toStdString();
    TKQCsmInfoLink* link = form->CsmInfoLink();
    auto* dlg = qobject_cast<TDlgCsmCtIFPsFanQi*>(link->dialogOfType(11));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Edt_BsIf_CtNm->text(), "Series match");
    // One sample registrant is on the first side before ann joins, which makes the 2 after the
    // refresh meaningful.
    EXPECT_EQ(dlg->LstVw_UsIf_RgsLstA->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_FdIf_IjtIfSetB->topLevelItemCount(), 1);
    EXPECT_FALSE(dlg->SBtn_Lft_ToMng->isVisible()) << "ann manages no contests";
    ASSERT_TRUE(dlg->SBtn_BsIf_Rgs->isEnabled());
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("csm_info_window.png")));

    // A registration answer naming ann for another contest of the type changes nothing here.
    TKQGnrlContestBean::TCreation c;
    c.cmcname = QStringLiteral("Ann's own series");
    // The same type as the open dialog and the same user, so only the contest id can tell the two
    // answers apart.
    c.cmctp = 11;
    c.chstp = 0;
    c.maxct = 3;
    c.cmctmruobj.tm_all = 900;
    c.cmctmruobj.tm_scnd = 30;
    c.cmctmruobj.tm_scount = 3;
    c.dbstnms = {QStringLiteral("North"), QStringLiteral("South")};
    form->ContestLink()->bean().dSnd_CmC_AppCrt(c);
    // Six samples and the new one make seven, and the new one is the last.
    ASSERT_TRUE(QTest::qWaitFor([&] { return local->custom().contests().size() == 7; }, 5000));
    const QString other = local->custom().contests().last().id;
    form->ContestLink()->bean().dSnd_CmC_AppRgs(other, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return registered(other, QStringLiteral("ann")); }, 5000));
    // Nothing is expected to change, so there is no condition to wait for. The pause gives the
    // answer time to reach the client; without it the checks below could pass before it came.
    QTest::qWait(200);
    EXPECT_TRUE(dlg->SBtn_BsIf_Rgs->isEnabled()) << "the dialog shows another contest";
    EXPECT_TRUE(dlg->RBtn_Rgs_1->isEnabled());
    EXPECT_TRUE(dlg->Lbl_SysIf->text().isEmpty());

    // Registering on the first side.
    g_boxes.clear();
    QTest::mouseClick(dlg->RBtn_Rgs_1, Qt::LeftButton);
    QTest::mouseClick(dlg->SBtn_BsIf_Rgs, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return registered(id, QStringLiteral("ann")); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g_boxes.isEmpty(); }, 5000));
    EXPECT_EQ(g_boxes.last(), form->LANG_DIC().ZRCNT_PSJSAPPOK_MSG.trimmed());
    // The label is read directly and not through recordBox, so its text is compared untrimmed.
    EXPECT_EQ(dlg->Lbl_SysIf->text(), form->LANG_DIC().USGP_MNY_OPEOK);
    EXPECT_FALSE(dlg->SBtn_BsIf_Rgs->isEnabled());
    EXPECT_FALSE(dlg->RBtn_Rgs_2->isEnabled());
    // The refresh shows ann among the first side's registrants.
    QTest::mouseClick(dlg->SBtn_Lft_ReFresh, Qt::LeftButton);
    EXPECT_EQ(dlg->LstVw_UsIf_RgsLstA->topLevelItemCount(), 2);
    EXPECT_TRUE(dlg->RBtn_Rgs_1->isChecked());
    EXPECT_FALSE(dlg->SBtn_BsIf_Rgs->isEnabled()) << "registered";
}

// The group two-side cup in the real window: the area's custom list opens its dialog,
// the user registers on the first side and backs it with money; the server's answers
// reach the dialog.
TEST_F(CsmInfoWindowTest, TheAreaOpensAGroupTwoSideCupAndTheUserRegistersAndBacksHisSide)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    const QString id = TKQLocalArea::sampleCustomId(71);
    TDlgCsmCtIfInterface* opened = openFromArea(QStringLiteral("Group two-side cup"), 13, id);
    ASSERT_NE(opened, nullptr) << g_boxes.join(" / ").toStdString();
    TKQCsmInfoLink* link = form->CsmInfoLink();
    auto* dlg = qobject_cast<TDlgCsmCtIFGrpDbSetDt*>(link->dialogOfType(13));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Edt_BsIf_SetA->text(), "Riverside Club");
    EXPECT_EQ(dlg->LstVw_UsIf_RgsLstB->topLevelItemCount(), 3);
    EXPECT_FALSE(dlg->SBtn_Lft_ToMng->isVisible()) << "ann manages no contests";

    // Registering on the first side.
    g_boxes.clear();
    // The side is chosen first, and the register button is checked with that choice made.
    QTest::mouseClick(dlg->RBtn_Rgs_1, Qt::LeftButton);
    ASSERT_TRUE(dlg->SBtn_BsIf_Rgs->isEnabled());
    QTest::mouseClick(dlg->SBtn_BsIf_Rgs, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return registered(id, QStringLiteral("ann")); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g_boxes.isEmpty(); }, 5000));
    EXPECT_EQ(g_boxes.last(), form->LANG_DIC().ZRCNT_PSJSAPPOK_MSG.trimmed());
    EXPECT_FALSE(dlg->SBtn_BsIf_Rgs->isEnabled());

    // Backing the first side with 20,000 copper.
    dlg->to_SelPage(dlg->tsbtn_list[1]);
    // Entry 0 of the box is the first side, which the server records as side "1".
    dlg->CBx_FdIf_IjtSet->setCurrentIndex(0);
    // Typed with a thousands separator; the server must receive the plain number 20000.
    dlg->Edt_FdIf_IJtCut->setText(QStringLiteral("20,000"));
    g_boxes.clear();
    ASSERT_TRUE(dlg->SBtn_FdIf_IJtMny->isEnabled());
    QTest::mouseClick(dlg->SBtn_FdIf_IJtMny, Qt::LeftButton);
    // Looks for ann's entry in this contest and compares both amount and side. It gives false as
    // long as the entry is missing, so it can be polled.
    const auto backed = [&] {
        for (const TKQLocalCustom::TContest& c : local->custom().contests())
            if (c.id == id)
                for (const TKQLocalCustom::TInjection& j : c.injections)
                    if (j.id == QLatin1String("ann"))
                        return j.amount == 20000 && j.side == QLatin1String("1");
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(backed, 5000)) << g_boxes.join(" / ").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g_boxes.isEmpty(); }, 5000));
    EXPECT_EQ(g_boxes.last(), form->LANG_DIC().USGP_MNY_OPEOK.trimmed());
    EXPECT_EQ(dlg->LstVw_FdIf_IjtIfSetA->topLevelItemCount(), 2) << "Tom's money and ann's";
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("csm_info_gdb_window.png")));
}

// The hall's lower pages 2 and 4 show the area's registration and custom-contest lists;
// a double click on a contest of page 4 opens it as the area's list does.
TEST_F(CsmInfoWindowTest, TheHallsCustomContestPageShowsTheAreasListAndOpensAContest)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    TFrameHall* hall = form->hall();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->list(TKQZRAreaLayout::shCsm)->topLevelItemCount() == 6; }, 5000));
    // The hall's view uses the very model of the area's list and not a copy, so both show the same
    // rows.
    EXPECT_EQ(hall->LstVw_RgsIf_All->model(), area->list(TKQZRAreaLayout::shRgs)->model());
    form->resize(1200, 800);
    form->show();
    // Pages count from 1 and the buttons from 0, so page 2 is button 1 and page 4 is button 3. The
    // loop ends on page 4, whose list must be visible for the clicks below.
    for (const int page : {2, 4}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(hall->SBtn_TBSht[page - 1]->isVisible());
        hall->SBtn_TBSht[page - 1]->click();
        EXPECT_EQ(hall->lowerPage(), page);
    }
    QTreeView* view = hall->LstVw_CsmCnt_All;
    ASSERT_TRUE(view->isVisible());
    ASSERT_EQ(view->model()->rowCount(), 6);
    // Stays -1 if no row has the caption, which the assertion after the loop catches. The view has
    // no items of its own, so the texts are read from the model.
    int row = -1;
    for (int r = 0; r < 6 && row < 0; ++r)
        for (int c = 0; c < view->model()->columnCount(); ++c)
            if (view->model()->index(r, c).data().toString() == QStringLiteral("Series match"))
                row = r;
    ASSERT_GE(row, 0);
    QApplication::processEvents();
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    TKQCsmInfoLink* link = form->CsmInfoLink();
    const QString id = TKQLocalArea::sampleCustomId(51);
    // The same condition as in openFromArea: the dialog of type 11 is visible and shows this
    // contest's id.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            TDlgCsmCtIfInterface* d = link->dialogOfType(11);
            return d && d->isVisible() && d->get_CsmCntSeqId() == id;
        },
        5000))
        << g_boxes.join(" / ").toStdString();
    EXPECT_TRUE(kqShotIfAsked(*hall, QStringLiteral("hall_custom_page.png")));
}
