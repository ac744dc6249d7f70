// Two whole clients play Chinese chess through the local server while a third watches:
// alice asks bob in the hall, bob accepts, both agree the rule, the game starts with the
// drawn colour, moves cross both ways, the watcher enters and sees the game so far,
// one player resigns; both players' saved records read back to the same final
// position, and the moves, replayed in Fairy-Stockfish's xiangqi mode when it is
// installed, are legal there too. The owner then reviews the game with the room
// following.
#include "KQE2EClient.h"
#include "cchess/CKQCCBoard.h"
#include "cchess/CKQCCQiPu.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Client = TKQE2EClient;

class CChsClients : public TKQE2EServerTest
{
protected:
    void SetUp() override { startServer({}); }

    // The client's state line once it holds part (within ms); empty when it does not.
    static QString stateWith(Client& c, const QString& part, int ms = 10000)
    {
        QString line;
        (void)QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("ccstate"));
                line = c.waitFor(QStringLiteral("ccstate "), 500);
                return line.contains(part);
            },
            ms);
        return line.contains(part) ? line : QString();
    }
    // alice asks bob, bob accepts, both agree the rule; the game runs on both sides.
    // Returns the state line of alice's room.
    QString startGame(Client& alice, Client& bob, bool takeBacks = false)
    {
        // Both see the other in the hall before asking.
        EXPECT_TRUE(alice.knows(QStringLiteral("bob"))) << alice.all().toStdString();
        EXPECT_TRUE(bob.knows(QStringLiteral("alice"))) << bob.all().toStdString();
        alice.send(QStringLiteral("ccapply bob"));
        EXPECT_FALSE(bob.waitFor(QStringLiteral("invitation ")).isEmpty()) << bob.all().toStdString();
        bob.send(QStringLiteral("invitation accept"));
        EXPECT_FALSE(alice.waitFor(QStringLiteral("consult first")).isEmpty()) << alice.all().toStdString();
        if (takeBacks)
            alice.send(QStringLiteral("consult regret"));
        alice.shot(QStringLiteral("cc_consult.png"), QStringLiteral("consult"));
        alice.send(QStringLiteral("consult agree"));
        EXPECT_FALSE(bob.waitFor(QStringLiteral("consult answer")).isEmpty()) << bob.all().toStdString();
        bob.send(QStringLiteral("consult agree"));
        const QString a = stateWith(alice, QStringLiteral("playing=1"));
        EXPECT_FALSE(a.isEmpty()) << alice.all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(stateWith(bob, QStringLiteral("playing=1")).isEmpty()) << bob.all().toStdString();
        return a;
    }
    // Red and black of the game whose state line (alice's) is a.
    static std::pair<Client*, Client*> sides(const QString& a, Client& alice, Client& bob)
    {
        const bool aliceRed = field(a, QStringLiteral("colour")) == QLatin1String("1");
        return aliceRed ? std::pair(&alice, &bob) : std::pair(&bob, &alice);
    }
    // mover plays "x1 y1 x2 y2"; true once other shows the moves so far ("1747,1022").
    bool moveSeen(Client& mover, Client& other, const char* move, const char* moves)
    {
        mover.send(QStringLiteral("move ") + QLatin1String(move));
        const bool seen = !stateWith(other, QStringLiteral("moves=") + QLatin1String(moves) + " ").isEmpty();
        EXPECT_TRUE(seen) << other.all().toStdString();
        return seen;
    }
    // Whether the client's room chat comes to show text (within 10 s).
    static bool chatShows(Client& c, const QString& text)
    {
        return QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("ccchattext"));
                return c.waitFor(QStringLiteral("ccchattext "), 500).contains(text);
            },
            10000);
    }
    // The client's buttons line once it holds part (within 10 s); empty when it does not.
    static QString buttonsWith(Client& c, const QString& part)
    {
        QString line;
        (void)QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("ccbuttons"));
                line = c.waitFor(QStringLiteral("ccbuttons "), 500);
                return line.contains(part);
            },
            10000);
        return line.contains(part) ? line : QString();
    }
    static QString field(const QString& line, const QString& name)
    {
        for (const QString& w : line.split(QLatin1Char(' ')))
            if (w.startsWith(name + QLatin1Char('=')))
                return w.mid(name.size() + 1);
        return QString();
    }
    // A record file's final position, as the rules engine replays its moves.
    static QString positionOf(const QString& path, int* moves)
    {
        TKQCCQiPu qp;
        if (qp.loadFromFile(path) != TKQCCQiPu::LOAD_OK)
            return QString();
        TKQCCBoard b;
        b.ini_StoneToBoard();
        for (const CSCCMovPs& mv : qp.stone_id)
            if (b.go_Stone(mv.src_pos, mv.dst_pos) == KQCC_MV_ILLEGAL)
                return QStringLiteral("illegal");
        *moves = int(qp.stone_id.size());
        QString out;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 9; ++x) {
                const CSCCStone& st = b.at(QPoint(x, y));
                out += st.c_type > 0 ? QChar(u'0' + st.c_type + (st.c_col == 2 ? 10 : 0)) : QChar(u'.');
            }
        return out;
    }
};

// Board points to the engine's UCI squares: files a-i from red's left, ranks 1-10 from
// red's side (rank 0 of the board is black's back rank, the engine's rank 10).
QString uci(int x1, int y1, int x2, int y2)
{
    auto sq = [](int x, int y) { return QString(QChar(u'a' + x)) + QString::number(10 - y); };
    return sq(x1, y1) + sq(x2, y2);
}

} // namespace

TEST_F(CChsClients, PlayWatchResignReviewAndRecords)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    auto carol = client(QStringLiteral("carol"));

    const QString a = startGame(*alice, *bob);
    ASSERT_FALSE(a.isEmpty());
    const QString b = stateWith(*bob, QStringLiteral("playing=1"));
    const QString room = field(a, QStringLiteral("room"));
    EXPECT_EQ(room, field(b, QStringLiteral("room")));
    // The drawn colours differ.
    ASSERT_NE(field(a, QStringLiteral("colour")), field(b, QStringLiteral("colour")));
    Client* red = field(a, QStringLiteral("colour")) == QLatin1String("1") ? alice.get() : bob.get();
    Client* black = red == alice.get() ? bob.get() : alice.get();

    // Red's cannon to the centre, black's horse, red's horse, black's chariot; then the
    // watcher comes in and sees the four moves; two more moves follow with him watching.
    const int moves[][4] = {{1, 7, 4, 7}, {1, 0, 2, 2}, {1, 9, 2, 7}, {0, 0, 1, 0}, {0, 9, 1, 9}, {7, 0, 6, 2}};
    QStringList played;
    for (int n = 0; n < 6; ++n) {
        if (n == 4) {
            carol->send(QStringLiteral("enter ") + room);
            const QString entered = stateWith(*carol, QStringLiteral("moves=") + played.join(QLatin1Char(',')) + " ");
            ASSERT_FALSE(entered.isEmpty()) << carol->all().toStdString();
            // The watcher's clocks show what is left of the game's ten minutes, never more.
            const QStringList clocks = field(entered, QStringLiteral("clocks")).split(QLatin1Char(','));
            ASSERT_EQ(clocks.size(), 2) << entered.toStdString();
            for (const QString& c : clocks) {
                EXPECT_LE(c.toInt(), 600) << entered.toStdString();
                EXPECT_GT(c.toInt(), 500) << entered.toStdString();
            }
        }
        Client* mover = n % 2 ? black : red;
        Client* other = n % 2 ? red : black;
        mover->send(
            QStringLiteral("move %1 %2 %3 %4").arg(moves[n][0]).arg(moves[n][1]).arg(moves[n][2]).arg(moves[n][3]));
        played << QStringLiteral("%1%2%3%4").arg(moves[n][0]).arg(moves[n][1]).arg(moves[n][2]).arg(moves[n][3]);
        ASSERT_FALSE(stateWith(*other, QStringLiteral("moves=") + played.join(QLatin1Char(',')) + " ").isEmpty())
            << n << other->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    }
    ASSERT_FALSE(stateWith(*carol, QStringLiteral("moves=") + played.join(QLatin1Char(',')) + " ").isEmpty())
        << carol->all().toStdString();
    red->shot(QStringLiteral("cc_room_game.png"));

    // Black resigns (every question is answered yes): red wins by resignation everywhere.
    black->send(QStringLiteral("ccresign"));
    for (Client* c : {alice.get(), bob.get(), carol.get()})
        ASSERT_FALSE(stateWith(*c, QStringLiteral("result=RR+")).isEmpty()) << c->all().toStdString();
    red->shot(QStringLiteral("cc_room_over.png"));

    // Both players saved the game; both records read back to the same final position.
    QString positions[2];
    int counts[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        Client* c = i ? bob.get() : alice.get();
        c->send(QStringLiteral("ccrecords"));
        const QString line = c->waitFor(QStringLiteral("ccrecords "));
        const QStringList files = line.mid(10).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        ASSERT_EQ(files.size(), 1) << line.toStdString();
        positions[i] = positionOf(files[0], &counts[i]);
    }
    EXPECT_EQ(counts[0], 6);
    EXPECT_EQ(counts[1], 6);
    EXPECT_FALSE(positions[0].isEmpty());
    EXPECT_EQ(positions[0], positions[1]);

    // The owner (alice) reviews: the review starts at the end and the room follows a step back.
    alice->send(QStringLiteral("ccreview begin"));
    for (Client* c : {alice.get(), bob.get(), carol.get()})
        ASSERT_FALSE(stateWith(*c, QStringLiteral("step=6")).isEmpty()) << c->all().toStdString();
    alice->send(QStringLiteral("ccreview prev"));
    for (Client* c : {bob.get(), carol.get()})
        ASSERT_FALSE(stateWith(*c, QStringLiteral("step=5")).isEmpty()) << c->all().toStdString();
    alice->shot(QStringLiteral("cc_room_review.png"));
    alice->send(QStringLiteral("ccreview end"));
    // The watcher opens the study window on the game: it shows the whole game.
    carol->send(QStringLiteral("ccstudy"));
    EXPECT_EQ(carol->waitFor(QStringLiteral("ccstudy ")), QStringLiteral("ccstudy shown=1 step=6 moves=6"));
    carol->shot(QStringLiteral("cc_study.png"), QStringLiteral("study"));
    // The server kept the game: the watcher finds it among alice's records and opens it.
    carol->send(QStringLiteral("ccuserrecords alice"));
    EXPECT_EQ(carol->waitFor(QStringLiteral("ccuserrecords ")), QStringLiteral("ccuserrecords rows=1"));
    carol->send(QStringLiteral("ccuserrecord 0"));
    EXPECT_EQ(carol->waitFor(QStringLiteral("ccuserrecord ")), QStringLiteral("ccuserrecord moves=6"));

    // The same moves in another engine's xiangqi mode, where it is installed.
    SCOPED_TRACE("the moves in Fairy-Stockfish");
    QString engine = QStandardPaths::findExecutable(QStringLiteral("fairy-stockfish"));
    if (engine.isEmpty())
        engine = QStandardPaths::findExecutable(QStringLiteral("fairy-stockfish"), {QStringLiteral("/usr/games")});
    if (engine.isEmpty())
        GTEST_SKIP() << "fairy-stockfish is not installed";
    QStringList uciMoves;
    for (const auto& m : moves)
        uciMoves << uci(m[0], m[1], m[2], m[3]);
    QProcess fsf;
    fsf.start(engine, {});
    ASSERT_TRUE(fsf.waitForStarted());
    fsf.write("uci\nsetoption name UCI_Variant value xiangqi\nposition startpos moves " + uciMoves.join(' ').toUtf8() +
              "\nd\ngo perft 1\nquit\n");
    ASSERT_TRUE(fsf.waitForFinished(20000));
    const QString out = QString::fromUtf8(fsf.readAllStandardOutput());
    // Every move was legal there (an illegal one ends the list early, so the position
    // would differ from the record's): red is to move after six plies and has moves.
    EXPECT_TRUE(out.contains(QLatin1String("Nodes searched"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QLatin1String("Nodes searched: 0"))) << out.toStdString();
    const qsizetype fen = out.indexOf(QLatin1String("Fen: "));
    ASSERT_GE(fen, 0) << out.toStdString();
    const QString fenLine = out.mid(fen + 5, out.indexOf(QLatin1Char('\n'), fen) - fen - 5);
    EXPECT_TRUE(fenLine.contains(QLatin1String(" w "))) << fenLine.toStdString();
    // The engine's position matches the record's: read the board part of the FEN.
    const QStringList ranks = fenLine.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('/'));
    ASSERT_EQ(ranks.size(), 10);
    QString occupied;
    for (const QString& r : ranks)
        for (QChar ch : r)
            occupied += ch.isDigit() ? QString(ch.digitValue(), QLatin1Char('.')) : QStringLiteral("x");
    QString ours = positions[0];
    for (QChar& ch : ours)
        if (ch != QLatin1Char('.'))
            ch = QLatin1Char('x');
    EXPECT_EQ(occupied, ours);
}

class CChsReGame : public CChsClients
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.reGame = TKQReGameTerms::Exchanged;
        startServer(o);
    }
};

// After a game the server offers another one with the colours exchanged; both players
// agree (every question is answered yes) and the new game starts in the same room with
// the former black moving first.
TEST_F(CChsReGame, AnotherGameWithTheColoursExchanged)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    const QString a = startGame(*alice, *bob);
    ASSERT_FALSE(a.isEmpty());
    Client* red = field(a, QStringLiteral("colour")) == QLatin1String("1") ? alice.get() : bob.get();
    Client* black = red == alice.get() ? bob.get() : alice.get();
    red->send(QStringLiteral("move 1 7 4 7"));
    ASSERT_FALSE(stateWith(*black, QStringLiteral("moves=1747 ")).isEmpty()) << black->all().toStdString();
    red->send(QStringLiteral("ccresign"));
    // The new game: no moves, the former black is red now and moves first.
    ASSERT_FALSE(stateWith(*black, QStringLiteral("playing=1 colour=1 mode=2 moves= turn=1")).isEmpty())
        << black->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(stateWith(*red, QStringLiteral("playing=1 colour=2 mode=2 moves= turn=0")).isEmpty())
        << red->all().toStdString();
    black->send(QStringLiteral("move 7 7 4 7"));
    ASSERT_FALSE(stateWith(*red, QStringLiteral("moves=7747 ")).isEmpty()) << red->all().toStdString();
}

// Another game whose first mover the offer names: the same one again, or for a handicap
// the loser of the game; the players agree and the named player moves first as red.
class CChsReGameNamed : public CChsClients
{
protected:
    void SetUp() override {}
    void play(TKQReGameTerms terms, bool redResigns, bool redMovesFirstAgain, const char* name)
    {
        TKQLocalServerOptions o;
        o.reGame = terms;
        startServer(o);
        auto alice = client(QStringLiteral("alice"));
        auto bob = client(QStringLiteral("bob"));
        const QString a = startGame(*alice, *bob);
        ASSERT_FALSE(a.isEmpty()) << name;
        Client* red = field(a, QStringLiteral("colour")) == QLatin1String("1") ? alice.get() : bob.get();
        Client* black = red == alice.get() ? bob.get() : alice.get();
        red->send(QStringLiteral("move 1 7 4 7"));
        ASSERT_FALSE(stateWith(*black, QStringLiteral("moves=1747 ")).isEmpty()) << black->all().toStdString();
        (redResigns ? red : black)->send(QStringLiteral("ccresign"));
        Client* first = redMovesFirstAgain ? red : black;
        Client* second = first == red ? black : red;
        ASSERT_FALSE(stateWith(*first, QStringLiteral("playing=1 colour=1 mode=2 moves= turn=1")).isEmpty())
            << name << "\n"
            << first->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(stateWith(*second, QStringLiteral("playing=1 colour=2 mode=2 moves= turn=0")).isEmpty())
            << name << "\n"
            << second->all().toStdString();
        first->send(QStringLiteral("move 1 7 4 7"));
        ASSERT_FALSE(stateWith(*second, QStringLiteral("moves=1747 ")).isEmpty()) << second->all().toStdString();
        log.clear();
    }
};

TEST_F(CChsReGameNamed, TheOfferNamesWhoMovesFirst)
{
    play(TKQReGameTerms::Same, false, true, "same");
    play(TKQReGameTerms::Handicap, true, true, "handicap, red lost");
    play(TKQReGameTerms::Handicap, false, false, "handicap, black lost");
}

// A take-back of two plies and an agreed draw offer cross the server (every question is
// answered yes).
TEST_F(CChsClients, TakeBackAndAgreedDraw)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    const QString a = startGame(*alice, *bob, true);
    ASSERT_FALSE(a.isEmpty());
    const auto [red, black] = sides(a, *alice, *bob);
    ASSERT_TRUE(moveSeen(*red, *black, "1 7 4 7", "1747"));
    ASSERT_TRUE(moveSeen(*black, *red, "1 0 2 2", "1747,1022"));
    // Red asks on his turn; black agrees: both boards go back two plies.
    red->send(QStringLiteral("ccregret"));
    for (Client* c : {red, black})
        ASSERT_FALSE(stateWith(*c, QStringLiteral("mode=2 moves= ")).isEmpty())
            << c->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    // Red plays again, offers a draw on his next turn; black agrees.
    ASSERT_TRUE(moveSeen(*red, *black, "7 7 4 7", "7747"));
    ASSERT_TRUE(moveSeen(*black, *red, "7 0 6 2", "7747,7062"));
    red->send(QStringLiteral("ccdraw"));
    for (Client* c : {red, black})
        ASSERT_FALSE(stateWith(*c, QStringLiteral("result=ST")).isEmpty())
            << c->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    // After the game the owner's study window posts a diagram into the room; the other
    // player's room lists it.
    alice->send(QStringLiteral("ccstudy"));
    ASSERT_FALSE(alice->waitFor(QStringLiteral("ccstudy ")).isEmpty());
    alice->send(QStringLiteral("ccdiagram see the cannon"));
    ASSERT_FALSE(alice->waitFor(QStringLiteral("ccdiagram sent")).isEmpty()) << alice->all().toStdString();
    EXPECT_TRUE(chatShows(*bob, QStringLiteral("see the cannon")))
        << bob->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
}

// A refused draw offer: the offerer is told at once and plays on, a watcher reads who
// refused, and the one who refused finds his buttons on his next turn.
TEST_F(CChsClients, ARefusedDrawIsToldAtOnceAndBothPlayOn)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    auto carol = client(QStringLiteral("carol"));
    const QString a = startGame(*alice, *bob, true);
    ASSERT_FALSE(a.isEmpty());
    const auto [red, black] = sides(a, *alice, *bob);
    ASSERT_TRUE(moveSeen(*red, *black, "1 7 4 7", "1747"));
    carol->send(QStringLiteral("enter ") + field(a, QStringLiteral("room")));
    ASSERT_FALSE(stateWith(*carol, QStringLiteral("moves=1747 ")).isEmpty()) << carol->all().toStdString();
    ASSERT_TRUE(moveSeen(*black, *red, "1 0 2 2", "1747,1022"));
    // Black reads the question a while before he refuses.
    black->send(QStringLiteral("answers no 1500"));
    red->send(QStringLiteral("ccdraw"));
    const QString told = buttonsWith(*red, QStringLiteral("The draw was declined."));
    EXPECT_FALSE(told.isEmpty()) << red->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("regret=1 draw=1 resign=1"))) << told.toStdString();
    EXPECT_FALSE(stateWith(*red, QStringLiteral("mode=2 ")).isEmpty()) << "the offerer plays on";
    EXPECT_FALSE(buttonsWith(*carol, QStringLiteral("declined")).isEmpty()) << carol->all().toStdString();
    // The one who refused has his buttons back on his turn.
    ASSERT_TRUE(moveSeen(*red, *black, "0 6 0 5", "1747,1022,0605"));
    const QString back = buttonsWith(*black, QStringLiteral("regret=1 draw=1 resign=1"));
    EXPECT_FALSE(back.isEmpty()) << black->all().toStdString();
    ASSERT_TRUE(moveSeen(*black, *red, "0 3 0 4", "1747,1022,0605,0304"));
}

// Every screen of a game shows the same clocks, within a second: the players' and a
// watcher's, after a take-back and a refused draw offer that each waited a few seconds
// for the answer, and those of a watcher who comes in after them.
TEST_F(CChsClients, EveryScreenShowsTheSameClocksThroughTakeBacksAndDrawOffers)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    auto carol = client(QStringLiteral("carol"));
    const QString a = startGame(*alice, *bob, true);
    ASSERT_FALSE(a.isEmpty());
    const auto [red, black] = sides(a, *alice, *bob);
    const QString room = field(a, QStringLiteral("room"));
    carol->send(QStringLiteral("enter ") + room);
    ASSERT_FALSE(stateWith(*carol, QStringLiteral("playing=1")).isEmpty()) << carol->all().toStdString();
    ASSERT_TRUE(moveSeen(*red, *black, "1 7 4 7", "1747"));
    ASSERT_TRUE(moveSeen(*black, *red, "1 0 2 2", "1747,1022"));
    ASSERT_FALSE(stateWith(*carol, QStringLiteral("moves=1747,1022 ")).isEmpty()) << carol->all().toStdString();
    QString seen;
    const QString state = QStringLiteral("ccstate"), prefix = QStringLiteral("ccstate ");
    // Black reads the take-back question a while before he agrees.
    black->send(QStringLiteral("answers yes 3000"));
    red->send(QStringLiteral("ccregret"));
    for (Client* c : {red, black, carol.get()})
        ASSERT_FALSE(stateWith(*c, QStringLiteral("moves= ")).isEmpty()) << c->all().toStdString();
    EXPECT_TRUE(clocksAgree({red, black, carol.get()}, state, prefix, &seen)) << seen.toStdString();
    // Then a while before he refuses red's draw offer.
    black->send(QStringLiteral("answers no 3000"));
    red->send(QStringLiteral("ccdraw"));
    ASSERT_FALSE(buttonsWith(*red, QStringLiteral("The draw was declined.")).isEmpty()) << red->all().toStdString();
    ASSERT_FALSE(buttonsWith(*carol, QStringLiteral("declined")).isEmpty()) << carol->all().toStdString();
    EXPECT_TRUE(clocksAgree({red, black, carol.get()}, state, prefix, &seen)) << seen.toStdString();
    // A watcher who comes in now is shown the same.
    auto dave = client(QStringLiteral("dave"));
    dave->send(QStringLiteral("enter ") + room);
    ASSERT_FALSE(stateWith(*dave, QStringLiteral("playing=1")).isEmpty()) << dave->all().toStdString();
    EXPECT_TRUE(clocksAgree({red, black, carol.get(), dave.get()}, state, prefix, &seen)) << seen.toStdString();
    red->shot(QStringLiteral("cc_clocks_red.png"));
    carol->shot(QStringLiteral("cc_clocks_watcher.png"));
}

// A player whose connection drops in the middle of the game logs in again: the server puts
// him back into the game as it stands (a new room with the moves so far), the other player's
// room takes him back, and the game goes on.
TEST_F(CChsClients, APlayerWhoseConnectionDropsComesBackToTheGame)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    const QString a = startGame(*alice, *bob);
    ASSERT_FALSE(a.isEmpty());
    const bool aliceRed = field(a, QStringLiteral("colour")) == QLatin1String("1");
    Client* red = aliceRed ? alice.get() : bob.get();
    Client* black = aliceRed ? bob.get() : alice.get();
    ASSERT_TRUE(moveSeen(*red, *black, "1 7 4 7", "1747"));
    // Bob's program ends without a word.
    const QString rm = field(a, QStringLiteral("room"));
    Client& stays = *alice;
    bob->proc.kill();
    bob->proc.waitForFinished(3000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->hall().rooms.value(rm.toInt()).absent == QLatin1String("bob"); }))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(stateWith(stays, QStringLiteral("users=1 ")).isEmpty()) << stays.all().toStdString();
    bob.reset();
    auto back = client(QStringLiteral("bob"));
    const QString colour = aliceRed ? QStringLiteral("colour=2") : QStringLiteral("colour=1");
    EXPECT_FALSE(
        stateWith(*back, QStringLiteral("playing=1 ") + colour + QStringLiteral(" mode=2 moves=1747 ")).isEmpty())
        << back->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(stateWith(stays, QStringLiteral("users=2 ")).isEmpty()) << stays.all().toStdString();
    // The game goes on from where it was.
    if (aliceRed)
        EXPECT_TRUE(moveSeen(*back, stays, "1 0 2 2", "1747,1022"));
    else
        EXPECT_TRUE(moveSeen(stays, *back, "1 0 2 2", "1747,1022"));
}

// Room chat reaches the other player; then the connection to the server breaks in the
// middle of the game: each player keeps the game so far as a record marked cut off.
TEST_F(CChsClients, ChatThenALostConnectionKeepsTheGame)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    const QString a = startGame(*alice, *bob);
    ASSERT_FALSE(a.isEmpty());
    const auto [red, black] = sides(a, *alice, *bob);
    ASSERT_TRUE(moveSeen(*red, *black, "1 7 4 7", "1747"));
    ASSERT_TRUE(moveSeen(*black, *red, "1 0 2 2", "1747,1022"));

    black->send(QStringLiteral("ccchat good luck"));
    EXPECT_TRUE(chatShows(*red, QStringLiteral("good luck"))) << red->all().toStdString();

    server.reset();
    for (Client* c : {alice.get(), bob.get()}) {
        QString line;
        (void)QTest::qWaitFor(
            [&] {
                c->send(QStringLiteral("ccrecords"));
                line = c->waitFor(QStringLiteral("ccrecords "), 500);
                return line.size() > 10;
            },
            10000);
        const QStringList files = line.mid(10).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        ASSERT_EQ(files.size(), 1) << c->all().toStdString();
        TKQCCQiPu qp;
        ASSERT_EQ(qp.loadFromFile(files[0]), TKQCCQiPu::LOAD_OK);
        EXPECT_EQ(qp.stone_id.size(), 2);
        // Not one of the result codes of a finished game: the cut-off note itself.
        EXPECT_FALSE(qp.game_result.isEmpty());
        EXPECT_EQ(TKQCCQiPu::get_GameOverString(qp.game_result), qp.game_result) << qp.game_result.toStdString();
    }
}

// The server drops red at his first move: black is told, sees the countdown for red's
// return and, when it runs out, wins; the server keeps the game with black the winner.
class CChsClientsOneDropped : public CChsClients, public ::testing::WithParamInterface<qint32>
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.dropAtOperation = 20101; // a move
        // 0: the rival may claim the game as soon as his countdown ends; 8: the server waits
        // a few seconds longer than the countdown that the test cuts short, answers the early
        // claim with what is left of the wait, and the room claims again when it is over.
        o.absenceWait = GetParam();
        startServer(o);
    }
};
INSTANTIATE_TEST_SUITE_P(ServerWaits, CChsClientsOneDropped, ::testing::Values(0, 8));

TEST_P(CChsClientsOneDropped, TheOtherPlayerIsToldAndWinsWhenTheCountdownRunsOut)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    const QString a = startGame(*alice, *bob);
    ASSERT_FALSE(a.isEmpty());
    const auto [red, black] = sides(a, *alice, *bob);
    const QString room = field(a, QStringLiteral("room"));
    red->send(QStringLiteral("move 1 7 4 7"));
    const QString box = black->waitFor(QStringLiteral("box "), 8000);
    EXPECT_TRUE(box.contains(QStringLiteral("has lost the connection")))
        << box.toStdString() << black->all().toStdString();
    ASSERT_FALSE(stateWith(*black, QStringLiteral("discont=2")).isEmpty()) << black->all().toStdString();
    EXPECT_FALSE(stateWith(*black, QStringLiteral("playing=1")).isEmpty());
    black->send(QStringLiteral("discont end"));
    if (GetParam() > 0) {
        ASSERT_FALSE(black->waitFor(QStringLiteral("discont ended")).isEmpty()) << black->all().toStdString();
        EXPECT_TRUE(countsDownAgain(*black, QStringLiteral("ccstate"), QStringLiteral("ccstate ")))
            << black->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    }
    const QString over = stateWith(*black, QStringLiteral("playing=0"), (GetParam() + 8) * 1000);
    ASSERT_FALSE(over.isEmpty()) << black->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logHas(QStringLiteral("game over in room ") + room)) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, black->id);
    EXPECT_TRUE(over.contains(QStringLiteral("discont=-1"))) << over.toStdString();
    // The winner's room saved the game.
    black->send(QStringLiteral("ccrecords"));
    EXPECT_GT(black->waitFor(QStringLiteral("ccrecords ")).size(), 10) << black->all().toStdString();
    EXPECT_FALSE(field(over, QStringLiteral("result")).isEmpty()) << over.toStdString();
}
