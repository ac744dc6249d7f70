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
