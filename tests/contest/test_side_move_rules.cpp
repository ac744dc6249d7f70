// Moving registrants between the two sides of a two-side contest: the chosen move with
// its money check, and the evening out, which leaves money-backers on their side.
#include "contest/CKQZRCsmSideRules.h"

#include "KQContestTestLang.h"

#include "KQContestFixtures.h"

#include <gtest/gtest.h>

namespace {

// Sides "East" (1) and "West" (2): a1..a7 on side 1, b1..b4 on side 2; a7 backs East
// with money.
TKQZRCsmCntClrInfo contest(int onOne = 7, int onTwo = 4)
{
    TKQZRCsmCntClrInfo c;
    c.zrcsmct_seqid = "2~0~61~owner~d~t";
    c.zrcsmct_cttype = 12;
    c.zrcsmct_nowstage = 2;
    c.zrcsmct_owuserid = "owner";
    c.zrcsmct_owusernick = "Owner";
    c.zrcsmct_gpnmlist = {"East", "West"};
    c.zrcsmct_pmtjnvnt = true;
    for (int i = 1; i <= onOne; ++i)
        c.add_OneRgsUsInfo(kqRegistrant(QStringLiteral("a%1").arg(i), "1"), false);
    for (int i = 1; i <= onTwo; ++i)
        c.add_OneRgsUsInfo(kqRegistrant(QStringLiteral("b%1").arg(i), "2"), false);
    c.zrcsmct_ijtlist = {{"a7", "A7", 100, "1"}};
    return c;
}

} // namespace

TEST(SideMoveRules, ChosenMoveWithItsMoneyCheck)
{
    TKQContestTestServices svc({{"ZRCSMCT_MNG_MUSJT", "%1% backs %2%"}});
    const TKQZRCsmCntClrInfo c = contest();
    using M = TKQZRCsmSideRules::TMove;
    struct Case
    {
        const TKQZRCsmCntClrInfo* rec;
        qint32 from;
        QStringList ids;
        M::TKind kind;
        QString text;
        qint32 to;
    } cases[] = {
        {&c, 1, {}, M::Nothing, "", 0},
        {nullptr, 1, {"a1"}, M::LostData, "USGP_CNT_SCRDATALOSE", 0},
        {&c, 1, {"", ""}, M::LostData, "USGP_CNT_SCRDATALOSE", 0},
        // Three chosen, one of them backs the source side: nothing goes.
        {&c, 1, {"a1", "a7", "a2"}, M::Refused, "A7 backs East", 0},
        {&c, 1, {"a1", "a2"}, M::Send, "", 2},
        {&c, 2, {"b4"}, M::Send, "", 1},
    };
    for (const Case& k : cases) {
        const M m = TKQZRCsmSideRules::chosenMove(k.rec, k.from, k.ids);
        EXPECT_EQ(m.kind, k.kind) << k.ids.join(',').toStdString();
        EXPECT_EQ(m.text, k.text);
        if (k.kind == M::Send) {
            EXPECT_EQ(m.from, k.from);
            EXPECT_EQ(m.to, k.to);
            EXPECT_EQ(m.ids, k.ids);
        }
    }
}

TEST(SideMoveRules, EvenOutFromTheLargerSideKeepingMoneyBackers)
{
    TKQContestTestServices svc({{"ZRCSMCT_MNG_MUSJT", "%1% backs %2%"}});
    using M = TKQZRCsmSideRules::TMove;
    EXPECT_TRUE(TKQZRCsmSideRules::canEven(7, 4));
    EXPECT_FALSE(TKQZRCsmSideRules::canEven(5, 4));
    EXPECT_TRUE(TKQZRCsmSideRules::canEven(2, 4));

    struct Case
    {
        int one, two;
        M::TKind kind;
        qint32 from;
        QStringList ids;
    } cases[] = {
        // 7 and 4: one moves; a7 backs East with money and stays, a6 goes.
        {7, 4, M::Send, 1, {"a6"}},
        // 9 and 1: four move, the last first, a7 passed over.
        {9, 1, M::Send, 1, {"a9", "a8", "a6", "a5"}},
        // 2 and 6: side 2 is larger.
        {2, 6, M::Send, 2, {"b6", "b5"}},
        {5, 4, M::Nothing, 0, {}},
    };
    for (const Case& k : cases) {
        const TKQZRCsmCntClrInfo c = contest(k.one, k.two);
        QList<const TKQZRCsmCntUserInfo*> us1, us2;
        c.get_RgsUsLst(us1, us2);
        const M m = TKQZRCsmSideRules::evenMove(&c, us1, us2);
        EXPECT_EQ(m.kind, k.kind) << k.one << " " << k.two;
        EXPECT_EQ(m.ids, k.ids) << k.one << " " << k.two;
        if (k.kind == M::Send) {
            EXPECT_EQ(m.from, k.from);
            EXPECT_EQ(m.to, k.from == 1 ? 2 : 1);
        }
    }
    // Only money-backers could go: refused with the check's text.
    TKQZRCsmCntClrInfo c = contest(3, 1);
    c.zrcsmct_ijtlist = {{"a3", "A3", 100, "1"}, {"a2", "A2", 100, "1"}, {"a1", "A1", 50, "1"}};
    QList<const TKQZRCsmCntUserInfo*> us1, us2;
    c.get_RgsUsLst(us1, us2);
    const M m = TKQZRCsmSideRules::evenMove(&c, us1, us2);
    EXPECT_EQ(m.kind, M::Refused);
    EXPECT_EQ(m.text, "A3 backs East");
    EXPECT_EQ(TKQZRCsmSideRules::evenMove(nullptr, us1, us2).kind, M::LostData);
}
