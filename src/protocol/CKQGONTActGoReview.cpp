// Go game review: permission, start and end, navigation, study stones and marks,
// the review power, and the review state for a user entering the room.
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;
using Main = TKQMainFormHandlers;
using Go = TKQGoTrsReceiver;

// Review state: [[I roomid, [time], [rule]], S bknick, I bklevel, S wtnick, I wtlevel,
// S winner, S winscor, strec, uslist, S rmowner, S bdchuser, I stidx, ...]. The handler
// takes roomid, the rule, the nicknames, the levels, then the rest in order; Tail
// follows (the study stones and marks).
template <auto Handler, class... Tail>
constexpr TKQRecvFn reviewState = &recv<Handler, At<0, 0>, At<0>, At<1>, At<3>, At<2>, At<4>, At<5>, At<6>, At<7>,
                                        At<8>, At<9>, At<10>, At<11>, Tail...>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_GO_REVIEW[] = {
    // The owner may start a review: the only one of type 0.
    {"TKQGONTAct_FPANRMOWNERCANDIS", KQSend::none(), recv<&Main::fupan_RecCanDiscuss, Body>},
    {"TKQGONTAct_FPANDISCUSSBEGIN", KQSend::req(1250, "I0 ..."), recv<&Main::fupan_RecToDiscuss, Body, Val<true>>},
    {"TKQGONTAct_FPANDISCUSSOVER", KQSend::req(1278, "I0 ..."), recv<&Main::fupan_RecToDiscuss, Body, Val<false>>},
    // Navigation: I rmid out and back; the jump [I rmid, I sdnum].
    {"TKQGONTAct_FPANGOPRES", KQSend::req(1252, "I0 ..."), recv<&Main::fupan_RecDSGoPres, Body>},
    {"TKQGONTAct_FPANGOPRES5", KQSend::req(1254, "I0 ..."), recv<&Main::fupan_RecDSGoPres5, Body>},
    {"TKQGONTAct_FPANGOSTART", KQSend::req(1256, "I0 ..."), recv<&Main::fupan_RecDSGoStart, Body>},
    {"TKQGONTAct_FPANGONEXT", KQSend::req(1258, "I0 ..."), recv<&Main::fupan_RecDSGoNext, Body>},
    {"TKQGONTAct_FPANGONEXT5", KQSend::req(1260, "I0 ..."), recv<&Main::fupan_RecDSGoNext5, Body>},
    {"TKQGONTAct_FPANGOJUMP", KQSend::req(1262, "[I0 I1] ..."), recv<&Main::fupan_RecDSGoJump>},
    // Study mode on and off.
    {"TKQGONTAct_FPANTOSTUDYPLAY", KQSend::req(1264, "I0 ..."), recv<&Main::fupan_RecDSToStudyPlay, Body>},
    {"TKQGONTAct_FPANTOSTUDYONLY", KQSend::req(1266, "I0 ..."), recv<&Main::fupan_RecDSToStudyOnly, Body>},
    // Study stone [I rmid, [I col, I x, I y]] and mark [I rmid, [S mk, I x, I y]] (its first character).
    {"TKQGONTAct_FPANADDSTONE", KQSend::req(1268, "[I0 [I1 I2 I3]] ..."),
     recv<&Main::fupan_RecDSAddStone, At<0>, At<1, 1>, At<1, 2>, At<1, 0>>},
    {"TKQGONTAct_FPANADDMARK", KQSend::req(1270, "[I0 [S1 I2 I3]] ..."),
     recv<&Main::fupan_RecDSAddMark, At<0>, At<1, 1>, At<1, 2>, At<1, 0>>},
    {"TKQGONTAct_FPANCLRMARK", KQSend::req(1272, "I0 ..."), recv<&Main::fupan_RecDSClrMarks, Body>},
    // The review power: given to usid [I rmid, S usid], taken back I rmid.
    {"TKQGONTAct_FPANTOSDPOWER", KQSend::req(1274, "[I0 S1] ..."), recv<&Main::fupan_RecToOwnDiscuss>},
    {"TKQGONTAct_FPANTORECPOWER", KQSend::req(1276, "I0 ..."), recv<&Main::fupan_RecUsOwnerRecPower, Body>},
    // Review state while the game's moves are shown, and in study mode with the study
    // stones (12) and marks (13).
    {"TKQGONTAct_RCGMRMFuPanStudyOnly", KQSend::none(), reviewState<&Go::dotrs_GoCrtLkOnGmRmRStdSng>},
    {"TKQGONTAct_RCGMRMFuPanStudyPlay", KQSend::none(),
     reviewState<&Go::dotrs_GoCrtLkOnGmRmRStdPly, At<12>, At<13>>},
};
extern const size_t KQ_ACTIONS_GO_REVIEW_COUNT = std::size(KQ_ACTIONS_GO_REVIEW);
// clang-format on
