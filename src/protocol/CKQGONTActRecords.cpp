// Lists of stored game records, courseware and recorded lessons, and one item of each.
#include "protocol/CKQTrsLayout.h"

namespace KQLay {

// [S sgf_id, S sgf_dt, S sgf_wtuserid, S sgf_wtnick, I sgf_wtlevel, S sgf_bkuserid,
//  S sgf_bknick, I sgf_bklevel, I sgf_gmtype, I sgf_gmmode, S sgf_result, I sgf_count, I sgf_gmrule]
template <>
struct Read<KQGoSGF_Info>
    : Record<KQGoSGF_Info, F<&KQGoSGF_Info::sgf_id, 0>, F<&KQGoSGF_Info::sgf_dt, 1>,
             F<&KQGoSGF_Info::sgf_wtuserid, 2>, F<&KQGoSGF_Info::sgf_wtnick, 3>, F<&KQGoSGF_Info::sgf_wtlevel, 4>,
             F<&KQGoSGF_Info::sgf_bkuserid, 5>, F<&KQGoSGF_Info::sgf_bknick, 6>, F<&KQGoSGF_Info::sgf_bklevel, 7>,
             F<&KQGoSGF_Info::sgf_gmtype, 8>, F<&KQGoSGF_Info::sgf_gmmode, 9>, F<&KQGoSGF_Info::sgf_result, 10>,
             F<&KQGoSGF_Info::sgf_count, 11>, F<&KQGoSGF_Info::sgf_gmrule, 12>> {};

// [S id, S usid, S name, S tpid, I lktp, I lkprice, S updatime, S langug]
template <>
struct Read<KQGoSGFUN_Info>
    : Record<KQGoSGFUN_Info, F<&KQGoSGFUN_Info::sgfun_id, 0>, F<&KQGoSGFUN_Info::sgfun_usid, 1>,
             F<&KQGoSGFUN_Info::sgfun_name, 2>, F<&KQGoSGFUN_Info::sgfun_tpid, 3>,
             F<&KQGoSGFUN_Info::sgfun_lktp, 4>, F<&KQGoSGFUN_Info::sgfun_lkprice, 5>,
             F<&KQGoSGFUN_Info::sgfun_updatime, 6>, F<&KQGoSGFUN_Info::sgfun_langug, 7>> {};

// The same with the length last: [..., S langug, I tmlength]
template <>
struct Read<KQGoVid_Info>
    : Record<KQGoVid_Info, F<&KQGoVid_Info::govid_id, 0>, F<&KQGoVid_Info::govid_usid, 1>,
             F<&KQGoVid_Info::govid_name, 2>, F<&KQGoVid_Info::govid_tpid, 3>, F<&KQGoVid_Info::govid_lktp, 4>,
             F<&KQGoVid_Info::govid_lkprice, 5>, F<&KQGoVid_Info::govid_updatime, 6>,
             F<&KQGoVid_Info::govid_langug, 7>, F<&KQGoVid_Info::govid_tmlength, 8>> {};

}  // namespace KQLay

namespace {

using namespace KQLay;
using Main = TKQMainFormReceiver;
using Go = TKQGoTrsReceiver;

}  // namespace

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
