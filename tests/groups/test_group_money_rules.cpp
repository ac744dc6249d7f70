// The group money window's rules as tables: the pages by role, the checks of a
// donation, of a distribution to members and of one to a user outside the group, the
// answer texts and the history rows.
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQStrUtils.h"
#include "groups/CKQGrpInfoOpeRules.h"
#include "groups/CKQGrpMnyRules.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQShippedLang.h"

#include <gtest/gtest.h>

namespace {

// Runs TKQGrpMnyRules and the static rules of TKQGrpInfoOpeRules on plain values, without a window
// or a server. The fixture joins the language texts, a rule object filled in SetUp() and the money
// rules, which reach that object through a callback. Members are built in the order they are
// declared, so svc and rules have to stand before r. Most expected texts are put together from the
// same dictionary, so the tests fix which text is chosen and how it is filled in, more than its
// wording.
class GroupMoneyRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each limit is set twice, as a number and as the text that messages show, so the two have
        // to be changed together.
        rules.pmt_vtgpmnymin = 10000;
        rules.pmt_vtgpmnyunt = 1000;
        rules.pmt_vtgpmnymin_str = "10,000";
        rules.pmt_vtgpmnyunt_str = "1,000";
        rules.pmt_gpdpmnyothus_unit = 1000;
        rules.pmt_gpdpmnyothus_max = 100000;
        rules.pmt_gpdpmnyothus_unit_str = "1,000";
        rules.pmt_gpdpmnyothus_max_str = "100,000";
        // A fee of 5 percent: sending 10,000 to an outsider takes 10,500 from the fund.
        rules.mnyfe_gptous = 0.05;
    }
    TKQShippedLangServices svc;
    TKQZRContestDftRuleObj rules{QString()};
    TKQGrpMnyRules r{svc.dic, [this] { return &rules; }};
};

} // namespace

TEST_F(GroupMoneyRules, PagesByRole)
{
    using P = TKQGrpMnyRules;
    struct Case
    {
        bool op, creator;
        QList<P::Page> pages;
        bool fund;
    };
    // The lists are compared in order, so the order of the pages counts too. The roles add up: op
    // brings ToMembers and ToOutsider, creator brings Operator, and either of them brings
    // Received, Bets, Distributions and the fund.
    const Case cases[] = {
        {false, false, {P::Donate, P::ContestWins, P::Consumption}, false},
        {true,
         false,
         {P::Donate, P::Received, P::ContestWins, P::Bets, P::Consumption, P::Distributions, P::ToMembers,
          P::ToOutsider},
         true},
        {false,
         true,
         {P::Donate, P::Received, P::ContestWins, P::Bets, P::Consumption, P::Distributions, P::Operator},
         true},
        {true,
         true,
         {P::Donate, P::Received, P::ContestWins, P::Bets, P::Consumption, P::Distributions, P::ToMembers,
          P::ToOutsider, P::Operator},
         true},
    };
    for (const Case& c : cases) {
        const P::TPages p = P::pagesFor(c.op, c.creator);
        EXPECT_EQ(p.visible, c.pages) << c.op << c.creator;
        EXPECT_EQ(p.fund, c.fund) << c.op << c.creator;
    }
}

TEST_F(GroupMoneyRules, Checks)
{
    const TKQGOLangDic& l = svc.dic;
    // One text covers both an amount below the minimum and one that is off the unit.
    const QString range = KQFillTemplate(l.USGP_ERR_SDMNYTOGPVD, {"10,000", "1,000"});
    struct Donation
    {
        QString amount;
        qint64 own;
        QString error;
    };
    // Amounts are read with their thousands separators. 9,000 is a multiple of 1,000 but below the
    // minimum, 10,500 is above the minimum but off the unit, and giving away exactly what one
    // owns, 50,000 of 50,000, is allowed.
    const Donation donations[] = {
        {"10,000", 50000, ""},
        {"9,000", 50000, range},
        {"10,500", 50000, range},
        {"abc", 50000, l.MNY_MNYINPUTERROR},
        {"", 50000, l.MNY_MNYINPUTERROR},
        {"60,000", 50000, l.USGP_SDMNY_OVFWSF},
        {"50,000", 50000, ""},
    };
    for (const Donation& d : donations)
        EXPECT_EQ(r.checkDonation(d.amount, d.own), d.error) << d.amount.toStdString();

    struct Distribution
    {
        int receivers;
        QString amount, fund, error;
    };
    // The amount is for each receiver: 3 times 100 needs 300, so a fund of 299 is refused and one
    // of 300 passes. 0 and -100 divide evenly by 100, so the sign has to be checked besides the
    // unit.
    const Distribution distributions[] = {
        {0, "100", "1000", l.USGP_MNY_ERRDSPNOUSER},
        {3, "x", "1000", l.MNY_MNYINPUTERROR},
        {3, "150", "1000", l.USGP_MNY_ERRDSPMYNOTFT},
        {3, "0", "1000", l.USGP_MNY_ERRDSPMYNOTFT},
        {3, "-100", "1000", l.USGP_MNY_ERRDSPMYNOTFT},
        {3, "-1,000", "1000", l.USGP_MNY_ERRDSPMYNOTFT},
        {3, "100", "299", l.USGP_MNY_ERRDSPMOVFLOW},
        {3, "100", "300", ""},
        {3, "100", "not a number", ""}, // an unreadable fund: the server decides
    };
    for (const Distribution& d : distributions)
        EXPECT_EQ(r.checkDistribution(d.receivers, d.amount, d.fund), d.error)
            << d.receivers << d.amount.toStdString() << d.fund.toStdString();
    // A zero or negative amount is refused with a text that asks for a positive one.
    EXPECT_TRUE(l.USGP_MNY_ERRDSPMYNOTFT.contains(QStringLiteral("positive multiple of 100")))
        << l.USGP_MNY_ERRDSPMYNOTFT.toStdString();

    const QString bad = rules.get_GrpDspMnyToOthUs_ErrNote(l);
    // The text names the amount, the fee and their sum: 10,000 + 500 = 10,500.
    const QString overflow =
        l.USGP_MNY_ERRDSPMOVFLOW + " < " + KQFillTemplate(l.USGP_SDMNY_OVFCLR, {"10,000", "500", "10,500"}) + ">";
    struct Outside
    {
        bool byId;
        QString target, amount, fund, error;
    };
    // The first column decides whether a missing target is reported as nickname or as user id, and
    // a target of blanks counts as missing. 500 and 1500 are off the unit of 1,000; 101,000 is on
    // it but above the maximum of 100,000, whatever the fund holds. As with a distribution, a fund
    // that cannot be read does not stop the request.
    const Outside outs[] = {
        {false, " ", "1000", "100000", KQFillTemplate(l.MSG_DATAEP_ERRIPT, {"『 " + l.CAP_USNICK + " 』"})},
        {true, "", "1000", "100000", KQFillTemplate(l.MSG_DATAEP_ERRIPT, {"『 " + l.CAP_USERID + " 』"})},
        {false, "zed", "500", "100000", bad},
        {false, "zed", "1500", "100000", bad},
        {false, "zed", "101,000", "100000000", bad},
        {false, "zed", "10,000", "10,499", overflow}, // the fee counts
        {false, "zed", "10,000", "10,500", ""},
        {false, "zed", "10,000", "?", ""},
    };
    for (const Outside& o : outs)
        EXPECT_EQ(r.checkOutsider(o.byId, o.target, o.amount, o.fund), o.error) << o.amount.toStdString();
}

TEST_F(GroupMoneyRules, AnswerTextsAndRows)
{
    const TKQGOLangDic& l = svc.dic;
    // The same text that checkDonation() gives when the amount is more than the user owns; code 1
    // gets the general failure text.
    EXPECT_EQ(r.donationRefusal(13011), l.USGP_SDMNY_OVFWSF);
    EXPECT_EQ(r.donationRefusal(1), l.USGP_MNY_OPEFAIL);
    // 13021 is answered with the note that checkOutsider() gives for a bad amount, built from the
    // current limits. 7 has no text of its own and gets the general one.
    const std::pair<qint32, QString> outsider[] = {
        {13001, KQFillTemplate(l.USGP_ERR_OPENORESULT, {l.USGP_ERR_NOFDMNGER})},
        {13013, KQFillTemplate(l.USGP_ERR_OPENORESULT, {l.USGP_ERR_MNYOFGRFD})},
        {13020, l.MSG_OPE_FAIL + " : " + l.ERR_ZRCT_CTPSUSNTEXT},
        {13021, l.MSG_OPE_FAIL + " : " + rules.get_GrpDspMnyToOthUs_ErrNote(l)},
        {7, l.ERR_ZRCT_INISCRSYS},
    };
    for (const auto& [code, text] : outsider)
        EXPECT_EQ(r.outsiderRefusal(code), text) << code;

    // Amount and commission are strings without separators; the answer text groups the digits, so
    // 2000000 becomes 2,000,000.
    TKQZRGroupDspMnyObj d;
    d.dpmny_mytp = 3;
    d.dpmny_count = "2000000";
    d.dpmny_uslst = {"zed"};
    d.dpmny_comm = "100000";
    EXPECT_EQ(r.outsiderDone(d), KQFillTemplate(l.USGP_MSG_DPMNYOTHUSOK, {"2,000,000", "zed"}) + " ( " +
                                     KQFillTemplate(l.MNY_COMMSIN, {"100,000"}) + " )");
    // Without a receiver and with a commission that is no number, the plain success text takes the
    // place of the filled templates.
    d.dpmny_uslst.clear();
    d.dpmny_comm = "x";
    EXPECT_EQ(r.outsiderDone(d), l.MSG_OPE_OK);

    EXPECT_EQ(TKQGrpMnyRules::namesText({}), "");
    EXPECT_EQ(TKQGrpMnyRules::namesText({"a", "b"}), "【 a 】，【 b 】");
    TKQZRGroupCstmObj c{3, "1234", "today", 1, "Cup"};
    EXPECT_EQ(r.row(c), (QStringList{l.MNY_COPPER, "1,234", "today", KQFillTemplate(l.USGP_MNY_CTM_JNCNT, {"Cup"})}));
    // Type 1 puts the last field into a sentence; 9 has no sentence, so the field is shown as it
    // is.
    c.gpctm_type = 9;
    EXPECT_EQ(r.row(c).last(), "Cup");
    TKQZRGroupWinCntObj w;
    // A value that cannot be read as a contest type is shown unchanged, so the column does not
    // stay blank.
    w.wct_cttp = "not a code";
    w.wct_mytp = 1;
    w.wct_uslst = {"x"};
    EXPECT_EQ(r.row(w)[1], "not a code");
    EXPECT_EQ(r.row(w)[2], l.MNY_GOLD);
    EXPECT_EQ(r.row(w)[5], "【 x 】");
}

// The group information window's rules: who sees what, the list's order and the honour.
TEST_F(GroupMoneyRules, GroupInformationRules)
{
    using R = TKQGrpInfoOpeRules;
    struct Role
    {
        bool service, inGroup, creator, deputy;
        R::OpeType type;
    };
    // A service user outside the group is a Viewer, where the last row, with no flag set, is an
    // Outsider. Being creator or deputy turns a member from Viewer into Answerer.
    const Role roles[] = {{true, false, false, false, R::Viewer},
                          {false, true, false, false, R::Viewer},
                          {false, true, true, false, R::Answerer},
                          {false, true, false, true, R::Answerer},
                          {false, false, false, false, R::Outsider}};
    for (const Role& x : roles)
        EXPECT_EQ(R::opeTypeFor(x.service, x.inGroup, x.creator, x.deputy), x.type);

    KQUsGrp_GrpInfo g;
    // Entries are kind, level and number. For kind 0, level 31 twice gives 2 and level 34 once
    // gives 30. Level 44 once gives 80, level 42 three times gives 120, so 40 each, and the sum is
    // 232. Level 21 and kind 5 add nothing.
    g.zrgrp_chmplist = {{0, 31, 2}, {0, 34, 1}, {1, 44, 1}, {2, 42, 3}, {0, 21, 5}, {5, 31, 9}};
    const R::TChampions c = R::championsOf(g);
    EXPECT_EQ(c.honour(0), 2 + 30) << "points levels weigh 1, 10, 20, 30";
    EXPECT_EQ(c.honour(1), 80);
    EXPECT_EQ(c.honour(2), 120);
    EXPECT_EQ(c.honour(), 232) << "other levels and kinds count nothing";

    // The keys are made from the texts of the table cells, and a text that is not a number counts
    // as 0.
    const R::TRowKey a = R::rowKey("3", "10", "5"), b = R::rowKey("2", "10", "7"), x = R::rowKey("x", "?", "");
    EXPECT_EQ(x.id + x.members + x.honour, 0);
    // Ids sort upwards, 2 before 3, but honour sorts downwards, 7 before 5.
    EXPECT_TRUE(R::before(R::IdColumn, b, a));
    EXPECT_TRUE(R::before(R::HonourColumn, b, a));
    EXPECT_TRUE(R::before(2, b, a)) << "same members: more honour first";
    // Members weigh more than honour: 11 members come before 10, although the honour is 0 against
    // 5.
    EXPECT_TRUE(R::before(2, R::rowKey("9", "11", "0"), a));
    EXPECT_TRUE(R::before(2, R::rowKey("1", "10", "5"), a)) << "all equal: lower id first";
}
