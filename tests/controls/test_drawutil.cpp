// The drawing utilities: background copies with their wash, tiling, centring, colour
// conversion, the skins' caption colours, the clock styles and drawings kept between paints.
#include "controls/CKQControlsHost.h"
#include "controls/CKQCtrlPaint.h"
#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQTimeShow.h"

#include <QPainter>
#include <QTreeWidget>
#include <gmock/gmock.h>

namespace {

using DU = TKQGoDrawUtil;

// A red source picture under a 40 x 30 destination at (10, 20).
struct Backdrop
{
    // The parent is a direct member and both controls are its children, so destroying the Backdrop
    // deletes them; src and dst must not be deleted by hand.
    QWidget parent;
    TKQImage* src;
    TKQImage* dst;
    Backdrop()
    {
        parent.resize(200, 200);
        src = new TKQImage(&parent);
        src->setGeometry(0, 0, 200, 200);
        // The picture has the size of the source control, 200 x 200, so a position in the control
        // is the same position in the picture and no scaling blurs the green mark.
        QImage pic(200, 200, QImage::Format_ARGB32_Premultiplied);
        pic.fill(Qt::red);
        pic.setPixelColor(10, 20, Qt::green); // marks the destination's top-left
        src->set_Picture(pic);
        dst = new TKQImage(&parent);
        dst->setGeometry(10, 20, 40, 30);
    }
};

TEST(DrawUtil, CopyWithoutWashTakesThePictureUnderTheControl)
{
    Backdrop b;
    // An alpha of -1 asks for no wash at all. Pixel (0, 0) of the copy must then be (10, 20) of
    // the source: a copy that ignored the destination's position would start with red.
    DU::copy_BakImg(b.src, b.dst, -1, false);
    const QImage& out = b.dst->Picture();
    // The size is asserted, not just expected, because the pixel reads below need a picture of
    // that size.
    ASSERT_EQ(out.size(), QSize(40, 30));
    EXPECT_EQ(out.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(out.pixelColor(5, 5), QColor(Qt::red));
}

TEST(DrawUtil, WashAlphaAboveMaximumIsOpaqueAndGradientStartsBelow230)
{
    Backdrop b;
    // 300 lies above the largest alpha, 255. It has to act as 255, leaving no red under the white,
    // and not wrap round to 44.
    DU::copy_BakImg(b.src, b.dst, 300, false);
    EXPECT_EQ(b.dst->Picture().pixelColor(5, 5), QColor(Qt::white));

    // 230 with the line guide is a plain wash: top and bottom alike
    DU::copy_BakImg(b.src, b.dst, 230, true);
    const QImage plain = b.dst->Picture();
    // Rows 0 and 29 are the first and last of the 30 rows, and column 20 keeps clear of the green
    // pixel at (0, 0).
    EXPECT_EQ(plain.pixelColor(20, 0), plain.pixelColor(20, 29));
    // 229 is a gradient towards opaque white at the bottom
    DU::copy_BakImg(b.src, b.dst, 229, true);
    const QImage grad = b.dst->Picture();
    EXPECT_NE(grad.pixelColor(20, 0), grad.pixelColor(20, 29));
    EXPECT_EQ(grad.pixelColor(20, 29), QColor(Qt::white));
}

TEST(DrawUtil, TilingCoversTheTargetAndCutsTheEdges)
{
    QImage target(100, 50, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QImage tile(30, 20, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::blue);
    // Part tiles count too: 100 / 30 needs 4 columns, the last showing 10 pixels, and 50 / 20
    // needs 3 rows, the last showing 10. The result is the number of tiles put down, 12.
    EXPECT_EQ(DU::draw_BakImg(target, tile), 4 * 3);
    EXPECT_EQ(target.pixelColor(99, 49), QColor(Qt::blue));
    QImage none;
    // A null target is answered with 0 tiles.
    EXPECT_EQ(DU::draw_BakImg(none, tile), 0);
}

TEST(DrawUtil, CentringRoundsTowardZero)
{
    QWidget parent;
    auto* outer = new QWidget(&parent);
    auto* inner = new QWidget(&parent);
    outer->setGeometry(100, 10, 101, 20);
    inner->setGeometry(0, 0, 50, 10);
    DU::set_CtrlHor_InCntr(outer, inner);
    // (101 - 50) div 2 is 25, added to the outer control's own left of 100. Both are children of
    // one parent, so their coordinates can be compared directly.
    EXPECT_EQ(inner->x(), 125);
    outer->setGeometry(100, 10, 50, 20);
    inner->setGeometry(0, 0, 101, 10);
    DU::set_CtrlHor_InCntr(outer, inner);
    // Rounding down instead would give -26 and a left of 74.
    EXPECT_EQ(inner->x(), 75); // (50 - 101) div 2 = -25
    inner->resize(10, 5);
    DU::set_CtrlTop_InCntr(outer, inner);
    EXPECT_EQ(inner->y(), 10 + (20 - 5) / 2);
    // Without a container the control stays where the call before put it, at 10 + 7 = 17.
    DU::set_CtrlTop_InCntr(nullptr, inner);
    EXPECT_EQ(inner->y(), 17);
}

TEST(DrawUtil, Colours)
{
    // (12, 13, 255) as 0x00BBGGRR
    EXPECT_EQ(DU::trs_DfColorToDepper(0xFF0D0C), TKQColor(0xF9070C));
    // Each channel is treated separately: 13 loses 6 and becomes 7, while 12 and 6 stay as they
    // are. The top byte, 2A, does not reach the result.
    EXPECT_EQ(DU::trs_DfColorToDepper(0x2A0D0C06), TKQColor(0x00070C06) & 0xFFFFFF);
    // The low byte is red in this colour order, so 0x0000FF gives red 255, with the alpha taken
    // from the first argument.
    EXPECT_EQ(DU::trs_DfColorToGDIColor(100, 0x0000FF), QColor(255, 0, 0, 100));
}

TEST(DrawUtil, SkinsSetThePressedColourOnlyWhenTheHotColourChanges)
{
    const QFont f;
    {
        TKQImgGdiBitBtn b;
        b.set_S_HotFontColor(Qt::black);
        // The pressed colour is set after the hot one because setting a new hot colour overwrites
        // it. The blue is a marker that shows whether the skin touched it.
        b.set_S_PrsFontColor(Qt::blue);
        DU::set_GdiBtnSkin_Dark(&b, f, false);
        EXPECT_EQ(b.S_PrsFontColor(), QColor(254, 254, 175));
        EXPECT_FALSE(b.Is_InLine3D);
    }
    {
        TKQImgGdiBitBtn b;
        // This is the hot colour the skin itself uses, so applying the skin changes nothing there
        // and the blue marker survives.
        b.set_S_HotFontColor(QColor(6, 81, 6));
        b.set_S_PrsFontColor(Qt::blue);
        DU::set_GdiBtnSkin_SmBtnB(&b, f, false);
        EXPECT_EQ(b.S_PrsFontColor(), QColor(Qt::blue));
    }
    {
        TKQImgGdiBitBtn b;
        DU::set_GdiBtnSkin_LightA(&b, f, true);
        EXPECT_EQ(b.S_HotFontColor(), QColor(128, 0, 0));
        // The pressed colour ends up black and not (128, 0, 0), so it has to be set after the hot
        // colour, which would otherwise carry over into it.
        EXPECT_EQ(b.S_PrsFontColor(), QColor(Qt::black));
        EXPECT_TRUE(b.S_bkTransparent());
    }
}

TEST(DrawUtil, ClockStyles)
{
    // One clock goes through all the styles in turn, so each style has to replace what the one
    // before it left behind.
    TKQTimeShow t;
    DU::set_GameTimeShow(&t, nullptr, true);
    EXPECT_EQ(t.S_Font().pixelSize(), KQCtrlHost().SFT_XBIG().pixelSize());
    EXPECT_TRUE(t.S_Font().bold());
    EXPECT_EQ(t.SColor_TmSup, QColor(159, 0, 0));
    EXPECT_EQ(t.TmShow_Size, 3);
    DU::set_GameTimeShow(&t, nullptr, false);
    EXPECT_EQ(t.SColor_TmSup, QColor(7, 66, 124));
    DU::set_DisCNetTimeShow(&t, nullptr);
    EXPECT_EQ(t.S_Font().pixelSize(), KQCtrlHost().SFT_XBIG().pixelSize() + 3);
    EXPECT_EQ(t.TmShow_Size, 2);
    DU::set_GmRdyTimeShow(&t);
    // The size counts from the host's font and not from the clock's present one: 6 less than the
    // previous style's + 3 would end at - 3.
    EXPECT_EQ(t.S_Font().pixelSize(), KQCtrlHost().SFT_XBIG().pixelSize() - 6);
    EXPECT_EQ(t.TmShow_Size, 1);
}

TEST(DrawUtil, ListViewClearing)
{
    QTreeWidget tw;
    for (int i = 0; i < 3; ++i) {
        auto* it = new QTreeWidgetItem(&tw, QStringList{QString::number(i)});
        QPixmap px(4, 4);
        px.fill(Qt::red);
        it->setIcon(0, QIcon(px));
    }
    DU::clrAllCpImg_InListView(&tw);
    // Only the pictures go; the rows stay until the items themselves are cleared.
    EXPECT_EQ(tw.topLevelItemCount(), 3);
    EXPECT_TRUE(tw.topLevelItem(0)->icon(0).isNull());
    DU::clrAllItem_InListView(&tw);
    EXPECT_EQ(tw.topLevelItemCount(), 0);
    // A null list must be accepted; the check is that the call returns.
    DU::clrAllItem_InListView(nullptr);
}

// A translucent glass panel as the main window's tool panel draws it, with its pen.
void drawGlass(QPainter& p, QSize size)
{
    p.setRenderHint(QPainter::Antialiasing);
    const int W = size.width(), H = size.height();
    p.setBrush(QColor(0, 0, 0, 88));
    p.setPen(QColor(255, 255, 255, 108));
    // The corners are cut by two pixels. In a 1 x 1 box W - 3 is -2, so points fall outside the
    // box and only the clip keeps them off the ground.
    p.drawPolygon(
        QPolygon({{6, 0}, {4, 2}, {4, H - 3}, {6, H - 1}, {W - 3, H - 1}, {W - 1, H - 3}, {W - 1, 2}, {W - 3, 0}}));
    p.drawEllipse(QRectF(2.5, 2.5, W / 2.0, H / 3.0));
}

// The largest difference of one channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // These are device pixels, so at ratio 2 the whole enlarged picture is compared. Alpha
            // is left out, as the grounds are opaque.
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max(
                {most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

TEST(KeptDrawing, PutDownAsDrawnStraightAndDrawnAgainOnlyWhenItMustBe)
{
    struct TPut
    {
        QSize size;
        qreal ratio;
        bool forgetFirst;
        bool drawn; // the drawing is made again for this put
    };
    // The order matters, since each put meets what the previous one left. A change of one pixel in
    // height, a change of ratio or a forget makes a new drawing; the same size and ratio reuse the
    // old one.
    const TPut puts[] = {
        {{60, 200}, 1, false, true}, {{60, 200}, 1, false, false}, {{60, 201}, 1, false, true},
        {{60, 201}, 2, false, true}, {{60, 201}, 2, false, false}, {{60, 201}, 2, true, true},
        {{1, 1}, 1, false, true},
    };
    TKQKeptDrawing kept;
    int draws = 0;
    const QPoint at(7, 5);
    for (const TPut& c : puts) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " at " << c.ratio);
        // The extra 20 leaves a margin round the box, 7 and 13 wide at the sides, where paint that
        // strays outside would show up.
        const QSize ground = (QSizeF(c.size + QSize(20, 20)) * c.ratio).toSize();
        QImage straight(ground, QImage::Format_RGB32), put(ground, QImage::Format_RGB32);
        for (QImage* g : {&straight, &put}) {
            g->setDevicePixelRatio(c.ratio);
            g->fill(QColor(40, 160, 90));
        }
        {
            QPainter p(&straight);
            p.translate(at);
            // The clip follows the translation, so its rectangle is counted from the box's corner
            // and not from the ground's.
            p.setClipRect(QRect(QPoint(0, 0), c.size)); // as a widget of that size paints
            drawGlass(p, c.size);
        }
        if (c.forgetFirst)
            kept.forget();
        const int before = draws;
        {
            QPainter p(&put);
            // The callback draws from (0, 0) with no offset of its own; put() moves the result to
            // the given point.
            kept.put(p, at, c.size, c.ratio, [&](QPainter& d) {
                ++draws;
                drawGlass(d, c.size);
            });
        }
        EXPECT_EQ(draws - before, c.drawn ? 1 : 0);
        // Blending translucent, smoothed edges by way of a picture in between may round
        // differently from painting them directly, hence a tolerance of 2 out of 255.
        EXPECT_LE(largestDifference(straight, put), 2);
    }
    // nothing to put down for an empty box
    QImage ground(10, 10, QImage::Format_RGB32);
    QPainter p(&ground);
    kept.put(p, QPoint(), QSize(0, 10), 1, [&](QPainter&) { ++draws; });
    // Five is the number of puts marked as drawn in the table, so the empty box added none.
    EXPECT_EQ(draws, 5);
}

} // namespace
