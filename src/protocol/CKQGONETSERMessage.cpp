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

TKQGONETSERMessage::TKQGONETSERMessage(QByteArrayView netBytes, qint32 holdBodyOf, qint32 holdRecordsOf,
                                       qint32 holdRecordsAlsoOf)
{
    const qint32 len = frameLength(netBytes);
    if (len < 0)
        return;
    m_frame = netBytes.first(KQ_FRAME_PREFIX_SIZE + len).toByteArray();
    decode(holdBodyOf, holdRecordsOf, holdRecordsAlsoOf);
}

TKQGONETSERMessage::TKQGONETSERMessage(const QByteArray& bytes, qsizetype at, qint32 holdBodyOf, qint32 holdRecordsOf,
                                       qint32 holdRecordsAlsoOf)
{
    if (at < 0 || at > bytes.size() || frameLength(QByteArrayView(bytes).sliced(at)) < 0)
        return;
    // Shared when the array owns its bytes; an array over raw data is copied, so that the
    // values never refer to memory the caller frees.
    if (bytes.capacity() > 0) {
        m_frame = bytes;
        m_at = at;
    } else {
        m_frame = QByteArrayView(bytes).sliced(at).toByteArray();
    }
    decode(holdBodyOf, holdRecordsOf, holdRecordsAlsoOf);
}

TKQGONETSERMessage::TKQGONETSERMessage(const QByteArray& netBytes) : TKQGONETSERMessage(netBytes, 0, -1, -1, -1) {}

namespace {

// An element of a flat body: an Integer or Boolean of its exact size, or a String.
bool isFlatElement(QByteArrayView e)
{
    switch (quint8(e[0])) {
    case KQWireTag::Integer:
        return e.size() == KQ_WIRE_HEADER_SIZE + 4;
    case KQWireTag::Boolean:
        return e.size() == KQ_WIRE_HEADER_SIZE + 1;
    case KQWireTag::String:
        return true;
    default:
        return false;
    }
}

// A Sequence of flat elements filling its bytes.
bool isFlatSequence(QByteArrayView encoded)
{
    return TKQGONETSERCodeUtils::isWholeSequenceOf(encoded, isFlatElement);
}

// A Sequence of flat Sequences (records) filling its bytes.
bool isRecordSequence(QByteArrayView encoded)
{
    return TKQGONETSERCodeUtils::isWholeSequenceOf(encoded, isFlatSequence);
}

// A decoded head or attachment that decoding the frame whole would give alike: no
// Sequence inside it (the whole frame nests it one level deeper) and no empty element.
bool isShallow(const TKQGONETSERObject* v)
{
    if (!v)
        return false;
    if (v->get_Type() != KQWireTag::Sequence)
        return true;
    for (const TKQSERObjectPtr& e : static_cast<const TKQGONETSERSequenceObject*>(v)->the_value)
        if (!e || e->get_Type() == KQWireTag::Sequence)
            return false;
    return true;
}

} // namespace

bool TKQGONETSERMessage::decodeHoldingBody(QByteArrayView frame, qint32 holdBodyOf, qint32 holdRecordsOf,
                                           qint32 holdRecordsAlsoOf)
{
    // Only a frame in its plain form: exactly four parts filling it, a head whose first
    // value is the operation (read from its bytes: most frames are not held, and are
    // decoded whole without anything decoded here), a body of the shape its operation is
    // held in.
    const std::optional<std::vector<QByteArrayView>> parts = TKQGONETSERCodeUtils::splitWholeSequence(frame);
    if (!parts || parts->size() != 4)
        return false;
    const QByteArrayView headBytes = (*parts)[1];
    if (headBytes.size() < 2 * KQ_WIRE_HEADER_SIZE + 4 || quint8(headBytes[0]) != KQWireTag::Sequence ||
        quint8(headBytes[KQ_WIRE_HEADER_SIZE]) != KQWireTag::Integer ||
        TKQGONETSERObject::readInt32(headBytes.data() + KQ_WIRE_HEADER_SIZE + 1) != 4)
        return false;
    const qint32 operation = TKQGONETSERObject::readInt32(headBytes.data() + 2 * KQ_WIRE_HEADER_SIZE);
    const QByteArrayView body = (*parts)[2];
    const bool held = (holdBodyOf >= 0 && operation == holdBodyOf && isFlatSequence(body)) ||
                      (((holdRecordsOf >= 0 && operation == holdRecordsOf) ||
                        (holdRecordsAlsoOf >= 0 && operation == holdRecordsAlsoOf)) &&
                       isRecordSequence(body));
    if (!held)
        return false;
    constexpr size_t kSmallStorage = 512;
    auto storage = std::make_unique<std::pmr::monotonic_buffer_resource>(kSmallStorage);
    TKQSERObjectPtr type = TKQGONETSERCodeUtils::decodeInPlace((*parts)[0], storage.get());
    TKQSERObjectPtr head = TKQGONETSERCodeUtils::decodeInPlace(headBytes, storage.get());
    TKQSERObjectPtr attachment = TKQGONETSERCodeUtils::decodeInPlace((*parts)[3], storage.get());
    if (!type || type->get_Type() != KQWireTag::Integer || !head || head->get_Type() != KQWireTag::Sequence ||
        !isShallow(head.get()) || !isShallow(attachment.get()))
        return false;
    m_storage = std::move(storage);
    MSG_Type.reset(static_cast<TKQGONETSERIntegerObject*>(type.release()));
    MSG_Head.reset(static_cast<TKQGONETSERSequenceObject*>(head.release()));
    MSG_Body_ATTTCH = std::move(attachment);
    m_heldBody = body;
    MSG_STATUS = STATUS_DECODED;
    return true;
}

void TKQGONETSERMessage::ensureBody()
{
    if (m_heldBody.isEmpty())
        return;
    // A flat body was checked whole: it decodes without refusal.
    MSG_Body = TKQGONETSERCodeUtils::decodeInPlace(m_heldBody, m_storage.get());
    m_heldBody = {};
}

void TKQGONETSERMessage::decode(qint32 holdBodyOf, qint32 holdRecordsOf, qint32 holdRecordsAlsoOf)
{
    const char* const frame = m_frame.constData() + m_at;
    const qint32 len = frameLength(QByteArrayView(m_frame).sliced(m_at));
    if (len < 0)
        return;
    if ((holdBodyOf >= 0 || holdRecordsOf >= 0 || holdRecordsAlsoOf >= 0) &&
        decodeHoldingBody(QByteArrayView(frame + KQ_FRAME_PREFIX_SIZE, len), holdBodyOf, holdRecordsOf,
                          holdRecordsAlsoOf))
        return;
    // Room for the values grows as needed; a frame of n bytes needs a few times n.
    constexpr size_t kFirstBlockMax = size_t(4) << 20;
    m_storage = std::make_unique<std::pmr::monotonic_buffer_resource>(std::min(size_t(len) * 3 + 256, kFirstBlockMax));
    TKQSERObjectPtr top =
        TKQGONETSERCodeUtils::decodeInPlace(QByteArrayView(frame + KQ_FRAME_PREFIX_SIZE, len), m_storage.get());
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
