// Record lists, virtual games and re-game.
#include "KQGoActionFixture.h"

namespace {

using namespace kqgo;

// One game record of thirteen values in which only the id varies, so a list can hold records that
// are told apart. The reader needs all thirteen: the list case with a record ending at 120 expects
// no call.
TKQSERObjectPtr sgfRecord(const char* id)
{
    return Q(S(id), S("2026-12-01"), S("w1"), S("Wt"), I(20), S("b1"), S("Bk"), I(21), I(10), I(0), S("B+R"), I(120),
             I(1));
}
// Printed form of sgfRecord() without its id. It starts with '/' so that a test can put "<" and
// the id in front and ">" behind, giving "<s1/2026-12-01/...>". Keep its values in the order used
// by sgfRecord().
const QString kSgfRecord = "/2026-12-01/w1/Wt/20/b1/Bk/21/10/0/B+R/120/1";

TEST_F(KQGoActions, RecordLists)
{
    // Three outcomes are kept apart. Too few arguments give NotSent, an argument that does not
    // convert gives Bad, as with the page "one" in 2110, and the rest are compared byte for byte
    // with the frame. An empty text still counts as an argument: 2101 with "k9" and "" is sent
    // with an empty second value.
    checkSends({
        {"user records", 1701, {"u2", "0"}, Sent, frameOf(0, 125, Q(S("u2"), I(0)))},
        {"user records short", 1701, {"u2"}, NotSent, {}},
        {"record", 1703, {"s77"}, Sent, frameOf(0, 128, S("s77"))},
        {"record none", 1703, {}, NotSent, {}},
        {"room search", 1702, {"1", "bob", "7", "2"}, Sent, frameOf(0, 130, Q(I(1), S("bob"), I(7), I(2)))},
        {"room search short", 1702, {"1", "bob", "7"}, NotSent, {}},
        {"room record", 1704, {"7", "s77"}, Sent, frameOf(0, 1030, Q(I(7), S("s77")))},
        {"courseware", 2100, {"1000", "c3", "0"}, Sent, frameOf(0, 170, Q(I(1000), S("c3"), I(0)))},
        {"courseware item", 2101, {"k9", ""}, Sent, frameOf(0, 172, Q(S("k9"), S("")))},
        {"lessons", 2110, {"1000", "c3", "1"}, Sent, frameOf(0, 180, Q(I(1000), S("c3"), I(1)))},
        {"lessons bad page", 2110, {"1000", "c3", "one"}, Bad, {}},
        {"lesson", 2111, {"v9", "pw"}, Sent, frameOf(0, 182, Q(S("v9"), S("pw")))},
    });
    // The length is given explicitly because the last byte is zero; without it the constructor
    // would stop at that byte and the content would be three bytes long. The expected call prints
    // all four as 789cff00, so the file content has to travel as raw bytes and not be converted to
    // text on the way.
    const QByteArray file("\x78\x9c\xff\x00", 4);
    // The list records are rearranged on reception. In 171 the date is the seventh value and "en"
    // the eighth, yet "en" is printed before the numbers 1 and 50 and the date comes last; the
    // empty places between slashes are fields without a source in the message. In 181 the ninth
    // value, 3600, moves ahead of "zh", and a record without it is dropped. An empty record list
    // is valid and still produces a call with {}.
    checkReceives({
        {"user records", frameOf(1, 126, Q(sgfRecord("s1"), sgfRecord("s2"))),
         L{"dotrs_GetRspUserSGFListSingle({<s1" + kSgfRecord + ">;<s2" + kSgfRecord + ">})"}},
        {"user records empty", frameOf(1, 126, Q()), L{"dotrs_GetRspUserSGFListSingle({})"}},
        {"user records, a value short",
         frameOf(1, 126,
                 Q(Q(S("s1"), S("2026-12-01"), S("w1"), S("Wt"), I(20), S("b1"), S("Bk"), I(21), I(10), I(0), S("B+R"),
                     I(120)))),
         L{}},
        {"record", frameOf(1, 129, S("(;SZ[19])")), L{"dotrs_GetRspUserSGFInfoSingle((;SZ[19]))"}},
        {"room records", frameOf(1, 131, Q(S("u2"), I(7), Q(sgfRecord("s1")))),
         L{"dts_GOSclRspQPLIST(u2,7,{<s1" + kSgfRecord + ">})"}},
        {"room record", frameOf(1, 1031, Q(I(7), S("(;)"))), L{"dts_GOSclRspQPINFO(7,(;))"}},
        {"courseware",
         frameOf(1, 171,
                 Q(I(1000), Q(Q(S("k1"), S("u3"), S("Joseki"), S("c3"), I(1), I(50), S("2026-11-30"), S("en"))))),
         L{"dotrs_RspSRVSGFUNLIST(1000,{<k1/u3/Joseki/c3//en/1/50//2026-11-30>})"}},
        {"courseware item", frameOf(1, 173, S("(;)")), L{"dotrs_RspSRVSGFUNINFO((;))"}},
        {"lessons",
         frameOf(
             1, 181,
             Q(I(1001), Q(Q(S("v1"), S("u3"), S("Opening"), S("c3"), I(0), I(0), S("2026-11-30"), S("zh"), I(3600))))),
         L{"dotrs_RspSRVVIDLIST(1001,{<v1/u3/Opening/c3//3600/zh/0/0//2026-11-30>})"}},
        {"lessons, no length",
         frameOf(1, 181,
                 Q(I(1001), Q(Q(S("v1"), S("u3"), S("Opening"), S("c3"), I(0), I(0), S("2026-11-30"), S("zh"))))),
         L{}},
        {"lesson file", frameOf(1, 183, std::make_unique<TKQGONETSERStringObject>(file)),
         L{"dotrs_RspSRVVIDINFO(789cff00)"}},
    });
}

TEST_F(KQGoActions, VirtualGames)
{
    // Flat text arguments are regrouped into nested Sequences. For 2004 the eight arguments become
    // the game 9, the stone (1,3,3) and two pairs, (3500,3) and (3600,3), so seven arguments leave
    // the last pair incomplete and nothing is sent. In 2002 values such as "9d" and "6.5" stay
    // texts while 3600, 60 and 3 become integers. Commands that only name the game send the bare
    // integer.
    checkSends({
        {"create", 2001, {"relay", ""}, Sent, frameOf(0, 1100, Q(S("relay"), S("")))},
        {"create one text", 2001, {"relay"}, NotSent, {}},
        {"information",
         2002,
         {"9", "Bk", "f1", "9d", "Wt", "f2", "8d", "Final", "3600", "60", "3", "6.5", "x"},
         Sent,
         frameOf(0, 1102,
                 Q(I(9), S("Bk"), S("f1"), S("9d"), S("Wt"), S("f2"), S("8d"), S("Final"), I(3600), I(60), I(3),
                   S("6.5"), S("x")))},
        {"start", 2003, {"9"}, Sent, frameOf(0, 1104, I(9))},
        {"start none", 2003, {}, NotSent, {}},
        {"move",
         2004,
         {"9", "1", "3", "3", "3500", "3", "3600", "3"},
         Sent,
         frameOf(0, 1106, Q(I(9), Q(I(1), I(3), I(3)), Q(I(3500), I(3)), Q(I(3600), I(3))))},
        {"move short", 2004, {"9", "1", "3", "3", "3500", "3", "3600"}, NotSent, {}},
        {"undo", 2005, {"9"}, Sent, frameOf(0, 1108, I(9))},
        {"pass", 2006, {"9"}, Sent, frameOf(0, 1107, I(9))},
        {"comment", 2007, {"9", "12", "nice"}, Sent, frameOf(0, 1109, Q(I(9), I(12), S("nice")))},
        {"over", 2008, {"9", "B+R", "", "1"}, Sent, frameOf(0, 1110, Q(I(9), S("B+R"), S(""), I(1)))},
        {"save", 2009, {"9"}, Sent, frameOf(0, 1112, I(9))},
        {"leave", 2010, {"9"}, Sent, frameOf(0, 1114, I(9))},
        {"leave and delete", 2011, {"9"}, Sent, frameOf(0, 1115, I(9))},
        {"broadcaster", 2012, {"9", "u5"}, Sent, frameOf(0, 1117, Q(I(9), S("u5")))},
    });
    // The 1116 body starts with the same thirteen values that 2002 sends, followed by four single
    // values, two pairs and the move list. Only the list is left to the caller; it is moved in, so
    // each call needs a new object.
    const auto back = [](TKQSERObjectPtr moves) {
        return Q(I(9), S("Bk"), S("f1"), S("9d"), S("Wt"), S("f2"), S("8d"), S("Final"), I(3600), I(60), I(3), S("6.5"),
                 S("x"), I(2), B(true), S(""), S("u5"), Q(I(3500), I(3)), Q(I(3400), I(2)), std::move(moves));
    };
    // The call for 1116 flattens both pairs into 3500,3,3400,2 and prints the empty text as
    // nothing, which explains the two adjacent commas after T. An empty move list is accepted,
    // while N() in its place drops the message. The created game arrives as a bare integer, but
    // the acknowledgements need a Sequence of the game and a boolean, and 1113 without the boolean
    // is dropped.
    checkReceives({
        {"created", frameOf(1, 1101, I(9)), L{"dts_GORspCrtVRGmRm(9)"}},
        {"information", frameOf(1, 1103, Q(I(9), B(true))), L{"dts_GORspUPVRGmInfo(9,T)"}},
        {"started", frameOf(1, 1105, Q(I(9), B(false))), L{"dts_GORspVRGmStart(9,F)"}},
        {"over", frameOf(1, 1111, Q(I(9), B(true))), L{"dts_GORspVRGmOver(9,T)"}},
        {"saved", frameOf(1, 1113, Q(I(9), B(true))), L{"dts_GORspVRGmSvQP(9,T)"}},
        {"saved short", frameOf(1, 1113, Q(I(9))), L{}},
        {"broadcaster", frameOf(1, 1118, Q(I(9), S("u5"))), L{"dts_GORspVRGmAuzhBocUsid(9,u5)"}},
        {"back", frameOf(1, 1116, back(Q(Q(I(1), I(3), I(3))))),
         L{"dts_GORspVRGmCmAgn(9,Bk,f1,9d,Wt,f2,8d,Final,3600,60,3,6.5,x,2,T,,u5,3500,3,3400,2,{<1/3/3>})"}},
        {"back, no moves", frameOf(1, 1116, back(Q())),
         L{"dts_GORspVRGmCmAgn(9,Bk,f1,9d,Wt,f2,8d,Final,3600,60,3,6.5,x,2,T,,u5,3500,3,3400,2,{})"}},
        {"back, moves missing", frameOf(1, 1116, back(N())), L{}},
    });
}

TEST_F(KQGoActions, ReGame)
{
    // The answers go out in frames of type 1, whereas the start request uses type 0. Each of the
    // six answer commands has its own message number, so the role and the kind of game are not
    // part of the body. Both "1" and "yes" are sent as true, "0" as false. Commands 1901 and 1941
    // produce the identical 616 frame.
    checkSends({
        {"owner, exchanged", 1902, {"7", "1"}, Sent, frameOf(1, 612, Q(I(7), B(true)))},
        {"challenger, exchanged", 1903, {"7", "0"}, Sent, frameOf(1, 614, Q(I(7), B(false)))},
        {"owner, same", 1912, {"7", "yes"}, Sent, frameOf(1, 622, Q(I(7), B(true)))},
        {"challenger, same", 1913, {"7", "1"}, Sent, frameOf(1, 624, Q(I(7), B(true)))},
        {"owner, handicap", 1922, {"7", "1"}, Sent, frameOf(1, 632, Q(I(7), B(true)))},
        {"challenger, handicap", 1923, {"7", "1"}, Sent, frameOf(1, 634, Q(I(7), B(true)))},
        {"answer short", 1902, {"7"}, NotSent, {}},
        {"start", 1901, {"7"}, Sent, frameOf(0, 616, I(7))},
        {"start, other id", 1941, {"7"}, Sent, frameOf(0, 616, I(7))},
        {"start none", 1901, {}, NotSent, {}},
    });
    // The second argument of the query call is a kind number that the bare bodies do not contain:
    // 611 and 613 give 1, 621 and 623 give 2, with no difference between owner and challenger.
    // Message 631 carrying 1 gives 3 and 633 carrying 2 gives 4; these need their second value,
    // and without it there is no call. A new game arrives bare in 617 and with a user in 618,
    // which adds the second argument.
    checkReceives({
        {"exchanged, owner", frameOf(0, 611, I(7)), L{"dotrs_RecRMReGMQuery(7,1)"}},
        {"exchanged, challenger", frameOf(0, 613, I(7)), L{"dotrs_RecRMReGMQuery(7,1)"}},
        {"same, owner", frameOf(0, 621, I(7)), L{"dotrs_RecRMReGMQuery(7,2)"}},
        {"same, challenger", frameOf(0, 623, I(7)), L{"dotrs_RecRMReGMQuery(7,2)"}},
        {"handicap", frameOf(0, 631, Q(I(7), I(1))), L{"dotrs_RecRMReGMQuery(7,3)"}},
        {"handicap second kind", frameOf(0, 633, Q(I(7), I(2))), L{"dotrs_RecRMReGMQuery(7,4)"}},
        {"handicap short", frameOf(0, 631, Q(I(7))), L{}},
        {"challenger answered", frameOf(1, 615, Q(I(7), B(true))), L{"dotrs_RecCHRspReGM(7,T)"}},
        {"new game", frameOf(0, 617, I(7)), L{"dotrs_RspReGM(7)"}},
        {"new game, watched", frameOf(0, 618, Q(I(7), S("u2"))), L{"dotrs_RspReGM(7,u2)"}},
    });
}

} // namespace
