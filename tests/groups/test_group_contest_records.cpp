// A branch's entry in a group contest: the kinds derived from the contest id, the set's
// letter, the player list; and the result texts of league games and rounds.
#include "core/CKQStrUtils.h"
#include "groups/CKQGrpCntTexts.h"
#include "protocol/CKQUsGrpInfo.h"
#include "support/KQShippedLang.h"

#include <gtest/gtest.h>

TEST(GroupContestRecords, KindsFromTheContestId)
{
    struct Case
    {
        QString id;
        qint32 chess, kind; // -1: left as it was
    };
    const Case cases[] = {
        {"2~1~41~7", 1, 6},   {"2~0~31~x~y", 0, 5}, {"2~2~x~1", 2, -1}, // no code: the game kind only
        {"3~1~41~7", -1, -1}, {"2~1~41", -1, -1},   {"2~a~41~7", -1, -1}, {"", -1, -1},
    };
    for (const Case& c : cases) {
        TKQZRCntGroupPtPInfo from;
        from.ctgrp_ctid_clrct = c.id;
        TKQZRCntGroupPtPInfo e;
        e.update_CntUsInfo(from);
        EXPECT_EQ(e.ctgrp_cntchess, c.chess) << c.id.toStdString();
        EXPECT_EQ(e.ctgrp_cnttype, c.kind) << c.id.toStdString();
    }
}

TEST(GroupContestRecords, SetLetterAndPlayers)
{
    TKQZRCntGroupPtPInfo from;
    from.ctgrp_gpcntset = 1;
    from.ctgrp_uslst = {"ann", "ben"};
    TKQZRCntGroupPtPInfo e;
    e.update_CntUsInfo(from);
    EXPECT_EQ(e.ctgrp_gpsetshow, "A");
    EXPECT_TRUE(e.Is_UsInPtpList("ben"));
    from.ctgrp_gpcntset = 0;
    e.update_CntUsInfo(from);
    EXPECT_EQ(e.ctgrp_gpsetshow, "A") << "no set keeps the letter";
    e.update_UsIDList({});
    EXPECT_FALSE(e.Is_UsInPtpList("ben"));
}

TEST(GroupContestRecords, ResultTexts)
{
    TKQShippedLangServices svc;
    const TKQGOLangDic& l = svc.dic;
    TKQBchUsGmInfo g;
    g.bchus_nick = "ann";
    g.chgus_nick = "zed";
    TKQBchCntGmInfo r;
    r.bch_name = "North";
    r.chg_bchnm = "Their branch";
    const std::pair<qint32, QStringList> cases[] = {
        {-1, {"", ""}},
        {1, {KQFillTemplate(l.ZRGM_WINNAME_CNT, {"ann"}), KQFillTemplate(l.ZRGM_WINNAME_CNT, {"North"})}},
        // The round won by the other side names the other group, not its branch.
        {2, {KQFillTemplate(l.ZRGM_WINNAME_CNT, {"zed"}), KQFillTemplate(l.ZRGM_WINNAME_CNT, {"Dragons"})}},
        {3, {l.VRGM_RESTSTDOFF, l.VRGM_RESTSTDOFF}},
        {4, {l.VRGM_RESTNOUSE, l.VRGM_RESTNOUSE}},
        {9, {"", ""}},
    };
    for (const auto& [winner, texts] : cases) {
        g.gmwinner = r.gmwinner = winner;
        EXPECT_EQ(KQBchUsGmResult(l, g), texts[0]) << winner;
        EXPECT_EQ(KQBchRoundResult(l, r, "Dragons"), texts[1]) << winner;
    }
}

// The league records: a game, round or branch record of a key already held is overwritten,
// not added again; a list replaces what was held; new records have no winner yet.
TEST(GroupContestRecords, CollectionsKeepOneRecordAKey)
{
    EXPECT_EQ(TKQBchUsGmInfo().gmwinner, -1);
    EXPECT_EQ(TKQBchCntGmInfo().gmwinner, -1);
    EXPECT_EQ(TKQZRCntGroupPtPInfo().ctgrp_cntstus, -1) << "a new entry is not registered";

    TKQBchUsGmInfo g1;
    g1.cntgm_id = "g1";
    g1.gmwinner = 1;
    TKQBchUsGmInfo g1b = g1;
    g1b.gmwinner = 2;
    TKQBchCntGmInfo round;
    round.addOneUsGmInfo(g1);
    round.addOneUsGmInfo(g1b);
    ASSERT_EQ(round.gmlist.size(), 1);
    EXPECT_EQ(round.gmlist[0].gmwinner, 2);
    round.addUsGmLst({});
    EXPECT_TRUE(round.gmlist.isEmpty());

    TKQBchCntGmInfo r1;
    r1.cnt_rnd = 1;
    r1.gmlist = {g1};
    TKQGrpBchCntClrInfo north;
    north.zrcnt_id = "2~0~41~1";
    north.bch_name = "North";
    north.addBchRndInfoLst({r1, r1});
    EXPECT_EQ(north.rndlist.size(), 1);

    TKQGrpJSCntClrInfo all;
    all.addOneBchCntInfo(north);
    TKQGrpBchCntClrInfo again = north;
    again.bch_score = 7;
    again.rndlist.clear();
    all.addOneBchCntInfo(again);
    ASSERT_EQ(all.get_AllBchCntInfo().size(), 1);
    const TKQGrpBchCntClrInfo* held = all.get_OneBchCntInfo("2~0~41~1");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->bch_score, 7);
    EXPECT_TRUE(held->rndlist.isEmpty()) << "the update replaces the rounds";
    EXPECT_EQ(all.get_OneBchCntInfo("other"), nullptr);

    TKQGrpCntHisInfo his, from;
    TKQBnchCntScrHisInfo b1, b3;
    b1.branchId = 1;
    b3.branchId = 3;
    b3.branchName = "East";
    his.bchlist = {b1};
    from.ChmpCount_JSCnt_IC = 4;
    from.bchlist = {b3};
    his.upd_GrpHisInfo(from);
    EXPECT_EQ(his.ChmpCount_JSCnt_IC, 4);
    ASSERT_EQ(his.bchlist.size(), 1);
    EXPECT_EQ(his.get_OneBchCntHisInfo(3)->branchName, "East");
    EXPECT_EQ(his.get_OneBchCntHisInfo(1), nullptr);
}

// A branch's entries: registered and cancelled in the score contest, league rosters by contest.
TEST(GroupContestRecords, BranchEntries)
{
    KQUsGrp_GUnit b;
    b.GrpScrCt_AppOk({"a", "b"});
    EXPECT_EQ(b.gunit_cnt_scr.ctgrp_cntstus, 0);
    EXPECT_EQ(b.gunit_cnt_scr.ctgrp_uslst, QStringList({"a", "b"}));
    b.GrpScrCt_Cancel();
    EXPECT_EQ(b.gunit_cnt_scr.ctgrp_cntstus, -1);
    EXPECT_TRUE(b.gunit_cnt_scr.ctgrp_uslst.isEmpty());

    EXPECT_FALSE(b.Is_InZrGrpJS());
    TKQZRCntGroupPtPInfo e;
    e.ctgrp_ctid_clrct = "c1";
    b.Add_OneJsCntPtInfo(e);
    EXPECT_TRUE(b.Is_InZrGrpJS());
    b.upd_OneJsUsVtpInfo("c1", {"x"});
    b.upd_OneJsUsVtpInfo("c2", {"y"}); // no entry: nothing
    ASSERT_NE(b.get_JSCntPtpInfo("c1"), nullptr);
    EXPECT_EQ(b.get_JSCntPtpInfo("c1")->ctgrp_uslst, QStringList({"x"}));
    EXPECT_EQ(b.get_JSCntPtpInfo("c2"), nullptr);
}
