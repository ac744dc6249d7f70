// The Chinese-chess record-study board manager and study window: what both chess games
// share (the typed cases of support/KQChessStudyCases.h), study moves of either side,
// set-up pieces in both orientations, the study's diagram and the notes of study moves,
// the window on a live game and a local record file.
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/records/CKQCCQPStudyMng.h"
#include "core/CKQZerinSmcDgm.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChessStudyCases.h"
#include "support/KQShot.h"
#include "test_ccboard_support.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const TKQCCMovPsList kMoves = {{QPoint(1, 7), QPoint(4, 7)}, {QPoint(1, 0), QPoint(2, 2)}, {QPoint(1, 9), QPoint(2, 7)},
                               {QPoint(0, 0), QPoint(1, 0)}, {QPoint(0, 9), QPoint(1, 9)}, {QPoint(7, 0), QPoint(6, 2)},
                               {QPoint(7, 9), QPoint(6, 7)}};

QString recordText(const TKQCCMovPsList& moves)
{
    TKQCCQiPu qp(nullptr);
    qp.game_red = QStringLiteral("al");
    qp.game_black = QStringLiteral("bo");
    qp.set_StepList(&moves);
    return qp.get_SaveQiPuString();
}

struct Fixture
{
    TKQStandInMainWindow win{
        QStringLiteral("[MSG]\nMSG_CHSKINGBEDD=The king is taken.\nMSG_CCKINGMUSTBE=A king is missing.\n"
                       "[ERRORMSG]\nERR_CCHSADSTPOS=Not there.\n")};
    std::unique_ptr<QWidget> panel = ccPanel(500, 600);
    TKQCCQPStudyMng mng{panel.get(), ccShowRes()};
    QStringList notes;
    Fixture()
    {
        win.resources = ccShowRes();
        mng.set_IsPlaySound(false);
        mng.toShow_QPStdStpNote = [this](const QString& n) { notes << n; };
        mng.to_ResizeBdSize();
    }
    void put(const QPoint& b, qint32 type, qint32 colour)
    {
        const CSCCStone st(type, KQCC_NOPOS(), colour);
        ASSERT_TRUE(mng.set_AddToBoardStone(st));
        mng.add_mode = TKQCCQPStudyMng::AddPiece;
        mng.click_BoardPoint(b);
    }
};

bool cellDrawn(const TKQCCPaintCtrl& p, int col, int row)
{
    const int u = p.ST_UnitSz, s = p.stone_pitch;
    const QRect r(p.cellLeft(col) + s + 1, p.cellTop(row) + s + 1, u - 2 * s, u - 2 * s);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((p.boardLayer().pixel(x, y) & 0xFFFFFF) != (p.emptyBoard().pixel(x, y) & 0xFFFFFF))
                return true;
    return false;
}

// The Chinese-chess game of the shared study cases.
struct KQCCStudyGame
{
    using Mng = TKQCCQPStudyMng;
    using Dlg = TDlgCChsQPStudy;
    using Record = TKQCCQiPu;
    static constexpr int Moves = 7;
    static TKQGoResourceMIX* res() { return ccShowRes(); }
    static std::unique_ptr<QWidget> panel() { return ccPanel(500, 600); }
    static TKQCCQiPu record(int n)
    {
        TKQCCQiPu qp;
        qp.game_red = QStringLiteral("al");
        qp.game_black = QStringLiteral("bo");
        const TKQCCMovPsList moves = kMoves.mid(0, n);
        qp.set_StepList(&moves);
        return qp;
    }
    static QPoint markPoint(int i) { return QPoint(i % 9, 3 + i / 9); }
    // Black's king has its own name.
    static constexpr const char* MenuLang =
        "[CAPTION]\nCAP_CCHSST_RWG=Shuai\nCAP_CCHSST_WG=Jiang\nCAP_CCHSST_PO=Pao\nCAP_CCHSST_BG=Bing\n";
    static std::vector<KQStudyMenuCase> menuCases()
    {
        return {
            {"PPMenu_AddRdSt", "MN_Rd_King", "  Shuai", 1, KQCC_JIANG, 7},
            {"PPMenu_AddRdSt", "MN_Rd_Bing", "  Bing", 1, KQCC_BING, 7},
            {"PPMenu_AddBkSt", "MN_BK_King", "  Jiang", 2, KQCC_JIANG, 7},
            {"PPMenu_AddBkSt", "MN_BK_Pao", "  Pao", 2, KQCC_PAO, 7},
        };
    }
    static QPushButton* firstAdd(const Dlg& d) { return d.Btn_AddRedStone; }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(CCStudy, KQChessStudyCase, KQCCStudyGame);

TEST(CCStudyMng, StudyMovesOfEitherSideAndTheDiagram)
{
    Fixture f;
    ASSERT_TRUE(f.mng.Load_QPString(recordText(kMoves), false));
    f.mng.doqp_QP_goJump(2);
    EXPECT_FALSE(f.mng.do_EndStudy());
    ASSERT_TRUE(f.mng.do_BeginStudy());
    EXPECT_EQ(f.mng.St_BoardStones.size(), 32);
    // Two red moves in a row are both study moves; a jump does nothing in a study.
    for (const auto& [s, d] : {std::pair{QPoint(1, 9), QPoint(2, 7)}, std::pair{QPoint(0, 9), QPoint(0, 8)}}) {
        f.mng.click_BoardPoint(s);
        f.mng.click_BoardPoint(d);
    }
    EXPECT_EQ(f.mng.St_AddMoves.size(), 2);
    EXPECT_EQ(f.mng.Index_StdStep, 2);
    EXPECT_FALSE(f.mng.doqp_QP_goJump(5));
    const TKQZerinSmcDgm d = f.mng.get_NowScmDgm(QStringLiteral("me"));
    EXPECT_EQ(d.sdgm_usid, QStringLiteral("me"));
    TKQCCQiPu back(nullptr);
    ASSERT_EQ(back.loadFromString(d.sdgm_qpinfo), TKQCCQiPu::LOAD_OK);
    EXPECT_EQ(back.add_stones.size(), 32);
    ASSERT_EQ(back.stone_id.size(), 2);
    EXPECT_EQ(back.stone_id[1].dst_pos, QPoint(0, 8));
    EXPECT_EQ(back.game_red, QStringLiteral("al"));
    EXPECT_TRUE(f.mng.doqp_goPres());
    EXPECT_EQ(f.mng.St_AddMoves.size(), 1);
    // Five back stops at the study's start: the record's moves stay, the study's go.
    EXPECT_TRUE(f.mng.doqp_goPres5());
    EXPECT_EQ(f.mng.Index_StdStep, 0);
    EXPECT_EQ(f.mng.get_NowStoneIndex(), 2);
    EXPECT_TRUE(f.mng.St_AddMoves.isEmpty());
    EXPECT_FALSE(f.mng.doqp_goPres5());
    ASSERT_TRUE(f.mng.do_EndStudy());
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCQPStudyMng::ModeRecord);
    EXPECT_EQ(f.mng.get_NowStoneIndex(), 2);
    EXPECT_TRUE(f.mng.St_AddMoves.isEmpty());
}

TEST(CCStudyMng, SetUpPiecesInBothOrientationsAndTheKingNote)
{
    Fixture f;
    ASSERT_TRUE(f.mng.Load_QPString(recordText(kMoves), true));
    f.mng.clear_Board();
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCQPStudyMng::ModeSetUp);
    EXPECT_EQ(f.mng.Index_QPStep, -1);
    f.mng.set_IsRedDown(false);
    f.put(QPoint(0, 9), KQCC_CHE, KQCC_COL_RED);
    EXPECT_EQ(f.mng.the_board.at(QPoint(0, 9)).c_type, KQCC_CHE);
    EXPECT_TRUE(cellDrawn(*f.mng.paint_ctrl, 8, 0)) << "drawn on the flipped point";
    EXPECT_TRUE(f.mng.doqp_goPres());
    EXPECT_EQ(f.mng.the_board.at(QPoint(0, 9)).c_type, KQCC_NONE);
    EXPECT_FALSE(cellDrawn(*f.mng.paint_ctrl, 8, 0));
    // A king outside its palace is refused with the message.
    f.win.messages.clear();
    f.put(QPoint(0, 0), KQCC_JIANG, KQCC_COL_BLACK);
    EXPECT_EQ(f.win.messages, QStringList{"Not there."});
    // A position, a study from it, and a move that takes the king.
    f.mng.set_IsRedDown(true);
    f.put(QPoint(4, 9), KQCC_JIANG, KQCC_COL_RED);
    f.put(QPoint(3, 0), KQCC_JIANG, KQCC_COL_BLACK);
    f.put(QPoint(3, 5), KQCC_CHE, KQCC_COL_RED);
    EXPECT_EQ(f.mng.the_board.is_ValidAddStones(), 1);
    ASSERT_TRUE(f.mng.do_BeginStudy());
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCQPStudyMng::ModeStudy);
    EXPECT_EQ(f.mng.St_BoardStones.size(), 3);
    f.mng.add_mode = TKQCCQPStudyMng::AddNone;
    f.mng.click_BoardPoint(QPoint(3, 5));
    f.mng.click_BoardPoint(QPoint(3, 0));
    EXPECT_EQ(f.notes, QStringList{"The king is taken."});
    const TKQZerinSmcDgm d = f.mng.get_NowScmDgm(QString());
    TKQCCQiPu back(nullptr);
    ASSERT_EQ(back.loadFromString(d.sdgm_qpinfo), TKQCCQiPu::LOAD_OK);
    EXPECT_EQ(back.add_stones.size(), 3);
    EXPECT_EQ(back.stone_id.size(), 1);
}

TEST(CCStudyDialog, OpensOnTheGameAndFollowsTakeBacks)
{
    Fixture f;
    TDlgCChsQPStudy dlg;
    dlg.ini_QUInfo(recordText(kMoves), true);
    EXPECT_EQ(dlg.manager()->Index_QPStep, 7);
    EXPECT_TRUE(dlg.Btn_Study->isEnabled());
    EXPECT_FALSE(dlg.Btn_Restore->isEnabled());
    dlg.Btn_Study->click();
    EXPECT_EQ(dlg.manager()->Mng_Mode, TKQCCQPStudyMng::ModeStudy);
    EXPECT_TRUE(dlg.Btn_Restore->isEnabled());
    // A take-back of the live game waits while the study runs, then the board goes back.
    dlg.doRfsh_RegRet();
    EXPECT_EQ(dlg.manager()->Manul_Chs.stone_id.size(), 5);
    EXPECT_EQ(dlg.manager()->Index_QPStep, 7);
    dlg.Btn_Restore->click();
    EXPECT_EQ(dlg.manager()->Index_QPStep, 5);
    // A live move is appended to the record; the board stays where it is.
    dlg.doRfsh_GoStep(QPoint(7, 0), QPoint(6, 2));
    EXPECT_EQ(dlg.manager()->Manul_Chs.stone_id.size(), 6);
    EXPECT_EQ(dlg.manager()->Index_QPStep, 5);
    // Clearing the board gives the set-up tools; a position without kings is refused.
    dlg.Btn_ClearSGF->click();
    EXPECT_EQ(dlg.manager()->Mng_Mode, TKQCCQPStudyMng::ModeSetUp);
    f.win.messages.clear();
    dlg.Btn_Study->click();
    EXPECT_EQ(dlg.manager()->Mng_Mode, TKQCCQPStudyMng::ModeSetUp);
    EXPECT_EQ(f.win.messages.size(), 1);
    dlg.resize(900, 700);
    dlg.show();
    dlg.ini_QUInfo(recordText(kMoves), true);
    EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("ccshow/study_dialog.png")));
}

TEST(CCStudyDialog, LoadsALocalRecordFile)
{
    Fixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.ccf"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF");
        file.write(recordText(kMoves).toUtf8());
    }
    TDlgCChsQPStudy dlg;
    QString filter;
    QString answer;
    TDlgCChsQPStudy::set_OpenFileChooser([&](QWidget*, const QString& flt) {
        filter = flt;
        return answer;
    });
    // Cancelled: nothing changes.
    dlg.load_LocalQPFile();
    EXPECT_TRUE(filter.endsWith(QLatin1String("(*.ccf)")));
    EXPECT_EQ(dlg.manager()->Mng_Mode, TKQCCQPStudyMng::ModeNone);
    answer = path;
    dlg.load_LocalQPFile();
    EXPECT_EQ(dlg.manager()->Mng_Mode, TKQCCQPStudyMng::ModeRecord);
    EXPECT_EQ(dlg.manager()->Manul_Chs.stone_id.size(), kMoves.size());
    EXPECT_TRUE(dlg.Btn_goNext->isEnabled() || dlg.Btn_goPres->isEnabled());
    // A file that is no record leaves the loaded one.
    const QString bad = dir.filePath(QStringLiteral("bad.ccf"));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a record");
    }
    answer = bad;
    dlg.load_LocalQPFile();
    EXPECT_EQ(dlg.manager()->Manul_Chs.stone_id.size(), kMoves.size());
    TDlgCChsQPStudy::set_OpenFileChooser(nullptr);
}
