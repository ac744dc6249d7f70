// No money is made or lost on the local server: every user's holdings with the funds it
// keeps (the group fund, the custom contests' pools, the open books of bets) sum to the
// same before and after each kind of money move, less the fees it names: money sent to
// another user, a donation to the group fund, a distribution from it, a custom contest's
// offer, fees and prize, a bet on a game whose room is revoked, and bets on its game with a
// share the rounding would cut. Through
// clients built from the client's own protocol classes; the custom contest's requests go
// as the client's console writes them.
#include "KQE2EPeerTest.h"
#include "kqserver/CKQLocalCustom.h"
#include "kqserver/CKQLocalGroup.h"
#include "kqserver/CKQLocalWire.h"

#include <functional>

using namespace KQWire;

namespace {

class LocalMoneySums : public TKQE2EPeerTest
{
protected:
    // The holdings of the accounts in copper, with the funds.
    qint64 sum(const QStringList& accounts) const
    {
        qint64 total = 0;
        for (const QString& id : accounts) {
            const TKQLocalMoney& m = server->money();
            total +=
                m.balance(id, TKQLocalMoney::Gold) * TKQLocalMoney::SilverPerGold * TKQLocalMoney::CopperPerSilver +
                m.balance(id, TKQLocalMoney::Silver) * TKQLocalMoney::CopperPerSilver +
                m.balance(id, TKQLocalMoney::Copper);
        }
        total += server->group().fund() + server->money().staked();
        for (const TKQLocalCustom::TContest& c : server->custom().contests())
            total += TKQLocalCustom::pool(c);
        return total;
    }
    // A request of the custom contests as the console sends it.
    static void custom(TKQE2EPeer& p, qint32 op, TKQSERObjectPtr body)
    {
        p.sendRaw(TKQGONETSERMessage::make(0, op, std::move(body))->create_NETMessage());
    }
    qint64 copper(const QString& id) const { return server->money().balance(id, TKQLocalMoney::Copper); }
};

} // namespace

TEST_F(LocalMoneySums, EveryMoneyMoveKeepsTheSumLessTheFeesItNames)
{
    options.contestReady = 0;
    start();
    // alice logs in first: she founds the group and gives from its fund.
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    auto cat = login(QStringLiteral("cat"));
    auto carol = login(QStringLiteral("carol"));
    auto dave = login(QStringLiteral("dave"));
    auto erin = login(QStringLiteral("erin"));
    const QStringList accounts{"alice", "bob", "cat", "carol", "dave", "erin"};
    const QString gpid = QString::number(TKQLocalGroup::Id);
    QString contestId, room;

    const auto series = [&]() -> const TKQLocalCustom::TContest* {
        for (const TKQLocalCustom::TContest& c : server->custom().contests())
            if (c.id == contestId)
                return &c;
        return nullptr;
    };
    const auto clear = [&] {
        for (TKQE2EPeer* p : {alice.get(), bob.get(), cat.get(), carol.get(), dave.get(), erin.get()})
            p->calls.clear();
    };
    struct Step
    {
        const char* name;
        std::function<void()> act; // the move, done once its answer reached the client
        qint64 fee;                // what leaves the sum, as the server names it
    };
    const Step steps[] = {
        {"money sent to another user",
         [&] {
             alice->request(KQTrs::TSAct_ZrMnySndMny, {"alice", "bob", "1", "3", "1000"});
             EXPECT_TRUE(bob->waitFor("dts_ZRMny_RspRecMny(alice,3,1000,")) << joined(bob->calls);
         },
         100},
        {"a donation to the group fund",
         [&] {
             carol->request(KQTrs::TSAct_ZRGrp_SdMnyToGp, {"3", "10000", "for the fund", gpid, "1"});
             EXPECT_TRUE(carol->waitFor("dts_ZRMny_RspUserHold(carol,")) << joined(carol->calls);
         },
         500},
        {"a distribution from the fund",
         [&] {
             alice->request(KQTrs::TSAct_ZRGrp_DspMnyOpe, {"1000", "to two", "dave", "erin"});
             EXPECT_TRUE(erin->waitFor("dts_ZRMny_RspUserHold(erin,")) << joined(erin->calls);
         },
         0},
        {"a custom contest's offer at its creation",
         [&] {
             // A Go series of one game: a 100 fee, an offer of 50,000, the first place 10,000.
             auto s =
                 Q(S("Sums"), I(11), I(0), I(0), I(1), I(100), I(50000), S("0"), B(false), I(0), B(false), B(false));
             s->append(I(3));
             s->append(S("note"));
             s->append(S(QString()));
             s->append(Q(I(900), I(0), I(30), I(3)));
             s->append(textList({"East", "West"}));
             s->append(Q());
             s->append(Q(B(false), B(false), Q(Q(I(1), I(10000), I(0)))));
             custom(*alice, 3800, std::move(s));
             ASSERT_TRUE(alice->waitFor("dts_ZRMny_RspUserHold(alice,")) << joined(alice->calls);
             contestId = server->custom().contests().last().id;
         },
         0},
        {"the registrations' fees",
         [&] {
             custom(*bob, 3816, Q(S(contestId), I(1)));
             custom(*cat, 3816, Q(S(contestId), I(2)));
             EXPECT_TRUE(bob->waitFor("dts_ZRMny_RspUserHold(bob,")) << joined(bob->calls);
             EXPECT_TRUE(cat->waitFor("dts_ZRMny_RspUserHold(cat,")) << joined(cat->calls);
             ASSERT_EQ(TKQLocalCustom::pool(*series()), 50200);
         },
         0},
        {"a bet on a game whose room the organiser revokes",
         [&] {
             // The start pairs the sides; the room opened early takes bets, and its revoking
             // gives them back.
             custom(*alice, 3810, Q(S(contestId), I(3)));
             ASSERT_TRUE(QTest::qWaitFor([&] { return series() && series()->now.size() == 1; }));
             const QStringList game{series()->now[0].gmid};
             custom(*alice, 3833, Q(S(contestId), I(4), B(true), S(QString()), textList(game)));
             ASSERT_TRUE(bob->waitFor("dRec_ZRGm_GmRmNotSt(")) << joined(bob->calls);
             const QString held =
                 bob->callsStartingWith("dRec_ZRGm_GmRmNotSt(").first().section(u'(', 1).section(u',', 0, 0);
             erin->request(KQTrs::TKQGONTAct_RMEnterRM, {held, QString()});
             ASSERT_TRUE(erin->waitFor("dts_ZRMny_RspRmBetInfo(" + held + ",2,")) << joined(erin->calls);
             erin->request(KQTrs::TSAct_RmBetAppBet, {held, "2", "3", "100"});
             ASSERT_TRUE(erin->waitFor("dts_ZRMny_RspRmidToBet(" + held + ",2,3,100,")) << joined(erin->calls);
             EXPECT_EQ(server->money().staked(), 100);
             custom(*alice, 3833, Q(S(contestId), I(5), B(true), S(QString()), textList(game)));
             EXPECT_TRUE(erin->waitFor(QStringLiteral("dts_ZRMny_RecBetPftLos(%1,2,3,100,100,").arg(held)))
                 << joined(erin->calls);
             EXPECT_EQ(server->money().staked(), 0);
         },
         0},
        {"bets on the contest's game",
         [&] {
             // The game's start opens its room and its bets.
             custom(*alice, 3833, Q(S(contestId), I(6), B(true), S(QString()), textList({series()->now[0].gmid})));
             ASSERT_TRUE(bob->waitFor("dRec_ZRGm_GmGusFst(")) << joined(bob->calls);
             room = bob->callsStartingWith("dRec_ZRGm_GmGusFst(").first().section(u'(', 1).section(u',', 0, 0);
             bob->request(KQTrs::TSAct_ZRCtGmGusFst, {room, "1", "0"});
             ASSERT_TRUE(cat->waitFor("dRec_ZRGm_GmStart(" + room + ",")) << joined(cat->calls);
             // 200 and 100 on bob against 100 on cat.
             const struct
             {
                 TKQE2EPeer* who;
                 const char *side, *amount;
             } bets[] = {{carol.get(), "1", "200"}, {dave.get(), "1", "100"}, {erin.get(), "2", "100"}};
             for (const auto& b : bets) {
                 b.who->request(KQTrs::TKQGONTAct_RMEnterRM, {room, QString()});
                 ASSERT_TRUE(b.who->waitFor("dts_ZRMny_RspRmBetInfo(" + room + ",2,")) << joined(b.who->calls);
                 b.who->request(KQTrs::TSAct_RmBetAppBet, {room, b.side, "3", b.amount});
                 const QString taken = QStringLiteral("dts_ZRMny_RspRmidToBet(%1,%2,3,%3,")
                                           .arg(room, QLatin1String(b.side), QLatin1String(b.amount));
                 ASSERT_TRUE(b.who->waitFor(taken)) << joined(b.who->calls);
                 EXPECT_TRUE(b.who->callsStartingWith(taken).last().endsWith(",0)")) << joined(b.who->calls);
             }
             EXPECT_EQ(server->money().staked(), 400);
         },
         0},
        {"the game's end: the bets and the prize paid out",
         [&] {
             const qint64 carolBefore = copper("carol"), daveBefore = copper("dave"), bobBefore = copper("bob");
             cat->request(KQTrs::TSAct_ZRCtGmSurnd_Go, {room});
             // The winners share all of erin's 100: carol 67, dave 33.
             EXPECT_TRUE(carol->waitFor(QStringLiteral("dts_ZRMny_RecBetPftLos(%1,1,3,200,67,").arg(room)))
                 << joined(carol->calls);
             EXPECT_TRUE(dave->waitFor(QStringLiteral("dts_ZRMny_RecBetPftLos(%1,1,3,100,33,").arg(room)))
                 << joined(dave->calls);
             EXPECT_EQ(copper("carol"), carolBefore + 200 + 67);
             EXPECT_EQ(copper("dave"), daveBefore + 100 + 33);
             // The series is over: bob's side won, and he is told his holdings with the prize;
             // the rest of the pool goes back to alice.
             ASSERT_TRUE(QTest::qWaitFor([&] { return series() && series()->stage == 99; }));
             const QString held = QStringLiteral("dts_ZRMny_RspUserHold(bob,1000,100000,%1)").arg(bobBefore + 10000);
             EXPECT_TRUE(bob->waitFor(held)) << joined(bob->calls);
             EXPECT_EQ(TKQLocalCustom::pool(*series()), 0);
             EXPECT_TRUE(
                 alice->waitFor(QStringLiteral("dts_ZRMny_RspUserHold(alice,1000,100000,%1)").arg(copper("alice"))))
                 << joined(alice->calls);
         },
         0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        clear();
        const qint64 before = sum(accounts);
        s.act();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(sum(accounts), before - s.fee);
    }
    // What alice put into the series came back but for the prize.
    EXPECT_EQ(copper("alice"), TKQLocalMoney::StartCopper - 1100 - 10000 + 200);
}
