#pragma once
// What the tests of the play room's parts share: rooms made as the main window makes
// them, with the parts installed, on the stand-in main window.
#include "support/KQShot.h"
#include "test_playroom_support.h"

#include "controls/CKQControlsHost.h"
#include "goroom/play/CKQGoPlayRoomParts.h"
#include "roomkit/money/CKQMoneyDlgHost.h"

#include <QApplication>

struct ShotControls : TKQControlsDefaults
{
    const TKQGoResourceMIX* RES_MIX() const override { return goShowRes(); }
};

struct FakeMoney : IKQMoneyDlgHost
{
    TKQGoUserInfo user;
    FakeMoney()
    {
        user.user_id = QStringLiteral("test_mainid");
        user.user_nickname = QStringLiteral("Me");
        user.omny_copp = 5000;
    }
    const TKQGoUserInfo* USER_INFO() const override { return &user; }
    const TKQGOLangDic& LANG_DIC() const override { return KQRoomHost()->LANG_DIC(); }
    void Show_KQFMsgDlg(const QString&) override {}
    void dts_ZRMny_AppRmidToBet(qint32, qint32, qint64, qint32) override {}
    void dts_ZRMny_AppSendMny(const QString&, const QString&, bool, qint64, qint32) override {}
    QString hall_Nickname(const QString&) const override { return QString(); }
    QWidget* ownerWindow() const override { return nullptr; }
};

// Rooms made as the main window makes them, with the parts installed.
struct PartsFixture : PlayRoomFixture
{
    ShotControls controls;
    FakeMoney money;

    void SetUp() override
    {
        PlayRoomFixture::SetUp();
        KQSetControlsHost(&controls);
        KQInstallGoPlayRoomParts(&money);
        remake(KQRoomKind::Play);
        host.user("w1", "Watcher", 9);
    }
    void TearDown() override
    {
        room.reset();
        TFramePlayGoRoom::set_PartsMaker({});
        KQSetControlsHost(nullptr);
    }
    void remake(KQRoomKind type)
    {
        room.reset(static_cast<TFramePlayGoRoom*>(KQMakeGoPlayRoom(nullptr, Room, type)));
        room->resize(1100, 720);
        room->set_StoneSoundAffect(false);
    }
    TKQGoPlayRoomParts& parts() const { return *KQGoPlayRoomParts(room.get()); }
    // A few moves of each side.
    void play()
    {
        const int moves[][2] = {{3, 3}, {15, 15}, {3, 15}, {15, 3}};
        for (int i = 0; i < 4; ++i)
            (i % 2 == 0) == room->is_LocalBlack() ? localMove(moves[i][0], moves[i][1])
                                                  : opponentMove(moves[i][0], moves[i][1]);
        host.sent.clear();
    }
    // Both sides agreed to count.
    void countingStarted()
    {
        button("Btn_AppCalc")->click();
        room->game_setAppCalc(true);
        host.sent.clear();
    }
};

// Rooms with the program's own texts for pictures, with the parts installed (no money).
struct PartsShots : ::testing::Test
{
    TKQStandInMainWindow main{assetText("/assets/lang.ini")};
    TKQFakePlayHost host;
    ShotControls controls;
    std::unique_ptr<TFramePlayGoRoom> room;
    const int moves[24][2] = {{15, 3}, {3, 15}, {3, 3},  {15, 15}, {2, 5},   {13, 2},  {16, 13}, {5, 16},
                              {9, 9},  {16, 5}, {5, 2},  {2, 13},  {14, 16}, {12, 15}, {10, 3},  {4, 9},
                              {9, 15}, {6, 6},  {12, 9}, {9, 4},   {7, 12},  {11, 12}, {4, 4},   {14, 6}};

    void SetUp() override
    {
        main.resources = goShowRes();
        KQSetControlsHost(&controls);
        KQInstallGoPlayRoomParts(nullptr);
        host.user("test_mainid", "Skylark", 14);
        host.user("opp", "Tortoise", 15);
        host.user("w1", "Quietwatcher", 9);
        host.user("w2", "Night owl", 11);
    }
    void TearDown() override
    {
        room.reset();
        TFramePlayGoRoom::set_PartsMaker({});
        KQSetControlsHost(nullptr);
    }
    void make(KQRoomKind type)
    {
        room.reset(static_cast<TFramePlayGoRoom*>(KQMakeGoPlayRoom(nullptr, 31, type)));
        room->set_StoneSoundAffect(false);
        room->resize(1180, 760);
        room->show();
    }
    TKQGOGameRuleInfo rule() const { return shotRule(10); }
    // A play room whose local user owns it and plays black: 24 moves with the opponent.
    void played()
    {
        make(KQRoomKind::Play);
        room->add_Mainuser(host.find("test_mainid"), host.find("opp"));
        room->add_user(host.find("w1"), false);
        room->set_Rule(rule());
        room->set_GameStart();
        room->manager().Is_MouseCrt = false;
        playAsBlack(*room, moves, 24);
    }
    // A watch room of the game between the owner and w1, which w2 watches too: the 24
    // moves entered late.
    void watched()
    {
        make(KQRoomKind::LookOn);
        room->add_Mainuser(host.find("opp"), host.find("w1"));
        room->add_user(host.find("w2"), false);
        room->set_GmUsRmShowInfo("opp", "w1", "Tortoise", "Quietwatcher", 15, 9, true);
        QList<TKQGoStone> strec;
        for (int i = 0; i < 24; ++i)
            strec << TKQGoStone(moves[i][0], moves[i][1], i % 2 == 0 ? 1 : 2);
        parts().set_LKIniInfo(*room, rule(), strec, {"opp", "w1", "test_mainid", "w2"});
    }
    TKQGoPlayRoomParts& parts() const { return *KQGoPlayRoomParts(room.get()); }
    QPushButton* button(const char* name) const { return room->findChild<QPushButton*>(QLatin1String(name)); }
    void shot(const char* name)
    {
        QApplication::processEvents();
        EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("playroom/") + QLatin1String(name)));
    }
};
