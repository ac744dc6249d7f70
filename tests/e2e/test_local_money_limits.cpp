// Money at the 64-bit limits on the local server: every sum the server checks (a
// distribution's total, a donation and the fund it makes, a transfer and its fee, an
// exchange, a book of bets, what a holding becomes) is refused with the code the client
// knows when it does not fit, and nothing changes.
#include "kqserver/CKQLocalGroup.h"
#include "kqserver/CKQLocalMoney.h"
#include "kqserver/CKQLocalSums.h"
#include "kqserver/CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

#include <gtest/gtest.h>
#include <limits>

using namespace KQWire;

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();

TEST(LocalSums, AddTimesAndSharesAtTheLimits)
{
    const struct
    {
        qint64 a, b;
        std::optional<qint64> sum, product;
    } cases[] = {
        {kMax - 1, 1, kMax, kMax - 1},
        {kMax, 1, std::nullopt, kMax},
        {4611686018427388000, 2, 4611686018427388002, std::nullopt},
        {4611686018427387903, 2, 4611686018427387905, kMax - 1},
        {-5, 3, -2, -15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(KQLocalSum::add(c.a, c.b), c.sum);
        EXPECT_EQ(KQLocalSum::times(c.a, c.b), c.product);
    }
    const struct
    {
        qint64 amount, percent;
        bool halfUp;
        qint64 fee;
    } fees[] = {
        {1000000, 10, false, 100000},
        {19, 10, false, 1},
        {15, 10, true, 2},
        {14, 10, true, 1},
        {kMax, 10, false, 922337203685477580},
        {kMax, 5, true, 461168601842738790},
    };
    for (const auto& f : fees) {
        SCOPED_TRACE(f.amount);
        EXPECT_EQ(KQLocalSum::percentOf(f.amount, f.percent, f.halfUp), f.fee);
    }
    // Shares: the products are taken in 128 bits, and the rounding's units go to the largest
    // remainders (the earlier part among equal ones), so that the shares make up the amount.
    const struct
    {
        qint64 amount;
        std::vector<qint64> parts, shares;
    } shares[] = {
        {kMax, {kMax - 1, 1}, {kMax - 1, 1}},
        {3000000000000000000, {3, 1}, {2250000000000000000, 750000000000000000}},
        {100, {200, 100}, {67, 33}},
        {100, {100, 200}, {33, 67}},
        {100, {100, 0, 100, 100}, {34, 0, 33, 33}},
        {2, {1, 1, 1}, {1, 1, 0}},
        {500, {2, 1}, {333, 167}},
        {kMax, {kMax, kMax, kMax}, {kMax / 3 + 1, kMax / 3, kMax / 3}},
        {0, {1, 2}, {0, 0}},
        {7, {0, 0}, {0, 0}},
    };
    for (const auto& c : shares) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(KQLocalSum::sharesOf(c.amount, c.parts), c.shares);
    }
}

// The money of three accounts and the sample group, with what each request is answered.
class LocalMoneyLimits : public ::testing::Test
{
protected:
    struct TSent
    {
        QString to;
        qint32 op;
        QStringList values; // the body's texts and numbers in order
    };
    void SetUp() override
    {
        money.setUsers([](bool, const QString& text) { return text; }, {},
                       [](qint32) {
                           return QStringList{"alice", "bob", "carol"};
                       });
        group.setMoney(&money);
        for (const char* id : {"alice", "bob", "carol"})
            group.join(QString::fromLatin1(id), QString::fromLatin1(id));
    }
    void record(const QString& to, qint32 op, const TKQGONETSERObject* body)
    {
        QStringList values;
        const TKQTrsBodyReader b(body);
        for (int i = 0; i < b.count(); ++i)
            values << b.get<QString>(i).value_or(QString::number(b.get<qint32>(i).value_or(-1)));
        if (values.isEmpty())
            values << TKQTrsBodyReader::as<QString>(body).value_or(
                QString::number(TKQTrsBodyReader::as<qint32>(body).value_or(-1)));
        sent.append({to, op, values});
    }
    static TKQGONETSERMessage message(qint32 op, TKQSERObjectPtr body)
    {
        return TKQGONETSERMessage(TKQGONETSERMessage::make(0, op, std::move(body))->create_NETMessage());
    }
    void toMoney(const QString& from, qint32 op, TKQSERObjectPtr body)
    {
        sent.clear();
        money.handle(from, message(op, std::move(body)));
    }
    void toGroup(const QString& from, qint32 op, TKQSERObjectPtr body)
    {
        sent.clear();
        group.handle(from, message(op, std::move(body)));
    }
    // The one answer of the operation to the user.
    QStringList answer(const QString& to, qint32 op) const
    {
        for (const TSent& s : sent)
            if (s.to == to && s.op == op)
                return s.values;
        return {QStringLiteral("none")};
    }
    qint64 copper(const QString& id) const { return money.balance(id, TKQLocalMoney::Copper); }
    void copperIs(const QString& id, qint64 amount)
    {
        ASSERT_TRUE(money.change(id, TKQLocalMoney::Copper, amount - copper(id)));
    }
    QString holdings() const
    {
        return QStringLiteral("%1,%2,%3 fund=%4")
            .arg(copper(QStringLiteral("alice")))
            .arg(copper(QStringLiteral("bob")))
            .arg(copper(QStringLiteral("carol")))
            .arg(group.fund());
    }

    QList<TSent> sent;
    TKQLocalMoney money{[this](const QString& to, qint32 op, const TKQGONETSERObject* b) { record(to, op, b); }};
    TKQLocalGroup group{[this](const QString& to, qint32, qint32 op, const TKQGONETSERObject* b) { record(to, op, b); },
                        [](const QString&) { return true; }};
};

TEST_F(LocalMoneyLimits, AHoldingTakesNothingPastTheLimit)
{
    copperIs(QStringLiteral("alice"), kMax);
    EXPECT_FALSE(money.change(QStringLiteral("alice"), TKQLocalMoney::Copper, 1));
    EXPECT_FALSE(money.change(QStringLiteral("bob"), TKQLocalMoney::Copper, -kMax));
    EXPECT_TRUE(money.change(QStringLiteral("bob"), TKQLocalMoney::Copper, -TKQLocalMoney::StartCopper));
    EXPECT_EQ(copper(QStringLiteral("alice")), kMax);
    EXPECT_EQ(copper(QStringLiteral("bob")), 0);
}

TEST_F(LocalMoneyLimits, TransfersAndExchangesThatDoNotFitAreRefused)
{
    copperIs(QStringLiteral("alice"), kMax);
    const QString before = holdings();
    const struct
    {
        const char* what;
        const char* from;
        qint32 op;
        std::function<TKQSERObjectPtr()> body;
        const char* code;
    } cases[] = {
        // the amount and its fee past the limit: more than he holds
        {"sent with its fee", "alice", 3004,
         [] { return Q(S("alice"), S("bob"), B(true), I(3), S(QStringLiteral("9000000000000000000"))); }, "8006"},
        // the receiver's holding would pass the limit
        {"sent to a full holding", "bob", 3004, [] { return Q(S("bob"), S("alice"), B(true), I(3), S("1000")); },
         "8009"},
        // gold worth more copper than fits
        {"exchanged past the limit", "bob", 3002,
         [] { return Q(S("bob"), I(1), I(3), S(QStringLiteral("1000000000000000"))); }, "8008"},
        // into a full holding
        {"exchanged into a full holding", "alice", 3002, [] { return Q(S("alice"), I(1), I(3), S("1")); }, "8008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        toMoney(QString::fromLatin1(c.from), c.op, c.body());
        EXPECT_EQ(answer(QString::fromLatin1(c.from), -1), QStringList{QString::fromLatin1(c.code)});
        EXPECT_EQ(holdings(), before);
    }
}

TEST_F(LocalMoneyLimits, ABookOfBetsStaysASumThatFitsAndPaysOutWhole)
{
    copperIs(QStringLiteral("carol"), kMax);
    money.gameStarted(7, QStringLiteral("alice"), QStringLiteral("bob"));
    toMoney(QStringLiteral("carol"), 3010, Q(I(7), I(1), I(3), S(QStringLiteral("9223372036854775800"))));
    ASSERT_EQ(answer(QStringLiteral("carol"), 3011).value(7), QStringLiteral("0"));
    const QString before = holdings();
    toMoney(QStringLiteral("bob"), 3010, Q(I(7), I(2), I(3), S("100")));
    EXPECT_EQ(answer(QStringLiteral("bob"), 3011).value(7), QString::number(TKQLocalMoney::BetFailed));
    EXPECT_EQ(holdings(), before);
    money.gameOver(7, 0);
    EXPECT_EQ(copper(QStringLiteral("carol")), kMax);

    // The winner's share of stakes whose product passes the limit.
    copperIs(QStringLiteral("carol"), 3000000000000000000);
    copperIs(QStringLiteral("bob"), 4000000000000000000);
    money.gameStarted(8, QStringLiteral("alice"), QStringLiteral("bob"));
    toMoney(QStringLiteral("carol"), 3010, Q(I(8), I(1), I(3), S(QStringLiteral("3000000000000000000"))));
    toMoney(QStringLiteral("bob"), 3010, Q(I(8), I(2), I(3), S(QStringLiteral("4000000000000000000"))));
    money.gameOver(8, 1);
    EXPECT_EQ(copper(QStringLiteral("carol")), 7000000000000000000);
    EXPECT_EQ(copper(QStringLiteral("bob")), 0);
}

TEST_F(LocalMoneyLimits, GroupSumsThatDoNotFitAreRefused)
{
    // a fund near the limit, from two donations
    copperIs(QStringLiteral("bob"), kMax);
    copperIs(QStringLiteral("carol"), kMax);
    toGroup(QStringLiteral("bob"), 2240, Q(I(3), S(QStringLiteral("8000000000000000000")), S("n"), I(400), I(1)));
    ASSERT_EQ(group.fund(), 8000000000000100000);
    const QString before = holdings();
    const struct
    {
        const char* what;
        const char* from;
        qint32 op, answerOp;
        std::function<TKQSERObjectPtr()> body;
        qint32 code;
    } cases[] = {
        // 4,611,686,018,427,388,000 to each of two: a total past the limit
        {"a distribution's total", "alice", 2253, 2258,
         [] { return Q(S(QStringLiteral("4611686018427388000")), S("n"), Q(S("bob"), S("carol"))); },
         TKQLocalGroup::FundShort},
        // the fund has it, carol's holding cannot take it
        {"a distribution to a full holding", "alice", 2253, 2258, [] { return Q(S("100"), S("n"), Q(S("carol"))); },
         TKQLocalGroup::NotAllowed},
        // the amount and its fee past the limit
        {"a donation with its fee", "carol", 2240, 2242,
         [] { return Q(I(3), S(QStringLiteral("9000000000000000000")), S("n"), I(400), I(1)); },
         TKQLocalGroup::NotEnough},
        // the fund past the limit
        {"a donation the fund cannot hold", "carol", 2240, 2242,
         [] { return Q(I(3), S(QStringLiteral("2000000000000000000")), S("n"), I(400), I(1)); },
         TKQLocalGroup::NotAllowed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        toGroup(QString::fromLatin1(c.from), c.op, c.body());
        EXPECT_EQ(answer(QString::fromLatin1(c.from), c.answerOp), QStringList{QString::number(c.code)});
        EXPECT_EQ(holdings(), before);
    }
}

} // namespace
