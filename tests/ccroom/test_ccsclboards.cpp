// The Chinese-chess lesson boards: the cases both chess games' lesson boards pass alike
// (support/KQChessLessonBoardCases.h), what the teacher's board sends for each operation,
// the pupil's board following the teacher's after each of them, and the rebuild on entry.
#include "ccroom/lesson/CKQCCSclMng.h"
#include "support/KQChessLessonBoardCases.h"
#include "test_ccboard_support.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using KQScl::Op;

// Builds the record text that both the loads and the expected messages are taken from. The step
// that loads a record compares the relayed LDQP value with this text character for character, so
// the same moves must give the same text on every call. The player name al is checked again in
// StudyDialogRecordByMode.
QString recordText(const TKQCCMovPsList& moves, const TKQCCMarkList& marks = {})
{
    TKQCCQiPu qp(nullptr);
    qp.game_red = QStringLiteral("al");
    qp.game_black = QStringLiteral("bo");
    qp.set_StepList(&moves);
    qp.set_AddMarkList(&marks);
    return qp.get_SaveQiPuString();
}

// Seven moves, red and black in turn, none of them a capture. The length is built into the
// expected indexes of lessonSteps: forward one gives 1, five more give 6, the end is 7 and back
// one is 6 again. Adding or removing a move here changes those numbers.
const TKQCCMovPsList kRecord = {{QPoint(1, 7), QPoint(4, 7)}, {QPoint(1, 0), QPoint(2, 2)},
                                {QPoint(1, 9), QPoint(2, 7)}, {QPoint(0, 0), QPoint(1, 0)},
                                {QPoint(0, 9), QPoint(1, 9)}, {QPoint(7, 0), QPoint(6, 2)},
                                {QPoint(7, 9), QPoint(6, 7)}};

// True when no pixel has any alpha. An image without pixels also counts as empty, so a test that
// expects a wiped layer must first see that something was drawn on it.
bool layerEmpty(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0)
                return false;
    return true;
}

// What the shared lesson cases take from Chinese chess.
struct KQCCLessonGame
{
    using Teacher = TKQCCSCLMng;
    using Pupil = TKQCCSclLkOnMng;
    using Board = TKQCCSclBoard;
    static constexpr int Files = KQCC_FILES;
    static constexpr int Ranks = KQCC_RANKS;
    // A small language text with the messages these boards can show. RecordFilesAndBadTexts counts
    // the text "Bad record." in the window's messages, so the wording must stay the same in both
    // places.
    static QString lang()
    {
        return QStringLiteral("[MSG]\nMSG_CCKINGMUSTBE=A king is missing.\n"
                              "MSG_CCKINGCNOTFCIN=Kings face.\n[ERRORMSG]\nERR_CCHSADSTPOS=Not "
                              "there.\nERR_SGFERROR=Bad record.\n");
    }
    static std::unique_ptr<QWidget> panel() { return ccPanel(500, 600); }
    static TKQGoResourceMIX* res() { return ccShowRes(); }
    // Prepares a board for a test: no sounds, and the board size worked out without a window event
    // having to do it.
    static void quiet(TKQCCSclBoard& b)
    {
        b.set_IsPlaySound(false);
        b.to_ResizeBdSize();
    }
    static void click(TKQCCSCLMng& t, const QPoint& p) { t.click_BoardPoint(p); }
    // Chinese-chess moves need no conversion, so the list itself is returned. It is a reference,
    // so the list passed in must live as long as the result is used.
    static const TKQCCMovPsList& moves(const TKQCCMovPsList& l) { return l; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(CCSclBoards, KQChessLessonBoardCase, KQCCLessonGame);

struct Lesson : TKQChessLesson<KQCCLessonGame>
{
    // Sets up one piece as a teacher would: choose the piece, which has no position yet, then
    // click the point. Choosing must succeed even for a piece that the board then refuses at the
    // click, as with the black king on 0 0. A failed ASSERT leaves this helper before the click
    // but does not end the caller.
    void put(int x, int y, qint32 type, qint32 col)
    {
        ASSERT_TRUE(teacher.set_AddToBoardStone(CSCCStone(type, KQCC_NOPOS(), col)));
        teacher.add_mode = KQScl::SCLADD_STONE;
        click(x, y);
    }
};

void expectSame(const TKQCCSclBoard& t, const TKQCCSclBoard& p, const std::string& step)
{
    kqExpectSameLesson<KQCCLessonGame>(t, p, step);
}

using Step = TKQChessLessonStep<Lesson>;

// One lesson as a script: every teacher operation, what it sends and the mode after it.
const std::vector<Step>& lessonSteps()
{
    // The steps build on each other: each starts from the board and mode the one before it left,
    // so a step put in between shifts what the later ones must expect. Mode -1 is the empty board.
    // CBADST carries x, y, colour and type, so a red chariot on 0 5 is "0 5 1 5" and a black king
    // on 4 0 is "4 0 2 1". After GOPRES, -1 stands where no record is loaded; within a record the
    // value is the move index reached.
    static const std::vector<Step> steps = {
        {"clear an empty board", [](Lesson& l) { EXPECT_FALSE(l.teacher.set_ClrBoardAll()); }, {}, -1},
        {"record forward without a record", [](Lesson& l) { EXPECT_FALSE(l.teacher.doqp_goNext()); }, {}, -1},
        {"new board", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_NewBoardAll()); }, {"NBPYMD"}, 4},
        {"set-up refused outside the empty board",
         [](Lesson& l) { EXPECT_FALSE(l.teacher.set_MoadToAdd(true)); },
         {},
         4},
        {"select and move", [](Lesson& l) { l.click(1, 7), l.click(4, 7); }, {"GOSTEP 1 7 4 7"}, 4},
        {"a refused move sends nothing", [](Lesson& l) { l.click(1, 0), l.click(1, 5); }, {}, 4},
        {"black answers", [](Lesson& l) { l.click(1, 0), l.click(2, 2); }, {"GOSTEP 1 0 2 2"}, 4},
        {"study begins", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_ToStudy(true)); }, {"STDBG"}, 5},
        {"a mark in the study",
         [](Lesson& l) {
             // Adding is allowed here although it was refused in mode 4, and the mode stays 5: in
             // a study it is a switch, not a mode of its own.
             EXPECT_TRUE(l.teacher.set_MoadToAdd(true));
             l.teacher.add_mode = KQScl::SCLADD_MARK;
             l.click(4, 4);
         },
         {"CBADMK A 4 4"},
         5},
        {"a study move removes the marks",
         [](Lesson& l) {
             // Adding must be switched off first, or the two clicks would not play a move. The
             // move is sent before the CLMK that removes the marks.
             EXPECT_TRUE(l.teacher.set_MoadToAdd(false));
             l.click(1, 9), l.click(2, 7);
         },
         {"GOSTEP 1 9 2 7", "CLMK"},
         5},
        {"another study move", [](Lesson& l) { l.click(0, 0), l.click(1, 0); }, {"GOSTEP 0 0 1 0"}, 5},
        {"back one in the study", [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goPres()); }, {"GOPRES -1"}, 5},
        {"study ends and takes its moves back",
         [](Lesson& l) { EXPECT_TRUE(l.teacher.set_ToStudy(false)); },
         {"STDED"},
         4},
        {"back five in play", [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goPres5()); }, {"GOPRES5 -1"}, 4},
        {"back again with no move", [](Lesson& l) { EXPECT_FALSE(l.teacher.doqp_goPres()); }, {}, 4},
        {"clear", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_ClrBoardAll()); }, {"CLBD"}, -1},
        {"set-up begins", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_MoadToAdd(true)); }, {"CBADMD"}, 1},
        {"a red king", [](Lesson& l) { l.put(4, 9, KQCC_JIANG, KQCC_COL_RED); }, {"CBADST 4 9 1 1"}, 1},
        {"a piece where it may not stand", [](Lesson& l) { l.put(0, 0, KQCC_JIANG, KQCC_COL_BLACK); }, {}, 1},
        {"leaving with a king missing", [](Lesson& l) { EXPECT_FALSE(l.teacher.set_MoadToAdd(false)); }, {}, 1},
        {"a black king facing the red one",
         [](Lesson& l) { l.put(4, 0, KQCC_JIANG, KQCC_COL_BLACK); },
         {"CBADST 4 0 2 1"},
         1},
        {"leaving with facing kings", [](Lesson& l) { EXPECT_FALSE(l.teacher.set_MoadToAdd(false)); }, {}, 1},
        {"back one takes the black king away",
         [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goPres()); },
         {"GOPRES -1"},
         1},
        {"the black king aside and a red chariot",
         [](Lesson& l) {
             // The step before took back the black king alone, so the red one still stands on 4 9.
             // With the black king on file 3 the two no longer face each other, and the set-up can
             // be left.
             l.put(3, 0, KQCC_JIANG, KQCC_COL_BLACK);
             l.put(0, 5, KQCC_CHE, KQCC_COL_RED);
         },
         {"CBADST 3 0 2 1", "CBADST 0 5 1 5"},
         1},
        {"a set-up mark",
         [](Lesson& l) {
             // This mark is still there when play begins; the first move from the set-up is what
             // removes it, with a CLMK after the GOSTEP.
             l.teacher.add_mode = KQScl::SCLADD_MARK;
             l.click(0, 0);
         },
         {"CBADMK A 0 0"},
         1},
        {"play from the set-up", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_MoadToAdd(false)); }, {"CBPYMD"}, 2},
        {"the first move removes the set-up marks",
         [](Lesson& l) { l.click(0, 5), l.click(3, 5); },
         {"GOSTEP 0 5 3 5", "CLMK"},
         2},
        {"load a record",
         [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_LoadFromString(recordText(kRecord), true)); },
         {"LDQP " + recordText(kRecord)},
         6},
        {"forward one", [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goNext()); }, {"GONEXT 1"}, 6},
        {"forward five", [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goNext5()); }, {"GONEXT5 6"}, 6},
        {"clicks in record mode do nothing", [](Lesson& l) { l.click(0, 9), l.click(0, 8); }, {}, 6},
        {"to the end", [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goEnd()); }, {"GOEND 7"}, 6},
        {"forward at the end", [](Lesson& l) { EXPECT_FALSE(l.teacher.doqp_goNext()); }, {}, 6},
        {"back one in the record", [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goPres()); }, {"GOPRES 6"}, 6},
        {"study from the record", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_ToStudy(true)); }, {"STDBG"}, 7},
        {"a study move from the record", [](Lesson& l) { l.click(4, 7), l.click(4, 3); }, {"GOSTEP 4 7 4 3"}, 7},
        {"back to the start of the study", [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goStart()); }, {"GOSTART 6"}, 7},
        {"the study ends", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_ToStudy(false)); }, {"STDED"}, 6},
        {"record start", [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goStart()); }, {"GOSTART 0"}, 6},
        {"back at the start", [](Lesson& l) { EXPECT_FALSE(l.teacher.doqp_goPres()); }, {}, 6},
    };
    return steps;
}

} // namespace

TEST(CCSclBoards, TeacherSendsAndThePupilFollows)
{
    Lesson l;
    // One lesson serves the whole script, so after a first failing step the later failures may be
    // no more than its consequences.
    kqPlayLesson(l, lessonSteps());
}

TEST(CCSclBoards, BlackAtTheBottomActsOnTheMirroredPoint)
{
    Lesson l;
    l.teacher.set_IsRedDown(false);
    l.teacher.set_MoadToAdd(true);
    ASSERT_TRUE(l.teacher.set_AddToBoardStone(CSCCStone(KQCC_CHE, KQCC_NOPOS(), KQCC_COL_BLACK)));
    l.teacher.add_mode = KQScl::SCLADD_STONE;
    l.sent.clear();
    // The pixel is that of the drawn point 0 0. With black at the bottom it means the board point
    // 8-0, 9-0, so the message must say 8 9. What is sent is the board's own point, whichever way
    // round the teacher looks at it. The mouse handler is used because click_BoardPoint takes a
    // point and would skip this conversion.
    const QPoint px = ccPixel(l.teacher, 0, 0);
    l.teacher.do_BoardMouseDown(Qt::LeftButton, px.x(), px.y());
    EXPECT_EQ(l.sent, QStringList({"CBADST 8 9 2 5"}));
    // A right click only shows the coordinates.
    l.sent.clear();
    l.teacher.do_BoardMouseDown(Qt::RightButton, px.x(), px.y());
    EXPECT_TRUE(l.sent.isEmpty());
}

TEST(CCSclBoards, ClearNewAndLoadWipeTheDrawnMarks)
{
    const std::vector<std::pair<const char*, std::function<void(TKQCCSclBoard&)>>> resets = {
        {"clear", [](TKQCCSclBoard& b) { b.set_ClrBoardAll(); }},
        {"new", [](TKQCCSclBoard& b) { b.set_NewBoardAll(); }},
        {"load", [](TKQCCSclBoard& b) { b.doqp_LoadFromString(recordText(kRecord), false); }},
    };
    for (const auto& [what, reset] : resets) {
        SCOPED_TRACE(what);
        // A fresh lesson for each reset, so that no reset finds a layer already wiped by the one
        // before.
        Lesson l;
        l.teacher.set_MoadToAdd(true);
        l.teacher.add_mode = KQScl::SCLADD_MARK;
        l.click(2, 2);
        // Shows that the teacher's mark reached the pupil's board and was drawn there. Without
        // this the check for an empty layer would also pass if nothing had ever been painted.
        ASSERT_FALSE(layerEmpty(l.pupil.paint_ctrl->chrMarkLayer()));
        // Called on the pupil's board directly, so the wiping is tested in the board itself and
        // not through a relayed operation.
        reset(l.pupil);
        EXPECT_TRUE(l.pupil.Add_Marks.isEmpty());
        EXPECT_TRUE(layerEmpty(l.pupil.paint_ctrl->chrMarkLayer()));
    }
}

TEST(CCSclBoards, RebuildOnEntrySendsNothingAndBothBoardsAgree)
{
    // A study state: set-up with a mark, two play moves, one study move with a mark.
    const TKQCCStoneList setup = {
        CSCCStone(KQCC_JIANG, QPoint(4, 9), KQCC_COL_RED), CSCCStone(KQCC_JIANG, QPoint(3, 0), KQCC_COL_BLACK),
        CSCCStone(KQCC_CHE, QPoint(0, 5), KQCC_COL_RED), CSCCStone(KQCC_CHE, QPoint(8, 3), KQCC_COL_BLACK)};
    const TKQCCMarkList marks = {{QPoint(1, 1), "A"}};
    const TKQCCMovPsList play = {{QPoint(0, 5), QPoint(0, 4)}, {QPoint(8, 3), QPoint(8, 4)}};
    // The study move goes on with the red chariot of the set-up: 0 5 to 0 4 in play, then 0 4 to 0
    // 1 in the study.
    const TKQCCMovPsList study = {{QPoint(0, 4), QPoint(0, 1)}};
    const TKQCCMarkList stdmarks = {{QPoint(5, 5), "A"}};
    struct Entry
    {
        const char* what;
        qint32 mode;
        QString record;
        qint32 index;
        // The expected indexes are -1 where the mode does not use them. In a study from the set-up
        // wantStudy is 1, for the one study move; in the study from the record it is 0, as that
        // entry is given none.
        qint32 wantMode, wantIndex, wantStudy;
        int wantMarks;
    };
    // The number of marks tells which list a mode takes: set-up shows the set-up's mark, both
    // studies show the study's mark, and the play and record modes show none. Mode 9 must leave
    // the empty board although stones, marks and moves are passed with it.
    const std::vector<Entry> entries = {
        {"set-up", 1, {}, -1, 1, -1, -1, 1},
        {"play from the set-up", 2, {}, -1, 2, 0, -1, 0},
        {"study from the set-up", 3, {}, -1, 3, 0, 1, 1},
        {"play from the opening", 4, {}, -1, 4, -1, -1, 0},
        {"record at move 5", 6, recordText(kRecord), 5, 6, 5, -1, 0},
        {"study from the record", 7, recordText(kRecord), 3, 7, 3, 0, 1},
        {"a mode that is none", 9, {}, -1, -1, -1, -1, 0},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.what);
        Lesson l;
        // The moves in play belong to the set-up's pieces, so play from the opening gets the first
        // two moves of the record instead. The conditional yields a temporary list, which the
        // const reference keeps alive until the end of the loop body.
        const TKQCCMovPsList& pl = e.mode == 4 ? kRecord.mid(0, 2) : play;
        const TKQCCMovPsList st = e.mode == 7 ? TKQCCMovPsList{} : study;
        l.teacher.NtIni_Mng_ALL(e.mode, e.record, e.index, setup, marks, pl, st, stdmarks);
        // Checked before the pupil's board is built: a teacher's board that relayed its own
        // rebuild would already have changed the pupil's.
        EXPECT_TRUE(l.sent.isEmpty()) << l.sent.join(", ").toStdString();
        l.pupil.NtIni_Mng_ALL(e.mode, e.record, e.index, setup, marks, pl, st, stdmarks);
        EXPECT_EQ(l.teacher.Mng_Mode, e.wantMode);
        EXPECT_EQ(l.teacher.Index_QPStep, e.wantIndex);
        EXPECT_EQ(l.teacher.Index_StdStep, e.wantStudy);
        EXPECT_EQ(l.teacher.Add_Marks.size(), e.wantMarks);
        expectSame(l.teacher, l.pupil, e.what);
    }
}

TEST(CCSclBoards, RecordFilesAndBadTexts)
{
    Lesson l;
    QTemporaryDir dir;
    const QString tiny = dir.filePath("tiny.ccf"), good = dir.filePath("good.ccf");
    {
        QFile f(tiny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<a>12345");
        QFile g(good);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // The file starts with the UTF-8 byte order mark, which loading has to accept in front of
        // the record. Both files are closed, and so written out, at the end of this block, before
        // anything loads them.
        g.write("\xEF\xBB\xBF" + recordText(kRecord).toUtf8());
    }
    // Gives the board a mode of its own, 4, so that a failed load which reset the board would be
    // seen.
    l.teacher.set_NewBoardAll();
    l.sent.clear();
    EXPECT_FALSE(l.teacher.doqp_LoadFromFile(tiny));
    EXPECT_FALSE(l.teacher.doqp_LoadFromFile(dir.filePath("none.ccf")));
    EXPECT_FALSE(l.teacher.doqp_LoadFromString("<not a record", true));
    EXPECT_TRUE(l.sent.isEmpty());
    EXPECT_EQ(l.teacher.Mng_Mode, 4);
    // Each of the three failures tells the user once, the file that does not exist included.
    EXPECT_EQ(l.win.messages.count("Bad record."), 3);
    EXPECT_TRUE(l.teacher.doqp_LoadFromFile(good));
    EXPECT_EQ(l.teacher.Mng_Mode, 6);
    expectSame(l.teacher, l.pupil, "loaded");
    // Relayed values that are short or no numbers change nothing in a record either.
    EXPECT_FALSE(l.pupil.apply_Op(Op::GOSTEP, {"1", "x", "4", "7"}));
    // CBADST needs four values and gets one; it must be refused before a missing value is read.
    EXPECT_FALSE(l.pupil.apply_Op(Op::CBADST, {"1"}));
    EXPECT_FALSE(l.pupil.apply_Op(Op::CBADMK, {}));
    expectSame(l.teacher, l.pupil, "bad values");
}

TEST(CCSclBoards, StudyDialogRecordByMode)
{
    Lesson l;
    l.teacher.doqp_LoadFromString(recordText(kRecord), true);
    l.teacher.doqp_goNext5();
    l.teacher.set_ToStudy(true);
    // Five moves of the record have been played, so it is black's turn and the chariot on 8 0 may
    // move.
    l.click(8, 0), l.click(8, 1);
    TKQCCQiPu got(nullptr);
    ASSERT_GE(got.loadFromString(l.teacher.get_NowStdyDlgQPString()), 0);
    EXPECT_EQ(got.game_red, "al");
    // The text starts from the position where the study began: all 32 pieces as set-up stones,
    // since nothing was captured, and the one study move after them. The five record moves are not
    // repeated as moves.
    EXPECT_EQ(got.stone_id.size(), 1);
    EXPECT_EQ(got.add_stones.size(), 32);
    EXPECT_EQ(l.pupil.get_NowStdyDlgQPString().toStdString(), l.teacher.get_NowStdyDlgQPString().toStdString());
}
