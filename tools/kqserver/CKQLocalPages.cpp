/*
 * Gathers the bytes of each TCP connection in m_heads until a blank line ends the request head,
 * then writes back one small HTML page and closes. start() opens the port, and from then on socket
 * signals drive the work: onConnection() gives a socket its empty buffer, onRead() fills it and
 * hands the head to answer(), which is static and needs no socket. A socket's entry in m_heads
 * lasts until its disconnected signal.
 */
#include "CKQLocalPages.h"

#include "core/CKQTextSafety.h"

#include <QTcpSocket>
#include <QUrl>

namespace {
constexpr qsizetype kMaxHead = 8192; // a longer request head is not read on

// Content-Length counts the bytes of the encoded body, not its characters. With withBody false the
// head still gives that length, as a HEAD request expects.
QByteArray response(const QByteArray& status, const QByteArray& body, bool withBody = true)
{
    QByteArray r = "HTTP/1.1 " + status +
                   "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size()) +
                   "\r\nConnection: close\r\n\r\n";
    return withBody ? r + body : r;
}

QByteArray page(const QString& title, const QString& text)
{
    const QString t = KQHtmlEscape(title);
    return (QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + t +
            QStringLiteral("</title></head><body style=\"font-family:sans-serif;margin:16px\"><h3>") + t +
            QStringLiteral("</h3><p>") + KQHtmlEscape(text) + QStringLiteral("</p></body></html>"))
        .toUtf8();
}
} // namespace

TKQLocalPages::TKQLocalPages(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TKQLocalPages::onConnection);
}

TKQLocalPages::~TKQLocalPages()
{
    // The sockets are children of m_server, which is destroyed after m_heads because it is
    // declared before it. Without this, a disconnected signal sent then would run a handler that
    // touches the destroyed map.
    for (QTcpSocket* s : m_heads.keys())
        s->disconnect(this);
}

bool TKQLocalPages::start(const QHostAddress& address, quint16 port, QString* error)
{
    if (m_server.listen(address, port)) {
        // The port is read back from the server because port 0 lets the system choose a free one.
        if (m_log)
            m_log(QStringLiteral("web pages on %1:%2").arg(address.toString()).arg(m_server.serverPort()));
        return true;
    }
    if (error)
        *error = QStringLiteral("web port %1: %2").arg(port).arg(m_server.errorString());
    return false;
}

QString TKQLocalPages::titleOf(const QString& path)
{
    static const QMap<QString, QString> titles = {
        {QStringLiteral("/"), QStringLiteral("Home")},
        {QStringLiteral("/hall"), QStringLiteral("Hall news")},
        {QStringLiteral("/help"), QStringLiteral("Help")},
        {QStringLiteral("/register"), QStringLiteral("Sign up")},
        {QStringLiteral("/password"), QStringLiteral("Forgotten password")},
        {QStringLiteral("/welcome"), QStringLiteral("Welcome")},
        {QStringLiteral("/records"), QStringLiteral("Game records")},
        {QStringLiteral("/forum"), QStringLiteral("Forum")},
        {QStringLiteral("/news"), QStringLiteral("News")},
        {QStringLiteral("/upload"), QStringLiteral("Upload")},
        {QStringLiteral("/shop"), QStringLiteral("Shop")},
        {QStringLiteral("/live"), QStringLiteral("Live games")},
        {QStringLiteral("/login"), QStringLiteral("Login")},
    };
    return titles.value(path);
}

QByteArray TKQLocalPages::answer(const QByteArray& head)
{
    // The split is on single spaces, so "GET /help HTTP/1.1" gives three parts, while a doubled
    // space gives four and a 400.
    const QList<QByteArray> parts = head.left(head.indexOf('\r')).split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/") || !parts[1].startsWith('/'))
        return response("400 Bad Request", page(QStringLiteral("Bad request"), QStringLiteral("Not an HTTP request.")));
    // The client signs in to its pages with a form it posts: the page answers that too
    // (what was posted is not read, nor written to the log).
    const bool headOnly = parts[0] == "HEAD";
    if (parts[0] != "GET" && parts[0] != "POST" && !headOnly)
        return response("405 Method Not Allowed",
                        page(QStringLiteral("Not here"), QStringLiteral("This local page can only be read.")));
    // Only the path is kept: "/help?x=1" is looked up as "/help".
    const QString path = QUrl(QString::fromLatin1(parts[1])).path();
    QString title = titleOf(path);
    if (title.isEmpty())
        title = QStringLiteral("Local page");
    const QString text =
        QStringLiteral("This page is served by the local server for trying the client on this machine (%1). "
                       "The service's own site is not part of it.")
            .arg(path);
    return response("200 OK", page(title, text), !headOnly);
}

void TKQLocalPages::onConnection()
{
    while (QTcpSocket* s = m_server.nextPendingConnection()) {
        m_heads.insert(s, QByteArray());
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onRead(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_heads.remove(s);
            // The socket is the sender of this signal, so it may not be deleted before the handler
            // returns.
            s->deleteLater();
        });
    }
}

void TKQLocalPages::onRead(QTcpSocket* s)
{
    auto it = m_heads.find(s);
    if (it == m_heads.end())
        return;
    it->append(s->readAll());
    const qsizetype end = it->indexOf("\r\n\r\n");
    if (end < 0 && it->size() <= kMaxHead)
        return;
    // With no blank line after more than 8192 bytes, the first 8192 are answered as if they were
    // the whole head; 9000 such bytes lose their last 808.
    const QByteArray head = it->left(end < 0 ? kMaxHead : end);
    it->clear();
    if (m_log)
        m_log(QStringLiteral("web recv %1").arg(QString::fromLatin1(head.left(head.indexOf('\r')).left(200))));
    // The line end is put back because answer() looks for a '\r' to end the request line, and a
    // request without header lines has none left.
    s->write(answer(head + "\r\n"));
    s->disconnectFromHost();
}
