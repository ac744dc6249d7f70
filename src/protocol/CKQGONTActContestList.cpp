// Contest user, result and registration list actions: requests 3679-3685,
// messages 1:3586-1:3604.
#include "protocol/CKQTrsContestConverters.h"
#include "protocol/CKQTrsContestReaders.h"

namespace {

using Gnrl = TKQGnrlTrsReceiver;
using namespace KQRd;

// [I chs_type, I cnt_level, [{I groupid}*]], all present.
std::unique_ptr<TZrGrpCtRgsInfo> registrationOf(TKQObj seq)
{
    const TKQTrsBodyReader b(seq);
    const std::optional<qint32> chstype = b.get<qint32>(0), level = b.get<qint32>(1);
    std::optional<QList<qint32>> groups = Ints::read(b.at(2));
    if (!chstype || !level || !groups)
        return nullptr;
    return std::make_unique<TZrGrpCtRgsInfo>(TZrGrpCtRgsInfo{*chstype, *level, std::move(*groups)});
}

using Users = List<TKQZRCsmCntUserInfo, get_JSUserBySERSeq>;
using User = Rec<TKQZRCsmCntUserInfo, get_JSUserBySERSeq>;
using Groups = List<TKQZRCntUntJSGrpInfo, get_JSGrpBySERSeq>;

}  // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_CONTESTLIST[] = {
    {"TSAct_ZRCntPSJSUsLst", KQSend::oneValue(3585, "S"), KQRecvRec::seq<&Gnrl::dRec_CntUsListInfo, Str, Users>},
    {"TSAct_ZRCntPSJSRstLst", KQSend::oneValue(3591, "S"), KQRecvRec::seq<&Gnrl::dRec_CntJSPSRstListInfo, Str, Users>},
    {"TSAct_ZRCntGRPJSRstLst", KQSend::oneValue(3593, "S"),
     KQRecvRec::seq<&Gnrl::dRec_CntJSGRPRstListInfo, Str, Groups>},
    {"TSAct_ZRCntPSJSUpdAt", KQSend::none(),
     KQRecvRec::whole<&Gnrl::dRec_ZRCntPSJSUpdAt, Rec<TKQZRContestInfo, get_PsJSSubCntBySERSeq>>},
    {"TSAct_ZRCntGRPJSUpdAt", KQSend::none(),
     KQRecvRec::whole<&Gnrl::dRec_ZRCntPSJSUpdAt, Rec<TKQZRContestInfo, get_GrpJSSubCntBySERSeq>>},
    {"TSAct_JSPSLastGmOverChpIf", KQSend::none(),
     KQRecvRec::seq<&Gnrl::dRec_JSCnt_PSLastGmOverChpIf, Str, User, User>},
    {"TSAct_GrpScrRgsIF", KQSend::oneValue(3603, "I"),
     KQRecvRec::whole<&Gnrl::dRec_GrpScrRgsList, ListAll<TZrGrpCtRgsInfo, registrationOf>>},
};
extern const size_t KQ_ACTIONS_CONTESTLIST_COUNT = std::size(KQ_ACTIONS_CONTESTLIST);
// clang-format on
