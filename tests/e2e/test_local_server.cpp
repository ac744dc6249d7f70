// The local server against the client's own protocol classes: login and the hall,
// two users meeting and playing a whole Go game with an onlooker, a lesson, faults
// on purpose, bad input, and the program itself with its message log.
#include "KQE2EPeer.h"
#include "kqserver/CKQLocalServer.h"
#include "kqserver/CKQLocalWire.h"
#include "go/CKQGoSGFInfo.h"

#include <QProcess>
#include <QTest>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString joined(const QStringList& l)
{
    return l.join(QStringLiteral("\n"));
}

class LocalServer : public ::testing::Test
{
protected:
    TKQLocalServerOptions options;
    std::unique_ptr<TKQLocalServer> server;
    QStringList log;

    void SetUp() override
    {
        options.gamePort = 0;
        options.udpPort = 0;
    }
    TKQLocalServer& start()
    {
        server = std::make_unique<TKQLocalServer>(options);
        server->setLog([this](const QString& line) { log << line; });
        QString error;
        EXPECT_TRUE(server->start(&error)) << error.toStdString();
        return *server;
    }
    std::unique_ptr<TKQE2EPeer> peer(const QString& account)
    {
        return std::make_unique<TKQE2EPeer>(server->gamePort(), account);
    }
    // a asks b for a Go game, b accepts, the rule (after the room number) is agreed and a
    // starts as black; the room number, empty when a step did not come.
    QString startGoGame(TKQE2EPeer& a, TKQE2EPeer& b, const QStringList& rule)
    {
        const QString an = a.ownUserId, bn = b.ownUserId;
        a.request(KQTrs::TKQGONTAct_GameApply, {bn});
        if (!b.waitFor("dotrs_RecGMApply(" + an + ")"))
            return QString();
        b.request(KQTrs::TKQGONTAct_GameApply_2, {"0", an});
        if (!a.waitFor("dotrs_RecGMResponse(0," + bn + ",F)"))
            return QString();
        a.request(KQTrs::TSAct_GmTpSel, {"2", bn});
        if (!a.waitFor("dotrs_CrtGameRoom("))
            return QString();
        const QString rm = a.callsStartingWith("dotrs_CrtGameRoom(").first().section(u'(', 1).section(u',', 0, 0);
        a.request(KQTrs::TKQGONTAct_GameArranger, QStringList{rm} + rule);
        if (!b.waitFor("dotrs_ShowGmReqDlg(" + rm + ","))
            return QString();
        b.request(KQTrs::TKQGONTAct_GameArranger, {"0", rm});
        if (!a.waitFor("dotrs_GMPlayOK(" + rm + ")"))
            return QString();
        a.request(KQTrs::TKQGONTAct_GameStart, {rm, an});
        return b.waitFor("dotrs_GMBegin(" + rm + "," + an + ",T)") ? rm : QString();
    }
    bool logHas(const QString& part) const
    {
        for (const QString& line : log)
            if (line.contains(part))
                return true;
        return false;
    }
};

TEST_F(LocalServer, LoginBringsTheOwnRecordSettingsHallListsAndTheEnd)
{
    start();
    auto alice = peer(QStringLiteral("alice"));
    ASSERT_TRUE(alice->login()) << joined(alice->calls).toStdString();
    const QStringList& c = alice->calls;
    ASSERT_GE(c.size(), 8);
    EXPECT_EQ(c[0], "dotrs_Login_SRtn(0,0)");
    EXPECT_EQ(c[1], "update_OwnUserInfo(<alice/alice>)");
    EXPECT_TRUE(c[2].startsWith("dRec_Grl_UserList(1,{<alice/alice>;")) << c[2].toStdString();
    EXPECT_TRUE(c[2].contains("<teacher1/Teacher>"));
    EXPECT_EQ(c[3], "dotrs_RspUserSetInfo(<T/T/T/T/T/T/T/T/T>)");
    // One room of every kind the hall shows: Go play, lesson, broadcast, record, both chess games.
    EXPECT_TRUE(c[4].startsWith("dRec_Grl_RoomList(")) << c[4].toStdString();
    for (const char* room : {"Open Go room", "Go game in progress", "Go lesson for beginners", "Broadcast of a title",
                             "Record room", "Chinese chess room", "Chess room"})
        EXPECT_TRUE(c[4].contains(QLatin1String(room))) << room;
    EXPECT_EQ(c[5], "dRec_Grl_UserList(3,{})");
    EXPECT_EQ(c[6], "dRec_Grl_UserList(2,{})");
    EXPECT_EQ(c[7], "dRec_GmRdy_UsCount(0,0,0)");
    // The login information ends with its end; what follows is the account's own news: his
    // group, his money, his contest scores and the contest area's lists and state.
    const qsizetype end = c.indexOf(QStringLiteral("dRec_Grl_LoginSussIfOver()"));
    ASSERT_GE(end, 8);
    for (qsizetype i = end + 1; i < c.size(); ++i)
        EXPECT_TRUE(c[i].startsWith(QLatin1String("dRec_GnGrp")) ||
                    c[i].startsWith(QLatin1String("dts_ZRMny_RspUserHold(alice,")) ||
                    c[i].startsWith(QLatin1String("dRec_IniScoreUs(alice,")) ||
                    c[i].startsWith(QLatin1String("dRec_ZRCnt_AllNowIfUsLogin(")) ||
                    c[i].startsWith(QLatin1String("dRec_ScrCnt_Active(")))
            << c[i].toStdString();
    EXPECT_TRUE(alice->callsStartingWith("opt_Error").isEmpty());

    // Heartbeat, machine id and the UDP keep-alive of the own id.
    alice->request(KQTrs::TKQNMACT_NMHeartBeat, {});
    EXPECT_TRUE(alice->waitFor("dts_RecServerHeartBeatInfo()"));
    alice->request(KQTrs::TSAct_UsCptId, {QStringLiteral("machine")});
    EXPECT_TRUE(alice->waitFor("dRec_Grl_UsCmptId(T)"));
    QUdpSocket udp;
    udp.writeDatagram(QByteArray("nobody"), QHostAddress::LocalHost, server->udpPort());
    EXPECT_FALSE(alice->cameWithin("dotrs_UDPOK", 200));
    udp.writeDatagram(QByteArray("alice"), QHostAddress::LocalHost, server->udpPort());
    EXPECT_TRUE(alice->waitFor("dotrs_UDPOK()"));

    // A second user appears in the first one's hall, and goes again.
    auto bob = peer(QStringLiteral("bob"));
    ASSERT_TRUE(bob->login());
    EXPECT_TRUE(alice->waitFor("dRec_Grl_UserLgInOrUpd(<bob/bob>)"));
    bob->logout();
    EXPECT_TRUE(alice->waitFor("dRec_Grl_UserLgOut(bob)"));
}

TEST_F(LocalServer, FriendsAndBlockedUsersAreKeptForTheNextLogin)
{
    start();
    {
        auto alice = peer(QStringLiteral("alice"));
        ASSERT_TRUE(alice->login()) << joined(alice->calls).toStdString();
        alice->calls.clear();
        // Brandt becomes a friend, the teacher blocked; an unknown user and herself change
        // nothing; a friend added twice stays one entry.
        alice->request(KQTrs::TKQGONTAct_USERADDFD, {QStringLiteral("sample02")});
        alice->request(KQTrs::TKQGONTAct_USERADDFD, {QStringLiteral("sample02")});
        alice->request(KQTrs::TKQGONTAct_USERADDFD, {QStringLiteral("nobody")});
        alice->request(KQTrs::TKQGONTAct_USERADDFD, {QStringLiteral("alice")});
        alice->request(KQTrs::TKQGONTAct_USERADDPS, {QStringLiteral("teacher1")});
        alice->request(KQTrs::TKQGONTAct_USERADDPS, {QStringLiteral("sample01")});
        alice->request(KQTrs::TKQGONTAct_USERDELPS, {QStringLiteral("sample01")});
        // The server answers in order: the heartbeat's answer comes after the others'.
        alice->request(KQTrs::TKQNMACT_NMHeartBeat, {});
        ASSERT_TRUE(alice->waitFor("dts_RecServerHeartBeatInfo()")) << joined(alice->calls).toStdString();
        alice->logout();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server->hall().users.value("alice").connected; }, 3000));
    EXPECT_EQ(server->hall().friends.value("alice"), QStringList{"sample02"});
    EXPECT_EQ(server->hall().blocked.value("alice"), QStringList{"teacher1"});
    // Her next login brings both lists back; another account's lists stay empty.
    auto again = peer(QStringLiteral("alice"));
    ASSERT_TRUE(again->login());
    const QStringList friends = again->callsStartingWith("dRec_Grl_UserList(3,");
    const QStringList blocked = again->callsStartingWith("dRec_Grl_UserList(2,");
    ASSERT_EQ(friends.size(), 1);
    ASSERT_EQ(blocked.size(), 1);
    EXPECT_TRUE(friends[0].contains("<sample02/Brandt>")) << friends[0].toStdString();
    EXPECT_FALSE(friends[0].contains("teacher1"));
    EXPECT_TRUE(blocked[0].contains("<teacher1/Teacher>")) << blocked[0].toStdString();
    EXPECT_FALSE(blocked[0].contains("sample01"));
    auto bob = peer(QStringLiteral("bob"));
    ASSERT_TRUE(bob->login());
    EXPECT_EQ(bob->callsStartingWith("dRec_Grl_UserList(3,"), QStringList{"dRec_Grl_UserList(3,{})"});
}

TEST_F(LocalServer, ScriptedRefusalsAndTakenNamesAreRefused)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("refused.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[REFUSED]\nmallory=3002\nbanned=3007\n");
    f.close();
    ASSERT_TRUE(options.readRefused(ini));
    EXPECT_FALSE(TKQLocalServerOptions().readRefused(dir.filePath("missing.ini")));
    TKQLocalServerOptions example;
    ASSERT_TRUE(example.readRefused(QStringLiteral(KQ_SOURCE_DIR "/tools/kqserver/refused.example.ini")));
    EXPECT_EQ(example.refused, (QMap<QString, qint32>{{"barred", 3007}, {"wrongpass", 3002}}));
    start();
    const struct
    {
        const char* account;
        const char* reply;
    } cases[] = {
        {"mallory", "dotrs_Login_SRtn(3002,0)"},
        {"banned", "dotrs_Login_SRtn(3007,0)"},
        {"sample01", "dotrs_Login_SRtn(3001,0)"}, // a sample user is logged in under that name
    };
    for (const auto& tc : cases) {
        auto p = peer(QString::fromLatin1(tc.account));
        EXPECT_FALSE(p->login(300)) << tc.account;
        EXPECT_EQ(p->calls, QStringList{QString::fromLatin1(tc.reply)}) << tc.account;
    }
}

TEST_F(LocalServer, TwoUsersMeetAndPlayAWholeGoGameWithAnOnlooker)
{
    start();
    auto alice = peer(QStringLiteral("alice"));
    auto bob = peer(QStringLiteral("bob"));
    auto carol = peer(QStringLiteral("carol"));
    ASSERT_TRUE(alice->login());
    ASSERT_TRUE(bob->login());
    ASSERT_TRUE(carol->login());

    // Hall chat goes out under the sender's own id, whatever id the line names.
    alice->request(KQTrs::TKQGONTAct_STRCHATMSG, {"-1", "carol", "hello"});
    EXPECT_TRUE(bob->waitFor("dotrs_ShowChatMsg(-1,alice,hello)")) << joined(bob->calls).toStdString();

    // Request, answer, game type: the server opens a play room for both.
    alice->request(KQTrs::TKQGONTAct_GameApply, {"bob"});
    ASSERT_TRUE(bob->waitFor("dotrs_RecGMApply(alice)"));
    bob->request(KQTrs::TKQGONTAct_GameApply_2, {"0", "alice"});
    ASSERT_TRUE(alice->waitFor("dotrs_RecGMResponse(0,bob,F)"));
    alice->request(KQTrs::TSAct_GmTpSel, {"2", "bob"});
    ASSERT_TRUE(alice->waitFor("dotrs_CrtGameRoom("));
    const QString opened = alice->callsStartingWith("dotrs_CrtGameRoom(").first();
    const QString rm = opened.section(u'(', 1).section(u',', 0, 0);
    EXPECT_EQ(opened, "dotrs_CrtGameRoom(" + rm + ",2,alice,bob)");
    EXPECT_TRUE(bob->waitFor(opened));

    // The rule: proposal, acceptance, start.
    alice->request(KQTrs::TKQGONTAct_GameArranger, {rm, "30", "30", "3", "2", "1", "19", "0", "0", "1", "0", "1"});
    ASSERT_TRUE(bob->waitFor("dotrs_ShowGmReqDlg(" + rm + ","));
    bob->request(KQTrs::TKQGONTAct_GameArranger, {"0", rm});
    ASSERT_TRUE(alice->waitFor("dotrs_GMPlayOK(" + rm + ")"));
    alice->request(KQTrs::TKQGONTAct_GameStart, {rm, "alice"});
    ASSERT_TRUE(bob->waitFor("dotrs_GMBegin(" + rm + ",alice,T)"));

    // Carol looks on: she gets the game so far, the players see her come in.
    carol->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    ASSERT_TRUE(carol->waitFor("dotrs_GoCrtLkOnGmRmSAT(" + rm + ","));
    EXPECT_TRUE(alice->waitFor("dotrs_UserEnterRoom(" + rm + ",carol)"));

    // The players' in-game heartbeat is taken without an answer.
    alice->request(KQTrs::TKQNMACT_GMHearBeat_2, {rm, "alice", "1800", "3"});

    // Moves, a pass, an undo refused; the onlooker sees each.
    alice->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "1", "3", "3", "1790", "3"});
    EXPECT_TRUE(bob->waitFor("dotrs_PlayGoStone(alice," + rm + ",3,3,1,1790,3)"));
    EXPECT_TRUE(carol->waitFor("net_LKONGoStone(" + rm + ",1790,3,3,3,1)"));
    bob->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "2", "15", "15", "1780", "3"});
    EXPECT_TRUE(alice->waitFor("dotrs_PlayGoStone(bob," + rm + ",15,15,2,1780,3)"));
    bob->request(KQTrs::TKQGONTAct_PlayRegret, {rm});
    EXPECT_TRUE(alice->waitFor("dotrs_GMRegRequest(" + rm + ")"));
    alice->request(KQTrs::TKQGONTAct_PlayRegret, {rm, "0"});
    EXPECT_TRUE(bob->waitFor("dotrs_GMRegResponse(" + rm + ",F)"));
    alice->request(KQTrs::TKQGONTAct_PlayPassOne, {rm, "1700", "3"});
    EXPECT_TRUE(bob->waitFor("dotrs_PlayPassOne(alice," + rm + ",1700,3)"));
    EXPECT_TRUE(carol->waitFor("net_LKONGoPass(" + rm + ",alice,1700,3)"));

    // The onlooker cannot play for them.
    carol->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "1", "9", "9", "100", "1"});
    EXPECT_FALSE(alice->cameWithin("dotrs_PlayGoStone(carol", 200));
    EXPECT_TRUE(logHas("ignored: a game message for a room the sender does not play in"));
    EXPECT_TRUE(logHas("recv alice 0:2100"));
    EXPECT_FALSE(logHas("operation 2100 is not served"));

    // Counting, its result and the agreement end the game.
    alice->request(KQTrs::TKQGONTAct_GMAPPCALC, {rm});
    EXPECT_TRUE(bob->waitFor("dotrs_GMAPPCalcReq(" + rm + ")"));
    bob->request(KQTrs::TKQGONTAct_GMAPPCALC, {rm, "1"});
    EXPECT_TRUE(alice->waitFor("dotrs_GMAPPCalcRsp(" + rm + ",T)"));
    alice->request(KQTrs::TKQGONTAct_GMCALCDEAD, {rm, "2", "15", "15"});
    EXPECT_TRUE(bob->waitFor("dotrs_GMCalcDeadStone(" + rm + ",15,15,2)"));
    EXPECT_TRUE(carol->waitFor("net_LKONStoneMarkDead(" + rm + ",15,15,2)"));
    alice->request(KQTrs::TKQGONTAct_GMCALCOVER, {rm});
    EXPECT_TRUE(bob->waitFor("dotrs_GMCalOVERReq(" + rm + ")"));
    alice->request(KQTrs::TKQGONTAct_GMCALResult, {rm, "alice", "B+30"});
    EXPECT_TRUE(bob->waitFor("dotrs_GMCalResultReq(" + rm + ",alice,B+30)"));
    EXPECT_TRUE(carol->waitFor("net_LKONCalcResult(" + rm + ",alice,B+30)"));
    bob->request(KQTrs::TKQGONTAct_GMCALAgreeRst, {rm});
    EXPECT_TRUE(alice->waitFor("dotrs_GMCalAgreeRst(" + rm + ")"));
    EXPECT_EQ(server->hall().rooms.value(rm.toInt()).status, KQRoomStatus::Over);
    EXPECT_EQ(server->hall().rooms.value(rm.toInt()).winner, "alice");

    // A late onlooker finds the finished game with its moves.
    auto dave = peer(QStringLiteral("dave"));
    ASSERT_TRUE(dave->login());
    dave->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    ASSERT_TRUE(dave->waitFor("dotrs_GoCrtLkOnGmRmOVR(" + rm + ","));
    const QString over = dave->callsStartingWith("dotrs_GoCrtLkOnGmRmOVR(").first();
    EXPECT_TRUE(over.contains(",alice,B+30,{<1/3/3>;<2/15/15>;<1/-1/-1>}")) << over.toStdString();

    // Leaving: the others in the room see it; the room goes when the last one leaves.
    carol->request(KQTrs::TKQGONTAct_RMEXITRM, {rm, "carol"});
    EXPECT_TRUE(alice->waitFor("dotrs_UserExitRoom(" + rm + ",carol)"));
    for (auto* p : {alice.get(), bob.get(), dave.get()})
        p->request(KQTrs::TKQGONTAct_RMEXITRM, {rm, p->ownUserId});
    EXPECT_TRUE(carol->waitFor("dRec_Grl_RoomDestroy(" + rm + ")"));
}

// The server's record of a game is the game played: an agreed take-back removes the
// last two moves, the komi is the rule's (here White gives Black 7 points) and both
// players' ranks are written.
TEST_F(LocalServer, RecordOfAGameKeepsTheMovesPlayedTheRulesKomiAndTheRanks)
{
    start();
    auto alice = peer(QStringLiteral("alice"));
    auto bob = peer(QStringLiteral("bob"));
    ASSERT_TRUE(alice->login() && bob->login());
    // A friendly game under the Japanese rule, 20 minutes, 3 take-backs, White gives Black 7.
    const QString rm = startGoGame(*alice, *bob, {"20", "30", "3", "2", "2", "19", "0", "3", "1", "7", "1"});
    ASSERT_FALSE(rm.isEmpty());

    // A watcher who comes before the first move sees the rule's 20 minutes on both clocks.
    auto carol = peer(QStringLiteral("carol"));
    ASSERT_TRUE(carol->login());
    carol->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    ASSERT_TRUE(carol->waitFor("dotrs_GoCrtLkOnGmRmSAT(" + rm + ","));
    EXPECT_TRUE(carol->callsStartingWith("dotrs_GoCrtLkOnGmRmSAT(").first().endsWith(",1200,1200,3,3)"))
        << carol->callsStartingWith("dotrs_GoCrtLkOnGmRmSAT(").first().toStdString();
    EXPECT_EQ(server->hall().users.value("carol").act, 2) << "watching";

    // The hall shows the room playing and both players at a game.
    const TKQLocalHall& hall = server->hall();
    EXPECT_EQ(hall.rooms.value(rm.toInt()).wireStatus(), 3);
    EXPECT_EQ(hall.users.value("alice").act, 3);
    EXPECT_EQ(hall.users.value("bob").act, 3);

    alice->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "1", "3", "3", "1790", "3"});
    ASSERT_TRUE(bob->waitFor("dotrs_PlayGoStone(alice," + rm + ",3,3,1,1790,3)"));
    bob->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "2", "15", "15", "1780", "3"});
    ASSERT_TRUE(alice->waitFor("dotrs_PlayGoStone(bob," + rm + ",15,15,2,1780,3)"));
    alice->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "1", "15", "3", "1770", "3"});
    ASSERT_TRUE(bob->waitFor("dotrs_PlayGoStone(alice," + rm + ",15,3,1,1770,3)"));
    // Bob takes back his move: alice agrees, his stone and hers after it go.
    bob->request(KQTrs::TKQGONTAct_PlayRegret, {rm});
    ASSERT_TRUE(alice->waitFor("dotrs_GMRegRequest(" + rm + ")"));
    alice->request(KQTrs::TKQGONTAct_PlayRegret, {rm, "1"});
    ASSERT_TRUE(bob->waitFor("dotrs_GMRegResponse(" + rm + ",T)"));
    bob->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "2", "16", "16", "1760", "3"});
    ASSERT_TRUE(alice->waitFor("dotrs_PlayGoStone(bob," + rm + ",16,16,2,1760,3)"));
    bob->request(KQTrs::TKQGONTAct_GMSurrender, {rm});
    ASSERT_TRUE(alice->waitFor("dotrs_GMSurrend("));

    EXPECT_EQ(hall.rooms.value(rm.toInt()).wireStatus(), 4) << "finished, not requesting";
    EXPECT_EQ(hall.users.value("alice").act, 1);

    const TKQLocalRecords& records = server->records();
    const TKQLocalRecord* rec = nullptr;
    for (const TKQLocalRecord* r : records.page(TKQLocalRecords::KeyUserId, "alice", 0))
        rec = rec ? rec : r;
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->moves, 2);
    EXPECT_TRUE(rec->sgf.contains(";B[dd];W[qq])")) << rec->sgf.toStdString();
    EXPECT_TRUE(rec->sgf.contains("KM[-7]")) << rec->sgf.toStdString();
    EXPECT_TRUE(rec->sgf.contains("BR[9K]") && rec->sgf.contains("WR[9K]")) << rec->sgf.toStdString();
    EXPECT_TRUE(rec->sgf.contains("RE[B+R]")) << rec->sgf.toStdString();

    EXPECT_EQ(TKQLocalRecords::komiOf(1, 0, 0), "3.75");
    EXPECT_EQ(TKQLocalRecords::komiOf(2, 0, 0), "6.5");
    EXPECT_EQ(TKQLocalRecords::komiOf(1, 3, 0), "0");
    EXPECT_EQ(TKQLocalRecords::komiOf(1, 0, 12), "-12");
}

TEST_F(LocalServer, UserCardShowsWhereTheUserIs)
{
    start();
    auto alice = peer(QStringLiteral("alice"));
    ASSERT_TRUE(alice->login());
    alice->request(KQTrs::TKQGONTAct_USERCLNINFO, {"1004", "Brandt", "2"}); // by nickname, at the positions page
    ASSERT_TRUE(alice->waitFor("dRec_Grl_UserClrInfo(sample02,Brandt,")) << joined(alice->calls).toStdString();
    EXPECT_TRUE(alice->callsStartingWith("dRec_Grl_UserClrInfo(").first().endsWith(",1,{<2/0/3/3>},2)"));
    // Each count row reads games, wins, losses, draws: 12 wins and 8 losses and a draw are 21 games.
    EXPECT_TRUE(alice->callsStartingWith("dRec_Grl_UserClrInfo(").first().contains(",21-12-8-1,"));
    alice->request(KQTrs::TKQGONTAct_USERCLNINFO, {"1001", "nobody", "1"});
    EXPECT_FALSE(alice->cameWithin("dRec_Grl_UserClrInfo(nobody", 200));
}

TEST_F(LocalServer, RefusedAndUnansweredRequestsOpenNoRoom)
{
    start();
    auto a = peer(QStringLiteral("alice"));
    auto b = peer(QStringLiteral("bob"));
    ASSERT_TRUE(a->login() && b->login());
    const qsizetype rooms = server->hall().rooms.size();
    a->request(KQTrs::TKQGONTAct_GameApply, {"sample01"}); // a sample user does not answer
    EXPECT_TRUE(a->waitFor("dotrs_RecGMResponse(2,sample01,F)"));
    a->request(KQTrs::TKQGONTAct_GameApply, {"bob"});
    ASSERT_TRUE(b->waitFor("dotrs_RecGMApply(alice)"));
    b->request(KQTrs::TKQGONTAct_GameApply_2, {"1", "alice"});
    EXPECT_TRUE(a->waitFor("dotrs_RecGMResponse(1,bob,F)"));
    a->request(KQTrs::TSAct_GmTpSel, {"2", "bob"});
    b->request(KQTrs::TKQGONTAct_GameApply_2, {"0", "alice"}); // no request is open any more
    EXPECT_FALSE(b->cameWithin("dotrs_CrtGameRoom", 200));
    EXPECT_EQ(server->hall().rooms.size(), rooms);
}

TEST_F(LocalServer, ResignationTimeOutAndDrawEndTheGame)
{
    start();
    const struct
    {
        const char* name;
        KQTrs byA;       // sent by the first player
        const char* atB; // what the second player receives
        bool bAgrees;    // the second player answers "1" with the same id
        const char* atA; // what the first player then receives
        bool secondWins; // else a draw
    } cases[] = {
        {"resign", KQTrs::TKQGONTAct_GMSurrender, "dotrs_GMSurrend(%1)", false, nullptr, true},
        {"time", KQTrs::TKQGONTAct_GMTimeFlow, "dotrs_GMTimeFlow(%1)", false, nullptr, true},
        {"draw", KQTrs::TKQGONTAct_GMOverStdOff, "dotrs_GMStdOffRequest(%1)", true, "dotrs_GMStdOffResponse(%1,T)",
         false},
    };
    for (const auto& tc : cases) {
        auto a = peer(QStringLiteral("first_%1").arg(tc.name));
        auto b = peer(QStringLiteral("second_%1").arg(tc.name));
        ASSERT_TRUE(a->login() && b->login());
        const QString rm = startGame(*a, *b);
        a->request(tc.byA, {rm});
        EXPECT_TRUE(b->waitFor(QString::fromLatin1(tc.atB).arg(rm))) << tc.name;
        if (tc.bAgrees) {
            b->request(tc.byA, {rm, "1"});
            EXPECT_TRUE(a->waitFor(QString::fromLatin1(tc.atA).arg(rm))) << tc.name;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return server->hall().rooms.value(rm.toInt()).status == KQRoomStatus::Over;
        })) << tc.name;
        EXPECT_EQ(server->hall().rooms.value(rm.toInt()).winner, tc.secondWins ? b->ownUserId : QString()) << tc.name;
    }
}

TEST_F(LocalServer, AFinishedGameMayBeReviewedTogether)
{
    start();
    auto a = peer(QStringLiteral("rev_a"));
    auto b = peer(QStringLiteral("rev_b"));
    ASSERT_TRUE(a->login() && b->login());
    const QString rm = startGame(*a, *b);
    // Before the end a review step is refused.
    a->request(KQTrs::TKQGONTAct_FPANGOPRES, {rm});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return logHas("ignored: a review step for a room without a finished game of the sender"); }));
    b->request(KQTrs::TKQGONTAct_GMSurrender, {rm});
    // The owner may open a review; its steps reach the other player.
    ASSERT_TRUE(a->waitFor("fupan_RecCanDiscuss(" + rm + ")")) << joined(a->calls).toStdString();
    a->request(KQTrs::TKQGONTAct_FPANDISCUSSBEGIN, {rm});
    EXPECT_TRUE(b->waitFor("fupan_RecToDiscuss(" + rm + ",T)")) << joined(b->calls).toStdString();
    a->request(KQTrs::TKQGONTAct_FPANGOJUMP, {rm, "3"});
    EXPECT_TRUE(b->waitFor("fupan_RecDSGoJump(" + rm + ",3)"));
    a->request(KQTrs::TKQGONTAct_FPANTOSDPOWER, {rm, "rev_b"});
    EXPECT_TRUE(b->waitFor("fupan_RecToOwnDiscuss(" + rm + ",rev_b)"));
    // The sender does not get his own step back.
    EXPECT_FALSE(a->cameWithin("fupan_RecDSGoJump", 200));
}

TEST_F(LocalServer, FinishedGamesAreKeptAsRecordsForTheRecordLists)
{
    start();
    auto a = peer(QStringLiteral("rec_a"));
    auto b = peer(QStringLiteral("rec_b"));
    ASSERT_TRUE(a->login() && b->login());
    const QString rm = startGame(*a, *b);
    a->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "1", "3", "3", "1790", "3"});
    ASSERT_TRUE(b->waitFor("dotrs_PlayGoStone(rec_a"));
    b->request(KQTrs::TKQGONTAct_PlayGoStone, {rm, "2", "15", "16", "1780", "3"});
    ASSERT_TRUE(a->waitFor("dotrs_PlayGoStone(rec_b"));
    a->request(KQTrs::TKQGONTAct_PlayPassOne, {rm, "1700", "3"});
    ASSERT_TRUE(b->waitFor("dotrs_PlayPassOne(rec_a"));
    a->request(KQTrs::TKQGONTAct_GMSurrender, {rm});
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->records().size() == 3; }));

    // The own list holds the game; the whole store is the two samples and it, newest first.
    a->request(KQTrs::TKQGONTAct_SGFLISTCLSRM, {"1001", "rec_a", "0", "0"});
    ASSERT_TRUE(a->waitFor("dts_GOSclRspQPLIST(rec_a,0,")) << joined(log).toStdString();
    const QList<const TKQLocalRecord*> own = server->records().page(TKQLocalRecords::KeyUserId, "rec_a", 0);
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own[0]->result, "W+R");
    // The list gives the result as the service's code, which the client shows in words.
    EXPECT_TRUE(a->callsStartingWith("dts_GOSclRspQPLIST(rec_a,0,").first().contains("/BM-/"))
        << a->callsStartingWith("dts_GOSclRspQPLIST(rec_a,0,").first().toStdString();
    const QList<const TKQLocalRecord*> all = server->records().page(TKQLocalRecords::KeyAll, QString(), 0);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0], own[0]);
    EXPECT_TRUE(server->records().page(TKQLocalRecords::KeyAll, QString(), 1).isEmpty());
    EXPECT_EQ(server->records().page(TKQLocalRecords::KeyNick, "Aoki", 0).size(), 2);
    // The sample games carry their players' levels as the hall has them, as the list's
    // level columns and the record's ranks show them.
    for (const TKQLocalRecord* r : server->records().page(TKQLocalRecords::KeyNick, "Aoki", 0)) {
        EXPECT_EQ(r->blackLevel, server->hall().users.value(r->blackId).level) << r->id.toStdString();
        EXPECT_EQ(r->whiteLevel, server->hall().users.value(r->whiteId).level) << r->id.toStdString();
        EXPECT_GT(r->blackLevel, 0) << r->id.toStdString();
        EXPECT_TRUE(r->sgf.contains("BR[") && r->sgf.contains("WR[")) << r->sgf.toStdString();
    }

    // The record itself reads back with its players, moves, pass and result.
    a->request(KQTrs::TKQGONTAct_SGFINFOCLSRM, {"0", own[0]->id});
    ASSERT_TRUE(a->waitFor("dts_GOSclRspQPINFO(0,"));
    QString text = a->callsStartingWith("dts_GOSclRspQPINFO(0,").first().mid(21);
    text.chop(1);
    TKQGoSGFInfo sgf;
    ASSERT_GT(sgf.loadFromString(text, false), 0) << text.toStdString();
    EXPECT_EQ(sgf.game_black, "rec_a");
    EXPECT_EQ(sgf.game_result, TKQGoSGFInfo::get_GMResultString(QStringLiteral("W+R"), 2))
        << "white won by resignation";
    ASSERT_EQ(sgf.stone_id.size(), 3);
    EXPECT_EQ(sgf.stone_id[1].pos_x, 15);
    EXPECT_EQ(sgf.stone_id[1].pos_y, 16);

    // A record that is not stored gets no answer.
    a->request(KQTrs::TKQGONTAct_SGFINFOCLSRM, {"0", "nothing"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas("ignored: a record that is not stored"); }));
}

// A record's result in the lists: the service's codes the client reads ("BC+" Black wins
// by a margin, "BM" by resignation, "BT" on time, "ST" a draw), from the records' own.
TEST(LocalRecords, ListsGiveTheServicesResultCodes)
{
    const struct
    {
        const char* sgf;
        const char* code;
        qint32 winner; // as the client reads the code: 1 black, 2 white, 3 a draw
    } cases[] = {
        {"B+0.5", "BC+0.5", 1}, {"W+3.5", "BC-3.5", 2}, {"B+R", "BM+", 1},  {"W+R", "BM-", 2},
        {"W+T", "BT-", 2},      {"0", "ST", 3},         {"B+", "NOUSE", 2}, {"", "NOUSE", 2},
    };
    // A broadcast says it in words.
    EXPECT_EQ(TKQLocalRecords::resultWords(QStringLiteral("B+R")), QStringLiteral("Black wins by resignation"));
    EXPECT_EQ(TKQLocalRecords::resultWords(QStringLiteral("W+3.5")), QStringLiteral("White wins by 3.5 points"));
    EXPECT_EQ(TKQLocalRecords::resultWords(QStringLiteral("0")), QStringLiteral("Draw"));
    for (const auto& c : cases) {
        const QString code = TKQLocalRecords::resultCode(QLatin1String(c.sgf));
        EXPECT_EQ(code, QLatin1String(c.code)) << c.sgf;
        EXPECT_EQ(TKQGoSGFInfo::get_GMBKResultInteger(code), c.winner) << c.sgf;
    }
}

TEST_F(LocalServer, LessonCommandsAndVoiceReachThePupilsOnly)
{
    start();
    auto teacher = peer(QStringLiteral("sensei"));
    auto pupil = peer(QStringLiteral("pupil"));
    ASSERT_TRUE(teacher->login() && pupil->login());
    teacher->request(KQTrs::TKQGONTAct_SCLCRTRoom, {"Evening lesson", "1", "0", ""});
    ASSERT_TRUE(teacher->waitFor("dotrs_CrtSchoolRoom("));
    const QString rm = teacher->callsStartingWith("dotrs_CrtSchoolRoom(").first().section(u'(', 1).section(u',', 0, 0);
    EXPECT_EQ(teacher->callsStartingWith("dotrs_CrtSchoolRoom(").first(), "dotrs_CrtSchoolRoom(" + rm + ",T)");

    pupil->request(KQTrs::TKQGONTAct_RMEnterRM, {rm, ""});
    ASSERT_TRUE(pupil->waitFor("dotrs_CrtStudyLookOnRM(" + rm + ",T,sensei,sensei,19,"))
        << joined(pupil->calls).toStdString();
    EXPECT_TRUE(teacher->waitFor("dotrs_CmUserToSCLRM(" + rm + ",pupil,0)"));

    teacher->request(KQTrs::TKQGONTAct_SCLGOSTONE, {rm, "1", "4", "4"});
    EXPECT_TRUE(pupil->waitFor("dotrs_SclLkOnRmGoStone(" + rm + ",4,4,1)"));
    teacher->request(KQTrs::TKQGONTAct_SCLLOADSGF, {rm, "1", "0", "(;GM[1])"});
    EXPECT_TRUE(pupil->waitFor("dotrs_SclLkOnRmLoadSGF(" + rm + ",(;GM[1])"));
    teacher->request(KQTrs::TSAct_SCL_OnOffHnd, {rm, "0"}); // hands forbidden
    EXPECT_TRUE(pupil->waitFor("doRsp_Scl_OnOffHnd(" + rm + ",F)"));
    pupil->request(KQTrs::TSAct_SCL_UsDoHnd, {rm, "1"});
    EXPECT_TRUE(teacher->waitFor("doRsp_Scl_UsDoHnd(" + rm + ",pupil,T)"));

    // Voice over the game connection, the bytes unchanged.
    const QByteArray voice("\x00\xff\x10voice", 8);
    teacher->sendRaw(KQWire::frame(0, 60, KQWire::Q(KQWire::I(rm.toInt()), KQWire::R(voice))));
    EXPECT_TRUE(pupil->waitFor("doNt_Rec_SoundData(" + rm + "," + QString::fromLatin1(voice.toHex()) + ")"));

    // A listener who chose UDP gets longer packets as bare datagrams at the keep-alive's address.
    QUdpSocket pupilUdp;
    ASSERT_TRUE(pupilUdp.bind(QHostAddress::LocalHost, 0));
    pupilUdp.writeDatagram(QByteArray("pupil"), QHostAddress::LocalHost, server->udpPort());
    ASSERT_TRUE(pupil->waitFor("dotrs_UDPOK()"));
    pupil->request(KQTrs::TSAct_ChgSdTp, {rm, "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas("reaches pupil by UDP"); }));
    const QByteArray frames(3 * 38, 'v'); // three voice frames
    teacher->sendRaw(KQWire::frame(0, 60, KQWire::Q(KQWire::I(rm.toInt()), KQWire::R(frames))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pupilUdp.hasPendingDatagrams(); }, 3000));
    QByteArray datagram(int(pupilUdp.pendingDatagramSize()), Qt::Uninitialized);
    pupilUdp.readDatagram(datagram.data(), datagram.size());
    EXPECT_EQ(datagram, frames);
    pupil->calls.clear();
    teacher->sendRaw(KQWire::frame(0, 60, KQWire::Q(KQWire::I(rm.toInt()), KQWire::R(voice))));
    EXPECT_TRUE(pupil->waitFor("doNt_Rec_SoundData(" + rm + "," + QString::fromLatin1(voice.toHex()) + ")"));

    // A pupil's board command reaches nobody.
    pupil->request(KQTrs::TKQGONTAct_SCLGOSTONE, {rm, "2", "5", "5"});
    EXPECT_FALSE(teacher->cameWithin("dotrs_SclLkOnRmGoStone", 200));
}

TEST_F(LocalServer, BadInputIsLoggedAndIgnored)
{
    start();
    auto alice = peer(QStringLiteral("alice"));
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, server->gamePort());
    ASSERT_TRUE(raw.waitForConnected(3000));
    // Before login; a frame that is no message; an operation nobody serves.
    raw.write(KQWire::frame(0, 902, KQWire::Q(KQWire::I(-1), KQWire::S("x"), KQWire::S("early"))));
    raw.write(QByteArray::fromHex("00000006fffe00010203"));
    alice->request(KQTrs::TKQGONTAct_Login, {"alias", "alice", "pw", "1", ""});
    ASSERT_TRUE(alice->waitFor("dRec_Grl_LoginSussIfOver"));
    alice->sendRaw(KQWire::frame(0, 55555, KQWire::N()));
    alice->sendRaw(KQWire::frame(0, 904, KQWire::S("not a room")));
    alice->sendRaw(KQWire::frame(0, 1, KQWire::I(7))); // a second login
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas("second login"); }));
    EXPECT_TRUE(logHas("ignored: operation 902 before login"));
    EXPECT_TRUE(logHas("no message, ignored"));
    EXPECT_TRUE(logHas("ignored: operation 55555 is not served"));
    EXPECT_TRUE(logHas("ignored: no such room"));
    EXPECT_EQ(raw.state(), QAbstractSocket::ConnectedState);

    // Bodies of every wrong shape for every operation served: each is dropped.
    using namespace KQWire;
    alice->calls.clear();
    for (const qint32 op : {1,   3,   4,   6,   20,  30,  60,  61,  110, 120,  140,  142,  201,  202, 500, 503,
                            601, 602, 605, 701, 702, 703, 704, 706, 708, 709,  712,  801,  802,  803, 804, 805,
                            806, 807, 808, 901, 902, 903, 904, 910, 990, 1001, 1002, 1012, 1015, 2100}) {
        alice->sendRaw(frame(0, op, N()));
        alice->sendRaw(frame(1, op, I(-7)));
        alice->sendRaw(frame(2, op, Q()));
        alice->sendRaw(frame(0, op, Q(S("x"), Q(N()), B(true))));
        alice->sendRaw(frame(0, op, Q(I(99999), I(3), Q(I(1)), S(""), S(""), Q(S("y")))));
    }
    alice->request(KQTrs::TKQNMACT_NMHeartBeat, {});
    EXPECT_TRUE(alice->waitFor("dts_RecServerHeartBeatInfo()"));
    alice->calls.clear();

    // An impossible length ends only that connection.
    raw.write(QByteArray::fromHex("7fffffff00"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return raw.state() == QAbstractSocket::UnconnectedState; }, 3000));
    EXPECT_TRUE(logHas("impossible frame length"));
    alice->request(KQTrs::TKQNMACT_NMHeartBeat, {});
    EXPECT_TRUE(alice->waitFor("dts_RecServerHeartBeatInfo()"));
    EXPECT_EQ(server->sessionCount(), 1);
}

TEST_F(LocalServer, FaultsOnPurpose)
{
    // Dropping at the login: no reply, the connection ends.
    options.dropAtOperation = 1;
    start();
    {
        auto p = peer(QStringLiteral("alice"));
        EXPECT_FALSE(p->login(300));
        EXPECT_TRUE(p->calls.isEmpty());
        EXPECT_EQ(p->socket.state(), QAbstractSocket::UnconnectedState);
    }
    // A garbled frame ahead of the reply is no message for the client; the login goes on.
    options.dropAtOperation = -1;
    options.garbleAtOperation = 1;
    start();
    {
        auto p = peer(QStringLiteral("alice"));
        EXPECT_TRUE(p->login());
        EXPECT_EQ(p->undecoded, 1);
    }
    // Silent: nothing ever comes back.
    options.garbleAtOperation = -1;
    options.silent = true;
    start();
    {
        auto p = peer(QStringLiteral("alice"));
        EXPECT_FALSE(p->login(300));
        EXPECT_TRUE(p->calls.isEmpty());
    }
    // Hostile texts reach the client as they are, for it to escape.
    options.silent = false;
    options.hostileTexts = true;
    start();
    {
        auto p = peer(QStringLiteral("alice"));
        ASSERT_TRUE(p->login());
        EXPECT_TRUE(p->callsStartingWith("dRec_Grl_UserList(1,").first().contains("<script>alert('nick')</script>"));
        EXPECT_TRUE(p->callsStartingWith("dRec_Grl_RoomList(").first().contains("onerror="));
        EXPECT_FALSE(p->callsStartingWith("dotrs_ShowChatMsg(-1,sample01,<script>").isEmpty());
    }
}

TEST_F(LocalServer, HallFilledForLoad)
{
    options.extraUsers = 45000;
    options.extraRooms = 500;
    start();
    EXPECT_EQ(server->hall().rooms.size(), 507);
    auto p = peer(QStringLiteral("alice"));
    ASSERT_TRUE(p->login(30000)); // 45,000 users take a while on a loaded machine
    // The all-users list stops short of the frame limit; the rest come one by one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return p->callsStartingWith("dRec_Grl_UserLgInOrUpd").size() == 5008; }, 30000));
    EXPECT_TRUE(p->callsStartingWith("dRec_Grl_RoomList(").first().contains("Load room 500"));
}

quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

TEST(LocalServerProgram, RunsWithItsLogAndHelp)
{
    QProcess help;
    help.start(QStringLiteral(KQ_SERVER_PROGRAM), {"--help"});
    ASSERT_TRUE(help.waitForFinished(5000));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().contains("not the service"));

    for (const QStringList& args : {QStringList{"--port", "seventy"}, QStringList{"--regame", "sometimes"}}) {
        QProcess bad;
        bad.start(QStringLiteral(KQ_SERVER_PROGRAM), args);
        ASSERT_TRUE(bad.waitForFinished(5000)) << args.join(' ').toStdString();
        EXPECT_EQ(bad.exitCode(), 2) << args.join(' ').toStdString();
    }

    const quint16 port = freePort();
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QStringLiteral(KQ_SERVER_PROGRAM),
                 {"--port", QString::number(port), "--udp-port", QString::number(freePort()), "--update-port", "0",
                  "--web-port", QString::number(freePort()), "--log"});
    ASSERT_TRUE(server.waitForStarted(5000));
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            out += server.readAll();
            return out.contains("game port");
        },
        5000))
        << out.toStdString();
    {
        TKQE2EPeer p(port, QStringLiteral("alice"));
        EXPECT_TRUE(p.login());
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            out += server.readAll();
            return out.contains("connection of alice closed");
        },
        3000));
    server.terminate();
    server.waitForFinished(3000);
    // One readable line per message; the password never shows.
    EXPECT_TRUE(out.contains("recv - 0:1 [\"alias\", \"alice\", \"***\", true, \"\"]")) << out.toStdString();
    EXPECT_TRUE(out.contains("send alice 1:1 [0, 0, 0]"));
    EXPECT_FALSE(out.contains("secret"));
}

// The log masks every password a request carries: the login's and a room's, on entering
// it and on creating a game, lesson or broadcast room of each game; nothing else is masked.
TEST(LocalServerLog, PasswordsAreMaskedInEveryRequestThatCarriesOne)
{
    using namespace KQWire;
    const QString pw = QStringLiteral("room-secret");
    struct Case
    {
        qint32 type, op;
        TKQSERObjectPtr body;
        const char* shown;
    };
    Case cases[] = {
        {0, 1, Q(S(QStringLiteral("alias")), S(QStringLiteral("alice")), S(pw), B(true), S(QStringLiteral(""))),
         R"(0:1 ["alias", "alice", "***", true, ""])"},
        {0, 904, Q(I(7), S(pw)), R"(0:904 [7, "***"])"},
        {0, 903, Q(S(QStringLiteral("game")), B(true), S(pw)), R"(0:903 ["game", true, "***"])"},
        {0, 1001, Q(S(QStringLiteral("lesson")), B(false), B(true), S(pw)), R"(0:1001 ["lesson", false, true, "***"])"},
        {0, 1120, Q(I(3), B(true), S(pw), B(true), S(pw)), R"(0:1120 [3, true, "***", true, "***"])"},
        {0, 20200, Q(S(QStringLiteral("cc")), B(true), S(pw)), R"(0:20200 ["cc", true, "***"])"},
        {0, 20210, Q(S(QStringLiteral("cc")), B(true), B(true), S(pw)), R"(0:20210 ["cc", true, true, "***"])"},
        {0, 21120, Q(I(3), B(true), S(pw), B(true), S(pw)), R"(0:21120 [3, true, "***", true, "***"])"},
        {0, 30200, Q(S(QStringLiteral("ic")), B(true), S(pw)), R"(0:30200 ["ic", true, "***"])"},
        {0, 30210, Q(S(QStringLiteral("ic")), B(true), B(true), S(pw)), R"(0:30210 ["ic", true, true, "***"])"},
        {0, 31120, Q(I(3), B(true), S(pw), B(true), S(pw)), R"(0:31120 [3, true, "***", true, "***"])"},
        // A reply with the same number and a request without a password stay as they are.
        {1, 903, Q(I(12)), "1:903 [12]"},
        {0, 902, Q(I(1), S(QStringLiteral("hello"))), R"(0:902 [1, "hello"])"},
    };
    for (auto& c : cases) {
        const TKQGONETSERMessage m(TKQGONETSERMessage::make(c.type, c.op, std::move(c.body))->create_NETMessage());
        const QString text = describe(m);
        EXPECT_EQ(text.toStdString(), c.shown);
        EXPECT_FALSE(text.contains(pw)) << text.toStdString();
    }
}

} // namespace

// The status number a room carries is the one the hall reads for its kind.
TEST(LocalRoom, StatusAsTheHallReadsItForEachKind)
{
    struct Case
    {
        qint32 type, status, wire;
    };
    const Case cases[] = {
        {KQRoomType::Game, KQRoomStatus::Waiting, 1},      {KQRoomType::Game, KQRoomStatus::Playing, 3},
        {KQRoomType::Game, KQRoomStatus::Over, 4},         {KQRoomType::Lesson, KQRoomStatus::Waiting, 1},
        {KQRoomType::Lesson, KQRoomStatus::Over, 2},       {KQRoomType::Broadcast, KQRoomStatus::Waiting, 1},
        {KQRoomType::Broadcast, KQRoomStatus::Playing, 2}, {KQRoomType::BroadcastCommentator, KQRoomStatus::Over, 3},
    };
    for (const Case& c : cases) {
        TKQLocalRoom r;
        r.type = c.type;
        r.status = c.status;
        EXPECT_EQ(r.wireStatus(), c.wire) << c.type << " " << c.status;
    }
}

// The hall's room list gives the players' levels in the room's game.
TEST(LocalRoom, ListsThePlayersLevelsInTheRoomsGame)
{
    QMap<QString, TKQLocalUser> users;
    users[QStringLiteral("ann")].level = 14;
    users[QStringLiteral("ann")].chessLevel = 5;
    users[QStringLiteral("ben")].level = 8;
    users[QStringLiteral("ben")].chessLevel = 2;
    struct Case
    {
        qint32 chess;
        const char *black, *white;
    };
    for (const Case& c : {Case{KQChessType::Go, "14", "8"}, Case{KQChessType::ChineseChess, "5", "2"},
                          Case{KQChessType::Chess, "5", "2"}}) {
        TKQLocalRoom r;
        r.chess = c.chess;
        r.black = QStringLiteral("ann");
        r.white = QStringLiteral("ben");
        const QString line = KQWire::describe(r.wire(users).get());
        EXPECT_TRUE(line.contains(
            QStringLiteral("\"%1\", 0, \"\", \"%2\"").arg(QLatin1String(c.black), QLatin1String(c.white))))
            << c.chess << " " << line.toStdString();
    }
}

// What a watcher who comes in is shown of the move under way: the seconds its side has used
// of it, counted from the move's start (the game's start, a move, an agreed take-back) and
// not while the clock waits for an answer.
TEST(LocalRoom, TheMoveUnderWayCountsFromItsStart)
{
    for (const qint32 chess : {KQChessType::ChineseChess, KQChessType::Chess}) {
        SCOPED_TRACE(chess);
        TKQLocalRoom r;
        r.chess = chess;
        r.startClocks();
        const qint32 full = r.mainLeft[0];
        EXPECT_EQ(r.moveUsedNow(), 0);
        r.clockSince -= 20000;
        EXPECT_EQ(r.mainLeftNow(0), full - 20);
        EXPECT_EQ(r.moveUsedNow(), 20);
        // A request: the clock waits, the move's seconds stay.
        r.clockWaitsForAnswer();
        r.clockSince -= 5000;
        EXPECT_EQ(r.moveUsedNow(), 20);
        // The answer: the clock goes on within the same move.
        r.clockRuns();
        r.clockSince -= 10000;
        EXPECT_EQ(r.moveUsedNow(), 30);
        // The move: the other side's move begins.
        r.mainLeft[0] = r.mainLeftNow(0);
        r.icMoves.push_back({4, 6, 4, 4, -1});
        r.ccMoves.push_back({1, 9, 2, 7});
        r.moveBegins();
        EXPECT_EQ(r.moveUsedNow(), 0);
    }
}
