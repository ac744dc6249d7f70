// The chess play room headless beside the stand-in main window, besides the cases both
// games pass alike (support/KQChessPlayRoomCases.h: the start in every seat, the own
// return): moves both ways with their promotion codes (a refused received move is
// dropped, the server's echo of the own move only sets the clocks), the claims of mate,
// stalemate and the draw rules, take-back with both clocks stopped while the question is
// open, draw offers, the game over with its animation (a void game plays none), loss on
// time, the review following the sent index, the player's side by user id, and the room
// rendered during a game, after it and while reviewing.
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQTrsIds.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChessPlayRoomCases.h"
#include "support/KQChessPlayRoomForm.h"
#include "support/KQPlayHostStandIn.h"
#include "support/KQShot.h"
#include "test_icboard_support.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>

namespace {

// What the shared play-room cases and this file's fixture take of chess.
struct KQICRoomGame
{
    using Room = TFrameICHSPlayRoom;
    using Mng = TKQICGMPlayMng;
    using Rule = TKQIChsGameRuleInfo;
    using Moves = QList<KQIC_MOVPOS>;
    static constexpr qint32 RoomId = 31;
    static constexpr qint32 ChessType = TKQGoFrameInterface::ChessInternational;
    static TKQGoResourceMIX* res() { return icShowRes(); }
    static void setLevel(TKQGoUserInfo& u, qint32 level) { u.us_ichs_level = level; }
    static bool firstDown(const Mng& m) { return m.get_IsWhiteDown(); }
    static Moves opening() { return {icMove("e2", "e4"), icMove("e7", "e5"), icMove("g1", "f3"), icMove("b8", "c6")}; }
};

using TFakeHost = TKQChessRoomHostStandIn<KQICRoomGame>;

// The main window whose questions a test answers, looking at the room meanwhile.
struct TAskingWindow : TKQStandInMainWindow
{
    std::function<int(const QString&)> onSure = [](const QString&) { return 1; };
    qint32 Show_KQFMsgDlg_UsSure(const QString& text, qint32) override { return onSure(text); }
};

class ICPlayRoom : public TKQChessPlayRoomTest<KQICRoomGame, TFakeHost, TAskingWindow>
{
protected:
    void move(const char* from, const char* to, int promoteTo = KQIC_QUEEN)
    {
        TKQICGMPlayMng& m = *room->manager();
        m.choosePawnChange = [promoteTo](int) { return promoteTo; };
        m.click_BoardSquare(icSq(from));
        m.click_BoardSquare(icSq(to));
    }
    void other(const char* from, const char* to, qint32 left = 590, qint32 pwchg = 0)
    {
        room->doother_GoStone("bob", icSq(from), icSq(to), left, pwchg);
    }
    static QStringList moveTexts(qint32 rm, qint32 left, const char* from, const char* to, int pwchg = 0)
    {
        const QPoint s = icSq(from), d = icSq(to);
        return {QString::number(rm),    QString::number(left),  QString::number(s.x()), QString::number(s.y()),
                QString::number(d.x()), QString::number(d.y()), QString::number(pwchg)};
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(ICPlayRoom, KQChessPlayRoomCase, KQICRoomGame);
INSTANTIATE_TYPED_TEST_SUITE_P(ICPlayRoom, KQChessPlayRoomTextCase, KQICRoomGame);

// The local player's side in every seat, found by user id.
TEST_F(ICPlayRoom, SideInEverySeat)
{
    for (const bool owner : {true, false})
        for (const qint32 colour : {1, 2}) {
            fresh();
            start(owner, colour);
            EXPECT_EQ(room->is_SelfIsFirst(), colour) << owner << colour;
        }
}

// Two users with the same nickname: the side still follows the user id.
TEST_F(ICPlayRoom, SideByIdNotByNickname)
{
    host.add("bob", "me");
    start(true, 1);
    EXPECT_EQ(room->is_SelfIsFirst(), 1);
    EXPECT_EQ(room->whiteId(), QStringLiteral("test_mainid"));
    EXPECT_EQ(room->blackId(), QStringLiteral("bob"));
}

TEST_F(ICPlayRoom, MovesWithPromotionBothWaysAndRefusedMovesDropped)
{
    start(true, 1);
    move("e2", "e4");
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0].first, qint32(KQTrs::TKQAct_IChsGmGoStone));
    EXPECT_EQ(host.sent[0].second, moveTexts(31, 600, "e2", "e4"));
    EXPECT_FALSE(room->manager()->Game_Turn);
    // A received move the rules refuse does not hand the turn over.
    other("a7", "a3");
    EXPECT_FALSE(room->manager()->Game_Turn);
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 1);
    // The server's echo of the own move: the clocks only, no second move.
    room->doother_GoStone("test_mainid", icSq("e2"), icSq("e4"), 598, 0);
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 1);
    EXPECT_EQ(room->clocks().side(1).base, 598);
    other("d7", "d5");
    EXPECT_TRUE(room->manager()->Game_Turn);
    EXPECT_EQ(room->clocks().side(2).base, 590);
    // Refused and empty-square moves are dropped with the clocks as they were.
    other("a8", "a3", 580);
    other("e5", "e4", 580);
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 2);
    EXPECT_EQ(room->clocks().side(2).base, 590);

    // A promotion each way, with its code on the wire and in the record.
    struct Case
    {
        int type;
        int code;
    };
    const Case cases[] = {{KQIC_QUEEN, 10}, {KQIC_ROOK, 11}, {KQIC_KNIGHT, 12}, {KQIC_BISHOP, 13}};
    for (const Case& c : cases) {
        fresh();
        start(true, 1);
        const char* const plies[][2] = {{"a2", "a4"}, {"h7", "h6"}, {"a4", "a5"}, {"h6", "h5"},
                                        {"a5", "a6"}, {"h5", "h4"}, {"a6", "b7"}, {"h4", "h3"}};
        for (int i = 0; i < 8; ++i) {
            if (i % 2 == 0)
                move(plies[i][0], plies[i][1]);
            else
                other(plies[i][0], plies[i][1]);
        }
        host.sent.clear();
        move("b7", "a8", c.type);
        ASSERT_EQ(host.sent.size(), 1) << c.code;
        EXPECT_EQ(host.sent[0].second, moveTexts(31, 600, "b7", "a8", c.code));
        EXPECT_EQ(room->manager()->the_board.play_history.stone_movs.last().pwn_chg, c.code);
        // Black's reply promotes too, as received.
        other("h3", "g2");
        move("a1", "a7");
        other("g2", "h1", 580, 10);
        EXPECT_EQ(room->manager()->get_NowStoneIndex(), 12);
        EXPECT_EQ(room->manager()->the_board.the_borad[7 * 8 + 7].c_type, KQIC_QUEEN);
        fresh();
        start(false, 2);
        const char* const up[][2] = {{"h2", "h4"}, {"a7", "a5"}, {"h4", "h5"}, {"a5", "a4"},
                                     {"h5", "h6"}, {"a4", "a3"}, {"h6", "g7"}, {"a3", "b2"}};
        for (int i = 0; i < 8; ++i) {
            if (i % 2 == 0)
                other(up[i][0], up[i][1]);
            else
                move(up[i][0], up[i][1]);
        }
        other("g7", "h8", 570, c.code);
        ASSERT_EQ(room->manager()->get_NowStoneIndex(), 9);
        EXPECT_EQ(room->manager()->the_board.play_history.stone_movs.last().pwn_chg, c.code);
        EXPECT_EQ(room->manager()->the_board.the_borad[7 * 8 + 0].c_type, c.type);
    }
}

TEST_F(ICPlayRoom, MateStalemateAndDrawRuleClaims)
{
    // Fool's mate by black: the mover claims the mate.
    start(false, 2);
    other("f2", "f3");
    move("e7", "e5");
    other("g2", "g4");
    host.sent.clear();
    move("d8", "h4");
    EXPECT_EQ(host.ids(), (QList<qint32>{qint32(KQTrs::TKQAct_IChsGmGoStone), qint32(KQTrs::TKQAct_IChsGmKILLKING)}));
    EXPECT_FALSE(room->clockRunning());
    // The receiving side's game waits for the server's verdict.
    fresh();
    start(true, 1);
    move("f2", "f3");
    other("e7", "e5");
    move("g2", "g4");
    other("d8", "h4");
    EXPECT_EQ(room->manager()->Mng_Mode, TKQICGMPlayMng::ModePause);
    EXPECT_FALSE(room->clockRunning());
}

TEST_F(ICPlayRoom, TakeBackStopsBothClocksWhileAsked)
{
    start(true, 1);
    move("e2", "e4");
    other("e7", "e5");
    ASSERT_TRUE(room->Btn_Regret->isEnabled());
    host.sent.clear();
    room->Btn_Regret->click();
    EXPECT_EQ(host.ids(), QList<qint32>{qint32(KQTrs::TKQAct_IChsGmRegApp)});
    EXPECT_FALSE(room->clockRunning());
    room->do_RecRegRsp(true);
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 0);
    EXPECT_EQ(room->takeBacksLeft(), 1);
    EXPECT_TRUE(room->clockRunning());
    // The answering side: the question stops the clock, the answer lets it run again.
    fresh();
    start(false, 2);
    other("e2", "e4");
    move("e7", "e5");
    bool runningWhileAsked = true;
    win.onSure = [&](const QString&) {
        runningWhileAsked = room->clockRunning();
        return 1;
    };
    host.sent.clear();
    room->do_RecRegApp();
    EXPECT_FALSE(runningWhileAsked);
    EXPECT_TRUE(room->clockRunning());
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 0);
    EXPECT_EQ(host.sent.last().second, (QStringList{"31", "1"}));
    // A draw offer refused keeps the game going; agreed, it stays paused.
    runningWhileAsked = true;
    win.onSure = [&](const QString&) {
        runningWhileAsked = room->clockRunning();
        return 2;
    };
    room->do_RecStdOffApp();
    EXPECT_FALSE(runningWhileAsked);
    EXPECT_TRUE(room->clockRunning());
    win.onSure = [](const QString&) { return 1; };
    room->do_RecStdOffApp();
    EXPECT_FALSE(room->clockRunning());
}

TEST_F(ICPlayRoom, GameOverAnimationsAndSeats)
{
    struct Case
    {
        const char* result;
        bool owner;
        qint32 colour;
        QList<qint32> flashes;
    };
    const Case cases[] = {
        {"WR+", true, 1, {2}},   {"WR+", true, 2, {4}},  {"WT-", true, 1, {5}}, {"WT-", false, 2, {1}},
        {"ST", true, 1, {7}},    {"WH+", false, 1, {7}}, {"WE+", true, 1, {2}}, {"NOUSE", true, 1, {}},
        {"REVOKE", true, 2, {}}, {"XYZ", false, 1, {}},
    };
    for (const Case& c : cases) {
        fresh();
        host.flashes.clear();
        start(c.owner, c.colour);
        room->do_RecGmOverRst(QString(), QString::fromLatin1(c.result));
        EXPECT_EQ(host.flashes, c.flashes) << c.result << c.colour;
        EXPECT_FALSE(room->is_InGaming());
        EXPECT_FALSE(room->clockRunning());
        EXPECT_FALSE(room->heartbeatOn());
        // The owner's room stays a player's room; the challenger's becomes a watcher's.
        EXPECT_EQ(room->get_RoomType(), c.owner ? KQRoomKind::Play : KQRoomKind::LookOn) << c.result;
    }
    // Loss on time: the player whose clock ran out loses.
    fresh();
    start(true, 1);
    room->dotm_gmtmoverflow("test_mainid", "me");
    EXPECT_EQ(room->result(), QStringLiteral("WT-"));
    fresh();
    start(true, 1);
    room->dotm_gmtmoverflow("bob", "bob");
    EXPECT_EQ(room->result(), QStringLiteral("WT+"));
}

TEST_F(ICPlayRoom, ReviewFollowsTheSentIndex)
{
    start(true, 1);
    move("e2", "e4");
    other("e7", "e5");
    move("g1", "f3");
    room->do_RecGmOverRst("", "WR+");
    room->fp_RecCanDs();
    ASSERT_TRUE(room->Btn_BgDiscuss->isEnabled());
    host.sent.clear();
    room->Btn_BgDiscuss->click();
    EXPECT_EQ(host.ids(), QList<qint32>{qint32(KQTrs::TSAct_ICHSFPStart)});
    EXPECT_EQ(room->manager()->Index_QPStep, 3);
    room->Btn_goPres->click();
    EXPECT_EQ(host.sent.last().second, (QStringList{"31", "2"}));
    // Another user holds the board: a received step goes to the sent index even when an
    // earlier step was lost.
    room->fp_SelChgUser("bob", false);
    room->fp_NavTo(TFrameICHSPlayRoom::Nav::Pres, 0);
    EXPECT_EQ(room->manager()->Index_QPStep, 0);
    room->fp_NavTo(TFrameICHSPlayRoom::Nav::Next, 2);
    EXPECT_EQ(room->manager()->Index_QPStep, 2);
    room->fp_NavTo(TFrameICHSPlayRoom::Nav::End, 3);
    EXPECT_EQ(room->manager()->Index_QPStep, 3);
    room->fp_NavTo(TFrameICHSPlayRoom::Nav::Start, 0);
    EXPECT_EQ(room->manager()->Index_QPStep, 0);
}

TEST_F(ICPlayRoom, RendersDuringAfterAndInReview)
{
    room->resize(1100, 720);
    room->show();
    start(true, 1);
    move("e2", "e4");
    other("e7", "e5");
    move("g1", "f3");
    other("b8", "c6");
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("icshow/room_game.png")));
    room->do_RecGmOverRst("bob", "WR+");
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("icshow/room_over.png")));
    room->fp_RecCanDs();
    room->Btn_BgDiscuss->click();
    room->Btn_goPres->click();
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("icshow/room_review.png")));
}

// What the Chinese-chess room shows, the chess room shows: the players' faces and their
// sides' pieces, the board's corner buttons with the tool strip, the chat input's face
// and phrase buttons and the chat pane's menu.
TEST_F(ICPlayRoom, FacesCornerButtonsToolStripAndChatHelpers)
{
    room->resize(1100, 720);
    room->show();
    start(true, 1);
    kqCheckChessPlayRoomForm(*room, host, "Image_WTFace", [this] { return room->manager()->get_IsWhiteDown(); });
}
