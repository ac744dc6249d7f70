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

TEST_F(LocalCustom, TheOrganisersOwnTable)
{
    // A column: the wrapped list of its ids.
    const auto table = [](const QList<QStringList>& cols) {
        auto seq = Q();
        for (const QStringList& c : cols)
            seq->append(Q(textList(c)));
        return seq;
    };
    const auto contest = [&](qint32 type, const QStringList& onOne, const QStringList& onTwo) {
        send(QStringLiteral("ann"), 3800,
             creation(QStringLiteral("C%1").arg(custom->contests().size()), type, 0, 900, 0, 30));
        const QString id = lastId();
        for (const QString& u : onOne)
            send(u, 3816, Q(S(id), I(1)));
        for (const QString& u : onTwo)
            send(u, 3816, Q(S(id), I(2)));
        send(QStringLiteral("ann"), 3810, Q(S(id), I(2)));
        send(QStringLiteral("ann"), 3810, Q(S(id), I(3)));
        return id;
    };
    struct Case
    {
        const char* what;
        qint32 type;
        QString from;
        QList<QStringList> cols;
        qint32 reply, code;
        QStringList games; // "a-b" per game of the round
    } cases[] = {
        {"two-side: a table per side",
         12,
         "ann",
         {{"bob"}, {"cid"}, {"dan"}, {"eve"}},
         3831,
         -1,
         {"bob-cid", "dan-eve"}},
        {"two-side: a free seat makes no game", 12, "ann", {{"bob"}, {""}, {"dan"}, {"eve"}}, 3831, -1, {"dan-eve"}},
        {"two-side: four columns", 12, "ann", {{"bob"}, {"cid"}}, 3832, TKQLocalCustom::BadPairing, {}},
        {"two-side: a side-2 player in a side-1 column",
         12,
         "ann",
         {{"bob"}, {"dan"}, {}, {}},
         3832,
         TKQLocalCustom::BadPairing,
         {}},
        {"someone twice", 12, "ann", {{"bob"}, {"bob"}, {}, {}}, 3832, TKQLocalCustom::BadPairing, {}},
        {"no registrant", 15, "ann", {{"bob"}, {"zed"}}, 3832, TKQLocalCustom::BadPairing, {}},
        {"only the organiser", 15, "bob", {{"bob"}, {"cid"}}, 3832, TKQLocalCustom::NotOwner, {}},
        {"multi-round: red against blue",
         15,
         "ann",
         {{"bob", "dan"}, {"cid", "eve"}},
         3831,
         -1,
         {"bob-cid", "dan-eve"}},
        {"group two-side: board against board",
         13,
         "ann",
         {{"bob", "cid"}, {"dan", "eve"}},
         3831,
         -1,
         {"bob-dan", "cid-eve"}},
        {"group two-side: the same number of boards",
         13,
         "ann",
         {{"bob", "cid"}, {"dan"}},
         3832,
         TKQLocalCustom::BadPairing,
         {}},
    };
    for (const Case& c : cases) {
        const QString id = contest(c.type, {"bob", "cid"}, {"dan", "eve"});
        sent.clear();
        send(c.from, 3830, Q(S(id), I(1), table(c.cols)));
        ASSERT_FALSE(sent.isEmpty()) << c.what;
        EXPECT_EQ(sent.last().op, c.reply) << c.what;
        if (c.code >= 0) {
            EXPECT_EQ(sent.last().lastCode, c.code) << c.what;
        }
        QStringList games;
        for (const TKQLocalCustom::TPair& p : custom->contests().last().now)
            games << p.a.id + QLatin1Char('-') + p.b.id;
        EXPECT_EQ(games, c.games) << c.what;
    }

    // Group two-side: new boards are added; players under way are refused.
    const QString gdb = contest(13, {"bob", "cid"}, {"dan", "eve"});
    sent.clear();
    send(QStringLiteral("ann"), 3830, Q(S(gdb), I(1), table({{"bob"}, {"dan"}})));
    send(QStringLiteral("ann"), 3830, Q(S(gdb), I(1), table({{"bob"}, {"eve"}})));
    EXPECT_EQ(sent.last().op, 3832) << "bob is under way";
    send(QStringLiteral("ann"), 3830, Q(S(gdb), I(1), table({{"cid"}, {"eve"}})));
    EXPECT_EQ(sent.last().op, 3831);
    EXPECT_EQ(custom->contests().last().now.size(), 2);
    EXPECT_TRUE(custom->contests().last().now.last().gmid.endsWith("~2"));

    // A round under way is not replaced.
    const QString prt = contest(15, {"bob", "cid"}, {});
    send(QStringLiteral("ann"), 3830, Q(S(prt), I(1), table({{"bob"}, {"cid"}})));
    const QString gm = custom->contests().last().now[0].gmid;
    send(QStringLiteral("ann"), 3833, Q(S(prt), I(6), B(false), S(QString()), textList({gm})));
    sent.clear();
    send(QStringLiteral("ann"), 3830, Q(S(prt), I(1), table({{"cid"}, {"bob"}})));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].lastCode, TKQLocalCustom::NotNow);
}
