// Short messages between users, and the powers of room owners and managers over
// other users: removal from a room or the service, chat bans, system messages,
// closing broadcast rooms, deciding a game, calling a manager.
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;
using Main = TKQMainFormHandlers;
using Gnrl = TKQGnrlTrsReceiver;

// A manager call comes with a fourth element that is read and dropped: without it
// the message is dropped as well.
constexpr Guard fourElements{4};

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_SHORT_MSG[] = {
    // Requests built by hand take at least their values' texts and leave the surplus
    // unread; the list-form ones go out only with exactly as many texts as kinds.
    {"TKQGONTAct_SDSHORTMSG", KQSend::req(151, "[S0 S1] ..."), recv<&Main::dotrs_UserRecSendShortMsg>},
    // The room owner's powers; the answer is the bare room number.
    {"TKQGONTAct_RMOWNERTICKOFF", KQSend::req(161, "[I0 S1] ..."), recv<&Main::dotrs_UserRecTickOffRm, Body, Val<true>>},
    {"TKQGONTAct_RMOWNERFORBITMSG", KQSend::req(163, "[I0 S1] ..."), recv<&Main::dotrs_UserRecForbidMsg, Body, Val<true>>},
    {"TKQGONTAct_RMOWNERPERMITMSG", KQSend::req(165, "[I0 S1] ..."), recv<&Main::dotrs_UserRecPermitMsg, Body>},
    // The managers' powers.
    {"TKQGONTAct_NTMNGTKUSRM", KQSend::req(2000, "[I0 S1] ..."), recv<&Main::dotrs_UserRecTickOffRm, Body, Val<false>>},
    // [S usid, I pttm, B istick] out; [_, I pmttm, B istick] back.
    {"TKQGONTAct_NTMNGTKUSPTFM", KQSend::req(2002, "[S0 I1 B2]"), recv<&Main::dts_RecIsTickOffPtFm, At<1>, At<2>>},
    // [S usid, I pttm, B isfbt] out; [_, I pmttm, B isfbt, B ismngope] back.
    {"TKQGONTAct_NTMNGFBTMSGUSPTFM", KQSend::req(2004, "[S0 I1 B2]"),
     recv<&Main::dts_RecIsFbtMsgAll, At<1>, At<2>, At<3>>},
    {"TKQGONTAct_NTMNGJDGGMLOSS", KQSend::req(2006, "[I0 I1] ..."), recv<&Main::net_GMRMNtMngResult>},
    // [I rmid, S usid, I callrsint, S note]; the note goes out empty and is not passed on.
    {"TKQGONTAct_USCALLNTMNG", KQSend::req(2008, "[I0 S1 I2 S3] ..."),
     recvGuarded<&Main::dotrs_NtMngBeCalled, fourElements, At<0>, At<1>, At<2>>},
    {"TSAct_MngSysMsg", KQSend::req(2011, "[B0 B1 I2 S3]"), recv<&Gnrl::dRec_MngSysMsg>},
    {"TSAct_SELFISCANMSG", KQSend::req(2013, "S0 ..."), nullptr},
    {"TSAct_MngRevkBCRM", KQSend::req(2010, "[I0 I1]"), nullptr},
    {"TSAct_MngOpeRst", KQSend::none(), recv<&Gnrl::dRec_MngOpeRst>},
};
extern const size_t KQ_ACTIONS_SHORT_MSG_COUNT = std::size(KQ_ACTIONS_SHORT_MSG);
// clang-format on
