#include "controls/CKQWebGl.h"
#include "platform/CKQGlShareContext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>

void KQDeferWebGlContext()
{
    KQDeferGlShareContext();
}

void KQEnsureWebGlContext()
{
    if (!KQGlShareContextDeferred())
        return;
    KQEnsureGlShareContext();
    // The engine's start asks whether contexts may be used on other threads, which the
    // platform answers by making a context of its own, once: asked here, the answer is
    // ready before the engine starts.
    if (!KQGlShareContextDeferred())
        QOpenGLContext::supportsThreadedOpenGL();
}

bool KQWebGlContextDeferred()
{
    return KQGlShareContextDeferred();
}

std::function<void()> KQWebGlDriverLoader()
{
    // Not asked whether the platform takes contexts on other threads: the answer comes from a
    // context it makes on this thread, which loads the driver here. The context made on the
    // worker is never made current.
    if (!KQWebGlContextDeferred() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    return [screen, format] {
        QOpenGLContext driver;
        driver.setScreen(screen);
        driver.setFormat(format);
        driver.create();
    };
}
