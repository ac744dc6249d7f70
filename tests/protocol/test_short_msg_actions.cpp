// Short messages, room-owner and manager actions: literal request bodies and the
// calls that received messages make on the main window and the general bean.
#include "KQGoActionFixture.h"

namespace {

using namespace kqgo;
using L = QStringList;
using enum TKQSendResult;

// Pins the way from a numbered action with text parameters to the bytes that are sent. A row holds
// a name, the action number, its texts, the expected result and the expected frame; rows that must
// not send leave the frame empty. The action number and the operation inside the frame are
// separate numbers: 1650 becomes operation 151, and 2201 becomes 2002. The second test covers the
// opposite direction, where received operations have numbers of their own, such as 152 and 2003.
TEST_F(KQGoActions, ShortMsgAndManagerRequests)
{
    // Too few texts give NotSent, and a text that is no integer gives BadParameter. A surplus text
    // is ignored by actions such as 1650 and 2203, but 2201 refuses a fourth one. A flag is false
    // for "0" and true for "1", "true" and "yes". In the literal frame of 2201 the body payload is
    // 7 + 9 + 6 = 22 bytes (16 hex). Type 9, head 14, body 27 and attachment 5 make 55 (37 hex),
    // and the outer 5-byte header brings the prefix to 60 (3C hex).
    checkSends({
        {"short message", 1650, {"u1", "hello"}, Sent, frameOf(0, 151, Q(S("u1"), S("hello")))},
        {"short message 1", 1650, {"u1"}, NotSent, {}},
        {"short message 3, surplus unread", 1650, {"u1", "hello", "x"}, Sent, frameOf(0, 151, Q(S("u1"), S("hello")))},
        {"owner removes", 1651, {"7", "u1"}, Sent, frameOf(0, 161, Q(I(7), S("u1")))},
        {"owner removes, bad room", 1651, {"seven", "u1"}, BadParameter, {}},
        {"owner removes 3, surplus unread", 1651, {"7", "u1", "x"}, Sent, frameOf(0, 161, Q(I(7), S("u1")))},
        {"owner forbids chat 3, surplus unread", 1652, {"7", "u1", "x"}, Sent, frameOf(0, 163, Q(I(7), S("u1")))},
        {"owner permits chat 3, surplus unread", 1653, {"7", "u1", "x"}, Sent, frameOf(0, 165, Q(I(7), S("u1")))},
        {"manager removes from the room 3, surplus unread",
         2200,
         {"7", "u1", "x"},
         Sent,
         frameOf(0, 2000, Q(I(7), S("u1")))},
        {"decide the game 3, surplus unread", 2203, {"7", "3", "x"}, Sent, frameOf(0, 2006, Q(I(7), I(3)))},
        {"call a manager 5, surplus unread",
         2204,
         {"7", "u1", "2", "", "x"},
         Sent,
         frameOf(0, 2008, Q(I(7), S("u1"), I(2), S("")))},
        {"owner forbids chat", 1652, {"7", "u1"}, Sent, frameOf(0, 163, Q(I(7), S("u1")))},
        {"owner permits chat", 1653, {"7", "u1"}, Sent, frameOf(0, 165, Q(I(7), S("u1")))},
        {"owner permits chat 1", 1653, {"7"}, NotSent, {}},
        {"manager removes from the room", 2200, {"7", "u1"}, Sent, frameOf(0, 2000, Q(I(7), S("u1")))},
        // [S "u1", I 600, B true] as bytes.
        {"manager removes from the service",
         2201,
         {"u1", "600", "1"},
         Sent,
         hexBytes("0000003C 30 00000037 02 00000004 00000000 30 00000009 02 00000004 000007D2"
                  " 30 00000016 04 00000002 7531 02 00000004 00000258 01 00000001 01 05 00000000")},
        {"removal lifted", 2201, {"u1", "0", "0"}, Sent, frameOf(0, 2002, Q(S("u1"), I(0), B(false)))},
        {"removal 2", 2201, {"u1", "600"}, NotSent, {}},
        {"removal 4", 2201, {"u1", "600", "1", "x"}, NotSent, {}},
        {"chat ban everywhere", 2202, {"u1", "300", "yes"}, Sent, frameOf(0, 2004, Q(S("u1"), I(300), B(true)))},
        {"chat ban, bad time", 2202, {"u1", "5m", "1"}, BadParameter, {}},
        {"decide the game", 2203, {"7", "3"}, Sent, frameOf(0, 2006, Q(I(7), I(3)))},
        {"decide the game 1", 2203, {"7"}, NotSent, {}},
        // [I 7, S "u1", I 2, S ""]: four values, the last an empty String.
        {"call a manager",
         2204,
         {"7", "u1", "2", ""},
         Sent,
         hexBytes("00000044 30 0000003F 02 00000004 00000000 30 00000009 02 00000004 000007D8"
                  " 30 0000001E 02 00000004 00000007 04 00000002 7531 02 00000004 00000002 04 00000000"
                  " 05 00000000")},
        {"call a manager 3", 2204, {"7", "u1", "2"}, NotSent, {}},
        {"system message to the hall",
         2205,
         {"1", "0", "0", "Welcome"},
         Sent,
         frameOf(0, 2011, Q(B(true), B(false), I(0), S("Welcome")))},
        {"system message inviting into a room",
         2205,
         {"0", "true", "12", "Come"},
         Sent,
         frameOf(0, 2011, Q(B(false), B(true), I(12), S("Come")))},
        {"system message 3", 2205, {"1", "0", "0"}, NotSent, {}},
        {"chat allowed again", 2206, {"u1"}, Sent, frameOf(0, 2013, S("u1"))},
        {"chat allowed again, surplus unread", 2206, {"u1", "x"}, Sent, frameOf(0, 2013, S("u1"))},
        {"chat allowed again without id", 2206, {}, NotSent, {}},
        {"close a broadcast room", 2015, {"5", "12"}, Sent, frameOf(0, 2010, Q(I(5), I(12)))},
        {"close a broadcast room 1", 2015, {"5"}, NotSent, {}},
    });
}

// Each row feeds one frame in and compares the calls it causes, written as text with T and F for
// flags. An empty list means that the frame must be dropped without a call, which is how wrong or
// short bodies are expected to end. The message type counts as well as the operation: 152 is acted
// on with type 1 and ignored with type 0, although the body is the same.
TEST_F(KQGoActions, ShortMsgAndManagerReceived)
{
    // The shape of the body has to match exactly. Operation 162 takes a bare Integer, so I(7)
    // causes a call while the same room wrapped in a Sequence does not. Kinds are not converted:
    // S("7") is no room and I(1) is no flag. Values are taken by position, so an element that is
    // skipped must still be present to keep the later ones in place: in 2003, Q(S("u1"), I(600),
    // B(true)) gives (600,T), and a Null or Integer in front would serve equally well.
    checkReceives({
        {"short message", frameOf(1, 152, Q(S("u1"), S("hello"))), L{"dotrs_UserRecSendShortMsg(u1,hello)"}},
        {"short message short", frameOf(1, 152, Q(S("u1"))), L{}},
        {"short message of another type", frameOf(0, 152, Q(S("u1"), S("hello"))), L{}},
        // Removal by the owner and by a manager differ only in the flag.
        {"removed by the owner", frameOf(1, 162, I(7)), L{"dotrs_UserRecTickOffRm(7,T)"}},
        {"removed by a manager", frameOf(1, 2001, I(7)), L{"dotrs_UserRecTickOffRm(7,F)"}},
        {"removed, room as sequence", frameOf(1, 162, Q(I(7))), L{}},
        {"removed, no body", frameOf(1, 2001, N()), L{}},
        {"chat forbidden", frameOf(1, 164, I(7)), L{"dotrs_UserRecForbidMsg(7,T)"}},
        {"chat forbidden, room as text", frameOf(1, 164, S("7")), L{}},
        {"chat permitted", frameOf(1, 166, I(7)), L{"dotrs_UserRecPermitMsg(7)"}},
        {"chat permitted, no body", frameOf(1, 166, N()), L{}},
        // Element 0 is read past whatever its kind.
        {"removed from the service", frameOf(1, 2003, Q(S("u1"), I(600), B(true))), L{"dts_RecIsTickOffPtFm(600,T)"}},
        {"removal lifted", frameOf(1, 2003, Q(I(0), I(0), B(false))), L{"dts_RecIsTickOffPtFm(0,F)"}},
        {"removal short", frameOf(1, 2003, Q(S("u1"), I(600))), L{}},
        {"chat ban", frameOf(1, 2005, Q(S("u1"), I(300), B(true), B(false))), L{"dts_RecIsFbtMsgAll(300,T,F)"}},
        {"chat ban by a manager's operation", frameOf(1, 2005, Q(N(), I(0), B(false), B(true))),
         L{"dts_RecIsFbtMsgAll(0,F,T)"}},
        {"chat ban short", frameOf(1, 2005, Q(S("u1"), I(300), B(true))), L{}},
        {"chat ban, flag as number", frameOf(1, 2005, Q(S("u1"), I(300), I(1), B(false))), L{}},
        {"operation result", frameOf(1, 2014, Q(I(1), I(2), S("u1"), S("Nick"), I(1200))),
         L{"dRec_MngOpeRst(1,2,u1,Nick,1200)"}},
        {"operation result short", frameOf(1, 2014, Q(I(1), I(2), S("u1"), S("Nick"))), L{}},
        {"game decided", frameOf(1, 2007, Q(I(7), I(3))), L{"net_GMRMNtMngResult(7,3)"}},
        {"game decided short", frameOf(1, 2007, Q(I(7))), L{}},
        // The fourth element is read and dropped: it must be there, of any kind.
        {"manager called", frameOf(1, 2009, Q(I(7), S("u1"), I(2), S(""))), L{"dotrs_NtMngBeCalled(7,u1,2)"}},
        {"manager called, note as number", frameOf(1, 2009, Q(I(7), S("u1"), I(1), I(0))),
         L{"dotrs_NtMngBeCalled(7,u1,1)"}},
        {"manager called without note", frameOf(1, 2009, Q(I(7), S("u1"), I(2))), L{}},
        {"system message", frameOf(1, 2012, Q(B(false), B(true), I(12), S("Come"))), L{"dRec_MngSysMsg(F,T,12,Come)"}},
        {"system message short", frameOf(1, 2012, Q(B(false), B(true), I(12))), L{}},
    });
}

} // namespace
