// Base of every action: one transaction, sent from parameter texts or received.
#pragma once

#include "protocol/CKQGONETUtils.h"

// Results of do_ReceiveTrs.
constexpr qint32 KQ_TRS_HANDLED = 0;
constexpr qint32 KQ_TRS_BODY_UNREADABLE = 1001;

class TKQGONETTransActionBean
{
public:
    virtual ~TKQGONETTransActionBean() = default;
    // Decodes a received message and passes its values on; 0 when handled,
    // 1 to 99998 an error to report with the operation code.
    virtual qint32 do_ReceiveTrs(const TKQGONETSERMessage& recmsg) = 0;
    // Builds and sends the request from its parameter texts, in order.
    virtual TKQSendResult do_SendTrs(const QStringList& parmeters) = 0;
};
