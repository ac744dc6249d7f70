#include "shell/links/CKQIChsGameFlow.h"

#include "beans/CKQIChsTrsBean.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"

#include <algorithm>

// ---- what sets this game apart --------------------------------------------------------

QString KQIChsFlowGame::roomName(const TKQGOLangDic& lang)
{
    return lang.USPOS_GMRMNMICHS;
}
void KQIChsFlowGame::apply(Bean& bean, const QString& userid)
{
    bean.dotrs_IChsGMApply(userid);
}
void KQIChsFlowGame::answerApply(Bean& bean, qint32 answer, const QString& asker)
{
    bean.dotrs_IChsSdRspGMApply(answer, asker);
}
void KQIChsFlowGame::gameType(Bean& bean, qint32 gmtp, const QString& userid)
{
    bean.dSnd_GmTpSel_IC(gmtp, userid);
}
void KQIChsFlowGame::consult(Bean& bean, qint32 roomid, const Rule& rule)
{
    bean.dotrs_IChsSdGmConsult(roomid, rule);
}
void KQIChsFlowGame::editConsult(Bean& bean, qint32 roomid, const Rule& rule)
{
    bean.dotrs_IChsSdEditGmConsult(roomid, rule);
}
void KQIChsFlowGame::consultResult(Bean& bean, bool refused, qint32 roomid)
{
    bean.dotrs_IChsSdGmConsultResult(refused, roomid);
}
void KQIChsFlowGame::playStart(Bean& bean, qint32 roomid, const QString& first)
{
    bean.dotrs_IChsSdGMPlayStart(roomid, first);
}
void KQIChsFlowGame::ownerAnswersRematch(Bean& bean, qint32 rmid, bool yes, bool ct)
{
    ct ? bean.dotrs_IChsRmOwnerRspReGm_CT(rmid, yes) : bean.dotrs_IChsRmOwnerRspReGm(rmid, yes);
}
void KQIChsFlowGame::rivalAnswersRematch(Bean& bean, qint32 rmid, bool yes, bool ct)
{
    ct ? bean.dotrs_IChsRmRivalRspReGm_CT(rmid, yes) : bean.dotrs_IChsRmRivalRspReGm(rmid, yes);
}
void KQIChsFlowGame::rematchStart(Bean& bean, qint32 rmid, bool ct)
{
    ct ? bean.dotrs_IChsReqReGmStart_CT(rmid) : bean.dotrs_IChsReqReGmStart(rmid);
}
template <class Nav>
void KQIChsFlowGame::navTo(Room& room, Nav nav, qint32 stdx)
{
    room.fp_NavTo(nav, stdx);
}

TKQIChsGameFlow::TKQIChsGameFlow(IKQIChsGameFlowHost& host, TKQIChsTrsBean& bean) : TKQChessGameFlowBase(host, bean) {}

TKQIChsGameFlow::~TKQIChsGameFlow() = default;

QString TKQIChsGameFlow::verdictResult(qint32 verdict)
{
    return verdict == 3 ? QStringLiteral("SJT") : verdict == 1 ? QStringLiteral("WJ-") : QStringLiteral("WJ+");
}

void TKQIChsGameFlow::dts_IChsGMRMNtMngResult(qint32 rmid, qint32 verdict)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.do_RecGmOverRst(QString(), verdictResult(verdict)); });
}

// ---- requests -----------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsGMApply(const QString& userid)
{
    applyGame(userid);
}
void TKQIChsGameFlow::dotrs_IChsFirstShowGmConsultDlg(qint32 roomid, qint32 gametype, const QString& userother)
{
    firstConsult(roomid, gametype, userother);
}
void TKQIChsGameFlow::dotrs_IChsGMBegin(qint32 roomid, const QString& firstuser)
{
    beginGame(roomid, firstuser);
}

// ---- setup --------------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsRecGMApply(const QString& userid)
{
    recApply(userid);
}
void TKQIChsGameFlow::dotrs_IChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr)
{
    recResponse(resint, useid, candbscr);
}
void TKQIChsGameFlow::dotrs_CrtIChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                                            const QString& user_challenger)
{
    createGameRoom(roomid, gametype, user_room, user_challenger);
}
void TKQIChsGameFlow::dotrs_IChsRecGmConsult(qint32 roomid, const Rule& ruleinfo)
{
    askAboutProposal(roomid, ruleinfo, true);
}
void TKQIChsGameFlow::dotrs_IChsRecEditGmConsult(qint32 roomid, const Rule& ruleinfo)
{
    askAboutProposal(roomid, ruleinfo, false);
}
void TKQIChsGameFlow::dotrs_IChsRecGmConsultResult(qint32 roomid, bool rst)
{
    recConsultResult(roomid, rst);
}
void TKQIChsGameFlow::dotrs_IChsRecStCol(qint32 roomid, const QString& firstuser)
{
    beginGame(roomid, firstuser);
}

// ---- play ---------------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsRecRegApp(qint32 roomid)
{
    recRegApp(roomid);
}
void TKQIChsGameFlow::dotrs_IChsRecRegApp(qint32 roomid, const QString& userid)
{
    recRegApp(roomid, userid);
}
void TKQIChsGameFlow::dotrs_IChsRecRegRst(qint32 roomid, bool isgree)
{
    recRegRst(roomid, isgree);
}
void TKQIChsGameFlow::dotrs_IChsRecRegRst(qint32 roomid, const QString& userid, bool isgree)
{
    recRegRst(roomid, userid, isgree);
}
void TKQIChsGameFlow::dotrs_IChsRecStdOffApp(qint32 roomid)
{
    recStdOffApp(roomid);
}
void TKQIChsGameFlow::dotrs_IChsRecStdOffApp(qint32 roomid, const QString& userid)
{
    recStdOffApp(roomid, userid);
}
void TKQIChsGameFlow::dotrs_IChsRecStdOffRst(qint32 roomid, bool isgree)
{
    recStdOffRst(roomid, isgree);
}
void TKQIChsGameFlow::dotrs_IChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree)
{
    recStdOffRst(roomid, userid, isgree);
}
void TKQIChsGameFlow::dotrs_IChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst)
{
    recGmOver(roomid, userid, overrst);
}

// ---- rooms --------------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsCrtGmRm(qint32 roomid)
{
    createOwnRoom(roomid);
}
void TKQIChsGameFlow::dotrs_IChsSetGmRmRival(qint32 roomid, qint32 isok)
{
    setRoomRival(roomid, isok);
}
void TKQIChsGameFlow::dotrs_IChsRecGmConsultLKON(qint32 roomid, const QString& wtuserid, const QString& bkuserid,
                                                 const Rule& ruleinfo)
{
    watchBegin(roomid, wtuserid, bkuserid, ruleinfo);
}
void TKQIChsGameFlow::dotrs_IChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid)
{
    watchReady(roomid, uslist, usownerid);
}
void TKQIChsGameFlow::dotrs_IChsCrtLkOnGmRmSAT(const TKQIChsWatchPlaying& st)
{
    const auto& [roomid, gmrule, strec, uslist, rmowner, rmrival, wtnick, bknick, wtlev, bklev, owisWhite, owlftm,
                 rvlftm] = st;
    watchPlaying(roomid, uslist, gmrule, strec, rmowner, rmrival, wtnick, bknick, wtlev, bklev, owisWhite, owlftm,
                 rvlftm);
}
void TKQIChsGameFlow::dotrs_IChsCrtLkOnGmRmOVR(const TKQIChsWatchOver& st)
{
    const auto& [roomid, gmrule, strec, uslist, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid] = st;
    if (watchOver(roomid, uslist, gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid))
        m_host.activateRoom(roomid);
}
void TKQIChsGameFlow::dotrs_IChsUsCmBackToGmSelf(const TKQIChsOwnComeBack& st)
{
    const auto& [roomid, wtlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist] = st;
    backToGameSelf(roomid, wtlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist);
}
void TKQIChsGameFlow::dotrs_IChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool ownisWhite,
                                                  qint32 wtlftm, qint32 bklftm)
{
    backToGameOther(roomid, usid, usisown, ownisWhite, wtlftm, bklftm);
}

// ---- rematch ------------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsRecQyReGm(qint32 rmid, qint32 gmtp)
{
    recRematch(rmid, gmtp);
}
void TKQIChsGameFlow::dotrs_IChsRecQyReGm_CT(qint32 rmid, const QString& whiteusid)
{
    recRematchCt(rmid, whiteusid);
}
void TKQIChsGameFlow::dotrs_IChsRecRspReGm(qint32 rmid, bool isok)
{
    recRematchAnswer(rmid, isok, false);
}
void TKQIChsGameFlow::dotrs_IChsRecRspReGm_CT(qint32 rmid, bool isok)
{
    recRematchAnswer(rmid, isok, true);
}
void TKQIChsGameFlow::dotrs_IChsRecReGmStart(qint32 rmid)
{
    recRematchStart(rmid);
}
void TKQIChsGameFlow::dotrs_IChsRecReGmStart_CT(qint32 rmid)
{
    recRematchStart(rmid);
}
void TKQIChsGameFlow::dotrs_IChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& wtusid, const QString& bkusid)
{
    watchRematch(rmid, gmtp, wtusid, bkusid);
}
void TKQIChsGameFlow::dotrs_IChsRecReGmStartLKOn_CT(qint32 rmid, const QString& whiteusid, const QString& bkusid)
{
    watchRematchCt(rmid, whiteusid, bkusid);
}

// ---- review -------------------------------------------------------------------------

using Nav = TFrameICHSPlayRoom::Nav;

void TKQIChsGameFlow::dts_IChsRecSvCFP_FP(qint32 rmid)
{
    reviewCanDiscuss(rmid);
}
void TKQIChsGameFlow::dts_IChsRecStartFP_FP(qint32 rmid)
{
    reviewStart(rmid);
}
void TKQIChsGameFlow::dts_IChsRecBKOne_FP(qint32 rmid, qint32 stdx)
{
    reviewNav(rmid, Nav::Pres, stdx);
}
void TKQIChsGameFlow::dts_IChsRecBK5_FP(qint32 rmid, qint32 stdx)
{
    reviewNav(rmid, Nav::Pres5, stdx);
}
void TKQIChsGameFlow::dts_IChsRecBKST_FP(qint32 rmid)
{
    reviewToStart(rmid);
}
void TKQIChsGameFlow::dts_IChsRecFDOne_FP(qint32 rmid, qint32 stdx)
{
    reviewNav(rmid, Nav::Next, stdx);
}
void TKQIChsGameFlow::dts_IChsRecFD5_FP(qint32 rmid, qint32 stdx)
{
    reviewNav(rmid, Nav::Next5, stdx);
}
void TKQIChsGameFlow::dts_IChsRecFDED_FP(qint32 rmid, qint32 stdx)
{
    reviewNav(rmid, Nav::End, stdx);
}
void TKQIChsGameFlow::dts_IChsRecStdyBgn_FP(qint32 rmid)
{
    reviewStudyBegin(rmid);
}
void TKQIChsGameFlow::dts_IChsRecStdyOvr_FP(qint32 rmid)
{
    reviewStudyOver(rmid);
}
void TKQIChsGameFlow::dts_IChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid)
{
    reviewSelectUser(rmid, usid);
}
void TKQIChsGameFlow::dts_IChsRecWDChgPower_FP(qint32 rmid)
{
    reviewWithdrawPower(rmid);
}
void TKQIChsGameFlow::dts_IChsRecAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk)
{
    reviewAddMark(rmid, srcpt, admk);
}
void TKQIChsGameFlow::dts_IChsRecClrMark_FP(qint32 rmid)
{
    reviewClearMarks(rmid);
}
void TKQIChsGameFlow::dts_IChsRecEndFP_FP(qint32 rmid)
{
    reviewEnd(rmid);
}
void TKQIChsGameFlow::dotrs_IChsCrtLkOnGmRmFP_Sgl(const TKQIChsReviewState& st)
{
    const auto& [roomid, gmrule, strec, uslist, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, dschgusid, stdx] =
        st;
    watchReviewSingle(roomid, uslist, dschgusid, stdx, gmrule, strec, wtnick, bknick, wtlevel, bklevel, ovrst,
                      usownerid);
}
void TKQIChsGameFlow::dotrs_IChsCrtLkOnGmRmFP_Sty(const TKQIChsReviewStudyState& st)
{
    const auto& [roomid, gmrule, strec, uslist, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, dschgusid, stdx,
                 stdyrec, mkrec] = st;
    watchReviewStudy(roomid, uslist, dschgusid, stdx, stdyrec, mkrec, gmrule, strec, wtnick, bknick, wtlevel, bklevel,
                     ovrst, usownerid);
}

// ---- disconnection ------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick)
{
    if (contestDisconnect && contestDisconnect(roomid, usid, usnick))
        return;
    userDisconnected(roomid, usid, usnick);
}
void TKQIChsGameFlow::dotrs_IChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick)
{
    disconnectTimeOver(roomid, usid, usnick);
}
void TKQIChsGameFlow::dotrs_IChsRecGmInvalidByDiscont(qint32 roomid)
{
    gameInvalidByDisconnect(roomid);
}

// ---- moves --------------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime,
                                                 const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg)
{
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.doother_GoStone(usid, srcpt, dstpt, lefttime, pwchg); });
}

void TKQIChsGameFlow::dts_IChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.fp_RecMoveStone(srcpt, dstpt, pwchg); });
}
