#pragma once
// The dispatcher's receivers written as one list: each entry names the families one object
// receives, and every family of the dispatcher stands in the list exactly once, either with
// its receiver or as not served yet (its messages are dropped). A family named a second
// time is a fault: the entry is refused (the first receiver keeps the family) and logged,
// and faults() reports it with every family the list leaves out.
#include "protocol/CKQTrsReceivers.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <typeinfo>

class TKQReceiverList
{
public:
    // r receives the families Fs; r implements each of them.
    template <class... Fs, class R>
    TKQReceiverList& take(R* r)
    {
        (takeOne<Fs>(static_cast<Fs*>(r)), ...);
        return *this;
    }
    // The families Fs have no receiver yet.
    template <class... Fs>
    TKQReceiverList& unserved()
    {
        (takeOne<Fs>(nullptr), ...);
        return *this;
    }
    // The main window's side of the actions.
    TKQReceiverList& mainSide(TKQMainFormReceiver* main)
    {
        m_receivers.main = main;
        return *this;
    }

    const TKQTrsReceivers& receivers() const { return m_receivers; }
    // The families named twice and the families the list leaves out, one line each.
    QStringList faults() const;
    // The families listed as not served yet.
    const QStringList& unservedFamilies() const { return m_unserved; }
    // The readable name of a family type.
    static QString familyName(const std::type_info& family);

private:
    template <class F>
    void takeOne(F* r)
    {
        if (!claim(typeid(F), r != nullptr))
            return;
        if (r)
            m_receivers.set(r);
    }
    // Records one entry of family; false (and a logged fault) when the family is listed already.
    bool claim(const std::type_info& family, bool served);

    TKQTrsReceivers m_receivers;
    QSet<QString> m_listed;
    QStringList m_twice;
    QStringList m_unserved;
};
