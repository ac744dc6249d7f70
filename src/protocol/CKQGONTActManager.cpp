// Short messages, the room owner's powers and the service managers' operations.
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;
using Main = TKQMainFormReceiver;
using Gnrl = TKQGnrlTrsReceiver;

}  // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_MANAGER[] = {
    {"TKQGONTAct_SDSHORTMSG", KQSend::laid<151, "[S0 S1]">(), recv<&Main::dotrs_UserRecSendShortMsg>},
    // Removal from a room by its owner or by a manager.
    {"TKQGONTAct_RMOWNERTICKOFF", KQSend::laid<161, "[I0 S1]">(), recv<&Main::dotrs_UserRecTickOffRm, Body, Val<true>>},
    {"TKQGONTAct_NTMNGTKUSRM", KQSend::laid<2000, "[I0 S1]">(), recv<&Main::dotrs_UserRecTickOffRm, Body, Val<false>>},
    {"TKQGONTAct_RMOWNERFORBITMSG", KQSend::laid<163, "[I0 S1]">(),
     recv<&Main::dotrs_UserRecForbidMsg, Body, Val<true>>},
    {"TKQGONTAct_RMOWNERPERMITMSG", KQSend::laid<165, "[I0 S1]">(), recv<&Main::dotrs_UserRecPermitMsg, Body>},
    // [_, I pmttm, B istick] and [_, I pmttm, B isfbt, B ismngope]: element 0 is read past.
    {"TKQGONTAct_NTMNGTKUSPTFM", KQSend::list(2002, "SIB"),
     recvGuarded<&Main::dts_RecIsTickOffPtFm, Guard{3}, At<1>, At<2>>},
    {"TKQGONTAct_NTMNGFBTMSGUSPTFM", KQSend::list(2004, "SIB"),
     recvGuarded<&Main::dts_RecIsFbtMsgAll, Guard{4}, At<1>, At<2>, At<3>>},
    {"TKQGONTAct_NTMNGJDGGMLOSS", KQSend::laid<2006, "[I0 I1]">(), recv<&Main::net_GMRMNtMngResult>},
    // [I rmid, S usid, I callrst, S note]: the note is read past.
    {"TKQGONTAct_USCALLNTMNG", KQSend::laid<2008, "[I0 S1 I2 S3]">(),
     recvGuarded<&Main::dotrs_NtMngBeCalled, Guard{4}, At<0>, At<1>, At<2>>},
    {"TSAct_MngOpeRst", KQSend::none(), recv<&Gnrl::dRec_MngOpeRst>},
    {"TSAct_MngSysMsg", KQSend::list(2011, "BBIS"), recv<&Gnrl::dRec_MngSysMsg>},
    {"TSAct_SELFISCANMSG", KQSend::oneValue(2013, "S"), nullptr},
    {"TSAct_MngRevkBCRM", KQSend::list(2010, "II"), nullptr},
};
extern const size_t KQ_ACTIONS_MANAGER_COUNT = std::size(KQ_ACTIONS_MANAGER);
// clang-format on
