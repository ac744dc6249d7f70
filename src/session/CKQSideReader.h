#pragma once
// Reads a connected socket on a thread of its own while the thread that owns the socket is
// busy with a long piece of work (the hall being made while the server sends its lists):
// the sender's window keeps opening, so the bytes are here when the work ends, instead of
// waiting in the sender for the reads the event loop would do afterwards.
//
// The thread reads only between start() and stop(). The owner's thread hands on what the
// socket object itself holds before start(), and what stop() gives before the socket is read
// again; reading through the socket object meanwhile would put bytes out of their order, so
// stop() must come before the owner's thread next turns its event loop (TKQSessionLink's
// readBeside stops the reader when any event loop, a nested one too, wakes).
#include <QByteArray>

#include <atomic>
#include <thread>

class TKQSideReader
{
public:
    // descriptor: a connected, non-blocking stream socket, left open and unchanged.
    explicit TKQSideReader(qintptr descriptor);
    ~TKQSideReader();
    TKQSideReader(const TKQSideReader&) = delete;
    TKQSideReader& operator=(const TKQSideReader&) = delete;

    // Starts reading (once; false when the reader cannot start: the caller reads as before).
    bool start();
    // Stops reading and gives the bytes read since start(), in their order. The end of the
    // stream or an error stops the reading early; the socket then finds it itself when next
    // read. Again after the first call: nothing.
    QByteArray stop();
    bool running() const { return m_thread.joinable(); }

private:
    void run();

    const qintptr m_fd;
    int m_wake[2] = {-1, -1}; // stop() writes to [1]; the reading thread waits on [0] too
    std::atomic<bool> m_stop{false};
    QByteArray m_bytes; // the reading thread's alone until it is joined
    std::thread m_thread;
};
