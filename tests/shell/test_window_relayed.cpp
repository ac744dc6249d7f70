// The relayed-game consoles of both chess games in the real main window against the local
// server: a manager's request from the hall opens a console on a tab of its own, the
// information is accepted, the game starts, a move is entered and the console is left
// keeping the room; a user who is no manager gets no console.
#include "CKQShellFixture.h"

#include "ccroom/relayed/CKQCCVRGmMng.h"
#include "ccroom/relayed/CKQFrameCCHSVRGMRm.h"
#include "icroom/relayed/CKQFrameICHSVRGMRm.h"
#include "icroom/relayed/CKQICVRGmMng.h"
#include "kqserver/CKQLocalServer.h"
#include "shell/links/CKQChessRelayLink.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class RelayedWindowTest : public TKQShellFixture
{
protected:
    void start(const QString& account)
    {
        TKQLocalServerOptions options;
        options.gamePort = 0;
        options.udpPort = 0;
        options.contestManagers = {QStringLiteral("boss")};
        local = std::make_unique<TKQLocalServer>(options);
        local->setLog([](const QString& l) {
            if (qEnvironmentVariableIsSet("KQ_RELAY_LOG"))
                qInfo("%s", qPrintable(l));
        });
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        createForm();
        logInLocal(*local, account);
        form->show();
    }
    void TearDown() override { form.reset(); }
    template <class Room>
    Room* openedRoom(int tabs)
    {
        if (!QTest::qWaitFor([&] { return form->PageControl_Main()->count() == tabs + 1; }, 5000))
            return nullptr;
        QWidget* tab = form->PageControl_Main()->widget(tabs);
        return tab ? tab->findChild<Room*>() : nullptr;
    }
    // The operator's steps up to the first move, then leaving with the room kept.
    template <class Room>
    void operate(Room* room, QPoint src, QPoint dst, const std::function<void(Room*, QPoint, QPoint)>& move)
    {
        ASSERT_TRUE(room);
        EXPECT_EQ(form->PageControl_Main()->currentWidget()->findChild<Room*>(), room) << "the console's tab is shown";
        const auto type = [room](const char* name, const char* text) {
            room->template findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
        };
        type("Edit_GMName", "Final");
        type(room->get_ChessType() == 1 ? "Edit_RDName" : "Edit_WTName", "First");
        type(room->get_ChessType() == 1 ? "Edit_RDLevel" : "Edit_WTLevel", "1");
        type("Edit_BkName", "Second");
        type("Edit_BKLevel", "2");
        type("Edit_LmtTime", "10");
        QTest::mouseClick(room->template findChild<QPushButton*>("Btn_SureGmInfo"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return room->Is_SDGMInfo; }, 5000));
        QTest::mouseClick(room->template findChild<QPushButton*>("Btn_GmStart"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return room->GM_Mode == 2; }, 5000));
        EXPECT_EQ(room->clockFst.tm, 600);
        move(room, src, dst);
        EXPECT_EQ(room->manager()->get_NowStoneIndex(), 1);
        const qint32 rmid = room->get_RoomNum();
        // Leaving from full screen brings the window back out of it.
        form->opt_FullScreen();
        ASSERT_TRUE(form->is_FullScreen());
        room->template findChild<QAction*>("Mnu_ExtMtnRm")->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->get_RoomFrame(rmid, nullptr); }, 5000));
        EXPECT_FALSE(form->is_FullScreen());
    }

    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(RelayedWindowTest, AManagerOperatesAConsoleOfEachChessGame)
{
    start(QStringLiteral("boss"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(form->ChessRelay());
    const int tabs = form->PageControl_Main()->count();
    // The hall's room-creation dialog sends this for a virtual game.
    form->dispatcher().do_SendTrs(KQTrs::TKQAct_CCCrtVRGmRm, {QStringLiteral("Relay"), QString()});
    operate<TFrameCCHSVRGMRm>(openedRoom<TFrameCCHSVRGMRm>(tabs), QPoint(7, 7), QPoint(4, 7),
                              [](TFrameCCHSVRGMRm* r, QPoint a, QPoint b) {
                                  r->manager()->click_BoardPoint(a);
                                  r->manager()->click_BoardPoint(b);
                              });
    ASSERT_FALSE(HasFatalFailure());
    form->dispatcher().do_SendTrs(KQTrs::TKQAct_ICCrtVRGmRm, {QStringLiteral("Relay"), QString()});
    operate<TFrameICHSVRGMRm>(openedRoom<TFrameICHSVRGMRm>(tabs), QPoint(4, 6), QPoint(4, 4),
                              [](TFrameICHSVRGMRm* r, QPoint a, QPoint b) {
                                  r->manager()->click_BoardSquare(a);
                                  r->manager()->click_BoardSquare(b);
                              });
}

TEST_F(RelayedWindowTest, NoConsoleForAUserWhoIsNoManager)
{
    start(QStringLiteral("carol"));
    ASSERT_FALSE(HasFatalFailure());
    const int tabs = form->PageControl_Main()->count();
    form->dispatcher().do_SendTrs(KQTrs::TKQAct_CCCrtVRGmRm, {QStringLiteral("Relay"), QString()});
    QTest::qWait(300);
    EXPECT_EQ(form->PageControl_Main()->count(), tabs);
}

} // namespace
