// The dispatcher's tables, routing rules and the login, heartbeat and connection actions.
#include "support/KQTrsRecorder.h"
#include "KQWireTestUtil.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "protocol/CKQGONTActLogin.h"

#include <gtest/gtest.h>

namespace {

using Root = TKQGONETTransActionRoot;

// Null becomes "(none)", so both sides of a comparison are text: equal names match whatever their
// addresses, and a missing row reads clearly in a failure.
QString nameOrNone(const char* n)
{
    return n ? QString::fromLatin1(n) : QStringLiteral("(none)");
}

// Exact counts, so a row lost from or added to a table is noticed even when no routing case names
// it. The id test below walks the send tables by the same counts.
TEST(DispatchTables, SizesOfTheSixTables)
{
    EXPECT_EQ(KQ_RECV_ROWS_GO_COUNT, 422u);
    EXPECT_EQ(KQ_RECV_ROWS_CCHS_COUNT, 123u);
    EXPECT_EQ(KQ_RECV_ROWS_ICHS_COUNT, 123u);
    EXPECT_EQ(KQ_SEND_ROWS_GO_COUNT, 258u);
    EXPECT_EQ(KQ_SEND_ROWS_CCHS_COUNT, 108u);
    EXPECT_EQ(KQ_SEND_ROWS_ICHS_COUNT, 110u);
}

// (type, operation) -> the class of the first matching row, across the families.
TEST(DispatchTables, ReceiveRouting)
{
    // The type takes part in the match: operation 111 has a row for type 1 and none for type 0. A
    // null class means that no row may match, which covers the gaps (19999, 29999) and numbers
    // outside the rows (-7, 40000). The 20000 and 30000 operations go to classes of their own: 4
    // is TKQGONTAct_GameApply, 20004 and 30004 are its CChs and IChs counterparts.
    const struct
    {
        qint32 type, op;
        const char* cls;
    } cases[] = {
        {0, 1, "TKQGONTAct_Login"},
        {2, 1, "TKQGONTAct_Login"},
        {1, -1, "TKQGONTAct_ErrorOpt"},
        {2, -1, "TKQGONTAct_ErrorOpt"},
        {0, 601, "TKQGONTAct_GameArranger"},
        {2, 602, "TKQGONTAct_GameArranger"},
        {1, 111, "TSAct_USCMD"},
        {0, 111, nullptr},
        {0, 2103, "TKQNMACT_NMHeartBeat"},
        {0, 2101, "TKQNMACT_GMHearBeat_2"},
        {2, 109, "TKQGONTAct_UDPOK"},
        {1, 115, "TSAct_LoginSussIfOver"},
        {2, 105, "TKQGONTAct_UserList"},
        {0, 4, "TKQGONTAct_GameApply"},
        {1, 3, "TKQGONTAct_GameApply"},
        {1, 703, "TKQGONTAct_PlayRegret"},
        {0, 802, "TKQGONTAct_GMAPPCALC"},
        {1, 4529, "TSAct_ZRCntGrpJSStgOpe_Err"},
        {1, 19999, nullptr},
        {0, -7, nullptr},
        {1, 20004, "TKQGONTAct_CChsGameApply"},
        {1, 30004, "TKQGONTAct_IChsGameApply"},
        {1, 20211, "TKQAct_CCHSCRTSCLRM"},
        {1, 30211, "TKQAct_ICHSCRTSCLRM"},
        {1, 32013, "TSAct_ZRCtGmDsNetCmBack_IC"},
        {1, 29999, nullptr},
        {1, 40000, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameOrNone(Root::recvRowName(c.type, c.op)), nameOrNone(c.cls)) << c.type << ":" << c.op;
}

TEST(DispatchTables, SendRouting)
{
    // Sending is looked up by transaction id alone, without a type. Several ids may share one
    // class, as 1003 and 1004 do. The two 20000 and 30000 tables do not mirror each other: 30028
    // has a row and 20028 has none.
    const struct
    {
        qint32 id;
        const char* cls;
    } cases[] = {
        {1001, "TKQGONTAct_Login"},
        {1003, "TKQGONTAct_GameApply"},
        {1004, "TKQGONTAct_GameApply"},
        {1951, "TKQNMACT_NMHeartBeat"},
        {1953, "TKQNMACT_GMHearBeat_2"},
        {101, "TSAct_SPUSIF"},
        {1002, nullptr},
        {100, nullptr},
        {20001, "TKQGONTAct_CChsGameApply"},
        {30001, "TKQGONTAct_IChsGameApply"},
        {30028, "TKQAct_IChsGmBIHE"},
        {20028, nullptr},
        {3815, "TSAct_CmC_PGmActvOrNt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameOrNone(Root::sendRowName(c.id)), nameOrNone(c.cls)) << c.id;
}

// The named transaction ids are those of the send rows, each routed to the class of its name.
TEST(DispatchTables, NamedIdsAreTheSendRows)
{
    // Counts ids, not rows: a row whose trsId2 is KQ_NO_SECOND adds one and any other row adds
    // two.
    size_t rowIds = 0;
    const std::pair<const TKQSendRow*, size_t> tables[] = {{KQ_SEND_ROWS_GO, KQ_SEND_ROWS_GO_COUNT},
                                                           {KQ_SEND_ROWS_CCHS, KQ_SEND_ROWS_CCHS_COUNT},
                                                           {KQ_SEND_ROWS_ICHS, KQ_SEND_ROWS_ICHS_COUNT}};
    for (const auto& [rows, count] : tables) {
        for (size_t i = 0; i < count; ++i)
            rowIds += rows[i].trsId2 == KQ_NO_SECOND ? 1 : 2;
    }
    // Equal totals catch an id left without a name. The loop after it checks the other direction,
    // that each name leads to a row of its class.
    EXPECT_EQ(std::size(KQ_TRS_ID_NAMES), rowIds);
    for (const TKQTrsIdName& n : KQ_TRS_ID_NAMES) {
        QByteArray cls(n.name);
        // A name may end in _2 because it is the second id of a row, or because the class itself
        // is called so, as TKQNMACT_GMHearBeat_2 is. The suffix is therefore cut only when no
        // action carries the full name.
        if (cls.endsWith("_2") && !KQ_FindAction(cls.constData()))
            cls.chop(2);
        EXPECT_EQ(nameOrNone(Root::sendRowName(qint32(n.id))), QString::fromLatin1(cls)) << n.name;
    }
    // LogOut has no send row, so do_SendTrs has to serve it without the tables;
    // LogoutIsTheRequestWithoutParameters checks that.
    EXPECT_EQ(Root::sendRowName(qint32(KQTrs::LogOut)), nullptr);
}

class DispatchLogin : public ::testing::Test
{
protected:
    // The order of these three members matters: they are initialised as declared, the receivers
    // are taken from the recorder and the root is built on the receivers.
    TKQTrsRecorder rec;
    TKQTrsReceivers receivers = rec.receivers();
    Root root{receivers};

    // Sends the body through its wire form and back before dispatching, so the handlers see a
    // decoded message as they would from the network. The calls are cleared first, so the result
    // holds only what this one message caused.
    QStringList receive(qint32 type, qint32 op, TKQSERObjectPtr body)
    {
        rec.calls.clear();
        TKQGONETSERMessage m(TKQGONETSERMessage::make(type, op, std::move(body))->create_NETMessage());
        // Many cases expect an empty list. Without this check, a message that failed to decode
        // could pass for one that was rightly dropped.
        EXPECT_TRUE(m.isDecoded());
        root.do_ReceiveTrs(m);
        return rec.calls;
    }
};

// Received message -> receiver call (or none).
TEST_F(DispatchLogin, ReceivedMessagesReachTheirReceivers)
{
    using L = QStringList;
    // A login reply needs at least three elements, and the receiver gets the first two. The third
    // may be null and further ones are ignored, as the next case shows.
    EXPECT_EQ(receive(1, 1, seqOf(wInt(0), wInt(5), wInt(0))), L{"dotrs_Login_SRtn(0,5)"});
    EXPECT_EQ(receive(2, 1, seqOf(wInt(3006), wInt(60), wNull(), wStr("x"))), L{"dotrs_Login_SRtn(3006,60)"});
    // Too few elements, or a body that is no Sequence, is reported through opt_Error with 1 and
    // 1001. A body that is long enough but holds a wrong kind calls nothing.
    EXPECT_EQ(receive(1, 1, seqOf(wInt(0), wInt(0))), L{"opt_Error(1,1001)"});
    EXPECT_EQ(receive(1, 1, wNull()), L{"opt_Error(1,1001)"});
    EXPECT_EQ(receive(1, 1, seqOf(wInt(0), wStr("5"), wInt(0))), L{}); // wrong kind: silent drop
    // Operation -1 carries its error code as the first element of the body. With a null body or an
    // empty Sequence there is no code, and no call is made.
    EXPECT_EQ(receive(0, -1, seqOf(wInt(3001))), L{"opt_Error(-1,3001)"});
    EXPECT_EQ(receive(2, -1, wNull()), L{});
    EXPECT_EQ(receive(1, -1, seqOf()), L{});
    EXPECT_EQ(receive(1, 50, wInt(7)), L{"dts_Rec_SpUsRgsIf(7)"});
    EXPECT_EQ(receive(1, 52, wInt(9)), L{"dts_Rec_SpUsRgsIf_Err(9)"});
    EXPECT_EQ(receive(1, 52, wStr("9")), L{});
    EXPECT_EQ(receive(1, 115, wNull()), L{"dRec_Grl_LoginSussIfOver()"});
    EXPECT_EQ(receive(1, 31, wBool(true)), L{"dRec_Grl_UsCmptId(T)"});
    EXPECT_EQ(receive(1, 111, seqOf(wStr("u1"), wStr("ps_02"))), L{"do_ReceiveUsCmd(u1,ps_02)"});
    EXPECT_EQ(receive(1, 111, seqOf(wStr("u1"))), L{});
    // The same body as the accepted user command. It is dropped because operation 111 has no
    // receive row for type 0.
    EXPECT_EQ(receive(0, 111, seqOf(wStr("u1"), wStr("ps_02"))), L{});
    EXPECT_EQ(receive(2, 109, wNull()), L{"dotrs_UDPOK()"});
    EXPECT_EQ(receive(0, 2103, wNull()), L{"dts_RecServerHeartBeatInfo()"});
    EXPECT_EQ(receive(0, 2101, wInt(1)), L{"dts_AbnormalDisConnect()"});
    EXPECT_EQ(receive(1, 4529, seqOf(wInt(1))), L{}); // a group-league error: no login-family call
}

TEST_F(DispatchLogin, MessageWithoutReadableOperationIsAnErrorNotice)
{
    auto m = TKQGONETSERMessage::make(1, 0, seqOf(wInt(4001)));
    // The head is emptied before encoding, so the message still decodes but yields no operation.
    // It is then treated like operation -1, with the code 4001 read from the body.
    m->MSG_Head->the_value.clear();
    TKQGONETSERMessage d(m->create_NETMessage());
    ASSERT_TRUE(d.isDecoded());
    root.do_ReceiveTrs(d);
    EXPECT_EQ(rec.calls, QStringList{"opt_Error(-1,4001)"});
}

TEST_F(DispatchLogin, ExceptionOfAHandlerGoesToTheGlobalHandler)
{
    // Makes the recorder throw out of its UDPOK call. The exception must not leave do_ReceiveTrs:
    // its text and the operation 109 reach the global handler instead.
    rec.throwOnUdpOk = true;
    EXPECT_EQ(receive(2, 109, wNull()), QStringList{"KQGlobExceptionHandler(boom,109)"});
}

struct SendCase
{
    const char* name;
    qint32 id;
    QStringList params;
    // NotSent covers a wrong number of parameters or an id without a row; BadParameter is for a
    // right number of them with a text that cannot be converted.
    TKQSendResult result;
    QByteArray frame; // expected bytes when sent
};

// Builds the expected frame with the same encoder the actions use, so it checks type, operation
// and body but not the encoding itself.
QByteArray frameOf(qint32 op, TKQSERObjectPtr body)
{
    return TKQGONETSERMessage::make(0, op, std::move(body))->create_NETMessage();
}

TEST_F(DispatchLogin, RequestsAndTheirBodies)
{
    // Written out as bytes, so that a mistake in the encoder shows here and does not cancel out as
    // it would with frameOf.
    const QByteArray heartBeat = hexBytes(
        "0000002A 30 00000025 02 00000004 00000000 30 00000009 02 00000004 00000836 02 00000004 00000001 05 00000000");
    // The count rule differs by action. Login takes exactly five and the user command exactly two,
    // while the short game heartbeat needs two and ignores more, and the heartbeat ignores
    // whatever it gets. Texts are converted to the kind of the body: "1" becomes true in the
    // login, and "3oo" is no number, so that request fails before anything is sent.
    const SendCase cases[] = {
        {"login",
         1001,
         {"alias", "bob", "pw", "1", "HD1"},
         TKQSendResult::Sent,
         frameOf(1, seqOf(wStr("alias"), wStr("bob"), wStr("pw"), wBool(true), wStr("HD1")))},
        {"login short", 1001, {"alias", "bob", "pw", "1"}, TKQSendResult::NotSent, {}},
        {"login long", 1001, {"alias", "bob", "pw", "1", "", "x"}, TKQSendResult::NotSent, {}},
        {"heartbeat", 1951, {"x", "y"}, TKQSendResult::Sent, heartBeat},
        {"heartbeat lost", 1952, {}, TKQSendResult::Sent, frameOf(2104, wStr("me01"))},
        {"game heartbeat",
         1953,
         {"12", "me01", "300", "3"},
         TKQSendResult::Sent,
         frameOf(2100, seqOf(wInt(12), wStr("me01"), wInt(300), wInt(3)))},
        {"game heartbeat bad", 1953, {"12", "me01", "3oo", "3"}, TKQSendResult::BadParameter, {}},
        {"short game heartbeat",
         1950,
         {"12", "me01", "extra"},
         TKQSendResult::Sent,
         frameOf(2100, seqOf(wInt(12), wStr("me01")))},
        {"short game heartbeat short", 1950, {"12"}, TKQSendResult::NotSent, {}},
        {"user command", 1010, {"u2", "ps_04"}, TKQSendResult::Sent, frameOf(110, seqOf(wStr("u2"), wStr("ps_04")))},
        {"user command 1", 1010, {"u2"}, TKQSendResult::NotSent, {}},
        {"user command 3", 1010, {"u2", "ps_04", "x"}, TKQSendResult::NotSent, {}},
        {"machine id", 1030, {"HDID"}, TKQSendResult::Sent, frameOf(30, wStr("HDID"))},
        {"machine id none", 1030, {}, TKQSendResult::NotSent, {}},
        {"profile",
         101,
         {"alias", "bob", "Bob", "1", "f3", "86", "20", "18", "17", "1", "HD"},
         TKQSendResult::Sent,
         frameOf(51, seqOf(wStr("alias"), wStr("bob"), wStr("Bob"), wInt(1), wStr("f3"), wInt(86), wInt(20), wInt(18),
                           wInt(17), wBool(true), wStr("HD")))},
        {"no row", 99, {"1"}, TKQSendResult::NotSent, {}},
    };
    for (const SendCase& c : cases) {
        // The recorder keeps adding frames, so without this a case would also see those of the
        // cases before it.
        rec.sent.clear();
        EXPECT_EQ(root.do_SendTrs(KQTrs(c.id), c.params), c.result) << c.name;
        if (c.frame.isEmpty())
            EXPECT_TRUE(rec.sent.isEmpty()) << c.name;
        else
            EXPECT_EQ(rec.sent, QList<QByteArray>{c.frame}) << c.name;
    }
}

TEST_F(DispatchLogin, LogoutIsTheRequestWithoutParameters)
{
    // A logout is asked for by its own id. The login id with an empty parameter list must not turn
    // into one, which the second half of the test checks.
    EXPECT_EQ(root.do_SendTrs(KQTrs::LogOut), TKQSendResult::Sent);
    EXPECT_EQ(rec.sent, QList<QByteArray>{hexBytes("00000026 30 00000021 02 00000004 00000000 30 00000009 02 00000004"
                                                   " 00000002 05 00000000 05 00000000")});
    rec.sent.clear();
    EXPECT_EQ(root.do_SendTrs(KQTrs::TKQGONTAct_Login), TKQSendResult::NotSent);
    EXPECT_TRUE(rec.sent.isEmpty());
}

TEST(DispatchActions, ActionObjectsOfTheTables)
{
    TKQTrsRecorder rec;
    const TKQTrsReceivers r = rec.receivers();
    Root root(r);
    auto login = root.get_SendTrsBean(KQTrs::TKQGONTAct_Login);
    ASSERT_TRUE(login);
    // Only the number of parameters counts here: the fifth is empty, yet the login goes out. The
    // action object sends by itself, without passing through the root's do_SendTrs.
    EXPECT_EQ(login->do_SendTrs({"rured", "a", "b", "1", ""}), TKQSendResult::Sent);
    EXPECT_NE(root.get_RecTrsBean(1, 4529), nullptr);      // the first of its two rows
    EXPECT_EQ(root.get_CCHSRecTrsBean(1, 29999), nullptr); // no row
    EXPECT_EQ(root.get_SendTrsBean(KQTrs(55)), nullptr);
    auto udp = root.get_RecTrsBean(2, 109);
    ASSERT_TRUE(udp);
    // A default-made message is enough, because this action does not read the message it is given.
    EXPECT_EQ(udp->do_ReceiveTrs(TKQGONETSERMessage()), 0);
    // The login sent above leaves no entry here, since the recorder keeps sent frames apart in
    // rec.sent.
    EXPECT_EQ(rec.calls, QStringList{"dotrs_UDPOK()"});
}

TEST(DispatchActions, NoReceiverMeansNothingIsCalledOrSent)
{
    // No receiver is set for any family, so an action that finds its row still has nobody to call
    // and no way to send.
    const TKQTrsReceivers none;
    Root root(none);
    EXPECT_EQ(root.do_SendTrs(KQTrs::TKQNMACT_NMHeartBeat, {}), TKQSendResult::NotSent);
    // A well-formed login reply, so that nothing but the absent receiver can stop the call.
    TKQGONETSERMessage m(TKQGONETSERMessage::make(1, 1, seqOf(wInt(0), wInt(0), wInt(0)))->create_NETMessage());
    root.do_ReceiveTrs(m); // no crash, nothing to call
}

} // namespace

// The parameter count a layout takes is written in the layout itself.
TEST(SendLayout, CountRuleOfTheLayoutText)
{
    struct Case
    {
        const char* layout;
        qsizetype count;
        bool takes;
    };
    // A layout needs one parameter more than its highest index: "[I12 [I0 I11]]" takes 13 although
    // it names only three, and U takes none, so "[I0 U I1 I2]" takes 3. A trailing "..." allows
    // more than that. A starred item takes whatever is left, even nothing: "[B0 [S1*]]" accepts 1
    // and 4 but not 0, as B0 is still needed.
    const Case cases[] = {
        {"[I0 S1]", 2, true},       {"[I0 S1]", 1, false},        {"[I0 S1]", 3, false},
        {"[I0 S1] ...", 2, true},   {"[I0 S1] ...", 5, true},     {"[I0 S1] ...", 1, false},
        {"S0 ...", 1, true},        {"S0 ...", 0, false},         {"[B0 [S1*]]", 1, true},
        {"[B0 [S1*]]", 4, true},    {"[B0 [S1*]]", 0, false},     {"[I0 U I1 I2]", 3, true},
        {"[I0 U I1 I2]", 4, false}, {"[I12 [I0 I11]]", 13, true}, {"[I12 [I0 I11]]", 12, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQ_LayoutTakes(c.layout, c.count), c.takes) << c.layout << " with " << c.count;
}

// Each family goes to the receiver that implements it; a second receiver takes only
// its own families.
TEST(DispatchReceivers, EachFamilyGoesToItsReceiver)
{
    struct TMailOnly : TKQMainMailReceiver
    {
        // Keeps each value received, so the test sees both that the call came and what it carried.
        QList<bool> deleted;
        void dts_RecSysMail(const QList<KQZRSysMail_Info>&) override {}
        void dts_RecDelMailIsOk(bool isok) override { deleted.append(isok); }
        void dts_RecNewSysMail(const KQZRSysMail_Info&) override {}
    };
    TKQTrsRecorder main;
    TMailOnly mail;
    TKQTrsReceivers r;
    // The second call must leave the families it does not implement with the first receiver: login
    // still points to main afterwards.
    r.set(&main).set(&mail);
    EXPECT_EQ(r.main, &main);
    EXPECT_EQ(r.get<TKQMainLoginReceiver>(), &main);
    EXPECT_EQ(r.get<TKQMainMailReceiver>(), &mail);
    // A family that neither object implements stays null, and actions have to cope with that.
    EXPECT_EQ(r.get<TKQGnrlMailReceiver>(), nullptr);

    const TKQGONETTransActionRoot root(r);
    root.do_ReceiveTrs(TKQGONETSERMessage(
        TKQGONETSERMessage::make(MSGTYPE_REPLY, 1503, std::make_unique<TKQGONETSERBooleanObject>(true))
            ->create_NETMessage()));
    EXPECT_EQ(mail.deleted, QList<bool>{true});
    // The mail reply must reach its own receiver alone; a call recorded here would mean it was
    // also given to the main one.
    EXPECT_TRUE(main.calls.isEmpty());
}
