// Chinese-chess contest games with whole clients, each in its own process, against the
// local server: the server opens the contest room for two players and a watcher; the
// players' rooms open in their full-screen windows, the watcher's on a tab; the first
// player guesses, the game starts with the colours the guess gave, moves reach the other
// player at once and the watcher eight plies behind; a resignation or an agreed draw ends
// the game on every side, and the players' windows turn into ordinary windows.
#include "KQChessContestE2E.h"
#include "../ccroom/test_cczrcnt_support.h"

namespace {

class CChsContestGame : public TKQChessContestE2E
{
protected:
    void SetUp() override { open(1, QStringLiteral("cccnt")); }
    QString moveText(int i) const override
    {
        const CSCCMovPs& m = ccQuietGame()[i];
        return QStringLiteral("%1 %2 %3 %4")
            .arg(m.src_pos.x())
            .arg(m.src_pos.y())
            .arg(m.dst_pos.x())
            .arg(m.dst_pos.y());
    }
};

} // namespace

TEST_F(CChsContestGame, GuessMovesWatcherDelayAndResignation)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    play(10);
    ASSERT_FALSE(HasFatalFailure());
    const QString followed = stateWith(*carol, {QStringLiteral("moves=10 ")});
    EXPECT_TRUE(followed.contains(QStringLiteral("moves=10 shown=2 "))) << followed.toStdString();
    // The watcher's study window holds only the moves he was shown.
    expectWatcherStudy(2);
    alice->send(QStringLiteral("cccnt shot ") + QString::fromLocal8Bit(qgetenv("KQ_SHOT_DIR")) +
                QStringLiteral("/cccontest-red.png"));
    // Black resigns (the question is answered yes): red wins on every side.
    bob->send(QStringLiteral("cccnt resign"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 8000))
        << bob->all().toStdString();
    EXPECT_EQ(server->hall().rooms.value(room.toInt()).winner, QStringLiteral("alice"));
    expectOverEverywhere(QStringLiteral("result=Red wins by resignation"));
    // After the end the watcher has every move, in the study window too.
    EXPECT_TRUE(stateWith(*carol, {QStringLiteral("shown=10 ")}).contains(QStringLiteral("shown=10 ")));
    expectWatcherStudy(10);
}

TEST_F(CChsContestGame, AnAgreedDraw)
{
    ASSERT_FALSE(HasFatalFailure());
    start();
    ASSERT_FALSE(HasFatalFailure());
    play(3);
    ASSERT_FALSE(HasFatalFailure());
    // Black offers on his turn; red agrees (every question is answered yes).
    bob->send(QStringLiteral("cccnt draw"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("send alice 1:22004 [") + room); }, 8000))
        << bob->all().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return logHas(QStringLiteral("game over in room ") + room); }, 8000))
        << alice->all().toStdString();
    expectOverEverywhere(QStringLiteral("status=4"));
}
