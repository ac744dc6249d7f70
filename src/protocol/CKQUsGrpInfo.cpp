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
    if (ctgrp_gpcntset > 0)
        ctgrp_gpsetshow = get_GrpLetterStr(ctgrp_gpcntset);
    ctgrp_uslst = o.ctgrp_uslst;
    set_cttype();
}

void TKQZRCntGroupPtPInfo::set_cttype()
{
    const QStringList parts = ctgrp_ctid_clrct.split(QLatin1Char('~'));
    if (parts.size() <= 3 || parts[0] != QLatin1String("2"))
        return;
    bool ok = false;
    const qint32 chess = parts[1].toInt(&ok);
    if (!ok)
        return;
    ctgrp_cntchess = chess;
    const qint32 code = parts[2].toInt(&ok);
    if (ok)
        ctgrp_cnttype = get_CntKindByCode(code);
}

void KQUsGrp_GUnit::Add_OneJsCntPtInfo(const TKQZRCntGroupPtPInfo& jsinfo)
{
    updateOrAdd(gunit_jscnt_list, jsinfo, &TKQZRCntGroupPtPInfo::ctgrp_ctid_clrct);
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
