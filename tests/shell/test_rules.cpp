// The main window's rules without a window.
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "shell/rules/CKQSclUserMenu.h"
#include "shell/rules/CKQSessionRules.h"
#include "core/CKQGoUserInfo.h"
#include "lobby/CKQSettingRules.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Holds just the texts these tests look up. The three folder names are awkward on purpose of the
// folder test below: they contain "..", or a slash in the middle, or are ".." and nothing else.
const TKQGOLangDic& lang()
{
    static const TKQGOLangDic dic(TKQIniFile::fromText(QStringLiteral(
        "[ERRORMSG]\nERR_NETMSG=Network error %1%\nERR_UNPWD=Wrong password\nERR_LOGINED=Already logged in\n"
        "ERR_RMFLOW=Room full\nERR_USERNOTEXISTMSG=No such user\nERR_CONNECTFAIL=Not reached: %1%, %2%\n"
        "ERR_OUTOFMEMORY=Out of memory\n"
        "[CAPTION]\nCAP_SGFCAP=../Records\nCAP_CPGO=Go/Weiqi\nCAP_CPCCHS=..\nCAP_CPICHS=Chess\n")));
    return dic;
}
} // namespace

TEST(ErrorReaction, ResultCodes)
{
    using R = TKQErrorReaction;
    struct Case
    {
        qint32 op, code;
        R::Kind kind;
        QString text;
    };
    // The general network text has one marker, which takes the operation and the code together.
    const QString detail7 = QStringLiteral("Network error 【 7 , 1001 】");
    // The same code can mean different things: 1001 asks for a new login at operation 7 but does
    // nothing at 105. Codes 8001 and 8012 go to the contest money, while 8013 falls through to the
    // general message with its numbers. Kinds that show no message must leave the text empty.
    const Case cases[] = {
        {7, -3, R::None, {}},
        {7, 1000, R::LostConnection, {}},
        {7, 3001, R::Message, QStringLiteral("Already logged in")},
        {7, 3002, R::Message, QStringLiteral("Wrong password")},
        {7, 9001, R::MessageStopAutoApply, QStringLiteral("Room full")},
        {7, 2001, R::EnableSearchMessage, QStringLiteral("No such user")},
        {7, 8001, R::ContestMoney, {}},
        {7, 8012, R::ContestMoney, {}},
        {105, 1001, R::None, {}},
        {7, 1001, R::ReloginQuery, detail7},
        {7, 8013, R::Message, QStringLiteral("Network error 【 7 , 8013 】")},
    };
    for (const Case& c : cases) {
        const R r = KQErrorReaction(lang(), c.op, c.code);
        EXPECT_EQ(r.kind, c.kind) << c.op << "/" << c.code;
        EXPECT_EQ(r.text, c.text) << c.op << "/" << c.code;
    }
}

TEST(ErrorReaction, ResultStrings)
{
    EXPECT_EQ(KQErrorResultString(lang(), 3002), QStringLiteral("Wrong password"));
    // A code without a text of its own: the dictionary's words and the code.
    EXPECT_EQ(KQErrorResultString(lang(), 77), QStringLiteral("Network error 77"));
    EXPECT_EQ(KQErrorResultString(lang(), -5), QStringLiteral("Network error -5"));
    // The reason goes into %1% and the number into %2%, and a number of 0 is still written out.
    EXPECT_EQ(KQConnectFailureText(lang(), QStringLiteral("Connection refused"), 0),
              QStringLiteral("Not reached: Connection refused, 0"));
}

// The flag for lack of memory alone decides whether the report is fatal. The operation number and
// the dictionary change only the wording.
TEST(FailureReport, OnlyRunningOutOfMemoryEndsTheProgram)
{
    struct Case
    {
        const char* what;
        bool withLang, outOfMemory;
        qint32 msghd;
        bool fatal;
        const char* where;
        QString text;
    };
    // An ordinary failure names its operation even when it is -1. When memory runs out, -1 means
    // that no operation was running, and the part with errhdid is left out. Without a dictionary
    // the text falls back to the bare error, so a failure can be reported before the texts are
    // loaded.
    const Case cases[] = {
        {"a handler's failure", true, false, 109, false, "received message", QStringLiteral("boom (operation 109)")},
        {"an event's failure", true, false, -1, false, "event", QStringLiteral("boom (operation -1)")},
        {"out of memory in a handler", true, true, 109, true, "event",
         QStringLiteral("Out of memory ；( errmsg=boom )  【 errhdid= 109】")},
        {"out of memory at an event", true, true, -1, true, "event",
         QStringLiteral("Out of memory ；( errmsg=boom ) ")},
        {"out of memory before the dictionary", false, true, 109, true, "event",
         QStringLiteral("boom ( errhdid= 109)")},
        {"out of memory, no dictionary, no message", false, true, -1, true, "event", QStringLiteral("boom")},
    };
    for (const Case& c : cases) {
        // The null dictionary stands for a failure that comes before the texts are loaded.
        const TKQFailureReport r =
            KQFailureReport(c.withLang ? &lang() : nullptr, c.outOfMemory, QStringLiteral("boom"), c.msghd);
        EXPECT_EQ(r.fatal, c.fatal) << c.what;
        // Compares the characters; comparing the two pointers would say nothing about the words.
        EXPECT_STREQ(r.where, c.where) << c.what;
        EXPECT_EQ(r.text, c.text) << c.what;
    }
}

TEST(SessionCountdowns, EachSecondAndItsEnd)
{
    struct Case
    {
        const char* what;
        // A plain function pointer, so both countdowns run through the same loop.
        TKQCountdownTick (*tick)(qint32);
        qint32 before, left;
        bool over;
    };
    // The two countdowns end differently. The chat ban is over on the tick that takes it below
    // zero, from 0 to -1. The reward wait makes that same step without being over; it ends one
    // tick later, when it is already at -1, and then the value no longer changes.
    const Case cases[] = {
        {"chat ban running", KQChatBanTick, 5, 4, false},
        {"chat ban's last second", KQChatBanTick, 1, 0, false},
        {"chat ban goes below zero", KQChatBanTick, 0, -1, true},
        {"reward wait running", KQRewardWaitTick, 5, 4, false},
        {"reward wait at zero counts on", KQRewardWaitTick, 0, -1, false},
        {"reward wait below zero stops as it is", KQRewardWaitTick, -1, -1, true},
    };
    for (const Case& c : cases) {
        const TKQCountdownTick t = c.tick(c.before);
        EXPECT_EQ(t.left, c.left) << c.what;
        EXPECT_EQ(t.over, c.over) << c.what;
    }
}

// The result keeps the order of the user's own rooms and leaves out those the callback reports as
// open. At the login frame it is empty whatever the rooms are.
TEST(ContestRoomsToEnter, TheOwnGamesRoomsNotOpenAwayFromTheLogin)
{
    struct Case
    {
        const char* what;
        bool atLogin;
        QList<qint32> own, open, enter;
    };
    const Case cases[] = {
        {"none open", false, {30, 31}, {}, {30, 31}},   {"one open", false, {30, 31}, {30}, {31}},
        {"all open", false, {30, 31}, {31, 30}, {}},    {"no contest game", false, {}, {30}, {}},
        {"at the login frame", true, {30, 31}, {}, {}},
    };
    // The open rooms are passed as a question per room id, not as a list, so the rule needs no
    // access to the window.
    for (const Case& c : cases)
        EXPECT_EQ(KQContestRoomsToEnter(c.atLogin, c.own, [&](qint32 r) { return c.open.contains(r); }), c.enter)
            << c.what;
}

TEST(SkinSetting, OutOfRangeIndicesTakeTheirDefaults)
{
    // The cases below show which count limits what: 5 Go boards, 4 Go stones, 6 chess boards, 2
    // raised chess pieces and 7 flat ones. An index is valid while it is below its count.
    const TKQSkinCounts counts{5, 4, 3, 6, 2, 7};
    struct Case
    {
        const char* what;
        std::function<void(TKQGOSettingInfoDic&)> set;
        std::function<void(const TKQGOSettingInfoDic&)> check;
    };
    // Sets every index to a value the check accepts, so that each case spoils one thing and a
    // changed result can be traced to it.
    const auto valid = [](TKQGOSettingInfoDic& s) {
        s.INFO_SKIN_BOARD = 1;
        s.INFO_SKIN_STONE = 1;
        s.INFO_SKIN_SHADOW = 2;
        s.INFO_SKIN_BOARD3D = 2;
        s.INFO_CCSKIN_BOARD = 4;
        s.INFO_CCSKIN_STONE = 1;
        s.INFO_CCSKIN_SHADOW = 1;
        s.INFO_CCSKIN_BOARD3D = 1;
        s.INFO_ICSKIN_BOARD = 1;
        s.INFO_ICSKIN_STONE = 1;
        s.INFO_ICSKIN_STONE3D = false;
    };
    // Bad values go to a fixed default, not to the nearest valid one: Go board 5 of 5 becomes 3,
    // and shadow 10 becomes 5 although 9 is allowed. A Go board below zero also sets the
    // Chinese-chess board to 11, replacing its valid 4.
    const Case cases[] = {
        {"all valid", [](auto&) {},
         [](const auto& s) {
             EXPECT_EQ(s.INFO_SKIN_BOARD, 1);
             EXPECT_EQ(s.INFO_CCSKIN_BOARD, 4);
         }},
        {"Go board below 0 also resets the Chinese-chess board", [](auto& s) { s.INFO_SKIN_BOARD = -1; },
         [](const auto& s) {
             EXPECT_EQ(s.INFO_SKIN_BOARD, 3);
             EXPECT_EQ(s.INFO_CCSKIN_BOARD, 11);
         }},
        {"Go board equal to the count names no picture", [](auto& s) { s.INFO_SKIN_BOARD = 5; },
         [](const auto& s) { EXPECT_EQ(s.INFO_SKIN_BOARD, 3); }},
        {"last Go board is kept", [](auto& s) { s.INFO_SKIN_BOARD = 4; },
         [](const auto& s) { EXPECT_EQ(s.INFO_SKIN_BOARD, 4); }},
        {"stones equal to the count", [](auto& s) { s.INFO_SKIN_STONE = 4; },
         [](const auto& s) { EXPECT_EQ(s.INFO_SKIN_STONE, 1); }},
        {"shadow 10", [](auto& s) { s.INFO_SKIN_SHADOW = 10; },
         [](const auto& s) { EXPECT_EQ(s.INFO_SKIN_SHADOW, 5); }},
        {"shadow 9 is kept", [](auto& s) { s.INFO_SKIN_SHADOW = 9; },
         [](const auto& s) { EXPECT_EQ(s.INFO_SKIN_SHADOW, 9); }},
        {"Chinese-chess shadow 5", [](auto& s) { s.INFO_CCSKIN_SHADOW = 5; },
         [](const auto& s) { EXPECT_EQ(s.INFO_CCSKIN_SHADOW, 4); }},
        {"Chinese-chess depth 10", [](auto& s) { s.INFO_CCSKIN_BOARD3D = 10; },
         [](const auto& s) { EXPECT_EQ(s.INFO_CCSKIN_BOARD3D, 7); }},
        {"flat chess pieces counted as flat", [](auto& s) { s.INFO_ICSKIN_STONE = 6; },
         [](const auto& s) { EXPECT_EQ(s.INFO_ICSKIN_STONE, 6); }},
        {"raised chess pieces counted as raised",
         [](auto& s) {
             // The flag selects which count applies. Index 2 would be fine among the 7 flat pieces
             // but is past the end of the 2 raised ones, so it becomes 0.
             s.INFO_ICSKIN_STONE3D = true;
             s.INFO_ICSKIN_STONE = 2;
         },
         [](const auto& s) { EXPECT_EQ(s.INFO_ICSKIN_STONE, 0); }},
        {"chess board", [](auto& s) { s.INFO_ICSKIN_BOARD = 6; },
         [](const auto& s) { EXPECT_EQ(s.INFO_ICSKIN_BOARD, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TKQGOSettingInfoDic s;
        // The valid values must come first, because the case's change is laid over them and would
        // otherwise be overwritten.
        valid(s);
        c.set(s);
        KQCheckSkinSetting(s, counts);
        c.check(s);
    }
}

// The factory setting names board 11 of larger packs; with fewer boards the Chinese-chess
// board still shows a wood picture, and the stored setting is not changed.
TEST(SkinSetting, ChineseChessBoardShowsAPictureThePacksHold)
{
    struct Case
    {
        const char* what;
        qint32 setting, boards, shown;
    };
    // Any setting outside the boards at hand shows picture 0, so 11 of 6 gives 0 while 11 of 12
    // stays 11. With no boards the result is 0 as well, so a caller cannot take 0 as proof that a
    // picture exists.
    const Case cases[] = {
        {"a board the packs hold", 4, 6, 4},
        {"the last board", 5, 6, 5},
        {"the factory setting past six boards", 11, 6, 0},
        {"the factory setting with twelve boards", 11, 12, 11},
        {"below the first", -1, 6, 0},
        {"no boards at all", 3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQSetting::ccBoardPicture(c.setting, c.boards), c.shown) << c.what;
    TKQGOSettingInfoDic s;
    s.INFO_SKIN_BOARD = 1;
    s.INFO_CCSKIN_BOARD = 11;
    // The check lets board 11 pass although it is past the packs. Code that draws the board
    // therefore has to go through ccBoardPicture and not use the setting as an index.
    KQCheckSkinSetting(s, {5, 4, 3, 6, 2, 7});
    EXPECT_EQ(s.INFO_CCSKIN_BOARD, 11) << "kept as stored";
}

TEST(VoiceDatagram, OnlyLongOnesFromTheServerEndpoint)
{
    const QHostAddress server(QStringLiteral("127.0.0.1"));
    // The same IPv4 address in its IPv6 form. A socket serving both protocols can report the
    // sender this way, so it has to match the plain form.
    const QHostAddress mapped(QStringLiteral("::ffff:127.0.0.1"));
    const QHostAddress other(QStringLiteral("127.0.0.2"));
    EXPECT_TRUE(KQIsVoiceDatagram(100, server, 5000, server, 5000));
    EXPECT_TRUE(KQIsVoiceDatagram(100, mapped, 5000, server, 5000));
    // The limit lies between 99 and 100 bytes: 100 is accepted above with the same endpoint, 99 is
    // not.
    EXPECT_FALSE(KQIsVoiceDatagram(99, server, 5000, server, 5000));
    EXPECT_FALSE(KQIsVoiceDatagram(500, other, 5000, server, 5000));
    // The address alone is not enough; a datagram from another port of the same host is turned
    // down.
    EXPECT_FALSE(KQIsVoiceDatagram(500, server, 5001, server, 5000));
    EXPECT_FALSE(KQIsVoiceDatagram(500, server, 5000, QHostAddress(), 5000)); // no server chosen yet
}

TEST(RecordFolder, DictionaryTextsNameFoldersInsideTheProgramFolder)
{
    // The folders are really created on disk, so they go into a temporary folder that is removed
    // when this object is destroyed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path() + QLatin1Char('/');
    const QString go = KQRecordFolder(lang(), base, 0);
    const QString cc = KQRecordFolder(lang(), base, 1);
    const QString ic = KQRecordFolder(lang(), base, 2);
    for (const QString& p : {go, cc, ic}) {
        EXPECT_TRUE(p.endsWith(QLatin1Char('/')));
        // Asking for the folder also creates it, so the caller can write into it at once.
        EXPECT_TRUE(QDir(p).exists()) << p.toStdString();
        // The paths are cleaned before comparing, so a ".." left in one would be resolved and show
        // up as a folder outside the base.
        EXPECT_TRUE(QDir::cleanPath(p).startsWith(QDir::cleanPath(base) + QLatin1Char('/'))) << p.toStdString();
        // Each folder lies exactly two levels below the base. A slash taken over from a text such
        // as "Go/Weiqi" would add a level, and a ".." would take one away.
        EXPECT_EQ(QDir::cleanPath(p).count(QLatin1Char('/')), QDir::cleanPath(base).count(QLatin1Char('/')) + 2);
    }
    EXPECT_NE(go, cc);
    // An ordinary name has to come through unchanged as the last folder.
    EXPECT_TRUE(ic.endsWith(QStringLiteral("/Chess/")));
}

TEST(FlashAnimation, NumbersNameTheirFilesAndNothingElse)
{
    // The numbers 1 to 7 have files. Both neighbours of that range, 0 and 8, and the negative -1
    // must give an empty path rather than a made-up file name.
    const struct
    {
        qint32 id;
        const char* file; // empty: no file
    } cases[] = {
        {1, "bkwin.swf"},  {2, "wtwin.swf"}, {3, "rdwin.swf"}, {4, "bkfail.swf"}, {5, "wtfail.swf"},
        {6, "rdfail.swf"}, {7, "he.swf"},    {0, ""},          {-1, ""},          {8, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The program folder is passed with its closing slash, and the fixed subfolder is joined
        // directly to it.
        const QString path = KQFlashFilePath(QStringLiteral("/prog/"), c.id);
        if (*c.file)
            EXPECT_EQ(path, QStringLiteral("/prog/other/flash/") + QLatin1String(c.file));
        else
            EXPECT_TRUE(path.isEmpty());
    }
}

TEST(FlashAnimation, StandsAtTheWindowsRightEdgeCentredVertically)
{
    // For the first window, x is 100 + 1000 - 500 = 600 and y is 50 + (700 - 360) / 2 = 220. In
    // the last case the overlay is larger than the window: x becomes 20 + 400 - 500 = -80 and is
    // not pulled back to the window's edge, while y is 30 - 30 = 0.
    const struct
    {
        QRect window;
        QSize dlg;
        QPoint at;
    } cases[] = {
        {{100, 50, 1000, 700}, {500, 360}, {600, 220}},
        {{0, 0, 1001, 361}, {500, 360}, {501, 0}},  // the half pixel goes up
        {{20, 30, 400, 300}, {500, 360}, {-80, 0}}, // a window smaller than the overlay
    };
    for (const auto& c : cases)
        EXPECT_EQ(KQFlashPlace(c.window, c.dlg), c.at);
}

// The lesson rooms' user menu: what a user of the room may be asked or given.
TEST(SclUserMenu, ItemsFollowTheOwnKindAndTheUsersPlace)
{
    const auto user = [](const char* id, const char* type) {
        TKQGoUserInfo u;
        u.user_id = QLatin1String(id);
        u.user_typestr = QLatin1String(type);
        return u;
    };
    // The manager has the same id as the ordinary user and differs just in one flag of the type
    // string, so differences between their rows come from that flag.
    const TKQGoUserInfo me = user("me", "0000000"), manager = user("me", "0000010"), bob = user("bob", "0000000");
    using S = KQSclUserMenu::TState;
    // selPw, usinfo, addFd, setPris, sdMsg, trsMoney, tickOff, forbidMsg, permitMsg, managerShown
    const S all{false, true, true, true, true, true, true, true, true, false};
    // A friend loses the adding and blocking items, and a blocked user also loses the message
    // item. The own row keeps just the user information, and for a manager not even that. A
    // manager looking at someone else loses the money, removal and speaking items but gets the
    // manager's mark. When friend and blocked are both set, the message item stays on. A null
    // target gives the default state even with a raised hand, so the user has to be looked up
    // before anything is offered.
    const struct
    {
        const char* name;
        const TKQGoUserInfo* own;
        const TKQGoUserInfo* target;
        bool isFriend, isBlocked, givemic;
        S expected;
    } cases[] = {
        {"another user", &me, &bob, false, false, false, all},
        {"a raised hand", &me, &bob, false, false, true, {true, true, true, true, true, true, true, true, true, false}},
        {"a friend", &me, &bob, true, false, false, {false, true, false, false, true, true, true, true, true, false}},
        {"a blocked user",
         &me,
         &bob,
         false,
         true,
         false,
         {false, true, false, false, false, true, true, true, true, false}},
        {"the own row",
         &me,
         &me,
         false,
         false,
         false,
         {false, true, false, false, false, false, false, false, false, false}},
        {"a user the hall does not list", &me, nullptr, false, false, true, S{}},
        {"a manager on a user",
         &manager,
         &bob,
         false,
         false,
         false,
         {false, true, true, true, true, false, false, false, false, true}},
        {"a manager on a friend",
         &manager,
         &bob,
         true,
         true,
         false,
         {false, true, false, false, true, false, false, false, false, true}},
        {"a manager on his own row", &manager, &manager, false, false, false, S{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole state is compared at once, so an item switched on by mistake fails just like
        // one that is missing.
        EXPECT_EQ(KQSclUserMenu::prepare(c.own, c.target, c.isFriend, c.isBlocked, c.givemic), c.expected);
    }
}
