// The registration-limit update dialog headless: its set-up for a contest with and
// without group limits, the check button, the confirmation's refusals and the request
// it sends, and a picture of it.
#include "area/CDlgCsmCtMngUpdRgsLmt.h"
#include "KQAreaDialogKit.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class LimitUpdateDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kqTakeBoxes();
        TDlgCsmCtMngUpdRgsLmt::THost host;
        host.groupName = [](qint32 id) {
            return id == 401 ? QStringLiteral("North Club") : id == 402 ? QStringLiteral("South Club") : QString();
        };
        host.send = [this](const QString& cntid, qint32 mark, const QList<qint32>& ids) {
            sent << QStringLiteral("%1 %2 %3,%4").arg(cntid).arg(mark).arg(ids.value(0)).arg(ids.value(1));
        };
        dlg = std::make_unique<TDlgCsmCtMngUpdRgsLmt>(svc.LANG_DIC(), std::move(host));
    }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }
    QString said() const { return g_said.isEmpty() ? QString() : g_said.last(); }

    TKQAreaDialogServices svc;
    QStringList sent;
    std::unique_ptr<TDlgCsmCtMngUpdRgsLmt> dlg;
};

} // namespace

TEST_F(LimitUpdateDialog, LimitedSidesCheckAndConfirm)
{
    dlg->ini_Data(0, "2~0~71~alice~d~t", "Spring match", "Reds", "Blues", "North Club", "South Club", 401, 402);
    dlg->show();
    EXPECT_EQ(dlg->LbEdt_GpID1->text(), "401");
    EXPECT_TRUE(dlg->RBtn_OnlyRgs->isChecked());
    // The ids as opened: nothing to change.
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    EXPECT_TRUE(said().contains(svc.LANG_DIC().ZRCSMCT_MNG_RGSREQ));
    EXPECT_TRUE(sent.isEmpty());
    // The same group twice with the second option: refused.
    dlg->LbEdt_GpID2->setText("401");
    QTest::mouseClick(dlg->Lbl_UpdRgVd, Qt::LeftButton);
    EXPECT_TRUE(dlg->RBtn_UpdRgVd->isChecked()) << "the label chooses its button";
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    EXPECT_TRUE(said().contains(svc.LANG_DIC().ZRCSMCT_MNG_VDGPEQ));
    // An unknown group: the check names it.
    dlg->LbEdt_GpID2->setText("77");
    QTest::mouseClick(dlg->SBtn_Chk, Qt::LeftButton);
    EXPECT_TRUE(said().contains(svc.LANG_DIC().ZRCSMCT_MNG_GPIDERR));
    // Sides exchanged, with the second option: mark 1.
    dlg->LbEdt_GpID1->setText("402");
    dlg->LbEdt_GpID2->setText("401");
    QTest::mouseClick(dlg->SBtn_Chk, Qt::LeftButton);
    EXPECT_EQ(said(), svc.LANG_DIC().USGP_SDMNY_CHKOK);
    EXPECT_EQ(dlg->LbEdt_GpNm1->text(), "South Club");
    EXPECT_TRUE(sent.isEmpty()) << "the check sends nothing";
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    EXPECT_EQ(sent, QStringList({"2~0~71~alice~d~t 1 402,401"}));
    EXPECT_EQ(dlg->result(), 1);
}

TEST_F(LimitUpdateDialog, WithoutLimitsAndInTheStatisticsAlready)
{
    dlg->ini_Data(1, "2~0~71~bob~d~t", "Open match", "East", "West");
    dlg->show();
    EXPECT_TRUE(dlg->LbEdt_GpID1->text().isEmpty());
    EXPECT_FALSE(dlg->RBtn_UpdRgVd->isEnabled());
    EXPECT_FALSE(dlg->Lbl_UpdRgVd->isEnabled());
    QTest::mouseClick(dlg->Lbl_UpdRgVd, Qt::LeftButton);
    EXPECT_TRUE(dlg->RBtn_OnlyRgs->isChecked());
    // Nothing typed: the id error.
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    EXPECT_TRUE(said().contains(svc.LANG_DIC().ZRCSMCT_MNG_GPIDERR));
    // Letters cannot be typed into the id fields.
    QTest::keyClicks(dlg->LbEdt_GpID1, "4a01");
    EXPECT_EQ(dlg->LbEdt_GpID1->text(), "401");
    QTest::keyClicks(dlg->LbEdt_GpID2, "402");
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    EXPECT_EQ(sent, QStringList({"2~0~71~bob~d~t 1 401,402"})) << "state 1 always sends mark 1";
}

TEST_F(LimitUpdateDialog, LostDataClosesWithCancel)
{
    dlg->show();
    dlg->LbEdt_GpID1->setText("401");
    dlg->LbEdt_GpID2->setText("402");
    QTest::mouseClick(dlg->SBtn_Ok, Qt::LeftButton);
    EXPECT_EQ(said(), svc.LANG_DIC().USGP_CNT_SCRDATALOSE);
    EXPECT_EQ(dlg->result(), 2);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(LimitUpdateDialog, Picture)
{
    dlg->ini_Data(2, "2~0~71~alice~d~t", "Spring match", "Reds", "Blues", "North Club", "South Club", 401, 402);
    dlg->show();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("limit_update.png")));
}
