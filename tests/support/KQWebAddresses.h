#pragma once
// The client's web addresses (lgntur.ini) point to the local server's short pages on this
// machine; a test or a benchmark whose server serves them on a port of its own points
// every such address there. Addresses of other hosts stay as they are.
#include "resources/CKQLangUrlDic.h"

#include <QUrl>
#include <array>

// Every address of the dictionary (const or not).
template <class Dic>
auto kqWebAddresses(Dic& u)
{
    return std::array{&u.NTURL_HOME,     &u.NTURL_HOMEQP, &u.NTURL_USREG,  &u.NTURL_USFDPWD, &u.NTURL_USBBS,
                      &u.NTURL_WBBOC,    &u.NTURL_WBADV,  &u.NTURL_WBHELP, &u.NTURL_USUPSGN, &u.NTURL_USBUYMNY,
                      &u.NTURL_USBUYDMD, &u.NTURL_NTBCGO, &u.NTURL_NTBCCC, &u.NTURL_NTBCIC,  &u.NTURL_LGFMPG};
}

inline void kqPointLocalPagesAt(TKQLangUrlDic& urls, quint16 port)
{
    for (QString* address : kqWebAddresses(urls)) {
        QUrl url(*address);
        if (url.isValid() && url.host() == QLatin1String("127.0.0.1")) {
            url.setPort(port);
            *address = url.toString();
        }
    }
}
