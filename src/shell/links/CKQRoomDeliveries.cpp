/*
 * Turns the window's uniform room calls into the operations of each room class, whose names and
 * arguments differ. A call reaches an IKQRoomDelivery, and the adapter behind it forwards to the
 * room it refers to, or answers with an empty body or a fixed value where the family has nothing
 * to do. The KQRoomDelivery overloads choose the adapter from the room's static type;
 * KQGoBeanRoomDelivery finds the type at run time first and then uses the same overloads. Adapters
 * do not own their rooms, so a delivery must not be used once its room is gone.
 */
#include "shell/links/CKQRoomDeliveries.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "goroom/broadcast/CKQFmNetBoc.h"
#include "goroom/broadcast/CKQGoBocRooms.h"
#include "goroom/contest/CFmGOZRCntGmRm.h"
#include "goroom/lesson/CKQFrameRecordLookOn.h"
#include "goroom/lesson/CKQFrameSchoolRoom.h"
#include "goroom/lesson/CKQFrameStudyLookOn.h"
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "goroom/prize/CKQPrizeRoomBase.h"
#include "goroom/records/CFMGOQPPc.h"
#include "goroom/records/CFrameSGFMaker.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "goroom/relayed/CKQFrameVitrualGMRoom.h"
#include "lobby/CKQChatTexts.h"
#include "roomkit/broadcast/CKQChessBocRoom.h"
#include "roomkit/contest/CKQCntGmRoom.h"
#include "roomkit/contest/CKQCtGmFullScr.h"
#include "roomkit/lesson/CKQChessLessonPlayer.h"
#include "roomkit/lesson/CKQChessLessonRoom.h"
#include "roomkit/play/CKQChessPlayRoom.h"
#include "roomkit/records/CKQChessReviewRoom.h"
#include "roomkit/relayed/CKQChessVRGmRoom.h"
#include "roomkit/common/CKQChessRoomColumn.h"

namespace {

// What every family holds: the room it forwards to, and the settings every room takes
// through its frame's own operations.
template <class Room>
class TKQDeliveryOf : public IKQRoomDelivery
{
public:
    // Keeps a reference and copies nothing; explicit, so a room never turns into a delivery by
    // accident.
    explicit TKQDeliveryOf(Room& room) : m_room(room) {}
    void resetWebFont() override { frame().reset_WebFont(); }
    void setSound(bool on) override { frame().set_StoneSoundAffect(on); }

protected:
    // Not owned. Protected, because the family classes call the room's own operations through it.
    Room& m_room;

private:
    // The conversion to the frame is implicit, so a Room not derived from TKQGoFrameInterface
    // fails to compile here. The method can be const and still give a changeable frame, because
    // constness does not pass through a reference member.
    TKQGoFrameInterface& frame() const { return m_room; }
};

// Rooms that are their tab and nothing more: no chat pane, no game of the user's, no
// users to list; the window hands them only their own leave.
template <class Room>
class TKQLeaveOnly final : public TKQDeliveryOf<Room>
{
public:
    using TKQDeliveryOf<Room>::TKQDeliveryOf;
    // Both chat forms, by text and by message number, need a body even when empty, or the class
    // would hide or lack one of them.
    void chat(const QString&, const QString&, const IKQRoomChatLines&) override {}
    void chat(const QString&, qint32, const IKQRoomChatLines&) override {}
    void diagram(const TKQZerinSmcDgm&) override {}
    void userCame(const TKQGoUserInfo&) override {}
    void userLeft(const QString&) override {}
    void notice(const QString&) override {}
    bool ownGameRunning() const override { return false; }
    bool gameRunning() const override { return false; }
    void resign() override {}
    // Agrees to the close without touching the room; the exit itself is done in leave().
    bool leaveOnClose(bool) override { return true; }
    bool leave() override
    {
        // The base depends on the template parameter, so m_room is found only through this->.
        this->m_room.exit_Room();
        return true;
    }
    void connectionLost() override {}
    QList<QWidget*> windows() const override { return {}; }
};

// ---- Go ------------------------------------------------------------------------------

class TKQGoPlayDelivery final : public TKQDeliveryOf<TFramePlayGoRoom>
{
public:
    using TKQDeliveryOf::TKQDeliveryOf;
    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines& lines) override
    {
        // The sender's id and the text become a finished line first, because add_ChatMsg takes a
        // ready string. The game is fixed to ChessGo, as this room class plays nothing else.
        m_room.add_ChatMsg(lines.roomLine(userid, msg, TKQGoFrameInterface::ChessGo));
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines& lines) override
    {
        // Same path for a message known by its number; roomLine's overload turns the number into
        // the line.
        m_room.add_ChatMsg(lines.roomLine(userid, msgid, TKQGoFrameInterface::ChessGo));
    }
    void diagram(const TKQZerinSmcDgm& dgm) override { m_room.rec_UsScmDgm(dgm); }
    // This room takes a pointer where the other Go rooms take a reference. It is the address of
    // the caller's object and so never null.
    void userCame(const TKQGoUserInfo& user) override { m_room.add_user(&user, false); }
    void userLeft(const QString& usid) override { m_room.del_user(usid); }
    void notice(const QString& html) override { m_room.add_ChatMsg(html); }
    // The class serves play and watch rooms, so a running game counts as the user's own only if
    // the room type is Play too.
    bool ownGameRunning() const override { return m_room.get_RoomType() == KQRoomKind::Play && m_room.is_InGaming(); }
    // Wider than ownGameRunning: a watched game counts as well. While the user watches one,
    // is_LkOnInGming() makes this true and ownGameRunning() stays false.
    bool gameRunning() const override { return m_room.is_InGaming() || m_room.is_LkOnInGming(); }
    void resign() override
    {
        // Without this test a resign handed to a watch room, or to a play room between games,
        // would still reach game_to_Surrender.
        if (ownGameRunning())
            m_room.game_to_Surrender(false);
    }
    bool leaveOnClose(bool) override { return true; }
    bool leave() override
    {
        m_room.exit_Room();
        return true;
    }
    void connectionLost() override { m_room.net_ConnectionLost(); }
    QList<QWidget*> windows() const override { return {}; }
};

// Adapter for the Go contest room. It keeps two questions apart: whether the user plays, asked of
// the room, and whether the contest game runs, read from its status. For a spectator of a running
// game ownGameRunning() is false and gameRunning() true.
class TKQGoContestDelivery final : public TKQDeliveryOf<TFmGOZRCntGmRm>
{
public:
    using TKQDeliveryOf::TKQDeliveryOf;
    // The room builds its chat lines itself.
    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines&) override
    {
        // Id and text go on unformatted, so the lines helper stays unused.
        m_room.add_ChatMsgByUsid(userid, msg);
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines&) override
    {
        m_room.add_ChatMsgByUsid(userid, msgid);
    }
    void diagram(const TKQZerinSmcDgm& dgm) override { m_room.rec_UsScmDgm(dgm); }
    void userCame(const TKQGoUserInfo& user) override { m_room.add_user(user, false); }
    void userLeft(const QString& usid) override { m_room.del_user(usid); }
    void notice(const QString& html) override { m_room.add_ChatMsg(html); }
    bool ownGameRunning() const override { return m_room.is_SelfPlayGming(); }
    // Any status other than Playing, before or after the game, counts as not running.
    bool gameRunning() const override { return m_room.Status_CntGm == TFmGOZRCntGmRm::Playing; }
    void resign() override
    {
        // A spectator shares this room class, so the surrender is sent only for a user who is
        // playing.
        if (m_room.is_SelfPlayGming())
            m_room.do_SelfSurnd();
    }
    bool leaveOnClose(bool) override { return true; }
    bool leave() override
    {
        m_room.exit_Room();
        return true;
    }
    void connectionLost() override { m_room.net_ConnectionLost(); }
    QList<QWidget*> windows() const override { return {}; }
};

// The teacher's and the pupils' Go lessons: the room keeps the raw chat for its recording.
template <class Room>
class TKQGoLessonDelivery : public TKQDeliveryOf<Room>
{
public:
    using TKQDeliveryOf<Room>::TKQDeliveryOf;
    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines&) override
    {
        // this-> is needed here as in the other class templates, because the base depends on Room.
        this->m_room.add_ChatMsgByUsid(userid, msg);
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines&) override
    {
        this->m_room.add_ChatMsgByUsid(userid, msgid);
    }
    void diagram(const TKQZerinSmcDgm& dgm) override { this->m_room.rec_UsScmDgm(dgm); }
    void userCame(const TKQGoUserInfo& user) override { this->m_room.add_user(user, false); }
    void userLeft(const QString& usid) override { this->m_room.del_user(usid); }
    // A notice has no sender, so it cannot take the path by user id that chat uses.
    void notice(const QString& html) override { this->m_room.add_SysInfo(html); }
    // A lesson is no game.
    bool ownGameRunning() const override { return false; }
    bool gameRunning() const override { return false; }
    void resign() override {}
    // Leaving is the same call for teacher and pupil. What differs, leaveOnClose and
    // connectionLost, is left to the two derived classes.
    bool leave() override
    {
        this->m_room.exit_Room();
        return true;
    }
    QList<QWidget*> windows() const override { return {}; }
};

// Supplies the teacher's answers to a close and to a lost connection. m_room needs no this-> here,
// as the base is a concrete instance of the lesson template.
class TKQGoTeacherDelivery final : public TKQGoLessonDelivery<TFrameSchoolRoom>
{
public:
    using TKQGoLessonDelivery::TKQGoLessonDelivery;
    // The teacher asks before his lesson ends.
    bool leaveOnClose(bool force) override
    {
        // Unforced, the result of exit_Room_Qry is passed back, so a refusal reaches the caller as
        // false.
        if (!force)
            return m_room.exit_Room_Qry();
        // Forced, the lesson ends without a question and the answer is true whatever the teacher
        // might have said.
        m_room.exit_Room_Frc();
        return true;
    }
    void connectionLost() override { m_room.net_ConnectionLost(); }
};

// A pupil's side of the lesson: closing needs no question, and a lost connection is not passed on
// to the room.
class TKQGoPupilDelivery final : public TKQGoLessonDelivery<TFrameStudyLookOn>
{
public:
    using TKQGoLessonDelivery::TKQGoLessonDelivery;
    bool leaveOnClose(bool) override { return true; }
    void connectionLost() override {}
};

// One adapter for commentator and audience, since it needs nothing beyond their common base. Chat
// is formatted as in the play room, but the user's game does not exist here, so resign does
// nothing.
class TKQGoBocDelivery final : public TKQDeliveryOf<TKQGoBocRoomBase>
{
public:
    using TKQDeliveryOf::TKQDeliveryOf;
    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines& lines) override
    {
        m_room.add_ChatMsg(lines.roomLine(userid, msg, TKQGoFrameInterface::ChessGo));
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines& lines) override
    {
        m_room.add_ChatMsg(lines.roomLine(userid, msgid, TKQGoFrameInterface::ChessGo));
    }
    // Broadcast rooms take diagrams through rec_ScmDgmByUser, not through the rec_UsScmDgm of the
    // play, contest and lesson rooms.
    void diagram(const TKQZerinSmcDgm& dgm) override { m_room.rec_ScmDgmByUser(dgm); }
    void userCame(const TKQGoUserInfo& user) override { m_room.add_user(user, false); }
    void userLeft(const QString& usid) override { m_room.del_user(usid); }
    void notice(const QString& html) override { m_room.add_ChatMsg(html); }
    // The broadcast's game is nobody's here.
    bool ownGameRunning() const override { return false; }
    bool gameRunning() const override { return false; }
    void resign() override {}
    bool leaveOnClose(bool) override { return true; }
    bool leave() override
    {
        m_room.exit_Room();
        return true;
    }
    // A lost connection changes nothing in the room; compare the play and contest rooms, which are
    // told.
    void connectionLost() override {}
    QList<QWidget*> windows() const override { return {}; }
};

// The lottery and reward rooms show chat as the hall's lines.
class TKQPrizeDelivery final : public TKQDeliveryOf<TKQPrizeRoomBase>
{
public:
    using TKQDeliveryOf::TKQDeliveryOf;
    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines& lines) override
    {
        // Goes through show() because a hall line can come back empty.
        show(lines.hallLine(userid, msg));
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines& lines) override
    {
        show(lines.hallLine(userid, msgid));
    }
    // A prize room has no diagrams and lists its users from its own messages.
    void diagram(const TKQZerinSmcDgm&) override {}
    void userCame(const TKQGoUserInfo&) override {}
    void userLeft(const QString&) override {}
    // Already finished HTML, so it goes straight to the room without the test for an empty line in
    // show().
    void notice(const QString& html) override { m_room.add_ChatMsg(html); }
    bool ownGameRunning() const override { return false; }
    bool gameRunning() const override { return false; }
    void resign() override {}
    bool leaveOnClose(bool) override { return true; }
    bool leave() override
    {
        m_room.exit_Room();
        return true;
    }
    void connectionLost() override {}
    QList<QWidget*> windows() const override { return {}; }

private:
    void show(const QString& line)
    {
        // An empty line is dropped here, for both chat forms, so it adds no blank entry to the
        // room's chat.
        if (!line.isEmpty())
            m_room.add_ChatMsg(line);
    }
};

// ---- both chess games ----------------------------------------------------------------

class TKQChessPlayDelivery final : public TKQDeliveryOf<TKQChessPlayRoom>
{
public:
    using TKQDeliveryOf::TKQDeliveryOf;
    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines& lines) override
    {
        // One room class serves both chess games, so the game is asked of the room for the line
        // and not fixed as in the Go adapters.
        m_room.add_ChatMsg(lines.roomLine(userid, msg, m_room.get_ChessType()));
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines& lines) override
    {
        m_room.add_ChatMsg(lines.roomLine(userid, msgid, m_room.get_ChessType()));
    }
    void diagram(const TKQZerinSmcDgm& dgm) override { m_room.rec_UsScmDgm(dgm); }
    // By address like the Go play room, but without the second argument.
    void userCame(const TKQGoUserInfo& user) override { m_room.add_user(&user); }
    void userLeft(const QString& usid) override { m_room.del_user(usid); }
    void notice(const QString& html) override { m_room.add_ChatMsg(html); }
    // Two different questions to the room: is_InPlyGming is about a game the user plays,
    // is_InGaming about a game in the room. resign() relies on the first.
    bool ownGameRunning() const override { return m_room.is_InPlyGming(); }
    bool gameRunning() const override { return m_room.is_InGaming(); }
    void resign() override
    {
        // Keeps a resign from surrendering when the user has no game of his own here.
        if (m_room.is_InPlyGming())
            m_room.doself_Surrender();
    }
    bool leaveOnClose(bool) override { return true; }
    bool leave() override
    {
        m_room.exit_Room();
        return true;
    }
    void connectionLost() override { m_room.net_ConnectionLost(); }
    QList<QWidget*> windows() const override { return {}; }
};

// Chess counterpart of the Go contest adapter, with the same split between the user's game and the
// contest's status. It differs in the way it leaves and in windows(), because this room can stand
// outside the main window.
class TKQChessContestDelivery final : public TKQDeliveryOf<TKQCntGmRoom>
{
public:
    using TKQDeliveryOf::TKQDeliveryOf;
    // The room builds its chat lines itself.
    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines&) override
    {
        // The room has one overloaded entry for both chat forms: text here, a message number
        // below.
        m_room.dts_RecChatMsg(userid, msg);
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines&) override
    {
        m_room.dts_RecChatMsg(userid, msgid);
    }
    void diagram(const TKQZerinSmcDgm& dgm) override { m_room.rec_UsScmDgm(dgm); }
    void userCame(const TKQGoUserInfo& user) override { m_room.add_user(user, false); }
    void userLeft(const QString& usid) override { m_room.del_user(usid); }
    void notice(const QString& html) override { m_room.add_ChatMsg(html); }
    bool ownGameRunning() const override { return m_room.is_SelfPlayGming(); }
    // Reads the contest's state, not the user's part in it, so it is also true for a spectator
    // while the game runs.
    bool gameRunning() const override { return m_room.Status_CntGm == TKQCntGmRoom::Playing; }
    void resign() override
    {
        if (m_room.is_SelfPlayGming())
            m_room.do_SelfSurnd();
    }
    bool leaveOnClose(bool) override { return true; }
    bool leave() override
    {
        // This room is left by to_CloseRoom, where the Go contest room uses exit_Room.
        m_room.to_CloseRoom();
        return true;
    }
    // A player's game runs in a full-screen window of its own.
    void connectionLost() override { m_room.net_ConnectionLost(); }
    QList<QWidget*> windows() const override
    {
        // window() gives the top-level widget around the room. On a tab that is not the
        // full-screen dialog, so the cast gives null and the list stays empty; in full screen the
        // list holds that one dialog. It is looked up at each call, so the answer follows the room
        // when it moves.
        if (auto* full = qobject_cast<TDlgCtGmFullScrInterface*>(m_room.window()))
            return {full};
        return {};
    }
};

// Serves teacher and pupils with one class, where the Go lessons have two. The role is therefore
// asked at run time: isTeacher() decides how a close is handled, to_OwnerPane() where a chat line
// goes.
class TKQChessLessonDelivery final : public TKQDeliveryOf<TKQChessLessonRoom>
{
public:
    using TKQDeliveryOf::TKQDeliveryOf;
    // The teacher's lines go plainly into his pane, the others' with their sender into the chat.
    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines& lines) override
    {
        // The choice depends on the sender's id, not on who sits at this machine. The owner's text
        // gets no sender and needs no game type; other lines are built by roomLine and go to the
        // column.
        if (m_room.to_OwnerPane(userid))
            m_room.add_ChatMsgByOwner(TKQChatTexts::get_ShowChatMsg(msg));
        else
            m_room.column()->add_ChatMsg(lines.roomLine(userid, msg, m_room.get_ChessType()));
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines& lines) override
    {
        // Must choose the pane by the same test as the text form, or one person's lines would be
        // split between two places.
        if (m_room.to_OwnerPane(userid))
            m_room.add_ChatMsgByOwner(TKQChatTexts::get_ShowChatMsg(msgid));
        else
            m_room.column()->add_ChatMsg(lines.roomLine(userid, msgid, m_room.get_ChessType()));
    }
    void diagram(const TKQZerinSmcDgm& dgm) override { m_room.rec_UsScmDgm(dgm); }
    // Passed on as an event; the room decides what a new user means for it.
    void userCame(const TKQGoUserInfo& user) override { m_room.user_Entered(user); }
    // Also a teacher the hall no longer lists: the pupils' room loses its owner.
    void userLeft(const QString& usid) override { m_room.user_Left(usid); }
    void notice(const QString& html) override { m_room.add_SysInfo(html); }
    // A lesson is no game.
    bool ownGameRunning() const override { return false; }
    bool gameRunning() const override { return false; }
    void resign() override {}
    // The teacher asks before his lesson ends.
    bool leaveOnClose(bool force) override
    {
        // A pupil gets true at once, forced or not. For the teacher, force false gives the answer
        // of exit_Room_Qry, and force true ends the lesson and gives true.
        if (!m_room.isTeacher())
            return true;
        if (!force)
            return m_room.exit_Room_Qry();
        // Reached only for a teacher with force set, so no question is asked.
        m_room.exit_Room_Frc();
        return true;
    }
    bool leave() override
    {
        m_room.exit_Room_Qry();
        return true;
    }
    void connectionLost() override { m_room.net_ConnectionLost(); }
    QList<QWidget*> windows() const override { return {}; }
};

// Chess counterpart of the Go broadcast adapter; the one difference in its chat is that the game
// type comes from the room.
class TKQChessBocDelivery final : public TKQDeliveryOf<TKQChessBocRoom>
{
public:
    using TKQDeliveryOf::TKQDeliveryOf;
    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines& lines) override
    {
        m_room.add_ChatMsg(lines.roomLine(userid, msg, m_room.get_ChessType()));
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines& lines) override
    {
        m_room.add_ChatMsg(lines.roomLine(userid, msgid, m_room.get_ChessType()));
    }
    // The broadcast form of the diagram call, as in the Go broadcast room.
    void diagram(const TKQZerinSmcDgm& dgm) override { m_room.rec_ScmDgmByUser(dgm); }
    void userCame(const TKQGoUserInfo& user) override { m_room.add_user(user, false); }
    void userLeft(const QString& usid) override { m_room.del_user(usid); }
    void notice(const QString& html) override { m_room.add_ChatMsg(html); }
    // The broadcast's game is nobody's here.
    bool ownGameRunning() const override { return false; }
    bool gameRunning() const override { return false; }
    void resign() override {}
    bool leaveOnClose(bool) override { return true; }
    bool leave() override
    {
        m_room.exit_Room();
        return true;
    }
    void connectionLost() override {}
    QList<QWidget*> windows() const override { return {}; }
};

} // namespace

// The caller receives ownership of the delivery and must keep the room alive while it is in use.
// The same holds for the overloads below.
TKQRoomDeliveryPtr KQRoomDelivery(TFramePlayGoRoom& room)
{
    return std::make_unique<TKQGoPlayDelivery>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TFmGOZRCntGmRm& room)
{
    return std::make_unique<TKQGoContestDelivery>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TFrameSchoolRoom& room)
{
    return std::make_unique<TKQGoTeacherDelivery>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TFrameStudyLookOn& room)
{
    return std::make_unique<TKQGoPupilDelivery>(room);
}

// A recorded lesson gets the leave-only adapter, so chat, users and notices handed to it are
// ignored, unlike in the live lessons above.
TKQRoomDeliveryPtr KQRoomDelivery(TFrameRecordLookOn& room)
{
    return std::make_unique<TKQLeaveOnly<TFrameRecordLookOn>>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TFrameSGFMaker& room)
{
    return std::make_unique<TKQLeaveOnly<TFrameSGFMaker>>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TFMGOQPPc& room)
{
    return std::make_unique<TKQLeaveOnly<TFMGOQPPc>>(room);
}

// Takes the base class, so rooms derived from it need no overload of their own.
TKQRoomDeliveryPtr KQRoomDelivery(TKQGoBocRoomBase& room)
{
    return std::make_unique<TKQGoBocDelivery>(room);
}

// No broadcast adapter despite being opened like a broadcast: this room takes nothing but its
// leave and the common frame settings.
TKQRoomDeliveryPtr KQRoomDelivery(TFmNetBoc& room)
{
    return std::make_unique<TKQLeaveOnly<TFmNetBoc>>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TFrameVitrualGMRoom& room)
{
    return std::make_unique<TKQLeaveOnly<TFrameVitrualGMRoom>>(room);
}

// Lottery and reward rooms both arrive here as their common base.
TKQRoomDeliveryPtr KQRoomDelivery(TKQPrizeRoomBase& room)
{
    return std::make_unique<TKQPrizeDelivery>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TKQChessPlayRoom& room)
{
    return std::make_unique<TKQChessPlayDelivery>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TKQCntGmRoom& room)
{
    return std::make_unique<TKQChessContestDelivery>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TKQChessLessonRoom& room)
{
    return std::make_unique<TKQChessLessonDelivery>(room);
}

// The player, unlike the lesson room above, has no chat or users to serve and is leave-only.
TKQRoomDeliveryPtr KQRoomDelivery(TKQChessLessonPlayer& room)
{
    return std::make_unique<TKQLeaveOnly<TKQChessLessonPlayer>>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TKQChessBocRoom& room)
{
    return std::make_unique<TKQChessBocDelivery>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TKQChessVRGmRoom& room)
{
    return std::make_unique<TKQLeaveOnly<TKQChessVRGmRoom>>(room);
}

TKQRoomDeliveryPtr KQRoomDelivery(TKQChessReviewRoom& room)
{
    return std::make_unique<TKQLeaveOnly<TKQChessReviewRoom>>(room);
}

// Finds the frame's kind by trying the casts in turn, then hands over to the typed overload, so
// the adapter for a kind is still chosen in one place. A prize frame fails the first two casts,
// matches the third and gets TKQPrizeDelivery. A new kind of room made by the Go beans needs a
// test here as well as an overload: the compiler notices a lacking overload, but not a lacking
// test.
TKQRoomDeliveryPtr KQGoBeanRoomDelivery(TKQGoFrameInterface& frame)
{
    // qobject_cast gives null on a mismatch, and it also accepts classes derived from the target,
    // so commentator and audience frames both match here.
    if (auto* boc = qobject_cast<TKQGoBocRoomBase*>(&frame))
        return KQRoomDelivery(*boc);
    if (auto* web = qobject_cast<TFmNetBoc*>(&frame))
        return KQRoomDelivery(*web);
    if (auto* prize = qobject_cast<TKQPrizeRoomBase*>(&frame))
        return KQRoomDelivery(*prize);
    if (auto* relayed = qobject_cast<TFrameVitrualGMRoom*>(&frame))
        return KQRoomDelivery(*relayed);
    // An empty pointer tells the caller that the frame belongs to none of these families; it is
    // not an adapter that ignores calls.
    return nullptr;
}
