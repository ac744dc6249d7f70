#pragma once
// The general transaction bean's sending half: requests that belong to no one game's
// rooms (sign-up, machine id, automatic games, managers, lottery and reward rooms,
// web-broadcast rooms, lesson voice control, contest-game guessing). Each sender turns
// its arguments into texts in the order of the request and hands them to the port; it
// checks neither the connection nor the values, the caller checks preconditions.
#include "beans/CKQTrsSendPort.h"

#include <QString>
#include <functional>

class TKQNetMsgSender;

class TKQGnrlTrsBean
{
public:
    // hardId yields the main window's machine identifier (us_sys_hardid).
    TKQGnrlTrsBean(TKQTrsSendPort& port, std::function<QString()> hardId) : m_port(port), m_hardId(std::move(hardId)) {}

    // ---- sign-up, machine id, automatic games, managers ----
    // A new user's sign-up choices; the fixed true and the machine id follow.
    void dSnd_Grl_SpUsRgsIf(const QString& idfrm, const QString& idoristr, const QString& usnick, qint32 ussex,
                            qint32 usfaceid, qint32 usarea, qint32 uslvgo, qint32 uslvcc, qint32 uslvic);
    void dSnd_Grl_UsCmptId(const QString& cphdid);
    void dSnd_GmTpSel(qint32 gmtp, const QString& usid);
    // Ready ("1") or cancel ("2") for an automatic game of chess type chstp.
    void dSnd_GrlGm_RdyOrCnl(qint32 chstp, bool isdoready);
    // pttm: the period in seconds.
    void dSnd_MngTickOffUsPtFm(const QString& usid, qint32 pttm, bool istick);
    void dSnd_MngFbtUsMsg(const QString& usid, qint32 pttm, bool isfbt);
    void dSnd_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg);

    // ---- lottery, reward and web-broadcast rooms ----
    void dSnd_BuyLottery(qint32 rmid, qint32 stntype, qint32 stncount);
    void dSnd_OpenBox(qint32 rmid);
    // tmct: the count of full online periods.
    void dSnd_RWOVTMCT(qint32 tmct);
    void doSnd_CrtNetBocRm(qint32 chstype, const QString& neturl, const QString& rmmsg);
    void doSnd_DelNetBocRm(qint32 rmid);
    void doSnd_EdtRmDsc(qint32 rmid, const QString& nwmsg);

    // ---- lesson voice control and contest games ----
    void doSnd_Scl_SelMicUser(qint32 rmid, const QString& usid);
    void doSnd_Scl_UsrRtMic(qint32 rmid);
    void doSnd_Scl_OnOffDgm(qint32 rmid, bool isdon);
    void doSnd_Scl_OnOffHnd(qint32 rmid, bool isdon);
    void doSnd_Scl_UsDoHnd(qint32 rmid, bool isdon);
    void dSnd_ZRGm_GmGusFst(qint32 rmid, bool theans, bool isptqst);

    // ---- the own user, for the group and mail requests ----
    struct TSelf
    {
        std::function<QString()> userId;   // USER_INFO.user_id
        std::function<qint32()> userOrgId; // USER_INFO.user_orgid, the own group
        TKQNetMsgSender* net = nullptr;    // the connection, for the group mail
    };
    void set_Self(TSelf self) { m_self = std::move(self); }

    // ---- user groups ----
    // isusid: touser is a user id, not a nickname.
    void dSnd_GnGrp_DspMnyOthUs(bool isusid, const QString& touser, qint32 howcnt, const QString& dpnote);
    void dSnd_GnGrp_CrtNewBranch(const QString& bchname, qint32 bchestp, qint32 blevel);
    void dSnd_GnGrp_DelBranch(qint32 bchid);
    void dSnd_GnGrp_ToAppTkPIn(qint32 gpid, const QString& usid, const QString& usnick, const QString& appnote);
    // iptp 1: usidornick is a user id, 2: a nickname.
    void dSnd_GnGrp_ToVteUsIn(qint32 iptp, const QString& usidornick, const QString& vtnote);
    void dSnd_GnGrp_ToOpeTPInGrp(qint32 grpid, bool isagree);
    void dSnd_GnGrp_ToOpeRecOrJctApp(const QString& usid, bool isagree);
    // The four list requests send nothing for an empty list.
    void dSnd_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist);
    void dSnd_GnGrp_AsDpMng(const QStringList& usidlist);
    void dSnd_GnGrp_RvkDpMng(const QStringList& usidlist);
    void dSnd_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid);
    void dSnd_GnGrp_RenBchName(qint32 bchid, const QString& newname);
    void dSnd_GnGrp_TickOffUser(const QStringList& usidlist);
    void dSnd_GnGrp_UserLeave();
    void dReq_GnGrp_SdMnyToGroup(qint32 mnytp, const QString& mycount, const QString& mynote, qint32 grpid,
                                 qint32 opemark);
    // The five fund histories, one page each.
    void dReq_GnGrp_MoreRcMnyRcd(qint32 groupid, qint32 pgidx);
    void dReq_GnGrp_MoreWnCntRcd(qint32 groupid, qint32 pgidx);
    void dReq_GnGrp_MoreBetRsRcd(qint32 groupid, qint32 pgidx);
    void dReq_GnGrp_MoreCumstRcd(qint32 groupid, qint32 pgidx);
    void dReq_GnGrp_MoreDpMnyRcd(qint32 groupid, qint32 pgidx);
    void dReq_GnGrp_DspMnyToUser(const QString& mycount, const QString& mynote, const QStringList& uslist);
    void dReq_GnGrp_VdMnyOpeUser(const QString& usid);
    // Group mail: one message built here (operation 1528), the ids and the nicknames
    // side by side; false when nothing was sent (no connection).
    bool dSnd_GrpMultMail(const QString& mailtitle, const QString& mailcont, const QStringList& usidlst,
                          const QStringList& usnklst);

    // ---- mail ----
    void dSnd_MailFstReq();
    void dSnd_MailReqMore(qint32 maildir, qint32 pageidx);
    void dSnd_MailClrCont(qint32 maildir, const QString& mailid, bool isreaded);
    // isusnick: dstuser is a nickname, not a user id.
    void dSnd_MailSend(bool isusnick, const QString& dstuser, const QString& mailtitle, const QString& mailcont);
    void dSnd_MailToFav(qint32 maildir, const QString& mailid);
    void dSnd_MailToRpt(qint32 maildir, const QString& mailid);
    void dSnd_MailBoxSelDel(qint32 maildir, const QStringList& mailidlst);
    void dSnd_MailBoxSelDel(qint32 maildir, const QString& mailid);
    void dSnd_MailBoxAllDel(qint32 maildir);
    void dSnd_UMailBeRd(qint32 maildir, const QString& mailid);

private:
    QString ownId() const { return m_self.userId ? m_self.userId() : QString(); }
    qint32 ownGroup() const { return m_self.userOrgId ? m_self.userOrgId() : 0; }

    TKQTrsSendPort& m_port;
    std::function<QString()> m_hardId;
    TSelf m_self;
};

// The program's one general bean, installed by the main window; none until then. Not owned.
TKQGnrlTrsBean* KQGnrlTrsBean();
void KQSetGnrlTrsBean(TKQGnrlTrsBean* bean);
