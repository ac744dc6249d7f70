#pragma once
// The cases both chess games' record-study managers and study windows pass alike (the
// room kit's roomkit/records/CKQChessStudyMngOf.h and CKQChessStudyDlg.h), as a typed
// suite each game's study tests instantiate over its game G: Mng, Dlg, Record, res()
// (the board's resources), panel() (a board panel), record(n) (a record of the first n
// moves of a game of at least Moves moves), markPoint(i) (the i-th of 27 board points),
// MenuLang and menuCases() (the set-up menus' language and their items: menu, item,
// caption, colour, type, the menu's length) and firstAdd(dlg) (the add button of the
// side that moves first).
#include "core/CKQZerinSmcDgm.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQDiagramRecorder.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// A set-up menu's item: the piece it names and chooses.
struct KQStudyMenuCase
{
    const char* menu;
    const char* item;
    const char* caption;
    qint32 colour, type;
    qsizetype menuSize;
};

template <class G>
class KQChessStudyCase : public ::testing::Test
{
protected:
    using Mng = typename G::Mng;
    using Dlg = typename G::Dlg;

    KQChessStudyCase()
    {
        win.resources = G::res();
        mng.set_Sound(false);
    }

    TKQStandInMainWindow win;
    std::unique_ptr<QWidget> panel = G::panel();
    Mng mng{panel.get(), G::res()};
};
TYPED_TEST_SUITE_P(KQChessStudyCase);

// Loading a record, its failures and every navigation step from the start to the end
// and back.
TYPED_TEST_P(KQChessStudyCase, LoadsAndNavigates)
{
    using Mng = typename TypeParam::Mng;
    constexpr int n = TypeParam::Moves;
    Mng& m = this->mng;
    EXPECT_EQ(m.Mng_Mode, Mng::ModeNone);
    EXPECT_FALSE(m.doqp_goEnd()) << "nothing loaded";
    EXPECT_FALSE(m.Load_QPString(QStringLiteral("not a record"), true));
    EXPECT_FALSE(m.Load_QPObject(nullptr, true));
    EXPECT_EQ(m.Mng_Mode, Mng::ModeNone);
    const auto four = TypeParam::record(4);
    ASSERT_TRUE(m.Load_QPObject(&four, true));
    EXPECT_EQ(m.Mng_Mode, Mng::ModeRecord);
    EXPECT_EQ(m.Index_QPStep, 4) << "a record object at its end";
    EXPECT_FALSE(m.doqp_goNext());
    ASSERT_TRUE(m.Load_QPObject(&four, false));
    EXPECT_EQ(m.Index_QPStep, 0);
    EXPECT_EQ(m.get_NowStoneIndex(), 0);

    ASSERT_TRUE(m.Load_QPString(TypeParam::record(n).get_SaveQiPuString(), false));
    EXPECT_EQ(m.Index_QPStep, 0);
    struct Step
    {
        const char* name;
        std::function<bool(Mng&)> act;
        bool done;
        qint32 index;
    };
    const Step steps[] = {
        {"back at the start", [](Mng& m) { return m.doqp_goPres(); }, false, 0},
        {"back five at the start", [](Mng& m) { return m.doqp_goPres5(); }, false, 0},
        {"next", [](Mng& m) { return m.doqp_goNext(); }, true, 1},
        {"next five", [](Mng& m) { return m.doqp_goNext5(); }, true, 6},
        {"next five at the end", [](Mng& m) { return m.doqp_goNext5(); }, true, n},
        {"next at the end", [](Mng& m) { return m.doqp_goNext(); }, false, n},
        {"back five", [](Mng& m) { return m.doqp_goPres5(); }, true, n - 5},
        {"jump past the end", [](Mng& m) { return m.doqp_QP_goJump(100); }, true, n},
        {"jump past the end from the end", [](Mng& m) { return m.doqp_QP_goJump(100); }, false, n},
        {"jump to where it is", [](Mng& m) { return m.doqp_QP_goJump(n); }, false, n},
        {"jump below 0", [](Mng& m) { return m.doqp_QP_goJump(-1); }, false, n},
        {"jump back", [](Mng& m) { return m.doqp_QP_goJump(3); }, true, 3},
        {"back five from 3", [](Mng& m) { return m.doqp_goPres5(); }, true, 0},
        {"back", [](Mng& m) { return m.doqp_goNext() && m.doqp_goPres(); }, true, 0},
        {"next five from the start", [](Mng& m) { return m.doqp_goNext5(); }, true, 5},
        {"start", [](Mng& m) { return m.doqp_goStart(); }, true, 0},
        {"end", [](Mng& m) { return m.doqp_goEnd(); }, true, n},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.act(m), s.done) << s.name;
        EXPECT_EQ(m.Index_QPStep, s.index) << s.name;
        EXPECT_EQ(m.get_NowStoneIndex(), s.index) << s.name;
    }
    // A text that is no record changes nothing.
    EXPECT_FALSE(m.Load_QPString(QStringLiteral("not a record"), false));
    EXPECT_EQ(m.Index_QPStep, n);
    EXPECT_EQ(m.Manul_Chs.stone_id.size(), n);
}

// The study's letters run from A to Z and stop there; a study begins only on a record
// and ends only in a study.
TYPED_TEST_P(KQChessStudyCase, LetterMarksUpToZ)
{
    using Mng = typename TypeParam::Mng;
    Mng& m = this->mng;
    EXPECT_FALSE(m.do_BeginStudy()) << "nothing loaded";
    const auto qp = TypeParam::record(TypeParam::Moves);
    ASSERT_TRUE(m.Load_QPObject(&qp, true));
    EXPECT_FALSE(m.do_EndStudy());
    ASSERT_TRUE(m.do_BeginStudy());
    EXPECT_EQ(m.Mng_Mode, Mng::ModeStudy);
    EXPECT_FALSE(m.do_BeginStudy()) << "already in a study";
    m.add_mode = Mng::AddLetter;
    for (int i = 0; i < 27; ++i)
        m.click_BoardPoint(TypeParam::markPoint(i));
    ASSERT_EQ(m.Add_Marks.size(), 26);
    EXPECT_EQ(m.Add_Marks.first().mk_val, QStringLiteral("A"));
    EXPECT_EQ(m.Add_Marks.last().mk_val, QStringLiteral("Z"));
    EXPECT_EQ(m.Add_Marks[1].mk_pos, TypeParam::markPoint(1));
    // The diagram carries them.
    typename TypeParam::Record back;
    ASSERT_EQ(back.loadFromString(m.get_NowScmDgm(QString()).sdgm_qpinfo), TypeParam::Record::LOAD_OK);
    EXPECT_EQ(back.add_marks.size(), 26);
    m.clear_AddMark();
    EXPECT_TRUE(m.Add_Marks.isEmpty());
    ASSERT_TRUE(m.do_EndStudy());
    EXPECT_EQ(m.Mng_Mode, Mng::ModeRecord);
    EXPECT_EQ(m.add_mode, Mng::AddNone);
}

// A cleared board is the set-up: the first mover at the bottom, no record steps, and
// only pieces of the two colours are taken for it.
TYPED_TEST_P(KQChessStudyCase, ClearedBoardStartsTheSetUp)
{
    using Mng = typename TypeParam::Mng;
    using G = typename Mng::Game;
    Mng& m = this->mng;
    const auto qp = TypeParam::record(TypeParam::Moves);
    ASSERT_TRUE(m.Load_QPObject(&qp, true));
    m.flip_Board();
    EXPECT_FALSE(G::firstDown(m));
    m.clear_Board();
    EXPECT_EQ(m.Mng_Mode, Mng::ModeSetUp);
    EXPECT_TRUE(G::firstDown(m));
    EXPECT_EQ(m.Index_QPStep, -1);
    EXPECT_EQ(m.Index_StdStep, -1);
    EXPECT_FALSE(m.doqp_goEnd()) << "the old record is not replayed into the set-up";
    EXPECT_FALSE(m.doqp_goNext());
    EXPECT_FALSE(m.doqp_goPres()) << "no piece to take off";
    EXPECT_FALSE(m.doqp_goPres5());
    struct Case
    {
        const char* what;
        qint32 type, colour;
        bool taken;
    };
    const Case cases[] = {
        {"a first side's piece", 1, G::First, true},
        {"a black piece", 2, G::Second, true},
        {"no type", 0, G::First, false},
        {"no colour", 1, 0, false},
        {"a third colour", 1, 3, false},
    };
    for (const Case& c : cases) {
        m.add_stone = typename G::Stone{};
        EXPECT_EQ(m.set_AddToBoardStone(typename G::Stone{c.type, QPoint(-1, -1), c.colour}), c.taken) << c.what;
        EXPECT_EQ(m.add_stone.c_type, c.taken ? c.type : 0) << c.what;
    }
}

// The tools usable in each of the manager's modes.
TYPED_TEST_P(KQChessStudyCase, ToolsByMode)
{
    using Mng = typename TypeParam::Mng;
    constexpr auto state = &TypeParam::Dlg::tools_State;
    // Record: navigation, study, save and clear.
    auto s = state(Mng::ModeRecord, -1, false, true);
    EXPECT_TRUE(s.goStart && s.goNext && s.goEnd && s.study && s.save && s.clearSgf);
    EXPECT_FALSE(s.restore || s.clearMark || s.addCheck || s.sendDgm || s.addFirst);
    // Study: back only, restore, marks, the diagram when allowed.
    s = state(Mng::ModeStudy, -1, false, true);
    EXPECT_TRUE(s.goPres && s.restore && s.clearMark && s.addCheck && s.sendDgm);
    EXPECT_FALSE(s.goNext || s.study || s.addCht || s.addImage);
    EXPECT_FALSE(state(Mng::ModeStudy, -1, false, false).sendDgm);
    EXPECT_TRUE(state(Mng::ModeStudy, Mng::AddLetter, true, true).addCht);
    EXPECT_TRUE(state(Mng::ModeStudy, Mng::AddLetter, false, true).addImage) << "the letter picture while adding";
    // Set-up: the piece buttons only while the add box is ticked.
    s = state(Mng::ModeSetUp, -1, false, true);
    EXPECT_TRUE(s.study && s.clearSgf && s.addCheck);
    EXPECT_FALSE(s.addFirst || s.addBlack || s.save);
    s = state(Mng::ModeSetUp, Mng::AddPiece, true, true);
    EXPECT_TRUE(s.addFirst && s.addBlack && s.addImage);
    // Nothing loaded: nothing usable.
    s = state(Mng::ModeNone, -1, false, true);
    EXPECT_FALSE(s.goNext || s.study || s.save || s.clearSgf);
}

// The set-up menus: each item names its piece and chooses that piece of its colour for
// the next click.
TYPED_TEST_P(KQChessStudyCase, PieceMenusNameAndChooseTheirPieces)
{
    using Mng = typename TypeParam::Mng;
    TKQStandInMainWindow win{QString::fromUtf8(TypeParam::MenuLang)};
    win.resources = TypeParam::res();
    typename TypeParam::Dlg dlg;
    for (const KQStudyMenuCase& c : TypeParam::menuCases()) {
        auto* menu = dlg.template findChild<QMenu*>(QLatin1String(c.menu));
        ASSERT_NE(menu, nullptr) << c.menu;
        EXPECT_EQ(menu->actions().size(), c.menuSize) << c.menu;
        auto* a = menu->template findChild<QAction*>(QLatin1String(c.item));
        ASSERT_NE(a, nullptr) << c.item;
        EXPECT_EQ(a->text(), QLatin1String(c.caption)) << c.item;
        EXPECT_FALSE(a->icon().isNull()) << c.item;
        a->trigger();
        EXPECT_EQ(dlg.manager()->add_stone.c_type, c.type) << c.item;
        EXPECT_EQ(dlg.manager()->add_stone.c_col, c.colour) << c.item;
        EXPECT_EQ(dlg.manager()->add_mode, Mng::AddPiece) << c.item;
        EXPECT_TRUE((c.colour == 1 ? TypeParam::firstAdd(dlg) : dlg.Btn_AddBlackStone)->isChecked()) << c.item;
        EXPECT_FALSE((c.colour == 1 ? dlg.Btn_AddBlackStone : TypeParam::firstAdd(dlg))->isChecked()) << c.item;
        EXPECT_FALSE(dlg.Btn_AddCht->isChecked()) << c.item;
    }
}

// The study posted as a diagram of the game into the room, to the hall or to the own
// group, by the operations and by the send menu's items.
TYPED_TEST_P(KQChessStudyCase, SendsTheStudyAsADiagram)
{
    using Dlg = typename TypeParam::Dlg;
    TKQDiagramRecorder rec;
    Dlg::set_DiagramSender(&rec);
    Dlg dlg;
    const auto qp = TypeParam::record(TypeParam::Moves);
    dlg.ini_QUInfo(&qp, true);
    dlg.Btn_Study->click();
    ASSERT_TRUE(dlg.Btn_SdScmDgm->isEnabled());
    ASSERT_TRUE(dlg.PopMnu_SdDgm);
    dlg.Memo_ScmDgm->setPlainText(QStringLiteral("look here\nand here"));
    const QString posted = QStringLiteral(" type=%1 note=look here|and here position=some").arg(Dlg::ChessType);
    struct Case
    {
        const char* what;
        qint32 room, group;
        bool roomAllowed;
        void (Dlg::*send)();
        const char* item;
        QString posted; // empty: nothing is posted
        bool roomItem, groupItem;
    };
    const Case cases[] = {
        {"into the room", 21, 0, true, &Dlg::toSndScmDgm_ToRoom, "PMenu_ToRoom", "room 21" + posted, true, false},
        {"no room to post into", -1, 0, true, &Dlg::toSndScmDgm_ToRoom, "PMenu_ToRoom", QString(), false, false},
        {"room posting barred", 21, 0, false, &Dlg::toSndScmDgm_ToRoom, "PMenu_ToRoom", "room 21" + posted, false,
         false},
        {"to the hall", -1, 0, true, &Dlg::toSndScmDgm_ToHall, "PMenu_ToHall", "post -1" + posted, false, false},
        {"to the own group", -1, 450, true, &Dlg::toSndScmDgm_ToGroup, "PMenu_ToGroup", "post 450" + posted, false,
         true},
        {"no group", -1, 399, true, &Dlg::toSndScmDgm_ToGroup, "PMenu_ToGroup", QString(), false, false},
    };
    for (const Case& c : cases) {
        rec.group = c.group;
        dlg.set_RoomNum(c.room);
        dlg.Is_CanDgmToRm = c.roomAllowed;
        dlg.update_SendMenu();
        EXPECT_EQ(dlg.PopMnu_SdDgm->template findChild<QAction*>("PMenu_ToRoom")->isEnabled(), c.roomItem) << c.what;
        EXPECT_EQ(dlg.PopMnu_SdDgm->template findChild<QAction*>("PMenu_ToGroup")->isEnabled(), c.groupItem) << c.what;
        const QStringList expected = c.posted.isEmpty() ? QStringList() : QStringList{c.posted};
        rec.posts.clear();
        (dlg.*c.send)();
        EXPECT_EQ(rec.posts, expected) << c.what << " (the operation)";
        rec.posts.clear();
        QAction* item = dlg.PopMnu_SdDgm->template findChild<QAction*>(QLatin1String(c.item));
        ASSERT_TRUE(item) << c.what;
        item->trigger();
        EXPECT_EQ(rec.posts, item->isEnabled() ? expected : QStringList()) << c.what << " (the menu)";
    }
    // An empty note posts an empty note; without a sender nothing is posted.
    rec.posts.clear();
    dlg.Memo_ScmDgm->clear();
    dlg.toSndScmDgm_ToHall();
    EXPECT_EQ(rec.posts, QStringList{QStringLiteral("post -1 type=%1 note= position=some").arg(Dlg::ChessType)});
    Dlg::set_DiagramSender(nullptr);
    rec.posts.clear();
    dlg.toSndScmDgm_ToHall();
    EXPECT_TRUE(rec.posts.isEmpty());
}

// The window's captions and the board's corner buttons; the flip button turns the board.
TYPED_TEST_P(KQChessStudyCase, CaptionsAndTheBoardsCornerButtons)
{
    using G = typename TypeParam::Mng::Game;
    TKQStandInMainWindow win{QStringLiteral("[CAPTION]\nCAP_STUDYGO=Study\nCAP_STUDYPAUSE=Study here\nCAP_SGFINFO="
                                            "Record\nCAP_SCMDGMNOTE=Note\nCAP_STSOUND=Sound\nCAP_CLRMEMOINFO=Clear\n")};
    win.resources = TypeParam::res();
    typename TypeParam::Dlg dlg;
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
        {"Label_InfoCap", dlg.Label_InfoCap->text(), "Record"},
        {"Label_ScmDgm", dlg.Label_ScmDgm->text(), "Note"},
        {"CkBox_StSound", dlg.CkBox_StSound->text(), "Sound"},
        {"Btn_ClrInfo", dlg.Btn_ClrInfo->text(), "Clear"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.shown, t.expected) << t.name;
    // The coordinates and flip buttons stand on the board, in its lower right corner.
    const QWidget* board = dlg.template findChild<QWidget*>("Panel_TopBase");
    for (const QPushButton* b : {dlg.Btn_ShowCod, dlg.Btn_TrsBoard}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_EQ(b->parentWidget(), board);
        EXPECT_TRUE(b->isVisible());
        EXPECT_GT(b->x(), board->width() - 2 * b->width());
        EXPECT_GT(b->y(), board->height() / 2);
    }
    EXPECT_LT(dlg.Btn_TrsBoard->y(), dlg.Btn_ShowCod->y());
    EXPECT_TRUE(G::firstDown(*dlg.manager()));
    dlg.Btn_TrsBoard->click();
    EXPECT_FALSE(G::firstDown(*dlg.manager()));
    dlg.Btn_TrsBoard->click();
    EXPECT_TRUE(G::firstDown(*dlg.manager()));
}

// The program's one study window of the game.
TYPED_TEST_P(KQChessStudyCase, OneWindowOfTheGame)
{
    using Dlg = typename TypeParam::Dlg;
    delete Dlg::instanceIfAny();
    EXPECT_EQ(Dlg::instanceIfAny(), nullptr);
    Dlg* dlg = Dlg::instance(nullptr);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Dlg::instance(nullptr), dlg);
    EXPECT_EQ(Dlg::instanceIfAny(), dlg);
    delete dlg;
    EXPECT_EQ(Dlg::instanceIfAny(), nullptr) << "a closed window is made again";
}

// Diagrams barred while the study goes on (its tools refreshed meanwhile), then allowed
// again: the diagram button comes back usable in the study, and stays unusable in the
// record, where the mode has no diagram.
TYPED_TEST_P(KQChessStudyCase, TheDiagramButtonComesBackAsTheModeAllows)
{
    using Dlg = typename TypeParam::Dlg;
    for (const bool study : {true, false}) {
        SCOPED_TRACE(study ? "study" : "record");
        Dlg dlg;
        const auto qp = TypeParam::record(TypeParam::Moves);
        dlg.ini_QUInfo(&qp, true);
        if (study)
            dlg.Btn_Study->click();
        dlg.set_CanSdDgm(false);
        EXPECT_FALSE(dlg.Btn_SdScmDgm->isVisibleTo(&dlg));
        dlg.rfsh_ToolsState();
        dlg.set_CanSdDgm(true);
        EXPECT_TRUE(dlg.Btn_SdScmDgm->isVisibleTo(&dlg));
        EXPECT_EQ(dlg.Btn_SdScmDgm->isEnabled(), study);
    }
}

REGISTER_TYPED_TEST_SUITE_P(KQChessStudyCase, LoadsAndNavigates, LetterMarksUpToZ, ClearedBoardStartsTheSetUp,
                            ToolsByMode, PieceMenusNameAndChooseTheirPieces, SendsTheStudyAsADiagram,
                            CaptionsAndTheBoardsCornerButtons, OneWindowOfTheGame,
                            TheDiagramButtonComesBackAsTheModeAllows);
