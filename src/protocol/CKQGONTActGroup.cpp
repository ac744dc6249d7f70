// User-group actions: group lists, the own group, branches, members, managers,
// applications and invitations, shared diagrams and the managers' error notices.
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQTrsRecConverters.h"
#include "protocol/CKQTrsRecReader.h"
#include "protocol/CKQTrsLayout.h"

namespace {

using Gnrl = TKQGnrlTrsReceiver;
using namespace KQRd;

// A shared diagram from elements 1 to 6 of its body, all present.
std::unique_ptr<TKQZerinSmcDgm> sharedDiagramOf(const TKQGONETSERObject* body)
{
    auto r = std::make_unique<TKQZerinSmcDgm>();
    TKQTrsRecCursor c(body, 1);
    c(r->sdgm_id)(r->sdgm_usid)(r->sdgm_chstype)(r->sdgm_qpinfo)(r->sdgm_admkinfo)(r->sdgm_note);
    return c.ok() ? std::move(r) : nullptr;
}

using Groups = List<KQUsGrp_GrpInfo, get_GrpInfoBySERSeq>;
using ChampionGroups = List<KQUsGrp_GrpInfo, get_GrpInfoChmpBySERSeq>;
using AppsOrInvites = List<KQUsGrp_AppOrVteInfo, get_AppOrVteBySERSeq>;
using Branch = Rec<KQUsGrp_GUnit, get_GUnitBySERSeq>;
using Branches = List<KQUsGrp_GUnit, get_GUnitBySERSeq>;
using Member = Rec<KQUsGrp_GUser, get_GUserBySERSeq>;
using Members = List<KQUsGrp_GUser, get_GUserBySERSeq>;
using SharedDiagram = OnBody<Rec<TKQZerinSmcDgm, sharedDiagramOf>>;


}  // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_GROUP[] = {
    {"TSAct_ZRGrpInfoList", KQSend::none(), KQRecvRec::whole<&Gnrl::dRec_GnGrp_InfoList, Groups>},
    {"TSAct_ZRGrpOpInfoList", KQSend::none(),
     KQRecvRec::seq<&Gnrl::dRec_GnGrp_AppOrVteInfoList, Int, AppsOrInvites>},
    {"TSAct_ZRGrpApVtClrLst", KQSend::oneValue(116, "S"),
     KQRecvRec::seq<&Gnrl::dRec_GnGrp_ApVtGpClrList, Int, AppsOrInvites, ChampionGroups>},
    {"TSAct_ZRGrpSelfInfo", KQSend::none(),
     KQRecvRec::seq<&Gnrl::dRec_GnGrp_SfInfo, Int, Str, Str, Str, Branches, Members>},
    {"TSAct_ZRGrpNewSelfInfo", KQSend::none(),
     KQRecvRec::seq<&Gnrl::dRec_GnGrp_NewSfInfo, Int, Str, Str, Str, Branches, Members>},
    {"TSAct_ZRGrpCrtNewBrnch", KQSend::list(2201, "SII"), KQRecvRec::whole<&Gnrl::dRec_GnGrp_CrtNewBranch, Branch>},
    {"TSAct_ZRGrpDelBrnch", KQSend::oneValue(2204, "I"), KQRecv::oneValue<&Gnrl::dRec_GnGrp_DelBranch>},
    {"TSAct_ZRGrpAppTkPtIn", KQSend::list(2207, "ISSS"), KQRecv::seqBody<&Gnrl::dRec_GnGrp_NewAppInfo>},
    {"TSAct_ZRGrpVtUsCmIn", KQSend::list(2209, "ISS"), KQRecv::seqBody<&Gnrl::dRec_GnGrp_NewVteInfo>},
    {"TSAct_ZRGrpAgeOrRjtGpVte", KQSend::list(2211, "ISB"), nullptr},
    {"TSAct_ZRGrpAgeOrRjtGpAppTPIn", KQSend::list(2214, "ISB"), nullptr},
    {"TSAct_ZRGrpNewUserInfo", KQSend::none(), KQRecvRec::whole<&Gnrl::dRec_GnGrp_NewPeopleCmIn, Member>},
    {"TSAct_ZRGrpMvUsToBrnch", KQSend::laid<2215, "[I0 I1 [S2*]]">(),
     KQRecvRec::seq<&Gnrl::dRec_GnGrp_MvUserToBranch, Int, Int, Strs>},
    {"TSAct_ZRGrpAsgDupMng", KQSend::laid<2218, "[S0 S1*]">(),
     KQRecvRec::whole<&Gnrl::dRec_GnGrp_AsDpMng, Strs>},
    {"TSAct_ZRGrpRvkDupMng", KQSend::laid<2221, "[S0 S1*]">(),
     KQRecvRec::whole<&Gnrl::dRec_GnGrp_RvkDpMng, Strs>},
    {"TSAct_ZRGrpAsgOrRvkBchMng", KQSend::list(2224, "IS"), KQRecv::seqBody<&Gnrl::dRec_GnGrp_AsOrRvkBchMng>},
    {"TSAct_ZRGrpRenBchName", KQSend::list(2227, "IS"), KQRecv::seqBody<&Gnrl::dRec_GnGrp_RenBchName>},
    {"TSAct_ZRGrpTckOffUser", KQSend::laid<2230, "[S0 S1*]">(),
     KQRecvRec::whole<&Gnrl::dRec_GnGrp_TickOffUser, Strs>},
    {"TSAct_ZRGrpUserLeave", KQSend::oneValue(2233, "S"), KQRecv::oneValue<&Gnrl::dRec_GnGrp_UserLeave>},
    {"TSAct_HAGPSmcDgm", KQSend::list(2235, "ISISSS"), KQRecvRec::seq<&Gnrl::dRec_HGpSmcDgm, Int, SharedDiagram>},
    {"TSAct_ZRGrp_ERRCrtBch", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_GnGrp_ErrCrtBch>},
    {"TSAct_ZRGrp_ERRDelBch", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_GnGrp_ErrDelBch>},
    {"TSAct_ZRGrp_ERRMvUsToBh", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_GnGrp_ErrMvUsToBh>},
    {"TSAct_ZRGrp_ERRAsgDpMng", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_GnGrp_ErrAsgDpMng>},
    {"TSAct_ZRGrp_ERRDelDpMng", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_GnGrp_ErrDelDpMng>},
    {"TSAct_ZRGrp_ERRBhMngAsg", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_GnGrp_ErrBhMngAsg>},
    {"TSAct_ZRGrp_ERRBhRenNM", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_GnGrp_ErrBhRenNM>},
    {"TSAct_ZRGrp_ERRTckOffUs", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_GnGrp_ErrTckOffUs>},
    {"TSAct_ZRGrp_ERRSelfLeave", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_GnGrp_ErrSelfLeave>},
};
extern const size_t KQ_ACTIONS_GROUP_COUNT = std::size(KQ_ACTIONS_GROUP);
// clang-format on
