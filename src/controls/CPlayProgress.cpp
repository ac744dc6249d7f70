/*
 * Shows positions as the widths of child pictures and turns drags of the thumb back into
 * positions. The position setters all go through update_Pos, which clamps the values and resizes
 * what changed; layoutParts places everything again when a picture or the bar's size changes. A
 * drag alters only the drawn width and ThumbPos. FPlay follows on release, when thumbReleased
 * sends the position through update_Pos, which answers with OnPlayPosChanged if it changed and
 * OnSMouseUp if not.
 */
#include "controls/CPlayProgress.h"
#include "controls/CKQPlainText.h"

#include <QFrame>
#include <QMouseEvent>
#include <cmath>

TLnMoveImage::TLnMoveImage(QWidget* parent) : TKQImage(parent) {}

void TLnMoveImage::enterEvent(QEnterEvent*)
{
    bMouseIn = true;
    if (!FPictureHot.isNull())
        set_Picture(FPictureHot);
}

void TLnMoveImage::leaveEvent(QEvent*)
{
    bMouseIn = false;
    set_Picture(FPictureNormal);
}

void TLnMoveImage::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Global coordinates are needed because the thumb moves under the mouse, which shifts its
    // local ones.
    OldPoint = e->globalPosition().toPoint();
    bMouseDown = true;
}

void TLnMoveImage::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->globalPosition().toPoint();
    if (bMouseDown && p.x() != OldPoint.x()) {
        const QPoint d = p - OldPoint;
        OldPoint = p;
        Q_EMIT dragged(d.x(), d.y());
    }
}

void TLnMoveImage::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !bMouseDown)
        return;
    bMouseDown = false;
    Q_EMIT released();
}

TPlayProgress::TPlayProgress(QWidget* parent) : QWidget(parent)
{
    FBevel = new QFrame(this);
    FBevel->setObjectName(QStringLiteral("FBevel"));
    FBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FBevel->setGeometry(5, 5, 190, 10);
    FImgLoad = new TKQImage(this);
    FImgLoad->setObjectName(QStringLiteral("FImgLoad"));
    FImgPlay = new TKQImage(this);
    FImgPlay->setObjectName(QStringLiteral("FImgPlay"));
    for (TKQImage* i : {FImgLoad, FImgPlay}) {
        i->set_Stretch(true);
        i->setGeometry(6, 6, 0, 8);
    }
    FThumb = new TLnMoveImage(this);
    FThumb->setObjectName(QStringLiteral("FThumb"));
    FThumb->set_AutoSize(true);
    FThumb->setGeometry(0, 0, 10, 16);
    connect(FThumb, &TLnMoveImage::dragged, this, [this](int dx, int) { thumbDragged(dx); });
    connect(FThumb, &TLnMoveImage::released, this, &TPlayProgress::thumbReleased);
    resize(200, 16);
}

void TPlayProgress::set_PictureLoad(const QImage& pic)
{
    FImgLoad->set_Picture(pic);
    FImgLoad->resize(pic.size());
    layoutParts();
}

void TPlayProgress::set_PicturePlay(const QImage& pic)
{
    FImgPlay->set_Picture(pic);
    FImgPlay->resize(pic.size());
    layoutParts();
}

void TPlayProgress::set_PictureThumbNormal(const QImage& pic)
{
    FThumb->FPictureNormal = pic;
    FThumb->set_Picture(pic);
    layoutParts();
}

void TPlayProgress::set_PictureThumbHot(const QImage& pic)
{
    FThumb->FPictureHot = pic;
}
void TPlayProgress::set_ToolTip(const QString& s)
{
    KQSetPlainToolTip(FThumb, s);
}
bool TPlayProgress::InnerBoxVisible() const
{
    // isVisible would also be false while the bar itself is not shown yet.
    return !FBevel->isHidden();
}
void TPlayProgress::set_InnerBoxVisible(bool v)
{
    FBevel->setVisible(v);
}

void TPlayProgress::layoutParts()
{
    const int tw = FThumb->width(), th = FThumb->height();
    const int fh = FImgPlay->Picture().height() + 2;
    // Half a thumb stays free at each side so that the thumb can reach both ends. In a bar 200
    // wide, a thumb of 10 by 16 and a played picture 8 high put the frame at 5, 3 with a size of
    // 190 by 10.
    FBevel->setGeometry(tw / 2, (th - fh) / 2, width() - tw, fh);
    for (TKQImage* i : {FImgLoad, FImgPlay})
        i->setGeometry(FBevel->x() + 1, FBevel->y() + 1, i->width(), qMax(0, fh - 2));
    // The played part has to cover the loaded one, and the thumb both.
    FImgPlay->raise();
    FThumb->raise();
    scale();
    FImgLoad->resize(widthOf(FLoad), FImgLoad->height());
    FImgPlay->resize(widthOf(FPlay), FImgPlay->height());
    moveThumb();
}

void TPlayProgress::scale()
{
    // The frame takes a pixel at each side: 188 pixels over 100 positions make 1.88 each.
    // update_Pos keeps FMax above FMin, so the divisor is not zero.
    FTickSize = float(FBevel->width() - 2) / float(FMax - FMin);
}

void TPlayProgress::moveThumb()
{
    FThumb->move(FImgPlay->width(), FThumb->y());
}

int TPlayProgress::posOfWidth(int w) const
{
    // At less than a pixel per position several share a width: at 0.5 both 6 and 7 are 3 wide, and
    // letting go of an unmoved thumb must keep 7.
    if (widthOf(FPlay) == w)
        return FPlay;
    // the smallest position drawn this wide, else the one below
    const int up = int(std::ceil(double(w) / double(FTickSize)));
    // At 1.88 a width of 20 gives 11, where plain division would give 10, drawn only 18 wide. No
    // position is 19 wide, so that width falls through to 10.
    for (int v = qMax(0, up - 1); v <= up + 1; ++v)
        if (widthOf(v) == w)
            return v;
    return int(float(w) / FTickSize);
}

void TPlayProgress::resizeEvent(QResizeEvent*)
{
    FThumb->set_Picture(FThumb->Picture());
    layoutParts();
}

void TPlayProgress::update_Pos(int min, int max, int load, int play)
{
    if (min < 0)
        min = 0;
    if (min >= max)
        max = min + 1;
    load = qBound(min, load, max);
    play = qBound(min, play, max);
    // Play is held back to the loaded part only where a picture shows that part.
    if (!FImgLoad->Picture().isNull() && play > load)
        play = load;
    if (min != FMin || max != FMax) {
        FMin = min;
        FMax = max;
        // Widths depend on the scale, so both are redone even if neither position changes.
        scale();
        FImgLoad->resize(widthOf(FLoad), FImgLoad->height());
        FImgPlay->resize(widthOf(FPlay), FImgPlay->height());
        moveThumb();
    }
    if (load != FLoad) {
        FLoad = load;
        FImgLoad->resize(widthOf(FLoad), FImgLoad->height());
    }
    if (play != FPlay) {
        FPlay = play;
        ThumbPos = play;
        FImgPlay->resize(widthOf(FPlay), FImgPlay->height());
        moveThumb();
        if (is_sMouseUp) {
            // Cleared before the signal, so a handler that sets a position does not set off a
            // second report.
            is_sMouseUp = false;
            Q_EMIT OnPlayPosChanged();
        }
    }
    if (is_sMouseUp) {
        is_sMouseUp = false;
        Q_EMIT OnSMouseUp();
    }
}

void TPlayProgress::thumbDragged(int dx)
{
    const int left = FThumb->x() + dx;
    // The thumb's x equals the played width, so it compares directly with widthOf. A step beyond a
    // limit is dropped whole, not shortened.
    if (left < 0 || left > widthOf(FMax))
        return;
    if (!FImgLoad->Picture().isNull() && left > widthOf(FLoad))
        return;
    FThumb->move(left, FThumb->y());
    FImgPlay->resize(left, FImgPlay->height());
    ThumbPos = posOfWidth(left);
    Q_EMIT OnThumbDraged();
}

void TPlayProgress::thumbReleased()
{
    // Must be set before the call, as update_Pos reads it to decide whether to report.
    is_sMouseUp = true;
    set_PosPlay(posOfWidth(FImgPlay->width()));
}
