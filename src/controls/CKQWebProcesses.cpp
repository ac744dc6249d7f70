/*
 * Appends a limit of one renderer process to the engine's flags in the environment, unless they
 * already name one.
 */
#include "controls/CKQWebProcesses.h"

#include <QByteArray>
#include <QtGlobal>

void KQShareWebPageProcesses()
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--renderer-process-limit"))
        return;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --renderer-process-limit=1").trimmed());
}
