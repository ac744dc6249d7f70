// Two whole clients, each in its own process, against the local server: one asks the
// other to play, the other accepts, both get the play room, the owner proposes the
// conditions, the challenger agrees, the game starts on both sides, moves and passes
// cross; a resignation ends one game, counting to an agreed result another, after which
// both clients hold the same record and another Go program reads its position. On 9
// lines with a third client watching: both save the record to a file, they play again
// in the same room with the colours exchanged, and after a refused new game the owner
// reviews the game with the whole room following.
#include "KQE2EClient.h"
#include "go/CKQGoBoard.h"
#include "go/CKQGoSGFInfo.h"
#include "support/KQGnuGo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Client = TKQE2EClient;

class TwoClients : public TKQE2EServerTest
{
protected:
    void SetUp() override { startServer({}); }

    // Whether the client's state line comes to hold part (within 8 s).
    static bool stateHas(Client& c, const QString& part)
    {
        return c.replyHolds(QStringLiteral("state"), QStringLiteral("state "), part);
    }
    // The one record file the client's rooms saved, once it lists any (within ms).
    static void onlySavedRecord(Client& c, int ms, QString* path)
    {
        QString line;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("records"));
                line = c.waitFor(QStringLiteral("records "), 500);
                return line.size() > 8;
            },
            ms))
            << c.all().toStdString();
        const QStringList paths = line.mid(8).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        ASSERT_EQ(paths.size(), 1) << line.toStdString();
        *path = paths[0];
    }
    // Whether the client's board comes to hold count moves.
    static bool stonesAt(Client& c, int count) { return stateHas(c, QStringLiteral("stones=%1 ").arg(count)); }
    // The moves, black first, each once the other's move has reached the mover (before
    // that it is not his turn).
    template <size_t N>
    void play(const int (&moves)[N][2])
    {
        for (size_t n = 0; n < N; ++n) {
            ((n % 2) ? white : black)->send(QStringLiteral("stone %1 %2").arg(moves[n][0]).arg(moves[n][1]));
            Client* next = (n % 2) ? black : white;
            ASSERT_TRUE(stonesAt(*next, int(n) + 1)) << next->all().toStdString();
        }
    }
    // After an even number of moves (played) both pass; counting is asked, agreed (every
    // question is answered yes), both finish marking and the owner's result is accepted.
    void passAndCount(int played)
    {
        // Each passes once the other's move has reached him.
        black->send(QStringLiteral("pass"));
        ASSERT_TRUE(stonesAt(*white, played + 1)) << white->all().toStdString();
        white->send(QStringLiteral("pass"));
        ASSERT_TRUE(stonesAt(*black, played + 2)) << black->all().toStdString();
        // The player to move (black, after the two passes) asks.
        black->send(QStringLiteral("count"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return logHas(QStringLiteral("recv ") + white->id + QStringLiteral(" 0:802")); }, 5000))
            << log.join(QLatin1Char('\n')).toStdString();
        for (Client* c : {alice.get(), bob.get()}) {
            ASSERT_TRUE(stateHas(*c, QStringLiteral("mode=3"))) << c->all().toStdString();
            c->send(QStringLiteral("counted"));
        }
    }
    // GNU Go reads the record at path to the position of the moves, which captured nothing
    // (each side's stones are its moves).
    template <size_t N>
    static void expectGnuGoReads(const QString& path, const int (&moves)[N][2], int lines)
    {
        const QStringList answers = kqGnuGoAnswers(path, "list_stones black\nlist_stones white\n");
        ASSERT_GE(answers.size(), 2) << path.toStdString();
        for (int colour : {1, 2}) {
            QStringList expected;
            for (size_t i = colour - 1; i < N; i += 2)
                expected << QString(QLatin1String("ABCDEFGHJKLMNOPQRST")[moves[i][0]]) +
                                QString::number(lines - moves[i][1]);
            QStringList got = answers[colour - 1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            expected.sort();
            got.sort();
            EXPECT_EQ(got, expected) << colour << " " << path.toStdString();
        }
    }
    // Alice and Bob log in, meet and start a game.
    void startGame()
    {
        alice = client(QStringLiteral("alice"));
        bob = client(QStringLiteral("bob"));
        ASSERT_FALSE(HasFatalFailure());
        meetAndStart(*alice, *bob, black, white, room);
    }
    std::unique_ptr<Client> alice, bob;
    Client* black = nullptr;
    Client* white = nullptr;
    QString room;

    // Alice asks Bob to play, both agree the conditions and the game starts: black and white
    // are the two clients by the colour drawn, room the play room's number.
    // lines: the board size the owner picks (19 is the request's default); terms: more of
    // the friendly page's terms, each a "request ..." command of the client.
    void meetAndStart(Client& alice, Client& bob, Client*& black, Client*& white, QString& room, int lines = 19,
                      const QStringList& terms = {})
    {
        // Both see the other in the hall before asking.
        ASSERT_TRUE(alice.knows(QStringLiteral("bob"))) << alice.all().toStdString();
        ASSERT_TRUE(bob.knows(QStringLiteral("alice"))) << bob.all().toStdString();

        alice.send(QStringLiteral("apply bob"));
        const QString invitation = bob.waitFor(QStringLiteral("invitation "));
        ASSERT_FALSE(invitation.isEmpty()) << bob.all().toStdString();
        EXPECT_TRUE(invitation.contains(QStringLiteral("alice"))) << invitation.toStdString();
        bob.shot(QStringLiteral("invitation.png"), QStringLiteral("invitation"));
        bob.send(QStringLiteral("invitation accept"));

        // The server opens the room for both: a tab on each side, the owner proposes.
        ASSERT_FALSE(alice.waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << alice.all().toStdString();
        ASSERT_FALSE(bob.waitFor(QStringLiteral("tabs 3 ")).isEmpty()) << bob.all().toStdString();
        ASSERT_FALSE(alice.waitFor(QStringLiteral("request first ")).isEmpty()) << alice.all().toStdString();
        if (lines != 19)
            alice.send(QStringLiteral("request lines %1").arg(lines));
        for (const QString& t : terms)
            alice.send(QStringLiteral("request ") + t);
        alice.shot(QStringLiteral("proposal.png"), QStringLiteral("request"));
        alice.send(QStringLiteral("request agree"));
        ASSERT_FALSE(bob.waitFor(QStringLiteral("request answer ")).isEmpty()) << bob.all().toStdString();
        bob.shot(QStringLiteral("answer.png"), QStringLiteral("request"));
        bob.send(QStringLiteral("request agree"));

        // The start reaches both: the owner drew the colours and told the server.
        ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send bob 0:606")); }, 5000));
        for (Client* c : {&alice, &bob}) {
            // The start may still be on its way to the other side.
            QString st;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    c->send(QStringLiteral("state"));
                    st = c->waitFor(QStringLiteral("state "), 500);
                    return st.contains(QStringLiteral("playing=1"));
                },
                8000))
                << st.toStdString();
            EXPECT_TRUE(st.contains(QStringLiteral("arranging=0"))) << st.toStdString();
            const QString r = st.section(QLatin1Char(' '), 2, 2).section(QLatin1Char('='), 1);
            EXPECT_TRUE(room.isEmpty() || room == r) << st.toStdString();
            room = r;
            (st.contains(QStringLiteral("colour=1")) ? black : white) = c;
        }
        ASSERT_TRUE(black && white) << alice.all().toStdString() << "\n" << bob.all().toStdString();
    }
};

TEST_F(TwoClients, RequestAcceptArrangeAndStart)
{
    startGame();
    ASSERT_FALSE(HasFatalFailure());

    // Moves and a pass go to the other side; a resignation ends the game.
    black->send(QStringLiteral("stone 3 3"));
    EXPECT_TRUE(stonesAt(*white, 1)) << white->all().toStdString();
    white->send(QStringLiteral("stone 15 15"));
    EXPECT_TRUE(stonesAt(*black, 2)) << black->all().toStdString();
    black->shot(QStringLiteral("playroom.png"));
    black->send(QStringLiteral("pass"));
    EXPECT_TRUE(stonesAt(*white, 3)) << white->all().toStdString();
    white->send(QStringLiteral("resign"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 5000));
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, black->id);
}

// The server goes away in the middle of a game (killed or stopped): each player's room
// saves the record as it stands, marked unfinished, and the client stays up.
TEST_F(TwoClients, AGameCutOffByTheLostServerIsSavedUnfinishedByBoth)
{
    startGame();
    ASSERT_FALSE(HasFatalFailure());
    const int moves[][2] = {{3, 3}, {15, 15}, {3, 15}};
    play(moves);
    ASSERT_FALSE(HasFatalFailure());
    server.reset();
    for (Client* c : {alice.get(), bob.get()}) {
        QString path;
        ASSERT_NO_FATAL_FAILURE(onlySavedRecord(*c, 8000, &path));
        TKQGoSGFInfo r;
        ASSERT_GT(r.loadFromFile(path), 0) << path.toStdString();
        EXPECT_EQ(r.stone_id.size(), 3);
        EXPECT_TRUE(r.game_result.startsWith(QStringLiteral("Unfinished"))) << r.game_result.toStdString();
        EXPECT_EQ(r.game_black, black->id);
        EXPECT_EQ(c->proc.state(), QProcess::Running);
    }
}

// The server drops the player who moves: that player's room saves the game as it
// stands, marked unfinished; the other player, still connected, waits for his return.
class TwoClientsOneDropped : public TwoClients
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.dropAtOperation = 701; // a move
        o.absenceWait = absenceWait();
        startServer(o);
    }
    // 0: the rival may claim the game as soon as his countdown ends.
    virtual qint32 absenceWait() const { return 0; }
};

// The server's wait for the absent player is over before the countdown of the one who
// stays (0 s), or a few seconds after it: the early claim is answered with what is left
// of the wait, his room counts that down and claims again.
class TwoClientsOneDroppedWaits : public TwoClientsOneDropped, public ::testing::WithParamInterface<qint32>
{
protected:
    qint32 absenceWait() const override { return GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(ServerWaits, TwoClientsOneDroppedWaits, ::testing::Values(0, 8));

TEST_F(TwoClientsOneDropped, TheDroppedPlayersRoomSavesTheGameUnfinished)
{
    startGame();
    ASSERT_FALSE(HasFatalFailure());
    black->send(QStringLiteral("stone 3 3"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return logHas(QStringLiteral("dropping the connection at operation 701")); }, 5000));
    QString path;
    ASSERT_NO_FATAL_FAILURE(onlySavedRecord(*black, 8000, &path));
    TKQGoSGFInfo r;
    ASSERT_GT(r.loadFromFile(path), 0) << path.toStdString();
    EXPECT_TRUE(r.game_result.startsWith(QStringLiteral("Unfinished"))) << r.game_result.toStdString();
    EXPECT_EQ(black->proc.state(), QProcess::Running);
    white->send(QStringLiteral("records"));
    EXPECT_EQ(white->waitFor(QStringLiteral("records ")), QStringLiteral("records "));
}

// The player who stays is told, sees the countdown for the absent player's return and,
// when it runs out, wins the game; the server keeps the game with him the winner, and his
// room saves the record with the result.
TEST_P(TwoClientsOneDroppedWaits, TheOtherPlayerIsToldAndWinsWhenTheCountdownRunsOut)
{
    startGame();
    ASSERT_FALSE(HasFatalFailure());
    const QString blackNick = server->hall().users.value(black->id).nick;
    black->send(QStringLiteral("stone 3 3"));
    const QString box = white->waitFor(QStringLiteral("box "), 8000);
    EXPECT_TRUE(box.contains(blackNick) && box.contains(QStringLiteral("has lost the connection")))
        << box.toStdString() << white->all().toStdString();
    EXPECT_TRUE(stateHas(*white, QStringLiteral("playing=1"))) << white->all().toStdString();
    ASSERT_TRUE(white->replyHolds(QStringLiteral("state"), QStringLiteral("state "), QStringLiteral("discont=2")))
        << white->all().toStdString();
    white->send(QStringLiteral("discont end"));
    if (GetParam() > 0) {
        // The claim came before the server's wait was over: the answer runs the countdown on.
        ASSERT_FALSE(white->waitFor(QStringLiteral("discont ended")).isEmpty()) << white->all().toStdString();
        EXPECT_TRUE(countsDownAgain(*white, QStringLiteral("state"), QStringLiteral("state ")))
            << white->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    }
    ASSERT_TRUE(white->replyHolds(QStringLiteral("state"), QStringLiteral("state "), QStringLiteral("playing=0"),
                                  (GetParam() + 8) * 1000))
        << white->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logHas(QStringLiteral("game over in room ") + room)) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, white->id);
    EXPECT_TRUE(stateHas(*white, QStringLiteral("discont=-1"))) << white->all().toStdString();
    QString path;
    ASSERT_NO_FATAL_FAILURE(onlySavedRecord(*white, 8000, &path));
    // Black (the absent player) lost on time.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("RE[BT-]")) << text.toStdString();
}

TEST_F(TwoClients, CountedToTheEndBothKeepTheSameRecord)
{
    startGame();
    ASSERT_FALSE(HasFatalFailure());
    // A few moves each, then both pass and count.
    const int moves[][2] = {{3, 3}, {15, 15}, {15, 3}, {3, 15}, {9, 9}, {9, 3}};
    play(moves);
    ASSERT_FALSE(HasFatalFailure());
    passAndCount(6);
    ASSERT_FALSE(HasFatalFailure());
    const auto over = [&](Client& c) { return stateHas(c, QStringLiteral("playing=0")); };
    EXPECT_TRUE(over(*alice)) << alice->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(over(*bob)) << bob->all().toStdString();
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).status, KQRoomStatus::Over);

    // Both records hold the same moves and passes.
    QList<QList<TKQGoStone>> records;
    QStringList texts;
    for (Client* c : {alice.get(), bob.get()}) {
        c->send(QStringLiteral("sgf"));
        const QString text = c->waitFor(QStringLiteral("sgf ")).mid(4);
        texts << text;
        TKQGoSGFInfo sgf;
        ASSERT_GT(sgf.loadFromString(text, false), 0) << text.toStdString();
        records << sgf.stone_id;
    }
    ASSERT_EQ(records[0].size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(records[0][i].pos_x, records[1][i].pos_x) << i;
        EXPECT_EQ(records[0][i].pos_y, records[1][i].pos_y) << i;
        EXPECT_EQ(records[0][i].st_color, records[1][i].st_color) << i;
    }

    // Another Go program reads the same final position (GNU Go over GTP, when installed).
    if (kqGnuGoProgram().isEmpty())
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.sgf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texts[0].toUtf8());
    f.close();
    expectGnuGoReads(path, moves, 19);
}

// The position after a record's moves, a character a point ('.' empty, 'X' black, 'O'
// white) by rows.
QString finalPosition(const TKQGoSGFInfo& sgf)
{
    TKQGoBoard board(sgf.game_road);
    QList<QPoint> changed;
    for (const TKQGoStone& st : sgf.stone_id) {
        if (st.pos_x >= 0 && st.pos_x < sgf.game_road && st.pos_y >= 0 && st.pos_y < sgf.game_road)
            board.set_Stone(st.pos_x, st.pos_y, st.st_color, &changed);
        else
            board.pass_One(st.st_color);
    }
    QString out;
    for (int y = 0; y < sgf.game_road; ++y)
        for (int x = 0; x < sgf.game_road; ++x) {
            const qint32 c = board.get_StoneColor(x, y);
            out += c == TKQGoBoard::COLOR_BLACK ? u'X' : c == TKQGoBoard::COLOR_WHITE ? u'O' : u'.';
        }
    return out;
}

// A local server that offers another game with the colours exchanged after each game;
// Alice and Bob play on 9 lines, Carol watches their room.
class TwoClientsOnNineLines : public TwoClients
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.reGame = TKQReGameTerms::Exchanged;
        startServer(o);
        alice = client(QStringLiteral("alice"));
        bob = client(QStringLiteral("bob"));
        carol = client(QStringLiteral("carol"));
        ASSERT_FALSE(HasFatalFailure());
        meetAndStart(*alice, *bob, black, white, room, 9);
        ASSERT_FALSE(HasFatalFailure());
        carol->send(QStringLiteral("enter ") + room);
        ASSERT_TRUE(stateHas(*carol, QStringLiteral("type=3"))) << carol->all().toStdString();
    }
    // Whether every client's board comes to show count moves.
    bool allShow(int count)
    {
        for (Client* c : {alice.get(), bob.get(), carol.get()})
            if (!stateHas(*c, QStringLiteral("shown=%1 ").arg(count)))
                return false;
        return true;
    }
    std::unique_ptr<Client> carol;
};

// A game on 9 lines in byo-yomi from the start, with take-backs allowed, and a third client
// watching from the start.
class TwoClientsInByoYomi : public TwoClients
{
protected:
    void SetUp() override
    {
        startServer({});
        alice = client(QStringLiteral("alice"));
        bob = client(QStringLiteral("bob"));
        carol = client(QStringLiteral("carol"));
        ASSERT_FALSE(HasFatalFailure());
        meetAndStart(*alice, *bob, black, white, room, 9, {QStringLiteral("main 0"), QStringLiteral("regret")});
        ASSERT_FALSE(HasFatalFailure());
        carol->send(QStringLiteral("enter ") + room);
        ASSERT_TRUE(stateHas(*carol, QStringLiteral("type=3"))) << carol->all().toStdString();
    }
    std::unique_ptr<Client> carol;
};

// Every screen of the game shows the same clocks, within a second: the players' and the
// watcher's, after a take-back and a refused draw offer that each waited a few seconds for
// the answer.
TEST_F(TwoClientsInByoYomi, EveryScreenShowsTheSameClocksThroughTakeBacksAndDrawOffers)
{
    const int moves[][2] = {{2, 2}, {6, 6}};
    play(moves);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(stateHas(*carol, QStringLiteral("shown=2 "))) << carol->all().toStdString();
    const QList<Client*> all = {black, white, carol.get()};
    QString seen;
    // White reads black's take-back question a while before he agrees: two moves go back.
    white->send(QStringLiteral("answers yes 3000"));
    black->send(QStringLiteral("goregret"));
    for (Client* c : all)
        ASSERT_TRUE(stateHas(*c, QStringLiteral("shown=0 "))) << c->all().toStdString();
    EXPECT_TRUE(clocksAgree(all, QStringLiteral("state"), QStringLiteral("state "), &seen)) << seen.toStdString();
    // Then a while before he refuses black's draw offer; the game goes on.
    white->send(QStringLiteral("answers no 3000"));
    black->send(QStringLiteral("godraw"));
    ASSERT_TRUE(stateHas(*black, QStringLiteral("mode=4 "))) << black->all().toStdString();
    ASSERT_TRUE(stateHas(*black, QStringLiteral("mode=2 "))) << black->all().toStdString();
    EXPECT_TRUE(clocksAgree(all, QStringLiteral("state"), QStringLiteral("state "), &seen)) << seen.toStdString();
    black->shot(QStringLiteral("go_clocks_black.png"));
    carol->shot(QStringLiteral("go_clocks_watcher.png"));
}

TEST_F(TwoClientsOnNineLines, CountedSavedByBothWatchedAndPlayedAgain)
{
    ASSERT_FALSE(HasFatalFailure());
    const int moves[][2] = {{2, 2}, {6, 6}, {6, 2}, {2, 6}, {4, 4}, {4, 2}};
    play(moves);
    ASSERT_FALSE(HasFatalFailure());
    // The watcher saw every move.
    EXPECT_TRUE(stateHas(*carol, QStringLiteral("shown=6 ")))
        << carol->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    passAndCount(6);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 8000))
        << log.join(QLatin1Char('\n')).toStdString();

    // Each room saved the record to a file of its records folder; both files read back to
    // the same 9-line game and the same final position.
    QList<TKQGoSGFInfo> records;
    QStringList files;
    for (Client* c : {alice.get(), bob.get()}) {
        QString path;
        ASSERT_NO_FATAL_FAILURE(onlySavedRecord(*c, 5000, &path));
        files << path;
        records.append(TKQGoSGFInfo());
        ASSERT_GT(records.last().loadFromFile(path), 0) << path.toStdString();
    }
    for (const TKQGoSGFInfo& r : records) {
        EXPECT_EQ(r.game_road, 9);
        EXPECT_EQ(r.stone_id.size(), 8) << "six moves and two passes";
        EXPECT_EQ(r.game_black, black->id);
        EXPECT_EQ(r.game_white, white->id);
    }
    EXPECT_EQ(finalPosition(records[0]), finalPosition(records[1]));
    EXPECT_EQ(finalPosition(records[0]).count(u'X'), 3);
    if (!kqGnuGoProgram().isEmpty())
        for (const QString& f : files)
            expectGnuGoReads(f, moves, 9);

    // The server offers another game with the colours exchanged; both say yes (every question
    // is answered yes) and the new game starts in the same room.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return logHas(QStringLiteral("room %1: another game, %2 black").arg(room, white->id)); }, 8000))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(stateHas(*white, QStringLiteral("room=%1 playing=1 colour=1 ").arg(room)))
        << white->all().toStdString();
    EXPECT_TRUE(stateHas(*black, QStringLiteral("room=%1 playing=1 colour=2 ").arg(room)))
        << black->all().toStdString();
    std::swap(black, white);
    EXPECT_TRUE(allShow(0));
    black->send(QStringLiteral("stone 4 4"));
    EXPECT_TRUE(stonesAt(*white, 1)) << white->all().toStdString();
    EXPECT_TRUE(allShow(1)) << carol->all().toStdString();
}

TEST_F(TwoClientsOnNineLines, AfterARefusedNewGameTheOwnerReviewsAndTheRoomFollows)
{
    ASSERT_FALSE(HasFatalFailure());
    const int moves[][2] = {{2, 2}, {6, 6}, {6, 2}, {2, 6}};
    play(moves);
    ASSERT_FALSE(HasFatalFailure());
    // The one who does not resign refuses another game.
    white->send(QStringLiteral("resign"));
    black->send(QStringLiteral("answers no"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 8000));
    const QString refusal = QStringLiteral("%1 answers %2 (no)").arg(black->id).arg(black == alice.get() ? 612 : 614);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(refusal); }, 8000)) << log.join(QLatin1Char('\n')).toStdString();
    // The owner's room has the refusal (his own, or the challenger's passed on to him): it
    // keeps the finished game and no challenger, and a review begun now stays.
    ASSERT_TRUE(stateHas(*alice, QStringLiteral("playing=0 "))) << alice->all().toStdString();
    ASSERT_TRUE(stateHas(*alice, QStringLiteral(" rival=-"))) << alice->all().toStdString();
    EXPECT_FALSE(logHas(QStringLiteral("another game,")));

    // The owner opens the review and steps through the game; the other player's board and
    // the watcher's follow.
    alice->send(QStringLiteral("review begin"));
    for (Client* c : {alice.get(), bob.get(), carol.get()})
        EXPECT_TRUE(stateHas(*c, QStringLiteral("mode=10 shown=0 "))) << c->id.toStdString() << c->all().toStdString();
    for (int i = 0; i < 3; ++i)
        alice->send(QStringLiteral("review next"));
    for (Client* c : {alice.get(), bob.get(), carol.get()})
        EXPECT_TRUE(stateHas(*c, QStringLiteral("mode=10 shown=3 "))) << c->id.toStdString() << c->all().toStdString();
    alice->shot(QStringLiteral("review_owner.png"));
    bob->shot(QStringLiteral("review_other.png"));
    // Its end reaches them too.
    alice->send(QStringLiteral("review end"));
    EXPECT_TRUE(stateHas(*bob, QStringLiteral("mode=-1 "))) << bob->all().toStdString();
}

} // namespace
