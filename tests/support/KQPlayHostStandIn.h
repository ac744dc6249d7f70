// A play-room host for room tests: the host of no main window, but chat is allowed and
// system lines pass as they are, until a test overrides what it watches.
#pragma once

#include "roomkit/play/CKQGoPlayRoomCtrl.h"

#include <QString>

struct TKQPlayHostStandIn : TKQGoPlayRoomNoHost
{
    bool is_CanChatAll() const override { return true; }
    bool is_InForbitChatRm(qint32) const override { return false; }
    QString get_NmMngSysWebMsg(const QString& text) const override { return text; }
};
