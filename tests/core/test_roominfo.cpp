// Room record, room list, Go rule and contest clock.
#include "KQCoreTestEnv.h"

#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoRoomInfo.h"

namespace {

using RoomInfoTest = KQCoreTest;

// Builds room records, game rules and contest clocks in memory and compares the texts, colours,
// icons and lookups drawn from them with literal results. The room() helper sets number, type and
// status and leaves the other fields at their defaults; its cast takes any small integer, so types
// that belong to no group can be tried as well. Tests that need more change the record afterwards
// and call the method again. The rule and clock tests use neither the helper nor the fixture.
TKQGoRoomInfo room(int type, int status, int num = 1)
{
    TKQGoRoomInfo r;
    r.room_num = num;
    r.room_type = TKQGoRoomInfo::Type(type);
    r.room_status = status;
    return r;
}

TEST_F(RoomInfoTest, NewRecordBelongsToNoGroup)
{
    const TKQGoRoomInfo r;
    EXPECT_EQ(r.room_num, -1);
    EXPECT_EQ(r.room_type, TKQGoRoomInfo::Type::Unknown);
    EXPECT_FALSE(r.is_delpreang);
    // A record of unknown type still has a status text, that of a waiting game, but neither a type
    // text nor an icon.
    EXPECT_EQ(r.get_RMShowString_Status(), "ROOM_GMWAIT");
    EXPECT_EQ(r.get_RmShowColor_Status(), KQ_CLDEFAULT);
    EXPECT_EQ(r.get_RmShowIcon(), -1);
    EXPECT_EQ(r.get_RMShowString_Type(), "");
}

TEST_F(RoomInfoTest, StatusTextsAndColoursByGroup)
{
    // The type picks a group and the status a text within it: status 2 reads ROOM_CLSOVER for type
    // 1 but ROOM_GMREQ for type 4. An unknown status falls back to the waiting text, as in 3/9.
    // Text and colour are grouped separately: type 9 has a text of its own yet the default colour.
    struct
    {
        int type, status;
        QString text;
        TKQColor colour;
    } cases[] = {
        {21, 1, "LTRD_NWPING", 0x0000FF},   {22, 2, "ROOM_CLSOVER", 0x808080},    {1, 1, "ROOM_CLSPY", 0xFF0000},
        {1, 2, "ROOM_CLSOVER", 0x808080},   {2, 1, "ROOM_BOCREADY", 0xFF0000},    {5, 2, "ROOM_BOCPY", 0x0000FF},
        {24, 3, "ROOM_BOCOVER", 0x808080},  {10, 0, "ROOM_BOCREADY", 0xFF0000},   {3, 1, "ROOM_GMWAIT", 0xFF0000},
        {4, 2, "ROOM_GMREQ", 0xFF0000},     {11, 3, "ROOM_GMPLAY", 0x0000FF},     {3, 4, "ROOM_GMOVER", 0x808080},
        {3, 5, "ROOM_GMREPY", 0x0000FF},    {3, 6, "ROOM_GMREPY", 0x0000FF},      {3, 9, "ROOM_GMWAIT", 0xFF0000},
        {9, 2, "ROOM_BOCPY", KQ_CLDEFAULT}, {12, 3, "ROOM_GMWAIT", KQ_CLDEFAULT},
    };
    for (const auto& c : cases) {
        const TKQGoRoomInfo r = room(c.type, c.status);
        EXPECT_EQ(r.get_RMShowString_Status(), c.text) << c.type << "/" << c.status;
        EXPECT_EQ(r.get_RmShowColor_Status(), c.colour) << c.type << "/" << c.status;
    }
}

TEST_F(RoomInfoTest, TypeTexts)
{
    const std::pair<int, QString> cases[] = {
        {1, "ROOM_CLASS"},    {2, "ROOM_BOC"},    {3, "ROOM_GAME"},   {4, "ROOM_FD"},    {6, "ROOM_BCBOC"},
        {8, "ROOM_BCBOC"},    {9, "ROOM_VRGMRM"}, {10, ""},           {11, "ROOM_ZRGM"}, {21, "LTRD_RMTP_LT"},
        {22, "LTRD_RMTP_RW"}, {23, "ROOM_GSBOC"}, {24, "ROOM_NTBOC"}, {99, ""}};
    for (const auto& [type, text] : cases)
        EXPECT_EQ(room(type, 0).get_RMShowString_Type(), text) << type;
    // The static lookup knows less than the record: 23 and 24 are empty here, though a record of
    // either type has a text above.
    EXPECT_EQ(TKQGoRoomInfo::get_RMTypeShowString(23), "");
    EXPECT_EQ(TKQGoRoomInfo::get_RMTypeShowString(24), "");
    EXPECT_EQ(TKQGoRoomInfo::get_RMTypeShowString(7), "ROOM_BOC");
}

TEST_F(RoomInfoTest, Icons)
{
    TKQGoRoomInfo lesson = room(1, 1);
    EXPECT_EQ(lesson.get_RmShowIcon(), 1);
    lesson.is_lock = true;
    // The lock changes the icon of type 1 from 1 to 0, so 0 is a real icon and -1 stands for none.
    EXPECT_EQ(lesson.get_RmShowIcon(), 0);
    // The icon is not the type number: 24 happens to match, but 23 gives 25.
    const std::pair<int, int> types[] = {{24, 24}, {23, 25}, {2, 2}, {10, 2}, {3, -1}};
    for (const auto& [type, icon] : types)
        EXPECT_EQ(room(type, 0).get_RmShowIcon(), icon) << type;

    TKQGoRoomInfo r = room(21, 0);
    EXPECT_EQ(r.get_RmShowIcon_ChessType(), 18);
    // Types 21 and Reward have fixed icons; for Game the icon follows chess_type, and the unlisted
    // 5 gets the same one as 2.
    r.room_type = TKQGoRoomInfo::Type::Reward;
    EXPECT_EQ(r.get_RmShowIcon_ChessType(), 19);
    r.room_type = TKQGoRoomInfo::Type::Game;
    const std::pair<int, int> chess[] = {{0, 9}, {1, 10}, {2, 11}, {5, 11}};
    for (const auto& [ct, icon] : chess) {
        r.chess_type = ct;
        EXPECT_EQ(r.get_RmShowIcon_ChessType(), icon);
    }

    TKQGoRoomInfo sound = room(1, 1);
    sound.is_sound = true;
    EXPECT_EQ(sound.get_RmShowIcon_Status(), 6);
    sound.is_sound = false;
    EXPECT_EQ(sound.get_RmShowIcon_Status(), 7);
    // The sound icons belong to a running lesson: with status 2 the same record has none.
    sound.room_status = 2;
    EXPECT_EQ(sound.get_RmShowIcon_Status(), -1);
    TKQGoRoomInfo bet = room(3, 3);
    // A game in play shows an icon for is_bet 2 and 3, but none for 1.
    bet.is_bet = 2;
    EXPECT_EQ(bet.get_RmShowIcon_Status(), 3);
    bet.is_bet = 3;
    EXPECT_EQ(bet.get_RmShowIcon_Status(), 4);
    bet.is_bet = 1;
    EXPECT_EQ(bet.get_RmShowIcon_Status(), -1);

    // Numbers 100 to 399 are their own icon. From 400 on the number is looked up in these logos,
    // so 400 gives 40 and the unregistered 401 gives -1.
    svc.logos.insert(400, 40);
    EXPECT_EQ(TKQGoRoomInfo::get_UsOrgIcon(99), -1);
    EXPECT_EQ(TKQGoRoomInfo::get_UsOrgIcon(100), 100);
    EXPECT_EQ(TKQGoRoomInfo::get_UsOrgIcon(399), 399);
    EXPECT_EQ(TKQGoRoomInfo::get_UsOrgIcon(400), 40);
    EXPECT_EQ(TKQGoRoomInfo::get_UsOrgIcon(401), -1);
}

TEST_F(RoomInfoTest, NeedFriendTypes)
{
    // The sweep goes past both ends of the known types, so a type added later to the group fails
    // here until the list below is changed.
    for (int type = -1; type <= 30; ++type) {
        const bool need = type == 1 || type == 2 || type == 5 || type == 23 || type == 24;
        EXPECT_EQ(room(type, 0).isRoomType_NeedFd(), need) << type;
    }
}

TEST_F(RoomInfoTest, CopyRecomputesStatusAndUpdateNeedsSameNumber)
{
    TKQGoRoomInfo src = room(3, 3, 8);
    // A wrong text is planted to show that the copy works it out again from type 3 and status 3,
    // while room_msg is carried over as it is.
    src.room_status_showstr = "stale";
    src.room_msg = "hello";
    const TKQGoRoomInfo copy(&src);
    EXPECT_EQ(copy.room_status_showstr, "ROOM_GMPLAY");
    EXPECT_EQ(copy.room_msg, "hello");

    TKQGoRoomInfo kept = room(3, 1, 8);
    kept.room_status_showstr = "old";
    TKQGoRoomInfo other = room(3, 4, 9);
    // The numbers 9 and 8 differ, so nothing may change. Even the outdated text stays, which shows
    // that it is not recomputed on this path.
    kept.update_RoomInfo(&other);
    EXPECT_EQ(kept.room_status, 1);
    EXPECT_EQ(kept.room_status_showstr, "old");
    kept.update_RoomInfo(nullptr);
    EXPECT_EQ(kept.room_status_showstr, "old");
    // With equal numbers the same call takes over status 4 and renews the text to match.
    other.room_num = 8;
    kept.update_RoomInfo(&other);
    EXPECT_EQ(kept.room_status, 4);
    EXPECT_EQ(kept.room_status_showstr, "ROOM_GMOVER");
}

TEST_F(RoomInfoTest, ShownLevelsFollowChessType)
{
    svc.setTexts({{"USER_CCHSLV_K", "%1%k"}});
    TKQGoRoomInfo r = room(3, 1);
    r.room_bklevel = "20";
    r.room_wtlevel = "x";
    // A level is stored as a number in text form; one that cannot be read, such as "x", gives an
    // empty text.
    r.toSet_RoomUsLevShowStr();
    EXPECT_EQ(r.room_bklevel_show, "2D");
    EXPECT_EQ(r.room_wtlevel_show, "");
    // The same stored "20" now reads P2 instead of 2D, so the shown texts are out of date after a
    // change of chess_type until this method is called again.
    r.chess_type = 1;
    r.room_wtlevel = "3";
    r.toSet_RoomUsLevShowStr();
    EXPECT_EQ(r.room_bklevel_show, "P2");
    EXPECT_EQ(r.room_wtlevel_show, "14k");
}

TEST_F(RoomInfoTest, ListManagerAndContestGameLookups)
{
    TKQGoRoomListManager list;
    QList<qint32> nums{42};
    // No room will carry g3: an id without a match must not spoil the result for the others.
    const QSet<QString> gmids{"g1", "g3"};
    EXPECT_FALSE(list.get_RoomNumLst_ByGmid(&gmids, &nums));
    EXPECT_TRUE(nums.isEmpty()); // emptied even though there are no rooms
    EXPECT_FALSE(list.get_RoomNumLst_ByGmid(nullptr, &nums));

    // Added out of order on purpose: the lookup below expects 2 before 5, by room number and not
    // by order of adding.
    for (int n : {5, 2, 9}) {
        TKQGoRoomInfo r = room(11, 3, n);
        r.room_zrcnt_gmid = n == 9 ? "g2" : "g1";
        ASSERT_NE(list.add_room(&r), nullptr);
    }
    TKQGoRoomInfo dup = room(3, 1, 5);
    // A number already in the list is refused with null, and the first record stays, still a
    // contest game.
    EXPECT_EQ(list.add_room(&dup), nullptr);
    EXPECT_EQ(list.get_room(5)->room_type, TKQGoRoomInfo::Type::ContestGame);
    EXPECT_EQ(list.get_size(), 3);

    EXPECT_TRUE(list.get_RoomNumLst_ByGmid(&gmids, &nums));
    EXPECT_EQ(nums, (QList<qint32>{2, 5}));
    qint32 rmid = 0;
    EXPECT_TRUE(list.get_RoomNum_ByGmid("g2", rmid));
    EXPECT_EQ(rmid, 9);
    EXPECT_FALSE(list.get_RoomNum_ByGmid("none", rmid));

    EXPECT_TRUE(list.delete_room(2));
    // The second attempt finds nothing to remove and says so.
    EXPECT_FALSE(list.delete_room(2));
    EXPECT_EQ(list.get_roomlist().size(), 2);
    list.delete_allroom();
    EXPECT_TRUE(list.get_roomlist().isEmpty());
}

TEST(GameRuleInfo, DefaultRuleKeepsTimeAndColour)
{
    TKQGOGameRuleInfo r;
    EXPECT_EQ(r, TKQGOGameRuleInfo{});
    // These fields are set before the call so that the checks can tell what survives: time, stone
    // colour and req_mod do, while perm_regt, regt_count and the board size return to 0, 0 and 19.
    r.time_base = 30;
    r.time_sec = 30;
    r.time_count = 3;
    r.stone_col = 2;
    r.req_mod = 1;
    r.perm_regt = 1;
    r.regt_count = 5;
    r.game_road = 13;
    TKQGOGameRuleInfo::set_Default_GMRule(&r);
    EXPECT_EQ(r.time_base, 30);
    EXPECT_EQ(r.time_sec, 30);
    EXPECT_EQ(r.time_count, 3);
    EXPECT_EQ(r.stone_col, 2);
    EXPECT_EQ(r.req_mod, 1);
    EXPECT_EQ(r.game_rule, 1);
    EXPECT_EQ(r.game_type, 10);
    EXPECT_EQ(r.perm_regt, 0);
    EXPECT_EQ(r.regt_count, 0);
    EXPECT_EQ(r.game_road, 19);
    EXPECT_TRUE(r.orbit_judge);
    // Null is accepted and does nothing.
    TKQGOGameRuleInfo::set_Default_GMRule(nullptr);
    TKQGOGameRuleInfo c;
    c.set_Rule(r);
    EXPECT_EQ(c, r);
}

TEST(GameRuleInfo, ContestClock)
{
    const TKQZerinGmTmMng none(nullptr);
    EXPECT_EQ(none, TKQZerinGmTmMng{});
    TKQZerinGmTmMng rule;
    rule.tm_all = 600;
    rule.tm_stp = 0;
    rule.tm_scnd = 30;
    rule.tm_scount = 3;
    // Differs from tm_all so that the checks show which of the two a method reads.
    rule.tm_remall = 5;
    TKQZerinGmTmMng clock;
    // Leftovers from an earlier game, which the start must overwrite.
    clock.tm_remall = 1;
    clock.tm_remscnd = 2;
    clock.tm_remscount = 9;
    // Starting a clock fills what remains from the rule's full times, so tm_remall becomes 600 and
    // not the rule's own 5.
    clock.ini_GmVal(&rule);
    EXPECT_EQ(clock.tm_remall, 600);
    EXPECT_EQ(clock.tm_remstep, 0);
    EXPECT_EQ(clock.tm_remscnd, 30);
    EXPECT_EQ(clock.tm_remscount, 3);
    // A null rule leaves the running clock as it is instead of clearing it.
    clock.ini_GmVal(nullptr);
    EXPECT_EQ(clock.tm_remall, 600);
    // Building from a rule copies what remains as it stands, hence 5: this continues a clock,
    // where ini_GmVal starts one.
    TKQZerinGmTmMng copied(&rule);
    EXPECT_EQ(copied.tm_remall, 5);
    TKQZerinGmTmMng set;
    set.set_GmVal(rule);
    EXPECT_EQ(set, rule);
}

} // namespace
