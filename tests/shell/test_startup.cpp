// The start-up decision: arguments x the single-instance lock.
#include "platform/CKQSingleInstance.h"
#include "shell/rules/CKQStartupRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// Records what the start did; the lock answer is given.
class TRecorder : public TKQStartupActions
{
public:
    explicit TRecorder(bool lockFree) : m_lockFree(lockFree) {}
    bool tryAcquire() override
    {
        log << QStringLiteral("lock");
        return m_lockFree;
    }
    void raiseRunning() override { log << QStringLiteral("raise"); }
    void replaceUpdater() override { log << QStringLiteral("replace"); }
    void startUpdater(const QString& path) override { log << QStringLiteral("updater ") + path; }
    int runClient() override
    {
        log << QStringLiteral("run");
        return 7;
    }
    QStringList log;

private:
    bool m_lockFree;
};
} // namespace

TEST(StartupRules, ArgumentsAndLock)
{
    struct Case
    {
        QStringList args;
        bool lockFree;
        TKQStartPath path;
        QStringList log;
        int code;
    };
    const QString upd = QStringLiteral("updater /p/KQGoUpGrade");
    const Case cases[] = {
        {{"-NS"}, true, TKQStartPath::RunWithoutLock, {"run"}, 7},
        {{"-NS"}, false, TKQStartPath::RunWithoutLock, {"run"}, 7}, // no lock test at all
        {{"-NP"}, true, TKQStartPath::RunAfterUpdate, {"lock", "replace", "run"}, 7},
        {{"-NP"}, false, TKQStartPath::RaiseRunning, {"lock", "raise"}, 0}, // nothing moved
        {{}, true, TKQStartPath::StartUpdater, {"lock", upd}, 0},
        {{}, false, TKQStartPath::RaiseRunning, {"lock", "raise"}, 0},
        {{"-ns"}, true, TKQStartPath::StartUpdater, {"lock", upd}, 0}, // case-sensitive
        {{"-np"}, true, TKQStartPath::StartUpdater, {"lock", upd}, 0},
        {{"-NS", "x"}, true, TKQStartPath::StartUpdater, {"lock", upd}, 0}, // two arguments: no switch
        {{"-NP", "-NS"}, true, TKQStartPath::StartUpdater, {"lock", upd}, 0},
        {{"other"}, true, TKQStartPath::StartUpdater, {"lock", upd}, 0},
        {{"other"}, false, TKQStartPath::RaiseRunning, {"lock", "raise"}, 0},
    };
    for (const Case& c : cases) {
        TRecorder chooser(c.lockFree);
        EXPECT_EQ(KQChooseStartPath(c.args, chooser), c.path) << c.args.join(' ').toStdString();
        TRecorder rec(c.lockFree);
        EXPECT_EQ(KQRunStartup(c.args, QStringLiteral("/p/"), rec), c.code) << c.args.join(' ').toStdString();
        EXPECT_EQ(rec.log, c.log) << c.args.join(' ').toStdString();
    }
}

namespace {
// The system's actions with a lock of the test's own, the client run recorded.
class TSystemRecorder : public TKQSystemStartupActions
{
public:
    using TKQSystemStartupActions::TKQSystemStartupActions;
    int runClient() override
    {
        ++runs;
        return 0;
    }
    int runs = 0;
};

class StartupSystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_name = QStringLiteral("KQShellTest-") + QUuid::createUuid().toString(QUuid::Id128);
    }
    QString dir() const { return m_dir.path() + QLatin1Char('/'); }
    // A stand-in updater: a script that leaves a mark with its arguments and, when given
    // the lock file, whether it found the lock free as it started.
    void writeUpdater(const QString& lockFile = QString())
    {
        QFile f(dir() + QStringLiteral("KQGoUpGrade"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray lock;
        if (!lockFile.isEmpty())
            lock = " $(flock -n '" + QFile::encodeName(lockFile) + "' true && echo free || echo held)";
        f.write("#!/bin/sh\necho started \"$@\"" + lock + " > \"$(dirname \"$0\")/updater.mark\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    // The stand-in updater's mark, once it is there (empty when it never came).
    QByteArray updaterMark() const
    {
        QFile f(dir() + QStringLiteral("updater.mark"));
        for (int i = 0; i < 100 && !f.exists(); ++i)
            QTest::qWait(50);
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }
    QTemporaryDir m_dir;
    QString m_name;
};
} // namespace

TEST_F(StartupSystem, NoSwitchStartsTheUpdaterOfTheProgramFolderWithTheLockFreeAndRunsNothing)
{
    // this process goes on living after the start, as a client slow to end would
    TKQSingleInstance lock(m_name, QStringLiteral("TZRMForm"), dir() + QStringLiteral("KQGo"));
    writeUpdater(lock.lockFilePath());
    TSystemRecorder actions(lock);
    EXPECT_EQ(KQRunStartup({}, dir(), actions), 0);
    EXPECT_EQ(actions.runs, 0);
    EXPECT_EQ(updaterMark(), QByteArray("started free"));
    EXPECT_FALSE(lock.isOwner());
}

TEST_F(StartupSystem, AMissingUpdaterIsNotReported)
{
    TKQSingleInstance lock(m_name, QStringLiteral("TZRMForm"), dir() + QStringLiteral("KQGo"));
    TSystemRecorder actions(lock);
    EXPECT_EQ(KQRunStartup({}, dir(), actions), 0);
    EXPECT_EQ(actions.runs, 0);
}

TEST_F(StartupSystem, ASecondStartRaisesTheFirstWindowAndStartsNothing)
{
    writeUpdater();
    const QString program = dir() + QStringLiteral("KQGo");
    TKQSingleInstance first(m_name, QStringLiteral("TZRMForm"), program);
    ASSERT_TRUE(first.tryAcquire());
    ASSERT_TRUE(first.listen());
    QSignalSpy raised(&first, &TKQSingleInstance::raiseRequested);

    for (const QStringList& args : {QStringList{}, QStringList{"-NP"}}) {
        TKQSingleInstance second(m_name, QStringLiteral("TZRMForm"), program);
        TSystemRecorder actions(second);
        const int before = int(raised.count());
        EXPECT_EQ(KQRunStartup(args, dir(), actions), 0);
        EXPECT_TRUE(raised.count() > before || raised.wait(2000)) << args.join(' ').toStdString();
        EXPECT_EQ(actions.runs, 0);
    }
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("updater.mark")));
}

TEST_F(StartupSystem, NoSwitchNeedsNoLockAndRunsBesideARunningClient)
{
    TKQSingleInstance first(m_name, QStringLiteral("TZRMForm"), dir() + QStringLiteral("KQGo"));
    ASSERT_TRUE(first.tryAcquire());
    TKQSingleInstance second(m_name, QStringLiteral("TZRMForm"), dir() + QStringLiteral("KQGo"));
    TSystemRecorder actions(second);
    EXPECT_EQ(KQRunStartup({"-NS"}, dir(), actions), 0);
    EXPECT_EQ(actions.runs, 1);
    EXPECT_FALSE(second.isOwner());
}

// The real program's start without a switch hands over to the updater beside it before it
// makes its application: it needs no display (one it connected to first would keep the
// updater waiting), and the updater finds the lock free.
TEST_F(StartupSystem, TheProgramHandsOverToTheUpdaterWithoutADisplay)
{
    const QString program = dir() + QStringLiteral("KQGo");
    // a hard link: the program's folder is where its file was started from
    if (::link(KQ_CLIENT_PROGRAM, QFile::encodeName(program).constData()) != 0)
        GTEST_SKIP() << "the built program cannot be linked into the test's folder";
    QTemporaryDir runtime;
    writeUpdater(runtime.path() + QStringLiteral("/NMCT791YPCSVHY047.lock"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess client;
    client.setProcessEnvironment(env);
    client.setStandardOutputFile(QProcess::nullDevice());
    client.setStandardErrorFile(QProcess::nullDevice());
    client.start(program, {});
    ASSERT_TRUE(client.waitForFinished(30000));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);
    EXPECT_EQ(updaterMark(), QByteArray("started free"));
}
