// Lottery (room type 100) and reward room (room type 101) actions: requests 1820,
// 1821 and 1845, messages 1:210-1:241. Money travels as decimal texts and is passed
// on as received.
#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecReader.h"

namespace {

using namespace KQLay;

// [I lotstone_type, S lotstone_count], both present.
std::unique_ptr<TKQSelfLotteryInfo> stonesOf(const TKQGONETSERObject* seq)
{
    // Filled in place and owned here until the end, so a half-read record is destroyed on the
    // failing path and never reaches the caller.
    auto r = std::make_unique<TKQSelfLotteryInfo>();
    TKQTrsRecCursor c(seq);
    // The chain order is the wire order: the type is taken from element 0 and the count from
    // element 1. A new field belongs at the position where the server sends it.
    c(r->lotstone_type)(r->lotstone_count);
    // One check after the chain covers both reads: [I 3] without a count gives null, not a record
    // with an empty count. The move is required, since a unique_ptr can't be copied into the
    // conditional's result.
    return c.ok() ? std::move(r) : nullptr;
}

// [I usrwd_cuty, I usrwd_grp, S usrwd_nick, I usrwd_count], all present.
std::unique_ptr<TKQUserRewardInfo> rewardOf(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQUserRewardInfo>();
    TKQTrsRecCursor c(seq);
    // The first two values are both Integers on the wire, so exchanging them here would cross card
    // fields without the presence check noticing.
    c(r->usrwd_cuty)(r->usrwd_grp)(r->usrwd_nick)(r->usrwd_count);
    // Null stands for an incomplete record; three of the four values are not enough.
    return c.ok() ? std::move(r) : nullptr;
}

using Stones = ListAll<TKQSelfLotteryInfo, stonesOf>;
using Rewards = ListAll<TKQUserRewardInfo, rewardOf>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_LOTTERY[] = {
    {"TSAct_CmInLottRm", KQSend::none(),
     recv<&Gnrl::dRec_CmInLotteryRm, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, Use<Stones, 6>, Use<Stones, 7>>},
    {"TSAct_BuyLottery", KQSend::req(211, "[I0 I1 I2]"), recv<&Gnrl::dRec_BuyLottery>},
    {"TSAct_BuyLottery_Err", KQSend::none(), recv<&Gnrl::dRec_BuyLottery_Error>},
    {"TSAct_LottRmChg", KQSend::none(), recv<&Gnrl::dRec_LotRmChged, At<0>, At<1>, Use<Stones, 2>>},
    {"TSAct_LottUsRst", KQSend::none(), recv<&Gnrl::dRec_LotSelfRwd>},
    {"TSAct_LottResult", KQSend::none(), recv<&Gnrl::dRec_LotStgOver, At<0>, At<1>, At<2>, At<3>, Use<Stones, 4>>},
    {"TSAct_LottRmDel", KQSend::none(), recv<&Gnrl::dRec_LotRmDel, Body>},
    {"TSAct_CmInRwdRm", KQSend::none(),
     recv<&Gnrl::dRec_CmInReWardRm, At<0>, At<1>, At<2>, At<3>, At<4>, Use<Rewards, 5>>},
    {"TSAct_OpenRwdBox", KQSend::req(219, "I0 ..."), recv<&Gnrl::dRec_OpenBox>},
    {"TSAct_OpenRwdBox_Err", KQSend::none(), recv<&Gnrl::dRec_OpenBox_Error>},
    {"TSAct_RwdRmChg", KQSend::none(), recv<&Gnrl::dRec_RewardRmChged>},
    {"TSAct_RwdRmDel", KQSend::none(), recv<&Gnrl::dRec_RewardRmDel, Body>},
    {"TSAct_RwdRmNew", KQSend::none(), recv<&Gnrl::dRec_RewardRmNewOpen>},
    {"TSAct_RWOVTMCT", KQSend::req(240, "I0 ..."), recv<&Gnrl::dRec_RWOVTMCT>},
};
// Has to stay below the table, because std::size needs the complete array with its number of rows.
extern const size_t KQ_ACTIONS_LOTTERY_COUNT = std::size(KQ_ACTIONS_LOTTERY);
// clang-format on
