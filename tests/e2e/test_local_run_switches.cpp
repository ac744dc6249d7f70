// The switches the local server's README gives for trying every room kind: the local server
// program started with them holds, at a login, the relayed game, the broadcast and the prize
// rooms in its hall, so that a user started with scripts/run and those switches reaches them.
#include "KQE2EPeer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>

namespace {

quint16 anyFreePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The server's switches of the README's "scripts/run" example (its lines joined, the client's
// arguments left out).
QStringList readmeSwitches()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/tools/kqserver/README.md"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    const QRegularExpression example(QStringLiteral(R"(\n +scripts/run ((?:[^\n]*\\\n)*[^\n]*)\n)"));
    const QString line = example.match(text).captured(1).remove(QLatin1Char('\\'));
    QStringList out;
    for (const QString& w : line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!w.startsWith(QLatin1String("--")) && (out.isEmpty() || w.startsWith(QLatin1Char('-'))))
            break; // the client's arguments
        out << w;
    }
    return out;
}

} // namespace

TEST(LocalServerProgram, TheReadmesSwitchesHoldEveryRoomKindOfTheHall)
{
    const QStringList switches = readmeSwitches();
    ASSERT_TRUE(switches.contains(QStringLiteral("--relay-game"))) << switches.join(' ').toStdString();
    const quint16 port = anyFreePort();
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QStringLiteral(KQ_SERVER_PROGRAM),
                 switches + QStringList{"--port", QString::number(port), "--udp-port", QString::number(anyFreePort()),
                                        "--update-port", "0", "--web-port", QString::number(anyFreePort())});
    ASSERT_TRUE(server.waitForStarted(5000));
    QByteArray out;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            out += server.readAll();
            return out.contains("game port");
        },
        5000))
        << out.toStdString();
    {
        TKQE2EPeer p(port, QStringLiteral("carol"));
        ASSERT_TRUE(p.login());
        const QStringList lists = p.callsStartingWith(QStringLiteral("dRec_Grl_RoomList("));
        ASSERT_FALSE(lists.isEmpty());
        for (const char* room : {"Relayed Chinese-chess game", "commented by alice", "Lottery:", "Reward boxes:"})
            EXPECT_TRUE(lists.first().contains(QLatin1String(room))) << room << "\n" << lists.first().toStdString();
    }
    server.terminate();
    server.waitForFinished(3000);
}
