// A recorded chess lesson of each game, end to end through the local server: the teacher
// records a lesson (a new board and a move) and saves it into the server's folder of
// recorded lessons; another client opens the game's recorded-lesson player, lists the
// server's recordings, chooses the saved one and plays it to its end, where its board
// shows what the teacher's showed.
#include "KQE2EClient.h"
#include "kqserver/CKQLocalLessonVideos.h"
#include "protocol/CKQGONETFrameCutter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

namespace {

using Client = TKQE2EClient;

class ChessLessonRecordings : public TKQE2EServerTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        TKQLocalServerOptions o;
        o.lessonVideoDir = folder.path();
        o.lessonRecorders = {QStringLiteral("alice")};
        startServer(o);
    }

    // The reply to command once it holds part (within 15 s); empty when it does not.
    static QString replyWith(Client& c, const QString& command, const QString& prefix, const QString& part)
    {
        QString line;
        (void)QTest::qWaitFor(
            [&] {
                c.send(command);
                line = c.waitFor(prefix, 500);
                return line.contains(part);
            },
            15000);
        return line.contains(part) ? line : QString();
    }

    void run(const char* game, const char* chess, const char* move, const char* ext, const char* sample)
    {
        auto alice = client(QStringLiteral("alice"));
        alice->send(QStringLiteral("scl create ") + QLatin1String(game) + QStringLiteral(" voice"));
        const QString t = replyWith(*alice, QStringLiteral("scl state"), QStringLiteral("scl room="),
                                    QStringLiteral("teacher=1 chess=") + QLatin1String(chess));
        ASSERT_FALSE(t.isEmpty()) << alice->all().toStdString() << log.join('\n').toStdString();
        alice->send(QStringLiteral("scl new"));
        ASSERT_FALSE(replyWith(*alice, "scl state", "scl room=", "mode=4").isEmpty());
        // The teacher may record: the start button is there and enabled.
        ASSERT_FALSE(replyWith(*alice, "scl rec state", "scl rec", "on=0 ticks=0 start=1").isEmpty())
            << alice->all().toStdString();
        alice->send(QStringLiteral("scl rec start"));
        ASSERT_FALSE(replyWith(*alice, "scl rec state", "scl rec", "on=1").isEmpty());
        const QString opening = field(replyWith(*alice, "scl state", "scl room=", "mode=4"), "board");
        alice->send(QStringLiteral("scl move ") + QLatin1String(move));
        (void)QTest::qWaitFor(
            [&] { return field(replyWith(*alice, "scl state", "scl room=", "mode=4"), "board") != opening; }, 5000);
        const QString played = field(replyWith(*alice, "scl state", "scl room=", "mode=4"), "board");
        ASSERT_NE(played, opening);
        // The teacher's voice goes into the recording, alone in the room as he is.
        for (int i = 0; i < 3; ++i)
            alice->send(QStringLiteral("scl speak"));
        // Eight minutes on: the stop saves without asking.
        alice->send(QStringLiteral("scl rec ticks 4800"));
        alice->shot(QStringLiteral("recording_") + QLatin1String(game) + QStringLiteral("_teacher.png"));
        const QString file = folder.filePath(QStringLiteral("lesson1.") + QLatin1String(ext));
        alice->send(QStringLiteral("scl rec save ") + file);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(file).size() > 0; }, 20000)) << alice->all().toStdString();
        EXPECT_FALSE(replyWith(*alice, "scl rec state", "scl rec", "on=0").isEmpty());

        auto bob = client(QStringLiteral("bob"));
        bob->send(QStringLiteral("scl devices")); // a machine with a sound card
        bob->send(QStringLiteral("vid open ") + QLatin1String(game));
        ASSERT_FALSE(replyWith(*bob, "vid state", "vid room=", "vid room=-").isEmpty()) << bob->all().toStdString();
        bob->send(QStringLiteral("vid list"));
        const QString id = (QString::fromLatin1(sample).left(1)) + QStringLiteral("Flesson1");
        const QString listed = replyWith(*bob, "vid state", "vid room=", id);
        ASSERT_FALSE(listed.isEmpty()) << bob->all().toStdString() << log.join('\n').toStdString();
        EXPECT_TRUE(field(listed, "ids").split(',').contains(QLatin1String(sample))) << listed.toStdString();
        bob->shot(QStringLiteral("vidlist_") + QLatin1String(game) + QStringLiteral(".png"), QStringLiteral("vidlist"));
        bob->send(QStringLiteral("vid play ") + id);
        const QString loaded = replyWith(*bob, "vid state", "vid room=", "all=480");
        ASSERT_FALSE(loaded.isEmpty()) << bob->all().toStdString() << log.join('\n').toStdString();
        EXPECT_EQ(field(loaded, "playing"), QStringLiteral("1"));
        EXPECT_EQ(field(loaded, "sound").toInt(), 3 * 20 * 38) << loaded.toStdString();
        // Played to its end, the board shows the teacher's.
        bob->send(QStringLiteral("vid seek 100"));
        const QString end = replyWith(*bob, "vid state", "vid room=", QStringLiteral("board=") + played);
        EXPECT_FALSE(end.isEmpty()) << bob->all().toStdString();
        EXPECT_EQ(field(end, "mode"), QStringLiteral("4"));
        bob->shot(QStringLiteral("player_") + QLatin1String(game) + QStringLiteral(".png"));
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(ChessLessonRecordings, ChineseChessLessonIsRecordedListedAndPlayed)
{
    run("cc", "1", "1 7 4 7", "cgd", "CV1");
}

TEST_F(ChessLessonRecordings, ChessLessonIsRecordedListedAndPlayed)
{
    run("ic", "2", "4 6 4 4", "igd", "IV1");
}

// A recording longer than the client can receive is refused in the list with its reason,
// and the session goes on.
TEST_F(ChessLessonRecordings, ARecordingTooLongIsRefusedAndTheSessionGoesOn)
{
    {
        // a sound part that does not compress: the file is over 17 MiB
        QByteArray sound(17 * 1024 * 1024, Qt::Uninitialized);
        std::mt19937 bits(7);
        for (char& c : sound)
            c = char(bits());
        QFile f(folder.filePath(QStringLiteral("huge.cgd")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TKQLocalLessonVideos::sampleRecording(2, sound));
    }
    ASSERT_GT(QFileInfo(folder.filePath(QStringLiteral("huge.cgd"))).size(), KQ_MAX_FRAME_LENGTH);
    auto bob = client(QStringLiteral("bob"));
    bob->send(QStringLiteral("vid open cc"));
    ASSERT_FALSE(replyWith(*bob, "vid state", "vid room=", "vid room=-").isEmpty()) << bob->all().toStdString();
    bob->send(QStringLiteral("vid list"));
    ASSERT_FALSE(replyWith(*bob, "vid state", "vid room=", "CFhuge").isEmpty()) << bob->all().toStdString();
    bob->send(QStringLiteral("vid play CFhuge"));
    const QString refused = bob->waitFor(QStringLiteral("box "), 30000);
    EXPECT_TRUE(refused.contains(QStringLiteral("is 17.1\u00A0MiB, more than the 16\u00A0MiB the program can receive")))
        << bob->all().toStdString();
    bob->shot(QStringLiteral("vidlist_toolong.png"), QStringLiteral("vidlist"));
    // Asked again over the same connection, the server sends it again and the list refuses
    // it again.
    bob->send(QStringLiteral("vid play CFhuge"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return bob->all().count(QStringLiteral("more than the 16\u00A0MiB")) == 2; }, 30000))
        << bob->all().toStdString();
    EXPECT_FALSE(bob->all().contains(QStringLiteral("The connection to the server was lost")))
        << bob->all().toStdString();
}

// The server goes away while the teacher records: the recording ends and is saved, as a
// leave without asking saves it.
TEST_F(ChessLessonRecordings, ALostServerKeepsTheRunningRecording)
{
    auto alice = client(QStringLiteral("alice"));
    alice->send(QStringLiteral("scl create cc voice"));
    ASSERT_FALSE(replyWith(*alice, "scl state", "scl room=", "teacher=1 chess=1").isEmpty())
        << alice->all().toStdString();
    alice->send(QStringLiteral("scl new"));
    ASSERT_FALSE(replyWith(*alice, "scl rec state", "scl rec", "on=0 ticks=0 start=1").isEmpty())
        << alice->all().toStdString();
    alice->send(QStringLiteral("scl rec start"));
    ASSERT_FALSE(replyWith(*alice, "scl rec state", "scl rec", "on=1").isEmpty());
    alice->send(QStringLiteral("scl rec ticks 4800"));
    const QString file = folder.filePath(QStringLiteral("cut.cgd"));
    alice->send(QStringLiteral("scl rec keepas ") + file);
    ASSERT_FALSE(replyWith(*alice, "scl rec state", "scl rec", "ticks=480").isEmpty()) << alice->all().toStdString();
    server.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(file).size() > 0; }, 10000)) << alice->all().toStdString();
    EXPECT_EQ(alice->proc.state(), QProcess::Running);
}
