/*
 * Accepts one local TCP client at a time, cuts its bytes into frames and keeps each frame both raw
 * and as a message. A recorded frame uses up at most one queued reply, which is written before
 * frameReceived is emitted, so a listener's own answer follows it. Accepting and reading happen on
 * the event loop, so a test has to keep it running, for instance through waitFor.
 */
#include "CKQFakeGameServer.h"

#include "kqserver/CKQLocalWire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

TKQFakeGameServer::TKQFakeGameServer(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TKQFakeGameServer::onNewConnection);
    m_server.listen(QHostAddress::LocalHost, 0);
}

TKQFakeGameServer::~TKQFakeGameServer()
{
    if (m_client)
        m_client->abort();
}

void TKQFakeGameServer::onNewConnection()
{
    while (QTcpSocket* s = m_server.nextPendingConnection()) {
        if (m_client) {
            m_client->abort();
            m_client->deleteLater();
        }
        m_client = s;
        // Frames, messages and queued replies carry over to the new client, but half a frame left
        // by the old one must not be joined to its bytes.
        m_cutter.clear();
        connect(s, &QTcpSocket::readyRead, this, &TKQFakeGameServer::onReadyRead);
    }
}

void TKQFakeGameServer::onReadyRead()
{
    if (!m_client)
        return;
    m_cutter.append(m_client->readAll());
    QByteArrayView f;
    while (m_cutter.next(f) == TKQGONETFrameCutter::TStep::Frame) {
        m_frames.append(f.toByteArray());
        m_messages.push_back(std::make_unique<TKQGONETSERMessage>(f));
        if (!m_replies.empty()) {
            sendBytes(m_replies.front());
            m_replies.pop_front();
        }
        Q_EMIT frameReceived();
    }
}

void TKQFakeGameServer::queueReply(const QByteArray& frame)
{
    m_replies.push_back(frame);
}

void TKQFakeGameServer::sendBytes(const QByteArray& bytes)
{
    if (!m_client)
        return;
    m_client->write(bytes);
    m_client->flush();
}

void TKQFakeGameServer::sendInPieces(const QByteArray& bytes, int pieceSize)
{
    if (!m_client || pieceSize <= 0)
        return;
    // Ten bytes with a pieceSize of 4 go out as 4, 4 and 2.
    for (qsizetype i = 0; i < bytes.size(); i += pieceSize) {
        m_client->write(bytes.mid(i, pieceSize));
        m_client->flush();
        // Let the client read this piece before the next one goes out.
        waitFor([] { return false; }, 3);
    }
}

void TKQFakeGameServer::closeClient()
{
    if (m_client) {
        // Bytes already written still go out, since disconnectFromHost closes only after pending
        // data is sent, unlike abort.
        m_client->flush();
        m_client->disconnectFromHost();
    }
}

bool TKQFakeGameServer::waitFor(const std::function<bool()>& cond, int ms)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds succeeds even with ms 0.
    while (!cond()) {
        if (t.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QByteArray TKQFakeGameServer::frame(qint32 msgType, qint32 operation, TKQSERObjectPtr body)
{
    return KQWire::frame(msgType, operation, std::move(body));
}
