// The reader that takes a connection's bytes on a thread of its own while the socket's
// thread is busy: over loopback, against a writer thread that sends more than the
// connection can hold unread.
#include "session/CKQSideReader.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>

namespace {

// Bytes that show any piece out of its place.
QByteArray numbered(qsizetype size)
{
    QByteArray out(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char((i * 7 + i / 251) & 0xff);
    return out;
}

// Writes bytes to the non-blocking descriptor fd, waiting for room as it goes; false on a
// failed write.
bool writeAll(int fd, QByteArrayView bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t put = ::send(fd, bytes.data() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
        if (put > 0) {
            at += put;
            continue;
        }
        if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, 1000);
    }
    return true;
}

// The bytes the connection holds that nobody has read yet.
int unread(const QTcpSocket& socket)
{
    int n = 0;
    ::ioctl(int(socket.socketDescriptor()), FIONREAD, &n);
    return n;
}

// A client socket connected to a server end whose descriptor a writer thread may use.
struct TLoopback
{
    QTcpServer server;
    QTcpSocket client;
    QTcpSocket* serverEnd = nullptr;

    bool open()
    {
        if (!server.listen(QHostAddress::LocalHost))
            return false;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!client.waitForConnected(5000) || !server.waitForNewConnection(5000))
            return false;
        serverEnd = server.nextPendingConnection();
        return serverEnd != nullptr;
    }
};

} // namespace

TEST(SideReader, TakesWhatComesWhileItsThreadIsBusyAfterWhatTheSocketHeld)
{
    TLoopback link;
    ASSERT_TRUE(link.open());
    // More than the connection holds unread: the writer finishes only if someone reads.
    const QByteArray sent = numbered(24 << 20);
    const qsizetype heldBefore = 1000;
    // The first bytes wait in the socket object itself, read by its own notifier.
    link.serverEnd->write(sent.first(heldBefore));
    link.serverEnd->flush();
    while (link.client.bytesAvailable() < heldBefore)
        ASSERT_TRUE(link.client.waitForReadyRead(5000));
    QByteArray got = link.client.readAll();
    ASSERT_EQ(got.size(), heldBefore);

    TKQSideReader reader(link.client.socketDescriptor());
    ASSERT_TRUE(reader.start());
    EXPECT_FALSE(reader.start()); // once
    std::atomic<bool> written{false}, failed{false};
    std::thread writer([&] {
        if (writeAll(int(link.serverEnd->socketDescriptor()), QByteArrayView(sent).sliced(heldBefore)))
            written = true;
        else
            failed = true;
    });
    // This thread stays busy (no event loop) until the writer is through.
    const QDeadlineTimer deadline(60000);
    while (!written && !failed && !deadline.hasExpired())
        std::this_thread::yield();
    EXPECT_TRUE(written) << "the writer was held up: nothing read beside";
    // The writer's last bytes may still be on their way: the socket reads what the reader left.
    got += reader.stop();
    while (got.size() < sent.size() && link.client.waitForReadyRead(5000))
        got += link.client.readAll();
    writer.join();
    ASSERT_EQ(got.size(), sent.size());
    EXPECT_TRUE(got == sent) << "the bytes came out of their order";
    EXPECT_TRUE(reader.stop().isEmpty()); // again: nothing
}

TEST(SideReader, LeavesTheStreamsEndToTheSocket)
{
    TLoopback link;
    ASSERT_TRUE(link.open());
    TKQSideReader reader(link.client.socketDescriptor());
    ASSERT_TRUE(reader.start());
    const QByteArray last = numbered(5000);
    ASSERT_TRUE(writeAll(int(link.serverEnd->socketDescriptor()), last));
    link.serverEnd->disconnectFromHost();
    // The reader takes the bytes (the connection holds none unread) and stops at the end,
    // which stays for the socket to find.
    const QDeadlineTimer deadline(10000);
    while (unread(link.client) > 0 && !deadline.hasExpired())
        std::this_thread::yield();
    const QByteArray got = reader.stop();
    EXPECT_TRUE(got == last);
    EXPECT_TRUE(link.client.waitForDisconnected(5000));
    EXPECT_EQ(link.client.error(), QAbstractSocket::RemoteHostClosedError);
    EXPECT_EQ(link.client.bytesAvailable(), 0);
}

TEST(SideReader, ANoSocketDescriptorReadsNothing)
{
    TKQSideReader reader(-1);
    EXPECT_FALSE(reader.start());
    EXPECT_TRUE(reader.stop().isEmpty());
}
