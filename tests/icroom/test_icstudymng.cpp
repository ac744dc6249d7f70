// The chess record-study board manager and study window: what both chess games share
// (the typed cases of support/KQChessStudyCases.h), the PGN text built from the replayed
// moves (also for a record that came with a PGN text), a study line that returns to the
// record position, study moves with and without promotion, marks with black at the
// bottom, the study position as a board diagram and the window on a live game.
#include "icroom/records/CDlgIChsQPStudy.h"
#include "icroom/records/CKQICQPStudyMng.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChessStudyCases.h"
#include "support/KQShot.h"
#include "test_icboard_support.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

TKQICQiPu record(const QList<KQIC_MOVPOS>& moves)
{
    TKQICQiPu qp;
    qp.game_white = QStringLiteral("w");
    qp.game_black = QStringLiteral("b");
    qp.set_StepList(&moves);
    return qp;
}

const QList<KQIC_MOVPOS> kSix = {icMove("e2", "e4"), icMove("e7", "e5"), icMove("g1", "f3"),
                                 icMove("b8", "c6"), icMove("f1", "c4"), icMove("g8", "f6")};

struct Fixture
{
    Fixture() : panel(icPanel(600, 600)), mng(panel.get(), icShowRes()) { mng.set_StoneSoundAffect(false); }
    std::unique_ptr<QWidget> panel;
    TKQICQPStudyMng mng;
};

// The chess game of the shared study cases.
struct KQICStudyGame
{
    using Mng = TKQICQPStudyMng;
    using Dlg = TDlgIChsQPStudy;
    using Record = TKQICQiPu;
    static constexpr int Moves = 6;
    static TKQGoResourceMIX* res() { return icShowRes(); }
    static std::unique_ptr<QWidget> panel() { return icPanel(600, 600); }
    static TKQICQiPu record(int n) { return ::record(kSix.mid(0, n)); }
    static QPoint markPoint(int i) { return QPoint(i % 8, i / 8 % 8); }
    static constexpr const char* MenuLang = "[CAPTION]\nCAP_ICHSST_WG=King\nCAP_ICHSST_WH=Queen\nCAP_ICHSST_BG=Pawn\n";
    static std::vector<KQStudyMenuCase> menuCases()
    {
        return {
            {"PPMenu_AddWtSt", "MN_Wt_King", "  King", KQIC_WHITE, KQIC_KING, 6},
            {"PPMenu_AddWtSt", "MN_Wt_Pawn", "  Pawn", KQIC_WHITE, KQIC_PAWN, 6},
            {"PPMenu_AddBkSt", "MN_BK_Queen", "  Queen", KQIC_BLACK, KQIC_QUEEN, 6},
        };
    }
    static QPushButton* firstAdd(const Dlg& d) { return d.Btn_AddWhiteStone; }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(ICStudy, KQChessStudyCase, KQICStudyGame);

TEST(ICStudyMng, PgnTextHoldsTheMovesForEveryLoad)
{
    Fixture f;
    TKQICQiPu qp = record(kSix.mid(0, 2));
    qp.pgn_filecont = QStringLiteral("[Event \"old\"]\n\n1. ? ? *\n");
    ASSERT_TRUE(f.mng.Load_QPObject(&qp, false));
    EXPECT_TRUE(f.mng.Manul_Chs.pgn_filecont.contains(QRegularExpression(QStringLiteral("1\\. e4\\s+e5 "))))
        << f.mng.Manul_Chs.pgn_filecont.toStdString();
    ASSERT_TRUE(f.mng.Load_QPString(record(kSix.mid(0, 3)).get_SaveQiPuString(), true));
    EXPECT_TRUE(f.mng.Manul_Chs.pgn_filecont.contains(QRegularExpression(QStringLiteral("1\\. e4\\s+e5\\s+2\\. Nf3"))))
        << f.mng.Manul_Chs.pgn_filecont.toStdString();
}

TEST(ICStudyMng, StudyLineReturnsToTheRecordPosition)
{
    Fixture f;
    const TKQICQiPu qp = record(kSix);
    ASSERT_TRUE(f.mng.Load_QPObject(&qp, false));
    f.mng.doqp_QP_goJump(2);
    ASSERT_TRUE(f.mng.do_BeginStudy());
    EXPECT_EQ(f.mng.Mng_Mode, TKQICQPStudyMng::ModeStudy);
    f.mng.click_BoardSquare(icSq("d2"));
    f.mng.click_BoardSquare(icSq("d4"));
    f.mng.click_BoardSquare(icSq("e5"));
    f.mng.click_BoardSquare(icSq("d4"));
    ASSERT_EQ(f.mng.St_AddMoves.size(), 2);
    EXPECT_EQ(f.mng.St_AddMoves[0].pwn_chg, -1) << "a move without promotion stores -1";
    EXPECT_EQ(f.mng.Index_StdStep, 2);
    // The study line as a diagram: the position where it began, its moves.
    const TKQZerinSmcDgm d = f.mng.get_NowScmDgm(QStringLiteral("me"));
    TKQICQiPu back;
    ASSERT_EQ(back.loadFromString(d.sdgm_qpinfo), TKQICQiPu::LOAD_OK);
    EXPECT_EQ(back.stone_id.size(), 2);
    EXPECT_EQ(back.add_stones.size(), 32);
    ASSERT_TRUE(f.mng.do_EndStudy());
    EXPECT_EQ(f.mng.Mng_Mode, TKQICQPStudyMng::ModeRecord);
    EXPECT_EQ(f.mng.Index_QPStep, 2);
    EXPECT_EQ(f.mng.get_NowStoneIndex(), 2);
    EXPECT_FALSE(f.mng.do_EndStudy());
}

TEST(ICStudyMng, StudyPromotionStoresItsCode)
{
    Fixture f;
    // White pawn a7 with the a8 square free, kings apart.
    QList<KQIC_Stone> setup = {
        {KQIC_KING, icSq("e1"), KQIC_WHITE}, {KQIC_KING, icSq("h8"), KQIC_BLACK}, {KQIC_PAWN, icSq("a7"), KQIC_WHITE}};
    TKQICQiPu qp;
    qp.set_AddStList(&setup);
    ASSERT_TRUE(f.mng.Load_QPObject(&qp, true));
    ASSERT_TRUE(f.mng.do_BeginStudy());
    f.mng.choosePawnChange = [](int) { return KQIC_KNIGHT; };
    f.mng.click_BoardSquare(icSq("a7"));
    f.mng.click_BoardSquare(icSq("a8"));
    ASSERT_EQ(f.mng.St_AddMoves.size(), 1);
    EXPECT_EQ(f.mng.St_AddMoves[0].pwn_chg, 12);
}

// A letter mark with black at the bottom lands on the flipped square.
TEST(ICStudyMng, MarksWithBlackAtTheBottom)
{
    Fixture f;
    const TKQICQiPu qp = record(kSix);
    ASSERT_TRUE(f.mng.Load_QPObject(&qp, true));
    ASSERT_TRUE(f.mng.do_BeginStudy());
    f.mng.add_mode = TKQICQPStudyMng::AddLetter;
    f.mng.set_IsWhiteDown(false);
    const int u = f.mng.paint_ctrl->ST_UnitSz;
    f.mng.ShowCtrl_StdMouseDown(Qt::LeftButton, u / 2, u / 2);
    ASSERT_EQ(f.mng.Add_Marks.size(), 1);
    EXPECT_EQ(f.mng.Add_Marks[0].mk_pos, QPoint(7, 7));
    f.mng.ShowCtrl_StdMouseDown(Qt::RightButton, u / 2, u / 2);
    EXPECT_EQ(f.mng.Add_Marks.size(), 1) << "only the left button marks";
}

// The study window on a game: a study line and back, a watched take-back waiting for the
// study to end, live moves appended with their promotion code, and a composed position
// refused while a king is missing.
TEST(ICStudyDialog, StudiesTheGameAndRefusesAPositionWithoutKings)
{
    TKQStandInMainWindow win{QStringLiteral("[MSG]\nMSG_ICKINGMUSTBE=A king is missing.\n")};
    win.resources = icShowRes();
    TDlgIChsQPStudy dlg;
    const TKQICQiPu qp = record(kSix);
    dlg.ini_QUInfo(&qp, true);
    EXPECT_EQ(dlg.manager()->Index_QPStep, 6);
    EXPECT_TRUE(dlg.Btn_Study->isEnabled());
    EXPECT_FALSE(dlg.Btn_Restore->isEnabled());
    dlg.Btn_Study->click();
    EXPECT_EQ(dlg.manager()->Mng_Mode, TKQICQPStudyMng::ModeStudy);
    EXPECT_TRUE(dlg.Btn_Restore->isEnabled());
    dlg.doRfsh_RegRet();
    EXPECT_EQ(dlg.manager()->Manul_Chs.stone_id.size(), 4);
    dlg.Btn_Restore->click();
    EXPECT_EQ(dlg.manager()->Index_QPStep, 4);
    dlg.doRfsh_GoStep(icSq("a7"), icSq("a6"), 0);
    dlg.doRfsh_GoStep(icSq("b7"), icSq("a8"), 12);
    ASSERT_EQ(dlg.manager()->Manul_Chs.stone_id.size(), 6);
    EXPECT_EQ(dlg.manager()->Manul_Chs.stone_id.last().pwn_chg, 12);
    EXPECT_EQ(dlg.manager()->Index_QPStep, 4);
    // A composed position with the white king only.
    dlg.Btn_ClearSGF->click();
    ASSERT_EQ(dlg.manager()->Mng_Mode, TKQICQPStudyMng::ModeSetUp);
    dlg.manager()->set_AddToBoardStone(KQIC_Stone{KQIC_KING, QPoint(-1, -1), KQIC_WHITE});
    dlg.manager()->add_mode = TKQICQPStudyMng::AddPiece;
    dlg.manager()->click_BoardSquare(icSq("e1"));
    win.messages.clear();
    dlg.Btn_Study->click();
    EXPECT_EQ(dlg.manager()->Mng_Mode, TKQICQPStudyMng::ModeSetUp);
    EXPECT_EQ(win.messages, QStringList{QStringLiteral("A king is missing.")});
    // Both kings: the study starts from the composed position.
    dlg.manager()->set_AddToBoardStone(KQIC_Stone{KQIC_KING, QPoint(-1, -1), KQIC_BLACK});
    dlg.manager()->click_BoardSquare(icSq("e8"));
    dlg.Btn_Study->click();
    EXPECT_EQ(dlg.manager()->Mng_Mode, TKQICQPStudyMng::ModeStudy);
    EXPECT_EQ(dlg.manager()->St_BoardStones.size(), 2);
    EXPECT_TRUE(dlg.manager()->Manul_Chs.pgn_filecont.contains(QStringLiteral("[FEN ")))
        << dlg.manager()->Manul_Chs.pgn_filecont.toStdString();
    dlg.resize(900, 700);
    dlg.show();
    dlg.ini_QUInfo(&qp, true);
    EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("icshow/study_dialog.png")));
}
