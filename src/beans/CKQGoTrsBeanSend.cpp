#include "beans/CKQGoTrsBeanSend.h"

#include "core/CKQZerinSmcDgm.h"

namespace {

QString n(qint32 v)
{
    return QString::number(v);
}

QString b(bool v)
{
    return TKQGONETUtils::crt_SERBooleanStrPmt(v);
}

} // namespace

TKQSendResult TKQGoTrsBeanSend::send(KQTrs id, const QStringList& texts) const
{
    return m_send ? m_send(id, texts) : TKQSendResult::NotSent;
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppCrtVRGmRm(const QString& rmdsc, const QString& pwd)
{
    return send(KQTrs::TKQGONTAct_CrtVirGmRm, {rmdsc, pwd});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppUPVRGmInfo(qint32 rmid, const QString& bkname, const QString& bkfcid,
                                                    const QString& bklevel, const QString& wtname,
                                                    const QString& wtfcid, const QString& wtlevel,
                                                    const QString& gmname, qint32 lmtm, qint32 lmsec, qint32 secct,
                                                    const QString& bkyet, const QString& gmotherinfo)
{
    return send(KQTrs::TKQGONTAct_UpVirGmInfo, {n(rmid), bkname, bkfcid, bklevel, wtname, wtfcid, wtlevel, gmname,
                                                n(lmtm), n(lmsec), n(secct), bkyet, gmotherinfo});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmStart(qint32 rmid)
{
    return send(KQTrs::TKQGONTAct_VirRmGmStart, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmGoSt(qint32 rmid, qint32 stcol, qint32 px, qint32 py, qint32 bktm,
                                                  qint32 bksct, qint32 wttm, qint32 wtsct)
{
    return send(KQTrs::TKQGONTAct_VirGmGoStone,
                {n(rmid), n(stcol), n(px), n(py), n(bktm), n(bksct), n(wttm), n(wtsct)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmRegOne(qint32 rmid)
{
    return send(KQTrs::TKQGONTAct_VirGmRegret, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmPst(qint32 rmid)
{
    return send(KQTrs::TKQGONTAct_VirGmPassOne, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmMidInfo(qint32 rmid, qint32 stidx, const QString& midinfo)
{
    return send(KQTrs::TKQGONTAct_VirGmMidInfo, {n(rmid), n(stidx), midinfo});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmOver(qint32 rmid, const QString& overinfo, const QString& otherinfo,
                                                  qint32 rstmark)
{
    return send(KQTrs::TKQGONTAct_VirRmGmOver, {n(rmid), overinfo, otherinfo, n(rstmark)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmSvQP(qint32 rmid)
{
    return send(KQTrs::TKQAct_VRSVQP, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmExtRmMtRm(qint32 rmid)
{
    return send(KQTrs::TKQAct_EXTVRMTRM, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmExtRmDelRm(qint32 rmid)
{
    return send(KQTrs::TKQAct_EXTVRDELRM, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmAuzhBocUsid(qint32 rmid, const QString& usid)
{
    return send(KQTrs::TKQAct_VRAUTHBOC, {n(rmid), usid});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoAppCrtVRBocRoom(qint32 rmid, bool iscgsrm, const QString& rmdesc, bool islock,
                                                      const QString& pwd)
{
    return send(KQTrs::TSAct_GOBocCrtRM, {n(rmid), b(iscgsrm), rmdesc, b(islock), pwd});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx)
{
    return send(KQTrs::TSAct_GOBocChgStus, {n(rmid), n(nowsts), n(stidx)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol)
{
    return send(KQTrs::TSAct_GOBocMngGoStn, {n(rmid), n(stcol), n(posx), n(posy)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk)
{
    return send(KQTrs::TSAct_GOBocMngMark, {n(rmid), admk, n(posx), n(posy)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngClrMark(qint32 rmid)
{
    return send(KQTrs::TSAct_GOBocMngClrMark, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngBkOne(qint32 rmid, qint32 stidx)
{
    return send(KQTrs::TSAct_GOBocMngPres, {n(rmid), n(stidx)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngBk5(qint32 rmid, qint32 stidx)
{
    return send(KQTrs::TSAct_GOBocMngPres5, {n(rmid), n(stidx)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngBkSt(qint32 rmid)
{
    return send(KQTrs::TSAct_GOBocMngStart, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngGNOne(qint32 rmid, qint32 stidx)
{
    return send(KQTrs::TSAct_GOBocMngNext, {n(rmid), n(stidx)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngGN5(qint32 rmid, qint32 stidx)
{
    return send(KQTrs::TSAct_GOBocMngNext5, {n(rmid), n(stidx)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngJump(qint32 rmid, qint32 stidx)
{
    return send(KQTrs::TSAct_GOBocMngJump, {n(rmid), n(stidx)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngScmDgm(qint32 rmid, const TKQZerinSmcDgm* sminfo)
{
    if (!sminfo)
        return TKQSendResult::NotSent;
    return send(KQTrs::TSAct_GOBocVryDgm, {n(rmid), n(sminfo->sdgm_stdidx), sminfo->sdgm_usid, sminfo->sdgm_qpinfo,
                                           sminfo->sdgm_admkinfo, sminfo->sdgm_note});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngMtExtRm(qint32 vrrmid, qint32 rmid)
{
    return send(KQTrs::TSAct_GOBocMngPauseBocExtRm, {n(vrrmid), n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBOCMngDelExtRm(qint32 vrrmid, qint32 rmid)
{
    return send(KQTrs::TSAct_GOBocMngOverBocExtRm, {n(vrrmid), n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOBocNmUserAppExtRm(qint32 vrrmid, qint32 rmid)
{
    return send(KQTrs::TSAct_GOBocNmUserExtRm, {n(vrrmid), n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOSclAppQPLIST(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx)
{
    return send(KQTrs::TKQGONTAct_SGFLISTCLSRM, {n(srchkey), srchdata, n(rmid), n(pgidx)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx)
{
    return send(KQTrs::TSAct_GOVRGmQPList, {n(srchkey), srchdata, n(rmid), n(pgidx)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBocQPList(qint32 srchkey, const QString& srchdata, qint32 rmid, qint32 pgidx)
{
    return send(KQTrs::TSAct_GOBocQPList, {n(srchkey), srchdata, n(rmid), n(pgidx)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOSclAppQPINFO(qint32 rmid, const QString& qpnum)
{
    return send(rmid < 0 ? KQTrs::TSAct_GOQPPCZRmQPInfo : KQTrs::TKQGONTAct_SGFINFOCLSRM, {n(rmid), qpnum});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppVRGmQPInfo(qint32 rmid, const QString& qpnum)
{
    return send(rmid < 0 ? KQTrs::TSAct_GOQPPCVRGmQPInfo : KQTrs::TSAct_GOVRGmQPInfo, {n(rmid), qpnum});
}

TKQSendResult TKQGoTrsBeanSend::dts_GOAppBocQPInfo(qint32 rmid, const QString& qpnum)
{
    if (rmid >= 0)
        return TKQSendResult::NotSent;
    return send(KQTrs::TSAct_GOQPPCBocQPInfo, {n(rmid), qpnum});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppGoStone(qint32 rmid, qint32 bstime, qint32 secct, qint32 stcol,
                                                      qint32 posx, qint32 posy)
{
    return send(KQTrs::TSAct_ZRCtGmGoStn_GO, {n(rmid), n(bstime), n(secct), n(stcol), n(posx), n(posy)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppCalcReq(qint32 rmid)
{
    return send(KQTrs::TSAct_ZRCtGmAppClac_Go, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppCalcRsp(qint32 rmid, bool isagree)
{
    return send(KQTrs::TSAct_ZRCtGmRspClac_Go, {n(rmid), b(isagree)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppCalcDdStn(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol)
{
    return send(KQTrs::TSAct_ZRCtGmClDead_Go, {n(rmid), n(stcol), n(posx), n(posy)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppCalcDBAlive(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol)
{
    return send(KQTrs::TSAct_ZRCtGmClDbLive_Go, {n(rmid), n(stcol), n(posx), n(posy)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppCalOver(qint32 rmid)
{
    return send(KQTrs::TSAct_ZRCtGmClOver_Go, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppResult(qint32 rmid, const QString& winner, const QString& score)
{
    return send(KQTrs::TSAct_ZRCtGmClResult_Go, {n(rmid), winner, score});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppAgreeRst(qint32 rmid, const QString& winner, const QString& score)
{
    return send(KQTrs::TSAct_ZRCtGmAgreeClRst_Go, {n(rmid), winner, score});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppGmCtn(qint32 rmid)
{
    return send(KQTrs::TSAct_ZRCtGmContinue_Go, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppSurnd(qint32 rmid)
{
    return send(KQTrs::TSAct_ZRCtGmSurnd_Go, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppTmFlow(qint32 rmid)
{
    return send(KQTrs::TSAct_ZRCtGmTmOFlow_Go, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppStdOff(qint32 rmid)
{
    return send(KQTrs::TSAct_ZRCtGmAppStdOff_Go, {n(rmid)});
}

TKQSendResult TKQGoTrsBeanSend::dts_GoZRGm_AppRspStdOff(qint32 rmid, bool isagree)
{
    return send(KQTrs::TSAct_ZRCtGmAgreStdOff_Go, {n(rmid), b(isagree)});
}
