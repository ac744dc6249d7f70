// User record and user list.
#include "KQCoreTestEnv.h"

#include "core/CKQGoUserInfo.h"

namespace {

// Fixture for the tests that need texts, logos or a current user. These come from svc, which the
// base fixture supplies, so a test sets up what its record will look up there and then checks the
// result.
class UserInfoTest : public KQCoreTest
{
protected:
    UserInfoTest()
    {
        // The %1% in a template is where the number goes, so level 16 in Chinese chess reads "1级".
        // The same templates serve in reverse when a level is read back from its text, so changing
        // one here changes the expected values in both directions.
        svc.setTexts({{"USER_GOPCP", "pro %1%"},
                      {"USER_CCHSLV_K", "%1%级"},
                      {"USER_CCHSLV_D1", "大师"},
                      {"USER_CCHSLV_D2", "特级大师"},
                      {"USER_ICHSLV_K", "%1% kyu"},
                      {"USER_ICHSLV_D1", "master"},
                      {"USER_ICHSLV_D2", "grandmaster"}});
    }
    // Sets nothing but the type string and leaves the other fields at their defaults, so a role or
    // icon result depends on the flags alone.
    static TKQGoUserInfo withType(const QString& type)
    {
        TKQGoUserInfo u;
        u.user_typestr = type;
        return u;
    }
};

TEST_F(UserInfoTest, GoLevelTexts)
{
    // Three runs of levels: 1 to 18 count down as 19 - level (1 gives 18K), 19 to 27 count up as
    // level - 18 (27 gives 9D), and from 28 the number is level - 27 inside the "pro" template.
    // Zero and negative levels have no text.
    const std::pair<int, QString> cases[] = {{0, ""},    {-3, ""},   {1, "18K"},     {18, "1K"},
                                             {19, "1D"}, {27, "9D"}, {28, "pro P1"}, {30, "pro P3"}};
    for (const auto& [level, text] : cases)
        EXPECT_EQ(TKQGoUserInfo::getUserLevelString(level), text) << level;
}

TEST_F(UserInfoTest, ChessLevelTexts)
{
    // Both chess games number the kyu grades as 17 - level, so 16 gives 1. Levels 17 and 18 have
    // names of their own, and from 19 the number is level - 18. Unlike Go, level 0 is not empty
    // but shows the same text as level 1.
    const std::pair<int, QString> cc[] = {{0, "16级"},  {1, "16级"},      {16, "1级"},
                                          {17, "大师"}, {18, "特级大师"}, {19, "P1"}};
    for (const auto& [level, text] : cc)
        EXPECT_EQ(TKQGoUserInfo::getUserCCHSLevelString(level), text) << level;
    EXPECT_EQ(TKQGoUserInfo::getUserICHSLevelString(0), "16 kyu");
    EXPECT_EQ(TKQGoUserInfo::getUserICHSLevelString(17), "master");
    EXPECT_EQ(TKQGoUserInfo::getUserICHSLevelString(21), "P3");
}

TEST_F(UserInfoTest, LevelNumbersOfTexts)
{
    // The reverse of the Go texts: D adds 18, K is taken from 19 and P adds 27, so "P2" gives 29.
    // An unknown letter, the decorated "pro P1" and empty text give -1. Oversized input is limited
    // to the int maximum: for D and P the sum stops there, while for K the number is limited first
    // and then subtracted from 19.
    const std::pair<QString, int> go[] = {{"3D", 21},
                                          {"9K", 10},
                                          {"P2", 29},
                                          {"5X", -1},
                                          {"pro P1", -1},
                                          {"", -1},
                                          // numbers at and beyond the integer range stay within it
                                          {"2147483647D", 2147483647},
                                          {"2147483647P", 2147483647},
                                          {"99999999999999999999D", 2147483647},
                                          {"99999999999K", 19 - 2147483647}};
    for (const auto& [text, value] : go)
        EXPECT_EQ(TKQGoUserInfo::getUsGoLevIntVal(text), value) << text.toStdString();
    // Chess: the two named grades, professionals, and the kyu template read back.
    const std::pair<QString, int> cc[] = {{"大师", 17},
                                          {"特级大师", 18},
                                          {"P3", 21},
                                          {"16级", 1},
                                          {"1级", 16},
                                          {"2147483647P", 2147483647},
                                          {"99999999999级", 17 - 2147483647}};
    for (const auto& [text, value] : cc)
        EXPECT_EQ(TKQGoUserInfo::getUsCChsLevIntVal(text), value) << text.toStdString();
    // Starts at 1 because level 0 shows the same text as 1 and could not be told apart when read
    // back. The range covers the kyu grades, both names and the professionals P1 to P7.
    for (int level = 1; level <= 25; ++level)
        EXPECT_EQ(TKQGoUserInfo::getUsIChsLevIntVal(TKQGoUserInfo::getUserICHSLevelString(level)), level);
    // The "pro " has to be removed first, since the reader takes "P1" (28) but answers -1 for "pro
    // P1".
    for (int level = 1; level <= 30; ++level)
        EXPECT_EQ(TKQGoUserInfo::getUsGoLevIntVal(TKQGoUserInfo::getUserLevelString(level).remove("pro ")), level);
}

TEST_F(UserInfoTest, LevelAndScoreColours)
{
    // Pairs on both sides of each step pin the Go bands: they begin at 12, 19, 22, 26 and 28, with
    // black below.
    const std::pair<int, TKQColor> go[] = {{11, 0x000000}, {12, 0x006300}, {18, 0x006300}, {19, 0x0159A9},
                                           {21, 0x0159A9}, {22, 0xFF0000}, {25, 0xFF0000}, {26, 0x0000FF},
                                           {27, 0x0000FF}, {28, 0x800080}};
    for (const auto& [level, colour] : go)
        EXPECT_EQ(TKQGoUserInfo::getUserLevelColor(level), colour) << level;
    // The first level of each chess band. Game number 7 is no known game but must give the same
    // colours as 1, so an unknown number uses the chess scale here.
    const std::pair<int, TKQColor> chess[] = {{4, 0x000000},  {5, 0x006300},  {9, 0x0159A9},
                                              {13, 0xFF0000}, {17, 0x0000FF}, {19, 0x800080}};
    for (const auto& [level, colour] : chess) {
        EXPECT_EQ(TKQGoUserInfo::getUsLevelColor_ByChess(level, 1), colour) << level;
        EXPECT_EQ(TKQGoUserInfo::getUsLevelColor_ByChess(level, 7), colour) << level;
    }
    // Game 0 uses the Go scale, where 12 opens the second band; on the chess scale that band has
    // already ended by 9.
    EXPECT_EQ(TKQGoUserInfo::getUsLevelColor_ByChess(12, 0), 0x006300u);
    // Score bands depend on the game at the lower steps: Go changes at 3000 and 6000, the chess
    // games at 2000 and 5000. That is why 5999 in Go still has the second colour while 5000 in
    // Chinese chess has the third.
    struct
    {
        int score, chess;
        TKQColor colour;
    } scr[] = {{2999, 0, 0x000000}, {3000, 0, 0x006300},  {1999, 1, 0x000000}, {2000, 2, 0x006300},
               {5999, 0, 0x006300}, {6000, 0, 0x0159A9},  {5000, 1, 0x0159A9}, {8999, 1, 0x0159A9},
               {9000, 0, 0xFF0000}, {12999, 2, 0xFF0000}, {13000, 0, 0x0000FF}};
    for (const auto& c : scr)
        EXPECT_EQ(TKQGoUserInfo::getUsScrLevelColor_ByChess(c.score, c.chess), c.colour) << c.score;
}

TEST_F(UserInfoTest, DefaultsAndCopies)
{
    TKQGoUserInfo fresh;
    EXPECT_TRUE(fresh.usScore_IsIni);
    EXPECT_EQ(fresh.user_level, 0);
    EXPECT_FALSE(fresh.is_invated);

    TKQGoUserInfo src;
    src.user_id = "ann.sys";
    src.user_pwd = "secret";
    src.us_isScl_PHand = true;
    src.user_level = 20;
    src.omny_gold = 77;
    src.us_acptgrpct = true;
    // The default is true, so a false in the copy proves that the field was carried over and not
    // just left as constructed.
    src.usScore_IsIni = false;
    const TKQGoUserInfo copy(&src);
    EXPECT_EQ(copy.user_id, "ann.sys");
    EXPECT_EQ(copy.user_level, 20);
    EXPECT_EQ(copy.omny_gold, 77);
    EXPECT_TRUE(copy.us_acptgrpct);
    EXPECT_FALSE(copy.usScore_IsIni);
    // A copy drops the password and the us_isScl_PHand mark. Code that needs either of them must
    // keep the original record.
    EXPECT_TRUE(copy.user_pwd.isEmpty());
    EXPECT_FALSE(copy.us_isScl_PHand);
    const TKQGoUserInfo copy2 = src; // the copy constructor follows the same rule
    EXPECT_TRUE(copy2.user_pwd.isEmpty());
    // A null source is allowed and gives an empty record.
    const TKQGoUserInfo none(nullptr);
    EXPECT_TRUE(none.user_id.isEmpty());
}

TEST_F(UserInfoTest, UpdateKeepsMoneyPasswordAndHand)
{
    TKQGoUserInfo self;
    self.user_id = "me";
    self.user_pwd = "pw";
    self.omny_gold = 1;
    self.omny_silv = 2;
    self.omny_copp = 3;
    self.us_isScl_PHand = true;
    TKQGoUserInfo fromServer;
    fromServer.user_id = "me";
    fromServer.user_nickname = "Me";
    fromServer.user_level = 25;
    // Differs from the 1 held by self, so the money check below fails if the update overwrites it.
    fromServer.omny_gold = 999;
    self.update_User(&fromServer);
    EXPECT_EQ(self.user_nickname, "Me");
    EXPECT_EQ(self.user_level, 25);
    EXPECT_EQ(self.user_pwd, "pw");
    EXPECT_EQ(self.omny_gold, 1);
    EXPECT_EQ(self.omny_silv, 2);
    EXPECT_EQ(self.omny_copp, 3);
    EXPECT_TRUE(self.us_isScl_PHand);
    // A null update changes nothing: the level stays at the 25 taken from the update before.
    self.update_User(nullptr);
    EXPECT_EQ(self.user_level, 25);
}

TEST_F(UserInfoTest, RoleTestsOfTypeFlags)
{
    // Each role is one character of the type string, counted from 0: at 1 a '1' is a plain member
    // and a '2' a branch manager, at 2 and 3 stand the dep and crt roles, at 4 the manager and at
    // 5 the contest manager. A mark at 1, 2 or 3 counts as being in the group; the last two do
    // not.
    struct
    {
        const char* type;
        bool mng, cnt, ingrp, plain, brch, dep, crt;
    } cases[] = {
        {"01000", false, false, false, false, false, false, false}, // too short: every test false
        {"010000", false, false, true, true, false, false, false},
        {"000000", false, false, false, false, false, false, false},
        {"020000", false, false, true, false, true, false, false},
        {"001000", false, false, true, false, false, true, false},
        {"010100", false, false, true, false, false, false, true},
        {"000010", true, false, false, false, false, false, false},
        {"000001", false, true, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const TKQGoUserInfo u = withType(c.type);
        SCOPED_TRACE(c.type);
        EXPECT_EQ(u.ustype_IsNormMng(), c.mng);
        EXPECT_EQ(u.ustype_IsZRCntMng(), c.cnt);
        EXPECT_EQ(u.ustype_CanMnyZRCntRm(), c.mng || c.cnt);
        EXPECT_EQ(u.ustype_IsInZRGroup(), c.ingrp);
        EXPECT_EQ(u.ustype_IsZRGroupAndNotMng(), c.plain);
        EXPECT_EQ(u.ustype_IsZRGroupBrchMng(), c.brch);
        EXPECT_EQ(u.ustype_IsZRGroupMng(), c.dep);
        EXPECT_EQ(u.ustype_IsZRGroupCrt(), c.crt);
    }
}

TEST_F(UserInfoTest, GroupFlagSetters)
{
    // The member and manager marks replace each other: making a department manager moves the '1'
    // from position 1 to position 2, and taking the role away makes the user a plain member again,
    // not someone outside the group.
    TKQGoUserInfo u = withType("010000");
    u.ustype_gpset_DpMng(true);
    EXPECT_EQ(u.user_typestr, "001000");
    u.ustype_gpset_DpMng(false);
    EXPECT_EQ(u.user_typestr, "010000");
    u.ustype_gpset_BranchMng(true);
    EXPECT_EQ(u.user_typestr, "020000");
    u.ustype_gpset_BranchMng(false);
    EXPECT_EQ(u.user_typestr, "010000");
    // The X and the last two characters show what the group setter must leave alone. Leaving
    // clears positions 1 to 3 only, and joining again sets position 1 without bringing back the
    // earlier roles.
    u.user_typestr = "X11111";
    u.ustype_gpset_InGroup(false);
    EXPECT_EQ(u.user_typestr, "X00011");
    u.ustype_gpset_InGroup(true);
    EXPECT_EQ(u.user_typestr, "X10011");
    // With four characters the string is too short to hold the flags, so the setters leave it as
    // it is instead of extending it.
    TKQGoUserInfo shortType = withType("0100");
    shortType.ustype_gpset_InGroup(false);
    shortType.ustype_gpset_DpMng(true);
    shortType.ustype_gpset_BranchMng(true);
    EXPECT_EQ(shortType.user_typestr, "0100");
}

TEST_F(UserInfoTest, ScoresAndGrades)
{
    TKQGoUserInfo u;
    u.usScore_GO = 1500;
    u.usScore_CC = 13000;
    u.usScore_IC = 0;
    EXPECT_EQ(u.get_UsScr_WithChsTp(0), 1500);
    EXPECT_EQ(u.get_UsScr_WithChsTp(1), 13000);
    EXPECT_EQ(u.get_UsScr_WithChsTp(3), -1);
    // The grade goes up by one for each 1000 points, starting at 1: 1500 gives 2 and 13000 gives
    // 14. No text is set for these keys, so the key itself is expected.
    EXPECT_EQ(u.get_UsScrLevelShowStr(0), "ZRCNT_PSLEV_2");
    EXPECT_EQ(u.get_UsScrLevelShowStr(1), "ZRCNT_PSLEV_14");
    EXPECT_EQ(u.get_UsScrLevelShowStr(-1), "");
    // With the flag off the stored scores do not count: usScore_GO still holds 1500, yet the
    // answer is -1 and the grade text is empty.
    u.usScore_IsIni = false;
    EXPECT_EQ(u.get_UsScr_WithChsTp(0), -1);
    EXPECT_EQ(u.get_UsScrLevelShowStr(0), "");
}

TEST(Game, OfChessType)
{
    const std::pair<qint32, std::optional<KQGame>> cases[] = {
        {0, KQGame::Go}, {1, KQGame::ChineseChess}, {2, KQGame::Chess}, {-1, std::nullopt}, {3, std::nullopt}};
    for (const auto& [chesstype, game] : cases) {
        EXPECT_EQ(KQGameOfChessType(chesstype), game) << chesstype;
        // Only 0 to 2 name a game. The way back is checked for those alone, as an empty optional
        // must not be dereferenced.
        if (game) {
            EXPECT_EQ(KQChessTypeOf(*game), chesstype);
        }
    }
}

TEST_F(UserInfoTest, LevelScoreAndInvitationPerGame)
{
    TKQGoUserInfo u;
    // Three different levels, and invitations on for one game only, so that an accessor reading
    // another game's field gives a wrong value.
    u.user_level = 5;
    u.us_cchs_level = 6;
    u.us_ichs_level = 7;
    u.us_cchs_isinvated = true;
    struct Case
    {
        KQGame game;
        qint32 level;
        // A pointer to member lets the loop look at the field itself, so set_ScoreIn and scoreIn
        // are each checked against it and cannot hide a shared mix-up.
        qint32 TKQGoUserInfo::*score;
        bool invitations;
        QString levelText;
    };
    const Case cases[] = {
        {KQGame::Go, 5, &TKQGoUserInfo::usScore_GO, false, TKQGoUserInfo::getUserLevelString(5)},
        {KQGame::ChineseChess, 6, &TKQGoUserInfo::usScore_CC, true, TKQGoUserInfo::getUserCCHSLevelString(6)},
        {KQGame::Chess, 7, &TKQGoUserInfo::usScore_IC, false, TKQGoUserInfo::getUserICHSLevelString(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KQChessTypeOf(c.game));
        EXPECT_EQ(u.levelIn(c.game), c.level);
        EXPECT_EQ(u.acceptsInvitationsIn(c.game), c.invitations);
        EXPECT_EQ(TKQGoUserInfo::levelText(c.game, c.level), c.levelText);
        EXPECT_EQ(u.get_UsLevelStr_InLstVw(KQChessTypeOf(c.game)), c.levelText);
        u.set_ScoreIn(c.game, 4000 + c.level);
        EXPECT_EQ(u.*c.score, 4000 + c.level);
        EXPECT_EQ(u.scoreIn(c.game), 4000 + c.level);
    }
    EXPECT_EQ(u.get_UsLevelStr_InLstVw(9), TKQGoUserInfo::getUserLevelString(5)) << "another number shows Go";
}

TEST_F(UserInfoTest, StatusTexts)
{
    TKQGoUserInfo u;
    // Texts that are not set come back as their keys, so the table lists keys. Numbers outside 1
    // to 5 give an empty text.
    const std::pair<int, QString> act[] = {{1, "USER_PSWAIT"},
                                           {2, "USER_PSLKON"},
                                           {3, "USER_PSGMING"},
                                           {4, "USER_PSNOT"},
                                           {5, "ROOM_GMREPY"},
                                           {6, ""},
                                           {0, ""}};
    for (const auto& [a, text] : act) {
        u.user_act = a;
        EXPECT_EQ(u.get_UsShowString_Act(), text) << a;
    }
    // Status 2 stands for the numbers without an entry: no text and the default colour. Status 1
    // has a text but keeps the default colour too.
    struct
    {
        int st;
        QString text;
        TKQColor colour;
    } stus[] = {{1, "ZRCNT_GRPST_NULL", KQ_CLDEFAULT},
                {3, "ZRCNT_VTBST_5", 0x0000FF},
                {4, "USER_PSNOT", 0x808080},
                {8, "USER_RMSTWAIT", 0xFF0000},
                {2, "", KQ_CLDEFAULT}};
    for (const auto& s : stus) {
        EXPECT_EQ(TKQGoUserInfo::getUsStatus_ShowStr(s.st), s.text) << s.st;
        EXPECT_EQ(TKQGoUserInfo::getUsStatus_Color(s.st), s.colour) << s.st;
    }
}

TEST_F(UserInfoTest, RealIdAndIcons)
{
    // Only the part from the last dot on is cut, so an id that contains dots itself keeps the
    // earlier ones.
    EXPECT_EQ(TKQGoUserInfo::get_UsRealIdShow("a.b.c"), "a.b");
    EXPECT_EQ(TKQGoUserInfo::get_UsRealIdShow("plain"), "plain");
    EXPECT_EQ(TKQGoUserInfo::get_UsRealIdShow(""), "");

    // Group 450 gets picture 33. The steps below add one property at a time to the same record,
    // and each result outranks the one before: country, group logo, professional (21), contest
    // manager (16), manager (5).
    svc.logos.insert(450, 33);
    TKQGoUserInfo u = withType("000000");
    u.user_countryid = 7;
    u.user_orgid = 450;
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), 7);
    u.user_typestr = "010000";
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), 33);
    u.user_orgid = 451; // no such group held
    // A group member whose logo is not found gets -1; the icon does not fall back to country 7.
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), -1);
    u.us_ichs_level = 19;
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), 21);
    u.user_typestr = "010001";
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), 16);
    u.user_typestr = "010011";
    EXPECT_EQ(u.usicon_GetListVWIconIdx(), 5);
    // The static form takes the icon to use without a group first: a known group's logo replaces
    // it, and with group -1 the 4 stays.
    EXPECT_EQ(TKQGoUserInfo::GetUserListVW_IconIdx(4, 450), 33);
    EXPECT_EQ(TKQGoUserInfo::GetUserListVW_IconIdx(4, -1), 4);
}

TEST_F(UserInfoTest, Professionals)
{
    TKQGoUserInfo u;
    EXPECT_FALSE(u.user_IsProfessioner());
    // The highest level below professional in each game: Go professionals begin at 28, those of
    // both chess games at 19.
    u.user_level = 27;
    u.us_cchs_level = 18;
    u.us_ichs_level = 18;
    EXPECT_FALSE(u.user_IsProfessioner());
    u.user_level = 28;
    EXPECT_TRUE(u.user_IsProfessioner_GO());
    EXPECT_TRUE(u.user_IsProfessioner());
    // Clears the Go level so that Chinese chess alone makes the overall test true.
    u.user_level = 0;
    u.us_cchs_level = 19;
    EXPECT_TRUE(u.user_IsProfessioner_CC());
    EXPECT_FALSE(u.user_IsProfessioner_IC());
    EXPECT_TRUE(u.user_IsProfessioner());
}

TEST_F(UserInfoTest, Invitations)
{
    TKQGoUserInfo other = withType("000000");
    other.user_id = "bob";
    other.user_act = 1;
    other.is_invated = true;
    other.us_cchs_isinvated = false;
    other.us_ichs_isinvated = true;
    // No current user is set yet, so only the record's own state and its flag for each game
    // decide.
    EXPECT_TRUE(other.is_CanInvatedGm(0));
    EXPECT_FALSE(other.is_CanInvatedGm(1));
    EXPECT_TRUE(other.is_CanInvatedGm(2));
    // Activity 3 blocks an invitation even though the flag for Go is on, while 1 and 2 allow it.
    other.user_act = 3;
    EXPECT_FALSE(other.is_CanInvatedGm(0));
    other.user_act = 2;
    EXPECT_TRUE(other.is_CanInvatedGm(0));

    svc.currentUser = std::make_unique<TKQGoUserInfo>();
    svc.currentUser->user_id = "me";
    svc.currentUser->user_typestr = "000000";
    EXPECT_TRUE(other.is_CanInvatedGm(0));
    svc.currentUser->user_id = "bob"; // this record is the current user
    EXPECT_FALSE(other.is_CanInvatedGm(0));
    // Each refusal is undone before the next is tried, so that every check has a single cause.
    svc.currentUser->user_id = "me";
    svc.currentUser->user_typestr = "000010"; // the current user is a manager
    EXPECT_FALSE(other.is_CanInvatedGm(0));
    svc.currentUser->user_typestr = "000000";
    other.user_typestr = "000001"; // a contest manager is never invited
    EXPECT_FALSE(other.is_CanInvatedGm(0));
}

TEST_F(UserInfoTest, UploadRights)
{
    TKQGoUserInfo u = withType("000000");
    EXPECT_FALSE(u.can_UpLoad_Go());
    EXPECT_FALSE(u.can_UpLoadVod());
    // A high enough level gives the right by itself, and the Go right is enough for videos as
    // well.
    u.user_level = 23;
    EXPECT_TRUE(u.can_UpLoad_Go());
    EXPECT_TRUE(u.can_UpLoadVod());
    u.user_level = 0;
    u.usScore_GO = 9000; // grade 10
    EXPECT_TRUE(u.can_UpLoad_Go());
    // The 9000 is still stored but no longer counts, so with level 0 the right is gone.
    u.usScore_IsIni = false;
    EXPECT_FALSE(u.can_UpLoad_Go());
    // The level route does not depend on usScore_IsIni, which is still false here. It holds for
    // its own game only, so chess stays refused.
    u.us_cchs_level = 14;
    EXPECT_TRUE(u.can_UpLoad_CC());
    EXPECT_FALSE(u.can_UpLoad_IC());
    u.usScore_IsIni = true;
    u.usScore_IC = 8999; // grade 9
    EXPECT_FALSE(u.can_UpLoad_IC());
    u.usScore_IC = 9000;
    EXPECT_TRUE(u.can_UpLoad_IC());
    u.user_typestr = "000010";
    EXPECT_FALSE(u.can_UpLoadVod()); // managers never upload videos
}

TEST_F(UserInfoTest, ListManagerOwnsCopies)
{
    TKQGoUserListManager list;
    EXPECT_EQ(list.add_user(nullptr), nullptr);
    TKQGoUserInfo a;
    a.user_id = "a";
    a.user_level = 5;
    a.user_pwd = "pw";
    // The list makes its own copy, under the same copy rule as above, so the password does not
    // reach it and the caller keeps a.
    TKQGoUserInfo* stored = list.add_user(&a);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &a);
    EXPECT_TRUE(stored->user_pwd.isEmpty());
    TKQGoUserInfo again;
    again.user_id = "a";
    again.user_level = 9;
    // A second record with a known id is refused, not merged: null comes back and the stored level
    // stays 5.
    EXPECT_EQ(list.add_user(&again), nullptr);
    EXPECT_EQ(list.get_user("a")->user_level, 5);
    EXPECT_EQ(list.get_user("x"), nullptr);

    TKQGoUserInfo b;
    b.user_id = "b";
    list.add_user(&b);
    EXPECT_EQ(list.get_size(), 2);
    EXPECT_EQ(list.get_userlist().size(), 2);

    std::unique_ptr<TKQGoUserInfo> released;
    // With false and a place to put it, the record leaves the list and passes to the caller, who
    // then owns it. The id is gone afterwards, so deleting it again returns false.
    EXPECT_TRUE(list.delete_user("a", false, &released));
    ASSERT_TRUE(released);
    EXPECT_EQ(released->user_level, 5);
    EXPECT_FALSE(list.delete_user("a", true));
    EXPECT_TRUE(list.delete_user("b", true));
    EXPECT_TRUE(list.get_userlist().isEmpty());

    list.add_user(&a);
    list.add_user(&b);
    // Clearing hands the removed records to the caller and leaves the list empty.
    auto handed = list.clear_alluser();
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_EQ(list.get_size(), 0);
}

// Taking records keeps one record per id whatever order the ids come in: a record
// whose id is there already stays with the caller and the present one is returned.
TEST_F(UserInfoTest, ListTakesRecordsInAnyOrder)
{
    struct TCase
    {
        const char* name;
        QStringList ids;
        QStringList kept; // in the list's order
    };
    const TCase cases[] = {
        {"in order", {"a", "b", "c"}, {"a", "b", "c"}},
        {"backwards", {"c", "b", "a"}, {"a", "b", "c"}},
        {"again at the end", {"a", "b", "b"}, {"a", "b"}},
        {"again in the middle", {"a", "c", "b", "a", "d"}, {"a", "b", "c", "d"}},
        {"one before the last", {"b", "d", "c", "e"}, {"b", "c", "d", "e"}},
    };
    for (const TCase& c : cases) {
        TKQGoUserListManager list;
        // The ids given so far, kept apart from the list, tell whether the next record should
        // count as new.
        QSet<QString> seen;
        for (const QString& id : c.ids) {
            auto rec = std::make_unique<TKQGoUserInfo>();
            rec->user_id = id;
            rec->user_nickname = id + QString::number(seen.size());
            // Remembered before the call, because rec is empty once the list has taken the record.
            // Comparing addresses then shows whether this record or an earlier one was returned.
            TKQGoUserInfo* const mine = rec.get();
            // In "again in the middle" the fourth record is a second "a": the first one comes back
            // with isNew false, and rec still holds the new one.
            const auto [stored, isNew] = list.take_user(rec);
            EXPECT_EQ(isNew, !seen.contains(id)) << c.name << " " << id.toStdString();
            EXPECT_EQ(isNew, stored == mine) << c.name;
            EXPECT_EQ(isNew, rec == nullptr) << c.name;
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(stored->user_id, id);
            seen.insert(id);
        }
        QStringList kept;
        // The list keeps its records sorted by id, so "c", "b", "a" must come out as "a", "b",
        // "c".
        for (const TKQGoUserInfo* u : list.get_userlist())
            kept << u->user_id;
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

} // namespace
