// The receivers of the actions: the main window's handlers and the four
// transaction beans, as interfaces implemented above this layer. Each lists the
// operations of the message families built so far, with decoded values.
#pragma once

#include "protocol/CKQGONETUtils.h"

#include <exception>

// The main window's side of the protocol.
class TKQMainFormReceiver : public TKQNetMsgSender {
public:
    // The current user's id (USER_INFO.user_id).
    virtual QString get_OwnUserId() const = 0;
    // A server or action error: result code errorcode for operation msghead.
    virtual void opt_Error(qint32 msghead, qint32 errorcode) = 0;
    // An exception raised while a received message was handled.
    virtual void KQGlobExceptionHandler(const std::exception& EInstance, qint32 msghd) = 0;

    // Login, heartbeat and connection.
    virtual void dotrs_Login_SRtn(qint32 lgrst, qint32 pmtm) = 0;
    virtual void dts_Rec_SpUsRgsIf(qint32 itmk) = 0;
    virtual void dts_Rec_SpUsRgsIf_Err(qint32 errcode) = 0;
    virtual void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) = 0;
    virtual void dotrs_UDPOK() = 0;
    virtual void dts_RecServerHeartBeatInfo() = 0;
    virtual void dts_AbnormalDisConnect() = 0;
};

// The general transaction bean (`TKQGnrlTrsBean`).
class TKQGnrlTrsReceiver {
public:
    virtual ~TKQGnrlTrsReceiver() = default;
    virtual void dRec_Grl_LoginSussIfOver() = 0;
    virtual void dRec_Grl_UsCmptId(bool issysrec) = 0;
};

// The Go transaction bean (`TKQGoTrsBean`).
class TKQGoTrsReceiver {
public:
    virtual ~TKQGoTrsReceiver() = default;
};

// The Chinese-chess transaction bean (`TKQCChsTrsBean`).
class TKQCChsTrsReceiver {
public:
    virtual ~TKQCChsTrsReceiver() = default;
};

// The international-chess transaction bean (`TKQIChsTrsBean`).
class TKQIChsTrsReceiver {
public:
    virtual ~TKQIChsTrsReceiver() = default;
};

// Where the actions deliver; a missing receiver makes its actions do nothing.
struct TKQTrsReceivers {
    TKQMainFormReceiver* main = nullptr;
    TKQGnrlTrsReceiver* gnrl = nullptr;
    TKQGoTrsReceiver* go = nullptr;
    TKQCChsTrsReceiver* cchs = nullptr;
    TKQIChsTrsReceiver* ichs = nullptr;
};
