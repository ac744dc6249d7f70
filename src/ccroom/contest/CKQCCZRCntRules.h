#pragma once
// What the Chinese-chess contest game room decides beyond the rules both contest rooms
// share (roomkit/contest/CKQCntGmRules.h), made of what the game says here (red moves
// first; a player with no move left has lost).
#include "cchess/CKQCCDefine.h"
#include "cchess/CKQCCQiPu.h"
#include "roomkit/contest/CKQChessCntRules.h"

inline constexpr KQChessCntGame KQCCCntGame = {
    &TKQGOLangDic::ZRGM_RMTIT_CC, &TKQGOLangDic::CAP_RED, 3, 6,
    KQChessCntMoveResults{KQCC_MV_KINGTAKEN, KQCC_MV_NOMOVE, std::nullopt, KQCC_MV_RULELOSS, KQCC_MV_RULEDRAW}};

using KQCCCntRules = KQChessCntRulesOf<TKQCCQiPu, KQCCCntGame>;
