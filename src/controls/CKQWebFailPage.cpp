#include "controls/CKQWebFailPage.h"
#include "controls/CKQWebGl.h"

#include "core/CKQTextSafety.h"

#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

QString KQWebFailPageHtml(const QUrl& url)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                          "<body style=\"font-family:sans-serif;font-size:13px;color:#444;margin:12px\">"
                          "This page could not be loaded: ") +
           KQHtmlEscape(url.toDisplayString()) + QStringLiteral("</body></html>");
}

void KQShowOwnPageOnLoadFailure(QWebEngineView* view)
{
    if (!view)
        return;
    QPointer<QWebEngineView> v(view);
    QObject::connect(view, &QWebEngineView::loadFinished, view, [v](bool ok) {
        if (ok || !v)
            return;
        const QUrl failed = v->page() && !v->page()->requestedUrl().isEmpty() ? v->page()->requestedUrl() : v->url();
        // The own page is a page of its own address: loading it cannot fail again.
        if (failed.scheme() == QLatin1String("data") || failed.isEmpty() ||
            failed == QUrl(QStringLiteral("about:blank")))
            return;
        v->setHtml(KQWebFailPageHtml(failed), QUrl(QStringLiteral("about:blank")));
    });
}

QWebEngineView* KQOpenWebWindow(QWidget* parent, const QUrl& url)
{
    KQEnsureWebGlContext(); // the view makes its own page
    auto* view = new QWebEngineView(parent);
    view->setWindowFlag(Qt::Window);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setObjectName(QStringLiteral("WebWnd_Page"));
    view->resize(900, 640);
    QObject::connect(view, &QWebEngineView::titleChanged, view, &QWidget::setWindowTitle);
    KQShowOwnPageOnLoadFailure(view);
    view->load(url);
    view->show();
    view->raise();
    view->activateWindow();
    return view;
}
