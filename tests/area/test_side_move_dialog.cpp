// The registrant side dialog headless: the source side and its lists, choosing and
// unchoosing, the move with its money check, the evening out, and a picture.
#include "area/CDlgCmRgsUsOpeDb.h"
#include "KQAreaDialogKit.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"

#include "contest/KQContestFixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Every test starts from the same uneven contest: a1 to a7 on side 1, East, and b1 to b4 on side
// 2, West. The dialog is already shown and filled when the test body begins.
class SideMoveDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kqTakeBoxes();
        rec.zrcsmct_seqid = "2~0~61~owner~d~t";
        rec.zrcsmct_name = "Winter match";
        rec.zrcsmct_cttype = 12;
        rec.zrcsmct_nowstage = 2;
        rec.zrcsmct_owuserid = "owner";
        rec.zrcsmct_gpnmlist = {"East", "West"};
        rec.zrcsmct_pmtjnvnt = true;
        for (int i = 1; i <= 7; ++i)
            rec.add_OneRgsUsInfo(kqRegistrant(QStringLiteral("a%1").arg(i), "1"), false);
        for (int i = 1; i <= 4; ++i)
            rec.add_OneRgsUsInfo(kqRegistrant(QStringLiteral("b%1").arg(i), "2"), false);
        // a7 has money on his own side. This one entry decides both the refused move and who is
        // picked when the sides are evened out.
        rec.zrcsmct_ijtlist = {{"a7", "A7", 100, "1"}};
        dlg = std::make_unique<TDlgCmRgsUsOpeDb>(
            svc.LANG_DIC(), [this](const QString& id, qint32 from, qint32 to, const QStringList& ids) {
                sent << QStringLiteral("%1 %2>%3 %4").arg(id).arg(from).arg(to).arg(ids.join(','));
            });
        dlg->show();
        dlg->ini_AllData(&rec);
    }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }
    // Rows are counted in the source list as it stands now, so each choice shifts the rows below
    // it. A failed ASSERT in here leaves this helper but not the calling test.
    void choose(int row)
    {
        dlg->LstVw_RgsMng_OriUsLst->topLevelItem(row)->setSelected(true);
        ASSERT_TRUE(dlg->SBtn_RgsMng_TnRgt->isEnabled());
        QTest::mouseClick(dlg->SBtn_RgsMng_TnRgt, Qt::LeftButton);
    }

    TKQAreaDialogServices svc;
    TKQZRCsmCntClrInfo rec;
    QStringList sent;
    // Declared last and therefore destroyed first, while rec and sent, which the dialog and its
    // callback refer to, still exist.
    std::unique_ptr<TDlgCmRgsUsOpeDb> dlg;
};

} // namespace

TEST_F(SideMoveDialog, ChooseAndMoveWithTheMoneyCheck)
{
    EXPECT_EQ(dlg->LstVw_RgsMng_OriUsLst->topLevelItemCount(), 7);
    // The present members of the destination side, kept in a list of their own apart from the
    // registrants chosen to move.
    EXPECT_EQ(dlg->LstVw_RgsMng_RmvOri->topLevelItemCount(), 4);
    EXPECT_TRUE(dlg->Lbl_DstName->text().contains("West"));
    EXPECT_TRUE(dlg->SBtn_SysMove->isEnabled()) << "7 and 4";
    EXPECT_FALSE(dlg->SBtn_Move->isEnabled());
    // The last row is taken first so that row 0 is still a1 for the next choice.
    choose(6); // a7, who backs East
    choose(0); // a1
    EXPECT_TRUE(dlg->SBtn_Move->isEnabled());
    EXPECT_TRUE(dlg->Lbl_SumNt_A->text().endsWith(": 7")) << "counts keep their opening values";
    // One registrant with money is enough to hold back the whole move: a1 is not sent alone, and
    // the message names A7.
    QTest::mouseClick(dlg->SBtn_Move, Qt::LeftButton);
    EXPECT_TRUE(sent.isEmpty());
    ASSERT_FALSE(g_said.isEmpty());
    EXPECT_TRUE(g_said.last().contains("A7"));
    // Unchoose a7: back at the end of the source list.
    dlg->LstVw_RgsMng_RmvUsLst->topLevelItem(0)->setSelected(true);
    // a7 was chosen first and so is row 0 of the chosen list. With him gone, the same button sends
    // a1.
    QTest::mouseClick(dlg->SBtn_RgsMng_TnLft, Qt::LeftButton);
    EXPECT_EQ(dlg->LstVw_RgsMng_OriUsLst->topLevelItem(dlg->LstVw_RgsMng_OriUsLst->topLevelItemCount() - 1)->text(1),
              "a7");
    QTest::mouseClick(dlg->SBtn_Move, Qt::LeftButton);
    EXPECT_EQ(sent, QStringList({"2~0~61~owner~d~t 1>2 a1"}));
    EXPECT_EQ(dlg->result(), 1);
}

TEST_F(SideMoveDialog, ChangingTheSourceSideDropsTheChoices)
{
    choose(0);
    // Index 1 makes West the source. The chosen a1 belongs to East, so keeping him would send him
    // from the wrong side; the request below holds b4 alone.
    dlg->Cbx_RgsMng_RmUsLst->setCurrentIndex(1);
    EXPECT_EQ(dlg->LstVw_RgsMng_RmvUsLst->topLevelItemCount(), 0);
    EXPECT_EQ(dlg->LstVw_RgsMng_OriUsLst->topLevelItemCount(), 4);
    EXPECT_TRUE(dlg->Lbl_DstName->text().contains("East"));
    choose(3);
    QTest::mouseClick(dlg->SBtn_Move, Qt::LeftButton);
    EXPECT_EQ(sent, QStringList({"2~0~61~owner~d~t 2>1 b4"}));
}

TEST_F(SideMoveDialog, EvenOutLeavesMoneyBackersOnTheirSide)
{
    QTest::mouseClick(dlg->SBtn_SysMove, Qt::LeftButton);
    // From 7 and 4, moving one gives 6 and 5, as even as eleven can get. The pick comes from the
    // end of the list, but a7 has money on East and is passed over, so a6 goes.
    EXPECT_EQ(sent, QStringList({"2~0~61~owner~d~t 1>2 a6"}));
    EXPECT_EQ(dlg->result(), 1);
}

TEST_F(SideMoveDialog, Picture)
{
    // Takes a2. The list is then a1, a3, a4 and so on, so the next call with row 2 takes a4.
    choose(1);
    choose(2);
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("side_move.png")));
}
