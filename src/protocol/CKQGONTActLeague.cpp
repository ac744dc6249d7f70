// Personal leagues (3503-3596, errors 4503-4523): leagues and their sub-contests,
// stages, games, pairing tables, registrations and readiness.
#include "protocol/CKQGONTActLeague.h"

#include "protocol/CKQTrsContestConverters.h"
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;

using Pairings = List<TKQZRCntUsVsTableInfo, get_JSUsVsTableBySERSeq>;
using Participation = Converted<TKQZRCntUserJSClrPtInfo, get_JSClrPtBySERSeq>;
using Participations = List<TKQZRCntUserJSClrPtInfo, get_JSClrPtBySERSeq>;
using Games = List<TKQZRGameInfo, get_CntGameBySERSeq>;

} // namespace

// Gate for KQ_RecvLeague, which calls it for personal and group leagues alike and runs the
// converter only when it returns true. A false result makes that function drop the message while
// still reporting it as handled, so the handler is not called. The values read here are thrown
// away, and the converter reads the same body again from the start.
bool KQ_IsLeagueBody(const TKQGONETSERObject* body)
{
    // These locals exist only to give each read a target. Their types matter, though, as they
    // select what is read: three texts and then a truth value.
    QString seqid, allinfo, stginfo;
    bool allover = false;
    TKQTrsRecCursor c(body);
    // The sub-contest list must be read last, since it is element 4, after the four single values.
    // Its callback does nothing and returns nothing, so it cannot turn down an entry; what the
    // entries hold is left to the converter. A body with three texts and a truth value but no
    // fifth element therefore fails, although its league values are all there.
    c(seqid)(allinfo)(stginfo)(allover).seq([](const TKQGONETSERObject*) {});
    // A single answer stands for all five reads, so the caller learns that the body does not fit
    // but not which element was at fault.
    return c.ok();
}

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_LEAGUE[] = {
    {"TSAct_ZRCntCrtNewPsJS", KQSend::req(3503, "[I0 S1]"),
     KQ_RecvLeague<&Gnrl::dRec_JSPSCnt_InfoLst, TKQZRCntData_PSJSCnt, get_PSJSCntBySERSeq>},
    {"TSAct_ZRCntPsJSDel", KQSend::req(3505, "[S0 S1 B2 B3]"), recv<&Gnrl::dRec_JSPSCnt_Del>},
    {"TSAct_ZRCntPsJSStgOpe", KQSend::req(3507, "[S0 S1 I2]"), recv<&Gnrl::dRec_JSPSCnt_StgMng>},
    {"TSAct_ZRCntPsJSGmActv", KQSend::req(3509, "[S0 S1 I2]"), recv<&Gnrl::dRec_JSPSCnt_GMActive>},
    {"TSAct_ZRCntJSInfUpd", KQSend::req(3511, "[S0 S1 S2 S3 S4]"), recv<&Gnrl::dRec_JSCnt_UpdInfo>},
    {"TSAct_ZRCntPsJSVtbIf", KQSend::req(3513, "[S0 S1]"),
     recv<&Gnrl::dRec_JSPSCnt_VtIfLst, At<0>, At<1>, Use<Pairings, 2>>},
    {"TSAct_ZRCntPsJSVtbOpe", KQSend::req(3515, "[S0 S1 I2 S3 [S4*]]"), recv<&Gnrl::dRec_JSPSCnt_VtIfOpe>},
    {"TSAct_ZRCntUsJSPtpIf", KQSend::req(3517, "[B0 S1]"),
     recv<&Gnrl::dRec_JSCnt_UsPtpInfo, At<0>, At<1>, Use<Participations, 2>>},
    {"TSAct_ZRCntUsPsJsCrPtf", KQSend::req(3595, "[B0 S1 S2]"),
     recv<&Gnrl::dRec_JSCnt_UpdUsPtpInfo, At<0>, At<1>, Use<Participation, 2>>},
    {"TSAct_ZRCntUsAppPsJS", KQSend::req(3519, "S0 ..."), recv<&Gnrl::dRec_JSPSCnt_AppPt>},
    {"TSAct_ZRCntReadyPsJSGm", KQSend::req(3521, "S0 ..."), recv<&Gnrl::dRec_JSPSCnt_RdyGm, Body>},
    {"TSAct_ZRCntCnlRdPsJSGm", KQSend::req(3523, "S0 ..."), recv<&Gnrl::dRec_JSPSCnt_CnclRdyGm, Body>},
    {"TSAct_ZRCntNewPsJSGm", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_NewCntGame, Use<Games>>},
    {"TSAct_ZRCntPsJSGmOver", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_CntGmDel>},
    {"TSAct_ZRCntCrtNewPsJS_Err", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_CreateError>},
    {"TSAct_ZRCntPsJSDel_Err", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_DelError>},
    {"TSAct_ZRCntPsJSStgOpe_Err", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_StgMngError>},
    {"TSAct_ZRCntPsJSGmActv_Err", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_GMActiveError>},
    {"TSAct_ZRCntJSInfUpd_Err", KQSend::none(), recv<&Gnrl::dRec_JSCnt_UpdInfoError>},
    {"TSAct_ZRCntPsJSVtbIf_Err", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_VtIfLstError>},
    {"TSAct_ZRCntPsJSVtbOpe_Err", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_VtIfOpeError>},
    {"TSAct_ZRCntUsJSPtpIf_Err", KQSend::none(), recv<&Gnrl::dRec_JSCnt_UsPtpInfoError>},
    {"TSAct_ZRCntUsAppPsJS_Err", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_AppPtError>},
    {"TSAct_ZRCntReadyPsJSGm_Err", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_RdyGmError>},
    {"TSAct_ZRCntCnlRdPsJSGm_Err", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_CnclRdyGmError>},
};
// Requests, notices and error replies share one table, so all of them are in this count, 25 in
// total. The table and its count have to be exported as a pair, because an array declared
// elsewhere without its bound does not carry its length. Keeping the expression instead of a typed
// number means that a row added or removed above cannot leave the two out of step.
extern const size_t KQ_ACTIONS_LEAGUE_COUNT = std::size(KQ_ACTIONS_LEAGUE);
// clang-format on
