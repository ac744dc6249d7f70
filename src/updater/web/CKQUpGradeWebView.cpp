// The web engine side of the updater's welcome page (updater/CKQUpGradeWebPage.h).
#include <QUrl>
#include <QWebEngineView>

extern "C" Q_DECL_EXPORT QWidget* kq_upgrade_webpage(QWidget* parent, const QUrl& url)
{
    auto* web = new QWebEngineView(parent);
    web->setUrl(url);
    return web;
}
