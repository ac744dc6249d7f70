// The chess game flow beside a fake host (the answers to a game request, alike for both
// games, are in test_chess_flows.cpp): a room that cannot open (the arrangement flag
// cleared), the owner's start with a drawn colour, rematch questions (colours, game
// type, a room without a rival answered as refused, a refusal's line), the review's
// steps following the sent index and a player's return to a room already open.
#include "beans/CKQIChsTrsBean.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/KQChessFlowHostStandIn.h"
#include "shell/links/CKQIChsGameFlow.h"
#include "shell/links/CKQRoomDeliveries.h"

#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using Fixture = TKQChessFlowFixtureOf<KQIChsFlowGame, IKQIChsGameFlowHost, TKQIChsGameFlow>;
constexpr auto rule = &KQChessFlowRule<TKQIChsGameRuleInfo>;

} // namespace

// With no room for another tab the server is told the user leaves, and the arrangement
// flag does not stay set (which would answer every later invitation "busy").
TEST(IChsFlow, ARoomThatCannotOpenEndsTheArrangement)
{
    Fixture f;
    f.host.roomFree = false;
    f.flow.dotrs_CrtIChsGameRoom(5, 2, "test_mainid", "bob");
    EXPECT_FALSE(f.host.rsting);
    EXPECT_EQ(f.host.opened, 0);
}

TEST(IChsFlow, OwnerStartsWithTheDrawnColour)
{
    struct Case
    {
        qint32 proposed;
        int bit;
        QString first;
        qint32 ownerColour;
    };
    const Case cases[] = {{1, 0, "test_mainid", 1}, {2, 0, "bob", 2}, {0, 0, "test_mainid", 1}, {0, 1, "bob", 2}};
    for (const Case& c : cases) {
        Fixture f;
        f.host.bit = c.bit;
        f.flow.dotrs_CrtIChsGameRoom(5, 2, "test_mainid", "bob");
        ASSERT_TRUE(f.host.pendingConsult);
        f.host.pendingConsult(KQChessFlow::Agree, rule(c.proposed));
        f.port.sent.clear();
        f.flow.dotrs_IChsRecGmConsultResult(5, true);
        ASSERT_EQ(f.port.sent.size(), 1) << c.proposed << c.bit;
        EXPECT_EQ(f.port.sent[0].first, KQTrs::TKQAct_IChsGmStCol);
        EXPECT_EQ(f.port.sent[0].second, (QStringList{"5", c.first}));
        EXPECT_EQ(f.host.playRoom(5)->get_GmRule().stone_col, c.ownerColour);
        EXPECT_TRUE(f.host.playRoom(5)->is_InPlyGming());
    }
}

TEST(IChsFlow, RematchQuestions)
{
    struct Case
    {
        const char* name;
        qint32 colour, gameType; // the room's rule
        qint32 askedType;
        bool yes, owner;
        qint32 newColour;
        KQTrs answer;
        QString flag;
    };
    const Case cases[] = {
        {"owner agrees, colours swap", 1, 2, 2, true, true, 2, KQTrs::TKQAct_ICHSOwnerReGm, "1"},
        {"rival agrees", 2, 2, 2, true, false, 1, KQTrs::TKQAct_ICHSRivalReGm, "1"},
        {"a drawn colour gives black", 0, 2, 2, true, true, 2, KQTrs::TKQAct_ICHSOwnerReGm, "1"},
        {"other game type", 1, 2, 1, true, true, 2, KQTrs::TKQAct_ICHSOwnerReGm, "1"},
        {"refused", 1, 2, 2, false, false, 1, KQTrs::TKQAct_ICHSRivalReGm, "0"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.host.yes = c.yes;
        TFrameICHSPlayRoom* room = f.host.openPlayRoom(7);
        room->add_Mainuser(c.owner ? "test_mainid" : "bob", c.owner ? "bob" : "test_mainid");
        TKQIChsGameRuleInfo r = rule(c.colour);
        r.game_type = c.gameType;
        room->set_GmRule(r);
        f.flow.dotrs_IChsRecQyReGm(7, c.askedType);
        ASSERT_EQ(f.port.sent.size(), 1) << c.name;
        EXPECT_EQ(f.port.sent[0].first, c.answer) << c.name;
        EXPECT_EQ(f.port.sent[0].second, (QStringList{"7", c.flag})) << c.name;
        ASSERT_EQ(f.host.questions.size(), 1);
        EXPECT_EQ(f.host.questions[0],
                  c.askedType != c.gameType ? f.host.lang().MSG_REGM_COLGMTPCG : f.host.lang().MSG_REGM_BWTRS)
            << c.name;
        if (c.yes) {
            EXPECT_EQ(room->get_GmRule().stone_col, c.newColour) << c.name;
            EXPECT_EQ(room->get_GmRule().game_type, c.askedType) << c.name;
        } else {
            EXPECT_TRUE(room->get_ChallengerId().isEmpty()) << c.name;
        }
    }
    // A room whose rival left: the question is answered as refused, not left open.
    Fixture f;
    TFrameICHSPlayRoom* room = f.host.openPlayRoom(7);
    room->set_RMUserOwner("test_mainid");
    f.flow.dotrs_IChsRecQyReGm(7, 2);
    f.flow.dotrs_IChsRecQyReGm_CT(7, "test_mainid");
    EXPECT_TRUE(f.host.questions.isEmpty());
    ASSERT_EQ(f.port.sent.size(), 2);
    EXPECT_EQ(f.port.sent[0].first, KQTrs::TKQAct_ICHSOwnerReGm);
    EXPECT_EQ(f.port.sent[0].second, (QStringList{"7", "0"}));
    EXPECT_EQ(f.port.sent[1].first, KQTrs::TKQAct_ICHSOwnerReGm_CT);
    EXPECT_EQ(f.port.sent[1].second, (QStringList{"7", "0"}));
}

TEST(IChsFlow, RefusedRematchLeavesALineAndClearsTheRival)
{
    Fixture f;
    TFrameICHSPlayRoom* room = f.host.openPlayRoom(7);
    room->add_Mainuser("test_mainid", "bob");
    room->set_GmRule(rule(1));
    f.flow.dotrs_IChsRecRspReGm(7, false);
    EXPECT_TRUE(room->get_ChallengerId().isEmpty());
    ASSERT_FALSE(room->infoLines().isEmpty());
    EXPECT_TRUE(room->infoLines().last().startsWith(QStringLiteral("bob "))) << room->infoLines().last().toStdString();
    const qsizetype lines = room->infoLines().size();
    f.flow.dotrs_IChsRecRspReGm(7, false);
    EXPECT_EQ(room->infoLines().size(), lines) << "a second refusal does nothing";
    // Agreed: the owner starts the new game.
    room->add_Mainuser("test_mainid", "bob");
    f.port.sent.clear();
    f.flow.dotrs_IChsRecRspReGm(7, true);
    ASSERT_EQ(f.port.sent.size(), 1);
    EXPECT_EQ(f.port.sent[0].first, KQTrs::TKQAct_ICHSOwnerReqReGm);
    EXPECT_TRUE(room->is_InPlyGming());
}

// A lost step of the review does not leave the boards apart: every received step goes
// to the index the speaker sent.
TEST(IChsFlow, ReviewStepsFollowTheSentIndex)
{
    Fixture f;
    TFrameICHSPlayRoom* room = f.host.openPlayRoom(7);
    room->add_Mainuser("bob", "test_mainid");
    const auto step = [](QPoint from, QPoint to) {
        KQIC_MOVPOS m;
        m.src_pos = from;
        m.dst_pos = to;
        return m;
    };
    const QList<KQIC_MOVPOS> moves = {step(QPoint(4, 6), QPoint(4, 4)), step(QPoint(4, 1), QPoint(4, 3)),
                                      step(QPoint(6, 7), QPoint(5, 5)), step(QPoint(1, 0), QPoint(2, 2))};
    room->ini_RmInfo_OVR(rule(1), moves, "bob", "test_mainid", 3, 3, "WR+", "bob");
    f.flow.dts_IChsRecStartFP_FP(7);
    ASSERT_TRUE(room->is_Discuss());
    EXPECT_EQ(room->manager()->Index_QPStep, 4);
    // The step to 3 was lost; the step back to 2 still lands on 2.
    f.flow.dts_IChsRecBKOne_FP(7, 2);
    EXPECT_EQ(room->manager()->Index_QPStep, 2);
    f.flow.dts_IChsRecFD5_FP(7, 4);
    EXPECT_EQ(room->manager()->Index_QPStep, 4);
    f.flow.dts_IChsRecBK5_FP(7, 0);
    EXPECT_EQ(room->manager()->Index_QPStep, 0);
    f.flow.dts_IChsRecFDOne_FP(7, 1);
    EXPECT_EQ(room->manager()->Index_QPStep, 1);
    f.flow.dts_IChsRecFDED_FP(7, 4);
    EXPECT_EQ(room->manager()->Index_QPStep, 4);
    // A step for a room closed meanwhile changes nothing.
    f.flow.dts_IChsRecBKOne_FP(8, 3);
    EXPECT_EQ(room->manager()->Index_QPStep, 4);
}

// A player's own return to a room that is still open brings that room forward; no
// second tab opens.
TEST(IChsFlow, OwnReturnToAnOpenRoomOpensNoSecondTab)
{
    Fixture f;
    f.host.openPlayRoom(7);
    f.host.opened = 0;
    f.flow.dotrs_IChsUsCmBackToGmSelf({7, 300, 300, "test_mainid", "bob", false, 1, 0, rule(1), {}, {"bob"}});
    EXPECT_EQ(f.host.opened, 0);
    EXPECT_TRUE(f.host.playRoom(7)->is_InPlyGming());
    f.flow.dotrs_IChsUsCmBackToGmSelf({9, 300, 300, "test_mainid", "bob", false, 1, 0, rule(1), {}, {"bob"}});
    EXPECT_EQ(f.host.opened, 1);
}

// The play room's delivery: a chat line shows as the line made for the room's game.
TEST(IChsFlow, ThePlayRoomsDeliveryShowsAChatLine)
{
    struct TLines : IKQRoomChatLines
    {
        QString roomLine(const QString& u, const QString& m, qint32 c) const override
        {
            return u + ": " + m + " (" + QString::number(c) + ")";
        }
        QString roomLine(const QString& u, qint32 id, qint32 c) const override
        {
            return u + ": #" + QString::number(id) + " (" + QString::number(c) + ")";
        }
        QString hallLine(const QString&, const QString&) const override { return "hall"; }
        QString hallLine(const QString&, qint32) const override { return "hall"; }
    } lines;
    Fixture f;
    TFrameICHSPlayRoom* room = f.host.openPlayRoom(7);
    auto delivery = KQRoomDelivery(*room);
    delivery->chat("bob", QStringLiteral("hello"), lines);
    delivery->chat("bob", 20105, lines);
    EXPECT_TRUE(QTest::qWaitFor([&] { return room->chatText().contains(QStringLiteral("bob: #20105 (2)")); }, 5000))
        << room->chatText().toStdString();
    EXPECT_TRUE(room->chatText().contains(QStringLiteral("bob: hello (2)")));
}

// Leaving with games running: a room tells whether the own game runs there, and only a
// running own game is resigned.
TEST(IChsFlow, ThePlayRoomsDeliveryResignsOnlyARunningGame)
{
    Fixture f;
    std::vector<std::unique_ptr<IKQRoomDelivery>> rooms;
    for (qint32 rm : {7, 8, 9}) {
        TFrameICHSPlayRoom* room = f.host.openPlayRoom(rm);
        room->add_Mainuser("test_mainid", "bob");
        room->set_GmRule(rule(1));
        if (rm != 8) {
            room->set_RMType_GMPlay();
            room->set_GmStart();
        }
        rooms.push_back(KQRoomDelivery(*room));
    }
    EXPECT_EQ((QList<bool>{rooms[0]->ownGameRunning(), rooms[1]->ownGameRunning(), rooms[2]->ownGameRunning()}),
              (QList<bool>{true, false, true}));
    f.port.sent.clear();
    f.host.sentByRooms.clear();
    for (const auto& r : rooms)
        r->resign();
    EXPECT_EQ(f.host.sentByRooms, (QList<QPair<qint32, QStringList>>{{qint32(KQTrs::TKQAct_IChsGmSurrender), {"7"}},
                                                                     {qint32(KQTrs::TKQAct_IChsGmSurrender), {"9"}}}));
}

// A referee's verdict ends the game: 3 a draw, 1 black wins, any other white wins.
TEST(IChsFlow, RefereeVerdicts)
{
    const std::pair<qint32, const char*> cases[] = {{3, "SJT"}, {1, "WJ-"}, {2, "WJ+"}, {0, "WJ+"}};
    for (const auto& [verdict, result] : cases) {
        Fixture f;
        TFrameICHSPlayRoom* room = f.host.openPlayRoom(7);
        room->add_Mainuser("test_mainid", "bob");
        room->set_GmRule(rule(1));
        room->set_RMType_GMPlay();
        room->set_GmStart();
        f.flow.dts_IChsGMRMNtMngResult(7, verdict);
        EXPECT_FALSE(room->is_InGaming()) << verdict;
        EXPECT_EQ(room->result(), QString::fromLatin1(result)) << verdict;
        // A verdict for a room that is not open changes nothing.
        f.flow.dts_IChsGMRMNtMngResult(8, verdict);
    }
}
