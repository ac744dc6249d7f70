/*
 * Sends the login, heartbeat and logout messages and routes the incoming ones of this family to
 * the main and general receivers. Rows of the table tie an action name to a way of sending and a
 * receive function, with nullptr where there is none. Most requests are laid out from text
 * parameters by a pattern, while the three heartbeat senders above the table build their bodies by
 * hand. The logout has no row and is called directly.
 */
#include "protocol/CKQGONTActLogin.h"
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;

// The server's error notice: [I errorcode, ...]; nothing without a first element.
qint32 recvErrorNotice(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    const auto code = TKQTrsBodyReader(m.MSG_Body.get()).get<qint32>(0);
    // Tests that a code is present, not its value: an error code of 0 is still delivered.
    if (r.main && code)
        r.main->opt_Error(KQ_OP_ERROR, *code);
    // The result is the same whether or not opt_Error ran, so a caller can't learn from it that
    // the notice was dropped.
    return KQ_TRS_HANDLED;
}

// Connection heartbeat: the body is always the Integer 1.
TKQSendResult sendHeartBeat(const TKQTrsReceivers& r, const QStringList&)
{
    return KQ_SendBuilt(r, MSGTYPE_REQUEST, 2102, std::make_unique<TKQGONETSERIntegerObject>(1));
}

// The disconnect watch ran out: the own user id.
TKQSendResult sendHeartBeatLost(const TKQTrsReceivers& r, const QStringList&)
{
    // The id comes from the main receiver, so without one there is no body to build.
    if (!r.main)
        return TKQSendResult::NotSent;
    return KQ_SendBuilt(r, MSGTYPE_REQUEST, 2104, std::make_unique<TKQGONETSERStringObject>(r.main->get_OwnUserId()));
}

// Short game heartbeat: [I rmid, S userid] from p0 and p1.
TKQSendResult sendGameHeartBeat(const TKQTrsReceivers& r, const QStringList& p)
{
    // Both p[0] and p[1] are read below, so a shorter list must stop here; a third text would be
    // ignored.
    if (p.size() < 2)
        return TKQSendResult::NotSent;
    bool bad = false;
    TKQSERObjectPtr room = TKQGONETUtils::crt_ParamValue(p[0], TKQGONETUtils::KIND_INTEGER, &bad);
    // A failed conversion is reported through the flag, so it must be checked before room is moved
    // into the body.
    if (bad)
        return TKQSendResult::BadParameter;
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    // The order of the appends is the order on the wire: p = {"12", "abc"} gives [I 12, S abc].
    body->append(std::move(room));
    body->append(std::make_unique<TKQGONETSERStringObject>(p[1]));
    return KQ_SendBuilt(r, MSGTYPE_REQUEST, 2100, std::move(body));
}

} // namespace

TKQSendResult TKQGONTAct_Login::do_LogOut(const TKQTrsReceivers& r)
{
    return KQ_SendBuilt(r, MSGTYPE_REQUEST, KQ_OP_LOGOUT, std::make_unique<TKQGONETSERNullObject>());
}

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_LOGIN[] = {
    {"TKQGONTAct_Login", KQSend::req(KQ_OP_LOGIN, "[S0 S1 S2 B3 S4]"),
     recvGuarded<&Main::dotrs_Login_SRtn, needElements(3)>},
    {"TSAct_SPUSIF", KQSend::req(51, "[S0 S1 S2 I3 S4 I5 I6 I7 I8 B9 S10]"), nullptr},
    {"TSAct_UsCptId", KQSend::req(30, "S0 ..."), recv<&Gnrl::dRec_Grl_UsCmptId, Body>},
    {"TSAct_USCMD", KQSend::req(110, "[S0 S1]"), recv<&Main::do_ReceiveUsCmd>},
    {"TKQNMACT_NMHeartBeat", KQSend::hand(sendHeartBeat), recv<&Main::dts_RecServerHeartBeatInfo>},
    {"TKQNMACT_NMHeartBeatLost", KQSend::hand(sendHeartBeatLost), nullptr},
    {"TKQNMACT_GMHearBeat", KQSend::hand(sendGameHeartBeat), recv<&Main::dts_AbnormalDisConnect>},
    {"TKQNMACT_GMHearBeat_2", KQSend::req(2100, "[I0 S1 I2 I3]"), recv<&Main::dts_AbnormalDisConnect>},
    {"TKQGONTAct_ErrorOpt", KQSend::none(), recvErrorNotice},
    {"TSAct_RQSPUSIF", KQSend::none(), recv<&Main::dts_Rec_SpUsRgsIf, Body>},
    {"TSAct_SPUSIFERR", KQSend::none(), recv<&Main::dts_Rec_SpUsRgsIf_Err, Body>},
    {"TSAct_LoginSussIfOver", KQSend::none(), recv<&Gnrl::dRec_Grl_LoginSussIfOver>},
    {"TKQGONTAct_UDPOK", KQSend::none(), recv<&Main::dotrs_UDPOK>},
};
// The extern is needed because a const at namespace scope is otherwise local to its source file,
// and the table and its count could not be linked from elsewhere.
extern const size_t KQ_ACTIONS_LOGIN_COUNT = std::size(KQ_ACTIONS_LOGIN);
// clang-format on
