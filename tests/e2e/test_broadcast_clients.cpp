// A Go broadcast end to end: a commentator's client and an audience client (whole
// clients, one process each) enter the local server's broadcast from the hall; the live
// moves reach both boards; the commentator steps back, puts trial stones and a letter,
// and the audience board shows the same, also for someone who enters then; he ends the
// study and both follow the live game again; he leaves and comes back.
#include "KQE2EClient.h"

namespace {

class BroadcastClients : public TKQE2EBroadcastTest
{
protected:
    BroadcastClients() : TKQE2EBroadcastTest(QStringLiteral("boc")) {}
};

} // namespace

TEST_F(BroadcastClients, TheAudienceBoardRepeatsTheCommentatorAndBothFollowTheLiveGame)
{
    const QString rm = enterBoth(0, QStringLiteral("broadcast_hall.png"));

    // The game starts and five moves are played: both boards at the last move.
    liveSteps(6);
    bothAt({QStringLiteral("phase=2"), QStringLiteral("mode=14"), QStringLiteral("index=5"), QStringLiteral("record=5"),
            QStringLiteral("live=5")});

    // Two moves back: the audience replays the same move.
    alice->send(QStringLiteral("boc click Btn_goPres"));
    alice->send(QStringLiteral("boc click Btn_goPres"));
    bothAt({QStringLiteral("mode=15"), QStringLiteral("index=3")});

    // A study there: two trial stones and the letter A.
    alice->send(QStringLiteral("boc click Btn_Study"));
    alice->send(QStringLiteral("boc put 10 10"));
    alice->send(QStringLiteral("boc put 12 12"));
    alice->send(QStringLiteral("boc click ChkBox_Add"));
    alice->send(QStringLiteral("boc put 14 14"));
    bothAt({QStringLiteral("mode=16"), QStringLiteral("index=3"), QStringLiteral("trials=2"),
            QStringLiteral("letters=A@14.14")});
    const QString study = bocState(*bob, {QStringLiteral("trials=2")});
    EXPECT_TRUE(field(study, QStringLiteral("board")).contains(QStringLiteral("B10.10,W12.12")) ||
                field(study, QStringLiteral("board")).contains(QStringLiteral("W10.10,B12.12")))
        << study.toStdString();
    alice->shot(QStringLiteral("broadcast_commentator.png"));
    bob->shot(QStringLiteral("broadcast_audience.png"));

    // Someone entering now finds the study as the commentator has it.
    auto carol = client(QStringLiteral("carol"));
    carol->send(QStringLiteral("boc allow"));
    carol->send(QStringLiteral("enter ") + rm);
    ASSERT_FALSE(carol->waitFor(QStringLiteral("tabs 3"), 10000).isEmpty()) << carol->all().toStdString();
    const QString late = bocState(*carol, {QStringLiteral("mode=16"), QStringLiteral("index=3"),
                                           QStringLiteral("trials=2"), QStringLiteral("letters=A@14.14")});
    EXPECT_EQ(field(late, QStringLiteral("board")), field(study, QStringLiteral("board"))) << late.toStdString();

    // A live move during the study only lengthens the record.
    liveSteps(1);
    bothAt(
        {QStringLiteral("mode=16"), QStringLiteral("record=6"), QStringLiteral("live=6"), QStringLiteral("trials=2")});

    // The study ends where it began; then to the end, and both follow the live game.
    alice->send(QStringLiteral("boc click Btn_Restore"));
    bothAt(
        {QStringLiteral("mode=15"), QStringLiteral("index=3"), QStringLiteral("trials=0"), QStringLiteral("letters=")});
    alice->send(QStringLiteral("boc click Btn_goEnd"));
    bothAt({QStringLiteral("mode=14"), QStringLiteral("index=6")});
    liveSteps(1);
    bothAt(
        {QStringLiteral("mode=14"), QStringLiteral("index=7"), QStringLiteral("record=7"), QStringLiteral("live=7")});

    // The commentator leaves keeping the broadcast, and comes back to his room.
    alice->send(QStringLiteral("boc leave"));
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 2")).isEmpty()) << alice->all().toStdString();
    bocState(*bob, {QStringLiteral("owner=")});
    alice->send(QStringLiteral("enter ") + rm);
    EXPECT_FALSE(alice->waitFor(QStringLiteral("tabs 3")).isEmpty()) << alice->all().toStdString();
    bocState(*alice, {QStringLiteral("type=5"), QStringLiteral("mode=14"), QStringLiteral("index=7")});
    bocState(*bob, {QStringLiteral("owner=alice")});
}
