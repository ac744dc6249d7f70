// What both chess games' flows do alike, one body run for each game beside a fake host:
// the answers to a game request (invitations off, blocked, busy, unknown challenger
// refused rather than left waiting, refused, not answered, hidden window, accepted) and
// the own request to a user, which the hall's pane names; the hall's notice of a received
// request names the game asked for, and the asker's notice of the answer names who answered
// apart from what; the rematch question names its room as Go's does.
#include "beans/CKQCChsTrsBean.h"
#include "core/CKQGoUserInfo.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "shell/KQChessFlowHostStandIn.h"
#include "shell/links/CKQCChsGameFlow.h"
#include "shell/links/CKQIChsGameFlow.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A game's flow, its bean and what the test sends it and looks for.
struct CChsGame
{
    using Host = TKQChessFlowHostStandIn<IKQCChsGameFlowHost, TFrameCCHSPlayRoom, TKQCChsGameRuleInfo>;
    using Bean = TKQCChsTrsBean;
    using Flow = TKQCChsGameFlow;
    static constexpr KQTrs AnswerTrs = KQTrs::TKQGONTAct_CChsRspGameApply;
    static constexpr KQTrs RequestTrs = KQTrs::TKQGONTAct_CChsGameApply;
    static void askGame(Flow& f, const QString& asker) { f.dotrs_CChsRecGMApply(asker); }
    static void apply(Flow& f, const QString& usid) { f.dotrs_CChsGMApply(usid); }
    static void answered(Flow& f, qint32 code, const QString& usid) { f.dotrs_CChsRecGMResponse(code, usid, false); }
    static void rematchAsked(Flow& f, qint32 rmid) { f.dotrs_CChsRecQyReGm(rmid, 2); }
    static constexpr const char* RematchCaption = "Rematch (7 Chinese chess)";
    static constexpr const char* GameNamed = "a game of Chinese chess";
};
struct IChsGame
{
    using Host = TKQChessFlowHostStandIn<IKQIChsGameFlowHost, TFrameICHSPlayRoom, TKQIChsGameRuleInfo>;
    using Bean = TKQIChsTrsBean;
    using Flow = TKQIChsGameFlow;
    static constexpr KQTrs AnswerTrs = KQTrs::TKQGONTAct_IChsRspGameApply;
    static constexpr KQTrs RequestTrs = KQTrs::TKQGONTAct_IChsGameApply;
    static void askGame(Flow& f, const QString& asker) { f.dotrs_IChsRecGMApply(asker); }
    static void apply(Flow& f, const QString& usid) { f.dotrs_IChsGMApply(usid); }
    static void answered(Flow& f, qint32 code, const QString& usid) { f.dotrs_IChsRecGMResponse(code, usid, false); }
    static void rematchAsked(Flow& f, qint32 rmid) { f.dotrs_IChsRecQyReGm(rmid, 2); }
    static constexpr const char* RematchCaption = "Rematch (7 Chess)";
    static constexpr const char* GameNamed = "a game of chess";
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

// Asking a user to play: a blocked user's refusal shows here and an unknown user gets
// nothing; a manager cannot be asked; otherwise the request goes out and the hall's pane
// says to whom.
TYPED_TEST(ChessFlow, AGameRequestGoesOutAndTheHallSaysToWhom)
{
    struct Case
    {
        const char* name;
        QString usid;
        bool sent, line, refusal, shown;
    };
    const Case cases[] = {
        {"a user of the hall", "bob", true, true, false, false},
        {"a blocked user", "pest", false, false, false, true},
        {"a user the hall does not list", "ghost", false, false, false, false},
        {"a manager", "boss", false, false, true, false},
    };
    Fixture<TypeParam> f;
    for (const char* id : {"pest", "boss"}) {
        auto u = std::make_unique<TKQGoUserInfo>();
        u->user_id = u->user_nickname = QString::fromLatin1(id);
        u->user_typestr = QString::fromLatin1(id == QLatin1String("boss") ? "0000010" : "0000000");
        f.host.users[u->user_id] = std::move(u);
    }
    f.host.blockedIds << QStringLiteral("pest");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.port.sent.clear();
        f.host.info.clear();
        f.host.messages.clear();
        f.host.shown.clear();
        TypeParam::apply(f.flow, c.usid);
        EXPECT_EQ(f.port.sent.size() == 1 && f.port.sent[0].first == TypeParam::RequestTrs, c.sent);
        EXPECT_EQ(f.host.info.size() == 1 && f.host.info[0].contains(c.usid), c.line)
            << f.host.info.join(" ").toStdString();
        EXPECT_EQ(f.host.messages == QStringList{f.host.lang().ERR_ZRADM_NOTAPPGM}, c.refusal);
        EXPECT_EQ(f.host.shown == QStringList{c.usid + " ps_03"}, c.shown);
    }
}

TYPED_TEST(ChessFlow, TheHallsNoticeOfARequestNamesItsGame)
{
    Fixture<TypeParam> f;
    TypeParam::askGame(f.flow, QStringLiteral("bob"));
    ASSERT_EQ(f.host.info.size(), 1);
    const QString expected = QStringLiteral("bob invites you to ") + QLatin1String(TypeParam::GameNamed) + '.';
    EXPECT_TRUE(f.host.info[0].contains(expected)) << f.host.info[0].toStdString();
}

TYPED_TEST(ChessFlow, TheAnswerToTheOwnRequestSaysWhoAnswered)
{
    const std::pair<qint32, const char*> cases[] = {
        {0, "bob: The invitation was accepted."},
        {1, "bob: The invitation was declined."},
        {2, "bob: The invitation was not answered in time."},
        {5, "bob: The other player is busy with another invitation or game."},
    };
    for (const auto& [code, text] : cases) {
        Fixture<TypeParam> f;
        TypeParam::answered(f.flow, code, QStringLiteral("bob"));
        ASSERT_FALSE(f.host.info.isEmpty()) << code;
        EXPECT_TRUE(f.host.info[0].contains(QLatin1String(text))) << f.host.info[0].toStdString();
    }
}

TYPED_TEST(ChessFlow, TheRematchQuestionNamesItsRoom)
{
    Fixture<TypeParam> f;
    auto* room = f.host.openPlayRoom(7);
    room->add_Mainuser(QStringLiteral("test_mainid"), QStringLiteral("bob"));
    TypeParam::rematchAsked(f.flow, 7);
    EXPECT_EQ(f.host.captions, QStringList{QLatin1String(TypeParam::RematchCaption)});
}
