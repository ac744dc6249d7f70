// Recorder of the contest, lottery and reward receivers: every call becomes one
// line of text in the shared value text (KQValueText.h).
#pragma once

#include "KQTrsRecorder.h"

class KQContestRecorder : public TKQTrsRecorder,
                          public TKQGnrlContestFlowReceiver,
                          public TKQGnrlContestGameReceiver,
                          public TKQGnrlContestListReceiver,
                          public TKQGnrlCustomContestGameReceiver,
                          public TKQGnrlCustomContestReceiver,
                          public TKQGnrlDoubleScoreReceiver,
                          public TKQGnrlLotteryReceiver,
                          public TKQGoContestGameReceiver
{
public:
    TKQTrsReceivers receivers() { return TKQTrsReceivers().set(this); }

    // Custom contests.
    void dRec_CmC_AppCrt(const TKQZRContestInfo& c) override { add("dRec_CmC_AppCrt", c); }
    void dRec_CmC_AppCrt_Err(qint32 t, qint32 e) override { add("dRec_CmC_AppCrt_Err", t, e); }
    void dRec_CmC_ApClrIf(qint32 i, const TKQZRCsmCntClrInfo& c) override { add("dRec_CmC_ApClrIf", i, c); }
    void dRec_CmC_ApClrIf_Err(qint32 i, qint32 e) override { add("dRec_CmC_ApClrIf_Err", i, e); }
    void dRec_CmC_Ope(const QString& c, qint32 o, qint32 s, qint32 t, bool a, const QString& g) override
    {
        add("dRec_CmC_Ope", c, o, s, t, a, g);
    }
    void dRec_CmC_OpeError(const QString& c, qint32 o, qint32 e) override { add("dRec_CmC_OpeError", c, o, e); }
    void dRec_CmC_RgsUsUpd(const QString& c, qint32 o, const QStringList& l) override
    {
        add("dRec_CmC_RgsUsUpd", c, o, l);
    }
    void dRec_CmC_RgsUsUpdErr(qint32 e) override { add("dRec_CmC_RgsUsUpdErr", e); }
    void dRec_CmC_RgsUsMove(const QString& c, qint32 o, qint32 n, const QStringList& l) override
    {
        add("dRec_CmC_RgsUsMove", c, o, n, l);
    }
    void dRec_CmC_RgsUsMoveErr(qint32 e) override { add("dRec_CmC_RgsUsMoveErr", e); }
    void dRec_CmC_AppRgs(const QString& c, const QString& u, const QString& n, qint32 s) override
    {
        add("dRec_CmC_AppRgs", c, u, n, s);
    }
    void dRec_CmC_AppRgsErr(const QString& c, qint32 e) override { add("dRec_CmC_AppRgsErr", c, e); }
    void dRec_CmC_AddIvt(const QString& c, qint32 k, const QString& u, const QString& n, const QString& a,
                         const QString& w) override
    {
        add("dRec_CmC_AddIvt", c, k, u, n, a, w);
    }
    void dRec_CmC_AddIvtErr(const QString& c, qint32 k, qint32 e) override { add("dRec_CmC_AddIvtErr", c, k, e); }
    void dRec_CmC_UpdIvt(const QString& c, const QString& w, qint32 m) override { add("dRec_CmC_UpdIvt", c, w, m); }
    void dRec_CmC_UpdIvtErr(qint32 e) override { add("dRec_CmC_UpdIvtErr", e); }
    void dRed_Cmc_MngVdCnt(const QString& c, qint32 o, const QList<qint32>& g) override
    {
        add("dRed_Cmc_MngVdCnt", c, o, g);
    }
    void dRed_Cmc_MngVdCntErr(const QString& c, qint32 e) override { add("dRed_Cmc_MngVdCntErr", c, e); }
    void dRec_Cmc_MngRmDel(const QString& c, qint32 r) override { add("dRec_Cmc_MngRmDel", c, r); }
    void dRec_CmC_CsVtbLstOk(const QString& c, qint32 o, const QList<TKQZRCntUsVsTableInfo>& v,
                             const QList<TDbListStrPkg>& r) override
    {
        add("dRec_CmC_CsVtbLstOk", c, o, v, r);
    }
    void dRec_CmC_CsVtbLstErr(const QString& c, qint32 e) override { add("dRec_CmC_CsVtbLstErr", c, e); }
    void dRec_CmC_CsToNextRnd(const QString& c, const QList<TKQZRCntUsVsTableInfo>& v) override
    {
        add("dRec_CmC_CsToNextRnd", c, v);
    }
    void dRec_CmC_VtbOpe(const QString& c, qint32 o, bool a, const QString& n, const QStringList& g) override
    {
        add("dRec_CmC_VtbOpe", c, o, a, n, g);
    }
    void dRec_CmC_VtbOpeErr(qint32 e) override { add("dRec_CmC_VtbOpeErr", e); }
    void dRec_CmC_StgIfUpd(const QString& c, const QString& s) override { add("dRec_CmC_StgIfUpd", c, s); }
    void dRec_CmC_StgIfUpd_Err(qint32 e) override { add("dRec_CmC_StgIfUpd_Err", e); }
    void dRec_CmC_GmTmUpd(const QString& c, qint32 a, qint32 s, qint32 n, qint32 d) override
    {
        add("dRec_CmC_GmTmUpd", c, a, s, n, d);
    }
    void dRec_CmC_GmTmUpd_Err(qint32 e) override { add("dRec_CmC_GmTmUpd_Err", e); }
    void dRec_JSPSCnt_NewCntGame(const QList<TKQZRGameInfo>& g) override { add("dRec_JSPSCnt_NewCntGame", g); }
    void dRec_JSPSCnt_CntGmDel(const QString& r, const QString& c, bool d, const QStringList& g) override
    {
        add("dRec_JSPSCnt_CntGmDel", r, c, d, g);
    }
    void dRec_CmC_GdbNmOverOk(const QString& c, const QString& w, const QString& s, qint32 m) override
    {
        add("dRec_CmC_GdbNmOverOk", c, w, s, m);
    }
    void dRec_CmC_GdbNmOverErr(const QString& c, qint32 e) override { add("dRec_CmC_GdbNmOverErr", c, e); }
    void dRec_Cmc_MngPreDelOk(const QString& c, const QString& n) override { add("dRec_Cmc_MngPreDelOk", c, n); }
    void dRec_Cmc_MngPreDelErr(const QString& c, qint32 e) override { add("dRec_Cmc_MngPreDelErr", c, e); }
    void dRec_Cmc_MngDestroyOk(const QString& c) override { add("dRec_Cmc_MngDestroyOk", c); }
    void dRec_Cmc_MngDestroyErr(const QString& c, qint32 e) override { add("dRec_Cmc_MngDestroyErr", c, e); }
    void dRec_Cmc_MngURgsOpe(const QString& c, qint32 s, qint32 e, const QStringList& a, const QStringList& b) override
    {
        add("dRec_Cmc_MngURgsOpe", c, s, e, a, b);
    }
    void dRec_Cmc_MngURgs(const QString& c, qint32 s, const QStringList& a, const QStringList& b) override
    {
        add("dRec_Cmc_MngURgs", c, s, a, b);
    }
    void dRec_Cmc_PlgRdyOrNotGm(const QString& c, bool d, qint32 r) override { add("dRec_Cmc_PlgRdyOrNotGm", c, d, r); }
    void dRec_Cmc_PlgActvGm(const QString& c, bool d, qint32 r) override { add("dRec_Cmc_PlgActvGm", c, d, r); }
    void dRec_Cmc_PlgUsStChg(const QString& c, const QString& u, qint32 a, qint32 b, qint32 d, qint32 e, qint32 f,
                             qint32 g, qint32 h, qint32 i, qint32 j) override
    {
        add("dRec_Cmc_PlgUsStChg", c, u, a, b, d, e, f, g, h, i, j);
    }
    // Lottery and reward rooms.
    void dRec_CmInLotteryRm(qint32 r, qint32 n, bool c, qint32 l, qint32 o, const QStringList& u,
                            const QList<TKQSelfLotteryInfo>& a, const QList<TKQSelfLotteryInfo>& s) override
    {
        add("dRec_CmInLotteryRm", r, n, c, l, o, u, a, s);
    }
    void dRec_BuyLottery(qint32 r, qint32 t, qint32 n, const QString& g, const QString& s, const QString& c) override
    {
        add("dRec_BuyLottery", r, t, n, g, s, c);
    }
    void dRec_BuyLottery_Error(qint32 r, qint32 e) override { add("dRec_BuyLottery_Error", r, e); }
    void dRec_LotRmChged(qint32 r, bool c, const QList<TKQSelfLotteryInfo>& a) override
    {
        add("dRec_LotRmChged", r, c, a);
    }
    void dRec_LotSelfRwd(qint32 r, qint32 n, qint32 t, qint32 w, const QString& g, const QString& s,
                         const QString& c) override
    {
        add("dRec_LotSelfRwd", r, n, t, w, g, s, c);
    }
    void dRec_LotStgOver(qint32 r, qint32 n, qint32 t, qint32 d, const QList<TKQSelfLotteryInfo>& a) override
    {
        add("dRec_LotStgOver", r, n, t, d, a);
    }
    void dRec_LotRmDel(qint32 r) override { add("dRec_LotRmDel", r); }
    void dRec_CmInReWardRm(qint32 r, qint32 n, qint32 a, qint32 d, const QStringList& u,
                           const QList<TKQUserRewardInfo>& w) override
    {
        add("dRec_CmInReWardRm", r, n, a, d, u, w);
    }
    void dRec_OpenBox(qint32 r, qint32 n, qint32 w, const QString& g, const QString& s, const QString& c) override
    {
        add("dRec_OpenBox", r, n, w, g, s, c);
    }
    void dRec_OpenBox_Error(qint32 r, qint32 e) override { add("dRec_OpenBox_Error", r, e); }
    void dRec_RewardRmChged(qint32 r, qint32 n, qint32 d, qint32 c, qint32 g, const QString& k, qint32 w) override
    {
        add("dRec_RewardRmChged", r, n, d, c, g, k, w);
    }
    void dRec_RewardRmDel(qint32 r) override { add("dRec_RewardRmDel", r); }
    void dRec_RewardRmNewOpen(qint32 r, qint32 n, qint32 a) override { add("dRec_RewardRmNewOpen", r, n, a); }
    void dRec_RWOVTMCT(qint32 t, qint32 w, const QString& g, const QString& s, const QString& c) override
    {
        add("dRec_RWOVTMCT", t, w, g, s, c);
    }
    // Contest lists.
    void dRec_CntUsListInfo(const QString& c, const QList<TKQZRCsmCntUserInfo>& l) override
    {
        add("dRec_CntUsListInfo", c, l);
    }
    void dRec_CntJSPSRstListInfo(const QString& c, const QList<TKQZRCsmCntUserInfo>& l) override
    {
        add("dRec_CntJSPSRstListInfo", c, l);
    }
    void dRec_CntJSGRPRstListInfo(const QString& c, const QList<TKQZRCntUntJSGrpInfo>& l) override
    {
        add("dRec_CntJSGRPRstListInfo", c, l);
    }
    void dRec_ZRCntPSJSUpdAt(const TKQZRContestInfo& c) override { add("dRec_ZRCntPSJSUpdAt", c); }
    void dRec_JSCnt_PSLastGmOverChpIf(const QString& c, const TKQZRCsmCntUserInfo& a,
                                      const TKQZRCsmCntUserInfo& b) override
    {
        add("dRec_JSCnt_PSLastGmOverChpIf", c, a, b);
    }
    void dRec_GrpScrRgsList(const QList<TZrGrpCtRgsInfo>& l) override { add("dRec_GrpScrRgsList", l); }
    // Contest games: flow.
    void dRec_ZRGm_GmReady(qint32 r, qint32 s, bool a) override { add("dRec_ZRGm_GmReady", r, s, a); }
    void dRec_ZRGm_GmGusFst(qint32 r, bool q) override { add("dRec_ZRGm_GmGusFst", r, q); }
    void dRec_ZRGm_GmStart(qint32 r, const QString& g, const QString& f, bool a, qint32 t1, qint32 t2, qint32 t3,
                           qint32 t4) override
    {
        add("dRec_ZRGm_GmStart", r, g, f, a, t1, t2, t3, t4);
    }
    void dRec_ZRGm_GmRmNotSt(qint32 r, const QString& c, const QString& g, const QString& u1, const QString& n1,
                             qint32 l1, qint32 s1, const QString& u2, const QString& n2, qint32 l2, qint32 s2, qint32 d,
                             bool a, bool na, const QStringList& us) override
    {
        add("dRec_ZRGm_GmRmNotSt", r, c, g, u1, n1, l1, s1, u2, n2, l2, s2, d, a, na, us);
    }
    // Contest games of Go.
    void dts_GoZRGm_CmStRm(qint32 r, const QString& c, const QString& g, const QString& u1, const QString& n1,
                           qint32 l1, qint32 s1, const QString& u2, const QString& n2, qint32 l2, qint32 s2, bool f,
                           bool d1, bool d2, qint32 t1, qint32 t2, qint32 c1, qint32 c2, qint32 x1, qint32 x2,
                           qint32 a1, qint32 a2, qint32 act, qint32 st, qint32 w, const QString& ws, bool add,
                           qint32 m1, qint32 m2, qint32 m3, qint32 m4, const QList<TKQGoStone>& stones,
                           const QStringList& us) override
    {
        TKQTrsRecorder::add("dts_GoZRGm_CmStRm", r, c, g, u1, n1, l1, s1, u2, n2, l2, s2, f, d1, d2, t1, t2, c1, c2, x1,
                            x2, a1, a2, act, st, w, ws, add, m1, m2, m3, m4, stones, us);
    }
    void dts_GoZRGm_RecGoStone(qint32 r, const QString& u, qint32 x, qint32 y, qint32 c, qint32 t, qint32 s) override
    {
        add("dts_GoZRGm_RecGoStone", r, u, x, y, c, t, s);
    }
    void dts_GoZRGm_RecCalcReq(qint32 r, const QString& u) override { add("dts_GoZRGm_RecCalcReq", r, u); }
    void dts_GoZRGm_RecCalcRsp(qint32 r, bool a, const QString& u) override { add("dts_GoZRGm_RecCalcRsp", r, a, u); }
    void dts_GoZRGm_RecCalcDdStn(qint32 r, qint32 x, qint32 y, qint32 c) override
    {
        add("dts_GoZRGm_RecCalcDdStn", r, x, y, c);
    }
    void dts_GoZRGm_RecCalcDBAlive(qint32 r, qint32 x, qint32 y, qint32 c) override
    {
        add("dts_GoZRGm_RecCalcDBAlive", r, x, y, c);
    }
    void dts_GoZRGm_RecCalOver(qint32 r, const QString& u) override { add("dts_GoZRGm_RecCalOver", r, u); }
    void dts_GoZRGm_RecResult(qint32 r, const QString& w, const QString& s) override
    {
        add("dts_GoZRGm_RecResult", r, w, s);
    }
    void dts_GoZRGm_RecGmCtn(qint32 r, const QString& u) override { add("dts_GoZRGm_RecGmCtn", r, u); }
    void dts_GoZRGm_RecGameOver(qint32 r, const QString& w, const QString& s) override
    {
        add("dts_GoZRGm_RecGameOver", r, w, s);
    }
    void dts_GoZRGm_RecGmUsComBack(qint32 r, const QString& u, bool d1, bool d2, qint32 t1, qint32 t2, qint32 s1,
                                   qint32 s2, qint32 c1, qint32 c2, qint32 a) override
    {
        add("dts_GoZRGm_RecGmUsComBack", r, u, d1, d2, t1, t2, s1, s2, c1, c2, a);
    }
    void dts_GoZRGm_RecStdOff(qint32 r, const QString& u) override { add("dts_GoZRGm_RecStdOff", r, u); }
    void dts_GoZRGm_RecRspStdOff(qint32 r, const QString& u, bool a) override
    {
        add("dts_GoZRGm_RecRspStdOff", r, u, a);
    }
    // Double-score contests and the contest state.
    void dRec_DBScrCnt_AppPtp(qint32 c, qint32 t, const QString& m, const QString& g, const QString& s,
                              const QString& p, bool y, qint32 a, qint32 n) override
    {
        add("dRec_DBScrCnt_AppPtp", c, t, m, g, s, p, y, a, n);
    }
    void dRec_DBScrCnt_AppPtp(qint32 c) override { add("dRec_DBScrCnt_AppPtp", c); }
    void dRec_DBScrCnt_AppPtpError(qint32 c, qint32 e) override { add("dRec_DBScrCnt_AppPtpError", c, e); }
    void dRec_DBScrCnt_Cancel(qint32 c, qint32 t, const QString& m, const QString& g, const QString& s,
                              const QString& p) override
    {
        add("dRec_DBScrCnt_Cancel", c, t, m, g, s, p);
    }
    void dRec_DBScrCnt_Cancel(qint32 c) override { add("dRec_DBScrCnt_Cancel", c); }
    void dRec_DBScrCnt_CancelError(qint32 c, qint32 e) override { add("dRec_DBScrCnt_CancelError", c, e); }
    void dRec_NewDBScrCnt(const TKQZRContestInfo& c, const TKQZRGameInfo& g) override
    {
        add("dRec_NewDBScrCnt", c.zrcnt_seqid, g);
    }
    void dRec_SelfDBScrCntOver(const QString& c, const QString& g, qint32 w, qint32 t, const QString& m,
                               const QString& gd, const QString& sv, const QString& cp) override
    {
        add("dRec_SelfDBScrCntOver", c, g, w, t, m, gd, sv, cp);
    }
    void dRec_DBScrCnt_Over(const QString& c) override { add("dRec_DBScrCnt_Over", c); }
    void dRec_GrpScrCnt_DelCt(const QString& c) override { add("dRec_GrpScrCnt_DelCt", c); }
    void dRec_ZRCnt_AllNowIfUsLogin(const QList<TKQZRCntData_PSScrCnt>& a, const QList<TKQZRCntData_GRPScrCnt>& b,
                                    const QList<TKQZRCntData_PSJSCnt>& c, const QList<TKQZRCntData_GrpJSCnt>& d,
                                    const QList<TKQZRGameInfo>& e, const QList<TKQZRGameInfo>& f,
                                    const QList<TKQZRCntUserJSClrPtInfo>& g, const QList<TKQZRContestInfo>& h,
                                    const QList<TKQZRGameInfo>& i) override
    {
        QStringList customs;
        for (const TKQZRContestInfo& x : h)
            customs.append(x.zrcnt_seqid);
        add("dRec_ZRCnt_AllNowIfUsLogin", a, b, c, d, e, f, g, customs, i);
    }
    void dRec_PsScrCnt_SelfCtScrChg(qint32 c, qint32 s) override { add("dRec_PsScrCnt_SelfCtScrChg", c, s); }
    void dRec_JSPSCnt_PtpSelfChange(const QString& r, const QString& c, qint32 g, qint32 j) override
    {
        add("dRec_JSPSCnt_PtpSelfChange", r, c, g, j);
    }
    void dRec_UsRjtGm(qint32 r, const QString& c) override { add("dRec_UsRjtGm", r, c); }
};
