// The local server's custom contests without clients: creation and its refusals, the
// organiser's stage operations, registration, the random pairing and the game
// operations, and the refusal of every organiser operation to anyone else.
#include "kqserver/CKQLocalArea.h"
#include "kqserver/CKQLocalCustom.h"
#include "kqserver/CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

#include <gtest/gtest.h>
#include <functional>

using namespace KQWire;

namespace {

// One message the contests sent, cut down to what the tests compare. The fixture's record() fills
// it for messages to one user and for those to everyone, so a test can tell them apart by the
// recipient alone.
struct Sent
{
    QString to; // "*" for everyone
    qint32 op = 0;
    QString first;        // the first value when it is a text
    // It stays -1 when the last value is no number, which is why several case tables use -1 for
    // "no refusal code".
    qint32 lastCode = -1; // the last value when it is a number
};

// Runs the contests with no server around them. The three callbacks stand for sending to one user,
// sending to everyone and finding a nickname; both senders append to the same list, so the order
// of messages across them is kept. The list grows until a test clears it, so a check on its size
// needs a clear() just before the operation.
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
    // The body is packed into a network message and read from it again before it is handled, so
    // the handler gets what a client's request would give it. Handling is done when this returns:
    // the answers are in the list without any waiting. The body is moved away, so each call needs
    // a new one.
    void send(const QString& from, qint32 op, TKQSERObjectPtr body)
    {
        const TKQGONETSERMessage m(TKQGONETSERMessage::make(0, op, std::move(body))->create_NETMessage());
        custom->handle(from, m);
    }
    // Every user known, holding the copper given.
    void copperIs(std::function<qint64(const QString&)> copper)
    {
        // The second function, which finds a user id by nickname, is left empty here; tests that
        // register users by nickname set their own.
        custom->set_Facts(
            [copper](const QString& id) {
                TKQLocalCustom::TFacts f;
                f.known = true;
                f.nick = id.toUpper();
                f.copper = copper(id);
                return f;
            },
            {});
    }
    // The creation request as a sequence of 19 values: twelve in the first call, seven appended.
    // The order is the protocol, so a value may not be moved or left out. From zero, 5 is the fee,
    // 6 the offer, 15 the clock, 16 the side names, 17 the limits and 18 the rewards.
    static TKQSERObjectPtr creation(const QString& name, qint32 type, qint32 chess, qint32 all, qint32 step, qint32 snd)
    {
        auto s = Q(S(name), I(type), I(chess), I(0), I(1), I(0), I(50000), S(QStringLiteral("0")), B(false), I(0),
                   B(false), B(false));
        s->append(I(3));
        s->append(S(QStringLiteral("note")));
        s->append(S(QString()));
        // The clock: main time, step time, seconds, and a fourth number that the stage test later
        // changes and reads as tm[3].
        s->append(Q(I(all), I(step), I(snd), I(3)));
        s->append(textList({QStringLiteral("East"), QStringLiteral("West")}));
        s->append(Q());
        s->append(Q(B(false), B(false), Q()));
        return s;
    }
    // Needs at least one contest. After a refused creation it would give the id of an earlier
    // contest, so it is called only after one that is accepted.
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
        // The expected answer: 3801 for a created contest, 3802 for a refusal. The code is
        // compared only for a refusal.
        qint32 op, code;
    } cases[] = {
        {"a series of Go", "Winter", 11, 0, 900, 0, 30, 3801, -1},
        {"the same name again", "Winter", 12, 0, 900, 0, 30, 3802, TKQLocalCustom::NameTaken},
        {"no such type", "Other", 17, 0, 900, 0, 30, 3802, TKQLocalCustom::NotNow},
        {"chess step over the main time", "Chess", 12, 1, 60, 120, 10, 3802, TKQLocalCustom::BadTime},
        {"chess within the rule", "Chess", 12, 1, 900, 180, 10, 3801, -1},
    };
    // The cases build on each other: the second is refused because the first took "Winter".
    // "Chess" is refused with a step of 120 over a main time of 60, then accepted with 180 under
    // 900, so a refused creation does not use up its name.
    for (const Case& c : cases) {
        sent.clear();
        send(QStringLiteral("ann"), 3800, creation(c.name, c.type, c.chess, c.all, c.step, c.snd));
        ASSERT_EQ(sent.size(), 1) << c.what;
        EXPECT_EQ(sent[0].op, c.op) << c.what;
        // A refusal ends in its code, while a creation is told to everyone.
        if (c.op == 3802)
            EXPECT_EQ(sent[0].lastCode, c.code) << c.what;
        else
            EXPECT_EQ(sent[0].to, "*") << c.what;
    }
    // Only the first and the last case made a contest, which puts "Winter" at index 0.
    ASSERT_EQ(custom->contests().size(), 2);
    EXPECT_EQ(custom->contests()[0].owner, "ann");
    EXPECT_EQ(custom->contests()[0].ownerNick, "ANN");
    EXPECT_EQ(custom->contests()[0].fund, 50000);
    EXPECT_TRUE(custom->contests()[0].id.startsWith("2~0~51~ann~"));
}

// A user runs at most three contests at once: the fourth is refused, and a contest
// that is over (revoked) no longer counts; another user is not limited by his.
TEST_F(LocalCustom, AUserRunsAtMostThreeContestsAtOnce)
{
    // When nothing was sent it gives an empty Sent with operation 0, so the expectation fails
    // instead of reading from an empty list.
    const auto create = [&](const QString& who, const QString& name) {
        sent.clear();
        send(who, 3800, creation(name, 12, 0, 900, 0, 30));
        return sent.isEmpty() ? Sent{} : sent.last();
    };
    for (int i = 1; i <= TKQLocalCustom::MaxRunning; ++i)
        EXPECT_EQ(create("ann", QStringLiteral("Cup %1").arg(i)).op, 3801) << i;
    // The name has to be new, or the refusal could be for the name and not for the number of
    // contests. "Cup 4" is new only while MaxRunning is below 4, since the loop above names its
    // contests up to that number.
    const Sent refused = create("ann", QStringLiteral("Cup 4"));
    EXPECT_EQ(refused.op, 3802);
    EXPECT_EQ(refused.lastCode, TKQLocalCustom::TooMany);
    EXPECT_EQ(refused.to, "ann");
    EXPECT_EQ(create("bob", QStringLiteral("Bob's cup")).op, 3801);
    // Stage operation 4 revokes the contest and leaves it at stage 99. It stays in the list, so
    // the limit has to count by stage and not by the length of the list.
    send(QStringLiteral("ann"), 3810, Q(S(custom->contests()[0].id), I(4)));
    ASSERT_EQ(custom->contests()[0].stage, 99);
    EXPECT_EQ(create("ann", QStringLiteral("Cup 4")).op, 3801);
}

TEST_F(LocalCustom, OnlyTheOrganiserRunsHisContest)
{
    send(QStringLiteral("ann"), 3800, creation(QStringLiteral("Winter"), 11, 0, 900, 0, 30));
    const QString id = lastId();
    struct Case
    {
        // The body is a function because sending uses it up; it is built when its case runs. Each
        // operation has its own refusal number, but the code behind it is the same NotOwner for
        // all.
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
        // Eve neither owns the contest nor is registered in it. The answer must go to her alone: a
        // single message, with her id as the recipient.
        send(QStringLiteral("eve"), c.op, c.body());
        ASSERT_EQ(sent.size(), 1) << c.op;
        EXPECT_EQ(sent[0].op, c.refusal) << c.op;
        EXPECT_EQ(sent[0].to, "eve") << c.op;
        EXPECT_EQ(sent[0].lastCode, TKQLocalCustom::NotOwner) << c.op;
    }
    // Two of the refused operations would have touched these values: the stage operation would
    // stop registration, and the money operation would raise the fund above the 50000 of the
    // creation.
    EXPECT_TRUE(custom->contests()[0].regOpen);
    EXPECT_EQ(custom->contests()[0].fund, 50000);
}

// The organiser's money and conditions back a side as the contest keeps it: a team
// number of a two-side contest, a registrant's nickname of a multi-round one, "0" for
// none; any other side is refused, and so is money he does not hold.
TEST_F(LocalCustom, TheOrganisersMoneyBacksASideOfHisContest)
{
    // Ann holds 1000000, so 20000 is within her means and the 2000000 of the last case is not.
    copperIs([](const QString& id) { return id == QLatin1String("ann") ? qint64(1000000) : qint64(0); });
    struct Case
    {
        const char* what;
        qint32 type;
        const char* side;
        const char* amount;
        // Money and conditions are answered separately. In the last case the money is refused for
        // its amount, but the conditions that follow always carry 20000, so they are accepted and
        // side "1" is kept.
        qint32 fundsOp, conditionsOp;
        const char* backed; // the side the server keeps afterwards
    } cases[] = {
        {"team two", 12, "2", "20000", 3820, 3823, "2"},
        {"no team", 12, "0", "20000", 3820, 3823, "0"},
        {"no third team", 12, "3", "20000", 3821, 3824, "0"},
        {"a champion by nickname", 15, "BOB", "20000", 3820, 3823, "BOB"},
        {"nobody of that name", 15, "ZED", "20000", 3821, 3824, "0"},
        {"no champion", 15, "0", "20000", 3820, 3823, "0"},
        {"more than he holds", 12, "1", "2000000", 3821, 3823, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The contest is put in directly, without a creation request, so the creation checks and
        // the limit on running contests play no part in these seven cases of one organiser.
        TKQLocalCustom::TContest k;
        k.type = c.type;
        k.owner = QStringLiteral("ann");
        k.ownerNick = QStringLiteral("ANN");
        // A multi-round contest has no sides, so its registrant has side 0 and is backed by
        // nickname. The two-side one has sides 1 and 2, which is why "3" is refused there.
        k.sides = c.type == 15 ? 0 : 2;
        k.users.append({QStringLiteral("bob"), QStringLiteral("BOB"), c.type == 15 ? 0 : 1});
        const QString id = custom->addContest(k);
        sent.clear();
        send(QStringLiteral("ann"), 3819,
             Q(S(id), I(1), S(QString::fromLatin1(c.amount)), S(QString::fromLatin1(c.side))));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].op, c.fundsOp);
        sent.clear();
        send(QStringLiteral("ann"), 3822, Q(S(id), S(QString::fromLatin1(c.side)), I(20000)));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].op, c.conditionsOp);
        // Read after both operations. A side that was refused leaves the contest at "0", as in the
        // cases of the third team and of "ZED".
        EXPECT_EQ(custom->contests().last().backed, QString::fromLatin1(c.backed));
    }
}

TEST_F(LocalCustom, StagesRegistrationPairingAndGames)
{
    send(QStringLiteral("ann"), 3800, creation(QStringLiteral("Winter"), 11, 0, 900, 0, 30));
    const QString id = lastId();
    // Gives the last operation sent, or 0 when there was none. The list then holds only the
    // messages of this one call, which the checks after the start rely on.
    auto op = [&](const QString& from, qint32 o, TKQSERObjectPtr body) {
        sent.clear();
        send(from, o, std::move(body));
        return sent.isEmpty() ? 0 : sent.last().op;
    };
    // The second value is the side. Bob's second try is refused although side 2 is free, and Cid's
    // failed try for side 3 does not keep him from joining side 2 afterwards.
    EXPECT_EQ(op("bob", 3816, Q(S(id), I(1))), 3817);
    EXPECT_EQ(op("bob", 3816, Q(S(id), I(2))), 3818) << "registered already";
    EXPECT_EQ(op("cid", 3816, Q(S(id), I(3))), 3818) << "no such side";
    EXPECT_EQ(op("cid", 3816, Q(S(id), I(2))), 3817);
    // A new contest starts with registration open, so stage operation 1 has nothing to open.
    // Operation 2 stops registration and 3 starts the contest; the steps below depend on that
    // order.
    EXPECT_EQ(op("ann", 3810, Q(S(id), I(1))), 3812) << "registration is open already";
    EXPECT_EQ(op("ann", 3810, Q(S(id), I(2))), 3811);
    EXPECT_EQ(op("dan", 3816, Q(S(id), I(1))), 3818) << "registration stopped";
    EXPECT_EQ(op("ann", 3830, Q(S(id), I(2), Q())), 3832) << "pairing before the start";
    // A series match's sides are paired by the server as it starts: the stage, then the
    // table, both to everyone.
    EXPECT_EQ(op("ann", 3810, Q(S(id), I(3))), 3831);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].op, 3811);
    EXPECT_EQ(sent[0].to, "*");
    EXPECT_EQ(sent[1].to, "*");
    EXPECT_EQ(custom->contests()[0].stage, 3);
    ASSERT_EQ(custom->contests()[0].now.size(), 1);
    // With one player on each side the random pairing has a single outcome, side 1 as a and side 2
    // as b, so the names can be compared exactly.
    const TKQLocalCustom::TPair& p = custom->contests()[0].now[0];
    EXPECT_EQ(p.a.id, "bob");
    EXPECT_EQ(p.b.id, "cid");
    EXPECT_EQ(op("ann", 3830, Q(S(id), I(2), Q())), 3832) << "a table is there already";
    // Copied, because p refers into the live table and the operations below change the game in it.
    const QString gm = p.gmid;
    // Game operation 5 is refused at first but accepted after operation 4. The status goes to 3
    // with operation 4, to 0 with 5 and to 4 with 6, so these calls cannot change places.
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
    // Ann's 60000 covers the offer of 50000 in the body but not the 70000 of the last case.
    copperIs([](const QString& id) { return id == QLatin1String("ann") ? qint64(60000) : qint64(0); });
    using TSeq = TKQGONETSERSequenceObject;
    // Builds a complete body that would be accepted, then lets the case spoil it in one place. The
    // indexes used by the cases count from zero: 5 the fee, 6 the offer, 16 the side names, 17 the
    // limits, 18 the rewards.
    const auto body = [](const QString& name, std::function<void(TSeq&)> change) {
        auto s = Q(S(name), I(11), I(0), I(2), I(3), I(0), I(50000), S(QStringLiteral("1")), B(true), I(10000),
                   B(false), B(false));
        s->append(I(1));
        s->append(S(QStringLiteral("note")));
        s->append(S(QString()));
        s->append(Q(I(900), I(900), I(30), I(3)));
        s->append(textList({QStringLiteral("A"), QStringLiteral("B")}));
        // One row of limits per side: a kind and its list. The first side has kind 3 with a list,
        // the second kind 0 with an empty one.
        s->append(Q(Q(I(3), textList({QStringLiteral("bob")})), Q(I(0), Q())));
        // A reward row has three values, the first two being the rank and the copper. The case
        // with two values in its row is refused as BadRewards, not as a malformed body.
        s->append(Q(B(true), B(false), Q(Q(I(1), I(10000), I(0)), Q(I(2), I(0), I(0)))));
        // The full body passes nullptr, and calling an empty std::function would throw.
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
    // Only the full body was accepted; the seven refused ones left nothing behind.
    EXPECT_EQ(custom->contests().size(), 1);
    sent.clear();
    // The same full body, so the organiser's copper of 0 against the offer of 50000 is the only
    // reason to refuse it.
    send(QStringLiteral("bob"), 3800, body(QStringLiteral("Bob's cup"), nullptr));
    EXPECT_EQ(sent.value(0).lastCode, TKQLocalCustom::CopperShort) << "bob holds nothing";
}

namespace {

// A creation body of the wizards of types 14 to 16.
struct TWizardBody
{
    // The defaults make a staged Go contest that is accepted, so a case names only what it
    // changes. The cases use designated initializers, which must follow the order of these members
    // and need the struct to stay an aggregate: reordering the members or adding a constructor
    // breaks them.
    qint32 type = 16, chess = 0, draw = 2, rounds = 3, fee = 0, offer = 100000;
    bool fullScreen = false;
    QStringList teams = {};
    // The number of limit rows, all of them empty: one for a contest without teams, one per team
    // for a relay.
    int limits = 1;
    QList<QPair<qint32, qint32>> rewards = {}; // rank, copper
    // Same order of values as the fixture's creation(), with the full-screen flag as the last of
    // the first twelve. It builds a new body on each call and leaves the settings unchanged.
    TKQSERObjectPtr make(const QString& name) const
    {
        auto s = Q(S(name), I(type), I(chess), I(draw), I(rounds), I(fee), I(offer), S(QStringLiteral("0")), B(false),
                   I(0), B(false), B(fullScreen));
        s->append(I(1));
        s->append(S(QStringLiteral("note")));
        s->append(S(QString()));
        s->append(Q(I(900), I(900), I(30), I(3)));
        s->append(textList(teams));
        auto lim = Q();
        for (int i = 0; i < limits; ++i)
            lim->append(Q(I(0), Q()));
        s->append(std::move(lim));
        // A row is the rank, the copper and a 0. Without rewards the list is empty but still
        // present, because the body must keep its 19 values.
        auto rw = Q();
        for (const auto& [rank, cop] : rewards)
            rw->append(Q(I(rank), I(cop), I(0)));
        s->append(Q(B(true), B(true), std::move(rw)));
        return s;
    }
};

} // namespace

TEST_F(LocalCustom, WizardBodiesOfTheGroupRelayMultiRoundAndStagedTypes)
{
    const QStringList two = {QStringLiteral("North"), QStringLiteral("South")};
    // Here 0 means accepted, unlike the -1 of the earlier tables. The cases come in near pairs
    // that show the rule: draw rule 1 is refused for Go and accepted for chess, a third relay
    // prize of 0 passes while 500 is refused with two teams, and "A" and " A " count as the same
    // team, so spaces around a name do not make it different.
    struct Case
    {
        const char* what;
        TWizardBody body;
        qint32 code; // 0 accepted
    } cases[] = {
        {"staged", {}, 0},
        {"staged of two stages", {.rounds = 2}, TKQLocalCustom::NotNow},
        {"staged Go carrying a chess draw rule", {.draw = 1}, TKQLocalCustom::NotNow},
        {"staged Go in full screen", {.fullScreen = true}, TKQLocalCustom::NotNow},
        {"staged chess with draw rule 1", {.chess = 1, .draw = 1, .fullScreen = true}, 0},
        {"negative reward", {.rewards = {{1, -5}}}, TKQLocalCustom::BadRewards},
        {"multi-round", {.type = 15, .draw = 3, .rounds = 5, .rewards = {{0, 0}, {1, 0}}}, 0},
        {"multi-round with a fee", {.type = 15, .draw = 3, .rounds = 5, .fee = 100}, TKQLocalCustom::NotNow},
        {"multi-round paying a prize",
         {.type = 15, .draw = 3, .rounds = 6, .rewards = {{1, 1000}}},
         TKQLocalCustom::BadAmount},
        {"relay of two", {.type = 14, .rounds = 1, .teams = two, .limits = 2, .rewards = {{1, 1000}, {3, 0}}}, 0},
        {"relay with a prize for a third team",
         {.type = 14, .rounds = 1, .teams = two, .limits = 2, .rewards = {{1, 1000}, {3, 500}}},
         TKQLocalCustom::BadAmount},
        {"relay, one limit for two teams",
         {.type = 14, .rounds = 1, .teams = two, .limits = 1},
         TKQLocalCustom::NotNow},
        {"relay, same team twice",
         {.type = 14, .rounds = 1, .teams = {QStringLiteral("A"), QStringLiteral(" A ")}, .limits = 2},
         TKQLocalCustom::NotNow},
    };
    int n = 0;
    for (const Case& c : cases) {
        sent.clear();
        // Each its own organiser: one user runs only a few contests at once.
        ++n;
        // No facts about users are set in this test, and the default offer of 100000 is accepted
        // all the same.
        send(QStringLiteral("org%1").arg(n), 3800, c.body.make(QStringLiteral("Contest %1").arg(n)));
        ASSERT_EQ(sent.size(), 1) << c.what;
        EXPECT_EQ(sent[0].op, c.code ? 3802 : 3801) << c.what;
        if (c.code) {
            EXPECT_EQ(sent[0].lastCode, c.code) << c.what;
        }
    }
}

TEST_F(LocalCustom, AStagedContestIsRunByContestManagersOnly)
{
    // Boss is the only manager, and everyone has copper enough, so money is no reason for a
    // refusal. The second function knows just two nicknames and gives an empty id for others,
    // which makes "ZED" an unknown user below.
    custom->set_Facts(
        [](const QString& id) {
            TKQLocalCustom::TFacts f;
            f.known = true;
            f.manager = id == QLatin1String("boss");
            f.nick = id.toUpper();
            f.copper = 1000000;
            return f;
        },
        [](const QString& nick) { return nick == "ANN" || nick == "BOB" ? nick.toLower() : QString(); });
    // Ann creates the contest and so owns it, yet for this type the right to manage it comes from
    // the manager flag and not from the ownership.
    send(QStringLiteral("ann"), 3800, TWizardBody().make(QStringLiteral("Ladder")));
    const QString id = lastId();
    struct Case
    {
        qint32 op;
        std::function<TKQSERObjectPtr()> body;
        qint32 refusal;
    } cases[] = {
        {3865, [&] { return Q(S(id), B(true)); }, 3866},
        {3844, [&] { return S(id); }, 3846},
        {3850, [&] { return Q(S(id), S(QStringLiteral("rain"))); }, 3852},
        {3853, [&] { return S(id); }, 3855},
        {3857, [&] { return Q(S(id), I(0), textList({QStringLiteral("BOB")})); }, 3858},
        {2020, [&] { return Q(S(id), Q(I(7))); }, 2021},
    };
    // The organiser is no contest manager: every management operation is refused to
    // him, and nothing changes.
    for (const Case& c : cases) {
        sent.clear();
        send(QStringLiteral("ann"), c.op, c.body());
        ASSERT_EQ(sent.size(), 1) << c.op;
        EXPECT_EQ(sent[0].to, "ann") << c.op;
        EXPECT_EQ(sent[0].op, c.refusal) << c.op;
    }
    ASSERT_EQ(custom->contests().size(), 1);
    // Stage 2 is where registration takes place. Neither the cancelling nor the registering of
    // BOB, both refused above, left a trace.
    EXPECT_EQ(custom->contests()[0].stage, 2);
    EXPECT_TRUE(custom->contests()[0].users.isEmpty());

    // Ready before the contest plays is refused.
    sent.clear();
    // This operation is open to Ann, so it gets past the question of rights and is refused for the
    // stage: NotStarted.
    send(QStringLiteral("ann"), 3863, Q(S(id), B(true)));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 3864);
    EXPECT_EQ(sent[0].lastCode, TKQLocalCustom::NotStarted);

    // The manager registers users by nickname, cancels and destroys.
    sent.clear();
    // One known and one unknown nickname in a single request: it is answered with two messages,
    // and the unknown one does not stop BOB from being registered.
    send(QStringLiteral("boss"), 3857, Q(S(id), I(0), textList({QStringLiteral("BOB"), QStringLiteral("ZED")})));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].op, 3858);
    EXPECT_EQ(sent[1].op, 3859);
    EXPECT_EQ(custom->contests()[0].users.size(), 1);
    // Cancelling only sets stage 99 and keeps the contest in the list; destroying it below is what
    // removes it, and that is told to everyone.
    send(QStringLiteral("boss"), 3850, Q(S(id), S(QStringLiteral("rain"))));
    EXPECT_EQ(custom->contests()[0].stage, 99);
    sent.clear();
    send(QStringLiteral("boss"), 3853, S(id));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 3854);
    EXPECT_EQ(sent[0].to, "*");
    EXPECT_TRUE(custom->contests().isEmpty());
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
    // Brings a new contest to the point where a table may be set: created, players registered for
    // side 1 and side 2, registration stopped, contest started. All of this sends messages, so the
    // callers clear the list before they check an answer.
    const auto contest = [&](qint32 type, const QStringList& onOne, const QStringList& onTwo) {
        // Contests are never removed in this test, so their number gives a name not used before.
        const QString name = QStringLiteral("C%1").arg(custom->contests().size());
        // The earlier cases' contests are over: ann may run another.
        for (const TKQLocalCustom::TContest& earlier : custom->contests())
            custom->contest(earlier.id)->stage = 99;
        TWizardBody wizard;
        // The multi-round type needs draw rule 3 and five rounds here, the values its accepted
        // body has in the wizard test. Types below 14 use the plain creation body instead.
        wizard.type = type;
        wizard.draw = type == 15 ? 3 : 2;
        wizard.rounds = type == 15 ? 5 : 1;
        wizard.teams = type == 14 ? QStringList{QStringLiteral("East"), QStringLiteral("West")} : QStringList{};
        wizard.limits = type == 14 ? 2 : 1;
        send(QStringLiteral("ann"), 3800, type >= 14 ? wizard.make(name) : creation(name, type, 0, 900, 0, 30));
        const QString id = lastId();
        for (const QString& u : onOne)
            send(u, 3816, Q(S(id), I(1)));
        for (const QString& u : onTwo)
            send(u, 3816, Q(S(id), I(2)));
        send(QStringLiteral("ann"), 3810, Q(S(id), I(2)));
        send(QStringLiteral("ann"), 3810, Q(S(id), I(3)));
        return id;
    };
    // How columns become games: neighbouring columns are matched row by row. Bob and Cid are on
    // side 1, Dan and Eve on side 2. Type 12 has two columns per side, so {bob}, {cid}, {dan},
    // {eve} gives bob-cid and dan-eve. Type 13 sets side against side: {bob, cid} and {dan, eve}
    // give bob-dan and cid-eve. An empty id is a free seat, and its row makes no game.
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
        // The last message is the one to check, since an accepted table may come with others
        // before it.
        EXPECT_EQ(sent.last().op, c.reply) << c.what;
        if (c.code >= 0) {
            EXPECT_EQ(sent.last().lastCode, c.code) << c.what;
        }
        // A refused table must leave the round empty: those cases expect no games, so a table
        // taken over in part would show here.
        QStringList games;
        for (const TKQLocalCustom::TPair& p : custom->contests().last().now)
            games << p.a.id + QLatin1Char('-') + p.b.id;
        EXPECT_EQ(games, c.games) << c.what;
    }

    // Group two-side: new boards are added; players under way are refused.
    const QString gdb = contest(13, {"bob", "cid"}, {"dan", "eve"});
    sent.clear();
    // Three requests on one contest: bob-dan is accepted, bob-eve is refused because of Bob, and
    // cid-eve is then added beside the first board, which makes two games.
    send(QStringLiteral("ann"), 3830, Q(S(gdb), I(1), table({{"bob"}, {"dan"}})));
    send(QStringLiteral("ann"), 3830, Q(S(gdb), I(1), table({{"bob"}, {"eve"}})));
    EXPECT_EQ(sent.last().op, 3832) << "bob is under way";
    send(QStringLiteral("ann"), 3830, Q(S(gdb), I(1), table({{"cid"}, {"eve"}})));
    EXPECT_EQ(sent.last().op, 3831);
    EXPECT_EQ(custom->contests().last().now.size(), 2);
    // Numbers go on through the contest: the board added later is game 2, and the refused request
    // used no number.
    EXPECT_TRUE(custom->contests().last().now.last().gmid.endsWith("~2"));

    // A round under way is not replaced.
    const QString prt = contest(15, {"bob", "cid"}, {});
    send(QStringLiteral("ann"), 3830, Q(S(prt), I(1), table({{"bob"}, {"cid"}})));
    const QString gm = custom->contests().last().now[0].gmid;
    // Game operation 6 puts the only game under way; the new table that follows has the same two
    // players with colours swapped and is refused for that reason.
    send(QStringLiteral("ann"), 3833, Q(S(prt), I(6), B(false), S(QString()), textList({gm})));
    sent.clear();
    send(QStringLiteral("ann"), 3830, Q(S(prt), I(1), table({{"cid"}, {"bob"}})));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].lastCode, TKQLocalCustom::NotNow);
}

// The group and multi-round samples: ending by a contest manager, counting for subsidy
// and the limit change, money backing a champion, and registration by the group
// two-side cup's flag.
class LocalCustomGroup : public LocalCustom
{
protected:
    void SetUp() override
    {
        // The base creates the contests object, so it has to run before the facts and the samples
        // are set on it.
        LocalCustom::SetUp();
        custom->set_Facts(
            [](const QString& id) {
                TKQLocalCustom::TFacts f;
                f.known = true;
                f.manager = id == QLatin1String("boss");
                f.nick = id.toUpper();
                f.copper = 1000000;
                return f;
            },
            [](const QString& nick) { return nick.toLower(); });
        custom->addSamples();
        custom->addGroupSamples();
    }
    // Finds a sample by its code, and falls back to the first contest when there is none. It
    // searches anew on each call, so a check after an operation sees the present state.
    const TKQLocalCustom::TContest& contest(qint32 code) const
    {
        for (const TKQLocalCustom::TContest& c : custom->contests())
            if (c.id == TKQLocalArea::sampleCustomId(code))
                return c;
        return custom->contests().first();
    }
    // Code 71 is the group two-side cup and 91 the multi-round open; the tests pass the same codes
    // to contest().
    const QString gdb = TKQLocalArea::sampleCustomId(71), prt = TKQLocalArea::sampleCustomId(91);
};

TEST_F(LocalCustomGroup, TheManagersOperationsAreRefusedToEveryoneElse)
{
    struct Case
    {
        const char* what;
        const char* who;
        qint32 op;
        std::function<TKQSERObjectPtr()> body;
        qint32 answer, code;
    };
    // The order matters, as all cases work on the same two samples. The count with the list 401,
    // 402 succeeds, and only because of it is the next count refused as done already.
    const Case cases[] = {
        {"end, not a manager", "bob", 3844, [&] { return S(prt); }, 3846, TKQLocalCustom::NoRight},
        {"subsidy, not a manager", "bob", 3825, [&] { return Q(S(gdb), I(1), Q()); }, 3827, TKQLocalCustom::NoRight},
        {"end with a game still played", "boss", 3844, [&] { return S(prt); }, 3846, 17016},
        {"subsidy without group limits", "boss", 3825, [&] { return Q(S(gdb), I(1), Q()); }, 3827, 17024},
        {"the limit change with subsidy", "boss", 3825, [&] { return Q(S(gdb), I(1), Q(I(401), I(402))); }, 3826, -1},
        {"counted already", "boss", 3825, [&] { return Q(S(gdb), I(1), Q()); }, 3827, TKQLocalCustom::NotNow},
        {"paying before the end", "boss", 3825, [&] { return Q(S(gdb), I(2), Q()); }, 3827, TKQLocalCustom::NotNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        send(QString::fromLatin1(c.who), c.op, c.body());
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].op, c.answer);
        // A code of -1 marks the one accepted case, for which neither the recipient nor a code is
        // compared.
        if (c.code >= 0) {
            EXPECT_EQ(sent[0].to, QString::fromLatin1(c.who));
            EXPECT_EQ(sent[0].lastCode, c.code);
        }
    }
    EXPECT_EQ(contest(71).validation, 1);
    // The ids of the accepted request went to the sides by position: 401 to the first, 402 to the
    // second, which is index 1 here.
    EXPECT_EQ(contest(71).limits[1].dsc, QStringList{QStringLiteral("402")});
    // Neither attempt to end the open changed its stage, not even the manager's, since a game was
    // still being played.
    EXPECT_EQ(contest(91).stage, 3);
}

TEST_F(LocalCustomGroup, AManagerDeletesTheRoomsOfFinishedGamesOnly)
{
    // Rooms 31 to 33: game 9 is played, 11 is over this round, 1 is over in round 1.
    auto& open = const_cast<TKQLocalCustom::TContest&>(contest(91));
    // Looks through this round and then the earlier ones for the game whose id ends in "~" and the
    // number. The "~" is needed: without it, 1 would also match game 11.
    const auto numbered = [&](qint32 n) -> TKQLocalCustom::TPair& {
        for (QList<TKQLocalCustom::TPair>* pairs : {&open.now, &open.history})
            for (TKQLocalCustom::TPair& p : *pairs)
                if (p.gmid.endsWith(QStringLiteral("~%1").arg(n)))
                    return p;
        return open.now[0];
    };
    numbered(9).rmid = 31;
    numbered(11).rmid = 32;
    numbered(1).rmid = 33;
    QList<QStringList> deleted;
    // The contests report deleted rooms through this callback, one list of game ids per call.
    // Keeping the lists apart lets the test see that a request for several rooms is reported once.
    custom->set_GamesChanged([&](TKQLocalCustom::TContest&, qint32 mark, const QStringList& gmids) {
        EXPECT_EQ(mark, TKQLocalCustom::RoomsDeleted);
        deleted << gmids;
    });
    struct Case
    {
        const char* what;
        const char* who;
        QList<qint32> rooms;
        // The answer is operation 2021 in both outcomes, so success shows only in the code, which
        // is then 0.
        qint32 code;
        QList<qint32> gone; // the games whose rooms went
    } cases[] = {
        {"not a manager", "bob", {32}, TKQLocalCustom::NoRight, {}},
        {"a game still played", "boss", {31}, TKQLocalCustom::NotNow, {}},
        {"no such room", "boss", {99}, TKQLocalCustom::NotNow, {}},
        {"finished games of both rounds", "boss", {31, 32, 33, 99}, 0, {11, 1}},
        {"deleted already", "boss", {32}, TKQLocalCustom::NotNow, {}},
    };
    // Of rooms 31, 32, 33 and 99, the first belongs to a game still played and the last to none.
    // Both are passed over, the other two go, and the answer is 0. A request fails only when no
    // room in it can go, as with 31 or 99 alone. The last case finds nothing because room 32 went
    // in the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        deleted.clear();
        auto rooms = Q();
        for (const qint32 r : c.rooms)
            rooms->append(I(r));
        send(QString::fromLatin1(c.who), 2020, Q(S(prt), std::move(rooms)));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].op, 2021);
        EXPECT_EQ(sent[0].to, QString::fromLatin1(c.who));
        EXPECT_EQ(sent[0].lastCode, c.code);
        QStringList gone;
        for (const qint32 n : c.gone)
            gone << numbered(n).gmid;
        // A refused request must not call back at all: an empty outer list is expected, not a list
        // with an empty entry.
        EXPECT_EQ(deleted, c.gone.isEmpty() ? QList<QStringList>{} : QList<QStringList>{gone});
    }
    EXPECT_EQ(numbered(9).rmid, 31);
    // A deleted room leaves 0 in its game, which is why the number can no longer be found; game 9
    // keeps its room 31.
    EXPECT_EQ(numbered(11).rmid, 0);
    EXPECT_EQ(numbered(1).rmid, 0);
}

TEST_F(LocalCustomGroup, MoneyBacksAChampionAndTheCupRegistersInPlay)
{
    struct Case
    {
        const char* what;
        const char* amount;
        const char* champion;
        qint32 op, code;
    };
    // The cases run in order as one giver's payments. The least amount applies to the first
    // payment only: 5000 is refused at the start, while 1000 passes after the 20000. Once Mei is
    // backed, money for Aiko is refused.
    const Case cases[] = {
        {"no registrant of that name", "20000", "Zed", 3821, TKQLocalCustom::NotNow},
        {"below the least first amount", "5000", "Mei", 3821, TKQLocalCustom::BadAmount},
        {"a first amount", "20000", "Mei", 3820, -1},
        {"a further amount for another champion", "20000", "Aiko", 3821, TKQLocalCustom::NotNow},
        {"a further amount for the same one", "1000", "Mei", 3820, -1},
    };
    // The multi-round open takes money while it registers.
    const_cast<TKQLocalCustom::TContest&>(contest(91)).stage = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        send(QStringLiteral("ann"), 3819,
             Q(S(prt), I(0), S(QString::fromLatin1(c.amount)), S(QString::fromLatin1(c.champion))));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].op, c.op);
        if (c.code >= 0) {
            EXPECT_EQ(sent[0].lastCode, c.code);
        }
    }
    // The second payment is added to the first, 20000 + 1000, in a single entry; the refused
    // amounts are not in it.
    EXPECT_EQ(contest(91).injections.last().amount, 21000);
    EXPECT_EQ(contest(91).injections.last().side, "Mei");

    // The group two-side cup's registration flag decides, also in play.
    const_cast<TKQLocalCustom::TContest&>(contest(71)).stage = 3;
    sent.clear();
    send(QStringLiteral("ann"), 3816, Q(S(gdb), I(1)));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 3817);
    // The stage stays at 3 and only the flag changes, so Cid's refusal after Ann's success can
    // come from nothing else.
    const_cast<TKQLocalCustom::TContest&>(contest(71)).regOpen = false;
    send(QStringLiteral("cid"), 3816, Q(S(gdb), I(1)));
    EXPECT_EQ(sent.last().op, 3818);
}

TEST_F(LocalCustom, AWizardBodyKeepsTheRefusalOfTheGeneralChecks)
{
    // The body passes the multi-round wizard's own checks, but the offer is above the copper.
    copperIs([](const QString&) { return qint64(50); });
    // The wizard's default offer of 100000 is far above the 50 that everyone holds. Type, draw
    // rule and rounds are those of an accepted multi-round body, so copper is the only fault.
    TWizardBody wizard;
    wizard.type = 15;
    wizard.draw = 3;
    wizard.rounds = 5;
    send(QStringLiteral("ann"), 3800, wizard.make(QStringLiteral("Ladder")));
    EXPECT_TRUE(custom->contests().isEmpty());
    ASSERT_FALSE(sent.isEmpty());
    // The code has to be the one of the general check: a wizard refusal in its place, such as
    // NotNow, would hide the real reason from the user.
    EXPECT_EQ(sent.last().lastCode, TKQLocalCustom::CopperShort);
}
