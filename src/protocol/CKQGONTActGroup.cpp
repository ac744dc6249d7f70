// User-group actions: group lists, the own group, branches, members, managers,
// applications and invitations, shared diagrams and the managers' error notices.
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecConverters.h"
#include "protocol/CKQTrsRecReader.h"

namespace {

using namespace KQLay;

// A shared diagram from elements 1 to 6 of its body, all present.
std::unique_ptr<TKQZerinSmcDgm> sharedDiagramOf(const TKQGONETSERObject* body)
{
    // The record is built empty on the heap and filled field by field, so until the check at the
    // end it may be only partly read. It stays local until then, and no caller ever sees a
    // half-filled diagram.
    auto r = std::make_unique<TKQZerinSmcDgm>();
    // Reading starts at element 1 because element 0 is not part of the diagram: the
    // TSAct_HAGPSmcDgm entry hands it to the handler separately through At<0>. Starting at 0 would
    // shift every field by one place.
    TKQTrsRecCursor c(body, 1);
    // Each call takes the next element, so the order of the chain is the wire order: sdgm_id is
    // element 1, sdgm_usid 2, sdgm_chstype 3, sdgm_qpinfo 4, sdgm_admkinfo 5 and sdgm_note 6.
    // Swapping two texts here would still compile and read, but would put them in the wrong
    // fields. A new field must go where the body carries it.
    c(r->sdgm_id)(r->sdgm_usid)(r->sdgm_chstype)(r->sdgm_qpinfo)(r->sdgm_admkinfo)(r->sdgm_note);
    // One check after the whole chain covers all six reads. On failure the result is null and the
    // partly filled record is freed when r goes out of scope. The std::move is required, since a
    // unique_ptr inside a conditional expression is not moved by itself and cannot be copied.
    return c.ok() ? std::move(r) : nullptr;
}

using Groups = List<KQUsGrp_GrpInfo, get_GrpInfoBySERSeq>;
using ChampionGroups = List<KQUsGrp_GrpInfo, get_GrpInfoChmpBySERSeq>;
using AppsOrInvites = List<KQUsGrp_AppOrVteInfo, get_AppOrVteBySERSeq>;
using Branch = Converted<KQUsGrp_GUnit, get_GUnitBySERSeq>;
using Branches = List<KQUsGrp_GUnit, get_GUnitBySERSeq>;
using Member = Converted<KQUsGrp_GUser, get_GUserBySERSeq>;
using Members = List<KQUsGrp_GUser, get_GUserBySERSeq>;
using SharedDiagram = Converted<TKQZerinSmcDgm, sharedDiagramOf>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_GROUP[] = {
    {"TSAct_ZRGrpInfoList", KQSend::none(), recv<&Gnrl::dRec_GnGrp_InfoList, Use<Groups>>},
    {"TSAct_ZRGrpOpInfoList", KQSend::none(), recv<&Gnrl::dRec_GnGrp_AppOrVteInfoList, At<0>, Use<AppsOrInvites, 1>>},
    {"TSAct_ZRGrpApVtClrLst", KQSend::req(116, "S0 ..."),
     recv<&Gnrl::dRec_GnGrp_ApVtGpClrList, At<0>, Use<AppsOrInvites, 1>, Use<ChampionGroups, 2>>},
    {"TSAct_ZRGrpSelfInfo", KQSend::none(),
     recv<&Gnrl::dRec_GnGrp_SfInfo, At<0>, At<1>, At<2>, At<3>, Use<Branches, 4>, Use<Members, 5>>},
    {"TSAct_ZRGrpNewSelfInfo", KQSend::none(),
     recv<&Gnrl::dRec_GnGrp_NewSfInfo, At<0>, At<1>, At<2>, At<3>, Use<Branches, 4>, Use<Members, 5>>},
    {"TSAct_ZRGrpCrtNewBrnch", KQSend::req(2201, "[S0 I1 I2]"), recv<&Gnrl::dRec_GnGrp_CrtNewBranch, Use<Branch>>},
    {"TSAct_ZRGrpDelBrnch", KQSend::req(2204, "I0 ..."), recv<&Gnrl::dRec_GnGrp_DelBranch, Body>},
    {"TSAct_ZRGrpAppTkPtIn", KQSend::req(2207, "[I0 S1 S2 S3]"), recv<&Gnrl::dRec_GnGrp_NewAppInfo>},
    {"TSAct_ZRGrpVtUsCmIn", KQSend::req(2209, "[I0 S1 S2]"), recv<&Gnrl::dRec_GnGrp_NewVteInfo>},
    {"TSAct_ZRGrpAgeOrRjtGpVte", KQSend::req(2211, "[I0 S1 B2]"), nullptr},
    {"TSAct_ZRGrpAgeOrRjtGpAppTPIn", KQSend::req(2214, "[I0 S1 B2]"), nullptr},
    {"TSAct_ZRGrpNewUserInfo", KQSend::none(), recv<&Gnrl::dRec_GnGrp_NewPeopleCmIn, Use<Member>>},
    {"TSAct_ZRGrpMvUsToBrnch", KQSend::req(2215, "[I0 I1 [S2*]]"), recv<&Gnrl::dRec_GnGrp_MvUserToBranch>},
    {"TSAct_ZRGrpAsgDupMng", KQSend::req(2218, "[S0 S1*]"), recv<&Gnrl::dRec_GnGrp_AsDpMng, Body>},
    {"TSAct_ZRGrpRvkDupMng", KQSend::req(2221, "[S0 S1*]"), recv<&Gnrl::dRec_GnGrp_RvkDpMng, Body>},
    {"TSAct_ZRGrpAsgOrRvkBchMng", KQSend::req(2224, "[I0 S1]"), recv<&Gnrl::dRec_GnGrp_AsOrRvkBchMng>},
    {"TSAct_ZRGrpRenBchName", KQSend::req(2227, "[I0 S1]"), recv<&Gnrl::dRec_GnGrp_RenBchName>},
    {"TSAct_ZRGrpTckOffUser", KQSend::req(2230, "[S0 S1*]"), recv<&Gnrl::dRec_GnGrp_TickOffUser, Body>},
    {"TSAct_ZRGrpUserLeave", KQSend::req(2233, "S0 ..."), recv<&Gnrl::dRec_GnGrp_UserLeave, Body>},
    {"TSAct_HAGPSmcDgm", KQSend::req(2235, "[I0 S1 I2 S3 S4 S5]"), recv<&Gnrl::dRec_HGpSmcDgm, At<0>, Use<SharedDiagram>>},
    {"TSAct_ZRGrp_ERRCrtBch", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrCrtBch>},
    {"TSAct_ZRGrp_ERRDelBch", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrDelBch>},
    {"TSAct_ZRGrp_ERRMvUsToBh", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrMvUsToBh>},
    {"TSAct_ZRGrp_ERRAsgDpMng", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrAsgDpMng>},
    {"TSAct_ZRGrp_ERRDelDpMng", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrDelDpMng>},
    {"TSAct_ZRGrp_ERRBhMngAsg", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrBhMngAsg>},
    {"TSAct_ZRGrp_ERRBhRenNM", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrBhRenNM>},
    {"TSAct_ZRGrp_ERRTckOffUs", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrTckOffUs>},
    {"TSAct_ZRGrp_ERRSelfLeave", KQSend::none(), recv<&Gnrl::dRec_GnGrp_ErrSelfLeave>},
};
// The extern is needed because a const at namespace scope is otherwise visible only inside its own
// source file. The count is taken here, where the array's full bound is known; code that sees the
// table merely as an array of unknown size cannot use std::size on it. Entries with a nullptr
// receiver are counted too, which makes 29, and adding a row changes the number without further
// edits.
extern const size_t KQ_ACTIONS_GROUP_COUNT = std::size(KQ_ACTIONS_GROUP);
// clang-format on
