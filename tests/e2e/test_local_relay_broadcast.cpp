// Broadcasts made on relayed games of the three games, through clients built from the
// client's own protocol classes: a manager relays a game and names its commentator; the
// commentator makes the broadcast from the hall (his room opens with the game as it stands),
// a user enters it as the audience, and the operator's start, moves, take-back and end reach
// both broadcast rooms. Nobody else may make the broadcast, nor a second one on the same
// game, nor one on a room that is no relayed game of that kind. The finished games come back
// in their game's relayed-game and broadcast record lists, the broadcast's with the diagram
// posted.
#include "KQE2EPeerTest.h"

#include "cchess/CKQCCQiPu.h"
#include "chess/CKQICQiPu.h"
#include "go/CKQGoSGFInfo.h"

namespace {

struct Game
{
    const char* name;
    const char* bean; // the receiving bean's prefix in the calls
    KQTrs create, info, start, move, regret, over, save, auth, broadcast, diagram, vrgmList, bocList, vrgmRecord,
        bocRecord;
    QStringList info13;           // the game's information after the room number
    QStringList move1, move2;     // two moves after the room number, with both clocks
    QString move1Seen, move2Seen; // the move calls' values after the broadcast room
    const char* first;            // the first mover's name in the information
    friend void PrintTo(const Game& g, std::ostream* os) { *os << g.name; }
};

const Game kGames[] = {
    {"go",
     "dts_GO",
     KQTrs::TKQGONTAct_CrtVirGmRm,
     KQTrs::TKQGONTAct_UpVirGmInfo,
     KQTrs::TKQGONTAct_VirRmGmStart,
     KQTrs::TKQGONTAct_VirGmGoStone,
     KQTrs::TKQGONTAct_VirGmRegret,
     KQTrs::TKQGONTAct_VirRmGmOver,
     KQTrs::TKQAct_VRSVQP,
     KQTrs::TKQAct_VRAUTHBOC,
     KQTrs::TSAct_GOBocCrtRM,
     KQTrs::TSAct_GOBocVryDgm,
     KQTrs::TSAct_GOVRGmQPList,
     KQTrs::TSAct_GOBocQPList,
     KQTrs::TSAct_GOQPPCVRGmQPInfo,
     KQTrs::TSAct_GOQPPCBocQPInfo,
     {"Honinbo", "f1", "9d", "Meijin", "f2", "8d", "Title match", "3600", "60", "3", "6.5", "Round 1"},
     {"1", "3", "3", "3590", "3", "3600", "3"},
     {"2", "15", "15", "3590", "3", "3580", "3"},
     "3,3,1,3590,3,3600,3",
     "15,15,2,3590,3,3580,3",
     "Honinbo"},
    {"cchess",
     "dts_CC",
     KQTrs::TKQAct_CCCrtVRGmRm,
     KQTrs::TKQAct_CCUpVRGmInfo,
     KQTrs::TKQAct_CCVRRmGmStart,
     KQTrs::TKQAct_CCVRGmGoStone,
     KQTrs::TKQAct_CCVRGmRegret,
     KQTrs::TKQAct_CCVRRmGmOver,
     KQTrs::TKQAct_CCVRSVQP,
     KQTrs::TKQAct_CCVRAUTHBOC,
     KQTrs::TSAct_CCBocCrtRM,
     KQTrs::TSAct_CCBocVryDgm,
     KQTrs::TSAct_CCVRGmQPList,
     KQTrs::TSAct_CCBocQPList,
     KQTrs::TSAct_CCQPPCVRGmQPInfo,
     KQTrs::TSAct_CCQPPCBocQPInfo,
     {"Li Red", "f1", "GM", "Wang Black", "f2", "IM", "Cup final", "3600", "30", "60", "3", "Board 1"},
     {"7", "7", "4", "7", "3590", "3", "3600", "3"},
     {"7", "0", "6", "2", "3590", "3", "3580", "3"},
     "7,7,4,7,3590,3,3600,3",
     "7,0,6,2,3590,3,3580,3",
     "Li Red"},
    {"ichess",
     "dts_IC",
     KQTrs::TKQAct_ICCrtVRGmRm,
     KQTrs::TKQAct_ICUpVRGmInfo,
     KQTrs::TKQAct_ICVRRmGmStart,
     KQTrs::TKQAct_ICVRGmGoStone,
     KQTrs::TKQAct_ICVRGmRegret,
     KQTrs::TKQAct_ICVRRmGmOver,
     KQTrs::TKQAct_ICVRSVQP,
     KQTrs::TKQAct_ICVRAUTHBOC,
     KQTrs::TSAct_ICBocCrtRM,
     KQTrs::TSAct_ICBocVryDgm,
     KQTrs::TSAct_ICVRGmQPList,
     KQTrs::TSAct_ICBocQPList,
     KQTrs::TSAct_ICQPPCVRGmQPInfo,
     KQTrs::TSAct_ICQPPCBocQPInfo,
     {"Anna White", "f1", "GM", "Boris Black", "f2", "IM", "Open, round 5", "5400", "30", "60", "1", "Board 2"},
     {"4", "6", "4", "4", "0", "5390", "1", "5400", "1"},
     {"4", "1", "4", "3", "0", "5390", "1", "5380", "1"},
     "4,6,4,4,0,5390,1,5400,1",
     "4,1,4,3,0,5390,1,5380,1",
     "Anna White"},
};

class RelayBroadcast : public TKQE2EPeerTest, public ::testing::WithParamInterface<Game>
{
protected:
    void SetUp() override
    {
        options.contestManagers = {QStringLiteral("boss")};
        start();
    }
    // The call's name for this game's bean.
    static QString call(const char* name) { return QLatin1String(GetParam().bean) + QLatin1String(name); }
    // The first value of the first call starting with prefix.
    static QString firstValue(const TKQE2EPeer& p, const QString& prefix)
    {
        const QStringList c = p.callsStartingWith(prefix);
        return c.isEmpty() ? QString() : c.first().mid(prefix.size()).section(u',', 0, 0).section(u')', 0, 0);
    }
    static QStringList with(const QString& first, const QStringList& rest) { return QStringList{first} + rest; }
};

} // namespace

TEST_P(RelayBroadcast, TheCommentatorsBroadcastFollowsTheRelayedGame)
{
    const Game& g = GetParam();
    auto boss = login(QStringLiteral("boss"));
    auto bob = login(QStringLiteral("bob"));
    auto carol = login(QStringLiteral("carol"));
    auto dave = login(QStringLiteral("dave"));

    boss->request(g.create, {"Final relay", ""});
    ASSERT_TRUE(boss->waitFor(call("RspCrtVRGmRm("))) << joined(boss->calls);
    const QString rm = firstValue(*boss, call("RspCrtVRGmRm("));
    boss->request(g.info, with(rm, g.info13));
    ASSERT_TRUE(boss->waitFor(call("RspUPVRGmInfo(") + rm + ",T)")) << joined(boss->calls);
    boss->request(g.start, {rm});
    ASSERT_TRUE(boss->waitFor(call("RspVRGmStart(") + rm + ",T)")) << joined(boss->calls);
    boss->request(g.move, with(rm, g.move1));

    // Before the operator names him, the commentator may not make the broadcast; nor may
    // anyone else afterwards, and a room that is no relayed game is none to broadcast.
    bob->request(g.broadcast, {rm, "0", "", "0", ""});
    EXPECT_TRUE(bob->waitFor("opt_Error(-1,9010)")) << joined(bob->calls);
    boss->request(g.auth, {rm, "bob"});
    ASSERT_TRUE(boss->waitFor(call("RspVRGmAuzhBocUsid(") + rm + ",bob)")) << joined(boss->calls);
    dave->request(g.broadcast, {rm, "0", "", "0", ""});
    EXPECT_TRUE(dave->waitFor("opt_Error(-1,9010)")) << joined(dave->calls);
    bob->request(g.broadcast, {"99999", "0", "", "0", ""});
    EXPECT_TRUE(bob->waitFor("opt_Error(-1,9004)")) << joined(bob->calls);
    EXPECT_TRUE(server->relayBroadcastRooms().isEmpty());

    // The commentator's room opens on the game as it stands: running, one move played.
    bob->request(g.broadcast, {rm, "0", "Live from the final", "0", ""});
    ASSERT_TRUE(bob->waitFor(call("CrtVRBocRoom(") + rm + ",")) << joined(bob->calls);
    ASSERT_EQ(server->relayBroadcastRooms().size(), 1);
    const QString boc = QString::number(server->relayBroadcastRooms().first());
    const QString opened = bob->callsStartingWith(call("CrtVRBocRoom(")).first();
    EXPECT_TRUE(opened.startsWith(call("CrtVRBocRoom(") + rm + u',' + boc + u',')) << opened.toStdString();
    EXPECT_TRUE(opened.contains(QLatin1String(g.first))) << opened.toStdString();
    EXPECT_EQ(server->hall().rooms.value(boc.toInt()).msg, QStringLiteral("Live from the final"));
    // A second broadcast of the same game is refused.
    bob->request(g.broadcast, {rm, "0", "", "0", ""});
    EXPECT_TRUE(bob->waitFor("opt_Error(-1,9012)")) << joined(bob->calls);
    EXPECT_EQ(server->relayBroadcastRooms().size(), 1);

    // The audience enters from the hall: the commentator and the move played.
    carol->request(KQTrs::TKQGONTAct_RMEnterRM, {boc, ""});
    ASSERT_TRUE(carol->waitFor(call("CrtVRBocLkOnRoom(") + rm + u',' + boc + u',')) << joined(carol->calls);
    EXPECT_TRUE(carol->callsStartingWith(call("CrtVRBocLkOnRoom(")).first().contains(QLatin1String(",bob,")));

    // The operator's next move, a take-back and the move again reach both rooms.
    boss->request(g.move, with(rm, g.move2));
    boss->request(g.regret, {rm});
    boss->request(g.move, with(rm, g.move2));
    for (TKQE2EPeer* p : {bob.get(), carol.get()}) {
        ASSERT_TRUE(p->waitFor(call("RspBOCRegtOne(") + boc + u')')) << joined(p->calls);
        EXPECT_EQ(p->callsStartingWith(call("RspBOCGoStep(") + boc + u',' + g.move2Seen + u')').size(), 2)
            << joined(p->calls);
    }
    // Only the audience gets the first move again: the commentator's room opened with it.
    EXPECT_TRUE(bob->callsStartingWith(call("RspBOCGoStep(") + boc + u',' + g.move1Seen + u')').isEmpty());
    // A diagram on the commentary board, then the game's end.
    bob->request(g.diagram, {boc, "2", "bob", "variation", "", "A try"});
    EXPECT_TRUE(carol->waitFor(call("RspBOCMngScmDgm(") + boc)) << joined(carol->calls);
    boss->request(g.over, {rm, "1-0", "", "1"});
    for (TKQE2EPeer* p : {bob.get(), carol.get()})
        EXPECT_TRUE(p->waitFor(call("RspBocGmOver(") + boc + ",1-0,")) << joined(p->calls);
    EXPECT_EQ(server->broadcastOfRoom(boc.toInt())->played(), 2);
    boss->request(g.save, {rm});
    ASSERT_TRUE(boss->waitFor(call("RspVRGmSvQP(") + rm + ",T)")) << joined(boss->calls);

    // Both lists hold the game; a search for a player who never played finds nothing.
    const QString first = QLatin1String(g.first);
    for (const KQTrs list : {g.vrgmList, g.bocList}) {
        dave->calls.clear();
        dave->request(list, {"1004", first, "-102", "0"});
        dave->request(list, {"1004", "Nobody", "-102", "0"});
        const QString reply = list == g.vrgmList ? call("RspVRGmQPList(-102,") : call("RspBocQPList(-102,");
        ASSERT_TRUE(QTest::qWaitFor([&] { return dave->callsStartingWith(reply).size() == 2; })) << joined(dave->calls);
        const QStringList pages = dave->callsStartingWith(reply);
        EXPECT_TRUE(pages[0].contains(first + u'/')) << pages[0].toStdString();
        EXPECT_TRUE(pages[0].contains(QLatin1String("/1-0/"))) << pages[0].toStdString();
        EXPECT_EQ(pages[1], reply + "{})");
    }
    // One of each record: the moves played, and the broadcast's with its diagram.
    ASSERT_EQ(server->relayRecords().size(), 2);
    for (const KQTrs one : {g.vrgmRecord, g.bocRecord}) {
        const bool isBoc = one == g.bocRecord;
        const TKQLocalRelayRecord* kept = nullptr;
        for (const TKQLocalRelayRecord& r : server->relayRecords().all())
            if (r.broadcast == isBoc)
                kept = &r;
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->diagrams.size(), isBoc ? 1u : 0u);
        dave->calls.clear();
        dave->request(one, {"-102", kept->id});
        ASSERT_TRUE(dave->waitFor(call(isBoc ? "RspBocQPInfo(-102," : "RspVRGmQPInfo(-102,"))) << joined(dave->calls);
        // The record's own id finds it in its list.
        dave->calls.clear();
        dave->request(isBoc ? g.bocList : g.vrgmList, {"1002", kept->id, "-102", "0"});
        const QString idPage = call(isBoc ? "RspBocQPList(-102,{<" : "RspVRGmQPList(-102,{<") + kept->id + u'/';
        EXPECT_TRUE(dave->waitFor(idPage)) << joined(dave->calls);
        int moves = -1;
        if (QLatin1String(g.name) == QLatin1String("go")) {
            TKQGoSGFInfo sgf;
            ASSERT_EQ(sgf.loadFromString(kept->text, false), 1) << kept->text.toStdString();
            moves = int(sgf.stone_id.size());
            EXPECT_EQ(sgf.game_black, first);
            EXPECT_EQ(sgf.game_white, QStringLiteral("Meijin"));
            EXPECT_EQ(kept->moves, 2);
        } else if (QLatin1String(g.name) == QLatin1String("ichess")) {
            TKQICQiPu qp;
            qp.loadFromString(kept->text);
            moves = int(qp.stone_id.size());
            EXPECT_EQ(qp.game_white, first);
        } else {
            TKQCCQiPu qp;
            qp.loadFromString(kept->text);
            moves = int(qp.stone_id.size());
            EXPECT_EQ(qp.game_red, first);
        }
        EXPECT_EQ(moves, 2);
    }

    // Dissolving the relayed room takes its broadcast from the hall.
    boss->request(g.create == KQTrs::TKQGONTAct_CrtVirGmRm ? KQTrs::TKQAct_EXTVRDELRM
                  : g.create == KQTrs::TKQAct_CCCrtVRGmRm  ? KQTrs::TKQAct_CCEXTVRDELRM
                                                           : KQTrs::TKQAct_ICEXTVRDELRM,
                  {rm});
    EXPECT_TRUE(carol->waitFor("dRec_Grl_RoomDestroy(" + boc + ")")) << joined(carol->calls);
    EXPECT_TRUE(server->relayBroadcastRooms().isEmpty());
}

TEST_P(RelayBroadcast, ABroadcastBeforeTheStartFollowsTheInformationAndTheStartNotAGameOver)
{
    const Game& g = GetParam();
    auto boss = login(QStringLiteral("boss"));
    auto bob = login(QStringLiteral("bob"));
    boss->request(g.create, {"Tomorrow's final", ""});
    ASSERT_TRUE(boss->waitFor(call("RspCrtVRGmRm("))) << joined(boss->calls);
    const QString rm = firstValue(*boss, call("RspCrtVRGmRm("));
    boss->request(g.auth, {rm, "bob"});
    ASSERT_TRUE(boss->waitFor(call("RspVRGmAuzhBocUsid(") + rm + ",bob)")) << joined(boss->calls);

    // Made before the start, the broadcast shows the information alone, then follows it.
    bob->request(g.broadcast, {rm, "0", "", "0", ""});
    ASSERT_TRUE(bob->waitFor(call("CrtVRBocRoom(") + rm + ",")) << joined(bob->calls);
    const QString boc = QString::number(server->relayBroadcastRooms().value(0));
    EXPECT_EQ(server->broadcastOfRoom(boc.toInt())->phase(), 1);
    boss->request(g.info, with(rm, g.info13));
    ASSERT_TRUE(bob->waitFor(call("RspBOCGmInfoChange(") + boc + u',' + g.info13.join(u',') + u')'))
        << joined(bob->calls);
    boss->request(g.start, {rm});
    EXPECT_TRUE(bob->waitFor(call("RspBOCGmStart(") + boc + u')')) << joined(bob->calls);
    EXPECT_EQ(server->broadcastOfRoom(boc.toInt())->phase(), 2);

    // A relayed game that is over gets no broadcast.
    boss->request(g.create, {"Yesterday's final", ""});
    ASSERT_TRUE(QTest::qWaitFor([&] { return boss->callsStartingWith(call("RspCrtVRGmRm(")).size() == 2; }));
    const QString over = boss->callsStartingWith(call("RspCrtVRGmRm(")).last().section(u'(', 1).section(u')', 0, 0);
    boss->request(g.info, with(over, g.info13));
    boss->request(g.start, {over});
    boss->request(g.over, {over, "1-0", "", "1"});
    ASSERT_TRUE(boss->waitFor(call("RspVRGmOver(") + over + ",T)")) << joined(boss->calls);
    boss->request(g.auth, {over, "bob"});
    ASSERT_TRUE(boss->waitFor(call("RspVRGmAuzhBocUsid(") + over + ",bob)")) << joined(boss->calls);
    bob->request(g.broadcast, {over, "0", "", "0", ""});
    EXPECT_TRUE(bob->waitFor("opt_Error(-1,9013)")) << joined(bob->calls);
    EXPECT_EQ(server->relayBroadcastRooms().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(ThreeGames, RelayBroadcast, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });
