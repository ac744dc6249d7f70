// Game information records and the variations of a broadcast game.
#include "core/CKQGoLogicInfo.h"

#include <gtest/gtest.h>

// Copies a filled game record and compares it whole, then stores variations in a manager and reads
// them back by move number. The manager takes ownership of a variation through a unique_ptr and
// keeps those of one move in the order they were added. Stones and marks are handed over as
// pointers to lists, and a null pointer leaves that list empty.
TEST(GoLogicInfo, CopyGameInfoCopiesEveryField)
{
    KQGO_GAMEINFO source;
    source.bk_id = "1";
    source.bk_name = "b";
    source.bk_faceid = "f1";
    source.bk_level = "3D";
    source.wt_id = "2";
    source.wt_name = "w";
    source.wt_faceid = "f2";
    source.wt_level = "4D";
    source.gm_name = "final";
    source.gm_type = 3;
    source.gm_rule = 2;
    source.gm_lmttm = 3600;
    source.gm_lmtsec = 30;
    source.gm_lmtsecct = 3;
    source.gm_bkyet = "6.5";
    source.gm_road = 13;
    source.gm_hdcap = 2;
    source.gm_canRegret = true;
    source.gm_canCalByCmp = true;
    source.gm_otherinfo = "other";
    source.gm_result = "BC+3";
    KQGO_GAMEINFO target;
    copy_GameInfo(source, target);
    // The check rests on the record's own equality, so a field added later needs a value above as
    // well, or a copy that leaves it out could still compare equal.
    EXPECT_EQ(target, source);
}

TEST(GoLogicInfo, VariationsKeepTheirOrderPerMove)
{
    TKQGoVaryListMng mng;
    const QList<TKQGoStone> stones = {TKQGoStone(3, 3, 1), TKQGoStone(4, 4, 2)};
    Stone_Mark mark;
    mark.adchr = QLatin1Char('A');
    const QList<Stone_Mark> marks = {mark};
    EXPECT_EQ(mng.add_varyobj(std::make_unique<TKQGoVaryObj>(12, "first", &stones, &marks)), 1);
    EXPECT_EQ(mng.add_varyobj(std::make_unique<TKQGoVaryObj>(12, "second", nullptr, nullptr)), 1);
    EXPECT_EQ(mng.add_varyobj(nullptr), 0);
    const TKQGoVaryListMng::VaryList* at12 = mng.get_varyobj(12);
    ASSERT_NE(at12, nullptr);
    ASSERT_EQ(at12->size(), 2u);
    EXPECT_EQ((*at12)[0]->vary_textinfo, "first");
    EXPECT_EQ((*at12)[0]->vary_stlist, stones);
    EXPECT_EQ((*at12)[0]->vary_mklist, marks);
    EXPECT_EQ((*at12)[1]->vary_textinfo, "second");
    EXPECT_TRUE((*at12)[1]->vary_stlist.isEmpty());
    EXPECT_TRUE((*at12)[1]->vary_mklist.isEmpty());
    EXPECT_EQ((*at12)[1]->stone_index, 12);
    // A move without variations gives null, so a caller tests the pointer before reading.
    EXPECT_EQ(mng.get_varyobj(13), nullptr);
    mng.delete_allvaryobj();
    EXPECT_EQ(mng.get_varyobj(12), nullptr);
}

TEST(GoLogicInfo, SetVaryObjReplacesTheLists)
{
    const QList<TKQGoStone> stones = {TKQGoStone(1, 1, 1)};
    TKQGoVaryObj obj(5, "a", &stones, nullptr);
    // Null lists empty the object: the stone given at construction must not stay behind under move
    // 7.
    obj.set_VaryObj(7, "b", nullptr, nullptr);
    EXPECT_EQ(obj.stone_index, 7);
    EXPECT_EQ(obj.vary_textinfo, "b");
    EXPECT_TRUE(obj.vary_stlist.isEmpty());
}
