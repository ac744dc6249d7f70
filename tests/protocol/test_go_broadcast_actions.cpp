// Go broadcast rooms: requests of the commentator and the audience, room states,
// the relayed game and the commentator's board as they reach the Go bean.
#include "KQGoActionFixture.h"

namespace {

using namespace kqgo;
using L = QStringList;
using enum TKQSendResult;

// The game-state block (elements 0 to 14) of broadcast room 12 on relayed room 5.
std::unique_ptr<TKQGONETSERSequenceObject> gameState(qint32 status)
{
    // The status closes the block as element 14, so whatever a caller appends starts at element
    // 15. Note the order of the rooms: the relayed room 5 comes first, the broadcast room 12
    // second. The "6.5" travels as text, not as a number.
    return seqOf(I(5), I(12), S("Bk"), S("f1"), S("9d"), S("Wt"), S("f2"), S("8d"), S("Final"), I(3600), I(30), I(3),
                 S("6.5"), S("info"), I(status));
}
// name(the block's first 14 values as recorded,rest)
L call(const char* name, const char* rest)
{
    // The status is left to the rest argument because its place in the recorded call varies: it
    // comes straight after the block for 1121, but after the result text for 1157 and 1158. Both
    // placeholders are filled in one call, so a percent sign in the rest would not be expanded
    // again.
    return L{QStringLiteral("%1(5,12,Bk,f1,9d,Wt,f2,8d,Final,3600,30,3,6.5,info,%2)")
                 .arg(QLatin1String(name), QString::fromUtf8(rest))};
}

// The colour leads in the message. Inside a list it stays in front, as in <2/15/15>, but calls for
// a single stone take it last: stone(2, 15, 3) is recorded as 15,3,2.
TKQSERObjectPtr stone(qint32 col, qint32 x, qint32 y)
{
    return Q(I(col), I(x), I(y));
}
// A nested pair in the message, two plain arguments in the recorded call. A pair holding just one
// value makes the whole message be dropped, as the short clock row shows.
TKQSERObjectPtr clockPair(qint32 lftm, qint32 sct)
{
    return Q(I(lftm), I(sct));
}
// Five elements here become seven recorded fields: diagram(0, "D1") gives <0/D1//0/qp/mk/nt>, with
// an empty field and a 0 after the id. Operation 1150 fills that empty field with the author, u9
// in its row.
TKQSERObjectPtr diagram(qint32 stdidx, const char* id)
{
    return Q(I(stdidx), S(id), S("qp"), S("mk"), S("nt"));
}

// A room state: the block, then the further elements.
template <class... T>
QByteArray roomState(qint32 op, qint32 status, T&&... rest)
{
    // Each further argument becomes one element, and the comma fold appends them from left to
    // right, so the order at the call is the order in the message.
    auto s = gameState(status);
    (s->append(std::forward<T>(rest)), ...);
    // Ownership of the finished sequence passes to the frame, so s can't be used after this.
    return frameOf(1, op, std::move(s));
}

// 1158 with the given marks and result text.
QByteArray audienceRoom(TKQSERObjectPtr marks, TKQSERObjectPtr result)
{
    // Message order and recorded order differ: the result is the last element but the first
    // recorded argument after the block, and the clocks follow the diagrams here but precede them
    // in the call. The two stone lists hold different points, 9/9 and 10/10 against 3/3 and 15/15,
    // so that exchanging them would show up in the comparison.
    return roomState(1158, 1, S("cm1"), S("Commentator"), I(20), I(16), I(42), Q(stone(1, 9, 9), stone(2, 10, 10)),
                     std::move(marks), Q(S("u1"), S("u2")), Q(stone(1, 3, 3), stone(2, 15, 15)), Q(diagram(40, "D9")),
                     clockPair(3500, 3), clockPair(3400, 2), std::move(result));
}

// The three room states share the block and then go their own ways, which is why each has its own
// rows. Acceptance is all or nothing: one stone of two values, or one user id sent as a number,
// and no call is recorded, not even with the valid parts.
TEST_F(KQGoActions, BroadcastRoomStates)
{
    // An empty list is a valid value and recorded as {}, but an absent one drops the message. The
    // result text works alike: "" is accepted, an empty element in its place isn't. A mark [AB, 3,
    // 4] is recorded as <A/3/4/0>, gaining a trailing 0; a mark with an empty text has no first
    // character to give and takes the whole room state down with it.
    checkReceives({
        {"commentator room",
         roomState(1121, 2, Q(stone(1, 3, 3), stone(2, 15, 15)), clockPair(3500, 3), clockPair(3400, 2),
                   Q(diagram(0, "D1"))),
         call("dts_GOCrtVRBocRoom", "2,{<1/3/3>;<2/15/15>},3500,3,3400,2,{<0/D1//0/qp/mk/nt>}")},
        {"commentator room, empty lists", roomState(1121, 2, Q(), clockPair(3600, 3), clockPair(3400, 2), Q()),
         call("dts_GOCrtVRBocRoom", "2,{},3600,3,3400,2,{}")},
        {"commentator room, short clock", roomState(1121, 2, Q(), Q(I(3600)), clockPair(3400, 2), Q()), L{}},
        {"commentator room, stone of two",
         roomState(1121, 2, Q(stone(1, 3, 3), Q(I(2), I(15))), clockPair(3600, 3), clockPair(3400, 2), Q()), L{}},
        {"commentator room, no diagrams", roomState(1121, 2, Q(), clockPair(1, 1), clockPair(1, 1)), L{}},
        // Users before the moves; the result text after the clocks.
        {"commentator back",
         roomState(1157, 3, Q(S("u1"), S("u2")), Q(stone(1, 3, 3)), Q(diagram(1, "D1")), clockPair(3500, 3),
                   clockPair(3400, 2), S("B+R")),
         call("dts_GORspBocMngCnBoc", "B+R,3,{u1;u2},{<1/3/3>},3500,3,3400,2,{<1/D1//0/qp/mk/nt>}")},
        {"commentator back, empty lists",
         roomState(1157, 3, Q(), Q(), Q(), clockPair(3500, 3), clockPair(3400, 2), S("")),
         call("dts_GORspBocMngCnBoc", ",3,{},{},3500,3,3400,2,{}")},
        {"commentator back, a user id as number",
         roomState(1157, 3, Q(S("u1"), I(2)), Q(), Q(), clockPair(3500, 3), clockPair(3400, 2), S("")), L{}},
        {"commentator back, no result", roomState(1157, 3, Q(), Q(), Q(), clockPair(3500, 3), clockPair(3400, 2)), L{}},
        // Marks keep the first character of their text.
        {"audience room", audienceRoom(Q(Q(S("AB"), I(3), I(4)), Q(S("c"), I(0), I(18))), S("W+2.5")),
         call("dts_GOCrtVRBocLkOnRoom", "W+2.5,1,cm1,Commentator,20,16,42,{<1/9/9>;<2/10/10>},{<A/3/4/0>;<c/0/18/0>},"
                                        "{u1;u2},{<1/3/3>;<2/15/15>},3500,3,3400,2,{<40/D9//0/qp/mk/nt>}")},
        {"audience room, no marks", audienceRoom(Q(), S("")),
         call("dts_GOCrtVRBocLkOnRoom", ",1,cm1,Commentator,20,16,42,{<1/9/9>;<2/10/10>},{},{u1;u2},"
                                        "{<1/3/3>;<2/15/15>},3500,3,3400,2,{<40/D9//0/qp/mk/nt>}")},
        {"audience room, empty mark text", audienceRoom(Q(Q(S(""), I(3), I(4))), S("")), L{}},
        {"audience room, result missing", audienceRoom(Q(), N()), L{}},
        {"room state of another type", frameOf(0, 1121, gameState(2)), L{}},
    });
}

// The commentator's actions return under the next number: a mark leaves as 1131 and arrives as
// 1132, a jump leaves as 1147 and arrives as 1148. The rows that expect a call all use message
// type 1; type 0 with a valid body is ignored.
TEST_F(KQGoActions, BroadcastGameAndCommentatorBoard)
{
    // 1122 carries the block without the relayed room and the status, so 13 elements. Operations
    // with just a room take a bare integer, and 1123 drops [12] as a sequence. The move needs its
    // stone nested: [12, [2, 15, 3], [3500, 3], [3400, 2]] is recorded as 12,15,3,2,3500,3,3400,2,
    // while the same values laid flat are dropped.
    checkReceives({
        {"information",
         frameOf(1, 1122,
                 Q(I(12), S("Bk"), S("f1"), S("9d"), S("Wt"), S("f2"), S("8d"), S("Final"), I(3600), I(30), I(3),
                   S("6.5"), S("info"))),
         L{"dts_GORspBOCGmInfoChange(12,Bk,f1,9d,Wt,f2,8d,Final,3600,30,3,6.5,info)"}},
        {"information short",
         frameOf(1, 1122,
                 Q(I(12), S("Bk"), S("f1"), S("9d"), S("Wt"), S("f2"), S("8d"), S("Final"), I(3600), I(30), I(3),
                   S("6.5"))),
         L{}},
        {"start", frameOf(1, 1123, I(12)), L{"dts_GORspBOCGmStart(12)"}},
        {"start as sequence", frameOf(1, 1123, Q(I(12))), L{}},
        {"move", frameOf(1, 1124, Q(I(12), stone(2, 15, 3), clockPair(3500, 3), clockPair(3400, 2))),
         L{"dts_GORspBOCGoStep(12,15,3,2,3500,3,3400,2)"}},
        {"move, white clock missing", frameOf(1, 1124, Q(I(12), stone(2, 15, 3), clockPair(3500, 3))), L{}},
        {"move, flat stone", frameOf(1, 1124, Q(I(12), I(2), I(15), I(3), clockPair(3500, 3), clockPair(3400, 2))),
         L{}},
        {"undo", frameOf(1, 1125, I(12)), L{"dts_GORspBOCRegtOne(12)"}},
        {"pass", frameOf(1, 1126, I(12)), L{"dts_GORspBOCPassOne(12)"}},
        {"pass without body", frameOf(1, 1126, N()), L{}},
        {"over", frameOf(1, 1152, Q(I(12), S("B+R"), S("info"))), L{"dts_GORspBocGmOver(12,B+R,info)"}},
        {"over short", frameOf(1, 1152, Q(I(12), S("B+R"))), L{}},
        {"mode", frameOf(1, 1128, Q(I(12), I(16), I(42))), L{"dts_GORspBOCMngChgSts(12,16,42)"}},
        {"mode short", frameOf(1, 1128, Q(I(12), I(16))), L{}},
        {"board stone", frameOf(1, 1130, Q(I(12), stone(1, 4, 5))), L{"dts_GORspBOCMngGoStep(12,4,5,1)"}},
        {"board stone of two", frameOf(1, 1130, Q(I(12), Q(I(1), I(4)))), L{}},
        {"board mark keeps the first character", frameOf(1, 1132, Q(I(12), Q(S("AB"), I(4), I(5)))),
         L{"dts_GORspBOCMngAddMark(12,4,5,A)"}},
        {"board mark, empty text", frameOf(1, 1132, Q(I(12), Q(S(""), I(4), I(5)))), L{}},
        {"clear marks", frameOf(1, 1134, I(12)), L{"dts_GORspBOCMngClrMark(12)"}},
        {"back one", frameOf(1, 1136, Q(I(12), I(77))), L{"dts_GORspBOCMngBkOne(12,77)"}},
        {"back five", frameOf(1, 1138, Q(I(12), I(72))), L{"dts_GORspBOCMngBk5(12,72)"}},
        {"to the start", frameOf(1, 1140, I(12)), L{"dts_GORspBOCMngBkSt(12)"}},
        {"forward one", frameOf(1, 1142, Q(I(12), I(78))), L{"dts_GORspBOCMngGNOne(12,78)"}},
        {"forward five", frameOf(1, 1144, Q(I(12), I(83))), L{"dts_GORspBOCMngGN5(12,83)"}},
        {"to the end", frameOf(1, 1146, Q(I(12), I(211))), L{"dts_GORspBOCMngGNLst(12,211)"}},
        {"jump", frameOf(1, 1148, Q(I(12), I(100))), L{"dts_GORspBOCMngJump(12,100)"}},
        {"jump short", frameOf(1, 1148, Q(I(12))), L{}},
        // The received diagram carries its id and its author, the id first.
        {"diagram", frameOf(1, 1150, Q(I(12), I(30), S("D7"), S("u9"), S("qp"), S("mk"), S("look"))),
         L{"dts_GORspBOCMngScmDgm(12,<30/D7/u9/0/qp/mk/look>)"}},
        {"diagram without note", frameOf(1, 1150, Q(I(12), I(30), S("D7"), S("u9"), S("qp"), S("mk"))), L{}},
        {"paused", frameOf(1, 1154, I(12)), L{"dts_GORspBOCMngMtExtRm(12)"}},
        {"over, commentator left", frameOf(1, 1156, I(12)), L{"dts_GORspBOCMngDelExtRm(12)"}},
        {"commentator back in the audience room", frameOf(1, 1159, Q(I(12), S("cm1"))),
         L{"dts_GORspBOCMngCnBocLkOn(12,cm1)"}},
        {"commentator back, short", frameOf(1, 1159, Q(I(12))), L{}},
        {"start of another type", frameOf(0, 1123, I(12)), L{}},
    });
}

TEST_F(KQGoActions, BroadcastRequests)
{
    // [I 12, [I 1, I 3, I 15]] as bytes: the stone nests its colour and point.
    const QByteArray boardStone =
        hexBytes("0000004F 30 0000004A 02 00000004 00000000 30 00000009 02 00000004 00000469"
                 " 30 00000029 02 00000004 0000000C 30 0000001B 02 00000004 00000001 02 00000004 00000003"
                 " 02 00000004 0000000F 05 00000000");
    // Numbers are passed on as given: stepping back one with "39" sends 39, so the caller works
    // out the target. Too few texts give NotSent, while enough texts with a non-number, such as
    // "five" or "c", give BadParameter. A mark leaves with its full text "AB" and is cut to one
    // character on receipt. Surplus texts aren't handled uniformly: 2022 ignores a fifth text,
    // 2035 refuses a third.
    checkSends({
        {"create",
         2020,
         {"5", "0", "Round 3", "1", "pw"},
         Sent,
         frameOf(0, 1120, Q(I(5), B(false), S("Round 3"), B(true), S("pw")))},
        {"create 4", 2020, {"5", "0", "Round 3", "1"}, NotSent, {}},
        {"create bad room", 2020, {"five", "0", "Round 3", "1", "pw"}, BadParameter, {}},
        {"mode", 2021, {"12", "15", "40"}, Sent, frameOf(0, 1127, Q(I(12), I(15), I(40)))},
        {"mode 2", 2021, {"12", "15"}, NotSent, {}},
        {"board stone", 2022, {"12", "1", "3", "15"}, Sent, boardStone},
        {"board stone, surplus unread", 2022, {"12", "1", "3", "15", "x"}, Sent, boardStone},
        {"board stone 3", 2022, {"12", "1", "3"}, NotSent, {}},
        {"board stone bad x", 2022, {"12", "1", "c", "15"}, BadParameter, {}},
        {"board mark", 2023, {"12", "AB", "3", "4"}, Sent, frameOf(0, 1131, Q(I(12), Q(S("AB"), I(3), I(4))))},
        {"board mark 3", 2023, {"12", "AB", "3"}, NotSent, {}},
        {"clear marks", 2024, {"12"}, Sent, frameOf(0, 1133, I(12))},
        {"clear marks without room", 2024, {}, NotSent, {}},
        {"back one", 2025, {"12", "39"}, Sent, frameOf(0, 1135, Q(I(12), I(39)))},
        {"back five", 2026, {"12", "34"}, Sent, frameOf(0, 1137, Q(I(12), I(34)))},
        {"to the start", 2027, {"12"}, Sent, frameOf(0, 1139, I(12))},
        {"forward one", 2028, {"12", "1"}, Sent, frameOf(0, 1141, Q(I(12), I(1)))},
        {"forward five", 2029, {"12", "6"}, Sent, frameOf(0, 1143, Q(I(12), I(6)))},
        {"to the end", 2030, {"12", "211"}, Sent, frameOf(0, 1145, Q(I(12), I(211)))},
        {"jump", 2031, {"12", "100"}, Sent, frameOf(0, 1147, Q(I(12), I(100)))},
        {"jump 1", 2031, {"12"}, NotSent, {}},
        // The diagram goes out with its author and without an id.
        {"diagram",
         2032,
         {"12", "30", "u1", "qp", "mk", "nt"},
         Sent,
         frameOf(0, 1149, Q(I(12), I(30), S("u1"), S("qp"), S("mk"), S("nt")))},
        {"diagram 5", 2032, {"12", "30", "u1", "qp", "mk"}, NotSent, {}},
        {"pause", 2033, {"5", "12"}, Sent, frameOf(0, 1153, Q(I(5), I(12)))},
        {"end the broadcast", 2034, {"5", "12"}, Sent, frameOf(0, 1155, Q(I(5), I(12)))},
        {"audience leaves", 2035, {"5", "13"}, Sent, frameOf(0, 1160, Q(I(5), I(13)))},
        {"audience leaves 3", 2035, {"5", "13", "1"}, NotSent, {}},
        {"unused leave", 2036, {"12", "13"}, Sent, frameOf(0, 1326, Q(I(12), I(13)))},
    });
}

} // namespace
