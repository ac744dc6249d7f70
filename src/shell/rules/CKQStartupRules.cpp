/*
 * Chooses one of four start paths from the arguments and the single-instance lock, then carries it
 * out through the actions interface. Choosing is not free of effects, since it may take the lock,
 * so it is done once per start. The system's actions pass the work on to the instance object, the
 * updater helper and QProcess.
 */
#include "shell/rules/CKQStartupRules.h"

#include "core/CKQGoUtils.h"
#include "platform/CKQSingleInstance.h"

#include <QProcess>

namespace {
bool onlySwitch(const QStringList& args, const char* sw)
{
    return args.size() == 1 && args.front() == QLatin1String(sw);
}
} // namespace

TKQStartPath KQChooseStartPath(const QStringList& args, TKQStartupActions& actions)
{
    // Must precede tryAcquire, so that this start neither takes the lock nor is stopped by it.
    if (onlySwitch(args, "-NS"))
        return TKQStartPath::RunWithoutLock;
    if (!actions.tryAcquire())
        return TKQStartPath::RaiseRunning;
    // "-NP" counts only once the lock is held; with another client running, that one is raised
    // instead.
    return onlySwitch(args, "-NP") ? TKQStartPath::RunAfterUpdate : TKQStartPath::StartUpdater;
}

int KQRunStartup(const QStringList& args, const QString& programDir, TKQStartupActions& actions)
{
    switch (KQChooseStartPath(args, actions)) {
    case TKQStartPath::RunWithoutLock:
        return actions.runClient();
    case TKQStartPath::RunAfterUpdate:
        // Has to come before runClient, which returns only when the event loop has ended.
        actions.replaceUpdater();
        return actions.runClient();
    case TKQStartPath::RaiseRunning:
        actions.raiseRunning();
        return 0;
    case TKQStartPath::StartUpdater:
        actions.startUpdater(programDir + KQ_UPDATER_PROGRAM);
        return 0;
    }
    return 0;
}

bool TKQSystemStartupActions::tryAcquire()
{
    return m_instance.tryAcquire();
}

void TKQSystemStartupActions::raiseRunning()
{
    m_instance.raiseRunning();
}

void TKQSystemStartupActions::replaceUpdater()
{
    TKQGoUtils::doUpFile_Replace();
}

void TKQSystemStartupActions::startUpdater(const QString& path)
{
    // This process has nothing more to guard: the updater must find the lock free however
    // soon it looks, not only once this process has ended.
    m_instance.release();
    // Started detached, so the updater lives on after this process ends.
    QProcess::startDetached(path, {});
}
