// The league managers' window in the real main window against the local server: a
// contest manager opens it with the contest button, creates a league, starts a stage
// of a level, updates the league's text and deletes the league after saying yes; a
// user who is not a contest manager gets no such window, and the server refuses his
// league requests; his contest button opens the participants' league window, where he
// finds his registration and searches a player. The managers' window keeps the
// division chosen through operations, counts the players as they register and shows
// the score contests' state from the start.
#include "CKQShellFixture.h"

#include "area/CDlgZRCntMng.h"
#include "area/CDlgZRCntOpe.h"
#include "contest/CKQZRCntAreaModel.h"
#include "controls/CDialogSysInfoQuery.h"
#include "core/CKQGoUserInfo.h"
#include "kqserver/CKQLocalLeague.h"
#include "kqserver/CKQLocalWire.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQShot.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {
int g_asked = 0;
int sayYes(TDialogSysInfoQuery*)
{
    ++g_asked;
    return 1;
}
} // namespace

class LeagueWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        TKQDlgRpSkinIntface::setBoxRunner(&sayYes);
        g_asked = 0;
        TKQLocalServerOptions options;
        options.gamePort = 0;
        options.udpPort = 0;
        options.contestManagers = {QStringLiteral("boss")};
        local = std::make_unique<TKQLocalServer>(options);
        local->setLog([](const QString&) {});
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        createForm();
    }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }

    QToolButton* contestButton() const { return form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_7")); }
    TDlgZRCntMng* dialog() const
    {
        return qobject_cast<TDlgZRCntMng*>(form->ZRMDlg_Mnger.get_Dlg(TDlgZRCntMng::DlgTypeId));
    }
    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(LeagueWindowTest, AContestManagerRunsALeague)
{
    logInLocal(*local, QStringLiteral("boss"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(form->USER_INFO()->ustype_IsZRCntMng());
    ASSERT_NE(contestButton(), nullptr);
    QTest::mouseClick(contestButton(), Qt::LeftButton);
    TDlgZRCntMng* dlg = dialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->isVisible(); }, 2000));
    EXPECT_EQ(dlg->currentPage(), 7) << "each showing starts on the other settings";

    // Create a personal Chinese-chess league.
    dlg->showPage(0);
    dlg->RdBtn_Crt_CC->setChecked(true);
    dlg->Memo_Crt_AllInfo->setPlainText(QStringLiteral("Spring league"));
    QTest::mouseClick(dlg->SBtn_CrtNewJS, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->LstVw_JSList->topLevelItemCount() == 1; }, 5000));
    EXPECT_TRUE(dlg->SBtn_CrtNewJS->isEnabled());
    ASSERT_EQ(dlg->LstVw_CntLvList->topLevelItemCount(), TKQLocalLeague::LevelsPerLeague);
    ASSERT_EQ(local->league()->leagues().size(), 1);
    EXPECT_EQ(local->league()->leagues()[0].chess, 1);
    EXPECT_EQ(local->league()->leagues()[0].allinfo, QStringLiteral("Spring league"));

    // Level 21 at stage 1: its one operation starts stage 2.
    dlg->showPage(2);
    ASSERT_EQ(dlg->opest_list, QList<qint32>({2}));
    QTest::mouseClick(dlg->SBtn_Stg_StgOpe, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local->league()->leagues()[0].levels[0].stage == 2; }, 5000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dlg->LstVw_JSList->isEnabled() && dlg->opest_list == QList<qint32>{0}; }, 5000));
    const QString leagueId = local->league()->leagues()[0].id;
    const TKQZRContestInfo* lv =
        form->ContestLink()->model().ZRCnt_Mng.get_ContestInfo(local->league()->leagues()[0].levels[0].id);
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->zrcnt_nowstage, 2);
    EXPECT_TRUE(lv->zrcnt_stg_Isactive);

    // Stage 2: the roster of the level can be asked for; no one has registered.
    dlg->showPage(5);
    ASSERT_TRUE(dlg->SBtn_Sh_PJSUSList->isEnabled());
    QTest::mouseClick(dlg->SBtn_Sh_PJSUSList, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dlg->Lbl_PSJSUsList_Note->text() == form->LANG_DIC().ZRCNT_PSOPE_PSJSUSLSTNULL; }, 5000));
    // No pairings yet: the pairing page has nothing to move or ask for.
    dlg->showPage(3);
    EXPECT_EQ(dlg->PsPairs.list->topLevelItemCount(), 0);
    EXPECT_FALSE(dlg->PsPairs.refresh->isEnabled());

    // Update the league's stage text.
    dlg->showPage(1);
    dlg->Memo_IfUp_Stg->setPlainText(QStringLiteral("Registration is open."));
    QTest::mouseClick(dlg->SBtn_UpdCntInfo, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->SBtn_UpdCntInfo->isEnabled(); }, 5000));
    EXPECT_EQ(form->ContestLink()->model().ZRCnt_Mng.get_ContestInfo(leagueId)->zrcnt_stginfo,
              QStringLiteral("Registration is open."));

    // Delete the whole league after saying yes.
    dlg->showPage(2);
    QTest::mouseClick(dlg->SBtn_Stg_EndAll, Qt::LeftButton);
    EXPECT_EQ(g_asked, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->LstVw_JSList->topLevelItemCount() == 0; }, 5000));
    EXPECT_TRUE(local->league()->leagues().isEmpty());
    EXPECT_EQ(dlg->Memo_IfUp_All->toPlainText(), form->LANG_DIC().ZRCNT_OPE_NOANYCTTOSEE);

    // Closing frees it through the window's registry.
    dlg->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog() == nullptr; }, 2000));
}

TEST_F(LeagueWindowTest, AnotherUserHasNoLeagueWindow)
{
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(form->USER_INFO()->ustype_IsZRCntMng());
    QTest::mouseClick(contestButton(), Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(dialog(), nullptr);
    // Sent anyway, the creation is refused by the server and creates nothing.
    form->ContestLink()->bean().dSnd_JSPSCnt_Create(0, QStringLiteral("mine"));
    QTest::qWait(200);
    EXPECT_TRUE(local->league()->leagues().isEmpty());
}

TEST_F(LeagueWindowTest, AUserSeesTheLeaguesAndSearchesAPlayer)
{
    // The sample league's levels are open for registration.
    TKQLocalServerOptions options;
    options.gamePort = 0;
    options.udpPort = 0;
    options.sampleLeague = true;
    local = std::make_unique<TKQLocalServer>(options);
    local->setLog([](const QString&) {});
    QString error;
    ASSERT_TRUE(local->start(&error)) << error.toStdString();
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    const QString leagueId = local->league()->leagues()[0].id;
    form->ContestLink()->bean().dSnd_JSPSCnt_AppPt(leagueId);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !form->ContestLink()->model().ZRCnt_SelfPtPMng.get_AllSelfCntPtInfo().isEmpty(); }, 5000));

    QTest::mouseClick(contestButton(), Qt::LeftButton);
    auto* ope = qobject_cast<TDlgZRCntOpe*>(form->ZRMDlg_Mnger.get_Dlg(TDlgZRCntOpe::DlgTypeId));
    ASSERT_NE(ope, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ope->isVisible(); }, 2000));
    EXPECT_EQ(dialog(), nullptr);
    // The league's levels beside the area's personal score contests of the three games.
    EXPECT_EQ(ope->LstVw_PsVtb_Cnt->topLevelItemCount(), TKQLocalLeague::LevelsPerLeague);
    EXPECT_EQ(ope->LstVw_PsIf_CntLevLst->topLevelItemCount(), TKQLocalLeague::LevelsPerLeague + 3);
    // The own page holds the level he registered for.
    ASSERT_EQ(ope->SelfPg.contests->topLevelItemCount(), 1);
    EXPECT_EQ(ope->SelfPg.memo->toPlainText().split('\n').value(1), form->LANG_DIC().ZRCNT_PSOPE_USINJSING);

    // He looks for a sample player by nickname: no participations.
    ope->showPage(5);
    ope->CBox_LgIdx->setCurrentIndex(1);
    ope->Edit_UserID->setText(QStringLiteral("Aoki"));
    QTest::mouseClick(ope->Btn_SearchUser, Qt::LeftButton);
    EXPECT_FALSE(ope->Btn_SearchUser->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ope->Btn_SearchUser->isEnabled(); }, 5000));
    EXPECT_EQ(ope->srchus_id, QStringLiteral("sample01"));
    EXPECT_TRUE(ope->UserPg.memo->toPlainText().contains(QStringLiteral(" Aoki ( sample01 ) ")));

    ope->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ZRMDlg_Mnger.get_Dlg(TDlgZRCntOpe::DlgTypeId) == nullptr; }, 2000));
}

TEST_F(LeagueWindowTest, TheManagersWindowKeepsHisDivisionAndCountsRegistrations)
{
    TKQLocalServerOptions options;
    options.gamePort = 0;
    options.udpPort = 0;
    options.sampleLeague = true;
    options.contestManagers = {QStringLiteral("boss")};
    local = std::make_unique<TKQLocalServer>(options);
    local->setLog([](const QString&) {});
    QString error;
    ASSERT_TRUE(local->start(&error)) << error.toStdString();
    logInLocal(*local, QStringLiteral("boss"));
    ASSERT_FALSE(HasFatalFailure());
    QTest::mouseClick(contestButton(), Qt::LeftButton);
    TDlgZRCntMng* dlg = dialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->isVisible(); }, 2000));

    // The score contests run: the tab says what it holds, only Stop is offered.
    EXPECT_EQ(dlg->PgCtrl_Other->tabText(0), form->LANG_DIC().ZRCNT_CAP_SRCSTPBG);
    EXPECT_TRUE(dlg->SBtn_ZRScrCtStop->isEnabled());
    EXPECT_FALSE(dlg->SBtn_ZRScrCtStart->isEnabled());

    // The third division chosen: the roster page offers its players without asking
    // for a selection.
    ASSERT_EQ(dlg->LstVw_CntLvList->topLevelItemCount(), TKQLocalLeague::LevelsPerLeague);
    QTreeWidgetItem* third = dlg->LstVw_CntLvList->topLevelItem(2);
    dlg->LstVw_CntLvList->setCurrentItem(third);
    const auto shownLevel = [&] {
        return dlg->LstVw_CntLvList->indexOfTopLevelItem(dlg->LstVw_CntLvList->currentItem());
    };
    ASSERT_EQ(shownLevel(), 2);
    dlg->showPage(5);
    EXPECT_TRUE(dlg->SBtn_Sh_PJSUSList->isEnabled());
    EXPECT_EQ(dlg->Lbl_PSJSUsList_Note->text(), QString());
    EXPECT_EQ(dlg->SBtn_Sh_PJSUSList->text(), form->LANG_DIC().ZRCNT_OPE_USLISTSRH);

    // A stage operation on it: the window still shows the third division after it.
    dlg->showPage(2);
    ASSERT_EQ(dlg->opest_list, QList<qint32>({0}));
    QTest::mouseClick(dlg->SBtn_Stg_StgOpe, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !local->league()->leagues()[0].levels[2].stgActive; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->LstVw_JSList->isEnabled(); }, 5000));
    EXPECT_EQ(shownLevel(), 2);

    // A player registers for the first division: its row counts him at once.
    using namespace KQWire;
    local->league()->handle(
        QStringLiteral("ann"),
        TKQGONETSERMessage(
            TKQGONETSERMessage::make(0, 3519, S(local->league()->leagues()[0].id))->create_NETMessage()));
    int registered = -1;
    for (int i = 0; i < TKQLocalLeague::LevelsPerLeague; ++i)
        if (local->league()->leagues()[0].levels[i].players.contains(QStringLiteral("ann")))
            registered = i;
    ASSERT_GE(registered, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dlg->LstVw_CntLvList->topLevelItem(registered)->text(1) == QStringLiteral("1"); }, 5000));
    EXPECT_EQ(shownLevel(), 2) << "the count's update keeps the division";
    dlg->resize(1280, 800);
    dlg->showPage(5);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("league_mng_roster.png")));
    dlg->showPage(7);
    EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("league_mng_other.png")));
}
