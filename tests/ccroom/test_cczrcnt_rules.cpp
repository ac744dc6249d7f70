// The Chinese-chess contest room's rules without a window: the result texts and
// animations, the draw-offer and move lines, the time rules and the title.
#include "ccroom/contest/CKQCCZRCntRules.h"
#include "cchess/CKQCCDefine.h"
#include "cchess/CKQCCQiPu.h"
#include "platform/CKQIniFile.h"
#include "support/KQTestLang.h"

#include <gtest/gtest.h>

namespace {

const TKQGOLangDic& lang()
{
    static const TKQGOLangDic d(
        TKQIniFile::fromText(kqTestLangIni([](const QString& key) -> std::optional<QString> { return key; })));
    return d;
}

} // namespace

TEST(CCZRCntRules, ResultTextsAndAnimations)
{
    EXPECT_EQ(KQCCCntRules::resultText(lang(), -1, "RL+"), "");
    EXPECT_EQ(KQCCCntRules::resultText(lang(), 3, ""), "MSG_GAMESTANDOFF");
    EXPECT_EQ(KQCCCntRules::resultText(lang(), 4, ""), "MSG_GAMINGNOTVLD");
    EXPECT_EQ(KQCCCntRules::resultText(lang(), 9, "RL+"), "");
    EXPECT_EQ(KQCCCntRules::resultText(lang(), 1, "RL+"), TKQCCQiPu::get_GameOverString("RL+"));
    struct Case
    {
        qint32 winner;
        bool user1IsRed;
        qint32 watcher, red, black;
    };
    const Case cases[] = {
        {1, true, 3, 3, 4},  // red won
        {2, false, 3, 3, 4}, // red won (user 2 is red)
        {2, true, 1, 6, 1},  // black won
        {1, false, 1, 6, 1}, // black won (user 1 is black)
        {3, true, 7, 7, 7},  // draw
        {4, true, -1, -1, -1}, {-1, true, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "winner " << c.winner << ", user 1 red " << c.user1IsRed);
        EXPECT_EQ(KQCCCntRules::overFlashId(c.winner, c.user1IsRed, 0), c.watcher);
        EXPECT_EQ(KQCCCntRules::overFlashId(c.winner, c.user1IsRed, 1), c.red);
        EXPECT_EQ(KQCCCntRules::overFlashId(c.winner, c.user1IsRed, 2), c.black);
    }
}

TEST(CCZRCntRules, MemoLinesTimeRulesAndTitle)
{
    EXPECT_EQ(KQCCCntRules::moveResultLine(lang(), KQCC_MV_KINGTAKEN), "MSG_CHSKILLKING");
    EXPECT_EQ(KQCCCntRules::moveResultLine(lang(), KQCC_MV_NOMOVE), "MSG_CHSKINGBEDD");
    EXPECT_EQ(KQCCCntRules::moveResultLine(lang(), KQCC_MV_RULELOSS), "MSG_CHSOVRULE");
    EXPECT_EQ(KQCCCntRules::moveResultLine(lang(), KQCC_MV_RULEDRAW), "MSG_CGMRULESEQ");
    EXPECT_EQ(KQCCCntRules::moveResultLine(lang(), KQCC_MV_CHECK), "");
    EXPECT_EQ(KQCCCntRules::drawOfferLine(lang(), 3), "MSG_GMRMSTDOFFOVF");
    TKQCChsGameRuleInfo rule;
    rule.time_base = 1200;
    rule.time_step = 120;
    rule.time_sec = 30;
    const QStringList lines = KQCCCntRules::ruleLines(lang(), rule, true);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("  GAME_LMTMCAP\u00A0; GAME_LMSTPTMCAPM\u00A0; GAME_LMSCSCAP"));
    EXPECT_EQ(lines[1], "  GAME_NOTPMTREGRET") << "no take-back in a contest";
    EXPECT_EQ(lines[2], "ZRGMMSG_GMISADGM");
    rule.time_base = 50;
    rule.time_step = 60;
    rule.time_sec = 0;
    EXPECT_EQ(KQCCCntRules::ruleLines(lang(), rule, false),
              (QStringList{QStringLiteral("  GAME_LMTMCAPS\u00A0; GAME_LMSTPTMCAP"), "  GAME_NOTPMTREGRET"}));

    KQCCCntRules::TitleInputs in;
    in.roomId = 7;
    in.user1 = "Ann";
    in.user2 = "Bob";
    in.first = "Bob";
    in.second = "Ann";
    EXPECT_EQ(KQCCCntRules::title(lang(), in), "ZRGM_RMTIT_CC Ann VS Bob  ZRGM_GMBEDEL");
    in.contestId = "c1";
    in.gameId = "3~1~c1~1";
    in.contestLine = "Cup";
    EXPECT_EQ(KQCCCntRules::title(lang(), in), "Cup Ann VS Bob  ZRGM_GMNOTBEGIN");
    in.status = KQCCCntRules::Over;
    in.result = "Red wins";
    EXPECT_EQ(KQCCCntRules::title(lang(), in), "Cup Ann【CAP_BLACK】 VS  Bob【CAP_RED】   Red wins");
    EXPECT_TRUE(KQCCCntRules::toPlayersPane(2, true));
    EXPECT_FALSE(KQCCCntRules::toPlayersPane(2, false));
    EXPECT_FALSE(KQCCCntRules::toPlayersPane(4, true));
    EXPECT_FALSE(KQCCCntRules::judgeShown(true, -1));
    EXPECT_TRUE(KQCCCntRules::judgeShown(true, 3));
}
