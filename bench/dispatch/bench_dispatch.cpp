// Cutting and dispatching 100,000 small frames that arrive in 1,460-byte reads.
#include "protocol/CKQGONETTransActionRoot.h"
#include "protocol/CKQNetMsgQueue.h"

#include <benchmark/benchmark.h>

namespace {

struct TNullMain : TKQMainFormReceiver, TKQMainLoginReceiver, TKQGnrlLoginReceiver
{
    qint64 handled = 0;
    void net_SendMsg(const QByteArray&, qint32) override {}
    QString get_OwnUserId() const override { return {}; }
    void opt_Error(qint32, qint32) override { ++handled; }
    void KQGlobExceptionHandler(const std::exception&, qint32) override {}
    void dotrs_Login_SRtn(qint32, qint32) override { ++handled; }
    void dts_Rec_SpUsRgsIf(qint32) override { ++handled; }
    void dts_Rec_SpUsRgsIf_Err(qint32) override { ++handled; }
    void do_ReceiveUsCmd(const QString&, const QString&) override { ++handled; }
    void dotrs_UDPOK() override { ++handled; }
    void dts_RecServerHeartBeatInfo() override { ++handled; }
    void dts_AbnormalDisConnect() override { ++handled; }
    void dRec_Grl_LoginSussIfOver() override { ++handled; }
    void dRec_Grl_UsCmptId(bool) override { ++handled; }
};

struct TDispatchOwner : TKQNetMsgQueueOwner
{
    const TKQGONETTransActionRoot& root;
    explicit TDispatchOwner(const TKQGONETTransActionRoot& r) : root(r) {}
    void opt_netcommand(const TKQGONETSERMessage& m) override { root.do_ReceiveTrs(m); }
    void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) override
    {
        KQNetcommandEach(*this, run);
    }
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void net_StreamBroken() override {}
    void net_FramePassedOver(qint32, qint32) override {}
};

constexpr int kFrames = 100000;
constexpr qsizetype kReadSize = 1460;

// Heartbeats, user commands and login replies, in turn.
QByteArray stream()
{
    QByteArray s;
    for (int i = 0; i < kFrames; ++i) {
        std::unique_ptr<TKQGONETSERMessage> m;
        switch (i % 3) {
        case 0:
            m = TKQGONETSERMessage::make(0, 2103, std::make_unique<TKQGONETSERNullObject>());
            break;
        case 1: {
            auto b = std::make_unique<TKQGONETSERSequenceObject>();
            b->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("user%1").arg(i)));
            b->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("ps_02")));
            m = TKQGONETSERMessage::make(1, 111, std::move(b));
            break;
        }
        default: {
            auto b = std::make_unique<TKQGONETSERSequenceObject>();
            for (int k = 0; k < 3; ++k)
                b->append(std::make_unique<TKQGONETSERIntegerObject>(k));
            m = TKQGONETSERMessage::make(1, 1, std::move(b));
        }
        }
        s += m->create_NETMessage();
    }
    return s;
}

void BM_CutAndDispatch100kFrames(benchmark::State& state)
{
    const QByteArray bytes = stream();
    TNullMain main;
    const TKQTrsReceivers r = TKQTrsReceivers().set(&main);
    const TKQGONETTransActionRoot root(r);
    TDispatchOwner owner(root);
    TKQNetMsgQueue queue(owner);
    for (auto _ : state) {
        for (qsizetype i = 0; i < bytes.size(); i += kReadSize)
            queue.trs_NetReceive(QByteArrayView(bytes).sliced(i, qMin(kReadSize, bytes.size() - i)));
    }
    if (main.handled != qint64(state.iterations()) * kFrames)
        state.SkipWithError("not every frame was handled");
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_CutAndDispatch100kFrames)->Unit(benchmark::kMillisecond);

} // namespace
