/*
 * Checks the lists of areas and levels offered at sign-up, read from an ini file in a folder or
 * from ini text. The counts in section CT set the list lengths, and the other sections fill in
 * texts and identifiers. Missing values get defaults, and a file read from a folder is deleted
 * afterwards. Choosing by index then copies identifiers out of the lists.
 */
#include "resources/CKQZRUSRgsIf.h"

#include "CKQDicTestFolder.h"
#include "platform/CKQIniFile.h"

namespace {

TEST(SignUpChoices, MissingFileGivesDefaultCounts)
{
    TKQDicTestFolder dir;
    TKQZRUSRgsIf rs(dir.folder());
    EXPECT_EQ(rs.lstss_area.size(), 7);
    EXPECT_EQ(rs.lstid_area, QList<qint32>(7, 100));
    EXPECT_EQ(rs.lstss_go.size(), 20);
    EXPECT_EQ(rs.lstss_cc.size(), 12);
    EXPECT_EQ(rs.lstid_ic, QList<qint32>(12, 1));
    for (const QString& s : rs.lstss_area)
        EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(rs.rs_faceid, "U10001");
    EXPECT_EQ(rs.rs_sx_m, 1);
    EXPECT_EQ(rs.rs_sx_f, 0);
}

TEST(SignUpChoices, ReadsListsAndDeletesTheFile)
{
    TKQDicTestFolder dir;
    dir.write("usrgsif.ini", "[CT]\nCT_AREA=2\nCT_LEV_GO=1\nCT_LEV_CC=0\nCT_LEV_IC=1\nCT_LVNT_GO=pick one\n"
                             "[SX]\nSX_M=2\nSX_F=3\n[AREA]\nAREA_ST_1=North\nAREA_ID_1=7\nAREA_ST_2=South\n"
                             "[LVGO]\nLVGO_ST_1=Beginner\nLVGO_ID_1=30\n[LVIC]\nLVIC_ST_1=Novice\n");
    TKQZRUSRgsIf rs(dir.folder());
    EXPECT_EQ(rs.lstss_area, QStringList({"North", "South"}));
    EXPECT_EQ(rs.lstid_area, QList<qint32>({7, 100})); // no identifier: 100
    EXPECT_EQ(rs.lstss_go, QStringList({"Beginner"}));
    EXPECT_EQ(rs.lstid_go, QList<qint32>({30}));
    EXPECT_TRUE(rs.lstss_cc.isEmpty());
    // A level without an identifier gets 1, unlike an area, which gets 100.
    EXPECT_EQ(rs.lstid_ic, QList<qint32>({1}));
    EXPECT_EQ(rs.lvntstr_go, "pick one");
    EXPECT_EQ(rs.rs_sx_m, 2);
    EXPECT_EQ(rs.rs_sx_f, 3);
    EXPECT_FALSE(dir.exists("usrgsif.ini"));
}

TEST(SignUpChoices, SetIdsOnlyForIndicesInsideTheLists)
{
    TKQZRUSRgsIf rs(
        TKQIniFile::fromText("[CT]\nCT_AREA=0\nCT_LEV_GO=2\nCT_LEV_CC=1\nCT_LEV_IC=1\n"
                             "[LVGO]\nLVGO_ID_1=11\nLVGO_ID_2=12\n[LVCC]\nLVCC_ID_1=21\n[LVIC]\nLVIC_ID_1=31\n"));
    EXPECT_TRUE(rs.lstid_area.isEmpty());
    // Indices count from 0 but the keys from 1, so index 1 picks LVGO_ID_2, which is 12. The area
    // list is empty, so index 0 is already outside it and the area reads 100.
    rs.set_arlvids(0, 1, 0, 0);
    EXPECT_EQ(rs.rs_area_id, 100);
    EXPECT_EQ(rs.rs_lv_go, 12);
    EXPECT_EQ(rs.rs_lv_cc, 21);
    EXPECT_EQ(rs.rs_lv_ic, 31);
    // Index -1 and index 5 in a list of one entry are both outside, so the identifiers chosen
    // before must remain.
    rs.set_arlvids(-1, -1, 5, -1);
    EXPECT_EQ(rs.rs_lv_go, 12);
    EXPECT_EQ(rs.rs_lv_cc, 21);
}

TEST(SignUpChoices, ShippedFileFillsEveryList)
{
    TKQZRUSRgsIf rs(TKQIniFile::fromText(QString::fromUtf8(TKQDicTestFolder::asset("usrgsif.ini"))));
    for (const QStringList* l : {&rs.lstss_area, &rs.lstss_go, &rs.lstss_cc, &rs.lstss_ic}) {
        ASSERT_FALSE(l->isEmpty());
        for (const QString& s : *l)
            EXPECT_FALSE(s.isEmpty());
    }
    EXPECT_EQ(rs.lstss_area.size(), rs.lstid_area.size());
    EXPECT_NE(rs.rs_sx_m, rs.rs_sx_f);
    EXPECT_FALSE(rs.lvntstr_go.isEmpty());
}

} // namespace
