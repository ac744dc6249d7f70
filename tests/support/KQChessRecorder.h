// Recorders of the two chess beans: every call becomes a line "name(arg,arg,...)"
// in a shared log, values in the shared value text (KQValueText.h).
#pragma once

#include "KQTrsRecorder.h"
#include "KQValueText.h"
#include "protocol/CKQChsTrsReceivers.h"

// One recorder a bean; both write to the same log.
template <class Base>
class TKQChsBeanRecorder : public Base
{
public:
    explicit TKQChsBeanRecorder(QStringList& log) : m_log(log) {}

protected:
    template <class... A>
    void add(const char* name, const A&... a)
    {
        m_log.append(kqCall(name, a...));
    }

private:
    QStringList& m_log;
};

class TKQCChsRecorder : public TKQChsBeanRecorder<TKQCChsTrsReceiver>
{
public:
    using TKQChsBeanRecorder::TKQChsBeanRecorder;
    KQ_CCHS_RECEIVER_LIST(KQ_REC_OP)
};

class TKQIChsRecorder : public TKQChsBeanRecorder<TKQIChsTrsReceiver>
{
public:
    using TKQChsBeanRecorder::TKQChsBeanRecorder;
    KQ_ICHS_RECEIVER_LIST(KQ_REC_OP)
};

// The main window's recorder with both chess beans, all logging into `calls`.
class TKQChessRecorder : public TKQTrsRecorder
{
public:
    TKQCChsRecorder cc{calls};
    TKQIChsRecorder ic{calls};

    TKQTrsReceivers receivers()
    {
        TKQTrsReceivers r = TKQTrsRecorder::receivers();
        return r.set(&cc).set(&ic);
    }
};
