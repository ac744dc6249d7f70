// Encoding and decoding of a 1 MiB frame of nested Sequences of Strings and Integers.
#include "protocol/CKQGONETSERMessage.h"

#include <benchmark/benchmark.h>

namespace {

// A body of rows like the hall's user list: [S id, S nick, I, I, I, [I, S], B].
std::unique_ptr<TKQGONETSERMessage> bigMessage()
{
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    int i = 0;
    qint32 size = 0;
    // size adds up the encoded rows only, so what encloses them in the body and the frame comes on
    // top. The loop ends at the first total of 1048376 or more, and the last row may go past that
    // mark.
    while (size < 1024 * 1024 - 200) {
        auto row = std::make_unique<TKQGONETSERSequenceObject>();
        row->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("user%1").arg(i)));
        row->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("nickname \u68cb %1").arg(i)));
        row->append(std::make_unique<TKQGONETSERIntegerObject>(i % 27));
        row->append(std::make_unique<TKQGONETSERIntegerObject>(i * 3));
        row->append(std::make_unique<TKQGONETSERIntegerObject>(i * 5));
        auto inner = std::make_unique<TKQGONETSERSequenceObject>();
        inner->append(std::make_unique<TKQGONETSERIntegerObject>(-i));
        inner->append(std::make_unique<TKQGONETSERStringObject>(QStringLiteral("10.0.0.%1").arg(i % 255)));
        row->append(std::move(inner));
        row->append(std::make_unique<TKQGONETSERBooleanObject>(i % 2 == 0));
        // The size has to be read before the move below, which leaves row null.
        size += row->encodedSize();
        body->append(std::move(row));
        ++i;
    }
    return TKQGONETSERMessage::make(2, 101, std::move(body));
}

void BM_EncodeFrame1MiB(benchmark::State& state)
{
    auto m = bigMessage();
    qint64 bytes = 0;
    for (auto _ : state) {
        // A new frame is built in each pass, and its size is added for the throughput figure.
        QByteArray f = m->create_NETMessage();
        bytes += f.size();
        benchmark::DoNotOptimize(f.data());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_EncodeFrame1MiB)->Unit(benchmark::kMillisecond);

void BM_DecodeFrame1MiB(benchmark::State& state)
{
    // Encoding happens once, before the loop, so that only the decoding is timed.
    const QByteArray f = bigMessage()->create_NETMessage();
    for (auto _ : state) {
        TKQGONETSERMessage m(f);
        if (!m.isDecoded())
            state.SkipWithError("frame did not decode");
        // Marks the decoded body as used, so that the optimiser cannot drop the work that made it.
        benchmark::DoNotOptimize(m.MSG_Body.get());
    }
    // Each pass decodes the same frame, so the total is a plain product.
    state.SetBytesProcessed(qint64(state.iterations()) * f.size());
    state.counters["frame_bytes"] = double(f.size());
}
BENCHMARK(BM_DecodeFrame1MiB)->Unit(benchmark::kMillisecond);

} // namespace
