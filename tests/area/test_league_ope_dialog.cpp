// The participants' league window headless beside a stand-in host: its pages from the
// contest model and the own records, what each page asks for, the search with its
// checks and answers, the roster page, and pictures of every page.
#include "area/CDlgZRCntOpe.h"
#include "KQAreaDialogKit.h"
#include "contest/CKQZRCntAreaModel.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Records every request and message as one line.
class TOpeHost : public IKQZRCntOpeHost
{
public:
    TKQZRCntAreaModel model;
    QStringList sent, shown;
    bool manager = false;
    int closed = 0;
    TKQZRCntAreaModel& ope_Model() override { return model; }
    QString ope_OwnId() const override { return QStringLiteral("me01"); }
    QString ope_OwnNick() const override { return QStringLiteral("Me"); }
    bool ope_IsManager() const override { return manager; }
    void ope_Search(bool byId, const QString& text) override
    {
        sent << QStringLiteral("search %1 %2").arg(byId ? "id" : "nick", text);
    }
    void ope_RefreshOwn(const QString& levelId) override { sent << "own " + levelId; }
    void ope_GroupPairGames(const QString& levelId, const QString& pairId) override
    {
        sent << QStringLiteral("games %1 %2").arg(levelId, pairId);
    }
    void ope_Roster(const QString& levelId) override { sent << "roster " + levelId; }
    void ope_Results(const QString& levelId) override { sent << "results " + levelId; }
    QString ope_ErrorText(qint32 errcode) const override { return QStringLiteral("error %1").arg(errcode); }
    void ope_ShowMessage(const QString& text) override { shown << text; }
    void ope_Closed() override { ++closed; }
};

const char kPs[] = "1~0~1~2026~1~2026-03-01";
const char kGrp[] = "1~1~2~2026~1~2026-03-01";
const char kLv21[] = "2~0~21~2026-03-01";
const char kLv22[] = "2~0~22~2026-03-01";
const char kLv41[] = "2~1~41~2026-03-01";

TKQZRContestInfo level(const QString& parent, const char* id, qint32 stage, bool active, qint32 users)
{
    TKQZRContestInfo v;
    v.zrcnt_prntseqid = parent;
    v.zrcnt_seqid = QString::fromLatin1(id);
    v.zrcnt_nowstage = stage;
    v.zrcnt_Isactive = active;
    v.zrcnt_stg_Isactive = active;
    v.zrcnt_usercount = users;
    v.zrcnt_allinfo = QStringLiteral("Games on Saturday evenings at eight.");
    return v;
}

TKQZRCntUsVsTableInfo usPair(const char* gmid, const char* id1, const char* a, const char* id2, const char* b,
                             qint32 status)
{
    TKQZRCntUsVsTableInfo e;
    e.usvt_gmid = QString::fromLatin1(gmid);
    e.usvt_usid_1 = QString::fromLatin1(id1);
    e.usvt_usnick_1 = QString::fromLatin1(a);
    e.usvt_usid_2 = QString::fromLatin1(id2);
    e.usvt_usnick_2 = QString::fromLatin1(b);
    e.usvt_usscr_1 = 6;
    e.usvt_usscr_2 = 4;
    e.usvt_gmstus = status;
    e.usvt_otherinfo = QStringLiteral("Room 12");
    return e;
}

TKQZRCntGrpVsTableInfo grpPair(const char* id, qint32 status)
{
    TKQZRCntGrpVsTableInfo e;
    e.gpvt_seqid = QString::fromLatin1(id);
    e.gpvt_ctrnd = 1;
    e.gpvt_grpname_1 = QStringLiteral("Blue Stones");
    e.gpvt_bchname_1 = QStringLiteral("North");
    e.gpvt_gpscr_1 = 3;
    e.gpvt_grpname_2 = QStringLiteral("Red Cannons");
    e.gpvt_bchname_2 = QStringLiteral("South");
    e.gpvt_gpscr_2 = 2;
    e.gpvt_gmstus = status;
    return e;
}

TKQZRCntUserJSClrPtInfo record(const char* level, bool active)
{
    TKQZRCntUserJSClrPtInfo r;
    r.jsseq_id = QString::fromLatin1(kPs);
    r.cntseq_id = QString::fromLatin1(level);
    r.cuser_id = QStringLiteral("bob7");
    r.cuser_nick = QStringLiteral("Bob");
    r.cuser_winct_all = 5;
    r.cuser_filct_all = 2;
    r.cuser_stfct_all = 1;
    r.cuser_winct_stg = 2;
    r.cuser_ctscr = 11;
    r.cuser_ctrank = 3;
    r.cuser_isctactv = active;
    r.cuser_inlosstg = 3;
    return r;
}

void fill(TKQZRCntAreaModel& m)
{
    TKQZRContestInfo ps = TKQZRContestInfo::fromId(QString::fromLatin1(kPs));
    ps.zrcnt_allinfo = QStringLiteral("The spring league of 2026: every player meets every other.");
    ps.zrcnt_stginfo = QStringLiteral("Stage 4: the final round robin.");
    TKQZRContestInfo v21 = level(ps.zrcnt_seqid, kLv21, 4, true, 12);
    v21.zrcnt_usvtlist = {usPair("3~0~21~2026-03-01~1~1~1", "me01", "Me", "ann", "Ann", 1),
                          usPair("3~0~21~2026-03-01~1~1~2", "cat", "Cat", "dan", "Dan", 5),
                          usPair("3~0~21~2026-03-01~1~2~1", "eve", "Eve", "", "", 8),
                          usPair("", "x", "Nobody", "y", "Nobody", 1)};
    m.zrcnt_Rec_JSCntInfo(ps, {level(ps.zrcnt_seqid, kLv22, 99, false, 16), v21});
    TKQZRContestInfo grp = TKQZRContestInfo::fromId(QString::fromLatin1(kGrp));
    grp.zrcnt_allinfo = QStringLiteral("Branches of the groups play each other.");
    TKQZRContestInfo v41 = level(grp.zrcnt_seqid, kLv41, 3, true, 6);
    v41.zrcnt_grpvtlist = {grpPair("p1", 1), grpPair("p2", 8)};
    TKQZRCntUntJSGrpInfo a, b;
    a.group_name = "Blue Stones";
    a.branch_name = "North";
    a.group_nowseq = 1;
    a.group_nowscore = 7;
    b.group_name = "Red Cannons";
    b.branch_name = "South";
    b.group_nowseq = 2;
    b.group_nowscore = 5;
    v41.zrcnt_grpptplst = {b, a};
    m.zrcnt_Rec_JSCntInfo(grp, {v41});
    TKQZRCntUserJSClrPtInfo own = record(kLv21, true);
    own.cuser_id = QStringLiteral("me01");
    own.cuser_nick = QStringLiteral("Me");
    own.cuser_vtbinfo = v21.zrcnt_usvtlist[0];
    m.ZRCnt_SelfPtPMng.add_JsCntInfo(own);
}

class LeagueOpeDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fill(host.model);
        dlg = std::make_unique<TDlgZRCntOpe>(svc.LANG_DIC(), host);
        dlg->show();
        dlg->ini_Data();
        QApplication::processEvents();
    }
    const TKQGOLangDic& lang() const { return svc.LANG_DIC(); }
    TKQAreaDialogServices svc;
    TOpeHost host;
    std::unique_ptr<TDlgZRCntOpe> dlg;
};

QStringList column(const QTreeWidget* l, int col)
{
    QStringList out;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        out << l->topLevelItem(i)->text(col);
    return out;
}

} // namespace

TEST_F(LeagueOpeDialog, PagesComeFromTheModel)
{
    // Personal levels only on pages 1, 3 and 7; group levels on 2 and 4; in level order.
    EXPECT_EQ(column(dlg->LstVw_PsIf_CntLevLst, 1), QStringList({TKQZRContestInfo::get_CntGmLevelShowString(21),
                                                                 TKQZRContestInfo::get_CntGmLevelShowString(22)}));
    EXPECT_EQ(dlg->LstVw_PsVtb_Cnt->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->LstVw_PsIf_UsLstCnt->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->LstVw_GrpIf_CntLst->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->LstVw_GrpVtb_Cnt->topLevelItemCount(), 1);
    EXPECT_TRUE(dlg->Memo_PsIf_CntLev->toPlainText().contains("Games on Saturday evenings"));
    EXPECT_TRUE(dlg->SBtn_AppJnCnt->isHidden());
    // Page 2: the group level's standings, by position.
    EXPECT_EQ(dlg->Panel1->currentWidget(), dlg->LstVw_GrpIf_GrpLst);
    EXPECT_EQ(column(dlg->LstVw_GrpIf_GrpLst, 1), QStringList({"Red Cannons", "Blue Stones"}));
    // Page 3: the pairing without a game id has no row; status 8 no second player.
    ASSERT_EQ(dlg->LstVw_PsVtb_TbLst->topLevelItemCount(), 3);
    EXPECT_EQ(dlg->LstVw_PsVtb_TbLst->topLevelItem(2)->text(4), "");
    EXPECT_EQ(dlg->Memo_PsVtb_TbInfo->toPlainText(), lang().ZRCNT_PSOPE_SELVTBSEIF);
    dlg->LstVw_PsVtb_TbLst->setCurrentItem(dlg->LstVw_PsVtb_TbLst->topLevelItem(1));
    EXPECT_EQ(dlg->Memo_PsVtb_TbInfo->toPlainText(),
              host.model.ZRCnt_Mng.get_ContestInfo(kLv21)->zrcnt_usvtlist[1].get_DscbNoteString_ForMemo());
    // The level that is over has no pairings.
    dlg->LstVw_PsVtb_Cnt->setCurrentItem(dlg->LstVw_PsVtb_Cnt->topLevelItem(1));
    EXPECT_EQ(dlg->LstVw_PsVtb_TbLst->topLevelItemCount(), 0);
    EXPECT_EQ(dlg->Memo_PsVtb_TbInfo->toPlainText(), lang().ZRCNT_PSOPE_CNTNOVTIF);

    // Page 5: the own record of level 21 at stage 4, asked for again once.
    EXPECT_EQ(host.sent, QStringList({QStringLiteral("own ") + kLv21}));
    EXPECT_EQ(dlg->SelfPg.score->text(), "11");
    EXPECT_EQ(dlg->SelfPg.rank->text(), "3");
    ASSERT_EQ(dlg->SelfPg.pairs->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->SelfPg.pairs->topLevelItem(0)->text(3), "Ann") << "the opponent of me01";
    EXPECT_EQ(dlg->SelfPg.memo->toPlainText().split('\n').value(1), lang().ZRCNT_PSOPE_USINJSING);
    dlg->iniData_SelfScr();
    EXPECT_EQ(host.sent.size(), 1) << "once per stage";
    // Deselected: the notice to select.
    dlg->SelfPg.contests->setCurrentItem(nullptr);
    EXPECT_EQ(dlg->SelfPg.memo->toPlainText(), lang().ZRCNT_PSOPE_USIFTOSEL);
    EXPECT_TRUE(dlg->tsbtn_list[4]->isVisibleTo(dlg.get()));
}

TEST_F(LeagueOpeDialog, AGroupScoreContestShowsItsFirstStagePairs)
{
    TKQZRCntGroupPtInfo gp;
    gp.gpscrct_vtpid = "p1";
    gp.gpscrct_gpnm_1 = "Blue Stones";
    gp.gpscrct_gpbchnm_1 = "North";
    gp.gpscrct_gpnm_2 = "Red Cannons";
    gp.gpscrct_gpbchnm_2 = "South";
    host.model.zrcnt_Rec_GrpScrCntInfo("2~1~31~3~d~t", 1, true, {gp}, {});
    dlg->ini_Data();
    // The score contest (code 31) comes before the league level (41) and is selected.
    ASSERT_EQ(dlg->LstVw_GrpIf_CntLst->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->LstVw_GrpVtb_Cnt->topLevelItemCount(), 1) << "no pairing page for a score contest";
    EXPECT_EQ(dlg->Panel1->currentWidget(), dlg->LstVw_GrpIf_GrpScrLst);
    EXPECT_EQ(dlg->Panel1->width(), 210);
    EXPECT_EQ(column(dlg->LstVw_GrpIf_GrpScrLst, 1), QStringList({"Blue Stones", "Red Cannons"}));
    EXPECT_EQ(column(dlg->LstVw_GrpIf_GrpScrLst, 2), QStringList({"North", "South"}));
    // The league level: its standings in the wider panel.
    dlg->LstVw_GrpIf_CntLst->setCurrentItem(dlg->LstVw_GrpIf_CntLst->topLevelItem(1));
    EXPECT_EQ(dlg->Panel1->currentWidget(), dlg->LstVw_GrpIf_GrpLst);
    EXPECT_EQ(dlg->Panel1->width(), 324);
}

TEST_F(LeagueOpeDialog, ARowWhoseContestIsGoneShowsNothing)
{
    // Level 21's pairings are shown; level 22 leaves the model before the next rebuild.
    ASSERT_EQ(dlg->LstVw_PsVtb_TbLst->topLevelItemCount(), 3);
    ASSERT_TRUE(host.model.ZRCnt_Mng.del_OneContestInfo(kLv22));
    dlg->LstVw_PsVtb_Cnt->setCurrentItem(dlg->LstVw_PsVtb_Cnt->topLevelItem(1));
    EXPECT_EQ(dlg->LstVw_PsVtb_TbLst->topLevelItemCount(), 3);
    dlg->LstVw_PsIf_UsLstCnt->setCurrentItem(dlg->LstVw_PsIf_UsLstCnt->topLevelItem(1));
    QTest::mouseClick(dlg->SBtn_Sh_PJSRst, Qt::LeftButton);
    EXPECT_FALSE(host.sent.contains(QStringLiteral("results ") + kLv22));
}

TEST_F(LeagueOpeDialog, AManagerHasNoOwnPage)
{
    host.manager = true;
    dlg->showPage(4);
    dlg->ini_Data();
    EXPECT_FALSE(dlg->tsbtn_list[4]->isVisibleTo(dlg.get()));
    EXPECT_EQ(dlg->currentPage(), 0);
}

TEST_F(LeagueOpeDialog, TheGroupPairingsGamesAreAskedFor)
{
    host.sent.clear();
    QTreeWidget* pairs = dlg->LstVw_GrpVtb_TbLst;
    ASSERT_EQ(pairs->topLevelItemCount(), 2);
    // Without a selected pairing nothing goes.
    dlg->Mnu_ReqClrGpVtIf->trigger();
    EXPECT_TRUE(host.sent.isEmpty());
    pairs->setCurrentItem(pairs->topLevelItem(1));
    EXPECT_TRUE(dlg->Memo_GrpVtb_TbInfo->toPlainText().startsWith("=========\n" + lang().ZRCNT_OPE_VTCLRIFDBCK));
    dlg->Mnu_ReqClrGpVtIf->trigger();
    EXPECT_EQ(host.sent, QStringList({QStringLiteral("games %1 p2").arg(kLv41)}));
    EXPECT_FALSE(pairs->isEnabled());
    EXPECT_FALSE(dlg->LstVw_GrpVtb_Cnt->isEnabled());
    dlg->ntRec_JsCtGrpVt_ClrUsVtInfoDone(15011);
    EXPECT_EQ(host.shown, QStringList({"error 15011"}));
    EXPECT_TRUE(pairs->isEnabled());
    EXPECT_TRUE(dlg->LstVw_GrpVtb_Cnt->isEnabled());
}

// A game of a group pairing ended: the model's entry is over with its winner and
// score, and the shown level's row says so; another level's or an unknown entry's
// change leaves the rows as they were.
TEST_F(LeagueOpeDialog, AnEndedGroupPairingShowsItsResult)
{
    struct Case
    {
        const char* what;
        const char* level;
        const char* entry;
        bool changes; // the first row's state text changes
    } cases[] = {
        {"another level", kLv21, "p1", false},
        {"an unknown entry", kLv41, "p9", false},
        {"the shown entry", kLv41, "p1", true},
    };
    QTreeWidget* pairs = dlg->LstVw_GrpVtb_TbLst;
    ASSERT_EQ(pairs->topLevelItemCount(), 2);
    const int state = pairs->columnCount() - 1;
    const QString before = pairs->topLevelItem(0)->text(state);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.model.zrcnt_Rec_GrpJsCnt_VtbIfChg(QString::fromLatin1(c.level), QString::fromLatin1(c.entry), 2,
                                               QStringLiteral("3:1"));
        dlg->ntRec_GrpVtChanged(QString::fromLatin1(c.level), QString::fromLatin1(c.entry));
        EXPECT_EQ(pairs->topLevelItem(0)->text(state) != before, c.changes)
            << pairs->topLevelItem(0)->text(state).toStdString();
    }
    const TKQZRCntGrpVsTableInfo* e =
        host.model.ZRCnt_Mng.cntlistmng.get_ContestInfo(QString::fromLatin1(kLv41))->get_OneGRPVtInfo("p1");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->gpvt_gmstus, 5);
    EXPECT_EQ(e->gpvt_winner, 2);
    EXPECT_EQ(e->gpvt_resscr, "3:1");
    TKQZRCntGrpVsTableInfo over = grpPair("p1", 5);
    over.gpvt_winner = 2;
    over.gpvt_resscr = QStringLiteral("3:1");
    EXPECT_EQ(pairs->topLevelItem(0)->text(state), over.get_gmStusShowString());
}

TEST_F(LeagueOpeDialog, SearchChecksAndAnswers)
{
    host.sent.clear();
    const auto search = [&](int by, const QString& text) {
        dlg->CBox_LgIdx->setCurrentIndex(by);
        dlg->Edit_UserID->setText(text);
        QTest::mouseClick(dlg->Btn_SearchUser, Qt::LeftButton);
    };
    search(1, "  ");
    search(1, "Me");
    search(0, "me01");
    EXPECT_EQ(host.shown, QStringList({lang().ZRCNT_PSOPE_SUSEMPSDATA, lang().ZRCNT_PSOPE_CNOTSCHSEF,
                                       lang().ZRCNT_PSOPE_CNOTSCHSEF}));
    EXPECT_TRUE(host.sent.isEmpty());
    search(1, " Bob ");
    EXPECT_EQ(host.sent, QStringList({"search nick Bob"}));
    EXPECT_FALSE(dlg->Btn_SearchUser->isEnabled());
    EXPECT_TRUE(dlg->UserPg.memo->toPlainText().contains(lang().CAP_WAITMSG_DATAREQ));
    // A refusal gives the button back.
    dlg->ntRec_ClrJSCntIfLstError(15013);
    EXPECT_TRUE(dlg->Btn_SearchUser->isEnabled());
    EXPECT_EQ(host.shown.last(), "error 15013");

    // The answer: his two levels, the first selected, seen from him.
    TKQZRCntUserJSClrPtInfo r21 = record(kLv21, true);
    r21.cuser_vtbinfo = usPair("3~0~21~2026-03-01~1~2~3", "bob7", "Bob", "cat", "Cat", 1);
    const TKQZRCntUserJSClrPtInfo r22 = record(kLv22, false);
    dlg->ntRec_ClrJSCntIfLst("bob7", "Bob", {r22, r21});
    EXPECT_TRUE(dlg->Btn_SearchUser->isEnabled());
    EXPECT_EQ(dlg->Lbl_SchUser->text(), " Bob ( bob7 ) ");
    ASSERT_EQ(dlg->UserPg.contests->topLevelItemCount(), 2);
    EXPECT_EQ(dlg->UserPg.pairs->topLevelItem(0)->text(3), "Cat");
    EXPECT_EQ(dlg->UserPg.score->text(), "11");
    // The level he left.
    dlg->UserPg.contests->setCurrentItem(dlg->UserPg.contests->topLevelItem(1));
    EXPECT_EQ(dlg->UserPg.memo->toPlainText().split('\n').value(1),
              KQFillTemplate(lang().ZRCNT_PSOPE_USJSENTED, {"Bob", get_CntStageShowStr(3)}));
    // The same user again: told, not sent.
    search(1, "Bob");
    EXPECT_EQ(host.shown.last(), KQFillTemplate(lang().ZRCNT_PSOPE_SUSREEQUAL, {"Bob"}));
    EXPECT_EQ(host.sent.size(), 1);
    // Another user without records: the rows stay, the notice is appended.
    search(0, "dan");
    dlg->ntRec_ClrJSCntIfLst("dan", "Dan", {});
    EXPECT_EQ(dlg->UserPg.contests->topLevelItemCount(), 2);
    const QStringList memo = dlg->UserPg.memo->toPlainText().split('\n');
    EXPECT_EQ(
        memo.mid(memo.size() - 3),
        QStringList({"---------- ", KQFillTemplate(lang().ZRCNT_PSOPE_NOUSPTCTIF, {" Dan ( dan ) "}), "---------- "}));
    // An answer about himself fills the own page, not this one.
    TKQZRCntUserJSClrPtInfo mine = record(kLv22, false);
    mine.cuser_id = "me01";
    dlg->ntRec_ClrJSCntIfLst("me01", "Me", {mine});
    EXPECT_EQ(dlg->UserPg.contests->topLevelItemCount(), 2);
    ASSERT_EQ(dlg->SelfPg.contests->topLevelItemCount(), 1);
    EXPECT_EQ(dlg->SelfPg.contests->topLevelItem(0)->text(1), TKQZRContestInfo::get_CntGmLevelShowString(22));
}

TEST_F(LeagueOpeDialog, RosterAndResultsOfAPersonalLevel)
{
    host.sent.clear();
    // Level 21 at stage 4: the roster; the one that is over: its results.
    ASSERT_TRUE(dlg->SBtn_Sh_PJSUSList->isEnabled());
    EXPECT_FALSE(dlg->SBtn_Sh_PJSRst->isEnabled());
    QTest::mouseClick(dlg->SBtn_Sh_PJSUSList, Qt::LeftButton);
    EXPECT_EQ(dlg->Lbl_PSJSUsList_Note->text(), lang().CAP_WAITMSG_DATAUPD);
    EXPECT_FALSE(dlg->LstVw_PsIf_UsLstCnt->isEnabled());
    TKQZRCsmCntUserInfo a, b;
    a.csmctuser_nick = "Ann";
    a.csmctuser_id = "ann";
    a.csmctuser_score = 9;
    a.csmctuser_seqnum = 2;
    b.csmctuser_nick = "Ben";
    b.csmctuser_id = "ben";
    b.csmctuser_score = 12;
    b.csmctuser_seqnum = 1;
    // Another level's answer leaves the rows alone but gives the list back.
    dlg->ntRec_UsLstIf_PsJS(kLv22, {a});
    EXPECT_EQ(dlg->LstVw_PJSUsLst->topLevelItemCount(), 0);
    EXPECT_TRUE(dlg->LstVw_PsIf_UsLstCnt->isEnabled());
    dlg->ntRec_UsLstIf_PsJS(kLv21, {a, b});
    EXPECT_EQ(column(dlg->LstVw_PJSUsLst, 1), QStringList({"Ben", "Ann"}));
    EXPECT_EQ(dlg->Lbl_PSJSUsList_Note->text(), lang().ZRCNT_PSOPE_USSHSELCT);
    EXPECT_EQ(dlg->LstVw_PJSUsLst->headerItem()->text(1), lang().CAP_USNICK + " ( 2 )");
    dlg->LstVw_PsIf_UsLstCnt->setCurrentItem(dlg->LstVw_PsIf_UsLstCnt->topLevelItem(1));
    EXPECT_FALSE(dlg->SBtn_Sh_PJSUSList->isEnabled());
    ASSERT_TRUE(dlg->SBtn_Sh_PJSRst->isEnabled());
    QTest::mouseClick(dlg->SBtn_Sh_PJSRst, Qt::LeftButton);
    dlg->ntRec_CntRstIf_PsJS(kLv22, {});
    EXPECT_EQ(dlg->Lbl_PSJSScr_Note->text(), lang().ZRCNT_PSOPE_PSJSUSLSTNULL);
    EXPECT_EQ(host.sent, QStringList({QStringLiteral("roster ") + kLv21, QStringLiteral("results ") + kLv22}));
}

TEST_F(LeagueOpeDialog, WithoutContestsEveryPageSaysSo)
{
    TOpeHost none;
    TDlgZRCntOpe d(svc.LANG_DIC(), none);
    d.show();
    d.ini_Data();
    EXPECT_EQ(d.Memo_PsIf_CntLev->toPlainText(), lang().ZRCNT_PSOPE_NOPSCNTIF);
    EXPECT_EQ(d.Memo_GpIf_GrpIF->toPlainText(), lang().ZRCNT_PSOPE_NOUNTCNTIF);
    EXPECT_FALSE(d.LstVw_PsVtb_Cnt->isEnabled());
    EXPECT_FALSE(d.SelfPg.contests->isEnabled());
    EXPECT_EQ(d.SelfPg.memo->toPlainText(), KQFillTemplate(lang().ZRCNT_PSOPE_NOUSPTCTIF, {QString()}));
    EXPECT_FALSE(d.SBtn_Sh_PJSUSList->isEnabled());
    EXPECT_TRUE(none.sent.isEmpty());
    d.close();
    EXPECT_EQ(none.closed, 1);
}

TEST_F(LeagueOpeDialog, Pictures)
{
    TKQZRCntUserJSClrPtInfo r21 = record(kLv21, true);
    r21.cuser_vtbinfo = usPair("3~0~21~2026-03-01~1~2~3", "bob7", "Bob", "cat", "Cat", 1);
    dlg->CBox_LgIdx->setCurrentIndex(1);
    dlg->Edit_UserID->setText("Bob");
    dlg->ntRec_ClrJSCntIfLst("bob7", "Bob", {r21});
    TKQZRCsmCntUserInfo a;
    a.csmctuser_nick = "Ann";
    a.csmctuser_id = "ann";
    a.csmctuser_score = 9;
    a.csmctuser_seqnum = 1;
    dlg->ntRec_UsLstIf_PsJS(kLv21, {a});
    dlg->LstVw_GrpVtb_TbLst->setCurrentItem(dlg->LstVw_GrpVtb_TbLst->topLevelItem(0));
    for (int page = 0; page < 7; ++page) {
        dlg->showPage(page);
        QApplication::processEvents();
        EXPECT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("league_ope_%1.png").arg(page + 1)));
    }
}
