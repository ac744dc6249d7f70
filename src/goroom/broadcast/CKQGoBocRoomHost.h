#pragma once
// What the two Go broadcast rooms need of the main window besides the room host: the
// Go requests, the hall's users, chat rules, the manager and bet requests, the study
// dialog, full screen and the user popup. The main window implements it; tests use a
// stand-in.
#include "controls/CDialogFaceImgs.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQSendPort.h"
#include <QPoint>
#include <QString>

class TKQGoSGFInfo;
class TKQGoTrsBeanSend;
class TKQGoUserInfo;

// Which items of the main window's user popup a room enables and shows.
struct TKQBocUserMenu
{
    qint32 roomid = 0;
    QString userid;
    bool playApply = false, userInfo = false, addFriend = false, setPrivate = false, sendMsg = false,
         transferMoney = false;
    bool tickOff = false, forbidMsg = false, permitMsg = false;
    bool showRoomOwnerItems = true; // kick-off and the two chat bans are shown
    bool showManagerItem = false;   // the manager's submenu
    bool applyGo = false, applyChinese = false, applyChess = false;
    bool operator==(const TKQBocUserMenu&) const = default;

    // The managers' part of a room's user menu: a manager is reached only by message; a
    // manager reaches another user through his information, friendship, message and
    // the manager's submenu, and nothing on his own row. False when neither is a manager.
    bool set_ManagerItems(const TKQGoUserInfo* own, const TKQGoUserInfo& target, bool isFriend)
    {
        if (target.ustype_CanMnyZRCntRm()) {
            sendMsg = true;
            return true;
        }
        if (!own || !own->ustype_CanMnyZRCntRm())
            return false;
        if (own->user_id != target.user_id) {
            userInfo = sendMsg = showManagerItem = true;
            addFriend = setPrivate = !isFriend;
        }
        return true;
    }

    // The menu of a broadcast room for the user usid (target: his entry, none when he is
    // not in the hall): a manager's part as above; otherwise the information, and for
    // another user the room owner's items and money, a message when he is not blocked and
    // friendship when he is neither blocked nor a friend.
    static TKQBocUserMenu forUser(qint32 roomid, const QString& usid, const TKQGoUserInfo* own,
                                  const TKQGoUserInfo* target, bool isFriend, bool isBlocked)
    {
        TKQBocUserMenu m;
        m.roomid = roomid;
        m.userid = usid;
        if (!target || m.set_ManagerItems(own, *target, isFriend))
            return m;
        m.userInfo = true;
        if (own && own->user_id == usid)
            return m;
        m.tickOff = m.forbidMsg = m.permitMsg = m.transferMoney = true;
        if (!isBlocked) {
            m.sendMsg = true;
            m.addFriend = m.setPrivate = !isFriend;
        }
        return m;
    }
};

// Chat lines go through the send port; the face button opens the chat-face picker.
class IKQGoBocRoomHost : public IKQSendPort, public IKQChatFacePicker
{
public:
    // The Go requests; none before the main window made them.
    virtual TKQGoTrsBeanSend* goSender() const = 0;
    // The own user and the hall's users (none when unknown).
    virtual const TKQGoUserInfo* own_User() const = 0;
    virtual const TKQGoUserInfo* hall_User(const QString& usid) const = 0;
    virtual bool hall_IsFriend(const QString& usid) const = 0;
    virtual bool hall_IsBlocked(const QString& usid) const = 0;
    // Chat: the global switch, the rooms where the user may not chat, the word filter.
    virtual bool is_CanChatAll() const = 0;
    virtual bool is_InForbitChatRm(qint32 rmid) const = 0;
    virtual bool is_InWordShield(const QString& text) const = 0;
    virtual QString get_SysTipsWordCivility() const = 0;
    // Whether audience boards repeat the commentator (the contest rule file's setting).
    virtual bool boc_FollowCommentator() const = 0;
    // Managers, bets and linked rooms.
    virtual void dotrs_USCallNTMNG(qint32 rmid, qint32 reason) = 0;
    virtual void dts_NtMngRevkBCRM(qint32 vrrmid, qint32 rmid) = 0;
    virtual void dts_ZRMny_AppRmidBtClrInfo(qint32 rmid) = 0;
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
    virtual void show_BetDialog(qint32 rmid, qint32 chstype, const QString& wtname, const QString& bkname,
                                qint32 whatmy) = 0;
    virtual void show_BetInfoDialog(qint32 rmid, qint32 chstype, const QString& selfwt, const QString& selfbk,
                                    const QString& bktotal, const QString& total, const QString& wtname,
                                    const QString& bkname, qint32 whatmy) = 0;
    // The study dialog on a record, opened at move jumpto (0 the start, -1 the end).
    virtual void toShowStudyDlg_Go(const TKQGoSGFInfo& rec, qint32 rmid, bool cansend, int jumpto) = 0;
    virtual void opt_FullScreen() = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void update_FormCaption() = 0;
    // The HTML of a user's score level and icon for the chat pane.
    virtual void doSet_UsWebScrLvAndIcImgUrl(const QString& usid, qint32 chstype, QString& lvhtml,
                                             QString& imghtml) const = 0;
    // The user popup prepared by the room, at a screen position.
    virtual void popup_UserMenu(const TKQBocUserMenu& menu, const QPoint& globalpos) = 0;
    // The prepared chat phrases of room rmid, at a screen position.
    virtual void popup_PreChatMenu(qint32 rmid, const QPoint& globalpos) = 0;
};
