#include "controls/CKQWebFailPage.h"
#include "controls/CKQWebPane.h"

#include "core/CKQTextSafety.h"

#include <QPointer>
#include <QUrl>

QString KQWebFailPageHtml(const QUrl& url)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                          "<body style=\"font-family:sans-serif;font-size:13px;color:#444;margin:12px\">"
                          "This page could not be loaded: ") +
           KQHtmlEscape(url.toDisplayString()) + QStringLiteral("</body></html>");
}

void KQShowOwnPageOnLoadFailure(TKQWebPane* pane)
{
    if (!pane)
        return;
    QPointer<TKQWebPane> p(pane);
    QObject::connect(pane, &TKQWebPane::loadFinished, pane, [p](bool ok) {
        IKQWebView* view = p ? p->view() : nullptr;
        if (ok || !view)
            return;
        const QUrl failed = !view->requestedUrl().isEmpty() ? view->requestedUrl() : view->url();
        // The own page is a page of its own address: loading it cannot fail again.
        if (failed.scheme() == QLatin1String("data") || failed.isEmpty() ||
            failed == QUrl(QStringLiteral("about:blank")))
            return;
        p->loadHtml(KQWebFailPageHtml(failed), QUrl(QStringLiteral("about:blank")));
    });
}

TKQWebPane* KQOpenWebWindow(QWidget* parent, const QUrl& url)
{
    auto* pane = new TKQWebPane(parent);
    pane->setWindowFlag(Qt::Window);
    pane->setAttribute(Qt::WA_DeleteOnClose);
    pane->setObjectName(QStringLiteral("WebWnd_Page"));
    pane->setBridge(false);
    pane->setNavigationRule([](const QUrl&, KQWebNavigation, bool) { return true; });
    pane->resize(900, 640);
    QObject::connect(pane, &TKQWebPane::titleChanged, pane, &QWidget::setWindowTitle);
    KQShowOwnPageOnLoadFailure(pane);
    pane->load(url);
    pane->show();
    pane->raise();
    pane->activateWindow();
    return pane;
}
