// The main window's tabs, window messages, menus and looks.
#include "CKQShellFixture.h"
#include "resources/CKQGOLangDic.h"
#include "support/KQStandInFrame.h"
#include "platform/CKQSingleInstance.h"
#include "shell/window/CKQPlashForm.h"
#include "support/KQShot.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A room that records what reaches it.
class TRoom : public TKQStandInFrame
{
public:
    explicit TRoom(qint32 rmid) : TKQStandInFrame(rmid) { KQTestBoard(this); }
    KQRoomKind get_RoomType() const override { return KQRoomKind::Play; }
    // The window appends this text to its title, which lets a test see which room is in front.
    QString get_FrameTitleInfo() const override { return QStringLiteral("Room %1").arg(get_RoomNum()); }
    // Coordinates and colour are kept together in call order, so one comparison shows both that a
    // message arrived and that its values were not swapped.
    void game_goStone(qint32 x, qint32 y, qint32 col) override { stones.append({x, y, col}); }
    void game_goMark(qint32 x, qint32 y, qint32 mark) override { marks.append({x, y, mark}); }
    QList<std::array<qint32, 3>> stones, marks;
};

class WindowTest : public TKQShellFixture
{
protected:
    // The base fixture has to be ready before the form is created. Each test gets a form of its
    // own.
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        createForm();
    }
    // The window with an open menu drawn at its place over it.
    QImage grabWithMenu(QMenu* menu, const QPoint& at)
    {
        // A menu is a window of its own and does not appear in the form's grab, so it is grabbed
        // separately and painted on at the same point.
        QImage img = form->grab().toImage();
        // popup returns at once, where exec would block until the menu closed. The point is in the
        // form's coordinates and must be mapped to the screen.
        menu->popup(form->mapToGlobal(at));
        QTest::qWait(100);
        QPainter p(&img);
        p.drawPixmap(at, menu->grab());
        // The painter must let go of the image before it is returned.
        p.end();
        menu->hide();
        return img;
    }
};
} // namespace

TEST_F(WindowTest, RoomNumbersTravelWholeInWindowMessages)
{
    // 70000 does not fit into 16 bits: its low half is 4464, the number given to this room. Were
    // the number cut on its way, the stone and the mark would land here instead of in room 70000.
    auto* low = new TRoom(70000 & 0xFFFF);
    auto* high = new TRoom(70000);
    form->add_RoomTab(low, QStringLiteral("low"), KQUnread());
    form->add_RoomTab(high, QStringLiteral("high"), KQUnread());
    form->post_GoStone(70000, 3, 4, 1);
    form->post_GoMark(70000, 5, 6, 'A');
    // Delivers the messages posted to the form now, without running an event loop.
    QCoreApplication::sendPostedEvents(form.get());
    ASSERT_EQ(high->stones.size(), 1);
    EXPECT_EQ(high->stones[0], (std::array<qint32, 3>{3, 4, 1}));
    ASSERT_EQ(high->marks.size(), 1);
    EXPECT_EQ(high->marks[0], (std::array<qint32, 3>{5, 6, 'A'}));
    EXPECT_TRUE(low->stones.isEmpty());
    EXPECT_TRUE(low->marks.isEmpty());
}

TEST_F(WindowTest, RoomsCloseLaterThroughPostedMessages)
{
    // A QPointer turns null when its object is destroyed, so these show whether a room still
    // exists without touching freed memory.
    QPointer<TRoom> a = new TRoom(5);
    QPointer<TRoom> b = new TRoom(6);
    form->add_RoomTab(a, QStringLiteral("5"), KQUnread());
    form->add_RoomTab(b, QStringLiteral("6"), KQUnread());
    EXPECT_EQ(form->get_AllRoomFrame().size(), 2);
    // Posting just queues the request. A room can thus ask for its own closing and still finish
    // the code it is running, as it is not destroyed beneath it.
    form->post_CloseRoom(5, false);
    form->post_CloseRoom(99, false); // no such room: nothing
    EXPECT_TRUE(a);                  // not inside the caller
    QCoreApplication::sendPostedEvents(form.get());
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(form->get_RoomFrame(6, nullptr), b.data());
    EXPECT_EQ(form->get_RoomFrame(5, nullptr), nullptr);
    // Two fixed pages come before the rooms. With room 5 gone, room 6 has moved up to index 2.
    form->PageControl_Main()->setCurrentIndex(2);
    EXPECT_EQ(form->get_NowPageRmNum(), 6);
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("Room 6")));
    form->PageControl_Main()->setCurrentIndex(1);
    // Page 1 is no room, so a negative value stands in place of a room number.
    EXPECT_EQ(form->get_NowPageRmNum(), -2);
    EXPECT_EQ(form->USBE_PAGE_DFTIDX, 1);
}

TEST_F(WindowTest, UserMenuShowsTheManagerItemsOnlyToManagers)
{
    QMenu* menu = form->PopMenu_User;
    // Looks an item up by object name. A name that is not in the menu also gives false.
    const auto visible = [menu](const char* name) {
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name))
                return a->isVisible();
        return false;
    };
    // Calls the handler that prepares the menu directly, so the items' visibility is set without
    // opening it.
    form->PopMenu_UserPopup();
    EXPECT_TRUE(visible("MenuUs_PlayApply"));
    EXPECT_TRUE(visible("MenuUs_TrsMoney"));
    EXPECT_FALSE(visible("MenuUsMNG_FT"));
    EXPECT_TRUE(visible("MenuUs_Usinfo"));
}

// The splash shows the same picture whether its board was drawn ahead, at the window's
// pixel ratio or at another one (then drawn again in place), or drawn as it is painted.
TEST(Splash, TheBoardDrawnAheadShowsAsTheBoardDrawnInPlace)
{
    TKQPlashForm inPlace;
    const QImage want = inPlace.grab().toImage();
    ASSERT_FALSE(want.isNull());
    // The picture to compare with was drawn at this ratio. The loop then tries a board drawn ahead
    // at the same ratio, and one at twice that ratio which does not fit the window.
    const qreal own = inPlace.devicePixelRatioF();
    for (const qreal ahead : {own, own * 2}) {
        TKQPlashForm splash(nullptr, TKQPlashForm::drawAhead(ahead));
        // Drawing the board ahead does not count as painting. The grab below is the first real
        // paint and turns the flag on.
        EXPECT_FALSE(splash.painted());
        EXPECT_EQ(splash.grab().toImage(), want) << "drawn ahead at " << ahead;
        EXPECT_TRUE(splash.painted());
    }
}

TEST_F(WindowTest, RenderLoginHallRoomAndMenus)
{
    TKQPlashForm splash;
    splash.show();
    // show returns before the window is on screen, so the picture has to wait until it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    ASSERT_TRUE(kqShotIfAsked(splash, QStringLiteral("shell_splash.png")));
    splash.hide();

    form->resize(1280, 800);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Showing the window may change its size, so the size is set again before the picture is
    // taken.
    form->resize(1280, 800);
    // Lets pending layout and paint events run, so the grab shows the final state.
    QTest::qWait(50);
    ASSERT_TRUE(kqShotIfAsked(*form, QStringLiteral("shell_login.png")));

    // The hall and contest area as the end of the login builds them.
    form->doIni_MainRes();
    form->Show_Hall();
    form->resize(1280, 800);
    QTest::qWait(50);
    ASSERT_TRUE(kqShotIfAsked(*form, QStringLiteral("shell_hall.png")));
    form->add_RoomTab(new TRoom(123), QStringLiteral("Room 123"), KQUnread());
    form->PageControl_Main()->setCurrentIndex(2);
    QTest::qWait(50);
    ASSERT_TRUE(kqShotIfAsked(*form, QStringLiteral("shell_room.png")));

    auto* tools = form->findChild<QToolButton*>(QStringLiteral("Btn_BaseTools_8"));
    ASSERT_TRUE(tools);
    // The button's lower left corner in the form's coordinates, moved 180 to the left so that the
    // menu opens under the button and extends to its left.
    const QPoint at = tools->mapTo(form.get(), QPoint(0, tools->height())) - QPoint(180, 0);
    ASSERT_TRUE(kqShotIfAsked(grabWithMenu(form->PMnu_AssTol, at), QStringLiteral("shell_menu_tools.png")));
    // The menu acts on the user named in this record, so it is filled in before the menu opens.
    form->UsOpeMenu_rec.OPE_USERID = QStringLiteral("bob");
    ASSERT_TRUE(
        kqShotIfAsked(grabWithMenu(form->PopMenu_User, QPoint(400, 200)), QStringLiteral("shell_menu_user.png")));
}

// The tool buttons beside the pages: each caption of two lines stands whole under its
// picture ("Lesson recordings" kept its descenders only where the button was tall enough).
TEST_F(WindowTest, TheToolButtonsHoldTheirWholeCaptions)
{
    form->doIni_MainRes();
    // Counts the buttons examined. Without it the test would also pass if the search found none.
    int checked = 0;
    for (QToolButton* b : form->findChildren<QToolButton*>()) {
        if (!b->objectName().startsWith(QLatin1String("Btn_BaseTools_")) || b->text().isEmpty())
            continue;
        ++checked;
        // The size hint is the height Qt needs for picture and caption together; a lower button
        // would cut off the text.
        EXPECT_GE(b->height(), b->sizeHint().height())
            << b->objectName().toStdString() << " " << b->text().toStdString();
    }
    EXPECT_EQ(checked, 10);
}

namespace {
// A room whose stone handler fails.
class TFailingRoom : public TKQStandInFrame
{
public:
    using TKQStandInFrame::TKQStandInFrame;
    KQRoomKind get_RoomType() const override { return KQRoomKind::None; }
    // Throws on each stone, while the mark handler below works normally, so a test can tell a
    // failed message from a broken queue.
    void game_goStone(qint32, qint32, qint32) override { throw std::runtime_error("board broke"); }
    void game_goMark(qint32 x, qint32, qint32) override { marks.append(x); }
    QList<qint32> marks;
};
} // namespace

TEST_F(WindowTest, AFailingRoomHandlerStaysInsideItsMessage)
{
    auto* room = new TFailingRoom(8);
    form->add_RoomTab(room, QStringLiteral("8"), KQUnread());
    // Messages are delivered in the order they were posted, so the failing stone comes before the
    // mark.
    form->post_GoStone(8, 1, 2, 1);
    form->post_GoMark(8, 3, 4, 'B');
    // Qt does not support exceptions leaving an event handler, so the form must catch them for
    // each message. The mark that arrives afterwards, with x = 3, shows that the rest of the queue
    // was still handled.
    EXPECT_NO_THROW(QCoreApplication::sendPostedEvents(form.get()));
    EXPECT_EQ(room->marks, QList<qint32>{3});
}

TEST_F(WindowTest, TerminatingReleasesTheSingleInstanceLockFirst)
{
    // The process id keeps test runs on the same machine from competing for one lock.
    const QString name = QStringLiteral("KQShellTerm-") + QString::number(QCoreApplication::applicationPid());
    TKQSingleInstance lock(name, QStringLiteral("TZRMForm"));
    ASSERT_TRUE(lock.tryAcquire());
    TZRMForm::TSetup setup;
    setup.programDir = m_dir.path() + QLatin1Char('/');
    setup.fetchRouteHint = false;
    setup.showSplash = false;
    setup.instance = &lock;
    // Answers each question with 1 straight away, so closing does not wait for a person.
    setup.askUser = [](int, const QString&) { return 1; };
    // The new form is built before the assignment destroys the one made in SetUp, so for a moment
    // both exist.
    form = std::make_unique<TZRMForm>(setup);
    form->show();
    EXPECT_TRUE(form->close());
    // The first lock object is still alive here, so a second one can acquire the name only if
    // closing the window released it.
    TKQSingleInstance next(name, QStringLiteral("TZRMForm"));
    EXPECT_TRUE(next.tryAcquire());
}

// The keep-password box of the real login frame on a machine without a session bus:
// it starts unticked, and ticking it tells the user why the password cannot be kept.
TEST_F(WindowTest, WithoutAKeyringTheKeepPasswordBoxSaysWhyItIsOff)
{
    // With a session bus present a keyring might answer, and the expectations below would not
    // hold.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "this session has a bus";
    QCheckBox* box = form->frame_login()->CheckBox_SavePwd;
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    // A disabled box cannot be ticked, so the reason is given in its tooltip.
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("No keyring"))) << box->toolTip().toStdString();
}
