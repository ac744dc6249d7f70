// The registration-limit update of a running group two-side contest: the id check and
// the order of the confirmation's refusals, and the operation mark it sends.
#include "contest/CKQZRCsmLmtRules.h"

#include "KQContestTestLang.h"

#include <gtest/gtest.h>

namespace {
QString known(qint32 id)
{
    return id == 401 ? QStringLiteral("North Club") : id == 402 ? QStringLiteral("South Club") : QString();
}
} // namespace

TEST(LimitUpdateRules, IdCheck)
{
    TKQContestTestServices svc({{"ZRCSMCT_MNG_GPIDERR", "bad id [%1%]"}});
    struct Case
    {
        const char *t1, *t2;
        bool ok;
        QString err, name1;
    } cases[] = {
        {"", "", false, "bad id []", ""},           // opened without limits, nothing typed
        {" 40x", "402", false, "bad id [40x]", ""}, // not a number
        {"401", "abc", false, "bad id [abc]", ""},
        {"999", "402", false, "bad id [999]", ""}, // a number, but no group the window knows
        {"401", "998", false, "bad id [998]", "North Club"},
        {" 401 ", "402", true, "", "North Club"},
    };
    for (const Case& c : cases) {
        const auto r = TKQZRCsmLmtRules::checkIds(c.t1, c.t2, known);
        EXPECT_EQ(r.ok, c.ok) << c.t1;
        EXPECT_EQ(r.errmsg, c.err) << c.t1;
        EXPECT_EQ(r.name1, c.name1) << c.t1;
        if (c.ok) {
            EXPECT_EQ(r.gpid1, 401);
            EXPECT_EQ(r.gpid2, 402);
            EXPECT_EQ(r.name2, "South Club");
        }
    }
}

TEST(LimitUpdateRules, ConfirmInItsOrder)
{
    TKQContestTestServices svc;
    using C = TKQZRCsmLmtRules::TConfirm;
    const auto ids = [](qint32 a, qint32 b) {
        TKQZRCsmLmtRules::TIds r;
        r.ok = true;
        r.gpid1 = a;
        r.gpid2 = b;
        return r;
    };
    TKQZRCsmLmtRules::TIds bad;
    bad.errmsg = "bad ids";
    struct Case
    {
        qint32 orivdst;
        const char* cntid;
        bool includeVd;
        TKQZRCsmLmtRules::TIds ids;
        C::TKind kind;
        QString text;
        qint32 mark;
    } cases[] = {
        {-1, "c1", false, ids(401, 402), C::LostData, "USGP_CNT_SCRDATALOSE", 0},
        {0, "", false, ids(401, 402), C::LostData, "USGP_CNT_SCRDATALOSE", 0},
        {0, "c1", false, bad, C::Refused, "bad ids", 0},
        // The ids as opened: nothing changed, whichever option.
        {0, "c1", true, ids(11, 12), C::Refused, "ZRCSMCT_MNG_RGSREQ", 0},
        // The same group twice: only with the first option and a state other than 1.
        {0, "c1", true, ids(401, 401), C::Refused, "ZRCSMCT_MNG_VDGPEQ", 0},
        {1, "c1", false, ids(401, 401), C::Refused, "ZRCSMCT_MNG_VDGPEQ", 0},
        {2, "c1", false, ids(401, 401), C::Send, "", 2},
        // The mark: the state unchanged with the first option, 1 with the second.
        {0, "c1", false, ids(401, 402), C::Send, "", 0},
        {2, "c1", true, ids(401, 402), C::Send, "", 1},
        {1, "c1", false, ids(401, 402), C::Send, "", 1},
    };
    for (const Case& c : cases) {
        const C r = TKQZRCsmLmtRules::confirm(c.orivdst, c.cntid, 11, 12, c.includeVd, c.ids);
        EXPECT_EQ(r.kind, c.kind) << c.orivdst << c.cntid;
        EXPECT_EQ(r.text, c.text);
        if (c.kind == C::Send) {
            EXPECT_EQ(r.opemark, c.mark);
            EXPECT_EQ(r.gpids, QList<qint32>({c.ids.gpid1, c.ids.gpid2}));
        }
    }
}
