// The chess contest room's rules without a window: the result texts and animations, the
// move lines, the time rules and the title.
#include "chess/CKQICLogicDef.h"
#include "chess/CKQICQiPu.h"
#include "chess/CKQIChsGameRuleInfo.h"
#include "icroom/contest/CKQICZRCntRules.h"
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

TEST(ICZRCntRules, ResultTextsAndAnimations)
{
    EXPECT_EQ(KQICCntRules::resultText(lang(), -1, "1-0"), "");
    EXPECT_EQ(KQICCntRules::resultText(lang(), 3, ""), "MSG_GAMESTANDOFF");
    EXPECT_EQ(KQICCntRules::resultText(lang(), 4, ""), "MSG_GAMINGNOTVLD");
    EXPECT_EQ(KQICCntRules::resultText(lang(), 1, "1-0"), TKQICQiPu::get_GameOverString("1-0"));
    EXPECT_EQ(KQICCntRules::resultText(lang(), 2, "0-1"), TKQICQiPu::get_GameOverString("0-1"));
    struct Case
    {
        qint32 winner;
        bool user1IsWhite;
        qint32 watcher, white, black;
    };
    const Case cases[] = {
        {1, true, 2, 2, 4},  // white won: the winner's picture, the loser (black) his loss
        {2, false, 2, 2, 4}, // white won (user 2 is white)
        {2, true, 1, 5, 1},  // black won
        {1, false, 1, 5, 1}, // black won (user 1 is black)
        {3, true, 7, 7, 7},  // draw
        {4, true, -1, -1, -1}, {-1, false, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "winner " << c.winner << ", user 1 white " << c.user1IsWhite);
        EXPECT_EQ(KQICCntRules::overFlashId(c.winner, c.user1IsWhite, 0), c.watcher);
        EXPECT_EQ(KQICCntRules::overFlashId(c.winner, c.user1IsWhite, 1), c.white);
        EXPECT_EQ(KQICCntRules::overFlashId(c.winner, c.user1IsWhite, 2), c.black);
    }
}

TEST(ICZRCntRules, MemoLinesTimeRulesAndTitle)
{
    const std::pair<qint32, const char*> lines[] = {
        {KQIC_MV_KINGTAKEN, "MSG_CHSKILLKING"},
        {KQIC_MV_CHECKMATE, "MSG_CHSKINGBEDD"},
        {KQIC_MV_STALEMATE, "MSG_CHSBIHE"},
        {KQIC_MV_VIOLATION, "MSG_CHSOVRULE"},
        {KQIC_MV_TERMINAL, "MSG_CGMRULESEQ"},
        {KQIC_MV_CHECK, ""},
        {KQIC_MV_PRO_QUEEN, ""},
        {KQIC_MV_PLAIN, ""},
    };
    for (const auto& [result, key] : lines)
        EXPECT_EQ(KQICCntRules::moveResultLine(lang(), result), key) << result;
    TKQIChsGameRuleInfo rule;
    rule.time_base = 45;
    rule.time_step = 30;
    EXPECT_EQ(KQICCntRules::ruleLines(lang(), rule, false),
              (QStringList{QStringLiteral("  GAME_LMTMCAPS\u00A0; GAME_LMSTPTMCAP"), "  GAME_NOTPMTREGRET"}))
        << "45: the seconds form";
    rule.time_base = 900;
    EXPECT_EQ(KQICCntRules::ruleTexts(lang(), rule)[0], "GAME_LMTMCAP") << "900: the minutes form";

    KQICCntRules::TitleInputs in;
    in.roomId = 7;
    in.user1 = "Ann";
    in.user2 = "Bob";
    in.first = "Bob";
    in.second = "Ann";
    EXPECT_EQ(KQICCntRules::title(lang(), in), "ZRGM_RMTIT_IC Ann VS Bob  ZRGM_GMBEDEL");
    in.contestId = "c1";
    in.gameId = "3~1~c1~1";
    in.contestLine = "Cup";
    EXPECT_EQ(KQICCntRules::title(lang(), in), "Cup Ann VS Bob  ZRGM_GMNOTBEGIN");
    in.status = KQICCntRules::Playing;
    EXPECT_EQ(KQICCntRules::title(lang(), in), "Cup Ann【CAP_BLACK】 VS  Bob【CAP_WHITE】   ");
    in.status = KQICCntRules::Over;
    in.result = "White wins";
    EXPECT_EQ(KQICCntRules::title(lang(), in), "Cup Ann【CAP_BLACK】 VS  Bob【CAP_WHITE】   White wins");
}
