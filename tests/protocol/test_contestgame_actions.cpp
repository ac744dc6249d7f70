// Contest-game actions: flow and Go play; requests, receptions and dropped bodies.
#include "KQRecordedActions.h"

namespace {

using ContestGameActions = KQContestActions;

// The 31 leading values of a room state, then the stones and the users.
std::unique_ptr<TKQGONETSERSequenceObject> roomState(TKQSERObjectPtr stones, TKQSERObjectPtr users)
{
    auto s = seqOf(wInt(9), wStr("c1"), wStr("g1"), wStr("u1"), wStr("Ann"), wInt(5), wInt(1500), wStr("u2"),
                   wStr("Bob"), wInt(4), wInt(1400), wBool(true), wBool(false), wBool(true), wInt(600), wInt(580),
                   wInt(3), wInt(2), wInt(0), wInt(1), wInt(0), wInt(1), wInt(2), wInt(1), wInt(0), wStr(""),
                   wBool(false), wInt(600), wInt(0), wInt(30), wInt(3));
    s->append(std::move(stones));
    s->append(std::move(users));
    return s;
}
const QString kRoomHead = "9,c1,g1,u1,Ann,5,1500,u2,Bob,4,1400,T,F,T,600,580,3,2,0,1,0,1,2,1,0,,F,600,0,30,3";

TEST_F(ContestGameActions, Requests)
{
    checkSent({
        // [I 9, I 3]
        {"verdict draw",
         3700,
         {"9", "3"},
         hexBytes("00000038 30 00000033 02 00000004 00000000 30 00000009 02 00000004 00001392"
                  " 30 00000012 02 00000004 00000009 02 00000004 00000003 05 00000000")},
        {"verdict short", 3700, {"9"}, {}},
        {"guess", 3710, {"9", "1", "0"}, reqFrame(5003, seqOf(wInt(9), wBool(true), wBool(false)))},
        {"move",
         3720,
         {"9", "580", "3", "1", "3", "15"},
         reqFrame(5101, seqOf(wInt(9), wStr("me01"), wInt(580), wInt(3), seqOf(wInt(1), wInt(3), wInt(15))))},
        {"move from five texts", 3720, {"9", "580", "3", "1", "3"}, {}},
        {"move bad point", 3720, {"9", "580", "3", "1", "c", "15"}, {}},
        {"counting request", 3721, {"9"}, reqFrame(5103, wInt(9))},
        {"counting request without room", 3721, {}, {}},
        {"counting answer no", 3722, {"9", "0"}, reqFrame(5105, seqOf(wInt(9), wBool(false)))},
        {"counting answer other text", 3722, {"9", "no"}, reqFrame(5105, seqOf(wInt(9), wBool(true)))},
        {"dead stone", 3723, {"9", "2", "4", "5"}, reqFrame(5107, seqOf(wInt(9), seqOf(wInt(2), wInt(4), wInt(5))))},
        {"dead stone short", 3723, {"9", "2", "4"}, {}},
        {"seki stone", 3724, {"9", "1", "4", "6"}, reqFrame(5109, seqOf(wInt(9), seqOf(wInt(1), wInt(4), wInt(6))))},
        {"marking over", 3725, {"9"}, reqFrame(5111, wInt(9))},
        {"result", 3726, {"9", "u1", "3.5"}, reqFrame(5113, seqOf(wInt(9), wStr("u1"), wStr("3.5")))},
        {"result agreed", 3727, {"9", "u1", "3.5"}, reqFrame(5115, seqOf(wInt(9), wStr("u1"), wStr("3.5")))},
        {"go on", 3728, {"9"}, reqFrame(5116, wInt(9))},
        {"resign", 3729, {"9"}, reqFrame(5118, wInt(9))},
        {"time out", 3730, {"9"}, reqFrame(5119, wInt(9))},
        {"draw offer", 3731, {"9"}, reqFrame(5123, wInt(9))},
        {"draw answer", 3732, {"9", "1"}, reqFrame(5125, seqOf(wInt(9), wBool(true)))},
        {"draw answer long", 3732, {"9", "1", "x"}, {}},
    });
}

TEST_F(ContestGameActions, Receptions)
{
    checkReceived({
        {"ready", replyFrame(5001, seqOf(wInt(9), wInt(30), wBool(true))), "dRec_ZRGm_GmReady(9,30,T)"},
        {"ready short", replyFrame(5001, seqOf(wInt(9), wInt(30))), ""},
        {"guess", replyFrame(5002, seqOf(wInt(9), wBool(false))), "dRec_ZRGm_GmGusFst(9,F)"},
        {"start",
         replyFrame(5004, seqOf(wInt(9), wStr("g1"), wStr("u1"), wBool(false), wInt(600), wInt(0), wInt(30), wInt(3))),
         "dRec_ZRGm_GmStart(9,g1,u1,F,600,0,30,3)"},
        {"not started",
         replyFrame(5005, seqOf(wInt(9), wStr("c1"), wStr("g1"), wStr("u1"), wStr("Ann"), wInt(5), wInt(1500),
                                wStr("u2"), wStr("Bob"), wInt(4), wInt(1400), wInt(20), wBool(false), wBool(true),
                                seqOf(wStr("u1"), wStr("u2"), wStr("u3")))),
         "dRec_ZRGm_GmRmNotSt(9,c1,g1,u1,Ann,5,1500,u2,Bob,4,1400,20,F,T,{u1;u2;u3})"},
        {"not started without users",
         replyFrame(5005, seqOf(wInt(9), wStr("c1"), wStr("g1"), wStr("u1"), wStr("Ann"), wInt(5), wInt(1500),
                                wStr("u2"), wStr("Bob"), wInt(4), wInt(1400), wInt(20), wBool(false), wBool(true))),
         ""},
        {"room state",
         replyFrame(5100, roomState(seqOf(seqOf(wInt(1), wInt(3), wInt(3)), seqOf(wInt(2), wInt(15), wInt(15))),
                                    seqOf(wStr("u1"), wStr("w9")))),
         "dts_GoZRGm_CmStRm(" + kRoomHead + ",{<1/3/3>;<2/15/15>},{u1;w9})"},
        {"room state empty", replyFrame(5100, roomState(seqOf(), seqOf())),
         "dts_GoZRGm_CmStRm(" + kRoomHead + ",{},{})"},
        {"room state, short stone", replyFrame(5100, roomState(seqOf(seqOf(wInt(1), wInt(3))), seqOf())), ""},
        {"room state without users",
         replyFrame(5100,
                    [] {
                        auto s = roomState(seqOf(), seqOf());
                        s->the_value.pop_back();
                        return s;
                    }()),
         ""},
        {"move", replyFrame(5102, seqOf(wInt(9), wStr("u2"), wInt(570), wInt(3), seqOf(wInt(2), wInt(4), wInt(16)))),
         "dts_GoZRGm_RecGoStone(9,u2,4,16,2,570,3)"},
        {"move without point",
         replyFrame(5102, seqOf(wInt(9), wStr("u2"), wInt(570), wInt(3), seqOf(wInt(2), wInt(4)))), ""},
        {"counting request", replyFrame(5104, seqOf(wInt(9), wStr("u2"))), "dts_GoZRGm_RecCalcReq(9,u2)"},
        {"counting answer", replyFrame(5106, seqOf(wInt(9), wStr("u2"), wBool(true))), "dts_GoZRGm_RecCalcRsp(9,T,u2)"},
        {"dead stone", replyFrame(5108, seqOf(wInt(9), seqOf(wInt(2), wInt(4), wInt(5)))),
         "dts_GoZRGm_RecCalcDdStn(9,4,5,2)"},
        {"seki stone", replyFrame(5110, seqOf(wInt(9), seqOf(wInt(1), wInt(4), wInt(6)))),
         "dts_GoZRGm_RecCalcDBAlive(9,4,6,1)"},
        {"seki stone flat", replyFrame(5110, seqOf(wInt(9), wInt(1), wInt(4), wInt(6))), ""},
        {"marking over", replyFrame(5112, seqOf(wInt(9), wStr("u2"))), "dts_GoZRGm_RecCalOver(9,u2)"},
        {"result", replyFrame(5114, seqOf(wInt(9), wStr("u1"), wStr("3.5"))), "dts_GoZRGm_RecResult(9,u1,3.5)"},
        {"go on", replyFrame(5117, seqOf(wInt(9), wStr("u2"))), "dts_GoZRGm_RecGmCtn(9,u2)"},
        {"game over", replyFrame(5121, seqOf(wInt(9), wStr("u1"), wStr("R"))), "dts_GoZRGm_RecGameOver(9,u1,R)"},
        {"come back",
         replyFrame(5122, seqOf(wInt(9), wStr("u2"), wBool(false), wBool(true), wInt(500), wInt(400), wInt(3), wInt(2),
                                wInt(1), wInt(2), wInt(1))),
         "dts_GoZRGm_RecGmUsComBack(9,u2,F,T,500,400,3,2,1,2,1)"},
        {"draw offer", replyFrame(5124, seqOf(wInt(9), wStr("u2"))), "dts_GoZRGm_RecStdOff(9,u2)"},
        {"draw answer", replyFrame(5126, seqOf(wInt(9), wStr("u2"), wBool(false))), "dts_GoZRGm_RecRspStdOff(9,u2,F)"},
        {"draw answer, flag a number", replyFrame(5126, seqOf(wInt(9), wStr("u2"), wInt(0))), ""},
        {"move as type 0",
         msgFrame(0, 5102, seqOf(wInt(9), wStr("u2"), wInt(570), wInt(3), seqOf(wInt(2), wInt(4), wInt(16)))), ""},
    });
}

} // namespace
