// The Chinese-chess contest room's rules without a window: the cases both chess games'
// rules pass alike (support/KQChessCntRulesCases.h: the result texts and animations, the
// memo lines and the title), the draw-offer line, the time rules and the panes.
#include "ccroom/contest/CKQCCZRCntRules.h"
#include "cchess/CKQCCDefine.h"
#include "cchess/CKQCCQiPu.h"
#include "support/KQChessCntRulesCases.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct KQCCCntRulesGame
{
    using Rules = KQCCCntRules;
    using Record = TKQCCQiPu;
    static constexpr const char* FirstWinCode = "RL+";
    static constexpr const char* SecondWinCode = "RL-";
    static constexpr qint32 FirstWin = 3, FirstLoss = 6;
    static std::vector<std::pair<qint32, QString>> memoLines()
    {
        return {{KQCC_MV_KINGTAKEN, "MSG_CHSKILLKING"},
                {KQCC_MV_NOMOVE, "MSG_CHSKINGBEDD"},
                {KQCC_MV_RULELOSS, "MSG_CHSOVRULE"},
                {KQCC_MV_RULEDRAW, "MSG_CGMRULESEQ"},
                {KQCC_MV_CHECK, ""},
                {KQCC_MV_MOVE, ""},
                {KQCC_MV_ILLEGAL, ""}};
    }
    static constexpr const char* CaptionKey = "ZRGM_RMTIT_CC";
    static constexpr const char* FirstCapKey = "CAP_RED";
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(CCZRCntRules, KQChessCntRulesCase, KQCCCntRulesGame);

TEST(CCZRCntRules, DrawOfferTimeRulesAndPanes)
{
    const TKQGOLangDic& lang = kqKeyLang();
    EXPECT_EQ(KQCntGmRules::drawOfferLine(lang, 3), "MSG_GMRMSTDOFFOVF");
    TKQCChsGameRuleInfo rule;
    rule.time_base = 1200;
    rule.time_step = 120;
    rule.time_sec = 30;
    const QStringList lines = KQCntGmRules::ruleLines(lang, rule, true);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("  GAME_LMTMCAP\u00A0; GAME_LMSTPTMCAPM\u00A0; GAME_LMSCSCAP"));
    EXPECT_EQ(lines[1], "  GAME_NOTPMTREGRET") << "no take-back in a contest";
    EXPECT_EQ(lines[2], "ZRGMMSG_GMISADGM");
    rule.time_base = 50;
    rule.time_step = 60;
    rule.time_sec = 0;
    EXPECT_EQ(KQCntGmRules::ruleLines(lang, rule, false),
              (QStringList{QStringLiteral("  GAME_LMTMCAPS\u00A0; GAME_LMSTPTMCAP"), "  GAME_NOTPMTREGRET"}));

    EXPECT_TRUE(KQCntGmRules::toPlayersPane(2, true));
    EXPECT_FALSE(KQCntGmRules::toPlayersPane(2, false));
    EXPECT_FALSE(KQCntGmRules::toPlayersPane(4, true));
    EXPECT_FALSE(KQCntGmRules::judgeShown(true, -1));
    EXPECT_TRUE(KQCntGmRules::judgeShown(true, 3));
}
