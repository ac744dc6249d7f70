#pragma once
// Where the beans hand their requests: a transaction id and its parameter texts. The
// main window's dispatcher is the port in the program; tests record the requests.
#include "protocol/CKQGONETTransActionRoot.h"
#include "protocol/CKQTrsIds.h"

#include <QStringList>
#include <functional>

class TKQTrsSendPort
{
public:
    virtual ~TKQTrsSendPort() = default;
    virtual void do_SendTrs(KQTrs trsID, const QStringList& parmeters) = 0;
};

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

// The port as a send function for those that take one (the contest rooms of the room
// kit); nothing is sent without a port.
inline std::function<void(KQTrs, const QStringList&)> KQSendThrough(TKQTrsSendPort* port)
{
    return [port](KQTrs trsID, const QStringList& parameters) {
        if (port)
            port->do_SendTrs(trsID, parameters);
    };
}
