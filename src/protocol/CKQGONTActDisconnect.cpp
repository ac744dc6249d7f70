// Disconnection during games, the return of the absent player, and game validity.
#include "protocol/CKQTrsBodyReader.h"
#include "protocol/CKQTrsLayout.h"

using namespace KQLay;

namespace {

// [rmid, usid, usnick]: a player of the room is gone. With the seconds still to wait as a
// fourth element it answers a claim made before the wait was over.
qint32 recvGone(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    if (TKQTrsBodyReader(m.MSG_Body.get()).count() > 3)
        return recv<&Main::dotrs_DisConnectWaitLeft, At<0>, At<1>, At<3>>(r, m);
    return recv<&Main::dotrs_DisConnectSomeOne>(r, m);
}

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_DISCONNECT[] = {
    {"TKQGONTAct_SOneDisConnect", KQSend::none(), recvGone},
    {"TKQGONTAct_DisConUserOverTime", KQSend::req(1203, "I0 ..."), recv<&Main::dotrs_DisConnectUserGmLose>},
    // [rmid, [bkltm, bklsct], [wtltm, wtlsct], turnuser, isowner, tgtuser, stfcut,
    //  [_, [time group], [play group]], [stones], [user ids]]
    {"TKQGONTAct_DisConGmContinueSelf", KQSend::none(),
     recv<&Go::dotrs_GoUsCmBackToGmSelf, At<0>, At<1, 0>, At<1, 1>, At<2, 0>, At<2, 1>, At<3>, At<4>, At<5>,
          At<6>, At<7>, At<8>, At<9>>},
    // [rmid, rmowner, uslogin, [bkltm, bklsct], [wtltm, wtlsct], turnuser]
    {"TKQGONTAct_DisConGmContinueOther", KQSend::none(),
     recv<&Go::dotrs_GoUsCmBackToGmOther, At<0>, At<3, 0>, At<3, 1>, At<4, 0>, At<4, 1>, At<1>, At<2>, At<5>>},
    {"TKQGONTAct_DisConGmFail", KQSend::none(), recv<&Main::dotrs_GmFailByDisconnect, Body>},
    {"TKQGONTAct_GMNotValid", KQSend::none(), recv<&Main::dotrs_GMNotValid, Body>},
};
extern const size_t KQ_ACTIONS_DISCONNECT_COUNT = std::size(KQ_ACTIONS_DISCONNECT);
// clang-format on
