// Hot key, own lottery counts and rows of texts.
#include "KQCoreTestEnv.h"

#include "core/CDbListStrPkg.h"
#include "core/CKQHotKeySetting.h"
#include "core/CKQSelfLotteryStatsInfo.h"
#include "platform/CKQGlobalHotKey.h"

namespace {

// A hot-key layer that grants every key except those listed as taken.
class FakeHotKeys : public TKQGlobalHotKeys
{
public:
    bool registerHotKey(int id, quint32 modifiers, quint32 vkey) override
    {
        calls << QStringLiteral("reg %1 %2 %3").arg(id).arg(modifiers).arg(vkey);
        if (taken.contains(vkey))
            return false;
        m_registered.insert(id, {modifiers, vkey});
        return true;
    }
    void unregisterHotKey(int id) override
    {
        calls << QStringLiteral("unreg %1").arg(id);
        TKQGlobalHotKeys::unregisterHotKey(id);
    }
    QStringList calls;
    QList<quint32> taken;
};

class HotKeyTest : public KQCoreTest
{
protected:
    HotKeyTest()
    {
        svc.setTexts({{"CAP_HKNULL", "None"}, {"CAP_HOTKEYRGSNO", "Key %1% is taken"}});
        KQSetGlobalHotKeys(&keys);
    }
    ~HotKeyTest() override { KQSetGlobalHotKeys(nullptr); }
    FakeHotKeys keys;
};

TEST_F(HotKeyTest, NewSettingIsEmpty)
{
    const TKQHotKeySetting hk;
    EXPECT_FALSE(hk.hky_issetted);
    EXPECT_EQ(hk.hky_setchr, 18u);
    EXPECT_EQ(hk.hky_setass, 0u);
    EXPECT_EQ(hk.hkey_showstr, "None");
    EXPECT_EQ(hk.FHotKeyId, hk.gbatom_hkey - 0xC000);
    EXPECT_GE(hk.gbatom_hkey, 0xC000);
}

TEST_F(HotKeyTest, ShownTexts)
{
    struct
    {
        bool ctrl, alt, shift;
        quint32 key;
        QString text;
        quint32 mods;
    } cases[] = {{true, true, false, 116, "Ctrl + Alt + F5", 3},
                 {false, false, true, 'A', "Shift + A", 4},
                 {true, false, true, 123, "Ctrl + Shift + F12", 6},
                 {false, true, false, 18, "Alt + ", 1},
                 {false, false, false, '7', "7", 0}};
    for (const auto& c : cases) {
        TKQHotKeySetting hk;
        hk.hky_issetted = true;
        hk.hkyis_ctrl = c.ctrl;
        hk.hkyis_alt = c.alt;
        hk.hkyis_shift = c.shift;
        hk.hky_setchr = c.key;
        hk.set_ShowStr();
        EXPECT_EQ(hk.hkey_showstr, c.text);
        EXPECT_EQ(hk.hky_setass, c.mods);
    }
    TKQHotKeySetting off;
    off.hky_setass = 7;
    off.hky_setchr = 65;
    off.set_ShowStr();
    EXPECT_EQ(off.hkey_showstr, "None");
    EXPECT_EQ(off.hky_setass, 0u);
    EXPECT_EQ(off.hky_setchr, 18u);
}

TEST_F(HotKeyTest, KeyPressesInTheEdit)
{
    const auto del = TKQHotKeySetting::get_HtKeyObj_ByEditDown(46, Qt::NoModifier);
    EXPECT_FALSE(del->hky_issetted);
    EXPECT_EQ(del->hkey_showstr, "None");
    const auto back = TKQHotKeySetting::get_HtKeyObj_ByEditDown(8, Qt::NoModifier);
    EXPECT_FALSE(back->hky_issetted);
    const auto shiftDel = TKQHotKeySetting::get_HtKeyObj_ByEditDown(46, Qt::ShiftModifier);
    EXPECT_TRUE(shiftDel->hky_issetted);
    EXPECT_EQ(shiftDel->hky_setass, 4u);
    const auto ctrlAltK = TKQHotKeySetting::get_HtKeyObj_ByEditDown('K', Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ctrlAltK->hkey_showstr, "Ctrl + Alt + K");
    EXPECT_TRUE(keys.calls.isEmpty()); // building a setting registers nothing
}

TEST_F(HotKeyTest, StoredKeyIsRegisteredAtStart)
{
    TKQHotKeySetting hk;
    hk.ini_HtKeyObj(true, true, 'Q', false, true);
    EXPECT_TRUE(hk.hky_issetted);
    EXPECT_TRUE(keys.isRegistered(hk.FHotKeyId));
    EXPECT_EQ(keys.calls.last(), QStringLiteral("reg %1 3 81").arg(hk.FHotKeyId));
    EXPECT_EQ(hk.hkey_showstr, "Ctrl + Alt + Q");
    hk.ini_HtKeyObj(false, false, 0, false, false);
    EXPECT_FALSE(hk.hky_issetted);
}

TEST_F(HotKeyTest, RefusedKeyIsReportedAndNotSet)
{
    keys.taken << 'P';
    TKQHotKeySetting hk;
    const auto chosen = TKQHotKeySetting::get_HtKeyObj_ByEditDown('P', Qt::ControlModifier);
    hk.set_HtKeyObj(chosen.get());
    EXPECT_FALSE(hk.hky_issetted);
    EXPECT_EQ(svc.shown, QStringList{"Key 【Ctrl + P】 is taken"});
    // The stored setting keeps what the user chose.
    EXPECT_EQ(svc.savedHotKeys, QStringList{"1100:80"});
    // The platform's refusing layer: the same path.
    KQSetGlobalHotKeys(nullptr);
    TKQHotKeySetting plain;
    plain.ini_HtKeyObj(true, false, 'Z', true, false);
    EXPECT_FALSE(plain.hky_issetted);
    EXPECT_EQ(svc.shown.size(), 2);
}

TEST_F(HotKeyTest, ChangingAndClearingTheKey)
{
    TKQHotKeySetting hk;
    hk.ini_HtKeyObj(true, true, 'A', false, false);
    const auto next = TKQHotKeySetting::get_HtKeyObj_ByEditDown(117, Qt::ShiftModifier);
    hk.set_HtKeyObj(next.get());
    EXPECT_TRUE(hk.hky_issetted);
    EXPECT_EQ(hk.hkey_showstr, "Shift + F6");
    EXPECT_EQ(svc.savedHotKeys, QStringList{"1001:117"});
    hk.set_HtKeyObj(nullptr); // only drops the registration
    EXPECT_FALSE(keys.isRegistered(hk.FHotKeyId));
    EXPECT_FALSE(hk.hky_issetted);
    EXPECT_EQ(svc.savedHotKeys.size(), 1);
    hk.ini_HtKeyObj(true, true, 'A', false, false);
    hk.do_DelHtkeyAtom();
    EXPECT_FALSE(keys.isRegistered(hk.FHotKeyId));
}

TEST_F(HotKeyTest, LotteryCounts)
{
    TKQSelfLotteryStatsInfo stats;
    for (int kind = 0; kind <= 3; ++kind) {
        ASSERT_NE(stats.get_OneLotInfo(kind), nullptr);
        EXPECT_EQ(stats.get_OneLotInfo(kind)->lotstone_count, "0");
    }
    EXPECT_EQ(stats.get_OneLotInfo(4), nullptr);
    TKQSelfLotteryInfo in;
    in.lotstone_type = 2;
    in.lotstone_count = "15";
    stats.add_OneLotInfo(&in);
    EXPECT_EQ(stats.get_OneLotInfo(2)->lotstone_count, "15");
    in.lotstone_type = 9;
    stats.add_OneLotInfo(&in);
    EXPECT_EQ(stats.LotSts_Map.size(), 4u);
    stats.ini_AllLotteryCtInfo();
    EXPECT_EQ(stats.get_OneLotInfo(2)->lotstone_count, "0");
    EXPECT_EQ(TKQSelfLotteryStatsInfo::get_LotteryStone_Name(1), "CAP_CPGO_AB");
    EXPECT_EQ(TKQSelfLotteryStatsInfo::get_LotteryStone_Name(3), "CAP_CPICHS_AB");
    EXPECT_EQ(TKQSelfLotteryStatsInfo::get_LotteryStone_Name(0), "");
}

TEST(DbListStrPkg, RowsCompareByPosition)
{
    const TDbListStrPkg a(QStringList{"x", "y"}), b(QStringList{"y", "x"}), c(&a);
    EXPECT_FALSE(a.is_Equal(&b));
    EXPECT_TRUE(a.is_Equal(&c));
    EXPECT_FALSE(a.is_Equal(nullptr));
    const TDbListStrPkg upper(QStringList{"X", "y"});
    EXPECT_FALSE(a.is_Equal(&upper));
    const TDbListStrPkg e1, e2;
    EXPECT_TRUE(e1.is_Equal(&e2));
    TDbListStrPkg d(QStringList{"old"});
    d.upd_ListVal(&a);
    EXPECT_EQ(d.str_list, a.str_list);
    d.upd_ListVal(nullptr);
    EXPECT_TRUE(d.str_list.isEmpty());
    EXPECT_TRUE(TDbListStrPkg(nullptr).str_list.isEmpty());
}

} // namespace
