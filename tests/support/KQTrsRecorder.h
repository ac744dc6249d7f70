// Receivers that record every call as a line of text, and the frames sent.
#pragma once

#include "KQValueText.h"
#include "protocol/CKQTrsReceivers.h"

#include <QStringList>
#include <functional>
#include <stdexcept>

// A list entry's operation that writes its call as a line through the class's add().
#define KQ_REC_ARGS(...) __VA_ARGS__
#define KQ_REC_CALL(name, ...) add(name __VA_OPT__(, ) __VA_ARGS__)
#define KQ_REC_OP(name, params, args)                                                                                  \
    void name params override                                                                                          \
    {                                                                                                                  \
        KQ_REC_CALL(#name, KQ_REC_ARGS args);                                                                          \
    }

class TKQTrsRecorder : public TKQMainFormReceiver, public TKQMainLoginReceiver, public TKQGnrlLoginReceiver
{
public:
    QStringList calls;
    QList<QByteArray> sent;
    QString ownUserId = QStringLiteral("me01");
    bool throwOnUdpOk = false;
    std::function<void()> onSpUsRgsIf; // runs inside dts_Rec_SpUsRgsIf

    TKQTrsReceivers receivers() { return TKQTrsReceivers().set(this); }

    void net_SendMsg(const QByteArray& Buf, qint32 Count) override { sent.append(Buf.left(Count)); }
    QString get_OwnUserId() const override { return ownUserId; }
    void opt_Error(qint32 msghead, qint32 errorcode) override { add("opt_Error", msghead, errorcode); }
    void KQGlobExceptionHandler(const std::exception& e, qint32 msghd) override
    {
        add("KQGlobExceptionHandler", QString::fromUtf8(e.what()), msghd);
    }
    KQ_MAIN_LOGIN_LIST(KQ_REC_OP)
    KQ_GNRL_LOGIN_LIST(KQ_REC_OP)

protected:
    // The line of one call; throwOnUdpOk and onSpUsRgsIf act around theirs.
    template <class... A>
    void add(const char* name, const A&... a)
    {
        const QLatin1StringView op(name);
        if (throwOnUdpOk && op == QLatin1StringView("dotrs_UDPOK"))
            throw std::runtime_error("boom");
        calls.append(kqCall(name, a...));
        if (onSpUsRgsIf && op == QLatin1StringView("dts_Rec_SpUsRgsIf"))
            onSpUsRgsIf();
    }
};
