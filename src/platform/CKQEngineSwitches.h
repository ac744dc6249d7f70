#pragma once
// The web engine's switches (QTWEBENGINE_CHROMIUM_FLAGS), as the client and the updater
// set them before the engine starts. Written here whole: the client's web engine library
// links nothing of the program's.
#include <QByteArray>
#include <QLoggingCategory>

// The switches of a program run by root (root): the engine keeps no page process in its
// sandbox for root and ends the whole program at its first page instead, so the sandbox is
// turned off there, as for no other user.
inline QByteArray KQEngineForUser(const QByteArray& flags, bool root)
{
    if (!root || flags.contains("--no-sandbox"))
        return flags;
    return (flags.trimmed() + " --no-sandbox").trimmed();
}

// Whether the engine's page processes run in their sandbox: not where its switches turn
// the sandbox off, or QTWEBENGINE_DISABLE_SANDBOX (disableSandbox) is set to anything but 0.
inline bool KQEngineSandboxed(const QByteArray& flags, const QByteArray& disableSandbox)
{
    return !flags.contains("--no-sandbox") && (disableSandbox.isEmpty() || disableSandbox == "0");
}

// The switches, with the engine told to start no helper process (zygote) where the page
// processes run without their sandbox: its start would wait for the helper to come up,
// tens of milliseconds in one turn of the window, and such page processes are launched as
// well without it. A choice of the switches' own stays.
inline QByteArray KQEngineWithoutZygote(const QByteArray& flags, const QByteArray& disableSandbox)
{
    if (KQEngineSandboxed(flags, disableSandbox) || flags.contains("--no-zygote"))
        return flags;
    return (flags.trimmed() + " --no-zygote").trimmed();
}

// Before the engine starts: its report of the switches and drawing it starts with (some
// thirty lines at every start) is left out of the program's output. QT_LOGGING_RULES
// still shows it.
inline void KQQuietEngineReport()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}
