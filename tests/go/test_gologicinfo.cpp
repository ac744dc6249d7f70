// Game information records and the variations of a broadcast game.
#include "core/CKQGoLogicInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

// One row per field: two different values, so that a field the copy leaves out, or one
// the comparison of records does not look at, shows.
TEST(GoLogicInfo, CopyGameInfoCopiesEveryField)
{
    using Info = KQGO_GAMEINFO;
    // The two closures hide the member's type, so QString, qint32 and bool fields share one table
    // and one loop.
    struct Field
    {
        std::function<void(Info&, bool)> set; // false: the source's value, true: another
        std::function<bool(const Info&)> isSource;
    };
    // Captures the member pointer and the literal's address by value, so the Field stays usable
    // after this call. No row may have "other" as its source value, or a missed copy would pass.
    auto text = [](QString Info::*f, const char* a) {
        return Field{[f, a](Info& i, bool other) { i.*f = other ? QStringLiteral("other") : QString::fromUtf8(a); },
                     [f, a](const Info& i) { return i.*f == QString::fromUtf8(a); }};
    };
    auto number = [](qint32 Info::*f, qint32 a) {
        return Field{[f, a](Info& i, bool other) { i.*f = other ? -7 : a; },
                     [f, a](const Info& i) { return i.*f == a; }};
    };
    // A flag has just two values, so the source holds true and the other value is false; isSource
    // can then return the member itself.
    auto flag = [](bool Info::*f) {
        return Field{[f](Info& i, bool other) { i.*f = !other; }, [f](const Info& i) { return i.*f; }};
    };
    // The table is filled by hand: a field added to KQGO_GAMEINFO gets its own check only once it
    // has a row here.
    std::vector<std::pair<const char*, Field>> fields = {
        {"bk_id", text(&Info::bk_id, "1")},
        {"bk_name", text(&Info::bk_name, "b")},
        {"bk_faceid", text(&Info::bk_faceid, "f1")},
        {"bk_level", text(&Info::bk_level, "3D")},
        {"wt_id", text(&Info::wt_id, "2")},
        {"wt_name", text(&Info::wt_name, "w")},
        {"wt_faceid", text(&Info::wt_faceid, "f2")},
        {"wt_level", text(&Info::wt_level, "4D")},
        {"gm_name", text(&Info::gm_name, "final")},
        {"gm_type", number(&Info::gm_type, 3)},
        {"gm_rule", number(&Info::gm_rule, 2)},
        {"gm_lmttm", number(&Info::gm_lmttm, 3600)},
        {"gm_lmtsec", number(&Info::gm_lmtsec, 30)},
        {"gm_lmtsecct", number(&Info::gm_lmtsecct, 3)},
        {"gm_bkyet", text(&Info::gm_bkyet, "6.5")},
        {"gm_road", number(&Info::gm_road, 13)},
        {"gm_hdcap", number(&Info::gm_hdcap, 2)},
        {"gm_canRegret", flag(&Info::gm_canRegret)},
        {"gm_canCalByCmp", flag(&Info::gm_canCalByCmp)},
        {"gm_otherinfo", text(&Info::gm_otherinfo, "other info")},
        {"gm_result", text(&Info::gm_result, "BC+3")},
    };
    Info source, target;
    for (auto& [name, f] : fields) {
        f.set(source, false);
        // The target starts with a different value in each listed field, so a field that
        // copy_GameInfo skips keeps it and fails isSource.
        f.set(target, true);
    }
    copy_GameInfo(source, target);
    for (auto& [name, f] : fields) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(f.isSource(target)) << "copied";
        // Changes one field in a copy of the target, so if the copying worked, the records can
        // compare equal only when operator== ignores that field.
        Info changed = target;
        f.set(changed, true);
        EXPECT_FALSE(changed == source) << "compared";
    }
    EXPECT_EQ(target, source);
}

TEST(GoLogicInfo, VariationsKeepTheirOrderPerMove)
{
    TKQGoVaryListMng mng;
    const QList<TKQGoStone> stones = {TKQGoStone(3, 3, 1), TKQGoStone(4, 4, 2)};
    Stone_Mark mark;
    mark.adchr = QLatin1Char('A');
    const QList<Stone_Mark> marks = {mark};
    // The manager takes ownership through the unique_ptr. The lists are passed by pointer, and
    // null gives an empty list, as the second variation shows.
    EXPECT_EQ(mng.add_varyobj(std::make_unique<TKQGoVaryObj>(12, "first", &stones, &marks)), 1);
    EXPECT_EQ(mng.add_varyobj(std::make_unique<TKQGoVaryObj>(12, "second", nullptr, nullptr)), 1);
    EXPECT_EQ(mng.add_varyobj(nullptr), 0);
    // The list belongs to the manager, so this pointer must not be used after delete_allvaryobj().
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
    // A move without variations gives null, not an empty list, so callers must check before they
    // dereference.
    EXPECT_EQ(mng.get_varyobj(13), nullptr);
    mng.delete_allvaryobj();
    EXPECT_EQ(mng.get_varyobj(12), nullptr);
}

TEST(GoLogicInfo, SetVaryObjReplacesTheLists)
{
    const QList<TKQGoStone> stones = {TKQGoStone(1, 1, 1)};
    TKQGoVaryObj obj(5, "a", &stones, nullptr);
    // Null clears the stone held since construction instead of keeping it, so a caller that
    // changes only the text must pass the lists again.
    obj.set_VaryObj(7, "b", nullptr, nullptr);
    EXPECT_EQ(obj.stone_index, 7);
    EXPECT_EQ(obj.vary_textinfo, "b");
    EXPECT_TRUE(obj.vary_stlist.isEmpty());
}
