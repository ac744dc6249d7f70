// Money on the local server between clients built from the client's own protocol classes:
// the holdings at login, an exchange of kinds, money sent from user to user with its fee,
// and bets on a Go game paid out by its result; each with its refusals, after which
// nothing has changed.
#include "KQE2EPeerTest.h"

#include <gtest/gtest.h>

namespace {

// Reads balances straight from the server's own book, so each test can compare what a client was
// told with what is really held.
class LocalMoney : public TKQE2EPeerTest
{
protected:
    qint64 held(const QString& id, qint32 kind) const { return server->money().balance(id, kind); }
    // "gold,silver,copper" of a user as the server holds them.
    QString holding(const QString& id) const
    {
        return QStringLiteral("%1,%2,%3")
            .arg(held(id, TKQLocalMoney::Gold))
            .arg(held(id, TKQLocalMoney::Silver))
            .arg(held(id, TKQLocalMoney::Copper));
    }
};

// Same order and commas as holding(), so it can be spliced into an expected reply as its last
// three fields.
const QString kStart = QStringLiteral("%1,%2,%3")
                           .arg(TKQLocalMoney::StartGold)
                           .arg(TKQLocalMoney::StartSilver)
                           .arg(TKQLocalMoney::StartCopper);

} // namespace

// The rows run on one account without a reset: each starts from the holdings the row before left,
// so adding or moving a row changes the numbers after it. Five gold give 5 x 10,000 = 50,000
// copper, hence 100,050,000; 300 silver then give 3 gold, 995 to 998, while 150 would make one and
// a half and is refused.
TEST_F(LocalMoney, EveryAccountHoldsTheSampleAmountAndExchangesKinds)
{
    start();
    auto alice = login(QStringLiteral("alice"));
    EXPECT_TRUE(alice->waitFor("dts_ZRMny_RspUserHold(alice," + kStart + ")")) << joined(alice->calls);

    const struct
    {
        const char* from;
        const char* to;
        const char* amount;
        const char* answer; // the reply's start, or the error
        const char* after;  // the holdings then
    } cases[] = {
        // Gold into copper: 10,000 copper a gold.
        {"1", "3", "5", "dts_ZRMny_RspTrsMny(alice,995,100000,100050000)", "995,100000,100050000"},
        // Silver into gold in whole golds only.
        {"2", "1", "300", "dts_ZRMny_RspTrsMny(alice,998,99700,100050000)", "998,99700,100050000"},
        {"2", "1", "150", "opt_Error(-1,8008)", "998,99700,100050000"},
        // More than is held: the refusal names the kind.
        {"1", "3", "5000", "opt_Error(-1,8001)", "998,99700,100050000"},
        {"2", "3", "100000", "opt_Error(-1,8002)", "998,99700,100050000"},
        {"3", "3", "10", "opt_Error(-1,8008)", "998,99700,100050000"},
        {"1", "3", "-4", "opt_Error(-1,8008)", "998,99700,100050000"},
    };
    for (const auto& tc : cases) {
        // Several rows expect the same 8008; without clearing, the answer to an earlier row would
        // satisfy the wait of a later one.
        alice->calls.clear();
        alice->request(KQTrs::TSAct_ZrMnyTrsMny, {"alice", tc.from, tc.to, tc.amount});
        EXPECT_TRUE(alice->waitFor(QString::fromLatin1(tc.answer)))
            << tc.from << ">" << tc.to << " " << tc.amount << "\n"
            << joined(alice->calls);
        // Checked on the server after refusals too, since an error reply alone does not show that
        // the balance was left as it was.
        EXPECT_EQ(holding(QStringLiteral("alice")), QString::fromLatin1(tc.after)) << tc.amount;
    }
    // The money exchanged is the sender's own, whatever id the request names.
    auto bob = login(QStringLiteral("bob"));
    // Bob asks in alice's name: the reply carries his id and 999 gold, one less than he started
    // with, and alice's holdings stay put.
    bob->request(KQTrs::TSAct_ZrMnyTrsMny, {"alice", "1", "3", "1"});
    EXPECT_TRUE(bob->waitFor("dts_ZRMny_RspTrsMny(bob,999,"));
    EXPECT_EQ(holding(QStringLiteral("alice")), QStringLiteral("998,99700,100050000"));
}

TEST_F(LocalMoney, MoneySentReachesTheReceiverLessNothingAndCostsTheSenderItsFee)
{
    options.managers = {QStringLiteral("admin")};
    start();
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    auto admin = login(QStringLiteral("admin"));

    // By id and by nickname; the sender pays a tenth on top.
    alice->request(KQTrs::TSAct_ZrMnySndMny, {"alice", "bob", "1", "3", "1000"});
    // The last field is the fee: 1000 and a tenth of it, 1100 in all, leave 100,000,000 copper at
    // 99,998,900. The three fields before it are the sender's new gold, silver and copper.
    EXPECT_TRUE(alice->waitFor("dts_ZRMny_RspSendMny(bob,3,1000,1000,100000,99998900,100)")) << joined(alice->calls);
    // The receiver is told the same fee of 100 but does not bear it: his copper rises by the full
    // 1000.
    EXPECT_TRUE(bob->waitFor("dts_ZRMny_RspRecMny(alice,3,1000,1000,100000,100001000,100)")) << joined(bob->calls);
    // The third parameter tells how the receiver is named: 1 above for an id, 0 here for a
    // nickname.
    bob->request(KQTrs::TSAct_ZrMnySndMny, {"bob", "alice", "0", "2", "500"});
    EXPECT_TRUE(alice->waitFor("dts_ZRMny_RspRecMny(bob,2,500,1000,100500,99998900,50)"));
    EXPECT_EQ(held(QStringLiteral("bob"), TKQLocalMoney::Silver), 100000 - 550);

    // Taken after the two good transfers, as the state that every refusal below must leave
    // untouched.
    const QString aliceHolds = holding(QStringLiteral("alice"));
    const QString bobHolds = holding(QStringLiteral("bob"));
    // Half of alice's 1000 gold is 500, so 600 is too much; half of her 99,998,900 copper is
    // 49,999,450, so 60,000,000 is too. The code differs with the kind, 8010 for gold and 8012 for
    // copper. Unlike an exchange, a transfer that names another user as its sender is refused
    // rather than carried out with the asker's own money.
    const struct
    {
        const char* sender;
        QStringList params;
        const char* error;
    } refusals[] = {
        {"alice", {"alice", "nobody", "1", "3", "100"}, "opt_Error(-1,8007)"},
        {"alice", {"alice", "alice", "1", "3", "100"}, "opt_Error(-1,8007)"},
        // Managers neither send nor receive.
        {"alice", {"alice", "admin", "1", "3", "100"}, "opt_Error(-1,8007)"},
        {"admin", {"admin", "bob", "1", "3", "100"}, "opt_Error(-1,8009)"},
        // At most half of a kind.
        {"alice", {"alice", "bob", "1", "1", "600"}, "opt_Error(-1,8010)"},
        {"alice", {"alice", "bob", "1", "3", "60000000"}, "opt_Error(-1,8012)"},
        // Someone else's money.
        {"bob", {"alice", "bob", "1", "3", "100"}, "opt_Error(-1,8009)"},
        {"alice", {"alice", "bob", "1", "4", "100"}, "opt_Error(-1,8009)"},
    };
    for (const auto& tc : refusals) {
        // Any sender other than alice or bob falls through to admin, so a row for a fourth user
        // needs a branch here.
        TKQE2EPeer& p = QLatin1String(tc.sender) == QLatin1String("alice") ? *alice
                        : QLatin1String(tc.sender) == QLatin1String("bob") ? *bob
                                                                           : *admin;
        p.calls.clear();
        p.request(KQTrs::TSAct_ZrMnySndMny, tc.params);
        EXPECT_TRUE(p.waitFor(QString::fromLatin1(tc.error))) << tc.params.join(' ').toStdString() << "\n"
                                                              << joined(p.calls);
    }
    EXPECT_EQ(holding(QStringLiteral("alice")), aliceHolds);
    EXPECT_EQ(holding(QStringLiteral("bob")), bobHolds);
    // A refused transfer must not be announced to the receiver either.
    EXPECT_TRUE(bob->callsStartingWith("dts_ZRMny_RspRecMny(alice,3,100,").isEmpty());
}

TEST_F(LocalMoney, BetsOnAGoGameArePaidOutByItsResult)
{
    options.managers = {QStringLiteral("admin")};
    start();
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    auto carol = login(QStringLiteral("carol"));
    auto dave = login(QStringLiteral("dave"));
    auto admin = login(QStringLiteral("admin"));
    const QString rm = startGame(*alice, *bob); // alice black, the first side
    ASSERT_FALSE(rm.isEmpty());
    // After the room come the state (2 while bets are taken, 3 once the game is over), the kind,
    // the whole book and the part of it on the first side.
    EXPECT_TRUE(alice->waitFor("dts_ZRMny_RspRmBetInfo(" + rm + ",2,3,0,0)")) << joined(alice->calls);
    for (TKQE2EPeer* p : {carol.get(), dave.get(), admin.get()}) {
        p->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
        EXPECT_TRUE(p->waitFor("dts_ZRMny_RspRmBetInfo(" + rm + ",2,3,0,0)")) << p->ownUserId.toStdString();
    }

    // The order matters: carol's bet on side 2 is refused only because her bet on side 1 was taken
    // before. Her last row asks for 200,000,000 copper, more than she holds, and copper's code for
    // that is BetShort + 2.
    const struct
    {
        TKQE2EPeer* who;
        const char* side;
        const char* kind;
        const char* amount;
        qint32 code; // 0: taken
    } bets[] = {
        {carol.get(), "1", "3", "1000", 0},
        {dave.get(), "2", "3", "3000", 0},
        {alice.get(), "1", "3", "2000", 0},
        // A player bets on himself only, nobody on both sides.
        {bob.get(), "1", "3", "100", TKQLocalMoney::BetOwnSide},
        {carol.get(), "2", "3", "100", TKQLocalMoney::BetOtherSide},
        // Copper in hundreds; managers do not bet.
        {carol.get(), "1", "3", "150", TKQLocalMoney::BetFailed},
        {carol.get(), "1", "1", "1", TKQLocalMoney::BetFailed},
        {admin.get(), "1", "3", "100", TKQLocalMoney::BetFailed},
        {carol.get(), "1", "3", "200000000", TKQLocalMoney::BetShort + 2},
    };
    for (const auto& tc : bets) {
        tc.who->request(KQTrs::TSAct_RmBetAppBet, {rm, tc.side, tc.kind, tc.amount});
        // The prefix stops after the amount because the asker's holdings follow; the result code
        // is the last field and is checked apart, by the reply's end.
        const QString answer = QStringLiteral("dts_ZRMny_RspRmidToBet(%1,%2,%3,%4,")
                                   .arg(rm, QLatin1String(tc.side), QLatin1String(tc.kind), QLatin1String(tc.amount));
        // Fatal on failure, since last() below needs at least one matching call.
        ASSERT_TRUE(tc.who->waitFor(answer)) << tc.amount << "\n" << joined(tc.who->calls);
        EXPECT_TRUE(tc.who->callsStartingWith(answer).last().endsWith(QStringLiteral(",%1)").arg(tc.code)))
            << tc.who->callsStartingWith(answer).last().toStdString();
    }
    // Every bet taken reaches everyone in the room as the new totals.
    EXPECT_TRUE(bob->waitFor("dts_ZRMny_RspRmBetInfo(" + rm + ",2,3,6000,3000)")) << joined(bob->calls);
    carol->request(KQTrs::TSAct_RmBetClrInfo, {rm});
    // Whole book 6000, of it 3000 on black (carol's 1000 and alice's 2000), then carol's own
    // stakes on each side: 1000 and 0.
    EXPECT_TRUE(carol->waitFor("dts_ZRMny_RspRmidBtClrInfo(" + rm + ",2,3,6000,3000,1000,0)"));
    // A stake leaves the holding when the bet is taken, not when the game ends.
    EXPECT_EQ(held(QStringLiteral("dave"), TKQLocalMoney::Copper), TKQLocalMoney::StartCopper - 3000);

    // Bob resigns: black's backers share dave's 3,000 by what they put in.
    bob->request(KQTrs::TKQGONTAct_GMSurrender, {rm});
    const qint64 start = TKQLocalMoney::StartCopper;
    // Carol put in 1000 of black's 3000, so she gets a third of dave's 3000: her stake back and
    // 1000 more. Alice, with two thirds, gains 2000.
    EXPECT_TRUE(carol->waitFor(
        QStringLiteral("dts_ZRMny_RecBetPftLos(%1,1,3,1000,1000,0,1000,100000,%2)").arg(rm).arg(start + 1000)))
        << joined(carol->calls);
    EXPECT_TRUE(alice->waitFor(
        QStringLiteral("dts_ZRMny_RecBetPftLos(%1,1,3,2000,2000,0,1000,100000,%2)").arg(rm).arg(start + 2000)))
        << joined(alice->calls);
    // The 3000 was already taken with the bet, so the loss notice shows the same copper as before
    // the end.
    EXPECT_TRUE(dave->waitFor(
        QStringLiteral("dts_ZRMny_RecBetPftLos(%1,0,3,3000,3000,0,1000,100000,%2)").arg(rm).arg(start - 3000)));
    EXPECT_TRUE(carol->waitFor("dts_ZRMny_RspRmBetInfo(" + rm + ",3,3,6000,3000)"));
    // Bob's only bet was refused, so he has no stake to settle and hears of no payout.
    EXPECT_TRUE(bob->callsStartingWith("dts_ZRMny_RecBetPftLos").isEmpty());
    // Betting is closed after the end.
    carol->request(KQTrs::TSAct_RmBetAppBet, {rm, "1", "3", "100"});
    // 12001 is the answer while betting is closed; the copper in the reply still holds her
    // winnings and nothing of the new 100.
    EXPECT_TRUE(carol->waitFor(
        QStringLiteral("dts_ZRMny_RspRmidToBet(%1,1,3,100,1000,100000,%2,12001)").arg(rm).arg(start + 1000)))
        << joined(carol->calls);
}

// Two rounds with the same players, first a resignation and then a draw; carol must end each with
// the copper she started with, which the second round relies on.
TEST_F(LocalMoney, ADrawOrAOneSidedBookGivesTheStakesBack)
{
    start();
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    auto carol = login(QStringLiteral("carol"));
    const qint64 start = TKQLocalMoney::StartCopper;
    for (const bool draw : {false, true}) {
        for (TKQE2EPeer* p : {alice.get(), bob.get(), carol.get()})
            p->calls.clear();
        const QString rm = startGame(*alice, *bob);
        carol->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
        ASSERT_TRUE(carol->waitFor("dts_ZRMny_RspRmBetInfo(" + rm + ",2,"));
        carol->request(KQTrs::TSAct_RmBetAppBet, {rm, "2", "3", "500"});
        ASSERT_TRUE(carol->waitFor("dts_ZRMny_RspRmidToBet(" + rm + ",2,3,500,"));
        // In the draw both stakes, 500 and 700, lie on side 2, so nobody bet against them here
        // either; the expected 2 shows that a void game goes before a one-sided book.
        if (draw) {
            bob->request(KQTrs::TSAct_RmBetAppBet, {rm, "2", "3", "700"});
            ASSERT_TRUE(bob->waitFor("dts_ZRMny_RspRmidToBet(" + rm + ",2,3,700,"));
            alice->request(KQTrs::TKQGONTAct_GMOverStdOff, {rm});
            // Bob can agree only to an offer that has reached the game, so his answer waits for
            // it.
            ASSERT_TRUE(bob->waitFor("dotrs_GMStdOffRequest(" + rm + ")"));
            bob->request(KQTrs::TKQGONTAct_GMOverStdOff, {rm, "1"});
        } else {
            // Alice's resignation makes side 2 the winner: carol backed the right side, but there
            // is no losing stake to share.
            alice->request(KQTrs::TKQGONTAct_GMSurrender, {rm});
        }
        // 3 nobody bet against, 2 a void game.
        EXPECT_TRUE(carol->waitFor(QStringLiteral("dts_ZRMny_RecBetPftLos(%1,%2,3,500,500,0,1000,100000,%3)")
                                       .arg(rm)
                                       .arg(draw ? 2 : 3)
                                       .arg(start)))
            << joined(carol->calls);
        carol->request(KQTrs::TKQGONTAct_RMEXITRM, {rm, "carol"});
        alice->request(KQTrs::TKQGONTAct_RMEXITRM, {rm, "alice"});
        bob->request(KQTrs::TKQGONTAct_RMEXITRM, {rm, "bob"});
        // The next round begins only after the server has dropped this room, so the two games
        // cannot mix.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server->hall().rooms.contains(rm.toInt()); }));
    }
    // Bob's 700 from the draw is back as well; carol's refund was read from her notice.
    EXPECT_EQ(held(QStringLiteral("bob"), TKQLocalMoney::Copper), start);
}

// Bets on the live game of a broadcast: open from its start, paid out by the result of the
// game it relays once it is over.
TEST_F(LocalMoney, BetsOnABroadcastGameArePaidOutByItsResult)
{
    options.broadcast = QStringLiteral("alice");
    options.broadcastInterval = 0;
    start();
    auto alice = login(QStringLiteral("alice"));
    auto carol = login(QStringLiteral("carol"));
    auto dave = login(QStringLiteral("dave"));
    const QString rm = QString::number(server->broadcast()->room());
    for (TKQE2EPeer* p : {alice.get(), carol.get(), dave.get()}) {
        p->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
        // Entry is confirmed from the server's list of users in the room, not from a reply.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return server->hall().rooms.value(rm.toInt()).users.contains(p->ownUserId); }));
    }
    // Before the game starts nothing is taken.
    carol->request(KQTrs::TSAct_RmBetAppBet, {rm, "1", "3", "1000"});
    EXPECT_TRUE(carol->waitFor("dts_ZRMny_RspRmidToBet(" + rm + ",1,3,1000,")) << joined(carol->calls);
    EXPECT_TRUE(carol->callsStartingWith("dts_ZRMny_RspRmidToBet(").last().endsWith(QStringLiteral(",12001)")));
    // The first step starts the relayed game and with it the betting; the bet refused above is now
    // taken.
    server->broadcast()->step();
    EXPECT_TRUE(dave->waitFor("dts_ZRMny_RspRmBetInfo(" + rm + ",2,3,0,0)")) << joined(dave->calls);
    carol->request(KQTrs::TSAct_RmBetAppBet, {rm, "1", "3", "1000"});
    dave->request(KQTrs::TSAct_RmBetAppBet, {rm, "2", "3", "2000"});
    // Alice has no bet and still sees the totals. The wait also makes sure both stakes are booked
    // before the game is run to its end.
    ASSERT_TRUE(alice->waitFor("dts_ZRMny_RspRmBetInfo(" + rm + ",2,3,3000,1000)")) << joined(alice->calls);
    // step() does the work in the condition and returns false once the game has nothing more to
    // play.
    while (server->broadcast()->step()) {
    }
    // The winner depends on the game relayed, so the expectations follow its result; anything not
    // starting with "Black" counts as a win for side 2.
    const bool blackWon = server->broadcast()->resultWords().startsWith(QLatin1String("Black"));
    TKQE2EPeer& winner = blackWon ? *carol : *dave;
    TKQE2EPeer& loser = blackWon ? *dave : *carol;
    // With one backer a side, the winner gains the other's whole stake: carol dave's 2000, or dave
    // carol's 1000.
    const qint64 won = blackWon ? 2000 : 1000;
    EXPECT_TRUE(winner.waitFor(QStringLiteral("dts_ZRMny_RecBetPftLos(%1,1,3,").arg(rm))) << joined(winner.calls);
    EXPECT_TRUE(loser.waitFor(QStringLiteral("dts_ZRMny_RecBetPftLos(%1,0,3,").arg(rm))) << joined(loser.calls);
    EXPECT_EQ(held(winner.ownUserId, TKQLocalMoney::Copper), TKQLocalMoney::StartCopper + won);
    EXPECT_EQ(held(loser.ownUserId, TKQLocalMoney::Copper), TKQLocalMoney::StartCopper - (blackWon ? 2000 : 1000));
}
