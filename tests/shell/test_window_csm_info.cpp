// The information dialog of a series match in the real main window against the local
// server: a double click in the contest area's custom list asks for the full record and
// opens the dialog; the user registers on a side and the answer comes back. A
// registration answer for another contest of the same type leaves the dialog as it is.
#include "CKQShellFixture.h"

#include "area/CFmZRArea.h"
#include "area/CKQZRAreaLayout.h"
#include "area/custom/CDlgCsmCtIFPsFanQi.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCntAreaModel.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"
#include "kqserver/CKQLocalCustom.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQCsmInfoLink.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {
QStringList g_boxes;
int recordBox(TDialogSysInfoQuery* box)
{
    g_boxes << box->Label_Info->Caption().trimmed();
    return 1;
}
} // namespace

class CsmInfoWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        TKQDlgRpSkinIntface::setBoxRunner(&recordBox);
        g_boxes.clear();
        TKQLocalServerOptions options;
        options.gamePort = 0;
        options.udpPort = 0;
        options.sampleCustom = true;
        local = std::make_unique<TKQLocalServer>(options);
        local->setLog([](const QString&) {});
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        createForm();
    }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }
    bool registered(const QString& cntid, const QString& usid) const
    {
        for (const TKQLocalCustom::TContest& c : local->custom().contests())
            if (c.id == cntid)
                for (const TKQLocalCustom::TUser& u : c.users)
                    if (u.id == usid)
                        return true;
        return false;
    }
    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(CsmInfoWindowTest, TheAreasCustomListOpensASeriesMatchAndTheUserRegisters)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    QTreeWidget* custom = area->list(TKQZRAreaLayout::shCsm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return custom->topLevelItemCount() == 6; }, 5000));
    const QString id = QStringLiteral("2~0~51~sample1~d~local");

    // A double click on the series match in the area's custom list.
    form->resize(1200, 800);
    form->show();
    form->PageControl_Main()->setCurrentWidget(area->parentWidget());
    area->press_Tab(TKQZRAreaLayout::shCsm);
    QApplication::processEvents();
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < custom->topLevelItemCount() && !row; ++i)
        for (int c = 0; c < custom->columnCount(); ++c)
            if (custom->topLevelItem(i)->text(c) == QLatin1String("Series match"))
                row = custom->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    const QPoint at = custom->visualItemRect(row).center();
    QTest::mouseClick(custom->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(custom->viewport(), Qt::LeftButton, {}, at);
    TKQCsmInfoLink* link = form->CsmInfoLink();
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            TDlgCsmCtIfInterface* d = link->dialogOfType(11);
            return d && d->isVisible() && d->get_CsmCntSeqId() == id;
        },
        5000))
        << g_boxes.join(" / ").toStdString();
    auto* dlg = qobject_cast<TDlgCsmCtIFPsFanQi*>(link->dialogOfType(11));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Edt_BsIf_CtNm->text(), "Series match");
    EXPECT_EQ(dlg->LstVw_UsIf_RgsLstA->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_FdIf_IjtIfSetB->topLevelItemCount(), 1);
    EXPECT_FALSE(dlg->SBtn_Lft_ToMng->isVisible()) << "ann manages no contests";
    ASSERT_TRUE(dlg->SBtn_BsIf_Rgs->isEnabled());
    QApplication::processEvents();
    dlg->grab().save(QStringLiteral(KQ_BIN_DIR "/../csm_info_window.png"));

    // A registration answer naming ann for another contest of the type changes nothing here.
    TKQGnrlContestBean::TCreation c;
    c.cmcname = QStringLiteral("Ann's own series");
    c.cmctp = 11;
    c.chstp = 0;
    c.maxct = 3;
    c.cmctmruobj.tm_all = 900;
    c.cmctmruobj.tm_scnd = 30;
    c.cmctmruobj.tm_scount = 3;
    c.dbstnms = {QStringLiteral("North"), QStringLiteral("South")};
    form->ContestLink()->bean().dSnd_CmC_AppCrt(c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local->custom().contests().size() == 7; }, 5000));
    const QString other = local->custom().contests().last().id;
    form->ContestLink()->bean().dSnd_CmC_AppRgs(other, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return registered(other, QStringLiteral("ann")); }, 5000));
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
    EXPECT_EQ(dlg->Lbl_SysIf->text(), form->LANG_DIC().USGP_MNY_OPEOK);
    EXPECT_FALSE(dlg->SBtn_BsIf_Rgs->isEnabled());
    EXPECT_FALSE(dlg->RBtn_Rgs_2->isEnabled());
    // The refresh shows ann among the first side's registrants.
    QTest::mouseClick(dlg->SBtn_Lft_ReFresh, Qt::LeftButton);
    EXPECT_EQ(dlg->LstVw_UsIf_RgsLstA->topLevelItemCount(), 2);
    EXPECT_TRUE(dlg->RBtn_Rgs_1->isChecked());
    EXPECT_FALSE(dlg->SBtn_BsIf_Rgs->isEnabled()) << "registered";
}
