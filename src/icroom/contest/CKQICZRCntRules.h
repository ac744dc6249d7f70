#pragma once
// What the chess contest game room decides beyond the rules both contest rooms share
// (roomkit/contest/CKQCntGmRules.h): the result texts and animations, the memo lines of
// move results (a stalemate among them) and the title, made of what the game says here
// (white moves first).
#include "chess/CKQICLogicDef.h"
#include "chess/CKQICQiPu.h"
#include "roomkit/contest/CKQChessCntRules.h"

struct KQICCntGame
{
    using Record = TKQICQiPu;
    static constexpr QString TKQGOLangDic::*Caption = &TKQGOLangDic::ZRGM_RMTIT_IC;
    static constexpr QString TKQGOLangDic::*FirstCap = &TKQGOLangDic::CAP_WHITE;
    static constexpr qint32 FirstWinFlash = 2, FirstLossFlash = 5;
    static constexpr KQChessCntMoveLine MoveLines[] = {{KQIC_MV_KINGTAKEN, &TKQGOLangDic::MSG_CHSKILLKING},
                                                       {KQIC_MV_CHECKMATE, &TKQGOLangDic::MSG_CHSKINGBEDD},
                                                       {KQIC_MV_STALEMATE, &TKQGOLangDic::MSG_CHSBIHE},
                                                       {KQIC_MV_VIOLATION, &TKQGOLangDic::MSG_CHSOVRULE},
                                                       {KQIC_MV_TERMINAL, &TKQGOLangDic::MSG_CGMRULESEQ}};
};

using KQICCntRules = KQChessCntRulesOf<KQICCntGame>;
