// The creation wizards' rules of the two-side custom contests: the page checks in their
// order, the money page against the bounds and the own copper, the rewards stored for
// each type, the personal two-side set buttons, and what the request carries (time
// rule, game count, amounts only once they fit 32 bits).
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRCsmCrtRules.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {

// Entries that pass the pages for the given type. A test starts from these and breaks one field,
// so the message it gets can come from that field alone.
TKQZRCsmCrtEntries valid(qint32 type)
{
    TKQZRCsmCrtEntries e;
    e.type = type;
    e.name = QStringLiteral("Autumn");
    // Type 13 has groups named by the user. For the other types the sides keep their captions,
    // which here equal the text keys because kTexts holds no entry for them.
    e.sideA = type == 13 ? QStringLiteral("North") : QStringLiteral("ZRCSMCT_DBSTA_N");
    e.sideB = type == 13 ? QStringLiteral("South") : QStringLiteral("ZRCSMCT_DBSTB_N");
    e.note = QStringLiteral("Two games a week");
    // 65 is the largest count allowed, so a row that sets 66 tests the first value beyond it.
    e.maxGames = QStringLiteral("65");
    e.offer = QStringLiteral("100,000");
    e.fee = QStringLiteral("100");
    e.inject = QStringLiteral("10,000");
    // The least first reward differs by type: 1,000 for the groups of type 13, 10,000 for a
    // series.
    e.reward1 = type == 13 ? QStringLiteral("1,000") : QStringLiteral("10,000");
    e.reward2 = QStringLiteral("0");
    return e;
}

// Both "Winter" and "Winter-1" are taken, which forces the suggestion past its first try to
// "Winter-2". "Spring" alone is taken, so "Spring-1" is free.
bool known(const QString& n)
{
    return n == QLatin1String("Winter") || n == QLatin1String("Winter-1") || n == QLatin1String("Spring");
}

// The mark selects the kind of limit: 1 for grades, 2 for groups, 3 for named users. The meaning
// of the values follows from it.
TKQZRCsmCntRgsRstnInfo limit(qint32 mark, QStringList values)
{
    return TKQZRCsmCntRgsRstnInfo{mark, std::move(values)};
}

// These are the texts that take arguments, cut down to short forms that show which arguments
// arrive and in what order. A text not listed comes back as its key, and the expected messages
// below count on that.
const QMap<QString, QString> kTexts = {
    {"MSG_DATAEP_ERRIPT", "empty %1%"},
    {"ZRCSMCT_MSG_EXEQNMCT", "taken %1%"},
    {"ZRCSMCT_MSG_CRTCNMSG", "use %2% for %1%"},
    {"ZRCSMCT_MSG_RGMER", "%1%: %2%"},
    {"ZRCSMCT_MSG_RGMEREMP", "no values %1%"},
    {"ZRCSMCT_MSG_RGMERSCR", "order %1%"},
    {"ZRCSMCT_MSG_RGMERUID", "few %1% %2%"},
    {"ZRCSMCT_RLM_USLESMIN", "min %2%"},
    {"ZRCSMCT_CAP_MAXNOT", "%1%-%2%"},
    {"ZRCSMCT_MSG_SFPNOTE", "offer %1% %2% %3%"},
    {"MSG_SUGS_MNYNTEGH", "buy %1%"},
    {"ZRCSMCT_FD_ERRRGS", "fee %1% %2%"},
    {"ZRCSMCT_FD_ERRRGSMAX", "fee at most %1%"},
    {"ZRCSMCT_FD_ERRTHD", "inject %1% %2% %3%"},
    {"ZRCSMCT_FD_MAXSIG", "max %1%"},
    {"ZRCSMCT_FD_RWDFQS", "fq %1%"},
    {"ZRCSMCT_FD_RWDUNT", "unit %1%"},
    {"ZRCSMCT_FD_RWDGPD", "gdb %1% %2%"},
    {"ZRCSMCT_FD_RWDPSD", "pdb %1% %2% %3%"},
};

} // namespace

TEST(CsmCrtRules, PageOneStopsAtTheFirstFault)
{
    TKQContestTestServices svc(kTexts);
    const TKQZRContestDftRuleObj rule{QString()};
    const TKQZRCsmCrtRules rules(rule);
    struct Case
    {
        const char* what;
        qint32 type;
        // Applied to a copy of the valid entries, so the rows do not influence each other.
        std::function<void(TKQZRCsmCrtEntries&)> change;
        // The suggestion is filled just for a taken name; for the other faults it has to stay
        // empty.
        QString msg, suggestion;
    } cases[] = {
        {"all filled", 11, [](auto&) {}, "", ""},
        {"blank name", 11, [](auto& e) { e.name = QStringLiteral("   "); }, "empty ZRCNT_LVCLM_CNTCAP", ""},
        {"a known name, the next free one suggested", 11, [](auto& e) { e.name = QStringLiteral(" Winter "); },
         "taken Winter", "use Winter-2 for Winter"},
        {"a known name with its first suggestion free", 12, [](auto& e) { e.name = QStringLiteral("Spring"); },
         "taken Spring", "use Spring-1 for Spring"},
        {"side A empty", 13, [](auto& e) { e.sideA = QStringLiteral(" "); }, "empty ZRCSMCT_DBSTNM_A", ""},
        {"side B empty", 11, [](auto& e) { e.sideB.clear(); }, "empty ZRCSMCT_DBSTB_N", ""},
        {"equal sides after trimming", 13, [](auto& e) { e.sideB = QStringLiteral(" North"); }, "ZRCSMCT_MSG_TGPNMEQ",
         ""},
        {"game count above the most", 13, [](auto& e) { e.maxGames = QStringLiteral("66"); },
         "MSG_INPUT_ERROR : ZRCSMCT_CAP_MAXGCT 5-65", ""},
        {"game count below the least", 13, [](auto& e) { e.maxGames = QStringLiteral("4"); },
         "MSG_INPUT_ERROR : ZRCSMCT_CAP_MAXGCT 5-65", ""},
        {"game count empty", 13, [](auto& e) { e.maxGames.clear(); }, "MSG_INPUT_ERROR : ZRCSMCT_CAP_MAXGCT 5-65", ""},
        {"game count at the least", 13, [](auto& e) { e.maxGames = QStringLiteral("5"); }, "", ""},
        {"the game count is not asked of a series", 11, [](auto& e) { e.maxGames.clear(); }, "", ""},
        {"blank note", 12, [](auto& e) { e.note = QStringLiteral("  \r\n "); }, "empty ZRCNT_OPE_JSALLINFO", ""},
        {"grade limit without values", 11, [](auto& e) { e.limA = limit(1, {}); },
         "ZRCSMCT_DBSTA_N: no values 【 ZRCSMCT_APUSLMT_1 】", ""},
        {"grade limit upside down", 11,
         [](auto& e) {
             // The values are a lower and an upper grade. Seven before three is refused for its
             // order, although both are grades that could be used alone.
             e.limB = limit(1, {"7", "3"});
         },
         "ZRCSMCT_DBSTB_N: order 【 ZRCSMCT_APUSLMT_1 】", ""},
        {"group limit of any group", 11, [](auto& e) { e.limA = limit(2, {}); }, "", ""},
        {"named users below the personal two-side minimum", 12,
         [](auto& e) {
             // Three names miss the minimum of 4 for type 12, while a series accepts a single one.
             // The minimum thus depends on the type and not on the limit.
             e.limA = limit(3, {"ann", "bob", "cid"});
         },
         "ZRCSMCT_DBSTA_N: few 【 ZRCSMCT_APUSLMT_3 】 min 4", ""},
        {"one named user is enough for a series", 11, [](auto& e) { e.limA = limit(3, {"ann"}); }, "", ""},
    };
    for (const Case& c : cases) {
        TKQZRCsmCrtEntries e = valid(c.type);
        c.change(e);
        // " Winter " is trimmed before it is looked up, so message and suggestion carry the bare
        // name. The suggestion is then counted up until the callback no longer knows it.
        const TKQZRCsmCrtRules::TCheck r = rules.page1(e, known);
        // On this page a message and a refusal go together: an empty message has to mean ok.
        EXPECT_EQ(r.ok, c.msg.isEmpty()) << c.what;
        EXPECT_EQ(r.msg, c.msg) << c.what;
        EXPECT_EQ(r.suggestion, c.suggestion) << c.what;
    }
}

TEST(CsmCrtRules, MoneyPage)
{
    TKQContestTestServices svc(kTexts);
    const TKQZRContestDftRuleObj rule{QString()};
    const TKQZRCsmCrtRules rules(rule);
    // The messages are put together from the rule's own bounds, but the amounts in the rows are
    // fixed. If the defaults change, the rows have to be moved to the new limits by hand.
    const QString offerMsg = "offer " + rule.csmcrt_min_str + " " + rule.csmcrt_max_str + " " + rule.csmcrt_unt_str;
    const QString feeMsg = "fee " + rule.csmrgs_min_fee_str + " " + rule.csmrgs_unt_fee_str;
    const QString injMsg = "inject " + rule.csmijt_min_str + " " + rule.csmijt_max_str + " " + rule.csmijt_unt_str;
    struct Case
    {
        const char* what;
        std::function<void(TKQZRCsmCrtEntries&)> change;
        // The copper the organiser owns. It is large in most rows so that the bounds, and not the
        // purse, decide the result.
        qint64 copper;
        QString msg;
        // True just where the offer is valid but cannot be paid: 100,000 against 99,999 copper. An
        // offer outside the bounds is refused without the hint to buy.
        bool buy;
    } cases[] = {
        {"the defaults", [](auto&) {}, 1000000, "", false},
        {"offer below the least", [](auto& e) { e.offer = QStringLiteral("90,000"); }, 1000000, offerMsg, false},
        {"offer not a multiple", [](auto& e) { e.offer = QStringLiteral("105,000"); }, 1000000, offerMsg, false},
        {"offer over the most", [](auto& e) { e.offer = QStringLiteral("2,000,010,000"); }, 5000000000LL, offerMsg,
         false},
        {"offer beyond 64 bits", [](auto& e) { e.offer = QStringLiteral("99999999999999999999"); }, 1000000, offerMsg,
         false},
        {"offer with letters", [](auto& e) { e.offer = QStringLiteral("10o,000"); }, 1000000, offerMsg, false},
        {"offer beyond the own copper", [](auto&) {}, 99999, "buy 100,000", true},
        {"fee 0", [](auto& e) { e.fee = QStringLiteral("0"); }, 1000000, "", false},
        {"fee empty", [](auto& e) { e.fee.clear(); }, 1000000, "", false},
        {"fee 150", [](auto& e) { e.fee = QStringLiteral("150"); }, 1000000, feeMsg, false},
        {"fee 50", [](auto& e) { e.fee = QStringLiteral("50"); }, 1000000, feeMsg, false},
        {"fee beyond the wire's field", [](auto& e) { e.fee = QStringLiteral("3,000,000,000"); }, 1000000,
         "fee at most 2,147,483,647", false},
        {"injection too small", [](auto& e) { e.inject = QStringLiteral("5,000"); }, 1000000, injMsg, false},
        {"injection not permitted, not checked",
         [](auto& e) {
             // With injection switched off its field is not read, so even a text that is no number
             // passes.
             e.pmtInject = false;
             e.inject = QStringLiteral("x");
         },
         1000000, "", false},
    };
    for (const Case& c : cases) {
        TKQZRCsmCrtEntries e = valid(11);
        c.change(e);
        // "105,000" lies within the bounds but is no multiple of 10,000, so it fails like an
        // amount that is too small. An offer of twenty digits has to end in the same message and
        // not wrap round to a valid amount.
        const TKQZRCsmCrtRules::TCheck r = rules.money(e, c.copper);
        EXPECT_EQ(r.msg, c.msg) << c.what;
        EXPECT_EQ(r.ok, c.msg.isEmpty()) << c.what;
        EXPECT_EQ(r.buyMoney, c.buy) << c.what;
    }
}

TEST(CsmCrtRules, RewardsOfTheSeriesAndGroupTypes)
{
    TKQContestTestServices svc(kTexts);
    const TKQZRContestDftRuleObj rule{QString()};
    const TKQZRCsmCrtRules rules(rule);
    struct Case
    {
        const char* what;
        qint32 type;
        QString r1, r2;
        bool toGroup, forfeit;
        QString msg;
        // What the table holds after the check, on refusal as well. This shows how far the rewards
        // were stored before the fault was found.
        qint32 cop1, cop2;
    } cases[] = {
        {"series with rank 2 = 0", 11, "10,000", "0", true, true, "", 10000, 0},
        {"series rank 1 not a multiple of its least", 11, "15,000", "0", true, true, "fq 10,000", 10000, 0},
        {"series rank 2 off the unit", 11, "20,000", "1,500", true, true, "unit 1,000", 20000, 0},
        {"series rank 2 above rank 1", 11, "10,000", "20,000", true, true, "ZRCSMCT_FD_STBORD", 10000, 20000},
        {"series above the largest reward", 11, "3,000,000,000", "0", true, true, "max 2,000,000,000", 10000, 0},
        {"series rank 2 beyond 32 bits", 11, "10,000", "5,000,000,000", true, true, "max 2,000,000,000", 10000, 0},
        {"series unreadable rank 1 counts as 0", 11, "ten", "0", true, true, "fq 10,000", 10000, 0},
        {"group scheme", 13, "2,000", "1,000", true, false, "", 2000, 1000},
        {"single scheme", 13, "1,000", "0", false, true, "", 1000, 0},
        {"group rank 1 below its least", 13, "0", "0", true, true, "gdb 1,000 1,000", 1000, 0},
    };
    for (const Case& c : cases) {
        TKQZRCsmCrtEntries e = valid(c.type);
        e.reward1 = c.r1;
        e.reward2 = c.r2;
        e.rewardToGroup = c.toGroup;
        e.forfeitRule = c.forfeit;
        // The table starts with the type's default rewards. It is built anew for each case because
        // the check writes into it.
        TKQZRCsmCntRwdMng rwd = TKQZRCsmCntRwdMng::forType(c.type, rule);
        // Rank 1 is checked and stored before rank 2. "15,000" is refused and leaves the default
        // 10,000. With "20,000" and "1,500" rank 1 is already 20,000 when rank 2 fails and keeps
        // 0. The order of the ranks is judged last, so 10,000 and 20,000 are both stored and then
        // refused.
        const TKQZRCsmCrtRules::TCheck r = rules.rewards(e, rwd);
        EXPECT_EQ(r.msg, c.msg) << c.what;
        EXPECT_EQ(r.ok, c.msg.isEmpty()) << c.what;
        EXPECT_EQ(rwd.copOf(1), c.cop1) << c.what;
        EXPECT_EQ(rwd.copOf(2), c.cop2) << c.what;
        // A reward set for an existing rank must overwrite its row. Appending would leave two rows
        // for one rank and make the total wrong.
        ASSERT_EQ(rwd.rwd_list.size(), 2) << c.what << ": a stored row replaces its rank's row";
        // The two boxes are compared after a success alone; a refused table is not meant to be
        // sent.
        if (c.msg.isEmpty()) {
            EXPECT_EQ(rwd.Is_RwdRulVad, c.forfeit) << c.what << ": the forfeit box is what the request says";
            // Type 13 takes over the choice between group and single scheme; for the series the
            // flag is expected to be true.
            EXPECT_EQ(rwd.Is_RwdToGrpAll, c.type == 13 ? c.toGroup : true) << c.what;
        }
    }
}

TEST(CsmCrtRules, PersonalTwoSideSetButtons)
{
    TKQContestTestServices svc(kTexts);
    const TKQZRContestDftRuleObj rule{QString()};
    const TKQZRCsmCrtRules rules(rule);
    // The rows below address the rounds as -6 and -1, which fits a table of six rounds and no
    // other, so the test stops here if the default changes.
    ASSERT_EQ(rule.csmus_pdb_maxrnd, 6);
    // One table serves every case and keeps what earlier rows have set. The order of the rows
    // matters, and each expects the values left by the one before it.
    TKQZRCsmCntRwdMng rwd = TKQZRCsmCntRwdMng::forType(12, rule);
    ASSERT_EQ(rwd.rwd_list.size(), 8) << "ranks 1 and 2 and six rounds";
    struct Case
    {
        const char* what;
        // A positive number is a rank, a negative one a round: -6 is round 6 and -1 is round 1.
        qint32 seq;
        QString text;
        bool ok;
        QString msg;
        // The whole state is compared after each step, so a refused entry is also shown to have
        // left the other rewards as they were.
        qint64 cop1, cop2, round6, round1;
    } cases[] = {
        {"unreadable changes nothing", 1, "abc", false, "", 10000, 5000, 0, 0},
        {"rank 1 raised", 1, "20,000", true, "", 20000, 5000, 0, 0},
        {"above the largest reward", 2, "2,000,001,000", false, "max 2,000,000,000", 20000, 5000, 0, 0},
        {"rank 2 off the unit", 2, "5,500", false, "pdb 10,000 5,000 1,000", 20000, 5000, 0, 0},
        {"the first round entry is round 6", -6, "3,000", true, "", 20000, 5000, 3000, 0},
        {"round 1 above round 6 raises the rounds before it", -1, "4,000", true, "ZRCSMCT_FD_PBAST", 20000, 5000, 4000,
         4000},
    };
    for (const Case& c : cases) {
        // Setting round 1 to 4,000 while round 6 holds 3,000 lifts round 6 to 4,000 as well, so
        // that a later round does not pay less than an earlier one.
        const TKQZRCsmCrtRules::TCheck r = rules.setPdbReward(rwd, c.seq, c.text);
        EXPECT_EQ(r.ok, c.ok) << c.what;
        // Here a message does not mean a refusal: the raised rounds come back as ok with a notice,
        // and unreadable text is refused without any message. Callers have to read ok and msg
        // separately.
        EXPECT_EQ(r.msg, c.msg) << c.what;
        EXPECT_EQ(rwd.copOf(1), c.cop1) << c.what;
        EXPECT_EQ(rwd.copOf(2), c.cop2) << c.what;
        EXPECT_EQ(rwd.copOf(-6), c.round6) << c.what;
        EXPECT_EQ(rwd.copOf(-1), c.round1) << c.what;
    }
    // After this series of accepted and refused steps the table as a whole still passes its check.
    EXPECT_TRUE(rules.table(rwd).ok);
}

TEST(CsmCrtRules, WhatTheRequestCarries)
{
    TKQContestTestServices svc(kTexts);
    const TKQZRContestDftRuleObj rule{QString()};
    const TKQZRCsmCrtRules rules(rule);
    struct Case
    {
        const char* what;
        qint32 type, chess;
        // Indices into the three time rows, whose meaning depends on the game: for Go main time,
        // byo-yomi time and count, for chess main time, step time and byo-yomi time.
        int sel[3];
        TKQZRCsmTimeRules::TRule time;
        // Type 13 sends the 65 the user entered. Types 11 and 12 send 1, although the same text
        // stands in their entries.
        qint32 maxct;
    } cases[] = {
        {"Go: step is the whole time", 11, 0, {3, 3, 1}, {900, 900, 30, 3}, 1},
        {"Go: first entries", 12, 0, {0, 0, 0}, {60, 60, 5, 1}, 1},
        {"Chinese chess: count 1", 13, 1, {3, 6, 1}, {900, 180, 10, 1}, 65},
        {"chess: an index out of range takes the first entry", 11, 2, {3, 99, 1}, {900, 5, 10, 1}, 1},
    };
    for (const Case& c : cases) {
        TKQZRCsmCrtEntries e = valid(c.type);
        e.chess = c.chess;
        // Arrays cannot be assigned, so the three indices are copied one by one.
        std::copy(std::begin(c.sel), std::end(c.sel), e.timeSel);
        // Go has no row for the step time and sends the main time there: indices 3, 3 and 1 give
        // 900, 900, 30 and 3. Chess has no row for the count and sends 1. The index 99 falls back
        // to the first step time, 5.
        EXPECT_EQ(TKQZRCsmCrtRules::timeRule(e), c.time) << c.what;
        EXPECT_EQ(TKQZRCsmCrtRules::maxCount(e), c.maxct) << c.what;
    }

    struct Money
    {
        const char* what;
        QString fee, offer, inject;
        bool pmt;
        bool ok;
        // Compared just for the rows that succeed; the refused ones leave it empty.
        TKQZRCsmCrtRules::TAmounts a;
        QString msg;
    } money[] = {
        {"all read", "1,000", "100,000", "20,000", true, true, {1000, 100000, 20000}, ""},
        {"empty fee is 0", "", "100,000", "10,000", true, true, {0, 100000, 10000}, ""},
        {"the largest 32-bit fee", "2,147,483,647", "100,000", "10,000", true, true, {2147483647, 100000, 10000}, ""},
        {"one past it", "2,147,483,648", "100,000", "10,000", true, false, {}, "fee at most 2,147,483,647"},
        {"an offer past it", "0", "4,294,967,396", "10,000", true, false, {}, "offer 100,000 2,000,000,000 10,000"},
        {"the unused injection is sent as it reads", "0", "100,000", "30,000", false, true, {0, 100000, 30000}, ""},
        {"an unreadable unused injection goes as 0", "0", "100,000", "x", false, true, {0, 100000, 0}, ""},
    };
    for (const Money& m : money) {
        TKQZRCsmCrtEntries e = valid(11);
        e.fee = m.fee;
        e.offer = m.offer;
        e.inject = m.inject;
        e.pmtInject = m.pmt;
        QString msg;
        // The amounts are read in full width and narrowed once they fit. The offer 4,294,967,396
        // is 2^32 + 100, so cutting it to 32 bits first would turn it into 100.
        const auto a = rules.amounts(e, msg);
        // No value means that the request must not be sent, and the message then names the reason.
        ASSERT_EQ(a.has_value(), m.ok) << m.what;
        EXPECT_EQ(msg, m.msg) << m.what;
        // The injection is returned even when it is not permitted: 30,000 goes as it reads, and
        // "x" becomes 0 without failing the request.
        if (a) {
            EXPECT_EQ(a->fee, m.a.fee) << m.what;
            EXPECT_EQ(a->offer, m.a.offer) << m.what;
            EXPECT_EQ(a->inject, m.a.inject) << m.what;
        }
    }
}

TEST(CsmCrtRules, AllPagesInOrder)
{
    TKQContestTestServices svc(kTexts);
    const TKQZRContestDftRuleObj rule{QString()};
    const TKQZRCsmCrtRules rules(rule);
    TKQZRCsmCrtEntries e = valid(12);
    // The table is handed to the check from outside and written by it, so the forfeit box can be
    // read back from it below.
    TKQZRCsmCntRwdMng rwd = TKQZRCsmCntRwdMng::forType(12, rule);
    e.forfeitRule = false;
    // Page 1, the money and the rewards all pass with these entries, which makes this the base for
    // the two faults that follow.
    EXPECT_TRUE(rules.all(e, rwd, 1000000, known).ok);
    EXPECT_FALSE(rwd.Is_RwdRulVad) << "the box is read for the personal two-side table too";
    e.name = QStringLiteral("Winter");
    EXPECT_EQ(rules.all(e, rwd, 1000000, known).msg, "taken Winter") << "page 1 is checked again at Finish";
    // The name has to be free again, since a fault on page 1 would stop the check before it
    // reaches the money.
    e.name = QStringLiteral("Autumn");
    // 1,000 copper does not cover the offer of 100,000, so the hint to buy comes through the
    // combined check as well.
    EXPECT_TRUE(rules.all(e, rwd, 1000, known).buyMoney);
}

// The personal two-side reward preview names ranks 1 and 2 as the page's reward fields
// are named, then the rounds from the last one down by number.
TEST(CsmCrtRules, PersonalTwoSidePreviewRows)
{
    // The third text is there as a decoy: were the first rank named by ZRGM_WINNAME_1, the preview
    // would read "champion" instead of "First place".
    TKQContestTestServices svc(
        {{"ZRCSMCT_CAP_RW_1", "First place"}, {"ZRCSMCT_CAP_RW_2", "Second place"}, {"ZRGM_WINNAME_1", "champion"}});
    const TKQZRContestDftRuleObj rule{QString()};
    const TKQZRCsmCrtRules rules(rule);
    ASSERT_EQ(rule.csmus_pdb_maxrnd, 6);
    using Row = TKQZRCsmCrtRules::TPreviewRow;
    // Each row pairs a label with the number that addresses the reward, as in setPdbReward. The
    // rounds show a plain number but carry a negative one, so "2" with -2 is not confused with
    // rank 2.
    const QList<Row> expected{{"First place", 1}, {"Second place", 2}, {"6", -6}, {"5", -5},
                              {"4", -4},          {"3", -3},           {"2", -2}, {"1", -1}};
    // Lists are compared with their order, so the ranks have to come first and the rounds have to
    // run down from 6 to 1.
    EXPECT_EQ(rules.pdbPreview(), expected);
}
