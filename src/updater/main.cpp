// The updater: brings the program folder up to date, then starts the client with "-NP".
#include "platform/CKQEngineSwitches.h"
#include "platform/CKQGlShareContext.h"
#include "platform/CKQSingleInstance.h"
#include "updater/CKQGoUpdtForm.h"

#include <QApplication>
#include <QFontDatabase>
#include <QThread>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv)
{
    // The web engine's sandbox cannot run as root.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", KQEngineForUser(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), geteuid() == 0));
    // Without the sandbox the one page's renderer is started on its own, without the
    // helper processes the engine otherwise forks renderers from.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            KQEngineWithoutZygote(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), qgetenv("QTWEBENGINE_DISABLE_SANDBOX")));
    KQQuietEngineReport();
    // The graphics driver is loaded when the welcome page is made, after the window is drawn.
    KQDeferGlShareContext();
    QApplication app(argc, argv);

    // One updater or client at a time. A second start of this updater raises the
    // running window; when the client holds the lock nothing is shown.
    TKQSingleInstance instance(QStringLiteral("NMCT791YPCSVHY047"), QStringLiteral("TKQGoUpdtForm"));
    if (!instance.tryAcquire()) {
        instance.raiseRunning();
        return 0;
    }
    instance.listen();
    // The fonts of the system are gathered (fontconfig's start, tens of milliseconds) on a
    // thread of their own while the window is made: its first paint, and the check's
    // answer handled after it, find them gathered.
    const std::unique_ptr<QThread, void (*)(QThread*)> fonts(QThread::create([] { QFontDatabase::families(); }),
                                                             [](QThread* t) {
                                                                 t->wait();
                                                                 delete t;
                                                             });
    fonts->start();

    TKQGoUpdtForm::TSetup setup;
    setup.instance = &instance;
    TKQGoUpdtForm form(setup);
    if (!form.createdOk())
        return 1;
    QObject::connect(&instance, &TKQSingleInstance::raiseRequested, &form, [&form] {
        form.showNormal();
        form.raise();
        form.activateWindow();
    });
    QObject::connect(&form, &TKQGoUpdtForm::terminated, &app,
                     [](bool clientStarted) { QCoreApplication::exit(clientStarted ? 0 : 1); });
    form.show();
    return app.exec();
}
