// Contest user, result and registration list actions: requests 3679-3685,
// messages 1:3586-1:3604.
#include "protocol/CKQTrsContestConverters.h"
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;

// [I chs_type, I cnt_level, [{I groupid}*]], all present.
std::unique_ptr<TZrGrpCtRgsInfo> registrationOf(const TKQGONETSERObject* seq)
{
    const TKQTrsBodyReader b(seq);
    const std::optional<qint32> chstype = b.get<qint32>(0), level = b.get<qint32>(1);
    std::optional<QList<qint32>> groups = Read<QList<qint32>>::from(b.at(2));
    if (!chstype || !level || !groups)
        return nullptr;
    return std::make_unique<TZrGrpCtRgsInfo>(TZrGrpCtRgsInfo{*chstype, *level, std::move(*groups)});
}

using Users = List<TKQZRCsmCntUserInfo, get_JSUserBySERSeq>;
using User = Converted<TKQZRCsmCntUserInfo, get_JSUserBySERSeq>;
using Groups = List<TKQZRCntUntJSGrpInfo, get_JSGrpBySERSeq>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_CONTESTLIST[] = {
    {"TSAct_ZRCntPSJSUsLst", KQSend::req(3585, "S0 ..."), recv<&Gnrl::dRec_CntUsListInfo, At<0>, Use<Users, 1>>},
    {"TSAct_ZRCntPSJSRstLst", KQSend::req(3591, "S0 ..."),
     recv<&Gnrl::dRec_CntJSPSRstListInfo, At<0>, Use<Users, 1>>},
    {"TSAct_ZRCntGRPJSRstLst", KQSend::req(3593, "S0 ..."),
     recv<&Gnrl::dRec_CntJSGRPRstListInfo, At<0>, Use<Groups, 1>>},
    {"TSAct_ZRCntPSJSUpdAt", KQSend::none(),
     recv<&Gnrl::dRec_ZRCntPSJSUpdAt, Use<Converted<TKQZRContestInfo, get_PsJSSubCntBySERSeq>>>},
    {"TSAct_ZRCntGRPJSUpdAt", KQSend::none(),
     recv<&Gnrl::dRec_ZRCntPSJSUpdAt, Use<Converted<TKQZRContestInfo, get_GrpJSSubCntBySERSeq>>>},
    {"TSAct_JSPSLastGmOverChpIf", KQSend::none(),
     recv<&Gnrl::dRec_JSCnt_PSLastGmOverChpIf, At<0>, Use<User, 1>, Use<User, 2>>},
    {"TSAct_GrpScrRgsIF", KQSend::req(3603, "I0 ..."),
     recv<&Gnrl::dRec_GrpScrRgsList, Use<ListAll<TZrGrpCtRgsInfo, registrationOf>>>},
};
extern const size_t KQ_ACTIONS_CONTESTLIST_COUNT = std::size(KQ_ACTIONS_CONTESTLIST);
// clang-format on
