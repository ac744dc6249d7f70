// The main window against the local server (in this process): log in through the
// login frame, see the hall filled, chat, create a room, log out. The login frame and
// the hall are rendered to PNG when KQ_SHOT_DIR is set.
#include "shell/CKQShellFixture.h"

#include "controls/CDialogFaceImgs.h"
#include "controls/CKQWebPane.h"
#include "kqserver/CKQLocalServer.h"
#include "lobby/CDlgCrtNewRm.h"
#include "lobby/CFrameHall.h"
#include "support/KQMarkupShown.h"
#include "support/KQShot.h"

#include <QPlainTextEdit>
#include <QTreeWidget>

#include <QTextBrowser>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

namespace {
void shot(QWidget* w, const QString& name)
{
    if (kqShotDir().isEmpty())
        return;
    QTest::qWait(1500); // the web panes draw their pages
    EXPECT_TRUE(kqShotIfAsked(*w, name));
}
} // namespace

class LobbyLive : public TKQShellFixture
{
protected:
    void startServer(bool hostile, int users = 40, int rooms = 24)
    {
        TKQLocalServerOptions o;
        o.gamePort = 0;
        o.udpPort = 0;
        o.hostileTexts = hostile;
        o.extraUsers = users;
        o.extraRooms = rooms;
        local = std::make_unique<TKQLocalServer>(o);
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        createForm();
        auto& route = form->SERVLIST_DIC()->Server_List[0]->Server_Rount[0];
        route.SRount_IP = QStringLiteral("127.0.0.1");
        route.SRount_PORT = local->gamePort();
        route.SRount_UdpPt = local->udpPort();
        form->resize(1280, 800);
        form->show();
    }
    void logInAs(const QString& account)
    {
        form->frame_login()->RdNt_1->setChecked(true);
        form->frame_login()->Edit_UserID->setText(QStringLiteral("  ") + account + QStringLiteral(" "));
        form->frame_login()->Edit_UserPWD->setText(QStringLiteral(" secret "));
        shot(form.get(), QStringLiteral("login.png"));
        QTest::mouseClick(form->frame_login()->Btn_Login, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !form->is_AtLoginPanel() && form->hall() && form->PageControl_Main()->isEnabled(); }, 8000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->hall()->roomModel(TKQHallRoomModel::All)->rowCount() > 0; }));
    }
    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(LobbyLive, LogInSeeTheHallChatCreateARoomAndLogOut)
{
    startServer(false);
    logInAs(QStringLiteral("alice"));
    TFrameHall* hall = form->hall();
    // The account went out trimmed, the password as typed.
    EXPECT_EQ(form->USER_INFO()->user_pwd, QStringLiteral(" secret "));
    EXPECT_EQ(form->USER_INFO()->user_id, QStringLiteral("alice"));
    const auto* users = hall->userModel(TKQHallUserModel::All);
    ASSERT_GT(users->rowCount(), 40);
    // The own user heads the list unless a professional outranks it.
    EXPECT_NE(users->rowOf(QStringLiteral("alice")), -1);
    EXPECT_EQ(int(local->hall().rooms.size()),
              hall->roomModel(TKQHallRoomModel::All)->rowCount() + hall->roomModel(TKQHallRoomModel::VR)->rowCount());

    hall->Edt_HallChat->setText(QStringLiteral("hello <b>hall</b>"));
    hall->sendChat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->chatHtml().contains(QStringLiteral("hello")); }));
    EXPECT_TRUE(hall->chatHtml().contains(QStringLiteral("&lt;b&gt;hall")));

    // A face picked in the window's picker, on the page of the packs' first group,
    // lands in the chat input.
    hall->Edt_HallChat->setText(QStringLiteral("look "));
    TDialogFaceImgs* faces = form->DLG_IMGFACES();
    ASSERT_GT(faces->LstBox_ImgTypes->count(), 0);
    QTimer::singleShot(0, faces, [faces] {
        if (!QTest::qWaitFor([faces] { return faces->pane()->bridgeReady(); }, 15000))
            return;
        shot(faces, QStringLiteral("face_picker.png"));
        faces->pane()->runScript(QStringLiteral("document.querySelectorAll('td img')[2].click();"));
    });
    QTimer::singleShot(30000, faces, [faces] { faces->reject(); });
    QTest::mouseClick(hall->Btn_ChatImgs, Qt::LeftButton);
    EXPECT_EQ(hall->Edt_HallChat->text(), QStringLiteral("look ///1102"));
    hall->Edt_HallChat->clear();

    // A game room of our own appears in the hall.
    const int rooms = hall->roomModel(TKQHallRoomModel::All)->rowCount();
    {
        TDlgCrtNewRm dlg;
        dlg.set_ChsType(0, hall->get_AllVRRoom(0));
        dlg.REdt_RmMsg_1->setPlainText(QStringLiteral("Friendly game, all welcome"));
        dlg.show();
        shot(&dlg, QStringLiteral("create_room.png"));
        ASSERT_TRUE(dlg.to_CrtRmOK());
        const auto [trs, params] = dlg.request();
        ASSERT_EQ(form->dispatcher().do_SendTrs(trs, params), TKQSendResult::Sent);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->roomModel(TKQHallRoomModel::All)->rowCount() == rooms + 1; }, 3000));
    QTest::qWait(200);
    shot(form.get(), QStringLiteral("hall.png"));

    // A user's card opens the user information dialog.
    const TKQGoUserInfo* other = users->userAt(users->rowCount() - 1);
    ASSERT_NE(other, nullptr);
    hall->reqUserInfo(other->user_id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hall->userInfoDialog() && hall->userInfoDialog()->isVisible(); }, 3000));
    EXPECT_EQ(hall->userInfoDialog()->ori_usid, other->user_id);
    EXPECT_EQ(hall->userInfoDialog()->LstVw_Scr[0]->topLevelItemCount(), 6);
    shot(hall->userInfoDialog(), QStringLiteral("user_info.png"));

    form->do_TransUsid_ToLogin_AbNormal();
    EXPECT_TRUE(form->is_AtLoginPanel());
    EXPECT_FALSE(form->hall());
    // The account is remembered as it was typed; without a keyring not its password.
    EXPECT_EQ(form->frame_login()->Edit_UserID->text(), QStringLiteral("  alice "));
    EXPECT_TRUE(form->frame_login()->Edit_UserPWD->text().isEmpty());
}

TEST_F(LobbyLive, HostileNamesAndChatStayText)
{
    startServer(true, 0, 0);
    logInAs(QStringLiteral("bob"));
    TFrameHall* hall = form->hall();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hall->chatHtml().isEmpty(); }, 3000));
    const QString html = hall->chatHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("<script")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img src=x")));
    // Every hostile nickname is shown as the text it is.
    const auto* users = hall->userModel(TKQHallUserModel::All);
    bool sawMarkup = false;
    for (int i = 0; i < users->rowCount(); ++i)
        sawMarkup |= users->data(users->index(i, 1), Qt::DisplayRole).toString().contains(QLatin1Char('<'));
    EXPECT_TRUE(sawMarkup);
    // The room message and the user id go into tooltips as text, as does every label.
    const auto* rooms = hall->roomModel(TKQHallRoomModel::All);
    QString roomTip;
    qint32 hostileRoom = 0;
    for (int i = 0; i < rooms->rowCount(); ++i)
        for (int c = 0; c < rooms->columnCount(); ++c)
            if (const QString tip = rooms->data(rooms->index(i, c), Qt::ToolTipRole).toString();
                tip.contains(QStringLiteral("onerror"))) {
                roomTip = tip;
                hostileRoom = rooms->roomAt(i)->room_num;
            }
    EXPECT_TRUE(roomTip.contains(QStringLiteral("&lt;img src=x onerror")));
    EXPECT_FALSE(roomTip.contains(QStringLiteral("<img")));
    EXPECT_EQ(KQMarkupShownAnywhere(), QStringList());
    QTest::qWait(100);
    shot(form.get(), QStringLiteral("hall_hostile.png"));

    // In the room of the user with the hostile nickname, the names stay text too.
    ASSERT_NE(hostileRoom, 0);
    hall->enterRoom(hostileRoom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->get_NowOpenRoomFrame() != nullptr; }, 5000));
    QTest::qWait(300);
    bool nickShown = false;
    for (const QTreeWidget* t : form->findChildren<QTreeWidget*>())
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            nickShown |= t->isVisible() && t->topLevelItem(i)->text(0).contains(QStringLiteral("<b>Bold</b>"));
    EXPECT_TRUE(nickShown);
    EXPECT_EQ(KQMarkupShownAnywhere(), QStringList());
    shot(form.get(), QStringLiteral("room_hostile.png"));
}
