#pragma once
// How many lottery stones of each kind the current user has: kinds 1, 2, 3 are the
// stones of Go, Chinese chess and international chess; kind 0 is also kept.

#include <QString>
#include <map>

class TKQSelfLotteryInfo
{
public:
    qint32 lotstone_type = 0;                     // the stone kind
    QString lotstone_count = QStringLiteral("0"); // the count as decimal text

    void ini_LotCount() { lotstone_count = QStringLiteral("0"); }
};

class TKQSelfLotteryStatsInfo
{
public:
    std::map<qint32, TKQSelfLotteryInfo> LotSts_Map;

    // Entries for the kinds 0 to 3, each with count "0".
    TKQSelfLotteryStatsInfo();
    TKQSelfLotteryInfo* get_OneLotInfo(qint32 sttype);
    // The count of lotobj's kind, when that kind has an entry.
    void add_OneLotInfo(const TKQSelfLotteryInfo* lotobj);
    void ini_AllLotteryCtInfo();
    // CAP_CPGO_AB, CAP_CPCCHS_AB, CAP_CPICHS_AB for 1, 2, 3; empty otherwise.
    static QString get_LotteryStone_Name(qint32 lotstntype);
};
