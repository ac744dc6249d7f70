#pragma once
// The program's own short page in place of a web engine's error page: a pane whose page
// cannot be loaded (no server, no network) says so in one line, with the address.
#include <QString>

class QUrl;
class QWidget;
class TKQWebPane;

// The page's HTML; the address is escaped.
QString KQWebFailPageHtml(const QUrl& url);
// From now on a failed load of pane shows that page instead.
void KQShowOwnPageOnLoadFailure(TKQWebPane* pane);
// A window of the program showing url (for a page no web browser of the desktop opened):
// it comes to the front, a page that cannot load shows the page above, and it goes
// when closed. Its pane has no bridge and goes wherever the page leads.
TKQWebPane* KQOpenWebWindow(QWidget* parent, const QUrl& url);
