// A client of the local server built from the client's own protocol classes: a
// loopback connection, the frame cutter, the dispatcher and receivers that record
// every call (the Go, hall and room families, money, the group, the prize rooms, the score and
// double-score contests, the contest games (their flow and Go's play) and both chess beans). Requests go through the dispatcher as the client sends them.
#pragma once

#include "support/KQChessRecorder.h"
#include "support/KQGoRecorder.h"
#include "protocol/CKQGONETFrameCutter.h"
#include "protocol/CKQGONETTransActionRoot.h"

#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>

class TKQE2EPeer : public KQGoRecorder,
                   public TKQGnrlGroupReceiver,
                   public TKQGnrlGroupMoneyReceiver,
                   public TKQGnrlLotteryReceiver,
                   public TKQGnrlScoreContestReceiver,
                   public TKQGnrlDoubleScoreReceiver,
                   public TKQGnrlContestFlowReceiver,
                   public TKQGoContestGameReceiver,
                   public TKQMainMoneyReceiver
{
public:
    KQ_GNRL_GROUP_LIST(KQ_REC_OP)
    KQ_GNRL_SCORECONTEST_LIST(KQ_REC_OP)
    KQ_GNRL_DOUBLESCORE_LIST(KQ_REC_OP)
    KQ_GNRL_CONTESTFLOW_LIST(KQ_REC_OP)
    KQ_GO_CONTESTGAME_LIST(KQ_REC_OP)
    KQ_GNRL_LOTTERY_LIST(KQ_REC_OP)
    KQ_GNRL_GROUPMONEY_LIST(KQ_REC_OP)
    KQ_MAIN_MONEY_LIST(KQ_REC_OP)

    explicit TKQE2EPeer(quint16 port, const QString& account = QString())
    {
        ownUserId = account;
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { onRead(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(3000);
    }

    void net_SendMsg(const QByteArray& Buf, qint32 Count) override
    {
        KQGoRecorder::net_SendMsg(Buf, Count);
        socket.write(Buf.left(Count));
    }

    // A request as the client sends it.
    TKQSendResult request(KQTrs id, const QStringList& params) { return root.do_SendTrs(id, params); }
    // The logout, sent without parameters.
    void logout() { root.do_SendTrs(KQTrs::LogOut); }
    // Bytes written as they are, past the dispatcher.
    void sendRaw(const QByteArray& bytes) { socket.write(bytes); }
    // Logs in with the account given at construction; true when the login information is over.
    bool login(int ms = 3000)
    {
        request(KQTrs::TKQGONTAct_Login,
                {QStringLiteral("alias"), ownUserId, QStringLiteral("secret"), QStringLiteral("1"), QString()});
        return waitFor(QStringLiteral("dRec_Grl_LoginSussIfOver"), ms);
    }

    // The first recorded call that starts with prefix, waiting up to ms for it.
    bool waitFor(const QString& prefix, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return !callsStartingWith(prefix).isEmpty(); }, ms);
    }
    QStringList callsStartingWith(const QString& prefix) const
    {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(prefix))
                out << c;
        return out;
    }
    // Runs the event loop for ms and tells whether a call starting with prefix came.
    bool cameWithin(const QString& prefix, int ms)
    {
        QTest::qWait(ms);
        return !callsStartingWith(prefix).isEmpty();
    }

    QTcpSocket socket;
    int undecoded = 0; // frames that were no message

private:
    void onRead()
    {
        cutter.append(socket.readAll());
        QByteArrayView f;
        while (cutter.next(f) == TKQGONETFrameCutter::TStep::Frame) {
            const TKQGONETSERMessage m(f.toByteArray());
            if (!m.isDecoded()) {
                ++undecoded;
                continue;
            }
            root.do_ReceiveTrs(m);
        }
    }

    // The chess beans' calls go to the same list.
    TKQCChsRecorder cchs{calls};
    TKQIChsRecorder ichs{calls};
    TKQTrsReceivers receiversOfPeer = TKQTrsReceivers().set(this).set(&cchs).set(&ichs);
    TKQGONETTransActionRoot root{receiversOfPeer};
    TKQGONETFrameCutter cutter;
};

// Two logged-in peers with a started game in a room of their own, a the owner and black;
// gives the room number.
inline QString startGame(TKQE2EPeer& a, TKQE2EPeer& b)
{
    a.request(KQTrs::TKQGONTAct_GameApply, {b.ownUserId});
    EXPECT_TRUE(b.waitFor("dotrs_RecGMApply"));
    b.request(KQTrs::TKQGONTAct_GameApply_2, {"0", a.ownUserId});
    EXPECT_TRUE(a.waitFor("dotrs_RecGMResponse(0"));
    a.request(KQTrs::TSAct_GmTpSel, {"2", b.ownUserId});
    EXPECT_TRUE(b.waitFor("dotrs_CrtGameRoom("));
    const QStringList opened = b.callsStartingWith("dotrs_CrtGameRoom(");
    const QString rm = opened.isEmpty() ? QString() : opened.first().section(u'(', 1).section(u',', 0, 0);
    a.request(KQTrs::TKQGONTAct_GameStart, {rm, a.ownUserId});
    EXPECT_TRUE(b.waitFor("dotrs_GMBegin(" + rm));
    return rm;
}
