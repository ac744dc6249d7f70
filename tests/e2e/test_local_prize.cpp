// The prize rooms and web broadcasts of the local server, between clients built from the
// client's own protocol classes: stones bought in the lottery room and a stage's draw paying
// its kind's buyers, reward boxes opened until the stage's last opens a new one, the reward
// for time online, and a manager's web broadcast; each with its refusals.
#include "KQE2EPeerTest.h"
#include "platform/CKQIniFile.h"

#include <gtest/gtest.h>

namespace {

// Each test sends requests from logged-in peers, waits for the calls the server causes in them,
// recorded as text, and then compares the server's own balances, stages and rooms. The fixture
// turns the prize rooms on but leaves draws to the test, so a lottery stage ends only when draw is
// called, while a reward stage ends with its last box. Expected balances are worked out from the
// starting copper and the prices the server's classes give.
class LocalPrize : public TKQE2EPeerTest
{
protected:
    void SetUp() override
    {
        // The options have to be set before start(), which brings up the server with them.
        options.prizeRooms = true;
        options.prizeInterval = 0;
        options.managers = {QStringLiteral("admin")};
        start();
    }
    // Read from the server's accounts, not from what a client was told, so a wrong booking shows
    // even if the message is right.
    qint64 copper(const QString& id) const { return server->money().balance(id, TKQLocalMoney::Copper); }
    static QString num(qint64 v) { return QString::number(v); }
};

// Balances are compared as differences from this, so the tests hold if the starting amount
// changes.
const qint64 kStart = TKQLocalMoney::StartCopper;

} // namespace

TEST_F(LocalPrize, StonesBoughtInTheLotteryAreDrawnAndPaidByKind)
{
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    auto carol = login(QStringLiteral("carol"));
    auto admin = login(QStringLiteral("admin"));
    const QString rm = num(server->prize()->lotteryRoom());
    // Buying from outside the room is refused.
    alice->request(KQTrs::TSAct_BuyLottery, {rm, "1", "10"});
    EXPECT_TRUE(alice->waitFor("dRec_BuyLottery_Error(" + rm + ",16001)")) << joined(alice->calls);
    // The manager enters as well, so that his refusal below cannot come from being outside the
    // room.
    for (TKQE2EPeer* p : {alice.get(), bob.get(), carol.get(), admin.get()}) {
        p->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
        EXPECT_TRUE(p->waitFor("dRec_CmInLotteryRm(" + rm + ",1,T,-1,")) << joined(p->calls);
    }

    // The rows run in order and add up: 300 and 100 stones of kind 1, 600 of kind 2. The refused
    // ones are an unknown kind, a count of zero, a manager buying, and too large a count; none may
    // alter the totals or a balance.
    const struct
    {
        TKQE2EPeer* who;
        const char* kind;
        const char* count;
        qint32 code; // 0: bought
    } buys[] = {
        {alice.get(), "1", "300", 0},
        {bob.get(), "1", "100", 0},
        {carol.get(), "2", "600", 0},
        {carol.get(), "4", "1", TKQLocalPrize::LotteryClosed},
        {carol.get(), "2", "0", TKQLocalPrize::LotteryClosed},
        {admin.get(), "1", "1", TKQLocalPrize::LotteryClosed},
        {carol.get(), "3", "3000000", TKQLocalPrize::LotteryTooMany},
    };
    for (const auto& tc : buys) {
        // Two of carol's refusals have the same text, so without clearing, the second wait would
        // be met by the first answer.
        tc.who->calls.clear();
        tc.who->request(KQTrs::TSAct_BuyLottery, {rm, tc.kind, tc.count});
        // The text for a purchase is only the beginning of the call; the values after the count
        // are not compared.
        const QString expected = tc.code == 0 ? QStringLiteral("dRec_BuyLottery(%1,%2,%3,").arg(rm, tc.kind, tc.count)
                                              : QStringLiteral("dRec_BuyLottery_Error(%1,%2)").arg(rm).arg(tc.code);
        EXPECT_TRUE(tc.who->waitFor(expected)) << expected.toStdString() << "\n" << joined(tc.who->calls);
    }
    EXPECT_EQ(copper(QStringLiteral("alice")), kStart - 300 * TKQLocalPrize::stonePrice());
    EXPECT_EQ(copper(QStringLiteral("carol")), kStart - 600 * TKQLocalPrize::stonePrice());
    EXPECT_EQ(copper(QStringLiteral("admin")), kStart);
    // Everyone in the room sees the counts: 400 of kind 1, 600 of kind 2.
    EXPECT_TRUE(bob->waitFor("dRec_LotRmChged(" + rm + ",T,{<0/0>;<1/400>;<2/600>;<3/0>})")) << joined(bob->calls);

    // Kind 1 drawn: its buyers share the 100,000 copper of the stage 3 to 1.
    server->prize()->draw(1);
    // All 1000 stones count, carol's losing 600 included. At 100 copper each that is 100,000:
    // alice gets 75,000 for her 300 of the 400 winning stones and ends 45,000 above her start,
    // having paid 30,000; bob gets 25,000.
    const qint64 takings = 1000 * TKQLocalPrize::stonePrice();
    EXPECT_TRUE(alice->waitFor(QStringLiteral("dRec_LotSelfRwd(%1,1,1,%2,1000,100000,%3)")
                                   .arg(rm)
                                   .arg(takings * 3 / 4)
                                   .arg(kStart - 30000 + takings * 3 / 4)))
        << joined(alice->calls);
    EXPECT_TRUE(bob->waitFor(QStringLiteral("dRec_LotSelfRwd(%1,1,1,%2,").arg(rm).arg(takings / 4)));
    // Draws on command: no countdown.
    EXPECT_TRUE(carol->waitFor("dRec_LotStgOver(" + rm + ",1,1,0,{<0/0>;<1/0>;<2/0>;<3/0>})")) << joined(carol->calls);
    // The losing kind gets no reward call and no money back: carol stays 60,000 below her start.
    EXPECT_TRUE(carol->callsStartingWith("dRec_LotSelfRwd").isEmpty());
    EXPECT_EQ(copper(QStringLiteral("carol")), kStart - 60000);
    EXPECT_EQ(server->prize()->lotteryStage(), 2);
}

TEST_F(LocalPrize, RewardBoxesCostCopperAndHoldARandomAmount)
{
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    // dave stays outside at first, to be refused, and later opens the two boxes that alice and bob
    // leave.
    auto dave = login(QStringLiteral("dave"));
    const QString rm = num(server->prize()->rewardRoom());
    for (TKQE2EPeer* p : {alice.get(), bob.get()}) {
        // The number of boxes is expected twice, since nothing has been opened yet in stage 1.
        p->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
        EXPECT_TRUE(
            p->waitFor(QStringLiteral("dRec_CmInReWardRm(%1,1,%2,%2,").arg(rm).arg(TKQLocalPrize::BoxesPerStage)))
            << joined(p->calls);
    }
    dave->request(KQTrs::TSAct_OpenRwdBox, {rm});
    EXPECT_TRUE(dave->waitFor("dRec_OpenBox_Error(" + rm + ",16004)")) << joined(dave->calls);

    // Each opens at most four boxes a stage; what each holds is paid at once.
    qint64 won = 0;
    for (int i = 0; i < TKQLocalPrize::BoxesPerUser; ++i) {
        // The calls are cleared each time because the amount is taken from the first matching one,
        // which would otherwise stay that of the first box.
        alice->calls.clear();
        alice->request(KQTrs::TSAct_OpenRwdBox, {rm});
        ASSERT_TRUE(alice->waitFor("dRec_OpenBox(" + rm + ",1,")) << joined(alice->calls);
        // The amount is the third value: from "dRec_OpenBox(7,1,250," the section with index 2 is
        // 250.
        const qint32 amount = alice->callsStartingWith("dRec_OpenBox(").first().section(u',', 2, 2).toInt();
        EXPECT_GE(amount, TKQLocalPrize::BoxLeast);
        EXPECT_LE(amount, TKQLocalPrize::BoxMost);
        won += amount;
        // The others in the room hear who opened a box, what it held and how many are left: with
        // ten in a stage, 9, 8, 7 and 6 over the four turns.
        EXPECT_TRUE(bob->waitFor(QStringLiteral("dRec_RewardRmChged(%1,1,%2,0,400,alice,%3)")
                                     .arg(rm)
                                     .arg(TKQLocalPrize::BoxesPerStage - 1 - i)
                                     .arg(amount)))
            << joined(bob->calls);
    }
    // A fifth box is refused with another code than the one for a user outside the room.
    alice->request(KQTrs::TSAct_OpenRwdBox, {rm});
    EXPECT_TRUE(alice->waitFor("dRec_OpenBox_Error(" + rm + ",16006)"));
    // each box at the price the room tells, the shipped rules' one
    const qint64 price = TKQIniFile(QStringLiteral(KQ_SOURCE_DIR "/assets/cntrule.ini"))
                             .ReadInteger(QStringLiteral("NMPMT"), QStringLiteral("pmt_boxprc"), -1);
    EXPECT_EQ(TKQLocalPrize::boxPrice(), price);
    // Four prices paid and four amounts won; the refused fifth attempt has cost nothing.
    EXPECT_EQ(copper(QStringLiteral("alice")), kStart - 4 * price + won);

    // The stage's last box opens a new stage for everyone online.
    for (int i = 0; i < TKQLocalPrize::BoxesPerUser; ++i)
        bob->request(KQTrs::TSAct_OpenRwdBox, {rm});
    // bob's four requests were sent without waiting for answers. Once 10 - 4 - 4 = 2 boxes are
    // left they have all been handled, so dave's two are certain to be the last.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->prize()->boxesLeft() == 2; }));
    dave->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    ASSERT_TRUE(dave->waitFor("dRec_CmInReWardRm(" + rm + ",1,"));
    dave->request(KQTrs::TSAct_OpenRwdBox, {rm});
    dave->request(KQTrs::TSAct_OpenRwdBox, {rm});
    EXPECT_TRUE(
        alice->waitFor(QStringLiteral("dRec_RewardRmNewOpen(%1,2,%2)").arg(rm).arg(TKQLocalPrize::BoxesPerStage)))
        << joined(alice->calls);
    EXPECT_EQ(server->prize()->rewardStage(), 2);
}

TEST_F(LocalPrize, TheOnlineRewardPaysOnlyForTimeReallyOnline)
{
    auto alice = login(QStringLiteral("alice"));
    // Asked straight after login, when no rewarded time has built up: the answer's last value is
    // the unchanged balance, and the account agrees.
    alice->request(KQTrs::TSAct_RWOVTMCT, {"1"});
    EXPECT_TRUE(alice->waitFor(QStringLiteral("dRec_RWOVTMCT(1,0,1000,100000,%1)").arg(kStart)))
        << joined(alice->calls);
    EXPECT_EQ(copper(QStringLiteral("alice")), kStart);
}

TEST_F(LocalPrize, AManagerOpensAWebBroadcastOthersMayNot)
{
    auto admin = login(QStringLiteral("admin"));
    auto bob = login(QStringLiteral("bob"));
    // The hall already holds rooms, such as the prize rooms, so only the change in their number
    // tells whether one was opened.
    const int rooms = int(server->hall().rooms.size());
    // Not a manager, and no web address: nothing.
    bob->request(KQTrs::TSAct_CrtNetBocRm, {"1", "https://example.org/live", "Bob's show"});
    admin->request(KQTrs::TSAct_CrtNetBocRm, {"1", "javascript:alert(1)", "Bad"});
    admin->request(KQTrs::TSAct_CrtNetBocRm, {"1", "file:///etc/passwd", "Bad"});
    // No answer is awaited for the three refused requests, so a fixed pause gives the server time
    // to handle them before the count is compared.
    QTest::qWait(300);
    EXPECT_EQ(int(server->hall().rooms.size()), rooms);

    // The comma in the title is deliberate input: bob must receive the title whole, not cut at the
    // comma.
    admin->request(KQTrs::TSAct_CrtNetBocRm, {"1", "https://example.org/live", "Final, game 3"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return int(server->hall().rooms.size()) == rooms + 1; }));
    // The room's number is not announced to the test; it is taken as the highest key, which relies
    // on new rooms being numbered upwards.
    const QString rm = num(server->hall().rooms.lastKey());
    bob->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    EXPECT_TRUE(bob->waitFor("doRec_CrtNetBocRm(" + rm + ",1,https://example.org/live,Final, game 3)"))
        << joined(bob->calls);
    bob->request(KQTrs::TSAct_DelNetBocRm, {rm});
    // The pause lets bob's request be handled first, so that finding the room still there means he
    // was refused.
    QTest::qWait(200);
    EXPECT_TRUE(server->hall().rooms.contains(rm.toInt()));
    admin->request(KQTrs::TSAct_EdtRmDsc, {rm, "Final, game 4"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->hall().rooms.value(rm.toInt()).msg == "Final, game 4"; }));
    // bob is still in the room when the manager deletes it, and its end reaches him as the hall's
    // room-destroyed call.
    admin->request(KQTrs::TSAct_DelNetBocRm, {rm});
    EXPECT_TRUE(bob->waitFor("dRec_Grl_RoomDestroy(" + rm + ")")) << joined(bob->calls);
    EXPECT_FALSE(server->hall().rooms.contains(rm.toInt()));
}
