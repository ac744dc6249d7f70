/*
 * Writes wire values to a byte array, and copies and frees them. get_Encoded reserves the size
 * that encodedSize reports, then appendEncoded adds the value at the end of the buffer; a Sequence
 * calls the same methods on its elements, so nested values share one buffer. A String may hold
 * text, bytes or both, and its flags decide which of them travels. Values may sit in a message's
 * storage, while clone builds its copies on the heap.
 */
#include "protocol/CKQGONETSERObject.h"

#include <QStringEncoder>
#include <QtEndian>

namespace {

// A String of 3 bytes gets 04 00 00 00 03: the tag, then the payload length without the header's
// own 5 bytes.
void appendHeader(QByteArray& out, quint8 tag, qint32 length)
{
    char h[KQ_WIRE_HEADER_SIZE];
    h[0] = char(tag);
    qToBigEndian<qint32>(length, h + 1);
    out.append(h, KQ_WIRE_HEADER_SIZE);
}

} // namespace

void TKQSERDeleter::operator()(TKQGONETSERObject* p) const
{
    if (!p)
        return;
    // Storage memory belongs to its memory_resource, so only the destructor runs there; delete
    // would give the heap a block it never handed out.
    if (p->m_inStorage)
        p->~TKQGONETSERObject();
    else
        delete p;
}

void TKQGONETSERObject::get_Encoded(qint32& byte_length, QByteArray& bytes) const
{
    bytes.clear();
    bytes.reserve(encodedSize());
    appendEncoded(bytes);
    byte_length = qint32(bytes.size());
}

QByteArray TKQGONETSERObject::writeByteLength(qint32 v)
{
    QByteArray b;
    appendInt32(b, v);
    return b;
}

qint32 TKQGONETSERObject::readByteLength(QByteArrayView bytes)
{
    // A payload of 3 bytes gives 0, the same as a real zero, so a caller that must tell them apart
    // checks the size first.
    return bytes.size() < 4 ? 0 : readInt32(bytes.data());
}

void TKQGONETSERObject::appendInt32(QByteArray& out, qint32 v)
{
    char b[4];
    qToBigEndian<qint32>(v, b);
    out.append(b, 4);
}

// Boolean

TKQSERPtr<TKQGONETSERBooleanObject> TKQGONETSERBooleanObject::fromByte(quint8 b, std::pmr::memory_resource* storage)
{
    return create<TKQGONETSERBooleanObject>(storage, b != 0);
}

void TKQGONETSERBooleanObject::appendEncoded(QByteArray& out) const
{
    appendHeader(out, KQWireTag::Boolean, 1);
    out.append(char(the_val != 0 ? 1 : 0));
}

TKQSERObjectPtr TKQGONETSERBooleanObject::clone() const
{
    return std::make_unique<TKQGONETSERBooleanObject>(get_Value());
}

// Integer

TKQGONETSERIntegerObject::TKQGONETSERIntegerObject(QByteArrayView bytes) : the_val(readByteLength(bytes)) {}

void TKQGONETSERIntegerObject::appendEncoded(QByteArray& out) const
{
    appendHeader(out, KQWireTag::Integer, 4);
    appendInt32(out, the_val);
}

TKQSERObjectPtr TKQGONETSERIntegerObject::clone() const
{
    return std::make_unique<TKQGONETSERIntegerObject>(the_val);
}

// String

TKQGONETSERStringObject::TKQGONETSERStringObject(const QString& val) : the_value(val), is_trscd(true) {}

TKQGONETSERStringObject::TKQGONETSERStringObject(const QByteArray& pdbytes)
    : is_trscd(false)
    , is_pdata(true)
    , val_bytes(pdbytes)
{}

TKQSERPtr<TKQGONETSERStringObject> TKQGONETSERStringObject::fromWire(QByteArrayView payload,
                                                                     std::pmr::memory_resource* storage)
{
    auto s = create<TKQGONETSERStringObject>(storage);
    s->val_bytes = payload.toByteArray();
    return s;
}

TKQSERPtr<TKQGONETSERStringObject> TKQGONETSERStringObject::fromWireInPlace(QByteArrayView payload,
                                                                            std::pmr::memory_resource* storage)
{
    auto s = create<TKQGONETSERStringObject>(storage);
    // fromRawData copies nothing: val_bytes points into the caller's buffer. This is why get_Bytes
    // and clone build a new array from pointer and size instead of sharing val_bytes.
    s->val_bytes = QByteArray::fromRawData(payload.data(), payload.size());
    return s;
}

const QString& TKQGONETSERStringObject::get_Value() const
{
    // A first read writes mutable members although the method is const, so it counts as a write
    // when threads share the value. val_bytes stays, and a received value is still sent from its
    // original bytes after its text was read.
    if (!is_trscd) {
        is_trscd = true;
        if (the_value.isEmpty() && !val_bytes.isEmpty())
            the_value = QString::fromUtf8(val_bytes);
    }
    return the_value;
}

QByteArray TKQGONETSERStringObject::get_Bytes() const
{
    if (bytesHold())
        return QByteArray(val_bytes.constData(), val_bytes.size()); // never a view into a frame
    return the_value.toUtf8();
}

void TKQGONETSERStringObject::appendEncoded(QByteArray& out) const
{
    if (bytesHold()) {
        appendHeader(out, KQWireTag::String, qint32(val_bytes.size()));
        out.append(val_bytes);
        return;
    }
    // The UTF-8 goes straight into out; the length is patched in afterwards.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    // Positions are kept as offsets because resize may move the buffer. requiredSpace is an upper
    // bound, so the array grows to the largest possible size and the second resize cuts what the
    // encoder left unused. The text "é" ends as 04 00 00 00 02 C3 A9.
    const qsizetype start = out.size();
    out.resize(start + KQ_WIRE_HEADER_SIZE + utf8.requiredSpace(the_value.size()));
    char* end = utf8.appendToBuffer(out.data() + start + KQ_WIRE_HEADER_SIZE, the_value);
    const qsizetype len = end - (out.data() + start + KQ_WIRE_HEADER_SIZE);
    out.resize(start + KQ_WIRE_HEADER_SIZE + len);
    out[start] = char(KQWireTag::String);
    qToBigEndian<qint32>(qint32(len), out.data() + start + 1);
}

qint32 TKQGONETSERStringObject::encodedSize() const
{
    if (bytesHold())
        return KQ_WIRE_HEADER_SIZE + qint32(val_bytes.size());
    return KQ_WIRE_HEADER_SIZE + qint32(the_value.toUtf8().size());
}

TKQSERObjectPtr TKQGONETSERStringObject::clone() const
{
    auto s = std::make_unique<TKQGONETSERStringObject>();
    s->the_value = the_value;
    s->is_trscd = is_trscd;
    s->is_pdata = is_pdata;
    s->val_bytes = QByteArray(val_bytes.constData(), val_bytes.size());
    return s;
}

// Null

void TKQGONETSERNullObject::appendEncoded(QByteArray& out) const
{
    appendHeader(out, KQWireTag::Null, 0);
}

TKQSERObjectPtr TKQGONETSERNullObject::clone() const
{
    return std::make_unique<TKQGONETSERNullObject>();
}

// Sequence

TKQGONETSERSequenceObject::TKQGONETSERSequenceObject(std::vector<TKQSERObjectPtr> values)
{
    the_value.reserve(values.size());
    for (auto& v : values)
        the_value.push_back(std::move(v));
}

const TKQGONETSERObject* TKQGONETSERSequenceObject::at(int i) const
{
    if (i < 0 || i >= int(the_value.size()))
        return nullptr;
    return the_value[size_t(i)].get();
}

void TKQGONETSERSequenceObject::appendEncoded(QByteArray& out) const
{
    // The length is patched in once the elements are written: one pass, no size walk.
    const qsizetype start = out.size();
    // The zero length holds the place until the elements are in. An Integer (9 bytes) and a
    // Boolean (6) give a payload length of 15 and 20 bytes in all. Empty elements write nothing,
    // so later ones move up on the wire.
    appendHeader(out, KQWireTag::Sequence, 0);
    for (const auto& v : the_value) {
        if (v)
            v->appendEncoded(out);
    }
    qToBigEndian<qint32>(qint32(out.size() - start - KQ_WIRE_HEADER_SIZE), out.data() + start + 1);
}

qint32 TKQGONETSERSequenceObject::encodedSize() const
{
    qint32 n = KQ_WIRE_HEADER_SIZE;
    for (const auto& v : the_value) {
        if (v)
            n += v->encodedSize();
    }
    return n;
}

TKQSERObjectPtr TKQGONETSERSequenceObject::clone() const
{
    // The copy's list uses the default memory resource, not the source's storage, so it does not
    // depend on the message. Empty elements stay as nullptr and keep their positions.
    auto s = std::make_unique<TKQGONETSERSequenceObject>();
    s->the_value.reserve(the_value.size());
    for (const auto& v : the_value)
        s->the_value.push_back(v ? v->clone() : nullptr);
    return s;
}
