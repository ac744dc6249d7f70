#pragma once
// Where the beans hand their requests: the transaction half of the one send port. The
// main window's dispatcher is the port in the program; tests record the requests.
#include "protocol/CKQGONETTransActionRoot.h"
#include "protocol/CKQSendPort.h"
#include "protocol/CKQTrsIds.h"

#include <QStringList>

// The port over the dispatcher; the result of a request is not reported (the senders
// report no failure).
class TKQDispatcherSendPort : public TKQTrsSendPort
{
public:
    explicit TKQDispatcherSendPort(const TKQGONETTransActionRoot& root) : m_root(root) {}
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { m_root.do_SendTrs(trsID, parmeters); }

private:
    const TKQGONETTransActionRoot& m_root;
};
