// The play progress bar, the scrolling count strip, the popup window base, the
// animation overlay and volume, and the form shadow.
#include "support/KQWait.h"
#include "core/KQCoreTestEnv.h"

#include "controls/CDialogFlashCtrl.h"
#include "controls/CFormShadow.h"
#include "controls/CKPopupWndBase.h"
#include "controls/CKQTxtHoriScrollCtrl.h"
#include "controls/CPlayProgress.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QImage solid(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::gray);
    return img;
}

// A 200-wide bar with a 10-wide thumb: the frame is 190 wide, 188 pixels of scale.
struct Bar
{
    QWidget parent;
    TPlayProgress* bar;
    explicit Bar(bool loadPicture = false)
    {
        bar = new TPlayProgress(&parent);
        bar->setGeometry(0, 0, 200, 16);
        bar->set_PictureThumbNormal(solid(10, 16));
        bar->set_PicturePlay(solid(4, 6));
        if (loadPicture)
            bar->set_PictureLoad(solid(4, 6));
        parent.show();
    }
};

TEST(PlayProgress, RangeAndPositionsAreClamped)
{
    Bar b;
    b.bar->set_Max(0);
    EXPECT_EQ(b.bar->Max(), 1);
    b.bar->set_Max(94);
    EXPECT_FLOAT_EQ(b.bar->tickSize(), 2.0f);
    b.bar->set_PosPlay(200);
    EXPECT_EQ(b.bar->PosPlay(), 94);
    b.bar->set_PosPlay(10);
    EXPECT_EQ(b.bar->FImgPlay->width(), 20);
    EXPECT_EQ(b.bar->FThumb->x(), 20);
    EXPECT_EQ(b.bar->ThumbPos, 10);
    b.bar->set_Min(-3);
    EXPECT_EQ(b.bar->Min(), 0);
}

TEST(PlayProgress, WithALoadedPicturePlayStopsAtTheLoadedPart)
{
    Bar b(true);
    b.bar->set_Max(94);
    b.bar->set_PosLoad(30);
    b.bar->set_PosPlay(50);
    EXPECT_EQ(b.bar->PosPlay(), 30);
    QSignalSpy dragged(b.bar, &TPlayProgress::OnThumbDraged);
    b.bar->thumbDragged(70); // past the loaded part (60 px)
    EXPECT_EQ(dragged.count(), 0);
    b.bar->thumbDragged(-100); // left of the start
    EXPECT_EQ(dragged.count(), 0);
    b.bar->thumbDragged(-10);
    EXPECT_EQ(dragged.count(), 1);
    EXPECT_EQ(b.bar->ThumbPos, 25);
    EXPECT_EQ(b.bar->PosPlay(), 30); // dragging alone does not move the position
}

TEST(PlayProgress, ReleaseFiresExactlyOneEventAndKeepsAnUnmovedPosition)
{
    struct Case
    {
        int max, play, drag;
        bool changed;
    };
    // 94 gives 2 px a unit; 99 gives 1.899 px, where going back and forth through the
    // truncated width must still give the same position back
    const Case cases[] = {{94, 10, 0, false}, {99, 3, 0, false}, {99, 77, 0, false}, {94, 10, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max * 1000 + c.play);
        Bar b;
        b.bar->set_Max(c.max);
        b.bar->set_PosPlay(c.play);
        QSignalSpy changed(b.bar, &TPlayProgress::OnPlayPosChanged);
        QSignalSpy up(b.bar, &TPlayProgress::OnSMouseUp);
        if (c.drag)
            b.bar->thumbDragged(c.drag);
        b.bar->thumbReleased();
        EXPECT_EQ(changed.count() + up.count(), 1);
        EXPECT_EQ(changed.count(), c.changed ? 1 : 0);
        EXPECT_EQ(b.bar->PosPlay(), c.changed ? c.play + c.drag / 2 : c.play);
    }
}

TEST(PlayProgress, ThumbDragsThroughMouseMessages)
{
    Bar b;
    b.bar->set_Max(94);
    QSignalSpy dragged(b.bar, &TPlayProgress::OnThumbDraged);
    QSignalSpy up(b.bar, &TPlayProgress::OnSMouseUp);
    QTest::mousePress(b.bar->FThumb, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseMove(b.bar->FThumb, QPoint(15, 8));
    QTest::mouseRelease(b.bar->FThumb, Qt::LeftButton, {}, QPoint(15, 8));
    EXPECT_GE(dragged.count(), 1);
    EXPECT_EQ(b.bar->PosPlay(), b.bar->FImgPlay->width() / 2);
}

class StripTest : public KQCoreTest
{
protected:
    StripTest()
    {
        panel.resize(300, 30);
        panel.show();
    }
    QWidget panel;
    QTimer timer;
};

TEST_F(StripTest, LaysTheRingOutAndCounts)
{
    svc.setTexts({{"GAME_RDY_GO", "Go ready"}});
    TKQTxtHoriScrollCtrl strip(&panel, &timer);
    EXPECT_EQ(timer.interval(), 40);
    EXPECT_FALSE(timer.isActive());
    const auto ring = strip.ring();
    const auto& x = strip.layout().x;
    EXPECT_EQ(x[0], 4);
    EXPECT_EQ(ring[0]->text(), "Go ready");
    EXPECT_EQ(x[1], 4 + ring[0]->width() + 4);
    EXPECT_EQ(x[2], x[1] + strip.wid_usct + 15);
    strip.setUsrCount(1, 42, true);
    EXPECT_EQ(strip.LblCut_Rdy_CC->text(), "42");
    strip.setUsrCount(2, 7, false);
    EXPECT_EQ(strip.LblCut_Cnt_IC->text(), "7");
    strip.setUsrCount(3, 9, true); // no such game
    // a count wider than 100000 widens its label; the next label keeps the spacing
    strip.setUsrCount(0, 123456789, true);
    EXPECT_GT(strip.LblCut_Rdy_GO->width(), strip.wid_usct);
    strip.reSet_LblPos();
    EXPECT_EQ(x[2], x[1] + strip.wid_usct + 15);
}

TEST_F(StripTest, ResizingLaysOutAgainAndKeepsTheTimerState)
{
    TKQTxtHoriScrollCtrl strip(&panel, &timer);
    strip.set_AllScroll(true);
    for (int i = 0; i < 10; ++i)
        strip.scrollStep();
    EXPECT_EQ(strip.layout().x[0], -6);
    panel.resize(400, 30);
    QApplication::processEvents();
    EXPECT_EQ(strip.layout().x[0], 4);
    EXPECT_TRUE(timer.isActive());
    strip.set_AllScroll(false);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(StripTest, StandsStillWhileItsPanelIsHidden)
{
    TKQTxtHoriScrollCtrl strip(&panel, &timer);
    strip.set_AllScroll(true);
    EXPECT_TRUE(timer.isActive());
    // a minimised window: its widgets stay visible and get a spontaneous hide event
    QHideEvent minimised;
    QCoreApplication::sendEvent(&panel, &minimised);
    ASSERT_TRUE(panel.isVisible());
    EXPECT_FALSE(timer.isActive());
    QShowEvent restored;
    QCoreApplication::sendEvent(&panel, &restored);
    EXPECT_TRUE(timer.isActive());
    panel.hide();
    EXPECT_FALSE(timer.isActive());
    strip.set_AllScroll(false);
    panel.show();
    EXPECT_FALSE(timer.isActive()) << "showing does not start a strip nobody asked to scroll";
    strip.set_AllScroll(true);
    EXPECT_TRUE(timer.isActive());
}

TEST_F(StripTest, ThePanelShowsTheStripMovingLeft)
{
    svc.setTexts({{"GAME_RDY_GO", "Go ready"}});
    TKQTxtHoriScrollCtrl strip(&panel, &timer);
    strip.setUsrCount(0, 42, true);
    QApplication::processEvents();
    const QImage before = panel.grab().toImage();
    for (int i = 0; i < 10; ++i)
        strip.scrollStep();
    QApplication::processEvents();
    const QImage after = panel.grab().toImage();
    // the labels are drawn (a picture of the hall shows them) and moved ten pixels left
    const QImage part = before.copy(60, 0, 150, before.height());
    bool inked = false;
    for (int y = 0; y < part.height() && !inked; ++y)
        for (int x = 1; x < part.width() && !inked; ++x)
            inked = part.pixel(x, y) != part.pixel(0, 0);
    EXPECT_TRUE(inked);
    EXPECT_EQ(after.copy(50, 0, 150, after.height()), part);
}

TEST_F(StripTest, TheWindowsBandShowsWhatThePanelShowsAtEveryStep)
{
    // a flat backdrop, as in the hall: the window draws slices of one composed band
    panel.setAutoFillBackground(true);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, QColor(248, 244, 230));
    panel.setPalette(pal);
    for (int W : {300, 1500}) { // a ring longer, then shorter than the panel
        SCOPED_TRACE(W);
        panel.resize(W, 30);
        TKQTxtHoriScrollCtrl strip(&panel, &timer);
        strip.setUsrCount(0, 1324, true);
        panel.hide();
        panel.show();
        QApplication::processEvents(); // the backdrop is taken
        for (int step = 0; step < 1200; ++step) {
            if (step == 500)
                strip.setUsrCount(1, 98765, false); // a new count is composed in
            if (step % 3 == 0) {
                QImage window(panel.size(), QImage::Format_RGB32);
                window.fill(Qt::black);
                strip.drawPart(&window, QPoint(), panel.rect());
                ASSERT_EQ(window, panel.grab().toImage().convertToFormat(QImage::Format_RGB32)) << step;
            }
            strip.scrollStep();
        }
    }
}

TEST_F(StripTest, LongAndShortStripsComeRoundAgain)
{
    for (int W : {300, 3000}) { // a ring longer, then shorter than the panel
        SCOPED_TRACE(W);
        panel.resize(W, 30);
        QApplication::processEvents();
        TKQTxtHoriScrollCtrl strip(&panel, &timer);
        const auto ring = strip.ring();
        const auto& x = strip.layout().x;
        bool wrapped = false;
        for (int step = 0; step < 8000 && !wrapped; ++step) {
            strip.scrollStep();
            wrapped = x[0] >= W - 1;
        }
        EXPECT_TRUE(wrapped);
        // going on, every label stays within one ring of the panel
        for (int step = 0; step < 6000; ++step) {
            strip.scrollStep();
            for (int e : x)
                ASSERT_GT(e, -5000);
        }
        // labels stay in ring order behind each other where they are on the panel
        for (int i = 1; i < 12; ++i) {
            if (x[i] > x[i - 1]) {
                EXPECT_GE(x[i], x[i - 1] + (i % 2 ? ring[i - 1]->width() + 4 : strip.wid_usct + 15));
            }
        }
    }
}

TEST(PopupWnd, PlacementNextToTheCursor)
{
    const QRect wa(0, 0, 1000, 800);
    // a 30-pixel-wide button with zero sizes gives 60 x 37
    QRect r = TKPopupWndBase::placeAt(QPoint(100, 100), QRect(90, 90, 30, 20), wa, QSize(60, 37), 0, 0);
    EXPECT_EQ(r, QRect(102, 102, 60, 37));
    // near the right edge: left of the cursor
    r = TKPopupWndBase::placeAt(QPoint(980, 100), QRect(970, 90, 30, 20), wa, QSize(60, 37), 0, 0);
    EXPECT_EQ(r.left(), 980 - 60 - 2);
    // near the bottom: above the control
    r = TKPopupWndBase::placeAt(QPoint(100, 790), QRect(90, 780, 30, 20), wa, QSize(10, 10), 200, 120);
    EXPECT_EQ(r.bottom(), 779);
    EXPECT_EQ(r.height(), 120);
    // no room above either: bottom on the work area's bottom
    r = TKPopupWndBase::placeAt(QPoint(100, 50), QRect(90, 40, 30, 20), QRect(0, 0, 1000, 100), QSize(10, 10), 80, 90);
    EXPECT_EQ(r.bottom(), 99);
}

TEST(PopupWnd, EscAndNoControlAnswerCancel)
{
    TKPopupWndBase p;
    EXPECT_EQ(p.ShowModalAt(static_cast<QWidget*>(nullptr)), 2);
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    QTimer::singleShot(0, &p, [&] { QTest::keyClick(&p, Qt::Key_Escape); });
    EXPECT_EQ(p.ShowModalAt(&owner), 2);
    EXPECT_EQ(p.attachedControl(), &owner);
    QTimer::singleShot(0, &p, [&] { p.done(1); });
    EXPECT_EQ(p.ShowModal(), 1);
}

TEST(PopupWnd, ClickOutsideClosesWithCancel)
{
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    TKPopupWndBase p;
    p.resize(60, 40);
    QTimer::singleShot(0, &p, [&] { QTest::mouseClick(p.windowHandle(), Qt::LeftButton, {}, QPoint(-200, -200)); });
    QTimer::singleShot(2000, &p, [&] { p.done(7); }); // a fuse should the click not arrive
    EXPECT_EQ(p.ShowModalAt(&owner), 2);
}

TEST(FlashOverlay, PlaysOnceAndIgnoresASecondShow)
{
    // a 1 x 1 GIF of two frames (0.1 s each) that plays once, under the name of an
    // animation file
    static const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a',  1,    0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 4,
        0,   10,  0,   0,   0,   0x2C, 0,    0, 0, 0, 1,    0, 1, 0, 0, 2, 2,    0x44, 1,    0,    0x21, 0xF9,
        4,   0,   10,  0,   0,   0,    0x2C, 0, 0, 0, 0,    1, 0, 1, 0, 0, 2,    2,    0x44, 1,    0,    0x3B};
    QTemporaryDir dir;
    const QString path = dir.filePath("bkwin.swf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(gif), sizeof gif);
    }
    TDialogFlashCtrl fl;
    EXPECT_EQ(fl.size(), QSize(500, 360));
    fl.to_Show("");
    EXPECT_FALSE(fl.isVisible());
    fl.to_Show(dir.filePath("missing.swf"));
    EXPECT_FALSE(fl.isVisible());
    fl.to_Show(path);
    ASSERT_TRUE(fl.isVisible());
    QMovie* running = fl.Ctrl_Flash();
    fl.to_Show(path);
    EXPECT_EQ(fl.Ctrl_Flash(), running);
    EXPECT_EQ(fl.Timer_Ctrl->interval(), 100);
    KQ_WAIT_TRUE(!fl.isVisible(), 3000);
    EXPECT_EQ(fl.Ctrl_Flash(), nullptr);
}

TEST(MixerVolume, MicrophonePercentRoundsHalvesToEven)
{
    EXPECT_EQ(TKQMixerVolume::micValueOfPercent(50), 32768u);
    EXPECT_EQ(TKQMixerVolume::micValueOfPercent(100), 65535u);
    EXPECT_EQ(TKQMixerVolume::micValueOfPercent(0), 0u);
    EXPECT_EQ(TKQMixerVolume::micValueOfPercent(1), 655u);
    EXPECT_EQ(TKQMixerVolume::set_MixerVolume(7, 100), 1);
    // without an audio device the call reports it and changes nothing
    const float before = TKQMixerVolume::audioOutput()->volume();
    const int r = TKQMixerVolume::set_MixerVolume(TKQMixerVolume::Speakers, 0);
    EXPECT_FLOAT_EQ(TKQMixerVolume::audioOutput()->volume(), r == -1 ? before : 0.0f);
}

TEST(FormShadow, PictureIsBlurredOutsideTheFormAndClearUnderIt)
{
    const QImage img = TFormShadow::buildShadow(100, 60, 2, Qt::black);
    ASSERT_EQ(img.size(), QSize(132, 92));
    const int o = TFormShadow::kMargin - 2;
    EXPECT_EQ(qAlpha(img.pixel(o + 50, o + 30)), 0);   // under the form
    EXPECT_GT(qAlpha(img.pixel(16 + 50, 16 + 61)), 0); // just below it
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);             // far corner
    EXPECT_GT(qAlpha(img.pixel(o, o)), 0);             // the cut corner stays shadowed
    const QImage red = TFormShadow::buildShadow(100, 60, 2, Qt::red);
    EXPECT_EQ(qAlpha(red.pixel(66, 77)), qAlpha(img.pixel(66, 77)));
    EXPECT_EQ(qGreen(red.pixel(66, 77)), 0);
}

TEST(FormShadow, ShowsNothingWithoutACompositorAndDetaches)
{
    QWidget form;
    form.resize(100, 60);
    auto shadow = std::make_unique<TFormShadow>();
    shadow->set_ParentForm(&form);
    shadow->set_Active(true);
    form.show();
    QApplication::processEvents();
    if (!TFormShadow::compositorPresent()) {
        EXPECT_FALSE(shadow->isVisible());
    }
    shadow->set_ParentForm(nullptr);
    EXPECT_EQ(shadow->ParentForm(), nullptr);
}

} // namespace
