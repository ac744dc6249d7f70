// The rules of the league managers' window: the information page by selection, the stage
// and game operations a level offers, the checks before a level operation, and the
// deletions with their questions.
#include "contest/CKQZRCntMngRules.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {

// fromId builds the record from the id alone, and the two texts are set on the result afterwards.
// The defaults are non-empty, so a test passes its own only when it is about the texts.
TKQZRContestInfo league(const char* id, const char* all = "all", const char* stg = "stg")
{
    TKQZRContestInfo c = TKQZRContestInfo::fromId(QString::fromLatin1(id));
    c.zrcnt_allinfo = QString::fromLatin1(all);
    c.zrcnt_stginfo = QString::fromLatin1(stg);
    return c;
}

// A level of a league: personal (code 21) or group (41).
TKQZRContestInfo level(bool group, qint32 stage, bool active = true, bool stgActive = false, bool gmActive = false)
{
    TKQZRContestInfo v;
    // The third part of the parent id, 2 or 1, has to agree with the 41 or 21 in the level's own
    // id below. One flag switches both, so a record never mixes the two kinds.
    v.zrcnt_prntseqid = group ? QStringLiteral("1~0~2~2026~1~d") : QStringLiteral("1~0~1~2026~1~d");
    v.zrcnt_nowstage = stage;
    // The level code is written nowhere but in this id. LevelRowsAndCreationChoices still expects
    // the text of 21 in its first cell, so the code has to come out of the third part.
    v.set_ContestSeqID(group ? QStringLiteral("2~0~41~d") : QStringLiteral("2~0~21~d"));
    v.zrcnt_Isactive = active;
    v.zrcnt_stg_Isactive = stgActive;
    v.zrcnt_game_Isactive = gmActive;
    v.zrcnt_allinfo = QStringLiteral("level text");
    return v;
}

} // namespace

TEST(LeagueMngRules, InformationPageBySelection)
{
    // No texts are handed to the services here, so the expected strings are the text keys
    // themselves. A test that needs filled placeholders passes its own texts.
    TKQContestTestServices svc;
    const TKQZRContestInfo l = league("1~0~1~2026~1~d", "League text", "Stage text");
    const TKQZRContestInfo v = level(false, 2);
    struct Case
    {
        // The count matters here while no league is selected: 0 reports that there is nothing to
        // see and leaves sub empty, 2 asks for a selection in both all and sub.
        int leagues;
        const TKQZRContestInfo* league;
        const TKQZRContestInfo* level;
        QString all, stg, sub;
        // Updating depends on the league alone: it is already enabled in the third case, where the
        // level is null.
        bool upd;
    } cases[] = {
        {0, nullptr, nullptr, "ZRCNT_OPE_NOANYCTTOSEE", "", "", false},
        {2, nullptr, nullptr, "ZRCNT_OPE_IFPLSSELSEE", "", "ZRCNT_OPE_IFPLSSELSUBSEE", false},
        {2, &l, nullptr, "League text", "Stage text", "ZRCNT_OPE_IFPLSSELSUBSEE", true},
        {2, &l, &v, "League text", "Stage text", "level text", true},
    };
    for (const Case& c : cases) {
        const auto p = TKQZRCntMngRules::infoPage(c.leagues, c.league, c.level);
        EXPECT_EQ(p.all, c.all);
        EXPECT_EQ(p.stg, c.stg);
        EXPECT_EQ(p.sub, c.sub);
        EXPECT_EQ(p.updEnabled, c.upd) << c.all.toStdString();
    }
}

TEST(LeagueMngRules, StageAndGameOperationsOfALevel)
{
    TKQContestTestServices svc;
    struct Case
    {
        TKQZRContestInfo v;
        // Read with the cases below, 0 ends the running stage, 1 continues the ended one and 2
        // starts the next. The lists are compared whole, so the order of the codes counts too.
        QList<qint32> codes;
        // At most one of the two is true in a case. A running stage 3 with its games off gives
        // start, a running stage 4 with its games on gives over, and a running stage 2 gives
        // neither.
        bool start, over;
    } cases[] = {
        // Stage 1 offers only the start of stage 2.
        {level(false, 1), {2}, false, false},
        // A running stage can be ended; its games started or stopped at stage 3 and 4.
        {level(false, 3, true, true, false), {0}, true, false},
        {level(false, 4, true, true, true), {0}, false, true},
        {level(false, 2, true, true, false), {0}, false, false},
        // An ended stage: continue it or start the next.
        {level(false, 3, true, false, false), {1, 2}, false, false},
        // Group leagues never offer the game buttons.
        {level(true, 2, true, true, false), {0}, false, false},
        // An inactive level offers nothing.
        {level(false, 3, false, true, false), {}, false, false},
    };
    for (const Case& c : cases) {
        const auto s = TKQZRCntMngRules::stageLevel(&c.v);
        EXPECT_EQ(s.opCodes, c.codes) << c.v.zrcnt_nowstage;
        // Texts and codes are parallel lists. If their sizes differed, a position in the one could
        // no longer stand for the entry in the other.
        EXPECT_EQ(s.opTexts.size(), c.codes.size());
        EXPECT_EQ(s.opEnabled, !c.codes.isEmpty());
        EXPECT_EQ(s.gmStartEnabled, c.start) << c.v.zrcnt_nowstage;
        EXPECT_EQ(s.gmOverEnabled, c.over) << c.v.zrcnt_nowstage;
        // The memo is filled even for the inactive level that offers no operation. Only the null
        // level below leaves it empty.
        EXPECT_FALSE(s.memo.isEmpty());
    }
    const auto none = TKQZRCntMngRules::stageLevel(nullptr);
    EXPECT_TRUE(none.memo.isEmpty());
    EXPECT_FALSE(none.opEnabled || none.gmStartEnabled || none.gmOverEnabled);
}

TEST(LeagueMngRules, LevelChecksInTheirOrder)
{
    TKQContestTestServices svc;
    const TKQZRContestInfo l = league("1~0~1~2026~1~d");
    // The two levels differ in the active flag alone, so the different results of the last two
    // cases can come from nothing else.
    const TKQZRContestInfo on = level(false, 2), off = level(false, 2, false);
    struct Case
    {
        const TKQZRContestInfo* league;
        // Says whether a row is selected, apart from whether its record was found. Row false with
        // a null level asks for a selection, row true with a null level reports lost data, so the
        // row is checked first.
        bool row;
        const TKQZRContestInfo* level;
        bool pass;
        // An empty notice together with pass false is a silent refusal. It happens when the league
        // is missing, even though a row and an active level are given.
        QString notice;
    } cases[] = {
        {nullptr, true, &on, false, ""},
        {&l, false, nullptr, false, "ZRCNT_OPE_ENDONELELNOTE"},
        {&l, true, nullptr, false, "ZRCNT_OPE_DATALOSE"},
        {&l, true, &off, false, "ZRCNT_OPE_ENDONELELBEDEL"},
        {&l, true, &on, true, ""},
    };
    for (const Case& c : cases) {
        const auto ck = TKQZRCntMngRules::levelCheck(c.league, c.row, c.level);
        EXPECT_EQ(ck.pass, c.pass);
        EXPECT_EQ(ck.notice, c.notice);
    }
}

TEST(LeagueMngRules, DeletionsAndTheQuestionAskedFirst)
{
    // The placeholders are numbered: %1% takes the league and %2% the level. The last text uses
    // %2% first, which shows that they are filled by number and not by position.
    TKQContestTestServices svc({{"ZRCNT_OPE_DELJSSURE", "whole %1%"},
                                {"ZRCNT_OPE_DELALLLVSURE", "levels of %1%"},
                                {"ZRCNT_OPE_DELLVSURE", "level %2% of %1%"}});
    using D = TKQZRCntMngRules::TDelete;
    const TKQZRContestInfo ps = league("1~0~1~2026~1~d"), grp = league("1~0~2~2026~1~d");
    const TKQZRContestInfo v = level(false, 2);
    struct Case
    {
        D what;
        const TKQZRContestInfo* league;
        // The kind is not passed to deleteRequest. It has to be read from the league record, whose
        // ids here differ in the third part, 1 for personal and 2 for group.
        bool group;
        QString sub;
        // Each case sets exactly one of the three scopes: whole for the league, allsub for its
        // levels, or a level id in sub. Two at once would make the extent of the deletion
        // ambiguous.
        bool allsub, whole;
    } cases[] = {
        {D::League, &ps, false, "", false, true},
        {D::AllLevels, &ps, false, "", true, false},
        {D::OneLevel, &ps, false, "2~0~21~d", false, false},
        {D::League, &grp, true, "", false, true},
        {D::AllLevels, &grp, true, "", true, false},
    };
    for (const Case& c : cases) {
        // The level is passed in every case, so the League and AllLevels rows also prove that it
        // does not leak into the request.
        const auto r = TKQZRCntMngRules::deleteRequest(c.what, *c.league, &v);
        // The result is dereferenced below, so an empty one has to end the test here instead of
        // merely being reported.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->group, c.group);
        EXPECT_EQ(r->root, c.league->zrcnt_seqid);
        EXPECT_EQ(r->sub, c.sub);
        EXPECT_EQ(r->allsub, c.allsub);
        EXPECT_EQ(r->whole, c.whole);
    }
    // All levels sends no level id even with a level given; one level needs one.
    EXPECT_TRUE(TKQZRCntMngRules::deleteRequest(D::AllLevels, ps, &v)->sub.isEmpty());
    EXPECT_FALSE(TKQZRCntMngRules::deleteRequest(D::OneLevel, ps, nullptr));
    // A record that is not a league gives no request.
    EXPECT_FALSE(TKQZRCntMngRules::deleteRequest(D::League, v, nullptr));

    // Each deletion names what goes.
    const QString name = QStringLiteral("『 ") + ps.zrcnt_info + QStringLiteral(" 』");
    EXPECT_EQ(TKQZRCntMngRules::deleteQuestion(D::League, ps, nullptr), "whole " + name);
    EXPECT_EQ(TKQZRCntMngRules::deleteQuestion(D::AllLevels, ps, nullptr), "levels of " + name);
    EXPECT_EQ(TKQZRCntMngRules::deleteQuestion(D::OneLevel, ps, &v),
              "level 『 " + TKQZRContestInfo::get_CntGmLevelShowString(21) + " 』 of " + name);
}

TEST(LeagueMngRules, LevelRowsAndCreationChoices)
{
    TKQContestTestServices svc;
    TKQZRContestInfo v = level(false, 3);
    v.zrcnt_usercount = 12;
    const QStringList row = TKQZRCntMngRules::levelRow(v);
    // The cells are read by index below, so a shorter row must stop the test first.
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0], TKQZRContestInfo::get_CntGmLevelShowString(21));
    EXPECT_EQ(row[1], "12");
    EXPECT_EQ(row[2], v.get_JSStageShowString_US());

    // The first flag gives 0, the second gives 1, and with neither set the type falls to 2.
    EXPECT_EQ(TKQZRCntMngRules::createChessType(true, false), 0);
    EXPECT_EQ(TKQZRCntMngRules::createChessType(false, true), 1);
    EXPECT_EQ(TKQZRCntMngRules::createChessType(false, false), 2);
    EXPECT_EQ(TKQZRCntMngRules::createPreset(), "    ZRCNT_OPE_CRTNOTE");
}

TEST(LeagueMngRules, PairingRowsAndWhatMayBeMoved)
{
    TKQContestTestServices svc;
    TKQZRCntUsVsTableInfo e;
    e.usvt_usnick_1 = "Ann";
    e.usvt_usscr_1 = 3;
    e.usvt_usnick_2 = "Ben";
    e.usvt_usscr_2 = 1;
    e.usvt_otherinfo = "note";
    struct Case
    {
        // The sixth part is the group and the seventh the table. A numeric group becomes a letter,
        // so 1 gives A and 2 gives B, while X stays as it is.
        const char* gmid;
        qint32 status;
        QString group, table, second, secondScore;
    } cases[] = {
        {"3~0~21~d~t~2~7", 1, "B", "7", "Ben", "1"},
        {"3~0~21~d~t~X~7", 1, "X", "7", "Ben", "1"},
        {"3~0~21~d~t~2", 1, "", "", "Ben", "1"}, // six parts: no group, no table
        {"3~0~21~d~t~1~4", 8, "A", "4", "", ""}, // no second side
    };
    // One record serves all cases and only its id and status change. Ben and his score stay in it,
    // so the blanks at status 8 come from the rule and not from missing data.
    for (const Case& c : cases) {
        e.usvt_gmid = c.gmid;
        e.usvt_gmstus = c.status;
        const QStringList row = TKQZRCntMngRules::usPairRow(e);
        ASSERT_EQ(row.size(), 8);
        EXPECT_EQ(row[0], c.group) << c.gmid;
        EXPECT_EQ(row[1], c.table) << c.gmid;
        EXPECT_EQ(row[2], "Ann");
        EXPECT_EQ(row[4], c.second);
        EXPECT_EQ(row[5], c.secondScore);
        EXPECT_EQ(row[7], "note");
    }

    TKQZRCntGrpVsTableInfo g;
    g.gpvt_ctrnd = 2;
    g.gpvt_grpid_1 = 401;
    g.gpvt_bchname_1 = "North";
    g.gpvt_grpid_2 = 402;
    g.gpvt_bchname_2 = "South";
    // Stands in for the lookup of group names. It knows 401 only, so 402 shows that an unknown
    // group leaves its cell blank while the branch South still appears.
    const auto name = [](qint32 id) { return id == 401 ? QString("Club") : QString(); };
    EXPECT_EQ(TKQZRCntMngRules::grpPairRow(g, name).mid(0, 7),
              QStringList({"2", "North", "Club", "0", "South", "", "0"}));
    // Status 8 blanks the second side as a whole: branch, group and score, the cells 4 to 6 taken
    // by mid(4, 3).
    g.gpvt_gmstus = 8;
    EXPECT_EQ(TKQZRCntMngRules::grpPairRow(g, name).mid(4, 3), QStringList({"", "", ""}));

    for (qint32 st : {0, 1, 2, 3, 4, 5, 8}) {
        EXPECT_TRUE(TKQZRCntMngRules::canMovePair(false, st));
        // With the first argument true, statuses 0 to 3 may still be moved and 4, 5 and 8 may not.
        // With false the status plays no part.
        EXPECT_EQ(TKQZRCntMngRules::canMovePair(true, st), st < 4) << st;
    }
}

TEST(LeagueMngRules, PairingOperationOverTheListedEntries)
{
    TKQContestTestServices svc;
    // The codes are deliberately unlike their positions: combo 2 has to yield 5. Combo 7 lies
    // outside the four entries and is refused without a notice.
    const QList<qint32> codes = {0, 4, 5, 6};
    struct Case
    {
        QStringList ids;
        QList<qint32> statuses;
        int combo;
        bool send;
        QString notice;
        qint32 code;
    } cases[] = {
        {{"g1", "g2"}, {1, 1}, 2, true, "", 5},
        // Mixed statuses go only with the first operation (notes only).
        {{"g1", "g2"}, {1, 3}, 0, true, "", 0},
        {{"g1", "g2"}, {1, 3}, 1, false, "ZRCNT_VTBOPE_STNOTEQ", 0},
        {{}, {}, 0, false, "", 0},
        {{"g1"}, {1}, 7, false, "", 0},
    };
    for (const Case& c : cases) {
        const auto r = TKQZRCntMngRules::pairOperation(c.ids, c.statuses, c.combo, codes);
        EXPECT_EQ(r.send, c.send);
        EXPECT_EQ(r.notice, c.notice);
        // A refused operation promises nothing about ids and code, so they are compared only when
        // something is sent.
        if (c.send) {
            EXPECT_EQ(r.ids, c.ids);
            EXPECT_EQ(r.code, c.code);
        }
    }
}

TEST(LeagueMngRules, RosterAndStandings)
{
    TKQContestTestServices svc;
    // Roster: by rank when both have one, else by score, numbers as numbers.
    const QStringList r1 = {"", "a", "a", "30", "2"}, r2 = {"", "b", "b", "10", "10"}, r3 = {"", "c", "c", "9", ""};
    EXPECT_TRUE(TKQZRCntMngRules::rosterLess(r1, r2));
    EXPECT_FALSE(TKQZRCntMngRules::rosterLess(r2, r1));
    EXPECT_TRUE(TKQZRCntMngRules::rosterLess(r3, r1)) << "no rank: score 9 before 30";
    TKQZRCsmCntUserInfo u;
    u.csmctuser_nick = "Ann";
    u.csmctuser_id = "ann";
    u.csmctuser_score = 12;
    EXPECT_EQ(TKQZRCntMngRules::rosterRow(u), QStringList({"", "Ann", "ann", "12", ""}));
    // Standings: position, else score, both descending.
    const QStringList s1 = {"", "x", "x", "1", "9"}, s2 = {"", "y", "y", "3", "2"}, s3 = {"", "z", "z", "", "5"};
    EXPECT_TRUE(TKQZRCntMngRules::standingsLess(s2, s1));
    EXPECT_TRUE(TKQZRCntMngRules::standingsLess(s1, s3)) << "no position: score 9 before 5";
    TKQZRCntUntJSGrpInfo g;
    g.group_name = "Club";
    g.branch_name = "North";
    // A score of -1 stands for no score and must appear as an empty cell, not as a number.
    g.group_nowscore = -1;
    EXPECT_EQ(TKQZRCntMngRules::standingsRow(g), QStringList({"", "Club", "North", "", ""}));

    EXPECT_EQ(TKQZRCntMngRules::countCaption(0), "CAP_USNICK");
    EXPECT_EQ(TKQZRCntMngRules::countCaption(3), "CAP_USNICK ( 3 )");
}

TEST(LeagueMngRules, RosterButtonsByStageAndAnswersForTheSelectedLevel)
{
    TKQContestTestServices svc;
    struct Case
    {
        bool group;
        qint32 stage;
        // True when roster rows are already shown. At stage 3 this alone turns the roster button
        // off.
        bool rows;
        bool roster, results;
    } cases[] = {
        {false, 1, false, false, false}, // below stage 2 the roster button would send nothing
        {false, 2, false, true, false},  {false, 4, false, true, false},
        {false, 99, false, false, true}, {false, 3, true, false, false}, // rows shown: nothing to ask
        {true, 3, false, false, false},                                  // group levels have no roster
    };
    for (const Case& c : cases) {
        const TKQZRContestInfo v = level(c.group, c.stage);
        const auto b = TKQZRCntMngRules::rosterButtons(&v, c.rows);
        EXPECT_EQ(b.roster, c.roster) << c.stage;
        EXPECT_EQ(b.results, c.results) << c.stage;
    }
    EXPECT_FALSE(TKQZRCntMngRules::rosterButtons(nullptr, false).roster);
    const TKQZRContestInfo v = level(false, 3);
    // The id that comes with an answer must equal that of the selected level. An answer for 22 is
    // rejected while 21 is selected, and with no selection none fits.
    EXPECT_TRUE(TKQZRCntMngRules::rosterIsFor("2~0~21~d", &v));
    EXPECT_FALSE(TKQZRCntMngRules::rosterIsFor("2~0~22~d", &v));
    EXPECT_FALSE(TKQZRCntMngRules::rosterIsFor("2~0~21~d", nullptr));
}
