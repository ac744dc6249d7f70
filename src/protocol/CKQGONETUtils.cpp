/*
 * Turns parameter texts into encoded message frames and passes them to the connection.
 * crt_ParamValue converts one text according to its kind, the two crt_NormMsg forms make a body of
 * one value or of a Sequence, and frameOf encodes it with type and head. The do_SendMsg overloads
 * finish the frame first and then go through sendFrame, the one place here that calls net_SendMsg,
 * so a refused parameter stops the message before a byte is written. No state is kept between
 * calls; failures travel as an empty frame plus a TKQSendResult.
 */
#include "protocol/CKQGONETUtils.h"

namespace {

// Consumes body: both builders move their value in and do not touch it afterwards.
QByteArray frameOf(qint32 msgtp, qint32 msghd, TKQSERObjectPtr body)
{
    return TKQGONETSERMessage::make(msgtp, msghd, std::move(body))->create_NETMessage();
}

// The null test is needed because the crt_NormMsg forms default result to nullptr for callers that
// want only the frame.
void setResult(TKQSendResult* result, TKQSendResult r)
{
    if (result)
        *result = r;
}

// Keeps the builder's verdict unless it was Sent with an empty frame, which becomes NotSent. A
// BadParameter with its empty frame comes back as BadParameter, so the caller can still tell the
// cause.
TKQSendResult sendFrame(TKQNetMsgSender& net, const QByteArray& frame, TKQSendResult r)
{
    // net_SendMsg returns nothing, so Sent means only that the frame was handed over, not that it
    // was written.
    if (r == TKQSendResult::Sent && !frame.isEmpty())
        net.net_SendMsg(frame, qint32(frame.size()));
    return frame.isEmpty() && r == TKQSendResult::Sent ? TKQSendResult::NotSent : r;
}

} // namespace

std::unique_ptr<TKQGONETSERIntegerObject> TKQGONETUtils::crt_MsgType(qint32 tpval)
{
    return std::make_unique<TKQGONETSERIntegerObject>(tpval);
}

std::vector<TKQSERObjectPtr> TKQGONETUtils::crt_MsgHead(qint32 hdval)
{
    std::vector<TKQSERObjectPtr> head;
    head.push_back(std::make_unique<TKQGONETSERIntegerObject>(hdval));
    return head;
}

QString TKQGONETUtils::crt_SERBooleanStrPmt(bool booval)
{
    return booval ? QStringLiteral("1") : QStringLiteral("0");
}

// A nullptr result has two causes, an unknown kind or an unreadable integer, and only badInteger
// tells them apart. Callers that don't need the difference may pass nullptr for it.
TKQSERObjectPtr TKQGONETUtils::crt_ParamValue(const QString& text, qint32 kind, bool* badInteger)
{
    // Cleared before the switch, so a flag reused from an earlier call cannot report an old
    // failure.
    if (badInteger)
        *badInteger = false;
    switch (kind) {
    case KIND_BOOLEAN:
        // Only the exact text "0" is false; an empty text, "00" and "false" all give true. Both
        // texts made by crt_SERBooleanStrPmt convert back correctly.
        return std::make_unique<TKQGONETSERBooleanObject>(text != QLatin1String("0"));
    case KIND_INTEGER: {
        bool ok = false;
        // With the base fixed at 10, "010" is 10 and "0x10" fails. An empty text fails too, as
        // does "2147483648", which is one above the 32-bit maximum.
        const qint32 v = text.toInt(&ok, 10);
        if (!ok) {
            if (badInteger)
                *badInteger = true;
            return nullptr;
        }
        return std::make_unique<TKQGONETSERIntegerObject>(v);
    }
    case KIND_STRING:
        return std::make_unique<TKQGONETSERStringObject>(text);
    // badInteger stays false here, which crt_NormMsg relies on to treat an unknown kind
    // differently from a bad number.
    default:
        return nullptr;
    }
}

QByteArray TKQGONETUtils::crt_NormMsg(qint32 msgtp, qint32 msghd, const QString& msgval, qint32 valtype,
                                      TKQSendResult* result)
{
    bool bad = false;
    TKQSERObjectPtr v = crt_ParamValue(msgval, valtype, &bad);
    if (!v) {
        // With one value there is nothing left to send, so an unknown kind is NotSent here,
        // whereas the Sequence form just skips such an item.
        setResult(result, bad ? TKQSendResult::BadParameter : TKQSendResult::NotSent);
        return {};
    }
    // Set before encoding, so it says only that the parameter was accepted. A direct caller must
    // also test the frame for emptiness, as sendFrame does for do_SendMsg.
    setResult(result, TKQSendResult::Sent);
    return frameOf(msgtp, msghd, std::move(v));
}

QByteArray TKQGONETUtils::crt_NormMsg(qint32 msgtp, qint32 msghd, const QStringList& msgval,
                                      const QList<qint32>& valtype, TKQSendResult* result)
{
    // Equal sizes are what make valtype[i] valid in the loop below, which is bounded by msgval
    // alone.
    if (msgval.isEmpty() || msgval.size() != valtype.size()) {
        setResult(result, TKQSendResult::NotSent);
        return {};
    }
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    body->the_value.reserve(size_t(msgval.size()));
    for (qsizetype i = 0; i < msgval.size(); ++i) {
        bool bad = false;
        TKQSERObjectPtr v = crt_ParamValue(msgval[i], valtype[i], &bad);
        // One bad integer gives up the whole message; the values gathered so far are released with
        // body.
        if (bad) {
            setResult(result, TKQSendResult::BadParameter);
            return {};
        }
        // A skipped item leaves no gap: three texts with kinds 1, 9 and 4 give a Sequence of two
        // values, the String in second place. If every kind is unknown, an empty Sequence is still
        // encoded and reported as Sent.
        if (v)
            body->append(std::move(v));
    }
    setResult(result, TKQSendResult::Sent);
    return frameOf(msgtp, msghd, std::move(body));
}

TKQSendResult TKQGONETUtils::do_SendMsg(TKQNetMsgSender& net, qint32 msgtp, qint32 msghd, const QString& msgval,
                                        qint32 valtype)
{
    // The builder overwrites this on each of its paths; starting at NotSent keeps the default on
    // the refusing side.
    TKQSendResult r = TKQSendResult::NotSent;
    const QByteArray frame = crt_NormMsg(msgtp, msghd, msgval, valtype, &r);
    return sendFrame(net, frame, r);
}

TKQSendResult TKQGONETUtils::do_SendMsg(TKQNetMsgSender& net, qint32 msgtp, qint32 msghd, const QStringList& msgval,
                                        const QList<qint32>& valtype)
{
    TKQSendResult r = TKQSendResult::NotSent;
    const QByteArray frame = crt_NormMsg(msgtp, msghd, msgval, valtype, &r);
    return sendFrame(net, frame, r);
}

// The message is already built, so there is no parameter verdict to carry. Starting from Sent lets
// sendFrame turn an empty encoding into NotSent.
TKQSendResult TKQGONETUtils::do_SendMsg(TKQNetMsgSender& net, const TKQGONETSERMessage& msg)
{
    return sendFrame(net, msg.create_NETMessage(), TKQSendResult::Sent);
}
