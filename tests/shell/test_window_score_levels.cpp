// The score contests' level menus: a right click on a score button of the contest area or
// the hall, while it would register, offers the levels to register at; the chosen item
// sends the registration at its level and the button waits for the answer.
#include "CKQShellFixture.h"

#include "area/CFmZRArea.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "core/CKQGoLogicDef.h"
#include "kqserver/CKQLocalWire.h"
#include "lobby/CFrameHall.h"
#include "shell/links/CKQContestLink.h"
#include "shell/rules/CKQScoreLevelMenus.h"
#include "support/KQShot.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QToolButton>

// Level 0 stands for no neighbour. Own level 1 gives 0, 1, 2, so there is nothing below it; 14
// gives 13, 14, 0, so nothing above; an own level of 0 gives three zeros. The fixed menu takes
// over between 7 and 8, yet the neighbours are still worked out for 8 and 14.
TEST(ScoreLevelMenus, TheNeighbourItemsStayWithinTheHeldLevels)
{
    const struct
    {
        qint32 own;
        qint32 low, eaq, upa;
        bool fixed;
    } cases[] = {
        {1, 0, 1, 2, false}, {5, 4, 5, 6, false},   {7, 6, 7, 8, false},
        {8, 7, 8, 9, true},  {14, 13, 14, 0, true}, {0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        const QList<KQScoreLevelMenus::TItem> items = KQScoreLevelMenus::neighbours(c.own);
        // Fatal on purpose: the lines below index items 0 to 2 and would run past a shorter list.
        ASSERT_EQ(items.size(), 3);
        EXPECT_STREQ(items[0].name, "Mnu_RgsScr_Low");
        EXPECT_EQ(items[0].level, c.low);
        EXPECT_EQ(items[1].level, c.eaq);
        EXPECT_EQ(items[2].level, c.upa);
        EXPECT_EQ(KQScoreLevelMenus::usesFixedMenu(c.own), c.fixed);
    }
    const QList<KQScoreLevelMenus::TItem> fixed = KQScoreLevelMenus::fixedLevels();
    ASSERT_EQ(fixed.size(), 7);
    // Each fixed item's name ends in its own level, which ties the menu entry to the level it
    // sends.
    for (const KQScoreLevelMenus::TItem& i : fixed)
        EXPECT_EQ(QString::fromLatin1(i.name), QStringLiteral("Mnu_RgsScr_%1").arg(i.level));
}

namespace {

// Drives a logged-in main form: sets the user's level through a score, right-clicks a button and
// reads back what reached the test server.
class ScoreLevelsWindowTest : public TKQLoggedInFixture
{
protected:
    // Null when the form's area frame is of another type, so the tests assert it before use.
    TFmZRArea* area() const { return qobject_cast<TFmZRArea*>(form->get_AreaFrame()); }
    // The own contest score of the chess type set to the lowest score of the level.
    void setOwnLevel(qint32 chstype, qint32 level)
    {
        qint32 score = 0;
        // Walks up from score 0 to the first score that reaches the level; the bound ends the loop
        // if none does.
        while (get_ScrLevelByScore(score, chstype) < level && score < 100000)
            ++score;
        // A failed ASSERT leaves only this helper, so callers check HasFatalFailure() afterwards.
        ASSERT_EQ(get_ScrLevelByScore(score, chstype), level);
        TKQGoUserInfo own = *form->USER_INFO();
        (chstype == 0 ? own.usScore_GO : chstype == 1 ? own.usScore_CC : own.usScore_IC) = score;
        own.usScore_IsIni = true;
        form->update_OwnUserInfo(own);
    }
    // The right click on the button; the level menu it opened, or none.
    QMenu* rightClick(QWidget* button)
    {
        // Both menus are hidden first, or one left open by an earlier click would be taken for the
        // result of this one.
        for (QMenu* m : {form->PMnu_RgsUsScrCnt, form->PMnu_RgsUsScrCnt_2})
            m->hide();
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        // sendEvent delivers the event before it returns, so the menus' visibility can be read
        // straight away.
        QCoreApplication::sendEvent(button, &e);
        for (QMenu* m : {form->PMnu_RgsUsScrCnt, form->PMnu_RgsUsScrCnt_2})
            if (m->isVisible())
                return m;
        return nullptr;
    }
    // Lists every registration received so far, oldest first, so a test must compare with a count
    // taken earlier.
    QStringList registrations() const
    {
        QStringList out;
        for (const auto& m : server.received())
            if (m->get_Head_Operation() == 3551)
                out << KQWire::describe(m->MSG_Body.get());
        return out;
    }
};

// Hidden actions are left out: at own level 1 the lower item is missing and two entries remain.
QStringList shownItems(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        if (a->isVisible())
            out << QStringLiteral("%1=%2").arg(a->objectName(), a->text());
    return out;
}

} // namespace

TEST_F(ScoreLevelsWindowTest, ARightClickOnAScoreButtonRegistersAtTheChosenLevel)
{
    ASSERT_FALSE(HasFatalFailure());
    TFmZRArea* page = area();
    ASSERT_NE(page, nullptr);
    const auto lv = [](qint32 level) { return get_ScrLevelShowStr(level, 0); };
    const struct
    {
        const char* name;
        qint32 chstype;
        qint32 own;
        bool onHall; // the hall's twin of the area's button
        const char* menu;
        // An empty list skips the comparison of items.
        QStringList items;
        const char* choose;
        qint32 level;
    } cases[] = {
        {"Go at a middle level, the lower one",
         0,
         5,
         false,
         "PMnu_RgsUsScrCnt",
         {"Mnu_RgsScr_Low=" + lv(4), "Mnu_RgsScr_Eaq=" + lv(5), "Mnu_RgsScr_Upa=" + lv(6)},
         "Mnu_RgsScr_Low",
         4},
        {"Chinese chess at the lowest level, from the hall",
         1,
         1,
         true,
         "PMnu_RgsUsScrCnt",
         {"Mnu_RgsScr_Eaq=" + lv(1), "Mnu_RgsScr_Upa=" + lv(2)},
         "Mnu_RgsScr_Upa",
         2},
        {"chess at a high level",
         2,
         9,
         false,
         "PMnu_RgsUsScrCnt_2",
         {"Mnu_RgsScr_8=" + lv(8), "Mnu_RgsScr_9=" + lv(9), "Mnu_RgsScr_10=" + lv(10), "Mnu_RgsScr_11=" + lv(11),
          "Mnu_RgsScr_12=" + lv(12), "Mnu_RgsScr_13=" + lv(13), "Mnu_RgsScr_14=" + lv(14)},
         "Mnu_RgsScr_12",
         12},
        {"Go at the highest level, from the hall", 0, 14, true, "PMnu_RgsUsScrCnt_2", {}, "Mnu_RgsScr_10", 10},
    };
    // Both name tables are indexed by chstype, in the order setOwnLevel uses: 0 GO, 1 CC, 2 IC.
    const char* areaNames[] = {"SBtn_AppCt_PS_GO", "SBtn_AppCt_PS_CC", "SBtn_AppCt_PS_IC"};
    const char* hallNames[] = {"SBtn_AppPSCt_GO", "SBtn_AppPSCt_CC", "SBtn_AppPSCt_IC"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setOwnLevel(c.chstype, c.own);
        ASSERT_FALSE(HasFatalFailure());
        // Needed for each case because a registration leaves its button disabled: the last case
        // uses type 0 again, which the first case left waiting.
        page->reSet_PsCntBtn_WhTmOpe(c.chstype, 3); // not registered, the button free
        QWidget* button = c.onHall ? static_cast<QWidget*>(form->hall()->findChild<QToolButton*>(hallNames[c.chstype]))
                                   : page->findChild<TKQImgGdiBitBtn*>(areaNames[c.chstype]);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        QMenu* menu = rightClick(button);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QLatin1String(c.menu));
        if (!c.items.isEmpty()) {
            EXPECT_EQ(shownItems(menu), c.items);
        }
        EXPECT_TRUE(kqShotIfAsked(*menu, QStringLiteral("score_levels %1.png").arg(QString::fromUtf8(c.name))));
        QAction* item = menu->findChild<QAction*>(QLatin1String(c.choose));
        ASSERT_NE(item, nullptr);
        // Counted before the trigger, so the wait below ends on this case's message and last()
        // cannot return the previous one.
        const int before = int(registrations().size());
        item->trigger();
        // Triggering the action from code does not close the menu.
        menu->hide();
        ASSERT_TRUE(server.waitFor([&] { return int(registrations().size()) > before; }));
        // The body holds user id, chess type and level; the first case ends in 0, 4.
        EXPECT_EQ(registrations().last(),
                  QStringLiteral("[\"%1\", %2, %3]").arg(form->get_OwnUserId()).arg(c.chstype).arg(c.level));
        EXPECT_TRUE(page->scoreTimerActive(c.chstype)) << "the button waits for the answer";
        EXPECT_FALSE(button->isEnabled());
    }
}

// Only a button that would register offers the levels: not while a registration waits
// for its answer, nor once the user is in the contest.
TEST_F(ScoreLevelsWindowTest, NoLevelMenuWhileRegisteredOrWaiting)
{
    ASSERT_FALSE(HasFatalFailure());
    TFmZRArea* page = area();
    ASSERT_NE(page, nullptr);
    setOwnLevel(0, 5);
    ASSERT_FALSE(HasFatalFailure());
    auto* button = page->findChild<TKQImgGdiBitBtn*>("SBtn_AppCt_PS_GO");
    ASSERT_NE(button, nullptr);
    // A reference into the link's model: assigning to it changes the data alone, so the button is
    // refreshed by the reSet_PsCntBtn call that follows.
    qint32& state = form->ContestLink()->model().ZRCnt_SelfPtPMng.scrcnt_sts_go;
    for (qint32 s : {1, 2}) {
        SCOPED_TRACE(s);
        state = s;
        page->reSet_PsCntBtn(0, true, true);
        EXPECT_EQ(rightClick(button), nullptr);
    }
    // Back to 0, so that only the pending answer can keep the menu from opening.
    state = 0;
    page->reSet_PsCntBtn_WhTmOpe(0, 1); // a registration sent, its answer awaited
    page->reSet_PsCntBtn(0, false, true);
    EXPECT_EQ(rightClick(button), nullptr);
    page->reSet_PsCntBtn_WhTmOpe(0, 3);
    const int before = int(registrations().size());
    // Shows that the earlier null results came from the button's state and not from a click that
    // never opens a menu.
    EXPECT_NE(rightClick(button), nullptr) << "free again";
    // Gives a registration sent by mistake time to reach the server before the count is compared.
    QTest::qWait(50);
    EXPECT_EQ(int(registrations().size()), before) << "opening the menu registers nothing";
}
