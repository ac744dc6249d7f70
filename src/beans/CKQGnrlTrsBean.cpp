#include "beans/CKQGnrlTrsBean.h"

#include "protocol/CKQGONETUtils.h"

#include <memory>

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
// The operation in the head of a group mail.
constexpr qint32 KQ_OP_GROUPMAIL = 1528;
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

// ---------------------------------------------------------------- user groups

void TKQGnrlTrsBean::dSnd_GnGrp_DspMnyOthUs(bool isusid, const QString& touser, qint32 howcnt, const QString& dpnote)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrp_DspMnyOthUs, {flag(isusid), touser, num(howcnt), dpnote});
}

void TKQGnrlTrsBean::dSnd_GnGrp_CrtNewBranch(const QString& bchname, qint32 bchestp, qint32 blevel)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrpCrtNewBrnch, {bchname, num(bchestp), num(blevel)});
}

void TKQGnrlTrsBean::dSnd_GnGrp_DelBranch(qint32 bchid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrpDelBrnch, {num(bchid)});
}

void TKQGnrlTrsBean::dSnd_GnGrp_ToAppTkPIn(qint32 gpid, const QString& usid, const QString& usnick,
                                           const QString& appnote)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrpAppTkPtIn, {num(gpid), usid, usnick, appnote});
}

void TKQGnrlTrsBean::dSnd_GnGrp_ToVteUsIn(qint32 iptp, const QString& usidornick, const QString& vtnote)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrpVtUsCmIn, {num(iptp), usidornick, vtnote});
}

void TKQGnrlTrsBean::dSnd_GnGrp_ToOpeTPInGrp(qint32 grpid, bool isagree)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrpAgeOrRjtGpVte, {num(grpid), ownId(), flag(isagree)});
}

void TKQGnrlTrsBean::dSnd_GnGrp_ToOpeRecOrJctApp(const QString& usid, bool isagree)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrpAgeOrRjtGpAppTPIn, {num(ownGroup()), usid, flag(isagree)});
}

void TKQGnrlTrsBean::dSnd_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist)
{
    if (usidlist.isEmpty())
        return;
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrpMvUsToBrnch, QStringList{num(srcbchid), num(dstbchid)} + usidlist);
}

void TKQGnrlTrsBean::dSnd_GnGrp_AsDpMng(const QStringList& usidlist)
{
    if (!usidlist.isEmpty())
        m_port.do_SendTrs(KQTrs::TSAct_ZRGrpAsgDupMng, usidlist);
}

void TKQGnrlTrsBean::dSnd_GnGrp_RvkDpMng(const QStringList& usidlist)
{
    if (!usidlist.isEmpty())
        m_port.do_SendTrs(KQTrs::TSAct_ZRGrpRvkDupMng, usidlist);
}

void TKQGnrlTrsBean::dSnd_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrpAsgOrRvkBchMng, {num(bchid), usid});
}

void TKQGnrlTrsBean::dSnd_GnGrp_RenBchName(qint32 bchid, const QString& newname)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrpRenBchName, {num(bchid), newname});
}

void TKQGnrlTrsBean::dSnd_GnGrp_TickOffUser(const QStringList& usidlist)
{
    if (!usidlist.isEmpty())
        m_port.do_SendTrs(KQTrs::TSAct_ZRGrpTckOffUser, usidlist);
}

void TKQGnrlTrsBean::dSnd_GnGrp_UserLeave()
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrpUserLeave, {ownId()});
}

void TKQGnrlTrsBean::dReq_GnGrp_SdMnyToGroup(qint32 mnytp, const QString& mycount, const QString& mynote, qint32 grpid,
                                             qint32 opemark)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrp_SdMnyToGp, {num(mnytp), mycount, mynote, num(grpid), num(opemark)});
}

void TKQGnrlTrsBean::dReq_GnGrp_MoreRcMnyRcd(qint32 groupid, qint32 pgidx)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrp_HisRcMny, {num(groupid), num(pgidx)});
}

void TKQGnrlTrsBean::dReq_GnGrp_MoreWnCntRcd(qint32 groupid, qint32 pgidx)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrp_HisWnCnt, {num(groupid), num(pgidx)});
}

void TKQGnrlTrsBean::dReq_GnGrp_MoreBetRsRcd(qint32 groupid, qint32 pgidx)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrp_HisBetRs, {num(groupid), num(pgidx)});
}

void TKQGnrlTrsBean::dReq_GnGrp_MoreCumstRcd(qint32 groupid, qint32 pgidx)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrp_HisCumst, {num(groupid), num(pgidx)});
}

void TKQGnrlTrsBean::dReq_GnGrp_MoreDpMnyRcd(qint32 groupid, qint32 pgidx)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrp_HisDpMny, {num(groupid), num(pgidx)});
}

void TKQGnrlTrsBean::dReq_GnGrp_DspMnyToUser(const QString& mycount, const QString& mynote, const QStringList& uslist)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrp_DspMnyOpe, QStringList{mycount, mynote} + uslist);
}

void TKQGnrlTrsBean::dReq_GnGrp_VdMnyOpeUser(const QString& usid)
{
    m_port.do_SendTrs(KQTrs::TSAct_ZRGrp_VdMnyOpeUser, {usid});
}

bool TKQGnrlTrsBean::dSnd_GrpMultMail(const QString& mailtitle, const QString& mailcont, const QStringList& usidlst,
                                      const QStringList& usnklst)
{
    if (!m_self.net)
        return false;
    const auto strings = [](const QStringList& texts) {
        auto seq = std::make_unique<TKQGONETSERSequenceObject>();
        for (const QString& t : texts)
            seq->append(std::make_unique<TKQGONETSERStringObject>(t));
        return seq;
    };
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    body->append(std::make_unique<TKQGONETSERStringObject>(mailtitle));
    body->append(std::make_unique<TKQGONETSERStringObject>(mailcont));
    body->append(strings(usidlst));
    body->append(strings(usnklst));
    const auto msg = TKQGONETSERMessage::make(MSGTYPE_REQUEST, KQ_OP_GROUPMAIL, std::move(body));
    return TKQGONETUtils::do_SendMsg(*m_self.net, *msg) == TKQSendResult::Sent;
}

// ---------------------------------------------------------------- mail

void TKQGnrlTrsBean::dSnd_MailFstReq()
{
    m_port.do_SendTrs(KQTrs::TSAct_UMailIniFReq, {ownId()});
}

void TKQGnrlTrsBean::dSnd_MailReqMore(qint32 maildir, qint32 pageidx)
{
    m_port.do_SendTrs(KQTrs::TSAct_UMailRqMLst, {num(maildir), num(pageidx)});
}

void TKQGnrlTrsBean::dSnd_MailClrCont(qint32 maildir, const QString& mailid, bool isreaded)
{
    m_port.do_SendTrs(KQTrs::TSAct_UMailCrIf, {num(maildir), mailid, flag(isreaded)});
}

void TKQGnrlTrsBean::dSnd_MailSend(bool isusnick, const QString& dstuser, const QString& mailtitle,
                                   const QString& mailcont)
{
    m_port.do_SendTrs(KQTrs::TSAct_UMailWtNew, {flag(isusnick), dstuser, mailtitle, mailcont});
}

void TKQGnrlTrsBean::dSnd_MailToFav(qint32 maildir, const QString& mailid)
{
    m_port.do_SendTrs(KQTrs::TSAct_UMailDFav, {num(maildir), mailid});
}

void TKQGnrlTrsBean::dSnd_MailToRpt(qint32 maildir, const QString& mailid)
{
    m_port.do_SendTrs(KQTrs::TSAct_UMailDRpt, {num(maildir), mailid});
}

void TKQGnrlTrsBean::dSnd_MailBoxSelDel(qint32 maildir, const QStringList& mailidlst)
{
    m_port.do_SendTrs(KQTrs::TSAct_UMailDelS, QStringList{num(maildir)} + mailidlst);
}

void TKQGnrlTrsBean::dSnd_MailBoxSelDel(qint32 maildir, const QString& mailid)
{
    dSnd_MailBoxSelDel(maildir, QStringList{mailid});
}

void TKQGnrlTrsBean::dSnd_MailBoxAllDel(qint32 maildir)
{
    m_port.do_SendTrs(KQTrs::TSAct_UMailDelDir, {num(maildir)});
}

void TKQGnrlTrsBean::dSnd_UMailBeRd(qint32 maildir, const QString& mailid)
{
    m_port.do_SendTrs(KQTrs::TSAct_UMailBeRd, {num(maildir), mailid});
}
