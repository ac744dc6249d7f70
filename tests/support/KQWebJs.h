// Runs a script in a web pane's page and waits for its value (at most 10 s). The pane makes
// its engine view here if it has none yet.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include "controls/CKQWebPane.h"

inline QVariant kqRunJs(TKQWebPane& pane, const QString& js)
{
    QVariant out;
    IKQWebView* view = pane.view();
    if (!view)
        return out;
    QEventLoop loop;
    view->runJavaScript(js, [&](const QVariant& v) {
        out = v;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return out;
}
