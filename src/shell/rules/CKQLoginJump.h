#pragma once
// How the main window opens a page of the service: signed in, through the sign-in page
// of the session, only for the service's own hosts and only when that page posts the
// login over https; any other web address opens without the login; anything that is
// not a web address opens nothing.
#include <QString>
#include <QStringList>
#include <QUrl>

class TKQLangUrlDic;

namespace KQLoginJump {
enum class Way {
    Refused, // not an http or https address: nothing opens
    SignIn,  // the sign-in page (page) opens url after the login
    Plain,   // url opens in the desktop's browser, without the login
};

struct TJump
{
    Way way = Way::Refused;
    QUrl url;     // the address to open
    QString page; // the sign-in page, for Way::SignIn only
};

// Every address of the web-address dictionary: their hosts are the service's own.
QStringList serviceUrls(const TKQLangUrlDic& urls);
// Where the page's form posts to (its first action attribute); empty when none.
QUrl postTarget(const QString& page);
// The sign-in page: "%1%" the nickname, "%2%" the password, "%3%" the address, each
// HTML-escaped, filled in one pass (a value that holds a placeholder stays as typed).
QString fillPage(const QString& tmpl, const QString& nickname, const QString& password, const QString& address);
// How address is to be opened with the session's sign-in template and login.
TJump decide(const QString& tmpl, const QString& nickname, const QString& password, const QString& address,
             const QStringList& serviceUrls);
} // namespace KQLoginJump
