/*
 * Turns the wire tag of a body or element into a checked downcast, so that a null pointer or
 * another kind ends as false, 0, nullptr or an empty optional.
 */
#include "protocol/CKQTrsBodyReader.h"

bool TKQTrsBodyReader::isSequence() const
{
    return m_body && m_body->get_Type() == KQWireTag::Sequence;
}

int TKQTrsBodyReader::count() const
{
    return isSequence() ? static_cast<const TKQGONETSERSequenceObject*>(m_body)->count() : 0;
}

const TKQGONETSERObject* TKQTrsBodyReader::at(int i) const
{
    // get() passes this nullptr on to as(), which answers missing.
    return isSequence() ? static_cast<const TKQGONETSERSequenceObject*>(m_body)->at(i) : nullptr;
}

template <>
std::optional<qint32> TKQTrsBodyReader::as<qint32>(const TKQGONETSERObject* v)
{
    // Null is tested first, since the tag is read through v.
    if (!v || v->get_Type() != KQWireTag::Integer)
        return std::nullopt;
    return static_cast<const TKQGONETSERIntegerObject*>(v)->get_Value();
}

template <>
std::optional<QString> TKQTrsBodyReader::as<QString>(const TKQGONETSERObject* v)
{
    if (!v || v->get_Type() != KQWireTag::String)
        return std::nullopt;
    return static_cast<const TKQGONETSERStringObject*>(v)->get_Value();
}

template <>
std::optional<bool> TKQTrsBodyReader::as<bool>(const TKQGONETSERObject* v)
{
    // Kinds are not converted: an Integer 1 reads as missing, not as true.
    if (!v || v->get_Type() != KQWireTag::Boolean)
        return std::nullopt;
    return static_cast<const TKQGONETSERBooleanObject*>(v)->get_Value();
}
