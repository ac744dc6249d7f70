#include "platform/CKQGlShareContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>
#include <algorithm>
#include <utility>

// Qt's own setter of the shared context; QOpenGLContext::globalShareContext reads it.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {
QOpenGLContext* g_shared = nullptr; // the deferred context, made or not
bool g_tried = false;               // its making was tried (made or failed)
bool g_chosen = false;
bool g_software = false; // the web engine draws without OpenGL
// The engine's switches before KQChooseWebDrawing added to them (null: not set).
QByteArray g_flagsBefore;
constexpr char kFlags[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kQuickBackend[] = "QT_QUICK_BACKEND";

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
    g_tried = true;
    g_shared->setScreen(QGuiApplication::primaryScreen());
    g_shared->setFormat(QSurfaceFormat::defaultFormat());
    g_shared->create();
}

bool KQGlShareContextDeferred()
{
    return g_shared && !g_tried && !g_software;
}

bool KQGlSoftwareOnly(const QStringList& devices, const QByteArray& alwaysSoftware)
{
    const QByteArray a = alwaysSoftware.trimmed().toLower();
    if (!a.isEmpty() && a != "0" && a != "false" && a != "no")
        return true;
    return !std::any_of(devices.begin(), devices.end(), [](const QString& d) {
        return d.startsWith(QLatin1String("renderD")) || d.startsWith(QLatin1String("card")) ||
               (d.startsWith(QLatin1String("nvidia")) && d.size() > 6 && d.at(6).isDigit());
    });
}

void KQChooseWebDrawing()
{
    if (std::exchange(g_chosen, true))
        return;
    const QDir::Filters nodes = QDir::System | QDir::Files | QDir::NoDotAndDotDot;
    const QStringList devices = QDir(QStringLiteral("/dev/dri")).entryList(nodes) +
                                QDir(QStringLiteral("/dev")).entryList({QStringLiteral("nvidia*")}, nodes);
    // a scene graph the user chose stays
    if (!qEnvironmentVariableIsEmpty(kQuickBackend) || !KQGlSoftwareOnly(devices, qgetenv("LIBGL_ALWAYS_SOFTWARE")))
        return;
    g_software = true;
    qputenv(kQuickBackend, "software");
    g_flagsBefore = qEnvironmentVariableIsSet(kFlags) ? qgetenv(kFlags) : QByteArray();
    if (!g_flagsBefore.contains("--disable-gpu"))
        qputenv(kFlags, (g_flagsBefore + " --disable-gpu").trimmed());
}

QProcessEnvironment KQEnvironmentForPrograms()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!g_software)
        return env;
    env.remove(QLatin1String(kQuickBackend));
    if (g_flagsBefore.isNull())
        env.remove(QLatin1String(kFlags));
    else
        env.insert(QLatin1String(kFlags), QString::fromLocal8Bit(g_flagsBefore));
    return env;
}
