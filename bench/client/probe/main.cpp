// The whole client (main window, login, hall) as a user runs it, for the client's
// benchmarks: logs in to the local server on the given ports, its web addresses pointed
// at the server's pages on the web port given, and reports on its
// standard output, in milliseconds since the process started:
//   "login <ms>"  the login frame is on the screen,
//   "hall <ms>"   the hall is on the screen with at least the given numbers of users and
//                 rooms in its lists (at the first paint of the window that shows them);
//   "stall <a> <b>" 3 s after that: the longest time in milliseconds the window did not
//                 answer (its 2 ms timer did not tick) from the login click to the lists
//                 shown (a), and in the 3 s after (b).
// Then it takes commands on its standard input:
//   "chat <n>"    n more lines into the hall's chat pane; "chat done <total>" once the
//                 page has taken them;
//   "plain <n>"   as "chat", but the lines of them the pane keeps go into its page with one
//                 plain script (what those lines need of the page, to read the pane's figures
//                 against);
//   "shot <file>" the screen into a picture; "grab <file>" the main window;
//   "scroll 0|1"  stops or starts the count strip;
//   "enter <room>" the room entered from the hall as a user does; "room <open rooms>" once
//                 its tab is on the screen (after its first paint), "room failed" when
//                 none opens within 30 s;
//   "closeall"    every room tab closed as with its close button; "closed" once none is left;
//   "objects"     "objects <widgets> <objects>": the widgets alive and the objects below the
//                 application's windows, to see what a closed room leaves behind;
//   "trim"        hands the memory freed in the process's heap back to the system ("trimmed");
//   "quit".
// Usage: kqclient_probe <port> <udp port> <web port> <account> [<users> <rooms>]
#include "lobby/CFrameHall.h"
#include "lobby/CFrameLogin.h"
#include "lobby/CKQHallLists.h"
#include "resources/CKQGoServerListDic.h"
#include "shell/window/CKQZRMForm.h"
#include "support/KQBuildPacks.h"
#include "support/KQWebAddresses.h"
#include "controls/CKQEventHook.h"
#include "controls/CKQWebGl.h"
#include "controls/CKQWebProcesses.h"
#include "controls/CKQWebPane.h"

#include "controls/CKQWebModule.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace {
// Milliseconds since this process started (its start time in /proc).
long sinceStart()
{
    QFile f(QStringLiteral("/proc/self/stat"));
    long long startTicks = 0;
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray s = f.readAll();
        const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
        startTicks = fields.value(19).toLongLong(); // field 22: start time after boot
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return long(nowMs - double(startTicks) * 1000.0 / double(sysconf(_SC_CLK_TCK)));
}

// A line of the evening's talk in the hall.
QString chatLine(int n)
{
    return QStringLiteral("<font color=\"#000080\">Player %1</font> &gt; a line of the evening's "
                          "talk in the hall, number %2<br>")
        .arg(n % 97)
        .arg(n);
}

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    KQDeferWebGlContext(); // as the client's own start does
    KQShareWebPageProcesses();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fputs("usage: kqclient_probe <port> <udp port> <web port> <account> [<users> <rooms>]\n", stderr);
        return 2;
    }
    const int wantUsers = args.value(5).toInt();
    const int wantRooms = args.value(6).toInt();
    QTemporaryDir dir;
    kqLinkBuildPacks(QDir(dir.path()));
    TZRMForm::TSetup setup;
    setup.programDir = dir.path() + QLatin1Char('/');
    setup.fetchRouteHint = false;
    setup.showSplash = false;
    setup.askUser = [](int, const QString&) { return 0; };
    // the web engine's library from the program folder, as the client finds it beside itself
    TKQWebModule::instance().setFolder(dir.path());
    TZRMForm form(setup);
    if (!form.createdOk())
        return 1;
    auto& route = form.SERVLIST_DIC()->Server_List[0]->Server_Rount[0];
    route.SRount_IP = QStringLiteral("127.0.0.1");
    route.SRount_PORT = quint16(args[1].toUInt());
    route.SRount_UdpPt = quint16(args[2].toUInt());
    kqPointLocalPagesAt(*const_cast<TKQLangUrlDic*>(form.LGURL_DIC()), quint16(args[3].toUInt()));
    form.resize(1280, 800);
    form.show();

    bool loginSaid = false, hallSaid = false;
    // The window's answer to input: a timer that ticks every 2 ms whenever the event loop
    // is free; the longest gap between two ticks is the longest the window was deaf.
    QTimer responsive;
    responsive.setTimerType(Qt::PreciseTimer);
    responsive.setInterval(2);
    QElapsedTimer sinceTick, sinceShown;
    qint64 stallToLists = 0, stallAfter = 0;
    QObject::connect(&responsive, &QTimer::timeout, [&] {
        const qint64 gap = sinceTick.restart();
        (hallSaid ? stallAfter : stallToLists) = std::max(hallSaid ? stallAfter : stallToLists, gap);
        if (hallSaid && sinceShown.elapsed() >= 3000) {
            responsive.stop();
            say(QStringLiteral("stall %1 %2").arg(stallToLists).arg(stallAfter));
        }
    });
    QTimer watch;
    // The lists are on the screen with the first paint of the window after they are
    // full: the window's requests to paint and its exposures are watched as well as the
    // timer, which other work of the event loop can hold up.
    const auto hallShown = [&] {
        TFrameHall* hall = form.hall();
        if (hallSaid || !loginSaid || !hall || form.is_AtLoginPanel() ||
            hall->userModel(TKQHallUserModel::All)->rowCount() < wantUsers ||
            hall->roomModel(TKQHallRoomModel::All)->rowCount() < wantRooms)
            return;
        hallSaid = true;
        watch.stop();
        hall->repaint();
        // the gap up to this paint counts to the lists shown
        stallToLists = std::max(stallToLists, sinceTick.restart());
        sinceShown.start();
        say(QStringLiteral("hall %1 users %2 rooms %3")
                .arg(sinceStart())
                .arg(hall->userModel(TKQHallUserModel::All)->rowCount())
                .arg(hall->roomModel(TKQHallRoomModel::All)->rowCount()));
    };
    const std::unique_ptr<TKQEventHook> paints(KQOnEvent(&form, QEvent::UpdateRequest, hallShown));
    // and at an exposure of a window, which paints it at once (the main window's native
    // window may be made anew, so every window's are watched)
    const std::unique_ptr<TKQEventHook> exposures(KQOnEvent(&app, QEvent::Expose, hallShown));
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!loginSaid && form.is_AtLoginPanel()) {
            loginSaid = true;
            say(QStringLiteral("login %1").arg(sinceStart()));
            form.frame_login()->ComboBox_ServList->setCurrentIndex(0);
            form.frame_login()->RdNt_1->setChecked(true);
            form.frame_login()->Edit_UserID->setText(args[4]);
            form.frame_login()->Edit_UserPWD->setText(QStringLiteral("secret"));
            // the click's own work counts too
            sinceTick.start();
            responsive.start();
            form.frame_login()->Btn_Login->click();
            return;
        }
        hallShown();
    });
    watch.start();

    // The rooms' tabs come after the hall's two pages.
    const auto roomsOpen = [&form] { return std::max(0, form.PageControl_Main()->count() - 2); };
    // Polls until done() holds (then says what it says) or 30 s pass.
    const auto waitThen = [](std::function<bool()> done, std::function<void()> then, std::function<void()> failed) {
        auto* t = new QTimer;
        auto* clock = new QElapsedTimer;
        clock->start();
        t->setInterval(20);
        QObject::connect(t, &QTimer::timeout, [t, clock, done, then, failed] {
            const bool ok = done();
            if (!ok && clock->elapsed() < 30000)
                return;
            t->stop();
            t->deleteLater();
            delete clock;
            (ok ? then : failed)();
        });
        t->start();
    };

    int chatTotal = 0;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[256];
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            QCoreApplication::exit(0);
            return;
        }
        pending.append(buf, n);
        qsizetype nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QString cmd = QString::fromUtf8(pending.left(nl)).trimmed();
            pending.remove(0, nl + 1);
            if (cmd.startsWith(QLatin1String("grab "))) {
                // the main window as its widgets draw it
                form.grab().save(cmd.mid(5));
                say(QStringLiteral("grab"));
            } else if (cmd.startsWith(QLatin1String("shot "))) {
                // the screen as the display shows it (embedded windows included)
                QGuiApplication::primaryScreen()->grabWindow(0).save(cmd.mid(5));
                say(QStringLiteral("shot"));
            } else if (cmd.startsWith(QLatin1String("scroll ")) && form.hall()) {
                form.hall()->usnote_DoScroll(cmd.endsWith(QLatin1Char('1')));
            } else if (cmd.startsWith(QLatin1String("enter ")) && form.hall()) {
                const int before = roomsOpen();
                form.hall()->enterRoom(cmd.mid(6).toInt());
                waitThen(
                    [&form, roomsOpen, before] {
                        if (roomsOpen() <= before)
                            return false;
                        // the room's tab in front and painted
                        form.PageControl_Main()->setCurrentIndex(form.PageControl_Main()->count() - 1);
                        form.repaint();
                        return true;
                    },
                    [roomsOpen] { say(QStringLiteral("room %1").arg(roomsOpen())); },
                    [] { say(QStringLiteral("room failed")); });
            } else if (cmd == QLatin1String("closeall")) {
                for (int i = form.PageControl_Main()->count() - 1; i >= 2; --i)
                    form.to_CloseRoomTabByUser(i);
                waitThen([roomsOpen] { return roomsOpen() == 0; }, [] { say(QStringLiteral("closed")); },
                         [roomsOpen] { say(QStringLiteral("closed failed %1").arg(roomsOpen())); });
            } else if (cmd == QLatin1String("objects")) {
                qsizetype objects = 0;
                for (QWidget* w : QApplication::topLevelWidgets())
                    objects += 1 + w->findChildren<QObject*>().size();
                say(QStringLiteral("objects %1 %2").arg(QApplication::allWidgets().size()).arg(objects));
            } else if (cmd == QLatin1String("trim")) {
                QElapsedTimer took;
                took.start();
                malloc_trim(0);
                say(QStringLiteral("trimmed %1 us").arg(took.nsecsElapsed() / 1000));
            } else if (cmd == QLatin1String("quit")) {
                QCoreApplication::exit(0);
            } else if ((cmd.startsWith(QLatin1String("chat ")) || cmd.startsWith(QLatin1String("plain "))) &&
                       form.hall()) {
                const int lines = cmd.section(QLatin1Char(' '), 1, 1).toInt();
                auto* pane = form.hall()->findChild<TKQWebPane*>(QStringLiteral("WBsw_HallInfo"));
                if (cmd.startsWith(QLatin1String("plain "))) {
                    // the lines of such a burst that the pane keeps, put into its page with one
                    // plain script, and the scroll to the end
                    QString kept;
                    for (int i = 0; i < lines; ++i) {
                        ++chatTotal;
                        if (i >= lines - TKQWebBSUtil::kKeptLines)
                            kept += chatLine(chatTotal);
                    }
                    if (pane) {
                        pane->appendToBody(kept);
                        pane->clickElement(QStringLiteral("auto_scroll"));
                    }
                } else {
                    for (int i = 0; i < lines; ++i) {
                        ++chatTotal;
                        form.hall()->add_HallInfo(chatLine(chatTotal));
                        if (i % 100 == 99)
                            QCoreApplication::processEvents();
                    }
                }
                // the page has run every script given before this one
                if (pane) {
                    // once the pane has handed the lines on
                    auto* poll = new QTimer(pane);
                    QObject::connect(poll, &QTimer::timeout, pane, [pane, poll, chatTotal] {
                        if (pane->workWaiting())
                            return;
                        poll->deleteLater();
                        pane->view()->runJavaScript(QStringLiteral("1"), [chatTotal](const QVariant&) {
                            say(QStringLiteral("chat done %1").arg(chatTotal));
                        });
                    });
                    poll->start(1);
                } else
                    say(QStringLiteral("chat done %1").arg(chatTotal));
            }
        }
    });
    return app.exec();
}
