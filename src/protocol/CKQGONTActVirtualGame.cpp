// Go virtual-game rooms: an operator enters a game played elsewhere, move by move.
#include "protocol/CKQTrsLayout.h"

using namespace KQLay;

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_VIRTUAL_GAME[] = {
    {"TKQGONTAct_CrtVirGmRm", KQSend::list(1100, "SS"), recv<&Go::dts_GORspCrtVRGmRm, Body>},
    {"TKQGONTAct_UpVirGmInfo", KQSend::list(1102, "ISSSSSSSIIISS"), recv<&Go::dts_GORspUPVRGmInfo>},
    {"TKQGONTAct_VirRmGmStart", KQSend::oneValue(1104, "I"), recv<&Go::dts_GORspVRGmStart>},
    // The move, then the clocks of black and white after it.
    {"TKQGONTAct_VirGmGoStone", KQSend::laid<1106, "[I0 [I1 I2 I3] [I4 I5] [I6 I7]]">(), nullptr},
    {"TKQGONTAct_VirGmRegret", KQSend::oneValue(1108, "I"), nullptr},
    {"TKQGONTAct_VirGmPassOne", KQSend::oneValue(1107, "I"), nullptr},
    {"TKQGONTAct_VirGmMidInfo", KQSend::list(1109, "IIS"), nullptr},
    {"TKQGONTAct_VirRmGmOver", KQSend::list(1110, "ISSI"), recv<&Go::dts_GORspVRGmOver>},
    {"TKQAct_VRSVQP", KQSend::oneValue(1112, "I"), recv<&Go::dts_GORspVRGmSvQP>},
    {"TKQAct_EXTVRMTRM", KQSend::oneValue(1114, "I"), nullptr},
    {"TKQAct_EXTVRDELRM", KQSend::oneValue(1115, "I"), nullptr},
    {"TKQAct_VRAUTHBOC", KQSend::list(1117, "IS"), recv<&Go::dts_GORspVRGmAuzhBocUsid>},
    // The operator is back: 17 values, the clock pairs of black and white, the moves.
    {"TKQGONTAct_ComInVirGmRm", KQSend::none(),
     recv<&Go::dts_GORspVRGmCmAgn, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, At<9>, At<10>,
          At<11>, At<12>, At<13>, At<14>, At<15>, At<16>, At<17, 0>, At<17, 1>, At<18, 0>, At<18, 1>, At<19>>},
};
extern const size_t KQ_ACTIONS_VIRTUAL_GAME_COUNT = std::size(KQ_ACTIONS_VIRTUAL_GAME);
// clang-format on
