#include "core/CKQSelfLotteryStatsInfo.h"

#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

TKQSelfLotteryStatsInfo::TKQSelfLotteryStatsInfo()
{
    for (qint32 kind = 0; kind <= 3; ++kind)
        LotSts_Map[kind].lotstone_type = kind;
}

TKQSelfLotteryInfo* TKQSelfLotteryStatsInfo::get_OneLotInfo(qint32 sttype)
{
    auto it = LotSts_Map.find(sttype);
    return it == LotSts_Map.end() ? nullptr : &it->second;
}

void TKQSelfLotteryStatsInfo::add_OneLotInfo(const TKQSelfLotteryInfo* lotobj)
{
    if (!lotobj)
        return;
    if (TKQSelfLotteryInfo* entry = get_OneLotInfo(lotobj->lotstone_type))
        entry->lotstone_count = lotobj->lotstone_count;
}

void TKQSelfLotteryStatsInfo::ini_AllLotteryCtInfo()
{
    for (auto& [kind, info] : LotSts_Map)
        info.ini_LotCount();
}

QString TKQSelfLotteryStatsInfo::get_LotteryStone_Name(qint32 lotstntype)
{
    const TKQGOLangDic& l = KQLang();
    switch (lotstntype) {
    case 1:
        return l.CAP_CPGO_AB;
    case 2:
        return l.CAP_CPCCHS_AB;
    case 3:
        return l.CAP_CPICHS_AB;
    default:
        return QString();
    }
}
