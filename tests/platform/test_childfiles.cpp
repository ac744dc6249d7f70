// A program started for good from this one holds none of its sockets: the updater's
// web-engine helpers wait for their sockets to close, and a client holding one kept
// them running for as long as it ran.
#include "platform/CKQChildFiles.h"

#include <QProcess>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

TEST(ChildFiles, AStartedProgramInheritsOnlyTheStandardStreams)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0); // inheritable, as a library may leave them
    const QString probe = QStringLiteral("test -e /proc/self/fd/%1 && echo held || echo free").arg(pair[1]);
    auto inherited = [&] {
        QProcess p;
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), probe});
        EXPECT_TRUE(p.waitForFinished(10000));
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    };
    ASSERT_EQ(inherited(), QStringLiteral("held")) << "the case the mend is for";
    KQCloseFilesOnExec();
    EXPECT_EQ(inherited(), QStringLiteral("free"));
    // this process keeps its files open
    EXPECT_GE(fcntl(pair[1], F_GETFD), 0);
    EXPECT_TRUE(fcntl(0, F_GETFD) >= 0 && !(fcntl(0, F_GETFD) & FD_CLOEXEC)) << "standard streams stay inherited";
    close(pair[0]);
    close(pair[1]);
}
