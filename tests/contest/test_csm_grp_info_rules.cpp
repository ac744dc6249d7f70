// The information dialogs of group two-side, group relay and multi-round contests
// without widgets: what each page shows for a record, the control states by stage,
// registration and role, the subsidy buttons, the machine-identifier step, the
// on-behalf report, the standing's score text and the reward popups.
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmGrpInfoRules.h"
#include "contest/CKQZRCsmPrtInfoRules.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {

using R = TKQZRCsmGrpInfoRules;
using P = TKQZRCsmPrtInfoRules;

// The inserted names bring their own spaces and brackets: "reg%1%" gives "reg 【Team2】", while
// "back%1%" gives "back  Team1" with two spaces. A key without an entry is expected back as the
// key itself.
const QMap<QString, QString> kTemplates{
    {"ZRCSMCT_RGSTO", "reg%1%"},         {"ZRCSMCT_JITMNYTO", "back%1%"},
    {"ZRCSMCT_JTMNYIF_CAP", "%1%money"}, {"ZRCSMCT_USRGSLT_CAP", "users%1%"},
    {"GAME_TMSCTCAP", "%1% times"},      {"ZRCSMCT_MNG_MURST", "%1% all %2% ok %3% no"},
    {"ZRCSMCT_CAP_RKGP", "team%1%"},     {"ZRCSMCT_GPODRMD_CAP", "order:%1%"},
};

// The nickname is the id in upper case. The multi-round standing reads score as tenths, so 35
// prints as "3,5".
TKQZRCsmCntUserInfo user(const QString& id, const QString& side, qint32 score = 0, qint32 place = 0)
{
    TKQZRCsmCntUserInfo u;
    u.csmctuser_id = id;
    u.csmctuser_nick = id.toUpper();
    u.csmctuser_appwhich = side;
    u.csmctuser_score = score;
    u.csmctuser_seqnum = place;
    return u;
}

// Builds a contest owned by "owner". The tests use type 13 for group two-side, 14 for group relay
// and 15 for multi-round contests; by the case names, stage 2 is registration, 3 is play and 99 is
// over.
TKQZRCsmCntClrInfo contest(qint32 type, qint32 stage, int sides = 2)
{
    TKQZRCsmCntClrInfo c;
    c.zrcsmct_seqid = "2~0~51~owner~d~t";
    c.zrcsmct_name = "Spring";
    c.zrcsmct_cttype = type;
    c.zrcsmct_nowstage = stage;
    c.zrcsmct_stgisactive = true;
    c.zrcsmct_gdbrgsstus = 1;
    c.zrcsmct_owuserid = "owner";
    c.zrcsmct_owusernick = "Owner";
    // Names and restrictions grow together, so an index means the same side in both lists. Tests
    // that write to zrcsmct_rrgslist[1] or to its last entry rely on this.
    for (int i = 0; i < sides; ++i) {
        c.zrcsmct_gpnmlist << QStringLiteral("Team%1").arg(i + 1);
        c.zrcsmct_rrgslist << TKQZRCsmCntRgsRstnInfo{};
    }
    return c;
}

class CsmGrpInfoRules : public ::testing::Test
{
protected:
    CsmGrpInfoRules() : svc(kTemplates) { signIn("ann", "000000"); }
    // The page functions take no user argument, so the role under test is set here, in the
    // services. Call it before computing a page, or the page is made for ann, whom the constructor
    // signs in.
    void signIn(const QString& id, const QString& type)
    {
        svc.user.user_id = id;
        svc.user.user_nickname = id.toUpper();
        svc.user.user_typestr = type;
    }
    TKQContestTestServices svc;
    const TKQGOLangDic& lang() { return svc.LANG_DIC(); }
};

TEST_F(CsmGrpInfoRules, GroupTwoSideRegistrationAndMoneyControls)
{
    struct Case
    {
        const char* what;
        qint32 stage, rgsstus;
        const char* self;    // signed-in user
        const char* typestr; // his flags
        const char* mySide;  // registered side, "" none
        bool permit;         // others may put money in
        const char* ownWin;  // side the organiser's money backs
        bool sideChoice, registerBtn;
        int checked;
        bool injectPanel, injectControls, injectBtn, ownSide;
    };
    // Registering needs status 1, a contest that is not over, no side taken yet and no manager
    // flag. Money follows other conditions: the panel needs permit, the controls also need a user
    // who is not the organiser, and the button needs stage 2 as well. So in the second row
    // registration is still open at stage 3 while the money button is already off.
    const Case cases[] = {
        {"open registration", 2, 1, "ann", "000000", "", true, "0", true, true, 1, true, true, true, false},
        {"registration open while playing", 3, 1, "ann", "000000", "", true, "1", true, true, 1, true, true, false,
         true},
        {"registration stopped", 2, 2, "ann", "000000", "", true, "", false, false, 1, true, true, true, false},
        {"closed after 17018", 2, 3, "ann", "000000", "", false, "0", false, false, 1, false, false, false, false},
        {"registered on side 2", 2, 1, "ann", "000000", "2", true, "0", false, false, 2, true, true, true, false},
        {"registered on side 1", 2, 1, "ann", "000000", "1", true, "0", false, false, 1, true, true, true, false},
        {"a contest manager never registers", 2, 1, "ann", "000001", "", true, "0", false, false, 1, true, true, true,
         false},
        {"the organiser sees no injection controls", 2, 1, "owner", "000000", "", true, "2", true, true, 1, true, false,
         false, true},
        {"over", 99, 1, "ann", "000000", "", true, "0", false, false, 1, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        signIn(c.self, c.typestr);
        TKQZRCsmCntClrInfo rec = contest(13, c.stage);
        rec.zrcsmct_gdbrgsstus = c.rgsstus;
        rec.zrcsmct_pmtjnvnt = c.permit;
        rec.zrcsmct_owasgwin = c.ownWin;
        // A registered user finds his own side checked and can't choose again; without a
        // registration, side 1 is checked.
        if (*c.mySide)
            rec.zrcsmct_rgsuslist << user(c.self, c.mySide);
        rec.zrcsmct_rgsuslist << user("bob", "1") << user("cid", "2");
        TKQZRContestInfo base;
        base.zrcnt_nowstage = c.stage;
        const R::TGdbPage p = R::gdbPage(rec, &base, lang());
        EXPECT_EQ(p.sideChoice, c.sideChoice);
        EXPECT_EQ(p.registerBtn, c.registerBtn);
        EXPECT_EQ(p.checkedSide, c.checked);
        EXPECT_EQ(p.injectPanel, c.injectPanel);
        EXPECT_EQ(p.injectControls, c.injectControls);
        EXPECT_EQ(p.injectBtn, c.injectBtn);
        EXPECT_EQ(p.ownSideVisible, c.ownSide);
        EXPECT_EQ(p.noInjectText, c.permit ? QString() : QString("ZRCSMCT_PMTTHDIJT_NO"));
        // The list of sides to back is filled together with its controls: one entry per side,
        // otherwise none.
        EXPECT_EQ(p.injectItems.size(), c.injectControls ? 2 : 0);
    }
}

TEST_F(CsmGrpInfoRules, GroupTwoSidePageTexts)
{
    TKQZRCsmCntClrInfo rec = contest(13, 2);
    rec.zrcsmct_chstype = 1;
    rec.zrcsmct_owusfund = 1234567;
    rec.zrcsmct_rstfee = 1000;
    rec.zrcsmct_pmtjnvnt = true;
    // Side 2 alone gets a mark. Its limit key then ends in 2 and its details are offered, while
    // side 1 keeps the key ending in 0 and offers none.
    rec.zrcsmct_rrgslist[1].csmctrgs_mark = 2;
    TKQZRContestInfo base;
    base.zrcnt_year = "2026";
    base.zrcnt_bgdate = "12-28";
    base.zrcnt_bgtime = "09:30";
    base.zrcnt_csm_maxct = 3;
    const R::TGdbPage p = R::gdbPage(rec, &base, lang());
    EXPECT_TRUE(p.title.startsWith("Spring 『 ZRCSMCT_TP_GRPDSDT_N 』 『 "));
    EXPECT_TRUE(p.nameLabel.startsWith("ZRCNT_LVCLM_CNTNAME 『 ZRCSMCT_TP_GRPDSDT_N 』"));
    EXPECT_EQ(p.createTime, "2026 12-28 09:30");
    EXPECT_EQ(p.limit[0], "ZRCSMCT_APUSLMT_0");
    EXPECT_EQ(p.limit[1], "ZRCSMCT_APUSLMT_2");
    EXPECT_FALSE(p.limitDetails[0]);
    EXPECT_TRUE(p.limitDetails[1]);
    EXPECT_EQ(p.rgsLabel[1], "reg 【Team2】");
    EXPECT_EQ(p.rgsTitle[0], "users 【Team1】");
    EXPECT_EQ(p.injectItems, QStringList({"back  Team1", "back  Team2"}));
    EXPECT_EQ(p.injectTitle[1], "【Team2】 money");
    EXPECT_EQ(p.ownFund, "1,234,567");
    EXPECT_EQ(p.fee, "1,000");
    EXPECT_TRUE(p.maxTablesVisible);
    EXPECT_EQ(p.maxTables, "3");
    // A table count of 0 hides the field instead of printing "0".
    base.zrcnt_csm_maxct = 0;
    EXPECT_FALSE(R::gdbPage(rec, &base, lang()).maxTablesVisible);
    // Without its summary the contest shows no creation time and no table count.
    const R::TGdbPage bare = R::gdbPage(rec, nullptr, lang());
    EXPECT_EQ(bare.createTime, "");
    EXPECT_FALSE(bare.maxTablesVisible);
}

TEST_F(CsmGrpInfoRules, TimeRuleByChessType)
{
    struct Case
    {
        qint32 chstype;
        bool haveBase, fullScreen;
        const char *stepLabel, *sndLabel;
        bool note;
    };
    // Type 0 has its own pair of labels; types 1 and 2 share the other. The full-screen note needs
    // the summary: the last row sets the flag but passes no summary, so no note appears. Type 0
    // gets no note even with both.
    const Case cases[] = {
        {0, true, true, "GAME_TIMESECST", "GAME_TIMESECCTST", false},
        {1, true, true, "GAME_ONESTEPTIME", "GAME_TIMESECST", true},
        {2, true, false, "GAME_ONESTEPTIME", "GAME_TIMESECST", false},
        {1, false, true, "GAME_ONESTEPTIME", "GAME_TIMESECST", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chstype);
        TKQZRCsmCntClrInfo rec = contest(13, 2);
        rec.zrcsmct_chstype = c.chstype;
        rec.zrcsmct_tmrule.tm_scount = 3;
        TKQZRContestInfo base;
        base.zrcnt_isfullscreen = c.fullScreen;
        const R::TTimeRule t = R::timeRule(rec, c.haveBase ? &base : nullptr, lang());
        EXPECT_EQ(t.stepLabel, c.stepLabel);
        EXPECT_EQ(t.sndLabel, c.sndLabel);
        EXPECT_EQ(t.fullScreenNote, c.note);
        if (c.chstype == 0) {
            EXPECT_EQ(t.sndText, "3 times");
        }
    }
}

TEST_F(CsmGrpInfoRules, ManagementSheetByStageAndValidation)
{
    struct Case
    {
        qint32 type, stage, vdst;
        bool active;
        bool usRgsTab, preDel, destroy, usRgs, nmOver, edRgs, toVd, vdOk;
    };
    // Stage 2 while inactive turns on usRgsTab; edRgs and toVd also need type 13, as the last row
    // has them off for 14. nmOver belongs to stage 3. At 99 preDel and usRgs give way to destroy,
    // and vdOk then needs vdst 1: with 0 or 2 it stays off.
    const Case cases[] = {
        {13, 2, 0, false, true, true, false, true, false, true, true, false},
        {13, 2, 1, true, false, true, false, true, false, false, false, false},
        {13, 1, 2, false, false, true, false, true, false, false, false, false},
        {13, 3, 0, true, false, true, false, true, true, false, false, false},
        {13, 3, 1, true, false, true, false, true, true, false, false, false},
        {13, 99, 1, false, false, false, true, false, false, false, false, true},
        {13, 99, 0, false, false, false, true, false, false, false, false, false},
        {13, 99, 2, false, false, false, true, false, false, false, false, false},
        {14, 2, 0, false, true, true, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " stage " << c.stage << " vd " << c.vdst);
        TKQZRCsmCntClrInfo rec = contest(c.type, c.stage);
        rec.zrcsmct_stgisactive = c.active;
        rec.zrcsmct_mngvdst = c.vdst;
        // The note is set in each case, yet memo is expected to carry it at stage 99 and to be
        // empty before that.
        rec.zrcsmct_stgnote = "revoked";
        const R::TMngSheet m = R::mngSheet(rec);
        EXPECT_EQ(m.usRgsTab, c.usRgsTab);
        EXPECT_EQ(m.preDel, c.preDel);
        EXPECT_EQ(m.destroy, c.destroy);
        EXPECT_EQ(m.usRgs, c.usRgs);
        EXPECT_EQ(m.nmOver, c.nmOver);
        EXPECT_EQ(m.edRgs, c.edRgs);
        EXPECT_EQ(m.toVd, c.toVd);
        EXPECT_EQ(m.vdOk, c.vdOk);
        EXPECT_EQ(m.memo, c.stage == 99 ? QString("revoked") : QString());
    }
}

TEST_F(CsmGrpInfoRules, MachineIdentifierStepBeforeRegistration)
{
    struct Case
    {
        qint32 vdst;
        int hdresult;
        const char* msg;
        R::TRgsStep step;
    };
    // The result matters when vdst is 1: 0 sends, 1 shows the message, 2 asks with it, and 2
    // without a text does nothing. With vdst 0 or 2 the registration is sent whatever the result,
    // so the first row ignores its "ask".
    const Case cases[] = {
        {0, 2, "ask", R::rsSend}, {2, 1, "msg", R::rsSend}, {1, 0, "", R::rsSend},
        {1, 1, "msg", R::rsShow}, {1, 2, "ask", R::rsAsk},  {1, 2, "", R::rsNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vdst << "/" << c.hdresult);
        EXPECT_EQ(R::gdbRgsStep(c.vdst, c.hdresult, c.msg), c.step);
    }
    EXPECT_EQ(R::rgsProgramMissingText(lang()), "KQR_SGSVT2");
}

TEST_F(CsmGrpInfoRules, OnBehalfReport)
{
    const QStringList ok{"ANN", "BOB"}, none, failed{"ZED"};
    struct Case
    {
        const char* what;
        qint32 errcode;
        // Null means that a list did not arrive, which differs from an empty one: the first row
        // has two names in ok but null for failed, and gives no lines and no refresh.
        const QStringList *ok, *failed;
        QStringList lines;
        bool refresh;
    };
    // The counts are total, accepted and refused: 2 + 1 gives "3 all 2 ok 1 no". An empty accepted
    // list loses its whole section, heading included. One refused name is enough for a refresh,
    // while an error code with nobody listed reports the error and refreshes nothing.
    const Case cases[] = {
        {"a list missing", 0, &ok, nullptr, {}, false},
        {"both empty", 0, &none, &none, {}, false},
        {"refused, nobody", 17001, &none, &none, {"USGP_MNY_OPEFAIL", "", "MSG_OPE_FAIL : ERR_CSCT_17001"}, false},
        {"some of each",
         0,
         &ok,
         &failed,
         {"3 all 2 ok 1 no", "  ", "  ======", "ZRCSMCT_MNG_MOKLT", "  ", "ANN", "BOB", "  ", "  ======", "  ",
          "ZRCSMCT_MNG_MFALT", "ZED"},
         true},
        {"only refused",
         0,
         &none,
         &failed,
         {"1 all 0 ok 1 no", "  ", "  ======", "  ", "ZRCSMCT_MNG_MFALT", "ZED"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const R::TUrgsReport r = R::urgsReport(c.errcode, c.ok, c.failed, lang());
        EXPECT_EQ(r.lines, c.lines);
        EXPECT_EQ(r.refresh, c.refresh);
    }
    // Splitting at line ends leaves " ann ", "  bob" and some blank pieces; trimming and dropping
    // the blanks gives two nicknames.
    EXPECT_EQ(R::nickLines(" ann \n\n  bob\r\n \n"), QStringList({"ann", "bob"}));
}

TEST_F(CsmGrpInfoRules, GroupRelayByTeamCount)
{
    struct Case
    {
        int teams;
        bool visible[4];
        bool filled[4];
        int height;
        int items;
    };
    // Two teams give a list height of 435, three or four give 201. The page has four slots
    // whatever the count, and slots 3 and 4 stay hidden and unfilled until the count reaches them.
    const Case cases[] = {
        {2, {true, true, false, false}, {true, true, false, false}, 435, 2},
        {3, {true, true, true, false}, {true, true, true, false}, 201, 3},
        {4, {true, true, true, true}, {true, true, true, true}, 201, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        TKQZRCsmCntClrInfo rec = contest(14, 2, c.teams);
        rec.zrcsmct_pmtjnvnt = true;
        // Marking the last team makes its slot the one with limit details, whichever index that is
        // for the team count.
        rec.zrcsmct_rrgslist.last().csmctrgs_mark = 3;
        // Two registrants on the last team give the total of 2 expected in its title below.
        rec.zrcsmct_rgsuslist << user("bob", "1") << user("cid", QString::number(c.teams))
                              << user("dan", QString::number(c.teams));
        const R::TGpgPage p = R::gpgPage(rec, nullptr, lang());
        EXPECT_EQ(p.teams, c.teams);
        // Runs over the four slots, not up to c.teams, so slots beyond the count are also checked
        // to be hidden and without a title.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p.teamVisible[i], c.visible[i]) << i;
            EXPECT_EQ(p.rgsFilled[i], c.filled[i]) << i;
            EXPECT_EQ(p.limitDetails[i], i == c.teams - 1) << i;
            EXPECT_EQ(p.rgsTitle[i].isEmpty(), !c.filled[i]) << i;
        }
        EXPECT_EQ(p.listHeight, c.height);
        EXPECT_EQ(p.rgsItems.size(), c.items);
        EXPECT_EQ(p.injectItems.size(), c.items);
        EXPECT_EQ(p.listItems.size(), c.items);
        EXPECT_EQ(p.rgsTitle[c.teams - 1], QString("users 【 Team%1 】 【 CAP_BETTOTAL : 2 】").arg(c.teams));
        EXPECT_EQ(p.listItems[0], "【Team1】 money");
        EXPECT_TRUE(p.teamBox);
        EXPECT_FALSE(p.mng.nmOver);
    }
}

TEST_F(CsmGrpInfoRules, GroupRelayOrderNoteAndMarks)
{
    TKQZRCsmCntClrInfo rec = contest(14, 3, 3);
    rec.zrcsmct_setcount = 3;
    TKQZRContestInfo base;
    // Without the flag the teams stand in list order. With it the text is a bare key until
    // zrcsmct_gporder is set, whose digits are team numbers: "312" reads Team3, Team1, Team2. The
    // two-team contest has no order text even with the flag on.
    base.zrcnt_csm_gpodrmd = false;
    EXPECT_EQ(R::gpgPage(rec, &base, lang()).order, "order: \"Team1\" -> \"Team2\" -> \"Team3\" ");
    base.zrcnt_csm_gpodrmd = true;
    EXPECT_EQ(R::gpgPage(rec, &base, lang()).order, "ZRCSMCT_GPODRMD");
    rec.zrcsmct_gporder = "312";
    EXPECT_EQ(R::gpgPage(rec, &base, lang()).order, "order: \"Team3\" -> \"Team1\" -> \"Team2\" ");
    EXPECT_EQ(R::gpgPage(contest(14, 3, 2), &base, lang()).order, "");

    struct Mark
    {
        bool checked[4];
        int team;
    };
    // No mark at all gives team 4, the same as the fourth mark, so a caller can't tell the two
    // apart from the result.
    const Mark marks[] = {{{true, false, false, false}, 1},
                          {{false, false, true, false}, 3},
                          {{false, false, false, true}, 4},
                          {{false, false, false, false}, 4}};
    for (const Mark& m : marks)
        EXPECT_EQ(R::gpgMarkTeam(m.checked), m.team);
    // The arguments are the team drawn and the team marked. Frame colour and bold follow the mark,
    // but the label colour belongs to the team: team 1 has a red label although team 3 is the
    // marked one.
    const R::TMarkLook on = R::gpgMarkLook(3, 3), off = R::gpgMarkLook(4, 3);
    EXPECT_TRUE(on.bold);
    EXPECT_EQ(on.frame, KQ_CLRED);
    EXPECT_FALSE(off.bold);
    EXPECT_NE(off.frame, KQ_CLRED);
    EXPECT_EQ(off.label, KQ_CLPURPLE);
    EXPECT_EQ(R::gpgMarkLook(1, 3).label, KQ_CLRED);
}

TEST_F(CsmGrpInfoRules, RewardPopups)
{
    TKQZRCsmCntRwdMng rwd;
    // There are rows for ranks 1 and 3 alone. Amounts must be found by rank, not by position, or
    // the 1,000 of rank 3 would land in the slot of rank 2.
    rwd.rwd_list << TKQZRCsmCntRwdInfo{1, 50000, 0} << TKQZRCsmCntRwdInfo{3, 1000, 0};
    rwd.Is_RwdRulVad = true;
    struct Case
    {
        qint32 chstype, gpcut;
        const char* rule;
        bool third, fourth;
    };
    // The last row goes beyond the other values: type 7 takes the same rule text as type 2, and a
    // count of 9 shows the same four slots as 4.
    const Case cases[] = {
        {0, 2, "ZRCSMCT_RWDFBD_GO", false, false},
        {1, 3, "ZRCSMCT_RWDFBD_CC", true, false},
        {2, 4, "ZRCSMCT_RWDFBD_IC", true, true},
        {7, 9, "ZRCSMCT_RWDFBD_IC", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gpcut);
        const R::TRwdGpg g = R::rwdGpg(c.chstype, c.gpcut, rwd, lang());
        EXPECT_EQ(g.rule, c.rule);
        EXPECT_TRUE(g.visible[0] && g.visible[1]);
        EXPECT_EQ(g.visible[2], c.third);
        EXPECT_EQ(g.visible[3], c.fourth);
        // Checked in each case, also where the third slot is hidden, so label and amount are
        // filled without regard to visible.
        EXPECT_EQ(g.label[2], "team 3 ");
        EXPECT_EQ(g.amount[0], "50,000");
        EXPECT_EQ(g.amount[1], "0"); // a rank without a row
        EXPECT_EQ(g.amount[2], "1,000");
    }
    R::TRwdGdp d = R::rwdGdp(0, rwd, lang());
    EXPECT_EQ(d.toWhom, "ZRCSMCT_CAP_RWSGM");
    EXPECT_EQ(d.rank2, "0");
    rwd.Is_RwdToGrpAll = true;
    rwd.Is_RwdRulVad = false;
    d = R::rwdGdp(1, rwd, lang());
    EXPECT_EQ(d.toWhom, "ZRCSMCT_CAP_RWGRP");
    EXPECT_EQ(d.rank1Label, "ZRCSMCT_CAP_RWGP1");
    EXPECT_EQ(d.rule, "");
}

TEST_F(CsmGrpInfoRules, MultiRoundScoreAndStanding)
{
    struct Case
    {
        qint32 tenths;
        QChar sep;
        const char* text;
    };
    // The input is in tenths, and a zero decimal is dropped with its separator: 125 gives "12.5",
    // 120 gives "12". For -5 the whole part is 0, which has no sign of its own, so the minus has
    // to be written separately to get "-0.5".
    const Case cases[] = {{125, '.', "12.5"}, {120, '.', "12"}, {0, '.', "0"},       {5, ',', "0,5"},
                          {-5, '.', "-0.5"},  {-30, ',', "-3"}, {1001, ',', "100,1"}};
    for (const Case& c : cases)
        EXPECT_EQ(P::scoreText(c.tenths, c.sep), c.text) << c.tenths;
    // A score of 0 still prints as "0", while place 0 prints as "-".
    EXPECT_EQ(P::standingRow(user("ann", "0", 0, 0), '.'), QStringList({"ANN", "0", "-"}));
    EXPECT_EQ(P::standingRow(user("bob", "0", 35, 2), ','), QStringList({"BOB", "3,5", "2"}));
}

TEST_F(CsmGrpInfoRules, MultiRoundPageAndChampion)
{
    struct Case
    {
        const char* what;
        const char* self;
        qint32 stage;
        const char* ownWin;
        bool registerBtn, injectControls, injectBtn, ownChamp, nmOver;
    };
    // ownWin holds a nickname here, not a side number; "0" and the empty text show no champion.
    // The organiser may register but gets no money controls. During play the controls remain while
    // the button is off, and nmOver is on in that row alone.
    const Case cases[] = {
        {"registration", "ann", 2, "0", true, true, true, false, false},
        {"organiser", "owner", 2, "BOB", true, false, false, true, false},
        {"playing", "ann", 3, "", false, true, false, false, true},
        {"over", "ann", 99, "BOB", false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        signIn(c.self, "000000");
        TKQZRCsmCntClrInfo rec = contest(15, c.stage, 1);
        // Leaves the page to be computed without side names, so it can't depend on entries in that
        // list; the single restriction entry stays at index 0.
        rec.zrcsmct_gpnmlist.clear();
        rec.zrcsmct_pmtjnvnt = true;
        rec.zrcsmct_owasgwin = c.ownWin;
        rec.zrcsmct_rndcount = 5;
        TKQZRContestInfo base;
        base.zrcnt_nowstage = c.stage;
        const P::TPage p = P::page(rec, &base, lang());
        EXPECT_EQ(p.registerBtn, c.registerBtn);
        EXPECT_EQ(p.injectControls, c.injectControls);
        EXPECT_EQ(p.injectBtn, c.injectBtn);
        EXPECT_EQ(p.ownSideVisible, c.ownChamp);
        EXPECT_EQ(p.mng.nmOver, c.nmOver);
        EXPECT_EQ(p.mng.destroy, c.stage == 99);
        EXPECT_EQ(p.rounds, "5");
        EXPECT_TRUE(p.title.startsWith("Spring 『 ZRCSMCT_TP_PSITRDT_N 』"));
    }
    TKQZRCsmCntClrInfo rec = contest(15, 2, 1);
    rec.zrcsmct_rrgslist[0].csmctrgs_mark = 3;
    // These nicknames are the ones accepted as champion. Blank input is refused with one key, a
    // name outside the list with another. Surrounding spaces are ignored, so " BOB " passes, and
    // passing means an empty text.
    rec.zrcsmct_rrgslist[0].csmctrgs_dsc = QStringList{"ANN", "BOB"};
    EXPECT_EQ(P::championRefusal(rec, "  ", lang()), "ZRCSMCT_MSG_PTIJTMASWIN");
    EXPECT_EQ(P::championRefusal(rec, "ZED", lang()), "ZRCSMCT_MSG_PTIJTUSOTLT");
    EXPECT_EQ(P::championRefusal(rec, " BOB ", lang()), "");
    EXPECT_EQ(P::injectTitle(1500000, lang()), "money 【 CAP_BETTOTAL : 1,500,000】");
}

} // namespace
