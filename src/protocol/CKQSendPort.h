#pragma once
// The one way requests leave the client: a named transaction with its parameter texts,
// and a chat line typed in a room. Rooms, board managers and their parts send through
// IKQSendPort (their host interfaces derive from it); the widget-free senders that never
// chat take its transaction half, TKQTrsSendPort. The main window implements the port
// over its dispatcher and its chat sender; tests record what goes through it.
#include "protocol/CKQTrsIds.h"

#include <QString>
#include <QStringList>

// The transaction half of the port.
class TKQTrsSendPort
{
public:
    virtual ~TKQTrsSendPort() = default;
    // One transaction with its texts (a room's request: the room number first).
    virtual void do_SendTrs(KQTrs trsID, const QStringList& parmeters) = 0;
};

class IKQSendPort : public TKQTrsSendPort
{
public:
    // A chat line typed in room rmid; the main window checks it against its chat rules
    // and sends it as the room's chat message.
    virtual void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) = 0;
};
