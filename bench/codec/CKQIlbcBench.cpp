// Encoding and decoding 60 s of speech (the test clip repeated), frame by frame on one core.
// The "realtime" counter is seconds of speech handled per second of CPU time.
#include "codec/CKQIlbcDecoder.h"
#include "codec/CKQIlbcEncoder.h"

#include "../../tests/codec/CKQCodecTestUtil.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace kqilbc;

namespace {

constexpr int kSeconds = 60;
constexpr int kFrames = kSeconds * 8000 / kBlockLen;

const std::vector<int16_t>& speech60s()
{
    static const std::vector<int16_t> pcm = [] {
        const std::vector<int16_t> clip = kqcodectest::loadSpeech();
        std::vector<int16_t> out(size_t(kFrames) * kBlockLen, 0);
        for (size_t i = 0; !clip.empty() && i < out.size(); ++i)
            out[i] = clip[i % clip.size()];
        return out;
    }();
    return pcm;
}

const std::vector<unsigned char>& frames60s()
{
    static const std::vector<unsigned char> bits = [] {
        std::vector<unsigned char> out(size_t(kFrames) * kFrameBytes);
        TKQIlbcEncoder enc;
        for (int f = 0; f < kFrames; ++f)
            enc.encode(&speech60s()[size_t(f) * kBlockLen], &out[size_t(f) * kFrameBytes]);
        return out;
    }();
    return bits;
}

void setCounters(benchmark::State& state)
{
    state.counters["realtime"] =
        benchmark::Counter(double(kSeconds) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Encode60s(benchmark::State& state)
{
    const auto& pcm = speech60s();
    std::vector<unsigned char> out(kFrameBytes);
    for (auto _ : state) {
        TKQIlbcEncoder enc;
        for (int f = 0; f < kFrames; ++f)
            benchmark::DoNotOptimize(enc.encode(&pcm[size_t(f) * kBlockLen], out.data()));
    }
    setCounters(state);
}

void BM_Decode60s(benchmark::State& state)
{
    const auto& bits = frames60s();
    std::vector<int16_t> out(kBlockLen);
    for (auto _ : state) {
        TKQIlbcDecoder dec;
        for (int f = 0; f < kFrames; ++f) {
            dec.decode(&bits[size_t(f) * kFrameBytes], out.data());
            benchmark::DoNotOptimize(out.data());
        }
    }
    setCounters(state);
}

void BM_EncodeDecode60s(benchmark::State& state)
{
    const auto& pcm = speech60s();
    std::vector<unsigned char> bits(kFrameBytes);
    std::vector<int16_t> out(kBlockLen);
    for (auto _ : state) {
        TKQIlbcEncoder enc;
        TKQIlbcDecoder dec;
        for (int f = 0; f < kFrames; ++f) {
            enc.encode(&pcm[size_t(f) * kBlockLen], bits.data());
            dec.decode(bits.data(), out.data());
            benchmark::DoNotOptimize(out.data());
        }
    }
    setCounters(state);
}

} // namespace

BENCHMARK(BM_Encode60s)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode60s)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeDecode60s)->Unit(benchmark::kMillisecond);
