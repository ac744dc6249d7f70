// Runs a script in a web pane's page and waits for its value (at most 10 s). View is
// the pane's own type, so that a pane that makes its page on demand makes it here.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

template <class View>
QVariant kqRunJs(View& pane, const QString& js)
{
    QVariant out;
    QEventLoop loop;
    pane.page()->runJavaScript(js, [&](const QVariant& v) {
        out = v;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return out;
}
