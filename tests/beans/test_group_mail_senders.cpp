// The group and mail requests of the general bean: ids and parameter texts in order,
// the guards of the list requests, the group mail message built by the bean, and that
// the dispatcher sends every request as a frame.
#include "beans/CKQGnrlTrsBean.h"
#include "protocol/CKQGONETSERMessage.h"
#include "protocol/CKQGONETUtils.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Runs each request of the bean against fake ports instead of a connection. One table, cases(),
// feeds two tests: TRecordingPort captures what the bean asks to be sent, while TResultPort passes
// the same call on to a real TKQGONETTransActionRoot and keeps its verdict. Group mail takes
// another path, through the message sender given to set_Self, so its test decodes the bytes caught
// by TFrames. bindSelf has to run before a request that fills in the user's own id or group, and
// before group mail.
struct TRecordingPort : TKQTrsSendPort
{
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { sent.append({trsID, parmeters}); }
};

// Plays two parts: the receiver behind the dispatcher and, handed to bindSelf, the sender that
// group mail goes to. The frames are kept as raw bytes so that a test can decode them itself.
struct TFrames : TKQMainFormReceiver
{
    QList<QByteArray> frames;
    void net_SendMsg(const QByteArray& b, qint32) override { frames.append(b); }
    QString get_OwnUserId() const override { return QStringLiteral("me"); }
    void opt_Error(qint32, qint32) override {}
    void KQGlobExceptionHandler(const std::exception&, qint32) override {}
};

// One request and what it must produce. texts is the complete parameter list, so an extra or
// missing text fails as well as a wrong one; flags appear as "0" or "1" and numbers in decimal.
struct TCase
{
    const char* name;
    std::function<void(TKQGnrlTrsBean&)> send;
    qint32 trsid;
    QStringList texts;
};

// Gives the bean the own user id "u7" and the own group 31, which the table expects even in
// requests whose caller does not pass them. net may stay null for requests that go through the
// send port; the group mail test passes one.
void bindSelf(TKQGnrlTrsBean& b, TKQNetMsgSender* net = nullptr)
{
    b.set_Self({[] { return QStringLiteral("u7"); }, [] { return 31; }, net});
}

const QList<TCase>& cases()
{
    using B = TKQGnrlTrsBean;
    static const QList<TCase> c = {
        {"group money to a user by nickname",
         [](B& b) { b.dSnd_GnGrp_DspMnyOthUs(false, "Ann", 500, "prize"); },
         2263,
         {"0", "Ann", "500", "prize"}},
        {"new branch", [](B& b) { b.dSnd_GnGrp_CrtNewBranch("North", 1, 3); }, 2601, {"North", "1", "3"}},
        {"delete branch", [](B& b) { b.dSnd_GnGrp_DelBranch(4); }, 2602, {"4"}},
        {"application",
         [](B& b) { b.dSnd_GnGrp_ToAppTkPIn(31, "u7", "Me", "let me in"); },
         2603,
         {"31", "u7", "Me", "let me in"}},
        {"invitation by nickname",
         [](B& b) { b.dSnd_GnGrp_ToVteUsIn(2, "Bob", "join us"); },
         2604,
         {"2", "Bob", "join us"}},
        {"answer an invitation with the own id",
         [](B& b) { b.dSnd_GnGrp_ToOpeTPInGrp(12, true); },
         2605,
         {"12", "u7", "1"}},
        {"reject an application: own group first",
         [](B& b) { b.dSnd_GnGrp_ToOpeRecOrJctApp("u9", false); },
         2606,
         {"31", "u9", "0"}},
        {"move members",
         [](B& b) {
             b.dSnd_GnGrp_MvUserToBranch(0, 2, {"a", "b"});
         },
         2607,
         {"0", "2", "a", "b"}},
        {"deputies", [](B& b) { b.dSnd_GnGrp_AsDpMng({"a"}); }, 2608, {"a"}},
        {"deputies revoked",
         [](B& b) {
             b.dSnd_GnGrp_RvkDpMng({"a", "b"});
         },
         2609,
         {"a", "b"}},
        {"branch manager", [](B& b) { b.dSnd_GnGrp_AsOrRvkBchMng(2, "a"); }, 2610, {"2", "a"}},
        {"rename branch", [](B& b) { b.dSnd_GnGrp_RenBchName(2, "South"); }, 2611, {"2", "South"}},
        {"remove two members",
         [](B& b) {
             b.dSnd_GnGrp_TickOffUser({"a", "b"});
         },
         2612,
         {"a", "b"}},
        {"leave sends only the own id", [](B& b) { b.dSnd_GnGrp_UserLeave(); }, 2613, {"u7"}},
        {"donation",
         [](B& b) { b.dReq_GnGrp_SdMnyToGroup(3, "1000", "for all", 31, 1); },
         2615,
         {"3", "1000", "for all", "31", "1"}},
        {"money received", [](B& b) { b.dReq_GnGrp_MoreRcMnyRcd(31, 28); }, 2616, {"31", "28"}},
        {"contest wins", [](B& b) { b.dReq_GnGrp_MoreWnCntRcd(31, 0); }, 2617, {"31", "0"}},
        {"bets", [](B& b) { b.dReq_GnGrp_MoreBetRsRcd(31, 0); }, 2618, {"31", "0"}},
        {"spending", [](B& b) { b.dReq_GnGrp_MoreCumstRcd(31, 0); }, 2619, {"31", "0"}},
        {"distributions", [](B& b) { b.dReq_GnGrp_MoreDpMnyRcd(31, 56); }, 2620, {"31", "56"}},
        {"distribute",
         [](B& b) {
             // Amount and message come first and the ids last, so the list can grow without moving
             // the fixed texts: three users give five texts.
             b.dReq_GnGrp_DspMnyToUser("900", "thanks", {"a", "b", "c"});
         },
         2621,
         {"900", "thanks", "a", "b", "c"}},
        {"money operator", [](B& b) { b.dReq_GnGrp_VdMnyOpeUser("a"); }, 2622, {"a"}},
        {"first mail lists: the own id alone", [](B& b) { b.dSnd_MailFstReq(); }, 2050, {"u7"}},
        {"further page", [](B& b) { b.dSnd_MailReqMore(1, 28); }, 2051, {"1", "28"}},
        {"content", [](B& b) { b.dSnd_MailClrCont(3, "m5", false); }, 2052, {"3", "m5", "0"}},
        {"send by nickname: title before content",
         [](B& b) { b.dSnd_MailSend(true, "Bob", "Hello", "How are you"); },
         2053,
         {"1", "Bob", "Hello", "How are you"}},
        {"to favourites", [](B& b) { b.dSnd_MailToFav(1, "m5"); }, 2054, {"1", "m5"}},
        {"report", [](B& b) { b.dSnd_MailToRpt(3, "m5"); }, 2055, {"3", "m5"}},
        {"delete one", [](B& b) { b.dSnd_MailBoxSelDel(3, QStringLiteral("m5")); }, 2056, {"3", "m5"}},
        {"delete a list of one", [](B& b) { b.dSnd_MailBoxSelDel(3, QStringList{"m5"}); }, 2056, {"3", "m5"}},
        {"delete two",
         [](B& b) {
             // The box number leads and each mail id follows as its own text. A single QString and
             // a list of one, in the two cases before this, must give the same request.
             b.dSnd_MailBoxSelDel(1, QStringList{"m5", "m6"});
         },
         2056,
         {"1", "m5", "m6"}},
        {"delete a box", [](B& b) { b.dSnd_MailBoxAllDel(5); }, 2057, {"5"}},
        {"read", [](B& b) { b.dSnd_UMailBeRd(1, "m5"); }, 2059, {"1", "m5"}},
    };
    return c;
}

// Adapter between the bean, whose port returns nothing, and the dispatcher, whose do_SendTrs
// answers with a result that would otherwise be lost. It holds the dispatcher by reference, so
// root must outlive the port.
struct TResultPort : TKQTrsSendPort
{
    explicit TResultPort(const TKQGONETTransActionRoot& r) : root(r) {}
    const TKQGONETTransActionRoot& root;
    QList<TKQSendResult> results;
    void do_SendTrs(KQTrs trsID, const QStringList& p) override { results.append(root.do_SendTrs(trsID, p)); }
};
} // namespace

TEST(GroupMailSenders, EachRequestCarriesItsIdAndTextsInOrder)
{
    for (const TCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // A new port and bean for each case, so that one entry in the list means this case sent
        // exactly one request.
        TRecordingPort port;
        TKQGnrlTrsBean bean(port, {});
        bindSelf(bean);
        c.send(bean);
        ASSERT_EQ(port.sent.size(), 1);
        EXPECT_EQ(qint32(port.sent[0].first), c.trsid);
        EXPECT_EQ(port.sent[0].second, c.texts);
    }
}

TEST(GroupMailSenders, TheDispatcherSendsEveryRequestAsAFrame)
{
    TFrames net;
    TKQGONETTransActionRoot root(TKQTrsReceivers().set(&net));
    for (const TCase& c : cases()) {
        SCOPED_TRACE(c.name);
        TResultPort port(root);
        TKQGnrlTrsBean bean(port, {});
        bindSelf(bean);
        c.send(bean);
        ASSERT_EQ(port.results.size(), 1);
        EXPECT_EQ(port.results[0], TKQSendResult::Sent);
    }
}

TEST(GroupMailSenders, ListRequestsSendNothingForAnEmptyList)
{
    TRecordingPort port;
    TKQGnrlTrsBean bean(port, {});
    bindSelf(bean);
    // Even with the two numbers given, a move without members must send nothing.
    bean.dSnd_GnGrp_MvUserToBranch(0, 2, {});
    bean.dSnd_GnGrp_AsDpMng({});
    bean.dSnd_GnGrp_RvkDpMng({});
    bean.dSnd_GnGrp_TickOffUser({});
    EXPECT_TRUE(port.sent.isEmpty());
    // Deleting mail with an empty list still names the box.
    bean.dSnd_MailBoxSelDel(3, QStringList{});
    ASSERT_EQ(port.sent.size(), 1);
    EXPECT_EQ(port.sent[0].second, QStringList{"3"});
}

TEST(GroupMailSenders, GroupMailIsOneRequestWithIdsAndNicknamesSideBySide)
{
    TRecordingPort port;
    TFrames net;
    TKQGnrlTrsBean bean(port, {});
    bindSelf(bean, &net);
    ASSERT_TRUE(bean.dSnd_GrpMultMail("Meeting", "Tonight at 8", {"a", "b"}, {"Ann", "Bob"}));
    ASSERT_TRUE(bean.dSnd_GrpMultMail("Empty", "", {}, {}));
    // Both mails were accepted, yet the send port saw neither: they went to net directly.
    EXPECT_TRUE(port.sent.isEmpty());
    ASSERT_EQ(net.frames.size(), 2);

    TKQGONETSERMessage msg(net.frames[0]);
    ASSERT_TRUE(msg.isDecoded());
    EXPECT_EQ(msg.get_Type(), 0);
    EXPECT_EQ(msg.get_Head_Operation(), 1528);
    // The cast gives null when the body is not a sequence. The body holds four items in fixed
    // order: title, content, ids, nicknames.
    auto* body = dynamic_cast<const TKQGONETSERSequenceObject*>(msg.MSG_Body.get());
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->the_value.size(), 4u);
    // Takes a null or non-text object without crashing, as dynamic_cast turns both into null, and
    // returns a marker that matches no expected text.
    const auto text = [](const TKQGONETSERObject* o) {
        auto* s = dynamic_cast<const TKQGONETSERStringObject*>(o);
        return s ? s->get_Value() : QStringLiteral("<not a text>");
    };
    EXPECT_EQ(text(body->the_value[0].get()), "Meeting");
    EXPECT_EQ(text(body->the_value[1].get()), "Tonight at 8");
    auto* ids = dynamic_cast<const TKQGONETSERSequenceObject*>(body->at(2));
    auto* nicks = dynamic_cast<const TKQGONETSERSequenceObject*>(body->at(3));
    ASSERT_TRUE(ids && nicks);
    ASSERT_EQ(ids->the_value.size(), 2u);
    EXPECT_EQ(text(ids->the_value[1].get()), "b");
    EXPECT_EQ(text(nicks->the_value[0].get()), "Ann");

    TKQGONETSERMessage empty(net.frames[1]);
    auto* ebody = dynamic_cast<const TKQGONETSERSequenceObject*>(empty.MSG_Body.get());
    ASSERT_NE(ebody, nullptr);
    // An empty list keeps its place in the body as a sequence with no items, so the positions of
    // the others do not shift.
    auto* eids = dynamic_cast<const TKQGONETSERSequenceObject*>(ebody->at(2));
    ASSERT_NE(eids, nullptr);
    EXPECT_EQ(eids->count(), 0);

    // Without set_Self the bean has no sender, and it reports that by returning false.
    TKQGnrlTrsBean unbound(port, {});
    EXPECT_FALSE(unbound.dSnd_GrpMultMail("t", "c", {}, {}));
}
