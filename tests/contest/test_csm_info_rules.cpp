// The rules of the custom contests' information dialogs: which dialog a type opens and
// which reply reaches it, the fill of the basic and funds pages from a record, the
// checks of registration, injection, on-behalf registration and room deletion, the
// report of an on-behalf reply, and the registration-limit and reward popups.
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRCsmInfoRules.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"

#include "KQContestFixtures.h"
#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {

using R = TKQZRCsmInfoRules;

// Text keys and their templates for this file; the rules fill %1%, %2% and %3%. A key that is
// absent here comes back as itself, which is why many expectations below compare with a bare key
// such as USGP_CNT_SCRDATALOSE. Adding such a key to this map changes the text those tests
// receive.
const QMap<QString, QString> kTemplates{
    {"ZRCSMCT_RGSTO", "Register%1%"},
    {"ZRCSMCT_RLM_NOMONY", "fee %1%"},
    {"ZRCSMCT_JITMNYTO", "to%1%"},
    {"ZRCSMCT_JTMNYIF_CAP", "money %1%"},
    {"GAME_TMSCTCAP", "%1% times"},
    {"ZRCSMCT_MNG_MURST", "total %1% ok %2% refused %3%"},
    {"ZRCSMCT_MNG_MUSBR", "%1% is registered"},
};

// Shared ground for the rule tests. The rules are static calls that never receive svc, yet its
// templates and its user show up in their results, so svc has to exist before a rule is called and
// stay alive while it runs. gtest builds a new fixture for each test, so a change to svc.user or
// rule does not leak into the next one.
class CsmInfoRules : public ::testing::Test
{
protected:
    // The current user is an ordinary one, "me", and injected money must lie between 1,000 and
    // 1,000,000 in steps of 1,000. With these numbers 5,000 is accepted, while 1,500 lies inside
    // the range and still fails because it is off the step.
    CsmInfoRules() : svc(kTemplates), rule(QString())
    {
        svc.user.user_id = QStringLiteral("me");
        svc.user.user_nickname = QStringLiteral("Me");
        svc.user.user_typestr = QStringLiteral("000000");
        rule.csmijt_min = 1000;
        rule.csmijt_max = 1000000;
        rule.csmijt_unt = 1000;
    }
    // A series match in registration, open, with no limits.
    TKQZRCsmCntClrInfo series() const
    {
        // Returned by value, so a test can alter its record freely. The names are addressed by a
        // side number counting from 1: side 1 is East, side 2 is West.
        TKQZRCsmCntClrInfo c;
        c.zrcsmct_seqid = QStringLiteral("2~0~51~owner~d~t~1");
        c.zrcsmct_cttype = 11;
        c.zrcsmct_nowstage = 2;
        c.zrcsmct_stgisactive = true;
        c.zrcsmct_owuserid = QStringLiteral("owner");
        c.zrcsmct_owusernick = QStringLiteral("Owner");
        c.zrcsmct_gpnmlist = {QStringLiteral("East"), QStringLiteral("West")};
        c.zrcsmct_rrgslist = {TKQZRCsmCntRgsRstnInfo{}, TKQZRCsmCntRgsRstnInfo{}};
        return c;
    }
    // Copies the id and the stage at the moment of the call. A later change to the record's stage
    // does not reach the base record, which lets a test move the two apart.
    TKQZRContestInfo baseOf(const TKQZRCsmCntClrInfo& c) const
    {
        TKQZRContestInfo b;
        b.zrcnt_seqid = c.zrcsmct_seqid;
        b.zrcnt_nowstage = c.zrcsmct_nowstage;
        return b;
    }
    TKQContestTestServices svc;
    TKQZRContestDftRuleObj rule;
};

} // namespace

TEST_F(CsmInfoRules, EachTypeHasItsDialogAndARepliesReachOnlyTheDialogShowingTheContest)
{
    // The numbers are not a plain offset from the type: 11 to 15 map to 65 to 69, but 16 jumps to
    // 72. Types 10 and 17, just outside the range, give 0 for no dialog.
    const std::pair<qint32, qint32> ids[] = {{11, 65}, {12, 66}, {13, 67}, {14, 68},
                                             {15, 69}, {16, 72}, {10, 0},  {17, 0}};
    for (const auto& [type, id] : ids)
        EXPECT_EQ(R::dialogId(type), id) << type;
    // Equal ids match, with one exception: two empty ids are equal as strings but do not count as
    // a contest being shown, so a reply without an id reaches no dialog.
    EXPECT_TRUE(R::showsContest("a", "a"));
    EXPECT_FALSE(R::showsContest("b", "a")) << "the type's dialog shows another contest";
    EXPECT_FALSE(R::showsContest("", ""));
}

// Two fields share one set of time values, and the chess type decides which value goes where. For
// type 0 the step field holds tm_scnd and the second field the count tm_scount; for types 1 and 2
// the step field holds tm_stp and the second field tm_scnd.
TEST_F(CsmInfoRules, TheTimeRuleShowsEachValueUnderItsOwnCaption)
{
    struct Case
    {
        qint32 chess;
        bool fullScreen;
        const char *stepLabel, *secondLabel;
        QString secondValue;
        bool note;
    } cases[] = {
        {0, true, "GAME_TIMESECST", "GAME_TIMESECCTST", "3 times", false},
        // Chess: the second field holds seconds, so it reads as seconds, not as a count.
        {1, true, "GAME_ONESTEPTIME", "GAME_TIMESECST", TKQGoUtils::get_TimeShowStr(30), true},
        {2, false, "GAME_ONESTEPTIME", "GAME_TIMESECST", TKQGoUtils::get_TimeShowStr(30), false},
    };
    for (const Case& k : cases) {
        TKQZRCsmCntClrInfo c = series();
        c.zrcsmct_chstype = k.chess;
        // The four values differ from one another, so a field filled from the wrong source shows
        // up as a wrong text instead of passing by chance.
        c.zrcsmct_tmrule.tm_all = 1800;
        c.zrcsmct_tmrule.tm_stp = 60;
        c.zrcsmct_tmrule.tm_scnd = 30;
        c.zrcsmct_tmrule.tm_scount = 3;
        TKQZRContestInfo b = baseOf(c);
        // The full-screen flag comes from the base record, but it is not enough alone: type 0 with
        // the flag set expects no note, type 1 with it set expects one.
        b.zrcnt_isfullscreen = k.fullScreen;
        const R::TTime t = R::timeRule(c, &b);
        EXPECT_EQ(t.stepLabel, k.stepLabel) << k.chess;
        EXPECT_EQ(t.secondLabel, k.secondLabel) << k.chess;
        EXPECT_EQ(t.secondValue, k.secondValue) << k.chess;
        EXPECT_EQ(t.fullScreenNote, k.note) << k.chess;
        // Type 0 takes the 30 of tm_scnd as its step value; types 1 and 2 take the 60 of tm_stp.
        EXPECT_EQ(t.stepValue, TKQGoUtils::get_TimeShowStr(k.chess == 0 ? 30 : 60)) << k.chess;
    }
    // A null base record is accepted here and simply leaves the note off.
    EXPECT_FALSE(R::timeRule(series(), nullptr).fullScreenNote);
}

TEST_F(CsmInfoRules, TitlesLimitsAndRegistrationLabels)
{
    EXPECT_EQ(R::seriesTypeName(3), "ZRCSMCT_TP_PSFANQI_3");
    EXPECT_EQ(R::seriesTypeName(5), "ZRCSMCT_TP_PSFANQI_5");
    EXPECT_EQ(R::seriesTypeName(7), "ZRCSMCT_TP_PSFANQI_7");
    EXPECT_EQ(R::seriesTypeName(9), "ZRCSMCT_TP_PSFANQI_7") << "any other count";
    // The suffix begins with a space so that it can be appended to a caption directly. The chess
    // type, 1 here, selects the second bracketed part.
    EXPECT_EQ(R::titleSuffix("T", 1), " 『 T 』 『 CAP_CPCCHS 』");
    // The template is "Register%1%" without a gap, so the space before the bracket comes from the
    // inserted text. The flag changes nothing but the bracket style.
    EXPECT_EQ(R::registerTo("East", false), "Register 『East』");
    EXPECT_EQ(R::registerTo("East", true), "Register 【East】");
    // The text and the details flag are separate answers: mark 0 has a text but no details, while
    // the unknown mark 7 has no text and still reports details.
    const std::tuple<qint32, const char*, bool> limits[] = {{0, "ZRCSMCT_APUSLMT_0", false},
                                                            {1, "ZRCSMCT_APUSLMT_1", true},
                                                            {2, "ZRCSMCT_APUSLMT_2", true},
                                                            {3, "ZRCSMCT_APUSLMT_3", true},
                                                            {7, "", true}};
    for (const auto& [mark, text, details] : limits) {
        // Reset for each mark, so that a true left by one call cannot pass for the answer of the
        // next.
        bool has = false;
        EXPECT_EQ(R::limitText(mark, has), text) << mark;
        EXPECT_EQ(has, details) << mark;
    }
    // Both CR LF and a bare LF end a line, and no CR stays in the result. An empty memo gives an
    // empty list, not a list with one empty line.
    EXPECT_EQ(R::memoLines("a\r\nb\nc"), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(R::memoLines("").isEmpty());
}

// Registering needs an open stage, a user who is not yet on either side and who is not a manager.
// When one of these fails, the side choice and the button are disabled together. The checked side
// is the one the user is registered on, and 1 otherwise.
TEST_F(CsmInfoRules, RegistrationBlockFollowsTheRecordAndTheUser)
{
    struct Case
    {
        const char* what;
        bool open;
        const char* registeredOn; // empty: not registered
        bool manager;
        bool sides, reg;
        qint32 checked;
    } cases[] = {
        {"open", true, "", false, true, true, 1},
        {"stopped", false, "", false, false, false, 1},
        {"registered on the second side", true, "2", false, false, false, 2},
        {"registered on the first side", true, "1", false, false, false, 1},
        {"a contest manager never registers", true, "", true, false, false, 1},
    };
    for (const Case& k : cases) {
        TKQZRCsmCntClrInfo c = series();
        c.zrcsmct_stgisactive = k.open;
        // Tests the first character of the string: an empty one means that no registrant is added.
        // Otherwise the text is the side, and the id "me" is the one handed to the rule below.
        if (*k.registeredOn)
            c.add_OneRgsUsInfo(kqRegistrant("me", k.registeredOn), false);
        // The manager right is read from the service user's type string, here its last digit, and
        // not from an argument. It is set in both directions for each case because svc outlives
        // the loop round.
        svc.user.user_typestr = k.manager ? QStringLiteral("000001") : QStringLiteral("000000");
        const R::TRegistration r = R::registration(c, "me");
        EXPECT_EQ(r.sidesEnabled, k.sides) << k.what;
        EXPECT_EQ(r.registerEnabled, k.reg) << k.what;
        EXPECT_EQ(r.checkedSide, k.checked) << k.what;
    }
}

// The outcome is one of three kinds, and the kind tells the caller whether the text is a refusal
// or an offer to buy money.
TEST_F(CsmInfoRules, RegisteringIsRefusedOffersMoneyOrSends)
{
    TKQZRCsmCntClrInfo c = series();
    c.zrcsmct_rstfee = 5000;
    // Having exactly the fee is enough: 5,000 against 5,000 sends, and 4,999, one short, leads to
    // the money offer with the fee written as "5,000".
    EXPECT_EQ(R::checkRegister(&c, 1, 5000).kind, R::TRegister::Send);
    const R::TRegister poor = R::checkRegister(&c, 2, 4999);
    EXPECT_EQ(poor.kind, R::TRegister::BuyMoney);
    EXPECT_EQ(poor.text, "fee 5,000");
    // The user has far more than the fee here, so the refusal can come from nothing but the closed
    // stage.
    c.zrcsmct_stgisactive = false;
    const R::TRegister closed = R::checkRegister(&c, 1, 99999);
    EXPECT_EQ(closed.kind, R::TRegister::Refused);
    EXPECT_EQ(closed.text, "ZRCSMCT_RLM_NOACTV");
    // A missing record gets a text of its own and must not be dereferenced; the same key answers
    // for missing data in the other checks.
    EXPECT_EQ(R::checkRegister(nullptr, 1, 1).text, "USGP_CNT_SCRDATALOSE");
}

// The block has two levels: the panel as a whole depends on whether the contest permits injection,
// and the entry part inside it depends on whether the viewer is the organiser.
TEST_F(CsmInfoRules, TheInjectionBlockForTheOrganiserAndForOthers)
{
    TKQZRCsmCntClrInfo c = series();
    const TKQZRContestInfo b = baseOf(c);
    EXPECT_FALSE(R::injection(c, &b, "me", "Me").panelShown);
    EXPECT_EQ(R::injection(c, &b, "me", "Me").notAllowed, "ZRCSMCT_PMTTHDIJT_NO");

    // Permission opens the panel. The organiser's backed side is stored as text holding a side
    // number, so "2" has to be read as the second name, West.
    c.zrcsmct_pmtjnvnt = true;
    c.zrcsmct_injetmin = 20000;
    c.zrcsmct_owasgwin = "2";
    R::TInjection other = R::injection(c, &b, "me", "Me");
    EXPECT_TRUE(other.panelShown);
    EXPECT_TRUE(other.entryShown);
    EXPECT_TRUE(other.injectEnabled);
    EXPECT_TRUE(other.backedShown);
    EXPECT_EQ(other.backedText, "West");
    EXPECT_EQ(other.minimum, "20,000");
    // The "to%1%" template has no gap, so the two spaces come with the inserted name. The list
    // captions use a template with its own space and receive the bare name.
    EXPECT_EQ(other.sideItems, QStringList({"to  East", "to  West"}));
    EXPECT_EQ(other.listCaptions, QStringList({"money East", "money West"}));

    // The organiser, known by id or by nickname, has no side box, amount or button.
    EXPECT_FALSE(R::injection(c, &b, "owner", "").entryShown);
    // Here the id is empty and the nickname alone identifies the organiser; either match suffices
    // to hide the entry part.
    EXPECT_FALSE(R::injection(c, &b, "", "Owner").entryShown);
    // "0" and an empty text both mean that no side is backed. Neither may be turned into an index
    // into the side names.
    c.zrcsmct_owasgwin = "0";
    EXPECT_FALSE(R::injection(c, &b, "me", "Me").backedShown);
    c.zrcsmct_owasgwin.clear();
    EXPECT_FALSE(R::injection(c, &b, "me", "Me").backedShown);
}

// Checks one injection request against the stage, the amount rule, the user's money and the user's
// own side. A Send result carries the parsed amount; the other kinds carry a text to show.
TEST_F(CsmInfoRules, InjectingChecksStageAmountMoneyAndSide)
{
    TKQZRCsmCntClrInfo c = series();
    c.zrcsmct_pmtjnvnt = true;
    TKQZRContestInfo b = baseOf(c);
    // Each failing row spoils one condition. "5,000" is read with its separator as 5000. "x" reads
    // as 0, which is below the minimum of 1,000. With 4,000 in hand the same valid amount leads to
    // BuyMoney instead of a refusal.
    struct Case
    {
        const char* what;
        qint32 stage;
        const char* amount;
        qint32 side;
        qint64 copper;
        R::TInject::TKind kind;
        qint64 sent;
    } cases[] = {
        {"sent", 2, "5,000", 1, 10000, R::TInject::Send, 5000},
        {"over", 99, "5,000", 1, 10000, R::TInject::Refused, 0},
        {"playing", 3, "5,000", 1, 10000, R::TInject::Refused, 0},
        {"unreadable amount is 0", 2, "x", 1, 10000, R::TInject::Refused, 0},
        {"off the step", 2, "1,500", 1, 10000, R::TInject::Refused, 0},
        {"too poor", 2, "5,000", 1, 4000, R::TInject::BuyMoney, 0},
    };
    for (const Case& k : cases) {
        // Only the base record's stage changes; the contest record stays at stage 2 throughout.
        // The refusals at 3 and 99 therefore show that the stage is taken from the base record.
        b.zrcnt_nowstage = k.stage;
        const R::TInject r = R::checkInject(&c, &b, &rule, k.amount, k.side, k.copper);
        EXPECT_EQ(r.kind, k.kind) << k.what;
        // The amount has a meaning for Send alone, so the other kinds are checked for a non-empty
        // text. The unbraced if and else are fine with gtest's macros, which guard against a
        // dangling else.
        if (k.kind == R::TInject::Send)
            EXPECT_EQ(r.amount, k.sent) << k.what;
        else
            EXPECT_FALSE(r.text.isEmpty()) << k.what;
    }
    // Sets the stage again so that the checks below do not depend on which row ended the loop.
    b.zrcnt_nowstage = 2;
    // Registered on the first side, the money may not back the second.
    c.add_OneRgsUsInfo(kqRegistrant("me", "1"), false);
    // checkInject has no user argument: the "me" just registered is recognised through the service
    // user. The next call differs in the side alone and is sent, so the side is what causes this
    // refusal.
    EXPECT_EQ(R::checkInject(&c, &b, &rule, "5,000", 2, 10000).kind, R::TInject::Refused);
    EXPECT_EQ(R::checkInject(&c, &b, &rule, "5,000", 1, 10000).kind, R::TInject::Send);
    // The base record and the amount rule are both required. If either is null, the answer is the
    // missing-data text, even though the request itself would pass.
    EXPECT_EQ(R::checkInject(&c, nullptr, &rule, "5,000", 1, 10000).text, "USGP_CNT_SCRDATALOSE");
    EXPECT_EQ(R::checkInject(&c, &b, nullptr, "5,000", 1, 10000).text, "USGP_CNT_SCRDATALOSE");
}

// The stage decides which of the two delete actions is offered: pre-deletion at stage 2,
// destruction at stage 99, and not both at once in the cases here.
TEST_F(CsmInfoRules, ManagementFollowsTheStage)
{
    TKQZRCsmCntClrInfo c = series();
    // The note is filled from the start but must stay out of the memo until stage 99, so an empty
    // memo at stage 2 means held back, not missing.
    c.zrcsmct_stgnote = "revoked: rain";
    R::TManagement m = R::management(c);
    EXPECT_TRUE(m.preDeleteEnabled);
    EXPECT_FALSE(m.destroyEnabled);
    EXPECT_TRUE(m.memo.isEmpty());
    EXPECT_FALSE(m.onBehalfShown) << "registration open";
    // On-behalf registration appears when the stage is still 2 but no longer active.
    c.zrcsmct_stgisactive = false;
    EXPECT_TRUE(R::management(c).onBehalfShown) << "registration paused";
    // The active flag stays false from the step before, so the on-behalf block vanishes because of
    // the stage alone.
    c.zrcsmct_nowstage = 99;
    m = R::management(c);
    EXPECT_FALSE(m.preDeleteEnabled);
    EXPECT_TRUE(m.destroyEnabled);
    EXPECT_EQ(m.memo, "revoked: rain");
    EXPECT_FALSE(m.onBehalfShown);
}

TEST_F(CsmInfoRules, OnBehalfRegistrationChecksAndReport)
{
    // Names are trimmed at both ends, which also removes the CR, and lines left blank are dropped.
    // The result can thus be empty for a text that is not.
    EXPECT_EQ(R::nicknames("  ann \n\n  \nbob\r\n"), QStringList({"ann", "bob"}));
    TKQZRCsmCntClrInfo c = series();
    // The registrant's id "ann" and nickname "Ann" differ in case, and the clash below is found
    // through the nickname, the one thing the organiser types in.
    TKQZRCsmCntUserInfo ann = kqRegistrant("ann", "1");
    ann.csmctuser_nick = "Ann";
    c.add_OneRgsUsInfo(ann, false);
    EXPECT_EQ(R::checkOnBehalf(&c, R::nicknames(" \n \n"), 1), "USGP_MSG_SRUSEMP") << "blank lines only";
    // The whole list is searched: Bob is free, and the refusal names Ann, who comes second. An
    // empty result means that the request may go out.
    EXPECT_EQ(R::checkOnBehalf(&c, {"Bob", "Ann"}, 1), "Ann is registered");
    EXPECT_TRUE(R::checkOnBehalf(&c, {"Bob"}, 2).isEmpty());
    EXPECT_EQ(R::checkOnBehalf(nullptr, {"Bob"}, 2), "USGP_CNT_SCRDATALOSE");

    // The report is compared line by line, spacers included. The headline total is the sum of both
    // lists, 2 + 1 = 3. The accepted block puts its blank line after the caption, the refused
    // block before it, and a block whose list is empty is left out. An error code with no lists
    // gives the failure caption, an empty line and the server's text; code 0 with no lists gives
    // no lines.
    struct Case
    {
        const char* what;
        qint32 errcode;
        QStringList ok, refused, lines;
    } cases[] = {
        {"nothing at all", 0, {}, {}, {}},
        {"refused with no lists", 17024, {}, {}, {"USGP_MNY_OPEFAIL", "", "text"}},
        {"both lists",
         0,
         {"A", "B"},
         {"C"},
         {"total 3 ok 2 refused 1", "  ", "  ======", "ZRCSMCT_MNG_MOKLT", "  ", "A", "B", "  ", "  ======", "  ",
          "ZRCSMCT_MNG_MFALT", "C"}},
        {"only refused", 0, {}, {"C"}, {"total 1 ok 0 refused 1", "  ", "  ======", "  ", "ZRCSMCT_MNG_MFALT", "C"}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(R::onBehalfReport(k.errcode, "text", k.ok, k.refused), k.lines) << k.what;
}

// Deletion requires the right, a record and at least one checked game. Each refusal below has one
// of them lacking and the others in order; an empty text means that deletion may proceed.
TEST_F(CsmInfoRules, RoomDeletionNeedsTheRightARecordAndCheckedGames)
{
    const TKQZRCsmCntClrInfo c = series();
    EXPECT_EQ(R::checkRoomDelete(false, &c, {"g"}), "ERR_ZRCT_CTPSJSNOPW");
    EXPECT_EQ(R::checkRoomDelete(true, nullptr, {"g"}), "USGP_CNT_SCRDATALOSE");
    EXPECT_EQ(R::checkRoomDelete(true, &c, {}), "ZRCSMCT_MSG_VTNOTSEL");
    EXPECT_TRUE(R::checkRoomDelete(true, &c, {"g"}).isEmpty());
    EXPECT_EQ(R::exportTitle("Cup", "List"), "『 Cup 』 List");
}

// A limit with mark 1 holds two grade numbers as text, the lower first. The popup turns the user's
// score for the contest's chess type into a grade and compares it with both.
TEST_F(CsmInfoRules, TheGradePopupCountsBothBoundsInside)
{
    TKQZRCsmCntClrInfo c = series();
    c.zrcsmct_chstype = 1;
    TKQZRCsmCntRgsRstnInfo l;
    l.csmctrgs_mark = 1;
    l.csmctrgs_dsc = {"5", "8"};
    TKQGoUserInfo u;
    // Marks the scores as known. Without it the popup shows the not-known text and places the user
    // outside, whatever the score fields hold.
    u.usScore_IsIni = true;
    const int lowScore = 0;
    // Walks up in steps of 10 through the grades below 9, with 4000 as a stop in case the grade is
    // not reached. The expected grade comes from the same function the game uses, so no score
    // boundary is written into the test.
    for (int score = lowScore; score < 4000 && get_ScrLevelByScore(score, 1) < 9; score += 10) {
        u.usScore_CC = score;
        const int grade = get_ScrLevelByScore(score, 1);
        const R::TScoreLimit r = R::scoreLimit(&c, &l, &u);
        // An ASSERT, because the remaining fields say nothing when the popup was not filled.
        ASSERT_TRUE(r.filled);
        EXPECT_EQ(r.inside, grade >= 5 && grade <= 8) << "grade " << grade;
        EXPECT_EQ(r.selfText, get_ScrLevelRngShowStr(grade, 1) + "  ( " + QString::number(score) + " )");
    }
    EXPECT_EQ(R::scoreLimit(&c, &l, &u).minText, get_ScrLevelRngShowStr(5, 1));
    // Go shows the grade's name without its range.
    c.zrcsmct_chstype = 0;
    // Type 0 reads usScore_GO, whereas the loop above set usScore_CC for type 1. Each chess type
    // has its own score field.
    u.usScore_GO = 100;
    EXPECT_EQ(R::scoreLimit(&c, &l, &u).selfText, get_ScrLevelShowStr(get_ScrLevelByScore(100, 0), 0) + "  ( 100 )");
    u.usScore_IsIni = false;
    const R::TScoreLimit unknown = R::scoreLimit(&c, &l, &u);
    EXPECT_FALSE(unknown.inside) << "scores not known: always outside";
    EXPECT_EQ(unknown.selfText, "ZRCNT_USSCOR_NOTINI_CP");
    // One unreadable bound voids the whole limit: the popup stays unfilled and does not fall back
    // to the bound that can be read.
    l.csmctrgs_dsc = {"5", "x"};
    EXPECT_FALSE(R::scoreLimit(&c, &l, &u).filled);
    l.csmctrgs_mark = 2;
    EXPECT_FALSE(R::scoreLimit(&c, &l, &u).filled) << "another mark";
}

// Both popups lay their entries out in rows and say whether the user is inside, but they read an
// empty list differently: for groups it admits a member of any group, for users it admits nobody.
TEST_F(CsmInfoRules, TheGroupAndUserPopups)
{
    TKQZRCsmCntRgsRstnInfo l;
    l.csmctrgs_mark = 2;
    TKQGoUserInfo member, loner;
    member.user_orgid = 401;
    member.user_typestr = QStringLiteral("010000");
    loner.user_typestr = QStringLiteral("000000");
    // Stands in for the group lookup: false means unknown and leaves the outputs alone. Group 401
    // becomes "G401" with logo 1, and 402 becomes "G402" with logo 2.
    const R::TGroupOf groups = [](qint32 id, QString& name, qint32& logo) {
        if (id != 401 && id != 402)
            return false;
        name = QStringLiteral("G%1").arg(id);
        logo = id - 400;
        return true;
    };
    // Any group: the member is inside, a user in no group is not.
    R::TListLimit any = R::groupLimit(&l, &member, groups);
    EXPECT_FALSE(any.listShown);
    EXPECT_TRUE(any.captionBold);
    EXPECT_EQ(any.caption, "ZRCSMCT_RLM_GRPANY");
    EXPECT_TRUE(any.inside);
    EXPECT_EQ(any.note, "ZRCSMCT_RLM_GRPINA");
    any = R::groupLimit(&l, &loner, groups);
    EXPECT_FALSE(any.inside);
    EXPECT_EQ(any.note, "ZRCSMCT_RLM_GRPSNL");

    // Of the four entries "x" is not a number and 999 is refused by the lookup, which leaves 402
    // and 401, in that order, in a single row. The member's group is 401, so the user is inside.
    l.csmctrgs_dsc = {"402", "x", "999", "401"};
    const R::TListLimit listed = R::groupLimit(&l, &member, groups);
    // The size checks are ASSERTs because the lines after them index into the rows.
    ASSERT_EQ(listed.rows.size(), 1) << "unknown ids and entries that are not numbers are left out";
    ASSERT_EQ(listed.rows[0].size(), 2);
    EXPECT_EQ(listed.rows[0][0].text, " G402");
    EXPECT_EQ(listed.rows[0][1].logo, 1);
    EXPECT_TRUE(listed.inside);
    l.csmctrgs_dsc = {"402"};
    EXPECT_EQ(R::groupLimit(&l, &member, groups).note, "ZRCSMCT_RLM_GRPOTA");

    TKQZRCsmCntRgsRstnInfo n;
    n.csmctrgs_mark = 3;
    // Seven names fill rows of three as 3, 3 and 1. The user's own name stands last, so the search
    // has to go through the short row too.
    n.csmctrgs_dsc = {"a", "b", "c", "d", "e", "f", "Me"};
    TKQGoUserInfo me;
    me.user_nickname = "Me";
    const R::TListLimit users = R::userLimit(&n, &me);
    ASSERT_EQ(users.rows.size(), 3);
    EXPECT_EQ(users.rows[0].size(), 3);
    EXPECT_EQ(users.rows[1].size(), 3);
    EXPECT_EQ(users.rows[2].size(), 1);
    EXPECT_TRUE(users.inside);
    me.user_nickname = "me";
    EXPECT_FALSE(R::userLimit(&n, &me).inside) << "nicknames compare exactly";
    // With no names listed the user counts as outside; there is no any-user reading of an empty
    // list.
    n.csmctrgs_dsc.clear();
    EXPECT_EQ(R::userLimit(&n, &me).note, "ZRCSMCT_RLM_UIDOTA");
    EXPECT_FALSE(R::userLimit(&l, &me).filled) << "each popup acts on its own mark";
    EXPECT_FALSE(R::groupLimit(nullptr, &me, groups).filled);
}

// Places are keyed by number. Positive ones are final places, while negative ones label the
// further rows by their absolute value, so -3 is shown as "3".
TEST_F(CsmInfoRules, RewardPopups)
{
    TKQZRCsmCntRwdMng r;
    // Only first place is added, yet the result keeps two entries, so a reader can index the
    // second place without checking.
    r.add_OneRwdInfo(TKQZRCsmCntRwdInfo{1, 30000, 0});
    EXPECT_EQ(R::seriesRewards(r), QStringList({"30,000", "0"})) << "no second place shows 0";
    TKQZRCsmCntRwdMng p;
    p.CsmCt_Type = 12;
    for (const TKQZRCsmCntRwdInfo& i :
         {TKQZRCsmCntRwdInfo{1, 5000, 0}, TKQZRCsmCntRwdInfo{2, 4000, 0}, TKQZRCsmCntRwdInfo{-1, 1000, 0},
          TKQZRCsmCntRwdInfo{-2, 2000, 0}, TKQZRCsmCntRwdInfo{-3, 3000, 0}})
        p.add_OneRwdInfo(i);
    // The negative places were added as -1, -2, -3 and come out as 3, 2, 1, behind the two
    // winners. The order of adding is therefore not the order shown.
    const QList<QStringList> rows = R::twoSideRewards(p);
    const QList<QStringList> want = {
        {"ZRGM_WINNAME_1", "5,000"}, {"ZRGM_WINNAME_2", "4,000"}, {"3", "3,000"}, {"2", "2,000"}, {"1", "1,000"}};
    EXPECT_EQ(rows, want);
    EXPECT_TRUE(R::twoSideRewardNote(p, 0).isEmpty());
    // The note depends on this flag; once it is set, the chess type picks the text.
    p.Is_RwdRulVad = true;
    EXPECT_EQ(R::twoSideRewardNote(p, 0), "ZRCSMCT_RWDFBD_GO");
    EXPECT_EQ(R::twoSideRewardNote(p, 1), "ZRCSMCT_RWDFBD_CC");
    EXPECT_EQ(R::twoSideRewardNote(p, 2), "ZRCSMCT_RWDFBD_IC");
}
