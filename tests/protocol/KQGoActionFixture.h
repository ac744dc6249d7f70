// Fixture of the Go game, hall and room action tests: a recording receiver behind
// the dispatcher, a received message in, the calls out; a request in, the frame out.
#pragma once

#include "support/KQGoRecorder.h"
#include "KQWireTestUtil.h"
#include "protocol/CKQGONETTransActionRoot.h"

#include <gtest/gtest.h>

#include <ostream>

// Texts shown as texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kqgo {

using L = QStringList;
constexpr TKQSendResult Sent = TKQSendResult::Sent;
constexpr TKQSendResult NotSent = TKQSendResult::NotSent;
constexpr TKQSendResult Bad = TKQSendResult::BadParameter;

// The frame of a message as the client would build it.
inline QByteArray frameOf(qint32 type, qint32 op, TKQSERObjectPtr body)
{
    return TKQGONETSERMessage::make(type, op, std::move(body))->create_NETMessage();
}

// One request and what it must come to.
struct KQGoSendCase
{
    const char* name;
    qint32 id;
    QStringList params;
    TKQSendResult result;
    QByteArray frame; // the bytes sent; empty when nothing may be sent
};

// One received message (a frame) and the calls it must make (none: dropped).
struct KQGoRecvCase
{
    const char* name;
    QByteArray frame;
    QStringList calls;
};

class KQGoActions : public ::testing::Test
{
protected:
    KQGoRecorder rec;
    TKQTrsReceivers receivers = rec.receivers();
    TKQGONETTransActionRoot root{receivers};

    QStringList receive(const QByteArray& frame)
    {
        rec.calls.clear();
        TKQGONETSERMessage m(frame);
        EXPECT_TRUE(m.isDecoded());
        root.do_ReceiveTrs(m);
        return rec.calls;
    }

    void checkSends(std::initializer_list<KQGoSendCase> cases)
    {
        for (const KQGoSendCase& c : cases) {
            rec.sent.clear();
            EXPECT_EQ(root.do_SendTrs(KQTrs(c.id), c.params), c.result) << c.name;
            if (c.frame.isEmpty())
                EXPECT_TRUE(rec.sent.isEmpty()) << c.name;
            else
                EXPECT_EQ(rec.sent, QList<QByteArray>{c.frame}) << c.name;
        }
    }

    void checkReceives(std::initializer_list<KQGoRecvCase> cases)
    {
        for (const KQGoRecvCase& c : cases) {
            const QStringList got = receive(c.frame);
            EXPECT_EQ(got, c.calls) << c.name << "\n got: " << got.join(u'\n').toStdString()
                                    << "\n want: " << c.calls.join(u'\n').toStdString();
        }
    }
};

// Short forms of wire values for the tables.
inline TKQSERObjectPtr I(qint32 v)
{
    return wInt(v);
}
inline TKQSERObjectPtr S(const QString& v)
{
    return wStr(v);
}
inline TKQSERObjectPtr B(bool v)
{
    return wBool(v);
}
inline TKQSERObjectPtr N()
{
    return wNull();
}
template <class... T>
TKQSERObjectPtr Q(T&&... v)
{
    return seqOf(std::forward<T>(v)...);
}

} // namespace kqgo
