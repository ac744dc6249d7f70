#pragma once
// What the general messages need of the hall frame, the group panel and the notice
// builder; the hall (and the main window for the rest) implements them.
#include "core/CKQGoRoomInfo.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQGoListRecords.h"

#include <QString>

class IKQHallFrame
{
public:
    virtual ~IKQHallFrame() = default;
    // The whole room list, or one room created or changed.
    virtual void roomAll_Add(const TKQGoRoomListManager& listmng_room) = 0;
    virtual void roomAll_Add(const TKQGoRoomInfo& newroom, bool isupd) = 0;
    virtual void roomAll_Delete(qint32 rmid) = 0;
    // ustype: 1 online users, 2 blocked users, 3 friends; a full list's records may be
    // taken out of it.
    virtual void user_Add(qint32 ustype, TKQGoUserListManager& listmng_user) = 0;
    virtual void user_Add(qint32 ustype, const TKQGoUserInfo& newuser, bool isupd) = 0;
    virtual void user_Delete(qint32 ustype, const QString& userid) = 0;
    // Online users logged in or changed, in order, no id twice: as many user_Add(1,
    // user, true); the hall may take the records.
    virtual void user_AddOnline(std::vector<std::unique_ptr<TKQGoUserInfo>>& users) = 0;
    // The online user userid, or none.
    virtual const TKQGoUserInfo* user_Find(const QString& userid) const = 0;
    // Whether userid is on the user's blocked list.
    virtual bool user_IsInPS(const QString& userid) const = 0;
    // The number of users ready for an automatic game of chess type chstype.
    virtual void usnote_UpdUsCt(qint32 chstype, qint32 uscount, bool isupd) = 0;
    // Appends an HTML line to the hall's information pane.
    virtual void add_HallInfo(const QString& webmsg, bool isclear) = 0;
    // The administrator dialog on its forbid-chat or kick-off page for usid.
    virtual void dShowMngDlg_FbtMsg(const QString& usid) = 0;
    virtual void dShowMngDlg_TickOff(const QString& usid) = 0;
    // The result of a manager operation, for the administrator dialog.
    virtual void dShowMngDlg_Rst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick,
                                 qint32 optm) = 0;
};

// The group panel while it is shown.
class IKQUsGrpPanel
{
public:
    virtual ~IKQUsGrpPanel() = default;
    virtual void add_WebShowMsg(const QString& webmsg) = 0;
    // A chat line or a preset phrase of the user's group.
    virtual void zrgrp_Web_RecChatInfo(const QString& userid, const QString& msg) = 0;
    virtual void zrgrp_Web_RecChatInfo(const QString& userid, qint32 msgid) = 0;
};

// The notice lines of the general messages, as HTML fragments whose outside parts are
// escaped by the builder.
class IKQWebMsgTexts
{
public:
    virtual ~IKQWebMsgTexts() = default;
    // The reward of a normal game; empty when there is nothing to show.
    virtual QString get_NmGmRwdWebMsg(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) const = 0;
    // A manager's notice with a link into room rmid, and the plain form.
    virtual QString get_CmInRmWebMsg(qint32 rmid, const QString& webmsg) const = 0;
    virtual QString get_NmMngSysWebMsg(const QString& webmsg) const = 0;
};
