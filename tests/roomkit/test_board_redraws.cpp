// The boards keep what they drew (the Go stone layer of a position, the chess boards'
// empty board, pieces drawn to a size) and draw only what changed. Whatever happened in
// between, a full redraw must show what a fresh painter shows.
#include "roomkit/boards/CKQBoardLayers.h"
#include "roomkit/boards/CKQCCShowManager.h"
#include "roomkit/boards/CKQGoShowLayerCtrl.h"
#include "roomkit/boards/CKQICShowManager.h"
#include "roomkit/test_case_name.h"
#include "roomkit/test_goshow_support.h"

#include "go/CKQGoBoard.h"

#include <QPainter>
#include <QWidget>
#include <functional>

namespace {

// ---- Go ------------------------------------------------------------------------------

struct GoBetween
{
    // Becomes part of the test's name through caseName, so two cases must still differ once spaces
    // and signs are underscores.
    const char* name;
    std::function<void(TKQGoShowLayerCtrl&)> act;
};

class GoRedrawAfter : public ::testing::TestWithParam<GoBetween>
{};

// Five stones on a 9 by 9 board, none next to another, so nothing is captured. The cases below
// count on (2,2) and (4,4) being taken and on (0,0) and (8,8) being empty.
TKQGoBoard goPosition()
{
    TKQGoBoard board(9);
    QList<QPoint> r;
    for (const TKQGoStone& m : QList<TKQGoStone>{{2, 2, 1}, {6, 6, 2}, {2, 6, 1}, {6, 2, 2}, {4, 4, 1}})
        board.set_Stone(m.pos_x, m.pos_y, m.st_color, &r);
    return board;
}

TEST_P(GoRedrawAfter, ShowsWhatAFreshPainterShows)
{
    TKQGoResourceMIX* mix = goShowRes();
    const TKQGoBoard board = goPosition();
    QWidget panel, freshPanel;
    // Both panels need the same size, as the pictures made for them are compared pixel by pixel.
    panel.resize(540, 523);
    freshPanel.resize(540, 523);
    TKQGoShowLayerCtrl ctl(&panel, mix, 9, false);
    // The first drawing is made with offset 3, so the cases that set 5 or 0 make a stone layer
    // kept from it out of date.
    ctl.now_shadow = 3;
    ctl.draw_AllStones(board, 0);
    GetParam().act(ctl);
    // The position is the same as in the first call, so this is where a kept layer could be reused
    // although the case has drawn over it or changed its shadows.
    ctl.draw_AllStones(board, 0);

    TKQGoShowLayerCtrl fresh(&freshPanel, mix, 9, false);
    // Taken after the case has run: if it set the offset to 5, the fresh painter must draw with 5
    // too, or the comparison would be unfair.
    fresh.now_shadow = ctl.now_shadow;
    fresh.draw_AllStones(board, 0);
    // The stone layer is compared on its own as well as in the composed picture, which tells a
    // wrong layer from a wrong composition.
    EXPECT_EQ(ctl.stoneLayer(), fresh.stoneLayer());
    EXPECT_EQ(ctl.compose_Image(false), fresh.compose_Image(false));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GoRedrawAfter,
    ::testing::Values(GoBetween{"nothing", [](TKQGoShowLayerCtrl&) {}},
                      GoBetween{"a stone drawn on an empty point",
                                [](TKQGoShowLayerCtrl& c) { c.Draw_Stone(0, 0, 2); }},
                      GoBetween{"a stone drawn over another", [](TKQGoShowLayerCtrl& c) { c.Draw_Stone(4, 4, 2); }},
                      GoBetween{"a stone cleared", [](TKQGoShowLayerCtrl& c) { c.Draw_ClearStone(2, 2, true); }},
                      GoBetween{"a shadow alone", [](TKQGoShowLayerCtrl& c) { c.Draw_ShaDow(8, 8); }},
                      GoBetween{"another shadow offset", [](TKQGoShowLayerCtrl& c) { c.now_shadow = 5; }},
                      GoBetween{"no shadows", [](TKQGoShowLayerCtrl& c) { c.now_shadow = 0; }},
                      GoBetween{"the board cleared", [](TKQGoShowLayerCtrl& c) { c.clear_paintbox(); }}),
    [](const auto& info) { return caseName(info.param.name); });

// ---- chess ---------------------------------------------------------------------------

// A picture of one colour in the size and format of img.
QImage plain(const QImage& img, QRgb colour)
{
    // An empty picture gives a 40 by 40 one, so the colour has something to show on. The format is
    // premultiplied whatever the source had; the colours passed here are opaque, so their values
    // are the same in it.
    QImage out(img.size().isEmpty() ? QSize(40, 40) : img.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(colour);
    return out;
}

// The shared holder's pictures and settings the cases change, put back at the end.
class TKeptSkin
{
public:
    // Must be made before the first change to the holder, since it keeps the values found at that
    // moment.
    explicit TKeptSkin(TKQGoResourceMIX& m)
        : m_mix(m)
        , m_icBoards(m.IC_BoardList)
        , m_icFlat(m.IC_PtStoneList)
        , m_icRaised(m.IC_3DStoneList)
        , m_cc(m.CC_StoneList)
        , m_chuHe(m.CC_ChuHe)
        , m_raised(m.IC_IsStone3D)
        , m_slide(m.IC_StoneMove)
    {}
    // Runs also when a failed ASSERT leaves the test early, so later tests do not inherit the
    // changed skin.
    ~TKeptSkin()
    {
        m_mix.IC_BoardList = m_icBoards;
        m_mix.IC_PtStoneList = m_icFlat;
        m_mix.IC_3DStoneList = m_icRaised;
        m_mix.CC_StoneList = m_cc;
        m_mix.CC_ChuHe = m_chuHe;
        m_mix.IC_IsStone3D = m_raised;
        m_mix.IC_StoneMove = m_slide;
    }
    // A copy would put the same settings back a second time, at the end of its own life.
    TKeptSkin(const TKeptSkin&) = delete;
    TKeptSkin& operator=(const TKeptSkin&) = delete;

private:
    // Held by reference, so the holder must outlive this object.
    TKQGoResourceMIX& m_mix;
    QList<QList<QImage>> m_icBoards;
    QList<QList<TKQLazyImage>> m_icFlat, m_icRaised, m_cc;
    QImage m_chuHe;
    bool m_raised, m_slide;
};

// Every picture of every set of a list made one colour.
template <class Picture>
void recolour(QList<QList<Picture>>& sets, QRgb colour)
{
    // Works for plain and lazy pictures alike, as long as the type can be passed as a QImage and
    // assigned from one.
    for (QList<Picture>& set : sets)
        for (Picture& img : set)
            img = plain(img, colour);
}

struct ChessBetween
{
    const char* name;
    std::function<void(TKQGoResourceMIX&)> change; // what the skin's pictures become
};

class ChessRedrawAfter : public ::testing::TestWithParam<ChessBetween>
{};

TEST_P(ChessRedrawAfter, ShowsWhatAFreshPainterShows)
{
    TKQGoResourceMIX& mix = *goShowRes();
    const TKeptSkin kept(mix);
    mix.IC_StoneMove = false;
    // Flat and raised pieces come from different picture lists, so both ways of drawing are run.
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "raised" : "flat");
        mix.IC_IsStone3D = raised;
        QWidget panel, freshPanel;
        panel.resize(500, 520);
        freshPanel.resize(500, 520);
        TKQICShowManagerInterface mng(&panel, &mix);
        mng.set_StoneSoundAffect(false);
        mng.ini_Board();
        KQIC_MOVPOS move;
        move.src_pos = QPoint(6, 7);
        move.dst_pos = QPoint(5, 5);
        // A negative result would mean the move was not made; stopping here avoids comparing
        // boards that show different positions.
        ASSERT_GE(mng.dotrs_GoStoneOther(move, 0), 0);
        mng.set_Resize(); // what it shows now is kept
        GetParam().change(mix);
        // The panel's size has not changed since the last call, so size alone cannot tell that
        // kept pictures are stale; the changed pictures themselves must be noticed.
        mng.set_Resize();

        // Created after the change, so it has never seen the old pictures; the same move brings it
        // to the same position.
        TKQICShowManagerInterface fresh(&freshPanel, &mix);
        fresh.set_StoneSoundAffect(false);
        fresh.ini_Board();
        ASSERT_GE(fresh.dotrs_GoStoneOther(move, 0), 0);
        EXPECT_EQ(mng.paint_ctrl->compose_Image(), fresh.paint_ctrl->compose_Image());
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, ChessRedrawAfter,
                         ::testing::Values(ChessBetween{"nothing", [](TKQGoResourceMIX&) {}},
                                           ChessBetween{"another light square",
                                                        [](TKQGoResourceMIX& m) {
                                                            // IC_NowBdImgIdx selects the board set in use; a
                                                            // change to another set would not show on the board.
                                                            // The reference makes the assignment reach the
                                                            // holder's list.
                                                            QImage& sq = m.IC_BoardList[int(m.IC_NowBdImgIdx)][1];
                                                            sq = plain(sq, 0xFF336699);
                                                        }},
                                           ChessBetween{"other pieces",
                                                        [](TKQGoResourceMIX& m) {
                                                            // Both lists are recoloured because the test draws
                                                            // from one or the other depending on the raised
                                                            // setting.
                                                            recolour(m.IC_PtStoneList, 0xFFCC2200);
                                                            recolour(m.IC_3DStoneList, 0xFFCC2200);
                                                        }}),
                         [](const auto& info) { return caseName(info.param.name); });

// ---- Chinese chess -------------------------------------------------------------------

class CCRedrawAfter : public ::testing::TestWithParam<ChessBetween>
{};

TEST_P(CCRedrawAfter, ShowsWhatAFreshPainterShows)
{
    TKQGoResourceMIX& mix = *goShowRes();
    const TKeptSkin kept(mix);
    QWidget panel, freshPanel;
    panel.resize(520, 560);
    freshPanel.resize(520, 560);
    TKQCCShowManagerInterface mng(&panel, &mix);
    mng.set_IsPlaySound(false);
    mng.to_iniStones();
    ASSERT_GE(mng.go_Stone(QPoint(1, 9), QPoint(2, 7)), 0);
    mng.to_ResizeBdSize(); // what it shows now is kept
    GetParam().change(mix);
    // As with the chess board, a second resize to an unchanged size must still pick up the new
    // inscription or pieces.
    mng.to_ResizeBdSize();

    TKQCCShowManagerInterface fresh(&freshPanel, &mix);
    fresh.set_IsPlaySound(false);
    fresh.to_iniStones();
    ASSERT_GE(fresh.go_Stone(QPoint(1, 9), QPoint(2, 7)), 0);
    // This board is not resized, so its marks are repainted by this call before the two pictures
    // are compared.
    fresh.repaint_Mark();
    EXPECT_EQ(mng.paint_ctrl->compose_Image(), fresh.paint_ctrl->compose_Image());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CCRedrawAfter,
    ::testing::Values(ChessBetween{"nothing", [](TKQGoResourceMIX&) {}},
                      ChessBetween{"another river inscription",
                                   [](TKQGoResourceMIX& m) { m.CC_ChuHe = plain(m.CC_ChuHe, 0xFF113355); }},
                      ChessBetween{"other pieces", [](TKQGoResourceMIX& m) { recolour(m.CC_StoneList, 0xFF00AA00); }}),
    [](const auto& info) { return caseName(info.param.name); });

// ---- putting a board picture down --------------------------------------------------

// A board picture whose top band is clear or half clear (where raised pieces stand into
// it) and whose rows below are opaque, as the chess painter makes it.
QImage bandedPicture(int band, QRgb bandColour)
{
    // Rows above band get one colour, the rest an opaque pattern that varies with x and y, so a
    // part drawn at a shifted place would differ. Pixel (3, 10) below the band is (30, 70, 30). A
    // band of 0 leaves no clear rows, one of 30 no opaque ones.
    QImage img(40, 30, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, y < band ? bandColour : qRgb(10 * x % 256, 7 * y % 256, (x * y) % 256));
    return img;
}

struct PutDown
{
    const char* name;
    QImage picture;
    // The first row from which all rows down to the bottom are opaque; it equals the height, 30,
    // when there is none.
    int opaqueFrom; // what opaqueFrom must say of it
    QRect part;
};

class BoardPictureDrawPart : public ::testing::TestWithParam<PutDown>
{};

TEST_P(BoardPictureDrawPart, LooksAsTheWholePictureBlended)
{
    const PutDown& c = GetParam();
    EXPECT_EQ(KQBoardPaint::opaqueFrom(c.picture), c.opaqueFrom);
    QImage blended(c.picture.size(), QImage::Format_ARGB32_Premultiplied);
    // A strong colour behind makes it visible whether the clear or half clear rows were blended or
    // simply copied over it.
    blended.fill(qRgb(200, 30, 90)); // what is behind the board
    QImage parted = blended;
    {
        // The block ends the painter before the picture is read again or compared.
        QPainter p(&blended);
        p.drawImage(c.part.topLeft(), c.picture, c.part);
    }
    {
        QPainter p(&parted);
        // Rows from the opaque one on hide what is behind them, so they can be drawn without
        // blending; the result must still match the plain blend above, pixel for pixel.
        KQBoardPaint::drawPart(p, c.picture, c.part, KQBoardPaint::opaqueFrom(c.picture));
    }
    EXPECT_EQ(parted, blended);
}

// The part at (3, 5), 20 by 10, covers rows 5 to 14: three rows of the band of 8 and seven opaque
// ones. The last part starts at (20, 20) and is 40 by 40, of which only 20 by 10 lies inside the
// picture.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardPictureDrawPart,
    ::testing::Values(PutDown{"opaque whole", bandedPicture(0, 0), 0, QRect(0, 0, 40, 30)},
                      PutDown{"clear band whole", bandedPicture(8, 0), 8, QRect(0, 0, 40, 30)},
                      PutDown{"half clear band across the split", bandedPicture(8, 0x80402010), 8, QRect(3, 5, 20, 10)},
                      PutDown{"below the band only", bandedPicture(8, 0), 8, QRect(5, 12, 30, 18)},
                      PutDown{"inside the band only", bandedPicture(8, 0x80402010), 8, QRect(0, 0, 40, 6)},
                      PutDown{"clear to the bottom", bandedPicture(30, 0x40101010), 30, QRect(0, 0, 40, 30)},
                      PutDown{"part past the picture", bandedPicture(8, 0), 8, QRect(20, 20, 40, 40)}),
    [](const auto& info) { return caseName(info.param.name); });

} // namespace
