// A Chinese-chess broadcast end to end: a commentator's client and an audience client
// (whole clients, one process each) enter the local server's broadcast from the hall;
// the live moves reach both boards; the commentator steps back, studies two variation
// moves with a letter and publishes the diagram, and the audience board shows the same;
// a live move during the study only lengthens the record; the study ends and both follow
// the live game again; the audience browses alone and follows again; the commentator
// leaves and comes back.
#include "KQE2EClient.h"

namespace {

class CChsBroadcastClients : public TKQE2EBroadcastTest
{
protected:
    CChsBroadcastClients() : TKQE2EBroadcastTest(QStringLiteral("ccboc")) {}
};

} // namespace

TEST_F(CChsBroadcastClients, TheAudienceBoardRepeatsTheCommentatorThroughAStudy)
{
    const QString rm = enterBoth(1);

    // The game starts and six moves are played: both boards at the last move.
    liveSteps(7);
    bothAt({QStringLiteral("phase=2"), QStringLiteral("mode=14"), QStringLiteral("index=6"), QStringLiteral("record=6"),
            QStringLiteral("live=6")});

    // Two moves back: the audience goes back with him.
    alice->send(QStringLiteral("ccboc click Btn_goPres"));
    alice->send(QStringLiteral("ccboc click Btn_goPres"));
    bothAt({QStringLiteral("mode=15"), QStringLiteral("index=4"), QStringLiteral("board=7747,7062,7967,1022")});

    // A study there: a move of each side and the letter A, then the diagram published.
    alice->send(QStringLiteral("ccboc click Btn_Study"));
    for (const char* p : {"0 6", "0 5", "8 3", "8 4"})
        alice->send(QStringLiteral("ccboc put ") + QLatin1String(p));
    alice->send(QStringLiteral("ccboc click ChkBox_Add"));
    alice->send(QStringLiteral("ccboc put 4 4"));
    bothAt({QStringLiteral("mode=16"), QStringLiteral("index=4"), QStringLiteral("study=2"),
            QStringLiteral("letters=A@4.4")});
    alice->send(QStringLiteral("ccboc click Btn_UpChange"));
    bocState(*alice, {QStringLiteral("diagrams=1")});
    bocState(*bob, {QStringLiteral("diagrams=1")});
    alice->shot(QStringLiteral("cchs_broadcast_commentator.png"));
    bob->shot(QStringLiteral("cchs_broadcast_audience.png"));

    // A live move during the study only lengthens the record.
    liveSteps(1);
    bothAt(
        {QStringLiteral("mode=16"), QStringLiteral("record=7"), QStringLiteral("live=7"), QStringLiteral("study=2")});

    // The study ends where it began; then to the end, and both follow the live game.
    alice->send(QStringLiteral("ccboc click Btn_Restore"));
    bothAt(
        {QStringLiteral("mode=15"), QStringLiteral("index=4"), QStringLiteral("study=0"), QStringLiteral("letters=")});
    alice->send(QStringLiteral("ccboc click Btn_goEnd"));
    bothAt({QStringLiteral("mode=14"), QStringLiteral("index=7")});

    // The audience browses alone: the live game only lengthens his record; following
    // again brings him to the end.
    bob->send(QStringLiteral("ccboc alone"));
    bocState(*bob, {QStringLiteral("mode=18"), QStringLiteral("index=0")});
    bob->send(QStringLiteral("ccboc click Btn_goNext5"));
    bocState(*bob, {QStringLiteral("index=5")});
    liveSteps(1);
    bocState(*bob, {QStringLiteral("mode=18"), QStringLiteral("index=5"), QStringLiteral("record=8")});
    bob->send(QStringLiteral("ccboc follow"));
    bothAt({QStringLiteral("mode=14"), QStringLiteral("index=8"), QStringLiteral("live=8")});

    // The commentator leaves keeping the broadcast, and comes back to his room.
    alice->send(QStringLiteral("ccboc leave"));
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 2")).isEmpty()) << alice->all().toStdString();
    bocState(*bob, {QStringLiteral("owner=")});
    alice->send(QStringLiteral("enter ") + rm);
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 3")).isEmpty()) << alice->all().toStdString();
    bocState(*alice, {QStringLiteral("type=5"), QStringLiteral("mode=14"), QStringLiteral("index=8")});
    bocState(*bob, {QStringLiteral("owner=alice")});
}
