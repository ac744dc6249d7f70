#pragma once
// What the chess contest game room decides beyond the rules both contest rooms share
// (roomkit/contest/CKQCntGmRules.h), made of what the game says here (white moves first;
// a stalemate has a memo line of its own).
#include "chess/CKQICLogicDef.h"
#include "chess/CKQICQiPu.h"
#include "roomkit/contest/CKQChessCntRules.h"

inline constexpr KQChessCntGame KQICCntGame = {&TKQGOLangDic::ZRGM_RMTIT_IC, &TKQGOLangDic::CAP_WHITE, 2, 5,
                                               KQChessCntMoveResults{KQIC_MV_KINGTAKEN, KQIC_MV_CHECKMATE,
                                                                     KQIC_MV_STALEMATE, KQIC_MV_VIOLATION,
                                                                     KQIC_MV_TERMINAL}};

using KQICCntRules = KQChessCntRulesOf<TKQICQiPu, KQICCntGame>;
