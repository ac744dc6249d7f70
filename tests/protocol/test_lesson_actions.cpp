// Go lesson rooms, lesson controls and voice.
#include "KQGoActionFixture.h"

namespace {

using namespace kqgo;

// Checks the lesson room protocol in both directions with the KQGoActions tables: requests for
// room commands, hand and microphone switches and voice, then the frames that come back and the
// receiver calls they cause. The stones, marks and users built here stand inside the larger
// room-state bodies, and kStones and kMarks hold the recorded form of the first two. A builder and
// its constant therefore have to be changed together, or the room-state rows fail.
TKQSERObjectPtr stones()
{
    return Q(Q(I(1), I(3), I(3)), Q(I(2), I(16), I(3)));
}
TKQSERObjectPtr marks()
{
    // The text has two letters, but the recorded mark keeps just the first: "AB" at 4, 5 becomes
    // <A/4/5/0>.
    return Q(Q(S("AB"), I(4), I(5)));
}
TKQSERObjectPtr users()
{
    return Q(S("t1"), S("u2"));
}
// Values keep their wire order here, whereas the call for a single stone moves the first value to
// the end: body [1, 3, 15] in room 4 is recorded as (4,3,15,1).
const QString kStones = "{<1/3/3>;<2/16/3>}";
// The final 0 does not come from the body, which has three values per mark.
const QString kMarks = "{<A/4/5/0>}";

TEST_F(KQGoActions, LessonRequests)
{
    // In the rows from 1501 to 1515 the operation is the action number less 500, so 1510 sends
    // 1010. A command with one value sends it bare, while more values go in a Sequence; a stone or
    // mark is a further Sequence inside that one, after the room number. The texts "1" and "0"
    // become booleans where the body has a flag, but stay integers elsewhere. The microphone
    // request takes exactly two parameters, so a third one stops it, and a mark with "x" as a
    // coordinate is Bad.
    checkSends({
        {"create", 1501, {"class", "1", "0", ""}, Sent, frameOf(0, 1001, Q(S("class"), B(true), B(false), S("")))},
        {"create short", 1501, {"class", "1", "0"}, NotSent, {}},
        {"stone", 1502, {"4", "1", "3", "3"}, Sent, frameOf(0, 1002, Q(I(4), Q(I(1), I(3), I(3))))},
        {"stone short", 1502, {"4", "1", "3"}, NotSent, {}},
        {"mark", 1503, {"4", "A", "3", "3"}, Sent, frameOf(0, 1003, Q(I(4), Q(S("A"), I(3), I(3))))},
        {"mark bad point", 1503, {"4", "A", "x", "3"}, Bad, {}},
        {"clear marks", 1504, {"4"}, Sent, frameOf(0, 1004, I(4))},
        {"clear marks none", 1504, {}, NotSent, {}},
        {"back", 1505, {"4"}, Sent, frameOf(0, 1005, I(4))},
        {"back 5", 1506, {"4"}, Sent, frameOf(0, 1006, I(4))},
        {"start", 1507, {"4"}, Sent, frameOf(0, 1007, I(4))},
        {"next", 1508, {"4"}, Sent, frameOf(0, 1008, I(4))},
        {"next 5", 1509, {"4"}, Sent, frameOf(0, 1009, I(4))},
        {"jump", 1510, {"4", "37"}, Sent, frameOf(0, 1010, Q(I(4), I(37)))},
        {"jump short", 1510, {"4"}, NotSent, {}},
        {"resize", 1511, {"4", "13"}, Sent, frameOf(0, 1011, Q(I(4), I(13)))},
        {"load", 1512, {"4", "0", "12", "(;SZ[19])"}, Sent, frameOf(0, 1012, Q(I(4), B(false), I(12), S("(;SZ[19])")))},
        {"study", 1513, {"4"}, Sent, frameOf(0, 1013, I(4))},
        {"end study", 1514, {"4"}, Sent, frameOf(0, 1014, I(4))},
        {"clear", 1515, {"4", "19"}, Sent, frameOf(0, 1015, Q(I(4), I(19)))},
        {"microphone", 200, {"4", "u2"}, Sent, frameOf(0, 500, Q(I(4), S("u2")))},
        {"microphone three", 200, {"4", "u2", "x"}, NotSent, {}},
        {"microphone back", 201, {"4"}, Sent, frameOf(0, 501, I(4))},
        {"microphone back none", 201, {}, NotSent, {}},
        {"diagrams off", 202, {"12", "0"}, Sent, frameOf(0, 503, Q(I(12), B(false)))},
        {"hands on", 203, {"12", "1"}, Sent, frameOf(0, 505, Q(I(12), B(true)))},
        {"hand up", 204, {"12", "1"}, Sent, frameOf(0, 507, Q(I(12), B(true)))},
        {"hand short", 204, {"12"}, NotSent, {}},
        {"voice by UDP", 111, {"12", "1"}, Sent, frameOf(0, 61, Q(I(12), B(true)))},
        {"voice list form", 110, {"12", "data"}, Sent, frameOf(0, 60, Q(I(12), S("data")))},
    });
}

TEST_F(KQGoActions, LessonReceived)
{
    // The length is given because the third byte is zero: without it the array would end after two
    // bytes. These bytes are not valid UTF-8 either, so a detour through text would change the
    // recorded fffe0080.
    const QByteArray voice("\xff\xfe\x00\x80", 4);
    // A received body can differ from the request of the same operation. Load is sent with four
    // values but read with two, and clear is sent as [4, 19] but read as a bare room number, so
    // the request's own body makes no call. Five operations, 1020 to 1023 and 1025, end in
    // dotrs_CrtStudyLookOnRM with different arguments, so the operation decides how the values are
    // read. One short stone drops the whole room state, not just that stone, and 1026 with 13 of
    // its 14 values is dropped too. A mark with empty text has no first letter and makes no call.
    checkReceives({
        {"created", frameOf(1, 1024, Q(I(4), B(true))), L{"dotrs_CrtSchoolRoom(4,T)"}},
        {"stone", frameOf(0, 1002, Q(I(4), Q(I(1), I(3), I(15)))), L{"dotrs_SclLkOnRmGoStone(4,3,15,1)"}},
        {"mark", frameOf(0, 1003, Q(I(4), Q(S("AB"), I(3), I(15)))), L{"dotrs_SclLkOnRmGoMark(4,3,15,A)"}},
        {"mark empty text", frameOf(0, 1003, Q(I(4), Q(S(""), I(3), I(15)))), L{}},
        {"clear marks", frameOf(0, 1004, I(4)), L{"dotrs_SclLkOnRmClrMark(4)"}},
        {"back", frameOf(0, 1005, I(4)), L{"dotrs_SclLkOnRmGoPres(4)"}},
        {"back 5", frameOf(0, 1006, I(4)), L{"dotrs_SclLkOnRmGoPres5(4)"}},
        {"start", frameOf(0, 1007, I(4)), L{"dotrs_SclLkOnRmGoStart(4)"}},
        {"next", frameOf(0, 1008, I(4)), L{"dotrs_SclLkOnRmGoNext(4)"}},
        {"next 5", frameOf(0, 1009, I(4)), L{"dotrs_SclLkOnRmGoNext5(4)"}},
        {"jump", frameOf(0, 1010, Q(I(4), I(37))), L{"dotrs_SclLkOnRmGoJump(4,37)"}},
        {"resize", frameOf(0, 1011, Q(I(4), I(13))), L{"dotrs_SclLkOnRmRBdSz(4,13)"}},
        {"load", frameOf(0, 1012, Q(I(4), S("(;)"))), L{"dotrs_SclLkOnRmLoadSGF(4,(;))"}},
        {"study", frameOf(0, 1013, I(4)), L{"dotrs_SclLkOnRmBgPlay(4)"}},
        {"end study", frameOf(0, 1014, I(4)), L{"dotrs_SclLkOnRmEndPlay(4)"}},
        {"clear", frameOf(0, 1015, I(4)), L{"dotrs_SclLkOnRmClrSGF(4)"}},
        {"clear as a request body", frameOf(0, 1015, Q(I(4), I(19))), L{}},
        {"pupil came", frameOf(1, 1016, Q(I(4), S("u2"), I(5000))), L{"dotrs_CmUserToSCLRM(4,u2,5000)"}},
        {"record", frameOf(1, 1021, Q(I(4), B(true), S("(;)"), S("t1"), I(5000), users(), I(-1))),
         L{"dotrs_CrtStudyLookOnRM(4,T,(;),t1,5000,{t1;u2},-1)"}},
        {"record and board",
         frameOf(1, 1022, Q(I(4), B(true), S("(;)"), S("t1"), I(5000), users(), I(8), stones(), marks())),
         L{"dotrs_CrtStudyLookOnRM(4,T,(;),t1,5000,{t1;u2},8," + kStones + "," + kMarks + ")"}},
        {"board", frameOf(1, 1020, Q(I(4), B(false), I(19), S("t1"), I(5000), users(), stones(), Q())),
         L{"dotrs_CrtStudyLookOnRM(4,F,19,t1,5000,{t1;u2}," + kStones + ",{})"}},
        {"board and study",
         frameOf(1, 1023,
                 Q(I(4), B(false), I(19), S("t1"), I(5000), users(), stones(), Q(Q(I(2), I(0), I(0))), marks(), Q())),
         L{"dotrs_CrtStudyLookOnRM(4,F,19,t1,5000,{t1;u2}," + kStones + ",{<2/0/0>}," + kMarks + ",{})"}},
        {"board, short stone", frameOf(1, 1020, Q(I(4), B(false), I(19), S("t1"), I(5000), users(), Q(Q(I(1))), Q())),
         L{}},
        {"full state",
         frameOf(1, 1025,
                 Q(I(4), B(true), S("t1"), S("Teach"), I(19), S("u2"), I(120), B(true), B(false), I(1), S("(;)"), I(3),
                   users(), Q(S("u2")), stones(), marks(), Q(), Q())),
         L{"dotrs_CrtStudyLookOnRM(4,T,t1,Teach,19,u2,120,T,F,1,(;),3,{t1;u2},{u2}," + kStones + "," + kMarks +
           ",{},{})"}},
        {"own room again",
         frameOf(1, 1026,
                 Q(I(4), B(true), I(19), B(true), B(true), I(2), S("(;)"), I(-1), users(), Q(), Q(), Q(), stones(),
                   marks())),
         L{"dotrs_CrtSchoolRoom(4,T,19,T,T,2,(;),-1,{t1;u2},{},{},{}," + kStones + "," + kMarks + ")"}},
        {"own room again, short",
         frameOf(1, 1026,
                 Q(I(4), B(true), I(19), B(true), B(true), I(2), S("(;)"), I(-1), users(), Q(), Q(), Q(), stones())),
         L{}},
        {"microphone", frameOf(1, 502, Q(I(4), S("u2"), I(1))), L{"doRsp_Scl_NowMicUser(4,u2,1)"}},
        {"diagrams", frameOf(1, 504, Q(I(4), B(false))), L{"doRsp_Scl_OnOffDgm(4,F)"}},
        {"hands", frameOf(1, 506, Q(I(4), B(true))), L{"doRsp_Scl_OnOffHnd(4,T)"}},
        {"hand", frameOf(1, 508, Q(I(4), S("u2"), B(true))), L{"doRsp_Scl_UsDoHnd(4,u2,T)"}},
        {"hand short", frameOf(1, 508, Q(I(4), S("u2"))), L{}},
        {"teacher lost", frameOf(1, 509, Q(I(4), I(300))), L{"doRsp_Scl_OwnDisNet(4,300)"}},
        {"teacher gone", frameOf(1, 510, I(4)), L{"doRsp_Scl_WorkOff(4)"}},
        {"voice", frameOf(1, 62, Q(I(4), std::make_unique<TKQGONETSERStringObject>(voice))),
         L{"doNt_Rec_SoundData(4,fffe0080)"}},
        {"voice wrong kind", frameOf(1, 62, Q(I(4), I(0))), L{}},
    });
}

} // namespace
