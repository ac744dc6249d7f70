// The group contest window's rules: the branches each role may enter, who may stand in a
// line-up (one rule for the arrow and the double click), the counts the apply buttons
// need, the checks before each request, the roster page's notes, and the result texts.
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQStrUtils.h"
#include "groups/CKQGrpJnCntRules.h"
#include "KQGroupSamples.h"
#include "support/KQShippedLang.h"

#include <gtest/gtest.h>

namespace {

// A member whose scores of every game are established at score.
KQUsGrp_GUser member(const QString& id, qint32 bch, const QString& role = "100", qint32 score = 1500)
{
    KQUsGrp_GUser u = kqSampleMember(id, bch, role);
    // Without this flag the scores below do not count: the line-up rule refuses such a member
    // whatever the numbers say.
    u.guser_scoreIni = true;
    // All three games get the same score, so whether a member fits does not depend on the game his
    // branch plays.
    u.guser_scoreGO = u.guser_scoreCC = u.guser_scoreIC = score;
    return u;
}

KQUsGrp_GUnit branch(qint32 id, const QString& name, qint32 level = 1, qint32 chess = 0)
{
    return kqSampleBranch(id, name, level, chess);
}

// A sub-contest at stage 2, the stage in which a branch may apply; tests move it on to 3 or 4. The
// code is not the branch level itself: in these tests 41 takes a branch of level 1 and 44 one of
// level 5.
TKQZRContestInfo league(const QString& id, qint32 code, qint32 chess = 0)
{
    TKQZRContestInfo c;
    c.zrcnt_seqid = id;
    c.zrcnt_prntseqid = "root";
    c.zrcnt_level = code;
    c.zrcnt_chstype = chess;
    c.zrcnt_type = KQ_CNTKIND_GRPJS;
    c.zrcnt_Isactive = c.zrcnt_stg_Isactive = true;
    c.zrcnt_nowstage = 2;
    return c;
}

struct TFixture
{
    TKQShippedLangServices svc;
    // Refers into svc, so svc has to stay declared above it. Expected texts are read from this
    // dictionary, so rewording a text does not break the tests.
    const TKQGOLangDic& l = svc.dic;
    TKQZRContestDftRuleObj rules{QString()};
    TKQUserGroup group{kqBossHost()};
    TFixture()
    {
        // North and South differ in level, North and East in game, so a filter on either shows up
        // in the results. Boss is given branch 0, which none of the three has.
        group.IniKQGroup(
            7, "Club", 1, {branch(1, "North"), branch(2, "South", 2), branch(3, "East", 1, 1)},
            {member("boss", 0, "101"), member("nmg", 1, "200"), member("ann", 1), member("ben", 1), member("cat", 2)});
    }
    QStringList names(const QList<KQUsGrp_GUnit*>& list) const
    {
        QStringList n;
        for (const KQUsGrp_GUnit* b : list)
            n << b->gunit_name;
        // Sorted because the order in which the rules return branches is not under test.
        n.sort();
        return n;
    }
};

} // namespace

TEST(GroupContestRules, BranchesByRole)
{
    TFixture f;
    // Of the three branches, only North fits go41 and only East fits cc41; no branch fits go45.
    const TKQZRContestInfo go41 = league("c1", 41), go45 = league("c2", 45), cc41 = league("c3", 41, 1);
    const struct
    {
        // The flags select the role: the third, used with boss, opens every branch, the second
        // only the manager's own, and the first, used with ann, none. A manager whose id is not in
        // the group, like "ghost", gets an empty list.
        TKQGrpJnCntRoles roles;
        QString own;
        QStringList score, go41, go45, cc41;
    } cases[] = {
        {{false, false, true}, "boss", {"East", "North", "South"}, {"North"}, {}, {"East"}},
        // A branch manager sees his own branch only, and enters it where it fits.
        {{false, true, false}, "nmg", {"North"}, {"North"}, {}, {}},
        {{false, true, false}, "ghost", {}, {}, {}, {}},
        {{true, false, false}, "ann", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.names(TKQGrpJnCntRules::scoreBranches(f.group, c.roles, c.own)), c.score) << c.own.toStdString();
        // Unlike the score contest, a league also filters by level and game: for boss, go41 drops
        // South for its level 2 and East for its game.
        EXPECT_EQ(f.names(TKQGrpJnCntRules::leagueBranches(f.group, c.roles, c.own, go41)), c.go41);
        EXPECT_EQ(f.names(TKQGrpJnCntRules::leagueBranches(f.group, c.roles, c.own, go45)), c.go45);
        EXPECT_EQ(f.names(TKQGrpJnCntRules::leagueBranches(f.group, c.roles, c.own, cc41)), c.cc41);
    }
}

// One branch a group and sub-contest: once any branch is entered, no branch may apply.
TEST(GroupContestRules, LeagueApplyButton)
{
    TFixture f;
    TKQZRContestInfo c = league("c1", 41);
    KQUsGrp_GUnit* north = f.group.getUnitRcd(1);
    EXPECT_TRUE(TKQGrpJnCntRules::leagueApplyEnabled(f.group, &c, north));
    EXPECT_FALSE(TKQGrpJnCntRules::leagueApplyEnabled(f.group, &c, nullptr));
    c.zrcnt_nowstage = 3;
    EXPECT_FALSE(TKQGrpJnCntRules::leagueApplyEnabled(f.group, &c, north)) << "past registration";
    c.zrcnt_nowstage = 2;
    TKQZRCntGroupPtPInfo e;
    e.ctgrp_ctid_clrct = "c1";
    // The entry goes to South while the button is asked about North, so a check of the asked
    // branch alone would still allow the application.
    f.group.getUnitRcd(2)->Add_OneJsCntPtInfo(e);
    EXPECT_FALSE(TKQGrpJnCntRules::leagueApplyEnabled(f.group, &c, north)) << "South holds the entry";
    // The status text goes by branch, where the button goes by the whole group: South shows its
    // entry and North shows none. An empty contest id gives an empty text.
    EXPECT_EQ(TKQGrpJnCntRules::leagueStatusText(f.l, *f.group.getUnitRcd(2), "c1"), f.l.ZRCNT_GRPST_JSPTP);
    EXPECT_EQ(TKQGrpJnCntRules::leagueStatusText(f.l, *north, "c1"), f.l.ZRCNT_GRPST_NULL);
    EXPECT_EQ(TKQGrpJnCntRules::leagueStatusText(f.l, *north, ""), "");
}

// The arrow and the double click follow one rule: a member who takes part in group
// contests, with an established score inside the branch level's range.
TEST(GroupContestRules, WhoMayStandInALineup)
{
    TFixture f;
    const KQUsGrp_GUnit& north = *f.group.getUnitRcd(1); // level 1: -99999..2999
    // 3000 is one above the top of North's range, so high fails by a single point.
    KQUsGrp_GUser in = member("a", 1), high = member("b", 1, "100", 3000), off = member("c", 1), raw = member("d", 1);
    // Off and raw keep the fitting score of 1500, so each is refused for its flag alone.
    off.guser_acgrpct = false;
    raw.guser_scoreIni = false;
    const struct
    {
        const KQUsGrp_GUser* u;
        bool movable;
        QString note, score;
    } cases[] = {
        {&in, true, "", KQFillTemplate(f.l.USGP_CNT_USSCRNOW, {"1500"})},
        {&high, false, f.l.USGP_CNT_USCFTBHLV, KQFillTemplate(f.l.USGP_CNT_USSCRNOW, {"3000"})},
        {&off, false, KQFillTemplate(f.l.USGP_CNT_USNTGPA, {QStringLiteral(" 『  C 』 ")}), ""},
        {&raw, false, f.l.USGP_CNT_USCFTBHLV, f.l.ZRCNT_USSCOR_NOTINI_CP},
    };
    for (const auto& c : cases) {
        const TKQGrpJnCntRules::TPick p = TKQGrpJnCntRules::scorePick(f.l, f.rules, *c.u, north);
        EXPECT_EQ(p.movable, c.movable) << c.u->guser_id.toStdString();
        // A member who does not take part gets that note and no score text, while one without
        // established scores gets the same note as one out of range and is told apart by the score
        // text.
        EXPECT_EQ(p.note, c.note) << c.u->guser_id.toStdString();
        EXPECT_EQ(p.score, c.score) << c.u->guser_id.toStdString();
        // The roster rule takes the branch as a pointer because the group may have none entered,
        // in which case nobody can be moved.
        const TKQGrpJnCntRules::TPick r = TKQGrpJnCntRules::rosterPick(f.l, f.rules, *c.u, &north);
        EXPECT_EQ(r.movable, c.movable);
        EXPECT_TRUE(r.score.isEmpty());
    }
    EXPECT_FALSE(TKQGrpJnCntRules::rosterPick(f.l, f.rules, in, nullptr).movable) << "no branch entered";
    // The buttons need exactly the count the request takes.
    for (int rows : {4, 5, 6, 7}) {
        // Five rows for the score contest and six for the league roster; one too many disables the
        // button just as one too few does.
        EXPECT_EQ(TKQGrpJnCntRules::scoreApplyEnabled(rows), rows == 5) << rows;
        EXPECT_EQ(TKQGrpJnCntRules::rosterApplyEnabled(rows), rows == 6) << rows;
    }
}

TEST(GroupContestRules, ScoreRequestChecks)
{
    TFixture f;
    // The index is the branch level, so North, level 1, pays 1000.
    f.rules.cntfee_grpscr_go[1] = 1000;
    f.rules.cntfee_grpscr_go[4] = 4000;
    KQUsGrp_GUnit* north = f.group.getUnitRcd(1);
    // A copy, so that North itself stays unregistered for the rows that need it free.
    KQUsGrp_GUnit entered = *north;
    entered.GrpScrCt_AppOk({"a"});
    KQUsGrp_GUnit top = branch(9, "Top", 5);
    const KQUsGrp_GUser m = member("m", 1);
    // The same member fills every place, since the rows look only at the number of players and at
    // null pointers.
    const QList<const KQUsGrp_GUser*> five(5, &m), six(6, &m);
    QList<const KQUsGrp_GUser*> lost = five;
    // The list still has five places and so passes the count; the null in the middle is what gets
    // it refused.
    lost[2] = nullptr;
    // The text names the fee that is due, not what the fund holds, so "999" and "lots" give the
    // same message.
    const QString money = KQFillTemplate(f.l.ZRCNT_GRPCNTMNY_NOTEGHMSG, {"1000", f.l.MNY_COPPER});
    // A row breaks at most one condition, so the table does not settle which refusal comes first
    // when several apply.
    const struct
    {
        bool row;
        const KQUsGrp_GUnit* b;
        QList<const KQUsGrp_GUser*> lineup;
        bool open;
        QString fund, refusal;
    } cases[] = {
        {false, north, five, true, "5000", f.l.USGP_CNT_SCRNOBCH},
        {true, nullptr, five, true, "5000", f.l.USGP_CNT_SCRDATALOSE},
        {true, &entered, five, true, "5000", f.l.USGP_CNT_SCRBHICT},
        {true, north, six, true, "5000", KQFillTemplate(f.l.USGP_CNT_SCRUSNCT, {"5"})},
        {true, north, five, false, "5000", f.l.ZRCNT_MSG_SCRNTSTART},
        {true, north, lost, true, "5000", f.l.USGP_CNT_SCRDATALOSE},
        {true, north, five, true, "1000", ""}, // equal is enough
        {true, north, five, true, "999", money},
        {true, north, five, true, "lots", money}, // not a number: nothing
        // Level 5 pays the highest fee of the table, that of level 4.
        {true, &top, five, true, "3999", KQFillTemplate(f.l.ZRCNT_GRPCNTMNY_NOTEGHMSG, {"4000", f.l.MNY_COPPER})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TKQGrpJnCntRules::scoreApplyRefusal(f.l, f.rules, c.row, c.b, c.lineup, c.open, c.fund), c.refusal)
            << c.refusal.toStdString() << " / " << c.fund.toStdString();

    EXPECT_EQ(TKQGrpJnCntRules::scoreCancelRefusal(f.l, false, &entered, true), f.l.USGP_CNT_SCRCNCELERR);
    // One text serves both directions: applying returns it for a branch already entered,
    // cancelling for one that is not.
    EXPECT_EQ(TKQGrpJnCntRules::scoreCancelRefusal(f.l, true, north, true), f.l.USGP_CNT_SCRBHICT);
    EXPECT_EQ(TKQGrpJnCntRules::scoreCancelRefusal(f.l, true, &entered, false), f.l.ZRCNT_MSG_SCRNTSTART);
    EXPECT_EQ(TKQGrpJnCntRules::scoreCancelRefusal(f.l, true, &entered, true), "");
}

TEST(GroupContestRules, LeagueAndRosterChecks)
{
    TFixture f;
    const TKQZRContestInfo c41 = league("c1", 41), c44 = league("c4", 44), cc = league("c5", 41, 1);
    KQUsGrp_GUnit* north = f.group.getUnitRcd(1);
    KQUsGrp_GUnit level5 = branch(8, "Five", 5);
    // Again a copy: the entry for "c1" is held by this branch only, and North can still apply in
    // the last row.
    KQUsGrp_GUnit in = *north;
    TKQZRCntGroupPtPInfo e;
    e.ctgrp_ctid_clrct = "c1";
    in.Add_OneJsCntPtInfo(e);
    const struct
    {
        // The row flag and the pointer are separate conditions: no selected row asks for a
        // selection, while a selected row without its record is reported as lost data.
        bool crow;
        const TKQZRContestInfo* c;
        bool brow;
        const KQUsGrp_GUnit* b;
        QString refusal;
    } cases[] = {
        {false, &c41, true, north, f.l.USGP_CNT_JSMSTSEL}, {true, nullptr, true, north, f.l.USGP_CNT_SCRDATALOSE},
        {true, &c41, false, north, f.l.USGP_CNT_SCRNOBCH}, {true, &cc, true, north, f.l.USGP_CNT_JSCHSNEQ},
        {true, &c44, true, north, f.l.USGP_CNT_JSLEVNEQ},  {true, &c44, true, &level5, ""},
        {true, &c41, true, &in, f.l.USGP_CNT_JSBCHBIN},    {true, &c41, true, north, ""},
    };
    // This check is handed no group, so it can see an entry only on the branch passed to it; an
    // entry held by another branch is caught by leagueApplyEnabled.
    for (const auto& c : cases)
        EXPECT_EQ(TKQGrpJnCntRules::leagueApplyRefusal(f.l, c.crow, c.c, c.brow, c.b), c.refusal)
            << c.refusal.toStdString();

    const KQUsGrp_GUser m = member("m", 1);
    const QList<const KQUsGrp_GUser*> six(6, &m), five(5, &m);
    // Here a null branch means that none is entered and has a text of its own, not the one for
    // lost data.
    EXPECT_EQ(TKQGrpJnCntRules::rosterApplyRefusal(f.l, true, &c41, nullptr, six), f.l.USGP_CNT_NOBCHINCNT);
    EXPECT_EQ(TKQGrpJnCntRules::rosterApplyRefusal(f.l, true, &c41, north, five),
              KQFillTemplate(f.l.USGP_CNT_JSUSNCT, {"6"}));
    EXPECT_EQ(TKQGrpJnCntRules::rosterApplyRefusal(f.l, true, &c41, north, six), "");
}

// The roster page by the sub-contest's stage and the group's pairing.
TEST(GroupContestRules, RosterPage)
{
    TFixture f;
    TKQZRContestInfo c = league("c1", 41);
    using R = TKQGrpJnCntRules::TRosterView;
    const auto view = [&](TKQZRContestInfo* ct, bool any = true) {
        return TKQGrpJnCntRules::rosterView(f.l, f.group, ct, any, 7);
    };
    // With no contest selected, the second argument decides the note: false says there are no
    // contests to show, true asks for one to be selected.
    EXPECT_EQ(view(nullptr, false).memo, TKQGrpJnCntRules::memoNote(f.l.ZRCNT_EMPTY_JSGRP));
    EXPECT_EQ(view(nullptr).memo, TKQGrpJnCntRules::memoNote(f.l.USGP_CNT_OPMSTSELCNT));
    EXPECT_EQ(view(&c).memo, TKQGrpJnCntRules::memoNote(f.l.USGP_CNT_NOBCHINCNT));
    TKQZRCntGroupPtPInfo e;
    e.ctgrp_ctid_clrct = "c1";
    // All checks below need this entry and go on changing the same c, so their order matters.
    f.group.getUnitRcd(1)->Add_OneJsCntPtInfo(e);
    R v = view(&c);
    EXPECT_EQ(v.memo, TKQGrpJnCntRules::memoNote(f.l.USGP_CNT_CTBERGSTG));
    EXPECT_EQ(v.branch, f.group.getUnitRcd(1));
    // Stages 2 and 4 each give a fixed note; the pairing comes into play at stage 3, where c stays
    // from the next step on.
    c.zrcnt_nowstage = 4;
    EXPECT_EQ(view(&c).memo, TKQGrpJnCntRules::memoNote(f.l.USGP_CNT_CTNOTGMTG));
    c.zrcnt_nowstage = 3;
    EXPECT_EQ(view(&c).memo, TKQGrpJnCntRules::memoNote(f.l.USGP_CNT_VTBNOTRTG)) << "no pairing of the group";
    TKQZRCntGrpVsTableInfo pair;
    // The own group stands on the second side here, so the search for its pairing has to look
    // beyond the first.
    pair.gpvt_grpid_2 = 7;
    pair.gpvt_gmstus = 8;
    c.zrcnt_grpvtlist = {pair};
    v = view(&c);
    // The first two memo lines are skipped here and below, so their content is not covered by this
    // test.
    EXPECT_EQ(v.memo.mid(2), TKQGrpJnCntRules::memoNote(f.l.USGP_CNT_VTBEMPWIN));
    EXPECT_FALSE(v.listMembers);
    // The list holds its own copy of pair, so the status has to be changed in the list; changing
    // pair would have no effect. Status 8 hides the member list and status 1 shows it.
    c.zrcnt_grpvtlist[0].gpvt_gmstus = 1;
    v = view(&c);
    EXPECT_EQ(v.memo.mid(2), TKQGrpJnCntRules::memoNote(f.l.USGP_CNT_BHCNTUSLSTEPT));
    EXPECT_TRUE(v.listMembers);
    f.group.getUnitRcd(1)->upd_OneJsUsVtpInfo("c1", {"ann", "gone", "ben"});
    v = view(&c);
    EXPECT_EQ(v.memo.mid(2),
              QStringList({"【 North 】", f.l.USGP_CNT_BHCNTUSLST, "=========", "", "【 ANN 】", "【 BEN 】"}))
        << "members not known are left out";
}

// Rounds highest first; a round against the own group is a bye; the other side's win names
// the other group, or nothing when the client lists no such group.
TEST(GroupContestRules, ResultsAndHistory)
{
    TFixture f;
    TKQGrpBchCntClrInfo rec;
    rec.bch_name = "North";
    rec.bch_score = 5;
    rec.bch_nowseq = 2;
    TKQBchCntGmInfo r1, r2, r3;
    r1.cnt_rnd = 1;
    // 7 is also passed to roundRows as the own group, which makes this round a bye: it shows the
    // bye text although gmwinner is still at its initial -1.
    r1.chg_grpid = 7;
    r2.cnt_rnd = 2;
    r2.chg_grpid = 9;
    r2.chg_bchnm = "Their";
    r2.gmwinner = 2;
    r2.bch_name = "North";
    r3.cnt_rnd = 3;
    r3.chg_grpid = 10;
    r3.gmwinner = 2;
    // Out of order on purpose: rounds 1, 3, 2 must come out as 3, 2, 1, so r2 is found in rows[1].
    rec.rndlist = {r1, r3, r2};
    // Group 10 has no name here, so the text for round 3 is filled with an empty one.
    const auto names = [](qint32 id) { return id == 9 ? QStringLiteral("Rivals") : QString(); };
    const QList<TKQGrpJnCntRules::TRoundRow> rows = TKQGrpJnCntRules::roundRows(f.l, rec, 7, names);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].round, 3);
    EXPECT_EQ(rows[0].group, "");
    EXPECT_EQ(rows[0].result, KQFillTemplate(f.l.ZRGM_WINNAME_CNT, {""}));
    EXPECT_EQ(rows[1].group, "Rivals");
    EXPECT_EQ(rows[1].branch, "Their");
    EXPECT_EQ(rows[1].result, KQFillTemplate(f.l.ZRGM_WINNAME_CNT, {"Rivals"}));
    EXPECT_EQ(rows[2].branch, "");
    EXPECT_EQ(rows[2].group, "");
    EXPECT_EQ(rows[2].result, f.l.ZRCNT_VTBST_8);
    EXPECT_EQ(TKQGrpJnCntRules::branchMemo(f.l, rec).last(), f.l.USGP_CNT_BCHCNTSEQ + ": 2");

    TKQBchUsGmInfo g;
    g.bchus_nick = "ann";
    g.chgus_nick = "zed";
    g.gmwinner = 1;
    // The record above took its copy of r1 before this game was added, so the game rows are asked
    // of r1 directly.
    r1.gmlist = {g};
    EXPECT_EQ(TKQGrpJnCntRules::gameRows(f.l, r1),
              QList<QStringList>({{"ann", "zed", KQFillTemplate(f.l.ZRGM_WINNAME_CNT, {"ann"})}}));

    TKQGrpCntHisInfo his;
    his.ChmpCount_ScrCnt_CC = 2;
    his.ChmpCount_OthCnt_IC = 3;
    const QList<QStringList> grp = TKQGrpJnCntRules::groupHistoryRows(f.l, his);
    // All nine rows come out although only two counts are set; the checks pick the second and the
    // last.
    ASSERT_EQ(grp.size(), 9);
    EXPECT_EQ(grp[1], QStringList({f.l.ZRCNT_GPPSCT_CC, "2"}));
    EXPECT_EQ(grp[8], QStringList({f.l.ZRCNT_GPOTCT_IC, "3"}));
    TKQBnchCntScrHisInfo b;
    b.ChmpCount_JSCnt = 1;
    b.JSCntCout_Win = 4;
    b.JSCntCout_Stdoff = 2;
    EXPECT_EQ(TKQGrpJnCntRules::branchChampionRows(f.l, b)[1], QStringList({f.l.ZRCNT_GPJSCT_CAP, "1"}));
    // The columns after the label are wins, losses and draws: 4 and 2 were set, and the untouched
    // losses print as "0".
    EXPECT_EQ(TKQGrpJnCntRules::branchScoreRows(f.l, b)[1], QStringList({f.l.ZRCNT_GPJSCT_CAP, "4", "0", "2"}));
}

TEST(GroupContestRules, TheHistoryNoteGoesOnceABranchIsShown)
{
    TFixture f;
    struct Case
    {
        // As long as the data has not come the note asks to wait; after that it asks for a branch,
        // until one is shown.
        bool came, shown;
        QString note;
    } cases[] = {
        {false, false, f.l.CAP_WAITMSG_DATAREQ},
        {true, false, f.l.USGP_CNT_HSBCHSELNOTE},
        {true, true, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKQGrpJnCntRules::historyNote(f.l, c.came, c.shown), c.note) << c.came << c.shown;
}
