#pragma once
// The program's own short page in place of a web engine's error page: a pane whose page
// cannot be loaded (no server, no network) says so in one line, with the address.
#include <QString>

class QUrl;
class QWebEngineView;

// The page's HTML; the address is escaped.
QString KQWebFailPageHtml(const QUrl& url);
// From now on a failed load of view shows that page instead.
void KQShowOwnPageOnLoadFailure(QWebEngineView* view);
