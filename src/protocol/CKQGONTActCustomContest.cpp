// Custom-contest actions (requests 3800-3815, messages 1:3801-1:3867 and 1:2021):
// contests that users create, fund, register for and run. Amounts travel as
// decimal texts and are passed on as received.
#include "protocol/CKQTrsContestConverters.h"
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;

using Contest = Converted<TKQZRContestInfo, get_CsmCntBySERSeq>;
using ContestInFull = Converted<TKQZRCsmCntClrInfo, get_CsmCntClrBySERSeq>;
using Pairings = List<TKQZRCntUsVsTableInfo, get_CsmUsVsTableBySERSeq>;
using Rows = List<TDbListStrPkg, get_StrPkgBySERSeq>;
using Games = List<TKQZRGameInfo, get_CntGameBySERSeq>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_CUSTOMCONTEST[] = {
    {"TSAct_CmC_AppCrt", KQSend::none(), recv<&Gnrl::dRec_CmC_AppCrt, Use<Contest>>},
    {"TSAct_CmCErr_AppCrt", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_AppCrt_Err>},
    {"TSAct_CmC_ApClrIf", KQSend::list(3803, "IS"), recv<&Gnrl::dRec_CmC_ApClrIf, At<0>, Use<ContestInFull, 1>>},
    {"TSAct_CmCErr_ApClrIf", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_ApClrIf_Err>},
    {"TSAct_CmC_OwnOpe", KQSend::list(3810, "SI"), KQRecv::seqBody<&Gnrl::dRec_CmC_Ope>},
    {"TSAct_CmCErr_OwnOpe", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_OpeError>},
    {"TSAct_CmC_RgsUsUpd", KQSend::laid<3813, "[S0 [S1 S2*]]">(), recv<&Gnrl::dRec_CmC_RgsUsUpd>},
    {"TSAct_CmCErr_RgsUsUpd", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_RgsUsUpdErr>},
    {"TSAct_CmC_RgsUsMove", KQSend::laid<3860, "[S0 I1 I2 [S3*]]">(), recv<&Gnrl::dRec_CmC_RgsUsMove>},
    {"TSAct_CmCErr_RgsUsMove", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_RgsUsMoveErr>},
    {"TSAct_CmC_AppRgs", KQSend::list(3816, "SI"), KQRecv::seqBody<&Gnrl::dRec_CmC_AppRgs>},
    {"TSAct_CmCErr_AppRgs", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_AppRgsErr>},
    {"TSAct_CmC_AddIvt", KQSend::list(3819, "SISS"), KQRecv::seqBody<&Gnrl::dRec_CmC_AddIvt>},
    {"TSAct_CmCErr_AddIvt", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_AddIvtErr>},
    {"TSAct_CmC_OwnUpdIvt", KQSend::list(3822, "SSI"), KQRecv::seqBody<&Gnrl::dRec_CmC_UpdIvt>},
    {"TSAct_CmCErr_OwnUpdIvt", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_UpdIvtErr>},
    {"TSAct_CmC_MngVdCt", KQSend::none(), recv<&Gnrl::dRed_Cmc_MngVdCnt>},
    {"TSAct_CmCErr_MngVdCt", KQSend::none(), KQRecv::seqBody<&Gnrl::dRed_Cmc_MngVdCntErr>},
    {"TSAct_CmC_MngRmDel", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_Cmc_MngRmDel>},
    {"TSAct_CmC_CsCrtVtb", KQSend::none(),
     recv<&Gnrl::dRec_CmC_CsVtbLstOk, At<0>, At<1>, Use<Pairings, 2>, Use<Rows, 3>>},
    {"TSAct_CmCErr_CsCrtVtb", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_CsVtbLstErr>},
    {"TSAct_CmC_VtbOpe", KQSend::none(), recv<&Gnrl::dRec_CmC_VtbOpe>},
    {"TSAct_CmCErr_VtbOpe", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_VtbOpeErr>},
    {"TSAct_CmC_StgIfUpd", KQSend::list(3836, "SS"), KQRecv::seqBody<&Gnrl::dRec_CmC_StgIfUpd>},
    {"TSAct_CmCErr_StgIfUpd", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_StgIfUpd_Err>},
    {"TSAct_CmC_GmTmUpd", KQSend::list(3839, "SIIII"), KQRecv::seqBody<&Gnrl::dRec_CmC_GmTmUpd>},
    {"TSAct_CmCErr_GmTmUpd", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_GmTmUpd_Err>},
    {"TSAct_CmC_HsNewGm", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_NewCntGame, Use<Games>>},
    {"TSAct_CmC_GmRmDel", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_CntGmDel, Use<Unread, 0>, At<1>, At<2>, At<3>>},
    {"TSAct_CmC_GdbNmOver", KQSend::oneValue(3844, "S"), KQRecv::seqBody<&Gnrl::dRec_CmC_GdbNmOverOk>},
    {"TSAct_CmCErr_GdbNmOver", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_CmC_GdbNmOverErr>},
    {"TSAct_CmC_MngPreDel", KQSend::list(3850, "SS"), KQRecv::seqBody<&Gnrl::dRec_Cmc_MngPreDelOk>},
    {"TSAct_CmCErr_MngPreDel", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_Cmc_MngPreDelErr>},
    {"TSAct_CmC_MngDestroy", KQSend::oneValue(3853, "S"), KQRecv::oneValue<&Gnrl::dRec_Cmc_MngDestroyOk>},
    {"TSAct_CmCErr_MngDestroy", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_Cmc_MngDestroyErr>},
    {"TSAct_CmC_CsToNextRnd", KQSend::none(), recv<&Gnrl::dRec_CmC_CsToNextRnd, At<0>, Use<Pairings, 1>>},
    {"TSAct_CmC_MngURgsOpe", KQSend::none(), recv<&Gnrl::dRec_Cmc_MngURgsOpe>},
    {"TSAct_CmC_MngURgs", KQSend::none(), recv<&Gnrl::dRec_Cmc_MngURgs>},
    {"TSAct_CmC_PGmRdyOrNt", KQSend::list(3863, "SB"), KQRecv::seqBody<&Gnrl::dRec_Cmc_PlgRdyOrNotGm>},
    {"TSAct_CmC_PGmActvOrNt", KQSend::list(3865, "SB"), KQRecv::seqBody<&Gnrl::dRec_Cmc_PlgActvGm>},
    {"TSAct_CmC_PlgUsStChg", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_Cmc_PlgUsStChg>},
};
extern const size_t KQ_ACTIONS_CUSTOMCONTEST_COUNT = std::size(KQ_ACTIONS_CUSTOMCONTEST);
// clang-format on
