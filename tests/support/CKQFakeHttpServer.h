// A small HTTP server for tests: answers every request on 127.0.0.1 (port 0), once its
// body is in, with a fixed status and body, or with a redirect to another path of its own.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>

class TKQFakeHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit TKQFakeHttpServer(QObject* parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString& path = QStringLiteral("/")) const;

    int status = 200;
    QByteArray body;
    QString redirectFirstTo; // when set, the first request is redirected there
    int requests = 0;
    QByteArray lastRequest; // head and body of the last request answered

private:
    QTcpServer m_server;
};
