// Test main shared by every test program: runs Qt headless and GoogleTest.
#include "platform/CKQEngineSwitches.h"
#include "platform/CKQGlShareContext.h"

#include <QApplication>
#include <gmock/gmock.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine's sandbox cannot run as root.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", KQEngineForUser(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), geteuid() == 0));
    // The web engine's library is in the program folder of the build, not beside the tests.
    if (qEnvironmentVariableIsEmpty("KQ_WEB_MODULE_DIR"))
        qputenv("KQ_WEB_MODULE_DIR", KQ_BIN_DIR);
    ::testing::InitGoogleMock(&argc, argv);
    // Web panes share GL contexts with the widgets; must be set before the application.
    // KQ_TEST_DEFER_GL runs them as the client starts: the shared context made only before
    // the first web view.
    if (qEnvironmentVariableIsSet("KQ_TEST_DEFER_GL"))
        KQDeferGlShareContext();
    else
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
