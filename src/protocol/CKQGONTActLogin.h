// Login, heartbeat and connection actions.
#pragma once

#include "protocol/CKQGONETActionEntry.h"

// Operation codes of this family used beyond its entries.
constexpr qint32 KQ_OP_LOGIN = 1;
constexpr qint32 KQ_OP_LOGOUT = 2;
constexpr qint32 KQ_OP_ERROR = -1;
constexpr qint32 KQ_TRS_LOGOUT = 1002;

struct TKQGONTAct_Login
{
    // The logout: type 0, head [I 2], body Null, handed to the connection.
    static TKQSendResult do_LogOut(const TKQTrsReceivers& r);
};
