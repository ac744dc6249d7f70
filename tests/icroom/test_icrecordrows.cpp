// The chess record rows and user record list: what both chess games share (the typed
// cases of support/KQChessRecordListCases.h) with white first.
#include "icroom/records/CDlgIChsUsQPList.h"
#include "icroom/records/CKQICRecordRows.h"
#include "support/KQChessRecordListCases.h"

#include <gtest/gtest.h>

namespace {

// The chess game of the shared record-list cases.
struct KQICRecordListGame
{
    using Rows = TKQICRecordRows;
    using UserDlg = TDlgIChsUsQPList;
    using Stored = KQIChsQPList_Info;
    static Stored rec(const QString& id, const QString& white, const QString& black, const QString& result)
    {
        Stored r;
        r.ichsqp_id = id;
        r.ichsqp_dt = QStringLiteral("2026-12-27 10:00:00");
        r.ichsqp_wtuserid = white;
        r.ichsqp_wtnick = white + QLatin1String(NickMark);
        r.ichsqp_bkuserid = black;
        r.ichsqp_bknick = black;
        r.ichsqp_gmtype = 2;
        r.ichsqp_result = result;
        return r;
    }
    static Stored everyField()
    {
        return {.ichsqp_id = "id",
                .ichsqp_dt = "date",
                .ichsqp_wtuserid = "firstId",
                .ichsqp_wtnick = "first",
                .ichsqp_wtlevel = 11,
                .ichsqp_bkuserid = "blackId",
                .ichsqp_bknick = "black",
                .ichsqp_bklevel = 12,
                .ichsqp_gmtype = 2,
                .ichsqp_result = "result"};
    }
    static KQICVRGmQPList_Info everyRelayedField()
    {
        return {.ichsqp_id = "id",
                .ichsqp_dt = "date",
                .ichsqp_gmname = "game",
                .ichsqp_wtname = "first",
                .ichsqp_wtlevel = "firstLevel",
                .ichsqp_bkname = "black",
                .ichsqp_bklevel = "blackLevel",
                .ichsqp_result = "result",
                .ichsqp_dgmcount = 3};
    }
    static constexpr const char* NickMark = "<b>";
    // "WM+" white mates, "WM-" black mates, "WH+" and "WH-" draws.
    static constexpr const char* FirstWins = "WM+";
    static constexpr const char* BlackWins = "WM-";
    static constexpr const char* Draw = "WH+";
    // ann plays white, bob black.
    static std::vector<KQRecordOutcomeCase> outcomeCases()
    {
        return {{"ann", "WM+", 1}, {"ann", "WM-", 2}, {"bob", "WM-", 1}, {"bob", "WM+", 2},
                {"ann", "WH+", 3}, {"bob", "WH-", 3}, {"", "WM-", 2}};
    }
    static constexpr QString TKQGOLangDic::*FirstSide = &TKQGOLangDic::GAME_WHITE;
    static constexpr const char* IdPrefix = "IC";
    static constexpr const char* UserListName = "USICHS_QPDLG";
    static constexpr const char* UserShot = "icshow/user_records.png";
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(ICRecordLists, KQChessRecordListCase, KQICRecordListGame);
