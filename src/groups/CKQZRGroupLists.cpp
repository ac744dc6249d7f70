#include "groups/CKQZRGroupLists.h"

#include "platform/CKQIniFile.h"

int KQGroupLogoImgIdx(qint32 logono, int logos)
{
    return logono >= 1 && logono <= logos ? logono + 400 - 1 : -1;
}

void TKQZRGroupListMng::iniGps_WithIniFile(const QString& fileName)
{
    clr_GroupList();
    const TKQIniFile ini(fileName);
    const int n = ini.ReadInteger(QStringLiteral("GPBS"), QStringLiteral("ZRGRPALLCNT"), 0);
    const QString sec = QStringLiteral("GPCLR");
    for (int i = 1; i <= n; ++i) {
        KQUsGrp_GrpInfo g;
        const QString no = QString::number(i);
        g.zrgrp_id = ini.ReadInteger(sec, QStringLiteral("GPIDX_") + no, i + 405);
        g.zrgrp_name = ini.ReadString(sec, QStringLiteral("GPNAM_") + no, QStringLiteral("GPNAM_") + no);
        g.zrgrp_imgidx = ini.ReadInteger(sec, QStringLiteral("GPIMG_") + no, i);
        add_GroupInfo(&g);
    }
}

int TKQZRGroupListMng::add_GroupInfo(const KQUsGrp_GrpInfo* info)
{
    if (!info)
        return 0;
    auto it = Group_ListMap.find(info->zrgrp_id);
    if (it != Group_ListMap.end()) {
        *it->second = *info;
        return 2;
    }
    Group_ListMap.emplace(info->zrgrp_id, std::make_unique<KQUsGrp_GrpInfo>(*info));
    return 1;
}

bool TKQZRGroupListMng::del_OneGroupInfo(qint32 gid)
{
    return Group_ListMap.erase(gid) > 0;
}

void TKQZRGroupListMng::clr_GroupList()
{
    Group_ListMap.clear();
}

void TKQZRGroupListMng::replaceWith(const QList<KQUsGrp_GrpInfo>& list)
{
    if (list.isEmpty())
        return;
    clr_GroupList();
    for (const KQUsGrp_GrpInfo& g : list)
        add_GroupInfo(&g);
}

const KQUsGrp_GrpInfo* TKQZRGroupListMng::get_GroupInfo(qint32 gid) const
{
    auto it = Group_ListMap.find(gid);
    return it == Group_ListMap.end() ? nullptr : it->second.get();
}

const KQUsGrp_GrpInfo* TKQZRGroupListMng::get_GroupInfoByName(const QString& name) const
{
    for (const auto& [id, g] : Group_ListMap)
        if (g->zrgrp_name == name)
            return g.get();
    return nullptr;
}

QList<const KQUsGrp_GrpInfo*> TKQZRGroupListMng::get_GrpList_BySrName(const QString& text) const
{
    QList<const KQUsGrp_GrpInfo*> r;
    if (text.isEmpty())
        return r;
    for (const auto& [id, g] : Group_ListMap)
        if (g->zrgrp_name.contains(text, Qt::CaseSensitive))
            r.append(g.get());
    return r;
}

QList<const KQUsGrp_GrpInfo*> TKQZRGroupListMng::get_GroupList() const
{
    QList<const KQUsGrp_GrpInfo*> r;
    for (const auto& [id, g] : Group_ListMap)
        r.append(g.get());
    return r;
}

QString KQGroupOpeInfoKey(const KQUsGrp_AppOrVteInfo& info)
{
    return QString::number(info.zrapvt_gp_id) + QLatin1Char('-') + info.zrapvt_user_id + QLatin1Char('-') +
           QString::number(info.zrapvt_opetype);
}

bool TKQZRGroupOpeInfoList::add_GroupOpeInfo(const KQUsGrp_AppOrVteInfo* info)
{
    if (!info)
        return false;
    const QString key = KQGroupOpeInfoKey(*info);
    auto it = GroupOpeInfo_ListMap.find(key);
    if (it != GroupOpeInfo_ListMap.end()) {
        *it->second = *info;
        return false;
    }
    GroupOpeInfo_ListMap.emplace(key, std::make_unique<KQUsGrp_AppOrVteInfo>(*info));
    return true;
}

bool TKQZRGroupOpeInfoList::del_OneGroupOpeInfo(const QString& key)
{
    return GroupOpeInfo_ListMap.erase(key) > 0;
}

const KQUsGrp_AppOrVteInfo* TKQZRGroupOpeInfoList::get_GroupOpeInfo(const QString& key) const
{
    auto it = GroupOpeInfo_ListMap.find(key);
    return it == GroupOpeInfo_ListMap.end() ? nullptr : it->second.get();
}

QList<const KQUsGrp_AppOrVteInfo*> TKQZRGroupOpeInfoList::get_GroupOpeInfoList() const
{
    QList<const KQUsGrp_AppOrVteInfo*> r;
    for (const auto& [k, v] : GroupOpeInfo_ListMap)
        r.append(v.get());
    return r;
}
