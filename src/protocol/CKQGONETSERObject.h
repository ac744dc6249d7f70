// Wire values of the game protocol: tag, 4-byte big-endian length, payload.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <memory>
#include <memory_resource>
#include <vector>

// Tags of the wire values (the first byte of every encoded value).
namespace KQWireTag {
constexpr quint8 Boolean = 1;
constexpr quint8 Integer = 2;
constexpr quint8 String = 4;
constexpr quint8 Null = 5;
constexpr quint8 SeqFlagA = 0x10;
constexpr quint8 SeqFlagB = 0x20;
constexpr quint8 Sequence = SeqFlagA | SeqFlagB; // 0x30 on the wire
} // namespace KQWireTag

// Size of the tag and length that precede every payload.
constexpr qint32 KQ_WIRE_HEADER_SIZE = 5;

class TKQGONETSERObject;

// Frees a value: received values live in their message's storage and are only
// destroyed there; values built by the program are deleted.
struct TKQSERDeleter
{
    TKQSERDeleter() = default;
    template <class U>
    TKQSERDeleter(const std::default_delete<U>&)
    {}
    void operator()(TKQGONETSERObject* p) const;
};
template <class T>
using TKQSERPtr = std::unique_ptr<T, TKQSERDeleter>;
using TKQSERObjectPtr = TKQSERPtr<TKQGONETSERObject>;

// Abstract base of the five wire value kinds.
class TKQGONETSERObject
{
public:
    virtual ~TKQGONETSERObject() = default;
    TKQGONETSERObject(const TKQGONETSERObject&) = delete;
    TKQGONETSERObject& operator=(const TKQGONETSERObject&) = delete;

    // The whole encoded value (tag, length, payload) and its size.
    void get_Encoded(qint32& byte_length, QByteArray& bytes) const;
    // The tag of this value.
    virtual quint8 get_Type() const = 0;
    // Appends the encoded value to out.
    virtual void appendEncoded(QByteArray& out) const = 0;
    // Payload length plus 5.
    virtual qint32 encodedSize() const = 0;
    // A deep copy of this value.
    virtual TKQSERObjectPtr clone() const = 0;

    // The 4 big-endian bytes of v.
    static QByteArray writeByteLength(qint32 v);
    // The first 4 bytes as a big-endian signed integer (0 with fewer bytes).
    static qint32 readByteLength(QByteArrayView bytes);
    static qint32 readInt32(const char* p) { return qFromBigEndian<qint32>(p); }
    static void appendInt32(QByteArray& out, qint32 v);

    // Places a new value in storage (nullptr: on the heap).
    template <class T, class... A>
    static TKQSERPtr<T> create(std::pmr::memory_resource* storage, A&&... a)
    {
        if (!storage)
            return TKQSERPtr<T>(new T(std::forward<A>(a)...));
        T* p = new (storage->allocate(sizeof(T), alignof(T))) T(std::forward<A>(a)...);
        p->m_inStorage = true;
        return TKQSERPtr<T>(p);
    }

protected:
    TKQGONETSERObject() = default;

private:
    friend struct TKQSERDeleter;
    bool m_inStorage = false; // lives in a message's storage, not on the heap
};

class TKQGONETSERBooleanObject : public TKQGONETSERObject
{
public:
    explicit TKQGONETSERBooleanObject(bool val) : the_val(val ? 1 : 0) {}
    // Any non-zero byte is true (the decoder's form).
    static TKQSERPtr<TKQGONETSERBooleanObject> fromByte(quint8 b, std::pmr::memory_resource* storage = nullptr);

    bool get_Value() const { return the_val != 0; }
    quint8 get_Type() const override { return KQWireTag::Boolean; }
    void appendEncoded(QByteArray& out) const override;
    qint32 encodedSize() const override { return KQ_WIRE_HEADER_SIZE + 1; }
    TKQSERObjectPtr clone() const override;

private:
    quint8 the_val; // 0 false, anything else true
};

class TKQGONETSERIntegerObject : public TKQGONETSERObject
{
public:
    explicit TKQGONETSERIntegerObject(qint32 val) : the_val(val) {}
    // Reads the first 4 bytes big-endian. Precondition: at least 4 bytes.
    explicit TKQGONETSERIntegerObject(QByteArrayView bytes);

    qint32 get_Value() const { return the_val; }
    void set_Value(qint32 v) { the_val = v; }
    quint8 get_Type() const override { return KQWireTag::Integer; }
    void appendEncoded(QByteArray& out) const override;
    qint32 encodedSize() const override { return KQ_WIRE_HEADER_SIZE + 4; }
    TKQSERObjectPtr clone() const override;

private:
    qint32 the_val;
};

class TKQGONETSERStringObject : public TKQGONETSERObject
{
public:
    // An empty value; the decoder fills val_bytes through fromWire.
    TKQGONETSERStringObject() = default;
    // A text value, sent as UTF-8.
    explicit TKQGONETSERStringObject(const QString& val);
    // A raw-bytes value, sent unchanged.
    explicit TKQGONETSERStringObject(const QByteArray& pdbytes);
    // A received value holding a copy of the payload; the text is made on first read.
    static TKQSERPtr<TKQGONETSERStringObject> fromWire(QByteArrayView payload,
                                                       std::pmr::memory_resource* storage = nullptr);
    // A received value that refers to the payload in place; the bytes must outlive it.
    static TKQSERPtr<TKQGONETSERStringObject> fromWireInPlace(QByteArrayView payload,
                                                              std::pmr::memory_resource* storage);

    // The text; received bytes are converted from UTF-8 once, on first read.
    const QString& get_Value() const;
    // The payload bytes as they travel (UTF-8 of the text, or the raw bytes); a copy.
    QByteArray get_Bytes() const;
    bool isRawBytes() const { return is_pdata; }

    quint8 get_Type() const override { return KQWireTag::String; }
    void appendEncoded(QByteArray& out) const override;
    qint32 encodedSize() const override;
    TKQSERObjectPtr clone() const override;

private:
    // The payload travels from val_bytes (raw or received), not from the text.
    bool bytesHold() const { return is_pdata || !is_trscd || !val_bytes.isEmpty(); }

    mutable QString the_value;     // the text, once current
    mutable bool is_trscd = false; // the_value is current
    bool is_pdata = false;         // the payload is raw bytes
    QByteArray val_bytes;          // received payload or raw bytes to send
};

class TKQGONETSERNullObject : public TKQGONETSERObject
{
public:
    TKQGONETSERNullObject() = default;
    quint8 get_Type() const override { return KQWireTag::Null; }
    void appendEncoded(QByteArray& out) const override;
    qint32 encodedSize() const override { return KQ_WIRE_HEADER_SIZE; }
    TKQSERObjectPtr clone() const override;
};

// An ordered list of values. It owns its elements; an element may be empty
// (a received value of unknown kind keeps its position as nullptr).
class TKQGONETSERSequenceObject : public TKQGONETSERObject
{
public:
    TKQGONETSERSequenceObject() = default;
    explicit TKQGONETSERSequenceObject(std::vector<TKQSERObjectPtr> values);
    // An empty Sequence whose list lives in storage.
    explicit TKQGONETSERSequenceObject(std::pmr::memory_resource* storage) : the_value(storage) {}

    std::pmr::vector<TKQSERObjectPtr> the_value;

    int count() const { return int(the_value.size()); }
    // The element at i, or nullptr when i is outside the list or the element is empty.
    const TKQGONETSERObject* at(int i) const;
    void append(TKQSERObjectPtr v) { the_value.push_back(std::move(v)); }

    quint8 get_Type() const override { return KQWireTag::Sequence; }
    void appendEncoded(QByteArray& out) const override;
    qint32 encodedSize() const override;
    TKQSERObjectPtr clone() const override;
};
