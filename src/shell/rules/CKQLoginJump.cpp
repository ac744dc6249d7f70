#include "shell/rules/CKQLoginJump.h"

#include "core/CKQStrUtils.h"
#include "core/CKQTextSafety.h"
#include "lobby/CKQHallWeb.h"
#include "resources/CKQLangUrlDic.h"

#include <QRegularExpression>

namespace KQLoginJump {

QStringList serviceUrls(const TKQLangUrlDic& u)
{
    return {u.NTURL_HOME,     u.NTURL_HOMEQP, u.NTURL_USREG,  u.NTURL_USFDPWD, u.NTURL_USBBS,
            u.NTURL_WBBOC,    u.NTURL_WBADV,  u.NTURL_WBHELP, u.NTURL_USUPSGN, u.NTURL_USBUYMNY,
            u.NTURL_USBUYDMD, u.NTURL_NTBCGO, u.NTURL_NTBCCC, u.NTURL_NTBCIC,  u.NTURL_LGFMPG};
}

QUrl postTarget(const QString& page)
{
    static const QRegularExpression action(QStringLiteral("<form\\b[^>]*\\baction\\s*=\\s*[\"']([^\"']*)[\"']"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = action.match(page);
    return m.hasMatch() ? QUrl(m.captured(1).trimmed(), QUrl::StrictMode) : QUrl();
}

QString fillPage(const QString& tmpl, const QString& nickname, const QString& password, const QString& address)
{
    return KQFillTemplate(tmpl, {KQHtmlEscape(nickname), KQHtmlEscape(password), KQHtmlEscape(address)});
}

TJump decide(const QString& tmpl, const QString& nickname, const QString& password, const QString& address,
             const QStringList& own)
{
    TJump jump;
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return jump;
    jump.url = url;
    jump.way = Way::Plain;
    // The login goes only to the service, and only over https.
    const QUrl target = postTarget(tmpl);
    if (password.isEmpty() || !tmpl.contains(QLatin1String("%3%")) || !KQHallWeb::isServiceAddress(url, own) ||
        target.scheme().toLower() != QLatin1String("https") || !KQHallWeb::isServiceAddress(target, own))
        return jump;
    jump.way = Way::SignIn;
    jump.page = fillPage(tmpl, nickname, password, url.toString(QUrl::FullyEncoded));
    return jump;
}

} // namespace KQLoginJump
