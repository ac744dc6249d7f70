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

// The group page button's attention when a group line arrives: while the group pane is
// showing nothing changes; while the hall is not the main window's page the button
// only lights up; on the hall page it blinks for ten ticks and then stays lit.
class TKQGroupAttention
{
public:
    // A group line arrived; true when the blink timer must start.
    bool start(bool groupPaneActive, bool hallActive);
    // One timer tick; false when the timer must stop.
    bool tick();
    // Ends the attention with the normal look (normal true) or the lit one.
    void stop(bool normal) { m_lit = !normal, m_count = 0; }
    bool lit() const { return m_lit; }

private:
    bool m_lit = false;
    int m_count = 0; // ticks since the start, from 1
};
