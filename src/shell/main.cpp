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
#include <QFontDatabase>
#include <QScreen>
#include <QThread>
#include <memory>

namespace {
class TKQProgramStartup : public TKQSystemStartupActions
{
public:
    TKQProgramStartup(QApplication& app, TKQSingleInstance& instance) : TKQSystemStartupActions(instance), m_app(app) {}

    int runClient() override
    {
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
                QObject::connect(&form, &TZRMForm::terminated, &m_app, [](int c) { QCoreApplication::exit(c); });
                form.show();
                code = m_app.exec();
            }
        }
        KQSetGlobalHotKeys(nullptr);
        fonts->wait();
        return code;
    }

private:
    QApplication& m_app;
};
} // namespace

int main(int argc, char** argv)
{
    // the graphics driver is loaded when a window first shows a web page
    KQDeferWebGlContext();
    KQShareWebPageProcesses();
    KQQuietEngineReport();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QStringList args = app.arguments();
    args.removeFirst();
    TKQSingleInstance instance(KQ_INSTANCE_NAME, KQ_MAINFORM_KIND);
    TKQProgramStartup startup(app, instance);
    return KQRunStartup(args, QCoreApplication::applicationDirPath() + QLatin1Char('/'), startup);
}
