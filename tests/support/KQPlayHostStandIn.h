// A play-room host for room tests: the host of no main window, but chat is allowed and
// system lines pass as they are, until a test overrides what it watches. The chat
// input's helpers and the full screen are written to asked ("phrases <room>", "full
// screen"), the chat sent to chatSent ("<room> <text>"); the face picker picks faceToPick.
#pragma once

#include "roomkit/play/CKQGoPlayRoomCtrl.h"

#include <QString>
#include <QStringList>

struct TKQPlayHostStandIn : TKQGoPlayRoomNoHost
{
    bool is_CanChatAll() const override { return true; }
    bool is_InForbitChatRm(qint32) const override { return false; }
    QString get_NmMngSysWebMsg(const QString& text) const override { return text; }

    QStringList asked, chatSent;
    QString faceToPick;
    bool pick_ChatFace(QWidget*, QString& facecode) override
    {
        facecode = faceToPick;
        return !faceToPick.isEmpty();
    }
    void popup_PreChatMsg(qint32 rmid, const QPoint&) override { asked << QStringLiteral("phrases %1").arg(rmid); }
    void opt_FullScreen() override { asked << QStringLiteral("full screen"); }
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& msg) override
    {
        chatSent << QStringLiteral("%1 %2").arg(rmid).arg(msg);
    }
};
