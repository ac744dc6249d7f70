// The local server's custom contests without clients: creation and its refusals, the
// organiser's stage operations, registration, the random pairing and the game
// operations, and the refusal of every organiser operation to anyone else.
#include "kqserver/CKQLocalCustom.h"
#include "kqserver/CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

#include <gtest/gtest.h>

#include <functional>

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

TEST_F(LocalCustom, ManagerOperationsAreRefusedToEveryoneElse)
{
    custom->addGroupSamples();
    custom->setManagers({QStringLiteral("boss")});
    const QString gdb = QStringLiteral("2~0~71~sample1~d~local"), prt = QStringLiteral("2~0~91~sample1~d~local");
    struct Case
    {
        const char* what;
        qint32 op;
        std::function<TKQSERObjectPtr()> body;
        qint32 refused; // the refusal's op
    };
    const Case cases[] = {
        {"revoke", 3850, [&] { return Q(S(gdb), S(QStringLiteral("cheating"))); }, 3852},
        {"destroy", 3853, [&] { return S(gdb); }, 3855},
        {"count for subsidy", 3825, [&] { return Q(S(gdb), I(1), Q()); }, 3827},
        {"register others", 3857, [&] { return Q(S(gdb), I(1), textList({QStringLiteral("Zed")})); }, 3858},
        {"drop rooms", 2020, [&] { return Q(S(prt), Q(I(12))); }, 2021},
        {"end normally", 3844, [&] { return S(prt); }, 3846},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        send(QStringLiteral("bob"), c.op, c.body());
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].to, "bob");
        EXPECT_EQ(sent[0].op, c.refused);
    }
    // The same requests of a manager pass the right and meet the contest's rules: a
    // game still played stops the end; the limits change, the contest is revoked and
    // destroyed.
    sent.clear();
    send(QStringLiteral("boss"), 3844, S(prt));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 3846);
    EXPECT_EQ(sent[0].lastCode, 17016);
    EXPECT_EQ(custom->contests()[2].stage, 3);
    sent.clear();
    send(QStringLiteral("boss"), 3825, Q(S(gdb), I(1), Q()));
    EXPECT_EQ(sent.last().op, 3827) << "the sides are not limited to groups";
    EXPECT_EQ(sent.last().lastCode, 17024);
    send(QStringLiteral("boss"), 3825, Q(S(gdb), I(1), Q(I(401), I(402))));
    EXPECT_EQ(sent.last().op, 3826);
    EXPECT_EQ(custom->contests()[0].validation, 1);
    EXPECT_EQ(custom->contests()[0].limits[1].values, QStringList{QStringLiteral("402")});
    send(QStringLiteral("boss"), 3850, Q(S(gdb), S(QStringLiteral("cheating"))));
    EXPECT_EQ(sent.last().op, 3851);
    EXPECT_EQ(custom->contests()[0].stageNote, "cheating");
    send(QStringLiteral("boss"), 3853, S(gdb));
    EXPECT_EQ(sent.last().op, 3854);
    EXPECT_EQ(custom->contests().size(), 2);
}

TEST_F(LocalCustom, OtherUsersBackASideAndRegister)
{
    custom->addGroupSamples();
    const QString gdb = QStringLiteral("2~0~71~sample1~d~local");
    struct Case
    {
        const char* what;
        const char* who;
        const char* amount;
        const char* side;
        qint32 op, code;
    };
    const Case cases[] = {
        {"below the least first amount", "ann", "5000", "2", 3821, TKQLocalCustom::BadAmount},
        {"a first amount", "ann", "20000", "2", 3820, -1},
        {"a further amount on the other side", "ann", "20000", "1", 3821, TKQLocalCustom::NotNow},
        {"a further amount on the same side", "ann", "1000", "2", 3820, -1},
        {"no side", "cid", "20000", "0", 3821, TKQLocalCustom::BadAmount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        send(QString::fromLatin1(c.who), 3819,
             Q(S(gdb), I(0), S(QString::fromLatin1(c.amount)), S(QString::fromLatin1(c.side))));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].op, c.op);
        if (c.code >= 0) {
            EXPECT_EQ(sent[0].lastCode, c.code);
        }
    }
    EXPECT_EQ(custom->contests()[0].money.last().amount, 21000);
    // A backer of side 2 registers on side 2 even while the contest plays: the
    // registration flag decides for a group two-side contest.
    TKQLocalCustom::TContest& c = const_cast<TKQLocalCustom::TContest&>(custom->contests()[0]);
    c.stage = 3;
    sent.clear();
    send(QStringLiteral("ann"), 3816, Q(S(gdb), I(2)));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 3817);
    c.regOpen = false;
    send(QStringLiteral("cid"), 3816, Q(S(gdb), I(1)));
    EXPECT_EQ(sent.last().op, 3818);
}
