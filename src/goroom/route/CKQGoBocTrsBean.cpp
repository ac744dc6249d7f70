/*
 * Hands the server's broadcast messages to the room tab they belong to, found by room id through
 * the host. The three messages that carry a whole room open a tab if none exists, fill it with
 * ini_FstSetInfo and bring it to the front. All others act on an open room and are dropped when
 * there is none. Game events reach commentator and audience rooms alike through liveRoom, while
 * the commentator's own steps go to audience rooms alone, except for the diagram, which goes to
 * either.
 */
#include "goroom/route/CKQGoBocTrsBean.h"

#include "goroom/broadcast/CKQGoBocRooms.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

namespace {

// A broadcast game always has 19 lines and no handicap.
KQGO_GAMEINFO gameInfo(const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& wtnick,
                       const QString& wtfaceid, const QString& wtlevel, const QString& gmname, qint32 gmlmtm,
                       qint32 gmlmsec, qint32 gmsecct, const QString& bkyet, const QString& gmotherinfo,
                       const QString& gmresult = QString())
{
    KQGO_GAMEINFO g;
    g.bk_name = bknick;
    g.bk_faceid = bkfaceid;
    g.bk_level = bklevel;
    g.wt_name = wtnick;
    g.wt_faceid = wtfaceid;
    g.wt_level = wtlevel;
    g.gm_name = gmname;
    g.gm_lmttm = gmlmtm;
    g.gm_lmtsec = gmlmsec;
    g.gm_lmtsecct = gmsecct;
    g.gm_bkyet = bkyet;
    g.gm_otherinfo = gmotherinfo;
    // Stays empty for messages that carry no result, namely a newly created commentator room and a
    // change of the game information.
    g.gm_result = gmresult;
    g.gm_road = 19;
    g.gm_hdcap = 0;
    return g;
}

// Finds the frame of a room id and returns it only if its kind and chess type fit; a missing host,
// an unknown id or another sort of room gives null. Room must be the class that belongs to the
// given kind, or the dynamic_cast yields null as well.
template <class Room>
Room* roomOf(TKQRoomHost* host, qint32 rmid, KQRoomKind type)
{
    TKQGoFrameInterface* f = host ? host->get_RoomFrame(rmid) : nullptr;
    if (!f || f->get_RoomType() != type || f->get_ChessType() != TKQGoFrameInterface::ChessGo)
        return nullptr;
    return dynamic_cast<Room*>(f);
}

} // namespace

TFrameBocRoom* TKQGoBocTrsBean::get_GoVRBocRm(qint32 rmid) const
{
    return roomOf<TFrameBocRoom>(m_host, rmid, KQRoomKind::Commentator);
}

TFrameBocLkOnRoom* TKQGoBocTrsBean::get_GoVRBocLkOnRm(qint32 rmid) const
{
    return roomOf<TFrameBocLkOnRoom>(m_host, rmid, KQRoomKind::Audience);
}

TKQGoBocRoomBase* TKQGoBocTrsBean::liveRoom(qint32 rmid) const
{
    // The host returns one frame per id, so at most one of the two lookups succeeds. Null means
    // that no broadcast room with this id is open.
    if (TFrameBocRoom* r = get_GoVRBocRm(rmid))
        return r;
    return get_GoVRBocLkOnRm(rmid);
}

QString TKQGoBocTrsBean::caption(qint32 rmid) const
{
    // Uses m_host unchecked, so callers test it first. The text is copied because replace changes
    // its string in place; for room 12 the marker %1% becomes 12.
    return QString(m_host->LANG_DIC().ROOM_GOBDRM).replace(QStringLiteral("%1%"), QString::number(rmid));
}

void TKQGoBocTrsBean::activate(TKQGoFrameInterface* frame) const
{
    if (m_tabs)
        m_tabs->activate_RoomTab(frame);
}

TFrameBocRoom* TKQGoBocTrsBean::commentatorTab(qint32 rmid)
{
    // An open tab is reused, so a repeated message for the same id refills that room instead of
    // adding a second tab. The host, bean and tabs are needed together only when a new room has to
    // be built.
    if (TFrameBocRoom* r = get_GoVRBocRm(rmid))
        return r;
    if (!m_host || !m_boc || !m_tabs)
        return nullptr;
    auto* room = new TFrameBocRoom(rmid, m_host, m_boc);
    m_tabs->add_RoomTab(room, caption(rmid));
    return room;
}

void TKQGoBocTrsBean::dts_GOCrtVRBocRoom(const TKQGoBocRoom& st)
{
    // The names are bound to the members by position. Reordering members of the same type in the
    // struct would still compile and silently swap values, so this list has to change along with
    // it.
    const auto& [rlyrmid, rmid, bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm, gmlmsec, gmsecct,
                 bkyet, gmotherinfo, gmnowstatus, strec, bklftm, bksct, wtlftm, wtsct, bcsdgmlist] = st;
    TFrameBocRoom* room = commentatorTab(rmid);
    if (!room)
        return;
    // The clock values go in reverse of the message's order: white before black, and the count
    // before the time left. Being plain numbers, they would be accepted by the compiler in the
    // wrong order too.
    room->ini_FstSetInfo(rlyrmid, bcsdgmlist, wtsct, wtlftm, bksct, bklftm, strec, gmnowstatus,
                         gameInfo(bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm, gmlmsec,
                                  gmsecct, bkyet, gmotherinfo));
    activate(room);
}

void TKQGoBocTrsBean::dts_GORspBocMngCnBoc(const TKQGoBocManagerRoom& st)
{
    const auto& [rlyrmid, rmid, bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm, gmlmsec, gmsecct,
                 bkyet, gmotherinfo, gmrstinfo, gmnowstatus, uslist, strec, bklftm, bksct, wtlftm, wtsct, bcsdgmlist] =
        st;
    TFrameBocRoom* room = commentatorTab(rmid);
    if (!room)
        return;
    // Unlike a newly created room, this message also brings a game result, which is passed on as
    // the last argument of gameInfo.
    room->ini_FstSetInfo(rlyrmid, bcsdgmlist, wtsct, wtlftm, bksct, bklftm, strec, gmnowstatus,
                         gameInfo(bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm, gmlmsec,
                                  gmsecct, bkyet, gmotherinfo, gmrstinfo));
    // The user list is not part of ini_FstSetInfo for a commentator room, so it is added once the
    // room has been filled.
    room->add_userList(uslist);
    activate(room);
}

void TKQGoBocTrsBean::dts_GOCrtVRBocLkOnRoom(const TKQGoBocAudienceRoom& st)
{
    const auto& [rlyrmid, rmid, bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm, gmlmsec, gmsecct,
                 bkyet, gmotherinfo, gmrstinfo, gmnowstatus, bcmngid, bcmngnick, bcmnglevel, bcmngmod, bcmngstidx,
                 bcstlist, mkrecd, uslist, strec, bklftm, bksct, wtlftm, wtsct, bcsdgmlist] = st;
    TFrameBocLkOnRoom* room = get_GoVRBocLkOnRm(rmid);
    // Building the room needs host, bean and tabs, but a room already open is refilled without
    // them. The tab is added before the room is filled, and activated only at the end.
    if (!room) {
        if (!m_host || !m_boc || !m_tabs)
            return;
        room = new TFrameBocLkOnRoom(rmid, m_host, m_boc);
        m_tabs->add_RoomTab(room, caption(rmid));
    }
    // Here the user list goes in with the first call, together with the commentator's data: id,
    // name, level, mode, step index and own stones. As in the commentator room, white's clock
    // comes before black's.
    room->ini_FstSetInfo(rlyrmid, mkrecd, bcstlist, bcmngstidx, bcmngmod, bcmnglevel, bcmngnick, bcmngid, uslist,
                         bcsdgmlist, wtsct, wtlftm, bksct, bklftm, strec, gmnowstatus,
                         gameInfo(bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm, gmlmsec,
                                  gmsecct, bkyet, gmotherinfo, gmrstinfo));
    activate(room);
}

void TKQGoBocTrsBean::dts_GORspBOCGmInfoChange(const TKQGoBocGameInfo& st)
{
    const auto& [rmid, bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm, gmlmsec, gmsecct, bkyet,
                 gmotherinfo] = st;
    // Never opens a tab. The message has no result field, so the room receives an empty gm_result
    // with the new information.
    if (TKQGoBocRoomBase* r = liveRoom(rmid))
        r->ntRc_GmInfoChg(gameInfo(bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm, gmlmsec,
                                   gmsecct, bkyet, gmotherinfo));
}

void TKQGoBocTrsBean::dts_GORspBOCGmStart(qint32 rmid)
{
    if (TKQGoBocRoomBase* r = liveRoom(rmid))
        r->ntRc_GmStart();
}

void TKQGoBocTrsBean::dts_GORspBOCGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 bklftm,
                                         qint32 bksct, qint32 wtlftm, qint32 wtsct)
{
    // The room takes white's clock first and the colour last, while the message has the colour
    // first and then black's clock. Only the position is kept.
    if (TKQGoBocRoomBase* r = liveRoom(rmid))
        r->ntRc_GmGoSt(posx, posy, wtsct, wtlftm, bksct, bklftm, stcol);
}

void TKQGoBocTrsBean::dts_GORspBOCRegtOne(qint32 rmid)
{
    if (TKQGoBocRoomBase* r = liveRoom(rmid))
        r->ntRc_GmRegretOne();
}

void TKQGoBocTrsBean::dts_GORspBOCPassOne(qint32 rmid)
{
    if (TKQGoBocRoomBase* r = liveRoom(rmid))
        r->ntRc_GmPassOne();
}

void TKQGoBocTrsBean::dts_GORspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo)
{
    if (TKQGoBocRoomBase* r = liveRoom(rmid))
        r->ntRc_GmOver(gmrst, gmotherinfo);
}

void TKQGoBocTrsBean::dts_GORspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx)
{
    // From here on a commentator's tab with this id is passed over: get_GoVRBocLkOnRm accepts
    // audience rooms only.
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_ChgMngMode(nowsts, stidx);
}

void TKQGoBocTrsBean::dts_GORspBOCMngGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol)
{
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_GoStone(posx, posy, stcol);
}

void TKQGoBocTrsBean::dts_GORspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, QChar admk)
{
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_AddMark(posx, posy, admk);
}

void TKQGoBocTrsBean::dts_GORspBOCMngClrMark(qint32 rmid)
{
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_ClrMark();
}

void TKQGoBocTrsBean::dts_GORspBOCMngBkOne(qint32 rmid, qint32 stidx)
{
    // The step index comes from the server and is passed on unchanged, here and in the other
    // navigation messages; nothing is counted in this class.
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_Pres(stidx);
}

void TKQGoBocTrsBean::dts_GORspBOCMngBk5(qint32 rmid, qint32 stidx)
{
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_Pres5(stidx);
}

void TKQGoBocTrsBean::dts_GORspBOCMngBkSt(qint32 rmid)
{
    // Going back to the start needs no index, so the message carries none.
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_Start();
}

void TKQGoBocTrsBean::dts_GORspBOCMngGNOne(qint32 rmid, qint32 stidx)
{
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_Next(stidx);
}

void TKQGoBocTrsBean::dts_GORspBOCMngGN5(qint32 rmid, qint32 stidx)
{
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_Next5(stidx);
}

void TKQGoBocTrsBean::dts_GORspBOCMngGNLst(qint32 rmid, qint32 stidx)
{
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_End(stidx);
}

void TKQGoBocTrsBean::dts_GORspBOCMngJump(qint32 rmid, qint32 stidx)
{
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_ToNum(stidx);
}

void TKQGoBocTrsBean::dts_GORspBOCMngScmDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo)
{
    // The one commentator message that goes through liveRoom, so a commentator room receives the
    // diagram as well.
    if (TKQGoBocRoomBase* r = liveRoom(rmid))
        r->rec_ScmDgmByBoc(sminfo);
}

void TKQGoBocTrsBean::dts_GORspBOCMngMtExtRm(qint32 rmid)
{
    // Leaving with the broadcast paused and ending it for good are separate messages with separate
    // room calls; the tab itself is not closed here in either case.
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_extRmBocPause();
}

void TKQGoBocTrsBean::dts_GORspBOCMngDelExtRm(qint32 rmid)
{
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_extRmBocOver();
}

void TKQGoBocTrsBean::dts_GORspBOCMngCnBocLkOn(qint32 rmid, const QString& usid)
{
    // The user id is handed on as received, without a comparison with the commentator the room was
    // opened with.
    if (TFrameBocLkOnRoom* r = get_GoVRBocLkOnRm(rmid))
        r->ntRc_BC_UsCminCtnMng(usid);
}
