// Whole update runs of the updater's window against fake update servers on loopback.
#include "KQUpdaterFixture.h"
#include "platform/CKQSingleInstance.h"
#include "support/CKQFakeHttpServer.h"
#include "support/CKQFakeUpdateServer.h"
#include "support/KQWait.h"
#include "updater/CKQGoUpdtForm.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QProcess>
#include <QTest>
#include <csignal>

using namespace kqtest;

namespace {
// The level in UP_LANGUAGELV is sent to the server with each request. Some tests replace the exact
// text "UP_LANGUAGELV=3" or append keys at the end, so the line has to keep this wording and
// [UPPRG] has to stay the last section.
const QByteArray kLangIni =
    "[UPPRG]\nUP_LANGUAGELV=3\nUP_CHECK=Checking for updates\nUP_UPPRG=Updating\nUP_CONTING=Connecting...\n"
    "UP_CONTED=Connected\nUP_CANCEL=Cancel\nUP_DOWNING=downloading\nUP_NETERROR=No update server can be reached.\n";

quint16 closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort(); // nothing listens there once s is gone
}

// Two different ports where nothing listens (two calls of closedPort may give one port).
std::pair<quint16, quint16> twoClosedPorts()
{
    // Both servers are open at the same time, which is what makes their ports differ.
    QTcpServer a, b;
    a.listen(QHostAddress::LocalHost, 0);
    b.listen(QHostAddress::LocalHost, 0);
    return {a.serverPort(), b.serverPort()};
}

// A test sets the fields it needs, calls makePack, then start and then run. The time-outs and the
// web settings are copied into the form's setup by start, so changing them later has no effect on
// that form. The messages, the wait and the answer to the question are looked up when a box comes
// up.
class UpdaterRun : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QStringList messages;
    int messageWaitMs = 0;          // how long a message stays up, the event loop running (a modal box)
    bool startAfterRefusal = false; // the answer to the box after a refused download
    int idleTimeoutMs = 3000;
    int httpTimeoutMs = 3000;
    // Declared after dir and messages and therefore destroyed before them, as the form's callbacks
    // write to messages and its files lie in dir.
    std::unique_ptr<TKQGoUpdtForm> form;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Puts two small files in the program folder: an updater that is nothing but a version text,
    // and a client that is a shell script writing its arguments to started.txt. That file is how
    // the tests learn that the client ran and with what.
    void SetUp() override
    {
        ASSERT_TRUE(writeFile(path("KQGoUpGrade"), "KQVERSION=5.0.0.0\n"));
        // Written beside and moved in, so that the file never shows before its text.
        ASSERT_TRUE(writeFile(path("KQGo"),
                              "#!/bin/sh\nd=\"$(dirname \"$0\")\"\necho \"$@\" > \"$d/started.tmp\" && mv "
                              "\"$d/started.tmp\" \"$d/started.txt\"\n"));
        QFile::setPermissions(path("KQGo"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // servers: "host:port" entries in order; url: the first entry's address page.
    void makePack(const QStringList& servers, const QString& url = QString(), const QByteArray& lang = kLangIni)
    {
        QByteArray ini = "[TEST]\nUPSVCT=" + QByteArray::number(servers.size()) + "\n";
        for (int i = 0; i < servers.size(); ++i) {
            const QString n = QString::number(i + 1);
            const QStringList hp = servers[i].split(':');
            ini += ("UPSEVADDR" + n + "=" + hp[0] + "\nUPSEVPORT" + n + "=" + hp[1] + "\n").toUtf8();
            if (i == 0 && !url.isEmpty())
                ini += ("UPSEVURL1=" + url + "\n").toUtf8();
        }
        // Item 200 is the server list and item 400 the window's texts. An empty lang leaves out
        // item 400, which gives a pack that is valid but incomplete.
        QList<QPair<int, QByteArray>> items = {{200, ini}};
        if (!lang.isEmpty())
            items.append({400, lang});
        // The namespace has to be named, because the member function of the same name hides the
        // helper.
        ASSERT_TRUE(kqtest::makePack(path("KQGOL.rcc"), items));
    }

    // Each call replaces the form of the call before it, so a reference from an earlier start must
    // not be used afterwards. The window isn't shown yet, which lets a test look at it or call its
    // methods before the run begins.
    TKQGoUpdtForm& start(TKQSingleInstance* instance = nullptr)
    {
        TKQGoUpdtForm::TSetup s;
        s.programDir = dir.path();
        s.updaterFile = path("KQGoUpGrade");
        s.clientProgram = path("KQGo");
        s.releasePublicKey = releaseKeys().publicKey;
        s.instance = instance;
        // Waiting with qWait keeps the event loop running, so sockets and timers go on while the
        // message is up, as they do behind a modal box.
        s.showMessage = [this](const QString& m) {
            messages << m;
            if (messageWaitMs > 0)
                QTest::qWait(messageWaitMs);
        };
        // The "? " in front tells a question from a plain message in the same list.
        s.askStartClient = [this](const QString& q) {
            messages << QStringLiteral("? ") + q;
            if (messageWaitMs > 0)
                QTest::qWait(messageWaitMs);
            return startAfterRefusal;
        };
        s.showWebPane = webPane;
        s.webLibrary = webLibrary;
        s.makeWebPage = pageMaker;
        // A negative value leaves the setup's own wait in place.
        if (welcomeAfterMs >= 0)
            s.welcomeAfterMs = welcomeAfterMs;
        s.connectTimeoutMs = 3000;
        s.idleTimeoutMs = idleTimeoutMs;
        s.httpTimeoutMs = httpTimeoutMs;
        form = std::make_unique<TKQGoUpdtForm>(s);
        return *form;
    }

    // Shows the window and waits for the end of the run; true when the client was started.
    bool run()
    {
        // The spy has to be there before the window is shown, because showing it starts the run.
        QSignalSpy done(form.get(), &TKQGoUpdtForm::terminated);
        form->show();
        // A run that doesn't end within 15 seconds gives false as well, the same as one that ends
        // without starting the client.
        if (!done.wait(15000))
            return false;
        return done.first().first().toBool();
    }

    // The client is a separate process that may still be starting when the run ends, so its file
    // is polled for up to five seconds. If it never appears, the text read is empty and the
    // comparison fails.
    bool clientStartedWithNP()
    {
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(path("started.txt")) && t.elapsed() < 5000)
            QTest::qWait(20);
        return readFile(path("started.txt")).trimmed() == "-NP";
    }

    static TKQFakeUpdateServer::TFile file(const QString& name, const QString& version, const QByteArray& content)
    {
        return {name, version, signedBytes(content)};
    }
    bool webPane = false; // the welcome page (a real web engine unless pageMaker makes it)
    std::function<QWidget*(QWidget*, const QUrl&)> pageMaker;
    int welcomeAfterMs = -1; // the window's wait for its page (-1: the program's)
    QString webLibrary = QStringLiteral(KQ_BIN_DIR "/libkq_upgradeweb.so");
    static QString at(const TKQFakeUpdateServer& s) { return QStringLiteral("127.0.0.1:%1").arg(s.port()); }
};
} // namespace

TEST_F(UpdaterRun, FullUpdateWritesTheChangedFilesAndStartsTheClient)
{
    ASSERT_TRUE(writeFile(path("KQGOA.rcc"), "KQVERSION=1.0\nold boards"));
    ASSERT_TRUE(writeFile(path("KQGOB.rcc"), "KQVERSION=1.0\nstones stay"));
    TKQFakeUpdateServer server;
    const QByteArray package = QByteArray("\x02\x00\x00\x01", 4) + QByteArray(150, 'i');
    server.files = {file("KQGOA.rcc", "2.0", "KQVERSION=2.0\nnew boards"), file("KQGOB.rcc", "1.0", "unused"),
                    file("KQGONBM.dat", "2.0.0.1", package),
                    file("KQGoUpGrade.bak", "5.0.0.1", "KQVERSION=5.0.0.1\nupd")};
    makePack({at(server)});
    TKQGoUpdtForm& f = start();
    ASSERT_TRUE(f.createdOk());
    EXPECT_EQ(f.windowTitle(), "Checking for updates");
    EXPECT_EQ(f.Label1->text(), "Connecting...");
    // Both ini files are used while the form is being created and must be gone from the program
    // folder afterwards.
    EXPECT_FALSE(QFileInfo::exists(path("servnet.ini")));
    EXPECT_FALSE(QFileInfo::exists(path("uplang.ini")));

    EXPECT_TRUE(run());
    EXPECT_EQ(server.requestedNames, QStringList({"KQGOA.rcc", "KQGONBM.dat", "KQGoUpGrade.bak"}));
    // One request for the list and three for files make four, each with the level 3 from the
    // language text.
    EXPECT_EQ(server.languageLevels, QList<qint32>({3, 3, 3, 3}));
    EXPECT_EQ(readFile(path("KQGOA.rcc")), "KQVERSION=2.0\nnew boards");
    EXPECT_EQ(readFile(path("KQGOB.rcc")), "KQVERSION=1.0\nstones stay");
    EXPECT_EQ(readFile(path("KQGONBM.dat")), package);
    EXPECT_EQ(readFile(path("KQGOSR.dat")), package.mid(4));
    EXPECT_EQ(readFile(path("KQGoUpGrade.bak")), "KQVERSION=5.0.0.1\nupd");
    // The running updater stays as it was; its successor waits in the .bak file.
    EXPECT_EQ(readFile(path("KQGoUpGrade")), "KQVERSION=5.0.0.0\n");
    EXPECT_EQ(f.windowTitle(), "Updating");
    EXPECT_TRUE(clientStartedWithNP());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(UpdaterRun, NothingToUpdateStartsTheClientAtOnce)
{
    ASSERT_TRUE(writeFile(path("KQGOA.rcc"), "KQVERSION=2.0\n"));
    TKQFakeUpdateServer server;
    server.files = {file("KQGOA.rcc", "2.0", "KQVERSION=2.0\n")};
    makePack({at(server)});
    TKQGoUpdtForm& f = start();
    EXPECT_TRUE(run());
    EXPECT_TRUE(server.requestedNames.isEmpty());
    EXPECT_EQ(f.Label1->text(), "Connected");           // the last text: connected
    EXPECT_EQ(f.windowTitle(), "Checking for updates"); // no download began
    EXPECT_TRUE(clientStartedWithNP());
}

TEST_F(UpdaterRun, RefusedServerIsSkippedAndTheAnnouncedOneTriedFirst)
{
    TKQFakeUpdateServer second;
    second.files = {file("KQGOC.rcc", "1", "KQVERSION=1\n")};
    TKQFakeHttpServer http;
    // The ports have to differ: an announced server that is already first in the list isn't added
    // again, and the size checked below would be 2 instead of 3.
    const auto [announced, listed] = twoClosedPorts();
    // The blanks and the line break around the address have to be trimmed before it can be used.
    http.body = "  127.0.0.1:" + QByteArray::number(announced) + "\r\n"; // announces a dead server
    http.redirectFirstTo = "/moved";
    makePack({"127.0.0.1:" + QString::number(listed), at(second)}, http.url("/addr"));
    TKQGoUpdtForm& f = start();
    EXPECT_TRUE(run());
    EXPECT_EQ(http.requests, 2); // the redirect was followed
    // The announced server is put in front of the two from the pack. It and the first listed one
    // refuse the connection, so the run reaches the working server last.
    EXPECT_EQ(f.UpSrv_List.size(), 3);
    EXPECT_EQ(second.updateRequests, 1);
    EXPECT_EQ(readFile(path("KQGOC.rcc")), "KQVERSION=1\n");
}

TEST_F(UpdaterRun, NoReachableServerEndsWithTheNetworkMessage)
{
    makePack({"127.0.0.1:" + QString::number(closedPort()), "127.0.0.1:" + QString::number(closedPort())});
    start();
    EXPECT_FALSE(run());
    // The message comes once for the whole run and not once for each server that failed. Its text
    // is UP_NETERROR from the language file.
    EXPECT_EQ(messages, QStringList({"No update server can be reached."}));
    EXPECT_FALSE(QFileInfo::exists(path("started.txt")));
}

TEST_F(UpdaterRun, ServerNotWorkingShowsItsTextAndEnds)
{
    TKQFakeUpdateServer server;
    server.notWorkingText = "Closed for repairs until 10:00.";
    makePack({at(server)});
    // The process id in the name keeps this lock apart from that of another test program running
    // at the same time.
    TKQSingleInstance lock(QStringLiteral("KQTESTUPD") + QString::number(QCoreApplication::applicationPid()),
                           QStringLiteral("TKQGoUpdtForm"));
    ASSERT_TRUE(lock.tryAcquire());
    start(&lock);
    EXPECT_FALSE(run());
    // The text is the one the server sent, not one from the language file.
    EXPECT_EQ(messages, QStringList({"Closed for repairs until 10:00."}));
    EXPECT_FALSE(lock.isOwner()); // released on the way out
    EXPECT_FALSE(QFileInfo::exists(path("started.txt")));
}

TEST_F(UpdaterRun, ConnectionClosedMidDownloadMovesToTheNextServer)
{
    TKQFakeUpdateServer first, second;
    const QList<TKQFakeUpdateServer::TFile> files = {file("A.rcc", "1", "KQVERSION=1\na"),
                                                     file("B.rcc", "1", "KQVERSION=1\nb")};
    first.files = files;
    // The first server delivers one file and closes when the second is requested, so it has seen
    // both names.
    first.closeAfterFiles = 1;
    second.files = files;
    makePack({at(first), at(second)});
    start();
    EXPECT_TRUE(run());
    EXPECT_EQ(first.requestedNames, QStringList({"A.rcc", "B.rcc"}));
    EXPECT_EQ(second.requestedNames, QStringList({"B.rcc"})); // A was written before the break
    EXPECT_EQ(readFile(path("B.rcc")), "KQVERSION=1\nb");
    EXPECT_TRUE(clientStartedWithNP());
}

// A refused download keeps the old file and asks, saying which file and why, whether to
// start the program that is there; no starts nothing, yes starts the client.
TEST_F(UpdaterRun, RefusedDownloadsKeepTheOldFileAndOfferToStartTheClient)
{
    // script changes the server after its good file has been set up, so a case states only what is
    // wrong with it. refused is the file and the reason expected in the question.
    struct Case
    {
        const char* what;
        std::function<void(TKQFakeUpdateServer&)> script;
        const char* refused;
        bool start; // the user's answer
    };
    // The first case fails while inflating and the next two at the signature. The last two add a
    // file that is correctly signed, so only its name or the missing request can be the reason for
    // the refusal.
    const Case cases[] = {
        {"damaged zlib", [](TKQFakeUpdateServer& s) { s.damagedNames = {"KQGOA.rcc"}; },
         "KQGOA.rcc: refused: the download is damaged", false},
        {"unsigned", [](TKQFakeUpdateServer& s) { s.files[0].published = "KQVERSION=9\nunsigned"; },
         "KQGOA.rcc: refused: the file carries no valid release signature", true},
        {"bad signature", [](TKQFakeUpdateServer& s) { s.files[0].published[0] = 'X'; },
         "KQGOA.rcc: refused: the file carries no valid release signature", false},
        {"name outside",
         [](TKQFakeUpdateServer& s) {
             s.unaskedFiles = {{"../escape.rcc", signedBytes("evil")}};
         },
         "../escape.rcc: refused: the name lies outside the program folder", true},
        {"not asked for",
         [](TKQFakeUpdateServer& s) {
             s.unaskedFiles = {{"extra.so", signedBytes("evil")}};
         },
         "extra.so: refused: a file that was not requested", false},
    };
    // Each round first undoes what the one before may have left: the messages, the client's
    // started.txt and the content of the old file.
    for (const Case& c : cases) {
        messages.clear();
        startAfterRefusal = c.start;
        QFile::remove(path("started.txt"));
        ASSERT_TRUE(writeFile(path("KQGOA.rcc"), "KQVERSION=1\nold"));
        TKQFakeUpdateServer server;
        server.files = {file("KQGOA.rcc", "9", "KQVERSION=9\nnew")};
        c.script(server);
        makePack({at(server)});
        TKQGoUpdtForm& f = start();
        // With a refused file the result of the run is just the user's answer, as the client
        // starts only on yes.
        EXPECT_EQ(run(), c.start) << c.what;
        EXPECT_EQ(messages, QStringList({"? " + KQRefusalQuestion(c.refused)})) << c.what;
        EXPECT_TRUE(messages.value(0).contains(c.refused)) << c.what;
        EXPECT_TRUE(f.Label1->text().contains("refused")) << c.what << " " << f.Label1->text().toStdString();
        EXPECT_EQ(readFile(path("KQGOA.rcc")), "KQVERSION=1\nold") << c.what;
        // The name leads to the parent of the program folder, so that is where a file that got
        // through would lie.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("../escape.rcc"))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(path("extra.so"))) << c.what;
        if (c.start)
            EXPECT_TRUE(clientStartedWithNP()) << c.what;
        else
            EXPECT_FALSE(QFileInfo::exists(path("started.txt"))) << c.what;
    }
}

TEST_F(UpdaterRun, StartUpFailuresEndBeforeAnyConnection)
{
    // No pack at all.
    TKQGoUpdtForm& a = start();
    EXPECT_FALSE(a.createdOk());
    ASSERT_EQ(messages.size(), 1);
    // The path and the text are joined without a blank.
    EXPECT_EQ(messages[0], path("KQGOL.rcc") + "Not Found!");

    // A pack without the texts of the window.
    messages.clear();
    makePack({"127.0.0.1:1"}, QString(), QByteArray());
    EXPECT_FALSE(start().createdOk());
    EXPECT_EQ(messages, QStringList({path("KQGOL.rcc") + " have error please redown"}));

    // A damaged pack (cut short).
    messages.clear();
    makePack({"127.0.0.1:1"});
    {
        // The inner block ends the life of the QFile before the form opens the pack. Half of a
        // pack can't be loaded and is reported like one whose texts are missing.
        QFile pack(path("KQGOL.rcc"));
        ASSERT_TRUE(pack.resize(pack.size() / 2));
    }
    EXPECT_FALSE(start().createdOk());
    EXPECT_EQ(messages, QStringList({path("KQGOL.rcc") + " have error please redown"}));

    // No server configured: ends silently.
    messages.clear();
    // With no servers the pack says UPSVCT=0, so the server list is empty and there is nobody to
    // ask.
    makePack({});
    EXPECT_FALSE(start().createdOk());
    EXPECT_TRUE(messages.isEmpty());
}

TEST(UpdaterProgram, SecondStartRaisesOnlyTheSameProgramAndEnds)
{
    const QString program = QStringLiteral(KQ_UPDATER_PROGRAM);
    const struct
    {
        const char* what;
        QString holder;
        bool raised;
    } cases[] = {
        {"the same updater runs", program, true},
        {"the client or an updater of another folder holds the lock", QStringLiteral("/elsewhere/KQGo"), false},
    };
    for (const auto& c : cases) {
        // The lock has the name the real program uses, so an updater or client that is already
        // running on the machine holds it too. The test is then skipped, as it can't take the part
        // of the first instance.
        TKQSingleInstance running(QStringLiteral("NMCT791YPCSVHY047"), QStringLiteral("TKQGoUpdtForm"), c.holder);
        if (!running.tryAcquire())
            GTEST_SKIP() << "an updater or client runs on this machine";
        ASSERT_TRUE(running.listen()) << c.what;
        QSignalSpy raised(&running, &TKQSingleInstance::raiseRequested);
        QProcess second;
        second.start(program, {});
        ASSERT_TRUE(second.waitForStarted(5000)) << c.what;
        // Waits for the signal only where it is expected; in the other case the wait would just
        // run to its end.
        if (c.raised) {
            EXPECT_TRUE(raised.wait(10000)) << c.what;
        }
        ASSERT_TRUE(second.waitForFinished(10000)) << c.what;
        // Gives a request that arrives late the time to be counted, which matters most where none
        // may come.
        QTest::qWait(50);
        EXPECT_EQ(raised.size(), c.raised ? 1 : 0) << c.what;
        // Finding another instance is a normal end for the second program, whether or not it
        // raised a window.
        EXPECT_EQ(second.exitCode(), 0) << c.what;
    }
}

TEST_F(UpdaterRun, WindowHasItsControlsInPlace)
{
    TKQFakeUpdateServer server;
    makePack({at(server)});
    TKQGoUpdtForm& f = start();
    ASSERT_TRUE(f.createdOk());
    EXPECT_EQ(f.size(), QSize(405, 167));
    const struct
    {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"Panel1", {0, 0, 404, 106}},
        {"ProgressBar1", {0, 105, 404, 26}},
        {"Button1", {311, 135, 91, 30}},
    };
    for (const auto& c : controls) {
        const QWidget* w = f.findChild<QWidget*>(c.name);
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
    }
    EXPECT_EQ(f.findChild<QWidget*>("WBS_HmWelCome")->size(), QSize(400, 102));
    EXPECT_EQ(f.Label1->pos(), QPoint(2, 140));
    EXPECT_EQ(f.ProgressBar1->minimum(), 0);
    EXPECT_EQ(f.ProgressBar1->maximum(), 100);
    // The window hasn't been shown, so isVisible would be false for every control. isHidden tells
    // whether this button itself was hidden.
    EXPECT_TRUE(f.Button1->isHidden());
    EXPECT_EQ(f.Button1->text(), "Cancel");
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(220, 220, 220));

    // The cancel button closes the window; the client is not started.
    QSignalSpy done(&f, &TKQGoUpdtForm::terminated);
    // A hidden button can still be clicked from code as long as it is enabled. The signal has to
    // arrive during the click, as nothing runs the event loop before it is counted.
    f.Button1->click();
    ASSERT_EQ(done.size(), 1);
    EXPECT_FALSE(done.first().first().toBool());
    // The run begins when the window is shown, which hasn't happened here, so the server was never
    // asked.
    EXPECT_EQ(server.updateRequests, 0);
}

TEST_F(UpdaterRun, ProgressFractionSetsTheBar)
{
    makePack({"127.0.0.1:1"});
    TKQGoUpdtForm& f = start();
    // The fraction is limited to 1 and rounded to whole percent, with halves going to the even
    // number: 12.5 becomes 12, 37.5 becomes 38, and 99.9 becomes 100. Plain rounding up of halves
    // would turn 0.125 into 13.
    const struct
    {
        float fraction;
        int value;
    } cases[] = {
        {1.0f, 100}, {1.5f, 100}, {0.5f, 50}, {0.0f, 0}, {0.125f, 12}, {0.375f, 38}, {0.999f, 100},
    };
    for (const auto& c : cases) {
        f.set_UpDateProgess(c.fraction);
        EXPECT_EQ(f.ProgressBar1->value(), c.value) << c.fraction;
    }
}

TEST_F(UpdaterRun, ProgressBarRisesWhileAFileArrivesInManyReads)
{
    // Pseudo-random bytes hardly shrink under zlib, so the file stays about 40000 bytes long on
    // the wire. The fixed start value makes them the same in each run.
    QByteArray noise(40000, Qt::Uninitialized);
    quint32 x = 12345;
    for (char& b : noise) {
        x = x * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after few steps.
        b = char(x >> 24);
    }
    TKQFakeUpdateServer server;
    server.files = {file("big.rcc", "1", noise)};
    // At 2000 bytes a piece the file takes about 20 pieces, each worth about 5 percent. That is
    // why the first value seen has to be under 20 and why at least five different values can be
    // expected.
    server.pieceSize = 2000;
    makePack({at(server)});
    TKQGoUpdtForm& f = start();
    QList<int> values;
    QObject::connect(f.ProgressBar1, &QProgressBar::valueChanged, [&](int v) { values << v; });
    EXPECT_TRUE(run());
    EXPECT_EQ(readFile(path("big.rcc")), noise);
    // The list fills the bar in one read; the file then starts low and rises read by read.
    const qsizetype start = values.indexOf(100) + 1;
    // indexOf gives -1 when the bar never reached 100, which makes start 0 and ends the test here.
    ASSERT_GT(start, 0);
    const QList<int> file = values.mid(start);
    ASSERT_GE(file.size(), 5) << "values seen: " << values.size();
    EXPECT_LT(file.first(), 20);
    EXPECT_TRUE(std::is_sorted(file.begin(), file.end()));
    EXPECT_EQ(file.last(), 100);
    EXPECT_TRUE(clientStartedWithNP());
}

TEST_F(UpdaterRun, LabelFollowsThreeFilesInRequestOrder)
{
    makePack({"127.0.0.1:1"});
    TKQGoUpdtForm& f = start();
    ASSERT_TRUE(f.createdOk());
    QSignalSpy done(&f, &TKQGoUpdtForm::terminated);
    // The list is handed to the form directly and the window isn't shown, so no server takes part
    // and each step can be checked before the next file comes. None of the three files exists in
    // the folder, so all three are needed.
    ASSERT_TRUE(f.set_LastFileList({"A.rcc", "B.rcc", "C.rcc"}, {"1", "1", "1"}));
    EXPECT_EQ(f.windowTitle(), "Updating");
    EXPECT_EQ(f.Count_NeedDown, 3);
    // The first row has no file and checks the label right after the list. Each later row delivers
    // the file named last and expects the label to go on to the next one.
    const struct
    {
        const char* name;
        const char* label;
    } steps[] = {
        {nullptr, "A.rcc  downloading"},
        {"A.rcc", "B.rcc  downloading"},
        {"B.rcc", "C.rcc  downloading"},
    };
    for (const auto& s : steps) {
        if (s.name) {
            ASSERT_TRUE(f.set_ReplaceFile(s.name, TKQFakeUpdateServer::compress(signedBytes("KQVERSION=1\n"))));
        }
        EXPECT_EQ(f.Label1->text(), s.label);
        EXPECT_TRUE(done.isEmpty());
    }
    ASSERT_TRUE(f.set_ReplaceFile("C.rcc", TKQFakeUpdateServer::compress(signedBytes("KQVERSION=1\n"))));
    // The run ends within the call that delivers the last file, so no waiting is needed.
    ASSERT_EQ(done.size(), 1);
    EXPECT_TRUE(done.first().first().toBool()); // the client is started after the third
    EXPECT_TRUE(clientStartedWithNP());
}

// Older servers send the new updater as "KQGoUpGrade.exe" although the list named
// "KQGoUpGrade.bak": both go to the .bak file, so the one answers the other.
TEST_F(UpdaterRun, UpdaterSentUnderItsOtherNameAnswersTheListedOne)
{
    makePack({"127.0.0.1:1"});
    TKQGoUpdtForm& f = start();
    ASSERT_TRUE(f.createdOk());
    QSignalSpy done(&f, &TKQGoUpdtForm::terminated);
    ASSERT_TRUE(f.set_LastFileList({"KQGoUpGrade.bak", "A.rcc"}, {"9.9.9.9", "1"}));
    ASSERT_EQ(f.Count_NeedDown, 2);
    const QByteArray updater = "\x7f"
                               "ELF new updater";
    ASSERT_TRUE(f.set_ReplaceFile("KQGoUpGrade.exe", TKQFakeUpdateServer::compress(signedBytes(updater))));
    EXPECT_EQ(readFile(path("KQGoUpGrade.bak")), updater);
    EXPECT_EQ(f.Count_NeedDown, 1);
    // Answered once: a second copy is no longer requested.
    EXPECT_FALSE(f.set_ReplaceFile("KQGoUpGrade.bak", TKQFakeUpdateServer::compress(signedBytes(updater))));
    // Only A.rcc is still open at this point. The run can end with it only if the updater sent
    // under its other name has been crossed off the list.
    ASSERT_TRUE(f.set_ReplaceFile("A.rcc", TKQFakeUpdateServer::compress(signedBytes("KQVERSION=1\n"))));
    EXPECT_EQ(done.size(), 1);
}

TEST_F(UpdaterRun, MessagesOfOtherTypesOrOperationsMidExchangeAreIgnored)
{
    // Makes a new body for each frame, because the frame takes it over. The body names a file that
    // really is awaited, with bytes that don't inflate, so handling it by mistake would end the
    // run with a refusal.
    auto fileBody = [] {
        auto body = std::make_unique<TKQGONETSERSequenceObject>();
        body->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("A.rcc")));
        body->append(std::make_unique<TKQGONETSERStringObject>(QByteArray("no zlib stream")));
        return body;
    };
    TKQFakeUpdateServer server;
    server.files = {file("A.rcc", "1", "KQVERSION=1\na")};
    // The frames arrive between the list and the file, while the form is waiting for A.rcc: the
    // right operation with the wrong type, then two operations that mean nothing to the receiver.
    server.framesAfterList = {
        TKQFakeGameServer::frame(0, 400, fileBody()), // a request-type copy of a damaged file
        TKQFakeGameServer::frame(1, 300, fileBody()),
        TKQFakeGameServer::frame(1, 999, std::make_unique<TKQGONETSERStringObject>(QStringLiteral("?"))),
    };
    makePack({at(server)});
    start();
    EXPECT_TRUE(run());
    // A refusal would have left its question here.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(readFile(path("A.rcc")), "KQVERSION=1\na");
    EXPECT_TRUE(clientStartedWithNP());
}

TEST_F(UpdaterRun, ShowingTheWindowAgainStartsNoSecondUpdate)
{
    // An address page that never answers holds the run at its first step.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { ++connections; });
    makePack({"127.0.0.1:" + QString::number(closedPort())},
             QStringLiteral("http://127.0.0.1:%1/addr").arg(silent.serverPort()));
    TKQGoUpdtForm& f = start();
    f.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return connections > 0; }, 5000));
    f.hide();
    f.show();
    // Leaves time for a second request to show up, since its absence can't be waited for directly.
    QTest::qWait(300);
    EXPECT_EQ(connections, 1);
    EXPECT_TRUE(f.isshow);
    // Ends the run while the silent server and the counter still exist; both go at the end of the
    // test, before the form does.
    f.close();
}

TEST_F(UpdaterRun, ConnectionBrokenMidFrameStartsAFreshBufferWithTheNextServer)
{
    TKQFakeUpdateServer first, second;
    first.files = second.files = {file("A.rcc", "1", "KQVERSION=1\n" + QByteArray(3000, 'a'))};
    // The first server breaks off within the frame of this file. If the bytes already received
    // stayed in the buffer, the answer of the second server would be appended to them and read out
    // of step.
    first.cutName = "A.rcc";
    makePack({at(first), at(second)});
    start();
    EXPECT_TRUE(run());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    // One request for the list shows that the second server was asked from the beginning again.
    EXPECT_EQ(second.updateRequests, 1);
    EXPECT_EQ(readFile(path("A.rcc")), "KQVERSION=1\n" + QByteArray(3000, 'a'));
    EXPECT_TRUE(clientStartedWithNP());
}

TEST_F(UpdaterRun, NoOtherServerIsTriedWhileAnEndingMessageIsUp)
{
    struct Case
    {
        const char* what;
        std::function<void(TKQFakeUpdateServer&)> script;
        QString message;
        // The default spares the cases that don't need a language text of their own.
        QByteArray lang = kLangIni;
    };
    QByteArray badLevel = kLangIni;
    badLevel.replace("UP_LANGUAGELV=3", "UP_LANGUAGELV=three");
    const Case cases[] = {
        // The server closes while the refusal is asked about.
        {"refused",
         [](TKQFakeUpdateServer& s) {
             s.damagedNames = {"A.rcc"};
             s.closeAfterFiles = 1;
         },
         "? " + KQRefusalQuestion("A.rcc: refused: the download is damaged")},
        // The silence time-out runs out while the server's text is shown.
        {"not working", [](TKQFakeUpdateServer& s) { s.notWorkingText = "closed"; }, "closed"},
        // ... or while the bad language level is reported.
        {"bad level", [](TKQFakeUpdateServer&) {}, "The language level in uplang.ini is not a whole number.", badLevel},
    };
    for (const Case& c : cases) {
        messages.clear();
        // The message stays up for 1500 ms, longer than the 800 ms of silence the form allows, so
        // the time-out falls due while the box is still open. It must not be taken as a reason to
        // try the next server.
        messageWaitMs = 1500;
        idleTimeoutMs = 800;
        TKQFakeUpdateServer first, second;
        first.files = second.files = {file("A.rcc", "1", "KQVERSION=1\na")};
        c.script(first);
        makePack({at(first), at(second)}, QString(), c.lang);
        start();
        EXPECT_FALSE(run()) << c.what;
        EXPECT_EQ(messages.join('|').toStdString(), c.message.toStdString()) << c.what;
        // The second server works and would complete the update, so a single request to it would
        // show that the run had gone on behind the message.
        EXPECT_EQ(second.updateRequests, 0) << c.what;
        EXPECT_FALSE(QFileInfo::exists(path("started.txt"))) << c.what;
    }
}

// The updater's own refusals read as "uplang.ini" words them, and in English where an
// older file lacks their keys.
TEST_F(UpdaterRun, OwnRefusalsAreWordedByTheLanguageFile)
{
    // The keys are appended at the end and so belong to [UPPRG], the only section. kLangIni lacks
    // them, which is why the cases using it expect the English wording.
    const QByteArray own = kLangIni + "UP_STOPPED=Angehalten.\nUP_STARTASIS=Trotzdem starten?\n"
                                      "UP_BADLEVEL=Sprachstufe falsch.\nUP_RFS_DAMAGED=beschaedigt\n";
    QByteArray ownBadLevel = own;
    ownBadLevel.replace("UP_LANGUAGELV=3", "UP_LANGUAGELV=three");
    QByteArray badLevel = kLangIni;
    badLevel.replace("UP_LANGUAGELV=3", "UP_LANGUAGELV=three");
    struct Case
    {
        const char* what;
        QByteArray lang;
        bool damaged;
        QString message;
    };
    const Case cases[] = {
        {"own refusal", own, true, "? Angehalten.\nA.rcc: beschaedigt.\nTrotzdem starten?"},
        {"English refusal", kLangIni, true,
         "? The update was stopped.\nA.rcc: refused: the download is damaged.\nThat file was left as it was. Start "
         "the program as it is?"},
        {"own level", ownBadLevel, false, "Sprachstufe falsch."},
        {"English level", badLevel, false, "The language level in uplang.ini is not a whole number."},
    };
    for (const Case& c : cases) {
        messages.clear();
        startAfterRefusal = false;
        TKQFakeUpdateServer server;
        server.files = {file("A.rcc", "1", "KQVERSION=1\na")};
        // The cases with a bad level need no damaged file, because the level stops the run before
        // any file is requested.
        if (c.damaged)
            server.damagedNames = {"A.rcc"};
        makePack({at(server)}, QString(), c.lang);
        start();
        EXPECT_FALSE(run()) << c.what;
        EXPECT_EQ(messages.join('|').toStdString(), c.message.toStdString()) << c.what;
    }
}

TEST_F(UpdaterRun, AddressReplyIsUsedOnlyWhenItNamesHostAndPort)
{
    const quint16 a = closedPort(), b = a + 1, announced = a + 2; // nothing listens on any of them
    // The port in front and the number of entries show what became of the reply. A usable address
    // gives the announced port and 3 entries; an ignored one leaves port a in front of 2. The
    // address of the first entry itself leads to the same numbers as an ignored reply, because it
    // is listed only once.
    const struct
    {
        const char* what;
        int status;
        QByteArray body;
        qint32 firstPort;
        qsizetype size;
    } cases[] = {
        {"usable, blanks and line break trimmed", 200, " 127.0.0.1:" + QByteArray::number(announced) + "\r\n",
         announced, 3},
        {"the first entry itself: listed once", 200, "127.0.0.1:" + QByteArray::number(a), a, 2},
        {"no colon", 200, "127.0.0.1", a, 2},
        {"nothing before the colon", 200, ":" + QByteArray::number(announced), a, 2},
        {"no number after the colon", 200, "127.0.0.1:x", a, 2},
        {"error status", 500, "127.0.0.1:" + QByteArray::number(announced), a, 2},
        {"oversized reply", 200, "127.0.0.1:" + QByteArray::number(announced) + QByteArray(100000, ' '), a, 2},
    };
    for (const auto& c : cases) {
        messages.clear();
        TKQFakeHttpServer http;
        http.status = c.status;
        // In the last two cases the body would be usable once trimmed, so only the status or the
        // length can be the reason for ignoring it.
        http.body = c.body;
        makePack({"127.0.0.1:" + QString::number(a), "127.0.0.1:" + QString::number(b)}, http.url("/addr"));
        TKQGoUpdtForm& f = start();
        EXPECT_FALSE(run()) << c.what;
        EXPECT_EQ(http.requests, 1) << c.what;
        ASSERT_EQ(f.UpSrv_List.size(), c.size) << c.what;
        EXPECT_EQ(f.UpSrv_List.first().Up_Port, c.firstPort) << c.what;
        // This holds in every case, because an announced server takes over the URL of the entry it
        // is put in front of.
        EXPECT_EQ(f.UpSrv_List.first().Up_URL, http.url("/addr")) << c.what;
        EXPECT_EQ(f.UpSrv_List.last().Up_Port, b) << c.what;
    }
}

TEST_F(UpdaterRun, ImpossibleFrameLengthEndsThatServersAttempt)
{
    // The bound of 16 MiB is 0x01000000, so the first length is just over it. The second is the
    // largest signed 32-bit number and the third reads as -16, so the check has to cover both
    // ends.
    const QByteArray lengths[] = {QByteArray("\x01\x00\x00\x01", 4), // one byte over 16 MiB
                                  QByteArray("\x7f\xff\xff\xff", 4), QByteArray("\xff\xff\xff\xf0", 4)};
    for (const QByteArray& length : lengths) {
        messages.clear();
        TKQFakeUpdateServer first, second;
        first.files = second.files = {file("A.rcc", "1", "KQVERSION=1\na")};
        // The bytes after the length would be read as part of a frame if the form went on with
        // this connection.
        first.framesAfterList = {length + QByteArray(64, 'z')};
        makePack({at(first), at(second)});
        start();
        EXPECT_TRUE(run()) << length.toHex().constData();
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(second.updateRequests, 1) << length.toHex().constData();
        // Nothing of the abandoned stream is handled once the next server answers.
        EXPECT_EQ(second.requestedNames, QStringList({"A.rcc"})) << second.requestedNames.join('|').toStdString();
        EXPECT_TRUE(clientStartedWithNP());
        // Without the file the next round needs it again, and without started.txt a client from
        // this round can't be mistaken for one from the next.
        QFile::remove(path("A.rcc"));
        QFile::remove(path("started.txt"));
    }
}

TEST_F(UpdaterRun, SilentPeersTimeOutWithoutHoldingTheRun)
{
    // The system completes connections to a listening socket even if nobody takes them, so the
    // form sees a connection that stays silent and not a refusal.
    QTcpServer silent; // accepts, never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const QString silentAt = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
    idleTimeoutMs = httpTimeoutMs = 1000;
    const struct
    {
        const char* what;
        bool silentAddressPage;
        bool silentServer;
    } cases[] = {
        {"update server that never answers", false, true},
        {"address page that never answers", true, false},
    };
    for (const auto& c : cases) {
        TKQFakeUpdateServer server;
        server.files = {file("A.rcc", "1", "KQVERSION=1\na")};
        QStringList servers;
        if (c.silentServer)
            servers << silentAt;
        // The working server comes last: after the silent one in the first case, and as the only
        // entry in the second, where the address page is what stays silent.
        servers << at(server);
        makePack(servers, c.silentAddressPage ? "http://" + silentAt + "/addr" : QString());
        start();
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(run()) << c.what;
        // One time-out of 1000 ms is part of the run, so the limit leaves ample room and still
        // shows that the silence was cut short.
        EXPECT_LT(t.elapsed(), 8000) << c.what;
        EXPECT_EQ(server.updateRequests, 1) << c.what;
        EXPECT_TRUE(clientStartedWithNP()) << c.what;
        QFile::remove(path("A.rcc"));
        QFile::remove(path("started.txt"));
    }
}

TEST_F(UpdaterRun, LanguageLevelThatIsNoNumberEndsWithAMessageAndSendsNothing)
{
    TKQFakeUpdateServer server;
    server.files = {file("A.rcc", "1", "KQVERSION=1\na")};
    QByteArray lang = kLangIni;
    lang.replace("UP_LANGUAGELV=3", "UP_LANGUAGELV=three");
    makePack({at(server)}, QString(), lang);
    start();
    EXPECT_FALSE(run());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("language level")) << messages[0].toStdString();
    // A request carries the level as an integer, so it has to be converted before anything is
    // sent. The server therefore received no frame at all.
    EXPECT_TRUE(server.wire().receivedFrames().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("started.txt")));
}

// The welcome page starts the web engine only once the window is on the screen and
// only when there is a page; it goes with the run (its helper processes with it). Without
// its library the window runs on without a page.
TEST_F(UpdaterRun, TheWelcomePageComesWithTheWindowAndGoesWithTheRun)
{
    QTcpServer silent; // accepts and never answers: the run goes on until closed
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const QString server = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
    webPane = true;
    // The path is kept because the loop overwrites webLibrary and the first two cases need the
    // real one.
    const QString built = webLibrary;
    struct TCase
    {
        const char* name;
        QByteArray url;
        QString library;
        bool made;
    } cases[] = {
        {"a page", "about:blank", built, true},
        {"no page", "", built, false},
        {"no library", "about:blank", QStringLiteral("/nonexistent/libkq_upgradeweb.so"), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        webLibrary = c.library;
        makePack({server}, QString(), kLangIni + "UP_WELCURL=" + c.url + "\n");
        TKQGoUpdtForm& f = start();
        ASSERT_TRUE(f.createdOk());
        QTest::qWait(50);
        EXPECT_EQ(f.welcomePage(), nullptr) << "nothing before the window is shown";
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        // A page that should come is polled for, which ends as soon as it is there. For one that
        // shouldn't, a fixed wait is all that can be done.
        if (c.made)
            KQ_WAIT_TRUE(f.welcomePage() != nullptr, 5000);
        else
            QTest::qWait(300);
        EXPECT_EQ(f.welcomePage() != nullptr, c.made);
        EXPECT_TRUE(f.isVisible()) << "the run goes on";
        QSignalSpy done(&f, &TKQGoUpdtForm::terminated);
        f.close();
        // Closing the window ends the run within the call, so the signal can be counted at once.
        ASSERT_EQ(done.count(), 1);
        EXPECT_EQ(f.welcomePage(), nullptr) << "the page goes with the run";
        // The search by name also finds a page widget that the form no longer points to but that
        // still exists.
        EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("WBS_HmWelComePage")), nullptr);
    }
}

// The welcome page is made for a window that stays, and for no other: a run that hands
// over to the client before the wait is over starts no web engine (its page would never
// be seen, and its start would hold the hand-over up); a check that waits on its server
// gets the page once the wait is over; files to come get it at once.
TEST_F(UpdaterRun, TheWelcomePageIsMadeOnlyForAWindowThatStays)
{
    ASSERT_TRUE(writeFile(path("KQGOA.rcc"), "KQVERSION=2.0\n"));
    QTcpServer silent; // takes the connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    enum TServer { NothingToUpdate, Waits, FilesToCome };
    // The waits are chosen so that only the intended event can decide. In the first case the run
    // is over long before 3000 ms, in the second the wait of 100 ms runs out, and in the third the
    // page has to come without waiting for the 10000 ms.
    const struct
    {
        const char* name;
        TServer server;
        int welcomeAfterMs;
        bool made;
    } cases[] = {
        {"nothing to update", NothingToUpdate, 3000, false},
        {"the check waits", Waits, 100, true},
        {"files to come", FilesToCome, 10000, true},
    };
    webPane = true;
    // Keeps a closing message up for a moment with the event loop running, as a real box would.
    messageWaitMs = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TKQFakeUpdateServer server;
        server.files = {file("KQGOA.rcc", c.server == FilesToCome ? "3.0" : "2.0", "KQVERSION=3.0\n")};
        server.cutName = QStringLiteral("KQGOA.rcc"); // a file's frame is never whole: the window stays
        makePack({c.server == Waits ? QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()) : at(server)}, QString(),
                 kLangIni + "UP_WELCURL=http://127.0.0.1:1/welcome\n");
        QElapsedTimer shown;
        double madeAtMs = -1;
        // Replaces the web engine with a plain widget and notes when it was asked for. The time
        // stays at -1 if no page is made, which is what the check after the run looks at.
        pageMaker = [&](QWidget* parent, const QUrl& url) {
            EXPECT_EQ(url, QUrl("http://127.0.0.1:1/welcome"));
            madeAtMs = double(shown.elapsed());
            return new QWidget(parent);
        };
        welcomeAfterMs = c.welcomeAfterMs;
        TKQGoUpdtForm& f = start();
        QSignalSpy done(&f, &TKQGoUpdtForm::terminated);
        shown.start();
        f.show();
        if (c.server == Waits) {
            KQ_WAIT_TRUE(f.welcomePage() != nullptr, 5000);
            // The factor allows for a timer that fires slightly early: for a wait of 100 ms, 90 ms
            // are enough.
            EXPECT_GE(madeAtMs, c.welcomeAfterMs * 0.9) << "not before the wait is over";
            f.close();
        }
        // In the waiting case the signal has already come with close(), and wait() would look for
        // another one, so the count is checked first.
        ASSERT_TRUE(done.count() == 1 || done.wait(10000));
        EXPECT_EQ(madeAtMs >= 0, c.made);
        // Only the run with nothing to update starts the client. One of the others is closed by
        // hand, and the other loses its only server in the middle of a file.
        EXPECT_EQ(done.first().first().toBool(), c.server == NothingToUpdate);
        EXPECT_EQ(f.welcomePage(), nullptr) << "the page goes with the run";
    }
}

// The real program makes its welcome page from its library and runs on: the web engine,
// loaded after the application, needs the shared OpenGL context the program deferred
// before it (without it the engine takes the program down as the page is made).
TEST_F(UpdaterRun, TheProgramMakesItsWelcomePageAndRunsOn)
{
    QTcpServer silent; // accepts and never answers: the run goes on
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    makePack({QStringLiteral("127.0.0.1:%1").arg(silent.serverPort())}, QString(),
             kLangIni + "UP_WELCURL=about:blank\n");
    // SetUp has put a text file under this name, and QFile::copy doesn't overwrite, so it has to
    // go before the real program can be copied in.
    ASSERT_TRUE(QFile::remove(path("KQGoUpGrade")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KQ_UPDATER_PROGRAM), path("KQGoUpGrade")));
    ASSERT_TRUE(QFile::link(QStringLiteral(KQ_BIN_DIR "/libkq_upgradeweb.so"), path("libkq_upgradeweb.so")));
    QTemporaryDir runtime; // a lock of its own: an updater or client elsewhere does not matter
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess updater;
    updater.setProcessEnvironment(env);
    updater.setStandardOutputFile(QProcess::nullDevice());
    updater.setStandardErrorFile(QProcess::nullDevice());
    updater.start(path("KQGoUpGrade"), {});
    ASSERT_TRUE(updater.waitForStarted(5000));
    // The page is made once the engine's helper processes run below the program.
    const auto helpers = [pid = int(updater.processId())] {
        QList<int> out;
        for (const QString& e : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(e));
            // The line reads like "812 (web engine) S 640 ...", and the name in brackets may
            // itself contain blanks or brackets. Cutting two characters past the last bracket
            // leaves "S 640 ...", so field 1 is the parent's id, 640. Folders that aren't
            // processes give an empty text with a single field and are passed over.
            const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toInt() == pid)
                out << e.toInt();
        }
        return out;
    };
    QElapsedTimer t;
    t.start();
    // Stops early when the program has ended, as no helper can appear below it any more.
    while (helpers().isEmpty() && updater.state() == QProcess::Running && t.elapsed() < 20000)
        QTest::qWait(50);
    // The ids are taken while the program is alive. Once it has been killed its helpers get
    // another parent, and the search by parent id would no longer find them.
    const QList<int> made = helpers();
    EXPECT_FALSE(made.isEmpty()) << "no web-engine helper: the page was not made";
    // Helpers may already run while the page is still being made, so the program gets another
    // second in which a crash would show.
    QTest::qWait(1000);
    EXPECT_EQ(updater.state(), QProcess::Running) << "the program ended with exit code " << updater.exitCode();
    updater.kill();
    updater.waitForFinished(5000);
    for (int pid : made)
        ::kill(pid, SIGKILL); // helpers whose parent has gone
}
