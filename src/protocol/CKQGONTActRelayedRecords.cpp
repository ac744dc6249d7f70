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
    {"TSAct_GOVRGmQPList", KQSend::req(1400, "[I0 S1 I2 I3]"), recv<&Go::dts_GORspVRGmQPList>},
    {"TSAct_GOBocQPList", KQSend::req(1402, "[I0 S1 I2 I3]"), recv<&Go::dts_GORspBocQPList>},
    // [I rmid, S qpnum] -> [I rmid, S qpinfo, [{diagram}*]]
    {"TSAct_GOVRGmQPInfo", KQSend::req(1404, "[I0 S1]"), recv<&Go::dts_GORspVRGmQPInfo>},
    {"TSAct_GOQPPCVRGmQPInfo", KQSend::req(1408, "[I0 S1]"), recv<&Go::dts_GORspVRGmQPInfo>},
    {"TSAct_GOQPPCBocQPInfo", KQSend::req(1410, "[I0 S1]"), recv<&Go::dts_GORspBocQPInfo>},
    // A stored contest game record for the review room: [I rmid, S qpinfo].
    {"TSAct_GOQPPCZRmQPInfo", KQSend::req(1406, "[I0 S1]"), recv<&Go::dts_GOSclRspQPINFO>},
    // Web broadcast rooms.
    {"TSAct_CrtNetBocRm", KQSend::req(1180, "[I0 S1 S2]"), nullptr},
    {"TSAct_DelNetBocRm", KQSend::req(1183, "I0 ..."), nullptr},
    {"TSAct_EdtRmDsc", KQSend::req(1184, "[I0 S1]"), nullptr},
    {"TSAct_CmInNetBocRm", KQSend::none(), recv<&Gnrl::doRec_CrtNetBocRm>},
};
extern const size_t KQ_ACTIONS_RELAYED_RECORDS_COUNT = std::size(KQ_ACTIONS_RELAYED_RECORDS);
// clang-format on
