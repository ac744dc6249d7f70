// The relayed game's board: clicks that place or are refused, the coordinate hint,
// take back and pass, and who moves after a received game is loaded.
#include "goroom/relayed/CKQGOVRGmMng.h"
#include "roomkit/test_goshow_support.h"

#include <QLabel>
#include <QWidget>

namespace {

// Collects each stone the board reports through onStone as x, y and colour, so a test can tell a
// placed stone from a refused click by the list alone.
struct VRGmBoardFixture : ::testing::Test
{
    QWidget panel;
    TKQFakeShowHost host;
    // Declared after the panel and the host it points to, so it is destroyed before them.
    std::unique_ptr<TKQGOVRGmMng> mng;
    QList<QList<int>> stones;

    void SetUp() override
    {
        panel.resize(540, 523);
        mng = std::make_unique<TKQGOVRGmMng>(&panel, goShowRes());
        mng->set_Host(&host);
        mng->Is_SoundPlay = false;
        mng->onStone = [this](int x, int y, int c) { stones << QList<int>{x, y, c}; };
    }
    void click(int x, int y, Qt::MouseButton b = Qt::LeftButton) { goShowClick(*mng, x, y, b); }
};

TEST_F(VRGmBoardFixture, ClicksPlaceStonesOnlyWithAGame)
{
    click(3, 3);
    EXPECT_TRUE(stones.isEmpty()) << "no game on the board";
    mng->set_GmStart();
    click(3, 3);
    // The point is taken by now, so this click is refused. It must not use up the turn either: the
    // next accepted stone is still white.
    click(3, 3);
    mng->ShowCtrl_MouseDown(Qt::LeftButton, Qt::NoModifier, 1, 1);
    click(4, 4);
    EXPECT_EQ(stones, (QList<QList<int>>{{3, 3, 1}, {4, 4, 2}})) << "an occupied point and the margin do nothing";
    EXPECT_TRUE(mng->Ctrl_Show->codLayerVisible()) << "shown again on release";
    mng->set_GmOver();
    click(5, 5);
    EXPECT_EQ(stones.size(), 2);
}

TEST_F(VRGmBoardFixture, RightClickShowsTheColumnLetterUnskipped)
{
    panel.show();
    // Board points count from 0: column 8 is the ninth letter, I, which Go boards usually skip,
    // and row 15 is shown as 16.
    const QPoint px = goShowPixel(*mng, 8, 15);
    mng->ShowCtrl_MouseDown(Qt::RightButton, Qt::NoModifier, px.x(), px.y());
    ASSERT_TRUE(mng->Label_Hint);
    EXPECT_TRUE(mng->Label_Hint->isVisible());
    EXPECT_EQ(mng->Label_Hint->text(), QStringLiteral(" I , 16  "));
    EXPECT_TRUE(stones.isEmpty());
    // The hint lasts only while the right button is held.
    mng->ShowCtrl_MNGMouseUp(Qt::RightButton, Qt::NoModifier, px.x(), px.y());
    EXPECT_FALSE(mng->Label_Hint->isVisible());
}

TEST_F(VRGmBoardFixture, TakeBackAndPass)
{
    EXPECT_EQ(mng->game_Regret(), -1);
    EXPECT_FALSE(mng->go_PassOne()) << "no pass without a game";
    EXPECT_EQ(mng->get_NowStoneIndex(), 0);
    mng->set_GmStart();
    EXPECT_EQ(mng->game_Regret(), -1) << "nothing to take back";
    EXPECT_TRUE(mng->is_BlackStTurn());
    click(3, 3);
    EXPECT_TRUE(mng->go_PassOne());
    EXPECT_TRUE(mng->is_BlackStTurn());
    EXPECT_EQ(mng->get_NowStoneIndex(), 2);
    // The first call takes back the pass and the second the black stone. Both return 1, so the
    // result is not the number of moves left; -1 means nothing was taken back.
    EXPECT_EQ(mng->game_Regret(), 1);
    EXPECT_EQ(mng->game_Regret(), 1);
    EXPECT_TRUE(mng->is_BlackStTurn());
    EXPECT_EQ(mng->Logic_Board->get_StoneColor(3, 3), TKQGoBoard::COLOR_EMPTY);
}

TEST_F(VRGmBoardFixture, WhoMovesAfterALoadedGame)
{
    // The colour of the last move decides who is next, and a pass counts as a move. With no move
    // at all black begins, unless there is a handicap.
    struct Case
    {
        const char* what;
        int handicap;
        QList<TKQGoStone> moves;
        bool blackToMove;
    } cases[] = {
        {"black moved last", 0, {TKQGoStone(3, 3, 1)}, false},
        {"white moved last", 0, {TKQGoStone(3, 3, 1), TKQGoStone(15, 15, 2)}, true},
        {"white passed last", 0, {TKQGoStone(3, 3, 1), TKQGoStone(-1, -1, 2)}, true},
        {"handicap, no move", 4, {}, false},
        {"empty", 0, {}, true},
    };
    for (const Case& c : cases) {
        // All cases load into the same manager, so each load must replace the moves of the one
        // before.
        mng->ini_StonesInfo(19, c.handicap, c.moves);
        EXPECT_EQ(mng->is_BlackStTurn(), c.blackToMove) << c.what;
        EXPECT_EQ(mng->get_NowStoneIndex(), c.moves.size()) << c.what;
        EXPECT_TRUE(mng->is_InGaming()) << c.what;
    }
    mng->ini_StonesInfo(19, 0, {TKQGoStone(3, 3, 1), TKQGoStone(3, 4, 2)});
    const auto rec = mng->get_NowQPObj();
    EXPECT_EQ(rec->stone_id.size(), 2);
    EXPECT_EQ(rec->game_road, 19);
    EXPECT_EQ(rec->game_hate, 0);
}

TEST_F(VRGmBoardFixture, RecordTextWithSetupStones)
{
    // Board size 25 is refused with false, and no game is started.
    EXPECT_FALSE(mng->ini_StonesInfo(QStringLiteral("(;GM[1]SZ[25];B[aa])")));
    EXPECT_FALSE(mng->is_InGaming()) << "a refused text leaves the board alone";
    ASSERT_TRUE(mng->ini_StonesInfo(QStringLiteral("(;GM[1]SZ[19]AB[dd][pp])")));
    EXPECT_EQ(mng->Yd_index, 1);
    EXPECT_FALSE(mng->is_BlackStTurn()) << "white moves after setup stones";
    // The letters count from a = 0, so dd is point (3, 3). St_Index is 2 for the white and black
    // moves alone; the setup stone is not counted. Black moved last, so white is next.
    ASSERT_TRUE(mng->ini_StonesInfo(QStringLiteral("(;GM[1]SZ[13]AB[dd];W[jj];B[kk])")));
    EXPECT_EQ(mng->Go_Road, 13);
    EXPECT_EQ(mng->St_Index, 2);
    EXPECT_EQ(mng->Logic_Board->get_StoneColor(3, 3), TKQGoBoard::COLOR_BLACK);
    EXPECT_FALSE(mng->is_BlackStTurn());
}

} // namespace
