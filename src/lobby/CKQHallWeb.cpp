/*
 * Sorts a chat line into an action, decides which addresses count as the service's own, and steps
 * the group button's blinking. The caller runs the timer, guided by what start and tick return.
 */
#include "lobby/CKQHallWeb.h"

#include "core/CKQGoUtils.h"

namespace KQHallWeb {
TChatInput classifyChat(const QString& text, bool filtered)
{
    if (text.trimmed().isEmpty())
        return {};
    if (filtered)
        return {TChatInput::Civility, -1};
    const int room = TKQGoUtils::parse_ChatMsgIsToRoom(text);
    if (room >= 0)
        return {TChatInput::EnterRoom, room};
    return {TChatInput::Send, -1};
}

bool isServiceAddress(const QUrl& url, const QStringList& serviceUrls)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    for (const QString& s : serviceUrls) {
        const QString own = QUrl(s.trimmed()).host().toLower();
        if (own.isEmpty())
            continue;
        // The added dot keeps the match on a label border: for own b.c, a.b.c passes but ab.c does
        // not.
        if (host == own || host.endsWith(QLatin1Char('.') + own))
            return true;
    }
    return false;
}
} // namespace KQHallWeb

bool TKQGroupAttention::start(bool groupPaneActive, bool hallActive)
{
    if (groupPaneActive)
        return false;
    m_lit = true;
    if (!hallActive)
        return false;
    m_count = 1;
    return true;
}

bool TKQGroupAttention::tick()
{
    ++m_count;
    // From 1, the first tick gives 2, dark; the tenth gives 11, which leaves the button lit and
    // ends the blinking.
    if (m_count <= 10) {
        m_lit = m_count % 2 == 1;
        return true;
    }
    m_lit = true;
    return false;
}
