// Go game request, arrangement and start.
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;

constexpr auto readyCount = Of<qint32, qint32>::in(&Gnrl::dRec_GmRdy_UsCount);
constexpr auto readyCounts = Of<qint32, qint32, qint32>::in(&Gnrl::dRec_GmRdy_UsCount);
constexpr auto ownRoom = Of<qint32>::in(&Main::dotrs_CrtGameRoom);
constexpr auto requestRoom = Of<qint32, qint32, const QString&, const QString&>::in(&Main::dotrs_CrtGameRoom);

// One text: the request; two or more: the answer from p0 and p1.
constexpr TKQSendDesc kGameApply = KQSend::alt({MSGTYPE_REQUEST, 3, "S0"}, {MSGTYPE_REPLY, 4, "[I0 S1] ..."});

// The proposal (12 texts), the counter-proposal (13: the answer code first) and the
// acceptance or refusal (2).
constexpr TKQSendDesc kArrangement = KQSend::alt(
    {MSGTYPE_REQUEST, 601, "[I0 [I1 I2 I3] [I4 I5 I6 I7 I8 B9 I10 I11]]"},
    {MSGTYPE_REPLY, 602, "[I12 [I0 [I1 I2 I3] [I4 I5 I6 I7 I8 B9 I10 I11]]]"}, {MSGTYPE_REPLY, 602, "[I0 I1]"});

// Two texts go out only for the answer codes 0 (accept) and 1 (refuse).
TKQSendResult sendArrangement(const TKQTrsReceivers& r, const QStringList& p)
{
    if (p.size() == 2) {
        bool ok = false;
        const int rst = p[0].toInt(&ok, 10);
        if (!ok)
            return TKQSendResult::BadParameter;
        if (rst != 0 && rst != 1)
            return TKQSendResult::NotSent;
    }
    return KQ_SendForms(r, kArrangement, p);
}

// The other player's answer [I rst, ...]: 0 accepted, 1 refused (room number next),
// 2 a counter-proposal (the arrangement next).
qint32 recvArrangerAnswer(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    if (b.count() < 2)
        return KQ_TRS_BODY_UNREADABLE;
    const std::optional<qint32> rst = b.get<qint32>(0);
    if (!rst)
        return KQ_TRS_BODY_UNREADABLE;
    switch (*rst) {
    case 0:
        return recvGuarded<&Main::dotrs_GMPlayOK, failUnreadable, At<1>>(r, m);
    case 1:
        return recvGuarded<&Main::dotrs_GMPlayCancel, failUnreadable, At<1>>(r, m);
    case 2:
        return recvGuarded<&Main::dotrs_ShowGmReqDlg, failUnreadable, At<1, 0>, Use<RuleRec, 1>>(r, m);
    default:
        return KQ_TRS_HANDLED;
    }
}

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_GO_GAME[] = {
    {"TKQGONTAct_GameApply", kGameApply,
     byOp<On<MSGTYPE_REQUEST, 4, recv<&Main::dotrs_RecGMApply, Body>>, On<MSGTYPE_REPLY, 3, recv<&Main::dotrs_RecGMResponse>>>},
    {"TSAct_GmTpSel", KQSend::req(6, "[I0 S1]"), nullptr},
    {"TSAct_GmRdyOrCnl", KQSend::req(20, "[I0 I1]"), recv<readyCount>},
    {"TSAct_GmRdyAllCt", KQSend::none(), recv<readyCounts>},
    {"TsAct_NmGmRwdIf", KQSend::none(), recv<&Gnrl::dRec_NmGmRwdInfo>},
    {"TSAct_GmRmOvFwOther", KQSend::none(), recv<&Main::dts_RecUsCNotRspGmAppByRmOvFw, Body>},
    {"TSAct_GmRmOvFwSelf", KQSend::none(), recv<&Main::dts_RecRmOvFwByGmApp>},
    {"TKQGONTAct_CrtGameRoom", KQSend::none(), recv<requestRoom>},
    {"TKQGONTAct_GameArranger", KQSend::hand(sendArrangement),
     byOp<On<MSGTYPE_REQUEST, 602, recvGuarded<&Main::dotrs_ShowGmReqDlg, needUnreadable(3), At<0>, Use<RuleRec>>>,
          On<MSGTYPE_REPLY, 601, recvArrangerAnswer>>},
    {"TKQGONTAct_GameStart", KQSend::req(605, "[I0 S1] ..."),
     recv<&Main::dotrs_GMBegin, At<0>, At<1>, Val<true>>},
    {"TKQGONTAct_CRTGMRoom", KQSend::req(903, "[S0 B1 S2] ..."), recv<ownRoom, Body>},
    {"TKQGONTAct_CRTGMRmChallanger", KQSend::req(910, "[I0 S1] ..."), recv<&Main::dotrs_SetGmRmChallanger>},
};
extern const size_t KQ_ACTIONS_GO_GAME_COUNT = std::size(KQ_ACTIONS_GO_GAME);
// clang-format on
