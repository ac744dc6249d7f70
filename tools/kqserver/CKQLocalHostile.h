#pragma once
// The local server's hostile texts (--hostile): markup and script where the client shows
// what the server or other users wrote, which every window must show as text.
#include <QString>

namespace KQLocalHostile {

// A text of that kind: markup that loads a picture, runs a script and makes a link.
inline QString text(const char* kind)
{
    return QStringLiteral("<img src=\"hostile.png\"><b>%1</b><script>alert('%1')</script>"
                          "<a href='javascript:alert(1)'>x</a>")
        .arg(QLatin1String(kind));
}

} // namespace KQLocalHostile
