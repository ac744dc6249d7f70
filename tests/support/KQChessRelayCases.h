#pragma once
// The relayed-game console of a chess game beside the stand-in main window, and the cases
// both games' consoles pass alike (the room kit's console, roomkit/relayed/
// CKQChessVRGmRoomOf.h), as a typed suite each game's console tests instantiate over its
// game G: Room (the console under test), Bean, State, RoomId, res() (the board's
// resources), entry(moves) (what the server keeps of a running game with those moves),
// opening() (an odd number of legal moves), refused() (moves with one the rules refuse
// among them), firstToMove(board), FirstNameLabel and FirstName (the label of the first
// side's player and his name in entry()), Regret (the take-back request's id).
#include "protocol/CKQSendPort.h"
#include "roomkit/relayed/CKQVRGmRules.h"
#include "protocol/CKQTrsIds.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShippedLang.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

// What the console sends, as "id:value|value|...".
struct TKQRelayPort : TKQTrsSendPort
{
    QStringList sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override
    {
        sent << QString::number(int(id)) + QLatin1Char(':') + p.join(QLatin1Char('|'));
    }
};

template <class G>
class TKQChessRelayTest : public ::testing::Test
{
protected:
    // A new console, shown at its usual size.
    void SetUp() override
    {
        host.resources = G::res();
        room = std::make_unique<typename G::Room>(G::RoomId, &host, &bean);
        room->set_StoneSoundAffect(false);
        room->resize(1000, 660);
        room->show();
        QApplication::processEvents();
    }

    TKQStandInMainWindow host{kqShippedLangText()};
    TKQRelayPort port;
    typename G::Bean bean{port};
    std::unique_ptr<typename G::Room> room;
};

template <class G>
class KQChessRelayCase : public TKQChessRelayTest<G>
{};
TYPED_TEST_SUITE_P(KQChessRelayCase);

TYPED_TEST_P(KQChessRelayCase, ComingBackTakesTheMovesAllOrNone)
{
    using Moves = decltype(TypeParam::opening());
    const Moves opening = TypeParam::opening();
    struct Case
    {
        const char* what;
        Moves moves;
        int shown;
        bool firstToMove;
    };
    const Case cases[] = {
        {"the opening", opening, int(opening.size()), false},
        {"no move yet", {}, 0, true},
        // Nothing of a list the rules refuse is shown; the operator goes on from the start.
        {"a refused move", TypeParam::refused(), 0, true},
    };
    for (const Case& c : cases) {
        this->SetUp();
        auto& room = *this->room;
        room.ini_VRGmInfo(TypeParam::entry(c.moves));
        EXPECT_EQ(room.manager()->get_NowStoneIndex(), c.shown) << c.what;
        EXPECT_EQ(room.manager()->Manul_Chs.stone_id.size(), c.shown) << c.what;
        EXPECT_EQ(TypeParam::firstToMove(*room.manager()), c.firstToMove) << c.what;
        EXPECT_TRUE(room.manager()->is_InGaming()) << c.what;
        EXPECT_TRUE(room.gameTimer()->isActive()) << c.what;
        const QLabel* name = room.template findChild<QLabel*>(QLatin1String(TypeParam::FirstNameLabel));
        ASSERT_TRUE(name) << c.what;
        EXPECT_EQ(name->text(), QLatin1String(TypeParam::FirstName)) << c.what;
    }
}

TYPED_TEST_P(KQChessRelayCase, TakingBackGivesTheTurnBack)
{
    auto& room = *this->room;
    room.ini_VRGmInfo(TypeParam::entry(TypeParam::opening()));
    const int n = room.manager()->get_NowStoneIndex();
    ASSERT_FALSE(TypeParam::firstToMove(*room.manager()));
    this->port.sent.clear();
    room.dts_GoRegretOne();
    EXPECT_EQ(this->port.sent,
              QStringList({QStringLiteral("%1:%2").arg(int(TypeParam::Regret)).arg(TypeParam::RoomId)}));
    EXPECT_EQ(room.manager()->get_NowStoneIndex(), n - 1);
    EXPECT_TRUE(TypeParam::firstToMove(*room.manager()));
}

// A take-back shows both clocks again: the clock that just ran keeps what it showed, in
// main time and in byo-yomi alike (the seconds left of the period, not a whole one).
TYPED_TEST_P(KQChessRelayCase, TheClocksShownAgainKeepTheTimeLeft)
{
    struct Case
    {
        const char* phase;
        TKQVRGmClock second; // the second side's clock before it runs
        int ticks;
        const char* main;
        const char* periods;
    };
    const Case cases[] = {
        {"main time", {100, 30, 2}, 4, "00:01:36", "2"},
        {"byo-yomi", {-1, 30, 2}, 7, "23", "2"},
        {"byo-yomi, the next period", {-1, 2, 2}, 5, "0", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        this->SetUp();
        auto& room = *this->room;
        room.ini_VRGmInfo(TypeParam::entry(TypeParam::opening()));
        ASSERT_FALSE(TypeParam::firstToMove(*room.manager()));
        room.rule.sec = c.second.sec;
        room.clockBK = c.second;
        for (int i = 0; i < c.ticks; ++i)
            room.do_ClockTick();
        const QLabel* mainBox = room.template findChild<QLabel*>(QStringLiteral("SShp_BKMTTime"));
        const QLabel* periodBox = room.template findChild<QLabel*>(QStringLiteral("SShp_BKSecCT"));
        ASSERT_TRUE(mainBox && periodBox);
        EXPECT_EQ(mainBox->text(), QLatin1String(c.main)) << "as the ticks left it";
        room.dts_GoRegretOne();
        ASSERT_TRUE(TypeParam::firstToMove(*room.manager()));
        EXPECT_EQ(mainBox->text(), QLatin1String(c.main)) << "after the take-back";
        EXPECT_EQ(periodBox->text(), QLatin1String(c.periods));
    }
}

REGISTER_TYPED_TEST_SUITE_P(KQChessRelayCase, ComingBackTakesTheMovesAllOrNone, TakingBackGivesTheTurnBack,
                            TheClocksShownAgainKeepTheTimeLeft);
