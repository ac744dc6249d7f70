// Lottery (room type 100) and reward room (room type 101) actions: requests 1820,
// 1821 and 1845, messages 1:210-1:241. Money travels as decimal texts and is passed
// on as received.
#include "protocol/CKQTrsRecReader.h"

namespace {

using Gnrl = TKQGnrlTrsReceiver;
using namespace KQRd;

// [I lotstone_type, S lotstone_count], both present.
std::unique_ptr<TKQSelfLotteryInfo> stonesOf(TKQObj seq)
{
    auto r = std::make_unique<TKQSelfLotteryInfo>();
    TKQTrsRecCursor c(seq);
    c(r->lotstone_type)(r->lotstone_count);
    return c.ok() ? std::move(r) : nullptr;
}

// [I usrwd_cuty, I usrwd_grp, S usrwd_nick, I usrwd_count], all present.
std::unique_ptr<TKQUserRewardInfo> rewardOf(TKQObj seq)
{
    auto r = std::make_unique<TKQUserRewardInfo>();
    TKQTrsRecCursor c(seq);
    c(r->usrwd_cuty)(r->usrwd_grp)(r->usrwd_nick)(r->usrwd_count);
    return c.ok() ? std::move(r) : nullptr;
}

using Stones = ListAll<TKQSelfLotteryInfo, stonesOf>;
using Rewards = ListAll<TKQUserRewardInfo, rewardOf>;

}  // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_LOTTERY[] = {
    {"TSAct_CmInLottRm", KQSend::none(),
     KQRecvRec::seq<&Gnrl::dRec_CmInLotteryRm, Int, Int, Bool, Int, Int, Strs, Stones, Stones>},
    {"TSAct_BuyLottery", KQSend::list(211, "III"), KQRecv::seqBody<&Gnrl::dRec_BuyLottery>},
    {"TSAct_BuyLottery_Err", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_BuyLottery_Error>},
    {"TSAct_LottRmChg", KQSend::none(), KQRecvRec::seq<&Gnrl::dRec_LotRmChged, Int, Bool, Stones>},
    {"TSAct_LottUsRst", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_LotSelfRwd>},
    {"TSAct_LottResult", KQSend::none(), KQRecvRec::seq<&Gnrl::dRec_LotStgOver, Int, Int, Int, Int, Stones>},
    {"TSAct_LottRmDel", KQSend::none(), KQRecv::oneValue<&Gnrl::dRec_LotRmDel>},
    {"TSAct_CmInRwdRm", KQSend::none(),
     KQRecvRec::seq<&Gnrl::dRec_CmInReWardRm, Int, Int, Int, Int, Strs, Rewards>},
    {"TSAct_OpenRwdBox", KQSend::oneValue(219, "I"), KQRecv::seqBody<&Gnrl::dRec_OpenBox>},
    {"TSAct_OpenRwdBox_Err", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_OpenBox_Error>},
    {"TSAct_RwdRmChg", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_RewardRmChged>},
    {"TSAct_RwdRmDel", KQSend::none(), KQRecv::oneValue<&Gnrl::dRec_RewardRmDel>},
    {"TSAct_RwdRmNew", KQSend::none(), KQRecv::seqBody<&Gnrl::dRec_RewardRmNewOpen>},
    {"TSAct_RWOVTMCT", KQSend::oneValue(240, "I"), KQRecv::seqBody<&Gnrl::dRec_RWOVTMCT>},
};
extern const size_t KQ_ACTIONS_LOTTERY_COUNT = std::size(KQ_ACTIONS_LOTTERY);
// clang-format on
