// The information dialogs of group two-side, group relay and multi-round contests
// beside a stand-in host: the fill from a record, the controls by role and stage, the
// registration with the computer's identifier, the teams' detail buttons, the
// on-behalf team, the champion's money, the end-normally answers, the reward popups;
// and every page rendered for a look.
#include "area/custom/CDlgCmRwdIfGrp.h"
#include "area/custom/CDlgCsmCtIFGrpDbSetDt.h"
#include "area/custom/CDlgCsmCtIFGrpPsCheg.h"
#include "area/custom/CDlgCsmCtIFPsItRdMt.h"
#include "area/custom/CKQCsmInfoTypes.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"
#include "core/CKQGoUserInfo.h"
#include "KQCsmInfoStandIn.h"

#include "contest/KQContestFixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Both hosts of the dialogs; every request is written down.
class GrpStandInHost : public TKQCsmInfoStandIn, public IKQCsmInfoGrpHost
{
public:
    using TKQCsmInfoStandIn::TKQCsmInfoStandIn;
    // Requests leave only a short word in sent, so a test can compare the whole list with what it
    // expects. The contest identifier is dropped, and a wrong one would go unnoticed here.
    void info_EndNormally(const QString&) override { sent << "end"; }
    // Notes the mark and how many groups were passed, not which ones: mark 1 with an empty list
    // becomes "validate 1 0".
    void info_Validate(const QString&, qint32 mark, const QList<qint32>& gpids) override
    {
        sent << QStringLiteral("validate %1 %2").arg(mark).arg(gpids.size());
    }
    void info_InjectChampion(const QString&, qint64 amount, const QString& champion) override
    {
        sent << QStringLiteral("champion %1 %2").arg(amount).arg(champion);
    }
    QString info_GroupName(qint32 gpid) const override { return QStringLiteral("Club %1").arg(gpid); }
    QString info_GamingRooms(const QString&) const override { return rooms; }
    // Both the result and the text are set by the test beforehand. In the cases below, a counted
    // contest registers at once on 0, shows the text and stops on 1, and asks the user on 2.
    int info_MachineId(QString& message) override
    {
        message = idMessage;
        return idResult;
    }
    // The attempt is noted before the result is given, so "id program" stands in sent even when
    // idProgram is false and the start fails.
    bool info_StartIdProgram(QWidget*) override
    {
        sent << "id program";
        return idProgram;
    }
    void info_RefuseIdProgram() override { sent << "id refused"; }

    // A test changes these between clicks to steer the next answer. As set here, no room is in
    // play, the identifier is known and the program cannot be started.
    QString rooms, idMessage;
    int idResult = 0;
    bool idProgram = false;
};

// One host object plays both interfaces. The fixture's helpers put a contest into its model, open
// a dialog on the stored record and draw the pages; tests then change that record and fill the
// dialog again.
class CsmInfoGrpDialogs : public TKQCsmInfoFixture<GrpStandInHost>
{
protected:
    // A contest of type 13, 14 or 15 in the store with registrants, money and pairings.
    TKQZRCsmCntClrInfo* addContest(qint32 type, qint32 stage, int teams = 2)
    {
        // The code becomes the third field of the identifier: type 14 gives
        // "2~0~81~owner~2026-12-27~20:00~1". Neither stage nor team count enters it, so two
        // contests of one type are given the same text.
        const qint32 code = type == 13 ? 71 : type == 14 ? 81 : 91;
        TKQZRContestInfo b;
        b.set_ContestSeqID(QStringLiteral("2~0~%1~owner~2026-12-27~20:00~1").arg(code));
        b.zrcnt_name = type == 13   ? QStringLiteral("Riverside against Hilltop")
                       : type == 14 ? QStringLiteral("Spring relay")
                                    : QStringLiteral("Winter open");
        b.zrcnt_nowstage = stage;
        b.zrcnt_stg_Isactive = true;
        b.zrcnt_year = QStringLiteral("2026");
        b.zrcnt_bgdate = QStringLiteral("12-27");
        b.zrcnt_bgtime = QStringLiteral("20:00");
        b.zrcnt_csm_maxct = 4;
        // The base record goes into the model first; the detail record below takes over its
        // identifier and name, which ties the two together.
        host->model.rec_NewCsmCtBaseInfo(b);
        TKQZRCsmCntClrInfo r;
        r.zrcsmct_seqid = b.zrcnt_seqid;
        r.zrcsmct_name = b.zrcnt_name;
        r.zrcsmct_owuserid = QStringLiteral("owner");
        r.zrcsmct_owusernick = QStringLiteral("Organiser Olga");
        r.zrcsmct_cttype = type;
        r.zrcsmct_chstype = 0;
        r.zrcsmct_rndcount = 5;
        // A round is under way only at stage 3; any other stage starts with round 0.
        r.zrcsmct_nowround = stage == 3 ? 3 : 0;
        r.zrcsmct_stdoffopk = 1;
        r.zrcsmct_nowstage = stage;
        r.zrcsmct_stgisactive = true;
        r.zrcsmct_gdbrgsstus = 1;
        r.zrcsmct_rstfee = 1000;
        // Type 15 has no teams, so its count is 0 whatever the teams argument says.
        r.zrcsmct_setcount = type == 15 ? 0 : teams;
        const QStringList names{"Riverside Club", "Hilltop Club", "East Lake", "West Hill"};
        // Two kinds of limit: mark 1 carries the two bounds 1 and 14, mark 3 a list of names. An
        // entry left as constructed stands for no limit.
        TKQZRCsmCntRgsRstnInfo grades;
        grades.csmctrgs_mark = 1;
        grades.csmctrgs_dsc = {"1", "14"};
        TKQZRCsmCntRgsRstnInfo named;
        named.csmctrgs_mark = 3;
        named.csmctrgs_dsc = {"Ivo", "Nadia"};
        if (type == 15) {
            r.zrcsmct_rrgslist = {TKQZRCsmCntRgsRstnInfo{}};
        } else {
            // Names and limits are cut to the same length so that they stay in step by team. With
            // two teams, side 1 is open and side 2 has the grade limit; with four, team 3 also has
            // the list of names.
            r.zrcsmct_gpnmlist = names.mid(0, teams);
            r.zrcsmct_rrgslist = {TKQZRCsmCntRgsRstnInfo{}, grades, named, TKQZRCsmCntRgsRstnInfo{}};
            r.zrcsmct_rrgslist = r.zrcsmct_rrgslist.mid(0, teams);
        }
        r.zrcsmct_owusfund = 500000;
        // The organiser's money backs a champion by name in type 15, but a team by its number in
        // the other types. The injected money further down follows the same rule.
        r.zrcsmct_owasgwin = type == 15 ? QStringLiteral("Aiko") : QStringLiteral("1");
        r.zrcsmct_pmtjnvnt = true;
        // The smallest amount that may be injected; the champion cases rely on 5,000 falling below
        // it and 20,000 above.
        r.zrcsmct_injetmin = 10000;
        r.zrcsmct_allnote = QStringLiteral("Two clubs, one board each round.\nThe side with more wins takes the cup.");
        r.zrcsmct_stgnote = QStringLiteral("Registration until Friday evening");
        r.zrcsmct_tmrule.tm_all = 1200;
        r.zrcsmct_tmrule.tm_scnd = 30;
        r.zrcsmct_tmrule.tm_scount = 3;
        r.zrcsmct_rwdmng.Is_RwdRulVad = true;
        r.zrcsmct_rwdmng.add_OneRwdInfo(TKQZRCsmCntRwdInfo{1, 150000, 0});
        r.zrcsmct_rwdmng.add_OneRwdInfo(TKQZRCsmCntRwdInfo{2, 60000, 0});
        // Rank 0 is the entry for everyone without a rank of their own; the reward list shows it
        // with a caption in place of a number.
        if (type == 15)
            r.zrcsmct_rwdmng.add_OneRwdInfo(TKQZRCsmCntRwdInfo{0, 5000, 0});
        const char* nicks[] = {"Aiko", "Mei", "Jonas", "Pavel", "Rosa", "Ivo", "Nadia", "Omar"};
        const qint32 scores[] = {25, 20, 15, 15, 10, 5, 0, 0};
        for (int i = 0; i < 8; ++i) {
            // Registrants are dealt out in turn: with three teams, u0 to u7 go to 1, 2, 3, 1, 2,
            // 3, 1, 2. In type 15 all share side 0.
            const QString side = type == 15 ? QStringLiteral("0") : QString::number(i % teams + 1);
            TKQZRCsmCntUserInfo u = kqRegistrant(QStringLiteral("u%1").arg(i), side);
            u.csmctuser_nick = QLatin1String(nicks[i]);
            // Type 15 scores are held in tenths, so 25 is shown as 2.5. For teams the value is
            // spread out instead, from 1500 for u0 to 1759 for u7.
            u.csmctuser_score = type == 15 ? scores[i] : 1500 + 37 * i;
            // Only a type 15 registrant with a score gets a place: u0 to u5 take 1 to 6, while u6
            // and u7 keep 0.
            u.csmctuser_seqnum = type == 15 && scores[i] ? i + 1 : 0;
            r.add_OneRgsUsInfo(u, false);
        }
        // Money backs only the first two teams or champions, so a list filtered to team 3 or 4
        // comes out empty.
        r.add_OneIjtInfo({"x1", "Xavier", 40000, type == 15 ? "Aiko" : "1"});
        r.add_OneIjtInfo({"x2", "Yara", 30000, type == 15 ? "Mei" : "2"});
        // From here on the stored record is the one that counts: pairings are added to it, and
        // tests change it through the returned pointer before filling a dialog again.
        TKQZRCsmCntClrInfo* stored = host->model.rec_OneCsmCntClrInfo(r);
        // The first two pairings belong to round 1 and go to the history, the other two to round 2
        // and the current table. Each takes two neighbours: i = 3 pairs u6 Nadia with u7 Omar.
        const qint32 states[] = {5, 5, 4, 0};
        for (int i = 0; i < 4; ++i) {
            TKQZRCntUsVsTableInfo e;
            e.usvt_gmid = QStringLiteral("g%1").arg(i + 1);
            e.usvt_ctrnd = i < 2 ? 1 : 2;
            e.usvt_usid_1 = QStringLiteral("u%1").arg(2 * i);
            e.usvt_usnick_1 = QLatin1String(nicks[2 * i]);
            e.usvt_usid_2 = QStringLiteral("u%1").arg(2 * i + 1);
            e.usvt_usnick_2 = QLatin1String(nicks[2 * i + 1]);
            e.usvt_gmstus = states[i];
            (i < 2 ? stored->zrcsmct_hisvtlist : stored->zrcsmct_nowvtlist) << e;
        }
        return stored;
    }
    template <class D>
    D* open(const TKQZRCsmCntClrInfo* c)
    {
        // The host is passed twice because it serves as both the common and the group interface.
        // The fixture's dlg owns the dialog; the returned pointer is only borrowed.
        auto* d = new D(*host, *host);
        dlg.reset(d);
        d->show();
        d->to_ShowCntClrInfo(c);
        return d;
    }
    void shoot(TDlgCsmCtIfInterface* d, const QString& name)
    {
        // Walks the pages by their buttons and lets pending events run, so that layout and
        // painting are done before the picture is taken. File numbers start at 1.
        for (int i = 0; i < d->tsbtn_list.size(); ++i) {
            d->to_SelPage(d->tsbtn_list[i]);
            QApplication::processEvents();
            EXPECT_TRUE(kqShotIfAsked(*d, QStringLiteral("csminfo_%1_%2.png").arg(name).arg(i + 1)));
        }
        // The management page is opened directly, without its button, so it is drawn even for a
        // user to whom that button is hidden.
        d->doMng_ShowMngPage();
        EXPECT_TRUE(kqShotIfAsked(*d, QStringLiteral("csminfo_%1_mng.png").arg(name)));
    }
};

} // namespace

TEST_F(CsmInfoGrpDialogs, TheTypesMakeTheirDialogs)
{
    const std::pair<qint32, qint32> types[] = {{13, 67}, {14, 68}, {15, 69}};
    for (const auto& [type, id] : types) {
        std::unique_ptr<TDlgCsmCtIfInterface> d(KQMakeCsmInfoDialog(type, *host));
        // A null here must end the test, since the next line dereferences the pointer.
        ASSERT_NE(d, nullptr) << type;
        EXPECT_EQ(d->dlgId(), id);
    }
}

TEST_F(CsmInfoGrpDialogs, GroupTwoSideRegistrationAndTheComputersIdentifier)
{
    TKQZRCsmCntClrInfo* c = addContest(13, 2);
    auto* d = open<TDlgCsmCtIFGrpDbSetDt>(c);
    EXPECT_TRUE(d->RBtn_Rgs_1->isChecked());
    EXPECT_TRUE(d->SBtn_BsIf_Rgs->isEnabled());
    // isHidden asks whether the widget itself was hidden. isVisible would also be false for a
    // widget on a page that is not in front, and so could not tell the two sides apart.
    EXPECT_TRUE(d->SBtn_BsIf_UsLmtA->isHidden()) << "no limit on side 1";
    EXPECT_FALSE(d->SBtn_BsIf_UsLmtB->isHidden());
    EXPECT_TRUE(d->SBtn_Lft_ToMng->isHidden()) << "not a contest manager";
    EXPECT_FALSE(d->SBtn_FdIf_Bet->isEnabled());

    // One row holds the contest's counted mark, the host's identifier answer, the button pressed
    // in the message box and whether the program starts, then the requests and timer state
    // expected. Answer 1 agrees and 2 declines.
    struct Case
    {
        const char* what;
        qint32 vdst;
        int idResult;
        const char* idMessage;
        int answer;
        bool program;
        QStringList sent;
        bool timer;
    };
    // The first row keeps an identifier result of 2 on purpose: with the mark at 0 the
    // registration still goes out, which shows that the identifier does not hold it back.
    const Case cases[] = {
        {"not counted for subsidy: sent at once", 0, 2, "register?", 1, true, {"register 2"}, false},
        {"counted, identifier known", 1, 0, "", 1, true, {"register 2"}, false},
        {"counted, a message", 1, 1, "no disk", 1, true, {}, false},
        {"counted, refused to register the computer", 1, 2, "register?", 2, true, {"id refused"}, false},
        {"counted, the program starts", 1, 2, "register?", 1, true, {"id program"}, true},
        {"counted, no program beside the client", 1, 2, "register?", 1, false, {"id program"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c->zrcsmct_mngvdst = k.vdst;
        host->idResult = k.idResult;
        host->idMessage = QLatin1String(k.idMessage);
        host->idProgram = k.program;
        host->sent.clear();
        g_said.clear();
        g_answer = k.answer;
        // Filling again brings the registration controls back after the previous row, and makes
        // the dialog take up the changed mark.
        d->to_ShowCntClrInfo(c);
        // Stopped before the click, so that a timer found running afterwards can only have been
        // started by this registration.
        d->Timer1.stop();
        QTest::mouseClick(d->RBtn_Rgs_2, Qt::LeftButton);
        QTest::mouseClick(d->SBtn_BsIf_Rgs, Qt::LeftButton);
        EXPECT_EQ(host->sent, k.sent);
        EXPECT_EQ(d->Timer1.isActive(), k.timer);
        if (!k.program) {
            EXPECT_EQ(d->Lbl_SysIf->text(), svc.LANG_DIC().KQR_SGSVT2);
            EXPECT_EQ(g_said.last(), svc.LANG_DIC().KQR_SGSVT2.trimmed());
            EXPECT_TRUE(d->SBtn_BsIf_Rgs->isEnabled()) << "the user may try again";
        }
    }
    // Five seconds after the program started, the registration is offered again.
    d->Timer1Timer();
    EXPECT_TRUE(d->RBtn_Rgs_1->isEnabled());
    EXPECT_TRUE(d->SBtn_BsIf_Rgs->isEnabled());
    g_answer = 1;

    // A registrant of side 2 sees side 2 checked and cannot register again.
    TKQZRCsmCntUserInfo me = kqRegistrant(QStringLiteral("me"), "2");
    // The identifier "me" is that of the signed-in user, which is how the dialog finds its own
    // side. The record alone changes nothing on screen until the next fill.
    c->add_OneRgsUsInfo(me, false);
    d->to_ShowCntClrInfo(c);
    EXPECT_TRUE(d->RBtn_Rgs_2->isChecked());
    EXPECT_FALSE(d->SBtn_BsIf_Rgs->isEnabled());
    shoot(d, "gdb");
}

TEST_F(CsmInfoGrpDialogs, GroupTwoSideManagementByStage)
{
    // Signed in before the dialog is opened, because the role decides during the fill whether the
    // management button is shown.
    signIn("000001");
    TKQZRCsmCntClrInfo* c = addContest(13, 3);
    auto* d = open<TDlgCsmCtIFGrpDbSetDt>(c);
    EXPECT_FALSE(d->SBtn_Lft_ToMng->isHidden());
    // At stage 3 a manager may end the contest, but editing limits, counting for subsidy and
    // paying it are all closed.
    EXPECT_TRUE(d->SBtn_GdbNmOver->isEnabled());
    EXPECT_FALSE(d->SBtn_Mng_EdRgs->isEnabled());
    EXPECT_FALSE(d->SBtn_Mng_ToVd->isEnabled());
    EXPECT_FALSE(d->SBtn_Mng_VdOk->isEnabled());
    // A room still in play stops the end.
    host->rooms = QStringLiteral("12");
    QTest::mouseClick(d->SBtn_GdbNmOver, Qt::LeftButton);
    EXPECT_TRUE(host->sent.isEmpty());
    host->rooms.clear();
    QTest::mouseClick(d->SBtn_GdbNmOver, Qt::LeftButton);
    EXPECT_EQ(host->sent, QStringList{"end"});
    // Remembers that this dialog asked for the end. The answer below then brings a box, while one
    // that was not asked for here does not.
    EXPECT_TRUE(d->is_doNmCtOver);
    // The record is moved to its ended state before the answer arrives, since the handler sets the
    // buttons from what the record says at that moment.
    c->zrcsmct_nowstage = 99;
    c->zrcsmct_mngvdst = 1;
    g_said.clear();
    d->doRec_Mng_NmOverOk(c->zrcsmct_seqid);
    EXPECT_EQ(g_said, QStringList{svc.LANG_DIC().MSG_VRGMINFOUPOK.trimmed()});
    EXPECT_TRUE(d->SBtn_CntDestroy->isEnabled());
    EXPECT_FALSE(d->SBtn_CntPreDel->isEnabled());
    EXPECT_TRUE(d->SBtn_Mng_VdOk->isEnabled()) << "over and counted: the subsidy can be paid";
    d->doMng_ShowMngPage();
    EXPECT_TRUE(kqShotIfAsked(*d, QStringLiteral("csminfo_gdb_manager.png")));
    // An end made elsewhere wakes a waiting dialog without a box.
    g_said.clear();
    // Locks the dialog as if a request were pending; the answer has to unlock the pages even
    // though the end was not requested here.
    d->setCtrlSk_Enb(false, QStringLiteral("waiting"));
    d->doRec_Mng_NmOverOk(c->zrcsmct_seqid);
    EXPECT_TRUE(g_said.isEmpty());
    EXPECT_TRUE(d->PgCtrl_Pages->isEnabled());

    // Before play: counting for subsidy needs two group limits.
    TKQZRCsmCntClrInfo* open2 = addContest(13, 2);
    d->to_ShowCntClrInfo(open2);
    host->sent.clear();
    QTest::mouseClick(d->SBtn_Mng_ToVd, Qt::LeftButton);
    EXPECT_TRUE(host->sent.isEmpty());
    // Groups 401 and 402 supply the two limits that were missing, so the same click that sent
    // nothing before now goes through.
    open2->mngvd_DoUpdRgsLmt(0, 401, 402);
    QTest::mouseClick(d->SBtn_Mng_ToVd, Qt::LeftButton);
    EXPECT_EQ(host->sent, QStringList{"validate 1 0"});
    d->doRec_Mng_CtVdOk(open2->zrcsmct_seqid);
    EXPECT_EQ(open2->zrcsmct_mngvdst, 0) << "the store's answer is the link's";
}

TEST_F(CsmInfoGrpDialogs, GroupRelayTeamsAndTheirDetailButtons)
{
    TKQZRCsmCntClrInfo* four = addContest(14, 2, 4);
    auto* d = open<TDlgCsmCtIFGrpPsCheg>(four);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d->SBtn_BsIf_UsLmt[i]->text(), svc.LANG_DIC().CAP_ClrInfo_N) << "team " << i + 1;
        EXPECT_FALSE(d->Edt_BsIf_Set[i]->isHidden());
    }
    EXPECT_EQ(d->Cbx_BsIf_RgSet->count(), 4);
    // The second list starts on index 1, which is team 2, and so holds just Yara's entry. Index 2
    // is team 3, which nobody backs.
    EXPECT_EQ(d->CBx_FdIf_IjtIfSetB->currentIndex(), 1);
    EXPECT_EQ(d->LstVw_FdIf_IjtIfSetB->topLevelItemCount(), 1) << "team 2's money";
    // A choice in a list box refills that list at once.
    d->CBx_FdIf_IjtIfSetB->setCurrentIndex(2);
    EXPECT_EQ(d->LstVw_FdIf_IjtIfSetB->topLevelItemCount(), 0);
    shoot(d, "gpg4");

    // Three teams after four: team 4 is gone everywhere.
    TKQZRCsmCntClrInfo* three = addContest(14, 2, 3);
    // Sharing the identifier makes this the same contest with a team fewer, so whatever the
    // four-team fill left behind has to be cleared.
    three->zrcsmct_seqid = four->zrcsmct_seqid;
    d->to_ShowCntClrInfo(three);
    EXPECT_FALSE(d->Edt_BsIf_Set[2]->isHidden());
    EXPECT_TRUE(d->Edt_BsIf_Set[3]->isHidden());
    EXPECT_TRUE(d->Lbl_UsIf_RgsLst[3]->isHidden());
    // Hiding the list is not enough: its rows from the earlier fill, Pavel and Omar, must be gone
    // too.
    EXPECT_EQ(d->LstVw_UsIf_RgsLst[3]->topLevelItemCount(), 0);

    // On behalf: the fourth mark sends team 4, a click on a team's name checks it.
    signIn("000001");
    TKQZRCsmCntClrInfo* paused = addContest(14, 2, 4);
    // The contest is paused before the fill, so the on-behalf controls are set for that state.
    paused->zrcsmct_stgisactive = false;
    d->to_ShowCntClrInfo(paused);
    d->doMng_ShowMngPage(true);
    // Spaces around a name are trimmed and the blank line is skipped, so this text is sent as
    // "Zoe,Quinn".
    d->Memo_MUsNkLst->setPlainText(QStringLiteral(" Zoe \n\nQuinn"));
    QTest::mouseClick(d->Lbl_MngRgs[3], Qt::LeftButton);
    EXPECT_TRUE(d->RBtn_MURgs[3]->isChecked());
    EXPECT_FALSE(d->RBtn_MURgs[0]->isChecked()) << "the marks are one choice";
    QTest::mouseClick(d->SBtn_MngUsRgs, Qt::LeftButton);
    EXPECT_EQ(host->sent.last(), "behalf 4 Zoe,Quinn");
    // The answer splits the names into two lists; Quinn, from the second, must still stand in the
    // box afterwards.
    d->doRec_Mng_URgsOpe(paused->zrcsmct_seqid, 4, 0, {"Zoe"}, {"Quinn"});
    EXPECT_TRUE(d->Memo_MUsNkLst->toPlainText().contains(QStringLiteral("Quinn")));

    TDlgCmRwdIfGpg rwd(svc.LANG_DIC());
    // With 2 passed, the third amount field is hidden. Amounts are shown with grouped digits,
    // 150000 as "150,000".
    rwd.set_RwdInfo(0, 2, &paused->zrcsmct_rwdmng);
    rwd.show();
    EXPECT_TRUE(rwd.Edt_Gpg_RwdMny[2]->isHidden());
    EXPECT_EQ(rwd.Edt_Gpg_RwdMny[0]->text(), "150,000");
    EXPECT_TRUE(kqShotIfAsked(rwd, QStringLiteral("csminfo_gpg_reward.png")));
}

TEST_F(CsmInfoGrpDialogs, MultiRoundStandingAndChampionMoney)
{
    TKQZRCsmCntClrInfo* c = addContest(15, 2);
    // The small initial is deliberate: an order by character code would put "jonas" after "Mei".
    // It is added before the dialog opens so that the first fill includes it.
    c->add_OneIjtInfo({"x3", "Zed", 10000, "jonas"});
    auto* d = open<TDlgCsmCtIFPsItRdMt>(c);
    // Stops the test if rows are missing, because rows 0 and 7 are dereferenced below.
    ASSERT_EQ(d->LstVw_UsIf_RgsLst->topLevelItemCount(), 8);
    // The money by the champion it backs, letters compared without their case.
    QStringList backed;
    for (int i = 0; i < d->LstVw_FdIf_IjtIf->topLevelItemCount(); ++i)
        backed << d->LstVw_FdIf_IjtIf->topLevelItem(i)->text(3);
    EXPECT_EQ(backed, (QStringList{"Aiko", "jonas", "Mei"}));
    QTreeWidgetItem* first = d->LstVw_UsIf_RgsLst->topLevelItem(0);
    // The score is written with the locale's decimal sign, so the expected text is built from it
    // and the test holds under a comma as well.
    const QString point = QLocale().decimalPoint();
    EXPECT_EQ(first->text(1), "Aiko");
    EXPECT_EQ(first->text(2), QStringLiteral("2") + point + QStringLiteral("5"));
    // Omar is last, with no score and place 0, which is shown as a dash.
    EXPECT_EQ(d->LstVw_UsIf_RgsLst->topLevelItem(7)->text(3), "-");
    EXPECT_FALSE(d->Edt_FdIf_OwDtWin->isHidden());

    struct Case
    {
        const char* champion;
        const char* amount;
        QStringList sent;
    };
    // No champion, then an amount below the minimum of 10,000: neither sends anything. In the last
    // row the name is trimmed and the grouped "20,000" is read as 20000.
    const Case cases[] = {
        {"", "20,000", {}},
        {"Mei", "5,000", {}},
        {" Mei ", "20,000", {"champion 20000 Mei"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.champion);
        host->sent.clear();
        // Each row starts from a fresh fill, so the name, the amount and the button's state do not
        // carry over from the one before.
        d->to_ShowCntClrInfo(c);
        d->Edt_FdIf_SelfDtWin->setText(QLatin1String(k.champion));
        d->Edt_FdIf_IJtCut->setText(QLatin1String(k.amount));
        QTest::mouseClick(d->SBtn_FdIf_IJtMny, Qt::LeftButton);
        EXPECT_EQ(host->sent, k.sent);
    }
    // The accepted request of the last row keeps the button locked until its answer comes, which
    // guards against sending the money twice. The answer unlocks it and sets the amount back to 0.
    EXPECT_FALSE(d->SBtn_FdIf_IJtMny->isEnabled());
    d->doRec_IjtCtOk(c->zrcsmct_seqid, "me", "Meg", "20000", "Mei");
    EXPECT_TRUE(d->SBtn_FdIf_IJtMny->isEnabled());
    EXPECT_EQ(d->Edt_FdIf_IJtCut->text(), "0");
    shoot(d, "prt");

    // The organiser sees no champion, amount or inject button.
    svc.user.user_id = QStringLiteral("owner");
    d->to_ShowCntClrInfo(c);
    EXPECT_TRUE(d->Edt_FdIf_SelfDtWin->isHidden());
    EXPECT_TRUE(d->SBtn_FdIf_IJtMny->isHidden());

    TDlgCmRwdIfPrt rwd(svc.LANG_DIC());
    rwd.set_RwdInfo(1, &c->zrcsmct_rwdmng);
    rwd.show();
    ASSERT_EQ(rwd.LstVw_RwdInfo->topLevelItemCount(), 3);
    // The third row is the entry with rank 0, hence the caption here instead of a rank.
    EXPECT_EQ(rwd.LstVw_RwdInfo->topLevelItem(2)->text(1), svc.LANG_DIC().ZRCSMCT_CAP_OTH);
    EXPECT_EQ(rwd.Lab_RwdFbd->text(), svc.LANG_DIC().ZRCSMCT_RWDFBD_CC);
    EXPECT_TRUE(kqShotIfAsked(rwd, QStringLiteral("csminfo_prt_reward.png")));
    TDlgCmRwdIfGdp gdp(svc.LANG_DIC());
    // The two-side popup is fed the same reward table; its second field must pick the entry of
    // rank 2, 60000.
    gdp.set_RwdInfo(0, &c->zrcsmct_rwdmng);
    gdp.show();
    EXPECT_EQ(gdp.Edt_Gdb_RwdMny_2->text(), "60,000");
    EXPECT_TRUE(kqShotIfAsked(gdp, QStringLiteral("csminfo_gdb_reward.png")));
}
