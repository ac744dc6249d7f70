// The rules both contest game rooms share, without a window: the clocks of the first and
// the second mover, and the buttons by the room's status (asked of the play state).
#include "roomkit/contest/CKQCntGmRules.h"
#include "roomkit/play/CKQPlayState.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>
#include <gtest/gtest.h>

TEST(CntGmClock, ResetStartsTheStepAndByoYomi)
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
        TKQCntGmClock k;
        k.ini_Game(c.main, c.step, c.byo, 3);
        k.reset(true, c.remaining);
        EXPECT_EQ(k.first.tm_remstep, c.remstep);
        EXPECT_EQ(k.inSecFirst, c.inSec);
        EXPECT_EQ(k.first.tm_remscnd, c.byo);
    }
}

TEST(CntGmClock, TicksCountDownAndOnlyTheOwnSideLosesOnTime)
{
    TKQCntGmClock k;
    k.ini_Game(1200, 12, 0, 0);
    auto t = k.tick(true, true, true, true);
    EXPECT_EQ(k.first.tm_remstep, 11);
    EXPECT_EQ(k.first.tm_remall, 1199);
    EXPECT_EQ(t.countdown, -1) << "shown below 11 only";
    t = k.tick(true, true, true, true);
    EXPECT_EQ(t.countdown, 10);
    EXPECT_EQ(t.sounds, QList<KQRoomClockSound>{KQRoomClockSound::S10M});
    EXPECT_EQ(k.tick(true, false, true, true).countdown, -1) << "never for the rival's side";
    // The step runs out outside byo-yomi: the own side loses on time, others just stop.
    for (int i = 0; i < 9; ++i)
        k.tick(true, true, false, true);
    EXPECT_EQ(k.first.tm_remstep, 0);
    k.tick(true, true, false, true);
    TKQCntGmClock rival = k;
    t = k.tick(true, true, false, true);
    EXPECT_TRUE(t.timeOut && t.stopped);
    EXPECT_FALSE(t.enabled);
    t = rival.tick(true, false, false, true);
    EXPECT_TRUE(t.stopped);
    EXPECT_FALSE(t.timeOut);
}

TEST(CntGmClock, TheByoYomiStartSoundPlaysOncePerGameAndSide)
{
    TKQCntGmClock k;
    for (int game = 0; game < 2; ++game) {
        k.ini_Game(0, 10, 5, 1);
        k.reset(true, -1);
        k.reset(false, -1);
        auto first = k.tick(true, false, true, false);
        EXPECT_TRUE(first.sounds.contains(KQRoomClockSound::BgSct)) << "game " << game;
        EXPECT_FALSE(k.tick(true, false, true, false).sounds.contains(KQRoomClockSound::BgSct));
        EXPECT_TRUE(k.tick(false, false, true, false).sounds.contains(KQRoomClockSound::BgSct))
            << "the second mover's own";
    }
    // The byo-yomi seconds run out: time over for the own side.
    for (int i = 0; i < 5; ++i)
        k.tick(true, true, false, false);
    EXPECT_EQ(k.first.tm_remscnd, -1);
    EXPECT_TRUE(k.tick(true, true, false, false).timeOut);
}

TEST(CntGmClock, DisplayInByoYomiIsSmallAndDisabled)
{
    TKQCntGmClock k;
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

TEST(CntGmRules, ButtonsByStatus)
{
    using C = KQPlayControl;
    struct Case
    {
        const char* what;
        qint32 status;
        bool player, disconnect;
        qint32 boardMode;
        bool myTurn;
        bool toLoss, toStdOff, navigate;
    };
    auto state = [](qint32 status, bool player, bool disconnect, qint32 mode, bool myTurn, qint32 offers) {
        TKQPlayState s =
            TKQPlayState::contestGame(TKQPlayState::Room::ChessContest, status, player, disconnect, mode, myTurn);
        s.stdOffCount = offers;
        return s;
    };
    const Case cases[] = {
        {"not begun", KQCntGmRules::NotBegun, true, false, -1, false, false, false, false},
        {"player on turn", KQCntGmRules::Playing, true, false, 2, true, true, true, false},
        {"player waiting", KQCntGmRules::Playing, true, false, 2, false, true, false, false},
        {"player during a disconnection", KQCntGmRules::Playing, true, true, 2, true, false, false, false},
        {"watcher of a running game", KQCntGmRules::Playing, false, false, 2, false, false, false, true},
        {"after the end", KQCntGmRules::Over, true, false, 4, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = state(c.status, c.player, c.disconnect, c.boardMode, c.myTurn, 0).buttons();
        EXPECT_EQ(s.allows(C::ToLoss), c.toLoss);
        EXPECT_EQ(s.allows(C::StandOff), c.toStdOff);
        EXPECT_EQ(s.allows(C::NavBack), c.navigate);
        EXPECT_EQ(s.allows(C::NavForward), c.navigate);
        EXPECT_EQ(s.allows(C::Study), c.navigate);
        EXPECT_EQ(s.allows(C::TrsBoard), c.status != KQCntGmRules::NotBegun);
        EXPECT_TRUE(s.allows(C::ExitRoom) && s.allows(C::Chat));
    }
    // The player's buttons: no fourth draw offer, nothing while paused.
    TKQPlayState in = state(KQCntGmRules::Playing, true, false, 2, true, 3);
    EXPECT_FALSE(in.playerButtons().allows(C::StandOff));
    in.stdOffCount = 2;
    EXPECT_TRUE(in.playerButtons().allows(C::StandOff));
    in.mode = 3;
    EXPECT_FALSE(in.playerButtons().allows(C::ToLoss));
    EXPECT_FALSE(in.playerButtons().touched.has(C::ToLoss)) << "a paused game leaves resigning as it is";
    EXPECT_TRUE(in.playerButtons().touched.has(C::StandOff));
    in.player = false;
    EXPECT_TRUE(in.playerButtons().touched.empty());
}

// A player's name wraps as a label with word wrap lays it out: a line too narrow for the
// whole breaks after the nickname, never inside the level's brackets.
TEST(CntGmRules, APlayerNameWrapsBeforeItsLevelWhole)
{
    QFont font;
    font.setBold(true);
    const QFontMetrics fm(font);
    struct Case
    {
        QString nick, level;
    };
    for (const Case& c : {Case{"bob", "Class 12"}, Case{"alice", "Level 12"}, Case{"Chen", "8K"}}) {
        const QString name = KQCntGmRules::playerName(c.nick, c.level);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(name.simplified().replace(QChar(0x00A0), QLatin1Char(' ')), c.nick + " ( " + c.level + " )");
        // just too narrow for the whole name
        QTextLayout layout(name, font);
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(fm.horizontalAdvance(name) - 2);
            lines << name.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        EXPECT_EQ(lines, QStringList({c.nick, name.mid(c.nick.size() + 1)}));
    }
    EXPECT_EQ(KQCntGmRules::playerName("bob", ""), "bob");
}
