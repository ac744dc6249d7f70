// Relayed-game and broadcast record lists, their records, and web broadcast rooms.
#include "KQGoActionFixture.h"

namespace {

using namespace kqgo;
using L = QStringList;
using enum TKQSendResult;

// One list record on the wire: black before white.
TKQSERObjectPtr record(const char* id, qint32 count)
{
    return Q(S(id), S("2024-05-01"), S("Final"), S("Bk"), S("9d"), S("Wt"), S("8d"), S("B+R"), I(count));
}
// As recorded, in field order: white before black, then the counts.
const char* const kRecordA1 = "<A1/2024-05-01/Final/Wt/8d/Bk/9d/B+R/211/0>";

TKQSERObjectPtr diagram(qint32 stdidx, const char* id)
{
    return Q(I(stdidx), S(id), S("qp"), S("mk"), S("nt"));
}

TEST_F(KQGoActions, RelayedRecordRequests)
{
    checkSends({
        {"relayed list", 2500, {"1", "Lee", "-102", "3"}, Sent, frameOf(0, 1400, Q(I(1), S("Lee"), I(-102), I(3)))},
        {"relayed list short", 2500, {"1", "Lee", "-102"}, NotSent, {}},
        {"relayed list long", 2500, {"1", "Lee", "-102", "3", "x"}, NotSent, {}},
        {"relayed list bad page", 2500, {"1", "Lee", "-102", "3a"}, BadParameter, {}},
        {"broadcast list", 2501, {"0", "", "12", "0"}, Sent, frameOf(0, 1402, Q(I(0), S(""), I(12), I(0)))},
        {"relayed record", 2502, {"12", "Q7"}, Sent, frameOf(0, 1404, Q(I(12), S("Q7")))},
        {"relayed record short", 2502, {"12"}, NotSent, {}},
        {"relayed record, review room", 2504, {"-102", "Q7"}, Sent, frameOf(0, 1408, Q(I(-102), S("Q7")))},
        {"broadcast record, review room", 2505, {"-102", "Q8"}, Sent, frameOf(0, 1410, Q(I(-102), S("Q8")))},
        {"contest record, review room", 2503, {"-102", "Z9"}, Sent, frameOf(0, 1406, Q(I(-102), S("Z9")))},
        {"contest record 3", 2503, {"-102", "Z9", "1"}, NotSent, {}},
        // Chess type as an Integer, both texts unchanged, in this order.
        {"web room",
         2060,
         {"2", "http://example.org/live?a=1&b=2", "Live: round 3"},
         Sent,
         frameOf(0, 1180, Q(I(2), S("http://example.org/live?a=1&b=2"), S("Live: round 3")))},
        {"web room short", 2060, {"2", "http://example.org/"}, NotSent, {}},
        {"web room bad type", 2060, {"go", "http://example.org/", "m"}, BadParameter, {}},
        {"web room delete", 2061, {"77"}, Sent, frameOf(0, 1183, I(77))},
        {"web room delete, p0 only", 2061, {"77", "x"}, Sent, frameOf(0, 1183, I(77))},
        {"web room delete none", 2061, {}, NotSent, {}},
        {"web room message", 2062, {"77", "new text"}, Sent, frameOf(0, 1184, Q(I(77), S("new text")))},
        {"web room message 1", 2062, {"77"}, NotSent, {}},
    });
}

TEST_F(KQGoActions, RelayedRecordReplies)
{
    const QString a1 = QString::fromLatin1(kRecordA1);
    checkReceives({
        {"relayed list", frameOf(1, 1401, Q(I(-102), Q(record("A1", 211), record("A2", 5)))),
         L{"dts_GORspVRGmQPList(-102,{" + a1 + ";<A2/2024-05-01/Final/Wt/8d/Bk/9d/B+R/5/0>})"}},
        {"relayed list empty", frameOf(1, 1401, Q(I(4), Q())), L{"dts_GORspVRGmQPList(4,{})"}},
        {"broadcast list", frameOf(1, 1403, Q(I(4), Q(record("A1", 211)))), L{"dts_GORspBocQPList(4,{" + a1 + "})"}},
        {"list record of eight",
         frameOf(1, 1401,
                 Q(I(4), Q(record("A1", 211), Q(S("A2"), S("d"), S("g"), S("b"), S("1d"), S("w"), S("2d"), S("r"))))),
         L{}},
        {"list count as text",
         frameOf(1, 1401, Q(I(4), Q(Q(S("A2"), S("d"), S("g"), S("b"), S("1d"), S("w"), S("2d"), S("r"), S("5"))))),
         L{}},
        {"list without records", frameOf(1, 1401, Q(I(4))), L{}},
        {"list records not a sequence", frameOf(1, 1401, Q(I(4), S("A1"))), L{}},
        {"list of another message type", frameOf(0, 1401, Q(I(4), Q())), L{}},
        {"relayed record", frameOf(1, 1405, Q(I(12), S("(;GM[1])"), Q(diagram(30, "D1")))),
         L{"dts_GORspVRGmQPInfo(12,(;GM[1]),{<30/D1//0/qp/mk/nt>})"}},
        // The review room's reply reaches the same operation.
        {"relayed record, review room",
         frameOf(1, 1409, Q(I(-102), S("(;GM[1])"), Q(diagram(0, "D1"), diagram(8, "D2")))),
         L{"dts_GORspVRGmQPInfo(-102,(;GM[1]),{<0/D1//0/qp/mk/nt>;<8/D2//0/qp/mk/nt>})"}},
        {"broadcast record without diagrams", frameOf(1, 1411, Q(I(-102), S("(;GM[1])"), Q())),
         L{"dts_GORspBocQPInfo(-102,(;GM[1]),{})"}},
        {"diagram of four",
         frameOf(1, 1405, Q(I(12), S("(;GM[1])"), Q(diagram(1, "D1"), Q(I(2), S("D2"), S("q"), S("m"))))), L{}},
        {"record without diagram list", frameOf(1, 1411, Q(I(-102), S("(;GM[1])"))), L{}},
        {"contest record", frameOf(1, 1407, Q(I(-102), S("(;GM[1]SZ[19])"))),
         L{"dts_GOSclRspQPINFO(-102,(;GM[1]SZ[19]))"}},
        {"contest record short", frameOf(1, 1407, Q(I(-102))), L{}},
        {"web room opens", frameOf(1, 1181, Q(I(77), I(1), S("http://example.org/"), S("Hi"))),
         L{"doRec_CrtNetBocRm(77,1,http://example.org/,Hi)"}},
        {"web room short", frameOf(1, 1181, Q(I(77), I(1), S("http://example.org/"))), L{}},
        {"web room type as text", frameOf(1, 1181, Q(I(77), S("1"), S("http://example.org/"), S("Hi"))), L{}},
    });
}

} // namespace
