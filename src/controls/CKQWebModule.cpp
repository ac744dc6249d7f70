#include "controls/CKQWebModule.h"
#include "controls/CKQWebGl.h"
#include "controls/CKQWebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QThread>
#include <QtDebug>

TKQWebModule& TKQWebModule::instance()
{
    static TKQWebModule* one = new TKQWebModule; // kept to the end: the library is never unloaded
    return *one;
}

QString TKQWebModule::folder() const
{
    if (!m_folder.isEmpty())
        return m_folder;
    const QString env = qEnvironmentVariable("KQ_WEB_MODULE_DIR");
    if (!env.isEmpty())
        return env;
    return QCoreApplication::applicationDirPath();
}

void TKQWebModule::setFolder(const QString& dir)
{
    m_folder = dir;
    if (m_state == State::Failed)
        m_state = State::NotLoaded;
}

IKQWebModule* TKQWebModule::loadFrom(const QString& path, QString& error)
{
    // Loaded after the application, the engine draws only through contexts shared with the
    // widgets' (KQDeferWebGlContext asks for them); without them its pages never show.
    if (QCoreApplication::instance() && !QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
        error = QStringLiteral("the program did not ask for shared OpenGL contexts before its application");
        return nullptr;
    }
    // Never unloaded (the engine keeps threads and objects of its own to the end), so the
    // library object may go.
    QLibrary lib(path);
    if (!lib.load()) {
        error = lib.errorString();
        return nullptr;
    }
    using TEntry = IKQWebModule* (*)();
    auto entry = reinterpret_cast<TEntry>(lib.resolve(kKQWebModuleEntry));
    IKQWebModule* module = entry ? entry() : nullptr;
    if (!module)
        error = QStringLiteral("the library has no entry %1").arg(QLatin1String(kKQWebModuleEntry));
    return module;
}

void TKQWebModule::arrive(IKQWebModule* module, const QString& error)
{
    m_module = module;
    m_state = module ? State::Ready : State::Failed;
    if (!module)
        qWarning().noquote() << "The web engine could not be loaded; web panes stay empty:" << error;
    Q_EMIT finished(module != nullptr);
}

void TKQWebModule::loadInBackground()
{
    if (m_state != State::NotLoaded)
        return;
    m_state = State::Loading;
    const QString path = QDir(folder()).filePath(QLatin1String(kKQWebModuleFile));
    // the graphics driver the engine's pages need comes in on the worker too
    QThread* worker = QThread::create([this, path, loadDriver = KQWebGlDriverLoader()] {
        QString error;
        IKQWebModule* module = loadFrom(path, error);
        if (module && loadDriver)
            loadDriver();
        QMetaObject::invokeMethod(
            this, [this, module, error] { arrive(module, error); }, Qt::QueuedConnection);
    });
    worker->setObjectName(QStringLiteral("KQWebModuleLoad"));
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::LowPriority);
    Q_EMIT loadingStarted();
}

IKQWebModule* TKQWebModule::moduleNow()
{
    if (m_state == State::NotLoaded) {
        m_state = State::Loading;
        QString error;
        IKQWebModule* module = loadFrom(QDir(folder()).filePath(QLatin1String(kKQWebModuleFile)), error);
        arrive(module, error);
    }
    return m_module;
}
