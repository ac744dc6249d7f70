// The Chinese-chess record rows and user record list: what both chess games share (the
// typed cases of support/KQChessRecordListCases.h) with red first, and the paging of a
// record list as pages arrive, run short or empty, or never come.
#include "ccroom/records/CDlgCChsUsQPList.h"
#include "ccroom/records/CKQCCRecordLists.h"
#include "roomkit/records/CKQRecordPaging.h"
#include "support/KQChessRecordListCases.h"

#include <gtest/gtest.h>

namespace {

// The Chinese-chess game of the shared record-list cases.
struct KQCCRecordListGame
{
    using Rows = TKQCCRecordRows;
    using UserDlg = TDlgCChsUsQPList;
    using Stored = KQCChsQPList_Info;
    static Stored rec(const QString& id, const QString& red, const QString& black, const QString& result)
    {
        Stored r;
        r.cchsqp_id = id;
        r.cchsqp_dt = QStringLiteral("2026-12-27 10:00:00");
        r.cchsqp_rduserid = red;
        r.cchsqp_rdnick = red + QLatin1String(NickMark);
        r.cchsqp_bkuserid = black;
        r.cchsqp_bknick = black;
        r.cchsqp_gmtype = 2;
        r.cchsqp_result = result;
        return r;
    }
    static Stored everyField()
    {
        return {.cchsqp_id = "id",
                .cchsqp_dt = "date",
                .cchsqp_rduserid = "firstId",
                .cchsqp_rdnick = "first",
                .cchsqp_rdlevel = 11,
                .cchsqp_bkuserid = "blackId",
                .cchsqp_bknick = "black",
                .cchsqp_bklevel = 12,
                .cchsqp_gmtype = 2,
                .cchsqp_result = "result"};
    }
    static KQCCVRGmQPList_Info everyRelayedField()
    {
        return {.cchsqp_id = "id",
                .cchsqp_dt = "date",
                .cchsqp_gmname = "game",
                .cchsqp_rdname = "first",
                .cchsqp_rdlevel = "firstLevel",
                .cchsqp_bkname = "black",
                .cchsqp_bklevel = "blackLevel",
                .cchsqp_result = "result",
                .cchsqp_dgmcount = 3};
    }
    static constexpr const char* NickMark = "<i>";
    // "RL-" is a black win, "RL+" a red win, "SEQ" a draw.
    static constexpr const char* FirstWins = "RL+";
    static constexpr const char* BlackWins = "RL-";
    static constexpr const char* Draw = "SEQ";
    // bob plays black, ann red.
    static std::vector<KQRecordOutcomeCase> outcomeCases()
    {
        return {{"bob", "RL-", 1}, {"bob", "RL+", 2}, {"ann", "RL-", 2}, {"ann", "RL+", 1},
                {"ann", "SEQ", 3}, {"bob", "SEQ", 3}, {"", "RL-", 2}};
    }
    static constexpr QString TKQGOLangDic::*FirstSide = &TKQGOLangDic::GAME_RED;
    static constexpr const char* IdPrefix = "CC";
    static constexpr const char* UserListName = "USCCHS_QPDLG";
    static constexpr const char* UserShot = "ccshow/user_records.png";
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(CCRecordLists, KQChessRecordListCase, KQCCRecordListGame);

TEST(RecordPaging, PagesAskedAndEnded)
{
    struct Case
    {
        const char* name;
        QList<int> pages; // sizes of the pages that arrive, first page first
        bool enough;
        qint32 lastAsked;
    };
    const Case cases[] = {
        {"a short first page ends the list", {5}, true, 0},
        {"full pages go on", {28, 28}, false, 1},
        {"a short page after full ones ends", {28, 3}, true, 1},
        {"an empty page ends the list", {28, 0}, true, 1},
    };
    for (const Case& c : cases) {
        TKQRecordPaging p;
        p.start();
        EXPECT_FALSE(p.wantsMore()) << c.name << ": no page while the first is asked for";
        bool first = true;
        for (int n : c.pages) {
            if (!first)
                p.askNext();
            EXPECT_EQ(p.arrived(n), first) << c.name;
            first = false;
        }
        EXPECT_EQ(p.enough(), c.enough) << c.name;
        EXPECT_EQ(p.wantsMore(), !c.enough) << c.name;
        EXPECT_EQ(p.page(), c.lastAsked) << c.name;
    }
    TKQRecordPaging p;
    p.start();
    p.arrived(28);
    p.askNext();
    EXPECT_FALSE(p.wantsMore());
    p.timedOut();
    EXPECT_TRUE(p.wantsMore()) << "a page that never came may be asked for again";
}
