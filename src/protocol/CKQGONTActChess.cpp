// The Chinese-chess and international-chess actions. The games are twins: every
// international-chess class has the operation of its Chinese-chess twin plus 10000
// (the transaction ids are in the dispatcher's rows), and both are made from one
// description, KQ_CHS_TWIN_ACTIONS, for the game letter G (C or I): the class
// "TKQAct_" #G "ChsGmConsult" is TKQAct_CChsGmConsult or TKQAct_IChsGmConsult, and
// G##C is the game's receiver (CC or IC). The classes whose international-chess
// form differs (moves with a promotion code, the stalemate claims, the user-record
// list request) are written out for each game below the description.
#include "protocol/CKQGONTActChess.h"

namespace {

using namespace KQChs;
using namespace KQLay;
using CC = TKQCChsTrsReceiver;
using IC = TKQIChsTrsReceiver;

// The contest move: exactly the move's texts, the current user's id in second place.
constexpr KQLay::Form kCCZRCtGmGoStn[] = {{6, 6, MSGTYPE_REQUEST, 22001, "[I0 U I1 I2 I3 I4 I5]"}};
constexpr KQLay::Form kICZRCtGmGoStn[] = {{7, 7, MSGTYPE_REQUEST, 32001, "[I0 U I1 I2 I3 I4 I5 I6]"}};

// The twin classes of both games; OFS is 0 for Chinese chess and 10000 for
// international chess.
// clang-format off
#define KQ_CHS_TWIN_ACTIONS(G, OFS) \
    /* Game set-up. */ \
    {"TKQGONTAct_" #G "ChsGameApply", KQSend::oneValue(20003 + OFS, "S"), \
     KQRecv::oneValue<&G##C::dotrs_##G##ChsRecGMApply>}, \
    {"TKQGONTAct_" #G "ChsRspGameApply", KQSend::list(20005 + OFS, "IS"), \
     KQRecv::seqBody<&G##C::dotrs_##G##ChsRecGMResponse>}, \
    {"TSAct_GmTpSel_" #G "C", KQSend::list(20008 + OFS, "IS"), nullptr}, \
    {"TKQAct_" #G "ChsGmConsult", KQSend::laid<20051 + OFS, "[I0 [I1 I2 I3] [I4 I5 I6]]">(), \
     recvGuarded<&G##C::dotrs_##G##ChsRecGmConsult, needElements(3)>}, \
    {"TKQAct_" #G "ChsGmCstResult", KQSend::laid<20053 + OFS, "[I0 I1]", MSGTYPE_REPLY>(), \
     recv<&G##C::dotrs_##G##ChsRecGmConsultResult, At<1>, Use<IsZero, 0>>}, \
    {"TKQAct_" #G "ChsGmCstEdit", KQSend::laid<20054 + OFS, "[I0 [I1 I2 I3] [I4 I5 I6]]", MSGTYPE_REPLY>(), \
     recvGuarded<&G##C::dotrs_##G##ChsRecEditGmConsult, needElements(3)>}, \
    {"TKQAct_" #G "ChsGmStCol", KQSend::list(20056 + OFS, "IS"), KQRecv::seqBody<&G##C::dotrs_##G##ChsRecStCol>}, \
    {"TKQGONTAct_" #G "ChsCrtGameRoom", KQSend::none(), KQRecv::seqBody<&G##C::dotrs_Crt##G##ChsGameRoom>}, \
    /* Play: take-back, draw, resignation, time-out, claims, result. */ \
    {"TKQAct_" #G "ChsGmRegApp", KQSend::oneValue(20102 + OFS, "I"), \
     KQRecv::oneValue<Of<qint32>::in(&G##C::dotrs_##G##ChsRecRegApp)>}, \
    {"TKQAct_" #G "ChsGmRegAppLKON", KQSend::none(), \
     KQRecv::seqBody<Of<qint32, const QString&>::in(&G##C::dotrs_##G##ChsRecRegApp)>}, \
    {"TKQAct_" #G "ChsGmRegRsp", KQSend::laid<20103 + OFS, "[I0 b1]">(), \
     KQRecv::seqBody<Of<qint32, bool>::in(&G##C::dotrs_##G##ChsRecRegRst)>}, \
    {"TKQAct_" #G "ChsGmRegRspLKON", KQSend::none(), \
     KQRecv::seqBody<Of<qint32, const QString&, bool>::in(&G##C::dotrs_##G##ChsRecRegRst)>}, \
    {"TKQAct_" #G "ChsGmSurrender", KQSend::oneValue(20106 + OFS, "I"), nullptr}, \
    {"TKQAct_" #G "ChsGmStdOffApp", KQSend::oneValue(20108 + OFS, "I"), \
     KQRecv::oneValue<Of<qint32>::in(&G##C::dotrs_##G##ChsRecStdOffApp)>}, \
    {"TKQAct_" #G "ChsGmStdOffAppLKON", KQSend::none(), \
     KQRecv::seqBody<Of<qint32, const QString&>::in(&G##C::dotrs_##G##ChsRecStdOffApp)>}, \
    {"TKQAct_" #G "ChsGmStdOffRsp", KQSend::laid<20109 + OFS, "[I0 b1]">(), \
     KQRecv::seqBody<Of<qint32, bool>::in(&G##C::dotrs_##G##ChsRecStdOffRst)>}, \
    {"TKQAct_" #G "ChsGmStdOffRspLKON", KQSend::none(), \
     KQRecv::seqBody<Of<qint32, const QString&, bool>::in(&G##C::dotrs_##G##ChsRecStdOffRst)>}, \
    {"TKQAct_" #G "ChsGmTIMEOVFLOW", KQSend::oneValue(20112 + OFS, "I"), nullptr}, \
    {"TKQAct_" #G "ChsGmKILLKING", KQSend::oneValue(20114 + OFS, "I"), nullptr}, \
    {"TKQAct_" #G "ChsGmVTNRule", KQSend::oneValue(20118 + OFS, "I"), nullptr}, \
    {"TKQAct_" #G "ChsGmRuleGeEq", KQSend::oneValue(20130 + OFS, "I"), nullptr}, \
    {"TKQAct_" #G "ChsGmOverRST", KQSend::none(), KQRecv::seqBody<&G##C::dotrs_##G##ChsRecGmOver>}, \
    /* Play rooms: own room, rival, watcher views, a player's return. */ \
    {"TKQAct_" #G "CHSCRTGMRM", KQSend::list(20200 + OFS, "SBS"), KQRecv::oneValue<&G##C::dotrs_##G##ChsCrtGmRm>}, \
    {"TKQAct_" #G "CHSCRTGMRmRival", KQSend::list(20212 + OFS, "IS"), \
     KQRecv::seqBody<&G##C::dotrs_##G##ChsSetGmRmRival>}, \
    {"TKQAct_" #G "CHSGMRMConsultLKON", KQSend::none(), \
     recvGuarded<&G##C::dotrs_##G##ChsRecGmConsultLKON, needElements(3), At<2, 0>, At<0>, At<1>, At<2, 1>>}, \
    {"TKQAct_" #G "CHSGMRMRDY", KQSend::none(), recv<&G##C::dotrs_##G##ChsCrtLkOnGmRmRDY>}, \
    {"TKQAct_" #G "CHSGMRMSAT", KQSend::none(), \
     recv<&G##C::dotrs_##G##ChsCrtLkOnGmRmSAT, At<0, 0>, At<0, 1>, At<1>, At<2>, At<3>, At<4>, At<5>, At<7>, \
            At<6>, At<8>, At<9>, At<10>, At<11>>}, \
    {"TKQAct_" #G "CHSGMRMOVR", KQSend::none(), \
     recv<&G##C::dotrs_##G##ChsCrtLkOnGmRmOVR, At<0, 0>, At<0, 1>, At<1>, At<2>, At<3>, At<5>, At<4>, At<6>, \
            At<7>, At<8>>}, \
    {"TKQAct_" #G "CHSDsCtGmSelf", KQSend::none(), \
     recv<&G##C::dotrs_##G##ChsUsCmBackToGmSelf, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, \
            At<8, 1>, At<9>, At<10>>}, \
    {"TKQAct_" #G "CHSDsCtGmOther", KQSend::none(), KQRecv::seqBody<&G##C::dotrs_##G##ChsUsCmBackToGmOther>}, \
    /* Rematch; the answers to the question go with message type 1. */ \
    {"TKQAct_" #G "CHSOwnerReGm", KQSend::laid<20221 + OFS, "[I0 B1]", MSGTYPE_REPLY>(), KQRecv::seqBody<&G##C::dotrs_##G##ChsRecQyReGm>}, \
    {"TKQAct_" #G "CHSRivalReGm", KQSend::laid<20223 + OFS, "[I0 B1]", MSGTYPE_REPLY>(), KQRecv::seqBody<&G##C::dotrs_##G##ChsRecQyReGm>}, \
    {"TKQAct_" #G "CHSOwnerReqReGm", KQSend::oneValue(20225 + OFS, "I"), \
     KQRecv::seqBody<&G##C::dotrs_##G##ChsRecRspReGm>}, \
    {"TKQAct_" #G "CHSOwnerReGm_CT", KQSend::laid<20231 + OFS, "[I0 B1]", MSGTYPE_REPLY>(), \
     KQRecv::seqBody<&G##C::dotrs_##G##ChsRecQyReGm_CT>}, \
    {"TKQAct_" #G "CHSRivalReGm_CT", KQSend::laid<20233 + OFS, "[I0 B1]", MSGTYPE_REPLY>(), \
     KQRecv::seqBody<&G##C::dotrs_##G##ChsRecQyReGm_CT>}, \
    {"TKQAct_" #G "CHSOwnerReqReGm_CT", KQSend::oneValue(20235 + OFS, "I"), \
     KQRecv::seqBody<&G##C::dotrs_##G##ChsRecRspReGm_CT>}, \
    {"TKQAct_" #G "CHSReGmStartRival", KQSend::none(), KQRecv::oneValue<&G##C::dotrs_##G##ChsRecReGmStart>}, \
    {"TKQAct_" #G "CHSReGmStartLKOn", KQSend::none(), KQRecv::seqBody<&G##C::dotrs_##G##ChsRecReGmStartLKOn>}, \
    {"TKQAct_" #G "CHSReGmStartRival_CT", KQSend::none(), KQRecv::oneValue<&G##C::dotrs_##G##ChsRecReGmStart_CT>}, \
    {"TKQAct_" #G "CHSReGmStartLKOn_CT", KQSend::none(), \
     KQRecv::seqBody<&G##C::dotrs_##G##ChsRecReGmStartLKOn_CT>}, \
    /* Post-game review. */ \
    {"TSAct_" #G "CHSFPCanST", KQSend::none(), KQRecv::oneValue<&G##C::dts_##G##ChsRecSvCFP_FP>}, \
    {"TSAct_" #G "CHSFPStart", KQSend::oneValue(20241 + OFS, "I"), \
     KQRecv::oneValue<&G##C::dts_##G##ChsRecStartFP_FP>}, \
    {"TSAct_" #G "CHSFPGoPres", KQSend::list(20243 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsRecBKOne_FP>}, \
    {"TSAct_" #G "CHSFPGoPres5", KQSend::list(20245 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsRecBK5_FP>}, \
    {"TSAct_" #G "CHSFPGoStart", KQSend::oneValue(20247 + OFS, "I"), KQRecv::oneValue<&G##C::dts_##G##ChsRecBKST_FP>}, \
    {"TSAct_" #G "CHSFPGoNext", KQSend::list(20249 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsRecFDOne_FP>}, \
    {"TSAct_" #G "CHSFPGoNext5", KQSend::list(20251 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsRecFD5_FP>}, \
    {"TSAct_" #G "CHSFPGoEnd", KQSend::list(20253 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsRecFDED_FP>}, \
    {"TSAct_" #G "CHSFPBGStudy", KQSend::oneValue(20255 + OFS, "I"), \
     KQRecv::oneValue<&G##C::dts_##G##ChsRecStdyBgn_FP>}, \
    {"TSAct_" #G "CHSFPEDStudy", KQSend::oneValue(20257 + OFS, "I"), \
     KQRecv::oneValue<&G##C::dts_##G##ChsRecStdyOvr_FP>}, \
    {"TSAct_" #G "CHSFPSelChger", KQSend::list(20259 + OFS, "IS"), \
     KQRecv::seqBody<&G##C::dts_##G##ChsRecSelDsChgUs_FP>}, \
    {"TSAct_" #G "CHSFPUnSelChger", KQSend::oneValue(20261 + OFS, "I"), \
     KQRecv::oneValue<&G##C::dts_##G##ChsRecWDChgPower_FP>}, \
    {"TSAct_" #G "CHSFPAddMark", KQSend::laid<20265 + OFS, "[I0 [S1 I2 I3]]">(), \
     recvGuarded<&G##C::dts_##G##ChsRecAddMark_FP, needElements(2), At<0>, At<1, 1>, At<1, 0>>}, \
    {"TSAct_" #G "CHSFPClrMark", KQSend::oneValue(20267 + OFS, "I"), \
     KQRecv::oneValue<&G##C::dts_##G##ChsRecClrMark_FP>}, \
    {"TSAct_" #G "CHSFPEnd", KQSend::oneValue(20269 + OFS, "I"), KQRecv::oneValue<&G##C::dts_##G##ChsRecEndFP_FP>}, \
    {"TSAct_" #G "CHSGMRMFPSingle", KQSend::none(), \
     recv<&G##C::dotrs_##G##ChsCrtLkOnGmRmFP_Sgl, At<0, 0>, At<0, 1>, At<1>, At<2>, At<3>, At<5>, At<4>, At<6>, \
            At<7>, At<8>, At<9>, At<10>>}, \
    {"TSAct_" #G "CHSGMRMFPStudy", KQSend::none(), \
     recv<&G##C::dotrs_##G##ChsCrtLkOnGmRmFP_Sty, At<0, 0>, At<0, 1>, At<1>, At<2>, At<3>, At<5>, At<4>, At<6>, \
            At<7>, At<8>, At<9>, At<10>, At<11>, At<12>>}, \
    /* Lesson rooms: the teacher's board operations and the two room states. */ \
    {"TKQAct_" #G "CHSCRTSCLRM", KQSend::laid<20210 + OFS, "[S0 B1 B2 S3]">(), \
     KQRecv::seqBody<Of<qint32, bool>::in(&G##C::dotrs_##G##ChsCrtSCLRm)>}, \
    {"TSAct_" #G "CHSSCLCLBD", KQSend::oneValue(20300 + OFS, "I"), KQRecv::oneValue<&G##C::dts_##G##ChsSclRspCLBD>}, \
    {"TSAct_" #G "CHSSCLCBADMD", KQSend::oneValue(20302 + OFS, "I"), \
     KQRecv::oneValue<&G##C::dts_##G##ChsSclRspCBADMD>}, \
    {"TSAct_" #G "CHSSCLCBADST", KQSend::laid<20304 + OFS, "[I0 [I1 I2 I3 I4]]">(), \
     recv<&G##C::dts_##G##ChsSclRspCBADST, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>>}, \
    {"TSAct_" #G "CHSSCLCBADMK", KQSend::laid<20306 + OFS, "[I0 [S1 I2 I3]]">(), \
     recv<&G##C::dts_##G##ChsSclRspCBADMK, At<0>, At<1, 1>, At<1, 2>, At<1, 0>>}, \
    {"TSAct_" #G "CHSSCLCBPYMD", KQSend::oneValue(20308 + OFS, "I"), \
     KQRecv::oneValue<&G##C::dts_##G##ChsSclRspCBPYMD>}, \
    {"TSAct_" #G "CHSSCLNBPYMD", KQSend::oneValue(20310 + OFS, "I"), \
     KQRecv::oneValue<&G##C::dts_##G##ChsSclRspNBPYMD>}, \
    {"TSAct_" #G "CHSSCLLDQP", KQSend::list(20312 + OFS, "IS"), KQRecv::seqBody<&G##C::dts_##G##ChsSclRspLDQP>}, \
    {"TSAct_" #G "CHSSCLGONEXT", KQSend::list(20314 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsSclRspGONEXT>}, \
    {"TSAct_" #G "CHSSCLGONEXT5", KQSend::list(20316 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsSclRspGONEXT5>}, \
    {"TSAct_" #G "CHSSCLGOEND", KQSend::list(20318 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsSclRspGOEND>}, \
    {"TSAct_" #G "CHSSCLGOPRES", KQSend::list(20320 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsSclRspGOPRES>}, \
    {"TSAct_" #G "CHSSCLGOPRES5", KQSend::list(20322 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsSclRspGOPRES5>}, \
    {"TSAct_" #G "CHSSCLGOSTART", KQSend::list(20324 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##ChsSclRspGOSTART>}, \
    {"TSAct_" #G "CHSSCLCLMK", KQSend::oneValue(20328 + OFS, "I"), KQRecv::oneValue<&G##C::dts_##G##ChsSclRspCLMK>}, \
    {"TSAct_" #G "CHSSCLSTDBG", KQSend::oneValue(20330 + OFS, "I"), KQRecv::oneValue<&G##C::dts_##G##ChsSclRspSTDBG>}, \
    {"TSAct_" #G "CHSSCLSTDED", KQSend::oneValue(20332 + OFS, "I"), KQRecv::oneValue<&G##C::dts_##G##ChsSclRspSTDED>}, \
    {"TSAct_" #G "CHSSCLCMIN", KQSend::none(), recv<&G##C::dts_##G##ChsSclRspCMIN>}, \
    {"TsAct_SclDsNBk_" #G "C", KQSend::none(), \
     recv<Of<qint32, bool, bool, bool, qint32, const QString&, qint32, const QStringList&, const QStringList&, \
                const G##C::StoneList&, const G##C::MarkList&, const G##C::MoveList&, const G##C::MoveList&, \
                const G##C::MarkList&>::in(&G##C::dotrs_##G##ChsCrtSCLRm)>}, \
    /* Records and recorded lessons. */ \
    {"TKQAct_" #G "CHSUSQPInfo", KQSend::oneValue(20282 + OFS, "S"), \
     KQRecv::oneValue<&G##C::dts_##G##ChsRspUserQPInfo>}, \
    {"TSAct_" #G "CHSSCLQPLIST", KQSend::list(20336 + OFS, "ISII"), recv<&G##C::dts_##G##ChsSclRspQPLIST>}, \
    {"TSAct_" #G "CHSSCLQPINFO", KQSend::list(20338 + OFS, "IS"), KQRecv::seqBody<&G##C::dts_##G##ChsSclRspQPINFO>}, \
    {"TSAct_" #G "CQPPCZRmQPInfo", KQSend::list(21406 + OFS, "IS"), KQRecv::seqBody<&G##C::dts_##G##ChsSclRspQPINFO>}, \
    {"TSAct_" #G "CVRGmQPList", KQSend::list(21400 + OFS, "ISII"), recv<&G##C::dts_##G##CRspVRGmQPList>}, \
    {"TSAct_" #G "CBocQPList", KQSend::list(21402 + OFS, "ISII"), recv<&G##C::dts_##G##CRspBocQPList>}, \
    {"TSAct_" #G "CVRGmQPInfo", KQSend::list(21404 + OFS, "IS"), KQRecv::seqBody<&G##C::dts_##G##ChsSclRspQPINFO>}, \
    {"TSAct_" #G "CQPPCVRGmQPInfo", KQSend::list(21408 + OFS, "IS"), recv<&G##C::dts_##G##CRspVRGmQPInfo>}, \
    {"TSAct_" #G "CQPPCBocQPInfo", KQSend::list(21410 + OFS, "IS"), recv<&G##C::dts_##G##CRspBocQPInfo>}, \
    {"TSAct_" #G "CSUNList", KQSend::list(20350 + OFS, "ISI"), recv<&G##C::dts_##G##CRspSGFUNLIST>}, \
    {"TSAct_" #G "CSUNInfo", KQSend::list(20352 + OFS, "SS"), KQRecv::oneValue<&G##C::dts_##G##CRspSGFUNINFO>}, \
    {"TSAct_" #G "CVIDList", KQSend::list(20354 + OFS, "ISI"), recv<&G##C::dts_##G##CRspVIDLIST>}, \
    {"TSAct_" #G "CVIDInfo", KQSend::list(20356 + OFS, "SS"), recv<&G##C::dts_##G##CRspVIDINFO, Body>}, \
    /* Virtual games. */ \
    {"TKQAct_" #G "CCrtVRGmRm", KQSend::list(21100 + OFS, "SS"), KQRecv::oneValue<&G##C::dts_##G##CRspCrtVRGmRm>}, \
    {"TKQAct_" #G "CUpVRGmInfo", KQSend::list(21102 + OFS, "ISSSSSSSIIIIS"), \
     KQRecv::seqBody<&G##C::dts_##G##CRspUPVRGmInfo>}, \
    {"TKQAct_" #G "CVRRmGmStart", KQSend::oneValue(21104 + OFS, "I"), KQRecv::seqBody<&G##C::dts_##G##CRspVRGmStart>}, \
    {"TKQAct_" #G "CVRGmRegret", KQSend::oneValue(21108 + OFS, "I"), nullptr}, \
    {"TKQAct_" #G "CVRGmMidInfo", KQSend::list(21109 + OFS, "IIS"), nullptr}, \
    {"TKQAct_" #G "CVRRmGmOver", KQSend::list(21110 + OFS, "ISSI"), KQRecv::seqBody<&G##C::dts_##G##CRspVRGmOver>}, \
    {"TKQAct_" #G "CVRSVQP", KQSend::oneValue(21112 + OFS, "I"), KQRecv::seqBody<&G##C::dts_##G##CRspVRGmSvQP>}, \
    {"TKQAct_" #G "CEXTVRMTRM", KQSend::oneValue(21114 + OFS, "I"), nullptr}, \
    {"TKQAct_" #G "CEXTVRDELRM", KQSend::oneValue(21115 + OFS, "I"), nullptr}, \
    {"TKQAct_" #G "CVRAUTHBOC", KQSend::list(21117 + OFS, "IS"), \
     KQRecv::seqBody<&G##C::dts_##G##CRspVRGmAuzhBocUsid>}, \
    {"TKQAct_" #G "CComInVRGmRm", KQSend::none(), \
     recv<&G##C::dts_##G##CRspVRGmCmAgn, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, At<9>, \
            At<10>, At<11>, At<12>, At<13>, At<14>, At<15>, At<16>, At<17, 0>, At<17, 1>, At<18, 0>, At<18, 1>, \
            At<19>>}, \
    /* Broadcast rooms. */ \
    {"TSAct_" #G "CBocCrtRM", KQSend::list(21120 + OFS, "IBSBS"), \
     recv<&G##C::dts_##G##CCrtVRBocRoom, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, At<9>, \
            At<10>, At<11>, At<12>, At<13>, At<14>, At<15>, At<16, 0>, At<16, 1>, At<17, 0>, At<17, 1>, At<18>>}, \
    {"TSAct_" #G "CBocChgStus", KQSend::list(21127 + OFS, "III"), KQRecv::seqBody<&G##C::dts_##G##CRspBOCMngChgSts>}, \
    {"TSAct_" #G "CBocMngMark", KQSend::laid<21131 + OFS, "[I0 [S1 I2 I3]]">(), \
     recv<&G##C::dts_##G##CRspBOCMngAddMark, At<0>, At<1, 1>, At<1, 2>, At<1, 0>>}, \
    {"TSAct_" #G "CBocMngClrMark", KQSend::oneValue(21133 + OFS, "I"), \
     KQRecv::oneValue<&G##C::dts_##G##CRspBOCMngClrMark>}, \
    {"TSAct_" #G "CBocMngPres", KQSend::list(21135 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##CRspBOCMngBkOne>}, \
    {"TSAct_" #G "CBocMngPres5", KQSend::list(21137 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##CRspBOCMngBk5>}, \
    {"TSAct_" #G "CBocMngStart", KQSend::oneValue(21139 + OFS, "I"), \
     KQRecv::oneValue<&G##C::dts_##G##CRspBOCMngBkSt>}, \
    {"TSAct_" #G "CBocMngNext", KQSend::list(21141 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##CRspBOCMngGNOne>}, \
    {"TSAct_" #G "CBocMngNext5", KQSend::list(21143 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##CRspBOCMngGN5>}, \
    {"TSAct_" #G "CBocMngEnd", KQSend::list(21145 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##CRspBOCMngGNLst>}, \
    {"TSAct_" #G "CBocMngJump", KQSend::list(21147 + OFS, "II"), KQRecv::seqBody<&G##C::dts_##G##CRspBOCMngJump>}, \
    {"TSAct_" #G "CBocVryDgm", KQSend::list(21149 + OFS, "IISSSS"), \
     recv<&G##C::dts_##G##CRspBOCMngScmDgm, At<0>, Use<KQDgmWithUser>>}, \
    {"TSAct_" #G "CBocMngPauseBocExtRm", KQSend::list(21153 + OFS, "II"), \
     KQRecv::oneValue<&G##C::dts_##G##CRspBOCMngMtExtRm>}, \
    {"TSAct_" #G "CBocMngOverBocExtRm", KQSend::list(21155 + OFS, "II"), \
     KQRecv::oneValue<&G##C::dts_##G##CRspBOCMngDelExtRm>}, \
    {"TSAct_" #G "CBocNmUserExtRm", KQSend::list(21160 + OFS, "II"), nullptr}, \
    {"TSAct_" #G "CTsBocNmUserExtRm", KQSend::list(21326 + OFS, "II"), nullptr}, \
    {"TSAct_" #G "CBocUPDGMINFO", KQSend::none(), KQRecv::seqBody<&G##C::dts_##G##CRspBOCGmInfoChange>}, \
    {"TSAct_" #G "CBocGMSTART", KQSend::none(), KQRecv::oneValue<&G##C::dts_##G##CRspBOCGmStart>}, \
    {"TSAct_" #G "CBocGMRegret", KQSend::none(), KQRecv::oneValue<&G##C::dts_##G##CRspBOCRegtOne>}, \
    {"TSAct_" #G "CBocGMOver", KQSend::none(), KQRecv::seqBody<&G##C::dts_##G##CRspBocGmOver>}, \
    {"TSAct_" #G "CBocMngComAgain", KQSend::none(), \
     recv<&G##C::dts_##G##CRspBocMngCnBoc, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, At<9>, \
            At<10>, At<11>, At<12>, At<13>, At<20>, At<14>, At<15>, At<16>, At<18, 0>, At<18, 1>, At<19, 0>, \
            At<19, 1>, At<17>>}, \
    {"TSAct_" #G "CBocCrtLkOnRm", KQSend::none(), \
     recv<&G##C::dts_##G##CCrtVRBocLkOnRoom, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, \
            At<9>, At<10>, At<11>, At<12>, At<13>, At<27>, At<14>, At<15>, At<16>, At<17>, At<18>, At<19>, At<20>, \
            At<21>, At<22>, At<23>, At<25, 0>, At<25, 1>, At<26, 0>, At<26, 1>, At<24>>}, \
    {"TSAct_" #G "CBocMngComAgainLkOn", KQSend::none(), KQRecv::seqBody<&G##C::dts_##G##CRspBOCMngCnBocLkOn>}, \
    /* Contest games. */ \
    {"TSAct_ZRCtGmCmRm_" #G "C", KQSend::none(), recv<&G##C::dts_GoZRGm_CmStRm>}, \
    {"TSAct_ZRCtGmAppStdOff_" #G "C", KQSend::oneValue(22003 + OFS, "I"), \
     KQRecv::seqBody<&G##C::dts_##G##CZRGm_RecStdOff>}, \
    {"TSAct_ZRCtGmAgreStdOff_" #G "C", KQSend::list(22005 + OFS, "IB"), \
     KQRecv::seqBody<&G##C::dts_##G##CZRGm_RecRspStdOff>}, \
    {"TSAct_ZRCtGmTmOFlow_" #G "C", KQSend::oneValue(22007 + OFS, "I"), nullptr}, \
    {"TSAct_ZRCtGmSurnd_" #G "C", KQSend::oneValue(22008 + OFS, "I"), nullptr}, \
    {"TSAct_ZRCtGmOvRule_" #G "C", KQSend::oneValue(22009 + OFS, "I"), nullptr}, \
    {"TSAct_ZRCtGmKillGtm_" #G "C", KQSend::oneValue(22010 + OFS, "I"), nullptr}, \
    {"TSAct_ZRCtGmRuleEq_" #G "C", KQSend::oneValue(22030 + OFS, "I"), nullptr}, \
    {"TSAct_ZRCtGmOver_" #G "C", KQSend::none(), KQRecv::seqBody<&G##C::dts_##G##CZRGm_RecGameOver>}, \
    {"TSAct_ZRCtGmDsNetCmBack_" #G "C", KQSend::none(), KQRecv::seqBody<&G##C::dts_##G##CZRGm_RecGmUsComBack>},

}  // namespace

extern const TKQActionEntry KQ_ACTIONS_CCHS[] = {
    KQ_CHS_TWIN_ACTIONS(C, 0)
    // Moves: the four coordinates.
    {"TKQAct_CChsGmGoStone", KQSend::laid<20101, "[I0 U I1 I2 I3 I4 I5]">(),
     recv<&CC::dotrs_CChsGMGoStoneByOther, At<1>, At<0>, At<2>, At<3>, At<5>>},
    {"TSAct_CCHSFPMvStone", KQSend::laid<20263, "[I0 [I1 I2 I3 I4]]">(),
     recvGuarded<&CC::dts_CChsRecMoveStone_FP, needElements(2), At<0>, At<1, 0>, At<1, 2>>},
    {"TSAct_CCHSSCLGOSTEP", KQSend::laid<20326, "[I0 [I1 I2 I3 I4]]">(),
     recv<&CC::dts_CChsSclRspGOSTEP, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>>},
    {"TKQAct_CCVRGmGoStone", KQSend::laid<21106, "[I0 [I1 I2 I3 I4] [I5 I6] [I7 I8]]">(), nullptr},
    {"TSAct_CCBocMngGoStn", KQSend::laid<21129, "[I0 [I1 I2 I3 I4]]">(),
     recv<&CC::dts_CCRspBOCMngGoStep, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>>},
    {"TSAct_CCBocGMGOSTN", KQSend::none(),
     recv<&CC::dts_CCRspBOCGoStep, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>, At<2, 0>, At<2, 1>, At<3, 0>,
            At<3, 1>>},
    {"TSAct_ZRCtGmGoStn_CC", KQSend::byCount<kCCZRCtGmGoStn>(), recv<&CC::dts_CCZRCntGm_RecStepGo>},
    // The user-record list request: exactly two parameters.
    {"TKQAct_CCHSUSQPList", KQSend::list(20280, "SI"), recv<&CC::dts_CChsRspUserQPList, Body>},
};
extern const size_t KQ_ACTIONS_CCHS_COUNT = std::size(KQ_ACTIONS_CCHS);

extern const TKQActionEntry KQ_ACTIONS_ICHS[] = {
    KQ_CHS_TWIN_ACTIONS(I, 10000)
    // Moves: the four coordinates and the promotion code.
    {"TKQAct_IChsGmGoStone", KQSend::laid<30101, "[I0 U I1 I2 I3 I4 I5 I6]">(),
     recv<&IC::dotrs_IChsGMGoStoneByOther, At<1>, At<0>, At<2>, At<3>, At<5>, At<7>>},
    {"TSAct_ICHSFPMvStone", KQSend::laid<30263, "[I0 [I1 I2 I3 I4 I5]]">(),
     recvGuarded<&IC::dts_IChsRecMoveStone_FP, needElements(2), At<0>, At<1, 0>, At<1, 2>, At<1, 4>>},
    {"TSAct_ICHSSCLGOSTEP", KQSend::laid<30326, "[I0 [I1 I2 I3 I4 I5]]">(),
     recv<&IC::dts_IChsSclRspGOSTEP, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>, At<1, 4>>},
    {"TKQAct_ICVRGmGoStone", KQSend::laid<31106, "[I0 [I1 I2 I3 I4 I5] [I6 I7] [I8 I9]]">(), nullptr},
    {"TSAct_ICBocMngGoStn", KQSend::laid<31129, "[I0 [I1 I2 I3 I4 I5]]">(),
     recv<&IC::dts_ICRspBOCMngGoStep, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>, At<1, 4>>},
    {"TSAct_ICBocGMGOSTN", KQSend::none(),
     recv<&IC::dts_ICRspBOCGoStep, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>, At<1, 4>, At<2, 0>, At<2, 1>,
            At<3, 0>, At<3, 1>>},
    {"TSAct_ZRCtGmGoStn_IC", KQSend::byCount<kICZRCtGmGoStn>(), recv<&IC::dts_ICZRCntGm_RecStepGo>},
    // The user-record list request: at least two parameters, further ones ignored.
    {"TKQAct_ICHSUSQPList", KQSend::laid<30280, "[S0 I1]">(), recv<&IC::dts_IChsRspUserQPList, Body>},
    // Stalemate claims, international chess only.
    {"TKQAct_IChsGmBIHE", KQSend::oneValue(30115, "I"), nullptr},
    {"TSAct_ZRCtGmBIHE_IC", KQSend::oneValue(32011, "I"), nullptr},
};
extern const size_t KQ_ACTIONS_ICHS_COUNT = std::size(KQ_ACTIONS_ICHS);
// clang-format on
