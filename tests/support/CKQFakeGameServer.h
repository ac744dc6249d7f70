// A scriptable game server for integration tests: listens on 127.0.0.1 (port 0),
// cuts what a client sends into frames, decodes and records them, and sends
// frames the test scripts. One client at a time.
#pragma once

#include "protocol/CKQGONETFrameCutter.h"
#include "protocol/CKQGONETSERMessage.h"

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <deque>
#include <functional>

class TKQFakeGameServer : public QObject
{
    Q_OBJECT
public:
    explicit TKQFakeGameServer(QObject* parent = nullptr);
    ~TKQFakeGameServer() override;

    quint16 port() const { return m_server.serverPort(); }
    bool hasClient() const { return m_client && m_client->state() == QAbstractSocket::ConnectedState; }

    // Frames received so far, in order, as bytes and decoded (a frame that did not
    // decode is recorded with status 1).
    const QList<QByteArray>& receivedFrames() const { return m_frames; }
    const std::vector<std::unique_ptr<TKQGONETSERMessage>>& received() const { return m_messages; }
    // The stream announced an impossible frame length.
    bool streamBroken() const { return m_cutter.isBroken(); }

    // Sends frame as the reply to the next frame the client sends (replies queue up).
    void queueReply(const QByteArray& frame);
    // Sends bytes now.
    void sendBytes(const QByteArray& bytes);
    // Sends bytes in pieces of pieceSize bytes, running the event loop a moment after
    // each so that the client receives them in separate reads.
    void sendInPieces(const QByteArray& bytes, int pieceSize);
    // Closes the client's connection.
    void closeClient();

    // Run the event loop until the condition holds or ms pass; true when it holds.
    bool waitFor(const std::function<bool()>& cond, int ms = 5000);
    bool waitForClient(int ms = 5000)
    {
        return waitFor([this] { return hasClient(); }, ms);
    }
    bool waitForFrames(int count, int ms = 5000)
    {
        return waitFor([this, count] { return m_frames.size() >= count; }, ms);
    }

    // The frame of a message: type, head [I operation], body, Null attachment.
    static QByteArray frame(qint32 msgType, qint32 operation, TKQSERObjectPtr body);

Q_SIGNALS:
    void frameReceived();

private:
    void onNewConnection();
    void onReadyRead();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    TKQGONETFrameCutter m_cutter;
    QList<QByteArray> m_frames;
    std::vector<std::unique_ptr<TKQGONETSERMessage>> m_messages;
    std::deque<QByteArray> m_replies;
};
