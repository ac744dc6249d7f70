#include "protocol/CKQTrsRecConverters.h"

#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecReader.h"

namespace {

// Fills rec from the first elements and the champion or other list at the end.
TKQTrsRecCursor& groupHead(TKQTrsRecCursor& c, KQUsGrp_GrpInfo& r)
{
    return c(r.zrgrp_id)(r.zrgrp_name)(r.zrgrp_note)(r.zrgrp_crtusid)(r.zrgrp_crtusname)(r.zrgrp_usercount);
}

} // namespace

std::unique_ptr<KQUsGrp_GrpInfo> get_GrpInfoBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<KQUsGrp_GrpInfo>();
    TKQTrsRecCursor c(seq);
    groupHead(c, *r)(r->zrgrp_govtcount)(r->zrgrp_ccvtcount)(r->zrgrp_icvtcount)(r->zrgrp_crtdate)(r->zrgrp_imgidx);
    return r;
}

std::unique_ptr<KQUsGrp_GrpInfo> get_GrpInfoChmpBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<KQUsGrp_GrpInfo>();
    TKQTrsRecCursor c(seq);
    groupHead(c, *r)(r->zrgrp_crtdate)(r->zrgrp_imgidx).seq([&](const TKQGONETSERObject* e) {
        r->zrgrp_chmplist.append(*KQLay::List<KQUsGrp_ChmpObj, get_GrpChmpBySERSeq>::from(e));
    });
    return r;
}

std::unique_ptr<KQUsGrp_ChmpObj> get_GrpChmpBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<KQUsGrp_ChmpObj>();
    TKQTrsRecCursor{seq}(r->chstype)(r->cntlev)(r->chmpcts);
    return r;
}

std::unique_ptr<KQUsGrp_GUnit> get_GUnitBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<KQUsGrp_GUnit>();
    const TKQTrsBodyReader b(seq);
    if (!b.at(5) || !b.at(6))
        return r;
    TKQTrsRecCursor c(seq);
    c(r->gunit_id)(r->gunit_name)(r->gunit_mngusid)(r->gunit_level)(r->gunit_chstype)
        .seq([&](const TKQGONETSERObject* e) { r->gunit_cnt_scr.update_CntUsInfo(*get_CntGrpPtPBySERSeq(e)); })
        .seq([&](const TKQGONETSERObject* e) {
            const QList<TKQZRCntGroupPtPInfo> entries =
                *KQLay::List<TKQZRCntGroupPtPInfo, get_CntGrpPtPBySERSeq>::from(e);
            for (const TKQZRCntGroupPtPInfo& js : entries)
                r->Add_OneJsCntPtInfo(js);
        });
    return r;
}

std::unique_ptr<TKQZRCntGroupPtPInfo> get_CntGrpPtPBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQZRCntGroupPtPInfo>();
    TKQTrsRecCursor{seq}(r->ctgrp_ctid_js)(r->ctgrp_ctid_clrct)(r->ctgrp_cntstus)(r->ctgrp_dout_stage)(
        r->ctgrp_cntowseq)(r->ctgrp_gpcntset)
        .strs(r->ctgrp_uslst);
    TKQZRCntGroupPtPInfo decoded;
    decoded.update_CntUsInfo(*r); // the kinds and the set's letter
    *r = decoded;
    return r;
}

std::unique_ptr<KQUsGrp_GUser> get_GUserBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<KQUsGrp_GUser>();
    TKQTrsRecCursor{seq}(r->guser_id)(r->guser_name)(r->guser_gunit)(r->guser_ctype)(r->guser_sex)(r->guser_scoreIni)(
        r->guser_scoreGO)(r->guser_scoreCC)(r->guser_scoreIC)(r->guser_acgrpct);
    return r;
}

std::unique_ptr<KQUsGrp_AppOrVteInfo> get_AppOrVteBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<KQUsGrp_AppOrVteInfo>();
    TKQTrsRecCursor{seq}(r->zrapvt_gp_id)(r->zrapvt_user_id)(r->zrapvt_user_nick)(r->zrapvt_ope_desc)(
        r->zrapvt_opedate);
    return r;
}

std::unique_ptr<TKQZRGroupDspMnyObj> get_GrpDspMnyBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQZRGroupDspMnyObj>();
    TKQTrsRecCursor{seq}(r->dpmny_mytp)(r->dpmny_count)(r->dpmny_dttm)(r->dpmny_opuser)(r->dpmny_comm)(r->dpmny_note)
        .strs(r->dpmny_uslst);
    return r;
}

std::unique_ptr<TKQBchUsGmInfo> get_BchUsGmBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQBchUsGmInfo>();
    TKQTrsRecCursor{seq}(r->cntgm_id)(r->bchus_id)(r->bchus_nick)(r->chgus_id)(r->chgus_nick)(r->gmwinner)(r->gmscr);
    return r;
}

std::unique_ptr<TKQBchCntGmInfo> get_BchCntGmBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQBchCntGmInfo>();
    TKQTrsRecCursor{seq}(r->cnt_rnd)(r->chg_bchnm)(r->chg_grpid)(r->gmwinner).seq([&](const TKQGONETSERObject* e) {
        const QList<TKQBchUsGmInfo> games = *KQLay::List<TKQBchUsGmInfo, get_BchUsGmBySERSeq>::from(e);
        for (const TKQBchUsGmInfo& g : games)
            r->addOneUsGmInfo(g);
    });
    return r;
}

std::unique_ptr<TKQGrpBchCntClrInfo> get_GrpBchCntClrBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQGrpBchCntClrInfo>();
    TKQTrsRecCursor{seq}(r->zrcnt_id)(r->bch_id)(r->bch_name)(r->bch_score)(r->bch_nowseq)
        .seq([&](const TKQGONETSERObject* e) {
            QList<TKQBchCntGmInfo> rounds = *KQLay::List<TKQBchCntGmInfo, get_BchCntGmBySERSeq>::from(e);
            for (TKQBchCntGmInfo& rnd : rounds) {
                rnd.bch_id = r->bch_id;
                rnd.bch_name = r->bch_name;
                r->addOneBchRndInfo(rnd);
            }
        });
    return r;
}

std::unique_ptr<TKQBnchCntScrHisInfo> get_BnchCntScrHisBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQBnchCntScrHisInfo>();
    TKQTrsRecCursor{seq}(r->branchId)(r->branchName)(r->branchMngID)(r->branchMngName)(r->branchLevel)(r->branchType)(
        r->ChmpCount_ScrCnt)(r->ChmpCount_JSCnt)(r->ChmpCount_OthCnt)(r->ScrCntCout_Win)(r->ScrCntCout_Fail)(
        r->ScrCntCout_Stdoff)(r->JSCntCout_Win)(r->JSCntCout_Fail)(r->JSCntCout_Stdoff)(r->OthCntCout_Win)(
        r->OthCntCout_Fail)(r->OthCntCout_Stdoff);
    return r;
}

std::unique_ptr<TKQGrpCntHisInfo> get_GrpCntHisBySERSeq(const TKQGONETSERObject* seq)
{
    auto r = std::make_unique<TKQGrpCntHisInfo>();
    TKQTrsRecCursor{seq}(r->Group_ID)(r->ChmpCount_ScrCnt_GO)(r->ChmpCount_ScrCnt_CC)(r->ChmpCount_ScrCnt_IC)(
        r->ChmpCount_JSCnt_GO)(r->ChmpCount_JSCnt_CC)(r->ChmpCount_JSCnt_IC)(r->ChmpCount_OthCnt_GO)(
        r->ChmpCount_OthCnt_CC)(r->ChmpCount_OthCnt_IC)
        .seq([&](const TKQGONETSERObject* e) {
            const QList<TKQBnchCntScrHisInfo> his =
                *KQLay::List<TKQBnchCntScrHisInfo, get_BnchCntScrHisBySERSeq>::from(e);
            for (const TKQBnchCntScrHisInfo& h : his)
                r->addOneBchCntHisInfo(h);
        });
    return r;
}
