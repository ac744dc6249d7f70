// The Chinese-chess play room's rules as tables: the clocks (set-ups, the step rule,
// ticks, spoken counts, time-out), the buttons, the result animations, the draw-offer
// texts, the player order, the colours and the panel layout.
#include "ccroom/play/CKQCCPlayRules.h"
#include "roomkit/play/CKQPlayState.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"

#include <gtest/gtest.h>

namespace {

TKQCChsGameRuleInfo rule(qint32 base, qint32 step, qint32 sec)
{
    TKQCChsGameRuleInfo r;
    r.time_base = base;
    r.time_step = step;
    r.time_sec = sec;
    return r;
}

using Side = TKQCCPlayClocks::Side;

} // namespace

TEST(CCPlayClocks, SetUpsFromRuleAndRemainingTimes)
{
    TKQCCPlayClocks c;
    c.set_FromRule(rule(10, 60, 30));
    EXPECT_EQ(c.side(1), (Side{600, 60, 30, false}));
    EXPECT_EQ(c.side(2), (Side{600, 60, 30, false}));
    c.set_FromRule(rule(0, 60, 30));
    EXPECT_EQ(c.side(1), (Side{-1, -1, 30, true}));
    EXPECT_EQ(c.side(2), (Side{-1, -1, 30, true}));
    c.set_FromRemaining(rule(10, 60, 30), 45, 0);
    EXPECT_EQ(c.side(1), (Side{45, 45, 30, false}));
    EXPECT_EQ(c.side(2), (Side{-1, -1, 30, true}));
}

TEST(CCPlayClocks, StepRuleBeforeAndAfterMoves)
{
    struct Case
    {
        qint32 base; // own main time before the move
        qint32 sent; // what goes out with 20020
        Side after;  // the own clock after it
    };
    const TKQCChsGameRuleInfo r = rule(10, 60, 30);
    const Case cases[] = {
        {500, 500, {500, 60, 0, false}},
        {50, 50, {50, 60, 0, false}}, // min(60, 50 + 30)
        {20, 20, {20, 50, 0, false}}, // min(60, 20 + 30)
        {-1, -1, {-1, -1, 30, true}}, // into the read-seconds period
    };
    for (const Case& c : cases) {
        TKQCCPlayClocks k;
        k.side(1) = Side{c.base, 3, 0, false};
        EXPECT_EQ(k.reset_BySelf(1, false, r), c.sent) << c.base;
        EXPECT_EQ(k.side(1), c.after) << c.base;
    }
    TKQCCPlayClocks k;
    EXPECT_EQ(k.reset_BySelf(1, true, r), -2) << "a watcher sends no time";
    EXPECT_EQ(k.reset_BySelf(0, false, r), -2) << "no colour yet";
    // Received moves set the mover's clock the same way.
    k.reset_ByOther(2, -1, r);
    EXPECT_EQ(k.side(2), (Side{-1, -1, 30, true}));
    k.reset_ByOther(2, 50, r);
    EXPECT_EQ(k.side(2).base, 50);
    EXPECT_EQ(k.side(2).step, 60);
    EXPECT_FALSE(k.side(2).inSec);
    k.reset_ByOther(0, 10, r);
    EXPECT_EQ(k.side(2).base, 50);
}

TEST(CCPlayClocks, TicksCountdownAndSpokenSeconds)
{
    using S = KQCCClockSound;
    struct Case
    {
        Side before;
        bool own, spoken;
        Side after;
        QList<S> sounds;
        qint32 countdown;
        bool timeOut;
    };
    const Case cases[] = {
        // Main time: the step counts down, spoken at 40 and 10, the panel from 10 on.
        {{100, 41, 0, false}, true, true, {99, 40, 0, false}, {S::S40M}, -1, false},
        {{100, 42, 0, false}, true, true, {99, 41, 0, false}, {}, -1, false},
        {{100, 16, 0, false}, true, true, {99, 15, 0, false}, {}, -1, false},
        {{100, 12, 0, false}, true, true, {99, 11, 0, false}, {}, -1, false},
        {{100, 11, 0, false}, true, true, {99, 10, 0, false}, {S::S10M}, 10, false},
        {{100, 11, 0, false}, false, true, {99, 10, 0, false}, {S::S10M}, -1, false},
        {{100, 4, 0, false}, true, false, {99, 3, 0, false}, {}, 3, false},
        // The main time passes zero during a move: the byo-yomi sound once.
        {{0, 20, 0, false}, true, true, {-1, 19, 0, false}, {S::BgSct}, -1, false},
        {{-1, 20, 0, false}, true, true, {-2, 19, 0, false}, {}, -1, false},
        // The move's time runs out: only the own side reports.
        {{5, 0, 0, false}, true, true, {4, -1, 0, false}, {S::Cspf}, -1, true},
        {{5, 0, 0, false}, false, true, {4, -1, 0, false}, {}, -1, false},
        // Read seconds.
        {{-1, -1, 21, true}, true, true, {-1, -1, 20, true}, {S::S20M}, -1, false},
        {{-1, -1, 11, true}, true, true, {-1, -1, 10, true}, {S::S10M}, 10, false},
        {{-1, -1, 2, true}, true, true, {-1, -1, 1, true}, {S::S1}, 1, false},
        {{-1, -1, 0, true}, true, true, {-1, -1, -1, true}, {S::Cspf}, -1, true},
        {{-1, -1, 0, true}, false, true, {-1, -1, -1, true}, {}, -1, false},
    };
    for (const Case& c : cases) {
        TKQCCPlayClocks k;
        k.side(2) = c.before;
        const TKQCCPlayClocks::Tick t = k.tick(2, c.own, true, c.spoken);
        EXPECT_EQ(k.side(2), c.after) << c.before.base << "/" << c.before.step << "/" << c.before.sec;
        EXPECT_EQ(t.sounds, c.sounds) << c.before.base << "/" << c.before.step << "/" << c.before.sec;
        EXPECT_EQ(t.countdown, c.countdown) << c.before.step << "/" << c.before.sec;
        EXPECT_EQ(t.timeOut, c.timeOut) << c.before.step << "/" << c.before.sec;
    }
    // Without the room's sounds nothing plays, not even the time-out.
    TKQCCPlayClocks k;
    k.side(1) = Side{5, 0, 0, false};
    EXPECT_TRUE(k.tick(1, true, false, false).sounds.isEmpty());
}

TEST(CCPlayClocks, SpokenValues)
{
    for (int v = 1; v <= 9; ++v)
        EXPECT_EQ(TKQCCPlayClocks::spokenSound(v), KQCCClockSound(int(KQCCClockSound::S1) + v - 1));
    EXPECT_EQ(TKQCCPlayClocks::spokenSound(30), KQCCClockSound::S30M);
    for (int v : {0, 11, 15, 25, 41, 50, -1})
        EXPECT_FALSE(TKQCCPlayClocks::spokenSound(v).has_value()) << v;
    EXPECT_EQ(TKQCCPlayClocks::waveHandle(KQCCClockSound::S9), &TKQGoResourceMIX::WAVEHANDLE_S9);
    EXPECT_EQ(TKQCCPlayClocks::waveHandle(KQCCClockSound::Cspf), &TKQGoResourceMIX::WAVEHANDLE_CSPF);
}

TEST(CCPlayRules, GameButtons)
{
    using C = KQPlayControl;
    struct Case
    {
        const char* name;
        TKQPlayState in;
        bool regret, standOff, toLoss, bgDiscuss, rStudy;
    };
    TKQPlayState play;
    play.room = TKQPlayState::Room::ChessPlay;
    play.player = true;
    play.mode = 2;
    play.myTurn = true;
    play.regCount = 2;
    play.canRegret = true; // three moves on the board
    auto with = [&](auto f) {
        TKQPlayState b = play;
        f(b);
        return b;
    };
    const Case cases[] = {
        {"own turn", play, true, true, true, false, false},
        {"opponent's turn", with([](auto& b) { b.myTurn = false; }), false, false, true, false, false},
        {"one move", with([](auto& b) { b.canRegret = false; }), false, true, true, false, false},
        {"no take-backs", with([](auto& b) { b.regCount = 0; }), false, true, true, false, false},
        {"three offers", with([](auto& b) { b.stdOffCount = 3; }), true, false, true, false, false},
        {"paused", with([](auto& b) { b.mode = 3; }), false, false, false, false, false},
        {"watch room", with([](auto& b) { b.player = false; }), false, false, false, false, false},
        {"owner after the game", with([](auto& b) {
             b.mode = 4;
             b.isOwner = b.canDiscuss = b.canOpenStudy = true;
         }),
         false, false, false, true, true},
        {"owner may not review in play", with([](auto& b) { b.isOwner = b.canDiscuss = true; }), true, true, true,
         false, false},
    };
    for (const Case& c : cases) {
        const auto b = c.in.buttons();
        EXPECT_EQ(b.allows(C::Regret), c.regret) << c.name;
        EXPECT_EQ(b.allows(C::StandOff), c.standOff) << c.name;
        EXPECT_EQ(b.allows(C::ToLoss), c.toLoss) << c.name;
        EXPECT_EQ(b.allows(C::BgDiscuss), c.bgDiscuss) << c.name;
        EXPECT_EQ(b.allows(C::Study), c.rStudy) << c.name;
        EXPECT_EQ(b.reviewShown, c.in.isOwner) << c.name;
    }
}

TEST(CCPlayRules, ReviewButtons)
{
    using C = KQPlayControl;
    TKQPlayState in;
    in.room = TKQPlayState::Room::ChessPlay;
    in.discussing = true;
    in.mode = 5;
    // A user without the board: every review tool disabled, the study dialog open.
    auto b = in.buttons();
    EXPECT_TRUE(b.allows(C::Study));
    EXPECT_FALSE(b.allows(C::NavForward) || b.allows(C::NavBack) || b.allows(C::ReviewStudy) ||
                 b.allows(C::ClearMark) || b.allows(C::RecPower) || b.allows(C::DiscussOver));
    // The owner keeps the right-taking and the end.
    in.isOwner = true;
    b = in.buttons();
    EXPECT_TRUE(b.allows(C::RecPower) && b.allows(C::DiscussOver));
    EXPECT_FALSE(b.allows(C::NavForward));
    // The speaker in review and in study mode.
    in.isSpeaker = true;
    b = in.buttons();
    EXPECT_TRUE(b.allows(C::ReviewStudy) && b.allows(C::NavBack) && b.allows(C::NavForward));
    EXPECT_FALSE(b.allows(C::ClearMark) || b.allows(C::Restore) || b.allows(C::AddMark));
    EXPECT_TRUE(b.untickMarks);
    in.mode = 6;
    b = in.buttons();
    EXPECT_TRUE(b.allows(C::ClearMark) && b.allows(C::Restore) && b.allows(C::AddMark) && b.allows(C::NavBack));
    EXPECT_FALSE(b.allows(C::ReviewStudy) || b.allows(C::NavForward));
}

TEST(CCPlayRules, ResultAnimations)
{
    struct Case
    {
        const char* result;
        qint32 colour;
        qint32 flash;
    };
    const Case cases[] = {
        {"NOUSE", 1, -1}, {"seq", 2, 7}, {"ST", 0, 7},  {"SJT", 1, 7}, {"RT+", 1, 3}, {"RT+", 0, 3},
        {"RT+", 2, 4},    {"RJ+", 2, 4}, {"RL-", 2, 1}, {"RL-", 0, 1}, {"RL-", 1, 6}, {"RJ-", 1, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQCCPlayRules::get_GmOverFlashID(QString::fromLatin1(c.result), c.colour), c.flash)
            << c.result << " " << c.colour;
}

TEST(CCPlayRules, ManagerVerdicts)
{
    const std::pair<qint32, const char*> cases[] = {{3, "SJT"}, {1, "RJ-"}, {2, "RJ+"}, {0, "RJ+"}, {-5, "RJ+"}};
    for (const auto& [resid, result] : cases)
        EXPECT_EQ(KQCCPlayRules::verdictResult(resid), QLatin1String(result)) << resid;
}

TEST(CCPlayRules, DrawOffersRuleLinesAndTitle)
{
    TKQGOLangDic lang{TKQIniFile::fromText(QString())};
    lang.MSG_GMRMSTDOFF = QStringLiteral("%1% offers, %2% left");
    lang.MSG_GMRMSTDOFFOVF = QStringLiteral("no more");
    EXPECT_EQ(KQPlayRoomRules::drawOfferText(lang, 1), QStringLiteral("3 offers, 2 left"));
    EXPECT_EQ(KQPlayRoomRules::drawOfferText(lang, 2), QStringLiteral("3 offers, 1 left"));
    EXPECT_EQ(KQPlayRoomRules::drawOfferText(lang, 3), QStringLiteral("no more"));

    lang.GAME_TPCONT = QStringLiteral("Ranked");
    lang.GAME_TPFDSP = QStringLiteral("Friendly");
    lang.GAME_NOTPMTREGRET = QStringLiteral("No take-backs");
    lang.GAME_PMTREGRET = QStringLiteral("Take-backs");
    lang.GAME_COUNTCAP = QStringLiteral(" times");
    TKQCChsGameRuleInfo r = rule(10, 60, 30);
    r.game_type = 2;
    const QStringList lines = KQPlayRoomRules::ruleInfoLines(lang, r);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("  Friendly"));
    EXPECT_EQ(lines[2], QStringLiteral("  No take-backs"));
    r.regt_count = 2;
    EXPECT_EQ(KQPlayRoomRules::ruleInfoLines(lang, r)[2], QStringLiteral("  Take-backs: 2 times"));
    r.game_type = 1;
    EXPECT_EQ(KQPlayRoomRules::ruleInfoLines(lang, r)[0], QStringLiteral("  Ranked"));
    lang.GAME_TIMEBASE = QStringLiteral("Main time");
    lang.GAME_ONESTEPTIME = QStringLiteral("Time per move");
    lang.GAME_TIMESECST = QStringLiteral("Byo-yomi seconds");
    lang.GAME_TIMEMINS = QStringLiteral("min");
    lang.GAME_TIMESECS = QStringLiteral("s");
    EXPECT_EQ(KQPlayRoomRules::ruleInfoLines(lang, r)[1],
              QStringLiteral("  Main time: 10 min; Time per move: 60 s; Byo-yomi seconds: 30 s"));
    lang.GAME_RED = QStringLiteral("Red");
    lang.GAME_BLACK = QStringLiteral("Black");
    lang.GAME_READYGO = QStringLiteral("you play first");
    lang.GAME_READYOTHERGO = QStringLiteral("your opponent plays first");
    EXPECT_EQ(KQCCPlayRules::startText(lang, 1), QStringLiteral("Red, you play first"));
    EXPECT_EQ(KQCCPlayRules::startText(lang, 2), QStringLiteral("Black, your opponent plays first"));

    lang.USPOS_ROOMHD = QStringLiteral(" room");
    lang.CAP_CPCCHS_AB = QStringLiteral("Xiangqi");
    lang.USPOS_RMGM = QStringLiteral(" game");
    lang.FMT_FUPAN = QStringLiteral("Review");
    lang.CAP_BLACK = QStringLiteral("Black");
    lang.CAP_RED = QStringLiteral("Red");
    lang.FMT_GMFD = QStringLiteral("Friendly game");
    lang.FMT_GMCT = QStringLiteral("Ranked game");
    KQCCPlayRules::TitleInputs t;
    t.roomId = 7;
    EXPECT_EQ(KQCCPlayRules::frameTitle(lang, t), QStringLiteral("7 room, Xiangqi game   Friendly game   "));
    t.discussing = true;
    t.blackLabel = QStringLiteral("bob");
    t.fstLabel = QStringLiteral("al");
    t.gameType = 1;
    EXPECT_EQ(KQCCPlayRules::frameTitle(lang, t),
              QStringLiteral("7 room, Xiangqi game   Review   bob【Black】 VS al【Red】   Ranked game   "));
}

TEST(CCPlayRules, ColoursOrderAndLayout)
{
    // Own return: red when exactly one of "owner plays black" and "local is owner".
    EXPECT_EQ(KQPlayRoomRules::returnColour(false, true), 1);
    EXPECT_EQ(KQPlayRoomRules::returnColour(true, true), 2);
    EXPECT_EQ(KQPlayRoomRules::returnColour(true, false), 1);
    EXPECT_EQ(KQPlayRoomRules::returnColour(false, false), 2);
    // The heartbeat's side by user id: two users may share a nickname.
    EXPECT_EQ(KQPlayRoomRules::heartbeatColour(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b")), 1);
    EXPECT_EQ(KQPlayRoomRules::heartbeatColour(QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")), 2);
    EXPECT_EQ(KQPlayRoomRules::heartbeatColour(QStringLiteral("w"), QStringLiteral("a"), QStringLiteral("b")), 0);
    EXPECT_EQ(KQPlayRoomRules::heartbeatColour(QString(), QString(), QString()), 0);

    const QStringList ids = {"w1", "chal", "w2", "me", "own"};
    EXPECT_EQ(KQPlayRoomRules::playerOrder(ids, "me", "own", "chal"), (QStringList{"own", "chal", "me", "w1", "w2"}));
    EXPECT_EQ(KQPlayRoomRules::playerOrder(ids, "own", "own", "chal"), (QStringList{"own", "chal", "w1", "w2", "me"}));
    EXPECT_EQ(KQPlayRoomRules::playerOrder({"a", "b"}, "b", "", ""), (QStringList{"b", "a"}));

    EXPECT_EQ(KQCCPlayRules::gameOverLine(QStringLiteral("ST"), 6, QStringLiteral("repeat")).endsWith(" ( repeat )"),
              true);
    EXPECT_FALSE(KQCCPlayRules::gameOverLine(QStringLiteral("ST"), 5, QStringLiteral("repeat")).contains("repeat"));
    EXPECT_FALSE(KQCCPlayRules::showsRulePrompt(5, QStringLiteral("x")));
    EXPECT_TRUE(KQCCPlayRules::showsRulePrompt(6, QStringLiteral("x")));
    EXPECT_FALSE(KQCCPlayRules::showsRulePrompt(9, QString()));

    EXPECT_EQ(KQPlayRoomRules::panelLayout(500, 400).columnWidth, 114); // (500 - 112 - 382) / 3 + 112
    EXPECT_EQ(KQPlayRoomRules::panelLayout(400, 400).columnWidth, 112);
    EXPECT_FALSE(KQPlayRoomRules::panelLayout(400, 400).rightAligned);
    EXPECT_EQ(KQPlayRoomRules::panelLayout(900, 600).columnWidth, (900 - 112 - 562) / 3 + 112);
    EXPECT_TRUE(KQPlayRoomRules::panelLayout(900, 600).rightAligned);
}
