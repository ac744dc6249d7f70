/*
 * Builds a member's menu in stages: each early return keeps the entries already granted and
 * withholds the later ones.
 */
#include "groups/CKQGrpPanelRules.h"

TKQGrpPanelRules::TMenu TKQGrpPanelRules::memberMenu(const TMember& m)
{
    TMenu r;
    r.tree = m.fromTree;
    r.leave = m.fromTree && !m.ownIsCreator;
    if (m.id.isEmpty())
        return r;
    r.info = true;
    if (m.isOwn)
        return r;
    r.position = m.online;
    if (m.blocked)
        return r;
    // A friend gets neither entry, so friendOf also rules out blocking.
    r.addFriend = r.addBlocked = !m.friendOf;
    r.money = true;
    r.mail = m.hasNick;
    if (!m.online)
        return r;
    for (int k = 0; k < 3; ++k) {
        r.games[k] = m.invitable[k];
        r.play = r.play || m.invitable[k];
    }
    return r;
}
