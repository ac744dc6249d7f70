#pragma once
// What the contest game rooms of all games (the Go room and the chess rooms' common
// room) share beyond their rules: the pieces of their form, the user list with the
// players on top, the user menu, the chat line, the diagrams, the bet panel, the ready
// countdown and the disconnection countdown. The room keeps its state under the same
// names in every game; the templates work on those fields.
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQSendPort.h"
#include "roomkit/contest/CKQCntUserMenu.h"
#include "roomkit/common/CKQRoomChatRight.h"
#include "roomkit/common/CKQWebBSUtil.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <utility>

class QMenu;
class QObject;
class QTreeWidget;
class QTreeWidgetItem;
class TKQGOLangDic;
class TKQImgGdiBitBtn;
class TKQGoResourceMIX;
class TKQTimeShow;
class TKQWebPane;

namespace KQCntRoomKit {

// The main window's language (an empty one without it) and the own user id.
const TKQGOLangDic& hostLang();
QString hostOwnId();

// ---- the form ----
// A label that shows its text as plain text (names, bets, contest texts).
QLabel* plainLabel(QWidget* parent, const char* name);
// A clock of the given minimum size.
TKQTimeShow* timeShow(QWidget* parent, const char* name, int width, int height);
// The ready countdown's panel over the board (hidden): its text and its clock.
QWidget* readyPanel(QWidget* boardBase, int width, bool wrap, int clockHeight, QLabel*& text, TKQTimeShow*& clock);
// The user list: four columns, no tree.
QTreeWidget* userList(QWidget* parent);
// A chat pane with its lines' util: a user link opens the user menu at the cursor, a
// diagram link the diagram.
TKQWebPane* chatPane(QWidget* parent, QWidget* owner, const char* name, TKQWebBSUtil*& util,
                     std::function<void(const QString& usid)> onUser, std::function<void(const QString& dgmid)> onDgm);
// One of the room's timers.
QTimer* roomTimer(QObject* owner, const char* name, int ms, std::function<void()> onTimeout);

// ---- the skin ----
// The room's captioned buttons; those in warn (leaving, resigning) take the warning skin.
void dressButtons(std::initializer_list<std::pair<TKQImgGdiBitBtn*, QString>> caps,
                  std::initializer_list<TKQImgGdiBitBtn*> warn, const QFont& f);
// Each button at least as wide as its caption, so that no layout cuts it.
void fitCaptions(std::initializer_list<TKQImgGdiBitBtn*> buttons);
// The small tools on the board's corner, each with the pack's picture of its index.
void dressBoardTools(std::initializer_list<std::pair<TKQImgGdiBitBtn*, int>> tools, const QFont& f,
                     const TKQGoResourceMIX* res);
// The bet, bet-information and cheer buttons (cheering stays off).
void dressBetButtons(TKQImgGdiBitBtn* toBet, TKQImgGdiBitBtn* betInfo, TKQImgGdiBitBtn* cheer, const QFont& f);
// The user list's header: name, score, wins and losses.
void userListHeader(QTreeWidget* list, const TKQGOLangDic& lang);
// The game's two stone icons beside the players (ImgStone_F, ImgStone_S of room).
void showStoneIcons(QWidget* room, const QList<QImage>& icons);

// ---- the user list ----
// The columns the game shows: its level text, wins and losses; score colours the level
// by the score's grade when set.
struct UserColumns
{
    qint32 chessType = 0;
    qint32 TKQGoUserInfo::*wins = nullptr;
    qint32 TKQGoUserInfo::*fails = nullptr;
    qint32 TKQGoUserInfo::*score = nullptr;
};
QTreeWidgetItem* userRow(QTreeWidget* list, const QString& userid);
void fillUserRow(QTreeWidgetItem* it, const TKQGoUserInfo& u, const UserColumns& cols);
// The name column's caption with the number of rows.
void showUserCount(QTreeWidget* list, const TKQGOLangDic& lang);
// A user's row (updated when present; a player's row on top).
void addUserRow(QTreeWidget* list, const TKQGoUserInfo& u, bool player, const UserColumns& cols,
                const TKQGOLangDic& lang);
void delUserRow(QTreeWidget* list, const QString& userid, const TKQGOLangDic& lang);
void updateUserRow(QTreeWidget* list, const TKQGoUserInfo& u, const UserColumns& cols);
void moveRowToTop(QTreeWidget* list, const QString& userid);
// The players on top (user 1 first), the own row under them when he watches.
void playersOnTop(QTreeWidget* list, bool selfPlays, const QString& own, const QString& user1, const QString& user2);
// A header click: with three rows or more the order turns and the list sorts by the
// column (names by text, levels by grade, numbers by value); false when it does not.
bool sortByColumn(QTreeWidget* list, int column, qint32 chessType, bool& ascending, int& sortColumn);

// The user menu of m; a chosen item goes to onItem. named: the items carry the form's
// object names.
QMenu* userMenu(QWidget* owner, const KQZRCntUserMenu& m, const TKQGOLangDic& lang, bool named,
                std::function<void(KQZRCntUserItem)> onItem);

// ---- chat and diagrams ----
// The room's users from the hall, and the own user.
template <class Room, class Services>
void addUserList(Room& room, const Services& services, const QStringList& ids)
{
    for (const QString& id : ids)
        if (const TKQGoUserInfo* u = services.hall_User(id))
            room.add_user(*u, true);
    if (const TKQGoUserInfo* me = services.own_User())
        room.add_user(*me, true);
}

// The chat line on Enter: sent through port, or the civility tip in tipPane for a shielded word.
template <class Services>
void sendChat(QLineEdit* edit, bool canChat, Services& services, IKQSendPort* port, qint32 rmid, TKQWebBSUtil* tipPane)
{
    const QString text = edit->text();
    if (text.isEmpty() || !canChat)
        return;
    edit->clear();
    if (services.is_InWordShield(text)) {
        tipPane->add_WebShowMsg(services.civility_Tip());
        return;
    }
    if (port)
        port->dotrs_SendChatTxtMsg(rmid, text);
}

// A diagram shared in the room, kept in list under its id with its owner's name and
// level; returns the chat line that tells of it.
QString keepDiagram(TKQmcDgmListMng& list, const TKQZerinSmcDgm& info, const TKQGoUserInfo* owner,
                    const QString& ownerLevel);
template <class Services>
const TKQGoUserInfo* diagramOwner(const Services& services, const QString& usid, const QString& own)
{
    return usid == own ? services.own_User() : services.hall_User(usid);
}

// ---- bets ----
// The shares of the bets on the first and the second player ("0%" without bets).
void showBetRate(QLabel* fst, QLabel* sct, const QString& all, const QString& fstBet);
// The room's bet state changed: status 1 hides the panel; else the panel shows the
// shares and the place-a-bet button follows the status, the players' connections, the
// own user's rights and the server's word.
template <class Room>
void betChanged(Room& r, qint32 betstus, qint32 whatmy, const QString& fstbet, const QString& allbet,
                const TKQGoUserInfo* me, QLabel* fstLabel, QLabel* sctLabel)
{
    r.zrrmbet_mny = whatmy;
    r.zrrmbet_status = betstus;
    r.zrrmbet_all = allbet;
    r.zrrmbet_fst = fstbet;
    if (betstus == 1) {
        r.Panel_Bet->hide();
        return;
    }
    showBetRate(fstLabel, sctLabel, r.zrrmbet_all, r.zrrmbet_fst);
    r.Panel_Bet->show();
    r.Btn_Cheer->setEnabled(false);
    r.Btn_BetInfo->setEnabled(true);
    const bool disconnected = r.IsGmUsDsNet_Fst || r.IsGmUsDsNet_Sct;
    const bool manager = me && (me->ustype_CanMnyZRCntRm() || me->ustype_IsNormMng());
    r.Btn_ToBet->setEnabled(betstus == 2 && !disconnected && !manager && r.is_selfcanbet);
}

// ---- the ready countdown ----
// The own player's room before the game: he may not leave. Returns whether he plays.
template <class Room>
bool holdPlayer(Room& r)
{
    if (!r.is_SelfGmUser())
        return false;
    r.Btn_RExtRoom->setEnabled(false);
    r.Status_CntGm = Room::Playing;
    return true;
}

template <class Room>
void hideReady(Room& r)
{
    r.Pnl_GmReady->hide();
    r.Timer_GmReady->stop();
    r.Int_GmDwCnt = 0;
}

template <class Room>
void stopTimers(Room& r)
{
    for (QTimer* t : {r.Timer_Cal, r.Timer_HeatBeat, r.Timer_DisCt, r.Timer_GmReady})
        t->stop();
}

// The countdown's text and clock, centred on the board; beforeShow runs before the panel
// shows (when seconds are left).
template <class Room>
void startReady(Room& r, qint32 seconds, bool isaddgm, const QString& text, const std::function<void()>& beforeShow)
{
    r.Is_CntGmAtch = isaddgm;
    r.Lbl_RdyGm->setText(text);
    r.Pnl_GmReady->move((r.Pnl_GmBoardBase->width() - r.Pnl_GmReady->width()) / 2,
                        (r.Pnl_GmBoardBase->height() - r.Pnl_GmReady->height()) / 2);
    r.Int_GmDwCnt = seconds;
    r.STmShow_GmReady->set_S_Time(seconds);
    if (beforeShow)
        beforeShow();
}

// One second of a countdown: counter down to the clock, the timer stopped below zero;
// false then.
bool countDown(qint32& counter, QTimer* timer, TKQTimeShow* clock);

template <class Room>
void readyTick(Room& r)
{
    if (!countDown(r.Int_GmDwCnt, r.Timer_GmReady, r.STmShow_GmReady)) {
        r.Pnl_GmReady->lower();
        r.Pnl_GmReady->hide();
    }
}

// The chat right: the edit follows it, the tip of a change goes to both panes.
template <class Room, class Services>
void setCanChat(Room& r, bool canchat, const Services& services, const TKQGOLangDic& lang)
{
    const QString tip =
        KQRoomChatRight::apply(canchat, services.can_ChatAll(), r.is_CanChatMsg, nullptr, {r.Edit_Chat}, lang);
    if (!tip.isEmpty())
        r.add_ChatMsg(tip);
}

// ---- disconnections ----
// At the start every player not in the user list counts as disconnected once; whether
// one is.
template <class Room>
bool markAbsentPlayers(Room& r)
{
    r.IsGmUsDsNet_Fst = r.IsGmUsDsNet_Sct = false;
    r.GmUsDsNtCount_Fst = r.GmUsDsNtCount_Sct = 0;
    if (!userRow(r.LstVw_UsList, r.GmUserObj_Fst.user_id)) {
        r.IsGmUsDsNet_Fst = true;
        r.GmUsDsNtCount_Fst = 1;
    }
    if (!userRow(r.LstVw_UsList, r.GmUserObj_Sct.user_id)) {
        r.IsGmUsDsNet_Sct = true;
        r.GmUsDsNtCount_Sct = 1;
    }
    return r.IsGmUsDsNet_Fst || r.IsGmUsDsNet_Sct;
}

// A player's connection dropped (user 1 or user 2): his flag and count; false for a watcher.
template <class Room>
bool countDisconnect(Room& r, const QString& usid)
{
    if (usid == r.GmUserObj_Fst.user_id) {
        r.IsGmUsDsNet_Fst = true;
        ++r.GmUsDsNtCount_Fst;
    } else if (usid == r.GmUserObj_Sct.user_id) {
        r.IsGmUsDsNet_Sct = true;
        ++r.GmUsDsNtCount_Sct;
    } else {
        return false;
    }
    return true;
}

// The memo lines of the players whose connection is down.
QStringList disconnectLines(const TKQGoUserInfo& user1, bool user1Down, const TKQGoUserInfo& user2, bool user2Down,
                            const TKQGOLangDic& lang);

// The disconnection countdown starts: the clocks stop and the count shows.
template <class Room>
void startDisconnect(Room& r, qint32 seconds)
{
    r.Timer_Cal->stop();
    r.Timer_HeatBeat->stop();
    r.time_discont = seconds;
}

template <class Room>
void showDisconnect(Room& r, qint32 seconds)
{
    r.SpTm_DisCnt->set_S_Time(seconds);
    r.SpTm_DisCnt->show();
    r.Timer_DisCt->start();
}

template <class Room>
void endDisconnect(Room& r)
{
    r.Timer_DisCt->stop();
    r.SpTm_DisCnt->hide();
}

template <class Room>
void disconnectTick(Room& r)
{
    countDown(r.time_discont, r.Timer_DisCt, r.SpTm_DisCnt);
}

} // namespace KQCntRoomKit
