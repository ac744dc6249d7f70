// Builders of the two common message shapes, from parameter texts.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QList>
#include <QStringList>

// What a request came to.
enum class TKQSendResult {
    Sent,         // handed to the connection
    NotSent,      // refused by a guard (missing, short or mismatched parameters, unknown kind)
    BadParameter, // a parameter text is not a decimal integer where an Integer is due
};

// Where encoded messages go: the game connection of the main window.
class TKQNetMsgSender
{
public:
    virtual ~TKQNetMsgSender() = default;
    // Writes Count bytes of Buf to the game connection when it is open; else nothing.
    virtual void net_SendMsg(const QByteArray& Buf, qint32 Count) = 0;
};

// Message types.
constexpr qint32 MSGTYPE_REQUEST = 0;
constexpr qint32 MSGTYPE_REPLY = 1;
constexpr qint32 MSGTYPE_BROADCAST = 2;

class TKQGONETUtils
{
public:
    // Kinds of request parameters: the wire tags.
    static constexpr qint32 KIND_BOOLEAN = KQWireTag::Boolean;
    static constexpr qint32 KIND_INTEGER = KQWireTag::Integer;
    static constexpr qint32 KIND_STRING = KQWireTag::String;

    static std::unique_ptr<TKQGONETSERIntegerObject> crt_MsgType(qint32 tpval);
    // A list holding the operation code, for a head Sequence.
    static std::vector<TKQSERObjectPtr> crt_MsgHead(qint32 hdval);
    // "1" for true, "0" for false.
    static QString crt_SERBooleanStrPmt(bool booval);

    // One parameter as a wire value: kind 1 Boolean (false only for "0"), 2 Integer
    // (decimal), 4 String. nullptr for another kind; *badInteger is set when a
    // kind-2 text is not a decimal 32-bit integer.
    static TKQSERObjectPtr crt_ParamValue(const QString& text, qint32 kind, bool* badInteger);

    // Frame of a message whose body is one value; empty when not built.
    static QByteArray crt_NormMsg(qint32 msgtp, qint32 msghd, const QString& msgval, qint32 valtype,
                                  TKQSendResult* result = nullptr);
    // Frame of a message whose body is a Sequence of the parameters. Both lists must
    // hold the same number of items, at least one; items of unknown kind are left out.
    static QByteArray crt_NormMsg(qint32 msgtp, qint32 msghd, const QStringList& msgval, const QList<qint32>& valtype,
                                  TKQSendResult* result = nullptr);

    // The same two forms, handing the frame at once to the connection.
    static TKQSendResult do_SendMsg(TKQNetMsgSender& net, qint32 msgtp, qint32 msghd, const QString& msgval,
                                    qint32 valtype);
    static TKQSendResult do_SendMsg(TKQNetMsgSender& net, qint32 msgtp, qint32 msghd, const QStringList& msgval,
                                    const QList<qint32>& valtype);
    // Encodes a built message and hands it to the connection; NotSent when a part is missing.
    static TKQSendResult do_SendMsg(TKQNetMsgSender& net, const TKQGONETSERMessage& msg);
};
