// The games of the local server's custom contests without clients: the sample series
// match and its pairing, the organiser's game operations handed on, the rooms, the ends
// of the games with the standings, and what a login gets.
#include "kqserver/CKQLocalCustom.h"
#include "kqserver/CKQLocalWire.h"
#include "protocol/CKQTrsBodyReader.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace KQWire;

namespace {

// Runs the contest logic with no network. The callbacks given in SetUp write down what would go
// out, and a test calls send, roomChanged or gameOver and then compares those records and the
// contest's own state.
class LocalCustomGames : public ::testing::Test
{
protected:
    // Tests also call this in the middle of a loop to start again from an unplayed series. It
    // replaces only the object under test: sent, changed, bodies and later keep their old entries,
    // so a loop that counts them has to clear them itself.
    void SetUp() override
    {
        custom = std::make_unique<TKQLocalCustom>(
            [this](const QString& to, qint32 op, const TKQGONETSERObject*) {
                // Kept as "recipient:operation". Messages to everyone get * as the recipient, so a
                // room broadcast reads "*:3842".
                sent << QStringLiteral("%1:%2").arg(to).arg(op);
            },
            [this](qint32 op, const TKQGONETSERObject* b) {
                sent << QStringLiteral("*:%1").arg(op);
                // The body arrives as a plain pointer, so a clone is kept for reading after the
                // callback has returned.
                if (op == 3842 || op == 3557)
                    bodies.push_back(b->clone());
                // These go to a separate list, so that bodies holds exactly one entry after a
                // game's end, however many standings or round messages come with it.
                if (op == 3856 || op == 3845 || op == 3867)
                    later.push_back({op, b->clone()});
            },
            [](const QString& id) { return id.toUpper(); });
        // One entry for each call, such as "4 id1,id2". An operation that is refused leaves the
        // list empty, which the tests read as an empty string.
        custom->set_GamesChanged([this](TKQLocalCustom::TContest&, qint32 mark, const QStringList& ids) {
            changed << QStringLiteral("%1 %2").arg(mark).arg(ids.join(QLatin1Char(',')));
        });
        custom->addSampleSeries(QStringLiteral("ann"), {QStringLiteral("bob"), QStringLiteral("cat")});
    }
    void send(const QString& from, qint32 op, TKQSERObjectPtr body)
    {
        // The body is packed into a net message and read back from it, so handle gets a message
        // rebuilt from its net form and not the object the test made.
        const TKQGONETSERMessage m(TKQGONETSERMessage::make(0, op, std::move(body))->create_NETMessage());
        custom->handle(from, m);
    }
    // SetUp adds the sample series first, so it stays at index 0 when playing adds another contest
    // behind it.
    const TKQLocalCustom::TContest& series() const { return custom->contests()[0]; }
    QString gameId() const { return series().now[0].gmid; }
    const TKQLocalCustom::TUser& user(int i) const { return series().users[i]; }

    std::unique_ptr<TKQLocalCustom> custom;
    QStringList sent, changed;
    std::vector<TKQSERObjectPtr> bodies;
    std::vector<std::pair<qint32, TKQSERObjectPtr>> later; // next rounds, ends, standings
    // A contest in play in its first round, its players registered in this order (a
    // series: on sides 1 and 2 in turn) and paired neighbour against neighbour.
    QString playing(qint32 type, qint32 rounds, const QStringList& players)
    {
        TKQLocalCustom::TContest c;
        c.type = type;
        c.owner = QStringLiteral("ann");
        c.ownerNick = QStringLiteral("ANN");
        // Stage 3 with registration closed is the state the sample series is in too. A contest
        // that has ended shows stage 99.
        c.stage = 3;
        c.round = 1;
        c.rounds = rounds;
        c.regOpen = false;
        c.sides = type == 11 ? 2 : 0;
        c.teams = type == 11 ? QStringList{QStringLiteral("East"), QStringLiteral("West")} : QStringList{};
        // For a series i % 2 + 1 gives sides 1, 2, 1, 2 in the order of the list; any other type
        // has side 0.
        for (int i = 0; i < players.size(); ++i)
            c.users.append({players[i], players[i].toUpper(), type == 11 ? i % 2 + 1 : 0});
        // Four players give g1~1 with players 0 and 1, and g1~2 with players 2 and 3. With an odd
        // number the last player gets no pair.
        for (int i = 0; i + 1 < players.size(); i += 2) {
            TKQLocalCustom::TPair p;
            p.gmid = QStringLiteral("g1~%1").arg(i / 2 + 1);
            p.a = c.users[i];
            p.b = c.users[i + 1];
            c.now.append(p);
        }
        // The id is not set above; the one returned here is what the tests pass to contest and
        // gameOver.
        return custom->addContest(c);
    }
    const TKQLocalCustom::TContest& contest(const QString& id) const
    {
        for (const TKQLocalCustom::TContest& c : custom->contests())
            if (c.id == id)
                return c;
        // An id that matches nothing yields the sample series, so there is always a reference to
        // return as long as SetUp has run.
        return custom->contests()[0];
    }
    // Counts since later was last cleared, and finds only the three operations that the broadcast
    // callback stores there.
    int count(qint32 op) const
    {
        return int(std::count_if(later.begin(), later.end(), [op](const auto& e) { return e.first == op; }));
    }
};

} // namespace

TEST_F(LocalCustomGames, TheSampleSeriesIsPairedInItsFirstRound)
{
    ASSERT_EQ(custom->contests().size(), 1);
    EXPECT_EQ(series().type, 11);
    EXPECT_EQ(series().stage, 3);
    EXPECT_EQ(series().round, 1);
    EXPECT_FALSE(series().regOpen);
    ASSERT_EQ(series().users.size(), 2);
    EXPECT_EQ(user(0).side, 1);
    EXPECT_EQ(user(1).side, 2);
    ASSERT_EQ(series().now.size(), 1);
    EXPECT_EQ(series().now[0].a.id, QStringLiteral("bob"));
    EXPECT_EQ(series().now[0].b.id, QStringLiteral("cat"));
    EXPECT_EQ(series().now[0].status, 0);
    // A game id of the contest's type and round, as the client reads it.
    EXPECT_TRUE(gameId().startsWith(QStringLiteral("3~0~51~ann~"))) << gameId().toStdString();
    // The seventh part of the id is the round. value gives an empty string for an id with too few
    // parts, so the check fails instead of reading past the end.
    EXPECT_EQ(gameId().split(QLatin1Char('~')).value(6), QStringLiteral("1"));
}

TEST_F(LocalCustomGames, TheOrganisersGameOperationsReachTheGames)
{
    const QString id = series().id;
    // The rows are one sequence on the same game, each starting from the status the row before
    // left: 0, 0, 3, 3, 0, 4, 4. Their order therefore matters. Mark 4 opens the rooms, 5 takes
    // that back and 6 starts the game, after which 5 no longer has an effect.
    struct Case
    {
        const char* what;
        QString from;
        qint32 mark;
        qint32 status;  // the entry's afterwards
        QString handed; // what the games were told; empty: nothing
    } cases[] = {
        {"another user", QStringLiteral("bob"), 4, 0, QString()},
        {"rooms opened early", QStringLiteral("ann"), 4, 3, QStringLiteral("4 ") + gameId()},
        {"opened twice", QStringLiteral("ann"), 4, 3, QString()},
        {"revoked", QStringLiteral("ann"), 5, 0, QStringLiteral("5 ") + gameId()},
        {"started", QStringLiteral("ann"), 6, 4, QStringLiteral("6 ") + gameId()},
        {"revoking a started game", QStringLiteral("ann"), 5, 4, QString()},
    };
    for (const Case& c : cases) {
        changed.clear();
        send(c.from, 3833, Q(S(id), I(c.mark), B(true), S(QString()), textList({gameId()})));
        EXPECT_EQ(series().now[0].status, c.status) << c.what;
        // Entries are joined with a bar, so a game handed on twice would fail here as well as one
        // not handed on at all.
        EXPECT_EQ(changed.join(QLatin1Char('|')), c.handed) << c.what;
    }
}

TEST_F(LocalCustomGames, TheRoomAndTheEndOfAGameReachEveryoneAndTheStandings)
{
    custom->roomChanged(series().id, gameId(), 17);
    EXPECT_EQ(series().now[0].rmid, 17);
    ASSERT_EQ(sent.value(0), QStringLiteral("*:3842"));
    // The body is a list of rows, and the row for this game carries the game id and then the room
    // number.
    const TKQTrsBodyReader row(TKQTrsBodyReader(bodies[0].get()).at(0));
    EXPECT_EQ(row.get<QString>(0).value_or(QString()), gameId());
    EXPECT_EQ(row.get<qint32>(1).value_or(0), 17);
    // A room for no pairing changes nothing.
    custom->roomChanged(series().id, QStringLiteral("3~0~51~none"), 18);
    EXPECT_EQ(sent.size(), 1);

    struct Case
    {
        const char* what;
        QString winner;
        qint32 code;           // the entry's winner
        qint32 bob[4], cat[4]; // wins, losses, draws, points
    } cases[] = {
        {"side A wins", QStringLiteral("bob"), 1, {1, 0, 0, 2}, {0, 1, 0, 0}},
        {"side B wins", QStringLiteral("cat"), 2, {0, 1, 0, 0}, {1, 0, 0, 2}},
        {"a draw", QString(), 3, {0, 0, 1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        // A finished game takes no second result, so each outcome needs a fresh series.
        SetUp();
        bodies.clear();
        // The winner is given by user id, and an empty id means a draw. The entry stores it as a
        // code instead: 1 for side A, 2 for side B, 3 for a draw.
        ASSERT_TRUE(custom->gameOver(series().id, gameId(), c.winner, QStringLiteral("R"))) << c.what;
        EXPECT_EQ(series().now[0].status, 5) << c.what;
        EXPECT_EQ(series().now[0].winner, c.code) << c.what;
        const int* want[] = {c.bob, c.cat};
        for (int i = 0; i < 2; ++i) {
            const TKQLocalCustom::TUser& u = user(i);
            // In a series a win brings 2 points, a draw 1 to each player and a loss none.
            EXPECT_EQ((std::array<int, 4>{u.wins, u.losses, u.draws, u.score}),
                      (std::array<int, 4>{want[i][0], want[i][1], want[i][2], want[i][3]}))
                << c.what << " " << u.id.toStdString();
        }
        ASSERT_EQ(bodies.size(), 1u) << c.what;
        const TKQTrsBodyReader status(bodies[0].get());
        EXPECT_EQ(status.get<QString>(0).value_or(QString()), series().id) << c.what;
        EXPECT_EQ(status.get<qint32>(2).value_or(0), 5) << c.what;
        EXPECT_EQ(status.get<qint32>(3).value_or(0), c.code) << c.what;
        // The first entry is still the game just ended, with status 5, so reporting it again
        // returns false.
        EXPECT_FALSE(custom->gameOver(series().id, gameId(), c.winner, QStringLiteral("R"))) << c.what << ": twice";
    }
}

// A series goes on round after round, its pairs with the colours changed, until its
// games are played or a side cannot be caught; its end names the winning side.
TEST_F(LocalCustomGames, ASeriesPlaysItsRoundsToItsEnd)
{
    // The score is written East first, whoever won: West's win after bob, cat, cat is "1:2". Draws
    // add to neither number, and a level series names no side.
    struct Case
    {
        const char* what;
        QStringList winners; // of each round's game: "bob", "cat" or "" for a draw
        int rounds;          // played
        QString side, score; // the end's winner and score
    } cases[] = {
        {"two wins of three end it", {"bob", "bob"}, 2, "East", "2:0"},
        {"the third decides", {"bob", "cat", "cat"}, 3, "West", "1:2"},
        {"all drawn", {"", "", ""}, 3, "", "0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        later.clear();
        const QString id = playing(11, 3, {QStringLiteral("bob"), QStringLiteral("cat")});
        // Nothing but gameOver is called between rounds: the last result of a round itself brings
        // up the next one.
        for (int r = 0; r < c.winners.size(); ++r) {
            ASSERT_EQ(contest(id).stage, 3) << "round " << r + 1;
            ASSERT_EQ(contest(id).round, r + 1);
            ASSERT_EQ(contest(id).now.size(), 1);
            const TKQLocalCustom::TPair& p = contest(id).now[0];
            // Colours change every round.
            EXPECT_EQ(p.a.id, r % 2 == 0 ? QStringLiteral("bob") : QStringLiteral("cat"));
            ASSERT_TRUE(custom->gameOver(id, p.gmid, c.winners[r], QStringLiteral("R")));
        }
        EXPECT_EQ(contest(id).stage, 99);
        // The round stays at the last one played, so a series decided 2:0 ends at 2 although 3
        // were planned.
        EXPECT_EQ(contest(id).round, c.rounds);
        EXPECT_EQ(count(3856), c.rounds - 1);
        ASSERT_EQ(count(3845), 1);
        const TKQTrsBodyReader end(later.back().second.get());
        EXPECT_EQ(later.back().first, 3845);
        // The default is "?" because a drawn series expects an empty name, and a missing field
        // must not pass for one.
        EXPECT_EQ(end.get<QString>(1).value_or(QStringLiteral("?")), c.side);
        EXPECT_EQ(end.get<QString>(2).value_or(QString()), c.score);
        // Every game's end brings the standings of both players.
        EXPECT_EQ(count(3867), 2 * c.rounds);
    }
}

// A multi-round contest pairs its players by their standings each round and ends after
// its last round with the leader; a game of a round still playing holds the next.
TEST_F(LocalCustomGames, AMultiRoundContestPairsByStandingsToItsLastRound)
{
    const QString id = playing(15, 2, {"amy", "ben", "cy", "dee"});
    ASSERT_EQ(contest(id).now.size(), 2);
    ASSERT_TRUE(custom->gameOver(id, contest(id).now[0].gmid, "amy", "R"));
    EXPECT_EQ(count(3856), 0) << "a game of the round is still on";
    ASSERT_TRUE(custom->gameOver(id, contest(id).now[1].gmid, "dee", "R"));
    ASSERT_EQ(count(3856), 1);
    EXPECT_EQ(contest(id).round, 2);
    ASSERT_EQ(contest(id).now.size(), 2);
    // The two games of round 1 have moved to the history, and now holds only those of round 2.
    EXPECT_EQ(contest(id).history.size(), 2);
    // The winners meet, and the losers.
    const auto ids = [](const TKQLocalCustom::TPair& p) { return QStringList{p.a.id, p.b.id}; };
    // After round 1 amy and dee have 10 each, ben and cy 0.
    EXPECT_EQ(ids(contest(id).now[0]), QStringList({"amy", "dee"}));
    EXPECT_EQ(ids(contest(id).now[1]), QStringList({"ben", "cy"}));
    const TKQTrsBodyReader next(later[later.size() - 1].second.get());
    EXPECT_EQ(next.get<QString>(0).value_or(QString()), id);
    EXPECT_EQ(next.sub(1).count(), 2);
    EXPECT_EQ(next.sub(1).sub(0).get<qint32>(1).value_or(0), 2) << "the entries of round 2";

    ASSERT_TRUE(custom->gameOver(id, contest(id).now[0].gmid, "dee", "R"));
    ASSERT_TRUE(custom->gameOver(id, contest(id).now[1].gmid, QString(), "draw"));
    EXPECT_EQ(contest(id).stage, 99);
    ASSERT_EQ(later.back().first, 3845);
    // Here the end names the winner by nick, where a series gives the name of the side.
    EXPECT_EQ(TKQTrsBodyReader(later.back().second.get()).get<QString>(1).value_or(QString()), "DEE");
    // A win is one point, a draw half of one (in tenths).
    QStringList standings;
    for (const TKQLocalCustom::TUser& u : contest(id).users)
        standings << QStringLiteral("%1:%2:%3").arg(u.id).arg(u.score).arg(u.place);
    // The list keeps the order of registration. amy has 10 and 0, dee 10 and 10, ben and cy 0 and
    // 5 each; equal scores still get separate places, 3 and 4.
    EXPECT_EQ(standings, QStringList({"amy:10:2", "ben:5:3", "cy:5:4", "dee:20:1"}));
}

TEST_F(LocalCustomGames, ALoginGetsTheContestsAndTheGamesWithRooms)
{
    // Each call fills two new lists, so the counts are those of a single login.
    const auto listed = [this] {
        auto contests = Q();
        auto games = Q();
        custom->listsForLogin(*contests, *games);
        return std::pair{TKQTrsBodyReader(contests.get()).count(), TKQTrsBodyReader(games.get()).count()};
    };
    EXPECT_EQ(listed(), (std::pair{1, 0})) << "no game has a room yet";
    custom->roomChanged(series().id, gameId(), 17);
    // The contest is listed either way, but its game only appears once it has a room.
    EXPECT_EQ(listed(), (std::pair{1, 1}));
    auto contests = Q();
    auto games = Q();
    custom->listsForLogin(*contests, *games);
    const TKQTrsBodyReader game(TKQTrsBodyReader(games.get()).at(0));
    EXPECT_EQ(game.get<QString>(1).value_or(QString()), series().id);
    EXPECT_EQ(game.get<QString>(2).value_or(QString()), gameId());
    EXPECT_EQ(game.get<qint32>(3).value_or(0), 17);
    EXPECT_EQ(game.count(), 19);
}
