// Go virtual-game rooms: an operator enters a game played elsewhere, move by move.
#include "protocol/CKQTrsLayout.h"

using namespace KQLay;

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_VIRTUAL_GAME[] = {
    {"TKQGONTAct_CrtVirGmRm", KQSend::req(1100, "[S0 S1]"), recv<&Go::dts_GORspCrtVRGmRm, Body>},
    {"TKQGONTAct_UpVirGmInfo", KQSend::req(1102, "[I0 S1 S2 S3 S4 S5 S6 S7 I8 I9 I10 S11 S12]"), recv<&Go::dts_GORspUPVRGmInfo>},
    {"TKQGONTAct_VirRmGmStart", KQSend::req(1104, "I0 ..."), recv<&Go::dts_GORspVRGmStart>},
    // The move, then the clocks of black and white after it.
    {"TKQGONTAct_VirGmGoStone", KQSend::req(1106, "[I0 [I1 I2 I3] [I4 I5] [I6 I7]] ..."), nullptr},
    {"TKQGONTAct_VirGmRegret", KQSend::req(1108, "I0 ..."), nullptr},
    {"TKQGONTAct_VirGmPassOne", KQSend::req(1107, "I0 ..."), nullptr},
    {"TKQGONTAct_VirGmMidInfo", KQSend::req(1109, "[I0 I1 S2]"), nullptr},
    {"TKQGONTAct_VirRmGmOver", KQSend::req(1110, "[I0 S1 S2 I3]"), recv<&Go::dts_GORspVRGmOver>},
    {"TKQAct_VRSVQP", KQSend::req(1112, "I0 ..."), recv<&Go::dts_GORspVRGmSvQP>},
    {"TKQAct_EXTVRMTRM", KQSend::req(1114, "I0 ..."), nullptr},
    {"TKQAct_EXTVRDELRM", KQSend::req(1115, "I0 ..."), nullptr},
    {"TKQAct_VRAUTHBOC", KQSend::req(1117, "[I0 S1]"), recv<&Go::dts_GORspVRGmAuzhBocUsid>},
    // The operator is back: 17 values, the clock pairs of black and white, the moves.
    {"TKQGONTAct_ComInVirGmRm", KQSend::none(),
     recv<&Go::dts_GORspVRGmCmAgn, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, At<9>, At<10>,
          At<11>, At<12>, At<13>, At<14>, At<15>, At<16>, At<17, 0>, At<17, 1>, At<18, 0>, At<18, 1>, At<19>>},
};
extern const size_t KQ_ACTIONS_VIRTUAL_GAME_COUNT = std::size(KQ_ACTIONS_VIRTUAL_GAME);
// clang-format on
