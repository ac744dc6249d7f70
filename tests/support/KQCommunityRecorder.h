// Recorder of the mail, money, group and contest receivers: every call becomes one
// line of text in the shared value text (KQValueText.h).
#pragma once

#include "KQTrsRecorder.h"

class KQCommunityRecorder : public TKQTrsRecorder,
                            public TKQGnrlContestGameReceiver,
                            public TKQGnrlGroupLeagueReceiver,
                            public TKQGnrlGroupMoneyReceiver,
                            public TKQGnrlGroupReceiver,
                            public TKQGnrlLeagueReceiver,
                            public TKQGnrlMailReceiver,
                            public TKQGnrlScoreContestReceiver,
                            public TKQMainMailReceiver,
                            public TKQMainMoneyReceiver
{
public:
    TKQTrsReceivers receivers() { return TKQTrsReceivers().set(this); }

    // Mail.
    void dts_RecSysMail(const QList<KQZRSysMail_Info>& l) override { add("dts_RecSysMail", l); }
    void dts_RecDelMailIsOk(bool ok) override { add("dts_RecDelMailIsOk", ok); }
    void dts_RecNewSysMail(const KQZRSysMail_Info& m) override { add("dts_RecNewSysMail", m); }
    void dRec_MailFstReq(const QList<TKQUsMailInfo>& a, const QList<TKQUsMailInfo>& b, const QList<TKQUsMailInfo>& c,
                         const QList<TKQUsMailInfo>& d, const QList<TKQUsMailInfo>& e) override
    {
        add("dRec_MailFstReq", a, b, c, d, e);
    }
    void dRec_MailReqMore(qint32 d, const QList<TKQUsMailInfo>& l) override { add("dRec_MailReqMore", d, l); }
    void dRec_MailClrCont(qint32 r, qint32 d, const QString& id, const QString& c) override
    {
        add("dRec_MailClrCont", r, d, id, c);
    }
    void dRec_MailSend(qint32 r, const QString& id, bool n, const QString& u, const QString& k, const QString& t,
                       const QString& c) override
    {
        add("dRec_MailSend", r, id, n, u, k, t, c);
    }
    void dRec_MailNew(const TKQUsMailInfo& m) override { add("dRec_MailNew", m); }
    void dRec_MailToFav(qint32 r, qint32 d, const QString& id) override { add("dRec_MailToFav", r, d, id); }
    void dRec_MailToRpt(qint32 r, qint32 d, const QString& id) override { add("dRec_MailToRpt", r, d, id); }
    void dRec_MailBoxSelDel(qint32 r, qint32 d, const QStringList& l) override { add("dRec_MailBoxSelDel", r, d, l); }
    void dRec_MailBoxAllDel(qint32 r, qint32 d) override { add("dRec_MailBoxAllDel", r, d); }
    void dRec_GrpMultMail(qint32 r, qint32 c) override { add("dRec_GrpMultMail", r, c); }
    // Money and bets.
    void dts_ZRMny_RspUserHold(const QString& u, const QString& g, const QString& s, const QString& c) override
    {
        add("dts_ZRMny_RspUserHold", u, g, s, c);
    }
    void dts_ZRMny_RspTrsMny(const QString& u, const QString& g, const QString& s, const QString& c) override
    {
        add("dts_ZRMny_RspTrsMny", u, g, s, c);
    }
    void dts_ZRMny_RspSendMny(const QString& u, qint32 w, const QString& h, const QString& g, const QString& s,
                              const QString& c, const QString& m) override
    {
        add("dts_ZRMny_RspSendMny", u, w, h, g, s, c, m);
    }
    void dts_ZRMny_RspRecMny(const QString& u, qint32 w, const QString& h, const QString& g, const QString& s,
                             const QString& c, const QString& m) override
    {
        add("dts_ZRMny_RspRecMny", u, w, h, g, s, c, m);
    }
    void dts_ZRMny_RspRmBetInfo(qint32 r, qint32 b, qint32 w, const QString& a, const QString& f) override
    {
        add("dts_ZRMny_RspRmBetInfo", r, b, w, a, f);
    }
    void dts_ZRMny_RspRmidBtClrInfo(qint32 r, qint32 b, qint32 w, const QString& a, const QString& f, const QString& s1,
                                    const QString& s2) override
    {
        add("dts_ZRMny_RspRmidBtClrInfo", r, b, w, a, f, s1, s2);
    }
    void dts_ZRMny_RspRmidToBet(qint32 r, qint32 s, qint32 w, const QString& h, const QString& g, const QString& sv,
                                const QString& c, qint32 e) override
    {
        add("dts_ZRMny_RspRmidToBet", r, s, w, h, g, sv, c, e);
    }
    void dts_ZRMny_RecBetPftLos(qint32 r, qint32 i, qint32 w, const QString& b, const QString& e, const QString& ge,
                                const QString& g, const QString& s, const QString& c) override
    {
        add("dts_ZRMny_RecBetPftLos", r, i, w, b, e, ge, g, s, c);
    }

    // Groups.
    void dRec_GnGrp_InfoList(const QList<KQUsGrp_GrpInfo>& a) override { add("dRec_GnGrp_InfoList", a); }
    void dRec_GnGrp_AppOrVteInfoList(qint32 t, const QList<KQUsGrp_AppOrVteInfo>& a) override
    {
        add("dRec_GnGrp_AppOrVteInfoList", t, a);
    }
    void dRec_GnGrp_ApVtGpClrList(qint32 t, const QList<KQUsGrp_AppOrVteInfo>& a,
                                  const QList<KQUsGrp_GrpInfo>& g) override
    {
        add("dRec_GnGrp_ApVtGpClrList", t, a, g);
    }
    void dRec_GnGrp_SfInfo(qint32 g, const QString& n, const QString& f, const QString& m,
                           const QList<KQUsGrp_GUnit>& u, const QList<KQUsGrp_GUser>& s) override
    {
        add("dRec_GnGrp_SfInfo", g, n, f, m, u, s);
    }
    void dRec_GnGrp_NewSfInfo(qint32 g, const QString& n, const QString& f, const QString& m,
                              const QList<KQUsGrp_GUnit>& u, const QList<KQUsGrp_GUser>& s) override
    {
        add("dRec_GnGrp_NewSfInfo", g, n, f, m, u, s);
    }
    void dRec_GnGrp_CrtNewBranch(const KQUsGrp_GUnit& b) override { add("dRec_GnGrp_CrtNewBranch", b); }
    void dRec_GnGrp_DelBranch(qint32 b) override { add("dRec_GnGrp_DelBranch", b); }
    void dRec_GnGrp_NewAppInfo(qint32 g, const QString& u, const QString& n, const QString& a) override
    {
        add("dRec_GnGrp_NewAppInfo", g, u, n, a);
    }
    void dRec_GnGrp_NewVteInfo(qint32 g, const QString& n) override { add("dRec_GnGrp_NewVteInfo", g, n); }
    void dRec_GnGrp_NewPeopleCmIn(const KQUsGrp_GUser& u) override { add("dRec_GnGrp_NewPeopleCmIn", u); }
    void dRec_GnGrp_MvUserToBranch(qint32 s, qint32 d, const QStringList& l) override
    {
        add("dRec_GnGrp_MvUserToBranch", s, d, l);
    }
    void dRec_GnGrp_AsDpMng(const QStringList& l) override { add("dRec_GnGrp_AsDpMng", l); }
    void dRec_GnGrp_RvkDpMng(const QStringList& l) override { add("dRec_GnGrp_RvkDpMng", l); }
    void dRec_GnGrp_AsOrRvkBchMng(qint32 b, const QString& u) override { add("dRec_GnGrp_AsOrRvkBchMng", b, u); }
    void dRec_GnGrp_RenBchName(qint32 b, const QString& n) override { add("dRec_GnGrp_RenBchName", b, n); }
    void dRec_GnGrp_TickOffUser(const QStringList& l) override { add("dRec_GnGrp_TickOffUser", l); }
    void dRec_GnGrp_UserLeave(const QString& u) override { add("dRec_GnGrp_UserLeave", u); }
    void dRec_HGpSmcDgm(qint32 t, const TKQZerinSmcDgm& d) override { add("dRec_HGpSmcDgm", t, d); }
    void dRec_GnGrp_ErrCrtBch(qint32 e) override { add("dRec_GnGrp_ErrCrtBch", e); }
    void dRec_GnGrp_ErrDelBch(qint32 e) override { add("dRec_GnGrp_ErrDelBch", e); }
    void dRec_GnGrp_ErrMvUsToBh(qint32 e) override { add("dRec_GnGrp_ErrMvUsToBh", e); }
    void dRec_GnGrp_ErrAsgDpMng(qint32 e) override { add("dRec_GnGrp_ErrAsgDpMng", e); }
    void dRec_GnGrp_ErrDelDpMng(qint32 e) override { add("dRec_GnGrp_ErrDelDpMng", e); }
    void dRec_GnGrp_ErrBhMngAsg(qint32 e) override { add("dRec_GnGrp_ErrBhMngAsg", e); }
    void dRec_GnGrp_ErrBhRenNM(qint32 e) override { add("dRec_GnGrp_ErrBhRenNM", e); }
    void dRec_GnGrp_ErrTckOffUs(qint32 e) override { add("dRec_GnGrp_ErrTckOffUs", e); }
    void dRec_GnGrp_ErrSelfLeave(qint32 e) override { add("dRec_GnGrp_ErrSelfLeave", e); }
    // Group money.
    void dRec_GnGrp_GpFndChg(const QString& f) override { add("dRec_GnGrp_GpFndChg", f); }
    void dRec_GnGrp_UsSdMnyToGrp(const TKQZRGroupRcMnyObj& o, const QString& f, const QString& c, qint32 g,
                                 qint32 m) override
    {
        add("dRec_GnGrp_UsSdMnyToGrp", o, f, c, g, m);
    }
    void dRec_GnGrp_ErrUsSdMnyToGrp(qint32 e) override { add("dRec_GnGrp_ErrUsSdMnyToGrp", e); }
    void dRec_GnGrp_HisRcMnyRcd(const QList<TKQZRGroupRcMnyObj>& l) override { add("dRec_GnGrp_HisRcMnyRcd", l); }
    void dRec_GnGrp_HisWnCntRcd(const QList<TKQZRGroupWinCntObj>& l) override { add("dRec_GnGrp_HisWnCntRcd", l); }
    void dRec_GnGrp_HisBetRsRcd(const QList<TKQZRGroupBetObj>& l) override { add("dRec_GnGrp_HisBetRsRcd", l); }
    void dRec_GnGrp_HisCumstRcd(const QList<TKQZRGroupCstmObj>& l) override { add("dRec_GnGrp_HisCumstRcd", l); }
    void dRec_GnGrp_HisDpMnyRcd(const QList<TKQZRGroupDspMnyObj>& l) override { add("dRec_GnGrp_HisDpMnyRcd", l); }
    void dRec_GnGrp_DspMnyOpeOk(const TKQZRGroupDspMnyObj& o) override { add("dRec_GnGrp_DspMnyOpeOk", o); }
    void dRec_GnGrp_ErrDspMnyOpe(qint32 e) override { add("dRec_GnGrp_ErrDspMnyOpe", e); }
    void dRec_GnGrp_DspMnyOthUsOk(qint32 g, const TKQZRGroupDspMnyObj& o) override
    {
        add("dRec_GnGrp_DspMnyOthUsOk", g, o);
    }
    void dRec_GnGrp_DspMnyOthUsErr(qint32 e) override { add("dRec_GnGrp_DspMnyOthUsErr", e); }
    void dRec_GnGrp_VdMnyOpeUser(const QString& u) override { add("dRec_GnGrp_VdMnyOpeUser", u); }
    void dRec_GnGrp_ErrVdMnyOpeUser(qint32 e) override { add("dRec_GnGrp_ErrVdMnyOpeUser", e); }

    // Score contests and statistics.
    void dRec_IniScoreUs(const QString& u, qint32 g, qint32 c, qint32 i) override
    {
        add("dRec_IniScoreUs", u, g, c, i);
    }
    void dRec_IniScoreUs_Error(qint32 e) override { add("dRec_IniScoreUs_Error", e); }
    void rec_RgsStcInfo(const QList<TZrCtRgsStsInfo>& l) override { add("rec_RgsStcInfo", l); }
    void rec_RgsStcInfo(const TZrCtRgsStsInfo& r) override { add("rec_RgsStcInfo", r); }
    void dRec_ScrCnt_Active(bool a) override { add("dRec_ScrCnt_Active", a); }
    void dRec_ScrCnt_AppPtp(qint32 a, qint32 b, const QString& c, const QString& d, const QString& e, const QString& f,
                            bool g, qint32 h, qint32 i, qint32 j, qint32 k, qint32 l) override
    {
        add("dRec_ScrCnt_AppPtp", a, b, c, d, e, f, g, h, i, j, k, l);
    }
    void dRec_ScrCnt_AppPtpError(qint32 c, qint32 e) override { add("dRec_ScrCnt_AppPtpError", c, e); }
    void dRec_ScrCnt_Cancel(qint32 a, qint32 b, const QString& c, const QString& d, const QString& e,
                            const QString& f) override
    {
        add("dRec_ScrCnt_Cancel", a, b, c, d, e, f);
    }
    void dRec_ScrCnt_CancelError(qint32 c, qint32 e) override { add("dRec_ScrCnt_CancelError", c, e); }
    void dRec_ScrCnt_NewPsCnt(const QString& c, qint32 n, const QList<TKQZRGameInfo>& a, const QList<TKQZRGameInfo>& b,
                              const QList<TKQZRGameInfo>& d) override
    {
        add("dRec_ScrCnt_NewPsCnt", c, n, a, b, d);
    }
    void dRec_ScrCnt_StgOver(const QString& a, qint32 b, bool c, bool d, qint32 e, qint32 f, const QString& g,
                             const QString& h, const QString& i, const QString& j, qint32 k) override
    {
        add("dRec_ScrCnt_StgOver", a, b, c, d, e, f, g, h, i, j, k);
    }
    void dRec_CntNm_CngGmStsChange(const QString& a, const QString& b, qint32 c, qint32 d, const QString& e) override
    {
        add("dRec_CntNm_CngGmStsChange", a, b, c, d, e);
    }
    void dRec_PsScrCnt_Over(const QString& c) override { add("dRec_PsScrCnt_Over", c); }
    void dRec_GrpCnt_AppScrCt(qint32 a, qint32 b, const QString& c, const QString& d, const QStringList& e,
                              qint32 f) override
    {
        add("dRec_GrpCnt_AppScrCt", a, b, c, d, e, f);
    }
    void dRec_GrpCnt_AppScrCtError(qint32 e) override { add("dRec_GrpCnt_AppScrCtError", e); }
    void dRec_GrpCnt_CnlScrCt(qint32 a, qint32 b, const QString& c, const QString& d) override
    {
        add("dRec_GrpCnt_CnlScrCt", a, b, c, d);
    }
    void dRec_GrpCnt_CnlScrCtError(qint32 e) override { add("dRec_GrpCnt_CnlScrCtError", e); }
    void dRec_GrpScrCnt_NewCt(const QString& c, qint32 n, bool s, const QList<TKQZRCntGroupPtInfo>& a,
                              const QList<TKQZRCntGroupPtInfo>& b) override
    {
        add("dRec_GrpScrCnt_NewCt", c, n, s, a, b);
    }
    void dRec_GrpScrCnt_CtSfWin(const QString& a, qint32 b, qint32 c, qint32 d, const QString& e, const QString& f,
                                qint32 g) override
    {
        add("dRec_GrpScrCnt_CtSfWin", a, b, c, d, e, f, g);
    }
    // Personal leagues.
    void dRec_JSPSCnt_InfoLst(const TKQZRContestInfo& c, const QList<TKQZRContestInfo>& l) override
    {
        add("dRec_JSPSCnt_InfoLst", c, l);
    }
    void dRec_JSPSCnt_CreateError(qint32 e) override { add("dRec_JSPSCnt_CreateError", e); }
    void dRec_JSPSCnt_Del(const QString& a, const QString& b, bool c, bool d) override
    {
        add("dRec_JSPSCnt_Del", a, b, c, d);
    }
    void dRec_JSPSCnt_DelError(qint32 e) override { add("dRec_JSPSCnt_DelError", e); }
    void dRec_JSPSCnt_StgMng(const QString& a, const QString& b, qint32 c) override
    {
        add("dRec_JSPSCnt_StgMng", a, b, c);
    }
    void dRec_JSPSCnt_StgMngError(qint32 e) override { add("dRec_JSPSCnt_StgMngError", e); }
    void dRec_JSPSCnt_GMActive(const QString& a, const QString& b, qint32 c) override
    {
        add("dRec_JSPSCnt_GMActive", a, b, c);
    }
    void dRec_JSPSCnt_GMActiveError(qint32 e) override { add("dRec_JSPSCnt_GMActiveError", e); }
    void dRec_JSCnt_UpdInfo(const QString& a, const QString& b, const QString& c, const QString& d,
                            const QString& e) override
    {
        add("dRec_JSCnt_UpdInfo", a, b, c, d, e);
    }
    void dRec_JSCnt_UpdInfoError(qint32 e) override { add("dRec_JSCnt_UpdInfoError", e); }
    void dRec_JSPSCnt_VtIfLst(const QString& a, const QString& b, const QList<TKQZRCntUsVsTableInfo>& l) override
    {
        add("dRec_JSPSCnt_VtIfLst", a, b, l);
    }
    void dRec_JSPSCnt_VtIfLstError(qint32 e) override { add("dRec_JSPSCnt_VtIfLstError", e); }
    void dRec_JSPSCnt_VtIfOpe(const QString& a, const QString& b, qint32 c, const QString& d,
                              const QStringList& l) override
    {
        add("dRec_JSPSCnt_VtIfOpe", a, b, c, d, l);
    }
    void dRec_JSPSCnt_VtIfOpeError(qint32 e) override { add("dRec_JSPSCnt_VtIfOpeError", e); }
    void dRec_JSCnt_UsPtpInfo(const QString& a, const QString& b, const QList<TKQZRCntUserJSClrPtInfo>& l) override
    {
        add("dRec_JSCnt_UsPtpInfo", a, b, l);
    }
    void dRec_JSCnt_UsPtpInfoError(qint32 e) override { add("dRec_JSCnt_UsPtpInfoError", e); }
    void dRec_JSCnt_UpdUsPtpInfo(const QString& a, const QString& b, const TKQZRCntUserJSClrPtInfo& c) override
    {
        add("dRec_JSCnt_UpdUsPtpInfo", a, b, c);
    }
    void dRec_JSPSCnt_AppPt(const QString& a, const QString& b) override { add("dRec_JSPSCnt_AppPt", a, b); }
    void dRec_JSPSCnt_AppPtError(const QString& a, qint32 e) override { add("dRec_JSPSCnt_AppPtError", a, e); }
    void dRec_JSPSCnt_RdyGm(const QString& a) override { add("dRec_JSPSCnt_RdyGm", a); }
    void dRec_JSPSCnt_RdyGmError(const QString& a, qint32 e) override { add("dRec_JSPSCnt_RdyGmError", a, e); }
    void dRec_JSPSCnt_CnclRdyGm(const QString& a) override { add("dRec_JSPSCnt_CnclRdyGm", a); }
    void dRec_JSPSCnt_CnclRdyGmError(const QString& a, qint32 e) override { add("dRec_JSPSCnt_CnclRdyGmError", a, e); }
    void dRec_JSPSCnt_NewCntGame(const QList<TKQZRGameInfo>& l) override { add("dRec_JSPSCnt_NewCntGame", l); }
    void dRec_JSPSCnt_CntGmDel(const QString& a, const QString& b, bool c, const QStringList& l) override
    {
        add("dRec_JSPSCnt_CntGmDel", a, b, c, l);
    }

    // Group leagues.
    void dRec_JSGrpCnt_InfoLst(const TKQZRContestInfo& c, const QList<TKQZRContestInfo>& l) override
    {
        add("dRec_JSGrpCnt_InfoLst", c, l);
    }
    void dRec_JSGrpCnt_CreateError(qint32 e) override { add("dRec_JSGrpCnt_CreateError", e); }
    void dRec_JSGRPCnt_GRPVtRstIf(const QString& a, const QString& b, qint32 c, qint32 d, const QString& e) override
    {
        add("dRec_JSGRPCnt_GRPVtRstIf", a, b, c, d, e);
    }
    void dRec_JSGRPCnt_Del(const QString& a, const QString& b, bool c, bool d) override
    {
        add("dRec_JSGRPCnt_Del", a, b, c, d);
    }
    void dRec_JSGRPCnt_DelError(qint32 e) override { add("dRec_JSGRPCnt_DelError", e); }
    void dRec_JSGRPCnt_StgMng(const QString& a, const QString& b, qint32 c) override
    {
        add("dRec_JSGRPCnt_StgMng", a, b, c);
    }
    void dRec_JSGRPCnt_StgMngError(qint32 e) override { add("dRec_JSGRPCnt_StgMngError", e); }
    void dRec_JSGRPCnt_VtIfLst(const QString& a, const QString& b, const QList<TKQZRCntGrpVsTableInfo>& l) override
    {
        add("dRec_JSGRPCnt_VtIfLst", a, b, l);
    }
    void dRec_JSGRPCnt_VtIfLstError(qint32 e) override { add("dRec_JSGRPCnt_VtIfLstError", e); }
    void dRec_JsCtGrpVt_ClrUsVtInfo(const QString& a, const QString& b, const QList<TKQZRCntUsVsTableInfo>& l) override
    {
        add("dRec_JsCtGrpVt_ClrUsVtInfo", a, b, l);
    }
    void dRec_JSGRPCnt_VtIfOpe(const QString& a, const QString& b, qint32 c, const QString& d,
                               const QStringList& l) override
    {
        add("dRec_JSGRPCnt_VtIfOpe", a, b, c, d, l);
    }
    void dRec_JSGRPCnt_VtIfOpeError(qint32 e) override { add("dRec_JSGRPCnt_VtIfOpeError", e); }
    void dRec_JSGRPCnt_VtIfChg(const QString& a, const QString& b, const QString& c, qint32 d,
                               const QString& e) override
    {
        add("dRec_JSGRPCnt_VtIfChg", a, b, c, d, e);
    }
    void dRec_GrpCnt_JSCtInfo(const QList<TKQGrpBchCntClrInfo>& l) override { add("dRec_GrpCnt_JSCtInfo", l); }
    void dRec_GrpCnt_HisInfo(const TKQGrpCntHisInfo& h) override { add("dRec_GrpCnt_HisInfo", h); }
    void dRec_GrpCnt_AppJSPtp(const QString& a, const QString& b, qint32 c, qint32 d) override
    {
        add("dRec_GrpCnt_AppJSPtp", a, b, c, d);
    }
    void dRec_GrpCnt_AppJSPtpError(qint32 e) override { add("dRec_GrpCnt_AppJSPtpError", e); }
    void dRec_GrpCnt_AppUsVtp(const QString& a, const QString& b, qint32 c, qint32 d, const QStringList& l) override
    {
        add("dRec_GrpCnt_AppUsVtp", a, b, c, d, l);
    }
    void dRec_GrpCnt_AppUsVtpError(qint32 e) override { add("dRec_GrpCnt_AppUsVtpError", e); }
};
