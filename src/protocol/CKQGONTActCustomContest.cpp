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
    {"TSAct_CmCErr_AppCrt", KQSend::none(), recv<&Gnrl::dRec_CmC_AppCrt_Err>},
    {"TSAct_CmC_ApClrIf", KQSend::req(3803, "[I0 S1]"), recv<&Gnrl::dRec_CmC_ApClrIf, At<0>, Use<ContestInFull, 1>>},
    {"TSAct_CmCErr_ApClrIf", KQSend::none(), recv<&Gnrl::dRec_CmC_ApClrIf_Err>},
    {"TSAct_CmC_OwnOpe", KQSend::req(3810, "[S0 I1]"), recv<&Gnrl::dRec_CmC_Ope>},
    {"TSAct_CmCErr_OwnOpe", KQSend::none(), recv<&Gnrl::dRec_CmC_OpeError>},
    {"TSAct_CmC_RgsUsUpd", KQSend::req(3813, "[S0 [S1 S2*]]"), recv<&Gnrl::dRec_CmC_RgsUsUpd>},
    {"TSAct_CmCErr_RgsUsUpd", KQSend::none(), recv<&Gnrl::dRec_CmC_RgsUsUpdErr>},
    {"TSAct_CmC_RgsUsMove", KQSend::req(3860, "[S0 I1 I2 [S3*]]"), recv<&Gnrl::dRec_CmC_RgsUsMove>},
    {"TSAct_CmCErr_RgsUsMove", KQSend::none(), recv<&Gnrl::dRec_CmC_RgsUsMoveErr>},
    {"TSAct_CmC_AppRgs", KQSend::req(3816, "[S0 I1]"), recv<&Gnrl::dRec_CmC_AppRgs>},
    {"TSAct_CmCErr_AppRgs", KQSend::none(), recv<&Gnrl::dRec_CmC_AppRgsErr>},
    {"TSAct_CmC_AddIvt", KQSend::req(3819, "[S0 I1 S2 S3]"), recv<&Gnrl::dRec_CmC_AddIvt>},
    {"TSAct_CmCErr_AddIvt", KQSend::none(), recv<&Gnrl::dRec_CmC_AddIvtErr>},
    {"TSAct_CmC_OwnUpdIvt", KQSend::req(3822, "[S0 S1 I2]"), recv<&Gnrl::dRec_CmC_UpdIvt>},
    {"TSAct_CmCErr_OwnUpdIvt", KQSend::none(), recv<&Gnrl::dRec_CmC_UpdIvtErr>},
    {"TSAct_CmC_MngVdCt", KQSend::none(), recv<&Gnrl::dRed_Cmc_MngVdCnt>},
    {"TSAct_CmCErr_MngVdCt", KQSend::none(), recv<&Gnrl::dRed_Cmc_MngVdCntErr>},
    {"TSAct_CmC_MngRmDel", KQSend::none(), recv<&Gnrl::dRec_Cmc_MngRmDel>},
    {"TSAct_CmC_CsCrtVtb", KQSend::none(),
     recv<&Gnrl::dRec_CmC_CsVtbLstOk, At<0>, At<1>, Use<Pairings, 2>, Use<Rows, 3>>},
    {"TSAct_CmCErr_CsCrtVtb", KQSend::none(), recv<&Gnrl::dRec_CmC_CsVtbLstErr>},
    {"TSAct_CmC_VtbOpe", KQSend::none(), recv<&Gnrl::dRec_CmC_VtbOpe>},
    {"TSAct_CmCErr_VtbOpe", KQSend::none(), recv<&Gnrl::dRec_CmC_VtbOpeErr>},
    {"TSAct_CmC_StgIfUpd", KQSend::req(3836, "[S0 S1]"), recv<&Gnrl::dRec_CmC_StgIfUpd>},
    {"TSAct_CmCErr_StgIfUpd", KQSend::none(), recv<&Gnrl::dRec_CmC_StgIfUpd_Err>},
    {"TSAct_CmC_GmTmUpd", KQSend::req(3839, "[S0 I1 I2 I3 I4]"), recv<&Gnrl::dRec_CmC_GmTmUpd>},
    {"TSAct_CmCErr_GmTmUpd", KQSend::none(), recv<&Gnrl::dRec_CmC_GmTmUpd_Err>},
    {"TSAct_CmC_HsNewGm", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_NewCntGame, Use<Games>>},
    {"TSAct_CmC_GmRmDel", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_CntGmDel, Use<Unread, 0>, At<1>, At<2>, At<3>>},
    {"TSAct_CmC_GdbNmOver", KQSend::req(3844, "S0 ..."), recv<&Gnrl::dRec_CmC_GdbNmOverOk>},
    {"TSAct_CmCErr_GdbNmOver", KQSend::none(), recv<&Gnrl::dRec_CmC_GdbNmOverErr>},
    {"TSAct_CmC_MngPreDel", KQSend::req(3850, "[S0 S1]"), recv<&Gnrl::dRec_Cmc_MngPreDelOk>},
    {"TSAct_CmCErr_MngPreDel", KQSend::none(), recv<&Gnrl::dRec_Cmc_MngPreDelErr>},
    {"TSAct_CmC_MngDestroy", KQSend::req(3853, "S0 ..."), recv<&Gnrl::dRec_Cmc_MngDestroyOk, Body>},
    {"TSAct_CmCErr_MngDestroy", KQSend::none(), recv<&Gnrl::dRec_Cmc_MngDestroyErr>},
    {"TSAct_CmC_CsToNextRnd", KQSend::none(), recv<&Gnrl::dRec_CmC_CsToNextRnd, At<0>, Use<Pairings, 1>>},
    {"TSAct_CmC_MngURgsOpe", KQSend::none(), recv<&Gnrl::dRec_Cmc_MngURgsOpe>},
    {"TSAct_CmC_MngURgs", KQSend::none(), recv<&Gnrl::dRec_Cmc_MngURgs>},
    {"TSAct_CmC_PGmRdyOrNt", KQSend::req(3863, "[S0 B1]"), recv<&Gnrl::dRec_Cmc_PlgRdyOrNotGm>},
    {"TSAct_CmC_PGmActvOrNt", KQSend::req(3865, "[S0 B1]"), recv<&Gnrl::dRec_Cmc_PlgActvGm>},
    {"TSAct_CmC_PlgUsStChg", KQSend::none(), recv<&Gnrl::dRec_Cmc_PlgUsStChg>},
};
extern const size_t KQ_ACTIONS_CUSTOMCONTEST_COUNT = std::size(KQ_ACTIONS_CUSTOMCONTEST);
// clang-format on
