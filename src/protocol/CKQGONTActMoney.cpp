// Virtual money (3000-3006) and room bet (3007-3012) actions. Every amount is the
// decimal text of a 64-bit integer and is passed on as received.
#include "protocol/CKQGONETActionEntry.h"

namespace {
using Main = TKQMainFormReceiver;
} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_MONEY[] = {
    {"TSAct_ZrMnyUsRemn", KQSend::oneValue(3000, "S"), KQRecv::seqBody<&Main::dts_ZRMny_RspUserHold>},
    {"TSAct_ZrMnyTrsMny", KQSend::list(3002, "SIIS"), KQRecv::seqBody<&Main::dts_ZRMny_RspTrsMny>},
    {"TSAct_ZrMnySndMny", KQSend::list(3004, "SSBIS"), KQRecv::seqBody<&Main::dts_ZRMny_RspSendMny>},
    {"TSAct_ZrMnyRecMny", KQSend::none(), KQRecv::seqBody<&Main::dts_ZRMny_RspRecMny>},
    {"TSAct_RmBetInfoChg", KQSend::none(), KQRecv::seqBody<&Main::dts_ZRMny_RspRmBetInfo>},
    {"TSAct_RmBetClrInfo", KQSend::oneValue(3008, "I"), KQRecv::seqBody<&Main::dts_ZRMny_RspRmidBtClrInfo>},
    {"TSAct_RmBetAppBet", KQSend::list(3010, "IIIS"), KQRecv::seqBody<&Main::dts_ZRMny_RspRmidToBet>},
    {"TSAct_RmBetResult", KQSend::none(), KQRecv::seqBody<&Main::dts_ZRMny_RecBetPftLos>},
};
extern const size_t KQ_ACTIONS_MONEY_COUNT = std::size(KQ_ACTIONS_MONEY);
// clang-format on
