// Cuts a TCP byte stream into frames: 4-byte big-endian length L, then L bytes.
// Shared by the client's receive queue, the updater and the test servers.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Largest frame length accepted; a longer (or negative) length breaks the stream.
constexpr qint32 KQ_MAX_FRAME_LENGTH = 16 * 1024 * 1024;

class TKQGONETFrameCutter
{
public:
    enum class TStep {
        Frame,    // a whole frame was cut
        NeedMore, // the next frame is not complete yet
        Broken,   // the stream announced an impossible length; nothing more is cut
    };

    // Appends received bytes; ignored once the stream is broken.
    void append(QByteArrayView bytes);
    // Cuts the next frame (prefix included) into frame. The view stays valid until
    // the next call of append, next or clear.
    TStep next(QByteArrayView& frame);
    // Empties the buffer and forgets a broken stream.
    void clear();

    bool isBroken() const { return m_broken; }
    // Bytes received and not yet cut.
    qsizetype buffered() const { return m_buf.size() - m_pos; }
    // The declared length of the next frame, or -1 with fewer than 4 bytes buffered.
    qint32 nextLength() const;
    // The operation code at offset 28 of the next frame, or -1 with fewer than 32 bytes.
    qint32 nextOperation() const;

private:
    QByteArray m_buf;
    qsizetype m_pos = 0; // start of the bytes not yet cut
    bool m_broken = false;
};
