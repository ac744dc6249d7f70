/*
 * Answers one request per connection: the bytes stay in the socket until head and body are
 * complete, then the reply is written and the connection closes. Status, body and redirect target
 * are read at the moment of answering, so a test can change them between requests.
 */
#include "CKQFakeHttpServer.h"

#include <QTcpSocket>

TKQFakeHttpServer::TKQFakeHttpServer(QObject* parent) : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                // Peeking consumes nothing, so each readyRead sees the request from its start
                // again. Head and body together have to fit in these 16 MiB.
                const QByteArray seen = s->peek(qint64(1) << 24);
                const qsizetype headEnd = seen.indexOf("\r\n\r\n");
                if (headEnd < 0)
                    return; // wait for the whole request head
                // A request with a body is answered once the body is in.
                qint64 length = 0;
                for (const QByteArray& line : seen.left(headEnd).split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(15).trimmed().toLongLong();
                // The 4 counts the blank line's bytes: with headEnd 60 and a length of 5, the
                // request is complete at 69 bytes.
                if (seen.size() < headEnd + 4 + length)
                    return;
                lastRequest = s->read(headEnd + 4 + length);
                ++requests;
                QByteArray reply;
                if (!redirectFirstTo.isEmpty() && requests == 1) {
                    reply = "HTTP/1.1 302 Found\r\nLocation: " + url(redirectFirstTo).toUtf8() +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                } else {
                    reply = "HTTP/1.1 " + QByteArray::number(status) +
                            " X\r\nContent-Type: text/plain\r\n"
                            "Content-Length: " +
                            QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
                }
                s->write(reply);
                s->disconnectFromHost();
            });
        }
    });
}

QString TKQFakeHttpServer::url(const QString& path) const
{
    // The path follows the port directly, so it must begin with a slash. It is filled in last, so
    // a percent sign in it is not taken for a place marker.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}
