// Actions as declarative entries: a class name, how its request is sent (message
// type, operation and body layout text) and how a received message is read and
// delivered (KQLay::recv, CKQTrsLayout.h).
#pragma once

#include "protocol/CKQGONETTransActionBean.h"
#include "protocol/CKQTrsBodyReader.h"
#include "protocol/CKQTrsReceivers.h"

#include <tuple>
#include <type_traits>
#include <utility>

using TKQRecvFn = qint32 (*)(const TKQTrsReceivers&, const TKQGONETSERMessage&);
using TKQHandSendFn = TKQSendResult (*)(const TKQTrsReceivers&, const QStringList&);

// One form of a request: message type, operation and the body's layout text.
//
// A layout text describes the body: "I3" Integer of p3, "S1" String of p1, "B2"
// Boolean of p2 ("0" false, any other text true), "b2" Boolean of p2 (true only
// for "1"), "U" the current user's id, "[ ... ]" a Sequence; inside a Sequence
// "S2*" (a rest) stands for one String a parameter from p2 to the last (none when
// there are only two).
// The parameter count a layout takes is written in it: exactly its highest index
// plus one; with a rest, its first index or more (the rest reads them all); with a
// trailing "...", its count or more, the further ones not read.
struct TKQSendForm
{
    qint32 msgType;
    qint32 operation;
    const char* layout;
};

// How an action sends: up to three forms, the first whose layout takes the
// parameter count is sent; or a function of its own; or nothing.
struct TKQSendDesc
{
    static constexpr int MAX_FORMS = 3;
    TKQSendForm forms[MAX_FORMS];
    int formCount;
    TKQHandSendFn hand;

    constexpr bool sends() const { return formCount > 0 || hand; }
};

struct TKQActionEntry
{
    const char* name; // the action's class name, as the dispatcher rows give it
    TKQSendDesc send;
    TKQRecvFn receive; // nullptr: the received message is ignored (result 0)
};

namespace KQSend {
constexpr TKQSendDesc none()
{
    return {{}, 0, nullptr};
}
// One form: a request (or a message of type msgType) of the operation, laid out as layout says.
constexpr TKQSendDesc req(qint32 operation, const char* layout, qint32 msgType = MSGTYPE_REQUEST)
{
    return {{{msgType, operation, layout}}, 1, nullptr};
}
// Several forms, tried in order.
constexpr TKQSendDesc alt(TKQSendForm a, TKQSendForm b)
{
    return {{a, b}, 2, nullptr};
}
constexpr TKQSendDesc alt(TKQSendForm a, TKQSendForm b, TKQSendForm c)
{
    return {{a, b, c}, 3, nullptr};
}
// A body built by a function of its own.
constexpr TKQSendDesc hand(TKQHandSendFn f)
{
    return {{}, 0, f};
}
} // namespace KQSend

// Whether layout takes n parameters.
bool KQ_LayoutTakes(const char* layout, qsizetype n);
// Sends the form's message with the body its layout builds from the parameters;
// NotSent when the layout does not take their count, BadParameter for a text that
// is no decimal integer where an Integer is due.
TKQSendResult KQ_SendForm(const TKQTrsReceivers& r, const TKQSendForm& form, const QStringList& p);
// The first of the forms that takes the parameter count is sent; none: NotSent.
TKQSendResult KQ_SendForms(const TKQTrsReceivers& r, const TKQSendDesc& desc, const QStringList& p);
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

// The receiver class of a handler and its decoded parameter types.
namespace KQRecv {

// A handler that takes a record has the record's fields as its decoded parameters,
// and call(rc, fields...) makes the record of them.
template <class M>
struct TKQHandlerTraits;
template <class C, class... A>
struct TKQHandlerTraits<void (C::*)(A...)>
{
    using Receiver = C;
    using Args = std::tuple<std::decay_t<A>...>;
    template <auto Handler, class... V>
    static void call(C* rc, V&&... v)
    {
        (rc->*Handler)(std::forward<V>(v)...);
    }
};
template <class C, KQTrsRecord R>
struct TKQHandlerTraits<void (C::*)(const R&)>
{
    using Receiver = C;
    using Args = typename R::Fields;
    template <auto Handler, class... V>
    static void call(C* rc, V&&... v)
    {
        (rc->*Handler)(R{std::forward<V>(v)...});
    }
};

template <class C>
C* receiverOf(const TKQTrsReceivers& r)
{
    return r.template get<C>();
}

} // namespace KQRecv
