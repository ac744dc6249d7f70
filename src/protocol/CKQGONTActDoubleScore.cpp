// Double-score contests and the user's contest state: requests 3686, 3687 and 3711,
// messages 1:3579-1:3661 and 1:5007. Money travels as decimal texts and is passed
// on as received.
#include "protocol/CKQTrsContestConverters.h"
#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecReader.h"

namespace {

using namespace KQLay;

// The two forms of the registration and cancellation answers.
constexpr auto appPtpFull =
    Of<qint32, qint32, const QString&, const QString&, const QString&, const QString&, bool, qint32, qint32>::in(
        &Gnrl::dRec_DBScrCnt_AppPtp);
constexpr auto appPtpShort = Of<qint32>::in(&Gnrl::dRec_DBScrCnt_AppPtp);
constexpr auto cancelFull =
    Of<qint32, qint32, const QString&, const QString&, const QString&, const QString&>::in(&Gnrl::dRec_DBScrCnt_Cancel);
constexpr auto cancelShort = Of<qint32>::in(&Gnrl::dRec_DBScrCnt_Cancel);

// The whole body is one double-score contest: its contest and its game go on.
qint32 recvNewDoubleScore(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    const TKQGONETSERObject* body = m.MSG_Body.get();
    if (!r.get<TKQGnrlDoubleScoreReceiver>() || !TKQTrsBodyReader(body).isSequence())
        return KQ_TRS_HANDLED;
    const std::unique_ptr<TKQZRCntData_DBScrCnt> c = get_DBScrCntBySERSeq(body);
    r.get<TKQGnrlDoubleScoreReceiver>()->dRec_NewDBScrCnt(c->cntinfo, c->gminfo);
    return KQ_TRS_HANDLED;
}

using PsScore = List<TKQZRCntData_PSScrCnt, get_PSScrCntBySERSeq>;
using GrpScore = List<TKQZRCntData_GRPScrCnt, get_GRPScrCntBySERSeq>;
using PsLeagues = List<TKQZRCntData_PSJSCnt, get_PSJSCntBySERSeq>;
using GrpLeagues = List<TKQZRCntData_GrpJSCnt, get_GrpJSCntBySERSeq>;
using Games = List<TKQZRGameInfo, get_CntGameBySERSeq>;
using OwnEntries = List<TKQZRCntUserJSClrPtInfo, get_JSClrPtBySERSeq>;
using Customs = List<TKQZRContestInfo, get_CsmCntBySERSeq>;
using CustomGames = List<TKQZRGameInfo, get_CsmGameBySERSeq>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_DOUBLESCORE[] = {
    {"TSAct_RgsDBScrCT", KQSend::req(3650, "[S0 I1 I2]"), recv<appPtpFull>},
    {"TSAct_RgsDBScrCT_New", KQSend::none(), recv<appPtpShort, Body>},
    {"TSAct_RgsDBScrCT_Err", KQSend::none(), recv<&Gnrl::dRec_DBScrCnt_AppPtpError>},
    {"TSAct_RgsDBScrCTCnl", KQSend::req(3653, "[S0 I1]"), recv<cancelFull>},
    {"TSAct_RgsDBScrCTCnl_New", KQSend::none(), recv<cancelShort, Body>},
    {"TSAct_RgsDBScrCTCnl_Err", KQSend::none(), recv<&Gnrl::dRec_DBScrCnt_CancelError>},
    {"TSAct_TNewDBScrCT", KQSend::none(), recvNewDoubleScore},
    {"TSAct_DBScrGmOver", KQSend::none(), recv<&Gnrl::dRec_SelfDBScrCntOver>},
    {"TSAct_DBScrCtOver", KQSend::none(), recv<&Gnrl::dRec_DBScrCnt_Over, Body>},
    {"TSAct_ZRCntGrpScrAllOver", KQSend::none(), recv<&Gnrl::dRec_GrpScrCnt_DelCt, Body>},
    {"TSAct_ZRCntAllIfUsLogin", KQSend::none(),
     recv<&Gnrl::dRec_ZRCnt_AllNowIfUsLogin, Use<PsScore, 0>, Use<GrpScore, 1>, Use<PsLeagues, 2>, Use<GrpLeagues,
          3>, Use<Games, 4>, Use<Games, 5>, Use<OwnEntries, 6>, Use<Customs, 7>, Use<CustomGames, 8>>},
    {"TSAct_ZRCntUsCtScrChg", KQSend::none(), recv<&Gnrl::dRec_PsScrCnt_SelfCtScrChg>},
    {"TSAct_ZRCntUsJSCtScrChg", KQSend::none(), recv<&Gnrl::dRec_JSPSCnt_PtpSelfChange>},
    {"TSAct_ZRDbScrIsAgree", KQSend::req(5006, "[I0 S1 B2]"), recv<&Gnrl::dRec_UsRjtGm>},
    {"TSAct_ZRCntGrpScrIf", KQSend::none(), nullptr},
    {"TSAct_ZRCntGrpScrIf_Err", KQSend::none(), nullptr},
};
extern const size_t KQ_ACTIONS_DOUBLESCORE_COUNT = std::size(KQ_ACTIONS_DOUBLESCORE);
// clang-format on
