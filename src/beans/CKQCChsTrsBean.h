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
    void send(KQTrs trs, const QStringList& texts) { m_port.do_SendTrs(trs, texts); }
    void sendRoom(KQTrs trs, qint32 rmid) { send(trs, {QString::number(rmid)}); }
    void sendRoomStep(KQTrs trs, qint32 rmid, qint32 stdx)
    {
        send(trs, {QString::number(rmid), QString::number(stdx)});
    }
    static QStringList ruleTexts(qint32 roomid, const TKQCChsGameRuleInfo& rule);

    TKQTrsSendPort& m_port;
};

// The program's one Chinese-chess bean, installed by the main window; none until then.
TKQCChsTrsBean* KQCChsTrsBean();
void KQSetCChsTrsBean(TKQCChsTrsBean* bean);
