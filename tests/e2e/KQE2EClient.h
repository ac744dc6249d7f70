// A whole client in a process of its own (client/main.cpp) for the end-to-end tests:
// commands go to its standard input, the lines it reports are kept and waited for.
#pragma once

#include "kqserver/CKQLocalServer.h"
#include "support/KQShot.h"

#include <QProcess>
#include <algorithm>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// One client process and the lines it reported.
class TKQE2EClient
{
public:
    // folder: the program folder the client runs in (KQ_E2E_FOLDER); empty for one of its own.
    // A folder of its own is made here, not by the client, so that it goes with the test even
    // when the client is killed.
    TKQE2EClient(quint16 port, quint16 udp, const QString& account, const QString& folder = QString()) : id(account)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KQ_E2E_FOLDER"), folder.isEmpty() ? m_own.path() : folder);
        proc.setProcessEnvironment(env);
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&proc, &QProcess::readyReadStandardOutput, [this] { read(); });
        proc.start(QStringLiteral(KQ_CLIENT_PROGRAM), {QString::number(port), QString::number(udp), account});
    }
    ~TKQE2EClient()
    {
        if (proc.state() != QProcess::NotRunning) {
            send(QStringLiteral("quit"));
            if (!proc.waitForFinished(3000))
                proc.kill();
            proc.waitForFinished(1000);
        }
    }
    void send(const QString& command) { proc.write(command.toUtf8() + '\n'); }
    // The first line not taken yet that starts with prefix, waiting for it; it is taken.
    QString waitFor(const QString& prefix, int ms = 8000)
    {
        QString found;
        (void)QTest::qWaitFor(
            [&] {
                for (qsizetype i = 0; i < lines.size() && found.isEmpty(); ++i)
                    if (!m_taken.contains(i) && lines[i].startsWith(prefix)) {
                        found = lines[i];
                        m_taken.insert(i);
                    }
                return !found.isEmpty();
            },
            ms);
        return found;
    }
    // Whether the reply to command (the line starting with prefix) comes to hold part,
    // asked again every half second (within ms).
    bool replyHolds(const QString& command, const QString& prefix, const QString& part, int ms = 8000)
    {
        return QTest::qWaitFor(
            [&] {
                send(command);
                return waitFor(prefix, 500).contains(part);
            },
            ms);
    }
    // Whether the client's hall comes to list user (a request to play him needs it).
    bool knows(const QString& user, int ms = 8000)
    {
        return replyHolds(QStringLiteral("knows ") + user, QStringLiteral("knows ") + user + QLatin1Char(' '),
                          QStringLiteral(" yes"), ms);
    }
    QString all() const { return lines.join(QLatin1Char('\n')); }
    // A picture of the window (or of a dialog) when pictures are asked for (support/KQShot.h);
    // the client writes it.
    void shot(const QString& name, const QString& dialog = QString())
    {
        const QString dir = kqShotDir();
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        send(QStringLiteral("shot ") + QDir(dir).filePath(name) + QLatin1Char(' ') + dialog);
        waitFor(QStringLiteral("shot "));
    }

    QString id;

private:
    QTemporaryDir m_own; // outlives the process

public:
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
    QSet<qsizetype> m_taken;
};

// A local server on free ports for one test, with its log, and the clients made for it.
class TKQE2EServerTest : public ::testing::Test
{
protected:
    void startServer(TKQLocalServerOptions o)
    {
        o.gamePort = 0;
        o.udpPort = 0;
        server = std::make_unique<TKQLocalServer>(o);
        server->setLog([this](const QString& line) { log << line; });
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
    }
    // A client logged in as account, in the hall.
    std::unique_ptr<TKQE2EClient> client(const QString& account)
    {
        auto c = std::make_unique<TKQE2EClient>(server->gamePort(), server->udpPort(), account);
        EXPECT_FALSE(c->waitFor(QStringLiteral("hall"), 20000).isEmpty()) << c->all().toStdString();
        return c;
    }
    // The value of name=value in a client's state line; empty when it has none.
    static QString field(const QString& line, const QString& name)
    {
        for (const QString& w : line.split(QLatin1Char(' ')))
            if (w.startsWith(name + QLatin1Char('=')))
                return w.mid(name.size() + 1);
        return QString();
    }
    // A Go contest game of the two in its room from the guess on: first guesses right,
    // both see the game under way (first's board takes moves: mode 2), and first's opening
    // stone reaches second.
    static void playOpeningMove(TKQE2EClient& first, TKQE2EClient& second)
    {
        ASSERT_FALSE(first.waitFor(QStringLiteral("guess"), 10000).isEmpty()) << first.all().toStdString();
        first.send(QStringLiteral("guess first"));
        for (TKQE2EClient* c : {&first, &second})
            ASSERT_TRUE(c->replyHolds(QStringLiteral("state"), QStringLiteral("contest "),
                                      c == &first ? QStringLiteral("playing=1 mode=2") : QStringLiteral("playing=1")))
                << c->all().toStdString();
        first.send(QStringLiteral("stone 3 3"));
        ASSERT_TRUE(second.replyHolds(QStringLiteral("state"), QStringLiteral("contest "), QStringLiteral("moves=1 ")))
            << second.all().toStdString();
    }
    // Whether the clients' clocks come to agree within a second: the clocks= field of each
    // one's reply to command (the line starting with prefix), asked of all at once, holds the
    // sides apart by commas and a side's numbers apart by '/'. seen: the last replies.
    static bool clocksAgree(const QList<TKQE2EClient*>& clients, const QString& command, const QString& prefix,
                            QString* seen, int ms = 8000)
    {
        return QTest::qWaitFor(
            [&] {
                for (TKQE2EClient* c : clients)
                    c->send(command);
                QList<QList<int>> values;
                seen->clear();
                for (TKQE2EClient* c : clients) {
                    const QString line = c->waitFor(prefix, 2000);
                    *seen += line + QLatin1Char('\n');
                    QList<int> v;
                    for (const QString& side : field(line, QStringLiteral("clocks")).split(QLatin1Char(',')))
                        for (const QString& n : side.split(QLatin1Char('/')))
                            v << n.toInt();
                    values << v;
                }
                for (const QList<int>& v : values)
                    if (v.size() != values[0].size() || v.size() < 2)
                        return false;
                for (qsizetype i = 0; i < values[0].size(); ++i) {
                    int lo = values[0][i], hi = lo;
                    for (const QList<int>& v : values) {
                        lo = std::min(lo, v[i]);
                        hi = std::max(hi, v[i]);
                    }
                    if (hi - lo > 1)
                        return false;
                }
                return true;
            },
            ms);
    }
    // Whether the client's room comes to count down the wait for an absent player again
    // (discont= of the reply to command above 0) after its own countdown was cut short.
    static bool countsDownAgain(TKQE2EClient& c, const QString& command, const QString& prefix, int ms = 8000)
    {
        return QTest::qWaitFor(
            [&] {
                c.send(command);
                return field(c.waitFor(prefix, 500), QStringLiteral("discont")).toInt() > 0;
            },
            ms);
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

// A broadcast with a commentator's and an audience client: their broadcast states asked
// with the command word of the game's rooms ("boc" Go, "ccboc" Chinese chess).
class TKQE2EBroadcastTest : public TKQE2EServerTest
{
protected:
    explicit TKQE2EBroadcastTest(QString word) : m_word(std::move(word)) {}

    // The client's broadcast state once it has every part of wants (each "key=value"),
    // asking again until then; empty when it never does.
    QString bocState(TKQE2EClient& c, const QStringList& wants, int ms = 8000)
    {
        QString state;
        const bool ok = QTest::qWaitFor(
            [&] {
                c.send(m_word + QStringLiteral(" state"));
                state = c.waitFor(m_word + QLatin1Char(' '), 2000);
                for (const QString& w : wants)
                    if (!(state + QLatin1Char(' ')).contains(QLatin1Char(' ') + w + QLatin1Char(' ')))
                        return false;
                return true;
            },
            ms);
        EXPECT_TRUE(ok) << c.id.toStdString() << " wants " << wants.join(' ').toStdString() << ", has "
                        << state.toStdString();
        return ok ? state : QString();
    }
    static QString field(const QString& state, const QString& key)
    {
        const QRegularExpression re(QLatin1Char(' ') + key + QStringLiteral("=(\\S*)"));
        return re.match(state).captured(1);
    }
    // Both clients in the same state, their commentary boards alike.
    void bothAt(const QStringList& wants)
    {
        const QString a = bocState(*alice, wants);
        const QString b = bocState(*bob, wants);
        EXPECT_EQ(field(a, QStringLiteral("board")), field(b, QStringLiteral("board"))) << a.toStdString() << "\n"
                                                                                        << b.toStdString();
    }
    void liveSteps(int n)
    {
        for (int i = 0; i < n; ++i)
            server->broadcast()->step();
    }
    // The local server's broadcast of game (0 Go, 1 Chinese chess, 2 chess) commented by alice, and
    // alice and bob (who may follow the commentator) in its rooms before the game starts;
    // hallShot: alice's picture of the hall before.
    QString enterBoth(qint32 game, const QString& hallShot = QString())
    {
        TKQLocalServerOptions o;
        o.broadcast = QStringLiteral("alice");
        o.broadcastGame = game;
        o.broadcastInterval = 0;
        startServer(o);
        const QString rm = QString::number(server->broadcast()->room());
        alice = client(QStringLiteral("alice"));
        bob = client(QStringLiteral("bob"));
        bob->send(QStringLiteral("boc allow"));
        if (!hallShot.isEmpty())
            alice->shot(hallShot);
        for (TKQE2EClient* c : {alice.get(), bob.get()}) {
            c->send(QStringLiteral("enter ") + rm);
            EXPECT_FALSE(c->waitFor(QStringLiteral("tabs 3"), 10000).isEmpty()) << c->all().toStdString();
        }
        bocState(*alice, {QStringLiteral("type=5"), QStringLiteral("phase=1"), QStringLiteral("mode=-1")});
        bocState(*bob, {QStringLiteral("type=6"), QStringLiteral("phase=1"), QStringLiteral("owner=alice")});
        return rm;
    }

    std::unique_ptr<TKQE2EClient> alice, bob;

private:
    QString m_word;
};
