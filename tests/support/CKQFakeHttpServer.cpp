#include "CKQFakeHttpServer.h"

#include <QTcpSocket>

TKQFakeHttpServer::TKQFakeHttpServer(QObject* parent) : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                if (!s->peek(1 << 16).contains("\r\n\r\n"))
                    return; // wait for the whole request head
                s->readAll();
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
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}
