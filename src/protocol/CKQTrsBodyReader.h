// Bounds-checked reading of a received body: every read answers "missing"
// (an empty optional) instead of failing, for a short body or a wrong kind.
#pragma once

#include "protocol/CKQGONETSERObject.h"

#include <optional>

class TKQTrsBodyReader
{
public:
    // body may be nullptr (no body).
    explicit TKQTrsBodyReader(const TKQGONETSERObject* body) : m_body(body) {}

    bool isSequence() const;
    // Element count of a Sequence body; 0 for any other body.
    int count() const;
    // Element i of a Sequence body, or nullptr.
    const TKQGONETSERObject* at(int i) const;
    // A reader of element i (a nested Sequence, usually).
    TKQTrsBodyReader sub(int i) const { return TKQTrsBodyReader(at(i)); }

    // Element i read as T (qint32 from an Integer, QString from a String, bool from a Boolean).
    template <class T>
    std::optional<T> get(int i) const
    {
        return as<T>(at(i));
    }
    // The body itself read as T.
    template <class T>
    std::optional<T> value() const
    {
        return as<T>(m_body);
    }

    template <class T>
    static std::optional<T> as(const TKQGONETSERObject* v);

private:
    const TKQGONETSERObject* m_body;
};

template <>
std::optional<qint32> TKQTrsBodyReader::as<qint32>(const TKQGONETSERObject* v);
template <>
std::optional<QString> TKQTrsBodyReader::as<QString>(const TKQGONETSERObject* v);
template <>
std::optional<bool> TKQTrsBodyReader::as<bool>(const TKQGONETSERObject* v);
