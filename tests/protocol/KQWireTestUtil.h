// Small helpers of the protocol tests.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QByteArray>

inline QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex)); // spaces are skipped
}

// The count and the buffer are handed over at 0 and empty, so the result holds this value's bytes
// alone.
inline QByteArray encodedOf(const TKQGONETSERObject& v)
{
    qint32 n = 0;
    QByteArray b;
    v.get_Encoded(n, b);
    return b;
}

// Appends the values in argument order, taking them over; no arguments give an empty sequence. The
// concrete type is returned so that a caller can go on appending.
template <class... T>
std::unique_ptr<TKQGONETSERSequenceObject> seqOf(T&&... v)
{
    auto s = std::make_unique<TKQGONETSERSequenceObject>();
    (s->append(std::forward<T>(v)), ...);
    return s;
}

inline TKQSERObjectPtr wInt(qint32 v)
{
    return std::make_unique<TKQGONETSERIntegerObject>(v);
}
inline TKQSERObjectPtr wStr(const QString& v)
{
    return std::make_unique<TKQGONETSERStringObject>(v);
}
inline TKQSERObjectPtr wBool(bool v)
{
    return std::make_unique<TKQGONETSERBooleanObject>(v);
}
inline TKQSERObjectPtr wNull()
{
    return std::make_unique<TKQGONETSERNullObject>();
}
