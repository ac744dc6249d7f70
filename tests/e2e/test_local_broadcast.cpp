// The local server's Go broadcast against the client's own protocol classes: entering
// gives the commentator his room and everyone else an audience room with the
// commentator's board as it stands, the live game reaches everyone in the room, only
// the named commentator's board steps are relayed (to the audience alone), and leaving
// pauses or ends the broadcast.
#include "KQE2EPeer.h"
#include "kqserver/CKQLocalServer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The server runs inside the test process, so a test can call step() on its broadcast, read its
// hall directly and follow its log. Peers log in over real connections and keep the calls they
// receive. A relayed or answered step is checked by a peer's call, a refused one by the server's
// log line, since a refusal is looked for there and not at the sender. Each test starts with a
// fresh server whose commentator is alice.
class LocalBroadcast : public ::testing::Test
{
protected:
    void SetUp() override { start(0); }
    // A server whose broadcast steps every interval milliseconds (0: on command).
    void start(qint32 interval)
    {
        // With port 0 the system picks a free port, and in() asks the server which one it got.
        TKQLocalServerOptions o;
        o.gamePort = 0;
        o.udpPort = 0;
        o.broadcast = QStringLiteral("alice");
        o.broadcastInterval = interval;
        // The old server goes before the log is cleared, so nothing it wrote can count as a line
        // of the new one. This matters when a test calls start() again after SetUp.
        server.reset();
        log.clear();
        server = std::make_unique<TKQLocalServer>(o);
        // Set before start(), so that what the server logs while starting is kept too.
        server->setLog([this](const QString& line) { log << line; });
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        ASSERT_NE(server->broadcast(), nullptr);
        // Kept as text because requests take their parameters, and calls show their room numbers,
        // as strings. They are read again on each start, as they belong to the new server.
        rm = QString::number(server->broadcast()->room());
        related = QString::number(server->broadcast()->relatedRoom());
    }
    std::unique_ptr<TKQE2EPeer> in(const QString& account)
    {
        auto p = std::make_unique<TKQE2EPeer>(server->gamePort(), account);
        // EXPECT and not ASSERT: a fatal check returns without a value, which a function returning
        // a pointer cannot do.
        EXPECT_TRUE(p->login()) << account.toStdString();
        return p;
    }
    // Logged in and entered into the broadcast room; wants: the call that answers it.
    std::unique_ptr<TKQE2EPeer> entered(const QString& account, const QString& wants)
    {
        // The answer tells the role: dts_GOCrtVRBocRoom for the commentator's first entry,
        // dts_GORspBocMngCnBoc when he comes back, dts_GOCrtVRBocLkOnRoom for the audience.
        auto p = in(account);
        p->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, QString()});
        EXPECT_TRUE(p->waitFor(wants)) << account.toStdString() << " " << wants.toStdString() << "\n"
                                       << p->calls.join('\n').toStdString();
        return p;
    }
    int logCount(const QString& part) const
    {
        // Counts lines, not occurrences: a line holding part twice counts once.
        return int(std::count_if(log.begin(), log.end(), [&](const QString& l) { return l.contains(part); }));
    }
    // Sends a request and waits until one more log line has part.
    void expectLogged(TKQE2EPeer& who, KQTrs request, const QStringList& params, const QString& part)
    {
        // Counted before sending, so an equal line from an earlier step cannot pass for this one.
        // Two trial stones both wait for "send bob 1:1130": the first needs the count to go from 0
        // to 1, the second from 1 to 2.
        const int before = logCount(part);
        who.request(request, params);
        EXPECT_TRUE(QTest::qWaitFor([&] { return logCount(part) > before; }, 3000))
            << who.ownUserId.toStdString() << " " << part.toStdString();
    }
    // An unknown room number gives a default room without users, so a missing room reads as "not
    // in it".
    bool inRoom(const QString& id) const { return server->hall().rooms.value(rm.toInt()).users.contains(id); }
    std::unique_ptr<TKQLocalServer> server;
    QStringList log;
    QString rm, related;
};

} // namespace

TEST_F(LocalBroadcast, HallListsItAndTheLiveGameReachesEveryoneInTheRoom)
{
    const TKQLocalRoom hallRoom = server->hall().rooms.value(rm.toInt());
    EXPECT_EQ(hallRoom.type, KQRoomType::BroadcastCommentator);
    EXPECT_EQ(server->hall().rooms.value(related.toInt()).type, KQRoomType::VirtualGame);
    // Each move is colour, column, row, with letters counted from a = 0: B[cd] is {1, 2, 3} and
    // B[sa] is {1, 18, 0}. The empty W[] is a pass, given as -1, -1, and the SZ property yields no
    // move.
    EXPECT_EQ(TKQLocalBroadcast::movesOf(QStringLiteral("(;SZ[19];B[cd];W[];B[sa])")),
              (std::vector<std::array<qint32, 3>>{{1, 2, 3}, {2, -1, -1}, {1, 18, 0}}));

    // Before the game: phase 1, no moves, and no commentator yet for the audience.
    auto bob = entered(QStringLiteral("bob"), QStringLiteral("dts_GOCrtVRBocLkOnRoom("));
    const QString bobRoom = bob->callsStartingWith(QStringLiteral("dts_GOCrtVRBocLkOnRoom(")).first();
    EXPECT_TRUE(bobRoom.contains(QStringLiteral(",1,,,0,14,0,{},{},{bob},{},"))) << bobRoom.toStdString();
    // alice enters after bob, so that he is there to be told of her coming.
    auto alice = entered(QStringLiteral("alice"), QStringLiteral("dts_GOCrtVRBocRoom(") + related + ',' + rm);
    EXPECT_TRUE(bob->waitFor(QStringLiteral("dts_GORspBOCMngCnBocLkOn(%1,alice)").arg(rm)));

    // The sample record S1: eight moves, black wins by resignation.
    ASSERT_TRUE(server->broadcast()->step());
    for (TKQE2EPeer* p : {alice.get(), bob.get()})
        EXPECT_TRUE(p->waitFor(QStringLiteral("dts_GORspBOCGmStart(") + rm)) << p->ownUserId.toStdString();
    EXPECT_EQ(server->hall().rooms.value(rm.toInt()).status, KQRoomStatus::Playing);
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(server->broadcast()->step());
    for (TKQE2EPeer* p : {alice.get(), bob.get()}) {
        // White's 5,5 is awaited before the calls are counted, so the count is not taken while
        // moves are still arriving. Here the colour comes after the point, while the lists in the
        // entry calls put it first, as in <1/2/2>.
        EXPECT_TRUE(p->waitFor(QStringLiteral("dts_GORspBOCGoStep(%1,5,5,2,").arg(rm))) << p->ownUserId.toStdString();
        EXPECT_EQ(p->callsStartingWith(QStringLiteral("dts_GORspBOCGoStep(")).size(), 8);
    }
    EXPECT_EQ(server->broadcast()->played(), 8);
    EXPECT_FALSE(server->broadcast()->step()) << "the record is played out";
    for (TKQE2EPeer* p : {alice.get(), bob.get()})
        EXPECT_TRUE(p->waitFor(QStringLiteral("dts_GORspBocGmOver(%1,Black wins by resignation,)").arg(rm)))
            << p->ownUserId.toStdString();
    // Stepping on after the end is harmless: it returns false again and the room stays Over.
    EXPECT_FALSE(server->broadcast()->step());
    EXPECT_EQ(server->hall().rooms.value(rm.toInt()).status, KQRoomStatus::Over);

    // Someone entering now sees the whole game and its result.
    auto carol = entered(QStringLiteral("carol"), QStringLiteral("dts_GOCrtVRBocLkOnRoom("));
    const QString late = carol->callsStartingWith(QStringLiteral("dts_GOCrtVRBocLkOnRoom(")).first();
    // Against bob's ",1,,,0,14,0," from before the game, the phase has gone from 1 to 3, the two
    // empty names are alice, and the last number has grown from 0 to the 8 moves played.
    EXPECT_TRUE(late.contains(QStringLiteral(",Black wins by resignation,3,alice,alice,10,14,8,")))
        << late.toStdString();
    EXPECT_TRUE(late.contains(QStringLiteral("{<1/2/2>;<2/6/6>;"))) << late.toStdString();
}

TEST_F(LocalBroadcast, OnlyTheCommentatorsBoardIsRelayedAndOnlyToTheAudience)
{
    auto alice = entered(QStringLiteral("alice"), QStringLiteral("dts_GOCrtVRBocRoom("));
    auto bob = entered(QStringLiteral("bob"), QStringLiteral("dts_GOCrtVRBocLkOnRoom("));
    auto mallory = entered(QStringLiteral("mallory"), QStringLiteral("dts_GOCrtVRBocLkOnRoom("));
    auto carol = in(QStringLiteral("carol")); // not in the room
    // The start and three moves; the third, black's 6,2, is awaited below.
    for (int i = 0; i < 4; ++i)
        server->broadcast()->step();
    ASSERT_TRUE(bob->waitFor(QStringLiteral("dts_GORspBOCGoStep(%1,6,2,1,").arg(rm)));

    const QString other = QString::number(rm.toInt() + 1);
    // Builds the log line of a refusal. The number is that of the request; the relayed step
    // carries the next one, so 1127 goes out as 1128 and 1149 as 1150.
    auto refused = [](int op, const char* who, const QString& room) {
        return QStringLiteral("ignored: broadcast operation %1 of %2, who does not comment room %3")
            .arg(op)
            .arg(QLatin1String(who), room);
    };
    // who is borrowed from the peers above, which outlive the table.
    struct Step
    {
        TKQE2EPeer* who;
        KQTrs request;
        QStringList params;
        QString logged;
    };
    // The order matters, as rows build on the state left by earlier ones. alice's stone is ignored
    // at first and accepted after her change to 16. Of the stones 2,9,9 and 1,10,10, the following
    // {rm, "1"} keeps the first. Marks A and B are cleared before A is set at 3,4. One stone, one
    // mark and one diagram remain for the checks at the end.
    const Step steps[] = {
        {mallory.get(), KQTrs::TSAct_GOBocChgStus, {rm, "15", "1"}, refused(1127, "mallory", rm)},
        {carol.get(), KQTrs::TSAct_GOBocMngStart, {rm}, refused(1139, "carol", rm)},
        {alice.get(), KQTrs::TSAct_GOBocChgStus, {other, "15", "1"}, refused(1127, "alice", other)},
        {alice.get(), KQTrs::TSAct_GOBocMngGoStn, {rm, "1", "9", "9"}, "ignored: broadcast operation 1129 of alice"},
        {alice.get(), KQTrs::TSAct_GOBocChgStus, {rm, "15", "2"}, "send bob 1:1128 [" + rm + ", 15, 2]"},
        {alice.get(), KQTrs::TSAct_GOBocMngPres, {rm, "1"}, "send mallory 1:1136 [" + rm + ", 1]"},
        {alice.get(), KQTrs::TSAct_GOBocChgStus, {rm, "16", "1"}, "send bob 1:1128 [" + rm + ", 16, 1]"},
        {alice.get(), KQTrs::TSAct_GOBocMngGoStn, {rm, "2", "9", "9"}, "send bob 1:1130"},
        {alice.get(), KQTrs::TSAct_GOBocMngGoStn, {rm, "1", "10", "10"}, "send bob 1:1130"},
        {alice.get(), KQTrs::TSAct_GOBocMngPres, {rm, "1"}, "send bob 1:1136"},
        {alice.get(), KQTrs::TSAct_GOBocMngMark, {rm, "A", "4", "4"}, "send bob 1:1132"},
        {alice.get(), KQTrs::TSAct_GOBocMngMark, {rm, "B", "5", "5"}, "send bob 1:1132"},
        {alice.get(), KQTrs::TSAct_GOBocMngClrMark, {rm}, "send bob 1:1134"},
        {alice.get(), KQTrs::TSAct_GOBocMngMark, {rm, "A", "3", "4"}, "send bob 1:1132"},
        // The diagram goes out under the commentator's own id, to him too.
        {alice.get(),
         KQTrs::TSAct_GOBocVryDgm,
         {rm, "1", "mallory", "(;SZ[19];W[jj])", "", "a better move"},
         "send alice 1:1150"},
        {mallory.get(),
         KQTrs::TSAct_GOBocVryDgm,
         {rm, "1", "mallory", "(;SZ[19])", "", "mine"},
         refused(1149, "mallory", rm)},
    };
    // Each row waits for its log line before the next is sent. The rows use different connections,
    // which alone would not keep them in order.
    for (const Step& s : steps)
        expectLogged(*s.who, s.request, s.params, s.logged);
    // Something that must not be sent can be checked here without a wait, because the loop has
    // already seen each row handled.
    EXPECT_EQ(logCount(QStringLiteral("send alice 1:1128")), 0) << "the commentator does not get his own steps";
    // Limited to the numbers 1100 to 1199, so other messages to carol, who is logged in, do not
    // count.
    static const QRegularExpression toCarol(QStringLiteral("^send carol 1:11\\d\\d "));
    EXPECT_EQ(log.filter(toCarol).size(), 0) << "nothing for users outside the room";
    ASSERT_TRUE(
        bob->waitFor(QStringLiteral("dts_GORspBOCMngScmDgm(%1,<1/D1/alice/0/(;SZ[19];W[jj])//a better move>)").arg(rm)))
        << bob->calls.join('\n').toStdString();
    EXPECT_TRUE(bob->waitFor(QStringLiteral("dts_GORspBOCMngAddMark(%1,3,4,A)").arg(rm)));

    // A late entrant gets the study as it stands: one trial stone, one letter, the diagram.
    auto dave = entered(QStringLiteral("dave"), QStringLiteral("dts_GOCrtVRBocLkOnRoom("));
    const QString state = dave->callsStartingWith(QStringLiteral("dts_GOCrtVRBocLkOnRoom(")).first();
    // Phase 2, the commentator, then 16 and 1 as in her last change of status, followed by the
    // remaining stone and mark.
    EXPECT_TRUE(state.contains(QStringLiteral(",2,alice,alice,10,16,1,{<2/9/9>},{<A/3/4/0>},"))) << state.toStdString();
    EXPECT_TRUE(state.contains(QStringLiteral("{<1/D1//0/(;SZ[19];W[jj])//a better move>}"))) << state.toStdString();
    EXPECT_EQ(server->broadcast()->trials(), 1);
    EXPECT_EQ(server->broadcast()->marks(), 1);
    EXPECT_EQ(server->broadcast()->diagrams(), 1);
}

TEST_F(LocalBroadcast, LeavingPausesEndsAndComingBackReopens)
{
    auto alice = entered(QStringLiteral("alice"), QStringLiteral("dts_GOCrtVRBocRoom("));
    auto bob = entered(QStringLiteral("bob"), QStringLiteral("dts_GOCrtVRBocLkOnRoom("));
    server->broadcast()->step();
    server->broadcast()->step();
    // Takes the board out of live mode, so that the pause below has something to set back.
    expectLogged(*alice, KQTrs::TSAct_GOBocChgStus, {rm, "16", "1"}, "send bob 1:1128");

    // Only the commentator pauses or ends it, and only for this room.
    expectLogged(*bob, KQTrs::TSAct_GOBocMngOverBocExtRm, {related, rm}, "ignored: bob, who does not comment");
    expectLogged(*alice, KQTrs::TSAct_GOBocMngPauseBocExtRm, {related, QString::number(rm.toInt() + 1)},
                 "ignored: alice leaves broadcast room");
    // Neither refused request has taken the commentator out.
    EXPECT_TRUE(server->broadcast()->commentatorIn());

    // A pause: the audience is told, the board is live again for the next entrant.
    alice->request(KQTrs::TSAct_GOBocMngPauseBocExtRm, {related, rm});
    ASSERT_TRUE(bob->waitFor(QStringLiteral("dts_GORspBOCMngMtExtRm(") + rm));
    // bob's call shows that the server has handled the pause, so the hall can be read at once.
    EXPECT_FALSE(inRoom(QStringLiteral("alice")));
    EXPECT_EQ(server->broadcast()->mode(), TKQLocalBroadcast::ModeLive);
    // Being named commentator is not enough: while she is out of the room, alice's steps are
    // ignored.
    expectLogged(*alice, KQTrs::TSAct_GOBocChgStus, {rm, "15", "1"}, "ignored: broadcast operation 1127 of alice");

    // Coming back reopens his room with the users and the moves, and the audience learns it.
    alice->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, QString()});
    ASSERT_TRUE(alice->waitFor(QStringLiteral("dts_GORspBocMngCnBoc(") + related + ',' + rm));
    const QString back = alice->callsStartingWith(QStringLiteral("dts_GORspBocMngCnBoc(")).first();
    // alice stands after bob because she has entered again, and the single move is the one played
    // by the second step.
    EXPECT_TRUE(back.contains(QStringLiteral(",2,{bob;alice},{<1/2/2>},"))) << back.toStdString();
    // bob entered after alice's first entry, so this call can only come from her return.
    EXPECT_TRUE(bob->waitFor(QStringLiteral("dts_GORspBOCMngCnBocLkOn(%1,alice)").arg(rm)));

    // His connection dropping pauses it as well.
    alice->socket.abort();
    // The call from the first pause is still in bob's list, so a plain wait would succeed at once;
    // the second one is counted instead.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return bob->callsStartingWith(QStringLiteral("dts_GORspBOCMngMtExtRm(")).size() == 2; }, 3000));
    // A new peer with an empty list of calls, so the awaited answer belongs to this entry.
    alice = entered(QStringLiteral("alice"), QStringLiteral("dts_GORspBocMngCnBoc("));

    // The end: after it he enters as anyone else would.
    alice->request(KQTrs::TSAct_GOBocMngOverBocExtRm, {related, rm});
    ASSERT_TRUE(bob->waitFor(QStringLiteral("dts_GORspBOCMngDelExtRm(") + rm));
    EXPECT_TRUE(server->broadcast()->ended());
    alice->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, QString()});
    ASSERT_TRUE(alice->waitFor(QStringLiteral("dts_GOCrtVRBocLkOnRoom(")));
    const QString after = alice->callsStartingWith(QStringLiteral("dts_GOCrtVRBocLkOnRoom(")).first();
    // The phase is still 2: ending the commentary does not end the game. The commentator's names
    // are empty again, as before anyone came to comment.
    EXPECT_TRUE(after.contains(QStringLiteral(",2,,,0,17,1,{},{},"))) << after.toStdString();

    // An audience user leaves with his own request.
    bob->request(KQTrs::TSAct_GOBocNmUserExtRm, {related, rm});
    // The hall is polled, as the request is checked by its effect and not by an answer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !inRoom(QStringLiteral("bob")); }, 3000));
    EXPECT_TRUE(inRoom(QStringLiteral("alice")));
}

TEST_F(LocalBroadcast, OnATimerTheGamePlaysOutByItself)
{
    // Replaces the server from SetUp, which steps on command, with one stepping every 20 ms. A
    // start and eight moves take about 200 ms, far below the 5000 allowed.
    start(20);
    auto bob = entered(QStringLiteral("bob"), QStringLiteral("dts_GOCrtVRBocLkOnRoom("));
    ASSERT_TRUE(bob->waitFor(QStringLiteral("dts_GORspBocGmOver(%1,Black wins by resignation,)").arg(rm), 5000));
    // Read from the server and not from bob's calls, since moves may have been played before he
    // entered.
    EXPECT_EQ(server->broadcast()->played(), 8);
    EXPECT_EQ(server->broadcast()->phase(), 3);
    EXPECT_EQ(server->hall().rooms.value(rm.toInt()).status, KQRoomStatus::Over);
}
