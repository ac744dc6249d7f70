// The Go play room rendered to PNG during a game, in byo-yomi and after a lost
// connection, with the program's own texts.
#include "support/KQShot.h"
#include "test_playroom_support.h"

#include "controls/CKQWebPane.h"
#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "support/KQChatLinks.h"

#include <QApplication>
#include <QTest>
#include <QFile>

namespace {
// Fixture that seats two players and two watchers in a play room, sets the rule, starts the game,
// plays 16 moves and adds three chat lines, so each test starts from the same mid-game position
// and only advances the state it wants to picture.
struct PlayRoomShots : ::testing::Test
{
    // Members are destroyed in reverse order, so the room goes first, while the main window and
    // the host whose user records it was given still exist.
    TKQStandInMainWindow main{assetText("/assets/lang.ini")};
    TKQFakePlayHost host;
    std::unique_ptr<TFramePlayGoRoom> room;

    void SetUp() override
    {
        main.resources = goShowRes();
        host.user("test_mainid", "Skylark", 14).user_wins = 212;
        host.user("opp", "Tortoise", 15).user_fails = 97;
        host.user("w1", "Quietwatcher", 9);
        host.user("w2", "Night owl", 11);
        room = std::make_unique<TFramePlayGoRoom>(nullptr, 31, KQRoomKind::Play);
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
        room->add_ChatMsg(QStringLiteral("<div><b>Tortoise</b>: good luck, have fun</div>"));
        room->add_ChatMsg(QStringLiteral("<div><b>Skylark</b>: you too</div>"));
        room->add_ChatMsg(QStringLiteral("<div><b>Night owl</b>: nice opening</div>"));
    }
    // Pending events are handled first so that the picture shows the latest state. A failed shot
    // is reported by EXPECT_TRUE without ending the test, so later shots are still tried.
    void shot(const char* name)
    {
        QApplication::processEvents();
        EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("playroom/") + QLatin1String(name)));
    }
};
} // namespace

TEST_F(PlayRoomShots, DuringAGameAndInByoYomi)
{
    // Time passes only through these direct calls, with no real waiting: 17 ticks before the first
    // shot and 50 more before the second, 67 in all, after which Black's label must read 24.
    for (int i = 0; i < 17; ++i)
        room->do_ClockTick();
    shot("playroom_game.png");
    for (int i = 0; i < 50; ++i)
        room->do_ClockTick();
    EXPECT_EQ(room->findChild<QLabel*>("Label_BlackTime")->text(), "24");
    shot("playroom_byoyomi.png");
    // This continues from the byo-yomi state above, so the order of the three shots matters.
    room->dotrs_SomeOneDisConnect("opp", "Tortoise");
    for (int i = 0; i < 75; ++i)
        room->dotm_disconnect();
    shot("playroom_disconnected.png");
}

namespace {
// The program's texts for the line builders too.
struct ShotTexts : TKQCoreDefaults
{
    // Must be set before LANG_DIC() is called, since that dereferences it unchecked.
    const TKQGOLangDic* dic = nullptr;
    const TKQGOLangDic& LANG_DIC() const override { return *dic; }
};
} // namespace

TEST_F(PlayRoomShots, TheChatPaneWithItsLinks)
{
    ShotTexts texts;
    texts.dic = &main.LANG_DIC();
    KQSetCoreServices(&texts);
    auto* pane = room->findChild<TKQWebPane*>(QStringLiteral("WBsw_ChatInfo"));
    ASSERT_NE(pane, nullptr);
    const char* lines[][2] = {{"opp", "nice shape in the corner"}, {"test_mainid", "thanks, still thinking"}};
    // The message text is escaped before it goes into the HTML builder, while the level is wrapped
    // in brackets as a ready-made string.
    for (const auto& [usid, text] : lines) {
        const TKQGoUserInfo* u = host.find(QLatin1String(usid));
        room->add_ChatMsg(TKQGoUtils::get_HtmlUsTextMsgString_New(
            u->user_id, u->user_nickname,
            QStringLiteral("【 %1 】").arg(TKQGoUserInfo::getUserLevelString(u->user_level)),
            KQHtmlEscape(QLatin1String(text)), false, QString(), false));
    }
    TKQZerinSmcDgm d;
    d.sdgm_id = QStringLiteral("7");
    d.sdgm_usid = QStringLiteral("w1");
    d.sdgm_note = QStringLiteral("what about 3-3?");
    // In SGF, cc is the third column and third row, so the one black stone sits on the 3-3 point
    // the note asks about.
    d.sdgm_qpinfo = QStringLiteral("(;SZ[19];B[cc])");
    room->rec_UsScmDgm(d);
    room->refresh_UsScmDgm(); // held during the game, shown as at its end
    room->add_ChatMsg(QStringLiteral("<div><a class=\"cirmcol\" style=\"color:blue\" onclick=set_cmrm(\"57\")>"
                                     "<u>Room 57: Tortoise vs Night owl is starting</u></a></div>"));
    // The page is polled for up to 20 seconds until it holds exactly one cirmcol link, the Room 57
    // line added last.
    EXPECT_TRUE(
        kqWaitFor([&] { return kqRunJs(*pane, "document.querySelectorAll('a.cirmcol').length").toInt() == 1; }, 20000));
    QTest::qWait(300); // the pane paints its lines
    shot("playroom_chat.png");
    // The texts object is local to this test, so the services are reset before it goes out of
    // scope.
    KQSetCoreServices(nullptr);
}
