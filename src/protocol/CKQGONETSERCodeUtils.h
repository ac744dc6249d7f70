// UTF-8 conversions and the decoder of wire values.
#pragma once

#include "protocol/CKQGONETSERObject.h"

#include <optional>
#include <span>

// Deepest nesting of Sequences a received value may have; deeper data is refused.
constexpr int KQ_WIRE_MAX_DEPTH = 64;

class TKQGONETSERCodeUtils
{
public:
    // The UTF-8 bytes of a text (no byte-order mark).
    static QByteArray transStringToBytes(const QString& s);
    // The text of UTF-8 bytes; empty bytes give the empty text.
    static QString transByteToString(QByteArrayView bytes);

    // Decodes the value encoded at the start of bytes. Gives nullptr when the bytes
    // hold no complete value or a value of unknown kind. *refused is set when the
    // data can never be valid (a negative length anywhere, a Boolean without
    // payload, an Integer shorter than 4 bytes, nesting deeper than KQ_WIRE_MAX_DEPTH);
    // a caller decoding a frame rejects the frame whole then.
    static TKQSERObjectPtr decodeSEROBJ(QByteArrayView bytes, bool* refused = nullptr);
    // The same, with the values placed in storage and the Strings referring to bytes
    // in place: storage and bytes must outlive the values (a message keeps both).
    static TKQSERObjectPtr decodeInPlace(QByteArrayView bytes, std::pmr::memory_resource* storage,
                                         bool* refused = nullptr);
    // The same decoder under its other name (every length is checked).
    static TKQSERObjectPtr decodestring(QByteArrayView bytes, bool* refused = nullptr)
    {
        return decodeSEROBJ(bytes, refused);
    }

    // Cuts a Sequence payload into its encoded elements (views into payload, each
    // with tag, length and payload). An element running past the end stops the
    // cutting. None when nothing was cut or an element length is negative.
    static std::optional<std::vector<QByteArrayView>> splitSEROBJString(QByteArrayView payload);
    // The encoded elements of an encoded Sequence (tag, length, payload) when they fill
    // it exactly, with no bytes left over; none otherwise (also for no elements).
    static std::optional<std::vector<QByteArrayView>> splitWholeSequence(QByteArrayView encoded);
    // The same into room given by the caller (a record's few fields, read without an
    // allocation): how many elements were put in it, or none also when they are more
    // than it holds.
    static std::optional<size_t> splitWholeSequenceInto(QByteArrayView encoded, std::span<QByteArrayView> room);
    // Whether encoded is a Sequence that its elements fill exactly, at least one, each
    // of which is (with tag, length and payload) what element says.
    static bool isWholeSequenceOf(QByteArrayView encoded, bool (*element)(QByteArrayView));
};
