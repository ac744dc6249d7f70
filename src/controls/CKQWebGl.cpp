#include "controls/CKQWebGl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>

// Qt's setter of the shared context (QOpenGLContext::globalShareContext is its getter).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {
QOpenGLContext* g_deferred = nullptr;

// While the platform is still there (the application runs its post routines first).
void dropDeferred()
{
    if (QOpenGLContext::globalShareContext() == g_deferred)
        qt_gl_set_global_share_context(nullptr);
    delete g_deferred;
    g_deferred = nullptr;
}
} // namespace

void KQDeferWebGlContext()
{
    if (QCoreApplication::instance() || QOpenGLContext::globalShareContext() || g_deferred)
        return;
    // The web engine and the application both make a shared context only when none is set.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    g_deferred = new QOpenGLContext;
    qt_gl_set_global_share_context(g_deferred);
    qAddPostRoutine(dropDeferred);
}

void KQEnsureWebGlContext()
{
    if (!KQWebGlContextDeferred() || !QCoreApplication::instance())
        return;
    g_deferred->setScreen(QGuiApplication::primaryScreen());
    g_deferred->setFormat(QSurfaceFormat::defaultFormat());
    g_deferred->create();
    // The engine's start asks whether contexts may be used on other threads, which the
    // platform answers by making a context of its own, once: asked here, the answer is
    // ready before the engine starts.
    QOpenGLContext::supportsThreadedOpenGL();
}

bool KQWebGlContextDeferred()
{
    return g_deferred && !g_deferred->isValid();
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
