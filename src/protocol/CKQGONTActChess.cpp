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

// The twin classes of both games; OFS is 0 for Chinese chess and 10000 for
// international chess.
// clang-format off
#define KQ_CHS_TWIN_ACTIONS(G, OFS) \
    /* Game set-up. */ \
    {"TKQGONTAct_" #G "ChsGameApply", KQSend::req(20003 + OFS, "S0 ..."), \
     recv<&G##C::dotrs_##G##ChsRecGMApply, Body>}, \
    {"TKQGONTAct_" #G "ChsRspGameApply", KQSend::req(20005 + OFS, "[I0 S1]"), \
     recv<&G##C::dotrs_##G##ChsRecGMResponse>}, \
    {"TSAct_GmTpSel_" #G "C", KQSend::req(20008 + OFS, "[I0 S1]"), nullptr}, \
    {"TKQAct_" #G "ChsGmConsult", KQSend::req(20051 + OFS, "[I0 [I1 I2 I3] [I4 I5 I6]] ..."), \
     recvGuarded<&G##C::dotrs_##G##ChsRecGmConsult, needElements(3)>}, \
    {"TKQAct_" #G "ChsGmCstResult", KQSend::req(20053 + OFS, "[I0 I1] ...", MSGTYPE_REPLY), \
     recv<&G##C::dotrs_##G##ChsRecGmConsultResult, At<1>, Use<IsZero, 0>>}, \
    {"TKQAct_" #G "ChsGmCstEdit", KQSend::req(20054 + OFS, "[I0 [I1 I2 I3] [I4 I5 I6]] ...", MSGTYPE_REPLY), \
     recvGuarded<&G##C::dotrs_##G##ChsRecEditGmConsult, needElements(3)>}, \
    {"TKQAct_" #G "ChsGmStCol", KQSend::req(20056 + OFS, "[I0 S1]"), recv<&G##C::dotrs_##G##ChsRecStCol>}, \
    {"TKQGONTAct_" #G "ChsCrtGameRoom", KQSend::none(), recv<&G##C::dotrs_Crt##G##ChsGameRoom>}, \
    /* Play: take-back, draw, resignation, time-out, claims, result. */ \
    {"TKQAct_" #G "ChsGmRegApp", KQSend::req(20102 + OFS, "I0 ..."), \
     recv<Of<qint32>::in(&G##C::dotrs_##G##ChsRecRegApp), Body>}, \
    {"TKQAct_" #G "ChsGmRegAppLKON", KQSend::none(), \
     recv<Of<qint32, const QString&>::in(&G##C::dotrs_##G##ChsRecRegApp)>}, \
    {"TKQAct_" #G "ChsGmRegRsp", KQSend::req(20103 + OFS, "[I0 b1] ..."), \
     recv<Of<qint32, bool>::in(&G##C::dotrs_##G##ChsRecRegRst)>}, \
    {"TKQAct_" #G "ChsGmRegRspLKON", KQSend::none(), \
     recv<Of<qint32, const QString&, bool>::in(&G##C::dotrs_##G##ChsRecRegRst)>}, \
    {"TKQAct_" #G "ChsGmSurrender", KQSend::req(20106 + OFS, "I0 ..."), nullptr}, \
    {"TKQAct_" #G "ChsGmStdOffApp", KQSend::req(20108 + OFS, "I0 ..."), \
     recv<Of<qint32>::in(&G##C::dotrs_##G##ChsRecStdOffApp), Body>}, \
    {"TKQAct_" #G "ChsGmStdOffAppLKON", KQSend::none(), \
     recv<Of<qint32, const QString&>::in(&G##C::dotrs_##G##ChsRecStdOffApp)>}, \
    {"TKQAct_" #G "ChsGmStdOffRsp", KQSend::req(20109 + OFS, "[I0 b1] ..."), \
     recv<Of<qint32, bool>::in(&G##C::dotrs_##G##ChsRecStdOffRst)>}, \
    {"TKQAct_" #G "ChsGmStdOffRspLKON", KQSend::none(), \
     recv<Of<qint32, const QString&, bool>::in(&G##C::dotrs_##G##ChsRecStdOffRst)>}, \
    {"TKQAct_" #G "ChsGmTIMEOVFLOW", KQSend::req(20112 + OFS, "I0 ..."), nullptr}, \
    {"TKQAct_" #G "ChsGmKILLKING", KQSend::req(20114 + OFS, "I0 ..."), nullptr}, \
    {"TKQAct_" #G "ChsGmVTNRule", KQSend::req(20118 + OFS, "I0 ..."), nullptr}, \
    {"TKQAct_" #G "ChsGmRuleGeEq", KQSend::req(20130 + OFS, "I0 ..."), nullptr}, \
    {"TKQAct_" #G "ChsGmOverRST", KQSend::none(), recv<&G##C::dotrs_##G##ChsRecGmOver>}, \
    /* Play rooms: own room, rival, watcher views, a player's return. */ \
    {"TKQAct_" #G "CHSCRTGMRM", KQSend::req(20200 + OFS, "[S0 B1 S2]"), recv<&G##C::dotrs_##G##ChsCrtGmRm, Body>}, \
    {"TKQAct_" #G "CHSCRTGMRmRival", KQSend::req(20212 + OFS, "[I0 S1]"), \
     recv<&G##C::dotrs_##G##ChsSetGmRmRival>}, \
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
    {"TKQAct_" #G "CHSDsCtGmOther", KQSend::none(), recv<&G##C::dotrs_##G##ChsUsCmBackToGmOther>}, \
    /* Rematch; the answers to the question go with message type 1. */ \
    {"TKQAct_" #G "CHSOwnerReGm", KQSend::req(20221 + OFS, "[I0 B1] ...", MSGTYPE_REPLY), recv<&G##C::dotrs_##G##ChsRecQyReGm>}, \
    {"TKQAct_" #G "CHSRivalReGm", KQSend::req(20223 + OFS, "[I0 B1] ...", MSGTYPE_REPLY), recv<&G##C::dotrs_##G##ChsRecQyReGm>}, \
    {"TKQAct_" #G "CHSOwnerReqReGm", KQSend::req(20225 + OFS, "I0 ..."), \
     recv<&G##C::dotrs_##G##ChsRecRspReGm>}, \
    {"TKQAct_" #G "CHSOwnerReGm_CT", KQSend::req(20231 + OFS, "[I0 B1] ...", MSGTYPE_REPLY), \
     recv<&G##C::dotrs_##G##ChsRecQyReGm_CT>}, \
    {"TKQAct_" #G "CHSRivalReGm_CT", KQSend::req(20233 + OFS, "[I0 B1] ...", MSGTYPE_REPLY), \
     recv<&G##C::dotrs_##G##ChsRecQyReGm_CT>}, \
    {"TKQAct_" #G "CHSOwnerReqReGm_CT", KQSend::req(20235 + OFS, "I0 ..."), \
     recv<&G##C::dotrs_##G##ChsRecRspReGm_CT>}, \
    {"TKQAct_" #G "CHSReGmStartRival", KQSend::none(), recv<&G##C::dotrs_##G##ChsRecReGmStart, Body>}, \
    {"TKQAct_" #G "CHSReGmStartLKOn", KQSend::none(), recv<&G##C::dotrs_##G##ChsRecReGmStartLKOn>}, \
    {"TKQAct_" #G "CHSReGmStartRival_CT", KQSend::none(), recv<&G##C::dotrs_##G##ChsRecReGmStart_CT, Body>}, \
    {"TKQAct_" #G "CHSReGmStartLKOn_CT", KQSend::none(), \
     recv<&G##C::dotrs_##G##ChsRecReGmStartLKOn_CT>}, \
    /* Post-game review. */ \
    {"TSAct_" #G "CHSFPCanST", KQSend::none(), recv<&G##C::dts_##G##ChsRecSvCFP_FP, Body>}, \
    {"TSAct_" #G "CHSFPStart", KQSend::req(20241 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##ChsRecStartFP_FP, Body>}, \
    {"TSAct_" #G "CHSFPGoPres", KQSend::req(20243 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsRecBKOne_FP>}, \
    {"TSAct_" #G "CHSFPGoPres5", KQSend::req(20245 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsRecBK5_FP>}, \
    {"TSAct_" #G "CHSFPGoStart", KQSend::req(20247 + OFS, "I0 ..."), recv<&G##C::dts_##G##ChsRecBKST_FP, Body>}, \
    {"TSAct_" #G "CHSFPGoNext", KQSend::req(20249 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsRecFDOne_FP>}, \
    {"TSAct_" #G "CHSFPGoNext5", KQSend::req(20251 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsRecFD5_FP>}, \
    {"TSAct_" #G "CHSFPGoEnd", KQSend::req(20253 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsRecFDED_FP>}, \
    {"TSAct_" #G "CHSFPBGStudy", KQSend::req(20255 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##ChsRecStdyBgn_FP, Body>}, \
    {"TSAct_" #G "CHSFPEDStudy", KQSend::req(20257 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##ChsRecStdyOvr_FP, Body>}, \
    {"TSAct_" #G "CHSFPSelChger", KQSend::req(20259 + OFS, "[I0 S1]"), \
     recv<&G##C::dts_##G##ChsRecSelDsChgUs_FP>}, \
    {"TSAct_" #G "CHSFPUnSelChger", KQSend::req(20261 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##ChsRecWDChgPower_FP, Body>}, \
    {"TSAct_" #G "CHSFPAddMark", KQSend::req(20265 + OFS, "[I0 [S1 I2 I3]] ..."), \
     recvGuarded<&G##C::dts_##G##ChsRecAddMark_FP, needElements(2), At<0>, At<1, 1>, At<1, 0>>}, \
    {"TSAct_" #G "CHSFPClrMark", KQSend::req(20267 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##ChsRecClrMark_FP, Body>}, \
    {"TSAct_" #G "CHSFPEnd", KQSend::req(20269 + OFS, "I0 ..."), recv<&G##C::dts_##G##ChsRecEndFP_FP, Body>}, \
    {"TSAct_" #G "CHSGMRMFPSingle", KQSend::none(), \
     recv<&G##C::dotrs_##G##ChsCrtLkOnGmRmFP_Sgl, At<0, 0>, At<0, 1>, At<1>, At<2>, At<3>, At<5>, At<4>, At<6>, \
            At<7>, At<8>, At<9>, At<10>>}, \
    {"TSAct_" #G "CHSGMRMFPStudy", KQSend::none(), \
     recv<&G##C::dotrs_##G##ChsCrtLkOnGmRmFP_Sty, At<0, 0>, At<0, 1>, At<1>, At<2>, At<3>, At<5>, At<4>, At<6>, \
            At<7>, At<8>, At<9>, At<10>, At<11>, At<12>>}, \
    /* Lesson rooms: the teacher's board operations and the two room states. */ \
    {"TKQAct_" #G "CHSCRTSCLRM", KQSend::req(20210 + OFS, "[S0 B1 B2 S3] ..."), \
     recv<Of<qint32, bool>::in(&G##C::dotrs_##G##ChsCrtSCLRm)>}, \
    {"TSAct_" #G "CHSSCLCLBD", KQSend::req(20300 + OFS, "I0 ..."), recv<&G##C::dts_##G##ChsSclRspCLBD, Body>}, \
    {"TSAct_" #G "CHSSCLCBADMD", KQSend::req(20302 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##ChsSclRspCBADMD, Body>}, \
    {"TSAct_" #G "CHSSCLCBADST", KQSend::req(20304 + OFS, "[I0 [I1 I2 I3 I4]] ..."), \
     recv<&G##C::dts_##G##ChsSclRspCBADST, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>>}, \
    {"TSAct_" #G "CHSSCLCBADMK", KQSend::req(20306 + OFS, "[I0 [S1 I2 I3]] ..."), \
     recv<&G##C::dts_##G##ChsSclRspCBADMK, At<0>, At<1, 1>, At<1, 2>, At<1, 0>>}, \
    {"TSAct_" #G "CHSSCLCBPYMD", KQSend::req(20308 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##ChsSclRspCBPYMD, Body>}, \
    {"TSAct_" #G "CHSSCLNBPYMD", KQSend::req(20310 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##ChsSclRspNBPYMD, Body>}, \
    {"TSAct_" #G "CHSSCLLDQP", KQSend::req(20312 + OFS, "[I0 S1]"), recv<&G##C::dts_##G##ChsSclRspLDQP>}, \
    {"TSAct_" #G "CHSSCLGONEXT", KQSend::req(20314 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsSclRspGONEXT>}, \
    {"TSAct_" #G "CHSSCLGONEXT5", KQSend::req(20316 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsSclRspGONEXT5>}, \
    {"TSAct_" #G "CHSSCLGOEND", KQSend::req(20318 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsSclRspGOEND>}, \
    {"TSAct_" #G "CHSSCLGOPRES", KQSend::req(20320 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsSclRspGOPRES>}, \
    {"TSAct_" #G "CHSSCLGOPRES5", KQSend::req(20322 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsSclRspGOPRES5>}, \
    {"TSAct_" #G "CHSSCLGOSTART", KQSend::req(20324 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##ChsSclRspGOSTART>}, \
    {"TSAct_" #G "CHSSCLCLMK", KQSend::req(20328 + OFS, "I0 ..."), recv<&G##C::dts_##G##ChsSclRspCLMK, Body>}, \
    {"TSAct_" #G "CHSSCLSTDBG", KQSend::req(20330 + OFS, "I0 ..."), recv<&G##C::dts_##G##ChsSclRspSTDBG, Body>}, \
    {"TSAct_" #G "CHSSCLSTDED", KQSend::req(20332 + OFS, "I0 ..."), recv<&G##C::dts_##G##ChsSclRspSTDED, Body>}, \
    {"TSAct_" #G "CHSSCLCMIN", KQSend::none(), recv<&G##C::dts_##G##ChsSclRspCMIN>}, \
    {"TsAct_SclDsNBk_" #G "C", KQSend::none(), \
     recv<Of<qint32, bool, bool, bool, qint32, const QString&, qint32, const QStringList&, const QStringList&, \
                const G##C::StoneList&, const G##C::MarkList&, const G##C::MoveList&, const G##C::MoveList&, \
                const G##C::MarkList&>::in(&G##C::dotrs_##G##ChsCrtSCLRm)>}, \
    /* Records and recorded lessons. */ \
    {"TKQAct_" #G "CHSUSQPInfo", KQSend::req(20282 + OFS, "S0 ..."), \
     recv<&G##C::dts_##G##ChsRspUserQPInfo, Body>}, \
    {"TSAct_" #G "CHSSCLQPLIST", KQSend::req(20336 + OFS, "[I0 S1 I2 I3]"), recv<&G##C::dts_##G##ChsSclRspQPLIST>}, \
    {"TSAct_" #G "CHSSCLQPINFO", KQSend::req(20338 + OFS, "[I0 S1]"), recv<&G##C::dts_##G##ChsSclRspQPINFO>}, \
    {"TSAct_" #G "CQPPCZRmQPInfo", KQSend::req(21406 + OFS, "[I0 S1]"), recv<&G##C::dts_##G##ChsSclRspQPINFO>}, \
    {"TSAct_" #G "CVRGmQPList", KQSend::req(21400 + OFS, "[I0 S1 I2 I3]"), recv<&G##C::dts_##G##CRspVRGmQPList>}, \
    {"TSAct_" #G "CBocQPList", KQSend::req(21402 + OFS, "[I0 S1 I2 I3]"), recv<&G##C::dts_##G##CRspBocQPList>}, \
    {"TSAct_" #G "CVRGmQPInfo", KQSend::req(21404 + OFS, "[I0 S1]"), recv<&G##C::dts_##G##ChsSclRspQPINFO>}, \
    {"TSAct_" #G "CQPPCVRGmQPInfo", KQSend::req(21408 + OFS, "[I0 S1]"), recv<&G##C::dts_##G##CRspVRGmQPInfo>}, \
    {"TSAct_" #G "CQPPCBocQPInfo", KQSend::req(21410 + OFS, "[I0 S1]"), recv<&G##C::dts_##G##CRspBocQPInfo>}, \
    {"TSAct_" #G "CSUNList", KQSend::req(20350 + OFS, "[I0 S1 I2]"), recv<&G##C::dts_##G##CRspSGFUNLIST>}, \
    {"TSAct_" #G "CSUNInfo", KQSend::req(20352 + OFS, "[S0 S1]"), recv<&G##C::dts_##G##CRspSGFUNINFO, Body>}, \
    {"TSAct_" #G "CVIDList", KQSend::req(20354 + OFS, "[I0 S1 I2]"), recv<&G##C::dts_##G##CRspVIDLIST>}, \
    {"TSAct_" #G "CVIDInfo", KQSend::req(20356 + OFS, "[S0 S1]"), recv<&G##C::dts_##G##CRspVIDINFO, Body>}, \
    /* Virtual games. */ \
    {"TKQAct_" #G "CCrtVRGmRm", KQSend::req(21100 + OFS, "[S0 S1]"), recv<&G##C::dts_##G##CRspCrtVRGmRm, Body>}, \
    {"TKQAct_" #G "CUpVRGmInfo", KQSend::req(21102 + OFS, "[I0 S1 S2 S3 S4 S5 S6 S7 I8 I9 I10 I11 S12]"), \
     recv<&G##C::dts_##G##CRspUPVRGmInfo>}, \
    {"TKQAct_" #G "CVRRmGmStart", KQSend::req(21104 + OFS, "I0 ..."), recv<&G##C::dts_##G##CRspVRGmStart>}, \
    {"TKQAct_" #G "CVRGmRegret", KQSend::req(21108 + OFS, "I0 ..."), nullptr}, \
    {"TKQAct_" #G "CVRGmMidInfo", KQSend::req(21109 + OFS, "[I0 I1 S2]"), nullptr}, \
    {"TKQAct_" #G "CVRRmGmOver", KQSend::req(21110 + OFS, "[I0 S1 S2 I3]"), recv<&G##C::dts_##G##CRspVRGmOver>}, \
    {"TKQAct_" #G "CVRSVQP", KQSend::req(21112 + OFS, "I0 ..."), recv<&G##C::dts_##G##CRspVRGmSvQP>}, \
    {"TKQAct_" #G "CEXTVRMTRM", KQSend::req(21114 + OFS, "I0 ..."), nullptr}, \
    {"TKQAct_" #G "CEXTVRDELRM", KQSend::req(21115 + OFS, "I0 ..."), nullptr}, \
    {"TKQAct_" #G "CVRAUTHBOC", KQSend::req(21117 + OFS, "[I0 S1]"), \
     recv<&G##C::dts_##G##CRspVRGmAuzhBocUsid>}, \
    {"TKQAct_" #G "CComInVRGmRm", KQSend::none(), \
     recv<&G##C::dts_##G##CRspVRGmCmAgn, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, At<9>, \
            At<10>, At<11>, At<12>, At<13>, At<14>, At<15>, At<16>, At<17, 0>, At<17, 1>, At<18, 0>, At<18, 1>, \
            At<19>>}, \
    /* Broadcast rooms. */ \
    {"TSAct_" #G "CBocCrtRM", KQSend::req(21120 + OFS, "[I0 B1 S2 B3 S4]"), \
     recv<&G##C::dts_##G##CCrtVRBocRoom, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, At<9>, \
            At<10>, At<11>, At<12>, At<13>, At<14>, At<15>, At<16, 0>, At<16, 1>, At<17, 0>, At<17, 1>, At<18>>}, \
    {"TSAct_" #G "CBocChgStus", KQSend::req(21127 + OFS, "[I0 I1 I2]"), recv<&G##C::dts_##G##CRspBOCMngChgSts>}, \
    {"TSAct_" #G "CBocMngMark", KQSend::req(21131 + OFS, "[I0 [S1 I2 I3]] ..."), \
     recv<&G##C::dts_##G##CRspBOCMngAddMark, At<0>, At<1, 1>, At<1, 2>, At<1, 0>>}, \
    {"TSAct_" #G "CBocMngClrMark", KQSend::req(21133 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##CRspBOCMngClrMark, Body>}, \
    {"TSAct_" #G "CBocMngPres", KQSend::req(21135 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##CRspBOCMngBkOne>}, \
    {"TSAct_" #G "CBocMngPres5", KQSend::req(21137 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##CRspBOCMngBk5>}, \
    {"TSAct_" #G "CBocMngStart", KQSend::req(21139 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##CRspBOCMngBkSt, Body>}, \
    {"TSAct_" #G "CBocMngNext", KQSend::req(21141 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##CRspBOCMngGNOne>}, \
    {"TSAct_" #G "CBocMngNext5", KQSend::req(21143 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##CRspBOCMngGN5>}, \
    {"TSAct_" #G "CBocMngEnd", KQSend::req(21145 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##CRspBOCMngGNLst>}, \
    {"TSAct_" #G "CBocMngJump", KQSend::req(21147 + OFS, "[I0 I1]"), recv<&G##C::dts_##G##CRspBOCMngJump>}, \
    {"TSAct_" #G "CBocVryDgm", KQSend::req(21149 + OFS, "[I0 I1 S2 S3 S4 S5]"), \
     recv<&G##C::dts_##G##CRspBOCMngScmDgm, At<0>, Use<KQDgmWithUser>>}, \
    {"TSAct_" #G "CBocMngPauseBocExtRm", KQSend::req(21153 + OFS, "[I0 I1]"), \
     recv<&G##C::dts_##G##CRspBOCMngMtExtRm, Body>}, \
    {"TSAct_" #G "CBocMngOverBocExtRm", KQSend::req(21155 + OFS, "[I0 I1]"), \
     recv<&G##C::dts_##G##CRspBOCMngDelExtRm, Body>}, \
    {"TSAct_" #G "CBocNmUserExtRm", KQSend::req(21160 + OFS, "[I0 I1]"), nullptr}, \
    {"TSAct_" #G "CTsBocNmUserExtRm", KQSend::req(21326 + OFS, "[I0 I1]"), nullptr}, \
    {"TSAct_" #G "CBocUPDGMINFO", KQSend::none(), recv<&G##C::dts_##G##CRspBOCGmInfoChange>}, \
    {"TSAct_" #G "CBocGMSTART", KQSend::none(), recv<&G##C::dts_##G##CRspBOCGmStart, Body>}, \
    {"TSAct_" #G "CBocGMRegret", KQSend::none(), recv<&G##C::dts_##G##CRspBOCRegtOne, Body>}, \
    {"TSAct_" #G "CBocGMOver", KQSend::none(), recv<&G##C::dts_##G##CRspBocGmOver>}, \
    {"TSAct_" #G "CBocMngComAgain", KQSend::none(), \
     recv<&G##C::dts_##G##CRspBocMngCnBoc, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, At<9>, \
            At<10>, At<11>, At<12>, At<13>, At<20>, At<14>, At<15>, At<16>, At<18, 0>, At<18, 1>, At<19, 0>, \
            At<19, 1>, At<17>>}, \
    {"TSAct_" #G "CBocCrtLkOnRm", KQSend::none(), \
     recv<&G##C::dts_##G##CCrtVRBocLkOnRoom, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, \
            At<9>, At<10>, At<11>, At<12>, At<13>, At<27>, At<14>, At<15>, At<16>, At<17>, At<18>, At<19>, At<20>, \
            At<21>, At<22>, At<23>, At<25, 0>, At<25, 1>, At<26, 0>, At<26, 1>, At<24>>}, \
    {"TSAct_" #G "CBocMngComAgainLkOn", KQSend::none(), recv<&G##C::dts_##G##CRspBOCMngCnBocLkOn>}, \
    /* Contest games. */ \
    {"TSAct_ZRCtGmCmRm_" #G "C", KQSend::none(), recv<&G##C::dts_GoZRGm_CmStRm>}, \
    {"TSAct_ZRCtGmAppStdOff_" #G "C", KQSend::req(22003 + OFS, "I0 ..."), \
     recv<&G##C::dts_##G##CZRGm_RecStdOff>}, \
    {"TSAct_ZRCtGmAgreStdOff_" #G "C", KQSend::req(22005 + OFS, "[I0 B1]"), \
     recv<&G##C::dts_##G##CZRGm_RecRspStdOff>}, \
    {"TSAct_ZRCtGmTmOFlow_" #G "C", KQSend::req(22007 + OFS, "I0 ..."), nullptr}, \
    {"TSAct_ZRCtGmSurnd_" #G "C", KQSend::req(22008 + OFS, "I0 ..."), nullptr}, \
    {"TSAct_ZRCtGmOvRule_" #G "C", KQSend::req(22009 + OFS, "I0 ..."), nullptr}, \
    {"TSAct_ZRCtGmKillGtm_" #G "C", KQSend::req(22010 + OFS, "I0 ..."), nullptr}, \
    {"TSAct_ZRCtGmRuleEq_" #G "C", KQSend::req(22030 + OFS, "I0 ..."), nullptr}, \
    {"TSAct_ZRCtGmOver_" #G "C", KQSend::none(), recv<&G##C::dts_##G##CZRGm_RecGameOver>}, \
    {"TSAct_ZRCtGmDsNetCmBack_" #G "C", KQSend::none(), recv<&G##C::dts_##G##CZRGm_RecGmUsComBack>},

}  // namespace

// Each row holds a class name, its request and its receiver. nullptr as receiver marks a row that
// only sends, as TKQAct_CCVRGmGoStone does, and KQSend::none() one that only receives, as
// TSAct_CCBocGMGOSTN does. The description ends with a comma, so the written-out rows follow it
// directly, and a comma after the macro call would break the initializer. The At list need not run
// in layout order: the first move row names At<1> before At<0>, so changing its order changes
// which value reaches which receiver parameter. The extern gives the const array external linkage,
// which it would otherwise lack.
extern const TKQActionEntry KQ_ACTIONS_CCHS[] = {
    KQ_CHS_TWIN_ACTIONS(C, 0)
    // Moves: the four coordinates.
    {"TKQAct_CChsGmGoStone", KQSend::req(20101, "[I0 U I1 I2 I3 I4 I5] ..."),
     recv<&CC::dotrs_CChsGMGoStoneByOther, At<1>, At<0>, At<2>, At<3>, At<5>>},
    {"TSAct_CCHSFPMvStone", KQSend::req(20263, "[I0 [I1 I2 I3 I4]] ..."),
     recvGuarded<&CC::dts_CChsRecMoveStone_FP, needElements(2), At<0>, At<1, 0>, At<1, 2>>},
    {"TSAct_CCHSSCLGOSTEP", KQSend::req(20326, "[I0 [I1 I2 I3 I4]] ..."),
     recv<&CC::dts_CChsSclRspGOSTEP, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>>},
    {"TKQAct_CCVRGmGoStone", KQSend::req(21106, "[I0 [I1 I2 I3 I4] [I5 I6] [I7 I8]] ..."), nullptr},
    {"TSAct_CCBocMngGoStn", KQSend::req(21129, "[I0 [I1 I2 I3 I4]] ..."),
     recv<&CC::dts_CCRspBOCMngGoStep, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>>},
    {"TSAct_CCBocGMGOSTN", KQSend::none(),
     recv<&CC::dts_CCRspBOCGoStep, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>, At<2, 0>, At<2, 1>, At<3, 0>,
            At<3, 1>>},
    {"TSAct_ZRCtGmGoStn_CC", KQSend::req(22001, "[I0 U I1 I2 I3 I4 I5]"), recv<&CC::dts_CCZRCntGm_RecStepGo>},
    // The user-record list request: exactly two parameters.
    {"TKQAct_CCHSUSQPList", KQSend::req(20280, "[S0 I1]"), recv<&CC::dts_CChsRspUserQPList, Body>},
};
// Counted from the array itself, so rows added to the shared description or written out by hand
// are included without further edits. This must stay below the definition in the same file,
// because std::size needs the array's full type, bound included. The value is a compile-time
// constant, so it is already set when dynamic initialisation of other globals begins.
extern const size_t KQ_ACTIONS_CCHS_COUNT = std::size(KQ_ACTIONS_CCHS);

// OFS is added only inside the description, where 20051 becomes 30051; the rows written out here
// carry the full number, 30101 for the twin of 20101, and must be kept in step by hand. In the
// nested moves the promotion code is a fifth value of the inner group. That shifts later request
// parameters, so TKQAct_ICVRGmGoStone has [I6 I7] where its twin has [I5 I6], but it leaves the
// receive paths of later groups alone: TSAct_ICBocGMGOSTN still reads At<2, 0> and At<3, 0>. The
// claims 30115 and 32011 have no row at 20115 or 22011 in the Chinese-chess table.
extern const TKQActionEntry KQ_ACTIONS_ICHS[] = {
    KQ_CHS_TWIN_ACTIONS(I, 10000)
    // Moves: the four coordinates and the promotion code.
    {"TKQAct_IChsGmGoStone", KQSend::req(30101, "[I0 U I1 I2 I3 I4 I5 I6] ..."),
     recv<&IC::dotrs_IChsGMGoStoneByOther, At<1>, At<0>, At<2>, At<3>, At<5>, At<7>>},
    {"TSAct_ICHSFPMvStone", KQSend::req(30263, "[I0 [I1 I2 I3 I4 I5]] ..."),
     recvGuarded<&IC::dts_IChsRecMoveStone_FP, needElements(2), At<0>, At<1, 0>, At<1, 2>, At<1, 4>>},
    {"TSAct_ICHSSCLGOSTEP", KQSend::req(30326, "[I0 [I1 I2 I3 I4 I5]] ..."),
     recv<&IC::dts_IChsSclRspGOSTEP, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>, At<1, 4>>},
    {"TKQAct_ICVRGmGoStone", KQSend::req(31106, "[I0 [I1 I2 I3 I4 I5] [I6 I7] [I8 I9]] ..."), nullptr},
    {"TSAct_ICBocMngGoStn", KQSend::req(31129, "[I0 [I1 I2 I3 I4 I5]] ..."),
     recv<&IC::dts_ICRspBOCMngGoStep, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>, At<1, 4>>},
    {"TSAct_ICBocGMGOSTN", KQSend::none(),
     recv<&IC::dts_ICRspBOCGoStep, At<0>, At<1, 0>, At<1, 1>, At<1, 2>, At<1, 3>, At<1, 4>, At<2, 0>, At<2, 1>,
            At<3, 0>, At<3, 1>>},
    {"TSAct_ZRCtGmGoStn_IC", KQSend::req(32001, "[I0 U I1 I2 I3 I4 I5 I6]"), recv<&IC::dts_ICZRCntGm_RecStepGo>},
    // The user-record list request: at least two parameters, further ones ignored.
    {"TKQAct_ICHSUSQPList", KQSend::req(30280, "[S0 I1] ..."), recv<&IC::dts_IChsRspUserQPList, Body>},
    // Stalemate claims, international chess only.
    {"TKQAct_IChsGmBIHE", KQSend::req(30115, "I0 ..."), nullptr},
    {"TSAct_ZRCtGmBIHE_IC", KQSend::req(32011, "I0 ..."), nullptr},
};
// This table is two rows longer than KQ_ACTIONS_CCHS because of the stalemate claims, so neither
// count can stand in for the other when walking the arrays.
extern const size_t KQ_ACTIONS_ICHS_COUNT = std::size(KQ_ACTIONS_ICHS);
// clang-format on
