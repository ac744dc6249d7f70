// The own group's branch records of group contests: a league entry and its players
// (own group and known branch only), and the fund's record of a branch's prize.
#include "groups/CKQGrpBranchCntRecords.h"
#include "groups/CKQUserGroup.h"

#include <gtest/gtest.h>

namespace {

// Group 401 with one branch, 7 "East", and the members ann and bob in it. Each table row builds
// its own fixture, so a branch changed by one case cannot affect the next.
struct TFixture
{
    TFixture()
    {
        group.group_id = 401;
        KQUsGrp_GUnit b;
        b.gunit_id = 7;
        b.gunit_name = "East";
        group.AddOneUnit(b);
        for (const char* id : {"ann", "bob"}) {
            KQUsGrp_GUser u;
            u.guser_id = QString::fromLatin1(id);
            // Name and id differ only in case, which lets a check tell which of the two a list
            // holds: winRecord turns the id "bob" into "BOB".
            u.guser_name = u.guser_id.toUpper();
            u.guser_gunit = 7;
            u.guser_ctype = "100";
            group.AddOneUser(u);
        }
        // Hooked up after the branch and the members are added, so nothing from the setup is
        // counted. The lambda holds this: a copied fixture would go on counting into the one it
        // was copied from.
        group.changed = [this] { ++changes; };
    }
    // The own user "me" is not added as a member; the round tests pass that id to scoreRound
    // themselves.
    TKQUserGroup group{{[](const QString&) { return false; }, [] { return QStringLiteral("me"); },
                        [] { return QStringLiteral("ME"); }, [] { return true; }, [](bool) {},
                        [] { return QStringLiteral("Default"); }}};
    int changes = 0;
};

} // namespace

TEST(GroupBranchRecords, LeagueEntriesOfTheOwnGroupOnly)
{
    struct Case
    {
        const char* name;
        qint32 grpid, bchid;
        bool changed;
    };
    // Each refused row differs from the accepted one in a single value, the group id or the branch
    // id.
    const Case cases[] = {
        {"own branch", 401, 7, true},
        {"another group", 402, 7, false},
        {"unknown branch", 401, 8, false},
        {"no group", 0, 7, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TFixture f;
        // The entry has to come first: leaguePlayersSet only fills an entry that already exists
        // for "sub1".
        EXPECT_EQ(TKQGrpBranchCntRecords::leagueEntered(f.group, k.grpid, k.bchid, "root", "sub1"), k.changed);
        EXPECT_EQ(TKQGrpBranchCntRecords::leaguePlayersSet(f.group, k.grpid, k.bchid, "sub1", {"ann"}), k.changed);
        // Each successful call notifies once, so an accepted row ends at 2 and a refused one at 0.
        EXPECT_EQ(f.changes, k.changed ? 2 : 0);
        const KQUsGrp_GUnit* b = f.group.getUnitRcd(7);
        ASSERT_TRUE(b);
        ASSERT_EQ(b->gunit_jscnt_list.size(), k.changed ? 1 : 0);
        if (k.changed) {
            const TKQZRCntGroupPtPInfo& e = b->gunit_jscnt_list.at(0);
            // The first id passed is the main contest's, the second the sub-contest's, and it is
            // the second by which the player list finds its entry. Entering also moves the status
            // from the -1 of a new record to 0.
            EXPECT_EQ(e.ctgrp_ctid_js, "root");
            EXPECT_EQ(e.ctgrp_ctid_clrct, "sub1");
            EXPECT_EQ(e.ctgrp_cntstus, 0);
            EXPECT_EQ(e.ctgrp_uslst, QStringList{"ann"});
        }
    }
    // Players for a league the branch has not entered change nothing.
    TFixture f;
    EXPECT_FALSE(TKQGrpBranchCntRecords::leaguePlayersSet(f.group, 401, 7, "other", {"ann"}));
    // Entering the same league again keeps one entry.
    TKQGrpBranchCntRecords::leagueEntered(f.group, 401, 7, "root", "sub1");
    TKQGrpBranchCntRecords::leagueEntered(f.group, 401, 7, "root", "sub1");
    EXPECT_EQ(f.group.getUnitRcd(7)->gunit_jscnt_list.size(), 1);
}

TEST(GroupBranchRecords, WinRecordOnlyWithAPrize)
{
    struct Case
    {
        const char* name;
        QString winmny;
        qint32 diamonds;
        bool recorded;
    };
    // The money comes as text. A record needs a positive number in it or a diamond count above
    // zero, so "0" with 3 diamonds is recorded while "x" or "-5" without diamonds is not.
    const Case cases[] = {
        {"money", "5000", 0, true},      {"diamonds", "0", 3, true},   {"nothing", "0", 0, false},
        {"not a number", "x", 0, false}, {"negative", "-5", 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TFixture f;
        KQUsGrp_GUnit* b = f.group.getUnitRcd(7);
        // Bob stands before ann although ann was added to the group first, so the expected names
        // prove that this list sets the order, not the member list.
        b->gunit_cnt_scr.ctgrp_uslst = {"bob", "gone", "ann"};
        const auto r =
            TKQGrpBranchCntRecords::winRecord(f.group, *b, "Level 2", 1, 3, k.winmny, k.diamonds, "2026-12-27");
        ASSERT_EQ(r.has_value(), k.recorded);
        if (!r)
            continue;
        EXPECT_EQ(r->wct_bchid, 7);
        EXPECT_EQ(r->wct_bchname, "East");
        EXPECT_EQ(r->wct_cttp, "Level 2");
        EXPECT_EQ(r->wct_mytp, 3);
        // The money text is kept as given: the diamonds row is recorded with "0".
        EXPECT_EQ(r->wct_count, k.winmny);
        EXPECT_EQ(r->wct_position, 1);
        EXPECT_EQ(r->wct_date, "2026-12-27");
        EXPECT_EQ(r->wct_uslst, (QStringList{"BOB", "ANN"})); // members only, in the list's order
    }
}

namespace {

// A pairing of the own branch 7 (on side `side`) against branch 3 of group 402, with one
// game between own and other players.
TKQZRCntGroupPtInfo pairing(int side, const QString& own, const QString& other)
{
    // Any side other than 1 puts the own branch second: pairing(2, "ann", "x") gives 402/3 against
    // 401/7, with x as first player and ann as second.
    TKQZRCntGroupPtInfo p;
    p.gpscrct_gpid_1 = side == 1 ? 401 : 402;
    p.gpscrct_gpbchid_1 = side == 1 ? 7 : 3;
    p.gpscrct_gpid_2 = side == 1 ? 402 : 401;
    p.gpscrct_gpbchid_2 = side == 1 ? 3 : 7;
    TKQZRGameInfo g;
    g.zrgm_fstusid = side == 1 ? own : other;
    g.zrgm_fstusgroup = side == 1 ? 401 : 402;
    g.zrgm_sctusid = side == 1 ? other : own;
    g.zrgm_sctusgroup = side == 1 ? 402 : 401;
    p.gpscrct_cntlist << g;
    return p;
}

} // namespace

TEST(GroupBranchRecords, AGroupScoreContestsRoundsSetTheOwnBranchsPart)
{
    const QList<TKQZRCntGroupPtInfo> none;
    struct Case
    {
        const char* name;
        qint32 round;
        bool continues;
        QList<TKQZRCntGroupPtInfo> round1, round2;
        // 4 stands both for a part newly set and for an old one left alone, which is why the
        // contest id is checked separately below.
        qint32 status; // the branch's part afterwards
        QStringList players;
        bool takesPart;
        qint32 stage;
        QString out; // the branch named in the lose notice
    };
    // In round 2 a branch missing from the second list ends at -1 either way; only with continues
    // set is "East" named as out.
    const Case cases[] = {
        {"round 1, the user plays", 1, false, {pairing(1, "me", "x")}, none, 4, {"me"}, true, 1, ""},
        {"round 1 on side 2, another plays", 1, false, {pairing(2, "ann", "x")}, none, 4, {"ann"}, false, 0, ""},
        {"on in round 2", 2, true, {pairing(1, "me", "x")}, {pairing(2, "me", "y")}, 4, {"me"}, false, 0, ""},
        {"out after round 1", 2, true, {pairing(1, "me", "x")}, none, -1, {}, false, 0, "East"},
        {"round 2 not yet on", 2, false, {pairing(1, "me", "x")}, none, -1, {}, false, 0, ""},
        {"no own pairing", 1, false, {}, none, 4, {}, false, 0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TFixture f;
        KQUsGrp_GUnit* b = f.group.getUnitRcd(7);
        ASSERT_TRUE(b);
        // A part of an earlier round, still in play.
        b->gunit_cnt_scr.ctgrp_ctid_clrct = "c0";
        b->gunit_cnt_scr.ctgrp_cntstus = 4;
        const auto r =
            TKQGrpBranchCntRecords::scoreRound(f.group, "me", "c1", k.round, k.continues, k.round1, k.round2);
        EXPECT_EQ(b->gunit_cnt_scr.ctgrp_cntstus, k.status);
        if (k.status == 4 && !k.round1.isEmpty()) {
            EXPECT_EQ(b->gunit_cnt_scr.ctgrp_ctid_clrct, QStringLiteral("c1"));
        }
        // An empty list in the table means the players are not checked, not that none are
        // expected.
        if (!k.players.isEmpty()) {
            EXPECT_EQ(b->gunit_cnt_scr.ctgrp_uslst, k.players);
        }
        // Only the round 1 rows report the user: in the third row "me" plays round 2, yet
        // takesPart is false and the stage 0.
        EXPECT_EQ(r.takesPart, k.takesPart);
        EXPECT_EQ(r.stageCode, k.stage);
        EXPECT_EQ(r.outBranch, k.out);
        // One notice a call, whether the branch goes on or drops out; without pairings nothing is
        // touched and none is sent.
        EXPECT_EQ(f.changes, k.round1.isEmpty() ? 0 : 1);
    }
}

TEST(GroupBranchRecords, AUserWhoPlaysBothRoundsGoesOnToStageTwo)
{
    TFixture f;
    // The round passed is still 1, but continues is set and "me" stands in both lists, so the
    // stage is 2 instead of the 1 a single round gives.
    const auto r = TKQGrpBranchCntRecords::scoreRound(f.group, "me", "c1", 1, true, {pairing(1, "me", "x")},
                                                      {pairing(1, "me", "y")});
    EXPECT_TRUE(r.takesPart);
    EXPECT_EQ(r.stageCode, 2);
    EXPECT_TRUE(r.outBranch.isEmpty());
}
