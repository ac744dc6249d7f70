// Go game request and arrangement, play and counting actions.
#include "KQGoActionFixture.h"

namespace {

using namespace kqgo;

// An arrangement [I roomid, [time group], [play group]].
TKQSERObjectPtr arrangement(qint32 room, bool orbit = true)
{
    // Readers depend on this nesting: the room, three time values, then eight play values with
    // orbit as the sixth. A received body with two time values instead of three ends in
    // opt_Error(602,1001).
    return Q(I(room), Q(I(30), I(60), I(3)), Q(I(10), I(1), I(19), I(0), I(2), B(orbit), I(7), I(1)));
}
// The same arrangement as flat texts: index 0 is the room, 1 to 3 the time group, 4 to 11 the play
// group, with the Boolean at 9. The length of twelve matters too, because action 1006 picks its
// message by the number of texts.
const QStringList kArrangeTexts{"7", "30", "60", "3", "10", "1", "19", "0", "2", "1", "7", "1"};
// A received arrangement as recorded: the eleven values of both groups, the Boolean as T, then two
// zeros that the message doesn't carry. The room stays outside, so the rows for rooms 7 and 8 can
// share this text.
const char* const kRule = "<30/60/3/10/1/19/0/2/T/7/1/0/0>";

TEST_F(KQGoActions, GameRequestRequests)
{
    QStringList wordFalse = kArrangeTexts;
    // Index 9 is the Boolean of the play group. The word is expected to go out as true, just as
    // "no" does in the undo answer, while "0" goes out as false there.
    wordFalse[9] = "false";
    // Action 1006 serves several messages. Twelve texts become proposal 601. A thirteenth text "2"
    // moves from the end to the front, giving reply 602 with [2, arrangement]. Two texts starting
    // with 0 or 1 become [0, 7] or [1, 7], but code 2 without an arrangement isn't sent. Surplus
    // texts are treated per action: 1004 ignores a third one, 1008 refuses it.
    checkSends({
        {"request", 1003, {"u2"}, Sent, frameOf(0, 3, S("u2"))},
        {"answer", 1004, {"0", "u2", "x"}, Sent, frameOf(1, 4, Q(I(0), S("u2")))},
        {"nothing", 1003, {}, NotSent, {}},
        {"game type", 1008, {"2", "u2"}, Sent, frameOf(0, 6, Q(I(2), S("u2")))},
        {"game type long", 1008, {"2", "u2", "x"}, NotSent, {}},
        {"ready", 1020, {"0", "1"}, Sent, frameOf(0, 20, Q(I(0), I(1)))},
        {"proposal", 1006, kArrangeTexts, Sent, frameOf(0, 601, arrangement(7))},
        {"proposal with false word", 1006, wordFalse, Sent, frameOf(0, 601, arrangement(7, true))},
        {"counter-proposal", 1006, kArrangeTexts + QStringList{"2"}, Sent, frameOf(1, 602, Q(I(2), arrangement(7)))},
        {"accept", 1006, {"0", "7"}, Sent, frameOf(1, 602, Q(I(0), I(7)))},
        {"refuse", 1006, {"1", "7"}, Sent, frameOf(1, 602, Q(I(1), I(7)))},
        {"two texts, code 2", 1006, {"2", "7"}, NotSent, {}},
        {"three texts", 1006, {"0", "7", "x"}, NotSent, {}},
        {"eleven texts", 1006, kArrangeTexts.mid(1), NotSent, {}},
        {"start", 1007, {"7", "u2"}, Sent, frameOf(0, 605, Q(I(7), S("u2")))},
        {"start short", 1007, {"7"}, NotSent, {}},
        {"own room", 1411, {"come", "1", "pw"}, Sent, frameOf(0, 903, Q(S("come"), B(true), S("pw")))},
        {"own room short", 1411, {"come", "0"}, NotSent, {}},
        {"challenger", 1412, {"7", "u3"}, Sent, frameOf(0, 910, Q(I(7), S("u3")))},
    });
}

// Operation numbers cross over between the directions: a request leaves as 3 and arrives as 4, its
// answer leaves as 4 and arrives as 3, and a proposal leaves as 601 and arrives as 602.
TEST_F(KQGoActions, GameRequestReceived)
{
    // The concatenations below need a QString operand, since two plain character literals can't be
    // joined with +.
    const QString rule = QString::fromLatin1(kRule);
    // An empty list means that nothing may be recorded. A malformed 601 or 602 reports opt_Error
    // with the operation and 1001, whereas a short 3 or 107, a wrong message type or answer code 5
    // leaves no trace. In 601 the code decides how the second element is read: a room after 0 or
    // 1, an arrangement after 2, so [2, 8] is an error.
    checkReceives({
        {"request", frameOf(0, 4, S("u2")), L{"dotrs_RecGMApply(u2)"}},
        {"answer", frameOf(1, 3, Q(I(0), S("u2"), B(true))), L{"dotrs_RecGMResponse(0,u2,T)"}},
        {"answer short", frameOf(1, 3, Q(I(0), S("u2"))), L{}},
        {"full tab there", frameOf(1, 10, S("u2")), L{"dts_RecUsCNotRspGmAppByRmOvFw(u2)"}},
        {"full tab here", frameOf(1, 11, Q(S("u2"), I(1))), L{"dts_RecRmOvFwByGmApp(u2,1)"}},
        {"ready count", frameOf(1, 21, Q(I(1), I(40))), L{"dRec_GmRdy_UsCount(1,40)"}},
        {"ready counts", frameOf(1, 22, Q(I(4), I(5), I(6))), L{"dRec_GmRdy_UsCount(4,5,6)"}},
        {"reward", frameOf(1, 40, Q(I(7), I(1), I(30), I(2))), L{"dRec_NmGmRwdInfo(7,1,30,2)"}},
        {"room opened", frameOf(2, 107, Q(I(7), I(2), S("u1"), S("u2"))), L{"dotrs_CrtGameRoom(7,2,u1,u2)"}},
        {"room opened two values", frameOf(2, 107, Q(I(7), I(2))), L{}},
        {"room opened three values", frameOf(2, 107, Q(I(7), I(2), S("u1"))), L{}},
        {"proposal", frameOf(0, 602, arrangement(7)), L{"dotrs_ShowGmReqDlg(7," + rule + ")"}},
        {"proposal short", frameOf(0, 602, Q(I(7), Q(I(30), I(60), I(3)))), L{"opt_Error(602,1001)"}},
        {"proposal short time group", frameOf(0, 602, Q(I(7), Q(I(30), I(60)), Q(I(1)))), L{"opt_Error(602,1001)"}},
        {"proposal as reply", frameOf(1, 602, arrangement(7)), L{}},
        {"accepted", frameOf(1, 601, Q(I(0), I(7))), L{"dotrs_GMPlayOK(7)"}},
        {"refused", frameOf(1, 601, Q(I(1), I(7))), L{"dotrs_GMPlayCancel(7)"}},
        {"counter-proposal", frameOf(1, 601, Q(I(2), arrangement(8))), L{"dotrs_ShowGmReqDlg(8," + rule + ")"}},
        {"counter-proposal not an arrangement", frameOf(1, 601, Q(I(2), I(8))), L{"opt_Error(601,1001)"}},
        {"answer code 5", frameOf(1, 601, Q(I(5), I(8))), L{}},
        {"answer short", frameOf(1, 601, Q(I(0))), L{"opt_Error(601,1001)"}},
        {"answer as request", frameOf(0, 601, Q(I(0), I(7))), L{}},
        {"begin", frameOf(0, 606, Q(I(7), S("u2"))), L{"dotrs_GMBegin(7,u2,T)"}},
        {"own room", frameOf(1, 913, I(9)), L{"dotrs_CrtGameRoom(9)"}},
        {"challenger", frameOf(1, 920, Q(I(9), I(3))), L{"dotrs_SetGmRmChallanger(9,3)"}},
    });
}

// A move is reordered on its way out: texts 7, 2, 3, 15, 1200, 3 become [7, u1, 1200, 3, [2, 3,
// 15]]. No text supplies u1; the sender's side adds it, as it does for a pass.
TEST_F(KQGoActions, PlayRequests)
{
    // 1102 and 1203 choose by the number of texts: one sends the request, two the answer as type
    // 1, three nothing. "12o0" gives Bad rather than NotSent, because there are enough texts but
    // one isn't a number.
    checkSends({
        {"move",
         1100,
         {"7", "2", "3", "15", "1200", "3"},
         Sent,
         frameOf(0, 701, Q(I(7), S("u1"), I(1200), I(3), Q(I(2), I(3), I(15))))},
        {"move, seven texts",
         1100,
         {"7", "2", "3", "15", "1200", "3", "x"},
         Sent,
         frameOf(0, 701, Q(I(7), S("u1"), I(1200), I(3), Q(I(2), I(3), I(15))))},
        {"move short", 1100, {"7", "2", "3", "15", "1200"}, NotSent, {}},
        {"move bad", 1100, {"7", "2", "3", "15", "12o0", "3"}, Bad, {}},
        {"pass", 1101, {"7", "600", "2"}, Sent, frameOf(0, 704, Q(I(7), S("u1"), I(600), I(2)))},
        {"pass short", 1101, {"7", "600"}, NotSent, {}},
        {"undo request", 1102, {"7"}, Sent, frameOf(0, 702, I(7))},
        {"undo answer", 1102, {"7", "no"}, Sent, frameOf(1, 703, Q(I(7), B(true)))},
        {"undo refused", 1102, {"7", "0"}, Sent, frameOf(1, 703, Q(I(7), B(false)))},
        {"undo three", 1102, {"7", "0", "1"}, NotSent, {}},
        {"undo none", 1102, {}, NotSent, {}},
        {"draw offer", 1203, {"7"}, Sent, frameOf(0, 708, I(7))},
        {"draw answer", 1203, {"7", "1"}, Sent, frameOf(1, 709, Q(I(7), B(true)))},
        {"draw three", 1203, {"7", "1", "1"}, NotSent, {}},
        {"resign", 1201, {"7"}, Sent, frameOf(0, 706, I(7))},
        {"resign none", 1201, {}, NotSent, {}},
        {"time out", 1202, {"7"}, Sent, frameOf(0, 712, I(7))},
        {"count request", 1301, {"7"}, Sent, frameOf(0, 801, I(7))},
        {"count answer", 1301, {"7", "0", "x"}, Sent, frameOf(0, 802, Q(I(7), B(false)))},
        {"dead", 1303, {"7", "2", "3", "15"}, Sent, frameOf(0, 803, Q(I(7), Q(I(2), I(3), I(15))))},
        {"dead short", 1303, {"7", "2", "3"}, NotSent, {}},
        {"shared", 1310, {"7", "1", "4", "4"}, Sent, frameOf(0, 808, Q(I(7), Q(I(1), I(4), I(4))))},
        {"marking over", 1304, {"7"}, Sent, frameOf(0, 804, I(7))},
        {"result", 1305, {"7", "u2", "3.5"}, Sent, frameOf(0, 805, Q(I(7), S("u2"), S("3.5")))},
        {"result short", 1305, {"7", "u2"}, NotSent, {}},
        {"agree", 1306, {"7"}, Sent, frameOf(0, 806, I(7))},
        {"continue", 1302, {"7"}, Sent, frameOf(0, 807, I(7))},
    });
}

TEST_F(KQGoActions, PlayReceived)
{
    // A point arrives as [2, 3, 15] and is recorded as 3,15,2. The kind of body counts as well as
    // its length: 706 takes a bare integer and drops a sequence, and 802 reports an error when
    // short but silently drops an integer in the Boolean's place.
    checkReceives({
        {"move", frameOf(0, 701, Q(I(7), S("u2"), I(1200), I(3), Q(I(2), I(3), I(15)))),
         L{"dotrs_PlayGoStone(u2,7,3,15,2,1200,3)"}},
        {"move short point", frameOf(0, 701, Q(I(7), S("u2"), I(1200), I(3), Q(I(2), I(3)))), L{}},
        {"pass", frameOf(0, 704, Q(I(7), S("u2"), I(600), I(2))), L{"dotrs_PlayPassOne(u2,7,600,2)"}},
        {"pass short", frameOf(0, 704, Q(I(7), S("u2"), I(600))), L{}},
        {"undo request", frameOf(0, 702, I(7)), L{"dotrs_GMRegRequest(7)"}},
        {"undo request as reply", frameOf(1, 702, I(7)), L{}},
        {"undo answer", frameOf(1, 703, Q(I(7), B(false))), L{"dotrs_GMRegResponse(7,F)"}},
        {"draw offer", frameOf(0, 708, I(7)), L{"dotrs_GMStdOffRequest(7)"}},
        {"draw answer", frameOf(1, 709, Q(I(7), B(true))), L{"dotrs_GMStdOffResponse(7,T)"}},
        {"resigned", frameOf(0, 706, I(7)), L{"dotrs_GMSurrend(7)"}},
        {"resigned wrong kind", frameOf(0, 706, Q(I(7))), L{}},
        {"time out", frameOf(0, 712, I(7)), L{"dotrs_GMTimeFlow(7)"}},
        {"count request", frameOf(0, 801, I(7)), L{"dotrs_GMAPPCalcReq(7)"}},
        {"count answer", frameOf(0, 802, Q(I(7), B(true))), L{"dotrs_GMAPPCalcRsp(7,T)"}},
        {"count answer short", frameOf(0, 802, Q(I(7))), L{"opt_Error(802,1001)"}},
        {"count answer wrong kind", frameOf(0, 802, Q(I(7), I(1))), L{}},
        {"count answer as reply", frameOf(1, 802, Q(I(7), B(true))), L{}},
        {"dead", frameOf(0, 803, Q(I(7), Q(I(2), I(3), I(15)))), L{"dotrs_GMCalcDeadStone(7,3,15,2)"}},
        {"shared", frameOf(0, 808, Q(I(7), Q(I(1), I(4), I(5)))), L{"dotrs_GMCalcDBAlive(7,4,5,1)"}},
        {"shared short", frameOf(0, 808, Q(I(7), Q(I(1), I(4)))), L{}},
        {"marking over", frameOf(0, 804, I(7)), L{"dotrs_GMCalOVERReq(7)"}},
        {"result", frameOf(0, 805, Q(I(7), S("u2"), S("0"))), L{"dotrs_GMCalResultReq(7,u2,0)"}},
        {"result short", frameOf(0, 805, Q(I(7), S("u2"))), L{"opt_Error(805,1001)"}},
        {"agreed", frameOf(0, 806, I(7)), L{"dotrs_GMCalAgreeRst(7)"}},
        {"continue", frameOf(0, 807, I(7)), L{"dotrs_GMContinue(7)"}},
    });
}

} // namespace
