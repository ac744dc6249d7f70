// Watching a game in the play room: a late entry replayed without sound, the start of a
// watched game, moves, passes and take-backs, and the results of every kind of end.
#include "goroom/play/CKQGoRoomWatch.h"
#include "goroom_room_fakes.h"
#include "test_playroom_support.h"

#include "core/CKQGoStone.h"

#include <functional>

namespace {

// Records what the watcher's side asks of the room. Sounds and seats are live state that the
// watching code reads back; the rest are logs the tests compare whole, so a missing, repeated or
// extra call shows up as a difference.
struct FakeWatchHost : TKQFakeRuleTexts<IKQGoWatchHost>
{
    // The last value is false: the local user is not the owner.
    TKQGoRoomSeats room{QStringLiteral("bk"), QStringLiteral("Black"), QStringLiteral("wt"), QStringLiteral("White"),
                        false};
    QStringList infos;
    QList<QStringList> entries;
    QList<std::tuple<int, int, int>> clocks;
    // Starts at a pair no real count can have, so that (0, 0) after a start proves the captures
    // were really shown.
    std::pair<int, int> captures{-1, -1};
    bool sounds = true;
    int startSounds = 0, starts = 0, exits = 0;
    QList<std::tuple<int, int, int>> steps;
    int regrets = 0;
    QList<std::pair<int, QString>> ends;
    QStringList players;
    QList<bool> waits; // the clock's waits (true) and goings-on (false), in order
    int period = -1;   // the periods' length

    void add_InfoLine(const QString& line) override { infos << line; }
    void add_InfoEntry(const QStringList& lines) override { entries << lines; }
    void set_ClockTimer(bool) override {}
    void set_ClockWaiting(bool waiting) override { waits << waiting; }
    void set_SideClock(int stcol, int bstime, int secct) override { clocks << std::tuple(stcol, bstime, secct); }
    void reset_PeriodSeconds() override {}
    void set_PeriodLength(int secs) override { period = secs; }
    void show_Captures(int b, int w) override { captures = {b, w}; }
    bool room_SoundsOn() const override { return sounds; }
    void set_RoomSounds(bool on) override { sounds = on; }
    void play_StartSound() override { ++startSounds; }
    void study_Step(int x, int y, int col) override { steps << std::tuple(x, y, col); }
    void study_RegRet() override { ++regrets; }
    void review_Off() override {}
    void on_WatchStart() override { ++starts; }
    void on_WatchEnd(int flash, const QString& result) override { ends << std::pair(flash, result); }
    void show_Players(const QString& bkuser) override { players << bkuser; }
    void exit_Room() override { ++exits; }
    TKQGoRoomSeats seats() const override { return room; }
    QString black_Nick() const override { return QStringLiteral("Black"); }
    // Just the two players resolve. Any other id, such as the "x" that resigns in one case, gives
    // a null name, and the notice then has no name in front.
    QString hall_Nickname(const QString& usid) const override
    {
        return usid == "bk" ? QStringLiteral("Black") : usid == "wt" ? QStringLiteral("White") : QString();
    }
};

// Builds the rules of a small game on a 9 by 9 board. Game rule 1 is shown with the Chinese texts
// and 2 with the Japanese ones. The time is 10 minutes and then 3 periods of 30 seconds, so a full
// clock reads 600 seconds and 3 periods.
TKQGOGameRuleInfo rule(int gamerule = 1, int handicap = 0, int whiteYield = 0)
{
    TKQGOGameRuleInfo r;
    r.game_rule = gamerule;
    r.game_road = 9;
    r.yield_count = handicap;
    r.white_yield = whiteYield;
    r.time_base = 10;
    r.time_sec = 30;
    r.time_count = 3;
    return r;
}

// The watch object is built last because it takes the manager and the host by pointer.
struct WatchFixture : ::testing::Test
{
    TKQRoomBoard board;
    FakeWatchHost host;
    TKQGoRoomWatch watch{board.mng.get(), &host};

    void SetUp() override
    {
        // The manager is made a watcher's board before it is cleared, and before a test sends its
        // first message.
        board.mng->set_MNGType(KQRoomKind::LookOn);
        board.mng->clear_Board();
    }
    void watching(const TKQGOGameRuleInfo& r = rule())
    {
        // Starts a game and then drops the lines and ends logged by the start, so that infos[0] is
        // the first line of the action under test. The clocks, waits and steps are not cleared
        // here; tests that need them empty do it themselves.
        watch.set_LkGMRule(&r, true);
        host.infos.clear();
        host.entries.clear();
        host.ends.clear();
    }
};

TEST_F(WatchFixture, ALateEntryReplaysTheMovesWithoutAnySound)
{
    board.mng->Is_SoundPlay = true;
    // Black has the last of the three moves, so after the replay it must be white's turn.
    const QList<TKQGoStone> moves{TKQGoStone(2, 2, 1), TKQGoStone(6, 6, 2), TKQGoStone(2, 6, 1)};
    watch.set_LKIniInfo(rule(), moves);
    // The replay must make neither the start sound nor any stone sound, although both switches are
    // on when it begins.
    EXPECT_EQ(host.startSounds, 0);
    EXPECT_TRUE(board.show.waves.isEmpty());
    EXPECT_EQ(board.mng->get_NowStoneIndex(), 3);
    EXPECT_FALSE(board.mng->Is_BlackTurn);
    EXPECT_TRUE(host.sounds) << "the room's sounds are back on afterwards";
    EXPECT_TRUE(board.mng->Is_SoundPlay);
    EXPECT_TRUE(watch.LK_GMING && watch.is_LkOnInGming);

    // A second entry with the room's sounds off: the replay has to put back the earlier setting,
    // not simply switch the sounds on.
    host.sounds = false;
    watch.set_LKIniInfo(rule(), moves);
    EXPECT_FALSE(host.sounds) << "sounds that were off stay off";
}

TEST_F(WatchFixture, AWatchedGameStartsWithFullClocksAndCountsTheGames)
{
    TKQGOGameRuleInfo handicap = rule(1, 3);
    handicap.game_road = 19;
    const TKQGOGameRuleInfo plain = rule();
    watch.set_LkGMRule(&handicap, true);
    EXPECT_EQ(host.startSounds, 1);
    // Each side gets 10 minutes as 600 seconds and its 3 periods, black as colour 1 and white as
    // colour 2.
    EXPECT_EQ(host.clocks, (QList<std::tuple<int, int, int>>{{1, 600, 3}, {2, 600, 3}}));
    EXPECT_EQ(host.period, 30) << "the players' periods";
    EXPECT_EQ(host.captures, std::pair(0, 0));
    EXPECT_FALSE(board.mng->Is_BlackTurn) << "white moves first after handicap stones";
    // The three handicap stones are on the board before any move has arrived.
    EXPECT_EQ(board.mng->Logic_Board->get_NowBoardStones().size(), 3);
    EXPECT_EQ(watch.Now_QPNumID, 1);
    // Each started game raises the number by one, so the second game is 2.
    watch.set_LkGMRule(&plain, true);
    EXPECT_EQ(watch.Now_QPNumID, 2) << "a study dialog of the last game no longer follows";
    // A null rule starts nothing: the number stays at 2 and the game being watched goes on.
    watch.set_LkGMRule(nullptr, false);
    EXPECT_EQ(watch.Now_QPNumID, 2);
    EXPECT_TRUE(watch.LK_GMING);
}

TEST_F(WatchFixture, MovesPassesAndAnAgreedTakeBackReachTheBoard)
{
    watching();
    watch.net_LkOnGoStone(2, 2, 1);
    watch.net_LkOnGoStone(6, 6, 2);
    watch.net_LkOnGoStone(2, 6, 1);
    EXPECT_EQ(host.steps.size(), 3);
    EXPECT_EQ(board.mng->get_NowStoneIndex(), 3);

    host.clocks.clear();
    // The pass also brings the player's remaining time, 500 seconds and 2 periods, which goes to
    // the clock of the side that passed.
    watch.net_LkOnGoPass("wt", 500, 2);
    EXPECT_EQ(host.clocks, (QList<std::tuple<int, int, int>>{{2, 500, 2}})) << "a player not shown as black is white";
    // A pass reaches the study as the point (-1, -1) with the passing side's colour.
    EXPECT_EQ(host.steps.last(), std::tuple(-1, -1, 2));
    EXPECT_EQ(host.infos.last(), "WhiteCAP_PASSONE");
    EXPECT_TRUE(board.mng->Is_BlackTurn);

    // The take-back is measured against this index, so the check does not depend on the number the
    // pass itself received. A refusal leaves the index alone; an agreement lowers it by two and
    // tells the study once.
    const int before = board.mng->get_NowStoneIndex();
    watch.net_LkOnRespRegRet("bk", false);
    EXPECT_EQ(board.mng->get_NowStoneIndex(), before);
    watch.net_LkOnRespRegRet("bk", true);
    EXPECT_EQ(board.mng->get_NowStoneIndex(), before - 2);
    EXPECT_EQ(host.regrets, 1);
    EXPECT_EQ(host.infos.last(), "Black: MSG_AGREEREGRET");
}

// While a player's take-back, draw or counting request waits for its answer the players'
// clocks wait; the watcher's wait with them, and go on with them after the answer (an
// agreed draw ends the game and the clock stays stopped; counting stops it until it is
// cancelled).
TEST_F(WatchFixture, TheClockWaitsWhileARequestWaitsForItsAnswer)
{
    using Event = void (*)(TKQGoRoomWatch&);
    const struct
    {
        const char* name;
        // Plain function pointers are enough because the lambdas capture nothing. Converting to
        // this type fixes their auto parameter as TKQGoRoomWatch.
        Event ask, answer;
        // The full sequence of calls, not just the final state. An agreed draw gives true alone,
        // since the end of the game must not set the clock going again.
        QList<bool> waits;
    } cases[] = {
        {"take-back agreed",
         [](auto& w) { w.net_LkOnAppRegRet("wt"); },
         [](auto& w) { w.net_LkOnRespRegRet("bk", true); },
         {true, false}},
        {"take-back refused",
         [](auto& w) { w.net_LkOnAppRegRet("wt"); },
         [](auto& w) { w.net_LkOnRespRegRet("bk", false); },
         {true, false}},
        {"draw refused",
         [](auto& w) { w.net_LkOnAppStdOff("wt"); },
         [](auto& w) { w.net_LkOnRespStdOff("bk", false); },
         {true, false}},
        {"draw agreed",
         [](auto& w) { w.net_LkOnAppStdOff("wt"); },
         [](auto& w) { w.net_LkOnRespStdOff("bk", true); },
         {true}},
        {"counting refused",
         [](auto& w) { w.net_LkOnAPPCalc("wt"); },
         [](auto& w) { w.net_LkOnRespCalc("bk", false); },
         {true, false}},
        {"counting agreed, then cancelled",
         [](auto& w) { w.net_LkOnAPPCalc("wt"); },
         [](auto& w) {
             // Agreeing to count stops the clock a second time, which is why this case expects
             // true twice before the cancel gives false.
             w.net_LkOnRespCalc("bk", true);
             w.net_LkOnCancelCalc("bk");
         },
         {true, true, false}},
    };
    for (const auto& c : cases) {
        // A new game for each case, because an agreed draw has ended the one before.
        watching();
        // Two moves are on the board so that an agreed take-back has something to remove.
        watch.net_LkOnGoStone(2, 2, 1);
        watch.net_LkOnGoStone(6, 6, 2);
        host.waits.clear();
        c.ask(watch);
        c.answer(watch);
        EXPECT_EQ(host.waits, c.waits) << c.name;
    }
    // No game watched: nothing to wait.
    watch.net_LkOnGmOver(-1);
    host.waits.clear();
    watch.net_LkOnAppRegRet("wt");
    watch.net_LkOnRespRegRet("bk", false);
    EXPECT_TRUE(host.waits.isEmpty());
}

TEST_F(WatchFixture, EveryEndGivesItsLineRecordResultAndAnimation)
{
    struct Case
    {
        const char* what;
        std::function<void(TKQGoRoomWatch&)> act;
        const char* line;
        // The animation: 1 when black wins, 2 when white wins, 7 for a judged draw, and 0 for
        // none, as with an agreed draw or an unknown loser.
        int flash;
        // The record's result is written from black's side: plus for a win, minus for a loss, with
        // M for a resignation, T for time and J for a judged end. White resigning gives BM+, black
        // running out of time gives BT-.
        const char* result;
    } cases[] = {
        {"white resigns", [](auto& w) { w.net_LkOnGMSurrend("wt"); }, "White: MSG_SURRENDER ! MSG_BLACKMIDWIN", 1,
         "BM+"},
        {"black resigns", [](auto& w) { w.net_LkOnGMSurrend("bk"); }, "Black: MSG_SURRENDER ! MSG_BLACKMIDLOSS", 2,
         "BM-"},
        {"an unknown player resigns", [](auto& w) { w.net_LkOnGMSurrend("x"); }, "MSG_SURRENDER !", 0, ""},
        {"white out of time", [](auto& w) { w.net_LkOnGMTimeFlow("wt"); }, "White: MSG_BLACKTIMERWIN_SHOW", 1, "BT+"},
        {"black out of time", [](auto& w) { w.net_LkOnGMTimeFlow("bk"); }, "Black: MSG_BLACKTIMERLOSS_SHOW", 2, "BT-"},
        {"judged a draw", [](auto& w) { w.net_LkOnGMNTMngLoss(3); }, "MSG_NTMNGSTANDOFF", 7, "SJT"},
        {"judged for black", [](auto& w) { w.net_LkOnGMNTMngLoss(1); }, "MSG_NTMNGBLACKMIDWIN", 1, "BJ+"},
        {"judged for white", [](auto& w) { w.net_LkOnGMNTMngLoss(2); }, "MSG_NTMNGBLACKMIDLOSS", 2, "BJ-"},
        {"draw agreed", [](auto& w) { w.net_LkOnRespStdOff("bk", true); }, "Black: MSG_AGREESTDOFF", 0, "ST"},
    };
    for (const Case& c : cases) {
        watching();
        c.act(watch);
        // At least two lines are needed, so that the reason and the closing MSG_GAMEOVER are
        // separate entries. Without the assertion an empty list would be indexed.
        ASSERT_GE(host.infos.size(), 2) << c.what;
        EXPECT_EQ(host.infos[0], QString::fromUtf8(c.line)) << c.what;
        EXPECT_EQ(host.infos.last(), "MSG_GAMEOVER");
        // Comparing the whole list also shows that each end is reported exactly once.
        EXPECT_EQ(host.ends, (QList<std::pair<int, QString>>{{c.flash, c.result}})) << c.what;
        EXPECT_FALSE(watch.LK_GMING);
        EXPECT_FALSE(watch.is_LkOnInGming);
        EXPECT_EQ(board.mng->Now_Mod, -1);
    }
    // The refusal leaves this game running, and the same game is then declared invalid, which
    // gives NOUSE without an animation.
    watching();
    watch.net_LkOnRespStdOff("bk", false);
    EXPECT_TRUE(host.ends.isEmpty()) << "a refused draw goes on";
    watch.net_LkGmOverNotValid();
    EXPECT_EQ(host.ends, (QList<std::pair<int, QString>>{{0, "NOUSE"}}));
}

TEST_F(WatchFixture, ACountedResultNamesTheWinnerAndItsMargin)
{
    // The winner and margin arrive as text. A margin of "0" or "0.0" is a draw whichever player is
    // named, shown as ST with animation 7. Otherwise the room's line adds the winner's name in
    // brackets, while the record's result has a colon there.
    struct Case
    {
        int gamerule, whiteYield;
        // With this set and Chinese rules the margin goes through the host's own formatting, seen
        // as chn(...). The case also shows that a decimal comma is accepted: "2,5" becomes 2.5.
        bool chineseApp;
        const char* winner;
        const char* winscore;
        // With no points for white the line is the name of the rules. Otherwise it gives the
        // points, halved under Chinese rules: 7 shows as 3.5 there and as 7 under Japanese rules.
        const char* ruleLine;
        const char* line;
        const char* result;
        int flash;
    } cases[] = {
        {1, 0, false, "bk", "5.75", "GAME_RULECHN", "MSG_BLACKWIN (Black) 5.75 MSG_GAMEOVERCHN",
         "MSG_BLACKWIN : 5.75 MSG_GAMEOVERCHN", 1},
        {1, 0, true, "wt", "2,5", "GAME_RULECHN", "MSG_BLACKLOSS (White) chn(2.5)", "MSG_BLACKLOSS : chn(2.5)", 2},
        {2, 0, false, "wt", "6.5", "GAME_RULEJP", "MSG_BLACKLOSS (White) 6.5 MSG_GAMEOVERJPN",
         "MSG_BLACKLOSS : 6.5 MSG_GAMEOVERJPN", 2},
        {1, 7, false, "bk", "0", "FMT_WTDB 3.5MSG_GAMEOVERCHN", "MSG_GAMESTANDOFF", "ST", 7},
        {2, 0, false, "wt", "0.0", "GAME_RULEJP", "MSG_GAMESTANDOFF", "ST", 7},
        {2, 7, false, "bk", "1", "FMT_WTDB 7MSG_GAMEOVERJPN", "MSG_BLACKWIN (Black) 1 MSG_GAMEOVERJPN",
         "MSG_BLACKWIN : 1 MSG_GAMEOVERJPN", 1},
    };
    for (const Case& c : cases) {
        // The host is shared by all cases, so the flag is set every time and does not carry over.
        host.chineseApp = c.chineseApp;
        watching(rule(c.gamerule, 0, c.whiteYield));
        watch.net_LkOnCalcResult(QLatin1String(c.winner), QLatin1String(c.winscore));
        ASSERT_EQ(host.entries.size(), 1);
        EXPECT_EQ(host.entries[0], QStringList({c.ruleLine, c.line})) << c.line;
        EXPECT_EQ(host.ends, (QList<std::pair<int, QString>>{{c.flash, c.result}})) << c.line;
    }
}

TEST_F(WatchFixture, EnteringAFinishedGameShowsItsResult)
{
    // The score is either a margin or a negative code for an end without counting. The winner's
    // letter may be in either case and matters for codes -1 to -3 and for margins; codes -4 to -6
    // have fixed texts here. Zero and text that is not a number both read as a draw, and the
    // unlisted code -9 leaves just black's name.
    struct Case
    {
        const char* winner;
        const char* winscor;
        int gamerule;
        const char* line;
    } cases[] = {
        {"b", "-2", 1, "MSG_BLACKTIMERWIN"},
        {"W", "-2", 1, "MSG_BLACKTIMERLOSS"},
        {"B", "-1", 1, "MSG_BLACKMIDWIN"},
        {"W", "-3", 1, "MSG_BLACKMIDLOSS"},
        {"B", "0", 1, "MSG_GAMESTANDOFF"},
        {"B", "abc", 1, "MSG_GAMESTANDOFF"},
        {"W", "-4", 1, "MSG_DISCTDOUBLOSE"},
        {"W", "-5", 1, "MSG_GAMINGNOTVLD"},
        {"B", "-6", 1, "MSG_NTMNGSTANDOFF"},
        {"B", "-9", 1, "Bn"},
        {"B", "3.5", 2, "MSG_BLACKWIN 3.5MSG_GAMEOVERJPN"},
        {"W", "2.25", 1, "MSG_BLACKLOSS 2.25MSG_GAMEOVERCHN"},
    };
    for (const Case& c : cases) {
        host.entries.clear();
        // This call takes no rules as an argument, so they are set on the board; they choose the
        // text after a margin, as in 3.5MSG_GAMEOVERJPN for rule 2.
        board.mng->Game_Rule->game_rule = c.gamerule;
        watch.show_CminLkOnGmOver("Bn", "Wn", "3d", "1k", QLatin1String(c.winner), QLatin1String(c.winscor));
        ASSERT_EQ(host.entries.size(), 1);
        EXPECT_EQ(host.entries[0],
                  QStringList({"MSG_GAMEOVER", "Bn(CAP_BLACK,3d) -- Wn(CAP_WHITE,1k)", QLatin1String(c.line)}))
            << c.winner << c.winscor;
    }
}

TEST_F(WatchFixture, CountingIsShownAndCancelledOnTheWatchersBoard)
{
    watching();
    watch.net_LkOnRespCalc("bk", true);
    EXPECT_EQ(host.infos, QStringList({"Black: MSG_AGREECALC ; MSG_GMAPPCALCOK"}));
    // Mode 21 is counting, and cancelling brings the board back to 20, the mode of a watched game.
    EXPECT_EQ(board.mng->Now_Mod, 21);
    EXPECT_EQ(host.entries.size(), 1) << "the counting details";
    watch.net_LkOnCancelCalc("wt");
    // The line from the agreement is skipped. Cancelling adds two of its own: who goes on with the
    // game, and that the dead stones are released.
    EXPECT_EQ(host.infos.mid(1), QStringList({"White: MSG_GMCONTINUE", "CAP_CANCELDEAD"}));
    EXPECT_EQ(board.mng->Now_Mod, 20);
}

TEST_F(WatchFixture, AReGameOfThePlayersStartsAFreshBoardOrLeavesARoomWithoutThem)
{
    watching();
    watch.net_LkOnGoStone(2, 2, 1);
    // The id passed is handed on to show_Players. The earlier stone is gone and the game number
    // has risen to 2, while watching stays on.
    watch.dotrs_RecReGm_LKON("wt");
    EXPECT_EQ(host.players, QStringList({"wt"}));
    EXPECT_EQ(board.mng->get_NowStoneIndex(), 0);
    EXPECT_EQ(watch.Now_QPNumID, 2);
    EXPECT_TRUE(watch.is_LkOnInGming);
    // With no challenger seated the same message makes the watcher leave the room, and the players
    // are not shown a second time.
    host.room.challengerId.clear();
    watch.dotrs_RecReGm_LKON("bk");
    EXPECT_EQ(host.exits, 1);
    EXPECT_EQ(host.players.size(), 1);
}

// In the program's own texts a watcher reads each notice with single blanks: a request's
// caption after a colon, an answer going on from the name, the counted result with the
// winner in brackets.
TEST(WatchTexts, NoticesReadWithSingleBlanks)
{
    // Replaces the key names by the program's language file, since blanks around names and
    // captions can only be judged in the real texts.
    struct ShippedHost : FakeWatchHost
    {
        TKQGOLangDic lang{TKQIniFile::fromText(assetText("/assets/lang.ini"))};
        const TKQGOLangDic& LANG_DIC() const override { return lang; }
    };
    TKQRoomBoard board;
    // The fixture is not used because its host has the wrong texts, so its preparation of the
    // board is repeated here.
    board.mng->set_MNGType(KQRoomKind::LookOn);
    board.mng->clear_Board();
    ShippedHost host;
    TKQGoRoomWatch watch{board.mng.get(), &host};
    const TKQGOGameRuleInfo r = rule();
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { watch.net_LkOnAppStdOff("bk"); }, "Black: Offer draw"},
        {[&] { watch.net_LkOnRespStdOff("wt", false); }, "White declined the draw."},
        {[&] { watch.net_LkOnAppRegRet("wt"); }, "White asks to take back a move."},
        {[&] { watch.net_LkOnCalcResult("bk", "8"); }, "Black wins (Black) 8 stones"},
    };
    for (const auto& [act, line] : cases) {
        // The counted result ends its game, so every case starts a new one.
        watch.set_LkGMRule(&r, true);
        host.infos.clear();
        host.entries.clear();
        act();
        // Notices arrive as single lines, the counted result as a multi-line entry; both are
        // joined into one list. The search compares whole lines, so a doubled or missing blank
        // fails.
        QStringList shown = host.infos;
        for (const QStringList& e : host.entries)
            shown << e;
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << shown.join(" | ").toStdString();
    }
}

} // namespace
