#include "shell/links/CKQChessBocLink.h"

#include "ccroom/records/CDlgCChsQPStudy.h"
#include "ccroom/broadcast/CKQCCBocRooms.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQGuarded.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/window/CKQZRMForm.h"

namespace {

TKQChessBocGameInfo gameInfo(const QString& rdnick, const QString& rdfaceid, const QString& rdlevel,
                             const QString& bknick, const QString& bkfaceid, const QString& bklevel,
                             const QString& gmname, qint32 gmlmtm, qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct,
                             const QString& gmotherinfo, const QString& result = QString())
{
    TKQChessBocGameInfo g;
    g.firstNick = rdnick;
    g.firstFace = rdfaceid;
    g.firstLevel = rdlevel;
    g.secondNick = bknick;
    g.secondFace = bkfaceid;
    g.secondLevel = bklevel;
    g.gameName = gmname;
    g.limitTime = gmlmtm;
    g.stepTime = gmstptm;
    g.periodSeconds = gmlmsec;
    g.periodCount = gmsecct;
    g.otherInfo = gmotherinfo;
    g.result = result;
    return g;
}

} // namespace

TKQChessBocLink::TKQChessBocLink(TZRMForm& form) : TKQChessColumnLink(form), m_form(form) {}

TFmCCVRBocRm* TKQChessBocLink::ccCommentatorRoom(qint32 rmid) const
{
    TKQGoFrameInterface* f = m_form.get_RoomFrame(rmid, nullptr);
    return f && f->get_ChessType() == TKQGoFrameInterface::ChessChinese && f->get_RoomType() == TFmCCVRBocRm::RoomType
               ? qobject_cast<TFmCCVRBocRm*>(f)
               : nullptr;
}

TFmCCVRBocLKOnRm* TKQChessBocLink::ccAudienceRoom(qint32 rmid) const
{
    TKQGoFrameInterface* f = m_form.get_RoomFrame(rmid, nullptr);
    return f && f->get_ChessType() == TKQGoFrameInterface::ChessChinese &&
                   f->get_RoomType() == TFmCCVRBocLKOnRm::RoomType
               ? qobject_cast<TFmCCVRBocLKOnRm*>(f)
               : nullptr;
}

TKQChessBocRoom* TKQChessBocLink::ccRoom(qint32 rmid) const
{
    if (TFmCCVRBocRm* r = ccCommentatorRoom(rmid))
        return r;
    return ccAudienceRoom(rmid);
}

void TKQChessBocLink::addTab(TKQChessBocRoom* room)
{
    QString cap = m_form.LANG_DIC().ROOM_CCBDRM;
    cap.replace(QStringLiteral("%1%"), QString::number(room->get_RoomNum()));
    m_form.LocalRooms()->add_ActiveRoomTab(room, cap, 1);
}

void TKQChessBocLink::user_Entered(qint32 rmid, const QString& usid)
{
    TKQChessBocRoom* room = ccRoom(rmid);
    const TKQGoUserInfo* user = room ? columnHallUser(usid) : nullptr;
    if (user)
        KQGuarded("a user entering a chess broadcast room", [&] { room->add_user(*user, false); });
}

void TKQChessBocLink::user_Left(qint32 rmid, const QString& usid)
{
    if (TKQChessBocRoom* room = ccRoom(rmid))
        KQGuarded("a user leaving a chess broadcast room", [&] { room->del_user(usid); });
}

bool TKQChessBocLink::userDiagram(qint32 rmid, const TKQZerinSmcDgm& dgm)
{
    TKQChessBocRoom* room = ccRoom(rmid);
    if (room)
        room->rec_ScmDgmByUser(dgm);
    return room;
}

void TKQChessBocLink::columnShowDiagram(qint32 rmid, const QString& dgmid)
{
    if (TKQChessBocRoom* room = ccRoom(rmid))
        room->open_BocDiagram(dgmid);
    else
        TKQChessColumnLink::columnShowDiagram(rmid, dgmid);
}

// ---- what the rooms ask ------------------------------------------------------------------

TKQGoResourceMIX* TKQChessBocLink::bocResources() const
{
    return m_form.RES_MIX();
}

bool TKQChessBocLink::bocRepeatsCommentator() const
{
    return m_form.CNTRULE_DIC() && m_form.CNTRULE_DIC()->pmt_boc_sstdy;
}

void TKQChessBocLink::bocMessage(const QString& text)
{
    m_form.Show_KQFMsgDlg(text);
}

void TKQChessBocLink::bocCloseRoom(qint32 rmid)
{
    m_form.post_CloseRoom(rmid, false);
}

void TKQChessBocLink::bocUpdateCaption()
{
    m_form.update_FormCaption();
}

void TKQChessBocLink::bocStudyRecord(qint32 chesstype, const QString& record, qint32 rmid, int jumpto, bool cansend)
{
    if (chesstype != TKQGoFrameInterface::ChessChinese) {
        TKQNotAvailable::tell("the study of a chess broadcast");
        return;
    }
    TDlgCChsQPStudy* dlg = KQCCStudyDialog(&m_form);
    dlg->ini_QUInfo(record, jumpto < 0);
    dlg->set_RoomNum(rmid);
    dlg->set_CanSdDgm(cansend);
    m_form.showDlg_InCenter(dlg);
}

void TKQChessBocLink::bocStudyDiagram(const TKQZerinSmcDgm& dgm, qint32 rmid, bool cansend)
{
    if (dgm.sdgm_chstype == TKQGoFrameInterface::ChessInternational) {
        TKQNotAvailable::tell("the study of a chess broadcast");
        return;
    }
    TDlgCChsQPStudy* dlg = KQCCStudyDialog(&m_form);
    dlg->ini_QUInfo(&dgm);
    dlg->set_RoomNum(rmid);
    dlg->set_CanSdDgm(cansend);
    m_form.showDlg_InCenter(dlg);
}

void TKQChessBocLink::bocSaveRecord(qint32 chesstype, const QString& record)
{
    if (chesstype != TKQGoFrameInterface::ChessChinese) {
        TKQNotAvailable::tell("saving a chess broadcast");
        return;
    }
    TKQCCQiPu rec(&m_form);
    if (rec.loadFromString(record) == TKQCCQiPu::LOAD_OK)
        rec.saveToFileByNODate();
}

// ---- the rooms' openings -----------------------------------------------------------------

// The open room of rmid, or a new one; it takes its entry state, and a new one its tab.
template <class Room, class Find, class Init>
void TKQChessBocLink::openRoom(qint32 rmid, Find find, Init init)
{
    Room* room = (this->*find)(rmid);
    const bool fresh = !room;
    if (fresh)
        room = new Room(rmid, *this);
    init(*room);
    if (fresh)
        addTab(room);
}

void TKQChessBocLink::dts_CCCrtVRBocRoom(const TKQCChsBocRoom& st)
{
    const auto& [rlyrmid, rmid, rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec,
                 gmsecct, gmotherinfo, gmnowstatus, strec, rdlftm, rdsct, bklftm, bksct, bcsdgmlist] = st;
    openRoom<TFmCCVRBocRm>(rmid, &TKQChessBocLink::ccCommentatorRoom, [&](TFmCCVRBocRm& room) {
        room.ini_FstSetInfo(rlyrmid,
                            gameInfo(rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm,
                                     gmlmsec, gmsecct, gmotherinfo),
                            gmnowstatus, strec, bcsdgmlist);
    });
}

void TKQChessBocLink::dts_CCRspBocMngCnBoc(const TKQCChsBocManagerRoom& st)
{
    const auto& [rlyrmid, rmid, rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec,
                 gmsecct, gmotherinfo, gmrstinfo, gmnowstatus, uslist, strec, rdlftm, rdsct, bklftm, bksct,
                 bcsdgmlist] = st;
    openRoom<TFmCCVRBocRm>(rmid, &TKQChessBocLink::ccCommentatorRoom, [&](TFmCCVRBocRm& room) {
        room.ini_FstSetInfo(rlyrmid,
                            gameInfo(rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm,
                                     gmlmsec, gmsecct, gmotherinfo, gmrstinfo),
                            gmnowstatus, strec, bcsdgmlist);
        room.add_userList(uslist);
    });
}

void TKQChessBocLink::dts_CCCrtVRBocLkOnRoom(const TKQCChsBocAudienceRoom& st)
{
    const auto& [rlyrmid, rmid, rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec,
                 gmsecct, gmotherinfo, gmrstinfo, gmnowstatus, bcmngid, bcmngnick, bcmnglevel, bcmngmod, bcmngstidx,
                 bcstlist, mkrecd, uslist, strec, rdlftm, rdsct, bklftm, bksct, bcsdgmlist] = st;
    openRoom<TFmCCVRBocLKOnRm>(rmid, &TKQChessBocLink::ccAudienceRoom, [&](TFmCCVRBocLKOnRm& room) {
        room.ini_FstSetInfo(rlyrmid,
                            gameInfo(rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm,
                                     gmlmsec, gmsecct, gmotherinfo, gmrstinfo),
                            gmnowstatus, strec, bcsdgmlist, uslist, bcmngid, bcmngmod, bcmngstidx, bcstlist, mkrecd);
    });
}

// ---- the live game: the commentator's room when it is open here, else the audience room ----

#define KQ_LIVE(rmid, call)                                                                                            \
    switch (KQBocRules::liveRoute(ccCommentatorRoom(rmid) != nullptr, ccAudienceRoom(rmid) != nullptr)) {              \
    case KQBocRules::LiveRoute::Commentator:                                                                           \
        ccCommentatorRoom(rmid)->call;                                                                                 \
        break;                                                                                                         \
    case KQBocRules::LiveRoute::Audience:                                                                              \
        ccAudienceRoom(rmid)->call;                                                                                    \
        break;                                                                                                         \
    case KQBocRules::LiveRoute::Drop:                                                                                  \
        break;                                                                                                         \
    }

void TKQChessBocLink::dts_CCRspBOCGmInfoChange(const TKQCChsBocGameInfo& st)
{
    const auto& [rmid, rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec, gmsecct,
                 gmotherinfo] = st;
    const TKQChessBocGameInfo g = gameInfo(rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm,
                                           gmstptm, gmlmsec, gmsecct, gmotherinfo);
    KQ_LIVE(rmid, ntRc_GmInfoChg(g))
}

void TKQChessBocLink::dts_CCRspBOCGmStart(qint32 rmid)
{
    KQ_LIVE(rmid, ntRc_GmStart())
}

void TKQChessBocLink::dts_CCRspBOCRegtOne(qint32 rmid)
{
    KQ_LIVE(rmid, ntRc_GmRegretOne())
}

void TKQChessBocLink::dts_CCRspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo)
{
    KQ_LIVE(rmid, ntRc_GmOver(gmrst, gmotherinfo))
}

void TKQChessBocLink::ccLiveMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    KQ_LIVE(rmid, ntRc_GmGoSt(srcx, srcy, dstx, dsty))
}

void TKQChessBocLink::dts_CCRspBOCMngScmDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo)
{
    KQ_LIVE(rmid, rec_ScmDgmByBoc(sminfo))
}

#undef KQ_LIVE

// ---- the commentator's relayed steps (audience rooms) -----------------------------------------

void TKQChessBocLink::ccStudyMove(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    if (TFmCCVRBocLKOnRm* r = ccAudienceRoom(rmid))
        r->ntRc_BC_GoStone(srcx, srcy, dstx, dsty);
}

void TKQChessBocLink::dts_CCRspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx)
{
    if (TFmCCVRBocLKOnRm* r = ccAudienceRoom(rmid))
        r->ntRc_BC_ChgMngMode(nowsts, stidx);
}

void TKQChessBocLink::dts_CCRspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk)
{
    if (TFmCCVRBocLKOnRm* r = ccAudienceRoom(rmid))
        r->ntRc_BC_AddMark(posx, posy, admk);
}

void TKQChessBocLink::dts_CCRspBOCMngClrMark(qint32 rmid)
{
    if (TFmCCVRBocLKOnRm* r = ccAudienceRoom(rmid))
        r->ntRc_BC_ClrMark();
}

namespace {
void relayStep(TFmCCVRBocLKOnRm* r, KQChessRecordPane::Nav n, qint32 stidx)
{
    if (r)
        r->ntRc_BC_Step(n, stidx);
}
} // namespace

void TKQChessBocLink::dts_CCRspBOCMngBkOne(qint32 rmid, qint32 stidx)
{
    relayStep(ccAudienceRoom(rmid), KQChessRecordPane::GoPres, stidx);
}

void TKQChessBocLink::dts_CCRspBOCMngBk5(qint32 rmid, qint32 stidx)
{
    relayStep(ccAudienceRoom(rmid), KQChessRecordPane::GoPres5, stidx);
}

void TKQChessBocLink::dts_CCRspBOCMngBkSt(qint32 rmid)
{
    relayStep(ccAudienceRoom(rmid), KQChessRecordPane::GoStart, 0);
}

void TKQChessBocLink::dts_CCRspBOCMngGNOne(qint32 rmid, qint32 stidx)
{
    relayStep(ccAudienceRoom(rmid), KQChessRecordPane::GoNext, stidx);
}

void TKQChessBocLink::dts_CCRspBOCMngGN5(qint32 rmid, qint32 stidx)
{
    relayStep(ccAudienceRoom(rmid), KQChessRecordPane::GoNext5, stidx);
}

void TKQChessBocLink::dts_CCRspBOCMngGNLst(qint32 rmid, qint32 stidx)
{
    relayStep(ccAudienceRoom(rmid), KQChessRecordPane::GoEnd, stidx);
}

void TKQChessBocLink::dts_CCRspBOCMngJump(qint32, qint32)
{
    // A jump is never sent by the commentator's board; the audience does nothing with it.
}

void TKQChessBocLink::dts_CCRspBOCMngMtExtRm(qint32 rmid)
{
    if (TFmCCVRBocLKOnRm* r = ccAudienceRoom(rmid))
        r->ntRc_BC_extRmBocPause();
}

void TKQChessBocLink::dts_CCRspBOCMngDelExtRm(qint32 rmid)
{
    if (TFmCCVRBocLKOnRm* r = ccAudienceRoom(rmid))
        r->ntRc_BC_extRmBocOver();
}

void TKQChessBocLink::dts_CCRspBOCMngCnBocLkOn(qint32 rmid, const QString& usid)
{
    if (TFmCCVRBocLKOnRm* r = ccAudienceRoom(rmid))
        r->ntRc_BC_UsCminCtnMng(usid);
}
