#include "protocol/CKQTrsContestConverters.h"

#include "protocol/CKQTrsConverters.h"
#include "protocol/CKQTrsRecReader.h"

namespace {

using TKQObj = const TKQGONETSERObject*;

bool isSeq(TKQObj v)
{
    return TKQTrsBodyReader(v).isSequence();
}

// The sixteen game fields, from zrgm_seqid to zrgm_winscore.
TKQTrsRecCursor& gameFields(TKQTrsRecCursor& c, TKQZRGameInfo& g)
{
    return c(g.zrgm_seqid)(g.zrgm_rmid)(g.zrgm_fstusid)(g.zrgm_fstusnick)(g.zrgm_fstusscore)(g.zrgm_fstusctry)(
        g.zrgm_fstusgroup)(g.zrgm_sctusid)(g.zrgm_sctusnick)(g.zrgm_sctusscore)(g.zrgm_sctusctry)(g.zrgm_sctusgroup)(
        g.zrgm_us1IsFirst)(g.zrgm_status)(g.zrgm_winner)(g.zrgm_winscore);
}

// The nine leading fields of a league's sub-contest.
TKQTrsRecCursor& subContestFields(TKQTrsRecCursor& c, TKQZRContestInfo& r)
{
    return c(r.zrcnt_seqid)(r.zrcnt_Isactive)(r.zrcnt_allinfo)(r.zrcnt_usercount)(r.zrcnt_nowstage)(r.zrcnt_CtRound)(
        r.zrcnt_stg_Isactive)(r.zrcnt_ctn_Isactive)(r.zrcnt_game_Isactive);
}

// Elements first .. first+n-1 are all Sequences.
bool seqsAt(const TKQTrsBodyReader& b, int first, int n)
{
    for (int i = first; i < first + n; ++i) {
        if (!isSeq(b.at(i)))
            return false;
    }
    return true;
}

template <class R, std::unique_ptr<R> (*Conv)(TKQObj)>
QList<R> listOf(TKQObj seq)
{
    QList<R> out;
    KQ_AddListBySERSeq<R, Conv>(seq, &out);
    return out;
}

// A league: seqid, allinfo, stginfo, allover, then its sub-contests.
template <class H, std::unique_ptr<TKQZRContestInfo> (*Sub)(TKQObj)>
std::unique_ptr<H> leagueOf(TKQObj seq)
{
    auto r = std::make_unique<H>();
    TKQZRContestInfo& ci = r->cntinfo;
    TKQTrsRecCursor{seq}(ci.zrcnt_seqid)(ci.zrcnt_allinfo)(ci.zrcnt_stginfo)(ci.zrcnt_allover).seq([&](TKQObj e) {
        for (TKQZRContestInfo& sub : listOf<TKQZRContestInfo, Sub>(e)) {
            sub.zrcnt_prntseqid = ci.zrcnt_seqid;
            r->ctslist.append(std::move(sub));
        }
    });
    return r;
}

} // namespace

std::unique_ptr<TKQZRGameInfo> get_CntGameBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRGameInfo>();
    TKQTrsRecCursor c(seq);
    gameFields(c, *r);
    return r;
}

std::unique_ptr<TKQZRCntData_PSScrCnt> get_PSScrCntBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCntData_PSScrCnt>();
    TKQTrsRecCursor c(seq);
    c(r->cntinfo.zrcnt_seqid)(r->cntinfo.zrcnt_CtRound);
    const TKQTrsBodyReader b(seq);
    if (!c.ok() || !seqsAt(b, 2, 3))
        return r;
    QList<TKQZRGameInfo>* rounds[] = {&r->gmlst_1, &r->gmlst_2, &r->gmlst_3};
    for (int round = 1; round <= 3; ++round) {
        for (TKQZRGameInfo& g : listOf<TKQZRGameInfo, get_CntGameBySERSeq>(b.at(round + 1))) {
            g.zrgm_cntseqid = r->cntinfo.zrcnt_seqid;
            g.zrgm_gmround = round;
            rounds[round - 1]->append(std::move(g));
        }
    }
    return r;
}

std::unique_ptr<TKQZRCntGroupPtInfo> get_CntGrpPtBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCntGroupPtInfo>();
    TKQTrsRecCursor{seq}(r->gpscrct_vtpid)(r->gpscrct_gpid_1)(r->gpscrct_gpnm_1)(r->gpscrct_gpbchid_1)(
        r->gpscrct_gpbchnm_1)(r->gpscrct_gpid_2)(r->gpscrct_gpnm_2)(r->gpscrct_gpbchid_2)(r->gpscrct_gpbchnm_2)(
        r->gpscrct_winner)
        .seq([&](TKQObj e) { KQ_AddListBySERSeq<TKQZRGameInfo, get_CntGameBySERSeq>(e, &r->gpscrct_cntlist); });
    return r;
}

std::unique_ptr<TKQZRCntData_GRPScrCnt> get_GRPScrCntBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCntData_GRPScrCnt>();
    TKQTrsRecCursor c(seq);
    c(r->cntinfo.zrcnt_seqid)(r->cntinfo.zrcnt_CtRound)(r->cntinfo.zrcnt_ctn_Isactive);
    const TKQTrsBodyReader b(seq);
    if (c.ok() && seqsAt(b, 3, 2)) {
        KQ_AddListBySERSeq<TKQZRCntGroupPtInfo, get_CntGrpPtBySERSeq>(b.at(3), &r->gmlst_1);
        KQ_AddListBySERSeq<TKQZRCntGroupPtInfo, get_CntGrpPtBySERSeq>(b.at(4), &r->gmlst_2);
    }
    return r;
}

std::unique_ptr<TKQZRCntData_DBScrCnt> get_DBScrCntBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCntData_DBScrCnt>();
    TKQTrsRecCursor c(seq);
    c(r->cntinfo.zrcnt_seqid);
    if (c.ok())
        r->gminfo.zrgm_cntseqid = r->cntinfo.zrcnt_seqid;
    gameFields(c, r->gminfo);
    return r;
}

std::unique_ptr<TKQZRCntUsVsTableInfo> get_JSUsVsTableBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCntUsVsTableInfo>();
    TKQTrsRecCursor{seq}(r->usvt_gmid)(r->usvt_usid_1)(r->usvt_usnick_1)(r->usvt_usgrpid_1)(r->usvt_usscr_1)(
        r->usvt_usid_2)(r->usvt_usnick_2)(r->usvt_usgrpid_2)(r->usvt_usscr_2)(r->usvt_usaIsFirst)(r->usvt_gmstus)(
        r->usvt_winner)(r->usvt_resscr)(r->usvt_otherinfo);
    return r;
}

std::unique_ptr<TKQZRContestInfo> get_PsJSSubCntBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRContestInfo>();
    TKQTrsRecCursor c(seq);
    subContestFields(c, *r).seq(
        [&](TKQObj e) { r->upd_USVtInfo(listOf<TKQZRCntUsVsTableInfo, get_JSUsVsTableBySERSeq>(e)); });
    return r;
}

std::unique_ptr<TKQZRCntData_PSJSCnt> get_PSJSCntBySERSeq(TKQObj seq)
{
    return leagueOf<TKQZRCntData_PSJSCnt, get_PsJSSubCntBySERSeq>(seq);
}

std::unique_ptr<TKQZRCntUserJSClrPtInfo> get_JSClrPtBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCntUserJSClrPtInfo>();
    TKQTrsRecCursor{seq}(r->jsseq_id)(r->cntseq_id)(r->cuser_id)(r->cuser_nick)(r->cuser_score)(r->cuser_winct_all)(
        r->cuser_filct_all)(r->cuser_stfct_all)(r->cuser_winct_stg)(r->cuser_filct_stg)(r->cuser_stfct_stg)(
        r->cuser_ctscr)(r->cuser_ctrank)(r->cuser_isctactv)(r->cuser_inlosstg)
        .seq([&](TKQObj e) { r->cuser_vtbinfo.update_UsVtInfo(*get_JSUsVsTableBySERSeq(e)); });
    return r;
}

std::unique_ptr<TKQZRCntUntJSGrpInfo> get_JSGrpBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCntUntJSGrpInfo>();
    TKQTrsRecCursor{seq}(r->group_id)(r->group_name)(r->branch_id)(r->branch_name)(r->group_nowscore)(r->group_nowseq);
    return r;
}

std::unique_ptr<TKQZRCntGrpVsTableInfo> get_GrpVsTableBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCntGrpVsTableInfo>();
    TKQTrsRecCursor{seq}(r->gpvt_seqid)(r->gpvt_ctrnd)(r->gpvt_grpid_1)(r->gpvt_grpname_1)(r->gpvt_bchname_1)(
        r->gpvt_gpscr_1)(r->gpvt_grpid_2)(r->gpvt_grpname_2)(r->gpvt_bchname_2)(r->gpvt_gpscr_2)(r->gpvt_gmstus)(
        r->gpvt_winner)(r->gpvt_resscr)(r->gpvt_otherinfo);
    return r;
}

std::unique_ptr<TKQZRContestInfo> get_GrpJSSubCntBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRContestInfo>();
    TKQTrsRecCursor c(seq);
    subContestFields(c, *r);
    const TKQTrsBodyReader b(seq);
    if (c.ok() && seqsAt(b, 9, 2)) {
        r->reset_GrpPtpLst(listOf<TKQZRCntUntJSGrpInfo, get_JSGrpBySERSeq>(b.at(9)));
        r->reset_GRPVtInfo(listOf<TKQZRCntGrpVsTableInfo, get_GrpVsTableBySERSeq>(b.at(10)));
    }
    return r;
}

std::unique_ptr<TKQZRCntData_GrpJSCnt> get_GrpJSCntBySERSeq(TKQObj seq)
{
    return leagueOf<TKQZRCntData_GrpJSCnt, get_GrpJSSubCntBySERSeq>(seq);
}

std::unique_ptr<TKQZRCsmCntUserInfo> get_JSUserBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCsmCntUserInfo>();
    TKQTrsRecCursor{seq}(r->csmctuser_id)(r->csmctuser_nick)(r->csmctuser_ctyid)(r->csmctuser_grpid)(
        r->csmctuser_score)(r->csmctuser_seqnum);
    return r;
}

std::unique_ptr<TZrCtRgsStsInfo> get_RgsStsBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TZrCtRgsStsInfo>();
    TKQTrsRecCursor{seq}(r->rgs_id)(r->rgs_nowct)(r->rgs_rstct);
    return r;
}

std::unique_ptr<TDbListStrPkg> get_StrPkgBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TDbListStrPkg>();
    const TKQTrsBodyReader b(seq);
    for (int i = 0; i < b.count(); ++i) {
        const TKQTrsBodyReader inner = b.sub(i);
        if (!inner.isSequence())
            continue;
        for (int j = 0; j < inner.count(); ++j) {
            const std::optional<QString> text = inner.get<QString>(j);
            if (!text)
                return r;
            r->str_list.append(*text);
        }
    }
    return r;
}

std::unique_ptr<TKQZRGameInfo> get_CsmGameBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRGameInfo>();
    TKQTrsRecCursor c(seq, 1);
    c(r->zrgm_cntseqid);
    gameFields(c, *r)(r->zrgm_vstbinfo);
    return c.ok() ? std::move(r) : nullptr;
}

std::unique_ptr<TKQZRCntUsVsTableInfo> get_CsmUsVsTableBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCntUsVsTableInfo>();
    TKQTrsRecCursor{seq}(r->usvt_gmid)(r->usvt_ctrnd)(r->usvt_usid_1)(r->usvt_usnick_1)(r->usvt_usctyid_1)(
        r->usvt_usgrpid_1)(r->usvt_usid_2)(r->usvt_usnick_2)(r->usvt_usctyid_2)(r->usvt_usgrpid_2)(r->usvt_usaIsFirst)(
        r->usvt_gmstus)(r->usvt_winner)(r->usvt_resscr)(r->usvt_otherinfo);
    return r;
}

std::unique_ptr<TKQZRCsmCntUserInfo> get_CsmUserBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCsmCntUserInfo>();
    TKQTrsRecCursor{seq}(r->csmctuser_id)(r->csmctuser_nick)(r->csmctuser_appwhich)(r->csmctuser_ctyid)(
        r->csmctuser_grpid)(r->csmctuser_wincunt)(r->csmctuser_losscunt)(r->csmctuser_sdofcunt)(r->csmctuser_dsntcunt)(
        r->csmctuser_score)(r->csmctuser_seqnum)(r->csmctuser_pgnowst)(r->csmctuser_pghisst)(r->csmctuser_status);
    return r;
}

std::unique_ptr<TKQZRCsmCntJnVntInfo> get_CsmJnVntBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCsmCntJnVntInfo>();
    qint32 count = 0;
    TKQTrsRecCursor c(seq);
    c(r->csmctjvt_userid)(r->csmctjvt_usernick)(count);
    if (c.ok())
        r->csmctjvt_count = count;
    c(r->csmctjvt_asgnwin);
    return r;
}

std::unique_ptr<TKQZRCsmCntRgsRstnInfo> get_CsmRgsRstnBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCsmCntRgsRstnInfo>();
    TKQTrsRecCursor{seq}(r->csmctrgs_mark).strs(r->csmctrgs_dsc);
    return r;
}

std::unique_ptr<TKQZRCsmCntRwdInfo> get_CsmRwdBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCsmCntRwdInfo>();
    TKQTrsRecCursor{seq}(r->rwd_seq)(r->rwd_cop)(r->rwd_dmd);
    return r;
}

std::unique_ptr<TKQZRCsmCntRwdMng> get_CsmRwdMngBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCsmCntRwdMng>();
    TKQTrsRecCursor{seq}(r->Is_RwdToGrpAll)(r->Is_RwdRulVad).seq([&](TKQObj e) {
        for (const TKQZRCsmCntRwdInfo& row : listOf<TKQZRCsmCntRwdInfo, get_CsmRwdBySERSeq>(e))
            r->add_OneRwdInfo(row);
    });
    return r;
}

std::unique_ptr<TKQZRContestInfo> get_CsmCntBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRContestInfo>();
    TKQTrsRecCursor{seq}(r->zrcnt_seqid)(r->zrcnt_csm_ownusnick)(r->zrcnt_name)(r->zrcnt_type)(r->zrcnt_chstype)(
        r->zrcnt_bgdate)(r->zrcnt_bgtime)(r->zrcnt_usercount)(r->zrcnt_csm_usvtbmrk)(r->zrcnt_csm_gpodrmd)(
        r->zrcnt_isfullscreen)(r->zrcnt_csm_maxct)(r->zrcnt_tplevel)(r->zrcnt_allinfo)(r->zrcnt_stginfo)(
        r->zrcnt_csm_ovbystg)(r->zrcnt_nowstage)(r->zrcnt_CtRound)(r->zrcnt_stg_Isactive)(r->zrcnt_selfinct);
    return r;
}

std::unique_ptr<TKQZRCsmCntClrInfo> get_CsmCntClrBySERSeq(TKQObj seq)
{
    auto r = std::make_unique<TKQZRCsmCntClrInfo>();
    QList<TKQZRCsmCntJnVntInfo> injections;
    QList<TKQZRCsmCntUserInfo> registrants;
    TKQTrsRecCursor c(seq);
    c(r->zrcsmct_seqid)(r->zrcsmct_owusernick)(r->zrcsmct_owusercty)(r->zrcsmct_owusergrp)(r->zrcsmct_name)(
        r->zrcsmct_cttype)(r->zrcsmct_chstype)(r->zrcsmct_stdoffopk)(r->zrcsmct_setcount)(r->zrcsmct_gporder)(
        r->zrcsmct_rndcount)(r->zrcsmct_rstfee)
        .int64Text(r->zrcsmct_owusfund)(r->zrcsmct_owasgwin)(r->zrcsmct_pmtjnvnt)(r->zrcsmct_injetmin)(
            r->zrcsmct_allnote)(r->zrcsmct_stgnote)(r->zrcsmct_winner)(r->zrcsmct_winscr)(r->zrcsmct_ovbystg)(
            r->zrcsmct_nowstage)(r->zrcsmct_nowround)(r->zrcsmct_stgisactive)(r->zrcsmct_gdbrgsstus)(r->zrcsmct_mngvdst)
        .seq([&](TKQObj e) { r->zrcsmct_tmrule.ini_GmVal(get_GmTmBySERSeq(e).get()); })
        .seq([&](TKQObj e) {
            r->zrcsmct_rwdmng.Set_AllRwdInfo(*get_CsmRwdMngBySERSeq(e));
            r->zrcsmct_rwdmng.CsmCt_Type = r->zrcsmct_cttype;
        })
        .strs(r->zrcsmct_gpnmlist)
        .seq([&](TKQObj e) { add_CsmRgsRstnListBySERSeq(e, &r->zrcsmct_rrgslist); })
        .seq([&](TKQObj e) { add_CsmJnVntListBySERSeq(e, &injections); })
        .seq([&](TKQObj e) { add_CsmUserListBySERSeq(e, &registrants); })
        .seq([&](TKQObj e) { add_CsmUsVsTableListBySERSeq(e, &r->zrcsmct_hisvtlist); })
        .seq([&](TKQObj e) { add_StrPkgListBySERSeq(e, &r->zrcsmct_usgmvtlist); });
    if (c.ok()) {
        for (const TKQZRCsmCntJnVntInfo& j : injections)
            r->add_OneIjtInfo(j);
        for (const TKQZRCsmCntUserInfo& u : registrants)
            r->add_OneRgsUsInfo(u);
    }
    return r;
}
