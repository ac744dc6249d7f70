// The Chinese-chess and international-chess actions: the dispatcher's ranges, the
// request bodies on the wire and the received messages at the two beans. Most rows
// are written for Chinese chess and run for both games (international chess: id
// and operation plus 10000, the receiving operation named with IChs/IC).
#include "support/KQChessRecorder.h"
#include "KQWireTestUtil.h"
#include "protocol/CKQGONETTransActionRoot.h"

#include <gtest/gtest.h>

namespace {

using Root = TKQGONETTransActionRoot;
using Obj = std::shared_ptr<const TKQGONETSERObject>;
using L = QStringList;

constexpr qint32 IC_OFS = 10000;

// Turns a freshly built, move-only body into a shared one. The case tables are initializer lists,
// whose entries can only be copied out, so a row could not hold a unique pointer. The body is
// const because several checks use it; each use clones it first.
template <class P>
Obj B(P p)
{
    return Obj(std::move(p));
}
TKQSERObjectPtr vI(qint32 v)
{
    return wInt(v);
}
TKQSERObjectPtr vS(const char* v)
{
    return wStr(QString::fromUtf8(v));
}
TKQSERObjectPtr vB(bool v)
{
    return wBool(v);
}
// Gives back the base pointer, so sequences nest as elements beside plain values. Code that has to
// append later uses seqOf() directly or casts the result back.
template <class... T>
TKQSERObjectPtr sq(T&&... v)
{
    return seqOf(std::forward<T>(v)...);
}
// A game head: room number, time group, play group.
TKQSERObjectPtr head(qint32 room)
{
    // The values within each group differ, so a reader that swaps two of them or mixes the groups
    // gives another text than RULE.
    return sq(vI(room), sq(vI(10), vI(20), vI(30)), sq(vI(1), vI(3), vI(2)));
}
// How head()'s two groups appear in a recorded call: (10,20,30) and (1,3,2) run together. The room
// number is not in it, since calls give it as an argument of its own.
const char* const RULE = "<10/20/30/1/3/2>";
TKQSERObjectPtr users1()
{
    return sq(vS("u1"));
}
// An empty sequence, which is a valid empty list. A Null value in its place would be an element of
// the wrong kind.
TKQSERObjectPtr none()
{
    return sq();
}
// One side's pair; with clocksBk() after it the recorded calls show 100,2,90,1, so swapped sides
// are noticed.
TKQSERObjectPtr clocks()
{
    return sq(vI(100), vI(2));
}
TKQSERObjectPtr clocksBk()
{
    return sq(vI(90), vI(1));
}
// On the wire the label comes before the two numbers. The calls show the mark in other orders,
// such as 3:4,A for a single mark and <A/3:4> within a list.
TKQSERObjectPtr markA()
{
    return sq(vS("A"), vI(3), vI(4));
}

// The international-chess name of a Chinese-chess receiving operation.
QString icName(QString s)
{
    // The search covers the whole text because the letters are not at a fixed place:
    // dotrs_CrtCChsGameRoom becomes dotrs_CrtIChsGameRoom. Only the first hit is replaced, and the
    // name stands before the arguments.
    const qsizetype at = s.indexOf(QStringLiteral("CChs"));
    if (at >= 0)
        return s.replace(at, 4, QStringLiteral("IChs"));
    // For names without "Chs": dts_CCRspCrtVRGmRm(17) becomes dts_ICRspCrtVRGmRm(17). The two
    // letters are replaced at position 4, right after "dts_".
    if (s.startsWith(QStringLiteral("dts_CC")))
        s.replace(4, 2, QStringLiteral("IC"));
    // Names with neither pattern stay as they are; dts_GoZRGm_CmStRm is expected under the same
    // name for both games.
    return s;
}

// The message takes over its body, so it is given a clone; a twin row builds its frame twice from
// the same body.
QByteArray frameOf(qint32 type, qint32 op, const Obj& body)
{
    return TKQGONETSERMessage::make(type, op, body->clone())->create_NETMessage();
}

// Shared base of the request and reception tests. It holds the dispatcher with the recorder behind
// it and runs a case for one game or for both.
class ChessActions : public ::testing::Test
{
protected:
    // The order of these three members is the order they are built in: the receivers are drawn
    // from the recorder, and the dispatcher is built on the receivers.
    TKQChessRecorder rec;
    TKQTrsReceivers receivers = rec.receivers();
    Root root{receivers};

    // Runs f with the operation and id offset of each game: 0, and 10000 for a twin.
    template <class F>
    static void forGames(bool twin, F f)
    {
        // A row is run exactly as written first. With twin set it runs again 10000 higher, so
        // 20003 is also tried as 30003; rows already written for international chess must not be
        // twins, or they would be tried from 40000 on.
        f(0);
        if (twin)
            f(IC_OFS);
    }

    QStringList receive(qint32 type, qint32 op, TKQSERObjectPtr body)
    {
        // Leaves only the calls of this message in the result, so one test can receive many
        // messages in a row.
        rec.calls.clear();
        // The message is encoded to a frame and decoded again before it is dispatched, so the body
        // passes through the wire format and is not handed over as built.
        TKQGONETSERMessage m(TKQGONETSERMessage::make(type, op, std::move(body))->create_NETMessage());
        EXPECT_TRUE(m.isDecoded());
        root.do_ReceiveTrs(m);
        return rec.calls;
    }
};

// ---- Dispatcher ranges and registry ----------------------------------------

TEST_F(ChessActions, RangesChooseTheTable)
{
    // By operation on receive, by id on send: 20000-29999 Chinese chess, from 30000 international chess.
    EXPECT_NE(root.get_CCHSRecTrsBean(1, 20004), nullptr);
    // An operation asked of the other game's table finds nothing, even though that operation has a
    // row in its own table. The send lookups below are held to the same rule.
    EXPECT_EQ(root.get_CCHSRecTrsBean(1, 30004), nullptr);
    EXPECT_NE(root.get_ICHSRecTrsBean(1, 30004), nullptr);
    EXPECT_EQ(root.get_ICHSRecTrsBean(1, 20004), nullptr);
    EXPECT_NE(root.get_CCHSSendTrsBean(KQTrs::TKQGONTAct_CChsGameApply), nullptr);
    EXPECT_EQ(root.get_CCHSSendTrsBean(KQTrs::TKQGONTAct_IChsGameApply), nullptr);
    EXPECT_NE(root.get_ICHSSendTrsBean(KQTrs::TSAct_ZRCtGmRuleEq_IC), nullptr);
    // The lookup for neither chess game does not fall through to the chess tables.
    EXPECT_EQ(root.get_RecTrsBean(1, 20004), nullptr);
    // Rows found and rows missed. Type counts as well as operation: 20004 is found with type 1 and
    // not with type 0. Lying within a range is not enough either, as 29999 and 30000 on both sides
    // of the border have no row.
    const struct
    {
        qint32 type, op;
        const char* cls;
    } rows[] = {
        {1, 20004, "TKQGONTAct_CChsGameApply"},
        {1, 30004, "TKQGONTAct_IChsGameApply"},
        {0, 20004, nullptr},
        {1, 29999, nullptr},
        {1, 30000, nullptr},
        {1, 21031, "TSAct_CCVRGmQPInfo"},
        {1, 31031, "TSAct_ICVRGmQPInfo"},
        {1, 21405, nullptr},
        {1, 32013, "TSAct_ZRCtGmDsNetCmBack_IC"},
        {1, 42000, nullptr},
    };
    for (const auto& r : rows) {
        // No row comes back as a null pointer, which is turned into "-" here so that both outcomes
        // can be compared as texts.
        const char* got = Root::recvRowName(r.type, r.op);
        EXPECT_EQ(QString::fromLatin1(got ? got : "-"), QString::fromLatin1(r.cls ? r.cls : "-")) << r.op;
    }
    EXPECT_STREQ(Root::sendRowName(20037), "TKQAct_CChsGmRuleGeEq");
    EXPECT_STREQ(Root::sendRowName(30029), "TKQAct_IChsGmRuleGeEq");
    EXPECT_STREQ(Root::sendRowName(30207), "TSAct_ZRCtGmBIHE_IC");
    // The same id stands in the VirtualGames requests as one that sends nothing, for both games.
    EXPECT_EQ(Root::sendRowName(20116), nullptr);
    // This is 20028. The id 30028 has a request only in international chess, so taking 10000 off
    // it must not lead to a Chinese-chess row.
    EXPECT_EQ(Root::sendRowName(30028 - IC_OFS), nullptr);
}

// ---- Requests ------------------------------------------------------------------

struct SendCase
{
    // Both this id and the operation are raised by 10000 for the twin. Where the two games number
    // a request differently, or their bodies differ, each game needs a row of its own with twin
    // set to false.
    qint32 id;
    QStringList params;
    // Type and operation are read only when there is a body; rows that send nothing leave them at
    // 0.
    qint32 type;
    qint32 op;
    Obj body; // nullptr: nothing may be sent
    bool twin = true;
    // Worked out from body, which must therefore be declared above. Only a parameter that cannot
    // be read as a number needs the result written out, and then twin has to be written before it,
    // since the values are given by position.
    TKQSendResult result = body ? TKQSendResult::Sent : TKQSendResult::NotSent;
};

// Runs request rows: parameters in, then both the result and the exact frame are compared.
class ChessRequests : public ChessActions
{
protected:
    void check(std::initializer_list<SendCase> cases)
    {
        for (const SendCase& c : cases) {
            forGames(c.twin, [&](qint32 ofs) {
                // Cleared for each game, so the comparison below also fails when a request sends
                // two frames.
                rec.sent.clear();
                const qint32 id = c.id + ofs;
                EXPECT_EQ(root.do_SendTrs(KQTrs(id), c.params), c.result)
                    << id << " " << c.params.join(u',').toStdString();
                // The expected frame is built from the row's body with the raised operation, while
                // the body itself is the same for both games.
                if (c.body)
                    EXPECT_EQ(rec.sent, QList<QByteArray>{frameOf(c.type, c.op + ofs, c.body)}) << id;
                else
                    EXPECT_TRUE(rec.sent.isEmpty()) << id;
            });
        }
    }
};

TEST_F(ChessRequests, GameSetUp)
{
    // A wrong number of parameters gives NotSent, even one too many, as with the extra "x" of
    // 20003. A right number with an unreadable one, "1o" for 10, gives BadParameter. The seven
    // flat texts of 20010 become a nested body: 17, (10,20,30), (1,3,2). The ids 20011 and 20012
    // answer a proposal and go out with type 1.
    check({
        {20001, {"u2"}, 0, 20003, B(vS("u2"))},
        {20001, {}, 0, 0, nullptr},
        {20002, {"0", "u1"}, 0, 20005, B(sq(vI(0), vS("u1")))},
        {20002, {"0"}, 0, 0, nullptr},
        {20003, {"2", "u2"}, 0, 20008, B(sq(vI(2), vS("u2")))},
        {20003, {"2", "u2", "x"}, 0, 0, nullptr},
        {20010, {"17", "10", "20", "30", "1", "3", "2"}, 0, 20051, B(head(17))},
        {20010, {"17", "10", "20", "30", "1", "3"}, 0, 0, nullptr},
        {20010, {"17", "1o", "20", "30", "1", "3", "2"}, 0, 0, nullptr, true, TKQSendResult::BadParameter},
        {20011, {"0", "17"}, 1, 20053, B(sq(vI(0), vI(17)))},
        {20011, {"0"}, 0, 0, nullptr},
        {20012, {"17", "10", "20", "30", "1", "3", "2"}, 1, 20054, B(head(17))},
        {20013, {"17", "u1"}, 0, 20056, B(sq(vI(17), vS("u1")))},
    });
}

TEST_F(ChessRequests, GamePlay)
{
    // A move request puts "me01" in second place, though it is not among the parameters.
    // International chess takes one number more per move and lets a further parameter pass, so "x"
    // after 12 is ignored. For 20022 and 20025 only "1" means true; "yes" and "true" are sent as
    // false. The ids 20037 and 30029 send matching operations, 20130 and 30130, but are not 10000
    // apart, so they stand as single rows.
    check({
        {20020,
         {"17", "583", "1", "9", "2", "7"},
         0,
         20101,
         B(sq(vI(17), vS("me01"), vI(583), vI(1), vI(9), vI(2), vI(7))),
         false},
        {20020, {"17", "583", "1", "9", "2"}, 0, 0, nullptr, false},
        {20020, {"17", "58x", "1", "9", "2", "7"}, 0, 0, nullptr, false, TKQSendResult::BadParameter},
        {30020,
         {"17", "583", "4", "6", "4", "4", "-1"},
         0,
         30101,
         B(sq(vI(17), vS("me01"), vI(583), vI(4), vI(6), vI(4), vI(4), vI(-1))),
         false},
        {30020,
         {"17", "583", "4", "1", "4", "0", "12", "x"},
         0,
         30101,
         B(sq(vI(17), vS("me01"), vI(583), vI(4), vI(1), vI(4), vI(0), vI(12))),
         false},
        {30020, {"17", "583", "4", "6", "4", "4"}, 0, 0, nullptr, false},
        {20021, {"17"}, 0, 20102, B(vI(17))},
        {20021, {}, 0, 0, nullptr},
        {20022, {"17", "1"}, 0, 20103, B(sq(vI(17), vB(true)))},
        {20022, {"17", "yes"}, 0, 20103, B(sq(vI(17), vB(false)))},
        {20022, {"17", "true"}, 0, 20103, B(sq(vI(17), vB(false)))},
        {20022, {"17"}, 0, 0, nullptr},
        {20023, {"17"}, 0, 20106, B(vI(17))},
        {20024, {"17"}, 0, 20108, B(vI(17))},
        {20025, {"17", "1"}, 0, 20109, B(sq(vI(17), vB(true)))},
        {20025, {"17", "2"}, 0, 20109, B(sq(vI(17), vB(false)))},
        {20026, {"17"}, 0, 20112, B(vI(17))},
        {20027, {"17"}, 0, 20114, B(vI(17))},
        {20030, {"17"}, 0, 20118, B(vI(17))},
        {20037, {"17"}, 0, 20130, B(vI(17)), false},
        {30029, {"17"}, 0, 30130, B(vI(17)), false},
        {30028, {"17"}, 0, 30115, B(vI(17)), false},
        {20028, {"17"}, 0, 0, nullptr, false},
    });
}

TEST_F(ChessRequests, PlayRoomsAndRematch)
{
    // The flags here work the other way round from 20022: only "0" means false, and any other
    // text, even "no" or an empty one, is sent as true. Changing one parser to serve both kinds
    // would turn some of these bodies over. The replies to a rematch request go out with type 1,
    // the requests themselves and the starts with type 0.
    check({
        {20040, {"room", "0", "pw"}, 0, 20200, B(sq(vS("room"), vB(false), vS("pw")))},
        {20040, {"room", "yes", "pw"}, 0, 20200, B(sq(vS("room"), vB(true), vS("pw")))},
        {20040, {"room", "", "pw"}, 0, 20200, B(sq(vS("room"), vB(true), vS("pw")))},
        {20040, {"room", "0"}, 0, 0, nullptr},
        {20042, {"17", "u2"}, 0, 20212, B(sq(vI(17), vS("u2")))},
        {20031, {"17", "0"}, 1, 20221, B(sq(vI(17), vB(false)))},
        {20031, {"17", "no"}, 1, 20221, B(sq(vI(17), vB(true)))},
        {20031, {"17"}, 0, 0, nullptr},
        {20032, {"17", "1"}, 1, 20223, B(sq(vI(17), vB(true)))},
        {20033, {"17"}, 0, 20225, B(vI(17))},
        {20034, {"17", "1"}, 1, 20231, B(sq(vI(17), vB(true)))},
        {20035, {"17", ""}, 1, 20233, B(sq(vI(17), vB(true)))},
        {20036, {"17"}, 0, 20235, B(vI(17))},
    });
}

TEST_F(ChessRequests, Review)
{
    // The squares of a move or the parts of a mark go into a sequence of their own behind the room
    // number: 17,1,9,2,7 becomes 17, (1,9,2,7). A Chinese-chess move has four numbers and an
    // international one five, so 20056 and 30056 are separate rows, and 30056 with only four
    // numbers sends nothing.
    check({
        {20045, {"17"}, 0, 20241, B(vI(17))},
        {20046, {"17", "4"}, 0, 20243, B(sq(vI(17), vI(4)))},
        {20047, {"17", "4"}, 0, 20245, B(sq(vI(17), vI(4)))},
        {20048, {"17"}, 0, 20247, B(vI(17))},
        {20049, {"17", "4"}, 0, 20249, B(sq(vI(17), vI(4)))},
        {20050, {"17", "4"}, 0, 20251, B(sq(vI(17), vI(4)))},
        {20051, {"17", "4"}, 0, 20253, B(sq(vI(17), vI(4)))},
        {20051, {"17"}, 0, 0, nullptr},
        {20052, {"17"}, 0, 20255, B(vI(17))},
        {20053, {"17"}, 0, 20257, B(vI(17))},
        {20054, {"17", "u2"}, 0, 20259, B(sq(vI(17), vS("u2")))},
        {20055, {"17"}, 0, 20261, B(vI(17))},
        {20056, {"17", "1", "9", "2", "7"}, 0, 20263, B(sq(vI(17), sq(vI(1), vI(9), vI(2), vI(7)))), false},
        {20056, {"17", "1", "9", "2"}, 0, 0, nullptr, false},
        {30056,
         {"17", "4", "6", "4", "4", "-1"},
         0,
         30263,
         B(sq(vI(17), sq(vI(4), vI(6), vI(4), vI(4), vI(-1)))),
         false},
        {30056, {"17", "4", "6", "4", "4"}, 0, 0, nullptr, false},
        {20057, {"17", "A", "3", "4"}, 0, 20265, B(sq(vI(17), markA()))},
        {20057, {"17", "A", "3"}, 0, 0, nullptr},
        {20058, {"17"}, 0, 20267, B(vI(17))},
        {20059, {"17"}, 0, 20269, B(vI(17))},
    });
}

TEST_F(ChessRequests, LessonRoom)
{
    // An empty text is a value and not a missing parameter: 20073 with "" sends a mark with an
    // empty label. Parameters are counted, so 20072 with three of its four stone numbers sends
    // nothing, and so does 20076 with one text too many.
    check({
        {20041, {"desc", "0", "1", "pw"}, 0, 20210, B(sq(vS("desc"), vB(false), vB(true), vS("pw")))},
        {20041, {"desc", "0", "1"}, 0, 0, nullptr},
        {20070, {"17"}, 0, 20300, B(vI(17))},
        {20070, {}, 0, 0, nullptr},
        {20071, {"17"}, 0, 20302, B(vI(17))},
        {20072, {"17", "3", "4", "1", "5"}, 0, 20304, B(sq(vI(17), sq(vI(3), vI(4), vI(1), vI(5))))},
        {20072, {"17", "3", "4", "1"}, 0, 0, nullptr},
        {20073, {"17", "", "3", "4"}, 0, 20306, B(sq(vI(17), sq(vS(""), vI(3), vI(4))))},
        {20074, {"17"}, 0, 20308, B(vI(17))},
        {20075, {"17"}, 0, 20310, B(vI(17))},
        {20076, {"17", "qp"}, 0, 20312, B(sq(vI(17), vS("qp")))},
        {20076, {"17", "qp", "x"}, 0, 0, nullptr},
        {20077, {"17", "4"}, 0, 20314, B(sq(vI(17), vI(4)))},
        {20078, {"17", "4"}, 0, 20316, B(sq(vI(17), vI(4)))},
        {20079, {"17", "4"}, 0, 20318, B(sq(vI(17), vI(4)))},
        {20080, {"17", "4"}, 0, 20320, B(sq(vI(17), vI(4)))},
        {20081, {"17", "4"}, 0, 20322, B(sq(vI(17), vI(4)))},
        {20082, {"17", "0"}, 0, 20324, B(sq(vI(17), vI(0)))},
        {20083, {"17", "1", "9", "2", "7"}, 0, 20326, B(sq(vI(17), sq(vI(1), vI(9), vI(2), vI(7)))), false},
        {30083, {"17", "4", "6", "4", "4"}, 0, 0, nullptr, false},
        {30083,
         {"17", "4", "6", "4", "4", "-1"},
         0,
         30326,
         B(sq(vI(17), sq(vI(4), vI(6), vI(4), vI(4), vI(-1)))),
         false},
        {20084, {"17"}, 0, 20328, B(vI(17))},
        {20085, {"17"}, 0, 20330, B(vI(17))},
        {20086, {"17"}, 0, 20332, B(vI(17))},
    });
}

TEST_F(ChessRequests, RecordLists)
{
    // The two games differ on a surplus parameter: 20060 refuses the "x" and 30060 ignores it,
    // hence no twin. The only parameter of 20061 is a text, so "17x" goes out unchanged where a
    // number would be refused. Negative numbers are read too, as -101 in 20153 shows.
    check({
        {20060, {"u1", "0"}, 0, 20280, B(sq(vS("u1"), vI(0))), false},
        {20060, {"u1", "0", "x"}, 0, 0, nullptr, false},
        {30060, {"u1", "0", "x"}, 0, 30280, B(sq(vS("u1"), vI(0))), false},
        {30060, {"u1"}, 0, 0, nullptr, false},
        {20061, {"17x"}, 0, 20282, B(vS("17x"))},
        {20061, {}, 0, 0, nullptr},
        {20087, {"1001", "u1", "17", "0"}, 0, 20336, B(sq(vI(1001), vS("u1"), vI(17), vI(0)))},
        {20088, {"17", "q1"}, 0, 20338, B(sq(vI(17), vS("q1")))},
        {20153, {"-101", "q1"}, 0, 21406, B(sq(vI(-101), vS("q1")))},
        {20150, {"1", "x", "17", "0"}, 0, 21400, B(sq(vI(1), vS("x"), vI(17), vI(0)))},
        {20151, {"1", "x", "17", "0"}, 0, 21402, B(sq(vI(1), vS("x"), vI(17), vI(0)))},
        {20152, {"17", "q1"}, 0, 21404, B(sq(vI(17), vS("q1")))},
        {20154, {"-101", "q1"}, 0, 21408, B(sq(vI(-101), vS("q1")))},
        {20155, {"-101", "q1"}, 0, 21410, B(sq(vI(-101), vS("q1")))},
        {20100, {"1", "x", "0"}, 0, 20350, B(sq(vI(1), vS("x"), vI(0)))},
        {20101, {"id", "pw"}, 0, 20352, B(sq(vS("id"), vS("pw")))},
        {20102, {"2", "x", "0"}, 0, 20354, B(sq(vI(2), vS("x"), vI(0)))},
        {20103, {"id", ""}, 0, 20356, B(sq(vS("id"), vS("")))},
        {20103, {"id"}, 0, 0, nullptr},
    });
}

TEST_F(ChessRequests, VirtualGames)
{
    // Thirteen texts, all of them needed: leaving out the last one, "oth", sends nothing. The
    // first and the four after "gm" become integers on the wire, and the rest stay texts.
    const QStringList info{"17", "rn", "rf", "rl", "bn", "bf", "bl", "gm", "60", "30", "20", "3", "oth"};
    // The nine parameters of 20114 are regrouped as 17, (1,9,2,7), (100,2), (90,1). In
    // international chess the move takes five, so 30114 needs ten; its row passes eleven, and the
    // "x" is dropped. With nine it sends nothing, although nine are enough for the other game.
    check({
        {20111, {"desc", "pw"}, 0, 21100, B(sq(vS("desc"), vS("pw")))},
        {20112, info, 0, 21102,
         B(sq(vI(17), vS("rn"), vS("rf"), vS("rl"), vS("bn"), vS("bf"), vS("bl"), vS("gm"), vI(60), vI(30), vI(20),
              vI(3), vS("oth")))},
        {20112, info.mid(0, 12), 0, 0, nullptr},
        {20113, {"17"}, 0, 21104, B(vI(17))},
        {20114,
         {"17", "1", "9", "2", "7", "100", "2", "90", "1"},
         0,
         21106,
         B(sq(vI(17), sq(vI(1), vI(9), vI(2), vI(7)), clocks(), clocksBk())),
         false},
        {20114, {"17", "1", "9", "2", "7", "100", "2", "90"}, 0, 0, nullptr, false},
        {30114,
         {"17", "4", "6", "4", "4", "-1", "100", "2", "90", "1", "x"},
         0,
         31106,
         B(sq(vI(17), sq(vI(4), vI(6), vI(4), vI(4), vI(-1)), clocks(), clocksBk())),
         false},
        {30114, {"17", "4", "6", "4", "4", "-1", "100", "2", "90"}, 0, 0, nullptr, false},
        {20115, {"17"}, 0, 21108, B(vI(17))},
        {20116, {"17"}, 0, 0, nullptr},
        {20117, {"17", "4", "note"}, 0, 21109, B(sq(vI(17), vI(4), vS("note")))},
        {20118, {"17", "1-0", "oth", "2"}, 0, 21110, B(sq(vI(17), vS("1-0"), vS("oth"), vI(2)))},
        {20119, {"17"}, 0, 21112, B(vI(17))},
        {20120, {"17"}, 0, 21114, B(vI(17))},
        {20121, {"17"}, 0, 21115, B(vI(17))},
        {20122, {"17", "u1"}, 0, 21117, B(sq(vI(17), vS("u1")))},
    });
}

TEST_F(ChessRequests, Broadcasts)
{
    // A surplus is ignored by 20132: the two "8" after the move do not reach the frame. The
    // contest move 20200 is stricter and refuses one. Operations do not follow the ids evenly:
    // 20145 sends 21160 and 20146 sends 21326, so a new row cannot be numbered by counting on.
    check({
        {20130, {"5", "1", "desc", "0", "pw"}, 0, 21120, B(sq(vI(5), vB(true), vS("desc"), vB(false), vS("pw")))},
        {20130, {"5", "1", "desc", "0"}, 0, 0, nullptr},
        {20131, {"17", "15", "4"}, 0, 21127, B(sq(vI(17), vI(15), vI(4)))},
        {20132, {"17", "1", "9", "2", "7"}, 0, 21129, B(sq(vI(17), sq(vI(1), vI(9), vI(2), vI(7)))), false},
        {20132, {"17", "1", "9", "2", "7", "8", "8"}, 0, 21129, B(sq(vI(17), sq(vI(1), vI(9), vI(2), vI(7)))), false},
        {20132, {"17", "1", "9", "2"}, 0, 0, nullptr, false},
        {30132,
         {"17", "4", "6", "4", "4", "13"},
         0,
         31129,
         B(sq(vI(17), sq(vI(4), vI(6), vI(4), vI(4), vI(13)))),
         false},
        {30132, {"17", "4", "6", "4", "4"}, 0, 0, nullptr, false},
        {20133, {"17", "", "3", "4"}, 0, 21131, B(sq(vI(17), sq(vS(""), vI(3), vI(4))))},
        {20133, {"17", "A", "3"}, 0, 0, nullptr},
        {20134, {"17"}, 0, 21133, B(vI(17))},
        {20135, {"17", "4"}, 0, 21135, B(sq(vI(17), vI(4)))},
        {20136, {"17", "4"}, 0, 21137, B(sq(vI(17), vI(4)))},
        {20137, {"17"}, 0, 21139, B(vI(17))},
        {20138, {"17", "4"}, 0, 21141, B(sq(vI(17), vI(4)))},
        {20139, {"17", "4"}, 0, 21143, B(sq(vI(17), vI(4)))},
        {20140, {"17", "4"}, 0, 21145, B(sq(vI(17), vI(4)))},
        {20141, {"17", "4"}, 0, 21147, B(sq(vI(17), vI(4)))},
        {20142, {"17", "3", "u1", "q", "m", "n"}, 0, 21149, B(sq(vI(17), vI(3), vS("u1"), vS("q"), vS("m"), vS("n")))},
        {20142, {"17", "3", "u1", "q", "m"}, 0, 0, nullptr},
        {20143, {"5", "17"}, 0, 21153, B(sq(vI(5), vI(17)))},
        {20144, {"5", "17"}, 0, 21155, B(sq(vI(5), vI(17)))},
        {20145, {"5", "17"}, 0, 21160, B(sq(vI(5), vI(17)))},
        {20146, {"9", "17"}, 0, 21326, B(sq(vI(9), vI(17)))},
    });
}

TEST_F(ChessRequests, ContestGames)
{
    // Contest moves must have their exact number of parameters, six in Chinese chess and seven in
    // international chess; one more or one fewer sends nothing. In "3oo" the last two signs are
    // letters, so it is a bad parameter. The last single rows show ids that do not pair up: 20207
    // and 30208 send 22030 and 32030, while 30207 sends 32011.
    check({
        {20200,
         {"17", "300", "1", "9", "2", "7"},
         0,
         22001,
         B(sq(vI(17), vS("me01"), vI(300), vI(1), vI(9), vI(2), vI(7))),
         false},
        {20200, {"17", "300", "1", "9", "2"}, 0, 0, nullptr, false},
        {20200, {"17", "300", "1", "9", "2", "7", "x"}, 0, 0, nullptr, false},
        {20200, {"17", "3oo", "1", "9", "2", "7"}, 0, 0, nullptr, false, TKQSendResult::BadParameter},
        {30200,
         {"17", "300", "4", "6", "4", "7", "12"},
         0,
         32001,
         B(sq(vI(17), vS("me01"), vI(300), vI(4), vI(6), vI(4), vI(7), vI(12))),
         false},
        {30200, {"17", "300", "4", "6", "4", "7"}, 0, 0, nullptr, false},
        {30200, {"17", "300", "4", "6", "4", "7", "12", "x"}, 0, 0, nullptr, false},
        {20201, {"17"}, 0, 22003, B(vI(17))},
        {20202, {"17", "0"}, 0, 22005, B(sq(vI(17), vB(false)))},
        {20202, {"17", "x"}, 0, 22005, B(sq(vI(17), vB(true)))},
        {20202, {"17"}, 0, 0, nullptr},
        {20203, {"17"}, 0, 22007, B(vI(17))},
        {20204, {"17"}, 0, 22008, B(vI(17))},
        {20205, {"17"}, 0, 22009, B(vI(17))},
        {20206, {"17"}, 0, 22010, B(vI(17))},
        {20207, {"17"}, 0, 22030, B(vI(17)), false},
        {30208, {"17"}, 0, 32030, B(vI(17)), false},
        {30207, {"17"}, 0, 32011, B(vI(17)), false},
        {20206, {}, 0, 0, nullptr},
    });
}

// Two requests byte for byte: a nested body, and a reply-typed one of international chess.
TEST_F(ChessRequests, LiteralFrames)
{
    // The bytes are written out here because the tables take their expected frames from the same
    // encoder they test, and would not notice a change in it. The enum names stand for ids; the
    // bodies match those of 20057 and of 20011 raised by 10000.
    EXPECT_EQ(root.do_SendTrs(KQTrs::TSAct_CCHSFPAddMark, {"17", "A", "3", "4"}), TKQSendResult::Sent);
    EXPECT_EQ(root.do_SendTrs(KQTrs::TKQAct_IChsGmCstResult, {"0", "17"}), TKQSendResult::Sent);
    // The first four bytes count what follows them: 4C is 76, the outer sequence's tag, its four
    // length bytes and 47, that is 71, bytes of content. Inside come the type, a sequence with the
    // operation (4F29 is 20265, 7565 is 30053), the body and an empty value of tag 05. The
    // recorder is new for this test and not cleared between the two requests, so both frames are
    // compared in the order they were sent.
    EXPECT_EQ(rec.sent, (QList<QByteArray>{
                            hexBytes("0000004C 30 00000047 02 00000004 00000000 30 00000009 02 00000004 00004F29"
                                     " 30 00000026 02 00000004 00000011 30 00000018 04 00000001 41"
                                     " 02 00000004 00000003 02 00000004 00000004 05 00000000"),
                            hexBytes("00000038 30 00000033 02 00000004 00000001 30 00000009 02 00000004 00007565"
                                     " 30 00000012 02 00000004 00000000 02 00000004 00000011 05 00000000"),
                        }));
}

// ---- Received messages -----------------------------------------------------------

// A received message and the call it makes. Each case is also received one element
// short (its last element removed; a single value replaced by Null) and with a
// first element of the wrong kind: both reach nothing, or 1001 where the class
// tests the element count.
struct RecvCase
{
    qint32 type;
    qint32 op;
    // Cloned for each try, since a row is received up to four times per game and the tries with a
    // damaged body must not change it.
    Obj body;
    // Written with the Chinese-chess name in a twin row; the other game's text is derived from it
    // with icName().
    QString call;
    bool twin = true;
    // With it set, 20052 one element short must give opt_Error(20052,1001), and its twin
    // opt_Error(30052,1001). Without it the short message must pass in silence.
    bool shortIs1001 = false;
    bool bodyIsList = false; // the body itself is a list: one entry fewer still reads
};

// Runs reception rows: the intact message has to make its one call, and variants of it must make
// none or report the error.
class ChessReceptions : public ChessActions
{
protected:
    void check(std::initializer_list<RecvCase> cases)
    {
        for (const RecvCase& c : cases) {
            forGames(c.twin, [&](qint32 ofs) {
                const qint32 op = c.op + ofs;
                // A row written directly for international chess runs with offset 0, so its call
                // is taken as it stands.
                const QString call = ofs && c.twin ? icName(c.call) : c.call;
                const L got = receive(c.type, op, c.body->clone());
                EXPECT_EQ(got, L{call}) << op << " got " << got.join(u' ').toStdString();
                // The same body is sent with another type, 2 in place of 0 and 0 in place of 1 or
                // 2, which shows that the dispatcher does not go by the operation alone. A new row
                // needs an operation without a row for that other type.
                EXPECT_EQ(receive(c.type == 0 ? 2 : 0, op, c.body->clone()), L{}) << op << " other type";
                // Leaves before both damaged variants, because a list with its last entry gone is
                // still a valid, shorter list. It also keeps an empty body from reaching the
                // helpers below, which need at least one element.
                if (c.bodyIsList)
                    return;
                // The error carries the operation as received, already raised for the twin.
                const L onShort = c.shortIs1001 ? L{QStringLiteral("opt_Error(%1,1001)").arg(op)} : L{};
                EXPECT_EQ(receive(c.type, op, shortened(*c.body)), onShort) << op << " short";
                EXPECT_EQ(receive(c.type, op, wrongFirst(*c.body)), L{}) << op << " wrong kind";
            });
        }
    }

    static TKQSERObjectPtr shortened(const TKQGONETSERObject& body)
    {
        // A single value has nothing to take away, so it becomes Null. For such a body this
        // variant and the wrong-kind one are the same message.
        if (body.get_Type() != KQWireTag::Sequence)
            return wNull();
        TKQSERObjectPtr c = body.clone();
        // The type was tested above, so the cast holds. The sequence must not be empty, as there
        // would be no last element to remove.
        static_cast<TKQGONETSERSequenceObject*>(c.get())->the_value.pop_back();
        return c;
    }
    static TKQSERObjectPtr wrongFirst(const TKQGONETSERObject& body)
    {
        if (body.get_Type() != KQWireTag::Sequence)
            return wNull();
        TKQSERObjectPtr c = body.clone();
        // Only the kind of the first element changes and the number of elements stays, so a class
        // that counts them gets past its count and has to notice the kind itself.
        static_cast<TKQGONETSERSequenceObject*>(c.get())->the_value[0] = wNull();
        return c;
    }
};

TEST_F(ChessReceptions, GameSetUp)
{
    // The result of 20053 is reported the other way round from what the number suggests: 0 gives T
    // and 1 gives F. In 20052 and 20054 the count covers the three outer elements only, which is
    // why the short rule group tested below the table brings no 1001.
    check({
        {1, 20004, B(vS("u1")), "dotrs_CChsRecGMApply(u1)"},
        {1, 20006, B(sq(vI(0), vS("u2"), vB(true))), "dotrs_CChsRecGMResponse(0,u2,T)"},
        {1, 20007, B(sq(vI(17), vI(2), vS("own"), vS("chl"))), "dotrs_CrtCChsGameRoom(17,2,own,chl)"},
        {0, 20052, B(head(17)), QStringLiteral("dotrs_CChsRecGmConsult(17,%1)").arg(RULE), true, true},
        {1, 20053, B(sq(vI(0), vI(17))), "dotrs_CChsRecGmConsultResult(17,T)"},
        {1, 20053, B(sq(vI(1), vI(17))), "dotrs_CChsRecGmConsultResult(17,F)"},
        {1, 20054, B(head(17)), QStringLiteral("dotrs_CChsRecEditGmConsult(17,%1)").arg(RULE), true, true},
        {0, 20057, B(sq(vI(17), vS("u1"))), "dotrs_CChsRecStCol(17,u1)"},
    });
    // A rule group one value short: nothing is called, nothing is reported.
    EXPECT_EQ(receive(0, 20052, sq(vI(17), sq(vI(10), vI(20)), sq(vI(1), vI(3), vI(2)))), L{});
}

TEST_F(ChessReceptions, GamePlay)
{
    // The move arrives as room, user, number and is reported as user, room, number: 17, abc, 583
    // becomes abc,17,583. Several events come in two forms under one receiving name: type 1 with
    // the room alone (20102) and type 2 with a user added (20122). The user is then an extra
    // argument between the room and the flag.
    check({
        {0, 20101, B(sq(vI(17), vS("abc"), vI(583), vI(1), vI(9), vI(2), vI(7))),
         "dotrs_CChsGMGoStoneByOther(abc,17,583,1:9,2:7)", false},
        {0, 30101, B(sq(vI(17), vS("abc"), vI(583), vI(4), vI(6), vI(4), vI(4), vI(-1))),
         "dotrs_IChsGMGoStoneByOther(abc,17,583,4:6,4:4,-1)", false},
        {0, 30101, B(sq(vI(17), vS("me01"), vI(-1), vI(4), vI(1), vI(4), vI(0), vI(12))),
         "dotrs_IChsGMGoStoneByOther(me01,17,-1,4:1,4:0,12)", false},
        {1, 20102, B(vI(17)), "dotrs_CChsRecRegApp(17)"},
        {2, 20122, B(sq(vI(17), vS("u1"))), "dotrs_CChsRecRegApp(17,u1)"},
        {1, 20103, B(sq(vI(17), vB(true))), "dotrs_CChsRecRegRst(17,T)"},
        {2, 20123, B(sq(vI(17), vS("u1"), vB(false))), "dotrs_CChsRecRegRst(17,u1,F)"},
        {1, 20108, B(vI(17)), "dotrs_CChsRecStdOffApp(17)"},
        {2, 20128, B(sq(vI(17), vS("u1"))), "dotrs_CChsRecStdOffApp(17,u1)"},
        {1, 20109, B(sq(vI(17), vB(false))), "dotrs_CChsRecStdOffRst(17,F)"},
        {2, 20129, B(sq(vI(17), vS("u1"), vB(true))), "dotrs_CChsRecStdOffRst(17,u1,T)"},
        {1, 20116, B(sq(vI(17), vS("u1"), vS("1-0"))), "dotrs_CChsRecGmOver(17,u1,1-0)"},
    });
    // The claims have no receive row: nothing comes of them.
    EXPECT_EQ(receive(0, 20106, vI(17)), L{});
    EXPECT_EQ(receive(1, 30115, vI(17)), L{});
}

TEST_F(ChessReceptions, PlayRooms)
{
    // The names and numbers of the two players arrive in pairs, rn,5,bn,6, and are reported as
    // rn,bn,5,6. Twelve elements are the least for 20202; the thirteenth is optional and reported
    // as 0 when absent, so the row that has it is marked as a list only to skip the short variant.
    // An international move shows more fields than the five numbers sent: the ending /F/F/ is not
    // in the message.
    check({
        {1, 20201, B(vI(17)), "dotrs_CChsCrtGmRm(17)"},
        {1, 20213, B(sq(vI(17), vI(3))), "dotrs_CChsSetGmRmRival(17,3)"},
        {2, 20058, B(sq(vS("r1"), vS("b1"), head(17))),
         QStringLiteral("dotrs_CChsRecGmConsultLKON(17,r1,b1,%1)").arg(RULE), true, true},
        {1, 20203, B(sq(vI(17), sq(vS("u1"), vS("u2")), vS("own"))), "dotrs_CChsCrtLkOnGmRmRDY(17,{u1;u2},own)"},
        {1, 20202,
         B(sq(head(17), none(), users1(), vS("own"), vS("riv"), vS("rn"), vI(5), vS("bn"), vI(6), vB(true), vI(300),
              vI(280))),
         QStringLiteral("dotrs_CChsCrtLkOnGmRmSAT(17,%1,{},{u1},own,riv,rn,bn,5,6,T,300,280,0)").arg(RULE)},
        // The seconds the side to move has used of its move, where the message says.
        {1, 20202,
         B(sq(head(17), none(), users1(), vS("own"), vS("riv"), vS("rn"), vI(5), vS("bn"), vI(6), vB(true), vI(300),
              vI(280), vI(20))),
         QStringLiteral("dotrs_CChsCrtLkOnGmRmSAT(17,%1,{},{u1},own,riv,rn,bn,5,6,T,300,280,20)").arg(RULE), true,
         false, /*one element fewer is the message without it*/ true},
        {1, 20202,
         B(sq(head(17), sq(sq(vI(1), vI(9), vI(2), vI(7)), sq(vI(7), vI(0), vI(7), vI(1))), users1(), vS("own"),
              vS("riv"), vS("rn"), vI(5), vS("bn"), vI(6), vB(false), vI(-1), vI(-2))),
         QStringLiteral("dotrs_CChsCrtLkOnGmRmSAT(17,%1,{<1:9/2:7>;<7:0/7:1>},{u1},own,riv,rn,bn,5,6,F,-1,-2,0)")
             .arg(RULE),
         false},
        {1, 30202,
         B(sq(head(17), sq(sq(vI(4), vI(6), vI(4), vI(4), vI(-1))), users1(), vS("own"), vS("riv"), vS("wn"), vI(5),
              vS("bn"), vI(6), vB(true), vI(300), vI(280))),
         QStringLiteral("dotrs_IChsCrtLkOnGmRmSAT(17,%1,{<4:6/4:4/-1/F/F/>},{u1},own,riv,wn,bn,5,6,T,300,280,0)")
             .arg(RULE),
         false},
        {1, 20204, B(sq(head(17), none(), users1(), vS("rn"), vI(5), vS("bn"), vI(6), vS("1-0"), vS("own"))),
         QStringLiteral("dotrs_CChsCrtLkOnGmRmOVR(17,%1,{},{u1},rn,bn,5,6,1-0,own)").arg(RULE)},
        // Element 8's room number is not read.
        {1, 20215,
         B(sq(vI(17), vI(300), vI(280), vS("own"), vS("riv"), vB(false), vI(1), vI(2), head(99), none(), users1())),
         QStringLiteral("dotrs_CChsUsCmBackToGmSelf(17,300,280,own,riv,F,1,2,%1,{},{u1})").arg(RULE)},
        {1, 20216, B(sq(vI(17), vS("u2"), vB(true), vB(false), vI(300), vI(280))),
         "dotrs_CChsUsCmBackToGmOther(17,u2,T,F,300,280)"},
    });
    // A move of another shape inside the list drops the whole message.
    EXPECT_EQ(receive(1, 20204,
                      sq(head(17), sq(sq(vI(1), vI(9), vI(2))), users1(), vS("rn"), vI(5), vS("bn"), vI(6), vS("r"),
                         vS("own"))),
              L{});
    // Four numbers make a whole move in Chinese chess, but here they are one short, and the
    // message is dropped although everything else in it is right.
    EXPECT_EQ(receive(1, 30204,
                      sq(head(17), sq(sq(vI(1), vI(9), vI(2), vI(7))), users1(), vS("rn"), vI(5), vS("bn"), vI(6),
                         vS("r"), vS("own"))),
              L{});
}

TEST_F(ChessReceptions, Rematch)
{
    // Pairs of operations end at one receiving name: 20220 and 20222 both call
    // dotrs_CChsRecQyReGm, and 20230 and 20232 both call its _CT form. The _CT messages name a
    // user where the others carry a number, so 17,r1 stands against 17,2.
    check({
        {0, 20220, B(sq(vI(17), vI(2))), "dotrs_CChsRecQyReGm(17,2)"},
        {0, 20222, B(sq(vI(17), vI(1))), "dotrs_CChsRecQyReGm(17,1)"},
        {1, 20224, B(sq(vI(17), vB(true))), "dotrs_CChsRecRspReGm(17,T)"},
        {0, 20226, B(vI(17)), "dotrs_CChsRecReGmStart(17)"},
        {0, 20227, B(sq(vI(17), vI(2), vS("r1"), vS("b1"))), "dotrs_CChsRecReGmStartLKOn(17,2,r1,b1)"},
        {0, 20230, B(sq(vI(17), vS("r1"))), "dotrs_CChsRecQyReGm_CT(17,r1)"},
        {0, 20232, B(sq(vI(17), vS("r1"))), "dotrs_CChsRecQyReGm_CT(17,r1)"},
        {1, 20234, B(sq(vI(17), vB(false))), "dotrs_CChsRecRspReGm_CT(17,F)"},
        {0, 20236, B(vI(17)), "dotrs_CChsRecReGmStart_CT(17)"},
        {0, 20237, B(sq(vI(17), vS("r1"), vS("b1"))), "dotrs_CChsRecReGmStartLKOn_CT(17,r1,b1)"},
    });
}

TEST_F(ChessReceptions, Review)
{
    // Builds the twelve elements that 20205 and 20206 share. The moves are passed in and taken
    // over, so each call needs a new list.
    const auto state = [](TKQSERObjectPtr moves) {
        return sq(head(17), std::move(moves), users1(), vS("rn"), vI(5), vS("bn"), vI(6), vS("res"), vS("own"),
                  vS("u2"), vI(8));
    };
    // The study message is the same state with two more lists, moves and marks. state() returns
    // the base pointer, so it is cast back to a sequence to append them.
    auto study = state(none());
    static_cast<TKQGONETSERSequenceObject*>(study.get())->append(none());
    static_cast<TKQGONETSERSequenceObject*>(study.get())->append(sq(markA()));
    // Both extra lists are there but empty. They must be sent even so: one element fewer is the
    // short variant, which calls nothing.
    auto emptyStudy = state(none());
    static_cast<TKQGONETSERSequenceObject*>(emptyStudy.get())->append(none());
    static_cast<TKQGONETSERSequenceObject*>(emptyStudy.get())->append(none());
    // Moves and marks arrive nested and are reported flat: 17, (1,9,2,7) becomes 17,1:9,2:7. These
    // are also the rows here whose classes test the element count, so their short variants expect
    // 1001.
    check({
        {0, 20240, B(vI(17)), "dts_CChsRecSvCFP_FP(17)"},
        {1, 20242, B(vI(17)), "dts_CChsRecStartFP_FP(17)"},
        {1, 20244, B(sq(vI(17), vI(4))), "dts_CChsRecBKOne_FP(17,4)"},
        {1, 20246, B(sq(vI(17), vI(4))), "dts_CChsRecBK5_FP(17,4)"},
        {1, 20248, B(vI(17)), "dts_CChsRecBKST_FP(17)"},
        {1, 20250, B(sq(vI(17), vI(4))), "dts_CChsRecFDOne_FP(17,4)"},
        {1, 20252, B(sq(vI(17), vI(4))), "dts_CChsRecFD5_FP(17,4)"},
        {1, 20254, B(sq(vI(17), vI(4))), "dts_CChsRecFDED_FP(17,4)"},
        {1, 20256, B(vI(17)), "dts_CChsRecStdyBgn_FP(17)"},
        {1, 20258, B(vI(17)), "dts_CChsRecStdyOvr_FP(17)"},
        {1, 20260, B(sq(vI(17), vS("u2"))), "dts_CChsRecSelDsChgUs_FP(17,u2)"},
        {1, 20262, B(vI(17)), "dts_CChsRecWDChgPower_FP(17)"},
        {1, 20264, B(sq(vI(17), sq(vI(1), vI(9), vI(2), vI(7)))), "dts_CChsRecMoveStone_FP(17,1:9,2:7)", false, true},
        {1, 30264, B(sq(vI(17), sq(vI(4), vI(6), vI(4), vI(7), vI(10)))), "dts_IChsRecMoveStone_FP(17,4:6,4:7,10)",
         false, true},
        {1, 20266, B(sq(vI(17), markA())), "dts_CChsRecAddMark_FP(17,3:4,A)", true, true},
        {1, 20268, B(vI(17)), "dts_CChsRecClrMark_FP(17)"},
        {1, 20270, B(vI(17)), "dts_CChsRecEndFP_FP(17)"},
        {1, 20205, B(state(none())),
         QStringLiteral("dotrs_CChsCrtLkOnGmRmFP_Sgl(17,%1,{},{u1},rn,bn,5,6,res,own,u2,8)").arg(RULE)},
        {1, 20206, B(std::move(study)),
         QStringLiteral("dotrs_CChsCrtLkOnGmRmFP_Sty(17,%1,{},{u1},rn,bn,5,6,res,own,u2,8,{},{<A/3:4>})").arg(RULE)},
        {1, 20206, B(std::move(emptyStudy)),
         QStringLiteral("dotrs_CChsCrtLkOnGmRmFP_Sty(17,%1,{},{u1},rn,bn,5,6,res,own,u2,8,{},{})").arg(RULE)},
    });
    // An international-chess study move without its promotion code is dropped.
    EXPECT_EQ(receive(1, 30264, sq(vI(17), sq(vI(4), vI(6), vI(4), vI(7)))), L{});
}

TEST_F(ChessReceptions, LessonRoom)
{
    // A function and not a value, because a body can be moved into only one message and several
    // rows need the same list. Its one stone (3,4,1,5) is reported as <3:4/1/5>.
    const auto stones = [] { return sq(sq(vI(3), vI(4), vI(1), vI(5))); };
    // 20211 and 20335 both call dotrs_CChsCrtSCLRm, once with just the room and a flag and once
    // with a whole lesson state. The states of 20334 and 20335 end in seven lists. Most are left
    // empty and the others hold different things, so a list read into its neighbour's place
    // changes the text.
    check({
        {1, 20211, B(sq(vI(17), vB(true))), "dotrs_CChsCrtSCLRm(17,T)"},
        {1, 20301, B(vI(17)), "dts_CChsSclRspCLBD(17)"},
        {1, 20303, B(vI(17)), "dts_CChsSclRspCBADMD(17)"},
        {1, 20305, B(sq(vI(17), sq(vI(3), vI(4), vI(1), vI(5)))), "dts_CChsSclRspCBADST(17,3,4,1,5)"},
        {1, 20307, B(sq(vI(17), markA())), "dts_CChsSclRspCBADMK(17,3,4,A)"},
        {1, 20307, B(sq(vI(17), sq(vS(""), vI(3), vI(4)))), "dts_CChsSclRspCBADMK(17,3,4,)"},
        {1, 20309, B(vI(17)), "dts_CChsSclRspCBPYMD(17)"},
        {1, 20311, B(vI(17)), "dts_CChsSclRspNBPYMD(17)"},
        {1, 20313, B(sq(vI(17), vS("qp"))), "dts_CChsSclRspLDQP(17,qp)"},
        {1, 20315, B(sq(vI(17), vI(4))), "dts_CChsSclRspGONEXT(17,4)"},
        {1, 20317, B(sq(vI(17), vI(4))), "dts_CChsSclRspGONEXT5(17,4)"},
        {1, 20319, B(sq(vI(17), vI(4))), "dts_CChsSclRspGOEND(17,4)"},
        {1, 20321, B(sq(vI(17), vI(4))), "dts_CChsSclRspGOPRES(17,4)"},
        {1, 20323, B(sq(vI(17), vI(4))), "dts_CChsSclRspGOPRES5(17,4)"},
        {1, 20325, B(sq(vI(17), vI(0))), "dts_CChsSclRspGOSTART(17,0)"},
        {1, 20327, B(sq(vI(17), sq(vI(1), vI(9), vI(2), vI(7)))), "dts_CChsSclRspGOSTEP(17,1,9,2,7)", false},
        {1, 30327, B(sq(vI(17), sq(vI(4), vI(6), vI(4), vI(4), vI(-1)))), "dts_IChsSclRspGOSTEP(17,4,6,4,4,-1)", false},
        {1, 20329, B(vI(17)), "dts_CChsSclRspCLMK(17)"},
        {1, 20331, B(vI(17)), "dts_CChsSclRspSTDBG(17)"},
        {1, 20333, B(vI(17)), "dts_CChsSclRspSTDED(17)"},
        {1, 20334,
         B(sq(vI(17), vB(true), vS("own"), vS("Own"), vI(5), vS("mic"), vI(30), vB(true), vB(false), vI(2), vS("qp"),
              vI(3), users1(), sq(vS("u2")), stones(), sq(markA()), none(), none(), none())),
         "dts_CChsSclRspCMIN(17,T,own,Own,5,mic,30,T,F,2,qp,3,{u1},{u2},{<3:4/1/5>},{<A/3:4>},{},{},{})"},
        {1, 20334,
         B(sq(vI(17), vB(false), vS("own"), vS("Own"), vI(5), vS(""), vI(0), vB(false), vB(false), vI(1), vS(""), vI(0),
              none(), none(), none(), none(), none(), none(), none())),
         "dts_CChsSclRspCMIN(17,F,own,Own,5,,0,F,F,1,,0,{},{},{},{},{},{},{})"},
        {1, 20335,
         B(sq(vI(17), vB(true), vB(true), vB(false), vI(2), vS("qp"), vI(3), users1(), none(), stones(), none(), none(),
              none(), sq(sq(vS("B"), vI(0), vI(0))))),
         "dotrs_CChsCrtSCLRm(17,T,T,F,2,qp,3,{u1},{},{<3:4/1/5>},{},{},{},{<B/0:0>})"},
    });
    // The moves of a lesson state are each game's own.
    EXPECT_EQ(receive(1, 20335,
                      sq(vI(17), vB(true), vB(true), vB(false), vI(2), vS("qp"), vI(3), none(), none(), none(), none(),
                         sq(sq(vI(1), vI(9), vI(2), vI(7))), none(), none())),
              L{"dotrs_CChsCrtSCLRm(17,T,T,F,2,qp,3,{},{},{},{},{<1:9/2:7>},{},{})"});
    // The international move stands in the sixth list, the Chinese one above in the fifth, and it
    // has five numbers in place of four. The call has to show it in that same sixth place.
    EXPECT_EQ(receive(1, 30335,
                      sq(vI(17), vB(true), vB(true), vB(false), vI(2), vS("qp"), vI(3), none(), none(), none(), none(),
                         none(), sq(sq(vI(1), vI(6), vI(1), vI(7), vI(11))), none())),
              L{"dotrs_IChsCrtSCLRm(17,T,T,F,2,qp,3,{},{},{},{},{},{<1:6/1:7/11/F/F/>},{})"});
}

TEST_F(ChessReceptions, RecordLists)
{
    // Ten fields, reported in the order they are sent. These builders are functions because each
    // record can be moved into one message only.
    const auto stored = [] {
        return sq(vS("id"), vS("dt"), vS("r"), vS("rn"), vI(5), vS("b"), vS("bn"), vI(6), vI(2), vS("res"));
    };
    // The sides change places on the way: bn,bl,rn,rl are sent and rn/rl/bn/bl is reported. The 0
    // closing the reported record is not in the message.
    const auto virtualRec = [] {
        return sq(vS("id"), vS("dt"), vS("gm"), vS("bn"), vS("bl"), vS("rn"), vS("rl"), vS("res"));
    };
    // Five fields are sent and seven reported: <3/d1//0/q/m/n> has an empty text and a 0 for the
    // two that are missing here. The broadcast message 21150 does send a user, and it then fills
    // the empty place.
    const auto dgm = [] { return sq(vI(3), vS("d1"), vS("q"), vS("m"), vS("n")); };
    // The length is given because of the zero byte in the middle, where a plain C text would end.
    // The call must show ff0001: the bytes have to come through as bytes and not be decoded as
    // text.
    QByteArray raw("\xff\x00\x01", 3);
    // In 20281 the body itself is the list, so it is marked and its empty form is a row of its
    // own. In the other list messages the list is one element beside the room or page number, and
    // the damaged variants apply. Operations 20339, 21407 and 21031 all end at
    // dts_CChsSclRspQPINFO.
    check({
        {1, 20281, B(sq(stored())), "dts_CChsRspUserQPList({<id/dt/r/rn/5/b/bn/6/2/res>})", true, false, true},
        {1, 20281, B(sq()), "dts_CChsRspUserQPList({})", true, false, true},
        {1, 20283, B(vS("sgf")), "dts_CChsRspUserQPInfo(sgf)"},
        {1, 20337, B(sq(vS("u1"), vI(17), sq(stored(), stored()))),
         "dts_CChsSclRspQPLIST(u1,17,{<id/dt/r/rn/5/b/bn/6/2/res>;<id/dt/r/rn/5/b/bn/6/2/res>})"},
        {1, 20339, B(sq(vI(17), vS("qp"))), "dts_CChsSclRspQPINFO(17,qp)"},
        {1, 21407, B(sq(vI(-101), vS("qp"))), "dts_CChsSclRspQPINFO(-101,qp)"},
        {1, 21031, B(sq(vI(17), vS("qp"))), "dts_CChsSclRspQPINFO(17,qp)"},
        {1, 21401, B(sq(vI(-101), sq(virtualRec()))), "dts_CCRspVRGmQPList(-101,{<id/dt/gm/rn/rl/bn/bl/res/0>})"},
        {1, 21403, B(sq(vI(17), sq(virtualRec()))), "dts_CCRspBocQPList(17,{<id/dt/gm/rn/rl/bn/bl/res/0>})"},
        {1, 21409, B(sq(vI(-101), vS("qp"), sq(dgm()))), "dts_CCRspVRGmQPInfo(-101,qp,{<3/d1//0/q/m/n>})"},
        {1, 21411, B(sq(vI(-101), vS("qp"), sq())), "dts_CCRspBocQPInfo(-101,qp,{})"},
        {1, 20351, B(sq(vI(1), sq(sq(vS("id"), vS("us"), vS("nm"), vS("tp"), vI(1), vI(100), vS("up"), vS("zh"))))),
         "dts_CCRspSGFUNLIST(1,{<id/us/nm/tp/1/100/up/zh//>})"},
        {1, 20353, B(vS("x")), "dts_CCRspSGFUNINFO(x)"},
        {1, 20355,
         B(sq(vI(2), sq(sq(vS("id"), vS("us"), vS("nm"), vS("tp"), vI(0), vI(0), vS("up"), vS("zh"), vI(3600))))),
         "dts_CCRspVIDLIST(2,{<id/us/nm/tp/0/0/up/zh/3600//>})"},
        {1, 20357, B(std::make_unique<TKQGONETSERStringObject>(raw)), "dts_CCRspVIDINFO(ff0001)"},
        {1, 20357, B(vS("abc")), "dts_CCRspVIDINFO(616263)"},
    });
    // One entry of the wrong shape drops the page.
    EXPECT_EQ(receive(1, 20281, sq(stored(), sq(vS("id")))), L{});
    // The second entry is a number and not a record. The good record before it is not reported
    // either: a page arrives whole or not at all.
    EXPECT_EQ(receive(1, 31401, sq(vI(17), sq(virtualRec(), vI(4)))), L{});
}

TEST_F(ChessReceptions, VirtualGames)
{
    // The two nested pairs are reported flat at the end of 21116, as 100,2,90,1. Its move list is
    // empty so that the row can serve both games.
    check({
        {1, 21101, B(vI(17)), "dts_CCRspCrtVRGmRm(17)"},
        {1, 21103, B(sq(vI(17), vB(true))), "dts_CCRspUPVRGmInfo(17,T)"},
        {1, 21105, B(sq(vI(17), vB(false))), "dts_CCRspVRGmStart(17,F)"},
        {1, 21111, B(sq(vI(17), vB(true))), "dts_CCRspVRGmOver(17,T)"},
        {1, 21113, B(sq(vI(17), vB(true))), "dts_CCRspVRGmSvQP(17,T)"},
        {1, 21118, B(sq(vI(17), vS("u1"))), "dts_CCRspVRGmAuzhBocUsid(17,u1)"},
        {1, 21116,
         B(sq(vI(17), vS("rn"), vS("rf"), vS("rl"), vS("bn"), vS("bf"), vS("bl"), vS("gm"), vI(60), vI(30), vI(20),
              vI(3), vS("oth"), vI(2), vB(true), vS("res"), vS("au"), clocks(), clocksBk(), none())),
         "dts_CCRspVRGmCmAgn(17,rn,rf,rl,bn,bf,bl,gm,60,30,20,3,oth,2,T,res,au,100,2,90,1,{})"},
    });
    // Received on its own because a filled move list differs between the games. The two empty
    // texts after the flag leave the run of commas in F,,,100.
    EXPECT_EQ(receive(1, 31116,
                      sq(vI(17), vS("wn"), vS("wf"), vS("wl"), vS("bn"), vS("bf"), vS("bl"), vS("gm"), vI(60), vI(30),
                         vI(20), vI(3), vS("oth"), vI(2), vB(false), vS(""), vS(""), clocks(), clocksBk(),
                         sq(sq(vI(4), vI(6), vI(4), vI(4), vI(-1))))),
              L{"dts_ICRspVRGmCmAgn(17,wn,wf,wl,bn,bf,bl,gm,60,30,20,3,oth,2,F,,,100,2,90,1,{<4:6/4:4/-1/F/F/>})"});
}

TEST_F(ChessReceptions, Broadcasts)
{
    // Appends the thirteen values that the three room messages have in common, in wire order. It
    // works on the sequence in place, so what comes before and after can differ.
    const auto game = [](TKQGONETSERSequenceObject& s) {
        for (const char* t : {"rn", "rf", "rl", "bn", "bf", "bl", "gm"})
            s.append(vS(t));
        for (qint32 v : {60, 30, 20, 3})
            s.append(vI(v));
        s.append(vS("oth"));
        s.append(vI(1));
    };
    // Covers twelve of those thirteen values. The closing 1 is left out because the calls do not
    // report it at the same place: it follows the text directly in 21121, but comes after res in
    // the other two.
    const QString gameText = QStringLiteral("rn,rf,rl,bn,bf,bl,gm,60,30,20,3,oth");
    // Made with seqOf() and not sq(), since appending needs the concrete sequence type.
    auto crt = seqOf(vI(5), vI(17));
    game(*crt);
    crt->append(none());
    crt->append(clocks());
    crt->append(clocksBk());
    crt->append(sq(sq(vI(3), vS("d1"), vS("q"), vS("m"), vS("n"))));
    // The result is sent last and reported before the lists. Three lists are sent ahead of the two
    // pairs, yet only two are reported there; the remaining one comes after 100,2,90,1.
    auto again = seqOf(vI(5), vI(17));
    game(*again);
    again->append(users1());
    again->append(none());
    again->append(none());
    again->append(clocks());
    again->append(clocksBk());
    again->append(vS("res"));
    // The longest of the three: five values and two lists, the second holding a mark, stand
    // between the common part and the users. As in the message above, the result is sent last and
    // reported early, and one list is reported behind the two pairs.
    auto audience = seqOf(vI(5), vI(17));
    game(*audience);
    audience->append(vS("mng"));
    audience->append(vS("Mng"));
    audience->append(vI(7));
    audience->append(vI(16));
    audience->append(vI(4));
    audience->append(none());
    audience->append(sq(markA()));
    audience->append(users1());
    audience->append(none());
    audience->append(none());
    audience->append(clocks());
    audience->append(clocksBk());
    audience->append(vS("res"));
    // The three bodies built above are moved into their rows here and are empty pointers
    // afterwards. Rows with an empty move list serve both games; those with a move are written
    // once for each, with four numbers or five.
    check({
        {1, 21121, B(std::move(crt)),
         QStringLiteral("dts_CCCrtVRBocRoom(5,17,%1,1,{},100,2,90,1,{<3/d1//0/q/m/n>})").arg(gameText)},
        {1, 21157, B(std::move(again)),
         QStringLiteral("dts_CCRspBocMngCnBoc(5,17,%1,res,1,{u1},{},100,2,90,1,{})").arg(gameText)},
        {1, 21158, B(std::move(audience)),
         QStringLiteral("dts_CCCrtVRBocLkOnRoom(5,17,%1,res,1,mng,Mng,7,16,4,{},{<A/3:4>},{u1},{},100,2,90,1,{})")
             .arg(gameText)},
        {1, 21122,
         B(sq(vI(17), vS("rn"), vS("rf"), vS("rl"), vS("bn"), vS("bf"), vS("bl"), vS("gm"), vI(60), vI(30), vI(20),
              vI(3), vS("oth"))),
         QStringLiteral("dts_CCRspBOCGmInfoChange(17,%1)").arg(gameText)},
        {1, 21123, B(vI(17)), "dts_CCRspBOCGmStart(17)"},
        {1, 21124, B(sq(vI(17), sq(vI(1), vI(9), vI(2), vI(7)), clocks(), clocksBk())),
         "dts_CCRspBOCGoStep(17,1,9,2,7,100,2,90,1)", false},
        {1, 31124, B(sq(vI(17), sq(vI(4), vI(6), vI(4), vI(4), vI(-1)), clocks(), clocksBk())),
         "dts_ICRspBOCGoStep(17,4,6,4,4,-1,100,2,90,1)", false},
        {1, 21125, B(vI(17)), "dts_CCRspBOCRegtOne(17)"},
        {1, 21128, B(sq(vI(17), vI(15), vI(4))), "dts_CCRspBOCMngChgSts(17,15,4)"},
        {1, 21130, B(sq(vI(17), sq(vI(1), vI(9), vI(2), vI(7)))), "dts_CCRspBOCMngGoStep(17,1,9,2,7)", false},
        {1, 31130, B(sq(vI(17), sq(vI(4), vI(1), vI(4), vI(0), vI(10)))), "dts_ICRspBOCMngGoStep(17,4,1,4,0,10)",
         false},
        {1, 21132, B(sq(vI(17), markA())), "dts_CCRspBOCMngAddMark(17,3,4,A)"},
        {1, 21134, B(vI(17)), "dts_CCRspBOCMngClrMark(17)"},
        {1, 21136, B(sq(vI(17), vI(4))), "dts_CCRspBOCMngBkOne(17,4)"},
        {1, 21138, B(sq(vI(17), vI(4))), "dts_CCRspBOCMngBk5(17,4)"},
        {1, 21140, B(vI(17)), "dts_CCRspBOCMngBkSt(17)"},
        {1, 21142, B(sq(vI(17), vI(4))), "dts_CCRspBOCMngGNOne(17,4)"},
        {1, 21144, B(sq(vI(17), vI(4))), "dts_CCRspBOCMngGN5(17,4)"},
        {1, 21146, B(sq(vI(17), vI(4))), "dts_CCRspBOCMngGNLst(17,4)"},
        {1, 21148, B(sq(vI(17), vI(4))), "dts_CCRspBOCMngJump(17,4)"},
        {1, 21150, B(sq(vI(17), vI(3), vS("d1"), vS("u1"), vS("q"), vS("m"), vS("n"))),
         "dts_CCRspBOCMngScmDgm(17,<3/d1/u1/0/q/m/n>)"},
        {1, 21152, B(sq(vI(17), vS("res"), vS("oth"))), "dts_CCRspBocGmOver(17,res,oth)"},
        {1, 21154, B(vI(17)), "dts_CCRspBOCMngMtExtRm(17)"},
        {1, 21156, B(vI(17)), "dts_CCRspBOCMngDelExtRm(17)"},
        {1, 21159, B(sq(vI(17), vS("u1"))), "dts_CCRspBOCMngCnBocLkOn(17,u1)"},
    });
}

TEST_F(ChessReceptions, ContestGames)
{
    // Builds the 31 elements of a contest room: 29 fixed values, the moves and the users. Only the
    // moves are passed in, because only they differ between the games.
    const auto room = [](TKQSERObjectPtr moves) {
        auto s = seqOf(vI(17), vS("c1"), vS("g1"), vS("u1"), vS("n1"), vI(5), vI(1500), vS("u2"), vS("n2"), vI(6),
                       vI(1400), vB(true), vB(false), vB(false), vI(300), vI(280), vI(0), vI(1), vI(0), vI(2), vI(1),
                       vI(3), vI(0), vS(""), vB(false), vI(60), vI(30), vI(20), vI(3));
        s->append(std::move(moves));
        s->append(users1());
        return s;
    };
    // The reported form of the 29 fixed values, with the bracket left open for the lists. The two
    // commas before F enclose the empty text.
    const QString front =
        QStringLiteral("(17,c1,g1,u1,n1,5,1500,u2,n2,6,1400,T,F,F,300,280,0,1,0,2,1,3,0,,F,60,30,20,3,");
    // The call for 22000 has no game in its name, so it is the same for 32000; the separate rows
    // are needed only for the shape of the moves. An empty list suits both games, and that row is
    // a twin.
    check({
        {1, 22000, B(room(none())), "dts_GoZRGm_CmStRm" + front + "{},{u1})"},
        {1, 22000, B(room(sq(sq(vI(1), vI(9), vI(2), vI(7))))), "dts_GoZRGm_CmStRm" + front + "{<1:9/2:7>},{u1})",
         false},
        {1, 32000, B(room(sq(sq(vI(1), vI(6), vI(1), vI(7), vI(0))))),
         "dts_GoZRGm_CmStRm" + front + "{<1:6/1:7/0/F/F/>},{u1})", false},
        {1, 22002, B(sq(vI(17), vS("u2"), vI(300), vI(1), vI(9), vI(2), vI(7))),
         "dts_CCZRCntGm_RecStepGo(17,u2,300,1:9,2:7)", false},
        {1, 32002, B(sq(vI(17), vS("u2"), vI(300), vI(4), vI(6), vI(4), vI(7), vI(12))),
         "dts_ICZRCntGm_RecStepGo(17,u2,300,4:6,4:7,12)", false},
        {1, 22004, B(sq(vI(17), vS("u2"))), "dts_CCZRGm_RecStdOff(17,u2)"},
        {1, 22006, B(sq(vI(17), vS("u2"), vB(true))), "dts_CCZRGm_RecRspStdOff(17,u2,T)"},
        {1, 22012, B(sq(vI(17), vI(1), vS("2:0"))), "dts_CCZRGm_RecGameOver(17,1,2:0)"},
        {1, 22013, B(sq(vI(17), vS("u2"), vB(false), vB(true), vI(300), vI(280), vI(0), vI(1), vI(2))),
         "dts_CCZRGm_RecGmUsComBack(17,u2,F,T,300,280,0,1,2)"},
    });
    // The claims of a contest game have no receive row.
    EXPECT_EQ(receive(1, 22008, vI(17)), L{});
}

// Without the chess beans the messages reach nothing, and nothing fails.
TEST(ChessActionsAlone, NoBeanNoCall)
{
    // The qualified name picks the base recorder's own receivers, even if the derived class has a
    // function of that name. The recorder is the same object, so an empty list of calls at the end
    // shows that neither message reached it.
    TKQChessRecorder rec;
    const Root root{rec.TKQTrsRecorder::receivers()};
    TKQGONETSERMessage m(TKQGONETSERMessage::make(1, 20004, vS("u1"))->create_NETMessage());
    root.do_ReceiveTrs(m);
    TKQGONETSERMessage n(TKQGONETSERMessage::make(1, 30202, sq(head(17)))->create_NETMessage());
    root.do_ReceiveTrs(n);
    EXPECT_TRUE(rec.calls.isEmpty());
}

} // namespace
