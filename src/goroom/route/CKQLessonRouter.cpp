/*
 * Routes lesson messages to the teacher's room and the pupils' rooms. Creation messages open a
 * room through m_tabs and fill it step by step or from a complete state; the later board messages
 * find a pupil's room by number through pupil() and pass on one operation each. The order of the
 * filling steps matters, because the record or board size has to be in place before moves, stones
 * and marks are applied to it. A room that cannot be found or opened makes the message a no-op.
 */
#include "goroom/route/CKQLessonRouter.h"

// Both the room type and the class must fit, so a board message carrying the number of a teacher's
// room or a game room has no effect.
TFrameStudyLookOn* TKQLessonRouter::pupil(qint32 rmid) const
{
    TKQGoFrameInterface* f = m_tabs.find_Room(rmid);
    if (!f || f->get_RoomType() != KQRoomKind::PupilLesson)
        return nullptr;
    return dynamic_cast<TFrameStudyLookOn*>(f);
}

void TKQLessonRouter::dotrs_CrtSchoolRoom(qint32 roomid, bool issound)
{
    // A fresh room starts with just the local user in it; the overload below restores a lesson
    // already under way instead.
    if (TFrameSchoolRoom* r = m_tabs.open_SchoolRoom(roomid)) {
        r->set_IsSound(issound);
        r->add_user(m_host.USER_INFO());
    }
}

void TKQLessonRouter::dotrs_CrtSchoolRoom(const TKQGoLessonRoomState& st)
{
    const auto& [roomid, issound, bdsz, candgm, canhnd, sclsts, sgfstring, sdindex, uslist, ushndlst, strecd, mkrecd,
                 stdystlist, stdymklist] = st;
    // After issound the arguments run in exactly the reverse order of the struct, from stdymklist
    // back to bdsz. The stone lists and mark lists come in pairs, so a swap within a pair is easy
    // to miss.
    if (TFrameSchoolRoom* r = m_tabs.open_SchoolRoom(roomid))
        r->ini_AllRmInfo(issound, stdymklist, stdystlist, mkrecd, strecd, ushndlst, uslist, sdindex, sgfstring, sclsts,
                         canhnd, candgm, bdsz);
}

void TKQLessonRouter::dotrs_SclLkOnRmGoStone(qint32 rmid, qint32 x, qint32 y, qint32 col)
{
    if (auto* r = pupil(rmid))
        r->net_AddStone(x, y, col);
}

void TKQLessonRouter::dotrs_SclLkOnRmGoMark(qint32 rmid, qint32 x, qint32 y, QChar chr)
{
    if (auto* r = pupil(rmid))
        r->net_AddMark(x, y, chr);
}

// Generates one handler for each board message that carries nothing but the room number. The
// operation must be a member of TFrameStudyLookOn callable without arguments.
#define KQ_LESSON_ROUTE(name, op)                                                                                      \
    void TKQLessonRouter::name(qint32 rmid)                                                                            \
    {                                                                                                                  \
        if (auto* r = pupil(rmid))                                                                                     \
            r->op();                                                                                                   \
    }
// Expands to a handler that, for room 7, calls net_ClrMarks on pupil room 7 or does nothing if
// there is none.
KQ_LESSON_ROUTE(dotrs_SclLkOnRmClrMark, net_ClrMarks)
KQ_LESSON_ROUTE(dotrs_SclLkOnRmGoPres, net_GoPres)
KQ_LESSON_ROUTE(dotrs_SclLkOnRmGoPres5, net_GoPres5)
KQ_LESSON_ROUTE(dotrs_SclLkOnRmGoStart, net_GoStart)
KQ_LESSON_ROUTE(dotrs_SclLkOnRmGoNext, net_GoNext)
KQ_LESSON_ROUTE(dotrs_SclLkOnRmGoNext5, net_GoNext5)
KQ_LESSON_ROUTE(dotrs_SclLkOnRmClrSGF, net_ClrSGF)
KQ_LESSON_ROUTE(dotrs_SclLkOnRmBgPlay, net_SetStudyPlay)
KQ_LESSON_ROUTE(dotrs_SclLkOnRmEndPlay, net_SetStudyOnly)
#undef KQ_LESSON_ROUTE

void TKQLessonRouter::dotrs_SclLkOnRmGoJump(qint32 rmid, qint32 stnum)
{
    if (auto* r = pupil(rmid))
        r->net_GoJump(stnum);
}

void TKQLessonRouter::dotrs_SclLkOnRmRBdSz(qint32 rmid, qint32 bdsz)
{
    if (auto* r = pupil(rmid))
        r->net_ResetBDSize(bdsz);
}

void TKQLessonRouter::dotrs_SclLkOnRmLoadSGF(qint32 rmid, const QString& sgfstring)
{
    if (auto* r = pupil(rmid))
        r->net_LoadSGFString(sgfstring);
}

void TKQLessonRouter::dotrs_CmUserToSCLRM(qint32 roomid, const QString& usid, qint32 usport)
{
    TKQGoFrameInterface* f = m_tabs.find_Room(roomid);
    // This is the one message here that looks up an existing teacher's room, so it makes its own
    // type test in place of pupil().
    auto* r = f && f->get_RoomType() == KQRoomKind::TeacherLesson ? dynamic_cast<TFrameSchoolRoom*>(f) : nullptr;
    const TKQGoUserInfo* u = m_host.user_Find(usid);
    // Both are needed: the room takes the full user record, so a user id the host does not know is
    // not added.
    if (r && u)
        r->add_userByIP(*u, usport);
}

// The common start of the step-by-step overloads: owner, port and sound are set, then the local
// user and the listed users are added. The board is left to the caller, which must test for null.
TFrameStudyLookOn* TKQLessonRouter::open_Pupil(qint32 roomid, bool issound, const QString& user_room, qint32 usport,
                                               const QStringList& uslist)
{
    TFrameStudyLookOn* r = m_tabs.open_StudyLookOnRoom(roomid);
    if (!r)
        return nullptr;
    r->set_UserRoomOwner(user_room);
    r->set_UserPortRoomOwner(usport);
    r->set_IsSound(issound);
    r->add_user(m_host.USER_INFO());
    r->add_userList(uslist);
    return r;
}

// A negative index stands for the position before the first move: -1 goes to the start, while 0
// and above are passed to net_GoJump, for example 12 as net_GoJump(12).
void TKQLessonRouter::at_Move(TFrameStudyLookOn& r, qint32 sdindex)
{
    if (sdindex < 0)
        r.net_GoStart();
    else
        r.net_GoJump(sdindex);
}

void TKQLessonRouter::dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, const QString& sgfstring,
                                             const QString& user_room, qint32 usport, const QStringList& uslist,
                                             qint32 sdindex)
{
    if (TFrameStudyLookOn* r = open_Pupil(roomid, issound, user_room, usport, uslist)) {
        // The record is loaded before the jump, as sdindex refers to a position within it.
        r->net_LoadSGFString(sgfstring);
        at_Move(*r, sdindex);
    }
}

void TKQLessonRouter::dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, const QString& sgfstring,
                                             const QString& user_room, qint32 usport, const QStringList& uslist,
                                             qint32 sdindex, const QList<TKQGoStone>& strecd,
                                             const QList<Stone_Mark>& mkrecd)
{
    if (TFrameStudyLookOn* r = open_Pupil(roomid, issound, user_room, usport, uslist)) {
        r->net_LoadSGFString(sgfstring);
        at_Move(*r, sdindex);
        // Play mode is switched on once the record stands at its position; the extra stones and
        // marks are then added on top of that position.
        r->net_SetStudyPlay();
        r->add_StoneList(strecd);
        r->add_MarkList(mkrecd);
    }
}

void TKQLessonRouter::dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, qint32 bdsize, const QString& user_room,
                                             qint32 usport, const QStringList& uslist, const QList<TKQGoStone>& strecd,
                                             const QList<Stone_Mark>& mkrecd)
{
    if (TFrameStudyLookOn* r = open_Pupil(roomid, issound, user_room, usport, uslist)) {
        // There is no record in this variant, so the board size comes from the message and is set
        // before any stone is placed.
        r->net_ResetBDSize(bdsize);
        r->add_StoneList(strecd);
        r->add_MarkList(mkrecd);
    }
}

void TKQLessonRouter::dotrs_CrtStudyLookOnRM(const TKQGoPupilStudyRoom& st)
{
    const auto& [roomid, issound, bdsize, user_room, usport, uslist, strecd, stdystlist, mkrecd, stdymklist] = st;
    if (TFrameStudyLookOn* r = open_Pupil(roomid, issound, user_room, usport, uslist)) {
        r->net_ResetBDSize(bdsize);
        r->add_StoneList(strecd);
        r->add_MarkList(mkrecd);
        // The switch separates two layers: strecd and mkrecd go in before it, stdystlist and
        // stdymklist after it. Moving the call would put one pair of lists into the wrong mode.
        r->net_SetStudyPlay();
        r->add_StoneList(stdystlist);
        r->add_MarkList(stdymklist);
    }
}

void TKQLessonRouter::dotrs_CrtStudyLookOnRM(const TKQGoPupilRoomState& st)
{
    const auto& [roomid, issound, ownid, ownnick, bdsz, micuserid, disnettm, candgm, canhnd, sclsts, sgfstring, sdindex,
                 uslist, ushndlst, strecd, mkrecd, stdystlist, stdymklist] = st;
    // The complete state goes in with one call, so open_Pupil and its separate steps are not used.
    // Here the arguments follow the struct's order, unlike in the teacher's room.
    if (TFrameStudyLookOn* r = m_tabs.open_StudyLookOnRoom(roomid))
        r->ini_AllRmInfo(issound, ownid, ownnick, bdsz, micuserid, disnettm, candgm, canhnd, sclsts, sgfstring, sdindex,
                         uslist, ushndlst, strecd, mkrecd, stdystlist, stdymklist);
}

void TKQLessonRouter::doNt_Rec_SoundData(qint32 rmid, const QByteArray& sddata)
{
    // Selected by the voice interface and not by room type, so any room that implements it can
    // play the sound. The cast also covers a room that was not found, since null stays null.
    if (auto* room = dynamic_cast<IKQRoomVoice*>(m_tabs.find_Room(rmid)))
        room->doSclRm_PlaySd(sddata);
}
