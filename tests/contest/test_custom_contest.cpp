// The custom contest record: registrants, injections and pairing lists, its stage
// refreshes and result texts, the checks of requests, the registration limits, the
// money rules and the reward table.
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "contest/CKQZRCsmCntFndMng.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Builds contest records, registrants, pairings and reward tables in memory and checks the
// answers, messages and changes they give. Text comes from a services object created in a test
// before the calls that need it; its user field also acts as the logged-in user, without being
// passed along. Records start from contestOf and are then filled through their own methods or by
// direct assignment. The tests treat stage 2 as before the start, 3 as running and 99 as over.
// Many refusals combine a false result with a message, so both are checked, and a preset message
// shows whether a call clears it.
const QMap<QString, QString> kTemplates{
    {"ZRCSMCT_MSG_CRTMNYSHT", "short %1%"},
    {"MSG_OPE_FAIL", "fail"},
    {"ZRGM_WINNAME_1", "first"},
    {"ZRGM_VT_DBMSGEGP", "gap %1% %2% %3% %4%"},
    {"ZRGM_VT_PTMSG", "prt %1% %2% %3%"},
    {"ZRCSMCT_MSG_SFPNOTE", "stake %1% %2% %3%"},
    {"MSG_SUGS_MNYNTEGH", "need %1%"},
    {"ZRCSMCT_FD_ERRRGS", "fee %1% %2%"},
};

// The nickname is the id in capitals, so "a" and "A" name one person in two ways and a test can
// tell a lookup by id from one by nickname.
TKQZRCsmCntUserInfo registrant(const QString& id, const QString& side)
{
    TKQZRCsmCntUserInfo u;
    u.csmctuser_id = id;
    u.csmctuser_nick = id.toUpper();
    u.csmctuser_appwhich = side;
    return u;
}

// The defaults give round 1 and status 0. The id matters in tests about order, because the number
// after its last "~" is read as the game's order number.
TKQZRCntUsVsTableInfo pairing(const QString& gmid, const QString& u1, const QString& u2, qint32 round = 1,
                              qint32 status = 0)
{
    TKQZRCntUsVsTableInfo e;
    e.usvt_gmid = gmid;
    e.usvt_usid_1 = u1;
    e.usvt_usid_2 = u2;
    e.usvt_ctrnd = round;
    e.usvt_gmstus = status;
    return e;
}

// The organiser has the id "owner" and the nickname "Owner", which lets tests give a stranger the
// same nickname. The default stage 2 is the one in which registration is possible.
TKQZRCsmCntClrInfo contestOf(qint32 type, qint32 stage = 2)
{
    TKQZRCsmCntClrInfo c;
    c.zrcsmct_seqid = "2~0~51~owner~d~t";
    c.zrcsmct_cttype = type;
    c.zrcsmct_nowstage = stage;
    c.zrcsmct_owuserid = "owner";
    c.zrcsmct_owusernick = "Owner";
    return c;
}

// Money is matched by user id. The organiser's payments add up in the fund and leave the list
// empty, others get one merged entry each, and in both cases the side named last replaces the
// earlier one. The final sum of 220 is 150 from u1 plus 70 from mallory, without the organiser's
// own 150.
TEST(CustomContest, InjectionsFoldTheOrganisersMoneyAndMergeOthers)
{
    TKQZRCsmCntClrInfo c = contestOf(11);
    c.add_OneIjtInfo({"owner", "Owner", 100, "1"});
    c.add_OneIjtInfo({"owner", "Owner", 50, "2"});
    EXPECT_EQ(c.zrcsmct_owusfund, 150);
    EXPECT_EQ(c.zrcsmct_owasgwin, "2");
    EXPECT_TRUE(c.zrcsmct_ijtlist.isEmpty());
    c.add_OneIjtInfo({"u1", "Ann", 100, "1"});
    c.add_OneIjtInfo({"u1", "Ann2", 50, "2"});
    ASSERT_EQ(c.zrcsmct_ijtlist.size(), 1);
    EXPECT_EQ(c.zrcsmct_ijtlist[0].csmctjvt_count, 150);
    EXPECT_EQ(c.zrcsmct_ijtlist[0].csmctjvt_asgnwin, "2");
    // Another user who took the organiser's nickname is not the organiser.
    c.add_OneIjtInfo({"mallory", "Owner", 70, "1"});
    EXPECT_EQ(c.zrcsmct_owusfund, 150);
    EXPECT_EQ(c.zrcsmct_ijtlist.size(), 2);
    EXPECT_EQ(c.get_AllOthIjtMny(), 0); // others may not put money in
    c.zrcsmct_pmtjnvnt = true;
    EXPECT_EQ(c.get_AllOthIjtMny(), 220);
}

TEST(CustomContest, RegistrantsAndSides)
{
    TKQContestTestServices svc;
    TKQZRCsmCntClrInfo c = contestOf(13, 3);
    c.zrcsmct_gpnmlist = {"East", "West"};
    // A null result means nothing was added. The second entry for "a" is refused and the first
    // keeps its side, so moving someone needs dorgsus_move and not another add.
    EXPECT_NE(c.add_OneRgsUsInfo(registrant("a", "1"), false), nullptr);
    TKQZRCsmCntUserInfo again = registrant("a", "2");
    EXPECT_EQ(c.add_OneRgsUsInfo(again, false), nullptr);
    EXPECT_EQ(c.get_OneRgsUsInfo("a")->csmctuser_appwhich, "1");
    EXPECT_EQ(c.get_OneRgsUsInfo("a")->csmctuser_pgnowst, 1); // a stage of 0 becomes 1
    c.add_OneRgsUsInfo(registrant("b", "2"), false);
    c.add_OneRgsUsInfo(registrant("c", "2"), false);
    qint32 s1 = -1, s2 = -1;
    c.get_RgsUsCount(s1, s2);
    EXPECT_EQ(s1, 1);
    EXPECT_EQ(s2, 2);
    EXPECT_EQ(c.get_GpNameWithRgsAsg(*c.get_OneRgsUsInfo("b")), "West");
    // Preset to 9 so that a sum of 0 proves the call wrote its outputs instead of leaving them
    // alone.
    qint32 t1 = 9, t2 = 9, t3 = 9, t4 = 9;
    c.get_RgsUsCount(t1, t2, t3, t4); // not a relay contest: four zeros
    EXPECT_EQ(t1 + t2 + t3 + t4, 0);

    // "a" plays in both pairings. Deleting the registrant removes g1 and keeps g2, so a pairing
    // can still name someone who is no longer registered.
    c.zrcsmct_nowvtlist = {pairing("g1", "a", "b"), pairing("g2", "c", "a")};
    c.del_SomeRgsUsInfo({"a"});
    EXPECT_EQ(c.get_OneRgsUsInfo("a"), nullptr);
    ASSERT_EQ(c.zrcsmct_nowvtlist.size(), 1); // only the first pairing naming a
    EXPECT_EQ(c.zrcsmct_nowvtlist[0].usvt_gmid, "g2");
    // Unknown ids in the list are passed over and the known ones are still moved.
    c.dorgsus_move(1, {"b", "nobody"});
    EXPECT_EQ(c.get_OneRgsUsInfo("b")->csmctuser_appwhich, "1");
    // b and c are left, so the product is 2 x 2,000,000,000, which is beyond a signed 32-bit
    // number.
    c.zrcsmct_rstfee = 2'000'000'000;
    EXPECT_EQ(c.get_AllUsRgsMny(), 4'000'000'000LL); // 64-bit product
}

TEST(CustomContest, PairingOperationsAndRounds)
{
    TKQZRCsmCntClrInfo c = contestOf(15, 3);
    // Pairs of operation code and the pairing status expected after it. Code 7 is unknown and must
    // leave the status as it was.
    const std::pair<qint32, qint32> ops[] = {{1, 1}, {2, 2}, {3, 0}, {4, 3}, {5, 0}, {6, 4}, {7, 9}};
    for (auto [op, status] : ops) {
        // The pairing is made anew with status 9 in every pass, a value no operation in the table
        // sets. An operation that does nothing is therefore visible, and one pass cannot influence
        // the next.
        c.zrcsmct_nowvtlist = {pairing("g1", "a", "b", 1, 9)};
        c.upd_LstVtInfo(op, {"g1"});
        EXPECT_EQ(c.zrcsmct_nowvtlist[0].usvt_gmstus, status) << op;
    }
    c.upd_OneVtbInfo("g1", 2, "W+R");
    EXPECT_EQ(c.zrcsmct_nowvtlist[0].usvt_gmstus, 5);
    // Moving on to an empty next round carries the current pairing into the history, where the
    // lookup by id still finds it.
    c.zrcsmct_usgmvtlist = {TDbListStrPkg(QStringList{"a"})};
    c.upd_NowVtbList_NextRnd({}); // multi-round contest: an empty next round drops the orders
    EXPECT_TRUE(c.zrcsmct_usgmvtlist.isEmpty());
    EXPECT_EQ(c.zrcsmct_hisvtlist.size(), 1);
    EXPECT_NE(c.get_SomeVtInfo("g1"), nullptr); // found in the history
}

// A record made from a first reply and one updated by a later reply must split the pairings alike.
// With round 2 current, g1 of round 2 becomes the current table and g0 of round 1 stays in the
// history, although both arrive in the history list.
TEST(CustomContest, OneRuleForFirstAndLaterReplies)
{
    TKQContestTestServices svc;
    TKQZRCsmCntClrInfo src = contestOf(16, 3);
    src.zrcsmct_nowround = 2;
    src.zrcsmct_hisvtlist = {pairing("g1", "a", "b", 2), pairing("g0", "a", "c", 1)};
    const TKQZRCsmCntClrInfo first = TKQZRCsmCntClrInfo::copyOf(src, nullptr);
    ASSERT_EQ(first.zrcsmct_nowvtlist.size(), 1); // the current round is the current table
    EXPECT_EQ(first.zrcsmct_nowvtlist[0].usvt_gmid, "g1");
    EXPECT_EQ(first.zrcsmct_hisvtlist.size(), 1);
    // Starting from the finished copy shows that an update with the same source neither doubles
    // pairings nor moves them back.
    TKQZRCsmCntClrInfo later = first;
    later.update_CsmCtInfo(src);
    EXPECT_EQ(later.zrcsmct_nowvtlist, first.zrcsmct_nowvtlist);
    EXPECT_EQ(later.zrcsmct_hisvtlist, first.zrcsmct_hisvtlist);
    src.zrcsmct_nowstage = 99;
    EXPECT_TRUE(TKQZRCsmCntClrInfo::copyOf(src, nullptr).zrcsmct_nowvtlist.isEmpty()); // over: all history
    // The organiser's id in the general contest record takes precedence over the one in the copied
    // record.
    TKQZRContestInfo base;
    base.zrcnt_csm_ownusid = "alice";
    EXPECT_EQ(TKQZRCsmCntClrInfo::copyOf(src, &base).zrcsmct_owuserid, "alice");
}

// The two result lists hold side 1 and side 2, and equal positions belong to the same game.
// Entries are ordered by the number at the end of the game id, and the history comes before the
// current table where numbers repeat. The numbers 1, 2 and 2 thus give c, a, e against d, b, f.
// Merging by number would lose one of the two games numbered 2.
TEST(CustomContest, OrdersOfGroupTwoSideContestsKeepRepeatedNumbers)
{
    TKQContestTestServices svc;
    TKQZRCsmCntClrInfo c = contestOf(13, 3);
    for (const char* id : {"a", "c", "e"})
        c.add_OneRgsUsInfo(registrant(id, "1"), false);
    for (const char* id : {"b", "d", "f"})
        c.add_OneRgsUsInfo(registrant(id, "2"), false);
    c.zrcsmct_hisvtlist = {pairing("3~0~71~o~d~t~2", "b", "a")}; // side-1 player second
    c.zrcsmct_nowvtlist = {pairing("3~0~71~o~d~t~1", "c", "d"), pairing("3~0~71~o~d~t~2", "e", "f"),
                           pairing("3~0~71~o~d~t~x", "a", "b")}; // no order number: left out
    c.reset_UsGmOrderData();
    ASSERT_EQ(c.zrcsmct_usgmvtlist.size(), 2);
    EXPECT_EQ(c.zrcsmct_usgmvtlist[0].str_list, QStringList({"c", "a", "e"}));
    EXPECT_EQ(c.zrcsmct_usgmvtlist[1].str_list, QStringList({"d", "b", "f"}));
}

TEST(CustomContest, PreDeletionMovesTheCurrentTable)
{
    TKQZRCsmCntClrInfo c = contestOf(12, 3);
    // The three statuses take different ways: 0 is dropped, 2 goes into the history as 5, and 8
    // goes there unchanged. Two entries therefore remain, in their old order.
    c.zrcsmct_nowvtlist = {pairing("g0", "a", "b", 1, 0), pairing("g2", "a", "b", 1, 2), pairing("g8", "a", "b", 1, 8)};
    c.doStgOpe_PreDel("ended");
    EXPECT_EQ(c.zrcsmct_nowstage, 99);
    EXPECT_EQ(c.zrcsmct_stgnote, "ended");
    EXPECT_TRUE(c.zrcsmct_nowvtlist.isEmpty());
    ASSERT_EQ(c.zrcsmct_hisvtlist.size(), 2);
    EXPECT_EQ(c.zrcsmct_hisvtlist[0].usvt_gmstus, 5);
    EXPECT_EQ(c.zrcsmct_hisvtlist[1].usvt_gmstus, 8);
}

// Covers a stranger with the organiser's nickname, a record with an empty organiser id, and the
// true organiser, whose nickname in this test plays no part in the answer.
TEST(CustomContest, OrganiserIsDecidedByUserIdOnly)
{
    TKQContestTestServices svc;
    svc.user.user_id = "mallory";
    svc.user.user_nickname = "Owner";
    TKQZRCsmCntClrInfo c = contestOf(11);
    EXPECT_FALSE(c.Is_SelfIsCntCreater()); // the organiser's nickname alone
    c.zrcsmct_owuserid.clear();
    EXPECT_FALSE(c.Is_SelfIsCntCreater()); // a record without an organiser id has none
    svc.user.user_id = "owner";
    c.zrcsmct_owuserid = "owner";
    EXPECT_TRUE(c.Is_SelfIsCntCreater());
}

TEST(CustomContest, StageOperations)
{
    TKQContestTestServices svc;
    // op 2 switches registration off, op 1 on again, and op 4 deletes. Type 13 judges the first
    // two by rgsstus, so they work even in stage 3; the other types rely on the active flag and on
    // stage 2. mng marks a manager, who may delete in stage 3 unless rooms names games in
    // progress. An unknown op is refused without a message, so callers cannot take an empty text
    // for success.
    struct Case
    {
        qint32 type, stage;
        bool active;
        qint32 rgsstus, op;
        bool mng;
        QString rooms;
        bool ok;
        QString msg;
    } cases[] = {
        {11, 2, true, 0, 2, false, "", true, ""},
        {11, 2, true, 0, 1, false, "", false, "ZRCSMCT_MSG_RGSCNERR"},
        {11, 2, false, 0, 1, false, "", true, ""},
        {11, 3, true, 0, 2, false, "", false, "ZRCSMCT_MSG_RGSSPERR"},
        {13, 3, true, 1, 2, false, "", true, ""}, // registration status, not the stage
        {13, 3, true, 2, 1, false, "", true, ""},
        {16, 2, true, 0, 1, false, "", false, "ZRCSMCT_MSG_RGSCNERR"},
        {12, 99, false, 0, 4, true, "", false, "ZRCSMCT_MSG_SLCTOV"},
        {12, 2, true, 0, 4, false, "", true, ""},
        {12, 1, true, 0, 4, false, "", false, "ZRCSMCT_MSG_CSTNOTDEL"},
        {12, 3, true, 0, 4, true, "12，15", false, "ZRCSMCT_MSG_CTEGMINGCLR"},
        {12, 3, true, 0, 4, true, "", true, ""},
        {12, 2, true, 0, 9, true, "", false, ""},
    };
    for (const Case& k : cases) {
        TKQZRCsmCntClrInfo c = contestOf(k.type, k.stage);
        c.zrcsmct_stgisactive = k.active;
        c.zrcsmct_gdbrgsstus = k.rgsstus;
        // The preset text must be gone afterwards, even where no message is due.
        QString msg = "x";
        EXPECT_EQ(c.can_StgOpe(k.op, k.mng, k.rooms, msg), k.ok) << k.type << " " << k.op;
        EXPECT_EQ(msg, k.msg) << k.type << " " << k.op;
        EXPECT_EQ(c.zrcsmct_gdbrgsstus, k.rgsstus); // the check changes nothing
    }
}

// Applies an operation that has been carried out, unlike can_StgOpe, which only judges one.
// Operation 3 leaves the registration status alone, 2 sets it to 2 and 1 sets it back to 1. The
// round and the team order are taken from the arguments at the same time.
TEST(CustomContest, RefreshOfStageOperations)
{
    TKQZRCsmCntClrInfo c = contestOf(13);
    c.zrcsmct_gdbrgsstus = 1;
    c.doRfsh_CntStgOpe(3, 3, 1, true, "");
    EXPECT_EQ(c.zrcsmct_gdbrgsstus, 1);
    c.doRfsh_CntStgOpe(2, 3, 1, true, "");
    EXPECT_EQ(c.zrcsmct_gdbrgsstus, 2);
    c.doRfsh_CntStgOpe(1, 3, 2, false, "21");
    EXPECT_EQ(c.zrcsmct_gdbrgsstus, 1);
    EXPECT_EQ(c.zrcsmct_nowround, 2);
    EXPECT_EQ(c.zrcsmct_gporder, "21");
}

TEST(CustomContest, RegistrantCountsBeforeTheStart)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRContestDftRuleObj rule{QString()};
    // Set by hand so that the numbers in the relay message, 3 to 8 with a gap of 99, come from
    // this test and not from the rule object's own values.
    rule.csmus_gpg_min = 3;
    rule.csmus_gpg_max = 8;
    rule.csmus_gap_gpg = 99;
    // setcount is the number of teams that play. With sides of 5, 5 and 20 a count of 3 fails on
    // the third team, while a count of 2 does not look at it. For type 12 the sides may differ by
    // one at most: 4 and 5 pass, 4 and 6 fail. Type 13 sets no such gap but wants at least 5 on a
    // side.
    struct Case
    {
        qint32 type, setcount;
        QList<qint32> sides; // registrants per side
        bool ok;
        QString msg;
    } cases[] = {
        {11, 0, {1, 1}, true, ""},
        {11, 0, {1, 2}, false, "ZRGM_VT_FQMSG"},
        {12, 0, {4, 5}, true, ""},
        {12, 0, {4, 6}, false, "gap ZRCSMCT_TP_PSDBSDT_N 4 64 1"},
        {13, 0, {5, 9}, true, ""},
        {13, 0, {4, 9}, false, "ZRGM_VT_GDBMTGM"},
        {14, 3, {5, 5, 20}, false, "gap ZRCSMCT_TP_GRPPCHG_N 3 8 99"}, // the third team is too big
        {14, 2, {5, 5, 20}, true, "gap ZRCSMCT_TP_GRPPCHG_N 3 8 99"},  // the text stays on success
        {15, 0, {7}, false, "prt ZRCSMCT_TP_PSITRDT_N 8 64"},
        {15, 0, {8}, true, ""},
        {16, 0, {3}, false, "ZRGM_VT_CMUSMIN"},
        {16, 0, {4}, true, ""},
        {17, 0, {4}, false, ""},
    };
    for (const Case& k : cases) {
        TKQZRCsmCntClrInfo c = contestOf(k.type);
        c.zrcsmct_setcount = k.setcount;
        // Ids are built from side and position because a repeated id would be refused by
        // add_OneRgsUsInfo and the side would come out too small. Side numbers start at 1, the
        // loop at 0.
        for (int s = 0; s < k.sides.size(); ++s) {
            for (int i = 0; i < k.sides.at(s); ++i)
                c.add_OneRgsUsInfo(registrant(QString("u%1_%2").arg(s).arg(i), QString::number(s + 1)), false);
        }
        QString msg;
        EXPECT_EQ(c.chk_RgsUsList(rule, msg), k.ok) << k.type << " " << k.sides.size();
        EXPECT_EQ(msg, k.msg) << k.type;
    }
}

TEST(CustomContest, MoneyNeededRoundsHalfToEvenAndUpToTheUnit)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRContestDftRuleObj rule{QString()};
    rule.csmapp_fee = 0.2;
    rule.csmcrt_unt = 10000;
    // Rewards of 1,500,000 with a fee of 0.2 need 1,500,000 / 0.8 = 1,875,000. A fund of 1,005,000
    // lacks exactly 870,000; one of 1,000,000 lacks 875,000, which the unit of 10,000 lifts to
    // 880,000.
    struct Case
    {
        qint64 fund;
        bool ok;
        QString msg;
    } cases[] = {
        {1'005'000, false, "short 870,000"},
        {1'000'000, false, "short 880,000"},
        {1'875'000, true, ""},
    };
    for (const Case& k : cases) {
        TKQZRCsmCntClrInfo c = contestOf(11);
        c.zrcsmct_rwdmng.rwd_list = {{1, 1'000'000, 0}, {2, 500'000, 0}};
        c.zrcsmct_owusfund = k.fund;
        QString msg;
        EXPECT_EQ(c.chk_MnyEnough(rule, -1, msg), k.ok) << k.fund;
        EXPECT_EQ(msg, k.msg);
    }
    // A half goes to the even neighbour: 2 / 0.8 = 2.5 needs 2, 6 / 0.8 = 7.5 needs 8,
    // 8 / 0.64 = 12.5 needs 12, 24 / 0.64 = 37.5 needs 38.
    rule.csmcrt_unt = 1;
    // The amount needed is not returned, so it is pinned from both sides: need must be enough and
    // need - 1 must not.
    struct Half
    {
        double fee;
        qint32 reward;
        qint64 need;
    };
    for (const Half& h : {Half{0.2, 2, 2}, Half{0.2, 6, 8}, Half{0.36, 8, 12}, Half{0.36, 24, 38}}) {
        rule.csmapp_fee = h.fee;
        TKQZRCsmCntClrInfo c = contestOf(11);
        c.zrcsmct_rwdmng.rwd_list = {{1, h.reward, 0}};
        c.zrcsmct_owusfund = h.need;
        QString msg;
        EXPECT_TRUE(c.chk_MnyEnough(rule, -1, msg)) << h.reward;
        c.zrcsmct_owusfund = h.need - 1;
        EXPECT_FALSE(c.chk_MnyEnough(rule, -1, msg)) << h.reward;
    }
    TKQZRCsmCntClrInfo none = contestOf(11); // no first place
    QString msg = "x";
    EXPECT_FALSE(none.chk_MnyEnough(rule, -1, msg));
    EXPECT_EQ(msg, "");
    TKQZRCsmCntClrInfo staged = contestOf(16);
    // A staged contest passes without rewards and without a fund, whereas type 11 above is refused
    // for lack of a first place.
    EXPECT_TRUE(staged.chk_MnyEnough(rule, -1, msg));
    // Group two-side: the summary's game count times the two places, in 64 bits.
    TKQZRCsmCntClrInfo gdb = contestOf(13);
    // With the fee set to 0 nothing is added on top. Two games need 4,000,000,000 and fit the fund
    // of 5,000,000,000, three need 6,000,000,000 and do not.
    gdb.zrcsmct_rwdmng.rwd_list = {{1, 2'000'000'000, 0}};
    gdb.zrcsmct_owusfund = 5'000'000'000LL;
    rule.csmapp_fee = 0;
    EXPECT_TRUE(gdb.chk_MnyEnough(rule, 2, msg));
    EXPECT_FALSE(gdb.chk_MnyEnough(rule, 3, msg));
}

// Codes fall into three kinds: some have a text of their own, others get a key built from the
// number, and 16999 and 17025 give an empty string. An empty answer therefore means the code is
// not one of this family.
TEST(CustomContest, ErrorTextsAndResults)
{
    TKQContestTestServices svc(kTemplates);
    EXPECT_EQ(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(17017), "fail : ZRGM_VT_USALLBEVTD");
    EXPECT_EQ(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(17005), "fail : ERR_CSCT_17005");
    EXPECT_EQ(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(17022), "fail : ZRCSMCT_CAP_APRGSER : KQR_SGSXP");
    EXPECT_EQ(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(16999), "");
    EXPECT_EQ(TKQZRCsmCntClrInfo::getCsmOpe_ErrMsg(17025), "");

    TKQZRCsmCntClrInfo c = contestOf(11, 99);
    // Assigning the field directly does not refresh the result text once it has been asked for;
    // upd_CsmCtResult does. Code that changes the winner has to go through that method.
    c.zrcsmct_winner = "Ann";
    EXPECT_EQ(c.get_CsmCntResult_Str(), "first【 Ann 】");
    c.zrcsmct_winner = "Bob"; // the cache holds until the result is set again
    EXPECT_EQ(c.get_CsmCntResult_Str(), "first【 Ann 】");
    c.upd_CsmCtResult("Bob", "");
    EXPECT_EQ(c.get_CsmCntResult_Str(), "first【 Bob 】");
    EXPECT_EQ(TKQZRCsmCntClrInfo::get_CsmCntTpStr(16), "ZRCSMCT_TP_PSPLG_N");
    EXPECT_EQ(contestOf(16).get_CsmCnt_TypeShowStr(), "");
}

TEST(CustomContest, RegistrationLimitsByMark)
{
    TKQContestTestServices svc;
    TKQGoUserInfo user;
    user.user_nickname = "Alpha";
    user.usScore_CC = 3500; // grade 4 of Chinese chess
    user.user_orgid = 401;
    // Mark 1 is a grade range with both ends included and needs two readable numbers, so a single
    // "4" or "x" refuses. Mark 3 is a list of nicknames. Mark 0 sets no limit, and the unknown
    // mark 7 refuses instead of letting everyone in.
    struct Case
    {
        qint32 mark;
        QStringList values;
        qint32 chstype;
        bool ok;
    } cases[] = {
        {0, {}, 1, true},          {1, {"4", "4"}, 1, true}, {1, {"5", "9"}, 1, false}, {1, {"4"}, 1, false},
        {1, {"x", "9"}, 1, false}, {3, {"Alpha"}, 1, true},  {3, {"alpha"}, 1, false}, // names compare exactly
        {7, {}, 1, false},
    };
    for (const Case& k : cases) {
        const TKQZRCsmCntRgsRstnInfo l{k.mark, k.values};
        QString msg;
        EXPECT_EQ(l.Is_UsCanRgs(k.chstype, &user, msg), k.ok) << k.mark << " " << qPrintable(k.values.join(","));
        if (k.mark != 0) {
            EXPECT_TRUE(msg.startsWith("ZRCSMCT_RLM_RGSOUT")) << k.mark; // the note stays even on success
        }
    }
    QString msg;
    // Here the limit itself is judged, not a user. A range from 5 down to 3 has a message of its
    // own, distinct from the one for missing values.
    const TKQZRCsmCntRgsRstnInfo reversed{1, {"5", "3"}};
    EXPECT_FALSE(TKQZRCsmCntRgsRstnInfo::chk_RgsIfIsOk(11, &reversed, msg));
    EXPECT_TRUE(msg.startsWith("ZRCSMCT_MSG_RGMERSCR"));
    TKQZRCsmCntRgsRstnInfo named{3, {"a"}};
    // Setting the mark clears the values even when the mark stays the same. The limit then counts
    // as empty, so the mark has to be set before the values are filled in.
    named.reSet_rgsMark(3);
    EXPECT_FALSE(TKQZRCsmCntRgsRstnInfo::chk_RgsIfIsOk(11, &named, msg));
    EXPECT_TRUE(msg.startsWith("ZRCSMCT_MSG_RGMEREMP"));
}

TEST(CustomContest, MoneyRulesOfTypedAmounts)
{
    TKQContestTestServices svc(kTemplates);
    const TKQZRContestDftRuleObj rule{QString()};
    // The stake runs from 100,000 to 2,000,000,000 in steps of 10,000, with thousands commas
    // allowed: 105000 is off the step and 2000010000 is one step too high.
    struct Case
    {
        QString typed;
        bool ok;
    } stakes[] = {{"100000", true},      {"2,000,000,000", true}, {"99999", false}, {"105000", false},
                  {"2000010000", false}, {"1,000,000", true},     {"abc", false}};
    for (const Case& k : stakes) {
        QString msg;
        EXPECT_EQ(TKQZRCsmCntFndMng::chk_SelfPay_IsOk(rule, k.typed, msg), k.ok) << qPrintable(k.typed);
        EXPECT_EQ(msg.isEmpty(), k.ok);
    }
    // An empty or blank fee counts as no fee and is accepted like 0. Other amounts must be
    // multiples of 100, so 50 and 150 fail.
    const Case fees[] = {{"0", true},   {"", true},    {"   ", true}, {" 0", true},
                         {"100", true}, {"300", true}, {"50", false}, {"150", false}};
    for (const Case& k : fees) {
        QString msg;
        EXPECT_EQ(TKQZRCsmCntFndMng::chk_RgsReq_IsOk(rule, k.typed, msg), k.ok) << qPrintable(k.typed);
    }
    QString msg;
    // The balance check accepts typed text as well as a number and compares in 64 bits. A need
    // equal to the balance is enough; one copper more is not.
    EXPECT_TRUE(TKQZRCsmCntFndMng::chk_SelfMny_IsEnough(5'000'000'000LL, "5,000,000,000", msg));
    EXPECT_FALSE(TKQZRCsmCntFndMng::chk_SelfMny_IsEnough(5'000'000'000LL, 5'000'000'001LL, msg));
    EXPECT_EQ(msg, "need 5,000,000,001");
    EXPECT_TRUE(TKQZRCsmCntFndMng::chk_IjtAdd_IsOk(rule, qint64(10000), msg));
    EXPECT_FALSE(TKQZRCsmCntFndMng::chk_IjtReq_IsOk(rule, qint64(15000), msg));
}

TEST(CustomContest, FixedRateMoneyRules)
{
    const QMap<QString, QString> texts{
        {"ZRCSMCT_FD_ERRSPY", "stake %1%"},     {"ZRCSMCT_FD_ERRRGS", "fee %1%"},    {"ZRCSMCT_FD_ERRSLK", "fund %1%"},
        {"ZRCSMCT_FD_ERRRWD", "reward %1%"},    {"ZRCSMCT_FD_ERRTHD", "demand %1%"}, {"ZRCSMCT_FD_RWDPSD", "steps %1%"},
        {"ZRCSMCT_FD_RWDPRT", "steps %1%"},     {"ZRCSMCT_FD_APPMIN", "min %1%"},    {"ZRCSMCT_FD_RWDFQS", "fqs %1%"},
        {"ZRCSMCT_FD_RWDNCR", "equal %1% %2%"}, {"ZRCSMCT_FD_CHKSOK_NT", "ok: %1%"},
    };
    TKQContestTestServices svc(texts);
    const TKQZRContestDftRuleObj rule{QString()};

    // Zero is decided by canzero alone, even though it lies below the minimum. Other amounts must
    // reach min and be a multiple of unit: 50 fits its unit of 50 but is below 100. Where withMax
    // selects the longer form, max itself is still allowed.
    struct Step
    {
        qint64 src, min, unit, max;
        bool canzero, withMax, ok;
    } steps[] = {
        {0, 100, 100, 0, true, false, true},     {0, 100, 100, 0, false, false, false},
        {300, 100, 100, 0, false, false, true},  {250, 100, 100, 0, false, false, false},
        {50, 100, 50, 0, false, false, false},   {500, 100, 100, 400, false, true, false},
        {400, 100, 100, 400, false, true, true}, {0, 100, 100, 400, true, true, true},
        {100, 100, 0, 400, false, true, false}, // a unit of 0 never divides
    };
    for (const Step& k : steps) {
        const bool got = k.withMax ? TKQZRCsmCntFndMng::Is_NumModSNum(k.src, k.min, k.unit, k.max, k.canzero)
                                   : TKQZRCsmCntFndMng::Is_NumModSNum(k.src, k.min, k.unit, k.canzero);
        EXPECT_EQ(got, k.ok) << k.src << " " << k.min << " " << k.unit << " " << k.max;
    }
    // The short form has no minimum besides the step itself. A negative amount is refused although
    // -1000 divides evenly, and a step of 0 refuses without dividing.
    struct Multiple
    {
        qint64 src, dst;
        bool canzero, ok;
    } multiples[] = {{-1000, 1000, true, false}, {0, 1000, true, true},      {0, 1000, false, false},
                     {3000, 1000, false, true},  {2500, 1000, false, false}, {500, 1000, false, false},
                     {500, 0, false, false}};
    for (const Multiple& k : multiples)
        EXPECT_EQ(TKQZRCsmCntFndMng::Is_NumModSNum(k.src, k.dst, k.canzero), k.ok) << k.src << " " << k.dst;

    // wide selects the form with the rule object. There 10001 / 0.8 is about 12501, so that stake
    // passes, and a refusal reports the next 10,000, here 20000. The other form fits a total first
    // cut to whole hundreds: 10099 becomes 10000, needs 12500, and a refusal reports the next
    // 1,000, here 13000. The largest 64-bit total is reported as the largest 64-bit number instead
    // of overflowing.
    struct Fund
    {
        bool wide;
        qint64 stake, total;
        bool ok;
        qint64 reported;
    } funds[] = {
        {true, 0, 10001, false, 20000},
        {true, 12501, 10001, true, -1},
        {true, 0, 8000, false, 10000},
        {false, 0, 10099, false, 13000},
        {false, 12500, 10099, true, -1},
        {false, 0, 8000, false, 10000},
        {true, 0, std::numeric_limits<qint64>::max(), false, std::numeric_limits<qint64>::max()},
        {false, 0, std::numeric_limits<qint32>::max(), false, 2684355000LL}, // no 32-bit wrap
    };
    for (const Fund& k : funds) {
        // Success leaves this variable untouched, so -1 in a row means that no amount was
        // reported.
        qint64 reported = -1;
        const bool ok = k.wide ? TKQZRCsmCntFndMng::Is_EnougtAppFd(rule, k.stake, k.total, reported)
                               : TKQZRCsmCntFndMng::Is_EnougtAppFd(qint32(k.stake), qint32(k.total), reported);
        EXPECT_EQ(ok, k.ok) << k.stake << " " << k.total;
        EXPECT_EQ(reported, k.reported) << k.stake << " " << k.total;
    }

    // refusals lists all complaints in the order stake, fee, fund, reward, demand. In the second
    // row a total of 16000 needs 16000 / 0.8 = 20000, which a stake of 1500 does not cover. Type
    // 12 wants totals in steps of 1600 and type 15 in steps of 2000.
    struct Apply
    {
        qint32 type, stake, fee, total, demand; // demand -1: the form without it
        QStringList refusals;
    } applies[] = {
        {12, 100000, 100, 16000, -1, {}},
        {12, 1500, 150, 16000, -1, {"stake 1000", "fee 100", "fund 20000"}},
        {12, 100000, 0, 1000, -1, {"reward steps 1600"}},
        {15, 100000, 0, 3000, 1500, {"reward steps 2000", "demand 1000"}},
        {11, 0, 0, 0, 0, {"stake 1000", "reward fqs 200", "demand 1000"}}, // a total of 0 needs no fund
        {16, 2000, 0, 1, 1000, {}},                                        // no reward step for other types
    };
    for (const Apply& k : applies) {
        // The old entry must disappear: the list is emptied before complaints are added, so an
        // accepted application ends with an empty list.
        QStringList got{"left from before"};
        const bool ok = k.demand < 0
                            ? TKQZRCsmCntFndMng::Is_CsmAppMnyOk(k.type, k.stake, k.fee, k.total, &got)
                            : TKQZRCsmCntFndMng::Is_CsmAppMnyOk(k.type, k.stake, k.fee, k.total, k.demand, &got);
        EXPECT_EQ(got, k.refusals) << k.type << " " << k.stake;
        EXPECT_EQ(ok, got.isEmpty());
    }
    // The same amounts pass in the first row above. Without a list to write to, the answer is
    // false whatever the amounts are.
    EXPECT_FALSE(TKQZRCsmCntFndMng::Is_CsmAppMnyOk(12, 100000, 100, 16000, nullptr));
    QString msg;
    // The forms with a single text stop at the first complaint. Stake 1500 and fee 150 are both
    // off their steps, yet only the stake is named.
    EXPECT_FALSE(TKQZRCsmCntFndMng::Is_CsmAppMnyOk(1500, 150, msg));
    EXPECT_EQ(msg, "stake 1000"); // the first refusal only
    msg.clear();
    EXPECT_FALSE(TKQZRCsmCntFndMng::Is_CsmAppMnyOk(2000, 150, 1000, msg));
    EXPECT_EQ(msg, "fee 100");
    msg.clear();
    EXPECT_FALSE(TKQZRCsmCntFndMng::Is_CsmAppMnyOk(2000, 100, 0, msg));
    EXPECT_EQ(msg, "demand 1000");
    EXPECT_TRUE(TKQZRCsmCntFndMng::Is_CsmAppMnyOk(2000, 0, 3000, msg));

    QStringList notes;
    // The same list is filled three times in a row. The exact comparisons show that its old
    // contents are replaced and not added to.
    TKQZRCsmCntFndMng::getData_CsmFdNote(12, &notes);
    EXPECT_EQ(notes, (QStringList{"ZRCSMCT_NT_PSD", "steps 1600", "min 1000", "ZRCSMCT_FD_RWDPOP", "ZRCSMCT_FD_FDCMNT",
                                  "ZRCSMCT_FD_FDSGNT", "ZRCSMCT_FD_FDCPNT"}));
    TKQZRCsmCntFndMng::getData_CsmFdNote(11, &notes);
    EXPECT_EQ(notes, (QStringList{"min 1000", "fqs 200", "ZRCSMCT_FD_RWDPOP", "ZRCSMCT_FD_FDCMNT", "ZRCSMCT_FD_FDSGNT",
                                  "ZRCSMCT_FD_FDCPNT"}));
    TKQZRCsmCntFndMng::getData_CsmFdNote(16, &notes);
    EXPECT_EQ(notes.size(), 5);
    TKQZRCsmCntFndMng::getData_CsmFdNote(12, nullptr); // nothing to fill

    // copper divides half of the total: 2400 for type 12 gives 600, 300, 150 and 150, together
    // 1200. hundreds agrees with whole reward steps, so the same 2400 counts as one step of 1600
    // and gives 4, 2, 1 and 1. For type 14, 9000 / 2 / 4 registrants is 1125, and with 0
    // registrants a note replaces the division.
    struct Split
    {
        qint32 type;
        qint64 total;
        qint32 registrants; // -1: the form without registrants
        QStringList captions;
        QList<qint64> copper, hundreds;
    } splits[] = {
        {11, 1001, -1, {"ZRGM_WINNERCAP"}, {500}, {5}},
        {12,
         2400,
         -1,
         {"ZRGM_WINNAME_1", "ZRGM_WINNAME_2", "ZRGM_WINNAME_3", "ZRGM_WINNAME_4"},
         {600, 300, 150, 150},
         {4, 2, 1, 1}},
        {15, 2000, -1, {"ZRGM_WINNAME_1", "ZRGM_WINNAME_2", "ZRGM_WINNAME_3"}, {600, 300, 100}, {6, 3, 1}},
        {13, 9000, -1, {"ok: equal 100 1"}, {}, {}},
        {16, 9000, -1, {}, {}, {}},
        {12,
         2400,
         0,
         {"ZRGM_WINNAME_1", "ZRGM_WINNAME_2", "ZRGM_WINNAME_3", "ZRGM_WINNAME_4"},
         {600, 300, 150, 150},
         {4, 2, 1, 1}},
        {14, 9000, 0, {"equal 100 1"}, {}, {}},
        {14, 9000, 4, {"ZRGM_WINNAME_ALL"}, {1125}, {11}},
        {16, 9000, 4, {}, {}, {}},
    };
    for (const Split& k : splits) {
        // All three lists start with old contents, so a type that fills nothing must still empty
        // them. Note that the calls take hundreds before copper.
        QStringList captions{"old"};
        QList<qint64> copper{1}, hundreds{1};
        if (k.registrants < 0)
            TKQZRCsmCntFndMng::getData_RwdClrIf(k.type, k.total, &captions, &hundreds, &copper);
        else
            TKQZRCsmCntFndMng::getData_RwdClrIf(k.type, k.total, k.registrants, &captions, &hundreds, &copper);
        EXPECT_EQ(captions, k.captions) << k.type << " " << k.registrants;
        EXPECT_EQ(copper, k.copper) << k.type << " " << k.registrants;
        EXPECT_EQ(hundreds, k.hundreds) << k.type << " " << k.registrants;
    }
    QStringList captions{"kept"};
    QList<qint64> copper;
    TKQZRCsmCntFndMng::getData_RwdClrIf(11, 1000, &captions, nullptr, &copper);
    EXPECT_EQ(captions, QStringList{"kept"}); // a missing list leaves the others alone
}

TEST(CustomContest, RewardRowsPerType)
{
    TKQContestTestServices svc;
    const TKQZRContestDftRuleObj rule{QString()};
    // key is the start of the expected message, and an empty key demands an empty message. Type 11
    // has no third place and refuses it silently. For type 12 negative places stand for rounds, so
    // place -1 is a valid row whose 500 fails only on the unit.
    struct Case
    {
        qint32 type, place, copper;
        bool ok;
        QString key;
    } cases[] = {
        {11, 1, 10000, true, ""},
        {11, 1, 20000, true, ""},
        {11, 1, 15000, false, "ZRCSMCT_FD_RWDFQS"}, // a multiple of the unit, not of the first prize
        {11, 3, 1000, false, ""},
        {13, 1, 1500, false, "ZRCSMCT_FD_RWDGPD"},
        {13, 1, 2000, true, ""},
        {12, 2, 4000, false, "ZRCSMCT_FD_RWDPSD"},
        {12, -1, 500, false, "ZRCSMCT_FD_RWDUNT"},
        {15, 4, 0, true, ""},
        {14, 1, rule.csmrwd_max_sig + 1, false, "ZRCSMCT_FD_MAXSIG"},
        {16, 6, 1000, false, "ZRCSMCT_MSG_PLGRDER"},
        {16, 5, 1000, true, ""},
    };
    for (const Case& k : cases) {
        TKQZRCsmCntRwdMng m = TKQZRCsmCntRwdMng::forType(k.type, rule);
        // The staged table gets its rows from this call. With five of them stage 5 is accepted and
        // stage 6 refused.
        if (k.type == 16)
            m.ini_PlgAllRwdInfo(5);
        QString msg;
        EXPECT_EQ(m.check_OneRwdInfo({k.place, k.copper, 0}, rule, msg), k.ok) << k.type << " " << k.place;
        EXPECT_TRUE(k.key.isEmpty() ? msg.isEmpty() : msg.startsWith(k.key)) << k.type << " " << qPrintable(msg);
    }
}

TEST(CustomContest, ZeroRewardRemovesALowerPlace)
{
    TKQContestTestServices svc;
    const TKQZRContestDftRuleObj rule{QString()};
    // A new table for this type already has a first place, which is why adding places 2 to 4 is
    // enough for check_IsVad to accept it.
    TKQZRCsmCntRwdMng m = TKQZRCsmCntRwdMng::forType(15, rule);
    QString msg;
    bool ok = false;
    m.add_OneRwdInfo({2, 5000, 0}, rule, msg, ok);
    m.add_OneRwdInfo({3, 3000, 0}, rule, msg, ok);
    m.add_OneRwdInfo({4, 1000, 0}, rule, msg, ok);
    EXPECT_TRUE(m.check_IsVad(rule, msg));
    // Null does not mean failure here: the row was removed and ok is true. Callers have to read
    // ok, since the refused case further down returns null too.
    EXPECT_EQ(m.add_OneRwdInfo({3, 0, 0}, rule, msg, ok), nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(m.get_OneRwdInfo(3), nullptr);
    EXPECT_FALSE(m.check_IsVad(rule, msg)); // place 4 without a place 3
    EXPECT_EQ(msg, "ZRCSMCT_FD_STBORD");
    // A zero first place is kept (and refused by the check).
    EXPECT_EQ(m.add_OneRwdInfo({1, 0, 0}, rule, msg, ok), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_NE(m.get_OneRwdInfo(1), nullptr);
}

} // namespace

namespace {

TEST(CustomContest, PersonalTwoSideRewardsKeepTheirOrder)
{
    TKQContestTestServices svc;
    TKQZRContestDftRuleObj rule{QString()};
    // The second place gets a lower minimum than the first. Three rounds add the rows -3, -2 and
    // -1, so the full order from highest to lowest is 1, 2, -3, -2, -1.
    rule.csmrwd_min_pdb_1 = 10000;
    rule.csmrwd_min_pdb_2 = 5000;
    rule.csmus_pdb_maxrnd = 3;
    TKQZRCsmCntRwdMng m = TKQZRCsmCntRwdMng::forType(12, rule);
    bool ok = false;
    // The text is a notice and not a refusal, because ok is true. It tells that a higher row had
    // to be raised to keep the order.
    EXPECT_EQ(m.add_OneRwdInfo_Pdb({2, 20000, 0}, rule, ok), "ZRCSMCT_FD_PBAST");
    EXPECT_TRUE(ok);
    EXPECT_EQ(m.copOf(1), 20000); // the first place is raised to the second's
    EXPECT_EQ(m.add_OneRwdInfo_Pdb({-1, 30000, 0}, rule, ok), "ZRCSMCT_FD_PBAST");
    for (qint32 place : {1, 2, -3, -2, -1})
        EXPECT_EQ(m.copOf(place), 30000) << place;                 // every row before round 1 is raised
    EXPECT_EQ(m.add_OneRwdInfo_Pdb({-2, 30000, 0}, rule, ok), ""); // nothing moved
    // 4000 is below the minimum of 5000 set above for the second place, so this time the text
    // comes with ok false.
    EXPECT_TRUE(m.add_OneRwdInfo_Pdb({2, 4000, 0}, rule, ok).startsWith("ZRCSMCT_FD_RWDPSD"));
    EXPECT_FALSE(ok);
    // A table of another type is refused with an empty text, the same text as a change that moved
    // nothing. Only ok tells the two apart.
    TKQZRCsmCntRwdMng other = TKQZRCsmCntRwdMng::forType(11, rule);
    EXPECT_EQ(other.add_OneRwdInfo_Pdb({1, 20000, 0}, rule, ok), "");
    EXPECT_FALSE(ok);
}

TEST(CustomContest, SortOrders)
{
    TKQZRCsmCntUserInfo me = registrant("me", "1"), top = registrant("top", "1"), low = registrant("low", "1");
    // The current user gets the lowest score, so coming first cannot be the effect of the score.
    // The other two tie on 900 and differ in seqnum alone.
    me.csmctuser_score = 1;
    top.csmctuser_score = 900;
    low.csmctuser_score = 900;
    top.csmctuser_seqnum = 1;
    low.csmctuser_seqnum = 2;
    EXPECT_LT(TKQZRCsmUsSort::Compare(me, top, "me", "ME"), 0); // the user first, whatever his score
    // With an empty id the current user is still found by nickname. With both empty, as in the
    // last call on users, seqnum is not used and the two rank equal.
    EXPECT_GT(TKQZRCsmUsSort::Compare(top, me, "", "ME"), 0);
    EXPECT_LT(TKQZRCsmUsSort::Compare(top, low, "me", "ME"), 0);
    EXPECT_EQ(TKQZRCsmUsSort::Compare(top, low, "", ""), 0); // no current user
    // The order number is the last part of the id: 2, 10 and 1. Compared as text "10" would come
    // before "2". c has the smallest number but belongs to round 2, so it comes last.
    const TKQZRCntUsVsTableInfo a = pairing("3~0~61~o~d~t~1~1~2", "x", "y", 1),
                                b = pairing("3~0~61~o~d~t~1~1~10", "x", "y", 1),
                                c = pairing("3~0~61~o~d~t~1~1~1", "x", "y", 2);
    EXPECT_LT(TKQZRCsmVtbSort::Compare(a, b), 0); // order numbers compare as numbers
    EXPECT_LT(TKQZRCsmVtbSort::Compare(b, c), 0); // the round first
    EXPECT_EQ(TKQZRCsmVtbSort::Compare(a, a), 0);
}

TEST(CustomContest, RegistrationOfTheCurrentUser)
{
    TKQContestTestServices svc;
    svc.user.user_id = "me";
    svc.user.user_nickname = "Me";
    TKQZRCsmCntClrInfo c = contestOf(12, 2);
    c.zrcsmct_stgisactive = true;
    c.zrcsmct_gpnmlist = {"East", "West"};
    // Two limits with mark 0, one for each group, leave registration open to everyone on both
    // sides.
    c.zrcsmct_rrgslist = {{0, {}}, {0, {}}};
    EXPECT_TRUE(c.can_RgsCsmCt(2));
    EXPECT_FALSE(c.can_RgsCsmCt(3)); // no third side
    QString msg;
    // A side that does not exist is refused without a message, so a caller showing the text has
    // nothing to show.
    EXPECT_FALSE(c.chk_ToRgsCsmct(3, msg));
    EXPECT_EQ(msg, "");
    // Money put on the other side forbids registering on this one.
    c.add_OneIjtInfo({"me", "Me", 10000, "1"});
    EXPECT_FALSE(c.chk_ToRgsCsmct(2, msg));
    EXPECT_TRUE(msg.startsWith("ZRCSMCT_MSG_RGSIJTN"));
    EXPECT_TRUE(c.chk_ToRgsCsmct(1, msg));
    // The checks are tested one at a time: side 1 passed just before, so the refusal now comes
    // from the inactive stage. The flag is restored before the next condition is tried.
    c.zrcsmct_stgisactive = false;
    EXPECT_FALSE(c.chk_ToRgsCsmct(1, msg));
    EXPECT_EQ(msg, "ZRCSMCT_RLM_NOACTV");
    c.zrcsmct_stgisactive = true;
    c.add_OneRgsUsInfo(registrant("me", "1"), false);
    EXPECT_FALSE(c.chk_ToRgsCsmct(1, msg));
    EXPECT_EQ(msg, "ZRCSMCT_RLM_BEINCT");
    EXPECT_FALSE(c.can_RgsCsmCt(1));
}

TEST(CustomContest, StartNeedsRegistrantsAndMoney)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRContestDftRuleObj rule{QString()};
    TKQZRCsmCntClrInfo c = contestOf(11, 2);
    // Type 11 needs exactly one registrant on either side. With both in place the first refusal
    // below can only concern the money.
    c.add_OneRgsUsInfo(registrant("a", "1"), false);
    c.add_OneRgsUsInfo(registrant("b", "2"), false);
    c.zrcsmct_rwdmng.rwd_list = {{1, 10000, 0}};
    QString msg;
    EXPECT_FALSE(c.can_StgOpe_Start(rule, -1, msg));
    EXPECT_TRUE(msg.startsWith("short"));
    // Far more than a reward of 10000 needs, so the fee makes no difference here. Success also
    // clears the message left by the refusal before.
    c.zrcsmct_owusfund = 1'000'000;
    EXPECT_TRUE(c.can_StgOpe_Start(rule, -1, msg));
    EXPECT_EQ(msg, "");
    // In the running stage the start is refused as already done, although registrants and money
    // are still in order.
    c.zrcsmct_nowstage = 3;
    EXPECT_FALSE(c.can_StgOpe_Start(rule, -1, msg));
    EXPECT_EQ(msg, "ZRCSMCT_MSG_CSTSTED");
}

} // namespace

namespace {

TEST(CustomContest, GroupTwoSidePlayedAndPairedUsers)
{
    TKQZRCsmCntClrInfo c = contestOf(13, 3);
    TKQZRCntUsVsTableInfo h = pairing("h", "a", "b", 1, 5);
    h.usvt_usnick_1 = "A";
    c.zrcsmct_hisvtlist = {h};
    // The status decides where the players go: 4 counts as played, 1 as only paired. Entry r has
    // status 3 but names "a", who is already known from the history.
    c.zrcsmct_nowvtlist = {pairing("p", "c", "d", 1, 4), pairing("q", "e", "f", 1, 1), pairing("r", "a", "g", 1, 3)};
    QMap<QString, QString> played, paired;
    c.load_BeGamedUsMap_Gdb(played, paired);
    EXPECT_EQ(played.keys(), QStringList({"a", "b", "c", "d"})); // "a" again ends entry r: "g" is skipped
    EXPECT_EQ(played.value("a"), "A");
    EXPECT_EQ(paired.keys(), QStringList({"e", "f"}));
    c.zrcsmct_nowstage = 2;
    // A map with contents shows the difference between leaving the maps alone and emptying them.
    // Outside stage 3 the caller's entries stay.
    played = {{"x", "X"}};
    c.load_BeGamedUsMap_Gdb(played, paired); // outside play: nothing changes
    EXPECT_EQ(played.size(), 1);

    c.add_OneRgsUsInfo(registrant("a", "1"), false);
    c.add_OneRgsUsInfo(registrant("b", "2"), false);
    c.add_OneRgsUsInfo(registrant("z", "3"), false);
    QList<const TKQZRCsmCntUserInfo*> s1, s2;
    c.get_RgsUsLst(s1, s2);
    EXPECT_EQ(s1.size(), 1);
    EXPECT_EQ(s2.size(), 1); // other sides are left out
}

TEST(CustomContest, ManagerValidationOfGroupTwoSideContests)
{
    TKQContestTestServices svc;
    TKQZRCsmCntClrInfo c = contestOf(13, 2);
    // Mark 2 ties a side to a group number. mngvd_GetRgsLmt reads one number from each side and
    // fails if either side has another kind of limit, as the grade range further down shows.
    c.zrcsmct_rrgslist = {{2, {"401"}}, {2, {"402"}}};
    qint32 g1 = 0, g2 = 0;
    EXPECT_TRUE(c.mngvd_GetRgsLmt(g1, g2));
    EXPECT_EQ(g1, 401);
    EXPECT_EQ(g2, 402);
    QString msg;
    EXPECT_TRUE(c.mngvd_CanVd(msg));
    // Rewards wait for two things, and the message tells which is missing: validation first, then
    // the end of the contest.
    EXPECT_FALSE(c.mngvd_CanSdRwd(msg));
    EXPECT_EQ(msg, "ZRCSMCT_MNG_CTNVD");
    // Besides replacing both group numbers, this records the validation, so a second one is
    // refused. It is the only change made between the accepted and the refused mngvd_CanVd.
    c.mngvd_DoUpdRgsLmt(1, 405, 406);
    EXPECT_EQ(c.zrcsmct_rrgslist[1].csmctrgs_dsc, QStringList{"406"});
    EXPECT_FALSE(c.mngvd_CanVd(msg));
    EXPECT_EQ(msg, "ZRCSMCT_MNG_VDBED");
    EXPECT_FALSE(c.mngvd_CanSdRwd(msg));
    EXPECT_EQ(msg, "ZRCSMCT_MNG_CTNOV");
    c.zrcsmct_nowstage = 99;
    EXPECT_TRUE(c.mngvd_CanSdRwd(msg));
    EXPECT_FALSE(c.mngvd_CanEdRgs(msg));
    c.zrcsmct_rrgslist[0] = {1, {"1", "3"}};
    EXPECT_FALSE(c.mngvd_GetRgsLmt(g1, g2));
    TKQZRCsmCntClrInfo fq = contestOf(11);
    EXPECT_FALSE(fq.mngvd_CanVd(msg));
    EXPECT_EQ(msg, "ZRCSMCT_MNG_CTPNP");
    // A record that lacks the side limits gets them rather than failing.
    TKQZRCsmCntClrInfo bare = contestOf(13);
    bare.mngvd_DoUpdRgsLmt(1, 7, 8);
    EXPECT_EQ(bare.zrcsmct_rrgslist.size(), 2);
}

} // namespace

namespace {

// Short templates that show which value lands in which slot. A slot without a value stays in the
// text, as the "other %1%" expected for a missing third group shows.
const QMap<QString, QString> kCheckTemplates{
    {"ZRCSMCT_MSG_IJTRGSN", "own %1%"},       {"ZRCSMCT_MSG_LCTERREQ", "min %1%"},
    {"ZRCSMCT_MSG_IJTNTEQ", "other %1%"},     {"ZRCSMCT_FD_CHKFAS", "bad:"},
    {"ZRCSMCT_MSG_IJTNOTE", "%1%-%2%/%3%"},   {"ZRCSMCT_MNG_MUSJT", "%1% backs %2%"},
    {"ZRCSMCT_MNG_MUSJT2", "%1% backs %2%"},  {"ZRCSMCT_MNG_MUSBR", "in %1%"},
    {"ZRCSMCT_MSG_CTERDGMNGCR", "rooms %1%"}, {"ZRCSMCT_RGSSOME", "save %1%"},
    {"ZRCSMCT_JTMNYIF_CAP", "money %1%"},
};

TEST(CustomContestChecks, MoneyInjectionOfTheCurrentUser)
{
    TKQContestTestServices svc(kCheckTemplates);
    svc.user.user_id = "me";
    svc.user.user_nickname = "Me";
    TKQZRContestDftRuleObj rule{QString()};
    // The check compares with this number, while the refusal prints the three strings set below
    // it. They are set to "1", "2" and "3" so that "bad:1-2/3" proves the order of the slots.
    rule.csmijt_max = 2'000'000'000;
    rule.csmijt_min_str = "1";
    rule.csmijt_max_str = "2";
    rule.csmijt_unt_str = "3";
    // Money may go only to the side the user is registered on or has backed before. The limit
    // applies to the sum: 20,000 + 1,999,980,000 is exactly 2,000,000,000 and passes, 10,000 more
    // does not. For type 15 the assignment is a player's nickname instead of a side number.
    struct Case
    {
        qint32 type;
        QString mySide, earlierSide; // empty: no registration, no earlier money
        qint64 earlier, cut;
        QString assign;
        bool ok;
        QString msg;
    } cases[] = {
        {12, "", "", 0, 5000, "1", false, "min 10,000"},
        {12, "", "", 0, 10000, "1", true, ""},
        {12, "2", "", 0, 10000, "1", false, "own West"},
        {12, "2", "", 0, 10000, "2", true, ""},
        {12, "", "1", 20000, 10000, "2", false, "other East"},
        {12, "", "3", 20000, 10000, "1", false, "other %1%"}, // no third group
        {12, "", "1", 20000, 1'999'980'000, "1", true, ""},
        {12, "", "1", 20000, 1'999'990'000, "1", false, "bad:1-2/3"},
        {12, "", "1", 1'500'000'000, 1'500'000'000, "1", false, "bad:1-2/3"}, // summed in 64 bits
        {15, "1", "", 0, 10000, "Other", false, "ZRCSMCT_MSG_IJTRGSN2"},
        {15, "1", "", 0, 10000, "Me", true, ""},
        {15, "", "Other", 20000, 10000, "Third", false, "other Other"},
    };
    for (const Case& k : cases) {
        TKQZRCsmCntClrInfo c = contestOf(k.type, 2);
        c.zrcsmct_gpnmlist = {"East", "West"};
        c.zrcsmct_injetmin = 10000;
        c.zrcsmct_pmtjnvnt = true;
        if (!k.mySide.isEmpty())
            c.add_OneRgsUsInfo(registrant("me", k.mySide), false);
        // The earlier money goes straight into the record without the check, so a row can begin
        // with a state the check would refuse, such as money on group 3.
        if (!k.earlierSide.isEmpty())
            c.add_OneIjtInfo({"me", "Me", k.earlier, k.earlierSide});
        QString msg;
        EXPECT_EQ(c.chk_SelfIjt_IsOk(k.cut, k.assign, rule, msg), k.ok)
            << k.type << " " << k.cut << " " << k.assign.toStdString();
        EXPECT_EQ(msg, k.msg) << k.type << " " << k.cut << " " << k.assign.toStdString();
    }
}

TEST(CustomContestChecks, MovingRegistrantsKeepsEveryonesMoneyOnTheirSide)
{
    TKQContestTestServices svc(kCheckTemplates);
    TKQZRCsmCntClrInfo c = contestOf(12, 2);
    c.zrcsmct_gpnmlist = {"East", "West"};
    c.zrcsmct_pmtjnvnt = true;
    c.zrcsmct_owasgwin = "1";
    c.add_OneRgsUsInfo(registrant("a", "1"), false);
    // "a" is registered on side 1 but has backed side 2, and "x" has put money in without
    // registering. The first may be moved to side 2 and not kept on side 1; the second can only be
    // named by its id in the message.
    c.zrcsmct_ijtlist = {{"a", "A", 100, "2"}, {"x", "X", 100, "1"}};
    EXPECT_EQ(c.get_OwnAssWin_ShowStr(), "East");
    // byId chooses between the list of user ids and the list of nicknames. A move is refused when
    // anyone in the list has backed another side than the target. The organiser is included
    // although that money is in the fund and not in the list. An empty list is refused without a
    // message.
    struct Case
    {
        QStringList list;
        qint32 side;
        bool byId, ok;
        QString msg;
    } cases[] = {
        {{}, 1, true, false, ""},
        {{"owner"}, 1, true, true, ""},
        {{"owner"}, 2, true, false, "Owner backs East"},
        {{"a"}, 2, true, true, ""},
        {{"b", "a"}, 1, true, false, "A backs West"},
        {{"x"}, 2, true, false, "usid=x backs East"}, // no registrant
        {{"b"}, 1, true, true, ""},                   // no money put in
        {{}, 1, false, false, ""},
        {{"Owner"}, 2, false, false, "Owner backs East"},
        {{"Z", "A"}, 1, false, false, "A backs West"},
        {{"Z", "A"}, 2, false, true, ""},
    };
    for (const Case& k : cases) {
        QString msg;
        const bool ok = k.byId ? c.chk_MUsBeIjtd_UsId(k.list, k.side, msg) : c.chk_MUsBeIjtd(k.list, k.side, msg);
        EXPECT_EQ(ok, k.ok) << k.list.join(',').toStdString() << " " << k.side << " " << k.byId;
        EXPECT_EQ(msg, k.msg) << k.list.join(',').toStdString() << " " << k.side << " " << k.byId;
    }
    QString msg;
    EXPECT_FALSE(c.chk_MUsBeIjtd(QStringLiteral("X"), 2, msg));
    c.zrcsmct_owasgwin = "0"; // the organiser's money backs no side
    EXPECT_TRUE(c.chk_MUsBeIjtd_UsId({"owner"}, 2, msg));

    TKQZRCsmCntClrInfo prt = contestOf(15, 2);
    // In this type money backs a player by nickname. Q has backed himself and passes, P has backed
    // Q and is refused, with the side given as 0 in both calls.
    prt.zrcsmct_ijtlist = {{"p", "P", 100, "Q"}, {"q", "Q", 100, "Q"}};
    msg.clear();
    EXPECT_TRUE(prt.chk_MUsBeIjtd(QStringLiteral("Q"), 0, msg));
    EXPECT_FALSE(prt.chk_MUsBeIjtd(QStringLiteral("P"), 0, msg));
    EXPECT_EQ(msg, "P backs Q");
    EXPECT_EQ(prt.get_OwnAssWin_ShowStr(), ""); // others may not put money in

    msg.clear();
    // This check asks the reverse question: it fails if someone in the list is already registered.
    // "A" is, "Z" is not, and an empty list has a message of its own.
    EXPECT_FALSE(c.chk_MUsBeRgsd(QStringList{}, msg));
    EXPECT_EQ(msg, "USGP_MSG_SRUSEMP");
    EXPECT_FALSE(c.chk_MUsBeRgsd(QStringList{"Z", "A"}, msg));
    EXPECT_EQ(msg, "in A");
    msg.clear();
    EXPECT_TRUE(c.chk_MUsBeRgsd(QStringLiteral("Z"), msg));
    EXPECT_EQ(msg, "");
}

TEST(CustomContestChecks, PairingTableMayBeEdited)
{
    // Types 13 and 14 may edit in any round while running. Type 12 may do so only in round 1,
    // without history and with no game begun. Type 15 is stopped by a game in status 3 but not by
    // one in status 8, and type 16 only by an existing history. Type 11 has no table to edit.
    struct Case
    {
        qint32 type, stage, round;
        bool history;
        qint32 nowStatus; // -1: no current pairing
        bool ok;
    } cases[] = {
        {11, 3, 1, false, -1, false}, {13, 2, 1, false, -1, false}, {13, 3, 4, true, 5, true},
        {14, 3, 4, true, 3, true},    {12, 3, 1, false, 0, true},   {12, 3, 2, false, 0, false},
        {12, 3, 1, true, 0, false},   {12, 3, 1, false, 4, false},  {15, 3, 5, true, 8, true},
        {15, 3, 5, true, 3, false},   {16, 3, 1, false, -1, true},  {16, 3, 1, true, -1, false},
    };
    for (const Case& k : cases) {
        TKQZRCsmCntClrInfo c = contestOf(k.type, k.stage);
        c.zrcsmct_nowround = k.round;
        if (k.history)
            c.zrcsmct_hisvtlist = {pairing("h", "a", "b", 0, 5)};
        // A status of -1 leaves the current table empty, which is a case of its own and differs
        // from a pairing with status 0.
        if (k.nowStatus >= 0)
            c.zrcsmct_nowvtlist = {pairing("n", "c", "d", k.round, k.nowStatus)};
        EXPECT_EQ(c.can_OpeVtbInfo(), k.ok) << k.type << " " << k.stage << " " << k.round << " " << k.nowStatus;
    }
}

TEST(CustomContestChecks, EndingInjectingAndFurtherGames)
{
    TKQContestTestServices svc(kCheckTemplates);
    svc.user.user_id = "mallory";
    svc.user.user_nickname = "Owner";
    TKQZRCsmCntClrInfo c = contestOf(13, 3);
    // A refusal caused by who the user is gives no text and must clear the old one. Games still in
    // progress do give a text, with their rooms.
    QString msg = "stale";
    EXPECT_FALSE(c.can_GdbNmOver()); // the organiser's nickname alone is not enough
    EXPECT_FALSE(c.can_GdbNmOver(QString(), msg));
    EXPECT_EQ(msg, "");
    svc.user.user_typestr = "000001"; // a contest manager
    EXPECT_TRUE(c.can_GdbNmOver());
    svc.user.user_typestr.clear();
    svc.user.user_id = "owner";
    EXPECT_TRUE(c.can_GdbNmOver(QString(), msg));
    EXPECT_FALSE(c.can_GdbNmOver("12,15", msg));
    EXPECT_EQ(msg, "rooms 12,15");
    c.zrcsmct_nowstage = 2;
    EXPECT_FALSE(c.can_GdbNmOver(QString(), msg));
    TKQZRCsmCntClrInfo pdb = contestOf(12, 3);
    EXPECT_FALSE(pdb.can_GdbNmOver());

    // Whether others may put money in is judged by the stage in this general record together with
    // the permission in the contest record. Without the general record the answer is no.
    TKQZRContestInfo base;
    base.zrcnt_nowstage = 2;
    c.zrcsmct_pmtjnvnt = true;
    EXPECT_FALSE(c.can_ThirdIjtCt(nullptr));
    EXPECT_TRUE(c.can_ThirdIjtCt(&base));
    base.zrcnt_nowstage = 99;
    EXPECT_FALSE(c.can_ThirdIjtCt(&base));
    base.zrcnt_nowstage = 2;
    c.zrcsmct_pmtjnvnt = false;
    EXPECT_FALSE(c.can_ThirdIjtCt(&base));

    TKQZRCsmCntClrInfo plg = contestOf(16, 3);
    // Both the active flag and the argument must be true for another game. The three calls change
    // one of them at a time.
    plg.zrcsmct_stgisactive = true;
    EXPECT_FALSE(plg.can_MorePlgGm(false));
    EXPECT_TRUE(plg.can_MorePlgGm(true));
    plg.zrcsmct_stgisactive = false;
    EXPECT_FALSE(plg.can_MorePlgGm(true));
    EXPECT_EQ(plg.zrcsmct_plgstatus_self, 0);
}

TEST(CustomContestChecks, GroupTwoSideFreePairsLeft)
{
    TKQZRCsmCntClrInfo c = contestOf(13, 3);
    // Two players on each side and one finished game leave c and d as the free pair. The number
    // passed is the most games allowed, so 1 is used up by that game and 2 is not.
    for (const auto& [id, side] : {std::pair{"a", "1"}, {"b", "2"}, {"c", "1"}, {"d", "2"}})
        c.add_OneRgsUsInfo(registrant(id, side), false);
    c.zrcsmct_hisvtlist = {pairing("h", "a", "b", 1, 5)};
    EXPECT_TRUE(c.is_Gdb_SpsUsNotGm(2));
    EXPECT_FALSE(c.is_Gdb_SpsUsNotGm(1)); // one game held of one allowed
    EXPECT_TRUE(c.is_Gdb_SpsUsNotVtb(2));
    // The two questions now differ: one counts games played, the other also counts pairings. The
    // pairing c-d uses the last free players and the second of two places.
    c.zrcsmct_nowvtlist = {pairing("n", "c", "d", 1, 0)};
    EXPECT_TRUE(c.is_Gdb_SpsUsNotGm(2));   // c and d are paired, not played
    EXPECT_FALSE(c.is_Gdb_SpsUsNotVtb(2)); // but no longer free for a pairing
    // The cast selects the form that takes the general record, whose zrcnt_csm_maxct supplies the
    // limit. Null yields false.
    EXPECT_FALSE(c.is_Gdb_SpsUsNotVtb(static_cast<const TKQZRContestInfo*>(nullptr)));
    c.zrcsmct_nowvtlist.clear();
    TKQZRContestInfo base;
    base.zrcnt_csm_maxct = 2;
    EXPECT_TRUE(c.is_Gdb_SpsUsNotVtb(&base));
    c.zrcsmct_nowstage = 2;
    EXPECT_FALSE(c.is_Gdb_SpsUsNotGm(9));
}

// One text serves two purposes. On refusal it is the reason, on success it is a caption with the
// contest name, so its being filled says nothing about the answer.
TEST(CustomContestChecks, ExportsNameTheContestOrRefuse)
{
    TKQContestTestServices svc(kCheckTemplates);
    TKQZRCsmCntClrInfo c = contestOf(12, 2);
    c.zrcsmct_name = "Cup";
    QString msg;
    EXPECT_FALSE(c.canDtOut_RgsUsLst(msg));
    EXPECT_EQ(msg, "DTT_MSG_NODTT");
    EXPECT_FALSE(c.canDtOut_CntUsLst(msg));
    c.add_OneRgsUsInfo(registrant("a", "1"), false);
    EXPECT_TRUE(c.canDtOut_RgsUsLst(msg));
    EXPECT_EQ(msg, "save 『 Cup 』 ");
    EXPECT_TRUE(c.canDtOut_CntUsLst(msg));
    EXPECT_EQ(msg, "『 Cup 』 ZRCSMCT_UIF_USER");
    c.zrcsmct_ijtlist = {{"x", "X", 100, "1"}};
    EXPECT_FALSE(c.canDtOut_IjtInfoLst(msg)); // others may not put money in
    EXPECT_EQ(msg, "DTT_MSG_NODTT");
    c.zrcsmct_pmtjnvnt = true;
    EXPECT_TRUE(c.canDtOut_IjtInfoLst(msg));
    EXPECT_EQ(msg, "money 『 Cup 』 ");
}

} // namespace

namespace {

// Reduces a list to its ids in the same order, so the comparisons below check the order of the
// registrants as well as the selection.
QStringList idsOf(const QList<const TKQZRCsmCntUserInfo*>& l)
{
    QStringList ids;
    for (const TKQZRCsmCntUserInfo* u : l)
        ids << u->csmctuser_id;
    return ids;
}

TEST(CustomContestLists, GroupTwoSideRegistrantsByWhatTheyDid)
{
    TKQZRCsmCntClrInfo c = contestOf(13, 3);
    // "z" is on side 3 and is expected in neither side's list. The overall list still counts it,
    // which explains the 7 there.
    for (const auto& [id, side] :
         {std::pair{"a", "1"}, {"b", "2"}, {"c", "1"}, {"d", "2"}, {"e", "1"}, {"f", "2"}, {"z", "3"}})
        c.add_OneRgsUsInfo(registrant(id, side), false);
    c.zrcsmct_hisvtlist = {pairing("h", "a", "b", 1, 5)};
    c.zrcsmct_nowvtlist = {pairing("n", "c", "d", 1, 1)};
    QList<const TKQZRCsmCntUserInfo*> s1, s2, vt1, vt2, gm1, gm2;
    // Leaves out only those who have played, so c and d remain although they are paired. The
    // longer form splits further into free, paired and played: e, c and a for side 1.
    c.get_RgsUsLst_Gdb(s1, s2);
    EXPECT_EQ(idsOf(s1), QStringList({"c", "e"}));
    EXPECT_EQ(idsOf(s2), QStringList({"d", "f"}));
    c.get_RgsUsLst_Gdb_Clr(s1, s2, vt1, vt2, gm1, gm2);
    EXPECT_EQ(idsOf(s1), QStringList{"e"});
    EXPECT_EQ(idsOf(vt1), QStringList{"c"});
    EXPECT_EQ(idsOf(gm2), QStringList{"b"});
    TKQZRContestInfo base;
    base.zrcnt_csm_maxct = 7;
    // The template names its slots in reverse so that the text proves their meaning: %1% is the
    // maximum of 7, %2% the two pairings counted from the history and the current table.
    TKQContestTestServices svc({{"ZRCSMCT_MSG_GRPRMGMT", "%2% of %1%"}});
    EXPECT_EQ(c.get_CanOpVtbCtNote(&base), "2 of 7");
    EXPECT_EQ(c.get_CanOpVtbCtNote(nullptr), "");
    c.zrcsmct_nowstage = 2; // before play every registrant is free
    c.get_RgsUsLst_Gdb_Clr(s1, s2, vt1, vt2, gm1, gm2);
    EXPECT_EQ(idsOf(s1), QStringList({"a", "c", "e"}));
    EXPECT_TRUE(gm2.isEmpty());
    EXPECT_EQ(c.get_OneRgsUsInfo_UsNick("D")->csmctuser_id, "d");
    EXPECT_EQ(c.get_OneRgsUsInfo_UsNick("Q"), nullptr);
    EXPECT_EQ(c.get_AllRgsUsLst().size(), 7);
    qint32 n1 = -1, n2 = -1;
    EXPECT_EQ(c.get_RgsUsCount_DB(n1, n2), 3);
    TKQZRCsmCntClrInfo prt = contestOf(15);
    EXPECT_EQ(prt.get_RgsUsCount_DB(n1, n2), 0);
}

TEST(CustomContestLists, RelayPlayersAreHistoryAndLosers)
{
    TKQZRCsmCntClrInfo c = contestOf(14, 3);
    TKQZRCntUsVsTableInfo h = pairing("h", "a", "", 1, 5); // a player without id is left out
    h.usvt_usnick_1 = "A";
    h.usvt_usnick_2 = "B";
    TKQZRCntUsVsTableInfo won = pairing("w", "c", "d", 2, 5);
    won.usvt_usnick_1 = "C";
    won.usvt_usnick_2 = "D";
    // The first player won, so c may play again and only d is used up. In the unfinished game with
    // status 3 both players count, in the one with status 1 neither does.
    won.usvt_winner = 1;
    TKQZRCntUsVsTableInfo open = pairing("o", "e", "f", 2, 3);
    TKQZRCntUsVsTableInfo free = pairing("r", "g", "h", 2, 1);
    c.zrcsmct_hisvtlist = {h};
    c.zrcsmct_nowvtlist = {won, open, free};
    // The old entry must vanish: this call rebuilds the map during play instead of adding to it.
    QMap<QString, QString> map{{"x", "X"}};
    c.load_BeGamedUsMap(map);
    EXPECT_EQ(map.keys(), QStringList({"a", "d", "e", "f"}));
    EXPECT_EQ(map.value("d"), "D");
}

TEST(CustomContestLists, InjectionsBySide)
{
    TKQZRCsmCntClrInfo c = contestOf(12);
    // "d" has chosen side "0". Such money appears in the full list but in neither side's list.
    c.zrcsmct_ijtlist = {{"a", "A", 1, "1"}, {"b", "B", 2, "2"}, {"c", "C", 3, "1"}, {"d", "D", 4, "0"}};
    QList<const TKQZRCsmCntJnVntInfo*> all, j1, j2, j3, j4;
    c.get_JtMnyLst(all);
    EXPECT_EQ(all.size(), 4);
    c.get_JtMnyLst(j1, j2);
    ASSERT_EQ(j1.size(), 2);
    EXPECT_EQ(j1.at(1)->csmctjvt_userid, "c");
    EXPECT_EQ(j2.size(), 1);
    c.get_JtMnyLst(j1, j2, j3, j4); // four sides only in a group relay
    EXPECT_EQ(j1.size(), 2);
    // Changing the type on the same record opens the lists for sides 3 and 4; the entry for side
    // "4" added next is then found.
    c.zrcsmct_cttype = 14;
    c.zrcsmct_ijtlist.append({"e", "E", 5, "4"});
    c.get_JtMnyLst(j1, j2, j3, j4);
    EXPECT_EQ(j4.size(), 1);
    EXPECT_TRUE(j3.isEmpty());
}

TEST(CustomContestLists, PersonalTwoSidePairingsAndOrders)
{
    TKQZRCsmCntClrInfo c = contestOf(12, 3);
    c.add_OneRgsUsInfo(registrant("a", "1"), false);
    c.add_OneRgsUsInfo(registrant("b", "2"), false);
    c.add_OneRgsUsInfo(registrant("c", "1"), false);
    c.add_OneRgsUsInfo(registrant("d", "2"), false);
    // Listed out of order on purpose, with the order number after the last "~". A pairing goes to
    // the side of its first player; q is not registered, so q-b goes by b to side 2, and q-r, with
    // both unknown, goes nowhere.
    c.zrcsmct_nowvtlist = {pairing("x~y~z~2", "c", "d"), pairing("x~y~z~1", "a", "b"), pairing("x~y~z~3", "q", "b"),
                           pairing("x~y~z~4", "q", "r")};
    QList<const TKQZRCntUsVsTableInfo*> v1, v2;
    c.get_NowVtbSetList_Pdb(v1, v2);
    ASSERT_EQ(v1.size(), 2);
    EXPECT_EQ(v1.at(0)->usvt_gmid, "x~y~z~1"); // in pairing order
    ASSERT_EQ(v2.size(), 1);                   // player 1 unknown: player 2's side
    EXPECT_EQ(v2.at(0)->usvt_gmid, "x~y~z~3");

    // Both the order of the players and the game number matter: b against a is not the pairing a
    // against b. Without a number the pairing is looked for under any.
    EXPECT_TRUE(c.is_UsInVtbOrder("a", "b", 1));
    EXPECT_FALSE(c.is_UsInVtbOrder("a", "b", 2));
    EXPECT_FALSE(c.is_UsInVtbOrder("b", "a"));
    // The lists come in twos, and equal positions form a game whose number is the position counted
    // from 1. The first two lists mean a-b as game 1 and c-d as game 2, the last two q-b as game 1
    // and q-r as game 2.
    const QList<TDbListStrPkg> order{TDbListStrPkg(QStringList{"a", "c"}), TDbListStrPkg(QStringList{"b", "d"}),
                                     TDbListStrPkg(QStringList{"q", "q"}), TDbListStrPkg(QStringList{"b", "r"})};
    EXPECT_FALSE(c.is_EqualOriUsOrder_Pdb(order)); // q-b is game 3, not 1
    c.zrcsmct_nowvtlist = {pairing("x~y~z~1", "a", "b"), pairing("x~y~z~1", "q", "b"), pairing("x~y~z~2", "c", "d"),
                           pairing("x~y~z~2", "q", "r")};
    EXPECT_TRUE(c.is_EqualOriUsOrder_Pdb(order));
    // Three lists leave one without its partner, and a shortened fourth list below leaves one
    // player without an opponent. Both count as different instead of being compared as far as they
    // go.
    EXPECT_FALSE(c.is_EqualOriUsOrder_Pdb(order.mid(0, 3)));
    QList<TDbListStrPkg> shortOne = order;
    shortOne[3].str_list.removeLast();
    EXPECT_FALSE(c.is_EqualOriUsOrder_Pdb(shortOne));

    // Here the stored order lists are compared directly, in number and content, without looking at
    // the pairings.
    c.zrcsmct_usgmvtlist = order.mid(0, 2);
    EXPECT_TRUE(c.is_EqualOriUsOrder(order.mid(0, 2)));
    EXPECT_FALSE(c.is_EqualOriUsOrder(order.mid(0, 1)));
    EXPECT_FALSE(c.is_EqualOriUsOrder({order.at(0), order.at(2)}));
}

} // namespace

namespace {

TEST(CustomContestRewards, StagedTableAddsOneStageOrAllLaterOnes)
{
    TKQContestTestServices svc;
    const TKQZRContestDftRuleObj rule{QString()};
    TKQZRCsmCntRwdMng m;
    // Creates the five rows that the two add methods change. Their bounds come from this number,
    // so stage 6 is refused.
    m.ini_PlgAllRwdInfo(5);
    bool ok = false;
    EXPECT_TRUE(m.add_OneRwdInfo_Plg({6, 1000, 0}, rule, ok).startsWith("ZRCSMCT_MSG_PLGRDER"));
    EXPECT_FALSE(ok);
    EXPECT_EQ(m.add_OneRwdInfo_Plg({3, 1000, 7}, rule, ok), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(m.copOf(3), 1000);
    EXPECT_EQ(m.copOf(4), 0); // this stage only
    // Overwrites from stage 2 to the last one, including the 1000 and 7 given to stage 3 just
    // before. Stage 1 comes earlier and keeps 0.
    EXPECT_EQ(m.add_OneRwdInfo_PlgAll({2, 2000, 9}, rule, ok), "");
    EXPECT_TRUE(ok);
    for (qint32 p : {2, 3, 4, 5}) {
        EXPECT_EQ(m.copOf(p), 2000) << p;
        EXPECT_EQ(m.get_OneRwdInfo(p)->rwd_dmd, 9) << p;
    }
    EXPECT_EQ(m.copOf(1), 0);
    EXPECT_EQ(m.get_OneRwdInfo_ShowStr(5), "2,000");
    EXPECT_EQ(m.get_OneRwdInfo_ShowStr(9), "0");
    TKQZRCsmCntRwdMng other = TKQZRCsmCntRwdMng::forType(11, rule);
    // The copy allows a comparison of the whole table, so that a refusal is shown to change no row
    // at all. The refusal has no text; ok alone reports it.
    const TKQZRCsmCntRwdMng before = other;
    EXPECT_EQ(other.add_OneRwdInfo_PlgAll({1, 20000, 0}, rule, ok), "");
    EXPECT_FALSE(ok); // staged tables only
    EXPECT_EQ(other, before);
}

TEST(CustomContest, TeamOrderNotes)
{
    TKQContestTestServices svc(
        {{"ZRCSMCT_GPODRMD_CAP", "[%1%]"}, {"ZRCSMCT_GPCHGGP_1", "T1"}, {"ZRCSMCT_GPCHGGP_3", "T3"}});
    // An order needs at least two teams to be worth a note. In the longer string an unknown
    // character keeps its place as an empty name, so "31x" ends with a comma and a gap.
    EXPECT_EQ(TKQZRCsmCntClrInfo::getCsmGpg_OrderNote("3"), "");
    EXPECT_EQ(TKQZRCsmCntClrInfo::getCsmGpg_OrderNote("31x"), "[ T3 , T1 ,  ]");
    TKQZRCsmCntClrInfo c = contestOf(14);
    c.zrcsmct_gpnmlist = {"A", "B", "C"};
    c.zrcsmct_setcount = 3;
    // The flag asks about a random order. Without it the teams are shown in list order; with it a
    // fixed caption appears until the drawn order is known.
    EXPECT_EQ(c.get_CsmGpg_OrderNoteShow(false), R"([ "A" -> "B" -> "C" ])");
    EXPECT_EQ(c.get_CsmGpg_OrderNoteShow(true), "ZRCSMCT_GPODRMD");
    // The digits are team numbers: 3 gives "C" and 1 gives "A". Here unknown numbers are dropped,
    // unlike in getCsmGpg_OrderNote, which leaves a gap.
    c.zrcsmct_gporder = "3194";
    EXPECT_EQ(c.get_CsmGpg_OrderNoteShow(true), R"([ "C" -> "A" ])"); // no fourth team, no team 9
    c.zrcsmct_setcount = 2;
    EXPECT_EQ(c.get_CsmGpg_OrderNoteShow(false), "");
    c.doSetGdp_RgsSts(2);
    EXPECT_EQ(c.zrcsmct_gdbrgsstus, 2);
    c.upd_CsmOwnerIjtInfo(3'000'000'000, "2");
    EXPECT_EQ(c.zrcsmct_owusfund, 3'000'000'000);
    EXPECT_EQ(c.zrcsmct_owasgwin, "2");
    c.zrcsmct_name = "Cup";
    EXPECT_TRUE(c.get_CsmCnt_CNameCrStr().startsWith("Cup 【 "));
    EXPECT_TRUE(c.get_CsmCnt_CNameCrStr().endsWith(" 】"));
}

} // namespace

namespace {

TEST(CustomContest, RegistrantGroupAndPresence)
{
    TKQContestTestServices svc;
    TKQZRCsmCntUserInfo u = registrant("a", "1");
    const auto groupName = [](qint32 id) { return QStringLiteral("G%1").arg(id); };
    // Group numbers count from 400 upwards, so 399 gives no name even though the function could
    // supply one. An empty function is accepted and gives no name either.
    u.csmctuser_grpid = 399;
    EXPECT_EQ(u.get_UserBeInStr(groupName), "");
    u.csmctuser_grpid = 400;
    EXPECT_EQ(u.get_UserBeInStr(groupName), "G400");
    EXPECT_EQ(u.get_UserBeInStr({}), "");
    // Asking for the text also changes the record. A listed user keeps status 2, one no longer
    // listed is set to 4, and a user with 4 who is listed again becomes 1. The colour is read from
    // the stored status, so it is right only after the text has been asked for.
    u.csmctuser_status = 2;
    EXPECT_EQ(u.get_UsStus_Str(true), TKQGoUserInfo::getUsStatus_ShowStr(2)); // kept while listed
    EXPECT_EQ(u.get_UsStus_Str(false), TKQGoUserInfo::getUsStatus_ShowStr(4));
    EXPECT_EQ(u.csmctuser_status, 4);
    EXPECT_EQ(u.get_UsStus_Col(), TKQGoUserInfo::getUsStatus_Color(4));
    u.get_UsStus_Str(true);
    EXPECT_EQ(u.csmctuser_status, 1);
}

} // namespace
