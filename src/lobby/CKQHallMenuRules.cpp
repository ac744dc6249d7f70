/*
 * Turns what is known of a user into the item states of the hall's user menu, and settles two
 * smaller questions about the hall's tool menus and buttons. menuInput flattens the records into
 * plain values; set_UserPopMenu then tests them from top to bottom, and the first case that
 * returns decides. Nothing is kept between calls.
 */
#include "lobby/CKQHallMenuRules.h"

#include "core/CKQGoUserInfo.h"

#include <algorithm>

bool TKQUserMenuState::operator==(const TKQUserMenuState& o) const
{
    return play == o.play && info == o.info && pos == o.pos && addFd == o.addFd && setPs == o.setPs &&
           fdRemoves == o.fdRemoves && psRemoves == o.psRemoves && sdMsg == o.sdMsg && trsMny == o.trsMny &&
           std::equal(games, games + 3, o.games) && mng == o.mng;
}

TKQUserMenuState TKQHallMenuRules::set_UserPopMenu(const TKQUserMenuInput& in)
{
    TKQUserMenuState s;
    if (in.usid.isEmpty())
        return s;
    s.info = true;
    if (in.own)
        return s;
    s.pos = in.online;
    const auto offerGames = [&] {
        for (int g = 0; g < 3; ++g)
            s.games[g] = in.invitable[g];
    };
    // Tested before the online check, so a blocked user who is offline can still be taken off the
    // list.
    if (in.fromPage && in.page == 2) {
        s.setPs = true;
        s.psRemoves = true;
        return s;
    }
    if (in.fromPage && in.page == 1) {
        s.addFd = true;
        s.fdRemoves = true;
        // Message and money follow the friends record, while the games below need the online
        // record.
        if (in.friendKnown)
            s.sdMsg = s.trsMny = in.friendOnline;
        if (in.online && !in.userMng)
            offerGames();
        return s;
    }
    if (!in.online)
        return s;
    if (in.userMng) {
        s.sdMsg = true;
        return s;
    }
    if (!in.inBlocked && !in.inFriends)
        s.addFd = s.setPs = true;
    // For an online user on neither list, a manager gets mng and sdMsg but no trsMny or games;
    // others get sdMsg, trsMny and the invitable games.
    if (in.ownMng) {
        s.mng = true;
        s.sdMsg = true;
    } else if (!in.inBlocked) {
        s.sdMsg = s.trsMny = true;
        offerGames();
    }
    return s;
}

TKQUserMenuInput TKQHallMenuRules::menuInput(const QString& usid, const TKQGoUserInfo* u, const TKQGoUserInfo* fd,
                                             const TKQGoUserInfo* own, int page, bool fromPage, bool inFriends,
                                             bool inBlocked, const bool invitable[3])
{
    TKQUserMenuInput in;
    in.usid = usid;
    in.own = own && own->user_id == usid;
    in.online = u != nullptr;
    in.page = page;
    in.fromPage = fromPage;
    in.friendKnown = fd != nullptr;
    in.friendOnline = fd && fd->user_act != 4;
    // The online record wins; the friends record lets an offline friend still count as a manager.
    const TKQGoUserInfo* any = u ? u : fd;
    in.userMng = any && any->ustype_CanMnyZRCntRm();
    in.inFriends = inFriends;
    in.inBlocked = inBlocked;
    in.ownMng = own && own->ustype_IsNormMng();
    for (int g = 0; g < 3; ++g)
        in.invitable[g] = invitable[g];
    return in;
}

QList<qint32> TKQHallMenuRules::csmContestTypes(bool contestMng)
{
    QList<qint32> types = {11, 12, 13, 14, 15};
    if (contestMng)
        types << 16;
    return types;
}

bool TKQHallMenuRules::moneyOpensManagerTools(const TKQGoUserInfo* own)
{
    return own && own->ustype_CanMnyZRCntRm();
}
