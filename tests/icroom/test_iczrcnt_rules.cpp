// The chess contest room's rules without a window: the cases both chess games' rules pass
// alike (support/KQChessCntRulesCases.h: the result texts and animations, the memo lines
// and the title) and the time rules.
#include "chess/CKQICLogicDef.h"
#include "chess/CKQICQiPu.h"
#include "chess/CKQIChsGameRuleInfo.h"
#include "icroom/contest/CKQICZRCntRules.h"
#include "support/KQChessCntRulesCases.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct KQICCntRulesGame
{
    using Rules = KQICCntRules;
    using Record = TKQICQiPu;
    static constexpr const char* FirstWinCode = "1-0";
    static constexpr const char* SecondWinCode = "0-1";
    static constexpr qint32 FirstWin = 2, FirstLoss = 5;
    static std::vector<std::pair<qint32, QString>> memoLines()
    {
        return {{KQIC_MV_KINGTAKEN, "MSG_CHSKILLKING"},
                {KQIC_MV_CHECKMATE, "MSG_CHSKINGBEDD"},
                {KQIC_MV_STALEMATE, "MSG_CHSBIHE"},
                {KQIC_MV_VIOLATION, "MSG_CHSOVRULE"},
                {KQIC_MV_TERMINAL, "MSG_CGMRULESEQ"},
                {KQIC_MV_CHECK, ""},
                {KQIC_MV_PRO_QUEEN, ""},
                {KQIC_MV_PLAIN, ""},
                {KQIC_MV_REFUSED, ""}};
    }
    static constexpr const char* CaptionKey = "ZRGM_RMTIT_IC";
    static constexpr const char* FirstCapKey = "CAP_WHITE";
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(ICZRCntRules, KQChessCntRulesCase, KQICCntRulesGame);

TEST(ICZRCntRules, TimeRules)
{
    TKQIChsGameRuleInfo rule;
    rule.time_base = 45;
    rule.time_step = 30;
    EXPECT_EQ(KQCntGmRules::ruleLines(kqKeyLang(), rule, false),
              (QStringList{QStringLiteral("  GAME_LMTMCAPS\u00A0; GAME_LMSTPTMCAP"), "  GAME_NOTPMTREGRET"}))
        << "45: the seconds form";
    rule.time_base = 900;
    EXPECT_EQ(KQCntGmRules::ruleTexts(kqKeyLang(), rule)[0], "GAME_LMTMCAP") << "900: the minutes form";
}
