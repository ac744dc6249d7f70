#pragma once
// Message bodies as the server writes them, for the main-window tests that play the
// server: seq(...) makes a sequence of integers, booleans, texts (UTF-8) and nested
// sequences, add(...) appends one such value to a sequence.
#include "protocol/CKQGONETSERObject.h"

#include <memory>
#include <utility>

namespace KQShellBodies {

inline void add(TKQGONETSERSequenceObject& s, qint32 v)
{
    s.append(std::make_unique<TKQGONETSERIntegerObject>(v));
}
inline void add(TKQGONETSERSequenceObject& s, bool v)
{
    s.append(std::make_unique<TKQGONETSERBooleanObject>(v));
}
inline void add(TKQGONETSERSequenceObject& s, const char* v)
{
    s.append(std::make_unique<TKQGONETSERStringObject>(QString::fromUtf8(v)));
}
inline void add(TKQGONETSERSequenceObject& s, TKQSERObjectPtr v)
{
    s.append(std::move(v));
}
template <class... T>
TKQSERObjectPtr seq(T&&... v)
{
    auto s = std::make_unique<TKQGONETSERSequenceObject>();
    (add(*s, std::forward<T>(v)), ...);
    return s;
}

} // namespace KQShellBodies
