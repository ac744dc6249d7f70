/*
 * Merges group, branch and contest records that arrive singly or in whole lists, so that an add
 * never makes a second entry for a key. A single add replaces the entry of the same key in place
 * or appends a copy. The list setters clear first and then run those adds, so the last duplicate
 * wins at the first one's position. The copying methods that use these setters return at once when
 * handed their own object, since the clear would empty their source. Look-ups return pointers into
 * the lists, which hold only until the list changes.
 */
#include "protocol/CKQUsGrpInfo.h"

#include "contest/CKQZRContestOBJ.h"

#include <algorithm>

namespace {

// Replaces the entry whose key equals item's, or appends a copy.
template <class T, class K>
void updateOrAdd(QList<T>& list, const T& item, K T::*key)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const T& o) { return o.*key == item.*key; });
    if (it != list.end())
        *it = item;
    else
        list.append(item);
}

} // namespace

void TKQZRCntGroupPtPInfo::update_CntUsInfo(const TKQZRCntGroupPtPInfo& o)
{
    if (&o == this)
        return;
    ctgrp_ctid_js = o.ctgrp_ctid_js;
    ctgrp_ctid_clrct = o.ctgrp_ctid_clrct;
    ctgrp_cntstus = o.ctgrp_cntstus;
    ctgrp_dout_stage = o.ctgrp_dout_stage;
    ctgrp_cntowseq = o.ctgrp_cntowseq;
    ctgrp_gpcntset = o.ctgrp_gpcntset;
    // The letter is made only for a set above 0; with set 0 the previous letter stays.
    if (ctgrp_gpcntset > 0)
        ctgrp_gpsetshow = get_GrpLetterStr(ctgrp_gpcntset);
    ctgrp_uslst = o.ctgrp_uslst;
    // Must follow the copy of ctgrp_ctid_clrct, from which both kinds are derived; they are not
    // taken from o.
    set_cttype();
}

void TKQZRCntGroupPtPInfo::set_cttype()
{
    const QStringList parts = ctgrp_ctid_clrct.split(QLatin1Char('~'));
    // Four parts are the minimum: "2~1~3~x" passes, while "2~1~3" has three and changes nothing.
    if (parts.size() <= 3 || parts[0] != QLatin1String("2"))
        return;
    bool ok = false;
    const qint32 chess = parts[1].toInt(&ok);
    if (!ok)
        return;
    // Stored before the code is read, so "2~1~x~5" sets the game kind to 1 and leaves the contest
    // kind alone.
    ctgrp_cntchess = chess;
    const qint32 code = parts[2].toInt(&ok);
    if (ok)
        ctgrp_cnttype = get_CntKindByCode(code);
}

void KQUsGrp_GUnit::Add_OneJsCntPtInfo(const TKQZRCntGroupPtPInfo& jsinfo)
{
    updateOrAdd(gunit_jscnt_list, jsinfo, &TKQZRCntGroupPtPInfo::ctgrp_ctid_clrct);
}

TKQZRCntGroupPtPInfo* KQUsGrp_GUnit::get_JSCntPtpInfo(const QString& cntid)
{
    // The non-const begin() detaches a list shared with a copy, so writes through the result reach
    // this branch alone.
    auto it = std::find_if(gunit_jscnt_list.begin(), gunit_jscnt_list.end(),
                           [&](const TKQZRCntGroupPtPInfo& e) { return e.ctgrp_ctid_clrct == cntid; });
    return it == gunit_jscnt_list.end() ? nullptr : &*it;
}

const TKQZRCntGroupPtPInfo* KQUsGrp_GUnit::get_JSCntPtpInfo(const QString& cntid) const
{
    // The search itself changes no entry, and the result becomes const again on return.
    return const_cast<KQUsGrp_GUnit*>(this)->get_JSCntPtpInfo(cntid);
}

void KQUsGrp_GUnit::upd_OneJsUsVtpInfo(const QString& cntid, const QStringList& usids)
{
    if (TKQZRCntGroupPtPInfo* e = get_JSCntPtpInfo(cntid))
        e->update_UsIDList(usids);
}

void KQUsGrp_GUnit::GrpScrCt_AppOk(const QStringList& usids)
{
    gunit_cnt_scr.ctgrp_cntstus = 0;
    gunit_cnt_scr.update_UsIDList(usids);
}

void KQUsGrp_GUnit::GrpScrCt_Cancel()
{
    // Only the status and the players are reset; the contest ids, stage and set of the entry stay.
    gunit_cnt_scr.ctgrp_cntstus = -1;
    gunit_cnt_scr.ctgrp_uslst.clear();
}

void TKQBchCntGmInfo::addOneUsGmInfo(const TKQBchUsGmInfo& gm)
{
    updateOrAdd(gmlist, gm, &TKQBchUsGmInfo::cntgm_id);
}

void TKQGrpBchCntClrInfo::addOneBchRndInfo(const TKQBchCntGmInfo& rnd)
{
    updateOrAdd(rndlist, rnd, &TKQBchCntGmInfo::cnt_rnd);
}

void TKQGrpCntHisInfo::addOneBchCntHisInfo(const TKQBnchCntScrHisInfo& his)
{
    updateOrAdd(bchlist, his, &TKQBnchCntScrHisInfo::branchId);
}

void TKQBchCntGmInfo::addUsGmLst(const QList<TKQBchUsGmInfo>& games)
{
    gmlist.clear();
    // Games with the ids a, b, a leave two entries: a with the third item's values, then b.
    for (const TKQBchUsGmInfo& g : games)
        addOneUsGmInfo(g);
}

void TKQBchCntGmInfo::upd_BchRndGmInfo(const TKQBchCntGmInfo& other)
{
    if (&other == this)
        return;
    cnt_rnd = other.cnt_rnd;
    chg_bchnm = other.chg_bchnm;
    chg_grpid = other.chg_grpid;
    gmwinner = other.gmwinner;
    bch_id = other.bch_id;
    bch_name = other.bch_name;
    addUsGmLst(other.gmlist);
}

void TKQGrpBchCntClrInfo::addBchRndInfoLst(const QList<TKQBchCntGmInfo>& rounds)
{
    rndlist.clear();
    // Each round is copied whole, so the games inside it are not merged again by their ids.
    for (const TKQBchCntGmInfo& r : rounds)
        addOneBchRndInfo(r);
}

void TKQGrpBchCntClrInfo::upd_BchClrInfo(const TKQGrpBchCntClrInfo& other)
{
    if (&other == this)
        return;
    zrcnt_id = other.zrcnt_id;
    bch_id = other.bch_id;
    bch_name = other.bch_name;
    bch_score = other.bch_score;
    bch_nowseq = other.bch_nowseq;
    group_id = other.group_id;
    addBchRndInfoLst(other.rndlist);
}

void TKQGrpJSCntClrInfo::addOneBchCntInfo(const TKQGrpBchCntClrInfo& rec)
{
    auto it = std::find_if(grpjsct_list.begin(), grpjsct_list.end(),
                           [&](const TKQGrpBchCntClrInfo& e) { return e.zrcnt_id == rec.zrcnt_id; });
    if (it != grpjsct_list.end())
        it->upd_BchClrInfo(rec);
    else {
        // A new record starts empty and is filled by the same method as a known one, so repeated
        // rounds merge alike in both cases.
        grpjsct_list.append(TKQGrpBchCntClrInfo());
        grpjsct_list.last().upd_BchClrInfo(rec);
    }
}

const TKQGrpBchCntClrInfo* TKQGrpJSCntClrInfo::get_OneBchCntInfo(const QString& cntid) const
{
    for (const TKQGrpBchCntClrInfo& e : grpjsct_list)
        if (e.zrcnt_id == cntid)
            return &e;
    return nullptr;
}

const TKQBnchCntScrHisInfo* TKQGrpCntHisInfo::get_OneBchCntHisInfo(qint32 branchId) const
{
    for (const TKQBnchCntScrHisInfo& e : bchlist)
        if (e.branchId == branchId)
            return &e;
    return nullptr;
}

void TKQGrpCntHisInfo::upd_GrpHisInfo(const TKQGrpCntHisInfo& other)
{
    if (&other == this)
        return;
    Group_ID = other.Group_ID;
    ChmpCount_ScrCnt_GO = other.ChmpCount_ScrCnt_GO;
    ChmpCount_ScrCnt_CC = other.ChmpCount_ScrCnt_CC;
    ChmpCount_ScrCnt_IC = other.ChmpCount_ScrCnt_IC;
    ChmpCount_JSCnt_GO = other.ChmpCount_JSCnt_GO;
    ChmpCount_JSCnt_CC = other.ChmpCount_JSCnt_CC;
    ChmpCount_JSCnt_IC = other.ChmpCount_JSCnt_IC;
    ChmpCount_OthCnt_GO = other.ChmpCount_OthCnt_GO;
    ChmpCount_OthCnt_CC = other.ChmpCount_OthCnt_CC;
    ChmpCount_OthCnt_IC = other.ChmpCount_OthCnt_IC;
    // Branches that other lacks are dropped, not kept beside the new ones.
    bchlist.clear();
    for (const TKQBnchCntScrHisInfo& b : other.bchlist)
        addOneBchCntHisInfo(b);
}
