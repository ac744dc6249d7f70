// The chess record-study board manager: loading with and without the jump to the end,
// the PGN text built from the replayed moves (also for a record that came with a PGN
// text), navigation in record mode, a study line that returns to the record position,
// study moves with and without promotion, the 26 letter marks and marks with black at
// the bottom, and the study position as a board diagram.
#include "icroom/records/CDlgIChsQPStudy.h"
#include "icroom/records/CKQICQPStudyMng.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQDiagramRecorder.h"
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

} // namespace

TEST(ICStudyMng, LoadsNavigatesAndJumps)
{
    Fixture f;
    const TKQICQiPu qp = record(kSix.mid(0, 4));
    ASSERT_TRUE(f.mng.Load_QPObject(&qp, true));
    EXPECT_EQ(f.mng.Mng_Mode, TKQICQPStudyMng::ModeRecord);
    EXPECT_EQ(f.mng.Index_QPStep, 4);
    EXPECT_FALSE(f.mng.doqp_goNext());
    ASSERT_TRUE(f.mng.Load_QPObject(&qp, false));
    EXPECT_EQ(f.mng.Index_QPStep, 0);
    EXPECT_EQ(f.mng.get_NowStoneIndex(), 0);

    const TKQICQiPu six = record(kSix);
    ASSERT_TRUE(f.mng.Load_QPString(six.get_SaveQiPuString(), false));
    struct Step
    {
        std::function<bool(TKQICQPStudyMng&)> op;
        bool changed;
        int index;
    };
    const Step steps[] = {
        {[](TKQICQPStudyMng& m) { return m.doqp_QP_goJump(10); }, true, 6},
        {[](TKQICQPStudyMng& m) { return m.doqp_QP_goJump(6); }, false, 6},
        {[](TKQICQPStudyMng& m) { return m.doqp_QP_goJump(3); }, true, 3},
        {[](TKQICQPStudyMng& m) { return m.doqp_goPres5(); }, true, 0},
        {[](TKQICQPStudyMng& m) { return m.doqp_goPres(); }, false, 0},
        {[](TKQICQPStudyMng& m) { return m.doqp_goNext(); }, true, 1},
        {[](TKQICQPStudyMng& m) { return m.doqp_goNext5(); }, true, 6},
        {[](TKQICQPStudyMng& m) { return m.doqp_goStart(); }, true, 0},
        {[](TKQICQPStudyMng& m) { return m.doqp_goEnd(); }, true, 6},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.op(f.mng), s.changed) << s.index;
        EXPECT_EQ(f.mng.Index_QPStep, s.index);
        EXPECT_EQ(f.mng.get_NowStoneIndex(), s.index);
    }
    // A text that is no record changes nothing.
    EXPECT_FALSE(f.mng.Load_QPString(QStringLiteral("not a record"), false));
    EXPECT_EQ(f.mng.Index_QPStep, 6);
}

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

TEST(ICStudyMng, MarksUpToZAndWithBlackAtTheBottom)
{
    Fixture f;
    const TKQICQiPu qp = record(kSix);
    ASSERT_TRUE(f.mng.Load_QPObject(&qp, true));
    ASSERT_TRUE(f.mng.do_BeginStudy());
    f.mng.add_mode = TKQICQPStudyMng::AddLetter;
    for (int i = 0; i < 27; ++i)
        f.mng.click_BoardSquare(QPoint(i % 8, i / 8 % 8));
    ASSERT_EQ(f.mng.Add_Marks.size(), 26);
    EXPECT_EQ(f.mng.Add_Marks.last().mk_val, QStringLiteral("Z"));
    f.mng.clear_AddMark();
    f.mng.set_IsWhiteDown(false);
    const int u = f.mng.paint_ctrl->ST_UnitSz;
    f.mng.ShowCtrl_StdMouseDown(Qt::LeftButton, u / 2, u / 2);
    ASSERT_EQ(f.mng.Add_Marks.size(), 1);
    EXPECT_EQ(f.mng.Add_Marks[0].mk_pos, QPoint(7, 7));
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

// The set-up menus: each item names its piece and chooses that piece of its colour for
// the next click.
TEST(ICStudyDialog, PieceMenusNameAndChooseTheirPieces)
{
    TKQStandInMainWindow win{
        QStringLiteral("[CAPTION]\nCAP_ICHSST_WG=King\nCAP_ICHSST_WH=Queen\nCAP_ICHSST_BG=Pawn\n")};
    win.resources = icShowRes();
    TDlgIChsQPStudy dlg;
    struct Case
    {
        const char* menu;
        const char* item;
        const char* caption;
        qint32 colour, type;
    };
    const Case cases[] = {
        {"PPMenu_AddWtSt", "MN_Wt_King", "  King", KQIC_WHITE, KQIC_KING},
        {"PPMenu_AddWtSt", "MN_Wt_Pawn", "  Pawn", KQIC_WHITE, KQIC_PAWN},
        {"PPMenu_AddBkSt", "MN_BK_Queen", "  Queen", KQIC_BLACK, KQIC_QUEEN},
    };
    for (const Case& c : cases) {
        auto* menu = dlg.findChild<QMenu*>(QLatin1String(c.menu));
        ASSERT_NE(menu, nullptr) << c.menu;
        EXPECT_EQ(menu->actions().size(), 6) << c.menu;
        auto* a = menu->findChild<QAction*>(QLatin1String(c.item));
        ASSERT_NE(a, nullptr) << c.item;
        EXPECT_EQ(a->text(), QLatin1String(c.caption)) << c.item;
        EXPECT_FALSE(a->icon().isNull()) << c.item;
        a->trigger();
        EXPECT_EQ(dlg.manager()->add_stone.c_type, c.type) << c.item;
        EXPECT_EQ(dlg.manager()->add_stone.c_col, c.colour) << c.item;
        EXPECT_EQ(dlg.manager()->add_mode, TKQICQPStudyMng::AddPiece) << c.item;
        EXPECT_TRUE((c.colour == KQIC_WHITE ? dlg.Btn_AddWhiteStone : dlg.Btn_AddBlackStone)->isChecked()) << c.item;
    }
}

// The study posted as a chess diagram into the room, to the hall or to the own group, as
// the send menu offers it.
TEST(ICStudyDialog, SendsTheStudyAsADiagram)
{
    TKQStandInMainWindow win;
    win.resources = icShowRes();
    TKQDiagramRecorder rec;
    TDlgIChsQPStudy::set_DiagramSender(&rec);
    TDlgIChsQPStudy dlg;
    const TKQICQiPu qp = record(kSix);
    dlg.ini_QUInfo(&qp, true);
    dlg.Btn_Study->click();
    ASSERT_TRUE(dlg.Btn_SdScmDgm->isEnabled());
    ASSERT_TRUE(dlg.PopMnu_SdDgm);
    dlg.Memo_ScmDgm->setPlainText(QStringLiteral("look\nhere"));
    struct Case
    {
        const char* what;
        qint32 room, group;
        const char* item;
        const char* posted; // empty: nothing is posted
        bool roomItem, groupItem;
    };
    const Case cases[] = {
        {"into the room", 31, 0, "PMenu_ToRoom", "room 31 type=2 note=look|here position=some", true, false},
        {"no room to post into", -1, 0, "PMenu_ToRoom", "", false, false},
        {"to the hall", -1, 0, "PMenu_ToHall", "post -1 type=2 note=look|here position=some", false, false},
        {"to the own group", -1, 450, "PMenu_ToGroup", "post 450 type=2 note=look|here position=some", false, true},
        {"no group", -1, 399, "PMenu_ToGroup", "", false, false},
    };
    for (const Case& c : cases) {
        rec.posts.clear();
        rec.group = c.group;
        dlg.set_RoomNum(c.room);
        dlg.update_SendMenu();
        QAction* item = dlg.PopMnu_SdDgm->findChild<QAction*>(QLatin1String(c.item));
        ASSERT_TRUE(item) << c.what;
        EXPECT_EQ(dlg.PopMnu_SdDgm->findChild<QAction*>("PMenu_ToRoom")->isEnabled(), c.roomItem) << c.what;
        EXPECT_EQ(dlg.PopMnu_SdDgm->findChild<QAction*>("PMenu_ToGroup")->isEnabled(), c.groupItem) << c.what;
        item->trigger();
        EXPECT_EQ(rec.posts, *c.posted ? QStringList{QString::fromUtf8(c.posted)} : QStringList()) << c.what;
    }
    TDlgIChsQPStudy::set_DiagramSender(nullptr);
    rec.posts.clear();
    dlg.toSndScmDgm_ToHall();
    EXPECT_TRUE(rec.posts.isEmpty()) << "nothing without a sender";
}

// The window's captions and the board's corner buttons.
TEST(ICStudyDialog, CaptionsAndTheBoardsCornerButtons)
{
    TKQStandInMainWindow win{QStringLiteral("[CAPTION]\nCAP_STUDYGO=Study\nCAP_STUDYPAUSE=Study here\nCAP_SGFINFO="
                                            "Record\nCAP_SCMDGMNOTE=Note\nCAP_STSOUND=Sound\nCAP_CLRMEMOINFO=Clear\n")};
    win.resources = icShowRes();
    TDlgIChsQPStudy dlg;
    dlg.resize(900, 700);
    dlg.show();
    QCoreApplication::processEvents();
    const struct
    {
        const char* name;
        QString shown;
        QString expected;
    } texts[] = {
        {"window", dlg.windowTitle(), "Study"},
        {"Btn_Study", dlg.Btn_Study->text(), "Study here"},
        {"Label_InfoCap", dlg.findChild<QLabel*>("Label_InfoCap") ? dlg.Label_InfoCap->text() : QString(), "Record"},
        {"Label_ScmDgm", dlg.findChild<QLabel*>("Label_ScmDgm") ? dlg.Label_ScmDgm->text() : QString(), "Note"},
        {"CkBox_StSound", dlg.CkBox_StSound->text(), "Sound"},
        {"Btn_ClrInfo", dlg.Btn_ClrInfo->text(), "Clear"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.shown, t.expected) << t.name;
    // The coordinates and flip buttons stand on the board, in its lower right corner.
    const QWidget* board = dlg.findChild<QWidget*>("Panel_TopBase");
    for (const QPushButton* b : {dlg.Btn_ShowCod, dlg.Btn_TrsBoard}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_EQ(b->parentWidget(), board);
        EXPECT_TRUE(b->isVisible());
        EXPECT_GT(b->x(), board->width() - 2 * b->width());
        EXPECT_GT(b->y(), board->height() / 2);
    }
    EXPECT_LT(dlg.Btn_TrsBoard->y(), dlg.Btn_ShowCod->y());
}
