// The own-group model: roles from the three-character role text, the tree order,
// online counts under repeated events, branch changes, and the level score ranges.
#include "contest/CKQZRContestDftRuleObj.h"
#include "groups/CKQUserGroup.h"
#include "KQGroupSamples.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// The default role "100" is a normal user, the only role in the table below for which
// usType_IsNmUser holds.
KQUsGrp_GUser member(const QString& id, qint32 bch, const QString& role = "100", qint32 sex = 0)
{
    return kqSampleMember(id, bch, role, sex);
}

KQUsGrp_GUnit branch(qint32 id, const QString& name, qint32 level = 1, qint32 chs = 0)
{
    return kqSampleBranch(id, name, level, chs);
}

// Supplies the group with its callbacks. They capture this, so a fixture must stay where it was
// built and not be copied or moved. The own user "me" counts as online without being in the online
// set.
struct TFixture
{
    QSet<QString> online;
    TKQUserGroup group{{[this](const QString& id) { return online.contains(id); }, [] { return QStringLiteral("me"); },
                        [] { return QStringLiteral("ME"); }, [] { return true; }, [this](bool on) { ownDp = on; },
                        [] { return QStringLiteral("Default"); }}};
    // Written by the group through its callback when the own user's role changes, as the branch
    // test checks.
    bool ownDp = false;
};

} // namespace

TEST(UserGroupRoles, PredicatesSettersAndIcons)
{
    struct TCase
    {
        QString role;
        bool bh, dp, crt, normal;
        int iconOnlineSex0;
    };
    // The text is read by position, and missing characters count as not set, so "2" acts like
    // "200". "111" is not normal despite its leading 1, and its icon 5 shows that usType_IsCrt
    // wins over usType_IsDpMng, whose icon is 6. Without any role the icon is -1.
    const TCase cases[] = {
        {"100", false, false, false, true, 8},   {"010", false, true, false, false, 6},
        {"000", false, false, false, false, -1}, {"200", true, false, false, false, 7},
        {"111", false, true, true, false, 5},    {"", false, false, false, false, -1},
        {"2", true, false, false, false, 7},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.role.toStdString());
        KQUsGrp_GUser u = member("a", 0, c.role);
        // The icons in the table are those of an online member, so the flag must be set before
        // get_UsImgIdx is called.
        u.guser_iscnt = true;
        EXPECT_EQ(u.usType_IsBhMng(), c.bh);
        EXPECT_EQ(u.usType_IsDpMng(), c.dp);
        EXPECT_EQ(u.usType_IsCrt(), c.crt);
        EXPECT_EQ(u.usType_IsNmUser(), c.normal);
        EXPECT_EQ(u.get_UsImgIdx(), c.iconOnlineSex0);
    }
    KQUsGrp_GUser u = member("a", 0, "100", 1);
    EXPECT_EQ(u.get_UsImgIdx(), 20); // offline, other sex, normal
    struct TSet
    {
        QString from;
        bool deputy, on;
        QString to;
    };
    // The first character holds 1 or 2, the second 0 or 1. Setting the second on "100" clears the
    // 1 and gives "010", while a leading 2 survives: "200" becomes "210". Taking away the last
    // role falls back to normal, "010" to "100". An empty text stays empty.
    const TSet sets[] = {
        {"200", true, true, "210"},  {"010", true, false, "100"}, {"100", true, true, "010"},
        {"210", true, false, "200"}, {"100", false, true, "200"}, {"210", false, false, "110"},
        {"", true, true, ""},
    };
    for (const TSet& s : sets) {
        KQUsGrp_GUser m = member("a", 0, s.from);
        if (s.deputy)
            m.usSet_DpMng(s.on);
        else
            m.usSet_BhMng(s.on);
        EXPECT_EQ(m.guser_ctype, s.to) << s.from.toStdString();
    }
}

TEST(UserGroupTree, RebuildOrdersBranchesAndMembersAndCountsMembersOnce)
{
    TFixture f;
    // Must be filled before IniKQGroup, which asks for each member's state while it builds the
    // tree.
    f.online = {"b", "d"};
    // The input holds the awkward cases together: branch 2 given twice, member d given twice, and
    // x in branch 9, which does not exist.
    const QString cap = f.group.IniKQGroup(400, "Club", 1, {branch(2, "North"), branch(5, "South"), branch(2, "again")},
                                           {member("a", 2), member("b", 2), member("me", 2), member("c", 0),
                                            member("d", 5), member("d", 5), member("x", 9)});
    // Branch 0 is there without being passed in, and the second branch 2 adds no node.
    EXPECT_EQ(f.group.treeBranches(), QList<qint32>({0, 2, 5}));
    // The own user comes first, then online members, then offline ones, so b moves ahead of a.
    EXPECT_EQ(f.group.treeMembers(2), QStringList({"me", "b", "a"}));
    EXPECT_EQ(f.group.treeMembers(5), QStringList({"d"}));
    // Six members (d once, x without a node), three online (me, b, d).
    EXPECT_EQ(cap, "Club ( 3 / 6 )");
    // Having no node in the tree does not lose the member: x can still be found by id.
    EXPECT_NE(f.group.getUserRcd("x"), nullptr);

    TFixture empty;
    EXPECT_EQ(empty.group.IniKQGroup(401, "Empty", 1, {branch(3, "B")}, {}), "Empty ( 0 / 0 )");
    EXPECT_EQ(empty.group.treeBranches(), QList<qint32>({0, 3}));
}

TEST(UserGroupTree, RepeatedComingAndGoingCountsEachMemberOnce)
{
    TFixture f;
    f.group.IniKQGroup(400, "Club", 1, {branch(2, "North")}, {member("me", 2), member("a", 2), member("b", 2)});
    // Nobody is in the online set, so the 1 is the own user.
    EXPECT_EQ(f.group.UsCount_Cnt, 1);
    struct TStep
    {
        const char* what;
        bool in;
        QString id;
        int online;
        QStringList order;
    };
    // The steps run on one group and build on each other, so their order matters. A member who
    // comes goes directly behind the own user, ahead of those already online; one who leaves goes
    // to the end. A repeated event changes neither count nor order, and the unknown zz is ignored.
    const TStep steps[] = {
        {"a comes", true, "a", 2, {"me", "a", "b"}},
        {"a comes again", true, "a", 2, {"me", "a", "b"}},
        {"b comes: behind the own user", true, "b", 3, {"me", "b", "a"}},
        {"a goes to the end", false, "a", 2, {"me", "b", "a"}},
        {"a goes again", false, "a", 2, {"me", "b", "a"}},
        {"an unknown user", true, "zz", 2, {"me", "b", "a"}},
    };
    for (const TStep& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.in)
            f.group.InCome_GrpUser(s.id);
        else
            f.group.OutLeave_GrpUser(s.id);
        EXPECT_EQ(f.group.UsCount_Cnt, s.online);
        EXPECT_EQ(f.group.treeMembers(2), s.order);
    }
    EXPECT_EQ(f.group.get_GrpShowCap(), "Club (2/3)");
}

TEST(UserGroupTree, BranchesAndMovesKeepTheTreeAndRoles)
{
    TFixture f;
    f.online = {"m"};
    f.group.IniKQGroup(400, "Club", 1, {branch(2, "North")},
                       {member("me", 0), member("m", 2, "200"), member("c", 0, "101")});
    f.group.bhAdmin_set(2, "m");
    // Id 0 belongs to the default branch, so it can be neither added, renamed nor, further down,
    // deleted.
    EXPECT_FALSE(f.group.AddOneUnit(branch(0, "zero")));
    EXPECT_TRUE(f.group.AddOneUnit(branch(7, "East", 3, 1)));
    EXPECT_FALSE(f.group.AddOneUnit(branch(7, "East")));
    EXPECT_FALSE(f.group.RenameUnitNm(0, "x"));
    EXPECT_TRUE(f.group.RenameUnitNm(7, "West"));
    EXPECT_EQ(f.group.getUnitRcdByName("West")->gunit_id, 7);
    // Branches 2 and 7; the default branch is left out of this count.
    EXPECT_EQ(f.group.get_BnchCount_ExtDft(), 2);

    // Moving to the branch one is in changes nothing.
    EXPECT_FALSE(f.group.MoveUserToUnit("c", 0));
    EXPECT_TRUE(f.group.MoveUserToUnit("c", 7));
    EXPECT_EQ(f.group.treeMembers(7), QStringList({"c"}));

    // Deleting a branch: its online manager, without the flag, heads the default branch
    // after the own user.
    EXPECT_TRUE(f.group.DelOneUnit(2));
    EXPECT_FALSE(f.group.DelOneUnit(0));
    EXPECT_EQ(f.group.treeBranches(), QList<qint32>({0, 7}));
    EXPECT_EQ(f.group.treeMembers(0), QStringList({"me", "m"}));
    EXPECT_EQ(f.group.getUserRcd("m")->guser_ctype, "100");

    // The unknown zz is skipped without stopping the change for "me". Since "me" is the own user,
    // the group also reports the new state through the callback.
    f.group.usTypeSet_DpMng({"me", "zz"}, true);
    EXPECT_TRUE(f.ownDp);
    EXPECT_EQ(f.group.getUserRcd("me")->guser_ctype, "010");

    QMap<QString, KQUsGrp_GUser*> normal, dep, bch, dft;
    f.group.get_AllUserInfoList(normal, dep, bch, dft);
    EXPECT_EQ(normal.keys(), QStringList({"m"}));
    EXPECT_EQ(dep.keys(), QStringList({"me"}));
    // QMap sorts its keys, so m stands before me here although the tree shows the own user first.
    // The maps overlap: both members also appear in normal or dep.
    EXPECT_EQ(dft.keys(), QStringList({"m", "me"}));

    // The total becomes 4 with me, m, c and n. Adding n a second time is refused even with another
    // role and leaves the total alone.
    EXPECT_TRUE(f.group.AddOneUser(member("n", 7)));
    EXPECT_EQ(f.group.UsCount_All, 4);
    EXPECT_FALSE(f.group.AddOneUser(member("n", 7, "010")));
    EXPECT_EQ(f.group.UsCount_All, 4);
    EXPECT_TRUE(f.group.DelUsList({"n", "c"}));
    // An empty list deletes nothing and returns false; the total of 2 comes from removing n and c
    // above.
    EXPECT_FALSE(f.group.DelUsList({}));
    EXPECT_EQ(f.group.UsCount_All, 2);
    EXPECT_TRUE(f.group.treeMembers(7).isEmpty());
}

TEST(UserGroupRules, LevelScoreRangesAndWhoMayPlay)
{
    // No rules file: the default ranges.
    const TKQZRContestDftRuleObj rules{QString()};
    struct TCase
    {
        qint32 level, chs, score;
        bool established, may;
    };
    // The upper limit is exclusive: level 1 admits 2999 but not 3000, and level 5 admits -1 but
    // not 0. A score that is not established is refused, and so is a branch whose chs is 7.
    const TCase cases[] = {
        {1, 0, 2999, true, true}, {1, 0, 3000, true, false}, {3, 1, 50000, true, true},  {4, 2, 10999, true, false},
        {5, 0, -1, true, true},   {5, 0, 0, true, false},    {2, 0, 4000, false, false}, {2, 7, 4000, true, false},
    };
    for (const TCase& c : cases) {
        KQUsGrp_GUser u = member("a", 1);
        u.guser_scoreIni = c.established;
        // All three scores get the same number, so the result does not depend on which of them the
        // branch's chs selects.
        u.guser_scoreGO = u.guser_scoreCC = u.guser_scoreIC = c.score;
        const KQUsGrp_GUnit b = branch(1, "B", c.level, c.chs);
        EXPECT_EQ(TKQZRUsGroupUtils::user_CanInBranchToCnt(rules, &u, &b), c.may)
            << c.level << " " << c.chs << " " << c.score;
    }
    EXPECT_FALSE(TKQZRUsGroupUtils::user_CanInBranchToCnt(rules, nullptr, nullptr));
    EXPECT_EQ(TKQZRUsGroupUtils::get_BchCheImgIdx(branch(1, "B", 1, 2)), 4);
    // A chs of 3 has no picture, which is reported as -1.
    EXPECT_EQ(TKQZRUsGroupUtils::get_BchCheImgIdx(branch(1, "B", 1, 3)), -1);
}
