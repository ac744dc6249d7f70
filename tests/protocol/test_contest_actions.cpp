// Score-contest, statistics and personal-league actions.
#include "KQRecordedActions.h"

namespace {

using ContestActions = KQCommunityActions;

TKQSERObjectPtr game(const char* id)
{
    return seqOf(wStr(id), wInt(40), wStr("a"), wStr("A"), wInt(1), wInt(86), wInt(0), wStr("b"), wStr("B"), wInt(2),
                 wInt(86), wInt(0), wBool(true), wInt(1), wInt(0), wStr(""));
}

TKQSERObjectPtr pairing(const char* id)
{
    return seqOf(wStr(id), wStr("a"), wStr("A"), wInt(3), wInt(100), wStr("b"), wStr("B"), wInt(4), wInt(200),
                 wBool(false), wInt(2), wInt(1), wStr("W+R"), wStr("x"));
}

TKQSERObjectPtr subContest(const char* id)
{
    return seqOf(wStr(id), wBool(true), wStr("all"), wInt(16), wInt(2), wInt(3), wBool(true), wBool(false), wBool(true),
                 seqOf(pairing("v1")));
}

TEST_F(ContestActions, ScoreContestRequests)
{
    checkSent({
        {"initial score", 2640, {"1", "2", "3"}, reqFrame(3500, seqOf(wInt(1), wInt(2), wInt(3)))},
        {"switch", 3684, {"2"}, reqFrame(3599, wInt(2))},
        {"register", 3673, {"me01", "0", "5"}, reqFrame(3551, seqOf(wStr("me01"), wInt(0), wInt(5)))},
        {"register short", 3673, {"me01", "0"}, {}},
        {"cancel", 3674, {"me01", "0"}, reqFrame(3553, seqOf(wStr("me01"), wInt(0)))},
        {"branch without members", 3676, {"3", "7"}, reqFrame(3571, seqOf(wInt(3), wInt(7), seqOf()))},
        {"branch",
         3676,
         {"3", "7", "u1", "u2"},
         reqFrame(3571, seqOf(wInt(3), wInt(7), seqOf(wStr("u1"), wStr("u2"))))},
        {"branch bad group", 3676, {"g", "7"}, {}},
        {"branch cancel", 3677, {"3", "7"}, reqFrame(3573, seqOf(wInt(3), wInt(7)))},
        {"score info", 3675, {"x"}, {}},
    });
}

TEST_F(ContestActions, ScoreContestReceptions)
{
    const QString g1 = "<g1/40/a/A/1/86/0/b/B/2/86/0/T/1/0//c1/1/>";
    const QString g3 = "<g3/40/a/A/1/86/0/b/B/2/86/0/T/1/0//c1/3/>";
    checkReceived({
        {"initial score", msgFrame(1, 3501, seqOf(wStr("u1"), wInt(10), wInt(20), wInt(30))),
         "dRec_IniScoreUs(u1,10,20,30)"},
        {"initial score error", msgFrame(1, 4500, seqOf(wInt(4))), "dRec_IniScoreUs_Error(4)"},
        {"statistics", msgFrame(1, 3601, seqOf(seqOf(wInt(1), wInt(5), wInt(64)), seqOf(wInt(2), wInt(0), wInt(8)))),
         "rec_RgsStcInfo({<1/5/64>;<2/0/8>})"},
        {"statistic", msgFrame(1, 3602, seqOf(wInt(1), wInt(6), wInt(64))), "rec_RgsStcInfo(<1/6/64>)"},
        {"switch", msgFrame(1, 3600, wBool(true)), "dRec_ScrCnt_Active(T)"},
        {"switch in a sequence", msgFrame(1, 3600, seqOf(wBool(true))), ""},
        {"registered",
         msgFrame(1, 3552,
                  seqOf(wInt(0), wInt(3), wStr("100"), wStr("1"), wStr("2"), wStr("9223372036854775807"), wBool(true),
                        wInt(1), wInt(2), wInt(3), wInt(4), wInt(33))),
         "dRec_ScrCnt_AppPtp(0,3,100,1,2,9223372036854775807,T,1,2,3,4,33)"},
        {"register error", msgFrame(1, 4551, seqOf(wInt(0), wInt(8005))), "dRec_ScrCnt_AppPtpError(0,8005)"},
        {"cancelled", msgFrame(1, 3554, seqOf(wInt(0), wInt(3), wStr("100"), wStr("1"), wStr("2"), wStr("3"))),
         "dRec_ScrCnt_Cancel(0,3,100,1,2,3)"},
        {"cancel error", msgFrame(1, 4553, seqOf(wInt(0), wInt(8006))), "dRec_ScrCnt_CancelError(0,8006)"},
        {"new round", msgFrame(1, 3555, seqOf(wStr("c1"), wInt(2), seqOf(game("g1")), seqOf(), seqOf(game("g3")))),
         "dRec_ScrCnt_NewPsCnt(c1,2,{" + g1 + "},{},{" + g3 + "})"},
        {"new round without third list", msgFrame(1, 3555, seqOf(wStr("c1"), wInt(2), seqOf(game("g1")), seqOf())),
         "dRec_ScrCnt_NewPsCnt(c1,2,{},{},{})"},
        {"round over ten",
         msgFrame(1, 3556,
                  seqOf(wStr("c1"), wInt(1), wBool(false), wBool(true), wInt(4), wInt(3), wStr("50"), wStr("1"),
                        wStr("2"), wStr("3"))),
         "dRec_ScrCnt_StgOver(c1,1,F,T,4,3,50,1,2,3,0)"},
        {"round over eleven",
         msgFrame(1, 3556,
                  seqOf(wStr("c1"), wInt(1), wBool(true), wBool(true), wInt(4), wInt(3), wStr("50"), wStr("1"),
                        wStr("2"), wStr("3"), wInt(7))),
         "dRec_ScrCnt_StgOver(c1,1,T,T,4,3,50,1,2,3,7)"},
        {"round over nine",
         msgFrame(
             1, 3556,
             seqOf(wStr("c1"), wInt(1), wBool(true), wBool(true), wInt(4), wInt(3), wStr("50"), wStr("1"), wStr("2"))),
         ""},
        {"game status", msgFrame(1, 3557, seqOf(wStr("c1"), wStr("g1"), wInt(2), wInt(1), wStr("B+R"))),
         "dRec_CntNm_CngGmStsChange(c1,g1,2,1,B+R)"},
        {"all over", msgFrame(1, 3560, wStr("c1")), "dRec_PsScrCnt_Over(c1)"},
        {"branch registered",
         msgFrame(1, 3572, seqOf(wInt(7), wInt(3), wStr("500"), wStr("9500"), seqOf(wStr("u1"), wStr("u2")), wInt(12))),
         "dRec_GrpCnt_AppScrCt(7,3,500,9500,{u1;u2},12)"},
        {"branch register error", msgFrame(1, 4571, seqOf(wInt(9))), "dRec_GrpCnt_AppScrCtError(9)"},
        {"branch cancelled", msgFrame(1, 3574, seqOf(wInt(7), wInt(3), wStr("500"), wStr("10000"))),
         "dRec_GrpCnt_CnlScrCt(7,3,500,10000)"},
        {"branch cancel error", msgFrame(1, 4573, seqOf(wInt(9))), "dRec_GrpCnt_CnlScrCtError(9)"},
        {"group round",
         msgFrame(1, 3575,
                  seqOf(wStr("c2"), wInt(1), wBool(true),
                        seqOf(seqOf(wStr("p1"), wInt(3), wStr("G"), wInt(7), wStr("B"), wInt(4), wStr("H"), wInt(8),
                                    wStr("C"), wInt(0), seqOf(game("g5")))),
                        seqOf())),
         "dRec_GrpScrCnt_NewCt(c2,1,T,{<p1/3/4/8/0/{<g5/40/a/A/1/86/0/b/B/2/86/0/T/1/0///0/>}>},{})"},
        {"branch won six", msgFrame(1, 3576, seqOf(wStr("c2"), wInt(7), wInt(1), wInt(3), wStr("900"), wStr("9900"))),
         "dRec_GrpScrCnt_CtSfWin(c2,7,1,3,900,9900,0)"},
        {"branch won seven",
         msgFrame(1, 3576, seqOf(wStr("c2"), wInt(7), wInt(1), wInt(3), wStr("900"), wStr("9900"), wInt(5))),
         "dRec_GrpScrCnt_CtSfWin(c2,7,1,3,900,9900,5)"},
        {"score info ignored", msgFrame(1, 3559, seqOf(wInt(1))), ""},
    });
}

TEST_F(ContestActions, LeagueRequests)
{
    checkSent({
        {"create", 3650, {"0", "note"}, reqFrame(3503, seqOf(wInt(0), wStr("note")))},
        {"delete league",
         3651,
         {"r1", "", "0", "1"},
         reqFrame(3505, seqOf(wStr("r1"), wStr(""), wBool(false), wBool(true)))},
        {"stage", 3652, {"r1", "s1", "4"}, reqFrame(3507, seqOf(wStr("r1"), wStr("s1"), wInt(4)))},
        {"games on", 3653, {"r1", "s1", "1"}, reqFrame(3509, seqOf(wStr("r1"), wStr("s1"), wInt(1)))},
        {"texts",
         3654,
         {"r1", "s1", "a", "b", "c"},
         reqFrame(3511, seqOf(wStr("r1"), wStr("s1"), wStr("a"), wStr("b"), wStr("c")))},
        {"pairings", 3655, {"r1", "s1"}, reqFrame(3513, seqOf(wStr("r1"), wStr("s1")))},
        {"pairing operation",
         3656,
         {"r1", "s1", "2", "n", "v1", "v2"},
         reqFrame(3515, seqOf(wStr("r1"), wStr("s1"), wInt(2), wStr("n"), seqOf(wStr("v1"), wStr("v2"))))},
        {"pairing operation without entries",
         3656,
         {"r1", "s1", "2", "n"},
         reqFrame(3515, seqOf(wStr("r1"), wStr("s1"), wInt(2), wStr("n"), seqOf()))},
        {"pairing operation bad code", 3656, {"r1", "s1", "x", "n"}, {}},
        {"pairing operation short", 3656, {"r1", "s1", "2"}, {}},
        {"participations", 3657, {"1", "u1"}, reqFrame(3517, seqOf(wBool(true), wStr("u1")))},
        {"participation", 3682, {"0", "Ann", "r1"}, reqFrame(3595, seqOf(wBool(false), wStr("Ann"), wStr("r1")))},
        {"register", 3658, {"r1"}, reqFrame(3519, wStr("r1"))},
        {"ready", 3659, {"g1"}, reqFrame(3521, wStr("g1"))},
        {"not ready", 3660, {"g1"}, reqFrame(3523, wStr("g1"))},
    });
}

TEST_F(ContestActions, LeagueReceptions)
{
    const QString pair = "<v1/0/a/A/0/3/100/b/B/0/4/200/F/2/1/W+R/x>";
    const QString sub = "<s1/T/all//F/16/2/3/T/F/T/r1///0/0///0/F/F/0/0/F/F/{" + pair + "}/{}/{}>";
    checkReceived({
        {"league",
         msgFrame(1, 3561, seqOf(wStr("r1"), wStr("desc"), wStr("stage"), wBool(false), seqOf(subContest("s1")))),
         "dRec_JSPSCnt_InfoLst(<r1/F/desc/stage/F/0/0/0/F/F/F////0/0///0/F/F/0/0/F/F/{}/{}/{}>,{" + sub + "})"},
        {"league without sub-contests",
         msgFrame(1, 3561, seqOf(wStr("r1"), wStr("d"), wStr("s"), wBool(true), seqOf())),
         "dRec_JSPSCnt_InfoLst(<r1/F/d/s/T/0/0/0/F/F/F////0/0///0/F/F/0/0/F/F/{}/{}/{}>,{})"},
        {"league short", msgFrame(1, 3561, seqOf(wStr("r1"), wStr("d"), wStr("s"), wBool(true))), ""},
        {"deleted", msgFrame(1, 3506, seqOf(wStr("r1"), wStr(""), wBool(false), wBool(true))),
         "dRec_JSPSCnt_Del(r1,,F,T)"},
        {"stage", msgFrame(1, 3508, seqOf(wStr("r1"), wStr("s1"), wInt(4))), "dRec_JSPSCnt_StgMng(r1,s1,4)"},
        {"games", msgFrame(1, 3510, seqOf(wStr("r1"), wStr("s1"), wInt(0))), "dRec_JSPSCnt_GMActive(r1,s1,0)"},
        {"texts", msgFrame(1, 3512, seqOf(wStr("r1"), wStr("s1"), wStr("a"), wStr("b"), wStr("c"))),
         "dRec_JSCnt_UpdInfo(r1,s1,a,b,c)"},
        {"pairings", msgFrame(1, 3514, seqOf(wStr("r1"), wStr("s1"), seqOf(pairing("v1")))),
         "dRec_JSPSCnt_VtIfLst(r1,s1,{" + pair + "})"},
        {"pairing operation", msgFrame(1, 3516, seqOf(wStr("r1"), wStr("s1"), wInt(2), wStr("n"), seqOf(wStr("v1")))),
         "dRec_JSPSCnt_VtIfOpe(r1,s1,2,n,{v1})"},
        {"participations",
         msgFrame(
             1, 3518,
             seqOf(wStr("u1"), wStr("Ann"),
                   seqOf(seqOf(wStr("r1"), wStr("s1"), wStr("u1"), wStr("Ann"), wInt(900), wInt(1), wInt(2), wInt(3),
                               wInt(4), wInt(5), wInt(6), wInt(7), wInt(8), wBool(true), wInt(2), pairing("v1"))))),
         "dRec_JSCnt_UsPtpInfo(u1,Ann,{<r1/s1/u1/Ann/900/T/2/" + pair + ">})"},
        {"participation", msgFrame(1, 3596, seqOf(wStr("u1"), wStr("Ann"), seqOf(wStr("r1"), wStr("s1")))),
         "dRec_JSCnt_UpdUsPtpInfo(u1,Ann,<r1/s1///0/F/0/</0///0/0/0///0/0/0/F/0/0//>>)"},
        {"registered", msgFrame(1, 3520, seqOf(wStr("r1"), wStr("s1"))), "dRec_JSPSCnt_AppPt(r1,s1)"},
        {"ready", msgFrame(1, 3522, wStr("g1")), "dRec_JSPSCnt_RdyGm(g1)"},
        {"not ready", msgFrame(1, 3524, wStr("g1")), "dRec_JSPSCnt_CnclRdyGm(g1)"},
        {"new games", msgFrame(1, 3562, seqOf(game("g1"))),
         "dRec_JSPSCnt_NewCntGame({<g1/40/a/A/1/86/0/b/B/2/86/0/T/1/0///0/>})"},
        {"games over", msgFrame(1, 3563, seqOf(wStr("r1"), wStr("s1"), wBool(true), seqOf(wStr("g1"), wStr("g2")))),
         "dRec_JSPSCnt_CntGmDel(r1,s1,T,{g1;g2})"},
        {"error create", msgFrame(1, 4503, seqOf(wInt(1))), "dRec_JSPSCnt_CreateError(1)"},
        {"error delete", msgFrame(1, 4505, seqOf(wInt(1))), "dRec_JSPSCnt_DelError(1)"},
        {"error stage", msgFrame(1, 4507, seqOf(wInt(1))), "dRec_JSPSCnt_StgMngError(1)"},
        {"error games", msgFrame(1, 4509, seqOf(wInt(1))), "dRec_JSPSCnt_GMActiveError(1)"},
        {"error texts", msgFrame(1, 4511, seqOf(wInt(1))), "dRec_JSCnt_UpdInfoError(1)"},
        {"error pairings", msgFrame(1, 4513, seqOf(wInt(1))), "dRec_JSPSCnt_VtIfLstError(1)"},
        {"error pairing operation", msgFrame(1, 4515, seqOf(wInt(1))), "dRec_JSPSCnt_VtIfOpeError(1)"},
        {"error participations", msgFrame(1, 4517, seqOf(wInt(1))), "dRec_JSCnt_UsPtpInfoError(1)"},
        {"error register", msgFrame(1, 4519, seqOf(wStr("r1"), wInt(1))), "dRec_JSPSCnt_AppPtError(r1,1)"},
        {"error ready", msgFrame(1, 4521, seqOf(wStr("g1"), wInt(1))), "dRec_JSPSCnt_RdyGmError(g1,1)"},
        {"error not ready", msgFrame(1, 4523, seqOf(wStr("g1"), wInt(1))), "dRec_JSPSCnt_CnclRdyGmError(g1,1)"},
        {"error not ready bare", msgFrame(1, 4523, wInt(1)), ""},
    });
}

} // namespace
