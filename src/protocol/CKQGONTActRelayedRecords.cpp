// Record lists and records of relayed games and broadcasts, and web broadcast rooms.
#include "protocol/CKQTrsLayout.h"

namespace KQLay {

// One record of a relayed-game or broadcast list:
// [S sgf_id, S sgf_dt, S sgf_gmname, S sgf_bkname, S sgf_bklevel, S sgf_wtname, S sgf_wtlevel,
//  S sgf_result, I sgf_count]; black before white, sgf_dgmcount stays 0.
template <>
struct Read<KQGoVRGmQPList_Info>
    : Record<KQGoVRGmQPList_Info, F<&KQGoVRGmQPList_Info::sgf_id, 0>, F<&KQGoVRGmQPList_Info::sgf_dt, 1>,
             F<&KQGoVRGmQPList_Info::sgf_gmname, 2>, F<&KQGoVRGmQPList_Info::sgf_bkname, 3>,
             F<&KQGoVRGmQPList_Info::sgf_bklevel, 4>, F<&KQGoVRGmQPList_Info::sgf_wtname, 5>,
             F<&KQGoVRGmQPList_Info::sgf_wtlevel, 6>, F<&KQGoVRGmQPList_Info::sgf_result, 7>,
             F<&KQGoVRGmQPList_Info::sgf_count, 8>>
{};

} // namespace KQLay

namespace {

using namespace KQLay;
using Go = TKQGoTrsReceiver;
using Gnrl = TKQGnrlTrsReceiver;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_RELAYED_RECORDS[] = {
    // [I srchkey, S srchdata, I rmid, I pgidx] -> [I rmid, [{record}*]]
    {"TSAct_GOVRGmQPList", KQSend::list(1400, "ISII"), recv<&Go::dts_GORspVRGmQPList>},
    {"TSAct_GOBocQPList", KQSend::list(1402, "ISII"), recv<&Go::dts_GORspBocQPList>},
    // [I rmid, S qpnum] -> [I rmid, S qpinfo, [{diagram}*]]
    {"TSAct_GOVRGmQPInfo", KQSend::list(1404, "IS"), recv<&Go::dts_GORspVRGmQPInfo>},
    {"TSAct_GOQPPCVRGmQPInfo", KQSend::list(1408, "IS"), recv<&Go::dts_GORspVRGmQPInfo>},
    {"TSAct_GOQPPCBocQPInfo", KQSend::list(1410, "IS"), recv<&Go::dts_GORspBocQPInfo>},
    // A stored contest game record for the review room: [I rmid, S qpinfo].
    {"TSAct_GOQPPCZRmQPInfo", KQSend::list(1406, "IS"), recv<&Go::dts_GOSclRspQPINFO>},
    // Web broadcast rooms.
    {"TSAct_CrtNetBocRm", KQSend::list(1180, "ISS"), nullptr},
    {"TSAct_DelNetBocRm", KQSend::oneValue(1183, "I"), nullptr},
    {"TSAct_EdtRmDsc", KQSend::list(1184, "IS"), nullptr},
    {"TSAct_CmInNetBocRm", KQSend::none(), recv<&Gnrl::doRec_CrtNetBocRm>},
};
extern const size_t KQ_ACTIONS_RELAYED_RECORDS_COUNT = std::size(KQ_ACTIONS_RELAYED_RECORDS);
// clang-format on
