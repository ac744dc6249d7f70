// The web broadcast room: the addresses its page takes, the title, the management
// menu for managers only, editing and deleting, leaving, the opening message, a render.
#include "goroom/broadcast/CKQFmNetBoc.h"
#include "goroom/test_boc_support.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQShot.h"

#include <QApplication>
#include <QTest>
#include <QPushButton>
#include <QTextEdit>
#include "controls/CKQWebPane.h"

#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>
#include <vector>

namespace {

// Plays the main window's part for the room and keeps what the room asks of it. Answers come from
// plain fields, so a test changes the user, the full-screen state or the hall's rooms by
// assignment.
struct FakeNetBocHost : IKQNetBocHost
{
    TKQGoUserInfo own = user(QStringLiteral("me"), QStringLiteral("Me"), 10);
    QList<std::pair<qint32, QStringList>> sent;
    bool fullScreen = false;
    QList<qint32> hallRooms{77};
    std::vector<std::unique_ptr<TKQGoFrameInterface>> tabs;
    QList<std::pair<QString, int>> captions;

    const TKQGoUserInfo* own_User() const override { return &own; }
    void do_SendTrs(KQTrs id, const QStringList& texts) override { sent << std::pair(qint32(id), texts); }
    bool is_FullScreen() const override { return fullScreen; }
    // This toggles, as one button would, so a room that calls it without looking at
    // is_FullScreen() first would switch full screen on when leaving.
    void opt_FullScreen() override { fullScreen = !fullScreen; }
    bool hall_HasRoom(qint32 rmid) const override { return hallRooms.contains(rmid); }
    void add_RoomTab(TKQGoFrameInterface* frame, const QString& caption, int image) override
    {
        // The list takes ownership of the frame, so an opened room lives until the fixture is
        // destroyed and must not be deleted by the test.
        tabs.emplace_back(frame);
        captions << std::pair(caption, image);
    }
};

// nb is destroyed before main, and with it the rooms in its tabs, which were given a pointer to
// main. Keep this order of the members.
struct NetBocFixture : ::testing::Test
{
    TKQStandInMainWindow main{langText()};
    FakeNetBocHost nb;
    void SetUp() override { main.resources = goShowRes(); }
};

TEST(NetBocPage, OnlyHttpAndHttpsAddresses)
{
    const std::pair<const char*, bool> cases[] = {{"http://example.org/live", true},
                                                  {"HTTPS://example.org:8443/a?b=c", true},
                                                  {"javascript:alert(1)", false},
                                                  {"file:///etc/passwd", false},
                                                  {"data:text/html,<script>x</script>", false},
                                                  {"qrc:/qtwebchannel/qwebchannel.js", false},
                                                  {"ftp://example.org/", false},
                                                  {"about:blank", false},
                                                  {"", false},
                                                  {"http://", false},
                                                  {"example.org/live", false}};
    for (const auto& [url, ok] : cases)
        EXPECT_EQ(TFmNetBoc::allowedUrl(QUrl(QString::fromUtf8(url))), ok) << url;
}

TEST_F(NetBocFixture, TitleButtonsAndTheBrowserPage)
{
    TFmNetBoc room(77, &main, &nb);
    room.ini_NtBocRmInfo(1, QStringLiteral("javascript:alert(1)"), QString());
    EXPECT_EQ(room.get_RoomType(), KQRoomKind::NetBoc);
    EXPECT_EQ(room.get_ChessType(), 1);
    // The chess type picks the caption, and the room number replaces %1% in it. Type 1 uses
    // ROOM_NBCPCC, while the opening message further down uses type 2 and ROOM_NBCPIC.
    EXPECT_EQ(room.get_FrameTitleInfo(), QString(main.LANG_DIC().ROOM_NBCPCC).replace("%1%", "77"));
    room.ini_WebPage_Boc();
    EXPECT_TRUE(room.WB_NetBoc->url().isEmpty()) << "a server address of another scheme is not loaded";
    ASSERT_NE(room.WB_NetBoc->view(), nullptr);
    auto* view = qobject_cast<QWebEngineView*>(room.WB_NetBoc->view()->widget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->page()->webChannel(), nullptr) << "no bridge into the program";
    // Qt WebEngine has this attribute on by default, so the page has to switch it off itself.
    EXPECT_FALSE(view->page()->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    EXPECT_FALSE(view->page()->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    room.set_RoomMsg(QStringLiteral("Final"));
    EXPECT_TRUE(room.get_FrameTitleInfo().endsWith(QStringLiteral(" 【 Final 】")));
    // The room is never shown in this test, so isVisible() would be false for managers too.
    // isHidden() tells whether the panel itself was hidden.
    EXPECT_TRUE(room.findChild<QWidget*>(QStringLiteral("Panel_Mng"))->isHidden()) << "ordinary users";

    // The type string is changed before a second room is built, and the panel is checked on that
    // new room. The first room is not expected to follow the change.
    nb.own.user_typestr = QStringLiteral("000011000000");
    TFmNetBoc managed(77, &main, &nb);
    EXPECT_FALSE(managed.findChild<QWidget*>(QStringLiteral("Panel_Mng"))->isHidden());
}

TEST_F(NetBocFixture, EditingDeletingAndLeaving)
{
    TFmNetBoc room(77, &main, &nb);
    room.ini_NtBocRmInfo(0, QStringLiteral("https://example.org/"), QStringLiteral("old\nline"));
    QString shown;
    // Takes the place of running the dialog, so the test does not block on a modal window. It
    // notes the text offered for editing and returns 0, the value of QDialog::Rejected.
    room.run_Editor = [&](TDlgMsgInput& d) {
        shown = d.RchEdit_Msg->toPlainText();
        return 0;
    };
    room.edit_Message();
    EXPECT_EQ(shown, QStringLiteral("old\nline"));
    EXPECT_TRUE(nb.sent.isEmpty()) << "cancelling sends nothing";
    // Presses the real OK button, so the result returned is the one the dialog sets itself.
    room.run_Editor = [](TDlgMsgInput& d) {
        d.RchEdit_Msg->setPlainText(QStringLiteral("new\ntext"));
        d.Btn_OK->click();
        return d.result();
    };
    room.edit_Message();
    room.delete_Room();
    // Editing sends 2062 with the room number and the text, its line break turned into CR LF.
    // Deleting sends 2061 with the number alone. The cancelled edit has left nothing ahead of
    // them.
    EXPECT_EQ(nb.sent, (QList<std::pair<qint32, QStringList>>{{2062, {"77", "new\r\ntext"}}, {2061, {"77"}}}));
    EXPECT_EQ(room.rm_msg, QStringLiteral("old\nline")) << "the message changes when the hall says so";
    nb.fullScreen = true;
    room.exit_Room();
    EXPECT_FALSE(nb.fullScreen);
    ASSERT_EQ(main.posted.size(), 1);
    EXPECT_TRUE(main.posted[0].tellServer);
}

TEST_F(NetBocFixture, OpeningMessageNeedsARoomTheHallLists)
{
    TKQNetBocRoute route(&main, &nb);
    // The hall lists room 77 alone, so the message for 78 must not open a tab.
    route.doRec_CrtNetBocRm(78, 0, QStringLiteral("http://example.org/"), QString());
    EXPECT_TRUE(nb.tabs.empty());
    route.doRec_CrtNetBocRm(77, 2, QStringLiteral("http://example.org/"), QStringLiteral("m"));
    ASSERT_EQ(nb.tabs.size(), 1u);
    EXPECT_EQ(nb.captions[0].first, QString(main.LANG_DIC().ROOM_NBCPIC).replace("%1%", "77"));
    EXPECT_EQ(nb.captions[0].second, 2);
    auto* room = static_cast<TFmNetBoc*>(nb.tabs[0].get());
    EXPECT_EQ(room->get_NetBocUrl(), QStringLiteral("http://example.org/"));
    const QUrl want(QStringLiteral("http://example.org/"));
    // The page address is set some time after the room opens, so this polls with the event loop
    // running, for at most 200 x 50 ms = 10 seconds, and leaves as soon as the address matches.
    for (int i = 0; i < 200 && room->WB_NetBoc->requestedUrl() != want; ++i)
        QTest::qWait(50);
    EXPECT_EQ(room->WB_NetBoc->requestedUrl(), want) << "the page loads the server's address";
}

TEST_F(NetBocFixture, Renders)
{
    // Gives the user the management panel, so that it is in the picture.
    nb.own.user_typestr = QStringLiteral("000011000000");
    TFmNetBoc room(77, &main, &nb);
    room.resize(900, 600);
    room.show();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(room, QStringLiteral("boc/netboc.png")));
    TDlgMsgInput dlg(&main);
    dlg.set_OriMsg(QStringLiteral("Today's final, live from the hall"));
    dlg.show();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(dlg, QStringLiteral("boc/netboc_msg.png")));
}

} // namespace
