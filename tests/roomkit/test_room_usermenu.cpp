// The play rooms' user menu as a table: what each kind of local user may do to each
// kind of chosen user.
#include "roomkit/play/CKQRoomUserMenu.h"

#include <gtest/gtest.h>

using KQRoomUserMenu::Inputs;
using KQRoomUserMenu::state;

TEST(RoomUserMenu, ItemsByWhoAsksAndWhoIsChosen)
{
    Inputs other;
    other.targetKnown = true;
    other.invitable = true;
    auto with = [&](auto f) {
        Inputs in = other;
        f(in);
        return in;
    };
    // An ordinary user on another user: everything but the owner's items.
    auto s = state(other);
    EXPECT_TRUE(s.playApply && s.usInfo && s.addFd && s.setPris && s.sdMsg && s.trsMoney);
    EXPECT_FALSE(s.showTickOff || s.showForbid || s.showMng || s.disOwner);
    // An unknown user: nothing.
    s = state(with([](Inputs& in) { in.targetKnown = false; }));
    EXPECT_FALSE(s.usInfo || s.sdMsg || s.playApply);
    // A manager chosen: only a short message.
    s = state(with([](Inputs& in) { in.targetIsMng = true; }));
    EXPECT_TRUE(s.sdMsg);
    EXPECT_FALSE(s.usInfo || s.playApply || s.trsMoney);
    // The owner: kick, forbid and permit shown; no kick for the challenger.
    s = state(with([](Inputs& in) { in.localIsOwner = true; }));
    EXPECT_TRUE(s.showTickOff && s.tickOff && s.showForbid && s.forbidMsg);
    s = state(with([](Inputs& in) {
        in.localIsOwner = true;
        in.targetIsChallenger = true;
    }));
    EXPECT_FALSE(s.tickOff);
    EXPECT_TRUE(s.forbidMsg);
    // The owner gives the review's board to anyone but himself.
    EXPECT_TRUE(state(with([](Inputs& in) { in.localIsOwner = in.discussing = true; })).disOwner);
    EXPECT_FALSE(state(with([](Inputs& in) {
                     in.localIsOwner = in.discussing = in.targetIsOwner = in.targetIsSelf = true;
                 })).disOwner);
    // On himself a user sees only his information.
    s = state(with([](Inputs& in) { in.targetIsSelf = true; }));
    EXPECT_TRUE(s.usInfo);
    EXPECT_FALSE(s.sdMsg || s.trsMoney || s.playApply);
    // A blocked user gets no message, no lists and no game request; a friend no list items.
    s = state(with([](Inputs& in) { in.blocked = true; }));
    EXPECT_FALSE(s.sdMsg || s.addFd || s.playApply);
    EXPECT_TRUE(s.trsMoney);
    s = state(with([](Inputs& in) { in.friendOf = true; }));
    EXPECT_FALSE(s.addFd || s.setPris);
    EXPECT_TRUE(s.sdMsg);
    EXPECT_FALSE(state(with([](Inputs& in) { in.invitable = false; })).playApply);
    // A manager: information, lists, message; the managers' submenu for normal managers.
    s = state(with([](Inputs& in) { in.ownIsMng = in.ownIsNormMng = true; }));
    EXPECT_TRUE(s.usInfo && s.sdMsg && s.showMng && s.addFd);
    EXPECT_FALSE(s.playApply || s.trsMoney || s.showTickOff);
    EXPECT_FALSE(state(with([](Inputs& in) { in.ownIsMng = true; })).showMng);
}
