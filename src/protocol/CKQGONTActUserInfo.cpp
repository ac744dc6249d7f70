// User information card, friend and blocked lists, and the user's own delivery settings.
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;

// Relation kinds of the hall's user lists.
constexpr qint32 KQ_USERS_BLOCKED = 2;
constexpr qint32 KQ_USERS_FRIENDS = 3;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_USER_INFO[] = {
    // The card: 57 values in card order, element 55 the position list.
    {"TKQGONTAct_USERCLNINFO", KQSend::req(120, "[I0 S1 I2] ..."), recv<&Gnrl::dRec_Grl_UserClrInfo>},
    {"TKQGONTAct_USERPOSINFO", KQSend::req(122, "[I0 S1] ..."), nullptr},
    {"TKQGONTAct_USERADDFD", KQSend::req(140, "S0 ..."),
     recv<&Main::dotrs_RspAddUserToSAct, Val<KQ_USERS_FRIENDS>, Body>},
    {"TKQGONTAct_USERADDPS", KQSend::req(146, "S0 ..."),
     recv<&Main::dotrs_RspAddUserToSAct, Val<KQ_USERS_BLOCKED>, Body>},
    {"TKQGONTAct_USERDELFD", KQSend::req(142, "S0 ..."),
     recv<&Main::dotrs_RspDelUserToSAct, Val<KQ_USERS_FRIENDS>, Body>},
    {"TKQGONTAct_USERDELPS", KQSend::req(148, "S0 ..."),
     recv<&Main::dotrs_RspDelUserToSAct, Val<KQ_USERS_BLOCKED>, Body>},
    {"TKQGONTAct_USELFSETINFO", KQSend::req(202, "S0 ..."), recv<&Main::dotrs_RspUserSetInfo, Body>},
    {"TKQGONTAct_UPDTUSELFSETINFO", KQSend::req(201, "[B0 B1 B2 B3 B4 B5 B6 B7 B8] ..."), nullptr},
};
extern const size_t KQ_ACTIONS_USER_INFO_COUNT = std::size(KQ_ACTIONS_USER_INFO);
// clang-format on
