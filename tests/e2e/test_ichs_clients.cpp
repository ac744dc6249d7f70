// Two whole clients play chess through the local server while a third watches: alice
// asks bob in the hall, bob accepts, both agree the rule, the game starts with the drawn
// colour, and white mates after an en-passant capture, a promotion and castling, with
// the watcher entering half-way and seeing the game so far. Both players' saved records
// read back to the same final position (and python-chess, when installed, reaches it
// from the record's moves too). The owner then reviews the game with the room
// following; after the game the server offers another one with the colours exchanged.
#include "KQE2EClient.h"
#include "chess/CKQICBoard.h"
#include "chess/CKQICQiPu.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Client = TKQE2EClient;

class IChsClients : public TKQE2EServerTest
{
protected:
    void SetUp() override { startServer({}); }

    // The client's state line once it holds part (within ms); empty when it does not.
    static QString stateWith(Client& c, const QString& part, int ms = 10000)
    {
        QString line;
        (void)QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("icstate"));
                line = c.waitFor(QStringLiteral("icstate "), 500);
                return line.contains(part);
            },
            ms);
        return line.contains(part) ? line : QString();
    }
    // alice asks bob, bob accepts, both agree the rule; the game runs on both sides.
    QString startGame(Client& alice, Client& bob)
    {
        // Both see the other in the hall before asking.
        EXPECT_TRUE(alice.knows(QStringLiteral("bob"))) << alice.all().toStdString();
        EXPECT_TRUE(bob.knows(QStringLiteral("alice"))) << bob.all().toStdString();
        alice.send(QStringLiteral("icapply bob"));
        EXPECT_FALSE(bob.waitFor(QStringLiteral("invitation ")).isEmpty()) << bob.all().toStdString();
        bob.send(QStringLiteral("invitation accept"));
        EXPECT_FALSE(alice.waitFor(QStringLiteral("consult first")).isEmpty()) << alice.all().toStdString();
        alice.send(QStringLiteral("consult agree"));
        EXPECT_FALSE(bob.waitFor(QStringLiteral("consult answer")).isEmpty()) << bob.all().toStdString();
        bob.send(QStringLiteral("consult agree"));
        const QString a = stateWith(alice, QStringLiteral("playing=1"));
        EXPECT_FALSE(a.isEmpty()) << alice.all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(stateWith(bob, QStringLiteral("playing=1")).isEmpty()) << bob.all().toStdString();
        return a;
    }
    static QString field(const QString& line, const QString& name)
    {
        for (const QString& w : line.split(QLatin1Char(' ')))
            if (w.startsWith(name + QLatin1Char('=')))
                return w.mid(name.size() + 1);
        return QString();
    }
    // A record file's final position as the rules engine replays its moves: one letter a
    // square, from a8 along the ranks, upper case white.
    static QString positionOf(const QString& path, int* moves)
    {
        TKQICQiPu qp;
        if (qp.loadFromFile(path) != TKQICQiPu::LOAD_OK)
            return QString();
        TKQICBoard b;
        b.ini_StoneToBoard();
        for (const KQIC_MOVPOS& mv : qp.stone_id) {
            KQIC_Stone eaten;
            const int r = b.go_Stone(mv.src_pos, mv.dst_pos, eaten);
            if (r < 0)
                return QStringLiteral("illegal");
            // Promotion codes 10..13: queen, rook, knight, bishop.
            static const int promoted[] = {KQIC_QUEEN, KQIC_ROOK, KQIC_KNIGHT, KQIC_BISHOP};
            if (mv.pwn_chg >= 10 && mv.pwn_chg <= 13) {
                const int col = b.the_borad[mv.dst_pos.x() * 8 + mv.dst_pos.y()].c_col;
                b.do_PawnChange(mv.dst_pos, KQIC_Stone{promoted[mv.pwn_chg - 10], mv.dst_pos, col});
            }
        }
        *moves = int(qp.stone_id.size());
        static const char letters[] = ".KQBNRP";
        QString out;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const KQIC_Stone& st = b.the_borad[x * 8 + y];
                const QChar ch = QLatin1Char(st.c_type > 0 && st.c_type < 7 ? letters[st.c_type] : '.');
                out += st.c_col == KQIC_BLACK ? ch.toLower() : ch;
            }
        return out;
    }
};

struct Ply
{
    int x1, y1, x2, y2;
    const char* promote; // the piece a pawn becomes, or empty
    const char* uci;
};

// White: e4, takes on f5, takes g6 en passant, takes h7, takes the g8 rook becoming a
// queen, Bc4, Nf3, castles short and mates on f7; black moves out of the way.
const Ply kGame[] = {
    {4, 6, 4, 4, "", "e2e4"},   {5, 1, 5, 3, "", "f7f5"}, {4, 4, 5, 3, "", "e4f5"}, {6, 1, 6, 3, "", "g7g5"},
    {5, 3, 6, 2, "", "f5g6"},   {6, 0, 5, 2, "", "g8f6"}, {6, 2, 7, 1, "", "g6h7"}, {7, 0, 6, 0, "", "h8g8"},
    {7, 1, 6, 0, "q", "h7g8q"}, {1, 0, 2, 2, "", "b8c6"}, {5, 7, 2, 4, "", "f1c4"}, {0, 1, 0, 2, "", "a7a6"},
    {6, 7, 5, 5, "", "g1f3"},   {0, 2, 0, 3, "", "a6a5"}, {4, 7, 6, 7, "", "e1g1"}, {0, 3, 0, 4, "", "a5a4"},
    {6, 0, 5, 1, "", "g8f7"},
};

QString moveText(const Ply& p)
{
    // The state line writes a promotion with its code (10 for a queen).
    return QStringLiteral("%1%2%3%4%5")
        .arg(p.x1)
        .arg(p.y1)
        .arg(p.x2)
        .arg(p.y2)
        .arg(*p.promote ? QStringLiteral("10") : QString());
}

} // namespace

TEST_F(IChsClients, PlayWatchMateReviewAndRecords)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    auto carol = client(QStringLiteral("carol"));

    const QString a = startGame(*alice, *bob);
    ASSERT_FALSE(a.isEmpty());
    const QString b = stateWith(*bob, QStringLiteral("playing=1"));
    const QString room = field(a, QStringLiteral("room"));
    EXPECT_EQ(room, field(b, QStringLiteral("room")));
    ASSERT_NE(field(a, QStringLiteral("colour")), field(b, QStringLiteral("colour")));
    Client* white = field(a, QStringLiteral("colour")) == QLatin1String("1") ? alice.get() : bob.get();
    Client* black = white == alice.get() ? bob.get() : alice.get();

    QStringList played;
    const int count = int(std::size(kGame));
    for (int n = 0; n < count; ++n) {
        if (n == 6) {
            carol->send(QStringLiteral("enter ") + room);
            ASSERT_FALSE(stateWith(*carol, QStringLiteral("moves=") + played.join(QLatin1Char(',')) + " ").isEmpty())
                << carol->all().toStdString();
        }
        const Ply& p = kGame[n];
        Client* mover = n % 2 ? black : white;
        Client* other = n % 2 ? white : black;
        mover->send(QStringLiteral("icmove %1 %2 %3 %4 %5").arg(p.x1).arg(p.y1).arg(p.x2).arg(p.y2).arg(p.promote));
        played << moveText(p);
        if (n + 1 < count) {
            ASSERT_FALSE(stateWith(*other, QStringLiteral("moves=") + played.join(QLatin1Char(',')) + " ").isEmpty())
                << n << other->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
        }
        if (n == 12)
            white->shot(QStringLiteral("ic_room_game.png"));
    }
    // The mate ends the game for everybody: white won.
    for (Client* c : {alice.get(), bob.get(), carol.get()})
        ASSERT_FALSE(stateWith(*c, QStringLiteral("result=WM+")).isEmpty())
            << c->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(stateWith(*carol, QStringLiteral("moves=") + played.join(QLatin1Char(',')) + " ").isEmpty())
        << carol->all().toStdString();
    white->shot(QStringLiteral("ic_room_over.png"));

    // Both players saved the game; both records read back to the same final position.
    QString positions[2];
    int counts[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        Client* c = i ? bob.get() : alice.get();
        c->send(QStringLiteral("icrecords"));
        const QString line = c->waitFor(QStringLiteral("icrecords "));
        const QStringList files = line.mid(10).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        ASSERT_EQ(files.size(), 1) << line.toStdString();
        positions[i] = positionOf(files[0], &counts[i]);
    }
    EXPECT_EQ(counts[0], count);
    EXPECT_EQ(counts[1], count);
    // The white king castled to g1 with the rook on f1, the queen mates on f7, the
    // promoted queen left g8, the black a-pawn stands on a4.
    EXPECT_EQ(positions[0], QStringLiteral("r.bqkb..") + QStringLiteral(".ppppQ..") + QStringLiteral("..n..n..") +
                                QStringLiteral("........") + QStringLiteral("p.B.....") + QStringLiteral(".....N..") +
                                QStringLiteral("PPPP.PPP") + QStringLiteral("RNBQ.RK."));
    EXPECT_EQ(positions[0], positions[1]);

    // The owner (alice) reviews: the review starts at the end and the room follows a step back.
    const QString end = QStringLiteral("step=%1").arg(count);
    alice->send(QStringLiteral("icreview begin"));
    for (Client* c : {alice.get(), bob.get(), carol.get()})
        ASSERT_FALSE(stateWith(*c, end).isEmpty()) << c->all().toStdString();
    alice->send(QStringLiteral("icreview prev"));
    for (Client* c : {bob.get(), carol.get()})
        ASSERT_FALSE(stateWith(*c, QStringLiteral("step=%1").arg(count - 1)).isEmpty()) << c->all().toStdString();
    alice->shot(QStringLiteral("ic_room_review.png"));
    alice->send(QStringLiteral("icreview end"));
    // The watcher opens the study window on the game: it shows the whole game.
    carol->send(QStringLiteral("icstudy"));
    EXPECT_EQ(carol->waitFor(QStringLiteral("icstudy ")),
              QStringLiteral("icstudy shown=1 step=%1 moves=%1").arg(count));
    carol->shot(QStringLiteral("ic_study.png"), QStringLiteral("icstudy"));

    // The server kept the finished game: the watcher lists alice's records and a double
    // click opens the game at its end with all its moves.
    carol->send(QStringLiteral("icuserrecords alice"));
    EXPECT_EQ(carol->waitFor(QStringLiteral("icuserrecords ")), QStringLiteral("icuserrecords rows=1"));
    carol->shot(QStringLiteral("ic_user_records.png"), QStringLiteral("icuserrecords"));
    carol->send(QStringLiteral("icuserrecord 0"));
    EXPECT_EQ(carol->waitFor(QStringLiteral("icuserrecord ")),
              QStringLiteral("icuserrecord moves=%1 step=%1").arg(count));

    // The same moves in python-chess, where it is installed.
    SCOPED_TRACE("the moves in python-chess");
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess probe;
    // the library itself, not a folder named chess where the test runs (the build's tests folder has one)
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import chess\nchess.Board")});
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
        GTEST_SKIP() << "python-chess is not installed";
    QStringList uci;
    for (const Ply& p : kGame)
        uci << QString::fromLatin1(p.uci);
    QProcess py;
    QStringList args{QStringLiteral("-c"),
                     QStringLiteral("import chess,sys\nb=chess.Board()\nfor m in sys.argv[1:]:\n"
                                    "  mv=chess.Move.from_uci(m)\n  assert mv in b.legal_moves, m\n  b.push(mv)\n"
                                    "print(b.is_checkmate(), b.board_fen())")};
    args += uci;
    py.start(python, args);
    ASSERT_TRUE(py.waitForFinished(20000));
    const QString out = QString::fromUtf8(py.readAllStandardOutput()).trimmed();
    EXPECT_TRUE(out.startsWith(QLatin1String("True "))) << out.toStdString() << py.readAllStandardError().data();
}

class IChsReGame : public IChsClients
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.reGame = TKQReGameTerms::Exchanged;
        startServer(o);
    }
};

// After a resigned game the server offers another one with the colours exchanged; both
// players agree (every question is answered yes) and the new game starts in the same
// room with the former black moving first as white.
TEST_F(IChsReGame, AnotherGameWithTheColoursExchanged)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    const QString a = startGame(*alice, *bob);
    ASSERT_FALSE(a.isEmpty());
    Client* white = field(a, QStringLiteral("colour")) == QLatin1String("1") ? alice.get() : bob.get();
    Client* black = white == alice.get() ? bob.get() : alice.get();
    white->send(QStringLiteral("icmove 4 6 4 4"));
    ASSERT_FALSE(stateWith(*black, QStringLiteral("moves=4644 ")).isEmpty()) << black->all().toStdString();
    white->send(QStringLiteral("icresign"));
    ASSERT_FALSE(stateWith(*black, QStringLiteral("playing=1 colour=1 mode=2 moves= turn=1")).isEmpty())
        << black->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(stateWith(*white, QStringLiteral("playing=1 colour=2 mode=2 moves= turn=0")).isEmpty())
        << white->all().toStdString();
    black->send(QStringLiteral("icmove 3 6 3 4"));
    ASSERT_FALSE(stateWith(*white, QStringLiteral("moves=3634 ")).isEmpty()) << white->all().toStdString();
}

// The server goes away in the middle of a game: each player keeps the game so far as a
// record marked cut off, as in the other games' play rooms.
TEST_F(IChsClients, ALostServerKeepsTheGameSoFar)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    const QString a = startGame(*alice, *bob);
    ASSERT_FALSE(a.isEmpty());
    Client* white = field(a, QStringLiteral("colour")) == QLatin1String("1") ? alice.get() : bob.get();
    Client* black = white == alice.get() ? bob.get() : alice.get();
    QStringList played;
    for (int n = 0; n < 2; ++n) {
        const Ply& p = kGame[n];
        Client* mover = n % 2 ? black : white;
        Client* other = n % 2 ? white : black;
        mover->send(QStringLiteral("icmove %1 %2 %3 %4").arg(p.x1).arg(p.y1).arg(p.x2).arg(p.y2));
        played << moveText(p);
        ASSERT_FALSE(stateWith(*other, QStringLiteral("moves=") + played.join(QLatin1Char(',')) + " ").isEmpty())
            << n << other->all().toStdString();
    }
    server.reset();
    for (Client* c : {alice.get(), bob.get()}) {
        QString line;
        (void)QTest::qWaitFor(
            [&] {
                c->send(QStringLiteral("icrecords"));
                line = c->waitFor(QStringLiteral("icrecords "), 500);
                return line.size() > 10;
            },
            10000);
        const QStringList files = line.mid(10).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        ASSERT_EQ(files.size(), 1) << c->all().toStdString();
        TKQICQiPu qp;
        ASSERT_EQ(qp.loadFromFile(files[0]), TKQICQiPu::LOAD_OK);
        EXPECT_EQ(qp.stone_id.size(), 2);
        EXPECT_TRUE(qp.game_result.startsWith(QStringLiteral("Unfinished"))) << qp.game_result.toStdString();
        EXPECT_EQ(c->proc.state(), QProcess::Running);
    }
}

// The server drops white at his first move: black is told, sees the countdown for
// white's return and, when it runs out, wins; the server keeps the game with black the
// winner.
class IChsClientsOneDropped : public IChsClients, public ::testing::WithParamInterface<qint32>
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.dropAtOperation = 30101; // a move
        // 0: the rival may claim the game as soon as his countdown ends; 8: the server waits
        // a few seconds longer than the countdown that the test cuts short, answers the early
        // claim with what is left of the wait, and the room claims again when it is over.
        o.absenceWait = GetParam();
        startServer(o);
    }
};
INSTANTIATE_TEST_SUITE_P(ServerWaits, IChsClientsOneDropped, ::testing::Values(0, 8));

TEST_P(IChsClientsOneDropped, TheOtherPlayerIsToldAndWinsWhenTheCountdownRunsOut)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    const QString a = startGame(*alice, *bob);
    ASSERT_FALSE(a.isEmpty());
    Client* white = field(a, QStringLiteral("colour")) == QLatin1String("1") ? alice.get() : bob.get();
    Client* black = white == alice.get() ? bob.get() : alice.get();
    const QString room = field(a, QStringLiteral("room"));
    white->send(QStringLiteral("icmove 4 6 4 4"));
    const QString box = black->waitFor(QStringLiteral("box "), 8000);
    EXPECT_TRUE(box.contains(QStringLiteral("has lost the connection")))
        << box.toStdString() << black->all().toStdString();
    ASSERT_FALSE(stateWith(*black, QStringLiteral("discont=2")).isEmpty()) << black->all().toStdString();
    black->send(QStringLiteral("discont end"));
    if (GetParam() > 0) {
        ASSERT_FALSE(black->waitFor(QStringLiteral("discont ended")).isEmpty()) << black->all().toStdString();
        EXPECT_TRUE(countsDownAgain(*black, QStringLiteral("icstate"), QStringLiteral("icstate ")))
            << black->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    }
    const QString over = stateWith(*black, QStringLiteral("playing=0"), (GetParam() + 8) * 1000);
    ASSERT_FALSE(over.isEmpty()) << black->all().toStdString() << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logHas(QStringLiteral("game over in room ") + room)) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, black->id);
    EXPECT_TRUE(over.contains(QStringLiteral("discont=-1"))) << over.toStdString();
    // The winner's room saved the game.
    black->send(QStringLiteral("icrecords"));
    EXPECT_GT(black->waitFor(QStringLiteral("icrecords ")).size(), 10) << black->all().toStdString();
}
