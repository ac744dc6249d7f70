// The Go play room's board in a stand-in room: local clicks become moves for the server
// and the room, counting marks, the count of the finished game, take-backs, and the
// review with study play driven by its holder.
#include "goroom/play/CKQGoGamePlayManager.h"
#include "roomkit/test_goshow_support.h"

#include "core/CKQGoUtils.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

namespace {

// Drives a TKQGoGamePlayManager on a plain widget and checks its board state together with what it
// passes to a fake host. Mouse input enters through the click helpers, while moves of the other
// side and review steps are called directly on the manager. The host records requests to the
// server in sent and notices to the room in messages, and its lists are cleared between steps so
// that a check sees just the last action. Play tests call start first; review tests fill SGF_Info
// and then call set_ToDiscuss.
struct PlayFixture : ::testing::Test
{
    // The manager receives pointers to the panel and the host. Both are declared before it and so
    // outlive it when the fixture is destroyed.
    QWidget panel;
    TKQFakeShowHost host;
    std::unique_ptr<TKQGoGamePlayManager> mng;

    void SetUp() override
    {
        panel.resize(540, 523);
        mng = std::make_unique<TKQGoGamePlayManager>(&panel, goShowRes(), 19);
        mng->set_Host(&host);
        // Comes back as "77" at the head of the request texts and as the second value of a room
        // message.
        mng->Room_ID = 77;
        mng->Is_SoundPlay = false;
    }
    // Starts a game with the local player as black (1) or white (2). The rule has to be set before
    // game_Start, as it decides the board size, the handicap stones and who moves first. It can be
    // called again on the same manager for another game.
    void start(int colour, int handicap = 0, int road = 19)
    {
        TKQGOGameRuleInfo rule;
        rule.stone_col = colour;
        rule.yield_count = handicap;
        rule.game_road = road;
        mng->game_setRule(rule);
        mng->game_Start();
        mng->Is_MouseCrt = false;
        // Drops whatever starting the game recorded, so tests can count from zero.
        host.clear();
    }
    QPoint pixel(int x, int y) const { return goShowPixel(*mng, x, y); }
    void click(int x, int y, Qt::MouseButton b = Qt::LeftButton) { goShowClick(*mng, x, y, b); }
    // Builds the expected room message. Point and colour are packed into one integer by the same
    // helper for every expectation, so the tests compare points and colours without depending on
    // the packing.
    std::tuple<quint32, qint32, qint32> roomMsg(int x, int y, int col) const
    {
        return {TKQGoShowManager::MSG_ROOMSTONE, 77, TKQGoUtils::get_GoStoneMsgLongInt(x, y, col)};
    }
};

// Game_Turn is true when the side to move is the local colour. Without handicap black begins, so
// colour 1 has the turn and colour 2 waits; with four handicap stones white begins and this is
// reversed.
TEST_F(PlayFixture, StartSetsWhoMovesFirst)
{
    start(1);
    EXPECT_EQ(mng->Now_Mod, 2);
    EXPECT_TRUE(mng->Is_BlackTurn);
    EXPECT_TRUE(mng->Game_Turn);
    start(2);
    EXPECT_FALSE(mng->Game_Turn);
    start(2, 4);
    EXPECT_FALSE(mng->Is_BlackTurn) << "white moves first after handicap stones";
    EXPECT_TRUE(mng->Game_Turn);
    EXPECT_EQ(mng->Logic_Board->get_NowBoardStones().size(), 4);
    // The manager was built for 19 lines; the rule of a new game changes that to 13.
    start(1, 4, 13);
    EXPECT_EQ(mng->Go_Road, 13);
    EXPECT_FALSE(mng->Game_Turn);
}

TEST_F(PlayFixture, LocalClickSendsTheMoveWithTheClockAndTellsTheRoom)
{
    start(1);
    // These two values end the request: room, colour, x, y, then the clock value and the count.
    host.bstime = 1185;
    host.sctcount = 3;
    click(3, 15);
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0].first, 1100);
    EXPECT_EQ(host.sent[0].second, QStringList({"77", "1", "3", "15", "1185", "3"}));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0], roomMsg(3, 15, 1));
    EXPECT_FALSE(mng->Game_Turn);
    EXPECT_FALSE(mng->Is_BlackTurn);
    EXPECT_TRUE(mng->Ctrl_Show->codLayerVisible()) << "shown again on mouse up";

    host.clear();
    // Ignored, so the point is still empty when the opponent's stone is played there next.
    click(4, 4);
    EXPECT_TRUE(host.sent.isEmpty()) << "not the local player's turn";
    mng->game_GoStone(4, 4, 2);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0], roomMsg(4, 4, 2));
    EXPECT_TRUE(mng->Game_Turn);

    host.clear();
    // A refused click must leave the turn with the local player, who can then click elsewhere.
    click(4, 4);
    EXPECT_TRUE(host.sent.isEmpty()) << "occupied point";
    EXPECT_TRUE(mng->Game_Turn);
    // Without a room the move is still sent, with zeros for the clock; mid(4) skips room, colour,
    // x and y.
    host.hasRoom = false;
    click(10, 10);
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0].second.mid(4), QStringList({"0", "0"})) << "no room: no clock";
}

// Each condition is lifted before the next one is set, so every click is stopped by a single
// cause: the flag, the pause, then the watcher's room kind.
TEST_F(PlayFixture, ClicksThatDoNothing)
{
    start(1);
    mng->IS_INDISCONT = true;
    click(3, 3);
    mng->IS_INDISCONT = false;
    mng->game_Pause();
    click(3, 3);
    mng->game_Continue();
    mng->set_MNGType(KQRoomKind::LookOn);
    click(3, 3);
    EXPECT_TRUE(host.sent.isEmpty());
    // No stone was placed locally either, which the empty request list alone would not show.
    EXPECT_EQ(mng->get_NowStoneIndex(), 0);
}

TEST_F(PlayFixture, RightClickShowsTheCoordinates)
{
    // A child widget counts as visible only when its parents are shown, so the label checks need
    // this.
    panel.show();
    start(1);
    click(3, 15, Qt::RightButton);
    const QPoint px = pixel(3, 15);
    // Pressed without a release, so the hint is still up while it is checked; the release further
    // down hides it.
    mng->ShowCtrl_MouseDown(Qt::RightButton, Qt::NoModifier, px.x(), px.y());
    ASSERT_TRUE(mng->Label_Hint);
    EXPECT_TRUE(mng->Label_Hint->isVisible());
    // Columns are lettered from A and rows numbered from 1, so the zero-based point (3, 15) reads
    // D, 16.
    EXPECT_EQ(mng->Label_Hint->text(), QStringLiteral(" D , 16  "));
    EXPECT_EQ(mng->Label_Hint->pos(), px + QPoint(12 + mng->get_BoardImgLeft(), mng->Ctrl_Show->layerTop()));
    EXPECT_TRUE(host.sent.isEmpty());
    mng->ShowCtrl_MNGMouseUp(Qt::RightButton, Qt::NoModifier, px.x(), px.y());
    EXPECT_FALSE(mng->Label_Hint->isVisible());
}

TEST_F(PlayFixture, PassAndTakeBack)
{
    start(1);
    mng->game_GoStone(3, 3, 1);
    mng->game_GoStone(15, 15, 2);
    // A pass counts as a move: the index goes from 2 to 3 and the turn goes to white.
    mng->game_PassOne(false);
    EXPECT_EQ(mng->get_NowStoneIndex(), 3);
    EXPECT_FALSE(mng->Is_BlackTurn);
    mng->game_GoStone(16, 16, 2);
    ASSERT_TRUE(mng->can_DoRegret());
    // Takes back two moves, here white's stone and black's pass, so the index drops from 4 to 2
    // and the same side is to move as before them.
    mng->game_DoRegret();
    EXPECT_EQ(mng->get_NowStoneIndex(), 2);
    EXPECT_TRUE(mng->Is_BlackTurn) << "two moves undone, two flips";
    EXPECT_EQ(mng->Logic_Board->get_StoneColor(16, 16), -1);
    mng->game_Pause();
    mng->game_DoRegret();
    EXPECT_EQ(mng->get_NowStoneIndex(), 2) << "only while playing";
}

// For a watcher the next turn follows from the colour passed in: after a stone of 1 white moves,
// after a pass of 2 black does.
TEST_F(PlayFixture, WatcherFormsFollowTheColours)
{
    mng->set_MNGType(KQRoomKind::LookOn);
    mng->game_LkOnNetGoStone(3, 3, 1);
    EXPECT_FALSE(mng->Is_BlackTurn);
    mng->game_LkOnPassOne(2);
    EXPECT_TRUE(mng->Is_BlackTurn);
    // Removes one entry, the pass, so the index falls from 2 to 1. The turn flag is not touched,
    // and the caller has to set it.
    mng->game_LkOnRegret();
    EXPECT_TRUE(mng->Is_BlackTurn) << "left to the caller";
    EXPECT_EQ(mng->get_NowStoneIndex(), 1);
    EXPECT_TRUE(host.sent.isEmpty());
}

TEST_F(PlayFixture, CountingMarksOwnDeadStonesAndSharedPoints)
{
    start(1);
    // Black wall on column 3, white wall on column 5, a black stone inside white's side.
    for (int y = 0; y < 19; ++y) {
        // Stones go straight onto the board, past the turn order and the host, to set up the
        // position quickly.
        mng->Logic_Board->add_Stone(3, y, 1);
        mng->Logic_Board->add_Stone(5, y, 2);
    }
    mng->Logic_Board->add_Stone(10, 10, 1);
    mng->set_ModeSingleCalc();
    EXPECT_FALSE(mng->Is_MouseCrt);
    host.clear();
    click(5, 5);
    EXPECT_TRUE(host.sent.isEmpty()) << "a white stone is not the black player's to mark";
    EXPECT_EQ(mng->game_markDead(4, 4), -1) << "empty point";
    // Read after the mode change, so the checks below measure the change made by the clicks and
    // need no assumption about the starting count.
    const int before = mng->Logic_Board->dead_clblack;
    click(10, 10);
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0], std::pair(1303, QStringList({"77", "1", "10", "10"})));
    EXPECT_EQ(host.messages.value(0), roomMsg(10, 10, 1));
    EXPECT_EQ(mng->Logic_Board->dead_clblack, before + 1);
    // Marking is a toggle: the second click sends a request as well, and the dead count returns to
    // its earlier value.
    click(10, 10);
    EXPECT_EQ(host.sent.size(), 2);
    EXPECT_EQ(mng->Logic_Board->dead_clblack, before) << "the second click restores the group";

    host.clear();
    EXPECT_EQ(mng->game_markDBLive(12, 12), -1) << "white's area";
    EXPECT_TRUE(host.sent.isEmpty());
    click(4, 4, Qt::RightButton);
    // The point between the walls is neutral or shared: the mark is accepted or refused
    // by the rules engine, and only an accepted one is sent.
    for (const auto& s : host.sent)
        EXPECT_EQ(s.first, 1310);

    // Leaving the count returns to mode 2, the mode a started game is in.
    mng->set_ModeSingleCalcCanCel();
    EXPECT_EQ(mng->Now_Mod, 2);
}

// The local player is white and the mark concerns a black stone. Marks that arrive from the other
// side update the board and tell the room, but are not sent back to the server. The result is 1
// for a marked stone and -1 for an empty point.
TEST_F(PlayFixture, OpponentsMarksTellTheRoomWithoutSending)
{
    start(2);
    mng->Logic_Board->add_Stone(10, 10, 1);
    mng->set_ModeSingleCalc();
    host.clear();
    EXPECT_EQ(mng->game_NetmarkDead(10, 10, 1), 1);
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_EQ(host.messages.value(0), roomMsg(10, 10, 1));
    EXPECT_EQ(mng->game_NetmarkDead(0, 0, 1), -1);
    EXPECT_EQ(mng->game_LkOnNetmarkDead(10, 10, 1), 1);
    EXPECT_EQ(host.messages.size(), 1) << "the watcher form tells nobody";
}

// One worked count. With 184 black stones in an even game, A is 184 - 180.5 - 3.75 = -0.25 and T
// is 0 - 6.5. With handicap 3, half of it moves from B to W, so 190 becomes 188.5 and A is 188.5 -
// 180.5 = 8. Handicap 1 moves nothing. When white gives 5, T is 5 and A is 178 - 180.5 + 2.5 = 0.
struct ResultCase
{
    const char* what;
    int black, white; // stones counted for each side (no area, nothing dead)
    int handicap, whiteYield;
    // Not in the order of the result list, where T comes second: A, T, B, W.
    float A, B, W, T;
};

class PlayResult : public PlayFixture, public ::testing::WithParamInterface<ResultCase>
{};

TEST_P(PlayResult, WorkedExamples)
{
    const ResultCase rc = GetParam();
    TKQGOGameRuleInfo rule;
    rule.yield_count = rc.handicap;
    rule.white_yield = rc.whiteYield;
    mng->game_setRule(rule);
    TKQGoBoard& b = *mng->Logic_Board;
    b.black_count = rc.black;
    b.white_count = rc.white;
    // Clears all other inputs of the count, so the stone counts and the rule alone decide the
    // result.
    b.area_black = b.area_white = b.alive_double = b.dead_clblack = b.dead_clwhite = b.dead_black = b.dead_white = 0;
    const QList<float> r = mng->game_calcResult();
    // The list is indexed below, so a wrong length has to end the test here.
    ASSERT_EQ(r.size(), 6);
    EXPECT_FLOAT_EQ(r[0], rc.A) << rc.what;
    EXPECT_FLOAT_EQ(r[1], rc.T) << rc.what;
    EXPECT_FLOAT_EQ(r[2], rc.B) << rc.what;
    EXPECT_FLOAT_EQ(r[3], rc.W) << rc.what;
}

INSTANTIATE_TEST_SUITE_P(Counts, PlayResult,
                         ::testing::Values(ResultCase{"even game", 184, 177, 0, 0, -0.25f, 184, 177, -6.5f},
                                           ResultCase{"handicap 3", 190, 171, 3, 0, 8.0f, 188.5f, 172.5f, 0.0f},
                                           ResultCase{"handicap 1", 181, 180, 1, 0, 0.5f, 181, 180, 0.0f},
                                           ResultCase{"white gives 5 with 4 stones", 178, 183, 4, 5, 0.0f, 178, 183,
                                                      5.0f}));

// Entries 4 and 5 are the territories: black 50 + 3 - 1 - 2 = 50 and white 40 + 1 - 3 - 4 = 34,
// and T is their difference less 6.5, or 9.5. Entry 2 is black's area plus white's dead stones
// plus half of the three shared points, 54.5; the prisoners do not enter it.
TEST_F(PlayFixture, TerritoryCountsDeadStonesAndPrisoners)
{
    TKQGoBoard& b = *mng->Logic_Board;
    b.area_black = 50;
    b.area_white = 40;
    b.dead_clwhite = 3;
    b.dead_clblack = 1;
    b.dead_black = 2;
    b.dead_white = 4;
    b.alive_double = 3;
    const QList<float> r = mng->game_calcResult();
    EXPECT_FLOAT_EQ(r[4], 50 + 3 - 1 - 2);
    EXPECT_FLOAT_EQ(r[5], 40 + 1 - 3 - 4);
    EXPECT_FLOAT_EQ(r[2], 50 + 3 + 1.5f);
    EXPECT_FLOAT_EQ(r[1], (50 - 34) - 6.5f);
}

// A record whose moves never touch: points of one parity, colours alternating.
TKQGoSGFInfo sparseRecord(int moves)
{
    // Every neighbour of a stone stays empty, so nothing is captured and the number of stones on
    // the board equals the move number. The 19-line board has 181 such points, so a larger request
    // yields 181 moves. Ten moves fill just the even columns of row 0, leaving the rest free for
    // study stones.
    TKQGoSGFInfo rec;
    rec.initial_sgf();
    int i = 0;
    for (int y = 0; y < 19 && i < moves; ++y)
        for (int x = 0; x < 19 && i < moves; ++x)
            if ((x + y) % 2 == 0) {
                // Move 0 is black, so a record of even length ends with white.
                rec.stone_id.append(TKQGoStone(x, y, i % 2 ? 2 : 1, i));
                ++i;
            }
    return rec;
}

TEST_F(PlayFixture, ReviewNavigationSendsWhatTheHolderDoes)
{
    EXPECT_EQ(mng->set_ToDiscuss(), 0) << "no moves";
    *mng->SGF_Info = sparseRecord(120);
    ASSERT_EQ(mng->set_ToDiscuss(), 1);
    EXPECT_EQ(mng->go_Next(true), 1);
    EXPECT_EQ(mng->St_Index, 1);
    EXPECT_EQ(host.sent.last(), std::pair(2306, QStringList{"77"}));
    // A number past the end is limited to the last move, and the request carries the limited value
    // 120 rather than 500.
    EXPECT_EQ(mng->go_ToNum(500), 1);
    EXPECT_EQ(mng->St_Index, 120);
    EXPECT_EQ(host.sent.last(), std::pair(2308, QStringList({"77", "120"})));
    EXPECT_EQ(mng->get_NowStoneIndex(), 120);
    EXPECT_EQ(mng->go_Next(true), 0) << "end of the record";
    EXPECT_EQ(mng->go_End(), 0);
    // Five moves back from 120; the jump to 40 that follows also goes backwards, so the board must
    // lose stones as well as gain them.
    EXPECT_EQ(mng->go_Pres5(), 1);
    EXPECT_EQ(mng->St_Index, 115);
    EXPECT_EQ(host.sent.last().first, 2304);
    EXPECT_EQ(mng->go_ToNum(40), 1);
    EXPECT_EQ(mng->Logic_Board->get_NowBoardStones().size(), 40);
    EXPECT_EQ(mng->go_Start(true), 1);
    EXPECT_EQ(host.sent.last().first, 2305);
    EXPECT_EQ(mng->Logic_Board->get_NowBoardStones().size(), 0);
    // Has no request id of its own here: it is sent as a jump to the last move, 2308 with 120.
    EXPECT_EQ(mng->go_End(), 1);
    EXPECT_EQ(host.sent.last(), std::pair(2308, QStringList({"77", "120"})));
}

TEST_F(PlayFixture, StudyLettersAfterAStudyMoveClearedThem)
{
    *mng->SGF_Info = sparseRecord(10);
    mng->set_ToDiscuss();
    mng->go_ToNum(10);
    mng->set_IsDiscussOwner(true);
    ASSERT_EQ(mng->set_ToStudyPlay(), 1);
    EXPECT_TRUE(mng->Is_BlackTurn) << "the last shown move is white";
    // In this test mode 24 places letters, 20 places study stones and 23 places digits.
    mng->set_MarkMode(24);
    click(10, 10);
    click(11, 11);
    ASSERT_EQ(mng->St_Marks.size(), 2);
    EXPECT_EQ(host.sent.last(), std::pair(2312, QStringList({"77", "B", "11", "11"})));
    mng->set_MarkMode(20);
    // The request carries colour 1 because the ten-move record ended with white.
    click(12, 12);
    EXPECT_EQ(host.sent.last(), std::pair(2311, QStringList({"77", "1", "12", "12"})));
    EXPECT_TRUE(mng->St_Marks.isEmpty()) << "the study move cleared the letters";
    mng->set_MarkMode(24);
    // Put into the list by hand so that the next study stone has a mark to clear, which is what
    // restarts the letters.
    mng->St_Marks.append(Stone_Mark{0, 0, QLatin1Char('A'), -1});
    mng->add_Stone(13, 13, true, 1);
    EXPECT_EQ(mng->Char_Add, QLatin1Char('A')) << "letters start again after the clearing";
    click(14, 14);
    ASSERT_EQ(mng->St_Marks.size(), 1);
    EXPECT_EQ(mng->St_Marks[0].adchr, QLatin1Char('A'));

    mng->set_MarkMode(23);
    // Asks for ten marks along the bottom row; the last one kept must still be the digit 9.
    for (int i = 0; i < 10; ++i)
        mng->add_CNMark(i, 18);
    EXPECT_EQ(mng->St_Marks.last().adchr, QLatin1Char('9')) << "no digit after 9";

    // Ends study play: the stones at (12, 12) and (13, 13) go, and the board is back at move 10 of
    // the record.
    ASSERT_EQ(mng->set_ToStudyOnly(), 1);
    EXPECT_EQ(mng->Now_Mod, 10);
    EXPECT_EQ(mng->get_NowStoneIndex(), 10) << "the study stones are taken back";
    EXPECT_EQ(host.sent.last().first, 2310);
}

// The go_Rec calls apply steps made by someone else. They change the same review state as the
// local ones, but sending them again would echo each step back.
TEST_F(PlayFixture, ReceivedReviewActionsSendNothing)
{
    *mng->SGF_Info = sparseRecord(10);
    mng->set_ToDiscuss();
    host.clear();
    EXPECT_EQ(mng->go_RecNext(), 1);
    EXPECT_EQ(mng->go_RecJump(6), 1);
    EXPECT_EQ(mng->go_RecSetStudyPlay(), 1);
    EXPECT_EQ(mng->go_RecAddStone(17, 17, 2), 1);
    mng->go_RecAddMark(16, 16, QLatin1Char('C'));
    EXPECT_EQ(mng->go_RecClrMarks(), 1);
    EXPECT_EQ(mng->go_RecSetStudyOnly(), 1);
    EXPECT_TRUE(host.sent.isEmpty());
    // The study stone did not move the review position, which stays where the jump put it.
    EXPECT_EQ(mng->St_Index, 6);
}

} // namespace

namespace {

// mouse_X and mouse_Y hold the board point under the mouse, not pixels, and mouse_X is -1 when no
// hover stone is shown.
TEST_F(PlayFixture, HoverStoneFollowsTheMouseOnEmptyPointsOnItsTurn)
{
    start(1);
    const QPoint px = pixel(6, 6);
    mng->ShowCtrl_MouseMove(Qt::NoButton, Qt::NoModifier, px.x(), px.y());
    EXPECT_EQ(QPoint(mng->mouse_X, mng->mouse_Y), QPoint(6, 6));
    mng->ShowCtrl_MouseMove(Qt::NoButton, Qt::NoModifier, -1, -1);
    EXPECT_EQ(mng->mouse_X, -1) << "leaving the board removes it";
    mng->game_GoStone(6, 6, 1);
    mng->ShowCtrl_MouseMove(Qt::NoButton, Qt::NoModifier, px.x(), px.y());
    EXPECT_EQ(mng->mouse_X, -1) << "not the local player's turn";
}

// The own move takes the translucent stone under the mouse with it: it does not lie over
// the new stone when the layer shows again at mouse up.
TEST_F(PlayFixture, OwnMoveRemovesTheHoverStoneOverIt)
{
    start(1);
    const QPoint px = pixel(4, 4);
    mng->ShowCtrl_MouseMove(Qt::NoButton, Qt::NoModifier, px.x(), px.y());
    // Makes sure a hover stone exists before the click; otherwise the final -1 would prove
    // nothing.
    ASSERT_EQ(QPoint(mng->mouse_X, mng->mouse_Y), QPoint(4, 4));
    click(4, 4);
    EXPECT_EQ(mng->Logic_Board->get_StoneColor(4, 4), TKQGoBoard::COLOR_BLACK);
    EXPECT_EQ(mng->mouse_X, -1);
}

} // namespace

namespace {

TEST_F(PlayFixture, MouseClickOnTheBoardWidgetPlays)
{
    panel.show();
    start(1);
    // Goes through Qt's event delivery to the board widget instead of calling the manager's
    // handlers, so the link between the two is tested as well.
    QTest::mouseClick(mng->Ctrl_Show->view(), Qt::LeftButton, Qt::NoModifier, pixel(9, 9));
    ASSERT_EQ(host.sent.size(), 1);
    // Compares colour, x and y, leaving out the room and the clock.
    EXPECT_EQ(host.sent[0].second.mid(1, 3), QStringList({"1", "9", "9"}));
    EXPECT_EQ(mng->Logic_Board->get_StoneColor(9, 9), 1);
}

} // namespace
