#include "protocol/CKQGONETSERMessage.h"

#include "protocol/CKQGONETSERCodeUtils.h"

#include <QtEndian>
#include <algorithm>

namespace {

// The declared length of a frame, or -1 when the bytes cannot hold one.
qint32 frameLength(QByteArrayView bytes)
{
    if (bytes.size() < KQ_FRAME_PREFIX_SIZE + KQ_WIRE_HEADER_SIZE)
        return -1;
    const qint32 len = TKQGONETSERObject::readInt32(bytes.data());
    if (len < KQ_WIRE_HEADER_SIZE || qint64(len) + KQ_FRAME_PREFIX_SIZE > bytes.size())
        return -1;
    return len;
}

} // namespace

TKQGONETSERMessage::TKQGONETSERMessage(QByteArrayView netBytes)
{
    const qint32 len = frameLength(netBytes);
    if (len < 0)
        return;
    m_frame = netBytes.first(KQ_FRAME_PREFIX_SIZE + len).toByteArray();
    decode();
}

TKQGONETSERMessage::TKQGONETSERMessage(const QByteArray& netBytes)
{
    // Shared when the array owns its bytes; an array over raw data is copied, so
    // that the values never refer to memory the caller frees.
    m_frame = netBytes.capacity() > 0 ? netBytes : QByteArray(netBytes.constData(), netBytes.size());
    decode();
}

void TKQGONETSERMessage::decode()
{
    const qint32 len = frameLength(m_frame);
    if (len < 0)
        return;
    // Room for the values grows as needed; a frame of n bytes needs a few times n.
    constexpr size_t kFirstBlockMax = size_t(4) << 20;
    m_storage = std::make_unique<std::pmr::monotonic_buffer_resource>(std::min(size_t(len) * 3 + 256, kFirstBlockMax));
    TKQSERObjectPtr top = TKQGONETSERCodeUtils::decodeInPlace(
        QByteArrayView(m_frame.constData() + KQ_FRAME_PREFIX_SIZE, len), m_storage.get());
    if (!top || top->get_Type() != KQWireTag::Sequence)
        return;
    auto& parts = static_cast<TKQGONETSERSequenceObject&>(*top).the_value;
    // The type must be an Integer, the head a Sequence, and none of the four empty:
    // the code that reads a message relies on that.
    if (parts.size() < 4 || !parts[0] || !parts[1] || !parts[2] || !parts[3] ||
        parts[0]->get_Type() != KQWireTag::Integer || parts[1]->get_Type() != KQWireTag::Sequence)
        return;
    MSG_Type.reset(static_cast<TKQGONETSERIntegerObject*>(parts[0].release()));
    MSG_Head.reset(static_cast<TKQGONETSERSequenceObject*>(parts[1].release()));
    MSG_Body = std::move(parts[2]);
    MSG_Body_ATTTCH = std::move(parts[3]);
    MSG_STATUS = STATUS_DECODED;
}

TKQGONETSERMessage::~TKQGONETSERMessage()
{
    // Parts are freed in their order: type, head, body, attachment.
    MSG_Type.reset();
    MSG_Head.reset();
    MSG_Body.reset();
    MSG_Body_ATTTCH.reset();
}

std::unique_ptr<TKQGONETSERMessage> TKQGONETSERMessage::make(qint32 msgType, qint32 operation, TKQSERObjectPtr body,
                                                             TKQSERObjectPtr attachment)
{
    auto m = std::make_unique<TKQGONETSERMessage>();
    m->MSG_Type = std::make_unique<TKQGONETSERIntegerObject>(msgType);
    m->MSG_Head = std::make_unique<TKQGONETSERSequenceObject>();
    m->MSG_Head->append(std::make_unique<TKQGONETSERIntegerObject>(operation));
    m->MSG_Body = std::move(body);
    m->MSG_Body_ATTTCH = attachment ? std::move(attachment) : std::make_unique<TKQGONETSERNullObject>();
    return m;
}

QByteArray TKQGONETSERMessage::create_NETMessage(qint32& msglength) const
{
    msglength = 0;
    if (!MSG_Type || !MSG_Head || !MSG_Body || !MSG_Body_ATTTCH)
        return {};
    // The encoded Sequence of the four parts behind its length; both lengths are
    // patched in once the parts are written.
    QByteArray frame;
    TKQGONETSERObject::appendInt32(frame, 0);
    const TKQGONETSERSequenceObject none;
    none.appendEncoded(frame);
    MSG_Type->appendEncoded(frame);
    MSG_Head->appendEncoded(frame);
    MSG_Body->appendEncoded(frame);
    MSG_Body_ATTTCH->appendEncoded(frame);
    const qint32 seqLen = qint32(frame.size()) - KQ_FRAME_PREFIX_SIZE;
    qToBigEndian<qint32>(seqLen, frame.data());
    qToBigEndian<qint32>(seqLen - KQ_WIRE_HEADER_SIZE, frame.data() + KQ_FRAME_PREFIX_SIZE + 1);
    msglength = qint32(frame.size());
    return frame;
}

QByteArray TKQGONETSERMessage::create_NETMessage() const
{
    qint32 n = 0;
    return create_NETMessage(n);
}

qint32 TKQGONETSERMessage::get_Head_Operation() const
{
    if (!MSG_Head)
        return -1;
    const TKQGONETSERObject* op = MSG_Head->at(0);
    if (!op || op->get_Type() != KQWireTag::Integer)
        return -1;
    return static_cast<const TKQGONETSERIntegerObject*>(op)->get_Value();
}

qint32 TKQGONETSERMessage::get_Type() const
{
    return MSG_Type ? MSG_Type->get_Value() : -1;
}
