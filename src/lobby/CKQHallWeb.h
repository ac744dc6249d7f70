#pragma once
// The hall's rules for its chat input and its web pane, without widgets.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace KQHallWeb {
// What a hall chat input does.
struct TChatInput
{
    enum Kind { Nothing, Civility, EnterRoom, Send } kind = Nothing;
    qint32 room = -1; // for EnterRoom
};
// An empty text does nothing; a text with a filtered word shows the civility tip; "/"
// followed by an integer asks to enter that room; anything else is sent as chat.
TChatInput classifyChat(const QString& text, bool filtered);

// Whether url may be opened with the user's login: an http or https address whose host
// is one of the hosts of serviceUrls (the service's own web addresses) or below one.
bool isServiceAddress(const QUrl& url, const QStringList& serviceUrls);
} // namespace KQHallWeb
