#include "protocol/CKQGONTActLogin.h"

namespace {

using Main = TKQMainFormReceiver;
using Gnrl = TKQGnrlTrsReceiver;

// The server's error notice: [I errorcode, ...]; nothing without a first element.
qint32 recvErrorNotice(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    const auto code = TKQTrsBodyReader(m.MSG_Body.get()).get<qint32>(0);
    if (r.main && code)
        r.main->opt_Error(KQ_OP_ERROR, *code);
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
    if (!r.main)
        return TKQSendResult::NotSent;
    return KQ_SendBuilt(r, MSGTYPE_REQUEST, 2104, std::make_unique<TKQGONETSERStringObject>(r.main->get_OwnUserId()));
}

// Short game heartbeat: [I rmid, S userid] from p0 and p1.
TKQSendResult sendGameHeartBeat(const TKQTrsReceivers& r, const QStringList& p)
{
    if (p.size() < 2)
        return TKQSendResult::NotSent;
    bool bad = false;
    TKQSERObjectPtr room = TKQGONETUtils::crt_ParamValue(p[0], TKQGONETUtils::KIND_INTEGER, &bad);
    if (bad)
        return TKQSendResult::BadParameter;
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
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
    {"TKQGONTAct_Login", KQSend::list(KQ_OP_LOGIN, "SSSBS"),
     KQRecv::seqBody<&Main::dotrs_Login_SRtn, 3, KQ_TRS_BODY_UNREADABLE>},
    {"TSAct_SPUSIF", KQSend::list(51, "SSSISIIIIBS"), nullptr},
    {"TSAct_UsCptId", KQSend::oneValue(30, "S"), KQRecv::oneValue<&Gnrl::dRec_Grl_UsCmptId>},
    {"TSAct_USCMD", KQSend::list(110, "SS"), KQRecv::seqBody<&Main::do_ReceiveUsCmd>},
    {"TKQNMACT_NMHeartBeat", KQSend::hand(2102, sendHeartBeat), KQRecv::noBody<&Main::dts_RecServerHeartBeatInfo>},
    {"TKQNMACT_NMHeartBeatLost", KQSend::hand(2104, sendHeartBeatLost), nullptr},
    {"TKQNMACT_GMHearBeat", KQSend::hand(2100, sendGameHeartBeat), KQRecv::noBody<&Main::dts_AbnormalDisConnect>},
    {"TKQNMACT_GMHearBeat_2", KQSend::list(2100, "ISII"), KQRecv::noBody<&Main::dts_AbnormalDisConnect>},
    {"TKQGONTAct_ErrorOpt", KQSend::none(), recvErrorNotice},
    {"TSAct_RQSPUSIF", KQSend::none(), KQRecv::oneValue<&Main::dts_Rec_SpUsRgsIf>},
    {"TSAct_SPUSIFERR", KQSend::none(), KQRecv::oneValue<&Main::dts_Rec_SpUsRgsIf_Err>},
    {"TSAct_LoginSussIfOver", KQSend::none(), KQRecv::noBody<&Gnrl::dRec_Grl_LoginSussIfOver>},
    {"TKQGONTAct_UDPOK", KQSend::none(), KQRecv::noBody<&Main::dotrs_UDPOK>},
};
extern const size_t KQ_ACTIONS_LOGIN_COUNT = std::size(KQ_ACTIONS_LOGIN);
// clang-format on
