// Go broadcast rooms: the relayed game, the commentator's board and the room states
// of the commentator and audience rooms.
#include "protocol/CKQTrsLayout.h"

namespace {

using namespace KQLay;
using Go = TKQGoTrsReceiver;
using D = TKQZerinSmcDgm;

// Room states begin with the game-state block, elements 0 to 14: rlyrmid, rmid,
// black's and white's nick, face id and level, gmname, gmlmtm, gmlmsec, gmsecct,
// bkyet, gmotherinfo, gmnowstatus. The handler takes its first 14 values, then Tail.
template <auto Handler, class... Tail>
constexpr TKQRecvFn blockThen = &recv<Handler, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<6>, At<7>, At<8>, At<9>,
                                      At<10>, At<11>, At<12>, At<13>, Tail...>;

// A posted diagram as received: [I rmid, I sdgm_stdidx, S sdgm_id, S sdgm_usid,
// S sdgm_qpinfo, S sdgm_admkinfo, S sdgm_note].
using PostedDiagram = Record<D, F<&D::sdgm_stdidx, 1>, F<&D::sdgm_id, 2>, F<&D::sdgm_usid, 3>, F<&D::sdgm_qpinfo, 4>,
                             F<&D::sdgm_admkinfo, 5>, F<&D::sdgm_note, 6>>;

} // namespace

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_GO_BROADCAST[] = {
    // 1121: block, strec 15, clock pairs [I lftm, I sct] 16 and 17, diagrams 18.
    {"TSAct_GOBocCrtRM", KQSend::req(1120, "[I0 B1 S2 B3 S4]"),
     blockThen<&Go::dts_GOCrtVRBocRoom, At<14>, At<15>, At<16, 0>, At<16, 1>, At<17, 0>, At<17, 1>, At<18>>},
    // 1157: block, users 15, strec 16, diagrams 17, clocks 18 and 19, gmrstinfo 20.
    {"TSAct_GOBocMngComAgain", KQSend::none(),
     blockThen<&Go::dts_GORspBocMngCnBoc, At<20>, At<14>, At<15>, At<16>, At<18, 0>, At<18, 1>, At<19, 0>,
               At<19, 1>, At<17>>},
    // 1158: block, the commentator's id, nick, level, board mode and move 15 to 19,
    // board stones 20, marks 21, users 22, strec 23, diagrams 24, clocks 25 and 26,
    // gmrstinfo 27.
    {"TSAct_GOBocCrtLkOnRm", KQSend::none(),
     blockThen<&Go::dts_GOCrtVRBocLkOnRoom, At<27>, At<14>, At<15>, At<16>, At<17>, At<18>, At<19>, At<20>,
               At<21>, At<22>, At<23>, At<25, 0>, At<25, 1>, At<26, 0>, At<26, 1>, At<24>>},
    // The relayed game.
    {"TSAct_GOBocUPDGMINFO", KQSend::none(), recv<&Go::dts_GORspBOCGmInfoChange>},
    {"TSAct_GOBocGMSTART", KQSend::none(), recv<&Go::dts_GORspBOCGmStart, Body>},
    // [I rmid, [I stcol, I posx, I posy], [I bklftm, I bksct], [I wtlftm, I wtsct]]
    {"TSAct_GOBocGMGOSTN", KQSend::none(),
     recv<&Go::dts_GORspBOCGoStep, At<0>, At<1, 1>, At<1, 2>, At<1, 0>, At<2, 0>, At<2, 1>, At<3, 0>, At<3, 1>>},
    {"TSAct_GOBocGMRegret", KQSend::none(), recv<&Go::dts_GORspBOCRegtOne, Body>},
    {"TSAct_GOBocGMPassOne", KQSend::none(), recv<&Go::dts_GORspBOCPassOne, Body>},
    {"TSAct_GOBocGMOver", KQSend::none(), recv<&Go::dts_GORspBocGmOver>},
    // The commentator's board: stone [I rmid, [I stcol, I posx, I posy]], mark
    // [I rmid, [S admk, I posx, I posy]] (its first character), navigation [I rmid, I stidx].
    {"TSAct_GOBocChgStus", KQSend::req(1127, "[I0 I1 I2]"), recv<&Go::dts_GORspBOCMngChgSts>},
    {"TSAct_GOBocMngGoStn", KQSend::req(1129, "[I0 [I1 I2 I3]] ..."),
     recv<&Go::dts_GORspBOCMngGoStep, At<0>, At<1, 1>, At<1, 2>, At<1, 0>>},
    {"TSAct_GOBocMngMark", KQSend::req(1131, "[I0 [S1 I2 I3]] ..."),
     recv<&Go::dts_GORspBOCMngAddMark, At<0>, At<1, 1>, At<1, 2>, At<1, 0>>},
    {"TSAct_GOBocMngClrMark", KQSend::req(1133, "I0 ..."), recv<&Go::dts_GORspBOCMngClrMark, Body>},
    {"TSAct_GOBocMngPres", KQSend::req(1135, "[I0 I1]"), recv<&Go::dts_GORspBOCMngBkOne>},
    {"TSAct_GOBocMngPres5", KQSend::req(1137, "[I0 I1]"), recv<&Go::dts_GORspBOCMngBk5>},
    {"TSAct_GOBocMngStart", KQSend::req(1139, "I0 ..."), recv<&Go::dts_GORspBOCMngBkSt, Body>},
    {"TSAct_GOBocMngNext", KQSend::req(1141, "[I0 I1]"), recv<&Go::dts_GORspBOCMngGNOne>},
    {"TSAct_GOBocMngNext5", KQSend::req(1143, "[I0 I1]"), recv<&Go::dts_GORspBOCMngGN5>},
    {"TSAct_GOBocMngEnd", KQSend::req(1145, "[I0 I1]"), recv<&Go::dts_GORspBOCMngGNLst>},
    {"TSAct_GOBocMngJump", KQSend::req(1147, "[I0 I1]"), recv<&Go::dts_GORspBOCMngJump>},
    // A diagram goes out with its author and no id, and comes back with both, id first.
    {"TSAct_GOBocVryDgm", KQSend::req(1149, "[I0 I1 S2 S3 S4 S5]"),
     recv<&Go::dts_GORspBOCMngScmDgm, At<0>, Use<PostedDiagram>>},
    // Leaving: [I vrrmid, I rmid] out, I rmid back.
    {"TSAct_GOBocMngPauseBocExtRm", KQSend::req(1153, "[I0 I1]"), recv<&Go::dts_GORspBOCMngMtExtRm, Body>},
    {"TSAct_GOBocMngOverBocExtRm", KQSend::req(1155, "[I0 I1]"), recv<&Go::dts_GORspBOCMngDelExtRm, Body>},
    {"TSAct_GOBocMngComAgainLkOn", KQSend::none(), recv<&Go::dts_GORspBOCMngCnBocLkOn>},
    {"TSAct_GOBocNmUserExtRm", KQSend::req(1160, "[I0 I1]"), nullptr},
    {"TSAct_GOTsBocNmUserExtRm", KQSend::req(1326, "[I0 I1]"), nullptr},
};
extern const size_t KQ_ACTIONS_GO_BROADCAST_COUNT = std::size(KQ_ACTIONS_GO_BROADCAST);
// clang-format on
