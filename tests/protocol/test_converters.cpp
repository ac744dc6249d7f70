// Record converters between received Sequences and the hall's records.
#include "KQWireTestUtil.h"
#include "protocol/CKQTrsConverters.h"

#include <gtest/gtest.h>

namespace {

// A user Sequence with its first n elements.
std::unique_ptr<TKQGONETSERSequenceObject> userSeq(int n)
{
    std::vector<TKQSERObjectPtr> all;
    all.push_back(wStr("u1"));
    all.push_back(wStr("Nick"));
    for (qint32 v : {20, 7, 3})
        all.push_back(wInt(v));
    all.push_back(wBool(true));
    for (qint32 v : {5, 1, 2})
        all.push_back(wInt(v));
    all.push_back(wBool(true));
    for (qint32 v : {6, 4, 4})
        all.push_back(wInt(v));
    all.push_back(wBool(false));
    all.push_back(wInt(1));          // 14 user_act
    all.push_back(wStr("000010"));   // 15 user_typestr
    all.push_back(wInt(86));         // 16 user_countryid
    all.push_back(wInt(512));        // 17 user_orgid
    all.push_back(wStr("10.0.0.1")); // 18 user_ip
    all.push_back(wStr("f12"));      // 19 user_faceid
    all.push_back(wInt(2));          // 20 user_sex
    all.push_back(wBool(true));      // 21 usScore_IsIni
    for (qint32 v : {1500, 1400, 1300})
        all.push_back(wInt(v));  // 22-24 scores
    all.push_back(wBool(false)); // 25 us_acptgrpct
    all.resize(size_t(n));
    return std::make_unique<TKQGONETSERSequenceObject>(std::move(all));
}

TEST(Converters, UserRecordWholeAndPartly)
{
    auto full = get_UserInfoBySERSeq(userSeq(26).get());
    EXPECT_EQ(full->user_id, QStringLiteral("u1"));
    EXPECT_EQ(full->user_orgid, 512);
    EXPECT_EQ(full->usScore_IC, 1300);
    EXPECT_FALSE(full->us_acptgrpct);
    EXPECT_FALSE(full->us_ichs_isinvated);
    EXPECT_TRUE(full->us_cchs_isinvated);

    auto no25 = get_UserInfoBySERSeq(userSeq(25).get());
    EXPECT_EQ(no25->usScore_IC, 1300);
    EXPECT_TRUE(no25->us_acptgrpct); // optional element missing: true

    auto ten = get_UserInfoBySERSeq(userSeq(10).get());
    EXPECT_TRUE(ten->us_cchs_isinvated); // element 9
    EXPECT_EQ(ten->us_ichs_level, 0);    // element 10 missing: default
    EXPECT_EQ(ten->user_typestr, QString());
    EXPECT_FALSE(ten->us_acptgrpct);

    auto s = userSeq(26);
    s->the_value[3] = wStr("7"); // wrong kind ends the reading there
    auto wrong = get_UserInfoBySERSeq(s.get());
    EXPECT_EQ(wrong->user_level, 20);
    EXPECT_EQ(wrong->user_wins, 0);
    EXPECT_EQ(wrong->user_orgid, 0);

    auto none = get_UserInfoBySERSeq(nullptr);
    EXPECT_EQ(none->user_id, QString());
}

TEST(Converters, RoomAndGameTime)
{
    auto seq = seqOf(wInt(12), wInt(3), wInt(2), wInt(0), wStr("B"), wStr("20"), wInt(401), wStr("W"), wStr("19"),
                     wInt(0), wInt(1), wStr("notice"), wBool(true), wBool(false), wInt(2), wStr("g7"), wBool(true));
    auto room = get_RoomInfoBySERSeq(seq.get());
    EXPECT_EQ(room->room_num, 12);
    EXPECT_EQ(room->room_bkorgid, 401);
    EXPECT_EQ(room->room_wtlevel, QStringLiteral("19"));
    EXPECT_EQ(room->room_msg, QStringLiteral("notice"));
    EXPECT_TRUE(room->is_lock);
    EXPECT_EQ(room->is_bet, 2);
    EXPECT_EQ(room->room_zrcnt_gmid, QStringLiteral("g7"));
    EXPECT_TRUE(room->is_delpreang);

    seq->the_value.resize(5);
    auto part = get_RoomInfoBySERSeq(seq.get());
    EXPECT_EQ(part->room_bknickname, QStringLiteral("B"));
    EXPECT_EQ(part->room_bklevel, QString());
    EXPECT_EQ(get_RoomInfoBySERSeq(wNull().get())->room_num, -1);

    auto tm = get_GmTmBySERSeq(seqOf(wInt(600), wInt(0), wInt(30), wInt(3)).get());
    EXPECT_EQ(tm->tm_all, 600);
    EXPECT_EQ(tm->tm_scount, 3);
}

TEST(Converters, TextLists)
{
    QStringList l{"old"};
    get_StrListBySERSeq(seqOf(wStr("a"), wStr("b"), wInt(3), wStr("d")).get(), &l);
    EXPECT_EQ(l, (QStringList{"a", "b"}));
    get_StrListBySERSeq(nullptr, &l);
    EXPECT_EQ(l, (QStringList{"a", "b"}));
    EXPECT_EQ(encodedOf(*crt_SERSeqByStrList({"a", ""})), hexBytes("30 0000000B 04 00000001 61 04 00000000"));
}

} // namespace
