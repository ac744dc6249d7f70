#pragma once
// The chess transaction bean's sending half for the play road: game requests
// and their answers, the rule proposals, the start of a game with its drawn colour,
// rematches, the draw by rule, the disconnection time-out and the post-game review.
// Each sender turns its arguments into the texts of one request (integers in decimal,
// flags "1"/"0", texts unchanged) and hands them to the port; checks that need the
// hall or a room are the callers'.
#include "beans/CKQTrsSendPort.h"
#include "protocol/CKQChessLessonOps.h"
#include "chess/CKQIChsGameRuleInfo.h"

#include <QPoint>
#include <QString>

class TKQIChsTrsBean
{
public:
    explicit TKQIChsTrsBean(TKQTrsSendPort& port) : m_port(port) {}

    // ---- requests, rules and the start ----
    void dotrs_IChsGMApply(const QString& userid);
    void dotrs_IChsSdRspGMApply(qint32 resint, const QString& userid);
    void dSnd_GmTpSel_IC(qint32 gmtp, const QString& usid);
    void dotrs_IChsSdGmConsult(qint32 roomid, const TKQIChsGameRuleInfo& rule);
    void dotrs_IChsSdGmConsultResult(bool refused, qint32 roomid);
    void dotrs_IChsSdEditGmConsult(qint32 roomid, const TKQIChsGameRuleInfo& rule);
    void dotrs_IChsSdGMPlayStart(qint32 roomid, const QString& firstuser);
    // The owner's colour for the start: the rule's, or drawn (randomBit 1 black, 0 white)
    // when it is 0.
    static qint32 drawColour(qint32 stoneCol, int randomBit);

    // ---- rematch, draw by rule, disconnection ----
    void dotrs_IChsRmOwnerRspReGm(qint32 rmid, bool isok);
    void dotrs_IChsRmRivalRspReGm(qint32 rmid, bool isok);
    void dotrs_IChsReqReGmStart(qint32 rmid);
    void dotrs_IChsRmOwnerRspReGm_CT(qint32 rmid, bool isok);
    void dotrs_IChsRmRivalRspReGm_CT(qint32 rmid, bool isok);
    void dotrs_IChsReqReGmStart_CT(qint32 rmid);
    void dotrs_IChsGm_AppRuleEqGm(qint32 rmid);
    void dotrs_IChsAppCrtGmRm(const QString& dsc, bool islock, const QString& rmpwd);
    void dotrs_IChsAppUsDisconTmFlow(qint32 roomid);

    // ---- the post-game review ----
    void dts_IChsAppStartFP_FP(qint32 rmid);
    void dts_IChsAppBKOne_FP(qint32 rmid, qint32 stdx);
    void dts_IChsAppBK5_FP(qint32 rmid, qint32 stdx);
    void dts_IChsAppBKST_FP(qint32 rmid);
    void dts_IChsAppFDOne_FP(qint32 rmid, qint32 stdx);
    void dts_IChsAppFD5_FP(qint32 rmid, qint32 stdx);
    void dts_IChsAppFDED_FP(qint32 rmid, qint32 stdx);
    void dts_IChsAppStdyBgn_FP(qint32 rmid);
    void dts_IChsAppStdyOvr_FP(qint32 rmid);
    void dts_IChsAppSelDsChgUs_FP(qint32 rmid, const QString& usid);
    void dts_IChsAppWDChgPower_FP(qint32 rmid);
    void dts_IChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg);
    void dts_IChsAppAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk);
    void dts_IChsAppClrMark_FP(qint32 rmid);
    void dts_IChsAppEndFP_FP(qint32 rmid);

    // ---- a user's stored records ----
    // Page pgidx of usid's records (30060), and one record by its id (30061).
    void dts_IChsAppUserQPList(const QString& usid, qint32 pgidx)
    {
        send(KQTrs::TKQAct_ICHSUSQPList, {usid, QString::number(pgidx)});
    }
    void dts_IChsAppUserQPInfo(const QString& qpid) { send(KQTrs::TKQAct_ICHSUSQPInfo, {qpid}); }

    // ---- broadcasts: the commentator's board, his diagrams, leaving the rooms ----
    // A variation move carries its promotion code (-1 for none).
    void dts_ICAppBOCMngChgSts(qint32 rmid, qint32 mode, qint32 stidx)
    {
        send(KQTrs::TSAct_ICBocChgStus, {QString::number(rmid), QString::number(mode), QString::number(stidx)});
    }
    void dts_ICAppBOCMngGoStep(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 code)
    {
        send(KQTrs::TSAct_ICBocMngGoStn, {QString::number(rmid), QString::number(src.x()), QString::number(src.y()),
                                          QString::number(dst.x()), QString::number(dst.y()), QString::number(code)});
    }
    void dts_ICAppBOCMngAddMark(qint32 rmid, const QString& letter, qint32 x, qint32 y)
    {
        send(KQTrs::TSAct_ICBocMngMark, {QString::number(rmid), letter, QString::number(x), QString::number(y)});
    }
    void dts_ICAppBOCMngClrMark(qint32 rmid) { sendRoom(KQTrs::TSAct_ICBocMngClrMark, rmid); }
    void dts_ICAppBOCMngBkOne(qint32 rmid, qint32 stidx) { sendRoomStep(KQTrs::TSAct_ICBocMngPres, rmid, stidx); }
    void dts_ICAppBOCMngBk5(qint32 rmid, qint32 stidx) { sendRoomStep(KQTrs::TSAct_ICBocMngPres5, rmid, stidx); }
    void dts_ICAppBOCMngBkSt(qint32 rmid) { sendRoom(KQTrs::TSAct_ICBocMngStart, rmid); }
    void dts_ICAppBOCMngGNOne(qint32 rmid, qint32 stidx) { sendRoomStep(KQTrs::TSAct_ICBocMngNext, rmid, stidx); }
    void dts_ICAppBOCMngGN5(qint32 rmid, qint32 stidx) { sendRoomStep(KQTrs::TSAct_ICBocMngNext5, rmid, stidx); }
    // A diagram at record index stidx by usid: its record text (may be empty), marks, note.
    void dts_ICAppBOCMngScmDgm(qint32 rmid, qint32 stidx, const QString& usid, const QString& qpinfo,
                               const QString& mkinfo, const QString& note)
    {
        send(KQTrs::TSAct_ICBocVryDgm, {QString::number(rmid), QString::number(stidx), usid, qpinfo, mkinfo, note});
    }
    // Leaving the commentator's room keeping the broadcast (paused) or ending it, and
    // leaving an audience room.
    void dts_ICAppBOCMngMtExtRm(qint32 relatrm, qint32 rmid)
    {
        sendRoomStep(KQTrs::TSAct_ICBocMngPauseBocExtRm, relatrm, rmid);
    }
    void dts_ICAppBOCMngDelExtRm(qint32 relatrm, qint32 rmid)
    {
        sendRoomStep(KQTrs::TSAct_ICBocMngOverBocExtRm, relatrm, rmid);
    }
    void dts_ICBocNmUserAppExtRm(qint32 relatrm, qint32 rmid)
    {
        sendRoomStep(KQTrs::TSAct_ICBocNmUserExtRm, relatrm, rmid);
    }

    // ---- the server record lists ----
    // A page of stored records (search key, text, room, page index), and one of them for
    // the room: the review room's request for a room below 0, else the room's.
    void dts_IChsSclAppQPLIST(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        sendList(KQTrs::TSAct_ICHSSCLQPLIST, key, text, rmid, pgidx);
    }
    void dts_IChsSclAppQPINFO(qint32 rmid, const QString& qpid)
    {
        sendRecord(rmid < 0 ? KQTrs::TSAct_ICQPPCZRmQPInfo : KQTrs::TSAct_ICHSSCLQPINFO, rmid, qpid);
    }
    // Pages of relayed-game and broadcast records, and one of them (a broadcast record only
    // for the review room: nothing is sent for a room of 0 or more).
    void dts_ICAppVRGmQPList(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        sendList(KQTrs::TSAct_ICVRGmQPList, key, text, rmid, pgidx);
    }
    void dts_ICAppVRGmQPInfo(qint32 rmid, const QString& qpid)
    {
        sendRecord(rmid < 0 ? KQTrs::TSAct_ICQPPCVRGmQPInfo : KQTrs::TSAct_ICVRGmQPInfo, rmid, qpid);
    }
    void dts_ICAppBocQPList(qint32 key, const QString& text, qint32 rmid, qint32 pgidx)
    {
        sendList(KQTrs::TSAct_ICBocQPList, key, text, rmid, pgidx);
    }
    void dts_ICAppBocQPInfo(qint32 rmid, const QString& qpid)
    {
        if (rmid < 0)
            sendRecord(KQTrs::TSAct_ICQPPCBocQPInfo, rmid, qpid);
    }

    // ---- relayed (virtual) games: the operator's console ----
    // The game's information: the white and black players' names, face ids and levels,
    // the game's name, main time in seconds, per-move limit, byo-yomi seconds and periods,
    // the other information.
    void dts_ICAppUPVRGmInfo(qint32 rmid, const QString& fstname, const QString& fstfcid, const QString& fstlevel,
                             const QString& bkname, const QString& bkfcid, const QString& bklevel,
                             const QString& gmname, qint32 lmtm, qint32 lmstptm, qint32 lmsec, qint32 secct,
                             const QString& gmotherinfo)
    {
        send(KQTrs::TKQAct_ICUpVRGmInfo,
             {QString::number(rmid), fstname, fstfcid, fstlevel, bkname, bkfcid, bklevel, gmname, QString::number(lmtm),
              QString::number(lmstptm), QString::number(lmsec), QString::number(secct), gmotherinfo});
    }
    void dts_ICAppVRGmStart(qint32 rmid) { sendRoom(KQTrs::TKQAct_ICVRRmGmStart, rmid); }
    void dts_ICAppVRGmPst(qint32 rmid) { sendRoom(KQTrs::TKQAct_ICVRGmRegret, rmid); }
    // A remark at move index stidx.
    void dts_ICAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& info)
    {
        send(KQTrs::TKQAct_ICVRGmMidInfo, {QString::number(rmid), QString::number(stidx), info});
    }
    // The end: its text, the other information, the result (1 white wins, 2 black, 3 draw, 4 none).
    void dts_ICAppVRGmOver(qint32 rmid, const QString& overtext, const QString& otherinfo, qint32 result)
    {
        send(KQTrs::TKQAct_ICVRRmGmOver, {QString::number(rmid), overtext, otherinfo, QString::number(result)});
    }
    void dts_ICAppVRGmSvQP(qint32 rmid) { sendRoom(KQTrs::TKQAct_ICVRSVQP, rmid); }
    // Leaving the console keeping the room, or dissolving it.
    void dts_ICAppVRGmExtRmMtRm(qint32 rmid) { sendRoom(KQTrs::TKQAct_ICEXTVRMTRM, rmid); }
    void dts_ICAppVRGmExtRmDelRm(qint32 rmid) { sendRoom(KQTrs::TKQAct_ICEXTVRDELRM, rmid); }
    void dts_ICAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid)
    {
        send(KQTrs::TKQAct_ICVRAUTHBOC, {QString::number(rmid), usid});
    }
    // A move with its promotion code (-1 none) and both clocks after it (white's main time
    // and periods, then black's).
    void dts_ICAppVRGmGoSt(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 code, qint32 wttm, qint32 wtsct,
                           qint32 bktm, qint32 bksct)
    {
        send(KQTrs::TKQAct_ICVRGmGoStone,
             {QString::number(rmid), QString::number(src.x()), QString::number(src.y()), QString::number(dst.x()),
              QString::number(dst.y()), QString::number(code), QString::number(wttm), QString::number(wtsct),
              QString::number(bktm), QString::number(bksct)});
    }

    // ---- the teacher's lesson board ----
    // One operation of the teacher's board in lesson room rmid, with its values after the
    // room number (the layouts of the lesson requests).
    void dts_IChsSclApp(KQScl::Op op, qint32 rmid, const QStringList& values);
    // A new lesson room with its description, voice, lock and password.
    void dotrs_IChsAppCrtSclRm(const QString& dsc, bool issound, bool islock, const QString& rmpwd)
    {
        send(KQTrs::TKQAct_ICHSCRTSCLRM, {dsc, issound ? QStringLiteral("1") : QStringLiteral("0"),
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
    static QStringList ruleTexts(qint32 roomid, const TKQIChsGameRuleInfo& rule);

    TKQTrsSendPort& m_port;
};

// The program's one chess bean, installed by the main window; none until then.
TKQIChsTrsBean* KQIChsTrsBean();
void KQSetIChsTrsBean(TKQIChsTrsBean* bean);
