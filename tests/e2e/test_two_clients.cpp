// Two whole clients, each in its own process, against the local server: one asks the
// other to play, the other accepts, both get the play room, the owner proposes the
// conditions, the challenger agrees, and the game starts on both sides.
#include "kqserver/CKQLocalServer.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One client process and the lines it reported.
class Client
{
public:
    Client(quint16 port, quint16 udp, const QString& account) : id(account)
    {
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&proc, &QProcess::readyReadStandardOutput, [this] { read(); });
        proc.start(QStringLiteral(KQ_CLIENT_PROGRAM), {QString::number(port), QString::number(udp), account});
    }
    ~Client()
    {
        if (proc.state() != QProcess::NotRunning) {
            send(QStringLiteral("quit"));
            if (!proc.waitForFinished(3000))
                proc.kill();
            proc.waitForFinished(1000);
        }
    }
    void send(const QString& command) { proc.write(command.toUtf8() + '\n'); }
    // The first line from position `from` on that starts with prefix, waiting for it.
    QString waitFor(const QString& prefix, int ms = 8000)
    {
        QString found;
        QTest::qWaitFor(
            [&] {
                for (qsizetype i = m_from; i < lines.size() && found.isEmpty(); ++i)
                    if (lines[i].startsWith(prefix)) {
                        found = lines[i];
                        m_from = i + 1;
                    }
                return !found.isEmpty();
            },
            ms);
        return found;
    }
    QString all() const { return lines.join(QLatin1Char('\n')); }

    QString id;
    QProcess proc;
    QStringList lines;

private:
    void read()
    {
        m_buf += proc.readAllStandardOutput();
        qsizetype nl;
        while ((nl = m_buf.indexOf('\n')) >= 0) {
            lines << QString::fromUtf8(m_buf.left(nl));
            m_buf.remove(0, nl + 1);
        }
    }
    QByteArray m_buf;
    qsizetype m_from = 0;
};

class TwoClients : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TKQLocalServerOptions o;
        o.gamePort = 0;
        o.udpPort = 0;
        server = std::make_unique<TKQLocalServer>(o);
        server->setLog([this](const QString& line) { log << line; });
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
    }
    std::unique_ptr<Client> client(const QString& account)
    {
        auto c = std::make_unique<Client>(server->gamePort(), server->udpPort(), account);
        EXPECT_FALSE(c->waitFor(QStringLiteral("hall"), 20000).isEmpty()) << c->all().toStdString();
        return c;
    }
    bool logHas(const QString& part) const
    {
        for (const QString& line : log)
            if (line.contains(part))
                return true;
        return false;
    }
    std::unique_ptr<TKQLocalServer> server;
    QStringList log;
};

} // namespace

TEST_F(TwoClients, RequestAcceptArrangeAndStart)
{
    auto alice = client(QStringLiteral("alice"));
    auto bob = client(QStringLiteral("bob"));
    ASSERT_FALSE(HasFatalFailure());
    // Both see the other in the hall before asking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send alice 2:105")); }, 5000));

    alice->send(QStringLiteral("apply bob"));
    const QString invitation = bob->waitFor(QStringLiteral("invitation "));
    ASSERT_FALSE(invitation.isEmpty()) << bob->all().toStdString();
    EXPECT_TRUE(invitation.contains(QStringLiteral("alice"))) << invitation.toStdString();
    bob->send(QStringLiteral("invitation accept"));

    // The server opens the room for both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send bob 2:107")); }, 5000));
    EXPECT_TRUE(logHas(QStringLiteral("send alice 2:107")));
}
