// The image button: states from the mouse, the held-down toggle, double clicks,
// disabling, the caption and icon layout, and the composed pictures.
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"

#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using Btn = TKQImgGdiBitBtn;

// A button on a visible window, for the tests that send it mouse and key events. The window owns
// the button, so b is valid only as long as the Shown object.
struct Shown
{
    QWidget parent;
    Btn* b;
    Shown(int w = 120, int h = 28)
    {
        parent.resize(300, 100);
        b = new Btn(&parent);
        b->setGeometry(10, 10, w, h);
        // The window is shown after the button was added, which shows the button with it; a child
        // added to a visible window stays hidden until it is shown itself.
        parent.show();
    }
};

// Sends the event straight to the button, so the result does not depend on where the real pointer
// is. sendEvent() returns after the handling, and the state can be checked at once.
void enter(Btn* b)
{
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(b, &e);
}
void leave(Btn* b)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(b, &e);
}

TEST(ImgButton, MouseMovesThroughTheStates)
{
    Shown s;
    // now_img is the state and also the number of the picture: 1 normal, 2 hot, 3 pressed, 4
    // disabled.
    EXPECT_EQ(s.b->now_img, 1);
    enter(s.b);
    EXPECT_EQ(s.b->now_img, 2);
    QTest::mousePress(s.b, Qt::LeftButton);
    EXPECT_EQ(s.b->now_img, 3);
    // The spy starts between press and release, so the one click it counts belongs to the release.
    QSignalSpy clicks(s.b, &Btn::OnClick);
    QTest::mouseRelease(s.b, Qt::LeftButton);
    // The pointer is still over the button, so letting go returns it to hot and not to normal.
    EXPECT_EQ(s.b->now_img, 2);
    EXPECT_EQ(clicks.count(), 1);
    leave(s.b);
    EXPECT_EQ(s.b->now_img, 1);
    // released outside: no click
    QTest::mousePress(s.b, Qt::LeftButton);
    QTest::mouseRelease(s.b, Qt::LeftButton, {}, QPoint(500, 500));
    EXPECT_EQ(clicks.count(), 1);
    // The release outside also ends the hot state, without a leave event being sent.
    EXPECT_EQ(s.b->now_img, 1);
}

TEST(ImgButton, HeldDownToggleKeepsPressedStateWhileDown)
{
    Shown s;
    // The toggle has to be allowed first; without it a click does not hold the button down.
    s.b->set_s_AlowDown(true);
    enter(s.b);
    QTest::mouseClick(s.b, Qt::LeftButton);
    EXPECT_TRUE(s.b->Down());
    EXPECT_EQ(s.b->now_img, 3);
    leave(s.b);
    // Leaving would normally bring state 1, but a button that is held down keeps showing 3.
    EXPECT_EQ(s.b->now_img, 3);
    enter(s.b);
    QTest::mouseClick(s.b, Qt::LeftButton);
    EXPECT_FALSE(s.b->Down());
    // The second click lets the button up with the pointer still over it, so it shows hot.
    EXPECT_EQ(s.b->now_img, 2);
    // without the toggle, Down stays cleared
    s.b->set_s_AlowDown(false);
    s.b->set_Down(true);
    EXPECT_FALSE(s.b->Down());
}

TEST(ImgButton, LeftDoubleClickFiresOnDBClickAndMiddleButtonDoesNothing)
{
    Shown s;
    QSignalSpy clicks(s.b, &Btn::OnClick);
    QSignalSpy dbl(s.b, &Btn::OnDBClick);
    // The middle button goes first because the spies count on: once the left button has clicked, a
    // zero could no longer be checked.
    QTest::mouseDClick(s.b, Qt::MiddleButton);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(dbl.count(), 0);
    QTest::mouseClick(s.b, Qt::MiddleButton);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseDClick(s.b, Qt::LeftButton);
    // Only the double click is counted here; the number of single clicks that go with it is left
    // open.
    EXPECT_EQ(dbl.count(), 1);
}

TEST(ImgButton, SpaceClicksAndDisabledDoesNot)
{
    Shown s;
    QSignalSpy clicks(s.b, &Btn::OnClick);
    s.b->setFocus();
    QTest::keyClick(s.b, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    // Return is no click for this button, so the count stays at 1.
    QTest::keyClick(s.b, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    s.b->set_S_Enabled(false);
    QTest::mouseClick(s.b, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ImgButton, DisablingClearsDownAndShowsTheGreyCaption)
{
    Shown s;
    s.b->set_s_AlowDown(true);
    // The button is put down first, so that finding it up after disabling means something.
    s.b->set_Down(true);
    s.b->set_Caption("OK");
    // S_Enabled must follow Qt's own switch too, or the button would look disabled and still
    // report itself enabled.
    s.b->setEnabled(false); // the inherited Enabled
    EXPECT_FALSE(s.b->S_Enabled());
    EXPECT_FALSE(s.b->Down());
    EXPECT_EQ(s.b->now_img, 4);
    EXPECT_EQ(s.b->S_DisableFontColor(), QColor(128, 128, 128));
}

TEST(ImgButton, HotColourAlsoSetsThePressedColour)
{
    Btn b;
    b.set_S_PrsFontColor(Qt::blue);
    // The link runs one way: a new hot colour replaces the pressed one, but a new pressed colour
    // leaves the hot one alone. A pressed colour of its own must therefore be set last.
    b.set_S_HotFontColor(Qt::red);
    EXPECT_EQ(b.S_PrsFontColor(), QColor(Qt::red));
    b.set_S_PrsFontColor(Qt::green);
    EXPECT_EQ(b.S_HotFontColor(), QColor(Qt::red));
    EXPECT_EQ(b.S_PrsFontColor(), QColor(Qt::green));
}

QImage icon(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::red);
    return img;
}

// One arrangement and the check for its positions. The check is a function because the caption's
// width and height depend on the font of the machine and are measured only when the case runs.
struct LayoutCase
{
    const char* name;
    Btn::TButtonLayout layout;
    Btn::TAlignment text, iconAl;
    bool withIcon;
    // expected: icon left/top, caption left/top as functions of tw, th
    std::function<void(const Btn&, int tw, int th)> check;
};

TEST(ImgButton, CaptionAndIconLayout)
{
    // All cases share a 120 x 40 button and a 16 x 16 icon. The outer margin is 3, and a centred
    // pair keeps at least 4 between icon and caption where there is room.
    const QList<LayoutCase> cases = {
        {"caption centred", Btn::blGlyphLeft, Btn::taCenter, Btn::taCenter, false,
         [](const Btn& b, int tw, int th) {
             EXPECT_EQ(b.cap_left, (120 - tw) / 2);
             EXPECT_EQ(b.cap_top, (40 - th) / 2);
         }},
        {"caption right", Btn::blGlyphLeft, Btn::taRightJustify, Btn::taCenter, false,
         [](const Btn& b, int tw, int) { EXPECT_EQ(b.cap_left, 120 - tw - 3); }},
        {"caption left", Btn::blGlyphLeft, Btn::taLeftJustify, Btn::taCenter, false,
         [](const Btn& b, int, int) { EXPECT_EQ(b.cap_left, 3); }},
        {"glyph left, centred group", Btn::blGlyphLeft, Btn::taCenter, Btn::taCenter, true,
         [](const Btn& b, int tw, int) {
             // f is the width left over, half of it on each side. An odd pixel goes into the gap:
             // a caption 59 wide leaves 41, the icon stands at 20 to 36 and the caption starts at
             // 41, a gap of 5.
             const int f = 120 - 16 - tw - 4;
             EXPECT_EQ(b.icon_left, f / 2);
             EXPECT_EQ(b.cap_left, 120 - tw - f / 2);
             EXPECT_EQ(b.icon_top, (40 - 16) / 2);
         }},
        {"glyph left, icon left", Btn::blGlyphLeft, Btn::taLeftJustify, Btn::taLeftJustify, true,
         [](const Btn& b, int, int) {
             EXPECT_EQ(b.icon_left, 3);
             // The icon's margin, its width and another 3 between the two: the caption starts at
             // 22.
             EXPECT_EQ(b.cap_left, 3 + 16 + 3);
         }},
        {"glyph right, icon right", Btn::blGlyphRight, Btn::taLeftJustify, Btn::taRightJustify, true,
         [](const Btn& b, int, int) {
             EXPECT_EQ(b.icon_left, 120 - 16 - 3);
             EXPECT_EQ(b.cap_left, 3);
         }},
        {"glyph top", Btn::blGlyphTop, Btn::taCenter, Btn::taCenter, true,
         [](const Btn& b, int tw, int th) {
             // g is the height left over and can be negative. A caption 15 high leaves 5, so the
             // icon is at 2 and the caption at 23. With 22 it is -2: the icon goes to the top
             // edge, the caption to the bottom one at 18, and the gap shrinks to 2.
             const int g = 40 - 16 - th - 4;
             EXPECT_EQ(b.cap_left, (120 - tw) / 2);
             EXPECT_EQ(b.icon_left, (120 - 16) / 2);
             EXPECT_EQ(b.icon_top, g > 0 ? g / 2 : 0);
             EXPECT_EQ(b.cap_top, g > 0 ? 40 - th - g / 2 : 40 - th);
         }},
        {"glyph bottom", Btn::blGlyphBottom, Btn::taCenter, Btn::taCenter, true,
         [](const Btn& b, int, int th) {
             // The same sum with the places exchanged; without room the caption is at 0 and the
             // icon ends at the bottom edge, at 24.
             const int g = 40 - 16 - th - 4;
             EXPECT_EQ(b.cap_top, g > 0 ? g / 2 : 0);
             EXPECT_EQ(b.icon_top, g > 0 ? 40 - 16 - g / 2 : 40 - 16);
         }},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new button, so no icon or alignment carries over from the case before.
        Btn b;
        b.resize(120, 40);
        b.set_Caption("Go on");
        b.set_S_ShowPicLayout(c.layout);
        b.set_S_TextAlignment(c.text);
        b.set_S_IconAlignment(c.iconAl);
        if (c.withIcon)
            b.set_S_ShowPic(icon(16, 16));
        b.set_LabelPos();
        // Measured with the button's own font, as the positions are only right for the font it
        // draws with.
        const QFontMetrics fm(b.S_Font());
        c.check(b, fm.horizontalAdvance("Go on"), fm.height());
    }
}

TEST(ImgButton, CaptionWiderThanTheButtonIsClampedAndStartsAtZero)
{
    Btn b;
    // At 30 pixels the button is far narrower than the caption. The test goes through the layouts
    // without an icon, with the icon on top and with it at the bottom.
    b.resize(30, 40);
    b.set_Caption("A much longer caption");
    b.set_LabelPos();
    EXPECT_EQ(b.cap_left, 0);
    b.set_S_ShowPic(icon(8, 8));
    b.set_S_ShowPicLayout(Btn::blGlyphTop);
    b.set_LabelPos();
    EXPECT_EQ(b.cap_left, 0); // (W - tw) div 2 with tw clamped to W is 0, not negative
    b.set_S_ShowPicLayout(Btn::blGlyphBottom);
    b.set_LabelPos();
    EXPECT_EQ(b.cap_left, 0);
}

TEST(ImgButton, ComposedPicturesShowTheBordersOfEachState)
{
    Btn b;
    b.resize(60, 24);
    b.set_Caption("OK");
    // The picture for a state is composed on request, so the button need not be shown or moved
    // into that state.
    const QImage nm = b.crt_DwDrctBmp(1);
    const QImage hot = b.crt_DwDrctBmp(2);
    // the rounded outline runs along the top edge in grey 86 (normal) and 66 (hot)
    EXPECT_EQ(nm.pixelColor(30, 0), QColor(86, 86, 86));
    EXPECT_EQ(hot.pixelColor(30, 0), QColor(66, 66, 66));
    // the cut corner stays clear except for the half-transparent corner pixel
    EXPECT_EQ(nm.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(nm.pixelColor(1, 0).alpha(), 128);
    // raised 3D edge: light on the left inside the outline
    EXPECT_GT(nm.pixelColor(1, 12).alpha(), 0);

    // a pressed button draws its caption one pixel right and down
    QImage pic(60, 24, QImage::Format_ARGB32_Premultiplied);
    // Plain white behind both states leaves the caption as the only dark thing to find.
    pic.fill(Qt::white);
    b.set_S_BKPressPic(pic);
    b.set_S_BKHotPic(pic);
    // The outline has to go: its greys of 86 and 66 are below the limit of 100 and would be found
    // before the caption.
    b.set_DrawBoard(false);
    const QImage h = b.crt_DwDrctBmp(2), p = b.crt_DwDrctBmp(3);
    // Searches column by column from the left and gives the topmost dark pixel of the first column
    // that has one. If neither picture had a caption, (-1, -1) would be compared with (0, 0), so
    // empty pictures cannot pass.
    auto firstDark = [](const QImage& img) {
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) < 100)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    EXPECT_EQ(firstDark(p), firstDark(h) + QPoint(1, 1));
}

TEST(ImgButton, TransparentNormalStateDrawsNoBackground)
{
    Btn b;
    b.resize(40, 20);
    QImage pic(40, 20, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::blue);
    b.set_S_BKNormPic(pic);
    b.set_DrawBoard(false);
    // First shows that the picture is really drawn, so that the clear pixel below can only come
    // from the transparency.
    EXPECT_EQ(b.crt_DwDrctBmp(1).pixelColor(20, 10), QColor(Qt::blue));
    b.set_S_bkTransparent(true);
    EXPECT_EQ(b.crt_DwDrctBmp(1).pixelColor(20, 10).alpha(), 0);
}

TEST(ImgButton, BackgroundControlShowsThroughWhereTheButtonSits)
{
    QWidget parent;
    parent.resize(200, 100);
    auto* bk = new TKQImage(&parent);
    bk->setGeometry(0, 0, 200, 100);
    QImage pic(200, 100, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::yellow);
    pic.setPixelColor(30, 40, Qt::blue); // under the button's top-left corner
    bk->set_Picture(pic);
    auto* b = new Btn(&parent);
    b->setGeometry(30, 40, 50, 20);
    // Transparency alone would leave clear pixels; with a background control set, the part of its
    // picture under the button is drawn there instead.
    b->set_S_bkTransparent(true);
    b->set_S_BKTimageCtrl(bk);
    parent.show();
    const QImage nm = b->crt_DwDrctBmp(1);
    // The button sits at (30, 40) of the background, so its pixel (0, 0) has to be the blue one.
    // Its (10, 10) is (40, 50) there, which is yellow.
    EXPECT_EQ(nm.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(nm.pixelColor(10, 10), QColor(Qt::yellow));
}

} // namespace
