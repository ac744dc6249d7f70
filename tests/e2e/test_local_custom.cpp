// The local server's custom contests without clients: creation and its refusals, the
// organiser's stage operations, registration, the random pairing and the game
// operations, and the refusal of every organiser operation to anyone else.
#include "kqserver/CKQLocalCustom.h"
#include "kqserver/CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

#include <gtest/gtest.h>

using namespace KQWire;

namespace {

struct Sent
{
    QString to; // "*" for everyone
    qint32 op = 0;
    QString first;        // the first value when it is a text
    qint32 lastCode = -1; // the last value when it is a number
};

class LocalCustom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        custom = std::make_unique<TKQLocalCustom>(
            [this](const QString& to, qint32 op, const TKQGONETSERObject* b) { record(to, op, b); },
            [this](qint32 op, const TKQGONETSERObject* b) { record(QStringLiteral("*"), op, b); },
            [](const QString& id) { return id.toUpper(); });
    }
    void record(const QString& to, qint32 op, const TKQGONETSERObject* body)
    {
        const TKQTrsBodyReader b(body);
        sent.append({to, op, b.get<QString>(0).value_or(QString()), b.get<qint32>(b.count() - 1).value_or(-1)});
    }
    void send(const QString& from, qint32 op, TKQSERObjectPtr body)
    {
        const TKQGONETSERMessage m(TKQGONETSERMessage::make(0, op, std::move(body))->create_NETMessage());
        custom->handle(from, m);
    }
    static TKQSERObjectPtr creation(const QString& name, qint32 type, qint32 chess, qint32 all, qint32 step, qint32 snd)
    {
        auto s = Q(S(name), I(type), I(chess), I(0), I(1), I(0), I(50000), S(QStringLiteral("0")), B(false), I(0),
                   B(false), B(false));
        s->append(I(3));
        s->append(S(QStringLiteral("note")));
        s->append(S(QString()));
        s->append(Q(I(all), I(step), I(snd), I(3)));
        s->append(textList({QStringLiteral("East"), QStringLiteral("West")}));
        s->append(Q());
        s->append(Q(B(false), B(false), Q()));
        return s;
    }
    QString lastId() const { return custom->contests().last().id; }

    std::unique_ptr<TKQLocalCustom> custom;
    QList<Sent> sent;
};

} // namespace

TEST_F(LocalCustom, CreationAndItsRefusals)
{
    struct Case
    {
        const char* what;
        QString name;
        qint32 type, chess, all, step, snd;
        qint32 op, code;
    } cases[] = {
        {"a series of Go", "Winter", 11, 0, 900, 0, 30, 3801, -1},
        {"the same name again", "Winter", 12, 0, 900, 0, 30, 3802, TKQLocalCustom::NameTaken},
        {"no such type", "Other", 17, 0, 900, 0, 30, 3802, TKQLocalCustom::NotNow},
        {"chess step over the main time", "Chess", 12, 1, 60, 120, 10, 3802, TKQLocalCustom::BadTime},
        {"chess within the rule", "Chess", 12, 1, 900, 180, 10, 3801, -1},
    };
    for (const Case& c : cases) {
        sent.clear();
        send(QStringLiteral("ann"), 3800, creation(c.name, c.type, c.chess, c.all, c.step, c.snd));
        ASSERT_EQ(sent.size(), 1) << c.what;
        EXPECT_EQ(sent[0].op, c.op) << c.what;
        if (c.op == 3802)
            EXPECT_EQ(sent[0].lastCode, c.code) << c.what;
        else
            EXPECT_EQ(sent[0].to, "*") << c.what;
    }
    ASSERT_EQ(custom->contests().size(), 2);
    EXPECT_EQ(custom->contests()[0].owner, "ann");
    EXPECT_EQ(custom->contests()[0].ownerNick, "ANN");
    EXPECT_EQ(custom->contests()[0].fund, 50000);
    EXPECT_TRUE(custom->contests()[0].id.startsWith("2~0~51~ann~"));
}

TEST_F(LocalCustom, OnlyTheOrganiserRunsHisContest)
{
    send(QStringLiteral("ann"), 3800, creation(QStringLiteral("Winter"), 11, 0, 900, 0, 30));
    const QString id = lastId();
    struct Case
    {
        qint32 op;
        std::function<TKQSERObjectPtr()> body;
        qint32 refusal;
    } cases[] = {
        {3810, [&] { return Q(S(id), I(2)); }, 3812},
        {3819, [&] { return Q(S(id), I(1), S(QStringLiteral("10000")), S(QStringLiteral("0"))); }, 3821},
        {3822, [&] { return Q(S(id), S(QStringLiteral("1")), I(10000)); }, 3824},
        {3836, [&] { return Q(S(id), S(QStringLiteral("x"))); }, 3838},
        {3839, [&] { return Q(S(id), I(600), I(0), I(30), I(3)); }, 3841},
        {3830, [&] { return Q(S(id), I(2), Q()); }, 3832},
        {3833, [&] { return Q(S(id), I(4), B(true), S(QString()), Q()); }, 3835},
        {3844, [&] { return S(id); }, 3846},
        {3813, [&] { return Q(S(id), Q(S(QStringLiteral("u")))); }, 3815},
    };
    for (const Case& c : cases) {
        sent.clear();
        send(QStringLiteral("eve"), c.op, c.body());
        ASSERT_EQ(sent.size(), 1) << c.op;
        EXPECT_EQ(sent[0].op, c.refusal) << c.op;
        EXPECT_EQ(sent[0].to, "eve") << c.op;
        EXPECT_EQ(sent[0].lastCode, TKQLocalCustom::NotOwner) << c.op;
    }
    EXPECT_TRUE(custom->contests()[0].regOpen);
    EXPECT_EQ(custom->contests()[0].fund, 50000);
}

TEST_F(LocalCustom, StagesRegistrationPairingAndGames)
{
    send(QStringLiteral("ann"), 3800, creation(QStringLiteral("Winter"), 11, 0, 900, 0, 30));
    const QString id = lastId();
    auto op = [&](const QString& from, qint32 o, TKQSERObjectPtr body) {
        sent.clear();
        send(from, o, std::move(body));
        return sent.isEmpty() ? 0 : sent.last().op;
    };
    EXPECT_EQ(op("bob", 3816, Q(S(id), I(1))), 3817);
    EXPECT_EQ(op("bob", 3816, Q(S(id), I(2))), 3818) << "registered already";
    EXPECT_EQ(op("cid", 3816, Q(S(id), I(3))), 3818) << "no such side";
    EXPECT_EQ(op("cid", 3816, Q(S(id), I(2))), 3817);
    EXPECT_EQ(op("ann", 3810, Q(S(id), I(1))), 3812) << "registration is open already";
    EXPECT_EQ(op("ann", 3810, Q(S(id), I(2))), 3811);
    EXPECT_EQ(op("dan", 3816, Q(S(id), I(1))), 3818) << "registration stopped";
    EXPECT_EQ(op("ann", 3830, Q(S(id), I(2), Q())), 3832) << "pairing before the start";
    EXPECT_EQ(op("ann", 3810, Q(S(id), I(3))), 3811);
    EXPECT_EQ(custom->contests()[0].stage, 3);
    EXPECT_EQ(op("ann", 3830, Q(S(id), I(2), Q())), 3831);
    ASSERT_EQ(custom->contests()[0].now.size(), 1);
    const TKQLocalCustom::TPair& p = custom->contests()[0].now[0];
    EXPECT_EQ(p.a.id, "bob");
    EXPECT_EQ(p.b.id, "cid");
    EXPECT_EQ(op("ann", 3830, Q(S(id), I(2), Q())), 3832) << "a table is there already";
    const QString gm = p.gmid;
    EXPECT_EQ(op("ann", 3833, Q(S(id), I(5), B(false), S(QString()), textList({gm}))), 3835) << "no room yet";
    EXPECT_EQ(op("ann", 3833, Q(S(id), I(4), B(true), S(QStringLiteral("early")), textList({gm}))), 3834);
    EXPECT_EQ(custom->contests()[0].now[0].status, 3);
    EXPECT_EQ(op("ann", 3833, Q(S(id), I(5), B(false), S(QString()), textList({gm}))), 3834);
    EXPECT_EQ(custom->contests()[0].now[0].status, 0);
    EXPECT_EQ(op("ann", 3833, Q(S(id), I(6), B(false), S(QString()), textList({gm}))), 3834);
    EXPECT_EQ(custom->contests()[0].now[0].status, 4);
    EXPECT_EQ(op("ann", 3844, S(id)), 3846) << "a series is not ended by hand";
    EXPECT_EQ(op("ann", 3839, Q(S(id), I(600), I(0), I(30), I(5))), 3840);
    EXPECT_EQ(custom->contests()[0].tm[3], 5);
}

TEST_F(LocalCustom, CreationBodyAndMoneyRefusals)
{
    custom->setCopperOf([](const QString& id) { return id == QLatin1String("ann") ? qint64(60000) : qint64(0); });
    using TSeq = TKQGONETSERSequenceObject;
    const auto body = [](const QString& name, std::function<void(TSeq&)> change) {
        auto s = Q(S(name), I(11), I(0), I(2), I(3), I(0), I(50000), S(QStringLiteral("1")), B(true), I(10000),
                   B(false), B(false));
        s->append(I(1));
        s->append(S(QStringLiteral("note")));
        s->append(S(QString()));
        s->append(Q(I(900), I(900), I(30), I(3)));
        s->append(textList({QStringLiteral("A"), QStringLiteral("B")}));
        s->append(Q(Q(I(3), textList({QStringLiteral("bob")})), Q(I(0), Q())));
        s->append(Q(B(true), B(false), Q(Q(I(1), I(10000), I(0)), Q(I(2), I(0), I(0)))));
        if (change)
            change(*s);
        return TKQSERObjectPtr(std::move(s));
    };
    struct Case
    {
        const char* what;
        std::function<void(TSeq&)> change;
        qint32 code; // -1 created
    } cases[] = {
        {"a full body", nullptr, -1},
        {"a value short", [](TSeq& s) { s.the_value.pop_back(); }, TKQLocalCustom::NotNow},
        {"a text where the fee goes", [](TSeq& s) { s.the_value[5] = S(QStringLiteral("0")); }, TKQLocalCustom::NotNow},
        {"three side names",
         [](TSeq& s) {
             s.the_value[16] = textList({"A", "B", "C"});
         },
         TKQLocalCustom::NotNow},
        {"a limit of no kind", [](TSeq& s) { s.the_value[17] = Q(Q(I(7), Q())); }, TKQLocalCustom::NotNow},
        {"a reward row of two values", [](TSeq& s) { s.the_value[18] = Q(B(true), B(true), Q(Q(I(1), I(5)))); },
         TKQLocalCustom::BadRewards},
        {"a negative fee", [](TSeq& s) { s.the_value[5] = I(-100); }, TKQLocalCustom::BadAmount},
        {"an offer above the copper", [](TSeq& s) { s.the_value[6] = I(70000); }, TKQLocalCustom::CopperShort},
    };
    int n = 0;
    for (const Case& c : cases) {
        sent.clear();
        // Each case its own name, so that only its fault refuses it.
        send(QStringLiteral("ann"), 3800, body(QStringLiteral("Cup %1").arg(++n), c.change));
        ASSERT_EQ(sent.size(), 1) << c.what;
        EXPECT_EQ(sent[0].op, c.code < 0 ? 3801 : 3802) << c.what;
        if (c.code >= 0) {
            EXPECT_EQ(sent[0].lastCode, c.code) << c.what;
        }
    }
    EXPECT_EQ(custom->contests().size(), 1);
    sent.clear();
    send(QStringLiteral("bob"), 3800, body(QStringLiteral("Bob's cup"), nullptr));
    EXPECT_EQ(sent.value(0).lastCode, TKQLocalCustom::CopperShort) << "bob holds nothing";
}
