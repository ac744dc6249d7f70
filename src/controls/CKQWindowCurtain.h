#pragma once
// What the screen shows of a window, held there while the window's native window is made
// anew. The first web page placed in a window changes the window's surface to one that the
// graphics library composes; the platform then destroys the native window and makes
// another, which shows nothing until it has painted (on a bare X display the screen's
// black, on a desktop the window gone and back) for a tenth of a second or more.
// A curtain copies the screen's picture of the window, frame and all, into a window of its
// own on the X server (no picture travels to the program), lays it over the window and
// lets the input through to the window under it. It is taken down when deleted (at the
// latest with the window it covers, or after kMaxUpMs): the window then shows the curtain's
// picture until it repaints, as a native window of the program keeps what lies on it.
// On X11 only; elsewhere nothing is laid.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>

class TKQWindowCurtain : public QObject, public QAbstractNativeEventFilter
{
public:
    // The longest a curtain stays up, should nothing take it down.
    static constexpr int kMaxUpMs = 2000;

    // A curtain over top, a child of top; nullptr where top is not shown on the screen, has
    // no native window, or the platform is not X11.
    static TKQWindowCurtain* layOver(QWidget* top);
    ~TKQWindowCurtain() override;

    // Puts the curtain back over the windows mapped since it was laid (the window made anew,
    // a frame its window manager gives it).
    void raise();
    // The curtain's own window on the X server.
    quint32 nativeId() const { return m_window; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    TKQWindowCurtain(QWidget* top, quint32 window);

    QPointer<QWidget> m_top;
    quint32 m_window = 0;
};
