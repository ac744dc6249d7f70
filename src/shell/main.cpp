// The client: decides from its argument and the single-instance lock whether it runs,
// raises the running client or hands over to the updater, then runs the main window.
#include "controls/CKQWebGl.h"
#include "controls/CKQWebProcesses.h"
#include "platform/CKQEngineSwitches.h"
#include "platform/CKQGlobalHotKey.h"
#include "platform/CKQSingleInstance.h"
#include "platform/CKQX11HotKeys.h"
#include "shell/rules/CKQStartupRules.h"
#include "shell/window/CKQPlashForm.h"
#include "shell/window/CKQZRMForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScreen>
#include <QThread>
#include <memory>

namespace {
// The start decides before it makes its application: a start that hands over to the
// updater or to the running client needs no display, and connecting to it would keep
// the updater waiting (tens of milliseconds); only the client's run makes its QApplication.
class TKQProgramStartup : public TKQSystemStartupActions
{
public:
    TKQProgramStartup(int& argc, char** argv, TKQSingleInstance& instance)
        : TKQSystemStartupActions(instance)
        , m_argc(argc)
        , m_argv(argv)
    {}

    void raiseRunning() override
    {
        const QCoreApplication app(m_argc, m_argv); // the request goes over a local socket
        TKQSystemStartupActions::raiseRunning();
    }

    int runClient() override
    {
        QApplication app(m_argc, m_argv);
        app.setQuitOnLastWindowClosed(false);
        // The fonts of the system are gathered (fontconfig's start, tens of milliseconds)
        // on a thread of their own while the packs start loading and the window is made;
        // the window's first text then finds them gathered, or waits only for the rest.
        std::unique_ptr<QThread> fonts(QThread::create([] { QFontDatabase::families(); }));
        fonts->start();
        auto hotKeys = KQCreateGlobalHotKeys();
        KQSetGlobalHotKeys(hotKeys.get());
        int code = 0;
        {
            TZRMForm::TSetup setup;
            // the packs load while the window's frame and the splash are made
            setup.programDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
            setup.resources = std::make_shared<TKQResourceLoad>(setup.programDir);
            // and the splash's board is drawn while the window's frame is made
            const QScreen* screen = QGuiApplication::primaryScreen();
            setup.splashBoard = TKQPlashForm::drawAhead(screen ? screen->devicePixelRatio() : 1.0);
            if (m_instance.isOwner()) {
                setup.instance = &m_instance;
                m_instance.listen();
            }
            TZRMForm form(setup);
            if (!form.createdOk())
                code = 1;
            else {
                QObject::connect(&m_instance, &TKQSingleInstance::raiseRequested, &form, [&form] {
                    form.showMaximized();
                    form.raise();
                    form.activateWindow();
                });
                QObject::connect(&form, &TZRMForm::terminated, &app, [](int c) { QCoreApplication::exit(c); });
                form.show();
                code = app.exec();
            }
        }
        KQSetGlobalHotKeys(nullptr);
        fonts->wait();
        m_instance.release(); // its socket goes before the application
        return code;
    }

private:
    int& m_argc;
    char** m_argv;
};
} // namespace

int main(int argc, char** argv)
{
    // the graphics driver is loaded when a window first shows a web page
    KQDeferWebGlContext();
    KQShareWebPageProcesses();
    KQQuietEngineReport();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The program's own file, as the application would name it (the lock's raise
    // request is told apart by it).
    const QFileInfo program(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    TKQSingleInstance instance(KQ_INSTANCE_NAME, KQ_MAINFORM_KIND, program.absoluteFilePath());
    TKQProgramStartup startup(argc, argv, instance);
    return KQRunStartup(args, program.absolutePath() + QLatin1Char('/'), startup);
}
