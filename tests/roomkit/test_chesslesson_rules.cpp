// The rules of the chess lesson boards that need no board: letter marks, the recorded
// codes of the teacher's operations and the teacher room's buttons by mode.
#include "roomkit/lesson/CKQChessLessonRules.h"

#include <gtest/gtest.h>

using namespace KQScl;

TEST(ChessLessonRules, MarkLettersAndRecordCodes)
{
    // Index 0 to 25 gives A to Z; one step outside on either side gives an empty text.
    EXPECT_EQ(markText(0), "A");
    EXPECT_EQ(markText(25), "Z");
    EXPECT_TRUE(markText(26).isEmpty());
    EXPECT_TRUE(markText(-1).isEmpty());
    Op op{};
    EXPECT_EQ(recordCode(Op::CLBD), 1001);
    EXPECT_EQ(recordCode(Op::STDED), 1017);
    EXPECT_TRUE(opOfRecordCode(1014, op));
    EXPECT_EQ(op, Op::GOSTEP);
    // The initial state has a code of its own that is no operation. 1018 is the first number after
    // the last operation, STDED at 1017.
    EXPECT_FALSE(opOfRecordCode(RecIni, op));
    EXPECT_FALSE(opOfRecordCode(1018, op));
    // studyOf and playOf translate between a play mode and its study mode. A mode without such a
    // partner, like SCLMD_CBDADD, comes back unchanged.
    EXPECT_EQ(studyOf(SCLMD_QPPLAY), SCLMD_QPSTUDY);
    EXPECT_EQ(playOf(SCLMD_CBDSTUDY), SCLMD_CBDPLAY);
    EXPECT_EQ(studyOf(SCLMD_CBDADD), SCLMD_CBDADD);
}

TEST(ChessLessonRules, ButtonsByMode)
{
    // The mode and the checked flag go in, the rest is expected. addPieces, navForward and navBack
    // each stand for two or three buttons that switch together.
    struct Row
    {
        qint32 mode;
        bool checked;
        bool addCheck, addMark, addPieces, navForward, navBack, study, restore, clearMark, uncheck;
    };
    // In these rows going forward is possible only in SCLMD_QPPLAY, play modes offer study, study
    // modes offer restore, and marks need the checked flag.
    const Row rows[] = {
        {SCLMD_NONE, false, true, false, false, false, false, false, false, true, true},
        {SCLMD_CBDADD, true, true, true, true, false, true, false, false, true, false},
        {SCLMD_CBDPLAY, false, false, false, false, false, true, true, false, false, false},
        {SCLMD_NBDPLAY, false, false, false, false, false, true, true, false, false, false},
        {SCLMD_QPPLAY, false, false, false, false, true, true, true, false, false, false},
        {SCLMD_NBDSTUDY, false, true, false, false, false, true, false, true, true, false},
        {SCLMD_QPSTUDY, true, true, true, false, false, true, false, true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        const Buttons b = buttonsFor(r.mode, r.checked);
        EXPECT_EQ(b.addCheck, r.addCheck);
        EXPECT_EQ(b.addMark, r.addMark);
        EXPECT_EQ(b.addRed && b.addBlack, r.addPieces);
        EXPECT_EQ(b.goNext && b.goNext5 && b.goEnd, r.navForward);
        EXPECT_EQ(b.goPres && b.goPres5 && b.goStart, r.navBack);
        EXPECT_EQ(b.study, r.study);
        EXPECT_EQ(b.restore, r.restore);
        EXPECT_EQ(b.clearMark, r.clearMark);
        EXPECT_EQ(b.uncheckAdd, r.uncheck);
        // These three stay enabled in each row, whatever the mode.
        EXPECT_TRUE(b.newBoard && b.loadRecord && b.clearBoard);
    }
}
