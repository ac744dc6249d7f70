#include "shell/links/CKQChessBocLink.h"
#include "shell/links/CKQRoomDeliveries.h"

#include "ccroom/broadcast/CKQCCBocRooms.h"
#include "icroom/broadcast/CKQICBocRooms.h"
#include "shell/links/CKQGuarded.h"

namespace {

// The live game's information of a room state (the first side red in Chinese chess,
// white in chess).
template <class St>
TKQChessBocGameInfo gameInfo(const St& st, const QString& result = QString())
{
    TKQChessBocGameInfo g;
    g.firstNick = st.fstnick;
    g.firstFace = st.fstfaceid;
    g.firstLevel = st.fstlevel;
    g.secondNick = st.bknick;
    g.secondFace = st.bkfaceid;
    g.secondLevel = st.bklevel;
    g.gameName = st.gmname;
    g.limitTime = st.gmlmtm;
    g.stepTime = st.gmstptm;
    g.periodSeconds = st.gmlmsec;
    g.periodCount = st.gmsecct;
    g.otherInfo = st.gmotherinfo;
    g.result = result;
    return g;
}

// A live message to the commentator's room when it is open here, else to the audience room.
template <class C, class A, class F>
void live(C* commentator, A* audience, F call)
{
    switch (KQBocRules::liveRoute(commentator != nullptr, audience != nullptr)) {
    case KQBocRules::LiveRoute::Commentator:
        call(*commentator);
        break;
    case KQBocRules::LiveRoute::Audience:
        call(*audience);
        break;
    case KQBocRules::LiveRoute::Drop:
        break;
    }
}

template <class A>
void relayStep(A* r, KQChessRecordPane::Nav n, qint32 stidx)
{
    if (r)
        r->ntRc_BC_Step(n, stidx);
}

} // namespace

template <class Room>
Room* TKQChessBocLink::find(qint32 rmid) const
{
    TKQGoFrameInterface* f = m_host.bocRoomFrame(rmid);
    return f && f->get_ChessType() == Room::Game::Chess && f->get_RoomType() == Room::RoomType ? dynamic_cast<Room*>(f)
                                                                                               : nullptr;
}

TFmCCVRBocRm* TKQChessBocLink::ccCommentatorRoom(qint32 rmid) const
{
    return find<TFmCCVRBocRm>(rmid);
}

TFmCCVRBocLKOnRm* TKQChessBocLink::ccAudienceRoom(qint32 rmid) const
{
    return find<TFmCCVRBocLKOnRm>(rmid);
}

TFmICVRBocRm* TKQChessBocLink::icCommentatorRoom(qint32 rmid) const
{
    return find<TFmICVRBocRm>(rmid);
}

TFmICVRBocLKOnRm* TKQChessBocLink::icAudienceRoom(qint32 rmid) const
{
    return find<TFmICVRBocLKOnRm>(rmid);
}

TKQChessBocRoom* TKQChessBocLink::anyRoom(qint32 rmid) const
{
    for (TKQChessBocRoom* r : std::initializer_list<TKQChessBocRoom*>{ccCommentatorRoom(rmid), ccAudienceRoom(rmid),
                                                                      icCommentatorRoom(rmid), icAudienceRoom(rmid)})
        if (r)
            return r;
    return nullptr;
}

void TKQChessBocLink::columnUserMenu(qint32 rmid, const QString& usid, const QPoint& at)
{
    if (!anyRoom(rmid)) {
        m_host.columnUserMenu(rmid, usid, at);
        return;
    }
    const TKQGoUserInfo& own = columnOwnUser();
    const TKQGoUserInfo* target = own.user_id == usid ? &own : columnHallUser(usid);
    m_host.bocUserMenu(
        TKQBocUserMenu::forUser(rmid, usid, &own, target, m_host.bocIsFriend(usid), m_host.bocIsBlocked(usid)), at);
}

void TKQChessBocLink::columnShowDiagram(qint32 rmid, const QString& dgmid)
{
    if (TKQChessBocRoom* room = anyRoom(rmid))
        room->open_BocDiagram(dgmid);
    else
        m_host.columnShowDiagram(rmid, dgmid);
}

// ---- the rooms' openings -----------------------------------------------------------------

// The open room of rmid, or a new one; it takes its entry state, and a new one its tab.
template <class Room, class Init>
void TKQChessBocLink::openRoom(qint32 rmid, Init init)
{
    Room* room = find<Room>(rmid);
    const bool fresh = !room;
    if (fresh)
        room = new Room(rmid, *this);
    init(*room);
    if (fresh) {
        QString cap = Room::Game::roomCaption(columnLang());
        cap.replace(QStringLiteral("%1%"), QString::number(rmid));
        m_host.bocAddRoomTab(room, cap, KQRoomDelivery(*room));
    }
}

namespace {

template <class Room, class St>
void initCommentator(Room& room, const St& st, const QString& result = QString())
{
    room.ini_FstSetInfo(st.rlyrmid, gameInfo(st, result), st.gmnowstatus, st.strec, st.bcsdgmlist);
}

template <class Room, class St>
void initAudience(Room& room, const St& st)
{
    room.ini_FstSetInfo(st.rlyrmid, gameInfo(st, st.gmrstinfo), st.gmnowstatus, st.strec, st.bcsdgmlist, st.uslist,
                        st.bcmngid, st.bcmngmod, st.bcmngstidx, st.bcstlist, st.mkrecd);
}

} // namespace

void TKQChessBocLink::dts_CCCrtVRBocRoom(const TKQCChsBocRoom& st)
{
    openRoom<TFmCCVRBocRm>(st.rmid, [&](TFmCCVRBocRm& room) { initCommentator(room, st); });
}

void TKQChessBocLink::dts_CCRspBocMngCnBoc(const TKQCChsBocManagerRoom& st)
{
    openRoom<TFmCCVRBocRm>(st.rmid, [&](TFmCCVRBocRm& room) {
        initCommentator(room, st, st.gmrstinfo);
        room.add_userList(st.uslist);
    });
}

void TKQChessBocLink::dts_CCCrtVRBocLkOnRoom(const TKQCChsBocAudienceRoom& st)
{
    openRoom<TFmCCVRBocLKOnRm>(st.rmid, [&](TFmCCVRBocLKOnRm& room) { initAudience(room, st); });
}

void TKQChessBocLink::dts_ICCrtVRBocRoom(const TKQIChsBocRoom& st)
{
    openRoom<TFmICVRBocRm>(st.rmid, [&](TFmICVRBocRm& room) { initCommentator(room, st); });
}

void TKQChessBocLink::dts_ICRspBocMngCnBoc(const TKQIChsBocManagerRoom& st)
{
    openRoom<TFmICVRBocRm>(st.rmid, [&](TFmICVRBocRm& room) {
        initCommentator(room, st, st.gmrstinfo);
        room.add_userList(st.uslist);
    });
}

void TKQChessBocLink::dts_ICCrtVRBocLkOnRoom(const TKQIChsBocAudienceRoom& st)
{
    openRoom<TFmICVRBocLKOnRm>(st.rmid, [&](TFmICVRBocLKOnRm& room) { initAudience(room, st); });
}

// ---- the live game: the commentator's room when it is open here, else the audience room ----

#define KQ_CC_LIVE(rmid, call) live(ccCommentatorRoom(rmid), ccAudienceRoom(rmid), [&](auto& r) { r.call; })
#define KQ_IC_LIVE(rmid, call) live(icCommentatorRoom(rmid), icAudienceRoom(rmid), [&](auto& r) { r.call; })

void TKQChessBocLink::dts_CCRspBOCGmInfoChange(const TKQCChsBocGameInfo& st)
{
    KQ_CC_LIVE(st.rmid, ntRc_GmInfoChg(gameInfo(st)));
}

void TKQChessBocLink::dts_CCRspBOCGmStart(qint32 rmid)
{
    KQ_CC_LIVE(rmid, ntRc_GmStart());
}

void TKQChessBocLink::dts_CCRspBOCRegtOne(qint32 rmid)
{
    KQ_CC_LIVE(rmid, ntRc_GmRegretOne());
}

void TKQChessBocLink::dts_CCRspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo)
{
    KQ_CC_LIVE(rmid, ntRc_GmOver(gmrst, gmotherinfo));
}

void TKQChessBocLink::ccLiveMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    KQ_CC_LIVE(rmid, ntRc_GmGoSt(srcx, srcy, dstx, dsty));
}

void TKQChessBocLink::dts_CCRspBOCMngScmDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo)
{
    KQ_CC_LIVE(rmid, rec_ScmDgmByBoc(sminfo));
}

void TKQChessBocLink::dts_ICRspBOCGmInfoChange(const TKQIChsBocGameInfo& st)
{
    KQ_IC_LIVE(st.rmid, ntRc_GmInfoChg(gameInfo(st)));
}

void TKQChessBocLink::dts_ICRspBOCGmStart(qint32 rmid)
{
    KQ_IC_LIVE(rmid, ntRc_GmStart());
}

void TKQChessBocLink::dts_ICRspBOCRegtOne(qint32 rmid)
{
    KQ_IC_LIVE(rmid, ntRc_GmRegretOne());
}

void TKQChessBocLink::dts_ICRspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo)
{
    KQ_IC_LIVE(rmid, ntRc_GmOver(gmrst, gmotherinfo));
}

void TKQChessBocLink::icLiveMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 code)
{
    KQ_IC_LIVE(rmid, ntRc_GmGoSt(srcx, srcy, dstx, dsty, code));
}

void TKQChessBocLink::dts_ICRspBOCMngScmDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo)
{
    KQ_IC_LIVE(rmid, rec_ScmDgmByBoc(sminfo));
}

#undef KQ_CC_LIVE
#undef KQ_IC_LIVE

// ---- the commentator's relayed steps (audience rooms) -----------------------------------------

#define KQ_AUDIENCE(find, rmid, call)                                                                                  \
    if (auto* r = find(rmid))                                                                                          \
    r->call

void TKQChessBocLink::ccStudyMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    KQ_AUDIENCE(ccAudienceRoom, rmid, ntRc_BC_GoStone(srcx, srcy, dstx, dsty));
}

void TKQChessBocLink::icStudyMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 code)
{
    KQ_AUDIENCE(icAudienceRoom, rmid, ntRc_BC_GoStone(srcx, srcy, dstx, dsty, code));
}

// Both games' relayed steps alike; the jump is never sent by a commentator's board, and the
// audience does nothing with it.
#define KQ_RELAYED(P, find)                                                                                            \
    void TKQChessBocLink::dts_##P##RspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx)                           \
    {                                                                                                                  \
        KQ_AUDIENCE(find, rmid, ntRc_BC_ChgMngMode(nowsts, stidx));                                                    \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk)        \
    {                                                                                                                  \
        KQ_AUDIENCE(find, rmid, ntRc_BC_AddMark(posx, posy, admk));                                                    \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngClrMark(qint32 rmid)                                                       \
    {                                                                                                                  \
        KQ_AUDIENCE(find, rmid, ntRc_BC_ClrMark());                                                                    \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngBkOne(qint32 rmid, qint32 stidx)                                           \
    {                                                                                                                  \
        relayStep(find(rmid), KQChessRecordPane::GoPres, stidx);                                                       \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngBk5(qint32 rmid, qint32 stidx)                                             \
    {                                                                                                                  \
        relayStep(find(rmid), KQChessRecordPane::GoPres5, stidx);                                                      \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngBkSt(qint32 rmid)                                                          \
    {                                                                                                                  \
        relayStep(find(rmid), KQChessRecordPane::GoStart, 0);                                                          \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngGNOne(qint32 rmid, qint32 stidx)                                           \
    {                                                                                                                  \
        relayStep(find(rmid), KQChessRecordPane::GoNext, stidx);                                                       \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngGN5(qint32 rmid, qint32 stidx)                                             \
    {                                                                                                                  \
        relayStep(find(rmid), KQChessRecordPane::GoNext5, stidx);                                                      \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngGNLst(qint32 rmid, qint32 stidx)                                           \
    {                                                                                                                  \
        relayStep(find(rmid), KQChessRecordPane::GoEnd, stidx);                                                        \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngJump(qint32, qint32) {}                                                    \
    void TKQChessBocLink::dts_##P##RspBOCMngMtExtRm(qint32 rmid)                                                       \
    {                                                                                                                  \
        KQ_AUDIENCE(find, rmid, ntRc_BC_extRmBocPause());                                                              \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngDelExtRm(qint32 rmid)                                                      \
    {                                                                                                                  \
        KQ_AUDIENCE(find, rmid, ntRc_BC_extRmBocOver());                                                               \
    }                                                                                                                  \
    void TKQChessBocLink::dts_##P##RspBOCMngCnBocLkOn(qint32 rmid, const QString& usid)                                \
    {                                                                                                                  \
        KQ_AUDIENCE(find, rmid, ntRc_BC_UsCminCtnMng(usid));                                                           \
    }

KQ_RELAYED(CC, ccAudienceRoom)
KQ_RELAYED(IC, icAudienceRoom)

#undef KQ_RELAYED
#undef KQ_AUDIENCE
