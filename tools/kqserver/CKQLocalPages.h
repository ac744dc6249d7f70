// The web pages of the local server: a small HTTP service on its own port that answers
// the addresses the client's web-address file points to on this machine (the hall's
// page, help, sign-up, the forgotten password, the updater's welcome page). Each page
// is a short plain page that says it is local; the service's own site is not here.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

class TKQLocalPages : public QObject
{
    Q_OBJECT
public:
    using TLog = std::function<void(const QString&)>;

    explicit TKQLocalPages(QObject* parent = nullptr);
    ~TKQLocalPages() override;

    bool start(const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }
    void setLog(TLog log) { m_log = std::move(log); }

    // The whole answer to one request head ("GET /help HTTP/1.1 ..."): 200 and the
    // page for a GET, POST (the client's sign-in form) or HEAD of a path (its title from
    // the known paths, a general one for any other), 405 for any other method, 400 for a
    // head that is no request.
    static QByteArray answer(const QByteArray& head);
    // The title of a path's page; empty for a path the client does not use.
    static QString titleOf(const QString& path);

private:
    void onConnection();
    void onRead(QTcpSocket* socket);

    QTcpServer m_server;
    QMap<QTcpSocket*, QByteArray> m_heads;
    TLog m_log;
};
