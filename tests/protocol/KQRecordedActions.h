// The dispatcher run on tables of received and request cases, calls recorded by a
// recorder of the shared test support.
#pragma once

#include "KQWireTestUtil.h"
#include "protocol/CKQGONETTransActionRoot.h"
#include "support/KQCommunityRecorder.h"
#include "support/KQContestRecorder.h"

#include <gtest/gtest.h>

// A received case: the frame and the one call it makes (empty: none).
struct KQRecvCase
{
    const char* name;
    QByteArray frame;
    QString call;
};
// A request case: transaction id, parameters and the frame sent (empty: nothing).
struct KQSendCase
{
    const char* name;
    qint32 id;
    QStringList params;
    QByteArray frame;
};

inline QByteArray msgFrame(qint32 type, qint32 op, TKQSERObjectPtr body)
{
    return TKQGONETSERMessage::make(type, op, std::move(body))->create_NETMessage();
}
inline QByteArray reqFrame(qint32 op, TKQSERObjectPtr body)
{
    return msgFrame(0, op, std::move(body));
}

// Runs received and request cases through the dispatcher, calls recorded by R.
template <class R>
class KQRecordedActions : public ::testing::Test
{
protected:
    R rec;
    TKQTrsReceivers receivers = rec.receivers();
    TKQGONETTransActionRoot root{receivers};

    void checkReceived(const std::vector<KQRecvCase>& cases)
    {
        for (const KQRecvCase& c : cases) {
            rec.calls.clear();
            TKQGONETSERMessage m(c.frame);
            ASSERT_TRUE(m.isDecoded()) << c.name;
            root.do_ReceiveTrs(m);
            EXPECT_EQ(rec.calls.join(u'\n').toStdString(), c.call.toStdString()) << c.name;
        }
    }
    void checkSent(const std::vector<KQSendCase>& cases)
    {
        for (const KQSendCase& c : cases) {
            rec.sent.clear();
            root.do_SendTrs(KQTrs(c.id), c.params);
            const QByteArray sent = rec.sent.isEmpty() ? QByteArray() : rec.sent.join('|');
            EXPECT_EQ(sent.toHex(' ').toStdString(), c.frame.toHex(' ').toStdString()) << c.name;
        }
    }
};
using KQCommunityActions = KQRecordedActions<KQCommunityRecorder>;

// A reply addressed to this user (message type 1).
inline QByteArray replyFrame(qint32 op, TKQSERObjectPtr body)
{
    return msgFrame(1, op, std::move(body));
}
using KQContestActions = KQRecordedActions<KQContestRecorder>;
