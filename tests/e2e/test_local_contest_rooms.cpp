// A contest room's number is given up with the room: after a contest game ended and its
// players left, every kind of contest game paired into that number (score, double-score,
// the start-up option's game, a league pairing) is its own there: its first player's guess
// starts it, a watcher who comes in gets it, the hall's row puts its players by the colours
// the guess gave, and its end is its own. A play room of a number an ended contest game
// used is no contest room. Through clients built from the client's own protocol classes.
#include "KQE2EPeerTest.h"
#include "kqserver/CKQLocalLeague.h"
#include "protocol/CKQTrsBodyReader.h"

namespace {

enum class Later { Score, DoubleScore, Contest, League };

struct RoomCase
{
    const char* name;
    Later later;
    qint32 chess; // the later game's game
};

const RoomCase kCases[] = {
    {"Score", Later::Score, 0},
    {"DoubleScore", Later::DoubleScore, 0},
    {"StartUpContest", Later::Contest, 1},
    {"League", Later::League, 0},
};

class LocalContestRooms : public TKQE2EPeerTest, public ::testing::WithParamInterface<RoomCase>
{
protected:
    static qint32 firstNumber(const QStringList& calls)
    {
        return calls.isEmpty() ? 0 : calls.first().section(u'(', 1).section(u',', 0, 0).toInt();
    }
    static void clear(std::initializer_list<TKQE2EPeer*> peers)
    {
        for (TKQE2EPeer* p : peers)
            p->calls.clear();
    }
    // The room a contest game opened for its two players (its opening reached both), 0 when none.
    static qint32 openedRoom(TKQE2EPeer& a, TKQE2EPeer& b)
    {
        const QString opening = QStringLiteral("dRec_ZRGm_GmRmNotSt(");
        if (!a.waitFor(opening) || !b.waitFor(opening))
            return 0;
        return firstNumber(a.callsStartingWith(opening));
    }
    // The player the game asks to guess, once it asks.
    static TKQE2EPeer* guesser(TKQE2EPeer& a, TKQE2EPeer& b)
    {
        const QString asked = QStringLiteral("dRec_ZRGm_GmGusFst(");
        const auto isAsked = [&](const TKQE2EPeer& p) { return !p.callsStartingWith(asked).isEmpty(); };
        if (!QTest::qWaitFor([&] { return isAsked(a) || isAsked(b); }, 5000))
            return nullptr;
        return isAsked(a) ? &a : &b;
    }
    // A Go score contest game of a and b played to its end, both leaving its room; its number.
    qint32 endedScoreGame(TKQE2EPeer& a, TKQE2EPeer& b)
    {
        clear({&a, &b});
        for (TKQE2EPeer* p : {&a, &b})
            p->request(KQTrs::TSAct_ZRCntAppPsScr, {p->ownUserId, "0", "1"});
        const qint32 rm = openedRoom(a, b);
        EXPECT_GT(rm, 0) << joined(a.calls);
        TKQE2EPeer* first = guesser(a, b);
        EXPECT_TRUE(first) << joined(a.calls);
        if (!first)
            return 0;
        first->request(KQTrs::TSAct_ZRCtGmGusFst, {QString::number(rm), "1", "0"});
        EXPECT_TRUE(a.waitFor(QStringLiteral("dRec_ZRGm_GmStart(%1,").arg(rm))) << joined(a.calls);
        a.request(KQTrs::TSAct_ZRCtGmSurnd_Go, {QString::number(rm)});
        EXPECT_TRUE(b.waitFor(QStringLiteral("dts_GoZRGm_RecGameOver(%1,").arg(rm))) << joined(b.calls);
        leave(rm, {&a, &b});
        return rm;
    }
    void leave(qint32 rm, std::initializer_list<TKQE2EPeer*> peers)
    {
        for (TKQE2EPeer* p : peers)
            p->request(KQTrs::TKQGONTAct_RMEXITRM, {QString::number(rm), p->ownUserId});
        for (TKQE2EPeer* p : peers)
            EXPECT_TRUE(p->waitFor(QStringLiteral("dRec_Grl_RoomDestroy(%1)").arg(rm))) << joined(p->calls);
    }
    // The league pairing of c and d made and its games on; both declare ready.
    void leagueGame(TKQE2EPeer& boss, TKQE2EPeer& c, TKQE2EPeer& d)
    {
        boss.request(KQTrs::TSAct_ZRCntCrtNewPsJS, {"0", "Spring"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server->league()->leagues().isEmpty(); }));
        const TKQLocalLeague::TLeague& league = server->league()->leagues()[0];
        // Every level opens for registration; the players register for theirs.
        for (const TKQLocalLeague::TLevel& lv : league.levels)
            boss.request(KQTrs::TSAct_ZRCntPsJSStgOpe, {league.id, lv.id, "2"});
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return std::all_of(league.levels.begin(), league.levels.end(),
                               [](const TKQLocalLeague::TLevel& lv) { return lv.stage == 2; });
        }));
        for (TKQE2EPeer* p : {&c, &d})
            p->request(KQTrs::TSAct_ZRCntUsAppPsJS, {league.id});
        const TKQLocalLeague::TLevel* level = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (const TKQLocalLeague::TLevel& lv : league.levels)
                if (lv.players.contains(c.ownUserId) && lv.players.contains(d.ownUserId))
                    level = &lv;
            return level != nullptr;
        }));
        boss.request(KQTrs::TSAct_ZRCntPsJSStgOpe, {league.id, level->id, "0"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !level->stgActive; }));
        boss.request(KQTrs::TSAct_ZRCntPsJSStgOpe, {league.id, level->id, "2"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return level->pairs.size() == 1; }));
        boss.request(KQTrs::TSAct_ZRCntPsJSGmActv, {league.id, level->id, "1"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return level->gmActive; }));
        for (TKQE2EPeer* p : {&c, &d})
            p->request(KQTrs::TSAct_ZRCntReadyPsJSGm, {level->id});
    }
    // The hall's row of the room: the nicknames under its black and its white (red) column.
    QPair<QString, QString> hallColumns(qint32 rm) const
    {
        const TKQSERObjectPtr row = server->hall().rooms.value(rm).wire(server->hall().users);
        const TKQTrsBodyReader r(row.get());
        return {r.get<QString>(4).value_or(QString()), r.get<QString>(7).value_or(QString())};
    }
};

} // namespace

TEST_P(LocalContestRooms, AGamePairedIntoAnEndedGamesNumberIsItsOwn)
{
    const RoomCase& c = GetParam();
    options.contestReady = 0;
    options.contestManagers = {QStringLiteral("boss")};
    if (c.later == Later::Contest) {
        options.contest = {QStringLiteral("carol"), QStringLiteral("dave")};
        options.contestGame = c.chess;
    }
    start();
    auto alice = login(QStringLiteral("alice"));
    auto bob = login(QStringLiteral("bob"));
    auto erin = login(QStringLiteral("erin"));
    auto boss = login(QStringLiteral("boss"));
    const qint32 used = endedScoreGame(*alice, *bob);
    ASSERT_GT(used, 0);
    ASSERT_FALSE(server->hall().rooms.contains(used));

    // The later game's two players.
    auto carol = login(QStringLiteral("carol"));
    auto dave = login(QStringLiteral("dave"));
    switch (c.later) {
    case Later::Score:
        for (TKQE2EPeer* p : {carol.get(), dave.get()})
            p->request(KQTrs::TSAct_ZRCntAppPsScr, {p->ownUserId, "0", "1"});
        break;
    case Later::DoubleScore:
        for (TKQE2EPeer* p : {carol.get(), dave.get()})
            p->request(KQTrs::TSAct_RgsDBScrCT, {p->ownUserId, "0", "0"});
        break;
    case Later::Contest: // it opens with the login of its last player
        break;
    case Later::League:
        leagueGame(*boss, *carol, *dave);
        ASSERT_FALSE(HasFatalFailure());
        break;
    }
    const qint32 rm = openedRoom(*carol, *dave);
    ASSERT_EQ(rm, used) << "the later game has the number of the ended one";
    const QString room = QString::number(rm);

    // The first player's guess starts it; this one guesses wrong, so that the other moves first.
    TKQE2EPeer* first = guesser(*carol, *dave);
    ASSERT_TRUE(first) << joined(carol->calls) << "\n" << joined(log);
    TKQE2EPeer* second = first == carol.get() ? dave.get() : carol.get();
    first->request(KQTrs::TSAct_ZRCtGmGusFst, {room, "0", "0"});
    for (TKQE2EPeer* p : {carol.get(), dave.get()})
        EXPECT_TRUE(p->waitFor(QStringLiteral("dRec_ZRGm_GmStart(%1,").arg(rm))) << p->ownUserId.toStdString() << "\n"
                                                                                 << joined(log);
    EXPECT_FALSE(logHas(QStringLiteral("ignored: a guess of")));
    // Go's first mover is black; in Chinese chess he is red, the white column.
    const auto columns = hallColumns(rm);
    const bool go = c.chess == 0;
    EXPECT_EQ(columns.first, go ? second->ownUserId : first->ownUserId);
    EXPECT_EQ(columns.second, go ? first->ownUserId : second->ownUserId);

    // A watcher who comes in gets this game, and its end.
    erin->calls.clear();
    erin->request(KQTrs::TKQGONTAct_RMEnterRM, {room, QString()});
    ASSERT_TRUE(erin->waitFor(QStringLiteral("dts_GoZRGm_CmStRm(%1,").arg(rm))) << joined(erin->calls);
    const QString gameId = server->hall().rooms.value(rm).contestGame;
    if (!gameId.isEmpty()) {
        EXPECT_TRUE(erin->callsStartingWith(QStringLiteral("dts_GoZRGm_CmStRm(")).first().contains(gameId))
            << joined(erin->calls);
    }
    first->request(go ? KQTrs::TSAct_ZRCtGmSurnd_Go : KQTrs::TSAct_ZRCtGmSurnd_CC, {room});
    const QString over =
        go ? QStringLiteral("dts_GoZRGm_RecGameOver(%1,") : QStringLiteral("dts_CCZRGm_RecGameOver(%1,");
    for (TKQE2EPeer* p : {erin.get(), carol.get(), dave.get()})
        EXPECT_TRUE(p->waitFor(over.arg(rm))) << p->ownUserId.toStdString() << "\n" << joined(p->calls);
    EXPECT_EQ(server->hall().rooms.value(rm).winner, second->ownUserId);
    if (c.later == Later::League) {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (const TKQLocalLeague::TLevel& lv : server->league()->leagues()[0].levels)
                if (!lv.pairs.isEmpty() && lv.pairs[0].status == 5)
                    return true;
            return false;
        }));
    }

    // Once they all left, a play room of the number is no contest room for who comes in.
    leave(rm, {carol.get(), dave.get(), erin.get()});
    alice->request(KQTrs::TKQAct_CCHSCRTGMRM, {QStringLiteral("a game"), "0", QString()});
    ASSERT_TRUE(alice->waitFor(QStringLiteral("dotrs_CChsCrtGmRm(%1)").arg(rm))) << joined(alice->calls);
    erin->calls.clear();
    erin->request(KQTrs::TKQGONTAct_RMEnterRM, {room, QString()});
    EXPECT_TRUE(erin->waitFor(QStringLiteral("dotrs_CChsCrtLkOnGmRmRDY(%1,").arg(rm))) << joined(erin->calls);
    EXPECT_TRUE(erin->callsStartingWith(QStringLiteral("dts_GoZRGm_CmStRm(")).isEmpty()) << joined(erin->calls);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LocalContestRooms, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RoomCase>& i) { return std::string(i.param.name); });
