// The organiser's console without widgets: the page buttons and control states by
// type and stage, the own contests waiting for their full records, the money and
// game checks, the export names, and the game-time rule dialog's rows and checks.
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRCsmConsoleRules.h"
#include "contest/CKQZRCsmTimeRules.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {

using R = TKQZRCsmConsoleRules;

// Joins the names in the order in which the map iterates. The expected texts of the table are
// sorted by control name, so a new control has to be put in at its sorted place.
QString onList(const R::TView& v)
{
    QStringList on;
    for (auto it = v.controls.cbegin(); it != v.controls.cend(); ++it)
        if (it->enabled && it->shown)
            on << it.key();
    return on.join(QLatin1Char(' '));
}

// Lists by visibility alone. A control that is shown but disabled appears neither here nor in
// onList, so the table says nothing about it directly.
QString hiddenList(const R::TView& v)
{
    QStringList hidden;
    for (auto it = v.controls.cbegin(); it != v.controls.cend(); ++it)
        if (!it->shown)
            hidden << it.key();
    return hidden.join(QLatin1Char(' '));
}

// Writes the page buttons as their numbers in ascending order with the opened page in brackets:
// pages 1, 2 and 3 with page 1 opened give "1,2,3 [1]".
QString pagesOf(const R::TView& v)
{
    // When the view leaves the buttons as they are, its pages and page carry no meaning and must
    // not be compared.
    if (!v.pagesChange)
        return QStringLiteral("unchanged");
    QList<int> p = v.pages.values();
    // Sorting makes the text independent of the order in which the container returns its values.
    std::sort(p.begin(), p.end());
    QStringList s;
    for (int i : p)
        s << QString::number(i);
    return s.join(QLatin1Char(',')) + QStringLiteral(" [") + QString::number(v.page) + QLatin1Char(']');
}

// The nickname is the id with an N before it, so a test can tell whether a result was built from
// ids or from nicknames: player "b" shows as "Nb".
TKQZRCntUsVsTableInfo entry(const char* id, qint32 status, const char* u1 = "a", const char* u2 = "b")
{
    TKQZRCntUsVsTableInfo e;
    e.usvt_gmid = QLatin1String(id);
    e.usvt_gmstus = status;
    e.usvt_usid_1 = QLatin1String(u1);
    e.usvt_usnick_1 = QStringLiteral("N") + QLatin1String(u1);
    e.usvt_usid_2 = QLatin1String(u2);
    e.usvt_usnick_2 = QStringLiteral("N") + QLatin1String(u2);
    return e;
}

} // namespace

TEST(CsmConsoleRules, ControlsByTypeAndStage)
{
    TKQContestTestServices svc;
    struct Case
    {
        const char* what;
        // The values are filled by position: type, stage, registration open, pairing possible,
        // then further flags. Those left out of a row keep their defaults, so inserting a field in
        // the middle of TIn would silently shift the rows.
        R::TIn in;
        // Written in the form of pagesOf, with "unchanged" where the stage leaves the buttons
        // alone.
        const char* pages;
        const char* on;     // shown and enabled
        const char* hidden; // not shown
    } cases[] = {
        {"series, registration open",
         {11, 2, true},
         "1,2,3 [1]",
         "Edt_BsMng_Addivt SBtn_BsMng_Addivt SBtn_BsMng_IjtHelp SBtn_BsMng_RgsStop SBtn_BsMng_RvcCnt SBtn_GmTmUpd",
         "SBtn_GdbNmOver"},
        {"series, registration stopped: the lists become usable",
         {11, 2, false},
         "1,2,3 [1]",
         "Edt_BsMng_Addivt LstVw_RgsMng_OriUsLst LstVw_RgsMng_RmvUsLst SBtn_BsMng_Addivt SBtn_BsMng_CtStart "
         "SBtn_BsMng_IjtHelp SBtn_BsMng_RgsCntn SBtn_BsMng_RvcCnt SBtn_GmTmUpd SBtn_RgsUs_ReSet",
         "SBtn_GdbNmOver"},
        {"series in play never opens the pairing page",
         {11, 3, false, false},
         "1,2,5,6,7 [5]",
         "Memo_GmMng_VtbLst SBtn_GmMng_CrtGmRm SBtn_GmMng_GmReady SBtn_GmMng_RvkGmRm SBtn_GmMng_UpStgIf SBtn_GmTmUpd "
         "SBtn_SelfOpeUsGmOdr",
         "SBtn_GdbNmOver"},
        {"personal two-side in play, pairing possible",
         {12, 3, false, true},
         "1,2,4,5,6,7 [4]",
         "Memo_GmMng_VtbLst Rbtn_VtbOpe_SelfOpe Rbtn_VtbOpe_SysRnd SBtn_GmMng_CrtGmRm SBtn_GmMng_GmReady "
         "SBtn_GmMng_RvkGmRm SBtn_GmMng_UpStgIf SBtn_GmTmUpd SBtn_SelfOpeUsGmOdr",
         "SBtn_GdbNmOver"},
        {"multi-round in play: end shown for it, revoke hidden, modes off",
         {15, 3, false, true, true},
         "1,2,4,5,6,7 [4]",
         "Memo_GmMng_VtbLst SBtn_GdbNmOver SBtn_GmMng_CrtGmRm SBtn_GmMng_GmReady SBtn_GmMng_RvkGmRm "
         "SBtn_GmMng_UpStgIf SBtn_GmTmUpd SBtn_SelfOpeUsGmOdr",
         "SBtn_BsMng_RvcCnt SBtn_RgsUs_ReSet"},
        {"group two-side, registration open: start, lists and moves already on",
         {13, 2, true},
         "1,2,3 [1]",
         "Edt_BsMng_Addivt LstVw_RgsMng_OriUsLst LstVw_RgsMng_RmvUsLst SBtn_BsMng_Addivt SBtn_BsMng_CtStart "
         "SBtn_BsMng_IjtHelp SBtn_BsMng_RgsStop SBtn_BsMng_RvcCnt SBtn_GmTmUpd",
         "SBtn_GdbNmOver SBtn_RgsUs_ReSet"},
        {"group two-side in play shows all seven pages; registration reopens by its status",
         {13, 3, false, true, false, false, false, true},
         "1,2,3,4,5,6,7 [4]",
         "Memo_GmMng_VtbLst Rbtn_VtbOpe_SelfOpe Rbtn_VtbOpe_SysRnd SBtn_BsMng_RgsCntn SBtn_GmMng_CrtGmRm "
         "SBtn_GmMng_GmReady SBtn_GmMng_RvkGmRm SBtn_GmMng_UpStgIf SBtn_GmTmUpd SBtn_SelfOpeUsGmOdr",
         "SBtn_BsMng_RvcCnt"},
        {"group two-side in play with a manager's verdict: modes off",
         {13, 3, false, true, true, true},
         "1,2,3,4,5,6,7 [4]",
         "Memo_GmMng_VtbLst SBtn_GdbNmOver SBtn_GmMng_CrtGmRm SBtn_GmMng_GmReady SBtn_GmMng_RvkGmRm "
         "SBtn_GmMng_UpStgIf SBtn_GmTmUpd SBtn_SelfOpeUsGmOdr",
         "SBtn_BsMng_RvcCnt"},
        {"group relay over", {14, 99, false}, "2,6,7 [6]", "SBtn_GmTmUpd", "SBtn_GdbNmOver"},
        {"staged, registration stopped",
         {16, 2, false},
         "1,2,3 [1]",
         "Edt_BsMng_Addivt LstVw_RgsMng_OriUsLst LstVw_RgsMng_RmvUsLst Memo_GmMng_VtbLst SBtn_BsMng_Addivt "
         "SBtn_BsMng_CtStart SBtn_BsMng_RgsCntn SBtn_BsMng_RvcCnt SBtn_GmMng_UpStgIf SBtn_GmTmUpd",
         "Pnl_BsMng_OthSdMny SBtn_GdbNmOver SBtn_RgsUs_ReSet"},
        {"staged in play: games are not run here, end instead of revoke",
         {16, 3, false, false, true, false, true, false},
         "1,2,3,5,6,7 [1]",
         "LstVw_RgsMng_OriUsLst LstVw_RgsMng_RmvUsLst Memo_GmMng_VtbLst SBtn_BsMng_RgsStop SBtn_GdbNmOver "
         "SBtn_GmMng_UpStgIf SBtn_GmTmUpd",
         "Pnl_BsMng_OthSdMny SBtn_BsMng_RvcCnt SBtn_RgsUs_ReSet"},
        {"staged over keeps adding funds, the note is off",
         {16, 99, false},
         "6,7 [6]",
         "Edt_BsMng_Addivt LstVw_RgsMng_OriUsLst LstVw_RgsMng_RmvUsLst SBtn_BsMng_Addivt SBtn_GmTmUpd",
         "Pnl_BsMng_OthSdMny SBtn_BsMng_RvcCnt SBtn_RgsUs_ReSet"},
        {"stage 1 leaves the page buttons", {12, 1, false}, "unchanged", "SBtn_GmTmUpd", "SBtn_GdbNmOver"},
    };
    for (const Case& c : cases) {
        // The second argument is the mode of the last pairing. It decides which mode is checked,
        // which this table does not compare; the next test does.
        const R::TView v = R::view(c.in, 2);
        EXPECT_EQ(pagesOf(v), QLatin1String(c.pages)) << c.what;
        // Complete lists are compared, so a control that turns on or vanishes unexpectedly fails
        // the row just as a missing one does.
        EXPECT_EQ(onList(v), QLatin1String(c.on)) << c.what;
        EXPECT_EQ(hiddenList(v), QLatin1String(c.hidden)) << c.what;
    }
}

TEST(CsmConsoleRules, PairingCaptionAndMode)
{
    // Pairing possible: the "do" caption; type 15 checks the self-arranged mode.
    EXPECT_TRUE(R::view({12, 3, false, true}, 2).pairCaptionDo);
    // While pairing is possible the last mode is not carried over: a last mode of 1 still leaves
    // the self-arranged choice unchecked for type 12, and type 15 checks it although the last mode
    // was 2.
    EXPECT_FALSE(R::view({12, 3, false, true}, 1).selfModeChecked);
    EXPECT_TRUE(R::view({15, 3, false, true}, 2).selfModeChecked);
    // Not possible: the mode of the last pairing is shown.
    EXPECT_FALSE(R::view({12, 3, false, false}, 1).pairCaptionDo);
    // Mode 1 is the self-arranged one here and mode 2 is not.
    EXPECT_TRUE(R::view({12, 3, false, false}, 1).selfModeChecked);
    EXPECT_FALSE(R::view({12, 3, false, false}, 2).selfModeChecked);
}

TEST(CsmConsoleRules, OwnContestsWaitForEveryFullRecord)
{
    R::TOwnLoad load;
    // The flag says whether the full record is already there. c1 and c2 are therefore awaited and
    // c3 is not.
    load.record("c1", false);
    load.record("c2", false);
    load.record("c3", true);
    EXPECT_FALSE(load.allIn());
    // The result tells whether everything is in after this arrival. c1 is still missing here, so
    // it is false, and it turns true when c1 comes as the last one.
    EXPECT_FALSE(load.arrived("c2"));
    EXPECT_FALSE(load.arrived("other")) << "a record nobody waited for changes nothing";
    EXPECT_TRUE(load.arrived("c1"));
    // Recording c1 again as missing starts the wait anew, even though its record had arrived
    // before.
    load.record("c1", false);
    EXPECT_FALSE(load.allIn()) << "recording replaces the entry";
}

TEST(CsmConsoleRules, Money)
{
    // Texts without an entry here come back as their key. A refusal by the range thus reads as the
    // key ZRCSMCT_FD_CHKFAS followed by the filled-in first text.
    TKQContestTestServices svc({{"ZRCSMCT_MSG_IJTNOTE", "[%1%-%2% by %3%]"},
                                {"MSG_SUGS_MNYNTEGH", "buy %1%"},
                                {"ZRCSMCT_FD_ERRTHD", "min [%1%-%2% by %3%]"},
                                {"ZRCSMCT_MSG_ASWEMPT", "empty %1%"}});
    TKQZRContestDftRuleObj rule{QString()};
    rule.csmijt_min = 10000;
    rule.csmijt_unt = 10000;
    rule.csmijt_max = 2000000000;
    // The bounds exist twice, as numbers and as grouped text. Both forms have to agree, or a
    // message would name other bounds than those checked.
    rule.csmijt_min_str = "10,000";
    rule.csmijt_max_str = "2,000,000,000";
    rule.csmijt_unt_str = "10,000";
    // One contest for each stage that matters: 2 accepts funds, while 3 and 99 refuse them, each
    // with its own text.
    TKQZRContestInfo reg, play, over;
    reg.zrcnt_nowstage = 2;
    play.zrcnt_nowstage = 3;
    over.zrcnt_nowstage = 99;
    TKQZRCsmCntClrInfo rec;
    struct Case
    {
        const TKQZRContestInfo* base;
        const char* amount;
        // The player's own money, held in 64 bits; one row needs 99,000,000,000 so that the range
        // refuses the amount and not a lack of money.
        qint64 copper;
        // Three outcomes: Send passes the amount on, Short means a valid amount the player cannot
        // pay, Refused means the contest or the amount does not allow it.
        R::TMoney::TKind kind;
        QString text;
        qint64 value;
    } cases[] = {
        {&reg, "50,000", 100000, R::TMoney::Send, "", 50000},
        {&reg, "15,000", 100000, R::TMoney::Refused, "ZRCSMCT_FD_CHKFAS[10,000-2,000,000,000 by 10,000]", 0},
        {&reg, "abc", 100000, R::TMoney::Refused, "ZRCSMCT_FD_CHKFAS[10,000-2,000,000,000 by 10,000]", 0},
        // More than a 32-bit field holds is refused by the range, not cut.
        {&reg, "9,000,000,000", 99000000000, R::TMoney::Refused, "ZRCSMCT_FD_CHKFAS[10,000-2,000,000,000 by 10,000]",
         0},
        {&reg, "50,000", 40000, R::TMoney::Short, "buy 50,000", 50000},
        {&play, "50,000", 100000, R::TMoney::Refused, "ZRCSMCT_MSG_IVTINRGS", 0},
        {&over, "50,000", 100000, R::TMoney::Refused, "ZRCSMCT_MSG_SLCTOV", 0},
        {nullptr, "50,000", 100000, R::TMoney::Refused, "USGP_CNT_SCRDATALOSE", 0},
    };
    for (const Case& c : cases) {
        // With a least amount and a unit of 10,000, "15,000" is refused as no multiple. "50,000"
        // against 40,000 copper passes the range and then comes back as Short, so the money is
        // compared after the range.
        const R::TMoney m = R::addFunds(c.base, &rec, c.amount, rule, c.copper);
        EXPECT_EQ(m.kind, c.kind) << c.amount;
        EXPECT_EQ(m.text, c.text) << c.amount;
        // A refused amount has no value worth reading, so the 0 in those rows is a filler. Short
        // does keep the amount, which the offer to buy money needs.
        if (m.kind != R::TMoney::Refused) {
            EXPECT_EQ(m.value, c.value) << c.amount;
        }
    }
    // The minimum is held to the same bounds as the funds but takes no copper, and its refusal
    // uses another text.
    EXPECT_EQ(R::minimum(&reg, "20,000", rule).value, 20000);
    EXPECT_EQ(R::minimum(&reg, "5,000", rule).text, "min [10,000-2,000,000,000 by 10,000]");

    QString err;
    // A name of blanks counts as empty. The result is then an empty text and the reason goes to
    // err, filled with the nickname.
    EXPECT_EQ(R::backedSide(15, true, "  ", "Nick", -1, 0, err), QString());
    EXPECT_EQ(err, "empty Nick");
    // With the flag off the missing name is no fault, and "0" stands for backing nobody.
    EXPECT_EQ(R::backedSide(15, false, "", "Nick", -1, 0, err), "0");
    // Blanks around the name are cut off before it is returned.
    EXPECT_EQ(R::backedSide(15, true, " ann ", "Nick", -1, 0, err), "ann");
    // For the team types the choice is an index into the list and the result is that index plus
    // one: entry 1 of 3 gives "2". The last entry, index 2 of 3, is the choice of no side and
    // gives "0".
    EXPECT_EQ(R::backedSide(12, false, "", "", 1, 3, err), "2") << "the second team";
    EXPECT_EQ(R::backedSide(12, false, "", "", 2, 3, err), "0") << "the last entry is none";
}

TEST(CsmConsoleRules, GameOperations)
{
    TKQContestTestServices svc;
    // The digit after w, r and p is the status, which is what the operations choose by; the ids g4
    // and g5 do not follow it.
    const TKQZRCntUsVsTableInfo w0 = entry("g0", 0, "a", "b"), w1 = entry("g1", 1), r3 = entry("g3", 3),
                                r3b = entry("g4", 3), p4 = entry("g5", 4, "c", "d");
    using Op = R::TGameOp;
    // Revoking takes the entries at status 3, the ones that have a room.
    EXPECT_EQ(R::gameIds(Op::Revoke, {&r3, &r3b}), QStringList({"g3", "g4"}));
    // A checked entry without a room before them hides none of the rooms to revoke.
    EXPECT_EQ(R::gameIds(Op::Revoke, {&w1, &r3, &r3b}), QStringList({"g3", "g4"}));
    EXPECT_EQ(R::gameIds(Op::Revoke, {&w1}), QStringList());
    // Opening early collects statuses 0 and 1 and skips the entries at 3 and 4, even when they are
    // checked.
    EXPECT_EQ(R::gameIds(Op::OpenEarly, {&w0, &w1, &r3, &p4}), QStringList({"g0", "g1"}));
    // Start collects statuses 0 and 3. The entry at status 4 is in play already and is left out.
    EXPECT_EQ(R::gameIds(Op::Start, {&w0, &r3, &p4}), QStringList({"g0", "g3"}));
    // Statuses 4, 5 and 8 are in play, over and single; such rows cannot be checked, so no
    // operation is offered on them.
    for (qint32 s : {4, 5, 8})
        EXPECT_FALSE(R::checkable(s)) << s;
    for (qint32 s : {0, 1, 2, 3})
        EXPECT_TRUE(R::checkable(s)) << s;
    // The callback answers whether a user is present, and here b and c are not. b plays in a game
    // at status 0 and is reported by nickname; c plays in the game at status 4 and is skipped.
    EXPECT_EQ(R::absentees({&w0, &p4}, [](const QString& id) { return id != "b" && id != "c"; }), "Nb")
        << "players of games not collected are not asked about";

    TKQZRContestInfo base;
    base.zrcnt_nowstage = 2;
    // The stage is judged before the selection: at stage 2 a selected game does not help.
    EXPECT_EQ(R::gameOpRefusal(&base, 1), "ZRCSMCT_MSG_CTNOTINGM");
    base.zrcnt_nowstage = 3;
    EXPECT_EQ(R::gameOpRefusal(&base, 0), "ZRCSMCT_MSG_VTNOTSEL");
    // An empty text means that the operation may go ahead.
    EXPECT_EQ(R::gameOpRefusal(&base, 2), "");
    EXPECT_EQ(R::gameOpRefusal(nullptr, 2), "USGP_CNT_SCRDATALOSE");
}

// The game list's cells: the row of a finished or single game, the players by
// presence and play, the state by the game's status.
TEST(CsmConsoleRules, GameListCells)
{
    using T = R::TTint;
    // The default look has no tint and no bold type. The four looks are named because they recur
    // throughout the table.
    const R::TCellLook plain{}, sky{T::SkyBlue, false}, grey{T::Grey, false}, redBold{T::Red, true};
    struct Case
    {
        const char* what;
        // The activity values are read as -1 for away, 1 for in the hall and 3 for at a game.
        qint32 status, actA, actB;
        // The look of the row, of the two players and of the state. A player's own look outranks
        // the row's: in a finished game with side B away the row is sky blue but B's cell is grey.
        R::TCellLook round, a, b, state;
    } cases[] = {
        {"waiting, both in the hall", 0, 1, 1, plain, plain, plain, {T::Blue, false}},
        {"a room, side A away, side B away", 3, -1, -1, plain, sky, grey, {T::Green, false}},
        {"ready, both at other games", 1, 3, 3, plain, redBold, redBold, plain},
        {"in play: playing is no news", 4, 3, 3, plain, plain, plain, {T::Red, false}},
        {"over: the row sky blue, the state too", 5, 1, 1, sky, sky, sky, sky},
        {"over, side B away", 5, 1, -1, sky, sky, grey, sky},
        {"single, side A at a game", 8, 3, -1, sky, redBold, grey, sky},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check and round columns share the row's look, so one expected value serves both.
        EXPECT_EQ(R::gameCell(c.status, R::ColCheck, c.actA, c.actB), c.round);
        EXPECT_EQ(R::gameCell(c.status, R::ColRound, c.actA, c.actB), c.round);
        EXPECT_EQ(R::gameCell(c.status, R::ColSideA, c.actA, c.actB), c.a);
        // The same activity can look different by side: away is sky blue for side A and grey for
        // side B.
        EXPECT_EQ(R::gameCell(c.status, R::ColSideB, c.actA, c.actB), c.b);
        EXPECT_EQ(R::gameCell(c.status, R::ColState, c.actA, c.actB), c.state);
    }
}

TEST(CsmConsoleRules, ExportNamesAreSafeFileNames)
{
    TKQContestTestServices svc({{"ZRCSMCT_RGSSOME", "%1%registrants"}});
    // Contest names are typed by other users.
    const QString name = R::exportName(QStringLiteral("../a/b:c*?"), QStringLiteral("Scores"));
    EXPECT_FALSE(name.contains(QLatin1Char('/')));
    EXPECT_FALSE(name.contains(QLatin1Char(':')));
    EXPECT_FALSE(name.contains(QLatin1Char('*')));
    EXPECT_TRUE(name.endsWith(QStringLiteral("Scores")));
    TKQZRCsmCntClrInfo rec;
    rec.zrcsmct_name = QStringLiteral("x\\y");
    // One output serves both results: the file name on success, the notice on refusal. The caller
    // has to look at the returned flag before using it.
    QString text;
    // Without any registrants there is nothing to export, so the call refuses although the contest
    // has a name.
    EXPECT_FALSE(R::registrantsExportName(&rec, text));
    EXPECT_EQ(text, "DTT_MSG_NODTT");
    TKQZRCsmCntUserInfo u;
    u.csmctuser_id = "u1";
    rec.zrcsmct_rgsuslist << u;
    EXPECT_TRUE(R::registrantsExportName(&rec, text));
    // The contest's name goes into the text in place of %1%, so its backslash has to be replaced
    // there too.
    EXPECT_FALSE(text.contains(QLatin1Char('\\')));
    EXPECT_TRUE(text.endsWith(QStringLiteral("registrants")));
}

TEST(CsmTimeRules, RowsChoicesAndTheChessRule)
{
    TKQContestTestServices svc({{"ERR_STEPTIMEEXCEDALLTIME", "step too long"}});
    const TKQZRCsmCntDftTmSet texts(svc.LANG_DIC());
    using T = TKQZRCsmTimeRules;
    // The first argument is the game: 0 for Go, 1 for a chess game. It decides which fields the
    // second and third rows stand for.
    const T go(0, texts), chess(1, texts);
    EXPECT_EQ(go.row(0).values.size(), 10);
    // The initial entry is an index into the values, not a time, so it is looked up before it is
    // compared with 900 seconds.
    EXPECT_EQ(go.row(0).values.at(go.row(0).initial), 900);
    EXPECT_EQ(go.row(1).values.at(go.row(1).initial), 30);
    EXPECT_EQ(go.row(2).values.at(go.row(2).initial), 3);
    // The second row is the byo-yomi time for Go, starting at 30, but the step time for chess,
    // starting at 180. The third is the number of times for Go and the byo-yomi time for chess.
    EXPECT_EQ(chess.row(1).values.at(chess.row(1).initial), 180);
    EXPECT_EQ(chess.row(2).values.at(chess.row(2).initial), 10);
    EXPECT_EQ(go.row(0).dropDown, 12);
    EXPECT_EQ(chess.row(1).dropDown, 13);

    // The current rule's labels: Go 1800 s, 30 s, 3 times.
    const T::TRule goNow{1800, 0, 30, 3};
    EXPECT_EQ(go.currentIndex(0, goNow), 5);
    EXPECT_EQ(go.currentIndex(1, goNow), 3);
    EXPECT_EQ(go.currentIndex(2, goNow), 1);
    EXPECT_EQ(go.currentIndex(0, {1234, 0, 30, 3}), -1) << "a value that is no choice";

    // OK keeps the fields the game does not choose.
    const int goSel[3] = {0, 4, 2};
    // Go's rows choose fields 1, 3 and 4: indices 0, 4 and 2 give 60, 60 and 5, and the step time
    // 77 stays.
    EXPECT_EQ(go.chosen({900, 77, 30, 3}, goSel), (T::TRule{60, 77, 60, 5}));
    const int ccSel[3] = {3, 6, 1};
    // Chess chooses fields 1, 2 and 3: indices 3, 6 and 1 give 900, 180 and 10, and the count 9
    // stays.
    EXPECT_EQ(chess.chosen({600, 60, 5, 9}, ccSel), (T::TRule{900, 180, 10, 9}));

    struct Case
    {
        // Indices into the three rows, not seconds. For chess the step may not exceed the main
        // time nor fall below the byo-yomi time.
        int sel[3];
        bool ok;
    } cases[] = {
        {{3, 10, 0}, false}, // step 1800 s over main 900 s
        {{0, 4, 4}, true},   // 60 s, 60 s, 60 s: equality is allowed
        {{3, 0, 1}, false},  // step 5 s under byo-yomi 10 s
        {{3, 6, 1}, true},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that an accepted case is seen to leave it empty.
        QString notice;
        EXPECT_EQ(chess.valid(c.sel, notice), c.ok) << c.sel[1];
        EXPECT_EQ(notice.isEmpty(), c.ok);
        // The same indices go to both games. Go accepts even the two selections that chess
        // refuses, whatever the notice holds by then.
        EXPECT_TRUE(go.valid(c.sel, notice)) << "Go has no such rule";
    }
}
