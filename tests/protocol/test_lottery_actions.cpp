// Lottery and reward room actions: requests, receptions and dropped bodies.
#include "KQRecordedActions.h"

namespace {

using LotteryActions = KQContestActions;

// Checks the lottery and reward room messages: which parameters produce a request frame, and which
// reply bodies reach a receiver with which arguments. Each row gives one expected frame or one
// recorded call, and an empty value means that nothing was sent or called. The stones built here
// fill the prize and own lists of the lottery replies.
TKQSERObjectPtr stones(qint32 type, const char* count)
{
    // The count travels as text, so 9000000000, which does not fit in 32 bits, arrives unchanged.
    return seqOf(wInt(type), wStr(count));
}

TEST_F(LotteryActions, Requests)
{
    // Buying takes exactly three parameters, so both two and four send nothing, while the time
    // reward uses its first and passes over the rest. A count such as "ten" also sends nothing;
    // this table does not tell a bad number from a missing one. The "buy" row spells out its whole
    // frame in bytes, so it also catches a change in the encoding itself, which rows built with
    // reqFrame could miss.
    checkSent({
        // [I 5, I 2, I 10]
        {"buy",
         1820,
         {"5", "2", "10"},
         hexBytes("00000041 30 0000003C 02 00000004 00000000 30 00000009 02 00000004 000000D3"
                  " 30 0000001B 02 00000004 00000005 02 00000004 00000002 02 00000004 0000000A 05 00000000")},
        {"buy short", 1820, {"5", "2"}, {}},
        {"buy long", 1820, {"5", "2", "10", "1"}, {}},
        {"buy bad count", 1820, {"5", "2", "ten"}, {}},
        {"open box", 1821, {"6"}, reqFrame(219, wInt(6))},
        {"open box without room", 1821, {}, {}},
        {"time reward", 1845, {"3600", "x"}, reqFrame(240, wInt(3600))},
        {"time reward without time", 1845, {}, {}},
    });
}

TEST_F(LotteryActions, Receptions)
{
    // Bodies are taken whole or not at all: one stone entry without its count, or one reward entry
    // with three of its four values, drops the entire message. Empty lists are valid and arrive as
    // {}, but a missing list is not. Kinds must match too. Money sent as an integer is refused,
    // and 217 wants a bare room number, not a Sequence holding one. The last row repeats a valid
    // body of 241 under type 0 and expects no call, since the message type is matched along with
    // the operation.
    checkReceived({
        {"enter lottery room",
         replyFrame(210, seqOf(wInt(5), wInt(3), wBool(true), wInt(2), wInt(40), seqOf(wStr("u1"), wStr("u2")),
                               seqOf(stones(1, "120"), stones(2, "9000000000")), seqOf(stones(1, "3")))),
         "dRec_CmInLotteryRm(5,3,T,2,40,{u1;u2},{<1/120>;<2/9000000000>},{<1/3>})"},
        {"enter lottery room, all empty",
         replyFrame(210, seqOf(wInt(5), wInt(3), wBool(false), wInt(0), wInt(0), seqOf(), seqOf(), seqOf())),
         "dRec_CmInLotteryRm(5,3,F,0,0,{},{},{})"},
        {"enter lottery room, short stone entry",
         replyFrame(210,
                    seqOf(wInt(5), wInt(3), wBool(false), wInt(0), wInt(0), seqOf(), seqOf(seqOf(wInt(1))), seqOf())),
         ""},
        {"enter lottery room, own list missing",
         replyFrame(210, seqOf(wInt(5), wInt(3), wBool(false), wInt(0), wInt(0), seqOf(), seqOf())), ""},
        {"bought", replyFrame(212, seqOf(wInt(5), wInt(2), wInt(10), wStr("9000000000"), wStr("20"), wStr("30"))),
         "dRec_BuyLottery(5,2,10,9000000000,20,30)"},
        {"bought, money as number", replyFrame(212, seqOf(wInt(5), wInt(2), wInt(10), wInt(1), wStr("20"), wStr("30"))),
         ""},
        {"buy refused", replyFrame(213, seqOf(wInt(5), wInt(7))), "dRec_BuyLottery_Error(5,7)"},
        {"room changed", replyFrame(214, seqOf(wInt(5), wBool(false), seqOf(stones(3, "1")))),
         "dRec_LotRmChged(5,F,{<3/1>})"},
        {"own prize", replyFrame(215, seqOf(wInt(5), wInt(3), wInt(2), wInt(500), wStr("1"), wStr("2"), wStr("3"))),
         "dRec_LotSelfRwd(5,3,2,500,1,2,3)"},
        {"own prize short", replyFrame(215, seqOf(wInt(5), wInt(3), wInt(2), wInt(500), wStr("1"), wStr("2"))), ""},
        {"stage over", replyFrame(216, seqOf(wInt(5), wInt(3), wInt(2), wInt(60), seqOf(stones(2, "7")))),
         "dRec_LotStgOver(5,3,2,60,{<2/7>})"},
        {"lottery room gone", replyFrame(217, wInt(5)), "dRec_LotRmDel(5)"},
        {"lottery room gone, in a Sequence", replyFrame(217, seqOf(wInt(5))), ""},
        {"enter reward room",
         replyFrame(218, seqOf(wInt(6), wInt(1), wInt(20), wInt(12), seqOf(wStr("u1")),
                               seqOf(seqOf(wInt(86), wInt(12), wStr("Ann"), wInt(3))))),
         "dRec_CmInReWardRm(6,1,20,12,{u1},{<86/12/Ann/3>})"},
        {"enter reward room, short reward entry",
         replyFrame(
             218, seqOf(wInt(6), wInt(1), wInt(20), wInt(12), seqOf(), seqOf(seqOf(wInt(86), wInt(12), wStr("Ann"))))),
         ""},
        {"box opened", replyFrame(220, seqOf(wInt(6), wInt(1), wInt(50), wStr("1"), wStr("2"), wStr("3"))),
         "dRec_OpenBox(6,1,50,1,2,3)"},
        {"box refused", replyFrame(221, seqOf(wInt(6), wInt(4))), "dRec_OpenBox_Error(6,4)"},
        {"reward room changed",
         replyFrame(222, seqOf(wInt(6), wInt(1), wInt(11), wInt(86), wInt(12), wStr("Ann"), wInt(4))),
         "dRec_RewardRmChged(6,1,11,86,12,Ann,4)"},
        {"reward room gone", replyFrame(224, wInt(6)), "dRec_RewardRmDel(6)"},
        {"new boxes", replyFrame(225, seqOf(wInt(6), wInt(2), wInt(20))), "dRec_RewardRmNewOpen(6,2,20)"},
        {"time reward", replyFrame(241, seqOf(wInt(3600), wInt(10), wStr("1"), wStr("2"), wStr("3"))),
         "dRec_RWOVTMCT(3600,10,1,2,3)"},
        {"time reward, type 0", msgFrame(0, 241, seqOf(wInt(3600), wInt(10), wStr("1"), wStr("2"), wStr("3"))), ""},
    });
}

} // namespace
