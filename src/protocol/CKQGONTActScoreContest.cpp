// Score contests of players and group branches (3500-3602, errors 4500-4573) and
// contest statistics. Amounts are decimal texts passed on as received.
#include "protocol/CKQTrsContestConverters.h"
#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecReader.h"

namespace {

using namespace KQLay;

// A new round of the personal score contest: the whole body is the contest.
qint32 recvNewPersonalRound(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    // The receiver is looked up first, and the body is examined only if there is one. A body that
    // is not a sequence, such as Null, is dropped before the converter sees it. Both cases still
    // count as handled.
    if (!r.get<TKQGnrlScoreContestReceiver>() || !TKQTrsBodyReader(m.MSG_Body.get()).isSequence())
        return KQ_TRS_HANDLED;
    // h owns the decoded contest until this function returns; the game lists passed on below are
    // its members, so a reference kept to them would dangle afterwards.
    const std::unique_ptr<TKQZRCntData_PSScrCnt> h = get_PSScrCntBySERSeq(m.MSG_Body.get());
    // The contest's id and round come from the nested cntinfo, the three game lists from the
    // contest itself. This is why the action has a hand-written function: one decoded body is
    // spread over five arguments, where the table's usual form names an element for each.
    r.get<TKQGnrlScoreContestReceiver>()->dRec_ScrCnt_NewPsCnt(h->cntinfo.zrcnt_seqid, h->cntinfo.zrcnt_CtRound,
                                                               h->gmlst_1, h->gmlst_2, h->gmlst_3);
    return KQ_TRS_HANDLED;
}

// A new round of the group score contest: the whole body is the contest.
qint32 recvNewGroupRound(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    // The same two conditions as for the personal round, and they must come before the conversion,
    // because the result is dereferenced right after it.
    if (!r.get<TKQGnrlScoreContestReceiver>() || !TKQTrsBodyReader(m.MSG_Body.get()).isSequence())
        return KQ_TRS_HANDLED;
    const std::unique_ptr<TKQZRCntData_GRPScrCnt> h = get_GRPScrCntBySERSeq(m.MSG_Body.get());
    // Differs from the personal round in its arguments: the active flag follows the round number,
    // and there are two game lists, not three.
    r.get<TKQGnrlScoreContestReceiver>()->dRec_GrpScrCnt_NewCt(h->cntinfo.zrcnt_seqid, h->cntinfo.zrcnt_CtRound,
                                                               h->cntinfo.zrcnt_ctn_Isactive, h->gmlst_1, h->gmlst_2);
    return KQ_TRS_HANDLED;
}

using Stats = List<TZrCtRgsStsInfo, get_RgsStsBySERSeq>;
using Stat = Converted<TZrCtRgsStsInfo, get_RgsStsBySERSeq>;
// rec_RgsStcInfo is overloaded, so its bare address would be ambiguous; the parameter type given
// to Of picks the version that takes a list. It belongs with Stats, which turns the body into that
// list.
constexpr auto kStatList = Of<const QList<TZrCtRgsStsInfo>&>::in(&Gnrl::rec_RgsStcInfo);
// The single-record version, paired with Stat for an update of one entry. Both aliases use the
// same converter, so a list entry and an update share one layout.
constexpr auto kStatOne = Of<const TZrCtRgsStsInfo&>::in(&Gnrl::rec_RgsStcInfo);

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_SCORECONTEST[] = {
    {"TSAct_ZRCnt_UsScrIni", KQSend::req(3500, "[I0 I1 I2]"), recv<&Gnrl::dRec_IniScoreUs>},
    {"TSAct_ZRCnt_ErrUsScrIni", KQSend::none(), recv<&Gnrl::dRec_IniScoreUs_Error>},
    {"TSAct_ZRCnt_RgsStcInfoList", KQSend::none(), recv<kStatList, Use<Stats>>},
    {"TSAct_ZRCnt_RgsStcInfoUpd", KQSend::none(), recv<kStatOne, Use<Stat>>},
    {"TSAct_ZRCnt_ScrCntActive", KQSend::req(3599, "I0 ..."), recv<&Gnrl::dRec_ScrCnt_Active, Body>},
    {"TSAct_ZRCntAppPsScr", KQSend::req(3551, "[S0 I1 I2]"), recv<&Gnrl::dRec_ScrCnt_AppPtp>},
    {"TSAct_ZRCntAppPsScr_Err", KQSend::none(), recv<&Gnrl::dRec_ScrCnt_AppPtpError>},
    {"TSAct_ZRCntCnlPsScr", KQSend::req(3553, "[S0 I1]"), recv<&Gnrl::dRec_ScrCnt_Cancel>},
    {"TSAct_ZRCntCnlPsScr_Err", KQSend::none(), recv<&Gnrl::dRec_ScrCnt_CancelError>},
    {"TSAct_ZRCntNewPsScr", KQSend::none(), recvNewPersonalRound},
    {"TSAct_ZRCntPsScrRndOver", KQSend::none(),
     recv<&Gnrl::dRec_ScrCnt_StgOver, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, At<9>,
          Use<IntOr<0>, 10>>},
    {"TSAct_ZRCntGmStsChg", KQSend::none(), recv<&Gnrl::dRec_CntNm_CngGmStsChange>},
    {"TSAct_ZRCntPsScrCtAllOver", KQSend::none(), recv<&Gnrl::dRec_PsScrCnt_Over, Body>},
    {"TSAct_ZRCntAppGrpScr", KQSend::req(3571, "[I0 I1 [S2*]]"), recv<&Gnrl::dRec_GrpCnt_AppScrCt>},
    {"TSAct_ZRCntAppGrpScr_Err", KQSend::none(), recv<&Gnrl::dRec_GrpCnt_AppScrCtError>},
    {"TSAct_ZRCntCnlGrpScr", KQSend::req(3573, "[I0 I1]"), recv<&Gnrl::dRec_GrpCnt_CnlScrCt>},
    {"TSAct_ZRCntCnlGrpScr_Err", KQSend::none(), recv<&Gnrl::dRec_GrpCnt_CnlScrCtError>},
    {"TSAct_ZRCntNewGrpScr", KQSend::none(), recvNewGroupRound},
    {"TSAct_ZRCntGrpScrCtSc", KQSend::none(),
     recv<&Gnrl::dRec_GrpScrCnt_CtSfWin, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, Use<IntOr<0>, 6>>},
    {"TSAct_ZRCntPsScrIf", KQSend::none(), nullptr},
    {"TSAct_ZRCntPsScrIf_Err", KQSend::none(), nullptr},
};
// Includes the last two rows, which have neither a request nor a receive function but still take a
// place in the table.
extern const size_t KQ_ACTIONS_SCORECONTEST_COUNT = std::size(KQ_ACTIONS_SCORECONTEST);
// clang-format on
