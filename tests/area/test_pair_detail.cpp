// The pairing detail dialog: the rows of a group pairing's games (group set, table,
// players, each player's own group, result), its columns and title, and the dialog
// headless with a picture of it.
#include "KQAreaDialogKit.h"
#include "area/CDlgCntUsVtbClrInfo.h"
#include "area/CKQZRPairDetail.h"
#include "controls/CKQImgGdiBitBtn.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

namespace {

TKQZRCntUsVsTableInfo pair(const char* gmid, const char* a, qint32 ga, const char* b, qint32 gb, qint32 winner)
{
    TKQZRCntUsVsTableInfo p;
    p.usvt_gmid = QString::fromLatin1(gmid);
    p.usvt_usnick_1 = QString::fromLatin1(a);
    p.usvt_usgrpid_1 = ga;
    p.usvt_usnick_2 = QString::fromLatin1(b);
    p.usvt_usgrpid_2 = gb;
    p.usvt_gmstus = winner ? 5 : 3;
    p.usvt_winner = winner;
    return p;
}

// Groups 7 and 9 are known; group 4 is not.
std::optional<TKQZRPairDetail::TGroup> known(qint32 id)
{
    if (id == 7)
        return TKQZRPairDetail::TGroup{QStringLiteral("North"), 7, 401};
    if (id == 9)
        return TKQZRPairDetail::TGroup{QStringLiteral("South"), 9, 402};
    return std::nullopt;
}

} // namespace

TEST(PairDetail, EachPlayerKeepsHisGroupsName)
{
    TKQAreaDialogServices svc;
    const QList<TKQZRCntUsVsTableInfo> pairs = {pair("3~0~41~x~y~2~5", "Ann", 7, "Bob", 9, 1),
                                                pair("3~0~41~x~y~2~6", "Cy", 9, "Dee", 7, 2),
                                                pair("3~0~41~x~y~2~7", "Eve", 7, "Fay", 9, 0)};
    const QList<TKQZRPairDetail::TRow> rows = TKQZRPairDetail::rows(pairs, known);
    ASSERT_EQ(rows.size(), 3);
    const struct
    {
        const char *nick1, *group1, *nick2, *group2;
        qint32 logo1, logo2;
    } want[] = {{"Ann", "North", "Bob", "South", 401, 402},
                {"Cy", "South", "Dee", "North", 402, 401},
                {"Eve", "North", "Fay", "South", 401, 402}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].nick1, want[i].nick1) << i;
        EXPECT_EQ(rows[i].group1, want[i].group1) << i;
        EXPECT_EQ(rows[i].nick2, want[i].nick2) << i;
        EXPECT_EQ(rows[i].group2, want[i].group2) << i;
        EXPECT_EQ(rows[i].logo1, want[i].logo1) << i;
        EXPECT_EQ(rows[i].logo2, want[i].logo2) << i;
        EXPECT_EQ(rows[i].result, pairs[i].get_rstShowString()) << i;
    }
    // The group set letter and the table of a seven-part league game id.
    EXPECT_FALSE(rows[0].set.isEmpty());
    EXPECT_EQ(rows[0].table, "5");

    // Groups the client does not hold wait for a later pairing that names known ones;
    // an id of another form has no set or table.
    const QList<TKQZRPairDetail::TRow> later = TKQZRPairDetail::rows(
        {pair("3~0~41~x", "Gil", 4, "Hal", 4, 0), pair("3~0~41~x~y~1~1", "Ida", 7, "Jo", 9, 0)}, known);
    EXPECT_TRUE(later[0].group1.isEmpty());
    EXPECT_EQ(later[0].logo1, -1);
    EXPECT_TRUE(later[0].set.isEmpty());
    EXPECT_TRUE(later[0].table.isEmpty());
    EXPECT_EQ(later[1].group1, "North");
    EXPECT_EQ(later[1].group2, "South");

    EXPECT_EQ(TKQZRPairDetail::columnWidths(640), (QList<int>{1, 50, 50, 90, 80, 90, 80, 170}));
    TKQZRCntGrpVsTableInfo g;
    g.gpvt_grpname_1 = "North";
    g.gpvt_bchname_1 = "Go";
    g.gpvt_grpname_2 = "South";
    g.gpvt_bchname_2 = "Go two";
    EXPECT_EQ(TKQZRPairDetail::title(&g), "North【 Go 】 VS South【 Go two 】");
    EXPECT_TRUE(TKQZRPairDetail::title(nullptr).isEmpty());
}

TEST(PairDetail, TheDialogListsTheGamesAndCloses)
{
    TKQAreaDialogServices svc;
    TDlgCntUsVtbClrInfo dlg;
    dlg.set_S_Title(QStringLiteral("North【 Go 】 VS South【 Go two 】"));
    dlg.add_VtbLst(nullptr, known);
    EXPECT_EQ(dlg.LstVw_UsVtb->topLevelItemCount(), 0);
    const QList<TKQZRCntUsVsTableInfo> pairs = {pair("3~0~41~x~y~2~5", "Ann", 7, "Bob", 9, 1),
                                                pair("3~0~41~x~y~2~6", "Cy", 9, "Dee", 7, 2)};
    dlg.add_VtbLst(&pairs, known);
    ASSERT_EQ(dlg.LstVw_UsVtb->topLevelItemCount(), 2);
    EXPECT_EQ(dlg.LstVw_UsVtb->topLevelItem(1)->text(4), "South");
    EXPECT_EQ(dlg.LstVw_UsVtb->topLevelItem(1)->text(6), "North");
    dlg.show();
    EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("pair_detail.png")));
    dlg.Btn_Close->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}
