#pragma once
// Operations that room frames offer to the general messages besides those of
// TKQGoFrameInterface. A frame derives from the ones it serves; a message for a room
// that serves none is dropped.
#include "core/CKQGoUserInfo.h"

#include <QByteArray>
#include <QString>

// Chat pane and user list of a room.
class IKQRoomChat
{
public:
    virtual ~IKQRoomChat() = default;
    // Appends an HTML line to the room's chat pane.
    virtual void add_ChatMsg(const QString& webmsg) = 0;
    // A user's record changed.
    virtual void update_user(const TKQGoUserInfo& newuser) = 0;
};

// Voice and hand control of a lesson room.
class IKQLessonRoomCtrl
{
public:
    virtual ~IKQLessonRoomCtrl() = default;
    virtual void dNet_SclRc_WhoMicPw(const QString& usid, qint32 opmark) = 0;
    virtual void dNet_SclRc_PmFtDgm(bool isdon) = 0;
    virtual void dNet_SclRc_PmFtHnd(bool isdon) = 0;
    virtual void dNet_SclRc_UsACHnd(const QString& usid, bool isdon) = 0;
    // The teacher's connection dropped; wtsnd: the waiting time.
    virtual void dNet_SclRc_OwDisnt(qint32 wtsnd) = 0;
    // The teacher has left.
    virtual void dNet_SclRc_OwDsOff() = 0;
};

// The voice of a lesson room, played on the room's own output while it is open.
class IKQRoomVoice
{
public:
    virtual ~IKQRoomVoice() = default;
    // A packet of iLBC frames for this room.
    virtual void doSclRm_PlaySd(const QByteArray& sddata) = 0;
};

// What a room does when its owner or a manager acts on the user.
class IKQRoomOwnerCtrl
{
public:
    virtual ~IKQRoomOwnerCtrl() = default;
    // The user leaves the room.
    virtual void exit_Room() = 0;
    virtual void set_CanChat(bool canchat) = 0;
};

// The system-information pane of a lesson room.
class IKQRoomSysInfo
{
public:
    virtual ~IKQRoomSysInfo() = default;
    virtual void add_SysInfo(const QString& webmsg) = 0;
};
