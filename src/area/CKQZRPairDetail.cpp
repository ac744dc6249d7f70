/*
 * Builds the rows, column layout and caption for the games between two groups. The rows come from
 * one pass that remembers each group after its first successful lookup and then orients every row
 * by the first player's group id. Keys and widths are parallel lists, so a column changed in one
 * must change in the other.
 */
#include "area/CKQZRPairDetail.h"

#include "contest/CKQZRContestOBJ.h"

QList<TKQZRPairDetail::TRow> TKQZRPairDetail::rows(const QList<TKQZRCntUsVsTableInfo>& pairs, const TFind& find)
{
    std::optional<TGroup> g1, g2;
    QList<TRow> out;
    for (const TKQZRCntUsVsTableInfo& p : pairs) {
        if (!g1 && find)
            g1 = find(p.usvt_usgrpid_1);
        if (!g2 && find)
            g2 = find(p.usvt_usgrpid_2);
        // A group not found so far counts as an empty one with id -1, so rows built before the
        // lookup succeeds have no name for it.
        const TGroup a = g1.value_or(TGroup{}), b = g2.value_or(TGroup{});
        TRow r;
        get_JSGmGrpTableStr(p.usvt_gmid, r.set, r.table);
        r.nick1 = p.usvt_usnick_1;
        r.nick2 = p.usvt_usnick_2;
        r.result = p.get_rstShowString();
        // Each player keeps the name of his own group.
        const bool same = p.usvt_usgrpid_1 == a.id;
        // With a.id 7 and b.id 9, a first player of group 9 gets b's name and logo, and the second
        // player gets a's.
        r.group1 = same ? a.name : b.name;
        r.logo1 = same ? a.logo : b.logo;
        r.group2 = same ? b.name : a.name;
        r.logo2 = same ? b.logo : a.logo;
        out << r;
    }
    return out;
}

QList<const char*> TKQZRPairDetail::columnKeys()
{
    return {"",         "ZRCNT_LVCLM_CTSET", "ZRCNT_LVCLM_SETNM", "CAP_USNICK",
            "USGP_CAP", "CAP_USNICK",        "USGP_CAP",          "CAP_SGFRESULT"};
}

QList<int> TKQZRPairDetail::columnWidths(int listWidth)
{
    // The last column takes what is left: a list 700 wide gives it 230, and below 510 it stays at
    // 40.
    return {1, 50, 50, 90, 80, 90, 80, qMax(40, listWidth - 470)};
}

QString TKQZRPairDetail::title(const TKQZRCntGrpVsTableInfo* pair)
{
    if (!pair)
        return {};
    return pair->gpvt_grpname_1 + QStringLiteral("【 ") + pair->gpvt_bchname_1 + QStringLiteral(" 】") +
           QStringLiteral(" VS ") + pair->gpvt_grpname_2 + QStringLiteral("【 ") + pair->gpvt_bchname_2 +
           QStringLiteral(" 】");
}
