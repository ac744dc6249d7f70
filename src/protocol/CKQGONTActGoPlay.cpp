// Go play actions (move, pass, undo, draw, resignation, time-out) and counting.
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;

// One text: the request; two: the answer, sent as a reply.
constexpr TKQSendDesc kRegret = KQSend::alt({MSGTYPE_REQUEST, 702, "I0"}, {MSGTYPE_REPLY, 703, "[I0 B1]"});
constexpr TKQSendDesc kDrawOffer = KQSend::alt({MSGTYPE_REQUEST, 708, "I0"}, {MSGTYPE_REPLY, 709, "[I0 B1]"});
// The count answer travels as a request too.
constexpr TKQSendDesc kCountRequest = KQSend::alt({MSGTYPE_REQUEST, 801, "I0"}, {MSGTYPE_REQUEST, 802, "[I0 B1] ..."});

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_GO_PLAY[] = {
    // The own move and pass carry the current user's id in second place.
    {"TKQGONTAct_PlayGoStone", KQSend::req(701, "[I0 U I4 I5 [I1 I2 I3]] ..."),
     recv<&Main::dotrs_PlayGoStone, At<1>, At<0>, At<4, 1>, At<4, 2>, At<4, 0>, At<2>, At<3>>},
    {"TKQGONTAct_PlayPassOne", KQSend::req(704, "[I0 U I1 I2] ..."),
     recv<&Main::dotrs_PlayPassOne, At<1>, At<0>, At<2>, At<3>>},
    {"TKQGONTAct_PlayRegret", kRegret,
     byOp<On<MSGTYPE_REQUEST, 702, recv<&Main::dotrs_GMRegRequest, Body>>, On<MSGTYPE_REPLY, 703, recv<&Main::dotrs_GMRegResponse>>>},
    {"TKQGONTAct_GMOverStdOff", kDrawOffer,
     byOp<On<MSGTYPE_REQUEST, 708, recv<&Main::dotrs_GMStdOffRequest, Body>>, On<MSGTYPE_REPLY, 709, recv<&Main::dotrs_GMStdOffResponse>>>},
    {"TKQGONTAct_GMSurrender", KQSend::req(706, "I0 ..."), recv<&Main::dotrs_GMSurrend, Body>},
    {"TKQGONTAct_GMTimeFlow", KQSend::req(712, "I0 ..."), recv<&Main::dotrs_GMTimeFlow, Body>},
    // Counting.
    {"TKQGONTAct_GMAPPCALC", kCountRequest,
     byOp<On<MSGTYPE_REQUEST, 801, recv<&Main::dotrs_GMAPPCalcReq, Body>>,
          On<MSGTYPE_REQUEST, 802, recvGuarded<&Main::dotrs_GMAPPCalcRsp, needElements(2)>>>},
    {"TKQGONTAct_GMCALCDEAD", KQSend::req(803, "[I0 [I1 I2 I3]] ..."), roomPointLast<&Main::dotrs_GMCalcDeadStone>},
    {"TKQGONTAct_GMCALCDBALIVE", KQSend::req(808, "[I0 [I1 I2 I3]] ..."), roomPointLast<&Main::dotrs_GMCalcDBAlive>},
    {"TKQGONTAct_GMCALCOVER", KQSend::req(804, "I0 ..."), recv<&Main::dotrs_GMCalOVERReq, Body>},
    {"TKQGONTAct_GMCALResult", KQSend::req(805, "[I0 S1 S2] ..."),
     recvGuarded<&Main::dotrs_GMCalResultReq, needElements(3)>},
    {"TKQGONTAct_GMCALAgreeRst", KQSend::req(806, "I0 ..."), recv<&Main::dotrs_GMCalAgreeRst, Body>},
    {"TKQGONTAct_GMCONTINUE", KQSend::req(807, "I0 ..."), recv<&Main::dotrs_GMContinue, Body>},
};
extern const size_t KQ_ACTIONS_GO_PLAY_COUNT = std::size(KQ_ACTIONS_GO_PLAY);
// clang-format on
