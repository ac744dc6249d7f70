// The end-of-game animation of the real main window: a game that ends in a play room of
// each game plays its animation in the window's overlay at the window's right edge, only
// with the user's animation setting on.
#include "KQPlayRoomsInWindow.h"

#include "controls/CDialogFlashCtrl.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "support/KQShot.h"
#include "support/KQShot.h"

#include <QMovie>

namespace {

using namespace KQPlayRooms;

class FlashWindowTest : public TKQPlayRoomsFixture
{
protected:
    void SetUp() override
    {
        TKQPlayRoomsFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        form->resize(1000, 700);
        form->move(40, 30);
        form->show();
    }
};

} // namespace

TEST_F(FlashWindowTest, AGameOverInEachGamesRoomPlaysTheAnimationOnlyWithTheSettingOn)
{
    TDialogFlashCtrl* flash = form->dlg_showflash();
    ASSERT_TRUE(flash) << "made at the first login";
    qint32 rmid = 60;
    for (const bool on : {false, true})
        for (const TGameCase& c : kGames) {
            SCOPED_TRACE(std::string(c.name) + (on ? " on" : " off"));
            form->SETTING_DIC()->INFO_USER_IsOverFlash = on;
            flash->to_Close();
            TKQGoFrameInterface* room = c.open(*form, ++rmid, true);
            ASSERT_TRUE(room);
            c.endInDraw(room);
            EXPECT_EQ(flash->isVisible(), on);
            if (!on)
                continue;
            ASSERT_TRUE(flash->Ctrl_Flash());
            EXPECT_TRUE(flash->Ctrl_Flash()->fileName().endsWith(QStringLiteral("/other/flash/he.swf")))
                << flash->Ctrl_Flash()->fileName().toStdString();
            const QRect w = form->frameGeometry();
            EXPECT_EQ(flash->pos(),
                      QPoint(w.right() + 1 - flash->width(), w.top() + (w.height() - flash->height()) / 2));
            QTest::qWait(300); // a few frames in
            EXPECT_TRUE(kqShotIfAsked(*flash, QStringLiteral("flash_%1.png").arg(rmid)));
        }
}

TEST_F(FlashWindowTest, NumbersWithoutAnAnimationShowNothingAndANewOneReplacesThePlayingOne)
{
    form->SETTING_DIC()->INFO_USER_IsOverFlash = true;
    TDialogFlashCtrl* flash = form->dlg_showflash();
    ASSERT_TRUE(flash);
    for (const qint32 id : {0, -1, 8}) {
        form->showDlg_Flash(id);
        EXPECT_FALSE(flash->isVisible()) << id;
    }
    // A second animation while one plays starts over with the new one.
    form->showDlg_Flash(1);
    form->showDlg_Flash(5);
    ASSERT_TRUE(flash->isVisible() && flash->Ctrl_Flash());
    EXPECT_TRUE(flash->Ctrl_Flash()->fileName().endsWith(QStringLiteral("wtfail.swf")));
}
