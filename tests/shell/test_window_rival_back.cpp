// A rival who had lost the connection comes back to a game of the own user: the main
// window comes to the front when another window was the active one, in the play room of
// each game.
#include "KQPlayRoomsInWindow.h"

#include <QWidget>

namespace {

using namespace KQPlayRooms;

class RivalBackWindowTest : public TKQPlayRoomsFixture
{
protected:
    void SetUp() override
    {
        TKQPlayRoomsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        form->resize(1000, 700);
        form->show();
    }
};

} // namespace

TEST_F(RivalBackWindowTest, TheWindowComesToTheFrontWhenTheRivalIsBack)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.resize(300, 200);
    other.show();
    qint32 rmid = 80;
    for (const TGameCase& c : kGames) {
        SCOPED_TRACE(c.name);
        TKQGoFrameInterface* room = c.open(*form, ++rmid, true);
        ASSERT_TRUE(room);
        other.raise();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        ASSERT_FALSE(form->isActiveWindow());
        c.rivalAwayAndBack(room);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }, 3000)) << "the window stays behind";
    }
}
