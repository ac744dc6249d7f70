// A chess lesson of each game between two whole clients through the local server: the
// teacher opens a lesson room, the pupil enters it from the hall, and the pupil's board
// follows the teacher's new board, moves and clearing; a pupil who enters later is shown
// the board as it stands. With voice, a pupil raises a hand, the teacher gives him the
// microphone, and each one's voice reaches the other over the game connection.
#include "KQE2EClient.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using Client = TKQE2EClient;

class ChessLessonClients : public TKQE2EServerTest
{
protected:
    void SetUp() override { startServer({}); }

    // The answer (starting with head) to the client's command once it holds part (within
    // 10 s); empty when it does not.
    static QString answerWith(Client& c, const QString& command, const QString& head, const QString& part)
    {
        QString line;
        (void)QTest::qWaitFor(
            [&] {
                c.send(command);
                line = c.waitFor(head, 500);
                return line.contains(part);
            },
            10000);
        return line.contains(part) ? line : QString();
    }
    // The client's lesson state, and its voice state, once it holds part.
    static QString stateWith(Client& c, const QString& part)
    {
        return answerWith(c, QStringLiteral("scl state"), QStringLiteral("scl room="), part);
    }
    static QString voiceWith(Client& c, const QString& part)
    {
        return answerWith(c, QStringLiteral("scl voice"), QStringLiteral("scl voice "), part);
    }
    // The pupil's board shows the teacher's (within 10 s).
    static bool follows(Client& teacher, Client& pupil)
    {
        const QString t = field(stateWith(teacher, QStringLiteral("teacher=1")), QStringLiteral("board"));
        return !t.isEmpty() && field(stateWith(pupil, QStringLiteral("board=") + t), QStringLiteral("board")) == t;
    }

    void runVoice(const char* game, const char* chess)
    {
        auto alice = client(QStringLiteral("alice"));
        auto bob = client(QStringLiteral("bob"));
        for (Client* c : {alice.get(), bob.get()})
            c->send(QStringLiteral("scl devices"));
        alice->send(QStringLiteral("scl create ") + QLatin1String(game) + QStringLiteral(" voice"));
        const QString t = stateWith(*alice, QStringLiteral("teacher=1 chess=") + QLatin1String(chess));
        ASSERT_FALSE(t.isEmpty()) << alice->all().toStdString() << log.join('\n').toStdString();
        const QString room = field(t, QStringLiteral("room"));
        bob->send(QStringLiteral("enter ") + room);
        ASSERT_FALSE(voiceWith(*bob, QStringLiteral("mic=alice owner=alice sound=1")).isEmpty())
            << bob->all().toStdString();
        EXPECT_FALSE(voiceWith(*bob, QStringLiteral("playing=1")).isEmpty()) << bob->all().toStdString();

        // The raised hand reaches the teacher, who gives the microphone to it.
        bob->send(QStringLiteral("scl hand"));
        ASSERT_FALSE(voiceWith(*alice, QStringLiteral("hands=bob")).isEmpty()) << alice->all().toStdString();
        alice->send(QStringLiteral("scl givemic bob"));
        ASSERT_FALSE(voiceWith(*bob, QStringLiteral("mic=bob")).isEmpty()) << bob->all().toStdString();
        EXPECT_FALSE(voiceWith(*alice, QStringLiteral("mic=bob owner=alice sound=1 hands= ")).isEmpty())
            << alice->all().toStdString();

        // The pupil speaks to the teacher.
        (void)QTest::qWaitFor(
            [&] {
                bob->send(QStringLiteral("scl speak"));
                return !voiceWith(*alice, QStringLiteral("playing=1")).isEmpty() &&
                       field(voiceWith(*alice, QStringLiteral("played=")), QStringLiteral("played")).toInt() > 0;
            },
            10000);
        EXPECT_GT(field(voiceWith(*alice, QStringLiteral("played=")), QStringLiteral("played")).toInt(), 0)
            << alice->all().toStdString() << log.join('\n').toStdString();

        // The teacher takes the microphone back and speaks to the pupil.
        alice->send(QStringLiteral("scl takemic"));
        ASSERT_FALSE(voiceWith(*bob, QStringLiteral("mic=alice")).isEmpty()) << bob->all().toStdString();
        (void)QTest::qWaitFor(
            [&] {
                alice->send(QStringLiteral("scl speak"));
                return field(voiceWith(*bob, QStringLiteral("played=")), QStringLiteral("played")).toInt() > 0;
            },
            10000);
        EXPECT_GT(field(voiceWith(*bob, QStringLiteral("played=")), QStringLiteral("played")).toInt(), 0)
            << bob->all().toStdString() << log.join('\n').toStdString();
        bob->shot(QStringLiteral("lesson_") + QLatin1String(game) + QStringLiteral("_voice_pupil.png"));
        alice->shot(QStringLiteral("lesson_") + QLatin1String(game) + QStringLiteral("_voice_teacher.png"));

        // The teacher leaves: the pupil's room keeps no owner and no voice.
        alice->send(QStringLiteral("quit"));
        EXPECT_FALSE(voiceWith(*bob, QStringLiteral("mic= owner= sound=0")).isEmpty()) << bob->all().toStdString();
    }

    void runLesson(const char* game, const char* chess, const char* move)
    {
        auto alice = client(QStringLiteral("alice"));
        auto bob = client(QStringLiteral("bob"));
        alice->send(QStringLiteral("scl create ") + QLatin1String(game));
        const QString t = stateWith(*alice, QStringLiteral("teacher=1 chess=") + QLatin1String(chess));
        ASSERT_FALSE(t.isEmpty()) << alice->all().toStdString() << log.join('\n').toStdString();
        const QString room = field(t, QStringLiteral("room"));
        bob->send(QStringLiteral("enter ") + room);
        ASSERT_FALSE(stateWith(*bob, QStringLiteral("room=") + room + QStringLiteral(" teacher=0")).isEmpty())
            << bob->all().toStdString();

        alice->send(QStringLiteral("scl new"));
        ASSERT_FALSE(stateWith(*bob, QStringLiteral("mode=4")).isEmpty()) << bob->all().toStdString();
        EXPECT_TRUE(follows(*alice, *bob));
        const QString opening = field(stateWith(*alice, QStringLiteral("mode=4")), QStringLiteral("board"));
        alice->send(QStringLiteral("scl move ") + QLatin1String(move));
        // The move changed the teacher's board, and the pupil's with it.
        (void)QTest::qWaitFor([&] { return field(stateWith(*alice, "mode=4"), "board") != opening; }, 5000);
        EXPECT_NE(field(stateWith(*alice, QStringLiteral("mode=4")), QStringLiteral("board")), opening);
        EXPECT_TRUE(follows(*alice, *bob)) << bob->all().toStdString();
        alice->shot(QStringLiteral("lesson_") + QLatin1String(game) + QStringLiteral("_teacher.png"));
        bob->shot(QStringLiteral("lesson_") + QLatin1String(game) + QStringLiteral("_pupil.png"));

        if (QLatin1String(game) == QLatin1String("cc")) {
            // The teacher's study window posts a diagram into the lesson: the pupil's room
            // lists it and announces it in the teacher pane.
            alice->send(QStringLiteral("scl rstudy"));
            alice->send(QStringLiteral("ccdiagram see the cannon"));
            ASSERT_FALSE(alice->waitFor(QStringLiteral("ccdiagram sent")).isEmpty()) << alice->all().toStdString();
            QString line;
            (void)QTest::qWaitFor(
                [&] {
                    bob->send(QStringLiteral("scl diagrams"));
                    line = bob->waitFor(QStringLiteral("scl diagrams"), 500);
                    return line.contains(QStringLiteral("n=1"));
                },
                10000);
            const qsizetype chat = line.indexOf(QStringLiteral(" chat="));
            EXPECT_TRUE(line.contains(QStringLiteral("n=1")) &&
                        line.left(chat).contains(QStringLiteral("see the cannon")) &&
                        !line.mid(chat).contains(QStringLiteral("see the cannon")))
                << line.toStdString() << bob->all().toStdString() << log.join('\n').toStdString();
        }

        // A pupil who enters now is shown the board as it stands.
        auto carol = client(QStringLiteral("carol"));
        carol->send(QStringLiteral("enter ") + room);
        EXPECT_FALSE(stateWith(*carol, QStringLiteral("mode=4")).isEmpty()) << carol->all().toStdString();
        EXPECT_TRUE(follows(*alice, *carol));

        // A pupil's board operations do not exist; the teacher clears the board for all.
        alice->send(QStringLiteral("scl clear"));
        EXPECT_FALSE(stateWith(*bob, QStringLiteral("mode=-1")).isEmpty()) << bob->all().toStdString();
        EXPECT_FALSE(stateWith(*carol, QStringLiteral("mode=-1")).isEmpty()) << carol->all().toStdString();
    }
};

} // namespace

TEST_F(ChessLessonClients, ChineseChessPupilFollowsTheTeacher)
{
    runLesson("cc", "1", "1 7 4 7");
}

TEST_F(ChessLessonClients, ChessPupilFollowsTheTeacher)
{
    runLesson("ic", "2", "4 6 4 4");
}

TEST_F(ChessLessonClients, ChineseChessVoiceHandsAndMicrophone)
{
    runVoice("cc", "1");
}

TEST_F(ChessLessonClients, ChessVoiceHandsAndMicrophone)
{
    runVoice("ic", "2");
}
