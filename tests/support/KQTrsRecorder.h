// Receivers that record every call as a line of text, and the frames sent.
#pragma once

#include "KQValueText.h"
#include "protocol/CKQTrsReceivers.h"

#include <QStringList>
#include <functional>
#include <stdexcept>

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
    void dotrs_Login_SRtn(qint32 lgrst, qint32 pmtm) override { add("dotrs_Login_SRtn", lgrst, pmtm); }
    void dts_Rec_SpUsRgsIf(qint32 itmk) override
    {
        add("dts_Rec_SpUsRgsIf", itmk);
        if (onSpUsRgsIf)
            onSpUsRgsIf();
    }
    void dts_Rec_SpUsRgsIf_Err(qint32 errcode) override { add("dts_Rec_SpUsRgsIf_Err", errcode); }
    void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) override
    {
        add("do_ReceiveUsCmd", userid, cmdmsg);
    }
    void dotrs_UDPOK() override
    {
        if (throwOnUdpOk)
            throw std::runtime_error("boom");
        add("dotrs_UDPOK");
    }
    void dts_RecServerHeartBeatInfo() override { add("dts_RecServerHeartBeatInfo"); }
    void dts_AbnormalDisConnect() override { add("dts_AbnormalDisConnect"); }
    void dRec_Grl_LoginSussIfOver() override { add("dRec_Grl_LoginSussIfOver"); }
    void dRec_Grl_UsCmptId(bool issysrec) override { add("dRec_Grl_UsCmptId", issysrec); }

protected:
    template <class... A>
    void add(const char* name, const A&... a)
    {
        calls.append(kqCall(name, a...));
    }
};
