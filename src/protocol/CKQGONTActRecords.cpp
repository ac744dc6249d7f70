// Lists of stored game records, courseware and recorded lessons, and one item of each.
#include "protocol/CKQTrsLayout.h"

using namespace KQLay;

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_RECORDS[] = {
    // The whole body is the list.
    {"TKQGONTAct_SGFLISTSINGLE", KQSend::req(125, "[S0 I1] ..."), recv<&Main::dotrs_GetRspUserSGFListSingle, Body>},
    {"TKQGONTAct_SGFINFOSINGLE", KQSend::req(128, "S0 ..."), recv<&Main::dotrs_GetRspUserSGFInfoSingle, Body>},
    {"TKQGONTAct_SGFLISTCLSRM", KQSend::req(130, "[I0 S1 I2 I3] ..."), recv<&Go::dts_GOSclRspQPLIST>},
    {"TKQGONTAct_SGFINFOCLSRM", KQSend::req(1030, "[I0 S1] ..."), recv<&Go::dts_GOSclRspQPINFO>},
    {"TKQGONTAct_SrvSGFUNListInfo", KQSend::req(170, "[I0 S1 I2] ..."), recv<&Main::dotrs_RspSRVSGFUNLIST>},
    {"TKQGONTAct_SrvSGFUNINFO", KQSend::req(172, "[S0 S1] ..."), recv<&Main::dotrs_RspSRVSGFUNINFO, Body>},
    {"TKQGONTAct_SrvVidListInfo", KQSend::req(180, "[I0 S1 I2] ..."), recv<&Main::dotrs_RspSRVVIDLIST>},
    // A recorded-lesson file: the String value's payload, undecoded.
    {"TKQGONTAct_SrvVidINFO", KQSend::req(182, "[S0 S1] ..."), recv<&Main::dotrs_RspSRVVIDINFO, Body>},
};
extern const size_t KQ_ACTIONS_RECORDS_COUNT = std::size(KQ_ACTIONS_RECORDS);
// clang-format on
