#include "session/CKQSideReader.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {
// What one read asks of the socket: a big hall's answer is megabytes.
constexpr qsizetype kReadChunk = 256 * 1024;
} // namespace

TKQSideReader::TKQSideReader(qintptr descriptor) : m_fd(descriptor) {}

TKQSideReader::~TKQSideReader()
{
    stop();
    for (int& end : m_wake)
        if (end >= 0)
            ::close(std::exchange(end, -1));
}

bool TKQSideReader::start()
{
    if (m_fd < 0 || running() || m_stop.load())
        return false;
    if (m_wake[0] < 0 && ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_wake[0] = m_wake[1] = -1;
        return false;
    }
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

QByteArray TKQSideReader::stop()
{
    m_stop.store(true);
    if (!m_thread.joinable())
        return std::exchange(m_bytes, {});
    const char wake = 1;
    while (::write(m_wake[1], &wake, 1) < 0 && errno == EINTR) {
    }
    m_thread.join();
    return std::exchange(m_bytes, {});
}

void TKQSideReader::run()
{
    const int fd = int(m_fd);
    for (;;) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (m_stop.load())
            return;
        // An error or a closed descriptor stays for the socket to find: nothing is read then.
        if ((fds[0].revents & (POLLERR | POLLNVAL)) || !(fds[0].revents & (POLLIN | POLLHUP)))
            return;
        for (;;) {
            const qsizetype had = m_bytes.size();
            m_bytes.resize(had + kReadChunk);
            const ssize_t got = ::recv(fd, m_bytes.data() + had, size_t(kReadChunk), 0);
            m_bytes.resize(had + std::max<ssize_t>(got, 0));
            if (got > 0)
                continue;
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            return; // the end of the stream (or a failed read): the socket finds it when it reads
        }
    }
}
