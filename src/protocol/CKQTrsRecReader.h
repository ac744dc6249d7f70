// A cursor for the converters of received records: fields filled from consecutive
// elements. The entries read their parameters through CKQTrsLayout.h.
#pragma once

#include "protocol/CKQGONETActionEntry.h"
#include "protocol/CKQTrsConverters.h"

#include <QList>
#include <QStringList>

// Fills fields from consecutive elements of a Sequence, in order. The first missing
// or wrong-kind element stops the filling: later calls leave their fields alone.
class TKQTrsRecCursor
{
public:
    explicit TKQTrsRecCursor(const TKQGONETSERObject* seq, int first = 0) : m_b(seq), m_i(first) {}

    // The next element as an Integer, String or Boolean.
    template <class T>
    TKQTrsRecCursor& operator()(T& field)
    {
        if (m_ok) {
            std::optional<T> v = m_b.get<T>(m_i);
            if (v)
                field = std::move(*v), ++m_i;
            else
                m_ok = false;
        }
        return *this;
    }
    // The next element, a Sequence, handed to fill(const TKQGONETSERObject*).
    template <class F>
    TKQTrsRecCursor& seq(F&& fill)
    {
        const TKQGONETSERObject* e = m_ok ? m_b.at(m_i) : nullptr;
        if (e && e->get_Type() == KQWireTag::Sequence)
            fill(e), ++m_i;
        else
            m_ok = false;
        return *this;
    }
    // The next element, a Sequence of Strings, appended to list as far as readable.
    TKQTrsRecCursor& strs(QStringList& list);
    // The next element, a String holding a decimal 64-bit integer; 0 when it is no number.
    TKQTrsRecCursor& int64Text(qint64& field);

    // All fields read so far, none missing.
    bool ok() const { return m_ok; }
    // Position of the next element.
    int next() const { return m_i; }

private:
    TKQTrsBodyReader m_b;
    int m_i;
    bool m_ok = true;
};
