// A room closed with its tab's close button leaves nothing of it behind in the main window:
// its frame, board, lists, chat pane with its web page and bridge, and whatever the window
// made for it are freed, for the play room of each game, its chat page started.
#include "KQPlayRoomsInWindow.h"

#include "controls/CKQWebPane.h"

#include <QApplication>
#include <QTabWidget>

namespace {

using namespace KQPlayRooms;

using RoomReleaseTest = TKQPlayRoomsFixture;

// The objects alive below the application and its windows.
qsizetype objectsAlive()
{
    qsizetype n = QCoreApplication::instance()->findChildren<QObject*>().size();
    for (QWidget* w : QApplication::topLevelWidgets())
        n += 1 + w->findChildren<QObject*>().size();
    return n;
}

} // namespace

TEST_F(RoomReleaseTest, ARoomOfEachGameClosedByItsTabLeavesNoObjectBehind)
{
    form->resize(1280, 800);
    form->show();
    qint32 rmid = 60;
    // Opens a watched room (leaving it asks nothing) on the tab in front, its chat pages
    // started, and closes it as with its tab's close button; whether it went.
    const auto openAndClose = [&](const TGameCase& c) {
        QPointer<TKQGoFrameInterface> room = c.open(*form, ++rmid, false);
        if (!room)
            return false;
        QTabWidget* tabs = form->PageControl_Main();
        tabs->setCurrentIndex(tabs->count() - 1);
        const QList<TKQWebPane*> panes = room->findChildren<TKQWebPane*>();
        EXPECT_FALSE(panes.isEmpty());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return std::all_of(panes.begin(), panes.end(), [](TKQWebPane* p) {
                    return !p->isVisible() || (p->pageStarted() && p->bridgeReady());
                });
            },
            20000));
        form->to_CloseRoomTabByUser(tabs->count() - 1);
        return QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return room.isNull();
            },
            5000);
    };
    // The first room of each game makes what all later rooms share (the pages' profile,
    // the pictures of the boards).
    for (const TGameCase& c : kGames)
        ASSERT_TRUE(openAndClose(c)) << c.name;
    const qsizetype objects = objectsAlive();
    const qsizetype widgets = QApplication::allWidgets().size();
    for (const TGameCase& c : kGames) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openAndClose(c));
        EXPECT_EQ(form->rooms().count(), 0);
        EXPECT_EQ(QApplication::allWidgets().size(), widgets);
        EXPECT_EQ(objectsAlive(), objects);
    }
}
