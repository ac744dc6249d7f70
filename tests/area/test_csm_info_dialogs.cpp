// The information dialogs of series matches and personal two-side contests beside a
// stand-in host: the fill from a record (titles, registration, money, lists), the
// manager's controls by the user's flag, what each reply does (only to the contest
// shown), registration and injection requests, the on-behalf report, the popups; and
// every page rendered for a look.
#include "area/custom/CDlgCmRtLmtInfo.h"
#include "area/custom/CDlgCmRwdIf.h"
#include "area/custom/CDlgCsmCtIFPsDbSetDt.h"
#include "area/custom/CDlgCsmCtIFPsFanQi.h"
#include "area/custom/CKQCsmInfoTypes.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"
#include "core/CKQGoUserInfo.h"
#include "KQCsmInfoStandIn.h"

#include "contest/KQContestFixtures.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class CsmInfoDialogs : public TKQCsmInfoFixture<TKQCsmInfoStandIn>
{
protected:
    // A contest in the store: type, stage, registration open, with six registrants.
    TKQZRCsmCntClrInfo* addContest(qint32 type, qint32 stage, bool open, qint32 serial = 1)
    {
        TKQZRContestInfo b;
        // The serial is part of the id, so contests with different serials stand side by side in
        // the model.
        b.set_ContestSeqID(QStringLiteral("2~1~%1~owner~2026-12-27~20:00~%2").arg(type == 12 ? 61 : 51).arg(serial));
        b.zrcnt_name = QStringLiteral("Winter match %1").arg(serial);
        b.zrcnt_nowstage = stage;
        b.zrcnt_stg_Isactive = open;
        b.zrcnt_isfullscreen = true;
        // The dialog finds its contest through this entry: once a test deletes it, the dialog's
        // contest id comes back empty.
        host->model.rec_NewCsmCtBaseInfo(b);
        TKQZRCsmCntClrInfo r;
        r.zrcsmct_seqid = b.zrcnt_seqid;
        r.zrcsmct_name = b.zrcnt_name;
        r.zrcsmct_owusernick = QStringLiteral("Organiser Olga");
        r.zrcsmct_cttype = type;
        r.zrcsmct_chstype = 1;
        // Five rounds give the title its five-game caption. A test sets 9 to reach the caption for
        // any other count.
        r.zrcsmct_rndcount = 5;
        r.zrcsmct_stdoffopk = 1;
        r.zrcsmct_nowstage = stage;
        r.zrcsmct_stgisactive = open;
        r.zrcsmct_rstfee = 20000;
        r.zrcsmct_gpnmlist = {"Red Dragons", "Blue Tigers"};
        TKQZRCsmCntRgsRstnInfo grades;
        grades.csmctrgs_mark = 1;
        grades.csmctrgs_dsc = {"3", "9"};
        // The first side has no limit and the second takes grades 3 to 9. That one difference
        // decides which details button shows and on which side the user may register.
        r.zrcsmct_rrgslist = {TKQZRCsmCntRgsRstnInfo{}, grades};
        r.zrcsmct_owusfund = 250000;
        // The organiser backs side 1, shown by its name, Red Dragons. "0" would hide the field.
        r.zrcsmct_owasgwin = "1";
        r.zrcsmct_pmtjnvnt = true;
        // Serves as the step too: an injection of 25,000 is refused and 20,000 goes through.
        r.zrcsmct_injetmin = 10000;
        r.zrcsmct_allnote = QStringLiteral("Five games of Chinese chess.\nBring your own clock.");
        r.zrcsmct_stgnote = QStringLiteral("Registration until Friday");
        r.zrcsmct_tmrule.tm_all = 1800;
        r.zrcsmct_tmrule.tm_stp = 60;
        r.zrcsmct_tmrule.tm_scnd = 30;
        r.zrcsmct_tmrule.tm_scount = 3;
        // Rank 2 gets no row on purpose of the reward popup's check, which expects a missing rank
        // to read 0.
        r.zrcsmct_rwdmng.add_OneRwdInfo(TKQZRCsmCntRwdInfo{1, 150000, 0});
        const char* nicks1[] = {"Ada", "Bram", "Cleo"};
        const char* nicks2[] = {"Dirk", "Eva", "Finn"};
        for (int i = 0; i < 3; ++i) {
            TKQZRCsmCntUserInfo a = kqRegistrant(QStringLiteral("a%1").arg(i), "1");
            a.csmctuser_nick = QLatin1String(nicks1[i]);
            // Scores rise with each registrant, 1500, 1537 and 1574 on the first side, so a list
            // sorted from the highest down must begin with the last one added, Cleo.
            a.csmctuser_score = 1500 + 37 * i;
            TKQZRCsmCntUserInfo z = kqRegistrant(QStringLiteral("b%1").arg(i), "2");
            z.csmctuser_nick = QLatin1String(nicks2[i]);
            z.csmctuser_score = 1490 + 41 * i;
            r.add_OneRgsUsInfo(a, false);
            r.add_OneRgsUsInfo(z, false);
        }
        // One injection on each side, so each list has one row and the second side's total is
        // 30,000.
        r.add_OneIjtInfo({"x1", "Xavier", 40000, "1"});
        r.add_OneIjtInfo({"x2", "Yara", 30000, "2"});
        TKQZRCsmCntClrInfo* stored = host->model.rec_OneCsmCntClrInfo(r);
        // Pairings exist from stage 3 on. The first two go to the history as round 1, the other
        // two to the current list as round 2. The fourth pairs a0 with b0 again, since the index
        // wraps at three.
        if (stage >= 3) {
            const qint32 states[] = {5, 8, 3, 1};
            for (int i = 0; i < 4; ++i) {
                TKQZRCntUsVsTableInfo e;
                e.usvt_gmid = QStringLiteral("g%1").arg(i + 1);
                e.usvt_ctrnd = i < 2 ? 1 : 2;
                e.usvt_usid_1 = QStringLiteral("a%1").arg(i % 3);
                e.usvt_usnick_1 = QLatin1String(nicks1[i % 3]);
                e.usvt_usid_2 = QStringLiteral("b%1").arg(i % 3);
                e.usvt_usnick_2 = QLatin1String(nicks2[i % 3]);
                e.usvt_gmstus = states[i];
                (i < 2 ? stored->zrcsmct_hisvtlist : stored->zrcsmct_nowvtlist) << e;
            }
        }
        return stored;
    }
    // Replaces the dialog held by the fixture, shows it and fills it from the record. The pointer
    // returned is owned by dlg and dies with the next reset, so it must not be kept across a
    // second call.
    template <class D>
    D* open(const TKQZRCsmCntClrInfo* rec)
    {
        // The window id goes with the type: 65 for series, 66 for the personal two-side contest.
        // It is the id the host is told on closing.
        dlg.reset(new D(*host, D::ContestType == 11 ? 65 : 66));
        dlg->show();
        dlg->to_ShowCntClrInfo(rec);
        return static_cast<D*>(dlg.get());
    }
    template <class T>
    T* child(const char* name) const
    {
        return dlg->findChild<T*>(QLatin1String(name));
    }
    // Pending layout work is done first, so the picture shows the texts and page set just before.
    void shot(const QString& name)
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("csm_info_%1.png").arg(name)));
    }
};

} // namespace

// The factory hands over a bare pointer that the caller owns, and null for a type it does not
// serve, so its result needs a check before use.
TEST_F(CsmInfoDialogs, TheTypeTableMakesTheTwoSideDialogs)
{
    std::unique_ptr<TDlgCsmCtIfInterface> fq(KQMakeCsmInfoDialog(11, *host));
    std::unique_ptr<TDlgCsmCtIfInterface> pdb(KQMakeCsmInfoDialog(12, *host));
    ASSERT_NE(qobject_cast<TDlgCsmCtIFPsFanQi*>(fq.get()), nullptr);
    ASSERT_NE(qobject_cast<TDlgCsmCtIFPsDbSetDt*>(pdb.get()), nullptr);
    EXPECT_EQ(fq->dlgId(), 65);
    EXPECT_EQ(pdb->dlgId(), 66);
    EXPECT_EQ(KQMakeCsmInfoDialog(16, *host), nullptr) << "the staged contests' dialog is not among them";
}

// A fill of a contest in stage 2 with registration open, seen by an ordinary user. The expected
// values all come from addContest.
TEST_F(CsmInfoDialogs, ASeriesMatchFillsItsPages)
{
    const TKQGOLangDic& l = svc.LANG_DIC();
    auto* d = open<TDlgCsmCtIFPsFanQi>(addContest(11, 2, true));
    EXPECT_EQ(d->page(), 0);
    EXPECT_TRUE(d->S_Title().startsWith("Winter match 1 『 " + l.ZRCSMCT_TP_PSFANQI_5 + " 』 『 " + l.CAP_CPCCHS));
    EXPECT_EQ(d->Edt_BsIf_OwUser->text(), "Organiser Olga");
    EXPECT_EQ(d->Lbl_UsLmtB->text(), "Blue Tigers");
    // isVisibleTo() asks whether the button would show with the dialog, so it tells a button
    // hidden on purpose from one whose window is not up.
    EXPECT_FALSE(d->SBtn_BsIf_UsLmtA->isVisibleTo(d)) << "no limit, no details";
    EXPECT_TRUE(d->SBtn_BsIf_UsLmtB->isVisibleTo(d));
    EXPECT_EQ(d->Lbl_TmSnd->text(), l.GAME_TIMESECST) << "chess seconds under the seconds caption";
    EXPECT_TRUE(d->Lbl_FullScrNote->isVisibleTo(d));
    EXPECT_EQ(d->RBtn_Rgs_1->text(), QString(l.ZRCSMCT_RGSTO).replace("%1%", " 『Red Dragons』"));
    // The first side is preselected, and having no limit it leaves the register button enabled.
    EXPECT_TRUE(d->RBtn_Rgs_1->isChecked());
    EXPECT_TRUE(d->SBtn_BsIf_Rgs->isEnabled());
    EXPECT_EQ(d->Edt_BsIf_RgsMny->text(), "20,000");
    EXPECT_EQ(d->CBx_FdIf_IjtSet->count(), 2);
    EXPECT_EQ(d->Edt_FdIf_OwDtWin->text(), "Red Dragons");
    EXPECT_EQ(d->LstVw_FdIf_IjtIfSetA->topLevelItemCount(), 1);
    EXPECT_EQ(d->Lbl_JtMnySum_B->text(), l.CAP_BETTOTAL + " : 30,000");
    EXPECT_EQ(d->LstVw_UsIf_RgsLstA->topLevelItemCount(), 3);
    // Column 1 holds the nickname. Cleo was added last but has the best score, 1574.
    EXPECT_EQ(d->LstVw_UsIf_RgsLstA->topLevelItem(0)->text(1), "Cleo") << "highest score first";
    EXPECT_FALSE(d->SBtn_Lft_ToMng->isVisibleTo(d)) << "not a contest manager";
    // Asked relative to its own sheet, because a sheet of a stacked widget that is not current is
    // hidden, and the answer relative to the dialog would be no in any case.
    EXPECT_FALSE(d->SBtn_DelRoom->isVisibleTo(d->tbsht_list[2]));
    shot("series_basic");
    // Just the current sheet is drawn, so each page is selected before its picture.
    d->to_SelPage(d->tsbtn_list[1]);
    shot("series_funds");
    d->to_SelPage(d->tsbtn_list[2]);
    shot("series_users");
}

TEST_F(CsmInfoDialogs, RegisteredUsersAndTheOrganiserSeeTheirOwnState)
{
    TKQZRCsmCntClrInfo* rec = addContest(11, 2, true);
    // The user himself joins side 2 before the fill, which must then select that side and refuse a
    // second registration.
    TKQZRCsmCntUserInfo me = kqRegistrant("me", "2");
    me.csmctuser_nick = "Meg";
    rec->add_OneRgsUsInfo(me, false);
    rec->zrcsmct_owasgwin = "0";
    rec->zrcsmct_rndcount = 9;
    auto* d = open<TDlgCsmCtIFPsFanQi>(rec);
    EXPECT_TRUE(d->RBtn_Rgs_2->isChecked());
    EXPECT_FALSE(d->SBtn_BsIf_Rgs->isEnabled()) << "registered while registration is open";
    EXPECT_FALSE(d->Edt_FdIf_OwDtWin->isVisibleTo(d)) << "organiser's side 0";
    EXPECT_TRUE(d->S_Title().contains(svc.LANG_DIC().ZRCSMCT_TP_PSFANQI_7)) << "any other count: 7 games";
    // The organiser is recognised by the nickname stored in the contest. The dialog works out the
    // user's role while filling, so the record has to be shown again after the change.
    svc.user.user_nickname = "Organiser Olga";
    d->to_ShowCntClrInfo(rec);
    // The funds sheet has to be current, or its controls would count as hidden whatever the role.
    d->to_SelPage(d->tsbtn_list[1]);
    // The organiser may look at the injections but gets no controls to add one.
    EXPECT_FALSE(d->CBx_FdIf_IjtSet->isVisibleTo(d));
    EXPECT_FALSE(d->SBtn_FdIf_IJtMny->isVisibleTo(d));
    EXPECT_TRUE(d->LstVw_FdIf_IjtIfSetA->isVisibleTo(d)) << "the organiser sees the lists";
}

// Follows both requests through their waiting state: a click sends one request and locks the
// controls, and the reply, good or bad, decides what is enabled again.
TEST_F(CsmInfoDialogs, RegistrationAndInjectionRequests)
{
    TKQZRCsmCntClrInfo* rec = addContest(11, 2, true);
    auto* d = open<TDlgCsmCtIFPsFanQi>(rec);
    // Changing the side runs the check anew, so the button goes off for the limited side and comes
    // back with the free one.
    QTest::mouseClick(d->RBtn_Rgs_2, Qt::LeftButton);
    EXPECT_FALSE(d->SBtn_BsIf_Rgs->isEnabled()) << "the second side's grade limit";
    QTest::mouseClick(d->RBtn_Rgs_1, Qt::LeftButton);
    ASSERT_TRUE(d->SBtn_BsIf_Rgs->isEnabled());
    d->SBtn_BsIf_Rgs->click();
    EXPECT_EQ(host->sent, QStringList({"register 1"}));
    EXPECT_EQ(host->registered, rec->zrcsmct_seqid);
    // The side cannot be changed while a request for it is under way.
    EXPECT_FALSE(d->RBtn_Rgs_1->isEnabled());
    EXPECT_EQ(d->Lbl_SysIf->text(), svc.LANG_DIC().CAP_WAITMSG_DATAUPD);
    // The acceptance: the model has the registrant, and the registrants' page lists him.
    const int before = d->LstVw_UsIf_RgsLstA->topLevelItemCount();
    // The model is updated before the dialog hears of the acceptance. doRec_AppRgsCtOk takes no
    // registrant, so the new row must come from the record.
    rec->add_OneRgsUsInfo(kqRegistrant(QStringLiteral("test_mainid"), "1"), false);
    d->doRec_AppRgsCtOk();
    EXPECT_EQ(d->LstVw_UsIf_RgsLstA->topLevelItemCount(), before + 1);
    EXPECT_EQ(d->Lbl_SysIf->text(), svc.LANG_DIC().USGP_MNY_OPEOK);
    EXPECT_EQ(g_said.last(), svc.LANG_DIC().ZRCNT_PSJSAPPOK_MSG.trimmed());
    // An error reply has to unlock the side choice and the button, or the user would be stuck
    // after a failure.
    d->doRec_AppRgsCtErr(17003);
    EXPECT_TRUE(d->RBtn_Rgs_1->isEnabled());
    EXPECT_TRUE(d->SBtn_BsIf_Rgs->isEnabled());

    host->sent.clear();
    d->Edt_FdIf_IJtCut->setText("25,000");
    d->SBtn_FdIf_IJtMny->click();
    EXPECT_TRUE(host->sent.isEmpty()) << "off the 10,000 step";
    d->Edt_FdIf_IJtCut->setText("20,000");
    // Index 1 is the second side, which the request names as 2.
    d->CBx_FdIf_IjtSet->setCurrentIndex(1);
    d->SBtn_FdIf_IJtMny->click();
    EXPECT_EQ(host->sent, QStringList({"inject 20000 2"}));
    EXPECT_FALSE(d->SBtn_FdIf_IJtMny->isEnabled());
    // The reply carries the contest's id, because the dialog acts on replies to the contest it
    // shows and ignores others.
    d->doRec_IjtCtErr(rec->zrcsmct_seqid, 17009);
    EXPECT_TRUE(d->SBtn_FdIf_IJtMny->isEnabled());
    EXPECT_EQ(d->Lbl_SysIf->text(), svc.LANG_DIC().USGP_MNY_OPEFAIL);
}

TEST_F(CsmInfoDialogs, AShortPurseOffersMoneyAndGivesTheButtonBack)
{
    // 100 in the purse against a fee of 20,000: the registration must stop before any request is
    // made.
    svc.user.omny_copp = 100;
    auto* d = open<TDlgCsmCtIFPsFanQi>(addContest(11, 2, true));
    d->SBtn_BsIf_Rgs->click();
    EXPECT_TRUE(host->sent.isEmpty());
    // The button is given back because no reply will come to enable it again.
    EXPECT_TRUE(d->SBtn_BsIf_Rgs->isEnabled());
    ASSERT_FALSE(g_said.isEmpty());
    EXPECT_TRUE(g_said.last().contains("20,000"));
}

// Plays a manager's work from room deletion to the end of the contest. The steps depend on each
// other: destroying is enabled by the deletion announcement, and the dialog closes when the
// contest is gone.
TEST_F(CsmInfoDialogs, AManagerSeesTheManagementAndItsRepliesComeBack)
{
    // The user's type string is what gives the manager's controls. It is set before the dialog is
    // opened, since the fill reads it.
    svc.user.user_typestr = QStringLiteral("000001");
    // Stage 3 brings the four pairings that the room lists need.
    TKQZRCsmCntClrInfo* rec = addContest(12, 3, false);
    auto* d = open<TDlgCsmCtIFPsDbSetDt>(rec);
    EXPECT_TRUE(d->SBtn_Lft_ToMng->isVisibleTo(d));
    // The history sheet is not current here, so the panel is asked about relative to that sheet.
    EXPECT_TRUE(d->Pnl_HsVtbRmMng->isVisibleTo(d->tbsht_list[4]));
    EXPECT_FALSE(d->PgCtrl_Mng->isTabVisible(1)) << "on behalf only while registration is paused";
    // Only finished games can be checked: the history's two rows, none of the current ones.
    d->ChkBx_GmVtSelAll_Hs->click();
    d->ChkBx_GmVtSelAll_Nw->click();
    // The select-all box above found nothing to check among the current games, so this must end in
    // a message and send nothing.
    d->SBtn_RmDel_Nw->click();
    EXPECT_EQ(g_said.last(), svc.LANG_DIC().ZRCSMCT_MSG_VTNOTSEL.trimmed());
    d->SBtn_RmDel_Hs->click();
    EXPECT_EQ(host->sent, QStringList({"rooms 101,102"}));
    // The whole content is locked, so no second management request can start while one is open.
    EXPECT_FALSE(d->findChild<QWidget*>("Pnl_Content")->isEnabled()) << "busy until the reply";
    // The 0 reports success. Either way the reply has to release the content.
    d->doRec_Mng_RmDel(rec->zrcsmct_seqid, 0);
    EXPECT_TRUE(d->findChild<QWidget*>("Pnl_Content")->isEnabled());
    d->to_SelPage(d->tsbtn_list[3]);
    shot("twoside_now");
    d->to_SelPage(d->tsbtn_list[4]);
    shot("twoside_history");

    host->sent.clear();
    d->doMng_ShowMngPage();
    // Five sheets with buttons take pages 0 to 4, so the management sheet is page 5. In a series
    // it is page 3.
    EXPECT_EQ(d->page(), 5);
    d->Memo_CntPreDel->setPlainText("Players did not come");
    d->SBtn_CntPreDel->click();
    EXPECT_EQ(host->sent, QStringList({"predelete Players did not come"}));
    // The record changes first and the dialog is told next. The buttons then swap: announcing is
    // over and destroying becomes possible.
    rec->doStgOpe_PreDel("Players did not come");
    d->doRec_Mng_CtPreDelOk(rec->zrcsmct_seqid, "Players did not come");
    EXPECT_FALSE(d->SBtn_CntPreDel->isEnabled());
    EXPECT_TRUE(d->SBtn_CntDestroy->isEnabled());
    shot("twoside_manage");
    d->SBtn_CntDestroy->click();
    EXPECT_EQ(host->sent.last(), "destroy");
    // The contest is gone from under the dialog, which must close itself and report its window id
    // to the host.
    d->doDel_CsmCtClrIf();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(host->closed, QList<qint32>({66}));
}

// One memo serves both ways: names are typed into it for the request, and the reply's report is
// written over them.
TEST_F(CsmInfoDialogs, ThePersonalTwoSideOnBehalfRegistrationReport)
{
    svc.user.user_typestr = QStringLiteral("000001");
    // Stage 2 with registration paused, the state in which the on-behalf tab appears.
    TKQZRCsmCntClrInfo* rec = addContest(12, 2, false);
    auto* d = open<TDlgCsmCtIFPsDbSetDt>(rec);
    EXPECT_TRUE(d->PgCtrl_Mng->isTabVisible(1));
    EXPECT_EQ(d->Lbl_UsTotal_1->text(), svc.LANG_DIC().CAP_BETTOTAL + " : 3");
    EXPECT_EQ(d->Lbl_TmSnd->text(), svc.LANG_DIC().GAME_TIMESECST) << "chess: the seconds caption";
    d->doMng_ShowMngPage(true);
    EXPECT_EQ(d->PgCtrl_Mng->currentWidget(), d->TbSht_MngUsRgs);
    // Blank lines alone hold no name, so a message comes and no request goes out.
    d->Memo_MUsNkLst->setPlainText("  \n\n");
    d->SBtn_MngUsRgs->click();
    EXPECT_TRUE(host->sent.isEmpty());
    EXPECT_EQ(g_said.last(), svc.LANG_DIC().USGP_MSG_SRUSEMP.trimmed());
    d->RBtn_MURgs_2->setChecked(true);
    // Each line is one nickname. Blanks around it are trimmed and empty lines skipped, which
    // leaves Gil, Hal and Ivo.
    d->Memo_MUsNkLst->setPlainText(" Gil \nHal\n\nIvo");
    d->SBtn_MngUsRgs->click();
    EXPECT_EQ(host->sent, QStringList({"behalf 2 Gil,Hal,Ivo"}));
    shot("twoside_behalf");
    // One registrant is added to the record although the reply names two as registered. The total
    // of 4 below is 3 plus this one, which shows that the count comes from the record and not from
    // the reply.
    rec->add_OneRgsUsInfo(kqRegistrant("g", "2"), false);
    // The reply gives the side, the result (0 is success), the names registered and the names that
    // failed, which the report lists in that order.
    d->doRec_Mng_URgsOpe(rec->zrcsmct_seqid, 2, 0, {"Gil", "Hal"}, {"Ivo"});
    const QString report = d->Memo_MUsNkLst->toPlainText();
    EXPECT_TRUE(report.contains("Gil\nHal")) << report.toStdString();
    EXPECT_TRUE(report.endsWith("Ivo"));
    // The refresh that follows the reply must not throw the manager back to the first page, where
    // the report would be out of sight.
    EXPECT_EQ(d->page(), 5);
    EXPECT_EQ(d->PgCtrl_Mng->currentWidget(), d->TbSht_MngUsRgs);
    EXPECT_EQ(d->Lbl_UsTotal_2->text(), svc.LANG_DIC().CAP_BETTOTAL + " : 4") << "refreshed";
    shot("twoside_report");
    // Refused with empty lists: the failure lines, no refresh.
    d->doRec_Mng_URgsOpe(rec->zrcsmct_seqid, 2, 17024, {}, {});
    EXPECT_TRUE(d->Memo_MUsNkLst->toPlainText().startsWith(svc.LANG_DIC().USGP_MNY_OPEFAIL));
}

// A refresh fills the dialog again yet stays on its page, unlike a plain fill, which returns to
// the first one.
TEST_F(CsmInfoDialogs, ARefreshKeepsThePageAndALostRecordCloses)
{
    TKQZRCsmCntClrInfo* rec = addContest(11, 2, true);
    auto* d = open<TDlgCsmCtIFPsFanQi>(rec);
    d->to_SelPage(d->tsbtn_list[2]);
    d->SBtn_Lft_ReFresh->click();
    EXPECT_EQ(d->page(), 2);
    // Takes the contest out of the model behind the dialog's back, as when it is deleted while
    // being looked at.
    host->model.ZRCnt_Mng.del_OneCsmContBaseInfo(rec->zrcsmct_seqid);
    EXPECT_TRUE(d->get_CsmCntSeqId().isEmpty()) << "looked up in the store";
    d->SBtn_Lft_ReFresh->click();
    // With no record to show, the dialog says so and closes instead of leaving old values on
    // screen.
    EXPECT_EQ(g_said.last(), svc.LANG_DIC().USGP_CNT_SCRDATALOSE.trimmed());
    EXPECT_FALSE(d->isVisible());
}

// The popups need no host: each gets the dictionary, the limit popups also the user, and they are
// filled directly from limits and reward tables.
TEST_F(CsmInfoDialogs, TheLimitAndRewardPopups)
{
    TKQZRCsmCntClrInfo* rec = addContest(11, 2, true);
    // The user's chess score must count as loaded before the grade popup can set it against the
    // limit.
    svc.user.usScore_IsIni = true;
    svc.user.usScore_CC = 1500;
    TDlgCmRtLmtScrInfo scr(svc.LANG_DIC(), &svc.user);
    scr.to_ShowData(rec, &rec->zrcsmct_rrgslist[1]);
    EXPECT_FALSE(scr.LbEdt_MinLev->text().isEmpty());
    EXPECT_FALSE(scr.Lbl_Note->text().isEmpty());
    scr.show();
    EXPECT_TRUE(kqShotIfAsked(scr, QStringLiteral("csm_info_limit_grades.png")));

    TKQZRCsmCntRgsRstnInfo groups;
    groups.csmctrgs_mark = 2;
    groups.csmctrgs_dsc = {"401", "402", "403", "404"};
    // Group names are not part of the limit, which holds ids alone, so the popup asks this
    // function for each name and logo.
    TDlgCmRtLmtGrpInfo grp(svc.LANG_DIC(), &svc.user,
                           [](qint32 id, QString& name, qint32& logo) {
                               name = QStringLiteral("Club %1").arg(id);
                               logo = -1;
                               return true;
                           },
                           {});
    grp.to_ShowData(rec, &groups);
    // Several groups share a row, so four of them take two rows.
    EXPECT_EQ(grp.LstVw_List->topLevelItemCount(), 2);
    EXPECT_EQ(grp.Lbl_Note->text(), svc.LANG_DIC().ZRCSMCT_RLM_GRPOTA);
    grp.show();
    EXPECT_TRUE(kqShotIfAsked(grp, QStringLiteral("csm_info_limit_groups.png")));

    TKQZRCsmCntRgsRstnInfo users;
    users.csmctrgs_mark = 3;
    users.csmctrgs_dsc = {"Ada", "Bram", "Cleo", "Dirk", "Eva", "Finn", "Meg"};
    TDlgCmRtLmtUIdInfo uid(svc.LANG_DIC(), &svc.user);
    uid.to_ShowData(rec, &users);
    // Seven names in three rows, with three to a row and the last row holding one.
    EXPECT_EQ(uid.LstVw_List->topLevelItemCount(), 3);
    EXPECT_EQ(uid.Lbl_Note->text(), svc.LANG_DIC().ZRCSMCT_RLM_UIDINA);
    uid.show();
    EXPECT_TRUE(kqShotIfAsked(uid, QStringLiteral("csm_info_limit_users.png")));

    TDlgCmRwdIfFq fq(svc.LANG_DIC());
    fq.set_RwdInfo(&rec->zrcsmct_rwdmng);
    EXPECT_EQ(fq.Edt_FQ_RwdMny_1->text(), "150,000");
    // The record has a row for rank 1 alone, and the missing rank is shown as 0 instead of being
    // left empty.
    EXPECT_EQ(fq.Edt_FQ_RwdMny_2->text(), "0");
    fq.show();
    EXPECT_TRUE(kqShotIfAsked(fq, QStringLiteral("csm_info_reward_series.png")));
    TKQZRCsmCntRwdMng table;
    table.CsmCt_Type = 12;
    // Selects the forfeit sentence checked below.
    table.Is_RwdRulVad = true;
    for (const TKQZRCsmCntRwdInfo& i : {TKQZRCsmCntRwdInfo{1, 50000, 0}, TKQZRCsmCntRwdInfo{2, 30000, 0},
                                        TKQZRCsmCntRwdInfo{-1, 5000, 0}, TKQZRCsmCntRwdInfo{-2, 8000, 0}})
        table.add_OneRwdInfo(i);
    TDlgCmRwdIfPdb pdb(svc.LANG_DIC());
    pdb.set_RwdInfo(1, &table);
    // The popup lists the rows the table has, here two ranks and two rounds, and adds none for the
    // other rounds.
    EXPECT_EQ(pdb.LstVw_RwdPrew->topLevelItemCount(), 4);
    EXPECT_EQ(pdb.Lab_RwdFbd->text(), svc.LANG_DIC().ZRCSMCT_RWDFBD_CC);
    pdb.show();
    EXPECT_TRUE(kqShotIfAsked(pdb, QStringLiteral("csm_info_reward_twoside.png")));
}

// A series takes one nickname at a time on its management page, and its export menu depends on the
// list chosen beforehand.
TEST_F(CsmInfoDialogs, TheSeriesOnBehalfRegistrationAndTheExportMenu)
{
    svc.user.user_typestr = QStringLiteral("000001");
    TKQZRCsmCntClrInfo* rec = addContest(11, 2, false);
    auto* d = open<TDlgCsmCtIFPsFanQi>(rec);
    d->doMng_ShowMngPage();
    // A series has three sheets with buttons, 0 to 2, so management comes at 3.
    EXPECT_EQ(d->page(), 3);
    EXPECT_TRUE(d->Pnl_MngRgsUs->isVisible()) << "registration paused";
    // Trimmed, this is the Ada who is registered on the first side, so the dialog can refuse
    // without asking the service.
    d->Edt_MngRgsUsNick->setText("  Ada ");
    d->SBtn_MngUsRgs->click();
    EXPECT_TRUE(host->sent.isEmpty()) << "already registered";
    d->Edt_MngRgsUsNick->setText("  Gil ");
    d->SBtn_MngUsRgs->click();
    EXPECT_EQ(host->sent, QStringList({"behalf 1 Gil"}));
    // Leaves the management page, so that the check after the reply proves the dialog went back by
    // itself.
    d->to_SelPage(d->tsbtn_list[0]);
    d->doRec_Mng_URgsOpe(rec->zrcsmct_seqid, 1, 0, {"Gil"}, {});
    EXPECT_EQ(g_said.last(), svc.LANG_DIC().MSG_VRGMINFOUPOK.trimmed());
    EXPECT_EQ(d->page(), 3) << "back on the management page";
    EXPECT_EQ(d->Lbl_SysIf->text(), svc.LANG_DIC().MSG_OPE_OK);
    shot("series_manage");

    // A menu choice before any export button does nothing; a button names its list.
    const int said = int(g_said.size());
    // -1 means that no list has been chosen yet, and the menu action has to do nothing in that
    // state.
    EXPECT_EQ(d->dt_ope, -1);
    d->PMnu_DtOut->findChild<QAction*>("MnuDt_ToTxt")->trigger();
    EXPECT_EQ(int(g_said.size()), said);
    d->to_SelPage(d->tsbtn_list[2]);
    // The button records which list is meant and opens the menu. The click returns with the menu
    // still open, so the test closes it and triggers the action directly.
    d->SBtn_DtOut_Vtb->click();
    EXPECT_EQ(d->dt_ope, TDlgCsmCtIfInterface::DtHisVtb);
    d->PMnu_DtOut->close();
    d->PMnu_DtOut->findChild<QAction*>("MnuDt_ToTxt")->trigger();
    // A contest in stage 2 has no pairings, so the export ends in a message and needs no file.
    EXPECT_EQ(g_said.last(), svc.LANG_DIC().DTT_MSG_NODTT.trimmed()) << "no pairings to export";
}

// Which sheet and which pressed button each showing leaves: a button's sheet presses it
// alone, the management sheet (no button) releases them all, a button that is not a page
// button changes nothing, and a fill comes back to the first page.
TEST_F(CsmInfoDialogs, EachShowingLeavesItsSheetAndButton)
{
    svc.user.user_typestr = QStringLiteral("000001");
    TKQZRCsmCntClrInfo* rec = addContest(12, 3, false);
    auto* d = open<TDlgCsmCtIFPsDbSetDt>(rec);
    ASSERT_EQ(d->tsbtn_list.size(), 5);
    // Writes the buttons' states as one digit each, so "00001" means that the fifth alone is
    // pressed and a mismatch shows the whole row at once.
    const auto pressed = [d] {
        QString s;
        for (QToolButton* b : d->tsbtn_list)
            s += b->isChecked() ? '1' : '0';
        return s;
    };
    struct Case
    {
        const char* name;
        std::function<void()> show;
        int page;
        const char* pressed;
    };
    // The cases run in this order on one dialog and build on each other: the third expects page 5
    // with no button pressed because the second left it so.
    const Case cases[] = {
        {"the last button's sheet", [d] { d->to_SelPage(d->tsbtn_list[4]); }, 4, "00001"},
        {"the management sheet", [d] { d->SBtn_Lft_ToMng->click(); }, 5, "00000"},
        {"not a page button", [d] { d->to_SelPage(d->SBtn_Lft_ReFresh); }, 5, "00000"},
        {"a click on a page button", [d] { d->tsbtn_list[1]->click(); }, 1, "01000"},
        {"a fill", [d, rec] { d->to_ShowCntClrInfo(rec); }, 0, "10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        EXPECT_EQ(d->page(), c.page);
        // The page number is checked against the widget really on top, so the two cannot drift
        // apart.
        EXPECT_EQ(d->tbsht_list[d->page()], d->PgCtrl_Pages->currentWidget());
        EXPECT_EQ(pressed(), QString::fromLatin1(c.pressed));
    }
}

// Every value of the information dialogs shows whole, the longest draw handling too.
TEST_F(CsmInfoDialogs, EveryValueShowsWhole)
{
    // Each round needs a contest of its own, so the serial rises through all six combinations of
    // type and draw handling.
    qint32 serial = 0;
    for (const qint32 type : {11, 12})
        for (const qint32 draw : {1, 2, 3}) {
            SCOPED_TRACE(QStringLiteral("type %1 draw %2").arg(type).arg(draw).toStdString());
            TKQZRCsmCntClrInfo* rec = addContest(type, 2, true, ++serial);
            // Changed in the model's record before the fill, which reads the text from there.
            rec->zrcsmct_stdoffopk = draw;
            dlg.reset(KQMakeCsmInfoDialog(type, *host));
            ASSERT_NE(dlg, nullptr);
            dlg->show();
            dlg->to_ShowCntClrInfo(rec);
            // The fields get their final widths once the layout has run, and measuring earlier
            // would use the wrong ones.
            QCoreApplication::processEvents();
            int seen = 0;
            for (const QLineEdit* e : dlg->findChildren<QLineEdit*>()) {
                // Values stand in read-only fields. Input fields, hidden ones and empty ones have
                // nothing to be cut off.
                if (!e->isReadOnly() || !e->isVisibleTo(dlg.get()) || e->text().isEmpty())
                    continue;
                ++seen;
                // The width left for text is the field less its frame on both sides and four more
                // pixels. With a frame of 2, a field 120 wide has room for 112.
                const int room = e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) - 4;
                EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), room)
                    << e->objectName().toStdString() << ": " << e->text().toStdString();
            }
            // Without this the test would pass when the loop finds no field to measure.
            EXPECT_GT(seen, 5);
        }
}
