#pragma once
// The Chinese-chess transaction bean's sending half for the play road: game requests
// and their answers, the rule proposals, the start of a game with its drawn colour,
// rematches, the draw by rule, the disconnection time-out, the post-game review, the
// broadcasts, the record lists, the relayed-game console and the lesson board. The
// texts are built by the shared base; this class names the Chinese-chess transactions
// (the table in the .cpp).
#include "beans/CKQChsTrsBeanBase.h"
#include "cchess/CKQCCHistory.h"

class TKQCChsTrsBean : public TKQChsTrsBeanBase
{
public:
    explicit TKQCChsTrsBean(TKQTrsSendPort& port);

    // ---- requests, rules and the start ----
    void dotrs_CChsGMApply(const QString& userid) { applyGame(userid); }
    void dotrs_CChsSdRspGMApply(qint32 resint, const QString& userid) { answerGameApply(resint, userid); }
    void dSnd_GmTpSel_CC(qint32 gmtp, const QString& usid) { selectGameType(gmtp, usid); }
    void dotrs_CChsSdGmConsult(qint32 roomid, const TKQCChsGameRuleInfo& rule) { proposeRule(false, roomid, rule); }
    void dotrs_CChsSdGmConsultResult(bool refused, qint32 roomid) { answerRule(refused, roomid); }
    void dotrs_CChsSdEditGmConsult(qint32 roomid, const TKQCChsGameRuleInfo& rule) { proposeRule(true, roomid, rule); }
    void dotrs_CChsSdGMPlayStart(qint32 roomid, const QString& firstuser) { startGame(roomid, firstuser); }

    // ---- rematch, draw by rule, disconnection ----
    void dotrs_CChsRmOwnerRspReGm(qint32 rmid, bool isok) { answerRematch(true, false, rmid, isok); }
    void dotrs_CChsRmRivalRspReGm(qint32 rmid, bool isok) { answerRematch(false, false, rmid, isok); }
    void dotrs_CChsReqReGmStart(qint32 rmid) { startRematch(false, rmid); }
    void dotrs_CChsRmOwnerRspReGm_CT(qint32 rmid, bool isok) { answerRematch(true, true, rmid, isok); }
    void dotrs_CChsRmRivalRspReGm_CT(qint32 rmid, bool isok) { answerRematch(false, true, rmid, isok); }
    void dotrs_CChsReqReGmStart_CT(qint32 rmid) { startRematch(true, rmid); }
    void dotrs_CChsGm_AppRuleEqGm(qint32 rmid) { askDrawByRule(rmid); }
    void dotrs_CChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd)
    {
        createGameRoom(dsc, islock, rmpwd);
    }
    void dotrs_CChsAppUsDisconTmFlow(qint32 roomid) { reportDisconnectionTimeout(roomid); }

    // ---- the post-game review ----
    void dts_CChsAppStartFP_FP(qint32 rmid) { sendRoom(codes().fpStart, rmid); }
    void dts_CChsAppBKOne_FP(qint32 rmid, qint32 stdx) { sendRoomStep(codes().fpPres, rmid, stdx); }
    void dts_CChsAppBK5_FP(qint32 rmid, qint32 stdx) { sendRoomStep(codes().fpPres5, rmid, stdx); }
    void dts_CChsAppBKST_FP(qint32 rmid) { sendRoom(codes().fpGoStart, rmid); }
    void dts_CChsAppFDOne_FP(qint32 rmid, qint32 stdx) { sendRoomStep(codes().fpNext, rmid, stdx); }
    void dts_CChsAppFD5_FP(qint32 rmid, qint32 stdx) { sendRoomStep(codes().fpNext5, rmid, stdx); }
    void dts_CChsAppFDED_FP(qint32 rmid, qint32 stdx) { sendRoomStep(codes().fpGoEnd, rmid, stdx); }
    void dts_CChsAppStdyBgn_FP(qint32 rmid) { sendRoom(codes().fpBgStudy, rmid); }
    void dts_CChsAppStdyOvr_FP(qint32 rmid) { sendRoom(codes().fpEdStudy, rmid); }
    void dts_CChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid) { sendRoomUser(codes().fpSelChger, rmid, usid); }
    void dts_CChsAppWDChgPower_FP(qint32 rmid) { sendRoom(codes().fpUnSelChger, rmid); }
    void dts_CChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt)
    {
        reviewMove(rmid, srcpt, dstpt);
    }
    void dts_CChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk) { reviewMark(rmid, srcpt, admk); }
    void dts_CChsAppClrMark_FP(qint32 rmid) { sendRoom(codes().fpClrMark, rmid); }
    void dts_CChsAppEndFP_FP(qint32 rmid) { sendRoom(codes().fpEnd, rmid); }

    // ---- a user's stored records: a page of usid's (20060), one by its id (20061) ----
    void dts_CChsAppUserQPList(const QString& usid, qint32 pgidx) { userRecordList(usid, pgidx); }
    void dts_CChsAppUserQPInfo(const QString& qpid) { userRecord(qpid); }

    // ---- broadcasts: the commentator's board, his diagrams, leaving the rooms ----
    void dts_CCAppBOCMngChgSts(qint32 rmid, qint32 mode, qint32 stidx) { bocChangeState(rmid, mode, stidx); }
    void dts_CCAppBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
    {
        bocMove(rmid, QPoint(srcx, srcy), QPoint(dstx, dsty));
    }
    void dts_CCAppBOCMngAddMark(qint32 rmid, const QString& letter, qint32 x, qint32 y) { bocMark(rmid, letter, x, y); }
    void dts_CCAppBOCMngClrMark(qint32 rmid) { bocClearMarks(rmid); }
    void dts_CCAppBOCMngBkOne(qint32 rmid, qint32 stidx) { bocBack(rmid, stidx, false); }
    void dts_CCAppBOCMngBk5(qint32 rmid, qint32 stidx) { bocBack(rmid, stidx, true); }
    void dts_CCAppBOCMngBkSt(qint32 rmid) { bocToStart(rmid); }
    void dts_CCAppBOCMngGNOne(qint32 rmid, qint32 stidx) { bocNext(rmid, stidx, false); }
    void dts_CCAppBOCMngGN5(qint32 rmid, qint32 stidx) { bocNext(rmid, stidx, true); }
    // A diagram at record index stidx by usid: its record text (may be empty), marks, note.
    void dts_CCAppBOCMngScmDgm(qint32 rmid, qint32 stidx, const QString& usid, const QString& qpinfo,
                               const QString& mkinfo, const QString& note)
    {
        bocDiagram(rmid, stidx, usid, qpinfo, mkinfo, note);
    }
    // Leaving the commentator's room keeping the broadcast (paused) or ending it, and
    // leaving an audience room.
    void dts_CCAppBOCMngMtExtRm(qint32 relatrm, qint32 rmid) { bocLeave(relatrm, rmid, false); }
    void dts_CCAppBOCMngDelExtRm(qint32 relatrm, qint32 rmid) { bocLeave(relatrm, rmid, true); }
    void dts_CCBocNmUserAppExtRm(qint32 relatrm, qint32 rmid) { bocAudienceLeave(relatrm, rmid); }

    // ---- the server record lists ----
    // A page of stored records (search key, text, room, page index), and one of them for
    // the room: the review room's request for a room below 0, else the room's.
    void dts_CChsSclAppQPLIST(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        recordList(codes().sclQPList, key, text, rmid, pgidx);
    }
    void dts_CChsSclAppQPINFO(qint32 rmid, const QString& qpid)
    {
        record(codes().sclQPInfo, codes().zrmQPInfo, rmid, qpid);
    }
    // Pages of relayed-game and broadcast records, and one of them (a broadcast record only
    // for the review room: nothing is sent for a room of 0 or more).
    void dts_CCAppVRGmQPList(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        recordList(codes().vrQPList, key, text, rmid, pgidx);
    }
    void dts_CCAppVRGmQPInfo(qint32 rmid, const QString& qpid)
    {
        record(codes().vrQPInfo, codes().pcVrQPInfo, rmid, qpid);
    }
    void dts_CCAppBocQPList(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        recordList(codes().bocQPList, key, text, rmid, pgidx);
    }
    void dts_CCAppBocQPInfo(qint32 rmid, const QString& qpid) { record(std::nullopt, codes().pcBocQPInfo, rmid, qpid); }

    // ---- relayed (virtual) games: the operator's console ----
    // The game's information: the red and black players' names, face ids and levels,
    // the game's name, main time in seconds, per-move limit, byo-yomi seconds and periods,
    // the other information.
    void dts_CCAppUPVRGmInfo(qint32 rmid, const QString& fstname, const QString& fstfcid, const QString& fstlevel,
                             const QString& bkname, const QString& bkfcid, const QString& bklevel,
                             const QString& gmname, qint32 lmtm, qint32 lmstptm, qint32 lmsec, qint32 secct,
                             const QString& gmotherinfo)
    {
        relayedInfo(rmid, fstname, fstfcid, fstlevel, bkname, bkfcid, bklevel, gmname, lmtm, lmstptm, lmsec, secct,
                    gmotherinfo);
    }
    void dts_CCAppVRGmStart(qint32 rmid) { relayedStart(rmid); }
    void dts_CCAppVRGmPst(qint32 rmid) { relayedRegret(rmid); }
    // A remark at move index stidx.
    void dts_CCAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& info) { relayedRemark(rmid, stidx, info); }
    // The end: its text, the other information, the result (1 red wins, 2 black, 3 draw, 4 none).
    void dts_CCAppVRGmOver(qint32 rmid, const QString& overtext, const QString& otherinfo, qint32 result)
    {
        relayedOver(rmid, overtext, otherinfo, result);
    }
    void dts_CCAppVRGmSvQP(qint32 rmid) { relayedSaveRecord(rmid); }
    // Leaving the console keeping the room, or dissolving it.
    void dts_CCAppVRGmExtRmMtRm(qint32 rmid) { relayedExit(rmid, true); }
    void dts_CCAppVRGmExtRmDelRm(qint32 rmid) { relayedExit(rmid, false); }
    void dts_CCAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid) { relayedBroadcaster(rmid, usid); }
    // A move with both clocks after it (red's main time and periods, then black's).
    void dts_CCAppVRGmGoSt(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 rdtm, qint32 rdsct, qint32 bktm,
                           qint32 bksct)
    {
        relayedMove(rmid, src, dst, {}, rdtm, rdsct, bktm, bksct);
    }

    // ---- the teacher's lesson board ----
    // One operation of the teacher's board in lesson room rmid, with its values after the
    // room number (the layouts of the lesson requests).
    void dts_CChsSclApp(KQScl::Op op, qint32 rmid, const QStringList& values) { lesson(op, rmid, values); }
    // A new lesson room with its description, voice, lock and password.
    void dotrs_CChsAppCrtSclRm(const QString& dsc, bool issound, bool islock, const QString& rmpwd)
    {
        createLessonRoom(dsc, issound, islock, rmpwd);
    }
};

// The program's one Chinese-chess bean, installed by the main window; none until then.
TKQCChsTrsBean* KQCChsTrsBean();
void KQSetCChsTrsBean(TKQCChsTrsBean* bean);
