// The frame cutter, and the fake game server over loopback TCP.
#include "KQWireTestUtil.h"
#include "protocol/CKQGONETFrameCutter.h"
#include "support/CKQFakeGameServer.h"

#include <QTcpSocket>
#include <QtEndian>
#include <algorithm>
#include <string>
#include <gtest/gtest.h>

namespace {

using TStep = TKQGONETFrameCutter::TStep;

// Takes out whatever frames are complete. The view points into the cutter's own buffer, so each
// frame is copied before the next call. It stops at any other step, a broken stream included, so
// callers also check the result and what is left.
QList<QByteArray> cutAll(TKQGONETFrameCutter& c)
{
    QList<QByteArray> out;
    QByteArrayView f;
    while (c.next(f) == TStep::Frame)
        out.append(f.toByteArray());
    return out;
}

TEST(FrameCutter, FramesSplitAndJoinedAnyway)
{
    const QByteArray a = TKQFakeGameServer::frame(0, 2103, wNull());
    const QByteArray b = TKQFakeGameServer::frame(1, 1, seqOf(wInt(0), wInt(0), wInt(0)));
    const QByteArray stream = a + b + a;
    // Piece 1 splits even the length prefix, the middle sizes end at varying places inside frames,
    // and 1000 brings all three frames at once.
    for (int piece : {1, 3, 7, 46, 1000}) {
        TKQGONETFrameCutter c;
        QList<QByteArray> got;
        for (qsizetype i = 0; i < stream.size(); i += piece) {
            c.append(QByteArrayView(stream).sliced(i, qMin<qsizetype>(piece, stream.size() - i)));
            got += cutAll(c);
        }
        EXPECT_EQ(got, (QList<QByteArray>{a, b, a})) << piece;
        // Bytes left here would mean that a frame was cut at the wrong place.
        EXPECT_EQ(c.buffered(), 0);
    }
}

// Pieces given as arrays the cutter may take whole, and frames shared with its buffer as a
// long frame's message shares them: every frame comes out whole and in order, and a shared
// frame keeps its bytes while more come.
TEST(FrameCutter, TakenArraysAndSharedFramesKeepTheirBytes)
{
    const QByteArray a = TKQFakeGameServer::frame(0, 2103, wNull());
    // The text of 300 characters makes this frame longer than a piece of 200, so it has to be put
    // together from several.
    const QByteArray b = TKQFakeGameServer::frame(1, 1, seqOf(wInt(0), wStr(QString(300, QLatin1Char('b')))));
    const QByteArray stream = a + b + a + b + b;
    for (int piece : {1, 5, 46, 200, 10000}) {
        TKQGONETFrameCutter c;
        QList<QByteArray> got;
        // The array keeps the buffer's memory alive after the cutter moves on; the view alone
        // would not.
        QList<std::pair<QByteArray, QByteArrayView>> shared; // a frame's view into the buffer it shares
        for (qsizetype i = 0; i < stream.size(); i += piece) {
            // Passes a temporary array, not a view as the test above does, so that the cutter may
            // keep it without copying.
            c.append(QByteArray(stream.sliced(i, qMin<qsizetype>(piece, stream.size() - i))));
            QByteArrayView f;
            while (c.next(f) == TStep::Frame) {
                got.append(f.toByteArray());
                // The buffer has to be fetched before the next append, while the view still lies
                // in it.
                shared.append({c.buffer(), f});
            }
        }
        EXPECT_EQ(got, (QList<QByteArray>{a, b, a, b, b})) << piece;
        EXPECT_EQ(c.buffered(), 0);
        for (qsizetype i = 0; i < shared.size(); ++i) {
            const auto& [bytes, f] = shared[i];
            // These two checks come before the bytes are read: a view outside its array would
            // point to memory that nothing keeps alive.
            ASSERT_GE(f.data(), bytes.constData()) << piece << " frame " << i;
            ASSERT_LE(f.data() + f.size(), bytes.constData() + bytes.size()) << piece << " frame " << i;
            // Compared only after the whole stream has gone through, against the copy made at
            // once, so later pieces written over a shared frame would show.
            EXPECT_EQ(f.toByteArray(), got[i]) << piece << " frame " << i;
        }
    }
}

TEST(FrameCutter, WaitsAndPeeks)
{
    TKQGONETFrameCutter c;
    c.append(hexBytes("000000"));
    QByteArrayView f;
    // Three bytes are not yet a whole length prefix, so there is no frame, and the length is
    // reported as -1.
    EXPECT_EQ(c.next(f), TStep::NeedMore);
    EXPECT_EQ(c.nextLength(), -1);
    c.append(hexBytes("00")); // L = 0: a frame of the 4 prefix bytes alone
    ASSERT_EQ(c.next(f), TStep::Frame);
    EXPECT_EQ(f.size(), 4);
    const QByteArray hb = TKQFakeGameServer::frame(0, 2102, wInt(1));
    // The operation can be read from 32 bytes on: with 31 it is still -1.
    c.append(QByteArrayView(hb).first(31));
    EXPECT_EQ(c.nextOperation(), -1);
    c.append(QByteArrayView(hb).sliced(31, 1));
    EXPECT_EQ(c.nextOperation(), 2102);
    // The length leaves out the 4 prefix bytes, so the whole frame has 46. Only 32 of them are
    // here, which is why next() still waits although the operation is known.
    EXPECT_EQ(c.nextLength(), 42);
    EXPECT_EQ(c.next(f), TStep::NeedMore);
}

TEST(FrameCutter, ImpossibleLengthBreaksTheStream)
{
    // The first two are negative as signed 32-bit numbers; the third is one above the largest
    // length allowed.
    for (const char* prefix : {"FFFFFFFF", "80000000", "01000001"}) {
        TKQGONETFrameCutter c;
        c.append(hexBytes(prefix) + QByteArray(64, 'x'));
        QByteArrayView f;
        EXPECT_EQ(c.next(f), TStep::Broken) << prefix;
        EXPECT_TRUE(c.isBroken());
        EXPECT_EQ(c.buffered(), 0);
        // Even a good frame is refused now, because after an impossible length the cutter cannot
        // know where the next frame begins. Only clear() makes it usable again here.
        c.append(TKQFakeGameServer::frame(0, 2103, wNull()));
        EXPECT_EQ(c.next(f), TStep::Broken) << "stays broken";
        c.clear();
        EXPECT_FALSE(c.isBroken());
    }
    TKQGONETFrameCutter atBound;
    atBound.append(hexBytes("01000000")); // exactly KQ_MAX_FRAME_LENGTH: waits
    QByteArrayView f;
    EXPECT_EQ(atBound.next(f), TStep::NeedMore);
}

// A frame longer than the cutter holds, of an operation it may pass over, is dropped as
// its bytes come; the next frame is cut as usual. Other operations, or a cutter told no
// operation, still break the stream; a frame of the largest length is held.
TEST(FrameCutter, TooLongFramesOfPassableOperationsArePassedOver)
{
    struct Case
    {
        const char* name;
        qint32 op;
        qint32 length;
        bool passable;  // the cutter passes over the operation
        TStep expected; // at the long frame
    };
    const Case cases[] = {
        {"a recording one byte too long", 20357, KQ_MAX_FRAME_LENGTH + 1, true, TStep::PassedOver},
        {"a recording far too long", 183, KQ_MAX_FRAME_LENGTH + 300000, true, TStep::PassedOver},
        {"another operation", 2103, KQ_MAX_FRAME_LENGTH + 1, false, TStep::Broken},
        {"the largest length", 20357, KQ_MAX_FRAME_LENGTH, true, TStep::Frame},
    };
    const QByteArray after = TKQFakeGameServer::frame(0, 2103, wNull());
    for (const Case& c : cases) {
        // Small odd pieces, pieces of 4 MiB, and 64 MiB, which is more than the whole stream and
        // so brings the long frame and the one after it together.
        for (qsizetype piece : {qsizetype(4093), qsizetype(1) << 22, qsizetype(1) << 26}) {
            SCOPED_TRACE(std::string(c.name) + " in pieces of " + std::to_string(piece));
            QByteArray frame = TKQFakeGameServer::frame(1, c.op, wNull());
            // A small real frame gets a new length prefix and is then filled up to it. Its head
            // stays as it was, so the operation can still be read.
            qToBigEndian<qint32>(c.length, frame.data());
            frame.resize(4 + qsizetype(c.length), 'x');
            const QByteArray stream = frame + after;
            TKQGONETFrameCutter cutter;
            cutter.setPassable([&](qint32 op) { return c.passable && op == c.op; });
            QList<TStep> steps;
            QList<QByteArray> cut;
            qsizetype held = 0;
            for (qsizetype i = 0; i < stream.size() && !cutter.isBroken(); i += piece) {
                cutter.append(QByteArrayView(stream).sliced(i, qMin(piece, stream.size() - i)));
                // Measured right after each append, before next() can free anything, so it shows
                // the most the cutter held.
                held = std::max(held, cutter.buffered());
                QByteArrayView f;
                // Broken has to end this loop too: it is returned on every further call and would
                // never give way to NeedMore.
                for (TStep s = cutter.next(f); s != TStep::NeedMore && s != TStep::Broken; s = cutter.next(f)) {
                    steps << s;
                    if (s == TStep::Frame)
                        cut << f.toByteArray();
                }
                if (cutter.isBroken())
                    steps << TStep::Broken;
            }
            // Reading the first step of an empty list would be invalid, so the test stops here
            // instead.
            ASSERT_FALSE(steps.isEmpty());
            EXPECT_EQ(steps.first(), c.expected);
            if (c.expected == TStep::Broken)
                continue;
            // The frame behind the long one must come out unharmed, whether the long one was held
            // or passed over.
            EXPECT_EQ(cut.last(), after);
            EXPECT_EQ(cutter.buffered(), 0);
            if (c.expected == TStep::PassedOver) {
                // One PassedOver for the whole frame, however many pieces it came in.
                EXPECT_EQ(steps, (QList<TStep>{TStep::PassedOver, TStep::Frame}));
                EXPECT_EQ(cutter.passedOperation(), c.op);
                EXPECT_EQ(cutter.passedLength(), c.length);
                EXPECT_LE(held, piece) << "no more than a piece was held";
            }
        }
    }
    // Without passable operations a long recording breaks the stream, as any long frame.
    TKQGONETFrameCutter plain;
    QByteArray frame = TKQFakeGameServer::frame(1, 20357, wNull());
    qToBigEndian<qint32>(KQ_MAX_FRAME_LENGTH + 1, frame.data());
    // No filler is added: the length in the prefix is enough to break the stream, long before that
    // many bytes have come.
    plain.append(frame);
    QByteArrayView f;
    EXPECT_EQ(plain.next(f), TStep::Broken);
}

TEST(FakeGameServer, RecordsFramesAndRepliesOverLoopback)
{
    TKQFakeGameServer server;
    ASSERT_NE(server.port(), 0);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(server.waitForClient());
    const QByteArray reply = TKQFakeGameServer::frame(0, 2103, wNull());
    server.queueReply(reply);
    const QByteArray hb = TKQFakeGameServer::frame(0, 2102, wInt(1));
    client.write(hb.left(10));
    client.flush();
    // The condition never holds, so this waits out its time and lets the server take in the first
    // ten bytes alone.
    server.waitFor([] { return false; }, 20);
    // The rest of the first frame and a whole second one in a single write, so the server has to
    // deal with a split frame and with joined ones.
    client.write(hb.mid(10) + hb);
    client.flush();
    ASSERT_TRUE(server.waitForFrames(2));
    EXPECT_EQ(server.receivedFrames()[0], hb);
    EXPECT_EQ(server.received()[1]->get_Head_Operation(), 2102);
    // Waits for the full length, since a reply may come in parts and an early read would return
    // only its beginning.
    ASSERT_TRUE(server.waitFor([&] { return client.bytesAvailable() >= reply.size(); }));
    EXPECT_EQ(client.read(reply.size()), reply);

    server.closeClient();
    // The client learns of the closing only while events are handled, so its state is waited for
    // and not read at once.
    EXPECT_TRUE(server.waitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
}

} // namespace
