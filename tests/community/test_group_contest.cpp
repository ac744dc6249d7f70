// The group contest window against the own-group model and a recording sender: the pages
// a plain member sees, a member out of the branch's range not moved by a double click,
// the apply button at exactly five, each request body, the answers and the league pages;
// and pictures.
#include "KQGroupWindowKit.h"
#include "beans/CKQGnrlContestBean.h"
#include "community/CDlgZRGrpJnCnt.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQShot.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Drives the group contest window through its widgets against a real group model, with a port that
// records each request as text and a network stub that drops messages. The fixture owns the model,
// rules, roles and sub-contest; open() gives the window callbacks that read them on each call, so
// a test can change them before or after opening. No server answers here: a test plays the answer
// by putting the new state into the model where the window needs it, then calling the matching
// ntRec_ method.
struct TNoNet : TKQNetMsgSender
{
    void net_SendMsg(const QByteArray&, qint32) override {}
};

// The default 1500 fits the level-1 branch, while the 5000 given to "far" lies above its range.
// guser_scoreIni is set along with the score.
KQUsGrp_GUser scored(const QString& id, qint32 bch, qint32 score = 1500, const QString& role = "100")
{
    KQUsGrp_GUser u = kqMember(id, bch, role);
    u.guser_scoreIni = true;
    u.guser_scoreGO = score;
    return u;
}

// Makes the row both the current and the only selected one, so it does not matter which of the two
// a handler reads. The row must exist, as topLevelItem() returns null past the end.
void choose(QTreeWidget* l, int row)
{
    l->clearSelection();
    l->setCurrentItem(l->topLevelItem(row));
    l->topLevelItem(row)->setSelected(true);
}

class GroupContest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The runner and the recorded texts are shared by the whole process, so the list is
        // emptied here and TearDown takes the runner out again. With a real box the test would
        // wait for a click.
        TKQDlgRpSkinIntface::setBoxRunner(&kqRecordBox);
        kqGroupBoxes().clear();
        rules.cntfee_grpscr_go[1] = 1000;
        // "boss" sits in unit 0 and so in neither branch. "far" and m1 to m6 make up the seven
        // members of North, and South has none; the row counts in the tests rest on this.
        QList<KQUsGrp_GUser> members = {scored("boss", 0, 1500, "101"), scored("far", 1, 5000)};
        for (const char* id : {"m1", "m2", "m3", "m4", "m5", "m6"})
            members << scored(id, 1);
        model.IniKQGroup(7, "Club", 1, {kqBranch(1, "North"), kqBranch(2, "South", 2)}, members);
        // The fund covers the fee of 1000 set above; TheFeeIsCheckedFirst lowers it to 999, one
        // short.
        model.group_mnycount = "5000";
        sub.zrcnt_seqid = QStringLiteral("sub1");
        sub.zrcnt_prntseqid = QStringLiteral("root1");
        sub.zrcnt_type = KQ_CNTKIND_GRPJS;
        sub.zrcnt_level = 41;
        sub.zrcnt_chstype = 0;
        sub.zrcnt_Isactive = sub.zrcnt_stg_Isactive = true;
        sub.zrcnt_nowstage = 2;
        sub.zrcnt_info = QStringLiteral("Spring league, level 1");
    }
    void TearDown() override { TKQDlgRpSkinIntface::setBoxRunner(nullptr); }

    std::unique_ptr<TDlgZRGrpJnCnt> open()
    {
        // The callbacks capture the fixture, so the window must not outlive it; each test holds
        // the window in a local that is destroyed first.
        TDlgZRGrpJnCnt::THost h;
        h.bean = [this] { return &bean; };
        h.roles = [this] { return roles; };
        h.ownId = [] { return QStringLiteral("boss"); };
        h.rules = [this] { return &rules; };
        h.registrationOpen = [] { return true; };
        // The window gets a pointer to sub itself, which is how a later change of stage or pairing
        // in a test reaches it.
        h.leagueContests = [this] { return leagues ? QList<TKQZRContestInfo*>{&sub} : QList<TKQZRContestInfo*>{}; };
        // Only code 5 has a text, so "refused" in lastMessage shows that the text came through
        // this callback.
        h.errorText = [](qint32 code) { return code == 5 ? QStringLiteral("refused") : QString(); };
        h.groupName = [](qint32) { return QString(); };
        auto dlg = std::make_unique<TDlgZRGrpJnCnt>(svc.dic, model, std::move(h));
        dlg->show();
        return dlg;
    }
    void shot(QWidget& w, const char* name)
    {
        // Pending layout and paint events are handled first, so that the picture shows the
        // finished window.
        QCoreApplication::processEvents();
        ASSERT_TRUE(kqShotIfAsked(w, QStringLiteral("community_grpcnt_%1.png").arg(name)));
    }

    TKQShippedLangServices svc;
    TKQRecordingPort port;
    TNoNet net;
    // The bean is built from port and net, so both must be declared before it; members are
    // initialised in order of declaration.
    TKQGnrlContestBean bean{port, net, [] { return QStringLiteral("boss"); }};
    TKQUserGroup model{{[](const QString&) { return true; }, [] { return QStringLiteral("boss"); },
                        [] { return QStringLiteral("BOSS"); }, [] { return true; }, [](bool) {},
                        [] { return QStringLiteral("Default"); }}};
    TKQZRContestDftRuleObj rules{QString()};
    TKQGrpJnCntRoles roles{false, false, true};
    TKQZRContestInfo sub;
    bool leagues = true;
};

} // namespace

// A plain member sees only the results and the history; the history is asked for once.
TEST_F(GroupContest, APlainMemberSeesResultsAndHistory)
{
    roles = {true, false, false};
    auto dlg = open();
    // isVisibleTo() tells whether a button would show inside the window, whatever the state of the
    // window itself.
    for (int i = 0; i < TDlgZRGrpJnCnt::PageCount; ++i)
        EXPECT_EQ(dlg->tsbtn_list[i]->isVisibleTo(dlg.get()),
                  i == TDlgZRGrpJnCnt::NowResults || i == TDlgZRGrpJnCnt::History)
            << i;
    EXPECT_EQ(dlg->PgCtrl_Pages->currentIndex(), TDlgZRGrpJnCnt::NowResults);
    EXPECT_EQ(port.sent, QStringList({QString::number(qint32(KQTrs::TSAct_ZRCntGrpCtScrStcs)) + " 7",
                                      QString::number(qint32(KQTrs::TSAct_ZRCntGrpJSPtpIf)) + " 7"}));
    dlg->hide();
    dlg->show();
    EXPECT_EQ(port.sent.size(), 2) << "each asked for once";
    // Answers of the registration pages are not for a plain member.
    dlg->ntRec_AppScrPtpError(5);
    // Code 5 does have a text, so an empty message means the answer was ignored and not that there
    // was nothing to say.
    EXPECT_TRUE(dlg->lastMessage.isEmpty());
}

// The arrow and the double click follow one rule; the apply button needs exactly five.
TEST_F(GroupContest, TheLineupAndItsRequest)
{
    auto dlg = open();
    ASSERT_EQ(dlg->LstVw_BchLst->topLevelItemCount(), 2);
    ASSERT_EQ(dlg->LstVw_BhScrCtUsLst->topLevelItemCount(), 7);
    // The row is looked up, as no order is assumed. The cell holds the upper-case name from
    // kqMember after a space, and a remaining -1 stops the test before it serves as a row.
    int far = -1;
    for (int i = 0; i < 7; ++i)
        if (dlg->LstVw_BhScrCtUsLst->topLevelItem(i)->text(0) == " FAR")
            far = i;
    ASSERT_GE(far, 0);
    choose(dlg->LstVw_BhScrCtUsLst, far);
    EXPECT_FALSE(dlg->SBtn_ScrCt_TsRgt->isEnabled()) << "5000 is above level 1";
    EXPECT_EQ(dlg->Lbl_ScrApp_UsNote->text(), svc.dic.USGP_CNT_USCFTBHLV);
    // Emitting the signal reaches the double-click handler directly; the disabled arrow alone
    // would not show that this second way is closed.
    emit dlg->LstVw_BhScrCtUsLst->itemDoubleClicked(dlg->LstVw_BhScrCtUsLst->topLevelItem(far), 0);
    EXPECT_EQ(dlg->LstVw_BhScrCtUsApp->topLevelItemCount(), 0) << "not moved by a double click either";

    QStringList moved;
    // Moved members leave the list, so the next one is in row 0, or in row 1 when FAR comes first.
    // The button is enabled at n == 4, with five in the lineup, and disabled again by the sixth.
    for (int n = 0; n < 6; ++n) {
        int row = 0;
        if (dlg->LstVw_BhScrCtUsLst->topLevelItem(row)->text(0) == " FAR")
            row = 1;
        moved << dlg->LstVw_BhScrCtUsLst->topLevelItem(row)->data(0, Qt::UserRole).toString();
        choose(dlg->LstVw_BhScrCtUsLst, row);
        emit dlg->LstVw_BhScrCtUsLst->itemDoubleClicked(dlg->LstVw_BhScrCtUsLst->topLevelItem(row), 0);
        EXPECT_EQ(dlg->SBtn_JnUtScr->isEnabled(), n == 4) << n;
    }
    // Row 5 is the member moved last, since the lineup keeps the order of moving. Sending it back
    // leaves five, and removeLast() keeps the expected list in step.
    choose(dlg->LstVw_BhScrCtUsApp, 5);
    dlg->SBtn_ScrCt_TsLft->click();
    moved.removeLast();
    ASSERT_TRUE(dlg->SBtn_JnUtScr->isEnabled());
    shot(*dlg, "lineup");
    // Requests sent while the window opened are dropped, so the comparison sees the click alone.
    port.sent.clear();
    dlg->SBtn_JnUtScr->click();
    EXPECT_EQ(port.sent,
              QStringList({QString::number(qint32(KQTrs::TSAct_ZRCntAppGrpScr)) + " 7|1|" + moved.join('|')}));
    EXPECT_FALSE(dlg->LstVw_BchLst->isEnabled());

    // The contest model marked the branch registered; the window shows it and may cancel.
    model.getUnitRcd(1)->GrpScrCt_AppOk(moved);
    dlg->ntRec_AppScrPtp(1, moved);
    EXPECT_EQ(dlg->LstVw_BchLst->topLevelItem(0)->text(4), svc.dic.ZRCNT_GRPST_WAIT);
    EXPECT_EQ(dlg->LstVw_BhScrCtUsApp->topLevelItemCount(), 5);
    EXPECT_TRUE(dlg->SBtn_CancelScrCnt->isEnabled());
    port.sent.clear();
    dlg->SBtn_CancelScrCnt->click();
    EXPECT_EQ(port.sent, QStringList({QString::number(qint32(KQTrs::TSAct_ZRCntCnlGrpScr)) + " 7|1"}));
    dlg->ntRec_CancelScrPtpError(5);
    EXPECT_EQ(dlg->lastMessage, "refused");
}

// The fund short of the fee: the request is refused in the window and nothing is sent.
TEST_F(GroupContest, TheFeeIsCheckedFirst)
{
    model.group_mnycount = "999";
    auto dlg = open();
    for (int n = 0; n < 5; ++n) {
        int row = dlg->LstVw_BhScrCtUsLst->topLevelItem(0)->text(0) == " FAR" ? 1 : 0;
        choose(dlg->LstVw_BhScrCtUsLst, row);
        dlg->SBtn_ScrCt_TsRgt->click();
    }
    // Cleared after the five moves, so the empty list below speaks only of the apply click.
    port.sent.clear();
    dlg->SBtn_JnUtScr->click();
    EXPECT_TRUE(port.sent.isEmpty());
    EXPECT_EQ(dlg->lastMessage, KQFillTemplate(svc.dic.ZRCNT_GRPCNTMNY_NOTEGHMSG, {"1000", svc.dic.MNY_COPPER}));
}

// The league pages: North fits the level-1 sub-contest and is entered; its roster of six
// is named once the sub-contest plays and pairs the group; the results follow the answer.
TEST_F(GroupContest, LeagueEntryRosterAndResults)
{
    auto dlg = open();
    dlg->tsbtn_list[TDlgZRGrpJnCnt::League]->click();
    ASSERT_EQ(dlg->LstVw_CntLst->topLevelItemCount(), 1);
    ASSERT_EQ(dlg->LstVw_BchLst_JSAP->topLevelItemCount(), 1) << "only North is of level 1";
    EXPECT_TRUE(dlg->SBtn_JnCntSel->isEnabled());
    shot(*dlg, "league");
    port.sent.clear();
    dlg->SBtn_JnCntSel->click();
    // The body names the parent contest, the sub-contest, the group and the branch, in that order.
    EXPECT_EQ(port.sent, QStringList({QString::number(qint32(KQTrs::TSAct_ZRCntAppGrpJS)) + " root1|sub1|7|1"}));
    TKQZRCntGroupPtPInfo e;
    e.ctgrp_ctid_js = "root1";
    e.ctgrp_ctid_clrct = "sub1";
    e.ctgrp_cntstus = 0;
    model.getUnitRcd(1)->Add_OneJsCntPtInfo(e);
    dlg->ntRec_AppJSPtp("root1", "sub1", 7, 1);
    EXPECT_EQ(dlg->LstVw_BchLst_JSAP->topLevelItem(0)->text(4), svc.dic.ZRCNT_GRPST_JSPTP);
    EXPECT_FALSE(dlg->SBtn_JnCntSel->isEnabled()) << "one branch a group and sub-contest";

    // Stage and pairing are set before the roster page is opened and its contest chosen, because
    // choosing it fills the member list.
    sub.zrcnt_nowstage = 3;
    TKQZRCntGrpVsTableInfo pair;
    pair.gpvt_grpid_1 = 7;
    pair.gpvt_gmstus = 1;
    sub.zrcnt_grpvtlist = {pair};
    dlg->tsbtn_list[TDlgZRGrpJnCnt::Roster]->click();
    choose(dlg->LstVw_CntLst_Vtb, 0);
    ASSERT_EQ(dlg->LstVw_BhUsApp_UsLst->topLevelItemCount(), 7);
    // Six are needed here, not five: the button is enabled only at n == 5. FAR is passed over as
    // in the lineup.
    for (int n = 0; n < 6; ++n) {
        int row = dlg->LstVw_BhUsApp_UsLst->topLevelItem(0)->text(0) == " FAR" ? 1 : 0;
        choose(dlg->LstVw_BhUsApp_UsLst, row);
        dlg->SBtn_BHUst_TsRgt->click();
        EXPECT_EQ(dlg->SBtn_BhUstApp->isEnabled(), n == 5) << n;
    }
    shot(*dlg, "roster");
    port.sent.clear();
    dlg->SBtn_BhUstApp->click();
    ASSERT_EQ(port.sent.size(), 1);
    EXPECT_TRUE(port.sent[0].startsWith(QString::number(qint32(KQTrs::TSAct_ZRCntGrpAppUsCTb)) + " root1|sub1|7|1|"));
    // Ten fields are joined by nine bars: four for contest, sub-contest, group and branch, and six
    // member ids.
    EXPECT_EQ(port.sent[0].count('|'), 9);

    TKQGrpBchCntClrInfo rec;
    rec.zrcnt_id = "sub1";
    rec.bch_name = "North";
    TKQBchCntGmInfo r1;
    r1.cnt_rnd = 1;
    r1.chg_grpid = 9;
    r1.chg_bchnm = "Their";
    r1.gmwinner = 1;
    r1.bch_name = "North";
    TKQBchUsGmInfo g;
    g.bchus_nick = "M1";
    g.chgus_nick = "zed";
    // Winner 2 stands for the opposing player, so the last column is expected to name "zed" and
    // not "M1".
    g.gmwinner = 2;
    r1.gmlist = {g};
    rec.rndlist = {r1};
    // The answer arrives before its page is opened. The window keeps it and unfolds it by
    // selection: a sub-contest lists its rounds, a round lists its games.
    dlg->ntRec_GrpNowScrLst({rec});
    dlg->tsbtn_list[TDlgZRGrpJnCnt::NowResults]->click();
    EXPECT_EQ(dlg->LstVw_BhScr_Now->topLevelItemCount(), 0) << "nothing until a sub-contest is chosen";
    choose(dlg->LstVw_CntLst_NwScr, 0);
    ASSERT_EQ(dlg->LstVw_BhScr_Now->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_BhScr_Now->topLevelItem(0)->text(2), "Their");
    choose(dlg->LstVw_BhScr_Now, 0);
    ASSERT_EQ(dlg->LstVw_BhUsrScr_Now->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_BhUsrScr_Now->topLevelItem(0)->text(3), KQFillTemplate(svc.dic.ZRGM_WINNAME_CNT, {"zed"}));
    shot(*dlg, "results");
}
