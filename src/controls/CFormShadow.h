#pragma once
// A soft drop shadow around a borderless form: a translucent, click-through window
// kept directly behind the form and moved with it. Where the desktop cannot show
// translucent windows (no compositor) the shadow never shows and builds nothing.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

class TFormShadow : public QWidget
{
    Q_OBJECT
public:
    // Margin around the form on every side of the shadow picture.
    static constexpr int kMargin = 16;

    explicit TFormShadow(QWidget* owner = nullptr);
    ~TFormShadow() override;

    QWidget* ParentForm() const { return FForm; }
    // Follows form from now on (nullptr detaches).
    void set_ParentForm(QWidget* form);
    bool Active() const { return FActive; }
    void set_Active(bool v);
    int ShadowOffset() const { return FShadowOffset; }
    void set_ShadowOffset(int v);
    QColor ShadowColor() const { return FShadowColor; }
    void set_ShadowColor(const QColor& c);
    // Rebuilds the picture at the next placement.
    void ResetShadow();

    // Whether this desktop shows translucent windows.
    static bool compositorPresent();
    // The shadow picture of a W x H form with cut corners: blurred, coloured,
    // transparent where the form covers it.
    static QImage buildShadow(int W, int H, int offset, const QColor& color);
    const QImage& shadowImage() const { return FBlendBmp; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void place();

    QPointer<QWidget> FForm;
    bool FActive = false;
    int FShadowOffset = 2;
    QColor FShadowColor{Qt::black};
    QImage FBlendBmp;
    bool FNeedRebuildBlend = true;
    bool m_canShow = false;
};
