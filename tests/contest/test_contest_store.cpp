// The contest store: copies kept and updated by id, cascading removal of a contest's
// pairings and games, ownership of the records the lists hand out (run under ASan
// in the sanitizer build).
#include "contest/CKQZRCntListMng.h"
#include "contest/CKQZRContestOBJ.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {

// Only the id is filled in. The store parses the type out of it when it keeps its copy, so a test
// sets further fields just where it checks them.
TKQZRContestInfo contest(const QString& id)
{
    TKQZRContestInfo c;
    c.zrcnt_seqid = id;
    return c;
}

// Room 0 and status 0 describe a game without a room, which the room queries leave out; pass both
// to make a game count there.
TKQZRGameInfo game(const QString& id, const QString& cntid, qint32 rmid = 0, qint32 status = 0)
{
    TKQZRGameInfo g;
    g.zrgm_seqid = id;
    g.zrgm_cntseqid = cntid;
    g.zrgm_rmid = rmid;
    g.zrgm_status = status;
    return g;
}

// The text of the ids matters: the contest type is read from their parts, so changing the third
// part changes which lists and splits the contest falls into.
const QString kGrpScr = "2~0~31~4~d~t";
const QString kPsScr = "2~0~5~9~d~t";

// A store with a group score contest (two pairings, three games) and a personal score
// contest (one game).
struct StoreFixture : ::testing::Test
{
    TKQContestTestServices svc;
    TKQZRCntListMng store;

    void SetUp() override
    {
        // After this setup the store holds two contests, two pairings and four games. The counts
        // expected in the tests below rest on these numbers.
        store.add_OneContestInfo(contest(kGrpScr));
        store.add_OneContestInfo(contest(kPsScr));
        for (const char* p : {"p1", "p2"}) {
            TKQZRCntGroupPtInfo gp;
            gp.gpscrct_vtpid = p;
            gp.gpscrct_seqid = kGrpScr;
            TKQZRCntGroupPtInfo* stored = store.add_OneGrpPtpInfo(gp);
            // The stage is written through the returned pointer, after the add, so it lands in the
            // stored record and not in the local gp. "p1" gets stage 1 and "p2" stage 2, which the
            // split by stage reads later.
            stored->gpscrct_stage = QString(p) == "p1" ? 1 : 2;
            // Adding a game does not tie it to a pairing; the link is a step of its own and takes
            // the two stored records, not the local copies.
            store.link_GrpPtpGame(*stored, store.add_OneGmInfo(game(QString("g_") + p, kGrpScr)));
        }
        // This game belongs to the group contest but to no pairing. Its room 12 is what the room
        // query reports.
        store.add_OneGmInfo(game("g_x", kGrpScr, 12, 3));
        store.add_OneGmInfo(game("g_ps", kPsScr, 15, 4));
    }
};

TEST_F(StoreFixture, AddingTwiceKeepsOneUpdatedRecord)
{
    TKQZRContestInfo again = contest(kPsScr);
    again.zrcnt_usercount = 6;
    // The pointer is taken before the second add, so the comparison below shows that the record is
    // updated in place and pointers already handed out keep working.
    TKQZRContestInfo* first = store.get_ContestInfo(kPsScr);
    EXPECT_EQ(store.add_OneContestInfo(again), first);
    EXPECT_EQ(first->zrcnt_usercount, 6);
    EXPECT_EQ(first->zrcnt_type, KQ_CNTKIND_PSSCR); // the stored copy has its id parsed
    EXPECT_EQ(store.contestCount(), 2);
    // The same game id with status 5 in place of 4: the count stays at the four games of the setup
    // and the new status is read back.
    TKQZRGameInfo g = game("g_ps", kPsScr, 15, 5);
    store.add_OneGmInfo(g);
    EXPECT_EQ(store.gameCount(), 4);
    EXPECT_EQ(store.get_GameInfo("g_ps")->zrgm_status, 5);
}

TEST_F(StoreFixture, DeletingAContestTakesItsPairingsAndGamesOnly)
{
    EXPECT_TRUE(store.del_OneContestInfo(kGrpScr));
    EXPECT_EQ(store.groupPairingCount(), 0);
    // Three of the four games carry the group contest's id and go with it, among them g_x, which
    // no pairing refers to. The personal contest's game stays.
    EXPECT_EQ(store.gameCount(), 1);
    EXPECT_NE(store.get_GameInfo("g_ps"), nullptr);
    // A second deletion finds nothing and reports false, so the result tells whether a contest was
    // removed.
    EXPECT_FALSE(store.del_OneContestInfo(kGrpScr));
}

TEST_F(StoreFixture, DeletingAGameDropsItFromItsPairing)
{
    // The pairing's pointer is held across the game's deletion and read again afterwards; the
    // pairing itself must stay where it is.
    TKQZRCntGroupPtInfo* p1 = store.get_GrpPtpInfo("p1");
    ASSERT_EQ(p1->gpscrct_gmrefs.size(), 1);
    EXPECT_TRUE(store.del_OneGmInfo("g_p1"));
    EXPECT_TRUE(p1->gpscrct_gmrefs.isEmpty()); // no pointer left to a freed game
    EXPECT_FALSE(store.del_OneGmInfo("g_p1"));
}

TEST_F(StoreFixture, ARepeatedPairingKeepsItsValuesButEmptiesItsGames)
{
    TKQZRCntGroupPtInfo gp;
    gp.gpscrct_vtpid = "p1";
    gp.gpscrct_seqid = kGrpScr;
    gp.gpscrct_winner = 2;
    // A game nested in the incoming record is a trap for the copy: it must reach neither the
    // stored pairing nor the store.
    gp.gpscrct_cntlist << game("inner", kGrpScr);
    TKQZRCntGroupPtInfo* stored = store.add_OneGrpPtpInfo(gp);
    EXPECT_EQ(stored, store.get_GrpPtpInfo("p1"));
    EXPECT_EQ(stored->gpscrct_winner, 2);
    EXPECT_TRUE(stored->gpscrct_gmrefs.isEmpty());
    EXPECT_TRUE(stored->gpscrct_cntlist.isEmpty()); // games are the store's, never copied in
    // Emptying the references does not delete the game. It stays in the store unlinked, so a
    // caller that adds a pairing again has to link its games again.
    EXPECT_NE(store.get_GameInfo("g_p1"), nullptr);
}

TEST_F(StoreFixture, RoomsAndScoreContestSplits)
{
    // The starting text shows that the query overwrites its output and does not append to it.
    QString rooms = "old";
    EXPECT_TRUE(store.Is_CntExistInRdyOrGmingRm(kPsScr, rooms));
    EXPECT_EQ(rooms, "15");
    // A second room of the same contest. Games g_x in room 12 and g_y in room 13 both have status
    // 3, and the rooms come back joined by a full-width comma.
    store.add_OneGmInfo(game("g_y", kGrpScr, 13, 3));
    EXPECT_TRUE(store.Is_CntExistInRdyOrGmingRm(kGrpScr, rooms));
    EXPECT_EQ(rooms, "12，13");
    // The narrower query leaves out status 3, so the same two rooms no longer count. The output is
    // emptied as well and keeps nothing of the former "12，13".
    EXPECT_FALSE(store.Is_CntExistInGmingRm(kGrpScr, rooms));
    EXPECT_EQ(rooms, "");
    EXPECT_FALSE(store.Is_CntExistInGmingRm("2~0~5~10~d~t"));

    // The pairings are split by the stage written in SetUp: p1 goes to the first list and p2 to
    // the second.
    QList<TKQZRCntGroupPtInfo*> s1, s2;
    store.get_GrpScrCntGpList(kGrpScr, s1, s2);
    ASSERT_EQ(s1.size(), 1);
    EXPECT_EQ(s1.first()->gpscrct_vtpid, "p1");
    ASSERT_EQ(s2.size(), 1);
    QList<TKQZRGameInfo*> r1, r2, r3;
    store.get_ScrCntGameList(kGrpScr, r1, r2, r3); // not a personal score contest
    EXPECT_TRUE(r1.isEmpty() && r2.isEmpty() && r3.isEmpty());
    store.get_ScrCntGameList(kPsScr, r1, r2, r3);
    EXPECT_EQ(r3.size(), 1); // round 0 goes with the third
}

TEST(ContestStore, UserContestsCascadeFromTheirSummary)
{
    TKQContestTestServices svc;
    TKQZRCntListMng store;
    const QString id = "2~0~61~alice~d~t";
    TKQZRCsmCntClrInfo full;
    full.zrcsmct_seqid = id;
    // The full record is stored without a summary. Deletion goes by the summary, so the next
    // checks find the record and its game untouched.
    store.add_OneCsmCntClrInfo(full);
    store.add_OneGmInfo(game("3~0~61~alice~d~t~1~1~1", id));
    EXPECT_FALSE(store.del_OneCsmContBaseInfo(id)); // no summary: nothing removed
    EXPECT_NE(store.get_CsmCntClrInfo(id), nullptr);
    EXPECT_EQ(store.gameCount(), 1);
    EXPECT_TRUE(store.get_CntGameList(id).isEmpty()); // neither summary nor contest

    // The game was added before its contest and still turns up now, so games are found by their
    // contest id at the time of the query and may arrive first.
    store.add_CsmContestInfo(contest(id));
    EXPECT_EQ(store.get_CntGameList(id).size(), 1);
    EXPECT_TRUE(store.del_OneCsmContBaseInfo(id));
    EXPECT_EQ(store.get_CsmCntClrInfo(id), nullptr);
    EXPECT_EQ(store.gameCount(), 0);
}

// The id of a deletion may be the stored contest's own, which goes with it: its games go
// too (the sanitizer build reads freed memory otherwise).
TEST(ContestStore, DeletingByTheStoredContestsOwnIdTakesItsGames)
{
    TKQContestTestServices svc;
    const QString id = "2~0~61~alice~d~t";
    // Both deletion paths run against the same data, each with a store of its own so that nothing
    // is left over from the other.
    for (const bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "custom contest" : "contest");
        TKQZRCntListMng store;
        TKQZRContestInfo* stored =
            custom ? store.add_CsmContestInfo(contest(id)) : store.add_OneContestInfo(contest(id));
        ASSERT_NE(stored, nullptr);
        store.add_OneGmInfo(game("3~0~61~alice~d~t~1~1~1", id));
        // A game of another contest shows that the cascade compares ids: it is the one game left
        // afterwards.
        store.add_OneGmInfo(game("3~0~62~bob~d~t~1~1~1", "2~0~62~bob~d~t"));
        EXPECT_TRUE(custom ? store.del_OneCsmContBaseInfo(stored->zrcnt_seqid)
                           : store.del_OneContestInfo(stored->zrcnt_seqid));
        EXPECT_EQ(store.gameCount(), 1);
        EXPECT_EQ(store.get_GameInfo("3~0~61~alice~d~t~1~1~1"), nullptr);
    }
}

TEST(ContestStore, OwnContestsAreDecidedByUserId)
{
    TKQContestTestServices svc;
    TKQZRCntListMng store;
    TKQZRContestInfo own = contest("2~0~51~alice~d~t"), over = contest("2~0~61~alice~d~t");
    TKQZRContestInfo noid = contest("2~0~71"); // too short to carry an owner id
    // The nickname matches the user's, yet the contest is not counted as his, because its id names
    // no owner. That is why two of the three are found.
    noid.zrcnt_csm_ownusnick = "Alice";
    over.zrcnt_nowstage = 99;
    store.add_CsmContestInfo(own);
    store.add_CsmContestInfo(over);
    store.add_CsmContestInfo(noid);
    const TKQZRCntListMng::TSelf self{"alice", "Alice"};
    EXPECT_EQ(store.get_AllCsmCntBSCInfo_SelfOwn(self).size(), 2);
    // With false the finished contest counts too, giving 2; with true the one at stage 99 is left
    // out, giving 1.
    EXPECT_EQ(store.get_AllSelfOwnCsmCnt_Cnt(self, false), 2);
    EXPECT_EQ(store.get_AllSelfOwnCsmCnt_Cnt(self, true), 1);
    // The same nickname without the id owns nothing.
    EXPECT_EQ(store.get_AllSelfOwnCsmCnt_Cnt({"mallory", "Alice"}, false), 0);
}

// The create limit counts the user's contests that are not over, of every type: at the
// limit he may create none, and the text names the limit.
TEST(ContestStore, TheCreateLimitCountsRunningContestsOfEveryType)
{
    TKQContestTestServices svc({{"ZRCSMCT_MSG_MAXCSMCUT", "at most %1%"}});
    struct Case
    {
        const char* what;
        QList<QPair<const char*, qint32>> own; // id and stage
        qint32 maxct;
        bool may;
    } cases[] = {
        {"none yet", {}, 3, true},
        {"two running", {{"2~0~51~alice~d~t~1", 2}, {"2~0~121~alice~d~t~2", 3}}, 3, true},
        {"three running, staged and multi-round among them",
         {{"2~0~51~alice~d~t~1", 2}, {"2~0~121~alice~d~t~2", 3}, {"2~0~91~alice~d~t~3", 2}},
         3,
         false},
        {"three, one over",
         {{"2~0~51~alice~d~t~1", 2}, {"2~0~81~alice~d~t~2", 99}, {"2~0~91~alice~d~t~3", 2}},
         3,
         true},
        {"someone else's do not count",
         {{"2~0~51~bob~d~t~1", 2}, {"2~0~61~bob~d~t~2", 2}, {"2~0~71~bob~d~t~3", 2}},
         3,
         true},
        {"a limit of one", {{"2~0~51~alice~d~t~1", 3}}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store for each case, since the count would otherwise take in the contests of the
        // cases before it.
        TKQZRCntListMng store;
        for (const auto& [id, stage] : c.own) {
            TKQZRContestInfo k = contest(id);
            k.zrcnt_nowstage = stage;
            store.add_CsmContestInfo(k);
        }
        // A leftover text shows that a permitted creation clears the reason, so a caller does not
        // show an old one.
        QString why = QStringLiteral("stale");
        // With a limit of 3, stages 2, 3 and 2 count as three and refuse, while 2, 99 and 2 count
        // as two and allow one more.
        EXPECT_EQ(store.is_SelfCanCrtMoreCt({"alice", "Alice"}, c.maxct, why), c.may);
        if (c.may) {
            EXPECT_TRUE(why.isEmpty());
        } else {
            EXPECT_EQ(why, QStringLiteral("at most %1").arg(c.maxct));
        }
    }
}

TEST(ContestStore, LeaguesAndTheirSubContests)
{
    TKQContestTestServices svc;
    TKQZRCntListMng store;
    store.add_OneContestInfo(contest("1~0~1~2026~1~d"));
    TKQZRContestInfo sub = contest("2~0~21~d");
    sub.zrcnt_prntseqid = "1~0~1~2026~1~d";
    // One sub contest is marked active and the other keeps the default; this is the sole
    // difference the flag of get_AllJSSubInfo acts on below.
    sub.zrcnt_Isactive = true;
    TKQZRContestInfo old = contest("2~0~22~d");
    old.zrcnt_prntseqid = sub.zrcnt_prntseqid;
    store.add_OneContestInfo(sub);
    store.add_OneContestInfo(old);
    EXPECT_EQ(store.get_AllJSInfo().size(), 1);
    EXPECT_EQ(store.get_AllJSInfo_ByTp(KQ_CNTKIND_PSJS).size(), 2);
    // False gives the active sub contest alone, true adds the inactive one.
    EXPECT_EQ(store.get_AllJSSubInfo(sub.zrcnt_prntseqid, false).size(), 1);
    EXPECT_EQ(store.get_AllJSSubInfo(sub.zrcnt_prntseqid, true).size(), 2);

    TKQZRGameInfo g = game("g", sub.zrcnt_seqid);
    g.zrgm_fstusid = "me";
    // A winner of -1 stands for a game still undecided, so its player counts as playing in this
    // contest.
    g.zrgm_winner = -1;
    store.add_OneGmInfo(g);
    EXPECT_TRUE(store.get_SelfInCtGaming(sub.zrcnt_seqid, "me"));
    EXPECT_FALSE(store.get_SelfInCtGaming(sub.zrcnt_seqid, "you"));
}

} // namespace
