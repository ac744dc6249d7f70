// Recorder of the contest, lottery and reward receivers: every call becomes one
// line of text, records and lists written out field by field.
#pragma once

#include "KQCommunityRecorder.h"
#include "core/CKQSelfLotteryStatsInfo.h"
#include "protocol/CKQZRContestInfo.h"

namespace KQCtFmt {

inline QString of(qint32 v)
{
    return QString::number(v);
}
inline QString of(qint64 v)
{
    return QString::number(v);
}
inline QString of(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}
inline QString of(const QString& v)
{
    return v;
}
inline QString of(const QStringList& v)
{
    return u'{' + v.join(u';') + u'}';
}
template <class T>
QString of(const QList<T>& v);
template <class... F>
QString rec(const F&... f)
{
    QStringList parts;
    (parts.append(of(f)), ...);
    return u'<' + parts.join(u'/') + u'>';
}
inline QString of(const TDbListStrPkg& p)
{
    return of(p.str_list);
}
inline QString of(const TKQZRGameInfo& g)
{
    return rec(g.zrgm_seqid, g.zrgm_rmid, g.zrgm_fstusid, g.zrgm_fstusnick, g.zrgm_fstusscore, g.zrgm_fstusctry,
               g.zrgm_fstusgroup, g.zrgm_sctusid, g.zrgm_sctusnick, g.zrgm_sctusscore, g.zrgm_sctusctry,
               g.zrgm_sctusgroup, g.zrgm_us1IsFirst, g.zrgm_status, g.zrgm_winner, g.zrgm_winscore, g.zrgm_cntseqid,
               g.zrgm_gmround, g.zrgm_vstbinfo);
}
inline QString of(const TKQZRCntUsVsTableInfo& e)
{
    return rec(e.usvt_gmid, e.usvt_ctrnd, e.usvt_usid_1, e.usvt_usnick_1, e.usvt_usctyid_1, e.usvt_usgrpid_1,
               e.usvt_usscr_1, e.usvt_usid_2, e.usvt_usnick_2, e.usvt_usctyid_2, e.usvt_usgrpid_2, e.usvt_usscr_2,
               e.usvt_usaIsFirst, e.usvt_gmstus, e.usvt_winner, e.usvt_resscr, e.usvt_otherinfo);
}
inline QString of(const TKQZRCsmCntUserInfo& u)
{
    return rec(u.csmctuser_id, u.csmctuser_nick, u.csmctuser_appwhich, u.csmctuser_ctyid, u.csmctuser_grpid,
               u.csmctuser_wincunt, u.csmctuser_losscunt, u.csmctuser_sdofcunt, u.csmctuser_dsntcunt, u.csmctuser_score,
               u.csmctuser_seqnum, u.csmctuser_pgnowst, u.csmctuser_pghisst, u.csmctuser_status);
}
inline QString of(const TKQZRCntUntJSGrpInfo& g)
{
    return rec(g.group_id, g.group_name, g.branch_id, g.branch_name, g.group_nowscore, g.group_nowseq);
}
inline QString of(const TKQZRCntGrpVsTableInfo& e)
{
    return rec(e.gpvt_seqid, e.gpvt_ctrnd, e.gpvt_grpid_1, e.gpvt_grpname_1, e.gpvt_bchname_1, e.gpvt_gpscr_1,
               e.gpvt_grpid_2, e.gpvt_grpname_2, e.gpvt_bchname_2, e.gpvt_gpscr_2, e.gpvt_gmstus, e.gpvt_winner,
               e.gpvt_resscr, e.gpvt_otherinfo);
}
inline QString of(const TKQZRContestInfo& c)
{
    return rec(c.zrcnt_seqid, c.zrcnt_Isactive, c.zrcnt_allinfo, c.zrcnt_stginfo, c.zrcnt_allover, c.zrcnt_usercount,
               c.zrcnt_nowstage, c.zrcnt_CtRound, c.zrcnt_stg_Isactive, c.zrcnt_ctn_Isactive, c.zrcnt_game_Isactive,
               c.zrcnt_prntseqid, c.zrcnt_csm_ownusnick, c.zrcnt_name, c.zrcnt_type, c.zrcnt_chstype, c.zrcnt_bgdate,
               c.zrcnt_bgtime, c.zrcnt_csm_usvtbmrk, c.zrcnt_csm_gpodrmd, c.zrcnt_isfullscreen, c.zrcnt_csm_maxct,
               c.zrcnt_tplevel, c.zrcnt_csm_ovbystg, c.zrcnt_selfinct, c.zrcnt_usvtlist, c.zrcnt_grpptplst,
               c.zrcnt_grpvtlist);
}
// The custom contest in short: id, organiser, fund, and the sizes of its lists.
inline QString of(const TKQZRCsmCntClrInfo& c)
{
    return rec(c.zrcsmct_seqid, c.zrcsmct_owusernick, c.zrcsmct_owusfund, c.zrcsmct_mngvdst, c.zrcsmct_tmrule.tm_all,
               c.zrcsmct_rwdmng.CsmCt_Type, qint32(c.zrcsmct_rwdmng.rwd_list.size()), c.zrcsmct_gpnmlist,
               qint32(c.zrcsmct_rrgslist.size()), qint32(c.zrcsmct_ijtlist.size()), qint32(c.zrcsmct_rgsuslist.size()),
               qint32(c.zrcsmct_hisvtlist.size()), qint32(c.zrcsmct_usgmvtlist.size()));
}
inline QString of(const TKQZRCntUserJSClrPtInfo& p)
{
    return rec(p.jsseq_id, p.cntseq_id, p.cuser_id, p.cuser_nick, p.cuser_score, p.cuser_isctactv, p.cuser_inlosstg,
               p.cuser_vtbinfo.usvt_gmid);
}
inline QString of(const TKQZRCntGroupPtInfo& g)
{
    return rec(g.gpscrct_vtpid, g.gpscrct_gpid_1, g.gpscrct_gpid_2, g.gpscrct_winner, g.gpscrct_cntlist);
}
inline QString of(const TZrGrpCtRgsInfo& e)
{
    QStringList ids;
    for (qint32 id : e.rgs_grplist)
        ids.append(QString::number(id));
    return rec(e.chs_type, e.cnt_level, ids);
}
inline QString of(const TKQSelfLotteryInfo& l)
{
    return rec(l.lotstone_type, l.lotstone_count);
}
inline QString of(const TKQGoStone& st)
{
    return rec(st.st_color, st.pos_x, st.pos_y);
}
// Holders in short: the contest's leading fields and the sizes or ids of its lists.
inline QString of(const TKQZRCntData_PSScrCnt& c)
{
    return rec(c.cntinfo.zrcnt_seqid, c.cntinfo.zrcnt_CtRound, qint32(c.gmlst_1.size()), qint32(c.gmlst_2.size()),
               qint32(c.gmlst_3.size()));
}
inline QString of(const TKQZRCntData_GRPScrCnt& c)
{
    return rec(c.cntinfo.zrcnt_seqid, c.cntinfo.zrcnt_CtRound, c.cntinfo.zrcnt_ctn_Isactive, qint32(c.gmlst_1.size()),
               qint32(c.gmlst_2.size()));
}
template <class H>
QString leagueOf(const H& c)
{
    QStringList subs;
    for (const TKQZRContestInfo& s : c.ctslist)
        subs.append(s.zrcnt_seqid + u'>' + s.zrcnt_prntseqid);
    return rec(c.cntinfo.zrcnt_seqid, c.cntinfo.zrcnt_allinfo, c.cntinfo.zrcnt_stginfo, c.cntinfo.zrcnt_allover, subs);
}
inline QString of(const TKQZRCntData_PSJSCnt& c)
{
    return leagueOf(c);
}
inline QString of(const TKQZRCntData_GrpJSCnt& c)
{
    return leagueOf(c);
}
inline QString of(const TKQUserRewardInfo& u)
{
    return rec(u.usrwd_cuty, u.usrwd_grp, u.usrwd_nick, u.usrwd_count);
}
template <class T>
QString of(const QList<T>& v)
{
    QStringList parts;
    for (const T& e : v)
        parts.append(of(e));
    return u'[' + parts.join(u',') + u']';
}

} // namespace KQCtFmt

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

    template <class... A>
    void put(const char* name, const A&... a)
    {
        QStringList args;
        (args.append(KQCtFmt::of(a)), ...);
        calls.append(QString::fromLatin1(name) + u'(' + args.join(u',') + u')');
    }

    // Custom contests.
    void dRec_CmC_AppCrt(const TKQZRContestInfo& c) override { put("dRec_CmC_AppCrt", c); }
    void dRec_CmC_AppCrt_Err(qint32 t, qint32 e) override { put("dRec_CmC_AppCrt_Err", t, e); }
    void dRec_CmC_ApClrIf(qint32 i, const TKQZRCsmCntClrInfo& c) override { put("dRec_CmC_ApClrIf", i, c); }
    void dRec_CmC_ApClrIf_Err(qint32 i, qint32 e) override { put("dRec_CmC_ApClrIf_Err", i, e); }
    void dRec_CmC_Ope(const QString& c, qint32 o, qint32 s, qint32 t, bool a, const QString& g) override
    {
        put("dRec_CmC_Ope", c, o, s, t, a, g);
    }
    void dRec_CmC_OpeError(const QString& c, qint32 o, qint32 e) override { put("dRec_CmC_OpeError", c, o, e); }
    void dRec_CmC_RgsUsUpd(const QString& c, qint32 o, const QStringList& l) override
    {
        put("dRec_CmC_RgsUsUpd", c, o, l);
    }
    void dRec_CmC_RgsUsUpdErr(qint32 e) override { put("dRec_CmC_RgsUsUpdErr", e); }
    void dRec_CmC_RgsUsMove(const QString& c, qint32 o, qint32 n, const QStringList& l) override
    {
        put("dRec_CmC_RgsUsMove", c, o, n, l);
    }
    void dRec_CmC_RgsUsMoveErr(qint32 e) override { put("dRec_CmC_RgsUsMoveErr", e); }
    void dRec_CmC_AppRgs(const QString& c, const QString& u, const QString& n, qint32 s) override
    {
        put("dRec_CmC_AppRgs", c, u, n, s);
    }
    void dRec_CmC_AppRgsErr(const QString& c, qint32 e) override { put("dRec_CmC_AppRgsErr", c, e); }
    void dRec_CmC_AddIvt(const QString& c, qint32 k, const QString& u, const QString& n, const QString& a,
                         const QString& w) override
    {
        put("dRec_CmC_AddIvt", c, k, u, n, a, w);
    }
    void dRec_CmC_AddIvtErr(const QString& c, qint32 k, qint32 e) override { put("dRec_CmC_AddIvtErr", c, k, e); }
    void dRec_CmC_UpdIvt(const QString& c, const QString& w, qint32 m) override { put("dRec_CmC_UpdIvt", c, w, m); }
    void dRec_CmC_UpdIvtErr(qint32 e) override { put("dRec_CmC_UpdIvtErr", e); }
    void dRed_Cmc_MngVdCnt(const QString& c, qint32 o, const QList<qint32>& g) override
    {
        put("dRed_Cmc_MngVdCnt", c, o, g);
    }
    void dRed_Cmc_MngVdCntErr(const QString& c, qint32 e) override { put("dRed_Cmc_MngVdCntErr", c, e); }
    void dRec_Cmc_MngRmDel(const QString& c, qint32 r) override { put("dRec_Cmc_MngRmDel", c, r); }
    void dRec_CmC_CsVtbLstOk(const QString& c, qint32 o, const QList<TKQZRCntUsVsTableInfo>& v,
                             const QList<TDbListStrPkg>& r) override
    {
        put("dRec_CmC_CsVtbLstOk", c, o, v, r);
    }
    void dRec_CmC_CsVtbLstErr(const QString& c, qint32 e) override { put("dRec_CmC_CsVtbLstErr", c, e); }
    void dRec_CmC_CsToNextRnd(const QString& c, const QList<TKQZRCntUsVsTableInfo>& v) override
    {
        put("dRec_CmC_CsToNextRnd", c, v);
    }
    void dRec_CmC_VtbOpe(const QString& c, qint32 o, bool a, const QString& n, const QStringList& g) override
    {
        put("dRec_CmC_VtbOpe", c, o, a, n, g);
    }
    void dRec_CmC_VtbOpeErr(qint32 e) override { put("dRec_CmC_VtbOpeErr", e); }
    void dRec_CmC_StgIfUpd(const QString& c, const QString& s) override { put("dRec_CmC_StgIfUpd", c, s); }
    void dRec_CmC_StgIfUpd_Err(qint32 e) override { put("dRec_CmC_StgIfUpd_Err", e); }
    void dRec_CmC_GmTmUpd(const QString& c, qint32 a, qint32 s, qint32 n, qint32 d) override
    {
        put("dRec_CmC_GmTmUpd", c, a, s, n, d);
    }
    void dRec_CmC_GmTmUpd_Err(qint32 e) override { put("dRec_CmC_GmTmUpd_Err", e); }
    void dRec_JSPSCnt_NewCntGame(const QList<TKQZRGameInfo>& g) override { put("dRec_JSPSCnt_NewCntGame", g); }
    void dRec_JSPSCnt_CntGmDel(const QString& r, const QString& c, bool d, const QStringList& g) override
    {
        put("dRec_JSPSCnt_CntGmDel", r, c, d, g);
    }
    void dRec_CmC_GdbNmOverOk(const QString& c, const QString& w, const QString& s, qint32 m) override
    {
        put("dRec_CmC_GdbNmOverOk", c, w, s, m);
    }
    void dRec_CmC_GdbNmOverErr(const QString& c, qint32 e) override { put("dRec_CmC_GdbNmOverErr", c, e); }
    void dRec_Cmc_MngPreDelOk(const QString& c, const QString& n) override { put("dRec_Cmc_MngPreDelOk", c, n); }
    void dRec_Cmc_MngPreDelErr(const QString& c, qint32 e) override { put("dRec_Cmc_MngPreDelErr", c, e); }
    void dRec_Cmc_MngDestroyOk(const QString& c) override { put("dRec_Cmc_MngDestroyOk", c); }
    void dRec_Cmc_MngDestroyErr(const QString& c, qint32 e) override { put("dRec_Cmc_MngDestroyErr", c, e); }
    void dRec_Cmc_MngURgsOpe(const QString& c, qint32 s, qint32 e, const QStringList& a, const QStringList& b) override
    {
        put("dRec_Cmc_MngURgsOpe", c, s, e, a, b);
    }
    void dRec_Cmc_MngURgs(const QString& c, qint32 s, const QStringList& a, const QStringList& b) override
    {
        put("dRec_Cmc_MngURgs", c, s, a, b);
    }
    void dRec_Cmc_PlgRdyOrNotGm(const QString& c, bool d, qint32 r) override { put("dRec_Cmc_PlgRdyOrNotGm", c, d, r); }
    void dRec_Cmc_PlgActvGm(const QString& c, bool d, qint32 r) override { put("dRec_Cmc_PlgActvGm", c, d, r); }
    void dRec_Cmc_PlgUsStChg(const QString& c, const QString& u, qint32 a, qint32 b, qint32 d, qint32 e, qint32 f,
                             qint32 g, qint32 h, qint32 i, qint32 j) override
    {
        put("dRec_Cmc_PlgUsStChg", c, u, a, b, d, e, f, g, h, i, j);
    }
    // Lottery and reward rooms.
    void dRec_CmInLotteryRm(qint32 r, qint32 n, bool c, qint32 l, qint32 o, const QStringList& u,
                            const QList<TKQSelfLotteryInfo>& a, const QList<TKQSelfLotteryInfo>& s) override
    {
        put("dRec_CmInLotteryRm", r, n, c, l, o, u, a, s);
    }
    void dRec_BuyLottery(qint32 r, qint32 t, qint32 n, const QString& g, const QString& s, const QString& c) override
    {
        put("dRec_BuyLottery", r, t, n, g, s, c);
    }
    void dRec_BuyLottery_Error(qint32 r, qint32 e) override { put("dRec_BuyLottery_Error", r, e); }
    void dRec_LotRmChged(qint32 r, bool c, const QList<TKQSelfLotteryInfo>& a) override
    {
        put("dRec_LotRmChged", r, c, a);
    }
    void dRec_LotSelfRwd(qint32 r, qint32 n, qint32 t, qint32 w, const QString& g, const QString& s,
                         const QString& c) override
    {
        put("dRec_LotSelfRwd", r, n, t, w, g, s, c);
    }
    void dRec_LotStgOver(qint32 r, qint32 n, qint32 t, qint32 d, const QList<TKQSelfLotteryInfo>& a) override
    {
        put("dRec_LotStgOver", r, n, t, d, a);
    }
    void dRec_LotRmDel(qint32 r) override { put("dRec_LotRmDel", r); }
    void dRec_CmInReWardRm(qint32 r, qint32 n, qint32 a, qint32 d, const QStringList& u,
                           const QList<TKQUserRewardInfo>& w) override
    {
        put("dRec_CmInReWardRm", r, n, a, d, u, w);
    }
    void dRec_OpenBox(qint32 r, qint32 n, qint32 w, const QString& g, const QString& s, const QString& c) override
    {
        put("dRec_OpenBox", r, n, w, g, s, c);
    }
    void dRec_OpenBox_Error(qint32 r, qint32 e) override { put("dRec_OpenBox_Error", r, e); }
    void dRec_RewardRmChged(qint32 r, qint32 n, qint32 d, qint32 c, qint32 g, const QString& k, qint32 w) override
    {
        put("dRec_RewardRmChged", r, n, d, c, g, k, w);
    }
    void dRec_RewardRmDel(qint32 r) override { put("dRec_RewardRmDel", r); }
    void dRec_RewardRmNewOpen(qint32 r, qint32 n, qint32 a) override { put("dRec_RewardRmNewOpen", r, n, a); }
    void dRec_RWOVTMCT(qint32 t, qint32 w, const QString& g, const QString& s, const QString& c) override
    {
        put("dRec_RWOVTMCT", t, w, g, s, c);
    }
    // Contest lists.
    void dRec_CntUsListInfo(const QString& c, const QList<TKQZRCsmCntUserInfo>& l) override
    {
        put("dRec_CntUsListInfo", c, l);
    }
    void dRec_CntJSPSRstListInfo(const QString& c, const QList<TKQZRCsmCntUserInfo>& l) override
    {
        put("dRec_CntJSPSRstListInfo", c, l);
    }
    void dRec_CntJSGRPRstListInfo(const QString& c, const QList<TKQZRCntUntJSGrpInfo>& l) override
    {
        put("dRec_CntJSGRPRstListInfo", c, l);
    }
    void dRec_ZRCntPSJSUpdAt(const TKQZRContestInfo& c) override { put("dRec_ZRCntPSJSUpdAt", c); }
    void dRec_JSCnt_PSLastGmOverChpIf(const QString& c, const TKQZRCsmCntUserInfo& a,
                                      const TKQZRCsmCntUserInfo& b) override
    {
        put("dRec_JSCnt_PSLastGmOverChpIf", c, a, b);
    }
    void dRec_GrpScrRgsList(const QList<TZrGrpCtRgsInfo>& l) override { put("dRec_GrpScrRgsList", l); }
    // Contest games: flow.
    void dRec_ZRGm_GmReady(qint32 r, qint32 s, bool a) override { put("dRec_ZRGm_GmReady", r, s, a); }
    void dRec_ZRGm_GmGusFst(qint32 r, bool q) override { put("dRec_ZRGm_GmGusFst", r, q); }
    void dRec_ZRGm_GmStart(qint32 r, const QString& g, const QString& f, bool a, qint32 t1, qint32 t2, qint32 t3,
                           qint32 t4) override
    {
        put("dRec_ZRGm_GmStart", r, g, f, a, t1, t2, t3, t4);
    }
    void dRec_ZRGm_GmRmNotSt(qint32 r, const QString& c, const QString& g, const QString& u1, const QString& n1,
                             qint32 l1, qint32 s1, const QString& u2, const QString& n2, qint32 l2, qint32 s2, qint32 d,
                             bool a, bool na, const QStringList& us) override
    {
        put("dRec_ZRGm_GmRmNotSt", r, c, g, u1, n1, l1, s1, u2, n2, l2, s2, d, a, na, us);
    }
    // Contest games of Go.
    void dts_GoZRGm_CmStRm(qint32 r, const QString& c, const QString& g, const QString& u1, const QString& n1,
                           qint32 l1, qint32 s1, const QString& u2, const QString& n2, qint32 l2, qint32 s2, bool f,
                           bool d1, bool d2, qint32 t1, qint32 t2, qint32 c1, qint32 c2, qint32 x1, qint32 x2,
                           qint32 a1, qint32 a2, qint32 act, qint32 st, qint32 w, const QString& ws, bool add,
                           qint32 m1, qint32 m2, qint32 m3, qint32 m4, const QList<TKQGoStone>& stones,
                           const QStringList& us) override
    {
        put("dts_GoZRGm_CmStRm", r, c, g, u1, n1, l1, s1, u2, n2, l2, s2, f, d1, d2, t1, t2, c1, c2, x1, x2, a1, a2,
            act, st, w, ws, add, m1, m2, m3, m4, stones, us);
    }
    void dts_GoZRGm_RecGoStone(qint32 r, const QString& u, qint32 x, qint32 y, qint32 c, qint32 t, qint32 s) override
    {
        put("dts_GoZRGm_RecGoStone", r, u, x, y, c, t, s);
    }
    void dts_GoZRGm_RecCalcReq(qint32 r, const QString& u) override { put("dts_GoZRGm_RecCalcReq", r, u); }
    void dts_GoZRGm_RecCalcRsp(qint32 r, bool a, const QString& u) override { put("dts_GoZRGm_RecCalcRsp", r, a, u); }
    void dts_GoZRGm_RecCalcDdStn(qint32 r, qint32 x, qint32 y, qint32 c) override
    {
        put("dts_GoZRGm_RecCalcDdStn", r, x, y, c);
    }
    void dts_GoZRGm_RecCalcDBAlive(qint32 r, qint32 x, qint32 y, qint32 c) override
    {
        put("dts_GoZRGm_RecCalcDBAlive", r, x, y, c);
    }
    void dts_GoZRGm_RecCalOver(qint32 r, const QString& u) override { put("dts_GoZRGm_RecCalOver", r, u); }
    void dts_GoZRGm_RecResult(qint32 r, const QString& w, const QString& s) override
    {
        put("dts_GoZRGm_RecResult", r, w, s);
    }
    void dts_GoZRGm_RecGmCtn(qint32 r, const QString& u) override { put("dts_GoZRGm_RecGmCtn", r, u); }
    void dts_GoZRGm_RecGameOver(qint32 r, const QString& w, const QString& s) override
    {
        put("dts_GoZRGm_RecGameOver", r, w, s);
    }
    void dts_GoZRGm_RecGmUsComBack(qint32 r, const QString& u, bool d1, bool d2, qint32 t1, qint32 t2, qint32 s1,
                                   qint32 s2, qint32 c1, qint32 c2, qint32 a) override
    {
        put("dts_GoZRGm_RecGmUsComBack", r, u, d1, d2, t1, t2, s1, s2, c1, c2, a);
    }
    void dts_GoZRGm_RecStdOff(qint32 r, const QString& u) override { put("dts_GoZRGm_RecStdOff", r, u); }
    void dts_GoZRGm_RecRspStdOff(qint32 r, const QString& u, bool a) override
    {
        put("dts_GoZRGm_RecRspStdOff", r, u, a);
    }
    // Double-score contests and the contest state.
    void dRec_DBScrCnt_AppPtp(qint32 c, qint32 t, const QString& m, const QString& g, const QString& s,
                              const QString& p, bool y, qint32 a, qint32 n) override
    {
        put("dRec_DBScrCnt_AppPtp", c, t, m, g, s, p, y, a, n);
    }
    void dRec_DBScrCnt_AppPtp(qint32 c) override { put("dRec_DBScrCnt_AppPtp", c); }
    void dRec_DBScrCnt_AppPtpError(qint32 c, qint32 e) override { put("dRec_DBScrCnt_AppPtpError", c, e); }
    void dRec_DBScrCnt_Cancel(qint32 c, qint32 t, const QString& m, const QString& g, const QString& s,
                              const QString& p) override
    {
        put("dRec_DBScrCnt_Cancel", c, t, m, g, s, p);
    }
    void dRec_DBScrCnt_Cancel(qint32 c) override { put("dRec_DBScrCnt_Cancel", c); }
    void dRec_DBScrCnt_CancelError(qint32 c, qint32 e) override { put("dRec_DBScrCnt_CancelError", c, e); }
    void dRec_NewDBScrCnt(const TKQZRContestInfo& c, const TKQZRGameInfo& g) override
    {
        put("dRec_NewDBScrCnt", c.zrcnt_seqid, g);
    }
    void dRec_SelfDBScrCntOver(const QString& c, const QString& g, qint32 w, qint32 t, const QString& m,
                               const QString& gd, const QString& sv, const QString& cp) override
    {
        put("dRec_SelfDBScrCntOver", c, g, w, t, m, gd, sv, cp);
    }
    void dRec_DBScrCnt_Over(const QString& c) override { put("dRec_DBScrCnt_Over", c); }
    void dRec_GrpScrCnt_DelCt(const QString& c) override { put("dRec_GrpScrCnt_DelCt", c); }
    void dRec_ZRCnt_AllNowIfUsLogin(const QList<TKQZRCntData_PSScrCnt>& a, const QList<TKQZRCntData_GRPScrCnt>& b,
                                    const QList<TKQZRCntData_PSJSCnt>& c, const QList<TKQZRCntData_GrpJSCnt>& d,
                                    const QList<TKQZRGameInfo>& e, const QList<TKQZRGameInfo>& f,
                                    const QList<TKQZRCntUserJSClrPtInfo>& g, const QList<TKQZRContestInfo>& h,
                                    const QList<TKQZRGameInfo>& i) override
    {
        QStringList customs;
        for (const TKQZRContestInfo& x : h)
            customs.append(x.zrcnt_seqid);
        put("dRec_ZRCnt_AllNowIfUsLogin", a, b, c, d, e, f, g, customs, i);
    }
    void dRec_PsScrCnt_SelfCtScrChg(qint32 c, qint32 s) override { put("dRec_PsScrCnt_SelfCtScrChg", c, s); }
    void dRec_JSPSCnt_PtpSelfChange(const QString& r, const QString& c, qint32 g, qint32 j) override
    {
        put("dRec_JSPSCnt_PtpSelfChange", r, c, g, j);
    }
    void dRec_UsRjtGm(qint32 r, const QString& c) override { put("dRec_UsRjtGm", r, c); }
};
