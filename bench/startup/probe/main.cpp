// The client's start as KQGo -NS runs it (application, main window, login frame),
// in the program folder given as the first argument. Prints "shown" once the login
// frame is on screen, then "rss <kB>" after the first second of running.
#include "shell/CKQZRMForm.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace {
long rssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TZRMForm::TSetup setup;
    setup.programDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    setup.fetchRouteHint = false;
    TZRMForm form(setup);
    if (!form.createdOk())
        return 1;
    form.show();
    QTimer::singleShot(0, &form, [&form] {
        if (form.frame_login() && form.frame_login()->isVisible()) {
            form.repaint();
            std::printf("shown\n");
            std::fflush(stdout);
        }
    });
    QTimer::singleShot(1000, &app, [] {
        std::printf("rss %ld\n", rssKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
