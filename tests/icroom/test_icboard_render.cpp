// Renders of the chess board and the promotion dialog, written to build/tests/icshow/ to be
// looked at: every board skin, the raised and flat piece sets, coordinates in both
// orientations, selection, last-move, check, hover and letter marks, captured pieces, the
// small board; the promotion dialog in both colours with a choice made.
#include "roomkit/boards/CDialogPawnChange.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"
#include "test_icboard_support.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The language file the program ships.
QString shippedLang()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A short game with captures shown on a play manager, then a selection and a hover.
QImage renderGame(int w, int h, bool whiteDown, bool codes, bool marks)
{
    auto panel = icPanel(w, h);
    TKQICGMPlayMng mng(panel.get(), icShowRes());
    mng.set_StoneSoundAffect(false);
    mng.game_Start(whiteDown ? KQIC_WHITE : KQIC_BLACK);
    if (codes)
        mng.to_PaintBoardCod();
    const std::pair<const char*, const char*> moves[] = {{"e2", "e4"}, {"d7", "d5"}, {"e4", "d5"}, {"d8", "d5"},
                                                         {"b1", "c3"}, {"d5", "a5"}, {"d2", "d4"}, {"c7", "c6"}};
    for (const auto& [f, t] : moves)
        EXPECT_NE(mng.dotrs_GoStoneOther(icMove(f, t), -1), KQIC_MV_REFUSED);
    mng.Game_Turn = true;
    const QPoint g1 = mng.toBoard(icSq("g1"));
    mng.do_selStone(g1.x(), g1.y());
    if (marks) {
        mng.Mng_Mode = TKQICGMPlayMng::ModeStudy;
        mng.AddMark_ToBoard(4, 3, QStringLiteral("A"));
        mng.AddMark_ToBoard(2, 2, QStringLiteral("B"));
    }
    const int u = mng.paint_ctrl->ST_UnitSz;
    const QPoint hv = mng.toBoard(icSq("b5"));
    mng.to_Paint_MouseMove(hv.x() * u + u / 2, hv.y() * u + u / 2);
    return mng.paint_ctrl->compose_Image();
}

} // namespace

TEST(ICBoardRender, EverySkinAndPieceStyle)
{
    TKQGoResourceMIX* res = icShowRes();
    ASSERT_FALSE(res->IC_BoardList.isEmpty());
    ASSERT_FALSE(res->IC_PtStoneList.isEmpty());
    ASSERT_FALSE(res->IC_3DStoneList.isEmpty());
    const quint32 bd = res->IC_NowBdImgIdx, s2 = res->IC_NowStImg2DIdx, s3 = res->IC_NowStImg3DIdx;
    const bool raised = res->IC_IsStone3D, anim = res->IC_StoneMove;
    res->IC_StoneMove = false;
    for (int i = 0; i < res->IC_BoardList.size(); ++i) {
        res->IC_NowBdImgIdx = quint32(i);
        res->IC_IsStone3D = i % 2 == 0;
        EXPECT_TRUE(
            kqShotIfAsked(renderGame(640, 640, true, false, false), QStringLiteral("icshow/board%1.png").arg(i)));
    }
    res->IC_NowBdImgIdx = 0;
    res->IC_IsStone3D = true;
    for (int i = 0; i < res->IC_3DStoneList.size(); ++i) {
        res->IC_NowStImg3DIdx = quint32(i);
        EXPECT_TRUE(
            kqShotIfAsked(renderGame(640, 640, true, false, false), QStringLiteral("icshow/raised%1.png").arg(i)));
    }
    res->IC_IsStone3D = false;
    for (int i = 0; i < res->IC_PtStoneList.size(); ++i) {
        res->IC_NowStImg2DIdx = quint32(i);
        EXPECT_TRUE(
            kqShotIfAsked(renderGame(640, 640, true, false, false), QStringLiteral("icshow/flat%1.png").arg(i)));
    }
    res->IC_NowStImg2DIdx = s2;
    res->IC_NowStImg3DIdx = s3;
    EXPECT_TRUE(kqShotIfAsked(renderGame(640, 640, false, true, true), QStringLiteral("icshow/flat_black_codes.png")));
    res->IC_IsStone3D = true;
    EXPECT_TRUE(
        kqShotIfAsked(renderGame(640, 700, false, true, true), QStringLiteral("icshow/raised_black_codes.png")));
    EXPECT_TRUE(
        kqShotIfAsked(renderGame(640, 700, true, true, false), QStringLiteral("icshow/raised_white_codes.png")));
    {
        auto panel = icPanel(250, 250);
        TKQICShowManagerInterface small(panel.get(), res, true);
        small.ini_Board();
        small.dotrs_GoStoneOther(icMove("e2", "e4"), -1);
        EXPECT_TRUE(kqShotIfAsked(small.paint_ctrl->compose_Image(), QStringLiteral("icshow/small.png")));
    }
    res->IC_NowBdImgIdx = bd;
    res->IC_IsStone3D = raised;
    res->IC_StoneMove = anim;
}

// Coordinates switched on right after a full redraw, before the board has drawn its pieces
// into its picture, are drawn once: the board shows what a board that had drawn its pieces
// first shows, on its picture and on the screen.
TEST(ICBoardRender, CoordinatesSwitchedOnBeforeThePiecesAreDrawnAreDrawnOnce)
{
    TKQGoResourceMIX* res = icShowRes();
    const bool raised = res->IC_IsStone3D, anim = res->IC_StoneMove;
    res->IC_StoneMove = false;
    const auto board = [res](bool whiteDown, bool settleFirst) {
        auto panel = icPanel(640, 700);
        TKQICGMPlayMng mng(panel.get(), res);
        mng.set_StoneSoundAffect(false);
        mng.game_Start(whiteDown ? KQIC_WHITE : KQIC_BLACK);
        if (settleFirst)
            (void)mng.paint_ctrl->boardLayer();
        mng.to_PaintBoardCod();
        QImage onScreen(mng.paint_ctrl->boardRect().size(), QImage::Format_ARGB32_Premultiplied);
        onScreen.fill(Qt::transparent);
        QPainter p(&onScreen);
        mng.paint_ctrl->paint_View(p, onScreen.rect());
        p.end();
        return std::pair(mng.paint_ctrl->compose_Image(), onScreen);
    };
    for (const bool r : {true, false})
        for (const bool whiteDown : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << (r ? "raised" : "flat") << (whiteDown ? ", white" : ", black") << " at the bottom");
            res->IC_IsStone3D = r;
            const auto [picture, onScreen] = board(whiteDown, false);
            const auto [settledPicture, settledOnScreen] = board(whiteDown, true);
            EXPECT_EQ(picture, settledPicture) << "the board's picture";
            EXPECT_EQ(onScreen, settledOnScreen) << "the paint";
        }
    res->IC_IsStone3D = raised;
    res->IC_StoneMove = anim;
}

// A raised board is taller than its squares: the band over its top rank shows the room
// behind the board (the view paints only what the board covers), never a strip of colour.
TEST(ICBoardRender, TheBandOverARaisedBoardShowsTheRoomBehindIt)
{
    TKQGoResourceMIX* res = icShowRes();
    const bool raised = res->IC_IsStone3D;
    res->IC_IsStone3D = true;
    {
        auto panel = icPanel(640, 700);
        TKQICGMPlayMng mng(panel.get(), res);
        mng.set_StoneSoundAffect(false);
        mng.game_Start(KQIC_WHITE);
        const QImage img = mng.paint_ctrl->compose_Image();
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(qAlpha(img.pixel(2, 1)), 0) << "the band over the top rank";
        EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255) << "the board itself";
        auto* view = panel->findChild<QWidget*>(QStringLiteral("ctl_StMKLayer"));
        ASSERT_TRUE(view);
        EXPECT_FALSE(view->testAttribute(Qt::WA_OpaquePaintEvent));
    }
    res->IC_IsStone3D = raised;
}

TEST(ICBoardRender, PromotionDialog)
{
    TKQStandInMainWindow win(shippedLang());
    TKQGoResourceMIX* res = icShowRes();
    const bool raised = res->IC_IsStone3D;
    for (bool r : {true, false}) {
        res->IC_IsStone3D = r;
        TDialogPawnChange dlg(nullptr, res);
        EXPECT_EQ(dlg.change_type(), KQIC_QUEEN);
        const int before = dlg.tileRedraws();
        dlg.set_StoneCol(KQIC_WHITE); // the same colour: nothing redrawn
        EXPECT_EQ(dlg.tileRedraws(), before);
        dlg.set_StoneCol(KQIC_BLACK);
        EXPECT_EQ(dlg.tileRedraws(), before + 4);
        dlg.click_Tile(KQIC_BISHOP);
        dlg.click_Tile(KQIC_KNIGHT);
        EXPECT_EQ(dlg.change_type(), KQIC_KNIGHT);
        const int chosen = dlg.tileRedraws();
        dlg.click_Tile(KQIC_KNIGHT); // the chosen tile again: nothing
        EXPECT_EQ(dlg.tileRedraws(), chosen);
        // Closing without OK still gives the last tile clicked.
        dlg.reject();
        EXPECT_EQ(dlg.change_type(), KQIC_KNIGHT);
        EXPECT_FALSE(dlg.Label_Queen->text().isEmpty());
        EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("icshow/promotion_%1.png").arg(r ? "raised" : "flat")));
    }
    res->IC_IsStone3D = raised;
}

TEST(ICBoardRender, PromotionChoiceTable)
{
    struct Case
    {
        int type, colour, item;
    };
    for (const Case& c :
         {Case{2, 1, 1}, Case{3, 1, 2}, Case{4, 1, 3}, Case{5, 1, 4}, Case{2, 2, 7}, Case{5, 2, 10}, Case{6, 1, -1}})
        EXPECT_EQ(TKQPawnChangeChoice::pictureItem(c.type, c.colour), c.item);
    TKQPawnChangeChoice ch;
    EXPECT_FALSE(ch.choose(2));
    EXPECT_FALSE(ch.choose(6));
    EXPECT_TRUE(ch.choose(5));
    EXPECT_TRUE(ch.isChosen(5));
    EXPECT_FALSE(ch.set_StoneCol(1));
    EXPECT_TRUE(ch.set_StoneCol(2));
}
