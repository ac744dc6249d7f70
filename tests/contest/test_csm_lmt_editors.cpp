// The registration-limit editors without widgets: the grade range's presets and
// order, the group lists and what a confirmation stores, the named users' trimming,
// duplicates and the type's minimum.
#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRCsmLmtEditors.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>

// Drives the three limit editors through the record they share: a kind number with a list of
// strings, where 1 is a grade range, 2 a group limit and 3 a list of named users. Each editor
// takes a record in load, is changed through its public fields or move calls, and gives a record
// back on confirm. The services object at the head of each test supplies the texts. A key without
// a dictionary entry comes back as the key itself, so many notes are compared with bare keys.
TEST(CsmLmtEditors, GradeRange)
{
    TKQContestTestServices svc;
    EXPECT_EQ(TKQZRCsmLmtScrEdit::entries().size(), 14);
    EXPECT_TRUE(TKQZRCsmLmtScrEdit::entries().at(0).startsWith(QStringLiteral("   ")));
    struct Case
    {
        const char* what;
        QStringList values;
        // Zero-based positions in the 14 entries, while the record stores one-based numbers: "3"
        // loads as 2 and "7" as 6.
        int lowest, highest;
    } cases[] = {
        {"no values: the full range", {}, 0, 13},
        {"3 and 7", {"3", "7"}, 2, 6},
        {"unreadable values fall back", {"x", "99"}, 0, 13},
        {"only the lowest", {"5"}, 4, 13},
    };
    for (const Case& c : cases) {
        TKQZRCsmLmtScrEdit e;
        // In the "x", "99" row neither value names an entry: "x" is no number and 99 would be
        // position 98. Each end falls back on its own, to 0 and to 13.
        e.load(TKQZRCsmCntRgsRstnInfo{1, c.values});
        EXPECT_EQ(e.lowest, c.lowest) << c.what;
        EXPECT_EQ(e.highest, c.highest) << c.what;
    }
    TKQZRCsmLmtScrEdit e;
    e.load(TKQZRCsmCntRgsRstnInfo{1, {}});
    e.lowest = 6;
    e.highest = 2;
    QString note;
    EXPECT_FALSE(e.check(note));
    EXPECT_EQ(note, "ZRCSMCT_RLM_SCNOTE");
    e.lowest = 2;
    e.highest = 6;
    // The same note string goes in again, still holding the refusal, so a passing check has to
    // clear it.
    EXPECT_TRUE(e.check(note));
    EXPECT_TRUE(note.isEmpty());
    // The way back adds one to each position, giving the same "3" and "7" that loaded as 2 and 6
    // above.
    EXPECT_EQ(e.confirm(), (TKQZRCsmCntRgsRstnInfo{1, {"3", "7"}}));
}

TEST(CsmLmtEditors, Groups)
{
    TKQContestTestServices svc;
    // Out of id order on purpose, so that a list left unsorted would show.
    const QList<TKQZRCsmLmtGrpEdit::TGroup> known = {{30, "Gamma"}, {10, "Alpha"}, {20, "Beta"}};
    {
        TKQZRCsmLmtGrpEdit e;
        // Mark 2 with no ids stands for any group, which is why an empty chosen list can be
        // confirmed here.
        e.load(TKQZRCsmCntRgsRstnInfo{2, {}}, known);
        EXPECT_TRUE(e.anyGroup);
        EXPECT_TRUE(e.chosen.isEmpty());
        ASSERT_EQ(e.others.size(), 3);
        EXPECT_EQ(e.others[0].id, 10) << "sorted by id";
        EXPECT_FALSE(e.moveToChosen(0)) << "the lists are off for any group";
        TKQZRCsmCntRgsRstnInfo out;
        QString note;
        ASSERT_TRUE(e.confirm(out, note));
        EXPECT_EQ(out, (TKQZRCsmCntRgsRstnInfo{2, {}})) << "any group: mark 2 and no ids";
    }
    {
        TKQZRCsmLmtGrpEdit e;
        e.load(TKQZRCsmCntRgsRstnInfo{2, {"30", "99", "10"}}, known);
        EXPECT_FALSE(e.anyGroup);
        ASSERT_EQ(e.chosen.size(), 2) << "the unknown group 99 is not shown";
        EXPECT_EQ(e.chosen[0].id, 10);
        EXPECT_EQ(e.chosen[1].id, 30);
        EXPECT_EQ(e.rgslmtobj.csmctrgs_dsc.size(), 3) << "until confirmed the copy keeps it";
        // Others holds just Beta, so index 0 is Beta. Chosen becomes Alpha, Gamma, Beta: a moved
        // group goes to the end and is not sorted in.
        EXPECT_TRUE(e.moveToChosen(0)); // Beta appended
        EXPECT_TRUE(e.moveBack(0));     // Alpha leaves
        EXPECT_FALSE(e.moveBack(5));
        TKQZRCsmCntRgsRstnInfo out;
        QString note;
        ASSERT_TRUE(e.confirm(out, note));
        EXPECT_EQ(out.csmctrgs_dsc, (QStringList{"30", "20"})) << "in the chosen list's order, 99 dropped";
        // Index 0 twice, because the list closes up after the first removal.
        EXPECT_TRUE(e.moveBack(0));
        EXPECT_TRUE(e.moveBack(0));
        EXPECT_FALSE(e.okEnabled());
        // An empty choice must not be stored while anyGroup is off, since a record without ids
        // would read as any group.
        EXPECT_FALSE(e.confirm(out, note));
        EXPECT_EQ(note, "ZRCSMCT_RLM_GPLSNMSG");
    }
    {
        TKQZRCsmLmtGrpEdit e;
        e.load(TKQZRCsmCntRgsRstnInfo{3, {"ann"}}, known);
        EXPECT_TRUE(e.others.isEmpty()) << "only a group limit is loaded";
    }
}

TEST(CsmLmtEditors, NamedUsers)
{
    // The texts use the second placeholder for the minimum, the duplicate text the first for the
    // name.
    TKQContestTestServices svc({{"ZRCSMCT_RLM_USMINNOTE", "needs %2%"},
                                {"ZRCSMCT_RLM_USIPDUB", "twice %1%"},
                                {"ZRCSMCT_RLM_USLESMIN", "min %2%"}});
    const TKQZRContestDftRuleObj rule{QString()};
    TKQZRCsmLmtUIdEdit e;
    e.load(12, TKQZRCsmCntRgsRstnInfo{3, {"ann", " bob ", "ann"}}, rule);
    EXPECT_EQ(e.names, (QStringList{"ann", "bob"})) << "a stored duplicate is listed once";
    EXPECT_EQ(e.note, "needs 4");
    EXPECT_FALSE(e.okEnabled());

    struct Step
    {
        const char* typed;
        bool added;
        // What add leaves in the caller's string: empty after a success, the trimmed name after a
        // duplicate, so " ann " stays as "ann".
        QString left, note;
        int count;
        bool ok;
    } steps[] = {
        {"   ", false, "", "ZRCSMCT_RLM_USIPEMP", 2, false},
        {" ann ", false, "ann", "twice ann", 2, false},
        {"Ann", true, "", "needs 4", 3, false}, // letter case makes another name
        {"  cid  ", true, "", "needs 4", 4, true},
    };
    // The steps share one editor, so their order matters: the counts build on the two loaded names
    // and the fourth name reaches the minimum.
    for (const Step& s : steps) {
        QString text = QString::fromLatin1(s.typed);
        EXPECT_EQ(e.add(text), s.added) << s.typed;
        EXPECT_EQ(text, s.left) << s.typed;
        EXPECT_EQ(e.note, s.note) << s.typed;
        EXPECT_EQ(e.names.size(), s.count) << s.typed;
        EXPECT_EQ(e.okEnabled(), s.ok) << s.typed;
    }
    EXPECT_EQ(e.names.last(), "cid") << "stored trimmed";
    // Both rows refer to the list before the removal: ann, bob, Ann, cid. Dropping row 0 first and
    // then row 2 of the shortened list would lose cid instead of Ann.
    e.remove({0, 2});
    EXPECT_EQ(e.names, (QStringList{"bob", "cid"}));
    TKQZRCsmCntRgsRstnInfo out;
    EXPECT_FALSE(e.confirm(out));
    EXPECT_EQ(e.note, "min 4");
    EXPECT_FALSE(e.okEnabled());
    QString again = QStringLiteral("ann");
    EXPECT_TRUE(e.add(again)) << "a removed name may come back";
    // The successful add emptied the string, so it is filled anew.
    again = QStringLiteral("dan");
    e.add(again);
    EXPECT_TRUE(e.okEnabled());
    ASSERT_TRUE(e.confirm(out));
    // Names are stored in the order they were added, without sorting.
    EXPECT_EQ(out, (TKQZRCsmCntRgsRstnInfo{3, {"bob", "cid", "ann", "dan"}}));

    TKQZRCsmLmtUIdEdit fresh;
    fresh.load(11, TKQZRCsmCntRgsRstnInfo{1, {"3", "7"}}, rule);
    EXPECT_TRUE(fresh.names.isEmpty()) << "another kind gives an empty list";
}
