// The group panel's member menu by who the member is to the own user and to the hall.
#include "groups/CKQGrpPanelRules.h"

#include <gtest/gtest.h>

namespace {
using TKQGrpPanelRules::TMember;
using TKQGrpPanelRules::TMenu;

// "t" tree entries, "l" leave, "i" info, "p" position, "f" friend and blocked entries,
// "$" money, "m" mail, then the game kinds offered ("G", "C", "I").
std::string shown(const TMenu& r)
{
    // Letters come out in the order of this table, so the expected strings have to follow it.
    std::string s;
    for (auto [on, c] : {std::pair{r.tree, 't'},
                         {r.leave, 'l'},
                         {r.info, 'i'},
                         {r.position, 'p'},
                         {r.addFriend && r.addBlocked, 'f'},
                         {r.money, '$'},
                         {r.mail, 'm'},
                         {r.games[0], 'G'},
                         {r.games[1], 'C'},
                         {r.games[2], 'I'}})
        if (on)
            s += c;
    // Tested on each call: play has to be on exactly when at least one kind of game is offered.
    EXPECT_EQ(r.play, r.games[0] || r.games[1] || r.games[2]);
    return s;
}

// Only the first and third kinds of game are marked as invitable, so a menu that ignored these
// flags would show an extra "C".
TMember m(const QString& id, bool online = true)
{
    TMember x;
    x.id = id;
    x.fromTree = true;
    x.online = online;
    x.hasNick = true;
    x.invitable[0] = x.invitable[2] = true;
    return x;
}
} // namespace

TEST(GroupPanelRules, MemberMenu)
{
    // An empty id marks a row of the tree that is a branch and not a member.
    TMember branch = m("");
    TMember own = m("me");
    own.isOwn = true;
    TMember blocked = m("b");
    blocked.blocked = true;
    TMember offline = m("o", false);
    TMember fd = m("f");
    fd.friendOf = true;
    TMember chat = m("c");
    chat.fromTree = false;
    TMember creator = m("x");
    // The flag is about the own user, not about member x, and takes away only the "l".
    creator.ownIsCreator = true;
    // Offline as well, so the row to compare it with is the offline one: just the "m" is gone.
    TMember noNick = m("n", false);
    noNick.hasNick = false;
    const struct
    {
        const char* name;
        TMember in;
        std::string out;
    } cases[] = {
        {"a branch: tree entries and leave", branch, "tl"},
        {"the own user: information besides the tree", own, "tli"},
        {"blocked: information and position", blocked, "tlip"},
        {"offline: no position, no games; money and mail", offline, "tlif$m"},
        {"online: every entry, the games the hall allows", m("a"), "tlipf$mGI"},
        {"a friend: no friend or blocked entries", fd, "tlip$mGI"},
        {"from a chat pane: no tree entries, no leave", chat, "ipf$mGI"},
        {"the creator never leaves", creator, "tipf$mGI"},
        {"no nickname known: no mail", noNick, "tlif$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(TKQGrpPanelRules::memberMenu(c.in)), c.out) << c.name;
}
