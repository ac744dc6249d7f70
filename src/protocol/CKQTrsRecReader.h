// Records, lists and text lists in received bodies.
//
// Receiving: an entry names one element reader per parameter of its receiving
// operation (KQRd::Int, KQRd::Str, a record or list reader ...); the operation is
// called only when every reader has its value, so a short or wrongly typed body
// calls nothing.
#pragma once

#include "protocol/CKQGONETActionEntry.h"
#include "protocol/CKQTrsConverters.h"

#include <QList>
#include <QStringList>

// Fills fields from consecutive elements of a Sequence, in order. The first missing
// or wrong-kind element stops the filling: later calls leave their fields alone.
class TKQTrsRecCursor {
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

namespace KQRd {

using TKQObj = const TKQGONETSERObject*;

inline bool isSeq(TKQObj v) { return v && v->get_Type() == KQWireTag::Sequence; }

// One value of its kind.
struct Int {
    using Value = qint32;
    static std::optional<Value> read(TKQObj v) { return TKQTrsBodyReader::as<qint32>(v); }
};
struct Str {
    using Value = QString;
    static std::optional<Value> read(TKQObj v) { return TKQTrsBodyReader::as<QString>(v); }
};
struct Bool {
    using Value = bool;
    static std::optional<Value> read(TKQObj v) { return TKQTrsBodyReader::as<bool>(v); }
};
// An Integer that may be left out: Default when missing or unreadable.
template <qint32 Default>
struct IntOr {
    using Value = qint32;
    static std::optional<Value> read(TKQObj v) { return TKQTrsBodyReader::as<qint32>(v).value_or(Default); }
};
// A Sequence of Strings, every element a String.
struct Strs {
    using Value = QStringList;
    static std::optional<Value> read(TKQObj v);
};
// A Sequence of Strings read up to its first element that is no String.
struct StrsCut {
    using Value = QStringList;
    static std::optional<Value> read(TKQObj v);
};

// A record converted from a Sequence by Conv.
template <class R, std::unique_ptr<R> (*Conv)(TKQObj)>
struct Rec {
    using Value = R;
    static std::optional<Value> read(TKQObj v)
    {
        if (!isSeq(v))
            return std::nullopt;
        std::unique_ptr<R> r = Conv(v);
        if (!r)
            return std::nullopt;
        return std::optional<Value>(std::move(*r));
    }
};

// A Sequence of records, one a child. A child that Conv gives no record for is left
// out, or with EveryChild makes the whole list unreadable.
template <class R, std::unique_ptr<R> (*Conv)(TKQObj), bool EveryChild>
std::optional<QList<R>> readRecords(TKQObj v)
{
    if (!isSeq(v))
        return std::nullopt;
    const TKQTrsBodyReader b(v);
    QList<R> out;
    for (int i = 0; i < b.count(); ++i) {
        std::optional<R> r = Rec<R, Conv>::read(b.at(i));
        if (r)
            out.append(std::move(*r));
        else if (EveryChild)
            return std::nullopt;
    }
    return out;
}
template <class R, std::unique_ptr<R> (*Conv)(TKQObj)>
struct List {
    using Value = QList<R>;
    static std::optional<Value> read(TKQObj v) { return readRecords<R, Conv, false>(v); }
};
template <class R, std::unique_ptr<R> (*Conv)(TKQObj)>
struct ListAll {
    using Value = QList<R>;
    static std::optional<Value> read(TKQObj v) { return readRecords<R, Conv, true>(v); }
};

// Rd applied to element K instead of the element at the parameter's position.
template <int K, class Rd>
struct At : Rd {
    static constexpr int at = K;
};
// Rd applied to the whole body.
template <class Rd>
struct OnBody : Rd {
    static constexpr bool onBody = true;
};

}  // namespace KQRd

namespace KQRecvRec {

// What reader Rd of parameter i reads: the body, element Rd::at or element i.
template <class Rd>
KQRd::TKQObj elementFor(const TKQTrsBodyReader& b, KQRd::TKQObj body, int i)
{
    if constexpr (requires { Rd::onBody; })
        return body;
    else if constexpr (requires { Rd::at; })
        return b.at(Rd::at);
    else
        return b.at(i);
}

template <auto Handler, class... Rd, size_t... I>
qint32 callWithReaders(const TKQTrsReceivers& r, const TKQTrsBodyReader& b, bool wholeBody, KQRd::TKQObj body,
                       std::index_sequence<I...>)
{
    using Tr = KQRecv::TKQHandlerTraits<decltype(Handler)>;
    static_assert(sizeof...(Rd) == std::tuple_size_v<typename Tr::Args>, "one reader a parameter");
    static_assert((std::is_same_v<typename Rd::Value, std::tuple_element_t<I, typename Tr::Args>> && ...),
                  "reader and parameter of the same type");
    auto* rc = KQRecv::receiverOf<typename Tr::Receiver>(r);
    if (!rc)
        return KQ_TRS_HANDLED;
    const std::tuple<std::optional<typename Rd::Value>...> v{Rd::read(wholeBody ? body : elementFor<Rd>(b, body, int(I)))...};
    if (!(std::get<I>(v).has_value() && ...))
        return KQ_TRS_HANDLED;  // a missing or unreadable element: silent drop
    (rc->*Handler)(*std::get<I>(v)...);
    return KQ_TRS_HANDLED;
}

// The body is a Sequence; element i is read by the i-th reader (unless it says
// another place: KQRd::At, KQRd::OnBody).
template <auto Handler, class... Rd>
qint32 seq(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    if (!b.isSequence())
        return KQ_TRS_HANDLED;
    return callWithReaders<Handler, Rd...>(r, b, false, m.MSG_Body.get(), std::index_sequence_for<Rd...>());
}

// The whole body is the one parameter, read by Rd.
template <auto Handler, class Rd>
qint32 whole(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    return callWithReaders<Handler, Rd>(r, TKQTrsBodyReader(nullptr), true, m.MSG_Body.get(),
                                        std::index_sequence<0>());
}

}  // namespace KQRecvRec
