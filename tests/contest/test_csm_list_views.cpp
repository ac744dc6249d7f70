// The custom contests' list views without widgets: columns by list width, the cells of
// each kind of row, the row orders, the drawing rules and the check rule of pairings.
#include "KQContestTestLang.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRCsmListViews.h"

#include <gtest/gtest.h>

#include <algorithm>

using L = TKQZRCsmListViews;

namespace {

// Builds a registrant from the fields the views read. The stages default to 0, which suits the
// multi-round rows; the staged rows pass both.
TKQZRCsmCntUserInfo user(const char* nick, qint32 score, qint32 seq, qint32 now = 0, qint32 best = 0)
{
    TKQZRCsmCntUserInfo u;
    u.csmctuser_nick = QString::fromLatin1(nick);
    u.csmctuser_score = score;
    u.csmctuser_seqnum = seq;
    u.csmctuser_pgnowst = now;
    u.csmctuser_pghisst = best;
    return u;
}

// The default status 4 is one that canCheck refuses, so a pairing meant to be checkable must be
// given its status explicitly.
TKQZRCntUsVsTableInfo entry(qint32 round, const char* gmid, qint32 status = 4)
{
    TKQZRCntUsVsTableInfo e;
    e.usvt_ctrnd = round;
    e.usvt_gmid = QString::fromLatin1(gmid);
    e.usvt_gmstus = status;
    return e;
}

QList<int> widths(const QList<L::TColumn>& c)
{
    QList<int> w;
    for (const L::TColumn& each : c)
        w << each.width;
    return w;
}

} // namespace

// The expected widths show a stretching column with a lower bound. For lvRgsUs a width of 400
// gives the name 400 - 130 = 270; at 200 that sum would be 70, and 100 is used instead. With
// checks on, the first column grows to 20 and the two name columns give up 10 each, so the last
// one keeps its 210. In a narrow list the columns may add up to more than the list width.
TEST(CsmListViews, ColumnsByListWidth)
{
    const struct
    {
        L::TKind kind;
        int width;
        bool checks;
        QList<int> want;
    } cases[] = {
        {L::lvRgsUs, 200, false, {1, 100, 60, 40}},
        {L::lvRgsUs, 400, false, {1, 270, 60, 40}},
        {L::lvJitMny, 150, false, {1, 106, 60}},
        {L::lvJitMny, 400, false, {1, 106, 264}},
        {L::lvJitMnyRdt, 600, false, {1, 156, 250, 156}},
        {L::lvUsrIfPlg, 400, false, {1, 100, 100, 100, 55, 60}},
        {L::lvVtbIf, 600, false, {1, 40, 156, 156, 210}},
        {L::lvVtbIf, 600, true, {20, 40, 146, 146, 210}},
        {L::lvVtbIfPlg, 300, false, {1, 40, 156, 156, 60}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(widths(L::columns(c.kind, c.width, c.checks)), c.want) << c.kind << " " << c.width;
    // The key is a C string, so STREQ compares the text; EXPECT_EQ would compare pointers.
    EXPECT_STREQ(L::columns(L::lvVtbIfPlg, 500)[4].key, "CAP_SGFRESULT");
}

TEST(CsmListViews, RowCells)
{
    // Not mentioned again: constructing it is what matters, as it must live while the rows are
    // built.
    TKQContestTestServices svc;
    // A multi-round registrant with score 0 and no standing.
    EXPECT_EQ(L::rowRgsUs(user("Ann", 0, 0)), (QStringList{"Ann", "0", "-"}));
    // The standing falls back to "-" at 0, but a score of 0 is a real result and stays "0".
    EXPECT_EQ(L::rowRgsUs(user("Ann", 12, 3)), (QStringList{"Ann", "12", "3"}));
    // This kind of row reads the score as tenths: 15 becomes "1.5", and 20 becomes "2" without a
    // decimal part.
    EXPECT_EQ(L::rowRgsUsPrt(user("Ann", 15, 0))[1], "1.5");
    EXPECT_EQ(L::rowRgsUsPrt(user("Ann", 20, 0))[1], "2");
    // Staged: stage 0 and best 0 read 1 and 1; best stage 2 reads 3.
    EXPECT_EQ(L::rowRgsUsPlg(user("Bob", 7, 0, 0, 0), "here"), (QStringList{"Bob", "1", "1", "7", "here"}));
    // The two stages are shifted differently: a current stage of 2 stays "2", with 0 raised to
    // "1", while the best stage gains one, so 2 reads "3".
    EXPECT_EQ(L::rowRgsUsPlg(user("Bob", 7, 0, 2, 2), "here").mid(1, 2), (QStringList{"2", "3"}));
    TKQZRCsmCntJnVntInfo j;
    j.csmctjvt_usernick = "Cy";
    j.csmctjvt_count = 1234567;
    j.csmctjvt_asgnwin = "Dee";
    EXPECT_EQ(L::rowJitMny(j, false).size(), 2);
    // The flag appends the backed side as a third cell, leaving the first two in place.
    EXPECT_EQ(L::rowJitMny(j, true).last(), "Dee");
    TKQZRCntUsVsTableInfo e = entry(2, "3~0~121~x~y~1~4");
    e.usvt_usnick_1 = "Eve";
    e.usvt_usnick_2 = "Fay";
    EXPECT_EQ(L::rowVtbIf(e).mid(0, 3), (QStringList{"2", "Eve", "Fay"}));
}

TEST(CsmListViews, OrdersDrawingAndChecks)
{
    // Rounds 1, 2, 2, 3: round 3 first, the two of round 2 by order number, then round 1.
    QList<TKQZRCntUsVsTableInfo> rows = {entry(1, "3~0~121~x~y~1~1"), entry(2, "3~0~121~x~y~1~7"),
                                         entry(2, "3~0~121~x~y~1~5"), entry(3, "3~0~121~x~y~1~2")};
    // The compare functions return a negative, zero or positive number; testing for below 0 gives
    // the strict order std::stable_sort requires.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return L::compareVtbIf(a, b) < 0; });
    QStringList order;
    // The order number is the last field of the game id, and it is what settles ties within a
    // round.
    for (const auto& r : rows)
        order << r.usvt_gmid.section('~', -1);
    EXPECT_EQ(order, (QStringList{"2", "5", "7", "1"}));

    // Staged registrants: current stage, then best stage, then score, each higher first.
    QList<TKQZRCsmCntUserInfo> us = {user("a", 9, 0, 1, 1), user("b", 1, 0, 2, 1), user("c", 5, 0, 2, 3),
                                     user("d", 8, 0, 2, 3)};
    // Player a has the highest score, 9, but the lowest current stage and ends last. Among the
    // rest b falls behind on best stage, 1 against 3, and d precedes c by 8 to 5.
    std::stable_sort(us.begin(), us.end(), [](const auto& a, const auto& b) { return L::compareRgsUsPlg(a, b) < 0; });
    QStringList names;
    for (const auto& u : us)
        names << u.csmctuser_nick;
    EXPECT_EQ(names, (QStringList{"d", "c", "b", "a"}));
    EXPECT_LT(L::compareRgsUs(user("x", 9, 0), user("y", 3, 0)), 0);

    TKQZRCsmCntJnVntInfo big, small;
    big.csmctjvt_count = 900;
    small.csmctjvt_count = 10;
    big.csmctjvt_asgnwin = "zed";
    small.csmctjvt_asgnwin = "Alpha";
    // The first order puts the larger amount ahead; the second ignores amounts and sorts by the
    // backed name, so Alpha precedes zed and the sign flips.
    EXPECT_LT(L::compareJitMny(big, small), 0);
    EXPECT_GT(L::compareJitMnyRdt(big, small), 0);
    // Names differing in case alone are equal, and the amounts 900 and 10 do not break the tie.
    small.csmctjvt_asgnwin = "ZED";
    EXPECT_EQ(L::compareJitMnyRdt(big, small), 0);

    // The own pairing by id or nickname; an empty own nickname matches nothing.
    TKQZRCntUsVsTableInfo e = entry(1, "g");
    // The own id sits in the second place, so both places have to be looked at.
    e.usvt_usid_2 = "me";
    e.usvt_usnick_1 = "";
    EXPECT_TRUE(L::isOwnPairing(e, "me", "Me"));
    // Here the first nickname and the own nickname are both empty; a plain comparison would claim
    // a stranger's pairing.
    EXPECT_FALSE(L::isOwnPairing(e, "other", ""));

    // Only finished or closed pairings stay checked.
    for (const auto& [status, ok] : {std::pair{5, true}, {8, true}, {4, false}, {0, false}}) {
        const TKQZRCntUsVsTableInfo r = entry(1, "g", status);
        EXPECT_EQ(L::canCheck(&r), ok) << status;
    }
    EXPECT_FALSE(L::canCheck(nullptr));

    // Column 4 takes the colour of the user's status and column 3 the default. Without a user
    // there is no status to ask, so a null pointer also gives the default.
    const TKQZRCsmCntUserInfo u = user("s", 0, 0);
    EXPECT_EQ(L::plgCellColor(&u, 3), KQ_CLDEFAULT);
    EXPECT_EQ(L::plgCellColor(&u, 4), u.get_UsStus_Col());
    EXPECT_EQ(L::plgCellColor(nullptr, 5), KQ_CLDEFAULT);
}
