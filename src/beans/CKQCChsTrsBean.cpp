#include "beans/CKQCChsTrsBean.h"

namespace {
TKQCChsTrsBean* g_cchsBean = nullptr;

using T = KQTrs;
const TKQChsTrsCodes kCChsCodes = {
    .gameApply = T::TKQGONTAct_CChsGameApply,
    .rspGameApply = T::TKQGONTAct_CChsRspGameApply,
    .gameTypeSel = T::TSAct_GmTpSel_CC,
    .consult = T::TKQAct_CChsGmConsult,
    .consultResult = T::TKQAct_CChsGmCstResult,
    .consultEdit = T::TKQAct_CChsGmCstEdit,
    .playStart = T::TKQAct_CChsGmStCol,
    .ownerReGm = T::TKQAct_CCHSOwnerReGm,
    .rivalReGm = T::TKQAct_CCHSRivalReGm,
    .ownerReqReGm = T::TKQAct_CCHSOwnerReqReGm,
    .ownerReGmCT = T::TKQAct_CCHSOwnerReGm_CT,
    .rivalReGmCT = T::TKQAct_CCHSRivalReGm_CT,
    .ownerReqReGmCT = T::TKQAct_CCHSOwnerReqReGm_CT,
    .ruleEq = T::TKQAct_CChsGmRuleGeEq,
    .crtGmRm = T::TKQAct_CCHSCRTGMRM,
    .fpStart = T::TSAct_CCHSFPStart,
    .fpPres = T::TSAct_CCHSFPGoPres,
    .fpPres5 = T::TSAct_CCHSFPGoPres5,
    .fpGoStart = T::TSAct_CCHSFPGoStart,
    .fpNext = T::TSAct_CCHSFPGoNext,
    .fpNext5 = T::TSAct_CCHSFPGoNext5,
    .fpGoEnd = T::TSAct_CCHSFPGoEnd,
    .fpBgStudy = T::TSAct_CCHSFPBGStudy,
    .fpEdStudy = T::TSAct_CCHSFPEDStudy,
    .fpSelChger = T::TSAct_CCHSFPSelChger,
    .fpUnSelChger = T::TSAct_CCHSFPUnSelChger,
    .fpMvStone = T::TSAct_CCHSFPMvStone,
    .fpAddMark = T::TSAct_CCHSFPAddMark,
    .fpClrMark = T::TSAct_CCHSFPClrMark,
    .fpEnd = T::TSAct_CCHSFPEnd,
    .usQPList = T::TKQAct_CCHSUSQPList,
    .usQPInfo = T::TKQAct_CCHSUSQPInfo,
    .bocChgStus = T::TSAct_CCBocChgStus,
    .bocGoStn = T::TSAct_CCBocMngGoStn,
    .bocMark = T::TSAct_CCBocMngMark,
    .bocClrMark = T::TSAct_CCBocMngClrMark,
    .bocPres = T::TSAct_CCBocMngPres,
    .bocPres5 = T::TSAct_CCBocMngPres5,
    .bocStart = T::TSAct_CCBocMngStart,
    .bocNext = T::TSAct_CCBocMngNext,
    .bocNext5 = T::TSAct_CCBocMngNext5,
    .bocVryDgm = T::TSAct_CCBocVryDgm,
    .bocPauseExtRm = T::TSAct_CCBocMngPauseBocExtRm,
    .bocOverExtRm = T::TSAct_CCBocMngOverBocExtRm,
    .bocNmUserExtRm = T::TSAct_CCBocNmUserExtRm,
    .sclQPList = T::TSAct_CCHSSCLQPLIST,
    .sclQPInfo = T::TSAct_CCHSSCLQPINFO,
    .zrmQPInfo = T::TSAct_CCQPPCZRmQPInfo,
    .vrQPList = T::TSAct_CCVRGmQPList,
    .vrQPInfo = T::TSAct_CCVRGmQPInfo,
    .pcVrQPInfo = T::TSAct_CCQPPCVRGmQPInfo,
    .bocQPList = T::TSAct_CCBocQPList,
    .pcBocQPInfo = T::TSAct_CCQPPCBocQPInfo,
    .vrUpInfo = T::TKQAct_CCUpVRGmInfo,
    .vrStart = T::TKQAct_CCVRRmGmStart,
    .vrRegret = T::TKQAct_CCVRGmRegret,
    .vrMidInfo = T::TKQAct_CCVRGmMidInfo,
    .vrOver = T::TKQAct_CCVRRmGmOver,
    .vrSvQP = T::TKQAct_CCVRSVQP,
    .vrExtMtRm = T::TKQAct_CCEXTVRMTRM,
    .vrExtDelRm = T::TKQAct_CCEXTVRDELRM,
    .vrAuthBoc = T::TKQAct_CCVRAUTHBOC,
    .vrGoStone = T::TKQAct_CCVRGmGoStone,
    .crtSclRm = T::TKQAct_CCHSCRTSCLRM,
    .lesson =
        {
            T::TSAct_CCHSSCLCLBD,
            T::TSAct_CCHSSCLCBADMD,
            T::TSAct_CCHSSCLCBADST,
            T::TSAct_CCHSSCLCBADMK,
            T::TSAct_CCHSSCLCBPYMD,
            T::TSAct_CCHSSCLNBPYMD,
            T::TSAct_CCHSSCLLDQP,
            T::TSAct_CCHSSCLGONEXT,
            T::TSAct_CCHSSCLGONEXT5,
            T::TSAct_CCHSSCLGOEND,
            T::TSAct_CCHSSCLGOPRES,
            T::TSAct_CCHSSCLGOPRES5,
            T::TSAct_CCHSSCLGOSTART,
            T::TSAct_CCHSSCLGOSTEP,
            T::TSAct_CCHSSCLCLMK,
            T::TSAct_CCHSSCLSTDBG,
            T::TSAct_CCHSSCLSTDED,
        },
};
} // namespace

TKQCChsTrsBean::TKQCChsTrsBean(TKQTrsSendPort& port) : TKQChsTrsBeanBase(port, kCChsCodes) {}

TKQCChsTrsBean* KQCChsTrsBean()
{
    return g_cchsBean;
}

void KQSetCChsTrsBean(TKQCChsTrsBean* bean)
{
    g_cchsBean = bean;
}
