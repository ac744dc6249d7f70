// The local server's leagues without clients: every management operation is refused to
// a user who is no contest manager and changes nothing; a manager's first playing stage
// pairs the registered players; the pairing operation with its refusals; and what anyone
// may ask: a user's participations, his own record, the roster and the results; a
// registration reaches everyone's count, and ready players play their pairing's game.
#include "kqserver/CKQLocalLeague.h"
#include "kqserver/CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace KQWire;

namespace {

struct Sent
{
    QString to; // "*" for everyone
    qint32 op = 0;
    qint32 code = -1; // the body when it is a number
    qint32 count = 0; // the body's element count
};

class LocalLeague : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = std::make_unique<TKQLocalLeague>(
            [this](const QString& to, qint32 op, const TKQGONETSERObject* b) { record(to, op, b); },
            [this](qint32 op, const TKQGONETSERObject* b) { record(QStringLiteral("*"), op, b); },
            QStringList{QStringLiteral("boss")});
        league->set_Users(
            [](bool byId, const QString& text) {
                const QStringList known{"ann", "ben", "cat"};
                const QString id = byId ? text : text.toLower();
                return known.contains(id) && (byId || text != id) ? id : QString();
            },
            [](const QString& id) { return id.left(1).toUpper() + id.mid(1); });
        league->set_ScoreOf([](const QString&, qint32) { return 0; });
    }
    void record(const QString& to, qint32 op, const TKQGONETSERObject* body)
    {
        const TKQTrsBodyReader b(body);
        sent.append({to, op, TKQTrsBodyReader::as<qint32>(body).value_or(-1), b.count()});
        bodies.push_back(body ? body->clone() : nullptr);
    }
    void send(const QString& from, qint32 op, TKQSERObjectPtr body)
    {
        const TKQGONETSERMessage m(TKQGONETSERMessage::make(0, op, std::move(body))->create_NETMessage());
        league->handle(from, m);
    }
    // A personal Go league made by boss, with the level of score band 1 in stage 2.
    void openLeague()
    {
        send("boss", 3503, Q(I(0), S("Spring")));
        send("boss", 3507, Q(S(leagueId()), S(levelId()), I(2)));
        ASSERT_EQ(league->leagues()[0].levels[0].stage, 2);
    }
    QString leagueId() const { return league->leagues()[0].id; }
    QString levelId() const { return league->leagues()[0].levels[0].id; }
    const TKQLocalLeague::TLevel& lv() const { return league->leagues()[0].levels[0]; }

    std::unique_ptr<TKQLocalLeague> league;
    QList<Sent> sent;
    std::vector<TKQSERObjectPtr> bodies;
};

} // namespace

TEST_F(LocalLeague, ManagementIsTheManagersAlone)
{
    openLeague();
    const QString id = leagueId(), lvid = levelId();
    sent.clear();
    struct Case
    {
        qint32 op;
        TKQSERObjectPtr body;
        qint32 errOp;
    };
    std::vector<Case> cases;
    cases.push_back({3503, Q(I(0), S("x")), 4503});
    cases.push_back({3525, Q(I(0), S("x")), 4525});
    cases.push_back({3505, Q(S(id), S(""), B(false), B(true)), 4505});
    cases.push_back({3507, Q(S(id), S(lvid), I(0)), 4507});
    cases.push_back({3509, Q(S(id), S(lvid), I(1)), 4509});
    cases.push_back({3511, Q(S(id), S(""), S("a"), S("b"), S("")), 4511});
    cases.push_back({3513, Q(S(id), S(lvid)), 4513});
    cases.push_back({3515, Q(S(id), S(lvid), I(0), S("n"), Q(S("g"))), 4515});
    for (Case& c : cases)
        send("ann", c.op, std::move(c.body));
    ASSERT_EQ(sent.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(sent[i].to, "ann");
        EXPECT_EQ(sent[i].op, cases[i].errOp);
        EXPECT_EQ(sent[i].code, TKQLocalLeague::NotManager);
    }
    // The score switch and the group registrations have no refusal: nothing happens.
    send("ann", 3599, I(2));
    send("ann", 3603, I(0));
    EXPECT_EQ(sent.size(), qsizetype(cases.size()));
    EXPECT_TRUE(league->scoreContestsOpen());
    ASSERT_EQ(league->leagues().size(), 1);
    EXPECT_EQ(lv().stage, 2);
    EXPECT_TRUE(lv().stgActive);
    EXPECT_EQ(league->leagues()[0].allinfo, "Spring");
}

TEST_F(LocalLeague, TheFirstPlayingStagePairsThePlayersAndTheManagerEditsThem)
{
    openLeague();
    for (const char* who : {"ann", "ben", "cat"})
        send(who, 3519, S(leagueId()));
    ASSERT_EQ(lv().players, QStringList({"ann", "ben", "cat"}));
    // End stage 2, start stage 3: two pairs, the last player sits out.
    send("boss", 3507, Q(S(leagueId()), S(levelId()), I(0)));
    sent.clear();
    bodies.clear();
    send("boss", 3507, Q(S(leagueId()), S(levelId()), I(2)));
    ASSERT_EQ(lv().stage, 3);
    ASSERT_EQ(lv().pairs.size(), 2);
    EXPECT_EQ(lv().pairs[0].id1, "ann");
    EXPECT_EQ(lv().pairs[0].id2, "ben");
    EXPECT_EQ(lv().pairs[0].status, 0) << "waiting for its players";
    EXPECT_EQ(lv().pairs[1].id1, "cat");
    EXPECT_EQ(lv().pairs[1].status, 8);
    EXPECT_EQ(lv().pairs[0].gmid.split('~').size(), 7) << "group and table in a league game's id";
    // The operation's answer to the manager, the level with its pairings to everyone.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].to, "*");
    EXPECT_EQ(sent[1].op, 3588);
    EXPECT_EQ(TKQTrsBodyReader(bodies[1].get()).sub(9).count(), 2);

    const QString g1 = lv().pairs[0].gmid, g2 = lv().pairs[1].gmid;
    struct Case
    {
        qint32 opmk;
        QStringList ids;
        qint32 replyOp, code;
        qint32 status1;
        QString note1;
    } cases[] = {
        {0, {g1}, 3516, -1, 0, "Table 1 at eight"},     // notes only
        {4, {g1, g2}, 3516, -1, 3, "Table 1 at eight"}, // a state for both
        {7, {g1}, 4515, TKQLocalLeague::NotNow, 3, "Table 1 at eight"},
        {0, {}, 4515, TKQLocalLeague::NotNow, 3, "Table 1 at eight"},
        {0, {"3~0~21~x~1~1~9"}, 4515, TKQLocalLeague::NoPairing, 3, "Table 1 at eight"},
    };
    for (const Case& c : cases) {
        sent.clear();
        auto ids = Q();
        for (const QString& i : c.ids)
            ids->append(S(i));
        send("boss", 3515, Q(S(leagueId()), S(levelId()), I(c.opmk), S("Table 1 at eight"), std::move(ids)));
        ASSERT_FALSE(sent.isEmpty()) << c.opmk;
        EXPECT_EQ(sent[0].op, c.replyOp) << c.opmk;
        if (c.code >= 0)
            EXPECT_EQ(sent[0].code, c.code) << c.opmk;
        else
            EXPECT_EQ(sent.last().op, 3588) << "everyone sees the change";
        EXPECT_EQ(lv().pairs[0].status, c.status1) << c.opmk;
        EXPECT_EQ(lv().pairs[0].note, c.note1) << c.opmk;
    }
}

TEST_F(LocalLeague, AnyoneAsksForParticipationsRostersAndResults)
{
    openLeague();
    send("ann", 3519, S(leagueId()));
    send("ben", 3519, S(leagueId()));
    sent.clear();
    struct Case
    {
        const char* what;
        qint32 op;
        TKQSERObjectPtr body;
        qint32 replyOp;
        qint32 items; // list length at the answer's last place, or the refusal code
    };
    std::vector<Case> cases;
    cases.push_back({"search by nickname", 3517, Q(B(false), S("Ben")), 3518, 1});
    cases.push_back({"search by id", 3517, Q(B(true), S("cat")), 3518, 0});
    cases.push_back({"an unknown user", 3517, Q(B(false), S("Nobody")), 4517, TKQLocalLeague::NoUser});
    cases.push_back({"the roster", 3585, S(levelId()), 3586, 2});
    cases.push_back({"no results before the end", 3591, S(levelId()), 3592, 0});
    cases.push_back({"the own record", 3595, Q(B(true), S("ann"), S(levelId())), 3596, -1});
    for (Case& c : cases) {
        sent.clear();
        bodies.clear();
        send("cat", c.op, std::move(c.body));
        if (c.op == 3595) {
            // cat plays nowhere: no record, and this request has no refusal.
            EXPECT_TRUE(sent.isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(sent.size(), 1) << c.what;
        EXPECT_EQ(sent[0].op, c.replyOp) << c.what;
        if (c.replyOp >= 4000)
            EXPECT_EQ(sent[0].code, c.items) << c.what;
        else
            EXPECT_EQ(TKQTrsBodyReader(bodies[0].get()).sub(sent[0].count - 1).count(), c.items) << c.what;
    }
    // A player's own record of his level, with his nickname.
    sent.clear();
    bodies.clear();
    send("ann", 3595, Q(B(true), S("ann"), S(levelId())));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 3596);
    const TKQTrsBodyReader own(bodies[0].get());
    EXPECT_EQ(own.get<QString>(1).value_or(QString()), "Ann");
    EXPECT_EQ(own.sub(2).get<QString>(1).value_or(QString()), levelId());
}

TEST_F(LocalLeague, ARegistrationReachesEveryonesCount)
{
    openLeague();
    sent.clear();
    bodies.clear();
    send("ann", 3519, S(leagueId()));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].op, 3520);
    EXPECT_EQ(sent[1].to, "*");
    EXPECT_EQ(sent[1].op, 3588);
    EXPECT_EQ(TKQTrsBodyReader(bodies[1].get()).get<qint32>(3).value_or(-1), 1) << "the level's player count";
    // Whoever logs in learns whether the score contests run.
    sent.clear();
    bodies.clear();
    league->loggedIn("ben");
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().op, 3600);
    EXPECT_EQ(TKQTrsBodyReader::as<bool>(bodies.back().get()).value_or(false), true);
}

TEST_F(LocalLeague, ReadyPlayersPlayTheirPairingsGame)
{
    struct Opened
    {
        qint32 chess;
        QString level, game;
        QStringList players;
    };
    QList<Opened> opened;
    league->set_OpenGame([&](qint32 chess, const QString& level, const QString& game, const QStringList& players) {
        opened.append({chess, level, game, players});
        return 40;
    });
    openLeague();
    for (const char* who : {"ann", "ben", "cat"})
        send(who, 3519, S(leagueId()));
    send("boss", 3507, Q(S(leagueId()), S(levelId()), I(0)));
    send("boss", 3507, Q(S(leagueId()), S(levelId()), I(2)));
    ASSERT_EQ(lv().pairs.size(), 2);
    const QString game = lv().pairs[0].gmid;

    // Before the manager starts the games nobody may declare ready.
    sent.clear();
    send("ann", 3521, S(levelId()));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 4521);
    send("boss", 3509, Q(S(leagueId()), S(levelId()), I(1)));

    struct Step
    {
        const char* who;
        qint32 status; // the first pairing's state after the step
        int games;     // games opened so far
    } steps[] = {
        {"ann", 1, 0}, // one of two is ready
        {"cat", 1, 0}, // the player with the bye: no game
        {"ben", 4, 1}, // both: the game opens
    };
    for (const Step& st : steps) {
        sent.clear();
        send(st.who, 3521, S(levelId()));
        ASSERT_FALSE(sent.isEmpty()) << st.who;
        EXPECT_EQ(sent[0].op, 3522) << st.who;
        EXPECT_EQ(lv().pairs[0].status, st.status) << st.who;
        EXPECT_EQ(opened.size(), st.games) << st.who;
    }
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].level, levelId());
    EXPECT_EQ(opened[0].game, game);
    EXPECT_EQ(opened[0].players, QStringList({"ann", "ben"}));
    EXPECT_TRUE(std::any_of(sent.cbegin(), sent.cend(), [](const Sent& x) { return x.op == 3562 && x.to == "*"; }))
        << "every contest area learns the game";
    EXPECT_FALSE(lv().ready.contains("ann"));

    // Ben wins: the pairing shows the result, both records count the game, and the
    // game's end reaches everyone; the same end again changes nothing.
    sent.clear();
    bodies.clear();
    EXPECT_TRUE(league->gameOver(game, "ben", "W+R"));
    EXPECT_FALSE(league->gameOver(game, "ann", "B+R"));
    EXPECT_FALSE(league->gameOver("3~0~21~nothing~1~1", "ann", "B+R"));
    EXPECT_EQ(lv().pairs[0].status, 5);
    EXPECT_EQ(lv().pairs[0].winner, 2);
    EXPECT_EQ(lv().tally.value("ben").won, 1);
    EXPECT_EQ(lv().tally.value("ann").lost, 1);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].op, 3557);
    const TKQTrsBodyReader over(bodies[0].get());
    EXPECT_EQ(over.get<QString>(0).value_or(QString()), levelId());
    EXPECT_EQ(over.get<qint32>(3).value_or(0), 2);
    EXPECT_EQ(sent[1].op, 3588);
    // Ben's own record: one game won, two points.
    sent.clear();
    bodies.clear();
    send("ben", 3595, Q(B(true), S("ben"), S(levelId())));
    ASSERT_EQ(sent.size(), 1);
    const TKQTrsBodyReader own = TKQTrsBodyReader(bodies[0].get()).sub(2);
    EXPECT_EQ(own.get<qint32>(5).value_or(-1), 1);
    EXPECT_EQ(own.get<qint32>(11).value_or(-1), 2);
    // A finished pairing is not played again.
    send("ann", 3521, S(levelId()));
    send("ben", 3521, S(levelId()));
    EXPECT_EQ(opened.size(), 1);
}
