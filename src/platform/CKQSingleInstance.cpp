/*
 * Lets one process per user hold a named lock and passes a raise request from a later start to the
 * process that listens. A start calls tryAcquire; the one that gets the lock keeps the descriptor
 * in m_fd and can call listen, while a refused one can call raiseRunning. Both ends compute
 * serverName from the lock name, window kind and program path, so all three have to match for them
 * to meet.
 */
#include "platform/CKQSingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QByteArray kRaiseRequest = "raise\n";

QString runtimeFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}
} // namespace

TKQSingleInstance::TKQSingleInstance(const QString& name, const QString& windowKind, const QString& programPath,
                                     QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_windowKind(windowKind)
    , m_programPath(programPath)
{
    if (m_programPath.isEmpty())
        m_programPath = QCoreApplication::applicationFilePath();
    m_programPath = QFileInfo(m_programPath).absoluteFilePath();
}

TKQSingleInstance::~TKQSingleInstance()
{
    release();
}

QString TKQSingleInstance::lockFilePath() const
{
    return runtimeFolder() + QLatin1Char('/') + m_name + QStringLiteral(".lock");
}

QString TKQSingleInstance::serverName() const
{
    // The newline keeps the two parts apart in the hash: "ab" with "c" and "a" with "bc" give
    // different keys.
    const QByteArray key = (m_windowKind + QLatin1Char('\n') + m_programPath).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Md5).toHex();
    return m_name + QLatin1Char('-') + QString::fromLatin1(digest.left(16));
}

bool TKQSingleInstance::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(lockFilePath());
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // LOCK_NB makes this fail at once while another process holds the lock. The file stays on disk
    // after release, so its presence alone says nothing about an owner.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void TKQSingleInstance::release()
{
    if (m_server) {
        m_server->close();
        m_server.reset();
    }
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

bool TKQSingleInstance::listen()
{
    if (m_server)
        return true;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Take the lock before calling listen: this line would also remove the socket name of an owner
    // that is still running.
    QLocalServer::removeServer(serverName()); // a stale socket of a crashed owner
    if (!m_server->listen(serverName())) {
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                // trimmed() drops the newline, so the five bytes of the word are enough for a
                // match.
                if (s->readAll().startsWith(kRaiseRequest.trimmed()))
                    Q_EMIT raiseRequested();
                s->disconnectFromServer();
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return true;
}

bool TKQSingleInstance::raiseRunning(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRaiseRequest);
    const bool ok = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return ok;
}
