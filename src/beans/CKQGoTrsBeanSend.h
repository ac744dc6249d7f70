#pragma once
// The Go transaction bean's requests: each sender turns the arguments of one Go room
// request into the texts of its transaction and hands them to the dispatcher. No
// widgets, no state beyond the way to the dispatcher.
#include "protocol/CKQGONETUtils.h"
#include "protocol/CKQTrsIds.h"

#include <QString>
#include <QStringList>
#include <functional>

class TKQZerinSmcDgm;

class TKQGoTrsBeanSend
{
public:
    // What the dispatcher's do_SendTrs does with one request.
    using SendFn = std::function<TKQSendResult(KQTrs, const QStringList&)>;

    explicit TKQGoTrsBeanSend(SendFn send) : m_send(std::move(send)) {}

    // Relayed games and room creation.
    TKQSendResult dts_GOAppCrtVRGmRm(const QString& rmdsc, const QString& pwd);
    TKQSendResult dts_GOAppUPVRGmInfo(qint32 rmid, const QString& bkname, const QString& bkfcid, const QString& bklevel,
                                      const QString& wtname, const QString& wtfcid, const QString& wtlevel,
                                      const QString& gmname, qint32 lmtm, qint32 lmsec, qint32 secct,
                                      const QString& bkyet, const QString& gmotherinfo);
    TKQSendResult dts_GOAppVRGmStart(qint32 rmid);
    TKQSendResult dts_GOAppVRGmGoSt(qint32 rmid, qint32 stcol, qint32 px, qint32 py, qint32 bktm, qint32 bksct,
                                    qint32 wttm, qint32 wtsct);
    TKQSendResult dts_GOAppVRGmRegOne(qint32 rmid);
    TKQSendResult dts_GOAppVRGmPst(qint32 rmid);
    TKQSendResult dts_GOAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& midinfo);
    TKQSendResult dts_GOAppVRGmOver(qint32 rmid, const QString& overinfo, const QString& otherinfo, qint32 rstmark);
    TKQSendResult dts_GOAppVRGmSvQP(qint32 rmid);
    TKQSendResult dts_GOAppVRGmExtRmMtRm(qint32 rmid);
    TKQSendResult dts_GOAppVRGmExtRmDelRm(qint32 rmid);
    TKQSendResult dts_GOAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid);
    TKQSendResult dts_GoAppCrtVRBocRoom(qint32 rmid, bool iscgsrm, const QString& rmdesc, bool islock,
                                        const QString& pwd);

    // The broadcast commentator and the audience room.
    TKQSendResult dts_GOAppBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx);
    TKQSendResult dts_GOAppBOCMngGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol);
    TKQSendResult dts_GOAppBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk);
    TKQSendResult dts_GOAppBOCMngClrMark(qint32 rmid);
    TKQSendResult dts_GOAppBOCMngBkOne(qint32 rmid, qint32 stidx);
    TKQSendResult dts_GOAppBOCMngBk5(qint32 rmid, qint32 stidx);
    TKQSendResult dts_GOAppBOCMngBkSt(qint32 rmid);
    TKQSendResult dts_GOAppBOCMngGNOne(qint32 rmid, qint32 stidx);
    TKQSendResult dts_GOAppBOCMngGN5(qint32 rmid, qint32 stidx);
    TKQSendResult dts_GOAppBOCMngJump(qint32 rmid, qint32 stidx);
    // Nothing is sent without a diagram.
    TKQSendResult dts_GOAppBOCMngScmDgm(qint32 rmid, const TKQZerinSmcDgm* sminfo);
    TKQSendResult dts_GOAppBOCMngMtExtRm(qint32 vrrmid, qint32 rmid);
    TKQSendResult dts_GOAppBOCMngDelExtRm(qint32 vrrmid, qint32 rmid);
    TKQSendResult dts_GOBocNmUserAppExtRm(qint32 vrrmid, qint32 rmid);

    // Record lists and records. A negative room is the record review room.
    TKQSendResult dts_GOSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    TKQSendResult dts_GOAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    TKQSendResult dts_GOAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx);
    TKQSendResult dts_GOSclAppQPINFO(qint32 rmid, const QString& qpnum);
    TKQSendResult dts_GOAppVRGmQPInfo(qint32 rmid, const QString& qpnum);
    // Broadcast records go only to a negative room; nothing is sent otherwise.
    TKQSendResult dts_GOAppBocQPInfo(qint32 rmid, const QString& qpnum);

    // The contest game room.
    TKQSendResult dts_GoZRGm_AppGoStone(qint32 rmid, qint32 bstime, qint32 secct, qint32 stcol, qint32 posx,
                                        qint32 posy);
    TKQSendResult dts_GoZRGm_AppCalcReq(qint32 rmid);
    TKQSendResult dts_GoZRGm_AppCalcRsp(qint32 rmid, bool isagree);
    TKQSendResult dts_GoZRGm_AppCalcDdStn(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol);
    TKQSendResult dts_GoZRGm_AppCalcDBAlive(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol);
    TKQSendResult dts_GoZRGm_AppCalOver(qint32 rmid);
    TKQSendResult dts_GoZRGm_AppResult(qint32 rmid, const QString& winner, const QString& score);
    TKQSendResult dts_GoZRGm_AppAgreeRst(qint32 rmid, const QString& winner, const QString& score);
    TKQSendResult dts_GoZRGm_AppGmCtn(qint32 rmid);
    TKQSendResult dts_GoZRGm_AppSurnd(qint32 rmid);
    TKQSendResult dts_GoZRGm_AppTmFlow(qint32 rmid);
    TKQSendResult dts_GoZRGm_AppStdOff(qint32 rmid);
    TKQSendResult dts_GoZRGm_AppRspStdOff(qint32 rmid, bool isagree);

private:
    TKQSendResult send(KQTrs id, const QStringList& texts) const;
    SendFn m_send;
};
