#pragma once
// The Chinese-chess transaction bean's sending half for the play road: game requests
// and their answers, the rule proposals, the start of a game with its drawn colour,
// rematches, the draw by rule, the disconnection time-out and the post-game review.
// Each sender turns its arguments into the texts of one request (integers in decimal,
// flags "1"/"0", texts unchanged) and hands them to the port; checks that need the
// hall or a room are the callers'.
#include "beans/CKQTrsSendPort.h"
#include "protocol/CKQChessLessonOps.h"
#include "cchess/CKQCCHistory.h"

#include <QPoint>
#include <QString>

class TKQCChsTrsBean
{
public:
    explicit TKQCChsTrsBean(TKQTrsSendPort& port) : m_port(port) {}

    // ---- requests, rules and the start ----
    void dotrs_CChsGMApply(const QString& userid);
    void dotrs_CChsSdRspGMApply(qint32 resint, const QString& userid);
    void dSnd_GmTpSel_CC(qint32 gmtp, const QString& usid);
    void dotrs_CChsSdGmConsult(qint32 roomid, const TKQCChsGameRuleInfo& rule);
    void dotrs_CChsSdGmConsultResult(bool refused, qint32 roomid);
    void dotrs_CChsSdEditGmConsult(qint32 roomid, const TKQCChsGameRuleInfo& rule);
    void dotrs_CChsSdGMPlayStart(qint32 roomid, const QString& firstuser);
    // The owner's colour for the start: the rule's, or drawn (randomBit 1 black, 0 red)
    // when it is 0.
    static qint32 drawColour(qint32 stoneCol, int randomBit);

    // ---- rematch, draw by rule, disconnection ----
    void dotrs_CChsRmOwnerRspReGm(qint32 rmid, bool isok);
    void dotrs_CChsRmRivalRspReGm(qint32 rmid, bool isok);
    void dotrs_CChsReqReGmStart(qint32 rmid);
    void dotrs_CChsRmOwnerRspReGm_CT(qint32 rmid, bool isok);
    void dotrs_CChsRmRivalRspReGm_CT(qint32 rmid, bool isok);
    void dotrs_CChsReqReGmStart_CT(qint32 rmid);
    void dotrs_CChsGm_AppRuleEqGm(qint32 rmid);
    void dotrs_CChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd);
    void dotrs_CChsAppUsDisconTmFlow(qint32 roomid);

    // ---- the post-game review ----
    void dts_CChsAppStartFP_FP(qint32 rmid);
    void dts_CChsAppBKOne_FP(qint32 rmid, qint32 stdx);
    void dts_CChsAppBK5_FP(qint32 rmid, qint32 stdx);
    void dts_CChsAppBKST_FP(qint32 rmid);
    void dts_CChsAppFDOne_FP(qint32 rmid, qint32 stdx);
    void dts_CChsAppFD5_FP(qint32 rmid, qint32 stdx);
    void dts_CChsAppFDED_FP(qint32 rmid, qint32 stdx);
    void dts_CChsAppStdyBgn_FP(qint32 rmid);
    void dts_CChsAppStdyOvr_FP(qint32 rmid);
    void dts_CChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid);
    void dts_CChsAppWDChgPower_FP(qint32 rmid);
    void dts_CChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt);
    void dts_CChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk);
    void dts_CChsAppClrMark_FP(qint32 rmid);
    void dts_CChsAppEndFP_FP(qint32 rmid);

    // ---- a user's stored records ----
    // Page pgidx of usid's records (20060), and one record by its id (20061).
    void dts_CChsAppUserQPList(const QString& usid, qint32 pgidx)
    {
        send(KQTrs::TKQAct_CCHSUSQPList, {usid, QString::number(pgidx)});
    }
    void dts_CChsAppUserQPInfo(const QString& qpid) { send(KQTrs::TKQAct_CCHSUSQPInfo, {qpid}); }

    // ---- broadcasts: the commentator's board, his diagrams, leaving the rooms ----
    void dts_CCAppBOCMngChgSts(qint32 rmid, qint32 mode, qint32 stidx);
    void dts_CCAppBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty);
    void dts_CCAppBOCMngAddMark(qint32 rmid, const QString& letter, qint32 x, qint32 y);
    void dts_CCAppBOCMngClrMark(qint32 rmid) { sendRoom(KQTrs::TSAct_CCBocMngClrMark, rmid); }
    void dts_CCAppBOCMngBkOne(qint32 rmid, qint32 stidx) { sendRoomStep(KQTrs::TSAct_CCBocMngPres, rmid, stidx); }
    void dts_CCAppBOCMngBk5(qint32 rmid, qint32 stidx) { sendRoomStep(KQTrs::TSAct_CCBocMngPres5, rmid, stidx); }
    void dts_CCAppBOCMngBkSt(qint32 rmid) { sendRoom(KQTrs::TSAct_CCBocMngStart, rmid); }
    void dts_CCAppBOCMngGNOne(qint32 rmid, qint32 stidx) { sendRoomStep(KQTrs::TSAct_CCBocMngNext, rmid, stidx); }
    void dts_CCAppBOCMngGN5(qint32 rmid, qint32 stidx) { sendRoomStep(KQTrs::TSAct_CCBocMngNext5, rmid, stidx); }
    // A diagram at record index stidx by usid: its record text (may be empty), marks, note.
    void dts_CCAppBOCMngScmDgm(qint32 rmid, qint32 stidx, const QString& usid, const QString& qpinfo,
                               const QString& mkinfo, const QString& note);
    // Leaving the commentator's room keeping the broadcast (paused) or ending it, and
    // leaving an audience room.
    void dts_CCAppBOCMngMtExtRm(qint32 relatrm, qint32 rmid)
    {
        sendPair(KQTrs::TSAct_CCBocMngPauseBocExtRm, relatrm, rmid);
    }
    void dts_CCAppBOCMngDelExtRm(qint32 relatrm, qint32 rmid)
    {
        sendPair(KQTrs::TSAct_CCBocMngOverBocExtRm, relatrm, rmid);
    }
    void dts_CCBocNmUserAppExtRm(qint32 relatrm, qint32 rmid)
    {
        sendPair(KQTrs::TSAct_CCBocNmUserExtRm, relatrm, rmid);
    }

    // ---- the server record lists ----
    // A page of stored records (search key, text, room, page index), and one of them for
    // the room: the review room's request for a room below 0, else the room's.
    void dts_CChsSclAppQPLIST(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        sendList(KQTrs::TSAct_CCHSSCLQPLIST, key, text, rmid, pgidx);
    }
    void dts_CChsSclAppQPINFO(qint32 rmid, const QString& qpid)
    {
        sendRecord(rmid < 0 ? KQTrs::TSAct_CCQPPCZRmQPInfo : KQTrs::TSAct_CCHSSCLQPINFO, rmid, qpid);
    }
    // Pages of relayed-game and broadcast records, and one of them (a broadcast record only
    // for the review room: nothing is sent for a room of 0 or more).
    void dts_CCAppVRGmQPList(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        sendList(KQTrs::TSAct_CCVRGmQPList, key, text, rmid, pgidx);
    }
    void dts_CCAppVRGmQPInfo(qint32 rmid, const QString& qpid)
    {
        sendRecord(rmid < 0 ? KQTrs::TSAct_CCQPPCVRGmQPInfo : KQTrs::TSAct_CCVRGmQPInfo, rmid, qpid);
    }
    void dts_CCAppBocQPList(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        sendList(KQTrs::TSAct_CCBocQPList, key, text, rmid, pgidx);
    }
    void dts_CCAppBocQPInfo(qint32 rmid, const QString& qpid)
    {
        if (rmid < 0)
            sendRecord(KQTrs::TSAct_CCQPPCBocQPInfo, rmid, qpid);
    }

    // ---- relayed (virtual) games: the operator's console ----
    // The game's information: the red and black players' names, face ids and levels,
    // the game's name, main time in seconds, per-move limit, byo-yomi seconds and periods,
    // the other information.
    void dts_CCAppUPVRGmInfo(qint32 rmid, const QString& fstname, const QString& fstfcid, const QString& fstlevel,
                             const QString& bkname, const QString& bkfcid, const QString& bklevel,
                             const QString& gmname, qint32 lmtm, qint32 lmstptm, qint32 lmsec, qint32 secct,
                             const QString& gmotherinfo)
    {
        send(KQTrs::TKQAct_CCUpVRGmInfo,
             {QString::number(rmid), fstname, fstfcid, fstlevel, bkname, bkfcid, bklevel, gmname, QString::number(lmtm),
              QString::number(lmstptm), QString::number(lmsec), QString::number(secct), gmotherinfo});
    }
    void dts_CCAppVRGmStart(qint32 rmid) { sendRoom(KQTrs::TKQAct_CCVRRmGmStart, rmid); }
    void dts_CCAppVRGmPst(qint32 rmid) { sendRoom(KQTrs::TKQAct_CCVRGmRegret, rmid); }
    // A remark at move index stidx.
    void dts_CCAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& info)
    {
        send(KQTrs::TKQAct_CCVRGmMidInfo, {QString::number(rmid), QString::number(stidx), info});
    }
    // The end: its text, the other information, the result (1 red wins, 2 black, 3 draw, 4 none).
    void dts_CCAppVRGmOver(qint32 rmid, const QString& overtext, const QString& otherinfo, qint32 result)
    {
        send(KQTrs::TKQAct_CCVRRmGmOver, {QString::number(rmid), overtext, otherinfo, QString::number(result)});
    }
    void dts_CCAppVRGmSvQP(qint32 rmid) { sendRoom(KQTrs::TKQAct_CCVRSVQP, rmid); }
    // Leaving the console keeping the room, or dissolving it.
    void dts_CCAppVRGmExtRmMtRm(qint32 rmid) { sendRoom(KQTrs::TKQAct_CCEXTVRMTRM, rmid); }
    void dts_CCAppVRGmExtRmDelRm(qint32 rmid) { sendRoom(KQTrs::TKQAct_CCEXTVRDELRM, rmid); }
    void dts_CCAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid)
    {
        send(KQTrs::TKQAct_CCVRAUTHBOC, {QString::number(rmid), usid});
    }
    // A move with both clocks after it (red's main time and periods, then black's).
    void dts_CCAppVRGmGoSt(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 rdtm, qint32 rdsct, qint32 bktm,
                           qint32 bksct)
    {
        send(KQTrs::TKQAct_CCVRGmGoStone, {QString::number(rmid), QString::number(src.x()), QString::number(src.y()),
                                           QString::number(dst.x()), QString::number(dst.y()), QString::number(rdtm),
                                           QString::number(rdsct), QString::number(bktm), QString::number(bksct)});
    }

    // ---- the teacher's lesson board ----
    // One operation of the teacher's board in lesson room rmid, with its values after the
    // room number (the layouts of the lesson requests).
    void dts_CChsSclApp(KQScl::Op op, qint32 rmid, const QStringList& values);
    // A new lesson room with its description, voice, lock and password.
    void dotrs_CChsAppCrtSclRm(const QString& dsc, bool issound, bool islock, const QString& rmpwd)
    {
        send(KQTrs::TKQAct_CCHSCRTSCLRM, {dsc, issound ? QStringLiteral("1") : QStringLiteral("0"),
                                          islock ? QStringLiteral("1") : QStringLiteral("0"), rmpwd});
    }

private:
    void sendList(KQTrs trs, qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        send(trs, {QString::number(key), text, QString::number(rmid), QString::number(pgidx)});
    }
    void sendRecord(KQTrs trs, qint32 rmid, const QString& qpid) { send(trs, {QString::number(rmid), qpid}); }
    void send(KQTrs trs, const QStringList& texts) { m_port.do_SendTrs(trs, texts); }
    void sendRoom(KQTrs trs, qint32 rmid) { send(trs, {QString::number(rmid)}); }
    void sendRoomStep(KQTrs trs, qint32 rmid, qint32 stdx)
    {
        send(trs, {QString::number(rmid), QString::number(stdx)});
    }
    void sendPair(KQTrs trs, qint32 a, qint32 b) { send(trs, {QString::number(a), QString::number(b)}); }
    static QStringList ruleTexts(qint32 roomid, const TKQCChsGameRuleInfo& rule);

    TKQTrsSendPort& m_port;
};

// The program's one Chinese-chess bean, installed by the main window; none until then.
TKQCChsTrsBean* KQCChsTrsBean();
void KQSetCChsTrsBean(TKQCChsTrsBean* bean);
