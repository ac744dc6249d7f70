// The Go play room: the players, the user list, the chat pane and the menus.
#include "goroom/CKQFramePlayGoRoom.h"

#include "core/CKQGoUserInfo.h"
#include "core/CKQGoUtils.h"
#include "core/CKQTextSafety.h"
#include "goroom/CKQGoPlayRoomTexts.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/CKQRoomHost.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTreeWidget>

// ---- players ----

void TFramePlayGoRoom::set_GmUsRmShowInfo(const QString& ownerid, const QString& rivalid, const QString& bkusnick,
                                          const QString& wtusnick, qint32 bklevel, qint32 wtlevel, bool ownisblack)
{
    // The local user's own record comes from own_UserInfo(). If that is null, or the id is someone
    // else's, the record is looked up by id instead. The rival below is resolved the same way.
    const TKQGoUserInfo* owner = ownerid == own_UserId() && playHost().own_UserInfo()
                                     ? playHost().own_UserInfo()
                                     : playHost().get_UserInfo_InAll(ownerid);
    const TKQGoUserInfo* rival = rivalid == own_UserId() && playHost().own_UserInfo()
                                     ? playHost().own_UserInfo()
                                     : playHost().get_UserInfo_InAll(rivalid);
    // Records the hall does not list leave the players set by the caller.
    if (owner)
        USER_ROOM = owner;
    if (rival)
        USER_CHALLENGER = rival;
    // The show fields take the new values even when a nickname is empty, while the labels below
    // are rewritten only for a non-empty one. A cleared name therefore changes bk_nickname_show
    // but leaves the old caption on screen.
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
    // ownisblack gives the owner's colour and the challenger gets the opposite: with true, the
    // owner's face goes to Image_BKFace and the challenger's to Image_WTFace. The pointers may
    // still be the ones set earlier if the lookups above found nothing.
    if (USER_ROOM)
        set_UsFace(USER_ROOM->user_faceid, ownisblack);
    if (USER_CHALLENGER)
        set_UsFace(USER_CHALLENGER->user_faceid, !ownisblack);
}

void TFramePlayGoRoom::set_UsFace(const QString& fcid, bool isblack)
{
    TKQGoResourceMIX* r = res();
    if (!r)
        return;
    // A null image leaves the picture already in the label untouched.
    const QImage f = r->get_UsFace(fcid);
    if (!f.isNull())
        (isblack ? Image_BKFace : Image_WTFace)->setPixmap(QPixmap::fromImage(f));
}

// ---- user list ----

QTreeWidgetItem* TFramePlayGoRoom::user_Row(const QString& userid) const
{
    // Column 4 holds the user id that fill_UserRow() wrote there, so it serves as the key of the
    // list. Moving the id to another column means changing both methods together.
    for (int i = 0; i < ListView_RoomUser->topLevelItemCount(); ++i)
        if (ListView_RoomUser->topLevelItem(i)->text(4) == userid)
            return ListView_RoomUser->topLevelItem(i);
    return nullptr;
}

// u must not be null. Both add_user() and update_user() test it before they call this.
void TFramePlayGoRoom::fill_UserRow(QTreeWidgetItem* row, const TKQGoUserInfo* u)
{
    row->setText(0, u->user_nickname);
    row->setText(1, TKQGoUserInfo::getUserLevelString(u->user_level));
    row->setText(2, QString::number(u->user_wins));
    row->setText(3, QString::number(u->user_fails));
    row->setText(4, u->user_id);
}

// The number is taken from the rows themselves, so this has to run after a row is added or
// deleted. Three rows give the caption followed by "(3)", and an empty list gives the bare
// caption.
void TFramePlayGoRoom::refresh_UserCount()
{
    const int n = ListView_RoomUser->topLevelItemCount();
    ListView_RoomUser->headerItem()->setText(0, n > 0 ? lang().USER_ROOMUSER + QStringLiteral("(%1)").arg(n)
                                                      : lang().USER_ROOMUSER);
}

void TFramePlayGoRoom::add_user(const TKQGoUserInfo* usinfo, bool)
{
    if (!usinfo)
        return;
    // A user who is already listed gets a refreshed row instead of a second one, which keeps ids
    // unique for user_Row(). The unnamed bool parameter has no effect here.
    if (user_Row(usinfo->user_id)) {
        update_user(usinfo);
        return;
    }
    // Constructing the item with the tree as parent appends it at the end and makes the tree its
    // owner.
    auto* row = new QTreeWidgetItem(ListView_RoomUser);
    fill_UserRow(row, usinfo);
    refresh_UserCount();
}

void TFramePlayGoRoom::update_user(const TKQGoUserInfo* usinfo)
{
    if (!usinfo)
        return;
    if (QTreeWidgetItem* row = user_Row(usinfo->user_id))
        fill_UserRow(row, usinfo);
}

void TFramePlayGoRoom::del_user(const QString& userid)
{
    // Read before USER_ROOM or USER_CHALLENGER is cleared, so the answer reflects the seats as
    // they were when the user left. Only a local user who holds a seat resets the host's resting
    // flag.
    const bool player = is_SelfIsFirst() != -1;
    if (USER_ROOM && USER_ROOM->user_id == userid) {
        Timer_HeatBeat.stop();
        if (player)
            playHost().set_GmRsting(false);
        // Only the owner's departure also calls set_ToDiscuss(); when the challenger leaves, the
        // timer stops and the pointer is cleared.
        USER_ROOM = nullptr;
        if (m_parts)
            m_parts->set_ToDiscuss(*this, false);
    } else if (USER_CHALLENGER && USER_CHALLENGER->user_id == userid) {
        Timer_HeatBeat.stop();
        if (player)
            playHost().set_GmRsting(false);
        USER_CHALLENGER = nullptr;
    }
    // Deleting a tree item also takes it out of the tree, and deleting a null pointer does
    // nothing, so an id without a row passes through harmlessly.
    delete user_Row(userid);
    refresh_UserCount();
}

void TFramePlayGoRoom::add_userList(const QStringList& uslist)
{
    if (uslist.isEmpty())
        return;
    // The first id in the list is taken as the room owner. If the lookup returns null, USER_ROOM
    // becomes null and add_user() skips the row.
    USER_ROOM = playHost().get_UserInfo_InAll(uslist.first());
    add_user(USER_ROOM, true);
    for (qsizetype i = 1; i < uslist.size(); ++i)
        add_user(playHost().get_UserInfo_InAll(uslist[i]), false);
}

void TFramePlayGoRoom::add_Mainuser(const TKQGoUserInfo* room_us, const TKQGoUserInfo* chang_us)
{
    USER_ROOM = room_us;
    USER_CHALLENGER = chang_us;
    // The order of these two calls does not decide the final places, because set_UserListGMOrder()
    // moves the rows afterwards.
    add_user(chang_us, false);
    add_user(room_us, true);
    set_UserListGMOrder();
}

void TFramePlayGoRoom::set_UserListGMOrder()
{
    auto toPlace = [this](const TKQGoUserInfo* u, int place) {
        if (!u)
            return;
        QTreeWidgetItem* row = user_Row(u->user_id);
        const int at = row ? ListView_RoomUser->indexOfTopLevelItem(row) : -1;
        // Rows are only moved up. A missing row has index -1 and fails this test, as does a row
        // already at or above its place. Since the row is taken from below place, removing it does
        // not shift the target index.
        if (at > place)
            ListView_RoomUser->insertTopLevelItem(place, ListView_RoomUser->takeTopLevelItem(at));
    };
    // The own row goes to the top first so that the players inserted afterwards push it down. Rows
    // X, Y, own, owner, challenger become own, X, Y, owner, challenger, then owner, own, X, Y,
    // challenger, and finally owner, challenger, own, X, Y.
    if (QTreeWidgetItem* own = user_Row(own_UserId()))
        ListView_RoomUser->insertTopLevelItem(
            0, ListView_RoomUser->takeTopLevelItem(ListView_RoomUser->indexOfTopLevelItem(own)));
    toPlace(USER_ROOM, 0);
    toPlace(USER_CHALLENGER, 1);
}

// ---- chat ----

void TFramePlayGoRoom::add_ChatMsg(const QString& html)
{
    // A separate cursor writes at the end of the document, so the reader's own selection does not
    // decide where the message lands.
    QTextCursor c(WBsw_ChatInfo->document());
    c.movePosition(QTextCursor::End);
    // The first message goes into the block an empty document already has; a new block there would
    // leave a blank line at the top.
    if (!WBsw_ChatInfo->document()->isEmpty())
        c.insertBlock();
    c.insertHtml(html);
    WBsw_ChatInfo->verticalScrollBar()->setValue(WBsw_ChatInfo->verticalScrollBar()->maximum());
}

void TFramePlayGoRoom::add_SysChat(const QString& text)
{
    add_ChatMsg(playHost().get_NmMngSysWebMsg(text));
}

void TFramePlayGoRoom::set_CanChat(bool canchat)
{
    // The host can overrule the request: with canchat true and is_CanChatAll() false, chat stays
    // off and the forbidding tip is shown. The tip is added on each call, even if nothing changed.
    const bool allowed = canchat && playHost().is_CanChatAll();
    is_CanChatMsg = is_CanDgmMsg = allowed;
    for (QWidget* w :
         {static_cast<QWidget*>(Btn_PreChatMsg), static_cast<QWidget*>(Edit_Chat), static_cast<QWidget*>(Btn_ChatImgs)})
        w->setEnabled(allowed);
    const TKQGOLangDic& l = lang();
    add_ChatMsg(
        TKQGoUtils::get_HtmlSystemTipsString(l.CAP_SYSTIPSHEAD, allowed ? l.MSG_PERMITMSG_SHOW : l.MSG_FORBIDMSG_SHOW));
}

void TFramePlayGoRoom::send_ChatMsg(const QString& msgstr)
{
    // A message caught by the word shield is not sent; the sender sees only a local tip in the
    // pane.
    if (playHost().is_InWordShield(msgstr)) {
        add_ChatMsg(playHost().get_SysTipsWordCivility());
        return;
    }
    playHost().dotrs_SendChatTxtMsg(get_RoomNum(), msgstr);
}

// ---- menus ----

void TFramePlayGoRoom::set_MenuOpe()
{
    const TKQGOLangDic& l = lang();
    const qint32 rm = get_RoomNum();
    // Both menus are rebuilt from nothing, otherwise each call would add the same entries again.
    PopMenu_User->clear();
    R_UsOptMenu->clear();
    const TKQGoUserInfo* own = playHost().own_UserInfo();
    // Without an own record the user counts as an ordinary one.
    const bool mng = own && (own->ustype_IsNormMng() || own->ustype_IsZRCntMng());
    // The manager menu: calling a manager, or judging the running game.
    if (!mng) {
        QMenu* call = R_UsOptMenu->addMenu(l.MENU_CALLPTMNG);
        call->setObjectName(QStringLiteral("Menu_CallMng"));
        call->addAction(l.MENU_CMNG_GMROGUE, this, [this, rm] { playHost().dotrs_USCallNTMNG(rm, 1); });
        call->addAction(l.MENU_CMNG_RMIMPOLITE, this, [this, rm] { playHost().dotrs_USCallNTMNG(rm, 2); });
    } else if (is_LkOnInGming_) {
        // A manager gets these entries only while is_LkOnInGming_ is set; at other times
        // R_UsOptMenu stays empty.
        QMenu* judge = R_UsOptMenu->addMenu(l.MENU_MNGOPCP);
        judge->setObjectName(QStringLiteral("Menu_MngJdgGmRes"));
        judge->addAction(l.MENU_JDGBKWIN, this, [this, rm] { playHost().dotrs_NTMngJdgGMLoss(rm, 1); });
        judge->addAction(l.MENU_JDGBKLOSS, this, [this, rm] { playHost().dotrs_NTMngJdgGMLoss(rm, 2); });
        judge->addAction(l.MENU_JDGHE, this, [this, rm] { playHost().dotrs_NTMngJdgGMLoss(rm, 3); });
    }
    // The user menu on USID_SHOW.
    const QString target = USID_SHOW;
    // The actions capture target and rm by value, so they keep acting on this user and room even
    // if USID_SHOW changes while the menu is open. An empty or unknown id leaves PopMenu_User
    // empty.
    const TKQGoUserInfo* tu = target.isEmpty() ? nullptr : playHost().get_UserInfo_InAll(target);
    if (!tu)
        return;
    auto item = [&](const char* name, const QString& cap, auto fn) {
        QAction* a = PopMenu_User->addAction(cap, this, fn);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    if (tu->ustype_CanMnyZRCntRm()) {
        item("MenuUs_SdMsg", l.MENU_SSDMSG, [this, target] { playHost().dotrs_ShowReqSdMsgDlg(target); });
        return;
    }
    item("MenuUs_Usinfo", l.MENU_USINFO, [this, target] { playHost().dotrs_ReqUserInfo(target); });
    if (target == own_UserId())
        return;
    if (!mng) {
        if (is_LocalOwner()) {
            // The current challenger cannot be ticked off, but the forbid and permit entries below
            // are still offered for that user.
            if (!USER_CHALLENGER || USER_CHALLENGER->user_id != target)
                item("MenuUs_TickOff", l.MENU_TICKOFFRM,
                     [this, rm, target] { playHost().dotrs_UserReqTickOffRm(rm, target); });
            item("MenuUs_ForbidMsg", l.MENU_FORBIDMSG,
                 [this, rm, target] { playHost().dotrs_UserReqForbidMsg(rm, target); });
            item("MenuUs_PermitMsg", l.MENU_PERMITMSG,
                 [this, rm, target] { playHost().dotrs_UserReqPermitMsg(rm, target); });
        }
        // Returning here also drops the message entry at the end, so for a non-manager such a
        // target gets neither the play nor the message entry.
        if (playHost().user_IsInPS(target))
            return;
        if (tu->is_CanInvatedGm(0))
            item("MenuUs_PlayApply", l.MENU_PLAYAPPLY, [this, target] { playHost().dotrs_GMApply(target); });
    }
    item("MenuUs_SdMsg", l.MENU_SSDMSG, [this, target] { playHost().dotrs_ShowReqSdMsgDlg(target); });
}

void TFramePlayGoRoom::popup_UserMenu(const QPoint& at)
{
    // Rebuilding right before showing makes the entries match the current roles and USID_SHOW. If
    // no entry applies, nothing pops up.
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
    if (mod == 3 || mod == 5)
        return;
    // The button works as a toggle: a press while the estimate is shown only removes it.
    if (Mng_GamePlay->IsOrbit_Judge) {
        Mng_GamePlay->orbit_cancel();
        return;
    }
    const QList<int> o = Mng_GamePlay->orbit_calc();
    // Entries 2 and 3 are read below, so a shorter result ends the call without a report.
    if (o.size() < 4)
        return;
    const TKQGOLangDic& l = lang();
    // With bk 60 and wt 52, d is 8 and the black caption is followed by 8. With 50 and 56 the
    // white caption gets 6, and a tie also takes the white branch, with 0.
    const int bk = o[2], wt = o[3], d = bk - wt;
    add_GameInfo(
        QStringList{l.CAP_SGFCOUNT + QStringLiteral(" : ") + QString::number(Mng_GamePlay->get_NowStoneIndex()),
                    l.HINT_BLACKORBIT + QStringLiteral(" :") + QString::number(bk) + QStringLiteral("; ") +
                        l.HINT_WHITEORBIT + QStringLiteral(" :") + QString::number(wt),
                    (d > 0 ? l.MSG_BLACKPRE + QStringLiteral(" : ") + QString::number(d)
                           : l.MSG_WHITEPRE + QStringLiteral(" : ") + QString::number(wt - bk)) +
                        QStringLiteral("  ") + l.MSG_GAMEOVERJPN});
}

void TFramePlayGoRoom::on_Study()
{
    playHost().toShowStudyDlg_Go(get_NowGameSgfStr(), get_RoomNum(), is_CanDgmMsg, Now_QPNumID);
}

void TFramePlayGoRoom::on_ToBet()
{
    const qint32 moves = Mng_GamePlay->get_NowStoneIndex();
    // The limits are exclusive: a player can still bet at move 20 but not at 21, and a watcher at
    // 50 but not at 51. A visible ShpLabel_DisCont closes betting at any move.
    const bool closed =
        (is_InGaming() && moves > 20) || (is_LkOnInGming_ && moves > 50) || ShpLabel_DisCont->isVisible();
    if (closed) {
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
    // Disabled before the request goes out, so a second click cannot repeat it.
    Btn_BetInfo->setEnabled(false);
    playHost().dts_ZRMny_AppRmidBtClrInfo(get_RoomNum());
}
