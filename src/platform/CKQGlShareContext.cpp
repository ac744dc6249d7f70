#include "platform/CKQGlShareContext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>
#include <utility>

// Qt's own setter of the shared context; QOpenGLContext::globalShareContext reads it.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {
QOpenGLContext* g_shared = nullptr; // the deferred context, made or not

// Runs among the application's post routines, while the platform is still there.
void releaseShared()
{
    if (QOpenGLContext::globalShareContext() == g_shared)
        qt_gl_set_global_share_context(nullptr);
    delete std::exchange(g_shared, nullptr);
}
} // namespace

void KQDeferGlShareContext()
{
    if (g_shared || QCoreApplication::instance() || QOpenGLContext::globalShareContext())
        return;
    // Neither the application nor the web engine makes a shared context when one is set.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    g_shared = new QOpenGLContext;
    qt_gl_set_global_share_context(g_shared);
    qAddPostRoutine(releaseShared);
}

void KQEnsureGlShareContext()
{
    if (!KQGlShareContextDeferred() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    g_shared->setScreen(QGuiApplication::primaryScreen());
    g_shared->setFormat(QSurfaceFormat::defaultFormat());
    g_shared->create();
}

bool KQGlShareContextDeferred()
{
    return g_shared && !g_shared->isValid();
}
