// The local server's contest game against the client's own protocol classes: it begins
// only when every named user is in, asks only the first player to guess, and relays only
// the requests of the game's players for their room, each in its turn.
#include "KQE2EPeer.h"
#include "kqserver/CKQLocalServer.h"

#include <gtest/gtest.h>

namespace {

class LocalContest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.gamePort = 0;
        o.udpPort = 0;
        o.contest = {QStringLiteral("alice"), QStringLiteral("bob"), QStringLiteral("carol")};
        o.contestReady = 0;
        server = std::make_unique<TKQLocalServer>(o);
        server->setLog([this](const QString& line) { log << line; });
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
    }
    std::unique_ptr<TKQE2EPeer> in(const QString& account)
    {
        auto p = std::make_unique<TKQE2EPeer>(server->gamePort(), account);
        EXPECT_TRUE(p->login()) << account.toStdString();
        return p;
    }
    int logCount(const QString& part) const
    {
        return int(std::count_if(log.begin(), log.end(), [&](const QString& l) { return l.contains(part); }));
    }
    bool waitLog(const QString& part, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return logCount(part) > 0; }, ms);
    }
    std::unique_ptr<TKQLocalServer> server;
    QStringList log;
};

} // namespace

TEST_F(LocalContest, BeginsWithEveryoneAndRelaysOnlyThePlayersInTurn)
{
    auto alice = in(QStringLiteral("alice"));
    auto bob = in(QStringLiteral("bob"));
    QTest::qWait(200);
    EXPECT_EQ(server->contest()->room(), 0) << "the watcher is not in yet";
    auto carol = in(QStringLiteral("carol"));
    ASSERT_TRUE(waitLog(QStringLiteral("send alice 1:5002"))) << log.join('\n').toStdString();
    EXPECT_EQ(logCount(QStringLiteral("1:5002")), 1) << "only the first player guesses";
    const QString rm = QString::number(server->contest()->room());
    const QString other = QString::number(server->contest()->room() + 1);
    for (const char* id : {"alice", "bob", "carol"})
        EXPECT_EQ(logCount(QStringLiteral("send %1 1:5005 [%2").arg(QLatin1String(id), rm)), 1) << id;

    // Requests refused, each with the reason in the log; the good ones between them
    // move the game on.
    struct Step
    {
        TKQE2EPeer* who;
        KQTrs request;
        QStringList params;
        const char* logged;
    };
    const QStringList move33 = {rm, "600", "3", "1", "3", "3"};
    const Step steps[] = {
        {bob.get(), KQTrs::TSAct_ZRCtGmGusFst, {rm, "1", "1"}, "ignored: a guess of bob, who was not asked"},
        {carol.get(), KQTrs::TSAct_ZRCtGmGusFst, {rm, "1", "1"}, "ignored: contest operation 5003 of carol"},
        {alice.get(), KQTrs::TSAct_ZRCtGmGusFst, {rm, "1", "1"}, "send carol 1:5004"},
        {alice.get(), KQTrs::TSAct_ZRCtGmGusFst, {rm, "1", "1"}, "ignored: a guess of alice, who was not asked"},
        {bob.get(), KQTrs::TSAct_ZRCtGmGoStn_GO, move33, "ignored: a move of bob out of turn"},
        {carol.get(), KQTrs::TSAct_ZRCtGmGoStn_GO, move33, "ignored: contest operation 5101 of carol"},
        {alice.get(),
         KQTrs::TSAct_ZRCtGmGoStn_GO,
         {other, "600", "3", "1", "3", "3"},
         "ignored: contest operation 5101 of alice"},
        {alice.get(), KQTrs::TSAct_ZRCtGmGoStn_GO, move33, "send carol 1:5102"},
        {alice.get(), KQTrs::TSAct_ZRCtGmGoStn_GO, move33, "ignored: a move of alice out of turn"},
        {carol.get(), KQTrs::TSAct_ZRCtGmSurnd_Go, {rm}, "ignored: contest operation 5118 of carol"},
        {bob.get(), KQTrs::TSAct_ZRCtGmAppClac_Go, {rm}, "send alice 1:5104"},
        {alice.get(), KQTrs::TSAct_ZRCtGmSurnd_Go, {rm}, "game over in room"},
    };
    for (const Step& s : steps) {
        const int before = logCount(QLatin1String(s.logged));
        s.who->request(s.request, s.params);
        EXPECT_TRUE(QTest::qWaitFor([&] { return logCount(QLatin1String(s.logged)) > before; }, 3000))
            << s.who->ownUserId.toStdString() << " " << s.logged;
    }
    EXPECT_EQ(server->contest()->black(), QStringLiteral("alice"));
    EXPECT_EQ(server->contest()->moves(), 1);
    EXPECT_EQ(logCount(QStringLiteral("send bob 1:5104")), 0) << "the asker is not asked back";
    EXPECT_EQ(server->hall().rooms.value(rm.toInt()).winner, QStringLiteral("bob"));
}

// A chess contest's room is of its game, and the room tells its players' levels in that
// game as the hall lists them: the opening, and the room as it stands for one who enters.
// The hall lists the room from its start as a contest game's room in play.
TEST(LocalContestGame, TheRoomIsOfItsGameWithThePlayersLevelsInIt)
{
    struct Case
    {
        qint32 game;
        const char* level; // alice's level as the room tells it
    };
    for (const Case& c : {Case{1, "5"}, Case{2, "5"}, Case{0, "10"}}) {
        SCOPED_TRACE(c.game);
        TKQLocalServerOptions o;
        o.gamePort = 0;
        o.udpPort = 0;
        o.contest = {QStringLiteral("alice"), QStringLiteral("bob")};
        o.contestReady = 0;
        o.contestGame = c.game;
        TKQLocalServer server(o);
        QStringList log;
        server.setLog([&](const QString& line) { log << line; });
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        TKQE2EPeer alice(server.gamePort(), QStringLiteral("alice"));
        TKQE2EPeer bob(server.gamePort(), QStringLiteral("bob"));
        ASSERT_TRUE(alice.login());
        ASSERT_TRUE(bob.login());
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.contest()->room() > 0; }, 3000));
        const qint32 rm = server.contest()->room();
        EXPECT_EQ(server.hall().rooms.value(rm).chess, c.game);
        const QString opening = QStringLiteral("send alice 1:5005 [%1, \"LC1\"").arg(rm);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return std::any_of(log.begin(), log.end(), [&](const QString& l) { return l.startsWith(opening); });
            },
            3000))
            << log.join('\n').toStdString();
        const QString listed = QStringLiteral("send bob 2:108 [%1, 11, ").arg(rm);
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const QString& l) { return l.startsWith(listed); }))
            << log.join('\n').toStdString();
        for (const QString& l : log) {
            if (!l.startsWith(opening))
                continue;
            EXPECT_TRUE(
                l.contains(QStringLiteral("\"alice\", \"alice\", %1, 1500, \"bob\"").arg(QLatin1String(c.level))))
                << l.toStdString();
        }
    }
}
