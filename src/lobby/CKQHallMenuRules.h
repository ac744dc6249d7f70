#pragma once
// What the hall's user menu offers for one user, and the rules of the hall's tool
// buttons, free of windows.
#include <QList>
#include <QString>

class TKQGoUserInfo;

// What is known of the user a menu is about.
struct TKQUserMenuInput
{
    QString usid;                              // the user; empty for none
    bool own = false;                          // the own user
    bool online = false;                       // in the online list
    int page = 0;                              // the menu came from user page 0 all, 1 friends, 2 blocked
    bool fromPage = false;                     // it came from a user view (not from a pane line)
    bool friendKnown = false;                  // a friends-list record exists
    bool friendOnline = false;                 // and its state is not 4 (offline)
    bool userMng = false;                      // the user is a manager or a contest manager
    bool inFriends = false, inBlocked = false; // on the own lists
    bool ownMng = false;                       // the own user is a manager
    bool invitable[3] = {};                    // the user accepts an invitation for Go, Chinese chess, chess now
};

// The items' states.
struct TKQUserMenuState
{
    bool play = true;
    bool info = false, pos = false;
    bool addFd = false, setPs = false;
    bool fdRemoves = false, psRemoves = false; // the item removes (captions MENU_DELFD / MENU_DELPRS)
    bool sdMsg = false, trsMny = false;
    bool games[3] = {};
    bool mng = false; // the manager submenu shows
    bool operator==(const TKQUserMenuState& o) const;
};

class TKQHallMenuRules
{
public:
    TKQHallMenuRules() = delete;
    // The user menu before every pop-up.
    static TKQUserMenuState set_UserPopMenu(const TKQUserMenuInput& in);
    // The input from the records: u the user's online record (or none), fd its friends
    // record (or none), own the own record.
    static TKQUserMenuInput menuInput(const QString& usid, const TKQGoUserInfo* u, const TKQGoUserInfo* fd,
                                      const TKQGoUserInfo* own, int page, bool fromPage, bool inFriends, bool inBlocked,
                                      const bool invitable[3]);
    // The custom-contest types of the create-contest menu, in order; the league (16)
    // only for a contest manager.
    static QList<qint32> csmContestTypes(bool contestMng);
    // The money button opens the manager tools (true) or the own money.
    static bool moneyOpensManagerTools(const TKQGoUserInfo* own);
};
