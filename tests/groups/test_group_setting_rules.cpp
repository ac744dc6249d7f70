// The group settings window's rules: pages by role, the checks before each request,
// and the indexes following the server's confirmations.
#include "contest/CKQZRContestDftRuleObj.h"
#include "KQGroupSamples.h"
#include "groups/CKQGrpSettingRules.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Runs TKQGrpSettingRules against a small group built in memory, without a window or a server. The
// rules object sorts the members into its SMap_ indexes when it is made; the check calls then
// answer with an empty text or a refusal, and the confirmation calls move ids between the indexes,
// which the tests read directly. Group and indexes are updated by separate calls: the tests add a
// new branch or user to the group before they tell the rules, and remove a deleted branch from it
// afterwards.
const TKQGOLangDic& lang()
{
    // A static local, so lang.ini is read once, at the first call, and the tests share the result.
    static TKQGOLangDic dic = [] {
        QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
        return TKQGOLangDic(
            TKQIniFile::fromText(f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString()));
    }();
    return dic;
}

// The role string decides the index a member lands in: "100" a normal member, "010" a deputy,
// "200" a branch manager. The founder has "101" and is in none of these three.
KQUsGrp_GUser member(const QString& id, qint32 bch, const QString& role = "100")
{
    return kqSampleMember(id, bch, role);
}

KQUsGrp_GUnit branch(qint32 id, const QString& name, const QString& mng = {})
{
    KQUsGrp_GUnit b;
    b.gunit_id = id;
    b.gunit_name = name;
    b.gunit_mngusid = mng;
    b.gunit_level = 1;
    // With -1 here and an empty gunit_jscnt_list, checkDeleteBranch() lets the branch go. Tests
    // that want a refusal set one of the two.
    b.gunit_cnt_scr.ctgrp_cntstus = -1;
    return b;
}

// Branch 0 is the default branch and has no unit record. It holds boss, dep and ann; nmg manages
// branch 1, where ben is too, and cat is in branch 2. The tests count on this layout, so a change
// here changes many expected lists.
struct TFixture
{
    TKQUserGroup group{kqBossHost()};
    TFixture()
    {
        group.IniKQGroup(7, "Club", 1, {branch(1, "North", "nmg"), branch(2, "South")},
                         {member("boss", 0, "101"), member("dep", 0, "010"), member("nmg", 1, "200"), member("ann", 0),
                          member("ben", 1), member("cat", 2)});
    }
};

// QMap returns its keys in ascending order, so the expected lists have to be sorted.
QStringList keys(const QMap<QString, KQUsGrp_GUser*>& m)
{
    return m.keys();
}

} // namespace

TEST(GroupSettingRules, PagesByRole)
{
    using R = TKQGrpSettingRules;
    struct Case
    {
        bool plain, bchmng, deputy;
        bool close;
        QList<R::Page> visible;
        R::Page selected;
    };
    // A plain member gets no pages and the window is to close; the selected page then has no
    // meaning of its own. With none of the three flags set, every page is shown. A deputy does not
    // get Deputies, Removal, BranchManager's neighbour Rename, but keeps the mail page.
    const Case cases[] = {
        {true, false, false, true, {}, R::Deputies},
        {false, true, false, false, {R::BranchMembers}, R::BranchMembers},
        {false,
         false,
         false,
         false,
         {R::Deputies, R::Removal, R::Branches, R::BranchMembers, R::BranchManager, R::Rename, R::GroupMail},
         R::Deputies},
        {false, false, true, false, {R::Branches, R::BranchMembers, R::BranchManager, R::GroupMail}, R::Branches},
    };
    for (const Case& c : cases) {
        const R::TPages p = R::pagesFor(c.plain, c.bchmng, c.deputy);
        EXPECT_EQ(p.close, c.close);
        EXPECT_EQ(p.visible, c.visible);
        EXPECT_EQ(p.selected, c.selected);
    }
}

TEST(GroupSettingRules, IndexesByRole)
{
    TFixture f;
    TKQGrpSettingRules r(lang(), f.group);
    EXPECT_EQ(keys(r.SMap_NormUser), (QStringList{"ann", "ben", "cat"}));
    EXPECT_EQ(keys(r.SMap_DpMng), (QStringList{"dep"}));
    EXPECT_EQ(keys(r.SMap_BchMng), (QStringList{"nmg"}));
    // SMap_BchUser goes by branch and not by role: it holds the members of the default branch, the
    // founder and the deputy included.
    EXPECT_EQ(keys(r.SMap_BchUser), (QStringList{"ann", "boss", "dep"}));
    EXPECT_EQ(r.SMap_BnchInfo.keys(), (QList<qint32>{1, 2}));
}

TEST(GroupSettingRules, ChecksBeforeRequests)
{
    TFixture f;
    TKQGrpSettingRules r(lang(), f.group);
    const TKQGOLangDic& l = lang();
    struct Case
    {
        const char* what;
        QString got, expected;
    };
    // One unsuitable id refuses the whole list, as with ann and nmg, or cat and dep. Branch names
    // are judged without the blanks around them, so three blanks count as an empty name.
    const Case cases[] = {
        {"appoint plain members", r.checkAppoint({"ann", "ben"}), ""},
        {"appoint a branch manager", r.checkAppoint({"ann", "nmg"}), l.USGP_ERR_DPMNGNOTBHMNG},
        {"appoint a deputy", r.checkAppoint({"dep"}), l.USGP_ERR_DPMNGNOTBHMNG},
        {"appoint the founder", r.checkAppoint({"boss"}), l.USGP_ERR_DPMNGNOTBHMNG},
        {"remove plain members", r.checkTickOff({"cat"}), ""},
        {"remove a manager", r.checkTickOff({"cat", "dep"}), l.USGP_ERR_MNGCNOTTICKOFF},
        {"new branch", r.checkNewBranch("  East "), ""},
        {"blank branch name", r.checkNewBranch("   "), l.USGP_ERR_GPBCHNAMEEMP},
        {"taken branch name", r.checkNewBranch("North"), QString(l.USGP_ERR_GPBCHDUPNM).replace("%1%", "North")},
        {"delete a free branch", r.checkDeleteBranch(2), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(GroupSettingRules, BranchLimitAndContestEntriesStopRequests)
{
    TFixture f;
    // Brings the group to five branches, which is the limit. East is still a free name, so the
    // refusal below can only come from the number of branches.
    for (qint32 id = 3; id <= 5; ++id)
        f.group.AddOneUnit(branch(id, QStringLiteral("B%1").arg(id)));
    TKQGrpSettingRules r(lang(), f.group);
    EXPECT_EQ(r.checkNewBranch("East"), QString(lang().USGP_MSG_BCHNMCTLMT).replace("%1%", "5"));

    struct Case
    {
        qint32 status;
        bool league;
        QString expected;
    };
    // The status is looked at before the league entries: 0 and 4 give their own texts although
    // there is a league entry as well. The entry decides only where the status does not object, as
    // with -1. Status 1 without an entry leaves the branch free to delete.
    const Case cases[] = {
        {0, true, lang().USGP_MSG_BCHRGSSCR},
        {4, true, lang().USGP_MSG_BCHINSCR},
        {7, false, lang().USGP_MSG_BCHINSCR},
        {-1, true, lang().USGP_MSG_BCHRGSJS},
        {1, false, ""},
    };
    for (const Case& c : cases) {
        // Changes the record inside the group after the rules object was made, so the check has to
        // see the present values and not a copy from the start.
        KQUsGrp_GUnit* b = f.group.getUnitRcd(3);
        b->gunit_cnt_scr.ctgrp_cntstus = c.status;
        // The cases share one branch record, so the entry of the case before has to go first.
        b->gunit_jscnt_list.clear();
        if (c.league)
            b->gunit_jscnt_list.append(TKQZRCntGroupPtPInfo{});
        EXPECT_EQ(r.checkDeleteBranch(3), c.expected) << c.status << c.league;
    }
}

TEST(GroupSettingRules, DeputyLimitCountsChosenAndCurrent)
{
    TFixture f;
    TKQGrpSettingRules r(lang(), f.group); // one deputy
    // The argument is the number already chosen. With one deputy in office, 1 + 3 = 4 leaves a
    // place under the limit of 5, while 1 + 4 = 5 does not.
    EXPECT_TRUE(r.canChooseDeputy(3));
    EXPECT_FALSE(r.canChooseDeputy(4));
    EXPECT_EQ(r.deputyNote(), QString(lang().USGP_ST_DMNOTE).replace("%1%", "5"));
}

TEST(GroupSettingRules, IndexesFollowConfirmations)
{
    TFixture f;
    TKQGrpSettingRules r(lang(), f.group);

    f.group.usTypeSet_DpMng({"ann", "nobody"}, true);
    // nobody is not a member of the group and must not get an entry, while ann moves from the
    // normal members to the deputies.
    r.usTypeSet_DpMng({"ann", "nobody"}, true);
    EXPECT_EQ(keys(r.SMap_DpMng), (QStringList{"ann", "dep"}));
    EXPECT_EQ(keys(r.SMap_NormUser), (QStringList{"ben", "cat"}));
    // Taking the office away puts dep back among the normal members, so the id is not lost from
    // the indexes.
    r.usTypeSet_DpMng({"dep"}, false);
    EXPECT_EQ(keys(r.SMap_NormUser), (QStringList{"ben", "cat", "dep"}));

    r.usUser_Delete({"cat"});
    EXPECT_FALSE(r.SMap_NormUser.contains("cat"));

    // A deleted branch: its manager becomes a normal member, its members join the default branch.
    r.bch_DelOne(1);
    // Comes after bch_DelOne(), so that the group still holds the branch with its manager and
    // members while the indexes are changed.
    f.group.DelOneUnit(1);
    EXPECT_EQ(r.SMap_BnchInfo.keys(), (QList<qint32>{2}));
    EXPECT_TRUE(r.SMap_BchMng.isEmpty());
    EXPECT_TRUE(r.SMap_NormUser.contains("nmg"));
    EXPECT_TRUE(r.SMap_BchUser.contains("ben") && r.SMap_BchUser.contains("nmg"));

    f.group.AddOneUnit(branch(9, "West"));
    // True only when an entry was added. A second call for the same id gives false, and so does 0,
    // the default branch.
    EXPECT_TRUE(r.bch_AddOne(9));
    EXPECT_FALSE(r.bch_AddOne(9));
    EXPECT_FALSE(r.bch_AddOne(0));

    // The user joins the group first, so that usNewUser_ComIn() can find the record by its id.
    f.group.AddOneUser(member("dan", 0));
    EXPECT_TRUE(r.usNewUser_ComIn("dan"));
    EXPECT_FALSE(r.usNewUser_ComIn("dan"));
    // Has to clear both indexes, as a new member of the default branch stands in the one by role
    // and in the one by branch.
    r.usNewUser_DoDel("dan");
    EXPECT_FALSE(r.SMap_NormUser.contains("dan") || r.SMap_BchUser.contains("dan"));
}

TEST(GroupSettingRules, RenameAndBranchManagerChecks)
{
    TFixture f;
    TKQGrpSettingRules r(lang(), f.group);
    const TKQGOLangDic& l = lang();
    EXPECT_EQ(r.checkRename(" "), l.USGP_ERR_GPBCHNAMEEMP);
    EXPECT_EQ(r.checkRename("North"), QString(l.USGP_ERR_GPBCHDUPNM).replace("%1%", "North"));
    EXPECT_EQ(r.checkRename("East"), "");

    struct Case
    {
        QStringList managers;
        int members;
        QString message;
        bool send;
    };
    // Message and send flag are separate results: an unknown id gives no message, yet nothing is
    // sent. An empty choice revokes the manager if the branch has members and is refused if it has
    // none. At most one manager can be chosen, and neither a deputy, the founder nor someone who
    // already manages a branch.
    const Case cases[] = {
        {{}, 0, l.USGP_MSG_BCHUSNONENOTADM, false},
        {{}, 2, "", true}, // revocation
        {{"ben", "cat"}, 0, QString(l.USGP_MSG_BCHADMINSETNOTE).replace("%1%", "1"), false},
        {{"ben"}, 1, "", true},
        {{"dep"}, 1, l.USGP_ERR_DPMNGNOTBHMNG, false},
        {{"boss"}, 1, l.USGP_ERR_DPMNGNOTBHMNG, false},
        {{"nmg"}, 1, QString(l.USGP_MSG_BCHADMINSETPMTDP).replace("%1%", "nmg"), false},
        {{"nobody"}, 1, "", false},
    };
    for (const Case& c : cases) {
        const auto got = r.checkBranchManager(c.managers, c.members);
        EXPECT_EQ(got.message, c.message) << c.managers.join(",").toStdString();
        EXPECT_EQ(got.send, c.send) << c.managers.join(",").toStdString();
    }

    // The first id is the old manager and the second the new one. They change places, so neither
    // is left in both indexes.
    r.bch_BchAdminSet("nmg", "ben");
    EXPECT_TRUE(r.SMap_NormUser.contains("nmg"));
    EXPECT_TRUE(r.SMap_BchMng.contains("ben") && !r.SMap_NormUser.contains("ben"));
}

TEST(GroupSettingRules, GroupMailCostAgainstTheFund)
{
    TFixture f;
    TKQGrpSettingRules r(lang(), f.group);
    const TKQGOLangDic& l = lang();
    // Both templates use %1%: the cost goes into the money text, and the finished money text into
    // the message.
    const auto noMoney = [&](const QString& cost) {
        return QString(l.UMIL_GPMNT3).replace("%1%", QString(l.SMAIL_RWD_COP).replace("%1%", cost));
    };
    struct Case
    {
        int recipients;
        qint32 fee;
        QString fund, message;
    };
    // Above the free count of 3 the fee is due for every recipient, not just for those beyond it:
    // 4 times 1,000 needs 4,000, so a fund of 3999 is refused and 4000 passes.
    const Case cases[] = {
        {0, 1000, "999999", l.USGP_MSG_NULLNT},
        {3, 1000, "0", ""}, // the free count costs nothing
        {4, 1000, "3999", noMoney("4,000")},
        {4, 1000, "4000", ""},
        {4, 1000, "lots", noMoney("4,000")}, // an unreadable fund counts as none
        {9, 0, "0", ""},                     // mail without a fee
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.checkGroupMail(c.recipients, 3, c.fee, c.fund), c.message) << c.recipients << c.fund.toStdString();
    EXPECT_EQ(r.mailFeeNote(3, 0, "0"), "");
    EXPECT_TRUE(r.mailFeeNote(3, 1000, "1,000").startsWith("    "));
    // For result 0 the text is built from the cost and the third argument is not shown; for 17102
    // that argument is the whole answer.
    EXPECT_EQ(r.mailResultText(0, 0, "x"),
              QString(l.UMIL_GPMNT4).replace("%1%", QString(l.SMAIL_RWD_COP).replace("%1%", "0")));
    EXPECT_EQ(r.mailResultText(17102, 0, "no members"), "no members");
}

TEST(GroupSettingRules, JoiningABranchByScoreAndLimit)
{
    TFixture f;
    TKQGrpSettingRules r(lang(), f.group);
    const TKQZRContestDftRuleObj rules{QString()};
    const auto st = r.branchState(1, rules); // level 1, Go: up to 2999
    const TKQGOLangDic& l = lang();
    struct Case
    {
        bool ini;
        qint32 go;
        int rows;
        bool joins;
        QString starts;
    };
    // The upper score limit itself is allowed, 2999 but not 3000. A score that is not initialised
    // is refused even if its number would fit. 8 members in the branch leave room for one more, 9
    // do not.
    const Case cases[] = {
        {true, 2999, 8, true, ""},
        {true, 3000, 0, false, QString(st.outOfRange).replace("%1%", "ANN")},
        {false, 100, 0, false, QString(l.USGP_ERR_USSCORENOTINI).replace("%1%", "ANN")},
        {true, 100, 9, false, QString(l.USGP_MSG_BCHUSERLIMITNOTE).replace("%1%", "9")},
    };
    for (const Case& c : cases) {
        // Points into the group, so the values stay for the next round; each case therefore sets
        // both the flag and the score.
        KQUsGrp_GUser* u = f.group.getUserRcd("ann");
        u->guser_scoreIni = c.ini;
        u->guser_scoreGO = c.go;
        const QString got = r.checkJoinMember(*u, st, c.rows);
        EXPECT_EQ(got.isEmpty(), c.joins) << c.go << " " << c.rows;
        EXPECT_EQ(got, c.starts) << c.go << " " << c.rows;
    }
    // One manager in the selection stops the move of the others too.
    EXPECT_EQ(r.checkLeave({"ben", "nmg"}), l.USGP_ERR_BHADMINNOTMV);
    EXPECT_EQ(r.checkLeave({"ben"}), "");
    // With 0 the ids leave SMap_BchUser, the members of the default branch; with 1 they enter it.
    r.bch_BchUsMoveToOther({"ann"}, 0);
    EXPECT_FALSE(r.SMap_BchUser.contains("ann"));
    r.bch_BchUsMoveToOther({"ben"}, 1);
    EXPECT_TRUE(r.SMap_BchUser.contains("ben"));
}

TEST(GroupSettingRules, BranchOrderByColumn)
{
    KQUsGrp_GUnit a = branch(2, "north"), b = branch(10, "North");
    a.gunit_chstype = 1;
    b.gunit_level = 3;
    struct Case
    {
        int column, expected;
    };
    // Column 0 compares ids as numbers, 2 before 10, where text order would turn them round.
    // Column 1 ignores case, so north and North are equal. Columns 2 and 3 follow gunit_chstype
    // and gunit_level, and 7, which has no rule, gives 0.
    for (const Case& c : {Case{0, -1}, Case{1, 0}, Case{2, 1}, Case{3, -1}, Case{7, 0}})
        EXPECT_EQ(TKQGrpSettingRules::compareBranches(a, b, c.column), c.expected) << c.column;
}

TEST(GroupSettingRules, SearchFindsRowsInOrder)
{
    const QStringList nicks = {"Anna", "Ben", "Hanna", "anne"};
    // The results are row numbers in ascending order, and case counts: "nn" is in rows 0, 2 and 3,
    // but "An" only in Anna, since Hanna and anne have a small a there.
    EXPECT_EQ(TKQGrpSettingRules::matches(nicks, "nn"), (QList<int>{0, 2, 3}));
    EXPECT_EQ(TKQGrpSettingRules::matches(nicks, "An"), (QList<int>{0}));
    EXPECT_TRUE(TKQGrpSettingRules::matches(nicks, "x").isEmpty());
}

// The branch pages of a group without branches say so; a deputy's manager page says there
// is no branch to manage. With a branch every page shows its controls.
TEST(GroupSettingRules, TheBranchPagesOfABranchlessGroup)
{
    using R = TKQGrpSettingRules;
    TFixture with;
    TKQUserGroup bare{kqBossHost()};
    bare.IniKQGroup(7, "Club", 1, {}, {member("boss", 0, "101"), member("dep", 0, "010")});
    const QString none = lang().get_TextByKey(QStringLiteral("USGP_MSG_BHNONE"));
    const QString toManage = lang().get_TextByKey(QStringLiteral("USGP_MSG_BHNONETOADM"));
    // If the texts were empty or equal, the table below could not tell a right answer from a wrong
    // one, so the test stops here.
    ASSERT_FALSE(none.isEmpty());
    ASSERT_NE(none, toManage);
    struct Case
    {
        bool branches;
        R::Page page;
        bool deputy;
        QString text;
    };
    // The deputy flag matters only on the BranchManager page. Branches and Deputies stay usable
    // without a branch, so their text is empty for both groups of users.
    const Case cases[] = {
        {false, R::BranchMembers, false, none},
        {false, R::BranchManager, false, none},
        {false, R::Rename, false, none},
        {false, R::BranchMembers, true, none},
        {false, R::BranchManager, true, toManage},
        {false, R::Rename, true, none},
        {false, R::Branches, false, ""},
        {false, R::Deputies, true, ""},
        {true, R::BranchMembers, false, ""},
        {true, R::BranchManager, true, ""},
        {true, R::Rename, false, ""},
    };
    for (const Case& c : cases) {
        TKQGrpSettingRules r(lang(), c.branches ? with.group : bare);
        EXPECT_EQ(r.noBranchText(c.page, c.deputy), c.text) << c.branches << " " << c.page << " " << c.deputy;
    }
}
