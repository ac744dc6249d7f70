#include "protocol/CKQUsGrpInfo.h"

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
