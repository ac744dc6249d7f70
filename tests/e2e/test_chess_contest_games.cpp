// Contest games of both chess games with whole clients, each in its own process, against
// the local server: the server opens the contest room for two players and a watcher; the
// players' rooms open in their full-screen windows, the watcher's on a tab; the first
// player guesses, the game starts with the colours the guess gave, moves reach the other
// player at once and the watcher eight plies behind; a resignation or an agreed draw ends
// the game on every side, and the players' windows turn into ordinary windows.
#include "KQChessContestE2E.h"
#include "../ccroom/test_cczrcnt_support.h"
#include "../icroom/test_iczrcnt_support.h"
#include "support/KQShot.h"
#include "cchess/CKQCCQiPu.h"
#include "chess/CKQICQiPu.h"

namespace {

template <typename Move>
QString moveWords(const Move& m)
{
    return QStringLiteral("%1 %2 %3 %4").arg(m.src_pos.x()).arg(m.src_pos.y()).arg(m.dst_pos.x()).arg(m.dst_pos.y());
}

// One chess game: what the server runs, how its clients are driven and what its end says.
struct ChessContestCase
{
    const char* name;
    qint32 game;
    const char* tag;
    QString (*move)(int);
    const char* shot;
    // The state part every side shows after black resigns, and the draw offer's operation.
    const char* resignedState;
    const char* drawOffer;
    // The moves and the result of a record file the game saved; -1 moves when it does not load.
    int (*savedMoves)(const QString& path, QString* result);
};

template <class QiPu>
int savedMovesOf(const QString& path, QString* result)
{
    QiPu qp;
    if (qp.loadFromFile(path) != QiPu::LOAD_OK)
        return -1;
    *result = qp.game_result;
    return int(qp.stone_id.size());
}

const ChessContestCase kCases[] = {
    {"ChineseChess", 1, "cccnt", [](int i) { return moveWords(ccQuietGame()[i]); }, "cccontest-red.png",
     "result=Red wins by resignation", "1:22004", savedMovesOf<TKQCCQiPu>},
    {"Chess", 2, "iccnt", [](int i) { return moveWords(icQuietGame()[i]); }, "iccontest-white.png", "status=4",
     "1:32004", savedMovesOf<TKQICQiPu>},
};

class ChessContestGame : public TKQChessContestE2E, public ::testing::WithParamInterface<ChessContestCase>
{
protected:
    void SetUp() override { open(GetParam().game, QLatin1String(GetParam().tag)); }
    QString moveText(int i) const override { return GetParam().move(i); }
    QString command(const char* what) const
    {
        return QLatin1String(GetParam().tag) + QLatin1Char(' ') + QLatin1String(what);
    }
};

} // namespace

TEST_P(ChessContestGame, GuessMovesWatcherDelayAndResignation)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    play(10);
    ASSERT_FALSE(HasFatalFailure());
    const QString followed = stateWith(*carol, {QStringLiteral("moves=10 ")});
    EXPECT_TRUE(followed.contains(QStringLiteral("moves=10 shown=2 "))) << followed.toStdString();
    // The watcher's study window holds only the moves he was shown.
    expectWatcherStudy(2);
    if (const QString dir = kqShotDir(); !dir.isEmpty()) {
        QDir().mkpath(dir);
        alice->send(command("shot ") + QDir(dir).filePath(QLatin1String(GetParam().shot)));
    }
    // Black resigns (the question is answered yes): the first mover wins on every side.
    bob->send(command("resign"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 8000))
        << bob->all().toStdString();
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, QStringLiteral("alice"));
    expectOverEverywhere(QLatin1String(GetParam().resignedState));
    // After the end the watcher has every move, in the study window too.
    EXPECT_TRUE(stateWith(*carol, {QStringLiteral("shown=10 ")}).contains(QStringLiteral("shown=10 ")));
    expectWatcherStudy(10);
}

// The server goes away in the middle of the game: both players keep the game so far as a
// record marked unfinished.
TEST_P(ChessContestGame, ALostServerKeepsThePlayersRecords)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    play(3);
    ASSERT_FALSE(HasFatalFailure());
    server.reset();
    const QString records = QLatin1String(GetParam().tag).left(2) + QStringLiteral("records");
    for (TKQE2EClient* c : {alice.get(), bob.get()}) {
        QString line;
        (void)QTest::qWaitFor(
            [&] {
                c->send(records);
                line = c->waitFor(records + QLatin1Char(' '), 500);
                return line.size() > records.size() + 1;
            },
            10000);
        const QStringList files = line.mid(records.size() + 1).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        ASSERT_EQ(files.size(), 1) << c->all().toStdString();
        QString result;
        EXPECT_EQ(GetParam().savedMoves(files[0], &result), 3) << files[0].toStdString();
        EXPECT_TRUE(result.startsWith(QStringLiteral("Unfinished"))) << result.toStdString();
    }
}

TEST_P(ChessContestGame, AnAgreedDraw)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    play(3);
    ASSERT_FALSE(HasFatalFailure());
    // Black offers on his turn; the first mover agrees (every question is answered yes).
    bob->send(command("draw"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return logHas(QStringLiteral("send alice ") + QLatin1String(GetParam().drawOffer) + QStringLiteral(" [") +
                          room);
        },
        8000))
        << bob->all().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 8000))
        << alice->all().toStdString();
    expectOverEverywhere(QStringLiteral("status=4"));
}

// A watcher who left the room comes back to it from the hall: the room opens again with the
// game as it stands, and he follows it from there; while away he is not in the room.
TEST_P(ChessContestGame, AWatcherComesBackToTheRoom)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    play(2);
    ASSERT_FALSE(HasFatalFailure());
    carol->send(command("leave"));
    ASSERT_FALSE(carol->waitFor(QStringLiteral("tabs 2")).isEmpty()) << carol->all().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !server->hall().rooms.value(room.toInt()).users.contains(QStringLiteral("carol")); }, 5000));
    play(2);
    ASSERT_FALSE(HasFatalFailure());
    carol->send(QStringLiteral("enter ") + room);
    ASSERT_FALSE(carol->waitFor(QStringLiteral("tabs 3")).isEmpty()) << carol->all().toStdString();
    const QString back =
        stateWith(*carol, {QStringLiteral("role=-1"), QStringLiteral("status=3"), QStringLiteral("moves=4 ")});
    EXPECT_TRUE(back.contains(QStringLiteral("moves=4 "))) << back.toStdString() << "\n" << carol->all().toStdString();
    play(1);
    ASSERT_FALSE(HasFatalFailure());
    const QString followed = stateWith(*carol, {QStringLiteral("moves=5 ")});
    EXPECT_TRUE(followed.contains(QStringLiteral("moves=5 "))) << followed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothChessGames, ChessContestGame, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ChessContestCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// A chess contest game that ends in a mate: the moves (board points "x1 y1 x2 y2", rank
// row 0 the eighth rank) and the mating move's squares as "iccnt drawn" gives them.
struct MateCase
{
    const char* name;
    QList<const char*> moves;
    const char* last;
};

const MateCase kMates[] = {
    {"BlackMates", {"5 6 5 5", "4 1 4 3", "6 6 6 4", "3 0 7 4"}, "3074"},
    {"WhiteMates", {"4 6 4 4", "4 1 4 3", "5 7 2 4", "1 0 2 2", "3 7 7 3", "6 0 5 2", "7 3 5 1"}, "7351"},
};

class ChessContestMate : public TKQChessContestE2E, public ::testing::WithParamInterface<MateCase>
{
protected:
    void SetUp() override { open(2, QStringLiteral("iccnt")); }
    QString moveText(int i) const override { return QLatin1String(GetParam().moves[i]); }
};

} // namespace

// Every side's board shows the mate once the game is over: the mating side's own board
// (its full-screen window turning into an ordinary one), the mated side's and the
// watcher's, who was shown the last moves only at the end; each marks the mating move.
TEST_P(ChessContestMate, TheMatingMoveStaysOnEveryBoard)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    const int n = int(GetParam().moves.size());
    play(n);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 8000))
        << alice->all().toStdString();
    for (TKQE2EClient* c : {alice.get(), bob.get(), carol.get()}) {
        const QString st = stateWith(*c, {QStringLiteral("status=4"), QStringLiteral("shown=%1 ").arg(n)});
        EXPECT_TRUE(st.contains(QStringLiteral("moves=%1 shown=%1 ").arg(n)))
            << c->id.toStdString() << " " << st.toStdString();
        QString drawn;
        (void)QTest::qWaitFor(
            [&] {
                c->send(QStringLiteral("iccnt drawn"));
                drawn = c->waitFor(QStringLiteral("iccnt drawn "), 500);
                return drawn.contains(QStringLiteral("busy=0"));
            },
            10000);
        EXPECT_TRUE(drawn.contains(QStringLiteral("busy=0 same=1 last=") + QLatin1String(GetParam().last)))
            << c->id.toStdString() << " " << drawn.toStdString();
        if (const QString dir = kqShotDir(); !dir.isEmpty()) {
            QDir().mkpath(dir);
            c->send(QStringLiteral("iccnt shot ") +
                    QDir(dir).filePath(QStringLiteral("icmate-%1-%2.png").arg(GetParam().name, c->id)));
            EXPECT_FALSE(c->waitFor(QStringLiteral("shot saved")).isEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, ChessContestMate, ::testing::ValuesIn(kMates),
                         [](const ::testing::TestParamInfo<MateCase>& info) { return std::string(info.param.name); });
