// A chess broadcast end to end: a commentator's client and an audience client (whole
// clients, one process each) enter the local server's chess broadcast from the hall; the
// live moves, castling included, reach both boards; the commentator steps back, studies
// two variation moves with a letter and publishes the diagram, and the audience board
// shows the same; a live move during the study only lengthens the record; the study ends
// and both follow the live game again; the audience browses alone and follows again; the
// game ends and the commentator ends the broadcast.
#include "KQE2EClient.h"

namespace {

class IChsBroadcastClients : public TKQE2EBroadcastTest
{
protected:
    IChsBroadcastClients() : TKQE2EBroadcastTest(QStringLiteral("icboc")) {}
};

} // namespace

TEST_F(IChsBroadcastClients, TheAudienceBoardRepeatsTheCommentatorThroughAStudy)
{
    const QString rm = enterBoth(2);

    // The game starts and six moves are played: both boards at the last move.
    liveSteps(7);
    bothAt({QStringLiteral("phase=2"), QStringLiteral("mode=14"), QStringLiteral("index=6"), QStringLiteral("record=6"),
            QStringLiteral("live=6")});

    // Two moves back: the audience goes back with him.
    alice->send(QStringLiteral("icboc click Btn_goPres"));
    alice->send(QStringLiteral("icboc click Btn_goPres"));
    bothAt({QStringLiteral("mode=15"), QStringLiteral("index=4"), QStringLiteral("board=4644,4143,6755,1022")});

    // A study there: d4 and d6, the letter A, then the diagram published.
    alice->send(QStringLiteral("icboc click Btn_Study"));
    for (const char* p : {"3 6", "3 4", "3 1", "3 2"})
        alice->send(QStringLiteral("icboc put ") + QLatin1String(p));
    alice->send(QStringLiteral("icboc click ChkBox_Add"));
    alice->send(QStringLiteral("icboc put 4 4"));
    bothAt({QStringLiteral("mode=16"), QStringLiteral("index=4"), QStringLiteral("study=2"),
            QStringLiteral("letters=A@4.4"), QStringLiteral("board=4644,4143,6755,1022,3634,3132")});
    alice->send(QStringLiteral("icboc click Btn_UpChange"));
    bocState(*alice, {QStringLiteral("diagrams=1")});
    bocState(*bob, {QStringLiteral("diagrams=1")});
    alice->shot(QStringLiteral("ichs_broadcast_commentator.png"));
    bob->shot(QStringLiteral("ichs_broadcast_audience.png"));

    // A live move (white castles) during the study only lengthens the record.
    liveSteps(1);
    bothAt(
        {QStringLiteral("mode=16"), QStringLiteral("record=7"), QStringLiteral("live=7"), QStringLiteral("study=2")});

    // The study ends where it began; then to the end, and both follow the live game.
    alice->send(QStringLiteral("icboc click Btn_Restore"));
    bothAt(
        {QStringLiteral("mode=15"), QStringLiteral("index=4"), QStringLiteral("study=0"), QStringLiteral("letters=")});
    alice->send(QStringLiteral("icboc click Btn_goEnd"));
    bothAt({QStringLiteral("mode=14"), QStringLiteral("index=7")});

    // The audience browses alone: the live game only lengthens his record; following
    // again brings him to the end.
    bob->send(QStringLiteral("icboc alone"));
    bocState(*bob, {QStringLiteral("mode=18"), QStringLiteral("index=0")});
    bob->send(QStringLiteral("icboc click Btn_goNext5"));
    bocState(*bob, {QStringLiteral("index=5")});
    liveSteps(1);
    bocState(*bob, {QStringLiteral("mode=18"), QStringLiteral("index=5"), QStringLiteral("record=8")});
    bob->send(QStringLiteral("icboc follow"));
    bothAt({QStringLiteral("mode=14"), QStringLiteral("index=8"), QStringLiteral("live=8")});

    // The commentator leaves keeping the broadcast, and comes back to his room.
    alice->send(QStringLiteral("icboc leave"));
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 2")).isEmpty()) << alice->all().toStdString();
    bocState(*bob, {QStringLiteral("owner=")});
    alice->send(QStringLiteral("enter ") + rm);
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 3")).isEmpty()) << alice->all().toStdString();
    bocState(*alice, {QStringLiteral("type=5"), QStringLiteral("mode=14"), QStringLiteral("index=8")});
    bocState(*bob, {QStringLiteral("owner=alice")});

    // The rest of the game and its end; the commentator ends the broadcast.
    liveSteps(17);
    bothAt({QStringLiteral("phase=3"), QStringLiteral("index=24"), QStringLiteral("live=24")});
    alice->send(QStringLiteral("icboc finish"));
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 2")).isEmpty()) << alice->all().toStdString();
    bocState(*bob, {QStringLiteral("owner=")});
}
