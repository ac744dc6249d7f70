/*
 * Turns the facts about a chosen user into a menu by a chain of early returns, so the order of the
 * tests decides which items are offered.
 */
#include "roomkit/contest/CKQCntUserMenu.h"

KQZRCntUserMenu KQCntUserMenu::items(const Inputs& in)
{
    using I = KQZRCntUserItem;
    KQZRCntUserMenu m;
    if (!in.chosen)
        return m;
    if (in.targetIsSelf || !in.targetKnown) {
        if (in.targetIsSelf)
            m.shown = {I::Usinfo};
        return m;
    }
    m.shown = {I::Usinfo};
    if (in.targetIsMng) {
        m.shown << I::SendMsg;
        return m;
    }
    if (!in.ownIsMng) {
        // Tested before the friends list, so a blocked user gets the information item alone and
        // the game request stays disabled.
        if (in.blocked)
            return m;
        if (!in.friendOf)
            m.shown << I::AddFriend << I::AddBlocked;
        m.shown << I::SendMsg << I::TrsMoney;
        m.playApplyEnabled = in.invitable;
        return m;
    }
    m.shown << I::MngForbidChat << I::MngTickOffRoom << I::MngTickOffPlatform << I::SendMsg;
    m.roomAndPlatformEnabled = !in.targetIsPlayer;
    return m;
}
