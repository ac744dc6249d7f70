// The contest, game and pairing records: ids parsed into kinds, levels and texts, the
// stage texts, the pairing tables and their operations.
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {

// Feeds contest, game and pairing records with tilde-separated ids and compares the parsed fields,
// texts and operations. A raw record goes through copyOf, or an id alone through fromId, and the
// getters then combine the parsed kind with stages, rounds and flags that the tests set by hand.
// The short templates show which value lands in which placeholder, so R%1% gives R2 for round 2,
// while a key without a template is expected back as itself. Several tests reuse one record, so
// the order of their steps matters.
const QMap<QString, QString> kTemplates{
    {"ZRCNT_JSPSCLRINFO", "PS[%1%|%2%|%3%]"},
    {"ZRCNT_JSUNTCLRINFO", "GRP[%1%|%2%|%3%]"},
    {"ZRCNT_PSCLRINFO", "SCR[%1%|%2%|%3%]"},
    {"ZRCNT_PSUNTCLRINFO", "GSCR[%1%|%2%|%3%]"},
    {"ZRCNT_LSTSHOW_RND", "R%1%"},
    {"ZRCNT_LSTSHOW_TBS", "T%1%"},
    {"ZRCNT_LSTSHOW_PED", "P%1%"},
    {"ZRCNT_JSUNTSTG_3_3", "round %1%"},
    {"ZRGM_WINNAME_CNT", "won:%1%"},
};

// Only the raw id is set on the source, so the other values checked must come from parsing in
// copyOf. In 1~2~1~2026~4~2026-03-01 the parts after the leading 1 are chess type 2, code 1 for
// the personal league, year 2026, period 4 and the date.
TEST(ContestRecord, LeagueParentIdFillsYearPeriodDateAndInfo)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRContestInfo src;
    src.zrcnt_seqid = "1~2~1~2026~4~2026-03-01";
    const TKQZRContestInfo c = TKQZRContestInfo::copyOf(src);
    EXPECT_EQ(c.zrcnt_type, KQ_CNTKIND_PSJS_ROOT);
    EXPECT_EQ(c.zrcnt_chstype, 2);
    EXPECT_EQ(c.zrcnt_chstypeshow, "CAP_CPICHS");
    EXPECT_EQ(c.zrcnt_year, "2026");
    EXPECT_EQ(c.zrcnt_Period, 4);
    EXPECT_EQ(c.zrcnt_bgdate, "2026-03-01");
    EXPECT_EQ(c.zrcnt_info, "PS[2026|4|CAP_CPICHS]");

    // Code 2 in the third part selects the group league root, and with it the GRP template in
    // place of PS.
    TKQZRContestInfo grp = TKQZRContestInfo::fromId("1~0~2~2026~1~d");
    EXPECT_EQ(grp.zrcnt_type, KQ_CNTKIND_GRPJS_ROOT);
    EXPECT_EQ(grp.zrcnt_info, "GRP[2026|1|CAP_CPGO]");
}

// The third part is a code that yields both kind and level: 33 is kind 5, and the level keeps the
// full 33. Score contests carry a period before the date, whereas the league id 2~0~22~2026-05-05
// has the date directly after the code, so its period and time stay at 0 and empty.
TEST(ContestRecord, ServiceContestIdsByKind)
{
    TKQContestTestServices svc(kTemplates);
    struct Case
    {
        QString id;
        qint32 kind, level, period;
        QString name, info, date, time;
    } cases[] = {
        {"2~1~5~12~2026-01-02~10:00", 3, 5, 12, "ZRCNT_PSCAP", "SCR[2026-01-02|12|CAP_CPCCHS]", "2026-01-02", "10:00"},
        {"2~0~33~7~d~t", 5, 33, 7, "ZRCNT_PSUNTCAP", "GSCR[d|7|CAP_CPGO]", "d", "t"},
        {"2~2~108~3~d~t", 7, 108, 3, "ZRCNT_DBUSSCR", "ZRCNT_DBUSSCR", "d", "t"},
        {"2~0~22~2026-05-05", 4, 22, 0, "ZRCNT_JSCAP", "", "2026-05-05", ""},
    };
    for (const Case& k : cases) {
        const TKQZRContestInfo c = TKQZRContestInfo::fromId(k.id);
        EXPECT_EQ(c.zrcnt_type, k.kind) << qPrintable(k.id);
        EXPECT_EQ(c.zrcnt_level, k.level) << qPrintable(k.id);
        EXPECT_EQ(c.zrcnt_Period, k.period) << qPrintable(k.id);
        EXPECT_EQ(c.zrcnt_name, k.name) << qPrintable(k.id);
        EXPECT_EQ(c.zrcnt_typeshow, k.name) << qPrintable(k.id);
        EXPECT_EQ(c.zrcnt_info, k.info) << qPrintable(k.id);
        EXPECT_EQ(c.zrcnt_bgdate, k.date) << qPrintable(k.id);
        EXPECT_EQ(c.zrcnt_bgtime, k.time) << qPrintable(k.id);
        EXPECT_EQ(c.zrcnt_levelshow, get_CntTypeShowStr(k.level)) << qPrintable(k.id);
    }
}

TEST(ContestRecord, MalformedIdsSetNothingOfTheKind)
{
    // One record takes all the bad ids in turn, so the later checks also show that nothing builds
    // up from one refused id to the next.
    TKQContestTestServices svc(kTemplates);
    TKQZRContestInfo c;
    // The period is checked before anything derived is stored, which is why even the chess type is
    // still 0 here, although its own part is readable.
    EXPECT_FALSE(c.set_ContestSeqID("2~0~5~x~d~t")); // period no number
    EXPECT_EQ(c.zrcnt_type, 0);
    EXPECT_EQ(c.zrcnt_level, 0);
    EXPECT_EQ(c.zrcnt_chstype, 0);
    EXPECT_FALSE(c.set_ContestSeqID("2~1~5"));      // three parts
    EXPECT_FALSE(c.set_ContestSeqID("2~1~99~1~d")); // no kind of code 99
    EXPECT_EQ(c.zrcnt_chstype, 1);                  // only id and chess type changed
    EXPECT_EQ(c.zrcnt_type, 0);
    EXPECT_FALSE(c.set_ContestSeqID("7~1~5~1~d"));
    EXPECT_FALSE(c.set_ContestSeqID("2~x~5~1~d"));
}

// A user contest id has the owner's id where a score contest has its period. The name is supplied
// by the source record and not by the id, and the info line puts it in front of the type text.
TEST(ContestRecord, UserContestIdGivesOwnerDatesAndTypeTexts)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRContestInfo src;
    src.zrcnt_seqid = "2~0~61~alice~2026-02-03~09:30";
    src.zrcnt_name = "Spring";
    src.zrcnt_bgdate = "server date"; // the id's date wins
    const TKQZRContestInfo c = TKQZRContestInfo::copyOf(src);
    EXPECT_EQ(c.zrcnt_type, KQ_CNTKIND_CSM_PDB);
    EXPECT_TRUE(c.zrcnt_IsCsmCnt);
    EXPECT_EQ(c.zrcnt_csm_ownusid, "alice");
    EXPECT_EQ(c.zrcnt_bgdate, "2026-02-03");
    EXPECT_EQ(c.zrcnt_bgtime, "09:30");
    EXPECT_EQ(c.zrcnt_typeshow, "ZRCSMCT_TP_PSDBSDT_N");
    EXPECT_EQ(c.zrcnt_lsvwtpshow, "ZRCSMCT_TP_PSDBSDT_N2");
    EXPECT_EQ(c.zrcnt_info, "Spring【 ZRCSMCT_TP_PSDBSDT_N 】");
}

// The info is rebuilt from the parent league's id, and a suffix for the current stage may follow.
// Stages 4 and 99 add none in a personal league, while 5 does; in a group league stage 3 adds the
// round but stage 2 adds nothing.
TEST(ContestRecord, LeagueSubContestInfoAndStageSuffix)
{
    TKQContestTestServices svc(kTemplates);
    struct Case
    {
        qint32 kind_code;
        qint32 stage;
        QString parent;
        QString info;
    } cases[] = {
        {22, 4, "1~0~1~2026~2~d", "PS[2026|2|CAP_CPGO]"},
        {22, 5, "1~0~1~2026~2~d", "PS[2026|2|CAP_CPGO] 【 ZRCNT_JSSTAGE_5 】"},
        {22, 99, "1~0~1~2026~2~d", "PS[2026|2|CAP_CPGO]"},
        {22, 6, "", "old 【 ZRCNT_JSSTAGE_6 】"}, // no parent: the info stays, the suffix added
        {42, 3, "1~0~2~2026~2~d", "GRP[2026|2|CAP_CPGO] 【 round 1 】"},
        {42, 2, "1~0~2~2026~2~d", "GRP[2026|2|CAP_CPGO]"},
    };
    for (const Case& k : cases) {
        TKQZRContestInfo src;
        // The code is filled into the id so that 22 gives a personal league and 42 a group league
        // from the same loop.
        src.zrcnt_seqid = QStringLiteral("2~0~%1~d").arg(k.kind_code);
        src.zrcnt_prntseqid = k.parent;
        src.zrcnt_info = "old";
        // The contest is marked active and given a stage before copyOf, because the suffix is
        // already part of the info that copyOf returns.
        src.zrcnt_Isactive = true;
        src.zrcnt_nowstage = k.stage;
        const TKQZRContestInfo c = TKQZRContestInfo::copyOf(src);
        EXPECT_EQ(c.zrcnt_info, k.info) << k.kind_code << " " << k.stage;
    }
}

// For stages 2 to 4 the running flag picks the variant of the text: stage 2 while running ends in
// _1, stage 3 when not running ends in _2. Stage 120 shares the text of 99, and 12 has none.
TEST(ContestRecord, LeagueStageTexts)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRContestInfo c = TKQZRContestInfo::fromId("2~0~21~d");
    c.zrcnt_Isactive = true;
    const std::tuple<qint32, bool, QString> personal[] = {
        {1, false, "ZRCNT_JSSTAGE_1_NM"}, {2, true, "ZRCNT_JSSTAGE_2_1"},
        {3, false, "ZRCNT_JSSTAGE_3_2"},  {4, true, "ZRCNT_JSSTAGE_4_1"},
        {7, true, "ZRCNT_JSSTAGE_7"},     {99, false, "ZRCNT_JSSTAGE_99"},
        {120, false, "ZRCNT_JSSTAGE_99"}, {12, false, ""},
    };
    for (const auto& [stage, running, text] : personal) {
        c.zrcnt_nowstage = stage;
        c.zrcnt_stg_Isactive = running;
        EXPECT_EQ(c.get_JSStageShowString(), text) << stage;
    }
    EXPECT_EQ(c.get_JSStageShowString_GRP(), ""); // another kind's form
    // An inactive contest gives the ended text whatever its stage is, so the flag is cleared only
    // after the stage loop.
    c.zrcnt_Isactive = false;
    EXPECT_EQ(c.get_JSStageShowString(), "ZRCNT_OPE_CNTENDSTR");

    TKQZRContestInfo g = TKQZRContestInfo::fromId("2~0~41~d");
    g.zrcnt_Isactive = true;
    g.zrcnt_nowstage = 3;
    EXPECT_EQ(g.get_JSStageShowString(), "round 1");
    // The text getter writes the round back into the record, so this check has to follow the call
    // above.
    EXPECT_EQ(g.zrcnt_CtRound, 1); // a round of 0 becomes 1
    g.zrcnt_nowstage = 4;
    EXPECT_EQ(g.get_JSStageShowString(), "");
    // In a group league 99 is shown with the text of stage 4, although stage 4 itself gives an
    // empty string.
    g.zrcnt_nowstage = 99;
    EXPECT_EQ(g.get_JSStageShowString(), "ZRCNT_JSUNTSTG_4");
    EXPECT_EQ(TKQZRContestInfo::fromId("2~0~101~1~d~t").get_JSStageShowString(), "ZRCNT_STAGE_GMING");
}

TEST(ContestRecord, UpdateTakesOnlyTheSameContest)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRContestInfo c = TKQZRContestInfo::fromId("2~0~21~d");
    TKQZRCntUsVsTableInfo e;
    e.usvt_gmid = "g1";
    // The pairing is added first so that the two updates can be told apart: a refused one keeps
    // it, an accepted one drops it.
    c.upd_USVtInfo(e);
    // Only the code differs from the record's own id, 22 against 21, and that is enough for the
    // update to be refused.
    TKQZRContestInfo other = TKQZRContestInfo::fromId("2~0~22~d");
    other.zrcnt_usercount = 9;
    c.update_ContestInfo(other);
    EXPECT_EQ(c.zrcnt_usercount, 0);
    EXPECT_EQ(c.zrcnt_usvtlist.size(), 1);
    TKQZRContestInfo same;
    // The incoming record is not parsed, so its type is still unset. The kind checked afterwards
    // shows that the update derives it from the id again and does not just copy the field.
    same.zrcnt_seqid = c.zrcnt_seqid;
    same.zrcnt_usercount = 7;
    c.update_ContestInfo(same);
    EXPECT_EQ(c.zrcnt_usercount, 7);
    EXPECT_EQ(c.zrcnt_type, KQ_CNTKIND_PSJS); // parsed again
    EXPECT_TRUE(c.zrcnt_usvtlist.isEmpty());  // tables replaced by the new record's
}

// Both records get the same flags and stage 2, so only the kind can explain why the group league
// accepts an application and the group score contest does not.
TEST(ContestRecord, StageTestsAndPreDeletion)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRContestInfo grpscr = TKQZRContestInfo::fromId("2~0~31~1~d~t");
    grpscr.zrcnt_Isactive = grpscr.zrcnt_stg_Isactive = true;
    grpscr.zrcnt_nowstage = 2;
    EXPECT_FALSE(grpscr.can_AppJSCntPtp());
    TKQZRContestInfo league = TKQZRContestInfo::fromId("2~0~41~d");
    league.zrcnt_Isactive = league.zrcnt_stg_Isactive = true;
    league.zrcnt_nowstage = 2;
    EXPECT_TRUE(league.can_AppJSCntPtp());
    EXPECT_FALSE(league.can_CsmCtAppPtp());
    // Pre-deletion moves the contest to stage 99, clears the active flag and stores the note as
    // stage info, after which the contest counts as over.
    league.doStgOpe_PreDel("going");
    EXPECT_EQ(league.zrcnt_nowstage, 99);
    EXPECT_FALSE(league.zrcnt_Isactive);
    EXPECT_EQ(league.zrcnt_stginfo, "going");
    EXPECT_TRUE(league.get_CsmCtSStr_IsOver());
}

// Individual and group pairings react differently to the same mark. Marks 1 to 3 leave an
// individual pairing's status alone but set a group's to 1, 2 and 0; mark 5 gives 0 and 2. Marks 0
// and 9 change neither status.
TEST(ContestRecord, PairingTableOperationsByMark)
{
    TKQContestTestServices svc(kTemplates);
    // mark, user status after, group status after (from 7 before)
    const std::tuple<qint32, qint32, qint32> cases[] = {{0, 7, 7}, {1, 7, 1}, {2, 7, 2}, {3, 7, 0},
                                                        {4, 3, 3}, {5, 0, 2}, {6, 4, 4}, {9, 7, 7}};
    for (const auto& [mark, us, gp] : cases) {
        TKQZRContestInfo c;
        TKQZRCntUsVsTableInfo u;
        u.usvt_gmid = "g1";
        // A starting status of 7 is not a result of any mark in the table, so a 7 afterwards means
        // the status was left untouched.
        u.usvt_gmstus = 7;
        c.upd_USVtInfo(u);
        TKQZRCntGrpVsTableInfo g;
        g.gpvt_seqid = "p1";
        g.gpvt_gmstus = 7;
        c.upd_GRPVtInfo(g);
        // The list also names an id that is not in the table; it must be skipped without stopping
        // the entry for g1.
        c.upd_USVtInfo(mark, "note", {"g1", "missing"});
        c.upd_GRPVtInfo(mark, "note", {"p1"});
        EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_gmstus, us) << mark;
        EXPECT_EQ(c.get_OneGRPVtInfo("p1")->gpvt_gmstus, gp) << mark;
        // The note is stored even for marks 0 and 9, which do not change the status.
        EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_otherinfo, "note");
    }
}

TEST(ContestRecord, PairingEntriesKeyedByTheirIds)
{
    TKQZRContestInfo c;
    TKQZRCntGrpVsTableInfo a, b;
    a.gpvt_seqid = "p1";
    a.gpvt_grpid_1 = 10;
    a.gpvt_grpid_2 = 11;
    b.gpvt_seqid = "p2";
    b.gpvt_grpid_1 = 12;
    b.gpvt_grpid_2 = 13;
    c.upd_GRPVtInfo(QList<TKQZRCntGrpVsTableInfo>{a, b});
    // Both lookups return pointers, so equality means the very same stored entry and not just one
    // with equal contents.
    EXPECT_EQ(c.get_OneGRPVtInfo_ByBch(13), c.get_OneGRPVtInfo("p2")); // second group of p2
    EXPECT_EQ(c.get_OneGRPVtInfo_ByBch(99), nullptr);
    b.gpvt_winner = 2;
    c.upd_GRPVtInfo(b); // same key: updated, not added
    EXPECT_EQ(c.zrcnt_grpvtlist.size(), 2);
    c.upd_GRPVtInfo("p1", 5, 1, "3:1");
    EXPECT_EQ(c.get_OneGRPVtInfo("p1")->gpvt_resscr, "3:1");
    // There is no check after this call; it has to pass over an unknown key without failing.
    c.upd_GRPVtInfo("nope", 5, 1, "x"); // ignored

    TKQZRCntUsVsTableInfo u;
    u.usvt_gmid = "g1";
    u.usvt_gmstus = 2;
    // Unlike the update calls, this one is given the whole list that the individual table is to
    // hold.
    c.reset_USVtInfo({u});
    // The status passed in is 3, so the 5 read back cannot have come from the argument.
    c.upd_USVtInfo("g1", 3, 2, "W+R");
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_gmstus, 5); // a result always finishes it
    EXPECT_EQ(c.get_OneUsVtInfo("g1")->usvt_winner, 2);
}

// ---- games ----

TEST(ContestGame, GameIdsByKind)
{
    // Where round, group set and table stand depends on the kind. In 3~1~33~7~d~x~1~2~3 the last
    // three parts are round 1, set 2 shown as B, and table 3; in the league id 3~0~21~2026~2~1~5
    // they are stage 2, set 1 shown as A, and table 5. A double-score id such as 3~2~105~x names
    // neither round nor table, and both become 1.
    TKQContestTestServices svc(kTemplates);
    struct Case
    {
        QString id;
        qint32 kind, round, gpset, table;
        QString rnd, tbs, gpsetinfo;
        TKQColor rndColour;
    } cases[] = {
        {"3~0~5~12~d~x~2~4", 3, 2, 0, 4, "R2", "T4", "", 0x484B0A},
        {"3~1~33~7~d~x~1~2~3", 5, 1, 2, 3, "R1", "T3", "B", 0x484B0A},
        {"3~0~21~2026~2~1~5", 4, 2, 1, 5, "ZRCNT_JSSTAGE_2", "T5", "A", 0xFF0000},
        {"3~0~21~2026~99~1~5", 4, 99, 1, 5, "ZRCNT_JSSTAGE_99", "T5", "A", 0x808080},
        {"3~0~41~2026~3~2~6", 6, 3, 2, 6, "R3", "T6", "B", 0x0550AB},
        {"3~2~105~x", 7, 1, 0, 1, "", "", "", KQ_CLDEFAULT},
        {"3~0~61~o~d~t~2~3~4", 12, 2, 0, 4, "R2", "T4", "ZRCSMCT_PSDB_LSTCT", KQ_CLDEFAULT},
        {"3~0~61~o~d~t~2~C~4", 12, 2, 0, 4, "R2", "T4", "C", KQ_CLDEFAULT},
        {"3~0~71~o~d~t~6", 13, 0, 0, 6, "", "T6", "", KQ_CLDEFAULT},
        {"3~0~91~o~d~t~3~8", 15, 3, 0, 8, "R3", "T8", "", KQ_CLDEFAULT},
        {"3~0~51~o~d~t~x", 11, 0, 0, 0, "", "", "", KQ_CLDEFAULT}, // kind set first, round no number
    };
    for (const Case& k : cases) {
        TKQZRGameInfo src;
        // For kind 12 the part before the table may be a number or a letter. The number 3 gives
        // the ZRCSMCT_PSDB_LSTCT text, the letter C is shown as it stands, and the numeric group
        // set is 0 in both cases.
        src.zrgm_seqid = k.id;
        const TKQZRGameInfo g = TKQZRGameInfo::copyOf(src);
        const char* id = qPrintable(k.id);
        EXPECT_EQ(g.zrgm_cnttype, k.kind) << id;
        EXPECT_EQ(g.zrgm_gmround, k.round) << id;
        EXPECT_EQ(g.zrgm_gmgpset, k.gpset) << id;
        EXPECT_EQ(g.zrgm_gmtbid, k.table) << id;
        EXPECT_EQ(g.zrgm_rndinfo, k.rnd) << id;
        EXPECT_EQ(g.zrgm_tbsinfo, k.tbs) << id;
        EXPECT_EQ(g.zrgm_gmgpsetinfo, k.gpsetinfo) << id;
        EXPECT_EQ(g.col_ctrndstg, k.rndColour) << id;
        EXPECT_EQ(g.zrgm_cnttypeshow, get_CntClassShowStr(QString::number(k.kind))) << id;
    }
}

TEST(ContestGame, ScoreGameDescriptionAndPeriod)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRGameInfo src;
    src.zrgm_seqid = "3~1~5~12~2026-01-02~x~3~4";
    // A value is put in beforehand to show that the period text comes from the id's fourth part,
    // here 12, and replaces what was there.
    src.zrgm_pedinfo = "kept?";
    const TKQZRGameInfo g = TKQZRGameInfo::copyOf(src);
    EXPECT_EQ(g.zrgm_pedinfo, "P12");
    EXPECT_EQ(g.zrgm_showinfo, "SCR[2026-01-02|12|CAP_CPCCHS]");
    EXPECT_EQ(g.col_ctlevel, get_CntLevelColor(5));
    EXPECT_EQ(g.zrgm_chstype, 1);
    TKQZRGameInfo db;
    db.zrgm_seqid = "3~0~101~x~y";
    EXPECT_EQ(TKQZRGameInfo::copyOf(db).zrgm_pedinfo, ""); // a double-score game has none
}

TEST(ContestGame, UpdateOfAnotherGameOnlyResetsColoursAndCache)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRGameInfo src;
    src.zrgm_seqid = "3~0~5~12~d~x~1~4";
    src.zrgm_cntseqid = "2~0~5~12~d~t";
    TKQZRGameInfo g = TKQZRGameInfo::copyOf(src);
    // The cached text is filled by hand so that the refused update below has something to clear.
    g.zrgm_stdoffopk_showstr = "cached";
    // The game id stays the same and only the contest id differs, 13 against 12, yet the update
    // treats it as another game.
    TKQZRGameInfo other = src;
    other.zrgm_cntseqid = "2~0~5~13~d~t";
    other.zrgm_status = 5;
    // A refused update is not without effect: the status stays, but the cached text is emptied and
    // the stage colour goes back to the default.
    g.update_GmInfo(other);
    EXPECT_EQ(g.zrgm_status, 0);
    EXPECT_EQ(g.zrgm_stdoffopk_showstr, "");
    EXPECT_EQ(g.col_ctrndstg, KQ_CLDEFAULT);
    TKQZRGameInfo same = src;
    same.zrgm_status = 4;
    // The description in the incoming record must not be taken over, as it is built again from the
    // game's id.
    same.zrgm_showinfo = "ignored";
    g.update_GmInfo(same);
    EXPECT_EQ(g.zrgm_status, 4);
    EXPECT_EQ(g.col_ctrndstg, 0xE17100);
    EXPECT_EQ(g.zrgm_showinfo, "SCR[d|12|CAP_CPGO]");
}

// These static functions work from the id string alone, without a record. A chess type that is out
// of range or cannot be read falls back to 0, while an unreadable contest code gives -1.
TEST(ContestGame, IdOnlyOperations)
{
    TKQContestTestServices svc(kTemplates);
    EXPECT_EQ(TKQZRGameInfo::get_GmChsType("3~2~5~1~d"), 2);
    EXPECT_EQ(TKQZRGameInfo::get_GmChsType("3~7~5~1~d"), 0);
    EXPECT_EQ(TKQZRGameInfo::get_GmChsType("3~2~5~1"), 0); // fewer than five parts
    EXPECT_EQ(TKQZRGameInfo::get_GmCntType("3~0~44~1~d"), 6);
    EXPECT_EQ(TKQZRGameInfo::get_GmCntType("3~0~x~1~d"), -1);
    EXPECT_EQ(TKQZRGameInfo::get_GmShowStr("3~0~121~o~d~t~1~2"), ""); // staged contest
    EXPECT_EQ(TKQZRGameInfo::get_GmShowStr("3~0~5~1~d"), "ZRCNT_PSCAP");
    // The round is added in brackets when the id carries it. For code 61 the group letter goes in
    // front of the table, so round 2, group A and table 3 become R2 AT3.
    EXPECT_EQ(TKQZRGameInfo::get_GmShowStr("3~0~51~o~d~t~2"), "ZRCSMCT_TP_PSFANQI 【 R2 】");
    EXPECT_EQ(TKQZRGameInfo::get_GmShowStr("3~0~51~o~d"), "ZRCSMCT_TP_PSFANQI"); // round missing
    EXPECT_EQ(TKQZRGameInfo::get_GmShowStr("3~0~61~o~d~t~2~A~3"), "ZRCSMCT_TP_PSDBSDT 【 R2 AT3 】");
    EXPECT_EQ(TKQZRGameInfo::get_GmShowStr("3~0~91~o~d~t~2~3"), "ZRCSMCT_TP_PSITRDT 【 R2  T3 】");
    EXPECT_EQ(TKQZRGameInfo::get_GmShowStr("2~0~5~1~d"), "");
}

TEST(ContestGame, ResultStatusIconsAndColours)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRGameInfo g;
    g.zrgm_fstusnick = "ann";
    g.zrgm_sctusnick = "bob";
    const std::tuple<qint32, QString, QString> results[] = {
        {-1, "", ""},
        {1, "won:ann", "ann"},
        {2, "won:bob", "bob"},
        {3, "VRGM_RESTSTDOFF", "VRGM_RESTSTDOFF"},
        {4, "VRGM_RESTNOUSE", "VRGM_RESTNOUSE"},
        {7, "", ""},
    };
    // The record is reused with only the winner changed. Values 1 and 2 name a player, wrapped in
    // the template for the list and bare for the web; 3 and 4 give the same text in both; -1 and 7
    // give nothing.
    for (const auto& [winner, show, web] : results) {
        g.zrgm_winner = winner;
        EXPECT_EQ(g.get_GmResult_ShowStr(), show) << winner;
        EXPECT_EQ(g.get_GmResult_WebStr(), web) << winner;
    }
    g.zrgm_status = 4;
    EXPECT_EQ(g.get_StatusShowString(), "ROOM_GMPLAY");
    EXPECT_EQ(g.getColor_GmStus(), 0x0000FFu);
    g.zrgm_status = 1;
    EXPECT_EQ(g.get_StatusShowString(), "");
    EXPECT_EQ(g.getColor_GmStus(), 0x2F9315u);
    // Group 400 gives its own icon, 1000 + 400 = 1400. Group 399 does not, so the second player
    // falls back to the country number 86.
    g.zrgm_fstusgroup = 400;
    g.zrgm_sctusgroup = 399;
    g.zrgm_sctusctry = 86;
    EXPECT_EQ(g.get_FstUserIconIdx(), 1400);
    EXPECT_EQ(g.get_SctUserIconIdx(), 86);
    g.zrgm_cnttype = 16;
    EXPECT_EQ(g.getColor_CtType(), KQ_CLDEFAULT);
}

// ---- pairing entries ----

TEST(ContestPairing, OrderNumberIsTheLastPartOfTheGameId)
{
    TKQZRCntUsVsTableInfo e;
    e.usvt_gmid = "3~0~61~o~d~t~2~1~7";
    EXPECT_EQ(e.get_GmInCtOdSeqNo(), 7);
    // The second call checks that asking again gives the same number, and the changed ids below
    // check that an earlier 7 is not returned for a new id.
    EXPECT_EQ(e.get_GmInCtOdSeqNo(), 7);
    e.usvt_gmid = "3~0~61~x";
    EXPECT_EQ(e.get_GmInCtOdSeqNo(), -1);
    e.usvt_gmid.clear();
    EXPECT_EQ(e.get_GmInCtOdSeqNo(), -1);
}

TEST(ContestPairing, StatesResultsAndMemoLines)
{
    TKQContestTestServices svc(kTemplates);
    const std::pair<qint32, bool> resets[] = {{0, true},  {1, true},  {2, true}, {3, false},
                                              {4, false}, {5, false}, {8, true}, {6, false}};
    TKQZRCntUsVsTableInfo e;
    // One entry runs through the states in turn. Those from 0 to 2 and the bye, 8, can be reset; 3
    // to 6 cannot.
    for (auto [st, can] : resets) {
        e.usvt_gmstus = st;
        EXPECT_EQ(e.can_ReSetVtbGm(), can) << st;
    }
    e.usvt_usnick_1 = "ann";
    e.usvt_usnick_2 = "bob";
    e.usvt_usid_1 = "a1";
    e.usvt_usid_2 = "b2";
    e.usvt_gmstus = 5;
    e.usvt_winner = 2;
    EXPECT_EQ(e.get_gmStusShowString(), "won:bob");
    // The argument chooses the side: true asks for the winner and false for the loser. With winner
    // 2 that makes ann the loser and b2 the winner's id.
    EXPECT_EQ(e.get_VtRstUsNick(false), "ann");
    EXPECT_EQ(e.get_VtRstUsId(true), "b2");
    EXPECT_EQ(e.get_DscbNoteString_ForMemo(), "【 ann 】  VS  【 bob 】   { won:bob }  ");
    e.usvt_otherinfo = "late";
    EXPECT_EQ(e.get_DscbNoteString_ForMemo(), "【 ann 】  VS  【 bob 】   { won:bob }  [ late ]");
    // The status is still 5, so the game is over but has no winner: the judged text appears and
    // there is no winner's nick to return.
    e.usvt_winner = -1;
    EXPECT_EQ(e.get_rstShowString(), "ZRCNT_VTBST_6");
    EXPECT_EQ(e.get_VtRstUsNick(true), "");
    e.usvt_gmstus = 8;
    EXPECT_EQ(e.get_gmStusShowString(), "ZRCNT_VTBST_8");
    e.usvt_gmstus = 0;
    EXPECT_EQ(e.get_gmStusShowString(), "ZRCNT_VTBST_1");
    e.usvt_gmstus = 6;
    EXPECT_EQ(e.get_gmStusShowString(), "");

    TKQZRCntGrpVsTableInfo g;
    g.gpvt_grpname_1 = "G1";
    g.gpvt_bchname_1 = "B1";
    g.gpvt_grpname_2 = "G2";
    g.gpvt_bchname_2 = "B2";
    g.gpvt_gmstus = 8;
    EXPECT_EQ(g.get_DscbNoteString_ForMemo(), "【 G1( B1 ) 】  { ZRCNT_VTBST_8 }  ");
    g.gpvt_gmstus = 5;
    g.gpvt_winner = 1;
    g.gpvt_resscr = "3:2";
    // The result names the winning side by its bchname and not by its grpname, and the score
    // follows in brackets.
    EXPECT_EQ(g.get_rstShowString(), "won:B1 【 3:2 】");
    // Winner and status both change, so the line goes back to a plain state text, and the second
    // side, left out for the bye, appears again.
    g.gpvt_winner = 0;
    g.gpvt_gmstus = 1;
    EXPECT_EQ(g.get_DscbNoteString_ForMemo(), "【 G1( B1 ) 】  VS  【 G2( B2 ) 】   { ZRCNT_VTBST_2 }  ");
}

TEST(ContestPairing, UserIcons)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRCntUsVsTableInfo e;
    e.usvt_usgrpid_1 = 399;
    e.usvt_usctyid_1 = 86;
    e.usvt_usgrpid_2 = 400;
    qint32 a = 0, b = 0, w = 0;
    e.get_UserShowIconIdx(a, b, w);
    // Country 86 gives -1 here, whereas the game record above returns 86 for it. The later call
    // with 150 shows that other countries do get their number.
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 1400);
    EXPECT_EQ(w, -1);
    e.usvt_usctyid_1 = 150;
    e.usvt_gmstus = 5;
    e.usvt_winner = 1;
    e.get_UserShowIconIdx(a, b, w);
    // The third value repeats the icon of the winning side, here the first player's 150; without a
    // result it was -1 above.
    EXPECT_EQ(w, 150);
}

TEST(ContestPairing, LeagueParticipationKindAndGroupPairingResult)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRCntUserJSClrPtInfo p;
    p.cntseq_id = "2~1~23~d";
    p.set_cnttp();
    EXPECT_EQ(p.ctuspt_cntchess, 1);
    EXPECT_EQ(p.ctuspt_cnttype, 4);
    // The same object is parsed a second time. A parent league id does not fit, and both fields
    // must go to -1 instead of keeping 1 and 4 from before.
    p.cntseq_id = "1~1~1~2026";
    p.set_cnttp();
    EXPECT_EQ(p.ctuspt_cntchess, -1);
    EXPECT_EQ(p.ctuspt_cnttype, -1);

    TKQZRCntGroupPtInfo gp;
    gp.gpscrct_gpnm_1 = "G1";
    gp.gpscrct_gpnm_2 = "G2";
    gp.gpscrct_winner = 2;
    EXPECT_EQ(gp.get_GmResult_WebStr(), "won:G2");
    gp.gpscrct_winner = 0;
    EXPECT_EQ(gp.get_GmResult_WebStr(), "");
}

} // namespace

namespace {

TEST(ContestTexts, StageOrRoundOfTheLists)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRContestInfo league = TKQZRContestInfo::fromId("2~0~21~d");
    league.zrcnt_Isactive = true;
    league.zrcnt_nowstage = 1;
    EXPECT_EQ(league.get_CntStgOrRnd_ShowString(false), "ZRCNT_JSSTAGE_1_NM");
    // The argument selects between two texts of the same stage: false gives the one ending in _NM,
    // true the plain one.
    EXPECT_EQ(league.get_CntStgOrRnd_ShowString(true), "ZRCNT_JSSTAGE_1");
    TKQZRContestInfo gdb = TKQZRContestInfo::fromId("2~0~71~o~d~t");
    gdb.zrcnt_nowstage = 3;
    gdb.zrcnt_CtRound = 4;
    EXPECT_EQ(gdb.get_CsmCtSStr_Stage(), "ZRCNT_STAGE_GMING"); // a group two-side contest has no rounds
    TKQZRContestInfo prt = TKQZRContestInfo::fromId("2~0~91~o~d~t");
    prt.zrcnt_nowstage = 3;
    prt.zrcnt_CtRound = 4;
    // Stage 3 and round 4 are the same values as in the group contest above, but this kind shows
    // the round.
    EXPECT_EQ(prt.get_CntStgOrRnd_ShowString(false), "R4");
    prt.zrcnt_nowstage = 1;
    EXPECT_EQ(prt.get_CtStage_Color(), KQ_CLDEFAULT);
    prt.zrcnt_Isactive = true;
    prt.zrcnt_nowstage = 3;
    prt.zrcnt_stginfo = "x"; // one character: no line of its own
    EXPECT_EQ(prt.get_CntInfoLst().size(), 2);
    EXPECT_EQ(TKQZRContestInfo::fromId("2~0~5~1~d~t").get_CntInfoLst().size(), 0);
}

TEST(ContestTexts, LeagueOperations)
{
    TKQContestTestServices svc(kTemplates);
    TKQZRContestInfo c = TKQZRContestInfo::fromId("2~0~21~d");
    c.zrcnt_Isactive = true;
    // The list starts with a 7 so that replaced, emptied and untouched lists can be told apart in
    // the checks below.
    QList<qint32> ops{7};
    c.zrcnt_nowstage = 1;
    EXPECT_EQ(c.get_JSStageOpeString(ops), QStringList{"ZRCNT_OPE_STAGESTART"});
    EXPECT_EQ(ops, QList<qint32>{2});
    c.zrcnt_nowstage = 3;
    // With stage 3 not running two operations are offered, and their numbers, 1 and 2, are again
    // written in the order of the texts.
    c.zrcnt_stg_Isactive = false;
    EXPECT_EQ(c.get_JSStageOpeString(ops).size(), 2);
    EXPECT_EQ(ops, QList<qint32>({1, 2}));
    c.zrcnt_nowstage = 5;
    EXPECT_TRUE(c.get_JSStageOpeString(ops).isEmpty());
    EXPECT_TRUE(ops.isEmpty());
    TKQZRContestInfo scr = TKQZRContestInfo::fromId("2~0~5~1~d~t");
    ops = {7};
    EXPECT_TRUE(scr.get_JSStageOpeString(ops).isEmpty());
    EXPECT_EQ(ops, QList<qint32>{7}); // another kind leaves the numbers
    EXPECT_EQ(TKQZRContestInfo::get_JSALL_ShowInfo("1~1~2~2026~3~d"), "GRP[2026|3|CAP_CPCCHS]");
    EXPECT_EQ(TKQZRContestInfo::get_JSALL_ShowInfo("2~1~2~2026"), "");
}

TEST(ContestTexts, StagedContestNoteOnlyForAWellFormedId)
{
    TKQContestTestServices svc(kTemplates);
    // The callback joins its two arguments with a bar, so the result shows exactly which id and
    // name were passed to it.
    const auto html = [](const QString& id, const QString& name) { return id + "|" + name; };
    TKQZRContestInfo c = TKQZRContestInfo::fromId("2~0~121~alice~2026-01-02~10:00");
    c.zrcnt_name = "<b>Cup</b>";
    c.zrcnt_selfinct = c.zrcnt_stg_Isactive = true;
    c.zrcnt_nowstage = 3;
    EXPECT_EQ(c.get_SelfInPlg_GmingStr(html), "2~0~121~alice~2026-01-02~10:00|<b>Cup</b>");
    // The id is assigned directly, without parsing, so the kind and flags still qualify and only
    // the form of the id can cause the empty result.
    c.zrcnt_seqid = "2~0~121~a\")alert(1)~d~t"; // would break out of the script link
    EXPECT_EQ(c.get_SelfInPlg_GmingStr(html), "");
    // A well-formed id is put back first, which leaves the cleared zrcnt_selfinct as the sole
    // reason for the empty note.
    c.zrcnt_seqid = "2~0~121~alice~d~t";
    c.zrcnt_selfinct = false;
    EXPECT_EQ(c.get_SelfInPlg_GmingStr(html), "");
}

} // namespace
