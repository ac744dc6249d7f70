// The lottery's purchase checks in their order and the kinds' shares; the reward
// room's opening checks, box pictures and winner list.
#include "goroom/prize/CKQPrizeRoomRules.h"
#include "core/CKQGoUserInfo.h"
#include "platform/CKQIniFile.h"
#include "protocol/CKQZRContestInfo.h"
#include "resources/CKQGOLangDic.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using KQLottery::Buy;
using KQReward::Open;

// The dictionary is parsed once, on the first call, and the same object is returned afterwards, so
// the references the tests keep in l stay valid until the program ends.
const TKQGOLangDic& lang()
{
    static const TKQGOLangDic dic = [] {
        // KQ_SOURCE_DIR has to expand to a string literal, because it is joined to the rest of the
        // path at compile time.
        QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
        f.open(QIODevice::ReadOnly);
        return TKQGOLangDic(TKQIniFile::fromText(QString::fromUtf8(f.readAll())));
    }();
    return dic;
}

// A score below 0 stands for scores that have not arrived. Otherwise the one value is given to all
// three games. The default of ten million copper pays for 100,000 units at the price of 100 used
// below, so rows that test a bigger purchase must ask for more.
TKQPrizeBuyer buyer(qint64 copper = 10'000'000, qint32 score = -1)
{
    TKQPrizeBuyer b;
    b.scoresKnown = score >= 0;
    b.scoreGo = b.scoreCc = b.scoreIc = score;
    b.copper = copper;
    return b;
}

// Counts are passed as text because that is how the holdings store them, which also lets a test
// put in negative or very large ones. The result of get_OneLotInfo is dereferenced at once, so use
// only kinds it knows, such as 0 to 3 here.
TKQSelfLotteryStatsInfo held(std::initializer_list<std::pair<qint32, const char*>> counts)
{
    TKQSelfLotteryStatsInfo s;
    for (const auto& [k, c] : counts)
        s.get_OneLotInfo(k)->lotstone_count = QString::fromLatin1(c);
    return s;
}

TEST(LotteryLimit, ByTheBestScoreOfTheThreeGames)
{
    EXPECT_EQ(buyer().lotLimit(), 3'000'000) << "scores not arrived";
    struct Case
    {
        // In each row only one game has a score, and the game changes from row to row, so a limit
        // that looked at a single game would fail. The pairs sit on both sides of the steps: 7999
        // and 8000, 10999 and 11000, 12999 and 13000.
        qint32 go, cc, ic, limit;
    } cases[] = {
        {7999, 0, 0, 3'000'000},  {8000, 0, 0, 4'000'000},  {0, 10999, 0, 4'000'000},
        {0, 0, 11000, 4'500'000}, {12999, 0, 0, 4'500'000}, {0, 13000, 0, 5'000'000},
    };
    for (const Case& c : cases) {
        TKQPrizeBuyer b = buyer();
        // The scores are assigned directly below, so the flag must be set by hand; buyer() without
        // a score leaves it false.
        b.scoresKnown = true;
        b.scoreGo = c.go;
        b.scoreCc = c.cc;
        b.scoreIc = c.ic;
        EXPECT_EQ(b.lotLimit(), c.limit) << c.go << " " << c.cc << " " << c.ic;
    }
    // A buyer without scores may hold 3,000,000, so 2,999,999 held leaves 1. With 3,500,000 held
    // the plain difference would be -500,000.
    EXPECT_EQ(KQLottery::remaining(buyer(), 2'999'999), 1);
    EXPECT_EQ(KQLottery::remaining(buyer(), 3'000'000), 0);
    EXPECT_EQ(KQLottery::remaining(buyer(), 3'500'000), 0) << "never below 0";
}

// Many rows break a later rule as well as the expected one, so the outcome shows which check runs
// first. The order is manager, closed, nothing left, malformed count, kind limit, remaining
// amount, money. Moving a check changes what the user is told.
TEST(LotteryBuy, ChecksInTheirOrder)
{
    const TKQGOLangDic& l = lang();
    const TKQSelfLotteryStatsInfo none = held({});
    // This holds the whole limit of a buyer without scores, so nothing remains whatever count is
    // entered.
    const TKQSelfLotteryStatsInfo full = held({{1, "3000000"}});
    // Two kinds with 5 each make 10 held, which leaves 2,999,990 of the 3,000,000. The two rows
    // about the remaining amount ask for exactly that and for one more.
    const TKQSelfLotteryStatsInfo two = held({{1, "5"}, {2, "5"}});
    TKQPrizeBuyer manager = buyer();
    manager.manager = true;
    // One unit costs 100, so 50 copper is too little. The single gold piece is what turns the
    // expected outcome from NoMoney into CopperShort.
    TKQPrizeBuyer poorWithGold = buyer(50);
    poorWithGold.gold = 1;
    struct Case
    {
        const char* what;
        TKQPrizeBuyer b;
        bool canbuy;
        // This points at one of the local holdings above, which therefore have to live as long as
        // the table.
        const TKQSelfLotteryStatsInfo* own;
        qint32 kind, maxkinds;
        const char* count;
        Buy outcome;
        // In this table it is true for refusals over the count, the kind or the money, and false
        // for a manager, a closed sale, nothing left and a purchase that goes out.
        bool reenable;
    } cases[] = {
        {"manager before everything", manager, false, &none, 1, 4, "x", Buy::Manager, false},
        {"closed before the count", buyer(), false, &none, 1, 4, "x", Buy::Closed, false},
        {"nothing left before the count", buyer(), true, &full, 1, 4, "x", Buy::NoneLeft, false},
        {"count no number", buyer(), true, &none, 1, 4, "1a", Buy::BadCount, true},
        {"count zero", buyer(), true, &none, 1, 4, "0", Buy::BadCount, true},
        {"count negative", buyer(), true, &none, 1, 4, "-5", Buy::BadCount, true},
        {"a third kind over a limit of two", buyer(), true, &two, 3, 2, "1", Buy::TooManyKinds, true},
        {"kind limit before the remaining", buyer(), true, &two, 3, 2, "9,000,000", Buy::TooManyKinds, true},
        {"a held kind over the kind limit", buyer(), true, &two, 2, 2, "1", Buy::Send, false},
        {"the default kind limit never refuses", buyer(), true, &two, 3, 4, "1", Buy::Send, false},
        {"more than remains", buyer(), true, &two, 1, 4, "2,999,991", Buy::OverLimit, true},
        {"exactly what remains", buyer(1'000'000'000), true, &two, 1, 4, "2,999,990", Buy::Send, false},
        {"copper short with gold", poorWithGold, true, &none, 1, 4, "1", Buy::CopperShort, true},
        {"no money at all", buyer(99), true, &none, 1, 4, "1", Buy::NoMoney, true},
        {"price exactly the copper", buyer(100), true, &none, 1, 4, "1", Buy::Send, false},
    };
    for (const Case& c : cases) {
        // The last argument is the price of one unit. With "2,999,991" the default buyer could not
        // pay either, so OverLimit also proves that the remaining amount is checked before the
        // money.
        const KQLottery::BuyCheck r = KQLottery::checkBuy(l, c.b, c.canbuy, *c.own, c.kind, c.count, c.maxkinds, 100);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(r.reenable, c.reenable) << c.what;
        // A manager is turned away without a text, and a purchase that goes out has none; all
        // other outcomes must bring a message.
        EXPECT_EQ(r.message.isEmpty(), c.outcome == Buy::Send || c.outcome == Buy::Manager) << c.what;
    }
}

TEST(LotteryBuy, MessagesCarryTheirFigures)
{
    const TKQGOLangDic& l = lang();
    // The default copper is large enough that the money check stays out of the way unless a test
    // passes a smaller sum.
    const auto check = [&l](const char* count, qint64 copper = 1'000'000'000) {
        // With 1,000,000 held, a buyer without scores has 2,000,000 left, so "2,000,001" is one
        // too many.
        return KQLottery::checkBuy(l, buyer(copper), true, held({{1, "1000000"}}), 1, count, 4, 100);
    };
    const KQLottery::BuyCheck over = check("2,000,001");
    EXPECT_EQ(over.remaining, 2'000'000);
    EXPECT_TRUE(over.message.contains("2,000,000")) << over.message.toStdString();
    const KQLottery::BuyCheck poor = check("12", 5);
    // 12 units at 100 make 1200 against 5 copper. The price appears in the text without
    // separators, unlike the remaining amount above.
    EXPECT_EQ(poor.price, 1200);
    EXPECT_TRUE(poor.message.contains("1200")) << poor.message.toStdString();
    const KQLottery::BuyCheck send = check("1,234");
    EXPECT_EQ(send.outcome, Buy::Send);
    EXPECT_EQ(send.count, 1234) << "separators removed";
}

// Two halves are needed to pin the rule: rounding halves up would make 12.5 into 13, and cutting
// them off would make 37.5 into 37.
TEST(LotteryShares, RoundedHalvesToEvenOverAllKinds)
{
    // Total 8 with kind 0: 12.5 % goes down to 12, 37.5 % up to 38.
    const KQLottery::Totals t = KQLottery::totals(held({{0, "2"}, {1, "1"}, {2, "3"}, {3, "2"}}));
    EXPECT_EQ(t.total, 8);
    EXPECT_EQ(t.kind[0].share, 25);
    EXPECT_EQ(t.kind[1].share, 12);
    EXPECT_EQ(t.kind[2].share, 38);
    EXPECT_EQ(t.kind[3].share, 25);

    // The first count does not fit in 32 bits. If the -4 were added, the total would be
    // 8,999,999,996.
    const KQLottery::Totals big = KQLottery::totals(held({{1, "9000000000"}, {2, "-4"}, {3, "0"}}));
    EXPECT_EQ(big.total, 9'000'000'000) << "64-bit counts; negative ones are not counted";
    EXPECT_EQ(big.kind[1].share, 100);
    EXPECT_EQ(big.kind[2].share, 0);

    // With nothing held the total is 0, and the shares must come out as 0 without a division by
    // it.
    const KQLottery::Totals empty = KQLottery::totals(held({}));
    EXPECT_EQ(empty.total, 0);
    EXPECT_EQ(empty.kind[1].share, 0);

    // Half of 120 pixels is 60. A full share would give 120 and is held one pixel short of the
    // background.
    EXPECT_EQ(KQLottery::barWidth(50, 120), 60);
    EXPECT_EQ(KQLottery::barWidth(100, 120), 119) << "never the whole background";
    EXPECT_EQ(KQLottery::barWidth(0, 120), 0);
}

TEST(LotteryCounts, OwnHoldingsAndMalformedCountsSkipped)
{
    TKQSelfLotteryStatsInfo s;
    // "lots" is no number, so kind 2 reads "0" afterwards, and the entry for kind 9 adds nothing.
    // What remains is 7 + 4 = 11 in two kinds, the last of them kind 3.
    KQLottery::storeCounts(s, {{1, "7"}, {2, "lots"}, {3, "4"}, {9, "1"}});
    EXPECT_EQ(s.get_OneLotInfo(2)->lotstone_count, "0");
    const KQLottery::SelfHeld h = KQLottery::selfHeld(s);
    EXPECT_EQ(h.total, 11);
    EXPECT_EQ(h.kinds, 2);
    EXPECT_EQ(h.lastKind, 3);
    EXPECT_EQ(KQLottery::selfHeld(held({{0, "50"}})).total, 0) << "kind 0 is not the user's own";
}

TEST(RewardOpen, LimitByScoresAndChecksInTheirOrder)
{
    // One box is allowed below 10000, two from there and three from 13000. These steps are not
    // those of the lottery limit, which also changes at 8000 and 11000.
    EXPECT_EQ(buyer().rwdLimit(), 1) << "scores not arrived";
    EXPECT_EQ(buyer(0, 9999).rwdLimit(), 1);
    EXPECT_EQ(buyer(0, 10000).rwdLimit(), 2);
    EXPECT_EQ(buyer(0, 12999).rwdLimit(), 2);
    EXPECT_EQ(buyer(0, 13000).rwdLimit(), 3);

    TKQPrizeBuyer manager = buyer();
    manager.manager = true;
    // 999 copper is one short of the price of 1000. The silver changes the outcome from NoMoney,
    // which a later row expects for the same copper, to CopperShort.
    TKQPrizeBuyer withSilver = buyer(999);
    withSilver.silver = 3;
    struct Case
    {
        const char* what;
        TKQPrizeBuyer b;
        // The first number is checked for a box to open, the second against the buyer's limit. The
        // row with 0 and 5 fails both, which shows that NoBox comes before LimitReached.
        qint32 closed, opened;
        // False leads to WaitMachine only when all else passes: the row without money has it false
        // too and still expects NoMoney.
        bool machine;
        Open outcome;
    } cases[] = {
        {"manager", manager, 0, 0, true, Open::Manager},
        {"no box before the limit", buyer(), 0, 5, true, Open::NoBox},
        {"limit before money", buyer(0), 3, 1, true, Open::LimitReached},
        {"second box of a 10000 score", buyer(5000, 10000), 3, 1, true, Open::Send},
        {"copper short with silver", withSilver, 3, 0, true, Open::CopperShort},
        {"no money", buyer(999), 3, 0, false, Open::NoMoney},
        {"machine refused", buyer(), 3, 0, false, Open::WaitMachine},
        {"sent", buyer(1000), 3, 0, true, Open::Send},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQReward::checkOpen(c.b, c.closed, c.opened, 1000, c.machine), c.outcome) << c.what;
}

TEST(RewardBoxes, SlotsAndListedWinners)
{
    std::vector<int> got;
    for (int opened : {0, 1, 2, 3, 4, 9})
        got.push_back(KQReward::boxSlot(opened));
    EXPECT_EQ(got, std::vector<int>({0, 1, 2, 3, 3, 3})) << "the fifth and later boxes share the fourth";
    // In the first two numbers -1 means unset. One of them being set, or a name, is enough to list
    // the entry; the 500 alone is not.
    EXPECT_FALSE(KQReward::listed({-1, -1, "", 500}));
    EXPECT_TRUE(KQReward::listed({-1, -1, "ann", 500}));
    EXPECT_TRUE(KQReward::listed({3, -1, "", 500}));
    EXPECT_TRUE(KQReward::listed({-1, 401, "", 500}));
}

} // namespace

// The user menu of a prize room by who asks and for whom: managers are reached only by
// message, a blocked user gets neither message nor friendship nor invitations, and the
// room owner's items never show.
TEST(PrizeRoomUserMenu, ByTheTwoUsersKinds)
{
    // The two strings differ only in their fifth character, and that alone makes a user a manager
    // in these rows.
    const QString normal = QStringLiteral("000000000000"), manager = QStringLiteral("000010000000");
    struct Case
    {
        const char* name;
        QString ownType, targetType;
        bool self, listed, isFriend, blocked;
        TKQBocUserMenu expected;
    };
    // Builds an expected menu from the flags that should be on, given as member pointers. The
    // others stay as the new object has them, so a row names only what shows.
    const auto menu = [](std::initializer_list<bool TKQBocUserMenu::*> on) {
        TKQBocUserMenu m{7, QStringLiteral("bob")};
        // The flag is switched off here so that no expectation depends on the member's default.
        m.showRoomOwnerItems = false;
        for (auto f : on)
            m.*f = true;
        return m;
    };
    using M = TKQBocUserMenu;
    // Compare neighbouring rows to see what one condition takes away: friendship removes addFriend
    // and setPrivate for users and managers alike, while blocking leaves a user only userInfo and
    // transferMoney.
    const Case cases[] = {
        {"not in the hall's lists", normal, normal, false, false, false, false, menu({})},
        {"a manager target", normal, manager, false, true, false, false, menu({&M::sendMsg})},
        {"a manager's own row", manager, manager, true, true, false, false, menu({&M::sendMsg})},
        {"a manager for a user", manager, normal, false, true, false, false,
         menu({&M::userInfo, &M::sendMsg, &M::showManagerItem, &M::addFriend, &M::setPrivate})},
        {"a manager for a friend", manager, normal, false, true, true, false,
         menu({&M::userInfo, &M::sendMsg, &M::showManagerItem})},
        {"the own row", normal, normal, true, true, false, false, menu({&M::userInfo})},
        {"another user", normal, normal, false, true, false, false,
         menu({&M::userInfo, &M::transferMoney, &M::sendMsg, &M::addFriend, &M::setPrivate, &M::applyGo,
               &M::playApply})},
        {"a friend", normal, normal, false, true, true, false,
         menu({&M::userInfo, &M::transferMoney, &M::sendMsg, &M::applyGo, &M::playApply})},
        {"a blocked user", normal, normal, false, true, false, true, menu({&M::userInfo, &M::transferMoney})},
    };
    for (const Case& c : cases) {
        TKQGoUserInfo own, target;
        own.user_id = QStringLiteral("me");
        own.user_typestr = c.ownType;
        target.user_id = c.self ? own.user_id : QStringLiteral("bob");
        target.user_typestr = c.self ? c.ownType : c.targetType;
        target.user_act = 1;
        target.is_invated = true; // open to Go invitations only
        // The own row passes the same object twice, a listed user passes target, and a user absent
        // from the hall's lists is a null pointer, for which the menu must come back with nothing
        // to show.
        const TKQGoUserInfo* t = c.self ? &own : (c.listed ? &target : nullptr);
        TKQBocUserMenu got =
            KQPrizeMenu::userMenu(7, c.self ? own.user_id : QStringLiteral("bob"), &own, t, c.isFriend, c.blocked);
        TKQBocUserMenu want = c.expected;
        // The helper fills in "bob", so the id has to be replaced for own rows before the objects
        // are compared.
        want.userid = c.self ? own.user_id : QStringLiteral("bob");
        // Comparing whole menus makes an extra item fail as well as a missing one.
        EXPECT_EQ(got, want) << c.name;
    }
}
