#include "beans/CKQGnrlDbScrBean.h"

#include "protocol/CKQGONETUtils.h"

void TKQGnrlDbScrBean::dSnd_DBScrCnt_AppPtp(qint32 chstype)
{
    m_port.do_SendTrs(KQTrs::TSAct_RgsDBScrCT, {ownId(), QString::number(chstype), QStringLiteral("0")});
}

void TKQGnrlDbScrBean::dSnd_DBScrCnt_Cancel(qint32 chstype)
{
    m_port.do_SendTrs(KQTrs::TSAct_RgsDBScrCTCnl, {ownId(), QString::number(chstype)});
}

void TKQGnrlDbScrBean::dSnd_IsAgree_DbScrGm(qint32 rmid, const QString& cntid, bool isagree)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRDbScrIsAgree,
                      {QString::number(rmid), cntid, TKQGONETUtils::crt_SERBooleanStrPmt(isagree)});
}

void TKQGnrlDbScrBean::dRec_DBScrCnt_AppPtp(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                            const QString& svmny, const QString& cpmny, bool issyssdmny,
                                            qint32 sysallsdct, qint32 sysnowsdct)
{
    toArea([&](IKQZRAreaDbScr& a) {
        a.rec_AppDBScrCnt_Ok(chstype, mnytype, cntmny, gdmny, svmny, cpmny, issyssdmny, sysallsdct, sysnowsdct);
    });
}

void TKQGnrlDbScrBean::dRec_DBScrCnt_AppPtp(qint32 chstype)
{
    toArea([&](IKQZRAreaDbScr& a) { a.rec_AppDBScrCnt_Ok(chstype); });
}

void TKQGnrlDbScrBean::dRec_DBScrCnt_AppPtpError(qint32 chstype, qint32 errcode)
{
    toArea([&](IKQZRAreaDbScr& a) { a.rec_AppDBScrCntError(chstype, errcode); });
}

void TKQGnrlDbScrBean::dRec_DBScrCnt_Cancel(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                            const QString& svmny, const QString& cpmny)
{
    toArea([&](IKQZRAreaDbScr& a) { a.rec_CancelDBScrCnt_Ok(chstype, mnytype, cntmny, gdmny, svmny, cpmny); });
}

void TKQGnrlDbScrBean::dRec_DBScrCnt_Cancel(qint32 chstype)
{
    toArea([&](IKQZRAreaDbScr& a) { a.rec_CancelDBScrCnt_Ok(chstype); });
}

void TKQGnrlDbScrBean::dRec_DBScrCnt_CancelError(qint32 chstype, qint32 errcode)
{
    toArea([&](IKQZRAreaDbScr& a) { a.rec_CancelDBScrCntError(chstype, errcode); });
}

void TKQGnrlDbScrBean::dRec_NewDBScrCnt(const TKQZRContestInfo& dbcntif, const TKQZRGameInfo& dbgminfo)
{
    toArea([&](IKQZRAreaDbScr& a) { a.rec_NewScrCnt(dbcntif, dbgminfo); });
}

void TKQGnrlDbScrBean::dRec_SelfDBScrCntOver(const QString& cntseqid, const QString& gmid, qint32 selfiswin,
                                             qint32 usowmnytp, const QString& cntmny, const QString& gdmny,
                                             const QString& svmny, const QString& cpmny)
{
    toArea([&](IKQZRAreaDbScr& a) {
        a.rec_SelfDBScrCntOver(cntseqid, gmid, selfiswin, usowmnytp, cntmny, gdmny, svmny, cpmny);
    });
}

void TKQGnrlDbScrBean::dRec_DBScrCnt_Over(const QString& cntid)
{
    toArea([&](IKQZRAreaDbScr& a) { a.rec_DBScrCntOver(cntid); });
}

void TKQGnrlDbScrBean::dRec_GrpScrCnt_DelCt(const QString& cntid)
{
    toArea([&](IKQZRAreaDbScr& a) { a.rec_ScrCntDel(cntid); });
}

void TKQGnrlDbScrBean::dRec_ZRCnt_AllNowIfUsLogin(
    const QList<TKQZRCntData_PSScrCnt>& psscrctlst, const QList<TKQZRCntData_GRPScrCnt>& grpscrctlst,
    const QList<TKQZRCntData_PSJSCnt>& psjsctlst, const QList<TKQZRCntData_GrpJSCnt>& grpjsctlst,
    const QList<TKQZRGameInfo>& psjsgmlst, const QList<TKQZRGameInfo>& grpjsgmlst,
    const QList<TKQZRCntUserJSClrPtInfo>& selfpsjsctptlst, const QList<TKQZRContestInfo>& csmctlst,
    const QList<TKQZRGameInfo>& csmgmlst)
{
    toArea([&](IKQZRAreaDbScr& a) {
        a.zrcnt_Rec_IniAllCntAndSelfInfo(psscrctlst, grpscrctlst, psjsctlst, grpjsctlst, psjsgmlst, grpjsgmlst,
                                         selfpsjsctptlst, csmctlst, csmgmlst);
    });
}

void TKQGnrlDbScrBean::dRec_PsScrCnt_SelfCtScrChg(qint32 chstype, qint32 nowscr)
{
    toArea([&](IKQZRAreaDbScr& a) { a.zrcnt_Rec_SelfCtScrChg(chstype, nowscr); });
}

void TKQGnrlDbScrBean::dRec_JSPSCnt_PtpSelfChange(const QString& rootid, const QString& cntid, qint32 gmscr,
                                                  qint32 jsscr)
{
    toArea([&](IKQZRAreaDbScr& a) { a.zrcnt_Rec_JSPtpSelfChange(rootid, cntid, gmscr, jsscr); });
}

void TKQGnrlDbScrBean::dRec_UsRjtGm(qint32 rmid, const QString& ctseqid)
{
    if (m_t.refused)
        m_t.refused(rmid, ctseqid);
}
