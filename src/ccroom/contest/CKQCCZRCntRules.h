#pragma once
// What the Chinese-chess contest game room decides beyond the rules both contest rooms
// share (roomkit/contest/CKQCntGmRules.h): the result texts and animations, the memo lines
// of move results and the title, made of what the game says here (red moves first).
#include "cchess/CKQCCDefine.h"
#include "cchess/CKQCCQiPu.h"
#include "roomkit/contest/CKQChessCntRules.h"

struct KQCCCntGame
{
    using Record = TKQCCQiPu;
    static constexpr QString TKQGOLangDic::*Caption = &TKQGOLangDic::ZRGM_RMTIT_CC;
    static constexpr QString TKQGOLangDic::*FirstCap = &TKQGOLangDic::CAP_RED;
    static constexpr qint32 FirstWinFlash = 3, FirstLossFlash = 6;
    static constexpr KQChessCntMoveLine MoveLines[] = {{KQCC_MV_KINGTAKEN, &TKQGOLangDic::MSG_CHSKILLKING},
                                                       {KQCC_MV_NOMOVE, &TKQGOLangDic::MSG_CHSKINGBEDD},
                                                       {KQCC_MV_RULELOSS, &TKQGOLangDic::MSG_CHSOVRULE},
                                                       {KQCC_MV_RULEDRAW, &TKQGOLangDic::MSG_CGMRULESEQ}};
};

using KQCCCntRules = KQChessCntRulesOf<KQCCCntGame>;
