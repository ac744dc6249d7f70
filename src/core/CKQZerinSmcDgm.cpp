#include "core/CKQZerinSmcDgm.h"

#include <algorithm>

int TKQmcDgmListMng::add_SmcDgm(const TKQZerinSmcDgm* newdgm)
{
    return newdgm && KQOwnedMap_AddCopy(SmcDgm_ListMap, newdgm->sdgm_id, *newdgm) ? 1 : -1;
}

TKQZerinSmcDgm* TKQmcDgmListMng::get_SmcDgm(const QString& sdgmid) const
{
    return KQOwnedMap_Get(SmcDgm_ListMap, sdgmid);
}

int TKQmcDgmListMng::del_SmcDgm(const QString& sdgmid)
{
    return SmcDgm_ListMap.erase(sdgmid) ? 1 : -1;
}

QList<TKQZerinSmcDgm*> TKQmcDgmListMng::get_dgmlist() const
{
    return KQOwnedMap_Values(SmcDgm_ListMap);
}

int TKQmcDgmBocListMng::add_SmcDgm(qint32 stidx, const TKQZerinSmcDgm* newdgm)
{
    if (!newdgm)
        return 0;
    DgmList& list = SmcDgm_Map[stidx];
    list.push_back(std::make_unique<TKQZerinSmcDgm>(newdgm));
    return int(list.size());
}

const TKQmcDgmBocListMng::DgmList* TKQmcDgmBocListMng::get_dgmlist(qint32 stidx) const
{
    auto it = SmcDgm_Map.find(stidx);
    return it == SmcDgm_Map.end() ? nullptr : &it->second;
}

TKQZerinSmcDgm* TKQmcDgmBocListMng::get_SmcDgm(qint32 stidx, const QString& sdgmid) const
{
    const DgmList* list = get_dgmlist(stidx);
    if (!list)
        return nullptr;
    for (const auto& d : *list)
        if (d->sdgm_id == sdgmid)
            return d.get();
    return nullptr;
}

int TKQmcDgmBocListMng::del_SmcDgm(qint32 stidx, const QString& sdgmid)
{
    auto it = SmcDgm_Map.find(stidx);
    if (it == SmcDgm_Map.end())
        return -1;
    DgmList& list = it->second;
    auto d = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p->sdgm_id == sdgmid; });
    if (d == list.end())
        return -1;
    list.erase(d);
    return 1;
}
