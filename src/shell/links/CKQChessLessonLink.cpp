/*
 * Opens the chess lesson rooms and carries lesson traffic between them, the main window and the
 * games' beans. Messages that open or restore a lesson go through openLesson, teach or learn,
 * which share open and are instantiated with the room class of each game. Relayed operations go
 * through relay, which finds the room by number and chess type. In the other direction the rooms
 * call the scl functions, which pass the work to the host or, for sclSendOp, to a bean. No list of
 * rooms is kept here: each lookup asks the host again.
 */
#include "shell/links/CKQChessLessonLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/lesson/CKQFrameCCHSSclRooms.h"
#include "core/CKQGoUserInfo.h"
#include "icroom/lesson/CKQFrameICHSSclRooms.h"
#include "lobby/CKQChatTexts.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQGuarded.h"
#include "shell/links/CKQVoiceRelay.h"

TKQChessLessonLink::TKQChessLessonLink(IKQChessLessonLinkHost& host) : m_host(host) {}

QStringList TKQChessLessonLink::nums(std::initializer_list<qint32> v)
{
    QStringList r;
    for (qint32 n : v)
        r << QString::number(n);
    return r;
}

// Gives null for a number with no frame, for a frame that is no chess lesson room and for a lesson
// room of the other game, so a message of one game can't act on a room of the other.
TKQChessLessonRoom* TKQChessLessonLink::room(qint32 rmid, qint32 chesstype) const
{
    auto* r = dynamic_cast<TKQChessLessonRoom*>(m_host.roomFrame(rmid));
    return r && r->get_ChessType() == chesstype ? r : nullptr;
}

void TKQChessLessonLink::play_UdpVoice(const QByteArray& data)
{
    // A datagram in which the relay counts no voice frame is dropped before a room is searched
    // for.
    if (TKQVoiceRelay::frameCount(qint32(data.size())) == 0)
        return;
    // The datagram is played without a room number, so the first lesson room in the host's list
    // takes it and the search ends there.
    for (TKQGoFrameInterface* f : m_host.allRoomFrames())
        if (auto* r = dynamic_cast<TKQChessLessonRoom*>(f)) {
            KQGuarded("room voice lost", [&] { r->doSclRm_PlaySd(data); });
            return;
        }
}

void TKQChessLessonLink::relay(qint32 chesstype, qint32 rmid, KQScl::Op op, const QStringList& values)
{
    // The teacher's own room takes no relayed operation, even when number and game match.
    TKQChessLessonRoom* r = room(rmid, chesstype);
    if (r && !r->isTeacher())
        r->NtRec_Op(op, values);
}

void TKQChessLessonLink::lesson_Step(qint32 chesstype, qint32 rmid, const QStringList& values)
{
    relay(chesstype, rmid, KQScl::Op::GOSTEP, values);
}

template <class Room>
Room* TKQChessLessonLink::open(qint32 rmid)
{
    // A repeated entry message gets the room that is already open, so no second tab appears and
    // the recording host isn't set again.
    if (auto* old = dynamic_cast<Room*>(m_host.roomFrame(rmid)))
        return old;
    const TKQGOLangDic& l = m_host.lang();
    auto* r = new Room(rmid, *this, m_host.resources());
    // The teacher's room records (a pupil's room takes no recording host).
    r->set_RecordingHost(m_host.recordingHost());
    m_host.openRoomTab(r, QString::number(rmid) + l.USPOS_ROOMHD + l.USPOS_RMCLASS, KQRoomDelivery(*r));
    return r;
}

// ---- the rooms' host ---------------------------------------------------------------------

const TKQGOLangDic& TKQChessLessonLink::sclLang() const
{
    return m_host.lang();
}

void TKQChessLessonLink::sclSendOp(qint32 chesstype, KQScl::Op op, qint32 rmid, const QStringList& values)
{
    // Any type other than ChessInternational goes to the Chinese chess bean; without a bean the
    // operation is dropped.
    if (chesstype == TKQGoFrameInterface::ChessInternational) {
        if (TKQIChsTrsBean* b = KQIChsTrsBean())
            b->dts_IChsSclApp(op, rmid, values);
    } else if (TKQCChsTrsBean* b = KQCChsTrsBean()) {
        b->dts_CChsSclApp(op, rmid, values);
    }
}

QString TKQChessLessonLink::sclOpenRecordFile(qint32 chesstype)
{
    return m_host.openRecordFile(chesstype);
}

void TKQChessLessonLink::sclServerRecords(qint32 chesstype, qint32 rmid)
{
    m_host.showServerRecords(chesstype, rmid);
}

void TKQChessLessonLink::sclStudyDialog(qint32 chesstype, qint32 rmid, const QString& record, bool candgm)
{
    m_host.showStudyDialog(chesstype, rmid, record, candgm);
}

void TKQChessLessonLink::sclDiagramDialog(qint32 chesstype, qint32 rmid, const TKQZerinSmcDgm& dgm, bool candgm)
{
    m_host.showDiagramDialog(chesstype, rmid, dgm, candgm);
}

void TKQChessLessonLink::sclSaveRecord(qint32 chesstype, const QString& record)
{
    m_host.saveRecord(chesstype, record);
}

bool TKQChessLessonLink::sclAsk(const QString& text, qint32 seconds)
{
    return m_host.ask(text, seconds);
}

void TKQChessLessonLink::sclLeave(qint32 rmid)
{
    m_host.closeRoom(rmid);
}

void TKQChessLessonLink::sclCaption()
{
    m_host.updateCaption();
}

TKQLessonVoiceKit TKQChessLessonLink::sclVoiceKit() const
{
    // The kit is a copy, so putting in other devices leaves the host's own kit as it was.
    TKQLessonVoiceKit kit = m_host.voiceKit();
    if (m_devices)
        kit.devices = m_devices;
    return kit;
}

// ---- both games ------------------------------------------------------------------------

template <class Room>
void TKQChessLessonLink::openLesson(qint32 rmid, bool issound)
{
    if (const TKQGoUserInfo* self = m_host.ownUser()) {
        auto* r = open<Room>(rmid);
        r->open_Lesson(*self);
        r->set_IsSound(issound);
    }
}

template <class Room, class State>
void TKQChessLessonLink::teach(const State& st, qint32 chesstype)
{
    // The names bind by position: they must follow the fields of the state in order and number,
    // and two fields of one type swapped there would compile unnoticed.
    const auto& [roomid, issound, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst, addstlist, admklist,
                 stplaymvlist, ststdymvlist, stdymklist] = st;
    if (const TKQGoUserInfo* self = m_host.ownUser())
        open<Room>(roomid)->ini_AllRmInfo(*self, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst, addstlist,
                                          admklist, stplaymvlist, ststdymvlist, stdymklist);
    // Looked up again because open is skipped without an own user; a room that is already open
    // still gets its sound setting.
    if (TKQChessLessonRoom* r = room(roomid, chesstype))
        r->set_IsSound(issound);
}

template <class Room, class State>
void TKQChessLessonLink::learn(const State& st, qint32 chesstype)
{
    const auto& [rmid, issound, owner_id, owner_nick, owner_level, micuserid, disnettm, candgm, canhnd, rmmode, qpinfo,
                 nowstpidx, uslist, ushndlst, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist] = st;
    // Must be read before open runs, as the room exists afterwards in either case. It keeps a
    // pupil who enters a room that is still open from getting the hall's text a second time.
    const bool opened = dynamic_cast<Room*>(m_host.roomFrame(rmid)) == nullptr;
    if (const TKQGoUserInfo* self = m_host.ownUser())
        open<Room>(rmid)->NtRec_IniRmInfo(*self, owner_id, micuserid, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist,
                                          ushndlst, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
    if (TKQChessLessonRoom* r = room(rmid, chesstype)) {
        r->enter_Owner(owner_nick, disnettm);
        r->set_IsSound(issound);
        // A room opened now shows the hall's text of the room in the teacher's pane.
        if (const QString text = m_host.hallRoomText(rmid).trimmed(); opened && !text.isEmpty())
            r->add_ChatMsgByOwner(TKQChatTexts::get_ShowChatMsg(text));
    }
}

void TKQChessLessonLink::dotrs_CChsCrtSCLRm(qint32 roomid, bool issound)
{
    openLesson<TFrameCCHSSCLRm>(roomid, issound);
}

void TKQChessLessonLink::dotrs_CChsCrtSCLRm(const TKQCChsLessonRoomState& st)
{
    teach<TFrameCCHSSCLRm>(st, TKQGoFrameInterface::ChessChinese);
}

void TKQChessLessonLink::dts_CChsSclRspCMIN(const TKQCChsPupilRoomState& st)
{
    learn<TFrameCCHSSclLkOnRm>(st, TKQGoFrameInterface::ChessChinese);
}

void TKQChessLessonLink::dotrs_IChsCrtSCLRm(qint32 roomid, bool issound)
{
    openLesson<TFrameICHSSCLRm>(roomid, issound);
}

void TKQChessLessonLink::dotrs_IChsCrtSCLRm(const TKQIChsLessonRoomState& st)
{
    teach<TFrameICHSSCLRm>(st, TKQGoFrameInterface::ChessInternational);
}

void TKQChessLessonLink::dts_IChsSclRspCMIN(const TKQIChsPupilRoomState& st)
{
    learn<TFrameICHSSclLkOnRm>(st, TKQGoFrameInterface::ChessInternational);
}
