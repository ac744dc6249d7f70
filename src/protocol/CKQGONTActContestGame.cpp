// Contest-game actions: the flow shared by the three games (ready countdown, first-move
// guess, start, a room not started yet, a manager's verdict) and the play of Go
// contest games (requests 3700-3732, messages 1:5001-1:5126).
#include "protocol/CKQTrsLayout.h"

namespace {

using Gnrl = TKQGnrlTrsReceiver;
using Go = TKQGoTrsReceiver;
using KQLay::At;
using KQLay::recv;
using KQLay::roomPointLast;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_CONTESTGAME[] = {
    // Flow.
    {"TSAct_ZRCtGmJdgRst", KQSend::list(5010, "II"), nullptr},
    {"TSAct_ZRCtGmReady", KQSend::none(), recv<&Gnrl::dRec_ZRGm_GmReady>},
    {"TSAct_ZRCtGmGusFst", KQSend::list(5003, "IBB"), recv<&Gnrl::dRec_ZRGm_GmGusFst>},
    {"TSAct_ZRCtGmStart", KQSend::none(), recv<&Gnrl::dRec_ZRGm_GmStart>},
    {"TSAct_ZRCtGmCmNotSt", KQSend::none(), recv<&Gnrl::dRec_ZRGm_GmRmNotSt>},
    // Go play.
    {"TSAct_ZRCtGmCmRm_GO", KQSend::none(), recv<&Go::dts_GoZRGm_CmStRm>},
    // [I rmid, S usid, I bstime, I secct, [I stcol, I posx, I posy]]
    {"TSAct_ZRCtGmGoStn_GO", KQSend::laid<5101, "[I0 U I1 I2 [I3 I4 I5]]">(),
     recv<&Go::dts_GoZRGm_RecGoStone, At<0>, At<1>, At<4, 1>, At<4, 2>, At<4, 0>, At<2>, At<3>>},
    {"TSAct_ZRCtGmAppClac_Go", KQSend::oneValue(5103, "I"), recv<&Go::dts_GoZRGm_RecCalcReq>},
    // [I rmid, S usid, B isagree]
    {"TSAct_ZRCtGmRspClac_Go", KQSend::list(5105, "IB"), recv<&Go::dts_GoZRGm_RecCalcRsp, At<0>, At<2>, At<1>>},
    {"TSAct_ZRCtGmClDead_Go", KQSend::laid<5107, "[I0 [I1 I2 I3]]">(), roomPointLast<&Go::dts_GoZRGm_RecCalcDdStn>},
    {"TSAct_ZRCtGmClDbLive_Go", KQSend::laid<5109, "[I0 [I1 I2 I3]]">(),
     roomPointLast<&Go::dts_GoZRGm_RecCalcDBAlive>},
    {"TSAct_ZRCtGmClOver_Go", KQSend::oneValue(5111, "I"), recv<&Go::dts_GoZRGm_RecCalOver>},
    {"TSAct_ZRCtGmClResult_Go", KQSend::list(5113, "ISS"), recv<&Go::dts_GoZRGm_RecResult>},
    {"TSAct_ZRCtGmAgreeClRst_Go", KQSend::list(5115, "ISS"), nullptr},
    {"TSAct_ZRCtGmContinue_Go", KQSend::oneValue(5116, "I"), recv<&Go::dts_GoZRGm_RecGmCtn>},
    {"TSAct_ZRCtGmSurnd_Go", KQSend::oneValue(5118, "I"), nullptr},
    {"TSAct_ZRCtGmTmOFlow_Go", KQSend::oneValue(5119, "I"), nullptr},
    {"TSAct_ZRCtGmOver_Go", KQSend::none(), recv<&Go::dts_GoZRGm_RecGameOver>},
    {"TSAct_ZRCtGmDsNetCmBack_Go", KQSend::none(), recv<&Go::dts_GoZRGm_RecGmUsComBack>},
    {"TSAct_ZRCtGmAppStdOff_Go", KQSend::oneValue(5123, "I"), recv<&Go::dts_GoZRGm_RecStdOff>},
    {"TSAct_ZRCtGmAgreStdOff_Go", KQSend::list(5125, "IB"), recv<&Go::dts_GoZRGm_RecRspStdOff>},
};
extern const size_t KQ_ACTIONS_CONTESTGAME_COUNT = std::size(KQ_ACTIONS_CONTESTGAME);
// clang-format on
