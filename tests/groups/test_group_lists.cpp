// The list of all groups (from the group list file and from the server) and the lists
// of join applications and invitations.
#include "groups/CKQZRGroupLists.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Runs TKQZRGroupListMng and TKQZRGroupOpeInfoList through their public calls and compares what
// they hold with literal tables. The group tests flatten the stored records with rows(), so one
// EXPECT_EQ covers content, number and order at once; operator== and PrintTo serve gtest for that
// comparison and its failure text. group() and request() build records with just the fields the
// tests look at. Each test makes its own list, so no state passes from one test to the next.
struct TGroupRow
{
    qint32 id;
    QString name;
    qint32 logo;
};

// Keeps the order of get_GroupList(), so the expected tables also fix that order: id 5 comes
// before 12 although the file names 12 first.
QList<TGroupRow> rows(const TKQZRGroupListMng& l)
{
    QList<TGroupRow> r;
    for (const KQUsGrp_GrpInfo* g : l.get_GroupList())
        r.append({g->zrgrp_id, g->zrgrp_name, g->zrgrp_imgidx});
    return r;
}

// QList compares its elements with this, so a field left out here would no longer be tested.
bool operator==(const TGroupRow& a, const TGroupRow& b)
{
    return a.id == b.id && a.name == b.name && a.logo == b.logo;
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of TGroupRow;
// without it a failure shows raw bytes.
void PrintTo(const TGroupRow& r, std::ostream* os)
{
    *os << r.id << ":" << r.name.toStdString() << ":" << r.logo;
}

KQUsGrp_GrpInfo group(qint32 id, const QString& name, qint32 logo = 1)
{
    KQUsGrp_GrpInfo g;
    g.zrgrp_id = id;
    g.zrgrp_name = name;
    g.zrgrp_imgidx = logo;
    return g;
}

// The first three values make up the key of the record. The note does not, which lets a test tell
// a replaced record from the first one.
KQUsGrp_AppOrVteInfo request(qint32 gid, const QString& usid, qint32 type, const QString& note = {})
{
    KQUsGrp_AppOrVteInfo a;
    a.zrapvt_gp_id = gid;
    a.zrapvt_user_id = usid;
    a.zrapvt_opetype = type;
    a.zrapvt_ope_desc = note;
    return a;
}

} // namespace

TEST(GroupListFile, LoadsWhatTheFileSaysAndDefaultsTheRest)
{
    struct Case
    {
        const char* what;
        QByteArray file; // empty: no file
        QList<TGroupRow> expected;
    };
    // Entries count from 1. Where its keys are missing, entry i gets id 405 + i, the name GPNAM_i
    // and logo 1, so a count of 3 alone gives 406 to 408. Without ZRGRPALLCNT there are no groups,
    // even with a GPIDX_1.
    const QList<Case> cases = {
        {"no file", {}, {}},
        {"no count", "[GPCLR]\nGPIDX_1=9\n", {}},
        {"count without entries",
         "[GPBS]\nZRGRPALLCNT=3\n",
         {{406, "GPNAM_1", 1}, {407, "GPNAM_2", 2}, {408, "GPNAM_3", 3}}},
        {"whole entries",
         "[GPBS]\nZRGRPALLCNT=2\n[GPCLR]\nGPIDX_1=12\nGPNAM_1=North\nGPIMG_1=7\nGPIDX_2=5\nGPNAM_2=South\nGPIMG_2=2\n",
         {{5, "South", 2}, {12, "North", 7}}},
        {"a repeated id keeps the later entry",
         "[GPBS]\nZRGRPALLCNT=2\n[GPCLR]\nGPIDX_1=12\nGPNAM_1=North\nGPIMG_1=7\nGPIDX_2=12\nGPNAM_2=East\nGPIMG_2=3\n",
         {{12, "East", 3}}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("grpdsc_temp.ini");
        if (!c.file.isEmpty()) {
            // Closed at the end of this block, before the load: QFile buffers what is written, so
            // the text might otherwise not be on disk yet.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        TKQZRGroupListMng l;
        // No case expects this group, so a load has to drop what was there before, even if the
        // file does not exist.
        const KQUsGrp_GrpInfo stale = group(1, "stale");
        l.add_GroupInfo(&stale);
        l.iniGps_WithIniFile(path);
        EXPECT_EQ(rows(l), c.expected) << c.what;
    }
}

TEST(GroupList, AddsUpdatesFindsAndReplaces)
{
    TKQZRGroupListMng l;
    // The result tells three outcomes apart: 0 for null, 1 for a new id, 2 for a known id whose
    // record is overwritten.
    EXPECT_EQ(l.add_GroupInfo(nullptr), 0);
    const KQUsGrp_GrpInfo a = group(1, "Alpha Club"), b = group(2, "Beta"), a2 = group(1, "Alpha", 4);
    EXPECT_EQ(l.add_GroupInfo(&a), 1);
    EXPECT_EQ(l.add_GroupInfo(&b), 1);
    EXPECT_EQ(l.add_GroupInfo(&a2), 2);
    EXPECT_EQ(rows(l), (QList<TGroupRow>{{1, "Alpha", 4}, {2, "Beta", 1}}));
    // Compares pointers: both lookups must give the same stored record.
    EXPECT_EQ(l.get_GroupInfoByName("Beta"), l.get_GroupInfo(2));
    EXPECT_EQ(l.get_GroupInfoByName("beta"), nullptr);

    struct Search
    {
        QString text;
        QList<qint32> ids;
    };
    // The search is a case-sensitive substring match: "a" is in Alpha and Beta, "A" in Alpha
    // alone. An empty text finds nothing rather than everything.
    for (const Search& s : QList<Search>{{"", {}}, {"a", {1, 2}}, {"A", {1}}, {"et", {2}}, {"x", {}}}) {
        QList<qint32> ids;
        for (const KQUsGrp_GrpInfo* g : l.get_GrpList_BySrName(s.text))
            ids.append(g->zrgrp_id);
        EXPECT_EQ(ids, s.ids) << s.text.toStdString();
    }

    l.replaceWith({});
    EXPECT_EQ(l.count(), 2) << "an empty list from the server keeps the groups";
    l.replaceWith({group(9, "Nine", 3)});
    EXPECT_EQ(rows(l), (QList<TGroupRow>{{9, "Nine", 3}}));
    EXPECT_TRUE(l.del_OneGroupInfo(9));
    EXPECT_FALSE(l.del_OneGroupInfo(9));
}

TEST(GroupList, LogoIndexOnlyForKnownLogoNumbers)
{
    struct Case
    {
        qint32 logo;
        int logos;
        int index;
    };
    // Valid logos run from 1 to the number of logos and give 399 + logo, so 5 of 5 gives 404. With
    // no logos even 1 gives -1.
    for (const Case& c : QList<Case>{{1, 5, 400}, {5, 5, 404}, {0, 5, -1}, {6, 5, -1}, {-2, 5, -1}, {1, 0, -1}})
        EXPECT_EQ(KQGroupLogoImgIdx(c.logo, c.logos), c.index) << c.logo << "/" << c.logos;
}

TEST(GroupOpeList, KeysSeparateKindsAndRepeatedRecordsOverwrite)
{
    EXPECT_EQ(KQGroupOpeInfoKey(request(406, "bob", 1)), "406-bob-1");
    // An empty user id keeps its place between the dashes, hence two in a row.
    EXPECT_EQ(KQGroupOpeInfoKey(request(406, "", 2)), "406--2");

    TKQZRGroupOpeInfoList l;
    EXPECT_FALSE(l.add_GroupOpeInfo(nullptr));
    const auto app = request(406, "bob", 1, "first"), invite = request(406, "bob", 2);
    EXPECT_TRUE(l.add_GroupOpeInfo(&app));
    EXPECT_TRUE(l.add_GroupOpeInfo(&invite)) << "an application and an invitation are two records";
    const auto again = request(406, "bob", 1, "second");
    // False here means that no record was added, not that the call had no effect: the note is
    // replaced, as the lookup below shows.
    EXPECT_FALSE(l.add_GroupOpeInfo(&again));
    EXPECT_EQ(l.get_GpOpeIf_Count(), 2);
    ASSERT_NE(l.get_GroupOpeInfo("406-bob-1"), nullptr);
    EXPECT_EQ(l.get_GroupOpeInfo("406-bob-1")->zrapvt_ope_desc, "second");
    EXPECT_TRUE(l.del_OneGroupOpeInfo("406-bob-1"));
    EXPECT_FALSE(l.del_OneGroupOpeInfo("406-bob-1"));
    EXPECT_EQ(l.get_GroupOpeInfoList().size(), 1);
    l.clr_GroupOpeInfoList();
    EXPECT_EQ(l.get_GpOpeIf_Count(), 0);
}
