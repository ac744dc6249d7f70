#include "shell/links/CKQCChsGameFlow.h"

#include "beans/CKQCChsTrsBean.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"

// ---- what sets this game apart --------------------------------------------------------

QString KQCChsFlowGame::roomName(const TKQGOLangDic& lang)
{
    return lang.USPOS_GMRMNMCCHS;
}
void KQCChsFlowGame::apply(Bean& bean, const QString& userid)
{
    bean.dotrs_CChsGMApply(userid);
}
void KQCChsFlowGame::answerApply(Bean& bean, qint32 answer, const QString& asker)
{
    bean.dotrs_CChsSdRspGMApply(answer, asker);
}
void KQCChsFlowGame::gameType(Bean& bean, qint32 gmtp, const QString& userid)
{
    bean.dSnd_GmTpSel_CC(gmtp, userid);
}
void KQCChsFlowGame::consult(Bean& bean, qint32 roomid, const Rule& rule)
{
    bean.dotrs_CChsSdGmConsult(roomid, rule);
}
void KQCChsFlowGame::editConsult(Bean& bean, qint32 roomid, const Rule& rule)
{
    bean.dotrs_CChsSdEditGmConsult(roomid, rule);
}
void KQCChsFlowGame::consultResult(Bean& bean, bool refused, qint32 roomid)
{
    bean.dotrs_CChsSdGmConsultResult(refused, roomid);
}
void KQCChsFlowGame::playStart(Bean& bean, qint32 roomid, const QString& first)
{
    bean.dotrs_CChsSdGMPlayStart(roomid, first);
}
void KQCChsFlowGame::ownerAnswersRematch(Bean& bean, qint32 rmid, bool yes, bool ct)
{
    ct ? bean.dotrs_CChsRmOwnerRspReGm_CT(rmid, yes) : bean.dotrs_CChsRmOwnerRspReGm(rmid, yes);
}
void KQCChsFlowGame::rivalAnswersRematch(Bean& bean, qint32 rmid, bool yes, bool ct)
{
    ct ? bean.dotrs_CChsRmRivalRspReGm_CT(rmid, yes) : bean.dotrs_CChsRmRivalRspReGm(rmid, yes);
}
void KQCChsFlowGame::rematchStart(Bean& bean, qint32 rmid, bool ct)
{
    ct ? bean.dotrs_CChsReqReGmStart_CT(rmid) : bean.dotrs_CChsReqReGmStart(rmid);
}
template <class Nav>
void KQCChsFlowGame::navTo(Room& room, Nav nav, qint32)
{
    // The room steps from its own position.
    room.fp_Nav(nav, true);
}

TKQCChsGameFlow::TKQCChsGameFlow(IKQCChsGameFlowHost& host, TKQCChsTrsBean& bean) : TKQChessGameFlowBase(host, bean) {}

TKQCChsGameFlow::~TKQCChsGameFlow() = default;

// ---- requests -----------------------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsGMApply(const QString& userid)
{
    applyGame(userid);
}
void TKQCChsGameFlow::dotrs_CChsFirstShowGmConsultDlg(qint32 roomid, qint32 gametype, const QString& userother)
{
    firstConsult(roomid, gametype, userother);
}
void TKQCChsGameFlow::dotrs_CChsGMBegin(qint32 roomid, const QString& firstuser)
{
    beginGame(roomid, firstuser);
}

// ---- setup --------------------------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsRecGMApply(const QString& userid)
{
    recApply(userid);
}
void TKQCChsGameFlow::dotrs_CChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr)
{
    recResponse(resint, useid, candbscr);
}
void TKQCChsGameFlow::dotrs_CrtCChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                                            const QString& user_challenger)
{
    createGameRoom(roomid, gametype, user_room, user_challenger);
}
void TKQCChsGameFlow::dotrs_CChsRecGmConsult(qint32 roomid, const Rule& ruleinfo)
{
    askAboutProposal(roomid, ruleinfo, true);
}
void TKQCChsGameFlow::dotrs_CChsRecEditGmConsult(qint32 roomid, const Rule& ruleinfo)
{
    askAboutProposal(roomid, ruleinfo, false);
}
void TKQCChsGameFlow::dotrs_CChsRecGmConsultResult(qint32 roomid, bool rst)
{
    recConsultResult(roomid, rst);
}
void TKQCChsGameFlow::dotrs_CChsRecStCol(qint32 roomid, const QString& firstuser)
{
    beginGame(roomid, firstuser);
}

// ---- play ---------------------------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsRecRegApp(qint32 roomid)
{
    recRegApp(roomid);
}
void TKQCChsGameFlow::dotrs_CChsRecRegApp(qint32 roomid, const QString& userid)
{
    recRegApp(roomid, userid);
}
void TKQCChsGameFlow::dotrs_CChsRecRegRst(qint32 roomid, bool isgree)
{
    recRegRst(roomid, isgree);
}
void TKQCChsGameFlow::dotrs_CChsRecRegRst(qint32 roomid, const QString& userid, bool isgree)
{
    recRegRst(roomid, userid, isgree);
}
void TKQCChsGameFlow::dotrs_CChsRecStdOffApp(qint32 roomid)
{
    recStdOffApp(roomid);
}
void TKQCChsGameFlow::dotrs_CChsRecStdOffApp(qint32 roomid, const QString& userid)
{
    recStdOffApp(roomid, userid);
}
void TKQCChsGameFlow::dotrs_CChsRecStdOffRst(qint32 roomid, bool isgree)
{
    recStdOffRst(roomid, isgree);
}
void TKQCChsGameFlow::dotrs_CChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree)
{
    recStdOffRst(roomid, userid, isgree);
}
void TKQCChsGameFlow::dotrs_CChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst)
{
    recGmOver(roomid, userid, overrst);
}

// ---- rooms --------------------------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsCrtGmRm(qint32 roomid)
{
    createOwnRoom(roomid);
}
void TKQCChsGameFlow::dotrs_CChsSetGmRmRival(qint32 roomid, qint32 isok)
{
    setRoomRival(roomid, isok);
}
void TKQCChsGameFlow::dotrs_CChsRecGmConsultLKON(qint32 roomid, const QString& rduserid, const QString& bkuserid,
                                                 const Rule& ruleinfo)
{
    watchBegin(roomid, rduserid, bkuserid, ruleinfo);
}
void TKQCChsGameFlow::dotrs_CChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid)
{
    watchReady(roomid, uslist, usownerid);
}
void TKQCChsGameFlow::dotrs_CChsCrtLkOnGmRmSAT(const TKQCChsWatchPlaying& st)
{
    const auto& [roomid, gmrule, strec, uslist, rmowner, rmrival, rdnick, bknick, rdlev, bklev, owisRed, owlftm,
                 rvlftm] = st;
    watchPlaying(roomid, uslist, gmrule, strec, rmowner, rmrival, rdnick, bknick, rdlev, bklev, owisRed, owlftm,
                 rvlftm);
}
void TKQCChsGameFlow::dotrs_CChsCrtLkOnGmRmOVR(const TKQCChsWatchOver& st)
{
    const auto& [roomid, gmrule, strec, uslist, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid] = st;
    if (watchOver(roomid, uslist, gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid))
        m_host.activateRoom(roomid);
}
void TKQCChsGameFlow::dotrs_CChsUsCmBackToGmSelf(const TKQCChsOwnComeBack& st)
{
    const auto& [roomid, rdlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist] = st;
    backToGameSelf(roomid, rdlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist);
}
void TKQCChsGameFlow::dotrs_CChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool ownisRed,
                                                  qint32 rdlftm, qint32 bklftm)
{
    backToGameOther(roomid, usid, usisown, ownisRed, rdlftm, bklftm);
}

// ---- rematch ------------------------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsRecQyReGm(qint32 rmid, qint32 gmtp)
{
    recRematch(rmid, gmtp);
}
void TKQCChsGameFlow::dotrs_CChsRecQyReGm_CT(qint32 rmid, const QString& redusid)
{
    recRematchCt(rmid, redusid);
}
void TKQCChsGameFlow::dotrs_CChsRecRspReGm(qint32 rmid, bool isok)
{
    recRematchAnswer(rmid, isok, false);
}
void TKQCChsGameFlow::dotrs_CChsRecRspReGm_CT(qint32 rmid, bool isok)
{
    recRematchAnswer(rmid, isok, true);
}
void TKQCChsGameFlow::dotrs_CChsRecReGmStart(qint32 rmid)
{
    recRematchStart(rmid);
}
void TKQCChsGameFlow::dotrs_CChsRecReGmStart_CT(qint32 rmid)
{
    recRematchStart(rmid);
}
void TKQCChsGameFlow::dotrs_CChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& rdusid, const QString& bkusid)
{
    watchRematch(rmid, gmtp, rdusid, bkusid);
}
void TKQCChsGameFlow::dotrs_CChsRecReGmStartLKOn_CT(qint32 rmid, const QString& redusid, const QString& bkusid)
{
    watchRematchCt(rmid, redusid, bkusid);
}

// ---- review -------------------------------------------------------------------------

using Nav = TFrameCCHSPlayRoom::Nav;

void TKQCChsGameFlow::dts_CChsRecSvCFP_FP(qint32 rmid)
{
    reviewCanDiscuss(rmid);
}
void TKQCChsGameFlow::dts_CChsRecStartFP_FP(qint32 rmid)
{
    reviewStart(rmid);
}
void TKQCChsGameFlow::dts_CChsRecBKOne_FP(qint32 rmid, qint32 stdx)
{
    reviewNav(rmid, Nav::Pres, stdx);
}
void TKQCChsGameFlow::dts_CChsRecBK5_FP(qint32 rmid, qint32 stdx)
{
    reviewNav(rmid, Nav::Pres5, stdx);
}
void TKQCChsGameFlow::dts_CChsRecBKST_FP(qint32 rmid)
{
    reviewToStart(rmid);
}
void TKQCChsGameFlow::dts_CChsRecFDOne_FP(qint32 rmid, qint32 stdx)
{
    reviewNav(rmid, Nav::Next, stdx);
}
void TKQCChsGameFlow::dts_CChsRecFD5_FP(qint32 rmid, qint32 stdx)
{
    reviewNav(rmid, Nav::Next5, stdx);
}
void TKQCChsGameFlow::dts_CChsRecFDED_FP(qint32 rmid, qint32 stdx)
{
    reviewNav(rmid, Nav::End, stdx);
}
void TKQCChsGameFlow::dts_CChsRecStdyBgn_FP(qint32 rmid)
{
    reviewStudyBegin(rmid);
}
void TKQCChsGameFlow::dts_CChsRecStdyOvr_FP(qint32 rmid)
{
    reviewStudyOver(rmid);
}
void TKQCChsGameFlow::dts_CChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid)
{
    reviewSelectUser(rmid, usid);
}
void TKQCChsGameFlow::dts_CChsRecWDChgPower_FP(qint32 rmid)
{
    reviewWithdrawPower(rmid);
}
void TKQCChsGameFlow::dts_CChsRecAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk)
{
    reviewAddMark(rmid, srcpt, admk);
}
void TKQCChsGameFlow::dts_CChsRecClrMark_FP(qint32 rmid)
{
    reviewClearMarks(rmid);
}
void TKQCChsGameFlow::dts_CChsRecEndFP_FP(qint32 rmid)
{
    reviewEnd(rmid);
}
void TKQCChsGameFlow::dotrs_CChsCrtLkOnGmRmFP_Sgl(const TKQCChsReviewState& st)
{
    const auto& [roomid, gmrule, strec, uslist, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid, dschgusid, stdx] =
        st;
    watchReviewSingle(roomid, uslist, dschgusid, stdx, gmrule, strec, rdnick, bknick, rdlevel, bklevel, ovrst,
                      usownerid);
}
void TKQCChsGameFlow::dotrs_CChsCrtLkOnGmRmFP_Sty(const TKQCChsReviewStudyState& st)
{
    const auto& [roomid, gmrule, strec, uslist, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid, dschgusid, stdx,
                 stdyrec, mkrec] = st;
    watchReviewStudy(roomid, uslist, dschgusid, stdx, stdyrec, mkrec, gmrule, strec, rdnick, bknick, rdlevel, bklevel,
                     ovrst, usownerid);
}

// ---- disconnection ------------------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick)
{
    userDisconnected(roomid, usid, usnick);
}
void TKQCChsGameFlow::dotrs_CChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick)
{
    disconnectTimeOver(roomid, usid, usnick);
}
void TKQCChsGameFlow::dotrs_CChsRecGmInvalidByDiscont(qint32 roomid)
{
    gameInvalidByDisconnect(roomid);
}

// ---- a manager's verdict and moves --------------------------------------------------

bool TKQCChsGameFlow::dts_CChsGMRMNtMngResult(qint32 rmid, qint32 resid)
{
    bool found = false;
    inRoom(rmid, [&](TFrameCCHSPlayRoom& r) {
        found = true;
        r.do_RecGmOverRst(QString(), KQCCPlayRules::verdictResult(resid));
    });
    return found;
}

void TKQCChsGameFlow::dotrs_CChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime,
                                                 const QPoint& srcpt, const QPoint& dstpt)
{
    if (isOwn(usid))
        return;
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.doother_GoStone(usid, srcpt, dstpt, lefttime); });
}

void TKQCChsGameFlow::dts_CChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt)
{
    inRoom(rmid, [&](TFrameCCHSPlayRoom& r) { r.fp_RecMoveStone(srcpt, dstpt); });
}
