// What both chess games' flows do alike, one body run for each game beside a fake host:
// the answers to a game request (invitations off, blocked, busy, unknown challenger
// refused rather than left waiting, refused, not answered, hidden window, accepted).
#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "shell/KQChessFlowHostStandIn.h"
#include "shell/links/CKQCChsGameFlow.h"
#include "shell/links/CKQIChsGameFlow.h"

#include <gtest/gtest.h>

namespace {

// A game's flow, its bean and what the test sends it and looks for.
struct CChsGame
{
    using Host = TKQChessFlowHostStandIn<IKQCChsGameFlowHost, TFrameCCHSPlayRoom, TKQCChsGameRuleInfo>;
    using Bean = TKQCChsTrsBean;
    using Flow = TKQCChsGameFlow;
    static constexpr KQTrs AnswerTrs = KQTrs::TKQGONTAct_CChsRspGameApply;
    static void askGame(Flow& f, const QString& asker) { f.dotrs_CChsRecGMApply(asker); }
};
struct IChsGame
{
    using Host = TKQChessFlowHostStandIn<IKQIChsGameFlowHost, TFrameICHSPlayRoom, TKQIChsGameRuleInfo>;
    using Bean = TKQIChsTrsBean;
    using Flow = TKQIChsGameFlow;
    static constexpr KQTrs AnswerTrs = KQTrs::TKQGONTAct_IChsRspGameApply;
    static void askGame(Flow& f, const QString& asker) { f.dotrs_IChsRecGMApply(asker); }
};

template <class G>
using Fixture = TKQChessFlowFixture<typename G::Host, typename G::Bean, typename G::Flow>;

template <class G>
class ChessFlow : public ::testing::Test
{};
using Games = ::testing::Types<CChsGame, IChsGame>;
TYPED_TEST_SUITE(ChessFlow, Games);

} // namespace

TYPED_TEST(ChessFlow, AnswersToAGameRequest)
{
    using Host = typename TypeParam::Host;
    struct Case
    {
        const char* name;
        std::function<void(Host&)> setUp;
        QString asker;
        QString answer;
        bool command;
    };
    const Case cases[] = {
        {"invitations off", [](Host& h) { h.invites = false; }, "bob", "1", false},
        {"blocked", [](Host& h) { h.blockedIds << "bob"; }, "bob", "2", true},
        {"busy", [](Host& h) { h.isBusy = true; }, "bob", "5", false},
        {"unknown challenger", [](Host&) {}, "ghost", "1", false},
        {"refused", [](Host& h) { h.invitationAnswer = 2; }, "bob", "1", false},
        {"not answered", [](Host& h) { h.invitationAnswer = 3; }, "bob", "2", false},
        {"window hidden", [](Host& h) { h.visible = false; }, "bob", "2", false},
        {"accepted", [](Host&) {}, "bob", "0", false},
    };
    for (const Case& c : cases) {
        Fixture<TypeParam> f;
        c.setUp(f.host);
        TypeParam::askGame(f.flow, c.asker);
        ASSERT_EQ(f.port.sent.size(), 1) << c.name;
        EXPECT_EQ(f.port.sent[0].first, TypeParam::AnswerTrs) << c.name;
        EXPECT_EQ(f.port.sent[0].second, (QStringList{c.answer, c.asker})) << c.name;
        EXPECT_EQ(!f.host.commands.isEmpty(), c.command) << c.name;
        EXPECT_FALSE(f.host.apping) << c.name;
    }
}
