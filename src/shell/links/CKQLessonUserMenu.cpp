/*
 * Builds the popup menu for a user in a lesson room out of entries that do no work themselves,
 * except for the microphone one. Each of the others triggers its twin in the window's user menu,
 * found by object name at the moment of the click. What is enabled comes from
 * KQSclUserMenu::prepare and not from the twins. The menu deletes itself after it hides, so the
 * caller only has to pop it up.
 */
#include "CKQLessonUserMenu.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUserInfo.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQGuarded.h"
#include "shell/rules/CKQSclUserMenu.h"

#include <QMenu>

namespace {

QAction* twinOf(const QMenu* menu, const QString& name)
{
    // The search goes depth first and returns the first match; a submenu's own entry is compared
    // before the items inside it.
    for (QAction* a : menu->actions()) {
        if (a->objectName() == name)
            return a;
        if (a->menu())
            if (QAction* sub = twinOf(a->menu(), name))
                return sub;
    }
    return nullptr;
}

} // namespace

QMenu* KQMakeSclUserMenu(QWidget* parent, QMenu* userMenu, const TFrameHall* hall, const QString& usid, bool givemic,
                         std::function<void()> giveMic)
{
    const TKQGOLangDic& l = KQLang();
    const TKQGoUserInfo* target = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    // Without a hall the target is null and both membership flags are false, but the state is
    // still computed.
    const KQSclUserMenu::TState st =
        KQSclUserMenu::prepare(KQCoreSvc().USER_INFO(), target, hall && hall->get_UserInfo_InFD(usid),
                               hall && hall->user_IsInPS(usid), givemic);
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PMnu_SclUser"));
    // Deletion is deferred because the menu hides before the chosen action fires; deleting at once
    // would lose the click.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    QAction* mic = menu->addAction(l.SCM_SEPUS);
    mic->setObjectName(QStringLiteral("Mnu_Scl_SelPw"));
    mic->setEnabled(st.selPw);
    QObject::connect(mic, &QAction::triggered, menu, [giveMic] {
        if (giveMic)
            KQGuarded("giving the microphone", giveMic);
    });
    menu->addSeparator();
    const auto item = [&](QMenu* to, const char* name, const QString& caption, const char* twin, bool enabled) {
        QAction* a = to->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(enabled);
        // The menu userMenu points to must outlive this one, as only its pointer is kept.
        // Triggering a disabled action does nothing, so the twin has to be enabled at click time,
        // whatever this entry shows.
        QObject::connect(a, &QAction::triggered, menu, [userMenu, twin = QString::fromLatin1(twin)] {
            if (QAction* t = userMenu ? twinOf(userMenu, twin) : nullptr)
                t->trigger();
        });
    };
    item(menu, "Mnu_Scl_Usinfo", l.MENU_USINFO, "MenuUs_Usinfo", st.usinfo);
    item(menu, "Mnu_Scl_AddFd", l.MENU_ADDFD, "MenuUs_UsAddFd", st.addFd);
    item(menu, "Mnu_Scl_SetPris", l.MENU_ADDPRS, "MenuUs_UsSetPris", st.setPris);
    item(menu, "Mnu_Scl_SdMsg", l.MENU_SSDMSG, "MenuUs_SdMsg", st.sdMsg);
    menu->addSeparator();
    item(menu, "Mnu_Scl_TrsMoney", l.MENU_TRSMNY, "MenuUs_TrsMoney", st.trsMoney);
    item(menu, "Mnu_Scl_TickOff", l.MENU_TICKOFFRM, "MenuUs_TickOff", st.tickOff);
    item(menu, "Mnu_Scl_ForbidMsg", l.MENU_FORBIDMSG, "MenuUs_ForbidMsg", st.forbidMsg);
    item(menu, "Mnu_Scl_PermitMsg", l.MENU_PERMITMSG, "MenuUs_PermitMsg", st.permitMsg);
    QMenu* mng = menu->addMenu(l.MENU_MNGOPCP);
    mng->setObjectName(QStringLiteral("Mnu_Scl_FT"));
    mng->menuAction()->setObjectName(QStringLiteral("Mnu_Scl_FT"));
    // Visibility is set on the submenu's action, which is its entry in the parent menu; the items
    // inside stay enabled, so this alone keeps them from users who are no managers.
    mng->menuAction()->setVisible(st.managerShown);
    item(mng, "Mnu_Scl_FBTAllChat", l.MENU_FBTMSGALL, "MenuUsMNG_FBTAllChat", true);
    item(mng, "Mnu_Scl_FBTRmEnter", l.MENU_TICKOFFRM, "MenuUsMNG_FBTRmEnter", true);
    item(mng, "Mnu_Scl_FBTPTCom", l.MENU_TICKOFFPTFM, "MenuUsMNG_FBTPTCom", true);
    return menu;
}
