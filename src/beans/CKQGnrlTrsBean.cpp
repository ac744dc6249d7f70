#include "beans/CKQGnrlTrsBean.h"

#include "protocol/CKQGONETUtils.h"

namespace {
QString num(qint32 v)
{
    return QString::number(v);
}
QString flag(bool v)
{
    return TKQGONETUtils::crt_SERBooleanStrPmt(v);
}
TKQGnrlTrsBean* g_gnrlBean = nullptr;
} // namespace

TKQGnrlTrsBean* KQGnrlTrsBean()
{
    return g_gnrlBean;
}

void KQSetGnrlTrsBean(TKQGnrlTrsBean* bean)
{
    g_gnrlBean = bean;
}

void TKQGnrlTrsBean::dSnd_Grl_SpUsRgsIf(const QString& idfrm, const QString& idoristr, const QString& usnick,
                                        qint32 ussex, qint32 usfaceid, qint32 usarea, qint32 uslvgo, qint32 uslvcc,
                                        qint32 uslvic)
{
    m_port.do_SendTrs(KQTrs::TSAct_SPUSIF,
                      {idfrm, idoristr, usnick, num(ussex), num(usfaceid), num(usarea), num(uslvgo), num(uslvcc),
                       num(uslvic), QStringLiteral("1"), m_hardId ? m_hardId() : QString()});
}

void TKQGnrlTrsBean::dSnd_Grl_UsCmptId(const QString& cphdid)
{
    m_port.do_SendTrs(KQTrs::TSAct_UsCptId, {cphdid});
}

void TKQGnrlTrsBean::dSnd_GmTpSel(qint32 gmtp, const QString& usid)
{
    m_port.do_SendTrs(KQTrs::TSAct_GmTpSel, {num(gmtp), usid});
}

void TKQGnrlTrsBean::dSnd_GrlGm_RdyOrCnl(qint32 chstp, bool isdoready)
{
    m_port.do_SendTrs(KQTrs::TSAct_GmRdyOrCnl, {num(chstp), isdoready ? QStringLiteral("1") : QStringLiteral("2")});
}

void TKQGnrlTrsBean::dSnd_MngTickOffUsPtFm(const QString& usid, qint32 pttm, bool istick)
{
    m_port.do_SendTrs(KQTrs::TKQGONTAct_NTMNGTKUSPTFM, {usid, num(pttm), flag(istick)});
}

void TKQGnrlTrsBean::dSnd_MngFbtUsMsg(const QString& usid, qint32 pttm, bool isfbt)
{
    m_port.do_SendTrs(KQTrs::TKQGONTAct_NTMNGFBTMSGUSPTFM, {usid, num(pttm), flag(isfbt)});
}

void TKQGnrlTrsBean::dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg)
{
    m_port.do_SendTrs(KQTrs::TSAct_MngSysMsg, {flag(isonlyhall), flag(isrmidcm), num(rmid), webmsg});
}

void TKQGnrlTrsBean::dSnd_BuyLottery(qint32 rmid, qint32 stntype, qint32 stncount)
{
    m_port.do_SendTrs(KQTrs::TSAct_BuyLottery, {num(rmid), num(stntype), num(stncount)});
}

void TKQGnrlTrsBean::dSnd_OpenBox(qint32 rmid)
{
    m_port.do_SendTrs(KQTrs::TSAct_OpenRwdBox, {num(rmid)});
}

void TKQGnrlTrsBean::dSnd_RWOVTMCT(qint32 tmct)
{
    m_port.do_SendTrs(KQTrs::TSAct_RWOVTMCT, {num(tmct)});
}

void TKQGnrlTrsBean::doSnd_CrtNetBocRm(qint32 chstype, const QString& neturl, const QString& rmmsg)
{
    m_port.do_SendTrs(KQTrs::TSAct_CrtNetBocRm, {num(chstype), neturl, rmmsg});
}

void TKQGnrlTrsBean::doSnd_DelNetBocRm(qint32 rmid)
{
    m_port.do_SendTrs(KQTrs::TSAct_DelNetBocRm, {num(rmid)});
}

void TKQGnrlTrsBean::doSnd_EdtRmDsc(qint32 rmid, const QString& nwmsg)
{
    m_port.do_SendTrs(KQTrs::TSAct_EdtRmDsc, {num(rmid), nwmsg});
}

void TKQGnrlTrsBean::doSnd_Scl_SelMicUser(qint32 rmid, const QString& usid)
{
    m_port.do_SendTrs(KQTrs::TSAct_SCL_MicUserSel, {num(rmid), usid});
}

void TKQGnrlTrsBean::doSnd_Scl_UsrRtMic(qint32 rmid)
{
    m_port.do_SendTrs(KQTrs::TSAct_SCL_UsRtnMic, {num(rmid)});
}

void TKQGnrlTrsBean::doSnd_Scl_OnOffDgm(qint32 rmid, bool isdon)
{
    m_port.do_SendTrs(KQTrs::TSAct_SCL_OnOffDgm, {num(rmid), flag(isdon)});
}

void TKQGnrlTrsBean::doSnd_Scl_OnOffHnd(qint32 rmid, bool isdon)
{
    m_port.do_SendTrs(KQTrs::TSAct_SCL_OnOffHnd, {num(rmid), flag(isdon)});
}

void TKQGnrlTrsBean::doSnd_Scl_UsDoHnd(qint32 rmid, bool isdon)
{
    m_port.do_SendTrs(KQTrs::TSAct_SCL_UsDoHnd, {num(rmid), flag(isdon)});
}

void TKQGnrlTrsBean::dSnd_ZRGm_GmGusFst(qint32 rmid, bool theans, bool isptqst)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRCtGmGusFst, {num(rmid), flag(theans), flag(isptqst)});
}
