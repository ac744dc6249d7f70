// The Chinese-chess contest room's rules without a window: the clocks by colour, the
// buttons by status, the result texts and animations, the draw-offer and move lines, the
// time rules and the title.
#include "ccroom/CKQCCZRCntRules.h"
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

TEST(CCZRCntClock, ResetStartsTheStepAndByoYomi)
{
    struct Case
    {
        qint32 main, step, byo, remaining;
        qint32 remstep;
        bool inSec;
    };
    const Case cases[] = {
        {1200, 300, 30, 100, 130, false}, // less main time than a step: the step reaches into byo-yomi
        {1200, 300, 30, 900, 300, false},
        {1200, 300, 30, -1, -1, true}, // main time used up: straight into byo-yomi
        {600, 0, 30, 500, 530, false}, // no step time: the whole main time and the byo-yomi
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remaining << " left of a step of " << c.step);
        TKQCCZRCntClock k;
        k.ini_Game(c.main, c.step, c.byo, 3);
        k.reset(true, c.remaining);
        EXPECT_EQ(k.red.tm_remstep, c.remstep);
        EXPECT_EQ(k.inSecRed, c.inSec);
        EXPECT_EQ(k.red.tm_remscnd, c.byo);
    }
}

TEST(CCZRCntClock, TicksCountDownAndOnlyTheOwnSideLosesOnTime)
{
    TKQCCZRCntClock k;
    k.ini_Game(1200, 12, 0, 0);
    auto t = k.tick(true, true, true, true);
    EXPECT_EQ(k.red.tm_remstep, 11);
    EXPECT_EQ(k.red.tm_remall, 1199);
    EXPECT_EQ(t.countdown, -1) << "shown below 11 only";
    t = k.tick(true, true, true, true);
    EXPECT_EQ(t.countdown, 10);
    EXPECT_EQ(t.sounds, QList<KQCCClockSound>{KQCCClockSound::S10M});
    EXPECT_EQ(k.tick(true, false, true, true).countdown, -1) << "never for the rival's side";
    // The step runs out outside byo-yomi: the own side loses on time, others just stop.
    for (int i = 0; i < 9; ++i)
        k.tick(true, true, false, true);
    EXPECT_EQ(k.red.tm_remstep, 0);
    k.tick(true, true, false, true);
    TKQCCZRCntClock rival = k;
    t = k.tick(true, true, false, true);
    EXPECT_TRUE(t.timeOut && t.stopped);
    EXPECT_FALSE(t.enabled);
    t = rival.tick(true, false, false, true);
    EXPECT_TRUE(t.stopped);
    EXPECT_FALSE(t.timeOut);
}

TEST(CCZRCntClock, TheByoYomiStartSoundPlaysOncePerGameAndSide)
{
    TKQCCZRCntClock k;
    for (int game = 0; game < 2; ++game) {
        k.ini_Game(0, 10, 5, 1);
        k.reset(true, -1);
        k.reset(false, -1);
        auto first = k.tick(true, false, true, false);
        EXPECT_TRUE(first.sounds.contains(KQCCClockSound::BgSct)) << "game " << game;
        EXPECT_FALSE(k.tick(true, false, true, false).sounds.contains(KQCCClockSound::BgSct));
        EXPECT_TRUE(k.tick(false, false, true, false).sounds.contains(KQCCClockSound::BgSct)) << "black's own";
    }
    // The byo-yomi seconds run out: time over for the own side.
    for (int i = 0; i < 5; ++i)
        k.tick(true, true, false, false);
    EXPECT_EQ(k.red.tm_remscnd, -1);
    EXPECT_TRUE(k.tick(true, true, false, false).timeOut);
}

TEST(CCZRCntClock, DisplayInByoYomiIsSmallAndDisabled)
{
    TKQCCZRCntClock k;
    k.ini_Game(600, 60, 30, 1);
    auto d = k.display(true, true);
    EXPECT_FALSE(d.small);
    EXPECT_EQ(d.main, 600);
    EXPECT_EQ(d.step, 60);
    EXPECT_TRUE(d.enabled);
    EXPECT_FALSE(k.display(true, false).enabled);
    k.reset(false, -1);
    d = k.display(false, true);
    EXPECT_TRUE(d.small);
    EXPECT_EQ(d.main, 0);
    EXPECT_EQ(d.step, 30);
    EXPECT_FALSE(d.enabled);
}

TEST(CCZRCntRules, ButtonsByStatus)
{
    using KQCCCntRules::ToolInputs;
    struct Case
    {
        const char* what;
        ToolInputs in;
        bool toLoss, toStdOff, navigate;
    };
    const Case cases[] = {
        {"not begun", {KQCCCntRules::NotBegun, true, false, -1, false, 0}, false, false, false},
        {"player on turn", {KQCCCntRules::Playing, true, false, 2, true, 0}, true, true, false},
        {"player waiting", {KQCCCntRules::Playing, true, false, 2, false, 0}, true, false, false},
        {"player during a disconnection", {KQCCCntRules::Playing, true, true, 2, true, 0}, false, false, false},
        {"watcher of a running game", {KQCCCntRules::Playing, false, false, 2, false, 0}, false, false, true},
        {"after the end", {KQCCCntRules::Over, true, false, 4, false, 0}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = KQCCCntRules::toolButtons(c.in);
        EXPECT_EQ(s.toLoss, c.toLoss);
        EXPECT_EQ(s.toStdOff, c.toStdOff);
        EXPECT_EQ(s.navigate, c.navigate);
        EXPECT_EQ(s.study, c.navigate);
        EXPECT_EQ(s.trsBoard, c.in.status != KQCCCntRules::NotBegun);
    }
    // The player's buttons: no fourth draw offer, nothing while paused.
    ToolInputs in{KQCCCntRules::Playing, true, false, 2, true, 3};
    EXPECT_FALSE(KQCCCntRules::playerTools(in)->toStdOff);
    in.drawOffers = 2;
    EXPECT_TRUE(KQCCCntRules::playerTools(in)->toStdOff);
    in.boardMode = 3;
    EXPECT_FALSE(KQCCCntRules::playerTools(in)->toLoss);
    in.selfPlayer = false;
    EXPECT_FALSE(KQCCCntRules::playerTools(in).has_value());
}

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
    EXPECT_EQ(lines[0], "  GAME_LMTMCAP ; GAME_LMSTPTMCAPM ; GAME_LMSCSCAP");
    EXPECT_EQ(lines[1], "  GAME_NOTPMTREGRET") << "no take-back in a contest";
    EXPECT_EQ(lines[2], "ZRGMMSG_GMISADGM");
    rule.time_base = 50;
    rule.time_step = 60;
    rule.time_sec = 0;
    EXPECT_EQ(KQCCCntRules::ruleLines(lang(), rule, false),
              (QStringList{"  GAME_LMTMCAPS ; GAME_LMSTPTMCAP", "  GAME_NOTPMTREGRET"}));

    KQCCCntRules::TitleInputs in;
    in.roomId = 7;
    in.user1 = "Ann";
    in.user2 = "Bob";
    in.red = "Bob";
    in.black = "Ann";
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
