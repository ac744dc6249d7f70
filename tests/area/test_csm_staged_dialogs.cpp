// The creation wizards of group relay, multi-round and staged contests and the staged
// contest's information dialog beside stand-in hosts: Next refuses a bad page and
// stays, Finish sends the request of what the controls show and closes; the group
// relay's team count and chess type reach the request; the information dialog shows
// its management controls to contest managers only and registers. Every page is
// rendered for a look.
#include "area/custom/CDlgCsmCtCrtWizard.h"
#include "area/custom/CDlgCsmCtIFPlg.h"
#include "KQAreaDialogKit.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestInfo.h"
#include "core/CKQGoUserInfo.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Drives three creation wizards and one information dialog through their public controls, with
// in-memory hosts on the other side that keep whatever the dialogs ask for. The wizard host
// supplies a language table, one taken name and a copper balance, and collects creations and
// closings; the information host hands out a single record and logs requests as text lines. A test
// sets controls, emits the signal that a user's choice would emit, clicks, and then compares the
// host's lists with the page and the buttons. Replies are played by calling the dialog's doRec
// methods directly. The message box runner is shared by all dialogs, so the fixture sets it up
// before each test and takes it away afterwards.
class StandInWizardHost : public IKQCsmWizardHost
{
public:
    explicit StandInWizardHost(const TKQGOLangDic& lang) : m_lang(lang) {}
    const TKQGOLangDic& wiz_Lang() const override { return m_lang; }
    bool wiz_NameTaken(const QString& n) const override { return n == QStringLiteral("Spring Cup"); }
    qint64 wiz_Copper() const override { return 5000000; }
    bool wiz_EditLimit(qint32 cttype, TKQZRCsmCntRgsRstnInfo& limit) override
    {
        // Written through the reference, so the multi-round test can follow this entry from the
        // edit into the first limit of the creation request. The type is noted as well, to show
        // with which contest type the wizard asked.
        limit.csmctrgs_dsc = {QStringLiteral("401")};
        edited << cttype;
        return true;
    }
    void wiz_Create(const TKQZRCsmCreation& crt) override { created << crt; }
    void wiz_Closed(qint32 id) override { closed << id; }

    // Copies, in the order of arrival, so a request can still be read after the wizard has closed.
    QList<TKQZRCsmCreation> created;
    QList<qint32> closed, edited;

private:
    // A reference only: the table must outlive the host. The tests take it from a services object
    // that is set up before the host.
    const TKQGOLangDic& m_lang;
};

// Answers from rec, base, manager and copper at the moment of the call, so a test can change one
// of them between two clicks and the same dialog gets the new answer. Most requests leave one line
// in sent, which lets a single list comparison check content, order and number.
class StandInInfoHost : public IKQCsmPlgInfoHost
{
public:
    explicit StandInInfoHost(const TKQGOLangDic& lang) : m_lang(lang) {}
    const TKQGOLangDic& plg_Lang() const override { return m_lang; }
    const TKQZRCsmCntClrInfo* plg_Record(const QString& id) const override
    {
        // The pointer aims at the member itself: later changes of rec show through it, and it is
        // good for as long as the host lives. Another id gives null.
        return id == rec.zrcsmct_seqid ? &rec : nullptr;
    }
    const TKQZRContestInfo* plg_Base(const QString&) const override { return &base; }
    const TKQGoUserInfo* plg_User() const override { return nullptr; }
    QImage plg_ListIcon(qint32) const override { return QImage(); }
    bool plg_IsContestManager() const override { return manager; }
    // One flag answers both manager questions. Turning it on therefore opens the management page
    // and at the same time takes away the ready button, as the last part of the stage test
    // expects.
    bool plg_IsRoomManager() const override { return manager; }
    bool plg_InOwnGame(const QString&) const override { return false; }
    qint64 plg_Copper() const override { return copper; }
    QString plg_ErrorText(qint32 code) const override { return QStringLiteral("code %1").arg(code); }
    void plg_Register(const QString& id) override { sent << "register " + id; }
    // A bool is printed as a number here, so a declaration of readiness reads "ready 1" and its
    // withdrawal "ready 0".
    void plg_Ready(const QString&, bool ready) override { sent << QStringLiteral("ready %1").arg(ready); }
    void plg_Activate(const QString&, bool start) override { sent << QStringLiteral("activate %1").arg(start); }
    void plg_End(const QString&) override { sent << "end"; }
    void plg_PreDelete(const QString&, const QString& reason) override { sent << "predel " + reason; }
    void plg_Destroy(const QString&) override { sent << "destroy"; }
    void plg_RegisterUsers(const QString&, const QStringList& nicks) override { sent << "users " + nicks.join(','); }
    bool plg_DeleteRooms(const QString&, const QStringList&) override { return false; }
    void plg_OfferMoney(const QString& text) override { sent << "offer " + text; }
    void plg_ShowLimit(const TKQZRCsmCntClrInfo&, const TKQZRCsmCntRgsRstnInfo&) override { sent << "limit"; }
    void plg_Deleted() override { sent << "deleted"; }
    void plg_Closed() override { sent << "closed"; }

    TKQZRCsmCntClrInfo rec;
    TKQZRContestInfo base;
    bool manager = false;
    qint64 copper = 1000000;
    QStringList sent;

private:
    const TKQGOLangDic& m_lang;
};

// Makes a registrant from a stage and a score. Both stage fields get the same value and the wins
// are derived as stage - 1, so stage 3 gives 2 wins and stage 1 gives none; a stage below 1 would
// make the wins negative.
TKQZRCsmCntUserInfo user(const char* id, const char* nick, qint32 stage, qint32 score)
{
    TKQZRCsmCntUserInfo u;
    u.csmctuser_id = id;
    u.csmctuser_nick = nick;
    u.csmctuser_appwhich = "0";
    u.csmctuser_pgnowst = stage;
    u.csmctuser_pghisst = stage;
    u.csmctuser_score = score;
    u.csmctuser_wincunt = stage - 1;
    u.csmctuser_status = 1;
    return u;
}

// Makes a pairing in which the nicknames serve as user ids too. The winner follows from the
// status: 5 sets it to 1, any other status leaves -1, as for "g3" with status 4.
TKQZRCntUsVsTableInfo pairing(const char* gmid, qint32 round, const char* a, const char* b, qint32 status)
{
    TKQZRCntUsVsTableInfo p;
    p.usvt_gmid = gmid;
    p.usvt_ctrnd = round;
    p.usvt_usnick_1 = a;
    p.usvt_usnick_2 = b;
    p.usvt_usid_1 = a;
    p.usvt_usid_2 = b;
    p.usvt_gmstus = status;
    p.usvt_winner = status == 5 ? 1 : -1;
    return p;
}

class CsmStagedDialogs : public ::testing::Test
{
protected:
    void SetUp() override { kqTakeBoxes(); }
    // The runner is static, so without this reset the handler of these tests would stay in place
    // for other suites of the same program.
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }
    void shot(QWidget* w, const QString& name)
    {
        EXPECT_TRUE(kqShotIfAsked(*w, QStringLiteral("csm_") + name + QStringLiteral(".png")));
    }

    TKQAreaDialogServices svc;
    // The wizard and the check of its limit note read the same object, so the expected text
    // follows the rule's own figures and needs no change when they do.
    TKQZRContestDftRuleObj rule{QString()};
};

} // namespace

TEST_F(CsmStagedDialogs, StagedWizardGoesThroughItsPages)
{
    StandInWizardHost host(svc.LANG_DIC());
    TDlgCsmCtCrtPlg dlg(host, rule);
    // Has to come before the visibility checks: isVisible is false for every child of a dialog
    // that is not shown, and the check on the next line would then pass without proving anything.
    dlg.show();
    EXPECT_FALSE(dlg.Btn_Pres->isVisible());
    // The stage limits read as words with single blanks between them.
    EXPECT_EQ(dlg.Lbl_CtRdCutNote->text(),
              QStringLiteral(" ( between %1 and %2 )").arg(rule.cmt_plgstg_min).arg(rule.cmt_plgstg_max));
    // A taken name: the message and the suggestion, and the wizard stays.
    dlg.Edt_FQ_CtNm->setText(QStringLiteral("Spring Cup"));
    // The description starts empty, its placeholder only shown.
    EXPECT_TRUE(dlg.REdit_CtNote->toPlainText().isEmpty());
    EXPECT_FALSE(dlg.REdit_CtNote->placeholderText().isEmpty());
    dlg.REdit_CtNote->setPlainText(QStringLiteral("Games on Sundays."));
    dlg.Btn_Next->click();
    EXPECT_EQ(g_said.size(), 1);
    EXPECT_FALSE(dlg.Lbl_CtNameSgs->text().isEmpty());
    EXPECT_EQ(dlg.NtBk_All->currentIndex(), 0);

    dlg.Edt_FQ_CtNm->setText(QStringLiteral("Winter Ladder"));
    dlg.Edt_PrT_CtRdCut->setText(QStringLiteral("5"));
    dlg.Cbx_FQ_ChsTP->setCurrentIndex(1);
    // Qt emits activated for a choice by the user, not for setCurrentIndex. The test has to emit
    // it by hand, or the wizard's reaction to the new chess type would not run.
    emit dlg.Cbx_FQ_ChsTP->activated(1);
    EXPECT_TRUE(dlg.Cbx_FQ_SOffOpe->isEnabled());
    EXPECT_TRUE(dlg.ChkBx_ChsFullScreen->isChecked());
    shot(&dlg, QStringLiteral("plg_wizard_1"));
    dlg.Btn_Next->click();
    ASSERT_EQ(dlg.NtBk_All->currentIndex(), 1);
    EXPECT_TRUE(dlg.Lbl_CtNameSgs->text().isEmpty()) << "a free name clears the suggestion";
    // One row for each stage: the count of 5 typed on the first page gives rows 0 to 4 for stages
    // 1 to 5.
    EXPECT_EQ(dlg.LstVw_RwdPrew->topLevelItemCount(), 5);
    // Sets the reward from stage 3 on. Row 4, which is stage 5, must then show the same 5,000, and
    // copOf(5) in the request must give it as the plain number 5000.
    dlg.LbEdt_RwdOrd->setText(QStringLiteral("3"));
    dlg.LbEdt_RwdCop->setText(QStringLiteral("5,000"));
    dlg.SBtn_RwdSet->click();
    EXPECT_EQ(dlg.LstVw_RwdPrew->topLevelItem(4)->text(1), QStringLiteral("5,000")) << "every later stage too";
    dlg.Edt_FQ_SfMny->setText(QStringLiteral("200,000"));
    shot(&dlg, QStringLiteral("plg_wizard_2"));
    // On the last page Next finishes: the request goes to the host, the host hears of the closing,
    // and the dialog hides.
    dlg.Btn_NextClick();
    ASSERT_EQ(host.created.size(), 1);
    // Refers into the host's list, so it holds only while no further creation is added.
    const TKQZRCsmCreation& c = host.created[0];
    EXPECT_EQ(c.cmcname, QStringLiteral("Winter Ladder"));
    EXPECT_EQ(c.cmctp, 16);
    EXPECT_EQ(c.chstp, 1);
    EXPECT_EQ(c.rndcut, 5);
    EXPECT_EQ(c.ownoffer, 200000);
    EXPECT_TRUE(c.isfullscreen);
    EXPECT_EQ(c.rwdmng.copOf(5), 5000);
    // Comparing the whole list also proves that the closing was reported exactly once.
    EXPECT_EQ(host.closed, QList<qint32>{71});
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(CsmStagedDialogs, MultiRoundWizardAsksOnlyForOwnMoney)
{
    StandInWizardHost host(svc.LANG_DIC());
    TDlgCsmCtCrtPrT dlg(host, rule);
    dlg.show();
    EXPECT_FALSE(dlg.Cbx_FQ_SOffOpe->isVisible());
    dlg.Edt_FQ_CtNm->setText(QStringLiteral("Round Robin"));
    // The description starts empty, its placeholder only shown.
    EXPECT_TRUE(dlg.REdit_CtNote->toPlainText().isEmpty());
    EXPECT_FALSE(dlg.REdit_CtNote->placeholderText().isEmpty());
    dlg.REdit_CtNote->setPlainText(QStringLiteral("Games on Sundays."));
    // 25 rounds keep the wizard on page 0, while 9 further down lets it go on with the other
    // entries unchanged.
    dlg.Edt_PrT_CtRdCut->setText(QStringLiteral("25"));
    dlg.Btn_Next->click();
    EXPECT_EQ(dlg.NtBk_All->currentIndex(), 0);
    dlg.Edt_PrT_CtRdCut->setText(QStringLiteral("9"));
    emit dlg.Cbx_FQ_UsLmt[0]->activated(2);
    dlg.Cbx_FQ_UsLmt[0]->setCurrentIndex(2);
    // Choice 2 of the first limit opens its details button. The click reaches wiz_EditLimit, which
    // notes type 15 and puts in "401"; the request at the end must carry both the mark 2 and that
    // entry.
    EXPECT_TRUE(dlg.Btn_FQ_UsLmt[0]->isEnabled());
    dlg.Btn_FQ_UsLmt[0]->click();
    EXPECT_EQ(host.edited, QList<qint32>{15});
    shot(&dlg, QStringLiteral("prt_wizard_1"));
    dlg.Btn_Next->click();
    ASSERT_EQ(dlg.NtBk_All->currentIndex(), 1);
    EXPECT_FALSE(dlg.Edt_FQ_RgsMny->isVisible());
    shot(&dlg, QStringLiteral("prt_wizard_2"));
    dlg.Edt_FQ_SfMny->setText(QStringLiteral("9,000,000"));
    // The refused round count may have left a message of its own, so the list is emptied before
    // the one about the money is counted. The 9,000,000 offered stand against 5,000,000 in the
    // host.
    g_said.clear();
    dlg.Btn_Next->click();
    EXPECT_TRUE(host.created.isEmpty()) << "more than the user has";
    EXPECT_EQ(g_said.size(), 1);
    // The amount is corrected on the same page, which shows that a refusal leaves the wizard
    // usable and that the earlier entries are kept for the request.
    dlg.Edt_FQ_SfMny->setText(QStringLiteral("100,000"));
    dlg.Btn_Next->click();
    ASSERT_EQ(host.created.size(), 1);
    EXPECT_EQ(host.created[0].stdopmk, 3);
    EXPECT_EQ(host.created[0].rndcut, 9);
    EXPECT_EQ(host.created[0].rgslmtlst[0].csmctrgs_mark, 2);
    EXPECT_EQ(host.created[0].rgslmtlst[0].csmctrgs_dsc, QStringList{"401"});
}

TEST_F(CsmStagedDialogs, RelayWizardSendsWhatItsControlsShow)
{
    StandInWizardHost host(svc.LANG_DIC());
    TDlgCsmCtCrtGpg dlg(host, rule);
    dlg.show();
    // The name fields count from 0, so this is the third one. It is closed at first; item 2 of the
    // round type opens the fields up to the fourth and brings up the choice Rbtn_GpOdRmd.
    EXPECT_FALSE(dlg.Edt_FQ_Set[2]->isEnabled());
    EXPECT_FALSE(dlg.Rbtn_GpOdRmd->isVisible());
    dlg.Cbx_FQ_RndTp->setCurrentIndex(2);
    emit dlg.Cbx_FQ_RndTp->activated(2);
    EXPECT_TRUE(dlg.Edt_FQ_Set[3]->isEnabled());
    EXPECT_TRUE(dlg.Rbtn_GpOdRmd->isVisible());
    dlg.Edt_FQ_CtNm->setText(QStringLiteral("Club Relay"));
    // The description starts empty, its placeholder only shown.
    EXPECT_TRUE(dlg.REdit_CtNote->toPlainText().isEmpty());
    EXPECT_FALSE(dlg.REdit_CtNote->placeholderText().isEmpty());
    dlg.REdit_CtNote->setPlainText(QStringLiteral("Games on Sundays."));
    const char* names[] = {"North", "South", "East", "West"};
    for (int i = 0; i < 4; ++i)
        dlg.Edt_FQ_Set[i]->setText(QLatin1String(names[i]));
    // A draw choice made for chess goes back to the Go item.
    dlg.Cbx_FQ_ChsTP->setCurrentIndex(1);
    // The type has to be switched before the draw choice is made, since item 0 is to be chosen
    // while chess is active. Going back to type 0 must then move the choice from 0 to 1.
    emit dlg.Cbx_FQ_ChsTP->activated(1);
    dlg.Cbx_FQ_SOffOpe->setCurrentIndex(0);
    emit dlg.Cbx_FQ_SOffOpe->activated(0);
    dlg.Cbx_FQ_ChsTP->setCurrentIndex(0);
    emit dlg.Cbx_FQ_ChsTP->activated(0);
    EXPECT_EQ(dlg.Cbx_FQ_SOffOpe->currentIndex(), 1);
    shot(&dlg, QStringLiteral("gpg_wizard_1"));
    dlg.Btn_Next->click();
    ASSERT_EQ(dlg.NtBk_All->currentIndex(), 1);
    // Four team names give five entries here. Entry 1, chosen below, goes out as the text "2".
    EXPECT_EQ(dlg.Cbx_GpG_AsgWin->count(), 5);
    // The fields count from 0 and copOf counts from 1: field 3 set to 1,000 comes back as
    // copOf(4). Field 0 keeps what the wizard put there.
    dlg.Edt_RwdMny[1]->setText(QStringLiteral("1,000"));
    dlg.Edt_RwdMny[2]->setText(QStringLiteral("1,000"));
    dlg.Edt_RwdMny[3]->setText(QStringLiteral("1,000"));
    dlg.Cbx_GpG_AsgWin->setCurrentIndex(1);
    shot(&dlg, QStringLiteral("gpg_wizard_2"));
    dlg.Btn_Next->click();
    ASSERT_EQ(host.created.size(), 1);
    const TKQZRCsmCreation& c = host.created[0];
    EXPECT_EQ(c.stdopmk, 2);
    EXPECT_EQ(c.dbstnms, (QStringList{"North", "South", "East", "West"}));
    EXPECT_EQ(c.ownasgwn, QStringLiteral("2"));
    EXPECT_TRUE(c.gpgisrmd);
    EXPECT_EQ(c.rwdmng.copOf(4), 1000);
}

TEST_F(CsmStagedDialogs, InformationDialogByUserAndStage)
{
    StandInInfoHost host(svc.LANG_DIC());
    // Refers to the host's own record, so the dialog sees the same data whether it is handed the
    // pointer or asks the host by id.
    TKQZRCsmCntClrInfo& r = host.rec;
    r.zrcsmct_seqid = QStringLiteral("2~1~121~ann~2026-12-28~10:00~1");
    r.zrcsmct_name = QStringLiteral("Winter Ladder");
    r.zrcsmct_owusernick = QStringLiteral("ann");
    r.zrcsmct_cttype = 16;
    r.zrcsmct_chstype = 1;
    r.zrcsmct_rndcount = 5;
    r.zrcsmct_stdoffopk = 2;
    r.zrcsmct_rstfee = 500;
    r.zrcsmct_owusfund = 250000;
    r.zrcsmct_allnote = QStringLiteral("Five stages, one game a stage.\r\nWinners move up.");
    r.zrcsmct_stgnote = QStringLiteral("Stage 2 starts at eight.");
    r.zrcsmct_nowstage = 3;
    r.zrcsmct_stgisactive = true;
    r.zrcsmct_plgstatus_self = 1;
    r.zrcsmct_tmrule.tm_all = 900;
    r.zrcsmct_tmrule.tm_stp = 180;
    r.zrcsmct_tmrule.tm_scnd = 10;
    r.zrcsmct_rrgslist = {TKQZRCsmCntRgsRstnInfo{1, {QStringLiteral("3"), QStringLiteral("9")}}};
    // Must run before the next line, which needs an entry at index 4. That is stage 5, whose
    // 20,000 the reward list is checked for at the end.
    r.zrcsmct_rwdmng.ini_PlgAllRwdInfo(5);
    r.zrcsmct_rwdmng.rwd_list[4].rwd_cop = 20000;
    r.zrcsmct_rgsuslist = {user("bob", "bob", 2, 3), user("cat", "cat", 1, 0), user("dan", "dan", 3, 6)};
    r.zrcsmct_nowvtlist = {pairing("g3", 2, "bob", "dan", 4)};
    r.zrcsmct_hisvtlist = {pairing("g1", 1, "bob", "cat", 5), pairing("g2", 1, "dan", "eve", 5)};
    host.base.zrcnt_bgdate = QStringLiteral("2026-12-28");
    host.base.zrcnt_bgtime = QStringLiteral("10:00");
    host.base.zrcnt_isfullscreen = true;

    TDlgCsmCtIFPlg dlg(host);
    dlg.show();
    dlg.to_ShowCntClrInfo(&r);
    EXPECT_EQ(dlg.page(), 3) << "in play the registrants come first";
    EXPECT_FALSE(dlg.SBtn_Lft_ToMng->isVisible());
    EXPECT_FALSE(dlg.SBtn_RmDel_Hs->isVisible());
    EXPECT_EQ(dlg.LstVw_UsrIf->topLevelItemCount(), 3);
    // One current and two earlier pairings share this list.
    EXPECT_EQ(dlg.LstVw_VtbIf->topLevelItemCount(), 3);
    EXPECT_TRUE(dlg.SBtn_BsIf_RdyGm2->isEnabled());
    shot(&dlg, QStringLiteral("plg_info_3"));
    // Page 5 is left out because it has no button of its own among the numbered pages; it is
    // reached through SBtn_Lft_ToMng further down.
    for (int p : {1, 2, 4}) {
        dlg.sel_LftPage(p);
        shot(&dlg, QStringLiteral("plg_info_%1").arg(p));
    }
    // isHidden looks at the label's own state alone, so the answer does not depend on which page
    // is on top; isVisible would.
    EXPECT_FALSE(dlg.Lbl_FullScrNote->isHidden());
    // click() works on a button of a page that is not on top, provided that it is enabled, so the
    // page need not be changed first.
    dlg.SBtn_BsIf_RdyGm->click();
    EXPECT_EQ(host.sent, QStringList{"ready 1"});
    EXPECT_TRUE(dlg.isWaiting());
    // A request puts the dialog into waiting and the reply ends it, even when the reply carries an
    // error code.
    dlg.doRec_GmRdyOrCnl(true, 17014);
    EXPECT_FALSE(dlg.isWaiting());
    EXPECT_TRUE(dlg.isVisible()) << "a refusal keeps the dialog";

    // A contest manager sees the management page; the stage can be stopped only.
    host.manager = true;
    // The flag in the host sends no signal. Showing the dialog anew and passing the record again
    // makes it ask for the rights once more.
    dlg.hide();
    dlg.show();
    dlg.to_ShowCntClrInfo(&r);
    EXPECT_TRUE(dlg.SBtn_Lft_ToMng->isVisible());
    dlg.SBtn_Lft_ToMng->click();
    EXPECT_EQ(dlg.page(), 5);
    for (QToolButton* b : dlg.tsbtn_list)
        EXPECT_FALSE(b->isChecked()) << "the management page has no button";
    dlg.sel_LftPage(5);
    EXPECT_EQ(dlg.page(), 5) << "only the pages with a button are chosen by number";
    // The record has an active stage, so stopping is offered while starting and destroying are
    // not.
    EXPECT_TRUE(dlg.SBtn_GmStop->isEnabled());
    EXPECT_FALSE(dlg.SBtn_GmStart->isEnabled());
    EXPECT_FALSE(dlg.SBtn_CntDestroy->isEnabled());
    EXPECT_FALSE(dlg.SBtn_BsIf_RdyGm->isEnabled()) << "a manager of contest rooms never declares ready";
    EXPECT_EQ(dlg.Edt_Cnt_SeqId->text(), QStringLiteral("Winter Ladder")) << "the contest's name, not its id";
    EXPECT_EQ(dlg.Edt_Cnt_SeqId->toolTip(), r.zrcsmct_seqid);
    // The stages' rewards in stage order, both amounts as money.
    ASSERT_EQ(dlg.LstVw_RwdIf->topLevelItemCount(), 5);
    EXPECT_EQ(dlg.LstVw_RwdIf->topLevelItem(4)->text(0), QStringLiteral("5"));
    EXPECT_EQ(dlg.LstVw_RwdIf->topLevelItem(4)->text(1), QStringLiteral("20,000"));
    shot(&dlg, QStringLiteral("plg_info_5"));
    dlg.PgCtrl_Mng->setCurrentIndex(1);
    // The line of blanks in the middle must be dropped: two names go out, not three.
    dlg.Memo_MUsNkLst->setPlainText(QStringLiteral("eve\n  \nfay"));
    dlg.SBtn_MngUsRgs->click();
    EXPECT_EQ(host.sent.last(), QStringLiteral("users eve,fay"));
    // The names come back in two lists; the one in the second must still be readable in the memo
    // afterwards.
    dlg.doRec_Mng_URgsOpe(0, {QStringLiteral("eve")}, {QStringLiteral("fay")});
    EXPECT_TRUE(dlg.Memo_MUsNkLst->toPlainText().contains(QStringLiteral("fay")));
    shot(&dlg, QStringLiteral("plg_info_5b"));
}

TEST_F(CsmStagedDialogs, InformationDialogRegisters)
{
    // Registration asks the record about the signed-in user.
    struct WithUser : TKQAreaDialogServices
    {
        const TKQGoUserInfo* USER_INFO() const override { return &me; }
        TKQGoUserInfo me;
    } withUser;
    withUser.me.user_id = QStringLiteral("bob");
    withUser.me.user_nickname = QStringLiteral("bob");
    StandInInfoHost host(withUser.LANG_DIC());
    TKQZRCsmCntClrInfo& r = host.rec;
    r.zrcsmct_seqid = QStringLiteral("2~0~121~ann~2026-12-28~10:00~2");
    r.zrcsmct_name = QStringLiteral("Open Ladder");
    r.zrcsmct_cttype = 16;
    r.zrcsmct_nowstage = 2;
    r.zrcsmct_rstfee = 2000000;
    r.zrcsmct_gdbrgsstus = 1;
    r.zrcsmct_rrgslist = {TKQZRCsmCntRgsRstnInfo{}};
    TDlgCsmCtIFPlg dlg(host);
    dlg.show();
    dlg.to_ShowCntClrInfo(&r);
    EXPECT_EQ(dlg.page(), 1);
    EXPECT_FALSE(dlg.SBtn_BsIf_UsLmt->isVisible()) << "no limit, no details";
    // click() does nothing on a disabled button. It is enabled by hand because the test is about
    // what the click leads to, not about when the button is offered.
    dlg.SBtn_BsIf_Rgs->setEnabled(true);
    dlg.SBtn_BsIf_Rgs->click();
    ASSERT_EQ(host.sent.size(), 1) << g_said.join("; ").toStdString();
    EXPECT_TRUE(host.sent[0].startsWith(QStringLiteral("offer "))) << "the fee is more than the user has";
    // The first click met a fee of 2,000,000 with 1,000,000 in hand and became an offer. With
    // 3,000,000 the same click registers, without the record being shown again.
    host.copper = 3000000;
    host.sent.clear();
    dlg.SBtn_BsIf_Rgs->click();
    EXPECT_EQ(host.sent, QStringList{"register " + r.zrcsmct_seqid});
    EXPECT_TRUE(dlg.isWaiting());
    dlg.doRec_AppRgsCtOk();
    EXPECT_FALSE(dlg.isWaiting());
    EXPECT_FALSE(dlg.SBtn_BsIf_Rgs->isEnabled());
    dlg.doDel_CsmCtClrIf();
    // Being the last line, it also shows that no "closed" follows when the contest itself has
    // gone.
    EXPECT_EQ(host.sent.last(), QStringLiteral("deleted"));
    EXPECT_FALSE(dlg.isVisible());
}
