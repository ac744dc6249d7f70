#include "beans/CKQIChsTrsBean.h"

namespace {
TKQIChsTrsBean* g_ichsBean = nullptr;

using T = KQTrs;
const TKQChsTrsCodes kIChsCodes = {
    .gameApply = T::TKQGONTAct_IChsGameApply,
    .rspGameApply = T::TKQGONTAct_IChsRspGameApply,
    .gameTypeSel = T::TSAct_GmTpSel_IC,
    .consult = T::TKQAct_IChsGmConsult,
    .consultResult = T::TKQAct_IChsGmCstResult,
    .consultEdit = T::TKQAct_IChsGmCstEdit,
    .playStart = T::TKQAct_IChsGmStCol,
    .ownerReGm = T::TKQAct_ICHSOwnerReGm,
    .rivalReGm = T::TKQAct_ICHSRivalReGm,
    .ownerReqReGm = T::TKQAct_ICHSOwnerReqReGm,
    .ownerReGmCT = T::TKQAct_ICHSOwnerReGm_CT,
    .rivalReGmCT = T::TKQAct_ICHSRivalReGm_CT,
    .ownerReqReGmCT = T::TKQAct_ICHSOwnerReqReGm_CT,
    .ruleEq = T::TKQAct_IChsGmRuleGeEq,
    .crtGmRm = T::TKQAct_ICHSCRTGMRM,
    .fpStart = T::TSAct_ICHSFPStart,
    .fpPres = T::TSAct_ICHSFPGoPres,
    .fpPres5 = T::TSAct_ICHSFPGoPres5,
    .fpGoStart = T::TSAct_ICHSFPGoStart,
    .fpNext = T::TSAct_ICHSFPGoNext,
    .fpNext5 = T::TSAct_ICHSFPGoNext5,
    .fpGoEnd = T::TSAct_ICHSFPGoEnd,
    .fpBgStudy = T::TSAct_ICHSFPBGStudy,
    .fpEdStudy = T::TSAct_ICHSFPEDStudy,
    .fpSelChger = T::TSAct_ICHSFPSelChger,
    .fpUnSelChger = T::TSAct_ICHSFPUnSelChger,
    .fpMvStone = T::TSAct_ICHSFPMvStone,
    .fpAddMark = T::TSAct_ICHSFPAddMark,
    .fpClrMark = T::TSAct_ICHSFPClrMark,
    .fpEnd = T::TSAct_ICHSFPEnd,
    .usQPList = T::TKQAct_ICHSUSQPList,
    .usQPInfo = T::TKQAct_ICHSUSQPInfo,
    .bocChgStus = T::TSAct_ICBocChgStus,
    .bocGoStn = T::TSAct_ICBocMngGoStn,
    .bocMark = T::TSAct_ICBocMngMark,
    .bocClrMark = T::TSAct_ICBocMngClrMark,
    .bocPres = T::TSAct_ICBocMngPres,
    .bocPres5 = T::TSAct_ICBocMngPres5,
    .bocStart = T::TSAct_ICBocMngStart,
    .bocNext = T::TSAct_ICBocMngNext,
    .bocNext5 = T::TSAct_ICBocMngNext5,
    .bocVryDgm = T::TSAct_ICBocVryDgm,
    .bocPauseExtRm = T::TSAct_ICBocMngPauseBocExtRm,
    .bocOverExtRm = T::TSAct_ICBocMngOverBocExtRm,
    .bocNmUserExtRm = T::TSAct_ICBocNmUserExtRm,
    .sclQPList = T::TSAct_ICHSSCLQPLIST,
    .sclQPInfo = T::TSAct_ICHSSCLQPINFO,
    .zrmQPInfo = T::TSAct_ICQPPCZRmQPInfo,
    .vrQPList = T::TSAct_ICVRGmQPList,
    .vrQPInfo = T::TSAct_ICVRGmQPInfo,
    .pcVrQPInfo = T::TSAct_ICQPPCVRGmQPInfo,
    .bocQPList = T::TSAct_ICBocQPList,
    .pcBocQPInfo = T::TSAct_ICQPPCBocQPInfo,
    .vrUpInfo = T::TKQAct_ICUpVRGmInfo,
    .vrStart = T::TKQAct_ICVRRmGmStart,
    .vrRegret = T::TKQAct_ICVRGmRegret,
    .vrMidInfo = T::TKQAct_ICVRGmMidInfo,
    .vrOver = T::TKQAct_ICVRRmGmOver,
    .vrSvQP = T::TKQAct_ICVRSVQP,
    .vrExtMtRm = T::TKQAct_ICEXTVRMTRM,
    .vrExtDelRm = T::TKQAct_ICEXTVRDELRM,
    .vrAuthBoc = T::TKQAct_ICVRAUTHBOC,
    .vrGoStone = T::TKQAct_ICVRGmGoStone,
    .crtSclRm = T::TKQAct_ICHSCRTSCLRM,
    .lesson =
        {
            T::TSAct_ICHSSCLCLBD,
            T::TSAct_ICHSSCLCBADMD,
            T::TSAct_ICHSSCLCBADST,
            T::TSAct_ICHSSCLCBADMK,
            T::TSAct_ICHSSCLCBPYMD,
            T::TSAct_ICHSSCLNBPYMD,
            T::TSAct_ICHSSCLLDQP,
            T::TSAct_ICHSSCLGONEXT,
            T::TSAct_ICHSSCLGONEXT5,
            T::TSAct_ICHSSCLGOEND,
            T::TSAct_ICHSSCLGOPRES,
            T::TSAct_ICHSSCLGOPRES5,
            T::TSAct_ICHSSCLGOSTART,
            T::TSAct_ICHSSCLGOSTEP,
            T::TSAct_ICHSSCLCLMK,
            T::TSAct_ICHSSCLSTDBG,
            T::TSAct_ICHSSCLSTDED,
        },
};
} // namespace

TKQIChsTrsBean::TKQIChsTrsBean(TKQTrsSendPort& port) : TKQChsTrsBeanBase(port, kIChsCodes) {}

TKQIChsTrsBean* KQIChsTrsBean()
{
    return g_ichsBean;
}

void KQSetIChsTrsBean(TKQIChsTrsBean* bean)
{
    g_ichsBean = bean;
}
