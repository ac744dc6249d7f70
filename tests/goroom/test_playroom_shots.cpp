// The Go play room rendered to PNG during a game, in byo-yomi and after a lost
// connection, with the program's own texts.
#include "test_playroom_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {
struct PlayRoomShots : ::testing::Test
{
    TKQStandInMainWindow main{assetText("/assets/lang.ini")};
    TKQFakePlayHost host;
    std::unique_ptr<TFramePlayGoRoom> room;
    QString dir = QStringLiteral(KQ_BIN_DIR "/../tests/playroom");

    void SetUp() override
    {
        main.resources = goShowRes();
        host.user("test_mainid", "Skylark", 14).user_wins = 212;
        host.user("opp", "Tortoise", 15).user_fails = 97;
        host.user("w1", "Quietwatcher", 9);
        host.user("w2", "Night owl", 11);
        QDir().mkpath(dir);
        room = std::make_unique<TFramePlayGoRoom>(nullptr, 31, 2);
        room->set_StoneSoundAffect(false);
        room->resize(1180, 760);
        room->show();
        room->add_Mainuser(host.find("test_mainid"), host.find("opp"));
        room->add_user(host.find("w1"), false);
        room->add_user(host.find("w2"), false);
        room->set_Rule(shotRule(1));
        room->set_GameStart();
        room->manager().Is_MouseCrt = false;
        const int moves[][2] = {{15, 3}, {3, 15}, {3, 3}, {15, 15}, {2, 5},   {13, 2},  {16, 13}, {5, 16},
                                {9, 9},  {16, 5}, {5, 2}, {2, 13},  {14, 16}, {12, 15}, {10, 3},  {4, 9}};
        playAsBlack(*room, moves, int(std::size(moves)));
        room->add_ChatMsg(QStringLiteral("<b>Tortoise</b>: good luck, have fun"));
        room->add_ChatMsg(QStringLiteral("<b>Skylark</b>: you too"));
        room->add_ChatMsg(QStringLiteral("<b>Night owl</b>: nice opening"));
    }
    void shot(const char* name)
    {
        QApplication::processEvents();
        EXPECT_TRUE(room->grab().save(dir + QLatin1Char('/') + QLatin1String(name)));
    }
};
} // namespace

TEST_F(PlayRoomShots, DuringAGameAndInByoYomi)
{
    for (int i = 0; i < 17; ++i)
        room->do_ClockTick();
    shot("playroom_game.png");
    for (int i = 0; i < 50; ++i)
        room->do_ClockTick();
    EXPECT_EQ(room->findChild<QLabel*>("Label_BlackTime")->text(), "24");
    shot("playroom_byoyomi.png");
    room->dotrs_SomeOneDisConnect("opp", "Tortoise");
    for (int i = 0; i < 75; ++i)
        room->dotm_disconnect();
    shot("playroom_disconnected.png");
}
