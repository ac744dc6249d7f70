// Group-league and group contest entry actions.
#include "KQRecordedActions.h"

namespace {

using GroupLeagueActions = KQCommunityActions;

// A pairing of fourteen values describing both sides and the score. The last text is empty, which
// is why the expected form ends in "3:2/>" with nothing after the slash.
TKQSERObjectPtr groupPairing(const char* id)
{
    return seqOf(wStr(id), wInt(1), wInt(3), wStr("G"), wStr("B"), wInt(2), wInt(4), wStr("H"), wStr("C"), wInt(1),
                 wInt(2), wInt(1), wStr("3:2"), wStr(""));
}

// A sub-league of eleven values, the last two being the list of entered branches and the list of
// pairings. It does not contain the id of its league; that has to come from the enclosing message.
TKQSERObjectPtr groupSub(const char* id)
{
    return seqOf(wStr(id), wBool(true), wStr("all"), wInt(8), wInt(1), wInt(2), wBool(true), wBool(true), wBool(true),
                 seqOf(seqOf(wInt(3), wStr("G"), wInt(7), wStr("B"), wInt(10), wInt(1))), seqOf(groupPairing("p1")));
}

// A round with one game. The two names in the game, Ann and Zed, are part of the message but do
// not show in the expected text, which prints only the ids u1 and u9.
TKQSERObjectPtr round(qint32 n, const char* gm)
{
    return seqOf(wInt(n), wStr("Other"), wInt(9), wInt(1),
                 seqOf(seqOf(wStr(gm), wStr("u1"), wStr("Ann"), wStr("u9"), wStr("Zed"), wInt(1), wStr("W+R"))));
}

TEST_F(GroupLeagueActions, Requests)
{
    // The sent numbers rise by two for each command, from 3661 sending 3525 to 3672 sending 3547.
    // Commands 3669 and 3671 fall in that range but must send nothing, even with an argument.
    // Naming members (3672) needs four values and then any number of users; none at all sends an
    // empty list. History ignores its extra argument but refuses "three" because it is not a
    // number.
    checkSent({
        {"create", 3661, {"1", "note"}, reqFrame(3525, seqOf(wInt(1), wStr("note")))},
        {"create short", 3661, {"1"}, {}},
        {"delete",
         3662,
         {"r1", "s1", "0", "0"},
         reqFrame(3527, seqOf(wStr("r1"), wStr("s1"), wBool(false), wBool(false)))},
        {"stage", 3663, {"r1", "s1", "2"}, reqFrame(3529, seqOf(wStr("r1"), wStr("s1"), wInt(2)))},
        {"pairings", 3664, {"r1", "s1"}, reqFrame(3531, seqOf(wStr("r1"), wStr("s1")))},
        {"member games", 3665, {"c1", "p1"}, reqFrame(3533, seqOf(wStr("c1"), wStr("p1")))},
        {"pairing operation",
         3666,
         {"r1", "s1", "3", "n", "p1"},
         reqFrame(3535, seqOf(wStr("r1"), wStr("s1"), wInt(3), wStr("n"), seqOf(wStr("p1"))))},
        {"branch entries", 3667, {"3"}, reqFrame(3537, wInt(3))},
        {"history", 3668, {"3", "x"}, reqFrame(3539, wInt(3))},
        {"history bad", 3668, {"three"}, {}},
        {"enter branch", 3670, {"r1", "s1", "3", "7"}, reqFrame(3543, seqOf(wStr("r1"), wStr("s1"), wInt(3), wInt(7)))},
        {"name nobody",
         3672,
         {"r1", "s1", "3", "7"},
         reqFrame(3547, seqOf(wStr("r1"), wStr("s1"), wInt(3), wInt(7), seqOf()))},
        {"name members",
         3672,
         {"r1", "s1", "3", "7", "u1", "u2"},
         reqFrame(3547, seqOf(wStr("r1"), wStr("s1"), wInt(3), wInt(7), seqOf(wStr("u1"), wStr("u2"))))},
        {"name bad branch", 3672, {"r1", "s1", "3", "b7"}, {}},
        {"name short", 3672, {"r1", "s1", "3"}, {}},
        {"entry info", 3669, {"1"}, {}},
        {"now table", 3671, {"1"}, {}},
    });
}

// Answers use the request number plus one, errors the request number plus 1000: 3529 is answered
// by 3530 or fails with 4529.
TEST_F(GroupLeagueActions, Receptions)
{
    const QString pair = "<p1/1/3/G/B/2/4/H/C/1/2/1/3:2/>";
    // The round text expected within branch c1. The 7 and B in the middle belong to the branch
    // that encloses the round, so a round cannot be converted correctly without it.
    const QString rnd = "<2/Other/9/1/7/B/{<g1/u1/u9/1/W+R>}>";
    // The league message yields two arguments, the league itself and its sub-leagues. Most fields
    // print as defaults, and the sub-league repeats r1, the id taken from the enclosing message.
    // Most messages are dropped when a value or list is missing, as with 3532 and 3538. History is
    // the exception: a body of two values still makes the call, with 0 and {} for what is absent.
    // Its branch record is reduced to five printed fields, so m and M do not appear. Message 3542
    // is accepted without a call.
    checkReceived({
        {"league", msgFrame(1, 3566, seqOf(wStr("r1"), wStr("d"), wStr("s"), wBool(false), seqOf(groupSub("s1")))),
         "dRec_JSGrpCnt_InfoLst(<r1/F/d/s/F/0/0/0/F/F/F////0/0///0/F/F/0/0/F/F/{}/{}/{}>,"
         "{<s1/T/all//F/8/1/2/T/T/T/r1///0/0///0/F/F/0/0/F/F/{}/{<3/G/7/B/10/1>}/{" +
             pair + "}>})"},
        {"league short", msgFrame(1, 3566, seqOf(wStr("r1"), wStr("d"), wStr("s"))), ""},
        {"pairing result", msgFrame(1, 3567, seqOf(wStr("c1"), wStr("p1"), wInt(2), wInt(1), wStr("3:2"))),
         "dRec_JSGRPCnt_GRPVtRstIf(c1,p1,2,1,3:2)"},
        {"deleted", msgFrame(1, 3528, seqOf(wStr("r1"), wStr(""), wBool(true), wBool(false))),
         "dRec_JSGRPCnt_Del(r1,,T,F)"},
        {"stage", msgFrame(1, 3530, seqOf(wStr("r1"), wStr("s1"), wInt(2))), "dRec_JSGRPCnt_StgMng(r1,s1,2)"},
        {"pairings", msgFrame(1, 3532, seqOf(wStr("r1"), wStr("s1"), seqOf(groupPairing("p1")))),
         "dRec_JSGRPCnt_VtIfLst(r1,s1,{" + pair + "})"},
        {"pairings missing list", msgFrame(1, 3532, seqOf(wStr("r1"), wStr("s1"))), ""},
        {"member games", msgFrame(1, 3534, seqOf(wStr("c1"), wStr("p1"), seqOf())),
         "dRec_JsCtGrpVt_ClrUsVtInfo(c1,p1,{})"},
        {"pairing operation", msgFrame(1, 3536, seqOf(wStr("r1"), wStr("s1"), wInt(3), wStr("n"), seqOf(wStr("p1")))),
         "dRec_JSGRPCnt_VtIfOpe(r1,s1,3,n,{p1})"},
        {"branch game over", msgFrame(1, 3584, seqOf(wStr("r1"), wStr("c1"), wStr("p1"), wInt(2), wStr("B+5"))),
         "dRec_JSGRPCnt_VtIfChg(r1,c1,p1,2,B+5)"},
        // the message's grpid replaces the converter's; rounds carry the branch's id and name
        {"branch entries",
         msgFrame(
             1, 3538,
             seqOf(wInt(3), seqOf(seqOf(wStr("c1"), wInt(7), wStr("B"), wInt(6), wInt(2), seqOf(round(2, "g1")))))),
         "dRec_GrpCnt_JSCtInfo({<c1/7/B/6/2/3/{" + rnd + "}>})"},
        {"branch entries empty", msgFrame(1, 3538, seqOf(wInt(3), seqOf())), "dRec_GrpCnt_JSCtInfo({})"},
        {"branch entries without list", msgFrame(1, 3538, seqOf(wInt(3))), ""},
        {"history",
         msgFrame(
             1, 3540,
             seqOf(wInt(3), wInt(1), wInt(0), wInt(0), wInt(0), wInt(0), wInt(0), wInt(0), wInt(0), wInt(5),
                   seqOf(seqOf(wInt(7), wStr("B"), wStr("m"), wStr("M"), wInt(2), wInt(0), wInt(4), wInt(0), wInt(0),
                               wInt(0), wInt(0), wInt(0), wInt(0), wInt(0), wInt(0), wInt(0), wInt(0), wInt(9))))),
         "dRec_GrpCnt_HisInfo(<3/1/5/{<7/B/2/4/9>}>)"},
        {"history partial", msgFrame(1, 3540, seqOf(wInt(3), wInt(1))), "dRec_GrpCnt_HisInfo(<3/1/0/{}>)"},
        {"branch entered", msgFrame(1, 3544, seqOf(wStr("r1"), wStr("s1"), wInt(3), wInt(7))),
         "dRec_GrpCnt_AppJSPtp(r1,s1,3,7)"},
        {"members named", msgFrame(1, 3548, seqOf(wStr("r1"), wStr("s1"), wInt(3), wInt(7), seqOf(wStr("u1")))),
         "dRec_GrpCnt_AppUsVtp(r1,s1,3,7,{u1})"},
        {"ignored", msgFrame(1, 3542, seqOf(wInt(1))), ""},
        {"error create", msgFrame(1, 4525, seqOf(wInt(2))), "dRec_JSGrpCnt_CreateError(2)"},
        {"error delete", msgFrame(1, 4527, seqOf(wInt(2))), "dRec_JSGRPCnt_DelError(2)"},
        {"error stage", msgFrame(1, 4529, seqOf(wInt(2))), "dRec_JSGRPCnt_StgMngError(2)"},
        {"error pairings", msgFrame(1, 4531, seqOf(wInt(2))), "dRec_JSGRPCnt_VtIfLstError(2)"},
        {"error pairing operation", msgFrame(1, 4535, seqOf(wInt(2))), "dRec_JSGRPCnt_VtIfOpeError(2)"},
        {"error enter", msgFrame(1, 4543, seqOf(wInt(2))), "dRec_GrpCnt_AppJSPtpError(2)"},
        {"error name", msgFrame(1, 4547, seqOf(wInt(2))), "dRec_GrpCnt_AppUsVtpError(2)"},
    });
}

} // namespace
