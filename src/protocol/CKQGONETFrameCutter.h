// Cuts a TCP byte stream into frames: 4-byte big-endian length L, then L bytes.
// Shared by the client's receive queue, the updater and the test servers.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <vector>

// Largest frame length accepted; a longer (or negative) length breaks the stream, unless
// the frame's operation is one the cutter may pass over (setPassable).
constexpr qint32 KQ_MAX_FRAME_LENGTH = 16 * 1024 * 1024;

class TKQGONETFrameCutter
{
public:
    enum class TStep {
        Frame,      // a whole frame was cut
        NeedMore,   // the next frame is not complete yet
        Broken,     // the stream announced an impossible length; nothing more is cut
        PassedOver, // a frame too long to be held, of a passable operation, is dropped unread
    };

    // The operations whose frames may be longer than KQ_MAX_FRAME_LENGTH: such a frame is
    // not held but dropped as its bytes come (next tells PassedOver once, at its start),
    // and the stream goes on after it. Without it (the default) a longer frame breaks the
    // stream. The operation is read from the frame's head, so it waits for that.
    void setPassable(std::function<bool(qint32 operation)> passable) { m_passable = std::move(passable); }
    // The operation and declared length of the frame last passed over.
    qint32 passedOperation() const { return m_passedOperation; }
    qint32 passedLength() const { return m_passedLength; }
    // Bytes of a passed-over frame still to come and be dropped.
    qint64 skipping() const { return m_skip; }

    // Appends received bytes; ignored once the stream is broken.
    void append(QByteArrayView bytes);
    // The same, taking the array itself when nothing waits (megabytes read at once are not
    // copied again).
    void append(QByteArray&& bytes);
    // Cuts the next frame (prefix included) into frame. The view stays valid until
    // the next call of append, next or clear.
    TStep next(QByteArrayView& frame);
    // The buffered bytes that hold frame, just cut, shared instead of copied (they go on
    // before and after it: the frame begins at frame.data() - constData()).
    const QByteArray& buffer() const { return m_buf; }
    // Empties the buffer and forgets a broken stream.
    void clear();

    bool isBroken() const { return m_broken; }
    // Bytes received and not yet cut.
    qsizetype buffered() const { return m_buf.size() - m_pos; }
    // The declared length of the next frame, or -1 with fewer than 4 bytes buffered.
    qint32 nextLength() const;
    // The operation code at offset 28 of the next frame, or -1 with fewer than 32 bytes.
    qint32 nextOperation() const;
    // Where the next frame begins in the stream: the bytes cut or passed over since the
    // cutter was made or cleared.
    qint64 position() const { return m_position; }

    // A frame whole in the bytes not cut yet.
    struct TAhead
    {
        qint64 position;  // in the stream, as position() will say when it is next
        qsizetype offset; // where it begins in buffer()
        qint32 length;    // declared (the prefix not counted)
    };
    // The whole frames among the bytes not cut yet, in order, up to the first that is not
    // whole or is not cut as a frame (passed over, or breaking the stream); from the
    // position from on when it is further on (where a frame begins, as one this gave ended).
    std::vector<TAhead> wholeFramesAhead(qint64 from = 0) const;

private:
    // Room for the whole next frame once its length is known.
    void reserveNext();

    QByteArray m_buf;
    qsizetype m_pos = 0;   // start of the bytes not yet cut
    qint64 m_position = 0; // of m_pos in the stream
    bool m_broken = false;
    std::function<bool(qint32)> m_passable;
    qint64 m_skip = 0; // bytes of a passed-over frame not received yet
    qint32 m_passedOperation = -1;
    qint32 m_passedLength = -1;
};
