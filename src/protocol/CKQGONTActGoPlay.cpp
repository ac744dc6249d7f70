// Go play actions (move, pass, undo, draw, resignation, time-out) and counting.
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;

// One text: the request; two: the answer, sent as a reply.
constexpr Form kRegret[] = {
    {1, 1, MSGTYPE_REQUEST, 702, "I0"},
    {2, 2, MSGTYPE_REPLY, 703, "[I0 B1]"},
};
constexpr Form kDrawOffer[] = {
    {1, 1, MSGTYPE_REQUEST, 708, "I0"},
    {2, 2, MSGTYPE_REPLY, 709, "[I0 B1]"},
};
// The count answer travels as a request too; texts after p1 are not read.
constexpr Form kCountRequest[] = {
    {1, 1, MSGTYPE_REQUEST, 801, "I0"},
    {2, KQ_ANY_COUNT, MSGTYPE_REQUEST, 802, "[I0 B1]"},
};

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_GO_PLAY[] = {
    // The own move and pass carry the current user's id in second place.
    {"TKQGONTAct_PlayGoStone", KQSend::laid<701, "[I0 U I4 I5 [I1 I2 I3]]">(),
     recv<&Main::dotrs_PlayGoStone, At<1>, At<0>, At<4, 1>, At<4, 2>, At<4, 0>, At<2>, At<3>>},
    {"TKQGONTAct_PlayPassOne", KQSend::laid<704, "[I0 U I1 I2]">(),
     recv<&Main::dotrs_PlayPassOne, At<1>, At<0>, At<2>, At<3>>},
    {"TKQGONTAct_PlayRegret", KQSend::byCount<kRegret>(),
     byOp<On<0, 702, recv<&Main::dotrs_GMRegRequest, Body>>, On<1, 703, recv<&Main::dotrs_GMRegResponse>>>},
    {"TKQGONTAct_GMOverStdOff", KQSend::byCount<kDrawOffer>(),
     byOp<On<0, 708, recv<&Main::dotrs_GMStdOffRequest, Body>>, On<1, 709, recv<&Main::dotrs_GMStdOffResponse>>>},
    {"TKQGONTAct_GMSurrender", KQSend::oneValue(706, "I"), recv<&Main::dotrs_GMSurrend, Body>},
    {"TKQGONTAct_GMTimeFlow", KQSend::oneValue(712, "I"), recv<&Main::dotrs_GMTimeFlow, Body>},
    // Counting.
    {"TKQGONTAct_GMAPPCALC", KQSend::byCount<kCountRequest>(),
     byOp<On<0, 801, recv<&Main::dotrs_GMAPPCalcReq, Body>>,
          On<0, 802, recvGuarded<&Main::dotrs_GMAPPCalcRsp, Guard{2, KQ_TRS_BODY_UNREADABLE}>>>},
    {"TKQGONTAct_GMCALCDEAD", KQSend::laid<803, "[I0 [I1 I2 I3]]">(), roomPointLast<&Main::dotrs_GMCalcDeadStone>},
    {"TKQGONTAct_GMCALCDBALIVE", KQSend::laid<808, "[I0 [I1 I2 I3]]">(), roomPointLast<&Main::dotrs_GMCalcDBAlive>},
    {"TKQGONTAct_GMCALCOVER", KQSend::oneValue(804, "I"), recv<&Main::dotrs_GMCalOVERReq, Body>},
    {"TKQGONTAct_GMCALResult", KQSend::laid<805, "[I0 S1 S2]">(),
     recvGuarded<&Main::dotrs_GMCalResultReq, Guard{3, KQ_TRS_BODY_UNREADABLE}>},
    {"TKQGONTAct_GMCALAgreeRst", KQSend::oneValue(806, "I"), recv<&Main::dotrs_GMCalAgreeRst, Body>},
    {"TKQGONTAct_GMCONTINUE", KQSend::oneValue(807, "I"), recv<&Main::dotrs_GMContinue, Body>},
};
extern const size_t KQ_ACTIONS_GO_PLAY_COUNT = std::size(KQ_ACTIONS_GO_PLAY);
// clang-format on
