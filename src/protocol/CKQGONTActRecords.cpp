// Lists of stored game records, courseware and recorded lessons, and one item of each.
#include "protocol/CKQTrsLayout.h"

using namespace KQLay;

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_RECORDS[] = {
    // The whole body is the list.
    {"TKQGONTAct_SGFLISTSINGLE", KQSend::laid<125, "[S0 I1]">(), recv<&Main::dotrs_GetRspUserSGFListSingle, Body>},
    {"TKQGONTAct_SGFINFOSINGLE", KQSend::laid<128, "S0">(), recv<&Main::dotrs_GetRspUserSGFInfoSingle, Body>},
    {"TKQGONTAct_SGFLISTCLSRM", KQSend::laid<130, "[I0 S1 I2 I3]">(), recv<&Go::dts_GOSclRspQPLIST>},
    {"TKQGONTAct_SGFINFOCLSRM", KQSend::laid<1030, "[I0 S1]">(), recv<&Go::dts_GOSclRspQPINFO>},
    {"TKQGONTAct_SrvSGFUNListInfo", KQSend::laid<170, "[I0 S1 I2]">(), recv<&Main::dotrs_RspSRVSGFUNLIST>},
    {"TKQGONTAct_SrvSGFUNINFO", KQSend::laid<172, "[S0 S1]">(), recv<&Main::dotrs_RspSRVSGFUNINFO, Body>},
    {"TKQGONTAct_SrvVidListInfo", KQSend::laid<180, "[I0 S1 I2]">(), recv<&Main::dotrs_RspSRVVIDLIST>},
    // A recorded-lesson file: the String value's payload, undecoded.
    {"TKQGONTAct_SrvVidINFO", KQSend::laid<182, "[S0 S1]">(), recv<&Main::dotrs_RspSRVVIDINFO, Body>},
};
extern const size_t KQ_ACTIONS_RECORDS_COUNT = std::size(KQ_ACTIONS_RECORDS);
// clang-format on
