/*
 * Walks tag-length-payload bytes to build value trees or to cut Sequences into views of their
 * encoded elements. Decoding starts in decodeInPlace, which checks the outermost length and hands
 * over to TKQWireDecoder, where value and sequence call each other down the nesting. Cutting and
 * shape checks decode nothing and return views into the caller's bytes. Both ways rest on
 * forEachElement, which accepts a truncated tail, so functions that need an exact fit compare the
 * byte totals themselves.
 */
#include "protocol/CKQGONETSERCodeUtils.h"

namespace {

// Walks the elements of a Sequence payload, calling f(start, length) for each whole
// one; an element running past the end stops the walk. False on a negative length.
template <class F>
bool forEachElement(const char* p, qint64 n, F&& f)
{
    // Positions are 64-bit, so a length near the qint32 maximum cannot overflow when the header is
    // added.
    qint64 pos = 0;
    // Fewer than 5 bytes left cannot hold a header: they end the walk, and the result is still
    // true.
    while (pos + KQ_WIRE_HEADER_SIZE <= n) {
        const qint32 len = TKQGONETSERObject::readInt32(p + pos + 1);
        if (len < 0)
            return false;
        const qint64 end = pos + KQ_WIRE_HEADER_SIZE + len;
        if (end > n)
            break;
        // A false from f ends the walk with the same result as a negative length; callers that
        // must tell them apart keep their own flag.
        if (!f(p + pos, len))
            return false;
        pos = end;
    }
    return true;
}

// A Sequence whose declared length is that of its bytes.
bool isSequenceFilling(QByteArrayView encoded)
{
    // The size test comes first because the tag and length are read from those bytes. A negative
    // length never matches: -1 + 5 gives 4, below the smallest size let through.
    return encoded.size() >= KQ_WIRE_HEADER_SIZE && quint8(encoded[0]) == KQWireTag::Sequence &&
           qint64(TKQGONETSERObject::readInt32(encoded.data() + 1)) + KQ_WIRE_HEADER_SIZE == encoded.size();
}

// State of one decoding run. A null result alone is ambiguous, as an unknown tag also gives it;
// refused marks data that makes the whole value invalid.
struct TKQWireDecoder
{
    std::pmr::memory_resource* storage = nullptr; // nullptr: values on the heap, Strings copied
    bool refused = false;

    template <class T, class... A>
    TKQSERPtr<T> make(A&&... a)
    {
        return TKQGONETSERObject::create<T>(storage, std::forward<A>(a)...);
    }

    // Decodes one value whose whole encoding (len + 5 bytes) is at hand.
    TKQSERObjectPtr value(const char* p, qint32 len, int depth)
    {
        const char* payload = p + KQ_WIRE_HEADER_SIZE;
        switch (quint8(p[0])) {
        case KQWireTag::Null:
            return make<TKQGONETSERNullObject>();
        case KQWireTag::Boolean:
            if (len < 1)
                return refuse();
            return TKQGONETSERBooleanObject::fromByte(quint8(payload[0]), storage);
        case KQWireTag::Integer:
            if (len < 4)
                return refuse();
            return make<TKQGONETSERIntegerObject>(TKQGONETSERObject::readInt32(payload));
        case KQWireTag::String:
            if (storage)
                return TKQGONETSERStringObject::fromWireInPlace(QByteArrayView(payload, len), storage);
            return TKQGONETSERStringObject::fromWire(QByteArrayView(payload, len));
        case KQWireTag::Sequence:
            return sequence(payload, len, depth + 1);
        default:
            // Not a refusal: inside a Sequence this leaves an empty entry, so the elements after
            // it keep their index.
            return nullptr;
        }
    }

    TKQSERObjectPtr sequence(const char* payload, qint32 len, int depth)
    {
        // The outermost Sequence arrives with depth 1, so 64 nested levels decode and the 65th is
        // refused. This bounds the recursion on received data.
        if (depth > KQ_WIRE_MAX_DEPTH)
            return refuse();
        // A first walk counts the elements and checks their lengths, so that the
        // list is allocated once.
        size_t count = 0;
        if (!forEachElement(payload, len, [&](const char*, qint32) { return ++count, true; }))
            return refuse();
        auto seq = storage ? make<TKQGONETSERSequenceObject>(storage) : make<TKQGONETSERSequenceObject>();
        seq->the_value.reserve(count);
        // The lengths were checked by the first walk, so this one can only stop early through
        // refused, which is tested below instead of its result.
        forEachElement(payload, len, [&](const char* e, qint32 elen) {
            seq->the_value.push_back(value(e, elen, depth));
            return !refused;
        });
        if (refused)
            return nullptr;
        return seq;
    }

    TKQSERObjectPtr refuse()
    {
        refused = true;
        return nullptr;
    }
};

} // namespace

QByteArray TKQGONETSERCodeUtils::transStringToBytes(const QString& s)
{
    return s.toUtf8();
}

QString TKQGONETSERCodeUtils::transByteToString(QByteArrayView bytes)
{
    return bytes.isEmpty() ? QString() : QString::fromUtf8(bytes);
}

TKQSERObjectPtr TKQGONETSERCodeUtils::decodeSEROBJ(QByteArrayView bytes, bool* refused)
{
    return decodeInPlace(bytes, nullptr, refused);
}

TKQSERObjectPtr TKQGONETSERCodeUtils::decodeInPlace(QByteArrayView bytes, std::pmr::memory_resource* storage,
                                                    bool* refused)
{
    if (refused)
        *refused = false;
    if (bytes.size() < KQ_WIRE_HEADER_SIZE)
        return nullptr;
    const qint32 len = TKQGONETSERObject::readInt32(bytes.data() + 1);
    TKQWireDecoder d;
    d.storage = storage;
    TKQSERObjectPtr v;
    // A negative length is refused, but one longer than the bytes only gives nullptr: with length
    // 4, 9 bytes decode and 8 do not.
    if (len < 0)
        d.refuse();
    else if (qint64(len) + KQ_WIRE_HEADER_SIZE <= bytes.size())
        v = d.value(bytes.data(), len, 0);
    if (refused)
        *refused = d.refused;
    return d.refused ? nullptr : std::move(v);
}

std::optional<std::vector<QByteArrayView>> TKQGONETSERCodeUtils::splitSEROBJString(QByteArrayView payload)
{
    // counted first, so that the list is allocated once
    size_t count = 0;
    forEachElement(payload.data(), payload.size(), [&](const char*, qint32) { return ++count, true; });
    std::vector<QByteArrayView> parts;
    parts.reserve(count);
    // The result that counts is this walk's; after a negative length the elements already cut are
    // discarded.
    const bool whole = forEachElement(payload.data(), payload.size(), [&](const char* e, qint32 len) {
        parts.emplace_back(e, len + KQ_WIRE_HEADER_SIZE);
        return true;
    });
    if (payload.size() < KQ_WIRE_HEADER_SIZE || !whole || parts.empty())
        return std::nullopt;
    return parts;
}

bool TKQGONETSERCodeUtils::isWholeSequenceOf(QByteArrayView encoded, bool (*element)(QByteArrayView))
{
    if (!isSequenceFilling(encoded))
        return false;
    const QByteArrayView payload = encoded.sliced(KQ_WIRE_HEADER_SIZE);
    qsizetype filled = 0;
    bool any = false;
    const bool whole = forEachElement(payload.data(), payload.size(), [&](const char* e, qint32 len) {
        const QByteArrayView one(e, len + KQ_WIRE_HEADER_SIZE);
        filled += one.size();
        any = true;
        return element(one);
    });
    // The sum catches a tail the walk let pass: a 12-byte payload with one 9-byte Integer fills
    // only 9 and fails.
    return whole && any && filled == payload.size();
}

std::optional<std::vector<QByteArrayView>> TKQGONETSERCodeUtils::splitWholeSequence(QByteArrayView encoded)
{
    if (!isSequenceFilling(encoded))
        return std::nullopt;
    std::optional<std::vector<QByteArrayView>> parts = splitSEROBJString(encoded.sliced(KQ_WIRE_HEADER_SIZE));
    if (!parts)
        return std::nullopt;
    // Starts with the outer header, so two 9-byte Integers must sum to 23, the full encoded size.
    qsizetype sum = KQ_WIRE_HEADER_SIZE;
    for (QByteArrayView p : *parts)
        sum += p.size();
    if (sum != encoded.size())
        return std::nullopt;
    return parts;
}

std::optional<size_t> TKQGONETSERCodeUtils::splitWholeSequenceInto(QByteArrayView encoded,
                                                                   std::span<QByteArrayView> room)
{
    if (!isSequenceFilling(encoded))
        return std::nullopt;
    const QByteArrayView payload = encoded.sliced(KQ_WIRE_HEADER_SIZE);
    size_t count = 0;
    qsizetype filled = 0;
    const bool whole = forEachElement(payload.data(), payload.size(), [&](const char* e, qint32 len) {
        // A further element with room full makes the walk fail, giving none instead of a shortened
        // list. The entries written before that stay in room, so its content counts only when a
        // number is returned.
        if (count == room.size())
            return false;
        room[count++] = QByteArrayView(e, len + KQ_WIRE_HEADER_SIZE);
        filled += len + KQ_WIRE_HEADER_SIZE;
        return true;
    });
    if (!whole || count == 0 || filled != payload.size())
        return std::nullopt;
    return count;
}
