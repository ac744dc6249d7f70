// The group contest window in the real main window against the local server: the group
// panel's contest entry opens it, the founder puts five members of a branch into its
// line-up and enters the branch into the group score contest; the server's answer marks
// the branch registered, takes the fee from the fund, and the registration is cancelled
// again. The history page fills from the server's answer.
#include "CKQShellFixture.h"

#include "area/CFmZRArea.h"
#include "community/CDlgZRGrpJnCnt.h"
#include "contest/CKQZRContestOBJ.h"
#include "groups/CKQUserGroup.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "shell/links/CKQContestLink.h"
#include "community/CFrameUsGrp.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQGroupLink.h"
#include "kqserver/CKQLocalGroup.h"
#include "support/KQShot.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

class GroupContestWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        createForm();
        TKQLocalServerOptions options;
        options.gamePort = 0;
        options.udpPort = 0;
        options.groupContest = true;
        options.groupScoreRound = roundAtEntry;
        local = std::make_unique<TKQLocalServer>(options);
        local->setLog([](const QString&) {});
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        logInLocal(*local, QStringLiteral("alice")); // the first account founds the group
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->GroupLink()->sgrp_getMainShowCtrl() != nullptr; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->GroupLink()->model().get_AllBnchUser(1).size() == 5; }, 5000));
    }
    void TearDown() override
    {
        if (TDlgZRGrpJnCnt* dlg = form ? form->GroupLink()->contestDlg() : nullptr)
            dlg->close();
        TKQShellFixture::TearDown();
    }
    // The server starts the score contest's round as soon as a branch is entered.
    bool roundAtEntry = false;
    TDlgZRGrpJnCnt* open()
    {
        TFrameUsGrp* panel = form->GroupLink()->sgrp_getMainShowCtrl();
        panel->reSet_GrpMenuShow();
        EXPECT_TRUE(panel->GpMenu_Cnt->isEnabled());
        panel->GpMenu_Cnt->trigger();
        TDlgZRGrpJnCnt* dlg = form->GroupLink()->contestDlg();
        EXPECT_NE(dlg, nullptr);
        return dlg;
    }
    static QString cell(QTreeWidget* l, int row, int col) { return l->topLevelItem(row)->text(col); }
    void shot(QWidget* w, const char* name) { EXPECT_TRUE(kqShotIfAsked(*w, QLatin1String(name))); }
    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(GroupContestWindowTest, TheFounderEntersABranchIntoTheScoreContest)
{
    TDlgZRGrpJnCnt* dlg = open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->isVisible());
    const TKQGOLangDic& l = form->LANG_DIC();
    EXPECT_FALSE(dlg->tsbtn_list[TDlgZRGrpJnCnt::Other]->isVisibleTo(dlg));
    ASSERT_EQ(dlg->LstVw_BchLst->topLevelItemCount(), 2) << "North and South, not the default branch";
    EXPECT_EQ(cell(dlg->LstVw_BchLst, 0, 1), QStringLiteral("North"));
    EXPECT_EQ(cell(dlg->LstVw_BchLst, 0, 4), l.ZRCNT_GRPST_NULL);
    ASSERT_EQ(dlg->LstVw_BhScrCtUsLst->topLevelItemCount(), 5);
    EXPECT_FALSE(dlg->SBtn_JnUtScr->isEnabled());

    // Five members into the line-up, by the arrow and by a double click.
    for (int i = 0; i < 5; ++i) {
        QTreeWidgetItem* row = dlg->LstVw_BhScrCtUsLst->topLevelItem(0);
        dlg->LstVw_BhScrCtUsLst->setCurrentItem(row);
        row->setSelected(true);
        ASSERT_TRUE(dlg->SBtn_ScrCt_TsRgt->isEnabled()) << i;
        if (i % 2 == 0)
            dlg->SBtn_ScrCt_TsRgt->click();
        else
            emit dlg->LstVw_BhScrCtUsLst->itemDoubleClicked(row, 0);
        EXPECT_EQ(dlg->SBtn_JnUtScr->isEnabled(), i == 4) << i;
    }
    ASSERT_EQ(dlg->LstVw_BhScrCtUsApp->topLevelItemCount(), 5);
    shot(dlg, "group_contest_lineup.png");
    dlg->SBtn_JnUtScr->click();
    EXPECT_TRUE(dlg->lastMessage.isEmpty()) << dlg->lastMessage.toStdString();
    EXPECT_FALSE(dlg->LstVw_BchLst->isEnabled()) << "waiting for the answer";

    // The answer: the branch is registered with its line-up, the fund paid the fee.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(dlg->LstVw_BchLst, 0, 4) == l.ZRCNT_GRPST_WAIT; }, 5000));
    EXPECT_EQ(local->group().scoreLineup(1).size(), 5);
    EXPECT_EQ(dlg->LstVw_BhScrCtUsApp->topLevelItemCount(), 5);
    EXPECT_EQ(dlg->LstVw_BhScrCtUsLst->topLevelItemCount(), 0);
    EXPECT_FALSE(dlg->LstVw_BhScrCtUsLst->isEnabled());
    EXPECT_EQ(dlg->Lbl_ScrApp_UsNote->text(), l.USGP_CNT_RGSCCTOK);
    EXPECT_TRUE(dlg->SBtn_CancelScrCnt->isEnabled());
    EXPECT_EQ(form->GroupLink()->model().group_mnycount,
              QString::number(TKQLocalGroup::ContestFund - TKQLocalGroup::ScoreFee));
    shot(dlg, "group_contest_registered.png");

    // Cancelled: the branch is free again and the fee comes back.
    dlg->SBtn_CancelScrCnt->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(dlg->LstVw_BchLst, 0, 4) == l.ZRCNT_GRPST_NULL; }, 5000));
    EXPECT_TRUE(local->group().scoreLineup(1).isEmpty());
    EXPECT_EQ(dlg->LstVw_BhScrCtUsLst->topLevelItemCount(), 5);
    EXPECT_EQ(form->GroupLink()->model().group_mnycount, QString::number(TKQLocalGroup::ContestFund));

    // The history the window asked for when it opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->reqmark_hisif == 2; }, 5000));
    dlg->tsbtn_list[TDlgZRGrpJnCnt::History]->click();
    EXPECT_EQ(dlg->LstVw_HisScr_GrpSts->topLevelItemCount(), 9);
    ASSERT_EQ(dlg->LstVw_HisScr_BhLst->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->LstVw_HisScr_BhStitcs->topLevelItemCount(), 3) << "the first branch is shown";
    // A branch is shown: no note asks for one.
    EXPECT_EQ(dlg->Lbl_HisScr_Note->text(), QString());
    dlg->LstVw_HisScr_BhLst->clearSelection();
    EXPECT_EQ(dlg->Lbl_HisScr_Note->text(), l.USGP_CNT_HSBCHSELNOTE);
    dlg->LstVw_HisScr_BhLst->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(dlg->Lbl_HisScr_Note->text(), QString());
    EXPECT_EQ(cell(dlg->LstVw_HisScr_BhStitcs, 0, 2), QStringLiteral("1"));
    shot(dlg, "group_contest_history.png");
    dlg->tsbtn_list[TDlgZRGrpJnCnt::NowResults]->click();
    shot(dlg, "group_contest_results.png");
    dlg->tsbtn_list[TDlgZRGrpJnCnt::League]->click();
    shot(dlg, "group_contest_league.png");
    dlg->tsbtn_list[TDlgZRGrpJnCnt::Roster]->click();
    shot(dlg, "group_contest_roster.png");
}

// The group score contest's round that the server sends once the branch is entered (by hand
// in a test, or at the entry with --group-score-round): its table reaches the contest area's
// pane, each of the branch's players against the rival's, and its pairing the model.
class GroupScoreRoundTest : public GroupContestWindowTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        roundAtEntry = GetParam();
        GroupContestWindowTest::SetUp();
    }
};

TEST_P(GroupScoreRoundTest, TheScoreContestRoundShowsItsTable)
{
    TKQUserGroup& group = form->GroupLink()->model();
    QStringList lineup, nicks;
    for (const KQUsGrp_GUser* u : group.get_AllBnchUser(1)) {
        lineup << u->guser_id;
        nicks << u->guser_name;
    }
    ASSERT_EQ(lineup.size(), TKQLocalGroup::ScoreLineup);
    form->ContestLink()->bean().dSnd_GrpCnt_AppScrCt(TKQLocalGroup::Id, 1, lineup);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local->group().scoreLineup(1).size() == lineup.size(); }, 5000));

    if (!roundAtEntry)
        local->group().startScoreRound();
    auto* area = qobject_cast<TFmZRArea*>(form->get_AreaFrame());
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->noticePane()->shownText().contains("Rival Club"); }, 5000));
    const QString table = area->noticePane()->shownText();
    EXPECT_TRUE(table.contains(QStringLiteral("North"))) << table.toStdString();
    for (int i = 0; i < lineup.size(); ++i) {
        EXPECT_TRUE(table.contains(nicks[i])) << nicks[i].toStdString();
        EXPECT_TRUE(table.contains(QStringLiteral("Rival %1").arg(i + 1)));
    }
    const QString cntid =
        TKQLocalGroup::scoreContestId(group.getUnitRcd(1)->gunit_chstype, group.getUnitRcd(1)->gunit_level);
    const TKQZRContestInfo* c = form->ContestLink()->model().ZRCnt_Mng.get_ContestInfo(cntid);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->zrcnt_type, KQ_CNTKIND_GRPSCR);
}

INSTANTIATE_TEST_SUITE_P(ByHandOrAtEntry, GroupScoreRoundTest, ::testing::Bool());
