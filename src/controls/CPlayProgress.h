#pragma once
// The position bar of the recorded-lesson players: a sunken frame in which one
// picture stretches over the loaded part and another over the played part, and a
// draggable thumb at the end of the played part.

#include "controls/CKQImage.h"

#include <QPoint>

class QFrame;

// The thumb: tells the bar how far it is dragged and when it is let go.
class TLnMoveImage : public TKQImage
{
    Q_OBJECT
public:
    explicit TLnMoveImage(QWidget* parent = nullptr);
    QImage FPictureNormal, FPictureHot;
    bool bMouseDown = false, bMouseIn = false;

Q_SIGNALS:
    void dragged(int dx, int dy);
    void released();

protected:
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QPoint OldPoint;
};

class TPlayProgress : public QWidget
{
    Q_OBJECT
public:
    explicit TPlayProgress(QWidget* parent = nullptr);

    void set_PictureLoad(const QImage& pic);
    void set_PicturePlay(const QImage& pic);
    void set_PictureThumbNormal(const QImage& pic);
    void set_PictureThumbHot(const QImage& pic);
    void set_ToolTip(const QString& s);
    bool Transparent() const { return FTransparent; }
    void set_Transparent(bool v) { FTransparent = v; }
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int PosLoad() const { return FLoad; }
    int PosPlay() const { return FPlay; }
    void set_Min(int v) { update_Pos(v, FMax, FLoad, FPlay); }
    void set_Max(int v) { update_Pos(FMin, v, FLoad, FPlay); }
    void set_PosLoad(int v) { update_Pos(FMin, FMax, v, FPlay); }
    void set_PosPlay(int v) { update_Pos(FMin, FMax, FLoad, v); }
    bool InnerBoxVisible() const;
    void set_InnerBoxVisible(bool v);
    float tickSize() const { return FTickSize; }

    // The thumb moved by dx while dragged; the thumb was let go.
    void thumbDragged(int dx);
    void thumbReleased();

    QFrame* FBevel = nullptr;
    TKQImage* FImgLoad = nullptr;
    TKQImage* FImgPlay = nullptr;
    TLnMoveImage* FThumb = nullptr;
    int ThumbPos = 0;

Q_SIGNALS:
    void OnPlayPosChanged();
    void OnSMouseUp();
    void OnThumbDraged();

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void update_Pos(int min, int max, int load, int play);
    void layoutParts();
    void scale();
    int widthOf(int v) const { return int(float(v) * FTickSize); }
    // The position of a played width: the current one when it still gives that width.
    int posOfWidth(int w) const;
    void moveThumb();

    int FMin = 0, FMax = 100, FPlay = 0, FLoad = 0;
    bool FTransparent = false;
    float FTickSize = 1.0f;
    bool is_sMouseUp = false;
};
