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

REGISTER_TYPED_TEST_SUITE_P(KQChessRelayCase, ComingBackTakesTheMovesAllOrNone, TakingBackGivesTheTurnBack);
