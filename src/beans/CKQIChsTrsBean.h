#pragma once
// The chess transaction bean's sending half for the play road: game requests
// and their answers, the rule proposals, the start of a game with its drawn colour,
// rematches, the draw by rule, the disconnection time-out, the post-game review, the
// broadcasts, the record lists, the relayed-game console and the lesson board. The
// texts are built by the shared base; this class names the chess transactions
// (the table in the .cpp).
#include "beans/CKQChsTrsBeanBase.h"
#include "chess/CKQIChsGameRuleInfo.h"

class TKQIChsTrsBean : public TKQChsTrsBeanBase
{
public:
    explicit TKQIChsTrsBean(TKQTrsSendPort& port);

    // ---- requests, rules and the start ----
    void dotrs_IChsGMApply(const QString& userid) { applyGame(userid); }
    void dotrs_IChsSdRspGMApply(qint32 resint, const QString& userid) { answerGameApply(resint, userid); }
    void dSnd_GmTpSel_IC(qint32 gmtp, const QString& usid) { selectGameType(gmtp, usid); }
    void dotrs_IChsSdGmConsult(qint32 roomid, const TKQIChsGameRuleInfo& rule) { proposeRule(false, roomid, rule); }
    void dotrs_IChsSdGmConsultResult(bool refused, qint32 roomid) { answerRule(refused, roomid); }
    void dotrs_IChsSdEditGmConsult(qint32 roomid, const TKQIChsGameRuleInfo& rule) { proposeRule(true, roomid, rule); }
    void dotrs_IChsSdGMPlayStart(qint32 roomid, const QString& firstuser) { startGame(roomid, firstuser); }

    // ---- rematch, draw by rule, disconnection ----
    void dotrs_IChsRmOwnerRspReGm(qint32 rmid, bool isok) { answerRematch(true, false, rmid, isok); }
    void dotrs_IChsRmRivalRspReGm(qint32 rmid, bool isok) { answerRematch(false, false, rmid, isok); }
    void dotrs_IChsReqReGmStart(qint32 rmid) { startRematch(false, rmid); }
    void dotrs_IChsRmOwnerRspReGm_CT(qint32 rmid, bool isok) { answerRematch(true, true, rmid, isok); }
    void dotrs_IChsRmRivalRspReGm_CT(qint32 rmid, bool isok) { answerRematch(false, true, rmid, isok); }
    void dotrs_IChsReqReGmStart_CT(qint32 rmid) { startRematch(true, rmid); }
    void dotrs_IChsGm_AppRuleEqGm(qint32 rmid) { askDrawByRule(rmid); }
    void dotrs_IChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd)
    {
        createGameRoom(dsc, islock, rmpwd);
    }
    void dotrs_IChsAppUsDisconTmFlow(qint32 roomid) { reportDisconnectionTimeout(roomid); }

    // ---- the post-game review ----
    void dts_IChsAppStartFP_FP(qint32 rmid) { sendRoom(codes().fpStart, rmid); }
    void dts_IChsAppBKOne_FP(qint32 rmid, qint32 stdx) { sendRoomStep(codes().fpPres, rmid, stdx); }
    void dts_IChsAppBK5_FP(qint32 rmid, qint32 stdx) { sendRoomStep(codes().fpPres5, rmid, stdx); }
    void dts_IChsAppBKST_FP(qint32 rmid) { sendRoom(codes().fpGoStart, rmid); }
    void dts_IChsAppFDOne_FP(qint32 rmid, qint32 stdx) { sendRoomStep(codes().fpNext, rmid, stdx); }
    void dts_IChsAppFD5_FP(qint32 rmid, qint32 stdx) { sendRoomStep(codes().fpNext5, rmid, stdx); }
    void dts_IChsAppFDED_FP(qint32 rmid, qint32 stdx) { sendRoomStep(codes().fpGoEnd, rmid, stdx); }
    void dts_IChsAppStdyBgn_FP(qint32 rmid) { sendRoom(codes().fpBgStudy, rmid); }
    void dts_IChsAppStdyOvr_FP(qint32 rmid) { sendRoom(codes().fpEdStudy, rmid); }
    void dts_IChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid) { sendRoomUser(codes().fpSelChger, rmid, usid); }
    void dts_IChsAppWDChgPower_FP(qint32 rmid) { sendRoom(codes().fpUnSelChger, rmid); }
    void dts_IChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg)
    {
        reviewMove(rmid, srcpt, dstpt, {num(pwchg)});
    }
    void dts_IChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk) { reviewMark(rmid, srcpt, admk); }
    void dts_IChsAppClrMark_FP(qint32 rmid) { sendRoom(codes().fpClrMark, rmid); }
    void dts_IChsAppEndFP_FP(qint32 rmid) { sendRoom(codes().fpEnd, rmid); }

    // ---- a user's stored records: a page of usid's (30060), one by its id (30061) ----
    void dts_IChsAppUserQPList(const QString& usid, qint32 pgidx) { userRecordList(usid, pgidx); }
    void dts_IChsAppUserQPInfo(const QString& qpid) { userRecord(qpid); }

    // ---- broadcasts: the commentator's board, his diagrams, leaving the rooms ----
    // A variation move carries its promotion code (-1 for none).
    void dts_ICAppBOCMngChgSts(qint32 rmid, qint32 mode, qint32 stidx) { bocChangeState(rmid, mode, stidx); }
    void dts_ICAppBOCMngGoStep(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 code)
    {
        bocMove(rmid, src, dst, {num(code)});
    }
    void dts_ICAppBOCMngAddMark(qint32 rmid, const QString& letter, qint32 x, qint32 y) { bocMark(rmid, letter, x, y); }
    void dts_ICAppBOCMngClrMark(qint32 rmid) { bocClearMarks(rmid); }
    void dts_ICAppBOCMngBkOne(qint32 rmid, qint32 stidx) { bocBack(rmid, stidx, false); }
    void dts_ICAppBOCMngBk5(qint32 rmid, qint32 stidx) { bocBack(rmid, stidx, true); }
    void dts_ICAppBOCMngBkSt(qint32 rmid) { bocToStart(rmid); }
    void dts_ICAppBOCMngGNOne(qint32 rmid, qint32 stidx) { bocNext(rmid, stidx, false); }
    void dts_ICAppBOCMngGN5(qint32 rmid, qint32 stidx) { bocNext(rmid, stidx, true); }
    // A diagram at record index stidx by usid: its record text (may be empty), marks, note.
    void dts_ICAppBOCMngScmDgm(qint32 rmid, qint32 stidx, const QString& usid, const QString& qpinfo,
                               const QString& mkinfo, const QString& note)
    {
        bocDiagram(rmid, stidx, usid, qpinfo, mkinfo, note);
    }
    // Leaving the commentator's room keeping the broadcast (paused) or ending it, and
    // leaving an audience room.
    void dts_ICAppBOCMngMtExtRm(qint32 relatrm, qint32 rmid) { bocLeave(relatrm, rmid, false); }
    void dts_ICAppBOCMngDelExtRm(qint32 relatrm, qint32 rmid) { bocLeave(relatrm, rmid, true); }
    void dts_ICBocNmUserAppExtRm(qint32 relatrm, qint32 rmid) { bocAudienceLeave(relatrm, rmid); }

    // ---- the server record lists ----
    // A page of stored records (search key, text, room, page index), and one of them for
    // the room: the review room's request for a room below 0, else the room's.
    void dts_IChsSclAppQPLIST(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        recordList(codes().sclQPList, key, text, rmid, pgidx);
    }
    void dts_IChsSclAppQPINFO(qint32 rmid, const QString& qpid)
    {
        record(codes().sclQPInfo, codes().zrmQPInfo, rmid, qpid);
    }
    // Pages of relayed-game and broadcast records, and one of them (a broadcast record only
    // for the review room: nothing is sent for a room of 0 or more).
    void dts_ICAppVRGmQPList(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        recordList(codes().vrQPList, key, text, rmid, pgidx);
    }
    void dts_ICAppVRGmQPInfo(qint32 rmid, const QString& qpid)
    {
        record(codes().vrQPInfo, codes().pcVrQPInfo, rmid, qpid);
    }
    void dts_ICAppBocQPList(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        recordList(codes().bocQPList, key, text, rmid, pgidx);
    }
    void dts_ICAppBocQPInfo(qint32 rmid, const QString& qpid) { record(std::nullopt, codes().pcBocQPInfo, rmid, qpid); }

    // ---- relayed (virtual) games: the operator's console ----
    // The game's information: the white and black players' names, face ids and levels,
    // the game's name, main time in seconds, per-move limit, byo-yomi seconds and periods,
    // the other information.
    void dts_ICAppUPVRGmInfo(qint32 rmid, const QString& fstname, const QString& fstfcid, const QString& fstlevel,
                             const QString& bkname, const QString& bkfcid, const QString& bklevel,
                             const QString& gmname, qint32 lmtm, qint32 lmstptm, qint32 lmsec, qint32 secct,
                             const QString& gmotherinfo)
    {
        relayedInfo(rmid, fstname, fstfcid, fstlevel, bkname, bkfcid, bklevel, gmname, lmtm, lmstptm, lmsec, secct,
                    gmotherinfo);
    }
    void dts_ICAppVRGmStart(qint32 rmid) { relayedStart(rmid); }
    void dts_ICAppVRGmPst(qint32 rmid) { relayedRegret(rmid); }
    // A remark at move index stidx.
    void dts_ICAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& info) { relayedRemark(rmid, stidx, info); }
    // The end: its text, the other information, the result (1 white wins, 2 black, 3 draw, 4 none).
    void dts_ICAppVRGmOver(qint32 rmid, const QString& overtext, const QString& otherinfo, qint32 result)
    {
        relayedOver(rmid, overtext, otherinfo, result);
    }
    void dts_ICAppVRGmSvQP(qint32 rmid) { relayedSaveRecord(rmid); }
    // Leaving the console keeping the room, or dissolving it.
    void dts_ICAppVRGmExtRmMtRm(qint32 rmid) { relayedExit(rmid, true); }
    void dts_ICAppVRGmExtRmDelRm(qint32 rmid) { relayedExit(rmid, false); }
    void dts_ICAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid) { relayedBroadcaster(rmid, usid); }
    // A move with its promotion code (-1 none) and both clocks after it (white's main time
    // and periods, then black's).
    void dts_ICAppVRGmGoSt(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 code, qint32 wttm, qint32 wtsct,
                           qint32 bktm, qint32 bksct)
    {
        relayedMove(rmid, src, dst, {num(code)}, wttm, wtsct, bktm, bksct);
    }

    // ---- the teacher's lesson board ----
    // One operation of the teacher's board in lesson room rmid, with its values after the
    // room number (the layouts of the lesson requests).
    void dts_IChsSclApp(KQScl::Op op, qint32 rmid, const QStringList& values) { lesson(op, rmid, values); }
    // A new lesson room with its description, voice, lock and password.
    void dotrs_IChsAppCrtSclRm(const QString& dsc, bool issound, bool islock, const QString& rmpwd)
    {
        createLessonRoom(dsc, issound, islock, rmpwd);
    }
};

// The program's one chess bean, installed by the main window; none until then.
TKQIChsTrsBean* KQIChsTrsBean();
void KQSetIChsTrsBean(TKQIChsTrsBean* bean);
