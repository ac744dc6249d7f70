// Group leagues and group contest entries (3525-3584, errors 4525-4547).
#include "protocol/CKQGONTActLeague.h"
#include "protocol/CKQTrsContestConverters.h"
#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecConverters.h"

namespace {

using namespace KQLay;

// [I grpid, {branch league entry}*]: every entry carries the message's grpid.
qint32 recvBranchEntries(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    // The reader is given a plain pointer, so the message keeps ownership of its body. That is
    // enough here, as the reader is used only within this call.
    const TKQTrsBodyReader b(m.MSG_Body.get());
    // The group id stands once at the head of the body, not in the entries. It is held as an
    // optional so that a missing id can be told apart from an id of 0.
    const std::optional<qint32> grpid = b.get<qint32>(0);
    // The list is a local, non-const value because its entries are still to be changed below. An
    // optional without a value means the list could not be had, which differs from a list with no
    // entries.
    std::optional<QList<TKQGrpBchCntClrInfo>> list = List<TKQGrpBchCntClrInfo, get_GrpBchCntClrBySERSeq>::from(b.at(1));
    // All three conditions must be settled before the dereferences that follow. A message that
    // fails one is dropped, yet still reported as handled. An empty list passes: the loop then
    // does nothing and the receiver gets the empty list.
    if (!r.get<TKQGnrlGroupLeagueReceiver>() || !grpid || !list)
        return KQ_TRS_HANDLED;
    // The reference is essential, since a loop by value would set the id on copies and lose it.
    // For a body with grpid 42 and two entries, both leave the loop with group_id 42.
    for (TKQGrpBchCntClrInfo& e : *list)
        e.group_id = *grpid;
    // This call comes after the loop so that the receiver never sees an entry without its group
    // id.
    r.get<TKQGnrlGroupLeagueReceiver>()->dRec_GrpCnt_JSCtInfo(*list);
    // The code is the same as for a dropped message, so the caller cannot tell from it whether the
    // receiver was called.
    return KQ_TRS_HANDLED;
}

using GroupPairings = List<TKQZRCntGrpVsTableInfo, get_GrpVsTableBySERSeq>;
using UserPairings = List<TKQZRCntUsVsTableInfo, get_JSUsVsTableBySERSeq>;
using History = Converted<TKQGrpCntHisInfo, get_GrpCntHisBySERSeq>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_GROUPLEAGUE[] = {
    {"TSAct_ZRCntCrtNewGrpJS", KQSend::req(3525, "[I0 S1]"),
     KQ_RecvLeague<&Gnrl::dRec_JSGrpCnt_InfoLst, TKQZRCntData_GrpJSCnt, get_GrpJSCntBySERSeq>},
    {"TSAct_ZRCntGrpJSVtRst", KQSend::none(), recv<&Gnrl::dRec_JSGRPCnt_GRPVtRstIf>},
    {"TSAct_ZRCntGrpJSDel", KQSend::req(3527, "[S0 S1 B2 B3]"), recv<&Gnrl::dRec_JSGRPCnt_Del>},
    {"TSAct_ZRCntGrpJSStgOpe", KQSend::req(3529, "[S0 S1 I2]"), recv<&Gnrl::dRec_JSGRPCnt_StgMng>},
    {"TSAct_ZRCntGrpJSNmVtbIf", KQSend::req(3531, "[S0 S1]"),
     recv<&Gnrl::dRec_JSGRPCnt_VtIfLst, At<0>, At<1>, Use<GroupPairings, 2>>},
    {"TSAct_ZRCntGrpJSCVtbClrIf", KQSend::req(3533, "[S0 S1]"),
     recv<&Gnrl::dRec_JsCtGrpVt_ClrUsVtInfo, At<0>, At<1>, Use<UserPairings, 2>>},
    {"TSAct_ZRCntGrpJSVtbOpe", KQSend::req(3535, "[S0 S1 I2 S3 [S4*]]"), recv<&Gnrl::dRec_JSGRPCnt_VtIfOpe>},
    {"TSAct_ZRCntGrpJSBchGmOver", KQSend::none(), recv<&Gnrl::dRec_JSGRPCnt_VtIfChg>},
    {"TSAct_ZRCntGrpJSPtpIf", KQSend::req(3537, "I0 ..."), recvBranchEntries},
    {"TSAct_ZRCntGrpCtScrStcs", KQSend::req(3539, "I0 ..."), recv<&Gnrl::dRec_GrpCnt_HisInfo, Use<History>>},
    {"TSAct_ZRCntAppGrpJS", KQSend::req(3543, "[S0 S1 I2 I3]"), recv<&Gnrl::dRec_GrpCnt_AppJSPtp>},
    {"TSAct_ZRCntGrpAppUsCTb", KQSend::req(3547, "[S0 S1 I2 I3 [S4*]]"), recv<&Gnrl::dRec_GrpCnt_AppUsVtp>},
    {"TSAct_ZRCntGrpCtPtIf", KQSend::none(), nullptr},
    {"TSAct_ZRCntGrpCtPtIf_Err", KQSend::none(), nullptr},
    {"TSAct_ZRCntGrpNowUsTb", KQSend::none(), nullptr},
    {"TSAct_ZRCntGrpNowUsTb_Err", KQSend::none(), nullptr},
    {"TSAct_ZRCntCrtNewGrpJS_Err", KQSend::none(), recv<&Gnrl::dRec_JSGrpCnt_CreateError>},
    {"TSAct_ZRCntGrpJSDel_Err", KQSend::none(), recv<&Gnrl::dRec_JSGRPCnt_DelError>},
    {"TSAct_ZRCntGrpJSStgOpe_Err", KQSend::none(), recv<&Gnrl::dRec_JSGRPCnt_StgMngError>},
    {"TSAct_ZRCntGrpJSNmVtbIf_Err", KQSend::none(), recv<&Gnrl::dRec_JSGRPCnt_VtIfLstError>},
    {"TSAct_ZRCntGrpJSVtbOpe_Err", KQSend::none(), recv<&Gnrl::dRec_JSGRPCnt_VtIfOpeError>},
    {"TSAct_ZRCntAppGrpJS_Err", KQSend::none(), recv<&Gnrl::dRec_GrpCnt_AppJSPtpError>},
    {"TSAct_ZRCntGrpAppUsCTb_Err", KQSend::none(), recv<&Gnrl::dRec_GrpCnt_AppUsVtpError>},
};
// The size follows the table, now 23 rows, and includes those whose receiver is nullptr. It is a
// compile-time constant, so it is already set when other files' static initialisers run.
extern const size_t KQ_ACTIONS_GROUPLEAGUE_COUNT = std::size(KQ_ACTIONS_GROUPLEAGUE);
// clang-format on
