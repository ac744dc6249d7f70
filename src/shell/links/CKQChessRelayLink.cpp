/*
 * Takes the server's replies about relayed games to the console of the room they name, with
 * parallel methods for Chinese chess and chess. The replies that create or resume a room open its
 * console when there is none; the others reach only a console already open and are dropped
 * otherwise. No console is remembered here: each reply asks the host for the frame by room number
 * and checks its kind and game.
 */
#include "shell/links/CKQChessRelayLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "ccroom/relayed/CKQFrameCCHSVRGMRm.h"
#include "icroom/relayed/CKQFrameICHSVRGMRm.h"
#include "resources/CKQGOLangDic.h"

namespace {

// The console of the game's chess type, when the frame is one.
template <class Room>
Room* asRoom(TKQGoFrameInterface* f, qint32 chessType)
{
    // A frame of another kind or game counts as no console. If room 12 is a chess console,
    // ccRoom(12) gives null.
    if (!f || f->get_RoomType() != KQRoomKind::Relayed || f->get_ChessType() != chessType)
        return nullptr;
    return qobject_cast<Room*>(f);
}

QString caption(const QString& pattern, qint32 rmid)
{
    // replace changes a string in place, so it works on a copy of the pattern. With room 12, "Room
    // %1%" becomes "Room 12".
    return QString(pattern).replace(QStringLiteral("%1%"), QString::number(rmid));
}

} // namespace

TFrameCCHSVRGMRm* TKQChessRelayLink::ccRoom(qint32 rmid) const
{
    return asRoom<TFrameCCHSVRGMRm>(m_host.roomFrame(rmid), TKQGoFrameInterface::ChessChinese);
}

TFrameICHSVRGMRm* TKQChessRelayLink::icRoom(qint32 rmid) const
{
    return asRoom<TFrameICHSVRGMRm>(m_host.roomFrame(rmid), TKQGoFrameInterface::ChessInternational);
}

template <class Room>
Room* TKQChessRelayLink::open(Room* room, const QString& text)
{
    // Connected before the tab is added, so a title change during openRoomTab already reaches the
    // host. The room is also the context object, so the connection ends with it and the captured
    // pointer is not used after its deletion. Both callbacks capture this link, which must
    // therefore outlive the room.
    QObject::connect(room, &TKQChessVRGmRoom::frameTitleChanged, room, [this, room] { m_host.roomTitleChanged(room); });
    room->onLeaveFullScreen = [this] { m_host.leaveFullScreen(); };
    m_host.openRoomTab(room, text, KQRoomDelivery(*room));
    return room;
}

TFrameCCHSVRGMRm* TKQChessRelayLink::openCC(qint32 rmid)
{
    // A repeated reply for an open room returns its console unchanged, without a second tab or
    // connection.
    if (TFrameCCHSVRGMRm* old = ccRoom(rmid))
        return old;
    return open(new TFrameCCHSVRGMRm(rmid, m_host.roomHost(), m_host.cchsBean()),
                caption(m_host.lang().ROOM_CCVGMRM, rmid));
}

TFrameICHSVRGMRm* TKQChessRelayLink::openIC(qint32 rmid)
{
    if (TFrameICHSVRGMRm* old = icRoom(rmid))
        return old;
    return open(new TFrameICHSVRGMRm(rmid, m_host.roomHost(), m_host.ichsBean()),
                caption(m_host.lang().ROOM_ICVGMRM, rmid));
}

// ---- Chinese chess -------------------------------------------------------------------

void TKQChessRelayLink::dts_CCRspCrtVRGmRm(qint32 rmid)
{
    openCC(rmid);
}

void TKQChessRelayLink::dts_CCRspVRGmCmAgn(const TKQCChsVirtualGameState& st)
{
    // openCC returns either the open console or a new one, so the state needs no null check and is
    // loaded after the tab exists. A console that was already open takes the new state too.
    openCC(st.rmid)->ini_VRGmInfo(st);
}

void TKQChessRelayLink::dts_CCRspUPVRGmInfo(qint32 rmid, bool isok)
{
    if (TFrameCCHSVRGMRm* r = ccRoom(rmid))
        r->dotrs_NRvGmInfo(isok);
}

void TKQChessRelayLink::dts_CCRspVRGmStart(qint32 rmid, bool isok)
{
    if (TFrameCCHSVRGMRm* r = ccRoom(rmid))
        r->dts_NRvGmStart(isok);
}

void TKQChessRelayLink::dts_CCRspVRGmOver(qint32 rmid, bool isok)
{
    if (TFrameCCHSVRGMRm* r = ccRoom(rmid))
        r->dts_NRvGmOver(isok);
}

void TKQChessRelayLink::dts_CCRspVRGmSvQP(qint32 rmid, bool isok)
{
    if (TFrameCCHSVRGMRm* r = ccRoom(rmid))
        r->dts_NRvSvSaveQP(isok);
}

void TKQChessRelayLink::dts_CCRspVRGmAuzhBocUsid(qint32 rmid, const QString& usid)
{
    // This reply carries no result flag, so success is passed as a fixed true.
    if (TFrameCCHSVRGMRm* r = ccRoom(rmid))
        r->dts_NRvAuthBocUser(true, usid);
}

// ---- chess ---------------------------------------------------------------------------

void TKQChessRelayLink::dts_ICRspCrtVRGmRm(qint32 rmid)
{
    openIC(rmid);
}

void TKQChessRelayLink::dts_ICRspVRGmCmAgn(const TKQIChsVirtualGameState& st)
{
    // As in Chinese chess, resuming works with or without an open console, but the state is of the
    // chess type.
    openIC(st.rmid)->ini_VRGmInfo(st);
}

void TKQChessRelayLink::dts_ICRspUPVRGmInfo(qint32 rmid, bool isok)
{
    if (TFrameICHSVRGMRm* r = icRoom(rmid))
        r->dotrs_NRvGmInfo(isok);
}

void TKQChessRelayLink::dts_ICRspVRGmStart(qint32 rmid, bool isok)
{
    if (TFrameICHSVRGMRm* r = icRoom(rmid))
        r->dts_NRvGmStart(isok);
}

void TKQChessRelayLink::dts_ICRspVRGmOver(qint32 rmid, bool isok)
{
    if (TFrameICHSVRGMRm* r = icRoom(rmid))
        r->dts_NRvGmOver(isok);
}

void TKQChessRelayLink::dts_ICRspVRGmSvQP(qint32 rmid, bool isok)
{
    if (TFrameICHSVRGMRm* r = icRoom(rmid))
        r->dts_NRvSvSaveQP(isok);
}

void TKQChessRelayLink::dts_ICRspVRGmAuzhBocUsid(qint32 rmid, const QString& usid)
{
    if (TFrameICHSVRGMRm* r = icRoom(rmid))
        r->dts_NRvAuthBocUser(true, usid);
}
