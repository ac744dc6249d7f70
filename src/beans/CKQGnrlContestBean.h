#pragma once
// The general bean's contest senders: score contests, leagues and group contests, and
// the contests that users create. Most requests are parameter texts handed to the
// port with a transaction id; six custom-contest requests carry nested lists and are
// built here whole and written to the connection. The senders check nothing (the
// callers check preconditions) and report nothing.
#include "beans/CKQTrsSendPort.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmWizardRules.h"
#include "protocol/CKQGONETUtils.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TKQGnrlContestBean
{
public:
    // ownUserId yields the current user's id at the moment of sending.
    TKQGnrlContestBean(TKQTrsSendPort& port, TKQNetMsgSender& net, std::function<QString()> ownUserId)
        : m_port(port)
        , m_net(net)
        , m_ownUserId(std::move(ownUserId))
    {}

    // ---- score contests ----
    void dSnd_ScrCnt_AppPtp(qint32 chstype, qint32 rgslevel);
    void dSnd_ScrCnt_Cancel(qint32 chstype);
    void dSnd_GrpCnt_AppScrCt(qint32 grpid, qint32 bchid, const QStringList& uslist);
    void dSnd_GrpCnt_CnlScrCt(qint32 grpid, qint32 bchid);
    // 1 starts the score contests, 2 stops them.
    void dSnd_ScrCnt_Active(qint32 scrctatope);
    void dSnd_GrpScrRgsList(qint32 itval);
    void dSnd_DBScrCnt_AppPtp(qint32 chstype);
    void dSnd_DBScrCnt_Cancel(qint32 chstype);
    void dSnd_IsAgree_DbScrGm(qint32 rmid, const QString& cntid, bool isagree);
    void dSnd_IniScoreUs(qint32 goscrlev, qint32 ccscrlev, qint32 icscrlev);

    // ---- leagues and group contests ----
    void dSnd_JSPSCnt_Create(qint32 chstp, const QString& ctnote);
    void dSnd_JSPSCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel);
    void dSnd_JSPSCnt_StgMng(const QString& rootseqid, const QString& subseqid, qint32 opeid);
    void dSnd_JSPSCnt_GMActive(const QString& rootseqid, const QString& subseqid, qint32 opeid);
    void dSnd_JSCnt_UpdInfo(const QString& ctrootseqid, const QString& ctsubseqid, const QString& allinfo,
                            const QString& stginfo, const QString& subinfo);
    void dSnd_JSPSCnt_VtIfLst(const QString& rootseqid, const QString& subseqid);
    void dSnd_JSPSCnt_VtIfOpe(const QString& rootseqid, const QString& subseqid, qint32 opmk, const QString& vtnote,
                              const QStringList& vtidlst);
    // isusid: srchdata is a user id, not a nickname (sent first: it says how to read it).
    void dSnd_JSCnt_UsPtpInfo(bool isusid, const QString& srchdata);
    void dSnd_JSPSCnt_AppPt(const QString& rootid);
    void dSnd_JSPSCnt_RdyGm(const QString& ctseqid);
    void dSnd_JSPSCnt_CnclRdyGm(const QString& ctseqid);
    void dSnd_JSGrpCnt_Create(qint32 chstp, const QString& ctnote);
    void dSnd_JSGRPCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel);
    void dSnd_JSGRPCnt_StgMng(const QString& rootseqid, const QString& subseqid, qint32 opeid);
    void dSnd_JSGRPCnt_VtIfLst(const QString& rootseqid, const QString& subseqid);
    void dSnd_JsCtGrpVt_ClrUsVtInfo(const QString& cntid, const QString& gpvtbid);
    void dSnd_JSGRPCnt_VtIfOpe(const QString& rootseqid, const QString& subseqid, qint32 opmk, const QString& vtnote,
                               const QStringList& vtidlst);
    void dSnd_GrpCnt_JSCtInfo(qint32 grpid);
    void dSnd_GrpCnt_HisInfo(qint32 grpid);
    void dSnd_GrpCnt_AppJSPtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid);
    void dSnd_GrpCnt_AppUsVtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid,
                              const QStringList& usidlst);
    void dSnd_CntUsListInfo(const QString& cntid);
    void dSnd_CntJSPSRstListInfo(const QString& cntid);
    void dSnd_CntJSGRPRstListInfo(const QString& cntid);
    void dSnd_JSCnt_UpdUsPtpInfo(bool isusid, const QString& srchdata, const QString& cntid);

    // ---- custom contests: parameter texts ----
    void dSnd_CmC_ApClrIf(qint32 reqidx, const QString& cmcseqid);
    // 1 continue registration, 2 stop it, 3 start the contest, 4 delete it.
    void dSnd_CmC_Ope(const QString& cntid, qint32 opemark);
    void dSnd_CmC_RgsUsUpd(const QString& cntid, const QStringList& mvuslst);
    void dSnd_CmC_AppRgs(const QString& cntid, qint32 rgsset);
    void dSnd_CmC_AddIvt(const QString& cntid, qint32 clintmk, qint64 ivtcount, qint32 assigwin);
    // Money of a multi-round contest backs a champion named by his nickname.
    void dSnd_CmC_AddIvt(const QString& cntid, qint32 clintmk, qint64 ivtcount, const QString& assigwin);
    // The backed side as text: a team number, a champion's nickname or "0".
    void dSnd_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint64 minvtct);
    void dSnd_CmC_StgIfUpd(const QString& cntid, const QString& newstgif);
    void dSnd_CmC_GmTmUpd(const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm, qint32 sdct);
    void dSnd_CmC_GdbNmOver(const QString& cntid);
    void dSnd_Cmc_MngPreDel(const QString& cntid, const QString& predelnote);
    void dSnd_Cmc_MngDestroy(const QString& cntid);
    void dSnd_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset, const QStringList& mvuslst);
    void dSnd_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy);
    void dSnd_Cmc_PlgActvGm(const QString& cntid, bool isdoactv);

    // ---- custom contests: whole messages ----
    // The creation of a custom contest (operation 3800): its 19 body values.
    using TCreation = TKQZRCsmCreation;
    void dSnd_CmC_AppCrt(const TCreation& crt);
    // Operation 2020: the rooms of a contest to delete.
    void dSnd_Cmc_MngRmDel(const QString& cntid, const QList<qint32>& rmidlst);
    // Operation 3825: groups of a running contest's registration limit.
    void dSnd_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst);
    // Operation 3830: a custom pairing table; rows that are missing are skipped.
    void dSnd_CmC_CsVtbLst(const QString& cntid, qint32 opmark, const QList<const TDbListStrPkg*>& newvtb);
    // Operation 3833: the Boolean goes before the note on the wire.
    void dSnd_CmC_VtbOpe(const QString& cntid, qint32 opmark, const QString& vtbnote, const QStringList& gmidlst,
                         bool sysautogm);
    // Operation 3857: registration of users by the organiser; nothing without names.
    void dSnd_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, const QStringList& usnklst);

private:
    QString ownId() const { return m_ownUserId ? m_ownUserId() : QString(); }
    void sendWhole(qint32 operation, TKQSERObjectPtr body);

    TKQTrsSendPort& m_port;
    TKQNetMsgSender& m_net;
    std::function<QString()> m_ownUserId;
};
