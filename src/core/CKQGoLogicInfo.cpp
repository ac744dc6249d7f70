/*
 * Fills a variation with its own copies of stones and labels, and keeps the variations of a game
 * in a map keyed by move number.
 */
#include "core/CKQGoLogicInfo.h"

TKQGoVaryObj::TKQGoVaryObj(qint32 stindex, const QString& stinfo, const QList<TKQGoStone>* strecd,
                           const QList<Stone_Mark>* mkrecd)
{
    set_VaryObj(stindex, stinfo, strecd, mkrecd);
}

void TKQGoVaryObj::set_VaryObj(qint32 stindex, const QString& stinfo, const QList<TKQGoStone>* strecd,
                               const QList<Stone_Mark>* mkrecd)
{
    stone_index = stindex;
    vary_textinfo = stinfo;
    // Clearing first means a missing list leaves its member empty, not with old content. The
    // arguments must therefore not point to this object's own lists.
    clear_Objs();
    if (strecd)
        vary_stlist = *strecd;
    if (mkrecd)
        vary_mklist = *mkrecd;
}

void TKQGoVaryObj::clear_Objs()
{
    vary_stlist.clear();
    vary_mklist.clear();
}

const TKQGoVaryListMng::VaryList* TKQGoVaryListMng::get_varyobj(qint32 stidx) const
{
    const auto it = VaryObj_ListMap.find(stidx);
    return it == VaryObj_ListMap.end() ? nullptr : &it->second;
}

qint32 TKQGoVaryListMng::add_varyobj(std::unique_ptr<TKQGoVaryObj> newobj)
{
    if (!newobj)
        return 0;
    const qint32 index = newobj->stone_index;
    // Indexing creates the list when a move gets its first variation.
    VaryObj_ListMap[index].push_back(std::move(newobj));
    return 1;
}

void TKQGoVaryListMng::delete_allvaryobj()
{
    VaryObj_ListMap.clear();
}
