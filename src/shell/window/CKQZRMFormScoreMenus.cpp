// The level menus of the service's score contests: a right click on a score button of the
// contest area or the hall, while that button would register, offers the levels to
// register at instead of the own one.
#include "shell/window/CKQZRMForm.h"

#include "area/CFmZRArea.h"
#include "area/CKQZRScoreButtons.h"
#include "beans/CKQGnrlContestBean.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUserInfo.h"
#include "shell/links/CKQContestLink.h"
#include "shell/links/CKQGuarded.h"
#include "shell/rules/CKQScoreLevelMenus.h"

#include <QAction>
#include <QMenu>

namespace {

// Gives score buttons a right-click menu of levels to register at. connectScoreLevelMenus wires
// the buttons and the menu items; popup_RgsUsScrCnt then checks the state, stores the chess type
// and own level in the RGSSCR_ fields and fills the menu. The chosen item's data reaches
// doRgs_ScrCntAtLevel, which reads the stored chess type, so the popup has to come before it. The
// order of the names matters, because a button's page and chess type are worked out from its
// index.
constexpr const char* kScoreButtons[] = {"SBtn_AppCt_PS_GO", "SBtn_AppCt_PS_CC", "SBtn_AppCt_PS_IC",
                                         "SBtn_AppPSCt_GO",  "SBtn_AppPSCt_CC",  "SBtn_AppPSCt_IC"};

} // namespace

void TZRMForm::connectScoreLevelMenus()
{
    for (int i = 0; i < 6; ++i) {
        // For i = 4 the chess type is 1 and the page is the hall, which picks SBtn_AppPSCt_CC.
        const qint32 chstype = i % 3;
        QWidget* page = i < 3 ? frame_area.data() : static_cast<QWidget*>(frame_hall.data());
        QWidget* button = page ? page->findChild<QWidget*>(QLatin1String(kScoreButtons[i])) : nullptr;
        // The property marks a wired button, so a repeated call does not connect it twice, while a
        // button not found now can still be picked up by a later call.
        if (!button || button->property("kqLevelMenu").toBool())
            continue;
        button->setProperty("kqLevelMenu", true);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this, [this, button, chstype](const QPoint& pos) {
            KQGuarded("score-contest level menu", [&] { popup_RgsUsScrCnt(chstype, button->mapToGlobal(pos)); });
        });
    }
    // The items register at the level each holds.
    for (QMenu* menu : {PMnu_RgsUsScrCnt, PMnu_RgsUsScrCnt_2})
        for (QAction* a : menu->actions())
            if (!a->property("kqLevelItem").toBool()) {
                a->setProperty("kqLevelItem", true);
                // The level is read when the item is triggered, so it is the one the latest popup
                // wrote.
                connect(a, &QAction::triggered, this, [this, a] {
                    KQGuarded("score-contest registration", [&] { doRgs_ScrCntAtLevel(a->data().toInt()); });
                });
            }
}

void TZRMForm::popup_RgsUsScrCnt(qint32 chstype, const QPoint& at)
{
    const auto game = KQGameOfChessType(chstype);
    const TKQGoUserInfo* self = USER_INFO();
    if (!game || !self || !self->usScore_IsIni || !m_contest)
        return;
    // Only where a click would register: the score known, no registration under way.
    const qint32* state = TKQZRScoreButtons::stateOf(m_contest->model().ZRCnt_SelfPtPMng, chstype);
    const auto* area = qobject_cast<TFmZRArea*>(frame_area.data());
    if (!state || *state != 0 || !area || !area->scoreRegistrationOpen() || area->scoreTimerActive(chstype))
        return;
    // Stored after the checks, so a refused right click leaves the values of the previous menu
    // alone.
    RGSSCR_CHSTYPE = chstype;
    RGSSCR_SFLEVEL = get_ScrLevelByScore(self->scoreIn(*game), chstype);
    QMenu* menu = PMnu_RgsUsScrCnt_2;
    if (!KQScoreLevelMenus::usesFixedMenu(RGSSCR_SFLEVEL)) {
        menu = PMnu_RgsUsScrCnt;
        for (const KQScoreLevelMenus::TItem& i : KQScoreLevelMenus::neighbours(RGSSCR_SFLEVEL))
            if (QAction* a = menu->findChild<QAction*>(QLatin1String(i.name))) {
                // One menu serves several chess types, so data, text and visibility are rewritten
                // at each popup; level 0 hides the item.
                a->setData(i.level);
                a->setText(get_ScrLevelShowStr(i.level, chstype));
                a->setVisible(i.level != 0);
            }
    }
    // This returns at once; the choice arrives later through the item's triggered signal.
    menu->popup(at);
}

void TZRMForm::doRgs_ScrCntAtLevel(qint32 level)
{
    if (level < KQScoreLevelMenus::kLowest || level > KQScoreLevelMenus::kHighest || !m_contest)
        return;
    m_contest->bean().dSnd_ScrCnt_AppPtp(RGSSCR_CHSTYPE, level);
    if (auto* area = qobject_cast<TFmZRArea*>(frame_area.data()))
        area->reSet_PsCntBtn_WhTmOpe(RGSSCR_CHSTYPE, 1);
}
