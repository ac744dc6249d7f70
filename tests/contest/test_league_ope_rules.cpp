// The rules of the participants' league window: which lists take a contest and in what
// order, the rows of pairings and scores, the checks of a search, when the own record is
// asked for again, the details' texts and the roster requests a level offers.
#include "contest/CKQZRCntOpeRules.h"

#include "KQContestTestLang.h"
#include "contest/CKQZRContestOBJ.h"

#include <gtest/gtest.h>

namespace {

// The stage and the active flag are set after fromId, because it returns a whole new record that
// would replace them.
TKQZRContestInfo contest(const char* id, qint32 stage = 2)
{
    TKQZRContestInfo c = TKQZRContestInfo::fromId(QString::fromLatin1(id));
    c.zrcnt_nowstage = stage;
    c.zrcnt_Isactive = true;
    return c;
}

// Both players are always filled in, whatever the status, so a blank second side in a row is the
// work of the row rule.
TKQZRCntUsVsTableInfo pair(const char* gmid, qint32 status)
{
    TKQZRCntUsVsTableInfo e;
    e.usvt_gmid = QString::fromLatin1(gmid);
    e.usvt_usid_1 = QStringLiteral("ann");
    e.usvt_usnick_1 = QStringLiteral("Ann");
    e.usvt_usscr_1 = 3;
    e.usvt_usid_2 = QStringLiteral("ben");
    e.usvt_usnick_2 = QStringLiteral("Ben");
    e.usvt_usscr_2 = 2;
    e.usvt_gmstus = status;
    e.usvt_otherinfo = QStringLiteral("Room 4");
    return e;
}

const char kGame7[] = "3~0~21~2026-03-01~2~3~5"; // group 3 (C), table 5

} // namespace

TEST(LeagueOpeRules, ContestKindsGoToTheirListsInChessAndLevelOrder)
{
    TKQContestTestServices svc;
    using R = TKQZRCntOpeRules;
    struct Case
    {
        qint32 type;
        // The lists are bits joined with |, so one contest can belong to several at once. 0 means
        // that no list takes it.
        unsigned lists;
    } cases[] = {
        {KQ_CNTKIND_PSSCR, R::PersonalInfo},
        {KQ_CNTKIND_PSJS, R::PersonalInfo | R::PersonalPairs | R::PersonalRoster},
        {KQ_CNTKIND_GRPSCR, R::GroupInfo},
        {KQ_CNTKIND_GRPJS, R::GroupInfo | R::GroupPairs},
        // Leagues themselves, double-score and custom contests appear nowhere.
        {KQ_CNTKIND_PSJS_ROOT, 0},
        {KQ_CNTKIND_GRPJS_ROOT, 0},
        {KQ_CNTKIND_DBSCR, 0},
        {KQ_CNTKIND_CSM_FQ, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::listsOf(c.type), c.lists) << c.type;

    // In the second order level 21 is below 24, yet the result is false because chess type 1 comes
    // after 0. Two equal contests must also give false, as a sort comparison has to be strict.
    struct Order
    {
        qint32 chessA, levelA, chessB, levelB;
        bool less;
    } orders[] = {
        {0, 22, 1, 21, true}, // chess type first
        {1, 21, 0, 24, false},
        {0, 21, 0, 22, true}, // then the level
        {0, 22, 0, 22, false},
    };
    for (const Order& o : orders) {
        TKQZRContestInfo a, b;
        a.zrcnt_chstype = o.chessA;
        a.zrcnt_level = o.levelA;
        b.zrcnt_chstype = o.chessB;
        b.zrcnt_level = o.levelB;
        EXPECT_EQ(R::contestLess(a, b), o.less) << o.chessA << " " << o.levelA << " " << o.chessB << " " << o.levelB;
    }
    // The helper sets no level field, so the level text in the first cell has to come from the 21
    // in the id.
    TKQZRContestInfo v = contest("2~0~21~2026-03-01");
    v.zrcnt_info = QStringLiteral("Spring");
    const QStringList row = R::contestRow(v);
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0], TKQZRContestInfo::get_CntGmLevelShowString(21));
    EXPECT_EQ(row[1], "Spring");
    EXPECT_EQ(row[2], v.get_JSStageShowString_US());
}

TEST(LeagueOpeRules, PairingRows)
{
    TKQContestTestServices svc;
    using R = TKQZRCntOpeRules;
    // The status texts are taken from the records themselves, so the rows are checked without
    // fixing the wording of a status here.
    const QString st1 = pair(kGame7, 1).get_gmStusShowString();
    const QString st8 = pair(kGame7, 8).get_gmStusShowString();
    struct Case
    {
        TKQZRCntUsVsTableInfo e;
        // An optional tells a missing row from a row of empty cells. nullopt is expected only
        // where the game id is empty.
        std::optional<QStringList> level; // the level's pairing page
        // The own page leaves out the asking player and both scores and names only the opponent,
        // found by comparing ids: ann sees Ben, ben sees Ann. Unlike the level's page it keeps the
        // opponent at status 8.
        std::optional<QStringList> asAnn; // the own page of ann
        std::optional<QStringList> asBen; // the own page of ben
    } cases[] = {
        {pair(kGame7, 1), QStringList{"C", "5", "Ann", "3", "Ben", "2", st1},
         QStringList{"", "C", "5", "Ben", st1, "Room 4"}, QStringList{"", "C", "5", "Ann", st1, "Room 4"}},
        // Status 8: no second player on the level's page.
        {pair(kGame7, 8), QStringList{"C", "5", "Ann", "3", "", "", st8},
         QStringList{"", "C", "5", "Ben", st8, "Room 4"}, QStringList{"", "C", "5", "Ann", st8, "Room 4"}},
        // An id of six parts: no group or table.
        {pair("3~0~21~2026-03-01~2~3", 1), QStringList{"", "", "Ann", "3", "Ben", "2", st1},
         QStringList{"", "", "", "Ben", st1, "Room 4"}, QStringList{"", "", "", "Ann", st1, "Room 4"}},
        // No game id: no row anywhere.
        {pair("", 1), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The status is part of the label because the first two cases share one game id.
        const std::string name = c.e.usvt_gmid.toStdString() + " " + std::to_string(c.e.usvt_gmstus);
        // Comparing the optionals directly checks the presence of a row and its cells in one step,
        // with no dereference of an empty result.
        EXPECT_EQ(R::usPairRow(c.e), c.level) << name;
        EXPECT_EQ(R::ownPairRow(c.e, QStringLiteral("ann")), c.asAnn) << name;
        EXPECT_EQ(R::ownPairRow(c.e, QStringLiteral("ben")), c.asBen) << name;
    }

    TKQZRCntGrpVsTableInfo g;
    g.gpvt_ctrnd = 2;
    g.gpvt_bchname_1 = "North";
    g.gpvt_grpname_1 = "Club A";
    g.gpvt_gpscr_1 = 4;
    g.gpvt_bchname_2 = "South";
    g.gpvt_grpname_2 = "Club B";
    g.gpvt_gpscr_2 = 1;
    g.gpvt_gmstus = 1;
    EXPECT_EQ(R::grpPairRow(g),
              QStringList({"", "2", "North", "Club A", "4", "South", "Club B", "1", g.get_gmStusShowString()}));
    // Only the status changes, so the second branch, group and score go blank while the first side
    // and the status text stay.
    g.gpvt_gmstus = 8;
    EXPECT_EQ(R::grpPairRow(g), QStringList({"", "2", "North", "Club A", "4", "", "", "", g.get_gmStusShowString()}));
    // Without any pairing the page says so, and with some it asks for a selection.
    EXPECT_EQ(R::pairPageNote(0), "ZRCNT_PSOPE_CNTNOVTIF");
    EXPECT_EQ(R::pairPageNote(3), "ZRCNT_PSOPE_SELVTBSEIF");
}

TEST(LeagueOpeRules, ScoresAndShapes)
{
    TKQContestTestServices svc;
    using R = TKQZRCntOpeRules;
    TKQZRCntUserJSClrPtInfo r;
    // The six counters differ enough to expose a swapped row or column: 2, 1, 0 belong to the
    // stage row and 7, 3, 1 to the total. A count of 0 is written as "0", not left blank.
    r.cuser_winct_stg = 2;
    r.cuser_filct_stg = 1;
    r.cuser_stfct_stg = 0;
    r.cuser_winct_all = 7;
    r.cuser_filct_all = 3;
    r.cuser_stfct_all = 1;
    EXPECT_EQ(R::scoreRows(r),
              QList<QStringList>({{"ZRCNT_PSOPE_CNTSTGSCR", "2", "1", "0"}, {"ZRCNT_PSOPE_CNTALLSCR", "7", "3", "1"}}));
    struct Case
    {
        // 0 is where the two texts part: it is a real score but no rank. -1 is blank in both.
        qint32 value;
        QString score, rank;
    } cases[] = {{-1, "", ""}, {0, "0", ""}, {12, "12", "12"}};
    for (const Case& c : cases) {
        EXPECT_EQ(R::scoreText(c.value), c.score) << c.value;
        EXPECT_EQ(R::rankText(c.value), c.rank) << c.value;
    }
}

TEST(LeagueOpeRules, SearchChecksComeBeforeTheRequest)
{
    // %1% receives the text as searched, so the same user is reported as Bob or as bob7 depending
    // on the way of the search.
    TKQContestTestServices svc({{"ZRCNT_PSOPE_SUSREEQUAL", "%1% is shown"}});
    struct Case
    {
        QString text;
        // Chooses which half of each pair is compared, nickname or id. That is why me01 is refused
        // as an id but sent as a nickname.
        bool byNick;
        bool send;
        QString notice;
        QString sentText;
    } cases[] = {
        {"", true, false, "ZRCNT_PSOPE_SUSEMPSDATA", ""},
        {"   ", false, false, "ZRCNT_PSOPE_SUSEMPSDATA", ""},
        // Oneself, by the own nickname or id, trimmed.
        {" Me ", true, false, "ZRCNT_PSOPE_CNOTSCHSEF", ""},
        {"me01", false, false, "ZRCNT_PSOPE_CNOTSCHSEF", ""},
        // The own id searched as a nickname is someone else's nickname.
        {"me01", true, true, "", "me01"},
        // The last shown user again, compared in the way searched.
        {"Bob", true, false, "Bob is shown", ""},
        {"bob7", false, false, "bob7 is shown", ""},
        {"bob7", true, true, "", "bob7"},
        {"bob", true, true, "", "bob"}, // exact comparison
        {" carol ", false, true, "", "carol"},
    };
    for (const Case& c : cases) {
        // The last four arguments are the own id and nickname, then the id and nickname of the
        // user shown last. The text is trimmed before it is compared, so " Me " still counts as
        // oneself.
        const TKQZRCntOpeRules::TSearch s = TKQZRCntOpeRules::search(c.text, c.byNick, "me01", "Me", "bob7", "Bob");
        EXPECT_EQ(s.send, c.send) << c.text.toStdString();
        EXPECT_EQ(s.notice, c.notice) << c.text.toStdString();
        // Text and byId have a meaning only for a search that is sent, so refused cases do not
        // check them.
        if (c.send) {
            EXPECT_EQ(s.text, c.sentText);
            EXPECT_EQ(s.byId, !c.byNick);
        }
    }
    // One match is enough: the first call agrees only in the id, the second only in the nickname.
    EXPECT_TRUE(TKQZRCntOpeRules::answerIsOwn("me01", "Other", "me01", "Me"));
    EXPECT_TRUE(TKQZRCntOpeRules::answerIsOwn("x", "Me", "me01", "Me"));
    EXPECT_FALSE(TKQZRCntOpeRules::answerIsOwn("bob7", "Bob", "me01", "Me"));
    EXPECT_EQ(TKQZRCntOpeRules::searchTitle("bob7", "Bob"), " Bob ( bob7 ) ");
}

TEST(LeagueOpeRules, DetailsOfAParticipation)
{
    TKQContestTestServices svc({{"ZRCNT_PSOPE_USJSENTED", "%1% left at %2%"},
                                {"ZRCNT_PSOPE_USJSENTED_SELF", "left at %1%"},
                                {"ZRCNT_PSOPE_NOANYJSUF", "%1% plays nowhere"}});
    using R = TKQZRCntOpeRules;
    // The own record is asked for again at a personal level from stage 4 on, once a stage.
    struct Refresh
    {
        const char* id;
        // seen is the stage stored in the own record. Stage 5 with 4 seen asks, stage 4 with 4
        // seen does not, so an answer that stores the current stage ends the asking until the next
        // one.
        qint32 stage, seen;
        bool ask;
    } refreshes[] = {
        {"2~0~21~d", 4, 0, true},  {"2~0~21~d", 5, 4, true},  {"2~0~21~d", 4, 4, false},
        {"2~0~21~d", 3, 0, false}, {"2~0~41~d", 4, 0, false},
    };
    for (const Refresh& c : refreshes) {
        TKQZRCntUserJSClrPtInfo r;
        r.cuser_cntstage_now = c.seen;
        EXPECT_EQ(R::refreshOwn(contest(c.id, c.stage), r), c.ask) << c.id << " " << c.stage << " " << c.seen;
    }

    TKQZRCntUserJSClrPtInfo r;
    r.cuser_isctactv = true;
    const QStringList lines{"info 1", "info 2"};
    // The memo puts this line between the status and the details, with an empty line on either
    // side. The status itself is therefore the second entry, index 1.
    const QString rule = "=========";
    EXPECT_EQ(R::detailMemo(r, QString(), lines),
              QStringList({"", "ZRCNT_PSOPE_USINJSING", "", rule, "", "info 1", "info 2"}));
    r.cuser_isctactv = false;
    // The stage of leaving is used once the active flag is off. An empty name picks the _SELF
    // text, where the stage is %1%, while a given name takes %1% and moves the stage to %2%.
    r.cuser_inlosstg = 3;
    const QString stage = get_CntStageShowStr(3);
    // value(1) returns an empty string when the list is too short, so a missing status line fails
    // the comparison instead of reading out of range.
    EXPECT_EQ(R::detailMemo(r, QString(), {}).value(1), "left at " + stage);
    EXPECT_EQ(R::detailMemo(r, "Bob", {}).value(1), "Bob left at " + stage);

    // The first argument true means there is nothing to select, and the name then picks between
    // oneself and another user. With false the name is ignored and a selection is asked for.
    EXPECT_EQ(R::noSelection(true, QString()), "ZRCNT_PSOPE_NOANYJSUF_SELF");
    EXPECT_EQ(R::noSelection(true, "Bob"), "Bob plays nowhere");
    EXPECT_EQ(R::noSelection(false, "Bob"), "ZRCNT_PSOPE_USIFTOSEL");
}

TEST(LeagueOpeRules, RosterRequestsOfALevel)
{
    TKQContestTestServices svc;
    struct Case
    {
        const char* id;
        qint32 stage;
        bool rows;
        bool roster, results; // the buttons
        // These two look at the level only. In the fourth case the rows hide the roster button,
        // yet asking for the roster stays allowed, so the button state must not be used in place
        // of this check.
        bool askRoster, askResults;
    } cases[] = {
        {"2~0~21~d", 1, false, false, false, false, false},
        {"2~0~21~d", 3, false, false, false, false, false}, // below stage 4 neither
        {"2~0~21~d", 4, false, true, false, true, false},
        {"2~0~21~d", 4, true, false, false, true, false}, // rows shown: no button
        {"2~0~21~d", 99, false, false, true, false, true},
        {"2~0~41~d", 4, false, false, false, false, false}, // group levels have none
    };
    for (const Case& c : cases) {
        const TKQZRContestInfo v = contest(c.id, c.stage);
        const TKQZRCntOpeRules::TRosterButtons b = TKQZRCntOpeRules::rosterButtons(&v, c.rows);
        EXPECT_EQ(b.roster, c.roster) << c.id << " " << c.stage;
        EXPECT_EQ(b.results, c.results) << c.id << " " << c.stage;
        // Roster and results exclude each other: stage 4 allows only the roster, stage 99 only the
        // results.
        EXPECT_EQ(TKQZRCntOpeRules::canAskRoster(&v), c.askRoster) << c.id << " " << c.stage;
        EXPECT_EQ(TKQZRCntOpeRules::canAskResults(&v), c.askResults) << c.id << " " << c.stage;
    }
    // A null level has to be answered with false by the buttons and by the check alike, so a
    // caller without a selection may ask directly.
    EXPECT_FALSE(TKQZRCntOpeRules::rosterButtons(nullptr, false).roster);
    EXPECT_FALSE(TKQZRCntOpeRules::canAskRoster(nullptr));
}
