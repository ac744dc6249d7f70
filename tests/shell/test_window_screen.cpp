// The room tabs' images and their closing by the user, and the main window's
// full-screen mode as the rooms switch it.
#include "support/KQStandInFrame.h"
#include "CKQShellFixture.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"
#include "shell/window/CKQRoomTabs.h"
#include "support/KQShot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TEST(RoomTabs, ImageByRoomKind)
{
    struct Case
    {
        const char* name;
        KQRoomKind roomType;
        qint32 chessType;
        int image;
    };
    using K = KQRoomKind;
    const Case cases[] = {
        {"Go play room", K::Play, 0, 0},  {"Chinese-chess room", K::Contest, 1, 1},
        {"chess room", K::Play, 2, 2},    {"lottery room", K::Lottery, 0, 8},
        {"reward room", K::Reward, 0, 9}, {"web broadcast of chess", K::NetBoc, 2, 2},
        {"unknown game", K::Play, 7, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KQRoomTabImageIndex(c.roomType, c.chessType), c.image) << c.name;
}

namespace {
// A room that leaves as its leave button does: it asks first (when told to) and then
// has its tab closed through the main window.
class TLeavingRoom : public TKQStandInFrame, public IKQRoomOwnerCtrl
{
public:
    TLeavingRoom(qint32 rmid, qint32 chess, TKQRoomHost& host) : TKQStandInFrame(rmid), m_host(host), m_chess(chess)
    {
        KQTestBoard(this);
    }
    KQRoomKind get_RoomType() const override { return KQRoomKind::Play; }
    qint32 get_ChessType() const override { return m_chess; }
    QString get_FrameTitleInfo() const override { return QStringLiteral("Room %1").arg(get_RoomNum()); }
    void exit_Room() override
    {
        ++exits;
        if (stay)
            return;
        m_host.post_CloseRoom(get_RoomNum(), true);
    }
    void set_CanChat(bool) override {}
    int exits = 0;
    bool stay = false;

private:
    TKQRoomHost& m_host;
    qint32 m_chess;
};

class ScreenWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        createForm();
        form->resize(1280, 800);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->doIni_MainRes();
        form->Show_Hall();
        form->resize(1280, 800);
        QTest::qWait(50);
    }
    QTabWidget* pages() const { return form->PageControl_Main(); }
    QTabBar* tabs() const { return pages()->tabBar(); }
    TLeavingRoom* addRoom(qint32 rmid, qint32 chess = 0)
    {
        auto* room = new TLeavingRoom(rmid, chess, *form);
        auto delivery = KQUnread();
        delivery->onLeave = [room] { room->exit_Room(); };
        form->add_RoomTab(room, QStringLiteral("Room %1").arg(rmid), std::move(delivery));
        return room;
    }
    // Where w lies in the window.
    QRect inWindow(const QWidget* w) const { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); }
};
} // namespace

TEST_F(ScreenWindowTest, RoomTabsShowTheirGameAndCloseAsTheRoomLeaves)
{
    const QList<QImage>& icons = form->RES_MIX()->SMenuIconList;
    ASSERT_GT(icons.size(), 2);
    addRoom(21, 0);
    QPointer<TLeavingRoom> chess = addRoom(22, 2);
    const int go = pages()->count() - 2;
    EXPECT_EQ(pages()->tabIcon(go).pixmap(icons[0].size()).toImage().convertToFormat(QImage::Format_ARGB32),
              icons[0].convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(pages()->tabIcon(go + 1).pixmap(icons[2].size()).toImage().convertToFormat(QImage::Format_ARGB32),
              icons[2].convertToFormat(QImage::Format_ARGB32));

    // The hall and the contest area cannot be closed; every room tab can.
    EXPECT_EQ(tabs()->tabButton(0, QTabBar::RightSide), nullptr);
    EXPECT_EQ(tabs()->tabButton(1, QTabBar::RightSide), nullptr);
    ASSERT_TRUE(tabs()->tabButton(go, QTabBar::RightSide));
    ASSERT_TRUE(tabs()->tabButton(go + 1, QTabBar::RightSide));
    pages()->setCurrentIndex(go + 1);
    QTest::qWait(50);
    ASSERT_TRUE(kqShotIfAsked(*form, QStringLiteral("shell_room_tabs.png")));

    // A room that stays (its question answered no) keeps its tab.
    chess->stay = true;
    emit pages()->tabCloseRequested(go + 1);
    QCoreApplication::sendPostedEvents(form.get());
    EXPECT_EQ(chess->exits, 1);
    EXPECT_EQ(form->get_RoomFrame(22, nullptr), chess.data());

    // Closing the tab leaves the room: the room's own leave closes its tab later.
    chess->stay = false;
    QTest::mouseClick(tabs()->tabButton(go + 1, QTabBar::RightSide), Qt::LeftButton);
    EXPECT_TRUE(chess);
    QCoreApplication::sendPostedEvents(form.get());
    EXPECT_FALSE(chess);
    EXPECT_EQ(form->get_RoomFrame(22, nullptr), nullptr);
    EXPECT_NE(form->get_RoomFrame(21, nullptr), nullptr);

    // A close request for the hall does nothing.
    emit pages()->tabCloseRequested(0);
    EXPECT_EQ(pages()->widget(0)->objectName(), QStringLiteral("TabSheet_Hall"));
}

TEST_F(ScreenWindowTest, FullScreenPushesTitleToolsAndTabsOutOfSight)
{
    TLeavingRoom* room = addRoom(31);
    pages()->setCurrentIndex(pages()->count() - 1);
    QTest::qWait(50);
    const QRect normalRoom = inWindow(room);

    form->opt_FullScreen();
    QTest::qWait(50);
    ASSERT_TRUE(form->is_FullScreen());
    EXPECT_TRUE(form->is_Maximized());
    EXPECT_TRUE(form->Panel_SPF_TitlBase->isHidden());
    const QRect window = form->rect();
    EXPECT_GE(inWindow(tabs()).top(), window.bottom()) << "the tab strip lies below the window";
    EXPECT_GE(inWindow(form->findChild<QWidget*>("Panel_RightTools")).left(), window.right())
        << "the right tool bar lies right of the window";
    const QRect full = inWindow(room);
    EXPECT_EQ(full.topLeft(), QPoint(0, 0));
    EXPECT_GE(full.width(), window.width() - 2);
    EXPECT_GT(full.height(), normalRoom.height());
    ASSERT_TRUE(kqShotIfAsked(*form, QStringLiteral("shell_full_screen.png")));

    // A resize keeps the mode's layout.
    form->resize(1100, 700);
    QTest::qWait(50);
    EXPECT_TRUE(form->Panel_SPF_TitlBase->isHidden());
    EXPECT_EQ(inWindow(room).topLeft(), QPoint(0, 0));

    form->opt_FullScreen();
    QTest::qWait(50);
    EXPECT_FALSE(form->is_FullScreen());
    EXPECT_FALSE(form->Panel_SPF_TitlBase->isHidden());
    EXPECT_LT(inWindow(tabs()).bottom(), form->height());
    EXPECT_GT(inWindow(room).top(), 0);
}

TEST_F(ScreenWindowTest, FullScreenEndsWhenTheUserGoesToAnotherRoomOrTheRoomCloses)
{
    addRoom(41);
    QPointer<TLeavingRoom> other = addRoom(42);
    pages()->setCurrentIndex(pages()->count() - 1);

    // Entering a room (here one already open, which only comes to the front) leaves it.
    form->opt_FullScreen();
    form->dotrs_AppComInRoom(41);
    EXPECT_FALSE(form->is_FullScreen());
    EXPECT_EQ(form->get_NowPageRmNum(), 41);
    EXPECT_FALSE(form->Panel_SPF_TitlBase->isHidden());
    pages()->setCurrentIndex(pages()->count() - 1);

    // A refused entry does not.
    form->session().FbdRm_EnterList.append(77);
    form->opt_FullScreen();
    form->dotrs_AppComInRoom(77);
    EXPECT_TRUE(form->is_FullScreen());

    // Another room's tab closing keeps the mode; the shown room closed by the server
    // would leave the window without its title bar and tab strip: the mode ends with it.
    form->post_CloseRoom(41, false);
    QCoreApplication::sendPostedEvents(form.get());
    EXPECT_TRUE(form->is_FullScreen());
    form->post_CloseRoom(42, false);
    QCoreApplication::sendPostedEvents(form.get());
    EXPECT_FALSE(other);
    EXPECT_FALSE(form->is_FullScreen());
    EXPECT_FALSE(form->Panel_SPF_TitlBase->isHidden());
    EXPECT_LT(inWindow(tabs()).bottom(), form->height());
}

// Enter in a room's chat line sends the line and nothing else: the main window is a
// dialog, and without care Enter also pressed the room's first button (full screen).
TEST_F(ScreenWindowTest, EnterInARoomsChatLineOnlySendsTheLine)
{
    TLeavingRoom* room = addRoom(51);
    auto* full = new QPushButton(QStringLiteral("\u25a1"), room);
    QObject::connect(full, &QPushButton::clicked, form.get(), [this] { form->opt_FullScreen(); });
    auto* chat = new QLineEdit(room);
    int sent = 0;
    QObject::connect(chat, &QLineEdit::returnPressed, chat, [&sent] { ++sent; });
    auto* v = new QVBoxLayout(room);
    v->addWidget(full);
    v->addWidget(chat);
    pages()->setCurrentIndex(pages()->count() - 1);
    QTest::qWait(50);
    chat->setFocus();
    QTest::keyClicks(chat, QStringLiteral("hello"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(chat, key);
        EXPECT_FALSE(form->is_FullScreen()) << key;
    }
    EXPECT_EQ(sent, 2);
}
