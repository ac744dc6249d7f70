// The play room of each game opened on a tab of a logged-in main window, its game
// begun between the own user and bob (or watched), for the window tests that go
// through every game.
#pragma once

#include "CKQShellFixture.h"
#include "KQChessFlowHostStandIn.h"

#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "goroom/play/CKQGoPlayRoomTexts.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "lobby/CFrameHall.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/links/CKQRoomDeliveries.h"

#include <functional>

namespace KQPlayRooms {

struct TGameCase
{
    const char* name;
    qint32 resignOp; // the resignation on the wire
    // A play room of the game numbered rmid on a tab of the window, its game begun
    // between the own user and bob when playing, else watched.
    std::function<TKQGoFrameInterface*(TZRMForm&, qint32 rmid, bool playing)> open;
    // Ends the room's game in a draw, as the server's result does.
    std::function<void(TKQGoFrameInterface*)> endInDraw;
    // Bob, the rival, loses the connection and comes back, as the server tells the room.
    std::function<void(TKQGoFrameInterface*)> rivalAwayAndBack;
};

template <class Room, class Rule>
TKQGoFrameInterface* openChessRoom(TZRMForm& form, qint32 rmid, bool playing)
{
    auto* room = new Room(nullptr, rmid);
    form.add_RoomTab(room, QStringLiteral("room %1").arg(rmid), KQRoomDelivery(*room));
    // A watched game is carol's and bob's.
    room->add_Mainuser(playing ? form.get_OwnUserId() : QStringLiteral("carol"), QStringLiteral("bob"));
    room->set_GmRule(KQChessFlowRule<Rule>(1));
    room->set_GmStart();
    if (!playing)
        room->set_RMType_GMLkOn();
    return room;
}

inline TKQGoFrameInterface* openGoRoom(TZRMForm& form, qint32 rmid, bool playing)
{
    auto* room = static_cast<TFramePlayGoRoom*>(
        KQMakeGoPlayRoom(nullptr, rmid, playing ? KQRoomKind::Play : KQRoomKind::LookOn));
    form.add_RoomTab(room, QStringLiteral("room %1").arg(rmid), KQRoomDelivery(*room));
    room->add_Mainuser(form.USER_INFO(), form.hall()->get_UserInfo_InAll(QStringLiteral("bob")));
    TKQGOGameRuleInfo rule;
    TKQGOGameRuleInfo::set_Default_GMRule(&rule);
    rule.stone_col = 1;
    room->set_Rule(rule);
    room->set_GameStart();
    return room;
}

template <class Room>
void drawChessGame(TKQGoFrameInterface* room)
{
    static_cast<Room*>(room)->do_RecGmOverRst(QString(), QStringLiteral("ST"));
}

template <class Room>
void chessRivalAwayAndBack(TKQGoFrameInterface* frame)
{
    auto* room = static_cast<Room*>(frame);
    room->dotrs_SOneDisConnect(QStringLiteral("bob"), QStringLiteral("Bob"));
    room->dotm_ReCCmBackToGmOther(QStringLiteral("bob"), false, true, 500, 500);
}

inline void goRivalAwayAndBack(TKQGoFrameInterface* frame)
{
    auto* room = static_cast<TFramePlayGoRoom*>(frame);
    const QString owner = room->get_UserRoom()->user_id;
    room->dotrs_SomeOneDisConnect(QStringLiteral("bob"), QStringLiteral("Bob"));
    room->dotm_ReContinueGameOther(500, 3, 500, 3, owner, QStringLiteral("bob"), owner);
}

inline const TGameCase kGames[] = {
    {"Go", 706, openGoRoom,
     [](TKQGoFrameInterface* room) { static_cast<TFramePlayGoRoom*>(room)->set_GameOver(KQGoPlayTexts::DscDraw); },
     goRivalAwayAndBack},
    {"Chinese chess", 20106, openChessRoom<TFrameCCHSPlayRoom, TKQCChsGameRuleInfo>, drawChessGame<TFrameCCHSPlayRoom>,
     chessRivalAwayAndBack<TFrameCCHSPlayRoom>},
    {"chess", 30106, openChessRoom<TFrameICHSPlayRoom, TKQIChsGameRuleInfo>, drawChessGame<TFrameICHSPlayRoom>,
     chessRivalAwayAndBack<TFrameICHSPlayRoom>},
};

// A user in the hall of the window.
inline void addHallUser(TZRMForm& form, const QString& id, const QString& nick)
{
    TKQGoUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    u.user_typestr = QStringLiteral("0000000");
    form.hall()->user_Add(1, &u, true);
}

// Bob, in the hall of the window, the rival of the rooms' games.
inline void addBob(TZRMForm& form)
{
    addHallUser(form, QStringLiteral("bob"), QStringLiteral("Bob"));
}

} // namespace KQPlayRooms

// A main window logged in to the fake server with bob in its hall.
class TKQPlayRoomsFixture : public TKQLoggedInFixture
{
protected:
    void SetUp() override
    {
        TKQLoggedInFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        KQPlayRooms::addBob(*form);
    }
};
