// Watching in the real main window against the local server: entering a room whose game
// is under way opens a watch room on a tab of its own, with the moves so far on the board
// and the players shown.
#include "CKQShellFixture.h"

#include "goroom/CKQFramePlayGoRoom.h"
#include "kqserver/CKQLocalServer.h"
#include "resources/CKQGOLangDic.h"

#include <QTabWidget>

namespace {

class WatchWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        TKQLocalServerOptions options;
        options.gamePort = 0;
        options.udpPort = 0;
        local = std::make_unique<TKQLocalServer>(options);
        local->setLog([](const QString&) {});
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        fillProgramDir(dir.path());
        TZRMForm::TSetup setup;
        setup.programDir = dir.path() + QLatin1Char('/');
        setup.fetchRouteHint = false;
        setup.showSplash = false;
        setup.askUser = [](int, const QString&) { return 1; };
        form = std::make_unique<TZRMForm>(setup);
        ASSERT_TRUE(form->createdOk());
        auto& route = form->SERVLIST_DIC()->Server_List[0]->Server_Rount[0];
        route.SRount_IP = QStringLiteral("127.0.0.1");
        route.SRount_PORT = local->gamePort();
        route.SRount_UdpPt = local->udpPort();
        TFrameLogin* login = form->frame_login();
        login->ComboBox_ServList->setCurrentIndex(0);
        login->RdNt_1->setChecked(true);
        login->Edit_UserID->setText(QStringLiteral("carol"));
        login->Edit_UserPWD->setText(QStringLiteral("secret"));
        QTest::mouseClick(login->Btn_Login, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->is_AtLoginPanel() && form->hall(); }, 5000));
        form->resize(1400, 900);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        local.reset();
        TKQShellFixture::TearDown();
    }
    // The sample room whose game is under way.
    qint32 runningRoom() const
    {
        for (const TKQLocalRoom& r : local->hall().rooms)
            if (r.status == KQRoomStatus::Playing)
                return r.num;
        return -1;
    }
    TFramePlayGoRoom* watchRoom() const
    {
        for (TKQGoFrameInterface* f : form->get_AllRoomFrame())
            if (auto* r = dynamic_cast<TFramePlayGoRoom*>(f); r && r->get_RoomType() == 3)
                return r;
        return nullptr;
    }

    QTemporaryDir dir;
    std::unique_ptr<TKQLocalServer> local;
    std::unique_ptr<TZRMForm> form;
};

TEST_F(WatchWindowTest, EnteringARunningGameOpensAWatchRoomWithItsMoves)
{
    ASSERT_FALSE(HasFatalFailure());
    const qint32 rm = runningRoom();
    ASSERT_GT(rm, 0);
    // The hall lists the room once its list has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->hall()->get_RoomInfo_InAll(rm) != nullptr; }, 5000));
    form->dispatcher().do_SendTrs(KQTrs::TKQGONTAct_RMEnterRM, {QString::number(rm), QString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchRoom() != nullptr; }, 5000));
    TFramePlayGoRoom* room = watchRoom();
    EXPECT_EQ(room->get_RoomNum(), rm);
    EXPECT_TRUE(room->is_LkOnInGming());
    // The five moves of the game so far, replayed without a sound.
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 5);
    const TKQGOLangDic& l = form->LANG_DIC();
    QTabWidget* pages = form->PageControl_Main();
    EXPECT_EQ(pages->tabText(pages->currentIndex()), QString::number(rm) + l.USPOS_ROOMHD + l.USPOS_RMGM);
    if (const QByteArray shots = qgetenv("KQ_SHOT_DIR"); !shots.isEmpty()) {
        QTest::qWait(300);
        form->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/shell_watch_room.png"));
    }
}

} // namespace
