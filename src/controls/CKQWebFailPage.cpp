#include "controls/CKQWebFailPage.h"
#include "controls/CKQWebPane.h"

#include "core/CKQCoreServices.h"
#include "core/CKQTextSafety.h"
#include "resources/CKQGOLangDic.h"

#include <QUrl>

QString KQWebFailPageHtml(const QUrl& url)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                          "<body style=\"font-family:sans-serif;font-size:13px;color:#444;margin:12px\">") +
           KQHtmlEscape(KQLang().MSG_WEB_NOTLOADED).replace(QLatin1String("%1%"), KQHtmlEscape(url.toDisplayString())) +
           QStringLiteral("</body></html>");
}

void KQShowOwnPageOnLoadFailure(TKQWebPane* pane)
{
    if (!pane)
        return;
    // Only a load that failed, with the address that failed: loadFinished(false) also comes
    // for a load that was stopped, when the page still shows what it showed before.
    QObject::connect(pane, &TKQWebPane::loadFailed, pane, [pane](const QUrl& failed) {
        // The own page is a page of its own address: loading it cannot fail again.
        if (failed.isEmpty() || failed.scheme() == QLatin1String("data") ||
            failed == QUrl(QStringLiteral("about:blank")))
            return;
        pane->loadHtml(KQWebFailPageHtml(failed), QUrl(QStringLiteral("about:blank")));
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
