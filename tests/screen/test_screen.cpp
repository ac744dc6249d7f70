// The logged-in main window as the X server shows it: the hall, a play room and a lesson
// room and the custom-contest console are drawn on the screen (not only by the widgets' own rendering) once the web
// engine has started, and the window goes on repainting what the player types.
#include "CKQLookCheck.h"
#include "CKQScreenCheck.h"
#include "area/custom/CDlgCsmCntManage.h"
#include "beans/CKQGnrlContestBean.h"
#include "controls/CDialogFaceImgs.h"
#include "controls/CDialogSysInfoQuery.h"
#include "goroom/lesson/CKQFrameSchoolRoom.h"
#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "lobby/CFrameHall.h"
#include "CKQScreenFixture.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQCsmLink.h"
#include "e2e/KQE2EPeer.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/contest/CKQCntRoomBase.h"
#include "roomkit/contest/CKQZRCntGuessFst.h"
#include "support/KQLockedKeyring.h"
#include "CKQStacking.h"
#include "support/KQMenuItems.h"
#include "support/KQShot.h"
#include "kqserver/CKQLocalCustom.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTimer>

namespace {

class ScreenTest : public TKQScreenFixture
{};

TEST_F(ScreenTest, HallIsDrawnAndFollowsTyping)
{
    ASSERT_FALSE(HasFatalFailure());
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    expectDrawn(
        form.get(), QStringLiteral("screen_hall.png"),
        {QStringLiteral("ListView_UsInfo_All"), QStringLiteral("Edt_HallChat"), QStringLiteral("Btn_CreateRoom")});
    // The hall's pane shows its page, not the page of a load that failed.
    auto* boc = form->findChild<TKQWebPane*>(QStringLiteral("WBS_HallBoc"));
    ASSERT_TRUE(boc && boc->pageStarted());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return boc->view()->title() == TKQLocalPages::titleOf(QStringLiteral("/hall")); }, 5000))
        << boc->view()->title().toStdString();
    // The tool bar's captions read whole, and no menu's arrow lies over one.
    QWidget* tools = form->findChild<QWidget*>(QStringLiteral("Panel_RightTools"));
    ASSERT_TRUE(tools);
    const QStringList faults = kqLookFaults(tools);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
    QLineEdit* chat = form->hall()->Edt_HallChat;
    chat->setFocus();
    EXPECT_TRUE(kqScreenFollows(chat, [&] { QTest::keyClicks(chat, QStringLiteral("good evening")); }))
        << "typed text does not reach the screen";
    EXPECT_TRUE(kqScreenFollows(chat, [&] { chat->clear(); }));
}

// The hall's first page makes the window's native window anew (for the composition of the
// pages): the screen keeps showing the window meanwhile, never the black of the screen
// under it, from the login to the pages drawn.
TEST_F(ScreenTest, WindowStaysOnTheScreenAsItsFirstPageStarts)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(form->windowHandle());
    ASSERT_EQ(form->windowHandle()->surfaceType(), QSurface::RasterSurface) << "no page was to come in this window";
    // a grid of points of the window, read from the X server at every turn
    QScreen* screen = QGuiApplication::primaryScreen();
    int turns = 0, blackTurns = 0, mostBlack = 0;
    QTimer sampler;
    sampler.setInterval(0);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const QRect r = form->frameGeometry();
        int black = 0, points = 0;
        for (int i = 1; i < 6; ++i)
            for (int j = 1; j < 6; ++j, ++points) {
                const QRgb p = screen->grabWindow(0, r.x() + r.width() * i / 6, r.y() + r.height() * j / 6, 1, 1)
                                   .toImage()
                                   .pixel(0, 0);
                black += qRed(p) < 8 && qGreen(p) < 8 && qBlue(p) < 8;
            }
        ++turns;
        blackTurns += black * 10 >= points * 8;
        mostBlack = std::max(mostBlack, black);
    });
    sampler.start();
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(kqWaitForWebPages(form.get()));
    sampler.stop();
    EXPECT_EQ(form->windowHandle()->surfaceType(), QSurface::OpenGLSurface);
    EXPECT_GT(turns, 0);
    EXPECT_EQ(blackTurns, 0) << "of " << turns << " turns; at most " << mostBlack << " of 25 points black";
}

TEST_F(ScreenTest, FacePickerIsDrawnOverTheHall)
{
    ASSERT_FALSE(HasFatalFailure());
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(kqWaitForWebPages(form.get()));
    auto* faces = form->hall()->findChild<QAbstractButton*>(QStringLiteral("Btn_ChatImgs"));
    ASSERT_TRUE(faces);
    // the picker runs modal: it is looked at from inside its own loop, then closed
    TDialogFaceImgs* picker = form->DLG_IMGFACES();
    bool looked = false;
    QTimer::singleShot(0, picker, [&] {
        if (QTest::qWaitForWindowExposed(picker))
            expectDrawn(picker, QStringLiteral("screen_face_picker.png"), {}, 1);
        looked = true;
        picker->reject();
    });
    QTimer::singleShot(60000, picker, [picker] { picker->reject(); });
    QTest::mouseClick(faces, Qt::LeftButton);
    EXPECT_TRUE(looked);
}

TEST_F(ScreenTest, PlayRoomIsDrawn)
{
    ASSERT_FALSE(HasFatalFailure());
    logInLocal(*local, QStringLiteral("carol"));
    ASSERT_FALSE(HasFatalFailure());
    qint32 running = -1;
    for (const TKQLocalRoom& r : local->hall().rooms)
        if (r.status == KQRoomStatus::Playing)
            running = r.num;
    ASSERT_GT(running, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->hall()->get_RoomInfo_InAll(running) != nullptr; }, 5000));
    form->hall()->enterRoom(running);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstRoom<TFramePlayGoRoom>() != nullptr; }, 5000));
    expectDrawn(form.get(), QStringLiteral("screen_play_room.png"), {QStringLiteral("ListView_RoomUser")});
}

// The play rooms of both chess games, side by side in their pictures: the board's corner
// buttons and the chat helpers are on the screen in both.
TEST_F(ScreenTest, ChessPlayRoomsAreDrawn)
{
    ASSERT_FALSE(HasFatalFailure());
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    const QStringList shown = {QStringLiteral("ListView_RoomUser"), QStringLiteral("Btn_ChatImgs"),
                               QStringLiteral("Btn_PreChatMsg"), QStringLiteral("Btn_FullScreenP"),
                               QStringLiteral("Btn_ShowTools")};
    KQCChsTrsBean()->dotrs_CChsAppCrtGmRm(QStringLiteral("xiangqi"), false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstRoom<TFrameCCHSPlayRoom>() != nullptr; }, 5000));
    expectDrawn(form.get(), QStringLiteral("screen_cc_play_room.png"), shown);
    firstRoom<TFrameCCHSPlayRoom>()->exit_Room();
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstRoom<TFrameCCHSPlayRoom>() == nullptr; }, 5000));
    KQIChsTrsBean()->dotrs_IChsAppCrtGmRm(QStringLiteral("chess"), false, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstRoom<TFrameICHSPlayRoom>() != nullptr; }, 5000));
    expectDrawn(form.get(), QStringLiteral("screen_ic_play_room.png"), shown);
}

TEST_F(ScreenTest, LessonRoomIsDrawn)
{
    ASSERT_FALSE(HasFatalFailure());
    logInLocal(*local, QStringLiteral("sensei"));
    ASSERT_FALSE(HasFatalFailure());
    form->dispatcher().do_SendTrs(KQTrs::TKQGONTAct_SCLCRTRoom, {"Evening lesson", "1", "0", ""});
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstRoom<TFrameSchoolRoom>() != nullptr; }, 5000));
    expectDrawn(form.get(), QStringLiteral("screen_lesson_room.png"), {QStringLiteral("ListView_RoomUser")});
    // The room's captions read whole, and the arrows of its buttons with a menu ("Set",
    // "Load record", "Board size") keep clear of them.
    auto* room = firstRoom<TFrameSchoolRoom>();
    const QStringList faults = kqLookFaults(room);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
    int menus = 0;
    for (QToolButton* b : room->findChildren<QToolButton*>()) {
        if (!b->menu() || !b->isVisible())
            continue;
        ++menus;
        EXPECT_FALSE(kqArrowOverCaption(b)) << b->objectName().toStdString() << " \"" << b->text().toStdString() << '"';
    }
    EXPECT_GT(menus, 0);
}

// The keyring refuses the password when the login is answered, and the hall opens after
// the notice: the notice is what the screen shows where it stands, above the hall and its
// web pages, not hidden behind the window.
class KeyringScreenTest : public TKQScreenFixture
{
protected:
    void chooseSetup(TZRMForm::TSetup& s) override
    {
        s.askUser = {}; // the window's own boxes
        s.openKeyring = [] { return std::make_unique<TKQLockedKeyring>(); };
    }
};

TEST_F(KeyringScreenTest, RefusalNoticeShowsAboveTheHall)
{
    ASSERT_FALSE(HasFatalFailure());
    // the keep-password box is ticked with a keyring
    ASSERT_TRUE(form->frame_login()->savePassword());
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    QPointer<QWidget> box = form->openNoticeBox();
    ASSERT_TRUE(box);
    ASSERT_TRUE(kqWaitForWebPages(form.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    // the screen as a whole (not the box's own window) where the box stands
    const auto onScreen = [&] {
        const QRect r(box->mapToGlobal(QPoint(0, 0)), box->size());
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    double unlike = 1.0;
    (void)QTest::qWaitFor(
        [&] {
            const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage shown = onScreen();
            unlike = shown.size() == drawn.size() ? kqUnlikeShare(shown, drawn, drawn.rect()) : 1.0;
            return unlike < 0.05;
        },
        10000);
    EXPECT_TRUE(kqShotIfAsked(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                              QStringLiteral("screen_keyring_notice.png")));
    EXPECT_LT(unlike, 0.05) << "the notice is hidden on the screen (" << qRound(unlike * 100) << "% unlike)";
    ASSERT_TRUE(box);
    // Under a window manager: stacked above the hall, and belonging to the main window's
    // window of now, not to the one the login page had (a manager that keeps such a box
    // over its group only by chance puts it under the hall).
    if (!kqStacking().isEmpty()) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return box && kqStackedAbove(box, form.get()).value_or(false); }, 5000));
        ASSERT_TRUE(box);
        EXPECT_EQ(kqTransientFor(box), form->winId());
    }
    static_cast<QDialog*>(box.data())->reject();
}

// The contest game room of each game, as its player sees it once the game has begun: the
// local server's contest game of alice and bob, bob a peer of the test's own.
class ContestScreenTest : public TKQScreenFixture, public ::testing::WithParamInterface<int>
{
protected:
    void chooseOptions(TKQLocalServerOptions& o) override
    {
        o.contest = {QStringLiteral("alice"), QStringLiteral("bob")};
        o.contestGame = GetParam();
        o.contestReady = 1;
    }
};

TEST_P(ContestScreenTest, ContestRoomIsDrawn)
{
    ASSERT_FALSE(HasFatalFailure());
    logInLocal(*local, QStringLiteral("alice"));
    ASSERT_FALSE(HasFatalFailure());
    TKQE2EPeer bob(local->gamePort(), QStringLiteral("bob"));
    ASSERT_TRUE(bob.login());
    // The player answers the guess of who moves first as soon as it is asked (its box is
    // modal: the wait below runs again once it is closed).
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* guess = qobject_cast<TDlgZRCntGuessFst*>(QApplication::activeModalWidget()))
            guess->do_SelOk();
    });
    answer.start(50);
    // The chess games' rooms open in a full-screen window of their own.
    TKQCntRoomBase* room = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* r = top->isVisible() ? top->findChild<TKQCntRoomBase*>() : nullptr)
                    room = r;
            // the game's caption shows, not the one of a game to come
            if (!room || room->Status_CntGm != TKQCntRoomBase::Playing ||
                room->window()->windowTitle().contains(form->LANG_DIC().ZRGM_GMNOTBEGIN))
                return false;
            // the guess of who moves first is over: no box of it left over the room
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top != form.get() && top != room->window())
                    return false;
            return true;
        },
        15000));
    expectDrawn(room->window(), QStringLiteral("screen_contest_room_%1.png").arg(GetParam()), {});
}

INSTANTIATE_TEST_SUITE_P(Games, ContestScreenTest, ::testing::Values(0, 1, 2));

} // namespace

TEST_F(ScreenTest, CustomContestConsoleIsDrawn)
{
    ASSERT_FALSE(HasFatalFailure());
    logInLocal(*local, QStringLiteral("ann"));
    ASSERT_FALSE(HasFatalFailure());
    TKQGnrlContestBean::TCreation c;
    c.cmcname = QStringLiteral("Winter series");
    c.cmctp = 11;
    c.maxct = 3;
    c.cmcnote = QStringLiteral("Saturday evenings");
    c.cmctmruobj.tm_all = 900;
    c.cmctmruobj.tm_scnd = 30;
    c.cmctmruobj.tm_scount = 3;
    c.dbstnms = {QStringLiteral("East"), QStringLiteral("West")};
    form->ContestLink()->bean().dSnd_CmC_AppCrt(c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local->custom().contests().size() == 1; }, 5000));
    QAction* manage = kqMenuItem(form->hall()->csmContestMenu(), "Mn_CsmCt_Mng");
    ASSERT_TRUE(manage);
    manage->trigger();
    TDlgCsmCntManage* dlg = form->CsmLink()->console();
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->isVisible() && dlg->get_NowSelCntCsmObj(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    expectDrawn(dlg, QStringLiteral("screen_csm_console.png"), {QStringLiteral("LstVw_SfCmc")}, 5);
    dlg->sel_LftToolBtn(2);
    expectDrawn(dlg, QStringLiteral("screen_csm_console_funds.png"), {QStringLiteral("Edt_FQ_RwdMny_1")}, 5);
}
