// The frame cutter, and the fake game server over loopback TCP.
#include "KQWireTestUtil.h"
#include "protocol/CKQGONETFrameCutter.h"
#include "support/CKQFakeGameServer.h"

#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

using TStep = TKQGONETFrameCutter::TStep;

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
    for (int piece : {1, 3, 7, 46, 1000}) {
        TKQGONETFrameCutter c;
        QList<QByteArray> got;
        for (qsizetype i = 0; i < stream.size(); i += piece) {
            c.append(QByteArrayView(stream).sliced(i, qMin<qsizetype>(piece, stream.size() - i)));
            got += cutAll(c);
        }
        EXPECT_EQ(got, (QList<QByteArray>{a, b, a})) << piece;
        EXPECT_EQ(c.buffered(), 0);
    }
}

TEST(FrameCutter, WaitsAndPeeks)
{
    TKQGONETFrameCutter c;
    c.append(hexBytes("000000"));
    QByteArrayView f;
    EXPECT_EQ(c.next(f), TStep::NeedMore);
    EXPECT_EQ(c.nextLength(), -1);
    c.append(hexBytes("00")); // L = 0: a frame of the 4 prefix bytes alone
    ASSERT_EQ(c.next(f), TStep::Frame);
    EXPECT_EQ(f.size(), 4);
    const QByteArray hb = TKQFakeGameServer::frame(0, 2102, wInt(1));
    c.append(QByteArrayView(hb).first(31));
    EXPECT_EQ(c.nextOperation(), -1);
    c.append(QByteArrayView(hb).sliced(31, 1));
    EXPECT_EQ(c.nextOperation(), 2102);
    EXPECT_EQ(c.nextLength(), 42);
    EXPECT_EQ(c.next(f), TStep::NeedMore);
}

TEST(FrameCutter, ImpossibleLengthBreaksTheStream)
{
    for (const char* prefix : {"FFFFFFFF", "80000000", "01000001"}) {
        TKQGONETFrameCutter c;
        c.append(hexBytes(prefix) + QByteArray(64, 'x'));
        QByteArrayView f;
        EXPECT_EQ(c.next(f), TStep::Broken) << prefix;
        EXPECT_TRUE(c.isBroken());
        EXPECT_EQ(c.buffered(), 0);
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
    server.waitFor([] { return false; }, 20);
    client.write(hb.mid(10) + hb);
    client.flush();
    ASSERT_TRUE(server.waitForFrames(2));
    EXPECT_EQ(server.receivedFrames()[0], hb);
    EXPECT_EQ(server.received()[1]->get_Head_Operation(), 2102);
    ASSERT_TRUE(server.waitFor([&] { return client.bytesAvailable() >= reply.size(); }));
    EXPECT_EQ(client.read(reply.size()), reply);

    server.closeClient();
    EXPECT_TRUE(server.waitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
}

} // namespace
