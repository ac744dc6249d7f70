// A Chinese-chess broadcast end to end: a commentator's client and an audience client
// (whole clients, one process each) enter the local server's broadcast from the hall;
// the live moves reach both boards; the commentator steps back, studies two variation
// moves with a letter and publishes the diagram, and the audience board shows the same;
// a live move during the study only lengthens the record; the study ends and both follow
// the live game again; the audience browses alone and follows again; the commentator
// leaves and comes back.
#include "KQE2EClient.h"

#include <QRegularExpression>

namespace {

class CChsBroadcastClients : public TKQE2EServerTest
{
protected:
    static QString bocState(TKQE2EClient& c, const QStringList& wants, int ms = 8000)
    {
        QString state;
        const bool ok = QTest::qWaitFor(
            [&] {
                c.send(QStringLiteral("ccboc state"));
                state = c.waitFor(QStringLiteral("ccboc "), 2000);
                for (const QString& w : wants)
                    if (!(state + QLatin1Char(' ')).contains(QLatin1Char(' ') + w + QLatin1Char(' ')))
                        return false;
                return true;
            },
            ms);
        EXPECT_TRUE(ok) << c.id.toStdString() << " wants " << wants.join(' ').toStdString() << ", has "
                        << state.toStdString();
        return ok ? state : QString();
    }
    static QString field(const QString& state, const QString& key)
    {
        const QRegularExpression re(QLatin1Char(' ') + key + QStringLiteral("=(\\S*)"));
        return re.match(state).captured(1);
    }
    void bothAt(const QStringList& wants)
    {
        const QString a = bocState(*alice, wants);
        const QString b = bocState(*bob, wants);
        EXPECT_EQ(field(a, QStringLiteral("board")), field(b, QStringLiteral("board"))) << a.toStdString() << "\n"
                                                                                        << b.toStdString();
    }
    void liveSteps(int n)
    {
        for (int i = 0; i < n; ++i)
            server->broadcast()->step();
    }

    std::unique_ptr<TKQE2EClient> alice, bob;
};

} // namespace

TEST_F(CChsBroadcastClients, TheAudienceBoardRepeatsTheCommentatorThroughAStudy)
{
    TKQLocalServerOptions o;
    o.broadcast = QStringLiteral("alice");
    o.broadcastGame = 1;
    o.broadcastInterval = 0;
    startServer(o);
    const QString rm = QString::number(server->broadcast()->room());
    alice = client(QStringLiteral("alice"));
    bob = client(QStringLiteral("bob"));
    bob->send(QStringLiteral("boc allow"));
    for (TKQE2EClient* c : {alice.get(), bob.get()}) {
        c->send(QStringLiteral("enter ") + rm);
        EXPECT_FALSE(c->waitFor(QStringLiteral("tabs 3"), 10000).isEmpty()) << c->all().toStdString();
    }
    bocState(*alice, {QStringLiteral("type=5"), QStringLiteral("phase=1"), QStringLiteral("mode=-1")});
    bocState(*bob, {QStringLiteral("type=6"), QStringLiteral("phase=1"), QStringLiteral("owner=alice")});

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
