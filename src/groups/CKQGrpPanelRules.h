#pragma once
// The group panel's member menu: which entries a member clicked in the tree or in a group
// chat pane gets, by who he is to the own user and to the hall.
#include <QString>

namespace TKQGrpPanelRules {

// What is known of the member the menu acts on.
struct TMember
{
    QString id; // empty: no member (a branch or empty space)
    bool fromTree = false;
    bool ownIsCreator = false;
    bool isOwn = false;
    bool online = false;                       // the hall lists him
    bool blocked = false;                      // on the own blocked list
    bool friendOf = false;                     // on the own friends list
    bool hasNick = false;                      // a nickname is known (the hall's or the member record's)
    bool invitable[3] = {false, false, false}; // the hall lets him be asked for a game of each kind
};

struct TMenu
{
    bool tree = false;  // expand all, collapse all
    bool leave = false; // leave the group
    bool info = false, position = false, addFriend = false, addBlocked = false, money = false, mail = false;
    bool play = false;
    bool games[3] = {false, false, false};
};

TMenu memberMenu(const TMember& m);

} // namespace TKQGrpPanelRules
