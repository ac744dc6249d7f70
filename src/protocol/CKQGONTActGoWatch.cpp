// Go watch-room entry and the relays of a game to its onlookers.
#include "protocol/CKQTrsLayout.h"

using namespace KQLay;

// clang-format off
extern const TKQActionEntry KQ_ACTIONS_GO_WATCH[] = {
    // Room states; the arrangement [I roomid, [time], [play]] gives roomid and the rule.
    {"TKQGONTAct_RCGMRMRDY", KQSend::none(), recv<&Go::dotrs_GoCrtLkOnGmRmRDY>},
    // [arrangement, strec, uslist, rmowner, rmrival, bknick, bklevel, wtnick, wtlevel,
    //  owisBlack, bkbstm, wtbstm, bksecct, wtsecct]
    {"TKQGONTAct_RCGMRMBGN", KQSend::none(),
     recv<&Go::dotrs_GoCrtLkOnGmRmSAT, At<0, 0>, At<0>, At<1>, At<2>, At<3>, At<4>, At<5>, At<7>, At<6>, At<8>,
          At<9>, At<10>, At<11>, At<12>, At<13>>},
    // [arrangement, bknick, bklevel, wtnick, wtlevel, winner, winscor, strec, uslist, ownid]
    {"TKQGONTAct_RCGMRMOVER", KQSend::none(),
     recv<&Go::dotrs_GoCrtLkOnGmRmOVR, At<0, 0>, At<0>, At<1>, At<3>, At<2>, At<4>, At<5>, At<6>, At<7>, At<8>,
          At<9>>},
    // [bkuserid, wtuserid, arrangement]
    {"TKQGONTAct_RCGMRMArrange", KQSend::none(),
     recvGuarded<&Go::dotrs_GoRecGmConsultLKON, needElements(3), At<2, 0>, At<0>, At<1>, At<2>>},
    // Relays; the move relay's user id (element 1) is not handed on, the pass relay's comes last.
    {"TKQGONTAct_LKONGoStone", KQSend::none(),
     recv<&Main::net_LKONGoStone, At<0>, At<2>, At<3>, At<4, 1>, At<4, 2>, At<4, 0>>},
    {"TKQGONTAct_LKONGoPass", KQSend::none(), recv<&Main::net_LKONGoPass, At<0>, At<3>, At<1>, At<2>>},
    {"TKQGONTAct_LKONAppRegRet", KQSend::none(), recv<&Main::net_LKONAppRegRet>},
    {"TKQGONTAct_LKONRespRegRet", KQSend::none(), recv<&Main::net_LKONRespRegRet>},
    {"TKQGONTAct_LKONGMSurrend", KQSend::none(), recv<&Main::net_LKONGMSurrend>},
    {"TKQGONTAct_LKONAppStdOff", KQSend::none(), recv<&Main::net_LKONAppStdOff>},
    {"TKQGONTAct_LKONRespStdOff", KQSend::none(), recv<&Main::net_LKONRespStdOff>},
    {"TKQGONTAct_LKONGMTimeFlow", KQSend::none(), recv<&Main::net_LKONGMTimeFlow>},
    {"TKQGONTAct_LKONAPPCalc", KQSend::none(), recv<&Main::net_LKONAPPCalc>},
    {"TKQGONTAct_LKONRespCalc", KQSend::none(), recv<&Main::net_LKONRespCalc>},
    {"TKQGONTAct_LKONStoneMarkDead", KQSend::none(), roomPointLast<&Main::net_LKONStoneMarkDead>},
    {"TKQGONTAct_LKONCalcOver", KQSend::none(), recv<&Main::net_LKONCalcOver>},
    {"TKQGONTAct_LKONCalcResult", KQSend::none(), recv<&Main::net_LKONCalcResult>},
    {"TKQGONTAct_LKONCancelCalc", KQSend::none(), recv<&Main::net_LKONCancelCalc>},
    {"TKQGONTAct_LKONStoneMarkDBAlive", KQSend::none(), roomPointLast<&Main::net_LKONStoneMarkDBAlive>},
};
extern const size_t KQ_ACTIONS_GO_WATCH_COUNT = std::size(KQ_ACTIONS_GO_WATCH);
// clang-format on
