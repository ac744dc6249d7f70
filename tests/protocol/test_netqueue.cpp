// The receive queue: reassembly, progress, broken streams, re-entrancy, reset;
// and the whole road over loopback TCP against the fake game server.
#include "support/KQTrsRecorder.h"
#include "KQWireTestUtil.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "protocol/CKQNetMsgQueue.h"
#include "support/CKQFakeGameServer.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QtEndian>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

QByteArray opFrame(qint32 op, TKQSERObjectPtr body = nullptr)
{
    return TKQFakeGameServer::frame(0, op, body ? std::move(body) : wNull());
}

// Records the operations handed over (and the sizes of the runs handed together); a
// hook may run inside a handler.
struct TQueueRecorder : TKQNetMsgQueueOwner
{
    QList<qint32> ops;
    QList<int> runs;
    QList<QList<qint32>> progress;
    int broken = 0;
    int stillHeld = 0; // messages handed to opt_netcommand with their bodies undecoded
    int depth = 0, maxDepth = 0;
    std::function<void(qint32)> onMessage;

    void opt_netcommand(const TKQGONETSERMessage& m) override
    {
        ++depth;
        maxDepth = qMax(maxDepth, depth);
        ops.append(m.get_Head_Operation());
        if (!m.heldBody().isEmpty() || !m.MSG_Body)
            ++stillHeld;
        if (onMessage)
            onMessage(m.get_Head_Operation());
        --depth;
    }
    void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) override
    {
        runs.append(int(run.size()));
        KQNetcommandEach(*this, run);
    }
    void show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize) override
    {
        progress.append({msghd, msgsize, recsize});
    }
    void net_StreamBroken() override { ++broken; }
    void net_FramePassedOver(qint32 msghd, qint32 msgsize) override { passed.append({msghd, msgsize}); }
    QList<QList<qint32>> passed;
};

TEST(NetMsgQueue, FramesInPiecesAndManyInOneRead)
{
    TQueueRecorder owner;
    TKQNetMsgQueue q(owner);
    QByteArray all;
    for (qint32 op = 1; op <= 20; ++op)
        all += opFrame(op, seqOf(wStr(QString(op, u'x'))));
    for (qsizetype i = 0; i < all.size(); i += 7)
        q.trs_NetReceive(all.mid(i, 7), qint32(all.mid(i, 7).size()));
    q.trs_NetReceive(all + all, qint32(all.size() * 2));
    QList<qint32> expected;
    for (int k = 0; k < 3; ++k)
        for (qint32 op = 1; op <= 20; ++op)
            expected.append(op);
    EXPECT_EQ(owner.ops, expected);
    EXPECT_EQ(q.bufferedBytes(), 0);
    EXPECT_EQ(owner.broken, 0);
}

TEST(NetMsgQueue, ShortBuffersUndecodableFramesAndProgress)
{
    TQueueRecorder owner;
    TKQNetMsgQueue q(owner);
    q.trs_NetReceive(hexBytes("000000"));
    EXPECT_EQ(q.bufferedBytes(), 3);
    q.trs_NetReceive(hexBytes("00")); // L = 0: cut, fails to decode, dropped
    EXPECT_EQ(q.bufferedBytes(), 0);
    EXPECT_TRUE(owner.ops.isEmpty());

    const QByteArray f = opFrame(183, seqOf(wStr(QString(100, u'a'))));
    q.trs_NetReceive(QByteArrayView(f).first(31));
    EXPECT_TRUE(owner.progress.isEmpty());
    q.trs_NetReceive(QByteArrayView(f).sliced(31, 10));
    ASSERT_EQ(owner.progress.size(), 1);
    EXPECT_EQ(owner.progress[0], (QList<qint32>{183, qint32(f.size() - 4), 37}));
    q.trs_NetReceive(QByteArrayView(f).sliced(41));
    EXPECT_EQ(owner.ops, QList<qint32>{183});
}

// Users logged in or changed that come one after another in the bytes go to the owner
// as one run; every other frame, another message type and the end of the bytes end a
// run, and the stream order is kept. A full list of records goes to the run form alone;
// an owner that does not read runs gets every message decoded.
TEST(NetMsgQueue, UsersInARowGoTogether)
{
    const qint32 in = KQ_USER_IN_OPERATION;
    const QByteArray user = opFrame(in, seqOf(wStr(QStringLiteral("u1"))));
    const QByteArray otherType = TKQFakeGameServer::frame(2, in, seqOf(wStr(QStringLiteral("u2"))));
    const QByteArray list = opFrame(KQ_USER_LIST_OPERATION, seqOf(seqOf(wStr(QStringLiteral("u1"))), seqOf(wInt(2))));
    struct TRunCase
    {
        const char* name;
        QList<QByteArray> reads;
        QList<qint32> ops;
        QList<int> runs;
        int broken = 0;
    };
    const TRunCase cases[] = {
        {"users between other frames", {opFrame(101) + user + user + user + opFrame(102)}, {101, in, in, in, 102}, {3}},
        {"a lone user goes alone", {user + opFrame(102)}, {in, 102}, {}},
        {"another message type ends a run", {user + user + otherType + otherType}, {in, in, in, in}, {2, 2}},
        {"the end of the bytes ends a run", {user + user, user + opFrame(7)}, {in, in, in, 7}, {2}},
        {"a user cut across reads waits for its end",
         {user + user + user.left(5), user.mid(5) + user},
         {in, in, in, in},
         {2, 2}},
        {"users before a broken stream are handled", {user + user + hexBytes("FFFFFFF0")}, {in, in}, {2}, 1},
        {"a full list of records goes alone, before the users after it", {list + user + user}, {101, in, in}, {1, 2}},
        {"a full list after users ends their run", {user + user + list}, {in, in, 101}, {2, 1}},
        {"a full list cut across reads", {list.left(9), list.mid(9) + opFrame(7)}, {101, 7}, {1}},
    };
    for (const TRunCase& c : cases) {
        TQueueRecorder owner;
        TKQNetMsgQueue q(owner);
        for (const QByteArray& r : c.reads)
            q.trs_NetReceive(r);
        EXPECT_EQ(owner.ops, c.ops) << c.name;
        EXPECT_EQ(owner.runs, c.runs) << c.name;
        EXPECT_EQ(owner.broken, c.broken) << c.name;
        EXPECT_EQ(owner.stillHeld, 0) << c.name;
        EXPECT_EQ(q.queuedCount(), 0) << c.name;
    }
}

TEST(NetMsgQueue, ImpossibleLengthBreaksTheStreamOnce)
{
    for (const char* prefix : {"FFFFFFF0", "01000001"}) {
        TQueueRecorder owner;
        TKQNetMsgQueue q(owner);
        q.trs_NetReceive(opFrame(7) + hexBytes(prefix) + QByteArray(100, '\0'));
        q.trs_NetReceive(opFrame(8));
        EXPECT_EQ(owner.ops, QList<qint32>{7}) << prefix;
        EXPECT_EQ(owner.broken, 1) << prefix;
        EXPECT_TRUE(q.isBroken());
        q.reSet_NetMsgQuene();
        q.trs_NetReceive(opFrame(9));
        EXPECT_EQ(owner.ops, (QList<qint32>{7, 9})) << prefix;
    }
}

// A recorded lesson longer than a frame may be is passed over as its bytes come, the
// owner told once; the messages around it are handled and the stream goes on.
TEST(NetMsgQueue, ARecordingTooLongIsPassedOverAndTheStreamGoesOn)
{
    QByteArray big = opFrame(30357);
    const qint32 length = KQ_MAX_FRAME_LENGTH + 5000;
    qToBigEndian<qint32>(length, big.data());
    big.resize(4 + qsizetype(length), 'r');
    const QByteArray stream = opFrame(7) + big + opFrame(8);
    for (qsizetype piece : {qsizetype(65536), stream.size()}) {
        TQueueRecorder owner;
        TKQNetMsgQueue q(owner);
        for (qsizetype i = 0; i < stream.size(); i += piece)
            q.trs_NetReceive(QByteArrayView(stream).sliced(i, qMin(piece, stream.size() - i)));
        EXPECT_EQ(owner.ops, (QList<qint32>{7, 8})) << piece;
        EXPECT_EQ(owner.passed, (QList<QList<qint32>>{{30357, length}})) << piece;
        EXPECT_EQ(owner.broken, 0) << piece;
        EXPECT_FALSE(q.isBroken());
        EXPECT_LT(q.bufferedBytes(), 1 << 20) << "the recording was not held";
    }
}

TEST(NetMsgQueue, MessagesArrivingInsideAHandlerWaitForIt)
{
    TQueueRecorder owner;
    TKQNetMsgQueue q(owner);
    owner.onMessage = [&](qint32 op) {
        if (op == 1) // a nested event loop receives more bytes
            q.trs_NetReceive(opFrame(2) + opFrame(3));
    };
    q.trs_NetReceive(opFrame(1) + opFrame(4));
    // Stream order is kept: 4 was buffered before 2 and 3 arrived, all after 1 returned.
    EXPECT_EQ(owner.ops, (QList<qint32>{1, 4, 2, 3}));
    EXPECT_EQ(owner.maxDepth, 1);
}

TEST(NetMsgQueue, ResetInsideAHandlerDropsWhatWaits)
{
    TQueueRecorder owner;
    TKQNetMsgQueue q(owner);
    owner.onMessage = [&](qint32 op) {
        if (op == 1) {
            q.trs_NetReceive(opFrame(2) + opFrame(3).left(10));
            q.reSet_NetMsgQuene();
        }
    };
    q.trs_NetReceive(opFrame(1) + opFrame(4).left(12));
    EXPECT_EQ(owner.ops, QList<qint32>{1});
    EXPECT_EQ(q.queuedCount(), 0);
    EXPECT_EQ(q.bufferedBytes(), 0);
    q.trs_NetReceive(opFrame(5));
    EXPECT_EQ(owner.ops, (QList<qint32>{1, 5}));
}

// A queue with a limit on each turn's work hands over what one without it hands over,
// in the same order, spread over turns of the event loop: frames that wait are neither
// lost nor taken out of turn, whether they wait cut or in their bytes, and the bytes of a
// later read go behind them.
TEST(NetMsgQueue, WorkSpreadOverTurnsKeepsTheOrder)
{
    const qint32 in = KQ_USER_IN_OPERATION;
    const QByteArray user = opFrame(in, seqOf(wStr(QStringLiteral("u1"))));
    const QByteArray list = opFrame(KQ_USER_LIST_OPERATION, seqOf(seqOf(wStr(QStringLiteral("u1"))), seqOf(wInt(2))));
    QByteArray many;
    for (qint32 op = 1; op <= 30; ++op)
        many += opFrame(op);
    struct TTurnCase
    {
        const char* name;
        QList<QByteArray> reads;
        int minSteps;
    };
    const TTurnCase cases[] = {
        {"messages one a turn", {many}, 1},
        {"three a turn, reads arriving in between", {many.left(40), many.mid(40, 300), many.mid(340)}, 3},
        {"users, lists and others mixed",
         {opFrame(1) + user + user + opFrame(2) + list + user + opFrame(3), user + user + user + opFrame(4)},
         1},
        {"a frame cut across reads", {many.left(33), many.mid(33)}, 2},
    };
    for (const TTurnCase& c : cases) {
        TQueueRecorder once, inTurns;
        TKQNetMsgQueue q1(once), q2(inTurns);
        q2.setTurnLimit(0, c.minSteps);
        int turns = 0;
        for (const QByteArray& r : c.reads) {
            q1.trs_NetReceive(r);
            q2.trs_NetReceive(r);
            // a read arrives before the queue has taken the one before
            QCoreApplication::processEvents();
            ++turns;
        }
        EXPECT_TRUE(q2.hasPending()) << c.name << ": all at once";
        while (q2.hasPending() && turns < 1000) {
            QCoreApplication::processEvents();
            ++turns;
        }
        EXPECT_FALSE(q2.hasPending()) << c.name;
        EXPECT_EQ(inTurns.ops, once.ops) << c.name;
        EXPECT_GT(turns, int(c.reads.size()) + 1) << c.name << ": in one turn";
        EXPECT_EQ(inTurns.stillHeld, 0) << c.name;
        EXPECT_EQ(q2.queuedCount(), 0) << c.name;
        EXPECT_EQ(q2.bufferedBytes(), 0) << c.name;
    }
}

// While the queue is held nothing is handed on, whether the hold came before the bytes
// or from a handler; once let go, what waited follows in a later turn, in order, before
// what comes after it. A reset lets go.
TEST(NetMsgQueue, HeldMessagesWaitAndFollowInOrder)
{
    QByteArray first, second;
    for (qint32 op = 1; op <= 6; ++op)
        first += opFrame(op);
    for (qint32 op = 7; op <= 9; ++op)
        second += opFrame(op);
    const QList<qint32> all = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct THoldCase
    {
        const char* name;
        bool heldFirst;          // held before the bytes come
        qint32 holdAt;           // a handler of this operation holds (0: none)
        qint64 turnMs;           // the queue's turn limit (-1: none)
        QList<qint32> whileHeld; // handed before letting go
    };
    const THoldCase cases[] = {
        {"held before the bytes", true, 0, -1, {}},
        {"held by a handler", false, 3, -1, {1, 2, 3}},
        {"held by a handler, in turns", false, 3, 0, {1, 2, 3}},
        {"held by the last handler of a read", false, 6, -1, {1, 2, 3, 4, 5, 6}},
    };
    for (const THoldCase& c : cases) {
        TQueueRecorder owner;
        TKQNetMsgQueue q(owner);
        q.setTurnLimit(c.turnMs, 1);
        owner.onMessage = [&](qint32 op) {
            if (op == c.holdAt)
                q.setHeld(true);
        };
        q.setHeld(c.heldFirst);
        q.trs_NetReceive(first);
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
        q.trs_NetReceive(second);
        QCoreApplication::processEvents();
        EXPECT_EQ(owner.ops, c.whileHeld) << c.name;
        EXPECT_TRUE(q.isHeld()) << c.name;
        q.setHeld(false);
        EXPECT_EQ(owner.ops, c.whileHeld) << c.name << ": taken up inside the letting go";
        for (int i = 0; i < 50 && (owner.ops.size() < all.size() || q.hasPending()); ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(owner.ops, all) << c.name;
        EXPECT_FALSE(q.hasPending()) << c.name;
    }

    TQueueRecorder owner;
    TKQNetMsgQueue q(owner);
    q.setHeld(true);
    q.trs_NetReceive(first);
    q.reSet_NetMsgQuene();
    EXPECT_FALSE(q.isHeld());
    q.trs_NetReceive(second);
    EXPECT_EQ(owner.ops, (QList<qint32>{7, 8, 9}));
}

// What a handler sees waiting behind its message: the messages queued, or cut later from
// bytes already here, but not a frame still arriving.
TEST(NetMsgQueue, AHandlerSeesWhatWaitsBehindIt)
{
    const QByteArray second = opFrame(2);
    struct TWaitCase
    {
        const char* name;
        QByteArray bytes;
        qint64 turnMs; // the queue's turn limit (-1: none)
        bool waiting;  // as the handler of the first message sees it
    };
    const TWaitCase cases[] = {
        {"nothing after it", opFrame(1), -1, false},
        {"a whole frame after it", opFrame(1) + second, -1, true},
        {"a whole frame after it, in turns", opFrame(1) + second, 0, true},
        {"the beginning of a frame after it", opFrame(1) + second.first(second.size() - 1), -1, false},
        {"a length alone after it", opFrame(1) + second.first(3), -1, false},
    };
    for (const TWaitCase& c : cases) {
        TQueueRecorder owner;
        TKQNetMsgQueue q(owner);
        q.setTurnLimit(c.turnMs, 1);
        std::optional<bool> seen;
        owner.onMessage = [&](qint32 op) {
            if (op == 1)
                seen = q.messageWaiting();
        };
        q.trs_NetReceive(c.bytes);
        EXPECT_EQ(seen, std::optional<bool>(c.waiting)) << c.name;
    }
}

// A handler's nested event loop takes the frames that arrive in it as it comes, and the
// turns go on after it; a reset drops the frames waiting for a later turn.
TEST(NetMsgQueue, TurnsAroundANestedLoopAndAReset)
{
    {
        TQueueRecorder owner;
        TKQNetMsgQueue q(owner);
        q.setTurnLimit(0, 1);
        owner.onMessage = [&](qint32 op) {
            if (op == 1) {
                q.trs_NetReceive(opFrame(2) + opFrame(3));
                QCoreApplication::processEvents();
            }
        };
        q.trs_NetReceive(opFrame(1) + opFrame(4) + opFrame(5));
        for (int i = 0; i < 100 && q.hasPending(); ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(owner.ops, (QList<qint32>{1, 4, 5, 2, 3}));
        EXPECT_EQ(owner.maxDepth, 1);
    }
    {
        TQueueRecorder owner;
        TKQNetMsgQueue q(owner);
        q.setTurnLimit(0, 1);
        q.trs_NetReceive(opFrame(1) + opFrame(2) + opFrame(3));
        ASSERT_TRUE(q.hasPending());
        q.reSet_NetMsgQuene();
        EXPECT_FALSE(q.hasPending());
        QCoreApplication::processEvents();
        q.trs_NetReceive(opFrame(7));
        for (int i = 0; i < 100 && q.hasPending(); ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(owner.ops.last(), 7);
        EXPECT_FALSE(owner.ops.contains(3));
    }
}

// While held, a long frame whole in the bytes is made into its message beside the window's
// thread and read ahead there, once; the message is handed in its place with what was
// read. A frame still coming, a failed reading, a reset and no hold keep the order.
TEST(NetMsgQueue, LongFramesWhileHeldAreReadAheadBesideTheWindow)
{
    auto records = std::make_unique<TKQGONETSERSequenceObject>();
    for (int i = 0; i < 300; ++i)
        records->append(seqOf(wStr(QString(1000, QLatin1Char('a' + i % 26)))));
    const QByteArray big = opFrame(KQ_USER_LIST_OPERATION, std::move(records));
    ASSERT_GE(big.size(), 256 * 1024) << "a long frame";
    const qint32 list = KQ_USER_LIST_OPERATION;
    struct TMark : TKQGONETSERMessage::TParts
    {};
    // The run handed alone to the owner: what was read ahead goes with it.
    struct TAheadRecorder : TQueueRecorder
    {
        int marked = 0;
        void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) override
        {
            for (const auto& m : run)
                marked += dynamic_cast<TMark*>(m->takeReadAhead().get()) ? 1 : 0;
            TQueueRecorder::opt_netcommandRun(run);
        }
    };
    struct TAheadCase
    {
        const char* name;
        bool held;
        QList<QByteArray> reads;
        bool fails;        // the reading ahead throws
        bool reset;        // before letting go, then a frame 9
        int readAhead;     // readings begun
        QList<qint32> ops; // handed
        int marked;
    };
    const TAheadCase cases[] = {
        {"whole in one read", true, {opFrame(1) + big + opFrame(2)}, false, false, 1, {1, list, 2}, 1},
        {"coming in pieces",
         true,
         {opFrame(1) + big.left(100), big.mid(100, 200000), big.mid(200100) + opFrame(2)},
         false,
         false,
         1,
         {1, list, 2},
         1},
        {"two, bytes coming after them",
         true,
         {big + opFrame(1) + big, opFrame(2)},
         false,
         false,
         2,
         {list, 1, list, 2},
         2},
        {"the reading fails", true, {opFrame(1) + big + opFrame(2)}, true, false, 1, {1, list, 2}, 0},
        {"reset while held", true, {opFrame(1) + big + opFrame(2)}, false, true, 1, {9}, 0},
        {"not held", false, {opFrame(1) + big + opFrame(2)}, false, false, 0, {1, list, 2}, 0},
    };
    const std::thread::id window = std::this_thread::get_id();
    for (const TAheadCase& c : cases) {
        TAheadRecorder owner;
        TKQNetMsgQueue q(owner);
        q.setTurnLimit(0, 1);
        std::atomic<int> begun{0}, onWindow{0};
        int asked = 0, askedAway = 0; // the read-ahead asked for as a job begins, on the window's thread
        q.setReadAhead([&]() -> TKQNetMsgQueue::TReadAhead {
            ++asked;
            askedAway += std::this_thread::get_id() == window ? 0 : 1;
            return [&](TKQGONETSERMessage& m) {
                ++begun;
                onWindow += std::this_thread::get_id() == window ? 1 : 0;
                if (c.fails)
                    throw std::runtime_error("unreadable");
                m.setReadAhead(std::make_unique<TMark>());
            };
        });
        q.setHeld(c.held);
        for (const QByteArray& r : c.reads) {
            q.trs_NetReceive(QByteArray(r));
            QCoreApplication::processEvents();
        }
        if (c.reset) {
            q.reSet_NetMsgQuene();
            q.trs_NetReceive(opFrame(9));
        } else {
            q.setHeld(false);
        }
        for (int i = 0; i < 100 && q.hasPending(); ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(owner.ops, c.ops) << c.name;
        EXPECT_EQ(begun.load(), c.readAhead) << c.name;
        EXPECT_EQ(asked, c.readAhead) << c.name;
        EXPECT_EQ(askedAway, 0) << c.name;
        EXPECT_EQ(onWindow.load(), 0) << c.name;
        EXPECT_EQ(owner.marked, c.marked) << c.name;
        EXPECT_EQ(owner.stillHeld, 0) << c.name;
    }
}

// The client side as the main window wires it: socket -> queue -> dispatcher -> receivers.
class TLoopbackClient : public TKQTrsRecorder, public TKQNetMsgQueueOwner
{
public:
    QTcpSocket socket;
    TKQTrsReceivers receivers = TKQTrsRecorder::receivers();
    TKQGONETTransActionRoot root{receivers};
    TKQNetMsgQueue queue{*this};
    int brokenReports = 0;

    TLoopbackClient()
    {
        // readyRead is not emitted again while its slot runs a nested event loop:
        // what arrived meanwhile waits in the socket and is read when the slot goes on.
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            while (socket.bytesAvailable() > 0) {
                const QByteArray b = socket.readAll();
                queue.trs_NetReceive(b, qint32(b.size()));
            }
        });
    }
    void net_SendMsg(const QByteArray& Buf, qint32 Count) override
    {
        if (socket.state() == QAbstractSocket::ConnectedState)
            socket.write(Buf.constData(), Count);
    }
    void opt_netcommand(const TKQGONETSERMessage& msginfo) override { root.do_ReceiveTrs(msginfo); }
    void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) override
    {
        KQNetcommandEach(*this, run);
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void net_FramePassedOver(qint32, qint32) override {}
    void net_StreamBroken() override
    {
        ++brokenReports;
        socket.abort();
        queue.reSet_NetMsgQuene();
    }
};

class Loopback : public ::testing::Test
{
protected:
    TKQFakeGameServer server;
    TLoopbackClient client;

    void SetUp() override
    {
        client.socket.connectToHost(QHostAddress::LocalHost, server.port());
        ASSERT_TRUE(server.waitForClient());
        ASSERT_TRUE(server.waitFor([&] { return client.socket.state() == QAbstractSocket::ConnectedState; }));
    }
    bool waitCalls(int n)
    {
        return server.waitFor([&] { return client.calls.size() >= n; });
    }
};

TEST_F(Loopback, LoginRequestAndReply)
{
    server.queueReply(TKQFakeGameServer::frame(1, 1, seqOf(wInt(3006), wInt(600), wInt(0))));
    EXPECT_EQ(client.root.do_SendTrs(KQTrs::TKQGONTAct_Login, {"alias", "bob", "pw", "1", "HD1"}), TKQSendResult::Sent);
    ASSERT_TRUE(server.waitForFrames(1));
    // type 0, head [I 1], body [S alias, S bob, S pw, B true, S HD1], attachment N
    EXPECT_EQ(server.receivedFrames()[0],
              hexBytes("0000004D 30 00000048 02 00000004 00000000 30 00000009 02 00000004 00000001"
                       " 30 00000027 04 00000005 616C696173 04 00000003 626F62 04 00000002 7077"
                       " 01 00000001 01 04 00000003 484431 05 00000000"));
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(client.calls, QStringList{"dotrs_Login_SRtn(3006,600)"});
}

TEST_F(Loopback, HeartBeatsBothWays)
{
    server.queueReply(TKQFakeGameServer::frame(0, 2103, wNull()));
    client.root.do_SendTrs(KQTrs::TKQNMACT_NMHeartBeat, {});
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(server.received()[0]->get_Head_Operation(), 2102);
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(client.calls, QStringList{"dts_RecServerHeartBeatInfo()"});
    client.root.do_SendTrs(KQTrs::TKQNMACT_NMHeartBeatLost, {"ignored"});
    ASSERT_TRUE(server.waitForFrames(2));
    const auto& lost = *server.received()[1];
    EXPECT_EQ(lost.get_Head_Operation(), 2104);
    EXPECT_EQ(static_cast<const TKQGONETSERStringObject&>(*lost.MSG_Body).get_Value(), QStringLiteral("me01"));
}

TEST_F(Loopback, FrameSplitOverManyReadsAndManyFramesInOneRead)
{
    server.sendInPieces(TKQFakeGameServer::frame(1, 1, seqOf(wInt(0), wInt(0), wInt(0), wStr(QString(200, u'z')))), 5);
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(client.calls, QStringList{"dotrs_Login_SRtn(0,0)"});
    QByteArray burst;
    for (int i = 0; i < 50; ++i)
        burst += TKQFakeGameServer::frame(1, 52, wInt(i));
    server.sendBytes(burst);
    ASSERT_TRUE(waitCalls(51));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(client.calls[i + 1], QStringLiteral("dts_Rec_SpUsRgsIf_Err(%1)").arg(i));
}

TEST_F(Loopback, MessageArrivingDuringANestedEventLoopWaitsForTheHandler)
{
    bool handledInside = false;
    client.onSpUsRgsIf = [&] {
        // The handler shows a modal dialog; meanwhile the server answers a request.
        server.queueReply(TKQFakeGameServer::frame(1, 52, wInt(1)));
        client.root.do_SendTrs(KQTrs::TKQNMACT_NMHeartBeat, {});
        EXPECT_TRUE(
            server.waitFor([&] { return client.socket.bytesAvailable() > 0 || client.queue.queuedCount() > 0; }));
        handledInside = client.calls.size() > 1;
    };
    server.sendBytes(TKQFakeGameServer::frame(1, 50, wInt(3)));
    ASSERT_TRUE(waitCalls(2));
    EXPECT_FALSE(handledInside);
    EXPECT_EQ(client.calls, (QStringList{"dts_Rec_SpUsRgsIf(3)", "dts_Rec_SpUsRgsIf_Err(1)"}));
}

TEST_F(Loopback, GarbageStreamEndsTheConnectionCleanly)
{
    server.sendBytes(TKQFakeGameServer::frame(2, 109, wNull()) + QByteArray("\xff\xff\xff\xfe garbage garbage"));
    ASSERT_TRUE(server.waitFor([&] { return client.brokenReports == 1; }));
    EXPECT_EQ(client.calls, QStringList{"dotrs_UDPOK()"});
    EXPECT_TRUE(server.waitFor([&] { return !server.hasClient(); }));
    EXPECT_EQ(client.socket.state(), QAbstractSocket::UnconnectedState);
}

} // namespace
