// The controls around a chess room's board in a window: the navigation and study buttons
// by mode, a double click on a step in the review rooms, the board's one relayout after a
// burst of resizes, the tool places and the tool-bar button, and a picture.
#include "roomkit/boards/CKQChessBoardTools.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace RP = KQChessRecordPane;

TEST(ChessNavBar, ButtonsFollowTheModeAndDoubleClicksRepeatInReviewRooms)
{
    TKQStandInMainWindow main;
    for (bool repeat : {true, false}) {
        // The last argument turns on the repeat of the review rooms; both values go through the
        // same clicks.
        TKQChessNavBar bar(main.LANG_DIC(), true, repeat);
        QList<RP::Nav> steps;
        bar.onStep = [&](RP::Nav n) { steps << n; };
        bar.resize(600, 46);
        bar.show();
        // Until a mode is set the step buttons are off.
        EXPECT_FALSE(bar.navButton(RP::GoNext)->isEnabled());
        bar.set_ButtonOpe(RP::ModeStudy);
        EXPECT_TRUE(bar.navButton(RP::GoPres)->isEnabled());
        EXPECT_FALSE(bar.navButton(RP::GoNext)->isEnabled());
        EXPECT_TRUE(bar.Btn_Restore->isEnabled());
        EXPECT_FALSE(bar.Btn_Study->isEnabled());
        bar.set_ButtonOpe(RP::ModeRecord);
        struct Case
        {
            RP::Nav step;
            int repeatRuns, plainRuns;
        };
        // The repeat applies to GoNext and GoNext5. GoStart runs once in either kind of room,
        // since a second jump to the start would lead to the same place.
        for (const Case c : {Case{RP::GoNext, 2, 1}, Case{RP::GoNext5, 2, 1}, Case{RP::GoStart, 1, 1}}) {
            steps.clear();
            // A double click: a click, then the second press as a double click.
            QTest::mouseClick(bar.navButton(c.step), Qt::LeftButton);
            QTest::mouseDClick(bar.navButton(c.step), Qt::LeftButton);
            // The expected list is the step written n times: with repeat on, GoNext gives two
            // entries, otherwise one.
            EXPECT_EQ(steps, QList<RP::Nav>(repeat ? c.repeatRuns : c.plainRuns, c.step)) << c.step << " " << repeat;
        }
        EXPECT_EQ(bar.Panel_SpdToolsBase->x(), RP::centredLeft(600, bar.Panel_SpdToolsBase->width()));
    }
}

TEST(ChessBoardTools, OneRelayoutPerPaintTheToolsAtTheirPlacesAndTheToolbarButton)
{
    QFile lang(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    ASSERT_TRUE(lang.open(QIODevice::ReadOnly));
    TKQStandInMainWindow main(QString::fromUtf8(lang.readAll()));
    QWidget room;
    auto* col = new QVBoxLayout(&room);
    auto* panel = new QWidget(&room);
    auto* nav = new TKQChessNavBar(main.LANG_DIC(), true, true, &room);
    col->addWidget(panel, 1);
    col->addWidget(nav);
    // Declared after room, so it is destroyed before the room deletes the panel it works on. The
    // false stands for a room with a flip button; the broadcast form below passes true.
    TKQChessBoardTools tools(panel, false, main.LANG_DIC());
    // The tool button shows and hides this widget, so it has to be set before the clicks below.
    tools.toolbar = nav;
    int coords = 0;
    tools.onCoord = [&] { ++coords; };
    room.resize(500, 500);
    room.show();
    QApplication::processEvents();
    // Taken after the events of the first show, which may cause relayouts of their own.
    const int before = tools.relayouts();
    // No events are handled between the three calls, so their relayouts can merge into one when
    // processEvents runs.
    panel->resize(400, 300);
    panel->resize(420, 320);
    panel->resize(440, 340);
    QApplication::processEvents();
    EXPECT_EQ(tools.relayouts(), before + 1) << "three resizes, one relayout";
    // The places depend on the panel's size, so they are computed from the size it has after the
    // relayout.
    const RP::ToolPlaces p = RP::toolPlaces(panel->size(), false);
    EXPECT_EQ(tools.Btn_ShowTools->pos(), p.showTools);
    EXPECT_EQ(tools.Btn_TrsBoard->pos(), p.flip);
    tools.Btn_ShowCodP->click();
    EXPECT_EQ(coords, 1);
    tools.Btn_ShowTools->click();
    // isVisible is also false for a child of a hidden window, so this pair of checks relies on the
    // room being shown.
    EXPECT_FALSE(nav->isVisible());
    tools.Btn_ShowTools->click();
    EXPECT_TRUE(nav->isVisible());

    TKQChessBoardTools boc(new QWidget(&room), true, main.LANG_DIC());
    // The pointer itself is null, so code shared by both kinds of room must test it before use.
    EXPECT_EQ(boc.Btn_TrsBoard, nullptr) << "the broadcast rooms have no flip button";

    nav->set_ButtonOpe(RP::ModeRecord);
    EXPECT_TRUE(kqShotIfAsked(room, QStringLiteral("chessroom/board_tools.png")));
}
