// Renders of the Chinese-chess board, written to build/tests/ccshow/ to be looked at:
// every board texture with the first piece set, every piece set on the first texture,
// shadows and engraving on and off, file numbers in both orientations, the last-move,
// selection and letter marks, and a small board.
#include "ccroom/play/CKQCCGMPlayMng.h"
#include "support/KQShot.h"
#include "test_ccboard_support.h"

#include <gtest/gtest.h>

namespace {

// A short opening with a capture, then a study mark, shown on a play manager.
QImage renderGame(int w, int h, bool redDown, bool numbers, bool marks)
{
    auto panel = ccPanel(w, h);
    TKQCCGMPlayMng mng(panel.get(), ccShowRes());
    mng.set_IsPlaySound(false);
    mng.set_IsRedDown(redDown);
    mng.to_iniStones();
    if (numbers)
        mng.to_PaintBoardCod();
    const QPoint moves[][2] = {{QPoint(1, 7), QPoint(4, 7)},
                               {QPoint(7, 0), QPoint(6, 2)},
                               {QPoint(4, 7), QPoint(4, 3)},
                               {QPoint(1, 0), QPoint(2, 2)}};
    for (const auto& mv : moves)
        EXPECT_NE(mng.go_Stone(mv[0], mv[1]), KQCC_MV_ILLEGAL);
    mng.sel_pos = QPoint(0, 9);
    mng.repaint_Mark();
    if (marks) {
        mng.Mng_Mode = TKQCCGMPlayMng::ModeStudy;
        mng.AddMark_ToBoard(4, 5);
        mng.AddMark_ToBoard(6, 4);
    }
    const QPoint hover = ccPixel(mng, 2, 5);
    mng.to_Paint_MouseMove(hover.x(), hover.y());
    return mng.paint_ctrl->compose_Image();
}

} // namespace

TEST(CCBoardRender, EveryTextureAndPieceSet)
{
    TKQGoResourceMIX* res = ccShowRes();
    ASSERT_FALSE(res->CC_StoneList.isEmpty());
    ASSERT_FALSE(res->img_bg.isEmpty());
    const quint32 bd = res->CC_NowBdImgIdx, st = res->CC_NowStImgIdx;
    const qint32 shadow = res->CC_NowShaDow, d3 = res->CC_Board3D;
    res->set_CCHsSkinShadow(1);
    res->set_CCHsSkinBD3D(4);
    for (int i = 0; i < res->img_bg.size(); ++i) {
        res->CC_NowBdImgIdx = quint32(i);
        res->CC_NowStImgIdx = 0;
        const QImage img = renderGame(560, 600, true, false, false);
        EXPECT_TRUE(kqShotIfAsked(img, QStringLiteral("ccshow/board%1.png").arg(i)));
    }
    for (int i = 0; i < res->CC_StoneList.size(); ++i) {
        res->CC_NowBdImgIdx = 0;
        res->CC_NowStImgIdx = quint32(i);
        const QImage img = renderGame(560, 600, true, false, false);
        EXPECT_TRUE(kqShotIfAsked(img, QStringLiteral("ccshow/pieces%1.png").arg(i)));
    }
    res->CC_NowBdImgIdx = 0;
    res->CC_NowStImgIdx = 0;
    EXPECT_TRUE(
        kqShotIfAsked(renderGame(700, 760, false, true, true), QStringLiteral("ccshow/black_numbers_marks.png")));
    EXPECT_TRUE(kqShotIfAsked(renderGame(700, 760, true, true, false), QStringLiteral("ccshow/red_numbers.png")));
    res->set_CCHsSkinShadow(0);
    res->set_CCHsSkinBD3D(0);
    EXPECT_TRUE(kqShotIfAsked(renderGame(420, 460, true, false, false), QStringLiteral("ccshow/flat_small.png")));
    {
        auto panel = ccPanel(240, 260);
        TKQCCShowManagerInterface small(panel.get(), res, true);
        small.to_iniStones();
        EXPECT_TRUE(kqShotIfAsked(small.paint_ctrl->compose_Image(), QStringLiteral("ccshow/smallboard.png")));
    }
    res->CC_NowBdImgIdx = bd;
    res->CC_NowStImgIdx = st;
    res->CC_NowShaDow = shadow;
    res->CC_Board3D = d3;
}
