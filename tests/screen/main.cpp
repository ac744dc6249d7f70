// The screen tests' main: starts a virtual X display of its own (Xvfb, which draws OpenGL
// in software), under a window manager when asked, runs Qt on it through the xcb platform
// as a player's desktop does, and starts the application as the client does (the web
// engine's graphics context deferred).
#include "CKQScreenCheck.h"
#include "platform/CKQEngineSwitches.h"
#include "controls/CKQWebGl.h"

#include <QApplication>
#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gmock/gmock.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
pid_t g_server = -1;
pid_t g_manager = -1;

void stopChild(pid_t& child)
{
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        child = -1;
    }
}

void stopServer()
{
    stopChild(g_manager);
    stopChild(g_server);
}

// Whether a window manager manages the display's screen: it names its check window on the root.
bool managerRuns(const QByteArray& display)
{
    const QByteArray command = "xprop -display " + display + " -root _NET_SUPPORTING_WM_CHECK 2>/dev/null";
    FILE* out = popen(command.constData(), "r");
    if (!out)
        return false;
    QByteArray text;
    char buffer[256];
    while (const size_t n = fread(buffer, 1, sizeof buffer, out))
        text.append(buffer, qsizetype(n));
    pclose(out);
    return text.contains("window id");
}

// Starts openbox on the display and waits until it manages the screen; false with the
// reason on stderr.
bool startManager(const QByteArray& display)
{
    g_manager = fork();
    if (g_manager < 0)
        return false;
    if (g_manager == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int err = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            close(null);
        }
        setenv("DISPLAY", display.constData(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        dprintf(err, "screen tests: cannot start openbox (%s); scripts/setup installs it\n", std::strerror(errno));
        _exit(127);
    }
    for (int i = 0; i < 200; ++i) {
        if (managerRuns(display))
            return true;
        if (waitpid(g_manager, nullptr, WNOHANG) == g_manager) {
            g_manager = -1;
            return false;
        }
        usleep(50 * 1000);
    }
    std::fputs("screen tests: openbox did not take the screen\n", stderr);
    return false;
}

// Starts Xvfb on a free display of the given size; its number, or -1 with the reason on stderr.
int startServer(const char* size)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    g_server = fork();
    if (g_server < 0)
        return -1;
    if (g_server == 0) {
        close(fds[0]);
        // The display ends with the tests, however they end; it holds none of their output,
        // which the test runner reads to its end.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int err = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3); // for the failure to start
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            close(null);
        }
        const QByteArray fd = QByteArray::number(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", size, "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        dprintf(err, "screen tests: cannot start Xvfb (%s); scripts/setup installs it\n", std::strerror(errno));
        _exit(127);
    }
    close(fds[1]);
    QByteArray number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number.append(c);
    close(fds[0]);
    bool ok = false;
    const int display = number.toInt(&ok);
    return ok ? display : -1;
}

// Whether the command line holds option; it is taken out of it.
bool takeOption(int& argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) {
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return true;
        }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    // --scale-2: a 1920x1080 screen drawn at scale 2 (960x540 for the windows), as a
    // laptop's screen of high density shows them.
    const bool scale2 = takeOption(argc, argv, "--scale-2");
    if (scale2)
        qputenv("QT_SCALE_FACTOR", "2");
    // --window-manager: the windows under a window manager (openbox), which stacks them as
    // a player's desktop does.
    const bool manager = takeOption(argc, argv, "--window-manager");
    const int display = startServer(scale2 ? "1920x1080x24" : "1600x1000x24");
    if (display < 0) {
        stopServer();
        std::fputs("screen tests: no virtual X display\n", stderr);
        return 1;
    }
    std::atexit(stopServer);
    qputenv("DISPLAY", ":" + QByteArray::number(display));
    if (manager && !startManager(":" + QByteArray::number(display))) {
        stopServer();
        std::fputs("screen tests: no window manager\n", stderr);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // No desktop session: the keyring and the desktop's settings are not asked.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The web engine's sandbox cannot run as root.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", KQEngineForUser(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), geteuid() == 0));
    KQDeferWebGlContext(); // as the client's own start does
    // the web engine's library is in the program folder of the build
    qputenv("KQ_WEB_MODULE_DIR", KQ_BIN_DIR);
    int code = 0;
    {
        QApplication app(argc, argv);
        kqCountGlFailures();
        code = RUN_ALL_TESTS();
    }
    stopServer();
    return code;
}
