#pragma once
// The base of the small popup pickers: opens next to the mouse cursor at a control,
// runs modally, and closes itself (answering Cancel, 2) as soon as it loses
// activation, the user clicks elsewhere, or presses Esc.

#include <QDialog>
#include <QPointer>

class TKPopupWndBase : public QDialog
{
    Q_OBJECT
public:
    explicit TKPopupWndBase(QWidget* parent = nullptr);

    // Opens at ctrl with the given size (0: from the control) and returns the modal
    // result; without a control nothing opens and the answer is Cancel.
    int ShowModalAt(QWidget* ctrl, int defwidth = 0, int defheight = 0);
    // Opens at a screen rectangle (a control's area that is no widget of its own).
    int ShowModalAt(const QRect& ctrlScreenRect, int defwidth = 0, int defheight = 0);
    int ShowModal();
    bool EnableAutoClose() const { return FEnableAutoClose; }
    void set_EnableAutoClose(bool v) { FEnableAutoClose = v; }
    QWidget* attachedControl() const { return FWinCtrlAttached; }

    // Where the popup goes: cursor and control in screen coordinates, the popup's
    // current size, and the requested size (0 = from the control).
    static QRect placeAt(const QPoint& cursor, const QRect& ctrl, const QRect& workArea, const QSize& current,
                         int defwidth, int defheight);

public Q_SLOTS:
    void reject() override { done(2); }

protected:
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;

private:
    QPointer<QWidget> FWinCtrlAttached;
    bool FEnableAutoClose = false;
};
