// User-group and group-fund actions: requests, receptions and dropped bodies.
#include "KQRecordedActions.h"

namespace {

using GroupActions = KQCommunityActions;

// A group member of nine values, with an optional tenth boolean. The reader has to accept both
// lengths. Without the tenth value the field prints as T, so a missing value means true;
// withAccept appends false because that is the value that differs from this default.
TKQSERObjectPtr member(const char* id, qint32 branch, bool withAccept)
{
    auto s = seqOf(wStr(id), wStr("Nick"), wInt(branch), wStr("t"), wInt(1), wBool(true), wInt(10), wInt(20), wInt(30));
    if (withAccept)
        s->append(wBool(false));
    return s;
}

// One contest entry, whose last value is a nested user list. The argument is the second field,
// which branch() uses to make entries distinct or deliberately equal.
TKQSERObjectPtr contestEntry(const char* clr)
{
    return seqOf(wStr("js"), wStr(clr), wInt(1), wInt(2), wInt(3), wInt(4), seqOf(wStr("u1"), wStr("u2")));
}

// A branch of seven values: five plain ones, a single contest entry, then a list of entries. The
// list holds c1 twice, and the expected text in ListsAndRecords shows c1 and c2 once each, so a
// repeated entry must not appear a second time.
TKQSERObjectPtr branch(qint32 id)
{
    return seqOf(wInt(id), wStr("B"), wStr("mgr"), wInt(2), wInt(0), contestEntry("sc"),
                 seqOf(contestEntry("c1"), contestEntry("c2"), contestEntry("c1")));
}

// A distribution record as it appears in three places: inside the list of 2252, as the whole body
// of 2254, and after an integer in 2261. Both amounts are texts.
TKQSERObjectPtr distribution()
{
    return seqOf(wInt(3), wStr("100"), wStr("d"), wStr("op"), wStr("5"), wStr("n"), seqOf(wStr("u1"), wStr("u2")));
}

// An empty expected frame means the request must send nothing. That covers missing arguments as
// well as arguments that should be numbers and are not.
TEST_F(GroupActions, Requests)
{
    // In 2607 everything after the two branch ids is a user id. No users at all still sends the
    // request with an empty list; that frame is written out as bytes instead of being built by
    // reqFrame, so the case also holds the encoding in place independently of the helper. The
    // deputies request has no leading ids, and without arguments it sends nothing. For the
    // diagram, -1 is accepted as a number, and five of the six arguments are not enough.
    checkSent({
        {"first group request", 2600, {"me01"}, reqFrame(116, wStr("me01"))},
        {"new branch", 2601, {"B", "0", "2"}, reqFrame(2201, seqOf(wStr("B"), wInt(0), wInt(2)))},
        {"new branch short", 2601, {"B", "0"}, {}},
        {"delete branch", 2602, {"7"}, reqFrame(2204, wInt(7))},
        {"apply",
         2603,
         {"3", "me01", "Me", "hi"},
         reqFrame(2207, seqOf(wInt(3), wStr("me01"), wStr("Me"), wStr("hi")))},
        {"invite", 2604, {"2", "Bob", "come"}, reqFrame(2209, seqOf(wInt(2), wStr("Bob"), wStr("come")))},
        {"answer invitation", 2605, {"3", "me01", "0"}, reqFrame(2211, seqOf(wInt(3), wStr("me01"), wBool(false)))},
        {"answer application", 2606, {"3", "u9", "1"}, reqFrame(2214, seqOf(wInt(3), wStr("u9"), wBool(true)))},
        // [I 1, I 2, []]
        {"move nobody",
         2607,
         {"1", "2"},
         hexBytes("0000003D 30 00000038 02 00000004 00000000 30 00000009 02 00000004 000008A7"
                  " 30 00000017 02 00000004 00000001 02 00000004 00000002 30 00000000 05 00000000")},
        {"move two",
         2607,
         {"1", "2", "u1", "u2"},
         reqFrame(2215, seqOf(wInt(1), wInt(2), seqOf(wStr("u1"), wStr("u2"))))},
        {"move bad branch", 2607, {"1", "b", "u1"}, {}},
        {"move one id", 2607, {"1"}, {}},
        {"deputies", 2608, {"u1", "u2", "u3"}, reqFrame(2218, seqOf(wStr("u1"), wStr("u2"), wStr("u3")))},
        {"deputies none", 2608, {}, {}},
        {"revoke deputies", 2609, {"u1"}, reqFrame(2221, seqOf(wStr("u1")))},
        {"branch manager", 2610, {"4", "u1"}, reqFrame(2224, seqOf(wInt(4), wStr("u1")))},
        {"rename", 2611, {"4", "New"}, reqFrame(2227, seqOf(wInt(4), wStr("New")))},
        {"remove members", 2612, {"u1", "u2"}, reqFrame(2230, seqOf(wStr("u1"), wStr("u2")))},
        {"leave", 2613, {"me01"}, reqFrame(2233, wStr("me01"))},
        {"share diagram",
         2630,
         {"-1", "me01", "0", "rec", "marks", "note"},
         reqFrame(2235, seqOf(wInt(-1), wStr("me01"), wInt(0), wStr("rec"), wStr("marks"), wStr("note")))},
        {"share diagram short", 2630, {"-1", "me01", "0", "rec", "marks"}, {}},
    });
}

// These messages carry nested records, and the expected texts show which fields come from the
// message and which keep a default. An empty expected text means that no call is made.
TEST_F(GroupActions, ListsAndRecords)
{
    // The closing {} is a list that the eleven values of message 112 do not supply. Message 117
    // fills that list but lacks the three numbers after 12, so there the same record reads
    // 12/0/0/0/2026/4/{<0/1/2>}.
    const QString grp = "<3/G/N/u1/Ann/12/1/2/3/2026/4/{}>";
    // Text of branch(7). Three entries go in and two come out, because the second c1 is left out.
    const QString unit = "<7/B/mgr/2/0/<js/sc/1/2/3/4/{u1;u2}>/{<js/c1/1/2/3/4/{u1;u2}>;<js/c2/1/2/3/4/{u1;u2}>}>";
    // The final T stands for a value absent from the message, since this member is built without
    // the tenth value; memNo below ends in F because it was sent.
    const QString mem = "<u5/Nick/7/t/1/T/10/20/30/T>";
    const QString memNo = "<u6/Nick/7/t/1/T/10/20/30/F>";
    // Two kinds of incomplete body are treated differently. The own-group message needs six
    // values, and without the member list there is no call. A new branch of six values still makes
    // its call, but with a default record: neither the id 7 nor the name B survives. In 2236 the
    // leading -1 becomes a separate argument, and the record begins with a 0 that the message does
    // not contain, so seven values are needed for one argument and six record fields.
    checkReceived({
        {"all groups",
         msgFrame(2, 112,
                  seqOf(seqOf(wInt(3), wStr("G"), wStr("N"), wStr("u1"), wStr("Ann"), wInt(12), wInt(1), wInt(2),
                              wInt(3), wStr("2026"), wInt(4)))),
         "dRec_GnGrp_InfoList({" + grp + "})"},
        {"no groups", msgFrame(2, 112, seqOf()), "dRec_GnGrp_InfoList({})"},
        {"applications",
         msgFrame(2, 113, seqOf(wInt(1), seqOf(seqOf(wInt(3), wStr("u1"), wStr("Ann"), wStr("pls"), wStr("d"))))),
         "dRec_GnGrp_AppOrVteInfoList(1,{<3/u1/Ann/pls/d>})"},
        {"first group answer",
         msgFrame(1, 117,
                  seqOf(wInt(2), seqOf(),
                        seqOf(seqOf(wInt(3), wStr("G"), wStr("N"), wStr("u1"), wStr("Ann"), wInt(12), wStr("2026"),
                                    wInt(4), seqOf(seqOf(wInt(0), wInt(1), wInt(2))))))),
         "dRec_GnGrp_ApVtGpClrList(2,{},{<3/G/N/u1/Ann/12/0/0/0/2026/4/{<0/1/2>}>})"},
        {"own group",
         msgFrame(2, 114,
                  seqOf(wInt(3), wStr("G"), wStr("900"), wStr("u1"), seqOf(branch(7)),
                        seqOf(member("u5", 7, false), member("u6", 7, true)))),
         "dRec_GnGrp_SfInfo(3,G,900,u1,{" + unit + "},{" + mem + ";" + memNo + "})"},
        {"own group empty", msgFrame(2, 114, seqOf(wInt(3), wStr("G"), wStr("0"), wStr(""), seqOf(), seqOf())),
         "dRec_GnGrp_SfInfo(3,G,0,,{},{})"},
        {"own group without members", msgFrame(2, 114, seqOf(wInt(3), wStr("G"), wStr("0"), wStr(""), seqOf())), ""},
        {"joined", msgFrame(1, 2212, seqOf(wInt(3), wStr("G"), wStr("0"), wStr(""), seqOf(), seqOf())),
         "dRec_GnGrp_NewSfInfo(3,G,0,,{},{})"},
        {"new branch", msgFrame(1, 2203, branch(7)), "dRec_GnGrp_CrtNewBranch(" + unit + ")"},
        // six elements: every field keeps its default (the entry's status -1: none)
        {"new branch of six",
         msgFrame(1, 2203, seqOf(wInt(7), wStr("B"), wStr("m"), wInt(2), wInt(0), contestEntry("sc"))),
         "dRec_GnGrp_CrtNewBranch(<0///0/0/<//-1/0/0/0/{}>/{}>)"},
        {"new member", msgFrame(1, 2213, member("u5", 7, false)), "dRec_GnGrp_NewPeopleCmIn(" + mem + ")"},
        {"shared diagram",
         msgFrame(1, 2236, seqOf(wInt(-1), wStr("d1"), wStr("u1"), wInt(0), wStr("q"), wStr("m"), wStr("n"))),
         "dRec_HGpSmcDgm(-1,<0/d1/u1/0/q/m/n>)"},
        {"shared diagram short",
         msgFrame(1, 2236, seqOf(wInt(-1), wStr("d1"), wStr("u1"), wInt(0), wStr("q"), wStr("m"))), ""},
    });
}

// Short bodies that map directly to call arguments. A lone id comes bare, as in 2206 and 2234,
// while an error code comes inside a Sequence of one value.
TEST_F(GroupActions, PlainReceptions)
{
    // For most of these operations the numbers run request, error, success: 2201 asks, 2202
    // reports the error, 2203 the result. Leaving breaks the pattern, with 2233 asking, 2234
    // confirming and 2237 reporting the error, so the number cannot be derived from its
    // neighbours. One integer among the user ids of 2217 drops the whole message, but an empty id
    // list is passed on as {}. An error message without its code makes no call.
    checkReceived({
        {"branch deleted", msgFrame(1, 2206, wInt(7)), "dRec_GnGrp_DelBranch(7)"},
        {"application", msgFrame(1, 2208, seqOf(wInt(3), wStr("u1"), wStr("Ann"), wStr("pls"))),
         "dRec_GnGrp_NewAppInfo(3,u1,Ann,pls)"},
        {"invitation", msgFrame(1, 2210, seqOf(wInt(3), wStr("come"))), "dRec_GnGrp_NewVteInfo(3,come)"},
        {"moved", msgFrame(1, 2217, seqOf(wInt(1), wInt(2), seqOf(wStr("u1")))), "dRec_GnGrp_MvUserToBranch(1,2,{u1})"},
        {"moved bad id", msgFrame(1, 2217, seqOf(wInt(1), wInt(2), seqOf(wStr("u1"), wInt(5)))), ""},
        {"deputies", msgFrame(1, 2220, seqOf(wStr("u1"), wStr("u2"))), "dRec_GnGrp_AsDpMng({u1;u2})"},
        {"deputies revoked", msgFrame(1, 2223, seqOf()), "dRec_GnGrp_RvkDpMng({})"},
        {"branch manager", msgFrame(1, 2226, seqOf(wInt(4), wStr("u1"))), "dRec_GnGrp_AsOrRvkBchMng(4,u1)"},
        {"renamed", msgFrame(1, 2229, seqOf(wInt(4), wStr("N"))), "dRec_GnGrp_RenBchName(4,N)"},
        {"removed", msgFrame(1, 2232, seqOf(wStr("u1"))), "dRec_GnGrp_TickOffUser({u1})"},
        {"left", msgFrame(1, 2234, wStr("u1")), "dRec_GnGrp_UserLeave(u1)"},
        {"error create", msgFrame(1, 2202, seqOf(wInt(9))), "dRec_GnGrp_ErrCrtBch(9)"},
        {"error delete", msgFrame(1, 2205, seqOf(wInt(9))), "dRec_GnGrp_ErrDelBch(9)"},
        {"error move", msgFrame(1, 2216, seqOf(wInt(9))), "dRec_GnGrp_ErrMvUsToBh(9)"},
        {"error deputies", msgFrame(1, 2219, seqOf(wInt(9))), "dRec_GnGrp_ErrAsgDpMng(9)"},
        {"error revoke", msgFrame(1, 2222, seqOf(wInt(9))), "dRec_GnGrp_ErrDelDpMng(9)"},
        {"error manager", msgFrame(1, 2225, seqOf(wInt(9))), "dRec_GnGrp_ErrBhMngAsg(9)"},
        {"error rename", msgFrame(1, 2228, seqOf(wInt(9))), "dRec_GnGrp_ErrBhRenNM(9)"},
        {"error remove", msgFrame(1, 2231, seqOf(wInt(9))), "dRec_GnGrp_ErrTckOffUs(9)"},
        {"error leave", msgFrame(1, 2237, seqOf(wInt(9))), "dRec_GnGrp_ErrSelfLeave(9)"},
        {"error empty", msgFrame(1, 2237, seqOf()), ""},
    });
}

// Command numbers and message numbers are separate series that overlap in range: command 2263
// sends message 2260, so the two must not be confused when a case is added.
TEST_F(GroupActions, FundRequests)
{
    // Amounts have two representations. Donations and distributions send the amount as text, so
    // 5000000000 passes unchanged. Command 2263 sends an integer, and since 5000000000 exceeds the
    // 32-bit limit of 2147483647 nothing is sent, while 250 is accepted. Distributing to nobody is
    // allowed and sends an empty list after the two texts; leaving out the second text is not.
    checkSent({
        {"donate",
         2615,
         {"3", "5000000000", "gift", "3", "1"},
         reqFrame(2240, seqOf(wInt(3), wStr("5000000000"), wStr("gift"), wInt(3), wInt(1)))},
        {"donate short", 2615, {"3", "50", "gift", "3"}, {}},
        {"received history", 2616, {"3", "0"}, reqFrame(2243, seqOf(wInt(3), wInt(0)))},
        {"win history", 2617, {"3", "1"}, reqFrame(2245, seqOf(wInt(3), wInt(1)))},
        {"bet history", 2618, {"3", "1"}, reqFrame(2247, seqOf(wInt(3), wInt(1)))},
        {"consumption history", 2619, {"3", "1"}, reqFrame(2249, seqOf(wInt(3), wInt(1)))},
        {"distribution history", 2620, {"3", "1"}, reqFrame(2251, seqOf(wInt(3), wInt(1)))},
        {"distribute to nobody", 2621, {"100", "n"}, reqFrame(2253, seqOf(wStr("100"), wStr("n"), seqOf()))},
        {"distribute", 2621, {"100", "n", "u1"}, reqFrame(2253, seqOf(wStr("100"), wStr("n"), seqOf(wStr("u1"))))},
        {"distribute short", 2621, {"100"}, {}},
        {"give", 2263, {"1", "u2", "250", "n"}, reqFrame(2260, seqOf(wBool(true), wStr("u2"), wInt(250), wStr("n")))},
        {"give too much", 2263, {"1", "u2", "5000000000", "n"}, {}},
        {"money manager", 2622, {"u1"}, reqFrame(2255, wStr("u1"))},
    });
}

// The fund messages number their errors after the success, as in 2241 and 2242, unlike the branch
// messages, where the error comes first.
TEST_F(GroupActions, FundReceptions)
{
    // Must match distribution() value by value; three cases below embed it.
    const QString dsp = "<3/100/d/op/5/n/{u1;u2}>";
    // A donation (2241) has nine values: five fill the record and four become separate arguments.
    // The record prints an empty field between 50 and gift, because this message has no value for
    // the place that holds "d" in the received history. With eight values nothing is called. In a
    // history list one entry that is a value short discards the complete list, whereas an empty
    // list is reported as {}. The fund total 9000000000 does not fit 32 bits and is carried as
    // text.
    checkReceived({
        {"fund", msgFrame(1, 2238, wStr("9000000000")), "dRec_GnGrp_GpFndChg(9000000000)"},
        {"donated",
         msgFrame(1, 2241,
                  seqOf(wStr("u1"), wStr("Ann"), wInt(3), wStr("50"), wStr("gift"), wStr("950"), wStr("1"), wInt(3),
                        wInt(2))),
         "dRec_GnGrp_UsSdMnyToGrp(<u1/Ann/3/50//gift>,950,1,3,2)"},
        {"donated short",
         msgFrame(1, 2241,
                  seqOf(wStr("u1"), wStr("Ann"), wInt(3), wStr("50"), wStr("gift"), wStr("950"), wStr("1"), wInt(3))),
         ""},
        {"received",
         msgFrame(1, 2244, seqOf(seqOf(wStr("u1"), wStr("Ann"), wInt(3), wStr("50"), wStr("d"), wStr("n")))),
         "dRec_GnGrp_HisRcMnyRcd({<u1/Ann/3/50/d/n>})"},
        {"received short entry",
         msgFrame(1, 2244, seqOf(seqOf(wStr("u1"), wStr("Ann"), wInt(3), wStr("50"), wStr("d")))), ""},
        {"received empty", msgFrame(1, 2244, seqOf()), "dRec_GnGrp_HisRcMnyRcd({})"},
        {"wins",
         msgFrame(1, 2246,
                  seqOf(seqOf(wInt(7), wStr("B"), wStr("1"), wInt(1), wStr("9"), wInt(2), wStr("d"), seqOf()))),
         "dRec_GnGrp_HisWnCntRcd({<7/B/1/1/9/2/d/{}>})"},
        {"bets", msgFrame(1, 2248, seqOf(seqOf(wStr("u1"), wStr("Ann"), wInt(2), wStr("9"), wStr("d")))),
         "dRec_GnGrp_HisBetRsRcd({<u1/Ann/2/9/d>})"},
        {"consumption", msgFrame(1, 2250, seqOf(seqOf(wInt(3), wStr("9"), wStr("d"), wInt(4), wStr("n")))),
         "dRec_GnGrp_HisCumstRcd({<3/9/d/4/n>})"},
        {"distributions", msgFrame(1, 2252, seqOf(distribution())), "dRec_GnGrp_HisDpMnyRcd({" + dsp + "})"},
        {"distributed", msgFrame(1, 2254, distribution()), "dRec_GnGrp_DspMnyOpeOk(" + dsp + ")"},
        {"given", msgFrame(1, 2261, seqOf(wInt(3), distribution())), "dRec_GnGrp_DspMnyOthUsOk(3," + dsp + ")"},
        {"money manager", msgFrame(1, 2256, wStr("u1")), "dRec_GnGrp_VdMnyOpeUser(u1)"},
        {"error donate", msgFrame(1, 2242, seqOf(wInt(8))), "dRec_GnGrp_ErrUsSdMnyToGrp(8)"},
        {"error distribute", msgFrame(1, 2258, seqOf(wInt(8))), "dRec_GnGrp_ErrDspMnyOpe(8)"},
        {"error give", msgFrame(1, 2262, seqOf(wInt(8))), "dRec_GnGrp_DspMnyOthUsErr(8)"},
        {"error manager", msgFrame(1, 2257, seqOf(wInt(8))), "dRec_GnGrp_ErrVdMnyOpeUser(8)"},
    });
}

} // namespace
