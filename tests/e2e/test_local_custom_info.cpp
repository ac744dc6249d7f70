// The local server's side of the custom contests' information dialogs without
// clients: the full record carries the limits and the money put in, a registration is
// refused by its side's limit and by a short purse, other users' money is checked, and
// the contest managers' operations are refused to anyone else.
#include "kqserver/CKQLocalCustom.h"
#include "kqserver/CKQLocalWire.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoLogicDef.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDate>
#include <QFile>
#include <QTime>
#include <gtest/gtest.h>

using namespace KQWire;

namespace {

struct Sent
{
    QString to; // "*" for everyone
    qint32 op = 0;
    qint32 code = -1; // the refusal's code (the second value of a refusal)
};

class LocalCustomInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        custom = std::make_unique<TKQLocalCustom>(
            [this](const QString& to, qint32 op, const TKQGONETSERObject* b) { record(to, op, b); },
            [this](qint32 op, const TKQGONETSERObject* b) { record(QStringLiteral("*"), op, b); },
            [](const QString& id) { return id.toUpper(); });
        custom->set_Facts(
            [this](const QString& id) {
                TKQLocalCustom::TFacts f;
                f.known = true;
                f.nick = id.toUpper();
                f.manager = id == QLatin1String("boss");
                f.group = id == QLatin1String("member") ? 401 : 0;
                f.score[0] = id == QLatin1String("strong") ? 3000 : 0;
                f.copper = id == QLatin1String("poor") ? 100 : 1000000;
                return f;
            },
            [](const QString& nick) {
                return nick == QLatin1String("NOBODY") ? QString()
                       : nick == QLatin1String("CHEN") ? QStringLiteral("sample03")
                                                       : nick.toLower();
            });
        custom->addSamples();
        sent.clear();
    }
    void record(const QString& to, qint32 op, const TKQGONETSERObject* body)
    {
        const TKQTrsBodyReader b(body);
        sent.append({to, op, b.count() > 1 ? b.get<qint32>(b.count() - 1).value_or(-1) : -1});
    }
    void send(const QString& from, qint32 op, TKQSERObjectPtr body)
    {
        const TKQGONETSERMessage m(TKQGONETSERMessage::make(0, op, std::move(body))->create_NETMessage());
        custom->handle(from, m);
    }
    const TKQLocalCustom::TContest& contest(qint32 type) const
    {
        for (const TKQLocalCustom::TContest& c : custom->contests())
            if (c.type == type)
                return c;
        return custom->contests().first();
    }
    std::unique_ptr<TKQLocalCustom> custom;
    QList<Sent> sent;
};

} // namespace

TEST_F(LocalCustomInfo, TheSamplesAreHeldInFullWithTheirLimitsAndMoney)
{
    ASSERT_EQ(custom->contests().size(), 6);
    const QString id = contest(11).id;
    // The id names the organiser and the date and time the contest began, where a custom
    // contest's id carries them.
    const QStringList parts = id.split(QLatin1Char('~'));
    ASSERT_EQ(parts.size(), 6) << id.toStdString();
    EXPECT_EQ(parts.mid(0, 4).join(QLatin1Char('~')), QStringLiteral("2~0~51~sample1"));
    EXPECT_TRUE(QDate::fromString(parts[4], QStringLiteral("yyyy-MM-dd")).isValid()) << id.toStdString();
    EXPECT_TRUE(QTime::fromString(parts[5], QStringLiteral("hh:mm")).isValid()) << id.toStdString();
    send("ann", 3803, Q(I(0), S(id)));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 3804);
}

TEST_F(LocalCustomInfo, RegistrationIsRefusedByTheLimitAndTheFee)
{
    TKQLocalCustom::TContest c = contest(11);
    c.id.clear();
    c.name = "Limited";
    c.users.clear();
    c.limits = {TKQLocalCustom::TLimit{2, {}}, TKQLocalCustom::TLimit{3, {"ANN"}}};
    const QString id = custom->addContest(c);
    TKQLocalCustom::TContest graded = c;
    graded.id.clear();
    const int strongGrade = get_ScrLevelByScore(3000, 0);
    ASSERT_GT(strongGrade, get_ScrLevelByScore(0, 0));
    graded.limits = {TKQLocalCustom::TLimit{1, {QString::number(strongGrade), "14"}}, TKQLocalCustom::TLimit{}};
    const QString gid = custom->addContest(graded);
    struct Case
    {
        const char* who;
        QString cnt;
        qint32 side, op, code;
    } cases[] = {
        {"loner", id, 1, 3818, TKQLocalCustom::Limited}, // any group: in none
        {"member", id, 1, 3817, -1},                     // in a group
        {"bob", id, 2, 3818, TKQLocalCustom::Limited},   // not named
        {"ann", id, 2, 3817, -1},                        // named
        {"boss", id, 2, 3818, TKQLocalCustom::Limited},  // a contest manager never registers
        {"weak", gid, 1, 3818, TKQLocalCustom::Limited}, // grade below the range
        {"strong", gid, 1, 3817, -1},                    // within it
        {"poor", gid, 2, 3818, TKQLocalCustom::NoFee},   // copper short of the fee
    };
    for (const Case& k : cases) {
        sent.clear();
        send(k.who, 3816, Q(S(k.cnt), I(k.side)));
        ASSERT_EQ(sent.size(), 1) << k.who;
        EXPECT_EQ(sent[0].op, k.op) << k.who;
        if (k.op == 3818) {
            EXPECT_EQ(sent[0].code, k.code) << k.who;
        }
    }
    EXPECT_EQ(custom->spent("strong"), c.fee);
}

TEST_F(LocalCustomInfo, OtherUsersMoneyIsChecked)
{
    const QString id = contest(11).id;
    struct Case
    {
        const char* who;
        const char* amount;
        const char* side;
        qint32 op;
    } cases[] = {
        {"sample1", "20000", "1", 3821},                               // the organiser adds his own funds elsewhere
        {"ann", "5000", "1", 3821},                                    // under the minimum
        {"poor", "20000", "1", 3821},                                  // short of copper
        {"ann", "20000", "1", 3820},      {"ann", "20000", "2", 3821}, // his earlier money backs the first side
        {"sample03", "20000", "1", 3821},                              // registered on the second side
        {"ann", "10000", "1", 3820},
    };
    for (const Case& k : cases) {
        sent.clear();
        send(k.who, 3819, Q(S(id), I(0), S(k.amount), S(k.side)));
        ASSERT_EQ(sent.size(), 1) << k.who << " " << k.amount;
        EXPECT_EQ(sent[0].op, k.op) << k.who << " " << k.amount;
    }
    const TKQLocalCustom::TContest& c = contest(11);
    qint64 ann = 0;
    for (const TKQLocalCustom::TInjection& j : c.injections)
        if (j.id == "ann")
            ann = j.amount;
    EXPECT_EQ(ann, 30000);
}

TEST_F(LocalCustomInfo, ManagerOperationsNeedTheRight)
{
    const QString id = contest(12).id;
    // Anyone else is refused, whatever his client shows.
    const std::pair<qint32, TKQSERObjectPtr (*)(const QString&)> ops[] = {
        {3850, [](const QString& i) -> TKQSERObjectPtr { return Q(S(i), S(QStringLiteral("why"))); }},
        {3853, [](const QString& i) -> TKQSERObjectPtr { return S(i); }},
        {2020, [](const QString& i) -> TKQSERObjectPtr { return Q(S(i), Q(I(101))); }},
        {3857, [](const QString& i) -> TKQSERObjectPtr { return Q(S(i), I(1), textList({QStringLiteral("ANN")})); }},
    };
    const qint32 refusals[] = {3852, 3855, 2021, 3858};
    for (int i = 0; i < 4; ++i) {
        sent.clear();
        send("ann", ops[i].first, ops[i].second(id));
        ASSERT_EQ(sent.size(), 1) << ops[i].first;
        EXPECT_EQ(sent[0].op, refusals[i]) << ops[i].first;
        EXPECT_EQ(sent[0].to, "ann");
    }
    EXPECT_EQ(contest(12).stage, 2);

    // The manager: on behalf while registration is open is refused, then stopped it registers.
    sent.clear();
    send("boss", 3857, Q(S(id), I(1), textList({"ANN"})));
    EXPECT_EQ(sent.last().op, 3858);
    const qsizetype before = contest(12).users.size();
    send("sample1", 3810, Q(S(id), I(2))); // the organiser stops registration
    sent.clear();
    send("boss", 3857, Q(S(id), I(2), textList({"ANN", "CHEN", "NOBODY"})));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].op, 3858);
    EXPECT_EQ(sent[1].op, 3859) << "everyone learns the new registrants";
    EXPECT_EQ(contest(12).users.size(), before + 1) << "ANN joins; CHEN is registered; NOBODY is unknown";

    // Destroy needs the contest over; revoke, then destroy.
    sent.clear();
    send("boss", 3853, S(id));
    EXPECT_EQ(sent.last().op, 3855);
    send("boss", 3850, Q(S(id), S("no players")));
    EXPECT_EQ(sent.last().op, 3851);
    EXPECT_EQ(contest(12).stageNote, "no players");
    send("boss", 3853, S(id));
    EXPECT_EQ(sent.last().op, 3854);
    EXPECT_EQ(custom->contests().size(), 5);
}

// The two-side cup sample and the shipped rules: with one more player on each side (two
// clients of one machine) each side holds as many as the start asks and the sides are
// close enough, and its organiser starts it.
TEST_F(LocalCustomInfo, TheTwoSideCupSampleStartsWithOneMorePlayerASide)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral(KQ_SOURCE_DIR "/assets/cntrule.ini")));
    const TKQZRContestDftRuleObj rules(QStringLiteral(KQ_SOURCE_DIR "/assets/cntrule.ini"));
    ASSERT_GT(rules.csmus_pdb_min, 2);
    const QString id = contest(12).id;
    send("ann", 3816, Q(S(id), I(1)));
    send("bob", 3816, Q(S(id), I(2)));
    int sides[3] = {};
    for (const TKQLocalCustom::TUser& u : contest(12).users)
        if (u.side == 1 || u.side == 2)
            ++sides[u.side];
    for (int side : {1, 2}) {
        EXPECT_GE(sides[side], rules.csmus_pdb_min) << side;
        EXPECT_LE(sides[side], rules.csmus_pdb_max) << side;
    }
    EXPECT_LE(std::abs(sides[1] - sides[2]), rules.csmus_gap_pdb);
    send("sample1", 3810, Q(S(id), I(2)));
    send("sample1", 3810, Q(S(id), I(3)));
    EXPECT_EQ(contest(12).stage, 3);
}
