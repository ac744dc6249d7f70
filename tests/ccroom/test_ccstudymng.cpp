// The record-study board manager: loading and navigation, study moves of either side,
// set-up pieces in both orientations, the study's diagram and the notes of study moves.
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/records/CKQCCQPStudyMng.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/host/CKQDiagramSender.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQDiagramRecorder.h"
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
        ASSERT_TRUE(mng.set_AddToBoardStone(&st));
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

} // namespace

TEST(CCStudyMng, LoadingAndNavigation)
{
    Fixture f;
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCQPStudyMng::ModeNone);
    EXPECT_FALSE(f.mng.Load_QPString(QStringLiteral("not a record"), true));
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCQPStudyMng::ModeNone);
    ASSERT_TRUE(f.mng.Load_QPString(recordText(kMoves), false));
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCQPStudyMng::ModeRecord);
    EXPECT_EQ(f.mng.Index_QPStep, 0);
    struct Step
    {
        const char* name;
        std::function<bool(TKQCCQPStudyMng&)> act;
        bool done;
        qint32 index;
    };
    const Step steps[] = {
        {"back at the start", [](auto& m) { return m.doqp_goPres(); }, false, 0},
        {"next", [](auto& m) { return m.doqp_goNext(); }, true, 1},
        {"next five", [](auto& m) { return m.doqp_goNext5(); }, true, 6},
        {"next five at the end", [](auto& m) { return m.doqp_goNext5(); }, true, 7},
        {"next at the end", [](auto& m) { return m.doqp_goNext(); }, false, 7},
        {"back five", [](auto& m) { return m.doqp_goPres5(); }, true, 2},
        {"jump past the end", [](auto& m) { return m.doqp_QP_goJump(100); }, true, 7},
        {"jump to where it is", [](auto& m) { return m.doqp_QP_goJump(7); }, false, 7},
        {"jump below 0", [](auto& m) { return m.doqp_QP_goJump(-1); }, false, 7},
        {"jump back", [](auto& m) { return m.doqp_QP_goJump(3); }, true, 3},
        {"start", [](auto& m) { return m.doqp_goStart(); }, true, 0},
        {"end", [](auto& m) { return m.doqp_goEnd(); }, true, 7},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.act(f.mng), s.done) << s.name;
        EXPECT_EQ(f.mng.Index_QPStep, s.index) << s.name;
        EXPECT_EQ(f.mng.get_NowStoneIndex(), s.index) << s.name;
    }
}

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

TEST(CCStudyMng, LetterMarksUpToZ)
{
    Fixture f;
    ASSERT_TRUE(f.mng.Load_QPString(recordText(kMoves), true));
    ASSERT_TRUE(f.mng.do_BeginStudy());
    f.mng.add_mode = TKQCCQPStudyMng::AddLetter;
    for (int i = 0; i < 27; ++i)
        f.mng.click_BoardPoint(QPoint(i % 9, 3 + i / 9));
    ASSERT_EQ(f.mng.Add_Marks.size(), 26);
    EXPECT_EQ(f.mng.Add_Marks.first().mk_val, QStringLiteral("A"));
    EXPECT_EQ(f.mng.Add_Marks.last().mk_val, QStringLiteral("Z"));
    f.mng.clear_AddMark();
    EXPECT_TRUE(f.mng.Add_Marks.isEmpty());
}

TEST(CCStudyDialog, ToolsByMode)
{
    using KQCCStudyTools::state;
    // Record: navigation, study, save and clear.
    auto s = state(TKQCCQPStudyMng::ModeRecord, -1, false, true);
    EXPECT_TRUE(s.goNext && s.goEnd && s.study && s.save && s.clearSgf);
    EXPECT_FALSE(s.restore || s.clearMark || s.addCheck || s.sendDgm || s.addFirst);
    // Study: back only, restore, marks, the diagram when allowed.
    s = state(TKQCCQPStudyMng::ModeStudy, -1, false, true);
    EXPECT_TRUE(s.goPres && s.restore && s.clearMark && s.addCheck && s.sendDgm);
    EXPECT_FALSE(s.goNext || s.study || s.addCht || s.addImage);
    EXPECT_FALSE(state(TKQCCQPStudyMng::ModeStudy, -1, false, false).sendDgm);
    EXPECT_TRUE(state(TKQCCQPStudyMng::ModeStudy, 2, true, true).addCht);
    // Set-up: the piece buttons only while the add box is ticked.
    s = state(TKQCCQPStudyMng::ModeSetUp, -1, false, true);
    EXPECT_TRUE(s.study && s.clearSgf && s.addCheck);
    EXPECT_FALSE(s.addFirst || s.addBlack || s.save);
    s = state(TKQCCQPStudyMng::ModeSetUp, 1, true, true);
    EXPECT_TRUE(s.addFirst && s.addBlack && s.addImage);
    // Nothing loaded: nothing usable.
    s = state(TKQCCQPStudyMng::ModeNone, -1, false, true);
    EXPECT_FALSE(s.goNext || s.study || s.save || s.clearSgf);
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

TEST(CCStudyDialog, SendsTheStudyAsADiagram)
{
    Fixture f;
    TKQDiagramRecorder rec;
    TDlgCChsQPStudy::set_DiagramSender(&rec);
    TDlgCChsQPStudy dlg;
    dlg.ini_QUInfo(recordText(kMoves), true);
    dlg.Btn_Study->click();
    ASSERT_TRUE(dlg.Btn_SdScmDgm->isEnabled());
    dlg.Memo_ScmDgm->setPlainText(QStringLiteral("look here\nand here"));
    struct Case
    {
        const char* what;
        qint32 room, group;
        bool roomAllowed;
        void (TDlgCChsQPStudy::*send)();
        const char* posted; // empty: nothing is posted
        bool roomItem, groupItem;
    };
    const Case cases[] = {
        {"into the room", 21, 0, true, &TDlgCChsQPStudy::toSndScmDgm_ToRoom,
         "room 21 type=1 note=look here|and here position=some", true, false},
        {"no room to post into", -1, 0, true, &TDlgCChsQPStudy::toSndScmDgm_ToRoom, "", false, false},
        {"room posting barred", 21, 0, false, &TDlgCChsQPStudy::toSndScmDgm_ToRoom,
         "room 21 type=1 note=look here|and here position=some", false, false},
        {"to the hall", -1, 0, true, &TDlgCChsQPStudy::toSndScmDgm_ToHall,
         "post -1 type=1 note=look here|and here position=some", false, false},
        {"to the own group", -1, 450, true, &TDlgCChsQPStudy::toSndScmDgm_ToGroup,
         "post 450 type=1 note=look here|and here position=some", false, true},
        {"no group", -1, 399, true, &TDlgCChsQPStudy::toSndScmDgm_ToGroup, "", false, false},
    };
    for (const Case& c : cases) {
        rec.posts.clear();
        rec.group = c.group;
        dlg.set_RoomNum(c.room);
        dlg.Is_CanDgmToRm = c.roomAllowed;
        dlg.update_SendMenu();
        EXPECT_EQ(dlg.PopMnu_SdDgm->findChild<QAction*>("PMenu_ToRoom")->isEnabled(), c.roomItem) << c.what;
        EXPECT_EQ(dlg.PopMnu_SdDgm->findChild<QAction*>("PMenu_ToGroup")->isEnabled(), c.groupItem) << c.what;
        (dlg.*c.send)();
        EXPECT_EQ(rec.posts, *c.posted ? QStringList{QString::fromUtf8(c.posted)} : QStringList()) << c.what;
    }
    // An empty note posts an empty note; the menu's items post as the operations do.
    rec.posts.clear();
    dlg.Memo_ScmDgm->clear();
    dlg.PopMnu_SdDgm->findChild<QAction*>("PMenu_ToHall")->trigger();
    EXPECT_EQ(rec.posts, QStringList{"post -1 type=1 note= position=some"});
    TDlgCChsQPStudy::set_DiagramSender(nullptr);
    rec.posts.clear();
    dlg.toSndScmDgm_ToHall();
    EXPECT_TRUE(rec.posts.isEmpty());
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

// The set-up menus: each item names its piece (black's king its own name) and chooses
// that piece of its colour for the next click.
TEST(CCStudyDialog, PieceMenusNameAndChooseTheirPieces)
{
    TKQStandInMainWindow win{QStringLiteral(
        "[CAPTION]\nCAP_CCHSST_RWG=Shuai\nCAP_CCHSST_WG=Jiang\nCAP_CCHSST_PO=Pao\nCAP_CCHSST_BG=Bing\n")};
    win.resources = ccShowRes();
    TDlgCChsQPStudy dlg;
    struct Case
    {
        const char* menu;
        const char* item;
        const char* caption;
        qint32 colour, type;
    };
    const Case cases[] = {
        {"PPMenu_AddRdSt", "MN_Rd_King", "  Shuai", 1, KQCC_JIANG},
        {"PPMenu_AddRdSt", "MN_Rd_Bing", "  Bing", 1, KQCC_BING},
        {"PPMenu_AddBkSt", "MN_BK_King", "  Jiang", 2, KQCC_JIANG},
        {"PPMenu_AddBkSt", "MN_BK_Pao", "  Pao", 2, KQCC_PAO},
    };
    for (const Case& c : cases) {
        auto* menu = dlg.findChild<QMenu*>(QLatin1String(c.menu));
        ASSERT_NE(menu, nullptr) << c.menu;
        EXPECT_EQ(menu->actions().size(), 7) << c.menu;
        auto* a = menu->findChild<QAction*>(QLatin1String(c.item));
        ASSERT_NE(a, nullptr) << c.item;
        EXPECT_EQ(a->text(), QLatin1String(c.caption)) << c.item;
        EXPECT_FALSE(a->icon().isNull()) << c.item;
        a->trigger();
        EXPECT_EQ(dlg.manager()->add_stone.c_type, c.type) << c.item;
        EXPECT_EQ(dlg.manager()->add_stone.c_col, c.colour) << c.item;
        EXPECT_EQ(dlg.manager()->add_mode, TKQCCQPStudyMng::AddPiece) << c.item;
        EXPECT_TRUE((c.colour == 1 ? dlg.Btn_AddRedStone : dlg.Btn_AddBlackStone)->isChecked()) << c.item;
    }
}
