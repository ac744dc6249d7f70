// Virtual money (3000-3006) and room bet (3007-3012) actions. Every amount is the
// decimal text of a 64-bit integer and is passed on as received.
#include "protocol/CKQTrsLayout.h"

namespace {
using namespace KQLay;
} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_MONEY[] = {
    {"TSAct_ZrMnyUsRemn", KQSend::req(3000, "S0 ..."), recv<&Main::dts_ZRMny_RspUserHold>},
    {"TSAct_ZrMnyTrsMny", KQSend::req(3002, "[S0 I1 I2 S3]"), recv<&Main::dts_ZRMny_RspTrsMny>},
    {"TSAct_ZrMnySndMny", KQSend::req(3004, "[S0 S1 B2 I3 S4]"), recv<&Main::dts_ZRMny_RspSendMny>},
    {"TSAct_ZrMnyRecMny", KQSend::none(), recv<&Main::dts_ZRMny_RspRecMny>},
    {"TSAct_RmBetInfoChg", KQSend::none(), recv<&Main::dts_ZRMny_RspRmBetInfo>},
    {"TSAct_RmBetClrInfo", KQSend::req(3008, "I0 ..."), recv<&Main::dts_ZRMny_RspRmidBtClrInfo>},
    {"TSAct_RmBetAppBet", KQSend::req(3010, "[I0 I1 I2 S3]"), recv<&Main::dts_ZRMny_RspRmidToBet>},
    {"TSAct_RmBetResult", KQSend::none(), recv<&Main::dts_ZRMny_RecBetPftLos>},
};
extern const size_t KQ_ACTIONS_MONEY_COUNT = std::size(KQ_ACTIONS_MONEY);
// clang-format on
