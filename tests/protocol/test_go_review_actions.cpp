// Go game review: requests of the owner and of the user holding the power, review
// steps as they reach the main window, and the review state for a user entering.
#include "KQGoActionFixture.h"

namespace {

using namespace kqgo;
using L = QStringList;
using enum TKQSendResult;

// Room-and-rule: room 7, time 30/60/3, rule type 1, rule 2, 19 lines, handicap 0,
// 3 undos, estimate allowed, komi 6, black 1.
TKQSERObjectPtr roomAndRule()
{
    // Room, time group and play group form a single element of a review state. The room is
    // recorded apart from the rule, as the first argument of the call.
    return Q(I(7), Q(I(30), I(60), I(3)), Q(I(1), I(2), I(19), I(0), I(3), B(true), I(6), I(1)));
}
// The eleven values of both groups as recorded, plus two closing zeros that the message doesn't
// carry. It has to follow any change to the values in roomAndRule().
const char* const kRule = "<30/60/3/1/2/19/0/3/T/6/1/0/0>";

// A review state: room-and-rule, players, result, moves, users, owner, power, move index, more.
template <class... T>
QByteArray reviewState(qint32 op, qint32 stidx, TKQSERObjectPtr moves, T&&... more)
{
    // Twelve elements are common to both states, from the room and rule at 0 to the move index at
    // 11. Operation 1280 ends there; 1281 needs two more, the study stones and the study marks,
    // which callers pass as further arguments.
    auto s = seqOf(roomAndRule(), S("Bk"), I(20), S("Wt"), I(19), S("u2"), S("B+R"), std::move(moves),
                   Q(S("u2"), S("u3")), S("u2"), S("u3"), I(stidx));
    (s->append(std::forward<T>(more)), ...);
    return frameOf(1, op, std::move(s));
}
// Its values as recorded, the move index apart.
L stateCall(const char* name, const char* moves, const char* rest)
{
    // The recorded order isn't the message order: Bk, 20, Wt, 19 arrives in pairs but is recorded
    // as Bk,Wt,20,19. The rest starts with the move index, which changes from row to row and is
    // followed by the study lists for 1281.
    return L{QStringLiteral("%1(7,%2,Bk,Wt,20,19,u2,B+R,%3,{u2;u3},u2,u3,%4)")
                 .arg(QLatin1String(name), QLatin1String(kRule), QLatin1String(moves), QLatin1String(rest))};
}

TEST_F(KQGoActions, ReviewRequests)
{
    // Texts are checked for a minimum here, not an exact count: "7", "x" still begins a review and
    // the x is never sent. Stones and marks go out as a nested group after the room, so 7, 2, 3,
    // 16 becomes [7, [2, 3, 16]].
    checkSends({
        {"begin", 2301, {"7"}, Sent, frameOf(0, 1250, I(7))},
        {"begin, surplus unread", 2301, {"7", "x"}, Sent, frameOf(0, 1250, I(7))},
        {"begin without room", 2301, {}, NotSent, {}},
        {"begin bad room", 2301, {"7a"}, BadParameter, {}},
        {"end", 2302, {"7"}, Sent, frameOf(0, 1278, I(7))},
        {"back one", 2303, {"7"}, Sent, frameOf(0, 1252, I(7))},
        {"back five", 2304, {"7"}, Sent, frameOf(0, 1254, I(7))},
        {"to the start", 2305, {"7"}, Sent, frameOf(0, 1256, I(7))},
        {"forward one", 2306, {"7"}, Sent, frameOf(0, 1258, I(7))},
        {"forward five", 2307, {"7"}, Sent, frameOf(0, 1260, I(7))},
        {"jump", 2308, {"7", "42"}, Sent, frameOf(0, 1262, Q(I(7), I(42)))},
        {"jump, surplus unread", 2308, {"7", "42", "x"}, Sent, frameOf(0, 1262, Q(I(7), I(42)))},
        {"jump 1", 2308, {"7"}, NotSent, {}},
        {"study on", 2309, {"7"}, Sent, frameOf(0, 1264, I(7))},
        {"study off", 2310, {"7"}, Sent, frameOf(0, 1266, I(7))},
        {"study stone", 2311, {"7", "2", "3", "16"}, Sent, frameOf(0, 1268, Q(I(7), Q(I(2), I(3), I(16))))},
        {"study stone 3", 2311, {"7", "2", "3"}, NotSent, {}},
        {"study stone bad y", 2311, {"7", "2", "3", "q"}, BadParameter, {}},
        {"study mark", 2312, {"7", "AB", "3", "16"}, Sent, frameOf(0, 1270, Q(I(7), Q(S("AB"), I(3), I(16))))},
        {"study mark 3", 2312, {"7", "AB", "3"}, NotSent, {}},
        {"clear marks", 2313, {"7"}, Sent, frameOf(0, 1272, I(7))},
        {"give the power", 2314, {"7", "u3"}, Sent, frameOf(0, 1274, Q(I(7), S("u3")))},
        {"give the power 1", 2314, {"7"}, NotSent, {}},
        {"take the power back", 2315, {"7"}, Sent, frameOf(0, 1276, I(7))},
    });
}

// Steps come back under the next number, 1252 as 1253 and 1262 as 1263. The notice 1249 stands
// apart: it is accepted as type 0 and ignored as type 1, the reverse of the steps.
TEST_F(KQGoActions, ReviewSteps)
{
    // 1251 and 1279 end in the same call and differ only in its Boolean, T for begun and F for
    // ended. A study stone [7, [2, 3, 16]] is recorded as 7,3,16,2, the colour moving to the end.
    checkReceives({
        {"owner may review", frameOf(0, 1249, I(7)), L{"fupan_RecCanDiscuss(7)"}},
        {"owner may review, type 1", frameOf(1, 1249, I(7)), L{}},
        {"begun", frameOf(1, 1251, I(7)), L{"fupan_RecToDiscuss(7,T)"}},
        {"begun as sequence", frameOf(1, 1251, Q(I(7))), L{}},
        {"ended", frameOf(1, 1279, I(7)), L{"fupan_RecToDiscuss(7,F)"}},
        {"back one", frameOf(1, 1253, I(7)), L{"fupan_RecDSGoPres(7)"}},
        {"back five", frameOf(1, 1255, I(7)), L{"fupan_RecDSGoPres5(7)"}},
        {"to the start", frameOf(1, 1257, I(7)), L{"fupan_RecDSGoStart(7)"}},
        {"forward one", frameOf(1, 1259, I(7)), L{"fupan_RecDSGoNext(7)"}},
        {"forward five", frameOf(1, 1261, I(7)), L{"fupan_RecDSGoNext5(7)"}},
        {"forward five without body", frameOf(1, 1261, N()), L{}},
        {"jump", frameOf(1, 1263, Q(I(7), I(42))), L{"fupan_RecDSGoJump(7,42)"}},
        {"jump short", frameOf(1, 1263, Q(I(7))), L{}},
        {"study on", frameOf(1, 1265, I(7)), L{"fupan_RecDSToStudyPlay(7)"}},
        {"study off", frameOf(1, 1267, I(7)), L{"fupan_RecDSToStudyOnly(7)"}},
        {"study stone", frameOf(1, 1269, Q(I(7), Q(I(2), I(3), I(16)))), L{"fupan_RecDSAddStone(7,3,16,2)"}},
        {"study stone of two", frameOf(1, 1269, Q(I(7), Q(I(2), I(3)))), L{}},
        {"study mark keeps the first character", frameOf(1, 1271, Q(I(7), Q(S("AB"), I(3), I(16)))),
         L{"fupan_RecDSAddMark(7,3,16,A)"}},
        {"study mark, empty text", frameOf(1, 1271, Q(I(7), Q(S(""), I(3), I(16)))), L{}},
        {"clear marks", frameOf(1, 1273, I(7)), L{"fupan_RecDSClrMarks(7)"}},
        {"power given", frameOf(1, 1275, Q(I(7), S("u3"))), L{"fupan_RecToOwnDiscuss(7,u3)"}},
        {"power given short", frameOf(1, 1275, Q(I(7))), L{}},
        {"power back", frameOf(1, 1277, I(7)), L{"fupan_RecUsOwnerRecPower(7)"}},
    });
}

TEST_F(KQGoActions, ReviewStates)
{
    // A move index of -1 is valid and passed on unchanged. The row without time has all twelve
    // elements and is still dropped, because its first one is just [7]: the nested shape is
    // checked, not merely the count. For 1281, empty study lists are accepted, but leaving out the
    // marks drops the message.
    checkReceives({
        {"game's moves, at the start", reviewState(1280, -1, Q(Q(I(1), I(3), I(3)), Q(I(2), I(15), I(15)))),
         stateCall("dotrs_GoCrtLkOnGmRmRStdSng", "{<1/3/3>;<2/15/15>}", "-1")},
        {"game's moves, at move 10", reviewState(1280, 10, Q()), stateCall("dotrs_GoCrtLkOnGmRmRStdSng", "{}", "10")},
        {"game's moves, eleven values",
         frameOf(1, 1280,
                 Q(roomAndRule(), S("Bk"), I(20), S("Wt"), I(19), S("u2"), S("B+R"), Q(), Q(), S("u2"), S("u3"))),
         L{}},
        {"game's moves, rule without time",
         frameOf(1, 1280,
                 Q(Q(I(7)), S("Bk"), I(20), S("Wt"), I(19), S("u2"), S("B+R"), Q(), Q(), S("u2"), S("u3"), I(0))),
         L{}},
        {"game's moves, no body", frameOf(1, 1280, N()), L{}},
        {"study mode",
         reviewState(1281, 10, Q(Q(I(1), I(3), I(3))), Q(Q(I(2), I(4), I(4))),
                     Q(Q(S("AB"), I(5), I(6)), Q(S("x"), I(0), I(0)))),
         stateCall("dotrs_GoCrtLkOnGmRmRStdPly", "{<1/3/3>}", "10,{<2/4/4>},{<A/5/6/0>;<x/0/0/0>}")},
        {"study mode, empty study lists", reviewState(1281, -1, Q(), Q(), Q()),
         stateCall("dotrs_GoCrtLkOnGmRmRStdPly", "{}", "-1,{},{}")},
        {"study mode without marks", reviewState(1281, -1, Q(), Q()), L{}},
    });
}

} // namespace
