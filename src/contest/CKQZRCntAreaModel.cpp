#include "contest/CKQZRCntAreaModel.h"

#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"

#include <limits>

namespace {

QList<TKQZRGameInfo> gamesOf(const QString& cntid, const QList<TKQZRGameInfo>& list, qint32 round)
{
    QList<TKQZRGameInfo> out;
    for (TKQZRGameInfo g : list) {
        g.zrgm_cntseqid = cntid;
        if (round > 0)
            g.zrgm_gmround = round;
        out << g;
    }
    return out;
}

} // namespace

bool TKQZRCntAreaModel::isSelf(const QString& usid) const
{
    const TKQGoUserInfo* user = me();
    return user && !usid.isEmpty() && usid == user->user_id;
}

bool TKQZRCntAreaModel::isOwnContest(const QString& cntid) const
{
    const TKQZRContestInfo* b = base(cntid);
    const TKQGoUserInfo* user = me();
    return b && user && !b->zrcnt_csm_ownusid.isEmpty() && b->zrcnt_csm_ownusid == user->user_id;
}

QString TKQZRCntAreaModel::csmEndedNotice(const QString& cntid, const QString& winner, const QString& score) const
{
    const TKQZRContestInfo* b = base(cntid);
    const TKQGoUserInfo* user = me();
    if (!b || !user)
        return {};
    bool plays = b->zrcnt_selfinct;
    for (const TKQZRGameInfo* g : ZRCnt_Mng.cntlistmng.get_CntGameList(cntid))
        plays = plays || isSelf(g->zrgm_fstusid) || isSelf(g->zrgm_sctusid);
    if (TKQZRCsmCntClrInfo* f = full(cntid)) {
        plays = plays || f->get_OneRgsUsInfo(user->user_id);
        for (const QList<TKQZRCntUsVsTableInfo>* pairs : {&f->zrcsmct_nowvtlist, &f->zrcsmct_hisvtlist})
            for (const TKQZRCntUsVsTableInfo& e : *pairs)
                plays = plays || isSelf(e.usvt_usid_1) || isSelf(e.usvt_usid_2);
    }
    if (!plays && !isOwnContest(cntid))
        return {};
    if (winner.trimmed().isEmpty())
        return kqCntFill("ZRCSMCT_MSG_CTOVER", {b->zrcnt_name});
    QString won = kqCntFill("ZRGM_WINNAME_CNT", {winner.trimmed()});
    if (!score.trimmed().isEmpty())
        won += QLatin1Char(' ') + score.trimmed();
    return kqCntFill("ZRCSMCT_MSG_CTOVERWIN", {b->zrcnt_name, won});
}

void TKQZRCntAreaModel::zrcnt_Rec_IniAllCntAndSelfInfo(
    const QList<TKQZRCntData_PSScrCnt>& psscrctlst, const QList<TKQZRCntData_GRPScrCnt>& grpscrctlst,
    const QList<TKQZRCntData_PSJSCnt>& psjsctlst, const QList<TKQZRCntData_GrpJSCnt>& grpjsctlst,
    const QList<TKQZRGameInfo>& psjsgmlst, const QList<TKQZRGameInfo>& grpjsgmlst,
    const QList<TKQZRCntUserJSClrPtInfo>& selfpsjsctptlst, const QList<TKQZRContestInfo>& csmctlst,
    const QList<TKQZRGameInfo>& csmgmlst)
{
    for (const TKQZRCntData_PSScrCnt& h : psscrctlst)
        zrcnt_Rec_PsScrCntInfo(h.cntinfo.zrcnt_seqid, h.cntinfo.zrcnt_CtRound, h.gmlst_1, h.gmlst_2, h.gmlst_3);
    for (const TKQZRCntData_GRPScrCnt& h : grpscrctlst)
        ZRCnt_Mng.add_ListGrpGminfo(h.cntinfo, h.gmlst_1, h.gmlst_2);
    for (const TKQZRCntData_PSJSCnt& h : psjsctlst)
        ZRCnt_Mng.add_NewJSContest(h.cntinfo, h.ctslist);
    for (const TKQZRCntData_GrpJSCnt& h : grpjsctlst)
        ZRCnt_Mng.add_NewJSContest(h.cntinfo, h.ctslist);
    ZRCnt_Mng.add_LstGmInfo(psjsgmlst);
    ZRCnt_Mng.add_LstGmInfo(grpjsgmlst);
    ZRCnt_SelfPtPMng.ini_SelfJsCntInfo(selfpsjsctptlst, [this](const QString& id) {
        const TKQZRContestInfo* c = ZRCnt_Mng.get_ContestInfo(id);
        return c ? c->zrcnt_nowstage : -1;
    });
    ZRCnt_Mng.add_NewCsmCtBaseInfo_List(csmctlst);
    ZRCnt_Mng.add_LstGmInfo(csmgmlst);
}

void TKQZRCntAreaModel::zrcnt_Rec_PsScrCntInfo(const QString& cntid, qint32 nowrd, const QList<TKQZRGameInfo>& gmlst_1,
                                               const QList<TKQZRGameInfo>& gmlst_2, const QList<TKQZRGameInfo>& gmlst_3)
{
    TKQZRContestInfo c = TKQZRContestInfo::fromId(cntid);
    c.zrcnt_CtRound = nowrd;
    c.zrcnt_Isactive = true;
    ZRCnt_Mng.add_NewContestGame(c,
                                 gamesOf(cntid, gmlst_1, 1) + gamesOf(cntid, gmlst_2, 2) + gamesOf(cntid, gmlst_3, 3));
}

void TKQZRCntAreaModel::zrcnt_Rec_GrpScrCntInfo(const QString& cntid, qint32 nowrd, bool ctisactive,
                                                const QList<TKQZRCntGroupPtInfo>& gmlst_1,
                                                const QList<TKQZRCntGroupPtInfo>& gmlst_2)
{
    TKQZRContestInfo c = TKQZRContestInfo::fromId(cntid);
    c.zrcnt_CtRound = nowrd;
    c.zrcnt_ctn_Isactive = ctisactive;
    c.zrcnt_Isactive = true;
    ZRCnt_Mng.add_ListGrpGminfo(c, gmlst_1, gmlst_2);
}

void TKQZRCntAreaModel::rec_NewScrCnt(const TKQZRContestInfo& dbcntif, const TKQZRGameInfo& dbgminfo)
{
    ZRCnt_Mng.add_NewDBScrCnt(dbcntif, dbgminfo);
}

TKQZRCntAreaModel::TGmStsOutcome TKQZRCntAreaModel::dRec_CngGmStsChange(const QString& cntid, const QString& gmseqid,
                                                                        qint32 gmsts, qint32 winner,
                                                                        const QString& winscr)
{
    TGmStsOutcome out;
    if (const TKQZRGameInfo* g = ZRCnt_Mng.cntlistmng.get_GameInfo(gmseqid)) {
        out.rmid = g->zrgm_rmid;
        const TKQZRContestInfo* c = ZRCnt_Mng.get_ContestInfo(g->zrgm_cntseqid);
        if (c && c->zrcnt_type == KQ_CNTKIND_PSJS && gmsts == 5 && (c->zrcnt_nowstage == 3 || c->zrcnt_nowstage == 4) &&
            (isSelf(g->zrgm_fstusid) || isSelf(g->zrgm_sctusid))) {
            out.leagueChs = g->zrgm_chstype;
            TKQZRCntSelfInfo& own = ZRCnt_SelfPtPMng;
            const QString id = g->zrgm_chstype == 1   ? own.self_jscntid_cc
                               : g->zrgm_chstype == 2 ? own.self_jscntid_ic
                                                      : own.self_jscntid_go;
            own.set_SelfJsCnt(g->zrgm_chstype, 4, id);
        }
    }
    ZRCnt_Mng.upd_OneGmInfo(gmseqid, gmsts, winner, winscr);
    if (TKQZRCsmCntClrInfo* f = full(cntid)) {
        if (TKQZRCntUsVsTableInfo* e = f->get_SomeVtInfo(gmseqid))
            e->upd_VtbStsWithGmRst(gmsts, winner, winscr);
    }
    // The contest's own pairing entry of the game, and the user's copy of it.
    if (TKQZRContestInfo* c = ZRCnt_Mng.get_ContestInfo(cntid)) {
        if (TKQZRCntUsVsTableInfo* e = c->get_OneUsVtInfo(gmseqid)) {
            e->upd_VtbStsWithGmRst(gmsts, winner, winscr);
            if (isSelf(e->usvt_usid_1) || isSelf(e->usvt_usid_2))
                ZRCnt_SelfPtPMng.update_SelfVtbIf(cntid, *e);
        }
    }
    return out;
}

bool TKQZRCntAreaModel::zrcnt_Rec_SelfCtScrChg(TKQGoUserInfo& own, qint32 chstype, qint32 nowscr)
{
    // Only the three chess types carry a score; any other value changes none of them.
    const std::optional<KQGame> game = KQGameOfChessType(chstype);
    if (!game)
        return false;
    own.set_ScoreIn(*game, nowscr);
    return true;
}

void TKQZRCntAreaModel::zrcnt_Rec_JSCntInfo(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist)
{
    ZRCnt_Mng.add_NewJSContest(cntinfo, ctslist);
}

void TKQZRCntAreaModel::zrcnt_Rec_JSCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel,
                                            bool jsdel)
{
    if (allsubdel || jsdel) {
        for (const TKQZRContestInfo* sub : ZRCnt_Mng.cntlistmng.get_AllJSSubInfo(rootseqid, true)) {
            const QString id = sub->zrcnt_seqid;
            ZRCnt_Mng.del_OneContestInfo(id);
        }
    } else {
        ZRCnt_Mng.del_OneContestInfo(subseqid);
    }
    if (jsdel)
        ZRCnt_Mng.del_OneContestInfo(rootseqid);
}

void TKQZRCntAreaModel::rec_JSCnt_UpdInfo(const QString& rootid, const QString& subid, const QString& allinfo,
                                          const QString& stginfo, const QString& subinfo)
{
    if (TKQZRContestInfo* root = ZRCnt_Mng.cntlistmng.get_ContestInfo(rootid)) {
        root->zrcnt_allinfo = allinfo;
        root->zrcnt_stginfo = stginfo;
    }
    if (TKQZRContestInfo* sub = ZRCnt_Mng.cntlistmng.get_ContestInfo(subid))
        sub->zrcnt_allinfo = subinfo;
}

void TKQZRCntAreaModel::zrcnt_Rec_USVtIfLst(const QString& subseqid, const QList<TKQZRCntUsVsTableInfo>& usvtlst)
{
    if (TKQZRContestInfo* c = ZRCnt_Mng.cntlistmng.get_ContestInfo(subseqid))
        c->upd_USVtInfo(usvtlst);
}

void TKQZRCntAreaModel::zrcnt_Rec_USVtIfOpe(const QString& subseqid, qint32 opmk, const QString& vtnote,
                                            const QStringList& vtidlst)
{
    TKQZRContestInfo* c = ZRCnt_Mng.cntlistmng.get_ContestInfo(subseqid);
    if (!c)
        return;
    c->upd_USVtInfo(opmk, vtnote, vtidlst);
    if (opmk != 5) {
        for (const QString& id : vtidlst) {
            if (TKQZRGameInfo* g = ZRCnt_Mng.cntlistmng.get_GameInfo(id)) {
                g->zrgm_vstbinfo = vtnote;
                if (opmk == 4)
                    g->zrgm_status = 3;
                else if (opmk == 6)
                    g->zrgm_status = 4;
            }
        }
    } else if (c->zrcnt_type == KQ_CNTKIND_PSJS) {
        ZRCnt_Mng.del_LstGmInfo(subseqid, vtidlst);
    }
}

void TKQZRCntAreaModel::zrcnt_Rec_GRPVtIfLst(const QString& subseqid, const QList<TKQZRCntGrpVsTableInfo>& grpvtlst)
{
    if (TKQZRContestInfo* c = ZRCnt_Mng.cntlistmng.get_ContestInfo(subseqid))
        c->reset_GRPVtInfo(grpvtlst);
}

void TKQZRCntAreaModel::zrcnt_Rec_GRPVtIfOpe(const QString& subseqid, qint32 opmk, const QString& vtnote,
                                             const QStringList& vtidlst)
{
    if (TKQZRContestInfo* c = ZRCnt_Mng.cntlistmng.get_ContestInfo(subseqid))
        c->upd_GRPVtInfo(opmk, vtnote, vtidlst);
}

void TKQZRCntAreaModel::zrcnt_Rec_GrpJsCnt_VtbIfChg(const QString& cntseqid, const QString& vtbseqid, qint32 winner,
                                                    const QString& winscr)
{
    zrcnt_Rec_GRPVtRstIf(cntseqid, vtbseqid, 5, winner, winscr);
}

void TKQZRCntAreaModel::zrcnt_Rec_GRPVtRstIf(const QString& cntid, const QString& gpvtseqid, qint32 vtstus,
                                             qint32 vtwinner, const QString& winscr)
{
    if (TKQZRContestInfo* c = ZRCnt_Mng.cntlistmng.get_ContestInfo(cntid))
        c->upd_GRPVtInfo(gpvtseqid, vtstus, vtwinner, winscr);
}

void TKQZRCntAreaModel::zrcnt_Rec_JSGame_PS(const QList<TKQZRGameInfo>& gmlst)
{
    for (const TKQZRGameInfo& g : gmlst) {
        ZRCnt_Mng.add_OneGmInfo(g);
        const TKQZRContestInfo* c = ZRCnt_Mng.get_ContestInfo(g.zrgm_cntseqid);
        if (c && c->zrcnt_type == KQ_CNTKIND_PSJS && (c->zrcnt_nowstage == 3 || c->zrcnt_nowstage == 4) &&
            (isSelf(g.zrgm_fstusid) || isSelf(g.zrgm_sctusid))) {
            ZRCnt_SelfPtPMng.set_SelfJsCnt(c->zrcnt_chstype, 2, c->zrcnt_seqid);
        }
    }
}

void TKQZRCntAreaModel::zrcnt_Rec_JSGameDelLst_PS(const QString& cntseqid, const QStringList& gmidlst)
{
    ZRCnt_Mng.del_LstGmInfo(cntseqid, gmidlst);
}

bool TKQZRCntAreaModel::zrcnt_Rec_PSJSAppOK(const QString& rootid, const QString& ctseqid)
{
    const TKQZRContestInfo* c = ZRCnt_Mng.cntlistmng.get_ContestInfo(ctseqid);
    if (!c)
        return false;
    TKQZRCntUserJSClrPtInfo p;
    p.jsseq_id = rootid;
    p.cntseq_id = ctseqid;
    p.cuser_isctactv = true;
    if (const TKQGoUserInfo* user = me()) {
        p.cuser_id = user->user_id;
        p.cuser_nick = user->user_nickname;
    }
    if (!ZRCnt_SelfPtPMng.add_JsCntInfo(p))
        return false;
    ZRCnt_SelfPtPMng.set_SelfJsCnt(c->zrcnt_chstype, 4, ctseqid);
    return true;
}

void TKQZRCntAreaModel::zrcnt_Rec_SelfPtJsIf_Upd(const QString& usid, const QString& usnick,
                                                 const TKQZRCntUserJSClrPtInfo& cif)
{
    const TKQZRContestInfo* c = ZRCnt_Mng.get_ContestInfo(cif.cntseq_id);
    if (!c)
        return;
    TKQZRCntUserJSClrPtInfo p = cif;
    p.cuser_cntstage_now = c->zrcnt_nowstage;
    const TKQGoUserInfo* user = me();
    if (isSelf(usid) || (user && !usnick.isEmpty() && usnick == user->user_nickname))
        ZRCnt_SelfPtPMng.add_JsCntInfo(p);
}

TKQZRContestInfo* TKQZRCntAreaModel::rec_NewCsmCtBaseInfo(const TKQZRContestInfo& cmcobj)
{
    return ZRCnt_Mng.add_NewCsmCtBaseInfo(cmcobj);
}

TKQZRCsmCntClrInfo* TKQZRCntAreaModel::rec_OneCsmCntClrInfo(const TKQZRCsmCntClrInfo& cmclrobj)
{
    return ZRCnt_Mng.cntlistmng.add_OneCsmCntClrInfo(cmclrobj);
}

void TKQZRCntAreaModel::dNtRec_CmC_FSOpeOk(const QString& cntid, qint32 opemark, qint32 ctnowstg, qint32 ctnowtrn,
                                           bool stgisactv, const QString& gpgsetord)
{
    if (TKQZRContestInfo* b = base(cntid)) {
        b->zrcnt_nowstage = ctnowstg;
        b->zrcnt_CtRound = ctnowtrn;
        b->zrcnt_stg_Isactive = stgisactv;
    }
    if (TKQZRCsmCntClrInfo* f = full(cntid))
        f->doRfsh_CntStgOpe(opemark, ctnowstg, ctnowtrn, stgisactv, gpgsetord);
}

void TKQZRCntAreaModel::dNtRec_CmC_AppJnCtOk(const QString& cntid, const QString& usid, const QString& usnick,
                                             qint32 rgsset, qint32 ctyid, qint32 grpid)
{
    if (TKQZRContestInfo* b = base(cntid)) {
        ++b->zrcnt_usercount;
        if (isSelf(usid))
            b->zrcnt_selfinct = true;
    }
    if (TKQZRCsmCntClrInfo* f = full(cntid)) {
        TKQZRCsmCntUserInfo u;
        u.csmctuser_id = usid;
        u.csmctuser_nick = usnick;
        u.csmctuser_appwhich = QString::number(rgsset);
        u.csmctuser_ctyid = ctyid;
        u.csmctuser_grpid = grpid;
        f->add_OneRgsUsInfo(u, true);
    }
}

void TKQZRCntAreaModel::dNtRec_CmC_RgsUsUpd(const QString& cntid, const QStringList& mvuslst)
{
    if (TKQZRContestInfo* b = base(cntid))
        b->zrcnt_usercount = qMax(0, b->zrcnt_usercount - qint32(mvuslst.size()));
    if (TKQZRCsmCntClrInfo* f = full(cntid))
        f->del_SomeRgsUsInfo(mvuslst);
}

void TKQZRCntAreaModel::dNtRec_CmC_RgsUsMove(const QString& cntid, qint32 newset, const QStringList& mvuslst)
{
    if (TKQZRCsmCntClrInfo* f = full(cntid))
        f->dorgsus_move(newset, mvuslst);
}

void TKQZRCntAreaModel::dNtRec_CmC_AddIvtOk(const QString& cntid, const QString& ivtusid, const QString& ivtusnick,
                                            const QString& ivtcount, const QString& assigwin)
{
    TKQZRCsmCntClrInfo* f = full(cntid);
    qint64 amount = 0;
    if (!f || !TKQGoUtils::to_GetIntValBySplitMny(ivtcount, amount))
        return;
    const TKQZRContestInfo* b = base(cntid);
    if (b && !b->zrcnt_csm_ownusid.isEmpty() && ivtusid == b->zrcnt_csm_ownusid) {
        f->zrcsmct_owusfund += amount;
        f->zrcsmct_owasgwin = assigwin;
        return;
    }
    if (amount < 0 || amount > std::numeric_limits<qint32>::max())
        return; // another user's injection is a 32-bit amount
    TKQZRCsmCntJnVntInfo j;
    j.csmctjvt_userid = ivtusid;
    j.csmctjvt_usernick = ivtusnick;
    j.csmctjvt_count = amount;
    j.csmctjvt_asgnwin = assigwin;
    f->add_OneIjtInfo(j);
}

void TKQZRCntAreaModel::dNtRec_CmC_UpdIvtOk(const QString& cntid, const QString& assigwin, qint32 minvtct)
{
    if (TKQZRCsmCntClrInfo* f = full(cntid)) {
        f->zrcsmct_owasgwin = assigwin;
        f->zrcsmct_injetmin = minvtct;
    }
}

void TKQZRCntAreaModel::dNtRec_CmC_CsVtbLstOk(const QString& cntid, qint32 opmark,
                                              const QList<TKQZRCntUsVsTableInfo>& newvtblst,
                                              const QList<TDbListStrPkg>& usgmvtlst)
{
    if (TKQZRContestInfo* b = base(cntid))
        b->zrcnt_csm_usvtbmrk = opmark;
    if (TKQZRCsmCntClrInfo* f = full(cntid)) {
        if (f->zrcsmct_cttype == KQ_CNTKIND_CSM_GPG)
            f->zrcsmct_usgmvtlist = usgmvtlst;
        f->upd_NowVtbList(newvtblst);
    }
}

void TKQZRCntAreaModel::dNtRec_CmC_CsToNextRnd(const QString& cntid, const QList<TKQZRCntUsVsTableInfo>& newvtblst)
{
    TKQZRContestInfo* b = base(cntid);
    if (b) {
        ++b->zrcnt_CtRound;
        // a pairing of the user's makes him one of the contest's players
        for (const TKQZRCntUsVsTableInfo& e : newvtblst)
            if (isSelf(e.usvt_usid_1) || isSelf(e.usvt_usid_2))
                b->zrcnt_selfinct = true;
    }
    if (TKQZRCsmCntClrInfo* f = full(cntid)) {
        if (b)
            f->zrcsmct_nowround = b->zrcnt_CtRound;
        f->upd_NowVtbList_NextRnd(newvtblst);
    }
}

void TKQZRCntAreaModel::dNtRec_CmC_VtbOpe(const QString& cntid, qint32 opmark, const QStringList& gmidlst)
{
    if (!base(cntid))
        return;
    if (opmark == 5)
        ZRCnt_Mng.del_LstGmInfo(cntid, gmidlst);
    if (TKQZRCsmCntClrInfo* f = full(cntid))
        f->upd_LstVtInfo(opmark, gmidlst);
}

void TKQZRCntAreaModel::dNtRec_CmC_StgIfUpd(const QString& cntid, const QString& newstgif)
{
    if (TKQZRContestInfo* b = base(cntid))
        b->zrcnt_stginfo = newstgif;
    if (TKQZRCsmCntClrInfo* f = full(cntid))
        f->zrcsmct_stgnote = newstgif;
}

void TKQZRCntAreaModel::dNtRec_CmC_GmTmUpdOk(const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm,
                                             qint32 sdct)
{
    if (TKQZRCsmCntClrInfo* f = full(cntid)) {
        f->zrcsmct_tmrule.tm_all = alltm;
        f->zrcsmct_tmrule.tm_stp = stptm;
        f->zrcsmct_tmrule.tm_scnd = sndtm;
        f->zrcsmct_tmrule.tm_scount = sdct;
    }
}

void TKQZRCntAreaModel::dNtRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr)
{
    if (TKQZRContestInfo* b = base(cntid)) {
        b->doStgOpe_PreDel();
        b->zrcnt_winner = winner;
    }
    if (TKQZRCsmCntClrInfo* f = full(cntid)) {
        f->doStgOpe_PreDel();
        f->upd_CsmCtResult(winner, winscr);
    }
}

void TKQZRCntAreaModel::dNtRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote)
{
    if (TKQZRContestInfo* b = base(cntid))
        b->doStgOpe_PreDel(predelnote);
    if (TKQZRCsmCntClrInfo* f = full(cntid))
        f->doStgOpe_PreDel(predelnote);
}

void TKQZRCntAreaModel::dRec_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy, qint32 retcode)
{
    if (TKQZRCsmCntClrInfo* f = full(cntid); f && retcode == 0)
        f->zrcsmct_plgstatus_self = isdordy ? 2 : 1;
}

void TKQZRCntAreaModel::dRec_Cmc_PlgUsStChg(const QString& cntid, const QString& usid, qint32 ctwin, qint32 ctlos,
                                            qint32 ctstf, qint32 ctlev, qint32 usscr, qint32 usseq, qint32 nowstg,
                                            qint32 hisstg, qint32 ussts)
{
    TKQZRCsmCntClrInfo* f = full(cntid);
    TKQZRCsmCntUserInfo* u = f ? f->get_OneRgsUsInfo(usid) : nullptr;
    if (!u)
        return;
    u->csmctuser_wincunt = ctwin;
    u->csmctuser_losscunt = ctlos;
    u->csmctuser_sdofcunt = ctstf;
    u->csmctuser_dsntcunt = ctlev;
    u->csmctuser_score = usscr;
    u->csmctuser_seqnum = usseq;
    u->csmctuser_pgnowst = nowstg == 0 ? 1 : nowstg;
    u->csmctuser_pghisst = hisstg;
    u->csmctuser_status = ussts;
    if (f->zrcsmct_cttype != KQ_CNTKIND_CSM_PLG || !isSelf(usid))
        return;
    if (ussts == 3)
        f->zrcsmct_plgstatus_self = 3;
    else if (ussts == 8)
        f->zrcsmct_plgstatus_self = 2;
    else if (ussts == 1)
        f->upd_Plg_SelfGmStatus();
}
