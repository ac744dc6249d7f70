// The pupil's lesson board driven by the teacher's commands: the free board, a record
// with setup stones and labels, the studies on both and the pupil's own copy.
#include "goroom/lesson/CKQGoStudyRMLookOnMng.h"
#include "roomkit/test_goshow_support.h"

#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

#include <QLabel>
#include <QWidget>

namespace {

// Catches the message texts that the lesson board would show in a dialog, so that a test can
// compare them without a window opening.
struct RecordingServices : TKQCoreDefaults
{
    QStringList shown;
    void Show_KQFMsgDlg(const QString& showstr) override { shown << showstr; }
};

// The board is declared last and so destroyed first, while the panel, the host and the services it
// was given still exist.
struct LessonFixture : ::testing::Test
{
    QWidget panel;
    TKQFakeShowHost host;
    RecordingServices services;
    std::unique_ptr<TKQGoStudyRMLookOnMng> mng;

    void SetUp() override
    {
        KQSetCoreServices(&services);
        panel.resize(540, 523);
        mng = std::make_unique<TKQGoStudyRMLookOnMng>(&panel, goShowRes(), 19);
        mng->set_Host(&host);
        mng->Is_SoundPlay = false;
    }
    void TearDown() override { KQSetCoreServices(nullptr); }
    // Counts the stones of both colours now on the board, setup stones included.
    int stones() const { return int(mng->Logic_Board->get_NowBoardStones().size()); }
};

// Three setup stones, two labels and three moves: the board shows 3 stones at the start and 6 at
// the end, as nothing is captured.
const char* kWithSetup = "(;SZ[19]AB[dd][pd]AW[dp]LB[qq:A][cc:B];W[pp];B[qd];W[oc])";

TEST_F(LessonFixture, RecordWithSetupAndLabelsStepsThroughItsStart)
{
    ASSERT_EQ(mng->load_SGFString(QString::fromLatin1(kWithSetup)), 1);
    EXPECT_EQ(mng->Now_Mod, 10);
    EXPECT_EQ(stones(), 3);
    EXPECT_EQ(mng->St_Marks.size(), 2) << "labels shown at the start";
    EXPECT_EQ(mng->go_Next(), 1);
    EXPECT_EQ(mng->St_Index, 1);
    EXPECT_TRUE(mng->St_Marks.isEmpty()) << "the first move removes the labels";
    EXPECT_EQ(mng->go_Pres(), 1);
    EXPECT_EQ(mng->St_Marks.size(), 2) << "back at the start the labels return";
    // Before the setup position lies one more state, the empty board. Stepping back into it
    // returns 1, and only the next attempt returns 0.
    EXPECT_EQ(mng->go_Pres(), 1);
    EXPECT_EQ(stones(), 0) << "one more step leaves an empty board";
    EXPECT_TRUE(mng->St_Marks.isEmpty());
    EXPECT_EQ(mng->go_Pres(), 0);
    EXPECT_EQ(mng->go_Next(), 1);
    EXPECT_EQ(stones(), 3);
    EXPECT_EQ(mng->St_Marks.size(), 2);
    EXPECT_EQ(mng->St_Index, 0) << "setup and labels come back as one step";

    // A number past the end stops at the last move, here 3, and a negative one is ignored.
    mng->go_ToNum(99);
    EXPECT_EQ(mng->St_Index, 3);
    EXPECT_EQ(stones(), 6);
    mng->go_ToNum(-1);
    EXPECT_EQ(mng->St_Index, 3);
    // Goes back to the empty board, not to the setup position with its 3 stones.
    mng->go_Start();
    EXPECT_EQ(stones(), 0);
}

TEST_F(LessonFixture, RecordWithoutSetupPlaysMoveOneFirst)
{
    ASSERT_EQ(mng->load_SGFString(QStringLiteral("(;SZ[13];B[dd];W[jj])")), 1);
    EXPECT_EQ(mng->Go_Road, 13);
    EXPECT_EQ(mng->go_Next(), 1);
    // Without setup there is no step for the start position, so the first call already plays a
    // move: dd, which is (3, 3) counted from zero.
    EXPECT_EQ(mng->St_Index, 1);
    EXPECT_EQ(mng->Logic_Board->get_StoneColor(3, 3), 1);
}

TEST_F(LessonFixture, RejectedRecordGivesAnEmptyFreeBoardAndTheMessage)
{
    // A stone is placed first, so that the empty board afterwards proves it was cleared.
    mng->add_Stone(3, 3, 1, true);
    EXPECT_EQ(mng->load_SGFString(QStringLiteral("(;SZ[9]")), -1);
    EXPECT_EQ(mng->Now_Mod, 12);
    EXPECT_EQ(stones(), 0);
    ASSERT_EQ(services.shown.size(), 1);
    EXPECT_EQ(services.shown[0], KQLang().ERR_SGFERROR + QStringLiteral("\nThe record is too short."));
}

TEST_F(LessonFixture, FreeBoardStudyAndThePupilsCopy)
{
    const bool turn = mng->Is_BlackTurn;
    mng->add_Stone(3, 3, 1, true);
    mng->add_Stone(15, 15, 1, true);
    EXPECT_EQ(mng->Is_BlackTurn, turn) << "the teacher's stones carry their colour";
    mng->add_Stone(15, 3, 2, true);
    mng->add_CNMark(9, 9, QLatin1Char('x'));
    EXPECT_EQ(mng->SgPlay_Marks.size(), 1);
    std::unique_ptr<TKQGoSGFInfo> copy = mng->get_NowStudyDlgSgfObj();
    ASSERT_TRUE(copy);
    // On the free board the copy holds the teacher's three stones as moves, with no setup stones.
    EXPECT_EQ(copy->stone_id.size(), 3);
    EXPECT_TRUE(copy->add_stones.isEmpty());

    const QList<TKQGoStone> before = mng->Logic_Board->get_NowBoardStones();
    mng->set_ToStudyPlay();
    EXPECT_EQ(mng->Now_Mod, 13);
    mng->add_Stone(4, 4, 2, true);
    mng->add_Stone(5, 5, 1, true);
    copy = mng->get_NowStudyDlgSgfObj();
    // During a study the position it began from becomes the copy's setup, 3 stones, and only the 2
    // stones added since are its moves.
    EXPECT_EQ(copy->add_stones.size(), 3);
    EXPECT_EQ(copy->stone_id.size(), 2);
    // Stepping back here moves within the study, from its second stone to its first; the free
    // board underneath is untouched and returns whole.
    EXPECT_EQ(mng->go_Pres(), 1);
    EXPECT_EQ(mng->Play_Index, 1);
    mng->set_ToStudyOnly();
    EXPECT_EQ(mng->Now_Mod, 12);
    EXPECT_EQ(mng->Logic_Board->get_NowBoardStones(), before);
    EXPECT_EQ(mng->get_NowStoneIndex(), 3);

    EXPECT_EQ(mng->go_Pres(), 1);
    EXPECT_EQ(mng->get_NowStoneIndex(), 2);
    mng->go_Start();
    EXPECT_EQ(stones(), 0);
    EXPECT_EQ(mng->go_Pres(), 0);
}

TEST_F(LessonFixture, RecordStudyLeavesTheReplayedPosition)
{
    ASSERT_EQ(mng->load_SGFString(QString::fromLatin1(kWithSetup)), 1);
    // Move 2 on top of 3 setup stones makes 5 stones, which the study's copy takes as its setup.
    mng->go_ToNum(2);
    mng->set_ToStudyPlay();
    EXPECT_EQ(mng->Now_Mod, 11);
    mng->add_Stone(10, 10, 2, true);
    std::unique_ptr<TKQGoSGFInfo> copy = mng->get_NowStudyDlgSgfObj();
    EXPECT_EQ(copy->add_stones.size(), 5);
    EXPECT_EQ(copy->stone_id.size(), 1);
    mng->set_ToStudyOnly();
    EXPECT_EQ(mng->Now_Mod, 10);
    EXPECT_EQ(mng->St_Index, 2);
    EXPECT_EQ(stones(), 5);
    // Outside the study the copy has all 3 moves of the record, though only 2 have been replayed.
    EXPECT_EQ(mng->get_NowStudyDlgSgfObj()->stone_id.size(), 3) << "a copy of the record";
}

TEST_F(LessonFixture, RightClickAsksForCoordinates)
{
    // A child widget counts as visible only while its parent is shown, so without this the hint
    // check could not succeed.
    panel.show();
    goShowClick(*mng, 2, 3, Qt::LeftButton);
    EXPECT_FALSE(mng->Label_Hint->isVisible());
    const QPoint px = goShowPixel(*mng, 2, 3);
    mng->ShowCtrl_MouseDown(Qt::RightButton, Qt::NoModifier, px.x(), px.y());
    EXPECT_TRUE(mng->Label_Hint->isVisible());
    // Column 2 is the letter C and row 3 the number 4, since the board counts from zero and the
    // hint from A and 1.
    EXPECT_EQ(mng->Label_Hint->text(), QStringLiteral(" C , 4  "));
    EXPECT_EQ(stones(), 0) << "the pupil's clicks change nothing";
}

} // namespace
