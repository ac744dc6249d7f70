#include "protocol/CKQGONETFrameCutter.h"

#include <QtEndian>
#include <algorithm>
#include <utility>

namespace {
constexpr qsizetype KQ_PREFIX = 4;
constexpr qsizetype KQ_OPERATION_OFFSET = 28;
} // namespace

void TKQGONETFrameCutter::append(QByteArrayView bytes)
{
    if (m_broken || bytes.isEmpty())
        return;
    if (m_skip > 0) {
        // the rest of a frame passed over: dropped as it comes
        const qsizetype dropped = qsizetype(std::min<qint64>(m_skip, bytes.size()));
        m_skip -= dropped;
        bytes = bytes.sliced(dropped);
        if (bytes.isEmpty())
            return;
    }
    if (m_pos > 0) {
        // Drop what was cut before growing, so the buffer holds one partial frame at most.
        if (m_pos == m_buf.size())
            m_buf.clear();
        else if (!m_buf.isDetached())
            m_buf = m_buf.sliced(m_pos); // a message shares the bytes cut: only the rest is copied
        else
            m_buf.remove(0, m_pos);
        m_pos = 0;
    }
    m_buf.append(bytes.data(), bytes.size());
    reserveNext();
}

void TKQGONETFrameCutter::append(QByteArray&& bytes)
{
    if (m_broken || m_skip > 0 || buffered() > 0 || bytes.isEmpty())
        return append(QByteArrayView(bytes));
    m_buf = std::move(bytes);
    m_pos = 0;
    reserveNext();
}

void TKQGONETFrameCutter::reserveNext()
{
    // A frame whose length is known gets its room at once: a big one (a hall's list of
    // users is megabytes) comes in many pieces, and growing by steps copies it again.
    if (m_buf.size() >= KQ_PREFIX) {
        const qint32 len = qFromBigEndian<qint32>(m_buf.constData());
        if (len >= 0 && len <= KQ_MAX_FRAME_LENGTH && m_buf.capacity() < KQ_PREFIX + len)
            m_buf.reserve(KQ_PREFIX + len);
    }
}

TKQGONETFrameCutter::TStep TKQGONETFrameCutter::next(QByteArrayView& frame)
{
    if (m_broken)
        return TStep::Broken;
    const qsizetype avail = buffered();
    if (avail < KQ_PREFIX)
        return TStep::NeedMore;
    const qint32 len = qFromBigEndian<qint32>(m_buf.constData() + m_pos);
    if (len > KQ_MAX_FRAME_LENGTH && m_passable) {
        if (avail < KQ_OPERATION_OFFSET + 4)
            return TStep::NeedMore;
        const qint32 op = qFromBigEndian<qint32>(m_buf.constData() + m_pos + KQ_OPERATION_OFFSET);
        if (m_passable(op)) {
            const qint64 whole = KQ_PREFIX + qint64(len);
            m_position += whole;
            if (avail >= whole) { // all here already, and what follows it
                m_pos += qsizetype(whole);
            } else {
                m_skip = whole - avail;
                m_buf.clear();
                m_pos = 0;
            }
            m_passedOperation = op;
            m_passedLength = len;
            return TStep::PassedOver;
        }
    }
    if (len < 0 || len > KQ_MAX_FRAME_LENGTH) {
        m_broken = true;
        m_buf.clear();
        m_pos = 0;
        return TStep::Broken;
    }
    if (avail < KQ_PREFIX + len)
        return TStep::NeedMore;
    frame = QByteArrayView(m_buf.constData() + m_pos, KQ_PREFIX + len);
    m_pos += KQ_PREFIX + len;
    m_position += KQ_PREFIX + len;
    return TStep::Frame;
}

void TKQGONETFrameCutter::clear()
{
    m_buf.clear();
    m_pos = 0;
    m_broken = false;
    m_skip = 0;
    m_position = 0;
}

qint32 TKQGONETFrameCutter::nextLength() const
{
    if (buffered() < KQ_PREFIX)
        return -1;
    return qFromBigEndian<qint32>(m_buf.constData() + m_pos);
}

qint32 TKQGONETFrameCutter::nextOperation() const
{
    if (buffered() < KQ_OPERATION_OFFSET + 4)
        return -1;
    return qFromBigEndian<qint32>(m_buf.constData() + m_pos + KQ_OPERATION_OFFSET);
}

std::vector<TKQGONETFrameCutter::TAhead> TKQGONETFrameCutter::wholeFramesAhead(qint64 from) const
{
    std::vector<TAhead> frames;
    if (m_broken || from - m_position > buffered())
        return frames;
    for (qsizetype at = m_pos + qsizetype(std::max<qint64>(from - m_position, 0)); m_buf.size() - at >= KQ_PREFIX;) {
        const qint32 len = qFromBigEndian<qint32>(m_buf.constData() + at);
        // next() passes such a frame over or breaks the stream there
        if (len < 0 || len > KQ_MAX_FRAME_LENGTH || m_buf.size() - at < KQ_PREFIX + len)
            break;
        frames.push_back({m_position + (at - m_pos), at, len});
        at += KQ_PREFIX + len;
    }
    return frames;
}
