// A broadcast of each chess game end to end: a commentator's client and an audience client
// (whole clients, one process each) enter the local server's broadcast from the hall; the
// live moves reach both boards; the commentator steps back, studies two variation moves
// with a letter and publishes the diagram, and the audience board shows the same; a live
// move during the study only lengthens the record; the study ends and both follow the live
// game again; the audience browses alone and follows again; the commentator leaves and
// comes back; the game ends and the commentator ends the broadcast.
#include "KQE2EClient.h"

namespace {

// A game of the local server's broadcasts and what its clients see of it.
struct Game
{
    const char* word;     // the test client's command
    qint32 game;          // the local server's --broadcast-game
    const char* back;     // the commentary board after two moves back from the sixth
    const char* study[4]; // the two variation moves, as board points
    const char* picture;  // the pictures' prefix
};

class ChessBroadcastClients : public TKQE2EBroadcastTest, public ::testing::WithParamInterface<Game>
{
protected:
    ChessBroadcastClients() : TKQE2EBroadcastTest(QLatin1String(GetParam().word)) {}
    QString cmd(const QString& rest) const { return QLatin1String(GetParam().word) + QLatin1Char(' ') + rest; }
};

} // namespace

TEST_P(ChessBroadcastClients, TheAudienceBoardRepeatsTheCommentatorThroughAStudy)
{
    const Game& g = GetParam();
    const QString rm = enterBoth(g.game);

    // The game starts and six moves are played: both boards at the last move.
    liveSteps(7);
    bothAt({QStringLiteral("phase=2"), QStringLiteral("mode=14"), QStringLiteral("index=6"), QStringLiteral("record=6"),
            QStringLiteral("live=6")});

    // Two moves back: the audience goes back with him.
    alice->send(cmd(QStringLiteral("click Btn_goPres")));
    alice->send(cmd(QStringLiteral("click Btn_goPres")));
    bothAt({QStringLiteral("mode=15"), QStringLiteral("index=4"), QStringLiteral("board=") + QLatin1String(g.back)});

    // A study there: a move of each side and the letter A, then the diagram published.
    alice->send(cmd(QStringLiteral("click Btn_Study")));
    for (const char* p : g.study)
        alice->send(cmd(QStringLiteral("put ") + QLatin1String(p)));
    alice->send(cmd(QStringLiteral("click ChkBox_Add")));
    alice->send(cmd(QStringLiteral("put 4 4")));
    bothAt({QStringLiteral("mode=16"), QStringLiteral("index=4"), QStringLiteral("study=2"),
            QStringLiteral("letters=A@4.4")});
    alice->send(cmd(QStringLiteral("click Btn_UpChange")));
    bocState(*alice, {QStringLiteral("diagrams=1")});
    bocState(*bob, {QStringLiteral("diagrams=1")});
    alice->shot(QLatin1String(g.picture) + QStringLiteral("_broadcast_commentator.png"));
    bob->shot(QLatin1String(g.picture) + QStringLiteral("_broadcast_audience.png"));

    // A live move during the study only lengthens the record.
    liveSteps(1);
    bothAt(
        {QStringLiteral("mode=16"), QStringLiteral("record=7"), QStringLiteral("live=7"), QStringLiteral("study=2")});

    // The study ends where it began; then to the end, and both follow the live game.
    alice->send(cmd(QStringLiteral("click Btn_Restore")));
    bothAt(
        {QStringLiteral("mode=15"), QStringLiteral("index=4"), QStringLiteral("study=0"), QStringLiteral("letters=")});
    alice->send(cmd(QStringLiteral("click Btn_goEnd")));
    bothAt({QStringLiteral("mode=14"), QStringLiteral("index=7")});

    // The audience browses alone: the live game only lengthens his record; following
    // again brings him to the end.
    bob->send(cmd(QStringLiteral("alone")));
    bocState(*bob, {QStringLiteral("mode=18"), QStringLiteral("index=0")});
    bob->send(cmd(QStringLiteral("click Btn_goNext5")));
    bocState(*bob, {QStringLiteral("index=5")});
    liveSteps(1);
    bocState(*bob, {QStringLiteral("mode=18"), QStringLiteral("index=5"), QStringLiteral("record=8")});
    bob->send(cmd(QStringLiteral("follow")));
    bothAt({QStringLiteral("mode=14"), QStringLiteral("index=8"), QStringLiteral("live=8")});

    // The commentator leaves keeping the broadcast, as a user does (the leave button and its
    // menu, then closing the tab), and comes back to his room each time.
    for (const char* how : {"leavebutton", "closetab"}) {
        SCOPED_TRACE(how);
        alice->send(cmd(QLatin1String(how)));
        EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 2")).isEmpty()) << alice->all().toStdString();
        bocState(*bob, {QStringLiteral("owner=")});
        alice->send(QStringLiteral("enter ") + rm);
        EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 3")).isEmpty()) << alice->all().toStdString();
        bocState(*alice, {QStringLiteral("type=5"), QStringLiteral("mode=14"), QStringLiteral("index=8")});
        bocState(*bob, {QStringLiteral("owner=alice")});
    }

    // The rest of the game (24 moves) and its end; the commentator ends the broadcast.
    liveSteps(17);
    bothAt({QStringLiteral("phase=3"), QStringLiteral("index=24"), QStringLiteral("live=24")});
    // The leave button now offers to end the broadcast.
    alice->send(cmd(QStringLiteral("leavebutton")));
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 2")).isEmpty()) << alice->all().toStdString();
    bocState(*bob, {QStringLiteral("owner=")});
}

// Chinese chess: the study moves a side pawn of each side; chess: d4 and d6 (the live
// move during the study is white's castling).
INSTANTIATE_TEST_SUITE_P(
    BothGames, ChessBroadcastClients,
    ::testing::Values(Game{"ccboc", 1, "7747,7062,7967,1022", {"0 6", "0 5", "8 3", "8 4"}, "cchs"},
                      Game{"icboc", 2, "4644,4143,6755,1022", {"3 6", "3 4", "3 1", "3 2"}, "ichs"}),
    [](const auto& info) { return std::string(info.param.word); });
