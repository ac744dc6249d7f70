// Actions as declarative entries: a class name, how its request is sent (operation,
// parameter kinds and guard) and how a received message is read and delivered.
// The body layout of a received message follows the parameter types of the
// receiving operation: qint32 <- Integer, QString <- String, bool <- Boolean.
#pragma once

#include "protocol/CKQGONETTransActionBean.h"
#include "protocol/CKQTrsBodyReader.h"
#include "protocol/CKQTrsReceivers.h"

#include <tuple>
#include <type_traits>
#include <utility>

using TKQRecvFn = qint32 (*)(const TKQTrsReceivers&, const TKQGONETSERMessage&);
using TKQHandSendFn = TKQSendResult (*)(const TKQTrsReceivers&, const QStringList&);

enum class TKQSendForm {
    None,     // the action sends nothing
    List,     // body Sequence; sent only with exactly as many parameters as kinds
    OneValue, // body one value from p0; nothing without p0
    Hand,     // built by a function of its own
};

struct TKQSendSpec
{
    TKQSendForm form = TKQSendForm::None;
    qint32 operation = 0;
    const char* kinds = ""; // one letter a parameter: I Integer, S String, B Boolean
    TKQHandSendFn hand = nullptr;
};

struct TKQActionEntry
{
    const char* name; // the action's class name, as the dispatcher rows give it
    TKQSendSpec send;
    TKQRecvFn receive; // nullptr: the received message is ignored (result 0)
};

namespace KQSend {
constexpr TKQSendSpec none()
{
    return {};
}
constexpr TKQSendSpec list(qint32 operation, const char* kinds)
{
    return {TKQSendForm::List, operation, kinds, nullptr};
}
constexpr TKQSendSpec oneValue(qint32 operation, const char* kind)
{
    return {TKQSendForm::OneValue, operation, kind, nullptr};
}
constexpr TKQSendSpec hand(qint32 operation, TKQHandSendFn f)
{
    return {TKQSendForm::Hand, operation, "", f};
}
} // namespace KQSend

// Sends a request as its entry says; NotSent without a main-window receiver.
TKQSendResult KQ_SendByEntry(const TKQActionEntry& entry, const TKQTrsReceivers& r, const QStringList& parmeters);
// Sends a message of type msgType, head [I operation], the body and a Null attachment.
TKQSendResult KQ_SendBuilt(const TKQTrsReceivers& r, qint32 msgType, qint32 operation, TKQSERObjectPtr body);
// The entry of an action class, or nullptr when its family is not built.
const TKQActionEntry* KQ_FindAction(const char* name);
// Class names that more than one family defines (the first family's entry serves).
QList<QByteArray> KQ_ActionsBuiltTwice();

// An action object for one transaction, made from its entry.
class TKQGONETDeclaredAction : public TKQGONETTransActionBean
{
public:
    TKQGONETDeclaredAction(const TKQActionEntry& entry, const TKQTrsReceivers& r) : m_entry(entry), m_r(r) {}
    qint32 do_ReceiveTrs(const TKQGONETSERMessage& recmsg) override
    {
        return m_entry.receive ? m_entry.receive(m_r, recmsg) : KQ_TRS_HANDLED;
    }
    TKQSendResult do_SendTrs(const QStringList& parmeters) override { return KQ_SendByEntry(m_entry, m_r, parmeters); }
    const TKQActionEntry& entry() const { return m_entry; }

private:
    const TKQActionEntry& m_entry;
    const TKQTrsReceivers& m_r;
};

namespace KQRecv {

template <class M>
struct TKQHandlerTraits;
template <class C, class... A>
struct TKQHandlerTraits<void (C::*)(A...)>
{
    using Receiver = C;
    using Args = std::tuple<std::decay_t<A>...>;
};

template <class C>
C* receiverOf(const TKQTrsReceivers& r)
{
    if constexpr (std::is_same_v<C, TKQMainFormReceiver>)
        return r.main;
    else if constexpr (std::is_same_v<C, TKQGnrlTrsReceiver>)
        return r.gnrl;
    else if constexpr (std::is_same_v<C, TKQGoTrsReceiver>)
        return r.go;
    else if constexpr (std::is_same_v<C, TKQCChsTrsReceiver>)
        return r.cchs;
    else
        return r.ichs;
}

// Reads element first + i as the i-th parameter; calls the handler only when all are there.
template <auto Handler, size_t... I>
qint32 callWithElements(const TKQTrsReceivers& r, const TKQTrsBodyReader& b, std::index_sequence<I...>)
{
    using Tr = TKQHandlerTraits<decltype(Handler)>;
    auto* rc = receiverOf<typename Tr::Receiver>(r);
    if (!rc)
        return KQ_TRS_HANDLED;
    const std::tuple<std::optional<std::tuple_element_t<I, typename Tr::Args>>...> v{
        b.get<std::tuple_element_t<I, typename Tr::Args>>(int(I))...};
    if (!(std::get<I>(v).has_value() && ...))
        return KQ_TRS_HANDLED; // a missing element: silent drop
    (rc->*Handler)(*std::get<I>(v)...);
    return KQ_TRS_HANDLED;
}

// The body is not read.
template <auto Handler>
qint32 noBody(const TKQTrsReceivers& r, const TKQGONETSERMessage&)
{
    if (auto* rc = receiverOf<typename TKQHandlerTraits<decltype(Handler)>::Receiver>(r))
        (rc->*Handler)();
    return KQ_TRS_HANDLED;
}

// The body is a Sequence whose first elements are the handler's parameters, in
// order. With fewer than MinCount elements the result is ShortResult.
template <auto Handler, int MinCount = 0, qint32 ShortResult = KQ_TRS_HANDLED>
qint32 seqBody(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    if (MinCount > 0 && b.count() < MinCount)
        return ShortResult;
    using Args = typename TKQHandlerTraits<decltype(Handler)>::Args;
    return callWithElements<Handler>(r, b, std::make_index_sequence<std::tuple_size_v<Args>>());
}

// The body is the handler's one parameter.
template <auto Handler>
qint32 oneValue(const TKQTrsReceivers& r, const TKQGONETSERMessage& m)
{
    using Tr = TKQHandlerTraits<decltype(Handler)>;
    auto* rc = receiverOf<typename Tr::Receiver>(r);
    const auto v = TKQTrsBodyReader(m.MSG_Body.get()).value<std::tuple_element_t<0, typename Tr::Args>>();
    if (rc && v)
        (rc->*Handler)(*v);
    return KQ_TRS_HANDLED;
}

} // namespace KQRecv
