// The Chinese-chess game flow beside a fake host: the invitation's text, the colours of a
// proposal turned to the local side, the owner's start with a drawn colour and the first
// mover, and the answer to the own proposal (the answers to a game request, alike for
// both games, are in test_chess_flows.cpp).
#include "beans/CKQCChsTrsBean.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/KQChessFlowHostStandIn.h"
#include "shell/links/CKQCChsGameFlow.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using Fixture = TKQChessFlowFixtureOf<KQCChsFlowGame, IKQCChsGameFlowHost, TKQCChsGameFlow>;
constexpr auto rule = &KQChessFlowRule<TKQCChsGameRuleInfo>;

} // namespace

// The invitation names the asker, his level and each count with its word, apart.
TEST(CChsFlow, TheInvitationSaysWhoAsksInWordsApart)
{
    Fixture f;
    TKQGoUserInfo& bob = *f.host.users.at(QStringLiteral("bob"));
    bob.us_cchs_wins = 3;
    bob.us_cchs_fails = 2;
    f.flow.dotrs_CChsRecGMApply(QStringLiteral("bob"));
    const TKQGOLangDic& L = f.host.lang();
    const QString counts = QStringLiteral(", ") + L.USER_WINCT + QStringLiteral(": 3, ") + L.USER_FAILCT +
                           QStringLiteral(": 2) ") + L.MSG_GAMEAPPLY.trimmed();
    EXPECT_TRUE(f.host.invitationText.startsWith(QStringLiteral("bob ("))) << f.host.invitationText.toStdString();
    EXPECT_TRUE(f.host.invitationText.endsWith(counts)) << f.host.invitationText.toStdString();
}

TEST(CChsFlow, ProposalColoursStartAndFirstMover)
{
    EXPECT_EQ(KQChessFlow::turnColour(1), 2);
    EXPECT_EQ(KQChessFlow::turnColour(2), 1);
    EXPECT_EQ(KQChessFlow::turnColour(0), 0);
    struct Case
    {
        qint32 proposed; // the colour in the owner's proposal (the owner's side)
        int bit;
        QString first;
        qint32 ownerColour;
    };
    const Case cases[] = {{1, 0, "test_mainid", 1}, {2, 0, "bob", 2}, {0, 0, "test_mainid", 1}, {0, 1, "bob", 2}};
    for (const Case& c : cases) {
        Fixture f;
        f.host.bit = c.bit;
        // The local user owns the room; the first proposal goes out, bob agrees.
        f.flow.dotrs_CrtCChsGameRoom(5, 2, "test_mainid", "bob");
        ASSERT_TRUE(f.host.pendingConsult);
        EXPECT_TRUE(f.host.lastAsk.firstShow);
        f.host.pendingConsult(KQChessFlow::Agree, rule(c.proposed));
        ASSERT_EQ(f.port.sent.size(), 1);
        EXPECT_EQ(f.port.sent[0].first, KQTrs::TKQAct_CChsGmConsult);
        EXPECT_EQ(f.port.sent[0].second.last(), QString::number(c.proposed));
        f.port.sent.clear();
        f.flow.dotrs_CChsRecGmConsultResult(5, true);
        ASSERT_EQ(f.port.sent.size(), 1) << c.proposed << c.bit;
        EXPECT_EQ(f.port.sent[0].first, KQTrs::TKQAct_CChsGmStCol);
        EXPECT_EQ(f.port.sent[0].second, (QStringList{"5", c.first}));
        TFrameCCHSPlayRoom* room = f.host.playRoom(5);
        EXPECT_TRUE(room->is_InPlyGming());
        EXPECT_EQ(room->get_GmRule().stone_col, c.ownerColour);
    }
}

TEST(CChsFlow, ChallengerTurnsTheReceivedColourAndRefusalEndsTheArrangement)
{
    Fixture f;
    f.flow.dotrs_CrtCChsGameRoom(5, 2, "bob", "test_mainid");
    EXPECT_FALSE(f.host.pendingConsult) << "only the owner proposes";
    f.flow.dotrs_CChsRecGmConsult(5, rule(1));
    ASSERT_TRUE(f.host.pendingConsult);
    f.host.pendingConsult(KQChessFlow::Agree, rule(0));
    EXPECT_EQ(f.host.playRoom(5)->get_GmRule().stone_col, 2) << "the owner's red is the challenger's black";
    ASSERT_EQ(f.port.sent.size(), 1);
    EXPECT_EQ(f.port.sent[0].second, (QStringList{"0", "5"}));
    // The owner's start names the first mover: the owner.
    f.flow.dotrs_CChsRecStCol(5, "bob");
    EXPECT_TRUE(f.host.playRoom(5)->is_InPlyGming());
    EXPECT_FALSE(f.host.playRoom(5)->manager()->Game_Turn);
    // Another room whose proposal is refused: the arrangement ends.
    f.host.rsting = true;
    f.flow.dotrs_CrtCChsGameRoom(6, 2, "bob", "test_mainid");
    f.flow.dotrs_CChsRecGmConsult(6, rule(0));
    f.port.sent.clear();
    f.host.pendingConsult(KQChessFlow::Refuse, rule(0));
    EXPECT_EQ(f.port.sent[0].second, (QStringList{"1", "6"}));
    EXPECT_FALSE(f.host.rsting);
    EXPECT_EQ(f.host.playRoom(6)->get_RoomType(), KQRoomKind::LookOn);
}

TEST(CChsFlow, GameTypeAfterAnAcceptedRequest)
{
    struct Case
    {
        bool candbscr, areaAllows;
        int chosen;
        QString sent;
        int asked;
    };
    const Case cases[] = {
        {false, true, 1, "2", 0}, {true, false, 1, "2", 0}, {true, true, 1, "1", 1}, {true, true, 2, "2", 1}};
    for (const Case& c : cases) {
        Fixture f;
        f.host.doubleScore = c.areaAllows;
        f.host.typeChosen = c.chosen;
        f.flow.dotrs_CChsRecGMResponse(0, "bob", c.candbscr);
        ASSERT_EQ(f.port.sent.size(), 1);
        EXPECT_EQ(f.port.sent[0].first, KQTrs::TSAct_GmTpSel_CC);
        EXPECT_EQ(f.port.sent[0].second, (QStringList{c.sent, "bob"}));
        EXPECT_EQ(f.host.typeAsked, c.asked);
        EXPECT_EQ(f.host.cancelled, 1);
    }
    // A refusal sends nothing; an unknown answerer is ignored.
    Fixture f;
    f.flow.dotrs_CChsRecGMResponse(1, "bob", true);
    f.flow.dotrs_CChsRecGMResponse(0, "ghost", true);
    EXPECT_TRUE(f.port.sent.isEmpty());
}

TEST(CChsFlow, ManagerVerdictEndsThePlayRoomsGame)
{
    const std::pair<qint32, const char*> cases[] = {{3, "SJT"}, {1, "RJ-"}, {2, "RJ+"}};
    for (const auto& [resid, result] : cases) {
        Fixture f;
        f.flow.dotrs_CrtCChsGameRoom(5, 2, "test_mainid", "bob");
        f.host.pendingConsult(KQChessFlow::Agree, rule(1));
        f.flow.dotrs_CChsRecGmConsultResult(5, true);
        TFrameCCHSPlayRoom* room = f.host.playRoom(5);
        ASSERT_TRUE(room->is_InPlyGming());
        EXPECT_FALSE(f.flow.dts_CChsGMRMNtMngResult(6, resid)) << "no such room";
        EXPECT_TRUE(room->is_InGaming());
        EXPECT_TRUE(f.flow.dts_CChsGMRMNtMngResult(5, resid));
        EXPECT_FALSE(room->is_InGaming());
        EXPECT_EQ(room->result(), QLatin1String(result));
    }
}
