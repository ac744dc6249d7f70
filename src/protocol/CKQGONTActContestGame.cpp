// Contest-game actions: the flow shared by the three games (ready countdown, first-move
// guess, start, a room not started yet, a manager's verdict) and the play of Go
// contest games (requests 3700-3732, messages 1:5001-1:5126).
#include "protocol/CKQTrsLayout.h"

namespace {

using Gnrl = TKQGnrlTrsReceiver;
using Go = TKQGoTrsReceiver;
using KQLay::At;
using KQLay::Body;
using KQLay::recv;
using KQLay::roomPointLast;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_CONTESTGAME[] = {
    // Flow.
    {"TSAct_ZRCtGmJdgRst", KQSend::req(5010, "[I0 I1]"), nullptr},
    {"TSAct_ZRCtGmReady", KQSend::none(), recv<&Gnrl::dRec_ZRGm_GmReady>},
    {"TSAct_ZRCtGmGusFst", KQSend::req(5003, "[I0 B1 B2]"), recv<&Gnrl::dRec_ZRGm_GmGusFst>},
    {"TSAct_ZRCtGmStart", KQSend::none(), recv<&Gnrl::dRec_ZRGm_GmStart>},
    {"TSAct_ZRCtGmCmNotSt", KQSend::none(), recv<&Gnrl::dRec_ZRGm_GmRmNotSt>},
    // Go play.
    {"TSAct_ZRCtGmCmRm_GO", KQSend::none(), recv<&Go::dts_GoZRGm_CmStRm>},
    // [I rmid, S usid, I bstime, I secct, [I stcol, I posx, I posy]]
    {"TSAct_ZRCtGmGoStn_GO", KQSend::req(5101, "[I0 U I1 I2 [I3 I4 I5]] ..."),
     recv<&Go::dts_GoZRGm_RecGoStone, At<0>, At<1>, At<4, 1>, At<4, 2>, At<4, 0>, At<2>, At<3>>},
    {"TSAct_ZRCtGmAppClac_Go", KQSend::req(5103, "I0 ..."), recv<&Go::dts_GoZRGm_RecCalcReq>},
    // [I rmid, S usid, B isagree]
    {"TSAct_ZRCtGmRspClac_Go", KQSend::req(5105, "[I0 B1]"), recv<&Go::dts_GoZRGm_RecCalcRsp, At<0>, At<2>, At<1>>},
    {"TSAct_ZRCtGmClDead_Go", KQSend::req(5107, "[I0 [I1 I2 I3]] ..."), roomPointLast<&Go::dts_GoZRGm_RecCalcDdStn>},
    {"TSAct_ZRCtGmClDbLive_Go", KQSend::req(5109, "[I0 [I1 I2 I3]] ..."),
     roomPointLast<&Go::dts_GoZRGm_RecCalcDBAlive>},
    {"TSAct_ZRCtGmClOver_Go", KQSend::req(5111, "I0 ..."), recv<&Go::dts_GoZRGm_RecCalOver>},
    {"TSAct_ZRCtGmClResult_Go", KQSend::req(5113, "[I0 S1 S2]"), recv<&Go::dts_GoZRGm_RecResult>},
    {"TSAct_ZRCtGmAgreeClRst_Go", KQSend::req(5115, "[I0 S1 S2]"), nullptr},
    {"TSAct_ZRCtGmContinue_Go", KQSend::req(5116, "I0 ..."), recv<&Go::dts_GoZRGm_RecGmCtn>},
    {"TSAct_ZRCtGmSurnd_Go", KQSend::req(5118, "I0 ..."), nullptr},
    {"TSAct_ZRCtGmTmOFlow_Go", KQSend::req(5119, "I0 ..."), nullptr},
    {"TSAct_ZRCtGmOver_Go", KQSend::none(), recv<&Go::dts_GoZRGm_RecGameOver>},
    {"TSAct_ZRCtGmDsNetCmBack_Go", KQSend::none(), recv<&Go::dts_GoZRGm_RecGmUsComBack>},
    {"TSAct_ZRCtGmAppStdOff_Go", KQSend::req(5123, "I0 ..."), recv<&Go::dts_GoZRGm_RecStdOff>},
    {"TSAct_ZRCtGmAgreStdOff_Go", KQSend::req(5125, "[I0 B1]"), recv<&Go::dts_GoZRGm_RecRspStdOff>},
};
extern const size_t KQ_ACTIONS_CONTESTGAME_COUNT = std::size(KQ_ACTIONS_CONTESTGAME);
// clang-format on
