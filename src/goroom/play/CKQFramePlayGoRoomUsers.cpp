// The Go play room: the players, the user list, the chat pane and the menus.
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "core/CKQTextLimits.h"

#include "core/CKQColor.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "roomkit/money/CKQBetRules.h"
#include "goroom/play/CKQGoPlayRoomTexts.h"
#include "roomkit/common/CKQRoomChatRight.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QCursor>
#include <QTreeWidget>

// ---- players ----

void TFramePlayGoRoom::set_GmUsRmShowInfo(const QString& ownerid, const QString& rivalid, const QString& bkusnick,
                                          const QString& wtusnick, qint32 bklevel, qint32 wtlevel, bool ownisblack)
{
    // The own record is preferred for the own id; the hall's list is asked for anyone else, or
    // when there is no own record yet.
    const TKQGoUserInfo* owner = ownerid == own_UserId() && playHost().own_UserInfo()
                                     ? playHost().own_UserInfo()
                                     : playHost().get_UserInfo_InAll(ownerid);
    const TKQGoUserInfo* rival = rivalid == own_UserId() && playHost().own_UserInfo()
                                     ? playHost().own_UserInfo()
                                     : playHost().get_UserInfo_InAll(rivalid);
    // Records the hall does not list leave the players set by the caller.
    if (owner)
        USER_ROOM = owner;
    // From here on the players are these records, so the faces below and later id comparisons use
    // them.
    if (rival)
        USER_CHALLENGER = rival;
    // These four are kept beyond the labels: saved records use them, and is_SelfIsFirst() compares
    // the own nickname with the black one. They are stored even when a name is empty, while the
    // label then keeps its old text.
    bk_nickname_show = bkusnick;
    wt_nickname_show = wtusnick;
    bk_level_show = bklevel;
    wt_level_show = wtlevel;
    if (!bkusnick.isEmpty())
        Label_BlackName->setText(bkusnick + QStringLiteral(" ( ") + TKQGoUserInfo::getUserLevelString(bklevel) +
                                 QStringLiteral(" )"));
    if (!wtusnick.isEmpty())
        Label_WhiteName->setText(wtusnick + QStringLiteral(" ( ") + TKQGoUserInfo::getUserLevelString(wtlevel) +
                                 QStringLiteral(" )"));
    if (USER_ROOM)
        set_UsFace(USER_ROOM->user_faceid, ownisblack);
    // The challenger always has the colour the owner does not have.
    if (USER_CHALLENGER)
        set_UsFace(USER_CHALLENGER->user_faceid, !ownisblack);
}

void TFramePlayGoRoom::set_UsFace(const QString& fcid, bool isblack)
{
    TKQGoResourceMIX* r = res();
    if (!r)
        return;
    const QImage f = r->get_UsFace(fcid);
    // A face that cannot be found leaves the picture already shown.
    if (!f.isNull())
        (isblack ? Image_BKFace : Image_WTFace)->setPixmap(QPixmap::fromImage(f));
}

// ---- user list ----

QTreeWidgetItem* TFramePlayGoRoom::user_Row(const QString& userid) const
{
    // Rows are found by the id in column 4, never by the nickname in column 0, which may be
    // shortened for display.
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        if (ListView_RoomUser->topLevelItem(i)->text(4) == userid)
            return ListView_RoomUser->topLevelItem(i);
    return nullptr;
}

// Serves new and existing rows alike, so each text and colour is set every time. Column 4 must
// hold the full id, because user_Row() looks for it there.
void TFramePlayGoRoom::fill_UserRow(QTreeWidgetItem* row, const TKQGoUserInfo* u)
{
    row->setText(0, KQShownText(u->user_nickname, KQNameShownMax));
    row->setText(1, u->get_UsLevelStr_InLstVw(0));
    row->setText(2, QString::number(u->user_wins));
    row->setText(3, QString::number(u->user_fails));
    row->setText(4, u->user_id);
    // Users the hall does not know are greyed; the level shows the score grade's colour.
    const bool known = u->user_id == own_UserId() || playHost().get_UserInfo_InAll(u->user_id);
    // An empty brush gives the cell back its normal colour, so a row greyed earlier recovers once
    // the hall knows the user.
    for (int c = 0; c < 4; ++c)
        row->setForeground(c, known ? QBrush() : QBrush(QColor(128, 128, 128)));
    // Must come after the loop, which would otherwise wipe the level's colour. The list's own text
    // colour is the fallback.
    if (known)
        row->setForeground(1, KQColorToQColor(TKQGoUserInfo::getUsScrLevelColor_ByChess(u->usScore_GO, 0),
                                              ListView_RoomUser->palette().color(QPalette::Text)));
}

void TFramePlayGoRoom::sort_UserList(int column)
{
    // Only level, wins and losses can be sorted, and a list of fewer than three rows is left as it
    // is.
    if (column < 1 || column > 3 || ListView_RoomUser->topLevelItemCount() < 3)
        return;
    // The direction turns round at every call, also when another column is chosen, since one flag
    // serves all three.
    Sort_FQ = !Sort_FQ;
    Comp_Sort = column;
    // Compares numbers, not texts: 9 comes before 10, which as text would be the other way round.
    // The level is worked out from its shown text.
    auto key = [column](const QTreeWidgetItem* r) {
        return column == 1 ? TKQGoUserInfo::getUsGoLevIntVal(r->text(1)) : r->text(column).toInt();
    };
    QList<QTreeWidgetItem*> rows;
    // takeTopLevelItem() hands the rows over to this function, so they must all be put back below;
    // there must be no return in between.
    while (ListView_RoomUser->topLevelItemCount() > 0)
        rows << ListView_RoomUser->takeTopLevelItem(0);
    // A stable sort leaves users with equal values in the order they had, in both directions.
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return Sort_FQ ? key(a) < key(b) : key(a) > key(b);
    });
    ListView_RoomUser->addTopLevelItems(rows);
    // Sorting moves the players too, so they are brought back to the top.
    set_UserListGMOrder();
}

void TFramePlayGoRoom::refresh_UserCount()
{
    const int n = ListView_RoomUser->topLevelItemCount();
    // arg() applies to the bracket text alone, before it is joined to the caption: 12 rows add
    // "(12)", and an empty list shows the caption without a number.
    ListView_RoomUser->headerItem()->setText(0, n > 0 ? lang().USER_ROOMUSER + QStringLiteral("(%1)").arg(n)
                                                      : lang().USER_ROOMUSER);
}

// Safe to repeat for the same user: a second call updates the row and adds none. A null record, as
// the hall gives for an unknown id, is ignored. The second argument has no effect.
void TFramePlayGoRoom::add_user(const TKQGoUserInfo* usinfo, bool)
{
    if (!usinfo)
        return;
    if (user_Row(usinfo->user_id)) {
        update_user(usinfo);
        return;
    }
    // Giving the list as parent already appends the row, so it must not be added again.
    auto* row = new QTreeWidgetItem(ListView_RoomUser);
    fill_UserRow(row, usinfo);
    refresh_UserCount();
    // The own row and the players' rows join in the players' order, whichever way the room
    // was entered (a watcher entering late gets his row after the players').
    const QString& id = usinfo->user_id;
    if (id == own_UserId() || (USER_ROOM && USER_ROOM->user_id == id) ||
        (USER_CHALLENGER && USER_CHALLENGER->user_id == id))
        set_UserListGMOrder();
}

void TFramePlayGoRoom::update_user(const TKQGoUserInfo* usinfo)
{
    if (!usinfo)
        return;
    if (QTreeWidgetItem* row = user_Row(usinfo->user_id))
        fill_UserRow(row, usinfo);
}

// Takes a user out of the list and, if he was one of the two players, out of his place. The user's
// row goes in every case, and an id without a row is harmless.
void TFramePlayGoRoom::del_user(const QString& userid)
{
    // Asked before the places are cleared, because is_SelfIsFirst() reads them; afterwards a
    // leaving player could be taken for a watcher.
    const bool player = is_SelfIsFirst() != -1;
    if (USER_ROOM && USER_ROOM->user_id == userid) {
        Timer_HeatBeat.stop();
        if (player)
            playHost().set_GmRsting(false);
        USER_ROOM = nullptr;
        // Only the owner's leaving ends the discussion; the challenger's does not.
        if (m_parts)
            m_parts->set_ToDiscuss(*this, false);
    } else if (USER_CHALLENGER && USER_CHALLENGER->user_id == userid) {
        Timer_HeatBeat.stop();
        if (player)
            playHost().set_GmRsting(false);
        USER_CHALLENGER = nullptr;
    }
    // Deleting the item also takes it out of the list, and deleting a null pointer does nothing.
    // The count is refreshed afterwards so that it no longer includes the row.
    delete user_Row(userid);
    refresh_UserCount();
}

// The first id is the owner's. If the hall does not know it, the room has no owner and no row is
// added for him.
void TFramePlayGoRoom::add_userList(const QStringList& uslist)
{
    if (uslist.isEmpty())
        return;
    USER_ROOM = playHost().get_UserInfo_InAll(uslist.first());
    add_user(USER_ROOM, true);
    for (qsizetype i = 1; i < uslist.size(); ++i)
        add_user(playHost().get_UserInfo_InAll(uslist[i]), false);
}

void TFramePlayGoRoom::add_Mainuser(const TKQGoUserInfo* room_us, const TKQGoUserInfo* chang_us)
{
    // Both places are set before the rows are added, because add_user() looks at them to decide
    // whether the order must be refreshed.
    USER_ROOM = room_us;
    USER_CHALLENGER = chang_us;
    add_user(chang_us, false);
    add_user(room_us, true);
    // add_user() returns early for a row that already exists, so the order is set here once more.
    set_UserListGMOrder();
}

void TFramePlayGoRoom::set_UserListGMOrder()
{
    // Only moves a row upwards; one already at or above its place stays, as does the list when the
    // user has no row.
    auto toPlace = [this](const TKQGoUserInfo* u, int place) {
        if (!u)
            return;
        QTreeWidgetItem* row = user_Row(u->user_id);
        const int at = row ? ListView_RoomUser->indexOfTopLevelItem(row) : -1;
        if (at > place)
            ListView_RoomUser->insertTopLevelItem(place, ListView_RoomUser->takeTopLevelItem(at));
    };
    // The own row goes to the top first and the players are then placed over it. For a watcher
    // this ends as owner, challenger, own row; an owner stays first, and a challenger ends second
    // behind the owner.
    if (QTreeWidgetItem* own = user_Row(own_UserId()))
        ListView_RoomUser->insertTopLevelItem(
            0, ListView_RoomUser->takeTopLevelItem(ListView_RoomUser->indexOfTopLevelItem(own)));
    toPlace(USER_ROOM, 0);
    toPlace(USER_CHALLENGER, 1);
}

// ---- chat ----

void TFramePlayGoRoom::add_ChatMsg(const QString& html)
{
    SWebBws_ChatInfo->add_WebShowMsg(html);
}

void TFramePlayGoRoom::reset_WebFont()
{
    SWebBws_ChatInfo->reset_WebFont();
}

QString TFramePlayGoRoom::chatText() const
{
    return SWebBws_ChatInfo->shownText();
}

void TFramePlayGoRoom::on_ChatUserClick(const QString& usid)
{
    // The target must be set before set_MenuOpe(), which decides by it what is allowed, and it
    // stays set for the menu entries that act on it.
    USID_SHOW = usid;
    set_MenuOpe();
    PopMenu_User->popup(QCursor::pos());
}

void TFramePlayGoRoom::Show_UsScmDgmDlg(const QString& dgmid)
{
    const TKQZerinSmcDgm* d = List_ShowDgm.get_SmcDgm(dgmid);
    // An unknown diagram, or one without content, opens nothing.
    if (d && !d->sdgm_qpinfo.isEmpty())
        playHost().toShowDiagramDlg_Go(*d, get_RoomNum(), is_CanDgmMsg);
}

void TFramePlayGoRoom::add_SysChat(const QString& text)
{
    add_ChatMsg(playHost().get_NmMngSysWebMsg(text));
}

void TFramePlayGoRoom::set_CanChat(bool canchat)
{
    // Works out the new right and sets the input controls by it. is_CanDgmMsg goes in by address,
    // so that the diagram right can change along with it; a text that comes back is shown in the
    // chat.
    const QString tip = KQRoomChatRight::apply(canchat, playHost().is_CanChatAll(), is_CanChatMsg, &is_CanDgmMsg,
                                               {Btn_PreChatMsg, Edit_Chat, Btn_ChatImgs}, lang());
    if (!tip.isEmpty())
        add_ChatMsg(tip);
}

void TFramePlayGoRoom::send_ChatMsg(const QString& msgstr)
{
    // A message with a shielded word is not sent at all, not even in part; only the sender sees
    // the notice.
    if (playHost().is_InWordShield(msgstr)) {
        add_ChatMsg(playHost().get_SysTipsWordCivility());
        return;
    }
    playHost().dotrs_SendChatTxtMsg(get_RoomNum(), msgstr);
}

// ---- posted diagrams ----

void TFramePlayGoRoom::rec_UsScmDgm(const TKQZerinSmcDgm& dgminfo)
{
    // Works on a copy, as the sender's nickname and level are filled in here from the user
    // records. They stay empty for a user the hall does not know.
    TKQZerinSmcDgm d(dgminfo);
    const bool own = d.sdgm_usid == own_UserId();
    const TKQGoUserInfo* u = own ? playHost().own_UserInfo() : playHost().get_UserInfo_InAll(d.sdgm_usid);
    d.sdgm_usnick = u ? u->user_nickname : QString();
    d.sdgm_uslvstr = u ? TKQGoUserInfo::getUserLevelString(u->user_level) : QString();
    // While a game is on, for players and watchers alike, diagrams wait in List_HdDgm until
    // refresh_UsScmDgm() shows them.
    if (is_LkOnInGming_ || is_InGaming()) {
        List_HdDgm << d;
        return;
    }
    // Only a result of 1 from the list brings the diagram into the chat.
    if (List_ShowDgm.add_SmcDgm(&d) == 1)
        show_ScmInfoToWeb(d);
}

void TFramePlayGoRoom::refresh_UsScmDgm()
{
    // The waiting list is emptied in the same step as it is taken over, so each diagram is handled
    // once and the loop runs over a list nobody else changes.
    const QList<TKQZerinSmcDgm> held = std::exchange(List_HdDgm, {});
    for (const TKQZerinSmcDgm& d : held)
        if (List_ShowDgm.add_SmcDgm(&d) == 1)
            show_ScmInfoToWeb(d);
}

void TFramePlayGoRoom::show_ScmInfoToWeb(const TKQZerinSmcDgm& d)
{
    add_ChatMsg(TKQGoUtils::get_HtmlUsScmDgmMsgString_New(d.sdgm_id, d.sdgm_usid, d.sdgm_usnick, d.sdgm_uslvstr,
                                                          d.sdgm_note, QString(), false));
}

// ---- menus ----

void TFramePlayGoRoom::ini_Menus()
{
    const TKQGOLangDic& l = lang();
    // The object name is the key by which menu_Item() finds the entry later; the caption depends
    // on the language and cannot serve for that.
    auto item = [this](QMenu* m, const char* name, const QString& cap, auto fn) {
        QAction* a = m->addAction(cap, this, fn);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    // The user menu acts on USID_SHOW.
    QMenu* u = PopMenu_User;
    // The entries read USID_SHOW when they are clicked, not when the menu is built, so one menu
    // serves all users. For a user in the PS list no application is sent; do_ReceiveUsCmd() is
    // called instead.
    item(u, "MenuUs_PlayApply", l.MENU_PLAYAPPLY, [this] {
        if (playHost().user_IsInPS(USID_SHOW)) {
            playHost().do_ReceiveUsCmd(USID_SHOW, QStringLiteral("ps_03"));
            return;
        }
        playHost().dotrs_GMApply(USID_SHOW);
        if (const QString line = playHost().get_GMApplyWebStr_Go(USID_SHOW); !line.isEmpty())
            add_ChatMsg(line);
    });
    item(u, "MenuUs_Usinfo", l.MENU_USINFO, [this] { playHost().dotrs_ReqUserInfo(USID_SHOW); });
    item(u, "MenuUs_UsAddFd", l.MENU_ADDFD, [this] { playHost().dotrs_ReqAddUserToSAct(3, USID_SHOW); });
    item(u, "MenuUs_UsSetPris", l.MENU_ADDPRS, [this] { playHost().dotrs_ReqAddUserToSAct(2, USID_SHOW); });
    item(u, "MenuUs_SdMsg", l.MENU_SSDMSG, [this] { playHost().dotrs_ShowReqSdMsgDlg(USID_SHOW); });
    item(u, "MenuUs_TrsMoney", l.MENU_TRSMNY, [this] { playHost().dts_AppSndVRMny(USID_SHOW); });
    item(u, "MenuUs_TickOff", l.MENU_TICKOFFRM,
         [this] { playHost().dotrs_UserReqTickOffRm(get_RoomNum(), USID_SHOW); });
    item(u, "MenuUs_ForbidMsg", l.MENU_FORBIDMSG,
         [this] { playHost().dotrs_UserReqForbidMsg(get_RoomNum(), USID_SHOW); });
    item(u, "MenuUs_PermitMsg", l.MENU_PERMITMSG,
         [this] { playHost().dotrs_UserReqPermitMsg(get_RoomNum(), USID_SHOW); });
    item(u, "MenuUs_UsDisOwner", l.CAP_GIVEPWOTHER, [this] {
        if (m_parts)
            m_parts->give_DiscussPower(*this, USID_SHOW);
    });
    QMenu* mng = u->addMenu(l.MENU_MNGOPCP);
    // The name goes on the submenu's own action, so that set_MenuOpe() can show or hide the whole
    // submenu at once.
    mng->menuAction()->setObjectName(QStringLiteral("MenuUsMNG_FT"));
    item(mng, "MenuUsMNG_FBTAllChat", l.MENU_FBTMSGALL,
         [this] { playHost().dotrs_UserReqForbidMsgPtFormByMng(USID_SHOW); });
    item(mng, "MenuUsMNG_FBTRmEnter", l.MENU_TICKOFFRM,
         [this] { playHost().dotrs_UserReqTickOffRmByMng(get_RoomNum(), USID_SHOW); });
    item(mng, "MenuUsMNG_FBTPTCom", l.MENU_TICKOFFPTFM,
         [this] { playHost().dotrs_UserReqTickOffPtFormByMng(USID_SHOW); });

    // The manager menu: calling a manager, or judging the followed game.
    QMenu* call = R_UsOptMenu->addMenu(l.MENU_CALLPTMNG);
    call->menuAction()->setObjectName(QStringLiteral("Menu_CallMng"));
    item(call, "Menu_GmRogue", l.MENU_CMNG_GMROGUE, [this] { playHost().dotrs_USCallNTMNG(get_RoomNum(), 1); });
    item(call, "Menu_RmImpolite", l.MENU_CMNG_RMIMPOLITE, [this] { playHost().dotrs_USCallNTMNG(get_RoomNum(), 2); });
    QMenu* judge = R_UsOptMenu->addMenu(l.MENU_MNGOPCP);
    judge->menuAction()->setObjectName(QStringLiteral("Menu_MngJdgGmRes"));
    // The codes are the ones game_to_NtMngJudge() reads: 1 black wins, 2 black loses, 3 a draw.
    item(judge, "Menu_MngJdgBKWin", l.MENU_JDGBKWIN, [this] { playHost().dotrs_NTMngJdgGMLoss(get_RoomNum(), 1); });
    item(judge, "Menu_MngJdgBKLoss", l.MENU_JDGBKLOSS, [this] { playHost().dotrs_NTMngJdgGMLoss(get_RoomNum(), 2); });
    item(judge, "Menu_MngJdgHe", l.MENU_JDGHE, [this] { playHost().dotrs_NTMngJdgGMLoss(get_RoomNum(), 3); });
}

QAction* TFramePlayGoRoom::menu_Item(const char* name) const
{
    // findChild() also searches the submenus, so entries at every depth are found by name. An
    // unknown name gives null.
    for (QMenu* m : {PopMenu_User, R_UsOptMenu})
        if (auto* a = m->findChild<QAction*>(QLatin1String(name)))
            return a;
    return nullptr;
}

// Sets both menus for the user in USID_SHOW. The entries listed here are first turned off and some
// hidden, then each case turns on what it allows and may return early, so an early return means
// that nothing more is allowed.
void TFramePlayGoRoom::set_MenuOpe()
{
    static const char* const items[] = {"MenuUs_PlayApply", "MenuUs_Usinfo",    "MenuUs_UsAddFd", "MenuUs_UsSetPris",
                                        "MenuUs_SdMsg",     "MenuUs_TrsMoney",  "MenuUs_TickOff", "MenuUs_ForbidMsg",
                                        "MenuUs_PermitMsg", "MenuUs_UsDisOwner"};
    // The entry is used without a null test: every name given here must have been created by
    // ini_Menus(), which has to run first.
    auto on = [this](const char* name, bool enabled = true) { menu_Item(name)->setEnabled(enabled); };
    auto show = [this](const char* name, bool visible) { menu_Item(name)->setVisible(visible); };
    for (const char* n : items)
        on(n, false);
    for (const char* n : {"MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg", "MenuUsMNG_FT"})
        show(n, false);

    const TKQGoUserInfo* own = playHost().own_UserInfo();
    const bool mng = own && (own->ustype_IsNormMng() || own->ustype_IsZRCntMng());
    show("Menu_CallMng", !mng);
    // Judging is offered only to a manager who is watching a game in progress. Calling a manager
    // is offered to everyone else.
    show("Menu_MngJdgGmRes", mng && is_LkOnInGming_);

    const QString target = USID_SHOW;
    const TKQGoUserInfo* tu = target.isEmpty() ? nullptr : playHost().get_UserInfo_InAll(target);
    // With no user chosen, or one the hall does not know, the listed entries stay off.
    if (!tu)
        return;
    // For this kind of user a message is the only thing offered, whoever is asking.
    if (tu->ustype_CanMnyZRCntRm()) {
        on("MenuUs_SdMsg");
        return;
    }
    const bool other = target != own_UserId();
    const bool friendOf = playHost().user_IsInFD(target);
    if (!mng) {
        if (is_LocalOwner()) {
            for (const char* n : {"MenuUs_TickOff", "MenuUs_ForbidMsg", "MenuUs_PermitMsg"})
                show(n, true);
            // Discussion power can be given only by the owner, while a discussion runs, and not to
            // himself. is_LocalOwner() has already made sure that USER_ROOM is not null.
            on("MenuUs_UsDisOwner", m_parts && m_parts->is_Discussing(*this) && target != USER_ROOM->user_id);
        }
        on("MenuUs_Usinfo");
        // On himself a user gets only his information; the owner's entries may be visible but stay
        // off.
        if (!other)
            return;
        // The challenger cannot be put out of the room by the owner; with no challenger, any other
        // user can be.
        on("MenuUs_TickOff", !USER_CHALLENGER || USER_CHALLENGER->user_id != target);
        on("MenuUs_ForbidMsg");
        on("MenuUs_PermitMsg");
        on("MenuUs_TrsMoney");
        // For a user in the PS list the entries for messages, adding and play stay off.
        if (playHost().user_IsInPS(target))
            return;
        on("MenuUs_SdMsg");
        on("MenuUs_UsAddFd", !friendOf);
        on("MenuUs_UsSetPris", !friendOf);
        on("MenuUs_PlayApply", tu->is_CanInvatedGm(0));
    } else if (other) {
        on("MenuUs_Usinfo");
        // The submenu of platform measures is for normal managers only; the other manager type
        // gets the entries around it.
        show("MenuUsMNG_FT", own->ustype_IsNormMng());
        on("MenuUs_UsAddFd", !friendOf);
        on("MenuUs_UsSetPris", !friendOf);
        on("MenuUs_SdMsg");
    }
}

void TFramePlayGoRoom::popup_UserMenu(const QPoint& at)
{
    // Works on the USID_SHOW already set, so the caller has to choose the user first.
    set_MenuOpe();
    if (!PopMenu_User->isEmpty())
        PopMenu_User->popup(at);
}

// ---- board tools and bets ----

void TFramePlayGoRoom::on_ShowNum()
{
    Mng_GamePlay->to_paintNum();
}

void TFramePlayGoRoom::on_Orbit()
{
    const qint32 mod = Mng_GamePlay->Now_Mod;
    // The estimate is not available during counting or after the own count.
    if (mod == TKQGoGamePlayManager::ModeCounting || mod == TKQGoGamePlayManager::ModeCountedSelf)
        return;
    // The button works as a switch: a second press takes the estimate off the board again.
    if (Mng_GamePlay->IsOrbit_Judge) {
        Mng_GamePlay->orbit_cancel();
        return;
    }
    const QList<int> o = Mng_GamePlay->orbit_calc();
    // The third and fourth values are read below, so a shorter list gives no estimate line.
    if (o.size() < 4)
        return;
    // The estimate counts the game's komi, as the count at the end does.
    add_GameInfo(KQGoPlayTexts::get_EstimateLines(lang(), *Mng_GamePlay->Game_Rule, Mng_GamePlay->get_NowStoneIndex(),
                                                  o[2], o[3]));
}

void TFramePlayGoRoom::on_Study()
{
    playHost().toShowStudyDlg_Go(get_NowGameSgfStr(), get_RoomNum(), is_CanDgmMsg, Now_QPNumID);
}

void TFramePlayGoRoom::on_ToBet()
{
    using Seat = TKQBetRules::Seat;
    // The player's seat is tested first, so someone in a running game is never treated as a
    // watcher.
    const Seat seat = is_InGaming() ? Seat::Player : is_LkOnInGming_ ? Seat::Watcher : Seat::Other;
    // The rules are checked again at the click, as stones may have been played since the button
    // was turned on. If betting is closed, the button goes off and the user is told why.
    if (!TKQBetRules::betOpen(is_selfcanbet, seat, Mng_GamePlay->get_NowStoneIndex(), ShpLabel_DisCont->isVisible())) {
        Btn_ToBet->setEnabled(false);
        if (KQRoomHost())
            KQRoomHost()->Show_KQFMsgDlg(lang().BET_OVSTCTSERR, 20);
        return;
    }
    if (m_parts)
        m_parts->show_ToBetDlg(*this);
}

void TFramePlayGoRoom::on_BetInfo()
{
    // Stays off until the answer comes, so that one request is sent at a time;
    // BetInfo_RecClrInfo() turns it on again.
    Btn_BetInfo->setEnabled(false);
    playHost().dts_ZRMny_AppRmidBtClrInfo(get_RoomNum());
}

void TFramePlayGoRoom::BetInfo_NormChg(qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet)
{
    // Stored before anything else, since show_BetRateInfo() reads the two bet texts from these
    // fields.
    zrrmbet_mny = whatmy;
    zrrmbet_all = allbet;
    zrrmbet_fst = fstbet;
    zrrmbet_status = betstus;
    // Status 1 means no bet panel: the values are kept but nothing is shown, and the buttons stay
    // as they were.
    if (betstus == 1) {
        Panel_Bet->setVisible(false);
        return;
    }
    show_BetRateInfo();
    Panel_Bet->setVisible(true);
    Btn_Cheer->setEnabled(false);
    Btn_BetInfo->setEnabled(true);
    // Betting needs status 2 as well as the user's own right; with any other visible status the
    // panel can only be read.
    Btn_ToBet->setEnabled(betstus == 2 && is_selfcanbet);
}

void TFramePlayGoRoom::BetInfo_RecClrInfo(qint32 betstus, qint32 whatmy, const QString& selfbetsct,
                                          const QString& selfbetfst, const QString& fstbet, const QString& allbet)
{
    BetInfo_NormChg(betstus, whatmy, fstbet, allbet);
    // Not a repeat of the same call in BetInfo_NormChg(): that one returns early on status 1 and
    // would leave the button off after the request.
    Btn_BetInfo->setEnabled(true);
    if (m_parts)
        m_parts->show_BetInfoDlg(*this, selfbetfst, selfbetsct);
}

void TFramePlayGoRoom::show_BetRateInfo()
{
    // The base shapes give the full widths from which each side's bar is worked out. Only the
    // widths of the bars change, and their heights stay.
    const TKQBetRules::PanelShares p =
        TKQBetRules::panelShares(zrrmbet_all, zrrmbet_fst, Shape_BkBetBase->width(), Shape_WtBetBase->width());
    Label_BkBet->setText(p.black);
    Label_WtBet->setText(p.white);
    Shape_BkBet->resize(p.blackWidth, Shape_BkBet->height());
    Shape_WtBet->resize(p.whiteWidth, Shape_WtBet->height());
}

void TFramePlayGoRoom::ini_BetInfo()
{
    // A new game: every user but a manager may bet again, in copper, on nothing bet yet.
    is_selfcanbet = TKQBetRules::userMayBet(playHost().own_UserInfo());
    // The same status that hides the panel in BetInfo_NormChg(). set_GameOver() calls this
    // function, so the old bets are gone before the next game starts.
    zrrmbet_status = 1;
    zrrmbet_mny = TKQBetRules::Copper;
    zrrmbet_all = QStringLiteral("0");
    zrrmbet_fst = QStringLiteral("0");
    Panel_Bet->setVisible(false);
}
