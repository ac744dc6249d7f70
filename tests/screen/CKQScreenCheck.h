#pragma once
// What the X server shows of a window, against what its widgets draw: the widgets a
// player looks for (lists, buttons, tabs, edits) must not stand as black areas on the
// screen where the widgets themselves draw no black.
#include "controls/CKQWebPane.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QWidget>

// The messages of the graphics library that say a window could not be drawn ("Failed to
// make context current", "makeCurrent() called with non-opengl surface"), counted by the
// message handler that kqCountGlFailures installs.
inline int& kqGlFailures()
{
    static int failures = 0;
    return failures;
}
inline void kqCountGlFailures()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("make context current")) || text.contains(QLatin1String("non-opengl surface")))
            ++kqGlFailures();
        if (next)
            next(type, context, text);
    });
}

// The window's picture as the X server holds it.
inline QImage kqScreenPicture(QWidget* top)
{
    return QGuiApplication::primaryScreen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of black pixels in rect of img (0 to 1).
inline double kqBlackShare(const QImage& img, const QRect& rect)
{
    const QRect r = rect & img.rect();
    if (r.isEmpty())
        return 0.0;
    qint64 black = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (qRed(line[x]) < 8 && qGreen(line[x]) < 8 && qBlue(line[x]) < 8)
                ++black;
    }
    return double(black) / double(r.width() * r.height());
}

// The share of the pixels of rect that differ between a and b (0 to 1).
inline double kqUnlikeShare(const QImage& a, const QImage& b, const QRect& rect)
{
    const QRect r = rect & a.rect() & b.rect();
    if (r.isEmpty())
        return 0.0;
    qint64 unlike = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (la[x] != lb[x])
                ++unlike;
    }
    return double(unlike) / double(r.width() * r.height());
}

struct TKQScreenReport
{
    int checked = 0;    // widgets compared
    QStringList black;  // widgets black on the screen, as "name (class) 97%"
    QStringList unlike; // widgets the screen shows otherwise than they draw (an old picture), as "name (class) 60%"
    QStringList names;  // the object names of the widgets compared
};

// Compares the screen's picture of top with the widgets' own drawing, widget by widget.
inline TKQScreenReport kqCompareScreen(QWidget* top)
{
    const QImage screen = kqScreenPicture(top);
    const QImage drawn = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TKQScreenReport report;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != top)
            continue;
        if (!qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QTabBar*>(w) &&
            !qobject_cast<QLineEdit*>(w))
            continue;
        bool inWeb = false;
        for (QWidget* p = w->parentWidget(); p && !inWeb; p = p->parentWidget())
            inWeb = qobject_cast<TKQWebPane*>(p) != nullptr;
        const QRect r = QRect(w->mapTo(top, QPoint(0, 0)), w->size()) & top->rect();
        if (inWeb || r.width() < 8 || r.height() < 8)
            continue;
        ++report.checked;
        report.names << w->objectName();
        const double onScreen = kqBlackShare(screen, r);
        const QString name =
            QStringLiteral("%1 (%2) %3%").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
        if (onScreen - kqBlackShare(drawn, r) > 0.5)
            report.black << name.arg(qRound(onScreen * 100));
        // a caret or a hover mark may differ; most of a widget only while the screen lags
        // behind the window, or when the window no longer reaches it
        else if (const double unlike = kqUnlikeShare(screen, drawn, r); unlike > 0.25)
            report.unlike << name.arg(qRound(unlike * 100));
    }
    return report;
}

// Waits until every web pane shown in top has its page and has loaded it, and a little
// longer for the web engine to hand its first pictures to the window; false when they did
// not load or top was freed meanwhile.
inline bool kqWaitForWebPages(QWidget* top, int ms = 30000)
{
    const QPointer<QWidget> alive(top);
    bool shown = false;
    const bool loaded = QTest::qWaitFor(
        [&] {
            if (!alive)
                return true;
            if (TKQWebPane::pagesHeld())
                return false;
            shown = false;
            for (TKQWebPane* pane : top->findChildren<TKQWebPane*>()) {
                if (!pane->isVisible())
                    continue;
                shown = true;
                if (!pane->pageStarted() || pane->view()->isLoading())
                    return false;
            }
            return true;
        },
        ms);
    // a window without a visible pane has no pictures to wait for
    if (alive && (shown || !loaded))
        QTest::qWait(1500);
    return loaded && alive;
}

// Whether the screen's picture of w changes when change() is done: the window still
// repaints. Waits up to ms for the change to show.
template <class Change>
bool kqScreenFollows(QWidget* w, Change change, int ms = 3000)
{
    QWidget* top = w->window();
    const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
    const QImage before = kqScreenPicture(top).copy(r);
    change();
    return QTest::qWaitFor([&] { return kqScreenPicture(top).copy(r) != before; }, ms);
}
