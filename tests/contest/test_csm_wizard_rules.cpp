// The creation wizards of group relay, multi-round and staged contests without their
// windows: the page checks in their order, the answers to chess-type and team-count
// changes, the stage rewards, and the 19 values of each creation request against
// fixtures.
#include "contest/CKQZRCsmCrtRules.h"
#include "contest/CKQZRCsmWizardRules.h"

#include "KQContestTestLang.h"
#include "contest/CKQZRContestDftRuleObj.h"

#include <gtest/gtest.h>

namespace {

// Drives wizard objects through form fields, change notifications and page checks, then compares
// the resulting request with expected text. The usual path is form input, checkPage1, page2Opened,
// optional reward or time changes, checkPage2 and creation; tests that skip page 1 set max_plgrnd
// themselves where a stage count is needed. State stays in the wizard between calls, so the order
// of calls is part of what is tested. The table below holds message templates with %1% and %2% as
// slots, and a key it lacks comes back as the key itself, which is why some expectations are bare
// keys.
const QMap<QString, QString> kTexts = {
    {"MSG_DATAEP_ERRIPT", "empty [%1%]"},       {"ZRCSMCT_MSG_EXEQNMCT", "taken %1%"},
    {"ZRCSMCT_MSG_CRTCNMSG", "use %2%"},        {"ZRCSMCT_MSG_PLGRDER", "stage %1%..%2%"},
    {"ZRCSMCT_MSG_PRTRDNT", "rounds %1%..%2%"}, {"ZRCSMCT_MSG_RGMER", "limit [%1%] %2%"},
    {"ZRCSMCT_FD_MAXSIG", "max %1%"},           {"ERR_STEPTIMEEXCEDALLTIME", "step too long"},
};

// Passed to checkPage1 as the test for names in use. Two taken names force the suggestion past its
// first candidate: "Spring Cup" is taken, "Spring Cup-1" is too, so the proposal is "Spring
// Cup-2".
bool takenOf(const QString& n)
{
    return n == "Spring Cup" || n == "Spring Cup-1";
}

// The request's 19 values in wire order, as one line.
QString bodyText(const TKQZRCsmCreation& c)
{
    // Position matters here, because ChessTypeAndTimes cuts field 15, counted from 0, out of this
    // line to read the four times. A value inserted before it would shift that test and the
    // fixtures.
    QStringList v{c.cmcname,
                  QString::number(c.cmctp),
                  QString::number(c.chstp),
                  QString::number(c.stdopmk),
                  QString::number(c.rndcut),
                  QString::number(c.usrgsmny),
                  QString::number(c.ownoffer),
                  c.ownasgwn,
                  c.pmtactmny ? "T" : "F",
                  QString::number(c.actminct),
                  c.gpgisrmd ? "T" : "F",
                  c.isfullscreen ? "T" : "F",
                  QString::number(c.maxct),
                  c.cmcnote,
                  c.cmcstgnote,
                  QStringLiteral("%1/%2/%3/%4")
                      .arg(c.cmctmruobj.tm_all)
                      .arg(c.cmctmruobj.tm_stp)
                      .arg(c.cmctmruobj.tm_scnd)
                      .arg(c.cmctmruobj.tm_scount),
                  "[" + c.dbstnms.join(",") + "]"};
    // A limit prints as its mark, with its values after a colon only when there are some: mark 1
    // with 3 and 9 gives "1:3+9", a bare mark 0 gives "0". A reward row prints as
    // place:copper:points.
    QStringList lim, rwd;
    for (const auto& l : c.rgslmtlst)
        lim << QString::number(l.csmctrgs_mark) + (l.csmctrgs_dsc.isEmpty() ? "" : ":" + l.csmctrgs_dsc.join("+"));
    v << "[" + lim.join(",") + "]";
    for (const auto& r : c.rwdmng.rwd_list)
        rwd << QStringLiteral("%1:%2:%3").arg(r.rwd_seq).arg(r.rwd_cop).arg(r.rwd_dmd);
    v << QString(c.rwdmng.Is_RwdToGrpAll ? "T" : "F") + (c.rwdmng.Is_RwdRulVad ? "T" : "F") + "[" + rwd.join(",") + "]";
    return v.join(" | ");
}

// Members are built in declaration order, so the test services and their texts exist before the
// rule object and before any wizard a test makes.
class CsmWizardRules : public ::testing::Test
{
protected:
    TKQContestTestServices svc{kTexts};
    TKQZRContestDftRuleObj rule{QString()};

    // Gives a staged wizard the name and description that the first page insists on. The stage
    // count is left to the test, either through form.count and checkPage1 or by writing
    // max_plgrnd.
    TKQZRCsmWizard staged()
    {
        TKQZRCsmWizard w(16, rule);
        w.form.noteLines = {QStringLiteral("Saturday evenings")};
        w.form.name = "Winter Ladder";
        return w;
    }
    // Fills four team names even when fewer teams play. The request fixtures can then show that
    // the surplus names stay out: relay(2) sends [North,South] although East and West are in the
    // form.
    TKQZRCsmWizard relay(int teams)
    {
        TKQZRCsmWizard w(14, rule);
        w.form.noteLines = {QStringLiteral("Saturday evenings")};
        w.form.name = "Club Relay";
        w.teamsChanged(teams);
        const char* names[] = {"North", "South", "East", "West"};
        for (int i = 0; i < 4; ++i)
            w.form.teamNames[i] = names[i];
        return w;
    }
};

} // namespace

TEST_F(CsmWizardRules, StagedFirstPageInItsOrder)
{
    // text is compared as a prefix and stages is the expected max_plgrnd. The rows show that the
    // count is stored once it is accepted, before the note and the limits are judged: "3" with a
    // blank note is refused, yet leaves 3, while a refused count leaves -1. The bounds 2 and 100
    // in the message are themselves refused, so 3 to 99 pass.
    struct Case
    {
        const char *name, *count;
        QStringList note;
        qint32 limitMark;
        bool ok;
        QString text, suggestion;
        qint32 stages;
    } cases[] = {
        {"  ", "5", {"x"}, 0, false, "empty [ZRCNT_LVCLM_CNTNAME]", "", -1},
        {"Spring Cup", "5", {"x"}, 0, false, "taken 『 Spring Cup 』", "use 『 Spring Cup-2 』", -1},
        {"Winter", "2", {"x"}, 0, false, "stage 2..100", "", -1},
        {"Winter", "100", {"x"}, 0, false, "stage 2..100", "", -1},
        {"Winter", "five", {"x"}, 0, false, "stage 2..100", "", -1},
        {"Winter", "3", {"   ", ""}, 0, false, "empty [ZRCNT_OPE_JSALLINFO]", "", 3},
        {"Winter", "99", {"x"}, 1, false, "limit [] ZRCSMCT_MSG_RGMEREMP", "", 99}, // grade range without grades
        {"Winter", "3", {"x"}, 0, true, "", "", 3},
        {"Winter", " 99 ", {"  a note", ""}, 2, true, "", "", 99},
    };
    for (const Case& c : cases) {
        TKQZRCsmWizard w(16, rule);
        w.form.name = c.name;
        w.form.count = c.count;
        w.form.noteLines = c.note;
        w.form.limits[0].reSet_rgsMark(c.limitMark);
        const auto r = w.checkPage1(takenOf);
        EXPECT_EQ(r.ok, c.ok) << c.name << " " << c.count;
        // Only as many characters as the row expects are compared, so a row can give the start of
        // a message. For an accepted row this compares two empty strings and says nothing about
        // the text.
        EXPECT_EQ(r.text.left(c.text.size()), c.text) << c.name << " " << c.count;
        EXPECT_EQ(r.suggestion, c.suggestion) << c.name;
        EXPECT_EQ(r.nameChecked, QString(c.name).trimmed() != "") << "a checked name sets the suggestion label";
        EXPECT_EQ(w.max_plgrnd, c.stages) << c.count;
    }
}

// A new wizard's description is empty: the memo's placeholder is no text of the
// contest.
TEST_F(CsmWizardRules, TheDescriptionPlaceholderIsNoText)
{
    // The placeholder expected below is a bare key because kTexts has no entry for it.
    for (qint32 type : {14, 15, 16}) {
        SCOPED_TRACE(type);
        TKQZRCsmWizard w(type, rule);
        EXPECT_TRUE(w.form.noteLines.isEmpty());
        EXPECT_EQ(TKQZRCsmWizard::notePlaceholder(), "ZRCNT_OPE_CRTNOTE");
        EXPECT_TRUE(TKQZRCsmWizard::noteOf(w.form.noteLines).isEmpty());
    }
}

// Unlike the stage count, both bounds named in the message are accepted here: 5 and 24 pass, 4 and
// 25 do not. Blanks around the number are ignored.
TEST_F(CsmWizardRules, MultiRoundFirstPage)
{
    struct Case
    {
        const char* count;
        bool ok;
        QString text;
    } cases[] = {
        {"", false, "empty [ZRCSMCT_PITRNDCUT]"}, // the label, not the range
        {"4", false, "rounds 5..24"},
        {"25", false, "rounds 5..24"},
        {" 5 ", true, ""},
        {"24", true, ""},
    };
    for (const Case& c : cases) {
        TKQZRCsmWizard w(15, rule);
        w.form.noteLines = {QStringLiteral("Saturday evenings")};
        w.form.name = "Round Robin";
        w.form.count = c.count;
        const auto r = w.checkPage1(takenOf);
        EXPECT_EQ(r.ok, c.ok) << c.count;
        EXPECT_EQ(r.text, c.text) << c.count;
    }
}

TEST_F(CsmWizardRules, RelayFirstPageTeams)
{
    // limit3 is the mark put on the third team's limit. Names are compared after trimming but with
    // their case, so " North " repeats "North" while "north" is a different team. The message for
    // an empty name or limit carries the number of the team it concerns.
    struct Case
    {
        int teams;
        QStringList names;
        qint32 limit3;
        bool ok;
        QString text;
    } cases[] = {
        {2, {"North", ""}, 0, false, "empty [ZRCSMCT_GPCHGRNM_2]"},
        {3, {"North", "South", " "}, 0, false, "empty [ZRCSMCT_GPCHGRNM_3]"},
        {3, {"North", "South", "East", ""}, 0, true, ""}, // team 4 not playing
        {2, {"North", "north"}, 0, true, ""},             // case counts
        {3, {"North", "South", " North "}, 0, false, "ZRCSMCT_MSG_SGPNMEQ"},
        {3, {"North", "South", "East"}, 1, false, "limit [ZRCSMCT_GPCHGGP_3] ZRCSMCT_MSG_RGMEREMP"},
        {2, {"North", "South", "", ""}, 1, true, ""}, // team 3's limit is not judged
    };
    for (const Case& c : cases) {
        TKQZRCsmWizard w = relay(c.teams);
        // value(i) yields an empty string past the end of the list, so a row with two names leaves
        // teams 3 and 4 blank instead of keeping the names from relay().
        for (int i = 0; i < 4; ++i)
            w.form.teamNames[i] = c.names.value(i);
        w.form.limits[2].reSet_rgsMark(c.limit3);
        const auto r = w.checkPage1(takenOf);
        EXPECT_EQ(r.ok, c.ok) << c.names.join(",").toStdString();
        EXPECT_EQ(r.text.left(c.text.size()), c.text) << c.names.join(",").toStdString();
    }
}

TEST_F(CsmWizardRules, SecondPageMoney)
{
    // copper is the balance handed to checkPage2 and buy the expected buyMoney. That flag is
    // raised only where the stake itself is acceptable but exceeds the balance: 200,000 against
    // 100,000 raises it, an equal 100,000 passes, and 99,999 is refused without it.
    struct Case
    {
        qint32 type;
        const char *own, *fee, *prize2;
        qint64 copper;
        bool ok, buy;
    } cases[] = {
        {16, "100,000", "100", "0", 0, true, false},         // the staged wizard ignores the balance
        {16, "99,999", "100", "0", 10000000, false, false},  // below the smallest stake
        {16, "100,000", "150", "0", 10000000, false, false}, // fee not on its unit
        {15, "200,000", "", "0", 100000, false, true},       // more than the balance: buy money
        {15, "100,000", "", "0", 100000, true, false},
        {14, "100,000", "100", "5,000", 1000000, false, false}, // rank 2 above rank 1
        {14, "100,000", "100", "1,000", 1000000, true, false},
    };
    for (const Case& c : cases) {
        TKQZRCsmWizard w = c.type == 14 ? relay(2) : TKQZRCsmWizard(c.type, rule);
        // Page 1 is skipped in this test, so the stage count it would store is written by hand
        // before page 2 opens.
        w.max_plgrnd = 3;
        w.page2Opened();
        w.form.ownMoney = c.own;
        w.form.fee = c.fee;
        // Index 1 is the second rank. The first keeps its starting 1,000, so 5,000 for rank 2
        // breaks the descending order while an equal 1,000 is accepted.
        w.form.prizes[1] = c.prize2;
        const auto r = w.checkPage2(c.copper);
        EXPECT_EQ(r.ok, c.ok) << c.type << " " << c.own << " " << c.fee;
        EXPECT_EQ(r.buyMoney, c.buy) << c.type << " " << c.own;
    }
}

TEST_F(CsmWizardRules, ChessTypeAndTimes)
{
    TKQZRCsmWizard w = staged();
    w.chessChanged(1);
    // The times are visible only in a finished request, so the lambda builds one and section()
    // picks field 15. max_plgrnd is set first because page 1 was not run.
    EXPECT_EQ(bodyText([&] {
                  TKQZRCsmCreation c;
                  QString e;
                  w.max_plgrnd = 3;
                  w.creation(c, e);
                  return c;
              }())
                  .section(" | ", 15, 15),
              "900/180/10/1");
    EXPECT_TRUE(w.form.fullScreen) << "chess shows the full-screen box ticked";
    // One minute in all with two minutes a move is refused, resetting move and period.
    w.form.tmAll = 0;
    // These fields hold positions in the time lists, not seconds: position 0 is one minute in all,
    // position 5 two minutes a move.
    w.form.tmStep = 5;
    QString notice;
    EXPECT_FALSE(w.timeChanged(notice));
    EXPECT_EQ(notice, "step too long");
    EXPECT_EQ(w.form.tmStep, 0);
    EXPECT_EQ(w.form.tmSnd, 0);
    // Switching back to Go brings in that game's own starting positions; the zeros left by the
    // refusal above do not survive.
    w.chessChanged(0);
    EXPECT_EQ(w.form.tmAll, 3);
    EXPECT_EQ(w.form.tmStep, 3);
    EXPECT_EQ(w.form.tmSnd, 1);
    EXPECT_FALSE(w.form.fullScreen);
    EXPECT_TRUE(w.timeChanged(notice)) << "Go times are not tested";
}

TEST_F(CsmWizardRules, StageRewards)
{
    TKQZRCsmWizard w = staged();
    // The count passes through checkPage1 so that page2Opened can lay out five rows with zero
    // rewards, which the stage rewards below then change.
    w.form.count = "5";
    ASSERT_TRUE(w.checkPage1(takenOf).ok);
    w.page2Opened();
    // table is the whole reward table after the step. The rows build on one another because one
    // wizard serves them all: the first fills stages 2 to 5 with 1000:3, the second changes stage
    // 3 alone, and refused or incomplete input must leave that result standing. The bounds 0 and 6
    // in the message are outside the five stages.
    struct Case
    {
        const char *stage, *cop, *pts;
        bool all, ok;
        QString text, table;
    } cases[] = {
        {"2", "1,000", "3", true, true, "", "1:0:0 2:1000:3 3:1000:3 4:1000:3 5:1000:3"},
        {"3", "3,000", "0", false, true, "", "1:0:0 2:1000:3 3:3000:0 4:1000:3 5:1000:3"},
        {"0", "500", "0", false, false, "stage 0..6", "1:0:0 2:1000:3 3:3000:0 4:1000:3 5:1000:3"},
        {"6", "500", "0", false, false, "stage 0..6", "1:0:0 2:1000:3 3:3000:0 4:1000:3 5:1000:3"},
        {"4", "", "0", false, true, "", "1:0:0 2:1000:3 3:3000:0 4:1000:3 5:1000:3"}, // nothing happens
        {"4", "10", "", false, true, "", "1:0:0 2:1000:3 3:3000:0 4:1000:3 5:1000:3"},
        {"4", "3000000000", "0", false, false, "max ", "1:0:0 2:1000:3 3:3000:0 4:1000:3 5:1000:3"},
    };
    for (const Case& c : cases) {
        const auto r = w.addStageReward(c.stage, c.cop, c.pts, c.all);
        EXPECT_EQ(r.ok, c.ok) << c.stage << " " << c.cop;
        EXPECT_EQ(r.text.left(c.text.size()), c.text) << c.stage << " " << c.cop;
        QStringList t;
        for (const auto& e : w.rwd_mng.rwd_list)
            t << QStringLiteral("%1:%2:%3").arg(e.rwd_seq).arg(e.rwd_cop).arg(e.rwd_dmd);
        EXPECT_EQ(t.join(" "), c.table) << c.stage << " " << c.cop;
    }
    // Back to page 1 and forward again: every stage reward is zero again.
    ASSERT_TRUE(w.checkPage1(takenOf).ok);
    w.page2Opened();
    for (const auto& e : w.rwd_mng.rwd_list)
        EXPECT_EQ(e.rwd_cop, 0);
}

TEST_F(CsmWizardRules, RequestsAgainstFixtures)
{
    const QString note = "Saturday evenings";
    // make is a function so that a fresh wizard is built inside the loop, and the checks inside it
    // run under the row being tested.
    struct Case
    {
        const char* what;
        std::function<TKQZRCsmWizard()> make;
        QString body;
    } cases[] = {
        {"staged Go, defaults",
         [&] {
             TKQZRCsmWizard w = staged();
             // Page 2 is not opened here, so no stage rows exist and the reward list goes out
             // empty, as TT[].
             w.max_plgrnd = 3;
             return w;
         },
         "Winter Ladder | 16 | 0 | 2 | 3 | 100 | 100000 | 0 | F | 0 | F | F | 1 | " + note +
             " |  | 900/900/30/3 | [] | [0] | TT[]"},
        {"staged chess, draw item 0, grade limit, two-line note",
         [&] {
             TKQZRCsmWizard w = staged();
             w.form.count = "4";
             EXPECT_TRUE(w.checkPage1(takenOf).ok);
             w.page2Opened();
             // Needs the rows made by page2Opened two lines before. With four stages, stage 4 is
             // the last one, so only that row becomes 2000:1.
             w.addStageReward("4", "2,000", "1", false);
             w.chessChanged(2);
             w.form.drawIdx = 0;
             // Lines are joined with CR LF and a blank second line is kept, giving "Sundays", the
             // break and two spaces. An empty fee below goes out as 0.
             w.form.noteLines = {"Sundays", "  "};
             w.form.limits[0].csmctrgs_mark = 1;
             w.form.limits[0].csmctrgs_dsc = QStringList{"3", "9"};
             w.form.ownMoney = "150,000";
             w.form.fee = "";
             return w;
         },
         "Winter Ladder | 16 | 2 | 1 | 4 | 0 | 150000 | 0 | F | 0 | F | T | 1 | Sundays\r\n   |  | 900/180/10/1 | [] | "
         "[1:3+9] | TT[1:0:0,2:0:0,3:0:0,4:2000:1]"},
        {"multi-round chess: draw 3, no fee, all amounts 0",
         [&] {
             TKQZRCsmWizard w(15, rule);
             w.form.noteLines = {QStringLiteral("Saturday evenings")};
             w.form.name = " Round Robin ";
             w.form.count = " 7 ";
             w.chessChanged(1);
             // Must follow chessChanged, which ticks the box for chess; set earlier, the choice
             // would be overwritten and the request would show T.
             w.form.fullScreen = false;
             // A multi-round contest charges no fee, so the 500 typed here is expected as 0 in the
             // request.
             w.form.fee = "500";
             return w;
         },
         "Round Robin | 15 | 1 | 3 | 7 | 0 | 100000 | 0 | F | 0 | F | F | 1 | " + note +
             " |  | 900/180/10/1 | [] | [0] | TT[0:0:0,1:0:0]"},
        {"relay of two teams: two names and limits, no order",
         [&] {
             TKQZRCsmWizard w = relay(2);
             // The list position counts from 0 and the sent side from 1, so position 1 goes out as
             // "2". Two teams also send the random-order flag as F, though three teams with
             // untouched settings send T.
             w.form.backedIdx = 1;
             return w;
         },
         "Club Relay | 14 | 0 | 2 | 1 | 100 | 100000 | 2 | T | 10000 | F | F | 1 | " + note +
             " |  | 900/900/30/3 | [North,South] | [0,0] | TT[1:1000:0,2:0:0,3:0:0,4:0:0]"},
        {"relay of four teams, fixed order, backing none, others' money off",
         [&] {
             TKQZRCsmWizard w = relay(4);
             w.form.orderRandom = false;
             // With four teams, position 4 is the entry after the last team and stands for backing
             // none, sent as 0.
             w.form.backedIdx = 4;
             w.form.prizes[3] = "1,000";
             // Turning this off sends F, but the amount typed below is still sent: the request
             // carries F together with 30000.
             w.form.othersMoney = false;
             w.form.injection = "30,000";
             w.form.limits[3].csmctrgs_mark = 2;
             w.form.limits[3].csmctrgs_dsc = QStringList{"401"};
             return w;
         },
         "Club Relay | 14 | 0 | 2 | 1 | 100 | 100000 | 0 | F | 30000 | F | F | 1 | " + note +
             " |  | 900/900/30/3 | [North,South,East,West] | [0,0,0,2:401] | TT[1:1000:0,2:0:0,3:0:0,4:1000:0]"},
        {"relay: a chess draw choice does not stay in a Go contest",
         [&] {
             TKQZRCsmWizard w = relay(3);
             w.chessChanged(1);
             w.form.drawIdx = 0;
             w.chessChanged(0);
             return w;
         },
         "Club Relay | 14 | 0 | 2 | 1 | 100 | 100000 | 1 | T | 10000 | T | F | 1 | " + note +
             " |  | 900/900/30/3 | [North,South,East] | [0,0,0] | TT[1:1000:0,2:0:0,3:0:0,4:0:0]"},
        {"relay: prizes of four teams checked, then two teams: ranks 3 and 4 win nothing",
         [&] {
             TKQZRCsmWizard w = relay(4);
             w.form.prizes[0] = "9,000";
             w.form.prizes[1] = "5,000";
             w.form.prizes[2] = "3,000";
             w.form.prizes[3] = "2,000";
             EXPECT_TRUE(w.checkPage2(10000000).ok);
             // The prizes were accepted for four teams. Reducing the count afterwards must zero
             // ranks 3 and 4 while 9000 and 5000 stay.
             w.teamsChanged(2);
             return w;
         },
         "Club Relay | 14 | 0 | 2 | 1 | 100 | 100000 | 1 | T | 10000 | F | F | 1 | " + note +
             " |  | 900/900/30/3 | [North,South] | [0,0] | TT[1:9000:0,2:5000:0,3:0:0,4:0:0]"},
    };
    for (const Case& c : cases) {
        TKQZRCsmWizard w = c.make();
        TKQZRCsmCreation crt;
        QString err;
        // A failed creation ends the test here, so a half-filled request is not compared with a
        // fixture.
        ASSERT_TRUE(w.creation(crt, err)) << c.what;
        EXPECT_EQ(bodyText(crt).toStdString(), c.body.toStdString()) << c.what;
    }
}

TEST_F(CsmWizardRules, MoneyIsReadIn64BitsAndSentOnlyInRange)
{
    // An empty value means the text is no number, whereas empty text reads as 0. wire tells
    // whether the amount fits a signed 32-bit field: 2,147,483,647 is the largest that does.
    struct Case
    {
        const char* text;
        std::optional<qint64> value;
        bool wire;
    } cases[] = {
        {"", 0, true},
        {"1,234", 1234, true},
        {"2,147,483,647", 2147483647LL, true},
        {"2,147,483,648", 2147483648LL, false}, // would wrap in 32 bits
        {"99,999,999,999", 99999999999LL, false},
        {"12a", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const auto v = TKQZRCsmWizard::money64(c.text);
        EXPECT_EQ(v, c.value) << c.text;
        qint32 out = -1;
        // The left operand guards the dereference: for "12a" there is no value and toWire32 is not
        // called.
        EXPECT_EQ(v && TKQZRCsmCrtRules::toWire32(*v, out), c.wire) << c.text;
    }
    // A fee typed beyond the wire's range never goes out as a wrapped amount.
    TKQZRCsmWizard w = staged();
    w.max_plgrnd = 3;
    // This is 2^32 + 100. Cut to 32 bits it would become 100, a perfectly ordinary fee, so the
    // refusal must come from the 64-bit value.
    w.form.fee = "4,294,967,396";
    TKQZRCsmCreation crt;
    QString err;
    EXPECT_FALSE(w.creation(crt, err));
    EXPECT_FALSE(err.isEmpty());
}

TEST_F(CsmWizardRules, RelayTeamCountClearsWhatNoLongerPlays)
{
    TKQZRCsmWizard w = relay(3);
    w.form.limits[2].reSet_rgsMark(2);
    w.form.limits[2].csmctrgs_dsc = QStringList{"401"};
    w.form.backedIdx = 2;
    // Team 3 drops out and comes back with the next call. Its limit and the organiser's backing of
    // it must be cleared by then, not restored.
    w.teamsChanged(2);
    w.teamsChanged(3);
    EXPECT_EQ(w.form.limits[2].csmctrgs_mark, 0) << "team 3's limit back on item 0";
    EXPECT_TRUE(w.form.limits[2].csmctrgs_dsc.isEmpty());
    EXPECT_EQ(w.form.backedIdx, 0);
    // The choices are the playing teams followed by the entry for none; "West" is still in the
    // form but is not offered.
    EXPECT_EQ(w.backedItems(), (QStringList{"North", "South", "East", "ZRCSMCT_SEFMNYCHG_NONE"}));
}
